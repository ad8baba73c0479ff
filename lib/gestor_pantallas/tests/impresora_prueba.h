/*
 * Simulates a printer with fixed measures and writes what it is asked to print into a record owned
 * by the test. ProveedorCreador hands out such printers through a function, and ImpresorasEnUso
 * installs that provider for a scope. The record lies outside the printer, so it can still be read
 * once the printer is gone.
 */
#pragma once

#include "plataforma/Impresora.h"
#include "plataforma/Servicio.h"
#include "tests/soporte/impresora_nula.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace pruebas_rejillas {

// A printer that keeps each printed line with its boldness; a page holds p_intLineasPagina lines.
class ImpresoraPrueba : public soporte_pruebas::ImpresoraNula {
public:
    // Boldness and page are those in force when the line was printed.
    struct Linea {
        bool booNegrita;
        QString strTexto;
        int intPagina;
    };
    // Must outlive the printers that write to it. If several share it, their lines and document
    // counts add up, while each printer numbers its pages from 1.
    struct Registro {
        QList<Linea> lstLineas;
        QStringList lstFuentes;
        QList<double> lstTamanos;
        plataforma::Orientacion orientacion = plataforma::Orientacion::Vertical;
        int intDocumentos = 0;
    };
    ImpresoraPrueba(Registro& p_registro, int p_intLineasPagina) : m_r(p_registro), m_intLineas(p_intLineasPagina) {}

    bool booFijarOrientacion(plataforma::Orientacion p_o) override {
        m_r.orientacion = p_o;
        return true;
    }
    plataforma::Orientacion orientacion() const override { return m_r.orientacion; }
    // With 3 lines to a page the height is 3 * 200 = 600.
    double dblAltoPagina() const override { return kAltoLinea * m_intLineas; }
    void FijarFuente(const QString& p_str) override {
        m_strFuente = p_str;
        m_r.lstFuentes << p_str;
    }
    void FijarTamanoFuente(double p_dbl) override { m_r.lstTamanos << p_dbl; }
    // The size is 0 until one has been set.
    double dblTamanoFuente() const override { return m_r.lstTamanos.isEmpty() ? 0 : m_r.lstTamanos.last(); }
    // Width depends on the number of characters alone: "Saldo" measures 5 * 120 = 600.
    double dblAnchoTexto(const QString& p_str) const override { return 120.0 * p_str.size(); }
    double dblAltoTexto(const QString&) const override { return kAltoLinea; }
    double dblX() const override { return 0; }
    void FijarX(double) override {}
    // Moves down one line but never changes page by itself. With 3 lines to a page, m_dblY reaches
    // the full 600 after the third, and the caller must ask for the new page.
    bool booImprimir(const QString& p_str, bool) override {
        m_r.lstLineas.append({m_booNegrita, p_str, m_intPagina});
        m_dblY += kAltoLinea;
        return true;
    }
    bool booNuevaPagina() override {
        ++m_intPagina;
        m_dblY = 0;
        return true;
    }
    bool booFinDocumento() override {
        ++m_r.intDocumentos;
        return true;
    }

private:
    // Shared by page height, text height and line advance; they must agree for a page to hold
    // exactly m_intLineas lines.
    static constexpr double kAltoLinea = 200;
    Registro& m_r;
    int m_intLineas;
    int m_intPagina = 1;
};

// A provider of one printer named "Prueba" made by the creator; none at all without a creator.
class ProveedorCreador : public plataforma::IProveedorImpresoras {
public:
    using Creador = std::function<std::unique_ptr<plataforma::IImpresora>()>;
    explicit ProveedorCreador(Creador p_fn) : m_fn(std::move(p_fn)) {}
    QStringList lstImpresoras() const override { return m_fn ? QStringList{QStringLiteral("Prueba")} : QStringList(); }
    QString strPredeterminada() const override { return m_fn ? QStringLiteral("Prueba") : QString(); }
    // Ignores the name and calls the function anew each time, so the function decides whether the
    // caller gets a fresh printer.
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override { return m_fn ? m_fn() : nullptr; }

private:
    Creador m_fn;
};

// Installs, for the life of a scope, printers made by a function (nullptr: no printer installed).
using ImpresorasEnUso = plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorCreador>;

}  // namespace pruebas_rejillas
