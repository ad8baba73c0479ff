#pragma once

#include <QString>

// Text procedures of the screen manager's listings.
namespace gestor_pantallas::BFG_STR {

// Modes and alignments of strJustificar.
inline constexpr qint16 kModoTexto = 31;
inline constexpr qint16 kModoNumerico = 33;
inline constexpr qint16 kAlineacionDerecha = 10;
inline constexpr qint16 kAlineacionIzquierda = 11;
inline constexpr qint16 kAlineacionCentro = 12;

// Fits a text into p_lngLongitud characters: trimmed; the numeric mode drops a leading sign, keeps the
// last characters of a text too long and fills with "0"; the text mode keeps the first characters and
// fills with blanks. Right alignment fills on the left, left alignment on the right, centring puts the
// smaller half on the left; any other alignment does not fill.
QString strJustificar(const QString& p_strTexto, qint16 p_intModo, qint16 p_intAlineacion, qint32 p_lngLongitud);

}  // namespace gestor_pantallas::BFG_STR
