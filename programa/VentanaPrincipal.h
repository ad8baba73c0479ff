#pragma once

#include "plataforma/Servicio.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace programa {

// Makes the main window once the start-up succeeded: sets its language and shows it. The window deletes
// itself when it closes and releases the program's managers on its way out.
class IFabricaVentanaPrincipal {
public:
    virtual ~IFabricaVentanaPrincipal() = default;
    virtual QWidget* Crear(const QString& p_strIdioma) = 0;
};

// The program's main window, Mdi, shown maximised.
class FabricaMdi : public IFabricaVentanaPrincipal {
public:
    QWidget* Crear(const QString& p_strIdioma) override;
};

}  // namespace programa

template <>
std::unique_ptr<programa::IFabricaVentanaPrincipal> plataforma::Servicio<programa::IFabricaVentanaPrincipal>::Defecto();
