// The filer object over the started program: loading, storing both rows as one unit, deleting with the
// returns and the import mark, validating, and the province code of an import.

#include "soporte_declarante.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "programa/VarGlobal.h"
#include "programa/clsDeclarante.h"

#include <gtest/gtest.h>

namespace {

using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using plataforma::Icono;
using soporte_declarante::kValido;
using soporte_declarante::strCajas;
using soporte_pruebas::strU;

// The NIF under which Grabar() stores its filer when no change is given. The tests that need a
// second filer use 87654321X.
const QString kNif = strU("12345678Z");
const QString kNombrePersona = strU("SELECT NOMBRE FROM PERSONAS WHERE NIF = ?");
const QString kCuentaDeclarante = strU("SELECT CUENTA FROM DECLARANTES WHERE NIF = ?");
const QString kTituloGrabacion = strU("Error de grabación en Base de Datos ");
const QString kAutoridad = strU("Zarviako Tenru Oltandia");

// Each helper and test builds a fresh clsDeclarante, so nothing passes from one call to the next
// except through the database and the object or value set handed over. The boxes the program would
// show end up in registro, where their number and text can be checked.
class Declarante : public soporte_declarante::ProgramaEnMarcha {
protected:
    // p_booAlta chooses between inserting the two rows and updating them, and p_booImportacion is
    // the mode in which failures show no box. The language is fixed to "C", so expected texts are
    // the Castilian ones. The set is passed by reference and can be stored again after a refusal.
    bool booGrabar(ConjuntoValores& p_col, bool p_booAlta, bool p_booImportacion = false) {
        return programa::clsDeclarante().booMEM_BAS(p_col, p_booAlta, strU("C"), p_booImportacion);
    }
    // COUNT(*) yields a row even when nothing matches, so a missing mark reads as 0 and not as an
    // empty text. The comparison is exact: '12345678ZX' does not count for '12345678Z'.
    int intMarcas(const QString& p_strIdentificador) const {
        return strValor(strU("SELECT COUNT(*) FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = ?"), p_strIdentificador)
            .toInt();
    }
    // Streamed into the checks so that a wrong number of boxes shows what they said.
    std::string strRegistro() const { return strCajas(*registro).toStdString(); }
};

// ---- Loading ----

TEST_F(Declarante, GrabaUnDeclaranteNuevoYLoCargaPorSuNif) {
    // An ASSERT inside a helper only leaves the helper. This wrapper ends the test as well, so the
    // checks below do not run on a filer that was not stored.
    ASSERT_NO_FATAL_FAILURE(Grabar());
    EXPECT_EQ(strValor(kNombrePersona, kNif), strU("GARCIA LOPEZ ANA"));
    EXPECT_EQ(strValor(kCuentaDeclarante, kNif), strU("1234567890"));

    // A NIF in small letters between blanks finds the filer stored in capitals.
    ObjetoMemoria obj;
    EXPECT_TRUE(programa::clsDeclarante().booBAS_MEM(obj, strU("  12345678z ")));
    // Goes through the whole set of valid values, so a property lost on its way to either table or
    // back is named in the failure.
    for (const auto& [szPropiedad, szValor] : kValido)
        EXPECT_EQ(strPropiedad(obj, szPropiedad), strU(szValor)) << szPropiedad;
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(Declarante, SinNifDaUnDeclaranteNuevoSinLeerLaBase) {
    // Without the data database any read would fail.
    auto objDatos = std::move(programa::Globales().goBDEscritura);
    for (const char* szNif : {"", "   "}) {
        SCOPED_TRACE(szNif);
        ObjetoMemoria obj;
        // What the object held before goes.
        obj.Add(plataforma::Variante(strU("RESTO")), strU("OTRA"));
        // No NIF counts as success: the caller gets a blank filer to fill in, not an error.
        EXPECT_TRUE(programa::clsDeclarante().booBAS_MEM(obj, strU(szNif)));
        EXPECT_EQ(strPropiedad(obj, "NIF"), QString());
        EXPECT_EQ(strPropiedad(obj, "NOMBRE"), QString());
        // The code of the province starts as "0", while the texts start empty.
        EXPECT_EQ(strPropiedad(obj, "PRO_COD"), strU("0"));
        EXPECT_FALSE(obj.booExiste(strU("OTRA")));
    }
    // The checks in the loop are EXPECT and not ASSERT, so a failed one still reaches this line
    // and the connection goes back to its global.
    programa::Globales().goBDEscritura = std::move(objDatos);
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(Declarante, UnNifQueFaltaEnUnaTablaNoCarga) {
    // A row in PERSONAS without its partner in DECLARANTES, which booGrabar does not produce
    // because it stores both or none.
    Ejecutar(strU("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('87654321X', 'SOLO PERSONA')"));
    ObjetoMemoria obj;
    EXPECT_FALSE(programa::clsDeclarante().booBAS_MEM(obj, strU("87654321X")));
    // What was read before the missing row stays.
    EXPECT_EQ(strPropiedad(obj, "NOMBRE"), strU("SOLO PERSONA"));

    // This NIF is in neither table. As above, a missing row is told by the return value alone and
    // not by a box.
    ObjetoMemoria objNinguno;
    EXPECT_FALSE(programa::clsDeclarante().booBAS_MEM(objNinguno, strU("11111111H")));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

// ---- Storing ----

TEST_F(Declarante, NifRepetidoEnUnaAltaDaSoloElMensajeDelPrograma) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    // The name differs from the stored one, so the last check can tell a refused insert from one
    // that overwrote the row.
    ConjuntoValores col = colConjunto(objFiler(kValido, {{"NOMBRE", "OTRO NOMBRE DISTINTO"}}));
    EXPECT_FALSE(booGrabar(col, true));
    // Exactly one box: the database's own complaint about the repeated key must not appear beside
    // the program's message.
    ASSERT_EQ(registro->Count(), 1) << strRegistro();
    EXPECT_EQ(registro->Ultimo().strTitulo, kAutoridad);
    EXPECT_EQ(registro->Ultimo().strTexto, strU("Ya existe un declarante con ese NIF."));
    EXPECT_EQ(registro->Ultimo().icono, Icono::Informacion);
    EXPECT_EQ(strValor(kNombrePersona, kNif), strU("GARCIA LOPEZ ANA"));
}

TEST_F(Declarante, CambioDeUnDeclaranteExistente) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    // One changed value belongs to PERSONAS and the other to DECLARANTES, so both updates have to
    // take effect. The account also has to keep its leading zeros, which it would lose if it were
    // handled as a number.
    ConjuntoValores col = colConjunto(objFiler(kValido, {{"NOMBRE", "GARCIA LOPEZ ANE"}, {"CUENTA", "0000000001"}}));
    EXPECT_TRUE(booGrabar(col, false));
    EXPECT_EQ(strValor(kNombrePersona, kNif), strU("GARCIA LOPEZ ANE"));
    EXPECT_EQ(strValor(kCuentaDeclarante, kNif), strU("0000000001"));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

// The second statement of a pair is refused by the database: neither row changes, and the connection is
// left without a transaction, so the next store goes through.
TEST_F(Declarante, SiLaSegundaSentenciaFallaNingunaFilaCambia) {
    // szSuceso is put into the trigger and szSentencia is the piece of SQL expected in the box.
    // The order of the cases has no bearing, since each one starts by emptying PERSONAS.
    const struct {
        bool booAlta;
        const char* szSuceso;
        const char* szSentencia;
    } kCasos[] = {{true, "INSERT", "INSERT INTO [DECLARANTES]"}, {false, "UPDATE", "UPDATE [DECLARANTES]"}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szSuceso);
        // The store at the end of the insert case leaves a filer behind, and the update case
        // stores the same NIF again. The row in DECLARANTES goes with the person through the
        // relationship between the tables.
        Ejecutar(strU("DELETE FROM PERSONAS"));
        if (!c.booAlta) {
            ASSERT_NO_FATAL_FAILURE(Grabar());
        }
        // The PERSONAS statement has already succeeded when this trigger fires. RAISE(ABORT)
        // undoes only the statement that failed and leaves the transaction open, so the first row
        // can go back to its former state only if the program rolls back by itself.
        Ejecutar(strU("CREATE TRIGGER PRUEBA_FALLO BEFORE %1 ON DECLARANTES BEGIN "
                      "SELECT RAISE(ABORT, 'rechazada por la prueba'); END")
                     .arg(strU(c.szSuceso)));
        registro->Limpiar();

        ConjuntoValores col = colConjunto(objFiler(kValido, {{"NOMBRE", "NOMBRE NUEVO DISTINTO"}}));
        EXPECT_FALSE(booGrabar(col, c.booAlta));
        ASSERT_EQ(registro->Count(), 1) << strRegistro();
        EXPECT_EQ(registro->Ultimo().strTitulo, kTituloGrabacion);
        // The box quotes the refused statement, which shows that the failure came from the second
        // one and not from PERSONAS.
        EXPECT_TRUE(registro->Ultimo().strTexto.contains(strU(c.szSentencia))) << strRegistro();
        // After the refused insert there must be no person at all. After the refused update the
        // row is still there, with its old name.
        EXPECT_EQ(intFilas(strU("PERSONAS"), kNif), c.booAlta ? 0 : 1);
        if (!c.booAlta) {
            EXPECT_EQ(strValor(kNombrePersona, kNif), strU("GARCIA LOPEZ ANA"));
        }

        Ejecutar(strU("DROP TRIGGER PRUEBA_FALLO"));
        registro->Limpiar();
        // The same set is stored again without the trigger. A transaction left open by the failure
        // would make this one fail.
        EXPECT_TRUE(booGrabar(col, c.booAlta)) << strRegistro();
        EXPECT_EQ(strValor(kNombrePersona, kNif), strU("NOMBRE NUEVO DISTINTO"));
    }
}

TEST_F(Declarante, EnModoImportacionNingunFalloMuestraCaja) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    ConjuntoValores colRepetido = colConjunto(objFiler());
    // The first kind of failure, the repeated NIF, which outside an import gives the program's own
    // message.
    EXPECT_FALSE(booGrabar(colRepetido, true, true));

    Ejecutar(
        strU("CREATE TRIGGER PRUEBA_FALLO BEFORE INSERT ON DECLARANTES BEGIN "
             "SELECT RAISE(ABORT, 'rechazada por la prueba'); END"));
    // A NIF not yet stored, so that the refusal comes from the trigger and not from the check for
    // a repeated one.
    ConjuntoValores colNuevo = colConjunto(objFiler(kValido, {{"NIF", "87654321X"}}));
    EXPECT_FALSE(booGrabar(colNuevo, true, true));
    // Import mode silences the box but not the rollback: the person inserted first is gone too.
    EXPECT_EQ(intFilas(strU("PERSONAS"), strU("87654321X")), 0);
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

// ---- Deleting ----

TEST_F(Declarante, BorrarSeLlevaSusDeclaracionesYSoloSuMarca) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    // A second filer as a control, with a return and a mark of its own that must outlive the
    // deletion.
    ASSERT_NO_FATAL_FAILURE(Grabar(kValido, {{"NIF", "87654321X"}}));
    // The mark '12345678ZX' begins with the NIF to be deleted. A comparison by prefix would take
    // it along, an exact one leaves it.
    Ejecutar(
        strU("INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR) VALUES "
             "('12345678Z', 2006, '1T', 1), ('12345678Z', 2006, '2T', 2), ('87654321X', 2006, '1T', 3);"
             "INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ('12345678Z'), ('12345678ZX'), "
             "('87654321X')"));

    ObjetoMemoria obj;
    // booELIMINAR works on an object, so the filer is loaded first.
    ASSERT_TRUE(programa::clsDeclarante().booBAS_MEM(obj, kNif));
    EXPECT_TRUE(programa::clsDeclarante().booELIMINAR(obj, strU("C")));
    EXPECT_EQ(intFilas(strU("PERSONAS"), kNif), 0);
    EXPECT_EQ(intFilas(strU("DECLARANTES"), kNif), 0);
    EXPECT_EQ(intFilas(strU("[DECLARACION 582]"), kNif), 0);
    EXPECT_EQ(intMarcas(kNif), 0);
    // Only the mark that is exactly the NIF goes, and the other filer keeps everything.
    EXPECT_EQ(intMarcas(strU("12345678ZX")), 1);
    EXPECT_EQ(intMarcas(strU("87654321X")), 1);
    EXPECT_EQ(intFilas(strU("[DECLARACION 582]"), strU("87654321X")), 1);
    EXPECT_EQ(intFilas(strU("DECLARANTES"), strU("87654321X")), 1);
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

// Deleting a mark that is not there affects no row, and that must not count as a failure of the
// whole deletion.
TEST_F(Declarante, BorrarUnDeclaranteSinMarca) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    ObjetoMemoria obj;
    ASSERT_TRUE(programa::clsDeclarante().booBAS_MEM(obj, kNif));
    EXPECT_TRUE(programa::clsDeclarante().booELIMINAR(obj, strU("C")));
    EXPECT_EQ(intFilas(strU("PERSONAS"), kNif), 0);
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

// A database whose relationships leave the DECLARANTES row to the second statement, which is refused:
// the first delete is rolled back and the mark stays.
TEST_F(Declarante, SiElSegundoBorradoFallaNadaSeBorra) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    Ejecutar(
        strU("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ('12345678Z');"
             "PRAGMA foreign_keys = OFF;"
             "CREATE TRIGGER PRUEBA_FALLO BEFORE DELETE ON DECLARANTES BEGIN "
             "SELECT RAISE(ABORT, 'rechazada por la prueba'); END"));
    ObjetoMemoria obj;
    ASSERT_TRUE(programa::clsDeclarante().booBAS_MEM(obj, kNif));
    EXPECT_FALSE(programa::clsDeclarante().booELIMINAR(obj, strU("C")));
    ASSERT_EQ(registro->Count(), 1) << strRegistro();
    EXPECT_EQ(registro->Ultimo().strTitulo, kTituloGrabacion);
    // Proves that the first delete had passed and that the second one was refused. Without this
    // the row counts below would also hold if nothing had been tried.
    EXPECT_TRUE(registro->Ultimo().strTexto.contains(strU("DELETE FROM [DECLARANTES]"))) << strRegistro();
    EXPECT_EQ(intFilas(strU("PERSONAS"), kNif), 1);
    EXPECT_EQ(intFilas(strU("DECLARANTES"), kNif), 1);
    EXPECT_EQ(intMarcas(kNif), 1);
    // The setting belongs to the connection and would otherwise stay off for whatever uses it
    // next.
    Ejecutar(strU("PRAGMA foreign_keys = ON"));
}

// ---- Validating ----

TEST_F(Declarante, ValidarUnDeclaranteCorrectoNoMuestraNada) {
    ConjuntoValores col = colConjunto(objFiler());
    // A value no property has. It shows that a successful validation leaves the caller's variable
    // alone.
    QString strPropiedad = strU("sin tocar");
    QString strIdioma = strU("C");
    EXPECT_TRUE(programa::clsDeclarante().booVALIDAR(col, strPropiedad, strIdioma));
    EXPECT_EQ(strPropiedad, strU("sin tocar"));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(Declarante, ValidarMuestraElPrimerErrorYDaSuPropiedad) {
    // In the first case the letter is wrong: 12345678 leaves 14 when divided by 23, which gives Z
    // and not A. NOMBRE is changed too, but only NIF is reported. In the texts a lone "\r"
    // separates the field from the error, and the property returned keeps its Castilian name even
    // when the box is in Basque.
    const struct {
        soporte_declarante::Valores cambios;
        const char* szIdioma;
        const char* szTexto;
        const char* szPropiedad;
    } kCasos[] = {
        {{{"NIF", "12345678A"}, {"NOMBRE", "PEREZ"}}, "C", "Campo: NIF\rError: El NIF no es correcto.", "NIF"},
        // The Castilian name of a province in a Basque window.
        {{{"PROVINCIA", "ALAVA"}, {"PRO_COD", "1"}, {"CP", "01001"}},
         "E",
         "Eremua: Probintzia\rAkatsa: Probintzia ez da zuzena.",
         "PROVINCIA"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szTexto);
        registro->Limpiar();
        ConjuntoValores col = colConjunto(objFiler(kValido, c.cambios));
        QString strPropiedad;
        QString strIdioma = strU(c.szIdioma);
        EXPECT_FALSE(programa::clsDeclarante().booVALIDAR(col, strPropiedad, strIdioma));
        EXPECT_EQ(strPropiedad, strU(c.szPropiedad));
        // One box per validation: the first error ends it.
        ASSERT_EQ(registro->Count(), 1) << strRegistro();
        EXPECT_EQ(registro->Ultimo().strTitulo, kAutoridad);
        EXPECT_EQ(registro->Ultimo().strTexto, strU(c.szTexto));
        EXPECT_EQ(registro->Ultimo().icono, Icono::Exclamacion);
    }
}

// ---- Import ----

TEST_F(Declarante, CompletarDatosDaElCodigoDeLaProvinciaEnSuIdioma) {
    // ZARVIA is the same in both languages and gives 48 in each. ARABA gives 1 in Basque, but with
    // language "C" it is unknown and gives 0, like a province that does not exist or an empty one.
    const struct {
        const char* szProvincia;
        const char* szIdioma;
        const char* szCodigo;
    } kCasos[] = {
        {"ZARVIA", "C", "48"},   {"ZARVIA", "E", "48"},
        {"ARABA", "E", "1"},     {"ARABA", "C", "0"},  // the other language's name
        {"ATLANTIDA", "C", "0"}, {"", "C", "0"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::string(c.szProvincia) + "/" + c.szIdioma);
        // The code starts as 99, so an expected "0" shows that it was written and not merely left
        // as it was.
        auto obj = objFiler(kValido, {{"PROVINCIA", c.szProvincia}, {"PRO_COD", "99"}});
        ConjuntoValores col = colConjunto(obj);
        // An unknown province is not a failure here: the code becomes 0 and the import goes on.
        EXPECT_TRUE(programa::clsDeclarante().booIMPORTACION_CompletarDatos(col, strU(c.szIdioma)));
        // Read from the object and not from the set: the set shares the filer it was built from,
        // so the change is seen through both.
        EXPECT_EQ(strPropiedad(*obj, "PRO_COD"), strU(c.szCodigo));
    }
    EXPECT_EQ(registro->Count(), 0) << strRegistro();

    // A set without a DECLARANTE has nothing to complete. This does fail, with a box that has no
    // title.
    ConjuntoValores colSinDeclarante;
    EXPECT_FALSE(programa::clsDeclarante().booIMPORTACION_CompletarDatos(colSinDeclarante, strU("C")));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QString());
}

TEST_F(Declarante, ImportacionCargaPorCadaConexionDeLaBaseDada) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    // With the stored code set to NULL, the 48 expected below can only come from looking up the
    // name of the province.
    Ejecutar(
        strU("UPDATE PERSONAS SET PRO_COD = NULL;"
             "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('87654321X', 'SOLO PERSONA')"));
    gestor_datos::clsInterfazAlmacDAO36& objDatos = *programa::Globales().goBDEscritura;
    // DATOS_DECLARANTE goes first on purpose. In the second import it is the one without a row,
    // and the name can then only be there if DATOS_PERSONA was read after the failure.
    const QStringList lstConexiones = {strU("DATOS_DECLARANTE"), strU("DATOS_PERSONA")};

    ConjuntoValores col;
    // Starts from an empty set, to which the import adds the filer itself. The NIF is trimmed and
    // put in capitals, as in an ordinary load.
    EXPECT_TRUE(
        programa::clsDeclarante().booIMPORTACION_BAS_MEM(col, strU(" 12345678z"), lstConexiones, objDatos, strU("C")));
    ASSERT_TRUE(col.Item(strU("DECLARANTE")));
    const ObjetoMemoria& obj = **col.Item(strU("DECLARANTE"));
    EXPECT_EQ(strPropiedad(obj, "NOMBRE"), strU("GARCIA LOPEZ ANA"));
    EXPECT_EQ(strPropiedad(obj, "CUENTA"), strU("1234567890"));
    EXPECT_EQ(strPropiedad(obj, "PRO_COD"), strU("48"));  // from the province, not from the database
    EXPECT_EQ(registro->Count(), 0) << strRegistro();

    // A missing DECLARANTES row fails, and the connections after it are still read.
    ConjuntoValores colParcial;
    EXPECT_FALSE(programa::clsDeclarante().booIMPORTACION_BAS_MEM(colParcial, strU("87654321X"), lstConexiones,
                                                                  objDatos, strU("C")));
    EXPECT_EQ(strPropiedad(**colParcial.Item(strU("DECLARANTE")), "NOMBRE"), strU("SOLO PERSONA"));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();

    // A value set that already holds a filer is a trapped failure.
    EXPECT_FALSE(programa::clsDeclarante().booIMPORTACION_BAS_MEM(col, kNif, lstConexiones, objDatos, strU("C")));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("(declarante) BAS->MEM"));
}

}  // namespace
