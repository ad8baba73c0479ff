/*
 * Starts programs with QProcess, detached or followed to their end, asks the system whether a
 * process id is alive, and gives the common part of the shell openers. booLanzarProceso resets the
 * outputs and hands over to the launcher in use; LanzadorSistema finds the file, starts it and
 * leaves the waiting to the wait in use, so launcher and wait can be replaced separately. After
 * the wait it goes by the process's state, not by any answer from the wait. The Defecto
 * specialisations build the default of each service.
 */
#include "Procesos.h"

#include "Rutas.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <limits>
#include <signal.h>
#include <sys/types.h>

namespace plataforma {

namespace {

// The file that would run: a name without a folder is looked up in PATH, as exec does.
QString strEjecutable(const QString& p_strPrograma) {
    // An empty result means that there is nothing to run, here and on the two paths below.
    if (p_strPrograma.trimmed().isEmpty()) return {};
    if (!p_strPrograma.contains(QLatin1Char('/'))) return QStandardPaths::findExecutable(p_strPrograma);
    const QFileInfo fi(p_strPrograma);
    // Folders are refused, but the execute permission is not looked at; a file without it fails
    // later, at the start.
    return fi.isFile() ? p_strPrograma : QString();
}

void Fallo(QString* p_strError, const QString& p_strTexto) {
    if (p_strError) *p_strError = p_strTexto;
}

// Starts programs with QProcess.
class LanzadorSistema : public ILanzadorProcesos {
public:
    bool booLanzar(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool p_booEsperar,
                   QString* p_strError, qint64* p_lngPid, FinProceso* p_fin) override;
};

// Blocks until the program ends.
class EsperaBloqueante : public IEsperaProceso {
public:
    // -1 removes the time limit, which is otherwise 30 seconds.
    void Esperar(QProcess& p_proc) override { p_proc.waitForFinished(-1); }
};

}  // namespace

template <>
std::unique_ptr<IEsperaProceso> Servicio<IEsperaProceso>::Defecto() {
    return std::make_unique<EsperaBloqueante>();
}

bool booLanzarProceso(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool p_booEsperar,
                      QString* p_strError, qint64* p_lngPid, FinProceso* p_fin) {
    // Reset before the launcher runs, so that a failed start leaves 0 and an abnormal end, not the
    // caller's old values. p_strError is not reset; LanzadorSistema writes it only on failure.
    if (p_lngPid) *p_lngPid = 0;
    if (p_fin) *p_fin = FinProceso();
    return Servicio<ILanzadorProcesos>::EnUso().booLanzar(p_strPrograma, p_lstArgumentos, p_booEsperar, p_strError,
                                                          p_lngPid, p_fin);
}

template <>
std::unique_ptr<ILanzadorProcesos> Servicio<ILanzadorProcesos>::Defecto() {
    return std::make_unique<LanzadorSistema>();
}

bool LanzadorSistema::booLanzar(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool p_booEsperar,
                                QString* p_strError, qint64* p_lngPid, FinProceso* p_fin) {
    // The lookup uses what strRutaLocal returns, while the error texts quote the name as the
    // caller gave it.
    const QString strPrograma = strEjecutable(strRutaLocal(p_strPrograma));
    if (strPrograma.isEmpty()) {
        Fallo(p_strError, QStringLiteral("No se encuentra el programa '%1'.").arg(p_strPrograma));
        return false;
    }

    QProcess proc;
    proc.setProgram(strPrograma);
    proc.setArguments(p_lstArgumentos);
    // The programs we start are windowed or silent; none reads our input or writes on our output.
    proc.setStandardInputFile(QProcess::nullDevice());
    proc.setStandardOutputFile(QProcess::nullDevice());
    proc.setStandardErrorFile(QProcess::nullDevice());

    const QString strNoInicia = QStringLiteral("No se puede iniciar el programa '%1'.").arg(p_strPrograma);
    // A detached program does not depend on proc, which is destroyed on return. Its end cannot be
    // learned here, so p_fin stays as it was reset.
    if (!p_booEsperar) {
        qint64 lngPid = 0;
        if (!proc.startDetached(&lngPid)) {
            Fallo(p_strError, strNoInicia);
            return false;
        }
        if (p_lngPid) *p_lngPid = lngPid;
        return true;
    }

    proc.start();
    if (!proc.waitForStarted(-1)) {
        Fallo(p_strError, strNoInicia);
        return false;
    }
    // Read before the wait, because processId() gives 0 once the process is no longer running.
    if (p_lngPid) *p_lngPid = proc.processId();
    // A wait that returns while the program still runs leaves nothing to go on with.
    if (proc.state() != QProcess::NotRunning) Servicio<IEsperaProceso>::EnUso().Esperar(proc);
    // On this return proc is destroyed with its program still running, and the destructor of
    // QProcess kills it. p_lngPid already holds the id by then.
    if (proc.state() != QProcess::NotRunning) {
        Fallo(p_strError, QStringLiteral("No se puede esperar al programa '%1'.").arg(p_strPrograma));
        return false;
    }
    if (p_fin) {
        p_fin->booNormal = proc.exitStatus() == QProcess::NormalExit;
        // exitCode() means something only after a normal exit; a program ended by a signal gives
        // 0, so booNormal has to be read first.
        p_fin->intCodigo = p_fin->booNormal ? proc.exitCode() : 0;
    }
    return true;
}

bool booProcesoVivo(qint64 p_lngPid) {
    // kill() with 0 or a negative id addresses groups, and a wider id would wrap onto another process.
    if (p_lngPid <= 0 || p_lngPid > std::numeric_limits<pid_t>::max()) return false;
    // Signal 0 delivers nothing and only makes the system check the target. EPERM means that the
    // process exists but may not be signalled by us.
    return ::kill(static_cast<pid_t>(p_lngPid), 0) == 0 || errno == EPERM;
}

bool booProcesoEnEjecucion(qint64 p_lngPid) {
    if (!booProcesoVivo(p_lngPid)) return false;
    QFile fic(QStringLiteral("/proc/%1/stat").arg(p_lngPid));
    // With no stat file to read, the answer stays that of booProcesoVivo.
    if (!fic.open(QIODevice::ReadOnly)) return true;
    const QByteArray bytEstado = fic.read(1024);
    // "pid (name) S ...": the name may hold blanks and parentheses, so the state follows the last ')'.
    const qsizetype i = bytEstado.lastIndexOf(')');
    // In "12 (a) b) Z 1" the last ')' is followed by a blank and then the state, hence i + 2. A
    // text too short to hold a state counts as running.
    return !(i >= 0 && i + 2 < bytEstado.size() && bytEstado[i + 2] == 'Z');
}

qint32 IShell::lngAbrirFichero(const QUrl& p_urlFichero) {
    // A folder or a URL that is not local gives the same code as a missing file. toLocalFile()
    // leaves the fragment out of the check, while the whole URL is passed on.
    if (!p_urlFichero.isLocalFile() || !QFileInfo(p_urlFichero.toLocalFile()).isFile()) return kShellNoEncontrado;
    return lngAbrirFicheroExistente(p_urlFichero);
}

qint32 IShell::lngAbrirFicheroExistente(const QUrl& p_urlFichero) {
    // The encoded text keeps the fragment and escapes blanks, as in "a%20b.pdf". A bool tells only
    // two outcomes apart, so kShellSinPrograma can come only from an override.
    return booAbrir(p_urlFichero.toString(QUrl::FullyEncoded)) ? kShellHecho : kShellFallo;
}

bool ShellRegistro::booAbrir(const QString& p_strDocumentoOUrl) {
    // Recorded before answering, so refused texts are kept too.
    m_lstAbiertos.append(p_strDocumentoOUrl);
    return m_booRespuesta;
}

qint32 ShellRegistro::lngAbrirFicheroExistente(const QUrl& p_urlFichero) {
    // Files go to their own list as URLs and do not pass through booAbrir, so Abiertos() does not
    // show them.
    m_lstFicheros.append(p_urlFichero);
    return m_lngCodigoFichero;
}

template <>
std::unique_ptr<IShell> Servicio<IShell>::Defecto() {
    return std::make_unique<ShellRegistro>(false);
}

}  // namespace plataforma
