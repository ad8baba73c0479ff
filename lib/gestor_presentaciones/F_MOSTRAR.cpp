/*
 * Shows a set of message lines, with those of a file added after them, in a text box or a list,
 * and prints them on a printer the user picks. The first showing runs Cargar, which measures the
 * layout, fills the printer list, reads the file into m_colMensajes and only then displays it.
 * Display and printing both work from m_colMensajes, so the file is not read again for the paper.
 * The measurements taken at load are the base from which resizeEvent computes each new layout.
 */
#include "F_MOSTRAR.h"

#include "ImpresoraActual.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/LecturaDispositivo.h"
#include "plataforma/ListaImpresoras.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_MOSTRAR.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>

#include <algorithm>

#include <exception>

namespace gestor_presentaciones {

namespace {

const QString kFuenteLineas = QStringLiteral("Courier New");
constexpr double kTamanoLineas = 8.25;

// A load step that fails is reported and the load goes on.
template <typename F>
void PasoCarga(F&& p_fn) {
    // Each step has its own catch, so a printer list that throws, for instance, does not keep the
    // file from being read.
    try {
        p_fn();
    } catch (const std::exception& e) {
        plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion,
                           QStringLiteral("Form Load"));
    }
}

// A small printer: a sheet going in, the body, a sheet coming out.
QIcon icoImprimir() {
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    // The painting order matters: the body covers the lower edge of the first sheet, and the
    // second sheet covers part of the body. With a one-pixel pen drawRect reaches one pixel
    // further than the given size, so the body takes rows 6 to 12.
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, 6, 13, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 4);
    p.setPen(QColor(0, 128, 0));
    p.drawPoint(12, 8);
    return QIcon(pix);
}

// The lines of a text in Windows-1252, each ended by CR LF, a lone CR or a lone LF.
QStringList lstLineas(const QByteArray& p_bytDatos) {
    QString strTexto = plataforma::strDe1252(p_bytDatos);
    // CR LF is replaced first, or it would end two lines.
    strTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lst = strTexto.split(QLatin1Char('\n'));
    // The piece after the last line end is not a line: "A\r\nB\r\n" splits into A, B and an empty
    // text, which is dropped, while an empty line in the middle stays. Empty data gives an empty
    // list.
    if (lst.last().isEmpty()) lst.removeLast();
    return lst;
}

}  // namespace

F_MOSTRAR::F_MOSTRAR(QWidget* p_padre, const QString& p_strLibreria)
    : QDialog(p_padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::F_MOSTRAR>()),
      m_strLibreria(p_strLibreria) {
    m_ui->setupUi(this);
    const QFont fntLineas = plataforma::ImpresoraQt::fuenteResuelta(kFuenteLineas, kTamanoLineas, false, false, false);
    m_ui->txtMensajes->setFont(fntLineas);
    m_ui->lstMensajes->setFont(fntLineas);
    m_ui->cmd->setIcon(icoImprimir());
    setWindowState(Qt::WindowMaximized);
    connect(m_ui->cmd, &QPushButton::clicked, this, [this] { cmd_Click(); });
}

F_MOSTRAR::~F_MOSTRAR() = default;

void F_MOSTRAR::MostrarModal() {
    plataforma::intMostrarModal(
        *this, [this] { reject(); }, QStringLiteral("Cerrar"));
}

void F_MOSTRAR::setVisible(bool p_booVisible) {
    // Hiding does not clear m_booCargado, so a later showing neither reads the file nor adds its
    // lines again.
    if (p_booVisible && !m_booCargado) Cargar();
    QDialog::setVisible(p_booVisible);
}

void F_MOSTRAR::Cargar() {
    m_booCargado = true;
    // Measured before the window is shown, hence before it is maximised; resizeEvent needs these
    // designed sizes.
    PasoCarga([this] {
        m_tamVentana = size();
        m_tamLista = m_ui->lstMensajes->size();
        m_intAnchoImpresoras = m_ui->cboImpresoras->width();
        m_intIzquierdaBoton = m_ui->cmd->x();
        m_tamMarco = m_ui->Fra->size();
    });
    PasoCarga([this] {
        if (m_intEstilo == kEstiloTexto) {
            m_ui->txtMensajes->clear();
            m_ui->txtMensajes->setVisible(true);
        } else {
            m_ui->lstMensajes->setVisible(true);
            m_ui->lstMensajes->clear();
        }
    });
    PasoCarga([this] { setWindowTitle(m_strTitulo); });
    PasoCarga([this] { LlenarImpresoras(); });
    PasoCarga([this] { CargarFichero(); });
    PasoCarga([this] { MostrarLineas(); });
    gestor_pantallas::propiedades::CentrarVentana(this);
    // The opener's hourglass gives way to the normal pointer; the opener still restores its own.
    if (m_booPunteroNormalAlCargar && QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
}

void F_MOSTRAR::LlenarImpresoras() {
    QComboBox& cbo = *m_ui->cboImpresoras;
    // The entries show the PDF device's folder and keep the device names, which alone are compared.
    plataforma::LlenarListaImpresoras(cbo, plataforma::ProveedorImpresoras().lstImpresoras());
    const QString strActual = impresora_actual::strDispositivo(m_strLibreria);
    // No match leaves -1 and so no entry selected; cmd_Click then prints on the current printer
    // without changing it.
    int intElegida = -1;
    for (int i = 0; i < cbo.count(); ++i)
        if (plataforma::strDispositivoLista(cbo, i) == strActual) intElegida = i;
    cbo.setCurrentIndex(intElegida);
    if (cbo.count() == 0) {
        cbo.setEnabled(false);
        m_ui->cmd->setEnabled(false);
    }
}

void F_MOSTRAR::CargarFichero() {
    // Without a name, or with a file that cannot be opened, the lines already in m_colMensajes are
    // shown alone and nothing is reported.
    if (m_strFichero.isEmpty()) return;
    QFile fic(plataforma::strRutaLocal(m_strFichero));
    if (!fic.open(QIODevice::ReadOnly)) return;
    QByteArray bytDatos;
    if (!plataforma::booLeerTodo(fic, &bytDatos)) {
        // The reading ends at the failure: the line it broke off is not one.
        const qsizetype lngFin = std::max(bytDatos.lastIndexOf('\n'), bytDatos.lastIndexOf('\r'));
        // Keeps the last complete line with its end: "AB\r\nCD" has its last LF at index 3 and is
        // cut to 4 bytes. With no line end the index is -1 and nothing is kept.
        bytDatos.truncate(lngFin + 1);
    }
    if (!bytDatos.isEmpty()) m_colMensajes.append(lstLineas(bytDatos));
}

void F_MOSTRAR::MostrarLineas() {
    if (m_intEstilo == kEstiloTexto) {
        // Without this test an empty set would show as one blank line.
        if (!m_colMensajes.isEmpty())
            m_ui->txtMensajes->setPlainText(m_colMensajes.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    } else {
        m_ui->lstMensajes->addItems(m_colMensajes);
    }
}

void F_MOSTRAR::cmd_Click() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto objRestaurar = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const QComboBox& cbo = *m_ui->cboImpresoras;
    if (cbo.currentIndex() >= 0) {
        const QString strElegida = plataforma::strMayusculas(plataforma::strRecortar(plataforma::strDispositivoLista(cbo)));
        QString strDispositivo;
        // The printers are asked for again, as the chosen one may have gone since the load; in
        // that case the current printer stays. A match becomes the library's current printer even
        // when there are no lines to print.
        for (const QString& str : plataforma::ProveedorImpresoras().lstImpresoras())
            if (plataforma::strMayusculas(plataforma::strRecortar(str)) == strElegida) strDispositivo = str;
        if (!strDispositivo.isEmpty()) impresora_actual::Fijar(m_strLibreria, strDispositivo);
    }
    if (m_colMensajes.isEmpty()) return;
    const std::unique_ptr<plataforma::IImpresora> objImpresora =
        plataforma::ProveedorImpresoras().Crear(impresora_actual::strDispositivo(m_strLibreria));
    // As the other listings do, a printer that cannot be had or a document that cannot be ended says so.
    const QString strTituloImprimir = QStringLiteral("Imprimir");
    if (!objImpresora) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kImpresora), strTituloImprimir);
        return;
    }
    plataforma::IImpresora& imp = *objImpresora;
    imp.FijarFuente(kFuenteLineas);
    imp.FijarTamanoFuente(kTamanoLineas);
    // The printer object breaks no pages by itself.
    const double dblAltoLinea = imp.dblAltoTexto(QStringLiteral("X"));
    for (const QString& strLinea : m_colMensajes) {
        // With a page height of 100 and lines of 12, a line at 84 ends at 96 and fits, while one
        // at 96 would end at 108 and goes to a new page. The test for a position above 0 avoids a
        // blank page before a line taller than the page.
        if (imp.dblY() > 0 && imp.dblY() + dblAltoLinea > imp.dblAltoPagina()) imp.booNuevaPagina();
        imp.FijarX(0);
        imp.booImprimir(strLinea);
    }
    if (!imp.booFinDocumento()) {
        plataforma::Avisar(imp.strUltimoError(), strTituloImprimir);
        return;
    }
    if (!imp.strFicheroPdf().isEmpty()) {
        // The notice needs the normal pointer, so it is restored now. The guard is dismissed
        // first, or it would restore a second time and take away an override set by the opener.
        objRestaurar.dismiss();
        QGuiApplication::restoreOverrideCursor();
        impresora_actual::AvisarCarpetaPdf(imp.strFicheroPdf(),
                                           plataforma::booCodigoEuskera(m_strIdioma)
                                               ? QStringLiteral("Testua PDF gisa gorde da karpeta honetan:\n")
                                               : QStringLiteral("El texto se ha guardado en PDF en la carpeta:\n"),
                                           windowTitle().isEmpty() ? strTituloImprimir : windowTitle());
    }
}

void F_MOSTRAR::resizeEvent(QResizeEvent* p_evento) {
    QDialog::resizeEvent(p_evento);
    if (!m_booCargado) return;
    // The differences are designed minus present size, so they are negative when the window grows:
    // designed 600 wide and now 1000 gives -400, and a frame of 580 becomes 980. Starting from the
    // designed sizes each time keeps errors from adding up.
    const int intDifAncho = m_tamVentana.width() - width();
    const int intDifAlto = m_tamVentana.height() - height();
    // A window made smaller than its controls leaves them as they are.
    const QSize tamMarco(m_tamMarco.width() - intDifAncho, m_tamMarco.height() - intDifAlto);
    if (tamMarco.isValid()) m_ui->Fra->resize(tamMarco);
    const QSize tamLista(m_tamLista.width() - intDifAncho, m_tamLista.height() - intDifAlto);
    if (tamLista.isValid()) {
        m_ui->lstMensajes->resize(tamLista);
        m_ui->txtMensajes->resize(tamLista);
    }
    // The printer list takes up the change in width and the button moves sideways by it; neither
    // moves vertically.
    if (m_intAnchoImpresoras - intDifAncho >= 0)
        m_ui->cboImpresoras->resize(m_intAnchoImpresoras - intDifAncho, m_ui->cboImpresoras->height());
    if (m_intIzquierdaBoton - intDifAncho >= 0) m_ui->cmd->move(m_intIzquierdaBoton - intDifAncho, m_ui->cmd->y());
}

}  // namespace gestor_presentaciones
