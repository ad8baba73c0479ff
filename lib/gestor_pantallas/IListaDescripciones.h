#pragma once

#include "almacen/TiposAlmacen.h"
#include "plataforma/Servicio.h"

#include <QString>

#include <functional>
#include <memory>

namespace gestor_pantallas {

// What the screen manager asks of the modal pick list of a code list (items {CODIGO, DES_CAS,
// DES_EUS}): set it up, show it and read the choice.
class IListaDescripciones {
public:
    virtual ~IListaDescripciones() = default;
    virtual void strIdioma(const QString& p_str) = 0;
    virtual void strTitulo(const QString& p_str) = 0;
    virtual void lngAlto(qint32 p_lng) = 0;
    virtual void lngAncho(qint32 p_lng) = 0;
    virtual void strDescripcionOption1(const QString& p_str) = 0;
    virtual void strDescripcionOption2(const QString& p_str) = 0;
    virtual void booOrdenable(bool p_boo) = 0;
    virtual void Lista(const almacen::ListaFilas& p_Lista) = 0;
    // Shows the list and returns when the user closes it.
    virtual void MostrarModal() = 0;
    virtual bool booAceptar() const = 0;
    virtual QString strDescripcion() const = 0;
    virtual QString strCodigo() const = 0;
};

// Makes a new pick list each time one is asked for.
using CreadorListaDescripciones = std::function<std::unique_ptr<IListaDescripciones>()>;

// Where the screen managers' pick lists come from: the window F_LISTA unless a test installs another.
class IFabricaListasDescripciones {
public:
    virtual ~IFabricaListasDescripciones() = default;
    virtual std::unique_ptr<IListaDescripciones> Crear() = 0;
};

}  // namespace gestor_pantallas

// The window F_LISTA is the default.
template <>
std::unique_ptr<gestor_pantallas::IFabricaListasDescripciones>
plataforma::Servicio<gestor_pantallas::IFabricaListasDescripciones>::Defecto();
