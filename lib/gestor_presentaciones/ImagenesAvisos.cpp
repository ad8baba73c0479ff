/*
 * Paints two notice pictures as images of the side asked for. imgLienzo prepares the image and its
 * painter; the coordinates are the same for any side, and later shapes cover earlier ones.
 */
#include "ImagenesAvisos.h"

#include "LienzoImagenes.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace gestor_presentaciones::ImagenesPresentaciones {

namespace {

const QColor kContorno(40, 48, 64);
const QColor kAzul(52, 110, 190);
const QColor kAzulClaro(150, 196, 240);
const QColor kVerde(40, 160, 70);
const QColor kOro(222, 178, 52);
const QColor kOroOscuro(160, 120, 30);

using lienzo_imagenes::icoDe;
using lienzo_imagenes::imgLienzo;
using lienzo_imagenes::lapiz;

}  // namespace

QImage imgZarvinet(int p_intLado) {
    QPainter p;
    QImage img = imgLienzo(p_intLado, p);
    // The globe, its meridian and its parallels.
    const QPointF ptCentro(17, 15);
    p.setPen(lapiz(kContorno, 1.5));
    p.setBrush(kAzulClaro);
    p.drawEllipse(ptCentro, 12.5, 12.5);
    p.setPen(lapiz(kAzul, 1.3));
    p.setBrush(Qt::NoBrush);
    // Shares the globe's centre and vertical radius, so it touches the outline at top and bottom.
    p.drawEllipse(ptCentro, 5.5, 12.5);
    p.drawLine(QPointF(4.5, 15), QPointF(29.5, 15));
    // At 6.5 above the centre the circle reaches about 10.7 to each side, so the line from 6.5 to
    // 27.5 stays just inside it.
    p.drawLine(QPointF(6.5, 8.5), QPointF(27.5, 8.5));
    p.drawLine(QPointF(6.5, 21.5), QPointF(27.5, 21.5));
    // The green arrow rising from the lower left corner into the globe.
    QPainterPath pthFlecha;
    pthFlecha.moveTo(2, 24);
    pthFlecha.lineTo(7, 18);
    pthFlecha.lineTo(12, 24);
    pthFlecha.lineTo(9, 24);
    pthFlecha.lineTo(9, 31);
    pthFlecha.lineTo(5, 31);
    pthFlecha.lineTo(5, 24);
    pthFlecha.closeSubpath();
    // The white outline sets the arrow off from the globe behind it.
    p.setPen(lapiz(Qt::white, 1.0));
    p.setBrush(kVerde);
    p.drawPath(pthFlecha);
    // The painter was declared before the image and so outlives it; it must finish before the
    // image is returned.
    p.end();
    return img;
}

QIcon icoZarvinet() { return icoDe(imgZarvinet); }

QImage imgFormaPago(int p_intLado) {
    QPainter p;
    QImage img = imgLienzo(p_intLado, p);
    // The coin behind, with its rim.
    p.setPen(lapiz(kOroOscuro, 1.5));
    p.setBrush(kOro);
    p.drawEllipse(QPointF(22, 10), 8.5, 8.5);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(22, 10), 5.5, 5.5);
    // The card in front: body, magnetic stripe and chip.
    p.setPen(lapiz(kContorno, 1.5));
    p.setBrush(kAzul);
    // Its top edge at 12.5 lies above the coin's lowest point, 18.5, so the card hides part of the
    // coin.
    p.drawRoundedRect(QRectF(1.5, 12.5, 24, 16), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kContorno);
    // Runs from 2.3 to 24.7, within the card's edges at 1.5 and 25.5.
    p.drawRect(QRectF(2.3, 15.5, 22.4, 3));
    p.setBrush(kOro);
    p.drawRoundedRect(QRectF(5, 21, 5, 4), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 22, 9, 1.6));
    p.end();
    return img;
}

}  // namespace gestor_presentaciones::ImagenesPresentaciones
