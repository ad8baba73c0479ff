/*
 * Drives real modal message boxes as a user would and checks both what they showed and what they
 * answered. ComprobarCasos turns each table row into a message; respMostrar shows it through
 * MensajesQt and fills a Vista with what was on screen. Showing a box blocks until it closes, so
 * the work on it is queued beforehand and runs from timers inside the box's own event loop. The
 * tables cover captions, order, defaults, keys and answers in both languages, and the last tests
 * the icons and the title of an untitled message.
 */
#include "plataforma/MensajesQt.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <span>

#include <gtest/gtest.h>

using namespace plataforma;

namespace plataforma {
// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of the
// enum. Failures then name the answer's number and not its raw bytes.
void PrintTo(Respuesta p_resp, std::ostream* p_os) { *p_os << "Respuesta " << static_cast<int>(p_resp); }
}  // namespace plataforma

namespace {

// What the box showed.
struct Vista {
    // Stays false when no box was ever seen, which tells the other fields' initial values from
    // observed ones.
    bool booMostrada = false;
    QString strTitulo;
    QString strTexto;
    // Starts as a format other than the expected plain text, so a field left unfilled cannot pass
    // for a right one.
    Qt::TextFormat formato = Qt::AutoText;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QStringList lstBotones;  // left to right
    // Empty when the box has no default button.
    QString strDefecto;
};

// Tecla: the button's access key with Alt, p_intBoton being the key.
enum class Accion { Intro, Escape, Pulsar, Tecla };

// The button box places its buttons by role and platform style, so the order of its children says
// nothing about the screen. Sorting by position gives what the user sees.
QList<QPushButton*> lstBotonesEnOrden(QMessageBox* p_caja) {
    QList<QPushButton*> lst = p_caja->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>();
    lst.removeIf([](QPushButton* p) { return !p->isVisible(); });
    // Positions are mapped to the box itself, which gives both buttons a common origin to compare.
    std::sort(lst.begin(), lst.end(), [p_caja](QPushButton* a, QPushButton* b) {
        return a->mapTo(p_caja, QPoint(0, 0)).x() < b->mapTo(p_caja, QPoint(0, 0)).x();
    });
    return lst;
}

// Shows the box through the service and, once it is on screen, notes what it shows and acts on it as
// a user would: a key goes to the widget with the focus.
Respuesta respMostrar(const Mensaje& p_msg, Accion p_accion, int p_intBoton, Vista& p_vista) {
    QObject contexto;  // stops the polling once the box has gone
    // Declared apart from its value so that the lambda can name itself when it queues another try.
    std::function<void()> mirar;
    // Captures the locals by reference, which holds because contexto dies with this function and
    // takes its pending timers along.
    mirar = [&]() {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not exist or be visible yet at the first tick; the look is repeated every 10
        // ms until it is.
        if (!caja || !caja->isVisible()) {
            QTimer::singleShot(10, &contexto, mirar);
            return;
        }
        // Everything is copied before acting, because the action may close the box and the caller
        // sees only the Vista afterwards.
        p_vista.booMostrada = true;
        p_vista.strTitulo = caja->windowTitle();
        p_vista.strTexto = caja->text();
        p_vista.formato = caja->textFormat();
        p_vista.icono = caja->icon();
        const QList<QPushButton*> lst = lstBotonesEnOrden(caja);
        for (QPushButton* boton : lst) p_vista.lstBotones.append(boton->text());
        if (caja->defaultButton()) p_vista.strDefecto = caja->defaultButton()->text();
        // No widget may have the focus when the window is not active; the key then goes to the box
        // itself.
        QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : caja;
        switch (p_accion) {
            case Accion::Intro: QTest::keyClick(destino, Qt::Key_Return); break;
            case Accion::Escape: QTest::keyClick(destino, Qt::Key_Escape); break;
            // Buttons are counted from 1, from left to right, so button 1 of Yes/No is Yes.
            case Accion::Pulsar: lst.at(p_intBoton - 1)->click(); break;
            case Accion::Tecla: {
                // Access keys work in the active window, which a box is for its user.
                caja->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(caja));
                // Asked again, since activating the window may have moved the focus.
                QWidget* pEnfocado = QApplication::focusWidget() ? QApplication::focusWidget() : caja;
                QTest::keyClick(pEnfocado, static_cast<Qt::Key>(p_intBoton), Qt::AltModifier);
                // An access key presses its button at once (the click follows); a key without one does nothing.
                if (std::none_of(lst.begin(), lst.end(), [](QPushButton* p) { return p->isDown(); })) {
                    // The box is closed by hand here; otherwise it would keep its event loop
                    // running and the call below would not return.
                    ADD_FAILURE() << "no button took the access key";
                    caja->done(0);
                    return;
                }
                break;
            }
        }
        // A box that ignored the action would leave the test waiting for ever.
        QPointer<QMessageBox> ptr(caja);
        // The guarded pointer turns null when the box is destroyed, so a late timer leaves a
        // finished box alone. Closing it with done(0) lets the test report a failure and go on.
        QTimer::singleShot(soporte_pruebas::kMsGuardaCuelgue, &contexto, [ptr]() {
            if (!ptr) return;
            ADD_FAILURE() << "the box stayed open";
            ptr->done(0);
        });
    };
    // Queued before the box exists: the timer cannot fire until an event loop runs, and that is
    // the one Mostrar starts.
    QTimer::singleShot(0, &contexto, mirar);
    MensajesQt servicio;
    // Blocks until the box closes, so the Vista is complete when the answer comes back.
    return servicio.Mostrar(p_msg);
}

struct Caso {
    Botones botones;
    // Counted from 1, like the default of a Mensaje; a number past the last button selects the
    // first.
    int intDefecto;
    QStringList lstBotones;
    // UTF-8 with its ampersand, as in "&Sí"; it is decoded before comparing.
    const char* pszDefecto;
    Accion accion;
    int intBoton;  // for Accion::Pulsar, counted from 1; for Accion::Tecla, the key
    Respuesta resp;
};

// Each box shows its buttons in order with their captions and default, and the action gives the answer.
void ComprobarCasos(std::span<const Caso> p_casos) {
    for (const Caso& c : p_casos) {
        // Names the row in a failure. The key is spelled out only for access keys, as the number
        // means something else in the other actions.
        SCOPED_TRACE(QStringLiteral("botones %1, defecto %2, acción %3, tecla %4")
                         .arg(static_cast<int>(c.botones))
                         .arg(c.intDefecto)
                         .arg(static_cast<int>(c.accion))
                         .arg(c.accion == Accion::Tecla ? QKeySequence(c.intBoton).toString() : QString())
                         .toStdString());
        Mensaje msg;
        msg.strTitulo = QStringLiteral("Declaración 582");
        // Holds '<', '>' and '&', which a box that read its text as markup could swallow or alter.
        msg.strTexto = QStringLiteral("¿Desea guardar <los cambios> & salir?");
        msg.botones = c.botones;
        msg.intBotonDefecto = c.intDefecto;
        Vista vista;
        EXPECT_EQ(respMostrar(msg, c.accion, c.intBoton, vista), c.resp);
        // Leaves the whole function, remaining rows included, as an unseen box has left nothing to
        // compare.
        ASSERT_TRUE(vista.booMostrada);
        EXPECT_EQ(vista.strTitulo, msg.strTitulo);
        EXPECT_EQ(vista.strTexto, msg.strTexto);
        EXPECT_EQ(vista.formato, Qt::PlainText);  // the '<' and '&' are shown as written
        EXPECT_EQ(vista.lstBotones, c.lstBotones);
        EXPECT_EQ(vista.strDefecto, QString::fromUtf8(c.pszDefecto));
    }
}

}  // namespace

// Escape gives the cancelling answer whatever the default: Cancel where there is one, No in
// Yes/No, Abort in Abort/Retry/Ignore, and OK when it is the only button. Enter follows the
// default, so with default 2 in OK/Cancel it gives Cancel. Clicks and access keys are tried on
// buttons other than the default, so the default cannot give the right answer by chance.
TEST(MensajesQt, BotonesOrdenDefectoYRespuesta) {
    // Captions keep their ampersand, because a button's text includes the mark of its access key.
    const QStringList lstARI = {"&Anular", "&Reintentar", "&Omitir"};
    const QStringList lstRC = {"&Reintentar", "&Cancelar"};
    const QStringList lstSNC = {"&Sí", "&No", "&Cancelar"};
    const QStringList lstSN = {"&Sí", "&No"};
    const QStringList lstAC = {"&Aceptar", "&Cancelar"};
    // clang-format off
    const Caso kCasos[] = {
        {Botones::Aceptar,                  1, {"&Aceptar"},              "&Aceptar",    Accion::Intro,  0, Respuesta::Aceptar},
        {Botones::Aceptar,                  1, {"&Aceptar"},              "&Aceptar",    Accion::Escape, 0, Respuesta::Aceptar},
        {Botones::AceptarCancelar,          2, lstAC,                     "&Cancelar",   Accion::Intro,  0, Respuesta::Cancelar},
        {Botones::AceptarCancelar,          1, lstAC,                     "&Aceptar",    Accion::Escape, 0, Respuesta::Cancelar},
        {Botones::AbortarReintentarIgnorar, 3, lstARI,                    "&Omitir",     Accion::Intro,  0, Respuesta::Ignorar},
        {Botones::AbortarReintentarIgnorar, 2, lstARI,                    "&Reintentar", Accion::Pulsar, 1, Respuesta::Abortar},
        {Botones::AbortarReintentarIgnorar, 3, lstARI,                    "&Omitir",     Accion::Tecla,  Qt::Key_R, Respuesta::Reintentar},
        {Botones::AbortarReintentarIgnorar, 1, lstARI,                    "&Anular",     Accion::Escape, 0, Respuesta::Abortar},
        {Botones::SiNoCancelar,             2, lstSNC,                    "&No",         Accion::Intro,  0, Respuesta::No},
        {Botones::SiNoCancelar,             1, lstSNC,                    "&Sí",         Accion::Escape, 0, Respuesta::Cancelar},
        {Botones::SiNoCancelar,             3, lstSNC,                    "&Cancelar",   Accion::Pulsar, 1, Respuesta::Si},
        {Botones::SiNo,                     1, lstSN,                     "&Sí",         Accion::Intro,  0, Respuesta::Si},
        {Botones::SiNo,                     1, lstSN,                     "&Sí",         Accion::Escape, 0, Respuesta::No},
        // No third button: the first is the default.
        {Botones::SiNo,                     3, lstSN,                     "&Sí",         Accion::Pulsar, 2, Respuesta::No},
        // A question answered No by its key while Yes is the default, as on the first start.
        {Botones::SiNo,                     1, lstSN,                     "&Sí",         Accion::Tecla,  Qt::Key_N, Respuesta::No},
        {Botones::SiNoCancelar,             1, lstSNC,                    "&Sí",         Accion::Tecla,  Qt::Key_C, Respuesta::Cancelar},
        {Botones::AceptarCancelar,          2, lstAC,                     "&Cancelar",   Accion::Tecla,  Qt::Key_A, Respuesta::Aceptar},
        {Botones::ReintentarCancelar,       1, lstRC,                     "&Reintentar", Accion::Intro,  0, Respuesta::Reintentar},
        {Botones::ReintentarCancelar,       1, lstRC,                     "&Reintentar", Accion::Escape, 0, Respuesta::Cancelar},
        // The store's wait for another workstation: Retry by its access key, whichever is the default.
        {Botones::ReintentarCancelar,       2, lstRC,                     "&Cancelar",   Accion::Tecla,  Qt::Key_R, Respuesta::Reintentar},
    };
    // clang-format on
    ComprobarCasos(kCasos);
}

// In Basque every box has Basque captions, each with its own key, and is answered by them.
TEST(MensajesQt, BotonesEnEuskeraConSusTeclas) {
    // Set before any box is built and kept for the whole table, since the captions depend on the
    // language in force.
    IdiomaProgramaEnUso euskera(QStringLiteral("E"));
    // A key is unique only within its box: E is Abort here and No in the Yes/No boxes below, while
    // B is Ignore here and Yes there.
    const QStringList lstARI = {"&Ezeztatu", "&Saiatu berriro", "&Baztertu"};
    const QStringList lstSNC = {"&Bai", "&Ez", "&Utzi"};
    const QStringList lstSN = {"&Bai", "&Ez"};
    const QStringList lstRC = {"&Saiatu berriro", "&Utzi"};
    // clang-format off
    const Caso kCasos[] = {
        {Botones::Aceptar,                  1, {"&Ados"},                 "&Ados",           Accion::Tecla,  Qt::Key_A, Respuesta::Aceptar},
        {Botones::AceptarCancelar,          1, {"&Ados", "&Utzi"},        "&Ados",           Accion::Tecla,  Qt::Key_U, Respuesta::Cancelar},
        {Botones::AbortarReintentarIgnorar, 3, lstARI,                    "&Baztertu",       Accion::Tecla,  Qt::Key_E, Respuesta::Abortar},
        {Botones::AbortarReintentarIgnorar, 1, lstARI,                    "&Ezeztatu",       Accion::Tecla,  Qt::Key_S, Respuesta::Reintentar},
        {Botones::AbortarReintentarIgnorar, 1, lstARI,                    "&Ezeztatu",       Accion::Tecla,  Qt::Key_B, Respuesta::Ignorar},
        {Botones::SiNoCancelar,             1, lstSNC,                    "&Bai",            Accion::Tecla,  Qt::Key_E, Respuesta::No},
        {Botones::SiNoCancelar,             2, lstSNC,                    "&Ez",             Accion::Escape, 0,         Respuesta::Cancelar},
        {Botones::SiNo,                     1, lstSN,                     "&Bai",            Accion::Tecla,  Qt::Key_E, Respuesta::No},
        {Botones::SiNo,                     2, lstSN,                     "&Ez",             Accion::Tecla,  Qt::Key_B, Respuesta::Si},
        {Botones::ReintentarCancelar,       2, lstRC,                     "&Utzi",           Accion::Tecla,  Qt::Key_S, Respuesta::Reintentar},
        {Botones::ReintentarCancelar,       1, lstRC,                     "&Saiatu berriro", Accion::Escape, 0,         Respuesta::Cancelar},
    };
    // clang-format on
    ComprobarCasos(kCasos);
}

// The buttons and default are left as a new Mensaje has them, so Enter closes each box with
// Aceptar and only the icon changes between rows.
TEST(MensajesQt, Iconos) {
    struct Caso {
        Icono icono;
        QMessageBox::Icon iconoQt;
    };
    const Caso kCasos[] = {
        {Icono::Ninguno, QMessageBox::NoIcon},          {Icono::Critico, QMessageBox::Critical},
        {Icono::Pregunta, QMessageBox::Question},       {Icono::Exclamacion, QMessageBox::Warning},
        {Icono::Informacion, QMessageBox::Information},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(static_cast<int>(c.icono));
        Mensaje msg;
        msg.strTexto = QStringLiteral("Aviso");
        msg.icono = c.icono;
        Vista vista;
        EXPECT_EQ(respMostrar(msg, Accion::Intro, 0, vista), Respuesta::Aceptar);
        EXPECT_EQ(vista.icono, c.iconoQt);
    }
}

TEST(MensajesQt, SinTituloMuestraElNombreDelPrograma) {
    Mensaje msg;
    msg.strTexto = QStringLiteral("Proceso terminado");
    Vista vista;
    EXPECT_EQ(respMostrar(msg, Accion::Intro, 0, vista), Respuesta::Aceptar);
    ASSERT_TRUE(vista.booMostrada);
    // Checked first, because an empty title would equal an empty program name and the comparison
    // below would prove nothing.
    EXPECT_FALSE(vista.strTitulo.isEmpty());
    EXPECT_EQ(vista.strTitulo, QGuiApplication::applicationDisplayName());
}
