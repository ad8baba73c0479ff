/*
 * Shows the progress of a long job in a small fixed-size window whose bar is a coloured label that
 * is made wider. The first text or percentage loads the window, and each change is painted at
 * once, without waiting for the job to return to the event loop. Cancelling only raises
 * booCancelado, which the job has to poll; nothing here stops it. Positions are kept in twips and
 * turned into pixels when they are applied.
 */
#include "frmProgreso.h"

#include "ui_frmProgreso.h"

#include "gestor_pantallas/ConversionTwips.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace gestor_progreso {

namespace {

namespace tw = gestor_pantallas::twips;

// The bar's place in the frame, in twips.
constexpr double kIzquierdaBarra = 60;
const QColor kAzul(0x00, 0x00, 0xFF);
const QColor kBlanco(0xFF, 0xFF, 0xFF);

// The palette colour alone is not enough: a plain label fills its background only with
// autoFillBackground on.
void FijarFondo(QWidget* p_control, const QColor& p_color) {
    QPalette pal = p_control->palette();
    pal.setColor(QPalette::Window, p_color);
    p_control->setPalette(pal);
    p_control->setAutoFillBackground(true);
}

}  // namespace

frmProgreso::frmProgreso(QWidget* p_padre) : QWidget(p_padre), m_ui(std::make_unique<Ui::frmProgreso>()) {
    m_ui->setupUi(this);
    // CustomizeWindowHint drops the default title bar buttons, so only those named here remain.
    // The close button is one of them because closing is also a way to cancel.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(intPx(5235), intPx(2220, false));
    // Takes left, top, width and height in twips; horizontal and vertical values go through their
    // own scales.
    auto colocar = [this](QWidget* w, double l, double t, double an, double al) {
        w->setGeometry(intPx(l), intPx(t, false), intPx(an), intPx(al, false));
    };
    colocar(m_ui->lblProceso, 180, 360, 4875, 555);
    colocar(m_ui->fraEtiqueta, 120, 1020, 4995, 540);
    colocar(m_ui->lblProgreso, kIzquierdaBarra, 160, 150, 315);
    colocar(m_ui->lblPorcentajeProgreso, 1170, 240, 105, 195);
    colocar(m_ui->lblProcesoGeneral, 180, 1800, 3315, 255);
    colocar(m_ui->cmdCancelar, 3660, 1680, 1485, 435);
    FijarFondo(m_ui->lblProgreso, kAzul);
    FijarFondo(m_ui->lblPorcentajeProgreso, kAzul);
    QPalette pal = m_ui->lblPorcentajeProgreso->palette();
    pal.setColor(QPalette::WindowText, kBlanco);
    m_ui->lblPorcentajeProgreso->setPalette(pal);
    QFont fnt(QStringLiteral("MS Sans Serif"));
    fnt.setPointSizeF(8.25);
    fnt.setBold(true);
    m_ui->lblPorcentajeProgreso->setFont(fnt);
    m_ui->cmdCancelar->installEventFilter(this);
    // A yes here leaves the window open, unlike the close box, and the flag is not lowered again
    // in this class.
    connect(m_ui->cmdCancelar, &QPushButton::clicked, this, [this] {
        if (booConfirmarCancelacion()) booCancelado = true;
    });
}

frmProgreso::~frmProgreso() = default;

// Rounds to whole twips before converting, halves away from zero: 2497.5 becomes 2498.
int frmProgreso::intPx(double p_dblTwips, bool p_booHorizontal) const {
    return tw::intPixeles(*this, static_cast<qint32>(std::lround(p_dblTwips)), p_booHorizontal);
}

void frmProgreso::Cargar() {
    // Runs once. Later calls must not get past this line, or they would clear the title and step
    // text already set and move the window back to the centre.
    if (m_booCargada) return;
    m_booCargada = true;
    // Any language that does not come out as "C" gets the second caption.
    m_ui->cmdCancelar->setText(plataforma::strNombreNormalizado(strIdioma) == QLatin1String("C")
                                   ? QStringLiteral("&Cancelar")
                                   : QStringLiteral("&Ezeztatu"));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect rct = pantalla->geometry();
        // The screen's own origin is added, as it need not be at 0, 0.
        move(rct.x() + (rct.width() - width()) / 2, rct.y() + (rct.height() - height()) / 2);
    }
    setWindowTitle(QString());
    m_ui->lblProceso->clear();
    m_dblAnchoBarra = 0;
    m_ui->lblProgreso->resize(0, m_ui->lblProgreso->height());
    repaint();
}

void frmProgreso::Progreso(plataforma::Moneda p_curValor, double p_dblBarraCompleta) {
    Cargar();
    QLabel* const lblBarra = m_ui->lblProgreso;
    QLabel* const lblPorcentaje = m_ui->lblPorcentajeProgreso;
    const int intIzquierda = intPx(kIzquierdaBarra);
    const double dblValor = p_curValor.dblValor();
    // Values above 100 are held at a full bar: 250 also shows "100%" and stores the full width.
    if (p_curValor >= plataforma::Moneda::desdeEntero(100)) {
        m_dblAnchoBarra = p_dblBarraCompleta;
        lblBarra->resize(intPx(m_dblAnchoBarra), lblBarra->height());
        lblBarra->setVisible(true);
        lblPorcentaje->setText(QStringLiteral("100%"));
        FijarFondo(lblPorcentaje, kAzul);
        lblPorcentaje->adjustSize();
        // Half of 4995 is 2497.5 twips, the middle of the full bar. The label's width is right
        // only after adjustSize, so the move comes after it.
        lblPorcentaje->move(intIzquierda + intPx(p_dblBarraCompleta / 2) - lblPorcentaje->width() / 2, lblPorcentaje->y());
        lblPorcentaje->setVisible(true);
    } else if (p_curValor.booCero()) {
        // At zero both labels are hidden, so no "0%" is shown.
        m_dblAnchoBarra = 0;
        lblBarra->setVisible(false);
        lblPorcentaje->setVisible(false);
        lblPorcentaje->move(intIzquierda, lblPorcentaje->y());
        lblBarra->resize(0, lblBarra->height());
    } else {
        // 40 percent of 4995 gives 1998 twips. The width is kept in twips, not read back from the
        // label, so the percentage worked out from it does not suffer from pixel rounding.
        m_dblAnchoBarra = dblValor * p_dblBarraCompleta / 100;
        lblBarra->resize(intPx(m_dblAnchoBarra), lblBarra->height());
        lblBarra->setVisible(true);
        lblPorcentaje->setText(plataforma::regional::strMoneda(p_curValor) + QLatin1Char('%'));
        lblPorcentaje->adjustSize();
        if (p_curValor < plataforma::Moneda::desdeEntero(6)) {
            // Too short a bar to hold its text: the text stands at the bar's left on the menu colour.
            FijarFondo(lblPorcentaje, palette().color(QPalette::Window));
            lblPorcentaje->move(intIzquierda, lblPorcentaje->y());
        } else {
            // From 6 upwards the text is centred on the part already filled and moves along with
            // it.
            FijarFondo(lblPorcentaje, kAzul);
            lblPorcentaje->move(intIzquierda + lblBarra->width() / 2 - lblPorcentaje->width() / 2, lblPorcentaje->y());
        }
        lblPorcentaje->setVisible(true);
    }
    // Painted now, as every change of the window is; only the bar's track and what the change left to
    // paint, since a run changes its bar and its step many times a return. A label just shown waits for
    // its posted events before it can be painted.
    QCoreApplication::sendPostedEvents(lblBarra);
    QCoreApplication::sendPostedEvents(lblPorcentaje);
    QCoreApplication::sendPostedEvents(m_ui->fraEtiqueta);
    // Below 6 percent the text can reach past the bar, so the painted area joins both labels.
    m_ui->fraEtiqueta->repaint(lblBarra->geometry().united(lblPorcentaje->geometry()));
}

void frmProgreso::Proceso(const QString& p_strTexto) {
    Cargar();
    m_ui->lblProceso->setText(p_strTexto);
    m_ui->lblProceso->repaint();
}

void frmProgreso::ProcesoGeneral(const QString& p_strTexto) {
    Cargar();
    m_ui->lblProcesoGeneral->setText(p_strTexto);
    m_ui->lblProcesoGeneral->repaint();
}

void frmProgreso::Descargar() {
    // Must be set before close(), which calls closeEvent: the flag makes it accept without asking.
    m_booDescargando = true;
    close();
}

bool frmProgreso::booConfirmarCancelacion() {
    plataforma::Mensaje msg;
    msg.strTexto = strMensajeCancelacion;
    // The question carries the window's current title, so it follows the last title set.
    msg.strTitulo = windowTitle();
    msg.icono = plataforma::Icono::Pregunta;
    msg.botones = plataforma::Botones::SiNo;
    // The service given is used through a plain pointer, so it has to outlive its use here; with
    // none, the platform's own asks.
    plataforma::IServicioMensajes& servicio = m_pServicio ? *m_pServicio : plataforma::ServicioMensajes();
    return servicio.Mostrar(msg) == plataforma::Respuesta::Si;
}

void frmProgreso::closeEvent(QCloseEvent* p_evento) {
    if (m_booDescargando) {
        p_evento->accept();
        return;
    }
    // Yes raises the flag and lets the window close; no ignores the event, which keeps the window
    // open and the job running.
    if (booConfirmarCancelacion()) {
        booCancelado = true;
        p_evento->accept();
    } else {
        p_evento->ignore();
    }
}

bool frmProgreso::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    if (p_objeto == m_ui->cmdCancelar && p_evento->type() == QEvent::Enter) setCursor(Qt::ArrowCursor);
    // The filter only watches: the base class returns false, so the button still gets its events.
    return QWidget::eventFilter(p_objeto, p_evento);
}

}  // namespace gestor_progreso
