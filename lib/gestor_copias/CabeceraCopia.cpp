/*
 * Reads and checks the header of a backup file. booLeerCabecera takes the device line by line from
 * its start, turns the number fields into values with lngNumeroCampo and fills a CabeceraLeida as
 * the checks pass. The key tag has its own path, bytPrimeraLinea and then strClaveLeida, which
 * also works on a file whose layout has not been checked. No state is kept between calls.
 */
#include "CabeceraCopia.h"

#include <QIODevice>

namespace gestor_copias::cabecera {

namespace {

// One byte per character: the header's texts are ASCII; any other byte keeps its Latin-1 value.
QString strTexto(const QByteArray& p_byt) { return QString::fromLatin1(p_byt); }

bool booFinLinea(const QByteArray& p_byt, qsizetype p_lngPos) {
    return p_byt.size() >= p_lngPos + 2 && p_byt[p_lngPos] == '\r' && p_byt[p_lngPos + 1] == '\n';
}

}  // namespace

QString strAjustar(const QString& p_strTexto, qint32 p_lngAncho) {
    const QString str = p_strTexto.trimmed();
    // QString::left would give the whole text for a negative width.
    if (p_lngAncho < 0) return QString();
    if (str.size() < p_lngAncho) return str + QString(p_lngAncho - str.size(), u' ');
    return str.left(p_lngAncho);
}

QByteArray bytPrimeraLinea(QIODevice& p_dispositivo, qint64 p_lngMaximo) {
    if (!p_dispositivo.seek(0)) return QByteArray();
    const QByteArray byt = p_dispositivo.read(p_lngMaximo);
    qsizetype lngFin = byt.size();
    for (qsizetype i = 0; i < byt.size(); ++i) {
        if (byt[i] == '\r' || byt[i] == '\n') {
            lngFin = i;
            break;
        }
    }
    return byt.left(lngFin);
}

QString strClaveLeida(const QByteArray& p_bytPrimeraLinea) { return strTexto(p_bytPrimeraLinea.mid(10, 40)).trimmed(); }

qint64 lngNumeroCampo(const QByteArray& p_bytCampo) {
    qsizetype i = 0;
    qint64 lng = 0;
    while (i < p_bytCampo.size() && p_bytCampo[i] >= '0' && p_bytCampo[i] <= '9') {
        lng = lng * 10 + (p_bytCampo[i] - '0');
        // Tested after each digit, so lng stays far from the limit of qint64 however long the
        // field is.
        if (lng > 999999999999LL) return -1;
        ++i;
    }
    if (i == 0) return -1;
    // Only blanks may follow the digits: "250 " gives 250, "25 0" gives -1.
    for (; i < p_bytCampo.size(); ++i) {
        if (p_bytCampo[i] != ' ') return -1;
    }
    return lng;
}

// On false p_cab may already hold the entries read so far; its content counts only when true is
// returned.
bool booLeerCabecera(QIODevice& p_dispositivo, qint64 p_lngTamFichero, CabeceraLeida* p_cab) {
    *p_cab = CabeceraLeida();
    if (p_lngTamFichero < kLargoLineaCabecera || !p_dispositivo.seek(0)) return false;
    const QByteArray bytLinea = p_dispositivo.read(kLargoLineaCabecera);
    if (bytLinea.size() != kLargoLineaCabecera || !booFinLinea(bytLinea, 118)) return false;
    const qint64 lngL = lngNumeroCampo(bytLinea.left(10));
    const qint64 lngN = lngNumeroCampo(bytLinea.mid(112, 6));
    if (lngL < 0 || lngN < 0 || lngN > kMaxEntradas) return false;
    // Two entries need a length of 120 + 65 x 2 = 250; with compressed sizes of 100 and 50 the
    // file must then measure exactly 400 bytes.
    if (lngL != kLargoLineaCabecera + kLargoLineaFichero * lngN || lngL > p_lngTamFichero) return false;
    p_cab->lngLargoCabecera = lngL;
    p_cab->intEntradas = static_cast<int>(lngN);
    qint64 lngTotal = lngL;
    for (qint64 n = 0; n < lngN; ++n) {
        // Goes on from where the previous read ended, so nothing may move the device inside this
        // loop.
        const QByteArray byt = p_dispositivo.read(kLargoLineaFichero);
        if (byt.size() != kLargoLineaFichero || !booFinLinea(byt, 63)) return false;
        const qint64 lngComp = lngNumeroCampo(byt.mid(45, 9));
        const qint64 lngOrig = lngNumeroCampo(byt.mid(54, 9));
        if (lngComp < 0 || lngOrig < 0) return false;
        lngTotal += lngComp;
        if (lngTotal > p_lngTamFichero) return false;
        p_cab->lstLineas.append(
            {strTexto(byt.left(30)), strTexto(byt.mid(30, 15)), strTexto(byt.mid(45, 9)), strTexto(byt.mid(54, 9))});
        p_cab->lstTamComp.append(lngComp);
        p_cab->lstTamOrig.append(lngOrig);
    }
    return lngTotal == p_lngTamFichero;
}

bool booNombreFicheroSimple(const QString& p_strNombre) {
    // Two dots are refused anywhere, so "a..b" fails as well as "..".
    if (p_strNombre.isEmpty() || p_strNombre == QStringLiteral(".") || p_strNombre.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : p_strNombre) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    }
    return true;
}

}  // namespace gestor_copias::cabecera
