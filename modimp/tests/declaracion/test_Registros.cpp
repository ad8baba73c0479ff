// A return's records: their format, the R01 / R05 conditions and their load into the value set, the
// box records with their type and amount-limit findings.

#include "ayuda_declaracion.h"

#include <gtest/gtest.h>

using namespace ayuda_declaracion;
using plataforma::Moneda;
using plataforma::Variante;
using soporte_pruebas::cur;

namespace {

// Builds the text records of a return through the fixture, hands them to the record checks and
// loader of m_mi, and compares the findings, the values stored and the records left over with
// hand-written expectations. Records travel as text in a ListaRegistros, are checked for
// conditions and format, then loaded into a ConjuntoValores by the counters and boxes of the
// definitions. Findings gather in m_colErrores, which the case loops clear before each call, while
// m_registro holds the message boxes and normally has to stay empty. The last tests call the two
// conversion steps directly: a record's text to a decimal text, and a text to a typed property.
const QString kDEC582 = QStringLiteral("DEC582");

// Each test gets its own Entorno, but the cases in one test's loop share it, so whatever a case
// leaves in the error list or the message registry is seen by the next one unless it is cleared.
class Registros : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
    // half-prepared environment.
    void SetUp() override { ASSERT_TRUE(m_ent.m_booListo); }
    modimp::ListaRegistros colRegistros(const QStringList& p_lst) {
        modimp::ListaRegistros col;
        for (const QString& str : p_lst) col.Add(str);
        return col;
    }

public:
    // These helpers are public because the case tables call them through a Registros reference:
    // the test bodies belong to derived classes, which cannot reach protected members through a
    // reference to the base.
    QString R(const char* p_strFormato) { return m_ent.strRegistroR(strU(p_strFormato)); }
    // An amount record: box number, sign and amount in hundredths without a point, so IM(1, "+",
    // "789") is loaded as 7.89 in box 1.
    QString IM(int p_intPartida, const char* p_strSigno, const char* p_strCentimos) {
        return m_ent.strRegistroP(strU("P00IM"),
                                  {QString::number(p_intPartida), strU(p_strSigno), strU(p_strCentimos)});
    }
    // A whole-number record, with neither sign nor decimals: FE(21, 2004) puts 2004 in GP1_ANIO.
    QString FE(int p_intPartida, int p_intValor) {
        return m_ent.strRegistroP(strU("P00FE"), {QString::number(p_intPartida), QString::number(p_intValor)});
    }

protected:
    Entorno m_ent;
};

// A return needs R01 as its first record and exactly one R05. None and two R05 give the same
// finding, M148M147, while a first record other than R01 gives M148M051; the two conditions are
// checked independently, so one return can break both.
TEST_F(Registros, CondicionesDeR01YR05) {
    struct Caso {
        const char* strNombre;
        QStringList lstTipos;
        QStringList lstErrores;
    };
    const Caso kCasos[] = {
        {"completa", {"R01", "R02", "R04", "R05", "R06", "P00IM"}, {}},
        {"sin R05", {"R01", "R04", "R06"}, {strU("148|GRV|M148M147")}},
        {"dos R05", {"R01", "R05", "R04", "R05"}, {strU("148|GRV|M148M147")}},
        {"R01 no primero", {"R04", "R01", "R05"}, {strU("148|GRV|M148M051")}},
        // The lines before the first R01 of a data file form a return of their own.
        {"antes del primer R01", {"R04", "R06"}, {strU("148|GRV|M148M051"), strU("148|GRV|M148M147")}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        m_ent.m_colErrores.Clear();
        QStringList lst;
        // A type starting with P becomes an amount record for box 1. Its content does not matter
        // here, since only the presence and order of the types are under test.
        for (const QString& strTipo : c.lstTipos)
            lst << (strTipo.startsWith(QLatin1Char('P')) ? IM(1, "+", "100") : m_ent.strRegistroR(strTipo));
        const modimp::ListaRegistros col = colRegistros(lst);
        // The expected result is derived from the expected findings: true goes with an empty list
        // and false with at least one entry.
        EXPECT_EQ(m_ent.m_mi.booComprobarCondicionesRegistros(col, m_ent.m_colErrores, strU("REF0000003")),
                  c.lstErrores.isEmpty());
        EXPECT_EQ(m_ent.lstErrores(), c.lstErrores);
        // The reference passed to the check has to reach each entry, next to the return's sequence
        // number, or a finding could not be traced back to its return.
        for (const gestor_mi::ItemError& item : m_ent.m_colErrores) {
            EXPECT_EQ(item.Item(strU("CORRELATIVO"))->lngValor(), 3);
            EXPECT_EQ(item.Item(strU("REFERENCIA"))->strValor(), strU("REF0000003"));
        }
    }
    // Checked once after the loop because the registry is not cleared between cases: a box shown
    // by any of them would still be counted here.
    EXPECT_EQ(m_ent.m_registro->Count(), 0);
}

TEST_F(Registros, FormatoUnaEntradaPorTextoDelMotor) {
    // Two handwritten faulty lines between good records: every record is verified.
    // An R05 whose year, a number field, holds a letter.
    QString strLetra = R("R05");
    // Four characters replace four, so the record keeps its length and the later fields their
    // positions; only the content of the year is wrong.
    strLetra.replace(5, 4, strU("20X6"));
    modimp::ListaRegistros col = colRegistros({R("R01"), strU("X99 NO ES UN REGISTRO"), R("R04"), strLetra, R("R06")});
    EXPECT_FALSE(m_ent.m_mi.booComprobarFormatoRegistros(col, m_ent.m_colErrores, strU("REF")));
    const QStringList lst = m_ent.lstErrores();
    // At least two, since one bad line may yield more than one text. The assertion is fatal so
    // that first() is not called on an empty list.
    ASSERT_GE(lst.size(), 2) << lst.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(lst.first(), strU("050|GRV|El registro no pertenece a ninguno de los formatos posibles."));
    for (const QString& str : lst) EXPECT_TRUE(str.startsWith(strU("050|GRV|"))) << str.toStdString();
    EXPECT_EQ(col.Count(), 5);  // the check leaves the list as it was

    // The findings of the bad lines are still in the list and would make the booVacia check below
    // fail.
    m_ent.m_colErrores.Clear();
    EXPECT_TRUE(m_ent.m_mi.booComprobarFormatoRegistros(colRegistros({R("R01"), R("R05"), IM(28, "-", "5")}),
                                                        m_ent.m_colErrores, strU("REF")));
    EXPECT_TRUE(m_ent.m_colErrores.booVacia());
}

// A round trip over the whole set of record types: values are written into R01 to R06 by counter,
// box records are added, and after the load each value is looked up by object and property. A
// counter wired to the wrong property shows up as a mismatch in the table below.
TEST_F(Registros, UnaDeclaracionGeneradaSeCargaEnteraEnSusObjetos) {
    // The keys are property counters and the values the text written in the record: 101 ends up in
    // DECLARANTE.NIF and 307 in OTROS.IMP_REFERENCIA.
    QMap<int, QString> map{
        {101, strU("12345678Z")}, {102, strU("PEREZ LOPEZ JUAN")},
        {103, strU("CL")},        {104, strU("MAYOR")},
        {105, strU("12")},        {106, strU("A")},
        {107, strU("2")},         {108, strU("3")},
        {109, strU("IZ")},        {110, strU("BILBAO")},
        {111, strU("BIZKAIA")},   {112, strU("48")},
        {113, strU("48001")},     {114, strU("944 12 34 56")},
        {115, strU("COMERCIO")},  {116, strU("1234")},
        {117, strU("2100")},      {118, strU("0418")},
        {119, strU("45")},        {120, strU("0200051332")},
        {251, strU("2006")},      {252, strU("2")},
        {253, strU("77")},        {254, strU("SEGUNDO TRIMESTRE")},
        {255, strU("E")},         {256, strU("582")},
        {257, strU("X")},         {258, strU("S")},
        {259, strU("N")},         {301, strU("582")},
        {302, strU("BILBAO")},    {303, strU("15")},
        {304, strU("JULIO")},     {305, strU("2006")},
        {306, strU("PIE")},       {307, strU("0000000042")},
    };
    QStringList lst;
    for (const char* f : {"R01", "R02", "R03", "R04", "R05", "R06"}) lst << m_ent.strRegistroR(strU(f), map);
    // Boxes 1, 25, 21 and 29 land in GP1_RENDIMIENTO, GP9_DIFERENCIA, GP1_ANIO and GP1_PORCENTAJE.
    // The percentage record carries its own decimal point, as 12, point and 50, unlike the
    // amounts, whose 12345 means 123.45.
    lst << IM(1, "+", "789") << IM(25, "-", "12345") << FE(21, 2004)
        << m_ent.strRegistroP(strU("P00P2"), {strU("29"), strU("12"), strU("."), strU("50")});
    modimp::ListaRegistros col = colRegistros(lst);
    gestor_objetos::ConjuntoValores conj = m_ent.conjNuevo();
    ASSERT_TRUE(m_ent.m_mi.booCargarRegistrosDeclaracion(col, conj, m_ent.m_colErrores, strU("REF")));
    // The load takes the records out of the list it is given, so a complete load leaves it empty
    // and the caller cannot use it again.
    EXPECT_TRUE(col.booVacia());
    EXPECT_TRUE(m_ent.m_colErrores.booVacia());
    EXPECT_EQ(m_ent.m_registro->Count(), 0) << m_ent.m_registro->Ultimo().strTexto.toStdString();

    // The variant carries the type as well as the value. EPIGRAFE and PRO_COD are stored as
    // integers, while SUCURSAL and CUENTA stay text and so keep the leading zeros of 0418 and
    // 0200051332.
    struct Esperado {
        const char* strObjeto;
        const char* strPropiedad;
        Variante var;
    };
    const Esperado kEsperados[] = {
        {"DECLARANTE", "NIF", strU("12345678Z")},
        {"DECLARANTE", "NOMBRE", strU("PEREZ LOPEZ JUAN")},
        {"DECLARANTE", "SIGLAS", strU("CL")},
        {"DECLARANTE", "CALLE", strU("MAYOR")},
        {"DECLARANTE", "PORTAL", strU("12")},
        {"DECLARANTE", "LETRA", strU("A")},
        {"DECLARANTE", "ESCALERA", strU("2")},
        {"DECLARANTE", "PISO", strU("3")},
        {"DECLARANTE", "MANO", strU("IZ")},
        {"DECLARANTE", "MUNICIPIO", strU("BILBAO")},
        {"DECLARANTE", "PROVINCIA", strU("BIZKAIA")},
        {"DECLARANTE", "PRO_COD", qint32(48)},
        {"DECLARANTE", "CP", strU("48001")},
        {"DECLARANTE", "TELEFONO", strU("944 12 34 56")},
        {"DECLARANTE", "ACTIVIDAD", strU("COMERCIO")},
        {"DECLARANTE", "EPIGRAFE", qint32(1234)},
        {"DECLARANTE", "ENTIDAD", strU("2100")},
        {"DECLARANTE", "SUCURSAL", strU("0418")},
        {"DECLARANTE", "DC", strU("45")},
        {"DECLARANTE", "CUENTA", strU("0200051332")},
        {"DEC582", "EJERCICIO", qint32(2006)},
        {"DEC582", "PERIODO", strU("2")},
        {"DEC582", "CONTADOR", qint32(77)},
        {"DEC582", "DES_PERIODO", strU("SEGUNDO TRIMESTRE")},
        {"DEC582", "IDIOMA", strU("E")},
        {"DEC582", "MODELO", strU("582")},
        {"DEC582", "LOCALIDAD", strU("BILBAO")},
        {"DEC582", "DIA", strU("15")},
        {"DEC582", "MES", strU("JULIO")},
        {"DEC582", "ANYO", strU("2006")},
        {"OTROS", "COMPLEM", true},
        {"OTROS", "DEUDA", true},
        {"OTROS", "APLAZAM", false},
        {"OTROS", "MODELO", strU("582")},
        {"OTROS", "PIE_PAG", strU("PIE")},
        {"OTROS", "IMP_REFERENCIA", strU("0000000042")},
        // "+789" in hundredths is 7.89.
        {"DEC582", "GP1_RENDIMIENTO", cur("7.89")},
        {"DEC582", "GP9_DIFERENCIA", cur("-123.45")},
        {"DEC582", "GP1_ANIO", qint32(2004)},
        {"DEC582", "GP1_PORCENTAJE", cur("12.5")},
    };
    for (const Esperado& e : kEsperados) {
        SCOPED_TRACE(e.strPropiedad);
        EXPECT_EQ(m_ent.varValor(conj, strU(e.strObjeto), strU(e.strPropiedad)), e.var);
    }
}

// The box records of a load, each case from a fresh value set: the findings, what was stored and how
// many records the load left.
TEST_F(Registros, PartidasTipoIndiceYTope) {
    // The records come from a function so that they are built from the fixture while the loop
    // runs. intRestantes tells a load that stopped halfway from one that reached the end of the
    // list.
    struct Caso {
        const char* strNombre;
        std::function<QStringList(Registros&)> fnRegistros;
        bool booCorrecto;
        QStringList lstErrores;
        int intRestantes;
    };
    // Thirteen nines in hundredths are 99,999,999,999.99, which is still accepted. In the findings
    // the box number closes the message, as 07 in M16007 and 99 in M15899.
    const Caso kCasos[] = {
        {"en el tope", [](Registros& t) { return QStringList{t.IM(1, "+", "9999999999999")}; }, true, {}, 0},
        {"tipo distinto para",
         [](Registros& t) {
             // Box 7 does not take a P00FE record. Box 3 has been loaded by then, the wrong record
             // is already out of the list, and the load stops, which leaves only the record of box
             // 9.
             return QStringList{t.IM(3, "+", "100"), t.FE(7, 5), t.IM(9, "+", "200")};
         },
         false,
         {strU("148|GRV|M148 M16007 P00FE")},
         1},
        {"fuera del indice",
         [](Registros& t) {
             // Box 99 does not exist, so the load stops at the first record and that of box 3 is
             // left unread.
             return QStringList{t.IM(99, "+", "1"), t.IM(3, "+", "100")};
         },
         false,
         {strU("158|GRV|M148M15899")},
         1},
        {"tres cifras",
         [](Registros& t) { return QStringList{t.IM(123, "+", "1")}; },
         false,
         {strU("158|GRV|M148M158123")},
         0},
        // A record of no known type is not loaded; the load goes on past it.
        {"tipo desconocido",
         [](Registros& t) {
             // Unlike a wrong box, an unknown type neither stops the load nor reports anything:
             // both records are consumed and box 3 is stored.
             return QStringList{strU("X99 OTRO"), t.IM(3, "+", "100")};
         },
         true,
         {},
         0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        m_ent.m_colErrores.Clear();
        modimp::ListaRegistros col = colRegistros(c.fnRegistros(*this));
        gestor_objetos::ConjuntoValores conj = m_ent.conjNuevo();
        EXPECT_EQ(m_ent.m_mi.booCargarRegistrosDeclaracion(col, conj, m_ent.m_colErrores, strU("REF")), c.booCorrecto);
        EXPECT_EQ(m_ent.lstErrores(), c.lstErrores);
        EXPECT_EQ(col.Count(), c.intRestantes);
        if (c.booCorrecto) {
            // At least one of the two amounts must be other than zero: box 1 in the limit case,
            // box 3 (GP1_RETENCION) in the unknown type case. Without this a load that dropped the
            // value would still pass.
            EXPECT_NE(m_ent.varValor(conj, kDEC582, strU("GP1_RENDIMIENTO")).curValor().booCero() &&
                          m_ent.varValor(conj, kDEC582, strU("GP1_RETENCION")).curValor().booCero(),
                      true);
        }
    }
    EXPECT_EQ(m_ent.m_registro->Count(), 0);
}

// With box 1 defined five digits long its limit is 999.99: one cent above is reported after the load,
// which still stores the value and goes on; a box-type finding later stops it, and both are reported.
TEST(RegistrosTope, UnCentimoSobreElTopeNoDetieneLaCarga) {
    Entorno::Opciones opc;
    // Runs on the fields of a definition line and shortens only GP1_RENDIMIENTO. The other boxes
    // keep their length, so the 2.50 of box 3 raises no finding. It must be set before the
    // environment is built, as the options go in through the constructor.
    opc.fnDefiniciones = [](QStringList& p_lst) {
        if (p_lst.value(2) == QLatin1String("GP1_RENDIMIENTO")) p_lst[8] = QStringLiteral("5");
    };
    Entorno ent(opc);
    ASSERT_TRUE(ent.m_booListo);
    // This test needs an environment with its own options and so does not use the fixture class,
    // whose record helper is repeated here.
    const auto IM = [&](int p, const char* s, const char* v) {
        return ent.strRegistroP(strU("P00IM"), {QString::number(p), strU(s), strU(v)});
    };
    struct Caso {
        const char* strCentimos;
        bool booCorrecto;
        QStringList lstErrores;
    };
    // 99999 hundredths are 999.99, the limit itself; 100000 are 1000.00, one cent more. The loop
    // writes them with a minus sign, so the limit also holds for the size of a negative amount.
    const Caso kCasos[] = {
        {"99999", true, {}},
        {"100000", false, {strU("148|GRV|M148 M15701")}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strCentimos);
        ent.m_colErrores.Clear();
        modimp::ListaRegistros col;
        col.Add(IM(1, "-", c.strCentimos));
        col.Add(IM(3, "+", "250"));
        gestor_objetos::ConjuntoValores conj = ent.conjNuevo();
        EXPECT_EQ(ent.m_mi.booCargarRegistrosDeclaracion(col, conj, ent.m_colErrores, strU("REF")), c.booCorrecto);
        EXPECT_EQ(ent.lstErrores(), c.lstErrores);
        // Box 3 comes after box 1 in the list, so finding its 2.50 stored shows that the load went
        // on past the limit finding.
        EXPECT_EQ(ent.varValor(conj, kDEC582, strU("GP1_RETENCION")), Variante(cur("2.5")));
        // The scaled form counts ten-thousandths, hence the factor 100 on the hundredths: -100000
        // becomes -10000000, that is -1000.00. The amount is stored even when it is over the
        // limit.
        EXPECT_EQ(ent.varValor(conj, kDEC582, strU("GP1_RENDIMIENTO")).curValor(),
                  Moneda::desdeEscalado(-QByteArray(c.strCentimos).toLongLong() * 100));
    }
    // The limit finding collected before a box of the wrong type is written after it.
    ent.m_colErrores.Clear();
    // Box 1 is over its limit and the load goes on; box 2 then gets a record of the wrong type and
    // the load stops before box 3, which stays at zero as the one record left.
    modimp::ListaRegistros col;
    col.Add(IM(1, "+", "100000"));
    col.Add(ent.strRegistroP(strU("P00FE"), {strU("2"), strU("9")}));
    col.Add(IM(3, "+", "250"));
    gestor_objetos::ConjuntoValores conj = ent.conjNuevo();
    EXPECT_FALSE(ent.m_mi.booCargarRegistrosDeclaracion(col, conj, ent.m_colErrores, strU("REF")));
    EXPECT_EQ(ent.lstErrores(), (QStringList{strU("148|GRV|M148 M15701"), strU("148|GRV|M148 M16002 P00FE")}));
    EXPECT_EQ(ent.varValor(conj, kDEC582, strU("GP1_RETENCION")), Variante(Moneda()));
    EXPECT_EQ(col.Count(), 1);
}

// For P00IM a point goes in before the last two digits and nothing else changes: the sign and
// leading zeros stay, and two digits alone give ".12" with no zero in front. The type is matched
// without regard to case or outer blanks, and the other types return their text untouched.
TEST_F(Registros, ValorDeImporteConPuntoDecimal) {
    struct Caso {
        const char* strTipo;
        const char* strValor;
        const char* strEsperado;
        int intCajas;
    };
    const Caso kCasos[] = {
        {"P00IM", "+789", "+7.89", 0}, {" p00im ", "-0000000012345", "-00000000123.45", 0},
        {"P00IM", "12", ".12", 0},     {"P00P2", "012.50", "012.50", 0},
        {"P00FE", "2004", "2004", 0},  {"P00IM", "7", "7", 1},  // too short: shown, and returned as it was
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strValor);
        // The number of boxes is checked per case, so the count has to start from zero each time.
        m_ent.m_registro->Limpiar();
        EXPECT_EQ(m_ent.m_mi.strConvertirValorFIC(strU(c.strTipo), strU(c.strValor)), strU(c.strEsperado));
        EXPECT_EQ(m_ent.m_registro->Count(), c.intCajas);
        if (c.intCajas) {
            EXPECT_EQ(m_ent.m_registro->Ultimo().strTitulo, strU("Convertir valor FIC"));
        }
    }
}

// The text is converted by the memory type in the property's definition, not by how it looks.
TEST_F(Registros, AsignarPorTipoDeMemoria) {
    gestor_objetos::ConjuntoValores conj = m_ent.conjNuevo();
    struct Caso {
        const char* strObjeto;
        const char* strPropiedad;
        const char* strTexto;
        Variante var;
    };
    // For a flag, a blank text and N give false while " x " gives true. Amounts take a point or a
    // comma and are rounded to two decimals, 1234,567 becoming 1234.57; integers drop leading
    // zeros and texts their outer blanks.
    const Caso kCasos[] = {
        {"OTROS", "DEUDA", " x ", true},
        {"OTROS", "APLAZAM", "N", false},
        {"OTROS", "COMPLEM", "", false},
        {"DEC582", "GP1_RETENCION", "1234.5", cur("1234.5")},
        {"DEC582", "GP1_RETENCION", "1234,567", cur("1234.57")},
        {"DECLARANTE", "EPIGRAFE", " 0412", qint32(412)},
        {"DECLARANTE", "NOMBRE", "  ANA  ", strU("ANA")},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTexto);
        EXPECT_TRUE(m_ent.m_mi.booAsignarFIC_MEM(m_ent.m_gestor, strU(c.strObjeto), strU(c.strPropiedad),
                                                 strU(c.strTexto), conj));
        EXPECT_EQ(m_ent.varValor(conj, strU(c.strObjeto), strU(c.strPropiedad)), c.var);
    }
    EXPECT_EQ(m_ent.m_registro->Count(), 0);

    // A property without a definition has no memory type; a defined object missing from the set fails in
    // the trap.
    EXPECT_FALSE(m_ent.m_mi.booAsignarFIC_MEM(m_ent.m_gestor, strU("DEC582"), strU("NO_EXISTE"), strU("1"), conj));
    // The two failures are told apart by the title of the box: a property with no known type gives
    // this one, an object absent from the set the one checked at the end.
    EXPECT_EQ(m_ent.m_registro->Ultimo().strTitulo, strU("Asignar FIC_DEC"));
    EXPECT_EQ(m_ent.m_registro->Ultimo().strTexto,
              strU("La propiedad 'NO_EXISTE' del objeto 'DEC582' tiene un tipo desconocido ''."));
    // Only the object leaves the set; its definition stays, so the type is found and the
    // assignment itself is what fails.
    conj.Remove(strU("OTROS"));
    EXPECT_FALSE(m_ent.m_mi.booAsignarFIC_MEM(m_ent.m_gestor, strU("OTROS"), strU("DEUDA"), strU("S"), conj));
    EXPECT_EQ(m_ent.m_registro->Ultimo().strTitulo, strU("Asignar FIC_MEM"));
}

}  // namespace
