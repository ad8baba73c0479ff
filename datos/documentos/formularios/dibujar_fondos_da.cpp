// Draws the backgrounds of the documents' template pages from their print layout, so that every box
// stands where the layout prints its field: one PNG per page of DEF_IMP_DA.TXT (the Castilian pages
// 1 to 4 with Castilian texts, the Basque pages 11 to 14 with Basque ones) and the watermark BOR.BMP of
// the test builds. Usage: dibujar_fondos_da <DEF_IMP_DA.TXT> <output folder>.

#include "FondoDocumento.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace {

// The watermark: a grey word on white, which the engine prints with its white let through.
bool booDibujarBorrador(const QString& p_strCarpeta) {
    QImage img(400, 160, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    f.setPixelSize(56);
    p.setFont(f);
    p.setPen(QColor(190, 190, 190));
    p.translate(200, 80);
    p.rotate(-12);
    p.drawText(QRectF(-200, -60, 400, 120), Qt::AlignCenter, QStringLiteral("BORRADOR"));
    p.end();
    return img.save(QDir(p_strCarpeta).filePath(QStringLiteral("BOR.BMP")), "BMP");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: dibujar_fondos_da <DEF_IMP_DA.TXT> <carpeta>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString strFormato = QString::fromLocal8Bit(argv[1]);
    const QString strCarpeta = QString::fromLocal8Bit(argv[2]);
    QList<fondos_documentos::Pagina> lstPaginas;
    if (!fondos_documentos::booLeerFormato(strFormato, lstPaginas)) {
        std::fprintf(stderr, "no se puede leer %s\n", argv[1]);
        return 1;
    }
    if (!QDir().mkpath(strCarpeta)) return 1;
    for (const fondos_documentos::Pagina& pagina : lstPaginas)
        if (!fondos_documentos::imgDibujar(fondos_documentos::fonComponer(pagina))
                 .save(QDir(strCarpeta).filePath(pagina.strFichero), "PNG")) {
            std::fprintf(stderr, "no se puede escribir %s\n", qPrintable(pagina.strFichero));
            return 1;
        }
    return booDibujarBorrador(strCarpeta) ? 0 : 1;
}
