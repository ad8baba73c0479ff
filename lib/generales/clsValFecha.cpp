/*
 * Reads a date typed day first or year first, with or without separators, and gives it back in
 * several layouts. strValor hands the text to m_objValidacion, which holds the text, its state
 * flags and the error code, and then runs Iniciar_Propiedades, Analizar and, if the text could be
 * read, Validar. Analizar walks the text field by field, passing on the position reached, and then
 * completes the century. The getters answer empty or zero unless booFmt_Correcto holds. Changing
 * the format, the separators or a year limit analyses the current text again, so these can be set
 * before or after it.
 */
#include "clsValFecha.h"

#include "plataforma/Sistema.h"

namespace generales {

namespace {

// These bound the two year limits that can be configured, both ends included; the year of a date
// is compared with those limits, not with these.
constexpr qint16 kAnoMinimo = 1500;
constexpr qint16 kAnoMaximo = 2500;
// Kept apart from the codes of a bad text (1 to 4) and of an impossible date (10 to 16).
constexpr qint16 kErrorInesperado = 100;

bool booDigito(QChar p_chr) { return p_chr >= QLatin1Char('0') && p_chr <= QLatin1Char('9'); }

// "7" becomes "07"; two digits, or none, come back as they are.
QString strDosDigitos(const QString& p_strDigitos) {
    return p_strDigitos.size() == 1 ? QLatin1Char('0') + p_strDigitos : p_strDigitos;
}

}  // namespace

clsValFecha::clsValFecha() : m_objValidacion(std::make_unique<clsValidacion>()) {}

clsValFecha::~clsValFecha() = default;

// The handler keeps the pointer and builds the text when it is run, so the title must outlive it;
// the callers pass literals.
std::function<void()> clsValFecha::Trampa(const char* p_szTitulo) const {
    return [this, p_szTitulo] { Tratar_Error(QString::fromLatin1(p_szTitulo)); };
}

// Although const, this changes the object behind m_objValidacion, so even a getter that fails
// leaves code 100 there.
void clsValFecha::Tratar_Error(const QString& p_strTitulo) const {
    const FalloEjecucion fallo = falloActual();
    m_objValidacion->Tratar_Error(p_strTitulo, fallo);
    m_objValidacion->intError(kErrorInesperado);
}

// The members are filled while the text is being read: in "12/x" the day 12 is already stored when
// the month fails. The check on the format hides such half-read dates.
qint16 clsValFecha::intDia() const { return booFmt_Correcto() ? m_intDia : 0; }
qint16 clsValFecha::intMes() const { return booFmt_Correcto() ? m_intMes : 0; }
qint16 clsValFecha::intAno() const { return booFmt_Correcto() ? m_intAno : 0; }
qint16 clsValFecha::intAno_con_siglo() const { return booFmt_Correcto() ? m_intAno_con_siglo : 0; }
qint16 clsValFecha::intNum_Digitos_Dia() const { return booFmt_Correcto() ? m_intNum_Digitos_Dia : 0; }
qint16 clsValFecha::intNum_Digitos_Mes() const { return booFmt_Correcto() ? m_intNum_Digitos_Mes : 0; }
qint16 clsValFecha::intNum_Digitos_Ano() const { return booFmt_Correcto() ? m_intNum_Digitos_Ano : 0; }
bool clsValFecha::booHay_Separador() const { return booFmt_Correcto() && m_booHay_Separador; }

QString clsValFecha::strDia() const { return booFmt_Correcto() ? m_strDia : QString(); }
QString clsValFecha::strMes() const { return booFmt_Correcto() ? m_strMes : QString(); }
QString clsValFecha::strAno() const { return booFmt_Correcto() ? m_strAno : QString(); }
QString clsValFecha::strSeparador() const { return booFmt_Correcto() ? m_strSeparador : QString(); }
QString clsValFecha::strAno_con_Siglo() const { return booFmt_Correcto() ? m_strAno_con_Siglo : QString(); }
QString clsValFecha::strAno_aaaa() const { return strAno_con_Siglo(); }
// Cut from the completed year, so a year typed as "5" gives "05".
QString clsValFecha::strAno_aa() const { return strAno_con_Siglo().right(2); }

QString clsValFecha::strDia_dd() const {
    return Atrapar(Trampa("Get_strDia_dd"),
                   [&]() { return booFmt_Correcto() ? strDosDigitos(m_strDia) : QString(); });
}

QString clsValFecha::strMes_mm() const {
    return Atrapar(Trampa("Get_strMes_mm"),
                   [&]() { return booFmt_Correcto() ? strDosDigitos(m_strMes) : QString(); });
}

// The first character of the argument wins, so "-x" gives "-". An empty argument or one that
// starts with a space falls back to the separator typed in the date, and to "/" when it had none;
// a space therefore cannot be asked for.
QString clsValFecha::strSeparadorElegido(const plataforma::Variante& p_strSeparador) const {
    const QString strPrimero = p_strSeparador.strTexto().left(1);
    if (!strPrimero.isEmpty() && strPrimero != QLatin1String(" ")) return strPrimero;
    return m_booHay_Separador ? m_strSeparador : QStringLiteral("/");
}

// The parts are padded, not copied as typed: "5/3/2024" gives "05/03/24" when no separator is
// asked for.
QString clsValFecha::strFechaS_ddmmaa(const plataforma::Variante& p_strSeparador) const {
    return Atrapar(Trampa("Get_strFechaS_ddmmaa"), [&]() {
        if (!booFmt_Correcto()) return QString();
        const QString s = strSeparadorElegido(p_strSeparador);
        return strDia_dd() + s + strMes_mm() + s + strAno_aa();
    });
}

QString clsValFecha::strFechaS_ddmmaaaa(const plataforma::Variante& p_strSeparador) const {
    return Atrapar(Trampa("Get_strFechaS_ddmmaaaa"), [&]() {
        if (!booFmt_Correcto()) return QString();
        const QString s = strSeparadorElegido(p_strSeparador);
        return strDia_dd() + s + strMes_mm() + s + strAno_aaaa();
    });
}

// As text these sort by date just within one century: "99/12/31" comes after "00/01/01".
QString clsValFecha::strFechaS_aammdd(const plataforma::Variante& p_strSeparador) const {
    return Atrapar(Trampa("Get_strFechaS_aammdd"), [&]() {
        if (!booFmt_Correcto()) return QString();
        const QString s = strSeparadorElegido(p_strSeparador);
        return strAno_aa() + s + strMes_mm() + s + strDia_dd();
    });
}

// With one same separator these texts sort by date, since the completed year has four digits and
// day and month two.
QString clsValFecha::strFechaS_aaaammdd(const plataforma::Variante& p_strSeparador) const {
    return Atrapar(Trampa("Get_strFechaS_aaaammdd"), [&]() {
        if (!booFmt_Correcto()) return QString();
        const QString s = strSeparadorElegido(p_strSeparador);
        return strAno_aaaa() + s + strMes_mm() + s + strDia_dd();
    });
}

QString clsValFecha::strFecha_ddmmaa() const {
    return Atrapar(Trampa("Get_strFecha_ddmmaa"),
                   [&]() { return booFmt_Correcto() ? strDia_dd() + strMes_mm() + strAno_aa() : QString(); });
}

QString clsValFecha::strFecha_ddmmaaaa() const {
    return Atrapar(Trampa("Get_strFecha_ddmmaaaa"), [&]() {
        return booFmt_Correcto() ? strDia_dd() + strMes_mm() + strAno_aaaa() : QString();
    });
}

// Follows the order in which the date was typed, with day and month padded and the year completed:
// "5/3/2024" gives "05032024" day first, and "2024/3/5" gives "20240305" year first.
QString clsValFecha::strFecha() const {
    return Atrapar(Trampa("Get_strFecha"), [&]() {
        if (!booFmt_Correcto()) return QString();
        if (m_Formato == tipffDDMMAAAA) return strFecha_ddmmaaaa();
        if (m_Formato == tipffaaaammdd) return strFecha_aaaammdd();
        return QString();
    });
}

QString clsValFecha::strFechaS() const {
    return Atrapar(Trampa("Get_strFechaS"), [&]() {
        if (!booFmt_Correcto()) return QString();
        if (m_Formato == tipffDDMMAAAA) return strFechaS_ddmmaaaa();
        if (m_Formato == tipffaaaammdd) return strFechaS_aaaammdd();
        return QString();
    });
}

// Without a readable date this gives an empty variant, not an empty text as its sister methods do.
plataforma::Variante clsValFecha::strFecha_aammdd() const {
    if (!booFmt_Correcto()) return {};
    return plataforma::Variante(strAno_aa() + strMes_mm() + strDia_dd());
}

QString clsValFecha::strFecha_aaaammdd() const {
    return Atrapar(Trampa("Get_strFecha_aaaammdd"), [&]() {
        return booFmt_Correcto() ? strAno_aaaa() + strMes_mm() + strDia_dd() : QString();
    });
}

// strValor analyses just while the changed flag is up, and here the text is the same as before, so
// the flag is raised by hand. With no text given yet there is nothing to read again.
void clsValFecha::ReAnalizar() {
    if (!m_objValidacion->booValor_Iniciado()) return;
    m_objValidacion->booValor_Cambiado(true);
    strValor(m_objValidacion->strValor());
}

// An empty list is not "no separators": LeerCampo then accepts any character that is not a digit.
void clsValFecha::strSeparadores_Validos(const QString& p_strSeparadores) {
    Atrapar(Trampa("Let_strSeparadores_Validos"), [&]() {
        if (p_strSeparadores == m_strSeparadores_Validos) return;
        m_strSeparadores_Validos = p_strSeparadores;
        ReAnalizar();
    });
}

void clsValFecha::Formato(tipFormatoFecha p_Formato) {
    Atrapar(Trampa("Let_Formato"), [&]() {
        if (p_Formato == m_Formato) return;
        m_Formato = p_Formato;
        ReAnalizar();
    });
}

void clsValFecha::intAno_Mayor_Valido(qint16 p_intAno) {
    Atrapar(Trampa("Let_intAno_Mayor_Valido"), [&]() {
        if (p_intAno < kAnoMinimo || p_intAno > kAnoMaximo) return;
        // The upper limit must stay above the lower one, and a value that breaks this is ignored.
        // To go from 1900-2000 to 2050-2100 the upper limit has to be set first, because 2050
        // would be refused as a lower limit while the upper is 2000.
        if (p_intAno == m_intAno_Mayor_Valido || p_intAno <= m_intAno_Menor_Valido) return;
        m_intAno_Mayor_Valido = p_intAno;
        ReAnalizar();
    });
}

void clsValFecha::intAno_Menor_Valido(qint16 p_intAno) {
    Atrapar(Trampa("Let_intAno_Menor_Valido"), [&]() {
        if (p_intAno < kAnoMinimo || p_intAno > kAnoMaximo) return;
        // The mirror case: going down from 1900-2000 to 1700-1800 needs the lower limit first.
        if (p_intAno == m_intAno_Menor_Valido || p_intAno >= m_intAno_Mayor_Valido) return;
        m_intAno_Menor_Valido = p_intAno;
        ReAnalizar();
    });
}

void clsValFecha::strValor(const QString& p_strValor) {
    Atrapar(Trampa("Let_strValor"), [&]() {
        m_objValidacion->strValor(p_strValor);
        if (m_objValidacion->booValor_Iniciado() && m_objValidacion->booValor_Cambiado()) {
            // The parts of the previous date must go before reading, as a text that fails halfway
            // overwrites just some of them.
            Iniciar_Propiedades();
            // Ranges are checked on a complete reading alone, so a text that cannot be read keeps
            // its code from 1 to 4.
            if (Analizar()) Validar();
        }
        m_objValidacion->booValor_Cambiado(false);
    });
}

void clsValFecha::Iniciar_Propiedades() {
    Atrapar(Trampa("Iniciar_Propiedades"), [&]() {
        m_booCampoErroneo = false;
        m_intNum_Digitos_Dia = m_intDia = 0;
        m_strDia.clear();
        m_intNum_Digitos_Mes = m_intMes = 0;
        m_strMes.clear();
        m_intNum_Digitos_Ano = m_intAno = 0;
        m_strAno.clear();
        m_booHay_Separador = false;
        // A digit can never be read as separator, so "0" marks that none was found, and the text
        // is never empty when LeerCampo takes its first character.
        m_strSeparador = QStringLiteral("0");
        m_intAno_con_siglo = 0;
        m_strAno_con_Siglo.clear();
    });
}

// Each field starts where the one before ended, and -1 stops the chain with the error code already
// set by the field that failed.
bool clsValFecha::Analizar() {
    return Atrapar(Trampa("[ValFecha]Analizar"), [&]() {
        if (!m_objValidacion->booValor_Iniciado()) return false;
        const QString strValor = m_objValidacion->strValor();
        qsizetype lngPos = 0;
        if (m_Formato == tipffDDMMAAAA) {
            lngPos = Analizar_Dia(lngPos);
            if (lngPos >= 0) lngPos = Analizar_Mes(lngPos);
            if (lngPos >= 0) lngPos = Analizar_Ano(lngPos);
        } else if (m_Formato == tipffaaaammdd) {
            lngPos = Analizar_Ano(lngPos);
            if (lngPos >= 0) lngPos = Analizar_Mes(lngPos);
            if (lngPos >= 0) lngPos = Analizar_Dia(lngPos);
        } else {
            return false;
        }
        if (lngPos < 0) return false;
        // What can be left here is a digit too many, as in "010120245", which gives code 4. A
        // letter after the year fails inside the last field, with code 3 when the day comes first.
        if (lngPos < strValor.size()) {
            m_objValidacion->intError(4);
            return false;
        }
        // This speaks for the layout alone; "31/02/2024" gets past here and is stopped by Validar.
        m_objValidacion->booFormato_Correcto(true);
        Asignar_Siglo_Ano();
        return true;
    });
}

// Adds the digits of one field to p_strDigitos, which must come in empty, and steps over the
// separator that closes it. Gives the position of the next field, or -1.
qsizetype clsValFecha::LeerCampo(qsizetype p_lngPos, int p_intMaximo, Campo p_campo, QString* p_strDigitos) {
    const QString strValor = m_objValidacion->strValor();
    qsizetype lngPos = p_lngPos;
    m_booCampoErroneo = false;
    while (lngPos < strValor.size()) {
        const QChar chr = strValor[lngPos];
        if (booDigito(chr)) {
            // A full field leaves the digit to the next one.
            if (p_strDigitos->size() >= p_intMaximo) break;
            p_strDigitos->append(chr);
            ++lngPos;
            continue;
        }
        // The first field chooses the separator for the whole date. Separators are optional here,
        // so "01022024" is read too.
        if (p_campo == Campo::Primero &&
            (m_strSeparadores_Validos.isEmpty() || m_strSeparadores_Validos.contains(chr))) {
            m_booHay_Separador = true;
            m_strSeparador = chr;
            ++lngPos;
        } else if (p_campo == Campo::Mes && m_booHay_Separador && chr == m_strSeparador.front()) {
            ++lngPos;
        } else {
            m_booCampoErroneo = true;
        }
        break;
    }
    // Catches a separator with no digits before it, and a text that ends before this field, such
    // as "1/2" when the year is due.
    if (p_strDigitos->isEmpty()) m_booCampoErroneo = true;
    return m_booCampoErroneo ? -1 : lngPos;
}

qsizetype clsValFecha::Analizar_Dia(qsizetype p_lngPos) {
    return Atrapar(Trampa("[ValFecha]Analizar_Dia"), [&]() {
        // As first field the day chooses the separator; as last field it accepts nothing after its
        // digits.
        const Campo campo = m_Formato == tipffDDMMAAAA ? Campo::Primero : Campo::Ultimo;
        QString strDigitos;
        const qsizetype lngPos = LeerCampo(p_lngPos, 2, campo, &strDigitos);
        if (lngPos < 0) {
            m_objValidacion->intError(1);
            return qsizetype(-1);
        }
        m_strDia = strDigitos;
        m_intNum_Digitos_Dia = static_cast<qint16>(strDigitos.size());
        m_intDia = static_cast<qint16>(strDigitos.toInt());
        return lngPos;
    });
}

qsizetype clsValFecha::Analizar_Mes(qsizetype p_lngPos) {
    return Atrapar(Trampa("[ValFecha]Analizar_Mes"), [&]() {
        QString strDigitos;
        // Fields take as many digits as they can, so "1122024" reads day 11 and month 22, which
        // Validar then refuses with code 11.
        const qsizetype lngPos = LeerCampo(p_lngPos, 2, Campo::Mes, &strDigitos);
        if (lngPos < 0) {
            m_objValidacion->intError(2);
            return qsizetype(-1);
        }
        m_strMes = strDigitos;
        m_intNum_Digitos_Mes = static_cast<qint16>(strDigitos.size());
        m_intMes = static_cast<qint16>(strDigitos.toInt());
        return lngPos;
    });
}

qsizetype clsValFecha::Analizar_Ano(qsizetype p_lngPos) {
    return Atrapar(Trampa("[ValFecha]Analizar_Ano"), [&]() {
        const Campo campo = m_Formato == tipffDDMMAAAA ? Campo::Ultimo : Campo::Primero;
        QString strDigitos;
        // Year first and without separators, a short year swallows the month: "240315" reads year
        // 2403 and month 15 and leaves no day, which is code 1. Day first, "150324" reads well
        // because the year comes last.
        const qsizetype lngPos = LeerCampo(p_lngPos, 4, campo, &strDigitos);
        if (lngPos < 0) {
            m_objValidacion->intError(3);
            return qsizetype(-1);
        }
        m_strAno = strDigitos;
        m_intNum_Digitos_Ano = static_cast<qint16>(strDigitos.size());
        m_intAno = static_cast<qint16>(strDigitos.toInt());
        return lngPos;
    });
}

void clsValFecha::Asignar_Siglo_Ano() {
    Atrapar(Trampa("Asignar_Siglo_Ano"), [&]() {
        // Two-digit years pivot on the current year (on 2020 while the clock is not past 2000).
        const int intAnoActual = plataforma::Hoy().year();
        // In 2024 the pivot is 24: "24" becomes 2024 and "25" becomes 1925.
        const int intPivote = (intAnoActual > 2000 ? intAnoActual : 2020) % 2000;
        switch (m_intNum_Digitos_Ano) {
            case 1:
                m_intAno_con_siglo = static_cast<qint16>(m_intAno + 2000);
                m_strAno_con_Siglo = QStringLiteral("200") + m_strAno;
                break;
            case 2:
                if (m_intAno > intPivote) {
                    m_intAno_con_siglo = static_cast<qint16>(m_intAno + 1900);
                    m_strAno_con_Siglo = QStringLiteral("19") + m_strAno;
                } else {
                    m_intAno_con_siglo = static_cast<qint16>(m_intAno + 2000);
                    m_strAno_con_Siglo = QStringLiteral("20") + m_strAno;
                }
                break;
            case 3:
                // "500" becomes 1500 and "499" becomes 2499; "024" becomes 2024, its leading zero
                // kept in the text.
                if (m_intAno >= 500) {
                    m_intAno_con_siglo = static_cast<qint16>(m_intAno + 1000);
                    m_strAno_con_Siglo = QStringLiteral("1") + m_strAno;
                } else {
                    m_intAno_con_siglo = static_cast<qint16>(m_intAno + 2000);
                    m_strAno_con_Siglo = QStringLiteral("2") + m_strAno;
                }
                break;
            default:
                // Four digits are taken as typed, so "0024" is the year 24 and gets no century.
                m_intAno_con_siglo = m_intAno;
                m_strAno_con_Siglo = m_strAno;
                break;
        }
    });
}

// Gives the code of the first rule broken, so the order counts: 31 February gets 14, as a month
// without 31 days, and 30 February gets 15. A failure in here answers false without passing
// through Tratar_Error.
bool clsValFecha::Validar() {
    try {
        const int intDia = m_intDia;
        const int intMes = m_intMes;
        // The completed year is compared, since the typed one may be just "24"; the limits
        // themselves are valid years.
        const int intAno = m_intAno_con_siglo;
        qint16 intCodigo = 0;
        if (intDia < 1 || intDia > 31)
            intCodigo = 10;
        else if (intMes < 1 || intMes > 12)
            intCodigo = 11;
        else if (intAno > m_intAno_Mayor_Valido)
            intCodigo = 12;
        else if (intAno < m_intAno_Menor_Valido)
            intCodigo = 13;
        else if (intDia == 31 && intMes != 1 && intMes != 3 && intMes != 5 && intMes != 7 && intMes != 8 &&
                 intMes != 10 && intMes != 12)
            intCodigo = 14;
        else if (intMes == 2 && intDia >= 30)
            intCodigo = 15;
        else if (intMes == 2 && intDia == 29 && !booBisiesto(intAno))
            intCodigo = 16;

        if (intCodigo != 0) {
            m_objValidacion->intError(intCodigo);
            return false;
        }
        m_objValidacion->booValor_Correcto(true);
        return true;
    } catch (...) {
        return false;
    }
}

bool clsValFecha::booBisiesto(int p_intAno) {
    if (p_intAno == 0) return false;
    // A year that ends a century is a leap year when the century divides by 4: 2000 gives 20 and
    // is one, 1900 gives 19 and is not, so 29/02/1900 gets code 16.
    if (p_intAno % 100 != 0) return p_intAno % 4 == 0;
    return (p_intAno / 100) % 4 == 0;
}

}  // namespace generales
