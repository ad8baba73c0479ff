#include "EsperaProcesoQt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

namespace plataforma {

namespace {

// Installed on the application for the wait, it sees every event of every window of the process
// before the window does.
class FiltroEntrada : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* p_evento) override {
        if (!EsperaProcesoQt::booEntradaDescartada(*p_evento)) return false;
        // The window system takes an accepted close as done and an accepted drag as a drop target; any
        // other input is taken as handled, so that Qt makes no mouse clicks out of it.
        switch (p_evento->type()) {
            case QEvent::Close:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: p_evento->ignore(); break;
            default: p_evento->accept(); break;
        }
        return true;
    }
};

}  // namespace

bool EsperaProcesoQt::booEntradaDescartada(const QEvent& p_evento) {
    switch (p_evento.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Gesture:
        case QEvent::NativeGesture:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return true;
        case QEvent::Close: return p_evento.spontaneous();
        default: return false;
    }
}

void EsperaProcesoQt::Esperar(QProcess& p_proc) {
    QCoreApplication* pApp = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!pApp || QThread::currentThread() != pApp->thread()) {
        p_proc.waitForFinished(-1);
        return;
    }
    FiltroEntrada objFiltro;
    pApp->installEventFilter(&objFiltro);
    // The process reports its end from the event loop; until then the loop sleeps in the system's wait
    // for the next event.
    QEventLoop objBucle;
    const auto quitar = [&objBucle](QProcess::ProcessState p_estado) {
        if (p_estado == QProcess::NotRunning) objBucle.quit();
    };
    QObject::connect(&p_proc, &QProcess::stateChanged, &objBucle, quitar);
    if (p_proc.state() != QProcess::NotRunning) objBucle.exec();
    // The application's quit ends every loop and lets no new one run: the rest of the wait blocks.
    if (p_proc.state() != QProcess::NotRunning) p_proc.waitForFinished(-1);
    pApp->removeEventFilter(&objFiltro);
}

}  // namespace plataforma
