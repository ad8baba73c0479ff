/*
 * Takes one return from its record texts to its output through a fixed chain: format check,
 * reference lookup, condition check, empty value sets, load, validation, run settings, computed
 * values, barcode, then filing batch or printing. The steps hand data on through one local value
 * set, and a shared error flag or a user cancel makes the remaining steps be skipped. Cleanup and
 * the closing message come after the chain, however it ended. The managers and the return's number
 * must be set before processing starts, because the steps use them without checking for null.
 */
#include "modimp/clsMI582.h"

#include "modimp/FuncionesModImp.h"
#include "modimp/clsDeclaracion582.h"

#include "generales/FuncionesBasicas.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "modimp/lib/gestor_mi/clsGestorMensajes.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "modimp/lib/gestor_progreso/clsGestorProgreso.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <QCoreApplication>

namespace modimp {

namespace {

// The new total is stored only when booSumar reports success; otherwise the progress keeps its old
// value.
void AvanzarProgreso(gestor_progreso::clsGestorProgreso& p_GestorProgreso, qint32 p_lngPuntos) {
    plataforma::Moneda cur;
    if (p_GestorProgreso.curProgreso().booSumar(plataforma::Moneda::desdeEntero(p_lngPuntos), &cur))
        p_GestorProgreso.curProgreso(cur);
}

// Each call sits in a catch block, because the text shown is that of the failure being handled.
void MostrarFallo(const QString& p_strTitulo) {
    plataforma::MsgBox(plataforma::falloActual().strDescripcion, plataforma::Icono::Informacion, p_strTitulo);
}

}  // namespace

void clsMI582::intNumeroDeclaracionProceso(qint32 p_intNumero) {
    m_intNumeroDeclaracionProceso = p_intNumero;
}

QString clsMI582::strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const {
    return m_clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo,
                                           m_clsGestorParametros->strParametro(QStringLiteral("IDIOMA")));
}

// The error is filed under m_intNumeroDeclaracionProceso, so that number has to be set before the
// first error is added.
void clsMI582::AgregarError(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDescripcion,
                            const QString& p_strReferencia, gestor_mi::ListaErrores& p_colErrores) {
    m_clsGestorErrores->booActualizarColeccionErrores(m_intNumeroDeclaracionProceso, p_strCodigo, p_strTipo,
                                                      p_strDescripcion, p_strReferencia, p_colErrores);
}

gestor_objetos::ObjetoMemoria& clsMI582::objObjeto(gestor_objetos::ConjuntoValores& p_Valores,
                                                   const QString& p_strObjeto) {
    auto* pobj = p_Valores.Item(p_strObjeto);
    // A missing name and an entry that holds no object end in the same failure. The reference
    // returned points into the value set, so writes through it change the return itself.
    if (!pobj || !*pobj) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
    return **pobj;
}

QString clsMI582::strReferenciaDeclaracion(const ListaRegistros& p_Registros, const QString& p_strTipoRegistro,
                                           const QString& p_strClave) {
    QString strReferencia;
    try {
        for (const QString& strRegistro : p_Registros) {
            // The type is trimmed before the comparison because the field may carry padding.
            const QString strTipo = plataforma::strRecortar(
                m_clsProcesadorFicheros->strFTO_ExtraerCampo(strRegistro, QStringLiteral("TIPO_REG"), QString(), 0));
            if (strTipo == p_strTipoRegistro) {
                strReferencia = m_clsProcesadorFicheros->strFTO_ExtraerCampo(strRegistro, p_strClave, QString(), 0);
                // The first record of the type decides, even when its field is blank. The value
                // goes back untrimmed, so the caller has to test for blanks.
                break;
            }
        }
    } catch (...) {
        // A failure here is shown but not passed on: the caller gets an empty text and carries on
        // as if there were no such record.
        MostrarFallo(QStringLiteral("strReferenciaDeclaracion"));
    }
    return strReferencia;
}

bool clsMI582::booProcesarDeclaracion(ListaRegistros& p_Registros, gestor_objetos::ConjuntoValores& p_DatosInternet,
                                      gestor_mi::ListaErrores& p_colErrores, const QString& p_strReferencia,
                                      gestor_progreso::clsGestorProgreso& p_GestorProgreso) {
    bool booError = false;
    bool booZrm = false;
    bool booInternet = false;
    QString strReferencia = p_strReferencia;
    gestor_objetos::ConjuntoValores colValores;
    ListaPDF colPDF;

    // Cancelling is seen only between steps; a step already running finishes its work.
    auto booSeguir = [&] { return !booError && !p_GestorProgreso.booCancelado(); };
    auto Paso = [&](const char* p_szCodigo) {
        p_GestorProgreso.strProcesoEnCurso(strMensaje(QString::fromLatin1(p_szCodigo), QStringLiteral("MEN")));
    };
    auto Avanzar = [&](qint32 p_lngPuntos) {
        // A step that has just set booError adds no points. A run without failure or cancel adds
        // five times 15 and then 30, 105 in all.
        if (!booError) AvanzarProgreso(p_GestorProgreso, p_lngPuntos);
    };
    // Each step traps its own failure: the box, the error flag, and the guards skip the rest.
    auto Ejecutar = [&](auto&& p_paso) {
        try {
            p_paso();
        } catch (...) {
            MostrarFallo(QStringLiteral("Procesar Declaración"));
            booError = true;
        }
    };

    // This points at the caller's list, so it is set before the first step and reset to null once
    // the steps and the cleanup are over.
    m_colErroresEnCurso = &p_colErrores;
    m_strReferenciaEnCurso = strReferencia;
    p_GestorProgreso.curProgreso(plataforma::Moneda());
    QCoreApplication::processEvents();

    if (booSeguir()) Ejecutar([&] {
        Paso("115");
        if (!booComprobarFormatoRegistros(p_Registros, p_colErrores, strReferencia)) booError = true;
        Avanzar(15);
    });
    if (booSeguir()) Ejecutar([&] {
        const QString str = strReferenciaDeclaracion(p_Registros, QStringLiteral("R04"), QStringLiteral("REFERENCIA"));
        // The engine gives the field at its width: a blank field keeps the reference passed in.
        if (!plataforma::strRecortar(str).isEmpty()) strReferencia = str;
        m_strReferenciaEnCurso = strReferencia;
    });
    if (booSeguir()) Ejecutar([&] {
        Paso("116");
        if (!booComprobarCondicionesRegistros(p_Registros, p_colErrores, strReferencia)) booError = true;
        Avanzar(15);
    });
    if (booSeguir()) Ejecutar([&] {
        clsDeclaracion582 objDeclaracion;
        // Both sets are prepared even if the first call fails; either failure stops the chain.
        if (!objDeclaracion.booNuevo(*m_clsGestorObjetos, colValores)) booError = true;
        if (!objDeclaracion.booNuevo(*m_clsGestorObjetos, p_DatosInternet)) booError = true;
    });
    if (booSeguir()) Ejecutar([&] {
        Paso("117");
        // The load consumes p_Registros, so whatever reads the records has to run before this
        // step.
        if (!booCargarRegistrosDeclaracion(p_Registros, colValores, p_colErrores, strReferencia)) booError = true;
        Avanzar(15);
    });
    if (booSeguir()) Ejecutar([&] {
        clsDeclaracion582 objDeclaracion;
        // This is a fresh object with no link to the one in the previous step, so it needs the
        // number and the managers before booValidar.
        objDeclaracion.intNumeroDeclaracionProceso(m_intNumeroDeclaracionProceso);
        objDeclaracion.clsGestorErrores(m_clsGestorErrores);
        objDeclaracion.clsGestorObjetos(m_clsGestorObjetos);
        objDeclaracion.clsGestorMensajes(m_clsGestorMensajes);
        objDeclaracion.clsGestorParametros(m_clsGestorParametros);
        Paso("118");
        if (!objDeclaracion.booValidar(*m_clsGestorObjetos, colValores, p_colErrores)) booError = true;
        Avanzar(15);
    });
    if (booSeguir()) Ejecutar([&] {
        // Only an exact capital S turns the flag on; "s" or "N" leaves it false.
        booZrm = generales::FuncionesBasicas::INI_strLeerString(m_clsGestorParametros->strFicheroParametros(),
                                                               QStringLiteral("Parametros"), QStringLiteral("ZRM"),
                                                               QStringLiteral("N")) == QStringLiteral("S");
        // Any text in F_INTERNET selects the filing batch instead of printing. The flag is settled
        // here because the computed values, the barcode and the output step all depend on it.
        booInternet = !m_clsGestorParametros->strParametro(QStringLiteral("F_INTERNET")).isEmpty();
    });
    if (booSeguir()) Ejecutar([&] {
        if (!booObtenerValoresCalculados(colValores, p_DatosInternet, booInternet, booZrm)) booError = true;
    });
    if (booSeguir()) Ejecutar([&] {
        Paso("119");
        if (!booObtenerFicheroPDF(colValores, booInternet, colPDF)) booError = true;
        Avanzar(15);
    });
    if (booSeguir()) Ejecutar([&] {
        if (booInternet) {
            Paso("143");
            if (!booAcumularDeclaracionInternet(colValores, colPDF)) booError = true;
        } else {
            Paso("144");
            if (!booImprimirDeclaracion(colValores, p_GestorProgreso)) booError = true;
        }
        Avanzar(30);
    });

    // The bitmap never outlives its return, whatever happened to it.
    try {
        // This runs after errors and cancels too. If the format check fails, colValores is still
        // empty, and without the existence test objObjeto would throw. It must precede Clear,
        // since the bitmap's file name is kept in the set.
        if (colValores.booExiste(QStringLiteral("OTROS"))) EliminarBitmap(colValores);
    } catch (...) {
        MostrarFallo(QStringLiteral("Procesar Declaración"));
        booError = true;
    }
    colPDF.Clear();
    colValores.Clear();
    m_colErroresEnCurso = nullptr;
    QCoreApplication::processEvents();

    try {
        // The cancel state is read once so that both messages agree. A cancelled return without
        // errors gets 111 and then 099, yet the method still returns true.
        const bool booCancelado = p_GestorProgreso.booCancelado();
        if (booCancelado)
            AgregarError(QStringLiteral("111"), QStringLiteral("MEN"), strMensaje(QStringLiteral("111"), QStringLiteral("MEN")),
                         strReferencia, p_colErrores);
        const QString strCodigo = booCancelado || booError ? QStringLiteral("099") : QStringLiteral("098");
        AgregarError(strCodigo, QStringLiteral("MEN"), strMensaje(strCodigo, QStringLiteral("MEN")), strReferencia,
                     p_colErrores);
    } catch (...) {
        MostrarFallo(QStringLiteral("Procesar Declaración"));
        booError = true;
    }
    return !booError;
}

plataforma::Variante clsMI582::varLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                                      const gestor_objetos::ObjetoMemoria& p_Objeto) const {
    const QString strTipo = m_clsGestorObjetos->strTipoMemoria(p_strObjeto, p_strPropiedad);
    // The variant is given a zero value of the property's own type before the read: LNG gets 0,
    // CUR a zero amount, BOO false, and any other type an empty text.
    plataforma::Variante var;
    if (strTipo == QStringLiteral("LNG"))
        var = plataforma::Variante(qint32(0));
    else if (strTipo == QStringLiteral("CUR"))
        var = plataforma::Variante(plataforma::Moneda());
    else if (strTipo == QStringLiteral("BOO"))
        var = plataforma::Variante(false);
    else
        var = plataforma::Variante(QString());
    if (!m_clsGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, var, p_Objeto))
        throw plataforma::ErrorEjecucion(plataforma::fallo::kTipos);
    return var;
}

void clsMI582::EliminarBitmap(gestor_objetos::ConjuntoValores& p_Declaracion) {
    gestor_objetos::ObjetoMemoria& objOtros = objObjeto(p_Declaracion, QStringLiteral("OTROS"));
    const QString strBitmap = varLeer(QStringLiteral("OTROS"), QStringLiteral("PDF_BMP_01"), objOtros).strTexto();
    // No name means no bitmap to delete, so a second call does nothing.
    if (strBitmap.isEmpty()) return;
    BorrarFichero(strBitmap);
    // The name is emptied only after the deletion call has returned; if that call throws, the set
    // still holds the name.
    m_clsGestorObjetos->AsignarValor(QStringLiteral("OTROS"), QStringLiteral("PDF_BMP_01"), plataforma::Variante(QString()),
                                     objOtros);
}

}  // namespace modimp
