#pragma once

#include "Servicio.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QProcess;

namespace plataforma {

// How a program that was waited for ended.
struct FinProceso {
    bool booNormal = false;  // it exited by itself, not ended by a signal
    int intCodigo = 0;       // its exit code, when it exited by itself
};

// Starts a program with its arguments, never through a shell. With p_booEsperar the call returns, without
// time limit, once the program has ended, waiting as the wait in use does (IEsperaProceso below); its
// exit code is not the result, but goes to *p_fin when asked; otherwise the program runs on by itself
// after the call. False, with the reason in p_strError, when it cannot be started or cannot be waited
// for; p_lngPid receives the process id. It goes through the launcher in use (the system's unless a test
// installs another).
bool booLanzarProceso(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool p_booEsperar,
                      QString* p_strError = nullptr, qint64* p_lngPid = nullptr, FinProceso* p_fin = nullptr);

// What starts the programs: the system's launcher, or a test's stand-in for failures that the system
// cannot be made to show on purpose (a wait that fails).
class ILanzadorProcesos {
public:
    virtual ~ILanzadorProcesos() = default;
    virtual bool booLanzar(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool p_booEsperar,
                           QString* p_strError, qint64* p_lngPid, FinProceso* p_fin) = 0;
};

// The system's launcher is the default.
template <>
std::unique_ptr<ILanzadorProcesos> Servicio<ILanzadorProcesos>::Defecto();

// Installs a launcher and returns the one it replaces; nullptr puts the system's back.
inline std::unique_ptr<ILanzadorProcesos> InstalarLanzadorProcesos(std::unique_ptr<ILanzadorProcesos> p_lanzador) {
    return Servicio<ILanzadorProcesos>::Instalar(std::move(p_lanzador));
}

// How the system's launcher waits for a program it started. The default blocks the calling thread and
// serves no events, as a program without windows needs; a program with windows installs the wait that
// keeps them painted (plataforma/EsperaProcesoQt.h).
class IEsperaProceso {
public:
    virtual ~IEsperaProceso() = default;
    // Returns once the program has ended, or when it cannot be followed any further; the launcher then
    // tells the two apart by the process's state.
    virtual void Esperar(QProcess& p_proc) = 0;
};

template <>
std::unique_ptr<IEsperaProceso> Servicio<IEsperaProceso>::Defecto();

// Installs a wait and returns the one it replaces; nullptr puts the blocking one back.
inline std::unique_ptr<IEsperaProceso> InstalarEsperaProceso(std::unique_ptr<IEsperaProceso> p_espera) {
    return Servicio<IEsperaProceso>::Instalar(std::move(p_espera));
}

// Whether a process with that id is alive (one of another user counts); false for ids <= 0.
bool booProcesoVivo(qint64 p_lngPid);
// Whether it is alive and still running: a process that has ended but is not yet reaped (a zombie)
// still answers to its id.
bool booProcesoEnEjecucion(qint64 p_lngPid);

// The result codes of the shell's open of a local file, as the original's shell numbered them: above 32
// when done, 32 or less for a failure.
inline constexpr qint32 kShellHecho = 33;
inline constexpr qint32 kShellNoEncontrado = 2;  // the file does not exist
inline constexpr qint32 kShellSinPrograma = 31;  // no program opens the file's type
inline constexpr qint32 kShellFallo = 0;         // any other failure

// Opens a document or a web address with the desktop's program for it; tests replace it.
class IShell {
public:
    virtual ~IShell() = default;
    virtual bool booAbrir(const QString& p_strDocumentoOUrl) = 0;

    // Opens the local file of a file URL, at the place its fragment names, and answers with a result code
    // above. A file that does not exist is kShellNoEncontrado and reaches no program.
    qint32 lngAbrirFichero(const QUrl& p_urlFichero);

protected:
    // The file exists. A shell that tells no more than done or not opens the URL's text.
    virtual qint32 lngAbrirFicheroExistente(const QUrl& p_urlFichero);
};

// A refusing recorder is the default opener.
template <>
std::unique_ptr<IShell> Servicio<IShell>::Defecto();

// Keeps every text it is asked to open and answers as it is told.
class ShellRegistro : public IShell {
public:
    explicit ShellRegistro(bool p_booRespuesta = true) : m_booRespuesta(p_booRespuesta) {}
    bool booAbrir(const QString& p_strDocumentoOUrl) override;

    void FijarRespuesta(bool p_booRespuesta) { m_booRespuesta = p_booRespuesta; }
    const QStringList& Abiertos() const { return m_lstAbiertos; }
    void Limpiar() {
        m_lstAbiertos.clear();
        m_lstFicheros.clear();
    }

    // The files that reached it, and the code it answers for them (done unless told otherwise).
    void FijarCodigoFichero(qint32 p_lngCodigo) { m_lngCodigoFichero = p_lngCodigo; }
    const QList<QUrl>& FicherosAbiertos() const { return m_lstFicheros; }

protected:
    qint32 lngAbrirFicheroExistente(const QUrl& p_urlFichero) override;

private:
    bool m_booRespuesta;
    QStringList m_lstAbiertos;
    qint32 m_lngCodigoFichero = kShellHecho;
    QList<QUrl> m_lstFicheros;
};

// The opener in use. The core library cannot reach the desktop, so until a program installs the Qt
// opener a recorder refuses every open.
inline IShell& Shell() { return Servicio<IShell>::EnUso(); }
// Installs an opener and returns the one it replaces; nullptr puts the refusing recorder back.
inline std::unique_ptr<IShell> InstalarShell(std::unique_ptr<IShell> p_shell) {
    return Servicio<IShell>::Instalar(std::move(p_shell));
}

// Installs an accepting recorder for the life of a scope (a test) and puts the previous opener back.
using ShellRegistroEnUso = ServicioEnUso<IShell, ShellRegistro>;

}  // namespace plataforma
