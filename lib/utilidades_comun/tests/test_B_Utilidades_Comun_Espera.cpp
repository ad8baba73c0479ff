// The launcher as a program with windows calls it, with the wait that the programs install: a blank or
// missing program, a wait on a child that goes on only when the test lets it, while a progress bar
// steps and a click goes nowhere, and a call without waiting that comes back at once.

#include <gtest/gtest.h>

#include "plataforma/EsperaProcesoQt.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"
#include "utilidades_comun/B_Utilidades_Comun.h"

#include <QDir>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

using namespace utilidades_comun::B_Utilidades_Comun;
using plataforma::FinProceso;
using soporte_pruebas::strU;

namespace {

using EsperaQtEnUso = plataforma::ServicioEnUso<plataforma::IEsperaProceso, plataforma::EsperaProcesoQt>;

void ClicPublicado(QWidget* p_w) {
    const QPointF pto(p_w->rect().center());
    const QPointF ptoGlobal(p_w->mapToGlobal(pto));
    QCoreApplication::postEvent(
        p_w, new QMouseEvent(QEvent::MouseButtonPress, pto, ptoGlobal, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        p_w, new QMouseEvent(QEvent::MouseButtonRelease, pto, ptoGlobal, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

}  // namespace

TEST(UtilidadesComunEspera, ProgramaEnBlancoOQueNoExiste) {
    EsperaQtEnUso espera;
    plataforma::RegistroMensajesEnUso registro;
    for (const bool booEsperar : {true, false}) {
        SCOPED_TRACE(booEsperar);
        registro->Limpiar();
        EXPECT_TRUE(booLanzarProceso(strU("   "), {}, booEsperar));
        EXPECT_EQ(registro->Count(), 0);
        EXPECT_FALSE(booLanzarProceso(strU("/no_existe_zrm/imprimir"), {}, booEsperar));
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("booLanzarProceso"));
        EXPECT_EQ(registro->Ultimo().strTexto, strU("No se encuentra el programa '/no_existe_zrm/imprimir'."));
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
    }
}

TEST(UtilidadesComunEspera, MientrasEsperaAvanzaLaBarraYNoSeAtiendenClics) {
    EsperaQtEnUso espera;
    plataforma::RegistroMensajesEnUso registro;
    QWidget frm;
    auto* pCapa = new QVBoxLayout(&frm);
    auto* pgb = new QProgressBar(&frm);
    pgb->setRange(1, 100);
    pgb->setValue(1);
    auto* cmdCancelar = new QPushButton(strU("Cancelar"), &frm);
    pCapa->addWidget(pgb);
    pCapa->addWidget(cmdCancelar);
    int intPulsados = 0;
    QObject::connect(cmdCancelar, &QPushButton::clicked, [&] { ++intPulsados; });
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));

    // The child ends only when the test lets it, after the wait has served the bar's steps and a click
    // has reached the button meanwhile: what the wait did is then known however busy the machine is.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    soporte_pruebas::Compuerta compuerta(dir.filePath(strU("compuerta")));
    ASSERT_TRUE(compuerta.booValida());
    bool booClicEnviado = false;
    QTimer tmrAvance;
    QObject::connect(&tmrAvance, &QTimer::timeout, [&] {
        pgb->setValue(pgb->value() + 1);
        if (pgb->value() == 3) {
            ClicPublicado(cmdCancelar);
            QTest::mouseClick(cmdCancelar, Qt::LeftButton);
            booClicEnviado = true;
        } else if (pgb->value() == 6) {
            compuerta.Abrir();
        }
    });
    tmrAvance.start(100);
    FinProceso fin;
    EXPECT_TRUE(booLanzarProceso(strU("/bin/sh"), {strU("-c"), strU("read x < \"$0\"; exit 2"), compuerta.strRuta()}, true, &fin));
    const int intValor = pgb->value();
    tmrAvance.stop();
    // The clicks posted during the wait, had it kept them, would be delivered now.
    QCoreApplication::processEvents();

    EXPECT_TRUE(booClicEnviado);
    EXPECT_GE(intValor, 6);
    EXPECT_EQ(intPulsados, 0);
    EXPECT_TRUE(fin.booNormal);
    EXPECT_EQ(fin.intCodigo, 2);  // handed over, not the result
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_TRUE(frm.grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(strU("espera_lanzador.png"))));
}

TEST(UtilidadesComunEspera, SinEsperarVuelveEnseguida) {
    EsperaQtEnUso espera;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The child goes on only when the test lets it: a call that waited for it would never come back.
    soporte_pruebas::Compuerta compuerta(dir.filePath(strU("compuerta")));
    ASSERT_TRUE(compuerta.booValida());
    const QString strHecho = dir.filePath(strU("hecho"));
    QTimer tmr;
    int intDisparos = 0;
    QObject::connect(&tmr, &QTimer::timeout, [&] { ++intDisparos; });
    tmr.start(10);
    EXPECT_TRUE(booLanzarProceso(strU("/bin/sh"), {strU("-c"), strU("read x < \"$0\"; : > \"$1\""), compuerta.strRuta(), strHecho},
                                 false));
    EXPECT_EQ(intDisparos, 0);  // nothing was served: the call did not wait
    compuerta.Abrir();
    EXPECT_TRUE(soporte_pruebas::booEsperarFichero(strHecho));
}
