#pragma once

#include "Servicio.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QPrinter;

namespace plataforma {

// The device that prints to a PDF file; always in the printer list.
inline const QString kImpresoraPdf = QStringLiteral("PDF");

// Orientation with the original's numbers.
enum class Orientacion : int { Vertical = 1, Horizontal = 2 };

// The printer object the print code drives: positions and sizes in twips (1/1440 inch) from the
// top-left corner of the printable area. Nothing throws; what fails returns false and leaves its
// reason in strUltimoError().
class IImpresora {
public:
    virtual ~IImpresora() = default;

    virtual QString strNombreDispositivo() const = 0;
    // For the PDF device: the file the next document goes to. Other devices ignore it.
    virtual void FijarFicheroPdf(const QString& p_strRuta) = 0;
    // For the PDF device: the file of the document in progress or of the last one ended.
    virtual QString strFicheroPdf() const = 0;

    // Takes effect on the page that starts next.
    virtual bool booFijarOrientacion(Orientacion p_orientacion) = 0;
    virtual Orientacion orientacion() const = 0;
    // The printable area of the page (the original's ScaleWidth and ScaleHeight).
    virtual double dblAnchoPagina() const = 0;
    virtual double dblAltoPagina() const = 0;

    virtual void FijarFuente(const QString& p_strNombre) = 0;
    virtual QString strFuente() const = 0;
    virtual void FijarTamanoFuente(double p_dblPuntos) = 0;
    virtual double dblTamanoFuente() const = 0;
    virtual void FijarNegrita(bool p_booNegrita) = 0;
    virtual bool booNegrita() const = 0;
    virtual void FijarCursiva(bool p_booCursiva) = 0;
    virtual bool booCursiva() const = 0;
    virtual void FijarSubrayado(bool p_booSubrayado) = 0;
    virtual bool booSubrayado() const = 0;
    // Colour of text, lines and filled boxes (the original's ForeColor).
    virtual void FijarColor(const QColor& p_color) = 0;
    // Line width in device pixels (the original's DrawWidth); 1 at least.
    virtual void FijarGrosorLinea(int p_intPixeles) = 0;

    // Size of a text in the current font; a text of several lines measures its widest line and all
    // its lines together.
    virtual double dblAnchoTexto(const QString& p_strTexto) const = 0;
    virtual double dblAltoTexto(const QString& p_strTexto) const = 0;

    // The current position (the original's CurrentX and CurrentY).
    virtual double dblX() const = 0;
    virtual void FijarX(double p_dblX) = 0;
    virtual double dblY() const = 0;
    virtual void FijarY(double p_dblY) = 0;

    // Prints a text with its top at the current position. Then the position goes to the start of
    // the next line, or, with p_booSinSalto, to the end of the text on the same line.
    virtual bool booImprimir(const QString& p_strTexto, bool p_booSinSalto = false) = 0;
    virtual bool booLinea(double p_dblX1, double p_dblY1, double p_dblX2, double p_dblY2) = 0;
    virtual bool booCaja(double p_dblX1, double p_dblY1, double p_dblX2, double p_dblY2, bool p_booRelleno = false) = 0;
    // Draws a picture scaled into a rectangle; a width or height of 0 takes the picture's own size.
    virtual bool booImagen(const QImage& p_img, double p_dblX, double p_dblY, double p_dblAncho, double p_dblAlto) = 0;
    // The same from any picture file Qt can read (PNG, BMP, JPEG...).
    virtual bool booImagenFichero(const QString& p_strFichero, double p_dblX, double p_dblY, double p_dblAncho,
                                  double p_dblAlto) = 0;

    // A page ends only when something is drawn after this, so that ending the document right after
    // a new page does not add a blank one.
    virtual bool booNuevaPagina() = 0;
    // Ends the document and sends it (the original's EndDoc); true when nothing was printed.
    virtual bool booFinDocumento() = 0;
    // Drops the document in progress (the original's KillDoc): the PDF device deletes its file; a
    // printer whose driver cannot withdraw the job prints what it got, and this returns false.
    virtual bool booCancelarDocumento() = 0;

    virtual QString strUltimoError() const = 0;
};

// The printer object over QPrinter and QPainter; the PDF device writes a PDF file.
class ImpresoraQt : public IImpresora {
public:
    explicit ImpresoraQt(const QString& p_strNombre = kImpresoraPdf);
    ~ImpresoraQt() override;
    ImpresoraQt(const ImpresoraQt&) = delete;
    ImpresoraQt& operator=(const ImpresoraQt&) = delete;

    QString strNombreDispositivo() const override { return m_strNombre; }
    void FijarFicheroPdf(const QString& p_strRuta) override { m_strFicheroFijado = p_strRuta; }
    QString strFicheroPdf() const override { return m_strFicheroPdf; }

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
    QString strNuevoFicheroPdf();
    void CerrarEstado();
    void ActualizarFuente();
    double dblPixeles(double p_dblTwips) const;
    double dblTwips(double p_dblPixeles) const;
    bool booFallo(const QString& p_strTexto);

    QString m_strNombre;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_pintor;
    QString m_strFicheroFijado;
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
    QString m_strUltimoError;
};

// Where the printer list and the printers come from: the program uses the Qt one, a test installs
// its own (an empty list reaches the "no printer installed" branches).
class IProveedorImpresoras {
public:
    virtual ~IProveedorImpresoras() = default;
    virtual QStringList lstImpresoras() const = 0;
    // Empty when the list is empty.
    virtual QString strPredeterminada() const = 0;
    // The printer of that name (without regard to case), the default one for an empty name, or
    // nullptr when there is no such printer.
    virtual std::unique_ptr<IImpresora> Crear(const QString& p_strNombre) = 0;
};

// The installed printers followed by kImpresoraPdf, which is therefore never missing; the system's
// default printer is the default, or kImpresoraPdf where no printer is installed.
class ProveedorImpresorasQt : public IProveedorImpresoras {
public:
    QStringList lstImpresoras() const override;
    QString strPredeterminada() const override;
    std::unique_ptr<IImpresora> Crear(const QString& p_strNombre) override;
};

// The provider in use; the Qt one until another is installed.
template <>
std::unique_ptr<IProveedorImpresoras> Servicio<IProveedorImpresoras>::Defecto();
IProveedorImpresoras& ProveedorImpresoras();
// Installs a provider (nullptr puts the Qt one back) and returns the one it replaces.
std::unique_ptr<IProveedorImpresoras> InstalarProveedorImpresoras(std::unique_ptr<IProveedorImpresoras> p_proveedor);

}  // namespace plataforma
