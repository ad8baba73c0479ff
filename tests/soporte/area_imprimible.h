#pragma once

// The PDF device's pages read back by outside readers: the printable area of a page, and what
// pdftotext and pdftoppm find outside it. Header only, for the tests that link the printer object.

#include "plataforma/ImpresoraQt.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>

namespace soporte_pruebas {

// The printable area of a page of the PDF device, in points, from the page's size: the sheet less the
// device's margins, the same on every side.
inline QRectF rectAreaImprimible(const QSizeF& p_tamPagina) {
    plataforma::ImpresoraQt imp;
    imp.booFijarOrientacion(p_tamPagina.width() > p_tamPagina.height() ? plataforma::Orientacion::Horizontal
                                                                       : plataforma::Orientacion::Vertical);
    const QSizeF tam(imp.dblAnchoPagina() / 20, imp.dblAltoPagina() / 20);
    return QRectF(QPointF((p_tamPagina.width() - tam.width()) / 2, (p_tamPagina.height() - tam.height()) / 2), tam);
}

// A page of a PDF as pdftoppm draws it, at p_intPuntos per inch, in grey or in colour; null when it
// cannot.
inline QImage imgPaginaPdf(const QString& p_strPdf, int p_intPagina, int p_intPuntos = 72, bool p_booColor = false) {
    QTemporaryDir dir;
    const QString strBase = dir.filePath(QStringLiteral("pagina"));
    const QString strPagina = QString::number(p_intPagina);
    QProcess proc;
    proc.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(p_intPuntos), QStringLiteral("-f"),
                                            strPagina, QStringLiteral("-l"), strPagina, QStringLiteral("-singlefile"),
                                            p_booColor ? QStringLiteral("-png") : QStringLiteral("-gray"), p_strPdf, strBase});
    if (!proc.waitForFinished(kMsGuardaCuelgue) || proc.exitCode() != 0) return {};
    if (p_booColor) return QImage(strBase + QStringLiteral(".png"));
    return QImage(strBase + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// What of a PDF lies outside the printable area of its pages, one text each: every word that
// pdftotext -bbox places outside the area, and every page whose picture by pdftoppm (a pixel a point)
// has ink, a pixel darker than near white, more than a pixel outside it. The pages' sizes and the
// words go to the optional lists.
inline QStringList lstFueraDelArea(const QString& p_strPdf, QList<QSizeF>* p_lstPaginas = nullptr,
                                   QList<PalabraPdf>* p_lstPalabras = nullptr) {
    QList<QSizeF> lstPaginas;
    const QList<PalabraPdf> lstPalabras = lstPalabrasPdf(p_strPdf, &lstPaginas);
    if (p_lstPaginas) *p_lstPaginas = lstPaginas;
    if (p_lstPalabras) *p_lstPalabras = lstPalabras;
    QStringList lst;
    if (lstPaginas.isEmpty()) return {QStringLiteral("no pages read in %1").arg(p_strPdf)};
    for (const PalabraPdf& p : lstPalabras) {
        const QRectF rectArea = rectAreaImprimible(lstPaginas.value(p.intPagina - 1)).adjusted(-0.2, -0.2, 0.2, 0.2);
        if (!rectArea.contains(p.rect))
            lst << QStringLiteral("page %1: word \"%2\" at %3,%4-%5,%6 outside %7,%8-%9,%10")
                       .arg(p.intPagina)
                       .arg(p.strTexto)
                       .arg(p.rect.left())
                       .arg(p.rect.top())
                       .arg(p.rect.right())
                       .arg(p.rect.bottom())
                       .arg(rectArea.left())
                       .arg(rectArea.top())
                       .arg(rectArea.right())
                       .arg(rectArea.bottom());
    }
    for (int i = 1; i <= lstPaginas.size(); ++i) {
        const QImage img = imgPaginaPdf(p_strPdf, i);
        if (img.isNull()) {
            lst << QStringLiteral("page %1: pdftoppm draws nothing").arg(i);
            continue;
        }
        // Pixels a point, the area widened by one pixel for the edge's smoothing.
        const QRectF rect = rectAreaImprimible(lstPaginas[i - 1]);
        const int intIzq = static_cast<int>(std::floor(rect.left())) - 1;
        const int intArr = static_cast<int>(std::floor(rect.top())) - 1;
        const int intDer = static_cast<int>(std::ceil(rect.right())) + 1;
        const int intAba = static_cast<int>(std::ceil(rect.bottom())) + 1;
        int intFuera = 0;
        QRect rectTinta;
        for (int y = 0; y < img.height(); ++y) {
            const uchar* pFila = img.constScanLine(y);
            for (int x = 0; x < img.width(); ++x) {
                const bool booDentro = x >= intIzq && x < intDer && y >= intArr && y < intAba;
                if (!booDentro && pFila[x] < 240) {
                    ++intFuera;
                    rectTinta |= QRect(x, y, 1, 1);
                }
            }
        }
        if (intFuera > 0)
            lst << QStringLiteral("page %1: %2 pixels of ink outside the area, within %3,%4-%5,%6")
                       .arg(i)
                       .arg(intFuera)
                       .arg(rectTinta.left())
                       .arg(rectTinta.top())
                       .arg(rectTinta.right())
                       .arg(rectTinta.bottom());
    }
    return lst;
}

}  // namespace soporte_pruebas
