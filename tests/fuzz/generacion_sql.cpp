// SQL generation with hostile values: whatever texts a filer holds, the statements generated for it
// change only its own rows. The schema, a sentinel table and another filer stay as they were, and each
// text reads back as it was given, cut to its length.

#include "ayuda_arnes.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Textos.h"

#include <QFile>
#include <QTemporaryDir>

using namespace gestor_datos;
using gestor_objetos::clsgestorObjetos;
using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using plataforma::Variante;

namespace {

// Writes a filer made of fuzzed texts into a copy of the data database, using generated INSERT
// statements, and reads it back through the generated SELECT. A second, read-only connection
// records the schema, a sentinel table and another filer before the writes and again after the
// generated DELETE; the two records must be equal. The databases are prepared once and shared by
// all inputs, so each input has to remove its own rows or the comparison fails. Both connections
// listed here are run in this order, for the set-up as well as for each input.
const char* const kConexiones[] = {"DATOS_PERSONA", "DATOS_DECLARANTE"};
// The order matters: values are matched to these properties by index, and the code relies on NIF
// being first and NOMBRE second.
const char* const kTextos[] = {"NIF", "NOMBRE", "SIGLAS", "CALLE", "MUNICIPIO", "PROVINCIA", "CP", "ENTIDAD", "CUENTA"};

// Members are destroyed in reverse order, so the connections go before dir deletes the folder that
// holds their file.
struct Entorno {
    QTemporaryDir dir;
    clsInterfazAlmacDAO36 almacenRef;
    clsgestorObjetos gestorObjetos;
    clsGestorConexSQL gestorSQL;
    clsInterfazAlmacDAO36 almacenDatos;
    plataforma::ConexionSqlite conTestigo;
};

// Joins all the rows of the query, not just one, and gives an empty text when there are none. Each
// column ends in 0x1F and each row in 0x1E, so "a", "bc" and "ab", "c" give different texts.
QString strUnaFila(plataforma::ConexionSqlite& p_con, const QString& p_strSql) {
    plataforma::SentenciaSqlite sen;
    if (!p_con.booPreparar(p_strSql, &sen)) arnes::Fallo("preparar la lectura de control");
    QString str;
    while (sen.booPaso()) {
        for (int c = 0; c < sen.lngColumnas(); ++c) str += sen.strTexto(c) + QLatin1Char('\x1f');
        str += QLatin1Char('\x1e');
    }
    return str;
}

// The total count reveals persons added or lost under any other tax id, which the queries by NIF
// would miss.
QString strTestigo(plataforma::ConexionSqlite& p_con) {
    return strUnaFila(p_con, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name")) +
           strUnaFila(p_con, QStringLiteral("SELECT * FROM CENTINELA")) +
           strUnaFila(p_con, QStringLiteral("SELECT * FROM PERSONAS WHERE NIF = '00000001R'")) +
           strUnaFila(p_con, QStringLiteral("SELECT * FROM DECLARANTES WHERE NIF = '00000001R'")) +
           strUnaFila(p_con, QStringLiteral("SELECT count(*) FROM PERSONAS"));
}

// Takes the values in kTextos order. The list may be shorter, leaving the remaining properties
// unassigned, but must not be longer than kTextos.
std::shared_ptr<ObjetoMemoria> objDeclarante(Entorno& p_e, const QStringList& p_lstValores) {
    auto obj = std::make_shared<ObjetoMemoria>();
    if (!p_e.gestorObjetos.booCrearObjeto(QStringLiteral("DECLARANTE"), *obj)) arnes::Fallo("crear el objeto");
    for (int i = 0; i < p_lstValores.size(); ++i)
        p_e.gestorObjetos.AsignarValor(QStringLiteral("DECLARANTE"), QString::fromLatin1(kTextos[i]),
                                       Variante(p_lstValores[i]), *obj);
    return obj;
}

// Stops at the first statement that fails; those already run are not undone here.
bool booEjecutar(Entorno& p_e, const ListaSQL& p_lst) {
    for (const QString& strSql : p_lst)
        if (!p_e.almacenDatos.booEjecutarSQL(strSql, true, true)) return false;
    return true;
}

Entorno& entorno() {
    static Entorno e;
    // A static initialiser, so the set-up runs once, on the first input. Its own message recorder
    // is gone before the input's is created.
    static const bool booListo = [] {
        arnes::MensajesDeUnaEntrada mensajes;
        const QString strCopia = e.dir.filePath(QStringLiteral("QH582W05.MDB"));
        if (!QFile::copy(QStringLiteral(BASE_DATOS), strCopia)) return false;
        // The copy inherits the permissions of the source, and a read-only file would refuse the
        // writes.
        QFile::setPermissions(strCopia, QFile::ReadOwner | QFile::WriteOwner);
        // The order is needed: the object and SQL definitions are loaded from the reference
        // database, which must be connected first.
        if (!e.almacenRef.booConectar(QStringLiteral(BASE_REFERENCIA), false, true) ||
            !e.gestorObjetos.booCargarGestorObjetos(&e.almacenRef) || !e.gestorSQL.booCargarConexiones(&e.almacenRef) ||
            !e.almacenDatos.booConectar(strCopia, false, false))
            return false;
        if (!e.almacenDatos.booEjecutarSQL(QStringLiteral("CREATE TABLE CENTINELA (V TEXT)"), true, true) ||
            !e.almacenDatos.booEjecutarSQL(QStringLiteral("INSERT INTO CENTINELA VALUES ('intacto')"), true, true))
            return false;
        // Another filer, which no statement of the input may reach.
        ConjuntoValores valores;
        valores.Add(objDeclarante(e, {QStringLiteral("00000001R"), QStringLiteral("OTRO")}), QStringLiteral("DECLARANTE"));
        for (const char* strConexion : kConexiones) {
            ListaSQL lst;
            if (!e.gestorSQL.booGenerarINSERT(QString::fromLatin1(strConexion), valores, e.gestorObjetos, lst) ||
                !booEjecutar(e, lst))
                return false;
        }
        plataforma::ModoApertura modo;
        modo.booSoloLectura = true;
        return e.conTestigo.booAbrir(strCopia, modo);
    }();
    if (!booListo) arnes::Fallo("preparar las bases");
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    Entorno& e = entorno();
    arnes::MensajesDeUnaEntrada mensajes;
    arnes::Partes partes(arnes::bytEntrada(p_datos, p_lngTamano));
    QStringList lstValores;
    // Parts that the input lacks come as empty texts, so there are nine values however short it
    // is.
    for (size_t i = 0; i < std::size(kTextos); ++i) lstValores << partes.strSiguiente();
    // The input's filer must not be the other one once its tax id is stored (trimmed and cut).
    const qint32 lngNumNif = e.gestorObjetos.lngNumero(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"));
    // Repeats what storing does to the text, since the raw value can hide a clash: " 00000001r "
    // differs from the other filer's id until trimmed and compared without case. An empty id is
    // replaced too.
    const QString strNifGuardado =
        plataforma::strRecortar(plataforma::strIzquierda(plataforma::strRecortar(lstValores[0]), lngNumNif));
    if (strNifGuardado.isEmpty() || strNifGuardado.compare(QStringLiteral("00000001R"), Qt::CaseInsensitive) == 0)
        lstValores[0] = QStringLiteral("12345678Z");
    const QString strAntes = strTestigo(e.conTestigo);

    auto objEscrito = objDeclarante(e, lstValores);
    ConjuntoValores valores;
    valores.Add(objEscrito, QStringLiteral("DECLARANTE"));
    bool booEscrito = true;
    for (const char* strConexion : kConexiones) {
        ListaSQL lst;
        if (!e.gestorSQL.booGenerarINSERT(QString::fromLatin1(strConexion), valores, e.gestorObjetos, lst) ||
            !booEjecutar(e, lst)) {
            // A refused write is no failure of the run. Reading back is skipped, but the DELETE
            // and the final comparison still happen, because the first connection may already have
            // stored its row.
            booEscrito = false;
            break;
        }
    }

    if (booEscrito) {
        // Read back through the generated SELECT: every text as it was held in memory.
        auto objLeido = objDeclarante(e, {objEscrito->Item(QStringLiteral("NIF"))->strTexto()});
        // The object to fill starts with the NIF alone, so the other texts must come from the
        // database for the comparison to hold.
        ConjuntoValores leidos;
        leidos.Add(objLeido, QStringLiteral("DECLARANTE"));
        for (const char* strConexion : kConexiones) {
            ListaSQL lst;
            ARNES_COMPROBAR(e.gestorSQL.booGenerarSELECT(QString::fromLatin1(strConexion), leidos, e.gestorObjetos, lst));
            ARNES_COMPROBAR(lst.Count() == 1);
            ListaFilas filas;
            ARNES_COMPROBAR(e.almacenDatos.booRecuperarDatosSQL(*lst.Item(1), filas));
            // Exactly one row: none would mean a lost filer or an altered key, several a condition
            // that reaches other rows.
            ARNES_COMPROBAR(filas.Count() == 1);
            e.gestorSQL.booBAS_MEM(QString::fromLatin1(strConexion), *filas.Item(1), leidos, e.gestorObjetos);
        }
        for (const char* strPropiedad : kTextos) {
            const QString strClave = QString::fromLatin1(strPropiedad);
            const QString strDado = objEscrito->Item(strClave)->strTexto();
            const qint32 lngNum = e.gestorObjetos.lngNumero(QStringLiteral("DECLARANTE"), strClave);
            // Texts are stored trimmed of blanks and cut to their length, then trimmed again.
            QString strEsperado = plataforma::strRecortar(strDado);
            // A length of 0 or less means no limit. With a length of 5, "ABCD EF" is cut to "ABCD
            // " and trimmed to "ABCD".
            if (lngNum > 0 && strEsperado.size() > lngNum)
                strEsperado = plataforma::strRecortar(plataforma::strIzquierda(strEsperado, lngNum));
            // Printed before the check, which reports just its own expression and then aborts.
            if (objLeido->Item(strClave)->strTexto() != strEsperado)
                std::fprintf(stderr, "%s: [%s] / [%s]\n", strPropiedad, qPrintable(strEsperado),
                             qPrintable(objLeido->Item(strClave)->strTexto()));
            ARNES_COMPROBAR(objLeido->Item(strClave)->strTexto() == strEsperado);
        }
    }

    // Remove what the input wrote, then everything else must be as it was.
    ListaSQL lstBorrar;
    // valores still holds the input's filer, so the DELETE is built from the same NIF as the
    // INSERT.
    if (e.gestorSQL.booGenerarDELETE(QStringLiteral("DATOS_PERSONA"), valores, e.gestorObjetos, lstBorrar))
        booEjecutar(e, lstBorrar);
    ARNES_COMPROBAR(strTestigo(e.conTestigo) == strAntes);
    return 0;
}
