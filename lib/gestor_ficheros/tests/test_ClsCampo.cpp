/*
 * Tests one record field from its definition to the text it occupies in a record. Fields are built
 * from definition columns or CPO_ keys, placed at a position, and then used to render, write and
 * verify values. Most tests run a table of cases, with SCOPED_TRACE naming the failing one, and
 * compare lists as one joined text. Notices are part of the expected behaviour, so many tests keep
 * a message register in scope while they call the field and then check its count, title or text.
 */
#include "gestor_ficheros/ClsCampo.h"
#include "plataforma/Mensajes.h"
#include "ayudas_pruebas.h"
#include "gestor_ficheros/clsInformeErrores.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using namespace gestor_ficheros;
using soporte_pruebas::lstTextos;

namespace {

// A field filled by position from the columns of a definition line, placed at position 1.
ClsCampo campoDe(const QStringList& p_lstColumnas) {
    // Lists shorter than 14 columns are filled up with empty texts, so a test writes only the
    // columns up to the last one it needs.
    Mascara colDatos;
    for (const QString& str : p_lstColumnas) colDatos.Add(str);
    while (colDatos.Count() < 14) colDatos.Add(QString());
    ClsCampo campo;
    campo.AsignarPropiedades(colDatos, false);
    qint32 lngPosicion = 1;
    // Placed outside any table, so row 0 is valid for the returned field and a test record can
    // begin directly with its text.
    campo.booAgregar_LngIni_Campos(false, lngPosicion, 0);
    return campo;
}

ClsCampo campoTipo(const char* p_strTipo, int p_intLongitud, const char* p_strCiego = "", bool p_booObligatorio = false) {
    // The columns used are 4 for the type, 5 for the declared length, 6 for the fixed value and 9
    // for the mandatory mark. The name CAMPO is the one that appears in the expected messages.
    return campoDe({QStringLiteral("F"), QStringLiteral("1"), QStringLiteral("CAMPO"), QString::fromUtf8(p_strTipo),
                    QString::number(p_intLongitud), QString::fromUtf8(p_strCiego), QString(), QStringLiteral("Descripción"),
                    p_booObligatorio ? QStringLiteral("S") : QString()});
}

Mascara datosClave(std::initializer_list<std::pair<const char*, const char*>> p_lstPares) {
    Mascara col;
    // The pairs are written key first, but Add takes the value first.
    for (const auto& par : p_lstPares) col.Add(QString::fromUtf8(par.second), QString::fromUtf8(par.first));
    return col;
}

}  // namespace

TEST(ClsCampo, TiposConSusMarcasYAnchoReal) {
    struct Caso { const char* strTipo; const char* strPrefijo; const char* strSufijo; int intAncho; };
    // The real width is prefix plus declared length plus suffix. INE+ with 9 gives 3 + 9 + 1 = 13,
    // because its plus sign belongs to the prefix. NE+- gives 2 + 9 + 1 = 12, because there the
    // sign is part of the 9 declared characters.
    const Caso kCasos[] = {
        {"TXT", "", "", 9},        {"NUM", "", "", 9},      {"NUM+-", "", "", 9},  {"DEC3+-", "", "", 9},
        {"DEC3", "", "", 9},       {"INE+", "*\\+", "#", 13}, {"NE+", "*@+", "#", 13}, {"NNE+", "*&+", "#", 13},
        {"NE+-", "*@", "#", 12},   {"NNE+-", "*&", "#", 12}, {"CENT+-", "", "", 9}, {"CENT", "", "", 9},
        {"CENT3+-", "", "", 9},    {"CENT3", "", "", 9},
        {"XYZ", "", "", 9},        // a type outside the list has no markers
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTipo);
        const ClsCampo campo = campoTipo(c.strTipo, 9);
        EXPECT_EQ(campo.strPrefijo(), QString::fromUtf8(c.strPrefijo));
        EXPECT_EQ(campo.strSufijo(), QString::fromUtf8(c.strSufijo));
        EXPECT_EQ(campo.lngLongRealCampo(), c.intAncho);
    }
    ColTextos colTipos;
    // The entry put in beforehand must be gone afterwards: the list is replaced, not extended.
    colTipos.Add(QStringLiteral("basura"));
    ClsCampo().ObtenerListaTipos(colTipos);
    EXPECT_EQ(lstTextos(colTipos).join(QLatin1Char(' ')),
              QStringLiteral("TXT NUM NUM+- DEC3+- DEC3 INE+ NE+ NNE+ NE+- NNE+- CENT+- CENT CENT3+- CENT3"));
}

TEST(ClsCampo, PosicionesDentroYFueraDeTabla) {
    plataforma::RegistroMensajesEnUso registro;
    ClsCampo campo = campoTipo("NE+", 9);
    // The real width of NE+ with 9 is 13, so the field covers 20 to 32. The final position, 33, is
    // one past its last character and is also where the next field starts.
    qint32 lngPosicion = 20;
    EXPECT_TRUE(campo.booAgregar_LngIni_Campos(false, lngPosicion, 0));
    EXPECT_EQ(campo.lngPosicionInicial(0), 20);
    EXPECT_EQ(campo.lngPosicionInicial(7), 20);  // outside a table the row does not matter
    EXPECT_EQ(campo.lngPosicionFinal(0), 33);
    EXPECT_EQ(lngPosicion, 33);

    ClsCampo campoTabla = campoTipo("TXT", 4);
    lngPosicion = 50;
    // The row length, 12, is that of the whole table row and not of this field of 4. Row 3
    // therefore starts at 50 + 2 * 12 = 74.
    EXPECT_TRUE(campoTabla.booAgregar_LngIni_Campos(true, lngPosicion, 12));
    EXPECT_EQ(campoTabla.lngPosicionInicial(1), 50);
    EXPECT_EQ(campoTabla.lngPosicionInicial(3), 74);
    // Checked before row 0 is asked for, to show that the valid calls above gave no notice.
    EXPECT_EQ(registro->Count(), 0);
    // Rows count from 1 inside a table. Row 0 gives a notice and position 0, and the final
    // position is then 0 as well instead of 0 plus the width.
    EXPECT_EQ(campoTabla.lngPosicionInicial(0), 0);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Posición Inicial"));
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."));
    EXPECT_EQ(campoTabla.lngPosicionFinal(0), 0);

    lngPosicion = 1;
    // A field inside a table cannot be placed with a row length of 0, since all its rows would
    // fall on the same position.
    EXPECT_FALSE(campoTabla.booAgregar_LngIni_Campos(true, lngPosicion, 0));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Establecer posiciones iniciales"));
    EXPECT_EQ(lngPosicion, 5);  // advanced all the same
}

TEST(ClsCampo, RellenoPorPosicionYPorClave) {
    // The blanks and lower-case letters are deliberate: names, type, fixed value and viewer text
    // come out in upper case, and outer blanks are removed where the cases have them. Only the
    // description keeps its text as it was given.
    const ClsCampo campo = campoDe({QStringLiteral("R01"), QStringLiteral(" 7 "), QStringLiteral(" nif "), QStringLiteral(" dec3 "),
                                    QStringLiteral("8"), QStringLiteral(" filler "), QStringLiteral(" s "),
                                    QStringLiteral(" Descripción "), QStringLiteral("s"), QStringLiteral("declarante"),
                                    QStringLiteral("nif"), QStringLiteral("oculto,")});
    EXPECT_EQ(campo.lngContador(), 7);
    EXPECT_EQ(campo.strNombreCampo(), QStringLiteral("NIF"));
    EXPECT_EQ(campo.strTipoCampo(), QStringLiteral("DEC3"));
    EXPECT_EQ(campo.intLongCampo(), 8);
    EXPECT_EQ(campo.strCampoCiego(), QStringLiteral("FILLER"));
    EXPECT_TRUE(campo.booDefineTipo());
    EXPECT_EQ(campo.strCampoDescripcion(), QStringLiteral(" Descripción "));
    EXPECT_TRUE(campo.booObligatorio());
    EXPECT_EQ(campo.strObjeto(), QStringLiteral("DECLARANTE"));
    EXPECT_EQ(campo.strPropiedad(), QStringLiteral("NIF"));
    EXPECT_EQ(campo.strTipoVisor(), QStringLiteral("OCULTO,"));
    EXPECT_FALSE(campo.booImportable());

    // A counter that is not a number is read as 0. This includes "-" and "TAB", which the
    // validation test accepts as correct counters.
    for (const char* strContador : {"-", "TAB", "abc", ""}) {
        SCOPED_TRACE(strContador);
        EXPECT_EQ(campoDe({QStringLiteral("R01"), QString::fromUtf8(strContador), QStringLiteral("A"), QStringLiteral("TXT"),
                           QStringLiteral("x")})
                      .lngContador(),
                  0);
    }

    plataforma::RegistroMensajesEnUso registro;
    ClsCampo campoClave;
    // An empty value under its key counts as present, so CPO_CIE and CPO_VIS give no notice. Only
    // the absent CPO_DEF does, and the fields after it are still filled.
    campoClave.AsignarPropiedades(datosClave({{"CPO_CON", "3"}, {"CPO_NOM", "a"}, {"CPO_TIP", "NUM"}, {"CPO_LON", "4"},
                                               {"CPO_CIE", ""}, {"CPO_DES", "d"}, {"CPO_OBL", "S"}, {"CPO_OBJ", "O"},
                                               {"CPO_PRO", "P"}, {"CPO_VIS", ""}}),
                                  true);
    ASSERT_EQ(registro->Count(), 1);  // CPO_DEF is missing
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Asignar Propiedades"));
    EXPECT_FALSE(campoClave.booDefineTipo());
    EXPECT_TRUE(campoClave.booObligatorio());
    EXPECT_EQ(campoClave.intLongCampo(), 4);
}

TEST(ClsCampo, AtributosDeVisor) {
    struct Caso { const char* strVisor; const char* strAtributos; bool booImportable; int intAvisos; };
    // An attribute counts only when a comma closes it. Pieces are trimmed and put in upper case,
    // and empty pieces are skipped, so ",A,,IMPORTACION_OCULTO," gives two attributes. OCULTO,
    // IMPORTACION_OCULTO and FILLER each make the field not importable.
    const Caso kCasos[] = {
        {"OCULTO,", "OCULTO", false, 0},
        {"OCULTO", "", true, 0},                     // without its comma it does not count
        {",A,,IMPORTACION_OCULTO,", "A IMPORTACION_OCULTO", false, 0},
        {"FILLER,FILLER,", "FILLER", false, 1},      // the second one is refused with a notice
        {"a, b ,", "A B", true, 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strVisor);
        // A register for each case, so that the expected number of notices applies to that case
        // alone.
        plataforma::RegistroMensajesEnUso registro;
        const ClsCampo campo = campoDe({QStringLiteral("F"), QStringLiteral("1"), QStringLiteral("C"), QStringLiteral("TXT"),
                                        QStringLiteral("1"), QString(), QString(), QString(), QString(), QString(), QString(),
                                        QString::fromUtf8(c.strVisor)});
        ColTextos colAtributos;
        campo.ObtenerAtributosTipoVisor(colAtributos);
        EXPECT_EQ(lstTextos(colAtributos).join(QLatin1Char(' ')), QString::fromUtf8(c.strAtributos));
        EXPECT_EQ(registro->Count(), c.intAvisos);
        if (c.intAvisos) {
            EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Obtener Atributos Tipo Visor"));
        }
        EXPECT_EQ(campo.booImportable(), c.booImportable);
    }
}

TEST(ClsCampo, ValidacionDeLaDefinicion) {
    struct Caso {
        const char* strCon; const char* strNom; const char* strTip; const char* strLon; const char* strCie;
        const char* strObj; const char* strPro; const char* strErrores;
    };
    // Validation takes the data as written: " 5" and "dec3" are refused here although
    // AsignarPropiedades accepts blanks and lower case. The shortest DEC3+- is 6, for a sign, one
    // digit, the point and three decimals; the other signed types shown need 2, for a sign and one
    // digit. Object and property must come together. FILLER is accepted as fixed value in a
    // numeric field, and a fixed value of a signed type must carry its sign.
    const Caso kCasos[] = {
        {"TAB", "A", "TXT", "3", "", "", "", ""},
        {"-", "A", "TXT", "3", "", "", "", ""},
        {"", "A", "TXT", "3", "", "", "", "CPO_CON:Falta Dato Obligatorio"},
        {" 5", "A", "TXT", "3", "", "", "", "CPO_CON:Dato No Numérico, Ni Guión"},
        {"1", "", "TXT", "3", "", "", "", "CPO_NOM:Falta Dato Obligatorio"},
        {"1", "A", "TXT", "3", "", "", "P", "CPO_OBJ:Falta Dato Obligatorio"},
        {"1", "A", "TXT", "3", "", "O", "", "CPO_PRO:Falta Dato Obligatorio"},
        {"1", "A", "dec3", "8", "", "", "", "CPO_TIP:No se encuentra el tipo del campo 'dec3'"},
        {"1", "A", "DEC3+-", "5", "", "", "", "CPO_LON:La longitud del campo no puede ser inferior a 6"},
        {"1", "A", "NE+-", "1", "", "", "", "CPO_LON:La longitud del campo no puede ser inferior a 2"},
        {"1", "A", "NUM+-", "1", "", "", "", "CPO_LON:La longitud del campo no puede ser inferior a 2"},
        {"1", "A", "TXT", "", "", "", "", "CPO_LON:La longitud de un campo no puede ser 0"},
        {"1", "A", "TXT", "3a", "", "", "", "CPO_LON:Dato no Numérico"},
        {"1", "A", "NUM", "4", "12A", "", "", "CPO_CIE:Dato no Numérico"},
        {"1", "A", "NUM", "4", "FILLER", "", "", ""},
        {"1", "A", "NUM", "4", "12345", "", "", "CPO_CIE:La longitud del valor ciego no puede superar la longitud del campo"},
        {"1", "A", "NUM+-", "4", "12", "", "", "CPO_CIE:Dato no Numérico con signo"},
        {"1", "A", "DEC3+-", "6", "+1.500", "", "", ""},
        {"1", "A", "DEC3+-", "6", "1.500", "", "", "CPO_CIE:Dato no Numérico con 3 decimales"},
        {"1", "", "NUM", "4", "12A", "", "", "CPO_NOM:Falta Dato Obligatorio"},  // fixed value only checked when all else is right
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strTip) + " " + c.strLon + " " + c.strCie + " " + c.strCon);
        const Mascara colDatos = datosClave({{"CPO_CON", c.strCon}, {"CPO_NOM", c.strNom}, {"CPO_TIP", c.strTip},
                                             {"CPO_LON", c.strLon}, {"CPO_CIE", c.strCie}, {"CPO_DEF", ""},
                                             {"CPO_PRO", c.strPro}, {"CPO_OBJ", c.strObj}});
        ColPares colErrores;
        // Left without properties on purpose: booValidarCampo judges the data it is given, not the
        // state of the field.
        const ClsCampo campoNuevo;
        const bool booOk = campoNuevo.booValidarCampo(colDatos, colErrores);
        QStringList lstErrores;
        // Each error is a small keyed collection; joined as "key:message", an empty text means
        // that there were none.
        for (const auto& colError : colErrores)
            lstErrores << *colError.Item(QStringLiteral("CAMPO")) + QLatin1Char(':') + *colError.Item(QStringLiteral("MENSAJE"));
        EXPECT_EQ(lstErrores.join(QLatin1Char(';')), QString::fromUtf8(c.strErrores));
        // The returned flag and the error list must agree.
        EXPECT_EQ(booOk, lstErrores.isEmpty());
    }
}

TEST(ClsCampo, RenderizadoDeValores) {
    // The expected text includes the markers, while intLongitud is the declared length without
    // them. The literal "a\x01" "b" is split because a hexadecimal escape would otherwise take the
    // b as another digit.
    struct Caso { const char* strTipo; int intLongitud; const char* strValor; const char* strTexto; bool booRechazado; };
    // A number that does not fit is refused, not cut: "123456" in NUM of 5 gives zeros. The sign
    // and the point use up declared length, so "-12345" does not fit in 5. DEC3 keeps the point,
    // and "1.2340" passes because trailing zeros are dropped before the decimals are counted,
    // while "1.2345" has four. CENT writes two decimals without the point: 12.5 becomes 1250 and
    // then "001250". In CENT+- of 6, 12345 would need the seven digits 1234500 where five fit.
    const Caso kCasos[] = {
        {"TXT", 5, "ab", "ab   ", false},
        {"TXT", 5, "  abcdefg", "abcde", false},  // texts are cut on purpose
        {"TXT", 5, "a\tb\r\nc", "abc  ", false},
        {"TXT", 5, "a\x01" "b", "a\x01" "b  ", false},
        {"NUM", 5, "42", "00042", false},
        {"NUM", 5, "", "00000", false},
        {"NUM", 5, "123456", "00000", true},
        {"NUM", 5, "+5", "00000", true},
        {"NUM", 5, "1 2", "00000", true},
        {"NUM", 5, " 007 ", "00007", false},
        {"NUM+-", 5, "-42", "-0042", false},
        {"NUM+-", 5, "42", "+0042", false},
        {"NUM+-", 5, "", "+0000", false},
        {"NUM+-", 5, "-", "+0000", true},
        {"NUM+-", 5, "-0", "-0000", false},
        {"NUM+-", 5, "-12345", "+0000", true},
        {"NE+", 5, "42", "*@+00042#", false},
        {"NE+-", 5, "-7", "*@-0007#", false},
        {"INE+", 4, "9", "*\\+0009#", false},
        {"NNE+-", 5, "3", "*&+0003#", false},
        {"DEC3+-", 10, "-12.5", "-00012.500", false},
        {"DEC3+-", 10, "1.2345", "+00000.000", true},
        {"DEC3+-", 10, "1.2340", "+00001.234", false},
        {"DEC3+-", 10, " 1.5", "+00000.000", true},  // blanks make a decimal value fail
        {"DEC3", 8, "12.5", "0012.500", false},
        {"DEC3", 8, "-1", "0000.000", true},
        {"DEC3", 8, "+1", "0001.000", false},
        {"DEC3", 8, "12,5", "0000.000", true},
        {"DEC3", 6, "0012.5", "12.500", false},  // leading zeros do not count
        {"CENT", 6, "12.5", "001250", false},
        {"CENT", 6, "12.345", "000000", true},
        {"CENT", 6, "", "000000", false},
        {"CENT", 6, "12,5", "000000", true},
        {"CENT", 6, "0.5", "000050", false},
        {"CENT+-", 6, "-0.05", "-00005", false},
        {"CENT+-", 6, "123", "+12300", false},
        {"CENT+-", 6, "12345", "+00000", true},
        {"CENT3", 4, "1.5", "1500", false},
        {"CENT3", 3, "0.5", "500", false},
        {"CENT3+-", 6, "-1.25", "-01250", false},
        {"DEC3", 3, "1", "000", true},  // too narrow for its decimals: zeros of its width
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strTipo) + " '" + c.strValor + "'");
        plataforma::RegistroMensajesEnUso registro;
        const ClsCampo campo = campoTipo(c.strTipo, c.intLongitud);
        bool booRechazado = false;
        const QString strTexto = campo.strFormatearValorFichero(QString::fromUtf8(c.strValor), &booRechazado);
        EXPECT_EQ(strTexto, QString::fromUtf8(c.strTexto));
        // The width must hold for refused values too, or the fields that follow in the record
        // would be displaced.
        EXPECT_EQ(strTexto.size(), campo.lngLongRealCampo());
        EXPECT_EQ(booRechazado, c.booRechazado);
        // A refusal gives exactly one notice, and an accepted value gives none, even when a text
        // is cut.
        EXPECT_EQ(registro->Count(), c.booRechazado ? 1 : 0);
        if (c.booRechazado) {
            EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Formatear Valor Fichero"));
        }
    }
}

TEST(ClsCampo, MensajesDeValorRechazadoPorClase) {
    struct Caso { const char* strTipo; const char* strMensaje; };
    // The wording depends on the kind of type: plain, signed, three decimals or CENT. The length
    // of 8 is wide enough for them all, so only the content "x" can be the cause.
    const Caso kCasos[] = {
        {"NUM", "Intenta asignar un valor no numérico 'x' en un campo numérico 'CAMPO'"},
        {"NE+-", "Intenta asignar un valor no numérico con signo 'x' en un campo numérico 'CAMPO'"},
        {"DEC3+-", "Intenta asignar un valor no numérico con 3 decimales 'x' en un campo numérico 'CAMPO'"},
        {"DEC3", "Intenta asignar un valor no numérico con 3 decimales 'x' en un campo numérico 'CAMPO'"},
        {"CENT3+-", "Intenta asignar un valor incorrecto 'x' en el campo 'CAMPO'"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTipo);
        plataforma::RegistroMensajesEnUso registro;
        // Called without the optional flag: the notice is given all the same.
        campoTipo(c.strTipo, 8).strFormatearValorFichero(QStringLiteral("x"));
        EXPECT_EQ(registro->Ultimo().strTexto, QString::fromUtf8(c.strMensaje));
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
    }
}

TEST(ClsCampo, TipoDesconocidoSeRenderizaComoTexto) {
    plataforma::RegistroMensajesEnUso registro;
    // Built while the register is already in use, so the single notice expected below shows that
    // defining the field gives none and only rendering does.
    const ClsCampo campo = campoTipo("XYZ", 4);
    EXPECT_EQ(campo.strFormatearValorFichero(QStringLiteral("ab")), QStringLiteral("ab  "));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("Tipo de campo desconocido 'XYZ'"));
    EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Ninguno);
}

TEST(ClsCampo, DescomposicionYCeros) {
    struct Caso { const char* strTexto; bool booOk; const char* strSigno; const char* strEntera; const char* strDecimal; };
    // The integer part loses its leading zeros and the decimal part its trailing ones: "-0012.500"
    // splits into "-", "12" and "5". On failure the outputs keep what was read up to the wrong
    // character, so "1-2" leaves "1". An empty text is valid and gives three empty parts.
    const Caso kCasos[] = {
        {"-0012.500", true, "-", "12", "5"},
        {"+.05", true, "+", "", "05"},
        {"000", true, "", "0", ""},
        {"1.2.3", false, "", "1", "2"},   // the scan stops at the second point
        {"1-2", false, "", "1", ""},
        {"12,5", false, "", "12", ""},
        {"", true, "", "", ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTexto);
        QString strSigno, strEntera, strDecimal;
        EXPECT_EQ(ClsCampo::booDescomponerNumero(QString::fromUtf8(c.strTexto), QStringLiteral("."), strSigno, strEntera, strDecimal),
                  c.booOk);
        EXPECT_EQ(strSigno, QString::fromUtf8(c.strSigno));
        EXPECT_EQ(strEntera, QString::fromUtf8(c.strEntera));
        EXPECT_EQ(strDecimal, QString::fromUtf8(c.strDecimal));
    }
    // A text made only of zeros keeps one, so zero does not turn into an empty text. An empty text
    // stays empty.
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(QStringLiteral("000")), QStringLiteral("0"));
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(QStringLiteral("0012")), QStringLiteral("12"));
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(QString()), QString());
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(QStringLiteral("500")), QStringLiteral("5"));
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(QStringLiteral("000")), QStringLiteral("0"));
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(QStringLiteral("05")), QStringLiteral("05"));
}

TEST(ClsCampo, ValorPorDefecto) {
    struct Caso { const char* strTipo; int intLongitud; const char* strCiego; const char* strDefecto; const char* strTexto; };
    // The fixed value is the default of a text field, but FILLER in a numeric field is not, and
    // the default is 0. The last column is that default rendered to full width: "+0.000" in 8
    // characters becomes "+000.000". CENT+- has an empty default and still renders as a sign and
    // zeros.
    const Caso kCasos[] = {
        {"TXT", 3, "R01", "R01", "R01"},
        {"NUM", 4, "FILLER", "0", "0000"},
        {"NNE+", 3, "", "0", "*&+000#"},
        {"NE+-", 3, "", "+0", "*@+00#"},
        {"DEC3+-", 8, "", "+0.000", "+000.000"},
        {"DEC3", 6, "", "0.000", "00.000"},
        {"CENT+-", 4, "", "", "+000"},
        {"TXT", 3, "", "", "   "},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTipo);
        const ClsCampo campo = campoTipo(c.strTipo, c.intLongitud, c.strCiego);
        EXPECT_EQ(campo.strValorDefecto(), QString::fromUtf8(c.strDefecto));
        EXPECT_EQ(campo.strValorFichero_ValDefect(), QString::fromUtf8(c.strTexto));
    }
}

TEST(ClsCampo, EscrituraEnElRegistro) {
    ClsCampo campo = campoTipo("NUM", 3);
    // Positions start at 1, so this field of 3 covers characters 5 to 7 of the record, E to G in
    // the first case.
    qint32 lngPosicion = 5;
    campo.booAgregar_LngIni_Campos(false, lngPosicion, 0);

    struct Caso { const char* strAntes; const char* strDespues; };
    const Caso kCasos[] = {
        {"ABCDEFGHIJ", "ABCD007HIJ"},
        {"AB", "AB007"},          // nothing is padded in front of a field beyond the record's end
        {"ABCDEF", "ABCD007"},    // a record that ends inside the field
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strAntes);
        QString strRegistro = QString::fromUtf8(c.strAntes);
        // Row 0 is accepted because the field lies outside a table.
        EXPECT_TRUE(campo.BooAsignarValor(strRegistro, QStringLiteral("7"), 0));
        EXPECT_EQ(strRegistro, QString::fromUtf8(c.strDespues));
    }

    plataforma::RegistroMensajesEnUso registro;
    ClsCampo campoTabla = campoTipo("NUM", 3);
    lngPosicion = 1;
    // The row length equals the field width, so row 2 covers characters 4 to 6 and "222" becomes
    // "009" while row 1 stays untouched.
    campoTabla.booAgregar_LngIni_Campos(true, lngPosicion, 3);
    QString strRegistro = QStringLiteral("111222");
    EXPECT_TRUE(campoTabla.BooAsignarValor(strRegistro, QStringLiteral("9"), 2));
    EXPECT_EQ(strRegistro, QStringLiteral("111009"));
    // Inside a table row 0 has no position: the call fails with a notice and must leave the record
    // as it was.
    EXPECT_FALSE(campoTabla.BooAsignarValor(strRegistro, QStringLiteral("9"), 0));
    EXPECT_EQ(strRegistro, QStringLiteral("111009"));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Asignar Valor"));
}

TEST(ClsCampo, VerificacionDelTexto) {
    struct Caso {
        const char* strTipo; int intLongitud; bool booObligatorio; const char* strRegistro;
        const char* strHallazgos;  // findings, separated by ";"
        const char* strNotas;      // code:value per note
    };
    // Note code 1 stands for a missing mandatory value, 2 for wrong content and 3 for a wrong
    // prefix or suffix. The value in a note comes without the markers, even when these are wrong:
    // "*@+12345X" is noted as 12345. Findings add up: an empty mandatory NUM+- lacks both its
    // value and its sign, and "x" in an NE+ field fails prefix and suffix, with two notes of code
    // 3. In DEC3 of 8 the point has to be the fifth character, where "00125500" has a 5.
    const Caso kCasos[] = {
        {"TXT", 4, true, "    ", "", ""},  // blanks are a value
        {"TXT", 4, true, "", "El campo CAMPO es obligatorio. No tiene valor.", "1:"},
        {"NUM", 5, false, "12", "", ""},   // a shorter content still passes the digit rule
        {"NUM", 5, false, "12A45", "Contenido Alfanumerico en un Campo numérico CAMPO 1", "2:12A45"},
        {"NE+", 5, false, "*@-12345#", "El prefijo de campo no es correcto CAMPO 1", "3:12345"},
        {"NE+", 5, false, "*@+12345X", "El sufijo de campo no es correcto CAMPO 1", "3:12345"},
        {"NNE+-", 5, false, "*&+0012#", "", ""},
        {"NE+-", 5, false, "*@00012#",
         "Contenido Erroneo en un Campo numérico con signo CAMPO 1", "2:00012"},
        {"DEC3+-", 10, false, "+00012.500", "", ""},
        {"DEC3+-", 10, false, "000012.500", "Contenido Erroneo en un Campo numérico con 3 decimales CAMPO 1", "2:000012.500"},
        {"DEC3", 8, false, "0012.500", "", ""},
        {"DEC3", 8, false, "00125500", "Contenido Erroneo en un Campo numérico con 3 decimales CAMPO 1", "2:00125500"},
        {"CENT", 5, false, "ABCDE", "", ""},  // no content rule for the CENT types
        {"NUM+-", 4, true, "",
         "El campo CAMPO es obligatorio. No tiene valor.;Contenido Erroneo en un Campo numérico con signo CAMPO 1",
         "1:;2:"},
        {"NE+", 3, false, "x", "El prefijo de campo no es correcto CAMPO 1;El sufijo de campo no es correcto CAMPO 1", "3:;3:"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strTipo) + " '" + c.strRegistro + "'");
        const ClsCampo campo = campoTipo(c.strTipo, c.intLongitud, "", c.booObligatorio);
        clsInformeErrores objInforme;
        objInforme.Inicializar(QStringLiteral("F"), QString::fromUtf8(c.strRegistro));
        ColTextos colErrores;
        // Row 0 is valid here because campoTipo places the field outside a table.
        const bool booOk = campo.booVerificarRegistro(QString::fromUtf8(c.strRegistro), 0, colErrores, &objInforme);
        EXPECT_EQ(lstTextos(colErrores).join(QLatin1Char(';')), QString::fromUtf8(c.strHallazgos));
        QStringList lstNotas;
        for (const clsInformeNota& nota : objInforme.colNotas()) {
            lstNotas << QString::number(nota.lngError) + QLatin1Char(':') + nota.strValor;
            EXPECT_EQ(nota.strDesEus, QStringLiteral("@"));
            // Only the note for a missing mandatory value, code 1, is left as not corrected.
            EXPECT_EQ(nota.booCorregido, nota.lngError != 1);
        }
        EXPECT_EQ(lstNotas.join(QLatin1Char(';')), QString::fromUtf8(c.strNotas));
        EXPECT_EQ(booOk, colErrores.Count() == 0);

        ColTextos colSinInforme;
        // The report is optional: with a null pointer the result and the number of findings must
        // be the same.
        EXPECT_EQ(campo.booVerificarRegistro(QString::fromUtf8(c.strRegistro), 0, colSinInforme, nullptr), booOk);
        EXPECT_EQ(colSinInforme.Count(), colErrores.Count());
    }
}
