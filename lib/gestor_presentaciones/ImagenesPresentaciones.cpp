#include "ImagenesPresentaciones.h"

#include "LienzoImagenes.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace gestor_presentaciones::ImagenesPresentaciones {

namespace {

const QColor kContorno(40, 48, 64);
const QColor kGris(150, 156, 168);
const QColor kGrisClaro(214, 218, 226);
const QColor kLinea(90, 110, 150);
const QColor kVerde(40, 160, 70);
const QColor kRojo(200, 36, 36);

using lienzo_imagenes::icoDe;
using lienzo_imagenes::imgLienzo;
using lienzo_imagenes::lapiz;

}  // namespace

QImage imgImprimir(int p_intLado) {
    QPainter p;
    QImage img = imgLienzo(p_intLado, p);
    // The blank sheet fed in at the back.
    p.setPen(lapiz(kContorno, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 2.5, 15, 10));
    // The body.
    p.setBrush(kGris);
    p.drawRoundedRect(QRectF(2.5, 11.5, 27, 12), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrisClaro);
    p.drawRect(QRectF(4.5, 13.5, 23, 2));
    p.setBrush(kVerde);
    p.drawEllipse(QPointF(25, 19), 1.6, 1.6);
    // The printed sheet coming out at the front, with its lines.
    p.setPen(lapiz(kContorno, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 19.5, 17, 10));
    p.setPen(lapiz(kLinea, 1.5));
    for (const double y : {23.0, 26.0}) p.drawLine(QPointF(10.5, y), QPointF(21.5, y));
    p.end();
    return img;
}

QIcon icoImprimir() { return icoDe(imgImprimir); }

QImage imgVentanaArbolErrores(int p_intLado) {
    QPainter p;
    QImage img = imgLienzo(p_intLado, p);
    // The sheet with a folded corner.
    QPainterPath pthHoja;
    pthHoja.moveTo(4.5, 1.5);
    pthHoja.lineTo(19.5, 1.5);
    pthHoja.lineTo(25.5, 7.5);
    pthHoja.lineTo(25.5, 30.5);
    pthHoja.lineTo(4.5, 30.5);
    pthHoja.closeSubpath();
    p.setPen(lapiz(kContorno, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(pthHoja);
    p.drawPolyline(QPolygonF({QPointF(19.5, 1.5), QPointF(19.5, 7.5), QPointF(25.5, 7.5)}));
    // A root and two children, joined by the tree's lines.
    p.setPen(lapiz(kLinea, 1.5));
    p.drawLine(QPointF(9, 9), QPointF(9, 23));
    p.drawLine(QPointF(9, 16), QPointF(13, 16));
    p.drawLine(QPointF(9, 23), QPointF(13, 23));
    p.setPen(Qt::NoPen);
    p.setBrush(kLinea);
    p.drawRect(QRectF(6.5, 6.5, 5, 4));
    p.drawRect(QRectF(13, 14, 6, 4));
    p.drawRect(QRectF(13, 21, 6, 4));
    // The warning mark: a red disc with a white bar and dot.
    p.setBrush(kRojo);
    p.setPen(lapiz(Qt::white, 1.2));
    p.drawEllipse(QPointF(24, 23), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(22.8, 18, 2.4, 6.5), 1, 1);
    p.drawEllipse(QPointF(24, 27.3), 1.4, 1.4);
    p.end();
    return img;
}

QIcon icoVentanaArbolErrores() { return icoDe(imgVentanaArbolErrores); }

}  // namespace gestor_presentaciones::ImagenesPresentaciones
