// The appeal's identification of the appealed act: the office rules, exactly one act kind, the boxes
// shown again in their screen form on exit, and what a reopened appeal shows.

#include "entorno_formularios.h"

#include "documentos/F_IDENTIFICACION.h"
#include "documentos/clsRecurso.h"
#include "gestor_pantallas/ctlTextBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using namespace pruebas_formularios;
using acciones_ventanas::Escribir;
using acciones_ventanas::Mirar;
using acciones_ventanas::Pulsar;
using gestor_pantallas::ctlTextBox;

// Runs the form against a real controller and its database, both held by the fixture's m_run. A
// test queues window actions, Mostrar builds a form over that controller and shows it, and the
// outcome is checked in three places: the boxes while the form is open, the recorded messages, and
// the RECURSO row read back with SQL. Each Mostrar makes a new form, so whatever a later opening
// shows comes from the controller or the database.
constexpr char kVentana[] = "F_IDENTIFICACION";
// The only concept offered to the form. The first test expects it in CONC_IMP although no step of
// its script chooses it.
const QString kConcepto = QStringLiteral("I.R.P.F PAGO FRACCIONADO Modelo 582");

class Identificacion : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a run that
    // did not start. The concepts are handed to the controller before any form is opened.
    void SetUp() override {
        ASSERT_TRUE(m_run.booIniciar()) << Titulos(m_run.msg).toStdString();
        plataforma::Coleccion<QString> col;
        col.Add(kConcepto);
        m_run.ctl.colConceptos(col);
    }
    // The form gets its language, mode and model before PasarClase hands it the controller, and is
    // shown last. p_booAlta is true for a new appeal and false for a reopened one. The result is
    // true only when the form was accepted.
    bool Mostrar(std::initializer_list<plataforma::AccionVentana> p_lst, bool p_booAlta = true, const char* p_szIdioma = "C") {
        m_run.Actuar(p_lst);
        documentos::F_IDENTIFICACION frm;
        frm.strIdioma(QString::fromLatin1(p_szIdioma));
        frm.booAlta(p_booAlta);
        frm.strModelo(QStringLiteral("582"));
        frm.PasarClase(m_run.ctl);
        frm.MostrarModal();
        return frm.booAceptar();
    }
    // Takes any SQL expression over the row, so several columns can be joined and compared as one
    // string. In SQL, joining with NULL gives NULL, so one null column would lose the whole string
    // and fail the comparison.
    QString Fila(const char* p_szColumnas) {
        return m_run.strValor(QStringLiteral("SELECT ") + strU(p_szColumnas) + QStringLiteral(" FROM RECURSO WHERE SECUENCIA = 1"));
    }
    // GoogleTest builds a new fixture for each test, so tests share no run; the rounds of a loop
    // inside one test do share it and must clear what they leave.
    Ejecucion<documentos::clsRecurso> m_run;
};

ctlTextBox* Caja(QDialog& p_dlg, const char* p_sz) { return Control<ctlTextBox>(p_dlg, p_sz); }

// The names are copied into a vector that the lambda holds by value, because an initializer_list
// does not own its elements and the action runs later, when the dialog is open. An empty list
// gives an action that ticks nothing.
plataforma::AccionVentana Marcar(std::initializer_list<const char*> p_lst) {
    std::vector<const char*> lst(p_lst);
    return Mirar(kVentana, [lst](QDialog& p_dlg) {
        for (const char* sz : lst) Tildar(Control<QCheckBox>(p_dlg, sz));
    });
}

// Without an office from the caller the box is the user's to fill, and what is typed is stored with the
// one act kind ticked; the amount is shown in its format as soon as its box is left.
TEST_F(Identificacion, SinOrganoDelLlamanteSeEscribeYSeGuardaConUnActo) {
    EXPECT_TRUE(Mostrar({Activar(),
                         Mirar(kVentana,
                               [](QDialog& p_dlg) {
                                   EXPECT_TRUE(Caja(p_dlg, "txt_0")->Text().isEmpty());
                                   EXPECT_TRUE(Caja(p_dlg, "txt_0")->isEnabled());
                               }),
                         Escribir(kVentana, "txt_0", QStringLiteral("tribunal econ")),
                         Escribir(kVentana, "txt_1", QStringLiteral("L-2006/15")),
                         Escribir(kVentana, "txt_4", QStringLiteral("1234,5")), Marcar({"chk_2"}),
                         Mirar(kVentana, [](QDialog& p_dlg) { EXPECT_EQ(Caja(p_dlg, "txt_4")->Text(), QStringLiteral("1.234,50")); }),
                         Pulsar(kVentana, "cmd_0")}));
    EXPECT_EQ(m_run.msg->Count(), 0) << m_run.msg->Ultimo().strTexto.toStdString();
    // The typed office is stored in capitals, and the amount typed as "1234,5" and shown as
    // "1.234,50" is stored as the plain number 1234.5. The year and the period are filled without
    // being typed.
    EXPECT_EQ(Fila("ORGANO || '|' || NUM_LIQ || '|' || IMPORTE || '|' || CONC_IMP || '|' || EJERCICIO || '|' || PERIODO"),
              QStringLiteral("TRIBUNAL ECON|L-2006/15|1234.5|") + kConcepto + QStringLiteral("|2006|1"));
    // The columns follow the order of the boxes chk_0 to chk_6, so chk_2 gives the only S, in
    // third place.
    EXPECT_EQ(Fila("LIQ_ING_DEV || PROV_APRE || EMBARGOS || VALORACION || COMPENSA || SANCION || OTROS"),
              QStringLiteral("NNSNNNN"));
}

TEST_F(Identificacion, ConOrganoDelLlamanteSeMuestraElGuardadoOElSuyoYNoSeCambia) {
    // Set once on the controller, so it holds for both rounds; only the stored office changes
    // between them.
    m_run.ctl.strOrgano(QStringLiteral("ADMINISTRACION TRIBUTOS DIRECTOS"));
    for (const char* szGuardado : {"", "JUZGADO PRIMERO"}) {
        SCOPED_TRACE(szGuardado);
        // Leaves only this round's data: no row when the stored office is empty, otherwise the
        // single row inserted below. The same emptiness decides whether the form opens as new or
        // reopened.
        ASSERT_TRUE(m_run.booSql(QStringLiteral("DELETE FROM RECURSO")));
        if (*szGuardado) {
            ASSERT_TRUE(m_run.booSql(QStringLiteral("INSERT INTO RECURSO (SECUENCIA, ORGANO) VALUES (1, '%1')").arg(strU(szGuardado))));
        }
        Mostrar({Mirar(kVentana,
                       [&](QDialog& p_dlg) {
                           // A stored office wins over the caller's, which shows only when nothing
                           // is stored.
                           EXPECT_EQ(Caja(p_dlg, "txt_0")->Text(),
                                     *szGuardado ? strU(szGuardado) : QStringLiteral("ADMINISTRACION TRIBUTOS DIRECTOS"));
                           EXPECT_FALSE(Caja(p_dlg, "txt_0")->isEnabled());
                       }),
                 Pulsar(kVentana, "cmd_1")},
                !*szGuardado);
    }
}

// None or two act kinds: the rule's box, nothing stored, the form open and the focus where it was.
TEST_F(Identificacion, NingunoODosActosSeRechazanSinGuardarNiMoverElFoco) {
    for (bool booDos : {false, true}) {
        SCOPED_TRACE(booDos);
        // Both rounds share the recorder; without clearing it, the second would count two messages
        // instead of one.
        m_run.msg->Limpiar();
        bool booAbierta = false;
        // Compared with the button while the dialog is still open. The button goes with the form
        // when Mostrar returns, so afterwards this is only tested for null, to prove that the
        // check ran.
        QWidget* pFoco = nullptr;
        EXPECT_FALSE(Mostrar({Activar(), booDos ? Marcar({"chk_0", "chk_6"}) : Marcar({}), Pulsar(kVentana, "cmd_0"),
                              Mirar(kVentana,
                                    [&](QDialog& p_dlg) {
                                        booAbierta = p_dlg.isVisible();
                                        pFoco = QApplication::focusWidget();
                                        EXPECT_EQ(pFoco, Control<QPushButton>(p_dlg, "cmd_0"));
                                    }),
                              Pulsar(kVentana, "cmd_1")}));
        // Set only by the look taken after the refused acceptance, so it shows that the form was
        // still visible at that point.
        EXPECT_TRUE(booAbierta);
        EXPECT_TRUE(pFoco);
        ASSERT_EQ(m_run.msg->Count(), 1) << Titulos(m_run.msg).toStdString();
        EXPECT_EQ(m_run.msg->Ultimo().strTexto, strU("Debe marcar un único tipo de acto recurrido"));
        EXPECT_EQ(m_run.strValor(QStringLiteral("SELECT COUNT(*) FROM RECURSO")), QStringLiteral("0"));
    }
}

TEST_F(Identificacion, ReabiertoMarcaLosActosGuardadosComoS) {
    // Each column holds a different kind of value: lower case, "N", NULL, a leading space, another
    // letter, a plain "S" and an empty string.
    ASSERT_TRUE(m_run.booSql(QStringLiteral(
        "INSERT INTO RECURSO (SECUENCIA, LIQ_ING_DEV, PROV_APRE, EMBARGOS, VALORACION, COMPENSA, SANCION, OTROS, "
        "IMPORTE) VALUES (1, 's', 'N', NULL, ' S', 'X', 'S', '', 99.9)")));
    Mostrar({Mirar(kVentana,
                   [](QDialog& p_dlg) {
                       QString strMarcas;
                       for (int i = 0; i <= 6; ++i)
                           strMarcas += Control<QCheckBox>(p_dlg, QStringLiteral("chk_%1").arg(i).toLatin1().constData())->isChecked()
                                            ? QLatin1Char('S')
                                            : QLatin1Char('N');
                       // The lower-case "s" and the "S" after a space count as ticked, like the
                       // plain one; NULL, "X" and the empty string do not. This gives S N N S N S
                       // N.
                       EXPECT_EQ(strMarcas, QStringLiteral("SNNSNSN"));
                       EXPECT_EQ(Caja(p_dlg, "txt_4")->Text(), QStringLiteral("99,90"));
                   }),
             Foto(QStringLiteral("F_IDENTIFICACION_C")), Pulsar(kVentana, "cmd_1")},
            false);
    // Opens the same stored row again in the other language, just for its picture.
    Mostrar({Foto(QStringLiteral("F_IDENTIFICACION_E")), Pulsar(kVentana, "cmd_1")}, false, "E");
    EXPECT_EQ(m_run.msg->Count(), 0) << Titulos(m_run.msg).toStdString();
}

}  // namespace
