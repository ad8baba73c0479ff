#pragma once

#include <QString>

// The printer that this library's windows print on: the platform's default until one of them chooses
// another, which then stays chosen for the rest of the run.
namespace gestor_presentaciones::impresora_actual {

// The device name of the current printer; the provider's default when none was chosen.
QString strNombre();
void Fijar(const QString& p_strNombre);
// Back to the provider's default (tests).
void Restablecer();

}  // namespace gestor_presentaciones::impresora_actual
