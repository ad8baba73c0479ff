// Validates many tax identification numbers of every kind, right and wrong, through the validator and
// through a minimal check of the same rule, and prints both times and their ratio. The sides take turns
// over several rounds and the best round of each counts; the verdicts of both must agree. Run by hand
// on an optimised build; it is not part of the test suite.
#include "generales/clsValNIF.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

using generales::clsValNIF;

namespace {

const char kControlNif[] = "TRWAGMYFPDXBNJZSQVHLCKE";
const char kControlCif[] = "JABCDEFGHI";

// Small deterministic generator: the same values on every run.
class Azar {
public:
    quint32 Siguiente() {
        m_ll = m_ll * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<quint32>(m_ll >> 33);
    }
    int Entre(int p_intHasta) { return static_cast<int>(Siguiente() % static_cast<quint32>(p_intHasta)); }

private:
    quint64 m_ll = 582;
};

QString strDigitos(Azar& p_azar, int p_intCuantos) {
    QString str;
    for (int i = 0; i < p_intCuantos; ++i) str += QChar(u'0' + p_azar.Entre(10));
    return str;
}

int intControlCif(const QString& p_strDigitos) {
    int intSuma = 0;
    for (int i = 0; i < 7; ++i) {
        const int d = p_strDigitos[i].unicode() - u'0';
        intSuma += i % 2 ? d : (2 * d) / 10 + (2 * d) % 10;
    }
    return (10 - intSuma % 10) % 10;
}

// One value of a kind picked at random: persons, foreigners and entities of every letter with the right
// control, a wrong one or the other form of it, and malformed texts.
QString strValorAlAzar(Azar& p_azar) {
    const int intClase = p_azar.Entre(12);
    QString str;
    if (intClase <= 2) {  // a person: the number alone or after one of its letters
        const char* const kInicios = "0KLXTMWYZ";
        const QChar chrInicio = QLatin1Char(kInicios[p_azar.Entre(9)]);
        const QString strNumero = chrInicio == u'0' ? strDigitos(p_azar, 8) : strDigitos(p_azar, 7);
        const qint64 ll = strNumero.toLongLong();
        const QChar chrLetra = QLatin1Char(kControlNif[ll % 23]);
        str = (chrInicio == u'0' ? QString() : QString(chrInicio)) + strNumero;
        str += intClase == 2 ? QLatin1Char(kControlNif[(ll + 1 + p_azar.Entre(22)) % 23]) : chrLetra;
    } else if (intClase <= 6) {  // an entity with its digit, its letter or a wrong control
        const char* const kLetras = "ABCDEFGHNPQSW";
        const QChar chrLetra = QLatin1Char(kLetras[p_azar.Entre(13)]);
        const QString strNumero = strDigitos(p_azar, 7);
        const int intControl = intControlCif(strNumero);
        str = chrLetra + strNumero;
        switch (intClase) {
        case 3: str += QChar(u'0' + intControl); break;
        case 4: str += QLatin1Char(kControlCif[intControl]); break;
        case 5: str += QChar(u'0' + (intControl + 1 + p_azar.Entre(9)) % 10); break;
        default: str += QLatin1Char(kControlCif[(intControl + 1 + p_azar.Entre(9)) % 10]); break;
        }
    } else if (intClase == 7) {  // as typed: lower case and blanks around
        const QString strNumero = strDigitos(p_azar, 8);
        str = QStringLiteral("  ") + strNumero + QChar(QLatin1Char(kControlNif[strNumero.toLongLong() % 23])).toLower();
        if (p_azar.Entre(2)) str += u' ';
    } else if (intClase == 8) {  // an entity typed in lower case
        const QString strNumero = strDigitos(p_azar, 7);
        str = QLatin1Char("abcdefghnpqsw"[p_azar.Entre(13)]) + strNumero + QChar(u'0' + intControlCif(strNumero));
    } else if (intClase == 9) {  // too short or too long
        str = strDigitos(p_azar, p_azar.Entre(2) ? 7 + p_azar.Entre(2) : 10 + p_azar.Entre(3));
        if (p_azar.Entre(2)) str += QLatin1Char(kControlNif[p_azar.Entre(23)]);
    } else if (intClase == 10) {  // a letter among the digits
        str = strDigitos(p_azar, 8) + QLatin1Char(kControlNif[p_azar.Entre(23)]);
        str[1 + p_azar.Entre(6)] = QLatin1Char("ABXZ-"[p_azar.Entre(5)]);
        if (p_azar.Entre(2)) str[0] = QLatin1Char("BKNX"[p_azar.Entre(4)]);
    } else {  // empty, blanks or a stray text
        const int i = p_azar.Entre(3);
        str = i == 0 ? QString() : i == 1 ? QStringLiteral("   ") : QStringLiteral("NO CONSTA");
    }
    return str;
}

// The rule in its least form: nine characters once trimmed; a person's number (a leading letter
// counting as zero) with the letter of its remainder; an entity with the control digit or letter, the
// letter alone for foreign entities and public bodies.
bool booNifMinimo(const QString& p_strValor) {
    qsizetype i = 0;
    qsizetype n = p_strValor.size();
    while (i < n && p_strValor[i] == u' ') ++i;
    while (n > i && p_strValor[n - 1] == u' ') --n;
    if (n - i != 9) return false;
    char16_t c[9];
    for (int k = 0; k < 9; ++k) {
        const char16_t ch = p_strValor[i + k].unicode();
        c[k] = ch >= u'a' && ch <= u'z' ? ch - (u'a' - u'A') : ch < 0x80 ? ch : QChar(ch).toUpper().unicode();
    }
    auto booDigito = [](char16_t p_ch) { return p_ch >= u'0' && p_ch <= u'9'; };
    for (int k = 1; k < 8; ++k) {
        if (!booDigito(c[k])) return false;
    }
    auto booEn = [](char16_t p_ch, const char* p_strLetras) {
        for (const char* p = p_strLetras; *p; ++p) {
            if (p_ch == char16_t(*p)) return true;
        }
        return false;
    };
    if (booDigito(c[0]) || booEn(c[0], "KLXTMW")) {
        int intNumero = booDigito(c[0]) ? c[0] - u'0' : 0;
        for (int k = 1; k < 8; ++k) intNumero = intNumero * 10 + (c[k] - u'0');
        return c[8] == char16_t(kControlNif[intNumero % 23]);
    }
    if (!booEn(c[0], "ABCDEFGHNPQS")) return false;
    int intSuma = 0;
    for (int k = 1; k < 8; ++k) {
        const int d = c[k] - u'0';
        intSuma += k % 2 ? (2 * d) / 10 + (2 * d) % 10 : d;
    }
    const int intControl = (10 - intSuma % 10) % 10;
    if (c[8] == char16_t(kControlCif[intControl])) return true;
    return !booEn(c[0], "NPQS") && c[8] == u'0' + intControl;
}

}  // namespace

int main(int argc, char** argv) {
    const int intValores = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int intRondas = argc > 2 ? std::atoi(argv[2]) : 7;

    // Neighbours always differ: the validator skips a value it has just analysed.
    Azar azar;
    std::vector<QString> vecValores;
    vecValores.reserve(intValores);
    while (static_cast<int>(vecValores.size()) < intValores) {
        QString str = strValorAlAzar(azar);
        if (vecValores.empty() || str != vecValores.back()) vecValores.push_back(std::move(str));
    }

    std::vector<char> vecValidador(intValores);
    std::vector<char> vecMinimo(intValores);
    clsValNIF objValidador;
    qint64 llValidador = std::numeric_limits<qint64>::max();
    qint64 llMinimo = std::numeric_limits<qint64>::max();
    QElapsedTimer reloj;
    for (int ronda = 0; ronda < intRondas; ++ronda) {
        for (int lado = 0; lado < 2; ++lado) {
            const bool booValidador = (lado == 0) == (ronda % 2 == 0);
            reloj.start();
            if (booValidador) {
                for (int i = 0; i < intValores; ++i) {
                    objValidador.strValor(vecValores[i]);
                    vecValidador[i] = objValidador.booVal_Correcto();
                }
            } else {
                for (int i = 0; i < intValores; ++i) vecMinimo[i] = booNifMinimo(vecValores[i]);
            }
            const qint64 ll = reloj.nsecsElapsed();
            qint64& llMejor = booValidador ? llValidador : llMinimo;
            llMejor = std::min(llMejor, ll);
        }
    }

    int intCorrectos = 0;
    int intDistintos = 0;
    for (int i = 0; i < intValores; ++i) {
        intCorrectos += vecValidador[i] ? 1 : 0;
        if (vecValidador[i] != vecMinimo[i]) {
            if (intDistintos == 0)
                std::fprintf(stderr, "'%s': validator %d, minimal check %d\n", qPrintable(vecValores[i]), vecValidador[i],
                             vecMinimo[i]);
            ++intDistintos;
        }
    }
    if (intDistintos) {
        std::fprintf(stderr, "wrong run: %d verdicts differ\n", intDistintos);
        return 1;
    }
    auto dblPorSegundo = [&](qint64 p_llNs) { return p_llNs > 0 ? intValores * 1e9 / double(p_llNs) : 0.0; };
    std::printf("values: %d (%d correct), rounds: %d (best of each side, the sides taking turns); "
                "ratio = minimal time / validator time\n",
                intValores, intCorrectos, intRondas);
    std::printf("NIF validation  validator %7.1f ms (%10.0f values/s)   minimal %7.1f ms (%10.0f values/s)   ratio %.2f\n",
                llValidador / 1e6, dblPorSegundo(llValidador), llMinimo / 1e6, dblPorSegundo(llMinimo),
                double(llMinimo) / double(llValidador));
    return 0;
}
