// The checks of a loaded return: mandatory data, filer's NIF, name and heading, the header, the bank
// account, place and date, and the Internet rules; what each reports and whether the return may go on.

#include "ayuda_declaracion.h"

#include <gtest/gtest.h>

using namespace ayuda_declaracion;
using plataforma::Variante;

namespace {

// Starts from a correct return, changes a few properties and runs the validation once, comparing
// its result and findings with the expected ones. Comprobacion holds the environment, the value
// set and the validator wired to the environment's managers; Comprobar runs a table of cases, each
// on a new Comprobacion, because the changes and the validation itself alter the value set.
// Findings read as code, severity and text: in these cases GRV makes the return fail and AVI lets
// it go on.
const QString kDEC582 = QStringLiteral("DEC582");
const QString kDECLARANTE = QStringLiteral("DECLARANTE");
const QString kOTROS = QStringLiteral("OTROS");

// A value to set over the correct return. Its variant type should be that of the property, as
// qint32 for EPIGRAFE and text for PERIODO.
struct Cambio {
    const char* strObjeto;
    const char* strPropiedad;
    Variante var;
};

// A return of the fixture with the changes made, checked once.
struct Comprobacion {
    // The managers are handed to the validator as pointers into ent before any check is run. The
    // number 3 given last is the CORRELATIVO that Comprobar expects in each finding.
    explicit Comprobacion(bool p_booInternet = false) : ent(Entorno::Opciones{p_booInternet, strU("C"), {}}) {
        conj = ent.conjNuevo();
        RellenarDeclaracionCorrecta(ent, conj);
        dec.clsGestorErrores(&ent.m_errores);
        dec.clsGestorObjetos(&ent.m_gestor);
        dec.clsGestorMensajes(&ent.m_mensajes);
        dec.clsGestorParametros(&ent.m_parametros);
        dec.intNumeroDeclaracionProceso(3);
    }
    // The changes stay in conj after the call, so a second call on the same object would start
    // from an altered return.
    bool booValidar(const std::vector<Cambio>& p_cambios) {
        for (const Cambio& c : p_cambios) ent.Poner(conj, strU(c.strObjeto), strU(c.strPropiedad), c.var);
        return dec.booValidar(ent.m_gestor, conj, ent.m_colErrores);
    }
    // Declared before dec on purpose of lifetime: members are destroyed in reverse order, so the
    // managers dec points to outlive it.
    Entorno ent;
    gestor_objetos::ConjuntoValores conj;
    modimp::clsDeclaracion582 dec;
};

// lstErrores is compared as a whole, so an extra finding or a different order fails the case as
// well.
struct Caso {
    const char* strNombre;
    std::vector<Cambio> cambios;
    bool booCorrecto;
    QStringList lstErrores;
};

// A fatal assertion here only leaves this function: the remaining cases are dropped, but the
// calling test carries on with its next statement.
void Comprobar(const Caso* p_casos, size_t p_n, bool p_booInternet = false) {
    for (size_t i = 0; i < p_n; ++i) {
        const Caso& c = p_casos[i];
        SCOPED_TRACE(c.strNombre);
        Comprobacion comp(p_booInternet);
        ASSERT_TRUE(comp.ent.m_booListo);
        EXPECT_EQ(comp.booValidar(c.cambios), c.booCorrecto);
        EXPECT_EQ(comp.ent.lstErrores(), c.lstErrores);
        for (const gestor_mi::ItemError& item : comp.ent.m_colErrores) {
            EXPECT_EQ(item.Item(strU("CORRELATIVO"))->lngValor(), 3);
            EXPECT_EQ(item.Item(strU("REFERENCIA"))->strValor(), strU("0000000042"));  // OTROS.IMP_REFERENCIA
        }
        // Findings belong in the error list; a message box would mean that a check failed in
        // itself, so none is accepted in a table case.
        EXPECT_EQ(comp.ent.m_registro->Count(), 0) << comp.ent.m_registro->Ultimo().strTexto.toStdString();
    }
}

TEST(Validar, DatosObligatoriosYDeclarante) {
    // Some changes are there to prove that a check is skipped: MODELO 583 gives 005 in the third
    // case but nothing in the second. An EJERCICIO of 0 and a CALLE of one blank count as not
    // filled in. With a personal NIF two words of name give 012, while a foreigner's X number
    // needs only two; commas do not count as words, so ",PEREZ,, " is one. The letter for 12345678
    // is Z, as 12345678 modulo 23 is 14. Finding 154 ends in the first digit of the heading, 4 for
    // 4999.
    const Caso kCasos[] = {
        {"correcta", {}, true, {}},
        // The other return checks are skipped; the filer's still run.
        {"dos obligatorios de la declaracion",
         {{"DEC582", "EJERCICIO", qint32(0)},
          {"DEC582", "PERIODO", strU("")},
          {"DECLARANTE", "EPIGRAFE", qint32(5)},
          {"DEC582", "MODELO", strU("583")}},
         false,
         {strU("154|GRV|M1545"), strU("095|GRV|M095Ejercicio"), strU("095|GRV|M095Periodo")}},
        // NIF, name and heading are skipped; the return checks run.
        {"obligatorio del declarante",
         {{"DECLARANTE", "CALLE", strU(" ")},
          {"DECLARANTE", "NIF", strU("B12345674")},
          {"DEC582", "MODELO", strU("583")}},
         false,
         {strU("095|GRV|M095Vía pública"), strU("005|GRV|M005")}},
        {"sociedad limitada", {{"DECLARANTE", "NIF", strU("B12345674")}}, false, {strU("010|GRV|M010B12345674")}},
        {"comunidad de bienes",
         {{"DECLARANTE", "NIF", strU("E12345674")}, {"DECLARANTE", "NOMBRE", strU("CB")}},
         true,
         {}},
        {"asociacion", {{"DECLARANTE", "NIF", strU("G12345674")}, {"DECLARANTE", "NOMBRE", strU("ASOC")}}, true, {}},
        // A wrong control letter is refused and the name is still counted.
        {"letra de control erronea",
         {{"DECLARANTE", "NIF", strU("12345678A")}, {"DECLARANTE", "NOMBRE", strU("PEREZ, JUAN")}},
         false,
         {strU("010|GRV|M01012345678A"), strU("012|GRV|M012")}},
        {"extranjero, dos palabras",
         {{"DECLARANTE", "NIF", strU("X1234567L")}, {"DECLARANTE", "NOMBRE", strU("PEREZ, JUAN")}},
         true,
         {}},
        {"extranjero, una palabra",
         {{"DECLARANTE", "NIF", strU("X1234567L")}, {"DECLARANTE", "NOMBRE", strU(",PEREZ,, ")}},
         false,
         {strU("013|GRV|M013")}},
        {"epigrafe cero", {{"DECLARANTE", "EPIGRAFE", qint32(0)}}, true, {}},
        {"epigrafe 4", {{"DECLARANTE", "EPIGRAFE", qint32(4999)}}, false, {strU("154|GRV|M1544")}},
    };
    Comprobar(kCasos, std::size(kCasos));
}

// Kept out of the tables because Comprobar accepts no message box: a negative heading fails the
// return with a box and leaves the error list empty.
TEST(Validar, EpigrafeNegativoSeMuestraSinEntrada) {
    Comprobacion comp;
    EXPECT_FALSE(comp.booValidar({{"DECLARANTE", "EPIGRAFE", qint32(-3)}}));
    EXPECT_TRUE(comp.ent.m_colErrores.booVacia());
    EXPECT_EQ(comp.ent.lstTitulos(), QStringList{strU("Validar Actividad Principal")});
}

TEST(Validar, CabeceraYCuenta) {
    // The year boxes are checked against EJERCICIO: 2005 is refused for the default year but
    // accepted once EJERCICIO is 2007, and each wrong box adds its own 121. In the account, zeros
    // count as empty, so "0000" and "00" beside blanks mean no account at all, whereas a partly
    // filled one gives 025 just like wrong control digits.
    const Caso kCasos[] = {
        {"periodo 02", {{"DEC582", "PERIODO", strU("02")}}, true, {}},
        {"periodo 5", {{"DEC582", "PERIODO", strU("5")}}, false, {strU("006|GRV|M006")}},
        {"periodo letra", {{"DEC582", "PERIODO", strU("T")}}, false, {strU("006|GRV|M006")}},
        {"anio 2004", {{"DEC582", "GP1_ANIO", qint32(2004)}, {"DEC582", "GP3_ANIO", qint32(2004)}}, true, {}},
        {"anio 2005",
         {{"DEC582", "GP1_ANIO", qint32(2005)}, {"DEC582", "GP3_ANIO", qint32(2003)}},
         false,
         {strU("121|GRV|M121"), strU("121|GRV|M121")}},
        {"anio con otro ejercicio",
         {{"DEC582", "EJERCICIO", qint32(2007)}, {"DEC582", "GP1_ANIO", qint32(2005)}},
         true,
         {}},
        {"sin cuenta",
         {{"DECLARANTE", "ENTIDAD", strU("0000")},
          {"DECLARANTE", "SUCURSAL", strU("")},
          {"DECLARANTE", "DC", strU("00")},
          {"DECLARANTE", "CUENTA", strU("")}},
         true,
         {}},
        {"solo la cuenta",
         {{"DECLARANTE", "ENTIDAD", strU("")}, {"DECLARANTE", "SUCURSAL", strU("")}, {"DECLARANTE", "DC", strU("")}},
         false,
         {strU("025|GRV|M025")}},
        {"control erroneo", {{"DECLARANTE", "DC", strU("46")}}, false, {strU("025|GRV|M025")}},
    };
    Comprobar(kCasos, std::size(kCasos));
}

TEST(Validar, LugarYFecha) {
    // booVaciados says whether the validation is expected to blank day, month and place in the
    // value set.
    struct CasoFecha {
        const char* strNombre;
        const char* strDia;
        const char* strMes;
        const char* strAnyo;
        const char* strLocalidad;
        QStringList lstCodigos;
        bool booVaciados;
    };
    // The day is not matched with the month, so 31 FEBRERO passes. One bad part empties the three
    // values together, even those that were right, and a missing day gives both the date finding
    // 028 and the incomplete data finding 026.
    const CasoFecha kCasos[] = {
        {"31 con cualquier mes", "31", "FEBRERO", "2006", "BILBAO", {}, false},
        {"un digito", "5", "MAYO", "2006", "BILBAO", {}, false},
        {"dia 32", "32", "JULIO", "2006", "BILBAO", {strU("028")}, true},
        {"anio de dos cifras", "15", "JULIO", "06", "BILBAO", {strU("028")}, true},
        {"sin localidad", "15", "JULIO", "2006", " ", {strU("026")}, true},
        {"sin dia", "", "JULIO", "2006", "BILBAO", {strU("028"), strU("026")}, true},
    };
    for (const CasoFecha& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        Comprobacion comp;
        ASSERT_TRUE(comp.ent.m_booListo);
        // Warnings: the return goes on.
        EXPECT_TRUE(comp.booValidar({{"DEC582", "DIA", strU(c.strDia)},
                                     {"DEC582", "MES", strU(c.strMes)},
                                     {"DEC582", "ANYO", strU(c.strAnyo)},
                                     {"DEC582", "LOCALIDAD", strU(c.strLocalidad)}}));
        EXPECT_EQ(comp.ent.lstCodigos(), c.lstCodigos);
        // AVI is what keeps the result true: the same findings as GRV would stop the return.
        for (const QString& str : comp.ent.lstErrores())
            EXPECT_TRUE(str.contains(strU("|AVI|M0"))) << str.toStdString();
        // The validation writes to the value set it checks, so a caller that reads these
        // properties afterwards gets the blanked values.
        EXPECT_EQ(comp.ent.strValor(comp.conj, kDEC582, strU("DIA")), c.booVaciados ? QString() : strU(c.strDia));
        EXPECT_EQ(comp.ent.strValor(comp.conj, kDEC582, strU("MES")), c.booVaciados ? QString() : strU(c.strMes));
        EXPECT_EQ(comp.ent.strValor(comp.conj, kDEC582, strU("LOCALIDAD")),
                  c.booVaciados ? QString() : strU(c.strLocalidad));
    }
}

TEST(Validar, AplazamientoYDeudaSoloEnEnvio) {
    // Both marks are set at once, which for a printed return raises nothing. The cases are split
    // into two tables because Comprobar takes one Internet setting for the whole table.
    const Caso kImpresion[] = {
        {"impresion con aplazamiento", {{"OTROS", "APLAZAM", true}, {"OTROS", "DEUDA", true}}, true, {}},
    };
    Comprobar(kImpresion, std::size(kImpresion), false);
    // In a filing either mark alone is enough for 203, so each is tried separately.
    const Caso kEnvio[] = {
        {"envio sin marcas", {}, true, {}},
        {"envio con aplazamiento", {{"OTROS", "APLAZAM", true}}, false, {strU("203|GRV|M203")}},
        {"envio con deuda", {{"OTROS", "DEUDA", true}}, false, {strU("203|GRV|M203")}},
    };
    Comprobar(kEnvio, std::size(kEnvio), true);
}

// The texts follow the run's language: message and property description alike.
TEST(Validar, TextosEnElIdiomaDeLaEjecucion) {
    // Built by hand because Comprobacion fixes the language to C.
    Entorno ent(Entorno::Opciones{false, strU("E"), {}});
    gestor_objetos::ConjuntoValores conj = ent.conjNuevo();
    RellenarDeclaracionCorrecta(ent, conj);
    ent.Poner(conj, kDEC582, strU("PERIODO"), strU(""));
    modimp::clsDeclaracion582 dec;
    dec.clsGestorErrores(&ent.m_errores);
    dec.clsGestorObjetos(&ent.m_gestor);
    dec.clsGestorMensajes(&ent.m_mensajes);
    dec.clsGestorParametros(&ent.m_parametros);
    // Calls the return's own checks directly instead of the whole booValidar. With PERIODO blank
    // the finding reads E095Aldia where a run in C gives M095Periodo: the message and the property
    // name both change.
    EXPECT_FALSE(dec.booValidarDeclaracion(ent.m_gestor, conj, ent.m_colErrores));
    EXPECT_EQ(ent.lstErrores(), QStringList{strU("095|GRV|E095Aldia")});
}

}  // namespace
