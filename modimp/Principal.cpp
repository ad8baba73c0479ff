#include "modimp/Principal.h"

#include "modimp/clsMain.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "modimp/lib/gestor_progreso/clsGestorProgreso.h"
#include "modimp/lib/servicios/clsGestorMarImpMI.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/MensajesQt.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"

#include <QDir>

namespace modimp::Principal {

namespace {

// Puts a service in place for the life of a run and the previous one back afterwards.
class ServicioCajasEnUso {
public:
    explicit ServicioCajasEnUso(std::unique_ptr<RegistroCajasEjecucion> p_registro) : m_registro(p_registro.get()) {
        m_anterior = plataforma::InstalarServicioMensajes(std::move(p_registro));
    }
    ~ServicioCajasEnUso() { plataforma::InstalarServicioMensajes(std::move(m_anterior)); }
    ServicioCajasEnUso(const ServicioCajasEnUso&) = delete;
    ServicioCajasEnUso& operator=(const ServicioCajasEnUso&) = delete;
    RegistroCajasEjecucion* registro() const { return m_registro; }

private:
    RegistroCajasEjecucion* m_registro;
    std::unique_ptr<plataforma::IServicioMensajes> m_anterior;
};

}  // namespace

QString strCarpetaPdf() {
    // The installation is the print module's parent folder; its INI says where the users' data lives.
    QDir dirInstalacion(plataforma::strCarpetaPrograma());
    dirInstalacion.cdUp();
    const QString strInstalacion = dirInstalacion.path();
    const QString strIni = plataforma::strCombinarRuta(strInstalacion, QStringLiteral("QH582_2005.INI"));
    QString strTrabajo = strInstalacion;
    if (plataforma::strMayusculas(gestor_ficheros::BFG_FINI::strLeerINI(strIni, QStringLiteral("Instalacion"),
                                                                         QStringLiteral("TipoInstalacion"),
                                                                         QStringLiteral("LOCAL"))) != QStringLiteral("LOCAL")) {
        const QString strRed = gestor_ficheros::BFG_FINI::strLeerINI(strIni, QStringLiteral("Instalacion"),
                                                                    QStringLiteral("CarpetaRed"), QString());
        if (!strRed.isEmpty()) strTrabajo = strRed;
    }
    return plataforma::strCombinarRuta(strTrabajo, QStringLiteral("PDF"));
}

void Ejecutar(const QString& p_strLineaComandos, gestor_progreso::clsGestorProgreso& p_GestorProgreso) {
    ServicioCajasEnUso cajas(std::make_unique<RegistroCajasEjecucion>());
    auto objMain = std::make_unique<clsMain>();
    objMain->strLineaComandos(p_strLineaComandos);
    objMain->RegistroCajas(cajas.registro());
    servicios::clsGestorMarImpMI objMarcas;
    objMarcas.booCargarFicheroMarcas(p_strLineaComandos);
    objMain->booRealizarDeclaraciones(p_GestorProgreso);
    objMain.reset();
}

int Main(const QStringList& p_lstArgumentos) {
    auto objProveedor = std::make_unique<plataforma::ProveedorImpresorasQt>();
    // The device creates the folder with its first document.
    objProveedor->FijarCarpetaPdf(strCarpetaPdf());
    plataforma::InstalarProveedorImpresoras(std::move(objProveedor));
    plataforma::InstalarServiciosVentanas();

    // With a display the user answers the cancel question; every other box is kept for the errors file.
    std::unique_ptr<plataforma::IServicioMensajes> objPregunta;
    if (!plataforma::booSinUsuario()) objPregunta = std::make_unique<plataforma::MensajesQt>();
    {
        gestor_progreso::clsGestorProgreso objProgreso;
        if (objPregunta) objProgreso.ServicioMensajes(objPregunta.get());
        Ejecutar(p_lstArgumentos.join(u' '), objProgreso);
    }
    return 0;
}

}  // namespace modimp::Principal
