#pragma once

#include "gestor_objetos/TiposObjetos.h"

#include <QString>
#include <QStringList>

namespace almacen {
class IInterfazAlmac;
}

namespace programa {

// Creates, loads, stores, deletes and validates a filer: two rows (PERSONAS and DECLARANTES, by NIF)
// reached through the named connections DATOS_PERSONA and DATOS_DECLARANTE. It keeps no state: every
// operation works on the caller's memory object or value set and on the program's managers.
class clsDeclarante {
public:
    // Empties the object and fills it as a new filer with the definition's defaults.
    bool booNUEVO(gestor_objetos::ObjetoMemoria& p_Datos);
    // A new filer, loaded from the data database when a NIF is given; false when either row is missing.
    bool booBAS_MEM(gestor_objetos::ObjetoMemoria& p_Datos, const QString& p_strNif);
    bool booIMPORTACION_BAS_MEM(gestor_objetos::ConjuntoValores& p_Datos, const QString& p_strNif,
                                const QStringList& p_colConexion, almacen::IInterfazAlmac& p_Interfaz,
                                const QString& p_strIdioma);
    // Inserts (p_booAlta) or updates both rows in one transaction; p_booImportacion silences every box.
    bool booMEM_BAS(gestor_objetos::ConjuntoValores& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                    bool& p_booImportacion);
    // Deletes both rows in one transaction (the returns go with them), then the filer's import mark.
    bool booELIMINAR(gestor_objetos::ObjetoMemoria& p_Datos, const QString& p_strIdioma);
    // On failure the first error has been shown and p_strProp names its property.
    bool booVALIDAR(gestor_objetos::ConjuntoValores& p_Datos, QString& p_strProp, QString& p_strIdioma);
    bool booIMPORTACION_CompletarDatos(gestor_objetos::ConjuntoValores& p_Datos, const QString& p_strIdioma);
};

}  // namespace programa
