#include <gtest/gtest.h>

#if defined(ZRM_PRUEBAS_VENTANAS)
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
    return RUN_ALL_TESTS();
}
