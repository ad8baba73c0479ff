/*
 * Drives a progress window that it owns: texts, icon and percentage are passed on to it, and the
 * bar's width and the cancel flag are read back. The window loads at the first call that needs it.
 */
#include "clsGestorProgreso.h"

#include "frmProgreso.h"

#include <QApplication>
#include <QIcon>

#include <cmath>

namespace gestor_progreso {

clsGestorProgreso::clsGestorProgreso() : m_frm(std::make_unique<frmProgreso>()) {
    m_frm->strMensajeCancelacion = QStringLiteral("¿Está Vd. seguro que desea cancelar el proceso?");
}

clsGestorProgreso::~clsGestorProgreso() {
    // Qt keeps override cursors on a stack, so this must undo only a cursor that Mostrar has set.
    if (m_booCursorEspera) QApplication::restoreOverrideCursor();
    // Closes without the cancel question.
    m_frm->Descargar();
}

void clsGestorProgreso::strIdioma(const QString& p_strIdioma) { m_frm->strIdioma = p_strIdioma; }

void clsGestorProgreso::Mostrar() {
    m_frm->Cargar();
    m_frm->show();
    // Mostrar may be called again, but the destructor restores just one cursor.
    if (!m_booCursorEspera) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_booCursorEspera = true;
    }
}

void clsGestorProgreso::strProcesoEnCurso(const QString& p_strTexto) {
    m_strProcesoEnCurso = p_strTexto;
    m_frm->Proceso(p_strTexto);
}

void clsGestorProgreso::strIconoAplicacion(const QString& p_strFichero) {
    m_frm->Cargar();
    m_frm->setWindowIcon(QIcon(p_strFichero));
    m_frm->repaint();
}

void clsGestorProgreso::curProgreso(plataforma::Moneda p_curValor) { m_frm->Progreso(p_curValor, m_dblBarraCompleta); }

plataforma::Moneda clsGestorProgreso::curProgreso() const {
    // Gives whole numbers: 33.4 percent makes a bar of 1668.33 twips and reads back as 33.
    const double dbl = std::nearbyint(m_frm->dblAnchoBarra() * 100 / m_dblBarraCompleta);
    plataforma::Moneda cur;
    // Zero if the value doesn't fit a Moneda.
    return plataforma::Moneda::booDesdeDoble(dbl, &cur) ? cur : plataforma::Moneda();
}

void clsGestorProgreso::strTituloProceso(const QString& p_strTitulo) {
    m_frm->Cargar();
    m_frm->setWindowTitle(p_strTitulo);
    m_frm->repaint();
}

void clsGestorProgreso::strProcesoGeneral(const QString& p_strTexto) { m_frm->ProcesoGeneral(p_strTexto); }

void clsGestorProgreso::strMensajeCancelacion(const QString& p_strTexto) { m_frm->strMensajeCancelacion = p_strTexto; }

bool clsGestorProgreso::booCancelado() const { return m_frm->booCancelado; }

void clsGestorProgreso::ServicioMensajes(plataforma::IServicioMensajes* p_servicio) {
    m_frm->ServicioMensajes(p_servicio);
}

}  // namespace gestor_progreso
