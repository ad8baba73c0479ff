// The wait of a program with windows, run where there is no window system's application object (a
// console program): it blocks as the core's wait does, and the events come after it.

#include "plataforma/EsperaProcesoQt.h"

#include "plataforma/Procesos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace plataforma;

TEST(EsperaProcesoNucleo, SinAplicacionDeVentanasBloquea) {
    ASSERT_EQ(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), nullptr);
    ServicioEnUso<IEsperaProceso, EsperaProcesoQt> espera;
    int intDisparos = 0;
    QTimer tmr;
    QObject::connect(&tmr, &QTimer::timeout, [&] { ++intDisparos; });
    tmr.start(20);
    QElapsedTimer tmrEspera;
    tmrEspera.start();
    FinProceso fin;
    EXPECT_TRUE(booLanzarProceso(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.4; exit 4")},
                                 true, nullptr, nullptr, &fin));
    EXPECT_GE(tmrEspera.elapsed(), 350);
    EXPECT_EQ(intDisparos, 0);
    EXPECT_TRUE(fin.booNormal);
    EXPECT_EQ(fin.intCodigo, 4);
    QCoreApplication::processEvents();
    EXPECT_GE(intDisparos, 1);
}
