#pragma once

#include "programa/IniPrograma.h"

#include "plataforma/BaseSqlite.h"
#include "plataforma/BloqueoFichero.h"

#include <QString>

namespace programa {

// Workstation sharing of one working folder: each running copy holds a presence file of the users
// folder, locks objects by rows of the network database's BLOQUEOS and takes over the locks of copies
// that no longer run; the network database is opened shared for normal work and exclusively for the
// work that must run alone.
class clsGestorRed {
public:
    // The program INI by its fixed name, in the program folder: its [Configuracion Red] decides sharing.
    static constexpr const char16_t* kIniPrograma = programa::kIniPrograma;

    clsGestorRed();
    // Deletes this workstation's locks, closes the network database and removes the presence file.
    ~clsGestorRed();
    clsGestorRed(const clsGestorRed&) = delete;
    clsGestorRed& operator=(const clsGestorRed&) = delete;

    QString strBD_RED;
    // The holder of the lock refused last.
    QString strUsuarioenLinea;

    bool booConectado() const;
    bool booActivo() const;
    // Trims the caller's folder; a non-empty one becomes the users folder. Creates it and registers.
    bool booInicializar(QString& p_strCarpetaUsuarios);
    bool booConectarAccesoCompartido();
    // On failure the shared connection is restored when possible and the result is false.
    bool booConectarAccesoExclusivo();
    bool booBloquear(const QString& p_strObjeto, const QString& p_strValor);
    void Desbloquear(const QString& p_strObjeto, const QString& p_strValor);
    // Whether this workstation already holds the lock, so that a caller that takes it for a moment
    // leaves alone a lock that a window of its own holds.
    bool booBloqueadoPorEstePuesto(const QString& p_strObjeto, const QString& p_strValor);

private:
    enum class AperturaUsuario { Tomado, Ocupado, FalloCarpeta };

    void LeerConfiguracion();
    bool booCrearUsuario();
    AperturaUsuario aprAbrirUsuario(const QString& p_strNombre, QString* p_strFallo);
    bool booConectar(bool p_booExclusivo);
    bool booInsertarBloqueo(const QString& p_strObjeto, const QString& p_strValor);
    bool booUsuarioEnLinea(const QString& p_strUsuario);
    QString strUsuarioBloqueo(const QString& p_strObjeto, const QString& p_strValor);
    void BorrarBloqueosUsuario(const QString& p_strUsuario);
    void Desconectar();
    void CerrarUsuario();
    QString strRutaUsuario(const QString& p_strNombre) const;

    bool m_booHabilitado = true;
    // A network installation asked for no sharing, which would let workstations overwrite each other.
    bool m_booDesactivacionRechazada = false;
    QString m_strFicheroConfiguracion;
    QString m_strCarpetaUsuarios;
    QString m_strUsuario;
    plataforma::BloqueoFichero m_ficUsuario;
    plataforma::ConexionSqlite m_dbRed;
};

}  // namespace programa
