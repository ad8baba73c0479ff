#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class F_BUSCAR_BD;
}

namespace programa {

// Lets the user confirm or choose where last year's data database is, by the name it must have.
// Castilian only, whatever the program's language.
class F_BUSCAR_BD : public QDialog {
    Q_OBJECT

public:
    explicit F_BUSCAR_BD(QWidget* p_padre = nullptr);
    ~F_BUSCAR_BD() override;

    // In: the proposed path, whose file name the chosen file must have; out: the accepted path.
    const QString& strBDE() const { return m_strBDE; }
    void strBDE(const QString& p_str) { m_strBDE = p_str; }
    // The first part of the caption.
    const QString& strAplicacion() const { return m_strAplicacion; }
    void strAplicacion(const QString& p_str) { m_strAplicacion = p_str; }
    bool booAceptado() const { return m_booAceptado; }
    const QString& strFiltro() const { return m_strFiltro; }
    const QString& strErrorNombreFichero() const { return m_strErrorNombreFichero; }
    const QString& strErrorFicheroInexistente() const { return m_strErrorFicheroInexistente; }

    // Loads the window from strAplicacion and strBDE and shows it modally; unattended, "&Cancelar".
    int intMostrar();
    // Escape and the close box are "&Cancelar".
    void reject() override;

private:
    void Form_Load();
    void cmdExaminar_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    std::unique_ptr<Ui::F_BUSCAR_BD> m_ui;
    QString m_strBDE;
    QString m_strAplicacion;
    bool m_booAceptado = false;
    QString m_strFiltro;
    QString m_strErrorNombreFichero;
    QString m_strErrorFicheroInexistente;
};

}  // namespace programa
