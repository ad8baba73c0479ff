/*
 * Computes the digest of a text or a file from four registers, a 64-byte buffer and a byte
 * counter. The counter's remainder by 64 is the place of the next byte in the buffer, so code that
 * fills the buffer must also move the counter. A digest runs in a fixed order: MD5Init, the data,
 * MD5Final, then GetValues. Texts and MD5Update go through Alimentar, while the file digest reads
 * straight into the buffer and calls Transformar itself. The file digest keeps its failures in
 * m_intError; the text and update paths raise them.
 */
#include "modimp/lib/servicios/clsMD5.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/PaginasCodigo.h"

#include <QFile>

#include <cstring>

namespace servicios {

namespace {

constexpr std::array<std::uint32_t, 4> kRegistrosIniciales = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu,
                                                              0x10325476u};

// RFC 1321: the sine table and the shifts of each round.
constexpr std::uint32_t kSeno[64] = {
    0xd76aa478u, 0xe8c7b756u, 0x242070dbu, 0xc1bdceeeu, 0xf57c0fafu, 0x4787c62au, 0xa8304613u, 0xfd469501u,
    0x698098d8u, 0x8b44f7afu, 0xffff5bb1u, 0x895cd7beu, 0x6b901122u, 0xfd987193u, 0xa679438eu, 0x49b40821u,
    0xf61e2562u, 0xc040b340u, 0x265e5a51u, 0xe9b6c7aau, 0xd62f105du, 0x02441453u, 0xd8a1e681u, 0xe7d3fbc8u,
    0x21e1cde6u, 0xc33707d6u, 0xf4d50d87u, 0x455a14edu, 0xa9e3e905u, 0xfcefa3f8u, 0x676f02d9u, 0x8d2a4c8au,
    0xfffa3942u, 0x8771f681u, 0x6d9d6122u, 0xfde5380cu, 0xa4beea44u, 0x4bdecfa9u, 0xf6bb4b60u, 0xbebfbc70u,
    0x289b7ec6u, 0xeaa127fau, 0xd4ef3085u, 0x04881d05u, 0xd9d4d039u, 0xe6db99e5u, 0x1fa27cf8u, 0xc4ac5665u,
    0xf4292244u, 0x432aff97u, 0xab9423a7u, 0xfc93a039u, 0x655b59c3u, 0x8f0ccc92u, 0xffeff47du, 0x85845dd1u,
    0x6fa87e4fu, 0xfe2ce6e0u, 0xa3014314u, 0x4e0811a1u, 0xf7537e82u, 0xbd3af235u, 0x2ad7d2bbu, 0xeb86d391u,
};
// Row by round, column by step modulo 4: step 18 is in round 1, column 2, and rotates by 14.
constexpr int kDesplazamientos[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Needs p_bits from 0 to 31. Zero is handled apart because the right shift would then be by 32,
// which is undefined for a 32-bit value.
constexpr std::uint32_t rotar(std::uint32_t p_valor, int p_bits) {
    return p_bits == 0 ? p_valor : (p_valor << p_bits) | (p_valor >> (32 - p_bits));
}

// T × 8 must fit a signed 32-bit integer.
constexpr qint64 kLimiteContador = qint64(1) << 28;
constexpr qint32 kLongitudBloque = 64;
constexpr qint32 kMarcaMaxima = 64;

}  // namespace

QString clsMD5::strError() const {
    return m_intError == 0 ? QString() : plataforma::strFallo(m_intError);
}

// 37 becomes 5, while -5 stays -5 because the remainder keeps its sign. The rotation is done
// unsigned so that the right shift brings in zeros and not copies of the sign bit.
qint32 clsMD5::LongLeftRotate(qint32& value, qint32& bits) {
    bits %= 32;
    if (bits > 0) value = static_cast<qint32>(rotar(static_cast<std::uint32_t>(value), bits));
    return value;
}

// Needed before each new digest, because MD5Final resets neither the registers nor the counter.
// The buffer may keep old bytes: at counter 0 new data overwrite it from position 0.
void clsMD5::MD5Init() {
    m_reg = kRegistrosIniciales;
    m_lngContador = 0;
}

QString clsMD5::GetValues() const {
    QString str;
    str.reserve(32);
    for (std::uint32_t reg : m_reg) {
        for (int i = 0; i < 4; ++i) {
            // Low byte first, so 0x67452301 gives 01234567; the zero padding keeps the digest at
            // 32 digits.
            str += QStringLiteral("%1").arg((reg >> (8 * i)) & 0xFFu, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return str;
}

// Folds the 64 buffered bytes into the registers. It does not move the counter; the callers do
// that.
void clsMD5::Transformar() {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        // The casts come before the shifts because a byte promoted to int and shifted by 24 could
        // reach the sign bit.
        x[i] = std::uint32_t(m_bytBloque[4 * i]) | std::uint32_t(m_bytBloque[4 * i + 1]) << 8 |
               std::uint32_t(m_bytBloque[4 * i + 2]) << 16 | std::uint32_t(m_bytBloque[4 * i + 3]) << 24;
    }
    std::uint32_t a = m_reg[0], b = m_reg[1], c = m_reg[2], d = m_reg[3];
    for (int i = 0; i < 64; ++i) {
        const int ronda = i / 16;
        std::uint32_t f;
        int g;
        switch (ronda) {
            case 0: f = (b & c) | (~b & d); g = i; break;
            case 1: f = (b & d) | (c & ~d); g = (5 * i + 1) % 16; break;
            case 2: f = b ^ c ^ d; g = (3 * i + 5) % 16; break;
            default: f = c ^ (b | ~d); g = (7 * i) % 16; break;
        }
        // The old d is kept because d is overwritten before a receives it; b comes last, computed
        // from its value before the step.
        const std::uint32_t sig = d;
        d = c;
        c = b;
        b = b + rotar(a + f + kSeno[i] + x[g], kDesplazamientos[ronda][i % 4]);
        a = sig;
    }
    m_reg[0] += a;
    m_reg[1] += b;
    m_reg[2] += c;
    m_reg[3] += d;
}

// From counter 70, 130 bytes go in as 58, 64 and 8: two transforms, and the counter ends at 200
// with 8 bytes waiting.
void clsMD5::Alimentar(qint32 p_intLongitud, const char* p_bytDatos) {
    if (p_intLongitud < 0) {
        m_lngContador += p_intLongitud;
        return;
    }
    // The second remainder keeps the position in 0 to 63 when the counter is negative: -5 gives
    // 59.
    qint32 intPos = static_cast<qint32>(((m_lngContador % kLongitudBloque) + kLongitudBloque) % kLongitudBloque);
    m_lngContador += p_intLongitud;
    for (qint32 i = 0; i < p_intLongitud;) {
        const qint32 intParte = std::min(kLongitudBloque - intPos, p_intLongitud - i);
        std::memcpy(m_bytBloque.data() + intPos, p_bytDatos + i, static_cast<size_t>(intParte));
        i += intParte;
        intPos += intParte;
        if (intPos == kLongitudBloque) {
            Transformar();
            intPos = 0;
        }
    }
}

void clsMD5::MD5Update(qint32 InputLen, const QByteArray& InputBuffer) {
    if (InputLen > InputBuffer.size()) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
    Alimentar(InputLen, InputBuffer.constData());
}

// With T = 3 the fill is 53 bytes and the length closes the block; with T = 60 the fill is also 60
// and a second block is transformed; with T = 124 the counter goes back 4 and the length
// overwrites positions 56 to 63.
void clsMD5::MD5Final() {
    const qint64 lngTotal = m_lngContador;
    if (lngTotal >= kLimiteContador) throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
    const qint32 intTotal = static_cast<qint32>(lngTotal);
    const qint32 intEnEspera = ((intTotal % kLongitudBloque) + kLongitudBloque) % kLongitudBloque;
    const quint32 lngBits = static_cast<quint32>(intTotal) * 8u;
    const char bytLongitud[8] = {char(lngBits & 0xFF), char((lngBits >> 8) & 0xFF), char((lngBits >> 16) & 0xFF),
                                 char((lngBits >> 24) & 0xFF), 0, 0, 0, 0};
    char bytRelleno[kLongitudBloque] = {};
    bytRelleno[0] = char(0x80);
    // With 56 waiting nothing is filled; past 56 the fill is 120 - T, which once T reaches 120 is
    // negative and only moves the counter back so that the length lands on positions 56 to 63.
    const qint32 intRelleno = intEnEspera <= 56 ? 56 - intEnEspera : 120 - intTotal;
    Alimentar(intRelleno, bytRelleno);
    Alimentar(8, bytLongitud);
}

QString clsMD5::DigestStrToHexStr(const QString& SourceString) {
    MD5Init();
    const QByteArray byt = plataforma::bytA1252(SourceString);
    Alimentar(static_cast<qint32>(byt.size()), byt.constData());
    MD5Final();
    return GetValues();
}

QString clsMD5::DigestFileToHexStr(const QString& FileName, qint32 p_lngLongitudMarca,
                                   const std::optional<QString>& p_strClave) {
    m_intError = 0;
    m_strMarcaFichero.clear();
    MD5Init();
    QFile fic(FileName);
    const bool booAbierto = fic.open(QIODevice::ReadOnly);
    if (!booAbierto) {
        m_intError = fic.exists() ? plataforma::fallo::kAccesoFichero : plataforma::fallo::kFicheroNoEncontrado;
    }

    // The key is cut or padded with spaces to exactly one block and transformed before the file's
    // data. Its 64 bytes count in T, so 60 data bytes after a key make T = 124.
    if (p_strClave) {
        QByteArray bytClave = plataforma::bytA1252(p_strClave->left(kLongitudBloque));
        bytClave.resize(kLongitudBloque, ' ');
        std::memcpy(m_bytBloque.data(), bytClave.constData(), kLongitudBloque);
        m_lngContador += kLongitudBloque;
        Transformar();
    }

    const qint64 lngDatos = booAbierto ? fic.size() - p_lngLongitudMarca : 0;
    if (booAbierto && (lngDatos < 0 || p_lngLongitudMarca > kMarcaMaxima)) {
        m_intError = plataforma::fallo::kLecturaFinal;
    } else if (lngDatos > 0) {
        // Every block but the last is transformed at once; the last only waits in the buffer for the final
        // step, so when it is full the final step overwrites it from position 0.
        const qint64 lngResto = lngDatos % kLongitudBloque == 0 ? kLongitudBloque : lngDatos % kLongitudBloque;
        // 130 data bytes give two blocks transformed here and 2 waiting; 128 give one transformed
        // and 64 waiting.
        char* bytBloque = reinterpret_cast<char*>(m_bytBloque.data());
        for (qint64 lngLeido = 0; lngLeido < lngDatos - lngResto; lngLeido += kLongitudBloque) {
            if (fic.read(bytBloque, kLongitudBloque) != kLongitudBloque) {
                m_intError = plataforma::fallo::kLecturaFinal;
                break;
            }
            m_lngContador += kLongitudBloque;
            Transformar();
        }
        if (m_intError == 0) {
            if (fic.read(bytBloque, lngResto) != lngResto) m_intError = plataforma::fallo::kLecturaFinal;
            m_lngContador += lngResto;
        }
    }
    try {
        MD5Final();
    } catch (const plataforma::ErrorEjecucion& e) {
        m_intError = e.fallo().intNumero;
    }

    // The mark is still read after an overflow, but not after a failed read, when the lengths
    // cannot be relied on.
    if (booAbierto && p_lngLongitudMarca > 0 && m_intError != plataforma::fallo::kLecturaFinal) {
        fic.seek(lngDatos);
        const QByteArray bytMarca = fic.read(p_lngLongitudMarca);
        if (bytMarca.size() != p_lngLongitudMarca) {
            m_intError = plataforma::fallo::kLecturaFinal;
        } else {
            // Drops the mark's first character and its last two: a mark of 35 bytes yields 32
            // characters.
            m_strMarcaFichero = plataforma::strDe1252(bytMarca).mid(1, p_lngLongitudMarca - 3);
        }
    }
    return GetValues();
}

}  // namespace servicios
