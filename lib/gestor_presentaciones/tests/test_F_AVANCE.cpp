// The progress window on the offscreen platform, driven as its callers drive it: the bar's steps with and
// without auto-reverse, the kept message, steps before the window shows, Esc, the timer, the fast finish
// with any step, the position above the centre and Clear.

#include "gestor_presentaciones/F_AVANCE.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using gestor_presentaciones::F_AVANCE;
using soporte_pruebas::strU;

namespace {

const QString kMantener = strU("@@##~%");

struct Controles {
    explicit Controles(F_AVANCE& p_frm)
        : lblTitulo(p_frm.findChild<QLabel*>(strU("lblTitulo"))),
          lblMensaje(p_frm.findChild<QLabel*>(strU("lblMensaje"))),
          cmdCancelar(p_frm.findChild<QPushButton*>(strU("cmdCancelar"))),
          Pgb(p_frm.findChild<QProgressBar*>(strU("Pgb"))),
          Timer(p_frm.findChild<QTimer*>(strU("Timer"))) {}
    bool booCompletos() const { return lblTitulo && lblMensaje && cmdCancelar && Pgb && Timer; }
    QLabel* lblTitulo;
    QLabel* lblMensaje;
    QPushButton* cmdCancelar;
    QProgressBar* Pgb;
    QTimer* Timer;
};

TEST(F_AVANCE, PasosConYSinAutoReverse) {
    struct Caso {
        bool booAutoReverse;
        QList<int> lstValores;
    };
    const Caso kCasos[] = {
        {true, {1, 2, 3, 2, 3, 2}},
        {false, {1, 2, 3, 3, 3, 3}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.booAutoReverse);
        F_AVANCE frm;
        const Controles ctl(frm);
        ASSERT_TRUE(ctl.booCompletos());
        frm.lngMinimo(1);
        frm.lngMaximo(3);
        frm.lngIncremento(1);
        frm.booAutoReverse(c.booAutoReverse);
        frm.show();
        QList<int> lstValores{ctl.Pgb->value()};
        for (int i = 0; i < 5; ++i) {
            frm.Avanzar(kMantener);
            lstValores << ctl.Pgb->value();
        }
        EXPECT_EQ(lstValores, c.lstValores);
        EXPECT_EQ(ctl.Pgb->minimum(), 1);
        EXPECT_EQ(ctl.Pgb->maximum(), 3);
    }
}

TEST(F_AVANCE, UnPasoMayorQueLoQueFaltaLlenaHastaElMaximo) {
    F_AVANCE frm;
    const Controles ctl(frm);
    frm.lngMaximo(10);
    frm.show();
    frm.Incrementar(7, kMantener);
    EXPECT_EQ(ctl.Pgb->value(), 8);
    frm.Incrementar(7, kMantener);
    EXPECT_EQ(ctl.Pgb->value(), 10);
    // A step that would leave the bar below its minimum is refused.
    frm.Incrementar(-20, kMantener);
    EXPECT_EQ(ctl.Pgb->value(), 10);
}

TEST(F_AVANCE, TextosAntesDeMostrarYMarcaQueMantieneElMensaje) {
    F_AVANCE frm;
    const Controles ctl(frm);
    ASSERT_TRUE(ctl.booCompletos());
    frm.strTitulo(strU("Transmisión"));
    frm.strCancelar(strU("&Cancelar"));
    frm.strMensaje(strU("Preparando"));
    // Steps asked before the window shows change nothing, their message included.
    frm.Avanzar(strU("Declarante 1"));
    frm.Incrementar(50, strU("Declarante 2"));
    frm.show();
    EXPECT_EQ(ctl.lblTitulo->text(), strU("Transmisión"));
    EXPECT_EQ(ctl.cmdCancelar->text(), strU("&Cancelar"));
    EXPECT_FALSE(ctl.cmdCancelar->isEnabled());
    EXPECT_EQ(ctl.lblMensaje->text(), strU("Preparando"));
    EXPECT_EQ(ctl.Pgb->value(), 1);
    EXPECT_TRUE(ctl.lblTitulo->font().bold());

    frm.Avanzar(kMantener);
    EXPECT_EQ(ctl.lblMensaje->text(), strU("Preparando"));
    EXPECT_EQ(ctl.Pgb->value(), 2);
    frm.Avanzar(strU("ETXEBERRIA, MIREN"));
    EXPECT_EQ(ctl.lblMensaje->text(), strU("ETXEBERRIA, MIREN"));
    EXPECT_EQ(ctl.Pgb->value(), 3);
    frm.strTitulo(strU("Otro título"));
    EXPECT_EQ(ctl.lblTitulo->text(), strU("Otro título"));

    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(frm.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(frm.windowTitle(), strU("Zarviako Tenru Oltandia"));
    EXPECT_TRUE(frm.grab().save(QDir(strU(DIR_ARTEFACTOS)).filePath(strU("F_AVANCE.png"))));
}

TEST(F_AVANCE, EscPulsaCancelarSoloSiEstaHabilitado) {
    for (const bool booHabilitar : {false, true}) {
        SCOPED_TRACE(booHabilitar);
        F_AVANCE frm;
        frm.booHabilitarCancelar(booHabilitar);
        frm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
        QTest::keyClick(&frm, Qt::Key_Escape);
        EXPECT_EQ(frm.booCancelarPulsado(), booHabilitar);
        // The window stays: the caller decides what to stop.
        EXPECT_TRUE(frm.isVisible());
    }
}

// The progress window stays on top of every other window, so a box shown while it is on screen would lie
// under it: it steps aside while any modal window is on screen, two one over the other included, and comes
// back as it was once the last has gone; a modeless window leaves it where it is, and after an unload no
// box brings it back.
TEST(F_AVANCE, SeApartaMientrasHayUnaCajaEnPantalla) {
    F_AVANCE frm;
    frm.lngMaximo(10);
    frm.show();
    frm.Avanzar(strU("paso"));
    const Controles ctl(frm);
    ASSERT_TRUE(ctl.booCompletos());
    const int intValor = ctl.Pgb->value();
    QWidget wgtSinModo;
    wgtSinModo.show();
    EXPECT_TRUE(frm.isVisible());
    QMessageBox cajaPrimera(QMessageBox::Information, strU("Primera"), strU("Una caja"));
    QMessageBox cajaSegunda(QMessageBox::Information, strU("Segunda"), strU("Otra caja"));
    cajaPrimera.setModal(true);
    cajaSegunda.setModal(true);
    cajaPrimera.show();
    EXPECT_FALSE(frm.isVisible());
    cajaSegunda.show();
    cajaSegunda.hide();
    EXPECT_FALSE(frm.isVisible());
    cajaPrimera.hide();
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(ctl.Pgb->value(), intValor);
    EXPECT_EQ(ctl.lblMensaje->text(), strU("paso"));
    // Over a modal window that was there before it, a box still takes it aside only while it is shown.
    QDialog dlgDebajo;
    dlgDebajo.setModal(true);
    dlgDebajo.show();
    EXPECT_FALSE(frm.isVisible());
    dlgDebajo.hide();
    frm.hide();
    dlgDebajo.show();
    frm.show();
    cajaPrimera.show();
    EXPECT_FALSE(frm.isVisible());
    cajaPrimera.hide();
    EXPECT_TRUE(frm.isVisible());
    dlgDebajo.hide();
    frm.Descargar();
    cajaPrimera.show();
    cajaPrimera.hide();
    EXPECT_FALSE(frm.isVisible());
}

TEST(F_AVANCE, SeColocaUnaAlturaPorEncimaDelCentro) {
    F_AVANCE frm;
    frm.show();
    const QRect rcPantalla = frm.screen()->geometry();
    const QRect rcVentana = frm.frameGeometry();
    EXPECT_EQ(rcVentana.left(), rcPantalla.x() + (rcPantalla.width() - rcVentana.width()) / 2);
    EXPECT_EQ(rcVentana.top(), rcPantalla.y() + (rcPantalla.height() - rcVentana.height()) / 2 - rcVentana.height());
}

TEST(F_AVANCE, ElTemporizadorAvanzaConAutoIncremento) {
    {
        F_AVANCE frm;
        const Controles ctl(frm);
        frm.show();
        EXPECT_FALSE(ctl.Timer->isActive());
    }
    {
        F_AVANCE frm;
        const Controles ctl(frm);
        frm.booAutoIncremento(true);
        frm.show();
        EXPECT_TRUE(ctl.Timer->isActive());
        EXPECT_EQ(ctl.Timer->interval(), 300);
    }
    F_AVANCE frm;
    const Controles ctl(frm);
    frm.booAutoIncremento(true);
    frm.booAutoReverse(true);
    frm.lngMaximo(3);
    frm.dblSegundos(0.02);
    frm.strMensaje(strU("Esperando"));
    frm.show();
    EXPECT_EQ(ctl.Timer->interval(), 20);
    QList<int> lstValores;
    QObject::connect(ctl.Pgb, &QProgressBar::valueChanged, [&](int p_intValor) { lstValores << p_intValor; });
    QTRY_VERIFY_WITH_TIMEOUT(lstValores.size() >= 4, soporte_pruebas::kMsGuardaCuelgue);
    EXPECT_EQ(lstValores.mid(0, 4), (QList<int>{2, 3, 1, 2}));
    EXPECT_EQ(ctl.lblMensaje->text(), strU("Esperando"));
}

// The fast finish runs the bar up to full while the window is still on screen, with the timer stopped
// and the button disabled, whatever the step; then the window unloads and keeps its settings.
TEST(F_AVANCE, AvanceRapidoLlenaLaBarraYDescarga) {
    for (const int lngIncremento : {1, 7, 0, -3}) {
        SCOPED_TRACE(lngIncremento);
        F_AVANCE frm;
        const Controles ctl(frm);
        frm.lngMaximo(40);
        frm.lngIncremento(lngIncremento);
        frm.booAutoIncremento(true);
        frm.booAutoReverse(true);
        frm.booHabilitarCancelar(true);
        frm.show();
        bool booLlenaEnPantalla = false;
        QObject::connect(ctl.Pgb, &QProgressBar::valueChanged, [&](int p_intValor) {
            booLlenaEnPantalla = booLlenaEnPantalla || (p_intValor == 40 && frm.isVisible());
        });
        frm.Descargar(true);
        EXPECT_TRUE(booLlenaEnPantalla);
        EXPECT_EQ(ctl.Pgb->value(), 40);
        EXPECT_FALSE(frm.isVisible());
        EXPECT_FALSE(ctl.cmdCancelar->isEnabled());
        EXPECT_FALSE(frm.booAutoIncremento());
        EXPECT_FALSE(frm.booAutoReverse());
        EXPECT_FALSE(ctl.Timer->isActive());
        EXPECT_EQ(frm.lngMaximo(), 40);
        // Unloaded, it takes no step; shown again it loads again.
        frm.Avanzar(strU("después"));
        EXPECT_EQ(ctl.Pgb->value(), 40);
        frm.show();
        EXPECT_EQ(ctl.Pgb->value(), 1);
        EXPECT_TRUE(ctl.cmdCancelar->isEnabled());
    }
    // Without the fast finish the window unloads at once.
    F_AVANCE frm;
    const Controles ctl(frm);
    frm.show();
    frm.Avanzar(kMantener);
    frm.Descargar();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(ctl.Pgb->value(), 2);
    // A window never shown unloads without a step.
    F_AVANCE frmSinMostrar;
    frmSinMostrar.Descargar(true);
    EXPECT_FALSE(frmSinMostrar.isVisible());
}

TEST(F_AVANCE, BarraSinRecorridoSeMuestraLlena) {
    for (const auto& [lngMinimo, lngMaximo] : {std::pair{5, 5}, std::pair{10, 3}}) {
        SCOPED_TRACE(lngMinimo);
        F_AVANCE frm;
        const Controles ctl(frm);
        frm.lngMinimo(lngMinimo);
        frm.lngMaximo(lngMaximo);
        frm.booAutoReverse(true);
        frm.show();
        EXPECT_EQ(ctl.Pgb->value(), ctl.Pgb->maximum());
        EXPECT_LT(ctl.Pgb->minimum(), ctl.Pgb->maximum());
        frm.Avanzar(strU("Uno"));
        frm.Incrementar(3, kMantener);
        EXPECT_EQ(ctl.Pgb->value(), ctl.Pgb->maximum());
        EXPECT_EQ(ctl.lblMensaje->text(), strU("Uno"));
        frm.Descargar(true);
        EXPECT_FALSE(frm.isVisible());
    }
}

TEST(F_AVANCE, ClearVuelveALosValoresDeCreacion) {
    F_AVANCE frm;
    const Controles ctl(frm);
    frm.lngMinimo(5);
    frm.lngMaximo(50);
    frm.lngIncremento(5);
    frm.booHabilitarCancelar(true);
    frm.booAutoReverse(true);
    frm.booAutoIncremento(true);
    frm.dblSegundos(2);
    frm.strTitulo(strU("Título"));
    frm.strCancelar(strU("Cancelar"));
    frm.strMensaje(strU("Mensaje"));
    frm.show();
    ctl.cmdCancelar->click();
    ASSERT_TRUE(frm.booCancelarPulsado());
    frm.Clear();
    EXPECT_EQ(frm.lngMinimo(), 1);
    EXPECT_EQ(frm.lngMaximo(), 100);
    EXPECT_EQ(frm.lngIncremento(), 1);
    EXPECT_FALSE(frm.booHabilitarCancelar());
    EXPECT_FALSE(frm.booCancelarPulsado());
    EXPECT_FALSE(frm.booAutoReverse());
    EXPECT_FALSE(frm.booAutoIncremento());
    EXPECT_EQ(frm.dblSegundos(), 0.3);
    // On screen it ignores texts and steps until it loads again.
    frm.Avanzar(strU("Ignorado"));
    frm.strTitulo(strU("Ignorado"));
    EXPECT_EQ(ctl.Pgb->value(), 5);
    EXPECT_EQ(ctl.lblMensaje->text(), strU("Mensaje"));
    EXPECT_EQ(ctl.lblTitulo->text(), strU("Título"));
    frm.show();
    EXPECT_EQ(ctl.Pgb->value(), 5);
    frm.Descargar();
    frm.show();
    EXPECT_EQ(ctl.Pgb->minimum(), 1);
    EXPECT_EQ(ctl.Pgb->maximum(), 100);
    // The title set while cleared is the stored one.
    EXPECT_EQ(ctl.lblTitulo->text(), strU("Ignorado"));
    EXPECT_EQ(ctl.lblMensaje->text(), QString());
    EXPECT_EQ(ctl.cmdCancelar->text(), QString());
    EXPECT_FALSE(ctl.cmdCancelar->isEnabled());
}

}  // namespace
