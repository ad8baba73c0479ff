#pragma once

#include "documentos/TiposDocumentos.h"
#include "plataforma/Servicio.h"

#include <QString>

#include <memory>

class QWidget;

namespace documentos {

class clsRecurso;
class clsRectificacion;
class clsRequerimiento;

// The section forms as a hub drives them: made for one use, given their members, shown modally,
// read after they have closed themselves, then released.
class IFormularioSeccion {
public:
    virtual ~IFormularioSeccion() = default;
    virtual void strIdioma(const QString& p_strIdioma) = 0;
    // Returns when the form has closed.
    virtual void MostrarModal() = 0;
    // True only when the user accepted and the form stored its section.
    virtual bool booAceptar() const = 0;
};

// F_CAB_REQ, F_CAB_REC and F_IDENTIFICACION.
class IFormularioCabecera : public IFormularioSeccion {
public:
    virtual void booAlta(bool p_booAlta) = 0;
    virtual void strModelo(const QString& p_strModelo) = 0;
};

class IF_CAB_REQ : public IFormularioCabecera {
public:
    virtual void PasarClase(clsRequerimiento& p_objRequerimiento) = 0;
};

class IF_CAB_REC : public IFormularioCabecera {
public:
    virtual void PasarClase(clsRectificacion& p_objRectificacion) = 0;
};

class IF_IDENTIFICACION : public IFormularioCabecera {
public:
    virtual void PasarClase(clsRecurso& p_objRecurso) = 0;
};

class IF_SOL_SUSPENSION : public IFormularioSeccion {
public:
    virtual void booAlta(bool p_booAlta) = 0;
    virtual void PasarClase(clsRecurso& p_objRecurso) = 0;
};

// One form for the three documents; the kind ("REQUERIMIENTO", "RECTIFICACION", "RECURSO") comes with
// the controller, and a kind that does not match the controller is ignored. The two records are the
// hub's own, kept by reference.
class IF_PERSONAS : public IFormularioSeccion {
public:
    virtual void booAlta(bool p_booAlta) = 0;
    virtual void PasarClase(clsRequerimiento& p_objClase, const QString& p_strTipo) = 0;
    virtual void PasarClase(clsRectificacion& p_objClase, const QString& p_strTipo) = 0;
    virtual void PasarClase(clsRecurso& p_objClase, const QString& p_strTipo) = 0;
    virtual void colRecurrente(RegistroPersona& p_colRecurrente) = 0;
    virtual void colRepresentante(RegistroPersona& p_colRepresentante) = 0;
};

// The free-text editor of the allegations and the documentation.
class IF_ALEG_DOCU : public IFormularioSeccion {
public:
    virtual void booAlegacion(bool p_booAlegacion) = 0;
    virtual void booDocumentacion(bool p_booDocumentacion) = 0;
    virtual void strTexto(const QString& p_strTexto) = 0;
    virtual QString strTexto() const = 0;
};

// Makes the section forms, each modal over the given hub. The default is the library's own, which makes
// the real forms; tests of the hubs install a scripted one. A factory that gives nullptr makes the hub
// report a failure of the button's click.
class IFabricaFormulariosDocumentos {
public:
    virtual ~IFabricaFormulariosDocumentos() = default;
    virtual std::unique_ptr<IF_CAB_REQ> F_CAB_REQ(QWidget* p_padre) = 0;
    virtual std::unique_ptr<IF_CAB_REC> F_CAB_REC(QWidget* p_padre) = 0;
    virtual std::unique_ptr<IF_IDENTIFICACION> F_IDENTIFICACION(QWidget* p_padre) = 0;
    virtual std::unique_ptr<IF_SOL_SUSPENSION> F_SOL_SUSPENSION(QWidget* p_padre) = 0;
    virtual std::unique_ptr<IF_PERSONAS> F_PERSONAS(QWidget* p_padre) = 0;
    virtual std::unique_ptr<IF_ALEG_DOCU> F_ALEG_DOCU(QWidget* p_padre) = 0;
};

inline IFabricaFormulariosDocumentos& FabricaFormularios() {
    return plataforma::Servicio<IFabricaFormulariosDocumentos>::EnUso();
}
inline std::unique_ptr<IFabricaFormulariosDocumentos> InstalarFabricaFormularios(
    std::unique_ptr<IFabricaFormulariosDocumentos> p_fab) {
    return plataforma::Servicio<IFabricaFormulariosDocumentos>::Instalar(std::move(p_fab));
}

}  // namespace documentos

template <>
std::unique_ptr<documentos::IFabricaFormulariosDocumentos>
plataforma::Servicio<documentos::IFabricaFormulariosDocumentos>::Defecto();
