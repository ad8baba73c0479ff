/*
 * Loads line-based record definitions into clsProcesadorFicheros from files, text and devices,
 * then checks the resulting layout, the return value and the notices raised. The processor is not
 * handed the RegistroMensajesEnUso object, so a test that counts notices creates it before loading
 * and calls Limpiar between stages that share it. Positions are 1-based and follow from the order
 * and widths of the lines, so the expected numbers are running sums. The outcome of a bad
 * definition varies: some faults drop a field and still load, some fail and keep the formats
 * already built, and others fail and leave none.
 */
#include "plataforma/Mensajes.h"
#include "ayudas_pruebas.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "tests/soporte/dispositivo_fallido.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

using namespace gestor_ficheros;
using pruebas_ficheros::booCargar;
using soporte_pruebas::lstTextos;
using soporte_pruebas::lstTitulos;

// Covers the two layouts of the shared sample file, which later tests load again. Changing that
// file shifts the positions here and the listings checked in ListasDeFormatos.
TEST(DefinicionFormatos, FicheroConTodosLosTiposYUnaTabla) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba()));
    EXPECT_EQ(registro->Count(), 0);
    ASSERT_EQ(objProcesador.colFormatos().Count(), 2);
    EXPECT_EQ(objProcesador.strNombreFormato(1), QStringLiteral("R01"));
    EXPECT_EQ(objProcesador.strNombreFormato(2), QStringLiteral("R02"));
    // Formats are numbered from 1, so 0 and 3 are the nearest indexes outside a list of two. Both
    // give an empty string, and the notice count checked further down shows that they do so
    // silently.
    EXPECT_EQ(objProcesador.strNombreFormato(0), QString());
    EXPECT_EQ(objProcesador.strNombreFormato(3), QString());

    // The key is in lower case although the format is called R01, so this also checks that lookup
    // ignores case.
    const auto r01 = *objProcesador.colFormatos().Item(QStringLiteral("r01"));
    struct Caso { const char* strCampo; int intInicio; int intAncho; };
    // Starts are cumulative: each one is the previous start plus the previous width, for example
    // NIF at 4 with 9 characters puts IMPORTE at 13. A change in one width moves all the fields
    // after it.
    const Caso kCasos[] = {
        {"TIPO", 1, 3},      {"NIF", 4, 9},     {"IMPORTE", 13, 12}, {"CUOTA", 25, 10}, {"PORCENTAJE", 35, 8},
        {"TIPO_DEC", 43, 7}, {"FECHA", 50, 8},  {"NUMERO", 58, 5},   {"SALDO", 63, 6},  {"C3", 69, 9},
        {"C3U", 78, 7},      {"INE", 85, 8},    {"NE", 93, 9},       {"NNE", 102, 9},   {"NES", 111, 8},
        {"NNES", 119, 8},    {"RELLENO", 127, 4},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strCampo);
        const auto campo = r01->objCampo(QString::fromUtf8(c.strCampo));
        ASSERT_TRUE(campo);
        // Row 0 is the argument for a field outside any table; fields inside a table are asked for
        // with rows counted from 1.
        EXPECT_EQ(campo->lngPosicionInicial(0), c.intInicio);
        EXPECT_EQ(campo->lngLongRealCampo(), c.intAncho);
    }
    // The last field starts at 127 and takes 4 characters, so the record ends at 127 + 4 - 1 =
    // 130.
    EXPECT_EQ(r01->lnglongitud(), 130);
    EXPECT_EQ(r01->objCampo(QStringLiteral("NUMERO"))->strCampoDescripcion(), QStringLiteral("Número de orden"));
    EXPECT_EQ(r01->objCampo(QStringLiteral("RELLENO"))->strTipoVisor(), QStringLiteral("FILLER,"));
    EXPECT_EQ(objProcesador.lngLongitudCampo(QStringLiteral("R01"), QString(), QStringLiteral("NE")), 5);  // without markers
    EXPECT_EQ(objProcesador.lngContadorCampo(QStringLiteral("R01"), QStringLiteral("NNES")), 15);
    // TIPO is found, but its definition has "-" in place of a number, which reads as counter 0. No
    // notice is raised, and that is what separates this 0 from the 0 of a failed lookup.
    EXPECT_EQ(objProcesador.lngContadorCampo(QStringLiteral("R01"), QStringLiteral("TIPO")), 0);

    const auto r02 = *objProcesador.colFormatos().Item(QStringLiteral("R02"));
    const auto tabla = r02->objTabla(QStringLiteral("LINEAS"));
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->lngFilas(), 3);
    EXPECT_EQ(tabla->intCampos(), 2);
    // One row is CODIGO with 2 characters plus VALOR with 5. Three rows of 7 give the 21
    // characters of the whole table.
    EXPECT_EQ(tabla->lngLongitudFila(), 7);
    EXPECT_EQ(tabla->lngLongRealTabla(), 21);
    const auto valor = *tabla->colCampos().Item(QStringLiteral("VALOR"));
    // The table starts at 4, after the 3 characters of TIPO, so VALOR begins at 4 + 2 = 6 in row
    // 1. Row 3 lies two rows of 7 further on, at 6 + 14 = 20.
    EXPECT_EQ(valor->lngPosicionInicial(1), 6);
    EXPECT_EQ(valor->lngPosicionInicial(3), 20);
    // The table fills positions 4 to 24, so TOTAL starts at 25 and its 6 characters end the record
    // at 30.
    EXPECT_EQ(r02->objCampo(QStringLiteral("TOTAL"))->lngPosicionInicial(0), 25);
    EXPECT_EQ(r02->lnglongitud(), 30);
    EXPECT_TRUE(r02->booTieneTabla());
    EXPECT_FALSE(r01->booTieneTabla());
    EXPECT_EQ(objProcesador.lngLongitudCampo(QStringLiteral("R02"), QStringLiteral("LINEAS"), QStringLiteral("VALOR")), 5);
    EXPECT_EQ(objProcesador.lngNumFilasTabla(QStringLiteral("R02"), QStringLiteral("LINEAS")), 3);
    // Checked before the failing lookups below, to prove that the successful ones raised nothing.
    EXPECT_EQ(registro->Count(), 0);

    // Fields of a table are not reachable as top-level fields.
    EXPECT_EQ(objProcesador.lngContadorCampo(QStringLiteral("R02"), QStringLiteral("CODIGO")), 0);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Contador Campo"));
    // An unknown format also returns 0. The title of the last notice tells which query failed,
    // since the number cannot.
    EXPECT_EQ(objProcesador.lngLongitudCampo(QStringLiteral("R09"), QString(), QStringLiteral("A")), 0);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Longitud Campo"));
}

// A table line gives its row count and then its field count, and the following lines are taken as
// its fields until that count is reached. Here two fields are declared and one arrives, so the
// table is still open when the input ends or when another format begins.
TEST(DefinicionFormatos, TablaAbiertaHastaElFinalFalla) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    EXPECT_FALSE(booCargar(objProcesador, {"R01|-|TIPO|TXT|3|R01|S", "R01|TAB|FILAS|2|2", "R01|1|A|NUM|2"}));
    ASSERT_EQ(registro->Count(), 1);
    // The notice is compared character by character, so the missing spaces around the table name
    // are part of the expected text.
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("La tablaFILASno ha sido cargado correctamente"));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Procesador Ficheros"));

    registro->Limpiar();
    // This time the table is interrupted by a line of R02 instead of the end of the input. That is
    // a separate path with its own title, which is why the two titles are compared exactly.
    EXPECT_FALSE(booCargar(objProcesador, {"R01|TAB|FILAS|2|2", "R01|1|A|NUM|2", "R02|-|TIPO|TXT|3|R02|S"}));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Preocesador Ficheros"));
    // A load that fails this way does not clear what it had built: one format remains, although
    // the return value is false.
    EXPECT_EQ(objProcesador.colFormatos().Count(), 1);
}

TEST(DefinicionFormatos, LineasQueSeSaltanYColumnas) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    // A line whose first column is empty after trimming is skipped, whatever follows it. Skipping
    // all the lines still counts as a successful load, with no formats and no notice.
    EXPECT_TRUE(booCargar(objProcesador, {"", "   ", "|R01|1|A|TXT|3", "\t|x"}));
    EXPECT_EQ(objProcesador.colFormatos().Count(), 0);

    ASSERT_TRUE(booCargar(objProcesador, {
        " R01 | - | TIPO | TXT | 3 | R01 | S |",
        " r01   |x|CORTO|txt|2",                        // fewer columns; lower case continues R01
        "R01|tab|T|0|1",                                // a table of 0 rows
        "R01|-|DENTRO|NUM|4",
        "R01|2|DESC|TXT|1||||||||||||extra",             // columns after the 14th are ignored
        "R01|3|CON\tTAB|TXT|2||| Texto\tjunto |",
        "R01|4|RARO|xyz|2",
    }));
    EXPECT_EQ(registro->Count(), 0);
    const auto r01 = *objProcesador.colFormatos().Item(1);
    const auto corto = r01->objCampo(QStringLiteral("CORTO"));
    ASSERT_TRUE(corto);
    // The second column of CORTO is "x", which is not a number; it is accepted and stored as
    // counter 0.
    EXPECT_EQ(corto->lngContador(), 0);
    EXPECT_EQ(corto->strTipoCampo(), QStringLiteral("TXT"));
    EXPECT_FALSE(corto->booDefineTipo());
    EXPECT_FALSE(corto->booObligatorio());
    // TIPO takes positions 1 to 3, so CORTO starts at 4. Its 2 characters leave DESC at 6, because
    // DENTRO went into the table of 0 rows and adds nothing.
    EXPECT_EQ(corto->lngPosicionInicial(0), 4);
    // The table of 0 rows takes no room: the next item starts where it would have started.
    EXPECT_EQ(r01->objCampo(QStringLiteral("DESC"))->lngPosicionInicial(0), 6);
    // Tabs inside a column are removed, not turned into spaces, both in the field name used as key
    // here and in its description.
    EXPECT_EQ(r01->objCampo(QStringLiteral("CONTAB"))->strCampoDescripcion(), QStringLiteral("Textojunto"));
    const auto raro = r01->objCampo(QStringLiteral("RARO"));
    // Loading does not reject an unknown type: it is stored in upper case and the field keeps its
    // declared width.
    EXPECT_EQ(raro->strTipoCampo(), QStringLiteral("XYZ"));
    EXPECT_EQ(raro->lngLongRealCampo(), 2);
    // The terms are TIPO, CORTO, DESC, CONTAB and RARO; DENTRO has no term because its table has
    // no rows.
    EXPECT_EQ(r01->lnglongitud(), 3 + 2 + 1 + 2 + 2);
}

TEST(DefinicionFormatos, TablasQueCierranYCamposRepetidos) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(booCargar(objProcesador, {
        "R01|TAB|T|3|2",
        "R01|1|A|TXT|5",
        "R01|2|B|TXT|10",
        "R01|3|C|TXT|1",   // the table already has its two fields
        "R01|4|C|TXT|1",   // a name used twice in the format: dropped
    }));
    // The repeated field costs one notice but does not fail the load, so a true result does not
    // mean that all the lines were kept.
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Agregar Campo"));
    const auto r01 = *objProcesador.colFormatos().Item(1);
    const auto tabla = r01->objTabla(QStringLiteral("T"));
    EXPECT_EQ(tabla->intCampos(), 2);
    // A row is 5 + 10 = 15 characters, so row 2 starts at 16 and B follows the 5 characters of A,
    // at 21.
    EXPECT_EQ((*tabla->colCampos().Item(QStringLiteral("B")))->lngPosicionInicial(2), 21);
    // Three rows of 15 fill positions 1 to 45, so the first field after the table starts at 46.
    EXPECT_EQ(r01->objCampo(QStringLiteral("C"))->lngPosicionInicial(0), 46);
    // Counter 3 shows that the first C was kept and the later one, numbered 4, was dropped.
    EXPECT_EQ(r01->objCampo(QStringLiteral("C"))->lngContador(), 3);
    EXPECT_EQ(r01->lnglongitud(), 46);

    registro->Limpiar();
    ASSERT_TRUE(booCargar(objProcesador, {"R01|TAB|T|2|2", "R01|1|A|TXT|1", "R01|2|A|TXT|1", "R01|3|B|TXT|1"}));
    EXPECT_EQ(lstTitulos(registro).join(QLatin1Char(',')), QStringLiteral("Agregar Campo"));
    const auto r01b = *objProcesador.colFormatos().Item(1);
    EXPECT_EQ(r01b->objTabla(QStringLiteral("T"))->intCampos(), 1);  // the refused line still counts as received
    // The table expected two lines and got A twice, so it closed with one field. B therefore lands
    // at the top level of the format.
    EXPECT_TRUE(r01b->objCampo(QStringLiteral("B")));
}

// A table that declares 0 fields still takes in the next line before closing. A is lost that way,
// with a notice, while B becomes an ordinary field and the load succeeds.
TEST(DefinicionFormatos, TablaSinCampos) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(booCargar(objProcesador, {"R01|-|TIPO|TXT|3|R01|S", "R01|TAB|T|2|0", "R01|1|A|TXT|2", "R01|2|B|TXT|2"}));
    EXPECT_EQ(lstTitulos(registro).join(QLatin1Char(',')), QStringLiteral("Gestor Ficheros,Longitud Inicial Campo"));
    EXPECT_EQ(registro->Mensajes().first().strTexto, QStringLiteral("La tabla 'T' ya tiene los campos que necesita."));
    const auto r01 = *objProcesador.colFormatos().Item(1);
    EXPECT_FALSE(r01->objCampo(QStringLiteral("A")));
    // The table has no row width, so its 2 rows take no room: B starts right after TIPO, at 4, and
    // ends the record at 5.
    EXPECT_EQ(r01->objCampo(QStringLiteral("B"))->lngPosicionInicial(0), 4);
    EXPECT_EQ(r01->lnglongitud(), 5);
}

TEST(DefinicionFormatos, FallosDeCarga) {
    struct Caso {
        const char* strNombre;
        const char* strLineas;  // separated by "\n"
        const char* strTitulos;
        int intFormatos;
    };
    // The lines of a format must be contiguous: going back to R01 after R02 is an error, not a
    // continuation. In both cases the formats created before the failure stay in the collection,
    // hence the counts of 2 and 1.
    const Caso kCasos[] = {
        {"formato repetido", "R01|-|A|TXT|1\nR02|-|A|TXT|1\nR01|-|B|TXT|1", "Error del Formato", 2},
        {"fila de longitud 0", "R01|TAB|T|2|1\nR01|1|A|TXT|0", "Establecer posiciones iniciales", 1},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        plataforma::RegistroMensajesEnUso registro;
        // A new processor and registry for each case keep the formats and notices of one from
        // counting in the next.
        clsProcesadorFicheros objProcesador;
        EXPECT_FALSE(pruebas_ficheros::booCargarTexto(objProcesador, QString::fromUtf8(c.strLineas)));
        EXPECT_EQ(lstTitulos(registro).join(QLatin1Char(',')), QString::fromUtf8(c.strTitulos));
        EXPECT_EQ(objProcesador.colFormatos().Count(), c.intFormatos);
    }

    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    // Formats are loaded first so that the count of 0 after the failed load proves they were
    // discarded; on a new processor it would prove nothing.
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba()));
    QTemporaryDir dir;
    EXPECT_FALSE(objProcesador.booFormatos_Cargar(dir.filePath(QStringLiteral("NO_HAY.TXT"))));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Carga Formatos"));
    EXPECT_EQ(objProcesador.colFormatos().Count(), 0);  // a new load always starts empty

    // A device its caller could not open.
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba()));
    registro->Limpiar();
    soporte_pruebas::DispositivoFallido dispositivo;
    dispositivo.RechazarApertura();
    // Confirms that the device really refuses to open, so that the next line hands the processor a
    // closed device.
    EXPECT_FALSE(dispositivo.open(QIODevice::ReadOnly));
    EXPECT_FALSE(objProcesador.booFormatos_Cargar(dispositivo));
    // The whole list is compared, not just the last title, so a second notice for the same failure
    // would break the test.
    EXPECT_EQ(lstTitulos(registro), QStringList{QStringLiteral("Carga Formatos")});
    EXPECT_EQ(objProcesador.colFormatos().Count(), 0);

    registro->Limpiar();
    // The excess is in a single column, the sixth, while the rest of the line is an ordinary field
    // definition.
    const QByteArray bytLargo = "R01|-|A|TXT|1|" + QByteArray(32800, 'x');
    EXPECT_FALSE(booCargar(objProcesador, {bytLargo.constData()}));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("FSP_COL"));

    registro->Limpiar();
    EXPECT_FALSE(objProcesador.booTratarFicheroFor(QString()));
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("No se pueden abrir el fichero ' ' nombre Vacío"));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Guardar Cambios"));
    // The load just before failed, yet this call succeeds with a path to an existing file, so its
    // result does not depend on that load.
    EXPECT_TRUE(objProcesador.booTratarFicheroFor(pruebas_ficheros::strFicheroPrueba()));
}

// The file is written as F_ENT.TXT and asked for as \f_ent.txt. On a system with case-sensitive
// names and "/" as separator, this works only if the processor resolves the path itself.
TEST(DefinicionFormatos, RutaConBarrasInvertidasYOtraCaja) {
    QTemporaryDir dir;
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(dir.filePath(QStringLiteral("F_ENT.TXT")),
                                                    pruebas_ficheros::bytDefinicion({"R01|-|TIPO|TXT|3|R01|S"})));
    clsProcesadorFicheros objProcesador;
    EXPECT_TRUE(objProcesador.booFormatos_Cargar(dir.path() + QStringLiteral("\\f_ent.txt")));
    EXPECT_EQ(objProcesador.colFormatos().Count(), 1);
}

TEST(DefinicionFormatos, ListasDeFormatos) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba()));

    ColTextos colNombres;
    objProcesador.ColeccionFormato(colNombres);
    EXPECT_EQ(lstTextos(colNombres), QStringList({QStringLiteral("R01"), QStringLiteral("R02")}));

    ColPares colTablas;
    EXPECT_TRUE(objProcesador.booFormat_Con_Sin_Tabla(colTablas));
    ASSERT_EQ(colTablas.Count(), 2);
    // The outer key is the format name. The inner collection has an entry TAB, empty for a format
    // without tables, and an entry keyed by the format name itself.
    EXPECT_EQ(*colTablas.Item(QStringLiteral("R01"))->Item(QStringLiteral("TAB")), QString());
    EXPECT_EQ(*colTablas.Item(QStringLiteral("R02"))->Item(QStringLiteral("TAB")), QStringLiteral("TAB"));
    EXPECT_EQ(*colTablas.Item(QStringLiteral("R02"))->Item(QStringLiteral("R02")), QStringLiteral("R02"));

    ColTextos colResumen;
    objProcesador.ResumenFormatos(colResumen);
    // All 17 fields of R01 plus TIPO and TOTAL of R02; the two fields inside the table are not
    // listed.
    EXPECT_EQ(colResumen.Count(), 17 + 2);  // the table of R02 is skipped with a notice
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Carga de Campos"));
    EXPECT_EQ(*colResumen.Item(1), QStringLiteral("-\tTIPO\tTXT\t3\tR01\tS\tTipo de registro\tS\t\t\t"));
    // NE is the thirteenth item but has number 12, because TIPO comes first without a number. The
    // length shown is the declared 5, not the 9 characters it takes in the record.
    EXPECT_EQ(*colResumen.Item(13), QStringLiteral("12\tNE\tNE+\t5\t\t \tCasilla NE\t \tDEC582\tNE\t"));

    ColFilasDatos colDatos;
    objProcesador.ObtenerDatosFormato(QStringLiteral("R02"), colDatos);
    // Unlike the summary, this listing expands the table: TIPO, then 2 fields for each of 3 rows,
    // then TOTAL.
    ASSERT_EQ(colDatos.Count(), 1 + 6 + 1);
    // Flattens one item, counted from 1, into text so that values of different types can be
    // compared at once. A final "|" in the expected text means that the last value is empty.
    auto strFila = [&](int p_intFila) {
        QStringList lst;
        for (const plataforma::Variante& var : *colDatos.Item(p_intFila)) lst << var.strTexto();
        return lst.join(QLatin1Char('|'));
    };
    EXPECT_EQ(strFila(1), QStringLiteral("R02|0|1|3|3|TXT|R02|TIPO|Tipo de registro|Verdadero|Verdadero|3|"));
    EXPECT_EQ(strFila(2), QStringLiteral("R02|2|4|5|2|NUM|0|CODIGO|Código de línea|Falso|Falso|2|"));
    // Items 2 and 3 are the first table row and items 4 and 5 the second, so this is VALOR in row
    // 2: it starts at 6 + 7 = 13 and ends at 17.
    EXPECT_EQ(strFila(5), QStringLiteral("R02|5|13|17|5|CENT||VALOR|Valor de línea|Falso|Falso|5|"));
    EXPECT_EQ(strFila(8), QStringLiteral("R02|7|25|30|6|NUM+-|+0|TOTAL|Total|Falso|Falso|6|"));

    ColTextos colTipos;
    objProcesador.ListaTiposDeCampo(colTipos);
    EXPECT_EQ(colTipos.Count(), 14);
}

TEST(DefinicionFormatos, ValidacionDeCampoPorElRegistro) {
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba()));
    Mascara colDatos;
    const std::pair<const char*, const char*> kPares[] = {{"FOR_NOM", "R01"}, {"CPO_CON", "5"}, {"CPO_NOM", "X"},
                                                          {"CPO_TIP", "NUM+-"}, {"CPO_LON", "1"}, {"CPO_CIE", ""},
                                                          {"CPO_DEF", ""}, {"CPO_PRO", ""}, {"CPO_OBJ", ""}};
    // Add takes the value first and the key second, the reverse of the order in the pairs.
    for (const auto& par : kPares) colDatos.Add(QString::fromUtf8(par.second), QString::fromUtf8(par.first));
    ColPares colErrores;
    EXPECT_FALSE(objProcesador.booValidarCampo(colDatos, colErrores, QStringLiteral("NUEVO")));
    // Length 1 is the one fault in this data, so a single error shows that the empty entries are
    // accepted.
    ASSERT_EQ(colErrores.Count(), 1);
    EXPECT_EQ(*colErrores.Item(1)->Item(QStringLiteral("MENSAJE")), QStringLiteral("La longitud del campo no puede ser inferior a 2"));

    *colDatos.Item(QStringLiteral("FOR_NOM")) = QStringLiteral("R99");
    // The entry was overwritten in place, so the format is now one that was not loaded. Just the
    // result is checked here, not what colErrores holds after the second call.
    EXPECT_FALSE(objProcesador.booValidarCampo(colDatos, colErrores, QStringLiteral("NUEVO")));
}

TEST(DefinicionFormatos, OtroSeparador) {
    clsProcesadorFicheros objProcesador;
    EXPECT_EQ(objProcesador.strSeparador(), QStringLiteral("|"));
    // The separator has to be set before loading, since the lines are split while they are read.
    // With ";" in use, "|" is an ordinary character and can be part of a field name.
    objProcesador.strSeparador(QStringLiteral(";"));
    ASSERT_TRUE(booCargar(objProcesador, {"R01;-;TIPO;TXT;3;R01;S", "R01;1;A|B;TXT;2"}));
    const auto r01 = *objProcesador.colFormatos().Item(1);
    EXPECT_TRUE(r01->objCampo(QStringLiteral("A|B")));
    EXPECT_EQ(r01->lnglongitud(), 5);
}

// Definitions beyond the limits are refused when they load, quickly, with a notice naming the line,
// and leave no format behind; a record of exactly the longest length still loads.
TEST(DefinicionFormatos, LimitesDeTablasYRegistros) {
    // Two fields of this width add up to 65534, so the width of TIPO decides the outcome: with 2
    // the record is exactly 65536 and loads, with 3 it is 65537 and is refused.
    const QByteArray bytCampoMaximo = "R01|1|A|TXT|32767";
    struct Caso {
        const char* strNombre;
        std::vector<QByteArray> lstLineas;
        bool booCarga;
        const char* strAviso;  // start of the notice; the line follows it
        int lngLinea;
    };
    const Caso kCasos[] = {
        {"99.999.999 filas", {"R01|-|TIPO|TXT|3|R01|S", "R01|TAB|T|99999999|1", "R01|1|A|TXT|1"}, false,
         "La tabla T declara 99999999 filas; una tabla admite de 0 a 65536.", 2},
        {"filas negativas", {"R01|-|TIPO|TXT|3|R01|S", "R01|TAB|T|-3|1", "R01|1|A|TXT|1"}, false,
         "La tabla T declara -3 filas", 2},
        // 65536 rows of 65534 characters: rows times row length beyond 32 bits, a 4 GB record.
        {"registro de 4 GB", {"R01|-|TIPO|TXT|3|R01|S", "R01|TAB|T|65536|2", bytCampoMaximo, "R01|2|B|TXT|32767"},
         false, "El registro del formato R01 pasa de 65536 caracteres.", 3},
        {"campos que pasan del límite", {"R01|-|TIPO|TXT|3|R01|S", bytCampoMaximo, "R01|2|B|TXT|32767"}, false,
         "El registro del formato R01 pasa de 65536 caracteres.", 3},
        {"justo en el límite", {"R01|-|TIPO|TXT|2|R0|S", bytCampoMaximo, "R01|2|B|TXT|32767"}, true, "", 0},
        {"tabla en el límite", {"R01|TAB|T|65536|1", "R01|1|A|TXT|1"}, true, "", 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        QByteArray bytDefinicion;
        for (const QByteArray& bytLinea : c.lstLineas) bytDefinicion += bytLinea + "\r\n";
        // QBuffer works on bytDefinicion itself, not on a copy, so the array must be complete
        // before this point and outlive the buffer.
        QBuffer buffer(&bytDefinicion);
        buffer.open(QIODevice::ReadOnly);
        plataforma::RegistroMensajesEnUso registro;
        clsProcesadorFicheros objProcesador;
        EXPECT_EQ(objProcesador.booFormatos_Cargar(buffer), c.booCarga);
        if (c.booCarga) {
            EXPECT_EQ(registro->Count(), 0);
            EXPECT_EQ(objProcesador.colFormatos().Count(), 1);
            continue;
        }
        ASSERT_EQ(registro->Count(), 1);
        // Start and end are checked separately because strAviso may hold just the beginning of the
        // message, as in the case of -3 rows.
        EXPECT_TRUE(registro->Ultimo().strTexto.startsWith(QString::fromUtf8(c.strAviso))) << registro->Ultimo().strTexto.toStdString();
        const QString strLinea = QStringLiteral("\nLínea ") + QString::number(c.lngLinea) + QStringLiteral(": ") +
                                 QString::fromLatin1(c.lstLineas[c.lngLinea - 1]);
        EXPECT_TRUE(registro->Ultimo().strTexto.endsWith(strLinea)) << registro->Ultimo().strTexto.toStdString();
        EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Carga Formatos"));
        // Passing a limit empties the collection, even though TIPO had been read correctly; an
        // unfinished table or a repeated format leaves earlier formats in place.
        EXPECT_EQ(objProcesador.colFormatos().Count(), 0);
    }
}

// A read that fails midway is a failed load, not a shorter definition.
TEST(DefinicionFormatos, LecturaQueFallaAMitad) {
    const QByteArray bytDefinicion = "R01|-|TIPO|TXT|3|R01|S\r\nR02|-|TIPO|TXT|3|R02|S\r\nR03|-|TIPO|TXT|3|R03|S\r\n";
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    // A definition line takes 24 bytes with its line ending, so 30 falls 6 bytes into the second
    // one. R01 had been read whole, and it must still be discarded.
    soporte_pruebas::DispositivoFallido dispositivo(bytDefinicion, 30);
    ASSERT_TRUE(dispositivo.open(QIODevice::ReadOnly));
    EXPECT_FALSE(objProcesador.booFormatos_Cargar(dispositivo));
    EXPECT_EQ(lstTitulos(registro), QStringList{QStringLiteral("Carga Formatos")});
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("Error de E/S en el dispositivo"));
    EXPECT_EQ(objProcesador.colFormatos().Count(), 0);

    // The whole content through the same device loads.
    registro->Limpiar();
    soporte_pruebas::DispositivoFallido dispositivoEntero(bytDefinicion);
    ASSERT_TRUE(dispositivoEntero.open(QIODevice::ReadOnly));
    // The same processor is used again, which shows that the failed load leaves nothing behind
    // that affects the next one.
    EXPECT_TRUE(objProcesador.booFormatos_Cargar(dispositivoEntero));
    EXPECT_EQ(objProcesador.colFormatos().Count(), 3);

    // A data file read that fails midway gives no values.
    registro->Limpiar();
    ColValores colValores;
    // The first record takes 5 bytes with its line ending, so 7 falls inside the second. Formats
    // R01 to R03 are loaded by now, and even the complete first record must give no value.
    soporte_pruebas::DispositivoFallido dispositivoDatos(QByteArray("R01\r\nR02\r\nR03\r\n"), 7);
    ASSERT_TRUE(dispositivoDatos.open(QIODevice::ReadOnly));
    objProcesador.TratarFicheroDatos(dispositivoDatos, colValores);
    EXPECT_EQ(colValores.Count(), 0);
    // The call's result is not looked at here: the failure shows in the empty collection and in
    // this single notice.
    EXPECT_EQ(lstTitulos(registro), QStringList{QStringLiteral("Tratamiento Datos")});
}
