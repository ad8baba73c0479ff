#pragma once

#include "documentos/FabricaFormularios.h"
#include "documentos/FormulariosSeccion.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

namespace Ui {
class F_SOL_SUSPENSION;
}

namespace documentos {

// The appeal's request to suspend the appealed act: the kinds of guarantee offered and the amount
// guaranteed. It always shows what is stored for the appeal and stores through RECURSO_SOLICITUD.
class F_SOL_SUSPENSION : public QDialog, public IF_SOL_SUSPENSION {
    Q_OBJECT

public:
    explicit F_SOL_SUSPENSION(QWidget* p_padre = nullptr);
    ~F_SOL_SUSPENSION() override;

    void strIdioma(const QString& p_strIdioma) override { m_strIdioma = p_strIdioma; }
    void booAlta(bool p_booAlta) override { m_booAlta = p_booAlta; }
    void PasarClase(clsRecurso& p_objRecurso) override;
    void MostrarModal() override;
    bool booAceptar() const override { return m_booAceptar; }

private:
    void Form_Load();
    void PAN_MEM(ConjuntoValores& p_Datos);
    void MEM_PAN(const ConjuntoValores& p_Datos);
    void cmd_Click(int p_intIndex);
    void txt_LostFocus();
    VarGlobal& Var() const;

    std::unique_ptr<Ui::F_SOL_SUSPENSION> m_ui;
    QString m_strIdioma;
    bool m_booAlta = false;
    bool m_booAceptar = false;
    std::unique_ptr<formularios::IControladorSeccion> m_ctl;
    QPointer<QObject> m_pFiltroFoco;
    bool m_booCargado = false;
};

}  // namespace documentos
