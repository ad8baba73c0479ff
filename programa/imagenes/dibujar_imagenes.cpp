// Draws the main program's pictures into the folder it is given, from which the build makes them resources
// of the program: the shield of the filer list (escudo.png), the program icon (icono.png), the
// background of the title window (fondo_escudo.png) and the print and Internet buttons of the return
// entry window (imprimir.png, internet.png). They are the project's own drawings, shapes only, so that
// no font is needed to make them.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>

#include <cstdio>

namespace {

const QColor kAzul(0, 70, 140);
const QColor kVerde(32, 118, 64);
const QColor kOro(232, 178, 36);
const QColor kContorno(20, 40, 70);

// The outline of a shield filling the rectangle: a straight top, straight sides down to half its height,
// then two curves meeting in a point at the bottom.
QPainterPath pthContorno(const QRectF& p_rect) {
    const double x = p_rect.x(), y = p_rect.y(), w = p_rect.width(), h = p_rect.height();
    QPainterPath pth;
    pth.moveTo(x, y);
    pth.lineTo(x + w, y);
    pth.lineTo(x + w, y + h * 0.52);
    pth.cubicTo(x + w, y + h * 0.78, x + w * 0.72, y + h * 0.90, x + w * 0.5, y + h);
    pth.cubicTo(x + w * 0.28, y + h * 0.90, x, y + h * 0.78, x, y + h * 0.52);
    pth.closeSubpath();
    return pth;
}

// A wave across the shield at the given height, as a band of the given thickness.
QPainterPath pthOla(const QRectF& p_rect, double p_dblAltura, double p_dblGrosor) {
    const double x = p_rect.x(), w = p_rect.width();
    const double y = p_rect.y() + p_rect.height() * p_dblAltura;
    const double a = p_rect.height() * 0.05;
    QPainterPath pth;
    pth.moveTo(x, y);
    pth.cubicTo(x + w * 0.25, y - a, x + w * 0.25, y + a, x + w * 0.5, y);
    pth.cubicTo(x + w * 0.75, y - a, x + w * 0.75, y + a, x + w, y);
    pth.lineTo(x + w, y + p_dblGrosor);
    pth.cubicTo(x + w * 0.75, y + p_dblGrosor + a, x + w * 0.75, y + p_dblGrosor - a, x + w * 0.5, y + p_dblGrosor);
    pth.cubicTo(x + w * 0.25, y + p_dblGrosor + a, x + w * 0.25, y + p_dblGrosor - a, x, y + p_dblGrosor);
    pth.closeSubpath();
    return pth;
}

// A made-up shield: a blue field with a golden sun above a white wave, green below.
void DibujarEscudo(QPainter& p_pintor, const QRectF& p_rect) {
    const QPainterPath pthEscudo = pthContorno(p_rect);
    p_pintor.save();
    p_pintor.setClipPath(pthEscudo);
    p_pintor.fillRect(p_rect, kAzul);
    QRectF rectVerde = p_rect;
    rectVerde.setTop(p_rect.y() + p_rect.height() * 0.58);
    p_pintor.fillRect(rectVerde, kVerde);
    p_pintor.fillPath(pthOla(p_rect, 0.55, p_rect.height() * 0.08), Qt::white);
    const double dblRadio = p_rect.width() * 0.16;
    const QPointF ptoSol(p_rect.center().x(), p_rect.y() + p_rect.height() * 0.28);
    QRadialGradient degradado(ptoSol, dblRadio);
    degradado.setColorAt(0.0, kOro.lighter(130));
    degradado.setColorAt(1.0, kOro);
    p_pintor.setPen(Qt::NoPen);
    p_pintor.setBrush(degradado);
    p_pintor.drawEllipse(ptoSol, dblRadio, dblRadio);
    p_pintor.restore();
    p_pintor.setBrush(Qt::NoBrush);
    p_pintor.setPen(QPen(kContorno, qMax(1.0, p_rect.width() / 28.0)));
    p_pintor.drawPath(pthEscudo);
}

QImage imgTransparente(int p_intAncho, int p_intAlto) {
    QImage img(p_intAncho, p_intAlto, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage imgEscudo() {
    QImage img = imgTransparente(96, 112);
    QPainter pintor(&img);
    pintor.setRenderHint(QPainter::Antialiasing);
    DibujarEscudo(pintor, QRectF(4, 4, 88, 104));
    return img;
}

QImage imgIcono() {
    QImage img = imgTransparente(64, 64);
    QPainter pintor(&img);
    pintor.setRenderHint(QPainter::Antialiasing);
    DibujarEscudo(pintor, QRectF(8, 3, 48, 58));
    return img;
}

// The title window's picture, at the window's size: a pale sky over far hills, the shield at the top
// and a grey ground where the window's panels lie.
QImage imgFondo() {
    const int intAncho = 606, intAlto = 409;
    QImage img(intAncho, intAlto, QImage::Format_RGB32);
    QPainter pintor(&img);
    pintor.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cielo(0, 0, 0, intAlto);
    cielo.setColorAt(0.0, QColor(176, 204, 232));
    cielo.setColorAt(0.35, QColor(236, 242, 248));
    cielo.setColorAt(0.45, QColor(212, 212, 212));
    cielo.setColorAt(1.0, QColor(192, 192, 192));
    pintor.fillRect(img.rect(), cielo);

    QPainterPath pthLejos;
    pthLejos.moveTo(0, 150);
    pthLejos.cubicTo(120, 96, 220, 140, 320, 118);
    pthLejos.cubicTo(430, 94, 520, 126, intAncho, 108);
    pthLejos.lineTo(intAncho, 175);
    pthLejos.lineTo(0, 175);
    pthLejos.closeSubpath();
    pintor.fillPath(pthLejos, QColor(150, 178, 160));
    QPainterPath pthCerca;
    pthCerca.moveTo(0, 165);
    pthCerca.cubicTo(150, 128, 260, 170, 400, 142);
    pthCerca.cubicTo(480, 128, 560, 150, intAncho, 140);
    pthCerca.lineTo(intAncho, 178);
    pthCerca.lineTo(0, 178);
    pthCerca.closeSubpath();
    pintor.fillPath(pthCerca, QColor(104, 146, 116));
    pintor.fillRect(QRectF(0, 176, intAncho, 2), QColor(90, 90, 90));

    DibujarEscudo(pintor, QRectF(intAncho / 2.0 - 48, 18, 96, 112));
    return img;
}

// A printer with a sheet coming out of it.
QImage imgImprimir() {
    QImage img = imgTransparente(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 3.5, 13, 10));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(3.5, 12.5, 25, 11), 2, 2);
    p.setBrush(QColor(100, 100, 110));
    p.drawRect(QRectF(6.5, 21.5, 19, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 22.5, 13, 7));
    p.setPen(QPen(QColor(0, 0, 128), 1));
    for (double y : {25.0, 27.5}) p.drawLine(QPointF(11.5, y), QPointF(20.5, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 180, 60));
    p.drawEllipse(QPointF(24.5, 16), 1.5, 1.5);
    return img;
}

// A globe with a sheet in front of it: the file for filing over the Internet.
QImage imgInternet() {
    QImage img = imgTransparente(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 60, 130), 1.2));
    p.setBrush(QColor(120, 180, 230));
    p.drawEllipse(QRectF(2.5, 2.5, 23, 23));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(9, 2.5, 10, 23));
    p.drawLine(QPointF(2.5, 14), QPointF(25.5, 14));
    p.drawLine(QPointF(14, 2.5), QPointF(14, 25.5));
    p.drawLine(QPointF(4.5, 8.5), QPointF(23.5, 8.5));
    p.drawLine(QPointF(4.5, 19.5), QPointF(23.5, 19.5));
    QPainterPath pthHoja;
    pthHoja.moveTo(17.5, 13.5);
    pthHoja.lineTo(26.5, 13.5);
    pthHoja.lineTo(29.5, 16.5);
    pthHoja.lineTo(29.5, 29.5);
    pthHoja.lineTo(17.5, 29.5);
    pthHoja.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawPath(pthHoja);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    for (double y : {19.5, 22.5, 25.5}) p.drawLine(QPointF(19.5, y), QPointF(27.5, y));
    return img;
}

bool booGuardar(const QImage& p_img, const QDir& p_dir, const char* p_szNombre) {
    const QString strRuta = p_dir.filePath(QString::fromLatin1(p_szNombre));
    if (p_img.save(strRuta, "PNG", 9)) return true;
    std::fprintf(stderr, "dibujar_imagenes: no se pudo escribir %s\n", qPrintable(strRuta));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: dibujar_imagenes <carpeta>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) return 1;
    bool booBien = booGuardar(imgEscudo(), dir, "escudo.png");
    booBien = booGuardar(imgIcono(), dir, "icono.png") && booBien;
    booBien = booGuardar(imgFondo(), dir, "fondo_escudo.png") && booBien;
    booBien = booGuardar(imgImprimir(), dir, "imprimir.png") && booBien;
    booBien = booGuardar(imgInternet(), dir, "internet.png") && booBien;
    return booBien ? 0 : 1;
}
