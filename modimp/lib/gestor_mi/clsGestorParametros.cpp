/*
 * Keeps the parameters of a run in two collections, the template entries and their values, both
 * keyed by the entry's field 5. The template must be loaded first: loading the values walks it to
 * learn which INI section and key to read and which default to fall back on, and validation walks
 * it again to check the results. Defaults may be replaced between the two loads, but not usefully
 * afterwards. Lookups by name answer a missing parameter with a box and a neutral value. ZRM stays
 * outside both collections and is read from the INI on every request.
 */
#include "clsGestorParametros.h"

#include "FuncModuloImpresion.h"
#include "frmCargarParametros.h"

#include "generales/FuncionesBasicas.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace gestor_mi {

namespace {

namespace FB = generales::FuncionesBasicas;

const QString kSeccionParametros = QStringLiteral("Parametros");

void AvisarFallo(qint16 p_intNumero, const QString& p_strTitulo) {
    plataforma::Avisar(plataforma::strTextoFallo({p_intNumero, plataforma::strFallo(p_intNumero)}), p_strTitulo);
}

QString strErrorParametros(const QString& p_strQue, const EntradaPlantilla& p_entrada) {
    return QStringLiteral("Error en Fichero de Parámetros. ") + p_strQue + QStringLiteral(" en la entrada '") +
           strCampoPlantilla(p_entrada, 4) + QStringLiteral("' de la sección '") + strCampoPlantilla(p_entrada, 3) +
           QStringLiteral("'");
}

}  // namespace

// Item gives null for a position past the end, which becomes an empty text here, so callers can
// ask for any field without checking the entry's length.
QString strCampoPlantilla(const EntradaPlantilla& p_entrada, int p_intCampo) {
    const QString* pstr = p_entrada.Item(p_intCampo);
    return pstr ? *pstr : QString();
}

QString strDefectoPlantilla(const EntradaPlantilla& p_entrada) {
    const QString strDefecto = strCampoPlantilla(p_entrada, 8);
    if (plataforma::strNombreNormalizado(strDefecto) != QLatin1String("$(PRINTER)")) return strDefecto;
    const plataforma::IProveedorImpresoras& proveedor = plataforma::ProveedorImpresoras();
    // The default printer is asked for only once the list is known to hold a printer.
    return proveedor.lstImpresoras().isEmpty() ? QString() : proveedor.strPredeterminada();
}

// Changes the template entry in place and leaves loaded values alone, so it has to run before
// booCargar_FicParametros to have an effect. An unknown name shows a box and changes nothing.
void clsGestorParametros::CambiarDefecto(const QString& p_strValor, const QString& p_strNomClave) {
    EntradaPlantilla* pEntrada = m_colPlantilla.Item(p_strNomClave);
    if (!pEntrada) {
        AvisarFallo(plataforma::fallo::kArgumento, QStringLiteral("Establecer valor Parámetro"));
        return;
    }
    while (pEntrada->Count() < 8) pEntrada->Add(QString());
    *pEntrada->Item(8) = p_strValor;
}

void clsGestorParametros::FicheroDatosDefecto(const QString& p_strValor, const QString& p_strNomClave) {
    CambiarDefecto(p_strValor, p_strNomClave);
}

void clsGestorParametros::FicheroLOGDefecto(const QString& p_strValor, const QString& p_strNomClave) {
    CambiarDefecto(p_strValor, p_strNomClave);
}

// Reads the stored text as a number in the regional format and rounds it to a whole one. A missing
// name, a text that is no number and a value out of range each show a different failure and give
// 0, so a caller cannot tell a failure from a real 0 by the result.
qint32 clsGestorParametros::lngParametro(const QString& p_strNombre) const {
    const QString* pstr = m_colParametros.Item(p_strNombre);
    if (!pstr) {
        AvisarFallo(plataforma::fallo::kArgumento, QStringLiteral("lngParametro"));
        return 0;
    }
    double dbl = 0;
    if (!plataforma::regional::booLeerNumero(*pstr, &dbl)) {
        AvisarFallo(plataforma::fallo::kTipos, QStringLiteral("lngParametro"));
        return 0;
    }
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double dblRedondeado = std::nearbyint(dbl);
    // The range is tested on the rounded value and before the cast, since casting a double outside
    // the 32-bit range is undefined. 2147483647.4 rounds down and passes; 2147483648 fails.
    if (dblRedondeado < std::numeric_limits<qint32>::min() || dblRedondeado > std::numeric_limits<qint32>::max()) {
        AvisarFallo(plataforma::fallo::kDesbordamiento, QStringLiteral("lngParametro"));
        return 0;
    }
    return static_cast<qint32>(dblRedondeado);
}

void clsGestorParametros::strParametro(const QString& p_strNombre, const QString& p_strValor) {
    // The old value is removed first because Add refuses a key already present. An unknown name is
    // reported but the value is still added under it.
    if (!m_colParametros.Remove(p_strNombre))
        AvisarFallo(plataforma::fallo::kArgumento, QStringLiteral("Establecer valor Parámetro"));
    m_colParametros.Add(p_strValor, p_strNombre);
}

QString clsGestorParametros::strParametro(const QString& p_strNombre) const {
    // Caught before the lookup because the template load refuses this name, so the collection
    // normally has no value for it.
    if (plataforma::strNombreNormalizado(p_strNombre) == QLatin1String("ZRM"))
        return BooZrm() ? QStringLiteral("S") : QStringLiteral("N");
    const QString* pstr = m_colParametros.Item(p_strNombre);
    if (!pstr) {
        AvisarFallo(plataforma::fallo::kArgumento, QStringLiteral("strParametro"));
        return QString();
    }
    return *pstr;
}

// Needs the parameter file path, set by booCargar_FicParametros or by the setter. A missing key
// counts as "N", and any text other than "S" gives false.
bool clsGestorParametros::BooZrm() const {
    if (plataforma::strNombreNormalizado(m_strFicheroParametros).isEmpty())
        plataforma::MsgBox(QStringLiteral("No se puede recupera Zrm antes de cargar el fichero de parámetros"),
                           plataforma::Icono::Ninguno);
    const QString strZrm = FB::INI_strLeerString(m_strFicheroParametros, kSeccionParametros, QStringLiteral("ZRM"),
                                                 QStringLiteral("N"));
    return plataforma::strNombreNormalizado(strZrm) == QLatin1String("S");
}

// Finds a value by the counter in field 6 instead of by name. The first entry with that counter
// wins; when no entry has it the result is empty without a box, whereas a matching entry without a
// loaded value is reported.
QString clsGestorParametros::strParametroCont(qint16 p_intContador) const {
    for (const EntradaPlantilla& entrada : m_colPlantilla) {
        if (plataforma::dblVal(strCampoPlantilla(entrada, 6)) != p_intContador) continue;
        const QString* pstr = m_colParametros.Item(strCampoPlantilla(entrada, 5));
        if (!pstr) {
            AvisarFallo(plataforma::fallo::kArgumento, QStringLiteral("strParametro"));
            return QString();
        }
        return *pstr;
    }
    return QString();
}

bool clsGestorParametros::booCargar_FicConfiguracion(const QString& p_strFichero) {
    const QString strTitulo = QStringLiteral("Cargar Configuración");
    // Emptied before the file is read, so after a failure the old template is gone and only the
    // entries ahead of the bad line remain.
    m_colPlantilla.Clear();
    QStringList lstLineas;
    QString strError;
    if (!FuncModuloImpresion::booLeerLineas(p_strFichero, lstLineas, &strError)) {
        plataforma::Avisar(strError, strTitulo);
        return false;
    }
    for (const QString& strLinea : lstLineas) {
        if (plataforma::strRecortar(strLinea).isEmpty()) continue;
        EntradaPlantilla entrada;
        // Padding to nine lets later code count on every field: "S|TXT|Datos|Ruta|RUTA|1" has six,
        // and fields 7 to 9 (unused, default, dialog row) are added empty. Such an entry has no
        // default and gets no row in the dialog.
        if (!FuncModuloImpresion::booSepararCampos(strLinea, entrada, QStringLiteral("|"), 9)) return false;
        const QString strNombre = strCampoPlantilla(entrada, 5);
        if (plataforma::strNombreNormalizado(strNombre) == QLatin1String("ZRM")) {
            plataforma::MsgBox(QStringLiteral("No se puede utilizar ZRM como parametro"), plataforma::Icono::Ninguno);
            return false;
        }
        // A nameless entry could never be asked for by name.
        if (strNombre.isEmpty()) {
            AvisarFallo(plataforma::fallo::kArgumento, strTitulo);
            return false;
        }
        // strNombre is a copy taken earlier, so it stays valid as the key while the entry itself
        // is moved in.
        if (!m_colPlantilla.Add(std::move(entrada), strNombre)) {
            AvisarFallo(plataforma::fallo::kClaveRepetida, strTitulo);
            return false;
        }
    }
    return true;
}

// Reads a value for every template entry from the given INI or, without one, from the INI the
// dialog leaves. The return value tells whether the values were loaded and p_booAceptado whether
// the user accepted; the caller needs both, because after Cancel the load can still succeed.
bool clsGestorParametros::booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado,
                                                  const bool& p_booValDef) {
    const QString strTitulo = QStringLiteral("Cargar Parámetros");
    p_booAceptado = true;
    m_colParametros.Clear();
    bool booCorrecto = true;

    QString strRutaIni = p_strFichero;
    if (strRutaIni.isEmpty()) {
        frmCargarParametros frm;
        frm.booValdef = p_booValDef;
        frm.colPlantillaForm = m_colPlantilla;
        // If the rows cannot be built the dialog is not shown and the path stays empty, so the
        // method returns false with p_booAceptado still true.
        if (frm.booCrearControles()) {
            plataforma::intMostrarModal(frm, [&frm] { frm.reject(); }, QStringLiteral("Cancelar"));
            p_booAceptado = frm.booAceptar;
            strRutaIni = frm.strFicheroINI;
        }
    }
    // Leaves here with the values already emptied but the previous parameter file path kept, which
    // BooZrm goes on reading.
    if (strRutaIni.isEmpty()) return false;
    m_strFicheroParametros = strRutaIni;

    for (const EntradaPlantilla& entrada : m_colPlantilla) {
        const QString strDefecto = strDefectoPlantilla(entrada);
        QString strValor = FB::INI_strLeerString(strRutaIni, strCampoPlantilla(entrada, 3),
                                                 strCampoPlantilla(entrada, 4), strDefecto);
        // The default also replaces a key that is present but empty, so a value ends up empty only
        // where its default is empty too.
        if (strValor.isEmpty()) strValor = strDefecto;
        if (!m_colParametros.Add(strValor, strCampoPlantilla(entrada, 5))) {
            AvisarFallo(plataforma::fallo::kClaveRepetida, strTitulo);
            // A repeated name spoils the result but does not stop the loop, and the remaining
            // entries are still loaded.
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Checks the loaded values against the template and stops at the first failure, with its section
// and key in p_strError. A value missing from the collection is treated as empty. Types other than
// NUM and TXT are not checked.
bool clsGestorParametros::booValidarParametros(QString& p_strError) const {
    p_strError.clear();
    for (const EntradaPlantilla& entrada : m_colPlantilla) {
        const QString* pstr = m_colParametros.Item(strCampoPlantilla(entrada, 5));
        const QString strValor = pstr ? *pstr : QString();
        // The flag is compared exactly, so a lower-case "s" leaves the entry optional, while the
        // type below is accepted in any case.
        const bool booObligatorio = strCampoPlantilla(entrada, 1) == QLatin1String("S");
        const QString strTipo = plataforma::strNombreNormalizado(strCampoPlantilla(entrada, 2));
        if (strTipo == QLatin1String("NUM")) {
            double dbl = 0;
            if (!strValor.isEmpty() && !plataforma::regional::booLeerNumero(strValor, &dbl)) {
                p_strError = strErrorParametros(QStringLiteral("No hay un dato numérico"), entrada);
                return false;
            }
            // Optional numbers may be empty, zero or negative; a mandatory one must be above zero,
            // so 0 and -3 are refused although they are numeric.
            if (booObligatorio && !(plataforma::dblVal(strValor) > 0)) {
                p_strError = strErrorParametros(QStringLiteral("Se espera un valor numérico mayor que 0"), entrada);
                return false;
            }
        } else if (strTipo == QLatin1String("TXT")) {
            if (booObligatorio && strValor.isEmpty()) {
                p_strError = strErrorParametros(QStringLiteral("Se espera un valor"), entrada);
                return false;
            }
        }
    }
    return true;
}

}  // namespace gestor_mi
