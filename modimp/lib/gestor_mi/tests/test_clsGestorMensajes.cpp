// The message file loaded into its table and asked by code, type and language.

#include "modimp/lib/gestor_mi/clsGestorMensajes.h"
#include "modimp/lib/gestor_mi/tests/ayuda_gestor_mi.h"

#include "plataforma/Mensajes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using gestor_mi::clsGestorMensajes;
using soporte_pruebas::strU;

namespace {

class Mensajes : public ::testing::Test {
protected:
    // Takes bytes and not text, so a case can decide its own line ends, even a last line without
    // one. The name is the same on each call, so a test has to load the file before it asks for
    // the next.
    QString strFichero(const QByteArray& p_byt) {
        const QString strRuta = m_dir.filePath(strU("MENSAJES.TXT"));
        soporte_pruebas::booEscribirFichero(strRuta, p_byt);
        return strRuta;
    }

    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_registro;
};

TEST_F(Mensajes, BusquedaPorCodigoTipoEIdioma) {
    clsGestorMensajes gestor;
    // A line holds code, type, the text for "C" and the text for "E". The blanks around the texts
    // are there to show that loading trims them.
    gestor.strFicheroMensajes(strFichero(plataforma::bytA1252(
        strU("050|GRV|  Error de formato  | Formatu akatsa \r\n101|MEN|Fin sin errores|Amaiera\r\n"))));
    ASSERT_TRUE(gestor.booCargarTabla());
    struct Caso {
        const char* strCodigo;
        const char* strTipo;
        const char* strIdioma;
        const char* strTexto;
    };
    // Code, type and language are matched without regard to case, and the blanks around code and
    // language are ignored. Only "E" picks the second text: an empty or unknown language such as
    // "X" falls back to the first.
    const Caso kCasos[] = {
        {" 050 ", "grv", "C", "Error de formato"}, {"050", "GRV", "c", "Error de formato"},
        {"050", "GRV", "E", "Formatu akatsa"},     {"050", "Grv", " e ", "Formatu akatsa"},
        {"050", "GRV", "", "Error de formato"},    {"050", "GRV", "X", "Error de formato"},
        {"101", "MEN", "E", "Amaiera"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strCodigo) + "/" + c.strTipo + "/" + c.strIdioma);
        EXPECT_EQ(gestor.strMensaje(strU(c.strCodigo), strU(c.strTipo), strU(c.strIdioma)), strU(c.strTexto));
    }
    EXPECT_EQ(m_registro->Count(), 0);

    // An unknown code gives an empty text and a warning box. The type asked for as "men" appears
    // there as 'MEN', in the upper case used for the search.
    EXPECT_EQ(gestor.strMensaje(strU("999"), strU("men"), strU("C")), QString());
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Mensaje"));
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Exclamacion);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("No se encuentra el mensaje Tipo: 'MEN', Código: '999'"));
}

TEST_F(Mensajes, CargasQueFallan) {
    struct Caso {
        const char* strContenido;
        QStringList lstTitulos;  // boxes shown
        int lngCargados;
    };
    // Loading stops at the first bad line and keeps what was read before it, hence the count of 1.
    // Code and type together form the key, compared without case, so "men" repeats "MEN". The last
    // case shows that a final line needs no CR LF.
    const Caso kCasos[] = {
        // A "|" inside a text: five fields, the load stops without a box.
        {"001|MEN|Uno|Bat\r\n002|MEN|Dos | tres|Bi\r\n003|MEN|Tres|Hiru\r\n", {}, 1},
        {"001|MEN|Uno|Bat\r\n001|men|Otra vez|Berriz\r\n", {strU("Agregar Mensaje")}, 1},
        {"001|MEN|Uno|Bat\r\n\r\n", {strU("Cargar Tabla")}, 1},
        {"001|MEN|Uno|Bat\r\n002|MEN|Dos\r\n", {strU("Cargar Tabla")}, 1},
        {"001|MEN|Uno|Bat\r\n002|MEN|Dos|Bi", {}, 2},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strContenido);
        m_registro->Limpiar();
        clsGestorMensajes gestor;
        gestor.strFicheroMensajes(strFichero(QByteArray(c.strContenido)));
        // No box is not enough for success: the line with five fields stops the load silently with
        // one message loaded, so the count has to be 2 as well.
        EXPECT_EQ(gestor.booCargarTabla(), c.lstTitulos.isEmpty() && c.lngCargados == 2);
        EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), c.lstTitulos);
        EXPECT_EQ(gestor.objTabla().Count(), c.lngCargados);
    }
    // A second load of the same file fails at its first line; a missing file fails with its box.
    m_registro->Limpiar();
    clsGestorMensajes gestor;
    gestor.strFicheroMensajes(strFichero(QByteArrayLiteral("001|MEN|Uno|Bat\r\n")));
    ASSERT_TRUE(gestor.booCargarTabla());
    // Loading does not empty the table first, so the same code and type are already there.
    EXPECT_FALSE(gestor.booCargarTabla());
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Agregar Mensaje")});
    m_registro->Limpiar();
    gestor.strFicheroMensajes(m_dir.filePath(strU("NO_ESTA.TXT")));
    EXPECT_FALSE(gestor.booCargarTabla());
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Cargar Tabla")});
}

}  // namespace
