/*
 * Checks a heap sort that reorders a collection of rows in place by one column, as amounts or as
 * text, in either direction. Rows carry a label beside the sort value, so reading the labels
 * afterwards shows where they ended up. The cases also pin down the order of ties, how amounts are
 * read, what happens to row keys, and that a missing column raises notices without losing rows.
 */
#include "gestor_copias/clsOrdenacion.h"

#include "tests/soporte/soporte_pruebas.h"

#include "plataforma/Mensajes.h"

#include <gtest/gtest.h>

using gestor_copias::clsOrdenacion;

namespace {

// Rows of two values: a label (to follow a row) and its sort key.
clsOrdenacion::Filas colFilas(std::initializer_list<std::pair<const char*, const char*>> p_filas,
                              bool p_booConClaves = false) {
    clsOrdenacion::Filas col;
    int n = 0;
    for (const auto& [strEtiqueta, strValor] : p_filas) {
        clsOrdenacion::Fila fila;
        // The label goes in first and so takes position 1; the value takes position 2, the column
        // number the tests pass to Ordenar.
        fila.Add(QString::fromUtf8(strEtiqueta), QStringLiteral("ETIQUETA"));
        fila.Add(QString::fromUtf8(strValor), QStringLiteral("VALOR"));
        col.Add(std::move(fila), p_booConClaves ? QStringLiteral("K%1").arg(++n) : QString());
    }
    return col;
}

QStringList lstEtiquetas(const clsOrdenacion::Filas& p_col) {
    QStringList lst;
    for (const auto& fila : p_col) lst << *fila.Item(1);
    return lst;
}

// Equal rows do not keep their input order. With three, swapping the heap's root with the last row
// gives r3, r2, r1, and swapping the first two of those gives r2, r3, r1. Direction makes no
// difference, since no key is greater than another.
TEST(Ordenacion, EmpatesSiguenLosPasosDelMonticulo) {
    plataforma::RegistroMensajesEnUso reg;
    for (bool booDesc : {false, true}) {
        auto col2 = colFilas({{"r1", "x"}, {"r2", "x"}});
        clsOrdenacion().Ordenar(col2, QStringLiteral("STR"), 2, booDesc);
        EXPECT_EQ(lstEtiquetas(col2), (QStringList{QStringLiteral("r2"), QStringLiteral("r1")}));
        auto col3 = colFilas({{"r1", "5"}, {"r2", "5,0"}, {"r3", "5.0"}});
        clsOrdenacion().Ordenar(col3, QStringLiteral("IMPORTE"), 2, booDesc);
        EXPECT_EQ(lstEtiquetas(col3), (QStringList{QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r1")}));
    }
    EXPECT_EQ(reg->Count(), 0);
}

TEST(Ordenacion, ImportesYTextos) {
    auto col = colFilas({{"a", "10,5"}, {"b", "9,75"}, {"c", "100"}});
    clsOrdenacion().Ordenar(col, QStringLiteral("IMPORTE"), 2, false);
    EXPECT_EQ(lstEtiquetas(col), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    clsOrdenacion().Ordenar(col, QStringLiteral("IMPORTE"), 2, true);
    EXPECT_EQ(lstEtiquetas(col), (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    // As text, and with the type in small letters (text too).
    for (const char* strTipo : {"STR", "im", ""}) {
        // As text the comma sorts before the digit 0, so "10,5" precedes "100", and "9,75" comes
        // last because 9 follows 1.
        auto colT = colFilas({{"a", "10,5"}, {"b", "9,75"}, {"c", "100"}});
        clsOrdenacion().Ordenar(colT, QString::fromUtf8(strTipo), 2, false);
        EXPECT_EQ(lstEtiquetas(colT), (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b")})) << strTipo;
    }
    // A thousands point ends the number; an empty or non-numeric text counts as 0.
    auto colM = colFilas({{"mil", "1.234,56"}, {"n999", "999"}, {"vacio", ""}, {"abc", "abc"}, {"neg", "-1"}});
    clsOrdenacion().Ordenar(colM, QStringLiteral("IM"), 2, false);
    // The empty and "abc" rows tie at 0, so their mutual order is left unchecked. The ends are
    // fixed: -1 first, then 1.234 and 999 in the last two places.
    const QStringList lst = lstEtiquetas(colM);
    EXPECT_EQ(lst.first(), QStringLiteral("neg"));
    EXPECT_EQ(lst.mid(3), (QStringList{QStringLiteral("mil"), QStringLiteral("n999")}));

    // Text by code units: capitals, then small letters, then accented letters.
    auto colC = colFilas({{"4", "Ábaco"}, {"3", "alfa"}, {"2", "Zeta"}, {"1", "Beta"}});
    clsOrdenacion().Ordenar(colC, QStringLiteral("STR"), 2, false);
    EXPECT_EQ(lstEtiquetas(colC), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

TEST(Ordenacion, ClavesDeImporte) {
    // Comma and point both serve as the decimal mark, and a second mark ends the number. Leading
    // spaces are skipped, and E or D starts an exponent: "  -2,5e2x" is -2.5 times 100, with the x
    // ignored.
    const struct {
        const char* strTexto;
        double dbl;
    } casos[] = {{"10,5", 10.5}, {"9,75", 9.75}, {"100", 100}, {"", 0}, {"1.234,56", 1.234}, {"abc", 0},
                 {"  -2,5e2x", -250}, {"1D1", 10}, {"+.5", 0.5}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(clsOrdenacion::dblClaveImporte(QString::fromUtf8(c.strTexto)), c.dbl) << c.strTexto;
}

TEST(Ordenacion, ColeccionesPequenasYClaves) {
    plataforma::RegistroMensajesEnUso reg;
    clsOrdenacion::Filas colVacia;
    clsOrdenacion().Ordenar(colVacia, QStringLiteral("STR"), 2, false);
    EXPECT_EQ(colVacia.Count(), 0);
    auto colUna = colFilas({{"a", "1"}}, true);
    clsOrdenacion().Ordenar(colUna, QStringLiteral("STR"), 2, false);
    // A single row keeps its key, whereas the three sorted rows below lose theirs. After a sort,
    // find rows by position rather than by key.
    EXPECT_TRUE(colUna.booExiste(QStringLiteral("K1")));
    auto colTres = colFilas({{"a", "3"}, {"b", "1"}, {"c", "2"}}, true);
    clsOrdenacion().Ordenar(colTres, QStringLiteral("STR"), 2, false);
    EXPECT_EQ(lstEtiquetas(colTres), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
    for (const char* strClave : {"K1", "K2", "K3"}) EXPECT_FALSE(colTres.booExiste(QString::fromUtf8(strClave)));
    EXPECT_EQ(reg->Count(), 0);
}

TEST(Ordenacion, ColumnaInexistenteAvisaSinPerderFilas) {
    plataforma::RegistroMensajesEnUso reg;
    auto col = colFilas({{"a", "3"}, {"b", "1"}, {"c", "2"}, {"d", "0"}});
    // Rows hold two values, so column 7 does not exist and comparing them fails.
    clsOrdenacion().Ordenar(col, QStringLiteral("STR"), 7, false);
    EXPECT_GT(reg->Count(), 0);
    EXPECT_EQ(reg->Ultimo().strTitulo, QStringLiteral("Método de ordenación del montículo:Criba"));
    // Row order after a failed sort is not fixed, so the labels are sorted first; the check is
    // that the four rows are still there, once apiece.
    QStringList lst = lstEtiquetas(col);
    lst.sort();
    EXPECT_EQ(lst, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
}

}  // namespace
