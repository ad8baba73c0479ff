/*
 * Checks the replaceable clock, the computer's name, the pause and the program's version numbers.
 * The clock and the version are replaced by scoped objects, and the tests confirm that the earlier
 * values return when the scope ends.
 */
#include "plataforma/Sistema.h"
#include "plataforma/Version.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace plataforma;

TEST(Sistema, RelojDePruebas) {
    // Two seconds before midnight on New Year's Eve: adding 2 gives 00:00:00 on 1 January 2006, so
    // day, month and year must all move.
    const QDateTime fecFija(QDate(2005, 12, 31), QTime(23, 59, 58));
    {
        RelojFijoEnUso reloj(fecFija);
        EXPECT_EQ(Ahora(), fecFija);
        EXPECT_EQ(Hoy(), QDate(2005, 12, 31));
        (*reloj).Fijar(fecFija.addSecs(2));
        EXPECT_EQ(Hoy(), QDate(2006, 1, 1));
    }
    EXPECT_GE(Hoy().year(), 2024);  // the system clock is back
}

TEST(Sistema, NombreEquipoYPausa) {
    EXPECT_FALSE(strNombreEquipo().isEmpty());
    QElapsedTimer tmr;
    tmr.start();
    Parar(30);
    // Five milliseconds below the requested 30 allow for timer granularity.
    EXPECT_GE(tmr.elapsed(), 25);
}

TEST(Sistema, VersionDelPrograma) {
    EXPECT_GE(intVersionMayor(), 1);
    EXPECT_EQ(booVersionPrueba(), intVersionRevision() > 0);
}

TEST(Sistema, VersionFijadaParaUnAmbitoYAnidada) {
    // Read first, so the final checks hold whatever version the program has.
    const int intMayor = intVersionMayor(), intMenor = intVersionMenor(), intRevision = intVersionRevision();
    {
        VersionEnUso entrega(2, 4, 0);
        EXPECT_EQ(intVersionMayor(), 2);
        EXPECT_EQ(intVersionMenor(), 4);
        EXPECT_FALSE(booVersionPrueba());
        {
            VersionEnUso prueba(2, 4, 7);
            EXPECT_EQ(intVersionRevision(), 7);
            EXPECT_TRUE(booVersionPrueba());
        }
        EXPECT_EQ(intVersionRevision(), 0);
        EXPECT_FALSE(booVersionPrueba());
    }
    EXPECT_EQ(intVersionMayor(), intMayor);
    EXPECT_EQ(intVersionMenor(), intMenor);
    EXPECT_EQ(intVersionRevision(), intRevision);
}
