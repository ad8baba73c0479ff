#pragma once

// A user who types at once into a window that has just opened: no click first, each key to the control
// that has the focus when it is pressed, the window's events run between keys as between real key
// strokes, and the window accepted by an access key. What the control with the focus showed on opening
// is kept for the test to compare.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

namespace soporte_pruebas::tecleo {

struct Visto {
    QString strFoco;       // the control's name
    QString strClase;      // its kind
    QString strAlAbrir;    // its text, its list's entry or its grid's current row
    QString strSeleccion;  // the text selected in a box
    bool booCaja = false;  // a one-line text box
    QString strTecleado;   // its text after typing
    QString strFocoFinal;  // the control that has the focus after typing
    bool booCerrada = false;
};

inline QString strTexto(QWidget* p_w) {
    if (auto* txt = qobject_cast<QLineEdit*>(p_w)) return txt->text();
    if (auto* cbo = qobject_cast<QComboBox*>(p_w)) return cbo->currentText();
    if (auto* txt = qobject_cast<QPlainTextEdit*>(p_w)) return txt->toPlainText();
    if (auto* grd = qobject_cast<QAbstractItemView*>(p_w)) {
        const QModelIndex idx = grd->currentIndex();
        return idx.isValid() ? grd->model()->index(idx.row(), 0).data().toString() : QString();
    }
    return QString();
}

inline QString strSeleccion(QWidget* p_w) {
    if (auto* txt = qobject_cast<QLineEdit*>(p_w)) return txt->selectedText();
    if (auto* txt = qobject_cast<QPlainTextEdit*>(p_w)) return txt->textCursor().selectedText();
    return QString();
}

// Each key to the control that has the focus when it is pressed; '\t' is Tab, '\n' Return, '\v' Down.
inline void Teclear(const QString& p_strTecleo) {
    for (const QChar chr : p_strTecleo) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w) << "no control has the focus";
        if (chr == QLatin1Char('\t'))
            QTest::keyClick(w, Qt::Key_Tab);
        else if (chr == QLatin1Char('\n'))
            QTest::keyClick(w, Qt::Key_Return);
        else if (chr == QLatin1Char('\v'))
            QTest::keyClick(w, Qt::Key_Down);
        else
            QTest::keyClicks(w, QString(chr));
        QCoreApplication::processEvents();
    }
}

// Time enough for a button's click; a window that a box keeps open is seen as not closed.
inline constexpr int kMsClic = 5000;

// Takes down what the control with the focus shows, types the keys, then presses Alt with p_teclaAcceso
// (none: the keys accept the window themselves) and waits for the window to close: the access key clicks
// its button after a moment, as it shows it pressed.
inline void TeclearYAceptar(QDialog& p_dlg, const QString& p_strTecleo, Qt::Key p_teclaAcceso, Visto& p_visto) {
    // What the window does as it opens is done by the time the user sees it.
    ProcesarEventosPendientes();
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w) << "no control has the focus on opening";
    p_visto.strFoco = w->objectName();
    p_visto.strClase = QString::fromLatin1(w->metaObject()->className());
    p_visto.strAlAbrir = strTexto(w);
    p_visto.strSeleccion = strSeleccion(w);
    p_visto.booCaja = qobject_cast<QLineEdit*>(w) != nullptr;
    Teclear(p_strTecleo);
    p_visto.strTecleado = strTexto(w);
    p_visto.strFocoFinal = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    if (p_teclaAcceso != Qt::Key_unknown && p_dlg.isVisible())
        QTest::keyClick(QApplication::focusWidget(), p_teclaAcceso, Qt::AltModifier);
    p_visto.booCerrada = QTest::qWaitFor([&] { return !p_dlg.isVisible(); }, kMsClic);
}

// What every walk checks: the focus where the window puts it, showing what it should, a box's text
// selected whole (so that typing replaces it), and the window accepted.
inline void Comprobar(const Visto& p_visto, const QString& p_strFoco, const QString& p_strAlAbrir) {
    EXPECT_EQ(p_visto.strFoco, p_strFoco) << p_visto.strClase.toStdString();
    EXPECT_EQ(p_visto.strAlAbrir, p_strAlAbrir);
    if (p_visto.booCaja) {
        EXPECT_EQ(p_visto.strSeleccion, p_visto.strAlAbrir) << "the box that has the focus on opening does not select its text";
    }
    EXPECT_TRUE(p_visto.booCerrada) << "the keys did not accept the window; the control showed "
                                    << p_visto.strTecleado.toStdString() << " after typing, and the focus was in "
                                    << p_visto.strFocoFinal.toStdString();
}

}  // namespace soporte_pruebas::tecleo
