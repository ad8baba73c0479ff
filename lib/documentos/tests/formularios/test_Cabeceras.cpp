// The header forms of the answer to a requirement and of the rectification letter: the office, the
// three linked lists with their selection rules (the clock fixed), the periods in the order year,
// quarters, months, Accept and Cancel, Enter as Tab.

#include "entorno_formularios.h"

#include "documentos/F_CAB_REC.h"
#include "documentos/F_CAB_REQ.h"
#include "documentos/clsRectificacion.h"
#include "documentos/clsRequerimiento.h"
#include "gestor_pantallas/ctlTextBox.h"

#include <QPushButton>

namespace {

using namespace pruebas_formularios;
using acciones_ventanas::Escribir;
using acciones_ventanas::Mirar;
using acciones_ventanas::Pulsar;
using gestor_pantallas::ctlTextBox;

// Each scripted step is given one of these names to say which window it acts on.
constexpr char kReq[] = "F_CAB_REQ";
constexpr char kRec[] = "F_CAB_REC";
// Ends in the number of the model that Mostrar passes by default. The Basque text below shares
// only that number with it, which the test with several models relies on.
const QString kConcepto = QStringLiteral("I.R.P.F PAGO FRACCIONADO Modelo 582");
const QString kConceptoEus = QStringLiteral("P.F.E.Z ZATIKAKO ORDAINKETA 582 Eredua");
const QString kOrgano = QStringLiteral("ADMINISTRACION TRIBUTOS DIRECTOS");
// The comparisons are on whole lists, so the order counts as well as the texts. The stored PERIODO
// values '1' to '4' correspond to these entries in turn.
const QStringList kTrimestres = {QStringLiteral("1er trimestre"), strU("2º trimestre"), QStringLiteral("3er trimestre"),
                                 strU("4º trimestre")};

// Keeps the order of the list, which matters where the last matching concept is expected. An empty
// list gives an empty collection.
plataforma::Coleccion<QString> Conceptos(const QStringList& p_lst) {
    plataforma::Coleccion<QString> col;
    for (const QString& str : p_lst) col.Add(str);
    return col;
}

class Cabecera : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps googletest from running the test body, so no test works
        // on managers that did not start.
        ASSERT_TRUE(m_run.booIniciar()) << Titulos(m_run.msg).toStdString();
        m_run.ctl.colConceptos(Conceptos({kConcepto, QStringLiteral("OTRO CONCEPTO Modelo 582")}));
        m_run.ctl.strOrgano(kOrgano);
    }
    // Shows the answer's header over the run, as its hub does.
    bool Mostrar(std::initializer_list<plataforma::AccionVentana> p_lst, bool p_booAlta = true,
                 const char* p_szIdioma = "C", const char* p_szModelo = "582") {
        // The script has to be queued before MostrarModal, which returns only once the window is
        // closed. Each list of steps must therefore contain one that closes it: cmd_0 accepts,
        // cmd_1 cancels.
        m_run.Actuar(p_lst);
        documentos::F_CAB_REQ frm;
        // The form receives its language, mode, model and document before it is shown, as it fills
        // its lists from them.
        frm.strIdioma(QString::fromLatin1(p_szIdioma));
        frm.booAlta(p_booAlta);
        frm.strModelo(QString::fromLatin1(p_szModelo));
        frm.PasarClase(m_run.ctl);
        frm.MostrarModal();
        // True after a successful Accept and false after Cancel; the tests use it to tell how the
        // form was left.
        return frm.booAceptar();
    }
    // Stores a header under key 1, the sequence booIniciar gave the document, so that the form
    // finds it when reopened. The values go into the SQL as written: texts need their own quotes,
    // and the order is office, number, concept, year, period.
    void Guardado(const QString& p_strValores) {
        // A fatal assertion inside a helper leaves only the helper; the calling test goes on and
        // fails at its own checks.
        ASSERT_TRUE(m_run.booSql(QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, NUM_REQ, CONC_IMP, "
                                                "EJERCICIO, PERIODO) VALUES (1, ") +
                                 p_strValores + QStringLiteral(")")));
    }
    void Guardado(const char* p_szValores) { Guardado(strU(p_szValores)); }
    // The tests join several columns with || to compare a row in one go. In SQL a NULL in any of
    // them makes the whole result NULL, so a column left unset shows up as a mismatch.
    QString Fila(const char* p_szColumnas) {
        return m_run.strValor(QStringLiteral("SELECT ") + strU(p_szColumnas) +
                              QStringLiteral(" FROM REQUERIMIENTO WHERE SECUENCIA = 1"));
    }
    // googletest builds a new fixture for each test, so each has its own copy of the database.
    // Rows that one test adds to MOD_EJ_PER do not reach the next.
    Ejecucion<documentos::clsRequerimiento> m_run;
};

// 0 is the concept, 1 the year and 2 the period; any other number also gives the period list.
QComboBox* Lista(QDialog& p_dlg, int p_int) {
    return Control<QComboBox>(p_dlg, p_int == 0 ? "cbo_0" : p_int == 1 ? "cbo_1" : "cbo_2");
}
// txt_0 is the office and txt_2 the requirement number.
ctlTextBox* Caja(QDialog& p_dlg, const char* p_sz) { return Control<ctlTextBox>(p_dlg, p_sz); }

TEST_F(Cabecera, NuevoDocumentoElOrganoDelLlamanteFijoYLasListasEnSuPrimeraEleccion) {
    Mostrar({Mirar(kReq, [](QDialog& p_dlg) {
        EXPECT_EQ(p_dlg.windowTitle(), QStringLiteral("Datos Requerimiento"));
        EXPECT_EQ(Caja(p_dlg, "txt_0")->Text(), kOrgano);
        EXPECT_FALSE(Caja(p_dlg, "txt_0")->isEnabled());
        EXPECT_TRUE(Caja(p_dlg, "txt_2")->Text().isEmpty());
        EXPECT_EQ(Lista(p_dlg, 0)->currentText(), kConcepto);
        // This test adds no years, so these four come from the installed database for model 582.
        // The year selection cases further down depend on the same range.
        EXPECT_EQ(lstEntradas(Lista(p_dlg, 1)), (QStringList{QStringLiteral("2004"), QStringLiteral("2005"),
                                                            QStringLiteral("2006"), QStringLiteral("2007")}));
        EXPECT_EQ(Lista(p_dlg, 1)->currentText(), QStringLiteral("2006"));
        EXPECT_EQ(lstEntradas(Lista(p_dlg, 2)), kTrimestres);
        EXPECT_EQ(Lista(p_dlg, 2)->currentIndex(), 0);
    }),
             Foto(QStringLiteral("F_CAB_REQ_C")), Pulsar(kReq, "cmd_1")});
    // Checked before the second showing, which serves only to take the picture in Basque.
    EXPECT_EQ(m_run.msg->Count(), 0) << Titulos(m_run.msg).toStdString();
    Mostrar({Foto(QStringLiteral("F_CAB_REQ_E")), Pulsar(kReq, "cmd_1")}, true, "E");
}

// The year list: the stored year when it is listed, else today's, else the last one.
TEST_F(Cabecera, ElEjercicioElegidoSegunElGuardadoYElReloj) {
    struct Caso {
        int intHoy;
        int intGuardado;  // 0: a new document
        const char* szElegido;
    };
    const Caso kCasos[] = {
        {2006, 0, "2006"},
        {2010, 0, "2007"},     // today's year not listed: the last
        {2004, 0, "2004"},     // today's is the first listed
        {2006, 2005, "2005"},  // the stored year wins over today's
        {2004, 2001, "2004"},  // the stored year is no longer listed: today's, the first
        {2012, 2001, "2007"},  // neither is listed: the last
    };
    for (const Caso& c : kCasos) {
        // Labels a failure with both years in one number: today 2006 and stored 2005 give
        // 20062005, while a new document in 2006 gives 20060000.
        SCOPED_TRACE(c.intHoy * 10000 + c.intGuardado);
        m_run.Hoy(c.intHoy);
        // The cases share one database and one key, so the row of the previous case has to go
        // first.
        ASSERT_TRUE(m_run.booSql(QStringLiteral("DELETE FROM REQUERIMIENTO")));
        if (c.intGuardado) Guardado(QStringLiteral("'HACIENDA', '', '%1', %2, '2'").arg(kConcepto).arg(c.intGuardado));
        Mostrar({Mirar(kReq, [&](QDialog& p_dlg) { EXPECT_EQ(Lista(p_dlg, 1)->currentText(), strU(c.szElegido)); }),
                 Pulsar(kReq, "cmd_1")},
                c.intGuardado == 0);
    }
}

// The document still carries the office set in SetUp; opened with booAlta false, the form must
// prefer the row. The stored concept is the second in the list and the stored year is not today's,
// so default choices would be noticed.
TEST_F(Cabecera, ReabiertoMuestraLoGuardadoAunqueElLlamanteNombreOtroOrgano) {
    Guardado("'HACIENDA FORAL', 'R-77', 'OTRO CONCEPTO Modelo 582', 2005, '3'");
    Mostrar({Mirar(kReq, [](QDialog& p_dlg) {
                 EXPECT_EQ(Caja(p_dlg, "txt_0")->Text(), QStringLiteral("HACIENDA FORAL"));
                 EXPECT_FALSE(Caja(p_dlg, "txt_0")->isEnabled());
                 EXPECT_EQ(Caja(p_dlg, "txt_2")->Text(), QStringLiteral("R-77"));
                 EXPECT_EQ(Lista(p_dlg, 0)->currentText(), QStringLiteral("OTRO CONCEPTO Modelo 582"));
                 EXPECT_EQ(Lista(p_dlg, 1)->currentText(), QStringLiteral("2005"));
                 EXPECT_EQ(Lista(p_dlg, 2)->currentText(), QStringLiteral("3er trimestre"));
             }),
             Pulsar(kReq, "cmd_1")},
            false);
    EXPECT_EQ(m_run.msg->Count(), 0) << Titulos(m_run.msg).toStdString();
}

// A stored year that is no longer listed gives today's, its periods rebuilt with the stored period kept
// where the year has it; a stored period the year lacks gives the first. Accept stores what is shown.
TEST_F(Cabecera, LoGuardadoQueYaNoSeOfreceSeSustituyeYAceptarLoGuarda) {
    // 2001 lies outside 2004 to 2007, so the clock's 2006 replaces it. Period '11' is none of the
    // four quarters, so the first one is taken, and Accept writes 2006 and 1 over the stored pair.
    Guardado("'HACIENDA FORAL', 'R-1', 'I.R.P.F PAGO FRACCIONADO Modelo 582', 2001, '11'");
    EXPECT_TRUE(Mostrar({Mirar(kReq,
                               [](QDialog& p_dlg) {
                                   EXPECT_EQ(Lista(p_dlg, 1)->currentText(), QStringLiteral("2006"));
                                   EXPECT_EQ(lstEntradas(Lista(p_dlg, 2)), kTrimestres);
                                   EXPECT_EQ(Lista(p_dlg, 2)->currentText(), QStringLiteral("1er trimestre"));
                               }),
                         Pulsar(kReq, "cmd_0")},
                        false));
    EXPECT_EQ(Fila("EJERCICIO || '|' || PERIODO || '|' || ORGANO || '|' || NUM_REQ"),
              QStringLiteral("2006|1|HACIENDA FORAL|R-1"));
    // Same missing year, but now with a period that 2006 does have: the year changes and '3'
    // stays. No WHERE is needed, as the table holds one row.
    ASSERT_TRUE(m_run.booSql(QStringLiteral("UPDATE REQUERIMIENTO SET EJERCICIO = 2001, PERIODO = '3'")));
    Mostrar({Mirar(kReq,
                   [](QDialog& p_dlg) {
                       EXPECT_EQ(Lista(p_dlg, 1)->currentText(), QStringLiteral("2006"));
                       EXPECT_EQ(Lista(p_dlg, 2)->currentText(), QStringLiteral("3er trimestre"));
                   }),
             Pulsar(kReq, "cmd_1")},
            false);
    // The opposite case: the year is listed and kept, and only the period falls back to the first.
    ASSERT_TRUE(m_run.booSql(QStringLiteral("UPDATE REQUERIMIENTO SET EJERCICIO = 2006, PERIODO = '11'")));
    Mostrar({Mirar(kReq, [](QDialog& p_dlg) { EXPECT_EQ(Lista(p_dlg, 2)->currentText(), QStringLiteral("1er trimestre")); }),
             Pulsar(kReq, "cmd_1")},
            false);
}

TEST_F(Cabecera, ElegirUnEjercicioReconstruyeLosPeriodosYAceptarInsertaLaCabecera) {
    // Activar comes first because the later steps type keys, which need the window to be active
    // for the focus to move.
    EXPECT_TRUE(Mostrar({Activar(), Escribir(kReq, "txt_2", QStringLiteral("req/15")),
                         Mirar(kReq,
                               [this](QDialog& p_dlg) {
                                   Elegir(Lista(p_dlg, 2), QStringLiteral("3er trimestre"));
                                   // Added while the form is open and its lists are filled.
                                   // "Anual" can appear below only if choosing a year reads the
                                   // periods from the database again.
                                   ASSERT_TRUE(m_run.booSql(QStringLiteral(
                                       "INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES ('582', 2005, 'A')")));
                                   Elegir(Lista(p_dlg, 1), QStringLiteral("2005"));
                                   // The year's periods again, the chosen one kept.
                                   EXPECT_EQ(lstEntradas(Lista(p_dlg, 2)), QStringList{QStringLiteral("Anual")} + kTrimestres);
                                   // The period is kept by what it is and not by its position:
                                   // "Anual" now stands first, so the third quarter has moved from
                                   // index 2 to 3.
                                   EXPECT_EQ(Lista(p_dlg, 2)->currentText(), QStringLiteral("3er trimestre"));
                                   Elegir(Lista(p_dlg, 2), strU("4º trimestre"));
                               }),
                         Pulsar(kReq, "cmd_0")}));
    // The number typed as req/15 is stored in capitals, and the period is stored as its code 4,
    // not as the text shown.
    EXPECT_EQ(Fila("ORGANO || '|' || NUM_REQ || '|' || CONC_IMP || '|' || EJERCICIO || '|' || PERIODO"),
              kOrgano + QStringLiteral("|REQ/15|") + kConcepto + QStringLiteral("|2005|4"));
    EXPECT_EQ(m_run.ctl.lngSecuencia(), 1);
    EXPECT_EQ(m_run.msg->Count(), 0) << Titulos(m_run.msg).toStdString();
}

TEST_F(Cabecera, AceptarConLaCabeceraGuardadaLaActualiza) {
    Guardado("'HACIENDA FORAL', 'R-1', 'I.R.P.F PAGO FRACCIONADO Modelo 582', 2005, '3'");
    // The arrow keys pass through 2006 on the way from 2005 to 2007, so the stored third quarter
    // has to survive both changes of year.
    EXPECT_TRUE(Mostrar({Activar(), Escribir(kReq, "txt_2", QStringLiteral("R-2")),
                         Mirar(kReq, [](QDialog& p_dlg) { Elegir(Lista(p_dlg, 1), QStringLiteral("2007")); }),
                         Pulsar(kReq, "cmd_0")},
                        false));
    EXPECT_EQ(Fila("NUM_REQ || '|' || EJERCICIO || '|' || PERIODO"), QStringLiteral("R-2|2007|3"));
    // A single row proves that Accept updated the stored header and did not insert a second one.
    EXPECT_EQ(m_run.strValor(QStringLiteral("SELECT COUNT(*) FROM REQUERIMIENTO")), QStringLiteral("1"));
}

// A model and year with months, quarters and the year: the year, then the quarters, then the months,
// each in ORDEN order, whatever order the types were stored in; Basque texts for "E".
TEST_F(Cabecera, LosPeriodosVanAnualTrimestresMeses) {
    // The types go in as months, quarters, year, the reverse of the expected order, so a list in
    // insertion order would fail. 2007 has months alone, to show that absent types leave no gap.
    ASSERT_TRUE(m_run.booSql(QStringLiteral(
        "INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES ('999', 2006, 'M'), ('999', 2006, 'T'), "
        "('999', 2006, 'A'), ('999', 2007, 'M')")));
    // Replaces the concepts from SetUp with one that names model 999, in line with the model
    // passed to Mostrar below.
    m_run.ctl.colConceptos(Conceptos({QStringLiteral("OTRO IMPUESTO Modelo 999")}));
    struct Caso {
        const char* szIdioma;
        const char* szEjercicio;
        QStringList lstPeriodos;
    };
    const QStringList kMeses = {QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"),
                                QStringLiteral("Abril"), QStringLiteral("Mayo"), QStringLiteral("Junio"),
                                QStringLiteral("Julio"), QStringLiteral("Agosto"), QStringLiteral("Septiembre"),
                                QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
    // The Basque case lists only the year, the quarters and January: enough to check the order and
    // the language of each type.
    const Caso kCasos[] = {
        {"C", "2006", QStringList{QStringLiteral("Anual")} + kTrimestres + kMeses},
        {"C", "2007", kMeses},
        {"E", "2006", QStringList{QStringLiteral("Urtekoa"), QStringLiteral("1. hiruhilekoa"), QStringLiteral("2. hiruhilekoa"),
                                  QStringLiteral("3. hiruhilekoa"), QStringLiteral("4. hiruhilekoa"),
                                  QStringLiteral("Urtarrila")}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.szIdioma) + c.szEjercicio);
        Mostrar({Activar(), Mirar(kReq,
                                  [&](QDialog& p_dlg) {
                                      Elegir(Lista(p_dlg, 1), QString::fromLatin1(c.szEjercicio));
                                      const QStringList lst = lstEntradas(Lista(p_dlg, 2));
                                      // Compares just as many entries as the case lists, so the
                                      // eleven months after "Urtarrila" are not checked in Basque.
                                      EXPECT_EQ(lst.mid(0, c.lstPeriodos.size()), c.lstPeriodos);
                                      EXPECT_EQ(Lista(p_dlg, 2)->currentIndex(), 0);
                                  }),
                 Pulsar(kReq, "cmd_1")},
                true, c.szIdioma, "999");
    }
}

// With several models the concept decides the model: reopened in the other language the concept of the
// stored model is chosen (the last of them), and choosing another concept brings its model's years.
TEST_F(Cabecera, VariosModelosElConceptoDaElModelo) {
    ASSERT_TRUE(m_run.booSql(QStringLiteral("INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES ('999', 2010, 'A')")));
    // From here the model passed to the form no longer matters, and Mostrar is called with an
    // empty one. The first and third concepts both carry 582, and the third is the one expected.
    m_run.ctl.booVariosModelos(true);
    m_run.ctl.colConceptos(Conceptos({kConcepto, QStringLiteral("OTRO IMPUESTO Modelo 999"),
                                      QStringLiteral("OTRO TEXTO DEL 582")}));
    // The stored concept is the Basque text, which equals none of the three offered, so it can be
    // found only through its model.
    Guardado(QStringLiteral("'H', '', '%1', 2005, '2'").arg(kConceptoEus));
    Mostrar({Activar(), Mirar(kReq,
                              [](QDialog& p_dlg) {
                                  EXPECT_EQ(Lista(p_dlg, 0)->currentText(), QStringLiteral("OTRO TEXTO DEL 582"));
                                  EXPECT_EQ(Lista(p_dlg, 1)->currentText(), QStringLiteral("2005"));
                                  // Model 999 has the single year 2010 with an annual period.
                                  // Neither the stored 2005 nor today's 2006 is in it, so both
                                  // lists must be rebuilt for the new model.
                                  Elegir(Lista(p_dlg, 0), QStringLiteral("OTRO IMPUESTO Modelo 999"));
                                  EXPECT_EQ(lstEntradas(Lista(p_dlg, 1)), QStringList{QStringLiteral("2010")});
                                  EXPECT_EQ(lstEntradas(Lista(p_dlg, 2)), QStringList{QStringLiteral("Urtekoa")});
                              }),
             Pulsar(kReq, "cmd_1")},
            false, "E", "");
}

// booVariosModelos is not set here, so the number inside the concept text is not used: the two
// concepts are offered, but without a model there is nothing to look up years or periods for.
TEST_F(Cabecera, UnSoloModeloSinModeloNoHayEjerciciosNiPeriodos) {
    Mostrar({Mirar(kReq,
                   [](QDialog& p_dlg) {
                       EXPECT_EQ(Lista(p_dlg, 0)->count(), 2);
                       EXPECT_EQ(Lista(p_dlg, 1)->count(), 0);
                       EXPECT_EQ(Lista(p_dlg, 2)->count(), 0);
                   }),
             Pulsar(kReq, "cmd_1")},
            true, "C", "");
}

// No concepts: the list stays empty and Accept fails on the mandatory concept, stores nothing and keeps
// the form open; Cancel then closes it without storing.
TEST_F(Cabecera, SinConceptosAceptarNoGuardaYCancelarTampoco) {
    m_run.ctl.colConceptos(Conceptos({}));
    bool booAbierta = false;
    // The second Mirar runs after the failed Accept and notes whether the window is still up.
    // Cancel then ends the modal loop, and its result is the false expected here.
    EXPECT_FALSE(Mostrar({Activar(), Mirar(kReq, [](QDialog& p_dlg) { EXPECT_EQ(Lista(p_dlg, 0)->count(), 0); }),
                          Pulsar(kReq, "cmd_0"), Mirar(kReq, [&](QDialog& p_dlg) { booAbierta = p_dlg.isVisible(); }),
                          Pulsar(kReq, "cmd_1")}));
    EXPECT_TRUE(booAbierta);
    // Fatal on purpose: first() on an empty list of messages would be invalid.
    ASSERT_GE(m_run.msg->Count(), 1);
    EXPECT_TRUE(m_run.msg->Mensajes().first().strTexto.startsWith(QStringLiteral("Falta un dato obligatorio")))
        << Titulos(m_run.msg).toStdString();
    EXPECT_EQ(m_run.strValor(QStringLiteral("SELECT COUNT(*) FROM REQUERIMIENTO")), QStringLiteral("0"));
}

TEST_F(Cabecera, IntroPasaAlSiguienteControlSinAceptar) {
    EXPECT_FALSE(Mostrar({Activar(), Mirar(kReq,
                                           [](QDialog& p_dlg) {
                                               // Both keys are tried, Return in the text box and
                                               // the keypad's Enter in the list. On the Accept
                                               // button Return must not press it either, so the
                                               // window has to stay visible.
                                               Caja(p_dlg, "txt_2")->setFocus();
                                               QTest::keyClick(Caja(p_dlg, "txt_2"), Qt::Key_Return);
                                               EXPECT_EQ(QApplication::focusWidget(), Lista(p_dlg, 0));
                                               QTest::keyClick(Lista(p_dlg, 0), Qt::Key_Enter);
                                               EXPECT_EQ(QApplication::focusWidget(), Lista(p_dlg, 1));
                                               Control<QPushButton>(p_dlg, "cmd_0")->setFocus();
                                               QTest::keyClick(Control<QPushButton>(p_dlg, "cmd_0"), Qt::Key_Return);
                                               EXPECT_TRUE(p_dlg.isVisible());
                                           }),
                          Pulsar(kReq, "cmd_1")}));
    // With the false result above, the empty table confirms that none of the three key presses
    // accepted the form.
    EXPECT_EQ(m_run.strValor(QStringLiteral("SELECT COUNT(*) FROM REQUERIMIENTO")), QStringLiteral("0"));
}

// The rectification letter's header: the same lists, no requirement number; a new letter shows the
// caller's office locked, a stored one its own.
TEST(CabeceraRectificacion, NuevaYReabierta) {
    // Has a run of its own because the fixture is tied to clsRequerimiento. The clock is the same,
    // 15 March 2006.
    Ejecucion<documentos::clsRectificacion> run;
    ASSERT_TRUE(run.booIniciar()) << Titulos(run.msg).toStdString();
    run.ctl.colConceptos(Conceptos({kConcepto}));
    run.ctl.strOrgano(kOrgano);
    auto Mostrar = [&](bool p_booAlta, const char* p_szIdioma, std::initializer_list<plataforma::AccionVentana> p_lst) {
        run.Actuar(p_lst);
        documentos::F_CAB_REC frm;
        frm.strIdioma(QString::fromLatin1(p_szIdioma));
        frm.booAlta(p_booAlta);
        frm.strModelo(QStringLiteral("582"));
        frm.PasarClase(run.ctl);
        frm.MostrarModal();
        return frm.booAceptar();
    };
    EXPECT_TRUE(Mostrar(true, "C",
                        {Mirar(kRec,
                               [](QDialog& p_dlg) {
                                   EXPECT_EQ(Caja(p_dlg, "txt_0")->Text(), kOrgano);
                                   EXPECT_FALSE(Caja(p_dlg, "txt_0")->isEnabled());
                                   // This letter has no requirement number, so the box must be
                                   // absent and not merely hidden.
                                   EXPECT_FALSE(p_dlg.findChild<QWidget*>(QStringLiteral("txt_2")));
                                   EXPECT_EQ(Lista(p_dlg, 1)->currentText(), QStringLiteral("2006"));
                               }),
                         Foto(QStringLiteral("F_CAB_REC_C")), Pulsar(kRec, "cmd_0")}));
    // The untouched lists store today's year and the first period. This is the only letter in the
    // table, so the query needs no key.
    EXPECT_EQ(run.strValor(QStringLiteral("SELECT ORGANO || '|' || EJERCICIO || '|' || PERIODO FROM RECTIFICACION")),
              kOrgano + QStringLiteral("|2006|1"));
    // The office is changed behind the form's back to differ from the one the document carries;
    // only a form that reads the row can show it when reopened.
    ASSERT_TRUE(run.booSql(QStringLiteral("UPDATE RECTIFICACION SET ORGANO = 'OTRA OFICINA', PERIODO = '4'")));
    Mostrar(false, "E",
            {Mirar(kRec,
                   [](QDialog& p_dlg) {
                       EXPECT_EQ(Caja(p_dlg, "txt_0")->Text(), QStringLiteral("OTRA OFICINA"));
                       EXPECT_EQ(Lista(p_dlg, 2)->currentText(), QStringLiteral("4. hiruhilekoa"));
                   }),
             Foto(QStringLiteral("F_CAB_REC_E")), Pulsar(kRec, "cmd_1")});
    EXPECT_EQ(run.msg->Count(), 0) << Titulos(run.msg).toStdString();
}

}  // namespace
