/*
 * Shows a notice without an icon through plataforma::MsgBox and builds the text for an empty
 * mandatory field.
 */
#include "ErroresEjecucion.h"

#include "plataforma/Mensajes.h"

namespace gestor_ficheros {

void AvisoSimple(const QString& p_strTexto) { plataforma::MsgBox(p_strTexto, plataforma::Icono::Ninguno); }

QString strMsgCampoObligatorio(const QString& p_strCampo) {
    return QStringLiteral("El campo ") + p_strCampo + QStringLiteral(" es obligatorio. No tiene valor");
}

}  // namespace gestor_ficheros
