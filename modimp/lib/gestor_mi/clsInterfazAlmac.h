#pragma once

#include "almacen/IInterfazAlmac.h"

#include <QString>

namespace gestor_mi {

// The object definitions of the print module, read from OBJ_OBJ.TXT (one object a line) and
// OBJ_PRO.TXT (one property a line, the 22 columns in the object model's request order, already in
// OBJETO, ORDEN order). A request for one field reads the objects file, one for more the properties
// file; tables, conditions and order are not looked at, and rows are appended to what p_Datos holds.
class clsInterfazAlmac : public almacen::IInterfazAlmac {
public:
    void strFicheroObjetos(const QString& p_strFichero) { m_strFicheroObjetos = p_strFichero; }
    void strFicheroPropiedades(const QString& p_strFichero) { m_strFicheroPropiedades = p_strFichero; }

    bool booRecuperarDatos(const almacen::ListaTextos& p_Campos, const almacen::ListaTextos& p_Tablas,
                           const almacen::ListaOpciones& p_Opciones, const almacen::ListaTextos& p_CamposOrdenacion,
                           almacen::ListaFilas& p_Datos) override;

private:
    QString m_strFicheroObjetos;
    QString m_strFicheroPropiedades;
};

}  // namespace gestor_mi
