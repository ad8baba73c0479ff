/*
 * Reads values from a property collection by key or position, either as stored or converted to a
 * type. Lookups all end in pElemento; the typed readers reach it through Convertir, which first
 * asks booTieneValor. For them a missing, empty or null value gives the type's default and still
 * counts as correct, and only a failed conversion reports false. Propiedad, in contrast, reports
 * false when the element is missing.
 */
#include "clsColPropiedades.h"

namespace generales {

namespace {

void Informar(bool* p_booCorrecto, bool p_boo) {
    if (p_booCorrecto) *p_booCorrecto = p_boo;
}

}  // namespace

// A text variant is taken as a key even when it holds digits: "3" looks for the key "3", while the
// number 3 asks for position 3. A value that is neither text nor a number fitting 32 bits finds
// nothing.
const plataforma::Variante* clsColPropiedades::pElemento(const plataforma::Variante& p_varClave) const {
    if (!m_colPropiedades) return nullptr;
    if (p_varClave.tipo() == plataforma::TipoVariante::Texto)
        return m_colPropiedades->Item(p_varClave.strValor());
    qint32 lngPos = 0;
    if (!p_varClave.booNumerico() || !p_varClave.booAEntero32(&lngPos)) return nullptr;
    return m_colPropiedades->Item(lngPos);
}

plataforma::Variante clsColPropiedades::Propiedad(const plataforma::Variante& p_varClave,
                                                  bool* p_booCorrecto) const {
    const plataforma::Variante* pVar = pElemento(p_varClave);
    Informar(p_booCorrecto, pVar != nullptr);
    return pVar ? *pVar : plataforma::Variante();
}

// An element that holds an empty or null value still exists here, unlike in booTieneValor. When
// the answer is false, p_varValor is left untouched.
bool clsColPropiedades::booExiste(const plataforma::Variante& p_varClave,
                                  plataforma::Variante* p_varValor) const {
    const plataforma::Variante* pVar = pElemento(p_varClave);
    if (!pVar) return false;
    if (p_varValor) *p_varValor = *pVar;
    return true;
}

bool clsColPropiedades::booTieneValor(const plataforma::Variante& p_varClave,
                                      plataforma::Variante* p_varValor) const {
    const plataforma::Variante* pVar = pElemento(p_varClave);
    if (!pVar || pVar->booVacio() || pVar->booNulo()) return false;
    if (p_varValor) *p_varValor = *pVar;
    return true;
}

template <typename T, typename F>
T clsColPropiedades::Convertir(const plataforma::Variante& p_varClave, bool* p_booCorrecto,
                               F p_convertir) const {
    // Success is reported before the lookup, so the early return for a missing value leaves the
    // flag true.
    Informar(p_booCorrecto, true);
    plataforma::Variante varValor;
    if (!booTieneValor(p_varClave, &varValor)) return T();
    T valor{};
    if (!p_convertir(varValor, &valor)) {
        Informar(p_booCorrecto, false);
        // A fresh default is returned instead of valor, which the failed conversion may already
        // have written to.
        return T();
    }
    return valor;
}

QString clsColPropiedades::strPropiedad(const plataforma::Variante& p_varClave, bool* p_booCorrecto) const {
    return Convertir<QString>(p_varClave, p_booCorrecto,
                              [](const plataforma::Variante& p_var, QString* p_str) {
                                  // An object has no text.
                                  if (p_var.tipo() == plataforma::TipoVariante::Objeto) return false;
                                  *p_str = p_var.strTexto();
                                  return true;
                              });
}

qint32 clsColPropiedades::lngPropiedad(const plataforma::Variante& p_varClave, bool* p_booCorrecto) const {
    return Convertir<qint32>(p_varClave, p_booCorrecto, [](const plataforma::Variante& p_var, qint32* p_lng) {
        return p_var.booAEntero32(p_lng);
    });
}

qint16 clsColPropiedades::intPropiedad(const plataforma::Variante& p_varClave, bool* p_booCorrecto) const {
    return Convertir<qint16>(p_varClave, p_booCorrecto, [](const plataforma::Variante& p_var, qint16* p_int) {
        return p_var.booAEntero16(p_int);
    });
}

plataforma::Moneda clsColPropiedades::curPropiedad(const plataforma::Variante& p_varClave,
                                                   bool* p_booCorrecto) const {
    return Convertir<plataforma::Moneda>(
        p_varClave, p_booCorrecto,
        [](const plataforma::Variante& p_var, plataforma::Moneda* p_cur) { return p_var.booAMoneda(p_cur); });
}

double clsColPropiedades::dblPropiedad(const plataforma::Variante& p_varClave, bool* p_booCorrecto) const {
    return Convertir<double>(p_varClave, p_booCorrecto, [](const plataforma::Variante& p_var, double* p_dbl) {
        return p_var.booADoble(p_dbl);
    });
}

}  // namespace generales
