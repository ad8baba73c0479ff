// The built databases through the classes the start-up uses: the object model, the message texts, the
// five code lists, the named connections with the design check, and a filer stored and read back.

#include "ayuda_bases.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "plataforma/Mensajes.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace gestor_datos;
using gestor_objetos::clsgestorObjetos;
using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using plataforma::Variante;
using namespace pruebas_datos;

namespace {

// Gives one "title: text" line per message, so a failed count check also shows which messages
// arrived.
QString strTextoMensajes(const plataforma::RegistroMensajes& p_reg) {
    QString str;
    for (const plataforma::Mensaje& m : p_reg.Mensajes()) str += m.strTitulo + QStringLiteral(": ") + m.strTexto + '\n';
    return str;
}

// Opens the reference database and loads the object model and the connections from it. Googletest
// builds a new fixture for each test, so nothing loaded or changed in one test reaches the next.
class Arranque : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_almacenRef.booConectar(strBaseReferencia(), false, true));
        // Both managers read through m_almacenRef, so the connection has to come first. A failed
        // ASSERT here also keeps the test body from running.
        ASSERT_TRUE(m_gestorObjetos.booCargarGestorObjetos(&m_almacenRef));
        ASSERT_TRUE(m_gestorSQL.booCargarConexiones(&m_almacenRef));
        // The tests start from zero messages, so a count above zero at their end comes from their
        // own steps.
        ASSERT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
    }

    // Members are built in this order and destroyed in reverse: the message register outlives the
    // rest, and the storage outlives the two managers that were given its address.
    plataforma::RegistroMensajesEnUso m_registro;
    clsInterfazAlmacDAO36 m_almacenRef;
    clsgestorObjetos m_gestorObjetos;
    clsGestorConexSQL m_gestorSQL;
};

TEST_F(Arranque, CincoListasDeCodigosSinAvisos) {
    struct CasoLista {
        const char* strNombre;
        bool booNumerica;
        const char* strCas;
        const char* strEus;
        const char* strTabla;
        const char* strClave;  // one key the windows look up
    };
    // LISTA_PERIODOS names its text columns without the underscore, unlike the other four tables.
    // PROVINCIAS is the one list with a numeric code, yet its items are still looked up by a text
    // key: code 48 is K_48.
    const CasoLista kListas[] = {
        {"SIGLAS", false, "TXT_CAS", "TXT_EUS", "LISTA_SIGLAS", "K_CL"},
        {"PROVINCIAS", true, "TXT_CAS", "TXT_EUS", "LISTA_PROVINCIAS", "K_48"},
        {"ERRORES", false, "TXT_CAS", "TXT_EUS", "LISTA_ERRORES", "K_1"},
        {"PERIODOS", false, "TXTCAS", "TXTEUS", "LISTA_PERIODOS", "K_1T"},
        {"MESES", false, "TXT_CAS", "TXT_EUS", "LISTA_MESES", "K_12"},
    };
    ColeccionListas colListas;
    for (const CasoLista& c : kListas) {
        SCOPED_TRACE(c.strNombre);
        ASSERT_TRUE(m_almacenRef.booAgregarLista(QString::fromUtf8(c.strNombre), QStringLiteral("CODIGO"), c.booNumerica,
                                                 QString::fromUtf8(c.strCas), QString::fromUtf8(c.strEus),
                                                 QStringLiteral("CODIGO"), QString::fromUtf8(c.strTabla), colListas));
        const ListaCodigos* pLista = colListas.Item(QString::fromUtf8(c.strNombre));
        // The pointer checks are ASSERTs because the lines after them dereference the result.
        ASSERT_NE(pLista, nullptr);
        const ItemCodigo* pItem = pLista->Item(QString::fromUtf8(c.strClave));
        ASSERT_NE(pItem, nullptr) << c.strClave;
        ASSERT_NE(pItem->Item(QStringLiteral("DES_CAS")), nullptr);
        ASSERT_NE(pItem->Item(QStringLiteral("DES_EUS")), nullptr);
        EXPECT_FALSE(pItem->Item(QStringLiteral("DES_CAS"))->isEmpty());
        EXPECT_FALSE(pItem->Item(QStringLiteral("DES_EUS"))->isEmpty());
    }
    // These lookups go without null checks: the loop has already proved that PROVINCIAS, its K_48
    // item and both descriptions exist, or the test would have ended there.
    EXPECT_EQ(colListas.Item(QStringLiteral("PROVINCIAS"))->Count(), 52);
    EXPECT_EQ(*colListas.Item(QStringLiteral("PROVINCIAS"))->Item(QStringLiteral("K_48"))->Item(QStringLiteral("DES_EUS")),
              QStringLiteral("ZARVIA"));
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

TEST_F(Arranque, MensajesDeLosGruposEnLosDosIdiomas) {
    clsGestorMensajes mensajes;
    ASSERT_TRUE(mensajes.booInicializar(strBaseReferencia(), QStringLiteral("CON"), QStringLiteral("CON")));
    const struct {
        const char* strGrupo;
        int lngCodigo;
    } kMensajes[] = {
        {"CON", 1}, {"CLS", 2}, {"CLS", 3}, {"CLS", 4}, {"PAN", 1}, {"PAN", 2}, {"PAN", 6}, {"PAN", 10},
        {"PAN", 11}, {"PAN", 15}, {"PAN", 20}, {"VAL", 7}, {"VAL", 18}, {"IMP", 1},
    };
    // The checks inside are EXPECTs, so one bad text does not hide the results of the other codes.
    for (const auto& m : kMensajes) {
        SCOPED_TRACE(std::string(m.strGrupo) + " " + std::to_string(m.lngCodigo));
        const QString strCas = mensajes.strMensaje(QString::fromUtf8(m.strGrupo), m.lngCodigo, QStringLiteral("C"));
        const QString strEus = mensajes.strMensaje(QString::fromUtf8(m.strGrupo), m.lngCodigo, QStringLiteral("E"));
        EXPECT_FALSE(strCas.trimmed().isEmpty());
        EXPECT_FALSE(strEus.trimmed().isEmpty());
        // Equal texts would mean that one language is answering for the other, which the two
        // checks for blanks cannot show.
        EXPECT_NE(strCas, strEus);
    }
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

TEST_F(Arranque, DisenoDeLaBaseDeDatosCoincideConLasConexiones) {
    // The external table is named before the design is asked for, so that the list is built with
    // T_PERSONAS already known as external.
    m_gestorSQL.colTablasExternas().Add(QStringLiteral("T_PERSONAS"));
    ListaDisenoBD lstDiseno;
    m_gestorSQL.DiseñoBaseDatos(lstDiseno);
    // An empty design would leave the validation below with nothing to compare.
    ASSERT_GT(lstDiseno.Count(), 0);
    clsInterfazAlmacDAO36 almacenDatos;
    ASSERT_TRUE(almacenDatos.booConectar(strBaseDatos(), false, true));
    EXPECT_TRUE(almacenDatos.booValidarDiseñoBaseDatos(lstDiseno));
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

// A filer written with the generated INSERT statements and read back with SELECT and the row copy.
TEST_F(Arranque, DeclaranteGuardadoYLeidoEsIgual) {
    // Declared before the storage, so the storage is destroyed first and the folder is removed
    // after it.
    QTemporaryDir dir;
    const QString strCopia = dir.filePath(QStringLiteral("QH582W05.MDB"));
    ASSERT_TRUE(QFile::copy(strBaseDatos(), strCopia));
    // QFile::copy carries the permissions over, so a read-only source would give a copy that
    // cannot be written.
    QFile::setPermissions(strCopia, QFile::ReadOwner | QFile::WriteOwner);
    clsInterfazAlmacDAO36 almacenDatos;
    ASSERT_TRUE(almacenDatos.booConectar(strCopia, false, false));

    auto objDeclarante = std::make_shared<ObjetoMemoria>();
    ASSERT_TRUE(m_gestorObjetos.booCrearObjeto(QStringLiteral("DECLARANTE"), *objDeclarante));
    // The values try the literals of the INSERT: the name has accents and an apostrophe, the
    // account starts with a zero that a number would lose, and PRO_COD and EPIGRAFE are integers.
    const struct {
        const char* strPropiedad;
        Variante var;
    } kValores[] = {
        {"NIF", Variante(QStringLiteral("12345678Z"))},
        {"NOMBRE", Variante(QString::fromUtf8("IBÁÑEZ O'NEILL, MIREN"))},
        {"SIGLAS", Variante(QStringLiteral("CL"))},
        {"CALLE", Variante(QStringLiteral("NUEVA"))},
        {"MUNICIPIO", Variante(QStringLiteral("BILBAO"))},
        {"PROVINCIA", Variante(QStringLiteral("VIZCAYA"))},
        {"PRO_COD", Variante(qint32(48))},
        {"CP", Variante(QStringLiteral("48001"))},
        {"EPIGRAFE", Variante(qint32(7312))},
        {"ENTIDAD", Variante(QStringLiteral("2095"))},
        {"CUENTA", Variante(QStringLiteral("0123456789"))},
    };
    for (const auto& v : kValores)
        ASSERT_TRUE(m_gestorObjetos.AsignarValor(QStringLiteral("DECLARANTE"), QString::fromUtf8(v.strPropiedad), v.var,
                                                 *objDeclarante))
            << v.strPropiedad;
    ConjuntoValores valores;
    valores.Add(objDeclarante, QStringLiteral("DECLARANTE"));

    // The order matters: the DECLARANTES row depends on the NIF held in PERSONAS, so the person is
    // stored first.
    for (const char* strConexion : {"DATOS_PERSONA", "DATOS_DECLARANTE"}) {
        SCOPED_TRACE(strConexion);
        ListaSQL lstInsert;
        ASSERT_TRUE(m_gestorSQL.booGenerarINSERT(QString::fromUtf8(strConexion), valores, m_gestorObjetos, lstInsert));
        // A list with no statements would pass this loop unnoticed; the check for exactly one row
        // after each SELECT catches it.
        for (const QString& strSql : lstInsert)
            ASSERT_TRUE(almacenDatos.booEjecutarSQL(strSql, true, true)) << strSql.toStdString();
    }

    // Reading goes into a second, new object that is given the NIF alone, so the other values
    // assigned above can match only if they come back from the database.
    auto objLeido = std::make_shared<ObjetoMemoria>();
    ASSERT_TRUE(m_gestorObjetos.booCrearObjeto(QStringLiteral("DECLARANTE"), *objLeido));
    // The NIF is the key of both connections, so it must be set before the SELECT statements are
    // generated from this object.
    ASSERT_TRUE(m_gestorObjetos.AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"),
                                             Variante(QStringLiteral("12345678Z")), *objLeido));
    ConjuntoValores leidos;
    leidos.Add(objLeido, QStringLiteral("DECLARANTE"));
    // Each connection fills its own share of the same object, so both passes are needed before the
    // comparison.
    for (const char* strConexion : {"DATOS_PERSONA", "DATOS_DECLARANTE"}) {
        SCOPED_TRACE(strConexion);
        ListaSQL lstSelect;
        ASSERT_TRUE(m_gestorSQL.booGenerarSELECT(QString::fromUtf8(strConexion), leidos, m_gestorObjetos, lstSelect));
        // The count is checked before Item(1) is dereferenced; these collections count from 1.
        ASSERT_EQ(lstSelect.Count(), 1);
        ListaFilas filas;
        ASSERT_TRUE(almacenDatos.booRecuperarDatosSQL(*lstSelect.Item(1), filas));
        ASSERT_EQ(filas.Count(), 1);
        // The row is copied into the object held by leidos, which is the one objLeido points to,
        // so the comparison below sees the values.
        EXPECT_TRUE(m_gestorSQL.booBAS_MEM(QString::fromUtf8(strConexion), *filas.Item(1), leidos, m_gestorObjetos)
                        .booValor());
    }

    // The loop walks the properties of the stored object alone, so the equal count is what rules
    // out extra ones in the object read back.
    ASSERT_EQ(objLeido->Count(), objDeclarante->Count());
    for (int i = 1; i <= objDeclarante->Count(); ++i) {
        const QString strPropiedad = objDeclarante->strClave(i);
        SCOPED_TRACE(strPropiedad.toStdString());
        ASSERT_NE(objLeido->Item(strPropiedad), nullptr);
        // Properties left unassigned above are compared too: what a new object holds in them must
        // survive being stored and read.
        EXPECT_TRUE(*objLeido->Item(strPropiedad) == *objDeclarante->Item(strPropiedad))
            << objLeido->Item(strPropiedad)->strTexto().toStdString() << " / "
            << objDeclarante->Item(strPropiedad)->strTexto().toStdString();
    }
    EXPECT_EQ(m_registro->Count(), 0) << strTextoMensajes(*m_registro).toStdString();
}

}  // namespace
