#pragma once

#include "Mensajes.h"

namespace plataforma {

// The message-box service of the programs: a modal QMessageBox with the original's buttons, in the
// original's order, captioned in the program's language with an access key each.
class MensajesQt : public IServicioMensajes {
public:
    // Without a QApplication (a run with no window system) the box is not shown and the default
    // button answers.
    Respuesta Mostrar(const Mensaje& p_msg) override;
};

}  // namespace plataforma
