// Reference database: the table layouts the loaders request and the object definitions that the
// calculation, the exchange records and the print module rely on.

#include "ayuda_bases.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

using namespace pruebas_datos;

namespace {

// Each test runs on a fixture object of its own, so each has its own connection and nothing
// carries over between tests. The two helpers look up OBJETOS from opposite ends: lstPropiedad
// goes from a name to its attributes, strCampoDePartida from a box number to the name that holds
// it.
class Referencia : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, which is why the tests use m_con
    // without checking that it opened.
    void SetUp() override {
        QString strError;
        ASSERT_TRUE(booAbrirLectura(strBaseReferencia(), &m_con, &strError)) << strError.toStdString();
    }
    // TIPO, TIPO_DATO, TAG, PARTIDA, TIPO_EXT, VAL_DEF, NUM, DECIMALES of one property; empty when absent.
    QStringList lstPropiedad(const QString& p_strObjeto, const QString& p_strCampo) {
        // The result keeps the SELECT order, and the tests index it by position: [0] is TIPO, [5]
        // VAL_DEF, [6] NUM. Adding or moving a column here means changing those indexes too. A
        // statement that fails to prepare gives the same empty list as an absent property, so test
        // for empty before indexing.
        plataforma::SentenciaSqlite sen;
        QStringList lst;
        if (!m_con.booPreparar(QStringLiteral("SELECT TIPO, TIPO_DATO, TAG, PARTIDA, TIPO_EXT, VAL_DEF, NUM, DECIMALES "
                                              "FROM OBJETOS WHERE OBJETO = ?1 AND CAMPO = ?2"), &sen))
            return lst;
        sen.booEnlazarTexto(1, p_strObjeto);
        sen.booEnlazarTexto(2, p_strCampo);
        // A single step: only the first matching row is read, and no row leaves the list empty.
        if (sen.booPaso())
            for (int i = 0; i < sen.lngColumnas(); ++i) lst << sen.strTexto(i);
        return lst;
    }
    // Box numbers are looked up within DEC582 only. The argument is an int, so it can go into the
    // SQL text without quoting or binding.
    QString strCampoDePartida(int p_lngPartida) {
        return strValor(m_con, QStringLiteral("SELECT CAMPO FROM OBJETOS WHERE OBJETO = 'DEC582' AND PARTIDA = %1")
                                   .arg(p_lngPartida));
    }
    plataforma::ConexionSqlite m_con;
};

// strColumnas holds the column names separated by single spaces, in the exact form that the joined
// column list is compared with.
struct CasoTabla {
    const char* strTabla;
    const char* strColumnas;
};

// The columns each loader asks for, in the order in which it reads a row by position.
const CasoTabla kTablas[] = {
    {"OBJETOS", "OBJETO ORDEN CAMPO DES_CAS DES_EUS TIPO OBLIGATORIO VAL_DEF NUM TAG CONTADOR PARTIDA SUBPARTIDA "
                "TIPO_DATO DECIMALES TIPO_EXT LON_EXT TIPO_SAL LON_SAL ADMITE_NEG CONTADOR_ALTERNATIVO MODALIDAD"},
    {"INTERFACES_BAS", "CONEXION TABLA CAMPO CLAVE OBJETO PROPIEDAD TIPO_BAS"},
    {"INTERFACES_PAN_FORMATOS", "FORMATO FORMATO_GENERICO SEPARADORES_MILES SIGNO LONGITUD DECIMALES CEROS_IZQUIERDA "
                                "CEROS_DERECHA MAYUSCULAS MOSTRAR_CERO PUNTO_COMA CUALQUIER_CARACTER ALFABETICOS "
                                "DIGITOS ESPACIOS OTROS_CARACTERES PROHIBIDOS"},
    {"INTERFACES_PAN", "PANTALLA OBJETO PROPIEDAD CONTROL INDICE TIPOCONTROL FORMATO ALINEACION"},
    {"DEFINICIONES_PAN", "PANTALLA CONTROL INDICE DES_CAS DES_EUS TIPOCONTROL"},
    {"MENSAJES", "OBJETO CODIGO TXT_CAS TXT_EUS"},
    {"MAESTRO_OBJETOS", "OBJETO DES_CAS DES_EUS ORDEN"},
    {"MAESTRO_CAMPOS", "OBJETO CAMPO DES_CAS DES_EUS ORDEN"},
    {"LISTA_ERRORES", "CODIGO TXT_CAS TXT_EUS TIPO ORDEN"},
    {"LISTA_SIGLAS", "CODIGO TXT_CAS TXT_EUS"},
    {"LISTA_PROVINCIAS", "CODIGO TXT_CAS TXT_EUS"},
    {"LISTA_PERIODOS", "CODIGO TXTCAS TXTEUS"},
    {"LISTA_MESES", "CODIGO TXT_CAS TXT_EUS"},
};

TEST_F(Referencia, TablasConLasColumnasQueLeenLosCargadores) {
    for (const CasoTabla& c : kTablas) {
        SCOPED_TRACE(c.strTabla);
        QString strTipo;
        // Fatal, because without the table neither its kind nor its columns mean anything; the
        // tables after it in the array are then not checked.
        ASSERT_TRUE(m_con.booExisteObjeto(QString::fromUtf8(c.strTabla), &strTipo));
        EXPECT_EQ(strTipo, QStringLiteral("table"));  // the error manager accepts no view here
        // Comparing one joined string checks names, order and number together: LISTA_SIGLAS must
        // give exactly "CODIGO TXT_CAS TXT_EUS", so a swapped column fails, and so does an extra
        // one at the end.
        EXPECT_EQ(m_con.lstColumnas(QString::fromUtf8(c.strTabla)).join(u' '), QString::fromUtf8(c.strColumnas));
    }
}

// The accessors fail on an empty whole-number column, and ORDEN must sort as a number.
TEST_F(Referencia, ColumnasNumericasDeObjetosSonEnteros) {
    // SQLite types each stored value, not the column, so the declared type proves nothing and
    // typeof is applied row by row. An empty string gives 'text' and a missing value 'null', and
    // both are reported. Order would suffer too: as text, '10' sorts before '2'.
    const QList<QStringList> lst = lstFilas(m_con, QStringLiteral(
        "SELECT OBJETO, CAMPO FROM OBJETOS WHERE typeof(ORDEN) <> 'integer' OR typeof(NUM) <> 'integer' "
        "OR typeof(CONTADOR) <> 'integer' OR typeof(PARTIDA) <> 'integer' OR typeof(DECIMALES) <> 'integer' "
        "OR typeof(LON_EXT) <> 'integer' OR typeof(LON_SAL) <> 'integer' "
        "OR typeof(CONTADOR_ALTERNATIVO) <> 'integer'"));
    // Only the first offending property is named in the failure message.
    EXPECT_TRUE(lst.isEmpty()) << lst.value(0).join(u' ').toStdString();
    // Descriptions are trimmed first, so one made up only of spaces counts as empty in either
    // language.
    EXPECT_TRUE(lstFilas(m_con, QStringLiteral("SELECT OBJETO, CAMPO FROM OBJETOS WHERE "
                                               "trim(DES_CAS) = '' OR trim(DES_EUS) = ''")).isEmpty());
}

// strTipo is compared with the TIPO column, the memory type, and not with TIPO_DATO, which the box
// test below covers.
struct CasoPropiedad {
    const char* strObjeto;
    const char* strCampo;
    const char* strTipo;
};

// Memory types that the main program and the print module read the properties with.
const CasoPropiedad kPropiedades[] = {
    {"DECLARANTE", "NIF", "STR"},        {"DECLARANTE", "NOMBRE", "STR"},    {"DECLARANTE", "SIGLAS", "STR"},
    {"DECLARANTE", "CALLE", "STR"},      {"DECLARANTE", "PORTAL", "STR"},    {"DECLARANTE", "LETRA", "STR"},
    {"DECLARANTE", "ESCALERA", "STR"},   {"DECLARANTE", "PISO", "STR"},      {"DECLARANTE", "MANO", "STR"},
    {"DECLARANTE", "MUNICIPIO", "STR"},  {"DECLARANTE", "PROVINCIA", "STR"}, {"DECLARANTE", "PRO_COD", "LNG"},
    {"DECLARANTE", "CP", "STR"},         {"DECLARANTE", "TELEFONO", "STR"},  {"DECLARANTE", "EPIGRAFE", "LNG"},
    {"DECLARANTE", "ENTIDAD", "STR"},    {"DECLARANTE", "SUCURSAL", "STR"},  {"DECLARANTE", "DC", "STR"},
    {"DECLARANTE", "CUENTA", "STR"},
    {"DEC582", "EJERCICIO", "LNG"},      {"DEC582", "PERIODO", "STR"},       {"DEC582", "CONTADOR", "LNG"},
    {"DEC582", "DES_PERIODO", "STR"},    {"DEC582", "IDIOMA", "STR"},        {"DEC582", "MODELO", "STR"},
    {"DEC582", "DEUDA", "STR"},          {"DEC582", "APLAZAMIENTO", "STR"},  {"DEC582", "GP1_ANIO", "LNG"},
    {"DEC582", "GP3_ANIO", "LNG"},       {"DEC582", "DIA", "STR"},           {"DEC582", "MES", "STR"},
    {"DEC582", "ANYO", "STR"},           {"DEC582", "LOCALIDAD", "STR"},     {"DEC582", "IMP_FECHA", "STR"},
    {"DEC582", "GP10_TOTAL", "CUR"},
    {"OTROS", "MODELO", "STR"},          {"OTROS", "LOCALIDAD", "STR"},      {"OTROS", "DIA", "STR"},
    {"OTROS", "MES", "STR"},             {"OTROS", "ANYO", "STR"},           {"OTROS", "PIE_PAG", "STR"},
    {"OTROS", "REFERENCIA", "STR"},      {"OTROS", "IMP_REFERENCIA", "STR"}, {"OTROS", "APLAZAM", "BOO"},
    {"OTROS", "DEUDA", "BOO"},           {"OTROS", "COMPLEM", "BOO"},        {"OTROS", "PDF_RESULTADO", "CUR"},
    {"OTROS", "TELEFONO_PDF", "LNG"},    {"OTROS", "XML_RDO_XML", "LNG"},    {"OTROS", "XML_FP_XML", "LNG"},
    {"OTROS", "XML_IMP_TOT", "STR"},     {"OTROS", "XML_ELEM", "STR"},       {"OTROS", "CUENTA_COMPLETA", "STR"},
    {"OTROS", "DOMIC_PDF", "STR"},       {"OTROS", "VERSION", "STR"},        {"OTROS", "IMP_LIT_PERIODO", "STR"},
    {"OTROS", "EJEMPLAR", "STR"},        {"OTROS", "NO_ETIQUETA", "STR"},    {"OTROS", "PDF_BMP_01", "STR"},
    {"XMLIMP", "XML_MODELO", "STR"},     {"XMLIMP", "XML_EJERCICIO", "LNG"}, {"XMLIMP", "XML_PERIODO", "STR"},
    {"XMLIMP", "XML_COD_PERIODO", "STR"}, {"XMLIMP", "XML_ORIGEN", "STR"},   {"XMLIMP", "XML_NIF", "STR"},
    {"XMLIMP", "XML_NOMBRE", "STR"},     {"XMLIMP", "XML_FORMA_PAGO", "STR"}, {"XMLIMP", "XML_RESULTADO", "STR"},
    {"XMLIMP", "XML_TIPO_RESULTADO", "STR"}, {"XMLIMP", "XML_NUMERACION", "LNG"},
    {"XMLIMP", "XML_FIC_NOM", "STR"},    {"XMLIMP", "XML_NOM_FIC_AJUSTADO", "STR"},
    {"XMLIMP", "XML_FIC_FECHA", "STR"},  {"XMLIMP", "XML_FIC_TAM", "STR"},   {"XMLIMP", "XML_NUM_DEC", "LNG"},
    {"XMLIMP", "VERSION", "STR"},
    {"LST02_ITEM", "CONTADOR", "LNG"},   {"LST02_ITEM", "NIF", "STR"},       {"LST02_ITEM", "EJERCICIO", "LNG"},
    {"LST02_ITEM", "PERIODO", "STR"},    {"LST01_ITEM", "NIF", "STR"},
};

TEST_F(Referencia, PropiedadesConElTipoQueLasLee) {
    for (const CasoPropiedad& c : kPropiedades) {
        SCOPED_TRACE(std::string(c.strObjeto) + "." + c.strCampo);
        const QStringList lst = lstPropiedad(QString::fromUtf8(c.strObjeto), QString::fromUtf8(c.strCampo));
        // Fatal, so that an absent property ends the test before its list is indexed.
        ASSERT_FALSE(lst.isEmpty());
        EXPECT_EQ(lst[0], QString::fromUtf8(c.strTipo));
    }
    // The zero fill of the bank parts and the zero account rely on these lengths.
    const char* kBanco[][2] = {{"ENTIDAD", "4"}, {"SUCURSAL", "4"}, {"DC", "2"}, {"CUENTA", "10"}};
    // Position [6] is NUM. The list is indexed without a check because these four properties are
    // also in kPropiedades, and the loop above ends the test if one of them is absent.
    for (const auto& b : kBanco) EXPECT_EQ(lstPropiedad(QStringLiteral("DECLARANTE"), QString::fromUtf8(b[0]))[6], b[1]);
    // The list rows are identified by their first property.
    EXPECT_EQ(strValor(m_con, QStringLiteral("SELECT CAMPO FROM OBJETOS WHERE OBJETO = 'LST01_ITEM' AND ORDEN = 1")),
              QStringLiteral("NIF"));
    EXPECT_EQ(strValor(m_con, QStringLiteral("SELECT CAMPO FROM OBJETOS WHERE OBJETO = 'LST02_ITEM' AND ORDEN = 1")),
              QStringLiteral("CONTADOR"));
    // kPropiedades names only four properties of this list row, so the count is what notices one
    // added or removed among the rest.
    EXPECT_EQ(strValor(m_con, QStringLiteral("SELECT COUNT(*) FROM OBJETOS WHERE OBJETO = 'LST02_ITEM'")),
              QStringLiteral("8"));
}

// Every box and percentage has the memory type, record type and limits that its data type needs:
// the return checks read amounts and percentages as currency and take NUM as the amount's digits.
TEST_F(Referencia, CasillasSegunSuTipoDeDato) {
    // The three conditions overlap on purpose: a row that looks like a box in one respect must be
    // right in the others. An IMPORTE with PARTIDA 0 is still selected and then fails the check on
    // its number. In the LIKE pattern the escaped middle % is a literal percent sign; unescaped,
    // the pattern would match any text.
    const QList<QStringList> lst = lstFilas(m_con, QStringLiteral(
        "SELECT CAMPO, TIPO, TIPO_DATO, TAG, PARTIDA, TIPO_EXT, NUM, DECIMALES FROM OBJETOS WHERE OBJETO = 'DEC582' "
        "AND (PARTIDA <> 0 OR TIPO_DATO IN ('IMPORTE', 'PORCENTAJE') OR TAG LIKE '%\\%%' ESCAPE '\\')"));
    int lngImportes = 0;
    for (const QStringList& f : lst) {
        SCOPED_TRACE(f[0].toStdString());
        EXPECT_GT(f[4].toInt(), 0);  // exported as a box record
        if (f[2] == QLatin1String("IMPORTE")) {
            ++lngImportes;
            EXPECT_EQ(f[1], QStringLiteral("CUR"));
            EXPECT_EQ(f[5], QStringLiteral("P00IM"));
            EXPECT_GE(f[6].toInt(), 1);
            EXPECT_LE(f[6].toInt(), 14);
            EXPECT_EQ(f[7], QStringLiteral("2"));
        } else if (f[2] == QLatin1String("PORCENTAJE")) {
            EXPECT_EQ(f[1], QStringLiteral("CUR"));
            EXPECT_EQ(f[5], QStringLiteral("P00P2"));
            EXPECT_TRUE(f[3].contains(u'%'));
        } else {
            // Whatever is neither an amount nor a percentage must be a whole number, so a box with
            // an unknown data type fails here instead of passing unnoticed.
            EXPECT_EQ(f[2], QStringLiteral("ENTERO"));
            EXPECT_EQ(f[1], QStringLiteral("LNG"));
            EXPECT_EQ(f[5], QStringLiteral("P00FE"));
        }
        // The converse of the percentage branch: an IMPORTE or ENTERO row with a percent sign in
        // its TAG passes its own branch and is caught here.
        if (f[3].contains(u'%')) {
            EXPECT_EQ(f[2], QStringLiteral("PORCENTAJE"));
        }
    }
    // 20 + 6 = 26. Boxes 21 and 22 are left out because they hold the years GP1_ANIO and GP3_ANIO,
    // which are of type LNG and take the last branch.
    EXPECT_EQ(lngImportes, 26);  // boxes 1 to 20 and 23 to 28
}

// lngBase and lngResultado are box numbers, not amounts. In the first case, 2000 in box 1 at 5
// percent gives 2000 / 100 x 5 = 100 in box 2.
struct CasoProducto {
    const char* strPorcentaje;
    const char* strSuelo;
    int lngBase;
    int lngResultado;
};

// The print module's arithmetic between numbered boxes: result = base / 100 x percentage, each
// percentage with its floor, which is also its default (the lowest value the user may keep).
const CasoProducto kProductos[] = {
    {"GP1_PORCENTAJE", "5", 1, 2},     {"GP2_PORCENTAJE", "20", 9, 10},   {"GP4_PORCENTAJE", "5", 13, 14},
    {"GP5_PORCENTAJE", "2", 5, 6},     {"GP7_PORCENTAJE", "0.5", 15, 16}, {"GP8_PORCENTAJE", "0.25", 19, 20},
};

TEST_F(Referencia, NumerosDeCasillaDeLasReglasDelImpreso) {
    for (const CasoProducto& c : kProductos) {
        SCOPED_TRACE(c.strPorcentaje);
        // The group is the text before the first underscore: GP1_PORCENTAJE gives GP1, so box 1
        // must be GP1_RENDIMIENTO and box 2 GP1_IMPORTE_PF.
        const QString strGrupo = QString::fromUtf8(c.strPorcentaje).section(u'_', 0, 0);
        const QStringList lst = lstPropiedad(QStringLiteral("DEC582"), QString::fromUtf8(c.strPorcentaje));
        ASSERT_FALSE(lst.isEmpty());
        // VAL_DEF is compared as text, so the notation counts: "0.50" would not match "0.5".
        EXPECT_EQ(lst[5], QString::fromUtf8(c.strSuelo));
        EXPECT_EQ(strCampoDePartida(c.lngBase), strGrupo + QStringLiteral("_RENDIMIENTO"));
        EXPECT_EQ(strCampoDePartida(c.lngResultado), strGrupo + QStringLiteral("_IMPORTE_PF"));
    }
    // Differences b(n) - b(n+1) = b(n+2) within one group of five boxes.
    for (int n : {2, 6, 10, 16}) {
        SCOPED_TRACE(n);
        // Each n is a result box from kProductos, whose name the loop above has checked, so the
        // group can be taken from it. For n = 2 the group is GP1, box 3 must be GP1_RETENCION and
        // box 4 GP1_CUOTA.
        const QString strGrupo = strCampoDePartida(n).section(u'_', 0, 0);
        EXPECT_EQ(strCampoDePartida(n + 1), strGrupo + QStringLiteral("_RETENCION"));
        EXPECT_EQ(strCampoDePartida(n + 2), strGrupo + QStringLiteral("_CUOTA"));
    }
    const char* kTotales[][2] = {{"21", "GP1_ANIO"},       {"22", "GP3_ANIO"},       {"23", "GP9_IMPORTE_PF"},
                                 {"24", "GP9_DEDUCCION"},  {"25", "GP9_DIFERENCIA"}, {"26", "GP10_RECARGO"},
                                 {"27", "GP10_DEMORA"},    {"28", "GP10_TOTAL"}};
    for (const auto& t : kTotales) EXPECT_EQ(strCampoDePartida(QString::fromUtf8(t[0]).toInt()), t[1]);
}

// The results of the calculation are the protected boxes; the entry window disables them.
TEST_F(Referencia, ResultadosDelCalculoProtegidos) {
    QSet<QString> setResultados{QStringLiteral("GP1_ANIO"), QStringLiteral("GP9_IMPORTE_PF"),
                                QStringLiteral("GP9_DIFERENCIA"), QStringLiteral("GP10_TOTAL")};
    for (const char* g : {"GP1", "GP2", "GP4", "GP5", "GP7", "GP8"}) {
        setResultados << QString::fromUtf8(g) + QStringLiteral("_IMPORTE_PF");
        // Not every group has a CUOTA, so it is expected only where the database defines one.
        if (lstPropiedad(QStringLiteral("DEC582"), QString::fromUtf8(g) + QStringLiteral("_CUOTA")).size() > 0)
            setResultados << QString::fromUtf8(g) + QStringLiteral("_CUOTA");
    }
    // 4 fixed names + 6 IMPORTE_PF + 4 CUOTA = 14. Because the CUOTA names come from the database
    // itself, one that vanished would drop out of both sets and they would still be equal; this
    // count catches it.
    EXPECT_EQ(setResultados.size(), 14);
    QSet<QString> setProtegidos;
    for (const QStringList& f : lstFilas(m_con, QStringLiteral(
             "SELECT CAMPO FROM OBJETOS WHERE OBJETO = 'DEC582' AND instr(TAG, 'PROTEGIDO') > 0")))
        setProtegidos << f[0];
    // Equality works both ways: a result left unprotected fails, and so does a protected property
    // that is not a result. A new calculated box must therefore be added to the expected set and
    // to the count above.
    EXPECT_EQ(setProtegidos, setResultados);
}

}  // namespace
