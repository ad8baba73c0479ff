// INI files: any file content can be read; a key written into it reads back as written, every other
// key of the section and of another section keeps its value, and a value with a line break is refused.

#include "ayuda_arnes.h"
#include "plataforma/Ini.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Keeps the characters a section or key name of the system's own files uses.
QString strNombre(const QString& p_str, const QString& p_strDefecto) {
    QString str;
    for (QChar chr : p_str) {
        if (chr.isLetterOrNumber() && chr.unicode() < 0x100) str += chr;
        else if (chr == QLatin1Char('_') || chr == QLatin1Char(' ') || chr == QLatin1Char('.')) str += chr;
    }
    str = str.trimmed();
    return str.isEmpty() ? p_strDefecto : str;
}

// Keeps the characters a value can carry through Windows-1252, without line breaks, trimmed and not
// between matching quotes (which the reader takes off).
QString strValor(const QString& p_str) {
    QString str;
    for (QChar chr : p_str) {
        if (chr.unicode() >= 0x20 && chr.unicode() < 0x7F) str += chr;
        else if (chr.unicode() >= 0xA0 && chr.unicode() <= 0xFF) str += chr;
    }
    const auto booEntreComillas = [](const QString& p_str) {
        return p_str.size() >= 2 && (p_str.front() == QLatin1Char('"') || p_str.front() == QLatin1Char('\'')) &&
               p_str.back() == p_str.front();
    };
    str = str.trimmed();
    while (booEntreComillas(str)) {
        str.chop(1);
        str = str.trimmed();
    }
    return str;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    static QTemporaryDir dir;
    arnes::MensajesDeUnaEntrada mensajes;
    arnes::Partes partes(arnes::bytEntrada(p_datos, p_lngTamano));
    const QByteArray bytFichero = partes.bytSiguiente();
    const QString strSeccion = strNombre(partes.strSiguiente(), QStringLiteral("S"));
    const QString strClave = strNombre(partes.strSiguiente(), QStringLiteral("K"));
    const QString strCrudo = partes.strSiguiente();
    const QString strNuevo = strValor(strCrudo);
    const QString strOtra = strNombre(partes.strSiguiente(), QStringLiteral("OTRA"));

    const QString strRuta = dir.filePath(QStringLiteral("prueba.ini"));
    {
        QFile fic(strRuta);
        if (!fic.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        fic.write(bytFichero);
    }

    const auto valores = [&](const QString& p_strSeccion) {
        QList<QPair<QString, QString>> lst;
        for (const QString& strK : plataforma::lstClavesIni(strRuta, p_strSeccion))
            lst.append({strK, plataforma::strLeerIni(strRuta, p_strSeccion, strK, QStringLiteral("\x01"), 4096)});
        return lst;
    };
    const auto lstAntes = valores(strSeccion);
    const auto lstOtraAntes = valores(strOtra);
    plataforma::strLeerClavesIni(strRuta, strSeccion, 64);

    // A line break in a value would write lines of its own: the write is refused, the file untouched.
    if (strCrudo.contains(QLatin1Char('\r')) || strCrudo.contains(QLatin1Char('\n'))) {
        ARNES_COMPROBAR(!plataforma::booEscribirIni(strRuta, strSeccion, strClave, strCrudo));
        QFile fic(strRuta);
        ARNES_COMPROBAR(fic.open(QIODevice::ReadOnly) && fic.readAll() == bytFichero);
    }

    if (!plataforma::booEscribirIni(strRuta, strSeccion, strClave, strNuevo)) return 0;

    ARNES_COMPROBAR(plataforma::strLeerIni(strRuta, strSeccion, strClave, QStringLiteral("\x01"), 4096) == strNuevo);
    for (const auto& par : lstAntes) {
        if (par.first.trimmed().compare(strClave, Qt::CaseInsensitive) == 0) continue;
        ARNES_COMPROBAR(plataforma::strLeerIni(strRuta, strSeccion, par.first, QStringLiteral("\x01"), 4096) ==
                        par.second);
    }
    if (strOtra.compare(strSeccion, Qt::CaseInsensitive) != 0) {
        for (const auto& par : lstOtraAntes) {
            ARNES_COMPROBAR(plataforma::strLeerIni(strRuta, strOtra, par.first, QStringLiteral("\x01"), 4096) ==
                            par.second);
        }
    }
    return 0;
}
