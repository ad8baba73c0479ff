#pragma once

// The steps a user takes in the installation's windows, as actions of the modal-window script: each one
// checks that it acts on the window it was written for, then finds its control by name and works it.

#include "plataforma/VentanasModales.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace acciones_ventanas {

inline bool booEnVentana(QDialog& p_dlg, const char* p_szVentana) {
    if (p_dlg.objectName() == QString::fromLatin1(p_szVentana)) return true;
    ADD_FAILURE() << "the script meant " << p_szVentana << " but " << p_dlg.objectName().toStdString()
                  << " is on screen";
    return false;
}

// Looks at the window without touching it.
inline plataforma::AccionVentana Mirar(const char* p_szVentana, std::function<void(QDialog&)> p_fn) {
    return [p_szVentana, p_fn](QDialog& p_dlg) {
        if (booEnVentana(p_dlg, p_szVentana)) p_fn(p_dlg);
    };
}

// A mouse click on a button or an option.
inline plataforma::AccionVentana Pulsar(const char* p_szVentana, const char* p_szControl) {
    return [p_szVentana, p_szControl](QDialog& p_dlg) {
        if (!booEnVentana(p_dlg, p_szVentana)) return;
        auto* pBoton = p_dlg.findChild<QAbstractButton*>(QString::fromLatin1(p_szControl));
        ASSERT_TRUE(pBoton) << p_szControl;
        ASSERT_TRUE(pBoton->isVisible() && pBoton->isEnabled()) << p_szControl;
        QPoint pto = pBoton->rect().center();
        // An option takes clicks on its circle and its text only, not on the rest of its width.
        if (qobject_cast<QRadioButton*>(pBoton)) {
            QStyleOptionButton opcion;
            opcion.initFrom(pBoton);
            pto = pBoton->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opcion, pBoton).center();
        }
        QTest::mouseClick(pBoton, Qt::LeftButton, {}, pto);
    };
}

// Replaces the text of a text box by typing.
inline plataforma::AccionVentana Escribir(const char* p_szVentana, const char* p_szControl, const QString& p_strTexto) {
    return [p_szVentana, p_szControl, p_strTexto](QDialog& p_dlg) {
        if (!booEnVentana(p_dlg, p_szVentana)) return;
        auto* pTexto = p_dlg.findChild<QLineEdit*>(QString::fromLatin1(p_szControl));
        ASSERT_TRUE(pTexto) << p_szControl;
        pTexto->setFocus();
        pTexto->selectAll();
        QTest::keyClick(pTexto, Qt::Key_Delete);
        QTest::keyClicks(pTexto, p_strTexto);
    };
}

// The picture of the window, kept beside the tests of the build.
inline plataforma::AccionVentana Fotografiar(const char* p_szVentana) {
    return [p_szVentana](QDialog& p_dlg) {
        if (!booEnVentana(p_dlg, p_szVentana)) return;
        const QString strRuta =
            QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(QString::fromLatin1(p_szVentana) + QStringLiteral(".png"));
        EXPECT_TRUE(p_dlg.grab().save(strRuta)) << strRuta.toStdString();
    };
}

// The label shows the path, or the path with names from the left (after the first) shown as "..":
// never another path.
inline bool booMuestraRuta(const QString& p_strMostrada, const QString& p_strRuta) {
    const QStringList lstMostrada = p_strMostrada.split(QLatin1Char('/'));
    const QStringList lstRuta = p_strRuta.split(QLatin1Char('/'));
    if (lstMostrada.size() != lstRuta.size() || lstMostrada.first() != lstRuta.first()) return false;
    bool booAbreviando = true;
    for (qsizetype i = 1; i < lstRuta.size(); ++i) {
        if (booAbreviando && i + 1 < lstRuta.size() && lstMostrada[i] == QStringLiteral("..")) continue;
        booAbreviando = false;
        if (lstMostrada[i] != lstRuta[i]) return false;
    }
    return true;
}

inline void Guion(plataforma::GuionVentanas& p_guion, std::initializer_list<plataforma::AccionVentana> p_lstAcciones) {
    for (const plataforma::AccionVentana& accion : p_lstAcciones) p_guion.Actuar(accion);
}

}  // namespace acciones_ventanas
