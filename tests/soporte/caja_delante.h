#pragma once

// What a real message box does to the focus, for the windows' tests, whose boxes a recorder answers
// without showing anything. A real box is the active window while it is up; once it has gone, the
// window under it is given the activation back by the window manager, later than the program goes on.
// Tapar, as the recorder's step at a box, puts a modal window in front and makes it the active one;
// Destapar closes it and activates the window again, as the window manager does after the box.
// Between the two the program goes on with its window inactive, as it does after a real box.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace soporte_pruebas {

class CajaDelante {
public:
    void Tapar() {
        m_caja = std::make_unique<QWidget>(nullptr, Qt::Dialog);
        m_caja->setObjectName(QStringLiteral("caja_delante"));
        m_caja->setWindowModality(Qt::ApplicationModal);
        m_caja->resize(200, 80);
        m_caja->show();
        m_caja->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_caja.get()));
    }
    void Destapar(QWidget& p_ventana) {
        m_caja.reset();
        p_ventana.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&p_ventana));
    }
    bool booTapada() const { return m_caja != nullptr; }

private:
    std::unique_ptr<QWidget> m_caja;
};

}  // namespace soporte_pruebas
