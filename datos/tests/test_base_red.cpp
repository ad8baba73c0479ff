// The network database: the lock table and the refusal of a second lock on one object and value.

#include "ayuda_bases.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace pruebas_datos;

TEST(BaseRed, TablaDeBloqueos) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    plataforma::ConexionSqlite con;
    ASSERT_TRUE(booAbrirCopia(strBaseRed(), dir.path(), &con));
    EXPECT_EQ(con.lstObjetos(), QStringList{QStringLiteral("BLOQUEOS")});
    EXPECT_EQ(con.lstColumnas(QStringLiteral("BLOQUEOS")).join(u' '), QStringLiteral("OBJETO VALOR USUARIO"));

    ASSERT_TRUE(con.booEjecutar(QStringLiteral(
        "INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('DECLARANTE', '12345678Z', 'Usuario_0001.TXT')")));
    // Another workstation asking for the same filer is refused on the key of the pair.
    EXPECT_FALSE(con.booEjecutar(QStringLiteral(
        "INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('DECLARANTE', '12345678Z', 'Usuario_0002.TXT')")));
    EXPECT_TRUE(con.booClaveDuplicada());
    EXPECT_TRUE(con.booEjecutar(QStringLiteral(
        "INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('DECLARANTE', '-', 'Usuario_0002.TXT')")));
}
