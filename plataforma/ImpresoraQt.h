#pragma once

#include "Impresora.h"

#include <QFont>
#include <QRectF>

#include <memory>

class QPainter;
class QPrinter;

namespace plataforma {

class DocumentosPdfPendientes;
struct DocumentoPdfGrabado;
struct OrdenDibujo;

// The printer object over QPrinter and QPainter; the PDF device writes a PDF file.
class ImpresoraQt : public IImpresora {
public:
    explicit ImpresoraQt(const QString& p_strNombre = kImpresoraPdf);
    ~ImpresoraQt() override;
    ImpresoraQt(const ImpresoraQt&) = delete;
    ImpresoraQt& operator=(const ImpresoraQt&) = delete;

    QString strNombreDispositivo() const override { return m_strNombre; }
    void FijarNombreTrabajo(const QString& p_strNombre) override { m_strNombreTrabajo = p_strNombre; }
    QString strNombreTrabajo() const override { return m_strNombreTrabajo; }
    void FijarFicheroPdf(const QString& p_strRuta) override { m_strFicheroFijado = p_strRuta; }
    QString strFicheroPdf() const override { return m_strFicheroPdf; }
    // For the PDF device: the folder of the documents that get no file of their own (FijarFicheroPdf),
    // each named after the print job and the time; created when the first of them is written. Empty (the
    // default): the temporary folder.
    void FijarCarpetaPdf(const QString& p_strCarpeta) { m_strCarpetaPdf = p_strCarpeta; }
    QString strCarpetaPdf() const { return m_strCarpetaPdf; }
    // For the PDF device: with a set of pending documents, a document is recorded while it is painted
    // and written into its file by another thread once it ends; booFinDocumento() returns at once and
    // the file is complete only after the set's wait, which also gives its errors. Without one (the
    // default), or where text cannot be drawn outside the GUI thread, the file is written as it is
    // painted and complete when booFinDocumento() returns.
    void FijarDocumentosPendientes(std::shared_ptr<DocumentosPdfPendientes> p_pendientes);

    bool booFijarOrientacion(Orientacion p_orientacion) override;
    Orientacion orientacion() const override;
    double dblAnchoPagina() const override;
    double dblAltoPagina() const override;

    void FijarFuente(const QString& p_strNombre) override;
    QString strFuente() const override { return m_strFuente; }
    void FijarTamanoFuente(double p_dblPuntos) override;
    double dblTamanoFuente() const override { return m_dblTamanoFuente; }
    void FijarNegrita(bool p_booNegrita) override;
    bool booNegrita() const override { return m_booNegrita; }
    void FijarCursiva(bool p_booCursiva) override;
    bool booCursiva() const override { return m_booCursiva; }
    void FijarSubrayado(bool p_booSubrayado) override;
    bool booSubrayado() const override { return m_booSubrayado; }
    void FijarColor(const QColor& p_color) override { m_color = p_color; }
    void FijarGrosorLinea(int p_intPixeles) override { m_intGrosor = p_intPixeles < 1 ? 1 : p_intPixeles; }

    double dblAnchoTexto(const QString& p_strTexto) const override;
    double dblAltoTexto(const QString& p_strTexto) const override;

    double dblX() const override { return m_dblX; }
    void FijarX(double p_dblX) override { m_dblX = p_dblX; }
    double dblY() const override { return m_dblY; }
    void FijarY(double p_dblY) override { m_dblY = p_dblY; }

    bool booImprimir(const QString& p_strTexto, bool p_booSinSalto = false) override;
    bool booLinea(double p_dblX1, double p_dblY1, double p_dblX2, double p_dblY2) override;
    bool booCaja(double p_dblX1, double p_dblY1, double p_dblX2, double p_dblY2, bool p_booRelleno = false) override;
    bool booImagen(const QImage& p_img, double p_dblX, double p_dblY, double p_dblAncho, double p_dblAlto) override;
    bool booImagenFichero(const QString& p_strFichero, double p_dblX, double p_dblY, double p_dblAncho,
                          double p_dblAlto) override;

    bool booNuevaPagina() override;
    bool booFinDocumento() override;
    bool booCancelarDocumento() override;

    QString strUltimoError() const override { return m_strUltimoError; }

    // The font actually used for a requested name: a name the system lacks keeps its kind (fixed
    // pitch, serif or sans serif), so listings in "Courier New" stay aligned.
    static QFont fuenteResuelta(const QString& p_strNombre, double p_dblPuntos, bool p_booNegrita, bool p_booCursiva,
                                bool p_booSubrayado);

private:
    bool booEsPdf() const;
    bool booEmpezarDibujo();
    bool booAbrirDocumento();
    bool booDocumentoAbierto() const;
    bool booPaginaSiguiente();
    void Dibujar(OrdenDibujo&& p_orden);
    QString strNuevoFicheroPdf(bool p_booCrear);
    void CerrarEstado();
    void ActualizarFuente();
    double dblPixeles(double p_dblTwips) const;
    double dblTwips(double p_dblPixeles) const;
    bool booFallo(const QString& p_strTexto);

    QString m_strNombre;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_pintor;
    QString m_strNombreTrabajo;
    QString m_strFicheroFijado;
    QString m_strCarpetaPdf;
    QString m_strFicheroPdf;
    QString m_strFuente;
    double m_dblTamanoFuente;
    bool m_booNegrita = false;
    bool m_booCursiva = false;
    bool m_booSubrayado = false;
    QFont m_fuente;
    QColor m_color = Qt::black;
    int m_intGrosor = 1;
    double m_dblX = 0;
    double m_dblY = 0;
    bool m_booPaginaPendiente = false;
    // The printable area of the page being drawn, in the painter's pixels.
    QRectF m_rectArea;
    QString m_strUltimoError;
    std::shared_ptr<DocumentosPdfPendientes> m_pendientes;
    std::unique_ptr<DocumentoPdfGrabado> m_grabado;
};

// The installed printers followed by kImpresoraPdf, which is therefore never missing; the system's
// default printer is the default, or kImpresoraPdf where no printer is installed.
class ProveedorImpresorasQt : public IProveedorImpresoras {
public:
    QStringList lstImpresoras() const override;
    QString strPredeterminada() const override;
    std::unique_ptr<IImpresora> Crear(const QString& p_strNombre) override;

    // The PDF folder (ImpresoraQt::FijarCarpetaPdf) of every printer created from now on.
    void FijarCarpetaPdf(const QString& p_strCarpeta) { m_strCarpetaPdf = p_strCarpeta; }
    QString strCarpetaPdf() const { return m_strCarpetaPdf; }
    // That folder as the device finds it, or the temporary folder when none was given.
    QString strCarpetaDocumentosPdf() const override;
    // Whether the PDF device of every printer created from now on writes its files in other threads
    // (ImpresoraQt::FijarDocumentosPendientes); off by default. lstEsperarDocumentos() waits for them,
    // as does the provider's end.
    void FijarDocumentosEnParalelo(bool p_booParalelo);
    QStringList lstEsperarDocumentos() override;
    ~ProveedorImpresorasQt() override;

private:
    QString m_strCarpetaPdf;
    std::shared_ptr<DocumentosPdfPendientes> m_pendientes;
};

}  // namespace plataforma
