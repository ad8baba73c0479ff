#pragma once

#include "plataforma/Impresora.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

namespace pruebas_datos {

// The PDF device, writing under p_strCarpeta, installed for the object's life; the provider before it
// comes back afterwards.
class DispositivoPdfEnUso {
public:
    explicit DispositivoPdfEnUso(const QString& p_strCarpeta);
    ~DispositivoPdfEnUso();
    DispositivoPdfEnUso(const DispositivoPdfEnUso&) = delete;
    DispositivoPdfEnUso& operator=(const DispositivoPdfEnUso&) = delete;

private:
    std::unique_ptr<plataforma::IProveedorImpresoras> m_anterior;
};

// One word of a PDF as pdftotext reads it back: its page (from 1), its text and its box, in twips from
// the top left corner of the printable area.
struct PalabraPdf {
    int intPagina = 0;
    QString strTexto;
    QRectF rect;
};

struct LecturaPdf {
    int intPaginas = 0;
    QList<PalabraPdf> lstPalabras;
    QString strTitulo;
    // The names of the fonts the PDF uses.
    QStringList lstFuentes;
};

// Runs a program of the poppler utilities and gives its standard output; false when it does not end well.
bool booEjecutar(const QString& p_strPrograma, const QStringList& p_lstArgumentos, QString* p_strSalida = nullptr);

// Reads a PDF's words (pdftotext -bbox), title (pdfinfo) and fonts (pdffonts); the printable area starts
// p_dblMargenX and p_dblMargenY twips from the sheet's corner.
bool booLeerPdf(const QString& p_strPdf, double p_dblMargenX, double p_dblMargenY, LecturaPdf& p_pdf);

// The words of a page whose centre lies in a rectangle, top to bottom and left to right.
QList<PalabraPdf> lstPalabrasEn(const LecturaPdf& p_pdf, int p_intPagina, const QRectF& p_rect);

// Writes one PNG per page (pdftoppm, grey, p_intPuntosPulgada) as <p_strBase>-<page>.png and gives the
// pictures in page order; empty on failure.
QList<QImage> lstPaginasPng(const QString& p_strPdf, const QString& p_strBase, int p_intPuntosPulgada);

// The share of dark pixels of a picture inside a rectangle.
double dblOscuro(const QImage& p_img, const QRect& p_rect);

}  // namespace pruebas_datos
