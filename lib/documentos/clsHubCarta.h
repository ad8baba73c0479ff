#pragma once

#include "documentos/FabricaFormularios.h"
#include "documentos/clsHubDocumento.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"

#include <exception>
#include <memory>

namespace documentos {

// The hub of the two letters (the answer to a requirement and the rectification letter): header, filer
// and representative, allegations and documentation, print, exit and reopen. They differ only in their
// controller, their header form and their window.
template <typename TClase, bool (TClase::*Nuevo)(ObjetoMemoria&), typename TVentana, typename TCabecera,
          std::unique_ptr<TCabecera> (IFabricaFormulariosDocumentos::*Cabecera)(QWidget*)>
class clsHubCarta : public clsHubDocumento, public TVentana {
public:
    void strIdioma(const QString& p_strIdioma) override { m_strIdioma = p_strIdioma; }
    void strModelo(const QString& p_strModelo) override { m_strModelo = p_strModelo; }
    void PasarClase(TClase& p_objClase) override {
        try {
            m_pClase = &p_objClase;
            m_adaptador.Fijar(m_pClase);
            m_objProvisional.reset();
        } catch (const std::exception& e) {
            plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion,
                               QStringLiteral("Pasar Clase"));
        }
    }
    void PasarContribuyente(RegistroPersona& p_colDatos) override { PasarPrimero(p_colDatos); }
    void PasarRepresentante(RegistroPersona& p_colDatos) override { PasarRepresentanteHub(p_colDatos); }
    void MostrarModal() override { MostrarModalHub(); }

protected:
    clsHubCarta(const DescripcionHub& p_Desc, QWidget* p_padre)
        : clsHubDocumento(p_Desc, p_padre),
          m_objProvisional(std::make_unique<TClase>()),
          m_pClase(m_objProvisional.get()),
          m_adaptador(m_pClase) {
        m_pControlador = &m_adaptador;
    }

    void AbrirSeccion(int p_intIndice) override {
        switch (p_intIndice) {
        case 0:
            if (booAbrirCabecera((FabricaFormularios().*Cabecera)(this), *m_pClase)) {
                m_booNuevo = false;
                Habilitar(1, 1);
            }
            break;
        case 1:
            if (booAbrirPersonas(*m_pClase)) Habilitar(2, 4);
            break;
        case 2:
        case 3:
            AbrirTexto(p_intIndice == 2);
            break;
        default:
            break;
        }
    }

private:
    // Stands for the controller until PasarClase.
    std::unique_ptr<TClase> m_objProvisional;
    TClase* m_pClase;
    ControladorHub<TClase, Nuevo> m_adaptador;
};

}  // namespace documentos
