// Every window of the main program in both languages, after the real start-up on a copy of the
// installation, with its texts measured against their controls: the main window and its title and
// contact windows, both lists, the filer and return entry windows, the period and NIF dialogs, and the
// windows of the first run and of last year's database.

#include "programa/F_ATTCON.h"
#include "programa/F_BUSCAR_BD.h"
#include "programa/F_DECLARACION582.h"
#include "programa/F_DECLARACION_LISTA.h"
#include "programa/F_DECLARANTE.h"
#include "programa/F_DECLARANTE_LISTA.h"
#include "programa/F_ESCUDO.h"
#include "programa/F_NIF.h"
#include "programa/F_PERIODO.h"
#include "programa/F_RED.h"
#include "programa/F_RUTA_BD.h"
#include "programa/F_SELECDIRECT.h"
#include "programa/ImportadorAnterior.h"
#include "programa/Mdi.h"
#include "gestor_pantallas/F_INICIO.h"
#include "gestor_pantallas/IPantallaInicio.h"
#include "programa/QH582_MAIN.h"
#include "plataforma/Ini.h"
#include "soporte_lista_declaraciones.h"
#include "tests/soporte/textos_caben.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using soporte_pruebas::strU;
using namespace soporte_lista_declaraciones;

namespace {

namespace MAIN = programa::QH582_MAIN;
const QString kFotos = QStringLiteral(DIR_ARTEFACTOS "/textos");
const char* const kIdiomas[] = {"C", "E"};

void Medir(QWidget& p_frm, const char* p_szNombre, const QString& p_strIdioma) {
    soporte_pruebas::ComprobarTextosCaben(p_frm, strU(p_szNombre), p_strIdioma, kFotos);
}

// Measures the modal window on screen, which must be the one named; p_szCaso names its pictures when
// the window is measured in more than one state.
plataforma::AccionVentana accMedir(const char* p_szVentana, const QString& p_strIdioma, const char* p_szCaso = nullptr) {
    return [=](QDialog& p_dlg) {
        EXPECT_EQ(p_dlg.objectName(), strU(p_szVentana));
        Medir(p_dlg, p_szCaso ? p_szCaso : p_szVentana, p_strIdioma);
    };
}

class TextosPrograma : public ProgramaConDeclaraciones {
protected:
    void SetUp() override {
        ProgramaConDeclaraciones::SetUp();
        ASSERT_NO_FATAL_FAILURE(AltaDeclarante("11111111H", "ARANA ETXEBERRIA, MIREN ITZIAR"));
        ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "1T", 1, "1234567.89"));
    }
};

// The splash window of the screen manager, measured at each message the start-up gives it.
class PantallaInicioMedida : public gestor_pantallas::IPantallaInicio {
public:
    explicit PantallaInicioMedida(QString p_strIdioma) : m_strIdioma(std::move(p_strIdioma)) {}
    void strAplicacion(const QString& p_str) override { m_frm.strAplicacion(p_str); }
    void strEjercicio(const QString& p_str) override { m_frm.strEjercicio(p_str); }
    void strMensaje(const QString& p_str) override {
        m_frm.strMensaje(p_str);
        if (m_frm.isVisible()) Medir(m_frm, "F_INICIO", m_strIdioma);
    }
    void Show() override { m_frm.Show(); }
    void Descargar() override { m_frm.Descargar(); }

private:
    QString m_strIdioma;
    gestor_pantallas::F_INICIO m_frm;
};

// The real start-up with its own main window, in the language stored in the program INI.
class TextosArranque : public ::testing::Test {
protected:
    InstalacionPrueba inst;
    plataforma::RegistroMensajesEnUso registro;
    plataforma::GuionVentanasEnUso guion;
    plataforma::RelojFijoEnUso reloj{QDateTime(QDate(2006, 5, 10), QTime(10, 0))};
    plataforma::ServicioEnUso<programa::IFabricaImportador, programa::FabricaImportadorSinAnterior> importador;
};

TEST_F(TextosArranque, LaVentanaPrincipalSuEscudoYSuPresentacion) {
    ASSERT_TRUE(inst.booValida());
    for (const char* szIdioma : kIdiomas) {
        const QString strIdioma = strU(szIdioma);
        SCOPED_TRACE(szIdioma);
        ASSERT_TRUE(plataforma::booEscribirIni(inst.strFichero(strU("QH582_2005.ini")), strU("Opciones"),
                                               strU("Idioma"), strIdioma));
        const qsizetype lngEscudos = guion->lstNombres().count(strU("F_ESCUDO"));
        MAIN::OpcionesArranque opciones;
        opciones.fnPantallaInicio = [strIdioma] { return std::make_unique<PantallaInicioMedida>(strIdioma); };
        QPointer<programa::Mdi> frm = qobject_cast<programa::Mdi*>(MAIN::Main(opciones));
        ASSERT_TRUE(frm);
        // The title window comes once the main window is on screen, after the first run's own windows.
        guion->Actuar(accMedir("F_ESCUDO", strIdioma));
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return guion->lstNombres().count(strU("F_ESCUDO")) > lngEscudos; }, soporte_pruebas::kMsGuardaCuelgue));
        Medir(*frm, "Mdi", strIdioma);
        guion->Actuar(accMedir("F_ATTCON", strIdioma));
        {
            programa::F_ATTCON frmContacto;
            frmContacto.strIdioma = strIdioma;
            frmContacto.intMostrar();
        }
        delete frm.data();
        MAIN::LiberarObjetosGlobales();
    }
}

TEST_F(TextosPrograma, LasListasYLasVentanasDeEntrada) {
    for (const char* szIdioma : kIdiomas) {
        const QString strIdioma = strU(szIdioma);
        SCOPED_TRACE(szIdioma);
        {
            programa::F_DECLARANTE_LISTA frm;
            frm.strIdioma = strIdioma;
            frm.Datos.Add(objDeclarante(strU("11111111H")), strU("DECLARANTE"));
            frm.show();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return frm.findChild<QLabel*>(strU("lblTitulo_0"))->text() != strU("Lista de Declarantes_"); }, soporte_pruebas::kMsGuardaCuelgue));
            Medir(frm, "F_DECLARANTE_LISTA", strIdioma);
        }
        {
            programa::F_DECLARACION_LISTA frm;
            frm.Datos.Add(objDeclarante(strU("11111111H")), strU("DECLARANTE"));
            frm.Datos.Add(objDeclaracion(), strU("DEC582"));
            frm.strIdioma = strIdioma;
            frm.show();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !frm.findChild<QLabel*>(strU("lblTitulo_0"))->text().endsWith(u'_'); }, soporte_pruebas::kMsGuardaCuelgue));
            Medir(frm, "F_DECLARACION_LISTA", strIdioma);
        }
        {
            programa::F_DECLARANTE frm;
            frm.strIdioma = strIdioma;
            frm.show();
            Medir(frm, "F_DECLARANTE", strIdioma);
            // The pick lists of the street types and of the provinces.
            for (const char* szBoton : {"cmdL_0", "cmdL_1"}) {
                guion->Actuar(accMedir("F_LISTA", strIdioma, szBoton[5] == '0' ? "F_LISTA_siglas" : "F_LISTA_provincias"));
                QTest::mouseClick(frm.findChild<QPushButton*>(strU(szBoton)), Qt::LeftButton);
            }
        }
        {
            QMdiArea area;
            area.resize(900, 920);
            auto* frm = new programa::F_DECLARACION582();
            frm->strIdioma = strIdioma;
            frm->booAlta = true;
            frm->Datos.Add(objDeclarante(strU("11111111H")), strU("DECLARANTE"));
            frm->Datos.Add(objDeclaracion(2006, strU("1T"), 0), strU("DEC582"));
            const QSize tamVentana = frm->size();
            QMdiSubWindow* marco = area.addSubWindow(frm, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            area.show();
            marco->show();
            // The frame grows around the window's own size, as the main window's frames do.
            marco->resize(marco->size() + tamVentana - frm->size());
            Medir(*frm, "F_DECLARACION582", strIdioma);
        }
        for (const bool booAlta : {true, false}) {
            programa::F_PERIODO frm;
            frm.booAlta = booAlta;
            frm.strIdioma = strIdioma;
            frm.strNif = strU("11111111H");
            frm.lngEjercicio = 2006;
            frm.strPeriodo = strU("1T");
            frm.lngContador = 1;
            guion->Actuar(accMedir("F_PERIODO", strIdioma, booAlta ? "F_PERIODO" : "F_PERIODO_cambio"));
            frm.intMostrar();
        }
        programa::F_NIF frmNif;
        frmNif.strIdioma = strIdioma;
        frmNif.strNif = strU("11111111H");
        guion->Actuar(accMedir("F_NIF", strIdioma));
        frmNif.intMostrar();
    }
}

// The windows of the first run and of last year's database, in the languages they are shown in.
TEST_F(TextosPrograma, LasVentanasDeLaInstalacion) {
    {
        programa::F_RED frm;
        guion->Actuar(accMedir("F_RED", strU("C")));
        frm.intMostrar();
    }
    {
        programa::F_BUSCAR_BD frm;
        guion->Actuar(accMedir("F_BUSCAR_BD", strU("C")));
        frm.intMostrar();
    }
    for (const char* szIdioma : kIdiomas) {
        const QString strIdioma = strU(szIdioma);
        SCOPED_TRACE(szIdioma);
        {
            programa::F_RUTA_BD frm;
            frm.strIdioma(strIdioma);
            guion->Actuar(accMedir("F_RUTA_BD", strIdioma));
            frm.intMostrar();
        }
        programa::F_SELECDIRECT frm;
        frm.strIdioma(strIdioma);
        guion->Actuar(accMedir("F_SELECDIRECT", strIdioma));
        frm.intMostrar();
    }
}

}  // namespace
