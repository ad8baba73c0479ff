/*
 * Checks with two real processes that simultaneous first stores of a requirement answer end under
 * different keys. The parent test starts this same executable twice, filtered to the child test,
 * and passes the folder and a name through environment variables. Each child computes its key,
 * writes its listo_ file and waits; once both files exist the parent writes adelante, which
 * releases the two together. Each child then prints its computed and final keys, and the parent
 * reads them from its output.
 */
#include "entorno_documentos.h"

#include "documentos/clsRequerimiento.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

namespace {

using documentos::ConjuntoValores;
using documentos::ObjetoMemoria;

// Set by the parent test for its children only. The folder also tells a child run from an ordinary
// one.
const char* const kCarpeta = "ZRM_DOCUMENTOS_CARPETA";
const char* const kNombre = "ZRM_DOCUMENTOS_NOMBRE";

// Polls every 10 ms until the file exists or the time runs out. Only existence counts, so the
// files can hold anything.
bool booEsperarFichero(const QString& p_strRuta, int p_lngMs) {
    QDeadlineTimer plazo(p_lngMs);
    while (!QFile::exists(p_strRuta)) {
        if (plazo.hasExpired()) return false;
        QThread::msleep(10);
    }
    return true;
}

// One run of the answer to a requirement in a process of its own: the hub opens with the key the run
// computed, tells the parent it is ready, waits for the go and stores the header as its form would,
// with the insert flag. Skipped unless the parent test started it.
TEST(DosProcesos, Hijo) {
    const QString strCarpeta = qEnvironmentVariable(kCarpeta);
    if (strCarpeta.isEmpty()) GTEST_SKIP() << "run by DosProcesos.AmbosGuardanConClavesDistintas";
    const QString strNombre = qEnvironmentVariable(kNombre);
    plataforma::RegistroMensajesEnUso registro;
    pruebas_documentos::RegistroHub hub;
    pruebas_documentos::FabricaRegistro fabrica(hub);
    documentos::clsRequerimiento req;
    req.Var().strCarpetaLibreria = strCarpeta;
    bool booGuardado = false;
    qint32 lngCalculada = -1;
    // Runs inside MostrarRequerimiento, at the moment the hub would be on screen, so the key has
    // been computed and the controller is still in use. A failed ASSERT leaves only this lambda;
    // booGuardado then stays false and the check after the show reports it.
    hub.fnAlMostrar = [&] {
        // Has to be read before the wait, since the store may replace the key.
        lngCalculada = req.lngSecuencia();
        ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strCarpeta + QStringLiteral("/listo_") + strNombre, QByteArray("1")));
        ASSERT_TRUE(booEsperarFichero(strCarpeta + QStringLiteral("/adelante"), soporte_pruebas::kMsGuardaCuelgue));
        auto o = std::make_shared<ObjetoMemoria>();
        req.booNuevoRequerimiento(*o);
        req.Var().objGestorObjetos->AsignarValor(QStringLiteral("CONTESTACION"), QStringLiteral("CONT_ORGANO"),
                                                 plataforma::Variante(strNombre), *o);
        ConjuntoValores col;
        col.Add(o, QStringLiteral("CONTESTACION"));
        booGuardado = req.booMEM_BAS(col, QStringLiteral("C"), QStringLiteral("CABECERA_REQUERIMIENTO"), true, false);
    };
    QString strIdioma = QStringLiteral("C"), strModelo = QStringLiteral("582");
    bool booPruebas = false;
    req.MostrarRequerimiento(strIdioma, strModelo, booPruebas);
    ASSERT_EQ(hub.intMostrado, 1);
    EXPECT_TRUE(booGuardado);
    EXPECT_EQ(registro->Count(), 0);
    // The parent parses this text with a regular expression, so both must change together.
    std::printf("CALCULADA=%d CLAVE=%d\n", lngCalculada, req.lngSecuencia());
    std::fflush(stdout);
}

// Two runs compute the same key while the table is empty and store their first section at once: both
// succeed, under different keys.
TEST(DosProcesos, AmbosGuardanConClavesDistintas) {
    pruebas_documentos::Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    QList<QProcess*> lstProcesos;
    for (const char* strNombre : {"A", "B"}) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kCarpeta), inst.strCarpeta());
        env.insert(QString::fromLatin1(kNombre), QString::fromLatin1(strNombre));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DosProcesos.Hijo")});
        lstProcesos << p;
    }
    const bool booListos = booEsperarFichero(inst.strCarpeta() + QStringLiteral("/listo_A"), soporte_pruebas::kMsGuardaCuelgue) &&
                           booEsperarFichero(inst.strCarpeta() + QStringLiteral("/listo_B"), soporte_pruebas::kMsGuardaCuelgue);
    // Not an ASSERT: the parent must go on to write the go file and collect both processes even if
    // one was late.
    EXPECT_TRUE(booListos);
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(inst.strCarpeta() + QStringLiteral("/adelante"), QByteArray("1")));
    QList<int> lstClaves, lstCalculadas;
    for (QProcess* p : lstProcesos) {
        EXPECT_TRUE(p->waitForFinished(soporte_pruebas::kMsGuardaCuelgue));
        const QString strSalida = QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0) << strSalida.toStdString() << QString::fromUtf8(p->readAllStandardError()).toStdString();
        const auto m = QRegularExpression(QStringLiteral("CALCULADA=(-?\\d+) CLAVE=(-?\\d+)")).match(strSalida);
        EXPECT_TRUE(m.hasMatch()) << strSalida.toStdString();
        // Without a match the captured text is empty and converts to 0, so the list comparisons
        // below fail as well.
        lstCalculadas << m.captured(1).toInt();
        lstClaves << m.captured(2).toInt();
        delete p;
    }
    // Both got 1 because neither had stored anything when the other looked.
    EXPECT_EQ(lstCalculadas, (QList<int>{1, 1}));
    // Which process gets 1 and which gets 2 depends on timing, so only the sorted pair can be
    // checked.
    std::sort(lstClaves.begin(), lstClaves.end());
    EXPECT_EQ(lstClaves, (QList<int>{1, 2}));
    // Each child stored its own name as the authority. "AB" shows that both rows survived and
    // neither overwrote the other.
    EXPECT_EQ(inst.strValor(QStringLiteral("SELECT GROUP_CONCAT(ORGANO, '') FROM (SELECT ORGANO FROM REQUERIMIENTO ORDER BY ORGANO)")),
              QStringLiteral("AB"));
}

}  // namespace
