#include "ImpresoraQt.h"

#include "Rutas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <initializer_list>

namespace plataforma {

namespace {

constexpr double kTwipsPulgada = 1440.0;
// The PDF device leaves the margin of a usual laser printer, so layouts land where they would on
// paper.
constexpr double kMargenPdfPuntos = 12.0;
constexpr double kTamanoFuenteInicial = 10.0;
const char* const kFuenteInicial = "Arial";

QStringList lstLineas(const QString& p_strTexto) {
    QString str = p_strTexto;
    str.remove(QLatin1Char('\r'));
    return str.split(QLatin1Char('\n'));
}

bool booContieneAlguno(const QString& p_str, std::initializer_list<const char*> p_lst) {
    for (const char* psz : p_lst)
        if (p_str.contains(QLatin1String(psz), Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

ImpresoraQt::ImpresoraQt(const QString& p_strNombre)
    : m_strNombre(p_strNombre),
      m_strFuente(QString::fromLatin1(kFuenteInicial)),
      m_dblTamanoFuente(kTamanoFuenteInicial) {
    if (booEsPdf()) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        const double dbl = kMargenPdfPuntos;
        m_printer->setPageMargins(QMarginsF(dbl, dbl, dbl, dbl), QPageLayout::Point);
    } else {
        m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(p_strNombre), QPrinter::HighResolution);
    }
    m_printer->setFullPage(false);
    m_printer->setDocName(QStringLiteral("ZRM"));
    ActualizarFuente();
}

ImpresoraQt::~ImpresoraQt() {
    // A document left open goes out, as the original's did when the program ended.
    if (m_pintor) m_pintor->end();
}

bool ImpresoraQt::booEsPdf() const { return m_strNombre.compare(kImpresoraPdf, Qt::CaseInsensitive) == 0; }

double ImpresoraQt::dblPixeles(double p_dblTwips) const { return p_dblTwips * m_printer->resolution() / kTwipsPulgada; }

double ImpresoraQt::dblTwips(double p_dblPixeles) const {
    return p_dblPixeles * kTwipsPulgada / m_printer->resolution();
}

bool ImpresoraQt::booFallo(const QString& p_strTexto) {
    m_strUltimoError = p_strTexto;
    return false;
}

bool ImpresoraQt::booFijarOrientacion(Orientacion p_orientacion) {
    const auto ori = p_orientacion == Orientacion::Horizontal ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!m_printer->setPageOrientation(ori))
        return booFallo(QStringLiteral("La impresora %1 no admite cambiar la orientación.").arg(m_strNombre));
    return true;
}

Orientacion ImpresoraQt::orientacion() const {
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? Orientacion::Horizontal
                                                                           : Orientacion::Vertical;
}

double ImpresoraQt::dblAnchoPagina() const { return dblTwips(m_printer->pageRect(QPrinter::DevicePixel).width()); }

double ImpresoraQt::dblAltoPagina() const { return dblTwips(m_printer->pageRect(QPrinter::DevicePixel).height()); }

QFont ImpresoraQt::fuenteResuelta(const QString& p_strNombre, double p_dblPuntos, bool p_booNegrita, bool p_booCursiva,
                                  bool p_booSubrayado) {
    QFont fuente(p_strNombre);
    fuente.setPointSizeF(p_dblPuntos > 0 ? p_dblPuntos : kTamanoFuenteInicial);
    fuente.setBold(p_booNegrita);
    fuente.setItalic(p_booCursiva);
    fuente.setUnderline(p_booSubrayado);
    if (!QFontDatabase::hasFamily(p_strNombre)) {
        if (booContieneAlguno(p_strNombre, {"courier", "mono", "consol", "fixed", "terminal", "typewriter", "ocr"})) {
            fuente.setStyleHint(QFont::TypeWriter);
            fuente.setFixedPitch(true);
            fuente.setFamilies({p_strNombre, QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
        } else if (!p_strNombre.contains(QLatin1String("sans"), Qt::CaseInsensitive) &&
                   booContieneAlguno(p_strNombre, {"times", "roman", "serif", "georgia", "garamond", "antiqua",
                                                   "century", "bookman", "palatino"})) {
            fuente.setStyleHint(QFont::Serif);
        } else {
            fuente.setStyleHint(QFont::SansSerif);
        }
    }
    return fuente;
}

void ImpresoraQt::ActualizarFuente() {
    m_fuente = fuenteResuelta(m_strFuente, m_dblTamanoFuente, m_booNegrita, m_booCursiva, m_booSubrayado);
    if (m_pintor) m_pintor->setFont(m_fuente);
}

void ImpresoraQt::FijarFuente(const QString& p_strNombre) {
    m_strFuente = p_strNombre;
    ActualizarFuente();
}

void ImpresoraQt::FijarTamanoFuente(double p_dblPuntos) {
    if (p_dblPuntos <= 0) return;
    m_dblTamanoFuente = p_dblPuntos;
    ActualizarFuente();
}

void ImpresoraQt::FijarNegrita(bool p_booNegrita) {
    m_booNegrita = p_booNegrita;
    ActualizarFuente();
}

void ImpresoraQt::FijarCursiva(bool p_booCursiva) {
    m_booCursiva = p_booCursiva;
    ActualizarFuente();
}

void ImpresoraQt::FijarSubrayado(bool p_booSubrayado) {
    m_booSubrayado = p_booSubrayado;
    ActualizarFuente();
}

double ImpresoraQt::dblAnchoTexto(const QString& p_strTexto) const {
    // Measured on the printer itself: its resolution decides the metrics, not the screen's.
    const QFontMetricsF fm(m_fuente, m_printer.get());
    double dblMax = 0;
    for (const QString& strLinea : lstLineas(p_strTexto)) dblMax = std::max(dblMax, fm.horizontalAdvance(strLinea));
    return dblTwips(dblMax);
}

double ImpresoraQt::dblAltoTexto(const QString& p_strTexto) const {
    const QFontMetricsF fm(m_fuente, m_printer.get());
    return dblTwips(fm.lineSpacing() * lstLineas(p_strTexto).size());
}

QString ImpresoraQt::strNuevoFicheroPdf() {
    QString strCarpeta = QDir::tempPath();
    if (!m_strCarpetaPdf.isEmpty()) {
        strCarpeta = strRutaLocal(m_strCarpetaPdf);
        if (!QDir().mkpath(strCarpeta)) {
            booFallo(QStringLiteral("No se puede crear la carpeta %1").arg(strCarpeta));
            return {};
        }
    }
    // Named after the print job, so that a user tells the documents apart; no separator gets through.
    QString strTrabajo = m_strNombreTrabajo.trimmed();
    for (QChar& chr : strTrabajo)
        if (chr == u'/' || chr == u'\\' || chr.category() == QChar::Other_Control) chr = u'_';
    if (strTrabajo.isEmpty() || strTrabajo == QStringLiteral(".") || strTrabajo == QStringLiteral(".."))
        strTrabajo = QStringLiteral("ZRM");
    const QString strBase = QDir(strCarpeta).filePath(
        strTrabajo + u'_' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")));
    // Created here, exclusively and for the user alone: a printed return holds tax ids.
    for (int intIntento = 0; intIntento < 100; ++intIntento) {
        const QString strRuta =
            strBase + (intIntento == 0 ? QString() : QStringLiteral("_%1").arg(intIntento)) + QStringLiteral(".pdf");
        QFile fic(strRuta);
        if (fic.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return strRuta;
        if (!fic.exists()) {
            booFallo(QStringLiteral("No se puede crear el fichero %1: %2").arg(strRuta, fic.errorString()));
            return {};
        }
    }
    booFallo(QStringLiteral("No se puede crear un fichero nuevo en %1").arg(strCarpeta));
    return {};
}

bool ImpresoraQt::booAbrirDocumento() {
    bool booCreado = false;
    if (booEsPdf()) {
        QString strRuta = m_strFicheroFijado;
        if (strRuta.isEmpty()) {
            strRuta = strNuevoFicheroPdf();
            if (strRuta.isEmpty()) return false;
            booCreado = true;
        } else if (!QFileInfo::exists(strRuta)) {
            QFile fic(strRuta);
            if (!fic.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
                return booFallo(QStringLiteral("No se puede crear el fichero %1: %2").arg(strRuta, fic.errorString()));
            booCreado = true;
        }
        m_printer->setOutputFileName(strRuta);
        m_strFicheroPdf = strRuta;
    }
    m_printer->setDocName(m_strNombreTrabajo.isEmpty() ? QStringLiteral("ZRM") : m_strNombreTrabajo);
    auto pintor = std::make_unique<QPainter>();
    if (!pintor->begin(m_printer.get())) {
        if (booCreado) QFile::remove(m_strFicheroPdf);
        return booFallo(booEsPdf() ? QStringLiteral("No se puede escribir el fichero %1").arg(m_strFicheroPdf)
                                   : QStringLiteral("No se puede imprimir en %1").arg(m_strNombre));
    }
    // Text leaves what is under it visible, as the original's transparent background mode did.
    pintor->setBackgroundMode(Qt::TransparentMode);
    pintor->setRenderHint(QPainter::SmoothPixmapTransform);
    pintor->setFont(m_fuente);
    m_pintor = std::move(pintor);
    return true;
}

bool ImpresoraQt::booEmpezarDibujo() {
    if (!m_pintor) return booAbrirDocumento();
    if (m_booPaginaPendiente) {
        if (!m_printer->newPage())
            return booFallo(QStringLiteral("No se puede empezar una página nueva en %1").arg(m_strNombre));
        m_booPaginaPendiente = false;
    }
    return true;
}

bool ImpresoraQt::booImprimir(const QString& p_strTexto, bool p_booSinSalto) {
    const QStringList lst = lstLineas(p_strTexto);
    const QFontMetricsF fm(m_fuente, m_printer.get());
    const double dblAltoLinea = dblTwips(fm.lineSpacing());
    for (qsizetype lng = 0; lng < lst.size(); ++lng) {
        const QString& strLinea = lst[lng];
        if (!strLinea.isEmpty()) {
            if (!booEmpezarDibujo()) return false;
            m_pintor->setPen(m_color);
            m_pintor->drawText(QPointF(dblPixeles(m_dblX), dblPixeles(m_dblY) + fm.ascent()), strLinea);
        }
        if (lng + 1 == lst.size() && p_booSinSalto) {
            m_dblX += dblTwips(fm.horizontalAdvance(strLinea));
        } else {
            m_dblX = 0;
            m_dblY += dblAltoLinea;
        }
    }
    return true;
}

bool ImpresoraQt::booLinea(double p_dblX1, double p_dblY1, double p_dblX2, double p_dblY2) {
    if (!booEmpezarDibujo()) return false;
    m_pintor->setPen(QPen(m_color, m_intGrosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_pintor->drawLine(QPointF(dblPixeles(p_dblX1), dblPixeles(p_dblY1)),
                       QPointF(dblPixeles(p_dblX2), dblPixeles(p_dblY2)));
    m_dblX = p_dblX2;
    m_dblY = p_dblY2;
    return true;
}

bool ImpresoraQt::booCaja(double p_dblX1, double p_dblY1, double p_dblX2, double p_dblY2, bool p_booRelleno) {
    if (!booEmpezarDibujo()) return false;
    m_pintor->setPen(QPen(m_color, m_intGrosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_pintor->setBrush(p_booRelleno ? QBrush(m_color) : QBrush(Qt::NoBrush));
    m_pintor->drawRect(
        QRectF(QPointF(dblPixeles(p_dblX1), dblPixeles(p_dblY1)), QPointF(dblPixeles(p_dblX2), dblPixeles(p_dblY2)))
            .normalized());
    m_pintor->setBrush(Qt::NoBrush);
    m_dblX = p_dblX2;
    m_dblY = p_dblY2;
    return true;
}

bool ImpresoraQt::booImagen(const QImage& p_img, double p_dblX, double p_dblY, double p_dblAncho, double p_dblAlto) {
    if (p_img.isNull()) return booFallo(QStringLiteral("La imagen está vacía."));
    if (p_dblAncho <= 0 || p_dblAlto <= 0) {
        // A picture without resolution counts as a screen one (96 per inch).
        const auto dblPuntosPulgada = [](int p_intPorMetro) {
            return p_intPorMetro > 0 ? p_intPorMetro * 0.0254 : 96.0;
        };
        if (p_dblAncho <= 0) p_dblAncho = p_img.width() * kTwipsPulgada / dblPuntosPulgada(p_img.dotsPerMeterX());
        if (p_dblAlto <= 0) p_dblAlto = p_img.height() * kTwipsPulgada / dblPuntosPulgada(p_img.dotsPerMeterY());
    }
    if (!booEmpezarDibujo()) return false;
    m_pintor->drawImage(QRectF(dblPixeles(p_dblX), dblPixeles(p_dblY), dblPixeles(p_dblAncho), dblPixeles(p_dblAlto)),
                        p_img);
    return true;
}

bool ImpresoraQt::booImagenFichero(const QString& p_strFichero, double p_dblX, double p_dblY, double p_dblAncho,
                                   double p_dblAlto) {
    QString strError;
    const QImage img = imgLeerImagen(p_strFichero, &strError);
    if (img.isNull()) return booFallo(strError);
    return booImagen(img, p_dblX, p_dblY, p_dblAncho, p_dblAlto);
}

bool ImpresoraQt::booNuevaPagina() {
    // Before anything is drawn the first page is still to come: it is started, empty, so that the
    // next drawing falls on the second page.
    if (!m_pintor && !booAbrirDocumento()) return false;
    if (m_booPaginaPendiente && !m_printer->newPage())
        return booFallo(QStringLiteral("No se puede empezar una página nueva en %1").arg(m_strNombre));
    m_booPaginaPendiente = true;
    m_dblX = 0;
    m_dblY = 0;
    return true;
}

void ImpresoraQt::CerrarEstado() {
    m_pintor.reset();
    m_booPaginaPendiente = false;
    m_dblX = 0;
    m_dblY = 0;
}

bool ImpresoraQt::booFinDocumento() {
    if (!m_pintor) {
        CerrarEstado();
        return true;
    }
    const bool booBien = m_pintor->end();
    CerrarEstado();
    if (!booBien)
        return booFallo(booEsPdf() ? QStringLiteral("No se ha podido terminar el fichero %1").arg(m_strFicheroPdf)
                                   : QStringLiteral("No se ha podido terminar la impresión en %1").arg(m_strNombre));
    return true;
}

bool ImpresoraQt::booCancelarDocumento() {
    if (!m_pintor) {
        CerrarEstado();
        return true;
    }
    const bool booAbortado = m_printer->abort();
    if (m_pintor->isActive()) m_pintor->end();
    CerrarEstado();
    if (booEsPdf()) {
        QFile::remove(m_strFicheroPdf);
        m_strFicheroPdf.clear();
        return true;
    }
    if (!booAbortado)
        return booFallo(QStringLiteral("La impresora %1 no ha podido retirar el documento.").arg(m_strNombre));
    return true;
}

QStringList ProveedorImpresorasQt::lstImpresoras() const {
    QStringList lst;
    // An installed queue named like the PDF device (the usual name of a print-to-PDF queue) gives way
    // to it, so that the name means one device.
    for (const QString& str : QPrinterInfo::availablePrinterNames())
        if (str.compare(kImpresoraPdf, Qt::CaseInsensitive) != 0) lst.append(str);
    lst.append(kImpresoraPdf);
    return lst;
}

QString ProveedorImpresorasQt::strPredeterminada() const {
    const QStringList lst = lstImpresoras();
    const QString strSistema = QPrinterInfo::defaultPrinterName();
    for (const QString& str : lst)
        if (!strSistema.isEmpty() && str.compare(strSistema, Qt::CaseInsensitive) == 0) return str;
    return lst.first();
}

std::unique_ptr<IImpresora> ProveedorImpresorasQt::Crear(const QString& p_strNombre) {
    const QString strBuscado = p_strNombre.isEmpty() ? strPredeterminada() : p_strNombre;
    for (const QString& str : lstImpresoras()) {
        if (str.compare(strBuscado, Qt::CaseInsensitive) != 0) continue;
        auto imp = std::make_unique<ImpresoraQt>(str);
        imp->FijarCarpetaPdf(m_strCarpetaPdf);
        return imp;
    }
    return nullptr;
}

}  // namespace plataforma
