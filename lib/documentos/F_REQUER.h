#pragma once

#include "documentos/FabricaVentanas.h"
#include "documentos/clsHubDocumento.h"
#include "documentos/clsRequerimiento.h"

#include <memory>

namespace Ui {
class F_REQUER_DA;
}

namespace documentos {

// The hub window of the answer to a requirement: header, filer and representative, allegations and
// documentation, print, exit and reopen.
class F_REQUER : public clsHubDocumento, public IVentanaRequerimiento {
public:
    explicit F_REQUER(QWidget* p_padre = nullptr);
    ~F_REQUER() override;

    void strIdioma(const QString& p_strIdioma) override { m_strIdioma = p_strIdioma; }
    void strModelo(const QString& p_strModelo) override { m_strModelo = p_strModelo; }
    void PasarClase(clsRequerimiento& p_objReq) override;
    void PasarContribuyente(RegistroPersona& p_colDatos) override { PasarPrimero(p_colDatos); }
    void PasarRepresentante(RegistroPersona& p_colDatos) override { PasarRepresentanteHub(p_colDatos); }
    void MostrarModal() override { MostrarModalHub(); }

protected:
    void AbrirSeccion(int p_intIndice) override;

private:
    using Adaptador = ControladorHub<clsRequerimiento, &clsRequerimiento::booNuevoRequerimiento>;

    std::unique_ptr<Ui::F_REQUER_DA> m_ui;
    // Stands for the controller until PasarClase.
    std::unique_ptr<clsRequerimiento> m_objProvisional;
    clsRequerimiento* m_pClase;
    Adaptador m_adaptador;
};

}  // namespace documentos
