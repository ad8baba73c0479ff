// The period dialog and the NIF change dialog on the program's managers, and the filer list's NIF
// command around the second.

#include "soporte_lista_declaraciones.h"

#include "gestor_pantallas/ctlTextBox.h"
#include "programa/F_DECLARANTE_LISTA.h"
#include "programa/F_NIF.h"
#include "programa/F_PERIODO.h"
#include "programa/clsGestorRed.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace soporte_lista_declaraciones;
using namespace acciones_ventanas;

namespace {

const QStringList kPeriodosCas = {strU("1er trimestre"), strU("2º trimestre"), strU("3er trimestre"),
                                  strU("4º trimestre")};
// Same order as the Spanish list, so a line keeps its code whatever the language.
const QStringList kPeriodosEus = {strU("1. hiruhilekoa"), strU("2. hiruhilekoa"), strU("3. hiruhilekoa"),
                                  strU("4. hiruhilekoa")};

// Reads the lines in display order, so one comparison covers their number, their texts and their
// order.
QStringList lstLineas(const QComboBox* p_cbo) {
    QStringList lst;
    for (int i = 0; i < p_cbo->count(); ++i) lst << p_cbo->itemText(i);
    return lst;
}

// Finds the combo by object name and gives null when the dialog has none of that name. The callers
// use the result directly, so the name has to match the screen's.
QComboBox* cbo(QDialog& p_dlg, const char* p_szNombre) {
    return p_dlg.findChild<QComboBox*>(QString::fromLatin1(p_szNombre));
}

// Centred on the window that opened it.
void ComprobarCentrado(QDialog& p_dlg, const QWidget& p_frmDueno) {
    // Compares centres in screen coordinates, so both windows must be on screen; the tests call it
    // while the dialog is open. The tolerance is the sum of both offsets: 2 across and 2 down
    // pass, 3 and 2 do not.
    const QPoint ptoDueno = p_frmDueno.mapToGlobal(p_frmDueno.rect().center());
    const QPoint ptoDialogo = p_dlg.mapToGlobal(p_dlg.rect().center());
    EXPECT_LE((ptoDueno - ptoDialogo).manhattanLength(), 4);
}

using DialogoPeriodo = ProgramaConDeclaraciones;

// A new return offers the one tax year and today's quarter, whatever today's year; the choice is handed
// back without the data database, which is closed here.
TEST_F(DialogoPeriodo, AltaProponeElTrimestreDeHoySinLeerLaBase) {
    const struct {
        QDate datHoy;
        int intLinea;
        const char* szCodigo;
    } kCasos[] = {
        {QDate(2006, 1, 2), 0, "1T"},  {QDate(2006, 3, 31), 0, "1T"},  {QDate(2006, 4, 1), 1, "2T"},
        {QDate(2006, 8, 20), 2, "3T"}, {QDate(2006, 12, 31), 3, "4T"}, {QDate(2005, 11, 3), 3, "4T"},
        {QDate(2008, 2, 29), 0, "1T"},
    };
    // With the connection closed, a dialog that read or wrote the data would not get through these
    // cases without a box, and the record must be empty at the end.
    programa::Globales().goBDEscritura->CerrarBD();
    QWidget frmDueno;
    frmDueno.setGeometry(100, 80, 700, 500);
    frmDueno.show();
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.datHoy.toString(Qt::ISODate).toStdString());
        // The clock is fixed before the dialog exists, so the proposal is made from this date
        // however early the dialog reads it.
        reloj->Fijar(QDateTime(c.datHoy, QTime(9, 30)));
        programa::F_PERIODO dlg(&frmDueno);
        dlg.booAlta = true;
        // The steps are handed over before the dialog is shown, because intMostrar returns only
        // when the dialog has been answered. They run in order while it is open: first the look at
        // its controls, then the press on Accept.
        Guion(*guion, {Mirar("F_PERIODO",
                             [&](QDialog& p_dlg) {
                                 EXPECT_EQ(p_dlg.windowTitle(), strU("PERIODO DE LA DECLARACIÓN"));
                                 EXPECT_EQ(lstLineas(cbo(p_dlg, "CboEjercicio")), QStringList{strU("2006")});
                                 EXPECT_EQ(cbo(p_dlg, "CboEjercicio")->currentText(), strU("2006"));
                                 EXPECT_EQ(lstLineas(cbo(p_dlg, "CboPeriodo")), kPeriodosCas);
                                 EXPECT_EQ(cbo(p_dlg, "CboPeriodo")->currentIndex(), c.intLinea);
                                 EXPECT_FALSE(cbo(p_dlg, "CboPeriodo")->isEditable());
                                 ComprobarCentrado(p_dlg, frmDueno);
                             }),
                       Pulsar("F_PERIODO", "Cmd_0")});
        EXPECT_EQ(dlg.intMostrar(), QDialog::Accepted);
        EXPECT_TRUE(dlg.booAceptar);
        EXPECT_EQ(dlg.lngEjercicio, 2006);
        EXPECT_EQ(dlg.strPeriodo, strU(c.szCodigo));
    }
    // Zero means that no dialog had to be answered without a scripted step.
    EXPECT_EQ(intDesatendidas(), 0);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// In Basque the lines carry the Basque texts; the user picks another quarter with the keyboard. Cancel,
// also by the unattended answer, hands nothing back.
TEST_F(DialogoPeriodo, EnEuskeraYCancelar) {
    {
        programa::F_PERIODO dlg;
        dlg.booAlta = true;
        dlg.strIdioma = strU("E");
        Guion(*guion, {Mirar("F_PERIODO",
                             [&](QDialog& p_dlg) {
                                 EXPECT_EQ(p_dlg.windowTitle(), strU("AITORPENAREN ALDIA"));
                                 EXPECT_EQ(lstLineas(cbo(p_dlg, "CboPeriodo")), kPeriodosEus);
                                 EXPECT_EQ(p_dlg.findChild<QPushButton*>(strU("Cmd_1"))->text(), strU("&Utzi"));
                                 QComboBox* cboPeriodo = cbo(p_dlg, "CboPeriodo");
                                 // The keys go to the combo box itself, so it takes the focus
                                 // first. Two presses move it two lines down from the proposed
                                 // quarter.
                                 cboPeriodo->setFocus();
                                 QTest::keyClick(cboPeriodo, Qt::Key_Down);
                                 QTest::keyClick(cboPeriodo, Qt::Key_Down);
                                 Foto(p_dlg, strU("F_PERIODO_E"));
                             }),
                       Pulsar("F_PERIODO", "Cmd_0")});
        dlg.intMostrar();
        EXPECT_TRUE(dlg.booAceptar);
        EXPECT_EQ(dlg.strPeriodo, strU("4T"));  // May plus two lines
    }
    {
        programa::F_PERIODO dlg;
        dlg.booAlta = true;
        Guion(*guion, {Mirar("F_PERIODO", [](QDialog& p_dlg) { Foto(p_dlg, strU("F_PERIODO_C")); }),
                       Pulsar("F_PERIODO", "Cmd_1")});
        // A cancelled dialog has to leave the year at 0 and the period empty, so a caller cannot
        // mistake the proposed values for a choice.
        EXPECT_EQ(dlg.intMostrar(), QDialog::Rejected);
        EXPECT_FALSE(dlg.booAceptar);
        EXPECT_EQ(dlg.lngEjercicio, 0);
        EXPECT_TRUE(dlg.strPeriodo.isEmpty());
    }
    // No steps are set for this one. The script then answers by itself, and its record of windows
    // shows that the answer was Cancel.
    programa::F_PERIODO dlg;
    dlg.booAlta = true;
    EXPECT_EQ(dlg.intMostrar(), QDialog::Rejected);
    EXPECT_EQ(guion->Ventanas().last().strRespuesta, strU("Cancelar"));
    EXPECT_FALSE(dlg.booAceptar);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// Holds one filer with one return, 3T of 2006 with counter 7, and prepares the dialog to change
// that return. The tests then look at both the fields handed back and the stored row.
class CambioDePeriodo : public ProgramaConDeclaraciones {
protected:
    void SetUp() override {
        ProgramaConDeclaraciones::SetUp();
        // A NIF that would break a statement with its values written in.
        ASSERT_NO_FATAL_FAILURE(AltaDeclarante("O'NEIL", "O'NEIL"));
        // The helper's own assertions would merely return from the helper. This wrapper passes
        // their failure on, so a test does not run on half-written data.
        ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("O'NEIL", 2006, "3T", 7));
    }
    // Fills in the four values that identify the return, all of which appear in the update's
    // condition. booAlta is left alone, which is what makes this a change and not a new return.
    void Preparar(programa::F_PERIODO& p_dlg) {
        p_dlg.strNif = strU("O'NEIL");
        p_dlg.strPeriodo = strU("3T");
        p_dlg.lngEjercicio = 2006;
        p_dlg.lngContador = 7;
    }
};

// The return's own year and period again: CLS 4 under the dialog's caption, the dialog stays open with no
// choice handed back and nothing changes; Cancel then answers False.
TEST_F(CambioDePeriodo, ElMismoPeriodoSeRechaza) {
    programa::F_PERIODO dlg;
    Preparar(dlg);
    Guion(*guion, {Mirar("F_PERIODO",
                         [&](QDialog& p_dlg) {
                             EXPECT_EQ(cbo(p_dlg, "CboEjercicio")->currentText(), strU("2006"));
                             EXPECT_EQ(cbo(p_dlg, "CboPeriodo")->currentIndex(), 2);
                             // The entry values are the return's key now, not a result.
                             EXPECT_EQ(dlg.lngEjercicio, 0);
                             EXPECT_TRUE(dlg.strPeriodo.isEmpty());
                         }),
                   Pulsar("F_PERIODO", "Cmd_0"),
                   Mirar("F_PERIODO",
                         [&](QDialog& p_dlg) {
                             EXPECT_TRUE(p_dlg.isVisible());
                             // The flag is already True after the refused accept, although no year
                             // or period was handed back. It becomes False again with Cancel, so
                             // it means something only once the dialog has closed.
                             EXPECT_TRUE(dlg.booAceptar);
                             EXPECT_EQ(dlg.lngEjercicio, 0);
                             EXPECT_TRUE(dlg.strPeriodo.isEmpty());
                         }),
                   Pulsar("F_PERIODO", "Cmd_1")});
    dlg.intMostrar();
    ASSERT_EQ(registro->Count(), 1) << strCajas(*registro).toStdString();
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("PERIODO DE LA DECLARACIÓN"));
    EXPECT_EQ(registro->Ultimo().strTexto, strU("La declaración ya corresponde a ese ejercicio y periodo."));
    EXPECT_FALSE(dlg.booAceptar);
    EXPECT_EQ(dlg.lngEjercicio, 0);
    EXPECT_EQ(intDesatendidas(), 0);
    // The row is read back whole, so a change to its year, period or counter would show.
    EXPECT_EQ(lstDeclaraciones(strU("O'NEIL")), (QList<Fila>{{2006, strU("3T"), 7}}));
}

// Another period moves the return's row, found by its whole key, and hands the choice back.
TEST_F(CambioDePeriodo, OtroPeriodoMueveLaDeclaracion) {
    // A second return of the same filer and year. It must still be 1T with counter 8 afterwards,
    // which shows that the update touches the one row it was given.
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("O'NEIL", 2006, "1T", 8));
    programa::F_PERIODO dlg;
    Preparar(dlg);
    // One line up from 3T gives 2T, a quarter in which this filer has no return yet.
    Guion(*guion, {Mirar("F_PERIODO", [&](QDialog& p_dlg) { QTest::keyClick(cbo(p_dlg, "CboPeriodo"), Qt::Key_Up); }),
                   Pulsar("F_PERIODO", "Cmd_0")});
    EXPECT_EQ(dlg.intMostrar(), QDialog::Accepted);
    EXPECT_TRUE(dlg.booAceptar);
    EXPECT_EQ(dlg.lngEjercicio, 2006);
    EXPECT_EQ(dlg.strPeriodo, strU("2T"));
    EXPECT_EQ(lstDeclaraciones(strU("O'NEIL")), (QList<Fila>{{2006, strU("2T"), 7}, {2006, strU("1T"), 8}}));
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// An update the database refuses shows the storage's own box and keeps the dialog open.
TEST_F(CambioDePeriodo, ActualizacionRechazadaDejaElDialogoAbierto) {
    // Connects the program's writing connection again, this time in a way that makes the update
    // fail. The dialog has already been tested with an update that works, so the refusal is the
    // one difference.
    ASSERT_TRUE(programa::Globales().goBDEscritura->booConectar(strBaseDatos(), false, true));
    programa::F_PERIODO dlg;
    Preparar(dlg);
    Guion(*guion,
          {Mirar("F_PERIODO", [&](QDialog& p_dlg) { QTest::keyClick(cbo(p_dlg, "CboPeriodo"), Qt::Key_Down); }),
           Pulsar("F_PERIODO", "Cmd_0"), Mirar("F_PERIODO", [&](QDialog& p_dlg) { EXPECT_TRUE(p_dlg.isVisible()); }),
           Pulsar("F_PERIODO", "Cmd_1")});
    dlg.intMostrar();
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Error de grabación en Base de Datos "));
    // Only the end of the text is compared, as the part before the statement is the database's own
    // message. The statement carries placeholders in place of the values, which is why the
    // apostrophe in O'NEIL does no harm.
    EXPECT_TRUE(
        registro->Ultimo().strTexto.endsWith(strU("UPDATE [DECLARACION 582] SET PERIODO = ?, EJERCICIO = ? "
                                                  "WHERE NIF = ? AND PERIODO = ? AND EJERCICIO = ? AND "
                                                  "CONTADOR = ?")))
        << registro->Ultimo().strTexto.toStdString();
    EXPECT_FALSE(dlg.booAceptar);
    EXPECT_EQ(lstDeclaraciones(strU("O'NEIL")), (QList<Fila>{{2006, strU("3T"), 7}}));
}

// Two filers, the first with two returns and the second with one. The first is the one whose NIF
// is changed; the second provides a NIF already in use and a return that must stay where it is.
class DialogoNif : public ProgramaConDeclaraciones {
protected:
    void SetUp() override {
        ProgramaConDeclaraciones::SetUp();
        ASSERT_NO_FATAL_FAILURE(AltaDeclarante("11111111H", "ANDER"));
        ASSERT_NO_FATAL_FAILURE(AltaDeclarante("22222222J", "BEGOÑA"));
        ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "1T", 1));
        ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "2T", 2));
        ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("22222222J", 2006, "1T", 3));
    }
    // Counts by exact NIF, so the old and the new number can be checked separately after a change.
    static int intPersonas(const char* p_szNif) {
        return intFilas(strU("SELECT NIF FROM PERSONAS WHERE NIF = '%1'").arg(strU(p_szNif)));
    }
};

// A NIF that is not valid, not a person's, or already a person's: the box under the dialog's caption,
// the dialog open, nothing written; Cancel then leaves strNif empty.
TEST_F(DialogoNif, NifRechazados) {
    // The first case fails on its letter: 12345678 leaves 14 when divided by 23, which calls for Z
    // and not A. The last is typed in lower case and must still be recognised as the stored
    // 22222222J.
    const struct {
        const char* szEscrito;
        const char* szTexto;
    } kCasos[] = {
        {"12345678A", "El NIF no es correcto."},
        {"A58818501", "El NIF debe ser el de una persona física."},  // a company's, valid
        {"11111111H", "Ya existe un declarante con ese NIF."},       // the filer's own
        {"22222222j", "Ya existe un declarante con ese NIF."},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szEscrito);
        registro->Limpiar();
        programa::F_NIF dlg;
        dlg.strNif = strU("11111111H");
        Guion(*guion,
              {Mirar("F_NIF",
                     [&](QDialog& p_dlg) {
                         // The box offers the old NIF while strNif is already empty. The field
                         // thus serves as input before the dialog opens and as result afterwards,
                         // and Cancel has nothing to undo.
                         EXPECT_EQ(p_dlg.findChild<QLineEdit*>(strU("Txt_0"))->text(), strU("11111111H"));
                         EXPECT_TRUE(dlg.strNif.isEmpty());
                     }),
               Escribir("F_NIF", "Txt_0", strU(c.szEscrito)), Pulsar("F_NIF", "Cmd_0"),
               Mirar("F_NIF", [&](QDialog& p_dlg) { EXPECT_TRUE(p_dlg.isVisible()); }), Pulsar("F_NIF", "Cmd_1")});
        EXPECT_EQ(dlg.intMostrar(), QDialog::Rejected);
        ASSERT_EQ(registro->Count(), 1) << strCajas(*registro).toStdString();
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Nif del Declarante"));
        EXPECT_EQ(registro->Ultimo().strTexto, strU(c.szTexto));
        EXPECT_FALSE(dlg.booModificado);
        EXPECT_TRUE(dlg.strNif.isEmpty());
        EXPECT_EQ(intDesatendidas(), 0);
        // Person and returns are both counted, since a change of NIF would move them together.
        EXPECT_EQ(intPersonas("11111111H"), 1);
        EXPECT_EQ(lstDeclaraciones(strU("11111111H")).size(), 2);
    }
}

// A short number is padded with zeros as the box is left and stored in that form; the data database
// carries the person's new NIF into the filer and every return of it.
TEST_F(DialogoNif, CambioCompletoLlevaLasDeclaraciones) {
    QWidget frmDueno;
    frmDueno.setGeometry(50, 60, 800, 560);
    frmDueno.show();
    programa::F_NIF dlg(&frmDueno);
    dlg.strNif = strU("11111111H");
    Guion(*guion,
          {Mirar("F_NIF",
                 [&](QDialog& p_dlg) {
                     // The window is made active first because the padding happens when the box
                     // loses the focus, and focus changes reach the controls only in an active
                     // window.
                     p_dlg.activateWindow();
                     EXPECT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
                     EXPECT_EQ(p_dlg.windowTitle(), strU("Nif del Declarante"));
                     EXPECT_EQ(p_dlg.findChild<QLabel*>(strU("Lbl_0"))->text(),
                               strU("Introduzca el nuevo Nif del declarante"));
                     // The box takes its input format from the screen's binding.
                     EXPECT_TRUE(p_dlg.findChild<gestor_pantallas::ctlTextBox*>(strU("Txt_0"))->booMayusculas());
                     ComprobarCentrado(p_dlg, frmDueno);
                 }),
           Escribir("F_NIF", "Txt_0", strU("1r")),
           Mirar("F_NIF",
                 [](QDialog& p_dlg) {
                     // Moving the focus to Cancel, without pressing it, is what leaves the box.
                     // "1r" has to become eight digits and a capital letter, 00000001R; R is the
                     // right letter, as 1 divided by 23 leaves 1.
                     p_dlg.findChild<QPushButton*>(strU("Cmd_1"))->setFocus(Qt::TabFocusReason);
                     EXPECT_EQ(p_dlg.findChild<QLineEdit*>(strU("Txt_0"))->text(), strU("00000001R"));
                 }),
           Mirar("F_NIF", [](QDialog& p_dlg) { Foto(p_dlg, strU("F_NIF_C")); }), Pulsar("F_NIF", "Cmd_0")});
    EXPECT_EQ(dlg.intMostrar(), QDialog::Accepted);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
    EXPECT_TRUE(dlg.booModificado);
    EXPECT_EQ(dlg.strNif, strU("00000001R"));
    // The old NIF must be gone and the new one present exactly once, so the person was renamed and
    // not copied. The returns keep their year, period and counter under the new NIF.
    EXPECT_EQ(intPersonas("11111111H"), 0);
    EXPECT_EQ(intPersonas("00000001R"), 1);
    EXPECT_EQ(intFilas(strU("SELECT NIF FROM DECLARANTES WHERE NIF = '00000001R'")), 1);
    EXPECT_EQ(lstDeclaraciones(strU("00000001R")), (QList<Fila>{{2006, strU("1T"), 1}, {2006, strU("2T"), 2}}));
    EXPECT_TRUE(lstDeclaraciones(strU("11111111H")).isEmpty());
    EXPECT_EQ(lstDeclaraciones(strU("22222222J")).size(), 1);
}

TEST_F(DialogoNif, EnEuskeraYCancelar) {
    programa::F_NIF dlg;
    dlg.strNif = strU("11111111H");
    dlg.strIdioma = strU("E");
    Guion(*guion, {Mirar("F_NIF",
                         [&](QDialog& p_dlg) {
                             EXPECT_EQ(p_dlg.windowTitle(), strU("Aitortzailearen IFZ"));
                             EXPECT_EQ(p_dlg.findChild<QLabel*>(strU("Lbl_1"))->text(), strU("IFZ"));
                             Foto(p_dlg, strU("F_NIF_E"));
                         }),
                   Escribir("F_NIF", "Txt_0", strU("00000001R")), Pulsar("F_NIF", "Cmd_1")});
    EXPECT_EQ(dlg.intMostrar(), QDialog::Rejected);
    EXPECT_FALSE(dlg.booModificado);
    EXPECT_TRUE(dlg.strNif.isEmpty());
    EXPECT_EQ(intPersonas("11111111H"), 1);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// The filer list's NIF command, on its own list.
class ListaDeclarantesNif : public DialogoNif {
protected:
    // The list is destroyed before the base class ends the program, so it does not outlive the
    // objects it works with.
    void TearDown() override {
        frm.reset();
        DialogoNif::TearDown();
    }
    // Leaves the language at its default and waits for the Spanish title, so it serves only for a
    // list in Spanish. As in any helper with assertions, a failed wait ends this function and not
    // the calling test.
    void Abrir(const char* p_szNif) {
        frm = std::make_unique<programa::F_DECLARANTE_LISTA>();
        auto objDeclarante = std::make_shared<ObjetoMemoria>();
        objDeclarante->Add(plataforma::Variante(strU(p_szNif)), strU("NIF"));
        frm->Datos.Add(objDeclarante, strU("DECLARANTE"));
        frm->resize(700, 460);
        frm->show();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return frm->findChild<QLabel*>(strU("lblTitulo_0"))->text() == strU("Lista de Declarantes"); },
            soporte_pruebas::kMsGuardaCuelgue));
        soporte_pruebas::ProcesarEventosPendientes();
    }
    QTableWidget* grid() const { return frm->findChild<QTableWidget*>(strU("grdDeclarantes")); }
    QStringList lstNifs() const {
        QStringList lst;
        for (int r = 0; r < grid()->rowCount(); ++r)
            if (grid()->item(r, 0) && !grid()->item(r, 0)->text().isEmpty()) lst << grid()->item(r, 0)->text();
        return lst;
    }
    // Requires the current row to be highlighted too; a row that is merely current gives an empty
    // string.
    QString strNifSeleccionado() const {
        const int r = grid()->currentRow();
        return r >= 0 && grid()->item(r, 0) && grid()->item(r, 0)->isSelected() ? grid()->item(r, 0)->text()
                                                                                : QString();
    }
    // Clicks as a user would, after checking that the button exists and is enabled, because a
    // click on a disabled button would do nothing and the test would fail later for a less obvious
    // reason.
    void PulsarBoton(int p_intIndice) {
        auto* cmd = frm->findChild<QPushButton*>(strU("cmd_%1").arg(p_intIndice));
        ASSERT_TRUE(cmd && cmd->isEnabled());
        QTest::mouseClick(cmd, Qt::LeftButton);
    }
    // A workstation that is running the program as well.
    bool booOtroPuesto(programa::clsGestorRed& p_objOtro) {
        // Connects a second network manager to the same users file and network database as the
        // program. The caller owns it, and it counts as a running workstation while it stays
        // connected. False means that one of the two steps failed.
        QString strUsuarios = inst.strFichero(strU("_Usuarios"));
        if (!p_objOtro.booInicializar(strUsuarios)) return false;
        p_objOtro.strBD_RED = inst.strFichero(strU("QH582N05.MDB"));
        return p_objOtro.booConectarAccesoCompartido();
    }
    std::unique_ptr<programa::F_DECLARANTE_LISTA> frm;
};

// While another workstation runs: PAN 6 under the list's title, no dialog, no reload.
TEST_F(ListaDeclarantesNif, OtroPuestoEnMarchaNoAbreElDialogo) {
    programa::clsGestorRed objOtro;
    ASSERT_TRUE(booOtroPuesto(objOtro));
    Abrir("22222222J");
    // Stored behind the open list's back, so it serves as a marker: if CARMEN turned up in the
    // grid below, the list would have been reloaded.
    ASSERT_NO_FATAL_FAILURE(AltaDeclarante("33333333P", "CARMEN"));
    PulsarBoton(5);
    ASSERT_EQ(registro->Count(), 1) << strCajas(*registro).toStdString();
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Lista de Declarantes"));
    EXPECT_EQ(registro->Ultimo().strTexto,
              strU("No se puede realizar esta operación mientras otros puestos estén utilizando el programa."));
    // No dialog was opened, so the check on other workstations comes before the question for a new
    // NIF.
    EXPECT_TRUE(lstVentanas().isEmpty());
    EXPECT_EQ(lstNifs(), (QStringList{strU("11111111H"), strU("22222222J")}));
    EXPECT_EQ(strNifSeleccionado(), strU("22222222J"));
    // The network database is shared again: this workstation still locks as before.
    EXPECT_TRUE(programa::Globales().goGestorRed->booBloquear(strU("DECLARANTE"), strU("22222222J")));
}

// A completed change reloads the list on the new NIF, and the network database is shared again; a
// cancelled one does not reload.
TEST_F(ListaDeclarantesNif, CambioRecargaEnElNuevoNif) {
    Abrir("11111111H");
    Guion(*guion, {Mirar("F_NIF",
                         [](QDialog& p_dlg) {
                             EXPECT_EQ(p_dlg.findChild<QLineEdit*>(strU("Txt_0"))->text(), strU("11111111H"));
                         }),
                   Escribir("F_NIF", "Txt_0", strU("00000001R")), Pulsar("F_NIF", "Cmd_0")});
    // The script is ready before this click, because the dialog opens and is answered while the
    // click is being handled.
    PulsarBoton(5);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
    EXPECT_EQ(lstVentanas(), QStringList{strU("F_NIF")});
    // ANDER keeps the first place under the new NIF, as the order goes by name. Both the new
    // number and its selection show that the list was read again.
    EXPECT_EQ(lstNifs(), (QStringList{strU("00000001R"), strU("22222222J")}));
    EXPECT_EQ(strNifSeleccionado(), strU("00000001R"));
    EXPECT_EQ(lstDeclaraciones(strU("00000001R")).size(), 2);
    {
        // The inner block matters: the second manager must be gone before the next press of the
        // button, or the command would be refused because another workstation is running.
        programa::clsGestorRed objOtro;
        EXPECT_TRUE(booOtroPuesto(objOtro));
    }

    // The same marker as in the test above: the dialog opens a second time, is cancelled, and
    // CARMEN must still be missing from the grid.
    ASSERT_NO_FATAL_FAILURE(AltaDeclarante("33333333P", "CARMEN"));
    Guion(*guion, {Pulsar("F_NIF", "Cmd_1")});
    PulsarBoton(5);
    // The record of windows runs on through the test, so the second name is the proof that the
    // cancelled dialog did open.
    EXPECT_EQ(lstVentanas(), (QStringList{strU("F_NIF"), strU("F_NIF")}));
    EXPECT_EQ(lstNifs(), (QStringList{strU("00000001R"), strU("22222222J")}));
}

}  // namespace
