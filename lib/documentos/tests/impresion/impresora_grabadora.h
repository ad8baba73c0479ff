/*
 * Lets a test see what was printed, where and in which font, while a real PDF device does the
 * printing. The provider hands out printers by name, and each one notes every text in a shared
 * record just before passing it to its own device; the remaining calls go straight through, apart
 * from some page and job counting. The record is held by reference by the provider and its
 * printers, so it must outlive them all. Jobs are numbered from the count of those already ended,
 * so printers sharing a record must finish one job before the next begins.
 */
#pragma once

#include "plataforma/Impresora.h"
#include "plataforma/ImpresoraQt.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace pruebas_documentos_impresion {

// One line a recording printer was asked to print, with where and how.
struct LineaImpresa {
    QString strTexto;
    double dblX = 0;
    double dblY = 0;
    double dblAlto = 0;  // the printer's line height in that font
    QString strFuente;
    double dblTamano = 0;
    bool booNegrita = false;
    int intTrabajo = 0;  // 1 the first job
    int intPagina = 0;   // 1 the first page of its job
    QString strImpresora;
    plataforma::Orientacion orientacion = plataforma::Orientacion::Vertical;
};

// What one or more printers did, in the order they did it. Nothing here resets it, so a second run
// over the same record continues the job numbers.
struct RegistroImpresion {
    QList<LineaImpresa> lstLineas;
    // The jobs ended, and the PDF file each one wrote.
    int intTrabajos = 0;
    // Grows together with intTrabajos, so the file of job n is at index n - 1.
    QStringList lstPdf;
    // The names exactly as passed to Crear, including empty ones and those that matched no
    // printer.
    QStringList lstPedidas;

    // Copies the lines in the order they were printed, which need not be top to bottom; a job or
    // page without text gives an empty list.
    QList<LineaImpresa> lstPagina(int p_intTrabajo, int p_intPagina) const {
        QList<LineaImpresa> lst;
        for (const LineaImpresa& l : lstLineas)
            if (l.intTrabajo == p_intTrabajo && l.intPagina == p_intPagina) lst.append(l);
        return lst;
    }
    // The highest page holding text, not the number of page breaks: text on pages 1 and 3 gives 3,
    // and a blank last page is not counted. A job without text gives 0.
    int intPaginas(int p_intTrabajo) const {
        int intMax = 0;
        for (const LineaImpresa& l : lstLineas)
            if (l.intTrabajo == p_intTrabajo) intMax = std::max(intMax, l.intPagina);
        return intMax;
    }
};

// The platform's PDF device under the name of a printer, keeping every line it prints: the metrics and
// the file are the real device's.
class ImpresoraGrabadora : public plataforma::IImpresora {
public:
    // The PDF folder is fixed on the device here, before any job can start.
    ImpresoraGrabadora(RegistroImpresion& p_r, const QString& p_strNombre, const QString& p_strCarpetaPdf)
        : m_r(p_r), m_strNombre(p_strNombre), m_base(std::make_unique<plataforma::ImpresoraQt>()) {
        m_base->FijarCarpetaPdf(p_strCarpetaPdf);
    }
    QString strNombreDispositivo() const override { return m_strNombre; }
    void FijarNombreTrabajo(const QString& p) override { m_base->FijarNombreTrabajo(p); }
    QString strNombreTrabajo() const override { return m_base->strNombreTrabajo(); }
    void FijarFicheroPdf(const QString& p) override { m_base->FijarFicheroPdf(p); }
    QString strFicheroPdf() const override { return m_base->strFicheroPdf(); }
    bool booFijarOrientacion(plataforma::Orientacion p) override { return m_base->booFijarOrientacion(p); }
    plataforma::Orientacion orientacion() const override { return m_base->orientacion(); }
    double dblAnchoPagina() const override { return m_base->dblAnchoPagina(); }
    double dblAltoPagina() const override { return m_base->dblAltoPagina(); }
    void FijarFuente(const QString& p) override { m_base->FijarFuente(p); }
    QString strFuente() const override { return m_base->strFuente(); }
    void FijarTamanoFuente(double p) override { m_base->FijarTamanoFuente(p); }
    double dblTamanoFuente() const override { return m_base->dblTamanoFuente(); }
    void FijarNegrita(bool p) override { m_base->FijarNegrita(p); }
    bool booNegrita() const override { return m_base->booNegrita(); }
    void FijarCursiva(bool p) override { m_base->FijarCursiva(p); }
    bool booCursiva() const override { return m_base->booCursiva(); }
    void FijarSubrayado(bool p) override { m_base->FijarSubrayado(p); }
    bool booSubrayado() const override { return m_base->booSubrayado(); }
    void FijarColor(const QColor& p) override { m_base->FijarColor(p); }
    void FijarGrosorLinea(int p) override { m_base->FijarGrosorLinea(p); }
    double dblAnchoTexto(const QString& p) const override { return m_base->dblAnchoTexto(p); }
    double dblAltoTexto(const QString& p) const override { return m_base->dblAltoTexto(p); }
    double dblX() const override { return m_base->dblX(); }
    void FijarX(double p) override { m_base->FijarX(p); }
    double dblY() const override { return m_base->dblY(); }
    void FijarY(double p) override { m_base->FijarY(p); }
    // A job opens with its first text, not with a drawing or a font change. The line is noted
    // before the device prints it, because printing can move the position that dblX and dblY
    // report.
    bool booImprimir(const QString& p_str, bool p_booSinSalto) override {
        if (!m_booTrabajo) {
            m_booTrabajo = true;
            // intTrabajos counts only ended jobs, so after two of them the open one is 3.
            m_intTrabajo = m_r.intTrabajos + 1;
            m_intPagina = 1;
        }
        LineaImpresa l;
        l.strTexto = p_str;
        l.dblX = m_base->dblX();
        l.dblY = m_base->dblY();
        // Measured on a fixed letter so that the height depends on the font alone, whatever the
        // text, even an empty one.
        l.dblAlto = m_base->dblAltoTexto(QStringLiteral("X"));
        l.strFuente = m_base->strFuente();
        l.dblTamano = m_base->dblTamanoFuente();
        l.booNegrita = m_base->booNegrita();
        l.intTrabajo = m_intTrabajo;
        l.intPagina = m_intPagina;
        l.strImpresora = m_strNombre;
        l.orientacion = m_base->orientacion();
        // Added before the device answers, so a line it fails to print is in the record too.
        m_r.lstLineas.append(l);
        return m_base->booImprimir(p_str, p_booSinSalto);
    }
    bool booLinea(double a, double b, double c, double d) override { return m_base->booLinea(a, b, c, d); }
    bool booCaja(double a, double b, double c, double d, bool e) override { return m_base->booCaja(a, b, c, d, e); }
    bool booImagen(const QImage& i, double a, double b, double c, double d) override {
        return m_base->booImagen(i, a, b, c, d);
    }
    bool booImagenFichero(const QString& f, double a, double b, double c, double d) override {
        return m_base->booImagenFichero(f, a, b, c, d);
    }
    bool booNuevaPagina() override {
        // Breaks before the first text leave the count alone, as the job's first text always
        // starts page 1.
        if (m_booTrabajo) ++m_intPagina;
        return m_base->booNuevaPagina();
    }
    bool booFinDocumento() override {
        // The device closes the document first and its file name is read afterwards. The job is
        // counted whatever the result, which goes back to the caller unchanged.
        const bool boo = m_base->booFinDocumento();
        // Ending a document that printed no text adds neither a job nor a file to the record.
        if (m_booTrabajo) {
            ++m_r.intTrabajos;
            m_r.lstPdf.append(m_base->strFicheroPdf());
        }
        // The next text will open a new job with a new number, back at page 1.
        m_booTrabajo = false;
        return boo;
    }
    bool booCancelarDocumento() override { return m_base->booCancelarDocumento(); }
    QString strUltimoError() const override { return m_base->strUltimoError(); }

private:
    RegistroImpresion& m_r;
    QString m_strNombre;
    std::unique_ptr<plataforma::ImpresoraQt> m_base;
    // True from the first text of a job until booFinDocumento; the two numbers below have a
    // meaning only meanwhile.
    bool m_booTrabajo = false;
    int m_intTrabajo = 0;
    int m_intPagina = 0;
};

// Printers of the given names, the first the default, each a recording PDF device writing into the
// folder; an empty list is the machine without printers.
class ProveedorGrabador : public plataforma::IProveedorImpresoras {
public:
    ProveedorGrabador(RegistroImpresion& p_r, QStringList p_lstNombres, QString p_strCarpetaPdf)
        : m_r(p_r), m_lstNombres(std::move(p_lstNombres)), m_strCarpetaPdf(std::move(p_strCarpetaPdf)) {}
    QStringList lstImpresoras() const override { return m_lstNombres; }
    QString strPredeterminada() const override { return m_lstNombres.isEmpty() ? QString() : m_lstNombres.first(); }
    // Notes the request before resolving it, then takes an empty name as the default printer and
    // compares without case. The printer carries the spelling of the list: with "Laser" listed,
    // asking for "LASER" gives a printer named "Laser" while lstPedidas keeps "LASER". An unknown
    // name, or any name when the list is empty, gives null.
    std::unique_ptr<plataforma::IImpresora> Crear(const QString& p_strNombre) override {
        m_r.lstPedidas.append(p_strNombre);
        const QString strNombre = p_strNombre.isEmpty() ? strPredeterminada() : p_strNombre;
        for (const QString& str : m_lstNombres)
            if (str.compare(strNombre, Qt::CaseInsensitive) == 0)
                return std::make_unique<ImpresoraGrabadora>(m_r, str, m_strCarpetaPdf);
        return nullptr;
    }

private:
    RegistroImpresion& m_r;
    QStringList m_lstNombres;
    QString m_strCarpetaPdf;
};

}  // namespace pruebas_documentos_impresion
