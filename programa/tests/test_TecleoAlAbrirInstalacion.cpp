// The first run's windows worked by keys as they open, in the real start-up on a copy of the installation:
// the type of installation, the network folder typed into its box and chosen in the folder chooser (whose
// folder list opens with the focus), and last year's database typed into the box that opens with the
// proposed path. What the windows stored is read back from the program INI and the data database.

#include "bases_anterior.h"
#include "soporte_arranque.h"
#include "soporte_teclado.h"

#include "acciones_ventanas.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "programa/QH582_MAIN.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

using namespace acciones_ventanas;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;
using soporte_teclado::FocoAlAbrir;
using soporte_teclado::focoAhora;
using soporte_teclado::ReactivarDueno;

namespace {

class TecleoAlAbrirInstalacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(inst.booValida());
        for (const char* sz : {"casa/Compartida", "casa/Datos"}) ASSERT_TRUE(QDir().mkpath(strRuta(sz)));
        m_casa = std::make_unique<EntornoEnUso>("HOME", strRuta("casa"));
    }
    QString strRuta(const char* p_sz) const { return QDir::cleanPath(inst.strRaiz()) + u'/' + strU(p_sz); }
    QString strIni(const char* p_szClave) const {
        return plataforma::strLeerIni(inst.strFichero(strU("QH582_2005.ini")), strU("Instalacion"), strU(p_szClave),
                                      strU("<falta>"), 256);
    }
    // Waits for the window to be the active one, keeps what its focus control shows and its picture,
    // and types the keys.
    static plataforma::AccionVentana Teclear(const char* p_szVentana, FocoAlAbrir& p_foco, const char* p_szFoto,
                                             const QString& p_strTeclas) {
        return Mirar(p_szVentana, [&p_foco, p_szFoto, p_strTeclas](QDialog& p_dlg) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
            soporte_pruebas::ProcesarEventosPendientes();
            p_foco = focoAhora();
            soporte_teclado::Foto(p_dlg, strU(p_szFoto));
            soporte_teclado::Teclear(p_strTeclas);
        });
    }

    InstalacionPrueba inst;
    std::unique_ptr<EntornoEnUso> m_casa;
    plataforma::RegistroMensajesEnUso registro;
    plataforma::GuionVentanasEnUso guion;
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, FabricaVentanaRegistro> fabrica;
};

// A network installation by keys: Down and Enter in the type window; in the folder window, the chooser
// opened by Tab and Space, where the beginning of a folder's name typed into the folder list and Enter
// take that folder, handed back into the box, then Alt+C; the type again, and the folder typed at once into the empty box, Enter. No program of last year
// is found and the user asks to look for its data: the search window opens with the proposed path in its
// box, selected, and the path typed at once replaces it; Enter copies last year's filers.
TEST_F(TecleoAlAbrirInstalacion, RedYDatosAnterioresPorTeclas) {
    const QString strRed = strRuta("Red compartida");
    const QString strAnterior = strRuta("Programa 2004/QH582W04.MDB");
    ASSERT_TRUE(bases_anterior::booCrearBase(inst.strFichero(strU("QH582W05.MDB")), strAnterior,
                                             strU(bases_anterior::kFilas)));
    registro->Responder(plataforma::Respuesta::Si);
    FocoAlAbrir focoTipo, focoCarpeta, focoElegir, focoCarpetaOtraVez, focoBuscar;
    QString strDevuelta;
    Guion(*guion,
          {Teclear("F_RED", focoTipo, "TecleoAlAbrir_F_RED", strU("<Down><Return>")),
           Teclear("F_RUTA_BD", focoCarpeta, "TecleoAlAbrir_F_RUTA_BD", strU("<Tab><Space>")),
           Mirar("F_SELECDIRECT",
                 [&](QDialog& p_dlg) {
                     ASSERT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
                     // Its folders are listed as the folder is read; the user types once they show.
                     auto* dir = p_dlg.findChild<QTreeView*>(strU("Dir"));
                     ASSERT_TRUE(QTest::qWaitFor([dir] { return dir->model()->rowCount(dir->rootIndex()) > 0; },
                                                 soporte_pruebas::kMsGuardaCuelgue));
                     focoElegir = focoAhora();
                     soporte_teclado::Foto(p_dlg, strU("TecleoAlAbrir_F_SELECDIRECT"));
                     soporte_teclado::Teclear(strU("da<Return>"));
                 }),
           Mirar("F_RUTA_BD",
                 [&](QDialog& p_dlg) {
                     ReactivarDueno(p_dlg);
                     strDevuelta = p_dlg.findChild<QLineEdit*>(strU("txtRuta"))->text();
                     soporte_teclado::Teclear(strU("<Alt+C>"));
                 }),
           Mirar("F_RED", [](QDialog& p_dlg) {
               ASSERT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
               soporte_teclado::Teclear(strU("<Down><Return>"));
           }),
           Teclear("F_RUTA_BD", focoCarpetaOtraVez, "TecleoAlAbrir_F_RUTA_BD_2", strRed + strU("<Return>")),
           Teclear("F_BUSCAR_BD", focoBuscar, "TecleoAlAbrir_F_BUSCAR_BD", strAnterior + strU("<Return>"))});

    ASSERT_NE(programa::QH582_MAIN::Main(), nullptr) << lstTitulos(registro).join(u'|').toStdString();
    programa::QH582_MAIN::LiberarObjetosGlobales();
    fabrica->frmUltima.reset();

    EXPECT_EQ(focoTipo.strControl, strU("opt_0"));
    EXPECT_EQ(focoCarpeta, (FocoAlAbrir{strU("txtRuta"), {}, {}}));
    EXPECT_EQ(focoElegir.strControl, strU("Dir"));
    EXPECT_EQ(strDevuelta, strRuta("casa/Datos"));
    EXPECT_EQ(focoCarpetaOtraVez, (FocoAlAbrir{strU("txtRuta"), {}, {}}));
    EXPECT_EQ(focoBuscar.strControl, strU("txtRuta"));
    EXPECT_FALSE(focoBuscar.strTexto.isEmpty());
    EXPECT_EQ(focoBuscar.strSeleccion, focoBuscar.strTexto) << "the proposed path is not selected";
    EXPECT_EQ(strIni("TipoInstalacion"), strU("RED"));
    EXPECT_EQ(strIni("CarpetaRed"), strRed);
    EXPECT_EQ(bases_anterior::lstFilas(strRed + strU("/QH582W05.MDB"), "PERSONAS"),
              bases_anterior::lstPersonasEsperadas());
    EXPECT_EQ(guion->lstNombres().mid(0, 6), (QStringList{strU("F_RED"), strU("F_RUTA_BD"), strU("F_SELECDIRECT"),
                                                          strU("F_RED"), strU("F_RUTA_BD"), strU("F_BUSCAR_BD")}));
    EXPECT_EQ(lstTitulos(registro), QStringList{strU("Zarviako Tenru Oltandia")});
}

}  // namespace
