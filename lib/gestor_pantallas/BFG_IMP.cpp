/*
 * Puts lines of text on a printer by two routes: ImprimirCadena draws a line at once at the
 * printer's current height, while ComposicionCadenas stores lines with their positions in a
 * ListadoCompuesto that ImprimirListado draws later. Both routes share the Courier fallback and
 * the page-break test, so a composed listing breaks by the same rule as direct printing.
 * MedidasImpresora supplies the measures for composing from a real printer.
 */
#include "BFG_IMP.h"

#include "plataforma/Textos.h"

namespace gestor_pantallas::BFG_IMP {

namespace {

const QString kCourierNew = QStringLiteral("Courier new");
const QString kCourier = QStringLiteral("Courier");

bool booEsCourierNew(const QString& p_strFuente) {
    return plataforma::strMayusculas(plataforma::strRecortar(p_strFuente)).startsWith(QLatin1String("COURIER NEW"));
}

// The printer object does not break pages by itself.
bool booNoCabe(double p_dblY, double p_dblAlto, double p_dblAltoPagina) {
    // A line at the very top is accepted even when it is taller than the page, since a new page
    // would not help it. With a page height of 100, a line of 12 fits at 88 but not at 89.
    return p_dblY > 0 && p_dblY + p_dblAlto > p_dblAltoPagina;
}

// Setting a font costs a font look-up on a real printer, so a font already set is left alone.
void AplicarFuente(plataforma::IImpresora& p_Impresora, const FuenteListado& p_fuente) {
    // The name compared is the one the printer reports; if that differs from the name asked for,
    // the font is set again on each call.
    if (p_Impresora.strFuente() == p_fuente.strNombre && p_Impresora.dblTamanoFuente() == p_fuente.dblTamano &&
        p_Impresora.booNegrita() == p_fuente.booNegrita && p_Impresora.booCursiva() == p_fuente.booCursiva &&
        p_Impresora.booSubrayado() == p_fuente.booSubrayado)
        return;
    // In the order ImprimirCadena sets them.
    p_Impresora.FijarTamanoFuente(p_fuente.dblTamano);
    p_Impresora.FijarFuente(p_fuente.strNombre);
    p_Impresora.FijarNegrita(p_fuente.booNegrita);
    p_Impresora.FijarCursiva(p_fuente.booCursiva);
    p_Impresora.FijarSubrayado(p_fuente.booSubrayado);
}

}  // namespace

void ImprimirCadena(plataforma::IImpresora& p_Impresora, bool p_booNegrita, const QString& p_strTexto,
                    qint32 p_lngTama) {
    p_Impresora.FijarTamanoFuente(p_lngTama);
    p_Impresora.FijarFuente(kCourierNew);
    p_Impresora.FijarNegrita(p_booNegrita);
    // The fallback is decided by the font the printer reports after the request, not by the one
    // requested. Size and boldness are set again along with the new name.
    if (!booEsCourierNew(p_Impresora.strFuente())) {
        p_Impresora.FijarTamanoFuente(p_lngTama);
        p_Impresora.FijarFuente(kCourier);
        p_Impresora.FijarNegrita(p_booNegrita);
    }
    // The height is asked for once the font is settled, because the printer measures with its
    // current font. Measuring "X" instead of the text makes an empty text need a line's room too,
    // and a text of several lines is tested by one line only.
    if (booNoCabe(p_Impresora.dblY(), p_Impresora.dblAltoTexto(QStringLiteral("X")), p_Impresora.dblAltoPagina()))
        p_Impresora.booNuevaPagina();
    p_Impresora.FijarX(0);
    p_Impresora.booImprimir(p_strTexto);
}

QString MedidasImpresora::strFuenteDisponible(const FuenteListado& p_fuente) const {
    AplicarFuente(m_Impresora, p_fuente);
    return m_Impresora.strFuente();
}

double MedidasImpresora::dblAnchoTexto(const FuenteListado& p_fuente, const QString& p_strTexto) const {
    AplicarFuente(m_Impresora, p_fuente);
    return m_Impresora.dblAnchoTexto(p_strTexto);
}

double MedidasImpresora::dblAltoTexto(const FuenteListado& p_fuente, const QString& p_strTexto) const {
    AplicarFuente(m_Impresora, p_fuente);
    return m_Impresora.dblAltoTexto(p_strTexto);
}

void ComposicionCadenas::Anadir(bool p_booNegrita, const QString& p_strTexto) {
    FuenteListado fuente;
    fuente.strNombre = kCourierNew;
    fuente.dblTamano = m_lngTama;
    fuente.booNegrita = p_booNegrita;
    // The line keeps the name that was asked for, "Courier new" or "Courier", not the one the
    // printer reported.
    if (!booEsCourierNew(m_Medidas.strFuenteDisponible(fuente))) fuente.strNombre = kCourier;
    // The first line opens the first page. With lines of 12 on a page of 30, two lines go at 0 and
    // 12; the third would end at 36, so it starts the next page at 0.
    if (m_Listado.lstPaginas.isEmpty() ||
        booNoCabe(m_dblY, m_Medidas.dblAltoTexto(fuente, QStringLiteral("X")), m_Medidas.dblAltoPagina())) {
        m_Listado.lstPaginas.append(PaginaListado());
        m_dblY = 0;
    }
    LineaListado linea;
    linea.strTexto = p_strTexto;
    linea.dblY = m_dblY;
    linea.fuente = fuente;
    m_Listado.lstPaginas.last().lstLineas.append(linea);
    // The printer goes down by the height of all the text's lines.
    m_dblY += m_Medidas.dblAltoTexto(fuente, p_strTexto);
}

void ImprimirListado(plataforma::IImpresora& p_Impresora, const ListadoCompuesto& p_Listado) {
    for (qsizetype n = 0; n < p_Listado.lstPaginas.size(); ++n) {
        // The first page goes on the page the printer is already on; a break before it would push
        // the listing one page further.
        if (n > 0) p_Impresora.booNuevaPagina();
        for (const LineaListado& linea : p_Listado.lstPaginas[n].lstLineas) {
            AplicarFuente(p_Impresora, linea.fuente);
            p_Impresora.FijarX(linea.dblX);
            p_Impresora.FijarY(linea.dblY);
            p_Impresora.booImprimir(linea.strTexto);
        }
    }
}

}  // namespace gestor_pantallas::BFG_IMP
