/*
 * Normalises, stores and checks a reference number made of an optional leading character, seven
 * digits and a control letter. strValor drives the whole path: trimming, upper case and optional
 * zero padding, then storage in clsValidacion, then booAnalizar for the layout and booValidar for
 * the letter. The analysis runs only when clsValidacion reports a changed value, and booValidar
 * relies on the letter that booAnalizar has just computed.
 */
#include "clsValNumFijo.h"

#include "plataforma/Textos.h"

namespace generales {

namespace {

// Indexed by a remainder modulo 23, so it must keep exactly 23 letters in this order.
const QString kLetras = QStringLiteral("ABCDEFGHYJKLMNXPQRSTUVW");
constexpr int kDigitos = 7;

bool booDigito(QChar p_chr) { return p_chr >= QLatin1Char('0') && p_chr <= QLatin1Char('9'); }

}  // namespace

clsValNumFijo::clsValNumFijo() : m_objValidacion(std::make_unique<clsValidacion>()) {}

clsValNumFijo::~clsValNumFijo() = default;

QString clsValNumFijo::strLetraControl() const {
    return m_objValidacion->booFormato_Correcto() ? m_strLetraControl : QString();
}

QString clsValNumFijo::strAutoFormato(const QString& p_strValor) const {
    const qsizetype lngLong = p_strValor.size();
    if (!m_booAutoFormato || lngLong < 1 || lngLong > kDigitos) return p_strValor;
    // 123 becomes 0000123 and 123E becomes 0000123E.
    if (booDigito(p_strValor.front())) {
        // Without its control letter the number is completed to seven digits, with it to eight.
        return p_strValor.rightJustified(booDigito(p_strValor.back()) ? kDigitos : kDigitos + 1, u'0');
    }
    // A kind character keeps its place in front and the zeros go after it, so that the rest is
    // completed as a number without kind would be.
    const QString strResto = p_strValor.mid(1);
    // A lone kind character has nothing to pad, and back() below needs a non-empty text.
    if (strResto.isEmpty()) return p_strValor;
    return p_strValor.front() +
           strResto.rightJustified(booDigito(strResto.back()) ? kDigitos : kDigitos + 1, u'0');
}

void clsValNumFijo::strValor(const QString& p_strValor) {
    try {
        const QString strValor =
            strAutoFormato(plataforma::strMayusculas(plataforma::strRecortar(p_strValor)));
        m_objValidacion->strValor(strValor);
        if (m_objValidacion->booValor_Iniciado() && m_objValidacion->booValor_Cambiado()) {
            m_strTipo.clear();
            m_strLetraControl.clear();
            if (booAnalizar()) booValidar();
            m_objValidacion->booValor_Cambiado(false);
        }
    } catch (...) {
    }
}

bool clsValNumFijo::booAnalizar() {
    try {
        const auto booFallo = [this](qint16 p_intError) {
            m_objValidacion->intError(p_intError);
            return false;
        };
        const QString strValor = m_objValidacion->strValor();
        const qsizetype lngInicio = booDigito(strValor.front()) ? 0 : 1;
        const qsizetype lngResto = strValor.size() - lngInicio;
        // Code 1 means too long and 2 too short, not counting the kind character; a padded number
        // that lacks its letter ends in 2.
        if (lngResto > kDigitos + 1) return booFallo(1);
        if (lngResto < kDigitos + 1) return booFallo(2);

        const QString strDigitos = strValor.mid(lngInicio, kDigitos);
        for (const QChar chr : strDigitos) {
            if (!booDigito(chr)) return booFallo(5);
        }
        const QString strCifras = QStringLiteral("1048") + strDigitos;
        int intImpares = 0;
        int intPares = 0;
        for (qsizetype i = 0; i < strCifras.size(); ++i) {
            if (i % 2 == 0)
                intImpares += strCifras[i].digitValue();
            else
                intPares += strCifras[i].digitValue();
        }
        // For 1234567 the figures are 10481234567: the alternate sums are 21 and 20, and 2120 % 23
        // = 4 gives E.
        m_strLetraControl = kLetras[(100 * intImpares + intPares) % 23];
        if (lngInicio == 1) m_strTipo = strValor.front();
        m_objValidacion->booFormato_Correcto(true);
        return true;
    } catch (...) {
        return false;
    }
}

bool clsValNumFijo::booValidar() {
    try {
        // A wrong control letter leaves the layout correct and the error code at 0;
        // strLetraControl then still gives the expected letter.
        if (m_objValidacion->booValor_Iniciado() && m_objValidacion->booFormato_Correcto() &&
            m_objValidacion->strValor().right(1) == m_strLetraControl)
            m_objValidacion->booValor_Correcto(true);
        return m_objValidacion->booValor_Correcto();
    } catch (...) {
        return false;
    }
}

}  // namespace generales
