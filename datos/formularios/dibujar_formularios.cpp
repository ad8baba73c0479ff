// Draws the print module's form pictures (the page backgrounds and the test-build watermark) into the
// folder it is given, one picture per description file: PNG pages in grey, the watermark a 1-bit BMP.
// Each picture carries its resolution, so that it prints at the size its description gives in twips.

#include "datos/formularios/DescripcionFormulario.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <cstdio>

using formularios::DescripcionFormulario;
using formularios::Elemento;

namespace {

constexpr double kTwipsPulgada = 1440.0;
// The labels' face: metric-compatible with the sans-serif face of printed forms.
const QString kLetra = QStringLiteral("Liberation Sans");

QFont fntTexto(const Elemento& p_elem) {
    QFont fnt(kLetra);
    // The painter works in twips: a point is 20 of them.
    fnt.setPixelSize(p_elem.intValor * 20);
    fnt.setBold(p_elem.strEstilo[0] != QLatin1Char('N'));
    return fnt;
}

void DibujarTexto(QPainter& p_pintor, const QRect& p_rect, const QString& p_strEstilo, const QString& p_strTexto,
                  const QFont& p_fnt) {
    const QChar chrAlineacion = p_strEstilo[1];
    // A font sized in pixels measures in the painter's own units, twips here.
    const QFontMetricsF metricas(p_fnt);
    const double dblAncho = metricas.horizontalAdvance(p_strTexto);
    double dblX = p_rect.x();
    if (p_rect.width() > 0 && chrAlineacion == QLatin1Char('C')) dblX += (p_rect.width() - dblAncho) / 2.0;
    if (p_rect.width() > 0 && chrAlineacion == QLatin1Char('D')) dblX += p_rect.width() - dblAncho;
    const double dblBase = p_rect.y() + metricas.ascent();
    if (p_strEstilo[0] == QLatin1Char('H')) {
        QPainterPath pth;
        pth.addText(QPointF(dblX, dblBase), p_fnt, p_strTexto);
        p_pintor.strokePath(pth, QPen(Qt::black, 24));
    } else {
        p_pintor.setFont(p_fnt);
        p_pintor.setPen(Qt::black);
        p_pintor.drawText(QPointF(dblX, dblBase), p_strTexto);
    }
}

void Dibujar(QPainter& p_pintor, const Elemento& p_elem) {
    switch (p_elem.tipo) {
    case Elemento::Tipo::Banda:
        p_pintor.fillRect(p_elem.rect, QColor(p_elem.intValor, p_elem.intValor, p_elem.intValor));
        break;
    case Elemento::Tipo::Marco:
        p_pintor.setPen(QPen(Qt::black, p_elem.intValor));
        p_pintor.setBrush(Qt::NoBrush);
        p_pintor.drawRect(p_elem.rect);
        break;
    case Elemento::Tipo::Linea:
        p_pintor.setPen(QPen(Qt::black, p_elem.intValor));
        p_pintor.drawLine(p_elem.rect.topLeft(), p_elem.rect.bottomRight());
        break;
    case Elemento::Tipo::Texto:
        DibujarTexto(p_pintor, p_elem.rect, p_elem.strEstilo, p_elem.strTexto, fntTexto(p_elem));
        break;
    case Elemento::Tipo::Caja: {
        p_pintor.setPen(QPen(Qt::black, 10));
        p_pintor.setBrush(Qt::NoBrush);
        p_pintor.drawRect(p_elem.rect);
        if (!p_elem.strTexto.isEmpty()) {
            QFont fnt(kLetra);
            fnt.setPixelSize(100);
            DibujarTexto(p_pintor, p_elem.rect.adjusted(40, 20, 0, 0), QStringLiteral("NI"), p_elem.strTexto, fnt);
        }
        break;
    }
    }
}

QImage imgDibujar(const DescripcionFormulario& p_desc) {
    const double dblEscala = p_desc.intPuntosPulgada / kTwipsPulgada;
    QImage img(static_cast<int>(std::lround(p_desc.intAncho * dblEscala)),
               static_cast<int>(std::lround(p_desc.intAlto * dblEscala)), QImage::Format_RGB32);
    const int intPorMetro = static_cast<int>(std::lround(p_desc.intPuntosPulgada / 0.0254));
    img.setDotsPerMeterX(intPorMetro);
    img.setDotsPerMeterY(intPorMetro);
    img.fill(Qt::white);
    QPainter pintor(&img);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.scale(dblEscala, dblEscala);
    for (const Elemento& elem : p_desc.lstElementos) Dibujar(pintor, elem);
    pintor.end();
    return img;
}

bool booGuardar(const QImage& p_img, const QString& p_strRuta) {
    const bool booBmp = p_strRuta.endsWith(QLatin1String(".BMP"), Qt::CaseInsensitive);
    // The watermark is pure black on white: one bit per pixel, every grey above half white.
    const QImage img = booBmp ? p_img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly)
                              : p_img.convertToFormat(QImage::Format_Grayscale8);
    if (img.save(p_strRuta, booBmp ? "BMP" : "PNG")) return true;
    std::fprintf(stderr, "dibujar_formularios: no se pudo escribir %s\n", qPrintable(p_strRuta));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: dibujar_formularios <carpeta> <descripción>...\n");
        return 2;
    }
    // Fonts without a window system.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) return 1;
    bool booBien = true;
    for (int i = 2; i < argc; ++i) {
        DescripcionFormulario desc;
        QString strError;
        if (!formularios::booLeerDescripcion(QString::fromLocal8Bit(argv[i]), desc, &strError)) {
            std::fprintf(stderr, "dibujar_formularios: %s\n", qPrintable(strError));
            booBien = false;
            continue;
        }
        booBien = booGuardar(imgDibujar(desc), dir.filePath(desc.strImagen)) && booBien;
    }
    return booBien ? 0 : 1;
}
