// The payment-method notice and the change window, with a recording bank-data saver in the filing
// manager: what each shows, the digit-only boxes, the bank check, what is handed to the saver and back to
// the notice, and the windows that only their own buttons close.

#include "gestor_presentaciones/F_AVISOFORMAPAGO.h"
#include "gestor_presentaciones/F_CAMBIARFP.h"
#include "gestor_presentaciones/IGrabarDatosBanco.h"
#include "gestor_presentaciones/clsGesPresentacion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "programa/tests/acciones_ventanas.h"
#include "soporte_ventanas_presentacion.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using gestor_presentaciones::F_AVISOFORMAPAGO;
using gestor_presentaciones::F_CAMBIARFP;
using soporte_pruebas::strU;
using namespace acciones_ventanas;

namespace {

// Runs the payment notice and the change window through scripted presses and compares what they
// show, what they keep and what reaches the saver. GrabarRegistro stands in for the bank-data
// saver inside the manager, so a test can read the exact calls and make a save fail. Each test
// prepares a window, queues its script and only then calls MostrarModal, which returns when a
// button has closed the window. The notice tests build on the same fixture, because the notice
// opens the change window itself and one script has to serve both.
constexpr char kCambio[] = "F_CAMBIARFP";
constexpr char kAviso[] = "F_AVISOFORMAPAGO";
// Title of the box shown for wrong bank data.
const QString kAutoridad = strU("Zarviako Tenru Oltandia");

// Records every member the window sets and each save, in order; answers as the test says.
class GrabarRegistro : public gestor_presentaciones::IGrabarDatosBanco {
public:
    // Getter and setter share a name and differ only by parameter. In each setter the comma runs
    // Anotar before the assignment, so every call is logged, also one that sets the value already
    // held.
    QString strNif() const override { return m_strNif; }
    void strNif(const QString& p) override { Anotar("strNif", p), m_strNif = p; }
    QString strCuenta() const override { return m_strCuenta; }
    void strCuenta(const QString& p) override { Anotar("strCuenta", p), m_strCuenta = p; }
    QString strDC() const override { return m_strDC; }
    void strDC(const QString& p) override { Anotar("strDC", p), m_strDC = p; }
    QString strEntidad() const override { return m_strEntidad; }
    void strEntidad(const QString& p) override { Anotar("strEntidad", p), m_strEntidad = p; }
    QString strSucursal() const override { return m_strSucursal; }
    void strSucursal(const QString& p) override { Anotar("strSucursal", p), m_strSucursal = p; }
    QString strIdioma() const override { return m_strIdioma; }
    void strIdioma(const QString& p) override { Anotar("strIdioma", p), m_strIdioma = p; }
    // The attempt is logged whatever the answer, while lstGrabados grows only on success. A test
    // can so tell a save that was refused from one that was never tried. Four empty members join
    // to "///".
    bool booMEM_BAS() override {
        lstLlamadas << strU("booMEM_BAS");
        if (booRespuesta) lstGrabados << (QStringList{m_strEntidad, m_strSucursal, m_strDC, m_strCuenta}.join(u'/'));
        return booRespuesta;
    }

    // Tests set this to false to play a saver that refuses.
    bool booRespuesta = true;
    QStringList lstLlamadas;
    // "entity/branch/DC/account" of each save that succeeded.
    QStringList lstGrabados;

private:
    // Keeps calls as "member=value", for example "strDC=81", so that a single list comparison
    // checks names, values and order together.
    void Anotar(const char* p_szMiembro, const QString& p_str) {
        lstLlamadas << strU(p_szMiembro) + QLatin1Char('=') + p_str;
    }
    QString m_strNif, m_strCuenta, m_strDC, m_strEntidad, m_strSucursal, m_strIdioma;
};

class FormaPago : public ::testing::Test {
protected:
    // The saver is shared: the manager uses it while the test keeps its own pointer to read the
    // log. Both members exist before this body runs, so it can join them.
    FormaPago() : m_objGrabar(std::make_shared<GrabarRegistro>()) { m_gestor.objGrabDatosBanco(m_objGrabar); }

    // Only queues; nothing happens until MostrarModal shows a window. It must therefore be called
    // first, with a button that closes the window as the last step, since MostrarModal does not
    // return before that.
    void Guion(std::initializer_list<plataforma::AccionVentana> p_acciones) {
        for (const auto& accion : p_acciones) m_guion->Actuar(accion);
    }
    // Sets every input again, so one window object can be shown several times in a test without
    // keeping the previous account. The NIF is fixed, and the tests look for it in the saver's
    // log.
    void PrepararCambio(bool p_booDomiciliacion, const char* p_szEntidad = "", const char* p_szSucursal = "",
                        const char* p_szDC = "", const char* p_szCuenta = "") {
        m_frmCambio.booDomiciliacion(p_booDomiciliacion);
        m_frmCambio.strEntidad(strU(p_szEntidad));
        m_frmCambio.strSucursal(strU(p_szSucursal));
        m_frmCambio.strDC(strU(p_szDC));
        m_frmCambio.strCuenta(strU(p_szCuenta));
        m_frmCambio.strNif(strU("12345678Z"));
        m_frmCambio.objGesPresentacion(&m_gestor);
    }
    // Reads the boxes in screen order: entity, branch, control digits, account. The boxes are
    // looked up by object name and used without a check, so renaming one in the window breaks
    // these helpers.
    static QStringList lstCajas(QDialog& p_dlg) {
        QStringList lst;
        for (const char* sz : {"Txt_0", "Txt_1", "Txt_2", "Txt_3"}) lst << p_dlg.findChild<QLineEdit*>(strU(sz))->text();
        return lst;
    }
    // True only when all four are enabled. A test that needs all four disabled has to ask each
    // box, since one disabled box is enough for false here.
    static bool booCajasHabilitadas(QDialog& p_dlg) {
        bool boo = true;
        for (const char* sz : {"Txt_0", "Txt_1", "Txt_2", "Txt_3"})
            boo = boo && p_dlg.findChild<QLineEdit*>(strU(sz))->isEnabled();
        return boo;
    }
    // Packs the four boxes into one queued action. Each inner Escribir builds an action that is
    // applied at once to the open window.
    static plataforma::AccionVentana EscribirCuenta(const char* p_szEntidad, const char* p_szSucursal,
                                                  const char* p_szDC, const char* p_szCuenta) {
        // Captures the pointers, not the texts, and runs later, when the window is shown. The
        // arguments must outlive the script, as string literals do.
        return [=](QDialog& p_dlg) {
            Escribir(kCambio, "Txt_0", strU(p_szEntidad))(p_dlg);
            Escribir(kCambio, "Txt_1", strU(p_szSucursal))(p_dlg);
            Escribir(kCambio, "Txt_2", strU(p_szDC))(p_dlg);
            Escribir(kCambio, "Txt_3", strU(p_szCuenta))(p_dlg);
        };
    }

    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::GuionVentanasEnUso m_guion;
    // Order matters for destruction: the change window, declared last, goes first, so the manager
    // it was given a pointer to is still alive at that moment. The same holds for the notice of
    // the derived fixture.
    gestor_presentaciones::clsGesPresentacion m_gestor;
    std::shared_ptr<GrabarRegistro> m_objGrabar;
    F_CAMBIARFP m_frmCambio;
};

// ---- The change window ----

TEST_F(FormaPago, UnaCuentaValidaSeGuardaTalComoSeTeclea) {
    // Opens as a payment letter, whose boxes are disabled, so the script has to press Opt_0 before
    // it can type.
    PrepararCambio(false);
    m_gestor.strIdioma(strU("C"));
    // 81 are the right control digits by the usual Spanish account rule, with weights 1, 2, 4, 8,
    // 5, 10, 9, 7, 3, 6 over ten digits padded with zeros. 0000120034 gives 5+20+9+24=58,
    // remainder 3 by 11, and 11-3=8. 0000123456 gives 131, remainder 10, and 11-10=1.
    Guion({Pulsar(kCambio, "Opt_0"), EscribirCuenta("12", "34", "81", "123456"), Fotografiar(kCambio),
           Pulsar(kCambio, "cmd_0")});
    m_frmCambio.MostrarModal();
    EXPECT_TRUE(m_frmCambio.booAceptar());
    EXPECT_FALSE(m_frmCambio.isVisible());
    EXPECT_TRUE(m_frmCambio.booDomiciliacion());
    // The parts come back as typed: the zeros that the check needs are not added to what is
    // stored, so "12" does not become "0012".
    EXPECT_EQ((QStringList{m_frmCambio.strEntidad(), m_frmCambio.strSucursal(), m_frmCambio.strDC(),
                           m_frmCambio.strCuenta()}),
              (QStringList{strU("12"), strU("34"), strU("81"), strU("123456")}));
    // The saver's members in their order, then the save.
    EXPECT_EQ(m_objGrabar->lstLlamadas,
              (QStringList{strU("strNif=12345678Z"), strU("strCuenta=123456"), strU("strDC=81"), strU("strEntidad=12"),
                           strU("strSucursal=34"), strU("strIdioma=C"), strU("booMEM_BAS")}));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(FormaPago, LasCajasSoloTomanCifras) {
    PrepararCambio(true);
    Guion({[](QDialog& p_dlg) {
               for (const char* sz : {"Txt_0", "Txt_1", "Txt_2", "Txt_3"}) {
                   auto* txt = p_dlg.findChild<QLineEdit*>(strU(sz));
                   txt->setFocus();
                   // The typed text holds twelve digits, 123456789012, among letters, blanks and
                   // signs. Each box drops the rest and stops at its own length, 4, 4, 2 and 10,
                   // which yields the values below.
                   QTest::keyClicks(txt, strU("1a -.2,x3 456789012"));
               }
               EXPECT_EQ(lstCajas(p_dlg), (QStringList{strU("1234"), strU("1234"), strU("12"), strU("1234567890")}));
               // The digit filter must let editing keys through, or a mistyped figure could not be
               // deleted.
               QTest::keyClick(p_dlg.findChild<QLineEdit*>(strU("Txt_3")), Qt::Key_Backspace);
               EXPECT_EQ(p_dlg.findChild<QLineEdit*>(strU("Txt_3"))->text(), strU("123456789"));
           },
           Pulsar(kCambio, "cmd_1")});
    m_frmCambio.MostrarModal();
    EXPECT_FALSE(m_frmCambio.booAceptar());
    // Cancelling calls no setter either, so a saver never holds half of an abandoned account.
    EXPECT_TRUE(m_objGrabar->lstLlamadas.isEmpty());
}

TEST_F(FormaPago, CartaDePagoVaciaLasCajasYDomiciliacionLasDevuelveVacias) {
    PrepararCambio(true, "12", "34", "81", "123456");
    // Follows the boxes through both options. Choosing the letter clears and disables them; going
    // back enables them but restores nothing, so the account has to be typed again.
    Guion({Mirar(kCambio,
                 [](QDialog& p_dlg) {
                     EXPECT_TRUE(p_dlg.findChild<QRadioButton*>(strU("Opt_0"))->isChecked());
                     EXPECT_EQ(lstCajas(p_dlg), (QStringList{strU("12"), strU("34"), strU("81"), strU("123456")}));
                     EXPECT_TRUE(booCajasHabilitadas(p_dlg));
                 }),
           Pulsar(kCambio, "Opt_1"),
           Mirar(kCambio,
                 [](QDialog& p_dlg) {
                     EXPECT_EQ(lstCajas(p_dlg), QStringList(4, QString()));
                     // Asked box by box, since booCajasHabilitadas would already be false with a
                     // single one disabled.
                     for (const char* sz : {"Txt_0", "Txt_1", "Txt_2", "Txt_3"})
                         EXPECT_FALSE(p_dlg.findChild<QLineEdit*>(strU(sz))->isEnabled()) << sz;
                 }),
           Pulsar(kCambio, "Opt_0"),
           Mirar(kCambio,
                 [](QDialog& p_dlg) {
                     EXPECT_EQ(lstCajas(p_dlg), QStringList(4, QString()));
                     EXPECT_TRUE(booCajasHabilitadas(p_dlg));
                 }),
           Pulsar(kCambio, "cmd_1")});
    m_frmCambio.MostrarModal();
    EXPECT_FALSE(m_frmCambio.booAceptar());
}

TEST_F(FormaPago, CartaDePagoGuardaCuatroTextosVaciosSinValidar) {
    // A payment letter opens with its boxes disabled, showing the texts it was handed.
    PrepararCambio(false, "9", "9", "99", "9");
    // The account handed over could not pass the check: for 9/9 and account 9 the sums are 144 and
    // 54, which give control digits 11 and not 99. Accepting without a message shows that a
    // payment letter skips the check, and the old texts are replaced by empty ones before saving.
    Guion({Mirar(kCambio,
                 [](QDialog& p_dlg) {
                     EXPECT_TRUE(p_dlg.findChild<QRadioButton*>(strU("Opt_1"))->isChecked());
                     EXPECT_EQ(lstCajas(p_dlg), (QStringList{strU("9"), strU("9"), strU("99"), strU("9")}));
                     EXPECT_FALSE(booCajasHabilitadas(p_dlg));
                 }),
           Pulsar(kCambio, "cmd_0")});
    m_frmCambio.MostrarModal();
    EXPECT_TRUE(m_frmCambio.booAceptar());
    EXPECT_FALSE(m_frmCambio.booDomiciliacion());
    EXPECT_EQ((QStringList{m_frmCambio.strEntidad(), m_frmCambio.strSucursal(), m_frmCambio.strDC(),
                           m_frmCambio.strCuenta()}),
              QStringList(4, QString()));
    // Four empty parts with their three separators: the save does take place for a letter, it just
    // clears the account.
    EXPECT_EQ(m_objGrabar->lstGrabados, QStringList{strU("///")});
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(FormaPago, CuentasIncorrectasDanSuMensajeYNoSeGuardan) {
    struct Caso {
        const char *szEntidad, *szSucursal, *szDC, *szCuenta;
    };
    // Wrong control digits; an entity or an account of zero, whatever the digits.
    const Caso kCasos[] = {{"12", "34", "18", "123456"}, {"0000", "34", "00", "123456"}, {"0", "0", "", "1"},
                           {"12", "34", "80", "0000000000"}, {"", "", "", ""}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.szEntidad) + "/" + c.szSucursal + "/" + c.szDC + "/" + c.szCuenta);
        m_registro->Limpiar();
        PrepararCambio(true);
        // The press on cmd_0 must leave the window open with the typed texts for correction.
        // Cancel then ends the case, since otherwise MostrarModal would not return.
        Guion({EscribirCuenta(c.szEntidad, c.szSucursal, c.szDC, c.szCuenta), Pulsar(kCambio, "cmd_0"),
               Mirar(kCambio,
                     [&](QDialog& p_dlg) {
                         EXPECT_TRUE(p_dlg.isVisible());
                         EXPECT_EQ(lstCajas(p_dlg), (QStringList{strU(c.szEntidad), strU(c.szSucursal), strU(c.szDC),
                                                                 strU(c.szCuenta)}));
                     }),
               Pulsar(kCambio, "cmd_1")});
        m_frmCambio.MostrarModal();
        EXPECT_FALSE(m_frmCambio.booAceptar());
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_EQ(m_registro->Ultimo().strTexto, strU("Datos Bancarios Incorrectos"));
        EXPECT_EQ(m_registro->Ultimo().strTitulo, kAutoridad);
        // The check comes before the saver is touched: not even the NIF is handed over for a wrong
        // account.
        EXPECT_TRUE(m_objGrabar->lstLlamadas.isEmpty());
    }
}

TEST_F(FormaPago, UnGuardadoRechazadoDejaLaVentanaAbierta) {
    // The account is valid, so the press passes the check and reaches the saver, and it is the
    // saver's false that keeps the window open. booAceptar must stay false as well, or the caller
    // would take the account as saved.
    m_objGrabar->booRespuesta = false;
    PrepararCambio(true, "12", "34", "81", "123456");
    Guion({Pulsar(kCambio, "cmd_0"), Mirar(kCambio, [](QDialog& p_dlg) { EXPECT_TRUE(p_dlg.isVisible()); }),
           Pulsar(kCambio, "cmd_1")});
    m_frmCambio.MostrarModal();
    EXPECT_FALSE(m_frmCambio.booAceptar());
    EXPECT_TRUE(m_objGrabar->lstLlamadas.contains(strU("booMEM_BAS")));
    // The window adds no box of its own.
    EXPECT_EQ(m_registro->Count(), 0);

    // Without a saver the press is reported and nothing closes.
    m_gestor.objGrabDatosBanco(nullptr);
    Guion({Pulsar(kCambio, "cmd_0"), Mirar(kCambio, [](QDialog& p_dlg) { EXPECT_TRUE(p_dlg.isVisible()); }),
           Pulsar(kCambio, "cmd_1")});
    m_frmCambio.MostrarModal();
    EXPECT_FALSE(m_frmCambio.booAceptar());
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Clik Botón"));
}

TEST_F(FormaPago, SoloSusBotonesCierranElCambio) {
    PrepararCambio(true, "12", "34", "81", "123456");
    // Blocks changes while still showing the account. cmd_1 has to remain usable, as it is the
    // only way left to close the window.
    m_frmCambio.BooDeshabilitado(true);
    Guion({[](QDialog& p_dlg) {
               EXPECT_FALSE(p_dlg.findChild<QGroupBox*>(strU("Fra"))->isEnabled());
               EXPECT_FALSE(p_dlg.findChild<QPushButton*>(strU("cmd_0"))->isEnabled());
               EXPECT_EQ(lstCajas(p_dlg), (QStringList{strU("12"), strU("34"), strU("81"), strU("123456")}));
               EXPECT_FALSE(p_dlg.windowFlags() & Qt::WindowCloseButtonHint);
               QTest::keyClick(&p_dlg, Qt::Key_Escape);
               p_dlg.close();
               // Lets any queued close or hide take effect first, so that the visibility check
               // below is not made too early.
               QCoreApplication::processEvents();
               EXPECT_TRUE(p_dlg.isVisible());
           },
           Pulsar(kCambio, "cmd_1")});
    m_frmCambio.MostrarModal();
    EXPECT_FALSE(m_frmCambio.booAceptar());
    EXPECT_FALSE(m_frmCambio.isVisible());
}

TEST_F(FormaPago, LaCajaEnfocadaSeSeleccionaEnBlancoSobreAzul) {
    PrepararCambio(true, "12", "34", "81", "123456");
    Guion({[](QDialog& p_dlg) {
               auto* txt = p_dlg.findChild<QLineEdit*>(strU("Txt_3"));
               // Gaining the focus selects the whole text, so typing replaces the old account, and
               // turns the box blue. Losing it undoes all of that and puts the cursor at the
               // start. Events are processed after each change so that its effects are in place
               // before they are read.
               txt->setFocus();
               QCoreApplication::processEvents();
               EXPECT_EQ(txt->selectedText(), strU("123456"));
               EXPECT_EQ(txt->palette().color(QPalette::Base), QColor(Qt::blue));
               EXPECT_EQ(txt->palette().color(QPalette::Text), QColor(Qt::white));
               p_dlg.findChild<QLineEdit*>(strU("Txt_0"))->setFocus();
               QCoreApplication::processEvents();
               EXPECT_FALSE(txt->hasSelectedText());
               EXPECT_EQ(txt->cursorPosition(), 0);
               EXPECT_EQ(txt->palette().color(QPalette::Base), QColor(Qt::white));
               EXPECT_EQ(txt->palette().color(QPalette::Text), QColor(Qt::black));
           },
           Pulsar(kCambio, "cmd_1")});
    m_frmCambio.MostrarModal();
}

TEST_F(FormaPago, ElCambioHablaElIdiomaDelGestor) {
    // The window takes its language from the manager, and so does the box for wrong data: the
    // swapped digits 18 are typed only to bring up that message.
    m_gestor.strIdioma(strU("E"));
    PrepararCambio(true);
    Guion({Mirar(kCambio,
                 [](QDialog& p_dlg) {
                     EXPECT_EQ(p_dlg.windowTitle(), strU("Ordainketa Mota"));
                     EXPECT_EQ(p_dlg.findChild<QRadioButton*>(strU("Opt_0"))->text(), strU("Helbideratxea"));
                     EXPECT_EQ(p_dlg.findChild<QLabel*>(strU("Lbl_3"))->text(), strU("Kontuaren Zenbakia"));
                     EXPECT_EQ(p_dlg.findChild<QPushButton*>(strU("cmd_1"))->text(), strU("&Ezeztatu"));
                     soporte_ventanas_presentacion::Fotografiar(p_dlg, strU("F_CAMBIARFP_E"));
                 }),
           EscribirCuenta("12", "34", "18", "123456"), Pulsar(kCambio, "cmd_0"), Pulsar(kCambio, "cmd_1")});
    m_frmCambio.MostrarModal();
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("Banku-Datuak oker daude"));
    // Without a manager the window speaks Castilian.
    EXPECT_EQ(F_CAMBIARFP().strIdioma(), strU("C"));
}

// ---- The notice ----

class AvisoFormaPago : public FormaPago {
protected:
    // Mirrors PrepararCambio for the notice. The account and NIF given here travel on to the
    // change window when cmd_1 opens it.
    void PrepararAviso(bool p_booDomiciliacion, const char* p_szEntidad = "", const char* p_szSucursal = "",
                       const char* p_szDC = "", const char* p_szCuenta = "") {
        m_frmAviso.booDomiciliacion(p_booDomiciliacion);
        m_frmAviso.strEntidad(strU(p_szEntidad));
        m_frmAviso.strSucursal(strU(p_szSucursal));
        m_frmAviso.strDC(strU(p_szDC));
        m_frmAviso.strCuenta(strU(p_szCuenta));
        m_frmAviso.strNif(strU("12345678Z"));
        m_frmAviso.objGesPresentacion(&m_gestor);
    }
    static QString strTexto(QDialog& p_dlg, const char* p_szLabel) {
        return p_dlg.findChild<QLabel*>(strU(p_szLabel))->text();
    }
    static bool booVisible(QDialog& p_dlg, const char* p_szLabel) {
        return p_dlg.findChild<QLabel*>(strU(p_szLabel))->isVisible();
    }
    // Lbl_2, with the account, and Lbl_3, with the warning, exclude each other, so both are
    // checked to catch one left over after a change. The pointer is captured for later use and
    // must be a literal.
    static plataforma::AccionVentana MirarDomiciliacion(const char* p_szCuenta) {
        return Mirar(kAviso, [p_szCuenta](QDialog& p_dlg) {
            EXPECT_EQ(strTexto(p_dlg, "Lbl_1"), strU("Domiciliación"));
            EXPECT_EQ(strTexto(p_dlg, "Lbl_2"), strU(p_szCuenta));
            EXPECT_TRUE(booVisible(p_dlg, "Lbl_2"));
            EXPECT_FALSE(booVisible(p_dlg, "Lbl_3"));
        });
    }
    // The counterpart for a letter: the warning is in view and the account label hidden, whatever
    // text that label still holds.
    static plataforma::AccionVentana MirarCartaDePago() {
        return Mirar(kAviso, [](QDialog& p_dlg) {
            EXPECT_EQ(strTexto(p_dlg, "Lbl_1"), strU("Carta de Pago"));
            EXPECT_EQ(strTexto(p_dlg, "Lbl_3"),
                      strU("NOTA: Las declaraciones con Carta de Pago, una vez transmitidas, no podrán anularse ni "
                           "solicitar aplazamiento telemático."));
            EXPECT_FALSE(booVisible(p_dlg, "Lbl_2"));
            EXPECT_TRUE(booVisible(p_dlg, "Lbl_3"));
        });
    }

    F_AVISOFORMAPAGO m_frmAviso;
};

TEST_F(AvisoFormaPago, MuestraLaFormaDePagoTalComoLlega) {
    // The blanks in " 12" and "34 " vanish in the joined text, while short parts are not filled
    // with zeros: 12-34-81-123456.
    PrepararAviso(true, " 12", "34 ", "81", "123456");
    Guion({MirarDomiciliacion("12-34-81-123456"), Fotografiar(kAviso), Pulsar(kAviso, "cmd_0")});
    m_frmAviso.MostrarModal();
    EXPECT_TRUE(m_frmAviso.booAceptar());
    EXPECT_FALSE(m_frmAviso.booModificado());

    PrepararAviso(false);
    Guion({MirarCartaDePago(), [](QDialog& p_dlg) {
               soporte_ventanas_presentacion::Fotografiar(p_dlg, strU("F_AVISOFORMAPAGO_carta"));
           },
           Pulsar(kAviso, "cmd_2")});
    m_frmAviso.MostrarModal();
    // The same notice said yes in the run above, so this false shows that an earlier answer does
    // not linger when the window is shown again.
    EXPECT_FALSE(m_frmAviso.booAceptar());
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(AvisoFormaPago, UnCambioAceptadoSeVeYSeDevuelve) {
    PrepararAviso(false);
    // The change window opens inside the press on cmd_1, so the script names the window each step
    // is meant for and returns to the notice after cmd_0. The digits are right: 0020950000 gives
    // 103, remainder 4, so 7; 0123456789 gives 285, remainder 10, so 1. A branch of 0000 is
    // accepted, unlike such an entity.
    Guion({Pulsar(kAviso, "cmd_1"), Pulsar(kCambio, "Opt_0"), EscribirCuenta("2095", "0000", "71", "0123456789"),
           Pulsar(kCambio, "cmd_0"), MirarDomiciliacion("2095-0000-71-0123456789"), Pulsar(kAviso, "cmd_0")});
    m_frmAviso.MostrarModal();
    // One entry for each window in order of opening; coming back to the notice adds none.
    EXPECT_EQ(m_guion->lstNombres(), (QStringList{strU(kAviso), strU(kCambio)}));
    EXPECT_TRUE(m_frmAviso.booAceptar());
    EXPECT_TRUE(m_frmAviso.booModificado());
    EXPECT_TRUE(m_frmAviso.booDomiciliacion());
    EXPECT_EQ((QStringList{m_frmAviso.strEntidad(), m_frmAviso.strSucursal(), m_frmAviso.strDC(),
                           m_frmAviso.strCuenta()}),
              (QStringList{strU("2095"), strU("0000"), strU("71"), strU("0123456789")}));
    EXPECT_EQ(m_objGrabar->lstGrabados, QStringList{strU("2095/0000/71/0123456789")});
    // The NIF was given only to the notice, so its presence in the log proves that the notice
    // passed it on to the change window.
    EXPECT_TRUE(m_objGrabar->lstLlamadas.contains(strU("strNif=12345678Z")));
}

TEST_F(AvisoFormaPago, UnCambioCanceladoNoTocaNada) {
    PrepararAviso(true, "12", "34", "81", "123456");
    // Pressing Opt_1 has already cleared the change window's boxes when it is cancelled. The
    // notice must therefore copy the values back only after an accepted change, or its account
    // would be lost here.
    Guion({Pulsar(kAviso, "cmd_1"), Pulsar(kCambio, "Opt_1"), Pulsar(kCambio, "cmd_1"),
           MirarDomiciliacion("12-34-81-123456"), Pulsar(kAviso, "cmd_0")});
    m_frmAviso.MostrarModal();
    EXPECT_TRUE(m_frmAviso.booAceptar());
    EXPECT_FALSE(m_frmAviso.booModificado());
    EXPECT_EQ(m_frmAviso.strCuenta(), strU("123456"));
    EXPECT_TRUE(m_objGrabar->lstLlamadas.isEmpty());
}

TEST_F(AvisoFormaPago, PasarACartaDePagoYCancelarDejaLoGuardado) {
    PrepararAviso(true, "12", "34", "81", "123456");
    // cmd_0 in the change window saves at once, before the notice is answered. cmd_2 in the notice
    // cannot take that back, so a caller has to look at booModificado even when booAceptar is
    // false.
    Guion({Pulsar(kAviso, "cmd_1"), Pulsar(kCambio, "Opt_1"), Pulsar(kCambio, "cmd_0"), MirarCartaDePago(),
           Pulsar(kAviso, "cmd_2")});
    m_frmAviso.MostrarModal();
    // The filing is cancelled, while the change stays saved and the notice knows it.
    EXPECT_FALSE(m_frmAviso.booAceptar());
    EXPECT_TRUE(m_frmAviso.booModificado());
    EXPECT_FALSE(m_frmAviso.booDomiciliacion());
    EXPECT_EQ((QStringList{m_frmAviso.strEntidad(), m_frmAviso.strSucursal(), m_frmAviso.strDC(),
                           m_frmAviso.strCuenta()}),
              QStringList(4, QString()));
    EXPECT_EQ(m_objGrabar->lstGrabados, QStringList{strU("///")});

    // The mark of a change stays for the rest of the window's life.
    Guion({Pulsar(kAviso, "cmd_0")});
    m_frmAviso.MostrarModal();
    EXPECT_TRUE(m_frmAviso.booModificado());
}

TEST_F(AvisoFormaPago, SinCambioDeFormaDePagoSoloFaltaEseBotonYNoSeCierraDeOtroModo) {
    PrepararAviso(false);
    m_frmAviso.booNoCambiarFP(true);
    // Set after the notice was given the manager, and the window still opens in Basque: the
    // language is not fixed at the moment of handing over.
    m_gestor.strIdioma(strU("E"));
    // Only the change button is switched off; going on and cancelling stay available, which
    // matters because Escape and close() leave the notice open.
    Guion({[](QDialog& p_dlg) {
               EXPECT_FALSE(p_dlg.findChild<QPushButton*>(strU("cmd_1"))->isEnabled());
               EXPECT_TRUE(p_dlg.findChild<QPushButton*>(strU("cmd_0"))->isEnabled());
               EXPECT_TRUE(p_dlg.findChild<QPushButton*>(strU("cmd_2"))->isEnabled());
               EXPECT_EQ(p_dlg.windowTitle(), strU("Ordainketa Mota"));
               EXPECT_EQ(strTexto(p_dlg, "Lbl_1"), strU("Ordain gutuna"));
               EXPECT_EQ(p_dlg.findChild<QPushButton*>(strU("cmd_1"))->text(), strU("&Aldatu Ordainketa Mota"));
               QTest::keyClick(&p_dlg, Qt::Key_Escape);
               p_dlg.close();
               QCoreApplication::processEvents();
               EXPECT_TRUE(p_dlg.isVisible());
               soporte_ventanas_presentacion::Fotografiar(p_dlg, strU("F_AVISOFORMAPAGO_E"));
           },
           Pulsar(kAviso, "cmd_2")});
    m_frmAviso.MostrarModal();
    EXPECT_FALSE(m_frmAviso.booAceptar());
}

}  // namespace
