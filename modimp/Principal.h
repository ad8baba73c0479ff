#pragma once

#include <QString>
#include <QStringList>

namespace gestor_progreso {
class clsGestorProgreso;
}

namespace modimp::Principal {

// The program's entry: the arguments joined by single blanks are the one parameter-file path. The
// program's boxes are kept and answered with their defaults (the errors file tells of them); only the
// cancel question reaches a real box, when there is a display. Always 0: the run's outcome is in its
// errors file.
int Main(const QStringList& p_lstArgumentos);
// The same run with a progress window of the caller's (in-process runs).
void Ejecutar(const QString& p_strLineaComandos, gestor_progreso::clsGestorProgreso& p_GestorProgreso);

// The folder under which the PDF device writes: "PDF" in the users' data folder of the installation.
QString strCarpetaPdf();

}  // namespace modimp::Principal
