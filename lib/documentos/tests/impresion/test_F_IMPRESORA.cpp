// The documents' print options offscreen, in a Windows folder of the test's own: first-use defaults, the
// date field with its separators in both languages, the locality in upper case, the copies rules with the
// administration copies hidden, Return and Escape, the printer list (empty, current, remembered), the
// store's keys, and the shared ZRM.INI that the filing manager's print options read and write too.

#include "documentos/F_IMPRESORA.h"
#include "documentos/ImpresoraActual.h"
#include "gestor_presentaciones/F_IMPRESORA.h"
#include "plataforma/Impresora.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/VentanasModales.h"
#include "programa/tests/acciones_ventanas.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/fuentes_ventana.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/zrm_ini.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using plataforma::AccionVentana;
using soporte_pruebas::strU;
using namespace acciones_ventanas;
namespace zrm = soporte_pruebas::zrm_ini;

// The documents' window and the filing manager's window both answer to this name, so the last test
// uses it to address either of them.
constexpr char kVentana[] = "F_IMPRESORA";

// The printers the test names, the first the default; none can be created.
class ProveedorLista : public plataforma::IProveedorImpresoras {
public:
    QStringList lstImpresoras() const override { return lst; }
    // The first name is the default, so the order of lst decides what a window proposes when
    // nothing is remembered. An emptied list has no default and gives an empty name.
    QString strPredeterminada() const override { return lst.isEmpty() ? QString() : lst.first(); }
    // These tests choose a printer by name and do not print, so no device is needed.
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override { return nullptr; }
    QString strCarpetaDocumentosPdf() const override { return strCarpeta; }
    QStringList lst{QStringLiteral("Oficina"), QStringLiteral("PDF")};
    QString strCarpeta;  // the PDF device's folder, which the list shows; none by default
};

// Each test gets its own temporary folder as the Windows folder, a clock stopped at a known date,
// a fixed printer list, and recorders for messages and window actions. Nothing a test stores can
// reach the real ZRM.INI or another test.
class OpcionesImpresion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The variable is set only once the folder is known to be valid, which is why m_entorno is
        // an optional and not built together with the fixture.
        m_entorno.emplace("ZRM_WINDIR", m_dir.path());
    }

    QString strZRM() const { return m_dir.filePath(QStringLiteral("ZRM.INI")); }
    // Reads a stored option back from the file itself, so a test checks what was written and not
    // what the window still holds in memory.
    QString strOpcion(const char* p_szClave) const { return zrm::strOpcion(m_dir.path(), strU(p_szClave)); }
    // A window as the documents' print command makes it: the administration copies hidden.
    std::unique_ptr<documentos::F_IMPRESORA> Ventana(const char* p_szIdioma = "C", bool p_booAdministracion = false) {
        // All windows of a test share the fixture's m_objActual, so a current printer set there
        // before the call is seen by the window made here.
        auto frm = std::make_unique<documentos::F_IMPRESORA>(&m_objActual);
        frm->strIdioma = strU(p_szIdioma);
        frm->booAdministracion = p_booAdministracion;
        return frm;
    }
    // The actions are queued before the window opens because MostrarModal does not return until it
    // closes. The last action therefore has to close it, by a button, Return or Escape. An action
    // still pending afterwards means the window closed earlier than the test expected.
    void Mostrar(documentos::F_IMPRESORA& p_frm, const std::vector<AccionVentana>& p_acciones) {
        for (const auto& accion : p_acciones) m_guion->Actuar(accion);
        p_frm.MostrarModal();
        EXPECT_EQ(m_guion->lngAccionesPendientes(), 0);
    }
    // The fields go by number: 0 is the locality, 1 the filer's copies, 2 the administration's
    // copies and 3 the date. The filing manager's window names its own with a capital, Txt_0, so
    // this helper does not find them.
    static QLineEdit* Txt(QDialog& p_dlg, int p_i) {
        return p_dlg.findChild<QLineEdit*>(QStringLiteral("txt_%1").arg(p_i));
    }
    // Gives a readable placeholder when no widget has the focus, so a failed comparison shows that
    // instead of crashing on a null pointer.
    static QString strEnfocado() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("<ninguno>");
    }
    // Types into a field that takes the focus first, key by key.
    static AccionVentana Teclear(int p_i, const QString& p_strTexto) {
        // The number and the text are captured by value because the action runs later, inside the
        // modal loop, when the arguments of Teclear are gone.
        return [p_i, p_strTexto](QDialog& p_dlg) {
            QLineEdit* pTxt = Txt(p_dlg, p_i);
            pTxt->setFocus();
            // End drops any selection and puts the cursor after the existing text, so the keys add
            // to it. To replace a value, a test queues Vaciar first.
            QTest::keyClick(pTxt, Qt::Key_End);
            QTest::keyClicks(pTxt, p_strTexto);
        };
    }
    // Empties a field as the user does in it (Delete empties the date at once).
    static AccionVentana Vaciar(int p_i) {
        return [p_i](QDialog& p_dlg) {
            QLineEdit* pTxt = Txt(p_dlg, p_i);
            pTxt->setFocus();
            pTxt->selectAll();
            QTest::keyClick(pTxt, Qt::Key_Delete);
        };
    }
    // The key goes to whichever widget has the focus when the action runs, so an earlier action
    // must have left the focus where the key is meant to act.
    static AccionVentana Tecla(Qt::Key p_tecla) {
        return [p_tecla](QDialog&) { QTest::keyClick(QApplication::focusWidget(), p_tecla); };
    }
    // Takes the focus away without giving it to another field, which sets off the corrections made
    // on leaving, such as trimming the locality. The pending events are then processed so that the
    // next action sees the corrected text.
    static AccionVentana Salir() {
        return [](QDialog&) {
            if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
            QCoreApplication::processEvents();
        };
    }
    // Only the pointer to the name is captured, so the name must still exist when the action runs;
    // the calls pass string literals. Saving fails the test if the folder for the pictures is not
    // there.
    static AccionVentana Foto(const char* p_szNombre) {
        return [p_szNombre](QDialog& p_dlg) {
            const QString strRuta = QStringLiteral(DIR_ARTEFACTOS "/") + strU(p_szNombre) + QStringLiteral(".png");
            EXPECT_TRUE(p_dlg.grab().save(strRuta)) << strRuta.toStdString();
        };
    }

    // Declared first and so destroyed last: the folder outlives the environment variable that
    // points to it and the other services of the test.
    QTemporaryDir m_dir;
    std::optional<EntornoEnUso> m_entorno;
    // The date field proposes today's date, so the clock is fixed to make 24/02/2006 the expected
    // text on whatever day the tests run.
    plataforma::RelojFijoEnUso m_reloj{QDateTime(QDate(2006, 2, 24), QTime(10, 0))};
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorLista> m_impresoras;
    plataforma::RegistroMensajesEnUso m_msg;
    plataforma::GuionVentanasEnUso m_guion;
    documentos::ImpresoraActual m_objActual;
};

TEST_F(OpcionesImpresion, PrimerUsoSinZRMEnLosDosIdiomas) {
    // The same date is expected in two orders, day first for "C" and year first for "E", next to
    // the captions of each language.
    const struct {
        const char* strIdioma;
        const char* strTitulo;
        const char* strFecha;
        const char* strCopias;
        const char* strAceptar;
        const char* strCancelar;
    } kCasos[] = {
        {"C", "Opciones de Impresión", "24/02/2006", "Número de copias", "&Aceptar", "&Cancelar"},
        {"E", "Inprimatzeko aukerak", "2006/02/24", "Aldakien Kopurua", "&Onartu", "&Ezeztatu"},
    };
    for (const auto& c : kCasos) {
        auto frm = Ventana(c.strIdioma);
        Mostrar(*frm, {Mirar(kVentana,
                             [&](QDialog& p_dlg) {
                                 EXPECT_EQ(p_dlg.windowTitle(), strU(c.strTitulo));
                                 EXPECT_EQ(Txt(p_dlg, 0)->text(), QString());
                                 EXPECT_EQ(Txt(p_dlg, 1)->text(), QStringLiteral("1"));
                                 EXPECT_EQ(Txt(p_dlg, 2)->text(), QStringLiteral("1"));
                                 // The administration's copies still hold "1" although they cannot
                                 // be seen; hiding the field does not empty it.
                                 EXPECT_FALSE(Txt(p_dlg, 2)->isVisible());
                                 EXPECT_FALSE(p_dlg.findChild<QLabel*>(QStringLiteral("Lbl_2"))->isVisible());
                                 EXPECT_EQ(Txt(p_dlg, 3)->text(), strU(c.strFecha));
                                 EXPECT_EQ(p_dlg.findChild<QLabel*>(QStringLiteral("Lbl_1"))->text(),
                                           strU(c.strCopias));
                                 EXPECT_EQ(p_dlg.findChild<QPushButton*>(QStringLiteral("Cmd_0"))->text(),
                                           strU(c.strAceptar));
                                 EXPECT_EQ(p_dlg.findChild<QPushButton*>(QStringLiteral("Cmd_1"))->text(),
                                           strU(c.strCancelar));
                                 auto* cbo = p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"));
                                 EXPECT_EQ(cbo->count(), 2);
                                 // Nothing is remembered and no current printer has been set, so
                                 // the list falls back to the default, the first name of
                                 // ProveedorLista.
                                 EXPECT_EQ(cbo->currentText(), QStringLiteral("Oficina"));
                                 // One type for the whole window, the printer list included.
                                 EXPECT_EQ(soporte_pruebas::lstFuentesDistintas(p_dlg), QStringList());
                                 EXPECT_EQ(cbo->font(), p_dlg.font());
                             }),
                       Foto(c.strIdioma[0] == 'C' ? "F_IMPRESORA_documentos_C" : "F_IMPRESORA_documentos_E"),
                       Pulsar(kVentana, "Cmd_1")});
        EXPECT_FALSE(frm->booAceptarPulsado);
        EXPECT_EQ(frm->colMensajes.size(), 2);
    }
    // Both openings ended with Cancel. Looking at the options and leaving must not create the
    // file.
    EXPECT_FALSE(QFile::exists(strZRM()));
    EXPECT_EQ(m_msg->Count(), 0);
}

TEST_F(OpcionesImpresion, LaFechaSeTecleaConSusBarrasYSeValidaEnElOrdenDelIdioma) {
    // The bars are placed by position, following the language, and not by what the digits mean.
    // "24022006" typed in "E" is cut after four and six digits into 2402/20/06, whose month 20 is
    // refused. In "C", "31022006" becomes 31/02/2006, which is well formed but is no day of the
    // calendar.
    const struct {
        const char* strIdioma;
        const char* strTecleado;
        const char* strCampo;
        const char* strMensaje;  // empty: accepted
    } kCasos[] = {
        {"C", "31022006", "31/02/2006", "Fecha incorrecta"},
        {"E", "20060224", "2006/02/24", ""},
        {"E", "24022006", "2402/20/06", "Data oker dago"},
        {"C", "2a4b0c2d2006", "24/02/2006", ""},  // what is no digit is dropped
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.strTecleado);
        // The recorder belongs to the fixture and lasts for the whole loop, so it is emptied to
        // make each case count its own messages only.
        m_msg->Limpiar();
        auto frm = Ventana(c.strIdioma);
        const bool booAceptada = strU(c.strMensaje).isEmpty();
        // The locality is filled in first because it is mandatory; left empty, it would give its
        // own message and not the one about the date. The actions capture locals by reference,
        // which holds because Mostrar runs them within the same turn of the loop.
        std::vector<AccionVentana> lst{
            Teclear(0, QStringLiteral("Bilbao")), Vaciar(3),
            Mirar(kVentana, [&](QDialog& p_dlg) { EXPECT_EQ(Txt(p_dlg, 3)->text(), QString()); }),
            Teclear(3, strU(c.strTecleado)),
            Mirar(kVentana, [&](QDialog& p_dlg) { EXPECT_EQ(Txt(p_dlg, 3)->text(), strU(c.strCampo)); }),
            Pulsar(kVentana, "Cmd_0")};
        // A refused date leaves the window open with the focus back in the date field. The script
        // then has to press Cancel, or MostrarModal would not return.
        if (!booAceptada) {
            lst.push_back(Mirar(kVentana, [&](QDialog& p_dlg) {
                EXPECT_TRUE(p_dlg.isVisible());
                EXPECT_EQ(strEnfocado(), QStringLiteral("txt_3"));
            }));
            lst.push_back(Pulsar(kVentana, "Cmd_1"));
        }
        Mostrar(*frm, lst);
        EXPECT_EQ(frm->booAceptarPulsado, booAceptada);
        if (booAceptada) {
            // The accepted date is kept as the field shows it, with its bars and in the order of
            // the language.
            EXPECT_EQ(frm->strValorParametro(QStringLiteral("FEC")), strU(c.strCampo));
            EXPECT_EQ(m_msg->Count(), 0);
        } else {
            // This one stops the test on failure because the lines after it read the last message,
            // which exists only if one was recorded.
            ASSERT_EQ(m_msg->Count(), 1);
            EXPECT_EQ(m_msg->Ultimo().strTexto, strU(c.strMensaje));
            EXPECT_EQ(m_msg->Ultimo().strTitulo, frm->windowTitle());
        }
    }
}

TEST_F(OpcionesImpresion, LaLocalidadSeRecuerdaEnMayusculasYSinBlancos) {
    auto frm = Ventana();
    // The two corrections come at different moments: capitals appear while typing, with the blanks
    // still there, and the blanks at both ends go only when the field is left. The one between the
    // two words stays.
    Mostrar(*frm, {Teclear(0, QStringLiteral(" villa nueva ")),
                   Mirar(kVentana, [&](QDialog& p_dlg) { EXPECT_EQ(Txt(p_dlg, 0)->text(), QStringLiteral(" VILLA NUEVA ")); }),
                   Salir(),
                   Mirar(kVentana, [&](QDialog& p_dlg) { EXPECT_EQ(Txt(p_dlg, 0)->text(), QStringLiteral("VILLA NUEVA")); }),
                   Pulsar(kVentana, "Cmd_0")});
    ASSERT_TRUE(frm->booAceptarPulsado);
    EXPECT_EQ(frm->strValorParametro(QStringLiteral("LOC")), QStringLiteral("VILLA NUEVA"));
    EXPECT_EQ(frm->strValorParametro(QStringLiteral("FEC")), QStringLiteral("24/02/2006"));
    EXPECT_EQ(frm->strValorParametro(QStringLiteral("INT")), QStringLiteral("1"));
    EXPECT_EQ(frm->strValorParametro(QStringLiteral("IMP")), QStringLiteral("Oficina"));
    // Accept writes the options to ZRM.INI as well as to the window's own store. The
    // administration's copies are written too, with their default of 1, although the field was
    // hidden.
    EXPECT_EQ(strOpcion("Localidad"), QStringLiteral("VILLA NUEVA"));
    EXPECT_EQ(strOpcion("Interesado"), QStringLiteral("1"));
    EXPECT_EQ(strOpcion("Administracion"), QStringLiteral("1"));
    EXPECT_EQ(strOpcion("Impresora"), QStringLiteral("Oficina"));
    // The next opening proposes what was accepted, and today's date again.
    m_reloj->Fijar(QDateTime(QDate(2006, 3, 1), QTime(9, 0)));
    auto frm2 = Ventana();
    Mostrar(*frm2, {Mirar(kVentana,
                          [&](QDialog& p_dlg) {
                              EXPECT_EQ(Txt(p_dlg, 0)->text(), QStringLiteral("VILLA NUEVA"));
                              // The date is not among the remembered options, so the second window
                              // follows the clock, now at 1 March, and not the date accepted
                              // before.
                              EXPECT_EQ(Txt(p_dlg, 3)->text(), QStringLiteral("01/03/2006"));
                          }),
                    Pulsar(kVentana, "Cmd_1")});
    EXPECT_EQ(m_msg->Count(), 0);
}

TEST_F(OpcionesImpresion, CadaDatoQueFaltaDaSuMensajeConElFocoEnSuCampo) {
    // A locality made only of blanks counts as missing, like an empty one. The last case shows
    // both copies fields and puts 0 in each, the one way to be refused for copies when the
    // administration's are visible.
    const struct {
        const char* strIdioma;
        bool booAdministracion;
        const char* strLocalidad;
        const char* strInteresado;
        const char* strAdministracion;
        const char* strMensaje;
        const char* strFoco;
    } kCasos[] = {
        {"C", false, "", "1", "1", "Falta dato obligatorio", "txt_0"},
        {"E", false, "   ", "1", "1", "Nahitezko datuak falta dira", "txt_0"},
        // Hidden administration copies do not make up for no filer copies.
        {"C", false, "Bilbao", "0", "1", "El número de copias no puede ser 0", "txt_1"},
        {"E", false, "Bilbao", "0", "1", "0 aldaki inprimatzeko eskatu duzu", "txt_1"},
        {"C", true, "Bilbao", "0", "0", "El número de copias no puede ser 0", "txt_1"},
    };
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    // The file is kept byte by byte to show at the end of each case that a refused Accept has
    // written nothing to it.
    const QByteArray bytAntes = soporte_pruebas::bytLeerFichero(strZRM());
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::string(c.strLocalidad) + "|" + c.strInteresado + "|" + c.strAdministracion);
        m_msg->Limpiar();
        auto frm = Ventana(c.strIdioma, c.booAdministracion);
        // The copies are typed last and Return is pressed in them, so no leaving shows "1" in their place.
        std::vector<AccionVentana> lst{Vaciar(0), Teclear(0, strU(c.strLocalidad))};
        // The administration's copies are typed only when their field is shown. They go before the
        // filer's, so that the focus is in txt_1 when Return is pressed.
        if (c.booAdministracion) lst.insert(lst.end(), {Vaciar(2), Teclear(2, strU(c.strAdministracion))});
        lst.insert(lst.end(), {Vaciar(1), Teclear(1, strU(c.strInteresado)), Tecla(Qt::Key_Return),
                               Mirar(kVentana,
                                     [&](QDialog& p_dlg) {
                                         EXPECT_TRUE(p_dlg.isVisible());
                                         EXPECT_EQ(strEnfocado(), strU(c.strFoco));
                                     }),
                               Tecla(Qt::Key_Escape)});
        // After the refusal, Escape closes the window without accepting, which ends the script.
        Mostrar(*frm, lst);
        EXPECT_FALSE(frm->booAceptarPulsado);
        ASSERT_EQ(m_msg->Count(), 1);
        EXPECT_EQ(m_msg->Ultimo().strTexto, strU(c.strMensaje));
        EXPECT_EQ(m_msg->Ultimo().strTitulo, frm->windowTitle());
        EXPECT_EQ(soporte_pruebas::bytLeerFichero(strZRM()), bytAntes);
    }
}

TEST_F(OpcionesImpresion, LasCopiasMuestranSuNumeroYUnoEnLugarDeCero) {
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    // A remembered value that is no number shows one copy.
    plataforma::booEscribirIni(strZRM(), QStringLiteral("OPCIONES IMPRESION"), QStringLiteral("Interesado"),
                               QStringLiteral("xx"));
    // The file already holds "xx" when the window is made, so the correction to one copy is seen
    // on what it reads and not on something typed.
    auto frm = Ventana("C", true);
    // Leaving a copies field corrects it: "0" turns into "1" and "4x" into "4". The last step
    // presses Return with the cursor still in the field, so the 0 is not corrected and goes into
    // the check, where the 4 administration copies make it acceptable.
    Mostrar(*frm, {Mirar(kVentana, [&](QDialog& p_dlg) { EXPECT_EQ(Txt(p_dlg, 1)->text(), QStringLiteral("1")); }),
                   Vaciar(1), Teclear(1, QStringLiteral("0")), Salir(),
                   Mirar(kVentana, [&](QDialog& p_dlg) { EXPECT_EQ(Txt(p_dlg, 1)->text(), QStringLiteral("1")); }),
                   Vaciar(2), Teclear(2, QStringLiteral("4x")), Salir(),
                   Mirar(kVentana, [&](QDialog& p_dlg) { EXPECT_EQ(Txt(p_dlg, 2)->text(), QStringLiteral("4")); }),
                   // With the administration copies shown, 0 filer copies and 4 of theirs are accepted.
                   Vaciar(1), Teclear(1, QStringLiteral("0")), Tecla(Qt::Key_Return)});
    ASSERT_TRUE(frm->booAceptarPulsado);
    EXPECT_EQ(frm->strValorParametro(QStringLiteral("INT")), QStringLiteral("0"));
    EXPECT_EQ(frm->strValorParametro(QStringLiteral("ADM")), QStringLiteral("4"));
    EXPECT_EQ(strOpcion("Interesado"), QStringLiteral("0"));
    EXPECT_EQ(strOpcion("Administracion"), QStringLiteral("4"));
}

TEST_F(OpcionesImpresion, SinImpresorasAceptarNoSePuedePulsarYReturnPasaAlSiguiente) {
    // The list is emptied before the window is made, so the window finds no printer when it fills
    // its combo.
    m_impresoras->lst.clear();
    auto frm = Ventana();
    // With Accept disabled, Return has nothing to press and moves to the next field instead: from
    // the date round to the locality, and from there to the copies. Typing an empty string in
    // field 3 only gives it the focus.
    Mostrar(*frm, {Mirar(kVentana,
                         [&](QDialog& p_dlg) {
                             EXPECT_FALSE(p_dlg.findChild<QPushButton*>(QStringLiteral("Cmd_0"))->isEnabled());
                             EXPECT_EQ(p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"))->count(), 0);
                         }),
                   Teclear(3, QString()), Tecla(Qt::Key_Return),
                   Mirar(kVentana, [&](QDialog&) { EXPECT_EQ(strEnfocado(), QStringLiteral("txt_0")); }),
                   Teclear(0, QStringLiteral("Bilbao")), Tecla(Qt::Key_Return),
                   Mirar(kVentana, [&](QDialog&) { EXPECT_EQ(strEnfocado(), QStringLiteral("txt_1")); }),
                   Tecla(Qt::Key_Escape)});
    EXPECT_FALSE(frm->booAceptarPulsado);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_FALSE(QFile::exists(strZRM()));
    EXPECT_EQ(m_msg->Count(), 0);
}

TEST_F(OpcionesImpresion, ReturnEnUnBotonPulsaEseBoton) {
    auto frm = Ventana();
    // The locality is filled in so that nothing would prevent accepting. If Return acted as Accept
    // here, the window would close as accepted and ZRM.INI would be created.
    Mostrar(*frm, {Teclear(0, QStringLiteral("Bilbao")),
                   [](QDialog& p_dlg) { p_dlg.findChild<QPushButton*>(QStringLiteral("Cmd_1"))->setFocus(); },
                   Tecla(Qt::Key_Return)});
    EXPECT_FALSE(frm->booAceptarPulsado);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_FALSE(QFile::exists(strZRM()));
}

TEST_F(OpcionesImpresion, LaImpresoraRecordadaQueFaltaDejaLaActualYSeSustituye) {
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    plataforma::booEscribirIni(strZRM(), QStringLiteral("OPCIONES IMPRESION"), QStringLiteral("Impresora"),
                               QStringLiteral("Retirada"));
    // The current printer is set to PDF, which is not the default, so the test can tell the two
    // apart: a window that fell back to the default would show Oficina.
    m_objActual.Fijar(QStringLiteral("PDF"));
    auto frm = Ventana();
    Mostrar(*frm, {Mirar(kVentana,
                         [&](QDialog& p_dlg) {
                             EXPECT_EQ(p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"))->currentText(),
                                       QStringLiteral("PDF"));
                         }),
                   Pulsar(kVentana, "Cmd_0")});
    ASSERT_TRUE(frm->booAceptarPulsado);
    // No locality is typed because the copied ZRM.INI already brings one. Accept then replaces the
    // name of the missing printer, so it is not looked for again next time.
    EXPECT_EQ(strOpcion("Impresora"), QStringLiteral("PDF"));
}

// The PDF device's entry names the folder of its documents, the whole of it in its tip; the remembered
// device name selects it, and Accept keeps and stores the device name, not what the list shows.
TEST_F(OpcionesImpresion, ElPdfNombraSuCarpetaYSeGuardaPorSuNombre) {
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    const QString strCarpeta = QStringLiteral("/home/usuario/ZRM/MOD_582/2006/PDF");
    // The folder has to be known before the window is made, since the window builds the PDF
    // entry's text from it.
    m_impresoras->strCarpeta = strCarpeta;
    ASSERT_TRUE(plataforma::booEscribirIni(strZRM(), QStringLiteral("OPCIONES IMPRESION"), QStringLiteral("Impresora"),
                                           QStringLiteral("PDF")));
    for (const char* szIdioma : {"C", "E"}) {
        SCOPED_TRACE(szIdioma);
        auto frm = Ventana(szIdioma);
        Mostrar(*frm, {Mirar(kVentana,
                             [&](QDialog& p_dlg) {
                                 auto* cbo = p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"));
                                 ASSERT_EQ(cbo->count(), 2);
                                 EXPECT_EQ(cbo->itemText(0), QStringLiteral("Oficina"));
                                 const QString strVisto = cbo->currentText();
                                 EXPECT_TRUE(strVisto.startsWith(strU("PDF (…/")) && strVisto.endsWith(QStringLiteral("/PDF)")))
                                     << strVisto.toStdString();
                                 // "PDF (…" takes 6 characters and the closing bracket one more,
                                 // so this cuts out the visible part of the path. From "PDF
                                 // (…/2006/PDF)", of 16 characters, it takes the 9 of "/2006/PDF",
                                 // which must be the end of the real folder.
                                 EXPECT_TRUE(strCarpeta.endsWith(strVisto.mid(6, strVisto.size() - 7))) << strVisto.toStdString();
                                 EXPECT_EQ(cbo->toolTip(), strCarpeta);
                             }),
                       Foto(QByteArray(szIdioma) == "C" ? "F_IMPRESORA_DA_carpeta_pdf_C" : "F_IMPRESORA_DA_carpeta_pdf_E"),
                       Pulsar(kVentana, "Cmd_0")});
        ASSERT_TRUE(frm->booAceptarPulsado);
        // The text shown depends on the folder, so storing it would leave a name that no device
        // has. The second turn of the loop also relies on this, since it opens with what the first
        // one stored.
        EXPECT_EQ(frm->strValorParametro(QStringLiteral("IMP")), QStringLiteral("PDF"));
        EXPECT_EQ(strOpcion("Impresora"), QStringLiteral("PDF"));
    }
}

TEST_F(OpcionesImpresion, SoloLasCincoClavesDelAlmacen) {
    // The window is not shown here: its store can be used as soon as it is built, with one copy of
    // each kind and no locality.
    documentos::F_IMPRESORA frm;
    EXPECT_EQ(frm.strValorParametro(QStringLiteral("INT")), QStringLiteral("1"));
    EXPECT_EQ(frm.strValorParametro(QStringLiteral("ADM")), QStringLiteral("1"));
    EXPECT_EQ(frm.strValorParametro(QStringLiteral("LOC")), QString());
    // With one argument strValorParametro reads a key, and with two it writes it. The keys it
    // knows are LOC, INT, ADM, FEC and IMP.
    frm.strValorParametro(QStringLiteral("LOC"), QStringLiteral("BILBAO"));
    EXPECT_EQ(frm.strValorParametro(QStringLiteral("LOC")), QStringLiteral("BILBAO"));
    EXPECT_EQ(m_msg->Count(), 0);
    // An unknown key is refused in both directions. Writing it gives a message and stores nothing,
    // so reading it afterwards gives a second message and an empty text. Each message is checked
    // straight after its call because only the last one is looked at.
    frm.strValorParametro(QStringLiteral("FIN"), QStringLiteral("x"));
    EXPECT_EQ(m_msg->Ultimo().strTitulo, QStringLiteral("Let Parametro"));
    EXPECT_EQ(m_msg->Ultimo().strTexto, QStringLiteral("Intentaba insertar una Clave FIN incorrecta"));
    EXPECT_EQ(frm.strValorParametro(QStringLiteral("FIN")), QString());
    EXPECT_EQ(m_msg->Ultimo().strTitulo, QStringLiteral("Get Parametros"));
    EXPECT_EQ(m_msg->Ultimo().strTexto, QStringLiteral("No existe la clave: FIN"));
}

// The shared ZRM.INI: what one print options window accepts, the other proposes.
TEST_F(OpcionesImpresion, ElZRMCompartidoConLasOpcionesDelGestorDePresentaciones) {
    ASSERT_TRUE(zrm::booCopiar(m_dir.path()));
    auto frm = Ventana();
    // The fields come filled from the copied file, so each is emptied before typing; otherwise
    // "bilbao" would be added after the remembered locality.
    Mostrar(*frm, {Mirar(kVentana,
                         [&](QDialog& p_dlg) {
                             EXPECT_EQ(Txt(p_dlg, 0)->text(), strU(zrm::kLocalidad));
                             EXPECT_EQ(Txt(p_dlg, 1)->text(), strU(zrm::kInteresado));
                             EXPECT_EQ(Txt(p_dlg, 2)->text(), strU(zrm::kAdministracion));
                             EXPECT_EQ(p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"))->currentText(),
                                       strU(zrm::kImpresora));
                         }),
                   Vaciar(0), Teclear(0, QStringLiteral("bilbao")), Vaciar(1), Teclear(1, QStringLiteral("4")),
                   [](QDialog& p_dlg) {
                       p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"))->setCurrentText(QStringLiteral("Oficina"));
                   },
                   Pulsar(kVentana, "Cmd_0")});
    ASSERT_TRUE(frm->booAceptarPulsado);
    // The hidden administration copies go back as they were read.
    EXPECT_EQ(strOpcion("Administracion"), strU(zrm::kAdministracion));
    // The file is shared with other programs, so accepting must change only its own keys and leave
    // a foreign section as it was.
    EXPECT_EQ(plataforma::strLeerIni(strZRM(), QStringLiteral("OTRO PROGRAMA"), QStringLiteral("Clave"), QString(), 256),
              QStringLiteral("Valor"));

    // The second half goes the other way. The filing manager's window must open with what the
    // documents' window has just stored, and then store new values. Its actions are queued
    // directly because Mostrar takes only the documents' window.
    gestor_presentaciones::F_IMPRESORA frmPresentacion;
    m_guion->Actuar(Mirar(kVentana, [&](QDialog& p_dlg) {
        EXPECT_EQ(p_dlg.findChild<QLineEdit*>(QStringLiteral("Txt_0"))->text(), QStringLiteral("BILBAO"));
        EXPECT_EQ(p_dlg.findChild<QLineEdit*>(QStringLiteral("Txt_1"))->text(), QStringLiteral("4"));
        EXPECT_EQ(p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"))->currentText(), QStringLiteral("Oficina"));
        auto* pTxt = p_dlg.findChild<QLineEdit*>(QStringLiteral("Txt_0"));
        pTxt->setText(QStringLiteral("DONOSTIA"));
        p_dlg.findChild<QLineEdit*>(QStringLiteral("Txt_1"))->setText(QStringLiteral("3"));
        p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"))->setCurrentText(QStringLiteral("PDF"));
    }));
    m_guion->Actuar(Pulsar(kVentana, "cmd_0"));
    frmPresentacion.MostrarModal();
    ASSERT_TRUE(frmPresentacion.booAceptarPulsado());

    // Opening in the other language shows that the shared values do not depend on it, unlike the
    // captions and the order of the date.
    auto frm2 = Ventana("E");
    Mostrar(*frm2, {Mirar(kVentana,
                          [&](QDialog& p_dlg) {
                              EXPECT_EQ(Txt(p_dlg, 0)->text(), QStringLiteral("DONOSTIA"));
                              EXPECT_EQ(Txt(p_dlg, 1)->text(), QStringLiteral("3"));
                              EXPECT_EQ(p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"))->currentText(),
                                        QStringLiteral("PDF"));
                          }),
                    Pulsar(kVentana, "Cmd_1")});
    EXPECT_EQ(m_msg->Count(), 0);
}

}  // namespace
