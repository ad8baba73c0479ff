#include "BFG_IMP.h"

#include "plataforma/Textos.h"

namespace gestor_pantallas::BFG_IMP {

void ImprimirCadena(plataforma::IImpresora& p_Impresora, bool p_booNegrita, const QString& p_strTexto,
                    qint32 p_lngTama) {
    p_Impresora.FijarTamanoFuente(p_lngTama);
    p_Impresora.FijarFuente(QStringLiteral("Courier new"));
    p_Impresora.FijarNegrita(p_booNegrita);
    if (!plataforma::strMayusculas(plataforma::strRecortar(p_Impresora.strFuente())).startsWith(QLatin1String("COURIER NEW"))) {
        p_Impresora.FijarTamanoFuente(p_lngTama);
        p_Impresora.FijarFuente(QStringLiteral("Courier"));
        p_Impresora.FijarNegrita(p_booNegrita);
    }
    // The printer object does not break pages by itself.
    const double dblAlto = p_Impresora.dblAltoTexto(QStringLiteral("X"));
    if (p_Impresora.dblY() > 0 && p_Impresora.dblY() + dblAlto > p_Impresora.dblAltoPagina())
        p_Impresora.booNuevaPagina();
    p_Impresora.FijarX(0);
    p_Impresora.booImprimir(p_strTexto);
}

}  // namespace gestor_pantallas::BFG_IMP
