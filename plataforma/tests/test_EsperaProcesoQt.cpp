// The launcher's wait of a program with windows: while a child sleeps, the windows paint, resize and
// step their timers, the program's own posted events run, and whatever the user does is thrown away
// for good; a quit of the application during the wait does not cut it short.

#include "plataforma/EsperaProcesoQt.h"

#include "plataforma/Procesos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QTemporaryDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <signal.h>

using namespace plataforma;

namespace {

using EsperaQtEnUso = ServicioEnUso<IEsperaProceso, EsperaProcesoQt>;

const QString kSleep = QStringLiteral("/bin/sleep");

// Counts its paints and keeps the type of every other event it is given.
class Receptor : public QWidget {
public:
    Receptor() {
        setMinimumSize(40, 40);
        setAcceptDrops(true);
        setAttribute(Qt::WA_AcceptTouchEvents);
        setAttribute(Qt::WA_InputMethodEnabled);
    }
    int intPintados = 0;
    int intRedimensionados = 0;
    std::multiset<int> colTipos;

protected:
    bool event(QEvent* p_evento) override {
        colTipos.insert(p_evento->type());
        return QWidget::event(p_evento);
    }
    void paintEvent(QPaintEvent*) override {
        ++intPintados;
        QPainter(this).fillRect(rect(), intPintados % 2 ? Qt::white : Qt::lightGray);
    }
    void resizeEvent(QResizeEvent*) override { ++intRedimensionados; }
};

// A window as a program has them: a button, a menu entry with a shortcut, a bar stepped by a timer and
// a widget that records what reaches it.
class Ventana : public QWidget {
public:
    Ventana() {
        setObjectName(QStringLiteral("frmPrueba"));
        auto* capa = new QVBoxLayout(this);
        cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
        cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
        pgb = new QProgressBar(this);
        pgb->setRange(0, 1000);
        pgb->setValue(0);
        receptor = new Receptor;
        capa->addWidget(cmdAceptar);
        capa->addWidget(pgb);
        capa->addWidget(receptor);
        mnuActualizar = new QAction(QStringLiteral("Actualizar"), this);
        mnuActualizar->setShortcut(QKeySequence(Qt::Key_F5));
        addAction(mnuActualizar);
        connect(cmdAceptar, &QPushButton::clicked, this, [this] { ++intPulsados; });
        connect(mnuActualizar, &QAction::triggered, this, [this] { ++intAtajos; });
        resize(200, 160);
    }
    QPushButton* cmdAceptar;
    QProgressBar* pgb;
    Receptor* receptor;
    QAction* mnuActualizar;
    int intPulsados = 0;
    int intAtajos = 0;
};

void ClicPublicado(QWidget* p_w) {
    const QPointF pto(p_w->rect().center());
    const QPointF ptoGlobal(p_w->mapToGlobal(pto));
    QCoreApplication::postEvent(
        p_w, new QMouseEvent(QEvent::MouseButtonPress, pto, ptoGlobal, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        p_w, new QMouseEvent(QEvent::MouseButtonRelease, pto, ptoGlobal, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Waits for a child that ends only once the test opens the gate: whatever the test does while the wait
// runs happens before the call returns, however busy the machine is.
bool booEsperarHijoEnCompuerta(const soporte_pruebas::Compuerta& p_compuerta) {
    QString strError;
    const bool boo = booLanzarProceso(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read x < \"$0\""),
                                      p_compuerta.strRuta()}, true, &strError);
    EXPECT_TRUE(strError.isEmpty()) << strError.toStdString();
    return boo;
}

}  // namespace

TEST(EsperaProcesoQt, LasVentanasSeSirvenMientrasEspera) {
    EsperaQtEnUso espera;
    Ventana frm;
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    soporte_pruebas::Compuerta compuerta(dir.filePath(QStringLiteral("compuerta")));
    ASSERT_TRUE(compuerta.booValida());
    QTimer tmrAvance;
    int intDisparos = 0;
    // The child ends once the timer has fired eight times and the window has been resized.
    QObject::connect(&tmrAvance, &QTimer::timeout, [&] {
        ++intDisparos;
        frm.pgb->setValue(frm.pgb->value() + 1);
        frm.receptor->update();
        if (intDisparos == 3) frm.resize(260, 220);
        if (intDisparos == 8) compuerta.Abrir();
    });
    tmrAvance.start(50);
    bool booPublicado = false;
    QMetaObject::invokeMethod(
        &frm, [&] { booPublicado = true; }, Qt::QueuedConnection);
    const int intPintadosAntes = frm.receptor->intPintados;
    const int intRedimensionadosAntes = frm.receptor->intRedimensionados;

    EXPECT_TRUE(booEsperarHijoEnCompuerta(compuerta));
    tmrAvance.stop();
    EXPECT_GE(intDisparos, 8);  // the call returns when the child has ended, not before
    EXPECT_EQ(frm.pgb->value(), intDisparos);
    EXPECT_GE(frm.receptor->intPintados - intPintadosAntes, 5);
    EXPECT_GT(frm.receptor->intRedimensionados, intRedimensionadosAntes);
    EXPECT_EQ(frm.size(), QSize(260, 220));
    EXPECT_TRUE(booPublicado);
}

// Each kind of input, given to a window while the wait runs, and the program's own events beside them;
// the same input after the wait reaches the window, so none of it is missed for want of a receiver.
TEST(EsperaProcesoQt, LaEntradaDelUsuarioSeDescartaYNoSeAplaza) {
    EsperaQtEnUso espera;
    Ventana frm;
    frm.show();
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));  // its shortcuts work only then
    frm.cmdAceptar->setFocus();
    QMimeData datosArrastre;
    datosArrastre.setText(QStringLiteral("arrastrado"));
    const std::unique_ptr<QPointingDevice> pTactil(QTest::createTouchDevice());
    const QList<QEvent::Type> kTipos = {QEvent::Wheel,
                                        QEvent::KeyPress,
                                        QEvent::KeyRelease,
                                        QEvent::Shortcut,
                                        QEvent::InputMethod,
                                        QEvent::TouchBegin,
                                        QEvent::ContextMenu,
                                        QEvent::DragEnter,
                                        QEvent::MouseButtonPress,
                                        QEvent::MouseButtonRelease};
    const auto entrada = [&] {
        ClicPublicado(frm.cmdAceptar);
        QTest::mouseClick(frm.cmdAceptar, Qt::LeftButton);
        QTest::keyClick(frm.cmdAceptar, Qt::Key_Space);
        QTest::keyClick(&frm, Qt::Key_F5);
        Receptor* r = frm.receptor;
        const QPointF pto(5, 5);
        ClicPublicado(r);
        QCoreApplication::postEvent(r, new QWheelEvent(pto, r->mapToGlobal(pto), QPoint(), QPoint(0, 120), Qt::NoButton,
                                                       Qt::NoModifier, Qt::NoScrollPhase, false));
        QCoreApplication::postEvent(r, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        QCoreApplication::postEvent(r,
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        QCoreApplication::postEvent(r, new QShortcutEvent(QKeySequence(Qt::Key_F9), 1));
        QCoreApplication::postEvent(r, new QInputMethodEvent(QString(), {}));
        QCoreApplication::postEvent(r, new QTouchEvent(QEvent::TouchBegin, pTactil.get()));
        QCoreApplication::postEvent(
            r, new QContextMenuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), r->mapToGlobal(QPoint(5, 5))));
        QCoreApplication::postEvent(
            r, new QDragEnterEvent(QPoint(5, 5), Qt::CopyAction, &datosArrastre, Qt::LeftButton, Qt::NoModifier));
    };

    // A click that waits in the queue when the wait begins is thrown away as well.
    ClicPublicado(frm.cmdAceptar);
    bool booCierreAceptado = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    soporte_pruebas::Compuerta compuerta(dir.filePath(QStringLiteral("compuerta")));
    ASSERT_TRUE(compuerta.booValida());
    // The child ends once the input has been given while the wait runs.
    QTimer::singleShot(200, &frm, [&] {
        entrada();
        QCoreApplication::postEvent(frm.receptor, new QEvent(QEvent::User));
        // The window system asks to close the window.
        QCloseEvent evCierre;
        QSpontaneKeyEvent::setSpontaneous(&evCierre);
        QApplication::sendEvent(frm.windowHandle(), &evCierre);
        booCierreAceptado = evCierre.isAccepted();
        compuerta.Abrir();
    });

    EXPECT_TRUE(booEsperarHijoEnCompuerta(compuerta));
    // Nothing held back comes out once the wait is over.
    QCoreApplication::processEvents();

    EXPECT_EQ(frm.intPulsados, 0);
    EXPECT_EQ(frm.intAtajos, 0);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(booCierreAceptado);
    for (const QEvent::Type tipo : kTipos) EXPECT_EQ(frm.receptor->colTipos.count(tipo), 0u) << tipo;
    EXPECT_EQ(frm.receptor->colTipos.count(QEvent::User), 1u);

    entrada();
    QCoreApplication::processEvents();
    EXPECT_EQ(frm.intPulsados, 3);  // the posted click, the test's click and the space bar
    EXPECT_EQ(frm.intAtajos, 1);
    for (const QEvent::Type tipo : kTipos) EXPECT_GE(frm.receptor->colTipos.count(tipo), 1u) << tipo;
}

TEST(EsperaProcesoQt, QueEventosSeDescartan) {
    struct Caso {
        QEvent::Type tipo;
        bool booEspontaneo;
        bool booDescartado;
    };
    const Caso kCasos[] = {
        {QEvent::MouseButtonPress, false, true},
        {QEvent::MouseButtonDblClick, true, true},
        {QEvent::NonClientAreaMouseButtonPress, true, true},
        {QEvent::TabletPress, true, true},
        {QEvent::TouchEnd, true, true},
        {QEvent::NativeGesture, true, true},
        {QEvent::DragMove, true, true},
        {QEvent::Close, true, true},       // a request to close a window
        {QEvent::Close, false, false},     // the close sent to a widget inside one
        {QEvent::MouseMove, true, false},  // the pointer moving changes nothing
        {QEvent::Paint, false, false},
        {QEvent::UpdateRequest, false, false},
        {QEvent::Timer, false, false},
        {QEvent::Resize, true, false},
        {QEvent::Expose, true, false},
        {QEvent::DeferredDelete, false, false},
        {QEvent::User, false, false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.tipo);
        QEvent ev(c.tipo);
        if (c.booEspontaneo) QSpontaneKeyEvent::setSpontaneous(&ev);
        EXPECT_EQ(EsperaProcesoQt::booEntradaDescartada(ev), c.booDescartado);
    }
}

// A quit of the application ends every event loop; the wait then blocks until the child has ended
// instead of giving up on it.
TEST(EsperaProcesoQt, SalirDeLaAplicacionNoCortaLaEspera) {
    EsperaQtEnUso espera;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    soporte_pruebas::Compuerta compuerta(dir.filePath(QStringLiteral("compuerta")));
    ASSERT_TRUE(compuerta.booValida());
    // The quit comes while the wait runs. From then on no event is served, so a thread lets the child
    // go, having first given a wait that gave up the chance to come back before its child ended. A slow
    // machine can only hide such a fault, never fail a wait that keeps waiting.
    std::mutex mtx;
    std::condition_variable cv;
    bool booSalida = false, booVuelto = false, booVueltoAntes = false;
    QTimer::singleShot(100, qApp, [&] {
        QCoreApplication::exit(0);
        const std::lock_guard<std::mutex> cerrojo(mtx);
        booSalida = true;
        cv.notify_all();
    });
    std::thread hilo([&] {
        std::unique_lock<std::mutex> cerrojo(mtx);
        cv.wait_for(cerrojo, std::chrono::milliseconds(soporte_pruebas::kMsGuardaCuelgue), [&] { return booSalida; });
        booVueltoAntes = cv.wait_for(cerrojo, std::chrono::milliseconds(500), [&] { return booVuelto; });
        compuerta.Abrir();
    });
    EXPECT_TRUE(booEsperarHijoEnCompuerta(compuerta));
    {
        const std::lock_guard<std::mutex> cerrojo(mtx);
        booVuelto = true;
        cv.notify_all();
    }
    hilo.join();
    EXPECT_TRUE(booSalida);
    EXPECT_FALSE(booVueltoAntes);
    // The quit stays pending until an application loop runs; one that ends at once clears it.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

TEST(EsperaProcesoQt, SinEsperarVuelveEnseguida) {
    EsperaQtEnUso espera;
    qint64 lngPid = 0;
    // A call that waited for this child would not come back before the run's time limit.
    ASSERT_TRUE(booLanzarProceso(kSleep, {QStringLiteral("600")}, false, nullptr, &lngPid));
    EXPECT_TRUE(booProcesoVivo(lngPid));
    ::kill(static_cast<pid_t>(lngPid), SIGTERM);
}
