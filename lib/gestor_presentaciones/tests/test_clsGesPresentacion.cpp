// The filing manager without its window: the column and combo loaders, the selection query, the
// loading of the returns, the personal settings, the configuration load and its failures, and the
// check of a column shared by a selection.
#include "soporte_presentacion.h"

#include "gestor_presentaciones/clsCampoConsulta.h"
#include "gestor_presentaciones/clsComboConsulta.h"
#include "gestor_presentaciones/clsGesMSG.h"
#include "gestor_presentaciones/clsGesPresentacion.h"

#include "gestor_ficheros/BFG_FINI.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using gestor_presentaciones::clsCampoConsulta;
using gestor_presentaciones::clsComboConsulta;
using gestor_presentaciones::clsGesPresentacion;
using soporte_presentacion::CarpetaPresentacion;
using soporte_presentacion::Declaracion;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// A columns-table row as the row reader gives it: every column present, keyed in upper case.
gestor_datos::FilaDatos filaCampo(std::initializer_list<std::pair<const char*, const char*>> p_lstValores) {
    // booCargar reports a column that is missing from the row, so the list must hold each one it
    // reads. Add takes the value first and then the key.
    const QStringList lstColumnas = {"ORDEN", "CAMPO", "TIPO", "LONGITUD", "ALINEACION", "DES_CAS", "DES_EUS", "VISIBLE",
                                     "ORDENABLE", "ORDEN_INICIAL", "CAMPO_TABLA_CAS", "CAMPO_TABLA_EUS", "TIT_CAS",
                                     "TIT_EUS", "FORMATEO"};
    gestor_datos::FilaDatos fila;
    for (const QString& str : lstColumnas) fila.Add(QString(), str);
    // Overwrites the empty value in place, so the columns keep their order. The key has to be one
    // of those listed above.
    for (const auto& [szClave, szValor] : p_lstValores) *fila.Item(strU(szClave)) = strU(szValor);
    return fila;
}

// Changes the language on the manager, not on the column, which looks it up through
// objGesPresentacion when it is asked. The manager keeps that language after the call.
QString strCampoTabla(clsGesPresentacion& p_obj, const clsCampoConsulta& p_campo, const char* p_szIdioma) {
    p_obj.strIdioma(strU(p_szIdioma));
    return p_campo.strCampoTabla();
}

}  // namespace

TEST(CamposConsulta, ColumnaDeLaTablaPorIdioma) {
    // Declared before the columns because they hold a pointer to it and it must outlive them.
    clsGesPresentacion obj;
    clsCampoConsulta sinTabla;
    sinTabla.objGesPresentacion = &obj;
    // The name arrives as " nif " and is kept as NIF, without blanks and in upper case. With no
    // table column in either language, the name itself stands in for it.
    ASSERT_TRUE(sinTabla.booCargar(filaCampo({{"CAMPO", " nif "}, {"VISIBLE", "s"}, {"DES_CAS", "NIF"}, {"DES_EUS", "IFZ"}})));
    EXPECT_EQ(sinTabla.strNombre, "NIF");
    EXPECT_EQ(strCampoTabla(obj, sinTabla, "C"), "NIF");
    EXPECT_EQ(strCampoTabla(obj, sinTabla, "E"), "NIF");

    // With only the Castilian table column filled, the Basque query falls back to it. It is put in
    // upper case like the name.
    clsCampoConsulta soloCastellano;
    soloCastellano.objGesPresentacion = &obj;
    ASSERT_TRUE(soloCastellano.booCargar(filaCampo({{"CAMPO", "PERIODO"}, {"CAMPO_TABLA_CAS", "per_des_cas"}})));
    EXPECT_EQ(strCampoTabla(obj, soloCastellano, "C"), "PER_DES_CAS");
    EXPECT_EQ(strCampoTabla(obj, soloCastellano, "E"), "PER_DES_CAS");

    // Any language but "C" takes the Basque columns, at load and when the column is asked.
    obj.strIdioma("e");
    clsCampoConsulta vasco;
    vasco.objGesPresentacion = &obj;
    ASSERT_TRUE(vasco.booCargar(filaCampo({{"CAMPO", "PERIODO"}, {"CAMPO_TABLA_CAS", "PER_DES_CAS"},
                                           {"CAMPO_TABLA_EUS", "PER_DES_EUS"}, {"DES_CAS", "Periodo"}, {"DES_EUS", "Aldia"},
                                           {"TIT_CAS", "Per."}, {"TIT_EUS", "Ald."}})));
    // Description and title are plain fields filled by booCargar, so they show the language in
    // force at that moment, while strCampoTabla works out its answer on each call.
    EXPECT_EQ(vasco.strDescripcion, "Aldia");
    EXPECT_EQ(vasco.strTitulo, "Ald.");
    EXPECT_EQ(vasco.strCampoTabla(), "PER_DES_EUS");
}

TEST(CamposConsulta, NumerosAlineacionYVisibilidad) {
    clsGesPresentacion obj;
    clsCampoConsulta campo;
    campo.objGesPresentacion = &obj;
    // The comma is the decimal mark. 14,5 lies halfway between 14 and 15 and gives 14; 2,5 gives
    // 2. Rounding halves up would give 15 and 3.
    ASSERT_TRUE(campo.booCargar(filaCampo({{"CAMPO", "TOTAL"}, {"LONGITUD", "14,5"}, {"ORDEN_INICIAL", "2,5"},
                                           {"ALINEACION", " d "}, {"VISIBLE", "S"}, {"ORDENABLE", "s"}})));
    // Halves go to the even number.
    EXPECT_EQ(campo.lngLongitud, 14);
    EXPECT_EQ(campo.intOrdenInicial, 2);
    EXPECT_EQ(campo.strAlinecion, "D");
    EXPECT_EQ(campo.lngColAlignment(), 1);
    EXPECT_TRUE(campo.booOrdenable);

    // Neither value makes the load fail: an alignment "C" is stored as "I", and a length that is
    // not a number becomes 0.
    clsCampoConsulta oculta;
    oculta.objGesPresentacion = &obj;
    ASSERT_TRUE(oculta.booCargar(filaCampo({{"CAMPO", "CUENTA"}, {"ALINEACION", "C"}, {"VISIBLE", "N"}, {"LONGITUD", "x"}})));
    EXPECT_EQ(oculta.strAlinecion, "I");
    EXPECT_EQ(oculta.lngColAlignment(), 0);
    EXPECT_EQ(oculta.lngLongitud, 0);
}

TEST(CamposConsulta, FilaSinUnaColumnaFallaYSigue) {
    plataforma::RegistroMensajesEnUso registro;
    clsGesPresentacion obj;
    clsCampoConsulta campo;
    campo.objGesPresentacion = &obj;
    gestor_datos::FilaDatos fila = filaCampo({{"CAMPO", "NIF"}, {"TIT_CAS", "NIF"}});
    // The column is taken out, not emptied: an empty value is accepted, as the other rows in these
    // tests show, but an absent column makes the load return false.
    fila.Remove(QStringLiteral("TIPO"));
    EXPECT_FALSE(campo.booCargar(fila));
    EXPECT_EQ(lstTitulos(registro), QStringList{"Cargar Valores de Campo"});
    // The fields after the missing one are still read.
    EXPECT_EQ(campo.strTitulo, "NIF");
}

// The fields are set by hand instead of through booCargar, which would turn "C" into "I" and never
// let the centred case reach the formatter.
TEST(CamposConsulta, ValorFormateadoAlAnchoDeLaColumna) {
    struct Caso {
        const char* szAlineacion;
        const char* szValor;
        const char* szEsperado;
    };
    // The width is 6. Centring "abc" leaves 3 blanks: 1 goes to the left and 2 to the right. An
    // unknown alignment acts as left, the value is trimmed first, and a longer text keeps its
    // first 6 characters even when aligned right.
    const Caso casos[] = {
        {"D", "abc", "   abc"}, {"I", "abc", "abc   "}, {"C", "abc", " abc  "}, {"X", " abc ", "abc   "},
        {"D", "abcdefgh", "abcdef"}, {"C", "abcdef", "abcdef"},
    };
    clsGesPresentacion obj;
    for (const Caso& c : casos) {
        clsCampoConsulta campo;
        campo.objGesPresentacion = &obj;
        campo.lngLongitud = 6;
        campo.strAlinecion = strU(c.szAlineacion);
        EXPECT_EQ(campo.strValorFormateado(strU(c.szValor)), strU(c.szEsperado)) << c.szAlineacion << " " << c.szValor;
    }
}

// The literal goes straight into the query text, so this is where quotes are doubled and where
// anything that is not entirely a number is turned away. No manager is needed for it.
TEST(CamposConsulta, ValorDelFiltroComoLiteral) {
    struct Caso {
        const char* szTipo;
        const char* szValor;
        const char* szEsperado;
    };
    // Texts are trimmed and each quote is doubled, so the two in a''b become four. A number must
    // be valid as a whole: "-12,5" becomes -12.5, "12.50" stays as written and "2006;X" gives NULL
    // instead of 2006. An empty type is written without quotes, like a number.
    const Caso casos[] = {
        {"STR", "", "NULL"},          {"STR", "   ", "NULL"},        {"STR", "1T", "'1T'"},
        {"STR", " O'Brien ", "'O''Brien'"}, {"STR", "a''b", "'a''''b'"},
        {"NUM", "2006", "2006"},      {"NUM", "-12,5", "-12.5"},     {"NUM", "12.50", "12.50"},
        {"NUM", "2006;X", "NULL"},    {"NUM", "2006 OR 1=1", "NULL"}, {"NUM", "1.2.3", "NULL"},
        {"NUM", "abc", "NULL"},       {"NUM", "-", "NULL"},          {"", "7", "7"},
    };
    for (const Caso& c : casos) {
        clsCampoConsulta campo;
        campo.strTipo = strU(c.szTipo);
        campo.strValorSeleccion = strU(c.szValor);
        EXPECT_EQ(campo.strValorSQL(), strU(c.szEsperado)) << c.szTipo << " [" << c.szValor << "]";
    }
}

// The manager over copies of the built databases, loaded as the main window loads it.
class GestorPresentacion : public ::testing::Test {
protected:
    // The tests rely on these rows: one return from 2005 and two from 2006 in different periods,
    // three different names, one of them with a quote, and an amount above a thousand with
    // decimals.
    void SetUp() override {
        m_carpeta.AgregarDeclaraciones({
            {"12345678Z", "O'Brien", 2006, "1T", "1234.5", "0", "0"},
            {"87654321X", "Bengoa", 2006, "2T", "0", "0.01", "0"},
            {"11111111H", "Arana", 2005, "4T", "20", "0", "0"},
        });
    }
    // Returns the result of the load without asserting it, so the tests of failures can use it
    // too. The folder is shared by all the managers of one test, and with it the INI file: what
    // one saves, the next one reads.
    bool booCargar(clsGesPresentacion& p_obj, const QString& p_strIdioma = QStringLiteral("C")) {
        m_carpeta.Preparar(p_obj, p_strIdioma);
        return p_obj.booCargarConfiguracion(m_carpeta.strReferencia());
    }
    static QStringList lstNombres(const gestor_presentaciones::ColeccionCampos& p_col) {
        QStringList lst;
        for (const auto& obj : p_col) lst << obj->strNombre;
        return lst;
    }
    // The default "<falta>" separates a key that was never written from one saved empty.
    QString strIni(const char* p_szSeccion, const char* p_szClave) const {
        return gestor_ficheros::BFG_FINI::strLeerINI(m_carpeta.strIni(), strU(p_szSeccion), strU(p_szClave), "<falta>");
    }

    CarpetaPresentacion m_carpeta;
};

TEST_F(GestorPresentacion, CargaColumnasCombosYOrdenInicial) {
    plataforma::RegistroMensajesEnUso registro;
    clsGesPresentacion obj;
    ASSERT_TRUE(booCargar(obj));
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    // The columns come in the order that the query and the numbered sections of the settings will
    // also use.
    EXPECT_EQ(lstNombres(obj.colCampos()).join(','),
              "NIF,NOMBRE,EJERCICIO,PER_COD,PERIODO,GP10_TOTAL,FECHA,DESTINO,GP10_RECARGO,GP10_DEMORA,CONTADOR,ENTIDAD,"
              "SUCURSAL,DC,CUENTA,EJE_DES");
    EXPECT_EQ(lstNombres(obj.colOrden()).join(','), "EJERCICIO,PER_COD,NOMBRE");
    // The list for the user shows the descriptions of the columns, not their names.
    EXPECT_EQ(obj.strListaOrdenacion(), QString::fromUtf8("Ejercicio, Código de periodo, Nombre"));
    ASSERT_EQ(obj.colCombos().Count(), 3);
    // Each combo holds the "all" entry and every value of the query, whatever the other filters.
    const clsComboConsulta& ejercicio = **obj.colCombos().Item(1);
    // The empty entry plus two years, the first of them 2005.
    ASSERT_EQ(ejercicio.colValores.Count(), 3);
    EXPECT_TRUE(ejercicio.colValores.Item(1)->booVacia());
    EXPECT_EQ(*ejercicio.colValores.Item(2)->Item("EJERCICIO"), "2005");
    EXPECT_TRUE(obj.booHabilitarInternet());
    EXPECT_TRUE(obj.dtbW() && obj.dtbW()->booAbierta());
    // The columns the callback reads carry one table column in both languages.
    for (const char* sz : {"NIF", "EJERCICIO", "PER_COD", "CONTADOR", "NOMBRE", "GP10_TOTAL", "GP10_RECARGO", "GP10_DEMORA",
                           "ENTIDAD", "SUCURSAL", "DC", "CUENTA"}) {
        const auto objCampo = obj.objCampo(strU(sz));
        // Stops here if the column is missing, since the lines below dereference it.
        ASSERT_TRUE(objCampo) << sz;
        EXPECT_EQ(objCampo->strCampoTablaCas, strU(sz));
        EXPECT_EQ(objCampo->strCampoTablaEus, strU(sz));
    }
    for (const char* sz : {"GP10_TOTAL", "GP10_RECARGO", "GP10_DEMORA"}) EXPECT_EQ(obj.objCampo(strU(sz))->strFormateo, "IMPORTE");
}

TEST_F(GestorPresentacion, TextoDeLaConsulta) {
    clsGesPresentacion obj;
    ASSERT_TRUE(booCargar(obj));
    // The table columns in Castilian: PERIODO is read from PER_DES_CAS and DESTINO from
    // DESTINO_CAS, while the others use their own name.
    const QString strColumnas = "NIF,NOMBRE,EJERCICIO,PER_COD,PER_DES_CAS,GP10_TOTAL,FECHA,DESTINO_CAS,GP10_RECARGO,"
                                "GP10_DEMORA,CONTADOR,ENTIDAD,SUCURSAL,DC,CUENTA,EJE_DES";
    struct Caso {
        const char* szNombre;
        const char* szEjercicio;
        bool booSinOrden;
        QString strEsperado;
    };
    // Conditions follow the order of the columns, so NOMBRE comes before EJERCICIO. The value
    // "2006;X" has the literal NULL and its condition is left out, so that query is the same as
    // the one without filters.
    const Caso casos[] = {
        {"", "", false, "SELECT " + strColumnas + " FROM LST03 ORDER BY EJERCICIO,PER_COD,NOMBRE"},
        {"O'Brien", "2006", false,
         "SELECT " + strColumnas + " FROM LST03 WHERE NOMBRE='O''Brien' AND EJERCICIO=2006 ORDER BY EJERCICIO,PER_COD,NOMBRE"},
        {"", "2006;X", false, "SELECT " + strColumnas + " FROM LST03 ORDER BY EJERCICIO,PER_COD,NOMBRE"},
        {"", "2006", true, "SELECT " + strColumnas + " FROM LST03 WHERE EJERCICIO=2006"},
    };
    // The manager is reused, so each case sets both filters and overwrites those of the one
    // before. The cleared order is not rebuilt, which is why that case comes last.
    for (const Caso& c : casos) {
        obj.objCampo("NOMBRE")->strValorSeleccion = strU(c.szNombre);
        obj.objCampo("EJERCICIO")->strValorSeleccion = strU(c.szEjercicio);
        if (c.booSinOrden) obj.colOrden().Clear();
        EXPECT_EQ(obj.strSQL_SELECT(), c.strEsperado);
    }
    // The Basque query takes the Basque table columns.
    obj.strIdioma("E");
    EXPECT_TRUE(obj.strSQL_SELECT().contains("PER_DES_EUS,GP10_TOTAL,FECHA,DESTINO_EUS"));
}

TEST_F(GestorPresentacion, DeclaracionesConImportesEnPantalla) {
    clsGesPresentacion obj;
    ASSERT_TRUE(booCargar(obj));
    obj.objCampo("NOMBRE")->strValorSeleccion = "O'Brien";
    ASSERT_TRUE(obj.booCargarDeclaraciones());
    ASSERT_EQ(obj.colDeclaraciones().Count(), 1);
    // Refers to a row inside the collection, so it is not used after the second load further down,
    // which fills the collection again.
    const gestor_datos::FilaDatos& fila = *obj.colDeclaraciones().Item(1);
    // The amounts are already formatted when the load ends: 1234.5 becomes "1.234,50", and a zero,
    // as in GP10_RECARGO, becomes an empty text.
    EXPECT_EQ(*fila.Item("GP10_TOTAL"), "1.234,50");
    EXPECT_EQ(*fila.Item("GP10_RECARGO"), "");
    // The amount keeps its place among the row's values.
    EXPECT_EQ(fila.strClave(6), "GP10_TOTAL");
    // Item also takes a position counted from 1: EJERCICIO is the third column of the query.
    EXPECT_EQ(*fila.Item(3), "2006");

    obj.objCampo("NOMBRE")->strValorSeleccion.clear();
    ASSERT_TRUE(obj.booCargarDeclaraciones());
    QStringList lstNifs;
    for (const auto& f : obj.colDeclaraciones()) lstNifs << *f.Item("NIF");
    // In the initial order the 2005 return goes first, and the two from 2006 follow by period, 1T
    // before 2T.
    EXPECT_EQ(lstNifs.join(','), "11111111H,12345678Z,87654321X");
}

TEST_F(GestorPresentacion, ConfiguracionPersonalIdaYVuelta) {
    {
        clsGesPresentacion obj;
        ASSERT_TRUE(booCargar(obj));
        obj.objCampo("EJERCICIO")->strValorSeleccion = "2006";
        obj.objCampo("PER_COD")->strValorSeleccion = "2T";
        obj.colOrden().Clear();
        // The order holds the same objects as the columns, not copies; the key is the column's
        // name.
        obj.colOrden().Add(obj.objCampo("GP10_TOTAL"), "GP10_TOTAL");
        obj.colOrden().Add(obj.objCampo("NIF"), "NIF");
        // Closing writes the filters and the order to the INI file.
        obj.Cerrar();
    }
    EXPECT_EQ(strIni("Gestion de Presentaciones - PRESENTACION", "Numero Campos"), "16");
    EXPECT_EQ(strIni("Gestion de Presentaciones - PRESENTACION", "Numero Campos Ordenacion"), "2");
    EXPECT_EQ(strIni("Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 2"), "NIF");
    // Sections are numbered from 1 by column position, and EJERCICIO comes third after NIF and
    // NOMBRE.
    EXPECT_EQ(strIni("PRESENTACION - Campo 3", "Nombre"), "EJERCICIO");
    EXPECT_EQ(strIni("PRESENTACION - Campo 3", "Valor Seleccion"), "2006");
    {
        plataforma::RegistroMensajesEnUso registro;
        // A second manager that shares only the files with the first: whatever it shows of filters
        // and order was read from the INI file.
        clsGesPresentacion obj;
        ASSERT_TRUE(booCargar(obj));
        EXPECT_EQ(registro->Count(), 0);
        EXPECT_EQ(lstNombres(obj.colOrden()).join(','), "GP10_TOTAL,NIF");
        EXPECT_EQ(obj.objCampo("PER_COD")->strValorSeleccion, "2T");
        // The restored filters act at once on the query: the year goes without quotes and the
        // period with them.
        EXPECT_TRUE(obj.strSQL_SELECT().endsWith(" WHERE EJERCICIO=2006 AND PER_COD='2T' ORDER BY GP10_TOTAL,NIF"));
        ASSERT_TRUE(obj.booCargarDeclaraciones());
        EXPECT_EQ(obj.colDeclaraciones().Count(), 1);
        // There is no call to Cerrar here. The manager saves when it is destroyed at the end of
        // the block, and the 0 read afterwards depends on it.
        obj.colOrden().Clear();
    }
    // A saved order of no column brings back the initial order.
    EXPECT_EQ(strIni("Gestion de Presentaciones - PRESENTACION", "Numero Campos Ordenacion"), "0");
    clsGesPresentacion obj;
    ASSERT_TRUE(booCargar(obj));
    EXPECT_EQ(lstNombres(obj.colOrden()).join(','), "EJERCICIO,PER_COD,NOMBRE");
}

TEST_F(GestorPresentacion, ConfiguracionPersonalConUnaColumnaQueYaNoEsta) {
    using gestor_ficheros::BFG_FINI::EscribirINI;
    const QString strGeneral = "Gestion de Presentaciones - PRESENTACION";
    // The settings are written by hand, as if saved when a column BORRADA still existed, and
    // placed between two valid ones to show how far the reading gets.
    EscribirINI(m_carpeta.strIni(), strGeneral, "Numero Campos Ordenacion", "0");
    EscribirINI(m_carpeta.strIni(), strGeneral, "Numero Campos", "3");
    EscribirINI(m_carpeta.strIni(), "PRESENTACION - Campo 1", "Nombre", "NIF");
    EscribirINI(m_carpeta.strIni(), "PRESENTACION - Campo 1", "Valor Seleccion", "12345678Z");
    EscribirINI(m_carpeta.strIni(), "PRESENTACION - Campo 2", "Nombre", "BORRADA");
    EscribirINI(m_carpeta.strIni(), "PRESENTACION - Campo 3", "Nombre", "EJERCICIO");
    EscribirINI(m_carpeta.strIni(), "PRESENTACION - Campo 3", "Valor Seleccion", "2006");
    plataforma::RegistroMensajesEnUso registro;
    clsGesPresentacion obj;
    // The settings never fail the load.
    ASSERT_TRUE(booCargar(obj));
    EXPECT_EQ(lstTitulos(registro), QStringList{"Cargar Configuracion Personal"});
    // The filter before the unknown column is applied. Reading ends at that column with a single
    // box, so the 2006 of the third section does not arrive.
    EXPECT_EQ(obj.objCampo("NIF")->strValorSeleccion, "12345678Z");
    EXPECT_EQ(obj.objCampo("EJERCICIO")->strValorSeleccion, "");
}

TEST_F(GestorPresentacion, OtraConfiguracionLeeSusPropiasTablas) {
    // The manager's name is the prefix of its three tables, so a configuration needs all of them.
    // This one keeps two columns and one combo, and gives NIF the first place in the order.
    m_carpeta.EjecutarReferencia({
        "CREATE TABLE PRUEBA_MENSAJES AS SELECT * FROM PRESENTACION_MENSAJES",
        "CREATE TABLE PRUEBA_CAMPOS AS SELECT * FROM PRESENTACION_CAMPOS WHERE ORDEN IN (1, 2)",
        "UPDATE PRUEBA_CAMPOS SET ORDEN_INICIAL = 1 WHERE CAMPO = 'NIF'",
        "CREATE TABLE PRUEBA_COMBOS AS SELECT * FROM PRESENTACION_COMBOS WHERE ORDEN = 3",
    });
    plataforma::RegistroMensajesEnUso registro;
    {
        clsGesPresentacion obj;
        // Must come before the load, which uses the name to find the tables and the settings.
        obj.strNombre("PRUEBA");
        ASSERT_TRUE(booCargar(obj));
        EXPECT_EQ(registro->Count(), 0);
        EXPECT_EQ(lstNombres(obj.colCampos()).join(','), "NIF,NOMBRE");
        ASSERT_EQ(obj.colCombos().Count(), 1);
        // The empty entry and one value for each of the three returns.
        EXPECT_EQ((*obj.colCombos().Item(1))->colValores.Count(), 4);
        // NOMBRE is not in the order, although its copied row still has the initial place it holds
        // in PRESENTACION, after two columns that were not copied here.
        EXPECT_EQ(obj.strSQL_SELECT(), "SELECT NIF,NOMBRE FROM LST03 ORDER BY NIF");
    }
    // Saved on leaving the block, in sections with this configuration's name. Those of
    // PRESENTACION are not touched, so two configurations can share one INI file.
    EXPECT_EQ(strIni("Gestion de Presentaciones - PRUEBA", "Numero Campos"), "2");
    EXPECT_EQ(strIni("PRUEBA - Campo 2", "Nombre"), "NOMBRE");
    EXPECT_EQ(strIni("Gestion de Presentaciones - PRESENTACION", "Numero Campos"), "<falta>");
}

TEST_F(GestorPresentacion, ComboQueNoNombraUnaColumnaFallaLaCarga) {
    // The only combo names a column BORRADA that is not among the two loaded, so the failure comes
    // after the columns have been read.
    m_carpeta.EjecutarReferencia({
        "CREATE TABLE PRUEBA_MENSAJES AS SELECT * FROM PRESENTACION_MENSAJES",
        "CREATE TABLE PRUEBA_CAMPOS AS SELECT * FROM PRESENTACION_CAMPOS WHERE ORDEN IN (1, 2)",
        "CREATE TABLE PRUEBA_COMBOS AS SELECT * FROM PRESENTACION_COMBOS WHERE ORDEN = 3",
        "UPDATE PRUEBA_COMBOS SET CAMPO_CODIGO = 'BORRADA'",
    });
    // A value different from the 2 columns loaded, so that a save on closing would be noticed.
    gestor_ficheros::BFG_FINI::EscribirINI(m_carpeta.strIni(), "Gestion de Presentaciones - PRUEBA", "Numero Campos", "7");
    plataforma::RegistroMensajesEnUso registro;
    {
        clsGesPresentacion obj;
        obj.strNombre("PRUEBA");
        EXPECT_FALSE(booCargar(obj));
        EXPECT_EQ(lstTitulos(registro), QStringList{"Cargar Valores de Combo"});
        // The columns stay; no order is built and no settings are read.
        EXPECT_EQ(obj.colCampos().Count(), 2);
        EXPECT_EQ(obj.colCombos().Count(), 0);
        EXPECT_TRUE(obj.colOrden().booVacia());
        EXPECT_TRUE(obj.dtbW() && obj.dtbW()->booAbierta());
    }
    // The remembered settings survive a failed load.
    EXPECT_EQ(strIni("Gestion de Presentaciones - PRUEBA", "Numero Campos"), "7");
}

TEST_F(GestorPresentacion, BaseDeReferenciaQueNoSeAbre) {
    // Stands for settings from an earlier session, to check that a manager without columns does
    // not overwrite them when it closes.
    gestor_ficheros::BFG_FINI::EscribirINI(m_carpeta.strIni(), "Gestion de Presentaciones - PRESENTACION", "Numero Campos", "16");
    plataforma::RegistroMensajesEnUso registro;
    {
        clsGesPresentacion obj;
        m_carpeta.Preparar(obj);
        EXPECT_FALSE(obj.booCargarConfiguracion(m_carpeta.strRuta("NOESTA.MDB")));
        // The first box is from the load. The catalogue could not be read either, so the messages
        // the manager then asks for are missing as well, and each one adds a notice with the
        // catalogue's title.
        const QStringList lstEsperados = {"Cargar Configuracion Gestor de Presentacion", "XJ05_GesPre", "XJ05_GesPre",
                                          "XJ05_GesPre"};
        EXPECT_EQ(lstTitulos(registro), lstEsperados);
        EXPECT_TRUE(registro->Mensajes()[1].strTexto.contains("M_ZARVINET_PREGUNTA"));
        EXPECT_TRUE(obj.colCampos().booVacia());
        EXPECT_TRUE(obj.colCombos().booVacia());
        EXPECT_TRUE(obj.dtbW() && obj.dtbW()->booAbierta());
        // Closing twice must do no harm, and the destructor still runs afterwards at the end of
        // the block.
        obj.Cerrar();
        obj.Cerrar();
    }
    EXPECT_EQ(strIni("Gestion de Presentaciones - PRESENTACION", "Numero Campos"), "16");
    // A failed open must not leave an empty database behind, as SQLite would if it were allowed to
    // create the file.
    EXPECT_FALSE(QFileInfo::exists(m_carpeta.strRuta("NOESTA.MDB")));
}

// A reference file that is no database is reported in the manager's language, the engine's words after.
TEST_F(GestorPresentacion, BaseDeReferenciaQueNoEsBaseDeDatos) {
    const QString strOtro = m_carpeta.strRuta("TEXTO.MDB");
    {
        // The block closes the file, and so writes it out, before the manager opens it. Its
        // content lacks the header of an SQLite file, so the engine rejects it.
        QFile f(strOtro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const struct {
        const char* szIdioma;
        const char* szTexto;
    } kCasos[] = {
        {"C", "El fichero no es una base de datos. (file is not a database)"},
        {"E", "Fitxategia ez da datu-base bat. (file is not a database)"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szIdioma);
        plataforma::RegistroMensajesEnUso registro;
        clsGesPresentacion obj;
        m_carpeta.Preparar(obj);
        // Set after Preparar so that this is the language in force during the load. The text
        // cannot come from the message table, which is in the very file that fails to open.
        obj.strIdioma(QString::fromLatin1(c.szIdioma));
        EXPECT_FALSE(obj.booCargarConfiguracion(strOtro));
        // Only the first box is checked, as notices of missing messages may follow it.
        ASSERT_GE(registro->Count(), 1);
        EXPECT_EQ(registro->Mensajes()[0].strTitulo, "Cargar Configuracion Gestor de Presentacion");
        EXPECT_EQ(registro->Mensajes()[0].strTexto, QString::fromUtf8(c.szTexto));
        obj.Cerrar();
    }
}

// Nothing is loaded here: these are the values of a manager that has just been built.
TEST_F(GestorPresentacion, ValoresDeCreacion) {
    clsGesPresentacion obj;
    EXPECT_EQ(obj.strNombre(), "PRESENTACION");
    EXPECT_EQ(obj.strIdioma(), "C");
    EXPECT_FALSE(obj.booExclusivo());
    EXPECT_FALSE(obj.booHabilitarFormaPago());
    EXPECT_TRUE(obj.booHabilitarInternet());
    EXPECT_TRUE(obj.strFicConfiguracion().endsWith("XJ05_GesPre.INI"));
    // These windows exist from the start, while the selection window and the presentation below
    // are still empty.
    EXPECT_TRUE(obj.frmImpresora() && obj.frmAvance() && obj.frmAvisoCartaPago() && obj.frmCambiarFP());
    EXPECT_TRUE(obj.objGestorMensajes() && obj.objArbolErrores());
    EXPECT_FALSE(obj.frmSeleccion());
    EXPECT_FALSE(obj.objPresentacion());
    obj.Cerrar();
    // Closing releases what the constructor made. The condition is false only if both pointers are
    // empty.
    EXPECT_FALSE(obj.frmImpresora() || obj.objGestorMensajes());
}

TEST(ComprobarCampoComun, MayusculasYBlancosNoCuentan) {
    auto fila = [](const char* p_szValor) {
        gestor_datos::FilaDatos f;
        f.Add(strU(p_szValor), "PER_COD");
        return f;
    };
    const gestor_datos::FilaDatos a = fila("1t "), b = fila(" 1T"), c = fila("2T");
    gestor_datos::FilaDatos sinColumna;
    sinColumna.Add("x", "OTRA");
    clsGesPresentacion obj;
    struct Caso {
        gestor_presentaciones::SeleccionFilas filas;
        bool booEsperado;
    };
    // No rows or a single one count as shared. "1t " and " 1T" are equal once trimmed and with
    // case ignored. In the fourth case the different row is the last, so it is not enough to
    // compare the first two.
    const Caso casos[] = {{{}, true}, {{&c}, true}, {{&a, &b}, true}, {{&a, &b, &c}, false}, {{&c, &a}, false}};
    for (const Caso& caso : casos) EXPECT_EQ(obj.booComprobarCampoComun("PER_COD", caso.filas), caso.booEsperado);
    // Created after the loop, so it records only the comparison below: a row without the column
    // gives false and one box.
    plataforma::RegistroMensajesEnUso registro;
    EXPECT_FALSE(obj.booComprobarCampoComun("PER_COD", {&a, &sinColumna}));
    EXPECT_EQ(registro->Count(), 1);
}
