/*
 * Drives the appeal's window, where each section opens its own form and an accepted one may unlock
 * later sections. All sections work on the clsRecurso behind m_pClase, a provisional one until
 * PasarClase replaces it.
 */
#include "documentos/F_RECURSO.h"

#include "documentos/FabricaFormularios.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "ui_F_RECURSO.h"

#include <exception>

namespace documentos {

F_RECURSO::F_RECURSO(QWidget* p_padre)
    : clsHubDocumento(DescripcionHub::Recurso(), p_padre),
      m_ui(std::make_unique<Ui::F_RECURSO_DA>()),
      m_objProvisional(std::make_unique<clsRecurso>()),
      m_pClase(m_objProvisional.get()),
      m_adaptador(m_pClase) {
    m_ui->setupUi(this);
    m_pControlador = &m_adaptador;
    Preparar();
}

F_RECURSO::~F_RECURSO() = default;

void F_RECURSO::PasarClase(clsRecurso& p_objRecurso) {
    try {
        m_pClase = &p_objRecurso;
        // Pointer and adapter move to the new object before the provisional one is destroyed, so
        // neither is left on freed memory.
        m_adaptador.Fijar(m_pClase);
        m_objProvisional.reset();
    } catch (const std::exception& e) {
        plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion, QStringLiteral("Pasar Clase"));
    }
}

void F_RECURSO::AbrirSeccion(int p_intIndice) {
    switch (p_intIndice) {
    case 0:
        if (booAbrirPersonas(*m_pClase)) {
            // Once a section is accepted, later ones get booAlta false. Accepted persons unlock
            // section 1, and an accepted identification unlocks 2 to 5.
            m_booNuevo = false;
            Habilitar(1, 1);
        }
        break;
    case 1:
        if (booAbrirCabecera(FabricaFormularios().F_IDENTIFICACION(this), *m_pClase)) {
            m_booNuevo = false;
            Habilitar(2, 5);
        }
        break;
    case 2:
    case 3:
        // Both text sections share one call: true for 2, false for 3.
        AbrirTexto(p_intIndice == 2);
        break;
    case 4: {
        std::unique_ptr<IF_SOL_SUSPENSION> frm = FabricaFormularios().F_SOL_SUSPENSION(this);
        if (!frm) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        frm->strIdioma(m_strIdioma);
        frm->booAlta(m_booNuevo);
        frm->PasarClase(*m_pClase);
        frm->MostrarModal();
        if (frm->booAceptar()) m_booNuevo = false;
        break;
    }
    default:
        break;
    }
}

}  // namespace documentos
