#include "modimp/lib/servicios/clsMD5.h"

#include "plataforma/FallosEjecucion.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using servicios::clsMD5;
using soporte_pruebas::booEscribirFichero;

namespace {

// Qt's MD5, written independently of ours: the oracle wherever the receiver's rule agrees with RFC 1321.
QString strMD5Estandar(const QByteArray& p_byt) {
    return QString::fromLatin1(QCryptographicHash::hash(p_byt, QCryptographicHash::Md5).toHex().toUpper());
}

// Bytes that differ from one position to the next, so that a misplaced byte changes the digest.
QByteArray bytVariados(int p_intLongitud, int p_intSemilla = 0) {
    QByteArray byt(p_intLongitud, '\0');
    for (int i = 0; i < p_intLongitud; ++i) byt[i] = char((i * 131 + p_intSemilla * 17 + 7) & 0xFF);
    return byt;
}

// The same as a text: ASCII only, one byte per character in any code page.
QByteArray bytTexto(int p_intLongitud) {
    QByteArray byt = bytVariados(p_intLongitud);
    for (char& c : byt) c = char(c & 0x7F);
    return byt;
}

class FicheroMD5 : public ::testing::Test {
protected:
    QString strFichero(const QByteArray& p_byt, const QString& p_strNombre = QStringLiteral("datos.bin")) {
        const QString strRuta = m_dir.filePath(p_strNombre);
        EXPECT_TRUE(booEscribirFichero(strRuta, p_byt));
        return strRuta;
    }
    QTemporaryDir m_dir;
    clsMD5 m_md5;
};

}  // namespace

TEST(clsMD5, EstadoInicialYRotacion) {
    clsMD5 md5;
    md5.MD5Init();
    EXPECT_EQ(md5.GetValues(), QStringLiteral("0123456789ABCDEFFEDCBA9876543210"));
    // A register whose top bit is set reads negative.
    EXPECT_EQ(md5.RegisterA(), QStringLiteral("1732584193"));
    EXPECT_EQ(md5.RegisterB(), QStringLiteral("-271733879"));
    EXPECT_EQ(md5.RegisterC(), QStringLiteral("-1732584194"));
    EXPECT_EQ(md5.RegisterD(), QStringLiteral("271733878"));

    struct Caso {
        qint32 intValor, intBits, intResultado, intBitsDespues;
    };
    const Caso kCasos[] = {
        {1, 33, 2, 1},
        {qint32(0x80000001u), 1, 3, 1},
        {qint32(0x12345678), 4, qint32(0x23456781), 4},
        {qint32(0x12345678), 32, qint32(0x12345678), 0},
        {qint32(0x12345678), -3, qint32(0x12345678), -3},  // a negative remainder rotates nothing
        {qint32(0x12345678), -35, qint32(0x12345678), -3},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.intBits);
        qint32 intValor = c.intValor, intBits = c.intBits;
        EXPECT_EQ(clsMD5::LongLeftRotate(intValor, intBits), c.intResultado);
        EXPECT_EQ(intValor, c.intResultado);
        EXPECT_EQ(intBits, c.intBitsDespues);
    }
}

// Where the rule agrees with RFC 1321 the digest equals Qt's: the transform, the word and byte order
// and the fill over one and several blocks; where it does not, the receiver's own values.
TEST(clsMD5, DigestoDeTextos) {
    clsMD5 md5;
    EXPECT_EQ(md5.DigestStrToHexStr(QStringLiteral("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    // One byte per character in the single-byte code page.
    EXPECT_EQ(md5.DigestStrToHexStr(soporte_pruebas::strU("año€")),
              strMD5Estandar(QByteArray("a\xF1o\x80", 4)));

    for (int n : {0, 1, 55, 57, 63, 64, 65, 100, 119, 128, 183, 64 * 5 + 55}) {
        SCOPED_TRACE(n);
        const QByteArray byt = bytTexto(n);
        EXPECT_EQ(md5.DigestStrToHexStr(QString::fromLatin1(byt)), strMD5Estandar(byt));
    }
    struct Caso {
        int intLetras;
        const char* szDigesto;
    };
    const Caso kCasos[] = {
        {56, "959729528C4D3149AAED8B0ACA8859BB"},   // RFC 1321: 3B0C8AC703F828B04C6C197006D17218
        {57, "652B906D60AF96844EBD21B674F35E93"},   // equal
        {120, "9636CF2D40650B47F6912AAC2B8A9649"},  // RFC 1321: 5F61C0CCAD4CAC44C75FF505E1F1E537
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.intLetras);
        EXPECT_EQ(md5.DigestStrToHexStr(QString(c.intLetras, QLatin1Char('a'))), QString::fromLatin1(c.szDigesto));
    }
    EXPECT_NE(md5.DigestStrToHexStr(QString(56, QLatin1Char('a'))), strMD5Estandar(QByteArray(56, 'a')));
}

// 56 waiting bytes get no 0x80 and all enter; with 57 to 63 waiting and 120 or more counted, those from
// position 56 of the last block on do not enter the digest, while below 120 they do.
TEST(clsMD5, ReglaDelUltimoBloque) {
    clsMD5 md5;
    struct Caso {
        int intLongitud;
        int intCambiado;  // position changed in the copy
        bool booIgual;
    };
    const Caso kCasos[] = {
        {56, 55, false}, {120, 119, false}, {121, 120, true}, {121, 119, false}, {127, 126, true},
        {127, 120, true}, {127, 119, false}, {63, 62, false}, {64 * 3 + 60, 64 * 3 + 56, true},
        {64 * 3 + 60, 64 * 3 + 55, false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(testing::Message() << c.intLongitud << " @" << c.intCambiado);
        const QByteArray byt = bytTexto(c.intLongitud);
        QByteArray bytCambiado = byt;
        bytCambiado[c.intCambiado] = char(bytCambiado[c.intCambiado] ^ 0x2A);
        const QString strA = md5.DigestStrToHexStr(QString::fromLatin1(byt));
        const QString strB = md5.DigestStrToHexStr(QString::fromLatin1(bytCambiado));
        EXPECT_EQ(strA == strB, c.booIgual);
    }
    // The dropped bytes still count in the length: 121 bytes differ from 120.
    EXPECT_NE(md5.DigestStrToHexStr(QString(121, QLatin1Char('a'))),
              md5.DigestStrToHexStr(QString(120, QLatin1Char('a'))));
}

TEST(clsMD5, AlimentarPorPartesYContadorNegativo) {
    clsMD5 md5;
    const QByteArray byt = bytTexto(200);
    md5.MD5Init();
    for (int i = 0; i < byt.size(); i += 7) md5.MD5Update(qMin(7, int(byt.size()) - i), byt.mid(i, 7));
    md5.MD5Final();
    EXPECT_EQ(md5.GetValues(), md5.DigestStrToHexStr(QString::fromLatin1(byt)));

    // A negative length only lowers the counter: after 10 and -10 the final step fills from position 0
    // over the 10 waiting bytes.
    md5.MD5Init();
    md5.MD5Update(10, byt);
    md5.MD5Update(-10, byt);
    md5.MD5Final();
    EXPECT_EQ(md5.GetValues(), strMD5Estandar(QByteArray()));

    md5.MD5Init();
    EXPECT_THROW(md5.MD5Update(5, QByteArray(4, 'x')), plataforma::ErrorEjecucion);
}

TEST_F(FicheroMD5, DigestoDeFicheros) {
    struct Caso {
        QByteArray byt;
        const char* szDigesto;  // nullptr: RFC 1321's
    };
    const Caso kCasos[] = {
        {QByteArray(), "D41D8CD98F00B204E9800998ECF8427E"},
        {QByteArray(63, 'a'), "B06521F39153D618550606BE297466D5"},
        {QByteArray(64, 'a'), "E03F5782CD04D3C197C9945FCD973CE3"},  // RFC 1321: 014842D480B571495A4A0363793F7367
        {bytVariados(1), nullptr},
        {bytVariados(55), nullptr},
        {bytVariados(57), nullptr},
        {bytVariados(63), nullptr},
        {bytVariados(65), nullptr},
        {bytVariados(64 * 4 + 30), nullptr},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.byt.size());
        const QString strEsperado = c.szDigesto ? QString::fromLatin1(c.szDigesto) : strMD5Estandar(c.byt);
        EXPECT_EQ(m_md5.DigestFileToHexStr(strFichero(c.byt), 0), strEsperado);
        EXPECT_TRUE(m_md5.booProcesoOK());
        EXPECT_EQ(m_md5.strError(), QString());
    }
    // A text and a file of the same 64 or 128 bytes differ: the file's last full block waits untransformed
    // and the final step writes over it, so it does not enter the digest (though it counts in the length).
    for (int n : {64, 128}) {
        SCOPED_TRACE(n);
        const QByteArray byt = bytVariados(n);
        QByteArray bytOtroFinal = byt;
        for (int i = n - 64; i < n; ++i) bytOtroFinal[i] = 'z';
        const QString strFic = m_md5.DigestFileToHexStr(strFichero(byt), 0);
        EXPECT_NE(strFic, m_md5.DigestStrToHexStr(QString::fromLatin1(byt)));
        EXPECT_EQ(strFic, m_md5.DigestFileToHexStr(strFichero(bytOtroFinal), 0));
        EXPECT_NE(strFic, m_md5.DigestFileToHexStr(strFichero(byt.left(n - 1)), 0));
    }
}

// The key block is a first block of 64 bytes: with 1 to 55 data bytes the digest is RFC 1321's of the key
// block followed by the data; blank-filled when shorter, cut at 64.
TEST_F(FicheroMD5, BloqueDeClave) {
    const QByteArray bytDatos = bytVariados(40);
    const QString strRuta = strFichero(bytDatos);
    const QString strLarga = QStringLiteral("CLAVE LARGA DE PRUEBAS ").repeated(3);  // 69 characters
    struct Caso {
        QString strClave;
        QByteArray bytBloque;
    };
    const Caso kCasos[] = {
        {QString(), QByteArray(64, ' ')},
        {QStringLiteral("ABC"), QByteArray("ABC") + QByteArray(61, ' ')},
        {strLarga, strLarga.left(64).toLatin1()},
        {strLarga.left(64), strLarga.left(64).toLatin1()},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strClave.toStdString());
        EXPECT_EQ(m_md5.DigestFileToHexStr(strRuta, 0, c.strClave), strMD5Estandar(c.bytBloque + bytDatos));
    }
    // The counter starts at 64: 57 to 63 data bytes already fall under the 120-bytes rule, so the bytes
    // from data position 56 on do not enter.
    const QByteArray byt60 = bytVariados(60);
    QByteArray byt60Cambiado = byt60;
    byt60Cambiado[58] = 'x';
    const QString strClave = QStringLiteral("ABC");
    EXPECT_EQ(m_md5.DigestFileToHexStr(strFichero(byt60), 0, strClave),
              m_md5.DigestFileToHexStr(strFichero(byt60Cambiado), 0, strClave));
    EXPECT_NE(m_md5.DigestFileToHexStr(strFichero(byt60), 0), m_md5.DigestFileToHexStr(strFichero(byt60Cambiado), 0));
}

TEST_F(FicheroMD5, MarcaFinal) {
    const QByteArray bytDatos = bytVariados(100);
    const QByteArray bytMarca = "Z0123456789ABCDEF0123456789abcdef\r\n";
    ASSERT_EQ(bytMarca.size(), 35);
    const QString strSolo = m_md5.DigestFileToHexStr(strFichero(bytDatos, QStringLiteral("solo.bin")), 0);
    EXPECT_EQ(m_md5.strMarcaFichero(), QString());
    EXPECT_EQ(m_md5.DigestFileToHexStr(strFichero(bytDatos + bytMarca), 35), strSolo);
    EXPECT_TRUE(m_md5.booProcesoOK());
    EXPECT_EQ(m_md5.strMarcaFichero(), QStringLiteral("0123456789ABCDEF0123456789abcdef"));
    // The mark alone: no data bytes.
    EXPECT_EQ(m_md5.DigestFileToHexStr(strFichero(bytMarca), 35), strMD5Estandar(QByteArray()));
    EXPECT_EQ(m_md5.strMarcaFichero(), QStringLiteral("0123456789ABCDEF0123456789abcdef"));
}

TEST_F(FicheroMD5, Fallos) {
    struct Caso {
        QString strRuta;
        qint32 intMarca;
        qint16 intError;
    };
    const QString strCorto = strFichero(QByteArray(20, 'a'));
    const Caso kCasos[] = {
        {m_dir.filePath(QStringLiteral("no_existe.bin")), 0, plataforma::fallo::kFicheroNoEncontrado},
        {strCorto, 35, plataforma::fallo::kLecturaFinal},  // a mark longer than the file
        {strCorto, 65, plataforma::fallo::kLecturaFinal},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.intMarca);
        m_md5.DigestFileToHexStr(c.strRuta, c.intMarca);
        EXPECT_FALSE(m_md5.booProcesoOK());
        EXPECT_EQ(m_md5.intError(), c.intError);
        EXPECT_EQ(m_md5.strError(), plataforma::strFallo(c.intError));
        EXPECT_EQ(m_md5.strMarcaFichero(), QString());
    }
    // The next digest starts clean.
    m_md5.DigestFileToHexStr(strCorto, 0);
    EXPECT_TRUE(m_md5.booProcesoOK());
}

// 2^28 bytes counted no longer give a 32-bit bit count: overflow in the final step, before it changes
// anything; one byte fewer is still digested.
TEST(clsMD5, DesbordamientoA256MiB) {
    clsMD5 md5;
    const QByteArray bytMiB(1 << 20, 'a');
    md5.MD5Init();
    for (int i = 0; i < 256; ++i) md5.MD5Update(int(bytMiB.size()), bytMiB);
    try {
        md5.MD5Final();
        ADD_FAILURE() << "sin desbordamiento";
    } catch (const plataforma::ErrorEjecucion& e) {
        EXPECT_EQ(e.fallo().intNumero, plataforma::fallo::kDesbordamiento);
    }
    md5.MD5Update(-1, bytMiB);
    EXPECT_NO_THROW(md5.MD5Final());
}
