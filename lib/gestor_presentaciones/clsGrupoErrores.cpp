/*
 * Works out the picture and the error count of one node in an error tree and keeps its errors and
 * child keys. A node knows its children just by key, so a count over the subtree needs the tree's
 * collection of groups to turn those keys into nodes.
 */
#include "clsGrupoErrores.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Textos.h"

using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace gestor_presentaciones {

qint16 clsGrupoErrores::intImagen() const {
    const QString strTipo = strMayusculas(strRecortar(m_strTipoGrupo));
    if (strTipo == QLatin1String("INFORMATIVO")) return kImagenInformativo;
    if (strTipo == QLatin1String("GRUPO")) return kImagenGrupo;
    if (strTipo == QLatin1String("ERROR")) return kImagenError;
    return 0;
}

void clsGrupoErrores::AgregarError(const QString& p_strMensaje, const QString& p_strCampo, const QString& p_strValor) {
    m_colErrores.append({strRecortar(p_strMensaje), strRecortar(p_strCampo), strRecortar(p_strValor)});
}

// Recurses through the children, so the keys must not form a loop. A missing child zeroes the
// count of its direct parent alone: with 2 errors of its own, a child that failed and a child with
// 3, a group still returns 5.
qint32 clsGrupoErrores::lngNumeroErrores(const ColeccionGrupos& p_colErrores) const {
    bool booFallo = false;
    qint32 lngSuma = static_cast<qint32>(m_colErrores.size());
    for (const QString& strHijo : m_colHijos) {
        const std::shared_ptr<clsGrupoErrores>* pHijo = p_colErrores.Item(strHijo);
        if (!pHijo || !*pHijo) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("lngNumeroErrores"));
            booFallo = true;
            continue;
        }
        lngSuma += (*pHijo)->lngNumeroErrores(p_colErrores);
    }
    return booFallo ? 0 : lngSuma;
}

void clsGrupoErrores::EliminarHijo(const QString& p_strClave) {
    if (!m_colHijos.Remove(strMayusculas(strRecortar(p_strClave))))
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Eliminar Hijo"));
}

}  // namespace gestor_presentaciones
