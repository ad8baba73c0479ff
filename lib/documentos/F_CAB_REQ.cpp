/*
 * Configures the shared header form for a clsRequerimiento: the constructor passes the description
 * to the base, builds the controls, then sets a controller on the form's own object, which
 * PasarClase later replaces.
 */
#include "documentos/F_CAB_REQ.h"

#include "documentos/clsRequerimiento.h"
#include "ui_F_CAB_REQ.h"

namespace documentos {

namespace {

// A static local is built on the first call, so it is ready when the base constructor needs it.
const FormularioCabecera::Descripcion& Desc() {
    static const FormularioCabecera::Descripcion d{
        QStringLiteral("F_CAB_REQ"), QStringLiteral("CONTESTACION"), QStringLiteral("CONT_"),
        QStringLiteral("CABECERA_REQUERIMIENTO"), QString::fromUtf8("(Cabecera requerimiento)MEM->PAN"), QStringLiteral("cbo_click"), true, false,
        {0, 2}};
    return d;
}

}  // namespace

F_CAB_REQ::F_CAB_REQ(QWidget* p_padre)
    : FormularioCabecera(Desc(), p_padre), m_ui(std::make_unique<Ui::F_CAB_REQ>()), m_objPropio(std::make_unique<clsRequerimiento>()) {
    m_ui->setupUi(this);
    Preparar();
    PasarControlador(formularios::Controlador(*m_objPropio));
}

F_CAB_REQ::~F_CAB_REQ() = default;

void F_CAB_REQ::PasarClase(clsRequerimiento& p_objRequerimiento) { PasarControlador(formularios::Controlador(p_objRequerimiento)); }

}  // namespace documentos
