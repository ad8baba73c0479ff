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
    kCAMPO = 3, kDES_CAS = 4, kDES_EUS = 5, kTIPO = 6, kOBLIGATORIO = 7, kVAL_DEF = 8, kNUM = 9, kTAG = 10,
    kCONTADOR = 11, kPARTIDA = 12, kSUBPARTIDA = 13, kTIPO_DATO = 14, kDECIMALES = 15, kTIPO_EXT = 16,
    kLON_EXT = 17, kTIPO_SAL = 18, kLON_SAL = 19, kADMITE_NEG = 20, kCONTADOR_ALTERNATIVO = 21, kMODALIDAD = 22,
};

const char* const kNombresColumnas[] = {
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG", "CONTADOR",
    "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG",
    "CONTADOR_ALTERNATIVO", "MODALIDAD",
};

QString strNombreColumna(int p_intPosicion) { return QString::fromLatin1(kNombresColumnas[p_intPosicion - 1]); }

bool booTipoMemoriaConocido(const QString& p_strTipo) {
    return p_strTipo == QLatin1String("LNG") || p_strTipo == QLatin1String("CUR") ||
           p_strTipo == QLatin1String("BOO") || p_strTipo == QLatin1String("STR");
}

}  // namespace

clsDefinicionObjeto::clsDefinicionObjeto(std::shared_ptr<const conversiones::FuncConversionYColecciones> p_objConversion,
                                         Construccion p_construccion)
    : m_objConversion(p_objConversion ? std::move(p_objConversion)
                                      : std::make_shared<conversiones::FuncConversionYColecciones>()),
      m_construccion(p_construccion) {}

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
        if (!p_Objeto.Add(varDefecto, *pCampo)) {
            Avisar(strClaveRepetida(*pCampo), strTitulo);
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

bool clsDefinicionObjeto::booCargarPropiedad(FilaPropiedad& p_Propiedad) {
    const QString strTitulo = QStringLiteral("Cargar Propiedad");
    const QString* pCampo = p_Propiedad.Item(kCAMPO);
    if (!pCampo || pCampo->isEmpty()) {
        Avisar(QStringLiteral("La fila de propiedad del objeto '") + m_strNombre + QStringLiteral("' no tiene CAMPO."),
               strTitulo);
        return false;
    }
    const QString strCampo = *pCampo;
    if (m_colPropiedades.booExiste(strCampo)) {
        Avisar(strClaveRepetida(strCampo), strTitulo);
        return false;
    }
    return m_colPropiedades.Add(std::move(p_Propiedad), strCampo);
}

qint32 clsDefinicionObjeto::lngNumero(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, kNUM, QStringLiteral("Longitud del campo"), false);
}

qint32 clsDefinicionObjeto::lngLongitudExterna(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, kLON_EXT, QStringLiteral("Longitud externa del campo"), false);
}

qint32 clsDefinicionObjeto::lngLongitudSalida(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, kLON_SAL, QStringLiteral("Longitud salida del campo"), false);
}

qint32 clsDefinicionObjeto::lngContador(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, kCONTADOR, QStringLiteral("Contador"), false);
}

qint32 clsDefinicionObjeto::lngContadorAlternativo(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, kCONTADOR_ALTERNATIVO, QStringLiteral("Contador"), false);
}

QString clsDefinicionObjeto::strTipoMemoria(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, kTIPO, QStringLiteral("Tipo Memoria"));
}

QString clsDefinicionObjeto::strTipoDato(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, kTIPO_DATO, QStringLiteral("Tipo Dato"));
}

QString clsDefinicionObjeto::strTipoExterno(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, kTIPO_EXT, QStringLiteral("Tipo Externo"));
}

QString clsDefinicionObjeto::strTipoSalida(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, kTIPO_SAL, QStringLiteral("Tipo Salida"));
}

QString clsDefinicionObjeto::strModalidad(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, kMODALIDAD, QStringLiteral("Modalidad"));
}

QString clsDefinicionObjeto::strTag(const QString& p_strPropiedad) const {
    return strColumnaNormalizada(p_strPropiedad, kTAG, QStringLiteral("Tag"));
}

QString clsDefinicionObjeto::strPropiedad(qint16 p_intNdx) const {
    const FilaPropiedad* pFila = m_colPropiedades.Item(p_intNdx);
    const QString* pCampo = pFila ? pFila->Item(kCAMPO) : nullptr;
    if (!pCampo) {
        Avisar(QStringLiteral("El objeto '") + m_strNombre + QStringLiteral("' no tiene propiedad en la posición ") +
                   QString::number(p_intNdx) + QLatin1Char('.'),
               QStringLiteral("Propiedad"));
        return QString();
    }
    return strMayusculas(strRecortar(*pCampo));
}

bool clsDefinicionObjeto::booObligatorio(const QString& p_strPropiedad) const {
    return booColumnaMarcada(p_strPropiedad, kOBLIGATORIO, QStringLiteral("Obligatorio"), QStringLiteral("S"));
}

bool clsDefinicionObjeto::booAdmiteNegativo(const QString& p_strPropiedad) const {
    return booColumnaMarcada(p_strPropiedad, kADMITE_NEG, QStringLiteral("Admite Negativo"), QStringLiteral("S"));
}

QString clsDefinicionObjeto::strDescripcion(const QString& p_strPropiedad, const QString& p_strIdioma) const {
    const bool booEuskera = strMayusculas(strRecortar(p_strIdioma)) == QLatin1String("E");
    QString str;
    return booColumna(p_strPropiedad, booEuskera ? kDES_EUS : kDES_CAS, QStringLiteral("Descripcion"), &str) ? str
                                                                                                           : QString();
}

Variante clsDefinicionObjeto::varValorDefecto(const QString& p_strPropiedad) const {
    const QString strTitulo = QStringLiteral("Valor por defecto");
    if (!m_colPropiedades.booExiste(p_strPropiedad)) {
        Avisar(strNoExistePropiedad(m_strNombre, p_strPropiedad), strTitulo);
        return Variante(QString());
    }
    QString strDefecto;
    if (!booColumna(p_strPropiedad, kVAL_DEF, strTitulo, &strDefecto)) strDefecto.clear();
    strDefecto = strRecortar(strDefecto);
    const QString strTipo = strTipoMemoria(p_strPropiedad);
    if (strTipo == QLatin1String("CUR")) {
        if (strDefecto.isEmpty()) return Variante(Moneda());
        if (m_construccion == Construccion::ModImp) return Variante(curDefectoModImp(strDefecto));
        return Variante(m_objConversion->curBAS_MEM_Currency(strDefecto, intDecimales(p_strPropiedad)));
    }
    if (strTipo == QLatin1String("LNG")) {
        if (strDefecto.isEmpty()) return Variante(qint32(0));
        const double dbl = std::nearbyint(plataforma::dblVal(strDefecto));
        if (dbl < std::numeric_limits<qint32>::min() || dbl > std::numeric_limits<qint32>::max()) {
            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
            return Variante(qint32(0));
        }
        return Variante(static_cast<qint32>(dbl));
    }
    if (strTipo == QLatin1String("BOO")) return Variante(strDefecto == QLatin1String("S"));
    if (strTipo == QLatin1String("STR")) return Variante(strDefecto);
    return Variante(QString());
}

void clsDefinicionObjeto::ObtenerListaPropiedades(ListaPropiedades& p_Lista) const {
    p_Lista.Clear();
    for (const FilaPropiedad& objFila : m_colPropiedades) {
        const QString* pCampo = objFila.Item(kCAMPO);
        p_Lista.Add(pCampo ? *pCampo : QString());
    }
}

qint32 clsDefinicionObjeto::lngPartida(const QString& p_strPropiedad) const {
    return lngColumnaEntera(p_strPropiedad, kPARTIDA, QStringLiteral("Partida"), true);
}

bool clsDefinicionObjeto::booSubPartida(const QString& p_strPropiedad) const {
    return booColumnaMarcada(p_strPropiedad, kSUBPARTIDA, QStringLiteral("SubPartida"), QStringLiteral("X"));
}

qint16 clsDefinicionObjeto::intDecimales(const QString& p_strPropiedad) const {
    const QString strTitulo = QStringLiteral("Decimales");
    QString str;
    if (!booColumna(p_strPropiedad, kDECIMALES, strTitulo, &str)) return 0;
    str = strRecortar(str);
    if (str.isEmpty()) return 0;
    const double dbl = std::nearbyint(plataforma::dblVal(str));
    if (dbl < std::numeric_limits<qint16>::min() || dbl > std::numeric_limits<qint16>::max()) {
        Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
        return 0;
    }
    return static_cast<qint16>(dbl);
}

// ---- Private ----

bool clsDefinicionObjeto::booColumna(const QString& p_strPropiedad, int p_intPosicion, const QString& p_strTitulo,
                                     QString* p_strValor) const {
    const FilaPropiedad* pFila = m_colPropiedades.Item(p_strPropiedad);
    if (!pFila) {
        Avisar(strNoExistePropiedad(m_strNombre, p_strPropiedad), p_strTitulo);
        return false;
    }
    const QString* pValor = pFila->Item(p_intPosicion);
    if (!pValor) {
        Avisar(QStringLiteral("La fila de la propiedad '") + p_strPropiedad + QStringLiteral("' no tiene la columna ") +
                   strNombreColumna(p_intPosicion) + QLatin1Char('.'),
               p_strTitulo);
        return false;
    }
    *p_strValor = *pValor;
    return true;
}

qint32 clsDefinicionObjeto::lngColumnaEntera(const QString& p_strPropiedad, int p_intPosicion,
                                             const QString& p_strTitulo, bool p_booVacioEsCero) const {
    QString str;
    if (!booColumna(p_strPropiedad, p_intPosicion, p_strTitulo, &str)) return 0;
    str = strRecortar(str);
    if (str.isEmpty() && p_booVacioEsCero) return 0;
    qint32 lng = 0;
    if (!Variante(str).booAEntero32(&lng)) {
        Avisar(QStringLiteral("El valor '") + str + QStringLiteral("' de la columna ") + strNombreColumna(p_intPosicion) +
                   QStringLiteral(" de la propiedad '") + p_strPropiedad + QStringLiteral("' no es un número entero."),
               p_strTitulo);
        return 0;
    }
    return lng;
}

QString clsDefinicionObjeto::strColumnaNormalizada(const QString& p_strPropiedad, int p_intPosicion,
                                                   const QString& p_strTitulo) const {
    QString str;
    return booColumna(p_strPropiedad, p_intPosicion, p_strTitulo, &str) ? strMayusculas(strRecortar(str)) : QString();
}

bool clsDefinicionObjeto::booColumnaMarcada(const QString& p_strPropiedad, int p_intPosicion,
                                            const QString& p_strTitulo, const QString& p_strMarca) const {
    return strColumnaNormalizada(p_strPropiedad, p_intPosicion, p_strTitulo) == p_strMarca;
}

// The print module reads a currency default as a plain number ("." as the point, up to the first
// character that cannot continue it), with the four decimals of a currency value, halves to even.
Moneda clsDefinicionObjeto::curDefectoModImp(const QString& p_strTexto) const {
    QString str;
    for (QChar c : p_strTexto) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) str.append(c);
    }
    // Exponents and hexadecimal or octal numbers go the floating-point way of the original's reading.
    static const QRegularExpression reExponente(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)[EeDd][+-]?\\d"));
    static const QRegularExpression reDecimal(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?"));
    Moneda cur;
    if (str.startsWith(QLatin1Char('&')) || reExponente.match(str).hasMatch()) {
        if (Moneda::booDesdeDoble(plataforma::dblVal(str), &cur)) return cur;
    } else {
        const QRegularExpressionMatch m = reDecimal.match(str);
        if (m.capturedLength(2) + m.capturedLength(3) == 0) return Moneda();
        // Exact decimal reading: no detour through floating point for the usual defaults.
        const QString strNumero = m.captured(1) + (m.capturedLength(2) ? m.captured(2) : QStringLiteral("0")) +
                                  QLatin1Char(',') + m.captured(3) + QLatin1Char('0');
        if (plataforma::regional::booLeerMoneda(strNumero, &cur)) return cur;
    }
    Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("Valor por defecto"));
    return Moneda();
}

}  // namespace gestor_objetos
