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

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QThreadPool>

namespace {

qsizetype lngHilosDelProceso() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

}  // namespace

int main(int argc, char** argv) {
    // The build machines have no display; a platform given from outside (a run by hand) is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const qsizetype lngHilosAntes = lngHilosDelProceso();
    const int intResultado = RUN_ALL_TESTS();
    // Qt's own pool converts and scales large pictures in threads of its own, which the application's
    // destructor would join just before the leak check at exit; that check stops every thread, and its
    // tracer does not survive one that is still leaving the process. They are joined here and given a
    // moment (no more than a second) to be gone.
    QThreadPool::globalInstance()->waitForDone();
    const QDeadlineTimer plazo(1000);
    while (lngHilosDelProceso() > lngHilosAntes && !plazo.hasExpired()) QThread::msleep(1);
    return intResultado;
}
