#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class F_MOD_CAMPO;
}

namespace gestor_importaciones {

class clsGesImportacion;

// The dialog for the start position and length of one field of an import format. No window of the
// wizard opens it; its two buttons do nothing and it closes through its close box.
class F_MOD_CAMPO : public QDialog {
    Q_OBJECT

public:
    explicit F_MOD_CAMPO(QWidget* p_padre = nullptr);
    ~F_MOD_CAMPO() override;

    // Set by the opener before the dialog is shown: its catalogue captions the dialog.
    clsGesImportacion* objGestorImportacion() const { return m_objGestorImportacion; }
    void objGestorImportacion(clsGesImportacion* p_obj) { m_objGestorImportacion = p_obj; }
    const QString& strFormato() const { return m_strFormato; }
    void strFormato(const QString& p_str) { m_strFormato = p_str; }
    const QString& strCampo() const { return m_strCampo; }
    void strCampo(const QString& p_str) { m_strCampo = p_str; }
    bool booAceptar() const { return m_booAceptar; }
    void booAceptar(bool p_boo) { m_booAceptar = p_boo; }

    void setVisible(bool p_booVisible) override;

protected:
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;
    void done(int p_intResultado) override;

private:
    QString strTextoMensaje(const QString& p_strCodigo) const;

    std::unique_ptr<Ui::F_MOD_CAMPO> m_ui;
    clsGesImportacion* m_objGestorImportacion = nullptr;
    QString m_strFormato;
    QString m_strCampo;
    bool m_booAceptar = false;
    bool m_booCargado = false;
};

}  // namespace gestor_importaciones
