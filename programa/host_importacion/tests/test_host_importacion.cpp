// The import host of our own, end to end: the wizard imports the fixture files into the host's SQLite
// file (rows and marks), a second import with "replace" replaces, faulty files keep their faulty
// records out, and the program as a process: --comprobar answers with its exit status, and without a
// user the wizard is cancelled.

#include "../PreparacionHost.h"
#include "../clsHostImportacion.h"

#include "gestor_importaciones/F_IMPORTAR.h"
#include "gestor_importaciones/clsGesImportacion.h"
#include "gestor_importaciones/clsGestorMarImpPA.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/ListaImpresoras.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace gestor_importaciones;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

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

    // A new host over the store and the manager set up with it as the program sets it up, over the host's
    // reference database and format file.
    void Preparar(clsGesImportacion& p_objGestor, const QString& p_strIdioma = QStringLiteral("C")) {
        m_objHost = std::make_shared<host_importacion::clsHostImportacion>(m_Dtb);
        ASSERT_TRUE(m_objHost->booPreparada());
        ASSERT_TRUE(host_importacion::booPrepararGestor(p_objGestor, kBase, strFixture("FORMATO_IMPORTACION.TXT"),
                                                        p_strIdioma, m_objHost));
    }

    // One pass of the wizard over the file; p_booSustituir answers step 2 when it asks.
    // The host outlives the pass, so that what it left uncommitted stays so.

    void Importar(const QString& p_strDatos, bool p_booSustituir = false) {
        clsGesImportacion objGestor;
        ASSERT_NO_FATAL_FAILURE(Preparar(objGestor));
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
        // The host's messages, then the wizard's summary: a line an entity and one of the rejected.
        auto* lstErrores = frm.findChild<QListWidget*>(QStringLiteral("lstErrores"));
        const int intMensajes = lstErrores->count() - (objGestor.colEntidades().Count() + 1);
        for (int i = 0; i < lstErrores->count(); ++i) (i < intMensajes ? m_lstMensajes : m_lstResumen).append(lstErrores->item(i)->text());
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
    QStringList m_lstResumen;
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
    // The last step tells what went to the host and what stayed out.
    EXPECT_EQ(m_lstResumen, (QStringList{QStringLiteral("Declarantes, registros entregados al programa: 1."),
                                         QStringLiteral("Perceptores, registros entregados al programa: 2."),
                                         QStringLiteral("Detalles de perceptor, registros entregados al programa: 0."),
                                         QStringLiteral("Registros del fichero rechazados: 5.")}));
}

TEST_F(HostImportacion, AHeaderOfAnotherYearRefusesTheFile) {
    Importar(strFixture("DATOS_OTRO_EJERCICIO.TXT"));
    EXPECT_EQ(m_strRechazados, QStringLiteral("2"));
    EXPECT_FALSE(m_booSiguiente);
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM DECLARANTES") + llContar("SELECT COUNT(*) FROM PERCEPTORES"), 0);
}

// The screen as the window lies on it: the window's frame, which the window system draws, and the window.
void Pantallazo(QWidget& p_frm, const QString& p_strNombre) {
    QCoreApplication::processEvents();
    const QRect rectPantalla = p_frm.screen()->geometry();
    QImage img(rectPantalla.size(), QImage::Format_RGB32);
    img.fill(QColor(58, 110, 165));
    QPainter pintor(&img);
    pintor.fillRect(p_frm.frameGeometry().translated(-rectPantalla.topLeft()), QColor(64, 64, 64));
    pintor.drawPixmap(p_frm.geometry().topLeft() - rectPantalla.topLeft(), p_frm.grab());
    pintor.end();
    EXPECT_TRUE(img.save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + QStringLiteral(".png"))));
}

QString strNombreFoco() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(ninguno)");
}

// "wxh", as a failure message tells a size ("0x0" for a picture that is not there).
std::string strTamano(const QSize& p_tam) {
    return QStringLiteral("%1x%2").arg(p_tam.width()).arg(p_tam.height()).toStdString();
}

// "x,y wxh", as a failure message tells a place on the screen.
std::string strRect(const QRect& p_rect) {
    return QStringLiteral("%1,%2 ").arg(p_rect.x()).arg(p_rect.y()).toStdString() + strTamano(p_rect.size());
}

// The wizard over the host's fixtures from its first step to the import with keys alone: the captions'
// access keys, Tab and Shift+Tab through the grids, Space on the replace option. On each step the whole
// frame lies inside the screen, the focus on a control in sight and every button in its row's font; the
// last step's texts agree with each other and the result box tells what the import did. A picture of each
// step on a screen of the size of this run's lies beside the tests.
TEST_F(HostImportacion, ByKeysAloneFromTheFirstStepToTheImport) {
    Importar(strFixture("DATOS_2024.TXT"));  // the host holds the recipients now, so step 2 asks
    m_mensajes->Limpiar();
    clsGesImportacion objGestor;
    ASSERT_NO_FATAL_FAILURE(Preparar(objGestor));
    F_IMPORTAR frm;
    frm.objGesImportacion(&objGestor);
    frm.show();
    QCoreApplication::processEvents();
    const QScreen* pPantalla = frm.screen();
    ASSERT_TRUE(pPantalla);
    const QString strPantalla = QStringLiteral("%1x%2").arg(pPantalla->geometry().width()).arg(pPantalla->geometry().height());
    auto Tecla = [&](Qt::Key p_tecla, Qt::KeyboardModifiers p_mod = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w ? w : &frm, p_tecla, p_mod);
        // A button's access key presses it and lets it go a moment later, as a click shown on screen.
        if (p_mod & Qt::AltModifier)
            QTest::qWait(250);
        else
            QCoreApplication::processEvents();
        // The keyboard comes back to the wizard once a progress window has gone, as the window system tells.
        if (frm.isVisible()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&frm));
        }
    };
    auto Revisar = [&](const QString& p_strPaso) {
        SCOPED_TRACE(p_strPaso.toStdString());
        const QRect rectMarco = frm.frameGeometry();
        EXPECT_TRUE(pPantalla->availableGeometry().contains(rectMarco))
            << "frame at " << strRect(rectMarco) << ", screen's free area " << strRect(pPantalla->availableGeometry());
        const QWidget* wFoco = QApplication::focusWidget();
        EXPECT_TRUE(wFoco && wFoco->isVisible() && frm.isAncestorOf(wFoco)) << strNombreFoco().toStdString();
        const QFont fntFila = frm.findChild<QPushButton*>(QStringLiteral("cmd_2"))->font();
        for (const QPushButton* cmd : frm.findChild<QWidget*>(QStringLiteral("FraBotones"))->findChildren<QPushButton*>())
            EXPECT_EQ(cmd->font().toString(), fntFila.toString()) << cmd->objectName().toStdString();
        Pantallazo(frm, QStringLiteral("F_IMPORTAR_teclas_%1_%2").arg(strPantalla, p_strPaso));
    };

    // Each caption's access key takes the focus to its control from another one, so the key moved it.
    auto Ir = [&](Qt::Key p_tecla, const QString& p_strControl) {
        ASSERT_NE(strNombreFoco(), p_strControl) << "the focus was there before the key";
        Tecla(p_tecla, Qt::AltModifier);
        ASSERT_EQ(strNombreFoco(), p_strControl);
    };
    ASSERT_NO_FATAL_FAILURE(Ir(Qt::Key_J, QStringLiteral("cboJuego")));
    ASSERT_NO_FATAL_FAILURE(Ir(Qt::Key_O, QStringLiteral("cboFormato")));
    ASSERT_NO_FATAL_FAILURE(Ir(Qt::Key_F, QStringLiteral("txt_0")));
    QTest::keyClicks(QApplication::focusWidget(), strFixture("DATOS_2024.TXT"));
    EXPECT_EQ(frm.findChild<QLineEdit*>(QStringLiteral("txt_0"))->text(), strFixture("DATOS_2024.TXT"));
    Revisar(QStringLiteral("paso0"));
    Tecla(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(frm.lngPaso(), 1);
    EXPECT_EQ(frm.findChild<QLabel*>(QStringLiteral("lblCorrectos_1"))->text(), QStringLiteral("3"));
    // Tab and Shift+Tab leave a grid for the next and the previous control, with nothing to step through
    // but the enabled buttons and the grids.
    QStringList lstFoco{strNombreFoco()};
    for (const auto& [tecla, mod] : {std::pair{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Backtab, Qt::ShiftModifier},
                                     {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier}}) {
        Tecla(tecla, mod);
        lstFoco << strNombreFoco();
    }
    EXPECT_EQ(lstFoco, (QStringList{QStringLiteral("cmd_1"), QStringLiteral("GrdEntidad_2"), QStringLiteral("GrdEntidad_1"),
                                    QStringLiteral("GrdEntidad_2"), QStringLiteral("cmd_1")}));
    Revisar(QStringLiteral("paso1"));
    Tecla(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(frm.lngPaso(), 2);
    auto* optSustituir = frm.findChild<QRadioButton*>(QStringLiteral("opt_1"));
    ASSERT_TRUE(optSustituir->isEnabled());
    for (int i = 0; i < 10 && QApplication::focusWidget() != optSustituir; ++i) Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(strNombreFoco(), QStringLiteral("opt_1"));
    Tecla(Qt::Key_Space);
    EXPECT_TRUE(optSustituir->isChecked());
    Revisar(QStringLiteral("paso2"));
    Tecla(Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(frm.lngPaso(), 3);

    // The heading, the explanation and the list say the import is over and what it did, and name no
    // button that is gone.
    auto strTexto = [&](const char* p_sz) { return frm.findChild<QLabel*>(QString::fromLatin1(p_sz))->text(); };
    EXPECT_EQ(strTexto("lblMensajePasoTitulo"), frm.strTextoMensaje(QStringLiteral("M_MSG_PASO_3_TITULO")));
    EXPECT_EQ(strTexto("lbl_9"), strU("La importación ha terminado."));
    const QString strExplicacion = strTexto("lblMensajePasoExplicacion");
    EXPECT_FALSE(strExplicacion.isEmpty());
    for (const char* szCodigo : {"M_ANTERIOR", "M_SIGUIENTE", "M_IMPORTAR", "M_LST_ERRORES", "M_REGISTROS_RECHAZADOS"}) {
        const QString strBoton = frm.strTextoMensaje(QString::fromLatin1(szCodigo)).remove(QLatin1Char('&')).remove(QLatin1Char('<')).remove(QLatin1Char('>')).trimmed();
        EXPECT_FALSE(strExplicacion.contains(strBoton, Qt::CaseInsensitive)) << szCodigo << ": " << strExplicacion.toStdString();
    }
    auto* lstErrores = frm.findChild<QListWidget*>(QStringLiteral("lstErrores"));
    QStringList lstResultado;
    for (int i = 0; i < lstErrores->count(); ++i) lstResultado << lstErrores->item(i)->text();
    EXPECT_EQ(lstResultado, (QStringList{QStringLiteral("Declarantes, registros entregados al programa: 1."),
                                         QStringLiteral("Perceptores, registros entregados al programa: 3."),
                                         QStringLiteral("Detalles de perceptor, registros entregados al programa: 4."),
                                         QStringLiteral("Registros del fichero rechazados: 0.")}));
    Revisar(QStringLiteral("paso3"));
    EXPECT_EQ(strNombreFoco(), QStringLiteral("cmd_2"));
    Tecla(Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(frm.booActivo());
    EXPECT_EQ(llContar("SELECT COUNT(*) FROM PERCEPTORES"), 3);
    EXPECT_EQ(m_mensajes->Count(), 0) << lstTitulos(m_mensajes).join(QLatin1Char('|')).toStdString();
}

// The same on a common office screen, 1024 x 768 and 800 x 600: each in a run of this program of its own on
// an offscreen screen of that size.
TEST(HostImportacionPantallas, ByKeysOnScreensOf1024x768And800x600) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QSize& tam : {QSize(1024, 768), QSize(800, 600)}) {
        SCOPED_TRACE(tam.width());
        // The pictures of an earlier run go first, so that those found afterwards are this run's.
        const QDir dirArtefactos(QStringLiteral(DIR_ARTEFACTOS));
        const QString strPrefijo = QStringLiteral("F_IMPORTAR_teclas_%1x%2_").arg(tam.width()).arg(tam.height());
        for (const QString& strViejo : dirArtefactos.entryList({strPrefijo + QStringLiteral("*.png")}, QDir::Files))
            ASSERT_TRUE(QFile::remove(dirArtefactos.filePath(strViejo))) << strViejo.toStdString();
        const soporte_pruebas::SalidaCaso caso = soporte_pruebas::EjecutarCasoEnPantalla(
            QStringLiteral("HostImportacion.ByKeysAloneFromTheFirstStepToTheImport"), QRect(QPoint(0, 0), tam),
            dir.path());
        const QString& strSalida = caso.strSalida;
        EXPECT_EQ(caso.intCodigo, 0) << strSalida.toStdString();
        EXPECT_TRUE(strSalida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << strSalida.toStdString();
        // A picture of each step, of the whole screen of that size.
        for (const char* szPaso : {"paso0", "paso1", "paso2", "paso3"}) {
            const QImage img(dirArtefactos.filePath(strPrefijo + QString::fromLatin1(szPaso) + QStringLiteral(".png")));
            EXPECT_EQ(strTamano(img.size()), strTamano(tam)) << szPaso;
        }
    }
}

// The host's error list over an import with errors comes with no box before it, and its printer list,
// as the rejected-records viewer's, shows the PDF device with its folder: the printers the program
// installs, whose PDF files go to PDF beside the store. Both print to it, a box under each window's
// caption says where the file went, and the files read back hold what the windows showed. The viewer
// is captioned after the button that opens it.
TEST_F(HostImportacion, TheErrorListAndTheRejectedRecordsPrintToThePdfDevice) {
    std::unique_ptr<plataforma::IProveedorImpresoras> objAnterior =
        host_importacion::InstalarImpresoras(m_dir.filePath(QStringLiteral("host.db")));
    const auto objRestaurar = qScopeGuard([&] { plataforma::InstalarProveedorImpresoras(std::move(objAnterior)); });
    const QString strCarpetaPdf = m_dir.filePath(QStringLiteral("PDF"));
    clsGesImportacion objGestor;
    ASSERT_NO_FATAL_FAILURE(Preparar(objGestor));
    F_IMPORTAR frm;
    frm.objGesImportacion(&objGestor);
    frm.show();
    frm.findChild<QLineEdit*>(QStringLiteral("txt_0"))->setText(strFixture("DATOS_ERRORES.TXT"));
    QTest::mouseClick(frm.findChild<QPushButton*>(QStringLiteral("cmd_1")), Qt::LeftButton);
    ASSERT_EQ(frm.lngPaso(), 1);
    auto lstPdf = [&] { return QDir(strCarpetaPdf).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed); };
    struct Visto {
        int intCajasAntes = -1;
        QString strTitulo, strEntradaPdf;
        QStringList lstTextos;
    };
    // Picks the PDF device by its device name, shows what the list shows for it and prints.
    auto Imprimir = [&](QDialog& p_dlg, Visto& p_visto, const char* p_szBoton) {
        p_visto.intCajasAntes = m_mensajes->Count();
        p_visto.strTitulo = p_dlg.windowTitle();
        auto* cbo = p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"));
        ASSERT_TRUE(cbo);
        const int intPdf = plataforma::intIndiceDispositivo(*cbo, plataforma::kImpresoraPdf);
        ASSERT_GE(intPdf, 0);
        cbo->setCurrentIndex(intPdf);
        p_visto.strEntradaPdf = cbo->currentText();
        QTest::mouseClick(p_dlg.findChild<QPushButton*>(QString::fromLatin1(p_szBoton)), Qt::LeftButton);
        p_dlg.reject();
    };
    // The one box after a print: under the window's caption, the folder the file went to.
    auto ComprobarAviso = [&](const Visto& p_visto, const QString& p_strAviso) {
        ASSERT_EQ(m_mensajes->Count(), p_visto.intCajasAntes + 1)
            << lstTitulos(m_mensajes).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(m_mensajes->Ultimo().strTitulo, p_visto.strTitulo);
        EXPECT_EQ(m_mensajes->Ultimo().strTexto, p_strAviso + QStringLiteral(":\n") + strCarpetaPdf);
    };
    Visto arbol;
    m_ventanas->Actuar([&](QDialog& p_dlg) {
        for (QTreeWidgetItemIterator it(p_dlg.findChild<QTreeWidget*>(QStringLiteral("Arbol"))); *it; ++it)
            arbol.lstTextos << (*it)->text(0);
        Imprimir(p_dlg, arbol, "cmdImprimir");
    });
    QTest::mouseClick(frm.findChild<QPushButton*>(QStringLiteral("cmd_4")), Qt::LeftButton);
    EXPECT_EQ(arbol.intCajasAntes, 0) << m_mensajes->Ultimo().strTexto.toStdString();
    EXPECT_EQ(arbol.strTitulo, QStringLiteral("Lista de errores"));
    EXPECT_TRUE(arbol.strEntradaPdf.startsWith(QStringLiteral("PDF ("))) << arbol.strEntradaPdf.toStdString();
    ASSERT_TRUE(arbol.lstTextos.contains(strU("IMPORTE: Perceptor sin importe '12345678Z'"))) << arbol.lstTextos.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(lstPdf().size(), 1);
    ComprobarAviso(arbol, QStringLiteral("La lista de errores se ha guardado en PDF en la carpeta"));
    const QString strArbol = soporte_pruebas::strTextoPdf(QDir(strCarpetaPdf).filePath(lstPdf().first()));
    EXPECT_TRUE(strArbol.contains(QStringLiteral("Lista de errores"))) << strArbol.toStdString();
    for (const QString& strTexto : arbol.lstTextos) EXPECT_TRUE(strArbol.contains(strTexto)) << strTexto.toStdString();

    Visto rechazados;
    m_ventanas->Actuar([&](QDialog& p_dlg) {
        rechazados.lstTextos = p_dlg.findChild<QPlainTextEdit*>(QStringLiteral("txtMensajes"))->toPlainText().split(QLatin1Char('\n'));
        Pantallazo(p_dlg, QStringLiteral("F_MOSTRAR_rechazados"));
        Imprimir(p_dlg, rechazados, "cmd");
    });
    QTest::mouseClick(frm.findChild<QPushButton*>(QStringLiteral("cmd_3")), Qt::LeftButton);
    EXPECT_EQ(rechazados.strTitulo, QStringLiteral("Registros rechazados"));
    EXPECT_TRUE(rechazados.strEntradaPdf.startsWith(QStringLiteral("PDF ("))) << rechazados.strEntradaPdf.toStdString();
    ASSERT_EQ(lstPdf().size(), 2);
    ComprobarAviso(rechazados, QStringLiteral("El texto se ha guardado en PDF en la carpeta"));
    const QString strRechazados = soporte_pruebas::strTextoPdf(QDir(strCarpetaPdf).filePath(lstPdf().last()));
    EXPECT_TRUE(strRechazados.contains(QStringLiteral("9 REGISTRO DESCONOCIDO"))) << strRechazados.toStdString();
    m_mensajes->Responder(plataforma::Respuesta::Si);
    frm.close();
}

// The wizard in the language the host runs in: its caption from the catalogue and the format the host
// offers, which the host registers in that language.
TEST_F(HostImportacion, TheWizardListsTheFormatInTheHostsLanguage) {
    const struct {
        const char* szIdioma;
        const char* szTitulo;
        const char* szFormato;
    } kCasos[] = {
        {"C", "Importación de datos", "Declarantes, perceptores y detalles"},
        {"E", "Datuen inportazioa", "Aitorleak, hartzaileak eta xehetasunak"},
    };
    for (const auto& caso : kCasos) {
        SCOPED_TRACE(caso.szIdioma);
        clsGesImportacion objGestor;
        ASSERT_NO_FATAL_FAILURE(Preparar(objGestor, QString::fromLatin1(caso.szIdioma)));
        F_IMPORTAR frm;
        frm.strIdioma(QString::fromLatin1(caso.szIdioma));
        frm.objGesImportacion(&objGestor);
        frm.show();
        Pantallazo(frm, QStringLiteral("F_IMPORTAR_formato_%1").arg(QString::fromLatin1(caso.szIdioma)));
        EXPECT_EQ(frm.windowTitle(), strU(caso.szTitulo));
        EXPECT_EQ(frm.findChild<QComboBox*>(QStringLiteral("cboFormato"))->currentText(), strU(caso.szFormato));
        frm.close();
    }
    EXPECT_EQ(m_mensajes->Count(), 0) << lstTitulos(m_mensajes).join(QLatin1Char('|')).toStdString();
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

// The program as a process, offscreen.
class ProgramaHostImportacion : public ::testing::Test {
protected:
    struct Salida {
        int intEstado = -1;  // -1 when it did not end normally
        QString strSalida, strErrores;
    };

    Salida Ejecutar(const QString& p_strBase, const QString& p_strFormatos, bool p_booComprobar,
                    const QString& p_strIdioma = QStringLiteral("C")) {
        QProcess proc;
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZRM_APPDIR"), m_dir.path());
        proc.setProcessEnvironment(env);
        QStringList lstArgs{p_strBase, p_strFormatos, m_dir.filePath(QStringLiteral("host.db")), p_strIdioma};
        if (p_booComprobar) lstArgs << QStringLiteral("--comprobar");
        proc.start(QStringLiteral(HOST_IMPORTACION), lstArgs);
        // Only a guard against a hang.
        EXPECT_TRUE(proc.waitForFinished(5 * 60 * 1000));
        Salida sal;
        sal.strSalida = QString::fromUtf8(proc.readAllStandardOutput());
        sal.strErrores = QString::fromUtf8(proc.readAllStandardError());
        if (proc.exitStatus() == QProcess::NormalExit) sal.intEstado = proc.exitCode();
        return sal;
    }

    QTemporaryDir m_dir;
};

TEST_F(ProgramaHostImportacion, ComprobarAnswersWithItsExitStatus) {
    ASSERT_TRUE(m_dir.isValid());
    const QString strFormatos = strFixture("FORMATO_IMPORTACION.TXT");
    Salida sal = Ejecutar(kBase, strFormatos, true);
    EXPECT_EQ(sal.intEstado, 0);
    EXPECT_TRUE(sal.strSalida.contains(QStringLiteral("ENTIDAD DETALLE PADRE PERCEPTOR TIPO DETALLE")));
    EXPECT_TRUE(sal.strSalida.contains(QStringLiteral("FORMATO PERCEPTORES ")));
    EXPECT_TRUE(sal.strSalida.endsWith(QStringLiteral("CORRECTO\n"))) << sal.strSalida.toStdString();

    const QString strRota = m_dir.filePath(QStringLiteral("rota.mdb"));
    ASSERT_TRUE(QFile::copy(kBase, strRota));
    {
        plataforma::ConexionSqlite con;
        ASSERT_TRUE(con.booAbrir(strRota));
        ASSERT_TRUE(con.booEjecutar(QStringLiteral("DROP TABLE IMPORTACION_ENTIDADES")));
    }
    sal = Ejecutar(strRota, strFormatos, true);
    EXPECT_EQ(sal.intEstado, 1);
    EXPECT_TRUE(sal.strSalida.endsWith(QStringLiteral("ERROR\n")));
}

// The program as it runs: the format it offers in its language, and the printers of its error list and
// viewer, the system's and the PDF device, whose files go to PDF beside the store.
TEST_F(ProgramaHostImportacion, ComprobarNamesTheFormatInItsLanguageAndThePrintersItOffers) {
    ASSERT_TRUE(m_dir.isValid());
    const QString strFormatos = strFixture("FORMATO_IMPORTACION.TXT");
    const std::pair<const char*, const char*> kCasos[] = {{"C", "Declarantes, perceptores y detalles"},
                                                          {"E", "Aitorleak, hartzaileak eta xehetasunak"}};
    for (const auto& [szIdioma, szFormato] : kCasos) {
        SCOPED_TRACE(szIdioma);
        const Salida sal = Ejecutar(kBase, strFormatos, true, QString::fromLatin1(szIdioma));
        EXPECT_EQ(sal.intEstado, 0) << sal.strErrores.toStdString();
        const QStringList lstLineas = sal.strSalida.split(QLatin1Char('\n'));
        EXPECT_TRUE(lstLineas.contains(QStringLiteral("FORMATO PERCEPTORES ") + strFormatos + QLatin1Char(' ') +
                                       strU(szFormato)))
            << sal.strSalida.toStdString();
        EXPECT_TRUE(lstLineas.contains(QStringLiteral("IMPRESORA PDF"))) << sal.strSalida.toStdString();
        EXPECT_TRUE(lstLineas.contains(QStringLiteral("CARPETA PDF ") + m_dir.filePath(QStringLiteral("PDF"))))
            << sal.strSalida.toStdString();
    }
}

// A format file that loads but lacks an entity's record type: a file of junk loads as one format
// without a name; the fixture file without its details' record.
TEST_F(ProgramaHostImportacion, ComprobarRefusesAnEntityWhoseRecordTypeIsNoLoadedFormat) {
    ASSERT_TRUE(m_dir.isValid());
    QFile fic(strFixture("FORMATO_IMPORTACION.TXT"));
    ASSERT_TRUE(fic.open(QIODevice::ReadOnly));
    QByteArray bytSinDetalle;
    for (const QByteArray& bytLinea : fic.readAll().split('\n'))
        if (!bytLinea.trimmed().startsWith("DETALLE")) bytSinDetalle += bytLinea + '\n';
    struct Caso {
        const char* szNombre;
        QByteArray bytFormatos;
        QStringList lstFaltan;  // the lines naming each entity refused
    };
    const Caso kCasos[] = {
        {"basura", "esto no es un fichero de formatos\r\n",
         {QStringLiteral("ENTIDAD SIN FORMATO DECLARANTE TIPO CABECERA"), QStringLiteral("ENTIDAD SIN FORMATO PERCEPTOR TIPO PERCEPTOR"),
          QStringLiteral("ENTIDAD SIN FORMATO DETALLE TIPO DETALLE")}},
        {"sin detalle", bytSinDetalle, {QStringLiteral("ENTIDAD SIN FORMATO DETALLE TIPO DETALLE")}},
    };
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.szNombre);
        const QString strFormatos = m_dir.filePath(QString::fromLatin1(caso.szNombre) + QStringLiteral(".txt"));
        ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strFormatos, caso.bytFormatos));
        const Salida sal = Ejecutar(kBase, strFormatos, true);
        EXPECT_EQ(sal.intEstado, 1);
        QStringList lstFaltan;
        for (const QString& strLinea : sal.strSalida.split(QLatin1Char('\n')))
            if (strLinea.startsWith(QStringLiteral("ENTIDAD SIN FORMATO "))) lstFaltan << strLinea;
        EXPECT_EQ(lstFaltan, caso.lstFaltan) << sal.strSalida.toStdString();
        EXPECT_TRUE(sal.strSalida.endsWith(QStringLiteral("ERROR\n")));
    }
}

// Without a user the wizard takes its exit button at once, says so, and the program ends as cancelled,
// having stored nothing.
TEST_F(ProgramaHostImportacion, WithoutAUserTheWizardIsCancelled) {
    ASSERT_TRUE(m_dir.isValid());
    const Salida sal = Ejecutar(kBase, strFixture("FORMATO_IMPORTACION.TXT"), false);
    EXPECT_EQ(sal.intEstado, 2);
    EXPECT_TRUE(sal.strErrores.contains(QStringLiteral("ventana: Importación de datos: &Salir\n"))) << sal.strErrores.toStdString();
    plataforma::ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(m_dir.filePath(QStringLiteral("host.db"))));
    plataforma::SentenciaSqlite sen;
    ASSERT_TRUE(con.booPreparar(QStringLiteral("SELECT COUNT(*) FROM PERCEPTORES"), &sen));
    ASSERT_TRUE(sen.booPaso());
    EXPECT_EQ(sen.lngEntero(0), 0);
}

}  // namespace
