#pragma once

#include "plataforma/Servicio.h"

#include <QString>

#include <memory>

namespace programa {

// How an offer to bring in last year's filers ended.
enum class ResultadoImportacion { Importado, Rechazado, NingunoEncontrado, Fallido };

// Brings the filers of the previous year's database into this year's data database.
class IImportadorAnterior {
public:
    virtual ~IImportadorAnterior() = default;
    virtual void strBaseDestino(const QString& p_str) = 0;
    virtual void strNombreBaseDatosAnterior(const QString& p_str) = 0;
    virtual bool booRecuperarDeclarantes() = 0;
    // Valid after booRecuperarDeclarantes.
    virtual ResultadoImportacion resultado() const = 0;
};

class IFabricaImportador {
public:
    virtual ~IFabricaImportador() = default;
    virtual std::unique_ptr<IImportadorAnterior> Crear() = 0;
};

// Finds no previous database, asks nothing and changes nothing: for tests of the start-up that want
// nothing found. The start-up's own importer is ClsImportador (ClsImportador.h), the default below.
class ImportadorSinAnterior : public IImportadorAnterior {
public:
    void strBaseDestino(const QString&) override {}
    void strNombreBaseDatosAnterior(const QString&) override {}
    bool booRecuperarDeclarantes() override { return true; }
    ResultadoImportacion resultado() const override { return ResultadoImportacion::NingunoEncontrado; }
};

class FabricaImportadorSinAnterior : public IFabricaImportador {
public:
    std::unique_ptr<IImportadorAnterior> Crear() override { return std::make_unique<ImportadorSinAnterior>(); }
};

}  // namespace programa

// The default factory makes a ClsImportador.
template <>
std::unique_ptr<programa::IFabricaImportador> plataforma::Servicio<programa::IFabricaImportador>::Defecto();
