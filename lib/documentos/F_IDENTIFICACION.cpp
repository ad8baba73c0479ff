/*
 * Configures the shared header form for an appeal's clsRecurso, in a fixed order: description to
 * the base, controls, preparation, own controller. A later PasarClase puts a controller on the
 * caller's object in its place.
 */
#include "documentos/F_IDENTIFICACION.h"

#include "documentos/clsRecurso.h"
#include "ui_F_IDENTIFICACION.h"

namespace documentos {

namespace {

const FormularioCabecera::Descripcion& Desc() {
    static const FormularioCabecera::Descripcion d{
        QStringLiteral("F_IDENTIFICACION"), QStringLiteral("RECURSO"), QStringLiteral("RECU_"),
        QStringLiteral("RECURSO_IDENTIFICACION"), QString::fromUtf8("(Identificación)MEM->PAN"), QStringLiteral("cbo_change"), true, true,
        {0, 1, 4}};
    return d;
}

}  // namespace

F_IDENTIFICACION::F_IDENTIFICACION(QWidget* p_padre)
    : FormularioCabecera(Desc(), p_padre), m_ui(std::make_unique<Ui::F_IDENTIFICACION>()), m_objPropio(std::make_unique<clsRecurso>()) {
    // setupUi creates the controls, so the two base class calls come after it.
    m_ui->setupUi(this);
    Preparar();
    PasarControlador(formularios::Controlador(*m_objPropio));
}

F_IDENTIFICACION::~F_IDENTIFICACION() = default;

void F_IDENTIFICACION::PasarClase(clsRecurso& p_objRecurso) { PasarControlador(formularios::Controlador(p_objRecurso)); }

}  // namespace documentos
