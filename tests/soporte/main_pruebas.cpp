#include <gtest/gtest.h>

#if defined(ZRM_PRUEBAS_VENTANAS)
#include "plataforma/VentanasModales.h"

#include <QApplication>
using Aplicacion = QApplication;
#elif defined(ZRM_PRUEBAS_GRAFICOS)
#include <QGuiApplication>
using Aplicacion = QGuiApplication;
#else
#include <QCoreApplication>
using Aplicacion = QCoreApplication;
#endif

int main(int argc, char** argv) {
    // The build machines have no display; a platform given from outside (a run by hand) is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
#if defined(ZRM_PRUEBAS_VENTANAS)
    // A window-script test ends with its script taken to its last action: a window that no longer goes
    // through the script would leave the actions that look at it, and the test would pass unlooked.
    plataforma::AvisoGuionSinAcabar() = [](qsizetype p_lngPendientes, const QStringList& p_lstVentanas) {
        ADD_FAILURE() << "the window script ended with " << p_lngPendientes
                      << " action(s) no window took; windows shown: " << p_lstVentanas.join(u',').toStdString();
    };
#endif
    return RUN_ALL_TESTS();
}
