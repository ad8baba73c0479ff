/*
 * Looks up an object's field definition by name, trimmed and upper-cased first; an absent entry,
 * or one holding a null pointer, brings a warning box naming field and object and then nullptr.
 */
#include "clsDefObjeto.h"

#include "AvisosErrores.h"
#include "plataforma/Textos.h"

namespace gestor_errores {

std::shared_ptr<clsDefCampo> clsDefObjeto::objCampo(const QString& p_strNombreCampo) const {
    const QString strCampo = plataforma::strMayusculas(plataforma::strRecortar(p_strNombreCampo));
    if (const std::shared_ptr<clsDefCampo>* p = m_colCampos.Item(strCampo); p && *p) return *p;
    avisos::Avisar(QStringLiteral("No existe el campo ") + strCampo + QStringLiteral(" en el objeto ") +
                       plataforma::strMayusculas(m_strNombre),
                   QStringLiteral("Propiedad Obtener Campo"));
    return nullptr;
}

}  // namespace gestor_errores
