#pragma once

#include <QIcon>
#include <QImage>

// The pictures of the online-filing prompt and of the payment-method notice, drawn from shapes alone
// like the library's other pictures. Any side can be asked for; the icons come at 16, 24 and 32 pixels
// and need the window system's application object, the images do not.
namespace gestor_presentaciones::ImagenesPresentaciones {

// A globe with an arrow going up to it: sending the return over the Internet.
QImage imgZarvinet(int p_intLado);
QIcon icoZarvinet();

// A bank card in front of a coin: the payment method.
QImage imgFormaPago(int p_intLado);

}  // namespace gestor_presentaciones::ImagenesPresentaciones
