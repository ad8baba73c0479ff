// The record checks of a return and its load into the value set.
#include "modimp/clsMI582.h"

#include "modimp/ValoresDeclaracion.h"
#include "conversiones/FuncConversionYColecciones.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "modimp/lib/gestor_mi/clsGestorMensajes.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

using plataforma::Moneda;
using plataforma::Variante;
using namespace modimp::valores;

namespace modimp {

namespace {

const QString kGRV = QStringLiteral("GRV");
const QString kTipoRegistro = QStringLiteral("TIPO_REG");
const QString kP00IM = QStringLiteral("P00IM");

// The language is read from the IDIOMA parameter at each call, so the text follows whatever the
// parameter manager holds at that moment.
QString strMensajeGRV(const clsMI582& p_obj, const QString& p_strCodigo) {
    return p_obj.clsGestorMensajes()->strMensaje(p_strCodigo, kGRV,
                                                 p_obj.clsGestorParametros()->strParametro(QStringLiteral("IDIOMA")));
}

// Files the finding under the declaration number that p_obj is processing, with type GRV. That is
// the type booHayGrave in clsMain looks for when the closing code is chosen, so a finding added
// here makes the run close with errors.
void AnadirError(clsMI582& p_obj, const QString& p_strCodigo, const QString& p_strDescripcion,
                 const QString& p_strReferencia, gestor_mi::ListaErrores& p_colErrores) {
    p_obj.clsGestorErrores()->booActualizarColeccionErrores(p_obj.intNumeroDeclaracionProceso(), p_strCodigo, kGRV,
                                                            p_strDescripcion, p_strReferencia, p_colErrores);
}

// The record type of a record, as the exchange-record engine identifies it; its field is wider than the
// codes, so the blanks that fill it are no part of the type.
QString strTipoDe(const gestor_ficheros::clsProcesadorFicheros& p_objProcesador, const QString& p_strRegistro) {
    return plataforma::strRecortar(p_objProcesador.strFTO_ExtraerCampo(p_strRegistro, kTipoRegistro, QString(), 0));
}

// A box number in the findings: its numeric value with at least two digits.
QString strPartidaCeros(const QString& p_strPartida) {
    return strNumeroCeros(lngEntero(plataforma::dblVal(p_strPartida)), 2);
}

}  // namespace

// Goes through the whole list even after a bad record, so one pass reports the faults of all of
// them. A single record can give several 050 findings, one for each text the engine returns.
bool clsMI582::booComprobarFormatoRegistros(const ListaRegistros& p_Registros, gestor_mi::ListaErrores& p_colErrores,
                                            const QString& p_strReferencia) {
    bool booCorrecto = true;
    for (const QString& strRegistro : p_Registros) {
        // The try sits inside the loop so that an exception spoils the result but the records
        // after it are still checked.
        try {
            gestor_ficheros::ColTextos colTextos;
            if (!m_clsProcesadorFicheros->booVerificarRegistro(strRegistro, colTextos)) {
                booCorrecto = false;
                for (const QString& strTexto : colTextos)
                    AnadirError(*this, QStringLiteral("050"), strTexto, p_strReferencia, p_colErrores);
            }
        } catch (...) {
            plataforma::Avisar(strFalloActual(), QStringLiteral("Comprobar formato registros"));
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Builds the list of conditions first and then hands it to booVerificarCondiciones. A new
// structural rule needs just one more booAnadirCondicion call here.
bool clsMI582::booComprobarCondicionesRegistros(const ListaRegistros& p_Registros,
                                                gestor_mi::ListaErrores& p_colErrores, const QString& p_strReferencia) {
    bool booCorrecto = true;
    ListaCondiciones colCondiciones;
    try {
        // Position 1 asks for R01 as the first record. With a position above 0 the number that
        // follows it is not consulted.
        booCorrecto = booAnadirCondicion(QStringLiteral("R01"), 1, 1, strMensajeGRV(*this, QStringLiteral("051")),
                                         colCondiciones);
        // Position 0 switches to counting: exactly one R05 in the whole list, wherever it stands.
        // None fails, and so do two.
        if (booCorrecto)
            booCorrecto = booAnadirCondicion(QStringLiteral("R05"), 0, 1, strMensajeGRV(*this, QStringLiteral("147")),
                                             colCondiciones);
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Comprobar condiciones registros"));
        booCorrecto = false;
    }
    // Runs even when the list could not be completed, so the conditions that did get in are still
    // reported. The result stays false in that case.
    if (!booVerificarCondiciones(p_Registros, colCondiciones, p_strReferencia, p_colErrores)) booCorrecto = false;
    return booCorrecto;
}

// Stores a condition as four texts in a fixed order: type, position, number, message.
// booVerificarCondiciones reads them back by index from 1 to 4, so the order of the Add calls and
// those indexes must change together.
bool clsMI582::booAnadirCondicion(const QString& p_strTipoRegistro, qint32 p_lngPosicion, qint32 p_lngNumero,
                                  const QString& p_strMensaje, ListaCondiciones& p_colCondiciones) {
    try {
        Condicion colCondicion;
        colCondicion.Add(p_strTipoRegistro);
        colCondicion.Add(QString::number(p_lngPosicion));
        colCondicion.Add(QString::number(p_lngNumero));
        colCondicion.Add(p_strMensaje);
        p_colCondiciones.Add(std::move(colCondicion));
        return true;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Añadir Condición"));
        return false;
    }
}

// Tests each condition in one of two ways: a position above 0 looks at that single record, any
// other position counts the records of the type. An unmet condition adds one 148 finding, made of
// the 148 text followed by the condition's own message, and the remaining conditions are still
// tested.
bool clsMI582::booVerificarCondiciones(const ListaRegistros& p_Registros, const ListaCondiciones& p_colCondiciones,
                                       const QString& p_strReferencia, gestor_mi::ListaErrores& p_colErrores) {
    bool booCorrecto = true;
    for (const Condicion& colCondicion : p_colCondiciones) {
        try {
            const QString strTipo = *colCondicion.Item(1);
            // toInt gives 0 for text that is not a number, and 0 selects the counting branch.
            const qint32 lngPosicion = colCondicion.Item(2)->toInt();
            const qint32 lngNumero = colCondicion.Item(3)->toInt();
            bool booCumple = false;
            if (lngPosicion > 0) {
                // A list shorter than the position has no record there of any type.
                const QString* pRegistro = p_Registros.Item(lngPosicion);
                booCumple = pRegistro && strTipoDe(*m_clsProcesadorFicheros, *pRegistro) == strTipo;
            } else {
                qint32 lngCuenta = 0;
                for (const QString& strRegistro : p_Registros) {
                    if (strTipoDe(*m_clsProcesadorFicheros, strRegistro) == strTipo) ++lngCuenta;
                }
                // The count must match exactly; it is not a minimum. Two records against a number
                // of 1 fail just as none does.
                booCumple = lngCuenta == lngNumero;
            }
            if (!booCumple) {
                booCorrecto = false;
                AnadirError(*this, QStringLiteral("148"),
                            strMensajeGRV(*this, QStringLiteral("148")) + *colCondicion.Item(4), p_strReferencia,
                            p_colErrores);
            }
        } catch (...) {
            // A condition that cannot be evaluated counts as unmet, but it leaves a notice instead
            // of a 148 finding.
            plataforma::Avisar(strFalloActual(), QStringLiteral("Añadir Condición"));
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Consumes the list from the front: it takes record 1, loads it into p_Declaracion and removes it,
// until the list is empty or an error stops it. R records bring object, property and value for
// each field; P records carry one box, whose number leads to the object and property. Records of
// other types are dropped without effect. Values loaded before an error stay in p_Declaracion, so
// a caller must look at the result before using it.
bool clsMI582::booCargarRegistrosDeclaracion(ListaRegistros& p_Registros,
                                             gestor_objetos::ConjuntoValores& p_Declaracion,
                                             gestor_mi::ListaErrores& p_colErrores, const QString& p_strReferencia) {
    // booError ends the load at once, while booFallo only makes the final result false.
    bool booError = false;
    bool booFallo = false;
    HallazgosPartidas colHallazgos;
    while (!p_Registros.booVacia() && !booError) {
        try {
            const QString strRegistro = *p_Registros.Item(1);
            const QString strTipo = strTipoDe(*m_clsProcesadorFicheros, strRegistro);
            if (strTipo.startsWith(QLatin1Char('R'))) {
                gestor_ficheros::ColPares colCampos;
                m_clsProcesadorFicheros->booFTO_MAP(strRegistro, colCampos);
                for (const auto& colCampo : colCampos) {
                    if (booError) break;
                    if (!booAsignarFIC_MEM(*m_clsGestorObjetos, *colCampo.Item(QStringLiteral("OBJETO")),
                                           *colCampo.Item(QStringLiteral("PROPIEDAD")),
                                           *colCampo.Item(QStringLiteral("VALOR")), p_Declaracion))
                        booError = true;
                }
            } else if (strTipo.startsWith(QLatin1Char('P'))) {
                gestor_ficheros::ColValores colValores;
                m_clsProcesadorFicheros->booFTO_COL(strRegistro, colValores);
                QString strTipoPartida, strPartida, strValor;
                // Field 1 is the record type, field 2 the box number, and whatever follows is
                // joined into the value. Fields P00IM, 07, - and 12345 give the value -12345 for
                // box 07.
                for (int i = 1; i <= colValores.Count(); ++i) {
                    const QString& strTexto = colValores.Item(i)->strTexto();
                    if (i == 1)
                        strTipoPartida = plataforma::strRecortar(strTexto);
                    else if (i == 2)
                        strPartida = strTexto;
                    else
                        strValor += strTexto;
                }
                // Must come before the limit check and the assignment, since both read the value
                // with its decimal point already in place.
                strValor = strConvertirValorFIC(strTipoPartida, strValor);
                QString strObjeto, strPropiedad;
                // The box number is the only link between a P record and the value set. A number
                // with no object and property behind it gives finding 158 and stops the load.
                if (!m_clsGestorObjetos->booObtenerObjetoyPropiedadPorPartida(lngEntero(plataforma::dblVal(strPartida)),
                                                                              strObjeto, strPropiedad)) {
                    AnadirError(*this, QStringLiteral("158"),
                                strMensajeGRV(*this, QStringLiteral("148")) +
                                    strMensajeGRV(*this, QStringLiteral("158")) + strPartidaCeros(strPartida),
                                p_strReferencia, p_colErrores);
                    booError = true;
                } else {
                    const QString strTipoExterno =
                        plataforma::strRecortar(m_clsGestorObjetos->strTipoExterno(strObjeto, strPropiedad));
                    // The record type has to agree with the external type defined for the box. A
                    // disagreement stops the load before the value is assigned; its text waits in
                    // colHallazgos until the loop is over.
                    if (!booValidarTipoPartidas(strTipoPartida, strPartida, strTipoExterno, colHallazgos)) {
                        booError = true;
                    } else {
                        // An amount over its limit is reported after the load, which goes on.
                        if (!booValidarTopesImportes(*m_clsGestorObjetos, strObjeto, strPropiedad, strPartida, strValor,
                                                     strTipoPartida, colHallazgos))
                            booFallo = true;
                        if (!booAsignarFIC_MEM(*m_clsGestorObjetos, strObjeto, strPropiedad, strValor, p_Declaracion))
                            booError = true;
                    }
                }
            }
        } catch (...) {
            plataforma::Avisar(strFalloActual(), QStringLiteral("Cargar Declaración"));
            booError = true;
        }
        // Stands outside the try so that the failing record is removed too. After an error the
        // list holds just the records that were not reached.
        p_Registros.Remove(1);
    }
    // Reached after an error as well, so the type and limit findings collected up to then are
    // reported whichever way the loop ended.
    for (const QString& strHallazgo : colHallazgos) {
        AnadirError(*this, QStringLiteral("148"),
                    strMensajeGRV(*this, QStringLiteral("148")) + QLatin1Char(' ') + strHallazgo, p_strReferencia,
                    p_colErrores);
    }
    // booFallo is needed beside the list of findings: a limit check that failed by exception
    // returns false without adding a text.
    return !booError && !booFallo && colHallazgos.booVacia();
}

// The memory type defined for the property decides how the file text is converted: CUR, STR, LNG
// or BOO. The converted value is then stored in the object of that name within p_Declaracion.
bool clsMI582::booAsignarFIC_MEM(gestor_objetos::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                 const QString& p_strPropiedad, const QString& p_strValor,
                                 gestor_objetos::ConjuntoValores& p_Declaracion) {
    try {
        const QString strTipo = p_GestorObjetos.strTipoMemoria(p_strObjeto, p_strPropiedad);
        conversiones::FuncConversionYColecciones objConversion;
        Variante varValor;
        if (strTipo == QLatin1String("CUR"))
            varValor = Variante(objConversion.curFIC_MEM_Currency(p_strValor));
        else if (strTipo == QLatin1String("STR"))
            varValor = Variante(conversiones::FuncConversionYColecciones::strFIC_MEM_String(p_strValor));
        else if (strTipo == QLatin1String("LNG"))
            varValor = Variante(objConversion.lngFIC_MEM_Long(p_strValor));
        else if (strTipo == QLatin1String("BOO"))
            varValor = Variante(conversiones::FuncConversionYColecciones::booFIC_MEM_Boolean(p_strValor));
        else {
            // A type outside the four shows a box and returns false with nothing assigned, which
            // booCargarRegistrosDeclaracion takes as a reason to stop. A new memory type therefore
            // needs its own branch above.
            plataforma::MsgBox(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") +
                                   p_strObjeto + QStringLiteral("' tiene un tipo desconocido '") + strTipo +
                                   QStringLiteral("'."),
                               plataforma::Icono::Informacion, QStringLiteral("Asignar FIC_DEC"));
            return false;
        }
        p_GestorObjetos.AsignarValor(p_strObjeto, p_strPropiedad, varValor,
                                     valores::objObjeto(p_Declaracion, p_strObjeto));
        return true;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Asignar FIC_MEM"));
        return false;
    }
}

// Compares the two types as they come, so the caller trims both beforehand. For box 7 sent as
// P00IM against another type, the finding is the 160 text followed by "07 P00IM".
bool clsMI582::booValidarTipoPartidas(const QString& p_strTipoRegistro, const QString& p_strPartida,
                                      const QString& p_strTipoExterno, HallazgosPartidas& p_colErroresPartidas) {
    try {
        const qint32 lngPartida = lngEntero(plataforma::dblVal(p_strPartida));
        if (p_strTipoRegistro == p_strTipoExterno) return true;
        p_colErroresPartidas.Add(plataforma::strRecortar(strMensajeGRV(*this, QStringLiteral("160"))) +
                                 strNumeroCeros(lngPartida, 2) + QLatin1Char(' ') + p_strTipoRegistro);
        return false;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Tipo Partidas"));
        return false;
    }
}

// Expects p_strValor as strConvertirValorFIC leaves it, with the decimal point inserted. An amount
// exactly on the limit is accepted.
bool clsMI582::booValidarTopesImportes(gestor_objetos::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                       const QString& p_strPropiedad, const QString& p_strPartida,
                                       const QString& p_strValor, const QString& p_strTipoRegistro,
                                       HallazgosPartidas& p_colErroresPartidas) {
    try {
        // Limits apply to P00IM records alone; any other type passes without its value being read.
        if (plataforma::strNombreNormalizado(p_strTipoRegistro) != kP00IM) return true;
        // N digits with two decimals: N - 2 nines, then .99.
        const qint32 lngDigitos = p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad);
        // Fewer than 2 digits leave no room for the decimals. With 16 digits the scaled product
        // below is 10^18, which still fits in 64 bits; with 17 it would not. The exception is
        // caught in this same method and ends as a notice and a false result.
        if (lngDigitos < 2 || lngDigitos > 16) throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
        qint64 lngEntera = 1;
        for (qint32 i = 0; i < lngDigitos - 2; ++i) lngEntera *= 10;
        // The subtracted 100 scaled units are one hundredth. For 5 digits lngEntera is 1000 and
        // the limit 999.99; for 2 digits it is 1 and the limit 0.99.
        const Moneda curTope = Moneda::desdeEscalado(lngEntera * Moneda::kEscala - 100);
        conversiones::FuncConversionYColecciones objConversion;
        Moneda curValor = objConversion.curFIC_MEM_Currency(p_strValor);
        // The limit holds for the size of the amount whatever its sign: against 999.99, -999.99
        // passes and -1000.00 does not.
        if (curValor < Moneda()) curValor = Moneda::desdeEscalado(-curValor.lngEscalado());
        if (curValor <= curTope) return true;
        p_colErroresPartidas.Add(strMensajeGRV(*this, QStringLiteral("157")) + strPartidaCeros(p_strPartida));
        return false;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Topes Importes"));
        return false;
    }
}

// For P00IM the point goes before the last two characters: 12345 becomes 123.45, -12345 becomes
// -123.45 and 05 becomes .05. Values of other types come back untouched.
QString clsMI582::strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor) {
    if (plataforma::strNombreNormalizado(p_strTipo) != kP00IM) return p_strValor;
    // The amount travels in hundredths: its last two digits are the decimals.
    if (p_strValor.size() < 2) {
        plataforma::Avisar(plataforma::strTextoFallo(
                               {plataforma::fallo::kArgumento, plataforma::strFallo(plataforma::fallo::kArgumento)}),
                           QStringLiteral("Convertir valor FIC"));
        return p_strValor;
    }
    return p_strValor.left(p_strValor.size() - 2) + QLatin1Char('.') + p_strValor.right(2);
}

}  // namespace modimp
