#pragma once

#include "plataforma/Servicio.h"

#include <QMainWindow>
#include <QString>

#include <memory>

namespace programa {

// Makes the main window once the start-up succeeded: sets its language and shows it. The window deletes
// itself when it closes and releases the program's managers on its way out.
class IFabricaVentanaPrincipal {
public:
    virtual ~IFabricaVentanaPrincipal() = default;
    virtual QWidget* Crear(const QString& p_strIdioma) = 0;
};

// The window standing in for the real main window: it opens, closes and releases the managers.
class MdiProvisional : public QMainWindow {
    Q_OBJECT

public:
    explicit MdiProvisional(QWidget* p_padre = nullptr);

    QString strIdioma;

protected:
    void closeEvent(QCloseEvent* p_evento) override;
};

class FabricaMdiProvisional : public IFabricaVentanaPrincipal {
public:
    QWidget* Crear(const QString& p_strIdioma) override;
};

}  // namespace programa

template <>
std::unique_ptr<programa::IFabricaVentanaPrincipal> plataforma::Servicio<programa::IFabricaVentanaPrincipal>::Defecto();
