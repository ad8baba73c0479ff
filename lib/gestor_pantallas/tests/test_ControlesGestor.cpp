/*
 * Runs the screen manager's operations on controls against a real window whose screen definition
 * is loaded from in-memory tables. The manager finds a control from screen, object and property
 * names, acts on it, and reports trouble as message boxes, which a message log put in place by the
 * test collects for counting. The window's widgets are then read directly, so the manager's effect
 * is checked and not its own account of it. The pick-list tests put a recording fake in place of
 * the dialog, supplied either by a maker set on the manager or by a registered service.
 */
#include "ventana_prueba.h"

#include "gestor_pantallas/clsGestorPantallas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "ui_F_PRUEBA.h"

#include <QTest>

#include <gtest/gtest.h>

using datos_pantallas::VentanaPrueba;
using gestor_pantallas::clsGestorPantallas;
using plataforma::Variante;

namespace {

// Gives each test a freshly loaded manager and a new window, so colours, texts and pick-list
// makers set by one test don't reach the next. The assertion in SetUp stops a test before its body
// runs if the tables fail to load.
class ControlesGestor : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(datos_pantallas::booCargar(m_objPantallas, datos_pantallas::tablasVentanaPrueba())); }
    clsGestorPantallas m_objPantallas;
    VentanaPrueba m_Form;
};

// Renders the control off screen with grab(), so the window need not be shown, and takes the
// middle pixel. That catches a colour that is stored in the palette but not painted.
QColor colCentro(QWidget* p_Control) {
    const QImage img = p_Control->grab().toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

// Disabling gives the custom box the light yellow, on screen too, and enabling gives back white.
TEST_F(ControlesGestor, HabilitarYDeshabilitar) {
    plataforma::RegistroMensajesEnUso registro;
    gestor_pantallas::ctlTextBox& txt = *m_Form.ui().txtImporte;
    // The names go in lower case here and in upper case when enabling: both must reach the same
    // control.
    m_objPantallas.DesHabilitar("prueba", "importe", &m_Form, "F_PRUEBA");
    EXPECT_FALSE(txt.isEnabled());
    EXPECT_FALSE(txt.booTabStop());
    // The number holds blue in its high byte and red in its low one: 0xC0FFFF is blue C0 (192),
    // green FF, red FF, hence the QColor(255, 255, 192) expected below.
    EXPECT_EQ(txt.lngBackColor(), 0xC0FFFF);
    EXPECT_EQ(txt.palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(colCentro(&txt), QColor(255, 255, 192));

    m_objPantallas.Habilitar("PRUEBA", "IMPORTE", &m_Form, "F_PRUEBA");
    EXPECT_TRUE(txt.isEnabled());
    EXPECT_TRUE(txt.booTabStop());
    EXPECT_EQ(txt.lngBackColor(), 0xFFFFFF);
    EXPECT_EQ(colCentro(&txt), QColor(255, 255, 255));

    // A standard text box has no colour of its own to set.
    QLineEdit& txtNombre = *m_Form.ui().txtNombre;
    // Read beforehand because the disabled colour of a standard box comes from the style in use,
    // so no fixed value could be expected.
    const QColor colAntes = txtNombre.palette().color(QPalette::Disabled, QPalette::Base);
    m_objPantallas.DesHabilitar("PRUEBA", "NOMBRE", &m_Form, "F_PRUEBA");
    EXPECT_FALSE(txtNombre.isEnabled());
    // Only the tab bit is tested; the box may keep other ways of taking the focus.
    EXPECT_EQ(txtNombre.focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(txtNombre.palette().color(QPalette::Disabled, QPalette::Base), colAntes);
    // A label has no tab stop: only Enabled changes.
    m_objPantallas.DesHabilitar("PRUEBA", "FECHA", &m_Form, "F_PRUEBA");
    EXPECT_FALSE(m_Form.ui().lblFecha->isEnabled());
    EXPECT_EQ(m_Form.ui().lblFecha->focusPolicy(), Qt::NoFocus);
    // The log has been in place since the start, so this also covers the label: lacking a tab stop
    // must not be reported as an error.
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(ControlesGestor, VaciarYEnviarValor) {
    plataforma::RegistroMensajesEnUso registro;
    Ui::F_PRUEBA& ui = m_Form.ui();
    ui.txtImporte->Text("5");
    ui.lblFecha->setText("01-01-2006");
    ui.txtNombre->setText("Ana");
    ui.cboProvincia->setCurrentIndex(2);
    m_objPantallas.Vaciar("PRUEBA", "IMPORTE", &m_Form, "F_PRUEBA");
    m_objPantallas.Vaciar("PRUEBA", "FECHA", &m_Form, "F_PRUEBA");
    m_objPantallas.Vaciar("PRUEBA", "NOMBRE", &m_Form, "F_PRUEBA");
    m_objPantallas.Vaciar("PRUEBA", "PROVINCIA", &m_Form, "F_PRUEBA");
    // Nothing can be read back from this call; the message count at the end of the test shows that
    // it passes without complaint.
    m_objPantallas.Vaciar("PRUEBA", "DOMICILIADO", &m_Form, "F_PRUEBA");  // a check box has no text
    EXPECT_EQ(ui.txtImporte->Text(), QString());
    EXPECT_EQ(ui.lblFecha->text(), QString());
    EXPECT_EQ(ui.txtNombre->text(), QString());
    EXPECT_EQ(ui.cboProvincia->currentText(), QString());

    // Each value arrives as a different variant type and must come out as text: the currency 12.5
    // is written with a decimal comma and no padding zeros, "12,5", and the integer 7 as plain
    // "7".
    m_objPantallas.EnviarValor("PRUEBA", "IMPORTE", Variante(datos_pantallas::cur("12.5")), &m_Form, "F_PRUEBA");
    m_objPantallas.EnviarValor("PRUEBA", "FECHA", Variante("hoy"), &m_Form, "F_PRUEBA");
    m_objPantallas.EnviarValor("PRUEBA", "NOMBRE", Variante(qint32(7)), &m_Form, "F_PRUEBA");
    EXPECT_EQ(ui.txtImporte->Text(), QStringLiteral("12,5"));
    EXPECT_EQ(ui.lblFecha->text(), QStringLiteral("hoy"));
    EXPECT_EQ(ui.txtNombre->text(), QStringLiteral("7"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(ControlesGestor, EnfocarDaElFocoAlControl) {
    m_Form.show();
    m_Form.activateWindow();
    // Qt gives a widget the focus only in an active window, so without this wait hasFocus() could
    // fail for reasons foreign to the manager.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Form));
    // Set before focusing, because the box keeps the text it held when the focus arrived, and that
    // copy is checked below.
    m_Form.ui().txtImporte->setText("123");
    m_objPantallas.Enfocar("PRUEBA", "IMPORTE", &m_Form, "F_PRUEBA");
    EXPECT_TRUE(m_Form.ui().txtImporte->hasFocus());
    EXPECT_EQ(m_Form.ui().txtImporte->strValorGotFocus(), QStringLiteral("123"));
    m_objPantallas.Enfocar("PRUEBA", "NOMBRE", &m_Form, "F_PRUEBA");
    EXPECT_TRUE(m_Form.ui().txtNombre->hasFocus());
}

TEST_F(ControlesGestor, ReferenciaDeControl) {
    plataforma::RegistroMensajesEnUso registro;
    QObject* pControl = nullptr;
    // Case and outer blanks are ignored in all three names: "f_prueba", " prueba" and "tipo_j "
    // still lead to the second option button.
    EXPECT_TRUE(m_objPantallas.booObtenerReferenciaControl(&m_Form, "f_prueba", " prueba", "tipo_j ", pControl));
    EXPECT_EQ(pControl, m_Form.ui().optTipo_1);
    EXPECT_EQ(registro->Count(), 0);

    // A property the screen does not bind.
    EXPECT_FALSE(m_objPantallas.booObtenerReferenciaControl(&m_Form, "F_PRUEBA", "PRUEBA", "CANTIDAD", pControl));
    // The pointer still held the option button from the call above, so a failed search must reset
    // it and not merely return false.
    EXPECT_EQ(pControl, nullptr);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Obtener Control"));

    // A screen that is not loaded: one box for the look-up, one for the search on it.
    registro->Limpiar();
    EXPECT_FALSE(m_objPantallas.booObtenerReferenciaControl(&m_Form, "F_NINGUNA", "PRUEBA", "NOMBRE", pControl));
    ASSERT_EQ(registro->Count(), 2);
    for (const auto& m : registro->Mensajes()) EXPECT_EQ(m.strTitulo, QStringLiteral("Obtener Referencia de Control"));
    EXPECT_EQ(registro->Mensajes()[0].strTexto, QStringLiteral("No se encuentra la pantalla 'F_NINGUNA'."));

    // The control operations then do nothing more.
    registro->Limpiar();
    // A non-empty text, so that a clearing that went ahead by mistake would show.
    m_Form.ui().txtNombre->setText("sigue");
    m_objPantallas.Vaciar("PRUEBA", "NOMBRE", &m_Form, "F_NINGUNA");
    m_objPantallas.DesHabilitar("PRUEBA", "NOMBRE", &m_Form, "F_NINGUNA");
    EXPECT_EQ(m_Form.ui().txtNombre->text(), QStringLiteral("sigue"));
    EXPECT_TRUE(m_Form.ui().txtNombre->isEnabled());
    // Two operations with two boxes each, one from the look-up and one from the search, make four.
    EXPECT_EQ(registro->Count(), 4);
}

// Controls that follow the language receive it; a screen that is not loaded is reported.
TEST_F(ControlesGestor, InicializarInterfazDaElIdioma) {
    plataforma::RegistroMensajesEnUso registro;
    // Having the property is what marks a control as following the language. It starts as "C" so
    // that the change to "E" can be seen; lblFecha has none and must not gain one, which
    // setProperty() would do on any QObject.
    m_Form.ui().lblNombre->setProperty("strIdioma", "C");
    // The screen name is unknown on purpose: the language must still be handed out, with a single
    // message for the missing screen.
    m_objPantallas.InicializarInterfaz(&m_Form, gestor_objetos::clsgestorObjetos(), "F_NINGUNA", "E");
    EXPECT_EQ(m_Form.ui().lblNombre->property("strIdioma").toString(), QStringLiteral("E"));
    EXPECT_FALSE(m_Form.ui().lblFecha->property("strIdioma").isValid());
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Inicializar Interfaz"));
}

// A pick list that records how it was set up and answers as told.
class ListaFalsa : public gestor_pantallas::IListaDescripciones {
public:
    // The log belongs to the test and is held by pointer, because the list itself is handed over
    // in a unique_ptr and the log must stay readable whatever becomes of it. It has to outlive the
    // list.
    explicit ListaFalsa(QStringList* p_lstLlamadas, bool p_booAceptar) : m_lst(p_lstLlamadas), m_booAceptar(p_booAceptar) {}
    void strIdioma(const QString& p) override { m_lst->append("idioma=" + p); }
    void strTitulo(const QString& p) override { m_lst->append("titulo=" + p); }
    void lngAlto(qint32 p) override { m_lst->append("alto=" + QString::number(p)); }
    void lngAncho(qint32 p) override { m_lst->append("ancho=" + QString::number(p)); }
    void strDescripcionOption1(const QString& p) override { m_lst->append("op1=" + p); }
    void strDescripcionOption2(const QString& p) override { m_lst->append("op2=" + p); }
    void booOrdenable(bool p) override { m_lst->append(QStringLiteral("ordenable=") + (p ? "1" : "0")); }
    // Only the number of rows is recorded, so the tests say nothing about their contents.
    void Lista(const almacen::ListaFilas& p) override { m_lst->append("lista=" + QString::number(p.Count())); }
    void MostrarModal() override { m_lst->append("mostrar"); }
    bool booAceptar() const override { return m_booAceptar; }
    // Both answers are given even when the list was not accepted, so it is up to the manager to
    // discard them.
    QString strDescripcion() const override { return "Bizkaia"; }
    QString strCodigo() const override { return "48"; }

private:
    QStringList* m_lst;
    bool m_booAceptar;
};

TEST_F(ControlesGestor, ListaDeDescripciones) {
    almacen::ListaFilas colLista;
    colLista.Add(almacen::FilaDatos());
    for (const bool booAceptar : {true, false}) {
        SCOPED_TRACE(booAceptar);
        QStringList lstLlamadas;
        // The maker captures this pass's log and answer by reference, so it serves only within the
        // pass; the next pass, or the reset after the loop, replaces it before a list is opened
        // again.
        m_objPantallas.FijarCreadorLista([&] { return std::make_unique<ListaFalsa>(&lstLlamadas, booAceptar); });
        // Filled beforehand to show that cancelling empties both outputs instead of leaving the
        // old values.
        QString strCodigo = "previo", strDescripcion = "previa";
        EXPECT_EQ(m_objPantallas.booDesplegarListaDescripciones(colLista, "E", strCodigo, strDescripcion, "", 300, 200,
                                                                true, "Código", "Nombre"),
                  booAceptar);
        // The order counts: set-up and rows must come before "mostrar", since a modal list could
        // not take them afterwards. The empty title passed above becomes the default caption, and
        // 300 and 200 are width and height, in that order.
        EXPECT_EQ(lstLlamadas, (QStringList{"idioma=E", "titulo=Zarviako Tenru Oltandia", "alto=200", "ancho=300",
                                            "op1=Código", "op2=Nombre", "ordenable=1", "lista=1", "mostrar"}));
        EXPECT_EQ(strCodigo, booAceptar ? QStringLiteral("48") : QString());
        EXPECT_EQ(strDescripcion, booAceptar ? QStringLiteral("Bizkaia") : QString());
    }
    plataforma::RegistroMensajesEnUso registro;
    // With neither a maker nor a service set up by this test, the call must return false and leave
    // a message.
    m_objPantallas.FijarCreadorLista(nullptr);
    QString strCodigo, strDescripcion;
    EXPECT_FALSE(m_objPantallas.booDesplegarListaDescripciones(colLista, "C", strCodigo, strDescripcion, "Siglas", 1,
                                                               1, false, "", ""));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Desplegar Lista Descripciones"));
}

// A manager without a maker of its own asks the pick-list service each time; a maker of its own comes
// first, and leaves the service alone.
TEST_F(ControlesGestor, ListaDeDescripcionesDelServicio) {
    class FabricaFalsa : public gestor_pantallas::IFabricaListasDescripciones {
    public:
        explicit FabricaFalsa(QStringList* p_lstLlamadas) : m_lst(p_lstLlamadas) {}
        // Each call builds a new list that accepts, and all of them write to the one log.
        std::unique_ptr<gestor_pantallas::IListaDescripciones> Crear() override {
            return std::make_unique<ListaFalsa>(m_lst, true);
        }

    private:
        QStringList* m_lst;
    };
    almacen::ListaFilas colLista;
    QStringList lstServicio;
    plataforma::ServicioEnUso<gestor_pantallas::IFabricaListasDescripciones, FabricaFalsa> fabrica(&lstServicio);
    QString strCodigo, strDescripcion;
    EXPECT_TRUE(m_objPantallas.booDesplegarListaDescripciones(colLista, "E", strCodigo, strDescripcion, "Siglas", 1, 1,
                                                              false, "", ""));
    EXPECT_EQ(strCodigo, QStringLiteral("48"));
    EXPECT_TRUE(lstServicio.contains("titulo=Siglas"));
    EXPECT_TRUE(lstServicio.contains("mostrar"));

    // Emptied so that the last check sees only what the second call does.
    lstServicio.clear();
    QStringList lstPropia;
    // This maker's list refuses while the service's would accept, so the false result also tells
    // which of the two was used.
    m_objPantallas.FijarCreadorLista([&] { return std::make_unique<ListaFalsa>(&lstPropia, false); });
    EXPECT_FALSE(m_objPantallas.booDesplegarListaDescripciones(colLista, "E", strCodigo, strDescripcion, "", 1, 1,
                                                               false, "", ""));
    EXPECT_TRUE(lstPropia.contains("mostrar"));
    EXPECT_TRUE(lstServicio.isEmpty());
}

}  // namespace
