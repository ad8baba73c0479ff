// The renderings of a memory object's values and the masks and box table built from them.
#include "clsDefinicionObjeto.h"

#include "AvisosObjetos.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/Textos.h"

#include <algorithm>
#include <cmath>

using conversiones::FuncConversionYColecciones;
using plataforma::Moneda;
using plataforma::Variante;
using plataforma::strRecortar;
using namespace gestor_objetos::avisos;

namespace gestor_objetos {

namespace {

// Text goes through the regional reader, while every other type must be numeric and convert to
// double. Callers may use the output only when this returns true.
bool booNumero(const Variante& p_var, double* p_dbl) {
    if (p_var.tipo() == plataforma::TipoVariante::Texto) return plataforma::regional::booLeerNumero(p_var.strValor(), p_dbl);
    return p_var.booNumerico() && p_var.booADoble(p_dbl);
}

// Whether the value is the number 0 (a text that reads as no number is not).
bool booNumeroCero(const Variante& p_var) {
    double dbl = 1;
    return booNumero(p_var, &dbl) && dbl == 0;
}

// The value written with p_lngDigitos "0" digits: numbers zero-filled on the left, halves away from zero;
// a longer number is shown whole and a text that is no number as it is.
QString strConCeros(const Variante& p_var, qint32 p_lngDigitos) {
    // With 3 digits, 7 gives "007" and 1234 stays "1234". The sign is added after the padding, so
    // it takes an extra place and never lands among the zeros: -2.5 with 4 digits rounds to -3 and
    // gives "-0003". A value such as -0.4 rounds to zero and loses its sign. A digit count of zero
    // or less returns the trimmed text.
    double dbl = 0;
    if (p_lngDigitos <= 0 || !booNumero(p_var, &dbl)) return strRecortar(p_var.strTexto());
    const double dblRedondeado = std::round(dbl);
    const QString strDigitos = QString::number(std::fabs(dblRedondeado), 'f', 0).rightJustified(p_lngDigitos, QLatin1Char('0'));
    return dblRedondeado < 0 ? QLatin1Char('-') + strDigitos : strDigitos;
}

// DD-MM-YYYY rearranged.
QString strAnioMesDia(const QString& p_strFecha, const QString& p_strSeparador) {
    // Without this exit an empty date would come out as the bare separators, "--" for a dash.
    if (p_strFecha.isEmpty()) return QString();
    // Cuts by fixed positions, so the input must already have two-digit day and month:
    // "05-03-2024" gives "2024-03-05" with a dash and "20240305" with an empty separator.
    return p_strFecha.mid(6, 4) + p_strSeparador + p_strFecha.mid(3, 2) + p_strSeparador + p_strFecha.left(2);
}

}  // namespace

QString clsDefinicionObjeto::strValorPAN(const QString& p_strPropiedad, const ObjetoMemoria& p_ValoresObjeto,
                                         const QString& p_strIdioma) const {
    return strRepresentar(Representacion::Pantalla, p_strPropiedad, p_ValoresObjeto, p_strIdioma, false);
}

bool clsDefinicionObjeto::booObtenerMAC_IMP(const ObjetoMemoria& p_ValoresObjeto, Mascara& p_MAC_IMP,
                                            bool p_booUtilizarContadorAlternativo, const QString& p_strIdioma) const {
    return booObtenerMascara(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, p_strIdioma, true);
}

QString clsDefinicionObjeto::strValorFIC(const QString& p_strPropiedad, const ObjetoMemoria& p_ValoresObjeto) const {
    return strRepresentar(Representacion::Fichero, p_strPropiedad, p_ValoresObjeto, QString(), false);
}

// p_booValorRenta matters only for dates: without it a FECHA property renders as an empty string.
QString clsDefinicionObjeto::strValorTablaPartidas(const QString& p_strPropiedad, const ObjetoMemoria& p_ValoresObjeto,
                                                   bool p_booValorRenta) const {
    return strRepresentar(Representacion::TablaPartidas, p_strPropiedad, p_ValoresObjeto, QString(), p_booValorRenta);
}

// The language goes in empty because the file rendering does not depend on it.
bool clsDefinicionObjeto::booObtenerMAC_FIC(const ObjetoMemoria& p_ValoresObjeto, Mascara& p_MAC_FIC,
                                            bool p_booUtilizarContadorAlternativo) const {
    return booObtenerMascara(p_ValoresObjeto, p_MAC_FIC, p_booUtilizarContadorAlternativo, QString(), false);
}

// Walks the properties by their 1-based position and adds one record for each that has a positive
// box number and a non-empty text. p_booTexto does two jobs: it lets properties of memory type STR
// through, and it is handed on as p_booValorRenta, so dates yield a text only in that mode. The
// result turns false only on a rejected key; the remaining properties are still processed.
bool clsDefinicionObjeto::booObtenerTablaPartidas(const ObjetoMemoria& p_ValoresObjeto, TablaPartidas& p_TablaPartidas,
                                                  bool p_booTexto) const {
    bool booCorrecto = true;
    for (int i = 1; i <= m_colPropiedades.Count(); ++i) {
        const QString strNombre = strPropiedad(static_cast<qint16>(i));
        const qint32 lngNumeroPartida = lngPartida(strNombre);
        if (lngNumeroPartida <= 0) continue;
        // Text boxes (dates included) only when the caller asks for texts.
        if (!p_booTexto && strTipoMemoria(strNombre) == QLatin1String("STR")) continue;
        const QString strTexto = strValorTablaPartidas(strNombre, p_ValoresObjeto, p_booTexto);
        // An empty text leaves the box out of the table. This covers a false LOGICO, a zero ENTERO
        // or CODIGO, and a value whose rendering failed after showing its own message.
        if (strTexto.isEmpty()) continue;
        RegistroPartida objRegistro;
        objRegistro.Add(QString::number(lngNumeroPartida), QStringLiteral("PARTIDA"));
        objRegistro.Add(strTexto, QStringLiteral("VALOR"));
        // The box number is the key, so two properties with box 12 both ask for "K_12" and the
        // second is reported.
        const QString strClave = QStringLiteral("K_") + QString::number(lngNumeroPartida);
        if (!p_TablaPartidas.Add(std::move(objRegistro), strClave)) {
            Avisar(strClaveRepetida(strClave), QStringLiteral("Obtener Tabla de Partidas"));
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// ---- Private ----

bool clsDefinicionObjeto::booObtenerMascara(const ObjetoMemoria& p_ValoresObjeto, Mascara& p_Mascara,
                                            bool p_booAlternativo, const QString& p_strIdioma,
                                            bool p_booImpresion) const {
    bool booCorrecto = true;
    for (int i = 1; i <= m_colPropiedades.Count(); ++i) {
        const QString strNombre = strPropiedad(static_cast<qint16>(i));
        const qint32 lngCont = p_booAlternativo ? lngContadorAlternativo(strNombre) : lngContador(strNombre);
        // Counter 0 keeps a property out of this mask; it may still appear in the one built with
        // the other counter.
        if (lngCont == 0) continue;
        // Unlike in the box table, an empty text is still added, so its counter exists in the
        // mask.
        const QString strTexto =
            p_booImpresion ? strValorPAN(strNombre, p_ValoresObjeto, p_strIdioma) : strValorFIC(strNombre, p_ValoresObjeto);
        const QString strClave = QStringLiteral("K_") + QString::number(lngCont);
        // A counter already in the mask (of this object or of one collected before) keeps its first text.
        if (!p_Mascara.Add(strTexto, strClave)) {
            Avisar(strClaveRepetida(strClave), p_booImpresion ? QStringLiteral("Obtener MAC") : QStringLiteral("Obtener MAC FIC"));
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Finds the value in the memory object, then chooses the format from the property's data type and
// the requested rendering. Every failure detected here shows a message under the rendering's title
// and returns an empty string, which a caller cannot tell from a value that is legitimately blank.
QString clsDefinicionObjeto::strRepresentar(Representacion p_representacion, const QString& p_strPropiedad,
                                            const ObjetoMemoria& p_ValoresObjeto, const QString& p_strIdioma,
                                            bool p_booValorRenta) const {
    const QString strTitulo = p_representacion == Representacion::Pantalla  ? QStringLiteral("Valor PAN")
                              : p_representacion == Representacion::Fichero ? QStringLiteral("Valor FIC")
                                                                             : QStringLiteral("Valor Tabla Partidas");
    const Variante* pValor = p_ValoresObjeto.Item(p_strPropiedad);
    if (!pValor) {
        Avisar(strNoExisteValor(p_strPropiedad), strTitulo);
        return QString();
    }
    const Variante& var = *pValor;
    const FuncConversionYColecciones& conv = *m_objConversion;
    const QString strTipo = strTipoDato(p_strPropiedad);
    auto noLegible = [&](const char* p_strComo) {
        Avisar(QStringLiteral("El valor de la propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") +
                   m_strNombre + QStringLiteral("' no se puede leer como ") + QLatin1String(p_strComo) + QLatin1Char('.'),
               strTitulo);
        return QString();
    };
    auto tipoDesconocido = [&]() {
        Avisar(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") + m_strNombre +
                   QStringLiteral("' tiene un tipo desconocido '") + strTipo + QLatin1Char('\''),
               strTitulo);
        return QString();
    };

    const bool booImporte = strTipo == QLatin1String("IMPORTE");
    const bool booEnteroEdit = strTipo == QLatin1String("ENTERO_EDIT");
    const bool booReal = strTipo == QLatin1String("REAL") || strTipo == QLatin1String("PORCENTAJE");
    if (booImporte || booEnteroEdit || booReal) {
        Moneda cur;
        if (!var.booAMoneda(&cur)) return noLegible("importe");
        // Only REAL and PORCENTAJE read their decimals from the definition, so the other types
        // need no such column. The clamp to 0..4 also bounds the scaling loop below to four steps.
        const qint16 intDec = booImporte ? 2 : (booEnteroEdit ? 0 : std::clamp<qint16>(intDecimales(p_strPropiedad), 0, 4));
        switch (p_representacion) {
            case Representacion::Pantalla: return conv.strMEM_PAN_Currency(cur, !booReal, intDec, false);
            case Representacion::Fichero: {
                const QString str = conv.strMEM_FIC_Currency(cur, intDec);
                // A number in the file is never blank: an empty conversion becomes "0".
                return str.isEmpty() ? QStringLiteral("0") : str;
            }
            case Representacion::TablaPartidas:
                if (booImporte) return FuncConversionYColecciones::strQuitarPuntoDecimal(conv.strMEM_FIC_Currency(cur, 2));
                if (booReal) {
                    // Hundredths for two decimals and so on, as a whole number.
                    for (int i = 0; i < intDec; ++i) {
                        // Multiplies by ten once per decimal: 3.25 with two decimals becomes 32.5,
                        // then 325, and is written below without decimals. An overflow stops with
                        // a message instead of writing a partly scaled number.
                        if (!cur.booMultiplicar(Moneda::desdeEntero(10), &cur)) {
                            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
                            return QString();
                        }
                    }
                }
                // Reached by scaled REAL and PORCENTAJE values and by ENTERO_EDIT, which needs no
                // scaling.
                return conv.strMEM_FIC_Currency(cur, 0);
        }
    }
    if (strTipo == QLatin1String("FECHA")) {
        if (p_representacion == Representacion::TablaPartidas)
            return p_booValorRenta ? FuncConversionYColecciones::strInvertirFecha(var.strTexto()) : QString();
        // Normalising comes first because strAnioMesDia picks day, month and year by position.
        const QString strFecha = FuncConversionYColecciones::strNormalizarFecha(var.strTexto());
        if (p_representacion == Representacion::Fichero) return strAnioMesDia(strFecha, QString());
        // The print module prints dates the same in both languages.
        if (p_strIdioma == QLatin1String("E") && m_construccion == Construccion::Principal)
            return strAnioMesDia(strFecha, QStringLiteral("-"));
        // Every language other than "E", including the default "C", keeps the normalised order.
        return strFecha;
    }
    if (strTipo == QLatin1String("TEXTO")) return strRecortar(var.strTexto());
    if (strTipo == QLatin1String("EPIGRAFE") || strTipo == QLatin1String("MARCA")) {
        // These two types have no box rendering, so giving such a property a box number leads to
        // the unknown-type message and no record.
        if (p_representacion == Representacion::TablaPartidas) return tipoDesconocido();
        return strRecortar(var.strTexto());
    }
    if (strTipo == QLatin1String("LOGICO")) {
        bool boo = false;
        if (!var.booABooleano(&boo)) return noLegible("lógico");
        // False is blank in all three renderings; only true leaves a mark.
        if (!boo) return QString();
        return p_representacion == Representacion::TablaPartidas ? QStringLiteral("1") : QStringLiteral("X");
    }
    const bool booCodigo = strTipo == QLatin1String("CODIGO");
    if (booCodigo || strTipo == QLatin1String("ENTERO")) {
        if (p_representacion == Representacion::Fichero) {
            const QString str = strRecortar(var.strTexto());
            return str.isEmpty() ? QStringLiteral("0") : str;
        }
        // A zero code keeps its zeros on screen, "000" for a lngNumero of 3, while a zero ENTERO
        // is blank there.
        if (p_representacion == Representacion::Pantalla && booCodigo) return strConCeros(var, lngNumero(p_strPropiedad));
        // Serves ENTERO on screen and both types in the box table, where the blank for zero makes
        // booObtenerTablaPartidas skip the box.
        return booNumeroCero(var) ? QString() : strRecortar(var.strTexto());
    }
    return tipoDesconocido();
}

}  // namespace gestor_objetos
