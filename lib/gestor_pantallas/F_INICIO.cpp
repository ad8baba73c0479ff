/*
 * Paints the start-up window, places its texts and rewrites its progress line. The setters only
 * store their texts; the first show or the first strMensaje runs Cargar, which copies them to the
 * labels, so they have to be set before that. Cargar and strMensaje call each other, and
 * m_booCargado ends the circle. Descargar clears that flag, so the next showing loads the texts
 * again.
 */
#include "F_INICIO.h"

#include "PropiedadesControl.h"
#include "ui_F_INICIO.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace gestor_pantallas {

namespace {

const QColor kAzulOscuro(0, 70, 140);

// The picture behind the texts: a pale band of the authority's blue under the top line, fading into the
// window colour, framed by a thin line.
QPixmap pixFondo(const QSize& p_tam, const QColor& p_colVentana) {
    QPixmap pix(p_tam);
    pix.fill(p_colVentana);
    QPainter pintor(&pix);
    pintor.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degradado(0, 0, 0, p_tam.height());
    degradado.setColorAt(0.0, QColor(190, 212, 236));
    degradado.setColorAt(0.18, QColor(222, 233, 245));
    // Both last stops hold the window colour, so the gradient is flat from 60% of the height down.
    degradado.setColorAt(0.6, p_colVentana);
    degradado.setColorAt(1.0, p_colVentana);
    pintor.setPen(QPen(kAzulOscuro, 1));
    pintor.setBrush(degradado);
    // The half pixel centres the one-pixel pen on whole pixels and keeps the frame inside the
    // picture: at a width of 400 it runs from 0.5 to 399.5.
    pintor.drawRoundedRect(QRectF(0.5, 0.5, p_tam.width() - 1, p_tam.height() - 1), 6, 6);
    pintor.setPen(QPen(kAzulOscuro, 2));
    pintor.drawLine(QPointF(24, 50), QPointF(p_tam.width() - 24, 50));
    pintor.setPen(QPen(QColor(0, 70, 140, 90), 1));
    const int intLinea = p_tam.height() * 4 / 5;
    pintor.drawLine(QPointF(24, intLinea), QPointF(p_tam.width() - 24, intLinea));
    return pix;
}

// Keeps the label's point size and narrows its face when the installed substitute of the window's font is
// wider than the label.
void AjustarAncho(QLabel* p_Etiqueta) {
    QFont fnt = p_Etiqueta->font();
    // The natural width is measured first, so an earlier narrowing does not count twice. A text of
    // 250 pixels with 200 available gets a stretch of 80; below 50 it narrows no further.
    fnt.setStretch(QFont::Unstretched);
    const double dblAncho = QFontMetricsF(fnt).horizontalAdvance(p_Etiqueta->text());
    const double dblDisponible = p_Etiqueta->contentsRect().width() - 2;
    if (dblAncho > dblDisponible && dblAncho > 0)
        fnt.setStretch(qMax(50, static_cast<int>(100 * dblDisponible / dblAncho)));
    p_Etiqueta->setFont(fnt);
}

// The window's texts in its own fonts; a missing face falls back to the nearest one installed.
QFont fntEtiqueta(const QStringList& p_lstFamilias, double p_dblPuntos) {
    QFont fnt;
    fnt.setFamilies(p_lstFamilias);
    fnt.setPointSizeF(p_dblPuntos);
    return fnt;
}

QString strLineas(QString p_str) {
    // The pairs go first; otherwise the CR of each pair would become a second line break.
    return p_str.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

F_INICIO::F_INICIO(QWidget* p_padre)
    : QWidget(p_padre, Qt::SplashScreen | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::F_INICIO>()),
      m_strCaption(QStringLiteral("Zarviako Tenru Oltandia")) {
    m_ui->setupUi(this);
    // The picture takes the size the label has after setupUi, so it has to come after that call.
    m_ui->Image1->setPixmap(pixFondo(m_ui->Image1->size(), palette().color(QPalette::Window)));
    m_ui->lblCaption->setFont(fntEtiqueta({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                           QStringLiteral("DejaVu Sans")},
                                          18));
    m_ui->lblAplicacion->setFont(
        fntEtiqueta({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 14.25));
    for (QLabel* pEtiqueta : {m_ui->lblCaption, m_ui->lblAplicacion, m_ui->lblMensaje})
        pEtiqueta->setAttribute(Qt::WA_TranslucentBackground);
}

// Defined here because unique_ptr needs the complete Ui::F_INICIO to delete it, and the header
// only declares that class.
F_INICIO::~F_INICIO() = default;

void F_INICIO::strMensaje(const QString& p_str) {
    // Loading first keeps the opening message of Cargar from overwriting this one.
    Cargar();
    m_ui->lblMensaje->setText(p_str + QStringLiteral(" ..."));
    // The start-up may not return to the event loop between steps, so the new text is painted
    // here. Other pending events run too, so callers must expect their handlers to act during this
    // call.
    QCoreApplication::processEvents();
}

void F_INICIO::Descargar() {
    close();
    m_booCargado = false;
}

void F_INICIO::showEvent(QShowEvent* p_evento) {
    Cargar();
    QWidget::showEvent(p_evento);
}

void F_INICIO::Cargar() {
    if (m_booCargado) return;
    // Set before the rest, because the strMensaje at the end calls Cargar again and would
    // otherwise recurse without end.
    m_booCargado = true;
    propiedades::CentrarVentana(this);
    m_ui->lblCaption->setText(m_strCaption);
    AjustarAncho(m_ui->lblCaption);
    m_ui->lblAplicacion->setText(strLineas(m_strAplicacion + QStringLiteral("\r\n") + m_strEjercicio));
    strMensaje(QStringLiteral("Iniciando Aplicación"));
}

}  // namespace gestor_pantallas
