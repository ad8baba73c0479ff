#pragma once

#include "documentos/FabricaFormularios.h"
#include "documentos/FormularioCabecera.h"

#include <memory>

namespace Ui {
class F_CAB_REQ;
}

namespace documentos {

class clsRequerimiento;

// The header of an answer to a requirement: the office, the number of the requirement answered, and the
// concept, year and period.
class F_CAB_REQ : public FormularioCabecera, public IF_CAB_REQ {
    Q_OBJECT

public:
    explicit F_CAB_REQ(QWidget* p_padre = nullptr);
    ~F_CAB_REQ() override;

    void strIdioma(const QString& p_strIdioma) override { m_strIdioma = p_strIdioma; }
    void booAlta(bool p_booAlta) override { m_booAlta = p_booAlta; }
    void strModelo(const QString& p_strModelo) override { m_strModelo = p_strModelo; }
    void PasarClase(clsRequerimiento& p_objRequerimiento) override;
    void MostrarModal() override { Mostrar(); }
    bool booAceptar() const override { return m_booAceptar; }

private:
    std::unique_ptr<Ui::F_CAB_REQ> m_ui;
    // The controller the form starts with, until the hub hands in its own.
    std::unique_ptr<clsRequerimiento> m_objPropio;
};

}  // namespace documentos
