#pragma once

#include "documentos/FabricaVentanas.h"
#include "documentos/clsHubDocumento.h"
#include "documentos/clsRectificacion.h"

#include <memory>

namespace Ui {
class F_RECTIF_DA;
}

namespace documentos {

// The hub window of the rectification letter: the requirement's design with its own names.
class F_RECTIF : public clsHubDocumento, public IVentanaRectificacion {
public:
    explicit F_RECTIF(QWidget* p_padre = nullptr);
    ~F_RECTIF() override;

    void strIdioma(const QString& p_strIdioma) override { m_strIdioma = p_strIdioma; }
    void strModelo(const QString& p_strModelo) override { m_strModelo = p_strModelo; }
    void PasarClase(clsRectificacion& p_objRec) override;
    void PasarContribuyente(RegistroPersona& p_colDatos) override { PasarPrimero(p_colDatos); }
    void PasarRepresentante(RegistroPersona& p_colDatos) override { PasarRepresentanteHub(p_colDatos); }
    void MostrarModal() override { MostrarModalHub(); }

protected:
    void AbrirSeccion(int p_intIndice) override;

private:
    using Adaptador = ControladorHub<clsRectificacion, &clsRectificacion::booNuevaRectificacion>;

    std::unique_ptr<Ui::F_RECTIF_DA> m_ui;
    // Stands for the controller until PasarClase.
    std::unique_ptr<clsRectificacion> m_objProvisional;
    clsRectificacion* m_pClase;
    Adaptador m_adaptador;
};

}  // namespace documentos
