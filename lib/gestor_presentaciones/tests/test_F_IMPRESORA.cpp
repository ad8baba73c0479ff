// The print and output options window on the offscreen platform, over the shared ZRM.INI in a Windows
// folder of the test's own: what a load shows, the normalised values a box shows when it is left, the
// validation with its boxes and focus, the remembered values, both modes and languages, the marks, and
// the parameter set's keys.

#include "gestor_presentaciones/F_IMPRESORA.h"
#include "gestor_presentaciones/ImpresoraActual.h"
#include "gestor_presentaciones/Libreria.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/VentanasModales.h"
#include "programa/tests/acciones_ventanas.h"
#include "soporte_ventanas_presentacion.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/zrm_ini.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using gestor_presentaciones::F_IMPRESORA;
using plataforma::Respuesta;
using soporte_pruebas::strU;
using namespace acciones_ventanas;
namespace zrm = soporte_pruebas::zrm_ini;

namespace {

// Caption of the print mode in Castilian. The refusal boxes are expected to carry it as their
// title too, so a change of the window's caption shows up in both kinds of check.
const QString kTitulo = strU("Opciones de Impresión");
// Name by which the scripted actions find the window. Actions written as bare lambdas do without
// it and act on whichever dialog the script hands them.
constexpr char kVentana[] = "F_IMPRESORA";

// Shared ground of the tests. A test sets up ZRM.INI, the printers and the window's parameters
// first, then calls Mostrar with the user's actions, and only afterwards looks at the parameter
// set, the recorded boxes and the file. GoogleTest builds a new fixture for each test, so folder,
// records and window start afresh; only the library's current printer lives outside and has to be
// cleared by hand.
class Impresora : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test works with a folder
        // that could not be made.
        ASSERT_TRUE(m_dir.isValid());
        // Set here and not in the member's declaration because the path must be known to be valid
        // first. The window object already exists at this point, so the folder has to be looked up
        // when it loads, not when it is built.
        m_entorno.emplace("ZRM_WINDIR", m_dir.path());
        // The current printer belongs to the library and outlives the window. With no name set,
        // the load falls back on the remembered printer or on the provider's own.
        gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), QString());
    }
    void TearDown() override {
        // Cleared once more because a test may leave a name such as "Planta", which later tests in
        // the same process would otherwise find.
        gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), QString());
    }

    // Gives the path only and creates nothing, so a test can use it to check that the file was not
    // written.
    QString strZRM() const { return m_dir.filePath(strU("ZRM.INI")); }
    // Reads the remembered value from the file in the test's folder, not from the window, so an
    // expectation on it shows what was really written.
    QString strOpcion(const char* p_szClave) const { return zrm::strOpcion(m_dir.path(), strU(p_szClave)); }
    // Shows the window through the script, which then runs the actions in order.
    void Mostrar(std::initializer_list<plataforma::AccionVentana> p_acciones) {
        // The actions are queued before the window is shown because the modal call returns only
        // once the window has closed. The last action therefore has to close it: an Accept that
        // succeeds, a Cancel or a close.
        for (const auto& accion : p_acciones) m_guion->Actuar(accion);
        // The same window object serves each call within a test, so parameters given before one
        // showing are still there for the next, while the boxes are loaded again.
        m_frm.MostrarModal();
        // An action still waiting means that the window closed sooner than the test expected, for
        // example because a refusal let it go.
        EXPECT_EQ(m_guion->lngAccionesPendientes(), 0);
    }
    QLineEdit* Txt(QDialog& p_dlg, const char* p_szNombre) const {
        return p_dlg.findChild<QLineEdit*>(strU(p_szNombre));
    }
    QString strEnfocado() const {
        // No focus at all gives a marker of its own, which keeps it apart from a focused widget
        // without an object name, whose name is empty.
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : strU("<ninguno>");
    }
    // Leaves the box with the focus for the next one, as Tab does.
    static plataforma::AccionVentana Salir() {
        return [](QDialog& p_dlg) {
            // Taking the focus away is what triggers the normalising of the box. The events are
            // then processed so that the next action already sees the new text.
            if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
            QCoreApplication::processEvents();
            (void)p_dlg;
        };
    }

    // Typing of any letter, as the keyboard sends it (QTest's own typing knows ASCII only).
    static void Teclear(QWidget* p_w, const QString& p_strTexto) {
        // Each letter goes as a press and a release, with the character in the event's text and no
        // key code. The events are sent straight to the widget, so its own key handling does the
        // upper-casing under test.
        for (const QChar ch : p_strTexto) {
            QKeyEvent evPulsar(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(p_w, &evPulsar);
            QKeyEvent evSoltar(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(p_w, &evSoltar);
        }
    }

    // Declared first, so it is destroyed last: the folder is still there while the window and the
    // services go away.
    QTemporaryDir m_dir;
    std::optional<EntornoEnUso> m_entorno;
    // The date box is filled from today's date, so the clock is held at 15 March 2006 and
    // "15/03/2006" can be expected on any day.
    plataforma::RelojFijoEnUso m_reloj{QDateTime(QDate(2006, 3, 15), QTime(10, 0))};
    // The list that the combo box offers. Tests change its names or its PDF folder before the
    // window is shown, because the combo box is filled at the load.
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, soporte_ventanas_presentacion::ProveedorPrueba>
        m_impresoras;
    // Takes the message boxes in place of a user: it keeps text, title and buttons, and gives the
    // answer set beforehand with Responder.
    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::GuionVentanasEnUso m_guion;
    // Last of the members, so it is built after the services it relies on and destroyed before
    // them.
    F_IMPRESORA m_frm;
};

TEST_F(Impresora, LaPrimeraCargaSinZRMMuestraLosValoresPorDefecto) {
    // The checks run inside the script because isVisible is true only while the window itself is
    // on screen; after the modal call each of the groups would count as hidden.
    Mostrar({Mirar(kVentana,
                   [&](QDialog& p_dlg) {
                       EXPECT_EQ(p_dlg.windowTitle(), kTitulo);
                       EXPECT_EQ(Txt(p_dlg, "Txt_0")->text(), QString());
                       EXPECT_EQ(Txt(p_dlg, "Txt_1")->text(), strU("1"));
                       EXPECT_EQ(Txt(p_dlg, "Txt_2")->text(), strU("1"));
                       // Comes from the fixed clock, not from ZRM.INI.
                       EXPECT_EQ(Txt(p_dlg, "Txt_3")->text(), strU("15/03/2006"));
                       auto* cbo = p_dlg.findChild<QComboBox*>(strU("cboImpresoras"));
                       EXPECT_EQ(cbo->count(), 2);
                       EXPECT_EQ(cbo->currentText(), strU("Oficina"));
                       EXPECT_TRUE(p_dlg.findChild<QGroupBox*>(strU("Fra_0"))->isVisible());
                       EXPECT_FALSE(p_dlg.findChild<QGroupBox*>(strU("Fra_1"))->isVisible());
                       EXPECT_FALSE(p_dlg.findChild<QGroupBox*>(strU("Fra_2"))->isVisible());
                       EXPECT_FALSE(p_dlg.findChild<QGroupBox*>(strU("Fra_3"))->isVisible());
                       soporte_ventanas_presentacion::Fotografiar(p_dlg, strU("F_IMPRESORA_impresion"));
                   }),
             Pulsar(kVentana, "cmd_1")});
    EXPECT_FALSE(m_frm.booAceptarPulsado());
    // Neither reading a missing ZRM.INI nor cancelling may create one.
    EXPECT_FALSE(QFile::exists(strZRM()));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Impresora, LeeElZRMCompartidoYAlAceptarEscribeSusCuatroClavesSinTocarElResto) {
    // Without the copy the load would show its defaults, and the expectations on the remembered
    // values would have nothing to compare with.
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    // Two boxes are typed in and left, then looked at. "villa nueva " loses its trailing blank and
    // turns to capitals, and "x", which is no number, becomes "0". What Accept hands on and writes
    // is this normalised text, not what was typed.
    Mostrar({Mirar(kVentana,
                   [&](QDialog& p_dlg) {
                       EXPECT_EQ(Txt(p_dlg, "Txt_0")->text(), strU(zrm::kLocalidad));
                       EXPECT_EQ(Txt(p_dlg, "Txt_1")->text(), strU(zrm::kInteresado));
                       EXPECT_EQ(Txt(p_dlg, "Txt_2")->text(), strU(zrm::kAdministracion));
                       EXPECT_EQ(p_dlg.findChild<QComboBox*>(strU("cboImpresoras"))->currentText(),
                                 strU(zrm::kImpresora));
                   }),
             Escribir(kVentana, "Txt_0", strU("villa nueva ")), Salir(),
             Mirar(kVentana, [&](QDialog& p_dlg) { EXPECT_EQ(Txt(p_dlg, "Txt_0")->text(), strU("VILLA NUEVA")); }),
             Escribir(kVentana, "Txt_1", strU("x")), Salir(),
             Mirar(kVentana, [&](QDialog& p_dlg) { EXPECT_EQ(Txt(p_dlg, "Txt_1")->text(), strU("0")); }),
             Pulsar(kVentana, "cmd_0")});
    // Zero copies for one party is no obstacle while the other has some: 0 and 3 make 3, and only
    // a total of 0 is refused.
    EXPECT_TRUE(m_frm.booAceptarPulsado());
    EXPECT_FALSE(m_frm.isVisible());
    EXPECT_EQ(m_frm.strValorParametro(strU("LOC")), strU("VILLA NUEVA"));
    EXPECT_EQ(m_frm.strValorParametro(strU("INT")), strU("0"));
    // Not touched in the window, so the value read from ZRM.INI passes through unchanged.
    EXPECT_EQ(m_frm.strValorParametro(strU("ADM")), strU("3"));
    EXPECT_EQ(m_frm.strValorParametro(strU("IMP")), strU("PDF"));
    EXPECT_EQ(m_frm.strValorParametro(strU("FEC")), strU("15/03/2006"));
    EXPECT_EQ(strOpcion("Localidad"), strU("VILLA NUEVA"));
    EXPECT_EQ(strOpcion("Interesado"), strU("0"));
    EXPECT_EQ(strOpcion("Administracion"), strU("3"));
    EXPECT_EQ(strOpcion("Impresora"), strU("PDF"));
    // ZRM.INI is shared, so another program's section has to survive the writing of these keys.
    EXPECT_EQ(plataforma::strLeerIni(strZRM(), strU("OTRO PROGRAMA"), strU("Clave"), QString(), 256), strU("Valor"));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Impresora, LaFechaSeGuardaComoDiaMesAnoConBarras) {
    struct Caso {
        const char* szTecleada;
        const char* szGuardada;
    };
    // Day first, and a two-digit year 06 becomes 2006. "010206" is cut in pairs into 01, 02 and
    // 06; "1-2-2006" has its single digits padded and its hyphens turned into slashes; "01.02.06"
    // needs both the separators and the year changed. All three end as "01/02/2006".
    for (const Caso& c : {Caso{"010206", "01/02/2006"}, Caso{"1-2-2006", "01/02/2006"}, Caso{"01.02.06", "01/02/2006"}}) {
        SCOPED_TRACE(c.szTecleada);
        // Accept is pressed straight after the typing, with no separate step to leave the date
        // box, so the stored value has to be normalised by then as well.
        Mostrar({Escribir(kVentana, "Txt_0", strU("Bilbao")), Escribir(kVentana, "Txt_3", strU(c.szTecleada)),
                 Pulsar(kVentana, "cmd_0")});
        EXPECT_TRUE(m_frm.booAceptarPulsado());
        EXPECT_EQ(m_frm.strValorParametro(strU("FEC")), strU(c.szGuardada));
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

// Each refusal: its box titled with the caption, the focus on the box to mend, the window open and
// ZRM.INI as it was.
TEST_F(Impresora, CadaDatoIncorrectoDaSuMensajeConElFocoEnSuCaja) {
    // One refusal: what is typed in the four boxes, then the message and the box where the focus
    // must end.
    struct Caso {
        const char* szLocalidad;
        const char* szFecha;
        const char* szInteresado;
        const char* szAdministracion;
        const char* szMensaje;
        const char* szFoco;
    };
    // The order of the checks shows in the table. Blanks count as an empty locality. An empty date
    // is missing data, whereas 31/02/2006 has the right form but is no day of the calendar. An
    // empty number of copies adds nothing, so "0" with "" is refused just like "0" with "0", and
    // the focus goes to the first of the two boxes.
    const Caso kCasos[] = {
        {"", "15/03/2006", "1", "1", "Falta dato obligatorio", "Txt_0"},
        {"   ", "15/03/2006", "1", "1", "Falta dato obligatorio", "Txt_0"},
        {"Bilbao", "", "1", "1", "Falta dato obligatorio", "Txt_3"},
        {"Bilbao", "31/02/2006", "1", "1", "Fecha incorrecta", "Txt_3"},
        {"Bilbao", "15/03/2006", "0", "0", "El número de copias no puede ser 0", "Txt_1"},
        {"Bilbao", "15/03/2006", "0", "", "El número de copias no puede ser 0", "Txt_1"},
    };
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    // The whole file is compared byte by byte, so a rewrite that kept the values but changed the
    // layout would also be noticed.
    const QByteArray bytAntes = soporte_pruebas::bytLeerFichero(strZRM());
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.szLocalidad) + "|" + c.szFecha + "|" + c.szInteresado + "|" + c.szAdministracion);
        // The register goes on collecting from case to case, and the count of one below holds only
        // if it starts empty.
        m_registro->Limpiar();
        // After the refused Accept the script still looks at the window and presses Cancel. Had
        // the refusal closed it, those two actions would stay in the queue and Mostrar would
        // report them.
        Mostrar({Escribir(kVentana, "Txt_0", strU(c.szLocalidad)), Escribir(kVentana, "Txt_3", strU(c.szFecha)),
                 Escribir(kVentana, "Txt_1", strU(c.szInteresado)),
                 Escribir(kVentana, "Txt_2", strU(c.szAdministracion)), Pulsar(kVentana, "cmd_0"),
                 Mirar(kVentana,
                       [&](QDialog& p_dlg) {
                           EXPECT_TRUE(p_dlg.isVisible());
                           EXPECT_EQ(strEnfocado(), strU(c.szFoco));
                       }),
                 Pulsar(kVentana, "cmd_1")});
        // Fatal, because the lines below read the last box and there has to be one.
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_EQ(m_registro->Ultimo().strTexto, strU(c.szMensaje));
        EXPECT_EQ(m_registro->Ultimo().strTitulo, kTitulo);
        EXPECT_FALSE(m_frm.booAceptarPulsado());
        EXPECT_EQ(soporte_pruebas::bytLeerFichero(strZRM()), bytAntes);
    }
    // One copy for the filer and none for the administration is enough.
    Mostrar({Escribir(kVentana, "Txt_0", strU("Bilbao")), Escribir(kVentana, "Txt_1", strU("0")),
             Escribir(kVentana, "Txt_2", strU("1")), Pulsar(kVentana, "cmd_0")});
    // Txt_1 holds 0 and Txt_2 holds 1, so the total is 1 and the window accepts: the check is on
    // the sum, not on either box alone.
    EXPECT_TRUE(m_frm.booAceptarPulsado());
}

TEST_F(Impresora, ModoFicheroPideSobrescribirUnFicheroQueYaExiste) {
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    const QString strFichero = m_dir.filePath(strU("2006T01cE000001.582"));
    // The file has to exist beforehand, since its presence is what makes Accept ask. Its content
    // is a mark to recognise it by afterwards.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strFichero, "ya estaba"));
    // Mode and file name are set before the showing, because the load decides by them which group
    // is visible, which caption is used and what the file box holds.
    m_frm.booImpresion(false);
    m_frm.strValorParametro(strU("FIN"), strFichero);
    const QString strTituloFichero = strU("Obtener fichero para presentar por Internet");

    // No keeps the window open and writes nothing.
    m_registro->Responder(Respuesta::No);
    // The printing group gives way to the file group, and the name is read-only: it comes from the
    // FIN parameter and cannot be typed. After the No the window must still be open, so a Cancel
    // is needed to end the script.
    Mostrar({Mirar(kVentana,
                   [&](QDialog& p_dlg) {
                       EXPECT_EQ(p_dlg.windowTitle(), strTituloFichero);
                       EXPECT_FALSE(p_dlg.findChild<QGroupBox*>(strU("Fra_0"))->isVisible());
                       EXPECT_TRUE(p_dlg.findChild<QGroupBox*>(strU("Fra_1"))->isVisible());
                       EXPECT_EQ(Txt(p_dlg, "txtFichero")->text(), strFichero);
                       EXPECT_TRUE(Txt(p_dlg, "txtFichero")->isReadOnly());
                       soporte_ventanas_presentacion::Fotografiar(p_dlg, strU("F_IMPRESORA_fichero"));
                   }),
             Pulsar(kVentana, "cmd_0"), Mirar(kVentana, [](QDialog& p_dlg) { EXPECT_TRUE(p_dlg.isVisible()); }),
             Pulsar(kVentana, "cmd_1")});
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("El Fichero ya existe ¿Desea sobreescribirlo?"));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strTituloFichero);
    // Yes and No are the two choices offered, so declining leads back to the window and does not
    // cancel it.
    EXPECT_EQ(m_registro->Ultimo().botones, plataforma::Botones::SiNo);
    EXPECT_FALSE(m_frm.booAceptarPulsado());

    // Yes accepts, and the four keys are written from what the window read; the file itself stays.
    ASSERT_TRUE(QFile::remove(strZRM()));
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    ASSERT_TRUE(plataforma::booEscribirIni(strZRM(), strU("OPCIONES IMPRESION"), strU("Impresora"), strU("Oficina")));
    m_registro->Responder(Respuesta::Si);
    Mostrar({Pulsar(kVentana, "cmd_0")});
    EXPECT_TRUE(m_frm.booAceptarPulsado());
    EXPECT_EQ(m_frm.strValorParametro(strU("FIN")), strFichero);
    EXPECT_EQ(m_frm.strValorParametro(strU("IMP")), strU("Oficina"));
    EXPECT_EQ(strOpcion("Localidad"), strU(zrm::kLocalidad));
    EXPECT_EQ(strOpcion("Interesado"), strU(zrm::kInteresado));
    EXPECT_EQ(strOpcion("Administracion"), strU(zrm::kAdministracion));
    EXPECT_EQ(strOpcion("Impresora"), strU("Oficina"));
    // The window only obtains consent to overwrite. It neither empties nor deletes the file, which
    // is left to whoever uses the FIN value.
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strFichero), QByteArray("ya estaba"));

    // Without a file name the mandatory check stops the window at the file box.
    m_registro->Limpiar();
    // With no name the missing-data check comes first and the overwrite question is not asked,
    // which is why exactly one box is expected.
    m_frm.strValorParametro(strU("FIN"), QString());
    Mostrar({Pulsar(kVentana, "cmd_0"),
             Mirar(kVentana, [&](QDialog&) { EXPECT_EQ(strEnfocado(), strU("txtFichero")); }),
             Pulsar(kVentana, "cmd_1")});
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("Falta dato obligatorio"));
    EXPECT_FALSE(m_frm.booAceptarPulsado());
}

TEST_F(Impresora, LaCruzDeCierreEsUnCancelar) {
    // An accepted showing comes first on purpose: it leaves the flag true and a ZRM.INI on disk.
    // Otherwise the checks below would hold even if closing changed nothing.
    Mostrar({Escribir(kVentana, "Txt_0", strU("Bilbao")), Pulsar(kVentana, "cmd_0")});
    ASSERT_TRUE(m_frm.booAceptarPulsado());
    const QByteArray bytAntes = soporte_pruebas::bytLeerFichero(strZRM());
    ASSERT_FALSE(bytAntes.isEmpty());
    // Closes the dialog directly, as the window's cross does, after typing a locality that must
    // not reach ZRM.INI. The accepted flag must fall back to false and not keep its value from the
    // showing before.
    Mostrar({Escribir(kVentana, "Txt_0", strU("Donostia")), [](QDialog& p_dlg) { p_dlg.close(); }});
    EXPECT_FALSE(m_frm.isVisible());
    EXPECT_FALSE(m_frm.booAceptarPulsado());
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strZRM()), bytAntes);
    // Esc is the cancel button as well.
    Mostrar({[](QDialog& p_dlg) { QTest::keyClick(&p_dlg, Qt::Key_Escape); }});
    EXPECT_FALSE(m_frm.isVisible());
    EXPECT_FALSE(m_frm.booAceptarPulsado());
}

TEST_F(Impresora, LasMarcasSonExcluyentesYTodasSePuedenQuitar) {
    // The row of marks is switched on before the showing, because it is laid out at the load.
    m_frm.booHabilDeudaAplaza(true);
    // Ticking chk_1 clears chk_0, so the two clicks leave one mark. chk_0 ends up in APL and chk_1
    // in DEU, which gives N and S.
    Mostrar({Escribir(kVentana, "Txt_0", strU("Bilbao")),
             Mirar(kVentana,
                   [&](QDialog& p_dlg) {
                       EXPECT_TRUE(p_dlg.findChild<QGroupBox*>(strU("Fra_2"))->isVisible());
                       EXPECT_FALSE(p_dlg.findChild<QGroupBox*>(strU("Fra_3"))->isVisible());
                   }),
             Pulsar(kVentana, "chk_0"), Pulsar(kVentana, "chk_1"),
             Mirar(kVentana,
                   [](QDialog& p_dlg) {
                       EXPECT_FALSE(p_dlg.findChild<QCheckBox*>(strU("chk_0"))->isChecked());
                       EXPECT_TRUE(p_dlg.findChild<QCheckBox*>(strU("chk_1"))->isChecked());
                   }),
             Pulsar(kVentana, "cmd_0")});
    EXPECT_EQ(m_frm.strValorParametro(strU("APL")), strU("N"));
    EXPECT_EQ(m_frm.strValorParametro(strU("DEU")), strU("S"));

    // A load starts with the marks clear; a mark ticked and cleared again leaves none.
    Mostrar({Mirar(kVentana,
                   [](QDialog& p_dlg) { EXPECT_FALSE(p_dlg.findChild<QCheckBox*>(strU("chk_1"))->isChecked()); }),
             Pulsar(kVentana, "chk_0"), Pulsar(kVentana, "chk_0"), Pulsar(kVentana, "cmd_0")});
    EXPECT_EQ(m_frm.strValorParametro(strU("APL")), strU("N"));
    EXPECT_EQ(m_frm.strValorParametro(strU("DEU")), strU("N"));
    // The row for these two was not enabled, so they keep their single blank and do not turn into
    // N.
    EXPECT_EQ(m_frm.strValorParametro(strU("SUS")), strU(" "));
    EXPECT_EQ(m_frm.strValorParametro(strU("COM")), strU(" "));
}

TEST_F(Impresora, CadaFilaDeMarcasAlargaLaVentana) {
    int intAltoBase = 0;
    // The height is read while the window is up, with no row of marks, and serves as the base for
    // both comparisons below.
    Mostrar({[&](QDialog& p_dlg) { intAltoBase = p_dlg.height(); }, Pulsar(kVentana, "cmd_1")});
    m_frm.booHabilDeudaAplaza(true);
    int intAltoUna = 0;
    Mostrar({[&](QDialog& p_dlg) { intAltoUna = p_dlg.height(); }, Pulsar(kVentana, "cmd_1")});
    // 390 twips of row and 50 of gap, at 15 twips a pixel.
    EXPECT_NEAR(intAltoUna - intAltoBase, 29, 1);
    // Filing-file mode shows no mark row.
    m_frm.booImpresion(false);
    // The row is still enabled here but has no place in this mode, so the height must be exactly
    // that of the print window without marks.
    int intAltoFichero = 0;
    Mostrar({[&](QDialog& p_dlg) { intAltoFichero = p_dlg.height(); }, Pulsar(kVentana, "cmd_1")});
    EXPECT_EQ(intAltoFichero, intAltoBase);
}

TEST_F(Impresora, SinCopiasDeAdministracionQuedaUnaCajaYCuentaLaOculta) {
    m_frm.booAdministracion(false);
    // With a single box left, its label no longer names a party and reads just "Número de copias".
    // The second box and its label are hidden but keep their value.
    Mostrar({Mirar(kVentana,
                   [&](QDialog& p_dlg) {
                       EXPECT_EQ(p_dlg.findChild<QLabel*>(strU("Lbl_1"))->text(), strU("Número de copias"));
                       EXPECT_FALSE(Txt(p_dlg, "Txt_2")->isVisible());
                       EXPECT_FALSE(p_dlg.findChild<QLabel*>(strU("Lbl_2"))->isVisible());
                   }),
             Escribir(kVentana, "Txt_0", strU("Bilbao")), Escribir(kVentana, "Txt_1", strU("0")),
             Pulsar(kVentana, "cmd_0")});
    // The hidden administration box still holds 1.
    EXPECT_TRUE(m_frm.booAceptarPulsado());
    // The typed 0 and the hidden 1 make a total of 1, so the zero-copies refusal does not appear.
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Impresora, UnaImpresoraRecordadaQueYaNoEstaDejaLaActual) {
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    // The copied ZRM.INI remembers the PDF device, which this list lacks. "Planta" is second in
    // it, so a window that merely took the first entry would fail the test.
    m_impresoras->lst = {strU("Oficina"), strU("Planta")};
    gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), strU("Planta"));
    Mostrar({Mirar(kVentana,
                   [](QDialog& p_dlg) {
                       EXPECT_EQ(p_dlg.findChild<QComboBox*>(strU("cboImpresoras"))->currentText(), strU("Planta"));
                   }),
             Pulsar(kVentana, "cmd_0")});
    EXPECT_TRUE(m_frm.booAceptarPulsado());
    // Accept replaces the remembered name that is gone with the printer actually used.
    EXPECT_EQ(strOpcion("Impresora"), strU("Planta"));
}

// The PDF device's entry names the folder of its documents, the whole of it in its tip; the remembered
// device name selects it, and Accept gives the run and ZRM.INI the device name, not what the list shows.
TEST_F(Impresora, ElPdfNombraSuCarpetaYSeGuardaPorSuNombre) {
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    const QString strCarpeta = strU("/home/usuario/ZRM/MOD_582/2006/PDF");
    m_impresoras->strCarpeta = strCarpeta;
    ASSERT_TRUE(plataforma::booEscribirIni(strZRM(), strU("OPCIONES IMPRESION"), strU("Impresora"), strU("PDF")));
    // The combo box must behave alike in both modes, even though the group shown above it is a
    // different one.
    for (const bool booImpresion : {true, false}) {
        SCOPED_TRACE(booImpresion ? "print" : "file");
        m_frm.booImpresion(booImpresion);
        // The mandatory check needs a file name in file mode. No such file exists in the folder,
        // so Accept goes through without a question.
        m_frm.strValorParametro(strU("FIN"), m_dir.filePath(strU("2006T01cE000001.582")));
        Mostrar({Mirar(kVentana,
                       [&](QDialog& p_dlg) {
                           auto* cbo = p_dlg.findChild<QComboBox*>(strU("cboImpresoras"));
                           // A fatal failure inside this lambda leaves only the lambda; the script
                           // goes on and still presses Accept.
                           ASSERT_EQ(cbo->count(), 2);
                           EXPECT_EQ(cbo->itemText(0), strU("Oficina"));
                           const QString strVisto = cbo->currentText();
                           EXPECT_TRUE(strVisto.startsWith(strU("PDF (…/")) && strVisto.endsWith(strU("/PDF)")))
                               << strVisto.toStdString();
                           // "PDF (…" takes six characters, so mid starts at the slash, and the
                           // length of size minus 7 also drops the closing bracket. "PDF
                           // (…/2006/PDF)" has 16 characters: the 9 taken from position 6 are
                           // "/2006/PDF", which must be the end of the real folder.
                           EXPECT_TRUE(strCarpeta.endsWith(strVisto.mid(6, strVisto.size() - 7))) << strVisto.toStdString();
                           EXPECT_EQ(cbo->toolTip(), strCarpeta);
                           if (booImpresion) soporte_ventanas_presentacion::Fotografiar(p_dlg, strU("F_IMPRESORA_carpeta_pdf"));
                       }),
                 Pulsar(kVentana, "cmd_0")});
        EXPECT_TRUE(m_frm.booAceptarPulsado());
        // The run needs a name by which the device can be found again, so the folder seen in the
        // list must not slip into the value.
        EXPECT_EQ(m_frm.strValorParametro(strU("IMP")), strU("PDF"));
        EXPECT_EQ(strOpcion("Impresora"), strU("PDF"));
    }
}

TEST_F(Impresora, SinImpresorasSoloSePuedeCancelar) {
    // Emptied before the showing. With nothing to choose from Accept is disabled, and Cancel has
    // to stay usable or the window could not be left.
    m_impresoras->lst.clear();
    Mostrar({Mirar(kVentana,
                   [](QDialog& p_dlg) {
                       EXPECT_FALSE(p_dlg.findChild<QPushButton*>(strU("cmd_0"))->isEnabled());
                       EXPECT_TRUE(p_dlg.findChild<QPushButton*>(strU("cmd_1"))->isEnabled());
                   }),
             Pulsar(kVentana, "cmd_1")});
    EXPECT_FALSE(m_frm.booAceptarPulsado());
}

TEST_F(Impresora, TecladoMayusculasSeleccionYEnterComoTab) {
    // One single action holds all the typing, because focus and text have to carry on from step to
    // step.
    Mostrar({[&](QDialog& p_dlg) {
                 QLineEdit* txt = Txt(p_dlg, "Txt_0");
                 txt->setFocus();
                 QCoreApplication::processEvents();
                 EXPECT_EQ(strEnfocado(), strU("Txt_0"));
                 txt->clear();
                 // The accented letters must be raised as well, not just the ASCII ones.
                 Teclear(txt, strU("ñandú 1a"));
                 EXPECT_EQ(txt->text(), strU("ÑANDÚ 1A"));
                 // Backspace carries no letter to raise, so the upper-casing must let it through
                 // to the box's normal editing.
                 QTest::keyClick(txt, Qt::Key_Backspace);
                 EXPECT_EQ(txt->text(), strU("ÑANDÚ 1"));
                 // The limit of the box holds for upper-cased typing too.
                 QTest::keyClicks(txt, strU("abcdefghijklmnopqrstuvwxyz"));
                 EXPECT_EQ(txt->text().size(), 20);
                 // Enter moves on to another box and must not press the default button, so the
                 // window has to be still open and the focus elsewhere.
                 QTest::keyClick(txt, Qt::Key_Return);
                 QCoreApplication::processEvents();
                 EXPECT_TRUE(p_dlg.isVisible());
                 EXPECT_NE(strEnfocado(), strU("Txt_0"));
                 // A box that takes the focus selects its text.
                 QLineEdit* txtCopias = Txt(p_dlg, "Txt_1");
                 txtCopias->setFocus();
                 QCoreApplication::processEvents();
                 EXPECT_EQ(txtCopias->selectedText(), txtCopias->text());
             },
             Pulsar(kVentana, "cmd_1")});
}

TEST_F(Impresora, EnEuskeraTodosLosTextos) {
    // The language is chosen before the load, which puts the texts on the controls.
    m_frm.strIdioma(strU("E"));
    Mostrar({Mirar(kVentana,
                   [](QDialog& p_dlg) {
                       EXPECT_EQ(p_dlg.windowTitle(), strU("Inprimatzeko aukerak"));
                       EXPECT_EQ(p_dlg.findChild<QPushButton*>(strU("cmd_0"))->text(), strU("&Onartu"));
                       EXPECT_EQ(p_dlg.findChild<QPushButton*>(strU("cmd_1"))->text(), strU("&Utzi"));
                       EXPECT_EQ(p_dlg.findChild<QLabel*>(strU("Lbl_0"))->text(), strU("Herria"));
                       soporte_ventanas_presentacion::Fotografiar(p_dlg, strU("F_IMPRESORA_impresion_E"));
                   }),
             Escribir(kVentana, "Txt_0", QString()), Pulsar(kVentana, "cmd_0"), Pulsar(kVentana, "cmd_1")});
    // Emptying the locality provokes a refusal, so the message and its title are checked in Basque
    // along with the labels.
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("Nahitezko datuak falta dira"));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Inprimatzeko aukerak"));
    // The window's own three messages, in a fixed order: wrong date, existing file, zero copies.
    // The missing-data text seen above is not among them.
    EXPECT_EQ(m_frm.colMensajes(), (QStringList{strU("Data oker dago"),
                                                strU("Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?"),
                                                strU("0 aldaki inprimatzeko eskatu duzu")}));
    // The language set earlier still holds for this second showing; only the mode changes, and the
    // caption with it.
    m_frm.booImpresion(false);
    Mostrar({Mirar(kVentana,
                   [](QDialog& p_dlg) {
                       EXPECT_EQ(p_dlg.windowTitle(), strU("Eskuratu Interneten bidez aurkezteko Fitxategia"));
                       soporte_ventanas_presentacion::Fotografiar(p_dlg, strU("F_IMPRESORA_fichero_E"));
                   }),
             Pulsar(kVentana, "cmd_1")});
}

TEST_F(Impresora, LasDiezClavesYUnaClaveQueNoEsDeEllas) {
    // Values of a window that has not been shown yet, in the same order as the keys below. The two
    // numbers of copies begin at 1, the first two marks at N and the last two at a blank.
    const QStringList lstCreacion = {strU(""), strU(""), strU(""), strU("1"), strU("1"),
                                     strU(""), strU("N"), strU("N"), strU(" "), strU(" ")};
    // Fatal, because the loop below takes positions 0 to 9 from this list.
    ASSERT_EQ(F_IMPRESORA::lstClaves(),
              (QStringList{strU("LOC"), strU("FEC"), strU("IMP"), strU("INT"), strU("ADM"), strU("FIN"), strU("APL"),
                           strU("DEU"), strU("SUS"), strU("COM")}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m_frm.strValorParametro(F_IMPRESORA::lstClaves()[i]), lstCreacion[i]);
    // The key is written in lower case and read in capitals: case makes no difference to it.
    m_frm.strValorParametro(strU("fin"), strU("/tmp/x.582"));
    EXPECT_EQ(m_frm.strValorParametro(strU("FIN")), strU("/tmp/x.582"));
    EXPECT_EQ(m_registro->Count(), 0);

    // An unknown key is reported in a box and not stored. Reading it afterwards gives an empty
    // text and a second box, so the count rises from 1 to 2. The titles tell writing from reading.
    m_frm.strValorParametro(strU("XYZ"), strU("1"));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("Intentaba insertar una Clave XYZ incorrecta"));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Let Parametro"));
    EXPECT_EQ(m_frm.strValorParametro(strU("XYZ")), QString());
    ASSERT_EQ(m_registro->Count(), 2);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("No existe la clave: XYZ"));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Get Parametros"));
}

}  // namespace
