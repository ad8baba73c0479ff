/*
 * Reads a plate text from left to right as prefix, digits and suffix, and then names its layout.
 * Setting the text with strValor clears the parts of the plate before, runs Analizar and, if the
 * layout is correct, Validar. The three readers pass a 0-based position from one to the next and
 * report trouble through the error code in m_objValidacion, not through their result. The
 * renderings and the province check work on the parts the readers left in the members, so the
 * reset must come before the readers and the readers before the classification.
 */
#include "clsValMatricula.h"

#include "General.h"
#include "plataforma/Textos.h"

namespace generales {

namespace {

// Kept apart from codes 1 to 4, which the analysis sets for a wrong prefix, missing digits, a
// wrong suffix and text left over.
constexpr qint16 kErrorInesperado = 100;

// One-letter provinces are followed by a blank, as they stand on a two-character prefix.
const char kProvincias[] =
    "VI|AB|A |AL|O |AV|BA|B |BU|CC|CA|S |CS|CR|CO|CU|GI|GR|GU|SS|H |HU|IB|J |LE|L |LU|M |MA|MU|NA|OU|P "
    "|GC|PO|"
    "LO|SA|TF|SG|SE|SO|T |TE|TO|V |VA|BI|ZA|Z |CE|ML|C ";

// Capital letters A to Z only: lower-case and accented letters are not plate letters.
bool booLetra(QChar p_chr) { return p_chr >= u'A' && p_chr <= u'Z'; }
// Accepts ASCII digits alone. A digit of another script falls through to the separator test in the
// prefix and is refused in the suffix.
bool booDigito(QChar p_chr) { return p_chr >= u'0' && p_chr <= u'9'; }
// Also true for an empty text, which lets one test cover a missing part and a part typed as
// blanks.
bool booSoloBlancos(const QString& p_str) { return plataforma::strRecortar(p_str).isEmpty(); }

}  // namespace

clsValMatricula::clsValMatricula() : m_objValidacion(std::make_unique<clsValidacion>()) {
    Iniciar_Propiedades();
    // Filled once here. Iniciar_Propiedades leaves the collection alone, so the list serves each
    // later plate.
    General::booDescomponerCadena(QString::fromLatin1(kProvincias), &m_colProvincias, QStringLiteral("|"),
                                  false, true);
}

clsValMatricula::~clsValMatricula() = default;

// The handler keeps the bare pointer and builds the QString when it runs, so the title must
// outlive it. The callers here pass string literals, which do.
std::function<void()> clsValMatricula::Trampa(const char* p_szTitulo) const {
    return [this, p_szTitulo] { Tratar_Error(QString::fromLatin1(p_szTitulo)); };
}

void clsValMatricula::Tratar_Error(const QString& p_strTitulo) const {
    // The failure is shown first and the code is written last, so that 100 is the code that stays.
    m_objValidacion->Tratar_Error(p_strTitulo, falloActual());
    m_objValidacion->intError(kErrorInesperado);
}

// Blanks inside the parts are kept: "1234BCD" gives "1234-BCD", while "M 1234AB" gives "M
// -1234-AB" because the prefix is the two characters "M ".
QString clsValMatricula::strMatriculaS() const {
    return Atrapar(Trampa("Get_strMatriculaS"), [&]() {
        if (!booFmt_Correcto()) return QString();
        // The flag decides, not the text: m_strSeparador holds "0" when no separator was typed,
        // and that must not reach the rendering.
        const QString strSep = m_booHay_Separador ? m_strSeparador : QStringLiteral("-");
        QString strResultado = m_strPrefijo;
        if (!booSoloBlancos(m_strPrefijo)) strResultado += strSep;
        strResultado += m_strDigitos;
        if (!booSoloBlancos(m_strSufijo)) strResultado += strSep;
        return strResultado + m_strSufijo;
    });
}

QString clsValMatricula::strMatricula() const {
    return Atrapar(Trampa("Get_strMatricula"), [&]() {
        return booFmt_Correcto() ? m_strPrefijo + m_strDigitos + m_strSufijo : QString();
    });
}

// The text is the same one as before, so the changed flag is raised by hand; strValor would
// otherwise skip the analysis and keep parts split under the old list.
void clsValMatricula::strSeparadores_Validos(const QString& p_strSeparadores) {
    Atrapar(Trampa("Let_strSeparadores_Validos"), [&]() {
        if (p_strSeparadores == m_strSeparadores_Validos) return;
        m_strSeparadores_Validos = p_strSeparadores;
        if (m_objValidacion->booValor_Iniciado()) {
            m_objValidacion->booValor_Cambiado(true);
            strValor(m_objValidacion->strValor());
        }
    });
}

void clsValMatricula::strValor(const QString& p_strValor) {
    Atrapar(Trampa("Let_strValor"), [&]() {
        m_objValidacion->strValor(p_strValor);
        if (m_objValidacion->booValor_Iniciado() && m_objValidacion->booValor_Cambiado()) {
            // The readers append to the parts and count upwards, so they need empty members. When
            // the value is not initiated or has not changed, this block is skipped and the earlier
            // parts stay.
            Iniciar_Propiedades();
            if (Analizar()) Validar();
            m_objValidacion->booValor_Cambiado(false);
        }
    });
}

// Covers the parts of one plate; the separator list and the provinces are settings and stay. The
// state inside m_objValidacion is not reset here either.
void clsValMatricula::Iniciar_Propiedades() {
    Atrapar(Trampa("Iniciar_Propiedades"), [&]() {
        m_booError = false;
        m_strPrefijo.clear();
        m_intNum_Car_Prefijo = 0;
        m_booHay_Espacio_Prefijo = false;
        m_strDigitos.clear();
        m_intNum_Digitos = 0;
        m_strSufijo.clear();
        m_intNum_Car_Sufijo = 0;
        m_booHay_Espacio_Sufijo = false;
        m_booHay_Separador = false;
        // A one-character placeholder, so the text is not empty when Analizar_Digitos calls
        // front() on it.
        m_strSeparador = QStringLiteral("0");
        m_strFormato.clear();
        m_strProvincia.clear();
    });
}

bool clsValMatricula::Analizar() {
    return Atrapar(Trampa("[VALMAT01]Analizar"), [&]() {
        qsizetype lngPos = Analizar_Prefijo();
        // A reader returns a position even when it fails, so the error code is tested after each
        // step. Going on would let a later reader replace the first code with its own.
        if (m_objValidacion->intError() > 0) return false;
        lngPos = Analizar_Digitos(lngPos);
        if (m_objValidacion->intError() > 0) return false;
        lngPos = Analizar_Sufijo(lngPos);
        if (m_objValidacion->intError() > 0) return false;
        // The suffix reader stops after three characters, and a fourth letter ends up here:
        // "1234BCDF" stops at position 7 of 8 and gets code 4.
        if (lngPos < m_objValidacion->strValor().size()) {
            m_objValidacion->intError(4);
            return false;
        }
        m_objValidacion->booFormato_Correcto(true);
        return true;
    });
}

// Takes up to two letters or blanks and at most one separator. For "M-1234-AB" it stores "M",
// steps over the hyphen and returns 2. A plate that starts with a digit leaves the prefix empty
// and returns 0, which is not an error.
qsizetype clsValMatricula::Analizar_Prefijo() {
    return Atrapar(Trampa("[VALMAT01]Analizar_Prefijo"), [&]() {
        const QString strValor = m_objValidacion->strValor();
        qsizetype lngPos = 0;
        while (lngPos < strValor.size()) {
            const QChar chr = strValor[lngPos];
            if (booLetra(chr) || chr == u' ') {
                // A third letter is not refused here. It stays unread, and Analizar_Digitos finds
                // no digit at that place: "ABC1234" ends with code 2.
                if (m_intNum_Car_Prefijo >= 2) break;
                m_strPrefijo += chr;
                ++m_intNum_Car_Prefijo;
                if (chr == u' ') m_booHay_Espacio_Prefijo = true;
                ++lngPos;
            } else if (booDigito(chr)) {
                break;
            } else {
                if (m_strSeparadores_Validos.isEmpty() || m_strSeparadores_Validos.contains(chr)) {
                    // The loop ends after this one separator. In "M--1234" the second hyphen goes
                    // to Analizar_Digitos, which then counts no digits and sets code 2.
                    m_booHay_Separador = true;
                    m_strSeparador = chr;
                    ++lngPos;
                } else {
                    m_booError = true;
                }
                break;
            }
        }
        // A separator needs letters before it, so "-1234BCD" gets code 1, and so does a prefix of
        // blanks followed by a separator.
        if (m_booHay_Separador && booSoloBlancos(m_strPrefijo)) m_booError = true;
        if (m_booError) m_objValidacion->intError(1);
        return lngPos;
    });
}

qsizetype clsValMatricula::Analizar_Digitos(qsizetype p_lngPos) {
    return Atrapar(Trampa("[VALMAT01]Analizar_Digitos"), [&]() {
        const QString strValor = m_objValidacion->strValor();
        qsizetype lngPos = p_lngPos;
        while (lngPos < strValor.size()) {
            const QChar chr = strValor[lngPos];
            if (!booDigito(chr)) {
                // The separator after the digits is taken only when one followed the prefix.
                if (m_booHay_Separador && chr == m_strSeparador.front()) ++lngPos;
                break;
            }
            // A seventh digit stays unread, and the suffix reader refuses it with code 3.
            if (m_intNum_Digitos >= 6) break;
            m_strDigitos += chr;
            ++m_intNum_Digitos;
            ++lngPos;
        }
        if (m_intNum_Digitos == 0) m_objValidacion->intError(2);
        return lngPos;
    });
}

// An empty suffix is accepted, as in "M 123456". Blanks count towards the three characters and are
// kept in the part.
qsizetype clsValMatricula::Analizar_Sufijo(qsizetype p_lngPos) {
    return Atrapar(Trampa("[VALMAT01]Analizar_Sufijo"), [&]() {
        const QString strValor = m_objValidacion->strValor();
        qsizetype lngPos = p_lngPos;
        m_booError = false;
        while (lngPos < strValor.size()) {
            const QChar chr = strValor[lngPos];
            // Tested before the length, so the kind of the fourth character decides the code:
            // "1234BCD5" gets 3 here, while "1234BCDF" leaves the loop below and gets 4 in
            // Analizar.
            if (!booLetra(chr) && chr != u' ') {
                m_booError = true;
                break;
            }
            if (m_intNum_Car_Sufijo >= 3) break;
            m_strSufijo += chr;
            ++m_intNum_Car_Sufijo;
            if (chr == u' ') m_booHay_Espacio_Sufijo = true;
            ++lngPos;
        }
        if (m_booError) m_objValidacion->intError(3);
        return lngPos;
    });
}

// A correct layout is not yet a correct value: the combination of lengths must also match one of
// the codes below. "1234BCD" becomes 2N without a province check, and "M 1234AB" becomes 11 and
// must pass it.
bool clsValMatricula::Validar() {
    return Atrapar(Trampa("[VALMAT01]Validar"), [&]() {
        if (!m_objValidacion->booValor_Iniciado() || !m_objValidacion->booFormato_Correcto()) return false;
        if (m_intNum_Car_Sufijo == 3) {
            if (!m_booHay_Espacio_Sufijo && m_intNum_Digitos == 4) {
                if (m_strPrefijo.isEmpty())
                    m_strFormato = QStringLiteral("2N");
                else if (m_strPrefijo == QLatin1String("E"))
                    m_strFormato = QStringLiteral("2E");
                else if (m_strPrefijo == QLatin1String("R"))
                    m_strFormato = QStringLiteral("2R");
                else if (m_strPrefijo == QLatin1String("C"))
                    m_strFormato = QStringLiteral("2C");
            }
        } else if (m_intNum_Car_Prefijo == 2) {
            // The blank counts in the prefix length, so a one-letter province reaches this branch
            // when it is typed with its blank, as "M ".
            if (m_intNum_Digitos == 4 && m_intNum_Car_Sufijo == 2) {
                m_strFormato = QStringLiteral("11");
            } else if (m_intNum_Digitos == 5) {
                // The fixed suffixes come before the length test, because "R" is also one
                // character long and would otherwise be classed as 12.
                if (m_strSufijo == QLatin1String("VE"))
                    m_strFormato = QStringLiteral("14");
                else if (m_strSufijo == QLatin1String("R"))
                    m_strFormato = QStringLiteral("15");
                else if (m_intNum_Car_Sufijo == 1)
                    m_strFormato = QStringLiteral("12");
            } else if (m_intNum_Digitos == 6 && m_intNum_Car_Sufijo == 0) {
                m_strFormato = QStringLiteral("13");
            }
            // On an unknown province the layout code stays readable through strFormato, but the
            // value is not marked correct.
            if (!m_strFormato.isEmpty() && !ValidarProvincia()) return false;
        }
        if (!m_strFormato.isEmpty()) m_objValidacion->booValor_Correcto(true);
        return m_objValidacion->booValor_Correcto();
    });
}

// The prefix is trimmed for the lookup, so "M " is searched and stored as "M". m_strProvincia is
// filled on a match alone and was cleared before the analysis, so an empty text means that no
// province was found.
bool clsValMatricula::ValidarProvincia() {
    return Atrapar(Trampa("[VALMAT01]ValidarProvincia"), [&]() {
        if (m_intNum_Car_Sufijo != 3 && m_intNum_Car_Prefijo == 2) {
            const QString strClave = plataforma::strRecortar(m_strPrefijo);
            if (General::booExisteClave(&m_colProvincias, strClave)) m_strProvincia = strClave;
        }
        // The state keeps the flag of an earlier plate; this plate's own finding replaces it.
        m_objValidacion->booProvincia_Correcto(!m_strProvincia.isEmpty());
        return m_objValidacion->booProvincia_Correcto();
    });
}

}  // namespace generales
