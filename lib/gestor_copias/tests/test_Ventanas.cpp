/*
 * Opens the save dialog, the choose dialog and the content report, and checks their texts, lists,
 * sizes and results while they run. Each test queues its actions in a guion before the call that
 * shows the window, since that call returns after the window has closed: Mirar inspects it and
 * leaves it open, and a later action presses a button or rejects it. What the user decided is then
 * read from the dialog or the ClsLLamarInforme object. The report tests share a fixture whose
 * database, INI file and message register last for a whole test, so one opening can see what an
 * earlier one stored.
 */
#include "soporte_copias.h"

#include "gestor_copias/ClsLLamarInforme.h"
#include "gestor_copias/F_ELEGIR.h"
#include "gestor_copias/F_GUARDAR.h"
#include "gestor_copias/ListasFicheros.h"

#include "gestor_pantallas/ConversionTwips.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

using namespace soporte_copias;
using acciones_ventanas::Mirar;
using acciones_ventanas::Pulsar;

namespace {

// A picture that cannot be written fails the test but does not stop it. A name used twice
// overwrites the earlier picture, so callers add the language or the case to it.
void Foto(QDialog& p_dlg, const QString& p_strNombre) {
    const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + QStringLiteral(".png"));
    EXPECT_TRUE(p_dlg.grab().save(strRuta)) << strRuta.toStdString();
}

// The text comes back with its mnemonic mark, as in "&Aceptar", so the expected strings carry the
// ampersand too. The button must exist: the result of findChild is used directly.
QString strTexto(QDialog& p_dlg, const char* p_szBoton) {
    return p_dlg.findChild<QAbstractButton*>(QString::fromLatin1(p_szBoton))->text();
}

// An empty language is a case of its own and expects the same texts as "C".
TEST(VentanasCopias, GuardarEnLosDosIdiomas) {
    QTemporaryDir dir;
    const struct {
        const char* strIdioma;
        const char* strTitulo;
        const char* strAceptar;
        const char* strCancelar;
    } casos[] = {
        {"C", "Indicar el nombre del fichero donde crear la copia de seguridad", "&Aceptar", "&Cancelar"},
        {"", "Indicar el nombre del fichero donde crear la copia de seguridad", "&Aceptar", "&Cancelar"},
        {"E", "Adierazi segurtasun kopia gordeko den fitxategiaren izena", "&Onartu", "&Ezeztatu"},
    };
    for (const auto& caso : casos) {
        plataforma::GuionVentanasEnUso guion;
        gestor_copias::F_GUARDAR dlg;
        dlg.strIdioma = QString::fromLatin1(caso.strIdioma);
        dlg.strPathDefecto = dir.path();
        dlg.strArchivoDefecto = QStringLiteral("Copia Seguridad 582 2006");
        // Capturing by reference works because the action runs inside Mostrar, while caso and dlg
        // are still alive.
        guion->Actuar(Mirar("F_GUARDAR", [&](QDialog& p_dlg) {
            EXPECT_EQ(p_dlg.windowTitle(), QString::fromUtf8(caso.strTitulo));
            EXPECT_EQ(strTexto(p_dlg, "Cmd_0"), QString::fromUtf8(caso.strAceptar));
            EXPECT_EQ(strTexto(p_dlg, "Cmd_1"), QString::fromUtf8(caso.strCancelar));
            // A failed ASSERT leaves just this lambda: the queued Cmd_1 still follows, and the
            // checks after Mostrar still run.
            ASSERT_TRUE(p_dlg.findChild<QComboBox*>(QStringLiteral("Unidad")));
            ASSERT_TRUE(p_dlg.findChild<QListWidget*>(QStringLiteral("Carpeta")));
            EXPECT_EQ(p_dlg.findChild<QLineEdit*>(QStringLiteral("txtArchivo"))->text(), QStringLiteral("Copia Seguridad 582 2006"));
            // The empty language gets the name "vacio", so its picture is F_GUARDAR_vacio.png and
            // does not end in a bare underscore.
            Foto(p_dlg, QStringLiteral("F_GUARDAR_") + (caso.strIdioma[0] ? QString::fromLatin1(caso.strIdioma) : QStringLiteral("vacio")));
            // Emptying the name disables accept, a character enables it again.
            acciones_ventanas::Escribir("F_GUARDAR", "txtArchivo", QString())(p_dlg);
            EXPECT_FALSE(p_dlg.findChild<QPushButton*>(QStringLiteral("Cmd_0"))->isEnabled());
            // Escribir returns an action; calling it on p_dlg at once types inside this step
            // rather than adding one to the queue.
            acciones_ventanas::Escribir("F_GUARDAR", "txtArchivo", QStringLiteral("x"))(p_dlg);
            EXPECT_TRUE(p_dlg.findChild<QPushButton*>(QStringLiteral("Cmd_0"))->isEnabled());
        }));
        // The name box holds "x" by now and accept is enabled, so the empty result below shows
        // that cancelling drops a valid name.
        guion->Actuar(Pulsar("F_GUARDAR", "Cmd_1"));
        dlg.Mostrar();
        EXPECT_FALSE(dlg.booAceptar);
        EXPECT_TRUE(dlg.strArchivoEscogido().isEmpty());
    }
}

// The name is cut at its first dot, not its last, before .ZRM is added: "copia.2006.old" gives
// "copia.ZRM". Nothing stands before the dot in ".oculta", so the extension alone remains. Blanks
// go from the ends and stay between words.
TEST(VentanasCopias, GuardarFuerzaLaExtension) {
    QTemporaryDir dir;
    const struct {
        const char* strEscrito;
        const char* strNombre;
    } casos[] = {{"copia", "copia.ZRM"}, {"copia.bak", "copia.ZRM"}, {"copia.2006.old", "copia.ZRM"}, {".oculta", ".ZRM"},
                 {"  con blancos  ", "con blancos.ZRM"}};
    for (const auto& caso : casos) {
        plataforma::GuionVentanasEnUso guion;
        // One action is enough here, as GuardarComo both types the name and accepts the window.
        guion->Actuar(GuardarComo(QString::fromLatin1(caso.strEscrito)));
        gestor_copias::F_GUARDAR dlg;
        dlg.strPathDefecto = dir.path();
        dlg.Mostrar();
        EXPECT_TRUE(dlg.booAceptar);
        EXPECT_EQ(dlg.strArchivoEscogido(), dir.path() + u'/' + QString::fromLatin1(caso.strNombre)) << caso.strEscrito;
    }
    // The close box decides nothing.
    plataforma::GuionVentanasEnUso guion;
    // Rejecting the dialog is what Qt does for the close box, so no button takes part.
    guion->Actuar([](QDialog& p_dlg) { p_dlg.reject(); });
    gestor_copias::F_GUARDAR dlg;
    dlg.strPathDefecto = dir.path();
    dlg.Mostrar();
    EXPECT_FALSE(dlg.booAceptar);
    EXPECT_TRUE(dlg.strArchivoEscogido().isEmpty());
}

// The folder holds two backups whose extensions differ in case, one text file, and a subfolder
// with a single backup, so each filter and folder gives a different count: 2, 3 and 1.
TEST(VentanasCopias, ElegirFiltrosCarpetasYTextos) {
    QTemporaryDir dir;
    // The subfolder has to exist before sub/d.ZRM is written into it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    for (const char* str : {"a.ZRM", "b.zrm", "c.txt", "sub/d.ZRM"}) soporte_pruebas::booEscribirFichero(dir.filePath(QString::fromLatin1(str)), "x");
    for (const char* strIdioma : {"C", "E"}) {
        const bool booEus = strIdioma[0] == 'E';
        plataforma::GuionVentanasEnUso guion;
        gestor_copias::F_ELEGIR dlg;
        dlg.strIdioma = QString::fromLatin1(strIdioma);
        dlg.strPathDefecto = dir.path();
        // The two blanks in the Basque text are deliberate input: the filter's caption below must
        // show them unchanged.
        dlg.AddExtension(QStringLiteral("*.ZRM"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun  kopia"));
        guion->Actuar(Mirar("F_ELEGIR", [&](QDialog& p_dlg) {
            EXPECT_EQ(p_dlg.windowTitle(), booEus ? QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia")
                                                  : QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar"));
            EXPECT_EQ(strTexto(p_dlg, "Cmd_0"), booEus ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
            EXPECT_EQ(strTexto(p_dlg, "Cmd_1"), booEus ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
            auto* pCbo = p_dlg.findChild<QComboBox*>(QStringLiteral("cboExtension"));
            // One filter was added, and the dialog puts the all-files one after it.
            ASSERT_EQ(pCbo->count(), 2);
            EXPECT_EQ(pCbo->itemText(0), booEus ? QStringLiteral("Segurtasun  kopia (*.ZRM)") : QStringLiteral("Copia de seguridad (*.ZRM)"));
            EXPECT_EQ(pCbo->itemText(1), booEus ? QStringLiteral("Artxivo Guztiak (*.*)") : QStringLiteral("Todos los archivos (*.*)"));
            auto* pArchivos = p_dlg.findChild<QListWidget*>(QStringLiteral("Archivo"));
            // The pattern *.ZRM ignores case, so b.zrm is listed as well; c.txt is left out, and
            // so is the backup in the subfolder.
            ASSERT_EQ(pArchivos->count(), 2);
            EXPECT_EQ(pArchivos->item(0)->text(), QStringLiteral("a.ZRM"));
            EXPECT_EQ(pArchivos->item(1)->text(), QStringLiteral("b.zrm"));
            // No file has been chosen yet, so there is nothing to accept.
            EXPECT_FALSE(p_dlg.findChild<QPushButton*>(QStringLiteral("Cmd_0"))->isEnabled());
            Foto(p_dlg, QStringLiteral("F_ELEGIR_") + QString::fromLatin1(strIdioma));
            // The all-files filter lists the text file too.
            pCbo->setCurrentIndex(1);
            // Changing the index from code does not emit activated, which Qt keeps for a choice by
            // the user, so the test emits it by hand.
            emit pCbo->activated(1);
            EXPECT_EQ(pArchivos->count(), 3);
            // Into the subfolder by its folder item.
            auto* pCarpetas = p_dlg.findChild<QListWidget*>(QStringLiteral("Carpeta"));
            const QList<QListWidgetItem*> lstSub = pCarpetas->findItems(QStringLiteral("sub"), Qt::MatchEndsWith);
            ASSERT_EQ(lstSub.size(), 1);
            // visualItemRect answers in viewport coordinates, which is why the clicks go to the
            // viewport and not to the list itself.
            const QPoint pto = pCarpetas->visualItemRect(lstSub.first()).center();
            QTest::mouseClick(pCarpetas->viewport(), Qt::LeftButton, {}, pto);
            QTest::mouseDClick(pCarpetas->viewport(), Qt::LeftButton, {}, pto);
            // Still under the all-files filter, the list shows d.ZRM alone: the parent's three
            // files are gone.
            ASSERT_EQ(pArchivos->count(), 1);
        }));
        // This action depends on the one before it, which left the window inside the subfolder;
        // d.ZRM is not listed in the starting folder.
        guion->Actuar(Elegir(QStringLiteral("d.ZRM")));
        dlg.Mostrar();
        EXPECT_TRUE(dlg.booAceptar);
        // The result follows the folder moved to, not strPathDefecto.
        EXPECT_EQ(dlg.strArchivoEscogido(), dir.filePath(QStringLiteral("sub/d.ZRM")));
    }
    // Cancel leaves nothing chosen.
    plataforma::GuionVentanasEnUso guion;
    guion->Actuar(Pulsar("F_ELEGIR", "Cmd_1"));
    gestor_copias::F_ELEGIR dlg;
    dlg.strPathDefecto = dir.path();
    dlg.Mostrar();
    EXPECT_FALSE(dlg.booAceptar);
    EXPECT_TRUE(dlg.strArchivoEscogido().isEmpty());
}

// Both dialogs move by their drive and folder lists alike: a folder item by a double click, a drive
// by its root. The folder a dialog is in is the current item of its folder list.
TEST(VentanasCopias, UnidadYCarpetaLlevanAOtraCarpeta) {
    QTemporaryDir dir;
    const QString strDentro = dir.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(strDentro));
    // A generic lambda, so the same steps run on both dialog classes; it needs from them just
    // strPathDefecto and Mostrar.
    const auto probar = [&](auto& p_dlg, const char* p_szVentana) {
        SCOPED_TRACE(p_szVentana);
        plataforma::GuionVentanasEnUso guion;
        p_dlg.strPathDefecto = strDentro;
        guion->Actuar(Mirar(p_szVentana, [&](QDialog& p_ventana) {
            auto* pCarpetas = p_ventana.findChild<QListWidget*>(QStringLiteral("Carpeta"));
            auto* pUnidades = p_ventana.findChild<QComboBox*>(QStringLiteral("Unidad"));
            ASSERT_TRUE(pCarpetas && pUnidades);
            // Reads the current row anew on each call, so it gives the right folder after the list
            // has been filled again.
            const auto strActual = [pCarpetas] {
                return gestor_copias::listas::strRutaElemento(*pCarpetas, pCarpetas->currentRow());
            };
            EXPECT_EQ(strActual(), strDentro);
            int intPadre = -1;
            // The parent is found by its stored path rather than its text; -1 stays if no row has
            // it, and the check below stops before that reaches item().
            for (int i = 0; i < pCarpetas->count(); ++i)
                if (gestor_copias::listas::strRutaElemento(*pCarpetas, i) == dir.path()) intPadre = i;
            ASSERT_GE(intPadre, 0);
            const QPoint pto = pCarpetas->visualItemRect(pCarpetas->item(intPadre)).center();
            QTest::mouseClick(pCarpetas->viewport(), Qt::LeftButton, {}, pto);
            QTest::mouseDClick(pCarpetas->viewport(), Qt::LeftButton, {}, pto);
            // The double click made the parent the dialog's folder, and the current row moved to
            // it.
            EXPECT_EQ(strActual(), dir.path());
            // The drive is looked up by its item data, so the text shown in the box does not
            // matter. As with the filter, activated must be emitted after the index is set.
            const int intRaiz = pUnidades->findData(QDir::rootPath());
            ASSERT_GE(intRaiz, 0);
            pUnidades->setCurrentIndex(intRaiz);
            emit pUnidades->activated(intRaiz);
            EXPECT_EQ(strActual(), QDir::rootPath());
        }));
        guion->Actuar(Pulsar(p_szVentana, "Cmd_1"));
        p_dlg.Mostrar();
        // Zero pending actions proves that the window opened and both steps ran; otherwise the
        // checks inside Mirar could be skipped unnoticed.
        EXPECT_EQ(guion->lngAccionesPendientes(), 0);
    };
    gestor_copias::F_ELEGIR dlgElegir;
    probar(dlgElegir, "F_ELEGIR");
    gestor_copias::F_GUARDAR dlgGuardar;
    probar(dlgGuardar, "F_GUARDAR");
}

// Each test gets a new fixture, but openings within one test share the INI file and the message
// count. Tests that open the report more than once rely on that.
class Informe : public ::testing::Test {
protected:
    // A fatal failure here keeps the test's body from running on an empty database.
    void SetUp() override { ASSERT_TRUE(EntornoCopias::booLlenar(m_ent.strBD(), 12)); }
    // The report on the working folder's database, the window handled by p_accion, then closed by
    // p_szBoton (or by the close box when it is null).
    bool booMostrar(const QString& p_strIdioma, std::function<void(QDialog&)> p_accion, const char* p_szBoton) {
        // The guion lives for one call, so the pending count checked at the end belongs to this
        // opening alone.
        plataforma::GuionVentanasEnUso guion;
        guion->Actuar(Mirar("F_INFORME_CS", std::move(p_accion)));
        if (p_szBoton) guion->Actuar(Pulsar("F_INFORME_CS", p_szBoton));
        else guion->Actuar([](QDialog& p_dlg) { p_dlg.reject(); });
        gestor_copias::ClsLLamarInforme obj;
        obj.strBDE = m_ent.strBD();
        obj.strBDL = QStringLiteral(BASE_REFERENCIA);
        obj.strConfiguracion = m_ent.strIni();
        // Set m_strRutaCs before the call to show another path; strBDE remains the working
        // database either way.
        obj.strRutaCs(m_strRutaCs.isEmpty() ? m_ent.strBD() : m_strRutaCs);
        obj.strIdioma = p_strIdioma;
        obj.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
        obj.MostrarFormularioInforme();
        EXPECT_EQ(guion->lngAccionesPendientes(), 0);
        return obj.booAceptar;
    }
    // Texts come in the list's present row order, so calling it before and after a click on the
    // header shows the effect of sorting.
    static QStringList lstColumna(QDialog& p_dlg, int p_intColumna) {
        auto* pLista = p_dlg.findChild<QTreeWidget*>(QStringLiteral("LtCS"));
        QStringList lst;
        for (int i = 0; i < pLista->topLevelItemCount(); ++i) lst << pLista->topLevelItem(i)->text(p_intColumna);
        return lst;
    }
    // Clicks the middle of the section, away from the edges where a press would start a resize. A
    // section at 300 that is 100 wide is clicked at x = 350; the position already allows for
    // sideways scrolling.
    static void ClicCabecera(QDialog& p_dlg, int p_intSeccion) {
        QHeaderView* pCab = p_dlg.findChild<QTreeWidget*>(QStringLiteral("LtCS"))->header();
        QTest::mouseClick(pCab->viewport(), Qt::LeftButton, {},
                          QPoint(pCab->sectionViewportPosition(p_intSeccion) + pCab->sectionSize(p_intSeccion) / 2, pCab->height() / 2));
    }

    // Members are built in this order and destroyed in reverse, so m_tmp is there before m_ent and
    // outlives it.
    TemporalPropio m_tmp;
    EntornoCopias m_ent;
    plataforma::RegistroMensajesEnUso m_reg;
    // The backup's path the report shows, the working folder's database unless given.
    QString m_strRutaCs;
};

TEST_F(Informe, MuestraLosDeclarantesYOrdenaLosImportes) {
    // The answer must be registered before the window opens, since Cmd_0 asks its question while
    // booMostrar is still running.
    m_reg->Responder(plataforma::Respuesta::Si);
    const bool booAceptar = booMostrar(QStringLiteral("C"), [&](QDialog& p_dlg) {
        EXPECT_EQ(p_dlg.windowTitle(), QStringLiteral("Informe de la Copia de Seguridad"));
        EXPECT_EQ(p_dlg.findChild<QLabel*>(QStringLiteral("Lbl_4"))->text(), QStringLiteral("Nº Declarantes: 12"));
        // The path within its box, its file's name whole; whole in the tooltip.
        const QLabel* lblRuta = p_dlg.findChild<QLabel*>(QStringLiteral("LblDato_0"));
        // The label holds a text already cut to its box, so the full path has to be checked in the
        // tooltip.
        EXPECT_LE(lblRuta->fontMetrics().horizontalAdvance(lblRuta->text()), lblRuta->contentsRect().width());
        EXPECT_TRUE(lblRuta->text().endsWith(QStringLiteral("/QH582W05.MDB"))) << lblRuta->text().toStdString();
        EXPECT_EQ(lblRuta->toolTip(), m_ent.strBD());
        // isVisibleTo asks whether the label itself is hidden within the dialog, whatever the
        // state of the dialog on screen.
        EXPECT_FALSE(p_dlg.findChild<QLabel*>(QStringLiteral("Lbl_3"))->isVisibleTo(&p_dlg));
        EXPECT_FALSE(p_dlg.findChild<QLabel*>(QStringLiteral("LblDato_2"))->isVisibleTo(&p_dlg));
        // The summary caption stands where the presenter's stood, and the list is taller.
        EXPECT_EQ(p_dlg.findChild<QLabel*>(QStringLiteral("Lbl_2"))->y(), p_dlg.findChild<QLabel*>(QStringLiteral("Lbl_3"))->y());
        auto* pLista = p_dlg.findChild<QTreeWidget*>(QStringLiteral("LtCS"));
        ASSERT_EQ(pLista->columnCount(), 4);
        EXPECT_EQ(pLista->headerItem()->text(0), QStringLiteral("NIF"));
        EXPECT_EQ(pLista->headerItem()->text(3), QStringLiteral("Total a ingresar"));
        EXPECT_EQ(lstColumna(p_dlg, 3).first(), QStringLiteral("1.000,50"));
        Foto(p_dlg, QStringLiteral("F_INFORME_CS_C"));
        // Three clicks on the amounts: ascending, descending, ascending, as numbers.
        ClicCabecera(p_dlg, 3);
        EXPECT_EQ(lstColumna(p_dlg, 3).first(), QStringLiteral("1.000,50"));
        // Amounts are multiples of 1.000,50, up to 12 x 1.000,50 = 12.006,00. Sorted as plain
        // text, 9.004,50 would come last, so this row tells the two orders apart.
        EXPECT_EQ(lstColumna(p_dlg, 3).last(), QStringLiteral("12.006,00"));
        ClicCabecera(p_dlg, 3);
        EXPECT_EQ(lstColumna(p_dlg, 3).first(), QStringLiteral("12.006,00"));
        EXPECT_EQ(lstColumna(p_dlg, 3)[1], QStringLiteral("11.005,50"));
        EXPECT_EQ(lstColumna(p_dlg, 3).last(), QStringLiteral("1.000,50"));
        ClicCabecera(p_dlg, 3);
        EXPECT_EQ(lstColumna(p_dlg, 3).first(), QStringLiteral("1.000,50"));
        // The second smallest amount is 2 x 1.000,50; as plain text, 10.005,00 would stand here.
        EXPECT_EQ(lstColumna(p_dlg, 3)[1], QStringLiteral("2.001,00"));
        // Another column after it: ascending as text.
        ClicCabecera(p_dlg, 1);
        EXPECT_EQ(lstColumna(p_dlg, 1)[1], QStringLiteral("DECLARANTE 1"));
        // Text order puts 10 straight after 1; an order by number would have 2 here.
        EXPECT_EQ(lstColumna(p_dlg, 1)[2], QStringLiteral("DECLARANTE 10"));
    }, "Cmd_0");
    EXPECT_TRUE(booAceptar);
    // One message in all: the question asked on accepting.
    ASSERT_EQ(m_reg->Count(), 1);
    EXPECT_EQ(m_reg->Ultimo().strTitulo, QStringLiteral("Informe de la Copia de Seguridad"));
    EXPECT_EQ(m_reg->Ultimo().botones, plataforma::Botones::SiNo);
    EXPECT_EQ(m_reg->Ultimo().icono, plataforma::Icono::Informacion);
}

// One answer serves three openings because Cmd_0 alone asks. Cancelling and closing leave the
// message count at 1, and answering No gives false although accept was pressed.
TEST_F(Informe, NoCancelarYCerrarDevuelvenFalso) {
    m_reg->Responder(plataforma::Respuesta::No);
    EXPECT_FALSE(booMostrar(QStringLiteral("C"), [](QDialog&) {}, "Cmd_0"));
    EXPECT_FALSE(booMostrar(QStringLiteral("C"), [](QDialog&) {}, "Cmd_1"));
    EXPECT_FALSE(booMostrar(QStringLiteral("C"), [](QDialog&) {}, nullptr));
    EXPECT_EQ(m_reg->Count(), 1);
}

// The first opening widens a column and cancels; the second, in the other language, must find that
// width, so widths are kept on cancel and are shared by both languages.
TEST_F(Informe, EnVascoYAnchosQueSeRecuerdan) {
    booMostrar(QStringLiteral("E"), [&](QDialog& p_dlg) {
        EXPECT_EQ(p_dlg.windowTitle(), QStringLiteral("Segurtasun-kopiaren txostena"));
        EXPECT_EQ(p_dlg.findChild<QLabel*>(QStringLiteral("Lbl_4"))->text(), QStringLiteral("Aitortzaileen kop.: 12"));
        EXPECT_EQ(strTexto(p_dlg, "Cmd_1"), QStringLiteral("&Utzi"));
        EXPECT_EQ(p_dlg.findChild<QTreeWidget*>(QStringLiteral("LtCS"))->headerItem()->text(3), QStringLiteral("Ordaintzeko guztira"));
        Foto(p_dlg, QStringLiteral("F_INFORME_CS_E"));
        p_dlg.findChild<QTreeWidget*>(QStringLiteral("LtCS"))->header()->resizeSection(1, 240);
        // Resizing moves the buttons with the window's corner.
        auto* pBoton = p_dlg.findChild<QPushButton*>(QStringLiteral("Cmd_1"));
        const QPoint ptoAntes = pBoton->pos();
        p_dlg.resize(p_dlg.width() + 100, p_dlg.height() + 50);
        // Exact equality: a button at (400, 300) must end at (500, 350), keeping its distance to
        // the lower right corner.
        EXPECT_EQ(pBoton->pos(), ptoAntes + QPoint(100, 50));
    }, "Cmd_1");
    int intAncho = 0;
    booMostrar(QStringLiteral("C"), [&](QDialog& p_dlg) {
        intAncho = p_dlg.findChild<QTreeWidget*>(QStringLiteral("LtCS"))->header()->sectionSize(1);
    }, "Cmd_1");
    EXPECT_EQ(intAncho, 240);
    // INI sections count columns from one, so header section 1 is Columna2. The default is empty,
    // so any text proves that the key was written.
    EXPECT_FALSE(plataforma::strLeerIni(m_ent.strIni(), QStringLiteral("LtCS - Columna2"), QStringLiteral("Ancho"), QString(), 256).isEmpty());
}

// A town longer than its column takes the width the list leaves unused, which the INI does not keep:
// the column comes back at its own width, and the other language's wider headers still fit beside it.
TEST_F(Informe, LaColumnaCortadaTomaElSobranteSinGuardarlo) {
    {
        plataforma::ConexionSqlite dtb;
        ASSERT_TRUE(dtb.booAbrir(m_ent.strBD()));
        // With no WHERE, each filer gets the same town, so row 0 will do for measuring whatever
        // the order of the rows.
        ASSERT_TRUE(dtb.booEjecutar(QStringLiteral("UPDATE PERSONAS SET MUNICIPIO = 'BALEAR UHARTEAK'")));
    }
    // The column's own width is 1600 twips, turned into pixels through a temporary widget.
    const int intPropio = gestor_pantallas::twips::intPixeles(QWidget(), 1600);
    // The second round reads the INI left by the first, so a widened width stored by mistake would
    // show up there.
    for (const char* szIdioma : {"C", "E"}) {
        SCOPED_TRACE(szIdioma);
        booMostrar(QString::fromLatin1(szIdioma), [&](QDialog& p_dlg) {
            auto* pLista = p_dlg.findChild<QTreeWidget*>(QStringLiteral("LtCS"));
            const QModelIndex idx = pLista->model()->index(0, 2);
            ASSERT_EQ(idx.data().toString(), QStringLiteral("BALEAR UHARTEAK"));
            // Checks the premise: if the town fitted 1600 twips, the widening below would prove
            // nothing.
            EXPECT_GT(pLista->sizeHintForIndex(idx).width(), intPropio) << "the town fits its own width";
            EXPECT_GE(pLista->header()->sectionSize(2), pLista->sizeHintForIndex(idx).width()) << "the town is cut";
            // The sections together must not pass the visible width, or a horizontal scroll bar
            // would be needed.
            EXPECT_LE(pLista->header()->length(), pLista->viewport()->width()) << "the list scrolls across";
            Foto(p_dlg, QStringLiteral("F_INFORME_CS_municipio_") + QString::fromLatin1(szIdioma));
        }, "Cmd_1");
        // The expected value goes from twips to pixels and back, as the width does. At 15 twips a
        // pixel, 1600 is not a whole number of pixels, so a literal 1600 could fail by rounding.
        EXPECT_EQ(plataforma::strLeerIni(m_ent.strIni(), QStringLiteral("LtCS - Columna3"), QStringLiteral("Ancho"), QString(), 256),
                  QString::number(gestor_pantallas::twips::lngTwips(QWidget(), intPropio)));
    }
}

// A town longer than the list's own width plus what it leaves unused is cut at the window's design
// size; the window is resizable, and the width the user gives it goes to the cut town.
TEST_F(Informe, AlEnsancharLaVentanaElMunicipioCortadoSeVeEntero) {
    {
        plataforma::ConexionSqlite dtb;
        ASSERT_TRUE(dtb.booAbrir(m_ent.strBD()));
        ASSERT_TRUE(dtb.booEjecutar(QStringLiteral("UPDATE PERSONAS SET MUNICIPIO = 'SANTA CRUZ DE TENERIFE'")));
    }
    booMostrar(QStringLiteral("C"), [&](QDialog& p_dlg) {
        auto* pLista = p_dlg.findChild<QTreeWidget*>(QStringLiteral("LtCS"));
        const QModelIndex idx = pLista->model()->index(0, 2);
        ASSERT_EQ(idx.data().toString(), QStringLiteral("SANTA CRUZ DE TENERIFE"));
        const int intNecesita = pLista->sizeHintForIndex(idx).width();
        const int intFalta = intNecesita - pLista->header()->sectionSize(2);
        // Stops here if nothing is cut, since the resize below would then widen by zero or even
        // shrink the window.
        ASSERT_GT(intFalta, 0) << "the town already fits the window's design size";
        // Widens by exactly what is lacking: a town needing 170 pixels in a column of 130 adds 40,
        // all of which must reach that column.
        p_dlg.resize(p_dlg.width() + intFalta, p_dlg.height());
        // Lets pending layout work finish before the column is measured.
        QCoreApplication::processEvents();
        EXPECT_GE(pLista->header()->sectionSize(2), intNecesita) << "the town is still cut";
        EXPECT_LE(pLista->header()->length(), pLista->viewport()->width()) << "the list scrolls across";
        Foto(p_dlg, QStringLiteral("F_INFORME_CS_municipio_ensanchado"));
    }, "Cmd_1");
}

// A backup's path longer than its box at the window's opening size is shortened in its middle with the
// file's name whole; the box grows with the window, and a window widened by what the path lacks, or
// maximised, shows it whole; back at its size, the window shortens it again.
TEST_F(Informe, LaRutaDeLaCopiaEnteraSiLaVentanaTieneSitio) {
    const QString strNombre = QStringLiteral("Copia de Seguridad 582 2006.ZRM");
    const QString strCarpeta = m_tmp.strRuta() + QStringLiteral("/MOD_582/2006");
    // booMostrar picks this path up and hands it to the report in place of the working database's.
    m_strRutaCs = strCarpeta + u'/' + strNombre;
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    ASSERT_TRUE(QFile::copy(m_ent.strBD(), m_strRutaCs));
    booMostrar(QStringLiteral("C"), [&](QDialog& p_dlg) {
        auto* lblRuta = p_dlg.findChild<QLabel*>(QStringLiteral("LblDato_0"));
        // What the label draws, its glyphs' overhang included.
        const auto Ancho = [fm = lblRuta->fontMetrics()](const QString& p_str) {
            // The larger of the two measures is taken because slanted or wide glyphs can reach
            // beyond their advance; measuring the advance alone could call a clipped path whole.
            return std::max(fm.horizontalAdvance(p_str),
                            fm.boundingRect(QRect(0, 0, 0, fm.height()), Qt::AlignLeft, p_str).width());
        };
        const int intRuta = Ancho(m_strRutaCs);
        const int intCaja = lblRuta->contentsRect().width();
        ASSERT_GT(intRuta, intCaja) << "the path fits its box at the window's opening size";
        EXPECT_EQ(lblRuta->toolTip(), m_strRutaCs);
        // Reads the label again on each call, so it serves at opening, after narrowing and after
        // restoring. The text must keep the path's first five characters, an ellipsis and the
        // whole file name, and fit the box.
        const auto Acortada = [&] {
            const QString str = lblRuta->text();
            EXPECT_TRUE(str.endsWith(QStringLiteral("…/") + strNombre))
                << "the file's name is cut: " << str.toStdString();
            EXPECT_TRUE(str.startsWith(m_strRutaCs.left(5))) << "the path's start is cut: " << str.toStdString();
            EXPECT_LE(Ancho(str), lblRuta->contentsRect().width()) << str.toStdString();
        };
        Acortada();
        Foto(p_dlg, QStringLiteral("F_INFORME_CS_ruta"));

        const QSize tamAbierta = p_dlg.size();
        // The box must grow pixel for pixel with the window: a path of 500 in a box of 380 adds
        // 120, with nothing to spare.
        p_dlg.resize(tamAbierta.width() + intRuta - intCaja, tamAbierta.height());
        QCoreApplication::processEvents();
        EXPECT_EQ(lblRuta->text(), m_strRutaCs) << "widened by " << intRuta - intCaja << " pixels";
        Foto(p_dlg, QStringLiteral("F_INFORME_CS_ruta_ensanchada"));
        p_dlg.resize(tamAbierta);
        QCoreApplication::processEvents();
        Acortada();

        p_dlg.setWindowState(Qt::WindowMaximized);
        // The window system may apply the new state later, so the test waits for the width to grow
        // instead of measuring at once.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return p_dlg.width() > tamAbierta.width(); }, soporte_pruebas::kMsGuardaCuelgue))
            << "the window was not maximised";
        // Depends on the screen: if even the maximised box is too narrow, the test stops here with
        // the width instead of blaming the shortening.
        ASSERT_LE(intRuta, lblRuta->contentsRect().width())
            << "the path is longer than its box in the maximised window of " << p_dlg.width() << " pixels";
        EXPECT_EQ(lblRuta->text(), m_strRutaCs) << "maximised";
        Foto(p_dlg, QStringLiteral("F_INFORME_CS_ruta_maximizada"));
        p_dlg.setWindowState(Qt::WindowNoState);
        // Waits for the exact opening size, because the last check means something only if the box
        // is back to its first width.
        ASSERT_TRUE(QTest::qWaitFor([&] { return p_dlg.size() == tamAbierta; }, soporte_pruebas::kMsGuardaCuelgue))
            << "restored to " << p_dlg.width() << " x " << p_dlg.height();
        Acortada();
    }, "Cmd_1");
}

}  // namespace
