// The filer list on the program's managers, loaded by the start-up from a copy of the installation.

#include "soporte_arranque.h"
#include "soporte_documentos.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_pantallas/clsAdaptadorRejilla.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Version.h"
#include "programa/Documentos.h"
#include "programa/F_DECLARANTE.h"
#include "programa/F_DECLARANTE_LISTA.h"
#include "programa/IniPrograma.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"
#include "programa/clsGestorRed.h"

#include <QDir>
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

namespace MAIN = programa::QH582_MAIN;

// Joins the recorded boxes as "title: text", one to a line. The tests stream it into their failure
// messages, so an unexpected box shows its wording and not just a wrong count.
QString strCajas(const plataforma::RegistroMensajes& p_reg) {
    QStringList lst;
    for (const plataforma::Mensaje& m : p_reg.Mensajes()) lst << m.strTitulo + strU(": ") + m.strTexto;
    return lst.join(strU("\n"));
}

// One row for Alta. It holds bare pointers, which is enough because the callers pass string
// literals, and those live as long as the program.
struct Filer {
    const char* szNif;
    const char* szNombre;
};

// Acts on the filer entry window once the list has opened it; the action must close it.
void AlAbrirseLaEntrada(std::function<void(programa::F_DECLARANTE&)> p_fnAccion) {
    // Call this before the command that opens the window. The tests check their results as soon as
    // cmd_Click returns, so the window has to be handled and closed by events running inside that
    // call, and this timer is what delivers the action there.
    auto* pTemporizador = new QTimer(qApp);
    // The counter is shared because the timer's function outlives this call, and because a lambda
    // that is not mutable could not change a plain copy of it.
    auto intIntentos = std::make_shared<int>(0);
    QObject::connect(pTemporizador, &QTimer::timeout, [pTemporizador, intIntentos, p_fnAccion] {
        programa::F_DECLARANTE* pEntrada = nullptr;
        // Looks through the application's top-level windows, since the tests have no pointer to
        // the entry window. It must be visible and also have booActivo set; a window that is
        // merely shown is left for a later tick.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<programa::F_DECLARANTE*>(w); p && p->isVisible() && p->booActivo) pEntrada = p;
        // Counts only the ticks that find no window: 499 of them return here and the 500th goes
        // on, so at 10 ms a tick the wait ends after about 5 seconds. The timer then stops without
        // running the action, and the test's own expectations show the failure.
        if (!pEntrada && ++*intIntentos < 500) return;
        // Stopped before the action runs, because closing the window can process events and a
        // further tick would start the action again. The timer is released with deleteLater
        // because this function belongs to its connection and is still running.
        pTemporizador->stop();
        pTemporizador->deleteLater();
        if (pEntrada) p_fnAccion(*pEntrada);
    });
    pTemporizador->start(10);
}

// Starts the whole program on a test installation for each test and opens the list on it. The
// order is fixed: SetUp runs the start-up, Alta writes filers through the program's own
// connection, and Abrir then shows a list that reads them. Rows added after Abrir appear only once
// the list reloads.
class ListaDeclarantes : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked before the start-up, which needs the copied installation to work on. A failed
        // assertion here ends the set-up, and the test body is then skipped.
        ASSERT_TRUE(inst.booValida());
        ASSERT_NE(MAIN::Main(), nullptr) << lstTitulos(registro).join(strU(" | ")).toStdString();
        // Drops whatever boxes the start-up recorded, so that the counts in the tests begin at
        // zero and cover the list's own boxes.
        registro->Limpiar();
    }
    void TearDown() override {
        // The list window goes first, so that it does not outlive the global objects released on
        // the next line. The window still held by the factory goes last.
        frm.reset();
        MAIN::LiberarObjetosGlobales();
        fabrica->frmUltima.reset();
    }
    // Uses the connection the start-up opened, so it works only between Main and
    // LiberarObjetosGlobales.
    static bool booEjecutar(const QString& p_strSql) {
        return programa::Globales().goBDEscritura->booEjecutarSQL(p_strSql, true, true);
    }
    // Writes two rows per filer, the person and then the filer with the same NIF; the name is
    // stored with the person. The values are placed inside the statement's quotes, so a name with
    // an apostrophe cannot be passed. A failed assertion returns from Alta but does not by itself
    // end the calling test.
    static void Alta(std::initializer_list<Filer> p_lst) {
        for (const Filer& f : p_lst) {
            ASSERT_TRUE(booEjecutar(strU("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')").arg(strU(f.szNif), strU(f.szNombre))));
            ASSERT_TRUE(booEjecutar(strU("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(strU(f.szNif))));
        }
    }
    // Opens the list as the main window does, on the filer of that NIF.
    void Abrir(const QString& p_strNif = QString(), const QString& p_strIdioma = strU("C")) {
        // A second call in the same test replaces the list: the new window is built first and the
        // old one is destroyed by the assignment. Pointers taken from the earlier window are then
        // dangling, which is why the accessors below look their controls up at each call.
        frm = std::make_unique<programa::F_DECLARANTE_LISTA>();
        auto objDeclarante = std::make_shared<gestor_objetos::ObjetoMemoria>();
        // The wanted filer travels as an object with a NIF property, stored under the key
        // DECLARANTE. An empty NIF asks for no filer in particular. Both this and the language are
        // set before show, because the loading that follows uses them.
        objDeclarante->Add(plataforma::Variante(p_strNif), strU("NIF"));
        frm->Datos.Add(objDeclarante, strU("DECLARANTE"));
        frm->strIdioma = p_strIdioma;
        frm->resize(700, 460);
        frm->show();
        // Loading goes on after show returns, so the events are run until the title changes or the
        // guard time passes. The further round of events afterwards lets work queued by the load
        // finish before the test looks at the grid.
        ASSERT_TRUE(QTest::qWaitFor([this] { return cargado(); }, soporte_pruebas::kMsGuardaCuelgue));
        soporte_pruebas::ProcesarEventosPendientes();
    }
    // The title ends in an underscore until the load writes the real caption. Comparing with that
    // initial text, and not with the final one, makes the check work for both languages.
    bool cargado() const { return frm->findChild<QLabel*>(strU("lblTitulo_0"))->text() != strU("Lista de Declarantes_"); }
    QTableWidget* grid() const { return frm->findChild<QTableWidget*>(strU("grdDeclarantes")); }
    QPushButton* cmd(int i) const { return frm->findChild<QPushButton*>(strU("cmd_%1").arg(i)); }
    // Gives the NIFs in grid order, from column 0, so the comparisons in the tests check the
    // sorting as well as the contents.
    QStringList lstNifs() const {
        QStringList lst;
        // A grid without rows keeps one empty row.
        for (int r = 0; r < grid()->rowCount(); ++r)
            if (grid()->item(r, 0) && !grid()->item(r, 0)->text().isEmpty()) lst << grid()->item(r, 0)->text();
        return lst;
    }
    // The current row and the highlighted row are separate things in the grid. A row that is
    // current but not highlighted gives an empty string here, as does a grid with no current row,
    // so a NIF comes back only when its row is both.
    QString strNifSeleccionado() const {
        const int r = grid()->currentRow();
        return r >= 0 && grid()->item(r, 0) && grid()->item(r, 0)->isSelected() ? grid()->item(r, 0)->text() : QString();
    }
    void Seleccionar(const QString& p_strNif) {
        const int r = static_cast<int>(lstNifs().indexOf(p_strNif));
        ASSERT_GE(r, 0) << p_strNif.toStdString();
        grid()->setCurrentCell(r, 0);
        grid()->selectRow(r);
    }
    // Counts by reading the rows through the program's own connection: 1 for a NIF stored once in
    // the table, 0 after its deletion.
    static int intFilas(const char* p_szTabla, const QString& p_strNif) {
        gestor_datos::ListaFilas colFilas;
        programa::Globales().goBDEscritura->booRecuperarDatosSQL(
            strU("SELECT NIF FROM %1 WHERE NIF = '%2'").arg(strU(p_szTabla), p_strNif), colFilas);
        return colFilas.Count();
    }
    // Saves a picture of the list under the artefacts directory. That directory has to exist,
    // since saving a pixmap does not create it, and a failed save fails the test.
    void Foto(const char* p_szNombre) {
        EXPECT_TRUE(frm->grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(strU(p_szNombre))));
    }

    // Members are built in this order before SetUp runs and destroyed in reverse. The
    // installation, the message record and the two factories are therefore in place when the
    // start-up is called, and the installation is the last to go.
    InstalacionPrueba inst;
    plataforma::RegistroMensajesEnUso registro;
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, FabricaVentanaRegistro> fabrica;
    plataforma::ServicioEnUso<programa::IFabricaImportador, programa::FabricaImportadorSinAnterior> importador;
    std::unique_ptr<programa::F_DECLARANTE_LISTA> frm;
};

TEST_F(ListaDeclarantes, CargaOrdenadaPorNombreYSeleccionaElDado) {
    // Stored in an order that is neither by name nor the reverse: sorting gives ABAROA, MENDI,
    // ZUBIA, hence the NIFs 2, 3, 1. An unsorted list, or one sorted by NIF, would fail.
    Alta({{"11111111H", "ZUBIA"}, {"22222222J", "ABAROA"}, {"33333333P", "MENDI"}});
    // Blanks around the NIF and a lower-case letter must not prevent the match: " 33333333p " has
    // to select 33333333P.
    Abrir(strU(" 33333333p "));
    EXPECT_TRUE(frm->booActivo);
    EXPECT_EQ(lstNifs(), (QStringList{strU("22222222J"), strU("33333333P"), strU("11111111H")}));
    EXPECT_EQ(strNifSeleccionado(), strU("33333333P"));
    EXPECT_EQ(frm->findChild<QLabel*>(strU("lblTitulo_0"))->text(), strU("Lista de Declarantes"));
    EXPECT_EQ(cmd(0)->text(), strU("&Nuevo"));
    for (int i : {0, 1, 2, 3, 4, 5, 6}) EXPECT_TRUE(cmd(i)->isEnabled()) << i;
    Foto("F_DECLARANTE_LISTA_C.png");

    // Command 4 closes the list, and booActivo has to be False as soon as the call returns. The
    // count that follows shows that neither the load nor the closing raised a box.
    frm->cmd_Click(4);
    EXPECT_FALSE(frm->booActivo);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

TEST_F(ListaDeclarantes, EnEuskera) {
    Alta({{"11111111H", "ZUBIA"}});
    Abrir(QString(), strU("E"));
    EXPECT_EQ(frm->findChild<QLabel*>(strU("lblTitulo_0"))->text(), strU("Aitortzaileen zerrenda"));
    EXPECT_EQ(cmd(4)->text(), strU("I&rten"));
    // No filer asked for: the grid's own first row.
    EXPECT_EQ(grid()->currentRow(), 0);
    Foto("F_DECLARANTE_LISTA_E.png");
}

// Deleting selects the filer that followed; after the last row nothing is preselected.
TEST_F(ListaDeclarantes, BorrarSeleccionaElSiguiente) {
    Alta({{"11111111H", "ANDER"}, {"22222222J", "BEGOÑA"}, {"33333333P", "CARMEN"}});
    ASSERT_TRUE(booEjecutar(strU("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ('22222222J')")));
    Abrir(strU("22222222J"));
    // The answer is set before the command, because the question is asked and answered inside
    // cmd_Click.
    registro->Responder(plataforma::Respuesta::Si);
    frm->cmd_Click(2);
    // Fatal on purpose: the next lines read the first message, which does not exist when the
    // record is empty.
    ASSERT_GE(registro->Count(), 1);
    EXPECT_EQ(registro->Mensajes().first().strTitulo, strU("Borrar declarante"));
    EXPECT_EQ(registro->Mensajes().first().botones, plataforma::Botones::SiNo);
    EXPECT_EQ(lstNifs(), (QStringList{strU("11111111H"), strU("33333333P")}));
    EXPECT_EQ(strNifSeleccionado(), strU("33333333P"));
    EXPECT_EQ(intFilas("PERSONAS", strU("22222222J")), 0);
    EXPECT_EQ(intFilas("MARCAS_IMPORTACION WHERE IDENTIFICADOR = '22222222J' OR IDENTIFICADOR", strU("-")), 0);

    // CARMEN, now selected, is the last row, so no filer follows it. ANDER remains at row 0, and
    // the single recorded box is the question itself.
    registro->Limpiar();
    registro->Responder(plataforma::Respuesta::Si);
    frm->cmd_Click(2);
    EXPECT_EQ(lstNifs(), QStringList{strU("11111111H")});
    EXPECT_EQ(grid()->currentRow(), 0);
    EXPECT_EQ(registro->Count(), 1) << registro->Ultimo().strTexto.toStdString();
}

TEST_F(ListaDeclarantes, BorrarRespondiendoNoNoBorraYDejaElBloqueo) {
    Alta({{"11111111H", "ANDER"}});
    Abrir(strU("11111111H"));
    // With No as the answer the person's row and the grid stay as they were. The question comes
    // after the filer has been locked, and the lock outlasts the answer, which the second network
    // manager below proves.
    registro->Responder(plataforma::Respuesta::No);
    frm->cmd_Click(2);
    EXPECT_EQ(intFilas("PERSONAS", strU("11111111H")), 1);
    EXPECT_EQ(lstNifs(), QStringList{strU("11111111H")});
    // Another workstation finds the filer locked.
    programa::clsGestorRed objOtro;
    QString strUsuarios = inst.strFichero(strU("_Usuarios"));
    ASSERT_TRUE(objOtro.booInicializar(strUsuarios));
    // The second manager stands for another workstation by using the same users file and the same
    // network database as the program under test. The path is set before connecting, since the
    // connection needs it.
    objOtro.strBD_RED = inst.strFichero(strU("QH582N05.MDB"));
    ASSERT_TRUE(objOtro.booConectarAccesoCompartido());
    EXPECT_FALSE(objOtro.booBloquear(strU("DECLARANTE"), strU("11111111H")));
}

// A filer that another workstation holds is neither changed nor deleted here.
TEST_F(ListaDeclarantes, DeclaranteBloqueadoPorOtroPuesto) {
    Alta({{"11111111H", "ANDER"}, {"22222222J", "BEGOÑA"}});
    programa::clsGestorRed objOtro;
    QString strUsuarios = inst.strFichero(strU("_Usuarios"));
    ASSERT_TRUE(objOtro.booInicializar(strUsuarios));
    objOtro.strBD_RED = inst.strFichero(strU("QH582N05.MDB"));
    ASSERT_TRUE(objOtro.booConectarAccesoCompartido());
    // Taken before the list opens, so this workstation meets a filer that is already held.
    ASSERT_TRUE(objOtro.booBloquear(strU("DECLARANTE"), strU("22222222J")));

    Abrir(strU("22222222J"));
    // Commands 1 and 2 are change and delete. The record is cleared for each, so the count of 1
    // means that the refusal was the sole box and that no deletion question came before it.
    for (int intComando : {1, 2}) {
        SCOPED_TRACE(intComando);
        registro->Limpiar();
        frm->cmd_Click(intComando);
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTexto, strU("Otro puesto está utilizando este declarante. Inténtelo más tarde."));
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Lista de Declarantes"));
        EXPECT_TRUE(QApplication::topLevelWidgets().size() >= 1);
        EXPECT_EQ(strNifSeleccionado(), strU("22222222J"));
        EXPECT_EQ(intFilas("PERSONAS", strU("22222222J")), 1);
        for (int i : {0, 1, 2, 4}) EXPECT_TRUE(cmd(i)->isEnabled()) << i;
    }
}

// With no filer every command but new and close does nothing, and the buttons keep their state.
TEST_F(ListaDeclarantes, ListaVacia) {
    Abrir();
    EXPECT_TRUE(lstNifs().isEmpty());
    // Both commands need a filer. The grid's blank row must not count as one: no box appears, no
    // window opens and the list stays active.
    for (int i : {1, 2}) {
        frm->cmd_Click(i);
        EXPECT_TRUE(cmd(i)->isEnabled()) << i;
    }
    EXPECT_EQ(registro->Count(), 0) << lstTitulos(registro).join(strU(" | ")).toStdString() << registro->Ultimo().strTexto.toStdString();
    EXPECT_TRUE(frm->booActivo);
}

// A new filer stored in the entry window is selected after the reload; one abandoned leaves nothing
// preselected.
TEST_F(ListaDeclarantes, NuevoDeclarante) {
    Alta({{"11111111H", "ANDER"}, {"22222222J", "BEGOÑA"}});
    Abrir(strU("11111111H"));
    AlAbrirseLaEntrada([&](programa::F_DECLARANTE& e) {
        // What a successful accept leaves behind: the stored filer.
        Alta({{"33333333P", "CARMEN"}});
        // The row added above only makes the filer appear in the reloaded grid. What selects it is
        // this object in DatosGrabados, under the same DECLARANTE key that Datos uses.
        auto obj = std::make_shared<gestor_objetos::ObjetoMemoria>();
        obj->Add(plataforma::Variante(strU("33333333P")), strU("NIF"));
        e.DatosGrabados.Add(obj, strU("DECLARANTE"));
        e.close();
    });
    frm->cmd_Click(0);
    EXPECT_EQ(lstNifs(), (QStringList{strU("11111111H"), strU("22222222J"), strU("33333333P")}));
    EXPECT_EQ(strNifSeleccionado(), strU("33333333P"));

    // DatosGrabados stays empty this time. CARMEN was selected before the command, and yet the
    // grid ends on row 0, so the earlier selection is not carried over.
    AlAbrirseLaEntrada([](programa::F_DECLARANTE& e) { e.close(); });
    frm->cmd_Click(0);
    EXPECT_EQ(grid()->currentRow(), 0);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// A change (also a double click) opens the filer locked, and the lock goes when the window closes.
TEST_F(ListaDeclarantes, ModificarConElDeclaranteBloqueado) {
    Alta({{"11111111H", "ANDER"}, {"22222222J", "BEGOÑA"}});
    Abrir(strU("22222222J"));
    programa::clsGestorRed objOtro;
    QString strUsuarios = inst.strFichero(strU("_Usuarios"));
    ASSERT_TRUE(objOtro.booInicializar(strUsuarios));
    objOtro.strBD_RED = inst.strFichero(strU("QH582N05.MDB"));
    ASSERT_TRUE(objOtro.booConectarAccesoCompartido());

    for (bool booDobleClic : {false, true}) {
        SCOPED_TRACE(booDobleClic);
        // The action runs while the window is open, so it notes what it sees in these locals, and
        // the expectations come after the window has closed. Capturing them by reference holds
        // because the command returns only after that.
        QString strNifEntrada;
        bool booBloqueadoMientras = false;
        bool booBotonesInactivos = false;
        AlAbrirseLaEntrada([&](programa::F_DECLARANTE& e) {
            const auto* obj = e.Datos.Item(strU("DECLARANTE"));
            if (obj && (*obj)->Item(strU("NIF"))) strNifEntrada = (*obj)->Item(strU("NIF"))->strTexto();
            // A refused lock on the other manager shows that this workstation holds the filer at
            // that moment.
            booBloqueadoMientras = !objOtro.booBloquear(strU("DECLARANTE"), strU("22222222J"));
            booBotonesInactivos = !cmd(0)->isEnabled() && !cmd(4)->isEnabled();
            e.close();
        });
        if (booDobleClic) {
            // A user's double click: the first press selects the cell, the second one opens it.
            const QPoint pos = grid()->visualItemRect(grid()->item(1, 1)).center();
            // Sent to the viewport, which is the widget that receives the mouse in an item view
            // and whose coordinates visualItemRect uses. Row 1 is BEGOÑA, the second name in
            // order.
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, pos);
            QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, pos);
        } else {
            frm->cmd_Click(1);
        }
        EXPECT_EQ(strNifEntrada, strU("22222222J"));
        EXPECT_TRUE(booBloqueadoMientras);
        EXPECT_TRUE(booBotonesInactivos);
        EXPECT_EQ(strNifSeleccionado(), strU("22222222J"));
        EXPECT_TRUE(cmd(0)->isEnabled());
        // Released with the window: the other workstation gets it now, and gives it back.
        EXPECT_TRUE(objOtro.booBloquear(strU("DECLARANTE"), strU("22222222J")));
        // Needed for the second pass of the loop: if the other manager kept the lock, the double
        // click would be refused.
        objOtro.Desbloquear(strU("DECLARANTE"), strU("22222222J"));
    }
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

}  // namespace

namespace {

// Other Options with the mouse, then the popup's item, as a user would; false when the popup did not open.
bool booElegirDocumento(QPushButton* p_cmd, programa::F_DECLARANTE_LISTA& p_frm, int p_intItem) {
    // Goes through real mouse events, so it also covers the button's link to the popup and the
    // items' links to their handlers, which a direct call to the handler would skip.
    QTest::mouseClick(p_cmd, Qt::LeftButton);
    auto* pMenu = p_frm.findChild<QMenu*>(strU("mnuOtrasOpciones"));
    if (!pMenu || !QTest::qWaitFor([pMenu] { return pMenu->isVisible(); }, soporte_pruebas::kMsGuardaCuelgue)) return false;
    pMenu->grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(strU("mnuOtrasOpciones_%1_%2.png").arg(p_frm.strIdioma).arg(p_intItem)));
    QAction* pItem = pMenu->findChild<QAction*>(strU("mnuDAdjuntos_%1").arg(p_intItem));
    // The action may belong to the menu or to the form, so both are searched before giving up.
    if (!pItem) pItem = p_frm.findChild<QAction*>(strU("mnuDAdjuntos_%1").arg(p_intItem));
    if (!pItem) return false;
    // The item has no widget of its own. Its rectangle within the menu gives the point to move to
    // and click.
    const QRect rect = pMenu->actionGeometry(pItem);
    QTest::mouseMove(pMenu, rect.center());
    QTest::mouseClick(pMenu, Qt::LeftButton, {}, rect.center());
    return true;
}

}  // namespace

// Each item of the documents popup opens its document on the selected filer: the filer's ten properties
// in the order the document takes them, the address of street type and street; the concept and the
// office of the list's language, and the test flag of a test build.
TEST_F(ListaDeclarantes, DocumentosDelDeclaranteSeleccionado) {
    plataforma::ServicioEnUso<documentos::IFabricaVentanasDocumentos, FabricaDocumentosRegistro> fabricaDocumentos;
    Alta({{"11111111H", "ZUBIA ETXEA, ANE"}, {"22222222J", "ABAROA"}});
    // The street is stored with a trailing blank and must come out as "CL NAGUSIA", with a single
    // blank between type and street and none at the end.
    ASSERT_TRUE(booEjecutar(strU("UPDATE PERSONAS SET SIGLAS = 'CL', CALLE = 'NAGUSIA ', PORTAL = '12B', "
                                 "ESCALERA = 'D', PISO = '3', MANO = 'IZ', MUNICIPIO = 'LAUDIO', PROVINCIA = 'ARABA', "
                                 "CP = '01400', TELEFONO = '945000000' WHERE NIF = '11111111H'")));
    ASSERT_TRUE(booEjecutar(strU("UPDATE PERSONAS SET CALLE = ' PLAZA  ' WHERE NIF = '22222222J'")));
    // Twelve entries for ten properties: TEL and EMAIL are expected empty, even though a telephone
    // is stored for this person.
    const QStringList lstZubia = {
        strU("NIF=11111111H"), strU("NOM=ZUBIA ETXEA, ANE"), strU("CPO=01400"), strU("VIA=CL NAGUSIA"),
        strU("MUN=LAUDIO"),    strU("NUM=12B"),             strU("PISO=3"),    strU("PRO=ARABA"),
        strU("ESC=D"),         strU("PTA=IZ"),              strU("TEL="),      strU("EMAIL="),
    };
    // The cases cover the three items, both languages, a complete and a nearly blank filer, and
    // revisions of zero and above. The watermark follows the revision: 0 expects none, 2 and 4
    // expect it.
    const struct {
        int intItem;
        const char* szIdioma;
        const char* szNif;
        int intRevision;
        const char* szVentana;
    } kCasos[] = {
        {1, "C", "11111111H", 0, "F_RECTIF"},
        {2, "C", "11111111H", 2, "F_REQUER"},
        {3, "E", "11111111H", 0, "F_RECURSO"},
        {3, "C", "22222222J", 4, "F_RECURSO"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::to_string(c.intItem) + c.szIdioma + c.szNif);
        Abrir(strU(c.szNif), strU(c.szIdioma));
        // The factory's record lives through the whole loop. Emptying it makes first() below this
        // case's document and lets the closing size check catch a second one.
        fabricaDocumentos->lstMostrados.clear();
        // Sets the version for this case and must stay alive until the document has been opened,
        // since the watermark is decided from it.
        plataforma::VersionEnUso version(3, 1, c.intRevision);
        ASSERT_TRUE(booElegirDocumento(cmd(6), *frm, c.intItem));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fabricaDocumentos->lstMostrados.isEmpty(); }, soporte_pruebas::kMsGuardaCuelgue));
        const DocumentoMostrado& d = fabricaDocumentos->lstMostrados.first();
        EXPECT_EQ(d.strVentana, strU(c.szVentana));
        EXPECT_EQ(d.strIdioma, strU(c.szIdioma));
        EXPECT_EQ(d.strModelo, strU("582"));
        const bool booCastellano = c.szIdioma[0] == 'C';
        EXPECT_EQ(d.lstConceptos, QStringList{booCastellano ? strU("I.R.P.F PAGO FRACCIONADO Modelo 582")
                                                            : strU("P.F.E.Z ZATIKAKO ORDAINKETA 582 Eredua")});
        EXPECT_EQ(d.strOrgano,
                  booCastellano ? strU("ADMINISTRACION TRIBUTOS DIRECTOS") : strU("ZUZENEKO ZERGEN ADMINISTRAZIOA"));
        EXPECT_EQ(d.booMarcaAgua, c.intRevision > 0);
        EXPECT_EQ(d.pImpresora, &programa::ImpresoraDocumentos());
        EXPECT_TRUE(d.booPrimero);
        // Turned into a string because comparing two character pointers would compare addresses
        // and not the text.
        if (c.szNif == std::string("11111111H")) {
            EXPECT_EQ(d.lstPrimero, lstZubia);
        } else {
            // No street type: the street alone, trimmed; the blank properties are handed blank.
            EXPECT_EQ(d.lstPrimero.mid(0, 4), (QStringList{strU("NIF=22222222J"), strU("NOM=ABAROA"), strU("CPO="),
                                                           strU("VIA=PLAZA")}));
        }
        // The list works on, with its controls as before.
        for (int i : {0, 1, 2, 3, 4, 5, 6}) EXPECT_TRUE(cmd(i)->isEnabled()) << i;
        EXPECT_TRUE(frm->booActivo);
        EXPECT_EQ(fabricaDocumentos->lstMostrados.size(), 1);
    }
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// Opened from the keyboard the documents popup opens at its button, wherever the pointer rests; clicked,
// it opens at the pointer, which is on the button.
TEST_F(ListaDeclarantes, OtrasOpcionesSeAbreJuntoASuBoton) {
    Alta({{"11111111H", "ZUBIA"}, {"22222222J", "ABAROA"}});
    // Each way of opening is a function that runs after Abrir has made a new list. The first
    // captures this and reads frm when it runs, so it reaches the current window.
    const struct {
        const char* szForma;
        std::function<void(QPushButton&)> fnAbrir;
        bool booEnElPuntero;
    } kFormas[] = {
        {"Alt+O", [this](QPushButton&) { QTest::keyClick(frm.get(), Qt::Key_O, Qt::AltModifier); }, false},
        {"espacio",
         [](QPushButton& b) {
             b.setFocus(Qt::TabFocusReason);
             QTest::keyClick(&b, Qt::Key_Space);
         },
         false},
        {"clic",
         [](QPushButton& b) {
             // The pointer itself is placed where the click goes, because the expectation below
             // compares the popup with QCursor::pos().
             QCursor::setPos(b.mapToGlobal(QPoint(b.width() / 3, b.height() / 2)));
             QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(b.width() / 3, b.height() / 2));
         },
         true},
    };
    for (const auto& f : kFormas) {
        SCOPED_TRACE(f.szForma);
        Abrir(strU("11111111H"));
        frm->activateWindow();
        // The Alt+O shortcut works only in the active window, so the test waits for activation
        // before sending keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        QPushButton& boton = *cmd(6);
        // The pointer rests far from the button, in the screen's opposite corner.
        const QRect rctBoton(boton.mapToGlobal(QPoint(0, 0)), boton.size());
        const QRect rctPantalla = frm->screen()->geometry();
        // A button right of the screen's centre sends the pointer to the bottom left corner, any
        // other to the bottom right. A popup opened at the pointer would then lie well away from
        // the button and fail the check.
        QCursor::setPos(rctBoton.center().x() > rctPantalla.center().x() ? rctPantalla.bottomLeft()
                                                                         : rctPantalla.bottomRight());
        auto* pMenu = frm->findChild<QMenu*>(strU("mnuOtrasOpciones"));
        ASSERT_TRUE(pMenu);
        f.fnAbrir(boton);
        ASSERT_TRUE(QTest::qWaitFor([pMenu] { return pMenu->isVisible(); }, soporte_pruebas::kMsGuardaCuelgue));
        // The window with the popup drawn where it opened.
        QPixmap pix = frm->grab();
        {
            // The popup is a window of its own and is missing from the list's picture, so it is
            // drawn in at its position. The block ends the painter before the pixmap is saved.
            QPainter p(&pix);
            p.drawPixmap(frm->mapFromGlobal(pMenu->pos()), pMenu->grab());
        }
        pix.save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(strU("F_DECLARANTE_LISTA_otras_opciones_%1.png").arg(strU(f.szForma).remove(u'+'))));
        // Both checks grow this rectangle by one pixel because QRect edges are inclusive. A button
        // covering rows 100 to 129 and a menu starting at 130 touch without intersecting; grown to
        // 129, the menu meets it.
        const QRect rctMenu = pMenu->geometry();
        if (f.booEnElPuntero) {
            // At the pointer, moved in only where the screen ends.
            EXPECT_TRUE(rctMenu.adjusted(-1, -1, 1, 1).contains(QCursor::pos()));
            EXPECT_EQ(rctMenu.top(), QCursor::pos().y());
        } else {
            // Below the button, or above it where the screen ends, touching it.
            EXPECT_TRUE(rctMenu.adjusted(-1, -1, 1, 1).intersects(rctBoton))
                << rctMenu.x() << "," << rctMenu.y() << " " << rctBoton.x() << "," << rctBoton.y();
            EXPECT_FALSE(rctMenu.contains(QCursor::pos()));
        }
        pMenu->close();
    }
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// The arrows move the current row, and the highlight stays on all of its cells and on no other.
TEST_F(ListaDeclarantes, LasFlechasMuevenLaFilaEnteraSeleccionada) {
    Alta({{"11111111H", "ZUBIA"}, {"22222222J", "ABAROA"}, {"33333333P", "MENDI"}});
    Abrir(strU("22222222J"));
    QTableWidget& grd = *grid();
    grd.setFocus(Qt::TabFocusReason);
    // The cases form one path, each starting where the last ended: from ABAROA down to MENDI, up
    // again, right without leaving the row, down to MENDI, and with Ctrl down to ZUBIA. The Ctrl
    // case matters because a grid with extended selection would move the current cell and leave
    // the highlight behind.
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char* szNif;
    } kTeclas[] = {
        // In name order: ABAROA, MENDI, ZUBIA.
        {Qt::Key_Down, Qt::NoModifier, "33333333P"},
        {Qt::Key_Up, Qt::NoModifier, "22222222J"},
        {Qt::Key_Right, Qt::NoModifier, "22222222J"},
        {Qt::Key_Down, Qt::NoModifier, "33333333P"},
        {Qt::Key_Down, Qt::ControlModifier, "11111111H"},
    };
    for (const auto& t : kTeclas) {
        SCOPED_TRACE(std::to_string(t.tecla) + " " + t.szNif);
        QTest::keyClick(&grd, t.tecla, t.modificadores);
        const int intFila = grd.currentRow();
        ASSERT_GE(intFila, 0);
        EXPECT_EQ(grd.item(intFila, 0)->text(), strU(t.szNif));
        QStringList lstSeleccion, lstFila;
        for (const QTableWidgetItem* pItem : grd.selectedItems())
            lstSeleccion << strU("%1,%2").arg(pItem->row()).arg(pItem->column());
        // The selected cells come in no promised order, so they are sorted before the comparison.
        // Sorting as text matches the column order while column numbers have one digit.
        lstSeleccion.sort();
        for (int c = 0; c < grd.columnCount(); ++c) lstFila << strU("%1,%2").arg(intFila).arg(c);
        EXPECT_EQ(lstSeleccion, lstFila);
    }
    Foto("F_DECLARANTE_LISTA_fila_entera.png");
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// Without a filer selected the popup opens nothing; the popup's items carry the screen's captions.
TEST_F(ListaDeclarantes, DocumentosSinDeclaranteSeleccionado) {
    plataforma::ServicioEnUso<documentos::IFabricaVentanasDocumentos, FabricaDocumentosRegistro> fabricaDocumentos;
    Abrir();
    auto* pMenu = frm->findChild<QMenu*>(strU("mnuOtrasOpciones"));
    ASSERT_TRUE(pMenu);
    QStringList lstTextos;
    for (QAction* a : pMenu->actions()) lstTextos << a->text();
    EXPECT_EQ(lstTextos, (QStringList{strU("Escrito de Rectificación"), strU("Contestación a Requerimiento"),
                                      strU("Recurso de Reposición")}));
    QTest::mouseClick(cmd(6), Qt::LeftButton);
    // Gives a popup that opens late the chance to appear before the test states that it did not.
    soporte_pruebas::ProcesarEventosPendientes();
    EXPECT_FALSE(pMenu->isVisible());
    // With the popup closed its items cannot be clicked, so their handler is called directly. It
    // has to refuse by itself when no filer is selected.
    for (int i = 1; i <= 3; ++i) frm->mnuDAdjuntos_Click(i);
    EXPECT_TRUE(fabricaDocumentos->lstMostrados.isEmpty());
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}
