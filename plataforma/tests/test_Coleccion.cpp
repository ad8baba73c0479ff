#include "plataforma/Coleccion.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using plataforma::Coleccion;
using soporte_pruebas::lstTextos;

TEST(Coleccion, ClavesSinDistinguirMayusculas) {
    Coleccion<QString> col;
    EXPECT_TRUE(col.Add("uno", "K_Ñandú"));
    EXPECT_TRUE(col.Add("dos"));
    EXPECT_FALSE(col.Add("otra", "k_ñANDÚ"));  // same key in other case, accented letters included
    ASSERT_NE(col.Item("K_ÑANDÚ"), nullptr);
    EXPECT_EQ(*col.Item("k_ñandú"), "uno");
    EXPECT_EQ(col.strClave(1), "K_Ñandú");
    EXPECT_EQ(col.strClave(2), QString());
    EXPECT_EQ(col.Count(), 2);
}

TEST(Coleccion, ErroresDePosicionYClave) {
    Coleccion<int> col;
    EXPECT_EQ(col.Item(1), nullptr);
    EXPECT_EQ(col.Item("K_1"), nullptr);
    EXPECT_FALSE(col.Remove(1));
    EXPECT_FALSE(col.Remove("K_1"));
    col.Add(7, "K_7");
    EXPECT_EQ(col.Item(0), nullptr);
    EXPECT_EQ(col.Item(2), nullptr);
    EXPECT_FALSE(col.Remove(2));
    EXPECT_FALSE(col.AddAntes(1, 2));
    EXPECT_FALSE(col.AddDespues(1, 0));
    EXPECT_EQ(col.Item(""), nullptr);  // an empty key never matches
    EXPECT_EQ(col.Count(), 1);
}

TEST(Coleccion, InsercionYBorradoMantienenLasClaves) {
    Coleccion<QString> col;
    col.Add("b", "B");
    col.Add("d", "D");
    EXPECT_TRUE(col.AddAntes("a", 1, "A"));
    EXPECT_TRUE(col.AddDespues("c", 2, "C"));
    EXPECT_TRUE(col.AddDespues("e", 4, "E"));
    EXPECT_EQ(lstTextos(col), QStringList({"a", "b", "c", "d", "e"}));
    for (const char* strClave : {"A", "B", "C", "D", "E"}) {
        SCOPED_TRACE(strClave);
        ASSERT_NE(col.Item(strClave), nullptr);
        EXPECT_EQ(*col.Item(strClave), QString(strClave).toLower());
    }
    EXPECT_TRUE(col.Remove("b"));
    EXPECT_TRUE(col.Remove(1));
    EXPECT_EQ(lstTextos(col), QStringList({"c", "d", "e"}));
    EXPECT_EQ(col.lngPosicion("E"), 3);
    EXPECT_FALSE(col.booExiste("A"));
    EXPECT_TRUE(col.Add("b otra vez", "B"));  // a removed key can be used again
    EXPECT_EQ(col.lngPosicion("b"), 4);
    col.Clear();
    EXPECT_EQ(col.Count(), 0);
    EXPECT_FALSE(col.booExiste("C"));
}

TEST(Coleccion, EscrituraPorPuntero) {
    Coleccion<QString> col;
    col.Add("x", "K_X");
    *col.Item("K_X") = "y";
    EXPECT_EQ(*col.Item(1), "y");
}
