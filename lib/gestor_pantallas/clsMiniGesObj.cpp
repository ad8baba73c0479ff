/*
 * Keeps a catalogue of object definitions and uses it to police value collections that belong to
 * the callers. An object has to be added before its properties, and booCrearObjeto then fills a
 * caller's collection with one default per property. From there the typed setters go through
 * Escribir and the typed getters through booLeer, and both stop at booTipoCorrecto when the
 * object, the property or the declared type does not match. The descriptive reads look at the
 * definitions alone and touch no values. Failures are told to the user through notices, while the
 * caller gets false, an empty result or a zero.
 */
#include "clsMiniGesObj.h"

#include "AvisosPantallas.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/Textos.h"

using plataforma::Moneda;
using plataforma::strMayusculas;
using plataforma::strRecortar;
using plataforma::Variante;
using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

namespace {

// Second notice shared by Escribir and booLeer, shown after a titled one that gives the precise
// cause.
QString strNoSeEncuentraPropiedad(const QString& p_strPropiedad, const QString& p_strObjeto) {
    return QStringLiteral("No se encuentra la propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") +
           p_strObjeto + QStringLiteral("'.");
}

QString strNoConvierte(const QString& p_strValor, const QString& p_strTipo) {
    return QStringLiteral("El valor '") + p_strValor + QStringLiteral("' no es del tipo '") + p_strTipo +
           QStringLiteral("'.");
}

// A default given as text, in the property's type.
bool booValorDefecto(const QString& p_strTipo, const QString& p_strTexto, Variante& p_varValor) {
    // Blank text is a legitimate default for all four types, but what it becomes depends on the
    // type: kept as it is for STR, zero for CUR and LNG, false for the rest.
    const bool booBlanco = plataforma::booBlanco(p_strTexto);
    if (p_strTipo == QLatin1String("STR")) {
        p_varValor = Variante(p_strTexto);
        return true;
    }
    if (p_strTipo == QLatin1String("CUR")) {
        Moneda cur;
        // Blank text is swapped for "0" before converting, so an omitted default gives zero and
        // not a failure. Text that is not blank and does not convert returns false with p_varValor
        // untouched.
        if (!Variante(booBlanco ? QStringLiteral("0") : p_strTexto).booAMoneda(&cur)) return false;
        p_varValor = Variante(cur);
        return true;
    }
    if (p_strTipo == QLatin1String("LNG")) {
        qint32 lng = 0;
        if (!Variante(booBlanco ? QStringLiteral("0") : p_strTexto).booAEntero32(&lng)) return false;
        p_varValor = Variante(lng);
        return true;
    }
    // No type test here: whatever is not STR, CUR or LNG is treated as boolean. That holds because
    // booAgregarPropiedad rejects unknown types before calling. A new type needs its own branch
    // above, or its defaults would be read as booleans.
    bool boo = false;
    if (!booBlanco && !Variante(p_strTexto).booABooleano(&boo)) return false;
    p_varValor = Variante(boo);
    return true;
}

}  // namespace

bool clsMiniGesObj::booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion,
                                     const QString& p_strTabla) {
    DefinicionObjetoMini objDefinicion;
    objDefinicion.OBJ_NOMBRE = plataforma::strNombreNormalizado(p_strNombre);
    objDefinicion.OBJ_DESCRIPCION = p_strDescripcion;
    objDefinicion.OBJ_TABLA = p_strTabla;
    // The key is copied out first because the definition is moved into the collection on the next
    // line, and the notice for a repeated name still needs it afterwards.
    const QString strClave = objDefinicion.OBJ_NOMBRE;
    if (m_colObjetos.Add(std::move(objDefinicion), strClave)) return true;
    Avisar(strClaveRepetida(strClave), QStringLiteral("Agregar Objeto"));
    return false;
}

// Checks run from the object to the type to the default, and nothing is stored unless all three
// pass. The last two parameters are read and written: a caller that reuses one variable for two
// properties must empty it in between, or the second property takes the column name filled in for
// the first.
bool clsMiniGesObj::booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                        const QString& p_strDescripcion, const QString& p_strTipo,
                                        bool p_booObligatorio, const QString& p_strValorDefecto,
                                        QString& p_strCampoBD, QString& p_strSeparadorBD) {
    const QString strTitulo = QStringLiteral("Agregar Propiedad");
    const QString strObjeto = plataforma::strNombreNormalizado(p_strObjeto);
    const QString strPropiedad = plataforma::strNombreNormalizado(p_strPropiedad);
    // The pointer leads to the definition inside the catalogue, not to a copy, so the Add further
    // down changes the stored object.
    DefinicionObjetoMini* pObjeto = m_colObjetos.Item(strObjeto);
    if (!pObjeto) {
        Avisar(strClaveNoEncontrada(strObjeto), strTitulo);
        AvisarSinTitulo(QStringLiteral("Antes de agregar la propiedad '") + strPropiedad +
                        QStringLiteral("', debe crear el objeto '") + strObjeto + QStringLiteral("'."));
        return false;
    }
    const QString strTipo = plataforma::strNombreNormalizado(p_strTipo);
    // Compared after normalising, so " lng " is accepted as "LNG". This has to come before
    // booValorDefecto, which would take an unknown type for a boolean.
    if (strTipo != strTipoString() && strTipo != strTipoCurrency() && strTipo != strTipoLong() &&
        strTipo != strTipoBoolean()) {
        AvisarSinTitulo(QStringLiteral("La propiedad '") + strPropiedad + QStringLiteral("' tiene un tipo desconocido: '") +
                        strTipo + QStringLiteral("'."));
        return false;
    }
    DefinicionPropiedadMini objPropiedad;
    // The default is converted once, at definition time, so that booCrearObjeto can hand it out
    // later without converting or failing. "abc" as the default of an LNG property stops here.
    if (!booValorDefecto(strTipo, p_strValorDefecto, objPropiedad.PR_VDEF)) {
        Avisar(strNoConvierte(p_strValorDefecto, strTipo), strTitulo);
        return false;
    }
    // From this point the caller's strings may be changed, even if the property is then refused as
    // repeated. The earlier failures leave them as they came.
    if (p_strCampoBD.isEmpty()) p_strCampoBD = strPropiedad;
    if (p_strSeparadorBD.isEmpty()) p_strSeparadorBD = QStringLiteral("'");
    objPropiedad.PR_NOMBRE = strPropiedad;
    objPropiedad.PR_DESCRIPCION = strRecortar(p_strDescripcion);
    objPropiedad.PR_TIPO = strTipo;
    objPropiedad.PR_OBLIGATORIO = p_booObligatorio;
    objPropiedad.PR_CAMPO_BD = p_strCampoBD;
    objPropiedad.PR_SEPARADOR_BD = p_strSeparadorBD;
    if (pObjeto->OBJ_PROPIEDADES.Add(std::move(objPropiedad), strPropiedad)) return true;
    Avisar(strClaveRepetida(strPropiedad), strTitulo);
    return false;
}

bool clsMiniGesObj::booCrearObjeto(const QString& p_strObjeto, ValoresMini& p_colValores) const {
    const QString strObjeto = plataforma::strNombreNormalizado(p_strObjeto);
    // Emptied before the lookup, so an unknown object leaves the caller with no values instead of
    // those of a previous object.
    p_colValores.Clear();
    const DefinicionObjetoMini* pObjeto = m_colObjetos.Item(strObjeto);
    if (!pObjeto) {
        Avisar(strClaveNoEncontrada(strObjeto), QStringLiteral("Crear Objeto"));
        AvisarSinTitulo(QStringLiteral("No se encuentra la definición del objeto '") + strObjeto + QLatin1Char('\''));
        return false;
    }
    // Gives each property an entry from the start, even when its default is blank. Escribir relies
    // on this, since it replaces an existing entry and refuses to create one.
    for (const DefinicionPropiedadMini& objPropiedad : pObjeto->OBJ_PROPIEDADES)
        p_colValores.Add(objPropiedad.PR_VDEF, objPropiedad.PR_NOMBRE);
    return true;
}

// Gate for reads and writes. It looks the names up as given, so Escribir and booLeer normalise
// them first. The type must be the declared one exactly: asking for a CUR property as "LNG" is
// refused even if the amount held is a whole number.
bool clsMiniGesObj::booTipoCorrecto(const QString& p_strObjeto, const QString& p_strPropiedad,
                                    const QString& p_strTipo) const {
    const QString strTitulo = QStringLiteral("Tipo Correcto");
    const DefinicionObjetoMini* pObjeto = m_colObjetos.Item(p_strObjeto);
    if (!pObjeto) {
        Avisar(strClaveNoEncontrada(p_strObjeto), strTitulo);
        AvisarSinIcono(QStringLiteral("El objeto '") + p_strObjeto + QStringLiteral("' no se encuentra definido."));
        return false;
    }
    const DefinicionPropiedadMini* pPropiedad = pObjeto->OBJ_PROPIEDADES.Item(p_strPropiedad);
    if (!pPropiedad) {
        Avisar(strClaveNoEncontrada(p_strPropiedad), strTitulo);
        AvisarSinIcono(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") + p_strObjeto +
                       QStringLiteral("' no se encuentra definida."));
        return false;
    }
    if (pPropiedad->PR_TIPO != p_strTipo) {
        AvisarSinIcono(QStringLiteral("El tipo de la propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") +
                       p_strObjeto + QStringLiteral("' es '") + pPropiedad->PR_TIPO +
                       QStringLiteral("' pretende utilizarla como '") + p_strTipo + QLatin1Char('\''));
        return false;
    }
    return true;
}

// Returns nothing, so a refused write shows in the notices and in the unchanged collection. The
// type is checked before the old entry is removed; the other way round, a write of the wrong type
// would lose the value.
void clsMiniGesObj::Escribir(ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             const QString& p_strTipo, const Variante& p_varValor, const QString& p_strTitulo) const {
    const QString strObjeto = plataforma::strNombreNormalizado(p_strObjeto);
    const QString strPropiedad = plataforma::strNombreNormalizado(p_strPropiedad);
    if (!booTipoCorrecto(strObjeto, strPropiedad, p_strTipo)) return;
    // Readers go by key, so the new value may stand last.
    if (!p_colValores.Remove(strPropiedad)) {
        // The property is defined but the collection has no entry for it, as happens when
        // booCrearObjeto did not fill it or it was filled for another object.
        Avisar(strClaveNoEncontrada(strPropiedad), p_strTitulo);
        AvisarSinIcono(strNoSeEncuentraPropiedad(strPropiedad, strObjeto));
        return;
    }
    // The entry moves to the end: with A, B, C, writing A leaves B, C, A. Code that walks the
    // values by position can therefore not pair them with colPropiedades after a write.
    p_colValores.Add(p_varValor, strPropiedad);
}

// Checks the declared type first, then converts what is stored, because the collection is the
// caller's and may hold a value put there without Escribir. p_varValor is assigned on success and
// left alone otherwise.
bool clsMiniGesObj::booLeer(const ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                            const QString& p_strTipo, const QString& p_strTitulo, Variante& p_varValor) const {
    const QString strObjeto = plataforma::strNombreNormalizado(p_strObjeto);
    const QString strPropiedad = plataforma::strNombreNormalizado(p_strPropiedad);
    if (!booTipoCorrecto(strObjeto, strPropiedad, p_strTipo)) return false;
    const Variante* pValor = p_colValores.Item(strPropiedad);
    // False from the start when there is no entry. The string branch leaves it true, since it
    // takes the value's text without a conversion that can fail.
    bool booConvierte = pValor != nullptr;
    if (pValor) {
        if (p_strTipo == QLatin1String("BOO")) {
            bool boo = false;
            booConvierte = pValor->booABooleano(&boo);
            if (booConvierte) p_varValor = Variante(boo);
        } else if (p_strTipo == QLatin1String("CUR")) {
            Moneda cur;
            booConvierte = pValor->booAMoneda(&cur);
            if (booConvierte) p_varValor = Variante(cur);
        } else if (p_strTipo == QLatin1String("LNG")) {
            qint32 lng = 0;
            booConvierte = pValor->booAEntero32(&lng);
            if (booConvierte) p_varValor = Variante(lng);
        } else {
            p_varValor = Variante(pValor->strTexto());
        }
    }
    if (booConvierte) return true;
    // This first notice tells a value that does not convert from a missing one; the one after it
    // is the same for both.
    Avisar(pValor ? strNoConvierte(pValor->strTexto(), p_strTipo) : strClaveNoEncontrada(strPropiedad), p_strTitulo);
    AvisarSinIcono(strNoSeEncuentraPropiedad(strPropiedad, strObjeto));
    return false;
}

// The setters differ in the type code they demand and the title of their notices. They share their
// names with the getters, and the extra value argument is what selects the setter.
void clsMiniGesObj::booValor(ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             bool p_booValor) const {
    Escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoBoolean(), Variante(p_booValor),
             QStringLiteral("Property Let booValor"));
}

void clsMiniGesObj::strValor(ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             const QString& p_strValor) const {
    Escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoString(), Variante(p_strValor),
             QStringLiteral("Property Let strValor"));
}

void clsMiniGesObj::curValor(ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             Moneda p_curValor) const {
    Escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoCurrency(), Variante(p_curValor),
             QStringLiteral("Property Let curValor"));
}

void clsMiniGesObj::lngValor(ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             qint32 p_lngValor) const {
    Escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoLong(), Variante(p_lngValor),
             QStringLiteral("Property Let lngValor"));
}

// A failed read gives false, which is also a valid value, so the result alone does not tell the
// two apart. The other three getters do the same with an empty string, a default Moneda and 0.
bool clsMiniGesObj::booValor(const ValoresMini& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad) const {
    Variante var;
    return booLeer(p_colValores, p_strObjeto, p_strPropiedad, strTipoBoolean(), QStringLiteral("Property get booValor"), var)
               ? var.booValor()
               : false;
}

QString clsMiniGesObj::strValor(const ValoresMini& p_colValores, const QString& p_strObjeto,
                                const QString& p_strPropiedad) const {
    Variante var;
    return booLeer(p_colValores, p_strObjeto, p_strPropiedad, strTipoString(), QStringLiteral("Property get strValor"), var)
               ? var.strValor()
               : QString();
}

Moneda clsMiniGesObj::curValor(const ValoresMini& p_colValores, const QString& p_strObjeto,
                               const QString& p_strPropiedad) const {
    Variante var;
    return booLeer(p_colValores, p_strObjeto, p_strPropiedad, strTipoCurrency(), QStringLiteral("Property get curValor"),
                   var)
               ? var.curValor()
               : Moneda();
}

qint32 clsMiniGesObj::lngValor(const ValoresMini& p_colValores, const QString& p_strObjeto,
                               const QString& p_strPropiedad) const {
    Variante var;
    return booLeer(p_colValores, p_strObjeto, p_strPropiedad, strTipoLong(), QStringLiteral("Property get lngValor"), var)
               ? var.lngValor()
               : 0;
}

// An empty result means either an unknown object, which raises a notice, or an object added with
// an empty table name, which does not.
QString clsMiniGesObj::strObjetoTabla(const QString& p_strObjeto) const {
    const DefinicionObjetoMini* pObjeto = m_colObjetos.Item(p_strObjeto);
    if (pObjeto) return pObjeto->OBJ_TABLA;
    Avisar(strClaveNoEncontrada(p_strObjeto), QStringLiteral("Tabla del objeto"));
    return QString();
}

// Returns copies of the names in definition order, added without a key. An unknown object gives an
// empty collection, just like an object with no properties, but with a notice.
plataforma::Coleccion<QString> clsMiniGesObj::colPropiedades(const QString& p_strObjeto) const {
    plataforma::Coleccion<QString> col;
    const DefinicionObjetoMini* pObjeto = m_colObjetos.Item(p_strObjeto);
    if (!pObjeto) {
        Avisar(strClaveNoEncontrada(p_strObjeto), QStringLiteral("Obtener colPropiedades"));
        return col;
    }
    for (const DefinicionPropiedadMini& objPropiedad : pObjeto->OBJ_PROPIEDADES) col.Add(objPropiedad.PR_NOMBRE);
    return col;
}

// Lookup shared by the property reads below, each passing its own title. It notifies once, for the
// first name that fails, and returns null. The result points into the catalogue, so callers copy
// the field they need at once and do not keep it.
const DefinicionPropiedadMini* clsMiniGesObj::pPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                                         const QString& p_strTitulo) const {
    const DefinicionObjetoMini* pObjeto = m_colObjetos.Item(p_strObjeto);
    if (!pObjeto) {
        Avisar(strClaveNoEncontrada(p_strObjeto), p_strTitulo);
        return nullptr;
    }
    const DefinicionPropiedadMini* pDef = pObjeto->OBJ_PROPIEDADES.Item(p_strPropiedad);
    if (!pDef) Avisar(strClaveNoEncontrada(p_strPropiedad), p_strTitulo);
    return pDef;
}

QString clsMiniGesObj::strPropiedadDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const DefinicionPropiedadMini* p = pPropiedad(p_strObjeto, p_strPropiedad, QStringLiteral("Descripción de Propiedad"));
    return p ? p->PR_DESCRIPCION : QString();
}

// booAgregarPropiedad puts the property's name in place of an empty column, so for a named
// property added that way an empty result means the lookup failed.
QString clsMiniGesObj::strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const DefinicionPropiedadMini* p = pPropiedad(p_strObjeto, p_strPropiedad, QStringLiteral("Campo BD de Propiedad"));
    return p ? p->PR_CAMPO_BD : QString();
}

QString clsMiniGesObj::strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const DefinicionPropiedadMini* p = pPropiedad(p_strObjeto, p_strPropiedad, QStringLiteral("Separador BD de Propiedad"));
    return p ? p->PR_SEPARADOR_BD : QString();
}

// Returns text in spite of its prefix, which leaves room for a third result: empty when the object
// or property is not found.
QString clsMiniGesObj::booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const DefinicionPropiedadMini* p =
        pPropiedad(p_strObjeto, p_strPropiedad, QStringLiteral("Obligatoriedad de la propiedad"));
    return p ? plataforma::regional::strBooleano(p->PR_OBLIGATORIO) : QString();
}

// The code comes back in the normalised form it was stored in, so it can be compared directly with
// strTipoString and its companions.
QString clsMiniGesObj::strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const DefinicionPropiedadMini* p = pPropiedad(p_strObjeto, p_strPropiedad, QStringLiteral("Tipo de Propiedad"));
    return p ? p->PR_TIPO : QString();
}

}  // namespace gestor_pantallas
