/*
 * Pins down helpers for text, numbers and collections, mostly with tables of cases run through one
 * loop. Text is padded, cut into parts, replaced and tested for blanks; numbers are rounded as
 * doubles or as Moneda; collections are searched, emptied and filled from a delimited text.
 * Several parameters are qint16, so the tables hold plain int and cast at the call. When
 * booDescomponerCadena fails it returns false and leaves a message in a register, which the tests
 * set up before the call and read afterwards.
 */
#include "generales/General.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <cmath>

using generales::General;
using plataforma::Coleccion;
using plataforma::Moneda;
using soporte_pruebas::lstTextos;
using soporte_pruebas::strU;

namespace {

// Ignores whether the conversion succeeded, so it suits only amounts within the range of Moneda;
// the largest used here, 900000000000000.5, still fits and overflows only once scaled.
Moneda cur(double p_dbl) {
    Moneda c;
    Moneda::booDesdeDoble(p_dbl, &c);
    return c;
}

}  // namespace

TEST(General, BlancoYCarpeta) {
    // Only spaces count as blank here, so a text of tabs is not empty.
    EXPECT_FALSE(General::booStrVacio("\t\t"));
    EXPECT_TRUE(General::booStrVacio("   "));
    EXPECT_TRUE(General::booStrVacio(""));
    EXPECT_FALSE(General::booStrVacio(" a "));

    // A forward slash at the end also counts as a separator, but the one added is a backslash
    // whatever the path uses, and a blank path becomes a lone backslash.
    struct Caso {
        const char* strEntrada;
        const char* strSalida;
    };
    const Caso kCasos[] = {
        {" c:\\temp ", "c:\\temp\\"},  // trimmed, case kept
        {"C:\\", "C:\\"},
        {"/tmp/datos/", "/tmp/datos/"},  // already ends in a separator
        {"/tmp/datos", "/tmp/datos\\"},
        {"", "\\"},
        {"   ", "\\"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        EXPECT_EQ(General::strAddBS(strU(c.strEntrada)), strU(c.strSalida));
    }
}

TEST(General, AlineacionDeNumeros) {
    // The sign is set apart and the fill goes between it and the digits: -5 in width 4 leaves 3
    // places, giving -005 aligned right and -500 aligned left. A text too long for the width keeps
    // its last characters when aligned right and its first when aligned left. With -5 in width 0,
    // the sign leaves a width of -1, which returns the text as it came.
    struct Caso {
        const char* strNumero;
        int intLong;
        const char* strRelleno;
        const char* strDer;
        const char* strIzq;
    };
    const Caso kCasos[] = {
        {"5", 4, "0", "0005", "5000"},   {"-5", 4, "0", "-005", "-500"},
        {"+7", 3, "0", "+07", "+70"},    {"12345", 3, "0", "345", "123"},
        {"", 3, "0", "000", "000"},      {"-5", 1, "0", "-", "-"},  // width 0 after the sign: the sign alone
        {"5", 0, "0", "", ""},           {"-5", 0, "0", "-5", "-5"},  // a negative width leaves the text
        {"12", 4, "", "12", "12"},                                    // an empty fill cannot pad
        {"ab", 4, "xy", "xxab", "abxx"},                              // first character of the fill, any text
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strNumero) + "/" + std::to_string(c.intLong));
        const qint16 intLong = static_cast<qint16>(c.intLong);
        EXPECT_EQ(General::strAlinNumeroDer(c.strNumero, intLong, c.strRelleno), strU(c.strDer));
        EXPECT_EQ(General::strAlinNumeroIzq(c.strNumero, intLong, c.strRelleno), strU(c.strIzq));
    }
    EXPECT_EQ(General::strAlinNumeroDer("7", 3), "007");
}

TEST(General, AlineacionDeTextos) {
    // Centring puts half the shortfall behind, with halves going to the even number, and the rest
    // in front. For 5, half is 2.5, so 2 go behind and 3 in front; for 3, half is 1.5, so 2 go
    // behind and 1 in front. A text that is too long loses its end when aligned left or centred,
    // and its start when aligned right.
    struct Caso {
        const char* strCadena;
        int intLong;
        const char* strRelleno;
        const char* strIzq;
        const char* strCen;
        const char* strDer;
    };
    const Caso kCasos[] = {
        {"ab", 7, "*", "ab*****", "***ab**", "*****ab"},        // shortfall 5: 3 in front, 2 behind
        {"ab", 5, "*", "ab***", "*ab**", "***ab"},              // shortfall 3: 1 and 2
        {"ab", 3, "*", "ab*", "*ab", "*ab"},                    // shortfall 1: in front
        {"ab", 9, "*", "ab*******", "***ab****", "*******ab"},  // shortfall 7: 3 and 4
        {"ab", 6, "*", "ab****", "**ab**", "****ab"},
        {"abcdef", 3, "*", "abc", "abc", "def"},
        {"ab", 2, "*", "ab", "ab", "ab"},
        {"ab", 5, "", "ab", "ab", "ab"},    // no fill: unchanged
        {"ab", -1, "*", "ab", "ab", "ab"},  // negative length: unchanged
        {"ab", 0, "*", "", "", ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strCadena) + "/" + std::to_string(c.intLong));
        const qint16 intLong = static_cast<qint16>(c.intLong);
        EXPECT_EQ(General::strAlinCadenaIzq(c.strCadena, intLong, c.strRelleno), strU(c.strIzq));
        EXPECT_EQ(General::strAlinCadenaCen(c.strCadena, intLong, c.strRelleno), strU(c.strCen));
        EXPECT_EQ(General::strAlinCadenaDer(c.strCadena, intLong, c.strRelleno), strU(c.strDer));
    }
    EXPECT_EQ(General::strAlinCadenaIzq("ab", 4), "ab  ");
}

TEST(General, MaximoMinimoYEntre) {
    EXPECT_EQ(General::dblMax(1, 2), 2);
    EXPECT_EQ(General::dblMax(2, 1), 2);
    EXPECT_EQ(General::dblMin(1, 2), 1);
    EXPECT_EQ(General::dblMin(2, 1), 1);
    EXPECT_TRUE(std::isnan(General::dblMax(NAN, 1)));  // the first unless it is below the second
    // Both ends belong to the range; with the ends reversed, 3 to 1, not even 2 lies inside.
    EXPECT_TRUE(General::booBetween(1, 1, 3));
    EXPECT_TRUE(General::booBetween(3, 1, 3));
    EXPECT_FALSE(General::booBetween(4, 1, 3));
    EXPECT_FALSE(General::booBetween(2, 3, 1));
}

TEST(General, Redondeo) {
    // The ordinary cases follow from scaling by 10^decimals and taking the floor, with 0.5 added
    // first when rounding. For -2.5 and 0 decimals, rounding is floor(-2.0) = -2 and the cut is
    // floor(-2.5) = -3. For 1250 and -2 decimals, rounding is floor(12.5 + 0.5) = 13, so 1300,
    // while the cut leaves 1250 alone because it is whole.
    struct Caso {
        double dblNumero;
        int intDecimales;
        double dblRedondeo;
        double dblTruncado;
    };
    const Caso kCasos[] = {
        {0.125, 2, 0.13, 0.12},  // an exact half goes up
        {1.005, 2, 1.0, 1.0},    // 100.49999... in double precision
        {1234, -2, 1200, 1234},  // a whole number is not truncated whatever the decimals
        {1234.5, -2, 1200, 1200},
        {1250, -2, 1300, 1250},
        {7, 2, 7, 7},
        {-0.5, 0, 0, -1},  // halves toward plus infinity; cuts toward minus infinity
        {2.5, 0, 3, 2},
        {-2.5, 0, -2, -3},
        {-2.6, 0, -3, -3},
        {1.15, 2, 1.15, 1.14},  // 114.99999... in double precision
        {-1.239, 2, -1.24, -1.24},
        {1.239, 2, 1.24, 1.23},
        {1e300, 10, 1e300, 1e300},    // no fractional part
        {0.5, 400, 0, 0.5},           // the scale overflows: 0, or the number unchanged
        {1.5e300, -400, 0, 1.5e300},  // the scale vanishes
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::to_string(c.dblNumero) + "/" + std::to_string(c.intDecimales));
        const qint16 intDec = static_cast<qint16>(c.intDecimales);
        EXPECT_DOUBLE_EQ(General::dblRound(c.dblNumero, intDec), c.dblRedondeo);
        EXPECT_DOUBLE_EQ(General::dblTruncar(c.dblNumero, intDec), c.dblTruncado);
    }
    EXPECT_DOUBLE_EQ(General::dblRound(2.5), 3);
}

TEST(General, RedondeoDeMoneda) {
    struct Caso {
        // Halves go up here too: -1.235 scales to -123.5 and gives -1.23, and 5 with -1 decimals
        // scales to 0.5 and gives 10. Asking for more than four decimals changes nothing, since
        // Moneda holds no more.
        double dblNumero;
        int intDecimales;
        double dblEsperado;
    };
    const Caso kCasos[] = {
        {-1.235, 2, -1.23},
        {1.235, 2, 1.24},
        {1.2345, 3, 1.235},
        {5, -1, 10},
        {4, -1, 0},
        {5, 2, 5},
        {1.2345, 4, 1.2345},
        {1.2345, 6, 1.2345},
        {1.5, -5, 0},               // a scale of 10^-5 is 0 in four decimals
        {900000000000000.5, 1, 0},  // the scaled value overflows
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::to_string(c.dblNumero) + "/" + std::to_string(c.intDecimales));
        EXPECT_EQ(General::curRound(cur(c.dblNumero), static_cast<qint16>(c.intDecimales)),
                  cur(c.dblEsperado));
    }
}

TEST(General, Trocear) {
    struct Caso {
        const char* strLinea;
        const char* strSeparador;
        QStringList lstPartes;
    };
    const Caso kCasos[] = {
        {"a,,b", ",", {"a", "", "b"}}, {",a", ",", {"", "a"}}, {"a,", ",", {"a"}},  // no empty last part
        {"a|b|", "|", {"a", "b"}},     {"", ",", {}},          {"a||b||", "||", {"a", "b"}},
        {"aXbxc", "x", {"aXb", "c"}},  // case matters
        {"a,b", "", {"a,b"}},          // an empty separator cuts nowhere
        {"abc", ";", {"abc"}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strLinea);
        QStringList lst{"viejo"};
        const qint16 intPartes = General::intTrocear(c.strLinea, c.strSeparador, lst);
        EXPECT_EQ(intPartes, c.lstPartes.size());
        // Parts are stored from index 1 and entry 0 stays empty, so three parts make a list of
        // four. With no parts the list still has two empty entries, so reading index 1 stays
        // valid.
        ASSERT_EQ(lst.size(), std::max<qsizetype>(2, c.lstPartes.size() + 1));
        EXPECT_EQ(lst[0], "");
        EXPECT_EQ(lst.mid(1, intPartes), c.lstPartes);
        if (intPartes == 0) {
            EXPECT_EQ(lst[1], "");
        }
    }
    QStringList lst{"", "intacto"};
    // The count is a qint16, so a text of 32768 characters is refused whole and the list is not
    // touched. A text of 32767 commas gives 32767 empty parts, the largest count that fits,
    // because the empty part after the last comma is dropped.
    EXPECT_EQ(General::intTrocear(QString(32768, u'a'), ",", lst), 0);
    EXPECT_EQ(lst, (QStringList{"", "intacto"}));
    EXPECT_EQ(General::intTrocear(QString(32767, u','), ",", lst), 32767);
}

TEST(General, Sustituir) {
    struct Caso {
        // After the three texts come whether case matters and how many replacements to make, with
        // -1 for no limit and 0 for none. The search goes on behind the inserted text: replacing
        // ab by a in abb gives ab and stops, although the result holds ab again.
        const char* strDonde;
        const char* strOrigen;
        const char* strDestino;
        bool booMayus;
        int intVeces;
        const char* strSalida;
    };
    const Caso kCasos[] = {
        {"aXbXc", "x", "-", false, -1, "a-b-c"},
        {"aXbXc", "x", "-", true, 1, "aXbXc"},
        {"aXbXc", "X", "-", true, 1, "a-bXc"},
        {"aXbXcX", "X", "-", true, 2, "a-b-cX"},
        {"", "a", "b", true, -1, ""},
        {"abc", "", "x", true, -1, "abc"},
        {"abc", "b", "x", true, 0, "abc"},
        {"abb", "ab", "a", true, -1, "ab"},      // the text put in takes no part in later searches
        {"aaa", "a", "aa", true, -1, "aaaaaa"},  // a replacement holding the searched text ends
        {"x", "x", "xx", true, -1, "xx"},
        {"a.b.c", ".", "", true, -1, "abc"},
        {"AbAB", "ab", "-", false, -1, "--"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strDonde) + " " + c.strOrigen + ">" + c.strDestino);
        EXPECT_EQ(General::strSustituirString(c.strDonde, c.strOrigen, c.strDestino, c.booMayus,
                                              static_cast<qint16>(c.intVeces)),
                  strU(c.strSalida));
    }
    EXPECT_EQ(General::strSustituirString("aXbX", "X", "-"), "a-bX");
    // Long enough for the old counter to pass below its range many times over.
    EXPECT_EQ(General::strSustituirString(QString(40000, u'a'), "a", "ab", true, -1).size(), 80000);
}

TEST(General, Colecciones) {
    auto col = std::make_unique<Coleccion<QString>>();
    col->Add("a", "K1");
    col->Add("b");
    EXPECT_TRUE(General::booExisteClave(col.get(), "k1"));
    EXPECT_FALSE(General::booExisteClave(col.get(), "K2"));
    EXPECT_FALSE(General::booExisteClave(col.get(), ""));
    EXPECT_EQ(col->Count(), 2);  // the test changes nothing
    // A null pointer says nothing about the element type, so the template argument has to be
    // written out; a null collection simply has no keys.
    EXPECT_FALSE(General::booExisteClave<QString>(nullptr, "K1"));

    EXPECT_EQ(General::lngClearColeccion(col.get()), 2);
    EXPECT_EQ(col->Count(), 0);
    EXPECT_EQ(General::lngClearColeccion<QString>(nullptr), 0);

    col->Add("c");
    // Besides emptying the collection and returning how many elements it held, this resets the
    // pointer passed in, so a second call finds null and gives 0.
    EXPECT_EQ(General::lngBorrarColeccion(col), 1);
    EXPECT_FALSE(col);
    EXPECT_EQ(General::lngBorrarColeccion(col), 0);

    auto colCompartida = std::make_shared<Coleccion<QString>>();
    colCompartida->Add("x");
    const auto colOtra = colCompartida;
    EXPECT_EQ(General::lngBorrarColeccion(colCompartida), 1);
    EXPECT_FALSE(colCompartida);
    EXPECT_EQ(colOtra->Count(), 0);  // the collection itself was emptied
}

TEST(General, DescomponerCadena) {
    plataforma::RegistroMensajesEnUso registro;
    // The two flags say whether empty parts are kept and whether each part is also its own key.
    // Parts are trimmed, so the b after a semicolon and a blank comes out as b, while a blank
    // inside a part stays.
    struct Caso {
        const char* strCadena;
        const char* strSeparador;
        bool booVacias;
        bool booClave;
        QStringList lstPartes;
    };
    const Caso kCasos[] = {
        {"a; b;;c", ";", false, false, {"a", "b", "c"}},
        {"a; b;;c", ";", true, false, {"a", "b", "", "c"}},
        {"a; b;;c", ";", true, true, {"a", "b", "c"}},  // keys never take empty parts
        {"a;", ";", true, false, {"a", ""}},
        {"", ";", true, false, {""}},
        {"", ";", false, false, {}},
        {"a;b", ";;", false, false, {"a;b"}},  // only one character can separate
        {"a;b", "", false, false, {"a;b"}},
        {"a\tb", "\t", false, false, {"a b"}},  // a tab is a blank first, so it never separates
        {"a\tb\nc d", " ", false, false, {"a", "b", "c", "d"}},
        {" x \r\n", ",", false, false, {"x"}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strCadena);
        Coleccion<QString> col;
        // The split must clear this first, or it would head the list of parts.
        col.Add("viejo");
        EXPECT_TRUE(
            General::booDescomponerCadena(c.strCadena, &col, c.strSeparador, c.booVacias, c.booClave));
        EXPECT_EQ(lstTextos(col), c.lstPartes);
    }
    EXPECT_EQ(registro->Count(), 0);

    Coleccion<QString> col;
    General::booDescomponerCadena("a,b", &col, ",", false, true);
    EXPECT_TRUE(col.booExiste("A"));
}

TEST(General, DescomponerCadenaConClaveRepetida) {
    plataforma::RegistroMensajesEnUso registro;
    Coleccion<QString> col;
    // x goes in under its own key, X clashes with it because case is ignored, and y then joins the
    // refused X to make Xy. The split goes on to the end of the text, so the collection is filled
    // although the result is false.
    EXPECT_FALSE(General::booDescomponerCadena("x,X,y", &col, ",", false, true));
    // The refused part stays current and the next one is appended to it.
    EXPECT_EQ(lstTextos(col), (QStringList{"x", "Xy"}));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Agregar Parte");
    EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
}

TEST(General, DescomponerCadenaSinColeccion) {
    plataforma::RegistroMensajesEnUso registro;
    // A null target is reported with a message and a false result; the element type is written out
    // because the null cannot supply it.
    EXPECT_FALSE(General::booDescomponerCadena<QString>("a,b", nullptr, ",", false, false));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Descomponer Cadena");
}

TEST(General, DescomponerEnVariantes) {
    Coleccion<plataforma::Variante> col;
    EXPECT_TRUE(General::booDescomponerCadena("1|dos", &col, "|", false, false));
    ASSERT_EQ(col.Count(), 2);
    EXPECT_EQ(col.Item(2)->strValor(), "dos");
}
