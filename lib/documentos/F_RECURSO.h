#pragma once

#include "documentos/FabricaVentanas.h"
#include "documentos/clsHubDocumento.h"
#include "documentos/clsRecurso.h"

#include <memory>

namespace Ui {
class F_RECURSO_DA;
}

namespace documentos {

// The hub window of the appeal for reconsideration: appellant and representative, identification of the
// appealed act, allegations, documentation and request for suspension, unlocked in that order; its print
// gives two template pages per copy.
class F_RECURSO : public clsHubDocumento, public IVentanaRecurso {
public:
    explicit F_RECURSO(QWidget* p_padre = nullptr);
    ~F_RECURSO() override;

    void strIdioma(const QString& p_strIdioma) override { m_strIdioma = p_strIdioma; }
    void strModelo(const QString& p_strModelo) override { m_strModelo = p_strModelo; }
    void PasarClase(clsRecurso& p_objRecurso) override;
    void PasarRecurrente(RegistroPersona& p_colDatos) override { PasarPrimero(p_colDatos); }
    void PasarRepresentante(RegistroPersona& p_colDatos) override { PasarRepresentanteHub(p_colDatos); }
    void MostrarModal() override { MostrarModalHub(); }

protected:
    void AbrirSeccion(int p_intIndice) override;

private:
    using Adaptador = ControladorHub<clsRecurso, &clsRecurso::booNuevoRecurso>;

    std::unique_ptr<Ui::F_RECURSO_DA> m_ui;
    // Stands for the controller until PasarClase.
    std::unique_ptr<clsRecurso> m_objProvisional;
    clsRecurso* m_pClase;
    Adaptador m_adaptador;
};

}  // namespace documentos
