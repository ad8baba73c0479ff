#pragma once

#include "plataforma/Moneda.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace plataforma {
class IServicioMensajes;
}

namespace Ui {
class frmProgreso;
}

namespace gestor_progreso {

// The progress window of a print run: a step text, a bar with its percentage, an overall text and a
// Cancel button that asks before it sets booCancelado. Modeless; closing it from its close box asks the
// same question, and No keeps it open. Sizes in twips, shown through the screen's twips conversion.
class frmProgreso : public QWidget {
public:
    explicit frmProgreso(QWidget* p_padre = nullptr);
    ~frmProgreso() override;

    QString strIdioma;
    QString strMensajeCancelacion;
    bool booCancelado = false;

    // Where the cancel question goes; nullptr, the platform's message service.
    void ServicioMensajes(plataforma::IServicioMensajes* p_servicio) { m_pServicio = p_servicio; }
    // Cancel caption by language, centred, texts empty, bar at 0; once, on the first use of the window.
    void Cargar();
    bool booCargada() const { return m_booCargada; }
    // The bar and its percentage; the bar's width in twips stands for v * lngBarraCompleta / 100.
    void Progreso(plataforma::Moneda p_curValor, double p_dblBarraCompleta);
    double dblAnchoBarra() const { return m_dblAnchoBarra; }
    void Proceso(const QString& p_strTexto);
    void ProcesoGeneral(const QString& p_strTexto);
    // Closes without the question, as the program does when it releases the window.
    void Descargar();

protected:
    void closeEvent(QCloseEvent* p_evento) override;
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    bool booConfirmarCancelacion();
    int intPx(double p_dblTwips, bool p_booHorizontal = true) const;

    std::unique_ptr<Ui::frmProgreso> m_ui;
    plataforma::IServicioMensajes* m_pServicio = nullptr;
    bool m_booCargada = false;
    bool m_booDescargando = false;
    double m_dblAnchoBarra = 0;
};

}  // namespace gestor_progreso
