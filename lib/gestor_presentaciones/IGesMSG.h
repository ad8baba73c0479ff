#pragma once

#include <QString>

class QWidget;

namespace gestor_presentaciones {

// What the error tree and its window ask of the message catalogue (clsGesMSG): the language of its answers, a text
// by code, and the captions of a window from the tags of its controls.
class IGesMSG {
public:
    virtual ~IGesMSG() = default;
    virtual QString strIdioma() const = 0;
    // A code that is not loaded shows the catalogue's notice and gives an empty text.
    virtual QString strMensaje(const QString& p_strCodigo) const = 0;
    // An empty caption code leaves the window's caption as it is.
    virtual void CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption) const = 0;
};

}  // namespace gestor_presentaciones
