// Every window of the filing toolkit in both languages, opened the way the filing manager opens it over
// the built reference database, with its texts measured against their controls.

#include "gestor_presentaciones/F_ARBOL_ERRORES.h"
#include "gestor_presentaciones/F_AVANCE.h"
#include "gestor_presentaciones/F_AVISOFORMAPAGO.h"
#include "gestor_presentaciones/F_CAMBIARFP.h"
#include "gestor_presentaciones/F_IMPRESORA.h"
#include "gestor_presentaciones/F_MOSTRAR.h"
#include "gestor_presentaciones/F_ORDEN.h"
#include "gestor_presentaciones/F_SELECCION.h"
#include "gestor_presentaciones/ImpresoraActual.h"
#include "gestor_presentaciones/Libreria.h"
#include "gestor_presentaciones/clsGesMSG.h"
#include "gestor_presentaciones/clsGrupoErrores.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/VentanasModales.h"
#include "soporte_presentacion.h"
#include "soporte_ventanas_presentacion.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/textos_caben.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace gestor_presentaciones;
using soporte_pruebas::strU;

namespace {

// DIR_ARTEFACTOS has to be a macro that expands to a string literal, because it is joined to
// "/textos" by the compiler's concatenation of adjacent literals.
const QString kFotos = QStringLiteral(DIR_ARTEFACTOS "/textos");

// The order of the members matters, since they are destroyed from last to first: the manager goes
// before the folder of declarations it was prepared with, and the environment override goes before
// the temporary directory it points to.
class TextosPresentacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Held in an optional because it needs the path of m_dir, which is checked first; if that
        // check fails, SetUp ends here and the test body does not run.
        m_entorno.emplace("ZRM_WINDIR", m_dir.path());
        // The current printer is kept outside the fixture, so it is cleared before each test and
        // again in TearDown; otherwise the choice of one test could reach the next.
        impresora_actual::Fijar(strLibreria(), QString());
        m_carpeta.AgregarDeclaraciones({{strU("12345678Z"), strU("Arana Etxeberria, Miren Itziar"), 2006, strU("1T"),
                                         strU("1234567.89"), strU("0"), strU("0")}});
    }
    void TearDown() override { impresora_actual::Fijar(strLibreria(), QString()); }

    // The manager as the main window's command leaves it, in the language.
    void Cargar(const QString& p_strIdioma) {
        // Each call starts from a new manager, and the assignment destroys the previous one, so
        // pointers taken from it, such as its message manager, do not outlive the next call. The
        // presentation is shared by both languages, which is why its language is set again each
        // time, before the configuration is loaded.
        m_obj = std::make_unique<clsGesPresentacion>();
        m_carpeta.Preparar(*m_obj, p_strIdioma);
        m_obj->objPresentacion(m_presentacion);
        m_presentacion->strIdioma(p_strIdioma);
        ASSERT_TRUE(m_obj->booCargarConfiguracion(m_carpeta.strReferencia()));
    }

    // Measures the modal window on screen, which must be the one named (a window that its action does
    // not close takes the next actions too), and leaves it to its unattended answer; p_strCaso, after
    // the name, names its pictures when the window is measured in more than one state.
    static plataforma::AccionVentana Medir(const QString& p_strVentana, const QString& p_strIdioma,
                                           const QString& p_strCaso = QString()) {
        // The arguments are captured by value because the action runs later, when the modal window
        // opens, and by then the strings passed to Medir may be gone.
        return [=](QDialog& p_dlg) {
            EXPECT_EQ(p_dlg.objectName(), p_strVentana);
            // The case is simply appended to the name: F_IMPRESORA with _fichero gives
            // F_IMPRESORA_fichero, so the states of one window do not share a picture name.
            soporte_pruebas::ComprobarTextosCaben(p_dlg, p_strVentana + p_strCaso, p_strIdioma, kFotos);
        };
    }

    QTemporaryDir m_dir;
    std::optional<EntornoEnUso> m_entorno;
    soporte_presentacion::CarpetaPresentacion m_carpeta;
    std::shared_ptr<soporte_presentacion::PresentacionRegistro> m_presentacion =
        std::make_shared<soporte_presentacion::PresentacionRegistro>();
    std::unique_ptr<clsGesPresentacion> m_obj;
    // A fixed clock gives the same date and time on each run to whatever reads the platform's
    // clock.
    plataforma::RelojFijoEnUso m_reloj{QDateTime(QDate(2006, 3, 15), QTime(10, 0))};
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, soporte_ventanas_presentacion::ProveedorPrueba>
        m_impresoras;
    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::GuionVentanasEnUso m_guion;
};

// Each test repeats its whole body for both codes, with the code in the trace so that a failure
// tells which language it belongs to.
const char* const kIdiomas[] = {"C", "E"};

TEST_F(TextosPresentacion, LaSeleccionYSuOrden) {
    for (const char* szIdioma : kIdiomas) {
        const QString strIdioma = strU(szIdioma);
        SCOPED_TRACE(szIdioma);
        Cargar(strIdioma);
        {
            // This window is shown without a modal loop, so show() returns and the test measures
            // it directly, with no action queued. The inner block destroys it before the sort
            // dialog is built.
            F_SELECCION frm;
            frm.objGesPresentacion(m_obj.get());
            frm.show();
            soporte_pruebas::ComprobarTextosCaben(frm, strU("F_SELECCION"), strIdioma, kFotos);
        }
        F_ORDEN frm;
        frm.objGesPresentacion(m_obj.get());
        frm.show();
        soporte_pruebas::ComprobarTextosCaben(frm, strU("F_ORDEN"), strIdioma, kFotos);
        m_obj->Cerrar();
    }
}

// This test does without Cargar: the window receives its language and its options directly. Three
// cases in two languages give six measurements.
TEST_F(TextosPresentacion, LasOpcionesDeImpresionYDeFichero) {
    // Each row of marks on its own: the two rows share one place below the buttons.
    const struct {
        const char* szCaso;  // after the window's name in its pictures
        bool booImpresion;
        bool booDeudaAplaza;
        bool booCompleSustit;
    } kCasos[] = {
        {"_aplazamiento", true, true, false},
        {"_complementaria", true, false, true},
        {"_fichero", false, false, false},
    };
    for (const char* szIdioma : kIdiomas) {
        const QString strIdioma = strU(szIdioma);
        SCOPED_TRACE(szIdioma);
        for (const auto& c : kCasos) {
            F_IMPRESORA frm;
            frm.strIdioma(strIdioma);
            frm.booImpresion(c.booImpresion);
            frm.booHabilDeudaAplaza(c.booDeudaAplaza);
            frm.booHabilCompleSustit(c.booCompleSustit);
            // The action is queued before MostrarModal because that call does not return until the
            // window has closed; afterwards there would be nothing left to measure.
            m_guion->Actuar(Medir(strU("F_IMPRESORA"), strIdioma, strU(c.szCaso)));
            frm.MostrarModal();
        }
    }
}

// Both windows are opened in both payment states and both languages, which makes eight
// measurements. They hold a plain pointer to the manager and are local to the inner loop, so they
// are gone before Cerrar is called.
TEST_F(TextosPresentacion, LaFormaDePagoYSuCambio) {
    for (const char* szIdioma : kIdiomas) {
        const QString strIdioma = strU(szIdioma);
        SCOPED_TRACE(szIdioma);
        Cargar(strIdioma);
        for (const bool booDomiciliacion : {true, false}) {
            // The same suffix serves both windows, whose names already keep their pictures apart.
            const QString strCaso = booDomiciliacion ? strU("_domiciliacion") : strU("_carta");
            F_AVISOFORMAPAGO frmAviso;
            frmAviso.objGesPresentacion(m_obj.get());
            frmAviso.booDomiciliacion(booDomiciliacion);
            frmAviso.strEntidad(strU("2095"));
            frmAviso.strSucursal(strU("0001"));
            frmAviso.strDC(strU("81"));
            frmAviso.strCuenta(strU("0123456789"));
            m_guion->Actuar(Medir(strU("F_AVISOFORMAPAGO"), strIdioma, strCaso));
            frmAviso.MostrarModal();

            F_CAMBIARFP frmCambio;
            frmCambio.objGesPresentacion(m_obj.get());
            frmCambio.booDomiciliacion(booDomiciliacion);
            frmCambio.strEntidad(strU("2095"));
            frmCambio.strSucursal(strU("0001"));
            frmCambio.strDC(strU("81"));
            // The widest account: ten of the widest digit.
            frmCambio.strCuenta(strU("0000000000"));
            frmCambio.strNif(strU("12345678Z"));
            m_guion->Actuar(Medir(strU("F_CAMBIARFP"), strIdioma, strCaso));
            frmCambio.MostrarModal();
        }
        m_obj->Cerrar();
    }
}

TEST_F(TextosPresentacion, ElAvisoDeInternetYElVisor) {
    // One file serves both languages. It is closed before the viewer opens it so that its content
    // has reached the disk, and it goes away with the temporary directory.
    QFile fic(m_dir.filePath(strU("aviso.txt")));
    ASSERT_TRUE(fic.open(QIODevice::WriteOnly));
    fic.write("Linea de aviso\r\n");
    fic.close();
    for (const char* szIdioma : kIdiomas) {
        const QString strIdioma = strU(szIdioma);
        SCOPED_TRACE(szIdioma);
        Cargar(strIdioma);
        // Here the manager's own methods open the windows, so each action is queued just before
        // the call that will use it. If a window failed to open, its action would pass to the next
        // one and the check of the name would fail.
        m_guion->Actuar(Medir(strU("F_ZARVINET"), strIdioma));
        m_obj->booMostrarConexionZarviNet();
        m_guion->Actuar(Medir(strU("F_MOSTRAR"), strIdioma));
        m_obj->booMostrarFichero(fic.fileName());
        m_obj->Cerrar();
    }
}

TEST_F(TextosPresentacion, ElArbolDeErroresYElAvance) {
    for (const char* szIdioma : kIdiomas) {
        const QString strIdioma = strU(szIdioma);
        SCOPED_TRACE(szIdioma);
        Cargar(strIdioma);
        // The message manager is reached through m_obj, so the pointer is used before Cerrar and
        // fetched again after each Cargar.
        clsGesMSG* pMensajes = m_obj->objGestorMensajes();
        ASSERT_TRUE(pMensajes);
        auto colGrupos = std::make_shared<ColeccionGrupos>();
        // The group is filled by hand, without a clsArbolErrores, and is added to the collection
        // under its own key.
        auto objGrupo = std::make_shared<clsGrupoErrores>();
        objGrupo->strClave(strU("G1"));
        objGrupo->strDescripcion(strU("Datos del declarante"));
        objGrupo->strTipoGrupo(strU("GRUPO"));
        objGrupo->AgregarError(strU("Formato incorrecto"), strU("NIF"), strU("123"));
        colGrupos->Add(objGrupo, objGrupo->strClave());
        {
            F_ARBOL_ERRORES frm;
            frm.objGestorMensajes(pMensajes);
            frm.colErrores(colGrupos);
            frm.strModelo(strU(" 582 "));
            m_guion->Actuar(Medir(strU("F_ARBOL_ERRORES"), strIdioma));
            frm.MostrarModal();
        }
        // The progress window is not modal, so it is measured directly. Avanzar is called first
        // because it supplies the waiting text, which has to be on the window when its texts are
        // measured.
        F_AVANCE frmAvance;
        frmAvance.strTitulo(pMensajes->strMensaje(strU("M_GENERANDO_INFORME")));
        frmAvance.strCancelar(pMensajes->strMensaje(strU("M_CANCELAR")));
        frmAvance.booHabilitarCancelar(true);
        frmAvance.lngMinimo(1);
        frmAvance.lngMaximo(10);
        frmAvance.show();
        frmAvance.Avanzar(pMensajes->strMensaje(strU("M_ESPERE")));
        soporte_pruebas::ComprobarTextosCaben(frmAvance, strU("F_AVANCE"), strIdioma, kFotos);
        frmAvance.Descargar(true);
        m_obj->Cerrar();
    }
}

}  // namespace
