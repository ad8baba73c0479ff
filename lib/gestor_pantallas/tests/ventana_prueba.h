#pragma once

#include "datos_pantallas.h"

#include <QWidget>

#include <memory>

namespace Ui {
class F_PRUEBA;
}

namespace datos_pantallas {

// The test window F_PRUEBA; its province list carries the codes 1, 20 and 48.
class VentanaPrueba : public QWidget {
public:
    VentanaPrueba();
    ~VentanaPrueba() override;
    Ui::F_PRUEBA& ui() { return *m_ui; }

private:
    std::unique_ptr<Ui::F_PRUEBA> m_ui;
};

// Screen F_PRUEBA binds one control of every bindable kind to the object PRUEBA; its captions cover
// every kind that takes one, and a text box.
TablasPantallas tablasVentanaPrueba();

}  // namespace datos_pantallas
