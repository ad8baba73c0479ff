/*
 * Checks how a query column is loaded from a keyed set of texts and then used to give SQL values,
 * fixed-width text and a table name. The cases start from one complete column and vary a text or
 * drop a key, with the language set before loading because it decides which title and description
 * are stored. Notices are counted through a message registry. The closing test leaves the class
 * aside and compares the column table of one database with the summary view of another.
 */
#include "gestor_copias/clsCampoConsulta.h"

#include "tests/soporte/soporte_pruebas.h"

#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"

#include <gtest/gtest.h>

using gestor_copias::clsCampoConsulta;
using soporte_pruebas::strU;

namespace {

// Pairs are written key first, while Add takes the value first, hence the swap inside the loop.
plataforma::Coleccion<QString> colFila(std::initializer_list<std::pair<const char*, const char*>> p_valores) {
    plataforma::Coleccion<QString> col;
    for (const auto& [strClave, strValor] : p_valores) col.Add(strU(strValor), strU(strClave));
    return col;
}

// The padded name and lower-case type exercise normalising: they load as TOTAL and IM, whereas the
// title keeps its outer spaces.
plataforma::Coleccion<QString> colCompleta(const char* p_strLongitud = "1500", const char* p_strVisible = "S",
                                           const char* p_strAlineacion = "D") {
    return colFila({{"CAMPO", " total "}, {"TIPO", "im"}, {"LONGITUD", p_strLongitud}, {"ALINEACION", p_strAlineacion},
                    {"DES_CAS", "Descripción"}, {"DES_EUS", "Deskribapena"}, {"TIT_CAS", " Total "},
                    {"TIT_EUS", "Guztira"}, {"VISIBLE", p_strVisible}, {"ORDEN", "4"}});
}

TEST(CampoConsulta, CargaPorIdioma) {
    plataforma::RegistroMensajesEnUso reg;
    clsCampoConsulta cas;
    cas.strIdioma = QStringLiteral("C");
    ASSERT_TRUE(cas.booCargar(colCompleta()));
    EXPECT_EQ(cas.strNombre, QStringLiteral("TOTAL"));
    EXPECT_EQ(cas.strTipo, QStringLiteral("IM"));
    EXPECT_EQ(cas.lngLongitud, 1500);
    EXPECT_EQ(cas.lngColAlignment(), 1);
    EXPECT_EQ(cas.strTitulo, QStringLiteral(" Total "));
    EXPECT_EQ(cas.strDescripcion, strU("Descripción"));
    EXPECT_TRUE(cas.booVisible);
    // Lower-case c does not count as C: like E, an empty text and the unknown X, it selects the
    // Basque texts.
    for (const char* strIdioma : {"E", "", "c", "X"}) {
        clsCampoConsulta eus;
        eus.strIdioma = strU(strIdioma);
        ASSERT_TRUE(eus.booCargar(colCompleta()));
        EXPECT_EQ(eus.strTitulo, QStringLiteral("Guztira")) << strIdioma;
        EXPECT_EQ(eus.strDescripcion, QStringLiteral("Deskribapena")) << strIdioma;
    }
    EXPECT_EQ(reg->Count(), 0);
}

TEST(CampoConsulta, LongitudVisibleYAlineacion) {
    // Inner spaces are skipped and reading stops at the first foreign character, so " 12 34" gives
    // 1234 and "7x" gives 7. Halves round to the even neighbour: 1200.5 becomes 1200, but 1201.5
    // becomes 1202.
    const struct {
        const char* strLongitud;
        qint32 lng;
    } longitudes[] = {{"1500", 1500}, {"", 0}, {"abc", 0}, {"1200.5", 1200}, {"1201.5", 1202}, {" 12 34", 1234}, {"7x", 7}};
    for (const auto& c : longitudes) {
        clsCampoConsulta campo;
        campo.booCargar(colCompleta(c.strLongitud));
        EXPECT_EQ(campo.lngLongitud, c.lng) << c.strLongitud;
    }
    // The flag must be the single letter S once trimmed, in either case; "SI" is therefore not
    // visible.
    const struct {
        const char* strVisible;
        bool boo;
    } visibles[] = {{"S", true}, {" s ", true}, {"N", false}, {"", false}, {"SI", false}};
    for (const auto& c : visibles) {
        clsCampoConsulta campo;
        campo.booCargar(colCompleta("1", c.strVisible));
        EXPECT_EQ(campo.booVisible, c.boo) << c.strVisible;
    }
    const struct {
        const char* strAlineacion;
        qint32 lng;
    } alineaciones[] = {{"d", 1}, {"D", 1}, {"c", 2}, {"I", 0}, {"", 0}, {"X", 0}};
    for (const auto& c : alineaciones) {
        clsCampoConsulta campo;
        campo.booCargar(colCompleta("1", "S", c.strAlineacion));
        EXPECT_EQ(campo.lngColAlignment(), c.lng) << c.strAlineacion;
    }
}

TEST(CampoConsulta, ColumnaQueFaltaAvisaYSigue) {
    plataforma::RegistroMensajesEnUso reg;
    auto col = colCompleta();
    // With language E the load needs this title, so its absence makes booCargar return false with
    // a single notice and an empty title.
    col.Remove(QStringLiteral("TIT_EUS"));
    clsCampoConsulta campo;
    campo.strIdioma = QStringLiteral("E");
    EXPECT_FALSE(campo.booCargar(col));
    ASSERT_EQ(reg->Count(), 1);
    EXPECT_EQ(reg->Ultimo().strTitulo, QStringLiteral("Cargar Valores de Campo"));
    EXPECT_TRUE(campo.strTitulo.isEmpty());
    EXPECT_TRUE(campo.booVisible);
}

TEST(CampoConsulta, ValorSqlYFormateado) {
    clsCampoConsulta campo;
    campo.strTipo = QStringLiteral("STR");
    // A value of spaces alone becomes an unquoted NULL; other text is trimmed, quoted and has its
    // inner quotes doubled.
    campo.strValorSeleccion = QStringLiteral("   ");
    EXPECT_EQ(campo.strValorSQL(), QStringLiteral("NULL"));
    campo.strValorSeleccion = QStringLiteral(" O'Neill ");
    EXPECT_EQ(campo.strValorSQL(), QStringLiteral("'O''Neill'"));
    campo.strTipo = QStringLiteral("IMPORTE");
    campo.strValorSeleccion = QStringLiteral(" 12.5 ");
    EXPECT_EQ(campo.strValorSQL(), QStringLiteral("12.5"));

    // Width 5 leaves three spaces around "ab": centring puts one before and two after, right
    // alignment puts three before. Longer text loses its tail.
    campo.lngLongitud = 5;
    campo.strAlinecion = QStringLiteral("C");
    EXPECT_EQ(campo.strValorFormateado(QStringLiteral("ab")), QStringLiteral(" ab  "));
    EXPECT_EQ(campo.strValorFormateado(QString()), QStringLiteral("     "));
    campo.strAlinecion = QStringLiteral("D");
    EXPECT_EQ(campo.strValorFormateado(QStringLiteral("ab")), QStringLiteral("   ab"));
    campo.strAlinecion = QStringLiteral("I");
    EXPECT_EQ(campo.strValorFormateado(QStringLiteral("abcdefg")), QStringLiteral("abcde"));
    campo.strIdioma = QStringLiteral("C");
    campo.strCampoTablaCas = QStringLiteral("cas");
    campo.strCampoTablaEus = QStringLiteral("eus");
    EXPECT_EQ(campo.strCampoTabla(), QStringLiteral("cas"));
    // The table name is chosen at call time, so changing the language takes effect without another
    // load.
    campo.strIdioma = QStringLiteral("E");
    EXPECT_EQ(campo.strCampoTabla(), QStringLiteral("eus"));
}

// The report shows the summary view's columns by the column table's rows, one for one and in order;
// only amount columns may hold plain numbers.
TEST(CampoConsulta, TablaDeColumnasCasaConLaVistaDelResumen) {
    plataforma::ConexionSqlite ref, dat;
    ASSERT_TRUE(ref.booAbrir(QStringLiteral(BASE_REFERENCIA), {.booSoloLectura = true}));
    ASSERT_TRUE(dat.booAbrir(QStringLiteral(BASE_DATOS), {.booSoloLectura = true}));
    // Declared after the connections, so it is destroyed before them.
    plataforma::SentenciaSqlite sen;
    ASSERT_TRUE(ref.booPreparar(QStringLiteral("SELECT CAMPO, TIPO FROM COPIASEGURIDAD_CAMPOS ORDER BY ORDEN"), &sen));
    QStringList lstCampos;
    QStringList lstImportes;
    while (sen.booPaso()) {
        lstCampos << sen.strTexto(0).trimmed().toUpper();
        if (sen.strTexto(1).trimmed().toUpper().startsWith(QStringLiteral("IM"))) lstImportes << lstCampos.last();
    }
    // Names from the column table were trimmed and capitalised above, but those of the view are
    // compared exactly as returned.
    EXPECT_EQ(lstCampos, dat.lstColumnas(QStringLiteral("RESUMEN_DECLARANTES")));
    EXPECT_TRUE(lstCampos.contains(QStringLiteral("NIF")));
    EXPECT_TRUE(lstCampos.contains(QStringLiteral("NOMBRE")));
    EXPECT_FALSE(lstImportes.isEmpty());
}

}  // namespace
