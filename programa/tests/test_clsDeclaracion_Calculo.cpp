// The return's calculation over the object definition of the built reference database: instalments
// rounded twice, quotas, the year of the first group, the totals and the flags, the failures that leave
// a box and a step's boxes as they were; and the validation with its first error.

#include "soporte_declaracion.h"

#include "plataforma/FallosEjecucion.h"

#include <vector>

using namespace soporte_declaracion;
using soporte_pruebas::lstTitulos;

namespace {

// Inputs set to 0 before each case, so a case lists only the inputs it is about. Zeroing matters
// because the definition gives some of them other defaults: GP2_PORCENTAJE starts at 20 in a new
// return. EJERCICIO is left out, since it gets 2006 instead.
const char* const kEntradas[] = {
    "GP1_RENDIMIENTO", "GP1_PORCENTAJE", "GP1_RETENCION", "GP2_RENDIMIENTO", "GP2_PORCENTAJE", "GP2_RETENCION",
    "GP4_RENDIMIENTO", "GP4_PORCENTAJE", "GP5_RENDIMIENTO", "GP5_PORCENTAJE", "GP5_RETENCION", "GP7_RENDIMIENTO",
    "GP7_PORCENTAJE",  "GP7_RETENCION",  "GP8_RENDIMIENTO", "GP8_PORCENTAJE", "GP9_DEDUCCION", "GP10_DEMORA",
    "GP10_RECARGO",
};
// Amounts compared in every case, with 0 expected where the case names no value. GP1_ANIO, DEUDA
// and APLAZAMIENTO are checked apart, as they are not amounts.
const char* const kResultados[] = {
    "GP1_IMPORTE_PF", "GP1_CUOTA", "GP2_IMPORTE_PF", "GP2_CUOTA",      "GP4_IMPORTE_PF", "GP5_IMPORTE_PF", "GP5_CUOTA",
    "GP7_IMPORTE_PF", "GP7_CUOTA", "GP8_IMPORTE_PF", "GP9_IMPORTE_PF", "GP9_DIFERENCIA", "GP10_TOTAL",
};

// One run of CALCULAR. Values are written with a decimal point and compared as text, so an
// expected result must have the form strLeer gives: "5" and not "5.00".
struct CasoCalculo {
    const char* szCaso;
    std::vector<Valor> entradas;
    // Results not listed must be 0; GP1_ANIO is always checked.
    std::vector<Valor> esperados;
    // Titles of the boxes expected, in the order shown. The whole list is compared, so an empty
    // one means that no box may appear.
    std::vector<const char*> cajas;
};

// It fits by itself, but twice the amount does not: both 200 % of it and the sum of two such
// quotas come to 1800000000000000.
const char kGrande[] = "900000000000000";  // an amount near the top of the currency range

// The expected figures chain: a quota is the instalment less its RETENCION, GP9_IMPORTE_PF adds
// the quotas of groups 1, 2, 5 and 7 and the instalments of 4 and 8, GP9_DIFERENCIA takes off
// GP9_DEDUCCION, and GP10_TOTAL adds GP10_DEMORA and GP10_RECARGO but stops at 0. So 200 - 250 =
// -50, then -50 + 40 + 20 = 10, while -50 + 20 + 10 = -20 gives 0. Halves round away from zero:
// 0.025 gives 0.03 and -0.025 gives -0.03, where rounding to even would give 0.02.
const CasoCalculo kCasos[] = {
    {"todo a cero", {}, {{"GP1_ANIO", "0"}}, {}},
    {"1234,56 al 20 % da 246,91",
     {{"GP1_RENDIMIENTO", "1234.56"}, {"GP1_PORCENTAJE", "20"}},
     {{"GP1_IMPORTE_PF", "246.91"}, {"GP1_CUOTA", "246.91"}, {"GP1_ANIO", "2004"}, {"GP9_IMPORTE_PF", "246.91"},
      {"GP9_DIFERENCIA", "246.91"}, {"GP10_TOTAL", "246.91"}},
     {}},
    {"0,25 al 10 % da 0,03",
     {{"GP2_RENDIMIENTO", "0.25"}, {"GP2_PORCENTAJE", "10"}},
     {{"GP2_IMPORTE_PF", "0.03"}, {"GP2_CUOTA", "0.03"}, {"GP1_ANIO", "0"}, {"GP9_IMPORTE_PF", "0.03"},
      {"GP9_DIFERENCIA", "0.03"}, {"GP10_TOTAL", "0.03"}},
     {}},
    {"-0,25 al 10 % da -0,03",
     {{"GP4_RENDIMIENTO", "-0.25"}, {"GP4_PORCENTAJE", "10"}},
     {{"GP4_IMPORTE_PF", "-0.03"}, {"GP1_ANIO", "0"}, {"GP9_IMPORTE_PF", "-0.03"}, {"GP9_DIFERENCIA", "-0.03"}},
     {}},
    // 0.004995 is 0.0050 at four decimals and then 0.01; rounded once to two decimals it would be 0.00.
    {"3,33 al 0,15 % da 0,01, redondeado dos veces",
     {{"GP8_RENDIMIENTO", "3.33"}, {"GP8_PORCENTAJE", "0.15"}},
     {{"GP8_IMPORTE_PF", "0.01"}, {"GP1_ANIO", "0"}, {"GP9_IMPORTE_PF", "0.01"}, {"GP9_DIFERENCIA", "0.01"},
      {"GP10_TOTAL", "0.01"}},
     {}},
    {"una cuota negativa resta del total",
     {{"GP5_RENDIMIENTO", "1000"}, {"GP5_PORCENTAJE", "2"}, {"GP5_RETENCION", "30"}, {"GP7_RENDIMIENTO", "10000"},
      {"GP7_PORCENTAJE", "0.5"}, {"GP7_RETENCION", "5"}},
     {{"GP5_IMPORTE_PF", "20"}, {"GP5_CUOTA", "-10"}, {"GP7_IMPORTE_PF", "50"}, {"GP7_CUOTA", "45"},
      {"GP1_ANIO", "0"}, {"GP9_IMPORTE_PF", "35"}, {"GP9_DIFERENCIA", "35"}, {"GP10_TOTAL", "35"}},
     {}},
    {"sin pago ni retenciones en el grupo 1 el año es 0, haya rendimiento o no",
     {{"GP1_RENDIMIENTO", "5000"}, {"GP1_PORCENTAJE", "0"}},
     {{"GP1_ANIO", "0"}},
     {}},
    {"con retenciones en el grupo 1 el año es el del ejercicio menos dos",
     {{"EJERCICIO", "2006"}, {"GP1_RETENCION", "10"}},
     {{"GP1_CUOTA", "-10"}, {"GP1_ANIO", "2004"}, {"GP9_IMPORTE_PF", "-10"}, {"GP9_DIFERENCIA", "-10"}},
     {}},
    {"el año sigue al ejercicio",
     {{"EJERCICIO", "2010"}, {"GP1_RENDIMIENTO", "100"}, {"GP1_PORCENTAJE", "5"}},
     {{"GP1_IMPORTE_PF", "5"}, {"GP1_CUOTA", "5"}, {"GP1_ANIO", "2008"}, {"GP9_IMPORTE_PF", "5"},
      {"GP9_DIFERENCIA", "5"}, {"GP10_TOTAL", "5"}},
     {}},
    {"diferencia negativa: la deuda se queda en 0",
     {{"GP1_RENDIMIENTO", "1000"}, {"GP1_PORCENTAJE", "20"}, {"GP9_DEDUCCION", "250"}, {"GP10_DEMORA", "20"},
      {"GP10_RECARGO", "10"}},
     {{"GP1_IMPORTE_PF", "200"}, {"GP1_CUOTA", "200"}, {"GP1_ANIO", "2004"}, {"GP9_IMPORTE_PF", "200"},
      {"GP9_DIFERENCIA", "-50"}, {"GP10_TOTAL", "0"}},
     {}},
    {"diferencia negativa que intereses y recargo hacen positiva",
     {{"GP1_RENDIMIENTO", "1000"}, {"GP1_PORCENTAJE", "20"}, {"GP9_DEDUCCION", "250"}, {"GP10_DEMORA", "40"},
      {"GP10_RECARGO", "20"}},
     {{"GP1_IMPORTE_PF", "200"}, {"GP1_CUOTA", "200"}, {"GP1_ANIO", "2004"}, {"GP9_IMPORTE_PF", "200"},
      {"GP9_DIFERENCIA", "-50"}, {"GP10_TOTAL", "10"}},
     {}},
    {"un pago fuera del rango de la moneda cuenta como 0",
     {{"GP1_RENDIMIENTO", kGrande}, {"GP1_PORCENTAJE", "200"}},
     {{"GP1_ANIO", "0"}},
     {"Aplicar Porcentaje"}},
    // Two quotas near the top overflow the total: that step keeps its old box and the rest goes on.
    {"una suma fuera de rango deja su casilla como estaba",
     {{"GP1_RETENCION", "-900000000000000"}, {"GP2_RETENCION", "-900000000000000"}, {"GP9_DEDUCCION", "0.77"}},
     {{"GP1_CUOTA", kGrande}, {"GP2_CUOTA", kGrande}, {"GP1_ANIO", "2004"}, {"GP9_IMPORTE_PF", "7.77"},
      {"GP9_DIFERENCIA", "7"}, {"GP10_TOTAL", "7"}},
     {"Calcular"}},
};

class CalculoDeclaracion : public ProgramaCargado {};

// Each case works on a new object, and the checks are EXPECT, so one failing case does not stop
// the others.
TEST_F(CalculoDeclaracion, CasosDelCalculo) {
    for (const CasoCalculo& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        // The register lasts for the whole test; without this, the box of an overflow case would
        // count against the next one.
        registro->Limpiar();
        std::shared_ptr<ObjetoMemoria> obj = objNueva();
        // Every input at 0 and every result holding something else, so that each result is seen written.
        Fijar(*obj, strU("EJERCICIO"), "2006");
        for (const char* sz : kEntradas) Fijar(*obj, strU(sz), "0");
        // 7.77 is also an expected value: in the case of the overflowing sum GP9_IMPORTE_PF keeps
        // it, and the next step goes on from there, 7.77 - 0.77 = 7. Changing it here means
        // changing that case.
        for (const char* sz : kResultados) Fijar(*obj, strU(sz), "7.77");
        // A year that no case expects, so a step that failed to write it would show.
        Fijar(*obj, strU("GP1_ANIO"), "1999");
        // Both flags start at S because every case must end with them at N, whether the total is 0
        // or positive.
        Fijar(*obj, strU("DEUDA"), "S");
        Fijar(*obj, strU("APLAZAMIENTO"), "S");
        // Applied last so that a case can replace the base values, as the one that sets EJERCICIO
        // to 2010 and expects 2008.
        for (const Valor& v : c.entradas) Fijar(*obj, strU(v.szPropiedad), v.szValor);

        programa::clsDeclaracion().CALCULAR(*obj);

        for (const char* sz : kResultados) {
            QString strEsperado = strU("0");
            for (const Valor& v : c.esperados) {
                // Compares the characters; == on two const char* would compare addresses.
                if (qstrcmp(v.szPropiedad, sz) == 0) strEsperado = strU(v.szValor);
            }
            EXPECT_EQ(strLeer(*obj, strU(sz)), strEsperado) << sz;
        }
        for (const Valor& v : c.esperados) {
            // The year is compared only through this entry, so a new case has to list GP1_ANIO or
            // it goes unchecked.
            if (qstrcmp(v.szPropiedad, "GP1_ANIO") == 0) {
                EXPECT_EQ(strLeer(*obj, strU("GP1_ANIO")), strU(v.szValor));
            }
        }
        EXPECT_EQ(strLeer(*obj, strU("DEUDA")), strU("N"));
        EXPECT_EQ(strLeer(*obj, strU("APLAZAMIENTO")), strU("N"));
        // The inputs are read, never written.
        for (const Valor& v : c.entradas) EXPECT_EQ(strLeer(*obj, strU(v.szPropiedad)), strU(v.szValor));

        QStringList lstEsperadas;
        for (const char* sz : c.cajas) lstEsperadas << strU(sz);
        EXPECT_EQ(lstTitulos(*registro), lstEsperadas) << strCajas(*registro).toStdString();
        // Whichever step fails, its box must carry the overflow text. With no boxes the loop
        // checks nothing, and the title list above covers that.
        for (const plataforma::Mensaje& m : registro->Mensajes()) {
            EXPECT_EQ(m.strTexto, plataforma::strFallo(plataforma::fallo::kDesbordamiento));
            EXPECT_EQ(m.icono, plataforma::Icono::Informacion);
        }
    }
}

// ---- Validation ----

class ValidacionDeclaracion : public ProgramaCargado {
protected:
    // A calculated return of 2006, first quarter, with the given boxes.
    static ConjuntoValores colCalculada(std::initializer_list<Valor> p_lstValores) {
        ConjuntoValores col = colValores("11111111H", "2006", "1T", p_lstValores);
        // CALCULAR writes into the object that the set holds, so the set returned already carries
        // the results.
        programa::clsDeclaracion().CALCULAR(objDe(col));
        return col;
    }
};

TEST_F(ValidacionDeclaracion, UnaDeclaracionCorrectaPasaSinCaja) {
    ConjuntoValores col = colCalculada({{"GP1_RENDIMIENTO", "1234.56"}});
    // The property name is an output argument. Starting from a text that is no property shows that
    // a successful validation leaves it alone.
    QString strProp = strU("sin tocar");
    QString strIdioma = strU("C");
    EXPECT_TRUE(programa::clsDeclaracion().booVALIDAR(col, strProp, strIdioma));
    EXPECT_EQ(strProp, strU("sin tocar"));
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// A return that must be refused: szPropiedad is the name that booVALIDAR has to hand back for the
// box at fault.
struct CasoInvalida {
    const char* szCaso;
    std::vector<Valor> valores;
    const char* szIdioma;
    const char* szPropiedad;
};

// The last case gives no percentage: its difference is negative only while the GP1_PORCENTAJE left
// by colValores is under 10, since 1000 at 10 % already equals the deduction of 100.
const CasoInvalida kInvalidas[] = {
    {"un porcentaje por encima de 100", {{"GP1_RENDIMIENTO", "1000"}, {"GP1_PORCENTAJE", "150"}}, "C", "GP1_PORCENTAJE"},
    {"un porcentaje por debajo del mínimo, en euskera", {{"GP2_RENDIMIENTO", "1000"}, {"GP2_PORCENTAJE", "5"}}, "E",
     "GP2_PORCENTAJE"},
    {"intereses con la diferencia negativa",
     {{"GP1_RENDIMIENTO", "1000"}, {"GP9_DEDUCCION", "100"}, {"GP10_DEMORA", "3"}}, "C", "GP10_DEMORA"},
};

TEST_F(ValidacionDeclaracion, UnaDeclaracionIncorrectaMuestraUnaCajaYNombraLaPropiedad) {
    for (const CasoInvalida& c : kInvalidas) {
        SCOPED_TRACE(c.szCaso);
        registro->Limpiar();
        ConjuntoValores col = colValores("11111111H", "2006", "1T");
        // Inputs go in before CALCULAR, so that the results being validated belong to them; the
        // third case depends on the GP9_DIFERENCIA worked out here.
        for (const Valor& v : c.valores) Fijar(objDe(col), strU(v.szPropiedad), v.szValor);
        programa::clsDeclaracion().CALCULAR(objDe(col));
        // Drops whatever the calculation showed, so that the count of one below speaks for the
        // validation alone.
        registro->Limpiar();

        QString strProp;
        QString strIdioma = strU(c.szIdioma);
        EXPECT_FALSE(programa::clsDeclaracion().booVALIDAR(col, strProp, strIdioma));
        EXPECT_EQ(strProp, strU(c.szPropiedad));
        // The checks that follow read the last box, so the test ends here, later cases included,
        // unless there is exactly one.
        ASSERT_EQ(registro->Count(), 1) << strCajas(*registro).toStdString();
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Zarviako Tenru Oltandia"));
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Exclamacion);
        // Only asks for some text; that it follows the language is tested separately.
        EXPECT_FALSE(registro->Ultimo().strTexto.trimmed().isEmpty());
    }
}

// The error texts are the validator's in the language asked for.
TEST_F(ValidacionDeclaracion, ElTextoVaEnElIdiomaPedido) {
    QStringList lstTextos;
    for (const char* szIdioma : {"C", "E"}) {
        registro->Limpiar();
        ConjuntoValores col = colCalculada({{"GP1_RENDIMIENTO", "1000"}, {"GP1_PORCENTAJE", "150"}});
        registro->Limpiar();
        QString strProp;
        QString strIdioma = strU(szIdioma);
        EXPECT_FALSE(programa::clsDeclaracion().booVALIDAR(col, strProp, strIdioma));
        // One text is added per language even when the check above fails, so positions 0 and 1
        // both exist at the final comparison.
        lstTextos << registro->Ultimo().strTexto;
    }
    // Both texts come from the same return and the same error, so only the language can make them
    // differ.
    EXPECT_NE(lstTextos.at(0), lstTextos.at(1));
}

// A value set without the return is a run-time failure of the validation.
TEST_F(ValidacionDeclaracion, SinDeclaracionFallaConSuCaja) {
    // An empty set, with neither return nor filer. The failure must end as False and one box,
    // without naming a property.
    ConjuntoValores col;
    QString strProp;
    QString strIdioma = strU("C");
    EXPECT_FALSE(programa::clsDeclaracion().booVALIDAR(col, strProp, strIdioma));
    EXPECT_EQ(lstTitulos(*registro), QStringList{strU("(Declarción) VALIDAR")});
    EXPECT_TRUE(strProp.isEmpty());
}

}  // namespace
