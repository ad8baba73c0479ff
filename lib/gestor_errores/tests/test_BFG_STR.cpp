// The string routines the name rule and the percentage check rely on.

#include "tests/soporte/soporte_pruebas.h"

#include "gestor_errores/BFG_STR.h"

#include <gtest/gtest.h>

using namespace gestor_errores;
using soporte_pruebas::strU;

namespace {

struct CasoDividir {
    const char* strTexto;
    const char* strSeparador;
    bool booRecortar;
    bool booResultado;
    const char* strIzquierda;
    const char* strDerecha;
};

// The result is false for the empty text alone. A text without the separator still succeeds, with
// all of it on the left and nothing on the right.
const CasoDividir kDividir[] = {
    {"A|B", "", false, true, "A", "B"},          // no separator given: "|"
    {"A;B;C", ";,", false, true, "A", "B;C"},    // only the first character, at its first occurrence
    {";B", ";", false, true, "", "B"},
    {"A;", ";", false, true, "A", ""},
    {"ABC", ";", false, true, "ABC", ""},
    {"", ";", false, false, "", ""},
    {" A ; B ", ";", true, true, "A", "B"},
    {" A ; B ", ";", false, true, " A ", " B "},
    {"a;b", "A", false, true, "a;b", ""},        // characters compare exactly
};

TEST(DividirCadena, Casos) {
    for (const CasoDividir& c : kDividir) {
        SCOPED_TRACE(std::string(c.strTexto) + " / " + c.strSeparador);
        // Both outputs start as "x", so a case that expects an empty part fails if the routine
        // leaves them untouched.
        QString strIzquierda = QStringLiteral("x");
        QString strDerecha = QStringLiteral("x");
        EXPECT_EQ(BFG_STR::DividirCadena(strU(c.strTexto), strU(c.strSeparador), strIzquierda, strDerecha, c.booRecortar),
                  c.booResultado);
        EXPECT_EQ(strIzquierda, strU(c.strIzquierda));
        EXPECT_EQ(strDerecha, strU(c.strDerecha));
    }
}

// The count is needed beside the joined text: no parts at all and a single empty part both join to
// "".
struct CasoDescomponer {
    const char* strTexto;
    qint16 intMinimo;
    bool booRecortar;
    const char* strPartes;  // joined by "/"
    int lngPartes;
};

// intMinimo pads with empty parts: GARCIA with a minimum of 3 gives "GARCIA//". Without
// booRecortar, the second of two blanks makes an empty part between the words.
const CasoDescomponer kDescomponer[] = {
    {"GARCIA LOPEZ ANA", 0, true, "GARCIA/LOPEZ/ANA", 3},
    {"GARCIA  LOPEZ ANA", 0, true, "GARCIA/LOPEZ/ANA", 3},  // a run of blanks is one separator
    {"GARCIA LOPEZ ", 0, true, "GARCIA/LOPEZ", 2},         // a trailing blank adds nothing
    {" GARCIA LOPEZ", 0, true, "/GARCIA/LOPEZ", 3},        // a leading blank adds an empty part
    {"GARCIA  LOPEZ", 0, false, "GARCIA//LOPEZ", 3},
    {"", 0, true, "", 0},
    {"GARCIA", 3, true, "GARCIA//", 3},
};

TEST(DescomponerCadena, Casos) {
    for (const CasoDescomponer& c : kDescomponer) {
        SCOPED_TRACE(c.strTexto);
        plataforma::Coleccion<QString> colPartes;
        // The collection already holds an element, so the expected counts are reached only if the
        // routine empties it first.
        colPartes.Add(QStringLiteral("anterior"));
        BFG_STR::DescomponerCadena(strU(c.strTexto), QStringLiteral(" "), colPartes, c.intMinimo, c.booRecortar);
        QStringList lst;
        for (const QString& str : colPartes) lst << str;
        EXPECT_EQ(colPartes.Count(), c.lngPartes);
        EXPECT_EQ(lst.join(u'/'), strU(c.strPartes));
    }
}

// A match at any position counts, as in PORC%2, and the percent sign is an ordinary character and
// no wildcard, since PROTEGIDO does not contain it.
TEST(ContieneCadena, ExactaYSensibleAMayusculas) {
    EXPECT_TRUE(BFG_STR::booContieneCadena(QStringLiteral("%"), QStringLiteral("%")));
    EXPECT_TRUE(BFG_STR::booContieneCadena(QStringLiteral("PORC%2"), QStringLiteral("%")));
    EXPECT_FALSE(BFG_STR::booContieneCadena(QStringLiteral("PROTEGIDO"), QStringLiteral("%")));
    EXPECT_FALSE(BFG_STR::booContieneCadena(QStringLiteral("protegido"), QStringLiteral("PROT")));
}

}  // namespace
