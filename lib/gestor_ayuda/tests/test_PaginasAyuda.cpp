// The help pages as the build installs them: their exact names in _html, well-formed for an XML reader,
// UTF-8, a title and the lang of their language, the same anchors in both, a table of contents whose
// every anchor is in the page, and nothing fetched from outside the page.

#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using soporte_pruebas::strU;

namespace {

// The main commands of the program, one section each.
const char* const kSecciones[] = {"declarantes", "declaraciones", "impresion", "documentos",
                                  "copias",      "idiomas",       "ayuda"};

// What one pass of LeerPagina gathers. An empty strError means the file opened and parsed to its
// end; otherwise the other fields hold just what came before the failure.
struct Pagina {
    QString strError;
    QString strCodificacion;
    QString strLang;
    QString strTitulo;
    QStringList lstAnclas;  // every id, in page order
    QStringList lstIndice;  // the anchors named by the table of contents
    QStringList lstFuera;   // attributes that would fetch or link something outside the page
    bool booMetaUtf8 = false;
};

// Reads the page as a stream of tokens, keeping two pieces of state between them: the depth inside
// the table of contents and whether the reader is inside the title.
Pagina LeerPagina(const QString& p_strFichero) {
    Pagina pag;
    QFile fic(p_strFichero);
    if (!fic.open(QIODevice::ReadOnly)) {
        pag.strError = strU("no se abre");
        return pag;
    }
    QXmlStreamReader xml(&fic);
    int intEnIndice = 0;
    bool booEnTitulo = false;
    // atEnd() also becomes true after a parse error, so a malformed page ends the loop too and
    // hasError() below tells the two endings apart.
    while (!xml.atEnd()) {
        xml.readNext();
        // This is the encoding named in the XML declaration; a page that names none leaves it
        // empty and fails the UTF-8 check.
        if (xml.isStartDocument()) pag.strCodificacion = xml.documentEncoding().toString();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes atr = xml.attributes();
            const QString strElemento = xml.name().toString();
            if (strElemento == QLatin1String("html")) pag.strLang = atr.value(QLatin1String("lang")).toString();
            if (strElemento == QLatin1String("title")) booEnTitulo = true;
            if (strElemento == QLatin1String("meta") &&
                atr.value(QLatin1String("charset")).compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0)
                pag.booMetaUtf8 = true;
            // Inside the index each start tag adds one and each end tag takes one away: nav, ul,
            // li, a give 1, 2, 3, 4, and the closing nav brings it back to 0, so later links are
            // no entries. The increment comes before the nav test, or nav itself would count as 2.
            if (intEnIndice > 0) ++intEnIndice;
            if (strElemento == QLatin1String("nav")) intEnIndice = 1;
            if (atr.hasAttribute(QLatin1String("id"))) pag.lstAnclas.append(atr.value(QLatin1String("id")).toString());
            for (const QXmlStreamAttribute& a : atr) {
                const QString strNombre = a.name().toString();
                const QString strValor = a.value().toString();
                if (strNombre == QLatin1String("href")) {
                    // A link within the page starts with '#' and is stored without it, "#copias"
                    // as "copias", ready to compare with the ids. An empty href counts as outside.
                    if (!strValor.startsWith(u'#'))
                        pag.lstFuera.append(strValor);
                    else if (intEnIndice > 0)
                        pag.lstIndice.append(strValor.mid(1));
                } else if (strNombre == QLatin1String("src") || strNombre == QLatin1String("style") ||
                           strNombre == QLatin1String("action")) {
                    pag.lstFuera.append(strNombre + u'=' + strValor);
                }
            }
            if (strElemento == QLatin1String("link") || strElemento == QLatin1String("script") ||
                strElemento == QLatin1String("img") || strElemento == QLatin1String("iframe"))
                pag.lstFuera.append(strElemento);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("title")) booEnTitulo = false;
            if (intEnIndice > 0) --intEnIndice;
        } else if (xml.isCharacters() && booEnTitulo) {
            // Appended, since a comment inside the title splits its text into several tokens.
            pag.strTitulo += xml.text();
        }
    }
    if (xml.hasError()) pag.strError = xml.errorString() + strU(" en la línea ") + QString::number(xml.lineNumber());
    return pag;
}

QString strCarpetaAyuda() { return QDir(QStringLiteral(CARPETA_INSTALACION)).filePath(strU("_html")); }

TEST(PaginasAyuda, InstaladasConSuNombreExacto) {
    // The listing gives the names as stored on disk and contains() minds case, so a page installed
    // as xj00_c.html fails here even where the file system would open it under either name.
    const QStringList lstPaginas = QDir(strCarpetaAyuda()).entryList(QDir::Files);
    EXPECT_TRUE(lstPaginas.contains(strU("Xj00_C.HTML"))) << lstPaginas.join(u' ').toStdString();
    EXPECT_TRUE(lstPaginas.contains(strU("Xj00_E.HTML"))) << lstPaginas.join(u' ').toStdString();
}

TEST(PaginasAyuda, BienFormadasConLasMismasAnclas) {
    const struct {
        const char* szFichero;
        const char* szLang;
    } kPaginas[] = {{"Xj00_C.HTML", "es"}, {"Xj00_E.HTML", "eu"}};
    QList<Pagina> lstLeidas;
    for (const auto& p : kPaginas) {
        SCOPED_TRACE(p.szFichero);
        const Pagina pag = LeerPagina(QDir(strCarpetaAyuda()).filePath(strU(p.szFichero)));
        ASSERT_TRUE(pag.strError.isEmpty()) << pag.strError.toStdString();
        EXPECT_EQ(pag.strCodificacion.toUpper(), strU("UTF-8"));
        EXPECT_TRUE(pag.booMetaUtf8);
        EXPECT_EQ(pag.strLang, strU(p.szLang));
        EXPECT_FALSE(pag.strTitulo.trimmed().isEmpty());
        EXPECT_TRUE(pag.lstFuera.isEmpty()) << pag.lstFuera.join(u' ').toStdString();
        // A set drops repeats: the ids a, b, a give sizes 3 and 2, and the check fails.
        EXPECT_EQ(pag.lstAnclas.size(), QSet<QString>(pag.lstAnclas.begin(), pag.lstAnclas.end()).size())
            << pag.lstAnclas.join(u' ').toStdString();
        for (const char* szSeccion : kSecciones) {
            EXPECT_TRUE(pag.lstAnclas.contains(strU(szSeccion))) << szSeccion;
            EXPECT_TRUE(pag.lstIndice.contains(strU(szSeccion))) << szSeccion;
        }
        for (const QString& strAncla : pag.lstIndice)
            EXPECT_TRUE(pag.lstAnclas.contains(strAncla)) << strAncla.toStdString();
        lstLeidas.append(pag);
    }
    // Both pages must be there before they are indexed. The lists compare in order, so the same
    // anchors in another sequence also fail.
    ASSERT_EQ(lstLeidas.size(), 2);
    EXPECT_EQ(lstLeidas[0].lstAnclas, lstLeidas[1].lstAnclas);
    EXPECT_EQ(lstLeidas[0].lstIndice, lstLeidas[1].lstIndice);
}

}  // namespace
