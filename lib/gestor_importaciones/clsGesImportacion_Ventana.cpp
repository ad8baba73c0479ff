#include "F_IMPORTAR.h"
#include "clsGesImportacion.h"

#include "plataforma/FallosEjecucion.h"

#include <QEventLoop>

namespace gestor_importaciones {

void clsGesImportacion::MostrarVentana() {
    try {
        F_IMPORTAR frmImportar;
        frmImportar.strIdioma(m_strIdioma);
        frmImportar.objGesImportacion(this);
        m_frmAbierta = &frmImportar;
        // The wizard's work and every call into the host run inside this loop, until the window closes.
        QEventLoop bucle;
        QObject::connect(&frmImportar, &F_IMPORTAR::Cerrada, &bucle, &QEventLoop::quit);
        frmImportar.show();
        if (frmImportar.booActivo() && frmImportar.booEsperarCierre()) bucle.exec();
        m_frmAbierta = nullptr;
    } catch (const std::exception& e) {
        m_frmAbierta = nullptr;
        plataforma::Avisar(plataforma::strTextoExcepcion(e), QStringLiteral("MostrarVentana"));
    }
}

}  // namespace gestor_importaciones
