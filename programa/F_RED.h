#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class F_RED;
}

namespace programa {

// Asks the type of installation of this workstation: for this computer alone or in a network folder.
class F_RED : public QDialog {
    Q_OBJECT

public:
    explicit F_RED(QWidget* p_padre = nullptr);
    ~F_RED() override;

    // "Instalación en Red" was chosen.
    bool booRed() const { return m_booRed; }
    // Modal; unattended, "Continuar" with the option as it stands (the local installation).
    int intMostrar();
    // Only "Continuar" closes the window: Escape and the window manager's close do nothing.
    void reject() override;

private:
    void cmdContinuar_Click();

    std::unique_ptr<Ui::F_RED> m_ui;
    bool m_booRed = false;
};

}  // namespace programa
