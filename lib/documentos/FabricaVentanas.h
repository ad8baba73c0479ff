#pragma once

#include "documentos/TiposDocumentos.h"
#include "plataforma/Servicio.h"

#include <QString>

#include <memory>

namespace documentos {

class clsRecurso;
class clsRectificacion;
class clsRequerimiento;

// A document's hub window as its controller runs it: the hand-overs, then shown modally. The person
// records are the controller's own, handed by reference.
class IVentanaDocumento {
public:
    virtual ~IVentanaDocumento() = default;
    virtual void strIdioma(const QString& p_strIdioma) = 0;
    virtual void strModelo(const QString& p_strModelo) = 0;
    virtual void PasarRepresentante(RegistroPersona& p_colRepresentante) = 0;
    // Returns when the window has closed.
    virtual void MostrarModal() = 0;
};

class IVentanaRequerimiento : public IVentanaDocumento {
public:
    virtual void PasarClase(clsRequerimiento& p_objClase) = 0;
    virtual void PasarContribuyente(RegistroPersona& p_colContribuyente) = 0;
};

class IVentanaRectificacion : public IVentanaDocumento {
public:
    virtual void PasarClase(clsRectificacion& p_objClase) = 0;
    virtual void PasarContribuyente(RegistroPersona& p_colContribuyente) = 0;
};

class IVentanaRecurso : public IVentanaDocumento {
public:
    virtual void PasarClase(clsRecurso& p_objClase) = 0;
    virtual void PasarRecurrente(RegistroPersona& p_colRecurrente) = 0;
};

// Makes the hub windows F_REQUER, F_RECTIF and F_RECURSO. The default is the library's own, which makes
// the real hubs; tests install a recording one. A factory that gives nullptr makes the controller report
// a run-time failure of its show operation.
class IFabricaVentanasDocumentos {
public:
    virtual ~IFabricaVentanasDocumentos() = default;
    virtual std::unique_ptr<IVentanaRequerimiento> F_REQUER() = 0;
    virtual std::unique_ptr<IVentanaRectificacion> F_RECTIF() = 0;
    virtual std::unique_ptr<IVentanaRecurso> F_RECURSO() = 0;
};

inline IFabricaVentanasDocumentos& FabricaVentanas() { return plataforma::Servicio<IFabricaVentanasDocumentos>::EnUso(); }
inline std::unique_ptr<IFabricaVentanasDocumentos> InstalarFabricaVentanas(std::unique_ptr<IFabricaVentanasDocumentos> p_fab) {
    return plataforma::Servicio<IFabricaVentanasDocumentos>::Instalar(std::move(p_fab));
}

}  // namespace documentos

template <>
std::unique_ptr<documentos::IFabricaVentanasDocumentos> plataforma::Servicio<documentos::IFabricaVentanasDocumentos>::Defecto();
