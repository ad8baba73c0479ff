/*
 * Turns a byte array into a sequence of linked PDF417 symbols and draws each one as a one-bit BMP.
 * vecSecuencia cuts the data into segments that fit the requested rows; each segment is compacted
 * to codewords, given a control block and completed by booComponerSimbolo with padding and error
 * correction. vecModulos then maps codewords to bars, and bytBMP maps bars to pixels. The
 * functions share no mutable state, but the cutting works from predicted lengths, so
 * intPalabrasBytes and intLongitudBloque must agree exactly with what vecCompactarBytes and
 * vecBloqueMacro produce.
 */
#include "modimp/lib/servicios/CodificadorPDF417.h"

#include "modimp/lib/servicios/TablaPDF417.h"
#include "plataforma/FicherosPrivados.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace servicios::pdf417 {

namespace {

// Codewords run from 0 to 928 and the correction is computed modulo this prime.
constexpr int kModulo = 929;
constexpr quint32 kInicio = 0x1fea8;   // 17 modules
constexpr quint32 kParada = 0x3fa29;   // 18 modules
constexpr int kModulosParada = 18;
// The largest number two base-900 codewords hold.
constexpr qint64 kMaxIdFichero = 900LL * 900LL - 1;

// A number with a leading 1 in base 900, as numeric compaction carries it, most significant first.
std::vector<quint16> vecBase900ConUno(qint64 p_lngDecimal) {
    // The leading 1 is added to the decimal text, not to the number: 12 becomes 112 and gives
    // {112}, 100 becomes 1100 and gives {1, 200}. Numbers up to 99 thus take one codeword, and
    // those from 100 to 99999 take two.
    qint64 lngValor = QByteArray::number(p_lngDecimal).prepend('1').toLongLong();
    std::vector<quint16> vec;
    do {
        vec.push_back(static_cast<quint16>(lngValor % 900));
        lngValor /= 900;
    } while (lngValor > 0);
    std::reverse(vec.begin(), vec.end());
    return vec;
}

// Whole rows of at most 30 columns and 928 codewords in all.
int intCapacidad(int p_intFilas) {
    // The integer division drops any incomplete column: 40 rows allow 928 / 40 = 23 columns, 920
    // codewords, while 20 rows are held to 30 columns, 600 codewords. The row count must not be
    // zero.
    return p_intFilas * std::min(kMaxColumnas, kMaxPalabrasSimbolo / p_intFilas);
}

// Codewords of a symbol before correction: length descriptor, compaction and control block.
int intPalabrasDatos(qsizetype p_lngBytes, int p_intCola) { return 1 + intPalabrasBytes(p_lngBytes) + p_intCola; }

// The correction level depends on the codewords before correction, so both are weighed together:
// 100 codewords need level 3, which adds 16, and the 116 must fit. A level of -1 is tested first
// because it cannot be used as a shift.
bool booCabe(qsizetype p_lngBytes, int p_intCola, int p_intFilas) {
    const int intDatos = intPalabrasDatos(p_lngBytes, p_intCola);
    const int intNivel = intNivelCorreccion(intDatos);
    return intNivel >= 0 && intDatos + (2 << intNivel) <= intCapacidad(p_intFilas);
}

int intLongitudBloque(int p_intSegmentos, bool p_booUltimo) {
    // Five codewords for the marker, the index pair and the file identifier pair, two for the
    // field tags, then the count, and the end mark in the last block. For 3 segments that is 8, or
    // 9 for the last. Any change to vecBloqueMacro must be matched here.
    return 5 + 2 + static_cast<int>(vecBase900ConUno(p_intSegmentos).size()) + (p_booUltimo ? 1 : 0);
}

// The byte counts of the segments when the count field is written for p_intSegmentos segments.
std::vector<qsizetype> vecTrozos(qsizetype p_lngTotal, int p_intSegmentos, int p_intFilas) {
    const int intColaIntermedia = intLongitudBloque(p_intSegmentos, false);
    const int intColaUltima = intLongitudBloque(p_intSegmentos, true);
    std::vector<qsizetype> vec;
    qsizetype lngResto = p_lngTotal;
    while (true) {
        // The rest is first tried as the last segment, whose block is one codeword longer. If it
        // fits as a middle segment but not as the last, it all goes into the middle one and a last
        // segment with no bytes follows.
        if (booCabe(lngResto, intColaUltima, p_intFilas)) {
            vec.push_back(lngResto);
            return vec;
        }
        // The most bytes a segment that is not the last holds (the codeword count grows with the bytes).
        qsizetype lngBajo = 0;
        qsizetype lngAlto = lngResto;
        while (lngBajo < lngAlto) {
            // Rounding up is what ends the search: between 4 and 5 the midpoint is 5, whereas
            // rounding down would give 4 again and the low bound would never move.
            const qsizetype lngMedio = (lngBajo + lngAlto + 1) / 2;
            if (booCabe(lngMedio, intColaIntermedia, p_intFilas))
                lngBajo = lngMedio;
            else
                lngAlto = lngMedio - 1;
        }
        // Not even one byte fits beside the control block with these rows. Going on would add
        // empty segments for ever, so an empty list reports the failure.
        if (lngBajo == 0) return {};
        vec.push_back(lngBajo);
        lngResto -= lngBajo;
    }
}

}  // namespace

int intPalabrasBytes(qsizetype p_lngBytes) {
    if (p_lngBytes <= 0) return 0;
    // One latch, five codewords for each full group of six bytes and one for each loose byte: 13
    // bytes give 1 + 10 + 1 = 12. Empty data takes none, not even the latch.
    return static_cast<int>(1 + 5 * (p_lngBytes / 6) + p_lngBytes % 6);
}

std::vector<quint16> vecCompactarBytes(const QByteArray& p_bytDatos) {
    std::vector<quint16> vec;
    const qsizetype lngTotal = p_bytDatos.size();
    if (lngTotal == 0) return vec;
    vec.reserve(static_cast<size_t>(intPalabrasBytes(lngTotal)));
    // The latch tells the reader whether loose bytes follow the groups, so it has to be chosen
    // from the total length before anything is written.
    vec.push_back(lngTotal % 6 == 0 ? kLatchBytes6 : kLatchBytes);
    qsizetype i = 0;
    for (; i + 6 <= lngTotal; i += 6) {
        quint64 lngValor = 0;
        // Six bytes form a 48-bit number, which is below 900^5 and so fits five base-900 digits.
        // The cast to unsigned stops a byte of 0x80 or more from extending its sign over the bytes
        // already gathered.
        for (qsizetype j = 0; j < 6; ++j) lngValor = (lngValor << 8) | static_cast<quint8>(p_bytDatos[i + j]);
        quint16 grupo[5];
        // Division yields the lowest digit first, so the group is filled from its end.
        for (int j = 4; j >= 0; --j) {
            grupo[j] = static_cast<quint16>(lngValor % 900);
            lngValor /= 900;
        }
        vec.insert(vec.end(), grupo, grupo + 5);
    }
    for (; i < lngTotal; ++i) vec.push_back(static_cast<quint8>(p_bytDatos[i]));
    return vec;
}

int intNivelCorreccion(int p_intPalabras) {
    // At least a tenth of the codewords, rounded up, go to correction: 41 codewords ask for 5, and
    // the first level that offers as many is 2, with 8. The result is -1 when even the highest
    // level offers too few.
    const int intMinimo = (p_intPalabras + 9) / 10;
    for (int intNivel = 0; intNivel <= kMaxNivel; ++intNivel) {
        if ((2 << intNivel) >= intMinimo) return intNivel;
    }
    return -1;
}

std::vector<quint16> vecCorreccion(const std::vector<quint16>& p_vecPalabras, int p_intNivel) {
    const int k = 2 << p_intNivel;
    // Generator polynomial (x - 3)(x - 3^2)...(x - 3^k), coefficients from x^k down.
    std::vector<int> vecGenerador{1};
    int intRaiz = 1;
    for (int i = 1; i <= k; ++i) {
        intRaiz = intRaiz * 3 % kModulo;
        std::vector<int> vecNuevo(vecGenerador.size() + 1, 0);
        for (size_t j = 0; j < vecGenerador.size(); ++j) {
            vecNuevo[j] = (vecNuevo[j] + vecGenerador[j]) % kModulo;
            // Multiplies by (x - root). The modulus is added before subtracting because the %
            // operator keeps a negative sign. For k = 2 the generator is x^2 - 12x + 27, held as
            // {1, 917, 27}.
            vecNuevo[j + 1] = (vecNuevo[j + 1] + kModulo - vecGenerador[j] * intRaiz % kModulo) % kModulo;
        }
        vecGenerador = std::move(vecNuevo);
    }
    // Remainder of the codewords times x^k divided by the generator; the correction is its negative,
    // so that the whole symbol vanishes at every root. The generator's coefficients are kept negated,
    // so that each step is one product, one sum and one reduction.
    for (int& intCoef : vecGenerador) intCoef = (kModulo - intCoef) % kModulo;
    // The additional last cell is never written and stays zero; it is the zero that shifts in when
    // the final position reads its neighbour.
    std::vector<int> vecResto(static_cast<size_t>(k) + 1, 0);
    for (const quint16 intPalabra : p_vecPalabras) {
        const int intFactor = (intPalabra + vecResto[0]) % kModulo;
        // Going upwards lets the shift happen in place, since each cell is read before it is
        // overwritten. With one codeword 5 and k = 2 the remainder becomes {60, 794}.
        for (int j = 0; j < k; ++j) vecResto[j] = (vecResto[j + 1] + intFactor * vecGenerador[j + 1]) % kModulo;
    }
    std::vector<quint16> vec(static_cast<size_t>(k));
    // The outer reduction turns 929 back into 0 when the remainder is zero. The remainder {60,
    // 794} gives the correction {869, 135}, and 5x^2 + 869x + 135 is a multiple of 929 at both 3
    // and 9.
    for (int j = 0; j < k; ++j) vec[j] = static_cast<quint16>((kModulo - vecResto[j]) % kModulo);
    return vec;
}

bool booComponerSimbolo(const std::vector<quint16>& p_vecDatos, const std::vector<quint16>& p_vecCola,
                        int p_intFilas, int p_intNivel, Simbolo& p_simbolo) {
    // On any refusal p_simbolo is left as it was, because it is filled in only at the end.
    if (p_intFilas < kMinFilas || p_intFilas > kMaxFilas || p_intNivel < 0 || p_intNivel > kMaxNivel) return false;
    const int intCorreccion = 2 << p_intNivel;
    const int intNecesarias = 1 + static_cast<int>(p_vecDatos.size() + p_vecCola.size()) + intCorreccion;
    // Columns are rounded up to fill whole rows: 116 codewords in 10 rows need 12 columns, so the
    // symbol has 120 and 4 are padding.
    const int intColumnas = std::max(1, (intNecesarias + p_intFilas - 1) / p_intFilas);
    if (intColumnas > kMaxColumnas || intColumnas * p_intFilas > kMaxPalabrasSimbolo) return false;
    const int intTotal = intColumnas * p_intFilas;
    std::vector<quint16> vec;
    vec.reserve(static_cast<size_t>(intTotal));
    // The length descriptor counts itself, the data, the padding and the control block, but not
    // the correction: 120 - 16 = 104 in that example.
    vec.push_back(static_cast<quint16>(intTotal - intCorreccion));
    vec.insert(vec.end(), p_vecDatos.begin(), p_vecDatos.end());
    // The padding goes between data and control block, since the control block has to close the
    // data region.
    vec.insert(vec.end(), static_cast<size_t>(intTotal - intNecesarias), kLatchTexto);
    vec.insert(vec.end(), p_vecCola.begin(), p_vecCola.end());
    // Computed last because it also covers the descriptor, the padding and the control block;
    // changing any of them afterwards would invalidate it.
    const std::vector<quint16> vecEC = vecCorreccion(vec, p_intNivel);
    vec.insert(vec.end(), vecEC.begin(), vecEC.end());
    p_simbolo.intFilas = p_intFilas;
    p_simbolo.intColumnas = intColumnas;
    p_simbolo.intNivelCorreccion = p_intNivel;
    p_simbolo.vecPalabras = std::move(vec);
    return true;
}

std::vector<quint16> vecBloqueMacro(int p_intIndice, int p_intSegmentos, qint64 p_lngIdFichero) {
    // The segment index is five digits in numeric compaction: 100000 + index as two codewords.
    const int intIndice = 100000 + p_intIndice;
    std::vector<quint16> vec{kInicioMacro, static_cast<quint16>(intIndice / 900), static_cast<quint16>(intIndice % 900),
                             static_cast<quint16>(p_lngIdFichero / 900), static_cast<quint16>(p_lngIdFichero % 900),
                             kCampoOpcional, kCampoNumSegmentos};
    const std::vector<quint16> vecCuenta = vecBase900ConUno(p_intSegmentos);
    vec.insert(vec.end(), vecCuenta.begin(), vecCuenta.end());
    // The end mark belongs to the last segment alone and tells the reader that the sequence is
    // complete.
    if (p_intIndice == p_intSegmentos - 1) vec.push_back(kFinSecuencia);
    return vec;
}

std::vector<Simbolo> vecSecuencia(const QByteArray& p_bytDatos, int p_intFilas) {
    // The length limit comes from the identifier: the total byte count serves as file identifier
    // and must fit two base-900 codewords, at most 809999.
    if (p_intFilas < kMinFilas || p_intFilas > kMaxFilas || p_bytDatos.size() > kMaxIdFichero) return {};
    // The count field's width depends on the count: split again until the count stays.
    int intSegmentos = 1;
    std::vector<qsizetype> vecLongitudes;
    // Starting from 1, data that needs 3 segments gives 3 on the first lap and 3 again on the
    // second, because both counts take one codeword. Growing past 99 widens the field and can
    // change the split, hence the further laps.
    for (int intVuelta = 0; intVuelta < 4; ++intVuelta) {
        vecLongitudes = vecTrozos(p_bytDatos.size(), intSegmentos, p_intFilas);
        if (vecLongitudes.empty()) return {};
        if (static_cast<int>(vecLongitudes.size()) == intSegmentos) break;
        intSegmentos = static_cast<int>(vecLongitudes.size());
    }
    // A count still changing after the last lap would leave a wrong number in each block, so
    // nothing is returned.
    if (static_cast<int>(vecLongitudes.size()) != intSegmentos || intSegmentos > 99999) return {};

    std::vector<Simbolo> vecSimbolos(static_cast<size_t>(intSegmentos));
    qsizetype lngPosicion = 0;
    for (int i = 0; i < intSegmentos; ++i) {
        const qsizetype lngLongitud = vecLongitudes[static_cast<size_t>(i)];
        const std::vector<quint16> vecDatos = vecCompactarBytes(p_bytDatos.mid(lngPosicion, lngLongitud));
        const std::vector<quint16> vecCola = vecBloqueMacro(i, intSegmentos, p_bytDatos.size());
        // Uses the same sum as booCabe, descriptor included, so the level matches the one the
        // segment was measured with.
        const int intNivel = intNivelCorreccion(1 + static_cast<int>(vecDatos.size() + vecCola.size()));
        if (!booComponerSimbolo(vecDatos, vecCola, p_intFilas, intNivel, vecSimbolos[static_cast<size_t>(i)])) return {};
        lngPosicion += lngLongitud;
    }
    return vecSimbolos;
}

std::vector<std::vector<bool>> vecModulos(const Simbolo& p_simbolo) {
    const int intFilas = p_simbolo.intFilas;
    const int intColumnas = p_simbolo.intColumnas;
    const int intNivel = p_simbolo.intNivelCorreccion;
    std::vector<std::vector<bool>> vecFilas(static_cast<size_t>(intFilas));
    for (int intFila = 0; intFila < intFilas; ++intFila) {
        std::vector<bool>& vecFila = vecFilas[static_cast<size_t>(intFila)];
        // Start pattern, two row indicators and the data columns, all of one width, then the stop
        // pattern, which is a module wider.
        vecFila.reserve(static_cast<size_t>(kModulosPalabra * (intColumnas + 3) + kModulosParada));
        const auto Poner = [&vecFila](quint32 p_intPatron, int p_intModulos) {
            for (int b = p_intModulos - 1; b >= 0; --b) vecFila.push_back(((p_intPatron >> b) & 1U) != 0);
        };
        // Consecutive rows take their patterns from different tables, which lets a reader notice
        // when a scan line crosses from one row to another.
        const int intCluster = intFila % 3;
        const auto& tabla = kPatrones[static_cast<size_t>(intCluster)];
        // Row indicators: rows, columns and correction level spread over the three clusters.
        const int intBase = (intFila / 3) * 30;
        const int intIndFilas = (intFilas - 1) / 3;
        // With 10 rows, 12 columns and level 3 the three values are 3 for rows, 9 for level and 11
        // for columns. Row 7 has base 60 and cluster 1, so its left indicator is 69 and its right
        // one 63.
        const int intIndNivel = intNivel * 3 + (intFilas - 1) % 3;
        const int intIndColumnas = intColumnas - 1;
        int intIzquierdo = 0;
        int intDerecho = 0;
        if (intCluster == 0) {
            intIzquierdo = intBase + intIndFilas;
            intDerecho = intBase + intIndColumnas;
        } else if (intCluster == 1) {
            intIzquierdo = intBase + intIndNivel;
            intDerecho = intBase + intIndFilas;
        } else {
            intIzquierdo = intBase + intIndColumnas;
            intDerecho = intBase + intIndNivel;
        }
        Poner(kInicio, kModulosPalabra);
        Poner(tabla[static_cast<size_t>(intIzquierdo)], kModulosPalabra);
        for (int c = 0; c < intColumnas; ++c) {
            Poner(tabla[p_simbolo.vecPalabras[static_cast<size_t>(intFila * intColumnas + c)]], kModulosPalabra);
        }
        Poner(tabla[static_cast<size_t>(intDerecho)], kModulosPalabra);
        Poner(kParada, kModulosParada);
    }
    return vecFilas;
}

QByteArray bytBMP(const Simbolo& p_simbolo) {
    const std::vector<std::vector<bool>> vecFilas = vecModulos(p_simbolo);
    const int intModulosAncho = vecFilas.empty() ? 0 : static_cast<int>(vecFilas.front().size());
    const int intAncho = (intModulosAncho + 2 * kModulosSilencio) * kPixelesModulo;
    const int intAlto = (p_simbolo.intFilas * kModulosAltoFila + 2 * kModulosSilencio) * kPixelesModulo;
    // BMP lines are padded to 4 bytes: a width of 32 pixels takes 4 bytes and one of 33 takes 8.
    const int intPaso = (intAncho + 31) / 32 * 4;
    const int intCabecera = 14 + 40 + 8;
    const int intImagen = intPaso * intAlto;

    QByteArray byt;
    byt.reserve(intCabecera + intImagen);
    // BMP numbers are little-endian; writing them byte by byte keeps the result independent of the
    // machine.
    const auto Poner16 = [&byt](quint16 p_int) {
        byt.append(static_cast<char>(p_int & 0xFF));
        byt.append(static_cast<char>(p_int >> 8));
    };
    const auto Poner32 = [&byt](quint32 p_int) {
        for (int i = 0; i < 4; ++i) byt.append(static_cast<char>((p_int >> (8 * i)) & 0xFF));
    };
    byt.append("BM", 2);
    Poner32(static_cast<quint32>(intCabecera + intImagen));
    Poner32(0);
    Poner32(static_cast<quint32>(intCabecera));
    Poner32(40);
    Poner32(static_cast<quint32>(intAncho));
    // A positive height declares that the lines are stored from the bottom up, which the copy
    // below relies on.
    Poner32(static_cast<quint32>(intAlto));
    Poner16(1);
    Poner16(1);
    Poner32(0);
    Poner32(static_cast<quint32>(intImagen));
    Poner32(kPuntosPorMetro);
    Poner32(kPuntosPorMetro);
    Poner32(2);
    Poner32(2);
    Poner32(0x00000000);  // colour 0: black, the bars
    Poner32(0x00FFFFFF);  // colour 1: white

    // Rows bottom-up; every bit starts white and the bars clear theirs. The pixel rows of one symbol
    // row are alike: each is drawn once and copied.
    const qsizetype lngInicioImagen = byt.size();
    // Filling with white also paints the quiet margins and the line padding, which no bar touches.
    byt.append(QByteArray(intImagen, static_cast<char>(0xFF)));
    char* pImagen = byt.data() + lngInicioImagen;
    const int intSilencio = kModulosSilencio * kPixelesModulo;
    const int intPixelesFila = kModulosAltoFila * kPixelesModulo;
    QByteArray bytLinea(intPaso, '\0');
    for (int intFila = 0; intFila < p_simbolo.intFilas; ++intFila) {
        bytLinea.fill(static_cast<char>(0xFF));
        char* pLinea = bytLinea.data();
        const std::vector<bool>& vecFila = vecFilas[static_cast<size_t>(intFila)];
        for (int m = 0; m < intModulosAncho; ++m) {
            if (!vecFila[static_cast<size_t>(m)]) continue;
            for (int p = 0; p < kPixelesModulo; ++p) {
                const int x = intSilencio + m * kPixelesModulo + p;
                // The leftmost pixel is the highest bit: x = 10 clears mask 0x20 in byte 1.
                pLinea[x / 8] = static_cast<char>(pLinea[x / 8] & ~(0x80 >> (x % 8)));
            }
        }
        const int yPrimera = intSilencio + intFila * intPixelesFila;
        for (int y = yPrimera; y < yPrimera + intPixelesFila; ++y) {
            std::memcpy(pImagen + static_cast<qsizetype>(intAlto - 1 - y) * intPaso, pLinea, static_cast<size_t>(intPaso));
        }
    }
    return byt;
}

bool booEscribirBMP(const Simbolo& p_simbolo, const QString& p_strFichero) {
    const QByteArray byt = bytBMP(p_simbolo);
    QFile fic;
    if (!plataforma::booAbrirParaEscribir(fic, p_strFichero)) return false;
    // A short write or a failed flush gives false. The flush comes before closing because close
    // returns no result.
    const bool booOk = fic.write(byt) == byt.size() && fic.flush();
    fic.close();
    return booOk;
}

}  // namespace servicios::pdf417
