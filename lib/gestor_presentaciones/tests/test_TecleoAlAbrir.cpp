// The print and output options typed into at once after they open, as a user would (no click first),
// and accepted by Alt+A: what the caller receives and what ZRM.INI remembers is what was typed, in
// place of what the box with the focus showed.

#include "soporte_ventanas_presentacion.h"

#include "gestor_presentaciones/F_IMPRESORA.h"
#include "gestor_presentaciones/ImpresoraActual.h"
#include "gestor_presentaciones/Libreria.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/tecleo_al_abrir.h"
#include "tests/soporte/zrm_ini.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using soporte_pruebas::strU;
using soporte_pruebas::tecleo::Visto;
namespace zrm = soporte_pruebas::zrm_ini;

// The window made active as the window manager makes it, its picture taken, then typed into at once.
plataforma::AccionVentana TeclearAlAbrir(const QString& p_strFoto, const QString& p_strTecleo, Visto& p_visto) {
    return [=, &p_visto](QDialog& p_dlg) {
        p_dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
        soporte_pruebas::ProcesarEventosPendientes();
        soporte_ventanas_presentacion::Fotografiar(p_dlg, p_strFoto);
        soporte_pruebas::tecleo::TeclearYAceptar(p_dlg, p_strTecleo, Qt::Key_A, p_visto);
    };
}

// The print options open on the date, today's, with the locality after it; the output file's options
// on the file box, which shows the name the run gives and takes no typing. Typed at once, the date
// replaces today's and what is typed after Tab the remembered locality.
TEST(TecleoAlAbrirPresentacion, OpcionesDeImpresionYDeFichero) {
    const QString kFichero = strU("/tmp/zrm/ZRM00001.582");
    const struct {
        const char* szCaso;
        bool booImpresion;  // the print options; else the output file's
        bool booRecordado;  // ZRM.INI holds the shared options, the locality VITORIA-GASTEIZ
        const char* szFoco;
        const char* szAlAbrir;
        const char* szTecleo;
        const char* szFecha;
        const char* szLocalidad;
    } kCasos[] = {
        {"print, first use", true, false, "Txt_3", "15/03/2006", "16032006\tbilbao", "16/03/2006", "BILBAO"},
        {"print, a locality remembered", true, true, "Txt_3", "15/03/2006", "16-3-2006\tbilbao", "16/03/2006", "BILBAO"},
        {"print, the date alone", true, true, "Txt_3", "15/03/2006", "1.4.06", "01/04/2006", "VITORIA-GASTEIZ"},
        {"output file", false, false, "txtFichero", "/tmp/zrm/ZRM00001.582", "otro", "15/03/2006", ""},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        EntornoEnUso entorno("ZRM_WINDIR", dir.path());
        if (c.booRecordado) {
            ASSERT_TRUE(zrm::booCopiar(dir.path()));
        }
        gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), QString());
        plataforma::RelojFijoEnUso reloj{QDateTime(QDate(2006, 3, 15), QTime(10, 0))};
        plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, soporte_ventanas_presentacion::ProveedorPrueba> impresoras;
        plataforma::RegistroMensajesEnUso msg;
        plataforma::GuionVentanasEnUso guion;
        Visto visto;
        guion->Actuar(TeclearAlAbrir(strU(c.booImpresion ? "F_IMPRESORA_impresion_al_abrir" : "F_IMPRESORA_fichero_al_abrir"),
                                     strU(c.szTecleo), visto));
        gestor_presentaciones::F_IMPRESORA frm;
        frm.strIdioma(strU("C"));
        frm.booImpresion(c.booImpresion);
        if (!c.booImpresion) frm.strValorParametro(strU("FIN"), kFichero);
        frm.MostrarModal();
        soporte_pruebas::tecleo::Comprobar(visto, strU(c.szFoco), strU(c.szAlAbrir));
        EXPECT_TRUE(frm.booAceptarPulsado());
        EXPECT_EQ(frm.strValorParametro(strU("FEC")), strU(c.szFecha));
        EXPECT_EQ(frm.strValorParametro(strU("LOC")), strU(c.szLocalidad));
        if (c.booImpresion) {
            EXPECT_EQ(zrm::strOpcion(dir.path(), strU("Localidad")), strU(c.szLocalidad));
        } else {
            EXPECT_EQ(frm.strValorParametro(strU("FIN")), kFichero);
        }
        EXPECT_EQ(msg->Count(), 0) << soporte_pruebas::lstTitulos(msg).join(QStringLiteral(" | ")).toStdString();
    }
    gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), QString());
}

}  // namespace
