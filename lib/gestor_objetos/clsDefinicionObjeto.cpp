/*
 * Holds the property rows of one object and answers questions about them by property name. Each
 * row is interpreted once, when it is loaded, by objLeerFila, and the result goes to m_lstLeidas,
 * which runs parallel to m_colPropiedades: row n is entry n - 1, so both must change together. The
 * getters find the row by name and pick the column through a member pointer. Problems in a row's
 * columns are recorded silently at load and shown as a box by the getter that needs the value,
 * which then returns empty, 0 or false. booCrearObjeto turns the defaults into a memory object.
 */
#include "clsDefinicionObjeto.h"

#include "AvisosObjetos.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/Textos.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using plataforma::Moneda;
using plataforma::Variante;
using plataforma::strMayusculas;
using plataforma::strRecortar;
using namespace gestor_objetos::avisos;

namespace gestor_objetos {

namespace {

// Positions of the columns of a property row.
enum Columna {
    // Positions count from 1, as FilaPropiedad::Item takes them. OBJETO and ORDEN, at 1 and 2,
    // have no entry because nothing here reads them.
    kCAMPO = 3, kDES_CAS = 4, kDES_EUS = 5, kTIPO = 6, kOBLIGATORIO = 7, kVAL_DEF = 8, kNUM = 9, kTAG = 10,
    kCONTADOR = 11, kPARTIDA = 12, kSUBPARTIDA = 13, kTIPO_DATO = 14, kDECIMALES = 15, kTIPO_EXT = 16,
    kLON_EXT = 17, kTIPO_SAL = 18, kLON_SAL = 19, kADMITE_NEG = 20, kCONTADOR_ALTERNATIVO = 21, kMODALIDAD = 22,
};

// Must stay in the order of Columna, since the boxes take the column's name from here by position.
const char* const kNombresColumnas[] = {
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG", "CONTADOR",
    "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG",
    "CONTADOR_ALTERNATIVO", "MODALIDAD",
};

// The array counts from 0, so kTAG = 10 reads entry 9, "TAG". The position is not checked and must
// lie between 1 and 22.
QString strNombreColumna(int p_intPosicion) { return QString::fromLatin1(kNombresColumnas[p_intPosicion - 1]); }

// Compares exactly, so the type must arrive trimmed and in capitals, as strTipoMemoria returns it.
bool booTipoMemoriaConocido(const QString& p_strTipo) {
    return p_strTipo == QLatin1String("LNG") || p_strTipo == QLatin1String("CUR") ||
           p_strTipo == QLatin1String("BOO") || p_strTipo == QLatin1String("STR");
}

// The print module reads a currency default as a plain number ("." as the point, up to the first
// character that cannot continue it), with the four decimals of a currency value, halves to even.
// False when it overflows.
bool booDefectoModImp(const QString& p_strTexto, Moneda* p_cur) {
    QString str;
    for (QChar c : p_strTexto) {
        // Blanks are dropped wherever they stand, not just at the ends: "1 234.5" is read as
        // 1234.5.
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) str.append(c);
    }
    // Exponents and hexadecimal or octal numbers go the floating-point way of the original's reading.
    static const QRegularExpression reExponente(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)[EeDd][+-]?\\d"));
    // Every part is optional, so this matches any text, perhaps with nothing captured, and the
    // match needs no check of its own.
    static const QRegularExpression reDecimal(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?"));
    *p_cur = Moneda();
    if (str.startsWith(QLatin1Char('&')) || reExponente.match(str).hasMatch()) {
        if (Moneda::booDesdeDoble(plataforma::dblVal(str), p_cur)) return true;
    } else {
        const QRegularExpressionMatch m = reDecimal.match(str);
        // Without a digit, as in "abc" or "-.", the result is zero and counts as a successful
        // reading, not as an overflow.
        if (m.capturedLength(2) + m.capturedLength(3) == 0) return true;
        // Exact decimal reading: no detour through floating point for the usual defaults.
        const QString strNumero = m.captured(1) + (m.capturedLength(2) ? m.captured(2) : QStringLiteral("0")) +
                                  QLatin1Char(',') + m.captured(3) + QLatin1Char('0');
        // The text is rebuilt with a decimal comma and a digit on each side of it: "-.5x" becomes
        // "-0,50" and "12." becomes "12,0".
        if (plataforma::regional::booLeerMoneda(strNumero, p_cur)) return true;
    }
    *p_cur = Moneda();
    // Reached only when a conversion failed. The value is set back to zero so that the caller can
    // store it along with the failure.
    return false;
}

}  // namespace

// A null conversion object is replaced by a default one, so varValorDefecto can dereference
// m_objConversion without a check.
clsDefinicionObjeto::clsDefinicionObjeto(std::shared_ptr<const conversiones::FuncConversionYColecciones> p_objConversion,
                                         Construccion p_construccion)
    : m_objConversion(p_objConversion ? std::move(p_objConversion)
                                      : std::make_shared<conversiones::FuncConversionYColecciones>()),
      m_construccion(p_construccion) {}

// Empties the object and gives it one entry per usable row, holding the default value. A bad row
// does not stop the loop. Only a failed Add makes the result false: an unknown type shows a box
// and is left out, and a row without CAMPO is passed over silently.
bool clsDefinicionObjeto::booCrearObjeto(ObjetoMemoria& p_Objeto) const {
    const QString strTitulo = QStringLiteral("Crear Objeto");
    p_Objeto.Clear();
    bool booCorrecto = true;
    for (const FilaPropiedad& objFila : m_colPropiedades) {
        const QString* pCampo = objFila.Item(kCAMPO);
        if (!pCampo) continue;
        const Variante varDefecto = varValorDefecto(*pCampo);
        const QString strTipo = strTipoMemoria(*pCampo);
        if (!booTipoMemoriaConocido(strTipo)) {
            Avisar(QStringLiteral("Propiedad de tipo desconocido '") + strTipo + QLatin1Char('\''), strTitulo);
            continue;
        }
        // The key is CAMPO as stored in the row, not the trimmed capitals kept in m_lstLeidas.
        if (!p_Objeto.Add(varDefecto, *pCampo)) {
            Avisar(strClaveRepetida(*pCampo), strTitulo);
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Takes over the contents of p_Propiedad on success. A row without CAMPO, or with one already
// loaded, is refused before the move, so the caller's row is then intact.
bool clsDefinicionObjeto::booCargarPropiedad(FilaPropiedad& p_Propiedad) {
    const QString strTitulo = QStringLiteral("Cargar Propiedad");
    const QString* pCampo = p_Propiedad.Item(kCAMPO);
    if (!pCampo || pCampo->isEmpty()) {
        Avisar(QStringLiteral("La fila de propiedad del objeto '") + m_strNombre + QStringLiteral("' no tiene CAMPO."),
               strTitulo);
        return false;
    }
    // A copy is needed because pCampo points into the row that is moved away below.
    const QString strCampo = *pCampo;
    if (m_colPropiedades.booExiste(strCampo)) {
        Avisar(strClaveRepetida(strCampo), strTitulo);
        return false;
    }
    if (!m_colPropiedades.Add(std::move(p_Propiedad), strCampo)) return false;
    // Reads the stored row, since the parameter has been moved from. The new row is the last one:
    // the third is Item(3) here and lands at index 2 of m_lstLeidas.
    m_lstLeidas.append(objLeerFila(*m_colPropiedades.Item(m_colPropiedades.Count())));
    return true;
}

// Replaces all the rows and rebuilds m_lstLeidas from scratch to keep the positions matched. CAMPO
// is not checked here as it is in booCargarPropiedad, so the other methods must allow for a row
// without it.
void clsDefinicionObjeto::Propiedades(plataforma::Coleccion<FilaPropiedad> p_colPropiedades) {
    m_colPropiedades = std::move(p_colPropiedades);
    m_lstLeidas.clear();
    for (const FilaPropiedad& objFila : m_colPropiedades) m_lstLeidas.append(objLeerFila(objFila));
}

// Like the other integer getters, returns 0 both for a stored 0 and after a failure; only the box
// tells them apart.
qint32 clsDefinicionObjeto::lngNumero(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, &PropiedadLeida::colNumero, kNUM, QStringLiteral("Longitud del campo"));
}

qint32 clsDefinicionObjeto::lngLongitudExterna(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, &PropiedadLeida::colLongitudExterna, kLON_EXT,
                            QStringLiteral("Longitud externa del campo"));
}

qint32 clsDefinicionObjeto::lngLongitudSalida(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, &PropiedadLeida::colLongitudSalida, kLON_SAL,
                            QStringLiteral("Longitud salida del campo"));
}

qint32 clsDefinicionObjeto::lngContador(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, &PropiedadLeida::colContador, kCONTADOR, QStringLiteral("Contador"));
}

qint32 clsDefinicionObjeto::lngContadorAlternativo(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, &PropiedadLeida::colContadorAlternativo, kCONTADOR_ALTERNATIVO,
                            QStringLiteral("Contador"));
}

// The text was trimmed and put in capitals at load, so a row holding " cur " answers "CUR" and
// callers can compare exactly.
QString clsDefinicionObjeto::strTipoMemoria(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, &PropiedadLeida::colTipo, kTIPO, QStringLiteral("Tipo Memoria"));
}

QString clsDefinicionObjeto::strTipoDato(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, &PropiedadLeida::colTipoDato, kTIPO_DATO, QStringLiteral("Tipo Dato"));
}

QString clsDefinicionObjeto::strTipoExterno(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, &PropiedadLeida::colTipoExterno, kTIPO_EXT,
                                 QStringLiteral("Tipo Externo"));
}

QString clsDefinicionObjeto::strTipoSalida(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, &PropiedadLeida::colTipoSalida, kTIPO_SAL,
                                 QStringLiteral("Tipo Salida"));
}

QString clsDefinicionObjeto::strModalidad(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, &PropiedadLeida::colModalidad, kMODALIDAD,
                                 QStringLiteral("Modalidad"));
}

QString clsDefinicionObjeto::strTag(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, &PropiedadLeida::colTag, kTAG, QStringLiteral("Tag"));
}

// Positions count from 1. The range is tested before the list is indexed, so 0, negative and too
// large positions end in the box and an empty text.
QString clsDefinicionObjeto::strPropiedad(qint16 p_intNdx) const {
    const bool booHay = p_intNdx >= 1 && p_intNdx <= m_lstLeidas.size() && m_lstLeidas[p_intNdx - 1].colCampo.booHay;
    if (!booHay) {
        Avisar(QStringLiteral("El objeto '") + m_strNombre + QStringLiteral("' no tiene propiedad en la posición ") +
                   QString::number(p_intNdx) + QLatin1Char('.'),
               QStringLiteral("Propiedad"));
        return QString();
    }
    return m_lstLeidas[p_intNdx - 1].colCampo.valor;
}

bool clsDefinicionObjeto::booObligatorio(const QString& p_strPropiedad) const {
    return booColumnaMarcada(p_strPropiedad, &PropiedadLeida::colObligatorio, kOBLIGATORIO,
                             QStringLiteral("Obligatorio"));
}

bool clsDefinicionObjeto::booAdmiteNegativo(const QString& p_strPropiedad) const {
    return booColumnaMarcada(p_strPropiedad, &PropiedadLeida::colAdmiteNegativo, kADMITE_NEG,
                             QStringLiteral("Admite Negativo"));
}

QString clsDefinicionObjeto::strDescripcion(const QString& p_strPropiedad, const QString& p_strIdioma) const {
    // Only "E", in either case and with blanks around it, selects DES_EUS; any other language, the
    // empty one included, gets DES_CAS.
    const bool booEuskera = strMayusculas(strRecortar(p_strIdioma)) == QLatin1String("E");
    const QString* pstr = pColumna(p_strPropiedad, booEuskera ? &PropiedadLeida::colDesEus : &PropiedadLeida::colDesCas,
                                   booEuskera ? kDES_EUS : kDES_CAS, QStringLiteral("Descripcion"));
    return pstr ? *pstr : QString();
}

// An unknown property gives an empty text. A row that lacks VAL_DEF still gives the default that
// its type has for an empty text, such as 0 for LNG, after showing the box.
Variante clsDefinicionObjeto::varValorDefecto(const QString& p_strPropiedad) const {
    const QString strTitulo = QStringLiteral("Valor por defecto");
    const PropiedadLeida* pPropiedad = pLeida(p_strPropiedad, strTitulo);
    if (!pPropiedad) return Variante(QString());
    // Called only for its box when the column is missing; the value itself was already worked out
    // by objLeerFila.
    pColumnaDe(*pPropiedad, p_strPropiedad, &PropiedadLeida::colValorDefecto, kVAL_DEF, strTitulo);
    // The box of a row without TIPO, as reading the memory type gives it.
    pColumnaDe(*pPropiedad, p_strPropiedad, &PropiedadLeida::colTipo, kTIPO, QStringLiteral("Tipo Memoria"));
    // This conversion waits until the value is asked for because it needs intDecimales, which can
    // show a box of its own, and loading must stay silent.
    if (pPropiedad->booDefectoPorConversion) {
        return Variante(m_objConversion->curBAS_MEM_Currency(pPropiedad->colValorDefecto.valor,
                                                             intDecimales(p_strPropiedad)));
    }
    // An overflowing default is reported on each read, and the zero stored in its place is still
    // returned.
    if (pPropiedad->booDefectoDesborda) Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
    return pPropiedad->varDefecto;
}

void clsDefinicionObjeto::ObtenerListaPropiedades(ListaPropiedades& p_Lista) const {
    p_Lista.Clear();
    // A row without CAMPO adds an empty text rather than nothing, so that entry n of the list
    // remains row n of the definition.
    for (const FilaPropiedad& objFila : m_colPropiedades) {
        const QString* pCampo = objFila.Item(kCAMPO);
        p_Lista.Add(pCampo ? *pCampo : QString());
    }
}

qint32 clsDefinicionObjeto::lngPartida(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, &PropiedadLeida::colPartida, kPARTIDA, QStringLiteral("Partida"));
}

bool clsDefinicionObjeto::booSubPartida(const QString& p_strPropiedad) const {
    return booColumnaMarcada(p_strPropiedad, &PropiedadLeida::colSubPartida, kSUBPARTIDA, QStringLiteral("SubPartida"));
}

// An empty DECIMALES gives 0 without a box, whereas a missing column or a number outside the
// qint16 range gives 0 with one.
qint16 clsDefinicionObjeto::intDecimales(const QString& p_strPropiedad) const {
    const QString strTitulo = QStringLiteral("Decimales");
    const Decimales* pDecimales = pColumna(p_strPropiedad, &PropiedadLeida::colDecimales, kDECIMALES, strTitulo);
    if (!pDecimales) return 0;
    if (pDecimales->booDesborda) {
        Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
        return 0;
    }
    return pDecimales->intValor;
}

// ---- Private ----

clsDefinicionObjeto::PropiedadLeida clsDefinicionObjeto::objLeerFila(const FilaPropiedad& p_Fila) const {
    // Shows no box at all: a missing column leaves booHay false, and unreadable or overflowing
    // numbers set their own marks for the getters to report.
    PropiedadLeida objLeida;
    auto texto = [&](int p_intPosicion, Columna<QString>& p_col, bool p_booNormalizar) {
        const QString* pValor = p_Fila.Item(p_intPosicion);
        p_col.booHay = pValor != nullptr;
        if (pValor) p_col.valor = p_booNormalizar ? strMayusculas(strRecortar(*pValor)) : *pValor;
    };
    // Goes through the normalized text, so " s " counts as "S". A missing column compares as empty
    // and stays false, with booHay telling the two apart.
    auto marca = [&](int p_intPosicion, Columna<bool>& p_col, const char* p_strMarca) {
        Columna<QString> col;
        texto(p_intPosicion, col, true);
        p_col.booHay = col.booHay;
        p_col.valor = col.valor == QLatin1String(p_strMarca);
    };
    // Only PARTIDA takes an empty text for 0.
    auto entero = [&](int p_intPosicion, Columna<Entero>& p_col, bool p_booVacioEsCero) {
        const QString* pValor = p_Fila.Item(p_intPosicion);
        p_col.booHay = pValor != nullptr;
        if (!pValor) return;
        const QString str = strRecortar(*pValor);
        // An empty PARTIDA is accepted before any conversion is tried; an empty text in the other
        // integer columns goes to booAEntero32 like any other.
        p_col.valor.booLeido = (str.isEmpty() && p_booVacioEsCero) || Variante(str).booAEntero32(&p_col.valor.lngValor);
        if (!p_col.valor.booLeido) {
            p_col.valor.lngValor = 0;
            // Kept so that lngColumnaEntera can quote the offending text in its box.
            p_col.valor.strTexto = str;
        }
    };
    texto(kCAMPO, objLeida.colCampo, true);
    texto(kDES_CAS, objLeida.colDesCas, false);
    texto(kDES_EUS, objLeida.colDesEus, false);
    texto(kTIPO, objLeida.colTipo, true);
    texto(kTIPO_DATO, objLeida.colTipoDato, true);
    texto(kTIPO_EXT, objLeida.colTipoExterno, true);
    texto(kTIPO_SAL, objLeida.colTipoSalida, true);
    texto(kMODALIDAD, objLeida.colModalidad, true);
    texto(kTAG, objLeida.colTag, true);
    marca(kOBLIGATORIO, objLeida.colObligatorio, "S");
    marca(kADMITE_NEG, objLeida.colAdmiteNegativo, "S");
    // SUBPARTIDA is marked with "X", unlike the two columns above, which use "S".
    marca(kSUBPARTIDA, objLeida.colSubPartida, "X");
    entero(kNUM, objLeida.colNumero, false);
    entero(kLON_EXT, objLeida.colLongitudExterna, false);
    entero(kLON_SAL, objLeida.colLongitudSalida, false);
    entero(kCONTADOR, objLeida.colContador, false);
    entero(kCONTADOR_ALTERNATIVO, objLeida.colContadorAlternativo, false);
    entero(kPARTIDA, objLeida.colPartida, true);

    if (const QString* pDecimales = p_Fila.Item(kDECIMALES)) {
        objLeida.colDecimales.booHay = true;
        const QString str = strRecortar(*pDecimales);
        if (!str.isEmpty()) {
            // nearbyint sends halves to the even neighbour in the default rounding mode: 2.5 gives
            // 2 and 3.5 gives 4. The range is checked before the cast because converting a double
            // that does not fit is undefined; 40000 therefore sets booDesborda.
            const double dbl = std::nearbyint(plataforma::dblVal(str));
            if (dbl < std::numeric_limits<qint16>::min() || dbl > std::numeric_limits<qint16>::max())
                objLeida.colDecimales.valor.booDesborda = true;
            else
                objLeida.colDecimales.valor.intValor = static_cast<qint16>(dbl);
        }
    }

    // The default as varValorDefecto gives it: a row without VAL_DEF or TIPO reads them as empty.
    const QString* pDefecto = p_Fila.Item(kVAL_DEF);
    objLeida.colValorDefecto.booHay = pDefecto != nullptr;
    if (pDefecto) objLeida.colValorDefecto.valor = strRecortar(*pDefecto);
    const QString& strDefecto = objLeida.colValorDefecto.valor;
    // Relies on colTipo having been filled above, so the default has to be worked out after the
    // text columns.
    const QString& strTipo = objLeida.colTipo.valor;
    if (strTipo == QLatin1String("CUR")) {
        Moneda cur;
        // An empty currency default is zero in both builds and never reaches a conversion.
        if (strDefecto.isEmpty()) {
            objLeida.varDefecto = Variante(Moneda());
        } else if (m_construccion == Construccion::ModImp) {
            // Sets cur in either case: the number read, or zero beside the overflow mark.
            objLeida.booDefectoDesborda = !booDefectoModImp(strDefecto, &cur);
            objLeida.varDefecto = Variante(cur);
        } else {
            objLeida.booDefectoPorConversion = true;
        }
    } else if (strTipo == QLatin1String("LNG")) {
        qint32 lng = 0;
        if (!strDefecto.isEmpty()) {
            const double dbl = std::nearbyint(plataforma::dblVal(strDefecto));
            // A default such as 3000000000 does not fit in 32 bits: lng stays 0 and the mark makes
            // varValorDefecto report it.
            if (dbl < std::numeric_limits<qint32>::min() || dbl > std::numeric_limits<qint32>::max())
                objLeida.booDefectoDesborda = true;
            else
                lng = static_cast<qint32>(dbl);
        }
        objLeida.varDefecto = Variante(lng);
    } else if (strTipo == QLatin1String("BOO")) {
        // The default was trimmed but not put in capitals, so only a capital "S" gives true.
        objLeida.varDefecto = Variante(strDefecto == QLatin1String("S"));
    } else if (strTipo == QLatin1String("STR")) {
        objLeida.varDefecto = Variante(strDefecto);
    } else {
        // A placeholder for an unknown or missing type, which booCrearObjeto rejects by its type
        // before using the value.
        objLeida.varDefecto = Variante(QString());
    }
    return objLeida;
}

// The one place where a name becomes a row. The pointer leads into m_lstLeidas, so it must not be
// kept across a later load.
const clsDefinicionObjeto::PropiedadLeida* clsDefinicionObjeto::pLeida(const QString& p_strPropiedad,
                                                                       const QString& p_strTitulo) const {
    const int lngPosicion = m_colPropiedades.lngPosicion(p_strPropiedad);
    // Position 0 means not found. Others count from 1, so position 4 is entry 3 of the list.
    if (lngPosicion == 0) {
        Avisar(strNoExistePropiedad(m_strNombre, p_strPropiedad), p_strTitulo);
        return nullptr;
    }
    return &m_lstLeidas[lngPosicion - 1];
}

// The member pointer lets one lookup serve text, integer, mark and decimals columns. A null result
// means the box has already been shown, so callers just return their empty value.
template <typename T>
const T* clsDefinicionObjeto::pColumna(const QString& p_strPropiedad, Columna<T> PropiedadLeida::*p_col,
                                       int p_intPosicion, const QString& p_strTitulo) const {
    const PropiedadLeida* pPropiedad = pLeida(p_strPropiedad, p_strTitulo);
    return pPropiedad ? pColumnaDe(*pPropiedad, p_strPropiedad, p_col, p_intPosicion, p_strTitulo) : nullptr;
}

// Separate from pColumna so that varValorDefecto can test two columns after a single lookup. p_col
// and p_intPosicion must refer to the same column: the first gives the value, the second only its
// name in the box.
template <typename T>
const T* clsDefinicionObjeto::pColumnaDe(const PropiedadLeida& p_Propiedad, const QString& p_strPropiedad,
                                         Columna<T> PropiedadLeida::*p_col, int p_intPosicion,
                                         const QString& p_strTitulo) const {
    const Columna<T>& col = p_Propiedad.*p_col;
    if (!col.booHay) {
        Avisar(QStringLiteral("La fila de la propiedad '") + p_strPropiedad + QStringLiteral("' no tiene la columna ") +
                   strNombreColumna(p_intPosicion) + QLatin1Char('.'),
               p_strTitulo);
        return nullptr;
    }
    return &col.valor;
}

qint32 clsDefinicionObjeto::lngColumnaEntera(const QString& p_strPropiedad, Columna<Entero> PropiedadLeida::*p_col,
                                             int p_intPosicion, const QString& p_strTitulo) const {
    const Entero* pEntero = pColumna(p_strPropiedad, p_col, p_intPosicion, p_strTitulo);
    if (!pEntero) return 0;
    // The text failed to convert at load; the box comes now, under the title of the getter that
    // asked.
    if (!pEntero->booLeido) {
        Avisar(QStringLiteral("El valor '") + pEntero->strTexto + QStringLiteral("' de la columna ") +
                   strNombreColumna(p_intPosicion) + QStringLiteral(" de la propiedad '") + p_strPropiedad +
                   QStringLiteral("' no es un número entero."),
               p_strTitulo);
        return 0;
    }
    return pEntero->lngValor;
}

QString clsDefinicionObjeto::strColumnaNormalizada(const QString& p_strPropiedad, Columna<QString> PropiedadLeida::*p_col,
                                                   int p_intPosicion, const QString& p_strTitulo) const {
    const QString* pstr = pColumna(p_strPropiedad, p_col, p_intPosicion, p_strTitulo);
    return pstr ? *pstr : QString();
}

bool clsDefinicionObjeto::booColumnaMarcada(const QString& p_strPropiedad, Columna<bool> PropiedadLeida::*p_col,
                                            int p_intPosicion, const QString& p_strTitulo) const {
    const bool* pboo = pColumna(p_strPropiedad, p_col, p_intPosicion, p_strTitulo);
    // The null test comes first, so a missing property or column reads as not marked.
    return pboo && *pboo;
}

}  // namespace gestor_objetos
