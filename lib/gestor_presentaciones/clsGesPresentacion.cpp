#include "clsGesPresentacion.h"

#include "clsArbolErrores.h"
#include "clsGesMSG.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/Rutas.h"

namespace gestor_presentaciones {

clsGesPresentacion::clsGesPresentacion()
    : m_strFicConfiguracion(gestor_ficheros::BFG_FIC::strComponerRuta(plataforma::strCarpetaPrograma(),
                                                             strLibreria() + QStringLiteral(".INI"))),
      m_objGestorMensajes(std::make_unique<clsGesMSG>()),
      m_objArbolErrores(std::make_unique<clsArbolErrores>()) {
    m_objArbolErrores->strModelo(m_strModelo);
}

clsGesPresentacion::~clsGesPresentacion() { Cerrar(); }

F_IMPRESORA* clsGesPresentacion::frmImpresora() const { return nullptr; }
F_AVANCE* clsGesPresentacion::frmAvance() const { return nullptr; }
F_SELECCION* clsGesPresentacion::frmSeleccion() const { return nullptr; }
F_AVISOFORMAPAGO* clsGesPresentacion::frmAvisoCartaPago() const { return nullptr; }
F_CAMBIARFP* clsGesPresentacion::frmCambiarFP() const { return nullptr; }

void clsGesPresentacion::Cerrar() { m_booCerrado = true; }
bool clsGesPresentacion::booCargarConfiguracion(const QString&) { return false; }
QString clsGesPresentacion::strSQL_SELECT() { return QString(); }
void clsGesPresentacion::CargarConfiguracionPersonal() {}
void clsGesPresentacion::GuardarConfiguracionPersonal() {}
bool clsGesPresentacion::booCargarDeclaraciones() { return false; }
bool clsGesPresentacion::booMostrarPantallaSeleccion() { return false; }
QString clsGesPresentacion::strListaOrdenacion() const { return QString(); }
bool clsGesPresentacion::booComprobarCampoComun(const QString&, const SeleccionFilas&) { return false; }
void clsGesPresentacion::MostrarFormularioAvance() {}
void clsGesPresentacion::MostrarFormularioImpresion() {}
void clsGesPresentacion::MostrarFormularioAvisoCartaPago(QWidget*) {}
void clsGesPresentacion::MostrarFormularioCambiarFP() {}
void clsGesPresentacion::MostrarMensajeDomiciliacionCartaPago(qint16, qint16, bool& p_booCancelado, QWidget*) {
    p_booCancelado = false;
}
void clsGesPresentacion::MostrarMensajeSinOpcionCambioFP(const QString&) {}
bool clsGesPresentacion::booLlamarModuloImpresion(const QString&, const QStringList&) { return false; }
void clsGesPresentacion::booMostrarFichero(const QString&) {}
void clsGesPresentacion::booActivarFormularioSeleccion() {}
QString clsGesPresentacion::strNombreFicheroInternet(qint16, const QString&, qint16, qint32, const QString&,
                                                     const QString&, const QString&) {
    return QString();
}
void clsGesPresentacion::ActivarFormularioSeleccion() {}
bool clsGesPresentacion::booMostrarConexionZarviNet() { return false; }
std::shared_ptr<clsCampoConsulta> clsGesPresentacion::objCampo(const QString&) const { return nullptr; }

}  // namespace gestor_presentaciones
