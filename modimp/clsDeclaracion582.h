#pragma once

#include "modimp/lib/gestor_mi/ClsGestorErrores.h"
#include "gestor_objetos/TiposObjetos.h"

#include <QString>

namespace gestor_objetos {
class clsgestorObjetos;
}
namespace gestor_mi {
class clsGestorParametros;
class clsGestorMensajes;
}

namespace modimp {

// One return's memory objects (DECLARANTE, DEC582, OTROS, XMLIMP), the masks they render to for the
// barcode, the printed forms and the filing file, and the checks of the loaded return.
class clsDeclaracion582 {
public:
    gestor_mi::ClsGestorErrores* clsGestorErrores() const { return m_clsGestorErrores; }
    void clsGestorErrores(gestor_mi::ClsGestorErrores* p_obj) { m_clsGestorErrores = p_obj; }
    gestor_objetos::clsgestorObjetos* clsGestorObjetos() const { return m_clsGestorObjetos; }
    void clsGestorObjetos(gestor_objetos::clsgestorObjetos* p_obj) { m_clsGestorObjetos = p_obj; }
    gestor_mi::clsGestorMensajes* clsGestorMensajes() const { return m_clsGestorMensajes; }
    void clsGestorMensajes(gestor_mi::clsGestorMensajes* p_obj) { m_clsGestorMensajes = p_obj; }
    gestor_mi::clsGestorParametros* clsGestorParametros() const { return m_clsGestorParametros; }
    void clsGestorParametros(gestor_mi::clsGestorParametros* p_obj) { m_clsGestorParametros = p_obj; }
    void intNumeroDeclaracionProceso(qint16 p_intNumeroDeclaracion);

    // Creates the return's four memory objects in p_Declaracion.
    bool booNuevo(gestor_objetos::clsgestorObjetos& p_GestorObjetos, gestor_objetos::ConjuntoValores& p_Declaracion);
    // The barcode text's values, with the return's box table under kClaveTablaPartidas.
    bool booObtenerMAC_FIC(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                           const gestor_objetos::ConjuntoValores& p_ValoresDeclaracion,
                           gestor_objetos::MascaraConTablas& p_MAC_FIC);
    void DebugValores(const QString& p_strRuta, gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                      const gestor_objetos::ConjuntoValores& p_valores);
    bool booValidar(gestor_objetos::clsgestorObjetos& p_GestorObjetos, gestor_objetos::ConjuntoValores& p_Declaracion,
                    gestor_mi::ListaErrores& p_Errores);
    // The printed forms' values; with p_booInternet the filing form, keyed by the normal counters.
    bool booObtenerMAC_IMP(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                           const gestor_objetos::ConjuntoValores& p_ValoresDeclaracion,
                           gestor_objetos::Mascara& p_MAC_IMP, bool p_booInternet);
    bool booValidarDatosObligatorios(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                     const gestor_objetos::ObjetoMemoria& p_Objeto, gestor_mi::ListaErrores& p_Errores,
                                     const QString& p_strObjeto, const QString& p_strReferenciaDeclaracion);
    bool booValidarDeclarante(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                              gestor_objetos::ConjuntoValores& p_Declaracion, gestor_mi::ListaErrores& p_Errores);
    bool booValidarDeclaracion(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                               gestor_objetos::ConjuntoValores& p_Declaracion, gestor_mi::ListaErrores& p_Errores);

private:
    gestor_mi::ClsGestorErrores* m_clsGestorErrores = nullptr;
    gestor_objetos::clsgestorObjetos* m_clsGestorObjetos = nullptr;
    gestor_mi::clsGestorMensajes* m_clsGestorMensajes = nullptr;
    gestor_mi::clsGestorParametros* m_clsGestorParametros = nullptr;
    qint16 m_intNumeroDeclaracionProceso = 0;
};

}  // namespace modimp
