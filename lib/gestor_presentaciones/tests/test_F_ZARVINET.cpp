// The online-filing prompt: whether it asks, what the answers open and write, the tick box, the
// languages, the keys and the close box, the addresses the shell is given, and the wait of a program with
// a user, in which the window stays modeless.

#include "gestor_presentaciones/F_ZARVINET.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Procesos.h"
#include "plataforma/Rutas.h"
#include "plataforma/ShellQt.h"
#include "plataforma/VentanasModales.h"
#include "programa/tests/acciones_ventanas.h"
#include "soporte_ventanas_presentacion.h"
#include "tests/soporte/sin_navegador.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using gestor_presentaciones::F_ZARVINET;
using soporte_pruebas::strU;
using namespace acciones_ventanas;

namespace {

// Drives the prompt with scripted presses and then checks what came out of it: the answer
// returned, the addresses the shell was given and the INI file. Most tests go through
// booPreguntar, which queues the script first, because the call returns only once there is an
// answer. Each test has a fresh temporary folder as its program folder, so an INI file exists
// there only after the test or the prompt has written it. Prompts asked within one test share that
// file, and what one answer writes decides whether the next one asks. Two tests replace a
// recording service with its Qt counterpart for their own length.
constexpr char kVentana[] = "F_ZARVINET";

class Zarvinet : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no prompt is ever asked without
    // a folder of its own. TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // QTemporaryDir::path() ends without a slash, so one is added; SinFichero... then finds
        // the default file directly inside this folder.
        plataforma::FijarCarpetaPrograma(m_dir.path() + QLatin1Char('/'));
    }
    // The program folder is state of the whole process, so it is emptied before the temporary
    // folder it names is deleted with the fixture.
    void TearDown() override { plataforma::FijarCarpetaPrograma(QString()); }

    // Named differently from the default ZARVINET.INI, so that a test with an explicit path cannot
    // pass by way of the default file.
    QString strIni() const { return m_dir.filePath(strU("ZRM582.INI")); }
    // Seeds a key before the prompt reads it. The ASSERT leaves only this helper, not the calling
    // test, which goes on with a failure recorded. The section is spelt with another case than in
    // strMostrar, and no test reads back through strMostrar a key that it wrote here.
    void Escribir(const char* p_szClave, const char* p_szValor) const {
        ASSERT_TRUE(plataforma::booEscribirIni(strIni(), strU("ZarviNet"), strU(p_szClave), strU(p_szValor)));
    }
    QString strMostrar(const QString& p_strIni) const {
        // The fallback text tells a missing key from one that is present with no value, so a test
        // that expects "S" or "N" also proves that the key was written.
        return plataforma::strLeerIni(p_strIni, strU("Zarvinet"), strU("Mostrar"), strU("<sin clave>"), 256);
    }
    QString strMostrar() const { return strMostrar(strIni()); }
    // One call of a new prompt, as the filing manager makes it, with the script's actions.
    // The default file is the program folder's ZARVINET.INI.
    bool booPreguntar(std::initializer_list<plataforma::AccionVentana> p_acciones, const char* p_szIdioma = "C",
                      bool p_booFicheroPorDefecto = false) {
        // The actions are queued before the call, since nothing after it runs until the prompt has
        // been answered.
        for (const auto& accion : p_acciones) m_guion->Actuar(accion);
        // The list of windows grows through the whole test, so only a comparison with this earlier
        // count tells whether this call showed a prompt.
        const qsizetype lngVistas = m_guion->Ventanas().size();
        F_ZARVINET frm;
        const bool boo = frm.booConectarZarvinet(strU(p_szIdioma), QString(), QString(), QString(),
                                                 p_booFicheroPorDefecto ? QString() : strIni());
        // A prompt that was shown has gone.
        EXPECT_TRUE(!frm.booActivo() || m_guion->Ventanas().size() == lngVistas);
        // The returned answer and the one the window keeps must agree, also when nothing was shown
        // and both are no.
        EXPECT_EQ(boo, frm.booSiPulsado());
        // An action left in the queue means that the prompt did not appear or closed too early;
        // left there, it would also act on the next prompt of the test.
        EXPECT_EQ(m_guion->lngAccionesPendientes(), 0);
        return boo;
    }

    // Declared first and therefore destroyed last, so the folder outlives the registers and the
    // script below it.
    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::ShellRegistroEnUso m_shell;
    plataforma::GuionVentanasEnUso m_guion;
};

TEST_F(Zarvinet, SinFicheroPreguntaConCasillaAbreLaDireccionPropiaYDejaMostrarS) {
    // No file exists at this path yet. The last argument of booPreguntar makes it pass an empty
    // path, and the "S" read here at the end shows that the prompt chose this file and created it.
    const QString strDefecto = m_dir.filePath(strU("ZARVINET.INI"));
    EXPECT_TRUE(booPreguntar({Mirar(kVentana,
                                    [](QDialog& p_dlg) {
                                        EXPECT_EQ(p_dlg.windowTitle(), strU("Zarvinet"));
                                        EXPECT_TRUE(p_dlg.windowFlags() & Qt::WindowStaysOnTopHint);
                                        EXPECT_TRUE(p_dlg.findChild<QCheckBox*>(strU("chk"))->isVisible());
                                        EXPECT_EQ(p_dlg.findChild<QLabel*>(strU("lblCheck"))->text(),
                                                  strU("No volver a preguntar."));
                                        EXPECT_EQ(p_dlg.findChild<QLabel*>(strU("lblPregunta"))->text(),
                                                  strU("¿Desea Acceder a la página de Zarvinet para realizar la "
                                                       "transmisión de la declaración?"));
                                        EXPECT_EQ(p_dlg.findChild<QPushButton*>(strU("cmd_0"))->text(), strU("&Sí"));
                                        EXPECT_EQ(p_dlg.findChild<QPushButton*>(strU("cmd_1"))->text(), strU("&No"));
                                        soporte_ventanas_presentacion::Fotografiar(p_dlg, strU("F_ZARVINET"));
                                    }),
                              Pulsar(kVentana, "cmd_0")},
                             "C", true));
    EXPECT_EQ(m_shell->Abiertos(), QStringList{F_ZARVINET::strDireccionCastellanoDefecto()});
    // The comparison above uses the class's own function on both sides of the question, so the two
    // default addresses are also spelt out in full here. ZRM_SERVIDOR_ZARVINET has to be a string
    // literal, as it is joined to its neighbours at compile time.
    EXPECT_EQ(F_ZARVINET::strDireccionCastellanoDefecto(),
              strU("https://" ZRM_SERVIDOR_ZARVINET "/zarvinet/castellano/oltandia/ogasuna/seguridad/caLoginNet.asp"));
    EXPECT_EQ(F_ZARVINET::strDireccionEuskeraDefecto(),
              strU("https://" ZRM_SERVIDOR_ZARVINET "/zarvinet/euskara/oltandia/ogasuna/segurtasuna/euLoginNet.asp"));
    EXPECT_EQ(strMostrar(strDefecto), strU("S"));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Zarvinet, CasillaMarcadaYNoDejaDePreguntar) {
    // The tick is what turns the written value into "N"; the answer alone does not, as the
    // unticked tests end with "S" after a no.
    EXPECT_FALSE(booPreguntar({Pulsar(kVentana, "chk"), Pulsar(kVentana, "cmd_1")}));
    EXPECT_TRUE(m_shell->Abiertos().isEmpty());
    EXPECT_EQ(strMostrar(), strU("N"));
    // From then on nothing is shown.
    EXPECT_FALSE(booPreguntar({}));
    // Still the one window of the first call: the second call found "N", answered no and needed no
    // action.
    EXPECT_EQ(m_guion->Ventanas().size(), 1);
}

TEST_F(Zarvinet, ElTextoDeLaCasillaLaMarcaYLaDesmarca) {
    // The label is a widget apart from the tick box, so a click on it has to be passed on. Two
    // clicks prove a toggle rather than a plain set, and leave the box unticked, hence the "S"
    // below.
    EXPECT_FALSE(booPreguntar({[](QDialog& p_dlg) {
                                   auto* lbl = p_dlg.findChild<QLabel*>(strU("lblCheck"));
                                   auto* chk = p_dlg.findChild<QCheckBox*>(strU("chk"));
                                   QTest::mouseClick(lbl, Qt::LeftButton);
                                   EXPECT_TRUE(chk->isChecked());
                                   QTest::mouseClick(lbl, Qt::LeftButton);
                                   EXPECT_FALSE(chk->isChecked());
                               },
                               Pulsar(kVentana, "cmd_1")}));
    EXPECT_EQ(strMostrar(), strU("S"));
}

TEST_F(Zarvinet, SinCasillaCualquierBotonEscribeS) {
    // Lower case on purpose: the value is accepted in either case and hides both the box and its
    // label.
    Escribir("MostrarCheck", "n");
    for (const char* szBoton : {"cmd_0", "cmd_1"}) {
        SCOPED_TRACE(szBoton);
        // The result is not compared here, because it differs by button: cmd_0 is yes and cmd_1 is
        // no. Both passes use the same INI file, and the "S" of the first lets the second ask.
        booPreguntar({Mirar(kVentana,
                            [](QDialog& p_dlg) {
                                EXPECT_FALSE(p_dlg.findChild<QCheckBox*>(strU("chk"))->isVisible());
                                EXPECT_FALSE(p_dlg.findChild<QLabel*>(strU("lblCheck"))->isVisible());
                            }),
                      Pulsar(kVentana, szBoton)});
        EXPECT_EQ(strMostrar(), strU("S"));
    }
}

TEST_F(Zarvinet, EnEuskeraBotonesYDireccionVasca) {
    // The language is given as " e ", so blanks around the letter and its case must not matter;
    // otherwise the buttons would not be Basque.
    EXPECT_TRUE(booPreguntar({Mirar(kVentana,
                                    [](QDialog& p_dlg) {
                                        EXPECT_EQ(p_dlg.findChild<QPushButton*>(strU("cmd_0"))->text(), strU("&Bai"));
                                        EXPECT_EQ(p_dlg.findChild<QPushButton*>(strU("cmd_1"))->text(), strU("&Ez"));
                                        soporte_ventanas_presentacion::Fotografiar(p_dlg, strU("F_ZARVINET_E"));
                                    }),
                              Pulsar(kVentana, "cmd_0")},
                             " e "));
    EXPECT_EQ(m_shell->Abiertos(), QStringList{F_ZARVINET::strDireccionEuskeraDefecto()});
}

TEST_F(Zarvinet, EscEsNoEnterEsSiYLaCruzNoEscribeNada) {
    // Escape counts as pressing No, so it writes "S" as the button does. That sets it apart from
    // the close box, tested last, which leaves no trace.
    EXPECT_FALSE(booPreguntar({[](QDialog& p_dlg) { QTest::keyClick(&p_dlg, Qt::Key_Escape); }}));
    EXPECT_EQ(strMostrar(), strU("S"));
    EXPECT_TRUE(m_shell->Abiertos().isEmpty());

    EXPECT_TRUE(booPreguntar({[](QDialog& p_dlg) { QTest::keyClick(&p_dlg, Qt::Key_Return); }}));
    EXPECT_EQ(m_shell->Abiertos().size(), 1);

    // The two answers above created the file. It is removed so that its absence afterwards proves
    // that closing wrote nothing, not even the tick made just before.
    ASSERT_TRUE(QFile::remove(strIni()));
    EXPECT_FALSE(booPreguntar({Pulsar(kVentana, "chk"), [](QDialog& p_dlg) { p_dlg.close(); }}));
    EXPECT_FALSE(QFile::exists(strIni()));
    EXPECT_EQ(m_shell->Abiertos().size(), 1);
}

// Only an https address is opened, whatever the case of its scheme, and it reaches the shell
// unchanged: the blank in "con blanco" is not encoded and the capitals are not lowered. A refused
// http or file address gives a box that ends with the address, and the call answers no although
// "Sí" was pressed.
TEST_F(Zarvinet, LasDireccionesDelIniLleganEnterasAlShell) {
    struct Caso {
        const char* szDireccion;
        bool booAbierta;
        bool booCaja;
    };
    const Caso kCasos[] = {
        {"https://zarvinet.example/con blanco/login.asp", true, false},
        {"HTTPS://ZARVINET.EXAMPLE/LOGIN.ASP", true, false},
        {"http://zarvinet.example/login.asp", false, true},
        {"file:///etc/passwd", false, true},
        {"", false, false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szDireccion);
        // Both registers keep adding up, so they are emptied for each case; otherwise the counts
        // below would include earlier ones. No case ticks the box, so Mostrar never becomes "N"
        // and every pass asks again.
        m_shell->Limpiar();
        m_registro->Limpiar();
        Escribir("WWWCas", c.szDireccion);
        EXPECT_EQ(booPreguntar({Pulsar(kVentana, "cmd_0")}), c.booAbierta);
        EXPECT_EQ(m_shell->Abiertos(), c.booAbierta ? QStringList{strU(c.szDireccion)} : QStringList());
        // Fatal on a mismatch, because the lines below read the last message and there must be
        // one.
        ASSERT_EQ(m_registro->Count(), c.booCaja ? 1 : 0);
        if (c.booCaja) {
            EXPECT_TRUE(m_registro->Ultimo().strTexto.endsWith(strU(c.szDireccion)));
            EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Zarvinet"));
        }
    }
}

// Without a web browser the desktop's open of "Sí" fails: a box in the prompt's language names the page
// that did not open; the answer stays yes, as the user chose.
TEST_F(Zarvinet, SinNavegadorSiDiceQuePaginaNoSeAbrio) {
    // Takes the place of the fixture's recording shell until the end of this test, so the failure
    // and its message come from the desktop shell and not from a recorder that accepts everything.
    plataforma::ServicioEnUso<plataforma::IShell, plataforma::ShellQt> shellEscritorio;
    soporte_pruebas::SinNavegador sinNavegador;
    const struct {
        const char* szIdioma;
        QString strDireccion;
        const char* szTexto;
    } kCasos[] = {
        {"C", F_ZARVINET::strDireccionCastellanoDefecto(), "No se ha podido abrir la página en el navegador: "},
        {"E", F_ZARVINET::strDireccionEuskeraDefecto(), "Ezin izan da orria nabigatzailean ireki: "},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szIdioma);
        m_registro->Limpiar();
        // The answer is true even though no page opened, unlike a refused address, where the same
        // button yields false.
        EXPECT_TRUE(booPreguntar({Pulsar(kVentana, "cmd_0")}, c.szIdioma));
        ASSERT_EQ(m_registro->Count(), 1);
        const plataforma::Mensaje msg = m_registro->Ultimo();
        EXPECT_EQ(msg.strTexto, strU(c.szTexto) + c.strDireccion);
        EXPECT_EQ(msg.strTitulo, strU("Abrir con programa asociado"));
        EXPECT_EQ(msg.icono, plataforma::Icono::Informacion);
        EXPECT_EQ(msg.botones, plataforma::Botones::Aceptar);
    }
    // "No" opens nothing and so says nothing.
    m_registro->Limpiar();
    EXPECT_FALSE(booPreguntar({Pulsar(kVentana, "cmd_1")}));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Zarvinet, UnMostrarVacioNoPreguntaYLosTextosDadosSustituyenALosPropios) {
    // The first prompt is a local of its own block and is gone before the second is made.
    // booPreguntar is not used, as it cannot pass texts.
    Escribir("Mostrar", "");
    {
        F_ZARVINET frm;
        EXPECT_FALSE(frm.booConectarZarvinet(strU("C"), QString(), QString(), QString(), strIni()));
    }
    EXPECT_TRUE(m_guion->Ventanas().isEmpty());

    // With blanks around it and in lower case, the value still counts as "S" and the prompt
    // appears.
    Escribir("Mostrar", " s ");
    m_guion->Actuar(Mirar(kVentana, [](QDialog& p_dlg) {
        EXPECT_EQ(p_dlg.findChild<QLabel*>(strU("lblPregunta"))->text(), strU("¿Abrir?"));
        EXPECT_EQ(p_dlg.findChild<QLabel*>(strU("lblCheck"))->text(), strU("No preguntar"));
        EXPECT_EQ(p_dlg.findChild<QLabel*>(strU("lblAviso"))->text(),
                  strU("Para transmitir por Internet, debe estar dado de alta en el sistema Zarvinet"));
    }));
    m_guion->Actuar(Pulsar(kVentana, "cmd_1"));
    F_ZARVINET frm;
    // The third text is passed as QString(), so lblAviso keeps the built-in sentence checked above
    // while the other two labels take the given ones.
    EXPECT_FALSE(frm.booConectarZarvinet(strU("C"), strU("¿Abrir?"), strU("No preguntar"), QString(), strIni()));
    EXPECT_EQ(m_guion->Ventanas().size(), 1);
}

// With a user the window is modeless and the call waits in an event loop until the window has gone.
TEST_F(Zarvinet, ConUsuarioLaVentanaNoEsModalYLaLlamadaEspera) {
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    F_ZARVINET frm;
    bool booVistaSinModal = false;
    // Set before the call because the call blocks: a zero timer fires only when an event loop
    // runs, which here is the one inside booConectarZarvinet. The state is stored in a flag and
    // checked after the return. With the window as context, the timer is dropped if the window
    // goes first.
    QTimer::singleShot(0, &frm, [&] {
        booVistaSinModal = frm.isVisible() && !frm.isModal() && frm.booActivo();
        frm.findChild<QPushButton*>(strU("cmd_0"))->click();
    });
    EXPECT_TRUE(frm.booConectarZarvinet(strU("C"), QString(), QString(), QString(), strIni()));
    EXPECT_TRUE(booVistaSinModal);
    // The object is still alive here, so these checks show that the window ended its wait and hid
    // itself, not that it was destroyed.
    EXPECT_FALSE(frm.booActivo());
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(m_shell->Abiertos().size(), 1);

    // The close box ends the wait as well.
    F_ZARVINET frmCerrada;
    QTimer::singleShot(0, &frmCerrada, [&] { frmCerrada.close(); });
    EXPECT_FALSE(frmCerrada.booConectarZarvinet(strU("C"), QString(), QString(), QString(), strIni()));
    EXPECT_FALSE(frmCerrada.booActivo());
}

}  // namespace
