// The bank-data saver over the started program and its data database, alone and behind the filing
// library's payment windows: one UPDATE of the filer's bank columns as given, the filer's workstation
// lock taken for the save and let go, and a filer that another workstation holds left as it was.

#include "soporte_declarante.h"
#include "tests/soporte/soporte_pruebas.h"

#include "acciones_ventanas.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_presentaciones/F_AVISOFORMAPAGO.h"
#include "gestor_presentaciones/F_CAMBIARFP.h"
#include "gestor_presentaciones/clsGesPresentacion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "programa/ClsObjGrabarDatosBanco.h"
#include "programa/VarGlobal.h"
#include "programa/clsGestorRed.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using soporte_pruebas::strU;
using namespace acciones_ventanas;

// The filer that the base fixture's Grabar() stores before each test, with the account
// 2095/0611/06/1234567890. Tests of a refused or failed save expect to read that account back.
const QString kNif = strU("12345678Z");
// Kind of lock, paired with the NIF. It has to be the same text the saver locks under: a lock
// taken here under another kind would not stop the save, and the checks on a held lock would look
// at the wrong one.
const QString kDeclarante = strU("DECLARANTE");
const QString kAutoridad = strU("Zarviako Tenru Oltandia");

class GrabarDatosBanco : public soporte_declarante::ProgramaEnMarcha {
protected:
    // A fatal assertion inside Grabar() returns only from Grabar(). The macro carries the failure
    // up to here, so a test does not run against a filer that was not stored.
    void SetUp() override {
        ProgramaEnMarcha::SetUp();
        ASSERT_NO_FATAL_FAILURE(Grabar());
    }

    // "entity/branch/DC/account" of the filer's row; the SQL generator stores an empty text as NULL.
    QString strCuentaGuardada(const QString& p_strNif = kNif) const {
        // Joining NULL with || gives NULL for the whole text, so each column goes through IFNULL:
        // four NULL columns read as "///", not as nothing. A NIF without a row gives "<ninguna>"
        // instead, which keeps an empty account apart from an absent filer.
        return strValor(strU("SELECT IFNULL(ENTIDAD, '') || '/' || IFNULL(SUCURSAL, '') || '/' || IFNULL(DC, '') || "
                             "'/' || IFNULL(CUENTA, '') FROM DECLARANTES WHERE NIF = ?"),
                        p_strNif);
    }
    // Saves through a new object each time, so no property set for one save can reach the next.
    // The parameters follow the order of strCuentaGuardada(), entity, branch, DC and account,
    // which is not the order of the setters below.
    static bool booGrabar(const char* p_szNif, const char* p_szEntidad, const char* p_szSucursal, const char* p_szDC,
                          const char* p_szCuenta, const char* p_szIdioma = "C") {
        programa::ClsObjGrabarDatosBanco obj;
        obj.strNif(strU(p_szNif));
        obj.strCuenta(strU(p_szCuenta));
        obj.strDC(strU(p_szDC));
        obj.strEntidad(strU(p_szEntidad));
        obj.strSucursal(strU(p_szSucursal));
        obj.strIdioma(strU(p_szIdioma));
        return obj.booMEM_BAS();
    }
    static programa::clsGestorRed& Red() { return *programa::Globales().goGestorRed; }
    // Another workstation of the same working folder, as the start-up makes it.
    std::unique_ptr<programa::clsGestorRed> OtroPuesto() const {
        // A second lock manager in the same process stands for the other workstation. It has its
        // own identity but shares the users folder and the lock database of the working folder;
        // with either path different, the two would not see each other's locks.
        auto objOtro = std::make_unique<programa::clsGestorRed>();
        const QString strTrabajo = programa::Globales().gstrCarpetaTrabajo;
        QString strUsuarios = gestor_ficheros::BFG_FIC::strComponerRuta(strTrabajo, strU("_Usuarios"));
        // EXPECT and not ASSERT, because a fatal assertion can be used only in a function that
        // returns void. A failed start-up is still reported, and the caller's ASSERT on
        // booBloquear stops the test.
        EXPECT_TRUE(objOtro->booInicializar(strUsuarios));
        objOtro->strBD_RED = gestor_ficheros::BFG_FIC::strComponerRuta(strTrabajo, strU("QH582N05.MDB"));
        EXPECT_TRUE(objOtro->booConectarAccesoCompartido());
        return objOtro;
    }
    std::string strRegistro() const { return soporte_declarante::strCajas(*registro).toStdString(); }
};

TEST_F(GrabarDatosBanco, GuardaLasCuatroPartesTalComoLlegan) {
    // The texts go as given, with no zeros added, whatever the language.
    for (const char* szIdioma : {"C", "E", ""}) {
        SCOPED_TRACE(szIdioma);
        EXPECT_TRUE(booGrabar("12345678Z", "12", "34", "81", "123456", szIdioma)) << strRegistro();
        EXPECT_EQ(strCuentaGuardada(), strU("12/34/81/123456"));
        // Emptying the columns also prepares the next round: the first check of the next language
        // cannot pass on an account left behind by the one before.
        EXPECT_TRUE(booGrabar("12345678Z", "", "", "", "", szIdioma));
        EXPECT_EQ(strCuentaGuardada(), strU("///"));
    }
    // Only the bank columns of that filer change.
    EXPECT_EQ(strValor(strU("SELECT NOMBRE FROM PERSONAS WHERE NIF = ?"), kNif), strU("GARCIA LOPEZ ANA"));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(GrabarDatosBanco, UnNifSinFilaNoCambiaNadaYEsCierto) {
    // An UPDATE whose WHERE matches no row is not an SQL error, so the save reports true. The two
    // reads below show that it neither created a row for this NIF nor touched the stored filer.
    EXPECT_TRUE(booGrabar("87654321X", "12", "34", "81", "123456"));
    EXPECT_EQ(strCuentaGuardada(strU("87654321X")), strU("<ninguna>"));
    EXPECT_EQ(strCuentaGuardada(), strU("2095/0611/06/1234567890"));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(GrabarDatosBanco, TomaElBloqueoDelDeclaranteYSoloSueltaElQueTomo) {
    EXPECT_TRUE(booGrabar("12345678Z", "12", "34", "81", "123456"));
    // The save found no lock, took its own and released it, so this workstation holds nothing
    // afterwards.
    EXPECT_FALSE(Red().booBloqueadoPorEstePuesto(kDeclarante, kNif));

    // The filer's own window holds the lock: the save goes through and the lock stays with the window.
    ASSERT_TRUE(Red().booBloquear(kDeclarante, kNif));
    // Here the lock existed before the save. If the saver released it on leaving, the filer's
    // window would go on editing with another workstation free to enter.
    EXPECT_TRUE(booGrabar("12345678Z", "2095", "0611", "06", "1234567890"));
    EXPECT_TRUE(Red().booBloqueadoPorEstePuesto(kDeclarante, kNif));
    Red().Desbloquear(kDeclarante, kNif);
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(GrabarDatosBanco, UnDeclaranteQueTieneOtroPuestoNoSeToca) {
    const auto objOtro = OtroPuesto();
    // Fatal, since without the other workstation's lock the refusal below would prove nothing.
    ASSERT_TRUE(objOtro->booBloquear(kDeclarante, kNif));
    EXPECT_FALSE(booGrabar("12345678Z", "12", "34", "81", "123456"));
    EXPECT_EQ(strCuentaGuardada(), strU("2095/0611/06/1234567890"));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, strU("Otro puesto está utilizando este declarante. Inténtelo más tarde."));
    EXPECT_EQ(registro->Ultimo().strTitulo, kAutoridad);

    // Once the other workstation lets go, the save goes through.
    objOtro->Desbloquear(kDeclarante, kNif);
    // Drops the refusal's box, so that the count of zero below speaks for the second save alone.
    registro->Limpiar();
    EXPECT_TRUE(booGrabar("12345678Z", "12", "34", "81", "123456"));
    EXPECT_EQ(strCuentaGuardada(), strU("12/34/81/123456"));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(GrabarDatosBanco, SinGeneradorSQLUnaCajaYFalso) {
    // Moving the generator out leaves the global empty for this one save. It goes back before the
    // first ASSERT, which could otherwise leave the test early and the program without its
    // generator during the tear-down.
    auto objSQL = std::move(programa::Globales().goGestorConexSQL);
    EXPECT_FALSE(booGrabar("12345678Z", "12", "34", "81", "123456"));
    programa::Globales().goGestorConexSQL = std::move(objSQL);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("MEM->BAS"));
    EXPECT_EQ(strCuentaGuardada(), strU("2095/0611/06/1234567890"));
    // The failed path must not leave the lock behind either, or the filer would stay closed to the
    // other workstations.
    EXPECT_FALSE(Red().booBloqueadoPorEstePuesto(kDeclarante, kNif));
}

// ---- Behind the payment windows ----

class VentanasFormaPago : public GrabarDatosBanco {
protected:
    // The script goes in after the program has started, so that it replaces the service the
    // start-up installed. The windows reach the saver through m_gestor: each form is given the
    // manager, and the manager holds the saver.
    void SetUp() override {
        GrabarDatosBanco::SetUp();
        // Over the program's own window service, which waits for a user.
        m_guion.emplace();
        m_gestor.strIdioma(strU("C"));
        m_gestor.objGrabDatosBanco(std::make_shared<programa::ClsObjGrabarDatosBanco>());
    }
    static plataforma::AccionVentana EscribirCuenta(const char* p_szEntidad, const char* p_szSucursal,
                                                  const char* p_szDC, const char* p_szCuenta) {
        // The capture copies the four pointers, not their texts, and the action runs later, inside
        // the modal window. Pass string literals or texts that outlive MostrarModal. Each
        // Escribir(...) builds an action that is run at once on the dialog, so the four boxes fill
        // in a single scripted step.
        return [=](QDialog& p_dlg) {
            Escribir("F_CAMBIARFP", "Txt_0", strU(p_szEntidad))(p_dlg);
            Escribir("F_CAMBIARFP", "Txt_1", strU(p_szSucursal))(p_dlg);
            Escribir("F_CAMBIARFP", "Txt_2", strU(p_szDC))(p_dlg);
            Escribir("F_CAMBIARFP", "Txt_3", strU(p_szCuenta))(p_dlg);
        };
    }
    // Fills the form with the account already stored, so a difference in the row afterwards comes
    // from the window. The form receives a plain pointer to m_gestor, a fixture member that
    // outlives the forms local to the tests.
    void PrepararCambio(gestor_presentaciones::F_CAMBIARFP& p_frm) {
        p_frm.booDomiciliacion(true);
        p_frm.strEntidad(strU("2095"));
        p_frm.strSucursal(strU("0611"));
        p_frm.strDC(strU("06"));
        p_frm.strCuenta(strU("1234567890"));
        p_frm.strNif(kNif);
        p_frm.objGesPresentacion(&m_gestor);
    }

    void TearDown() override {
        // Undone in the reverse order of SetUp: the script leaves before the program it covers is
        // taken down. Left to the member's destructor, it would go after the whole TearDown.
        m_guion.reset();
        GrabarDatosBanco::TearDown();
    }

    std::optional<plataforma::GuionVentanasEnUso> m_guion;
    gestor_presentaciones::clsGesPresentacion m_gestor;
};

TEST_F(VentanasFormaPago, UnaCuentaValidaSeGuardaTalComoSeTeclea) {
    gestor_presentaciones::F_CAMBIARFP frm;
    PrepararCambio(frm);
    (*m_guion)->Actuar(EscribirCuenta("12", "34", "81", "123456"));
    (*m_guion)->Actuar(Pulsar("F_CAMBIARFP", "cmd_0"));
    // The window is modal, so what the user does has to be queued beforehand; the script plays the
    // actions in the order they were given.
    frm.MostrarModal();
    EXPECT_TRUE(frm.booAceptar());
    EXPECT_EQ(strCuentaGuardada(), strU("12/34/81/123456"));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(VentanasFormaPago, CartaDePagoGuardaCuatroTextosVacios) {
    gestor_presentaciones::F_CAMBIARFP frm;
    PrepararCambio(frm);
    (*m_guion)->Actuar(Pulsar("F_CAMBIARFP", "Opt_1"));
    (*m_guion)->Actuar(Pulsar("F_CAMBIARFP", "cmd_0"));
    frm.MostrarModal();
    EXPECT_TRUE(frm.booAceptar());
    EXPECT_FALSE(frm.booDomiciliacion());
    // Choosing the payment letter drops the direct debit, and the account that PrepararCambio had
    // put in the boxes must not survive in the row.
    EXPECT_EQ(strCuentaGuardada(), strU("///"));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(VentanasFormaPago, CancelarElAvisoTrasUnCambioGuardadoLoDejaGuardado) {
    gestor_presentaciones::F_AVISOFORMAPAGO frm;
    frm.booDomiciliacion(true);
    frm.strEntidad(strU("2095"));
    frm.strSucursal(strU("0611"));
    frm.strDC(strU("06"));
    frm.strCuenta(strU("1234567890"));
    frm.strNif(kNif);
    frm.objGesPresentacion(&m_gestor);
    // In order: the notice's change button opens the second window, the new account is typed there
    // and accepted, and then the notice itself is cancelled.
    for (const auto& accion : {Pulsar("F_AVISOFORMAPAGO", "cmd_1"), EscribirCuenta("12", "34", "81", "123456"),
                               Pulsar("F_CAMBIARFP", "cmd_0"), Pulsar("F_AVISOFORMAPAGO", "cmd_2")})
        (*m_guion)->Actuar(accion);
    frm.MostrarModal();
    EXPECT_FALSE(frm.booAceptar());
    // Cancelling does not undo the save, so booModificado is what tells the caller that the stored
    // account differs from the one it passed in.
    EXPECT_TRUE(frm.booModificado());
    EXPECT_EQ(strCuentaGuardada(), strU("12/34/81/123456"));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(VentanasFormaPago, ConElDeclaranteEnOtroPuestoElCambioSeQuedaAbiertoSinGuardar) {
    const auto objOtro = OtroPuesto();
    ASSERT_TRUE(objOtro->booBloquear(kDeclarante, kNif));
    gestor_presentaciones::F_CAMBIARFP frm;
    PrepararCambio(frm);
    (*m_guion)->Actuar(EscribirCuenta("12", "34", "81", "123456"));
    (*m_guion)->Actuar(Pulsar("F_CAMBIARFP", "cmd_0"));
    (*m_guion)->Actuar(Mirar("F_CAMBIARFP", [](QDialog& p_dlg) { EXPECT_TRUE(p_dlg.isVisible()); }));
    (*m_guion)->Actuar(Pulsar("F_CAMBIARFP", "cmd_1"));
    // The accept is refused because of the lock, the look in between finds the window still open,
    // and cmd_1 then closes it. Without that last action the script would have nothing to end the
    // window with on purpose.
    frm.MostrarModal();
    EXPECT_FALSE(frm.booAceptar());
    EXPECT_EQ(strCuentaGuardada(), strU("2095/0611/06/1234567890"));
    ASSERT_EQ(registro->Count(), 1) << strRegistro();
    EXPECT_EQ(registro->Ultimo().strTitulo, kAutoridad);
}

}  // namespace
