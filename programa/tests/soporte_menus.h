#pragma once

// The main window's menus as a user works them: with the mouse, menu by menu.

#include "tests/soporte/soporte_pruebas.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

namespace soporte_menus {

// Opens each menu of the path with the mouse, as a user would, and clicks the last entry.
inline void Elegir(QMainWindow& p_frm, std::initializer_list<const char*> p_lstRuta) {
    QWidget* pDonde = p_frm.menuBar();
    for (const char* szNombre : p_lstRuta) {
        QObject* pEntrada = p_frm.findChild<QObject*>(QString::fromLatin1(szNombre));
        ASSERT_TRUE(pEntrada) << szNombre;
        auto* pMenu = qobject_cast<QMenu*>(pEntrada);
        QAction* pAccionEntrada = pMenu ? pMenu->menuAction() : qobject_cast<QAction*>(pEntrada);
        ASSERT_TRUE(pAccionEntrada) << szNombre;
        const QRect rect = qobject_cast<QMenuBar*>(pDonde)
                               ? static_cast<QMenuBar*>(pDonde)->actionGeometry(pAccionEntrada)
                               : static_cast<QMenu*>(pDonde)->actionGeometry(pAccionEntrada);
        ASSERT_TRUE(rect.isValid()) << szNombre;
        QTest::mouseMove(pDonde, rect.center());
        QTest::mouseClick(pDonde, Qt::LeftButton, {}, rect.center());
        if (pMenu) {
            ASSERT_TRUE(QTest::qWaitFor([pMenu] { return pMenu->isVisible(); }, soporte_pruebas::kMsGuardaCuelgue)) << szNombre;
            pDonde = pMenu;
        }
    }
}

}  // namespace soporte_menus
