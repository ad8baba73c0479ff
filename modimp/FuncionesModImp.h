#pragma once

#include "plataforma/EscrituraSegura.h"

#include <QString>

namespace gestor_mi {
class clsGestorParametros;
}

// The print-module program's own small routines: the version label of its forms, and file copies and
// deletions whose failures the run does not stop for.
namespace modimp {

// "V" major "." minor ["." revision when above 0] " " build mark ("1" when the run's ZRM is "S", else
// "2"; empty without a parameter set) and "-" + suffix when the suffix is not blank.
QString strEtiquetaVersion(const gestor_mi::clsGestorParametros* p_objParametros, const QString& p_strSufijo);

// Deletes a file, ignoring any failure.
void BorrarFichero(const QString& p_strFichero);
// Copies a file over the target, readable by its owner alone (the run's files hold tax ids and bank
// accounts); any failure is ignored. The copy is a working one, overwritten by the next return, and
// never synced.
void CopiarFicheroSinErrores(const QString& p_strOrigen, const QString& p_strDestino);

namespace Principal {
// The copy above, synced as asked; false when it failed, with no message.
bool booCopiar(const QString& p_strOrigen, const QString& p_strDestino,
               plataforma::Sincronizacion p_sincronizacion = plataforma::Sincronizacion::Inmediata);
// Copies unless both path texts are equal; a failed copy stays silent. Always true. The copy is one of
// the run's outputs, synced with the others at the run's end.
bool booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino);
}  // namespace Principal

}  // namespace modimp
