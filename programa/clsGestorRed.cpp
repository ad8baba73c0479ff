#include "clsGestorRed.h"

#include "gestor_datos/ErroresBaseDatos.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace programa {

namespace {

using plataforma::BloqueoFichero;
using plataforma::Icono;
using plataforma::SentenciaSqlite;

const QString kstrTituloPrograma = QStringLiteral("Zarviako Tenru Oltandia");
const QString kstrSeccionRed = QStringLiteral("Configuracion Red");
constexpr int kintUltimoUsuario = 9999;
// A presence file deleted by a take-over between our opening and our lock is opened afresh.
constexpr int kintIntentosPresencia = 3;

QString strNormalizar(const QString& p_str) { return plataforma::strMayusculas(plataforma::strRecortar(p_str)); }

QString strNombreUsuario(int p_intNumero) {
    return QStringLiteral("Usuario_%1.TXT").arg(p_intNumero, 4, 10, QLatin1Char('0'));
}

// Only names of presence files lead to a file: a holder read from the lock table never names a path.
bool booEsNombreUsuario(const QString& p_strNombre) {
    static const QRegularExpression kPatron(QStringLiteral("^Usuario_[0-9]{4}\\.TXT$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return kPatron.match(p_strNombre).hasMatch();
}

// Like the databases' lock files: every workstation's user must be able to open a presence file to test
// whether its holder still runs.
plataforma::OpcionesBloqueo opcPresencia() {
    plataforma::OpcionesBloqueo opciones;
    opciones.booCrear = true;
    opciones.intPermisos = 0666;
    opciones.booSinEnlaces = true;
    return opciones;
}

}  // namespace

clsGestorRed::clsGestorRed()
    : m_strCarpetaUsuarios(gestor_ficheros::BFG_FIC::strComponerRuta(plataforma::strCarpetaPrograma(),
                                                                    QStringLiteral("\\_Usuarios"))) {
    LeerConfiguracion();
}

clsGestorRed::~clsGestorRed() {
    Desconectar();
    CerrarUsuario();
}

void clsGestorRed::LeerConfiguracion() {
    // Only the program INI decides: any other INI that lands in the program folder (a copy, another
    // program's) must not switch sharing off.
    using gestor_ficheros::BFG_FINI::strLeerINI;
    const QString strIni = plataforma::strRutaLocal(gestor_ficheros::BFG_FIC::strComponerRuta(
        plataforma::strCarpetaPrograma(), QString::fromUtf16(kIniPrograma)));
    if (!QFileInfo(strIni).isFile()) return;
    const QString strHabilitado = strNormalizar(strLeerINI(strIni, kstrSeccionRed, QStringLiteral("Habilitado"), QString()));
    if (strHabilitado != QStringLiteral("SI") && strHabilitado != QStringLiteral("NO")) return;
    const QString strCarpeta = strLeerINI(strIni, kstrSeccionRed, QStringLiteral("Carpeta Usuarios"), QString());
    m_booHabilitado = strHabilitado == QStringLiteral("SI");
    if (!strCarpeta.isEmpty()) m_strCarpetaUsuarios = strCarpeta;
    m_strFicheroConfiguracion = strIni;
    if (!m_booHabilitado) {
        // The installation reads "LOCAL" by default; any other type is a network installation.
        const QString strTipo = strNormalizar(
            strLeerINI(strIni, QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"), QStringLiteral("LOCAL")));
        if (strTipo != QStringLiteral("LOCAL")) {
            m_booHabilitado = true;
            m_booDesactivacionRechazada = true;
        }
    }
}

bool clsGestorRed::booConectado() const { return !m_booHabilitado || m_dbRed.booAbierta(); }

bool clsGestorRed::booActivo() const { return !m_booHabilitado || m_ficUsuario.booTomado(); }

bool clsGestorRed::booInicializar(QString& p_strCarpetaUsuarios) {
    p_strCarpetaUsuarios = plataforma::strRecortar(p_strCarpetaUsuarios);
    if (!p_strCarpetaUsuarios.isEmpty()) m_strCarpetaUsuarios = p_strCarpetaUsuarios;
    // A second registration gives up the first one, so that no presence file stays held twice.
    Desconectar();
    CerrarUsuario();
    QDir().mkdir(plataforma::strRutaLocal(m_strCarpetaUsuarios));
    if (!booCrearUsuario()) return false;
    return booActivo();
}

bool clsGestorRed::booCrearUsuario() {
    const QString strComprobar = QStringLiteral("\r\n\r\nComprobar configuración en: '") + m_strFicheroConfiguracion +
                                 QStringLiteral("'.");
    if (!m_booHabilitado) {
        plataforma::MsgBox(QStringLiteral("La Aplicación se ejecutará sin gestión de usuarios en Red.") + strComprobar,
                           Icono::Exclamacion, kstrTituloPrograma);
        return true;
    }
    if (m_booDesactivacionRechazada) {
        plataforma::MsgBox(
            QStringLiteral("En una instalación en Red la gestión de usuarios no se puede desactivar.") + strComprobar,
            Icono::Exclamacion, kstrTituloPrograma);
    }
    for (int intNumero = 1; intNumero <= kintUltimoUsuario; ++intNumero) {
        QString strFallo;
        switch (aprAbrirUsuario(strNombreUsuario(intNumero), &strFallo)) {
            case AperturaUsuario::Tomado: return true;
            case AperturaUsuario::Ocupado: break;
            case AperturaUsuario::FalloCarpeta:
                // No number can succeed where no file can be created.
                plataforma::MsgBox(QStringLiteral("No se puede crear el fichero de usuario en la carpeta '") +
                                       plataforma::strRutaLocal(m_strCarpetaUsuarios) + QStringLiteral("'.\r\n") +
                                       strFallo,
                                   Icono::Informacion, QStringLiteral("Crear Usuario"));
                return false;
        }
    }
    return false;
}

clsGestorRed::AperturaUsuario clsGestorRed::aprAbrirUsuario(const QString& p_strNombre, QString* p_strFallo) {
    const QString strRuta = strRutaUsuario(p_strNombre);
    for (int intIntento = 0; intIntento < kintIntentosPresencia; ++intIntento) {
        BloqueoFichero bloqueo;
        if (!bloqueo.booTomar(strRuta, BloqueoFichero::Modo::Exclusivo, opcPresencia())) {
            if (bloqueo.fallo() == BloqueoFichero::Fallo::Ocupado) return AperturaUsuario::Ocupado;
            // A file that exists but cannot be opened (someone else's, a link) only costs its number.
            if (QFileInfo::exists(strRuta) || QFileInfo(strRuta).isSymLink()) return AperturaUsuario::Ocupado;
            *p_strFallo = bloqueo.strErrorSistema();
            return AperturaUsuario::FalloCarpeta;
        }
        if (bloqueo.booSigueEnSuRuta()) {
            m_ficUsuario = std::move(bloqueo);
            m_strUsuario = p_strNombre;
            return AperturaUsuario::Tomado;
        }
    }
    return AperturaUsuario::Ocupado;
}

bool clsGestorRed::booConectar(bool p_booExclusivo) {
    if (!m_booHabilitado) return true;
    if (!booActivo()) {
        plataforma::MsgBox(QStringLiteral("No se puede conectar si el usuario no está dado de alta."), Icono::Informacion);
        return false;
    }
    Desconectar();
    if (strBD_RED.isEmpty()) {
        plataforma::MsgBox(QStringLiteral("Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"),
                           Icono::Ninguno);
        Desconectar();
        return false;
    }
    plataforma::ModoApertura modo;
    modo.booExclusivo = p_booExclusivo;
    if (!m_dbRed.booAbrir(plataforma::strRutaLocal(strBD_RED), modo)) {
        // A database held by another workstation is the callers' to report; a missing or foreign file is
        // not, and would otherwise pass for one held elsewhere.
        if (m_dbRed.errApertura() != plataforma::ErrorApertura::Bloqueada) {
            plataforma::MsgBox(gestor_datos::strDescripcionError(gestor_datos::lngNumeroError(m_dbRed.lngCodigoSqlite()),
                                                                 m_dbRed.strError()),
                               Icono::Informacion);
        }
        Desconectar();
        return false;
    }
    // Alone, nobody else's lock can be held any longer; shared, rows under this name are an earlier run's.
    BorrarBloqueosUsuario(p_booExclusivo ? QString() : m_strUsuario);
    return true;
}

bool clsGestorRed::booConectarAccesoCompartido() { return booConectar(false); }

bool clsGestorRed::booConectarAccesoExclusivo() {
    if (booConectar(true)) return true;
    booConectar(false);
    return false;
}

bool clsGestorRed::booBloquear(const QString& p_strObjeto, const QString& p_strValor) {
    if (!m_booHabilitado) return true;
    const QString strObjeto = strNormalizar(p_strObjeto);
    QString strValor = strNormalizar(p_strValor);
    if (strObjeto.isEmpty()) {
        plataforma::MsgBox(QStringLiteral("Debe especificar el Objeto que desea bloquear."), Icono::Exclamacion,
                           QStringLiteral("Red"));
        return false;
    }
    if (strValor.isEmpty()) strValor = QStringLiteral("-");
    if (booInsertarBloqueo(strObjeto, strValor)) return true;
    const QString strTitular = strUsuarioBloqueo(strObjeto, strValor);
    if (strTitular.isEmpty()) return false;
    if (strNormalizar(strTitular) == strNormalizar(m_strUsuario)) return true;
    if (booUsuarioEnLinea(strTitular)) return false;
    return booInsertarBloqueo(strObjeto, strValor);
}

bool clsGestorRed::booInsertarBloqueo(const QString& p_strObjeto, const QString& p_strValor) {
    SentenciaSqlite sen;
    if (!m_dbRed.booPreparar(QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"), &sen))
        return false;
    return sen.booEnlazarTexto(1, p_strObjeto) && sen.booEnlazarTexto(2, p_strValor) &&
           sen.booEnlazarTexto(3, m_strUsuario) && sen.resPaso() == plataforma::ResultadoPaso::Fin;
}

bool clsGestorRed::booUsuarioEnLinea(const QString& p_strUsuario) {
    strUsuarioenLinea.clear();
    // A holder that is no presence file's name cannot be proved gone.
    if (!booEsNombreUsuario(p_strUsuario)) {
        strUsuarioenLinea = p_strUsuario;
        return true;
    }
    const QString strRuta = strRutaUsuario(p_strUsuario);
    for (int intIntento = 0; intIntento < kintIntentosPresencia; ++intIntento) {
        // Taking the holder's lock proves it gone; holding it while its rows are purged keeps a new
        // workstation off that number until the file is deleted, so none of its rows can go with them.
        BloqueoFichero bloqueo;
        if (!bloqueo.booTomar(strRuta, BloqueoFichero::Modo::Exclusivo, opcPresencia())) {
            if (bloqueo.fallo() == BloqueoFichero::Fallo::Ocupado || QFileInfo::exists(strRuta) ||
                QFileInfo(strRuta).isSymLink()) {
                strUsuarioenLinea = p_strUsuario;
                return true;
            }
            BorrarBloqueosUsuario(p_strUsuario);
            return false;
        }
        if (!bloqueo.booSigueEnSuRuta()) continue;
        BorrarBloqueosUsuario(p_strUsuario);
        bloqueo.booBorrarFichero();
        return false;
    }
    strUsuarioenLinea = p_strUsuario;
    return true;
}

QString clsGestorRed::strUsuarioBloqueo(const QString& p_strObjeto, const QString& p_strValor) {
    SentenciaSqlite sen;
    if (!m_dbRed.booPreparar(QStringLiteral("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ?"), &sen) ||
        !sen.booEnlazarTexto(1, p_strObjeto) || !sen.booEnlazarTexto(2, p_strValor) || !sen.booPaso())
        return QString();
    return sen.strTexto(0);
}

bool clsGestorRed::booBloqueadoPorEstePuesto(const QString& p_strObjeto, const QString& p_strValor) {
    if (!m_booHabilitado || m_strUsuario.isEmpty()) return false;
    QString strValor = strNormalizar(p_strValor);
    if (strValor.isEmpty()) strValor = QStringLiteral("-");
    const QString strTitular = strUsuarioBloqueo(strNormalizar(p_strObjeto), strValor);
    return !strTitular.isEmpty() && strNormalizar(strTitular) == strNormalizar(m_strUsuario);
}

void clsGestorRed::Desbloquear(const QString& p_strObjeto, const QString& p_strValor) {
    if (!m_booHabilitado) return;
    const QString strObjeto = strNormalizar(p_strObjeto);
    const QString strValor = strNormalizar(p_strValor);
    // Without a name every row would match the purge of "no user".
    if (m_strUsuario.isEmpty()) return;
    if (strObjeto.isEmpty() && strValor.isEmpty()) {
        BorrarBloqueosUsuario(m_strUsuario);
        return;
    }
    // Only this workstation's rows: another's lock goes only by take-over or exclusive access.
    SentenciaSqlite sen;
    const bool booConValor = !strValor.isEmpty();
    const QString strSql = booConValor
                               ? QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ? AND USUARIO = ?")
                               : QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND USUARIO = ?");
    if (!m_dbRed.booPreparar(strSql, &sen)) return;
    int intIndice = 1;
    sen.booEnlazarTexto(intIndice++, strObjeto);
    if (booConValor) sen.booEnlazarTexto(intIndice++, strValor);
    sen.booEnlazarTexto(intIndice, m_strUsuario);
    sen.resPaso();
}

void clsGestorRed::BorrarBloqueosUsuario(const QString& p_strUsuario) {
    SentenciaSqlite sen;
    if (p_strUsuario.isEmpty()) {
        m_dbRed.booEjecutar(QStringLiteral("DELETE FROM BLOQUEOS"));
        return;
    }
    if (!m_dbRed.booPreparar(QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO = ?"), &sen)) return;
    sen.booEnlazarTexto(1, p_strUsuario);
    sen.resPaso();
}

void clsGestorRed::Desconectar() {
    if (!m_dbRed.booAbierta()) return;
    Desbloquear(QString(), QString());
    m_dbRed.cerrar();
}

void clsGestorRed::CerrarUsuario() {
    // Deleted while still held, so that no workstation takes the file just before it vanishes.
    if (m_ficUsuario.booTomado()) m_ficUsuario.booBorrarFichero();
    m_ficUsuario.Soltar();
    m_strUsuario.clear();
}

QString clsGestorRed::strRutaUsuario(const QString& p_strNombre) const {
    return plataforma::strRutaLocal(gestor_ficheros::BFG_FIC::strComponerRuta(m_strCarpetaUsuarios, p_strNombre));
}

}  // namespace programa
