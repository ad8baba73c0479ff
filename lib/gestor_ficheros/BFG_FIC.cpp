/*
 * Splits and joins paths purely as text, without touching the disk. The folder and name extractors
 * share one backward search for the last separator, so both cut at the same index:
 * "C:\datos\a.txt" gives "C:\datos\" and "a.txt". Joining adds a separator only when the folder
 * does not already end with one.
 */
#include "BFG_FIC.h"

#include "plataforma/Textos.h"

namespace gestor_ficheros::BFG_FIC {

namespace {

bool booEsSeparador(QChar p_chr) { return p_chr == QLatin1Char('\\') || p_chr == QLatin1Char('/'); }

qsizetype lngUltimoSeparador(const QString& p_str) {
    for (qsizetype i = p_str.size() - 1; i >= 0; --i) {
        if (booEsSeparador(p_str[i])) return i;
    }
    return -1;
}

}  // namespace

QString strExtraerRuta(const QString& p_strRuta) {
    const QString strRuta = plataforma::strRecortar(p_strRuta);
    const qsizetype i = lngUltimoSeparador(strRuta);
    if (i < 0) return QString();
    return plataforma::strRecortar(strRuta.left(i + 1));
}

QString strExtraerNombreFichero(const QString& p_strRuta) {
    const QString strRuta = plataforma::strRecortar(p_strRuta);
    const qsizetype i = lngUltimoSeparador(strRuta);
    if (i < 0) return strRuta;
    if (i == strRuta.size() - 1) return QString();
    return plataforma::strRecortar(strRuta.mid(i + 1));
}

QString strComponerRuta(const QString& p_strCarpeta, const QString& p_strFichero) {
    QString strCarpeta = plataforma::strRecortar(p_strCarpeta);
    QString strFichero = plataforma::strRecortar(p_strFichero);
    if (strCarpeta.isEmpty()) return strFichero;
    if (!booEsSeparador(strCarpeta.back())) {
        // The folder's own style decides: "/srv/datos" gets "/", while "C:", "C:\datos" and a
        // mixture of both separators get "\".
        const bool booSoloBarras = strCarpeta.contains(QLatin1Char('/')) && !strCarpeta.contains(QLatin1Char('\\'));
        strCarpeta += booSoloBarras ? QLatin1Char('/') : QLatin1Char('\\');
    }
    // Only one separator goes, so a name starting with two keeps the second.
    if (!strFichero.isEmpty() && booEsSeparador(strFichero.front()))
        strFichero = plataforma::strRecortar(strFichero.mid(1));
    return strCarpeta + strFichero;
}

}  // namespace gestor_ficheros::BFG_FIC
