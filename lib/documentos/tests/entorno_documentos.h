#pragma once

#include "documentos/FabricaVentanas.h"
#include "documentos/TiposDocumentos.h"
#include "documentos/VarGlobal.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace documentos {
class clsRecurso;
class clsRectificacion;
class clsRequerimiento;
}  // namespace documentos

namespace pruebas_documentos {

// A copy of the documents' folder _DA of the build's test installation in a temporary folder, with a small print layout when the
// installation carries none, so that the start-up finds everything it loads.
class Instalacion {
public:
    Instalacion();
    bool booValida() const { return m_booValida; }
    QString strCarpeta() const { return m_dir.path(); }
    QString strBaseDatos() const;
    QString strFormato() const;
    // Runs statements on the copy's DA.MDB through a connection of its own.
    bool booEjecutar(const QString& p_strSQL) const;
    // The first column of the first row of a query on the copy's DA.MDB; empty when there is none.
    QString strValor(const QString& p_strSQL) const;

private:
    QTemporaryDir m_dir;
    bool m_booValida = false;
};

// Starts a context's managers on the copy.
bool booIniciar(documentos::VarGlobal& p_Var, const Instalacion& p_Inst, bool p_booPruebas = false);

// What the recording hub was handed, and what it saw of the run while "shown".
struct RegistroHub {
    QStringList lstLlamadas;  // hand-overs in order
    QString strIdioma;
    QString strModelo;
    documentos::RegistroPersona colPrimero;
    documentos::RegistroPersona colRepresentante;
    qint32 lngSecuenciaAlMostrar = -1;
    bool booGestoresAlMostrar = false;
    int intMostrado = 0;
    std::function<void()> fnAlMostrar;  // run while the hub is "open"
};

// Installs, for its life, a hub factory whose windows record into one RegistroHub.
class FabricaRegistro {
public:
    explicit FabricaRegistro(RegistroHub& p_Registro);
    ~FabricaRegistro();
    FabricaRegistro(const FabricaRegistro&) = delete;
    FabricaRegistro& operator=(const FabricaRegistro&) = delete;

private:
    std::unique_ptr<documentos::IFabricaVentanasDocumentos> m_anterior;
};

}  // namespace pruebas_documentos
