#pragma once

#include "ImportadorAnterior.h"

#include <QString>

#include <memory>

namespace programa {

// Copies the filers of last year's data database (every row of PERSONAS and DECLARANTES) into this
// year's, all or nothing; the database is found by clsObtenerBdAnterior.
class ClsImportador : public IImportadorAnterior {
public:
    const QString& strNombreBaseDatosAnterior() const { return m_strNombreBaseDatosAnterior; }
    void strNombreBaseDatosAnterior(const QString& p_str) override { m_strNombreBaseDatosAnterior = p_str; }
    const QString& strBaseDestino() const { return m_strBaseDestino; }
    void strBaseDestino(const QString& p_str) override { m_strBaseDestino = p_str; }

    // True when no step failed, also when no database was found or the user declined.
    bool booRecuperarDeclarantes() override;
    ResultadoImportacion resultado() const override { return m_resultado; }

private:
    bool booCopiar(const QString& p_strAnterior);

    QString m_strNombreBaseDatosAnterior;
    QString m_strBaseDestino;
    ResultadoImportacion m_resultado = ResultadoImportacion::NingunoEncontrado;
};

// Makes the importer above: the start-up's importer unless a test installs another.
class FabricaClsImportador : public IFabricaImportador {
public:
    std::unique_ptr<IImportadorAnterior> Crear() override { return std::make_unique<ClsImportador>(); }
};

}  // namespace programa
