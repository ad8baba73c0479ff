/*
 * Checks whether returns may be filed or printed, and lets the user change the payment method of
 * one. Both booValidarSeleccion overloads collect: they append numbered messages to the caller's
 * list, without clearing it, and turn their verdict false, so one call can report several
 * problems. One reads the text rows of a selection, the other the typed values of a single object.
 * booModificarFormaPago copies a row's bank data into the manager's form, hands the manager a
 * ClsObjGrabarDatosBanco and shows the form.
 */
#include "programa/ClsPresentacion.h"

#include "programa/ClsObjGrabarDatosBanco.h"
#include "programa/QH582_MAIN.h"
#include "programa/Trampas.h"
#include "programa/VarGlobal.h"

#include "conversiones/FuncConversionYColecciones.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_presentaciones/F_CAMBIARFP.h"
#include "gestor_presentaciones/clsGesPresentacion.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Moneda.h"

#include <QSet>

namespace programa {

namespace {

const QString kTituloValidar = QStringLiteral("Validar Seleccion");
const QString kVAL = QStringLiteral("VAL");

// A value of a selected row; a row without the column is a run-time failure.
const QString& strValor(const gestor_datos::FilaDatos& p_Fila, const QString& p_strColumna) {
    // Item gives a null pointer for an absent column; failing here keeps a missing column from
    // passing as an empty text or a zero amount.
    const QString* p = p_Fila.Item(p_strColumna);
    if (!p) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
    return *p;
}

plataforma::Moneda curPantalla(const QString& p_strTexto) {
    return conversiones::FuncConversionYColecciones().curPAN_MEM_Currency(p_strTexto, 2);
}

}  // namespace

bool ClsPresentacion::booValidarSeleccion(const gestor_presentaciones::SeleccionFilas& p_Datos, const QString& p_strTipo,
                                          QStringList& p_colErrores) {
    bool booBien = true;
    auto Agregar = [&](qint32 p_lngMensaje) {
        p_colErrores << QH582_MAIN::varObtenerMensaje(kVAL, p_lngMensaje, m_strIdioma);
        booBien = false;
    };
    const bool booInternet = p_strTipo == QStringLiteral("I");
    if (booInternet) {
        gestor_presentaciones::clsGesPresentacion objPresentacion;
        booPaso(kTituloValidar, booBien, [&] {
            if (!objPresentacion.booComprobarCampoComun(QStringLiteral("EJERCICIO"), p_Datos)) Agregar(9);
        });
        // A step apart from the year's: a selection mixing both years and periods gets message 9
        // twice.
        booPaso(kTituloValidar, booBien, [&] {
            if (!objPresentacion.booComprobarCampoComun(QStringLiteral("PER_COD"), p_Datos)) Agregar(9);
        });
        // One return per filer in a sending, wherever in the selection the filer comes again.
        booPaso(kTituloValidar, booBien, [&] {
            QSet<QString> setNifs;
            for (const gestor_datos::FilaDatos* pFila : p_Datos) {
                // Compared trimmed and against all earlier rows: with NIFs "A", "B", "A " the
                // third row is found in the set, message 16 is added once and the loop ends.
                const QString strNif = strValor(*pFila, QStringLiteral("NIF")).trimmed();
                if (setNifs.contains(strNif)) {
                    Agregar(16);
                    break;
                }
                setNifs.insert(strNif);
            }
        });
    }
    if (p_Datos.isEmpty()) Agregar(10);
    if (booInternet) {
        // Exactly 100 rows pass; 101 do not.
        if (p_Datos.size() > 100) Agregar(11);
        // In a larger selection, surcharge and interest bring no message. One non-zero amount is
        // enough, and both together still add message 12 once.
        if (p_Datos.size() == 1) {
            booPaso(kTituloValidar, booBien, [&] {
                const gestor_datos::FilaDatos& fila = *p_Datos.first();
                if (curPantalla(strValor(fila, QStringLiteral("GP10_RECARGO"))) != plataforma::Moneda() ||
                    curPantalla(strValor(fila, QStringLiteral("GP10_DEMORA"))) != plataforma::Moneda())
                    Agregar(12);
            });
        }
    }
    return booBien;
}

bool ClsPresentacion::booValidarSeleccion(const gestor_objetos::ConjuntoValores& p_Datos, const QString& p_strTipo,
                                          QStringList& p_colErrores, bool p_booPantalla) {
    // p_Datos is not read on this path, and the empty selection earns message 10 for either type,
    // so the answer is false.
    if (!p_booPantalla) {
        // Only the selection's rules, over a selection of no row.
        return booValidarSeleccion(gestor_presentaciones::SeleccionFilas(), p_strTipo, p_colErrores);
    }
    if (p_strTipo != QStringLiteral("I")) return true;
    bool booBien = true;
    booPaso(kTituloValidar, booBien, [&] {
        const std::shared_ptr<gestor_objetos::ObjetoMemoria>* ppDec = p_Datos.Item(QStringLiteral("DEC582"));
        // Covers both a missing key and a key holding an empty pointer, since **ppDec is
        // dereferenced below.
        if (!ppDec || !*ppDec) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
        const gestor_objetos::clsgestorObjetos& objObjetos = objGlobal(Globales().goGestorObjetos);
        // The value comes in the type of the variable it is read into.
        auto varLeer = [&](const char16_t* p_szPropiedad, plataforma::Variante p_var) {
            objObjetos.RecuperarValor(QStringLiteral("DEC582"), QString::fromUtf16(p_szPropiedad), p_var, **ppDec);
            return p_var;
        };
        const plataforma::Moneda curRecargo = varLeer(u"GP10_RECARGO", plataforma::Moneda()).curValor();
        const plataforma::Moneda curDemora = varLeer(u"GP10_DEMORA", plataforma::Moneda()).curValor();
        const QString strAplazamiento = varLeer(u"APLAZAMIENTO", QString()).strValor();
        const QString strDeuda = varLeer(u"DEUDA", QString()).strValor();
        // Independent of the amounts test below: a deferred return with a debt and a surcharge of
        // 5.00 gets message 18 once and then message 12.
        if (strAplazamiento == QStringLiteral("S") || strDeuda == QStringLiteral("S")) {
            p_colErrores << QH582_MAIN::varObtenerMensaje(kVAL, 18, m_strIdioma);
            booBien = false;
        }
        if (curRecargo != plataforma::Moneda() || curDemora != plataforma::Moneda()) {
            p_colErrores << QH582_MAIN::varObtenerMensaje(kVAL, 12, m_strIdioma);
            booBien = false;
        }
    });
    return booBien;
}

bool ClsPresentacion::booModificarFormaPago(gestor_presentaciones::clsGesPresentacion* p_Presentacion,
                                            const gestor_datos::FilaDatos& p_Datos) {
    bool booResultado = false;
    booPaso(QStringLiteral("Modificar Forma  Pago"), [&] {
        gestor_presentaciones::clsGesPresentacion& objPresentacion = objGlobal(p_Presentacion);
        // Zero and negative totals both take this branch, and true is returned without the form
        // being shown.
        if (!(curPantalla(strValor(p_Datos, QStringLiteral("GP10_TOTAL"))) > plataforma::Moneda())) {
            objPresentacion.MostrarMensajeSinOpcionCambioFP(QStringLiteral("M_MENSAJE3"));
            booResultado = true;
            return;
        }
        gestor_presentaciones::F_CAMBIARFP& frm = objGlobal(objPresentacion.frmCambiarFP());
        const QString strEntidad = strValor(p_Datos, QStringLiteral("ENTIDAD"));
        // ENTIDAD is judged as a number here, so "1234" gives true and "0000" false, though
        // strEntidad below receives the text unchanged.
        frm.booDomiciliacion(curPantalla(strEntidad) != plataforma::Moneda());
        frm.strCuenta(strValor(p_Datos, QStringLiteral("CUENTA")));
        frm.strEntidad(strEntidad);
        frm.strDC(strValor(p_Datos, QStringLiteral("DC")));
        frm.strSucursal(strValor(p_Datos, QStringLiteral("SUCURSAL")));
        frm.strNif(strValor(p_Datos, QStringLiteral("NIF")));
        // A new saver for each call, so no earlier filer's texts linger; this method puts the bank
        // data into the form, not into the saver.
        objPresentacion.objGrabDatosBanco(std::make_shared<ClsObjGrabarDatosBanco>());
        frm.objGesPresentacion(&objPresentacion);
        objPresentacion.MostrarFormularioCambiarFP();
        // Read only after the form has been shown, since the user's answer is what this method
        // returns.
        booResultado = frm.booAceptar();
    });
    return booResultado;
}

}  // namespace programa
