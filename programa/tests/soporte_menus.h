#pragma once

// The main window's menus as a user works them: with the mouse, menu by menu.

#include "tests/soporte/soporte_pruebas.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace soporte_menus {

// What a menu command is to have done once its entry has been clicked, as the test sees it: fnHecho
// tells, szQue says it in a failure ("the filer list opened").
struct Efecto {
    const char* szQue;
    std::function<bool()> fnHecho;
};

// Opens each menu of the path with the mouse, as a user would, clicks the last entry and waits (within
// the guard against a hang) for p_efecto, the command's effect: an entry that fires is not yet a command
// that ran. An entry that is missing, hidden or disabled, a last entry that does not fire and a command
// without its effect are failures, and the menus opened so far are closed, so that no popup is left to
// take the clicks of the steps that follow (a click on a disabled entry does nothing and leaves its menu
// open).
inline void Elegir(QMainWindow& p_frm, std::initializer_list<const char*> p_lstRuta, const Efecto& p_efecto) {
    auto CerrarMenus = [] {
        while (QWidget* pAbierto = QApplication::activePopupWidget()) pAbierto->close();
    };
    QWidget* pDonde = p_frm.menuBar();
    bool booEjecutada = false;
    for (const char* szNombre : p_lstRuta) {
        QObject* pEntrada = p_frm.findChild<QObject*>(QString::fromLatin1(szNombre));
        auto* pMenu = qobject_cast<QMenu*>(pEntrada);
        QAction* pAccionEntrada = pMenu ? pMenu->menuAction() : qobject_cast<QAction*>(pEntrada);
        const QRect rect = !pAccionEntrada                   ? QRect()
                           : qobject_cast<QMenuBar*>(pDonde) ? static_cast<QMenuBar*>(pDonde)->actionGeometry(pAccionEntrada)
                                                             : static_cast<QMenu*>(pDonde)->actionGeometry(pAccionEntrada);
        if (!pAccionEntrada || !pAccionEntrada->isVisible() || !pAccionEntrada->isEnabled() || !rect.isValid()) {
            CerrarMenus();
            FAIL() << szNombre << (!pAccionEntrada          ? " is no menu entry"
                                   : !pAccionEntrada->isEnabled() ? " is disabled"
                                                                  : " is not shown in its menu");
        }
        QMetaObject::Connection conEjecutada;
        if (!pMenu)
            conEjecutada = QObject::connect(pAccionEntrada, &QAction::triggered, [&booEjecutada] { booEjecutada = true; });
        QTest::mouseMove(pDonde, rect.center());
        QTest::mouseClick(pDonde, Qt::LeftButton, {}, rect.center());
        QObject::disconnect(conEjecutada);
        if (pMenu) {
            // The offscreen platform leaves no window active once a popup has closed, where a window
            // manager gives the activation back to the main window at once: it gets it back in the
            // first events after the menu has closed, as there, while the command starts.
            if (QGuiApplication::platformName() == QLatin1String("offscreen"))
                QObject::connect(
                    pMenu, &QMenu::aboutToHide, &p_frm,
                    [&p_frm] { QTimer::singleShot(0, &p_frm, [&p_frm] { p_frm.activateWindow(); }); },
                    Qt::SingleShotConnection);
            if (!QTest::qWaitFor([pMenu] { return pMenu->isVisible(); }, soporte_pruebas::kMsGuardaCuelgue)) {
                CerrarMenus();
                FAIL() << szNombre << " did not open";
            }
            pDonde = pMenu;
        } else if (!booEjecutada) {
            CerrarMenus();
            FAIL() << szNombre << " was clicked and did not fire";
        } else if (!QTest::qWaitFor(p_efecto.fnHecho, soporte_pruebas::kMsGuardaCuelgue)) {
            CerrarMenus();
            FAIL() << szNombre << " fired and its command did not do what it does: " << p_efecto.szQue;
        }
    }
}

}  // namespace soporte_menus
