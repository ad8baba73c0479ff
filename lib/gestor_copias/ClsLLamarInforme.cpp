/*
 * Passes the report's settings to an F_INFORME_CS window, waits for it to close and copies back
 * the user's answer. The queries have to be added before the window is shown.
 */
#include "ClsLLamarInforme.h"

#include "F_INFORME_CS.h"

#include "plataforma/FallosEjecucion.h"

namespace gestor_copias {

// Names are compared without regard to case, so "Resumen" after "RESUMEN" is refused with a
// warning and the list stays as it was.
bool ClsLLamarInforme::booAgregarConsultas(const QString& p_strNombreConsultas) {
    for (const QString& str : m_colConsultas) {
        if (str.compare(p_strNombreConsultas, Qt::CaseInsensitive) == 0) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Agregar Consultas"));
            return false;
        }
    }
    m_colConsultas.append(p_strNombreConsultas);
    return true;
}

void ClsLLamarInforme::MostrarFormularioInforme() {
    try {
        F_INFORME_CS frm;
        frm.strBDE = strBDE;
        frm.strBDL = strBDL;
        frm.strConfiguracion = strConfiguracion;
        frm.strRutaCs = m_strRutaCs;
        frm.strIdioma(strIdioma);
        // The window gets a pointer to the list, not a copy; it is local to this method, so the
        // list outlives it.
        frm.colConsultas = &m_colConsultas;
        frm.strTituloListaElementos = strTituloListaElementos;
        frm.strTituloNumElementos = strTituloNumElementos;
        frm.lngPlazoConsultas = lngPlazoConsultas;
        frm.Mostrar();
        booAceptar = frm.booAceptar;
        m_booLecturaFallida = frm.booLecturaFallida;
    } catch (...) {
        plataforma::Avisar(plataforma::strTextoFallo(plataforma::falloActual()), QStringLiteral("Mostrar Formulario Imforme"));
        booAceptar = false;
    }
}

}  // namespace gestor_copias
