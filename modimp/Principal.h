#pragma once

#include "plataforma/BloqueoFichero.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace gestor_progreso {
class clsGestorProgreso;
}

namespace modimp::Principal {

// The run's temporary files (barcode texts, streams and bitmaps) go into a folder of its own inside the
// system's, locked for the run's life: a run cut short leaves its folder to the next run, which removes
// it, while the folder of a run still going is left alone. Gone with the run. TMPDIR names it meanwhile.
class CarpetaTemporalEjecucion {
public:
    CarpetaTemporalEjecucion();
    ~CarpetaTemporalEjecucion();
    CarpetaTemporalEjecucion(const CarpetaTemporalEjecucion&) = delete;
    CarpetaTemporalEjecucion& operator=(const CarpetaTemporalEjecucion&) = delete;

private:
    // The lock goes last, so that a removal cut short still leaves a folder the next run knows as free.
    static void Eliminar(const QString& p_strCarpeta);

    QString m_strCarpeta;
    QByteArray m_bytAnterior;
    bool m_booHabia = false;
    plataforma::BloqueoFichero m_bloqueo;
};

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
