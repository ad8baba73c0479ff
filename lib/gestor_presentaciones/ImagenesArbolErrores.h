#pragma once

#include <QIcon>

// The pictures of the error tree window, drawn by the program: shapes only, no picture files.
namespace gestor_presentaciones::imagenes_arbol {

// The picture of a tree node: 1 error, 2 group, 3 information; an empty icon for any other number.
// The same number always gives the same icon (the same cache key).
QIcon icono(qint16 p_intImagen);
// The print button's picture.
QIcon iconoImprimir();
// The window's icon.
QIcon iconoVentana();

}  // namespace gestor_presentaciones::imagenes_arbol
