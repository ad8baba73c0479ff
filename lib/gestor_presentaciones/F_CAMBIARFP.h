#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLineEdit;

namespace Ui {
class F_CAMBIARFP;
}

namespace gestor_presentaciones {

class clsGesPresentacion;

// Switches a filer between direct debit, with a bank account checked by its control digits, and payment
// letter, and saves the choice at once through the filing manager's bank-data saver.
class F_CAMBIARFP : public QDialog {
    Q_OBJECT

public:
    explicit F_CAMBIARFP(QWidget* p_padre = nullptr);
    ~F_CAMBIARFP() override;

    // True when the window closed after a successful save.
    bool booAceptar() const { return m_booAceptar; }
    void booAceptar(bool p_boo) { m_booAceptar = p_boo; }
    // In: the method to preselect; out: true direct debit, false payment letter.
    bool booDomiciliacion() const { return m_booDomiciliacion; }
    void booDomiciliacion(bool p_boo) { m_booDomiciliacion = p_boo; }
    // The bank texts as typed, trimmed, without leading zeros added; all empty for a payment letter.
    const QString& strEntidad() const { return m_strEntidad; }
    void strEntidad(const QString& p_str) { m_strEntidad = p_str; }
    const QString& strSucursal() const { return m_strSucursal; }
    void strSucursal(const QString& p_str) { m_strSucursal = p_str; }
    const QString& strDC() const { return m_strDC; }
    void strDC(const QString& p_str) { m_strDC = p_str; }
    const QString& strCuenta() const { return m_strCuenta; }
    void strCuenta(const QString& p_str) { m_strCuenta = p_str; }
    const QString& strNif() const { return m_strNif; }
    void strNif(const QString& p_str) { m_strNif = p_str; }
    // The filing manager, not owned: its language and its bank-data saver.
    clsGesPresentacion* objGesPresentacion() const { return m_objGesPresentacion; }
    void objGesPresentacion(clsGesPresentacion* p_obj) { m_objGesPresentacion = p_obj; }
    // Read-only window: only Cancel works.
    bool BooDeshabilitado() const { return m_BooDeshabilitado; }
    void BooDeshabilitado(bool p_boo) { m_BooDeshabilitado = p_boo; }
    // The manager's language; "C" without a manager.
    QString strIdioma() const;

    // Through the program's modal service; a run without a user cancels.
    void MostrarModal();

    void setVisible(bool p_booVisible) override;

protected:
    void closeEvent(QCloseEvent* p_evento) override;
    void reject() override;
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Cargar();
    void MEM_PAN();
    void PAN_MEM();
    bool booValidarDatosBancarios();
    void Opt_Click(int p_intIndice);
    void cmd_Click(int p_intIndice);
    QLineEdit* Txt(int p_intIndice) const;

    std::unique_ptr<Ui::F_CAMBIARFP> m_ui;
    bool m_booAceptar = false;
    bool m_booDomiciliacion = false;
    QString m_strEntidad;
    QString m_strSucursal;
    QString m_strDC;
    QString m_strCuenta;
    QString m_strNif;
    clsGesPresentacion* m_objGesPresentacion = nullptr;
    bool m_BooDeshabilitado = false;
};

}  // namespace gestor_presentaciones
