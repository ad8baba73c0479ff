/*
 * Builds the small reference database that the connection tests read and fills value sets to go
 * with it. SetUp names the file in the temporary folder and hands the standard rows to Cargar,
 * which creates the tables, inserts the rows, connects and loads first the object model and then
 * the connections through that one storage. Value sets come afterwards: colValores needs the
 * definitions already loaded, and colDeclarante starts from its result and writes through Asignar.
 * A failed step in Cargar stops it and returns a short text naming the step.
 */
#include "datos_conexiones.h"


namespace pruebas_gestor_datos {

namespace {

// The column order is also the value order of the "|" rows: OBJETOS has 22 columns, so each object
// row has 21 bars, and a closing bar stands for an empty MODALIDAD. The key of OBJETOS ignores
// case, so two fields of one object may not differ in case alone. INTERFACES_BAS has no key, so
// the database itself accepts repeated connection rows.
const char* const kEsquema =
    "CREATE TABLE OBJETOS (OBJETO TEXT COLLATE NOCASE NOT NULL, ORDEN INTEGER NOT NULL, CAMPO TEXT COLLATE NOCASE NOT "
    "NULL, "
    "DES_CAS TEXT, DES_EUS TEXT, TIPO TEXT, OBLIGATORIO TEXT, VAL_DEF TEXT, NUM INTEGER, TAG TEXT, CONTADOR INTEGER, "
    "PARTIDA INTEGER, SUBPARTIDA TEXT, TIPO_DATO TEXT, DECIMALES INTEGER, TIPO_EXT TEXT, LON_EXT INTEGER, TIPO_SAL "
    "TEXT, "
    "LON_SAL INTEGER, ADMITE_NEG TEXT, CONTADOR_ALTERNATIVO INTEGER, MODALIDAD TEXT, PRIMARY KEY (OBJETO, CAMPO));"
    "CREATE TABLE INTERFACES_BAS (CONEXION TEXT COLLATE NOCASE, TABLA TEXT COLLATE NOCASE, CAMPO TEXT COLLATE NOCASE, "
    "CLAVE TEXT COLLATE NOCASE, OBJETO TEXT COLLATE NOCASE, PROPIEDAD TEXT COLLATE NOCASE, TIPO_BAS TEXT COLLATE "
    "NOCASE);";

//  OBJETO|ORDEN|CAMPO|DES_CAS|DES_EUS|TIPO|OBLIGATORIO|VAL_DEF|NUM|TAG|CONTADOR|PARTIDA|SUBPARTIDA|TIPO_DATO|
//  DECIMALES|TIPO_EXT|LON_EXT|TIPO_SAL|LON_SAL|ADMITE_NEG|CONTADOR_ALTERNATIVO|MODALIDAD
const char* const kObjetos[] = {
    "DECLARANTE|1|NIF|NIF|IFZ|STR|S||9||0|0||TEXTO|0|TXT|9|T|9||0|",
    "DECLARANTE|2|NOMBRE|Nombre|Izena|STR|||10||0|0||TEXTO|0|TXT|10|T|10||0|",
    "DECLARANTE|3|ALTA|Alta|Alta|STR|||10||0|0||FECHA|0|TXT|10|T|10||0|",
    "DECLARANTE|4|ACTIVO|Activo|Aktiboa|BOO|||1||0|0||LOGICO|0|TXT|1|T|1||0|",
    "DECLARANTE|5|PRO_COD|Provincia|Probintzia|LNG|||2||0|0||ENTERO|0|NUM|2|N|2||0|",
    "DECLARANTE|6|SALDO|Saldo|Saldoa|CUR|||2||0|0||IMPORTE|2|P00IM|14|N|14||0|",
    "DECLARANTE|7|NOTA|Nota|Oharra|STR|||0||0|0||TEXTO|0|TXT|0|T|0||0|",
    "DEC582|1|EJERCICIO|Ejercicio|Ekitaldia|LNG|S|2006|4||0|0||ENTERO|0|NUM|4|N|4||0|",
    "DEC582|2|PERIODO|Periodo|Aldia|STR|S||2||0|0||TEXTO|0|TXT|2|T|2||0|",
    "DEC582|3|TOTAL|Total|Guztira|CUR|||2||0|0||IMPORTE|2|P00IM|14|N|14||0|",
    "DEC582|4|COMPLEMENTARIA|Complementaria|Osagarria|BOO||N|1||0|0||LOGICO|0|TXT|1|T|1||0|",
    "PRUEBA|1|TEXTO|Texto|Testua|STR|||40||0|0||TEXTO|0|TXT|40|T|40||0|",
};

}  // namespace

QStringList lstConexionesPrueba() {
    return {
        "DATOS_PERSONA|PERSONAS|NIF|S|DECLARANTE|NIF|TXT",
        "DATOS_PERSONA|PERSONAS|NOMBRE|N|DECLARANTE|NOMBRE|TXT",
        "DATOS_PERSONA|PERSONAS|ALTA|N|DECLARANTE|ALTA|FEC",
        "DATOS_PERSONA|PERSONAS|ACTIVO|N|DECLARANTE|ACTIVO|TXT",
        "DATOS_PERSONA|PERSONAS|PRO_COD|N|DECLARANTE|PRO_COD|NUM",
        "DATOS_PERSONA|PERSONAS|SALDO|N|DECLARANTE|SALDO|NUM",
        "DATOS_PERSONA|PERSONAS|NOTA|N|DECLARANTE|NOTA|TXT",
        "DATOS_DEC582|DECLARACION 582|NIF|S|DECLARANTE|NIF|TXT",
        "DATOS_DEC582|DECLARACION 582|EJERCICIO|S|DEC582|EJERCICIO|NUM",
        "DATOS_DEC582|DECLARACION 582|PERIODO|S|DEC582|PERIODO|TXT",
        "DATOS_DEC582|DECLARACION 582|TOTAL|N|DEC582|TOTAL|NUM",
        "DATOS_DEC582|DECLARACION 582|COMPLEMENTARIA|N|DEC582|COMPLEMENTARIA|TXT",
        "DOS_TABLAS|ZETA|NIF|S|DECLARANTE|NIF|TXT",
        "DOS_TABLAS|ZETA|PRO_COD|N|DECLARANTE|PRO_COD|NUM",
        "DOS_TABLAS|ALFA|NIF|S|DECLARANTE|NIF|TXT",
        "DOS_TABLAS|ALFA|NOMBRE|N|DECLARANTE|NOMBRE|TXT",
        "SIN_CLAVE|NOTAS|NOTA|N|DECLARANTE|NOTA|TXT",
        "TODO_CLAVE|CLAVES|NIF|S|DECLARANTE|NIF|TXT",
        "CODIGO_LIBRE|PERSONAS|NIF|S|DECLARANTE|NIF|TXT",
        "CODIGO_LIBRE|PERSONAS|PRO_COD|N|PRUEBA|TEXTO|NUM",
        "CON_T_PERSONAS|T_PERSONAS|NIF|S|DECLARANTE|NIF|TXT",
        "FILA_MIXTA|MIXTA|A_SALDO|N|DECLARANTE|SALDO|NUM",
        "FILA_MIXTA|MIXTA|B_ACTIVO|N|DECLARANTE|ACTIVO|TXT",
        "FILA_MIXTA|MIXTA|C_PRO|N|DECLARANTE|PRO_COD|NUM",
        "FILA_MIXTA|MIXTA|D_NOMBRE|N|DECLARANTE|NOMBRE|TXT",
    };
}

// The path must be set before Cargar, which reads it from the member. A fatal failure here keeps
// the test body from running on a half-loaded database.
void GeneradorSQL::SetUp() {
    m_strReferencia = strRuta(QStringLiteral("QH582R05.MDB"));
    ASSERT_TRUE(Cargar(lstConexionesPrueba()));
}

::testing::AssertionResult GeneradorSQL::Cargar(const QStringList& p_lstConexiones) {
    // Cargar may be called again after SetUp, so the connection to the old file is closed before
    // Crear replaces it.
    m_objReferencia.CerrarBD();
    if (auto r = Crear(m_strReferencia, QString::fromUtf8(kEsquema)); !r) return r;
    QStringList lstObjetos;
    for (const char* str : kObjetos) lstObjetos << QString::fromUtf8(str);
    if (auto r = Insertar(m_strReferencia, QStringLiteral("OBJETOS"), lstObjetos); !r) return r;
    if (auto r = Insertar(m_strReferencia, QStringLiteral("INTERFACES_BAS"), p_lstConexiones); !r) return r;
    if (!m_objReferencia.booConectar(m_strReferencia, false, true)) return ::testing::AssertionFailure() << "conectar";
    // A fresh object model keeps definitions of an earlier load from mixing with the new ones.
    m_objGestor = gestor_objetos::clsgestorObjetos();
    if (!m_objGestor.booCargarGestorObjetos(&m_objReferencia)) return ::testing::AssertionFailure() << "objetos";
    if (!m_objConexiones.booCargarConexiones(&m_objReferencia)) return ::testing::AssertionFailure() << "conexiones";
    return ::testing::AssertionSuccess();
}

// The objects are stored under their names, which is how Asignar finds them later. A failed
// creation is recorded but does not stop the loop, so the set still gets its three entries.
gestor_objetos::ConjuntoValores GeneradorSQL::colValores() const {
    gestor_objetos::ConjuntoValores col;
    for (const char* str : {"DECLARANTE", "DEC582", "PRUEBA"}) {
        auto obj = std::make_shared<gestor_objetos::ObjetoMemoria>();
        EXPECT_TRUE(m_objGestor.booCrearObjeto(QString::fromUtf8(str), *obj));
        col.Add(obj, QString::fromUtf8(str));
    }
    return col;
}

void GeneradorSQL::Asignar(gestor_objetos::ConjuntoValores& p_col, const char* p_strObjeto, const char* p_strPropiedad,
                           const plataforma::Variante& p_var) const {
    const QString strObjeto = QString::fromUtf8(p_strObjeto);
    // The first dereference gives the shared pointer held in the set and the second the object
    // itself, so the object must already be in p_col. A refused value fails the test with a text
    // such as DECLARANTE.NIF and the caller goes on.
    EXPECT_TRUE(m_objGestor.AsignarValor(strObjeto, QString::fromUtf8(p_strPropiedad), p_var, **p_col.Item(strObjeto)))
        << p_strObjeto << "." << p_strPropiedad;
}

gestor_objetos::ConjuntoValores GeneradorSQL::colDeclarante() const {
    using plataforma::Variante;
    // Properties not assigned below stay as booCrearObjeto left them, among them NOTA, EJERCICIO
    // and TOTAL.
    gestor_objetos::ConjuntoValores col = colValores();
    Asignar(col, "DECLARANTE", "NIF", Variante(QStringLiteral("12345678Z")));
    // The apostrophe has to be escaped inside an SQL text, and the accented letter has to survive
    // the conversions.
    Asignar(col, "DECLARANTE", "NOMBRE", Variante(QStringLiteral("O'Neill Ana María")));
    // Day 25 cannot be read as a month, so swapping day and month would show.
    Asignar(col, "DECLARANTE", "ALTA", Variante(QStringLiteral("25-12-2005")));
    Asignar(col, "DECLARANTE", "ACTIVO", Variante(true));
    Asignar(col, "DECLARANTE", "PRO_COD", Variante(qint32(48)));
    Asignar(col, "DECLARANTE", "SALDO", Variante(cur("1234.5")));
    Asignar(col, "DEC582", "PERIODO", Variante(QStringLiteral("1T")));
    return col;
}

}  // namespace pruebas_gestor_datos
