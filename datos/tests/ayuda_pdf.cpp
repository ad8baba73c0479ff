/*
 * Lets tests print to PDF and then inspect the result through the Poppler command line tools.
 * DispositivoPdfEnUso redirects printing to a folder while it lives; booLeerPdf then collects
 * words, title and fonts, and lstPalabrasEn picks the words of one area. For what text cannot
 * show, lstPaginasPng renders the pages and dblOscuro measures how dark a part of one is. The
 * external tools all run through booEjecutar, so a missing tool shows up as a failed read or an
 * empty list.
 */
#include "ayuda_pdf.h"
#include "plataforma/ImpresoraQt.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace pruebas_datos {

DispositivoPdfEnUso::DispositivoPdfEnUso(const QString& p_strCarpeta) {
    auto proveedor = std::make_unique<plataforma::ProveedorImpresorasQt>();
    proveedor->FijarCarpetaPdf(p_strCarpeta);
    // The provider replaced here is kept until the destructor puts it back, so nested instances
    // must end in reverse order.
    m_anterior = plataforma::InstalarProveedorImpresoras(std::move(proveedor));
}

DispositivoPdfEnUso::~DispositivoPdfEnUso() { plataforma::InstalarProveedorImpresoras(std::move(m_anterior)); }

bool booEjecutar(const QString& p_strPrograma, const QStringList& p_lstArgumentos, QString* p_strSalida) {
    QProcess proceso;
    proceso.start(p_strPrograma, p_lstArgumentos);
    // False covers a program that could not start as well as one that ran past the time limit; in
    // both cases *p_strSalida is not touched.
    if (!proceso.waitForFinished(soporte_pruebas::kMsGuardaCuelgue)) return false;
    if (p_strSalida) *p_strSalida = QString::fromUtf8(proceso.readAllStandardOutput());
    return proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
}

namespace {

QString strSinEntidades(QString p_str) {
    p_str.replace(QLatin1String("&lt;"), QLatin1String("<"));
    p_str.replace(QLatin1String("&gt;"), QLatin1String(">"));
    p_str.replace(QLatin1String("&quot;"), QLatin1String("\""));
    p_str.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand goes last: done first, "&amp;lt;" would become "&lt;" and then "<" instead of
    // staying the literal text "&lt;".
    p_str.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return p_str;
}

}  // namespace

bool booLeerPdf(const QString& p_strPdf, double p_dblMargenX, double p_dblMargenY, LecturaPdf& p_pdf) {
    p_pdf = LecturaPdf();
    QString strHtml;
    if (!booEjecutar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), p_strPdf, QStringLiteral("-")}, &strHtml))
        return false;
    // One pattern matches both page starts and words, so the matches come in document order and
    // each word can be given the page opened before it.
    static const QRegularExpression rePieza(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = rePieza.globalMatch(strHtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            // Counted before its words are read, so page numbers start at 1.
            ++p_pdf.intPaginas;
            continue;
        }
        // pdftotext measures in points from the sheet's corner.
        const auto twips = [](const QString& p_str, double p_dblMargen) {
            // A point is 20 twips, and taking off the margin moves the origin to the printable
            // area, where the layout measures. With a margin of 240, 72 points give 1440 - 240 =
            // 1200.
            return p_str.toDouble() * 20.0 - p_dblMargen;
        };
        PalabraPdf palabra;
        palabra.intPagina = p_pdf.intPaginas;
        palabra.strTexto = strSinEntidades(m.captured(5));
        palabra.rect = QRectF(QPointF(twips(m.captured(1), p_dblMargenX), twips(m.captured(2), p_dblMargenY)),
                              QPointF(twips(m.captured(3), p_dblMargenX), twips(m.captured(4), p_dblMargenY)));
        p_pdf.lstPalabras.append(palabra);
    }
    QString strInfo;
    if (!booEjecutar(QStringLiteral("pdfinfo"), {p_strPdf}, &strInfo)) return false;
    static const QRegularExpression reTitulo(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption);
    // Without a title line the match captures nothing and the title is empty.
    p_pdf.strTitulo = reTitulo.match(strInfo).captured(1).trimmed();
    QString strFuentes;
    if (!booEjecutar(QStringLiteral("pdffonts"), {p_strPdf}, &strFuentes)) return false;
    // After two heading lines, one font a line, its name first.
    const QStringList lstLineas = strFuentes.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 2; i < lstLineas.size(); ++i) p_pdf.lstFuentes << lstLineas[i].section(QLatin1Char(' '), 0, 0);
    return true;
}

QList<PalabraPdf> lstPalabrasEn(const LecturaPdf& p_pdf, int p_intPagina, const QRectF& p_rect) {
    QList<PalabraPdf> lst;
    // A word counts where its centre lies, so one that slightly overhangs the area is still found,
    // and a neighbour that only reaches into it is not.
    for (const PalabraPdf& p : p_pdf.lstPalabras)
        if (p.intPagina == p_intPagina && p_rect.contains(p.rect.center())) lst.append(p);
    // Reading order: tops 100 and 104 count as one line and are ordered from the left, while 100
    // and 106 are two lines.
    std::stable_sort(lst.begin(), lst.end(), [](const PalabraPdf& a, const PalabraPdf& b) {
        // Words of one line share their top within a fraction of a point.
        if (qAbs(a.rect.top() - b.rect.top()) > 5) return a.rect.top() < b.rect.top();
        return a.rect.left() < b.rect.left();
    });
    return lst;
}

QList<QImage> lstPaginasPng(const QString& p_strPdf, const QString& p_strBase, int p_intPuntosPulgada) {
    QList<QImage> lst;
    const QFileInfo base(p_strBase);
    QDir dir(base.absolutePath());
    if (!dir.mkpath(QStringLiteral("."))) return lst;
    // Pictures of an earlier, longer document would otherwise be listed after the new pages.
    for (const QString& str : dir.entryList({base.fileName() + QStringLiteral("-*.png")}, QDir::Files)) dir.remove(str);
    if (!booEjecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
                                                  QString::number(p_intPuntosPulgada), p_strPdf, p_strBase}))
        return lst;
    // pdftoppm pads the page number to the width of the last one.
    const QStringList lstFicheros =
        dir.entryList({base.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    // Thanks to the padding, name order is page order. A picture that cannot be loaded enters as a
    // null image, so the positions still match the pages.
    for (const QString& str : lstFicheros) lst.append(QImage(dir.filePath(str)));
    return lst;
}

double dblOscuro(const QImage& p_img, const QRect& p_rect) {
    const QImage img = p_img.convertToFormat(QImage::Format_Grayscale8);
    // The share refers to the part inside the picture. If a 10 by 10 area lies half outside, 10
    // dark pixels out of 50 give 0.2; an area wholly outside gives 0.
    const QRect rect = p_rect.intersected(img.rect());
    if (rect.isEmpty()) return 0;
    qint64 lngOscuros = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const uchar* fila = img.constScanLine(y);
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (fila[x] < 128) ++lngOscuros;
    }
    return double(lngOscuros) / (double(rect.width()) * rect.height());
}

}  // namespace pruebas_datos
