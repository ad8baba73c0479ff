/*
 * Checks and renders one return held in a value set that the caller passes in, so an instance
 * keeps just its manager pointers and the number of the return in hand. booNuevo fills the set
 * with objects; once they are loaded, booValidar runs the checks, whose findings reach p_Errores
 * through Informar, and the mask methods turn the same set into keyed texts. The managers must be
 * set before checking, since messages, language and error entries go through the pointers.
 * Validating can change the set: an incomplete or wrong place and date is blanked, so masks
 * rendered before and after may differ.
 */
#pragma once

#include "modimp/lib/gestor_mi/ClsGestorErrores.h"
#include "gestor_objetos/TiposObjetos.h"
#include "plataforma/Moneda.h"

#include <QList>
#include <QString>

namespace gestor_objetos {
// Declared without their headers because this class handles them by pointer and reference; the
// source files include the full types.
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
    // Each manager has a getter and a setter of one name, told apart by the argument. The setters
    // store the bare pointer, so the manager must outlive its use here.
    gestor_mi::ClsGestorErrores* clsGestorErrores() const { return m_clsGestorErrores; }
    void clsGestorErrores(gestor_mi::ClsGestorErrores* p_obj) { m_clsGestorErrores = p_obj; }
    gestor_objetos::clsgestorObjetos* clsGestorObjetos() const { return m_clsGestorObjetos; }
    void clsGestorObjetos(gestor_objetos::clsgestorObjetos* p_obj) { m_clsGestorObjetos = p_obj; }
    gestor_mi::clsGestorMensajes* clsGestorMensajes() const { return m_clsGestorMensajes; }
    void clsGestorMensajes(gestor_mi::clsGestorMensajes* p_obj) { m_clsGestorMensajes = p_obj; }
    gestor_mi::clsGestorParametros* clsGestorParametros() const { return m_clsGestorParametros; }
    void clsGestorParametros(gestor_mi::clsGestorParametros* p_obj) { m_clsGestorParametros = p_obj; }
    // Counted in 32 bits: a run may hold more than 32,767 returns.
    void intNumeroDeclaracionProceso(qint32 p_intNumeroDeclaracion);

    // Creates the return's four memory objects in p_Declaracion.
    bool booNuevo(gestor_objetos::clsgestorObjetos& p_GestorObjetos, gestor_objetos::ConjuntoValores& p_Declaracion);
    // The barcode text's values, with the return's box table under kClaveTablaPartidas.
    bool booObtenerMAC_FIC(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                           const gestor_objetos::ConjuntoValores& p_ValoresDeclaracion,
                           gestor_objetos::MascaraConTablas& p_MAC_FIC);
    void DebugValores(const QString& p_strRuta, gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                      const gestor_objetos::ConjuntoValores& p_valores);
    // False means a grave finding or a trapped failure; warnings about place and date go into
    // p_Errores and leave the result true.
    bool booValidar(gestor_objetos::clsgestorObjetos& p_GestorObjetos, gestor_objetos::ConjuntoValores& p_Declaracion,
                    gestor_mi::ListaErrores& p_Errores);
    // The printed forms' values; with p_booInternet the filing form, keyed by the normal counters.
    bool booObtenerMAC_IMP(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                           const gestor_objetos::ConjuntoValores& p_ValoresDeclaracion,
                           gestor_objetos::Mascara& p_MAC_IMP, bool p_booInternet);
    // Adds one finding for each missing mandatory property of p_Objeto, not just for the first.
    bool booValidarDatosObligatorios(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                     const gestor_objetos::ObjetoMemoria& p_Objeto, gestor_mi::ListaErrores& p_Errores,
                                     const QString& p_strObjeto, const QString& p_strReferenciaDeclaracion);
    // Tests identity number and activity, but stops early when mandatory data is missing.
    bool booValidarDeclarante(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                              gestor_objetos::ConjuntoValores& p_Declaracion, gestor_mi::ListaErrores& p_Errores);
    // Needs all four managers: the amount checks read through m_clsGestorObjetos, not through
    // p_GestorObjetos.
    bool booValidarDeclaracion(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                               gestor_objetos::ConjuntoValores& p_Declaracion, gestor_mi::ListaErrores& p_Errores);

private:
    // Adds one object to the set; a name already present is a failure.
    bool booAgregarObjeto(gestor_objetos::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                          gestor_objetos::ConjuntoValores& p_Declaracion);
    QString strEliminarCaracter(const QString& p_strTexto, const QString& p_strCaracter);
    void SustituirValor(gestor_objetos::Mascara& p_col, const QString& p_strClave, const QString& p_strTexto);

    // The checks of the filer and of the return.
    bool booValidarEjercicioModeloPeriodo(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                          gestor_objetos::ConjuntoValores& p_Declaracion,
                                          gestor_mi::ListaErrores& p_Errores);
    bool booValidarNIF(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                       gestor_objetos::ConjuntoValores& p_Declaracion, gestor_mi::ListaErrores& p_Errores);
    bool booValidarActividadPrincipal(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                      gestor_objetos::ConjuntoValores& p_Declaracion,
                                      gestor_mi::ListaErrores& p_Errores);
    // Passes when no account was given at all; a partly filled one is tested as a whole.
    bool booValidarDomiciliacion(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                 gestor_objetos::ConjuntoValores& p_Declaracion, gestor_mi::ListaErrores& p_Errores);
    // Reports warnings and empties the four fields in p_Declaracion; it answers false just for a
    // trapped failure.
    bool booValidarFechaLugar(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                              gestor_objetos::ConjuntoValores& p_Declaracion, gestor_mi::ListaErrores& p_Errores);
    bool booValidarAplazamientoDeuda(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                     gestor_objetos::ConjuntoValores& p_Declaracion,
                                     gestor_mi::ListaErrores& p_Errores);
    // Blanks and commas separate words.
    qint16 intNumeroPalabras(const QString& p_strTexto);
    bool booValidarCuentaBancaria(const QString& p_strEntidad, const QString& p_strSucursal, const QString& p_strDC,
                                  const QString& p_strCuenta);

    // The percentage and box amount checks.
    bool booValidarPorcentajes(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                               gestor_objetos::ConjuntoValores& p_Declaracion, gestor_mi::ListaErrores& p_Errores);
    bool booValidarImportes(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                            gestor_objetos::ConjuntoValores& p_Declaracion, gestor_mi::ListaErrores& p_Errores);
    // Both readers append to the list without clearing it, so it must come in empty for the
    // positions to match.
    bool booObtenerValoresPorcentajes(QList<plataforma::Moneda>& p_colValores,
                                      const gestor_objetos::ConjuntoValores& p_Declaracion);
    bool booObtenerValoresPartidas(QList<plataforma::Moneda>& p_colValores,
                                   const gestor_objetos::ConjuntoValores& p_Declaracion);
    // Accepts a difference of up to 0.01 either way.
    bool booImporteCorrecto(plataforma::Moneda p_curImporte, plataforma::Moneda p_curCalculado);
    QString strMensajeErrorPartidas(const QString& p_strPartida);

    // One finding: the message of the code and type in the run's language, followed by p_strTexto.
    void Informar(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strTexto,
                  const QString& p_strReferencia, gestor_mi::ListaErrores& p_Errores);
    // Raises when the parameter manager is not set; the calling check traps it.
    QString strIdioma() const;

    // Not owned: the class has no destructor that frees them. They start null, and using one that
    // is not set raises a failure instead of following the null pointer.
    gestor_mi::ClsGestorErrores* m_clsGestorErrores = nullptr;
    gestor_objetos::clsgestorObjetos* m_clsGestorObjetos = nullptr;
    gestor_mi::clsGestorMensajes* m_clsGestorMensajes = nullptr;
    gestor_mi::clsGestorParametros* m_clsGestorParametros = nullptr;
    // Stored with each finding, so it has to be updated before the next return is checked;
    // otherwise its findings carry the previous number.
    qint32 m_intNumeroDeclaracionProceso = 0;
};

}  // namespace modimp
