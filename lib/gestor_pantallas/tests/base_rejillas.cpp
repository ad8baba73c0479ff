/*
 * Builds two SQLite files in a temporary folder, a reference catalogue and a data table, and loads
 * the object, connection and screen managers from the first. SetUp writes schemas and rows with
 * connections of its own, then connects the storages, loads the managers and wraps the data
 * storage in a recorder. Inicializar later joins all of these to the window's grid. The remaining
 * helpers read back what a controller put in the grid cells or holds in its loaded rows, so a test
 * can compare both sides.
 */
#include "base_rejillas.h"

#include "plataforma/BaseSqlite.h"
#include "gestor_pantallas/clsAdaptadorRejilla.h"

#include <QFile>

namespace pruebas_rejillas {

namespace {

// Insertar gives values by position, without column names, so the column order here must match the
// "|" fields of the row lists below. DEFINICIONES_PAN is created but receives no rows in this
// fixture.
const char* const kEsquemaReferencia =
    "CREATE TABLE OBJETOS (OBJETO TEXT COLLATE NOCASE NOT NULL, ORDEN INTEGER NOT NULL, CAMPO TEXT COLLATE NOCASE "
    "NOT NULL, DES_CAS TEXT, DES_EUS TEXT, TIPO TEXT, OBLIGATORIO TEXT, VAL_DEF TEXT, NUM INTEGER, TAG TEXT, "
    "CONTADOR INTEGER, PARTIDA INTEGER, SUBPARTIDA TEXT, TIPO_DATO TEXT, DECIMALES INTEGER, TIPO_EXT TEXT, LON_EXT "
    "INTEGER, TIPO_SAL TEXT, LON_SAL INTEGER, ADMITE_NEG TEXT, CONTADOR_ALTERNATIVO INTEGER, MODALIDAD TEXT, "
    "PRIMARY KEY (OBJETO, CAMPO));"
    "CREATE TABLE INTERFACES_PAN_FORMATOS (FORMATO TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, FORMATO_GENERICO TEXT, "
    "SEPARADORES_MILES TEXT, SIGNO TEXT, LONGITUD INTEGER, DECIMALES INTEGER, CEROS_IZQUIERDA TEXT, CEROS_DERECHA "
    "TEXT, MAYUSCULAS TEXT, MOSTRAR_CERO TEXT, PUNTO_COMA TEXT, CUALQUIER_CARACTER TEXT, ALFABETICOS TEXT, DIGITOS "
    "TEXT, ESPACIOS TEXT, OTROS_CARACTERES TEXT, PROHIBIDOS TEXT);"
    "CREATE TABLE INTERFACES_PAN (PANTALLA TEXT COLLATE NOCASE NOT NULL, OBJETO TEXT COLLATE NOCASE, PROPIEDAD TEXT "
    "COLLATE NOCASE, CONTROL TEXT COLLATE NOCASE NOT NULL, INDICE INTEGER NOT NULL, TIPOCONTROL TEXT, FORMATO TEXT, "
    "ALINEACION TEXT);"
    "CREATE TABLE DEFINICIONES_PAN (PANTALLA TEXT COLLATE NOCASE NOT NULL, CONTROL TEXT COLLATE NOCASE NOT NULL, "
    "INDICE INTEGER NOT NULL, DES_CAS TEXT, DES_EUS TEXT, TIPOCONTROL TEXT);"
    "CREATE TABLE INTERFACES_BAS (CONEXION TEXT COLLATE NOCASE, TABLA TEXT COLLATE NOCASE, CAMPO TEXT COLLATE NOCASE, "
    "CLAVE TEXT COLLATE NOCASE, OBJETO TEXT COLLATE NOCASE, PROPIEDAD TEXT COLLATE NOCASE, TIPO_BAS TEXT COLLATE "
    "NOCASE);";

//  OBJETO|ORDEN|CAMPO|DES_CAS|DES_EUS|TIPO|OBLIGATORIO|VAL_DEF|NUM|TAG|CONTADOR|PARTIDA|SUBPARTIDA|TIPO_DATO|
//  DECIMALES|TIPO_EXT|LON_EXT|TIPO_SAL|LON_SAL|ADMITE_NEG|CONTADOR_ALTERNATIVO|MODALIDAD
const char* const kObjetos[] = {
    "LST01_ITEM|1|NIF|NIF|IFZ|STR|S||9||0|0||TEXTO|0|TXT|9|T|9||0|",
    "LST01_ITEM|2|NOMBRE|Nombre o razón social|Izena|STR|||30||0|0||TEXTO|0|TXT|30|T|30||0|",
    "LST01_ITEM|3|PRO_COD|Provincia|Probintzia|LNG|||2||0|0||ENTERO|0|NUM|2|N|2||0|",
    "LST01_ITEM|4|SALDO|Saldo|Saldoa|CUR|||14||0|0||IMPORTE|2|P00IM|14|N|14|S|0|",
    "LST01_ITEM|5|ALTA|Alta|Alta|STR|||10||0|0||FECHA|0|TXT|10|T|10||0|",
};

// Field by field this is thousands separators S, sign S, length 0 and 2 decimals. The two closing
// bars stand for empty OTROS_CARACTERES and PROHIBIDOS, which bring the row to its 17 columns.
const char* const kFormatos[] = {"IMPORTE|IMPORTE|S|S|0|2|N|N|N|N|S|S|N|N|N||"};

// INDICE runs from 0 to 4, one for each of the five grid columns that VentanaLista creates. Only
// SALDO names a format, and it must be one that kFormatos holds.
const char* const kInterfaces[] = {
    "LST01_ITEM|LST01_ITEM|NIF|grdLista|0|TEXTBOX||",
    "LST01_ITEM|LST01_ITEM|NOMBRE|grdLista|1|TEXTBOX||",
    "LST01_ITEM|LST01_ITEM|PRO_COD|grdLista|2|TEXTBOX||",
    "LST01_ITEM|LST01_ITEM|SALDO|grdLista|3|TEXTBOX|IMPORTE|DER",
    "LST01_ITEM|LST01_ITEM|ALTA|grdLista|4|TEXTBOX||",
};

// CLAVE is S for NIF alone, in step with the primary key of DECLARANTES. OBJETO and PROPIEDAD must
// repeat names from kObjetos.
const char* const kConexiones[] = {
    "LISTA_DECLARANTES|DECLARANTES|NIF|S|LST01_ITEM|NIF|TXT",
    "LISTA_DECLARANTES|DECLARANTES|NOMBRE|N|LST01_ITEM|NOMBRE|TXT",
    "LISTA_DECLARANTES|DECLARANTES|PRO_COD|N|LST01_ITEM|PRO_COD|NUM",
    "LISTA_DECLARANTES|DECLARANTES|SALDO|N|LST01_ITEM|SALDO|NUM",
    "LISTA_DECLARANTES|DECLARANTES|ALTA|N|LST01_ITEM|ALTA|FEC",
};

// The rows go in as 3, 1, 2, 4 by NIF, so insertion order and NIF order differ and a missing sort
// shows. They also cover a null date, a zero and a negative balance, and a name with an
// apostrophe, doubled here because SQL needs it.
const char* const kEsquemaDatos =
    "CREATE TABLE DECLARANTES (NIF TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, PRO_COD "
    "INTEGER, SALDO NUMERIC, ALTA TEXT);"
    "INSERT INTO DECLARANTES VALUES ('33333333C', 'Ibarra Mendi, Ane', 48, 1234.5, '2005-12-25');"
    "INSERT INTO DECLARANTES VALUES ('11111111H', 'Aguirre Lasa, Jon', 20, 10, '2006-01-02');"
    "INSERT INTO DECLARANTES VALUES ('22222222J', 'Zubia Etxe, Miren', 1, 0, NULL);"
    "INSERT INTO DECLARANTES VALUES ('44444444A', 'O''Neill, Ana', 48, -5.25, '2006-03-31');";

// An ASSERT leaves only the function it stands in, so callers wrap this in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void Crear(const QString& p_strRuta, const QString& p_strScript) {
    plataforma::ConexionSqlite con;
    plataforma::ModoApertura modo;
    modo.booCrear = true;
    ASSERT_TRUE(con.booAbrir(p_strRuta, modo)) << con.strError().toStdString();
    ASSERT_TRUE(con.booEjecutar(p_strScript)) << con.strError().toStdString();
}

// The table must already exist with as many columns as each row has fields; a differing count
// makes the INSERT fail to prepare.
void Insertar(const QString& p_strRuta, const char* p_strTabla, const char* const* p_filas, size_t p_lngFilas) {
    plataforma::ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(p_strRuta)) << con.strError().toStdString();
    for (size_t i = 0; i < p_lngFilas; ++i) {
        // Empty fields are kept by split, so "a||b" gives three values and later columns don't
        // shift to the left.
        const QStringList lstValores = QString::fromUtf8(p_filas[i]).split(QLatin1Char('|'));
        QStringList lstMarcas;
        // SQLite numbers its parameters from 1: three values give "?1,?2,?3".
        for (int j = 1; j <= lstValores.size(); ++j) lstMarcas << QStringLiteral("?%1").arg(j);
        plataforma::SentenciaSqlite sen;
        // A table name can't be a bound parameter in SQL, so it is put into the text, while the
        // values are bound and need no quoting.
        ASSERT_TRUE(con.booPreparar(
            QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(QString::fromLatin1(p_strTabla), lstMarcas.join(u',')), &sen))
            << con.strError().toStdString();
        // Values are bound as text, and SQLite's column affinity turns "9" into the number 9 in an
        // INTEGER column. An empty field there is no number and isn't converted.
        for (int j = 0; j < lstValores.size(); ++j) sen.booEnlazarTexto(j + 1, lstValores[j]);
        // A broken constraint, such as a repeated OBJETO and CAMPO pair, shows up only when the
        // statement runs; the message then prints the offending row.
        ASSERT_NE(sen.resPaso(), plataforma::ResultadoPaso::Error) << p_filas[i];
    }
}

// Takes the row count from the array's type, so a row added to a list needs no count changed
// elsewhere.
template <size_t N>
void Insertar(const QString& p_strRuta, const char* p_strTabla, const char* const (&p_filas)[N]) {
    Insertar(p_strRuta, p_strTabla, p_filas, N);
}

}  // namespace

// The children have the window as parent, so Qt deletes them with it and the public pointers are
// valid only while the window lives. The object names equal the CONTROL texts of the reference
// rows, with an index suffix for the control array.
VentanaLista::VentanaLista() {
    setObjectName(QStringLiteral("F_LISTA_DECLARANTES"));
    resize(600, 300);
    grdLista = new QTableWidget(1, 5, this);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    grdLista->setGeometry(5, 5, 590, 240);
    grdLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    cmdModificar = new QPushButton(QStringLiteral("Modificar"), this);
    cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
    cmdBorrar_0 = new QPushButton(QStringLiteral("Borrar"), this);
    cmdBorrar_0->setObjectName(QStringLiteral("cmdBorrar_0"));
    cmdBorrar_1 = new QPushButton(QStringLiteral("Borrar todo"), this);
    cmdBorrar_1->setObjectName(QStringLiteral("cmdBorrar_1"));
}

// The order matters: both files must be complete before the storages connect, and the reference
// storage must be connected before the managers load from it. m_dir is the first member, hence the
// last destroyed, so the folder outlives the storages that use its files.
void BaseRejillas::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    const QString strReferencia = m_dir.filePath(QStringLiteral("QH582R05.MDB"));
    const QString strDatos = m_dir.filePath(QStringLiteral("QH582W05.MDB"));
    ASSERT_NO_FATAL_FAILURE(Crear(strReferencia, QString::fromUtf8(kEsquemaReferencia)));
    ASSERT_NO_FATAL_FAILURE(Insertar(strReferencia, "OBJETOS", kObjetos));
    ASSERT_NO_FATAL_FAILURE(Insertar(strReferencia, "INTERFACES_PAN_FORMATOS", kFormatos));
    ASSERT_NO_FATAL_FAILURE(Insertar(strReferencia, "INTERFACES_PAN", kInterfaces));
    ASSERT_NO_FATAL_FAILURE(Insertar(strReferencia, "INTERFACES_BAS", kConexiones));
    ASSERT_NO_FATAL_FAILURE(Crear(strDatos, QString::fromUtf8(kEsquemaDatos)));

    // In place before the first connection, so that messages raised while connecting or loading
    // are counted by the check below, even when the calls themselves return true.
    plataforma::RegistroMensajesEnUso registro;
    ASSERT_TRUE(m_objReferencia.booConectar(strReferencia, false, true));
    ASSERT_TRUE(m_objDatos.booConectar(strDatos, false, true));
    ASSERT_TRUE(m_objObjetos.booCargarGestorObjetos(&m_objReferencia));
    ASSERT_TRUE(m_objConexiones.booCargarConexiones(&m_objReferencia));
    ASSERT_TRUE(m_objPantallas.booCargarGestorPantallas(&m_objReferencia));
    ASSERT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    // The recorder keeps a reference to m_objDatos. The managers have loaded through
    // m_objReferencia by now, so lstSQL starts empty and their catalogue reads never enter it.
    m_objAlmacen = std::make_unique<AlmacenGrabador>(m_objDatos);
}

// The recorder is passed as the storage, so SELECTs sent through it end up in lstSQL. The
// controller receives plain pointers to fixture members and owns none of them.
void BaseRejillas::Inicializar(gestor_pantallas::clsControladorGrid& p_ctl) {
    p_ctl.Inicializar(&m_objPantallas, &m_objConexiones, m_objAlmacen.get(), &m_objObjetos, &m_Form,
                      QStringLiteral("LISTA_DECLARANTES"), QStringLiteral("LST01_ITEM"), QStringLiteral("C"),
                      m_Form.grdLista);
}

// Column numbers here are one more than INDICE: 2 is NOMBRE (INDICE 1) and 4 is SALDO (INDICE 3).
// The final check expects the four rows of kEsquemaDatos, and its failure ends only this helper.
void BaseRejillas::CargarListaDeListado(gestor_pantallas::clsControladorGrid& p_ctl) {
    p_ctl.AddColumna(2, 0, 0);
    p_ctl.AddColumna(4, 1500, 7);
    Inicializar(p_ctl);
    p_ctl.CargarGrid(colOrden({QStringLiteral("NIF")}), false);
    ASSERT_EQ(p_ctl.lngFilas(), 4);
}

QStringList BaseRejillas::lstFila(int p_intFila) const {
    gestor_pantallas::clsAdaptadorRejilla objRejilla(m_Form.grdLista);
    QStringList lst;
    for (int j = 0; j < objRejilla.lngCols(); ++j) {
        // Declared anew for each cell, so a cell that yields no text adds an empty entry instead
        // of repeating its neighbour.
        QString str;
        objRejilla.booTextMatrix(p_intFila, j, str);
        lst.append(str);
    }
    return lst;
}

// Reads the controller's loaded objects and not the grid, so it can differ from lstFila if the
// painting goes wrong.
QStringList BaseRejillas::lstNif(const gestor_pantallas::clsControladorGrid& p_ctl) const {
    QStringList lst;
    for (const auto& obj : p_ctl.Datos()) lst.append(obj->Item(QStringLiteral("NIF"))->strValor());
    return lst;
}

// Keeps the order of the names, so the first one is the main sort field; an empty list gives an
// empty collection.
gestor_datos::ListaCamposOrden BaseRejillas::colOrden(const QStringList& p_lstCampos) {
    gestor_datos::ListaCamposOrden col;
    for (const QString& str : p_lstCampos) col.Add(plataforma::Variante(str));
    return col;
}

}  // namespace pruebas_rejillas
