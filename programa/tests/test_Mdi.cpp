// The main window on a copy of the build's installation folder, after the real start-up: its captions in
// both languages, the language switch, the help pages, the title window, the child windows, the close
// guards and the document commands.

#include "acciones_ventanas.h"
#include "soporte_arranque.h"
#include "soporte_documentos.h"
#include "soporte_menus.h"
#include "tests/soporte/sin_navegador.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_pantallas/clsGestorPantallas.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/DialogosFicheros.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Procesos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextosQt.h"
#include "plataforma/ShellQt.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "plataforma/Version.h"
#include "plataforma/VentanasModales.h"
#include "programa/F_DECLARACION_LISTA.h"
#include "programa/F_DECLARANTE_LISTA.h"
#include "programa/Documentos.h"
#include "programa/Mdi.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"
#include "programa/clsGestorRed.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using soporte_pruebas::strU;

namespace {

namespace MAIN = programa::QH582_MAIN;
using programa::Mdi;
using ObjetoMemoria = gestor_objetos::ObjetoMemoria;

const QString kTituloCas = strU("Zarviako Tenru Oltandia - Pago Fraccionado - Modelo 582 - 2006");
const QString kTituloEus = strU("Zarviako Tenru Oltandia - Zatikako Ordainketa - 582 Eredua - 2006");

// Every entry of the menu that the screen definition captions (the separator has none).
const char* const kEntradasMenu[] = {
    "MnuDeclarante_0",   "MnuDec_1",     "MnuDec_3",   "mnuUtil_0",     "MnuHacerCopia_0",    "MnuRecuperarCopia_0",
    "mnuIdioma_0",       "mnuIdCas_0",   "mnuIdEus_0", "mnuInternet_0", "mnuOtrasOpciones_0", "mnuEscrito_0",
    "mnuContestacion_0", "mnuRecurso_0", "mnuAyuda_0", "mnuAyInd_0",    "mnuAyCons_0",
};

QString strTexto(const QObject* p_Entrada) {
    if (auto* p = qobject_cast<const QMenu*>(p_Entrada)) return p->title();
    if (auto* p = qobject_cast<const QAction*>(p_Entrada)) return p->text();
    return strU("<no es una entrada de menú>");
}

QString strEntrada(const QWidget& p_frm, const char* p_szNombre) {
    return strTexto(p_frm.findChild<QObject*>(QString::fromLatin1(p_szNombre)));
}

QAction* pAccion(const QWidget& p_frm, const char* p_szNombre) {
    return p_frm.findChild<QAction*>(QString::fromLatin1(p_szNombre));
}

void Fotografiar(QWidget& p_frm, const QString& p_strNombre) {
    const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + QStringLiteral(".png"));
    EXPECT_TRUE(p_frm.grab().save(strRuta)) << strRuta.toStdString();
}

using soporte_menus::Efecto;
using soporte_menus::Elegir;

// A language entry's effect: the main window speaks that language.
Efecto Habla(const QPointer<Mdi>& p_frm, char p_chrIdioma) {
    return {p_chrIdioma == 'E' ? "the main window speaks Basque" : "the main window speaks Castilian",
            [p_frm, p_chrIdioma] { return p_frm && p_frm->strIdioma() == QString(QLatin1Char(p_chrIdioma)); }};
}

// Runs p_fn once the filer list is on screen, inside the main window's wait for it, and closes the list
// afterwards if p_fn left it open, so that the wait always ends.
void CuandoLaListaEste(Mdi& p_frm, std::function<void(programa::F_DECLARANTE_LISTA&)> p_fn) {
    auto* pReloj = new QTimer(&p_frm);
    QObject::connect(pReloj, &QTimer::timeout, pReloj, [pReloj, &p_frm, p_fn] {
        QPointer<programa::F_DECLARANTE_LISTA> frmLista = p_frm.findChild<programa::F_DECLARANTE_LISTA*>();
        if (!frmLista || !frmLista->booActivo) return;
        pReloj->stop();
        pReloj->deleteLater();
        p_fn(*frmLista);
        if (frmLista && !frmLista->isHidden()) frmLista->close();
    });
    pReloj->start(5);
}

class VentanaPrincipal : public ::testing::Test {
protected:
    void TearDown() override {
        if (frm) delete frm.data();
    }
    // The start-up with the stored language (nullptr: as installed) up to the title window, which the
    // script answers; p_fnGuion adds its steps once the installation's own windows are past.
    bool booArrancar(const char* p_szIdioma, const std::function<void()>& p_fnGuion = {}) {
        if (p_szIdioma && !plataforma::booEscribirIni(strIni(), strU("Opciones"), strU("Idioma"), strU(p_szIdioma)))
            return false;
        frm = qobject_cast<Mdi*>(MAIN::Main());
        if (!frm) return false;
        if (p_fnGuion) p_fnGuion();
        return QTest::qWaitForWindowActive(frm) &&
               QTest::qWaitFor([this] { return guion->lstNombres().contains(strU("F_ESCUDO")); }, soporte_pruebas::kMsGuardaCuelgue);
    }
    QString strIni() const { return inst.strFichero(strU("QH582_2005.ini")); }
    QString strIdiomaIni() const {
        return plataforma::strLeerIni(strIni(), strU("Opciones"), strU("Idioma"), strU("<falta>"), 256);
    }
    QStringList lstPresencias() const {
        return QDir(inst.strFichero(strU("_Usuarios"))).entryList({strU("Usuario_*")}, QDir::Files);
    }
    qint64 lngBloqueos(const char* p_szObjeto) const {
        plataforma::ConexionSqlite db;
        plataforma::SentenciaSqlite sen;
        if (!db.booAbrir(inst.strFichero(strU("QH582N05.MDB"))) ||
            !db.booPreparar(strU("SELECT COUNT(*) FROM BLOQUEOS WHERE OBJETO = ?1"), &sen))
            return -1;
        sen.booEnlazarTexto(1, strU(p_szObjeto));
        return sen.booPaso() ? sen.lngEntero(0) : -1;
    }
    int intEscudos() const { return static_cast<int>(guion->lstNombres().count(strU("F_ESCUDO"))); }
    // Lets the closed window go as the event loop would.
    static void Procesar() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    InstalacionPrueba inst;
    plataforma::RegistroMensajesEnUso registro;
    plataforma::GuionVentanasEnUso guion;
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, programa::FabricaMdi> fabrica;
    plataforma::ServicioEnUso<programa::IFabricaImportador, programa::FabricaImportadorSinAnterior> importador;
    QPointer<Mdi> frm;
};

TEST(Mdi, IdiomaRecortadoEnMayusculas) {
    const struct {
        const char* szValor;
        const char* szIdioma;
    } kCasos[] = {
        {"E", "E"}, {" e ", "E"}, {"C", "C"}, {"c", "C"}, {"X", "C"}, {"", "C"}, {"EU", "C"},
    };
    Mdi frm;
    EXPECT_EQ(frm.strIdioma(), strU("C"));
    for (const auto& c : kCasos) {
        frm.strIdioma(strU(c.szValor));
        EXPECT_EQ(frm.strIdioma(), strU(c.szIdioma)) << c.szValor;
    }
}

// The stored "E" gives the Basque captions with Basque ticked; each switch captions the menu in the new
// language, ticks it and stores it; the caption ends with the version after every application, once.
TEST_F(VentanaPrincipal, IdiomaGuardadoYCambioDeIdioma) {
    ASSERT_TRUE(inst.booValida());
    plataforma::VersionEnUso versionPublicada(3, 1, 0);
    // The boxes follow the language: the start sets it, and each switch of the menu.
    plataforma::IdiomaProgramaEnUso idiomaCajas(strU("C"));
    ASSERT_TRUE(booArrancar("E")) << soporte_pruebas::lstTitulos(registro).join(strU(" | ")).toStdString();
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(frm->strIdioma(), strU("E"));
    EXPECT_EQ(plataforma::strIdiomaPrograma(), strU("E"));
    EXPECT_TRUE(frm->isMaximized());
    EXPECT_FALSE(frm->windowIcon().isNull());

    struct Caso {
        const char* szEntrada;
        const char* szCas;
        const char* szEus;
    };
    const Caso kCasos[] = {
        {"MnuDeclarante_0", "&Declarante", "&Aitortzailea"},
        {"MnuDec_1", "&Abrir", "&Ireki"},
        {"MnuDec_3", "&Salir", "I&rten"},
        {"mnuIdioma_0", "Idioma", "Hizkuntza"},
        {"mnuIdCas_0", "Castellano", "Gaztelania"},
        {"mnuIdEus_0", "Euskera", "Euskara"},
        {"mnuInternet_0", "&Impresión/Internet", "&Inprimatu/Internet"},
        {"mnuAyCons_0", "Atención a consultas", "Kontsulten arreta"},
    };
    auto ComprobarIdioma = [&](bool p_booEuskera, const QString& p_strVersion) {
        EXPECT_EQ(frm->windowTitle(), (p_booEuskera ? kTituloEus : kTituloCas) + p_strVersion);
        for (const Caso& c : kCasos) EXPECT_EQ(strEntrada(*frm, c.szEntrada), strU(p_booEuskera ? c.szEus : c.szCas));
        // No placeholder is left on any entry.
        for (const char* szEntrada : kEntradasMenu)
            EXPECT_FALSE(strEntrada(*frm, szEntrada).endsWith(u'_')) << szEntrada;
        EXPECT_EQ(pAccion(*frm, "mnuIdEus_0")->isChecked(), p_booEuskera);
        EXPECT_EQ(pAccion(*frm, "mnuIdCas_0")->isChecked(), !p_booEuskera);
    };
    ComprobarIdioma(true, strU(" (v3.1)"));
    Fotografiar(*frm, strU("Mdi_E"));

    {
        plataforma::VersionEnUso versionPrueba(3, 1, 7);
        Elegir(*frm, {"mnuUtil_0", "mnuIdioma_0", "mnuIdCas_0"}, Habla(frm, 'C'));
        EXPECT_EQ(frm->strIdioma(), strU("C"));
        EXPECT_EQ(plataforma::strIdiomaPrograma(), strU("C"));
        ComprobarIdioma(false, strU(" (Test v3.1.7)"));
        EXPECT_EQ(strIdiomaIni(), strU("C"));
        Fotografiar(*frm, strU("Mdi_C"));
    }
    Elegir(*frm, {"mnuUtil_0", "mnuIdioma_0", "mnuIdEus_0"}, Habla(frm, 'E'));
    ComprobarIdioma(true, strU(" (v3.1)"));
    EXPECT_EQ(plataforma::strIdiomaPrograma(), strU("E"));
    EXPECT_EQ(strIdiomaIni(), strU("E"));
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
}

// The Open button of Qt's file dialog as the program opens it over its main window, without its access
// key, which Qt gives only while nothing is selected.
QString strBotonAbrirDialogoQt(QWidget& p_padre) {
    QString strAbrir = strU("<sin diálogo>");
    QTimer::singleShot(0, [&strAbrir] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        if (auto* botones = dlg->findChild<QDialogButtonBox*>(strU("buttonBox")))
            if (QPushButton* boton = botones->button(QDialogButtonBox::Open)) strAbrir = boton->text().remove(u'&');
        dlg->reject();
    });
    plataforma::PeticionAbrirFichero peticion;
    peticion.strTitulo = strU("Buscar");
    QString strRuta;
    plataforma::DialogosFicherosQt().booAbrirFichero(&p_padre, peticion, strRuta);
    return strAbrir;
}

// Qt's own texts follow the program's language from the start and at each switch of the menu. Qt has no
// Basque, so the translations here are a folder whose "Basque" is Qt's French.
TEST_F(VentanaPrincipal, LosTextosDeQtSiguenAlIdiomaDelPrograma) {
    ASSERT_TRUE(inst.booValida());
    QTemporaryDir dirTraducciones;
    ASSERT_TRUE(dirTraducciones.isValid());
    const QDir dirQt(plataforma::strCarpetaTraduccionesQt());
    ASSERT_TRUE(QFile::copy(dirQt.filePath(strU("qtbase_es.qm")), dirTraducciones.filePath(strU("qtbase_es.qm"))));
    ASSERT_TRUE(QFile::copy(dirQt.filePath(strU("qtbase_fr.qm")), dirTraducciones.filePath(strU("qtbase_eu.qm"))));
    plataforma::IdiomaProgramaEnUso idioma(strU("C"));
    ASSERT_TRUE(plataforma::booTraducirTextosQt(dirTraducciones.path()));
    ASSERT_TRUE(booArrancar("E"));
    EXPECT_EQ(strBotonAbrirDialogoQt(*frm), strU("Ouvrir"));
    Elegir(*frm, {"mnuUtil_0", "mnuIdioma_0", "mnuIdCas_0"}, Habla(frm, 'C'));
    EXPECT_EQ(strBotonAbrirDialogoQt(*frm), strU("Abrir"));
    Elegir(*frm, {"mnuUtil_0", "mnuIdioma_0", "mnuIdEus_0"}, Habla(frm, 'E'));
    EXPECT_EQ(strBotonAbrirDialogoQt(*frm), strU("Ouvrir"));
    plataforma::DejarTextosQtSinTraducir();
}

// Choosing the language in force writes the key and nothing else is captioned again.
TEST_F(VentanaPrincipal, IdiomaEnVigorSoloReescribeElIni) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("C"));
    ASSERT_TRUE(plataforma::booEscribirIni(strIni(), strU("Opciones"), strU("Idioma"), strU("otro")));
    frm->findChild<QMenu*>(strU("mnuAyuda_0"))->setTitle(strU("marca"));
    const QString strTitulo = frm->windowTitle();

    Elegir(*frm, {"mnuUtil_0", "mnuIdioma_0", "mnuIdCas_0"},
           {"the INI's language is Castilian again", [this] { return strIdiomaIni() == strU("C"); }});
    EXPECT_EQ(strIdiomaIni(), strU("C"));
    EXPECT_EQ(strEntrada(*frm, "mnuAyuda_0"), strU("marca"));
    EXPECT_EQ(frm->windowTitle(), strTitulo);
    EXPECT_TRUE(pAccion(*frm, "mnuIdCas_0")->isChecked());
    EXPECT_FALSE(pAccion(*frm, "mnuIdEus_0")->isChecked());
}

// Every command is enabled; the menu bar holds the filing command itself.
// The Declarante menu as a user opens it: its "-" entry is drawn as a line and nothing else, in either
// language, while the entries around it show their captions.
TEST_F(VentanaPrincipal, SeparadorDelMenuDeclaranteSinTexto) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("C"));
    // Dark pixels of one entry's row: text is drawn dark, the separator's line light.
    auto intOscuros = [](const QImage& p_img, const QRect& p_rect) {
        int intCuenta = 0;
        const QRect rect = p_rect & p_img.rect();
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (qGray(p_img.pixel(x, y)) < 128) ++intCuenta;
        return intCuenta;
    };
    for (const char* szIdioma : {"C", "E"}) {
        SCOPED_TRACE(szIdioma);
        if (*szIdioma == 'E') Elegir(*frm, {"mnuUtil_0", "mnuIdioma_0", "mnuIdEus_0"}, Habla(frm, 'E'));
        ASSERT_EQ(frm->strIdioma(), strU(szIdioma));
        auto* pMenu = frm->findChild<QMenu*>(strU("MnuDeclarante_0"));
        ASSERT_TRUE(pMenu);
        const QRect rectBarra = frm->menuBar()->actionGeometry(pMenu->menuAction());
        QTest::mouseClick(frm->menuBar(), Qt::LeftButton, {}, rectBarra.center());
        ASSERT_TRUE(QTest::qWaitFor([pMenu] { return pMenu->isVisible(); }, soporte_pruebas::kMsGuardaCuelgue));
        const QImage img = pMenu->grab().toImage();
        Fotografiar(*pMenu, strU("Mdi_menu_Declarante_") + strU(szIdioma));
        QAction* pSeparador = pAccion(*frm, "MnuDec_2");
        EXPECT_TRUE(pSeparador->isSeparator());
        EXPECT_EQ(intOscuros(img, pMenu->actionGeometry(pSeparador)), 0);
        for (const char* szEntrada : {"MnuDec_1", "MnuDec_3"})
            EXPECT_GT(intOscuros(img, pMenu->actionGeometry(pAccion(*frm, szEntrada))), 0) << szEntrada;
        pMenu->close();
        ASSERT_TRUE(QTest::qWaitFor([pMenu] { return !pMenu->isVisible(); }, soporte_pruebas::kMsGuardaCuelgue));
    }
}

TEST_F(VentanaPrincipal, ComandosHabilitados) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar(nullptr));
    for (const char* szEntrada : {"MnuDec_1", "MnuDec_3", "MnuHacerCopia_0", "MnuRecuperarCopia_0", "mnuIdCas_0",
                                  "mnuIdEus_0", "mnuAyInd_0", "mnuAyCons_0", "mnuInternet_0", "mnuEscrito_0",
                                  "mnuContestacion_0", "mnuRecurso_0"})
        EXPECT_TRUE(pAccion(*frm, szEntrada)->isEnabled()) << szEntrada;
    EXPECT_TRUE(pAccion(*frm, "MnuDec_2")->isSeparator());
    QAction* pInternet = pAccion(*frm, "mnuInternet_0");
    EXPECT_TRUE(frm->menuBar()->actions().contains(pInternet));
    EXPECT_EQ(pInternet->menu(), nullptr);
}

// Instrucciones opens the installed help page of the language in force, without an anchor, and shows no
// box; after a switch it opens the other language's page.
TEST_F(VentanaPrincipal, InstruccionesAbreLaPaginaDelIdioma) {
    ASSERT_TRUE(inst.booValida());
    plataforma::ShellRegistroEnUso shell;
    ASSERT_TRUE(booArrancar("C"));
    auto PaginaAbierta = [&](const char* p_szPagina) {
        ASSERT_EQ(shell->FicherosAbiertos().size(), 1);
        const QUrl url = shell->FicherosAbiertos().first();
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_FALSE(url.hasFragment());
        const QFileInfo infInstalada(inst.strFichero(strU("_html/") + strU(p_szPagina)));
        ASSERT_TRUE(infInstalada.isFile()) << p_szPagina;
        EXPECT_EQ(QFileInfo(url.toLocalFile()).canonicalFilePath(), infInstalada.canonicalFilePath());
        EXPECT_EQ(QFileInfo(url.toLocalFile()).fileName(), strU(p_szPagina));
        shell->Limpiar();
    };
    const Efecto efPagina{"a page was opened", [&] { return !shell->FicherosAbiertos().isEmpty(); }};
    Elegir(*frm, {"mnuAyuda_0", "mnuAyInd_0"}, efPagina);
    PaginaAbierta("Xj00_C.HTML");
    Elegir(*frm, {"mnuUtil_0", "mnuIdioma_0", "mnuIdEus_0"}, Habla(frm, 'E'));
    Elegir(*frm, {"mnuAyuda_0", "mnuAyInd_0"}, efPagina);
    PaginaAbierta("Xj00_E.HTML");
    EXPECT_TRUE(shell->Abiertos().isEmpty());
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
}

// Without its pages the help command says so in the opener's box, and the window goes on.
TEST_F(VentanaPrincipal, InstruccionesSinPaginas) {
    ASSERT_TRUE(inst.booValida());
    plataforma::ShellRegistroEnUso shell;
    ASSERT_TRUE(booArrancar("E"));
    ASSERT_TRUE(QFile::remove(inst.strFichero(strU("_html/Xj00_E.HTML"))));
    Elegir(*frm, {"mnuAyuda_0", "mnuAyInd_0"}, {"the help opener's box", [&] { return registro->Count() > 0; }});
    EXPECT_TRUE(shell->FicherosAbiertos().isEmpty());
    ASSERT_EQ(soporte_pruebas::lstTitulos(registro), QStringList{strU("XJ05_GestAyuda")});
    EXPECT_TRUE(registro->Ultimo().strTexto.startsWith(strU("File not found\n\n")));
    EXPECT_TRUE(registro->Ultimo().strTexto.endsWith(strU("/_html/Xj00_E.HTML")))
        << registro->Ultimo().strTexto.toStdString();
    EXPECT_TRUE(frm->isVisible());
}

// On a desktop without a browser the help command's box says the opener's "Unknown error" and names the
// page that did not open.
TEST_F(VentanaPrincipal, InstruccionesSinNavegador) {
    ASSERT_TRUE(inst.booValida());
    plataforma::ServicioEnUso<plataforma::IShell, plataforma::ShellQt> shellEscritorio;
    ASSERT_TRUE(booArrancar("C"));
    soporte_pruebas::SinNavegador sinNavegador;
    Elegir(*frm, {"mnuAyuda_0", "mnuAyInd_0"}, {"the help opener's box", [&] { return registro->Count() > 0; }});
    ASSERT_EQ(soporte_pruebas::lstTitulos(registro), QStringList{strU("XJ05_GestAyuda")});
    const QStringList lstLineas = registro->Ultimo().strTexto.split(u'\n');
    ASSERT_EQ(lstLineas.size(), 3) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(lstLineas[0], strU("Unknown error"));
    EXPECT_EQ(QFileInfo(lstLineas[2]).canonicalFilePath(),
              QFileInfo(inst.strFichero(strU("_html/Xj00_C.HTML"))).canonicalFilePath());
    EXPECT_TRUE(frm->isVisible());
}

// The title window comes at the first activation with its four texts and the two notes it keeps, and
// never again in the run, whatever activates the window afterwards.
TEST_F(VentanaPrincipal, EscudoUnaVezConSusTextos) {
    ASSERT_TRUE(inst.booValida());
    using namespace acciones_ventanas;
    auto Texto = [](QDialog& p_dlg, const char* p_szEtiqueta) {
        auto* lbl = p_dlg.findChild<QLabel*>(QString::fromLatin1(p_szEtiqueta));
        return lbl ? lbl->text() : strU("<falta>");
    };
    ASSERT_TRUE(booArrancar("E", [&] {
        Guion(*guion,
              {Mirar("F_ESCUDO",
                     [&](QDialog& p_dlg) {
                         EXPECT_EQ(Texto(p_dlg, "lblTitulo_0"), strU("P.F.E.Z. 582 EREDUA "));
                         EXPECT_EQ(Texto(p_dlg, "lblMsg_0"),
                                   strU("Programa hau 582 ereduko aitorpena egiten laguntzeko prestatu dugu"));
                         EXPECT_EQ(Texto(p_dlg, "lblMsg_1"),
                                   strU("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio."));
                         EXPECT_EQ(Texto(p_dlg, "lblTitulo_1"), strU("I.R.P.F. - PAGO FRACCIONADO MODELO 582"));
                         EXPECT_EQ(Texto(p_dlg, "lblMsg_2"),
                                   strU("Este programa ha sido elaborado con la finalidad de facilitarle la "
                                        "confección de su declaración del I.R.P.F. - Pago Fracccionado modelo 582"));
                         EXPECT_EQ(Texto(p_dlg, "lblMsg_3"),
                                   strU("Conviene señalar que en el supuesto de diferencias con la normativa "
                                        "vigente, en todo caso, prevalecerá esta."));
                     }),
               acciones_ventanas::Fotografiar("F_ESCUDO"), Pulsar("F_ESCUDO", "cmd")});
    }));
    ASSERT_EQ(guion->Ventanas().last().strNombre, strU("F_ESCUDO"));
    EXPECT_FALSE(guion->Ventanas().last().booDesatendida);  // its button closed it
    EXPECT_EQ(guion->lngAccionesPendientes(), 0);

    // Activated again after a modal window of its own and after another window of the program.
    Elegir(*frm, {"mnuAyuda_0", "mnuAyCons_0"},
           {"F_ATTCON opened", [&] { return guion->lstNombres().last() == strU("F_ATTCON"); }});
    EXPECT_EQ(guion->lstNombres().last(), strU("F_ATTCON"));
    QWidget frmOtra;
    frmOtra.show();
    frmOtra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frmOtra));
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    soporte_pruebas::ProcesarEventosPendientes();
    EXPECT_EQ(intEscudos(), 1);
}

// A close request is refused while the filer list is open; the list gets a new, empty filer and this
// workstation's filer locks go when it opens. Once it has closed, Salir ends the run: the managers are
// released, which takes this workstation's presence file and locks with it.
TEST_F(VentanaPrincipal, CierreConListaAbiertaYDespues) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("E"));
    programa::clsGestorRed& red = *programa::Globales().goGestorRed;
    ASSERT_TRUE(red.booBloquear(strU("DECLARANTE"), strU("00000001R")));
    ASSERT_EQ(lngBloqueos("DECLARANTE"), 1);
    ASSERT_EQ(lstPresencias().size(), 1);

    bool booVista = false;
    CuandoLaListaEste(*frm, [&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        booVista = true;
        EXPECT_EQ(p_frmLista.strIdioma, strU("E"));
        const auto* pDeclarante = p_frmLista.Datos.Item(strU("DECLARANTE"));
        ASSERT_TRUE(pDeclarante && *pDeclarante);
        EXPECT_GT((*pDeclarante)->Count(), 0);
        EXPECT_EQ((*pDeclarante)->Item(strU("NIF"))->strTexto(), QString());
        EXPECT_EQ(lngBloqueos("DECLARANTE"), 0);

        auto* pMarco = qobject_cast<QMdiSubWindow*>(p_frmLista.parentWidget());
        ASSERT_TRUE(pMarco);
        EXPECT_EQ(pMarco->mdiArea(), frm->areaDocumentos());
        EXPECT_FALSE(pMarco->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(pMarco->systemMenu(), nullptr);
        EXPECT_FALSE(frm->menuBar()->isEnabled());
        Fotografiar(*frm, strU("Mdi_con_lista"));

        ASSERT_TRUE(red.booBloquear(strU("DEC582"), strU("1")));
        EXPECT_FALSE(frm->close());
        EXPECT_TRUE(frm->isVisible());
        EXPECT_EQ(lstPresencias().size(), 1);
        EXPECT_TRUE(programa::Globales().goGestorPantallas);
        p_frmLista.close();
        // The list has gone, but the wait for it has not ended yet.
        EXPECT_FALSE(frm->close());
    });
    Elegir(*frm, {"MnuDeclarante_0", "MnuDec_1"}, {"the filer list opened", [&] { return booVista; }});
    EXPECT_TRUE(booVista);
    Procesar();
    EXPECT_TRUE(frm->areaDocumentos()->subWindowList().isEmpty());
    EXPECT_TRUE(frm->menuBar()->isEnabled());
    EXPECT_EQ(lngBloqueos("DEC582"), 1);

    Elegir(*frm, {"MnuDeclarante_0", "MnuDec_3"},
           {"the main window closed", [&] { return !frm || !frm->isVisible(); }});
    Procesar();
    EXPECT_TRUE(frm.isNull());
    EXPECT_TRUE(lstPresencias().isEmpty());
    EXPECT_EQ(lngBloqueos("DEC582"), 0);
    EXPECT_FALSE(programa::Globales().goGestorRed);
    EXPECT_FALSE(programa::Globales().goBDEscritura);
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
}

// Nor is the program closed under a command that disabled the window, or under a modal window.
TEST_F(VentanaPrincipal, CierreRechazadoDeshabilitadaOConVentanaModal) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("C"));
    frm->setEnabled(false);
    EXPECT_FALSE(frm->close());
    frm->setEnabled(true);

    bool booMirada = false;
    guion->Actuar(acciones_ventanas::Mirar("F_ATTCON", [&](QDialog&) {
        booMirada = true;
        EXPECT_FALSE(frm->close());
    }));
    Elegir(*frm, {"mnuAyuda_0", "mnuAyCons_0"}, {"F_ATTCON opened", [&] { return booMirada; }});
    EXPECT_TRUE(booMirada);
    ASSERT_TRUE(frm);
    EXPECT_EQ(lstPresencias().size(), 1);

    EXPECT_TRUE(frm->close());
    Procesar();
    EXPECT_TRUE(frm.isNull());
    EXPECT_TRUE(lstPresencias().isEmpty());
}

// A stand-in for the return list: its close command reopens the filer list on its filer, as the return
// list does, and closes itself when that returns.
class ListaDeclaracionesSimulada : public QWidget {
public:
    ListaDeclaracionesSimulada(std::shared_ptr<ObjetoMemoria> p_Declarante,
                               std::shared_ptr<ObjetoMemoria> p_Declaracion)
        : Declarante(std::move(p_Declarante)), Declaracion(std::move(p_Declaracion)) {
        setObjectName(strU("F_DECLARACION_LISTA"));
        resize(300, 200);
    }
    void Salir() {
        qobject_cast<Mdi*>(window())->ListaDeclarantes(Declarante);
        close();
    }
    std::shared_ptr<ObjetoMemoria> Declarante;
    std::shared_ptr<ObjetoMemoria> Declaracion;
};

class FabricaListaSimulada : public programa::IFabricaListaDeclaraciones {
public:
    QWidget* Crear(std::shared_ptr<ObjetoMemoria> p_Declarante, std::shared_ptr<ObjetoMemoria> p_Declaracion,
                   const QString& p_strIdioma) override {
        strIdioma = p_strIdioma;
        frmUltima = new ListaDeclaracionesSimulada(std::move(p_Declarante), std::move(p_Declaracion));
        return frmUltima;
    }
    QString strIdioma;
    QPointer<ListaDeclaracionesSimulada> frmUltima;
};

// The return list opens as a maximised child and the call returns at once; leaving it reopens the filer
// list on its filer, nested inside its own command; the close is refused until both have gone.
TEST_F(VentanaPrincipal, ListaDeclaracionesYVueltaALaListaDeDeclarantes) {
    ASSERT_TRUE(inst.booValida());
    plataforma::ServicioEnUso<programa::IFabricaListaDeclaraciones, FabricaListaSimulada> fabricaLista;
    ASSERT_TRUE(booArrancar("E"));
    auto objDeclarante = std::make_shared<ObjetoMemoria>();
    auto objDeclaracion = std::make_shared<ObjetoMemoria>();
    frm->ListaDeclaraciones(objDeclarante, objDeclaracion);
    QPointer<ListaDeclaracionesSimulada> frmDeclaraciones = fabricaLista->frmUltima;
    ASSERT_TRUE(frmDeclaraciones);
    EXPECT_EQ(fabricaLista->strIdioma, strU("E"));
    EXPECT_EQ(frmDeclaraciones->Declarante, objDeclarante);
    EXPECT_EQ(frmDeclaraciones->Declaracion, objDeclaracion);
    EXPECT_TRUE(frmDeclaraciones->isVisible());
    auto* pMarco = qobject_cast<QMdiSubWindow*>(frmDeclaraciones->parentWidget());
    ASSERT_TRUE(pMarco);
    EXPECT_TRUE(pMarco->isMaximized());
    EXPECT_EQ(pMarco->geometry(), frm->areaDocumentos()->viewport()->rect());
    EXPECT_FALSE(frm->menuBar()->isEnabled());
    EXPECT_FALSE(frm->close());

    bool booVista = false;
    CuandoLaListaEste(*frm, [&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        booVista = true;
        const auto* pDeclarante = p_frmLista.Datos.Item(strU("DECLARANTE"));
        ASSERT_TRUE(pDeclarante);
        EXPECT_EQ(*pDeclarante, objDeclarante);
        EXPECT_TRUE(frmDeclaraciones && frmDeclaraciones->isVisible());
        EXPECT_EQ(frm->areaDocumentos()->subWindowList().size(), 2);
    });
    frmDeclaraciones->Salir();
    EXPECT_TRUE(booVista);
    Procesar();
    EXPECT_TRUE(frmDeclaraciones.isNull());
    EXPECT_TRUE(frm->areaDocumentos()->subWindowList().isEmpty());
    EXPECT_TRUE(frm->menuBar()->isEnabled());
    EXPECT_TRUE(frm->close());
    Procesar();
    EXPECT_TRUE(lstPresencias().isEmpty());
}

// The main window made after its screen definition has gone from the screen manager.
class FabricaMdiSinPantalla : public programa::FabricaMdi {
public:
    QWidget* Crear(const QString& p_strIdioma) override {
        programa::Globales().goGestorPantallas->Definiciones().Remove(strU("MDI"));
        return programa::FabricaMdi::Crear(p_strIdioma);
    }
};

// A load that cannot caption the window says so in its box and goes on: the version still follows the
// stored caption and the language is ticked.
TEST_F(VentanaPrincipal, CargaSinSuPantalla) {
    ASSERT_TRUE(inst.booValida());
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, FabricaMdiSinPantalla> fabricaSinPantalla;
    plataforma::VersionEnUso version(2, 0, 0);
    ASSERT_TRUE(booArrancar("E"));
    ASSERT_EQ(soporte_pruebas::lstTitulos(registro), QStringList{strU("MDI:Load")});
    EXPECT_EQ(registro->Ultimo().strTexto, plataforma::strFallo(plataforma::fallo::kArgumento));
    EXPECT_EQ(frm->windowTitle(), strU("Zarviako Tenru Oltandia - Modelo 582 2002 -2003_ (v2.0)"));
    EXPECT_TRUE(pAccion(*frm, "mnuIdEus_0")->isChecked());
    EXPECT_FALSE(pAccion(*frm, "mnuIdCas_0")->isChecked());
}

// By default the return list is the program's own, a child given the filer, the return and the language.
TEST_F(VentanaPrincipal, ListaDeclaracionesDelPrograma) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("E"));
    auto objDeclarante = std::make_shared<ObjetoMemoria>();
    objDeclarante->Add(plataforma::Variante(strU("")), strU("NIF"));
    objDeclarante->Add(plataforma::Variante(strU("")), strU("NOMBRE"));
    auto objDeclaracion = std::make_shared<ObjetoMemoria>();
    frm->ListaDeclaraciones(objDeclarante, objDeclaracion);
    ASSERT_EQ(frm->areaDocumentos()->subWindowList().size(), 1);
    auto* frmLista =
        qobject_cast<programa::F_DECLARACION_LISTA*>(frm->areaDocumentos()->subWindowList().first()->widget());
    ASSERT_TRUE(frmLista);
    EXPECT_EQ(frmLista->strIdioma, strU("E"));
    EXPECT_EQ(*frmLista->Datos.Item(strU("DECLARANTE")), objDeclarante);
    EXPECT_EQ(*frmLista->Datos.Item(strU("DEC582")), objDeclaracion);
    EXPECT_FALSE(frm->menuBar()->isEnabled());
}

// A child larger than the work area both ways: whenever the focus moves to one of its controls, the area
// scrolls just enough to show the control whole, down and right as up and left, only the way it needs,
// not at all for a control in view, and to the start of a control larger than the area.
TEST_F(VentanaPrincipal, ElAreaSeDesplazaHastaElControlConElFoco) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("C"));
    frm->showNormal();
    frm->resize(800, 600);
    QMdiArea* area = frm->areaDocumentos();
    auto* frmHija = new QWidget();
    frmHija->resize(1600, 1200);
    auto Control = [frmHija](QWidget* p_ctl, const char* p_szNombre, const QRect& p_rect) {
        p_ctl->setParent(frmHija);
        p_ctl->setObjectName(strU(p_szNombre));
        p_ctl->setGeometry(p_rect);
    };
    Control(new QLineEdit(), "arriba_izquierda", QRect(10, 10, 100, 21));
    Control(new QLineEdit(), "abajo_izquierda", QRect(10, 1170, 100, 21));
    Control(new QLineEdit(), "abajo_derecha", QRect(1490, 1170, 100, 21));
    Control(new QPlainTextEdit(), "grande", QRect(400, 250, 1100, 900));
    QPointer<QMdiSubWindow> pMarco = frm->pMostrarHija(frmHija);
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    soporte_pruebas::ProcesarEventosPendientes();
    ASSERT_GT(pMarco->width(), area->viewport()->width());
    ASSERT_GT(pMarco->height(), area->viewport()->height());
    enum class Vista { Igual, Abajo, AbajoALaDerecha, ArribaALaIzquierda };
    const struct {
        const char* szControl;
        Vista vista;
    } kCasos[] = {
        {"arriba_izquierda", Vista::Igual},        {"abajo_izquierda", Vista::Abajo},
        {"abajo_derecha", Vista::AbajoALaDerecha}, {"arriba_izquierda", Vista::ArribaALaIzquierda},
        {"grande", Vista::ArribaALaIzquierda},     {"abajo_derecha", Vista::AbajoALaDerecha},
    };
    for (const auto& caso : kCasos) {
        SCOPED_TRACE(caso.szControl);
        auto* ctl = frmHija->findChild<QWidget*>(strU(caso.szControl));
        const QPoint posAntes = ctl->mapTo(area->viewport(), QPoint(0, 0));
        ctl->setFocus(Qt::TabFocusReason);
        soporte_pruebas::ProcesarEventosPendientes();
        ASSERT_EQ(QApplication::focusWidget(), ctl);
        const QRect rect(ctl->mapTo(area->viewport(), QPoint(0, 0)), ctl->size());
        const QRect rectVista = area->viewport()->rect();
        switch (caso.vista) {
            case Vista::Igual:
                EXPECT_EQ(rect.topLeft(), posAntes);
                EXPECT_TRUE(rectVista.contains(rect));
                break;
            case Vista::Abajo:
                EXPECT_EQ(rect.bottom(), rectVista.bottom());
                EXPECT_EQ(rect.x(), posAntes.x());
                break;
            case Vista::AbajoALaDerecha: EXPECT_EQ(rect.bottomRight(), rectVista.bottomRight()); break;
            case Vista::ArribaALaIzquierda: EXPECT_EQ(rect.topLeft(), rectVista.topLeft()); break;
        }
    }
    soporte_pruebas::ProcesarEventosPendientes();
    Fotografiar(*frm, strU("Mdi_foco_en_hija_grande"));
    frmHija->close();
    Procesar();
    EXPECT_TRUE(pMarco.isNull());
}

// Each document command opens its hub, in both languages, with the concept and the office of the
// language, the model and no filer; the test flag reaches the document exactly in a test build.
TEST_F(VentanaPrincipal, DocumentosDelMenu) {
    ASSERT_TRUE(inst.booValida());
    plataforma::ServicioEnUso<documentos::IFabricaVentanasDocumentos, FabricaDocumentosRegistro> fabricaDocumentos;
    const struct {
        const char* szEntrada;
        const char* szVentana;
    } kComandos[] = {
        {"mnuEscrito_0", "F_RECTIF"},
        {"mnuContestacion_0", "F_REQUER"},
        {"mnuRecurso_0", "F_RECURSO"},
    };
    const struct {
        const char* szIdioma;
        const char* szConcepto;
        const char* szOrgano;
    } kIdiomas[] = {
        {"C", "I.R.P.F PAGO FRACCIONADO Modelo 582", "ADMINISTRACION TRIBUTOS DIRECTOS"},
        {"E", "P.F.E.Z ZATIKAKO ORDAINKETA 582 Eredua", "ZUZENEKO ZERGEN ADMINISTRAZIOA"},
    };
    const struct {
        int intRevision;
        bool booPruebas;
    } kVersiones[] = {{0, false}, {1, true}, {12, true}};
    ASSERT_TRUE(booArrancar("C"));
    for (const auto& idioma : kIdiomas) {
        if (frm->strIdioma() != strU(idioma.szIdioma))
            Elegir(*frm, {"mnuUtil_0", "mnuIdioma_0", idioma.szIdioma[0] == 'C' ? "mnuIdCas_0" : "mnuIdEus_0"},
                   Habla(frm, idioma.szIdioma[0]));
        ASSERT_EQ(frm->strIdioma(), strU(idioma.szIdioma));
        for (const auto& version : kVersiones) {
            plataforma::VersionEnUso enUso(3, 1, version.intRevision);
            for (const auto& c : kComandos) {
                SCOPED_TRACE(std::string(c.szEntrada) + " " + idioma.szIdioma + " v" + std::to_string(version.intRevision));
                fabricaDocumentos->lstMostrados.clear();
                Elegir(*frm, {"mnuOtrasOpciones_0", c.szEntrada},
                       {"a document opened", [&] { return !fabricaDocumentos->lstMostrados.isEmpty(); }});
                ASSERT_EQ(fabricaDocumentos->lstMostrados.size(), 1);
                const DocumentoMostrado& d = fabricaDocumentos->lstMostrados.first();
                EXPECT_EQ(d.strVentana, strU(c.szVentana));
                EXPECT_EQ(d.strIdioma, strU(idioma.szIdioma));
                EXPECT_EQ(d.strModelo, strU("582"));
                EXPECT_EQ(d.lstConceptos, QStringList{strU(idioma.szConcepto)});
                EXPECT_EQ(d.strOrgano, strU(idioma.szOrgano));
                EXPECT_FALSE(d.booPrimero);
                EXPECT_EQ(d.booMarcaAgua, version.booPruebas);
                EXPECT_EQ(d.pImpresora, &programa::ImpresoraDocumentos());
            }
        }
    }
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTitulo.toStdString() << ": "
                                    << registro->Ultimo().strTexto.toStdString();
}

// The printer chosen in one document is proposed in the next: the program keeps one for its life.
TEST_F(VentanaPrincipal, DocumentosCompartenLaImpresora) {
    ASSERT_TRUE(inst.booValida());
    plataforma::ServicioEnUso<documentos::IFabricaVentanasDocumentos, FabricaDocumentosRegistro> fabricaDocumentos;
    ASSERT_TRUE(booArrancar("C"));
    QStringList lstVistas;
    fabricaDocumentos->fnAlMostrar = [&](documentos::ImpresoraActual* p_pImpresora) {
        ASSERT_TRUE(p_pImpresora);
        lstVistas << p_pImpresora->strDispositivo();
        p_pImpresora->Fijar(strU("impresora %1").arg(lstVistas.size()));
    };
    Elegir(*frm, {"mnuOtrasOpciones_0", "mnuRecurso_0"}, {"a document opened", [&] { return lstVistas.size() == 1; }});
    Elegir(*frm, {"mnuOtrasOpciones_0", "mnuEscrito_0"},
           {"a second document opened", [&] { return lstVistas.size() == 2; }});
    programa::ImpresoraDocumentos().Fijar(QString());
    ASSERT_EQ(lstVistas.size(), 2);
    EXPECT_EQ(lstVistas.at(1), strU("impresora 1"));
}

// The backup and restore commands.
class CopiasDesdeLaVentana : public VentanaPrincipal {
protected:
    QString strTrabajo() const { return programa::Globales().gstrCarpetaTrabajo; }
    bool booDatosAbiertos() const {
        const auto& objBD = programa::Globales().goBDEscritura;
        return objBD && objBD->Dtb() && objBD->Dtb()->booAbierta();
    }
    bool booHayMarcas() const {
        return booDatosAbiertos() && programa::Globales().goBDEscritura->Dtb()->booExisteObjeto(strU("MARCAS_IMPORTACION"));
    }
    void QuitarMarcas() {
        ASSERT_TRUE(booDatosAbiertos());
        ASSERT_TRUE(programa::Globales().goBDEscritura->Dtb()->booEjecutar(strU("DROP TABLE MARCAS_IMPORTACION")));
    }
    // A click on a file of the open dialog, then accept.
    static plataforma::AccionVentana Elegir(const QString& p_strNombre) {
        return [p_strNombre](QDialog& p_dlg) {
            if (!acciones_ventanas::booEnVentana(p_dlg, "F_ELEGIR")) return;
            auto* pLista = p_dlg.findChild<QListWidget*>(strU("Archivo"));
            ASSERT_TRUE(pLista);
            const QList<QListWidgetItem*> lst = pLista->findItems(p_strNombre, Qt::MatchExactly);
            ASSERT_EQ(lst.size(), 1);
            QTest::mouseClick(pLista->viewport(), Qt::LeftButton, {}, pLista->visualItemRect(lst.first()).center());
            acciones_ventanas::Pulsar("F_ELEGIR", "Cmd_0")(p_dlg);
        };
    }
    QString strMensaje(qint32 p_lngCodigo) const {
        return programa::QH582_MAIN::varObtenerMensaje(strU("PAN"), p_lngCodigo, strU("C"));
    }
    // The command went through the windows the script answers.
    const std::function<bool()> kGuionHecho = [this] { return guion->lngAccionesPendientes() == 0; };
};

TEST_F(CopiasDesdeLaVentana, CopiaYRestauracionConSusMensajes) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("C"));
    registro->Limpiar();
    guion->Actuar(acciones_ventanas::Escribir("F_GUARDAR", "txtArchivo", strU("Copia")));
    guion->Actuar(acciones_ventanas::Pulsar("F_GUARDAR", "Cmd_0"));
    const QString strCopia = QDir(plataforma::strRutaLocal(strTrabajo())).filePath(strU("Copia.ZRM"));
    ::Elegir(*frm, {"mnuUtil_0", "MnuHacerCopia_0"},
             {"the backup was written", [&] { return QFile::exists(strCopia); }});
    ASSERT_EQ(registro->Count(), 1) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(registro->Ultimo().strTexto, strMensaje(15) + u' ' + strCopia);
    EXPECT_EQ(registro->Ultimo().strTitulo, frm->windowTitle());
    EXPECT_TRUE(QFile::exists(strCopia));
    EXPECT_TRUE(booDatosAbiertos());

    registro->Limpiar();
    guion->Actuar(Elegir(strU("Copia.ZRM")));
    bool booDeshabilitada = false;
    guion->Actuar(acciones_ventanas::Mirar("F_INFORME_CS", [&](QDialog&) { booDeshabilitada = !frm->isEnabled(); }));
    guion->Actuar(acciones_ventanas::Pulsar("F_INFORME_CS", "Cmd_0"));
    ::Elegir(*frm, {"mnuUtil_0", "MnuRecuperarCopia_0"},
             {"the backup was chosen and its report accepted", kGuionHecho});
    ASSERT_EQ(registro->Count(), 2) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(registro->Ultimo().strTexto, strMensaje(16));
    EXPECT_TRUE(booDeshabilitada);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(booDatosAbiertos());
    EXPECT_EQ(guion->lngAccionesPendientes(), 0);
}

TEST_F(CopiasDesdeLaVentana, CopiaFallidaDaElMensaje17ConLaRuta) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("C"));
    // A folder of the backup's name: the finished file cannot take its place.
    const QString strCopia = QDir(plataforma::strRutaLocal(strTrabajo())).filePath(strU("Copia.ZRM"));
    ASSERT_TRUE(QDir().mkpath(strCopia));
    registro->Limpiar();
    guion->Actuar(acciones_ventanas::Escribir("F_GUARDAR", "txtArchivo", strU("Copia")));
    guion->Actuar(acciones_ventanas::Pulsar("F_GUARDAR", "Cmd_0"));
    ::Elegir(*frm, {"mnuUtil_0", "MnuHacerCopia_0"}, {"the backup's box", [&] { return registro->Count() > 0; }});
    ASSERT_GE(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, strMensaje(17) + u' ' + strCopia);
    EXPECT_EQ(registro->Ultimo().strTitulo, frm->windowTitle());
    EXPECT_TRUE(QFileInfo(strCopia).isDir());
    EXPECT_TRUE(booDatosAbiertos());
}

TEST_F(CopiasDesdeLaVentana, OtroPuestoConLaRedDaElMensaje6YNoCierraNada) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("C"));
    const QString strRed = programa::Globales().goGestorRed->strBD_RED;
    for (const char* szComando : {"MnuHacerCopia_0", "MnuRecuperarCopia_0"}) {
        registro->Limpiar();
        plataforma::ConexionSqlite dtbOtro;
        ASSERT_TRUE(dtbOtro.booAbrir(plataforma::strRutaLocal(strRed)));
        ::Elegir(*frm, {"mnuUtil_0", szComando}, {"the command's box", [&] { return registro->Count() > 0; }});
        ASSERT_EQ(registro->Count(), 1) << szComando;
        EXPECT_EQ(registro->Ultimo().strTexto, strMensaje(6));
        EXPECT_EQ(registro->Ultimo().strTitulo, frm->windowTitle());
        EXPECT_TRUE(booDatosAbiertos());
        EXPECT_EQ(guion->lngAccionesPendientes(), 0);
    }
}

TEST_F(CopiasDesdeLaVentana, RestauracionCanceladaCompruebaLasMarcasYLaFallidaNo) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("C"));
    QuitarMarcas();
    guion->Actuar(acciones_ventanas::Pulsar("F_ELEGIR", "Cmd_1"));
    ::Elegir(*frm, {"mnuUtil_0", "MnuRecuperarCopia_0"}, {"the file dialog was cancelled", kGuionHecho});
    EXPECT_TRUE(booHayMarcas());

    QuitarMarcas();
    registro->Limpiar();
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(QDir(plataforma::strRutaLocal(strTrabajo())).filePath(strU("mala.ZRM")),
                                                    QByteArray(10, ' ') + QByteArray("COP_582_2006") + QByteArray(200, 'x')));
    guion->Actuar(Elegir(strU("mala.ZRM")));
    ::Elegir(*frm, {"mnuUtil_0", "MnuRecuperarCopia_0"}, {"the restore's box", [&] { return registro->Count() > 0; }});
    EXPECT_EQ(registro->Ultimo().strTexto, strMensaje(18));
    EXPECT_FALSE(booHayMarcas());
    EXPECT_TRUE(booDatosAbiertos());
}

// A database that cannot be opened again once the command is over is named in a box under the main
// window's caption; the window stays usable.
TEST_F(CopiasDesdeLaVentana, ReaperturaFallidaTrasRestaurarNombraLaBaseDeDatos) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("C"));
    // Without the marks' table in the backup and in the database, a check that ran would add it.
    QuitarMarcas();
    guion->Actuar(acciones_ventanas::Escribir("F_GUARDAR", "txtArchivo", strU("Copia")));
    guion->Actuar(acciones_ventanas::Pulsar("F_GUARDAR", "Cmd_0"));
    ::Elegir(*frm, {"mnuUtil_0", "MnuHacerCopia_0"},
             {"the backup was written",
              [&] { return QFile::exists(QDir(plataforma::strRutaLocal(strTrabajo())).filePath(strU("Copia.ZRM"))); }});
    ASSERT_TRUE(booDatosAbiertos());

    // Another program takes the data database for itself while the report is on screen, and keeps it.
    const QString strBD = programa::Globales().goBDEscritura->Dtb()->strRuta();
    const QByteArray bytAntes = soporte_pruebas::bytLeerFichero(strBD);
    plataforma::ConexionSqlite dtbOtro;
    registro->Limpiar();
    guion->Actuar(Elegir(strU("Copia.ZRM")));
    guion->Actuar(acciones_ventanas::Mirar("F_INFORME_CS", [&](QDialog&) {
        ASSERT_TRUE(dtbOtro.booAbrir(strBD, {.booExclusivo = true})) << dtbOtro.strError().toStdString();
    }));
    guion->Actuar(acciones_ventanas::Pulsar("F_INFORME_CS", "Cmd_0"));
    ::Elegir(*frm, {"mnuUtil_0", "MnuRecuperarCopia_0"},
             {"the backup was chosen and its report accepted", kGuionHecho});
    EXPECT_EQ(guion->lngAccionesPendientes(), 0);
    // The restore's refusal, PAN 18, the reopening's offer to try again (declined), and the box.
    const QList<plataforma::Mensaje>& lst = registro->Mensajes();
    ASSERT_GE(lst.size(), 4);
    QStringList lstTitulos;
    for (qsizetype i = lst.size() - 4; i < lst.size(); ++i) lstTitulos << lst[i].strTitulo;
    EXPECT_EQ(lstTitulos,
              QStringList({strU("Restaurar"), frm->windowTitle(), strU("Base de Datos"), frm->windowTitle()}));
    EXPECT_EQ(lst[lst.size() - 3].strTexto, strMensaje(18));
    const QString strPrefijo = strU("No se ha podido abrir de nuevo la base de datos ");
    const QString strTexto = registro->Ultimo().strTexto;
    ASSERT_TRUE(strTexto.startsWith(strPrefijo) && strTexto.endsWith(u'.')) << strTexto.toStdString();
    EXPECT_EQ(plataforma::strRutaLocal(strTexto.mid(strPrefijo.size()).chopped(1)), strBD);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_FALSE(booDatosAbiertos());
    dtbOtro.cerrar();
    // Nothing was replaced, and the marks' check, which needs the database, did not run.
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strBD), bytAntes);
    plataforma::ConexionSqlite dtb;
    ASSERT_TRUE(dtb.booAbrir(strBD));
    EXPECT_FALSE(dtb.booExisteObjeto(strU("MARCAS_IMPORTACION")));
}

TEST_F(CopiasDesdeLaVentana, ReaperturaFallidaDeLaRedTrasLaCopiaNombraLaBaseDeDatos) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar("C"));
    // The network database goes out of reach (its share gone) while the save dialog is open.
    const QString strRed = programa::Globales().goGestorRed->strBD_RED;
    const QString strLocal = plataforma::strRutaLocal(strRed);
    registro->Limpiar();
    guion->Actuar(acciones_ventanas::Mirar("F_GUARDAR", [&](QDialog&) {
        ASSERT_TRUE(QFile::rename(strLocal, strLocal + strU(".fuera")));
    }));
    guion->Actuar(acciones_ventanas::Escribir("F_GUARDAR", "txtArchivo", strU("Copia")));
    guion->Actuar(acciones_ventanas::Pulsar("F_GUARDAR", "Cmd_0"));
    ::Elegir(*frm, {"mnuUtil_0", "MnuHacerCopia_0"}, {"the backup was named in its dialog", kGuionHecho});
    EXPECT_EQ(guion->lngAccionesPendientes(), 0);
    ASSERT_GE(registro->Count(), 2);
    EXPECT_EQ(registro->Mensajes().first().strTexto,
              strMensaje(15) + u' ' + QDir(plataforma::strRutaLocal(strTrabajo())).filePath(strU("Copia.ZRM")));
    EXPECT_EQ(registro->Ultimo().strTexto, strU("No se ha podido abrir de nuevo la base de datos ") + strRed + u'.');
    EXPECT_EQ(registro->Ultimo().strTitulo, frm->windowTitle());
    EXPECT_TRUE(frm->isEnabled());
    // The data database is back in use.
    EXPECT_TRUE(booDatosAbiertos());
    QFile::rename(strLocal + strU(".fuera"), strLocal);
}

}  // namespace
