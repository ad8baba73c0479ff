/*
 * Checks two window helpers against live widgets: one that answers a key code by moving the focus,
 * and one that appends the version to a window title. The focus tests need a window that is really
 * active, or none at all, and read the outcome through the application-wide focus widget.
 */
#include <gtest/gtest.h>

#include "plataforma/Version.h"
#include "tests/soporte/soporte_pruebas.h"
#include "utilidades_comun/B_Utilidades_Comun_Ventanas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace utilidades_comun::B_Utilidades_Comun;
using soporte_pruebas::strU;

// The focus goes on to the next control that a Tab would reach, skipping those that take no focus.
TEST(UtilidadesComunVentanas, EnviarTeclaTabMueveElFoco) {
    QWidget ventana;
    auto* pLayout = new QVBoxLayout(&ventana);
    // Qt's default Tab order follows the order in which the widgets are created, not the order in
    // the layout, so these lines fix the path tested below.
    auto* txtA = new QLineEdit(&ventana);
    auto* txtInhabilitado = new QLineEdit(&ventana);
    auto* txtOculto = new QLineEdit(&ventana);
    auto* lblRotulo = new QLabel(strU("Nombre"), &ventana);
    auto* txtB = new QLineEdit(&ventana);
    auto* cmdAceptar = new QPushButton(strU("Aceptar"), &ventana);
    for (QWidget* w : {static_cast<QWidget*>(txtA), static_cast<QWidget*>(txtInhabilitado), static_cast<QWidget*>(txtOculto),
                       static_cast<QWidget*>(lblRotulo), static_cast<QWidget*>(txtB), static_cast<QWidget*>(cmdAceptar)})
        pLayout->addWidget(w);
    txtInhabilitado->setEnabled(false);
    txtOculto->hide();
    ventana.show();
    ventana.activateWindow();
    // Focus is only reported for an active window, so setFocus has to wait until activation is
    // complete.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    txtA->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), txtA);

    struct Paso {
        QWidget* pEsperado;
    };
    const Paso kPasos[] = {{txtB}, {cmdAceptar}, {txtA}};  // the last wraps round
    for (const Paso& p : kPasos) {
        // Set again on each turn, because the call takes it by reference and leaves 0 in it.
        qint16 intTecla = 13;
        EnviarTecla_Tab(intTecla);
        EXPECT_EQ(intTecla, 0);
        EXPECT_EQ(QApplication::focusWidget(), p.pEsperado);
    }
    // The text of the control left is untouched: no key reaches it.
    EXPECT_TRUE(txtA->text().isEmpty());
}

TEST(UtilidadesComunVentanas, EnviarTeclaTabSinFocoSoloTragaLaTecla) {
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    qint16 intTecla = 13;
    EnviarTecla_Tab(intTecla);
    EXPECT_EQ(intTecla, 0);
}

TEST(UtilidadesComunVentanas, VersionEnElTituloDeLaVentana) {
    struct Caso {
        int intRevision;
        const char* szDosVeces;
    };
    // Each call appends again without looking for an earlier mark, and revision 0 drops both the
    // third number and the word "Test".
    const Caso kCasos[] = {
        {0, "Pago Fraccionado (v1.0) (v1.0)"},
        {3, "Pago Fraccionado (Test v1.0.3) (Test v1.0.3)"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.intRevision);
        plataforma::VersionEnUso version(1, 0, c.intRevision);
        QWidget ventana;
        ventana.setWindowTitle(strU("Pago Fraccionado"));
        AgregarVersionTitulo(ventana);
        AgregarVersionTitulo(ventana);
        EXPECT_EQ(ventana.windowTitle(), strU(c.szDosVeces));
    }
}
