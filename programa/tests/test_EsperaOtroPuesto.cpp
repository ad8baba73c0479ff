// Stores that meet another workstation writing the data database: the other workstation is a second
// process that begins a write transaction and holds it; the store waits for it, and when the wait runs
// out it asks Retry or Cancel.

#include "soporte_declarante.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "plataforma/MensajesQt.h"
#include "programa/VarGlobal.h"
#include "programa/clsDeclaracion.h"
#include "programa/clsDeclarante.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <thread>

namespace {

using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using soporte_declarante::strCajas;
using soporte_pruebas::strU;

const char* const kBase = "ZRM_OTRO_PUESTO_BASE";
const char* const kSentencias = "ZRM_OTRO_PUESTO_SQL";
const char* const kRetencion = "ZRM_OTRO_PUESTO_MS";
const char* const kReteniendo = "OTRO_PUESTO_RETIENE";
const char* const kConfirmado = "OTRO_PUESTO_CONFIRMA";
// A guard against a hang only.
constexpr int kPlazoGuarda = 5 * 60 * 1000;

const QString kNif = strU("12345678Z");
const QString kBloqueada = strU("La base de datos está bloqueada por otro usuario.");

void Decir(const char* p_szAviso) {
    std::printf("\n%s\n", p_szAviso);
    std::fflush(stdout);
}

// The other workstation, in a process of its own: begins writing, writes its statements, says so, holds
// the transaction for the time it was given by its own clock, commits and says so. Skipped unless a test
// below started it.
TEST(OtroPuesto, Retener) {
    const QString strBase = qEnvironmentVariable(kBase);
    if (strBase.isEmpty()) GTEST_SKIP() << "started by the tests of a store that meets another workstation";
    plataforma::ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strBase)) << con.strError().toStdString();
    ASSERT_TRUE(con.booComenzar()) << con.strError().toStdString();
    ASSERT_TRUE(con.booEjecutar(qEnvironmentVariable(kSentencias))) << con.strError().toStdString();
    Decir(kReteniendo);
    std::this_thread::sleep_for(std::chrono::milliseconds(qEnvironmentVariableIntValue(kRetencion)));
    ASSERT_TRUE(con.booConfirmar()) << con.strError().toStdString();
    Decir(kConfirmado);
}

// The parent's side of the other workstation.
class OtroPuesto {
public:
    ~OtroPuesto() {
        if (m_proceso.state() == QProcess::NotRunning) return;
        if (!m_proceso.waitForFinished(kPlazoGuarda)) m_proceso.kill();
        m_proceso.waitForFinished();
    }
    // Starts it and waits until it holds its transaction.
    bool booRetener(const QString& p_strBase, const QString& p_strSentencias, int p_lngMilisegundos) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kBase), p_strBase);
        env.insert(QString::fromLatin1(kSentencias), p_strSentencias);
        env.insert(QString::fromLatin1(kRetencion), QString::number(p_lngMilisegundos));
        m_proceso.setProcessEnvironment(env);
        m_proceso.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=OtroPuesto.Retener")});
        return m_proceso.waitForStarted(kPlazoGuarda) && booEsperar(kReteniendo);
    }
    // Reads its output until it says p_szAviso; false when it ends (or the guard runs out) first.
    bool booEsperar(const char* p_szAviso) {
        const QDeadlineTimer plazo(kPlazoGuarda);
        while (!m_bytSalida.contains(p_szAviso)) {
            if (!m_proceso.waitForReadyRead(int(plazo.remainingTime()))) {
                m_bytSalida += m_proceso.readAll();
                return m_bytSalida.contains(p_szAviso);
            }
            m_bytSalida += m_proceso.readAll();
        }
        return true;
    }
    // It ended well.
    bool booTerminado() {
        if (!m_proceso.waitForFinished(kPlazoGuarda)) return false;
        m_bytSalida += m_proceso.readAll();
        return m_proceso.exitStatus() == QProcess::NormalExit && m_proceso.exitCode() == 0;
    }
    std::string strSalida() const { return m_bytSalida.toStdString() + m_proceso.readAllStandardError().toStdString(); }

private:
    mutable QProcess m_proceso;
    QByteArray m_bytSalida;
};

class EsperaOtroPuesto : public soporte_declarante::ProgramaEnMarcha {
protected:
    // A new return of the stored filer, ready to be stored.
    ConjuntoValores colDeclaracion(const char* p_szPeriodo) const {
        const gestor_objetos::clsgestorObjetos& objetos = *programa::Globales().goGestorObjetos;
        auto obj = std::make_shared<ObjetoMemoria>();
        EXPECT_TRUE(programa::clsDeclaracion().booNUEVA(*obj));
        objetos.AsignarValor(strU("DEC582"), strU("PERIODO"), plataforma::Variante(strU(p_szPeriodo)), *obj);
        ConjuntoValores col;
        col.Add(obj, strU("DEC582"));
        col.Add(objFiler(), strU("DECLARANTE"));
        return col;
    }
    // The stored returns as "NIF PERIODO CONTADOR", by number.
    QStringList lstDeclaraciones() const {
        plataforma::SentenciaSqlite sen;
        EXPECT_TRUE(Dtb()->booPreparar(strU("SELECT NIF, PERIODO, CONTADOR FROM [DECLARACION 582] ORDER BY CONTADOR"), &sen));
        QStringList lst;
        while (sen.booPaso()) lst << sen.strTexto(0) + u' ' + sen.strTexto(1) + u' ' + sen.strTexto(2);
        return lst;
    }
};

const char* const kOtroDeclarante =
    "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'OTRO PUESTO'); "
    "INSERT INTO DECLARANTES (NIF) VALUES ('11111111H')";
const char* const kOtraDeclaracion =
    "INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR) VALUES ('12345678Z', 2006, '4T', 500)";

// Another workstation writes for 8 s: the filer store and the return store wait for it and go through
// with no box, and its rows stay beside theirs. A store can begin only once the other has committed, so
// its success shows that it waited; the return's number follows the other's, read after its commit.
TEST_F(EsperaOtroPuesto, UnaEscrituraDeOchoSegundosSeEspera) {
    // The filer first: the return belongs to it.
    struct Caso {
        const char* szNombre;
        const char* szOtro;
        bool booDeclaracion;
    };
    const Caso kCasos[] = {
        {"declarante", kOtroDeclarante, false},
        {"declaración", kOtraDeclaracion, true},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szNombre);
        OtroPuesto otro;
        ASSERT_TRUE(otro.booRetener(Dtb()->strRuta(), strU(c.szOtro), 8000)) << otro.strSalida();
        ConjuntoValores col = c.booDeclaracion ? colDeclaracion("1T") : colConjunto(objFiler());
        bool booImportacion = false;
        EXPECT_TRUE(c.booDeclaracion ? programa::clsDeclaracion().booMEM_BAS(col, true, strU("C"))
                                     : programa::clsDeclarante().booMEM_BAS(col, true, strU("C"), booImportacion))
            << strCajas(*registro).toStdString();
        EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
        EXPECT_TRUE(otro.booTerminado()) << otro.strSalida();
    }
    EXPECT_EQ(intFilas(strU("PERSONAS"), kNif), 1);
    EXPECT_EQ(intFilas(strU("DECLARANTES"), kNif), 1);
    EXPECT_EQ(intFilas(strU("PERSONAS"), strU("11111111H")), 1);
    EXPECT_EQ(lstDeclaraciones(), (QStringList{strU("12345678Z 4T 500"), strU("12345678Z 1T 501")}));
}

// The store waits 30 s for another workstation: one that holds its write a little less than that is
// waited for, one that holds it a little longer brings the box. A holder's time runs from before the
// store begins, so that the store's own start takes from the longer one's margin only.
constexpr int kMsMenosQueLaEspera = 27000;
constexpr int kMsMasQueLaEspera = 33000;

// Another workstation writes for a little under the wait: the store goes through with no box, after the
// other's commit (its number follows the other's).
TEST_F(EsperaOtroPuesto, UnaEscrituraAlgoMasCortaQueLaEsperaSeEspera) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    OtroPuesto otro;
    ASSERT_TRUE(otro.booRetener(Dtb()->strRuta(), strU(kOtraDeclaracion), kMsMenosQueLaEspera)) << otro.strSalida();
    ConjuntoValores col = colDeclaracion("1T");
    EXPECT_TRUE(programa::clsDeclaracion().booMEM_BAS(col, true, strU("C"))) << strCajas(*registro).toStdString();
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
    EXPECT_TRUE(otro.booTerminado()) << otro.strSalida();
    EXPECT_EQ(lstDeclaraciones(), (QStringList{strU("12345678Z 4T 500"), strU("12345678Z 1T 501")}));
}

// Another workstation writes for a little over the wait and then commits by itself: the store asks once,
// with the data layer's box under its own title; Retry once the other has committed stores the return, and each row is there once.
TEST_F(EsperaOtroPuesto, UnaEscrituraMasLargaQueLaEsperaPreguntaYReintentarGraba) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    OtroPuesto otro;
    plataforma::ServicioEnUso<plataforma::IServicioMensajes, soporte_pruebas::RegistroConPaso> cajas;
    bool booConfirmadoAntes = false;
    cajas->fnAlMostrar = [&] {
        booConfirmadoAntes = otro.booEsperar(kConfirmado);
    };
    cajas->Responder(plataforma::Respuesta::Reintentar);
    ASSERT_TRUE(otro.booRetener(Dtb()->strRuta(), strU(kOtraDeclaracion), kMsMasQueLaEspera)) << otro.strSalida();

    ConjuntoValores col = colDeclaracion("1T");
    EXPECT_TRUE(programa::clsDeclaracion().booMEM_BAS(col, true, strU("C"))) << strCajas(*cajas).toStdString();
    EXPECT_TRUE(otro.booTerminado()) << otro.strSalida();
    EXPECT_TRUE(booConfirmadoAntes);
    ASSERT_EQ(cajas->Count(), 1) << strCajas(*cajas).toStdString();
    const plataforma::Mensaje msg = cajas->Ultimo();
    EXPECT_EQ(msg.strTexto, kBloqueada);
    EXPECT_EQ(msg.strTitulo, strU("(Declaración)MEM->BAS"));
    EXPECT_EQ(msg.icono, plataforma::Icono::Exclamacion);
    EXPECT_EQ(msg.botones, plataforma::Botones::ReintentarCancelar);
    EXPECT_EQ(msg.respuestaDefecto(), plataforma::Respuesta::Cancelar);
    EXPECT_EQ(lstDeclaraciones(), (QStringList{strU("12345678Z 4T 500"), strU("12345678Z 1T 501")}));
    EXPECT_EQ(col.Item(strU("DEC582"))->get()->Item(strU("CONTADOR"))->lngValor(), 501);
}

// Closes, as a failure, every box that comes up while the context lives.
void CerrarOtras(QObject& p_contexto, const QPointer<QMessageBox>& p_primera) {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (caja && caja != p_primera && caja->isVisible()) {
        ADD_FAILURE() << "another box: " << caja->text().toStdString();
        caja->done(0);
    }
    QTimer::singleShot(10, &p_contexto, [&p_contexto, p_primera] { CerrarOtras(p_contexto, p_primera); });
}

// The programs' own box, which keeps the answers it gave.
class CajasQtConRespuestas : public plataforma::MensajesQt {
public:
    plataforma::Respuesta Mostrar(const plataforma::Mensaje& p_msg) override {
        lstRespuestas << static_cast<int>(MensajesQt::Mostrar(p_msg));
        return static_cast<plataforma::Respuesta>(lstRespuestas.last());
    }
    QList<int> lstRespuestas;
};

// The wait's box as a Basque user sees it: its text and buttons in Basque under the store's title (the
// caller's own text), Cancel by its access key; nothing is stored and the other workstation's write stays.
TEST_F(EsperaOtroPuesto, LaCajaDeLaEsperaEnEuskera) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    plataforma::IdiomaProgramaEnUso euskera(strU("E"));
    plataforma::ConexionSqlite conOtroPuesto;
    ASSERT_TRUE(conOtroPuesto.booAbrir(Dtb()->strRuta()));
    ASSERT_TRUE(conOtroPuesto.booComenzar());
    ASSERT_TRUE(conOtroPuesto.booEjecutar(strU(kOtraDeclaracion)));
    // How long the store waits is the tests' above concern; here the other holds until released.
    Dtb()->fijarEspera(0);

    plataforma::ServicioEnUso<plataforma::IServicioMensajes, CajasQtConRespuestas> cajas;
    QString strTitulo, strTexto;
    QStringList lstBotones, lstPulsados;
    bool booTecla = false;
    bool booEscape = false;
    QObject contexto;
    std::function<void()> mirar = [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible()) {
            QTimer::singleShot(10, &contexto, mirar);
            return;
        }
        strTitulo = caja->windowTitle();
        strTexto = caja->text();
        QList<QPushButton*> lst = caja->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>();
        std::sort(lst.begin(), lst.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        for (QPushButton* boton : lst) lstBotones << boton->text();
        caja->grab().save(QStringLiteral(DIR_ARTEFACTOS "/caja_espera_otro_puesto_E.png"));
        caja->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(caja));
        // The button the key clicks, and whether it is the one Escape gives: the box's Cancel.
        QObject::connect(caja, &QMessageBox::buttonClicked, &contexto, [&, caja](QAbstractButton* p_boton) {
            lstPulsados << p_boton->text();
            booEscape = p_boton == caja->escapeButton();
        });
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : caja, Qt::Key_U, Qt::AltModifier);
        booTecla = std::any_of(lst.begin(), lst.end(), [](QPushButton* p) { return p->isDown(); });
        // A box that did not take the key would keep the test waiting.
        if (!booTecla) caja->done(0);
        // So would a second box, which there should not be.
        QTimer::singleShot(10, &contexto,
                           [&contexto, primera = QPointer<QMessageBox>(caja)] { CerrarOtras(contexto, primera); });
    };
    QTimer::singleShot(0, &contexto, mirar);
    ConjuntoValores col = colDeclaracion("1T");
    EXPECT_FALSE(programa::clsDeclaracion().booMEM_BAS(col, true, strU("E")));

    EXPECT_EQ(strTitulo, strU("(Declaración)MEM->BAS"));
    EXPECT_EQ(strTexto, strU("Beste erabiltzaile batek blokeatu du datu-basea."));
    EXPECT_EQ(lstBotones, (QStringList{strU("&Saiatu berriro"), strU("&Utzi")}));
    EXPECT_TRUE(booTecla) << "Alt+U pressed no button";
    EXPECT_EQ(lstPulsados, QStringList{strU("&Utzi")}) << "the buttons Alt+U clicked";
    EXPECT_TRUE(booEscape) << "Utzi is not the box's Cancel, the button Escape gives";
    EXPECT_EQ(cajas->lstRespuestas, QList<int>{static_cast<int>(plataforma::Respuesta::Cancelar)})
        << "the box's answers (Cancelar is " << static_cast<int>(plataforma::Respuesta::Cancelar) << ")";
    ASSERT_TRUE(conOtroPuesto.booConfirmar());
    EXPECT_EQ(lstDeclaraciones(), QStringList{strU("12345678Z 4T 500")});
}

}  // namespace
