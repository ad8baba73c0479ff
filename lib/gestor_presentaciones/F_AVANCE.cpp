/*
 * Shows a small progress window that stays on top and keeps the event loop turning while its
 * caller works. The setters only store values until the first show, when setVisible runs Cargar to
 * copy them into the widgets; from then on texts and steps reach the screen at once, each followed
 * by Bombear. Descargar and a close by the window system both end in AlDescargar, after which the
 * next show loads afresh. An event filter on the whole application hides the window while modal
 * windows shown over it are open.
 */
#include "F_AVANCE.h"

#include "ui_F_AVANCE.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QScreen>

#include <cmath>
#include <limits>

namespace gestor_presentaciones {

namespace {

// Milliseconds the timer holds while the window is unloaded, and so the period used when
// dblSegundos does not fit a timer.
constexpr int kIntervaloDescargado = 1000;

}  // namespace

F_AVANCE::F_AVANCE(QWidget* p_padre)
    : QWidget(p_padre, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::F_AVANCE>()) {
    m_ui->setupUi(this);
    QFont fntTitulo = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    fntTitulo.setPointSizeF(8.25);
    fntTitulo.setBold(true);
    m_ui->lblTitulo->setFont(fntTitulo);
    setCursor(Qt::BusyCursor);
    m_ui->cmdCancelar->setCursor(Qt::ArrowCursor);

    m_Timer = new QTimer(this);
    m_Timer->setObjectName(QStringLiteral("Timer"));
    m_Timer->setInterval(kIntervaloDescargado);
    connect(m_Timer, &QTimer::timeout, this, [this] { Timer_Timer(); });
    connect(m_ui->cmdCancelar, &QPushButton::clicked, this, [this] { m_booCancelarPulsado = true; });
    // Installed on the application because the modal windows to watch for belong to other code and
    // are not children of this one.
    qApp->installEventFilter(this);
}

bool F_AVANCE::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    const QEvent::Type tipo = p_evento->type();
    if (tipo != QEvent::Show && tipo != QEvent::Hide) return QWidget::eventFilter(p_objeto, p_evento);
    const auto* pVentana = qobject_cast<const QWidget*>(p_objeto);
    if (!pVentana || pVentana == this || !pVentana->isWindow() || !pVentana->isModal())
        return QWidget::eventFilter(p_objeto, p_evento);
    // Only the windows that came over it count: a modal window it was shown over (the error tree's own,
    // while it loads) is no reason to stay aside.
    if (tipo == QEvent::Show && m_booVentanaCargada && (isVisible() || m_booApartada)) {
        // The test on m_booApartada lets a second box count although this window is already
        // hidden. With A open and then B over it the set is {A, B}; closing B leaves {A}, and only
        // closing A brings the window back.
        m_setEncima.insert(p_objeto);
        m_booApartada = true;
        hide();
    } else if (tipo == QEvent::Hide && m_setEncima.remove(p_objeto) && m_setEncima.isEmpty() && m_booApartada &&
               m_booVentanaCargada) {
        // The window is still loaded here, so show() skips Cargar and the bar keeps its value.
        m_booApartada = false;
        show();
    }
    return QWidget::eventFilter(p_objeto, p_evento);
}

F_AVANCE::~F_AVANCE() = default;

// Pending paints, clicks and timer ticks are handled inside the caller's own call, so a cancel
// press can be polled right after a step.
void F_AVANCE::Bombear() const { QCoreApplication::processEvents(); }

void F_AVANCE::strTitulo(const QString& p_strValor) {
    m_strTitulo = p_strValor;
    if (!m_booCargado) return;
    m_ui->lblTitulo->setText(p_strValor);
    Bombear();
}

void F_AVANCE::strCancelar(const QString& p_strValor) {
    m_strCancelar = p_strValor;
    if (!m_booCargado) return;
    m_ui->cmdCancelar->setText(p_strValor);
    Bombear();
}

void F_AVANCE::strMensaje(const QString& p_strValor) {
    m_strMensaje = p_strValor;
    if (!m_booCargado) return;
    m_ui->lblMensaje->setText(p_strValor);
    Bombear();
}

void F_AVANCE::Avanzar(const QString& p_strMensaje) { Incrementar(m_lngIncremento, p_strMensaje); }

void F_AVANCE::Incrementar(qint32 p_lngValor, const QString& p_strMensaje) {
    if (!m_booCargado) return;
    if (p_strMensaje != kMantenerTexto) strMensaje(p_strMensaje);
    QProgressBar& Pgb = *m_ui->Pgb;
    if (!m_booBarraLlena) {
        // The wrap and the step happen in the same call: with a range of 1 to 100 and a step of 1,
        // a bar at 100 goes to 1 and then to 2.
        if (Pgb.value() >= Pgb.maximum() && m_booAutoReverse) Pgb.setValue(Pgb.minimum());
        if (Pgb.value() < Pgb.maximum()) {
            // Added in 64 bits so that a large step cannot overflow, then capped: 95 plus 10 in a
            // range up to 100 gives 100.
            const qint64 lngNuevo = std::min<qint64>(qint64(Pgb.value()) + p_lngValor, Pgb.maximum());
            // A step below the minimum is refused, as the bar refuses it.
            if (lngNuevo >= Pgb.minimum()) Pgb.setValue(static_cast<int>(lngNuevo));
        }
    }
    Bombear();
}

void F_AVANCE::Descargar(bool p_booAvanceRapido) {
    if (p_booAvanceRapido) {
        // Auto reverse must be off or the loop below could wrap and never see a full bar; the
        // timer's steps are off so that they don't mix with it. From 40 with a step of 7 and a
        // maximum of 100, the loop takes nine steps, the last from 96 to 100. Both options stay
        // off until they are set again.
        m_ui->cmdCancelar->setEnabled(false);
        m_booAutoReverse = false;
        m_booAutoIncremento = false;
        QProgressBar& Pgb = *m_ui->Pgb;
        // Steps of 0 or less would never reach the maximum, and a window that is not loaded takes no step.
        if (m_booCargado && m_lngIncremento <= 0) {
            Pgb.setValue(Pgb.maximum());
            Bombear();
        }
        while (m_booCargado && m_lngIncremento > 0 && Pgb.value() < Pgb.maximum()) Avanzar(kMantenerTexto);
    }
    AlDescargar();
    hide();
}

void F_AVANCE::Clear() {
    m_lngMinimo = 1;
    m_lngMaximo = 100;
    m_lngIncremento = 1;
    m_booHabilitarCancelar = false;
    m_booCancelarPulsado = false;
    m_booAutoReverse = false;
    m_booAutoIncremento = false;
    m_dblSegundos = 0.3;
    m_strTitulo.clear();
    m_strCancelar.clear();
    m_strMensaje.clear();
    m_booCargado = false;
}

// Loading comes first so that the window appears with its texts and range in place; positioning
// comes after, when the frame's size is known. The repaint draws it before the caller goes back to
// work.
void F_AVANCE::setVisible(bool p_booVisible) {
    const bool booCargar = p_booVisible && !m_booVentanaCargada;
    if (booCargar) Cargar();
    QWidget::setVisible(p_booVisible);
    if (!booCargar) return;
    Posicionar();
    repaint();
    Bombear();
}

void F_AVANCE::Cargar() {
    // A cancel press from an earlier run is not cleared here; only Clear or the setter does that.
    m_booCargado = true;
    m_booVentanaCargada = true;
    m_ui->lblMensaje->setText(m_strMensaje);
    m_ui->lblTitulo->setText(m_strTitulo);
    m_ui->cmdCancelar->setText(m_strCancelar);
    m_ui->cmdCancelar->setEnabled(m_booHabilitarCancelar);

    QProgressBar& Pgb = *m_ui->Pgb;
    // An empty or inverted range, such as 1 to 0, becomes 0 to 1 at 1, which draws as full;
    // Incrementar then leaves the bar alone.
    m_booBarraLlena = m_lngMaximo <= m_lngMinimo;
    if (m_booBarraLlena) {
        Pgb.setRange(0, 1);
        Pgb.setValue(1);
    } else {
        Pgb.setRange(m_lngMinimo, m_lngMaximo);
        Pgb.setValue(m_lngMinimo);
    }

    if (m_booAutoIncremento) {
        // The whole milliseconds; a period that cannot be a timer's keeps the timer as it was.
        const double dblMilisegundos = std::trunc(m_dblSegundos * 1000);
        if (dblMilisegundos >= 0 && dblMilisegundos <= std::numeric_limits<int>::max())
            m_Timer->setInterval(static_cast<int>(dblMilisegundos));
        // A period of 0.0004 s truncates to 0, which would fire on every pass of the event loop,
        // so the timer isn't started.
        if (m_Timer->interval() > 0) m_Timer->start();
    }
}

// One window height above the centre of the screen.
void F_AVANCE::Posicionar() {
    const QScreen* pPantalla = screen();
    if (!pPantalla) return;
    const QRect rcPantalla = pPantalla->geometry();
    const QSize tam = frameGeometry().size();
    // On a 1920 by 1080 screen a 400 by 100 frame lands at x 760 and y 390, that is 490 less its
    // own height.
    move(rcPantalla.x() + (rcPantalla.width() - tam.width()) / 2,
         rcPantalla.y() + (rcPantalla.height() - tam.height()) / 2 - tam.height());
}

void F_AVANCE::AlDescargar() {
    // Emptying the set as well means that a box closing later finds nothing to remove and can't
    // show an unloaded window.
    m_booApartada = false;
    m_setEncima.clear();
    m_booCargado = false;
    m_booVentanaCargada = false;
    m_Timer->stop();
    m_Timer->setInterval(kIntervaloDescargado);
}

void F_AVANCE::Timer_Timer() {
    // The option is read at each tick, so turning it off takes effect at once, while turning it on
    // after loading does not start the timer.
    if (m_booAutoIncremento) Avanzar(kMantenerTexto);
}

void F_AVANCE::keyPressEvent(QKeyEvent* p_evento) {
    if (p_evento->key() == Qt::Key_Escape && p_evento->modifiers() == Qt::NoModifier) {
        // QAbstractButton::click does nothing on a disabled button.
        m_ui->cmdCancelar->click();
        return;
    }
    QWidget::keyPressEvent(p_evento);
}

// Closed from the window system, the window unloads as Descargar unloads it.
void F_AVANCE::closeEvent(QCloseEvent* p_evento) {
    AlDescargar();
    QWidget::closeEvent(p_evento);
}

}  // namespace gestor_presentaciones
