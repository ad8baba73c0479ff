// The copies of a return on page 58201: one for the administration with the barcode, then the filer's.
#include "modimp/clsMI582.h"

#include "modimp/clsDeclaracion582.h"

#include "gestor_objetos/clsgestorObjetos.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "modimp/lib/gestor_progreso/clsGestorProgreso.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

namespace modimp {

namespace {

// Prints one return as up to two kinds of copy on the same page layout. For each kind the label
// texts are put in OTROS, a mask is built from the return by clsDeclaracion582, and the mask goes
// to the print processor. The administration's copy comes first because the bitmap is removed
// afterwards. A failure in the first kind stops the second, and cancelling is checked around each
// mask.
const QString kPagina = QStringLiteral("58201");

// A copy count as a 16-bit integer; anything else is a type mismatch.
qint16 intCopias(const QString& p_strValor) {
    // An empty parameter, a text such as 2a or a number beyond 32767 fails the conversion. Both
    // counts are read before printing starts, so a bad one ends the call with a message and no
    // page printed.
    bool booOk = false;
    const qint16 int16 = plataforma::strRecortar(p_strValor).toShort(&booOk);
    if (!booOk) throw plataforma::ErrorEjecucion(plataforma::fallo::kTipos);
    return int16;
}

}  // namespace

// The result reports failures only: a run cancelled by the user returns true with some or all
// copies missing.
bool clsMI582::booImprimirDeclaracion(gestor_objetos::ConjuntoValores& p_Declaracion,
                                      gestor_progreso::clsGestorProgreso& p_GestorProgreso) {
    bool booError = false;
    try {
        const qint16 intCopiasInteresado = intCopias(m_clsGestorParametros->strParametro(QStringLiteral("COP_INT")));
        const qint16 intCopiasAdministracion =
            intCopias(m_clsGestorParametros->strParametro(QStringLiteral("COP_ADM")));
        gestor_objetos::ObjetoMemoria& objOtros = objObjeto(p_Declaracion, QStringLiteral("OTROS"));
        // Writes a message text into OTROS. It has to be called before booObtenerMAC_IMP, because
        // the mask is built from what the return holds at that moment.
        auto Asignar = [&](const QString& p_strPropiedad, const QString& p_strCodigo) {
            m_clsGestorObjetos->AsignarValor(QStringLiteral("OTROS"), p_strPropiedad,
                                             plataforma::Variante(strMensaje(p_strCodigo, QStringLiteral("MEN"))),
                                             objOtros);
        };

        // The parameter acts as a switch here: 1 and 3 both print a single copy. Zero or a
        // negative number skips the block.
        if (intCopiasAdministracion > 0) {
            gestor_objetos::Mascara mascara;
            Asignar(QStringLiteral("EJEMPLAR"), QStringLiteral("145"));
            clsDeclaracion582 objDeclaracion;
            if (!objDeclaracion.booObtenerMAC_IMP(*m_clsGestorObjetos, p_Declaracion, mascara, false)) booError = true;
            if (!booError && !p_GestorProgreso.booCancelado()) {
                m_ClsProcesadorImpresion->ImprimirPagina(mascara, kPagina, QStringLiteral("Mod.582 - Administración "),
                                                         false);
                m_ClsProcesadorImpresion->FinalizarDocumento();
                EliminarBitmap(p_Declaracion);
            }
        }
        if (!booError && !p_GestorProgreso.booCancelado() && intCopiasInteresado >= 1) {
            gestor_objetos::Mascara mascara;
            Asignar(QStringLiteral("EJEMPLAR"), QStringLiteral("146"));
            Asignar(QStringLiteral("NO_ETIQUETA"), QStringLiteral("137"));
            // Repeated before the filer's mask is built, because with COP_ADM at 0 the call after
            // the administration's page has not run.
            EliminarBitmap(p_Declaracion);
            clsDeclaracion582 objDeclaracion;
            if (!objDeclaracion.booObtenerMAC_IMP(*m_clsGestorObjetos, p_Declaracion, mascara, false)) booError = true;
            if (!booError && !p_GestorProgreso.booCancelado()) {
                // One mask serves all the filer's copies; the number in the title is what differs.
                // Each copy is closed as its own document.
                for (qint16 i = 1; i <= intCopiasInteresado; ++i) {
                    m_ClsProcesadorImpresion->ImprimirPagina(
                        mascara, kPagina, QStringLiteral("Mod.582 - Interesado ") + QString::number(i), false);
                    m_ClsProcesadorImpresion->FinalizarDocumento();
                }
            }
        }
    } catch (...) {
        plataforma::MsgBox(plataforma::falloActual().strDescripcion, plataforma::Icono::Informacion,
                           QStringLiteral("Imprimir Declaración"));
        booError = true;
    }
    // Outside the try so that it also runs after a failure or a cancellation, when a page may have
    // been sent without its document being closed.
    m_ClsProcesadorImpresion->FinalizarDocumento();
    return !booError;
}

}  // namespace modimp
