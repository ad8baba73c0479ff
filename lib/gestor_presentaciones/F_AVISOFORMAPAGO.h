#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class F_AVISOFORMAPAGO;
}

namespace gestor_presentaciones {

class clsGesPresentacion;

// The notice before an Internet filing: the payment method the return will be processed with (direct
// debit from the account on file, or a payment letter that cannot be cancelled once sent), with Accept,
// Change payment method (which saves new bank data at once) and Cancel.
class F_AVISOFORMAPAGO : public QDialog {
    Q_OBJECT

public:
    explicit F_AVISOFORMAPAGO(QWidget* p_padre = nullptr);
    ~F_AVISOFORMAPAGO() override;

    // True when the notice was closed with Accept.
    bool booAceptar() const { return m_booAceptar; }
    void booAceptar(bool p_boo) { m_booAceptar = p_boo; }
    bool booDomiciliacion() const { return m_booDomiciliacion; }
    void booDomiciliacion(bool p_boo) { m_booDomiciliacion = p_boo; }
    // True once a change made through the Change button was accepted; never set back.
    bool booModificado() const { return m_booModificado; }
    void booModificado(bool p_boo) { m_booModificado = p_boo; }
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
    // Disables the Change button.
    bool booNoCambiarFP() const { return m_booNoCambiarFP; }
    void booNoCambiarFP(bool p_boo) { m_booNoCambiarFP = p_boo; }
    // The filing manager, not owned: its language and, for the change window, its bank-data saver.
    clsGesPresentacion* objGesPresentacion() const { return m_objGesPresentacion; }
    void objGesPresentacion(clsGesPresentacion* p_obj) { m_objGesPresentacion = p_obj; }
    // The manager's language; "C" without a manager.
    QString strIdioma() const;

    // Through the program's modal service; a run without a user cancels.
    void MostrarModal();

    void setVisible(bool p_booVisible) override;

protected:
    void closeEvent(QCloseEvent* p_evento) override;
    void reject() override;

private:
    void Cargar();
    void MEM_PAN();
    void cmd_Click(int p_intIndice);

    std::unique_ptr<Ui::F_AVISOFORMAPAGO> m_ui;
    bool m_booAceptar = false;
    bool m_booDomiciliacion = false;
    bool m_booModificado = false;
    QString m_strEntidad;
    QString m_strSucursal;
    QString m_strDC;
    QString m_strCuenta;
    QString m_strNif;
    bool m_booNoCambiarFP = false;
    clsGesPresentacion* m_objGesPresentacion = nullptr;
};

}  // namespace gestor_presentaciones
