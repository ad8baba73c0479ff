#include "clsTextoIdioma.h"

#include "plataforma/Textos.h"

namespace generales {

void clsTextoIdioma::Add(const QString& p_strIdioma, const QString& p_strTexto) {
    if (!m_colTextos) m_colTextos = std::make_unique<plataforma::Coleccion<QString>>();
    // A keyed collection takes an empty key as no key at all, which no language could find again.
    if (plataforma::booBlanco(p_strIdioma)) return;
    m_colTextos->Add(plataforma::strRecortar(p_strTexto), p_strIdioma);
}

QString clsTextoIdioma::strTexto(const QString& p_strIdioma) const {
    if (!m_colTextos || p_strIdioma.isEmpty()) return {};
    const QString* pTexto = m_colTextos->Item(p_strIdioma);
    return pTexto ? *pTexto : QString();
}

}  // namespace generales
