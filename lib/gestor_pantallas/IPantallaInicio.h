#pragma once

#include <QString>

namespace gestor_pantallas {

// What the start-up asks of its splash window, by member name.
class IPantallaInicio {
public:
    virtual ~IPantallaInicio() = default;
    virtual void strAplicacion(const QString& p_str) = 0;
    virtual void strEjercicio(const QString& p_str) = 0;
    // Shows the text with " ..." and paints it at once, while the caller keeps the thread.
    virtual void strMensaje(const QString& p_str) = 0;
    // Modeless.
    virtual void Show() = 0;
    virtual void Descargar() = 0;
};

}  // namespace gestor_pantallas
