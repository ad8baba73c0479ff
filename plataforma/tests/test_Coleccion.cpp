#include "plataforma/Coleccion.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QHash>

#include <random>
#include <vector>

using plataforma::Coleccion;
using soporte_pruebas::lstTextos;

TEST(Coleccion, ClavesSinDistinguirMayusculas) {
    Coleccion<QString> col;
    EXPECT_TRUE(col.Add("uno", "K_Ñandú"));
    EXPECT_TRUE(col.Add("dos"));
    EXPECT_FALSE(col.Add("otra", "k_ñANDÚ"));  // same key in other case, accented letters included
    ASSERT_NE(col.Item("K_ÑANDÚ"), nullptr);
    EXPECT_EQ(*col.Item("k_ñandú"), "uno");
    EXPECT_EQ(col.strClave(1), "K_Ñandú");
    EXPECT_EQ(col.strClave(2), QString());
    EXPECT_EQ(col.Count(), 2);
}

namespace {

// Pairs of keys and whether the collection takes them for one key: as QString::toCaseFolded compares
// them, letters that fold onto ASCII and ASCII's neighbours of the letters included.
struct ParClaves { const char* strUna; const char* strOtra; bool booMisma; };
const ParClaves kParesClaves[] = {
    {"NIF", "nif", true},             // the usual upper-case key spelt in lower case
    {"K_NOMBRE", "k_Nombre", true},
    {"AÑO_ALTA", "año_alta", true},
    {"Ñ", "ñ", true},
    {"Año", "ANO", false},
    {"É", "é", true},
    {"ÿ", "Ÿ", true},                 // Latin-1 letter whose capital is outside Latin-1
    {"µ", "Μ", true},                 // micro sign, Greek capital mu
    {"Σ", "ς", true},
    {"σ", "ς", true},
    {"Ǆ", "ǅ", true},                 // title case
    {"ẞ", "ß", true},
    {"ß", "SS", false},               // folding letter by letter: ß stays one letter
    {"ß", "ss", false},
    {"ſ", "S", true},                 // long s folds onto ASCII
    {"ſ", "s", true},
    {"\u212A", "K", true},           // Kelvin sign
    {"\u212A", "k", true},
    {"İ", "i", false},
    {"ı", "I", false},
    {"𐐀", "𐐨", true},                 // outside the basic plane
    {"@", "`", false},                // the characters next to A-Z and a-z
    {"[", "{", false},
    {"Z", "z", true},
    {"A", "a", true},
};

}  // namespace

TEST(Coleccion, EquivalenciaDeClaves) {
    for (const ParClaves& par : kParesClaves) {
        const QString strUna = QString::fromUtf8(par.strUna);
        const QString strOtra = QString::fromUtf8(par.strOtra);
        SCOPED_TRACE(strUna.toStdString() + " / " + strOtra.toStdString());
        Coleccion<int> col;
        ASSERT_TRUE(col.Add(1, strUna));
        EXPECT_EQ(col.Add(2, strOtra), !par.booMisma);
        EXPECT_EQ(col.lngPosicion(strOtra), par.booMisma ? 1 : 2);
        EXPECT_EQ(col.lngPosicion(strUna), 1);
        EXPECT_EQ(plataforma::strPlegarClave(strUna) == plataforma::strPlegarClave(strOtra), par.booMisma);
        EXPECT_TRUE(col.Remove(strOtra));
        EXPECT_EQ(col.booExiste(strUna), !par.booMisma);
    }
}

// Every character sorts into the same classes of keys as toCaseFolded sorts it, in the filed forms (each
// folded form goes with one filed form and the reverse) and in a collection holding them all. Characters
// with case are also tried among ASCII letters, so that both kinds of key are seen.
TEST(Coleccion, LasClasesDeClavesSonLasDelPlegado) {
    constexpr char32_t kUltimo = 0x10FFFF;
    auto strCaracter = [](char32_t p_u) {
        if (!QChar::requiresSurrogates(p_u)) return QString(QChar(char16_t(p_u)));
        const QChar chrPar[2] = {QChar(QChar::highSurrogate(p_u)), QChar(QChar::lowSurrogate(p_u))};
        return QString(chrPar, 2);
    };
    // The code point of a one-character text; 0 for anything else.
    auto uUnico = [](const QString& p_str) -> char32_t {
        if (p_str.size() == 1 && !p_str[0].isSurrogate()) return p_str[0].unicode();
        if (p_str.size() == 2 && p_str[0].isHighSurrogate() && p_str[1].isLowSurrogate())
            return QChar::surrogateToUcs4(p_str[0], p_str[1]);
        return 0;
    };
    // One-character forms go in tables by code point, to keep the whole range quick; longer ones in hashes.
    std::vector<char32_t> vecFormadoDe(kUltimo + 1, 0), vecPlegadoDe(kUltimo + 1, 0);
    QHash<QString, QString> hshFormadoDe, hshPlegadoDe;
    auto booCoherente = [&](const QString& p_strClave) {
        const QString strPlegado = p_strClave.toCaseFolded();
        const QString strFormado = plataforma::strPlegarClave(p_strClave);
        const char32_t uPlegado = uUnico(strPlegado), uFormado = uUnico(strFormado);
        if (uPlegado && uFormado) {
            char32_t& uA = vecFormadoDe[uPlegado];
            char32_t& uB = vecPlegadoDe[uFormado];
            if (!uA) uA = uFormado;
            if (!uB) uB = uPlegado;
            return uA == uFormado && uB == uPlegado;
        }
        const QString& strA = *hshFormadoDe.insert(strPlegado, hshFormadoDe.value(strPlegado, strFormado));
        const QString& strB = *hshPlegadoDe.insert(strFormado, hshPlegadoDe.value(strFormado, strPlegado));
        return strA == strFormado && strB == strPlegado;
    };
    // The keys with case (a folded form of their own or another's) go into one collection as well.
    std::vector<bool> vecConCaso(kUltimo + 1, false);
    for (char32_t u = 1; u <= kUltimo; ++u) {
        const char32_t uPlegado = QChar::toCaseFolded(u);
        if (uPlegado != u || u < 0x100) vecConCaso[u] = vecConCaso[uPlegado] = true;
    }
    QStringList lstConCaso;
    int lngFallos = 0;
    for (char32_t u = 1; u <= kUltimo; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        const QString str = strCaracter(u);
        bool booBien = booCoherente(str);
        if (vecConCaso[u]) {
            const QString strEntreAscii = QStringLiteral("a") + str + QStringLiteral("Z");
            booBien = booCoherente(strEntreAscii) && booBien;
            lstConCaso << str << strEntreAscii;
        }
        if (!booBien && ++lngFallos <= 10) ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(u);
    }
    EXPECT_EQ(lngFallos, 0);

    Coleccion<QString> col;
    QHash<QString, QString> hshPrimera;  // by folded form, the first key of its class
    for (const QString& str : lstConCaso) {
        const QString strPlegado = str.toCaseFolded();
        const bool booNueva = !hshPrimera.contains(strPlegado);
        if (booNueva) hshPrimera.insert(strPlegado, str);
        EXPECT_EQ(col.Add(str, str), booNueva) << str.toStdString();
    }
    for (const QString& str : lstConCaso) {
        const QString* pPrimera = col.Item(str);
        ASSERT_NE(pPrimera, nullptr) << str.toStdString();
        EXPECT_EQ(*pPrimera, hshPrimera.value(str.toCaseFolded())) << str.toStdString();
    }
}

// Callers that keep their own tables of filed keys get the usual key back without a copy.
TEST(Coleccion, LaClaveEnMayusculasEsSuPropiaForma) {
    const QString strClave = QStringLiteral("K_NOMBRE_1");
    EXPECT_EQ(plataforma::strPlegarClave(strClave).constData(), strClave.constData());
}

// Insertions and removals anywhere keep every key at its position, in the collection and in a copy
// taken on the way, against a plain list searched from the start.
TEST(Coleccion, ElIndiceSigueALasPosiciones) {
    auto lngPosicionModelo = [](const QList<QString>& p_lst, const QString& p_strClave) {
        for (qsizetype i = 0; i < p_lst.size(); ++i) {
            if (!p_lst[i].isEmpty() && p_lst[i].toCaseFolded() == p_strClave.toCaseFolded()) return int(i) + 1;
        }
        return 0;
    };
    auto comprobar = [&](const Coleccion<int>& p_col, const QList<QString>& p_lst) {
        ASSERT_EQ(p_col.Count(), p_lst.size());
        QHash<QString, int> hshPosiciones;
        for (qsizetype i = 0; i < p_lst.size(); ++i) {
            if (!p_lst[i].isEmpty()) hshPosiciones.insert(p_lst[i].toCaseFolded(), int(i) + 1);
        }
        for (int i = 1; i <= 40; ++i) {
            const QString strClave = QStringLiteral("k%1").arg(i);
            ASSERT_EQ(p_col.lngPosicion(strClave), hshPosiciones.value(strClave, 0)) << strClave.toStdString();
        }
        for (int i = 1; i <= p_col.Count(); ++i) ASSERT_EQ(p_col.strClave(i), p_lst[i - 1]);
    };
    std::minstd_rand azar(582);
    Coleccion<int> col;
    QList<QString> lst;
    Coleccion<int> colCopia;
    QList<QString> lstCopia;
    for (int lngPaso = 0; lngPaso < 2000; ++lngPaso) {
        SCOPED_TRACE(lngPaso);
        const int lngOperacion = int(azar() % 6);
        // Keys K1..K40, spelt in either case; some values go without a key.
        const int lngNumero = int(azar() % 40) + 1;
        const QString strClave = azar() % 5 == 0 ? QString()
                                 : QString(azar() % 2 ? QStringLiteral("K%1") : QStringLiteral("k%1")).arg(lngNumero);
        const bool booLibre = strClave.isEmpty() || lngPosicionModelo(lst, strClave) == 0;
        const int lngPos = lst.isEmpty() ? 0 : int(azar() % lst.size()) + 1;
        switch (lngOperacion) {
            case 0:
            case 1:
                ASSERT_EQ(col.Add(lngPaso, strClave), booLibre);
                if (booLibre) lst.append(strClave);
                break;
            case 2:
                if (lngPos == 0) break;
                ASSERT_EQ(col.AddAntes(lngPaso, lngPos, strClave), booLibre);
                if (booLibre) lst.insert(lngPos - 1, strClave);
                break;
            case 3:
                if (lngPos == 0) break;
                ASSERT_EQ(col.AddDespues(lngPaso, lngPos, strClave), booLibre);
                if (booLibre) lst.insert(lngPos, strClave);
                break;
            case 4:
                if (lngPos == 0) break;
                ASSERT_TRUE(col.Remove(lngPos));
                lst.removeAt(lngPos - 1);
                break;
            case 5: {
                const int lngEnModelo = strClave.isEmpty() ? 0 : lngPosicionModelo(lst, strClave);
                ASSERT_EQ(col.Remove(strClave), lngEnModelo > 0);
                if (lngEnModelo > 0) lst.removeAt(lngEnModelo - 1);
                break;
            }
        }
        comprobar(col, lst);
        if (HasFatalFailure()) return;
        if (lngPaso == 1000) {
            colCopia = col;
            lstCopia = lst;
        }
    }
    comprobar(colCopia, lstCopia);
}

TEST(Coleccion, ErroresDePosicionYClave) {
    Coleccion<int> col;
    EXPECT_EQ(col.Item(1), nullptr);
    EXPECT_EQ(col.Item("K_1"), nullptr);
    EXPECT_FALSE(col.Remove(1));
    EXPECT_FALSE(col.Remove("K_1"));
    col.Add(7, "K_7");
    EXPECT_EQ(col.Item(0), nullptr);
    EXPECT_EQ(col.Item(2), nullptr);
    EXPECT_FALSE(col.Remove(2));
    EXPECT_FALSE(col.AddAntes(1, 2));
    EXPECT_FALSE(col.AddDespues(1, 0));
    EXPECT_EQ(col.Item(""), nullptr);  // an empty key never matches
    EXPECT_EQ(col.Count(), 1);
}

TEST(Coleccion, InsercionYBorradoMantienenLasClaves) {
    Coleccion<QString> col;
    col.Add("b", "B");
    col.Add("d", "D");
    EXPECT_TRUE(col.AddAntes("a", 1, "A"));
    EXPECT_TRUE(col.AddDespues("c", 2, "C"));
    EXPECT_TRUE(col.AddDespues("e", 4, "E"));
    EXPECT_EQ(lstTextos(col), QStringList({"a", "b", "c", "d", "e"}));
    for (const char* strClave : {"A", "B", "C", "D", "E"}) {
        SCOPED_TRACE(strClave);
        ASSERT_NE(col.Item(strClave), nullptr);
        EXPECT_EQ(*col.Item(strClave), QString(strClave).toLower());
    }
    EXPECT_TRUE(col.Remove("b"));
    EXPECT_TRUE(col.Remove(1));
    EXPECT_EQ(lstTextos(col), QStringList({"c", "d", "e"}));
    EXPECT_EQ(col.lngPosicion("E"), 3);
    EXPECT_FALSE(col.booExiste("A"));
    EXPECT_TRUE(col.Add("b otra vez", "B"));  // a removed key can be used again
    EXPECT_EQ(col.lngPosicion("b"), 4);
    col.Clear();
    EXPECT_EQ(col.Count(), 0);
    EXPECT_FALSE(col.booExiste("C"));
}

TEST(Coleccion, EscrituraPorPuntero) {
    Coleccion<QString> col;
    col.Add("x", "K_X");
    *col.Item("K_X") = "y";
    EXPECT_EQ(*col.Item(1), "y");
}
