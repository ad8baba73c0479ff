/*
 * Default answer for a storage without full SQL queries: it empties the rows, tells the user and
 * answers false.
 */
#include "IInterfazAlmac.h"

#include "plataforma/Mensajes.h"

namespace almacen {

bool IInterfazAlmac::booRecuperarDatosSQL(const QString&, ListaFilas& p_Datos, bool) {
    p_Datos.Clear();
    plataforma::MsgBox(QStringLiteral("Este almacenamiento no ofrece consultas SQL completas."),
                       plataforma::Icono::Informacion, QStringLiteral("Recuperar Datos SQL"));
    return false;
}

}  // namespace almacen
