#include "soporte_arranque.h"

#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_pantallas/F_INICIO.h"
#include "plataforma/Rutas.h"
#include "programa/VarGlobal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

InstalacionPrueba::InstalacionPrueba() {
    // Each early return leaves m_booValida false, so a test must check booValida() before using
    // the folders.
    if (!m_dir.isValid()) return;
    if (!soporte_pruebas::booCopiarCarpeta(QStringLiteral(CARPETA_INSTALACION), strPrograma())) return;
    QDir().mkpath(strWindows());
    QDir().mkpath(m_dir.filePath(QStringLiteral("sistema")));
    m_envWindows = std::make_unique<EntornoEnUso>("ZRM_WINDIR", strWindows());
    m_envSistema = std::make_unique<EntornoEnUso>("ZRM_SYSDIR", m_dir.filePath(QStringLiteral("sistema")));
    m_envKSV = std::make_unique<EntornoEnUso>("ZRM_KSV_REGISTRO", m_dir.filePath(QStringLiteral("ksv.log")));
    plataforma::FijarCarpetaPrograma(strPrograma());
    programa::ReiniciarGlobales();
    m_booValida = true;
}

// The globals are reset while the folders still exist: members go after this body in reverse
// order, the environment holders first and m_dir last.
InstalacionPrueba::~InstalacionPrueba() {
    programa::ReiniciarGlobales();
    plataforma::FijarCarpetaPrograma(QString());
}

QString InstalacionPrueba::strPrograma() const { return m_dir.filePath(QStringLiteral("programa")); }

QString InstalacionPrueba::strFichero(const QString& p_strNombre) const {
    return strPrograma() + QLatin1Char('/') + p_strNombre;
}

QString InstalacionPrueba::strWindows() const { return m_dir.filePath(QStringLiteral("windows")); }

QStringList InstalacionPrueba::lstEjecucionesKSV() const {
    QFile fic(m_dir.filePath(QStringLiteral("ksv.log")));
    if (!fic.open(QIODevice::ReadOnly)) return {};
    // Each run ends its line with a newline, so the empty last part is dropped. A successful run
    // reads "0", a tab and the INI path; no log gives an empty list.
    QStringList lst = QString::fromUtf8(fic.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lst;
}

PantallaInicioRegistro::PantallaInicioRegistro(QStringList* p_lstRegistro) : m_lstRegistro(p_lstRegistro) {
    auto frm = std::make_unique<gestor_pantallas::F_INICIO>();
    // Taken before the move because the interface pointer offers no findChild; it stays valid as
    // long as m_frm owns the form.
    m_wgt = frm.get();
    m_frm = std::move(frm);
}

PantallaInicioRegistro::~PantallaInicioRegistro() = default;

void PantallaInicioRegistro::strAplicacion(const QString& p_str) {
    m_lstRegistro->append(QStringLiteral("aplicacion:") + p_str);
    m_frm->strAplicacion(p_str);
}

void PantallaInicioRegistro::strEjercicio(const QString& p_str) {
    m_lstRegistro->append(QStringLiteral("ejercicio:") + p_str);
    m_frm->strEjercicio(p_str);
}

void PantallaInicioRegistro::strMensaje(const QString& p_str) {
    m_lstRegistro->append(QStringLiteral("mensaje:") + p_str);
    m_frm->strMensaje(p_str);
}

void PantallaInicioRegistro::Show() {
    // Shown first, so the label text logged below is the one on the form once it is up.
    m_frm->Show();
    m_lstRegistro->append(QStringLiteral("mostrada"));
    if (auto* lbl = m_wgt->findChild<QLabel*>(QStringLiteral("lblAplicacion")))
        m_lstRegistro->append(QStringLiteral("etiqueta:") + lbl->text());
}

void PantallaInicioRegistro::Descargar() {
    m_lstRegistro->append(QStringLiteral("descargada"));
    m_frm->Descargar();
}

QWidget* FabricaVentanaRegistro::Crear(const QString& p_strIdioma) {
    lstIdiomas.append(p_strIdioma);
    // The factory keeps ownership and the caller gets a plain pointer; a second call destroys the
    // earlier window.
    frmUltima = std::make_unique<QWidget>();
    frmUltima->setObjectName(QStringLiteral("VentanaRegistro"));
    return frmUltima.get();
}

namespace {

// Writes through to its factory, which must outlive it, so the results remain after the importer
// is gone.
class ImportadorRegistro : public programa::IImportadorAnterior {
public:
    explicit ImportadorRegistro(FabricaImportadorRegistro& p_fabrica) : m_fabrica(p_fabrica) {}
    void strBaseDestino(const QString& p_str) override { m_fabrica.strBaseDestino = p_str; }
    void strNombreBaseDatosAnterior(const QString& p_str) override { m_fabrica.strNombreAnterior = p_str; }
    bool booRecuperarDeclarantes() override {
        ++m_fabrica.intLlamadas;
        // Only Fallido gives false; NingunoEncontrado, the factory's default, counts as success.
        return m_fabrica.resultado != programa::ResultadoImportacion::Fallido;
    }
    programa::ResultadoImportacion resultado() const override { return m_fabrica.resultado; }

private:
    FabricaImportadorRegistro& m_fabrica;
};

}  // namespace

std::unique_ptr<programa::IImportadorAnterior> FabricaImportadorRegistro::Crear() {
    return std::make_unique<ImportadorRegistro>(*this);
}
