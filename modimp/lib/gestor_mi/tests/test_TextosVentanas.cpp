// The parameter dialog as the print module shows it when it is started without a parameter file: its
// rows built from the installed template, with their texts measured against their controls.

#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "modimp/lib/gestor_mi/tests/ayuda_gestor_mi.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/textos_caben.h"

#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using soporte_pruebas::strU;

namespace {

TEST(TextosParametros, ElDialogoDeLaPlantillaInstalada) {
    QTemporaryDir dir;
    plataforma::FijarCarpetaPrograma(dir.path());
    plataforma::RegistroMensajesEnUso registro;
    ayuda_gestor_mi::ImpresorasEnUso impresoras(QStringList{strU("Laser 1"), strU("PDF")});
    plataforma::GuionVentanasEnUso guion;
    gestor_mi::clsGestorParametros par;
    ASSERT_TRUE(par.booCargar_FicConfiguracion(strU(FICHERO_PAR_ENTRADA)));
    // The dialog is not translated: it is a tool for whoever runs the module by hand.
    guion->Actuar([](QDialog& p_dlg) {
        soporte_pruebas::ComprobarTextosCaben(p_dlg, strU("frmCargarParametros"), strU("C"),
                                              strU(DIR_ARTEFACTOS "/textos"));
    });
    bool booAceptado = true;
    par.booCargar_FicParametros(QString(), booAceptado, false);
    EXPECT_EQ(guion->Ventanas().size(), 1);
    plataforma::FijarCarpetaPrograma(QString());
}

}  // namespace
