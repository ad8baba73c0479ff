#pragma once

#include "plataforma/Impresora.h"
#include "tests/soporte/impresora_nula.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace pruebas_impresion {

// What a recording printer was asked to do, in order.
struct Evento {
    enum class Tipo { Texto, Imagen, NuevaPagina, FinDocumento };
    Tipo tipo = Tipo::Texto;
    QString strTexto;  // the text; for a picture, its size in pixels "WxH"
    double dblX = 0;
    double dblY = 0;
    double dblAncho = 0;  // a picture's natural size in twips
    double dblAlto = 0;
    QString strFuente;
    double dblTamano = 0;
    QString strTrabajo;  // the job name in force when it was drawn
    QString strImpresora;
};

struct Registro {
    QList<Evento> lstEventos;
    // The text height of "[" that every printer reports, in twips.
    double dblAltoTexto = 181;
    // The face the printer reports back; empty: the one asked for.
    QString strFuenteReportada;
};

// A printer that keeps what it draws in a shared record, with the job name of the document each
// drawing belongs to; the job name is taken when the first drawing of a document is made.
class ImpresoraRegistro : public soporte_pruebas::ImpresoraNula {
public:
    ImpresoraRegistro(Registro& p_r, const QString& p_strNombre) : m_r(p_r), m_strNombre(p_strNombre) {}

    QString strNombreDispositivo() const override { return m_strNombre; }
    QString strFuente() const override { return m_r.strFuenteReportada.isEmpty() ? m_strFuente : m_r.strFuenteReportada; }
    double dblAltoTexto(const QString&) const override { return m_r.dblAltoTexto; }
    bool booImprimir(const QString& p_str, bool) override {
        Evento e = evento(Evento::Tipo::Texto);
        e.strTexto = p_str;
        m_r.lstEventos.append(e);
        return true;
    }
    bool booImagen(const QImage& p_img, double p_dblX, double p_dblY, double, double) override {
        Evento e = evento(Evento::Tipo::Imagen);
        e.dblX = p_dblX;
        e.dblY = p_dblY;
        e.strTexto = QStringLiteral("%1x%2").arg(p_img.width()).arg(p_img.height());
        e.dblAncho = p_img.width() * 1440.0 / (p_img.dotsPerMeterX() * 0.0254);
        e.dblAlto = p_img.height() * 1440.0 / (p_img.dotsPerMeterY() * 0.0254);
        m_r.lstEventos.append(e);
        return true;
    }
    bool booNuevaPagina() override {
        m_r.lstEventos.append(evento(Evento::Tipo::NuevaPagina));
        m_dblX = m_dblY = 0;
        return true;
    }
    bool booFinDocumento() override {
        if (m_booDocumento) m_r.lstEventos.append(evento(Evento::Tipo::FinDocumento));
        m_booDocumento = false;
        return true;
    }

private:
    Evento evento(Evento::Tipo p_tipo) {
        if (p_tipo != Evento::Tipo::FinDocumento && !m_booDocumento) {
            m_booDocumento = true;
            m_strTrabajoDocumento = m_strNombreTrabajo;
        }
        Evento e;
        e.tipo = p_tipo;
        e.dblX = m_dblX;
        e.dblY = m_dblY;
        e.strFuente = m_strFuente;
        e.dblTamano = m_dblTamano;
        e.strTrabajo = m_strTrabajoDocumento;
        e.strImpresora = m_strNombre;
        return e;
    }

    Registro& m_r;
    QString m_strNombre;
    bool m_booDocumento = false;
    QString m_strTrabajoDocumento;
};

// Printers of the given names, in that order (the first is the default); each one created records
// into the shared record. Keeps the names asked for.
class ProveedorRegistro : public plataforma::IProveedorImpresoras {
public:
    ProveedorRegistro(Registro& p_r, QStringList p_lstNombres) : m_r(p_r), m_lstNombres(std::move(p_lstNombres)) {}
    QStringList lstImpresoras() const override { return m_lstNombres; }
    QString strPredeterminada() const override { return m_lstNombres.isEmpty() ? QString() : m_lstNombres.first(); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString& p_strNombre) override {
        m_lstPedidas.append(p_strNombre);
        const QString strNombre = p_strNombre.isEmpty() ? strPredeterminada() : p_strNombre;
        for (const QString& str : m_lstNombres)
            if (str.compare(strNombre, Qt::CaseInsensitive) == 0) return std::make_unique<ImpresoraRegistro>(m_r, str);
        return nullptr;
    }
    QStringList m_lstPedidas;

private:
    Registro& m_r;
    QStringList m_lstNombres;
};

}  // namespace pruebas_impresion
