#pragma once

#include "IMedidasListado.h"
#include "ListadoCompuesto.h"
#include "plataforma/Impresora.h"

#include <QString>

// Printing procedures of the screen manager's listings.
namespace gestor_pantallas::BFG_IMP {

// Prints the text as one line in "Courier new" (or "Courier" where the printer cannot have it) at the
// given size and boldness, with a transparent background; a line that no longer fits on the page starts
// a new one. Nothing is reported: a line that cannot be printed is skipped.
void ImprimirCadena(plataforma::IImpresora& p_Impresora, bool p_booNegrita, const QString& p_strTexto,
                    qint32 p_lngTama);

// The measures of a printer for composing a listing on it. A measure gives the printer the font asked
// for and leaves it so; the position is never touched.
class MedidasImpresora : public IMedidasListado {
public:
    explicit MedidasImpresora(plataforma::IImpresora& p_Impresora) : m_Impresora(p_Impresora) {}
    double dblAnchoPagina() const override { return m_Impresora.dblAnchoPagina(); }
    double dblAltoPagina() const override { return m_Impresora.dblAltoPagina(); }
    QString strFuenteDisponible(const FuenteListado& p_fuente) const override;
    double dblAnchoTexto(const FuenteListado& p_fuente, const QString& p_strTexto) const override;
    double dblAltoTexto(const FuenteListado& p_fuente, const QString& p_strTexto) const override;

private:
    plataforma::IImpresora& m_Impresora;
};

// Lines of text placed one under another as ImprimirCadena would print them, but composed, not drawn: in
// the same font, and on a new page where a line no longer fits.
class ComposicionCadenas {
public:
    ComposicionCadenas(const IMedidasListado& p_Medidas, qint32 p_lngTama)
        : m_Medidas(p_Medidas), m_lngTama(p_lngTama) {}
    void Anadir(bool p_booNegrita, const QString& p_strTexto);
    const ListadoCompuesto& Listado() const { return m_Listado; }

private:
    const IMedidasListado& m_Medidas;
    qint32 m_lngTama;
    double m_dblY = 0;
    ListadoCompuesto m_Listado;
};

// Prints a composed listing: each page after the first on a new one, each text in its font at its
// position. As with ImprimirCadena nothing is reported, and the document is left open.
void ImprimirListado(plataforma::IImpresora& p_Impresora, const ListadoCompuesto& p_Listado);

}  // namespace gestor_pantallas::BFG_IMP
