/*
 * Keeps three lists in step: the elements, the key text of each position and the position recorded
 * for each key. Add puts one entry in each, Remove takes the same position out of the three and
 * renumbers, and the lookups turn a key or a number into a position first. The lists are built on
 * the first Add, so until then the readers answer as for an empty collection.
 */
#include "clsColeccion.h"

#include "FuncionesBasicas.h"

namespace generales {

void clsColeccion::Crear() {
    if (!m_colElementos) m_colElementos = std::make_unique<plataforma::Coleccion<plataforma::Variante>>();
    if (!m_colClaves) m_colClaves = std::make_unique<plataforma::Coleccion<QString>>();
    if (!m_colPosiciones) m_colPosiciones = std::make_unique<plataforma::Coleccion<qint32>>();
}

void clsColeccion::Add(const plataforma::Variante& p_varItem, const QString& p_strClave) {
    Crear();
    if (FuncionesBasicas::booStrVacio(p_strClave)) {
        m_colElementos->Add(p_varItem);
        // An element without key still takes an entry in both side lists, or the positions after
        // it would no longer match. Its 0 is also what lngIndice answers for an absent key.
        m_colClaves->Add(QString());
        m_colPosiciones->Add(0);
        return;
    }
    // A refused key must stop here, before the side lists grow by an entry that has no element.
    if (!m_colElementos->Add(p_varItem, p_strClave)) return;
    m_colClaves->Add(p_strClave);
    // Count is read after the element went in, so with two elements already there the new key
    // records 3.
    m_colPosiciones->Add(m_colElementos->Count(), p_strClave);
}

QList<plataforma::Variante> clsColeccion::NewEnum() const {
    QList<plataforma::Variante> lstElementos;
    if (!m_colElementos) return lstElementos;
    for (const plataforma::Variante& var : *m_colElementos) lstElementos.append(var);
    return lstElementos;
}

qint32 clsColeccion::lngPosicion(const plataforma::Variante& p_varClave) const {
    if (!m_colElementos) return 0;
    // A text is looked up as a key even when it looks like a number: "2" does not mean the second
    // element.
    if (p_varClave.tipo() == plataforma::TipoVariante::Texto) return lngIndice(p_varClave.strValor());
    qint32 lngPos = 0;
    if (!p_varClave.booNumerico() || !p_varClave.booAEntero32(&lngPos)) return 0;
    return lngPos >= 1 && lngPos <= m_colElementos->Count() ? lngPos : 0;
}

void clsColeccion::Remove(const plataforma::Variante& p_varClave) {
    // The position is worked out before anything goes, because a key is resolved through one of
    // the lists about to shrink.
    const qint32 lngPos = lngPosicion(p_varClave);
    if (lngPos == 0) return;
    m_colClaves->Remove(lngPos);
    m_colPosiciones->Remove(lngPos);
    m_colElementos->Remove(lngPos);
    // The positions recorded after the removed one move down with their elements, so that the three
    // lists stay in step.
    for (qint32& lngRegistrada : *m_colPosiciones) {
        // With keys at 1, 2 and 3, removing 2 turns the recorded 3 into 2; a 0 of an element
        // without key stays 0.
        if (lngRegistrada > lngPos) --lngRegistrada;
    }
}

plataforma::Variante clsColeccion::Item(const plataforma::Variante& p_varClave) const {
    const qint32 lngPos = lngPosicion(p_varClave);
    if (lngPos == 0) return {};
    return *m_colElementos->Item(lngPos);
}

QString clsColeccion::strClave(qint32 p_lngIndice) const {
    if (!m_colClaves) return {};
    const QString* pClave = m_colClaves->Item(p_lngIndice);
    return pClave ? *pClave : QString();
}

qint32 clsColeccion::lngIndice(const QString& p_strClave) const {
    if (!m_colPosiciones || p_strClave.isEmpty()) return 0;
    const qint32* pPos = m_colPosiciones->Item(p_strClave);
    return pPos ? *pPos : 0;
}

void clsColeccion::Clear() {
    FuncionesBasicas::lngBorrarColeccion(m_colElementos);
    FuncionesBasicas::lngBorrarColeccion(m_colClaves);
    FuncionesBasicas::lngBorrarColeccion(m_colPosiciones);
}

}  // namespace generales
