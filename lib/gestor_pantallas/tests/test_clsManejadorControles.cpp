/*
 * Exercises clsManejadorControles on real Qt windows: saving and restoring Enabled flags, resizing
 * controls along with their window, keeping values in an INI file and reaching controls by Tag.
 * Each job has its order of calls: the window is initialised before adaptable controls are
 * registered and Resize follows, states are saved before they are restored, and tags are collected
 * before values are read or written through them. Registered controls may be deleted before a
 * later call, and the tests fix what is reported then and whether the other controls are still
 * handled. Messages go to a RegistroMensajesEnUso, whose counts, titles and texts are compared.
 */
#include "gestor_pantallas/clsManejadorControles.h"

#include "gestor_pantallas/ControlesVentana.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "plataforma/Rutas.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "ui_F_CONTROLES.h"

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

using gestor_pantallas::clsManejadorControles;
using gestor_pantallas::ControlesVentana::booLeerEnabled;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// F_CONTROLES, with a timer (a control without Enabled) and a dialog of its own, whose controls are
// not the window's.
class VentanaControles : public QMainWindow {
public:
    // setupUi runs first to create the designed controls. The timer and the dialog have the window
    // as parent, so it deletes them.
    VentanaControles() {
        ui.setupUi(this);
        auto* pTemporizador = new QTimer(this);
        pTemporizador->setObjectName("tmrReloj");
        pDialogo = new QDialog(this);
        pDialogo->setObjectName("dlgAyuda");
        // The button hangs from the dialog, so it is a descendant of the main window in Qt's
        // object tree and yet must stay out of the window's list of controls.
        auto* pCerrar = new QPushButton(pDialogo);
        pCerrar->setObjectName("cmdCerrar");
    }
    Ui::F_CONTROLES ui;
    QDialog* pDialogo;
};

// Every control's own Enabled flag, by name.
std::map<QString, bool> mapEstados(const QWidget* p_Form) {
    std::map<QString, bool> map;
    for (const QObject* p : gestor_pantallas::ControlesVentana::lstControles(p_Form)) {
        bool boo = false;
        // booLeerEnabled returns false for an object without the property, which is then left out
        // of the map instead of being entered as disabled.
        if (booLeerEnabled(p, boo)) map[p->objectName()] = boo;
    }
    return map;
}

TEST(ManejadorControles, ControlesDeLaVentana) {
    VentanaControles f;
    QStringList lst;
    for (const QObject* p : gestor_pantallas::ControlesVentana::lstControles(&f)) lst << p->objectName();
    // Menus and their entries count; the dialog's button and Qt's inner parts do not.
    for (const char* str : {"fraDatos", "txtNombre", "opt_1", "fraInactivo", "txtInactivo", "menubar", "mnuArchivo",
                            "mnuImprimir", "mnuSalir", "tmrReloj"})
        EXPECT_TRUE(lst.contains(strU(str))) << str;
    EXPECT_FALSE(lst.contains("dlgAyuda"));
    EXPECT_FALSE(lst.contains("cmdCerrar"));
    // A container comes before the controls inside it.
    EXPECT_LT(lst.indexOf("fraDatos"), lst.indexOf("txtNombre"));
    for (const QString& str : lst) EXPECT_FALSE(str.startsWith("qt_")) << str.toStdString();
}

TEST(ManejadorControles, GuardarDeshabilitarYRecuperarEstados) {
    plataforma::RegistroMensajesEnUso registro;
    VentanaControles f;
    // The custom box shown read-only, as the screen manager leaves it.
    gestor_pantallas::propiedades::booEscribirEnabled(f.ui.txtImporte, false);
    f.ui.txtImporte->lngBackColor(gestor_pantallas::clsGestorPantallas::kColorDeshabilitado);
    // Taken after the box has been made read-only, so this is the state that restoring must
    // reproduce.
    const auto mapAntes = mapEstados(&f);
    // These checks make sure the window starts with disabled and enabled controls mixed; otherwise
    // a restore that simply enabled everything would pass.
    ASSERT_FALSE(mapAntes.at("cmdCancelar"));
    ASSERT_FALSE(mapAntes.at("mnuImprimir"));
    ASSERT_TRUE(mapAntes.at("txtInactivo"));  // its own flag, inside a disabled frame
    EXPECT_EQ(mapAntes.count("tmrReloj"), 0u);

    clsManejadorControles m;
    m.GuardarEstadoControles(&f);
    m.DeshabilitarControles(&f);
    for (const auto& [strNombre, booEnabled] : mapEstados(&f)) EXPECT_FALSE(booEnabled) << strNombre.toStdString();
    EXPECT_FALSE(f.ui.mnuArchivo->menuAction()->isEnabled());
    // The dialog's button is not one of the window's controls, so disabling them leaves it alone.
    EXPECT_TRUE(f.pDialogo->findChild<QPushButton*>("cmdCerrar")->isEnabled());

    // The second turn shows that restoring does not use up the saved states: they can be applied
    // again.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        m.RecuperarEstadoControles(&f);
        EXPECT_EQ(mapEstados(&f), mapAntes);
        EXPECT_TRUE(f.ui.mnuSalir->isEnabled());
        EXPECT_TRUE(f.ui.mnuArchivo->menuAction()->isEnabled());
        // Restoring the flags must leave the colour as it was, or the read-only box would no
        // longer look disabled.
        EXPECT_EQ(f.ui.txtImporte->lngBackColor(), gestor_pantallas::clsGestorPantallas::kColorDeshabilitado);
        // In Qt a child disabled on its own stays disabled when its parent is enabled. The box
        // becoming enabled with its frame therefore proves that its own flag was restored as true,
        // which isEnabled could not show while the frame was off.
        f.ui.fraInactivo->setEnabled(true);
        EXPECT_TRUE(f.ui.txtInactivo->isEnabled());
        f.ui.fraInactivo->setEnabled(false);
    }
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();

    // A second save replaces the first.
    f.ui.cmdCancelar->setEnabled(true);
    // The first save held cmdCancelar as disabled; it ends up enabled only if this one took its
    // place.
    m.GuardarEstadoControles(&f);
    m.DeshabilitarControles(&f);
    m.RecuperarEstadoControles(&f);
    EXPECT_TRUE(f.ui.cmdCancelar->isEnabled());

    // With nothing saved there is nothing to restore.
    clsManejadorControles nuevo;
    // The saved states belong to the manager and not to the window: m holds some, but nuevo has
    // none, so the controls m disables here stay disabled.
    m.DeshabilitarControles(&f);
    nuevo.RecuperarEstadoControles(&f);
    EXPECT_FALSE(f.ui.mnuSalir->isEnabled());
    EXPECT_EQ(registro->Count(), 0);
}

TEST(ManejadorControles, RestaurarUnControlQueYaNoEsta) {
    plataforma::RegistroMensajesEnUso registro;
    VentanaControles f;
    clsManejadorControles m;
    m.GuardarEstadoControles(&f);
    m.DeshabilitarControles(&f);
    // Deleting the widget also removes it from its parent, so the window will not delete it again.
    // The manager still has a saved state for it.
    delete f.ui.opt_1;
    m.RecuperarEstadoControles(&f);
    // One missing control gives two messages with the same title. The first names it as opt(1),
    // built from the object name opt_1, and the controls that remain are still restored.
    EXPECT_EQ(lstTitulos(*registro), (QStringList{"Restaurar Control", "Restaurar Control"}));
    EXPECT_TRUE(registro->Mensajes()[0].strTexto.contains("opt(1)"));
    EXPECT_TRUE(f.ui.opt_0->isEnabled());
    EXPECT_TRUE(f.ui.mnuSalir->isEnabled());
}

// A window designed 6000 x 4000 (the toolkit's units) and the sizes its controls get.
TEST(ManejadorControles, RedimensionProporcional) {
    // booAncho and booAlto make the size follow the window, booHorizontal and booVertical the
    // position. The window's growth since registration is divided by lngPropAncho for width and
    // left, and by lngPropAlto for height and top. With 6000 growing to 7000 and a divisor of 2, a
    // left of 3000 becomes 3500 and a width of 2000 becomes 2500.
    struct Caso {
        const char* strNombre;
        QRect rectControl;
        bool booAncho, booAlto, booHorizontal, booVertical;
        qint32 lngPropAncho, lngPropAlto;
        QList<QSize> lstVentana;  // successive sizes of the window
        QRect rectEsperado;
        QStringList lstTitulos;
    };
    // In "no vuelve a cero" the height 4100 moves the top from 0 to 100; back at 4000 the result
    // is 0, which is not applied, so 100 stays. In "proporción cero" the width cannot be worked
    // out and is reported once, while the height still grows by 200 to 300.
    const Caso kCasos[] = {
        {"ancho y alto siguen", {100, 3000, 5000, 2500}, true, true, false, false, 1, 1, {{7000, 4500}}, {100, 3000, 6000, 3000}, {}},
        {"solo la posición vertical", {100, 3000, 5000, 2500}, false, false, false, true, 1, 1, {{7000, 4500}}, {100, 3500, 5000, 2500}, {}},
        {"alto en proporción 2", {100, 3000, 5000, 2500}, false, true, false, false, 1, 2, {{7000, 4500}}, {100, 3000, 5000, 2750}, {}},
        {"ancho y posición en proporción 2", {3000, 10, 2000, 100}, true, false, true, false, 2, 1, {{7000, 4000}}, {3500, 10, 2500, 100}, {}},
        // Halves go to the even neighbour: 1000.5 gives 1000, 1001.5 gives 1002.
        {"mitad a par hacia abajo", {10, 10, 100, 1001}, false, true, false, false, 1, 2, {{6000, 3999}}, {10, 10, 100, 1000}, {}},
        {"mitad a par hacia arriba", {10, 10, 100, 1002}, false, true, false, false, 1, 2, {{6000, 3999}}, {10, 10, 100, 1002}, {}},
        // Sizes come from registration, never from the last resize.
        {"sin acumular", {10, 10, 101, 100}, true, false, false, false, 2, 1,
         {{6001, 4000}, {6002, 4000}, {6001, 4000}, {6003, 4000}}, {10, 10, 102, 100}, {}},
        // A result of 0 or less leaves what the last resize set: Top 0 never comes back.
        {"no vuelve a cero", {10, 0, 100, 100}, false, false, false, true, 1, 1, {{6000, 4100}, {6000, 4000}}, {10, 100, 100, 100}, {}},
        {"proporción cero", {10, 10, 100, 100}, true, true, false, false, 0, 1, {{6500, 4200}}, {10, 10, 100, 300}, {"Resize Control"}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        plataforma::RegistroMensajesEnUso registro;
        QWidget f;
        // The window needs its design size before InicializarFormularioNormal, which takes it as
        // the base for later growth. The control's geometry is likewise set before it is
        // registered.
        f.resize(6000, 4000);
        auto* pControl = new QWidget(&f);
        pControl->setObjectName("fraLista");
        pControl->setGeometry(c.rectControl);
        clsManejadorControles m;
        m.InicializarFormularioNormal(&f);
        m.AsignarControlAdaptable(pControl, c.booAncho, c.booAlto, c.booHorizontal, c.booVertical, c.lngPropAncho,
                                  c.lngPropAlto);
        for (const QSize& tam : c.lstVentana) {
            f.resize(tam);
            // Resize runs after every size in the list but the geometry is compared once at the
            // end, so an error that built up over the steps would show.
            m.Resize(&f);
        }
        EXPECT_EQ(pControl->geometry(), c.rectEsperado);
        EXPECT_EQ(lstTitulos(*registro), c.lstTitulos);
    }
}

TEST(ManejadorControles, RedimensionDeControlesQueNoEstan) {
    plataforma::RegistroMensajesEnUso registro;
    QWidget f;
    f.resize(600, 400);
    auto* pSolo = new QWidget(&f);
    pSolo->setObjectName("fraSolo");
    auto* pElemento = new QWidget(&f);
    // The suffix makes the message speak of control 'fra' with index '1', whereas fraSolo is
    // reported by its plain name.
    pElemento->setObjectName("fra_1");
    auto* pQueda = new QWidget(&f);
    pQueda->setObjectName("fraQueda");
    pQueda->setGeometry(0, 0, 100, 100);
    clsManejadorControles m;
    m.InicializarFormularioNormal(&f);
    for (QWidget* p : {pSolo, pElemento, pQueda}) m.AsignarControlAdaptable(p, true, false, false, false, 1, 1);
    delete pSolo;
    delete pElemento;
    f.resize(650, 400);
    m.Resize(&f);
    // Each of the two deleted controls gives a pair: a message titled "Resize Control" and then an
    // untitled one naming the control. The loop goes on after them, so fraQueda still gains the 50
    // units of the window, from 100 to 150.
    ASSERT_EQ(registro->Count(), 4);
    EXPECT_EQ(registro->Mensajes()[0].strTitulo, "Resize Control");
    EXPECT_EQ(registro->Mensajes()[1].strTexto, "No se pudo recuperar el control 'fraSolo'.");
    EXPECT_EQ(registro->Mensajes()[1].strTitulo, "");
    EXPECT_EQ(registro->Mensajes()[3].strTexto, "No se pudo recuperar el control 'fra' de índice '1'.");
    EXPECT_EQ(pQueda->width(), 150);
}

TEST(ManejadorControles, InicializacionSegunElTipoDeVentana) {
    plataforma::RegistroMensajesEnUso registro;
    QWidget f;
    f.resize(300, 200);
    auto* pControl = new QWidget(&f);
    pControl->setObjectName("fraLista");
    pControl->setGeometry(0, 0, 100, 100);
    clsManejadorControles m;
    // Registering before the window's size is known takes nothing, and resizing then says nothing.
    m.AsignarControlAdaptable(pControl, true, true, false, false, 1, 1);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Desarrollo");
    EXPECT_EQ(registro->Ultimo().strTexto, "No ha inicializado todavía el control");
    f.resize(400, 300);
    m.Resize(&f);
    EXPECT_EQ(registro->Count(), 1);
    EXPECT_EQ(pControl->size(), QSize(100, 100));

    registro->Limpiar();
    // An ordinary window is refused by the initialisation meant for MDI children, even with a size
    // supplied.
    m.InicializarFormularioMdiChild(&f, 300, 200);
    EXPECT_EQ(registro->Ultimo().strTexto,
              "Lo formularios Normales (no MDIchild) deben inicilizarse con la función InicializarFormularioNormal");

    QMdiArea area;
    auto* pHija = new QWidget;
    // addSubWindow puts the widget inside a QMdiSubWindow, which turns it into an MDI child and
    // gives it an owner, so nothing here deletes pHija.
    QMdiSubWindow* pSub = area.addSubWindow(pHija);
    pHija->resize(500, 500);
    auto* pControlHija = new QWidget(pHija);
    pControlHija->setObjectName("fraHija");
    pControlHija->setGeometry(0, 0, 100, 100);
    registro->Limpiar();
    m.InicializarFormularioNormal(pHija);
    EXPECT_EQ(registro->Ultimo().strTexto,
              "Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild");
    EXPECT_EQ(registro->Ultimo().strTitulo, "");
    // The refused initialisation left the manager without a base size, so registering a control is
    // rejected as well.
    m.AsignarControlAdaptable(pControlHija, true, false, false, false, 1, 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Desarrollo");
    // A child window takes the design size it is given.
    registro->Limpiar();
    m.InicializarFormularioMdiChild(pHija, 450, 500);
    m.AsignarControlAdaptable(pControlHija, true, false, false, false, 1, 1);
    m.Resize(pHija);
    // If the child were exactly 450 wide there would be no growth and the next check would prove
    // nothing. The expected width comes from the child's real width: at 500 it would be 100 + 500
    // - 450 = 150.
    ASSERT_NE(pHija->width(), 450);
    EXPECT_EQ(pControlHija->width(), 100 + pHija->width() - 450);
    EXPECT_EQ(registro->Count(), 0);
    (void)pSub;
}

// Each test gets a new fixture and so an empty temporary folder of its own, deleted afterwards.
// The INI file does not exist until something writes it.
class ValoresRecordados : public ::testing::Test {
protected:
    QString strIni() const { return m_dir.filePath("Recordados.INI"); }
    // Registers the name (default with blanks), the check box, the second option and the label.
    void Registrar(clsManejadorControles& p_m, VentanaControles& p_f) {
        p_m.InicializarFormularioNormal(&p_f);
        // The blanks around section and key are trimmed too: the tests find this value under Lista
        // and Nombre.
        p_m.AsignarControlConMemoria(p_f.ui.txtNombre, " Lista ", " Nombre ", "  Anónimo ");
        p_m.AsignarControlConMemoria(p_f.ui.chkActivo, "Lista", "Activo", "1");
        // Registration order matters, since values are loaded and saved in this order. A default
        // is text whatever the control: "1" checks the box and "Falso" leaves the option
        // unchecked.
        p_m.AsignarControlConMemoria(p_f.ui.opt_1, "Lista", "Persona", "Falso");
        p_m.AsignarControlConMemoria(p_f.ui.lblTotal, "Lista", "Total", "");
    }
    QTemporaryDir m_dir;
};

TEST_F(ValoresRecordados, IdaYVueltaPorElFichero) {
    // The file fixed for the manager, or the one given to each load and save.
    for (const bool booFijado : {true, false}) {
        SCOPED_TRACE(booFijado);
        // Both rounds share the folder, so the file of the first must go or the second would not
        // start from the defaults.
        QFile::remove(strIni());
        plataforma::RegistroMensajesEnUso registro;
        // Calls the form without a path when the manager already has its file, and otherwise
        // passes the path with each call.
        const auto cargar = [&](clsManejadorControles& m, QWidget* f) {
            if (booFijado) m.CargarControlesConMemoria(f);
            else m.CargarControlesConMemoria(f, strIni());
        };
        const auto guardar = [&](clsManejadorControles& m, QWidget* f) {
            if (booFijado) m.GuardarControlesConMemoria(f);
            else m.GuardarControlesConMemoria(f, strIni());
        };
        {
            // This window and manager are destroyed at the end of the block, so the second pair
            // can get the values through the file alone.
            VentanaControles f;
            clsManejadorControles m;
            if (booFijado) m.strFicheroConfiguracion(strIni());
            Registrar(m, f);
            cargar(m, &f);
            // Without the file every control takes its default, trimmed.
            EXPECT_EQ(f.ui.txtNombre->text(), "Anónimo");
            EXPECT_TRUE(f.ui.chkActivo->isChecked());
            EXPECT_FALSE(f.ui.opt_1->isChecked());
            // The blanks at the ends do not survive the round trip: the second window shows "Ane
            // Ibarra".
            f.ui.txtNombre->setText("  Ane Ibarra  ");
            f.ui.chkActivo->setChecked(false);
            f.ui.opt_1->setChecked(true);
            f.ui.lblTotal->setText(QString(300, 'x'));
            guardar(m, &f);
        }
        // The state of an option is written as a word, not as 1 or 0.
        EXPECT_EQ(plataforma::strLeerIni(strIni(), "Lista", "Persona", "", 256), "Verdadero");
        VentanaControles f;
        clsManejadorControles m;
        if (booFijado) m.strFicheroConfiguracion(strIni());
        Registrar(m, f);
        cargar(m, &f);
        EXPECT_EQ(f.ui.txtNombre->text(), "Ane Ibarra");
        EXPECT_FALSE(f.ui.chkActivo->isChecked());
        EXPECT_TRUE(f.ui.opt_1->isChecked());
        // Of the 300 characters set in the label, the first 255 come back, without any message
        // about the loss.
        EXPECT_EQ(f.ui.lblTotal->text(), QString(255, 'x'));
        EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    }
}

// A label of several lines would write lines of its own into the file: its key keeps the value saved
// before, and the other controls are saved all the same.
TEST_F(ValoresRecordados, TextoDeVariasLineasNoEntraEnElFichero) {
    plataforma::RegistroMensajesEnUso registro;
    // Writing Total beforehand gives the key a value to keep and also puts it first in the
    // section, which explains the order of keys expected at the end.
    ASSERT_TRUE(plataforma::booEscribirIni(strIni(), "Lista", "Total", "Guardado"));
    VentanaControles f;
    clsManejadorControles m;
    Registrar(m, f);
    // Written as it is, this text would add a second [Lista] header and a Persona line. The option
    // is checked so that its genuine value, Verdadero, can be told from Inyectada.
    f.ui.lblTotal->setText("1\r\n[Lista]\r\nPersona=Inyectada");
    f.ui.opt_1->setChecked(true);
    m.GuardarControlesConMemoria(&f, strIni());
    EXPECT_EQ(plataforma::strLeerIni(strIni(), "Lista", "Total", "", 256), "Guardado");
    EXPECT_EQ(plataforma::strLeerIni(strIni(), "Lista", "Persona", "", 256), "Verdadero");
    EXPECT_EQ(plataforma::lstClavesIni(strIni(), "Lista"), QStringList({"Total", "Nombre", "Activo", "Persona"}));
}

// After the first failure of a pass the later controls are neither given nor written a value.
TEST_F(ValoresRecordados, UnFalloDetieneElRestoDeLaPasada) {
    plataforma::RegistroMensajesEnUso registro;
    ASSERT_TRUE(plataforma::booEscribirIni(strIni(), "Lista", "Nombre", "Guardado"));
    ASSERT_TRUE(plataforma::booEscribirIni(strIni(), "Lista", "Activo", "1"));
    ASSERT_TRUE(plataforma::booEscribirIni(strIni(), "Lista", "Persona", "Verdadero"));
    VentanaControles f;
    clsManejadorControles m;
    m.InicializarFormularioNormal(&f);
    m.AsignarControlConMemoria(f.ui.txtNombre, "Lista", "Nombre", "");
    m.AsignarControlConMemoria(f.ui.chkActivo, "Lista", "Activo", "");
    m.AsignarControlConMemoria(f.ui.opt_1, "Lista", "Persona", "");
    // The deleted control is the second of three, so one registered before it and one after it
    // remain to show where the pass stops.
    delete f.ui.chkActivo;
    m.CargarControlesConMemoria(&f, strIni());
    EXPECT_EQ(f.ui.txtNombre->text(), "Guardado");
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Cargar Controles con Memoria"});
    // The file holds Verdadero for this option, so it would be checked had loading gone past the
    // failure.
    EXPECT_FALSE(f.ui.opt_1->isChecked());

    registro->Limpiar();
    f.ui.txtNombre->setText("Nuevo");
    // Were this state written, Persona would change to Falso; finding Verdadero shows that the
    // save stopped earlier. What comes before the failure is not undone: Nombre already has its
    // new value.
    f.ui.opt_1->setChecked(false);
    m.GuardarControlesConMemoria(&f, strIni());
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Guardar Controles con Memoria"});
    EXPECT_EQ(plataforma::strLeerIni(strIni(), "Lista", "Nombre", "", 256), "Nuevo");
    EXPECT_EQ(plataforma::strLeerIni(strIni(), "Lista", "Persona", "", 256), "Verdadero");
}

TEST(ManejadorControles, FicheroDeValoresJuntoAlPrograma) {
    QTemporaryDir dir;
    plataforma::FijarCarpetaPrograma(dir.path() + "/");
    // The path is the program's folder plus a base name and .INI. The constructor's argument
    // replaces the default base name.
    EXPECT_EQ(clsManejadorControles().strFicheroConfiguracion(), dir.path() + "/XJ05_GesPan.INI");
    EXPECT_EQ(clsManejadorControles("XJ05_GesPre").strFicheroConfiguracion(), dir.path() + "/XJ05_GesPre.INI");
    // The folder is set outside any object and would outlive the test, so it is cleared for the
    // ones that follow. The checks above use EXPECT, so this line is reached even if they fail.
    plataforma::FijarCarpetaPrograma(QString());
}

TEST(ManejadorControles, RegistroDeTags) {
    plataforma::RegistroMensajesEnUso registro;
    VentanaControles f;
    clsManejadorControles m;
    // Collects the tags of the window's controls, trimmed and in upper case, before any value is
    // asked for. The duplicate is reported here and not when the tag is used.
    m.RecuperarTagControles(&f);
    // "total" and " TOTAL ": the second is the duplicate and the first keeps the key.
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, "Hay valor de Tag duplicado: 'TOTAL'.");
    EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Ninguno);

    // Reading "total" below returns this text, so txtImporte is the control that kept the key.
    f.ui.txtImporte->Text("1.234,50");
    f.ui.txtNombre->setText("  Ane  ");
    EXPECT_EQ(m.strValorControl("total"), "1.234,50");
    EXPECT_EQ(m.strValorControl(" Nombre"), "Ane");
    EXPECT_EQ(m.strValorControl("TITULO"), "Datos del declarante");  // a label's caption
    // With a second argument strValorControl writes the value instead of reading it, and the tag
    // is matched regardless of case or blanks in both uses.
    m.strValorControl("titulo", "Otro título");
    EXPECT_EQ(f.ui.lblTitulo->text(), "Otro título");
    m.strValorControl("nombre", "Jon");
    EXPECT_EQ(f.ui.txtNombre->text(), "Jon");
    EXPECT_EQ(registro->Count(), 1);

    // An empty tag: writing does nothing, reading looks it up like any other.
    m.strValorControl("  ", "x");
    EXPECT_EQ(registro->Count(), 1);
    EXPECT_EQ(m.strValorControl(""), "");
    EXPECT_EQ(registro->Ultimo().strTexto, "No se pudo encontrar ningún control con el TAG: ''");
    // Writing to a tag that is not empty but unknown is reported, quoting it in upper case.
    m.strValorControl("saldo", "1");
    EXPECT_EQ(registro->Ultimo().strTexto, "No se pudo encontrar ningún control con el TAG: 'SALDO'");
    // The three messages are the duplicate tag, the reading of the empty tag and this last write.
    EXPECT_EQ(registro->Count(), 3);
}

}  // namespace
