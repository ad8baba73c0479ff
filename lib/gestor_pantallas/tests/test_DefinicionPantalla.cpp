/*
 * Checks how a screen definition prepares a window: it writes the captions in the chosen language
 * on the listed controls and, if asked, centres the window. The definition comes from the manager
 * that SetUp loads, except in the test that uses an empty one. Captions are read back from the
 * widgets, and a message log shows whether a control was reported.
 */
#include "ventana_prueba.h"

#include "gestor_pantallas/clsGestorPantallas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "ui_F_PRUEBA.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <gtest/gtest.h>

using datos_pantallas::VentanaPrueba;
using gestor_pantallas::clsDefinicionPantalla;
using gestor_pantallas::clsGestorPantallas;

namespace {

class DefinicionPantalla : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(datos_pantallas::booCargar(m_objPantallas, datos_pantallas::tablasVentanaPrueba())); }
    // Refers to the definition inside the manager and dereferences the look-up unchecked, so it
    // relies on SetUp having loaded F_PRUEBA.
    clsDefinicionPantalla& definicion() { return **m_objPantallas.Definiciones().Item("F_PRUEBA"); }
    // The order is fixed, and the expected lists below must follow it: window, label, check box,
    // two options, button, frame, menu entry.
    QStringList lstTitulos() {
        Ui::F_PRUEBA& ui = m_Form.ui();
        return {m_Form.windowTitle(),  ui.lblNombre->text(), ui.chkDomiciliado->text(), ui.optTipo_0->text(),
                ui.optTipo_1->text(), ui.cmdAceptar->text(), ui.fraDatos->title(),      ui.mnuSalir->text()};
    }

    clsGestorPantallas m_objPantallas;
    VentanaPrueba m_Form;
};

// Captions switch between the languages; only "E" is Basque.
TEST_F(DefinicionPantalla, TitulosPorIdioma) {
    const QStringList lstCastellano = {"Ventana de prueba", "Nombre y apellidos", "Domiciliación", "Persona física",
                                       "Persona jurídica",  "Aceptar",            "Datos",         "Salir"};
    const QStringList lstEuskera = {"Proba leihoa",       "Izen-abizenak", "Helbideratzea", "Pertsona fisikoa",
                                    "Pertsona juridikoa", "Onartu",        "Datuak",        "Irten"};
    // The cases share one window, so each starts from the captions the previous one left; going E,
    // C, E shows that a switch can be undone. "e" and " E" give Spanish, as the code is compared
    // exactly.
    const struct { const char* strIdioma; const QStringList* plstEsperados; } kCasos[] = {
        {"E", &lstEuskera}, {"C", &lstCastellano}, {"E", &lstEuskera}, {"e", &lstCastellano}, {"", &lstCastellano},
        {" E", &lstCastellano},
    };
    m_Form.ui().txtNombre->setText("texto");
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.strIdioma);
        plataforma::RegistroMensajesEnUso registro;
        EXPECT_TRUE(definicion().booInicializarPantalla(&m_Form, c.strIdioma, false));
        EXPECT_EQ(lstTitulos(), *c.plstEsperados);
        EXPECT_EQ(m_Form.ui().txtNombre->text(), QStringLiteral("texto"));  // a text box has no caption
        EXPECT_EQ(registro->Count(), 0);
    }
}

// A listed control the window lacks is reported and skipped; the others get their captions.
TEST_F(DefinicionPantalla, ControlQueFalta) {
    plataforma::RegistroMensajesEnUso registro;
    // Deleting the button takes it out of the window but leaves the ui pointer dangling, so
    // lstTitulos(), which reads it, must not be called in this test.
    delete m_Form.ui().cmdAceptar;
    EXPECT_FALSE(definicion().booInicializarPantalla(&m_Form, "E", false));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Asignar control"));
    EXPECT_EQ(m_Form.ui().mnuSalir->text(), QStringLiteral("Irten"));
}

TEST_F(DefinicionPantalla, SinFilasSoloCentra) {
    plataforma::RegistroMensajesEnUso registro;
    clsDefinicionPantalla objVacia;
    // Away from the centre, so that the centring has something to change.
    m_Form.move(0, 0);
    EXPECT_TRUE(objVacia.booInicializarPantalla(&m_Form, "C", true));
    const QRect rectPantalla = m_Form.screen()->geometry();
    // Half of the room left over, counting the frame: a 1920 wide screen and a 620 wide window
    // would give x = 650.
    EXPECT_EQ(m_Form.x(), (rectPantalla.width() - m_Form.frameGeometry().width()) / 2);
    EXPECT_EQ(m_Form.y(), (rectPantalla.height() - m_Form.frameGeometry().height()) / 2);
    EXPECT_EQ(m_Form.windowTitle(), QString::fromUtf8("Título provisional"));
    EXPECT_EQ(registro->Count(), 0);
}

// Inside the main window's document area a window is centred in the area.
TEST_F(DefinicionPantalla, CentraDentroDelAreaDeDocumentos) {
    QMdiArea objArea;
    objArea.resize(900, 700);
    // Allocated with new because the sub-window takes ownership and deletes it along with the
    // area.
    auto* pForm = new VentanaPrueba;
    QMdiSubWindow* pSub = objArea.addSubWindow(pForm);
    pSub->resize(300, 200);
    objArea.show();
    // Moved once shown, since the area may place its sub-windows itself when it appears.
    pSub->move(0, 0);
    definicion().booInicializarPantalla(pForm, "C", true);
    const QSize tamArea = objArea.viewport()->size();
    // The position is relative to the viewport, not the screen: a viewport of 900 by 700 would
    // give (300, 250).
    EXPECT_EQ(pSub->pos(), QPoint((tamArea.width() - 300) / 2, (tamArea.height() - 200) / 2));
    EXPECT_EQ(pForm->windowTitle(), QStringLiteral("Ventana de prueba"));
}

}  // namespace
