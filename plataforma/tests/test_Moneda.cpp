/*
 * Checks a money type that keeps its amount as a 64-bit count of ten-thousandths, mostly at its
 * roundings and limits. Conversions and arithmetic write the result through a pointer and return
 * false when it does not fit; exact halves go to the even neighbour. Comparing the scaled integer
 * keeps the checks free of floating-point error.
 */
#include "plataforma/Moneda.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <limits>

using plataforma::Moneda;

TEST(Moneda, DesdeDobleRedondeaAlPar) {
    struct Caso { double dbl; qint64 lngEsperado; };
    const Caso kCasos[] = {
        {1.00005, 10001},   // scaled in double precision to 10000.500000000002: above the half
        {0.00015, 1},       // scaled to 1.4999999999999998: below the half
        {0.00005, 0},       // exact halves go to the even neighbour
        {0.00025, 2},
        {0.00075, 8},
        {-0.00025, -2},
        {12.3456, 123456},
        {-922337203685477.5808, std::numeric_limits<qint64>::min()},
        {0.0, 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.dbl);
        // Starts at 99 so that a row expecting 0 proves the value was written.
        Moneda cur = Moneda::desdeEscalado(99);
        ASSERT_TRUE(Moneda::booDesdeDoble(c.dbl, &cur));
        EXPECT_EQ(cur.lngEscalado(), c.lngEsperado);
    }
}

TEST(Moneda, DesbordamientoDejaElDestino) {
    // Near 9.2e14 a double moves in steps of 0.125, so .5807 is stored as .625 and scales to 2^63,
    // one past the largest count.
    for (double dbl : {922337203685477.5807, 1e300, -922337203685477.59 * 1.0001,
                       std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(dbl);
        Moneda cur = Moneda::desdeEscalado(5);
        EXPECT_FALSE(Moneda::booDesdeDoble(dbl, &cur));
        EXPECT_EQ(cur.lngEscalado(), 5);
    }
}

TEST(Moneda, ExtremosDelRango) {
    Moneda cur;
    EXPECT_EQ(Moneda::maximo().strTextoPunto(), "922337203685477.5807");
    EXPECT_EQ(Moneda::minimo().strTextoPunto(), "-922337203685477.5808");
    EXPECT_FALSE(Moneda::maximo().booSumar(Moneda::desdeEscalado(1), &cur));
    EXPECT_FALSE(Moneda::minimo().booRestar(Moneda::desdeEscalado(1), &cur));
    EXPECT_TRUE(Moneda::maximo().booRestar(Moneda::desdeEscalado(1), &cur));
    EXPECT_EQ(cur.lngEscalado(), std::numeric_limits<qint64>::max() - 1);
    EXPECT_FALSE(Moneda::maximo().booMultiplicar(Moneda::desdeEntero(2), &cur));
    // A default Moneda is zero, and dividing by it is refused like an overflow.
    EXPECT_FALSE(Moneda::desdeEntero(1).booDividir(Moneda(), &cur));
}

TEST(Moneda, ProductoYCocienteAlPar) {
    Moneda cur;
    // 0.0001 * 0.5 = 0.00005: a half, to the even 0
    ASSERT_TRUE(Moneda::desdeEscalado(1).booMultiplicar(Moneda::desdeEscalado(5000), &cur));
    EXPECT_EQ(cur.lngEscalado(), 0);
    // 0.0003 * 0.5 = 0.00015: to the even 0.0002
    ASSERT_TRUE(Moneda::desdeEscalado(3).booMultiplicar(Moneda::desdeEscalado(5000), &cur));
    EXPECT_EQ(cur.lngEscalado(), 2);
    ASSERT_TRUE(Moneda::desdeEntero(10).booDividir(Moneda::desdeEntero(3), &cur));
    EXPECT_EQ(cur.strTextoPunto(), "3.3333");
    // -0.66666… lies past the half, so it rounds to -0.6667.
    ASSERT_TRUE(Moneda::desdeEntero(-2).booDividir(Moneda::desdeEntero(3), &cur));
    EXPECT_EQ(cur.strTextoPunto(), "-0.6667");
}

TEST(Moneda, Textos) {
    // 125000 is 12.5000; the trailing zeros are dropped.
    EXPECT_EQ(Moneda::desdeEscalado(125000).strTexto(QLatin1Char(',')), "12,5");
    EXPECT_EQ(Moneda::desdeEscalado(-1).strTextoPunto(), "-0.0001");
    EXPECT_EQ(Moneda().strTextoPunto(), "0");
    EXPECT_EQ(Moneda::desdeEntero(-3).strTextoPunto(), "-3");
}
