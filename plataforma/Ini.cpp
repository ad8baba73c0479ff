/*
 * Reads and edits INI text line by line, keeping nothing parsed between calls: each call that
 * needs the file loads all of it again. The bytes become a list of lines, one routine classifies a
 * line, and the searches return positions in that list, which the public functions then use. The
 * writer replaces or inserts entries in the same list and writes it back whole, so comments and
 * unknown lines pass through. The readers treat an unreadable file like a missing one, whereas the
 * writer stops there.
 */
#include "Ini.h"

#include "EscrituraSegura.h"
#include "PaginasCodigo.h"

#include <QFile>

namespace plataforma {

namespace {

bool booBlanco(QChar p_chr)
{
    return p_chr == u' ' || p_chr == u'\t';
}

// Windows trims blanks and tabs only; other spaces (a no-break space) belong to the text.
QStringView strRecortar(QStringView p_str)
{
    // In a text of blanks only, the first loop moves lngIni up to lngFin, so the second does not
    // run and the result is an empty view.
    qsizetype lngIni = 0;
    qsizetype lngFin = p_str.size();
    while (lngIni < lngFin && booBlanco(p_str[lngIni]))
        ++lngIni;
    while (lngFin > lngIni && booBlanco(p_str[lngFin - 1]))
        --lngFin;
    return p_str.sliced(lngIni, lngFin - lngIni);
}

bool booMismoNombre(QStringView p_str1, QStringView p_str2)
{
    return p_str1.compare(p_str2, Qt::CaseInsensitive) == 0;
}

enum class TipoLinea { Otra, Seccion, Clave };

// The views point into the string given to lineaAnalizada, so a LineaIni may be used only while
// that string lives unchanged. booTieneValor tells "Clave=" (an empty value) from "Clave" (no
// value).
struct LineaIni {
    TipoLinea tipo = TipoLinea::Otra;  // blank lines and comments are "Otra"
    QStringView strNombre;
    bool booTieneValor = false;
    QStringView strValor;
};

LineaIni lineaAnalizada(const QString& p_strLinea)
{
    LineaIni linea;
    const QStringView str = strRecortar(p_strLinea);
    if (str.isEmpty() || str.front() == u';')
        return linea;
    if (str.front() == u'[') {
        // The name runs to the last "]", so "[Datos] ; note" is the section "Datos".
        const qsizetype lngCierre = str.lastIndexOf(u']');
        linea.tipo = TipoLinea::Seccion;
        // A header without "]" is still accepted: "[Datos" gives "Datos".
        linea.strNombre = strRecortar(lngCierre > 0 ? str.sliced(1, lngCierre - 1) : str.sliced(1));
        return linea;
    }
    // The first "=" divides the line, so "Ruta=a=b" is the key "Ruta" with the value "a=b".
    const qsizetype lngIgual = str.indexOf(u'=');
    linea.strNombre = strRecortar(lngIgual < 0 ? str : str.first(lngIgual));
    // A line such as "=valor" has no name and stays "Otra", so it is neither found nor listed as a
    // key.
    if (linea.strNombre.isEmpty())
        return linea;
    linea.tipo = TipoLinea::Clave;
    if (lngIgual >= 0) {
        linea.booTieneValor = true;
        linea.strValor = strRecortar(str.sliced(lngIgual + 1));
    }
    return linea;
}

// The file's lines without their line ends (LF or CR LF). A missing file has none; false when the file
// exists but cannot be read.
bool booLeerLineas(const QString& p_strFichero, QStringList* p_lstLineas)
{
    p_lstLineas->clear();
    QFile fic(p_strFichero);
    // Success with an empty list is what lets booEscribirIni create the file.
    if (!fic.exists())
        return true;
    if (!fic.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytDatos = fic.readAll();
    // readAll returns whatever it got before a failure, so only error() shows that the data may be
    // incomplete.
    if (fic.error() != QFileDevice::NoError)
        return false;
    // Splitting an empty text would give one empty line, and the writer would then put a blank
    // line ahead of the first section.
    if (bytDatos.isEmpty())
        return true;
    *p_lstLineas = strDe1252(bytDatos).split(u'\n');
    // A final line feed leaves an empty piece after the split ("a\n" gives "a" and ""). Kept, it
    // would add a blank line to the file at every write.
    if (bytDatos.endsWith('\n'))
        p_lstLineas->removeLast();
    for (QString& strLinea : *p_lstLineas) {
        if (strLinea.endsWith(u'\r'))
            strLinea.chop(1);
    }
    return true;
}

// The lines of the first section of that name: [*p_lngCabecera + 1, *p_lngFin). False when absent.
bool booBuscarSeccion(const QStringList& p_lstLineas, QStringView p_strSeccion, qsizetype* p_lngCabecera,
                      qsizetype* p_lngFin)
{
    const QStringView strSeccion = strRecortar(p_strSeccion);
    qsizetype lngCabecera = -1;
    // The last section of the file has no header after it, so its end stays at the number of
    // lines.
    qsizetype lngFin = p_lstLineas.size();
    for (qsizetype i = 0; i < p_lstLineas.size(); ++i) {
        const LineaIni linea = lineaAnalizada(p_lstLineas[i]);
        if (linea.tipo != TipoLinea::Seccion)
            continue;
        // This test comes before the name comparison: once the section is found, the next header
        // closes it, even one of the same name.
        if (lngCabecera >= 0) {
            lngFin = i;
            break;
        }
        if (booMismoNombre(linea.strNombre, strSeccion))
            lngCabecera = i;
    }
    if (lngCabecera < 0)
        return false;
    *p_lngCabecera = lngCabecera;
    *p_lngFin = lngFin;
    return true;
}

// The (first) section's lines; used by the readers.
bool booLineasSeccion(const QString& p_strFichero, const QString& p_strSeccion, QStringList* p_lstLineas,
                      qsizetype* p_lngIni, qsizetype* p_lngFin)
{
    qsizetype lngCabecera = 0;
    if (!booLeerLineas(p_strFichero, p_lstLineas)
        || !booBuscarSeccion(*p_lstLineas, p_strSeccion, &lngCabecera, p_lngFin))
        return false;
    *p_lngIni = lngCabecera + 1;
    return true;
}

// A name without "=" counts as a key here. When such a line comes first, strLeerIni gives the
// default even if a later line gives that key a value.
qsizetype lngBuscarClave(const QStringList& p_lstLineas, qsizetype p_lngIni, qsizetype p_lngFin,
                         QStringView p_strClave)
{
    const QStringView strClave = strRecortar(p_strClave);
    for (qsizetype i = p_lngIni; i < p_lngFin; ++i) {
        const LineaIni linea = lineaAnalizada(p_lstLineas[i]);
        if (linea.tipo == TipoLinea::Clave && booMismoNombre(linea.strNombre, strClave))
            return i;
    }
    return -1;
}

// Room is left for a closing NUL: a size of 5 keeps "abcd" of "abcdefg". A size of 0 or less gives
// an empty text, not a negative length.
QString strCortar(QStringView p_str, int p_intTamBuffer)
{
    return p_str.first(qBound(qsizetype(0), qsizetype(p_intTamBuffer) - 1, p_str.size())).toString();
}

}  // namespace

QString strLeerIni(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                   const QString& p_strDefecto, int p_intTamBuffer)
{
    // The default comes back as the caller wrote it (only cut to the buffer): callers rely on it untrimmed.
    const QStringView strDefecto = p_strDefecto;

    QStringList lstLineas;
    qsizetype lngIni = 0;
    qsizetype lngFin = 0;
    if (!booLineasSeccion(p_strFichero, p_strSeccion, &lstLineas, &lngIni, &lngFin))
        return strCortar(strDefecto, p_intTamBuffer);
    const qsizetype lngClave = lngBuscarClave(lstLineas, lngIni, lngFin, p_strClave);
    if (lngClave < 0)
        return strCortar(strDefecto, p_intTamBuffer);
    const LineaIni linea = lineaAnalizada(lstLineas[lngClave]);
    // "Clave" alone gives the default, but "Clave=" gives an empty value.
    if (!linea.booTieneValor)
        return strCortar(strDefecto, p_intTamBuffer);

    QStringView strValor = linea.strValor;
    // The length test keeps a lone quote from serving as both ends. The value was trimmed before,
    // so blanks inside the quotes survive, and of nested pairs only the outer one goes.
    if (strValor.size() >= 2 && (strValor.front() == u'"' || strValor.front() == u'\'')
        && strValor.back() == strValor.front())
        strValor = strValor.sliced(1, strValor.size() - 2);
    return strCortar(strValor, p_intTamBuffer);
}

// Repeated names are listed each time they occur, although strLeerIni reads only the first. The
// names are copied because the views point into the local list.
QStringList lstClavesIni(const QString& p_strFichero, const QString& p_strSeccion)
{
    QStringList lstLineas;
    qsizetype lngIni = 0;
    qsizetype lngFin = 0;
    QStringList lstClaves;
    if (!booLineasSeccion(p_strFichero, p_strSeccion, &lstLineas, &lngIni, &lngFin))
        return lstClaves;
    for (qsizetype i = lngIni; i < lngFin; ++i) {
        const LineaIni linea = lineaAnalizada(lstLineas[i]);
        if (linea.tipo == TipoLinea::Clave)
            lstClaves.append(linea.strNombre.toString());
    }
    return lstClaves;
}

// With the keys "Uno" and "Dos" the list has 8 characters and needs a buffer of 9. A buffer of 8
// gets the first 6: "Uno", its NUL and "Do".
QString strLeerClavesIni(const QString& p_strFichero, const QString& p_strSeccion, int p_intTamBuffer)
{
    QString strLista;
    for (const QString& strClave : lstClavesIni(p_strFichero, p_strSeccion)) {
        strLista += strClave;
        strLista += QChar(u'\0');
    }
    // The buffer must also hold the NUL that closes the list.
    if (strLista.size() + 1 <= qsizetype(p_intTamBuffer))
        return strLista;
    return strLista.first(qMax(qsizetype(0), qsizetype(p_intTamBuffer) - 2));
}

bool booCabeEnUnaLineaIni(const QString& p_strSeccion, const QString& p_strClave, const QString& p_strValor)
{
    for (const QString* pstr : {&p_strSeccion, &p_strClave, &p_strValor}) {
        if (pstr->contains(u'\r') || pstr->contains(u'\n'))
            return false;
    }
    return true;
}

bool booEscribirIni(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                    const QString& p_strValor, QString* p_strMotivo)
{
    if (!booCabeEnUnaLineaIni(p_strSeccion, p_strClave, p_strValor)) {
        if (p_strMotivo)
            *p_strMotivo = QStringLiteral("La sección, la clave o el valor lleva un salto de línea");
        return false;
    }
    QStringList lstLineas;
    if (!booLeerLineas(p_strFichero, &lstLineas)) {
        // Rewriting a file we cannot read would lose its lines.
        if (p_strMotivo)
            *p_strMotivo = QStringLiteral("No se puede leer %1").arg(p_strFichero);
        return false;
    }

    // The key is trimmed for the search and for a new line, but the value is written exactly as
    // given; strLeerIni trims it when reading.
    const QString strClave = strRecortar(p_strClave).toString();
    qsizetype lngCabecera = 0;
    qsizetype lngFin = 0;
    if (booBuscarSeccion(lstLineas, p_strSeccion, &lngCabecera, &lngFin)) {
        const qsizetype lngClave = lngBuscarClave(lstLineas, lngCabecera + 1, lngFin, strClave);
        if (lngClave >= 0) {
            // The name must be copied before the assignment below, since the view points into the
            // very string being replaced.
            const QString strNombre = lineaAnalizada(lstLineas[lngClave]).strNombre.toString();
            lstLineas[lngClave] = strNombre + u'=' + p_strValor;
        } else {
            // Blank lines before the next section stay after the new key.
            qsizetype lngUltima = lngFin - 1;
            // The loop stops at the header at the latest, so an empty section gets the key right
            // under it. With the header at 0, a key at 1, a blank line at 2 and the next header at
            // 3, the new key goes in at 2.
            while (lngUltima > lngCabecera && strRecortar(lstLineas[lngUltima]).isEmpty())
                --lngUltima;
            lstLineas.insert(lngUltima + 1, strClave + u'=' + p_strValor);
        }
    } else {
        lstLineas.append(u'[' + strRecortar(p_strSeccion).toString() + u']');
        lstLineas.append(strClave + u'=' + p_strValor);
    }

    // The whole content is built before the file is replaced. The last line gets its line end too,
    // which booLeerLineas takes off again, so repeated writes add no lines.
    QByteArray bytDatos;
    for (const QString& strLinea : std::as_const(lstLineas)) {
        bytDatos += bytA1252(strLinea);
        bytDatos += "\r\n";
    }
    return booReemplazarFichero(p_strFichero, bytDatos, p_strMotivo);
}

}  // namespace plataforma
