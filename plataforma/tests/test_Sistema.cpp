#include "plataforma/Sistema.h"
#include "plataforma/Version.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace plataforma;

TEST(Sistema, RelojDePruebas) {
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
    EXPECT_GE(tmr.elapsed(), 25);
}

TEST(Sistema, VersionDelPrograma) {
    EXPECT_GE(intVersionMayor(), 1);
    EXPECT_EQ(booVersionPrueba(), intVersionRevision() > 0);
}
