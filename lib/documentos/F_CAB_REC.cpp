/*
 * Sets up the rectification header on the shared FormularioCabecera base: a fixed description goes
 * to its constructor, and the controller starts on the form's own clsRectificacion until
 * PasarClase replaces it with one built on the caller's object.
 */
#include "documentos/F_CAB_REC.h"

#include "documentos/clsRectificacion.h"
#include "ui_F_CAB_REC.h"

namespace documentos {

namespace {

const FormularioCabecera::Descripcion& Desc() {
    static const FormularioCabecera::Descripcion d{
        QStringLiteral("F_CAB_REC"), QStringLiteral("RECTIFICACION"), QStringLiteral("RECT_"),
        QStringLiteral("CABECERA_RECTIFICACION"), QString::fromUtf8("(Cabecera rectificación)MEM->PAN"), QStringLiteral("cbo_click"), false, false,
        {0}};
    return d;
}

}  // namespace

F_CAB_REC::F_CAB_REC(QWidget* p_padre)
    : FormularioCabecera(Desc(), p_padre), m_ui(std::make_unique<Ui::F_CAB_REC>()), m_objPropio(std::make_unique<clsRectificacion>()) {
    m_ui->setupUi(this);
    Preparar();
    PasarControlador(formularios::Controlador(*m_objPropio));
}

// Defaulted here because the header only forward-declares the types behind both unique_ptr
// members.
F_CAB_REC::~F_CAB_REC() = default;

void F_CAB_REC::PasarClase(clsRectificacion& p_objRectificacion) { PasarControlador(formularios::Controlador(p_objRectificacion)); }

}  // namespace documentos
