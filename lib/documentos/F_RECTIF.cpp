#include "documentos/F_RECTIF.h"

#include "documentos/FabricaFormularios.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "ui_F_RECTIF.h"

#include <exception>

namespace documentos {

F_RECTIF::F_RECTIF(QWidget* p_padre)
    : clsHubDocumento(DescripcionHub::Rectificacion(), p_padre),
      m_ui(std::make_unique<Ui::F_RECTIF_DA>()),
      m_objProvisional(std::make_unique<clsRectificacion>()),
      m_pClase(m_objProvisional.get()),
      m_adaptador(m_pClase) {
    m_ui->setupUi(this);
    m_pControlador = &m_adaptador;
    Preparar();
}

F_RECTIF::~F_RECTIF() = default;

void F_RECTIF::PasarClase(clsRectificacion& p_objRec) {
    try {
        m_pClase = &p_objRec;
        m_adaptador.Fijar(m_pClase);
        m_objProvisional.reset();
    } catch (const std::exception& e) {
        plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion, QStringLiteral("Pasar Clase"));
    }
}

void F_RECTIF::AbrirSeccion(int p_intIndice) {
    auto Falta = [] { return plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido); };
    switch (p_intIndice) {
    case 0: {
        std::unique_ptr<IF_CAB_REC> frm = FabricaFormularios().F_CAB_REC(this);
        if (!frm) throw Falta();
        frm->strIdioma(m_strIdioma);
        frm->booAlta(m_booNuevo);
        frm->strModelo(m_strModelo);
        frm->PasarClase(*m_pClase);
        frm->MostrarModal();
        if (frm->booAceptar()) {
            m_booNuevo = false;
            Habilitar(1, 1);
        }
        break;
    }
    case 1: {
        std::unique_ptr<IF_PERSONAS> frm = FabricaFormularios().F_PERSONAS(this);
        if (!frm) throw Falta();
        frm->strIdioma(m_strIdioma);
        frm->booAlta(m_booNuevo);
        frm->PasarClase(*m_pClase, m_Desc.strTipoPersonas);
        frm->colRecurrente(Primero());
        frm->colRepresentante(Representante());
        frm->MostrarModal();
        if (frm->booAceptar()) Habilitar(2, 4);
        break;
    }
    case 2:
    case 3:
        AbrirTexto(p_intIndice == 2);
        break;
    default:
        break;
    }
}

}  // namespace documentos
