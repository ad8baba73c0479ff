/*
 * Keeps texts under names. Names are trimmed and put in upper case both when storing and when
 * searching, so " nif " and "NIF" reach the same entry. Values are changed in the same way on
 * entry, so their original case cannot be recovered.
 */
#include "clsIdentificacion.h"

#include "AvisosErrores.h"
#include "BFG_COL.h"
#include "plataforma/Textos.h"

using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace gestor_errores {

bool clsIdentificacion::booAgregarClave(const QString& p_strCampo, const QString& p_strValorCampo) {
    const QString strClave = strMayusculas(strRecortar(p_strCampo));
    if (BFG_COL::booExisteClave(strClave, m_colClaves)) {
        avisos::Avisar(QStringLiteral("La clave ") + strClave + QStringLiteral(" ya existe en la lista de claves"),
                       QStringLiteral("Agregar Clave"));
        return false;
    }
    // A blank name cannot be a key: the value could never be found again.
    if (strClave.isEmpty()) {
        avisos::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Agregar Clave"));
        return false;
    }
    // Add takes the value first and the key second, and its answer is the result.
    return m_colClaves.Add(strMayusculas(strRecortar(p_strValorCampo)), strClave);
}

QString clsIdentificacion::strValorClave(const QString& p_strCampo) const {
    const QString strClave = strMayusculas(strRecortar(p_strCampo));
    // A stored empty value comes back without a box; only a missing key shows one.
    if (const QString* p = m_colClaves.Item(strClave)) return *p;
    avisos::Avisar(QStringLiteral("La clave ") + strClave + QStringLiteral(" no existe en la lista de claves"),
                   QStringLiteral("Valor Clave"));
    return QString();
}

}  // namespace gestor_errores
