#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class F_RUTA_BD;
}

namespace programa {

// Asks the network folder where the workstations share their data, and creates it.
class F_RUTA_BD : public QDialog {
    Q_OBJECT

public:
    explicit F_RUTA_BD(QWidget* p_padre = nullptr);
    ~F_RUTA_BD() override;

    // A folder was accepted; it exists now.
    bool booAceptado() const { return m_booAceptado; }
    // The accepted folder as typed, trimmed, without its trailing separator.
    const QString& strRuta() const { return m_strRuta; }
    // Kept for the callers; the window is in Castilian only.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) { m_strIdioma = p_str; }

    // Modal; unattended, "&Cancelar".
    int intMostrar();
    // Escape is "&Cancelar".
    void reject() override;

private:
    void cmdExaminar_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    std::unique_ptr<Ui::F_RUTA_BD> m_ui;
    bool m_booAceptado = false;
    QString m_strRuta;
    QString m_strIdioma = QStringLiteral("C");
};

}  // namespace programa
