/*
 * Holds the settings of one field in a fixed-width record and applies them to values. Saving and
 * loading name the INI section through the same key builder, and loading ends by putting the
 * default in the form strValorClave gives, ready for comparison. On the way in, strExtraerValor
 * slices a record and booValidar judges a text as given; on the way out, strObtenerValorSalida
 * looks the value up by field name and fits it to the length. The type steers comparison,
 * validation and output, so it must be set before them.
 */
#include "clsFPCampo.h"

#include "BFG_FINI.h"
#include "Conversiones.h"
#include "ErroresEjecucion.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <cmath>
#include <limits>

namespace gestor_ficheros {

namespace {

const QString kTipoNum = QStringLiteral("NUM");
const QString kTipoTxt = QStringLiteral("TXT");

QString strSiNo(bool p_boo) { return p_boo ? QStringLiteral("S") : QStringLiteral("N"); }

// A whole number of 32 bits written with digits (blanks around and a sign allowed).
bool booLeerEntero32(const QString& p_strTexto, qint32* p_plng) {
    qint64 llValor = 0;
    if (!Conversiones::booLeerEntero(p_strTexto, &llValor)) return false;
    // Tested in 64 bits before narrowing: 2147483648 is refused and the target stays as it was,
    // which booCargar relies on to keep a member's value.
    if (llValor < std::numeric_limits<qint32>::min() || llValor > std::numeric_limits<qint32>::max()) return false;
    *p_plng = static_cast<qint32>(llValor);
    return true;
}

}  // namespace

QString clsFPCampo::strNumeroSeccion(qint32 p_lngNumero) {
    // Widened first because the negative of -2147483648 does not fit 32 bits. The sign is added
    // outside the two-digit minimum, so -3 gives "-03".
    const qint64 llAbs = p_lngNumero < 0 ? -static_cast<qint64>(p_lngNumero) : p_lngNumero;
    const QString strCifras = QStringLiteral("%1").arg(llAbs, 2, 10, QLatin1Char('0'));
    return p_lngNumero < 0 ? QLatin1Char('-') + strCifras : strCifras;
}

QString clsFPCampo::strClaveCampoINI(const QString& p_strClaveFormato, qint32 p_lngNumero) {
    // "ABC" with 7 gives "ABC_Campo07". Sections already written are found by this exact name, so
    // a change here would leave them unread.
    return p_strClaveFormato + QStringLiteral("_Campo") + strNumeroSeccion(p_lngNumero);
}

bool clsFPCampo::booGuardar(const QString& p_strFichero, const QString& p_strClaveFormato, qint32 p_lngNumero) const {
    // The INI writer reports its own failures; they do not change the result.
    const QString strSeccion = strClaveCampoINI(p_strClaveFormato, p_lngNumero);
    const auto Escribir = [&](const char* p_strClave, const QString& p_strValor) {
        BFG_FINI::EscribirINI(p_strFichero, strSeccion, QString::fromLatin1(p_strClave), p_strValor);
    };
    Escribir("NOMBRE", m_strNombre);
    Escribir("OBLIGATORIO", strSiNo(m_booObligatorio));
    Escribir("CLAVE", strSiNo(m_booClave));
    Escribir("DES_CAS", m_strDescripcionCAS);
    Escribir("DES_EUS", m_strDescripcionEUS);
    Escribir("TIPO", m_strTipo);
    Escribir("P_INICIAL", QString::number(m_lngPosicionInicial));
    Escribir("LONGITUD", QString::number(m_lnglongitud));
    Escribir("LMAX", QString::number(m_lngLongitudMaxima));
    Escribir("VDEF", m_strValorDefecto);
    Escribir("IMPORTABLE", strSiNo(m_booImportable));
    Escribir("MODIFICABLE", strSiNo(m_booModificable));
    Escribir("TAG", m_strTag);
    Escribir("CONTADOR", QString::number(m_lngContador));
    return true;
}

bool clsFPCampo::booCargar(const QString& p_strFichero, const QString& p_strClaveFormatoINI, qint32 p_lngNumero) {
    const QString strTitulo = QStringLiteral("Cargar campo de formato personalizado");
    const QString strSeccion = strClaveCampoINI(p_strClaveFormatoINI, p_lngNumero);
    const auto Leer = [&](const char* p_strClave, const char* p_strDefecto) {
        return BFG_FINI::strLeerINI(p_strFichero, strSeccion, QString::fromLatin1(p_strClave),
                                    QString::fromLatin1(p_strDefecto));
    };
    // A bad number clears this but does not stop the load, so after a false result the other
    // members have still been replaced.
    bool booOk = true;
    const auto LeerEntero = [&](const char* p_strClave, const char* p_strDefecto, qint32& p_lngMiembro) {
        // A present empty key reads as empty, which is no number: the member keeps its value.
        if (!booLeerEntero32(Leer(p_strClave, p_strDefecto), &p_lngMiembro)) {
            Avisar(plataforma::strFallo(plataforma::fallo::kTipos), strTitulo);
            booOk = false;
        }
    };
    m_strNombre = Leer("NOMBRE", "");
    m_booObligatorio = Leer("OBLIGATORIO", "N") == QLatin1String("S");
    m_booClave = Leer("CLAVE", "N") == QLatin1String("S");
    m_strDescripcionCAS = Leer("DES_CAS", "");
    m_strDescripcionEUS = Leer("DES_EUS", "@");
    m_strTipo = Leer("TIPO", "TXT");
    LeerEntero("P_INICIAL", "0", m_lngPosicionInicial);
    LeerEntero("LONGITUD", "0", m_lnglongitud);
    // Defaults for absent keys differ from the state of a fresh object: the maximum length becomes
    // 0 instead of -1, and a missing IMPORTABLE gives true where the member starts false.
    LeerEntero("LMAX", "0", m_lngLongitudMaxima);
    m_strValorDefecto = Leer("VDEF", "");
    m_booImportable = Leer("IMPORTABLE", "S") == QLatin1String("S");
    m_booModificable = Leer("MODIFICABLE", "S") == QLatin1String("S");
    m_strTag = Leer("TAG", "");
    // The counter is the leading number of the text, so "12abc" gives 12 and "abc" gives 0.
    const double dblContador = Conversiones::dblRedondearPar(plataforma::dblVal(Leer("CONTADOR", "")));
    // The range is checked on the double, since converting one beyond 32 bits to an integer is
    // undefined behaviour. On overflow the counter keeps its value.
    if (dblContador < std::numeric_limits<qint32>::min() || dblContador > std::numeric_limits<qint32>::max()) {
        Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
        booOk = false;
    } else {
        m_lngContador = static_cast<qint32>(dblContador);
    }
    // Runs after TIPO is read because the form depends on the type: " abc " becomes "ABC" for TXT,
    // and a type other than NUM or TXT leaves the default empty.
    m_strValorDefecto = strValorClave(m_strValorDefecto);
    return booOk;
}

QString clsFPCampo::strExtraerValor(const QString& p_strRegistro) const {
    if (m_lnglongitud <= 0 || m_lngPosicionInicial <= 0 || p_strRegistro.size() < m_lngPosicionInicial) return QString();
    // Positions count from 1: start 5 and length 3 take "EFG" from "ABCDEFG". A record that ends
    // inside the field gives what there is, so start 6 gives "FG".
    return p_strRegistro.mid(m_lngPosicionInicial - 1, m_lnglongitud);
}

QString clsFPCampo::strValorClave(const QString& p_strValor) const {
    if (m_strTipo == kTipoNum) {
        // Written as the regional conversion writes a number: 0007 gives 7, 12.5 gives 12,5.
        return plataforma::strRecortar(plataforma::regional::strDoble(plataforma::dblVal(p_strValor)));
    }
    if (m_strTipo == kTipoTxt) return plataforma::strMayusculas(plataforma::strRecortar(p_strValor));
    return QString();
}

bool clsFPCampo::booComprobarValorNumerico(const QString& p_strValor, QString& p_strDigitos, bool& p_booCeros) const {
    p_strDigitos.clear();
    p_booCeros = true;
    // "0012A5" stops at the A with "0012" collected and p_booCeros false. An empty text passes as
    // numeric with p_booCeros true, so booValidar counts it as empty without a type error.
    for (const QChar c : p_strValor) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        p_strDigitos.append(c);
        if (c != QLatin1Char('0')) p_booCeros = false;
    }
    return true;
}

bool clsFPCampo::booValidar(const QString& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const {
    p_booErrorObligatorio = false;
    p_booErrorTipo = false;
    bool booVacio = false;
    if (m_strTipo == kTipoNum) {
        QString strDigitos;
        bool booCeros = true;
        if (!booComprobarValorNumerico(p_strValor, strDigitos, booCeros)) p_booErrorTipo = true;
        // Only the digits before the first other character count: "A12" is as empty as "000".
        booVacio = booCeros;
    } else if (m_strTipo == kTipoTxt) {
        // Not trimmed, so a text of blanks counts as filled in. Types other than NUM and TXT never
        // count as empty.
        booVacio = p_strValor.isEmpty();
    }
    if (m_booObligatorio && booVacio) p_booErrorObligatorio = true;
    return !p_booErrorObligatorio && !p_booErrorTipo;
}

QString clsFPCampo::strValorColeccion(const Mascara& p_colValores) const {
    // An absent name yields an empty text, which strObtenerValorSalida then turns into all zeros
    // for NUM or all blanks for TXT.
    const QString* pstrValor = p_colValores.Item(plataforma::strRecortar(m_strNombre));
    return pstrValor ? plataforma::strRecortar(*pstrValor) : QString();
}

QString clsFPCampo::strObtenerValorSalida(const Mascara& p_colValores) const {
    QString strValor = strValorColeccion(p_colValores);
    if (m_strTipo == kTipoNum) {
        QString strDigitos;
        bool booCeros = true;
        if (!booComprobarValorNumerico(strValor, strDigitos, booCeros)) {
            plataforma::MsgBox(QStringLiteral("Intenta asignar un valor no numérico '") + strValor +
                                   QStringLiteral("' al campo '") + m_strNombre + QStringLiteral("'.\r\n") +
                                   QStringLiteral("El valor que será asignado será: '") + strDigitos + QLatin1Char('\''),
                               plataforma::Icono::Informacion, QStringLiteral("Fichero con Formato Personalizado"));
            strValor = strDigitos;
        }
    }
    // Without this check left() and right() would return the whole text, as Qt does for a negative
    // count. Zero passes and gives an empty text for NUM and TXT.
    if (m_lnglongitud < 0) {
        // No text has a negative length.
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Obtener Valor Salida"));
        return QString();
    }
    if (m_strTipo == kTipoNum) {
        // An oversized number loses its leading digits and an oversized text its end: at length 3,
        // "12345" gives "345" and "ABCDE" gives "ABC". "12A4" at length 5, already cut to "12",
        // gives "00012".
        if (strValor.size() > m_lnglongitud) return strValor.right(m_lnglongitud);
        return strValor.rightJustified(m_lnglongitud, QLatin1Char('0'));
    }
    if (m_strTipo == kTipoTxt) {
        if (strValor.size() > m_lnglongitud) return strValor.left(m_lnglongitud);
        return strValor.leftJustified(m_lnglongitud, QLatin1Char(' '));
    }
    return strValor;
}

void clsFPCampo::ObtenerDatosCampo(plataforma::Coleccion<plataforma::Variante>& p_colValores) const {
    p_colValores.Add(plataforma::Variante(m_lngPosicionInicial));
    p_colValores.Add(plataforma::Variante(lngPosicionFinal()));
    p_colValores.Add(plataforma::Variante(m_lnglongitud));
    p_colValores.Add(plataforma::Variante(m_strTipo));
    p_colValores.Add(plataforma::Variante(m_strValorDefecto));
    p_colValores.Add(plataforma::Variante(m_strNombre));
    p_colValores.Add(plataforma::Variante(m_strDescripcionCAS));
    p_colValores.Add(plataforma::Variante(m_booObligatorio));
    p_colValores.Add(plataforma::Variante(m_booClave));
    p_colValores.Add(plataforma::Variante(m_lnglongitud));
    p_colValores.Add(plataforma::Variante(m_booImportable ? QString() : QStringLiteral("IMPORTACION_OCULTO")));
}

qint32 clsFPCampo::lngPosicionFinal() const {
    // Both ends are inclusive: start 5 and length 3 end at 7, and length 0 ends one before the
    // start. The sum is made in 64 bits so that the range test sees an overflow instead of causing
    // one.
    const qint64 llFinal = static_cast<qint64>(m_lngPosicionInicial) + m_lnglongitud - 1;
    // An end beyond 32 bits is an overflow, which gives 0 without a notice.
    if (llFinal < std::numeric_limits<qint32>::min() || llFinal > std::numeric_limits<qint32>::max()) return 0;
    return static_cast<qint32>(llFinal);
}

}  // namespace gestor_ficheros
