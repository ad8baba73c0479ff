// The shared procedures of the start-up module over the program's managers, loaded from the built
// reference database and from copies of the built data database in a temporary folder: completion from a
// code list, one record through a named connection, messages, a bound control disabled, the error list
// drained into texts and its first error shown, the code lists stopping at a missing table, and the check
// of a previous year's database.

#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"

#include "almacen/clsInterfazAlmacMemoria.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_errores/clsListaErrores.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>

namespace QH582_MAIN = programa::QH582_MAIN;
using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using plataforma::Variante;
using programa::Globales;
using programa::VarGlobal;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// Both paths come from string macros set by the build. The files behind them are shared by the
// tests, so a test that has to change a database works on a copy made by strCopia.
QString strBaseReferencia() { return QStringLiteral(BASE_REFERENCIA); }
QString strBaseDatos() { return QStringLiteral(BASE_DATOS); }

// Gives one "title: text" line per recorded message. The tests stream it into their count checks,
// so a failure shows which boxes were raised and not only how many.
QString strTextoMensajes(const plataforma::RegistroMensajes& p_reg) {
    QString str;
    for (const plataforma::Mensaje& m : p_reg.Mensajes()) str += m.strTitulo + QStringLiteral(": ") + m.strTexto + u'\n';
    return str;
}

// Runs statements on a database file of the test, outside the program's managers.
bool booEjecutarEn(const QString& p_strBase, const QString& p_strSql, bool p_booCrear = false) {
    plataforma::ConexionSqlite con;
    plataforma::ModoApertura modo;
    // Only strBaseEnMinusculas asks for creation, because its file does not exist yet. The other
    // callers alter a copy that is already there.
    modo.booCrear = p_booCrear;
    if (!con.booAbrir(p_strBase, modo)) return false;
    const bool booBien = con.booEjecutar(p_strSql);
    // Reports the database's own error text at once, since the caller sees only false. A failed
    // opening returns false without this report.
    if (!booBien) ADD_FAILURE() << con.strError().toStdString();
    return booBien;
}

// Types each character as a key with that text, as the keyboard does (also outside ASCII).
void Teclear(gestor_pantallas::ctlTextBox& p_txt, const QString& p_strTexto) {
    for (const QChar chr : p_strTexto) {
        // For ASCII letters Qt's key code is the capital's character code, so 'g' is sent as 71,
        // the same as Qt::Key_G. 'ñ' is 241, beyond the ASCII range, so it goes as Key_unknown and
        // only the event's text carries the letter.
        const int intTecla = chr.unicode() < 128 ? int(chr.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent pulsar(QEvent::KeyPress, intTecla, Qt::NoModifier, QString(chr));
        // sendEvent handles the event before it returns. The event can therefore live on the
        // stack, and the box has its whole text when Teclear ends.
        QCoreApplication::sendEvent(&p_txt, &pulsar);
        QKeyEvent soltar(QEvent::KeyRelease, intTecla, Qt::NoModifier, QString(chr));
        QCoreApplication::sendEvent(&p_txt, &soltar);
    }
}

// Common ground of the tests. It resets the program's globals before and after each one, records
// the messages raised meanwhile, and offers a temporary folder for database copies. The Abrir and
// Cargar helpers fill only the globals a test needs; the rest stay as the reset leaves them.
class Procedimientos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        programa::ReiniciarGlobales();
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the globals, which may hold
        // databases opened in m_dir, are reset while that folder still exists.
        programa::ReiniciarGlobales();
        // BaseAnterior points the program folder inside m_dir, which disappears with the fixture.
        // The setting is global and must not reach the next test.
        plataforma::FijarCarpetaPrograma(QString());
    }

    // A shorthand that returns the live globals by reference: what a helper assigns through it is
    // what the procedures of QH582_MAIN find.
    VarGlobal& g() { return Globales(); }
    QString strRuta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }

    // A writable copy of a built database in the test's folder.
    QString strCopia(const QString& p_strBase, const QString& p_strNombre) {
        const QString strDestino = strRuta(p_strNombre);
        // QFile::copy does not overwrite, so a file already standing under that name would make
        // the copy fail.
        QFile::remove(strDestino);
        // EXPECT and not ASSERT, because a fatal assertion can only return from a void function
        // and this one returns the path.
        EXPECT_TRUE(QFile::copy(p_strBase, strDestino)) << p_strNombre.toStdString();
        // QFile::copy also carries over the permissions. A built database that is read-only would
        // give a read-only copy, and the statements run on it later would fail.
        QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
        return strDestino;
    }

    // The fatal assertions in this and the other void helpers leave only the helper itself.
    // Callers wrap the call in ASSERT_NO_FATAL_FAILURE so that the test stops too instead of going
    // on with half-filled globals.
    void AbrirReferencia(const QString& p_strBase = strBaseReferencia()) {
        g().goBDLectura = std::make_unique<gestor_datos::clsInterfazAlmacDAO36>();
        ASSERT_TRUE(g().goBDLectura->booConectar(p_strBase, false, true));
    }
    void CargarListas() {
        ASSERT_NO_FATAL_FAILURE(AbrirReferencia());
        // booCargarListas takes no arguments and works on the globals, so the reading connection
        // and an empty collection must both be in place before the call.
        g().gcolListas = std::make_shared<gestor_datos::ColeccionListas>();
        ASSERT_TRUE(QH582_MAIN::booCargarListas());
    }
    void CargarErrores() {
        // The manager gets the names of its three tables and the path of the reference database
        // first; booInicializar comes last because it works from those settings. It is given a
        // path, so this helper does not need AbrirReferencia.
        g().goGestorErrores = std::make_shared<gestor_errores::clsGestorErrores>();
        g().goGestorErrores->strTablaErrores(QStringLiteral("LISTA_ERRORES"));
        g().goGestorErrores->strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
        g().goGestorErrores->strTablaObjetos(QStringLiteral("MAESTRO_CAMPOS"));
        g().goGestorErrores->strBDL(strBaseReferencia());
        ASSERT_TRUE(g().goGestorErrores->booInicializar());
    }
    void CargarObjetosYConexiones() {
        // Both managers load through goBDLectura, so it is opened first. They are handed a plain
        // pointer and the global keeps ownership of the connection.
        ASSERT_NO_FATAL_FAILURE(AbrirReferencia());
        g().goGestorObjetos = std::make_shared<gestor_objetos::clsgestorObjetos>();
        ASSERT_TRUE(g().goGestorObjetos->booCargarGestorObjetos(g().goBDLectura.get()));
        g().goGestorConexSQL = std::make_unique<gestor_datos::clsGestorConexSQL>();
        ASSERT_TRUE(g().goGestorConexSQL->booCargarConexiones(g().goBDLectura.get()));
    }

    // Receives the boxes the code under test would show. A count of 0 at the end of a test is the
    // proof that the procedure worked silently.
    plataforma::RegistroMensajesEnUso m_registro;
    QTemporaryDir m_dir;
};

// ---- Completion from a code list ----

TEST_F(Procedimientos, BuscarCampoCompletaDesdeLaLista) {
    ASSERT_NO_FATAL_FAILURE(CargarListas());
    // A hand-made list whose descriptions carry blanks and small letters, out of alphabetical order.
    gestor_datos::ListaCodigos colPrueba;
    const char* const kDescripciones[] = {"  bilbao ", "ZORNOTZA", "ZALLA"};
    for (int i = 0; i < 3; ++i) {
        gestor_datos::ItemCodigo objItem;
        objItem.Add(QString::number(i + 1), QStringLiteral("CODIGO"));
        // The same text goes into both language columns, so the language asked for makes no
        // difference with this list. The blanks and small letters are kept on purpose: the
        // expected results show that the search cleans the description and not only the typed
        // text.
        objItem.Add(strU(kDescripciones[i]), QStringLiteral("DES_CAS"));
        objItem.Add(strU(kDescripciones[i]), QStringLiteral("DES_EUS"));
        colPrueba.Add(std::move(objItem), QStringLiteral("K_") + QString::number(i + 1));
    }
    // The list is moved in beside the loaded ones, under the name by which the cases ask for it.
    // colPrueba is not to be used after this line.
    g().gcolListas->Add(std::move(colPrueba), QStringLiteral("PRUEBA"));

    struct CasoBusqueda {
        const char* strLista;
        const char* strIdioma;
        const char* strTecleado;
        const char* strEsperado;
    };
    // In each case the typed text is trimmed, upper-cased and compared with the start of the
    // names. For example "  guip  " becomes GUIP, which begins GUIPUZCOA, while GUIPUZCOAS begins
    // no name and stays as typed. Where several names match, list order decides: "z" finds
    // ZORNOTZA before ZALLA, and "za" passes over it.
    const CasoBusqueda kCasos[] = {
        {"PROVINCIAS", "C", "  guip  ", "GUIPUZCOA"},   // small letters and blanks: the whole name
        {"PROVINCIAS", "C", " a coruñ", "A CORUÑA"},    // ñ upper-cased like the other letters
        {"PROVINCIAS", "C", "  xyz ", "XYZ"},           // no name begins so: the letters typed
        {"PROVINCIAS", "C", "    ", ""},                // blanks only: nothing is searched
        {"PROVINCIAS", "C", "a", "ALAVA"},              // list order (ALAVA is 1), not "A CORUÑA" (15)
        {"PROVINCIAS", "C", "guipuzcoa", "GUIPUZCOA"},  // the whole name
        {"PROVINCIAS", "C", "guipuzcoas", "GUIPUZCOAS"},  // longer than any name
        {"PROVINCIAS", "E", "gip", "GIPUZKOA"},         // Basque names for "E"
        {"PROVINCIAS", "C", "gip", "GIP"},              // ... and Castilian ones otherwise
        {"PROVINCIAS", "E", "guip", "GUIP"},
        {"PRUEBA", "C", "bil", "BILBAO"},               // the description trimmed and upper-cased
        {"PRUEBA", "C", "z", "ZORNOTZA"},               // the first of the list that matches
        {"PRUEBA", "C", "za", "ZALLA"},
    };
    for (const CasoBusqueda& c : kCasos) {
        SCOPED_TRACE(std::string(c.strLista) + " " + c.strIdioma + " '" + c.strTecleado + "'");
        // A new box for each case, so that no text of the previous one is left in it.
        gestor_pantallas::ctlTextBox txt;
        txt.lngMaxLength(40);
        Teclear(txt, strU(c.strTecleado));
        // Makes sure that the box took the keys unchanged, blanks and small letters included. A
        // difference found after the search is then the work of booBuscarCampo and not of the
        // typing.
        ASSERT_EQ(txt.text(), strU(c.strTecleado));
        // True also when no name matches or nothing was typed: the result tells that the list
        // could be searched, not that something was found. Only the text tells that.
        EXPECT_TRUE(QH582_MAIN::booBuscarCampo(txt, strU(c.strLista), strU(c.strIdioma)));
        EXPECT_EQ(txt.text(), strU(c.strEsperado));
    }
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

TEST_F(Procedimientos, BuscarCampoEnUnaListaQueNoExiste) {
    ASSERT_NO_FATAL_FAILURE(CargarListas());
    gestor_pantallas::ctlTextBox txt;
    txt.lngMaxLength(40);
    Teclear(txt, QStringLiteral(" viz "));
    // MUNICIPIOS is not among the loaded lists, and this does return false. The typed text is
    // still trimmed and upper-cased, so " viz " is left as VIZ.
    EXPECT_FALSE(QH582_MAIN::booBuscarCampo(txt, QStringLiteral("MUNICIPIOS"), QStringLiteral("C")));
    EXPECT_EQ(txt.text(), QStringLiteral("VIZ"));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("booBuscarCampo"));
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
}

// ---- The code lists ----

TEST_F(Procedimientos, CargarListasSeDetieneEnLaTablaQueFalta) {
    const QString strReferencia = strCopia(strBaseReferencia(), QStringLiteral("QH582R05.MDB"));
    // The table is dropped in a copy, because the other tests read the built reference database.
    ASSERT_TRUE(booEjecutarEn(strReferencia, QStringLiteral("DROP TABLE LISTA_PROVINCIAS")));
    ASSERT_NO_FATAL_FAILURE(AbrirReferencia(strReferencia));
    g().gcolListas = std::make_shared<gestor_datos::ColeccionListas>();

    EXPECT_FALSE(QH582_MAIN::booCargarListas());
    const gestor_datos::ColeccionListas& colListas = *g().gcolListas;
    // SIGLAS is read before LISTA_PROVINCIAS and stays in the collection with its 28 entries. A
    // false result therefore does not mean an empty collection: what was loaded before the failure
    // is kept.
    ASSERT_EQ(colListas.Count(), 1);
    ASSERT_NE(colListas.Item(QStringLiteral("SIGLAS")), nullptr);
    EXPECT_EQ(colListas.Item(QStringLiteral("SIGLAS"))->Count(), 28);
    // The data layer's own box, once: the three lists after the missing one were not read.
    ASSERT_EQ(m_registro->Count(), 1) << strTextoMensajes(*m_registro).toStdString();
    EXPECT_TRUE(m_registro->Ultimo().strTexto.contains(QStringLiteral("LISTA_PROVINCIAS")));
}

// ---- One record through a named connection ----

class RecuperarDatos : public Procedimientos {
protected:
    void SetUp() override {
        // The base SetUp must come first because it resets the globals; run later, it would undo
        // the managers loaded here.
        ASSERT_NO_FATAL_FAILURE(Procedimientos::SetUp());
        ASSERT_NO_FATAL_FAILURE(CargarObjetosYConexiones());
        // The data database is opened for writing on a copy in the temporary folder, so the rows
        // stored by the tests never reach the built file.
        m_strDatos = strCopia(strBaseDatos(), QStringLiteral("QH582W05.MDB"));
        g().goBDEscritura = std::make_unique<gestor_datos::clsInterfazAlmacDAO36>();
        ASSERT_TRUE(g().goBDEscritura->booConectar(m_strDatos, false, false));
    }

    // A filer stored in p_strBase by hand, values bound.
    static void GuardarDeclarante(const QString& p_strBase) {
        plataforma::ConexionSqlite con;
        ASSERT_TRUE(con.booAbrir(p_strBase));
        plataforma::SentenciaSqlite sen;
        ASSERT_TRUE(con.booPreparar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (?1, ?2)"), &sen));
        sen.booEnlazarTexto(1, QStringLiteral("12345678Z"));
        sen.booEnlazarTexto(2, strU("IBÁÑEZ, MIREN"));
        // An INSERT yields no row, so a step that returns false is the normal result here. It
        // could also mean an error, and the next check tells the two apart.
        ASSERT_FALSE(sen.booPaso());
        ASSERT_TRUE(sen.booTerminada()) << sen.strError().toStdString();
        // The same statement object is prepared again for the second table. The NIF is equal in
        // both rows, so they describe one filer.
        ASSERT_TRUE(con.booPreparar(QStringLiteral("INSERT INTO DECLARANTES (NIF, ACTIVIDAD, EPIGRAFE, ENTIDAD, "
                                                   "SUCURSAL, DC, CUENTA) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
                                    &sen));
        sen.booEnlazarTexto(1, QStringLiteral("12345678Z"));
        sen.booEnlazarTexto(2, QStringLiteral("COMERCIO AL POR MENOR"));
        // Bound as a whole number, unlike the other values: LaFilaEncontradaLlenaLosValores
        // compares this field with the number 6521 and the rest as text.
        sen.booEnlazarEntero(3, 6521);
        sen.booEnlazarTexto(4, QStringLiteral("2095"));
        sen.booEnlazarTexto(5, QStringLiteral("0001"));
        sen.booEnlazarTexto(6, QStringLiteral("85"));
        // Bound as text because the leading zero belongs to the account number. The test that
        // reads it back expects all ten digits.
        sen.booEnlazarTexto(7, QStringLiteral("0123456789"));
        ASSERT_FALSE(sen.booPaso());
        ASSERT_TRUE(sen.booTerminada()) << sen.strError().toStdString();
    }

    // A value set with a new filer keyed by p_strNif.
    ConjuntoValores colDeclarante(const QString& p_strNif) {
        // booCrearObjeto shapes the empty object from the definitions loaded by the object
        // manager. Only the NIF is then filled in, and it is the key with which the record is
        // searched.
        auto obj = std::make_shared<ObjetoMemoria>();
        EXPECT_TRUE(g().goGestorObjetos->booCrearObjeto(QStringLiteral("DECLARANTE"), *obj));
        EXPECT_TRUE(g().goGestorObjetos->AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"),
                                                      Variante(p_strNif), *obj));
        ConjuntoValores col;
        // The object is stored under its definition's name, the key by which objDeclarante gets it
        // back.
        col.Add(obj, QStringLiteral("DECLARANTE"));
        return col;
    }
    // Item gives a pointer to the stored shared pointer: the first star reaches that pointer and
    // the second the object. The set must contain DECLARANTE, as those made by colDeclarante do.
    static ObjetoMemoria& objDeclarante(ConjuntoValores& p_col) { return **p_col.Item(QStringLiteral("DECLARANTE")); }

    bool booRecuperar(ConjuntoValores& p_col, almacen::IInterfazAlmac* p_Almacen = nullptr) {
        // With no storage given, the null pointer is passed on and the record is read from the
        // data database in the globals.
        return QH582_MAIN::booRecuperarDatosConexion(QStringLiteral("DATOS_DECLARANTE"), p_col, *g().goGestorConexSQL,
                                                     *g().goGestorObjetos, p_Almacen);
    }

    QString m_strDatos;
};

TEST_F(RecuperarDatos, LaFilaEncontradaLlenaLosValores) {
    ASSERT_NO_FATAL_FAILURE(GuardarDeclarante(m_strDatos));
    ConjuntoValores col = colDeclarante(QStringLiteral("12345678Z"));
    EXPECT_TRUE(booRecuperar(col));
    ObjetoMemoria& obj = objDeclarante(col);
    // The set held only the NIF before the call, so these values can only come from the stored
    // row.
    EXPECT_EQ(obj.Item(QStringLiteral("ACTIVIDAD"))->strTexto(), QStringLiteral("COMERCIO AL POR MENOR"));
    EXPECT_TRUE(*obj.Item(QStringLiteral("EPIGRAFE")) == Variante(qint32(6521)));
    EXPECT_EQ(obj.Item(QStringLiteral("ENTIDAD"))->strTexto(), QStringLiteral("2095"));
    EXPECT_EQ(obj.Item(QStringLiteral("CUENTA"))->strTexto(), QStringLiteral("0123456789"));
    // The connection binds no column of PERSONAS.
    EXPECT_EQ(obj.Item(QStringLiteral("NOMBRE"))->strTexto(), QString());
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

TEST_F(RecuperarDatos, UnaClaveSinFilaNoCambiaNadaNiAvisa) {
    ASSERT_NO_FATAL_FAILURE(GuardarDeclarante(m_strDatos));
    ConjuntoValores col = colDeclarante(QStringLiteral("00000000T"));
    // A value is put in beforehand so that the test would notice a procedure that empties the
    // fields when it finds no row.
    ASSERT_TRUE(g().goGestorObjetos->AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("ACTIVIDAD"),
                                                  Variante(QStringLiteral("ANTES")), objDeclarante(col)));
    const ObjetoMemoria objAntes = objDeclarante(col);

    // A key without a row gives false but raises no box, as the last check of the test confirms. A
    // caller that wants to tell the user has to do it itself.
    EXPECT_FALSE(booRecuperar(col));
    const ObjetoMemoria& obj = objDeclarante(col);
    ASSERT_EQ(obj.Count(), objAntes.Count());
    // Positions in the object run from 1 to Count, both included. Every field is compared, not
    // only ACTIVIDAD.
    for (int i = 1; i <= obj.Count(); ++i) {
        SCOPED_TRACE(obj.strClave(i).toStdString());
        EXPECT_TRUE(*obj.Item(i) == *objAntes.Item(i)) << obj.Item(i)->strTexto().toStdString();
    }
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

// A storage given is read instead of the data database.
TEST_F(RecuperarDatos, ElAlmacenDadoEnLugarDeLaBaseDeDatos) {
    const QString strOtra = strCopia(strBaseDatos(), QStringLiteral("OTRA.MDB"));
    // The filer is stored only in this second copy. The data database in the globals has no such
    // row, so the outcome shows which of the two was read.
    ASSERT_NO_FATAL_FAILURE(GuardarDeclarante(strOtra));
    gestor_datos::clsInterfazAlmacDAO36 almacenOtra;
    ASSERT_TRUE(almacenOtra.booConectar(strOtra, false, true));

    // Each call gets its own value set, so the second result owes nothing to the first.
    ConjuntoValores colSinFila = colDeclarante(QStringLiteral("12345678Z"));
    EXPECT_FALSE(booRecuperar(colSinFila));
    ConjuntoValores col = colDeclarante(QStringLiteral("12345678Z"));
    // The storage is a local object of the test, passed by address; it must stay open for the
    // length of the call.
    EXPECT_TRUE(booRecuperar(col, &almacenOtra));
    EXPECT_EQ(objDeclarante(col).Item(QStringLiteral("ACTIVIDAD"))->strTexto(), QStringLiteral("COMERCIO AL POR MENOR"));
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

// ---- Messages ----

TEST_F(Procedimientos, ObtenerMensajeEnLosDosIdiomas) {
    g().goGestorMensajes = std::make_unique<gestor_datos::clsGestorMensajes>();
    ASSERT_TRUE(g().goGestorMensajes->booInicializar(strBaseReferencia(), QStringLiteral("CON"), QStringLiteral("CON")));
    // The same group and number are asked for twice and only the language changes, so the two
    // texts must come from the same message.
    EXPECT_EQ(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 1, QStringLiteral("C")),
              strU("¿Desea borrar la declaración seleccionada?"));
    EXPECT_EQ(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 1, QStringLiteral("E")),
              strU("Hautatutako aitorpena ezabatu nahi duzu?"));
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

TEST_F(Procedimientos, ObtenerMensajeSinGestor) {
    // The reset in SetUp leaves no message manager and none is created here. The procedure must
    // give back an empty text and raise one box instead of using the missing manager.
    EXPECT_EQ(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 1, QStringLiteral("C")), QString());
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("Obtener Mensaje"));
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
}

// ---- Disabling a bound control ----

TEST_F(Procedimientos, DesHabilitarControlDeUnaVentana) {
    // The screen definitions are built in memory, so the test depends on three small tables and
    // not on the program's real screens.
    almacen::clsInterfazAlmacMemoria almacen;
    almacen.booCrearTabla(QStringLiteral("INTERFACES_PAN_FORMATOS"),
                          QString::fromLatin1("FORMATO FORMATO_GENERICO SEPARADORES_MILES SIGNO LONGITUD DECIMALES "
                                              "CEROS_IZQUIERDA CEROS_DERECHA MAYUSCULAS MOSTRAR_CERO PUNTO_COMA "
                                              "CUALQUIER_CARACTER ALFABETICOS DIGITOS ESPACIOS OTROS_CARACTERES "
                                              "PROHIBIDOS")
                              .split(u' '),
                          {QStringLiteral("LONGITUD"), QStringLiteral("DECIMALES")});
    // The text is cut at each bar into 17 values, in the order of the 17 columns above. LONGITUD
    // gets 0 and DECIMALES 2, and the two closing bars leave OTROS_CARACTERES and PROHIBIDOS
    // empty. Adding a column means adding a value at the same place.
    almacen.booAgregarFila(QStringLiteral("INTERFACES_PAN_FORMATOS"),
                           QStringLiteral("IMPORTE|IMPORTE|S|S|0|2|N|N|N|N|S|S|N|N|N||").split(u'|'));
    almacen.booCrearTabla(QStringLiteral("INTERFACES_PAN"),
                          QString::fromLatin1("PANTALLA OBJETO PROPIEDAD CONTROL INDICE TIPOCONTROL FORMATO ALINEACION")
                              .split(u' '),
                          {QStringLiteral("INDICE")});
    // Each row ties a property of an object to a control of a screen: on F_PRUEBA, GP10_RECARGO of
    // DEC582 belongs to txtRecargo. The second row is there to show that a neighbouring control is
    // left alone.
    for (const char* szFila : {"F_PRUEBA|DEC582|GP10_RECARGO|txtRecargo|-1|CUSTOM_TEXTBOX|IMPORTE|DER",
                               "F_PRUEBA|DEC582|GP10_DEMORA|txtDemora|-1|CUSTOM_TEXTBOX|IMPORTE|DER"})
        almacen.booAgregarFila(QStringLiteral("INTERFACES_PAN"), strU(szFila).split(u'|'));
    // This table gets its columns but no rows; the manager loads without complaint and the test
    // needs no captions.
    almacen.booCrearTabla(QStringLiteral("DEFINICIONES_PAN"),
                          QString::fromLatin1("PANTALLA CONTROL INDICE DES_CAS DES_EUS TIPOCONTROL").split(u' '),
                          {QStringLiteral("INDICE")});
    g().goGestorPantallas = std::make_unique<gestor_pantallas::clsGestorPantallas>();
    ASSERT_TRUE(g().goGestorPantallas->booCargarGestorPantallas(&almacen));

    QWidget frm;
    frm.resize(220, 70);
    // The window is the parent of both boxes and deletes them, so the test must not.
    auto* txtRecargo = new gestor_pantallas::ctlTextBox(&frm);
    // Must be the same text as the CONTROL value in the table, as that is the only name the rows
    // have for the box.
    txtRecargo->setObjectName(QStringLiteral("txtRecargo"));
    txtRecargo->setGeometry(10, 10, 200, 22);
    auto* txtDemora = new gestor_pantallas::ctlTextBox(&frm);
    txtDemora->setObjectName(QStringLiteral("txtDemora"));
    txtDemora->setGeometry(10, 40, 200, 22);
    frm.show();

    // The caller names an object and a property, not a control. The box is found through the rows
    // of INTERFACES_PAN.
    EXPECT_TRUE(QH582_MAIN::booDesHabilitarControl(QStringLiteral("DEC582"), QStringLiteral("GP10_RECARGO"), &frm,
                                                   QStringLiteral("F_PRUEBA")));
    // Disabling has three visible effects: the box refuses input, takes the disabled colour and
    // drops out of the tab order. The other box must keep its state.
    EXPECT_FALSE(txtRecargo->isEnabled());
    EXPECT_EQ(txtRecargo->lngBackColor(), gestor_pantallas::clsGestorPantallas::kColorDeshabilitado);
    EXPECT_FALSE(txtRecargo->booTabStop());
    EXPECT_TRUE(txtDemora->isEnabled());
    EXPECT_TRUE(txtDemora->booTabStop());
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
    // Leaves a picture of the window for a person to look at. The result of the saving is not
    // checked, so it cannot make the test fail.
    frm.grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(QStringLiteral("DesHabilitarControl.png")));

    // Without the screen manager.
    g().goGestorPantallas.reset();
    // Asks for the second box because it is still enabled: if it stays so, the call without a
    // manager touched nothing.
    EXPECT_FALSE(QH582_MAIN::booDesHabilitarControl(QStringLiteral("DEC582"), QStringLiteral("GP10_DEMORA"), &frm,
                                                    QStringLiteral("F_PRUEBA")));
    EXPECT_TRUE(txtDemora->isEnabled());
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("DesHabilitar Control"));
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
}

// ---- The error list ----

class ListaErrores : public Procedimientos {
protected:
    void SetUp() override {
        // The base SetUp comes first because it resets the globals, among them the error manager
        // that CargarErrores then creates and that supplies the list.
        ASSERT_NO_FATAL_FAILURE(Procedimientos::SetUp());
        ASSERT_NO_FATAL_FAILURE(CargarErrores());
        m_objLista = g().goGestorErrores->objCrearListaErrores();
        ASSERT_NE(m_objLista, nullptr);
    }
    // Only the code, object, field and value vary between the tests; the other arguments stay at
    // zero or empty. An empty value is allowed and stands for a field left blank.
    void Agregar(qint32 p_lngCodigo, const char* p_szObjeto, const char* p_szCampo, const char* p_szValor) {
        ASSERT_TRUE(m_objLista->booAgregarError(p_lngCodigo, strU(p_szObjeto), 0, strU(p_szCampo), QString(), 0, 0,
                                                strU(p_szValor), QString(), QString()));
    }
    // Three serious errors of the filer, added out of the order of its fields.
    void AgregarTresErrores() {
        // The order matters to the tests below: CP, NOMBRE and NIF take positions 1, 2 and 3 in
        // PosicionError, while the texts are expected to come out as NIF, NOMBRE and CP.
        ASSERT_NO_FATAL_FAILURE(Agregar(17, "DECLARANTE", "CP", "4800"));
        ASSERT_NO_FATAL_FAILURE(Agregar(3, "DECLARANTE", "NOMBRE", ""));
        ASSERT_NO_FATAL_FAILURE(Agregar(7, "DECLARANTE", "NIF", "123"));
    }

    std::shared_ptr<gestor_errores::clsListaErrores> m_objLista;
};

TEST_F(ListaErrores, ObtenerColeccionDeUnaListaVacia) {
    QList<QStringList> colResultado;
    // An empty list counts as success: the result is true, nothing is added and no box appears.
    EXPECT_TRUE(QH582_MAIN::booObtenerColeccion(*m_objLista, QStringLiteral("C"), colResultado));
    EXPECT_TRUE(colResultado.isEmpty());
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

TEST_F(ListaErrores, ObtenerColeccionPorOrdenDeGravedad) {
    struct CasoIdioma {
        const char* strIdioma;
        QList<QStringList> colEsperada;
    };
    // Each expected entry holds the error, the name of the field and the value, in that order. NIF
    // is added last and comes out first. NOMBRE was added with an empty value, so its entry has
    // two texts and not three, and a reader of the entries must check their length.
    const CasoIdioma kCasos[] = {
        {"C",
         {{strU("El NIF no es correcto."), strU("NIF"), strU("123")},
          // no value: left out
          {strU("Debe indicar los apellidos y el nombre, o la razón social completa."),
           strU("Apellidos y nombre o razón social")},
          {strU("El código postal no es correcto."), strU("Código postal"), strU("4800")}}},
        {"E",
         {{strU("IFZ ez da zuzena."), strU("IFZ"), strU("123")},
          {strU("Abizenak eta izena adierazi behar dira, edo sozietatearen izen osoa."),
           strU("Abizenak eta izena edo sozietatearen izena")},
          {strU("Posta-kodea ez da zuzena."), strU("Posta-kodea"), strU("4800")}}},
    };
    for (const CasoIdioma& c : kCasos) {
        SCOPED_TRACE(c.strIdioma);
        // The list is filled again for each language because booObtenerColeccion takes out the
        // records it turns into texts.
        ASSERT_NO_FATAL_FAILURE(AgregarTresErrores());
        // The result starts with an entry of its own to show that the procedure adds at the end
        // and does not clear what the caller passes in.
        QList<QStringList> colResultado{{QStringLiteral("ya estaba")}};
        EXPECT_TRUE(QH582_MAIN::booObtenerColeccion(*m_objLista, strU(c.strIdioma), colResultado));
        ASSERT_FALSE(colResultado.isEmpty());
        // Takes the earlier entry out, so the comparison below covers only what the procedure
        // added.
        EXPECT_EQ(colResultado.takeFirst(), QStringList{QStringLiteral("ya estaba")});
        EXPECT_EQ(colResultado, c.colEsperada);
        EXPECT_EQ(m_objLista->colErrores().Count(), 0);
    }
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

// An error on the return as a whole names no field: its texts are the error and the value.
TEST_F(ListaErrores, ObtenerColeccionDeUnErrorSobreTodoElObjeto) {
    ASSERT_NO_FATAL_FAILURE(Agregar(18, "DEC582", "$GENERAL", "0"));
    QList<QStringList> colResultado;
    EXPECT_TRUE(QH582_MAIN::booObtenerColeccion(*m_objLista, QStringLiteral("C"), colResultado));
    EXPECT_EQ(colResultado,
              (QList<QStringList>{{strU("La declaración debe tener algún importe distinto de cero."), strU("0")}}));
    EXPECT_EQ(m_objLista->colErrores().Count(), 0);
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

// A record whose code has no definition cannot be taken; the loop still ends after one turn per record.
TEST_F(ListaErrores, ObtenerColeccionConUnRegistroSinDefinicion) {
    // The record is put straight into the collection, without booAgregarError, and its code 999 is
    // one the manager has no definition for.
    auto objRegistro = std::make_shared<gestor_errores::clsRegError>();
    objRegistro->lngCodigo(999);
    objRegistro->strObjeto(QStringLiteral("DECLARANTE"));
    objRegistro->objCampo()->strNombre(QStringLiteral("NIF"));
    m_objLista->colErrores().Add(objRegistro);
    QList<QStringList> colResultado;
    EXPECT_FALSE(QH582_MAIN::booObtenerColeccion(*m_objLista, QStringLiteral("C"), colResultado));
    EXPECT_TRUE(colResultado.isEmpty());
    // The record that could not be taken stays in the list. A loop that ran until the list was
    // empty would never end, so the number of turns has to be fixed by the records present at the
    // start.
    EXPECT_EQ(m_objLista->colErrores().Count(), 1);
    // Looks for the title among all those recorded instead of counting boxes, so other messages
    // raised on the way do not matter.
    EXPECT_TRUE(lstTitulos(m_registro).contains(QStringLiteral("booObtenerColeccion")))
        << strTextoMensajes(*m_registro).toStdString();
}

TEST_F(ListaErrores, PosicionError) {
    ASSERT_NO_FATAL_FAILURE(AgregarTresErrores());
    struct CasoPosicion {
        const char* strObjeto;
        const char* strPropiedad;
        qint32 lngCodigo;
        qint16 intEsperada;
    };
    // Positions count from 1 in the order of adding, and -1 means not found. NIF with code 7 was
    // added third and gives 3; NIF with code 17 gives -1 although both appear in the list, because
    // they belong to different records.
    const CasoPosicion kCasos[] = {
        {"DECLARANTE", "CP", 17, 1},
        {"DECLARANTE", "NOMBRE", 3, 2},
        {"DECLARANTE", "NIF", 7, 3},
        {"DECLARANTE", "NIF", 17, -1},  // each of the three must match
        {"DECLARANTE", "CP", 7, -1},
        {"DEC582", "NIF", 7, -1},
        {"declarante", "NIF", 7, -1},  // the names as the records keep them
    };
    for (const CasoPosicion& c : kCasos) {
        SCOPED_TRACE(std::string(c.strObjeto) + " " + c.strPropiedad + " " + std::to_string(c.lngCodigo));
        EXPECT_EQ(QH582_MAIN::intPosicionError(*m_objLista, strU(c.strObjeto), strU(c.strPropiedad), c.lngCodigo),
                  c.intEsperada);
    }
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

TEST_F(ListaErrores, MostrarPrimerError) {
    ASSERT_NO_FATAL_FAILURE(AgregarTresErrores());
    QString strPropiedad;
    // Takes the same first error as the drained texts, the NIF, although it was added last. The
    // box gets the title passed in, and the last argument returns the property at fault.
    QH582_MAIN::MostrarPrimerError(*m_objLista, QStringLiteral("C"), QStringLiteral("Zarviako Tenru Oltandia"),
                                   strPropiedad);
    ASSERT_EQ(m_registro->Count(), 1);
    const plataforma::Mensaje msg = m_registro->Ultimo();
    EXPECT_EQ(msg.strTitulo, QStringLiteral("Zarviako Tenru Oltandia"));
    EXPECT_EQ(msg.icono, plataforma::Icono::Exclamacion);
    // The two parts are separated by a lone carriage return, not a line feed, so the text must be
    // compared with exactly that character.
    EXPECT_EQ(msg.strTexto, strU("Campo: NIF\rError: El NIF no es correcto."));
    EXPECT_EQ(strPropiedad, QStringLiteral("NIF"));
    // Showing takes nothing out of the list.
    EXPECT_EQ(m_objLista->colErrores().Count(), 3);
}

TEST_F(ListaErrores, MostrarPrimerErrorSinErrorGrave) {
    // Given a value beforehand so that the last check can tell "left as it was" from "emptied".
    QString strPropiedad = QStringLiteral("antes");
    QH582_MAIN::MostrarPrimerError(*m_objLista, QStringLiteral("C"), QStringLiteral("Zarviako Tenru Oltandia"),
                                   strPropiedad);
    // Only the list's own notice.
    ASSERT_EQ(m_registro->Count(), 1) << strTextoMensajes(*m_registro).toStdString();
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("No existe ningún error Grave en la lista de errores"));
    // The notice comes from the list itself and not from the procedure's own box, so it does not
    // bear the title passed in.
    EXPECT_NE(m_registro->Ultimo().strTitulo, QStringLiteral("Zarviako Tenru Oltandia"));
    EXPECT_EQ(strPropiedad, QStringLiteral("antes"));
}

// ---- A previous year's database ----

class BaseAnterior : public Procedimientos {
protected:
    void SetUp() override {
        // The base SetUp goes first since it checks the temporary folder in which the program
        // folder is made. The data database is copied there under its fixed name before the
        // setting changes, so the check finds its model from the first call.
        ASSERT_NO_FATAL_FAILURE(Procedimientos::SetUp());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Programa")));
        ASSERT_TRUE(QFile::copy(strBaseDatos(), strRuta(QStringLiteral("Programa/QH582W05.MDB"))));
        plataforma::FijarCarpetaPrograma(strRuta(QStringLiteral("Programa")));
    }

    // A database whose two tables have the data database's columns in small letters, built from that
    // database's own column lists.
    QString strBaseEnMinusculas() {
        plataforma::ConexionSqlite conModelo;
        plataforma::ModoApertura modo;
        // The model is the shared built database and only its column names are wanted, so it is
        // opened for reading alone.
        modo.booSoloLectura = true;
        EXPECT_TRUE(conModelo.booAbrir(strBaseDatos(), modo));
        QString strSql;
        for (const QString& strTabla : {QStringLiteral("PERSONAS"), QStringLiteral("DECLARANTES")}) {
            const QStringList lstColumnas = conModelo.lstColumnas(strTabla);
            EXPECT_FALSE(lstColumnas.isEmpty());
            // The separator puts a type after each column but the last, which gets its own at the
            // end. Columns NIF and NOMBRE would give "CREATE TABLE personas (nif text, nombre
            // TEXT);". Every column is declared as text, whatever its type in the model.
            strSql += QStringLiteral("CREATE TABLE ") + strTabla.toLower() + QStringLiteral(" (") +
                      lstColumnas.join(QStringLiteral(" TEXT, ")).toLower() + QStringLiteral(" TEXT);");
        }
        const QString strBase = strRuta(QStringLiteral("minusculas.mdb"));
        // The file does not exist yet, so creation is asked for here.
        EXPECT_TRUE(booEjecutarEn(strBase, strSql, true));
        return strBase;
    }
};

TEST_F(BaseAnterior, ValidarBDAnterior) {
    const QString strVacia = strCopia(strBaseDatos(), QStringLiteral("vacia.mdb"));
    const QString strSinColumna = strCopia(strBaseDatos(), QStringLiteral("sin_columna.mdb"));
    ASSERT_TRUE(booEjecutarEn(strSinColumna, QStringLiteral("ALTER TABLE DECLARANTES DROP COLUMN EPIGRAFE")));
    const QString strVista = strCopia(strBaseDatos(), QStringLiteral("vista.mdb"));
    // The view keeps the name and the columns of PERSONAS, so only its kind differs from the
    // model. The case shows that finding the columns is not enough: it has to be a table.
    ASSERT_TRUE(booEjecutarEn(strVista, QStringLiteral("ALTER TABLE PERSONAS RENAME TO PERSONAS_T; "
                                                       "CREATE VIEW PERSONAS AS SELECT * FROM PERSONAS_T")));
    const QString strMas = strCopia(strBaseDatos(), QStringLiteral("con_mas.mdb"));
    // Additions alone must not cause a refusal: the file has all that the model has, and more.
    ASSERT_TRUE(booEjecutarEn(strMas, QStringLiteral("ALTER TABLE PERSONAS ADD COLUMN MOVIL TEXT; "
                                                     "ALTER TABLE DECLARANTES ADD COLUMN IBAN TEXT; "
                                                     "CREATE TABLE OTRA (A TEXT)")));
    const QString strSinTabla = strCopia(strBaseDatos(), QStringLiteral("sin_tabla.mdb"));
    ASSERT_TRUE(booEjecutarEn(strSinTabla, QStringLiteral("DROP VIEW LST01; DROP VIEW LST03; "
                                                          "DROP VIEW RESUMEN_DECLARANTES; DROP TABLE DECLARANTES")));
    const QString strTexto = strRuta(QStringLiteral("texto.mdb"));
    // An ordinary text file with the extension of a database, to show that the name does not
    // decide.
    ASSERT_TRUE(booEscribirFichero(strTexto, QByteArray("NIF;NOMBRE\r\n12345678Z;IBAÑEZ\r\n")));
    const QString strMinusculas = strBaseEnMinusculas();

    struct CasoBase {
        const char* strNombre;
        QString strRuta;
        bool booEsperado;
    };
    const CasoBase kCasos[] = {
        {"the shipped empty data database", strBaseDatos(), true},
        {"a copy of it", strVacia, true},
        {"a column missing from DECLARANTES", strSinColumna, false},
        {"PERSONAS a view", strVista, false},
        {"DECLARANTES missing", strSinTabla, false},
        {"extra columns and tables", strMas, true},
        {"names in small letters", strMinusculas, true},
        {"a text file", strTexto, false},
        {"a missing file", strRuta(QStringLiteral("no_existe.mdb")), false},
        {"the folder", m_dir.path(), false},
        {"an empty path", QString(), false},
    };
    for (const CasoBase& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        // False for the missing file, the folder and the empty path. These have no content to
        // protect or compare, so only the result is checked for them.
        const bool booFichero = QFileInfo(c.strRuta).isFile();
        // An outside file need not be writable, and is left exactly as it was.
        if (booFichero && c.strRuta != strBaseDatos()) QFile::setPermissions(c.strRuta, QFile::ReadOwner);
        // The bytes are read before and after the check and must be equal, whether the file is
        // accepted or refused.
        const QByteArray bytAntes = booFichero ? bytLeerFichero(c.strRuta) : QByteArray();
        EXPECT_EQ(QH582_MAIN::booValidarBDAnterior(c.strRuta), c.booEsperado);
        if (booFichero) {
            EXPECT_EQ(bytLeerFichero(c.strRuta), bytAntes);
        }
    }
    // A refused file raises no box: the answer is only the returned value, and telling the user is
    // left to the caller.
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

// The design is the shipped data database's: without it no file can be accepted.
TEST_F(BaseAnterior, SinLaBaseDeDatosDelProgramaNadaSeAcepta) {
    // Takes away the copy made by SetUp. The file checked next is an unchanged copy of the kind
    // ValidarBDAnterior accepts, so the refusal can only come from the missing model.
    ASSERT_TRUE(QFile::remove(strRuta(QStringLiteral("Programa/QH582W05.MDB"))));
    EXPECT_FALSE(QH582_MAIN::booValidarBDAnterior(strCopia(strBaseDatos(), QStringLiteral("vacia.mdb"))));
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

}  // namespace
