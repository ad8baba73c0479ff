// The progress window on the offscreen platform, driven as the print run drives it: the Cancel caption by
// language, the bar and its percentage, and the cancel question from the button and the close box.

#include "modimp/lib/gestor_progreso/clsGestorProgreso.h"
#include "modimp/lib/gestor_progreso/frmProgreso.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/textos_caben.h"
#include "plataforma/PaginasCodigo.h"

#include <QFile>
#include <QHash>

#include "gestor_pantallas/ConversionTwips.h"
#include "plataforma/Mensajes.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using gestor_progreso::clsGestorProgreso;
using soporte_pruebas::cur;
using soporte_pruebas::strU;

namespace {

// Finds the window's labels, button and frame by object name. The window keeps ownership, so a
// Controles must not outlive it, and a name that isn't found leaves a null pointer.
struct Controles {
    explicit Controles(QWidget& p_frm)
        : lblProgreso(p_frm.findChild<QLabel*>(strU("lblProgreso"))),
          lblPorcentajeProgreso(p_frm.findChild<QLabel*>(strU("lblPorcentajeProgreso"))),
          lblProceso(p_frm.findChild<QLabel*>(strU("lblProceso"))),
          lblProcesoGeneral(p_frm.findChild<QLabel*>(strU("lblProcesoGeneral"))),
          cmdCancelar(p_frm.findChild<QPushButton*>(strU("cmdCancelar"))),
          fraEtiqueta(p_frm.findChild<QWidget*>(strU("fraEtiqueta"))) {}
    // Asserted before the pointers are used, so a renamed widget gives a test failure and not a
    // null dereference.
    bool booCompletos() const {
        return lblProgreso && lblPorcentajeProgreso && lblProceso && lblProcesoGeneral && cmdCancelar && fraEtiqueta;
    }
    QLabel* lblProgreso;
    QLabel* lblPorcentajeProgreso;
    QLabel* lblProceso;
    QLabel* lblProcesoGeneral;
    QPushButton* cmdCancelar;
    QWidget* fraEtiqueta;
};

// As the driver prepares it.
void Preparar(clsGestorProgreso& p_ges, const QString& p_strIdioma) {
    p_ges.strIdioma(p_strIdioma);
    p_ges.strTituloProceso(strU("Modelo 582"));
    p_ges.strMensajeCancelacion(strU("¿Cancelar?"));
    // Progress is set to 0 before the window is shown, so each test starts with the bar and its
    // percentage hidden.
    p_ges.curProgreso(cur("0"));
    p_ges.Mostrar();
}

TEST(clsGestorProgreso, BotonSegunIdioma) {
    struct Caso {
        const char* strIdioma;
        const char* strBoton;
    };
    // Blanks around the code and its case don't matter: " C " and "c" both give the Spanish
    // caption, while E gives the Basque one.
    for (const Caso& c : {Caso{"c", "&Cancelar"}, Caso{" C ", "&Cancelar"}, Caso{"E", "&Ezeztatu"}, Caso{"", "&Ezeztatu"}}) {
        SCOPED_TRACE(c.strIdioma);
        clsGestorProgreso ges;
        Preparar(ges, strU(c.strIdioma));
        EXPECT_EQ(Controles(ges.Ventana()).cmdCancelar->text(), strU(c.strBoton));
        EXPECT_TRUE(ges.Ventana().isVisible());
        EXPECT_EQ(ges.Ventana().windowTitle(), strU("Modelo 582"));
        // The wait cursor is the application's override cursor, so it is read from QApplication
        // and not from the window.
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // Each ges has been destroyed at the end of its pass, and each must have taken back its
    // override cursor; one left over would show here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(clsGestorProgreso, BarraYPorcentaje) {
    clsGestorProgreso ges;
    Preparar(ges, strU("C"));
    QWidget& frm = ges.Ventana();
    const Controles ctl(frm);
    ASSERT_TRUE(ctl.booCompletos());
    // Expected sizes go through the same twips conversion as the window, so the checks hold
    // whatever the screen's resolution.
    auto px = [&frm](qint32 p_lng) { return gestor_pantallas::twips::intPixeles(frm, p_lng); };
    const int intIzquierda = px(60);
    const QColor colAzul(0, 0, 255);

    // At 0 both the bar and its percentage are hidden, not drawn with no width.
    EXPECT_FALSE(ctl.lblProgreso->isVisible());
    EXPECT_FALSE(ctl.lblPorcentajeProgreso->isVisible());
    EXPECT_EQ(ges.curProgreso(), cur("0"));

    ges.curProgreso(cur("3"));
    EXPECT_TRUE(ctl.lblProgreso->isVisible());
    EXPECT_EQ(ctl.lblPorcentajeProgreso->text(), strU("3%"));
    // At 3 % the percentage stays at the bar's left edge and keeps the window's background. From
    // the 50 % case below on, it sits centred on the bar in white over blue.
    EXPECT_EQ(ctl.lblPorcentajeProgreso->x(), intIzquierda);
    EXPECT_EQ(ctl.lblPorcentajeProgreso->palette().color(QPalette::Window), frm.palette().color(QPalette::Window));
    EXPECT_EQ(ctl.lblProgreso->width(), px(150));  // 3 % of 4995 twips
    EXPECT_EQ(ges.curProgreso(), cur("3"));

    ges.curProgreso(cur("50"));
    EXPECT_EQ(ctl.lblPorcentajeProgreso->text(), strU("50%"));
    // Half of 4995 twips is 2497.5, which counts as 2498.
    EXPECT_EQ(ctl.lblProgreso->width(), px(2498));
    const int intCentro = ctl.lblPorcentajeProgreso->x() + ctl.lblPorcentajeProgreso->width() / 2;
    // Both halves are integer divisions, so the two centres may differ by one pixel.
    EXPECT_NEAR(intCentro, intIzquierda + ctl.lblProgreso->width() / 2, 1);
    EXPECT_EQ(ctl.lblPorcentajeProgreso->palette().color(QPalette::Window), colAzul);
    EXPECT_EQ(ctl.lblPorcentajeProgreso->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(ges.curProgreso(), cur("50"));
    ges.strProcesoEnCurso(strU("Declaración 1"));
    ges.strProcesoGeneral(strU("1 de 2"));
    EXPECT_EQ(ctl.lblProceso->text(), strU("Declaración 1"));
    EXPECT_EQ(ctl.lblProcesoGeneral->text(), strU("1 de 2"));
    EXPECT_TRUE(frm.grab().save(QDir(strU(DIR_ARTEFACTOS)).filePath(strU("frmProgreso.png"))));

    // A value over 100 is cut to 100: 250 gives the full 4995 twips, the text 100%, and 100 again
    // when read back.
    for (const char* strValor : {"100", "250"}) {
        SCOPED_TRACE(strValor);
        ges.curProgreso(cur(strValor));
        EXPECT_EQ(ctl.lblPorcentajeProgreso->text(), strU("100%"));
        EXPECT_EQ(ctl.lblProgreso->width(), px(4995));
        EXPECT_EQ(ges.curProgreso(), cur("100"));
    }
    ges.curProgreso(cur("0"));
    EXPECT_FALSE(ctl.lblProgreso->isVisible());
    EXPECT_EQ(ges.curProgreso(), cur("0"));
}

// A run changes the window without turning the event loop: each change is on the screen at once, and
// the screen shows what a full painting of the window would.
TEST(clsGestorProgreso, CadaCambioSeVeEnseguidaComoLaVentanaEntera) {
    clsGestorProgreso ges;
    Preparar(ges, strU("C"));
    QWidget& frm = ges.Ventana();
    // The first painting must be over before the pictures are compared; otherwise a late expose
    // could pass for the effect of a change.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    soporte_pruebas::ProcesarEventosPendientes();
    // Takes what is already on the screen, whereas imgEntera paints the whole window again. Both
    // end in the same pixel format, so a difference can only come from the drawing.
    const auto imgPantalla = [&frm] {
        return frm.screen()->grabWindow(frm.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto imgEntera = [&frm] { return frm.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // The order matters, as each step must look different from the one before. "Fin" after a long
    // text shows that the old text is erased, and 100, 0, 7 takes the bar from full to hidden and
    // back.
    const std::function<void()> kCambios[] = {
        [&] { ges.curProgreso(cur("3")); },
        [&] { ges.strProcesoEnCurso(strU("Generando el documento PDF de la declaración 12345678Z")); },
        [&] { ges.curProgreso(cur("50")); },
        [&] { ges.strProcesoEnCurso(strU("Fin")); },
        [&] { ges.strProcesoGeneral(strU("Declaración 1 de 2")); },
        [&] { ges.curProgreso(cur("100")); },
        [&] { ges.curProgreso(cur("0")); },
        [&] { ges.curProgreso(cur("7")); },
        [&] { ges.strProcesoGeneral(QString()); },
    };
    int intPaso = 0;
    for (const auto& Cambiar : kCambios) {
        SCOPED_TRACE(intPaso++);
        const QImage imgAntes = imgPantalla();
        Cambiar();
        // No events are processed between the change and this picture, so a repaint that was
        // merely queued would leave it equal to imgAntes.
        const QImage imgDespues = imgPantalla();
        EXPECT_NE(imgDespues, imgAntes);
        EXPECT_EQ(imgDespues, imgEntera());
    }
}

TEST(clsGestorProgreso, PreguntaAntesDeCancelar) {
    struct Caso {
        bool booBotonCierre;
        plataforma::Respuesta respuesta;
    };
    // Both ways of cancelling are crossed with both answers, as only the pair of close box and Yes
    // hides the window.
    for (const Caso& c : {Caso{false, plataforma::Respuesta::No}, Caso{true, plataforma::Respuesta::No},
                          Caso{false, plataforma::Respuesta::Si}, Caso{true, plataforma::Respuesta::Si}}) {
        SCOPED_TRACE(std::to_string(c.booBotonCierre) + " " + std::to_string(int(c.respuesta)));
        plataforma::RegistroMensajesEnUso registro;
        // The answer is set beforehand because the question is asked and answered inside the click
        // or the close call itself.
        registro->Responder(c.respuesta);
        clsGestorProgreso ges;
        Preparar(ges, strU("C"));
        if (c.booBotonCierre)
            ges.Ventana().close();
        else
            QTest::mouseClick(Controles(ges.Ventana()).cmdCancelar, Qt::LeftButton);
        // Stops the case here if no question was asked, since the checks below read the last
        // message.
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTexto, strU("¿Cancelar?"));
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Modelo 582"));
        EXPECT_EQ(registro->Ultimo().botones, plataforma::Botones::SiNo);
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Pregunta);
        const bool booSi = c.respuesta == plataforma::Respuesta::Si;
        EXPECT_EQ(ges.booCancelado(), booSi);
        // Only a confirmed close from the close box takes the window away.
        EXPECT_EQ(ges.Ventana().isVisible(), !(booSi && c.booBotonCierre));
    }
}

TEST(clsGestorProgreso, PreguntaPorElServicioDelLlamador) {
    plataforma::RegistroMensajesEnUso registroGeneral;
    // Declared outside the inner block so that it outlives the ges that is given its address.
    plataforma::RegistroMensajes propio;
    propio.Responder(plataforma::Respuesta::Si);
    {
        clsGestorProgreso ges;
        ges.ServicioMensajes(&propio);
        Preparar(ges, strU("C"));
        QTest::mouseClick(Controles(ges.Ventana()).cmdCancelar, Qt::LeftButton);
        EXPECT_TRUE(ges.booCancelado());
    }
    EXPECT_EQ(propio.Count(), 1);
    // The platform's register was in use all along, so a count of 0 shows that the caller's
    // service replaced it and was not merely added.
    EXPECT_EQ(registroGeneral->Count(), 0);
    // Without a service of its own the platform's asks, with the default question.
    clsGestorProgreso ges;
    // Preparar is not used here: it would set a cancel question, and this case needs none so that
    // the default one is asked.
    ges.strIdioma(strU("C"));
    ges.Mostrar();
    QTest::mouseClick(Controles(ges.Ventana()).cmdCancelar, Qt::LeftButton);
    ASSERT_EQ(registroGeneral->Count(), 1);
    EXPECT_EQ(registroGeneral->Ultimo().strTexto, strU("¿Está Vd. seguro que desea cancelar el proceso?"));
}

}  // namespace

namespace {

// The steps of a print run as the module reports them, in both languages, each measured against the
// window's labels: the texts are the module's messages of kind MEN.
TEST(clsGestorProgreso, LosTextosDeCadaPasoCaben) {
    QFile fic(strU(FICHERO_MENSAJES));
    ASSERT_TRUE(fic.open(QIODevice::ReadOnly));
    QHash<QString, QStringList> hshMensajes;
    for (const QByteArray& bytLinea : fic.readAll().split('\n')) {
        // A line such as "113|MEN|a|b" is kept under "113" with a as text 0 and b as text 1. Lines
        // of another kind or with fewer than four pieces are passed over, and trimming takes off
        // the CR left by the split at LF.
        const QStringList lst = plataforma::strDe1252(bytLinea.trimmed()).split(u'|');
        if (lst.size() >= 4 && lst[1] == strU("MEN")) hshMensajes.insert(lst[0], {lst[2], lst[3]});
    }
    const char* const kPasos[] = {"113", "114", "115", "116", "117", "118", "119", "143", "144"};
    // The index also picks the text in hshMensajes: 0 for C, 1 for E.
    for (int intIdioma = 0; intIdioma < 2; ++intIdioma) {
        const QString strIdioma = intIdioma == 0 ? strU("C") : strU("E");
        SCOPED_TRACE(strIdioma.toStdString());
        clsGestorProgreso ges;
        Preparar(ges, strIdioma);
        // At 50 % the bar and its percentage are visible, so they are there when the window's
        // texts are measured.
        ges.curProgreso(cur("50"));
        ges.strProcesoGeneral(hshMensajes.value(strU("155")).value(intIdioma).trimmed() + strU(" 999 / 999"));
        for (const char* szPaso : kPasos) {
            SCOPED_TRACE(szPaso);
            // A missing number would give an empty text, which fits anywhere, so its presence is
            // checked first.
            ASSERT_TRUE(hshMensajes.contains(strU(szPaso)));
            ges.strProcesoEnCurso(hshMensajes.value(strU(szPaso)).value(intIdioma));
            soporte_pruebas::ComprobarTextosCaben(ges.Ventana(), strU("frmProgreso_") + strU(szPaso), strIdioma,
                                                  strU(DIR_ARTEFACTOS "/textos"));
        }
    }
}

}  // namespace
