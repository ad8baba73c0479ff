// Digests the same bytes with our MD5 (the receiver's variant, block transform included) and with
// OpenSSL's MD5, in memory and from a file, and prints both speeds and their ratio. The sides take turns
// over several rounds and the best round of each counts; in every round both digests must agree (the
// length, 64 MiB and 55 bytes, is one where the receiver's last-block rule gives RFC 1321's digest), so
// that neither side is timed for work it did not do. Run by hand on an optimised build; it is not part of the
// test suite.
#include "modimp/lib/servicios/clsMD5.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr qsizetype kTrozo = 1 << 16;

QString strNuestroMemoria(const QByteArray& p_byt) {
    servicios::clsMD5 md5;
    md5.MD5Init();
    for (qsizetype i = 0; i < p_byt.size(); i += kTrozo) {
        const QByteArray bytTrozo = p_byt.mid(i, kTrozo);
        md5.MD5Update(static_cast<qint32>(bytTrozo.size()), bytTrozo);
    }
    md5.MD5Final();
    return md5.GetValues();
}

QByteArray bytOpenSslMemoria(const QByteArray& p_byt) {
    unsigned char digesto[EVP_MAX_MD_SIZE];
    unsigned int intLongitud = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
    for (qsizetype i = 0; i < p_byt.size(); i += kTrozo) {
        EVP_DigestUpdate(ctx, p_byt.constData() + i, static_cast<std::size_t>(std::min(kTrozo, p_byt.size() - i)));
    }
    EVP_DigestFinal_ex(ctx, digesto, &intLongitud);
    EVP_MD_CTX_free(ctx);
    return QByteArray(reinterpret_cast<const char*>(digesto), static_cast<qsizetype>(intLongitud)).toHex();
}

QByteArray bytOpenSslFichero(const QString& p_strFichero) {
    QFile fic(p_strFichero);
    if (!fic.open(QIODevice::ReadOnly)) return {};
    unsigned char digesto[EVP_MAX_MD_SIZE];
    unsigned int intLongitud = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
    QByteArray bytTrozo;
    while (!(bytTrozo = fic.read(kTrozo)).isEmpty()) {
        EVP_DigestUpdate(ctx, bytTrozo.constData(), static_cast<std::size_t>(bytTrozo.size()));
    }
    EVP_DigestFinal_ex(ctx, digesto, &intLongitud);
    EVP_MD_CTX_free(ctx);
    return QByteArray(reinterpret_cast<const char*>(digesto), static_cast<qsizetype>(intLongitud)).toHex();
}

double dblSegundos(const QElapsedTimer& p_t) { return static_cast<double>(p_t.nsecsElapsed()) / 1e9; }

// Both digests of a round, compared without regard to the case of their hexadecimal digits.
bool booIguales(const char* p_szCaso, int p_intRonda, const QString& p_strNuestro, const QByteArray& p_bytOpenSsl) {
    if (!p_strNuestro.isEmpty() && p_strNuestro.compare(QString::fromLatin1(p_bytOpenSsl), Qt::CaseInsensitive) == 0)
        return true;
    std::fprintf(stderr, "%s, round %d: ours %s, OpenSSL %s\n", p_szCaso, p_intRonda, qPrintable(p_strNuestro),
                 p_bytOpenSsl.constData());
    return false;
}

void Imprimir(const char* p_strNombre, qsizetype p_intBytes, double p_dblNuestro, double p_dblOpenSsl) {
    const double dblMB = static_cast<double>(p_intBytes) / 1e6;
    std::printf("%-22s %10lld bytes  ours %8.1f MB/s  OpenSSL %8.1f MB/s  ours/OpenSSL %5.2f\n", p_strNombre,
                static_cast<long long>(p_intBytes), dblMB / p_dblNuestro, dblMB / p_dblOpenSsl,
                p_dblOpenSsl / p_dblNuestro);
}

}  // namespace

int main() {
    QByteArray byt((64 << 20) + 55, '\0');
    quint64 ll = 582;
    for (char& c : byt) {
        ll = ll * 6364136223846793005ULL + 1442695040888963407ULL;
        c = static_cast<char>(ll >> 56);
    }
    double dblNuestro = std::numeric_limits<double>::max();
    double dblOpenSsl = std::numeric_limits<double>::max();
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        t.start();
        const QString strNuestro = strNuestroMemoria(byt);
        dblNuestro = std::min(dblNuestro, dblSegundos(t));
        t.start();
        const QByteArray bytOpenSsl = bytOpenSslMemoria(byt);
        dblOpenSsl = std::min(dblOpenSsl, dblSegundos(t));
        if (!booIguales("memory", r, strNuestro, bytOpenSsl)) return 1;
    }
    Imprimir("memory, 64 MiB + 55", byt.size(), dblNuestro, dblOpenSsl);

    QTemporaryDir dir;
    const QString strFichero = dir.filePath(QStringLiteral("datos.bin"));
    QFile fic(strFichero);
    if (!dir.isValid() || !fic.open(QIODevice::WriteOnly) || fic.write(byt) != byt.size()) return 1;
    fic.close();
    dblNuestro = std::numeric_limits<double>::max();
    dblOpenSsl = std::numeric_limits<double>::max();
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        t.start();
        servicios::clsMD5 md5;
        const QString strNuestro = md5.DigestFileToHexStr(strFichero, 0);
        dblNuestro = std::min(dblNuestro, dblSegundos(t));
        t.start();
        const QByteArray bytOpenSsl = bytOpenSslFichero(strFichero);
        dblOpenSsl = std::min(dblOpenSsl, dblSegundos(t));
        if (!md5.booProcesoOK() || !booIguales("file", r, strNuestro, bytOpenSsl)) return 1;
    }
    Imprimir("file, 64 MiB + 55", byt.size(), dblNuestro, dblOpenSsl);
    return 0;
}
