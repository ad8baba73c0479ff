#include "ImpresoraQt.h"

#include "EscrituraSegura.h"
#include "Rutas.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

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

// Whether the system has a font family. Asking fontconfig costs more than drawing the text that needs
// the answer, and every field of a page sets its font again, so the answers are kept until the
// application's fonts change.
bool booHayFamilia(const QString& p_strNombre) {
    static QMutex s_mutex;
    static QHash<QString, bool> s_hshFamilias;
    static QPointer<QGuiApplication> s_appVigilada;
    const QMutexLocker bloqueo(&s_mutex);
    if (qGuiApp && s_appVigilada != qGuiApp) {
        s_appVigilada = qGuiApp;
        s_hshFamilias.clear();
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] {
            const QMutexLocker bloqueoCambio(&s_mutex);
            s_hshFamilias.clear();
        });
    }
    const auto it = s_hshFamilias.constFind(p_strNombre);
    if (it != s_hshFamilias.constEnd()) return *it;
    const bool booHay = QFontDatabase::hasFamily(p_strNombre);
    s_hshFamilias.insert(p_strNombre, booHay);
    return booHay;
}

// Whether text can be drawn outside the GUI thread. The platforms that keep their fonts in fontconfig
// and FreeType lock the font database and give each thread its own font engines; the offscreen one
// uses the same database without saying so. Elsewhere documents are written in the GUI thread.
bool booTextoEnHilos() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qGuiApp) return false;
    const QString str = QGuiApplication::platformName();
    return str == QLatin1String("xcb") || str.startsWith(QLatin1String("wayland")) ||
           str == QLatin1String("offscreen") || str == QLatin1String("minimal") || str == QLatin1String("eglfs") ||
           str == QLatin1String("linuxfb") || str == QLatin1String("vnc");
#else
    return false;
#endif
}

}  // namespace

// What a document paints, kept to be painted again in another thread. A text keeps the description of
// its font rather than the font, whose resolved state belongs to the thread that resolved it.
struct OrdenDibujo {
    enum class Tipo { Texto, Linea, Caja, Imagen };
    Tipo tipo = Tipo::Texto;
    QPointF p1;
    QPointF p2;
    QRectF rect;
    QString strTexto;
    QString strFuente;
    double dblPuntos = 0;
    bool booNegrita = false;
    bool booCursiva = false;
    bool booSubrayado = false;
    QColor color;
    int intGrosor = 1;
    bool booRelleno = false;
    QImage img;
};

struct DocumentoPdfGrabado {
    struct Pagina {
        QPageLayout layout;
        std::vector<OrdenDibujo> lstOrdenes;
    };
    std::vector<Pagina> lstPaginas;
    int intResolucion = 0;
    QString strTitulo;
    QString strFichero;
    bool booNombrado = false;  // named by the device, after the job and the time, and reserved
};

namespace {

bool booMismaFuente(const OrdenDibujo& p_a, const OrdenDibujo& p_b) {
    return p_a.strFuente == p_b.strFuente && p_a.dblPuntos == p_b.dblPuntos && p_a.booNegrita == p_b.booNegrita &&
           p_a.booCursiva == p_b.booCursiva && p_a.booSubrayado == p_b.booSubrayado;
}

// The painter calls are the same whether a document is painted straight onto its device or later.
void PintarOrden(QPainter& p_pintor, const OrdenDibujo& p_orden, const QFont& p_fuente) {
    switch (p_orden.tipo) {
    case OrdenDibujo::Tipo::Texto:
        p_pintor.setFont(p_fuente);
        p_pintor.setPen(p_orden.color);
        p_pintor.drawText(p_orden.p1, p_orden.strTexto);
        break;
    case OrdenDibujo::Tipo::Linea:
        p_pintor.setPen(QPen(p_orden.color, p_orden.intGrosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p_pintor.drawLine(p_orden.p1, p_orden.p2);
        break;
    case OrdenDibujo::Tipo::Caja:
        p_pintor.setPen(QPen(p_orden.color, p_orden.intGrosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p_pintor.setBrush(p_orden.booRelleno ? QBrush(p_orden.color) : QBrush(Qt::NoBrush));
        p_pintor.drawRect(p_orden.rect);
        p_pintor.setBrush(Qt::NoBrush);
        break;
    case OrdenDibujo::Tipo::Imagen:
        p_pintor.drawImage(p_orden.rect, p_orden.img);
        break;
    }
}

void PrepararPintor(QPainter& p_pintor) {
    // Text leaves what is under it visible, as the original's transparent background mode did.
    p_pintor.setBackgroundMode(Qt::TransparentMode);
    p_pintor.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The printable area of a page in the painter's pixels, whose origin is the area's top-left corner.
QRectF rectArea(const QPageLayout& p_layout, int p_intResolucion) {
    return QRectF(QPointF(0, 0), QSizeF(p_layout.paintRectPixels(p_intResolucion).size()));
}

// What of a line of text lies whole inside the printable area, as a printer prints it: a character that
// would reach outside, even in part, is left out, so that neither ink nor text lands beyond the area.
// p_dblX moves to the first character kept. Pixels; a small tolerance absorbs rounding.
QString strParteDentro(const QString& p_strLinea, const QFontMetricsF& p_fm, double& p_dblX, double p_dblArriba,
                       const QRectF& p_rectArea) {
    constexpr double kTolerancia = 0.5;
    if (p_dblArriba < p_rectArea.top() - kTolerancia || p_dblArriba + p_fm.height() > p_rectArea.bottom() + kTolerancia)
        return {};
    const double dblIzquierda = p_rectArea.left() - kTolerancia;
    const double dblDerecha = p_rectArea.right() + kTolerancia;
    const auto dblFin = [&](qsizetype p_lng) { return p_dblX + p_fm.horizontalAdvance(p_strLinea.left(p_lng)); };
    if (p_dblX >= dblIzquierda && dblFin(p_strLinea.size()) <= dblDerecha) return p_strLinea;
    // The first character that starts inside and the end of the last that ends inside; the advance
    // grows with the characters.
    qsizetype lngDesde = 0, lngHasta = p_strLinea.size();
    while (lngDesde < lngHasta) {
        const qsizetype lng = (lngDesde + lngHasta) / 2;
        if (dblFin(lng) >= dblIzquierda) lngHasta = lng;
        else lngDesde = lng + 1;
    }
    if (lngDesde < p_strLinea.size() && p_strLinea[lngDesde].isLowSurrogate()) ++lngDesde;
    qsizetype lngBajo = lngDesde, lngAlto = p_strLinea.size();
    while (lngBajo < lngAlto) {
        const qsizetype lng = (lngBajo + lngAlto + 1) / 2;
        if (dblFin(lng) <= dblDerecha) lngBajo = lng;
        else lngAlto = lng - 1;
    }
    if (lngBajo > lngDesde && p_strLinea[lngBajo - 1].isHighSurrogate()) --lngBajo;
    if (lngBajo <= lngDesde) return {};
    p_dblX = dblFin(lngDesde);
    return p_strLinea.mid(lngDesde, lngBajo - lngDesde);
}

// The names of the documents being recorded in this process, which have no file yet: a second
// document of the same job within the same millisecond takes the next name.
struct NombresReservados {
    QMutex mtx;
    QSet<QString> set;
};

NombresReservados& nombresReservados() {
    static NombresReservados s_nombres;
    return s_nombres;
}

bool booReservarNombre(const QString& p_strRuta) {
    NombresReservados& n = nombresReservados();
    const QMutexLocker bloqueo(&n.mtx);
    if (n.set.contains(p_strRuta) || QFileInfo::exists(p_strRuta) || QFileInfo(p_strRuta).isSymLink()) return false;
    n.set.insert(p_strRuta);
    return true;
}

void LiberarNombre(const QString& p_strRuta) {
    NombresReservados& n = nombresReservados();
    const QMutexLocker bloqueo(&n.mtx);
    n.set.remove(p_strRuta);
}

// Paints a recorded document in memory and writes it beside its file, which it then becomes whole: a
// run cut short leaves the document complete or absent. It reaches the disk with the run's one sync of
// its outputs. The reason when it cannot be written.
QString strEscribirDocumento(const DocumentoPdfGrabado& p_doc) {
    const auto strFallo = [&](const QString& p_strTexto) { return p_strTexto.arg(p_doc.strFichero); };
    QByteArray bytPdf;
    {
        QBuffer buffer(&bytPdf);
        if (!buffer.open(QIODevice::WriteOnly)) return strFallo(QStringLiteral("No se puede escribir el fichero %1"));
        QPdfWriter writer(&buffer);
        writer.setResolution(p_doc.intResolucion);
        writer.setTitle(p_doc.strTitulo);
        writer.setPageLayout(p_doc.lstPaginas.front().layout);
        QPainter pintor;
        if (!pintor.begin(&writer)) return strFallo(QStringLiteral("No se puede escribir el fichero %1"));
        PrepararPintor(pintor);
        const OrdenDibujo* pFuente = nullptr;
        QFont fuente;
        for (size_t i = 0; i < p_doc.lstPaginas.size(); ++i) {
            const DocumentoPdfGrabado::Pagina& pagina = p_doc.lstPaginas[i];
            if (i > 0) {
                writer.setPageLayout(pagina.layout);
                writer.newPage();
            }
            pintor.setClipRect(rectArea(pagina.layout, p_doc.intResolucion));
            for (const OrdenDibujo& orden : pagina.lstOrdenes) {
                if (orden.tipo == OrdenDibujo::Tipo::Texto && (!pFuente || !booMismaFuente(*pFuente, orden))) {
                    fuente = ImpresoraQt::fuenteResuelta(orden.strFuente, orden.dblPuntos, orden.booNegrita,
                                                         orden.booCursiva, orden.booSubrayado);
                    pFuente = &orden;
                }
                PintarOrden(pintor, orden, fuente);
            }
        }
        if (!pintor.end()) return strFallo(QStringLiteral("No se ha podido terminar el fichero %1"));
    }
    // A document named here takes a name nobody has; a fixed file is replaced, keeping its bits. A new
    // one gets what the umask leaves: the other workstations of a network installation open the shared
    // folder's documents.
    QString strMotivo;
    const bool booEscrito =
        p_doc.booNombrado
            ? booCrearFicheroCompleto(p_doc.strFichero, bytPdf, &strMotivo, PermisosFichero::DelAnterior,
                                      Sincronizacion::AlFinal)
            : booReemplazarFichero(p_doc.strFichero, bytPdf, &strMotivo, PermisosFichero::DelAnterior,
                                   Sincronizacion::AlFinal);
    if (!booEscrito) return strFallo(QStringLiteral("No se puede escribir el fichero %1"));
    return {};
}

// The print job's name as the start of a file name, so that a user tells the documents apart: what no
// file name may hold, here or on the Windows share that a network installation's data folder may be,
// becomes "_", and the blanks and dots at its end, which Windows drops, go. A long name is cut so that
// the time and the number still fit in the 255 bytes of a name.
QString strNombreFicheroTrabajo(const QString& p_strTrabajo) {
    constexpr qsizetype kMaximoBytes = 200;
    QString str = p_strTrabajo.trimmed();
    while (str.toUtf8().size() > kMaximoBytes) str.chop(str.size() >= 2 && str.at(str.size() - 1).isLowSurrogate() ? 2 : 1);
    for (QChar& chr : str)
        if (QStringView(u"/\\<>:\"|?*").contains(chr) || chr.category() == QChar::Other_Control) chr = u'_';
    while (str.endsWith(u'.') || str.endsWith(u' ')) str.chop(1);
    return str.isEmpty() ? QStringLiteral("ZRM") : str;
}

}  // namespace

// The documents ended and not yet written, and the errors of those that could not be. The threads go
// with each wait, so that none outlives the application with its fonts. A few documents per thread
// wait their turn at most: past that the painting waits, so that a long run's recordings do not pile
// up in memory when the threads fall behind.
class DocumentosPdfPendientes {
public:
    ~DocumentosPdfPendientes() { lstEsperar(); }

    void Encargar(std::unique_ptr<DocumentoPdfGrabado> p_doc) {
        QMutexLocker bloqueo(&m_mutex);
        if (!m_pool) {
            m_pool = std::make_unique<QThreadPool>();
            m_pool->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        }
        while (m_intEnCurso >= 4 * m_pool->maxThreadCount()) m_condLibre.wait(&m_mutex);
        ++m_intEnCurso;
        std::shared_ptr<DocumentoPdfGrabado> doc(std::move(p_doc));
        m_pool->start([this, doc] {
            const QString strError = strEscribirDocumento(*doc);
            if (doc->booNombrado) LiberarNombre(doc->strFichero);
            const QMutexLocker bloqueoFin(&m_mutex);
            if (!strError.isEmpty()) m_lstErrores.append(strError);
            --m_intEnCurso;
            m_condLibre.wakeAll();
        });
    }

    QStringList lstEsperar() {
        std::unique_ptr<QThreadPool> pool;
        {
            const QMutexLocker bloqueo(&m_mutex);
            pool = std::move(m_pool);
        }
        // The pool's end waits for its work and its threads.
        pool.reset();
        const QMutexLocker bloqueo(&m_mutex);
        return std::exchange(m_lstErrores, {});
    }

private:
    QMutex m_mutex;
    QWaitCondition m_condLibre;
    int m_intEnCurso = 0;
    std::unique_ptr<QThreadPool> m_pool;
    QStringList m_lstErrores;
};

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
    if (m_grabado) booFinDocumento();
    if (m_pintor) m_pintor->end();
}

void ImpresoraQt::FijarDocumentosPendientes(std::shared_ptr<DocumentosPdfPendientes> p_pendientes) {
    m_pendientes = booEsPdf() && booTextoEnHilos() ? std::move(p_pendientes) : nullptr;
}

bool ImpresoraQt::booDocumentoAbierto() const { return m_pintor || m_grabado; }

bool ImpresoraQt::booPaginaSiguiente() {
    m_rectArea = rectArea(m_printer->pageLayout(), m_printer->resolution());
    if (m_grabado) {
        m_grabado->lstPaginas.push_back({m_printer->pageLayout(), {}});
        return true;
    }
    if (!m_printer->newPage()) return false;
    // Like a printer, the device draws nothing outside the printable area of the page.
    m_pintor->setClipRect(m_rectArea);
    return true;
}

void ImpresoraQt::Dibujar(OrdenDibujo&& p_orden) {
    if (m_grabado) {
        m_grabado->lstPaginas.back().lstOrdenes.push_back(std::move(p_orden));
        return;
    }
    PintarOrden(*m_pintor, p_orden, m_fuente);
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
    // At a printer's resolution the outlines need no fitting to the pixel grid: without hinting the
    // page looks the same and its glyphs cost far less to make.
    fuente.setHintingPreference(QFont::PreferNoHinting);
    if (!booHayFamilia(p_strNombre)) {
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

QString ImpresoraQt::strNuevoFicheroPdf(bool p_booCrear) {
    QString strCarpeta = QDir::tempPath();
    if (!m_strCarpetaPdf.isEmpty()) {
        strCarpeta = strRutaLocal(m_strCarpetaPdf);
        if (!QDir().mkpath(strCarpeta)) {
            booFallo(QStringLiteral("No se puede crear la carpeta %1").arg(strCarpeta));
            return {};
        }
    }
    const QString strTrabajo = strNombreFicheroTrabajo(m_strNombreTrabajo);
    const QString strBase = QDir(strCarpeta).filePath(
        strTrabajo + u'_' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")));
    // Created here, exclusively, with what the umask leaves, as the document written later will be: that
    // one only reserves its name, and its file appears whole when it is written.
    for (int intIntento = 0; intIntento < 100; ++intIntento) {
        const QString strRuta =
            strBase + (intIntento == 0 ? QString() : QStringLiteral("_%1").arg(intIntento)) + QStringLiteral(".pdf");
        if (!p_booCrear) {
            if (booReservarNombre(strRuta)) return strRuta;
            continue;
        }
        QFile fic(strRuta);
        if (fic.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return strRuta;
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
    bool booNombrado = false;
    if (booEsPdf()) {
        QString strRuta = m_strFicheroFijado;
        if (strRuta.isEmpty()) {
            strRuta = strNuevoFicheroPdf(!m_pendientes);
            if (strRuta.isEmpty()) return false;
            booCreado = !m_pendientes;
            booNombrado = true;
        } else if (!m_pendientes && !QFileInfo::exists(strRuta)) {
            QFile fic(strRuta);
            if (!fic.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return booFallo(QStringLiteral("No se puede crear el fichero %1: %2").arg(strRuta, fic.errorString()));
            booCreado = true;
        }
        m_printer->setOutputFileName(strRuta);
        m_strFicheroPdf = strRuta;
    }
    m_printer->setDocName(m_strNombreTrabajo.isEmpty() ? QStringLiteral("ZRM") : m_strNombreTrabajo);
    m_rectArea = rectArea(m_printer->pageLayout(), m_printer->resolution());
    if (m_pendientes) {
        auto doc = std::make_unique<DocumentoPdfGrabado>();
        doc->lstPaginas.push_back({m_printer->pageLayout(), {}});
        doc->intResolucion = m_printer->resolution();
        doc->strTitulo = m_printer->docName();
        doc->strFichero = m_strFicheroPdf;
        doc->booNombrado = booNombrado;
        m_grabado = std::move(doc);
        return true;
    }
    auto pintor = std::make_unique<QPainter>();
    if (!pintor->begin(m_printer.get())) {
        if (booCreado) QFile::remove(m_strFicheroPdf);
        return booFallo(booEsPdf() ? QStringLiteral("No se puede escribir el fichero %1").arg(m_strFicheroPdf)
                                   : QStringLiteral("No se puede imprimir en %1").arg(m_strNombre));
    }
    PrepararPintor(*pintor);
    pintor->setClipRect(m_rectArea);
    pintor->setFont(m_fuente);
    m_pintor = std::move(pintor);
    return true;
}

bool ImpresoraQt::booEmpezarDibujo() {
    if (!booDocumentoAbierto()) return booAbrirDocumento();
    if (m_booPaginaPendiente) {
        if (!booPaginaSiguiente())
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
            // The position moves on by the whole text, whatever of it lies inside the area.
            double dblX = dblPixeles(m_dblX);
            const double dblArriba = dblPixeles(m_dblY);
            QString strDentro = strParteDentro(strLinea, fm, dblX, dblArriba, m_rectArea);
            if (!strDentro.isEmpty()) {
                OrdenDibujo orden;
                orden.tipo = OrdenDibujo::Tipo::Texto;
                orden.p1 = QPointF(dblX, dblArriba + fm.ascent());
                orden.strTexto = std::move(strDentro);
                orden.strFuente = m_strFuente;
                orden.dblPuntos = m_dblTamanoFuente;
                orden.booNegrita = m_booNegrita;
                orden.booCursiva = m_booCursiva;
                orden.booSubrayado = m_booSubrayado;
                orden.color = m_color;
                Dibujar(std::move(orden));
            }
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
    OrdenDibujo orden;
    orden.tipo = OrdenDibujo::Tipo::Linea;
    orden.p1 = QPointF(dblPixeles(p_dblX1), dblPixeles(p_dblY1));
    orden.p2 = QPointF(dblPixeles(p_dblX2), dblPixeles(p_dblY2));
    orden.color = m_color;
    orden.intGrosor = m_intGrosor;
    Dibujar(std::move(orden));
    m_dblX = p_dblX2;
    m_dblY = p_dblY2;
    return true;
}

bool ImpresoraQt::booCaja(double p_dblX1, double p_dblY1, double p_dblX2, double p_dblY2, bool p_booRelleno) {
    if (!booEmpezarDibujo()) return false;
    OrdenDibujo orden;
    orden.tipo = OrdenDibujo::Tipo::Caja;
    orden.rect =
        QRectF(QPointF(dblPixeles(p_dblX1), dblPixeles(p_dblY1)), QPointF(dblPixeles(p_dblX2), dblPixeles(p_dblY2)))
            .normalized();
    orden.color = m_color;
    orden.intGrosor = m_intGrosor;
    orden.booRelleno = p_booRelleno;
    Dibujar(std::move(orden));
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
    OrdenDibujo orden;
    orden.tipo = OrdenDibujo::Tipo::Imagen;
    orden.rect = QRectF(dblPixeles(p_dblX), dblPixeles(p_dblY), dblPixeles(p_dblAncho), dblPixeles(p_dblAlto));
    orden.img = p_img;
    Dibujar(std::move(orden));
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
    if (!booDocumentoAbierto() && !booAbrirDocumento()) return false;
    if (m_booPaginaPendiente && !booPaginaSiguiente())
        return booFallo(QStringLiteral("No se puede empezar una página nueva en %1").arg(m_strNombre));
    m_booPaginaPendiente = true;
    m_dblX = 0;
    m_dblY = 0;
    return true;
}

void ImpresoraQt::CerrarEstado() {
    m_pintor.reset();
    m_grabado.reset();
    m_booPaginaPendiente = false;
    m_dblX = 0;
    m_dblY = 0;
}

bool ImpresoraQt::booFinDocumento() {
    if (m_grabado) {
        m_pendientes->Encargar(std::move(m_grabado));
        CerrarEstado();
        return true;
    }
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
    if (m_grabado) {
        // Nothing of it was written: its name is free again.
        if (m_grabado->booNombrado) LiberarNombre(m_grabado->strFichero);
        CerrarEstado();
        m_strFicheroPdf.clear();
        return true;
    }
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
        if (m_pendientes) imp->FijarDocumentosPendientes(m_pendientes);
        return imp;
    }
    return nullptr;
}

ProveedorImpresorasQt::~ProveedorImpresorasQt() { lstEsperarDocumentos(); }

QString ProveedorImpresorasQt::strCarpetaDocumentosPdf() const {
    return QDir::cleanPath(m_strCarpetaPdf.isEmpty() ? QDir::tempPath() : strRutaLocal(m_strCarpetaPdf));
}

void ProveedorImpresorasQt::FijarDocumentosEnParalelo(bool p_booParalelo) {
    if (p_booParalelo && !m_pendientes) m_pendientes = std::make_shared<DocumentosPdfPendientes>();
    if (!p_booParalelo) m_pendientes.reset();
}

QStringList ProveedorImpresorasQt::lstEsperarDocumentos() {
    return m_pendientes ? m_pendientes->lstEsperar() : QStringList();
}

}  // namespace plataforma
