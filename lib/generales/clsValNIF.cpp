/*
 * Checks a Spanish tax number by working out its control character and comparing it with the last
 * one typed. The setters lead to Asignar_Valor, which normalises the text, may fill it with zeros,
 * stores it in m_objValidacion and then runs Analizar and Validar. Analizar tries the personal
 * layout and then the entity layout, and leaves the kind, the place of the first letter and the
 * expected control characters in members. Validar and the class questions read those members, so
 * they have a meaning only after an analysis.
 */
#include "clsValNIF.h"

#include "plataforma/Textos.h"

#include <algorithm>

namespace generales {

namespace {

// Starts with the letter for remainder 1 and ends with the one for remainder 0, so the lookup uses
// the remainder minus one.
constexpr QStringView kControlNif = u"RWAGMYFPDXBNJZSQVHLCKET";
// Indexed by the control digit itself: 0 gives J, 1 gives A and 9 gives I.
constexpr QStringView kControlCif = u"JABCDEFGHI";
constexpr int kLongitud = 9;

bool booDigito(QChar p_chr) { return p_chr >= QLatin1Char('0') && p_chr <= QLatin1Char('9'); }

// A list of the letters that may start a layout, with the place of each ASCII character in it looked
// up at once (-1 when it is not there).
class PrimerasLetras {
public:
    // The letters index the table without a check, so a list must hold ASCII characters alone.
    // Being constexpr, the tables below can be built at compile time.
    constexpr explicit PrimerasLetras(QStringView p_strLetras) : m_lng() {
        for (qint8& lng : m_lng) lng = -1;
        for (qsizetype i = 0; i < p_strLetras.size(); ++i) m_lng[p_strLetras[i].unicode()] = static_cast<qint8>(i);
    }
    // The bound comes first, because a character from 128 upwards would read past the table.
    qsizetype lngLugar(QChar p_chr) const { return p_chr.unicode() < 128 ? m_lng[p_chr.unicode()] : -1; }

private:
    qint8 m_lng[128];
};
// The "0" stands for any leading digit; AnalizarComoNif folds the digits into it before the
// lookup. Analysis and questions look places up in the same list, so its order carries no meaning
// of its own.
constexpr PrimerasLetras kPrimerasNif(u"0KLXTMW");
constexpr PrimerasLetras kPrimerasCif(u"ABCDEFGHNPQSW");

// The value without surrounding blanks and in capitals, written over p_strDestino. False for a value
// with letters outside ASCII, whose capitals take the general conversion.
bool booNormalizarAscii(QStringView p_strValor, QString& p_strDestino) {
    // Only the plain blank is trimmed here. A value made of blanks gives an empty text.
    qsizetype i = 0;
    qsizetype n = p_strValor.size();
    while (i < n && p_strValor[i] == QLatin1Char(' ')) ++i;
    while (n > i && p_strValor[n - 1] == QLatin1Char(' ')) --n;
    if (p_strDestino.size() != n - i) p_strDestino.resize(n - i);
    // The non-const data() detaches the text, so a copy held elsewhere is not changed by the
    // writes below.
    QChar* pchr = p_strDestino.data();
    for (qsizetype k = i; k < n; ++k) {
        const char16_t c = p_strValor[k].unicode();
        // By now the destination has its new size and may be partly written, so after false the
        // caller must replace it whole.
        if (c >= 0x80) return false;
        *pchr++ = QChar(c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c);
    }
    return true;
}

}  // namespace

clsValNIF::clsValNIF() : m_objValidacion(std::make_unique<clsValidacion>()) {}

clsValNIF::~clsValNIF() = default;

// The kind is asked before the place because the two lists share their numbers: place 1 is K in
// this list and B in the entity list.
bool clsValNIF::booPFNormal() const { return booPF() && booClase(kPrimerasNif.lngLugar(u'0')); }
bool clsValNIF::booPFMenorDeEdad() const { return booPF() && booClase(kPrimerasNif.lngLugar(u'K')); }
bool clsValNIF::booPFResidenteEnExtranjero() const { return booPF() && booClase(kPrimerasNif.lngLugar(u'L')); }
bool clsValNIF::booPFExtranjeroConNie() const { return booPF() && booClase(kPrimerasNif.lngLugar(u'X')); }
bool clsValNIF::booPFExtranjeroConNieNoResidente() const { return booPF() && booClase(kPrimerasNif.lngLugar(u'M')); }
bool clsValNIF::booPFExtranjeroSinNie() const { return booPF() && booClase(kPrimerasNif.lngLugar(u'T')); }
bool clsValNIF::booPFProvisionalZrm() const { return booPF() && booClase(kPrimerasNif.lngLugar(u'W')); }
bool clsValNIF::booPJSociedadAnonima() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'A')); }
bool clsValNIF::booPJSociedadLimitada() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'B')); }
bool clsValNIF::booPJSociedadColectiva() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'C')); }
bool clsValNIF::booPJSociedadComanditaria() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'D')); }
bool clsValNIF::booPJComunidadDeBienes() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'E')); }
bool clsValNIF::booPJSociedadCooperativa() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'F')); }
bool clsValNIF::booPJAsociacion() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'G')); }
bool clsValNIF::booPJComunidadDePropietarios() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'H')); }
bool clsValNIF::booPJEntidadNoResidente() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'N')); }
bool clsValNIF::booPJCorporacionLocal() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'P')); }
bool clsValNIF::booPJOrganismoAutonomo() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'Q')); }
bool clsValNIF::booPJOrganoDeLaAdministracion() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'S')); }
// Validar uses this group to refuse a control digit, so adding a class here also changes which
// values are correct.
bool clsValNIF::booPJOrganismoEstatalLocal() const {
    return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
}
bool clsValNIF::booPJProvisionalZrm() const { return booPJ() && booClase(kPrimerasCif.lngLugar(u'W')); }

// The stored text is analysed again because the flag changes its outcome. The text itself is the
// same, so the changed flag has to be raised by hand.
void clsValNIF::booDesconocido(bool p_booDesconocido) {
    if (p_booDesconocido == m_booDesconocido) return;
    m_booDesconocido = p_booDesconocido;
    if (m_objValidacion->booValor_Iniciado()) {
        m_objValidacion->booValor_Cambiado(true);
        Asignar_Valor(m_objValidacion->strValor(), Disposicion::Ninguna);
    }
}

// A value accepted as unknown can have a correct format and no computed letter; the null test
// turns that into an empty text.
QString clsValNIF::strLetra_Control() const {
    return m_objValidacion->booFormato_Correcto() && !m_chrLetra_Control.isNull() ? QString(m_chrLetra_Control) : QString();
}

// Also empty for an entity whose first letter is N, for which no digit is stored.
QString clsValNIF::strDigito_Control() const {
    return m_objValidacion->booFormato_Correcto() && !m_chrDigito_Control.isNull() ? QString(m_chrDigito_Control) : QString();
}

// With no layout imposed both are tried; the two setters below restrict the analysis to one.
void clsValNIF::strValor(const QString& p_strValor) { Asignar_Valor(p_strValor, Disposicion::Ninguna); }
void clsValNIF::strValorNIF(const QString& p_strValor) { Asignar_Valor(p_strValor, Disposicion::Nif); }
void clsValNIF::strValorCIF(const QString& p_strValor) { Asignar_Valor(p_strValor, Disposicion::Cif); }

// Returns false so that a reader can set its code and leave in one statement.
bool clsValNIF::booFallo(qint16 p_intError) {
    m_objValidacion->intError(p_intError);
    return false;
}

// The code left behind is the number of the failure itself, not one of the layout codes 1 to 5.
void clsValNIF::Tratar_Error(const QString& p_strOperacion, const FalloEjecucion& p_fallo) {
    MostrarFallo(p_fallo, QStringLiteral("[ValNif] ") + p_strOperacion);
    m_objValidacion->intError(p_fallo.intNumero);
}

// Hands out a buffer that can be overwritten without copying: one not used yet, or one whose data
// nobody else shares. The caller gets a reference to the member and must overwrite its old
// content.
QString& clsValNIF::strTextoLibre() {
    for (QString& str : m_strTextos) {
        if (str.isNull() || str.isDetached()) return str;
    }
    // Both shared, by someone holding a value read before: the text is copied anew on writing.
    return m_strTextos[0];
}

void clsValNIF::Asignar_Valor(const QString& p_strValor, Disposicion p_disposicion) {
    try {
        QString& strValor = strTextoLibre();
        if (!booNormalizarAscii(p_strValor, strValor)) strValor = plataforma::strMayusculas(plataforma::strRecortar(p_strValor));
        const qsizetype lngLong = strValor.size();
        // Unknown values stay without added zeros. The lower bound keeps front() and back() valid,
        // and a text of nine or more characters has no room to fill.
        if (!m_booDesconocido && m_booAutoFormato && lngLong >= 1 && lngLong < kLongitud) {
            // The zeros go where the number starts: after a leading letter, before a leading digit.
            const bool booPrimeroDigito = booDigito(strValor.front());
            const qsizetype lngDesde = booPrimeroDigito ? 0 : 1;
            // "1234L" gets four zeros and becomes "00001234L"; "X123L" becomes "X0000123L". With a
            // digit at both ends the control letter is taken as missing and the fill stops at
            // eight: "12345" becomes "00012345", still too short for either layout.
            const qsizetype lngCeros = (booPrimeroDigito && booDigito(strValor.back()) ? kLongitud - 1 : kLongitud) - lngLong;
            if (lngCeros > 0) {
                strValor.resize(lngLong + lngCeros);
                QChar* pchr = strValor.data();
                // Source and target overlap and the text moves to the right, so it is copied from
                // its end; a forward copy could overwrite characters not yet moved. The zeros then
                // cover the places left free.
                std::copy_backward(pchr + lngDesde, pchr + lngLong, pchr + lngLong + lngCeros);
                std::fill(pchr + lngDesde, pchr + lngDesde + lngCeros, QChar(u'0'));
            }
        }
        // Stored before the flags are read, since they tell whether this value calls for an
        // analysis. The text stored is the normalised and filled one.
        m_objValidacion->strValor(strValor);
        if (m_objValidacion->booValor_Iniciado() && m_objValidacion->booValor_Cambiado()) {
            // Analizar only ever turns these flags on, and a reader that fails leaves the control
            // characters as they were, so the results of the last value must go first.
            m_booPF = false;
            m_booPJ = false;
            m_chrLetra_Control = QChar();
            m_chrDigito_Control = QChar();
            if (Analizar(p_disposicion, strValor)) Validar(p_disposicion, strValor);
            m_objValidacion->booValor_Cambiado(false);
        }
    } catch (...) {
        Tratar_Error(QStringLiteral("Asignar_Valor"), falloActual());
    }
}

// The order matters for W, which stands in both lists: W and seven digits pass as a personal
// number first, and reach the entity layout only when that one is imposed. When both attempts
// fail, the code of the second is the last one written.
bool clsValNIF::Analizar(Disposicion p_disposicion, QStringView p_strValor) {
    try {
        if (!m_objValidacion->booValor_Iniciado()) return false;
        if (p_disposicion != Disposicion::Cif && AnalizarComoNif(p_strValor)) {
            m_objValidacion->booFormato_Correcto(true);
            m_booPF = true;
        } else if (p_disposicion != Disposicion::Nif && AnalizarComoCif(p_strValor)) {
            m_objValidacion->booFormato_Correcto(true);
            m_booPJ = true;
        }
        // An unknown value passes even when neither reader accepted it; both kind flags are then
        // false and the class questions answer no.
        if (m_booDesconocido) m_objValidacion->booFormato_Correcto(true);
        return m_objValidacion->booFormato_Correcto();
    } catch (...) {
        Tratar_Error(QStringLiteral("Analizar"), falloActual());
        return false;
    }
}

bool clsValNIF::AnalizarComoNif(QStringView p_strValor) {
    try {
        // The length is settled first, so the fixed positions read below exist.
        if (p_strValor.size() > kLongitud) return booFallo(1);
        if (p_strValor.size() < kLongitud) return booFallo(2);

        const QChar chrPrimero = booDigito(p_strValor[0]) ? QChar(u'0') : p_strValor[0];
        m_lngClasificacion = kPrimerasNif.lngLugar(chrPrimero);
        if (m_lngClasificacion < 0) return booFallo(4);

        // A leading digit belongs to the number, which then has eight digits; after a leading
        // letter it has seven.
        const int intInicio = booDigito(p_strValor[0]) ? 0 : 1;
        // The letters that may start the number count as zero, so only the digits make the number.
        qint64 lngNumero = 0;
        // Stops before the last character. That one is the control, and Validar compares it later.
        for (int i = intInicio; i < kLongitud - 1; ++i) {
            if (!booDigito(p_strValor[i])) return booFallo(5);
            lngNumero = lngNumero * 10 + (p_strValor[i].unicode() - u'0');
        }
        const int intResto = static_cast<int>(lngNumero % 23);
        // For 12345678 the remainder is 14, and place 13 holds Z. A multiple of 23 has remainder 0
        // and takes the last place, T.
        m_chrLetra_Control = kControlNif[intResto == 0 ? 22 : intResto - 1];
        return true;
    } catch (...) {
        Tratar_Error(QStringLiteral("AnalizarComoNif"), falloActual());
        return false;
    }
}

// The layout is a letter, seven digits and a control character. The last one is not examined here,
// so a wrong control still leaves a correct format.
bool clsValNIF::AnalizarComoCif(QStringView p_strValor) {
    try {
        if (p_strValor.size() > kLongitud) return booFallo(1);
        if (p_strValor.size() < kLongitud) return booFallo(2);
        if (booDigito(p_strValor[0])) return booFallo(3);

        m_lngClasificacion = kPrimerasCif.lngLugar(p_strValor[0]);
        if (m_lngClasificacion < 0) return booFallo(4);
        for (int i = 1; i < kLongitud - 1; ++i) {
            if (!booDigito(p_strValor[i])) return booFallo(5);
        }

        int intSuma = 0;
        // Odd places are doubled and the digits of the result added, even places are added as they
        // are. For 1234567 the odd places give 2, 6, 1 and 5, the even ones 2, 4 and 6, and the
        // sum is 26.
        for (int intLugar = 1; intLugar <= 7; ++intLugar) {
            const int intDigito = p_strValor[intLugar].unicode() - u'0';
            if (intLugar % 2 == 0) {
                intSuma += intDigito;
            } else {
                const int intDoble = intDigito * 2;
                intSuma += intDoble / 10 + intDoble % 10;
            }
        }
        // A sum of 26 gives 4, and so the letter D. The outer remainder turns 10 into 0 when the
        // sum is a multiple of ten, which keeps the table index between 0 and 9.
        const int intControl = (10 - intSuma % 10) % 10;
        // Foreign entities (N) carry the letter only.
        if (p_strValor[0] != QLatin1Char('N')) m_chrDigito_Control = QChar(char16_t(u'0' + intControl));
        m_chrLetra_Control = kControlCif[intControl];
        return true;
    } catch (...) {
        Tratar_Error(QStringLiteral("AnalizarComoCif"), falloActual());
        return false;
    }
}

// Compares the last character with what the readers computed: B12345674 and B1234567D are both
// correct, while with P in front only the D is.
bool clsValNIF::Validar(Disposicion p_disposicion, QStringView p_strValor) {
    try {
        if (!m_objValidacion->booValor_Iniciado() || !m_objValidacion->booFormato_Correcto()) return false;
        const QChar chrUltimo = p_strValor.back();
        // The null test covers values accepted as unknown, for which no letter may have been
        // computed.
        const bool booLetraVale = !m_chrLetra_Control.isNull() && m_chrLetra_Control == chrUltimo;
        if (p_disposicion != Disposicion::Cif && booPF() && booLetraVale) m_objValidacion->booValor_Correcto(true);
        if (p_disposicion != Disposicion::Nif && booPJ()) {
            // Public bodies (P, Q, S) must carry the letter; the others may carry either.
            const bool booDigitoVale =
                !m_chrDigito_Control.isNull() && m_chrDigito_Control == chrUltimo && !booPJOrganismoEstatalLocal();
            if (booDigitoVale || booLetraVale) m_objValidacion->booValor_Correcto(true);
        }
        // Overrides the comparison, so an unknown value is correct whatever its last character is.
        if (m_booDesconocido) m_objValidacion->booValor_Correcto(true);
        return m_objValidacion->booValor_Correcto();
    } catch (...) {
        Tratar_Error(QStringLiteral("Validar"), falloActual());
        return false;
    }
}

}  // namespace generales
