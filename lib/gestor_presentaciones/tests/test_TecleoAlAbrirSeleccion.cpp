// The return selection and its sort dialog typed into at once after they open, as a user would (no
// click first): the selection opens on its first filter, whose typed value filters the list, and Tab
// goes on to the next filter; the sort dialog opens on its list of fields, whose arrow keys choose the
// field that its arrow button, reached by Tab, moves into the order, and Alt+S takes that order back.

#include "soporte_presentacion.h"

#include "gestor_presentaciones/F_SELECCION.h"
#include "gestor_presentaciones/clsCampoConsulta.h"
#include "gestor_presentaciones/clsGesPresentacion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/tecleo_al_abrir.h"

#include <QDir>
#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using soporte_pruebas::strU;
using soporte_pruebas::tecleo::Visto;

QStringList lstNifs(QWidget& p_frm) {
    QStringList lst;
    auto* tree = p_frm.findChild<QTreeWidget*>(QStringLiteral("lstPresentacion"));
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) lst << tree->topLevelItem(i)->text(0);
    return lst;
}

TEST(TecleoAlAbrirSeleccion, LosFiltrosYElOrdenSeTecleanAlAbrir) {
    soporte_presentacion::CarpetaPresentacion carpeta;
    auto presentacion = std::make_shared<soporte_presentacion::PresentacionRegistro>();
    gestor_presentaciones::clsGesPresentacion obj;
    carpeta.AgregarDeclaraciones({{"12345678Z", "Arana", 2006, "1T", "1234.5", "0", "0"},
                                  {"87654321X", "Bengoa", 2006, "2T", "10", "0", "0"},
                                  {"11111111H", "Cortazar", 2005, "4T", "20", "0", "0"}});
    carpeta.Preparar(obj, "C");
    obj.objPresentacion(presentacion);
    ASSERT_TRUE(obj.booCargarConfiguracion(carpeta.strReferencia()));
    plataforma::RegistroMensajesEnUso msg;
    plataforma::GuionVentanasEnUso guion;

    // The sort dialog, opened by Alt+O from the selection: Down to the total, Tab past the chosen list to
    // the button that moves it into the order, Space, and Alt+S.
    Visto vistoOrden;
    guion->Actuar([&](QDialog& p_dlg) {
        p_dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
        soporte_pruebas::ProcesarEventosPendientes();
        EXPECT_TRUE(p_dlg.grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(QStringLiteral("F_ORDEN_al_abrir.png"))));
        soporte_pruebas::tecleo::TeclearYAceptar(p_dlg, strU("\v\t\t "), Qt::Key_S, vistoOrden);
    });

    gestor_presentaciones::F_SELECCION frm;
    frm.objGesPresentacion(&obj);
    frm.show();
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    soporte_pruebas::ProcesarEventosPendientes();
    EXPECT_TRUE(frm.grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(QStringLiteral("F_SELECCION_al_abrir.png"))));
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), strU("cboSeleccion_0"));
    EXPECT_EQ(soporte_pruebas::tecleo::strTexto(w), strU("(Todos)"));
    soporte_pruebas::tecleo::Teclear(strU("2006"));
    EXPECT_EQ(soporte_pruebas::tecleo::strTexto(w), strU("2006"));
    EXPECT_EQ(obj.objCampo(strU("EJERCICIO"))->strValorSeleccion, strU("2006"));
    EXPECT_EQ(lstNifs(frm), (QStringList{strU("12345678Z"), strU("87654321X")}));
    soporte_pruebas::tecleo::Teclear(strU("\t2"));
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), strU("cboSeleccion_1"));
    EXPECT_EQ(soporte_pruebas::tecleo::strTexto(QApplication::focusWidget()), strU("2º trimestre"));
    EXPECT_EQ(lstNifs(frm), QStringList{strU("87654321X")});

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vistoOrden.strFoco.isEmpty(); }, soporte_pruebas::tecleo::kMsClic))
        << "Alt+O did not open the sort dialog";
    soporte_pruebas::tecleo::Comprobar(vistoOrden, strU("lst_0"), strU("NIF"));
    QStringList lstOrden;
    for (const auto& objCampo : obj.colOrden()) lstOrden << objCampo->strNombre;
    EXPECT_EQ(lstOrden.join(QLatin1Char(',')), strU("EJERCICIO,PER_COD,NOMBRE,GP10_TOTAL"));
    EXPECT_EQ(frm.findChild<QLabel*>(QStringLiteral("lbl_0"))->text(),
              strU("Ejercicio, Código de periodo, Nombre, Total a ingresar"));
    EXPECT_EQ(guion->lstNombres(), QStringList{strU("F_ORDEN")});
    EXPECT_EQ(msg->Count(), 0) << soporte_pruebas::lstTitulos(msg).join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
