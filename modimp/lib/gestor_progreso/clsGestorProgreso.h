#pragma once

#include "plataforma/Moneda.h"

#include <QString>

#include <memory>

namespace plataforma {
class IServicioMensajes;
}

namespace gestor_progreso {

class frmProgreso;

// The only way to the print run's progress window: it creates the window, shows it modeless with the
// hourglass, and passes texts, the percentage and the cancel flag. No member reports a failure.
class clsGestorProgreso {
public:
    clsGestorProgreso();
    ~clsGestorProgreso();
    clsGestorProgreso(const clsGestorProgreso&) = delete;
    clsGestorProgreso& operator=(const clsGestorProgreso&) = delete;

    // Decides the Cancel caption when the window loads: set it first.
    void strIdioma(const QString& p_strIdioma);
    void Mostrar();
    void strProcesoEnCurso(const QString& p_strTexto);
    // The step text last set.
    QString strProcesoEnCurso() const { return m_strProcesoEnCurso; }
    void strIconoAplicacion(const QString& p_strFichero);
    void curProgreso(plataforma::Moneda p_curValor);
    // The percentage the bar shows: its width * 100 / BarraCompleta, halves to even.
    plataforma::Moneda curProgreso() const;
    void strTituloProceso(const QString& p_strTitulo);
    void strProcesoGeneral(const QString& p_strTexto);
    void strMensajeCancelacion(const QString& p_strTexto);
    bool booCancelado() const;

    // The service that asks the cancel question (the platform's when none is given), so that a program
    // can put this one question to the user while it records every other box.
    void ServicioMensajes(plataforma::IServicioMensajes* p_servicio);
    frmProgreso& Ventana() { return *m_frm; }

private:
    std::unique_ptr<frmProgreso> m_frm;
    double m_dblBarraCompleta = 4995;
    bool m_booCursorEspera = false;
    QString m_strProcesoEnCurso;
};

}  // namespace gestor_progreso
