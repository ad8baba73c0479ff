#pragma once

#include "documentos/FabricaFormularios.h"
#include "documentos/FormularioCabecera.h"

#include <memory>

namespace Ui {
class F_IDENTIFICACION;
}

namespace documentos {

class clsRecurso;

// The appealed act of an appeal: its kind (exactly one of seven), the office before which it is contested,
// the settlement or file number, the concept, year and period, and the amount.
class F_IDENTIFICACION : public FormularioCabecera, public IF_IDENTIFICACION {
    Q_OBJECT

public:
    explicit F_IDENTIFICACION(QWidget* p_padre = nullptr);
    ~F_IDENTIFICACION() override;

    void strIdioma(const QString& p_strIdioma) override { m_strIdioma = p_strIdioma; }
    void booAlta(bool p_booAlta) override { m_booAlta = p_booAlta; }
    void strModelo(const QString& p_strModelo) override { m_strModelo = p_strModelo; }
    void PasarClase(clsRecurso& p_objRecurso) override;
    void MostrarModal() override { Mostrar(); }
    bool booAceptar() const override { return m_booAceptar; }

private:
    std::unique_ptr<Ui::F_IDENTIFICACION> m_ui;
    // The controller the form starts with, until the hub hands in its own.
    std::unique_ptr<clsRecurso> m_objPropio;
};

}  // namespace documentos
