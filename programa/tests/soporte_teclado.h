#pragma once

// Typing as a user does at a window that has just opened: every key goes to the widget that has the
// focus when it is pressed, and what that widget showed as the window opened is kept.

#include "tests/soporte/soporte_pruebas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace soporte_teclado {

// A button pressed by its access key is clicked a moment later, once it has shown itself pressed.
inline bool booNingunBotonPulsado() {
    for (QWidget* wgt : QApplication::allWidgets())
        if (auto* cmd = qobject_cast<QAbstractButton*>(wgt); cmd && cmd->isDown()) return false;
    return true;
}

// Keys named in angle brackets as a key sequence writes them ("<Tab>", "<Alt+A>", "<F4>", "<Down>"); the
// text between them is typed character by character. A key returns when what it started is done (the
// click of the button of an access key included), and a modal window it opened has closed, so the keys
// after it go to whatever has the focus then.
inline void Teclear(const QString& p_strTeclas) {
    qsizetype i = 0;
    while (i < p_strTeclas.size()) {
        QWidget* pFoco = QApplication::focusWidget();
        if (!pFoco) {
            ADD_FAILURE() << "nothing has the focus for \"" << p_strTeclas.mid(i).toStdString() << '"';
            return;
        }
        if (p_strTeclas[i] != u'<') {
            QTest::keyClicks(pFoco, p_strTeclas.mid(i, 1));
            ++i;
            continue;
        }
        const qsizetype lngFin = p_strTeclas.indexOf(u'>', i);
        const QString strTecla = p_strTeclas.mid(i + 1, lngFin - i - 1);
        const QKeySequence sec = QKeySequence::fromString(strTecla, QKeySequence::PortableText);
        if (lngFin < 0 || sec.isEmpty()) {
            ADD_FAILURE() << "no key \"" << strTecla.toStdString() << '"';
            return;
        }
        QTest::keyClick(pFoco, sec[0].key(), sec[0].keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor(booNingunBotonPulsado, soporte_pruebas::kMsGuardaCuelgue));
        i = lngFin + 1;
    }
}

// The offscreen platform leaves no window active once a modal window has closed, where a window manager
// activates its owner again: the test does it for the window manager.
inline void ReactivarDueno(QWidget& p_frm) {
    p_frm.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&p_frm));
}

// The control that has the focus as its window opens, and what it shows: a box's text and its selected
// part, a combo box's line, a list's or grid's current row.
struct FocoAlAbrir {
    QString strControl;
    QString strTexto;
    QString strSeleccion;
    friend bool operator==(const FocoAlAbrir&, const FocoAlAbrir&) = default;
    friend void PrintTo(const FocoAlAbrir& p_f, std::ostream* p_os) {
        *p_os << p_f.strControl.toStdString() << " \"" << p_f.strTexto.toStdString() << "\" selected \""
              << p_f.strSeleccion.toStdString() << '"';
    }
};

inline FocoAlAbrir focoAhora() {
    FocoAlAbrir foco;
    QWidget* pFoco = QApplication::focusWidget();
    if (!pFoco) return foco;
    foco.strControl = pFoco->objectName();
    if (auto* txt = qobject_cast<QLineEdit*>(pFoco)) {
        foco.strTexto = txt->text();
        foco.strSeleccion = txt->selectedText();
    } else if (auto* cbo = qobject_cast<QComboBox*>(pFoco)) {
        foco.strTexto = cbo->currentText();
    } else if (auto* lst = qobject_cast<QAbstractItemView*>(pFoco)) {
        foco.strTexto = lst->currentIndex().data().toString();
    }
    return foco;
}

// Runs p_fnAccion on the window that p_fnVentana gives once it is ready (nullptr until then), from a
// timer, so that it runs inside the wait of whatever opened the window; a window that never comes is a
// failure.
inline void CuandoSeAbra(std::function<QWidget*()> p_fnVentana, std::function<void(QWidget&)> p_fnAccion) {
    auto* pReloj = new QTimer(qApp);
    const QDeadlineTimer plazo(soporte_pruebas::kMsGuardaCuelgue);
    QObject::connect(pReloj, &QTimer::timeout, pReloj, [pReloj, plazo, p_fnVentana, p_fnAccion] {
        QWidget* frm = p_fnVentana();
        if (!frm && !plazo.hasExpired()) return;
        pReloj->stop();
        pReloj->deleteLater();
        if (!frm) {
            ADD_FAILURE() << "the window did not open";
            return;
        }
        soporte_pruebas::ProcesarEventosPendientes();
        p_fnAccion(*frm);
    });
    pReloj->start(5);
}

// The picture of a window as it opened, beside the tests of the build.
inline void Foto(QWidget& p_frm, const QString& p_strNombre) {
    const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + QStringLiteral(".png"));
    EXPECT_TRUE(p_frm.grab().save(strRuta)) << strRuta.toStdString();
}

}  // namespace soporte_teclado
