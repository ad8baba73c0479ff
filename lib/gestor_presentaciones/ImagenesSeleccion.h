#pragma once

#include <QIcon>
#include <QImage>

// The pictures of the return-selection window, drawn from shapes alone (no font, no file), at 16, 24
// and 32 pixels: the window icon, the Internet button and the payment-method button. The icons need the
// window system's application object, the images do not.
namespace gestor_presentaciones::ImagenesSeleccion {

// A list of returns with a tick against one: the window icon.
QImage imgVentanaSeleccion(int p_intLado);
QIcon icoVentanaSeleccion();

// A globe with its meridians and parallels: the electronic-filing file.
QImage imgInternet(int p_intLado);
QIcon icoInternet();

// A bank card with a coin: the change of payment method.
QImage imgFormaPago(int p_intLado);
QIcon icoFormaPago();

}  // namespace gestor_presentaciones::ImagenesSeleccion
