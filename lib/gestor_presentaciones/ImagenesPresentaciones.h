#pragma once

#include <QIcon>
#include <QImage>

// The pictures of the library's windows, drawn here from shapes alone (no font, no file): the picture
// of the print buttons and the window icon of the error tree window. Each comes at 16, 24 and 32
// pixels; the icons need the window system's application object, the images do not.
namespace gestor_presentaciones::ImagenesPresentaciones {

// A printer with a printed sheet coming out: the print buttons of the error tree window and the viewer.
QImage imgImprimir(int p_intLado);
QIcon icoImprimir();

// A sheet with a small tree and a red warning mark: the error tree window.
QImage imgVentanaArbolErrores(int p_intLado);
QIcon icoVentanaArbolErrores();

}  // namespace gestor_presentaciones::ImagenesPresentaciones
