// The appeal's request for suspension: a guarantee kind needs an amount, the stored request is what the
// form shows, the amount is shown in its format on leaving its box, and Accept inserts or updates.

#include "entorno_formularios.h"

#include "documentos/F_SOL_SUSPENSION.h"
#include "documentos/clsRecurso.h"
#include "gestor_pantallas/ctlTextBox.h"

#include <QCheckBox>

namespace {

using namespace pruebas_formularios;
using acciones_ventanas::Escribir;
using acciones_ventanas::Mirar;
using acciones_ventanas::Pulsar;
using gestor_pantallas::ctlTextBox;

// Runs the suspension window modally under a script and checks its effect on the database. Each
// test passes a list of window actions to the fixture, which queues them, opens a new form on the
// shared controller and returns whether the form was accepted. The stored row is then read back as
// one line of text, and the message log shows whether a box appeared. The actions must be queued
// before the modal call, because they run while that call is in progress.
constexpr char kVentana[] = "F_SOL_SUSPENSION";

class Suspension : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_run.booIniciar()) << Titulos(m_run.msg).toStdString(); }
    // Each call builds a new form, so between two openings of one test only the database and the
    // controller in m_run carry anything over. p_booAlta is passed as false once a row exists.
    bool Mostrar(std::initializer_list<plataforma::AccionVentana> p_lst, bool p_booAlta = true, const char* p_szIdioma = "C") {
        m_run.Actuar(p_lst);
        documentos::F_SOL_SUSPENSION frm;
        frm.strIdioma(QString::fromLatin1(p_szIdioma));
        frm.booAlta(p_booAlta);
        frm.PasarClase(m_run.ctl);
        frm.MostrarModal();
        return frm.booAceptar();
    }
    // Gives the four flags in column order, a bar and the amount: an AVAL and a SEGURO for 1500.75
    // read as NSNS|1500.75. IFNULL is needed because in SQLite joining a NULL with || makes the
    // whole result NULL; a missing amount shows as a dash instead.
    QString Fila() {
        return m_run.strValor(QStringLiteral(
            "SELECT DEPOSITO || AVAL || FIANZA || SEGURO || '|' || IFNULL(IMP_GARAN, '-') FROM RECURSO WHERE SECUENCIA = 1"));
    }
    Ejecucion<documentos::clsRecurso> m_run;
};

ctlTextBox* Importe(QDialog& p_dlg) { return Control<ctlTextBox>(p_dlg, "txt_0"); }
// The action keeps the pointer, not a copy of the name, and runs later inside the window, so p_sz
// must outlive the queued script. String literals do.
plataforma::AccionVentana Marcar(const char* p_sz) {
    return Mirar(kVentana, [p_sz](QDialog& p_dlg) { Tildar(Control<QCheckBox>(p_dlg, p_sz)); });
}

TEST_F(Suspension, UnaGarantiaSinImporteOConImporteCeroSeRechaza) {
    for (const char* szImporte : {"", "0"}) {
        SCOPED_TRACE(szImporte);
        // Both passes share one run, so the log is emptied for the count of one message below to
        // refer to this pass alone.
        m_run.msg->Limpiar();
        QWidget* pFoco = nullptr;
        EXPECT_FALSE(Mostrar({Activar(), Marcar("chk_1"), Escribir(kVentana, "txt_0", QString::fromLatin1(szImporte)),
                              Pulsar(kVentana, "cmd_0"),
                              Mirar(kVentana, [&](QDialog& p_dlg) {
                                  // The focus has to be read while the window is still open. A
                                  // rejected Accept leaves it open with the focus in the amount
                                  // box, which is why the script still needs cmd_1 to end the
                                  // modal call.
                                  pFoco = QApplication::focusWidget();
                                  EXPECT_EQ(pFoco, Importe(p_dlg));
                              }),
                              Pulsar(kVentana, "cmd_1")}));
        // Stops the test here if no message came, since the next check reads the last one.
        ASSERT_EQ(m_run.msg->Count(), 1) << Titulos(m_run.msg).toStdString();
        EXPECT_TRUE(m_run.msg->Ultimo().strTexto.startsWith(QStringLiteral("Ha marcado una garant")))
            << m_run.msg->Ultimo().strTexto.toStdString();
        EXPECT_EQ(m_run.strValor(QStringLiteral("SELECT COUNT(*) FROM RECURSO")), QStringLiteral("0"));
    }
}

TEST_F(Suspension, SinGarantiaSeAceptaYConGarantiaEImporteSeInsertaYLuegoSeActualiza) {
    EXPECT_TRUE(Mostrar({Pulsar(kVentana, "cmd_0")}));
    EXPECT_EQ(Fila(), QStringLiteral("NNNN|-"));
    // Opened with p_booAlta false, so Accept has to change the row stored by the first opening.
    // The amount is typed with a decimal comma and read back from the database with a point.
    EXPECT_TRUE(Mostrar({Activar(), Marcar("chk_1"), Marcar("chk_3"), Escribir(kVentana, "txt_0", QStringLiteral("1500,75")),
                         Pulsar(kVentana, "cmd_0")},
                        false));
    EXPECT_EQ(Fila(), QStringLiteral("NSNS|1500.75"));
    // Without this the third opening, again in insert mode, would find the row with SECUENCIA 1
    // already there.
    ASSERT_TRUE(m_run.booSql(QStringLiteral("DELETE FROM RECURSO")));
    EXPECT_TRUE(Mostrar({Activar(), Marcar("chk_0"), Escribir(kVentana, "txt_0", QStringLiteral("10")), Pulsar(kVentana, "cmd_0")}));
    EXPECT_EQ(Fila(), QStringLiteral("SNNN|10"));
    EXPECT_EQ(m_run.msg->Count(), 0) << Titulos(m_run.msg).toStdString();
}

// A cancelled opening leaves nothing behind: the next one shows what is stored. Leaving the amount box
// shows the amount in its format at once.
TEST_F(Suspension, AbreConLoGuardadoYAlSalirDelImporteLoFormatea) {
    ASSERT_TRUE(m_run.booSql(QStringLiteral(
        "INSERT INTO RECURSO (SECUENCIA, DEPOSITO, AVAL, FIANZA, SEGURO, IMP_GARAN) VALUES (1, 'N', 'S', 'N', 'N', 2500)")));
    EXPECT_FALSE(Mostrar({Activar(),
                          Mirar(kVentana,
                                [](QDialog& p_dlg) {
                                    // The row was written by SQL, not by the form, so this checks
                                    // loading on its own: AVAL 'S' ticks chk_1 and 2500 appears as
                                    // 2.500,00.
                                    EXPECT_TRUE(Control<QCheckBox>(p_dlg, "chk_1")->isChecked());
                                    EXPECT_EQ(Importe(p_dlg)->Text(), QStringLiteral("2.500,00"));
                                }),
                          Marcar("chk_3"), Escribir(kVentana, "txt_0", QStringLiteral("1234567")),
                          Mirar(kVentana,
                                [](QDialog& p_dlg) {
                                    // Tab takes the focus out of the box, and the text is checked
                                    // in the same action, before any button is pressed.
                                    QTest::keyClick(Importe(p_dlg), Qt::Key_Tab);
                                    EXPECT_EQ(Importe(p_dlg)->Text(), QStringLiteral("1.234.567,00"));
                                }),
                          Pulsar(kVentana, "cmd_1")},
                         false));
    EXPECT_EQ(Fila(), QStringLiteral("NSNN|2500"));
    // Reopens on the same controller, so this would also catch cancelled edits that stayed in
    // memory although the row was untouched.
    Mostrar({Mirar(kVentana,
                   [](QDialog& p_dlg) {
                       EXPECT_FALSE(Control<QCheckBox>(p_dlg, "chk_3")->isChecked());
                       EXPECT_EQ(Importe(p_dlg)->Text(), QStringLiteral("2.500,00"));
                   }),
             Foto(QStringLiteral("F_SOL_SUSPENSION_C")), Pulsar(kVentana, "cmd_1")},
            false);
    Mostrar({Foto(QStringLiteral("F_SOL_SUSPENSION_E")), Pulsar(kVentana, "cmd_1")}, false, "E");
    EXPECT_EQ(m_run.msg->Count(), 0) << Titulos(m_run.msg).toStdString();
}

}  // namespace
