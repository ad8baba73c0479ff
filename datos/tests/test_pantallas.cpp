// Reference database: the input formats and the screen bindings that the screen manager loads.

#include "ayuda_bases.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using namespace pruebas_datos;

namespace {

class Pantallas : public ::testing::Test {
protected:
    void SetUp() override {
        QString strError;
        ASSERT_TRUE(booAbrirLectura(strBaseReferencia(), &m_con, &strError)) << strError.toStdString();
    }
    plataforma::ConexionSqlite m_con;
};

// Formats load without the screen manager's warnings: options are "S" or "N", and a text that takes
// any character names no character class of its own.
TEST_F(Pantallas, FormatosSinAvisosDeCarga) {
    const QList<QStringList> lst = lstFilas(m_con, QStringLiteral(
        "SELECT FORMATO, FORMATO_GENERICO, SEPARADORES_MILES || SIGNO || CEROS_IZQUIERDA || CEROS_DERECHA || "
        "MAYUSCULAS || MOSTRAR_CERO || PUNTO_COMA || CUALQUIER_CARACTER || ALFABETICOS || DIGITOS || ESPACIOS, "
        "CUALQUIER_CARACTER, ALFABETICOS || DIGITOS || ESPACIOS, OTROS_CARACTERES, LONGITUD, DECIMALES "
        "FROM INTERFACES_PAN_FORMATOS"));
    ASSERT_FALSE(lst.isEmpty());
    for (const QStringList& f : lst) {
        SCOPED_TRACE(f[0].toStdString());
        for (QChar c : f[2]) EXPECT_TRUE(c == u'S' || c == u'N');
        if (f[1] == QLatin1String("TEXTO") && f[3] == QLatin1String("S")) {
            EXPECT_EQ(f[4], QStringLiteral("NNN"));
            EXPECT_TRUE(f[5].trimmed().isEmpty());
        }
        EXPECT_GE(f[6].toInt(), 0);
        EXPECT_GE(f[7].toInt(), 0);
    }
    // The generic formats every screen relies on.
    for (const char* s : {"IMPORTE", "NUMERO", "PORCENTAJE", "FECHA", "CODIGO", "TEXTO"})
        EXPECT_EQ(strValor(m_con, QStringLiteral("SELECT COUNT(*) FROM INTERFACES_PAN_FORMATOS WHERE FORMATO = '%1'")
                                      .arg(QString::fromUtf8(s))), QStringLiteral("1")) << s;
}

// Every binding names a loaded format (or none) and a property the object model defines.
TEST_F(Pantallas, EnlacesConFormatoYPropiedadDefinidos) {
    const QList<QStringList> lst = lstFilas(m_con, QStringLiteral(
        "SELECT B.PANTALLA, B.OBJETO, B.PROPIEDAD, B.FORMATO, "
        "(SELECT COUNT(*) FROM INTERFACES_PAN_FORMATOS F WHERE F.FORMATO = B.FORMATO), "
        "(SELECT COUNT(*) FROM OBJETOS O WHERE O.OBJETO = B.OBJETO AND O.CAMPO = B.PROPIEDAD) "
        "FROM INTERFACES_PAN B"));
    ASSERT_FALSE(lst.isEmpty());
    for (const QStringList& f : lst) {
        SCOPED_TRACE((f[0] + u' ' + f[1] + u'.' + f[2]).toStdString());
        if (!f[3].trimmed().isEmpty()) {
            EXPECT_EQ(f[4], QStringLiteral("1"));
        }
        EXPECT_EQ(f[5], QStringLiteral("1"));
    }
}

}  // namespace
