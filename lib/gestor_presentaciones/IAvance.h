#pragma once

#include "plataforma/Servicio.h"

#include <QString>

#include <memory>

namespace gestor_presentaciones {

// What the error tree and its window ask of a progress window, by the member names of F_AVANCE: they
// set it up, show it, step it and close it.
class IAvance {
public:
    virtual ~IAvance() = default;
    virtual void lngMinimo(qint32 p_lngValor) = 0;
    virtual void lngMaximo(qint32 p_lngValor) = 0;
    virtual void lngIncremento(qint32 p_lngValor) = 0;
    virtual void booAutoReverse(bool p_booValor) = 0;
    virtual void strTitulo(const QString& p_strValor) = 0;
    virtual void strCancelar(const QString& p_strValor) = 0;
    // Shows the window not modal and without an owner.
    virtual void Mostrar() = 0;
    virtual void Avanzar(const QString& p_strMensaje) = 0;
    virtual void Descargar(bool p_booAvanceRapido) = 0;
};

// Makes a new progress window each time one is asked for.
class IFabricaAvance {
public:
    virtual ~IFabricaAvance() = default;
    virtual std::unique_ptr<IAvance> Crear() = 0;
};

// A progress window that shows nothing, for callers and tests that want none.
class AvanceNulo : public IAvance {
public:
    void lngMinimo(qint32) override {}
    void lngMaximo(qint32) override {}
    void lngIncremento(qint32) override {}
    void booAutoReverse(bool) override {}
    void strTitulo(const QString&) override {}
    void strCancelar(const QString&) override {}
    void Mostrar() override {}
    void Avanzar(const QString&) override {}
    void Descargar(bool) override {}
};

// The progress windows in use, and their installation (nullptr puts the default back).
inline IFabricaAvance& FabricaAvance() { return plataforma::Servicio<IFabricaAvance>::EnUso(); }
inline std::unique_ptr<IFabricaAvance> InstalarFabricaAvance(std::unique_ptr<IFabricaAvance> p_fabrica) {
    return plataforma::Servicio<IFabricaAvance>::Instalar(std::move(p_fabrica));
}

}  // namespace gestor_presentaciones

// Makes the library's own progress window, F_AVANCE.
template <>
std::unique_ptr<gestor_presentaciones::IFabricaAvance> plataforma::Servicio<gestor_presentaciones::IFabricaAvance>::Defecto();
