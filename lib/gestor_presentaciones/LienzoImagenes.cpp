/*
 * Gives the drawing functions a common canvas, pen and icon builder, so that each holds just its
 * own shapes.
 */
#include "LienzoImagenes.h"

#include <QPainter>
#include <QPixmap>

namespace gestor_presentaciones::lienzo_imagenes {

QImage imgLienzo(int p_intLado, QPainter& p_pintor) {
    QImage img(p_intLado, p_intLado, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new QImage are uninitialised, so they are cleared before anything is
    // painted.
    img.fill(Qt::transparent);
    p_pintor.begin(&img);
    p_pintor.setRenderHint(QPainter::Antialiasing);
    // The divisor is a floating-point number: a side of 24 gives a scale of 0.75, where
    // whole-number division would give 0.
    p_pintor.scale(p_intLado / 32.0, p_intLado / 32.0);
    return img;
}

QPen lapiz(const QColor& p_color, double p_dblGrosor) {
    return QPen(p_color, p_dblGrosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QIcon icoDe(QImage (*p_fnImagen)(int)) {
    QIcon ico;
    for (const int intLado : {16, 24, 32}) ico.addPixmap(QPixmap::fromImage(p_fnImagen(intLado)));
    return ico;
}

}  // namespace gestor_presentaciones::lienzo_imagenes
