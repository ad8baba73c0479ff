/*
 * Checks how the grid adapter picks a cell's alignment and how it inserts and fills rows in a
 * QTableWidget. The adapter counts the header as row 0, so its row n is the table's row n - 1,
 * while columns count from 0 in both. Rows go in without items and are then filled one by one; a
 * call that cannot be done returns false and leaves its reason in strUltimoError.
 */
#include "gestor_pantallas/clsAdaptadorRejilla.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QTableWidget>

#include <gtest/gtest.h>

using gestor_pantallas::clsAdaptadorRejilla;

namespace {

QString strU(const char* p_str) { return QString::fromUtf8(p_str); }

// The general code puts numbers, as the regional reading takes them, right and every other text left;
// the other codes do not look at the text.
TEST(AdaptadorRejilla, AlineacionGeneralSegunElTexto) {
    const Qt::Alignment kDerecha = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment kIzquierda = Qt::AlignLeft | Qt::AlignVCenter;
    struct Caso {
        const char* strTexto;
        Qt::Alignment alineacion;
    };
    const Caso kCasos[] = {
        {"20", kDerecha},          {"1.234,50", kDerecha},   {"-5,25", kDerecha},
        {"1e3", kDerecha},         {"2E-2", kDerecha},       {" + 7 ", kDerecha},
        {",5", kDerecha},          {"", kIzquierda},         {"e", kIzquierda},
        {"33333333C", kIzquierda}, {"1,5x", kIzquierda},     {"Aguirre Lasa, Jon", kIzquierda},
        {"02-01-2006", kIzquierda}, {"1.234,50 €", kIzquierda}, {"1 2", kIzquierda},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTexto);
        // Codes 9 and -1 both ask for the general alignment, so one table of cases serves for the
        // two.
        EXPECT_EQ(clsAdaptadorRejilla::alineacion(9, strU(c.strTexto)), c.alineacion);
        EXPECT_EQ(clsAdaptadorRejilla::alineacion(-1, strU(c.strTexto)), c.alineacion);
    }
    // A fixed code wins over the content: ABC goes right with 7, and the number 12 is centred at
    // the top with 3.
    EXPECT_EQ(clsAdaptadorRejilla::alineacion(7, "ABC"), kDerecha);
    EXPECT_EQ(clsAdaptadorRejilla::alineacion(3, "12"), Qt::AlignHCenter | Qt::AlignTop);
}

// Rows inserted together before a data row, each then filled with its texts in the column's alignment;
// rows outside the grid are refused.
TEST(AdaptadorRejilla, FilasInsertadasJuntasYRellenadas) {
    QTableWidget grd(1, 3);
    clsAdaptadorRejilla objRejilla(&grd);
    ASSERT_TRUE(objRejilla.booFijarTextMatrix(1, 0, "vieja"));
    ASSERT_TRUE(objRejilla.booFijarColAlignment(1, 6));

    // One data row and three new ones plus the header make 5. The old row moves from adapter row 1
    // to 4, which is table row 3.
    ASSERT_TRUE(objRejilla.booInsertarFilas(1, 3));
    ASSERT_EQ(objRejilla.lngRows(), 5);
    EXPECT_EQ(grd.item(3, 0)->text(), "vieja");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grd.item(i, 0), nullptr) << i;

    // Two texts for three columns: the third cell is still created, with an empty text, and the
    // neighbouring new rows stay without items.
    ASSERT_TRUE(objRejilla.booFijarFila(2, "A\t12"));
    ASSERT_NE(grd.item(1, 2), nullptr);
    EXPECT_EQ(grd.item(1, 0)->text(), "A");
    EXPECT_EQ(grd.item(1, 1)->text(), "12");
    EXPECT_EQ(grd.item(1, 2)->text(), "");
    EXPECT_EQ(grd.item(1, 1)->textAlignment(), (Qt::AlignRight | Qt::AlignTop).toInt());
    EXPECT_EQ(grd.item(1, 0)->textAlignment(), (Qt::AlignLeft | Qt::AlignVCenter).toInt());
    EXPECT_EQ(grd.item(1, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(grd.item(0, 0), nullptr);
    EXPECT_EQ(grd.item(2, 0), nullptr);

    // Appending at Rows, and nothing at all.
    EXPECT_TRUE(objRejilla.booInsertarFilas(5, 1));
    EXPECT_TRUE(objRejilla.booInsertarFilas(1, 0));
    EXPECT_EQ(grd.rowCount(), 5);
    EXPECT_EQ(grd.item(3, 0)->text(), "vieja");

    EXPECT_FALSE(objRejilla.booInsertarFilas(0, 1));
    EXPECT_EQ(objRejilla.strUltimoError(), strU("Valor de fila no válido"));
    // With five data rows Rows is 6, the last place where inserting appends, so 7 is refused; for
    // filling, the last valid row is 5.
    EXPECT_FALSE(objRejilla.booInsertarFilas(7, 1));
    EXPECT_FALSE(objRejilla.booFijarFila(0, "X"));
    EXPECT_FALSE(objRejilla.booFijarFila(6, "X"));
    EXPECT_EQ(objRejilla.strUltimoError(), strU("Valor de fila no válido"));
    EXPECT_EQ(grd.rowCount(), 5);

    clsAdaptadorRejilla objSinRejilla(nullptr);
    EXPECT_FALSE(objSinRejilla.booInsertarFilas(1, 1));
    EXPECT_FALSE(objSinRejilla.booFijarFila(1, "X"));
    EXPECT_EQ(objSinRejilla.strUltimoError(), "No hay ninguna rejilla.");
}

}  // namespace
