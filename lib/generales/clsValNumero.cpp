/*
 * Splits a number typed as text into sign, integer digits, separator and decimal digits, and works
 * out their values. strValor stores the text in clsValidacion, clears the earlier findings and
 * lets Analizar read the characters once from left to right. The format flag is raised only at the
 * end of a full reading, and the getters of the parts depend on it, so a half-read number stays
 * hidden. The public operations that do work run inside Atrapar with a handler built by Trampa.
 */
#include "clsValNumero.h"

#include <cmath>
#include <limits>

namespace generales {

namespace {

// Kept apart from codes 1 to 3, which Analizar uses for a bad first character, integer part or
// decimal part.
constexpr qint16 kErrorInesperado = 100;

bool booDigito(QChar p_chr) { return p_chr >= QLatin1Char('0') && p_chr <= QLatin1Char('9'); }

// Digits read as a number; a part too long for a double is an overflow.
double dblLeerDigitos(const QString& p_strDigitos) {
    if (p_strDigitos.isEmpty()) return 0;
    bool booBien = false;
    const double dbl = p_strDigitos.toDouble(&booBien);
    if (!booBien || !std::isfinite(dbl)) Desbordamiento();
    return dbl;
}

// The counters are 16-bit, as the lengths of the original language.
void Contar(qint16& p_intContador) {
    if (p_intContador == std::numeric_limits<qint16>::max()) Desbordamiento();
    ++p_intContador;
}

}  // namespace

clsValNumero::clsValNumero() : m_objValidacion(std::make_unique<clsValidacion>()) { Iniciar_Propiedades(); }

clsValNumero::~clsValNumero() = default;

// The handler keeps the bare pointer, so the title must outlive it; the callers pass string
// literals.
std::function<void()> clsValNumero::Trampa(const char* p_szTitulo) const {
    return [this, p_szTitulo] { Tratar_Error(QString::fromLatin1(p_szTitulo)); };
}

// Can be const because it changes the state behind the pointer, not the pointer itself; that lets
// const getters record a failure too.
void clsValNumero::Tratar_Error(const QString& p_strTitulo) const {
    m_objValidacion->Tratar_Error(p_strTitulo, falloActual());
    m_objValidacion->intError(kErrorInesperado);
}

QString clsValNumero::strEntero_con_miles(const plataforma::Variante& p_strSeparador_de_miles) const {
    return Atrapar(Trampa("[ValNumero]strEntero_con_miles"), [&]() {
        if (!booFmt_Correcto()) return QString();
        const QString strSeparador = p_strSeparador_de_miles.booVacio()
                                         ? QStringLiteral(".")
                                         : p_strSeparador_de_miles.strTexto().left(1);
        QString strResultado;
        int intContador = 0;
        for (qsizetype i = m_strValor_Entero.size() - 1; i >= 0; --i) {
            // Works from the right and puts a separator before each fourth digit, restarting at 1
            // because that digit opens the new group: 1234567 gives 1.234.567.
            if (intContador >= 3) {
                strResultado.prepend(strSeparador);
                intContador = 1;
            } else {
                ++intContador;
            }
            strResultado.prepend(m_strValor_Entero[i]);
        }
        if (!strSeparador.isEmpty() && strResultado.startsWith(strSeparador)) strResultado.remove(0, 1);
        return strResultado;
    });
}

QString clsValNumero::strValor_Decimal() const {
    return booFmt_Correcto() && m_booEs_Decimal ? m_strValor_Decimal : QString();
}

QString clsValNumero::strSigno() const {
    return booFmt_Correcto() && m_booTiene_Signo ? m_strSigno : QString();
}

void clsValNumero::strValor(const QString& p_strValor) {
    Atrapar(Trampa("Let_strValor"), [&]() {
        m_objValidacion->strValor(p_strValor);
        if (m_objValidacion->booValor_Iniciado() && m_objValidacion->booValor_Cambiado()) {
            // Analizar appends to the digit texts and adds to the counters, so they must be empty
            // before it starts.
            Iniciar_Propiedades();
            Analizar();
        }
        m_objValidacion->booValor_Cambiado(false);
    });
}

void clsValNumero::strSeparadores_Decimales_Validos(const QString& p_strSeparadores) {
    Atrapar(Trampa("Let_strSeparadores_Decimales_Validos"), [&]() {
        if (p_strSeparadores == m_strSeparadores_Decimales_Validos) return;
        m_strSeparadores_Decimales_Validos = p_strSeparadores;
        if (m_objValidacion->booValor_Iniciado()) {
            // Without this mark clsValidacion would take the same text as already analysed and
            // skip it. With it the value is judged again: "1,5" is correct under ".,", but fails
            // with code 2 once the list is ".".
            m_objValidacion->booValor_Cambiado(true);
            strValor(m_objValidacion->strValor());
        }
    });
}

void clsValNumero::Iniciar_Propiedades() {
    Atrapar(Trampa("Iniciar_Propiedades"), [&]() {
        m_booTiene_Signo = false;
        m_strSigno = QStringLiteral(" ");
        m_booPositivo = false;
        m_booNegativo = false;
        m_intNum_Ceros_Izquierda = 0;
        m_intNum_Enteros = 0;
        m_dblValor_Entero = 0;
        m_strValor_Entero.clear();
        m_booEs_Decimal = false;
        m_strSeparador_Decimal = QStringLiteral(" ");
        m_intNum_Decimales = 0;
        m_dblValor_Decimal = 0;
        m_strValor_Decimal.clear();
        m_booEs_Cero = false;
        m_dblValor_Numerico = 0;
    });
}

void clsValNumero::Analizar() {
    Atrapar(Trampa("Analizar"), [&]() {
        if (!m_objValidacion->booValor_Iniciado()) return;
        const QString strValor = m_objValidacion->strValor();
        const qsizetype lngLong = strValor.size();
        m_booPositivo = true;
        m_booNegativo = false;

        qsizetype i = 0;
        if (!booDigito(strValor[0])) {
            const QChar chrSigno = strValor[0];
            // A leading blank counts as a positive sign. A separator cannot come first: ".5" fails
            // here with code 1.
            if (chrSigno != u'+' && chrSigno != u'-' && chrSigno != u' ') {
                m_objValidacion->intError(1);
                return;
            }
            if (chrSigno == u'-') {
                m_booPositivo = false;
                m_booNegativo = true;
            }
            m_strSigno = chrSigno;
            m_booTiene_Signo = true;
            i = 1;
        }

        for (; i < lngLong; ++i) {
            const QChar chr = strValor[i];
            if (booDigito(chr)) {
                // Leading zeros are counted but not stored: "0070" gives two of them and the
                // integer part "70".
                if (chr == u'0' && m_strValor_Entero.isEmpty()) {
                    Contar(m_intNum_Ceros_Izquierda);
                } else {
                    m_strValor_Entero.append(chr);
                    Contar(m_intNum_Enteros);
                }
                continue;
            }
            // The first accepted separator ends the integer part and only digits may follow, so
            // "1,234.5" fails later with code 3.
            if (m_strSeparadores_Decimales_Validos.isEmpty() ||
                m_strSeparadores_Decimales_Validos.contains(chr)) {
                m_booEs_Decimal = true;
                m_strSeparador_Decimal = chr;
                ++i;
                break;
            }
            m_objValidacion->intError(2);
            return;
        }

        // "000" keeps one zero as its integer part.
        if (m_intNum_Ceros_Izquierda > 0 && m_strValor_Entero.isEmpty()) {
            m_strValor_Entero = QStringLiteral("0");
            m_intNum_Enteros = 1;
            --m_intNum_Ceros_Izquierda;
        }
        m_dblValor_Entero = dblLeerDigitos(m_strValor_Entero);

        for (; i < lngLong; ++i) {
            const QChar chr = strValor[i];
            if (!booDigito(chr)) {
                m_objValidacion->intError(3);
                return;
            }
            m_strValor_Decimal.append(chr);
            Contar(m_intNum_Decimales);
        }
        m_dblValor_Decimal = dblLeerDigitos(m_strValor_Decimal);

        m_booEs_Cero = m_dblValor_Entero == 0 && m_dblValor_Decimal == 0;
        // The count of decimals includes their leading zeros, which the value alone loses:
        // "-12,05" gives 5 / 100 + 12 = 12.05. The sign is applied last, so the integer and
        // decimal values stay unsigned.
        double dblValor = m_dblValor_Decimal / std::pow(10.0, m_intNum_Decimales) + m_dblValor_Entero;
        if (!std::isfinite(dblValor)) Desbordamiento();
        if (m_booNegativo) dblValor = -dblValor;
        m_dblValor_Numerico = dblValor;

        m_objValidacion->booFormato_Correcto(true);
        m_objValidacion->booValor_Correcto(true);
    });
}

}  // namespace generales
