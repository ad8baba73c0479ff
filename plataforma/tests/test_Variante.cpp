/*
 * Pins down how a Variante tags its values, converts them and prints them. The numeric cases go
 * through conversions that return whether they succeeded and write through a pointer, so both the
 * result and the target are checked. The other cases cover regional text and shared objects.
 */
#include "plataforma/Variante.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using namespace plataforma;

TEST(Variante, EtiquetasConSusNumeros) {
    struct Caso { Variante var; int intTipo; };
    // The tags have a gap: an object is 9 and a boolean is 11.
    const Caso kCasos[] = {
        {Variante(), 0},
        {Variante::nulo(), 1},
        {Variante(qint16(1)), 2},
        {Variante(qint32(1)), 3},
        {Variante(1.0f), 4},
        {Variante(1.0), 5},
        {Variante(Moneda::desdeEntero(1)), 6},
        {Variante(QDate(2006, 1, 1)), 7},
        {Variante(QStringLiteral("x")), 8},
        {Variante(std::make_shared<ObjetoBase>()), 9},
        {Variante(true), 11},
    };
    for (const Caso& c : kCasos) EXPECT_EQ(c.var.intTipo(), c.intTipo);
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.4999 is no tie and goes
// down.
TEST(Variante, FraccionesAEnterosAlPar) {
    struct Caso { double dbl; qint32 lng; };
    const Caso kCasos[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {0.5, 0}, {1.5, 2}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.dbl);
        // 99 is no expected result, so a conversion that returned true without writing would be
        // caught.
        qint32 lng = 99;
        qint16 intV = 99;
        ASSERT_TRUE(Variante(c.dbl).booAEntero32(&lng));
        ASSERT_TRUE(Variante(c.dbl).booAEntero16(&intV));
        EXPECT_EQ(lng, c.lng);
        EXPECT_EQ(intV, c.lng);
    }
    qint32 lng = 0;
    ASSERT_TRUE(Variante(Moneda::desdeEscalado(25000)).booAEntero32(&lng));  // currency 2.5
    EXPECT_EQ(lng, 2);
    // Text is read with the decimal comma and rounded the same way: 3.5 goes to 4.
    ASSERT_TRUE(Variante(QStringLiteral("3,5")).booAEntero32(&lng));
    EXPECT_EQ(lng, 4);
}

// A refused conversion returns false and leaves the target as it was, so intV still holds 32766
// after 40000 is refused.
TEST(Variante, DesbordamientosYTiposIncompatibles) {
    qint16 intV = 7;
    EXPECT_FALSE(Variante(32767.5).booAEntero16(&intV));  // rounds to 32768
    EXPECT_TRUE(Variante(32766.5).booAEntero16(&intV));
    EXPECT_EQ(intV, 32766);
    EXPECT_FALSE(Variante(qint32(40000)).booAEntero16(&intV));
    EXPECT_EQ(intV, 32766);
    qint32 lng = 7;
    EXPECT_FALSE(Variante(2147483647.5).booAEntero32(&lng));
    EXPECT_FALSE(Variante(QStringLiteral("doce")).booAEntero32(&lng));
    EXPECT_FALSE(Variante::nulo().booAEntero32(&lng));
    EXPECT_EQ(lng, 7);
    Moneda cur = Moneda::desdeEntero(3);
    EXPECT_FALSE(Variante(1e16).booAMoneda(&cur));
    EXPECT_EQ(cur, Moneda::desdeEntero(3));
}

TEST(Variante, TextoRegional) {
    // The scale is four decimals: 123400 is 12.34, printed without its trailing zeros.
    EXPECT_EQ(Variante(Moneda::desdeEscalado(123400)).strTexto(), "12,34");
    EXPECT_EQ(Variante(2.5).strTexto(), "2,5");
    EXPECT_EQ(Variante(true).strTexto(), "Verdadero");
    EXPECT_EQ(Variante(QDate(2006, 12, 31)).strTexto(), "31/12/2006");
    EXPECT_EQ(Variante::nulo().strTexto(), "");
    EXPECT_EQ(Variante(qint16(-5)).strTexto(), "-5");
    bool boo = false;
    ASSERT_TRUE(Variante(qint32(-1)).booABooleano(&boo));
    EXPECT_TRUE(boo);
    qint32 lng = 0;
    ASSERT_TRUE(Variante(true).booAEntero32(&lng));
    // True converts to -1, not 1.
    EXPECT_EQ(lng, -1);
}

TEST(Variante, ObjetosCompartidos) {
    struct Caja : ObjetoBase { int intValor = 4; };
    auto caja = std::make_shared<Caja>();
    const Variante var(std::static_pointer_cast<ObjetoBase>(caja));
    ASSERT_NE(var.objeto<Caja>(), nullptr);
    EXPECT_EQ(var.objeto<Caja>()->intValor, 4);
    // Equality holds for two variants of the same object; a different object compares unequal.
    EXPECT_TRUE(var == Variante(std::static_pointer_cast<ObjetoBase>(caja)));
    EXPECT_FALSE(var == Variante(std::make_shared<ObjetoBase>()));
    EXPECT_EQ(Variante(qint32(3)).objValor(), nullptr);
}
