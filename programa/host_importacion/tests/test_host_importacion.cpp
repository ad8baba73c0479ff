// The import host of our own, end to end: the wizard imports the fixture files into the host's SQLite
// file (rows and marks), a second import with "replace" replaces, faulty files keep their faulty
// records out, and the program's --comprobar answers as a process.

#include "../clsHostImportacion.h"

#include "gestor_importaciones/F_IMPORTAR.h"
#include "gestor_importaciones/clsGesImportacion.h"
#include "gestor_importaciones/clsGestorMarImpPA.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace gestor_importaciones;
using soporte_pruebas::lstTitulos;

namespace {

const QString kBase = QStringLiteral(BASE_IMPORTACION);
const QString kCarpeta = QStringLiteral(DIR_IMPORTACION);
QString strFixture(const char* p_sz) { return kCarpeta + QLatin1Char('/') + QString::fromLatin1(p_sz); }

class HostImportacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        plataforma::FijarCarpetaPrograma(m_dir.path());
        m_Dtb = std::make_shared<plataforma::ConexionSqlite>();
        plataforma::ModoApertura modo;
        modo.booCrear = true;
        ASSERT_TRUE(m_Dtb->booAbrir(m_dir.filePath(QStringLiteral("host.db")), modo));
    }
    void TearDown() override { plataforma::FijarCarpetaPrograma(QString()); }

    // One pass of the wizard over the file; p_booSustituir answers step 2 when it asks.
    // The host outlives the pass, so that what it left uncommitted stays so.
    void Importar(const QString& p_strDatos, bool p_booSustituir = false) {
        m_objHost = std::make_shared<host_importacion::clsHostImportacion>(m_Dtb);
        ASSERT_TRUE(m_objHost->booPreparada());
        clsGesImportacion objGestor;
        objGestor.objAppImportacion(m_objHost);
        ASSERT_TRUE(objGestor.booInicializar(kBase));
        ASSERT_TRUE(objGestor.booAgregarFormato(QStringLiteral("PERCEPTORES"), strFixture("FORMATO_IMPORTACION.TXT"),
                                                QStringLiteral("Perceptores"), false, {}));
        F_IMPORTAR frm;
        frm.objGesImportacion(&objGestor);
        frm.show();
        frm.findChild<QLineEdit*>(QStringLiteral("txt_0"))->setText(p_strDatos);
        auto Pulsar = [&](const char* p_sz) {
            QTest::mouseClick(frm.findChild<QPushButton*>(QString::fromLatin1(p_sz)), Qt::LeftButton);
        };
        Pulsar("cmd_1");
        m_strRechazados = frm.findChild<QLabel*>(QStringLiteral("lblRechazados_99"))->text();
        m_booErrores = frm.findChild<QPushButton*>(QStringLiteral("cmd_4"))->isEnabled();
        m_booSiguiente = frm.findChild<QPushButton*>(QStringLiteral("cmd_1"))->isEnabled();
        m_lngArbol = objGestor.objArbolErrores()->lngNumErrores();
        if (!m_booSiguiente) return;
        Pulsar("cmd_1");
        m_booPregunta = frm.findChild<QRadioButton*>(QStringLiteral("opt_1"))->isEnabled();
        if (m_booPregunta) frm.findChild<QRadioButton*>(p_booSustituir ? QStringLiteral("opt_1") : QStringLiteral("opt_0"))->setChecked(true);
        Pulsar("cmd_1");
        ASSERT_EQ(frm.lngPaso(), 3);
        auto* lstErrores = frm.findChild<QListWidget*>(QStringLiteral("lstErrores"));
        for (int i = 0; i < lstErrores->count(); ++i) m_lstMensajes.append(lstErrores->item(i)->text());
    }
    // Read through a connection of its own: only what the host has committed.
    qint64 llContarGuardado(const char* p_szSql) {
        plataforma::ConexionSqlite con;
        EXPECT_TRUE(con.booAbrir(m_dir.filePath(QStringLiteral("host.db"))));
        plataforma::SentenciaSqlite sen;
        EXPECT_TRUE(con.booPreparar(QString::fromLatin1(p_szSql), &sen));
        return sen.booPaso() ? sen.lngEntero(0) : -1;
    }
    qint64 llContar(const char* p_szSql) {
        plataforma::SentenciaSqlite sen;
        EXPECT_TRUE(m_Dtb->booPreparar(QString::fromLatin1(p_szSql), &sen));
        return sen.booPaso() ? sen.lngEntero(0) : -1;
    }

    QTemporaryDir m_dir;
    gestor_datos::BaseDatos m_Dtb;
    std::shared_ptr<host_importacion::clsHostImportacion> m_objHost;
    QStringList m_lstMensajes;
    plataforma::RegistroMensajesEnUso m_mensajes;
    plataforma::GuionVentanasEnUso m_ventanas;
    QString m_strRechazados;
    bool m_booErrores = false;
    bool m_booSiguiente = false;
    bool m_booPregunta = false;
    qint32 m_lngArbol = 0;
};

TEST_F(HostImportacion, TheFixtureFileLandsInTheStoreWithItsMarks) {
    Importar(strFixture("DATOS_2024.TXT"));
    EXPECT_EQ(m_strRechazados, QStringLiteral("0"));
    EXPECT_FALSE(m_booPregunta);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM DECLARANTES WHERE NIF = 'A12345674' AND EJERCICIO = 2024"), 1);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM PERCEPTORES"), 3);
    EXPECT_EQ(llContar("SELECT IMPORTE FROM PERCEPTORES WHERE NIF = '12345678Z'"), 150000);
    EXPECT_EQ(llContar("SELECT RETENCION FROM PERCEPTORES WHERE NIF = '87654321X'"), 800);
    // Four details, the special one among them, each once though the first of each recipient was
    // stored with it and skipped.
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM DETALLES"), 4);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM DETALLES WHERE PERCEPTOR = '87654321X' AND CLAVE = 'B1'"), 1);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM MARCAS_IMPORTACION"), 3);
    clsGestorMarImpPA objMarcas;
    EXPECT_TRUE(objMarcas.booMarcado(QStringLiteral("11111111h"), m_Dtb));
    EXPECT_EQ(m_mensajes->Count(), 0) << lstTitulos(m_mensajes).join(QLatin1Char('|')).toStdString();

    // Again, replacing: the host now holds the recipients, so the wizard asks.
    Importar(strFixture("DATOS_2024.TXT"), true);
    EXPECT_TRUE(m_booPregunta);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM PERCEPTORES"), 3);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM DETALLES"), 4);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM MARCAS_IMPORTACION"), 3);
    // And adding.
    Importar(strFixture("DATOS_2024.TXT"), false);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM PERCEPTORES"), 6);
}

TEST_F(HostImportacion, FaultyRecordsStayOutAndErroneousOnesAreListed) {
    Importar(strFixture("DATOS_ERRORES.TXT"));
    // Before its recipient, an invalid NIF, the detail of that one, an unknown record, a short one.
    EXPECT_EQ(m_strRechazados, QStringLiteral("5"));
    EXPECT_TRUE(m_booErrores);
    EXPECT_GE(m_lngArbol, 1);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM PERCEPTORES"), 2);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM PERCEPTORES WHERE NIF = '00000000A'"), 0);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM DETALLES"), 0);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM MARCAS_IMPORTACION"), 1);
}

TEST_F(HostImportacion, AHeaderOfAnotherYearRefusesTheFile) {
    Importar(strFixture("DATOS_OTRO_EJERCICIO.TXT"));
    EXPECT_EQ(m_strRechazados, QStringLiteral("2"));
    EXPECT_FALSE(m_booSiguiente);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM DECLARANTES") + llContar("SELECT COUNT(*) FROM PERCEPTORES"), 0);
}

// A valid NIF for the number.
QString strNif(int p_intNumero) {
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QString::number(p_intNumero).rightJustified(8, QLatin1Char('0')) + QLatin1Char(kLetras[p_intNumero % 23]);
}

// More records than one batch holds, the last of them a detail the host takes with its recipient, so
// that the run never hands it over: all of it is committed when the import ends.
TEST_F(HostImportacion, EveryBatchIsCommittedWhenTheImportEnds) {
    constexpr int kPerceptores = host_importacion::clsHostImportacion::kRegistrosLote + 100;
    QByteArray bytDatos = "12024A12345674" + QByteArray("EMPRESA").leftJustified(40) + "\r\n";
    for (int i = 1; i <= kPerceptores; ++i) {
        bytDatos += "2" + strNif(i).toLatin1() + QStringLiteral("PERCEPTOR %1").arg(i).leftJustified(30).toLatin1() +
                    "0000010000+0000150  XYZ\r\n";
        bytDatos += "3A1Sueldo              00001NOTA1\r\n";
    }
    const QString strDatos = m_dir.filePath(QStringLiteral("lotes.txt"));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strDatos, bytDatos));
    Importar(strDatos);
    EXPECT_TRUE(m_lstMensajes.isEmpty()) << m_lstMensajes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(llContarGuardado("SELECT COUNT(*) FROM DECLARANTES"), 1);
    EXPECT_EQ(llContarGuardado("SELECT COUNT(*) FROM PERCEPTORES"), kPerceptores);
    EXPECT_EQ(llContarGuardado("SELECT COUNT(*) FROM DETALLES"), kPerceptores);
    EXPECT_EQ(llContarGuardado("SELECT COUNT(*) FROM MARCAS_IMPORTACION"), kPerceptores);
}

// The fixture file into a store that refuses something: a record that fails leaves none of its rows
// and takes no other record with it; a batch whose commit fails is gone whole, and the host says so.
TEST_F(HostImportacion, AFailedRecordOrBatchLeavesNothingHalfWrittenAndIsListed) {
    struct Caso {
        const char* szNombre;
        const char* szRechazo;  // set up in the store before the import
        qint64 llPerceptores, llDetalles, llMarcas;
        QStringList lstMensajes;  // the start of each message the wizard lists
    };
    const Caso kCasos[] = {
        // The first detail of 87654321X, which goes in with its recipient, is refused: the recipient and
        // its mark go with it; the detail handed on its own is refused again; the rest stay.
        {"registro",
         "CREATE TRIGGER T_RECHAZO BEFORE INSERT ON DETALLES WHEN NEW.PERCEPTOR = '87654321X' AND NEW.CLAVE = 'A1' "
         "BEGIN SELECT RAISE(ABORT, 'detalle rechazado'); END",
         2, 3, 2,
         {QStringLiteral("No se pudo guardar un detalle de 87654321X: "), QStringLiteral("No se importó un registro de PERCEPTOR: "),
          QStringLiteral("No se pudo guardar un detalle de 87654321X: "), QStringLiteral("No se importó un registro de DETALLE: ")}},
        // The last recipient breaks a deferred rule, so the last batch (the special detail and that
        // recipient) cannot be committed.
        {"lote",
         "CREATE TABLE PADRES (ID INTEGER PRIMARY KEY);"
         "CREATE TABLE HIJOS (PADRE INTEGER REFERENCES PADRES (ID) DEFERRABLE INITIALLY DEFERRED);"
         "CREATE TRIGGER T_RECHAZO AFTER INSERT ON PERCEPTORES WHEN NEW.NIF = '11111111H' "
         "BEGIN INSERT INTO HIJOS VALUES (99); END",
         2, 3, 2, {QStringLiteral("No se guardaron los 2 registros del último lote: ")}},
    };
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.szNombre);
        for (const char* szFichero : {"host.db", "host.db-wal", "host.db-shm"}) QFile::remove(m_dir.filePath(QString::fromLatin1(szFichero)));
        SetUp();
        ASSERT_TRUE(host_importacion::clsHostImportacion(m_Dtb).booPreparada());
        ASSERT_TRUE(m_Dtb->booEjecutar(QString::fromUtf8(caso.szRechazo)));
        Importar(strFixture("DATOS_2024.TXT"));
        EXPECT_EQ(llContarGuardado("SELECT COUNT(*) FROM DECLARANTES"), 1);
        EXPECT_EQ(llContarGuardado("SELECT COUNT(*) FROM PERCEPTORES"), caso.llPerceptores);
        EXPECT_EQ(llContarGuardado("SELECT COUNT(*) FROM DETALLES"), caso.llDetalles);
        EXPECT_EQ(llContarGuardado("SELECT COUNT(*) FROM MARCAS_IMPORTACION"), caso.llMarcas);
        // The recipients stored are whole: each with its mark.
        EXPECT_EQ(llContarGuardado("SELECT COUNT(*) FROM PERCEPTORES P JOIN MARCAS_IMPORTACION M "
                                   "ON M.IDENTIFICADOR = P.NIF COLLATE NOCASE"),
                  caso.llPerceptores);
        ASSERT_EQ(m_lstMensajes.size(), caso.lstMensajes.size()) << m_lstMensajes.join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < m_lstMensajes.size(); ++i)
            EXPECT_TRUE(m_lstMensajes[i].startsWith(caso.lstMensajes[i])) << m_lstMensajes[i].toStdString();
        // The store takes the next import as before.
        m_lstMensajes.clear();
        ASSERT_TRUE(m_Dtb->booEjecutar(QStringLiteral("DROP TRIGGER T_RECHAZO")));
        Importar(strFixture("DATOS_2024.TXT"), true);
        EXPECT_TRUE(m_lstMensajes.isEmpty()) << m_lstMensajes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(llContarGuardado("SELECT COUNT(*) FROM PERCEPTORES"), 3);
        m_objHost.reset();
        m_Dtb.reset();
    }
}

TEST(ProgramaHostImportacion, ComprobarAnswersWithItsExitStatus) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto Ejecutar = [&](const QString& p_strBase, QString* p_strSalida) {
        QProcess proc;
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZRM_APPDIR"), dir.path());
        proc.setProcessEnvironment(env);
        proc.start(QStringLiteral(HOST_IMPORTACION),
                   {p_strBase, strFixture("FORMATO_IMPORTACION.TXT"), dir.filePath(QStringLiteral("host.db")), QStringLiteral("C"),
                    QStringLiteral("--comprobar")});
        EXPECT_TRUE(proc.waitForFinished(60000));
        *p_strSalida = QString::fromUtf8(proc.readAllStandardOutput());
        return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    };
    QString strSalida;
    EXPECT_EQ(Ejecutar(kBase, &strSalida), 0);
    EXPECT_TRUE(strSalida.contains(QStringLiteral("ENTIDAD DETALLE PADRE PERCEPTOR TIPO DETALLE")));
    EXPECT_TRUE(strSalida.contains(QStringLiteral("FORMATO PERCEPTORES ")));
    EXPECT_TRUE(strSalida.endsWith(QStringLiteral("CORRECTO\n")));

    const QString strRota = dir.filePath(QStringLiteral("rota.mdb"));
    ASSERT_TRUE(QFile::copy(kBase, strRota));
    {
        plataforma::ConexionSqlite con;
        ASSERT_TRUE(con.booAbrir(strRota));
        ASSERT_TRUE(con.booEjecutar(QStringLiteral("DROP TABLE IMPORTACION_ENTIDADES")));
    }
    EXPECT_EQ(Ejecutar(strRota, &strSalida), 1);
    EXPECT_TRUE(strSalida.endsWith(QStringLiteral("ERROR\n")));
}

}  // namespace
