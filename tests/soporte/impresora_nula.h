/*
 * Implements the whole printer interface without output: drawing and page calls report success,
 * and some settings are held in protected fields so that code which sets a value and reads it back
 * finds it. Page size and text measures are fixed numbers, which makes layout results predictable
 * without real fonts. A derived test printer overrides the calls it wants to observe and can read
 * the held state directly.
 */
#pragma once

// Include only from tests that link plataforma_impresion.
#include "plataforma/Impresora.h"

#include <QColor>
#include <QImage>

namespace soporte_pruebas {

// A printer device named "Prueba" that accepts everything and draws nothing. Test printers derive
// from it and override only what they record.
class ImpresoraNula : public plataforma::IImpresora {
public:
    QString strNombreDispositivo() const override { return QStringLiteral("Prueba"); }
    void FijarNombreTrabajo(const QString& p_str) override { m_strNombreTrabajo = p_str; }
    QString strNombreTrabajo() const override { return m_strNombreTrabajo; }
    // The path is dropped, and strFicheroPdf answers with an empty string whatever was set.
    void FijarFicheroPdf(const QString&) override {}
    QString strFicheroPdf() const override { return QString(); }
    bool booFijarOrientacion(plataforma::Orientacion p_orientacion) override {
        m_orientacion = p_orientacion;
        return true;
    }
    plataforma::Orientacion orientacion() const override { return m_orientacion; }
    // The page is ten times wider than it is high, in the same units as the text measures below.
    double dblAnchoPagina() const override { return 10000; }
    double dblAltoPagina() const override { return 1000; }
    void FijarFuente(const QString& p_str) override { m_strFuente = p_str; }
    QString strFuente() const override { return m_strFuente; }
    void FijarTamanoFuente(double p_dbl) override { m_dblTamano = p_dbl; }
    double dblTamanoFuente() const override { return m_dblTamano; }
    void FijarNegrita(bool p_boo) override { m_booNegrita = p_boo; }
    bool booNegrita() const override { return m_booNegrita; }
    // Italic and underline are not held, unlike bold: their getters answer false even after being
    // set to true.
    void FijarCursiva(bool) override {}
    bool booCursiva() const override { return false; }
    void FijarSubrayado(bool) override {}
    bool booSubrayado() const override { return false; }
    void FijarColor(const QColor&) override {}
    void FijarGrosorLinea(int) override {}
    // Ten units for each UTF-16 unit, whatever the font, size or bold: "Total" measures 50, and an
    // empty string 0.
    double dblAnchoTexto(const QString& p_str) const override { return 10.0 * p_str.size(); }
    double dblAltoTexto(const QString&) const override { return 100; }
    double dblX() const override { return m_dblX; }
    void FijarX(double p_dbl) override { m_dblX = p_dbl; }
    double dblY() const override { return m_dblY; }
    void FijarY(double p_dbl) override { m_dblY = p_dbl; }
    // Printing leaves m_dblX and m_dblY where they were; the position changes through FijarX and
    // FijarY.
    bool booImprimir(const QString&, bool) override { return true; }
    bool booLinea(double, double, double, double) override { return true; }
    bool booCaja(double, double, double, double, bool) override { return true; }
    bool booImagen(const QImage&, double, double, double, double) override { return true; }
    bool booImagenFichero(const QString&, double, double, double, double) override { return true; }
    // The position is not reset here either, so a caller that wants the top of the new page must
    // set Y itself.
    bool booNuevaPagina() override { return true; }
    bool booFinDocumento() override { return true; }
    bool booCancelarDocumento() override { return true; }
    QString strUltimoError() const override { return QString(); }

protected:
    plataforma::Orientacion m_orientacion = plataforma::Orientacion::Vertical;
    QString m_strNombreTrabajo;
    QString m_strFuente;
    double m_dblTamano = 0;
    bool m_booNegrita = false;
    double m_dblX = 0;
    double m_dblY = 0;
};

}  // namespace soporte_pruebas
