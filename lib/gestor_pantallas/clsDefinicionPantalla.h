#pragma once

#include "TiposPantallas.h"

#include <QString>
#include <QWidget>

namespace gestor_pantallas {

// The captions of one screen in both languages, which replace the placeholder captions of its window.
class clsDefinicionPantalla {
public:
    plataforma::Coleccion<DefinicionControl>& Controles() { return m_colControles; }
    const plataforma::Coleccion<DefinicionControl>& Controles() const { return m_colControles; }
    void Controles(plataforma::Coleccion<DefinicionControl> p_colControles) { m_colControles = std::move(p_colControles); }
    const QString& strPantalla() const { return m_strPantalla; }
    void strPantalla(const QString& p_str) { m_strPantalla = p_str; }
    QString strKey() const { return m_strPantalla; }

    // Centres the window when asked and gives each listed control its caption in the language ("E"
    // Basque, anything else Castilian). True when every listed control was found and captioned.
    bool booInicializarPantalla(QWidget* p_Form, const QString& p_strIdioma, bool p_booCentrar);

private:
    plataforma::Coleccion<DefinicionControl> m_colControles;
    QString m_strPantalla;
};

}  // namespace gestor_pantallas
