#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace servicios {

// The print module's side of the import marks: reads the marks file that a print run's parameter INI
// names ([ZRM] FicheroMarcasImportacion) into a set of identifiers, trimmed and upper-cased, and
// answers whether an identifier is in it.
class clsGestorMarImpMI {
public:
    // Replaces the set with the marks file's identifiers; true also when the INI names no file. A file
    // that cannot be read shows "No se puede acceder al fichero '<path>'." and gives false.
    bool booCargarFicheroMarcas(const QString& p_strFicheroParametros);
    bool booMarcado(const QString& p_strID);
    // Adds the identifier, trimmed and upper-cased, unless it is empty or already there.
    void AgregarIdentificador(const QString& p_strID);

private:
    QString strLeerINIMarcas(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                             const QString& p_strDefecto);
    bool booAccesible(const QString& p_strFichero);

    plataforma::Coleccion<QString> m_colMarcas;
};

}  // namespace servicios
