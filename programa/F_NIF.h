#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class F_NIF;
}

namespace programa {

// Replaces a filer's NIF: the caller gives the current one in strNif; the dialog checks the new one,
// refuses one that a person has already, changes the person's row and hands the new NIF back in strNif
// with booModificado. The caller holds the data to itself meanwhile (exclusive network access).
class F_NIF : public QDialog {
    Q_OBJECT

public:
    explicit F_NIF(QWidget* p_padre = nullptr);
    ~F_NIF() override;

    QString strNif;
    bool booModificado = false;
    QString strIdioma = QStringLiteral("C");

    // Loads and shows the dialog modally, centred on its owner; unattended, "&Cancelar".
    int intMostrar();
    // 0 accepts, 1 cancels.
    void Cmd_Click(int p_intIndex);
    // Escape is "&Cancelar".
    void reject() override;

protected:
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Form_Load();
    void Txt_LostFocus();
    bool booValidarNif(const QString& p_strNif);
    bool booExisteNif(const QString& p_strNif);
    bool booActualizarNif(const QString& p_strNif);

    std::unique_ptr<Ui::F_NIF> m_ui;
    QString m_strNombre = QStringLiteral("F_NIF");
    QString m_strNifActual;
    bool m_booCargado = false;
};

}  // namespace programa
