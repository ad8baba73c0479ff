#include "ErroresEjecucion.h"

#include "plataforma/Mensajes.h"

namespace gestor_ficheros {

void AvisoError(const QString& p_strTexto, const QString& p_strTitulo) {
    plataforma::MsgBox(p_strTexto, plataforma::Icono::Informacion, p_strTitulo);
}

void AvisoSimple(const QString& p_strTexto) { plataforma::MsgBox(p_strTexto, plataforma::Icono::Ninguno); }

QString strMsgCampoObligatorio(const QString& p_strCampo) {
    return QStringLiteral("El campo ") + p_strCampo + QStringLiteral(" es obligatorio. No tiene valor");
}

}  // namespace gestor_ficheros
