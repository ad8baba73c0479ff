// The return's value set and the masks of its barcode text and printed forms.
#include "modimp/clsDeclaracion582.h"

#include "modimp/ValoresDeclaracion.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Textos.h"

#include <memory>

using gestor_objetos::ConjuntoValores;
using gestor_objetos::Mascara;
using gestor_objetos::ObjetoMemoria;
using namespace modimp::valores;

namespace modimp {

namespace {

// The order is relied on: positions 0 to 2 go into the barcode mask first, 1 is also the object
// whose percentages get their sign, 2 holds the result that loses its point, and 3 goes in last.
// Moving a name shifts all of these uses.
const QString kObjetos[] = {QStringLiteral("DECLARANTE"), QStringLiteral("DEC582"), QStringLiteral("OTROS"),
                            QStringLiteral("XMLIMP")};

}  // namespace

void clsDeclaracion582::intNumeroDeclaracionProceso(qint32 p_intNumeroDeclaracion) {
    m_intNumeroDeclaracionProceso = p_intNumeroDeclaracion;
}

// Stops at the first object that cannot be added; those added before it stay in p_Declaracion. The
// set must not hold these objects yet, because a second call on the same set finds its keys taken
// and fails.
bool clsDeclaracion582::booNuevo(gestor_objetos::clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion) {
    try {
        for (const QString& strObjeto : kObjetos) {
            if (!booAgregarObjeto(p_GestorObjetos, strObjeto, p_Declaracion)) return false;
        }
        return true;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Nuevo"));
        return false;
    }
}

bool clsDeclaracion582::booAgregarObjeto(gestor_objetos::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                         ConjuntoValores& p_Declaracion) {
    try {
        // One normalised key serves both the creation and the set, so the two agree on the name.
        const QString strClave = plataforma::strNombreNormalizado(p_strObjeto);
        auto objMemoria = std::make_shared<ObjetoMemoria>();
        if (!p_GestorObjetos.booCrearObjeto(strClave, *objMemoria)) return false;
        // Add answers false for a key already in the set; raising turns that into the same box and
        // false result as other failures here.
        if (!p_Declaracion.Add(objMemoria, strClave))
            throw plataforma::ErrorEjecucion(plataforma::fallo::kClaveRepetida);
        return true;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Agregar Objeto"));
        return false;
    }
}

// Works in guarded stages, each with its own trap: the first three objects, the result's point,
// then XMLIMP and the box table. A later stage still runs after an earlier failure where its
// condition allows, while booCorrecto keeps the failure for the final answer.
bool clsDeclaracion582::booObtenerMAC_FIC(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                          const ConjuntoValores& p_ValoresDeclaracion,
                                          gestor_objetos::MascaraConTablas& p_MAC_FIC) {
    const QString strTitulo = QStringLiteral("Obtener MAC FIC");
    bool booCorrecto = true;
    // Emptied before any step can fail, so a failed call leaves no text or table of the return
    // rendered before.
    p_MAC_FIC.colTextos.Clear();
    p_MAC_FIC.colTablas.Clear();
    // Filer, return and print-time data; the filing data only when they all went in.
    int intHechos = 0;
    try {
        for (int i = 0; i < 3 && booCorrecto; ++i) {
            if (p_GestorObjetos.booObtenerMAC_FIC(objObjeto(p_ValoresDeclaracion, kObjetos[i]), kObjetos[i],
                                                  p_MAC_FIC.colTextos, false))
                ++intHechos;
            else
                booCorrecto = false;
        }
    } catch (...) {
        plataforma::Avisar(strFalloActual(), strTitulo);
        booCorrecto = false;
    }
    // The barcode carries the result without a decimal point.
    if (intHechos >= 2) {
        // Two objects are enough to get here, so the point is also looked for when the third
        // object failed; the answer then stays false. When booContador finds no key, the step is
        // skipped without a box.
        try {
            QString strClave;
            if (p_GestorObjetos.booContador(kObjetos[2], QStringLiteral("PDF_RESULTADO"),
                                            objObjeto(p_ValoresDeclaracion, kObjetos[2]), strClave)) {
                const QString* pstrTexto = p_MAC_FIC.colTextos.Item(strClave);
                if (!pstrTexto) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
                // "1234.56" becomes "123456". The new text is complete before SustituirValor
                // removes the old entry, so pstrTexto is not read after the removal.
                SustituirValor(p_MAC_FIC.colTextos, strClave, strEliminarCaracter(*pstrTexto, QStringLiteral(".")));
            }
        } catch (...) {
            plataforma::Avisar(strFalloActual(), strTitulo);
            booCorrecto = false;
        }
    }
    try {
        if (booCorrecto && !p_GestorObjetos.booObtenerMAC_FIC(objObjeto(p_ValoresDeclaracion, kObjetos[3]), kObjetos[3],
                                                              p_MAC_FIC.colTextos, false))
            booCorrecto = false;
        // Filled locally and handed over after all four objects succeeded: a failed call leaves no
        // partial table under kClaveTablaPartidas.
        gestor_objetos::TablaPartidas colPartidas;
        for (int i = 0; i < 4 && booCorrecto; ++i) {
            if (!p_GestorObjetos.booObtenerTablaPartidas(objObjeto(p_ValoresDeclaracion, kObjetos[i]), kObjetos[i],
                                                         colPartidas, false))
                booCorrecto = false;
        }
        if (booCorrecto) p_MAC_FIC.colTablas.Add(std::move(colPartidas), gestor_objetos::kClaveTablaPartidas);
    } catch (...) {
        plataforma::Avisar(strFalloActual(), strTitulo);
        booCorrecto = false;
    }
    return booCorrecto;
}

void clsDeclaracion582::DebugValores(const QString&, gestor_objetos::clsgestorObjetos&, const ConjuntoValores&) {}

// Renders the four objects, then goes over the DEC582 properties tagged "%". The second pass runs
// even if the first one failed, and each property has its own trap, so one missing text gives a
// box and the following percentages are still handled.
bool clsDeclaracion582::booObtenerMAC_IMP(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                          const ConjuntoValores& p_ValoresDeclaracion, Mascara& p_MAC_IMP,
                                          bool p_booInternet) {
    const QString strTitulo = QStringLiteral("Obtener MAC IMP");
    bool booCorrecto = true;
    p_MAC_IMP.Clear();
    try {
        for (int i = 0; i < 4 && booCorrecto; ++i) {
            if (!p_GestorObjetos.booObtenerMAC_IMP(objObjeto(p_ValoresDeclaracion, kObjetos[i]), kObjetos[i], p_MAC_IMP,
                                                   false))
                booCorrecto = false;
        }
    } catch (...) {
        plataforma::Avisar(strFalloActual(), strTitulo);
        booCorrecto = false;
    }
    // Percentages print with their sign, except on the filing file and its sheet.
    gestor_objetos::ListaPropiedades colPropiedades;
    p_GestorObjetos.ObtenerListaPropiedades(kObjetos[1], colPropiedades);
    for (const QString& strPropiedad : colPropiedades) {
        try {
            if (p_GestorObjetos.strTag(kObjetos[1], strPropiedad) != QLatin1String("%")) continue;
            // The mask is keyed by counter, not by property name: a property with counter 12 is
            // found under "K_12".
            const QString strClave =
                QStringLiteral("K_") + QString::number(p_GestorObjetos.lngContador(kObjetos[1], strPropiedad));
            const QString* pstrTexto = p_MAC_IMP.Item(strClave);
            if (!pstrTexto) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
            // Copied because pstrTexto may point into the entry that Remove takes out below.
            QString strTexto = *pstrTexto;
            // An empty percentage stays empty instead of printing a lone "%".
            if (!strTexto.isEmpty()) {
                if (!p_booInternet) strTexto += QLatin1Char('%');
                p_MAC_IMP.Remove(strClave);
                p_MAC_IMP.Add(strTexto, strClave);
            }
        } catch (...) {
            plataforma::Avisar(strFalloActual(), strTitulo);
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Compares one character at a time, so a p_strCaracter that is empty or longer than one character
// after trimming matches nothing and the text comes back unchanged.
QString clsDeclaracion582::strEliminarCaracter(const QString& p_strTexto, const QString& p_strCaracter) {
    const QString strCaracter = plataforma::strRecortar(p_strCaracter);
    QString strResultado;
    for (const QChar c : p_strTexto) {
        if (QString(c) != strCaracter) strResultado += c;
    }
    return strResultado;
}

// Removes and adds again under the same key. A missing key gives a box, but the text is added all
// the same and the caller is not told.
void clsDeclaracion582::SustituirValor(Mascara& p_col, const QString& p_strClave, const QString& p_strTexto) {
    if (!p_col.Remove(p_strClave))
        plataforma::Avisar(plataforma::strTextoFallo(
                               {plataforma::fallo::kArgumento, plataforma::strFallo(plataforma::fallo::kArgumento)}),
                           QStringLiteral("Sustituir Valor "));
    p_col.Add(p_strTexto, p_strClave);
}

}  // namespace modimp
