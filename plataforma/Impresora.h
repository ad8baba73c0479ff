#pragma once

#include "Servicio.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace plataforma {

// The device that prints to a PDF file; always in the list of the Qt provider.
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
    // The name of the print job, given to the next document when it starts (the PDF device's title); a
    // document already started keeps its name. Empty: the device's own name for its jobs.
    virtual void FijarNombreTrabajo(const QString& p_strNombre) { (void)p_strNombre; }
    virtual QString strNombreTrabajo() const { return QString(); }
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
    // Draws a picture scaled into a rectangle; a width or height of 0 takes the picture's natural size,
    // its pixels at its own resolution (imgLeerImagen).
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

// Reads a picture file, telling its format by its content whatever its name (the barcode pictures end
// in ".TMP"). A picture whose file gives no resolution counts as a screen one, 96 per inch, so that its
// natural size is its pixels × 1440 / 96 twips. A null picture, with the reason in *p_strError, when it
// cannot be read.
QImage imgLeerImagen(const QString& p_strFichero, QString* p_strError = nullptr);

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
    // Waits until every document its printers ended has been written, and gives the errors of those
    // that could not be (one text each, as strUltimoError() would have given it). A provider whose
    // printers finish their documents at once has nothing to wait for.
    virtual QStringList lstEsperarDocumentos() { return {}; }
    // The folder where its PDF device writes the documents that get no file of their own, as a user
    // finds it; empty when the provider does not tell.
    virtual QString strCarpetaDocumentosPdf() const { return {}; }
};

// The refusing recorder below is the default provider.
template <>
std::unique_ptr<IProveedorImpresoras> Servicio<IProveedorImpresoras>::Defecto();

// Where no printer can be reached (the library alone, before a program installs the Qt provider): keeps
// each printer it is asked for and gives none, so that printing fails the way it does without a printer.
class ProveedorImpresorasRegistro : public IProveedorImpresoras {
public:
    QStringList lstImpresoras() const override { return {}; }
    QString strPredeterminada() const override { return {}; }
    std::unique_ptr<IImpresora> Crear(const QString& p_strNombre) override;

    const QStringList& Pedidas() const { return m_lstPedidas; }

private:
    QStringList m_lstPedidas;
};

// The provider in use; a refusing recorder until a program installs the Qt one.
inline IProveedorImpresoras& ProveedorImpresoras() { return Servicio<IProveedorImpresoras>::EnUso(); }
// Installs a provider (nullptr puts the refusing recorder back) and returns the one it replaces.
inline std::unique_ptr<IProveedorImpresoras> InstalarProveedorImpresoras(
    std::unique_ptr<IProveedorImpresoras> p_proveedor) {
    return Servicio<IProveedorImpresoras>::Instalar(std::move(p_proveedor));
}

}  // namespace plataforma
