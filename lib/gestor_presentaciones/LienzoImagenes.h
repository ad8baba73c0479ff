#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPen>

class QPainter;

// What every picture of the library's windows starts from: the drawings are laid out on a 32-unit
// square and scaled to the side asked for.
namespace gestor_presentaciones::lienzo_imagenes {

// A transparent image of p_intLado pixels a side, with p_pintor begun on it, antialiased and scaled
// from the 32-unit square. The caller ends the painter before it uses the image.
QImage imgLienzo(int p_intLado, QPainter& p_pintor);
// A solid pen with round caps and joins.
QPen lapiz(const QColor& p_color, double p_dblGrosor);
// The icon of a drawing at 16, 24 and 32 pixels.
QIcon icoDe(QImage (*p_fnImagen)(int));

}  // namespace gestor_presentaciones::lienzo_imagenes
