/*
 * Paints three pictures in 32-unit coordinates and wraps each as an icon. Each drawing function
 * gets its image and a begun painter from imgLienzo, paints from back to front so that later
 * shapes cover earlier ones, and ends the painter before it returns the image. The icon functions
 * hand the drawing function itself to icoDe, which draws the picture anew for each size.
 */
#include "ImagenesSeleccion.h"

#include "LienzoImagenes.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace gestor_presentaciones::ImagenesSeleccion {

namespace {

const QColor kContorno(40, 48, 64);
const QColor kLinea(90, 110, 150);
const QColor kVerde(40, 160, 70);
const QColor kAzul(50, 110, 200);
const QColor kAzulClaro(160, 200, 240);
const QColor kOro(226, 178, 40);

using lienzo_imagenes::icoDe;
using lienzo_imagenes::imgLienzo;
using lienzo_imagenes::lapiz;

}  // namespace

QImage imgVentanaSeleccion(int p_intLado) {
    QPainter p;
    QImage img = imgLienzo(p_intLado, p);
    p.setPen(lapiz(kContorno, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 2.5, 23, 27));
    p.setPen(lapiz(kLinea, 1.5));
    for (const double y : {9.0, 15.0, 21.0}) p.drawLine(QPointF(13.5, y), QPointF(24.5, y));
    // The tick against the middle line.
    p.setPen(lapiz(kVerde, 2.5));
    p.drawPolyline(QPolygonF({QPointF(7, 15), QPointF(9, 17.5), QPointF(12, 12)}));
    p.end();
    return img;
}

QIcon icoVentanaSeleccion() { return icoDe(imgVentanaSeleccion); }

QImage imgInternet(int p_intLado) {
    QPainter p;
    QImage img = imgLienzo(p_intLado, p);
    const QRectF rectGlobo(3.5, 3.5, 25, 25);
    p.setPen(lapiz(kContorno, 1.5));
    p.setBrush(kAzulClaro);
    p.drawEllipse(rectGlobo);
    // With the brush still set, the path below would be filled too, each open curve closed by a
    // straight chord, and would cover part of the central meridian.
    p.setBrush(Qt::NoBrush);
    p.setPen(lapiz(kAzul, 1.5));
    p.drawEllipse(QRectF(10, 3.5, 12, 25));
    p.drawLine(QPointF(16, 3.5), QPointF(16, 28.5));
    p.drawLine(QPointF(3.5, 16), QPointF(28.5, 16));
    QPainterPath trazo;
    // Both curves bend towards the equator. The control point lies 2.5 units from the level of the
    // ends and pulls the middle by half of that, so the upper curve passes through (16, 10.75).
    trazo.moveTo(6, 9.5);
    trazo.quadTo(16, 12, 26, 9.5);
    trazo.moveTo(6, 22.5);
    trazo.quadTo(16, 20, 26, 22.5);
    p.drawPath(trazo);
    p.end();
    return img;
}

QIcon icoInternet() { return icoDe(imgInternet); }

QImage imgFormaPago(int p_intLado) {
    QPainter p;
    QImage img = imgLienzo(p_intLado, p);
    // The card with its magnetic band.
    p.setPen(lapiz(kContorno, 1.5));
    p.setBrush(kAzulClaro);
    p.drawRoundedRect(QRectF(2.5, 6.5, 24, 16), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kContorno);
    p.drawRect(QRectF(3, 10, 23, 3));
    // The coin over its corner.
    p.setPen(lapiz(kContorno, 1.5));
    p.setBrush(kOro);
    p.drawEllipse(QPointF(23, 22), 7, 7);
    p.setPen(lapiz(kContorno, 1.2));
    // The gold brush is still set, so just the thinner outline of this inner ring shows on the
    // coin.
    p.drawEllipse(QPointF(23, 22), 4, 4);
    p.end();
    return img;
}

QIcon icoFormaPago() { return icoDe(imgFormaPago); }

}  // namespace gestor_presentaciones::ImagenesSeleccion
