/*
 * Compresses bytes into an implode stream and expands such streams back, both from the same three
 * fixed code tables, built from bit lengths on first use. Compressing goes through the input in
 * blocks, looks up earlier positions in hash tables, weighs the copy found against literals by
 * bits saved and hands the choice to a bit writer. A position has to be inserted in those tables
 * before a later one is searched. Expanding takes flags, symbols and raw bits from a bit reader
 * and builds the output partly from its own earlier bytes; bad input ends it with false.
 */
#include "modimp/lib/servicios/Implode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace servicios {

namespace {

// The format's fixed codes, given by their bit lengths; the codes themselves are the canonical ones
// (shorter first, then by symbol), sent from their first bit on and with every bit inverted.

// Coded literals, by byte value.
constexpr std::array<std::uint8_t, 256> kBitsLiteral = {
    11, 12, 12, 12, 12, 12, 12, 12, 12, 8,  7,  12, 12, 7,  12, 12,  //
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,  //
    4,  10, 8,  12, 10, 12, 10, 8,  7,  7,  8,  9,  7,  6,  7,  8,   //
    7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8,  12, 11, 7,  9,  11,  //
    12, 6,  7,  6,  6,  5,  7,  8,  8,  6,  11, 9,  6,  7,  6,  6,   //
    7,  11, 6,  6,  6,  7,  9,  8,  9,  9,  11, 8,  11, 9,  12, 8,   //
    12, 5,  6,  6,  6,  5,  6,  6,  6,  5,  11, 7,  5,  6,  5,  5,   //
    6,  10, 5,  5,  5,  5,  8,  7,  8,  8,  10, 11, 11, 12, 12, 12,  //
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  //
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  //
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  //
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  //
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  //
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  //
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,  //
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  //
};

// Length symbols: bit length of the code, first length of the symbol and its extra bits.
constexpr std::array<std::uint8_t, 16> kBitsLongitud = {2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7};
// Not in ascending order: symbol 0, with the shortest code, stands for length 3 and symbol 1 for
// length 2. From symbol 8 on each base is the previous base plus the lengths its extra bits cover,
// so 12 with 2 extra bits covers 12 to 15 and the next begins at 16.
constexpr std::array<std::uint16_t, 16> kBaseLongitud = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array<std::uint8_t, 16> kExtraLongitud = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// High bits of a distance less one; the low bits follow raw: 2 of them after a length of 2, else as
// many as the dictionary byte says.
constexpr std::array<std::uint8_t, 64> kBitsDistancia = {
    2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,  //
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
};

constexpr std::uint8_t kModoBinario = 0;
constexpr std::uint8_t kModoAscii = 1;
constexpr int kBitsDiccionarioMin = 4;
constexpr int kBitsDiccionarioMax = 6;
// The last value symbol 15 can express (264 + 255). It closes the stream, so the longest real copy
// is one shorter; a copy of 519 would be read as the end.
constexpr int kLongitudFin = 519;
constexpr int kLongitudMaxima = kLongitudFin - 1;
// 4096 positions: 64 distance symbols with 6 low bits each. It must stay a power of two, as
// positions are reduced to slots with kVentana - 1 as a mask.
constexpr int kVentana = 1 << (kBitsDiccionarioMax + 6);
// A copy of 2 carries only 2 low distance bits, so 64 symbols reach no further than 256 bytes
// back.
constexpr int kDistanciaMaximaDos = 1 << (2 + 6);

template <std::size_t N>
struct TablaCodigos {
    // Codes in stream order (first bit in bit 0), ready to be written as they stand.
    std::array<std::uint16_t, N> codigo{};
    std::array<std::uint8_t, N> bits{};
    // Decoding by the next kBitsTabla bits of the stream: the symbol and its code length.
    static constexpr int kBitsTabla = 13;
    // Indexed by the next intBitsMax bits of the stream; a shorter code fills every entry that
    // ends in it, so one lookup decodes a symbol.
    std::vector<std::uint16_t> simbolo;
    int intBitsMax = 0;
};

// Derives the canonical codes from the lengths, turns them into stream order and fills the
// decoding table. Lengths must lie between 1 and 16.
template <std::size_t N>
TablaCodigos<N> tablaCanonica(const std::array<std::uint8_t, N>& p_bits) {
    TablaCodigos<N> t;
    std::array<int, 17> cuenta{};
    for (const std::uint8_t b : p_bits) ++cuenta[b];
    std::array<int, 17> siguiente{};
    int intCodigo = 0;
    // First code of each length: the first of the previous length plus the number of codes there,
    // doubled. The length symbols have one code of 2 bits, three of 3 and three of 4, so the 3-bit
    // codes start at 2 and the 4-bit ones at (2 + 3) * 2 = 10.
    for (int l = 1; l <= 16; ++l) {
        intCodigo = (intCodigo + cuenta[l - 1]) << 1;
        siguiente[l] = intCodigo;
    }
    for (std::size_t s = 0; s < N; ++s) {
        const int n = p_bits[s];
        const int c = siguiente[n]++;
        std::uint16_t flujo = 0;
        // Reverses and inverts in one pass: the highest bit of c goes to bit 0, and a bit is set
        // where c has a 0. Length symbol 1 has c = 010 in 3 bits and becomes 101, that is 5.
        for (int k = 0; k < n; ++k) {
            if (((c >> (n - 1 - k)) & 1) == 0) flujo = static_cast<std::uint16_t>(flujo | (1u << k));
        }
        t.codigo[s] = flujo;
        t.bits[s] = static_cast<std::uint8_t>(n);
        t.intBitsMax = std::max(t.intBitsMax, n);
    }
    t.simbolo.assign(std::size_t{1} << t.intBitsMax, 0);
    for (std::size_t s = 0; s < N; ++s) {
        const int n = t.bits[s];
        // The bits above the code belong to whatever follows it in the stream, so every
        // combination of them must lead to the same symbol. With a longest code of 7 bits, a 2-bit
        // code takes 32 entries.
        for (std::size_t resto = 0; resto < (std::size_t{1} << (t.intBitsMax - n)); ++resto) {
            t.simbolo[t.codigo[s] | (resto << n)] = static_cast<std::uint16_t>(s);
        }
    }
    return t;
}

const TablaCodigos<256>& tablaLiteral() {
    static const TablaCodigos<256> t = tablaCanonica(kBitsLiteral);
    return t;
}
const TablaCodigos<16>& tablaLongitud() {
    static const TablaCodigos<16> t = tablaCanonica(kBitsLongitud);
    return t;
}
const TablaCodigos<64>& tablaDistancia() {
    static const TablaCodigos<64> t = tablaCanonica(kBitsDistancia);
    return t;
}

// The length symbol of every length from 2 to 519.
const std::array<std::uint8_t, kLongitudFin + 1>& simboloLongitud() {
    // Inverts the base and extra-bit tables so that the writer finds a symbol by index. Entries 0
    // and 1 keep the initial 0 and mean nothing: no copy is that short.
    static const std::array<std::uint8_t, kLongitudFin + 1> t = [] {
        std::array<std::uint8_t, kLongitudFin + 1> r{};
        for (std::uint8_t s = 0; s < 16; ++s) {
            for (int k = 0; k < (1 << kExtraLongitud[s]); ++k) {
                const int l = kBaseLongitud[s] + k;
                if (l <= kLongitudFin) r[static_cast<std::size_t>(l)] = s;
            }
        }
        return r;
    }();
    return t;
}

class EscritorBits {
public:
    explicit EscritorBits(std::size_t p_intReserva) { m_bytSalida.reserve(p_intReserva); }
    // Appends the low p_intBits bits, lowest first. The value must have no bits set above them,
    // since they would be merged into whatever is written next. At most 7 bits stay pending
    // between calls, so 32 more fit in the accumulator; 0 bits with value 0 changes nothing.
    void Poner(std::uint32_t p_intValor, int p_intBits) {
        m_intAcumulado |= static_cast<std::uint64_t>(p_intValor) << m_intBits;
        m_intBits += p_intBits;
        while (m_intBits >= 8) {
            m_bytSalida.push_back(static_cast<char>(m_intAcumulado & 0xFF));
            m_intAcumulado >>= 8;
            m_intBits -= 8;
        }
    }
    // Writes the pending bits as a last byte filled up with zeros. To be called once, after the
    // last Poner.
    QByteArray bytCerrar() {
        if (m_intBits > 0) m_bytSalida.push_back(static_cast<char>(m_intAcumulado & 0xFF));
        return QByteArray(m_bytSalida.data(), static_cast<qsizetype>(m_bytSalida.size()));
    }

private:
    std::vector<char> m_bytSalida;
    std::uint64_t m_intAcumulado = 0;
    int m_intBits = 0;
};

class LectorBits {
public:
    // Borrows the bytes, which must outlive the reader. Sizes and the start are given in bytes but
    // kept in bits.
    LectorBits(const unsigned char* p_byt, std::size_t p_intBytes, std::size_t p_intInicio)
        : m_byt(p_byt), m_intBitsTotal(p_intBytes * 8), m_intBytes(p_intBytes), m_intPosicion(p_intInicio * 8) {}
    // The next bits (at most 16) without taking them; past the end they read as 0.
    std::uint32_t Ver(int p_intBits) const {
        const std::size_t b = m_intPosicion >> 3;
        std::uint32_t v = 0;
        // Three bytes are enough: up to 7 bits already taken in the first one plus 16 wanted make
        // 23.
        for (std::size_t j = 0; j < 3 && b + j < m_intBytes; ++j)
            v |= static_cast<std::uint32_t>(m_byt[b + j]) << (8 * j);
        return (v >> (m_intPosicion & 7)) & ((1u << p_intBits) - 1);
    }
    // False once more bits are taken than the stream holds.
    bool booTomar(int p_intBits) {
        m_intPosicion += static_cast<std::size_t>(p_intBits);
        return m_intPosicion <= m_intBitsTotal;
    }
    // The value is stored even when the call fails, so it counts only after true. Reading 0 bits
    // gives 0, which is how symbols without extra bits are handled.
    bool booLeer(int p_intBits, std::uint32_t* p_intValor) {
        *p_intValor = Ver(p_intBits);
        return booTomar(p_intBits);
    }
    template <std::size_t N>
    bool booSimbolo(const TablaCodigos<N>& p_tabla, std::uint32_t* p_intSimbolo) {
        *p_intSimbolo = p_tabla.simbolo[Ver(p_tabla.intBitsMax)];
        // The lookup may peek past the end and see zeros; only the length of the code found is
        // taken, so a short code in the last bits still decodes.
        return booTomar(p_tabla.bits[*p_intSimbolo]);
    }
    // Bytes begun so far, the last one perhaps only in part.
    std::size_t intBytesLeidos() const { return (m_intPosicion + 7) >> 3; }

private:
    const unsigned char* m_byt;
    std::size_t m_intBitsTotal;
    std::size_t m_intBytes;
    std::size_t m_intPosicion;
};

// Matches come from hash chains over the 4096-byte window (a table of pairs for copies of 2) and are
// weighed by the bits they save under the fixed codes against the literals they replace.
class Compresor {
public:
    explicit Compresor(const QByteArray& p_bytDatos)
        : m_byt(reinterpret_cast<const unsigned char*>(p_bytDatos.constData())),
          m_intTotal(static_cast<int>(p_bytDatos.size())),
          m_escritor(static_cast<std::size_t>(p_bytDatos.size()) / 2 + 16),
          m_lit(tablaLiteral()),
          m_lon(tablaLongitud()),
          m_dis(tablaDistancia()),
          m_simLon(simboloLongitud()) {
        // Tables no larger than the input needs, so that a short text does not pay for clearing them.
        m_intBitsHash = kBitsHashMin;
        while (m_intBitsHash < kBitsHashMax && (1 << m_intBitsHash) < m_intTotal) ++m_intBitsHash;
        m_intCabeza3.assign(std::size_t{1} << m_intBitsHash, -1);
        m_intCabeza2.assign(std::size_t{1} << m_intBitsHash, -1);
        // Read only for positions already inserted, which wrote them: no clearing needed.
        m_intAnterior.reset(new int[kVentana]);
        // One more entry than the block has bytes, for the sum after its last one.
        m_intPrefijo.reset(new std::uint32_t[static_cast<std::size_t>(std::min(m_intTotal, kBloque)) + 1]);
        for (int l = 2; l <= kLongitudFin; ++l) {
            const std::uint8_t s = m_simLon[static_cast<std::size_t>(l)];
            // Flag bit, code and extra bits. A length of 50 uses symbol 12, base 40, so it costs 1
            // + 6 + 5 = 12 bits before its distance.
            m_intCosteLongitud[static_cast<std::size_t>(l)] = 1u + m_lon.bits[s] + kExtraLongitud[s];
        }
    }

    // Header, blocks, then a copy flag with the end length and no distance. Empty input runs no
    // block and gives the 4 bytes 01 06 01 FF. To be called once per object, as the writer is not
    // reset.
    QByteArray bytComprimir() {
        m_escritor.Poner(kModoAscii, 8);
        m_escritor.Poner(kBitsDiccionarioMax, 8);
        // Blocks bound the table of cost sums. The hash tables carry over, so a copy may start
        // from bytes of an earlier block, though its length stops at the end of its own.
        for (int s = 0; s < m_intTotal; s += kBloque) Bloque(s, std::min(m_intTotal, s + kBloque));
        m_escritor.Poner(1, 1);
        EscribirLongitud(kLongitudFin);
        return m_escritor.bytCerrar();
    }

private:
    static constexpr int kBitsHashMin = 8;
    static constexpr int kBitsHashMax = 15;
    static constexpr int kBloque = 1 << 15;
    static constexpr int kCadenaMaxima = 32;
    static constexpr int kLongitudSuficiente = 48;

    // Different triples can share a value, so a hit is only a candidate until its bytes are
    // compared.
    std::size_t intHash3(const unsigned char* p) const {
        const std::uint32_t v =
            (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
        return (v * 2654435761u) >> (32 - m_intBitsHash);
    }
    std::size_t intHash2(const unsigned char* p) const {
        const std::uint32_t v = (static_cast<std::uint32_t>(p[0]) << 8) | p[1];
        return ((v + 1) * 2654435761u) >> (32 - m_intBitsHash);
    }

    // How many bytes from a and b agree, at most p_intMax; eight at a time while they can.
    static int intIguales(const unsigned char* a, const unsigned char* b, int p_intMax) {
        int l = 0;
        while (l + 8 <= p_intMax) {
            std::uint64_t x = 0;
            std::uint64_t y = 0;
            std::memcpy(&x, a + l, 8);
            std::memcpy(&y, b + l, 8);
            // On a little-endian machine the lowest differing bit lies in the first differing
            // byte: 16 zero bits below it mean that two more bytes agree.
            if (x != y) return l + std::countr_zero(x ^ y) / 8;
            l += 8;
        }
        while (l < p_intMax && a[l] == b[l]) ++l;
        return l;
    }

    // The pair table keeps just the latest position for its hash; the triple table heads a chain,
    // so the old head is saved before being replaced. The last positions are left out where too
    // few bytes remain to hash. Positions go in once each, in ascending order, which makes the
    // chains run strictly backwards.
    void Insertar(int i) {
        if (i + 1 < m_intTotal) m_intCabeza2[intHash2(m_byt + i)] = i;
        if (i + 2 < m_intTotal) {
            int& cabeza = m_intCabeza3[intHash3(m_byt + i)];
            m_intAnterior[static_cast<std::size_t>(i & (kVentana - 1))] = cabeza;
            cabeza = i;
        }
    }

    std::uint32_t intCosteLiteral(int i) const { return 1u + m_lit.bits[m_byt[i]]; }
    // A copy costs its flag and length code plus its distance code, which for lengths of 3 or more
    // does not depend on the length.
    std::uint32_t intCosteDistancia(int l, int d) const {
        // For lengths over 2, a distance of 1000 gives 999: symbol 15 (6 bits) and low bits 39, 12
        // bits in all.
        const int intBajos = l == 2 ? 2 : kBitsDiccionarioMax;
        return m_dis.bits[static_cast<std::size_t>((d - 1) >> intBajos)] + static_cast<std::uint32_t>(intBajos);
    }
    std::uint32_t intCosteCopia(int l, int d) const {
        return m_intCosteLongitud[static_cast<std::size_t>(l)] + intCosteDistancia(l, d);
    }

    struct Copia {
        int l = 0;
        int d = 0;
        int intAhorro = 0;
    };

    // The copy at i that saves most bits over literals (intAhorro 0 when none saves any).
    Copia copBuscar(int i, int p_intFin) const {
        Copia mejor;
        const int intMax = std::min(kLongitudMaxima, p_intFin - i);
        if (intMax < 2) return mejor;
        // Literal cost of the l bytes from i, as a difference of two running sums, less the cost
        // of the copy. Negative when the copy is dearer.
        const auto intAhorro = [&](int l, int d) {
            return static_cast<int>(m_intPrefijo[static_cast<std::size_t>(i - m_intInicioBloque + l)] -
                                    m_intPrefijo[static_cast<std::size_t>(i - m_intInicioBloque)]) -
                   static_cast<int>(intCosteCopia(l, d));
        };
        // Longest match seen so far, kept apart from mejor: a longer match from further back may
        // save less than a nearer, shorter one.
        int intMejor = 1;
        const int p = m_intCabeza2[intHash2(m_byt + i)];
        // The hash can collide, hence the comparison of both bytes.
        if (p >= 0 && i - p <= kDistanciaMaximaDos && m_byt[p] == m_byt[i] && m_byt[p + 1] == m_byt[i + 1]) {
            const int g = intAhorro(2, i - p);
            if (g > 0) mejor = Copia{2, i - p, g};
            intMejor = 2;
        }
        if (intMax < 3) return mejor;
        int cand = m_intCabeza3[intHash3(m_byt + i)];
        // Candidates come nearest first. At most 32 are tried, which bounds the time on repetitive
        // input.
        for (int paso = 0; paso < kCadenaMaxima && cand >= 0 && i - cand <= kVentana; ++paso) {
            const unsigned char* a = m_byt + cand;
            const unsigned char* b = m_byt + i;
            // A match longer than intMejor must agree at that offset too, so one comparison
            // discards most useless candidates. The offset stays below intMax because the loop
            // stops once a match reaches it.
            if (intMejor < 2 || a[intMejor] == b[intMejor]) {
                const int l = intIguales(a, b, intMax);
                if (l >= 3 && l >= intMejor) {
                    const int g = intAhorro(l, i - cand);
                    if (g > mejor.intAhorro) mejor = Copia{l, i - cand, g};
                    intMejor = l;
                    if (l >= intMax || l >= kLongitudSuficiente) break;
                }
            }
            const int sig = m_intAnterior[static_cast<std::size_t>(cand & (kVentana - 1))];
            // Links must go backwards; -1 passes this test and ends the loop by its own condition.
            if (sig >= cand) break;
            cand = sig;
        }
        return mejor;
    }

    void EscribirLiteral(int i) {
        m_escritor.Poner(0, 1);
        m_escritor.Poner(m_lit.codigo[m_byt[i]], m_lit.bits[m_byt[i]]);
    }

    void EscribirCopia(int l, int d) {
        m_escritor.Poner(1, 1);
        EscribirLongitud(l);
        const int intBajos = l == 2 ? 2 : kBitsDiccionarioMax;
        const std::size_t s = static_cast<std::size_t>((d - 1) >> intBajos);
        m_escritor.Poner(m_dis.codigo[s], m_dis.bits[s]);
        m_escritor.Poner(static_cast<std::uint32_t>(d - 1) & ((1u << intBajos) - 1), intBajos);
    }

    // Each position takes the copy that saves most, unless the next position's saves more (then a
    // literal goes first); the positions a copy covers are not searched.
    void Bloque(int p_intInicio, int p_intFin) {
        m_intInicioBloque = p_intInicio;
        m_intPrefijo[0] = 0;
        for (int k = p_intInicio; k < p_intFin; ++k) {
            m_intPrefijo[static_cast<std::size_t>(k - p_intInicio + 1)] =
                m_intPrefijo[static_cast<std::size_t>(k - p_intInicio)] + intCosteLiteral(k);
        }
        Copia siguiente;
        bool booHaySiguiente = false;
        for (int i = p_intInicio; i < p_intFin;) {
            const Copia actual = booHaySiguiente ? siguiente : copBuscar(i, p_intFin);
            booHaySiguiente = false;
            // Before the search at i + 1, so that it can find a copy at distance 1, as in a run of
            // equal bytes.
            Insertar(i);
            if (actual.intAhorro <= 0) {
                EscribirLiteral(i);
                ++i;
                continue;
            }
            if (actual.l < kLongitudSuficiente && i + 1 < p_intFin) {
                siguiente = copBuscar(i + 1, p_intFin);
                if (siguiente.intAhorro > actual.intAhorro) {
                    EscribirLiteral(i);
                    ++i;
                    // The result is kept for the next turn, which then compares it in turn with
                    // the position after it.
                    booHaySiguiente = true;
                    continue;
                }
            }
            EscribirCopia(actual.l, actual.d);
            // Covered positions are inserted although not searched, so that later copies can start
            // inside this one.
            for (int k = i + 1; k < i + actual.l; ++k) Insertar(k);
            i += actual.l;
        }
    }

    void EscribirLongitud(int l) {
        const std::uint8_t s = m_simLon[static_cast<std::size_t>(l)];
        m_escritor.Poner(m_lon.codigo[s], m_lon.bits[s]);
        m_escritor.Poner(static_cast<std::uint32_t>(l - kBaseLongitud[s]), kExtraLongitud[s]);
    }

    const unsigned char* m_byt;
    int m_intTotal;
    EscritorBits m_escritor;
    const TablaCodigos<256>& m_lit;
    const TablaCodigos<16>& m_lon;
    const TablaCodigos<64>& m_dis;
    const std::array<std::uint8_t, kLongitudFin + 1>& m_simLon;
    int m_intBitsHash = kBitsHashMin;
    std::vector<int> m_intCabeza3;
    std::vector<int> m_intCabeza2;
    std::unique_ptr<int[]> m_intAnterior;
    std::array<std::uint32_t, kLongitudFin + 1> m_intCosteLongitud{};
    std::unique_ptr<std::uint32_t[]> m_intPrefijo;
    int m_intInicioBloque = 0;
};

}  // namespace

QByteArray bytImplode(const QByteArray& p_bytDatos) {
    // Positions are counted in int.
    if (p_bytDatos.size() > std::numeric_limits<int>::max() - kLongitudFin) throw std::overflow_error("implode");
    // The compressor points into p_bytDatos without copying it and lives only for this expression.
    return Compresor(p_bytDatos).bytComprimir();
}

namespace {

// p_intMaximo bounds the output (SIZE_MAX: none); *p_intLeidos gets the bytes the stream used up to
// and with its end code.
bool booExpandir(const QByteArray& p_bytStream, std::size_t p_intMaximo, QByteArray* p_bytSalida,
                 std::size_t* p_intLeidos) {
    // The output must be a different object from the stream, which would otherwise be emptied
    // here. It stays empty on failure, since the result is assigned only at the end.
    p_bytSalida->clear();
    if (p_bytStream.size() < 2) return false;
    const auto* byt = reinterpret_cast<const unsigned char*>(p_bytStream.constData());
    const std::uint8_t intModo = byt[0];
    const int intDiccionario = byt[1];
    if ((intModo != kModoBinario && intModo != kModoAscii) || intDiccionario < kBitsDiccionarioMin ||
        intDiccionario > kBitsDiccionarioMax) {
        return false;
    }
    const TablaCodigos<256>& lit = tablaLiteral();
    const TablaCodigos<16>& lon = tablaLongitud();
    const TablaCodigos<64>& dis = tablaDistancia();
    LectorBits lector(byt, static_cast<std::size_t>(p_bytStream.size()), 2);
    std::vector<char> salida;
    // A guess at the size, capped by the limit so that a small expected output reserves no more
    // than it needs.
    salida.reserve(std::min(static_cast<std::size_t>(p_bytStream.size()) * 3, p_intMaximo));
    while (true) {
        std::uint32_t intBandera = 0;
        if (!lector.booLeer(1, &intBandera)) return false;
        if (intBandera == 0) {
            std::uint32_t intByte = 0;
            const bool booBien = intModo == kModoAscii ? lector.booSimbolo(lit, &intByte) : lector.booLeer(8, &intByte);
            if (!booBien || salida.size() >= p_intMaximo) return false;
            salida.push_back(static_cast<char>(intByte));
            continue;
        }
        std::uint32_t s = 0;
        std::uint32_t intExtra = 0;
        if (!lector.booSimbolo(lon, &s) || !lector.booLeer(kExtraLongitud[s], &intExtra)) return false;
        const int l = kBaseLongitud[s] + static_cast<int>(intExtra);
        if (l == kLongitudFin) break;
        const int intBajos = l == 2 ? 2 : intDiccionario;
        std::uint32_t intAlto = 0;
        std::uint32_t intBajo = 0;
        if (!lector.booSimbolo(dis, &intAlto) || !lector.booLeer(intBajos, &intBajo)) return false;
        // Undoes the split made when writing: symbol 15 and low bits 39 with 6 low bits give 15 *
        // 64 + 39 + 1 = 1000.
        const std::size_t d = ((static_cast<std::size_t>(intAlto) << intBajos) | intBajo) + 1;
        // Room is tested by subtraction, as adding l to the size could pass the range of the type;
        // the size never exceeds p_intMaximo, so the difference cannot wrap.
        if (d > salida.size() || p_intMaximo - salida.size() < static_cast<std::size_t>(l)) return false;
        const std::size_t intDesde = salida.size() - d;
        // Byte by byte, because the source may run into bytes this same copy adds: after "ab",
        // distance 2 and length 5 append "ababa".
        for (int k = 0; k < l; ++k) {
            const char c = salida[intDesde + static_cast<std::size_t>(k)];
            salida.push_back(c);
        }
    }
    *p_bytSalida = QByteArray(salida.data(), static_cast<qsizetype>(salida.size()));
    *p_intLeidos = lector.intBytesLeidos();
    return true;
}

}  // namespace

bool booExplode(const QByteArray& p_bytStream, QByteArray* p_bytSalida) {
    std::size_t intLeidos = 0;
    return booExpandir(p_bytStream, SIZE_MAX, p_bytSalida, &intLeidos);
}

bool booExplodeExacto(const QByteArray& p_bytStream, qint64 p_lngTamano, QByteArray* p_bytSalida) {
    p_bytSalida->clear();
    // Tested before the cast, which would turn a negative size into an enormous limit.
    if (p_lngTamano < 0) return false;
    std::size_t intLeidos = 0;
    if (!booExpandir(p_bytStream, static_cast<std::size_t>(p_lngTamano), p_bytSalida, &intLeidos)) return false;
    // The limit only stops output that is too long; a shorter one and bytes left after the end
    // code are caught here. Unused bits of the last byte are not examined.
    return p_bytSalida->size() == p_lngTamano && intLeidos == static_cast<std::size_t>(p_bytStream.size());
}

}  // namespace servicios
