#include "modimp/Principal.h"

#include "modimp/clsMain.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "modimp/lib/gestor_progreso/clsGestorProgreso.h"
#include "modimp/lib/servicios/clsGestorMarImpMI.h"
#include "plataforma/BloqueoFichero.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/MensajesQt.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace modimp::Principal {

namespace {

// Puts a service in place for the life of a run and the previous one back afterwards.
class ServicioCajasEnUso {
public:
    explicit ServicioCajasEnUso(std::unique_ptr<RegistroCajasEjecucion> p_registro) : m_registro(p_registro.get()) {
        m_anterior = plataforma::InstalarServicioMensajes(std::move(p_registro));
    }
    ~ServicioCajasEnUso() { plataforma::InstalarServicioMensajes(std::move(m_anterior)); }
    ServicioCajasEnUso(const ServicioCajasEnUso&) = delete;
    ServicioCajasEnUso& operator=(const ServicioCajasEnUso&) = delete;
    RegistroCajasEjecucion* registro() const { return m_registro; }

private:
    RegistroCajasEjecucion* m_registro;
    std::unique_ptr<plataforma::IServicioMensajes> m_anterior;
};

const QString kPrefijoCarpeta = QStringLiteral("XJM58205-");
const QString kBloqueoCarpeta = QStringLiteral(".ejecucion");

}  // namespace

CarpetaTemporalEjecucion::CarpetaTemporalEjecucion() {
    const QString strBase = plataforma::strCarpetaTemporal();
    if (strBase.isEmpty()) return;
    QDir dirBase(strBase);
    for (const QString& strNombre : dirBase.entryList({kPrefijoCarpeta + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString strResto = dirBase.filePath(strNombre);
        plataforma::BloqueoFichero bloqueo;
        if (bloqueo.booTomar(QDir(strResto).filePath(kBloqueoCarpeta), plataforma::BloqueoFichero::Modo::Exclusivo,
                             {false, 0600, true})) {
            if (bloqueo.booSigueEnSuRuta()) Eliminar(strResto);
        } else if (bloqueo.fallo() == plataforma::BloqueoFichero::Fallo::NoExiste &&
                   QFileInfo(strResto).lastModified().secsTo(QDateTime::currentDateTime()) > 60) {
            // A folder without its lock is one whose run ended before it took it, or whose remover
            // ended halfway; a run only just started is given its moment.
            Eliminar(strResto);
        }
    }
    QByteArray bytPlantilla = QFile::encodeName(dirBase.filePath(kPrefijoCarpeta + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(bytPlantilla.data())) return;
    const QString strCarpeta = QFile::decodeName(bytPlantilla);
    if (!m_bloqueo.booTomar(QDir(strCarpeta).filePath(kBloqueoCarpeta), plataforma::BloqueoFichero::Modo::Exclusivo,
                            {true, 0600, true})) {
        QDir(strCarpeta).removeRecursively();
        return;
    }
    m_strCarpeta = strCarpeta;
    m_bytAnterior = qgetenv("TMPDIR");
    m_booHabia = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", bytPlantilla);
}

CarpetaTemporalEjecucion::~CarpetaTemporalEjecucion() {
    if (m_strCarpeta.isEmpty()) return;
    if (m_booHabia)
        qputenv("TMPDIR", m_bytAnterior);
    else
        qunsetenv("TMPDIR");
    Eliminar(m_strCarpeta);
    m_bloqueo.Soltar();
}

void CarpetaTemporalEjecucion::Eliminar(const QString& p_strCarpeta) {
    QDir dir(p_strCarpeta);
    for (const QFileInfo& fi : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (fi.fileName() == kBloqueoCarpeta) continue;
        if (fi.isDir() && !fi.isSymLink())
            QDir(fi.filePath()).removeRecursively();
        else
            QFile::remove(fi.filePath());
    }
    QFile::remove(dir.filePath(kBloqueoCarpeta));
    dir.rmdir(p_strCarpeta);
}

QString strCarpetaPdf() {
    // The installation is the print module's parent folder; its INI says where the users' data lives.
    QDir dirInstalacion(plataforma::strCarpetaPrograma());
    dirInstalacion.cdUp();
    const QString strInstalacion = dirInstalacion.path();
    const QString strIni = plataforma::strCombinarRuta(strInstalacion, QStringLiteral("QH582_2005.INI"));
    QString strTrabajo = strInstalacion;
    if (plataforma::strMayusculas(gestor_ficheros::BFG_FINI::strLeerINI(strIni, QStringLiteral("Instalacion"),
                                                                         QStringLiteral("TipoInstalacion"),
                                                                         QStringLiteral("LOCAL"))) != QStringLiteral("LOCAL")) {
        const QString strRed = gestor_ficheros::BFG_FINI::strLeerINI(strIni, QStringLiteral("Instalacion"),
                                                                    QStringLiteral("CarpetaRed"), QString());
        if (!strRed.isEmpty()) strTrabajo = strRed;
    }
    return plataforma::strCombinarRuta(strTrabajo, QStringLiteral("PDF"));
}

void Ejecutar(const QString& p_strLineaComandos, gestor_progreso::clsGestorProgreso& p_GestorProgreso) {
    ServicioCajasEnUso cajas(std::make_unique<RegistroCajasEjecucion>());
    auto objMain = std::make_unique<clsMain>();
    objMain->strLineaComandos(p_strLineaComandos);
    objMain->RegistroCajas(cajas.registro());
    servicios::clsGestorMarImpMI objMarcas;
    objMarcas.booCargarFicheroMarcas(p_strLineaComandos);
    objMain->booRealizarDeclaraciones(p_GestorProgreso);
    // A run that ended before its errors file still leaves its documents complete.
    objMain->EsperarDocumentos();
    objMain.reset();
}

int Main(const QStringList& p_lstArgumentos) {
    const CarpetaTemporalEjecucion carpetaTemporal;
    auto objProveedor = std::make_unique<plataforma::ProveedorImpresorasQt>();
    // The device creates the folder with its first document.
    objProveedor->FijarCarpetaPdf(strCarpetaPdf());
    // The PDF documents are written while the next returns are painted; the run waits for them.
    objProveedor->FijarDocumentosEnParalelo(true);
    plataforma::InstalarProveedorImpresoras(std::move(objProveedor));
    plataforma::InstalarServiciosVentanas();

    // With a display the user answers the cancel question; every other box is kept for the errors file.
    std::unique_ptr<plataforma::IServicioMensajes> objPregunta;
    if (!plataforma::booSinUsuario()) objPregunta = std::make_unique<plataforma::MensajesQt>();
    {
        gestor_progreso::clsGestorProgreso objProgreso;
        if (objPregunta) objProgreso.ServicioMensajes(objPregunta.get());
        Ejecutar(p_lstArgumentos.join(u' '), objProgreso);
    }
    return 0;
}

}  // namespace modimp::Principal
