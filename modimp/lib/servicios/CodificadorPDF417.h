#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

// Our PDF417 encoder: bytes in byte compaction, split into a macro sequence (every symbol carries the
// control block, also a sequence of one), Reed-Solomon correction over GF(929), and each symbol drawn as
// a 1-bit BMP.
namespace servicios::pdf417 {

inline constexpr int kMinFilas = 3;
inline constexpr int kMaxFilas = 90;
inline constexpr int kMaxColumnas = 30;
// Codewords of a symbol at most, length descriptor and correction included.
inline constexpr int kMaxPalabrasSimbolo = 928;
inline constexpr int kMaxNivel = 8;

inline constexpr quint16 kLatchTexto = 900;
inline constexpr quint16 kLatchBytes = 901;
inline constexpr quint16 kLatchBytes6 = 924;
inline constexpr quint16 kInicioMacro = 928;
inline constexpr quint16 kCampoOpcional = 923;
inline constexpr quint16 kFinSecuencia = 922;
inline constexpr quint16 kCampoNumSegmentos = 1;

// Drawing: modules 3 pixels wide (0.254 mm at 300 dpi), rows 3 modules high, a quiet zone of 2 modules.
inline constexpr int kPixelesModulo = 3;
inline constexpr int kModulosAltoFila = 3;
inline constexpr int kModulosSilencio = 2;
inline constexpr int kPuntosPorMetro = 11811;  // 300 dpi

// One symbol: rows × columns codewords in reading order (length descriptor, data, padding, control
// block, correction).
struct Simbolo {
    int intFilas = 0;
    int intColumnas = 0;
    int intNivelCorreccion = 0;
    std::vector<quint16> vecPalabras;
};

// Byte compaction of the bytes: latch 924 and 5 codewords per 6 bytes when the count is a multiple of
// 6, else latch 901, the same groups and one codeword per remaining byte. No bytes give no codewords.
std::vector<quint16> vecCompactarBytes(const QByteArray& p_bytDatos);
int intPalabrasBytes(qsizetype p_lngBytes);

// The smallest level (0-8) whose 2^(level+1) correction codewords are at least 10 % (rounded up) of
// p_intPalabras; -1 when none is.
int intNivelCorreccion(int p_intPalabras);

// The 2^(level+1) correction codewords of the codewords before them, in the order they follow them.
std::vector<quint16> vecCorreccion(const std::vector<quint16>& p_vecPalabras, int p_intNivel);

// Lays out a symbol of p_intFilas rows and the fewest columns that hold: the length descriptor, the
// data codewords, padding (900), the tail (the control block, which must close the data) and the
// correction codewords of p_intNivel. False when they do not fit in 30 columns or 928 codewords.
bool booComponerSimbolo(const std::vector<quint16>& p_vecDatos, const std::vector<quint16>& p_vecCola,
                        int p_intFilas, int p_intNivel, Simbolo& p_simbolo);

// The macro control block of segment p_intIndice (from 0) of p_intSegmentos: segment index, file id
// (p_lngIdFichero as two base-900 codewords), the segment-count field, and the terminator on the last.
std::vector<quint16> vecBloqueMacro(int p_intIndice, int p_intSegmentos, qint64 p_lngIdFichero);

// The bytes split into the fewest symbols of p_intFilas rows, each at the 10 % correction rule, the file
// id being the byte count. Empty when the rows are outside 3-90 or the byte count does not fit in two
// base-900 codewords.
std::vector<Simbolo> vecSecuencia(const QByteArray& p_bytDatos, int p_intFilas);

// The symbol's bar-space modules, row by row (true for a dark module), without quiet zone.
std::vector<std::vector<bool>> vecModulos(const Simbolo& p_simbolo);

// The symbol as a 1-bit BMP with the quiet zone and the resolution written in it.
QByteArray bytBMP(const Simbolo& p_simbolo);
// Writes bytBMP into the file, replacing it; false when it cannot be written.
bool booEscribirBMP(const Simbolo& p_simbolo, const QString& p_strFichero);

}  // namespace servicios::pdf417
