#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class QIODevice;

// The fixed layout of a backup file: a header line of 118 characters and CR LF (header length, key
// tag, date, time, comment, entry count), one line of 63 characters and CR LF per packed file
// (sub-path, name, compressed and original size), then the compressed files back to back. Every field
// is its text trimmed, then cut or padded with blanks on the right to its width; one byte per
// character.
namespace gestor_copias::cabecera {

inline constexpr qint64 kLargoLineaCabecera = 120;
inline constexpr qint64 kLargoLineaFichero = 65;
inline constexpr int kMaxEntradas = 32767;  // the entry count is read as a 16-bit number

// One file line as it stands in the file: its four fields untrimmed.
struct LineaFichero {
    QString strSubRutina;
    QString strNombre;
    QString strTamComp;
    QString strTamOrig;
};

// What a header holds once its layout has been checked.
struct CabeceraLeida {
    qint64 lngLargoCabecera = 0;
    int intEntradas = 0;
    QList<LineaFichero> lstLineas;
    QList<qint64> lstTamComp;
    QList<qint64> lstTamOrig;
};

// The text of a field: trimmed, then padded with blanks on the right or cut to the width.
QString strAjustar(const QString& p_strTexto, qint32 p_lngAncho);

// The key tag of the header's first line (characters 11 to 50 of the text before the first line end),
// trimmed; what the key comparison reads, before any check of the layout.
QString strClaveLeida(const QByteArray& p_bytPrimeraLinea);
// The text before the first CR or LF of the file's start (at most p_lngMaximo bytes read).
QByteArray bytPrimeraLinea(QIODevice& p_dispositivo, qint64 p_lngMaximo = 4096);

// Checks the layout of a whole header against the file's size: line ends in place, the header length,
// entry count and sizes plain digits (left-aligned, blank-filled), the header length 120 + 65 x N, N at
// most 32,767 and the header length plus the compressed sizes the file's size. The device is read from
// its start and only the header's bytes are read.
bool booLeerCabecera(QIODevice& p_dispositivo, qint64 p_lngTamFichero, CabeceraLeida* p_cab);

// A field of plain digits, left-aligned and blank-filled: its value; -1 for anything else.
qint64 lngNumeroCampo(const QByteArray& p_bytCampo);

// A name a restore may write: not empty, no separator, no "..", no drive colon, no NUL or control
// character.
bool booNombreFicheroSimple(const QString& p_strNombre);

}  // namespace gestor_copias::cabecera
