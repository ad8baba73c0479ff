// The contact window and the title window over the managers of the real start-up.

#include "acciones_ventanas.h"
#include "soporte_arranque.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_pantallas/ConversionTwips.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "programa/F_ATTCON.h"
#include "programa/F_ESCUDO.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using soporte_pruebas::strU;

namespace {

namespace twips = gestor_pantallas::twips;

// Starts the program for real before each test and then opens the two windows modally, with
// scripted or unattended answers in place of a user. The members are built before SetUp runs, so
// the message log, the window script and both factories are in place when Main starts, and a start
// that logs a message fails the test at once. Scripted actions go on guion before intMostrar,
// which returns only once the window has closed; its return value, the script's record and the log
// are checked afterwards. TearDown releases the global objects while those members still exist.
class VentanasInformacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(inst.booValida());
        ASSERT_TRUE(programa::QH582_MAIN::Main())
            << soporte_pruebas::lstTitulos(registro).join(strU(" | ")).toStdString();
        // gtest evaluates the streamed text only when the check fails, so Ultimo() is not asked
        // for an entry of an empty log.
        ASSERT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    }
    void TearDown() override { programa::QH582_MAIN::LiberarObjetosGlobales(); }

    InstalacionPrueba inst;
    plataforma::RegistroMensajesEnUso registro;
    plataforma::GuionVentanasEnUso guion;
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, FabricaVentanaRegistro> fabrica;
    plataforma::ServicioEnUso<programa::IFabricaImportador, programa::FabricaImportadorSinAnterior> importador;
};

// Searches the whole child tree by object name and gives null when no label has that name, so
// callers test the result before using it.
QLabel* pEtiqueta(QDialog& p_dlg, const QString& p_strNombre) { return p_dlg.findChild<QLabel*>(p_strNombre); }

// The help desk lines of one window: each desk shows hours, telephone and e-mail, one line each, at
// these tops, and its Friday line is hidden.
void ComprobarLineas(QDialog& p_dlg) {
    // Tops are in twips, 270 apart within a desk: 1290, 1560, 1830 and then 2850, 3120, 3390. At
    // 96 dpi a pixel is 15 twips, so 1290 is expected at y = 86.
    const struct {
        const char* szEtiqueta;
        const char* szDato;
        qint32 lngTop;
    } kLineas[] = {
        {"Lbl_5", "LblDat_0", 1290}, {"Lbl_2", "LblDat_2", 1560},  {"Lbl_3", "LblDat_3", 1830},
        {"Lbl_9", "LblDat_4", 2850}, {"Lbl_11", "LblDat_6", 3120}, {"Lbl_10", "LblDat_7", 3390},
    };
    for (const auto& l : kLineas) {
        for (const char* szNombre : {l.szEtiqueta, l.szDato}) {
            QLabel* lbl = pEtiqueta(p_dlg, QString::fromLatin1(szNombre));
            ASSERT_TRUE(lbl) << szNombre;
            // isVisible() is true only while the window itself is on screen, so this has to run
            // from an action on the open dialog and not after intMostrar.
            EXPECT_TRUE(lbl->isVisible()) << szNombre;
            EXPECT_EQ(lbl->y(), twips::intPixeles(*lbl, l.lngTop, false)) << szNombre;
        }
    }
    // A hidden label must still exist: the null check keeps a missing one from passing as hidden.
    for (const char* szNombre : {"Lbl_6", "LblDat_1", "Lbl_8", "LblDat_5"}) {
        QLabel* lbl = pEtiqueta(p_dlg, QString::fromLatin1(szNombre));
        ASSERT_TRUE(lbl) << szNombre;
        EXPECT_FALSE(lbl->isVisible()) << szNombre;
    }
}

// Each language shows its own texts of the screen "F_ATTCON", on three lines per help desk.
TEST_F(VentanasInformacion, ContactoEnCadaIdioma) {
    struct Texto {
        const char* szControl;
        const char* szCas;
        const char* szEus;
    };
    const Texto kTextos[] = {
        {"Lbl_4", "Consultas sobre el impuesto", "Zergari buruzko kontsultak"},
        {"Lbl_7", "Consultas sobre el programa", "Programari buruzko kontsultak"},
        {"Lbl_5", "De lunes a viernes:", "Astelehenetik ostiralera:"},
        {"Lbl_2", "Teléfono:", "Telefonoa:"},
        {"Lbl_10", "Correo electrónico:", "Posta elektronikoa:"},
        {"LblDat_0", "8:30 - 14:00 y 16:00 - 17:30", "8:30 - 14:00 eta 16:00 - 17:30"},
        {"LblDat_3", "consultas.tributos@example.org", "consultas.tributos@example.org"},
        {"LblDat_7", "soporte.modelo582@example.org", "soporte.modelo582@example.org"},
        {"Lbl_1", "Las llamadas se cobran como llamadas provinciales.",
         "Deiak probintzia barruko dei gisa kobratzen dira."},
    };
    for (const char* szIdioma : {"C", "E"}) {
        SCOPED_TRACE(szIdioma);
        const bool booEuskera = szIdioma[0] == 'E';
        // Set by the action and checked after the window closes. Without it, an action that did
        // not run would skip all the checks inside it and the test would still pass.
        bool booMirada = false;
        guion->Actuar(acciones_ventanas::Mirar("F_ATTCON", [&](QDialog& p_dlg) {
            booMirada = true;
            EXPECT_EQ(p_dlg.windowTitle(), strU(booEuskera ? "Kontsulten arreta" : "Atención a consultas"));
            for (const Texto& t : kTextos) {
                QLabel* lbl = pEtiqueta(p_dlg, QString::fromLatin1(t.szControl));
                // A failed ASSERT leaves only this lambda; the window still closes and the checks
                // after intMostrar still run.
                ASSERT_TRUE(lbl) << t.szControl;
                EXPECT_EQ(lbl->text(), strU(booEuskera ? t.szEus : t.szCas)) << t.szControl;
            }
            // No placeholder is left.
            for (QLabel* lbl : p_dlg.findChildren<QLabel*>())
                EXPECT_NE(lbl->text(), strU("#")) << lbl->objectName().toStdString();
            ComprobarLineas(p_dlg);
            const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS))
                                        .filePath(strU("F_ATTCON_") + QString::fromLatin1(szIdioma) + strU(".png"));
            // Leaves F_ATTCON_C.png and F_ATTCON_E.png. Saving does not create the folder, so
            // DIR_ARTEFACTOS must already exist.
            EXPECT_TRUE(p_dlg.grab().save(strRuta)) << strRuta.toStdString();
        }));
        programa::F_ATTCON frm;
        frm.strIdioma = QString::fromLatin1(szIdioma);
        EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
        EXPECT_TRUE(booMirada);
        // Nothing but its close box closes it: the unattended answer.
        ASSERT_FALSE(guion->Ventanas().isEmpty());
        // The script belongs to the fixture and serves both languages, so the last entry is the
        // window of this pass.
        EXPECT_EQ(guion->Ventanas().last().strRespuesta, strU("Cerrar"));
        EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    }
}

// Without its screen definition the load reports the failure in its box and goes on: the lines still
// move up.
TEST_F(VentanasInformacion, ContactoSinSuPantalla) {
    // Must come before the window loads. The assertion proves that there was a definition to
    // remove; otherwise the failure expected below could have another cause.
    ASSERT_TRUE(programa::Globales().goGestorPantallas->Definiciones().Remove(strU("F_ATTCON")));
    guion->Actuar(acciones_ventanas::Mirar("F_ATTCON", [](QDialog& p_dlg) { ComprobarLineas(p_dlg); }));
    programa::F_ATTCON frm;
    frm.intMostrar();
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Form load"));
    // The expected text comes from the failure code, so the check follows the wording of strFallo.
    EXPECT_EQ(registro->Ultimo().strTexto, plataforma::strFallo(plataforma::fallo::kArgumento));
}

// The title window keeps its defaults for whatever the main window does not set, shows Basque on the
// left and Castilian on the right, and its one button accepts it.
TEST_F(VentanasInformacion, EscudoConSusValoresPorDefecto) {
    QStringList lstTextos;
    guion->Actuar(acciones_ventanas::Mirar("F_ESCUDO", [&](QDialog& p_dlg) {
        // Left column first, then right, in the order of the expected list below.
        for (const char* sz : {"lblTitulo_0", "lblMsg_0", "lblMsg_1", "lblTitulo_1", "lblMsg_2", "lblMsg_3"})
            lstTextos << (pEtiqueta(p_dlg, QString::fromLatin1(sz)) ? pEtiqueta(p_dlg, QString::fromLatin1(sz))->text()
                                                                    : strU("<falta>"));
        auto* cmd = p_dlg.findChild<QPushButton*>(strU("cmd"));
        ASSERT_TRUE(cmd);
        EXPECT_EQ(cmd->text(), strU("Onartu/Aceptar"));
        EXPECT_TRUE(cmd->isDefault());
    }));
    // Queued after the look, because pressing the button closes the window.
    guion->Actuar(acciones_ventanas::Pulsar("F_ESCUDO", "cmd"));
    programa::F_ESCUDO frm;
    // The only value set here: it must appear in fourth place, while the other five texts stay at
    // their defaults.
    frm.strTituloCas = strU("Título");
    EXPECT_EQ(frm.intMostrar(), QDialog::Accepted);
    EXPECT_EQ(
        lstTextos,
        (QStringList{strU("Ereduaren Descripzioa - XXX"),
                     strU("Programa hau, ... -ren aitorpena errazteko asmoz egina izan da."),
                     strU("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio."), strU("Título"),
                     strU("Este programa ha sido elaborado con la finalidad de facilitarle la confección de su "
                          "declaración de .... - Modelo ...."),
                     strU("Conviene señalar que en el supuesto de diferencias con la normativa vigente, en todo "
                          "caso, prevalecerá esta.")}));
}

// Without a user both windows answer at once and say so on one line each.
TEST_F(VentanasInformacion, SinUsuarioSeContestanSolas) {
    QStringList lstLineas;
    // Answers the windows for the rest of this test. It is declared after lstLineas, which its
    // callback fills, so it is destroyed first.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasDesatendidas> desatendidas(
        [&](const QString& p_strLinea) { lstLineas << p_strLinea; });
    programa::F_ESCUDO frmEscudo;
    EXPECT_EQ(frmEscudo.intMostrar(), QDialog::Accepted);
    programa::F_ATTCON frmContacto;
    frmContacto.strIdioma = strU("E");
    EXPECT_EQ(frmContacto.intMostrar(), QDialog::Rejected);
    // One line per window in the order shown. The first names F_ESCUDO, the second the Basque
    // title that strIdioma "E" gave the contact window.
    EXPECT_EQ(lstLineas,
              (QStringList{strU("ventana: F_ESCUDO: Onartu/Aceptar"), strU("ventana: Kontsulten arreta: Cerrar")}));
}

}  // namespace
