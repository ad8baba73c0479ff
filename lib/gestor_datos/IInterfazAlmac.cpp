/*
 * Answers a full SQL query for a storage without that ability: the result is emptied, the user
 * told and failure returned.
 */
#include "IInterfazAlmac.h"

#include "Mensajes.h"

namespace gestor_datos {

bool IInterfazAlmac::booRecuperarDatosSQL(const QString&, ListaFilas& p_Datos, bool) {
    p_Datos.Clear();
    plataforma::MsgBox(QStringLiteral("Este almacenamiento no ofrece consultas SQL completas."),
                       plataforma::Icono::Informacion, QStringLiteral("Recuperar Datos SQL"));
    return false;
}

}  // namespace gestor_datos
