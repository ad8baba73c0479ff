/*
 * Exercises fixed-width record formats: a field cuts its text out of a record by position and
 * length, a record type groups fields, and a set of record types loads from and saves to an INI
 * file. The helpers build fields, types and value maps in memory or write small INI files into a
 * temporary folder, so a test can start from either side. From there the tests follow a record
 * both ways, from text to identified type, values and validation, and from values back to text.
 * Failures come back as a false or empty result, and often also as a message, which tests read
 * from a RegistroMensajesEnUso declared before the calls. Expected texts are compared exactly, so
 * wording, order and padding are part of what is pinned.
 */
#include "ayudas_pruebas.h"

#include "gestor_ficheros/BFG_FINI.h"
#include "gestor_ficheros/clsFPCampo.h"
#include "gestor_ficheros/clsFPFichero.h"
#include "gestor_ficheros/clsFPFormato.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Variante.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gestor_ficheros;
using soporte_pruebas::strU;

namespace {

// An INI file made of the given lines, ended by CR LF.
QString strEscribirIni(const QTemporaryDir& p_dir, const char* p_strNombre, std::initializer_list<const char*> p_lstLineas) {
    // A failed write is reported through EXPECT_TRUE, but the path is still returned, so the
    // calling test runs on. The file lives only as long as the caller's QTemporaryDir.
    QByteArray byt;
    for (const char* strLinea : p_lstLineas) byt += QByteArray(strLinea) + "\r\n";
    const QString strRuta = p_dir.filePath(QString::fromUtf8(p_strNombre));
    EXPECT_TRUE(soporte_pruebas::booEscribirFichero(strRuta, byt));
    return strRuta;
}

// The keys of one section of an INI file, in the order in which they stand.
QStringList lstClavesSeccion(const QString& p_strFichero, const QString& p_strSeccion) {
    // Splitting at LF leaves a CR on each line, which trimmed() drops. The section name is
    // compared without case, and a key is the text before the first '='. A section that is absent
    // gives an empty list, which a later test uses to tell whether old sections are still there.
    QStringList lst;
    bool booDentro = false;
    for (const QString& strLinea : QString::fromLatin1(soporte_pruebas::bytLeerFichero(p_strFichero)).split(QLatin1Char('\n'))) {
        const QString str = strLinea.trimmed();
        if (str.startsWith(QLatin1Char('['))) {
            booDentro = str.compare(QLatin1Char('[') + p_strSeccion + QLatin1Char(']'), Qt::CaseInsensitive) == 0;
        } else if (booDentro && str.contains(QLatin1Char('='))) {
            lst << str.section(QLatin1Char('='), 0, 0);
        }
    }
    return lst;
}

// Positions count from 1. Importable is set here because a field built in memory starts as not
// importable, unlike one loaded from an INI section without that key; without this line its values
// would come out empty.
std::shared_ptr<clsFPCampo> objCampo(const char* p_strNombre, const char* p_strTipo, qint32 p_lngInicio, qint32 p_lngLongitud,
                                     const char* p_strDefecto = "", bool p_booClave = false) {
    auto obj = std::make_shared<clsFPCampo>();
    obj->strNombre(strU(p_strNombre));
    obj->strTipo(strU(p_strTipo));
    obj->lngPosicionInicial(p_lngInicio);
    obj->lnglongitud(p_lngLongitud);
    obj->strValorDefecto(strU(p_strDefecto));
    obj->booClave(p_booClave);
    obj->booImportable(true);
    return obj;
}

// Fields are keyed by their own name. GenerarDatosCalculados has to come after the last Add, since
// the record length is derived from the fields present at that moment; a field added later does
// not change it until it is run again.
std::shared_ptr<clsFPFormato> objFormato(const char* p_strNombre, std::initializer_list<std::shared_ptr<clsFPCampo>> p_lstCampos) {
    auto obj = std::make_shared<clsFPFormato>();
    obj->strNombre(strU(p_strNombre));
    for (const auto& objC : p_lstCampos) obj->colCampos().Add(objC, objC->strNombre());
    obj->GenerarDatosCalculados();
    return obj;
}

// The pairs read key first and value second, while Add takes the value first, hence the swap.
Mascara colValores(std::initializer_list<std::pair<const char*, const char*>> p_lst) {
    Mascara col;
    for (const auto& [strClave, strValor] : p_lst) col.Add(strU(strValor), strU(strClave));
    return col;
}

}  // namespace

// --- fields ---------------------------------------------------------------------------------------

TEST(FPCampo, CargaDeClaves) {
    // One loop loads every section through the same path, so each case row lists the full expected
    // state of a field, including the values that stand in for keys the section lacks.
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    // Section names are the prefix, "_Campo" and the number padded to two digits, which is what
    // booCargar builds from "F" and 1 to 5.
    const QString strIni = strEscribirIni(dir, "campos.ini", {
        "[F_Campo01]",
        "[F_Campo02]", "P_INICIAL=",
        "[F_Campo03]", "CONTADOR=12abc", "OBLIGATORIO=s", "CLAVE=S", "TIPO=NUM", "VDEF=007",
        "[F_Campo04]", "CONTADOR=abc", "VDEF= ab ", "IMPORTABLE=N", "MODIFICABLE=n", "P_INICIAL=4", "LONGITUD=x",
        "[F_Campo05]", "TIPO=XYZ", "VDEF=abc", "DES_EUS=", "LMAX=7",
    });
    struct Caso {
        qint32 lngNumero; bool booResultado; int intAvisos; qint32 lngInicio; qint32 lngLongitud; qint32 lngContador;
        bool booObligatorio; bool booClave; bool booImportable; bool booModificable; const char* strTipo;
        const char* strDefecto; const char* strDesEus; qint32 lngMaxima;
    };
    // A failed load still keeps what could be read: section 4 fails with one message, yet its
    // position 4, its default and its N flags are in the field afterwards. A non-numeric counter
    // such as "abc" just reads as 0.
    const Caso kCasos[] = {
        // no key at all: the defaults of a missing key
        {1, true, 0, 0, 0, 0, false, false, true, true, "TXT", "", "@", 0},
        // a present empty position is no number
        {2, false, 1, 0, 0, 0, false, false, true, true, "TXT", "", "@", 0},
        // the counter is the leading number; "s" is not "S"; a NUM default in its key form
        {3, true, 0, 0, 0, 12, false, true, true, true, "NUM", "7", "@", 0},
        {4, false, 1, 4, 0, 0, false, false, false, false, "TXT", "AB", "@", 0},
        // any other type has an empty key form; a present empty text stays empty
        {5, true, 0, 0, 0, 0, false, false, true, true, "XYZ", "", "", 7},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.lngNumero);
        // The message log is shared by all cases, so it is emptied before each load; otherwise the
        // count would include the messages of earlier cases.
        registro->Limpiar();
        clsFPCampo campo;
        EXPECT_EQ(campo.booCargar(strIni, QStringLiteral("F"), c.lngNumero), c.booResultado);
        ASSERT_EQ(registro->Count(), c.intAvisos);
        // Ultimo is read only when a message is expected, as the log is empty in the other cases.
        if (c.intAvisos) {
            EXPECT_EQ(registro->Ultimo().strTitulo, strU("Cargar campo de formato personalizado"));
        }
        EXPECT_EQ(campo.strNombre(), QString());
        EXPECT_EQ(campo.lngPosicionInicial(), c.lngInicio);
        EXPECT_EQ(campo.lnglongitud(), c.lngLongitud);
        EXPECT_EQ(campo.lngContador(), c.lngContador);
        EXPECT_EQ(campo.booObligatorio(), c.booObligatorio);
        EXPECT_EQ(campo.booClave(), c.booClave);
        EXPECT_EQ(campo.booImportable(), c.booImportable);
        EXPECT_EQ(campo.booModificable(), c.booModificable);
        EXPECT_EQ(campo.strTipo(), strU(c.strTipo));
        EXPECT_EQ(campo.strValorDefecto(), strU(c.strDefecto));
        EXPECT_EQ(campo.strDescripcionEUS(), strU(c.strDesEus));
        EXPECT_EQ(campo.lngLongitudMaxima(), c.lngMaxima);
        // Loading by number does not store that number in the field. It is the record type that
        // numbers its fields, by their place in its collection.
        EXPECT_EQ(campo.lngNumero(), 0);
        // With a start or a length of 0 nothing can be cut out, so the result is empty. Section 4
        // covers a valid start of 4 with length 0.
        EXPECT_EQ(campo.strExtraerValor(QStringLiteral("ABCDEFGH")), QString());
    }
}

// The key order is checked on the raw file and the values through a second object, so an error
// shared by writing and reading the names would still show in the list.
TEST(FPCampo, GuardaLasCatorceClavesEnOrdenYSeReleen) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    const QString strIni = dir.filePath(QStringLiteral("campo.ini"));
    clsFPCampo campo;
    campo.strNombre(QStringLiteral("IMPORTE"));
    campo.strDescripcionCAS(strU("Importe"));
    campo.strTipo(QStringLiteral("NUM"));
    campo.lngPosicionInicial(12);
    campo.lnglongitud(9);
    campo.strValorDefecto(QStringLiteral("0"));
    campo.strTag(QStringLiteral("t"));
    campo.booObligatorio(true);
    campo.lngContador(30);
    // The number is padded to at least two digits but not cut, so 100 gives the section
    // "Formato02_Campo100".
    EXPECT_TRUE(campo.booGuardar(strIni, QStringLiteral("Formato02"), 100));
    EXPECT_EQ(lstClavesSeccion(strIni, QStringLiteral("Formato02_Campo100")),
              QStringList({"NOMBRE", "OBLIGATORIO", "CLAVE", "DES_CAS", "DES_EUS", "TIPO", "P_INICIAL", "LONGITUD",
                           "LMAX", "VDEF", "IMPORTABLE", "MODIFICABLE", "TAG", "CONTADOR"}));
    clsFPCampo leido;
    EXPECT_TRUE(leido.booCargar(strIni, QStringLiteral("Formato02"), 100));
    EXPECT_EQ(leido.strNombre(), QStringLiteral("IMPORTE"));
    EXPECT_EQ(leido.lngPosicionInicial(), 12);
    // The last position is inclusive: start 12 and length 9 end at 12 + 9 - 1 = 20.
    EXPECT_EQ(leido.lngPosicionFinal(), 20);
    // The maximum length was never set, so the initial -1 of a new field is saved and read back. A
    // section without LMAX gives 0 instead, so the two origins can be told apart.
    EXPECT_EQ(leido.lngLongitudMaxima(), -1);
    EXPECT_TRUE(leido.booObligatorio());
    // Also a starting value of a new field: not importable, but modifiable. It is written out
    // explicitly, so the default for a missing key does not apply on reading.
    EXPECT_FALSE(leido.booImportable());
    EXPECT_TRUE(leido.booModificable());
    EXPECT_EQ(leido.lngContador(), 30);
    EXPECT_EQ(leido.strTag(), QStringLiteral("t"));
    EXPECT_EQ(registro->Count(), 0);
}

// The key form is what identification compares, so values that should count as equal must reduce
// to the same text: "0007", " 7" and "7" all give "7". An empty or non-numeric NUM gives "0", and
// a type other than NUM or TXT gives an empty text.
TEST(FPCampo, FormaClave) {
    struct Caso { const char* strTipo; const char* strValor; const char* strClave; };
    const Caso kCasos[] = {
        {"NUM", "0007", "7"}, {"NUM", " 7", "7"}, {"NUM", "7", "7"}, {"NUM", "", "0"}, {"NUM", "abc", "0"},
        {"NUM", "1 2", "12"},                             // blanks inside the number are skipped
        {"NUM", "12.5", "12,5"}, {"NUM", "12.50", "12,5"},  // the regional conversion writes a decimal comma
        {"TXT", " ab ", "AB"}, {"TXT", "\xc3\xb1u", "\xc3\x91U"},
        {"XYZ", "abc", ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strTipo) + " " + c.strValor);
        EXPECT_EQ(objCampo("C", c.strTipo, 1, 1)->strValorClave(strU(c.strValor)), strU(c.strClave));
    }
}

// NUM and TXT are fitted from opposite ends. A number is padded with zeros on the left and keeps
// its last digits, so "1234567" in 5 places gives "34567"; a text is trimmed, padded on the right
// and keeps its first characters. Other types pass through at full length.
TEST(FPCampo, ValorDeSalidaAjustado) {
    plataforma::RegistroMensajesEnUso registro;
    struct Caso { const char* strTipo; qint32 lngLongitud; const char* strValor; const char* strSalida; bool booAviso; };
    // A NUM value is cut at the first character that is no digit, after trimming: "4-2" gives "4"
    // and then "00004", " 12A4 " gives "012", and "-5" has no leading digits and gives "000". Each
    // of these raises one message; dropping surplus digits raises none.
    const Caso kCasos[] = {
        {"NUM", 5, "42", "00042", false}, {"NUM", 5, "1234567", "34567", false}, {"NUM", 5, "4-2", "00004", true},
        {"NUM", 3, " 12A4 ", "012", true}, {"NUM", 3, "-5", "000", true},
        {"TXT", 3, "abcd", "abc", false}, {"TXT", 3, "a", "a  ", false}, {"TXT", 3, " Ab ", "Ab ", false},
        {"XYZ", 3, "abcdef", "abcdef", false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strTipo) + " " + c.strValor);
        registro->Limpiar();
        const auto campo = objCampo("IMPORTE", c.strTipo, 1, c.lngLongitud);
        // The value is stored under "importe" and found for the field IMPORTE, so the lookup by
        // field name ignores case.
        EXPECT_EQ(campo->strObtenerValorSalida(colValores({{"importe", c.strValor}})), strU(c.strSalida));
        EXPECT_EQ(registro->Count(), c.booAviso ? 1 : 0);
    }
    // The message quotes the digits that were kept, '4', before they are padded to "00004".
    registro->Limpiar();
    objCampo("IMPORTE", "NUM", 1, 5)->strObtenerValorSalida(colValores({{"IMPORTE", "4-2"}}));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, strU("Intenta asignar un valor no numérico '4-2' al campo 'IMPORTE'.\r\n"
                                                "El valor que será asignado será: '4'"));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Fichero con Formato Personalizado"));
    EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
    // A missing value is the empty text.
    EXPECT_EQ(objCampo("OTRO", "NUM", 1, 3)->strObtenerValorSalida(Mascara()), QStringLiteral("000"));
}

// Two separate verdicts come back: one for an empty mandatory field and one for content that is
// not numeric. The first depends on the field being mandatory, the second does not, so three
// blanks fail an optional NUM field on type alone. For a NUM field zero counts as empty: "000"
// fails when mandatory, "01" passes.
TEST(FPCampo, Validacion) {
    struct Caso { const char* strTipo; bool booObligatorio; const char* strValor; bool booObl; bool booTipo; };
    const Caso kCasos[] = {
        {"NUM", false, "   ", false, true},  // blanks are no digits
        {"NUM", true, "   ", true, true},
        {"NUM", true, "000", true, false},
        {"NUM", true, "", true, false},
        {"NUM", true, "A12", true, true},    // empty: no digit before the first other character
        {"NUM", true, "0A", true, true},
        {"NUM", true, "01", false, false},
        {"TXT", true, "   ", false, false},  // blanks are text
        {"TXT", true, "", true, false},
        {"XYZ", true, "", false, false},     // any other type is never empty
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strTipo) + " '" + c.strValor + "'");
        auto campo = objCampo("C", c.strTipo, 1, 3);
        campo->booObligatorio(c.booObligatorio);
        // Both flags start as the opposite of the expected value, so a case passes only if
        // booValidar writes both of them, whatever its result.
        bool booObl = !c.booObl;
        bool booTipo = !c.booTipo;
        EXPECT_EQ(campo->booValidar(strU(c.strValor), booObl, booTipo), !c.booObl && !c.booTipo);
        EXPECT_EQ(booObl, c.booObl);
        EXPECT_EQ(booTipo, c.booTipo);
    }
}

// Extraction tolerates short records: start 5 and length 3 on six characters gives the two that
// remain, "EF", and a start past the end gives an empty text. Starts below 1 and lengths of 0 give
// an empty text too.
TEST(FPCampo, ExtraccionYDatos) {
    struct Caso { qint32 lngInicio; qint32 lngLongitud; const char* strRegistro; const char* strValor; };
    const Caso kCasos[] = {
        {2, 3, "ABCDEF", "BCD"}, {5, 3, "ABCDEF", "EF"}, {6, 1, "ABCDEF", "F"}, {7, 1, "ABCDEF", ""},
        {0, 3, "ABCDEF", ""}, {2, 0, "ABCDEF", ""}, {1, 3, " A    ", " A "},  // blanks are kept
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.lngInicio);
        EXPECT_EQ(objCampo("C", "TXT", c.lngInicio, c.lngLongitud)->strExtraerValor(strU(c.strRegistro)), strU(c.strValor));
    }
    auto campo = objCampo("NIF", "TXT", 4, 9, "X");
    campo->strDescripcionCAS(strU("Número"));
    campo->booImportable(false);
    plataforma::Coleccion<plataforma::Variante> col;
    campo->ObtenerDatosCampo(col);
    // Asserted before the loop because the loop dereferences each item.
    ASSERT_EQ(col.Count(), 11);
    // The second entry is the inclusive end, 4 + 9 - 1 = 12. Booleans are turned into the word
    // "Falso", so this list holds display texts.
    const QStringList lstEsperado = {"4", "12", "9", "TXT", "X", "NIF", strU("Número"), "Falso", "Falso", "9",
                                     "IMPORTACION_OCULTO"};
    // Item counts from 1 and QStringList from 0, hence the i - 1.
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(col.Item(i)->strTexto(), lstEsperado[i - 1]) << i;
}

// --- sets and record types -----------------------------------------------------------------------

TEST(FPFichero, SinNumFormatosOSinFicheroNoCarga) {
    // A count of 0 is a valid empty set, while a missing or empty NUM_FORMATOS makes the load
    // fail, as does a missing file. The field count of a record type is more lenient: without it
    // the type loads with no fields.
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    const QString strBueno = strEscribirIni(dir, "bueno.ini", {"[General]", "NUM_FORMATOS=0", "DES_CAS=Vacio"});
    const QString strSin = strEscribirIni(dir, "sin.ini", {"[General]", "DES_CAS=x", "[Formato01]", "NOMBRE=A"});
    const QString strVacio = strEscribirIni(dir, "vacio.ini", {"[General]", "NUM_FORMATOS="});
    clsFPFichero fichero;
    EXPECT_TRUE(fichero.booCargar(strBueno));
    EXPECT_EQ(fichero.strFichero(), strBueno);
    EXPECT_EQ(fichero.colFormatos().Count(), 0);
    EXPECT_EQ(fichero.strDescripcionCAS(), QStringLiteral("Vacio"));
    EXPECT_EQ(registro->Count(), 0);
    for (const QString& strRuta : {strSin, strVacio, dir.filePath(QStringLiteral("no_existe.ini"))}) {
        SCOPED_TRACE(strRuta.toStdString());
        registro->Limpiar();
        // A type is put in before each failing load to show that failure empties the collection.
        // The remembered file path is not touched and still names the last set that loaded.
        fichero.colFormatos().Add(objFormato("PREVIO", {}), QStringLiteral("PREVIO"));
        EXPECT_FALSE(fichero.booCargar(strRuta));
        EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList({"Cargar Formato"}));
        EXPECT_EQ(fichero.colFormatos().Count(), 0);
        EXPECT_EQ(fichero.strFichero(), strBueno);
    }
}

TEST(FPFichero, CargaFormatosYCampos) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    // Formato03 holds fields A and a. Names are unique regardless of case, so the second one is
    // rejected and that record type fails, while B after it is still read.
    const QString strIni = strEscribirIni(dir, "set.ini", {
        "[General]", "DES_CAS=Conjunto", "DES_EUS=Multzoa", "NUM_FORMATOS=3",
        "[Formato01]", "NOMBRE=CAB", "DES_CAS=Cabecera", "NUM_CAMPOS=2",
        "[Formato01_Campo01]", "NOMBRE=TIPO", "CLAVE=S", "P_INICIAL=1", "LONGITUD=1", "VDEF=1", "TIPO=NUM",
        "[Formato01_Campo02]", "NOMBRE=NIF", "P_INICIAL=2", "LONGITUD=9",
        "[Formato02]", "NOMBRE=SIN",
        "[Formato03]", "NOMBRE=DUP", "NUM_CAMPOS=3",
        "[Formato03_Campo01]", "NOMBRE=A", "P_INICIAL=1", "LONGITUD=2",
        "[Formato03_Campo02]", "NOMBRE=a", "P_INICIAL=3", "LONGITUD=2",
        "[Formato03_Campo03]", "NOMBRE=B", "P_INICIAL=5", "LONGITUD=4",
    });
    clsFPFichero fichero;
    // A field that repeats a name fails its record type, which is left out; the set keeps the others.
    EXPECT_FALSE(fichero.booCargar(strIni));
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList({"Cargar Formato Personalizado"}));
    // The path is recorded only by a load without failures, so here it stays empty although two
    // record types are usable.
    EXPECT_EQ(fichero.strFichero(), QString());
    ASSERT_EQ(fichero.colFormatos().Count(), 2);
    EXPECT_FALSE(fichero.colFormatos().booExiste(QStringLiteral("DUP")));
    EXPECT_EQ(fichero.strDescripcionEUS(), QStringLiteral("Multzoa"));
    // Item returns a pointer to the stored shared pointer, hence the double dereference. Lookup by
    // name ignores case, so "cab" finds CAB.
    const clsFPFormato& cab = **fichero.colFormatos().Item(QStringLiteral("cab"));
    EXPECT_EQ(cab.lngNumero(), 1);
    EXPECT_EQ(cab.strClaveFormatoINI(), QStringLiteral("Formato01"));
    EXPECT_EQ(cab.strDescripcionEUS(), QStringLiteral("@"));
    // The length reaches the last used position: NIF starts at 2 with length 9 and ends at 10.
    EXPECT_EQ(cab.lnglongitud(), 10);
    EXPECT_EQ((*cab.colCampos().Item(2))->lngNumero(), 2);
    const clsFPFormato& sin = **fichero.colFormatos().Item(QStringLiteral("SIN"));
    EXPECT_EQ(sin.colCampos().Count(), 0);
    EXPECT_EQ(sin.lnglongitud(), 0);
    // The failed record type still builds its data from the fields that loaded.
    clsFPFormato dup;
    EXPECT_FALSE(dup.booCargar(strIni, 3));
    EXPECT_EQ(dup.colCampos().Count(), 2);
    // B comes from section Campo03 but is the second field in the collection, so its number is 2.
    // Numbers follow the place among loaded fields, not the section name.
    EXPECT_EQ((*dup.colCampos().Item(2))->lngNumero(), 2);
    // B runs from 5 for 4 positions, so the record ends at 8 even though the rejected field left
    // nothing in the collection.
    EXPECT_EQ(dup.lnglongitud(), 8);
    registro->Limpiar();
    // The name is trimmed before the lookup. A type of length 0 gives an empty record without a
    // message, and a name that is not in the set gives the same, so the result alone does not tell
    // them apart.
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral(" SIN "), Mascara()), QString());
    EXPECT_EQ(registro->Count(), 0);
}

// Covers saving, saving again with fewer types, and reading the second result back, since old
// sections are not cleared from the file.
TEST(FPFichero, GuardarYRecargar) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    const QString strIni = dir.filePath(QStringLiteral("tipos.ini"));
    auto fichero = std::make_unique<clsFPFichero>();
    fichero->strDescripcionCAS(strU("Declaración"));
    for (const char* strNombre : {"A", "B", "C"}) {
        // Each type has its own name as the default of its key field TIPO, so a record is
        // recognised by its first letter.
        fichero->colFormatos().Add(objFormato(strNombre, {objCampo("TIPO", "TXT", 1, 1, strNombre, true), objCampo("X", "NUM", 2, 3)}),
                                   strU(strNombre));
    }
    EXPECT_TRUE(fichero->booGuardar(strIni));
    // Saving does not make the file the set's current one; only loading sets the path.
    EXPECT_EQ(fichero->strFichero(), QString());
    EXPECT_EQ(lstClavesSeccion(strIni, QStringLiteral("General")), QStringList({"DES_CAS", "DES_EUS", "NUM_FORMATOS"}));
    EXPECT_EQ(lstClavesSeccion(strIni, QStringLiteral("Formato03")), QStringList({"NOMBRE", "DES_CAS", "DES_EUS", "NUM_CAMPOS"}));
    // Two types saved over three: the third's sections stay, the count says two.
    fichero->colFormatos().Remove(QStringLiteral("B"));
    // Sections are numbered by position at the time of saving, so with B gone C is written as
    // Formato02. Formato03 keeps the old C, but NUM_FORMATOS=2 means the load never reaches it.
    EXPECT_TRUE(fichero->booGuardar(strIni));
    EXPECT_FALSE(lstClavesSeccion(strIni, QStringLiteral("Formato03_Campo02")).isEmpty());
    clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(strIni));
    EXPECT_EQ(leido.strDescripcionCAS(), strU("Declaración"));
    ASSERT_EQ(leido.colFormatos().Count(), 2);
    EXPECT_EQ((*leido.colFormatos().Item(1))->strNombre(), QStringLiteral("A"));
    EXPECT_EQ((*leido.colFormatos().Item(2))->strNombre(), QStringLiteral("C"));
    const clsFPFormato& c = **leido.colFormatos().Item(2);
    EXPECT_EQ(c.lnglongitud(), 4);
    // The first character "c" and the default "C" have the same key form, so the case of the
    // record does not matter.
    EXPECT_TRUE(c.booIdentificarRegistro(QStringLiteral("c123")));
    EXPECT_EQ(registro->Count(), 0);
}

// Types are tried in the order of the collection and the first match wins, so the order of these
// Add calls matters. OTRO matches any record, yet "0007xy" goes to NUMERICO because that stands
// earlier.
TEST(FPFichero, IdentificacionPorCamposClave) {
    plataforma::RegistroMensajesEnUso registro;
    clsFPFichero fichero;
    fichero.colFormatos().Add(objFormato("NUMERICO", {objCampo("K", "NUM", 1, 4, "7", true), objCampo("V", "TXT", 5, 2)}), QStringLiteral("NUMERICO"));
    fichero.colFormatos().Add(objFormato("TEXTO", {objCampo("K", "TXT", 1, 3, " ab", true)}), QStringLiteral("TEXTO"));
    fichero.colFormatos().Add(objFormato("VACIO", {objCampo("K", "NUM", 3, 3, "", true)}), QStringLiteral("VACIO"));
    fichero.colFormatos().Add(objFormato("OTRO", {objCampo("K", "XYZ", 1, 3, "Q", true)}), QStringLiteral("OTRO"));
    fichero.colFormatos().Add(objFormato("LIBRE", {objCampo("V", "TXT", 1, 3)}), QStringLiteral("LIBRE"));
    struct Caso { const char* strRegistro; const char* strFormato; };
    // For "XX000", NUMERICO reads "XX00" and TEXTO "XX0", neither of which matches; VACIO reads
    // "000", which reduces to "0" like its empty default. With "XX1" VACIO reads "1", so the
    // search goes on to OTRO.
    const Caso kCasos[] = {
        {"0007xy", "NUMERICO"},
        {"   7xy", "NUMERICO"},
        {"AB xy", "TEXTO"},   // a default " ab" and "AB " have the same key form
        {"ab", "TEXTO"},
        {"XX000", "VACIO"},   // an empty NUM default is 0
        {"X", "VACIO"},       // so is a record too short to reach the field
        {"XX1", "OTRO"},      // another type's key form is empty: it matches everything
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRegistro);
        Mascara col;
        // It must start empty in each round: a name in this variable is taken as the chosen type,
        // and identification would be skipped.
        QString strFormato;
        EXPECT_TRUE(fichero.booRecuperarValoresRegistro(strU(c.strRegistro), col, strFormato, false, false, nullptr, false));
        EXPECT_EQ(strFormato, strU(c.strFormato));
    }
    // A record type without key fields identifies nothing.
    EXPECT_FALSE((*fichero.colFormatos().Item(QStringLiteral("LIBRE")))->booIdentificarRegistro(QStringLiteral("abc")));
    // OTRO has to go for the next check, because its empty key form would claim every record and
    // the no-match path would not be reached.
    fichero.colFormatos().Remove(QStringLiteral("OTRO"));
    fichero.colFormatos().Remove(QStringLiteral("VACIO"));
    // The value already present shows what happens to the caller's collection: it is left alone
    // when no type is found, and replaced, not extended, once one is.
    Mascara col = colValores({{"PREVIO", "x"}});
    ColTextos colErrores;
    QString strFormato;
    EXPECT_FALSE(fichero.booRecuperarValoresRegistro(QStringLiteral("XX1"), col, strFormato, true, false, &colErrores, false));
    EXPECT_EQ(soporte_pruebas::lstTextos(colErrores), QStringList({"El registro no pertenece a ninguno de los formatos posibles"}));
    EXPECT_EQ(soporte_pruebas::lstTextos(col), QStringList({"x"}));
    EXPECT_EQ(strFormato, QString());
    // Named, it is taken without identification.
    strFormato = QStringLiteral("libre");
    EXPECT_TRUE(fichero.booRecuperarValoresRegistro(QStringLiteral("XX1"), col, strFormato, true, false, &colErrores, false));
    EXPECT_EQ(soporte_pruebas::lstTextos(col), QStringList({"XX1"}));
    // An unknown name raises a message, and the values of the previous call remain in the
    // collection.
    strFormato = QStringLiteral("NINGUNO");
    EXPECT_FALSE(fichero.booRecuperarValoresRegistro(QStringLiteral("XX1"), col, strFormato, true, false, &colErrores, false));
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList({"Validar Registro"}));
    EXPECT_EQ(soporte_pruebas::lstTextos(col), QStringList({"XX1"}));
}

// The record is laid out as TIPO in 1, IMPORTE in 2 to 5, OCULTO in 6 and 7, and NOTA in 8 and 9.
// OCULTO is mandatory but not importable, and NOTA has no counter, so each drops out of some
// results and not of others.
TEST(FPFichero, DescomposicionYValidacion) {
    plataforma::RegistroMensajesEnUso registro;
    clsFPFichero fichero;
    auto tipo = objCampo("TIPO", "TXT", 1, 1, "D", true);
    tipo->lngContador(1);
    auto importe = objCampo("IMPORTE", "NUM", 2, 4);
    importe->lngContador(3);
    importe->booObligatorio(true);
    auto oculto = objCampo("OCULTO", "NUM", 6, 2);
    oculto->booImportable(false);
    oculto->booObligatorio(true);
    oculto->lngContador(4);
    auto sinContador = objCampo("NOTA", "TXT", 8, 2);
    fichero.colFormatos().Add(objFormato("DET", {tipo, importe, oculto, sinContador}), QStringLiteral("DET"));

    struct Caso {
        const char* strRegistro; bool booPorContador; bool booNoImportables; bool booResultado;
        const char* strValores; const char* strErrores;
    };
    // OCULTO yields an empty value even when the record holds "xx" there. Asking for
    // non-importable fields returns its two blanks, but the call still succeeds, so that request
    // affects the values and not the validation. A blank IMPORTE gives two errors, the mandatory
    // one first; "0000" is numeric and gives only that one.
    const Caso kCasos[] = {
        {"D0012  ab", false, false, true, "TIPO=D|IMPORTE=0012|OCULTO=|NOTA=ab", ""},
        {"D0012  ab", false, true, true, "TIPO=D|IMPORTE=0012|OCULTO=  |NOTA=ab", ""},
        // keyed by counter, only counters above 0; validation still sees names
        {"D0012xxab", true, false, true, "K_1=D|K_3=0012|K_4=", ""},
        {"D    ", true, false, false, "K_1=D|K_3=    |K_4=",
         "Campo obligatorio vacío: 'IMPORTE'.|El campo 'IMPORTE' es númerico, pero tiene contenido alfanumérico: '    '."},
        {"D0000", false, false, false, "TIPO=D|IMPORTE=0000|OCULTO=|NOTA=", "Campo obligatorio vacío: 'IMPORTE'."},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRegistro);
        Mascara col;
        ColTextos colErrores;
        QString strFormato;
        EXPECT_EQ(fichero.booRecuperarValoresRegistro(strU(c.strRegistro), col, strFormato, true, c.booNoImportables,
                                                      &colErrores, c.booPorContador),
                  c.booResultado);
        EXPECT_EQ(pruebas_ficheros::lstClaves(col).join(QLatin1Char('|')), strU(c.strValores));
        EXPECT_EQ(soporte_pruebas::lstTextos(colErrores).join(QLatin1Char('|')), strU(c.strErrores));
    }
    // booFTO_MAC is the same keyed by counter.
    Mascara col;
    QString strFormato;
    // Failed validation still fills the values and the type name, so a false result does not mean
    // an empty output. Without an error list the failures raise no message either.
    EXPECT_FALSE(fichero.booFTO_MAC(QStringLiteral("D    "), col, strFormato, true, false, nullptr));
    EXPECT_EQ(pruebas_ficheros::lstClaves(col).join(QLatin1Char('|')), QStringLiteral("K_1=D|K_3=    |K_4="));
    EXPECT_EQ(strFormato, QStringLiteral("DET"));
    EXPECT_EQ(registro->Count(), 0);

    // Non-importable fields are validated when asked; a missing value is a failure; the mandatory
    // message may be left out, the result stays false.
    const clsFPFormato& det = **fichero.colFormatos().Item(1);
    ColTextos colErrores;
    EXPECT_FALSE(det.booValidar(colValores({{"TIPO", "D"}, {"IMPORTE", "0"}, {"NOTA", ""}}), colErrores, false, false));
    EXPECT_TRUE(colErrores.booVacia());
    EXPECT_EQ(registro->Count(), 0);
    // IMPORTE is now valid, so what fails is OCULTO, which is absent from the values and is
    // checked only because non-importable fields are asked for.
    EXPECT_FALSE(det.booValidar(colValores({{"TIPO", "D"}, {"IMPORTE", "1"}, {"NOTA", ""}}), colErrores, true, true));
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList({"Validar Registro Tipo 'DET'."}));
    // Two fields on one counter: the second is reported, the rest still added.
    registro->Limpiar();
    // The field object is shared with the record type in the set, so changing the counter here
    // changes what DET does. IMPORTE holds counter 3 first and keeps its value; NOTA is left out.
    sinContador->lngContador(3);
    Mascara colMac;
    det.ObtenerValores(QStringLiteral("D0012  ab"), colMac, false, false);
    EXPECT_EQ(pruebas_ficheros::lstClaves(colMac).join(QLatin1Char('|')), QStringLiteral("K_1=D|K_3=0012|K_4="));
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList({"Obtener Valores"}));
}

// A record starts as blanks up to the type's length and each field is written over them. Positions
// 4 and 5 belong to no field and stay blank, and a missing value still gives a NUM field its
// zeros.
TEST(FPFichero, GeneracionSobreBlancos) {
    plataforma::RegistroMensajesEnUso registro;
    clsFPFichero fichero;
    fichero.colFormatos().Add(objFormato("R", {objCampo("A", "TXT", 1, 3), objCampo("B", "NUM", 6, 3)}), QStringLiteral("R"));
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral(" r "), colValores({{"A", "xy"}, {"B", "5"}})), QStringLiteral("xy   005"));
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral("R"), Mascara()), QStringLiteral("     000"));
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral("NO"), Mascara()), QString());
    EXPECT_EQ(registro->Count(), 0);
    // A later field overwrites an earlier one, and the record never grows.
    fichero.colFormatos().Add(objFormato("S", {objCampo("A", "TXT", 1, 4), objCampo("B", "TXT", 3, 2), objCampo("C", "XYZ", 4, 1)}),
                              QStringLiteral("S"));
    // A writes "abcd", B turns it into "abXY", and C writes from position 4. As its type is not
    // fitted to its length it offers "123", but only "1" fits inside the four positions.
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral("S"), colValores({{"A", "abcd"}, {"B", "XY"}, {"C", "123"}})),
              QStringLiteral("abX1"));
    // A field that starts outside the record fails the whole record.
    auto objS = *fichero.colFormatos().Item(QStringLiteral("S"));
    // The pointer is shared with the set, so D joins the stored type. The length is not
    // recalculated and stays 4, which puts D's start at 9 outside the record.
    objS->colCampos().Add(objCampo("D", "TXT", 9, 1), QStringLiteral("D"));
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral("S"), Mascara()), QString());
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList({"Generar Registro"}));
}

// Imports record types from a loaded clsProcesadorFicheros, where fields are listed with lengths
// but no positions; the import derives each start from the lengths before it.
TEST(FPFichero, ImportarDelRegistro) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(pruebas_ficheros::booCargar(objProcesador, {
        "A|1|TIPO|TXT|1|A|S|Tipo|S",
        "A|2|IMPORTE|NUM|5|||Importe||||OCULTO,",
        "A|3|MARCA|NE+|3",
        "B|-|TIPO|TXT|1|B|S",
        "T|-|TIPO|TXT|1|T|S", "T|TAB|FILAS|2|1", "T|1|X|TXT|1",
        "C|-|TIPO|TXT|1|C|S",
    }));
    // Loading the definitions may leave messages of its own, and only those of the import are
    // counted below.
    registro->Limpiar();
    clsFPFichero fichero;
    // Without a list every format is taken. One with tables is skipped with a message, but the
    // result stays true, so success does not mean that all of them were added.
    EXPECT_TRUE(fichero.booImportarFormato(objProcesador, nullptr));
    QStringList lstNombres;
    for (const auto& obj : fichero.colFormatos()) lstNombres << obj->strNombre();
    // The types arrive in the reverse of the order in which they were defined, which matters
    // because identification takes the first match.
    EXPECT_EQ(lstNombres, QStringList({"C", "B", "A"}));
    ASSERT_EQ(registro->Count(), 2);
    EXPECT_EQ(registro->Mensajes()[0].strTexto, strU("No se puede importar el formato 'T' ya que contiene tablas."));
    EXPECT_EQ(registro->Mensajes()[0].strTitulo, QString());
    EXPECT_EQ(registro->Mensajes()[1].strTexto, strU("Campo de tipo no convertible 'NE+' , se asume TEXTO.\r\n Formato: A\r\n Campo: MARCA"));

    const clsFPFormato& a = **fichero.colFormatos().Item(QStringLiteral("A"));
    // Imported types are not numbered, unlike those loaded from a file.
    EXPECT_EQ(a.lngNumero(), 0);
    // TIPO takes position 1, IMPORTE 2 to 6 and MARCA 7 to 13. MARCA is declared with 3 but
    // occupies 7, so using the declared length would shorten the record.
    EXPECT_EQ(a.lnglongitud(), 1 + 5 + 7);
    const clsFPCampo& tipo = **a.colCampos().Item(QStringLiteral("TIPO"));
    EXPECT_TRUE(tipo.booClave());
    EXPECT_FALSE(tipo.booModificable());
    EXPECT_TRUE(tipo.booObligatorio());
    EXPECT_TRUE(tipo.booImportable());
    EXPECT_EQ(tipo.strDescripcionCAS(), QStringLiteral("Tipo"));
    EXPECT_EQ(tipo.lngContador(), 1);
    EXPECT_TRUE(a.booIdentificarRegistro(QStringLiteral("a")));
    const clsFPCampo& importe = **a.colCampos().Item(QStringLiteral("IMPORTE"));
    EXPECT_EQ(importe.strTipo(), QStringLiteral("NUM"));
    EXPECT_EQ(importe.lngPosicionInicial(), 2);
    EXPECT_FALSE(importe.booImportable());
    EXPECT_TRUE(importe.booModificable());
    EXPECT_EQ(importe.strDescripcionEUS(), QStringLiteral("@"));
    EXPECT_EQ(importe.lngLongitudMaxima(), -1);
    const clsFPCampo& marca = **a.colCampos().Item(QStringLiteral("MARCA"));
    EXPECT_EQ(marca.strTipo(), QStringLiteral("TXT"));
    EXPECT_EQ(marca.lnglongitud(), 7);  // the length with the type's marks

    // By name and position; a name already in the set and a missing entry fail, the others are added.
    registro->Limpiar();
    clsFPFichero otro;
    // An empty type named B is already present so that importing the second entry collides with
    // it.
    otro.colFormatos().Add(objFormato("B", {}), QStringLiteral("B"));
    // Entries may be a name, looked up without case, or a number, taken as a position. Position 2
    // is B and fails as a duplicate, and NINGUNO is not found; each gives one message, followed by
    // the one without a title for T. C is added all the same.
    plataforma::Coleccion<plataforma::Variante> colLista;
    colLista.Add(plataforma::Variante(QStringLiteral("c")));
    colLista.Add(plataforma::Variante(static_cast<qint32>(2)));
    colLista.Add(plataforma::Variante(QStringLiteral("NINGUNO")));
    colLista.Add(plataforma::Variante(QStringLiteral("T")));
    EXPECT_FALSE(otro.booImportarFormato(objProcesador, &colLista));
    lstNombres.clear();
    for (const auto& obj : otro.colFormatos()) lstNombres << obj->strNombre();
    EXPECT_EQ(lstNombres, QStringList({"B", "C"}));
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList({"Importar Formato", "Importar Formato", ""}));
}

// Follows single-field changes through both the set in memory and the file, which agree only as
// far as each call writes.
TEST(FPFichero, GuardarYReemplazarUnCampo) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    const QString strIni = dir.filePath(QStringLiteral("set.ini"));
    clsFPFichero fichero;
    fichero.colFormatos().Add(objFormato("A", {objCampo("X", "TXT", 1, 2)}), QStringLiteral("A"));
    fichero.colFormatos().Add(objFormato("B", {objCampo("P", "TXT", 1, 1), objCampo("Q", "TXT", 2, 1), objCampo("R", "TXT", 3, 1)}),
                              QStringLiteral("B"));
    // Before any load there is no file to write into.
    EXPECT_FALSE(fichero.booGuardarCampo(QStringLiteral("B"), QStringLiteral("Q")));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, strU("No se puede guardar un campo sin haber cargado antes el fichero."));
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Guadar Campo: 'Q' del Formato 'B'."));
    ASSERT_TRUE(fichero.booGuardar(strIni));
    // The load is needed after saving, because saving alone leaves the set without a path and
    // single-field writes would still be refused.
    ASSERT_TRUE(fichero.booCargar(strIni));
    registro->Limpiar();

    // The replacement keeps the place, is the caller's object, and is written at once.
    auto nuevo = objCampo("q", "NUM", 2, 4);
    EXPECT_TRUE(fichero.booModificarCampo(QStringLiteral("b"), nuevo));
    const clsFPFormato& b = **fichero.colFormatos().Item(QStringLiteral("B"));
    EXPECT_EQ(b.colCampos().Item(2)->get(), nuevo.get());
    EXPECT_EQ(b.colCampos().lngPosicion(QStringLiteral("Q")), 2);
    // P ends at 1, the new Q at 2 + 4 - 1 = 5 and R at 3. The length is the furthest end of any
    // field, not the end of the last one.
    EXPECT_EQ(b.lnglongitud(), 5);
    EXPECT_EQ(nuevo->lngNumero(), 2);
    // Reading into a separate set shows that the change reached the file and not just the
    // collection in memory.
    clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(strIni));
    EXPECT_EQ((*(*leido.colFormatos().Item(2))->colCampos().Item(2))->strTipo(), QStringLiteral("NUM"));

    // A name the record type does not hold, or an unknown record type, changes and writes nothing.
    const QByteArray bytAntes = soporte_pruebas::bytLeerFichero(strIni);
    EXPECT_FALSE(fichero.booModificarCampo(QStringLiteral("B"), objCampo("Z", "NUM", 1, 1)));
    EXPECT_FALSE(fichero.booModificarCampo(QStringLiteral("NO"), objCampo("P", "NUM", 1, 1)));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strIni), bytAntes);
    EXPECT_EQ(b.colCampos().Count(), 3);
    // Each of the two failed calls leaves two messages, so the texts checked below stand at
    // indexes 1 and 3.
    ASSERT_EQ(registro->Count(), 4);
    EXPECT_EQ(registro->Mensajes()[0].strTitulo, QStringLiteral("Modificar Campo"));
    EXPECT_EQ(registro->Mensajes()[1].strTexto, strU("No se pudo encontrar el campo 'Z' del formato 'B'."));
    EXPECT_EQ(registro->Mensajes()[3].strTexto, strU("No se pudo hallar el formato 'NO'."));

    // Saving one field renumbers first and writes only that field's section.
    registro->Limpiar();
    auto& colA = (*fichero.colFormatos().Item(QStringLiteral("A")))->colCampos();
    // This goes straight to the live collection, so X moves to second place in memory while the
    // file still has it as Campo01.
    colA.AddAntes(objCampo("W", "TXT", 5, 1), 1, QStringLiteral("W"));
    // The renumbering gives X the number 2, so it is written to Formato01_Campo02. Campo01 and
    // NUM_CAMPOS keep their old contents: W is not in the file, and the count still says 1 until
    // the whole set is saved.
    EXPECT_TRUE(fichero.booGuardarCampo(QStringLiteral("A"), QStringLiteral("X")));
    // The "-" default makes a key that is missing from the file differ from one that is present
    // but empty.
    const auto Leer = [&](const char* p_strSeccion, const char* p_strClave) {
        return BFG_FINI::strLeerINI(strIni, strU(p_strSeccion), strU(p_strClave), QStringLiteral("-"));
    };
    EXPECT_EQ(Leer("Formato01_Campo02", "NOMBRE"), QStringLiteral("X"));
    EXPECT_EQ(Leer("Formato01_Campo01", "NOMBRE"), QStringLiteral("X"));
    EXPECT_EQ(Leer("Formato01", "NUM_CAMPOS"), QStringLiteral("1"));
    EXPECT_EQ(registro->Count(), 0);
}
