// The sort-order dialog over the built columns table: sortable fields, the four arrows and the change
// mark.
#include "soporte_presentacion.h"

#include "gestor_presentaciones/F_ORDEN.h"
#include "gestor_presentaciones/clsCampoConsulta.h"
#include "gestor_presentaciones/clsGesPresentacion.h"

#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using gestor_presentaciones::clsGesPresentacion;
using gestor_presentaciones::F_ORDEN;
using soporte_pruebas::strU;

// Each test clicks the arrows of a real dialog and then checks both its two lists and the order
// kept by the manager m_obj, which the dialog edits directly. SetUp must load the configuration
// before it hands the manager to the dialog and shows it. In the lists, lst_0 holds the fields
// still available and lst_1 the chosen ones; cmd_0 and cmd_1 add one or all, cmd_2 and cmd_3 take
// out one or all. The manager is declared before the dialog, so it is destroyed after it.
class DialogoOrden : public ::testing::Test {
protected:
    void SetUp() override {
        m_carpeta.Preparar(m_obj);
        ASSERT_TRUE(m_obj.booCargarConfiguracion(m_carpeta.strReferencia()));
        m_frm.objGesPresentacion(&m_obj);
        m_frm.show();
    }
    QListWidget* lst(int i) { return m_frm.findChild<QListWidget*>(QStringLiteral("lst_%1").arg(i)); }
    void Pulsar(const char* p_szControl) { QTest::mouseClick(m_frm.findChild<QPushButton*>(strU(p_szControl)), Qt::LeftButton); }
    QStringList lstTextos(int i) {
        QStringList lstTextos;
        for (int f = 0; f < lst(i)->count(); ++f) lstTextos << lst(i)->item(f)->text();
        return lstTextos;
    }
    // Gives the internal field names in sort order, while the lists show captions: "Código de
    // periodo" on screen is PER_COD here.
    QString strOrden() {
        QStringList lstNombres;
        for (const auto& obj : m_obj.colOrden()) lstNombres << obj->strNombre;
        return lstNombres.join(',');
    }

    soporte_presentacion::CarpetaPresentacion m_carpeta;
    clsGesPresentacion m_obj;
    F_ORDEN m_frm;
};

TEST_F(DialogoOrden, CargaYArrastraUnCampoNoOrdenable) {
    EXPECT_EQ(m_frm.windowTitle(), "Ordenar la lista");
    EXPECT_EQ(m_frm.findChild<QPushButton*>("cmdSalir")->text(), "&Salir");
    // The initial order holds the period code, which may not be chosen: it is listed among the chosen.
    EXPECT_EQ(lstTextos(0), QStringList({"NIF", "Total a ingresar", QString::fromUtf8("Fecha de presentación")}));
    EXPECT_EQ(lstTextos(1), QStringList({"Ejercicio", QString::fromUtf8("Código de periodo"), "Nombre"}));
    EXPECT_FALSE(m_frm.booDatosModificados());
    EXPECT_TRUE(m_frm.grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath("F_ORDEN.png")));

    // Row 1 is the period code. Once taken out it goes to neither list, so a user cannot put it
    // back.
    lst(1)->setCurrentRow(1);
    Pulsar("cmd_2");
    EXPECT_EQ(strOrden(), "EJERCICIO,NOMBRE");
    EXPECT_TRUE(m_frm.booDatosModificados());
    EXPECT_FALSE(lstTextos(0).contains(QString::fromUtf8("Código de periodo")));
}

TEST_F(DialogoOrden, SinSeleccionNadaCambia) {
    lst(0)->clearSelection();
    lst(1)->clearSelection();
    Pulsar("cmd_0");
    Pulsar("cmd_2");
    EXPECT_FALSE(m_frm.booDatosModificados());
    EXPECT_EQ(strOrden(), "EJERCICIO,PER_COD,NOMBRE");
}

TEST_F(DialogoOrden, TodosYNinguno) {
    Pulsar("cmd_1");
    EXPECT_EQ(strOrden(), "EJERCICIO,PER_COD,NOMBRE,NIF,GP10_TOTAL,FECHA");
    EXPECT_TRUE(lstTextos(0).isEmpty());
    m_frm.close();
    // The first dialog already carries the change mark, so a second one over the same manager is
    // needed to see that a click without effect leaves the mark unset.
    F_ORDEN otro;
    otro.objGesPresentacion(&m_obj);
    otro.show();
    // With every sortable field chosen, ">>" changes nothing.
    QTest::mouseClick(otro.findChild<QPushButton*>("cmd_1"), Qt::LeftButton);
    EXPECT_FALSE(otro.booDatosModificados());
    QTest::mouseClick(otro.findChild<QPushButton*>("cmd_3"), Qt::LeftButton);
    EXPECT_TRUE(otro.booDatosModificados());
    EXPECT_EQ(strOrden(), "");
    EXPECT_FALSE(m_obj.strSQL_SELECT().contains("ORDER BY"));
}

TEST_F(DialogoOrden, UnCampoVaAlFinalYLosDisponiblesGuardanSuOrden) {
    Pulsar("cmd_3");
    EXPECT_EQ(lstTextos(0), QStringList({"NIF", "Nombre", "Ejercicio", "Total a ingresar",
                                         QString::fromUtf8("Fecha de presentación")}));
    lst(0)->setCurrentRow(4);
    Pulsar("cmd_0");
    // Taking row 4 left rows 0 to 3 in place, so row 2 is still Ejercicio. It is added after Fecha
    // although it stood before it among the available fields.
    lst(0)->setCurrentRow(2);
    Pulsar("cmd_0");
    EXPECT_EQ(strOrden(), "FECHA,EJERCICIO");
    EXPECT_EQ(lstTextos(0), QStringList({"NIF", "Nombre", "Total a ingresar"}));
    EXPECT_EQ(lst(1)->item(1)->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(m_obj.strListaOrdenacion(), QString::fromUtf8("Fecha de presentación, Ejercicio"));
}
