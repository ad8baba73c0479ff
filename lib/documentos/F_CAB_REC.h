#pragma once

#include "documentos/FabricaFormularios.h"
#include "documentos/FormularioCabecera.h"

#include <memory>

namespace Ui {
class F_CAB_REC;
}

namespace documentos {

class clsRectificacion;

// The header of a rectification letter: the office and the concept, year and period.
class F_CAB_REC : public FormularioCabecera, public IF_CAB_REC {
    Q_OBJECT

public:
    explicit F_CAB_REC(QWidget* p_padre = nullptr);
    ~F_CAB_REC() override;

    void strIdioma(const QString& p_strIdioma) override { m_strIdioma = p_strIdioma; }
    void booAlta(bool p_booAlta) override { m_booAlta = p_booAlta; }
    void strModelo(const QString& p_strModelo) override { m_strModelo = p_strModelo; }
    void PasarClase(clsRectificacion& p_objRectificacion) override;
    void MostrarModal() override { Mostrar(); }
    bool booAceptar() const override { return m_booAceptar; }

private:
    std::unique_ptr<Ui::F_CAB_REC> m_ui;
    // The controller the form starts with, until the hub hands in its own.
    std::unique_ptr<clsRectificacion> m_objPropio;
};

}  // namespace documentos
