/*
 * Moves values between memory objects and the controls of one screen by walking the screen's
 * bindings in order. The entry points for transfers only choose a direction; Transferencia then
 * works out the control index and the effective format of each binding and, where a window takes
 * part, finds the control. It sets that control up, reads its text into a typed value, or turns a
 * stored value into text for the control, a grid line or a list. A binding that fails does not
 * stop the ones after it. The manager supplies keys, named formats and conversions, so it should
 * be linked before the screen is used.
 */
#include "clsInterfazPantalla.h"

#include "AvisosPantallas.h"
#include "B_Controles.h"
#include "plataforma/Textos.h"
#include "clsGestorPantallas.h"

using plataforma::Variante;
using plataforma::strRecortar;
using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

namespace {

const QString kTituloTransferencia = QStringLiteral("Transferencia");

QString strSinManager(const QString& p_strPantalla) {
    return QStringLiteral("La pantalla '") + p_strPantalla + QStringLiteral("' no tiene gestor de pantallas.");
}

}  // namespace

QString clsInterfazPantalla::strMEM_GRID(const gestor_objetos::ConjuntoValores& p_Valores,
                                         const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                         const clsGestorPantallas*, const QString& p_strIdioma) {
    QString strLinea;
    // No window is needed because the values end up as text. The result is dropped: a property
    // without a value gives a warning and an empty cell, not a missing column.
    Transferencia(nullptr, p_Valores, p_GestorObjetos, TipoTransferencia::MEM_GRID, strLinea, p_strIdioma, nullptr);
    return strLinea;
}

void clsInterfazPantalla::MEM_LIST(const gestor_objetos::ConjuntoValores& p_Valores,
                                   const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                   const clsGestorPantallas*, const QString& p_strIdioma,
                                   ListaValoresListado* p_colValoresListado) {
    QString strLinea;
    // Texts are appended to p_colValoresListado, which is not emptied first. strLinea is passed
    // only because the parameter is a reference, and it stays empty.
    Transferencia(nullptr, p_Valores, p_GestorObjetos, TipoTransferencia::MEM_LIST, strLinea, p_strIdioma,
                  p_colValoresListado);
}

bool clsInterfazPantalla::booPAN_INI(QWidget* p_Form, const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                     const QString& p_strIdioma) {
    // Setting up controls reads no values, so an empty set is enough.
    const gestor_objetos::ConjuntoValores colVacio;
    QString strLinea;
    return Transferencia(p_Form, colVacio, p_GestorObjetos, TipoTransferencia::PAN_INI, strLinea, p_strIdioma, nullptr);
}

bool clsInterfazPantalla::booMEM_PAN(QWidget* p_Form, const gestor_objetos::ConjuntoValores& p_Valores,
                                     const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                     const QString& p_strIdioma) {
    QString strLinea;
    return Transferencia(p_Form, p_Valores, p_GestorObjetos, TipoTransferencia::MEM_PAN, strLinea, p_strIdioma, nullptr);
}

bool clsInterfazPantalla::booPAN_MEM(QWidget* p_Form, gestor_objetos::ConjuntoValores& p_Valores,
                                     const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                     const QString& p_strIdioma) {
    QString strLinea;
    // The set itself is not changed: new values go into the objects it points to, so whoever
    // shares those objects sees them.
    return Transferencia(p_Form, p_Valores, p_GestorObjetos, TipoTransferencia::PAN_MEM, strLinea, p_strIdioma, nullptr);
}

bool clsInterfazPantalla::booObtenerControl(QWidget* p_Form, const QString& p_strObjeto,
                                            const QString& p_strPropiedad, QObject*& p_Control) {
    const QString strTitulo = QStringLiteral("Obtener Control");
    p_Control = nullptr;
    if (!m_GestorPantallas) {
        Avisar(strSinManager(m_strPantalla), strTitulo);
        return false;
    }
    // The key has to be built by the manager, in the same way as when the bindings were loaded,
    // which is why a screen without one cannot search.
    const EnlaceControl* pEnlace = m_colControles.Item(m_GestorPantallas->strClaveCampoInterfaz(p_strObjeto, p_strPropiedad));
    if (!pEnlace) {
        Avisar(QStringLiteral("La pantalla '") + m_strPantalla + QStringLiteral("' no enlaza la propiedad '") +
                   p_strPropiedad + QStringLiteral("' del objeto '") + p_strObjeto + QStringLiteral("'."),
               strTitulo);
        return false;
    }
    // This search uses no column beyond the control type, so it accepts shorter rows than
    // Transferencia does.
    if (pEnlace->Count() < kEnlaceTipoControl) {
        Avisar(strFaltaColumna(QStringLiteral("INTERFACES_PAN"), kEnlaceTipoControl), strTitulo);
        return false;
    }
    qint32 lngIndice = -1;
    if (!B_Controles::booIndiceControl(*pEnlace->Item(kEnlaceIndice), lngIndice)) {
        Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
        return false;
    }
    return B_Controles::booAsignarControl(p_Form, *pEnlace->Item(kEnlaceControl), lngIndice,
                                          *pEnlace->Item(kEnlaceTipoControl), p_Control);
}

// ---- Private ----

bool clsInterfazPantalla::Transferencia(QWidget* p_Form, const gestor_objetos::ConjuntoValores& p_Valores,
                                        const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                        TipoTransferencia p_tipo, QString& p_strLinea, const QString& p_strIdioma,
                                        ListaValoresListado* p_colValoresListado) {
    // These three directions touch controls. MEM_GRID and MEM_LIST only produce text and run with
    // a null window.
    const bool booConVentana = p_tipo == TipoTransferencia::PAN_INI || p_tipo == TipoTransferencia::MEM_PAN ||
                               p_tipo == TipoTransferencia::PAN_MEM;
    bool booAlgunFallo = false;
    p_strLinea.clear();
    bool booPrimero = true;

    for (const EnlaceControl& objEnlace : m_colControles) {
        if (objEnlace.Count() < kEnlaceAlineacion) {
            Avisar(strFaltaColumna(QStringLiteral("INTERFACES_PAN"), kEnlaceAlineacion), kTituloTransferencia);
            booAlgunFallo = true;
            continue;
        }
        const QString& strObjeto = *objEnlace.Item(kEnlaceObjeto);
        const QString& strPropiedad = *objEnlace.Item(kEnlacePropiedad);
        const QString& strTipoControl = *objEnlace.Item(kEnlaceTipoControl);
        bool booFallo = false;
        qint32 lngIndice = -1;
        // With a window, a bad index ends this binding further down. A grid line or a list uses no
        // control, so the text is still produced and only the warning and the return value tell of
        // the failure.
        if (!B_Controles::booIndiceControl(*objEnlace.Item(kEnlaceIndice), lngIndice)) {
            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), kTituloTransferencia);
            booFallo = true;
        }

        const clsFormato objFormato =
            objFormatoEfectivo(strObjeto, strPropiedad, *objEnlace.Item(kEnlaceFormato), p_GestorObjetos);

        QObject* pControl = nullptr;
        if (booConVentana && !booFallo &&
            !B_Controles::booAsignarControl(p_Form, *objEnlace.Item(kEnlaceControl), lngIndice, strTipoControl,
                                            pControl))
            booFallo = true;
        if (booConVentana && booFallo) {
            booAlgunFallo = true;
            continue;
        }

        // The object the binding names, as the value set holds it.
        auto objetoMemoria = [&]() -> gestor_objetos::ObjetoMemoria* {
            // Looked up only in the directions that move values, so PAN_INI raises no warning with
            // its empty set. booFallo is captured by reference, so a missing object marks the
            // binding as failed.
            const std::shared_ptr<gestor_objetos::ObjetoMemoria>* ppObjeto = p_Valores.Item(strObjeto);
            if (ppObjeto && *ppObjeto) return ppObjeto->get();
            Avisar(QStringLiteral("El conjunto de valores no tiene el objeto '") + strObjeto + QStringLiteral("'."),
                   kTituloTransferencia);
            booFallo = true;
            return nullptr;
        };

        if (p_tipo == TipoTransferencia::PAN_INI) {
            B_Controles::InicializarControl(
                pControl, strTipoControl, *objEnlace.Item(kEnlaceAlineacion), objFormato.strFormatoGenerico(),
                objFormato.booSigno(), objFormato.booMayusculas(), objFormato.lngLongitud(),
                p_GestorObjetos.strDescripcion(strObjeto, strPropiedad, p_strIdioma), objFormato.lngDecimales(),
                objFormato.lngNumeroMaximoDigitos(), objFormato.booCualquierCaracter(), objFormato.booAlfabeticos(),
                objFormato.booDigitos(), objFormato.booEspacios(), objFormato.strOtrosCaracteres(),
                objFormato.strProhibidos());
        } else if (p_tipo == TipoTransferencia::PAN_MEM) {
            QString strTexto;
            B_Controles::RecuperarValorControl(pControl, strTipoControl, strTexto);
            // The text is converted with the property's memory type and the format's sizes.
            // Without an object to receive it, the value is dropped and the binding fails.
            const Variante varValor = Conversion().varPAN_MEM(
                strTexto, p_GestorObjetos.strTipoMemoria(strObjeto, strPropiedad), objFormato.lngLongitud(),
                objFormato.lngDecimales(), objFormato.strFormatoGenerico(), objFormato.booPuntoComa(),
                objFormato.booSigno());
            if (gestor_objetos::ObjetoMemoria* pObjeto = objetoMemoria())
                p_GestorObjetos.AsignarValor(strObjeto, strPropiedad, varValor, *pObjeto);
        } else {
            // Stays empty when the object or its value is missing, and that empty text is what the
            // grid line or the list receives.
            QString strTexto;
            if (gestor_objetos::ObjetoMemoria* pObjeto = objetoMemoria()) {
                if (const Variante* pValor = pObjeto->Item(strPropiedad)) {
                    const QString& strGenerico = objFormato.strFormatoGenerico();
                    strTexto = Conversion().strMEM_PAN(*pValor, objFormato.lngLongitud(), objFormato.lngDecimales(),
                                                       objFormato.booMostrarCero(),
                                                       strGenerico == QLatin1String("CODIGO"),
                                                       objFormato.booSeparadoresMiles(), strGenerico,
                                                       objFormato.booCerosIZQ(), objFormato.booCerosDER());
                } else {
                    Avisar(QStringLiteral("El objeto '") + strObjeto + QStringLiteral("' no tiene valor para la propiedad '") +
                               strPropiedad + QStringLiteral("'."),
                           kTituloTransferencia);
                    booFallo = true;
                }
            }
            if (p_tipo == TipoTransferencia::MEM_GRID) {
                // The values 12, none and 7 give 12, tab, tab, 7, so the 7 stays in the third
                // column. A flag is used rather than a test for an empty line, since an empty
                // first cell must still be followed by a tab.
                if (!booPrimero) p_strLinea += QLatin1Char('\t');
                p_strLinea += strTexto;
            } else if (p_tipo == TipoTransferencia::MEM_LIST) {
                if (p_colValoresListado) p_colValoresListado->Add(strTexto);
            } else if (!booFallo) {
                // Reached only without a failure, so a control whose value is missing keeps what
                // it shows.
                B_Controles::AsignarValorControl(pControl, strTipoControl, strTexto);
            }
        }
        booPrimero = false;
        if (booFallo) booAlgunFallo = true;
    }
    return !booAlgunFallo;
}

clsFormato clsInterfazPantalla::objFormatoEfectivo(const QString& p_strObjeto, const QString& p_strPropiedad,
                                                   const QString& p_strFormato,
                                                   const gestor_objetos::clsgestorObjetos& p_GestorObjetos) const {
    clsFormato objFormato;
    if (plataforma::booBlanco(p_strFormato)) {
        // Without a format name the length and decimals come straight from the property, and the
        // other fields keep the defaults of clsFormato.
        objFormato.lngLongitud(p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad));
        objFormato.lngDecimales(p_GestorObjetos.intDecimales(p_strObjeto, p_strPropiedad));
        return objFormato;
    }
    // An unknown format or a missing manager is reported, and objFormato then goes through the
    // steps below with its defaults.
    if (m_GestorPantallas) m_GestorPantallas->CopiarFormato(p_strFormato, objFormato);
    else Avisar(strSinManager(m_strPantalla), kTituloTransferencia);
    const QString& strGenerico = objFormato.strFormatoGenerico();
    const bool booNumero = strGenerico == QLatin1String("NUMERO");
    // A zero in the format means that the property decides. The decimals have to be settled before
    // the length, which depends on them.
    if (objFormato.lngDecimales() == 0) objFormato.lngDecimales(p_GestorObjetos.intDecimales(p_strObjeto, p_strPropiedad));
    if (objFormato.lngLongitud() == 0) {
        // A number with decimals needs room for its separator.
        const qint32 lngNumero = p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad);
        // For NUMERO, a property with lngNumero 8 and 2 decimals gets length 9, and with no
        // decimals it gets 8. Other generic formats do not get the extra place.
        objFormato.lngLongitud(booNumero && objFormato.lngDecimales() >= 1 ? lngNumero + 1 : lngNumero);
    }
    // The digit limit leaves the separator out: where the length above became 9, it is still 8. It
    // comes from the property even when the format brings its own length, and is 0 for formats
    // other than NUMERO and IMPORTE.
    objFormato.lngNumeroMaximoDigitos(booNumero || strGenerico == QLatin1String("IMPORTE")
                                          ? p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad)
                                          : 0);
    return objFormato;
}

// A screen without a manager can still convert values with its own converter. The returned
// reference belongs to the manager or to this screen and must not be kept beyond its owner's life.
const conversiones::FuncConversionYColecciones& clsInterfazPantalla::Conversion() const {
    return m_GestorPantallas ? m_GestorPantallas->Conversion() : m_objConversionPropia;
}

}  // namespace gestor_pantallas
