#pragma once

#include <QString>

namespace gestor_impresion {

class ClsProcesadorImpresion;

// The printer settings, alignments and conversions that pages and fields share.
namespace B_Impresion {

// Bold off on the current printer (twips and transparent text are how the platform's printer works).
void PrepararImpresora(ClsProcesadorImpresion& p_Procesador);
// A new page (started at the next drawing), then PrepararImpresora.
void NuevaPagina(ClsProcesadorImpresion& p_Procesador);

// Pad with blanks or cut to p_lngLongitud characters; a negative length leaves the text as it is. A
// length above 32767 raises the overflow failure (plataforma::ErrorEjecucion).
QString strAlinearIzquierda(const QString& p_strTexto, qint32 p_lngLongitud);
QString strAlinearDerecha(const QString& p_strTexto, qint32 p_lngLongitud);
QString strCentrar(const QString& p_strTexto, qint32 p_lngLongitud);
// By the letter "D", "C" or "I" (trimmed, any case); empty for any other letter. A failure shows a box
// titled "Alinear" and gives the empty text.
QString strAlinear(const QString& p_strAlineacion, const QString& p_strTexto, qint32 p_lngLongitud);

// The kind of a type letter of the layout ("TXT", "NUM", "IMP", "BMP"); empty for an unknown letter.
QString strTipoCampo(const QString& p_strLetra);
// The box for a type letter that is not known.
void AvisarTipoNoTratable(const QString& p_strLetra);

// A whole number written with plain signed decimal digits; otherwise the type-mismatch failure, or the
// overflow failure beyond 32 bits (plataforma::ErrorEjecucion).
qint32 lngEntero(const QString& p_strTexto);
// Rounded to a whole number, halves to the even neighbour.
qint32 lngRedondearPar(double p_dbl);

}  // namespace B_Impresion

}  // namespace gestor_impresion
