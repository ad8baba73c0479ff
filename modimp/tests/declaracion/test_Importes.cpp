// The percentage and box amount rules of a return and the amount limit of a filing without a debit.

#include "ayuda_declaracion.h"

#include <gtest/gtest.h>

#include <map>

using namespace ayuda_declaracion;
using soporte_pruebas::cur;

namespace {

const QString kDEC582 = QStringLiteral("DEC582");

// One return that passes every check, with the object that validates it wired to the same
// managers. Since the starting point is correct, an error comes from what the case changed. ent is
// declared before dec, so it is destroyed after it and the addresses dec was given stay valid
// throughout.
struct Cuadro {
    explicit Cuadro(const Entorno::Opciones& p_opc = {}) : ent(p_opc) {
        conj = ent.conjNuevo();
        RellenarDeclaracionCorrecta(ent, conj);
        dec.clsGestorErrores(&ent.m_errores);
        dec.clsGestorObjetos(&ent.m_gestor);
        dec.clsGestorMensajes(&ent.m_mensajes);
        dec.clsGestorParametros(&ent.m_parametros);
    }
    void Partidas(const std::map<int, const char*>& p_map) {
        for (const auto& [n, str] : p_map) {
            QString strObjeto, strPropiedad;
            // The box number is resolved through the loaded definitions, not a fixed table. If one
            // is unknown, the boxes after it are not set and the test goes on, marked as failed.
            ASSERT_TRUE(ent.m_gestor.booObtenerObjetoyPropiedadPorPartida(n, strObjeto, strPropiedad)) << n;
            ent.Poner(conj, strObjeto, strPropiedad, cur(str));
        }
    }
    // Entries go into ent.m_colErrores, which nothing here empties, so each Cuadro is validated
    // once.
    bool booValidar() { return dec.booValidarDeclaracion(ent.m_gestor, conj, ent.m_colErrores); }
    Entorno ent;
    gestor_objetos::ConjuntoValores conj;
    modimp::clsDeclaracion582 dec;
};

// Boxes not listed keep their defaults: the lowest percentages and no amounts. An empty lstErrores
// means the return must pass.
struct Caso {
    const char* strNombre;
    std::map<int, const char*> partidas;  // boxes 29-34 are the six percentages
    QStringList lstErrores;
};

void Comprobar(const Caso* p_casos, size_t p_n) {
    for (size_t i = 0; i < p_n; ++i) {
        const Caso& c = p_casos[i];
        SCOPED_TRACE(c.strNombre);
        // A new Cuadro for each case keeps entries and messages from carrying over. If one is not
        // ready the assertion ends the whole loop, while a failed expectation lets the next case
        // run.
        Cuadro cuadro;
        ASSERT_TRUE(cuadro.ent.m_booListo);
        cuadro.Partidas(c.partidas);
        EXPECT_EQ(cuadro.booValidar(), c.lstErrores.isEmpty());
        EXPECT_EQ(cuadro.ent.lstErrores(), c.lstErrores);
        EXPECT_EQ(cuadro.ent.m_registro->Count(), 0) << cuadro.ent.m_registro->Ultimo().strTexto.toStdString();
    }
}

// b2 = b1 x 5 % within a cent, with the boxes it feeds kept in step.
std::map<int, const char*> mapCuota(const char* p_strB1, const char* p_strB2) {
    // The wrong cuota is carried on as well. With 1000 and 50.02, boxes 2, 4, 23, 25 and 28 all
    // hold 50.02, so only the product of box 1 and the 5 % in box 29 can fail.
    return {{1, p_strB1}, {2, p_strB2}, {4, p_strB2}, {23, p_strB2}, {25, p_strB2}, {28, p_strB2}};
}

TEST(Importes, Porcentajes) {
    // The same single entry is expected however many percentages are out of range: the last case
    // has box 29 at 0 and box 32 at 101. Exactly 100 passes and 100.01 does not.
    const QString k122 = strU("122|GRV|M122");
    const Caso kCasos[] = {
        {"en sus suelos", {}, {}},
        {"en cien", {{29, "100"}, {30, "100"}, {31, "100"}, {32, "100"}, {33, "100"}, {34, "100"}}, {}},
        {"sobre cien", {{33, "100.01"}}, {k122}},
        {"bajo el suelo", {{29, "4.99"}}, {k122}},
        {"bajo el suelo mas bajo", {{34, "0.24"}}, {k122}},
        {"cero", {{30, "0"}}, {k122}},
        {"dos fuera, una entrada", {{29, "0"}, {32, "101"}}, {k122}},
    };
    Comprobar(kCasos, std::size(kCasos));
}

TEST(Importes, ProductosDePorcentaje) {
    // Texts are compared character by character, blanks included: box 2 follows one blank here,
    // while box 4 in the differences test follows two.
    const QString k120_2 = strU("120|GRV|M120.M164 2");
    // 1000 at 5 % is 50, so a cent either way passes and two cents fail. Half a cent rounds to
    // 0.01, which accepts both 0 and 0.02; rounded down to zero, 0.02 would be two cents off. In
    // the last case 25 + 7 = 32 keeps the totals right, leaving only the products to fail.
    const Caso kCasos[] = {
        {"49.99", mapCuota("1000", "49.99"), {}},
        {"50", mapCuota("1000", "50"), {}},
        {"50.01", mapCuota("1000", "50.01"), {}},
        {"50.02", mapCuota("1000", "50.02"), {k120_2}},
        {"49.98", mapCuota("1000", "49.98"), {k120_2}},
        // 0.10 x 5 % is half a cent, rounded away from zero.
        {"medio centimo a cero", mapCuota("0.10", "0"), {}},
        {"medio centimo a 0.02", mapCuota("0.10", "0.02"), {}},
        {"medio centimo a 0.03", mapCuota("0.10", "0.03"), {k120_2}},
        // After the pair 9-10 fails the later pairs are not tested: the message names box 10, not 14.
        {"primer producto que falla",
         {{9, "100"}, {10, "25"}, {12, "25"}, {13, "100"}, {14, "7"}, {23, "32"}, {25, "32"}, {28, "32"}},
         {strU("120|GRV|M120.M164 10")}},
    };
    Comprobar(kCasos, std::size(kCasos));
}

TEST(Importes, DiferenciasYTotales) {
    // In the first case 100 - 30 is 70 but box 4 says 60, and the later boxes repeat 60 so that
    // only box 4 fails. In the second, box 2 should be 50 and box 28 is missing: the one entry
    // names 28, the later of the two. A negative sum requires box 28 to stay at zero, so -10 there
    // is rejected. Codes 131 and 120 can appear together, in that order.
    const Caso kCasos[] = {
        {"diferencia",
         {{1, "2000"}, {2, "100"}, {3, "30"}, {4, "60"}, {23, "60"}, {25, "60"}, {28, "60"}},
         {strU("120|GRV|M120.M164  4")}},
        {"producto y casilla 28",
         {{1, "1000"}, {2, "60"}, {4, "60"}, {23, "60"}, {25, "60"}},
         {strU("120|GRV|M120.M164 28")}},
        {"casilla 23", {{23, "1"}, {25, "1"}, {28, "1"}}, {strU("120|GRV|M120.M164 23")}},
        {"deduccion sin pago, 25 negativa", {{24, "5"}, {25, "-5"}}, {strU("131|GRV|M131")}},
        {"deduccion sin pago, 25 en cero", {{24, "5"}}, {strU("131|GRV|M131"), strU("120|GRV|M120.M164 25")}},
        {"recargo sin diferencia", {{26, "3"}, {28, "3"}}, {strU("132|GRV|M132")}},
        {"suma negativa, 28 en cero", {{3, "10"}, {4, "-10"}, {23, "-10"}, {25, "-10"}}, {}},
        {"suma negativa, 28 negativa",
         {{3, "10"}, {4, "-10"}, {23, "-10"}, {25, "-10"}, {28, "-10"}},
         {strU("120|GRV|M120.M164 28")}},
        {"suma 10", {{1, "200"}, {2, "10"}, {4, "10"}, {23, "10"}, {25, "10"}, {28, "10"}}, {}},
        {"suma 10, 28 en cero",
         {{1, "200"}, {2, "10"}, {4, "10"}, {23, "10"}, {25, "10"}},
         {strU("120|GRV|M120.M164 28")}},
    };
    Comprobar(kCasos, std::size(kCasos));
}

TEST(Importes, TopeDelEnvioSinDomiciliacion) {
    struct CasoTope {
        const char* strNombre;
        bool booInternet;
        bool booCuenta;
        const char* strTotal;
        bool boo163;
    };
    // The limit applies only to a filing without an account: 99999999.99 passes and one cent more
    // fails. The first two cases use the amount over the limit to show that printing, or having an
    // account, lifts it.
    const CasoTope kCasos[] = {
        {"impresion sin cuenta", false, false, "100000000", false},
        {"envio con cuenta", true, true, "100000000", false},
        {"envio sin cuenta en el tope", true, false, "99999999.99", false},
        {"envio sin cuenta sobre el tope", true, false, "100000000", true},
    };
    for (const CasoTope& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        Cuadro cuadro(Entorno::Opciones{c.booInternet, strU("C"), {}});
        ASSERT_TRUE(cuadro.ent.m_booListo);
        // At 100 % box 1 gives the total all the way down.
        const char* t = c.strTotal;
        cuadro.Partidas({{29, "100"}, {1, t}, {2, t}, {4, t}, {23, t}, {25, t}, {28, t}});
        // The account was filled in by RellenarDeclaracionCorrecta, so all four parts are blanked
        // to leave no debit.
        if (!c.booCuenta) {
            for (const char* p : {"ENTIDAD", "SUCURSAL", "DC", "CUENTA"})
                cuadro.ent.Poner(cuadro.conj, strU("DECLARANTE"), strU(p), strU(""));
        }
        EXPECT_EQ(cuadro.booValidar(), !c.boo163);
        EXPECT_EQ(cuadro.ent.lstErrores(), c.boo163 ? QStringList{strU("163|GRV|M163")} : QStringList{});
    }
}

// Definitions without box 7: no box rule is applied, the check fails with its box and no entry.
TEST(Importes, SinLaCasilla7NoSeAplicaNingunaRegla) {
    Entorno::Opciones opc;
    opc.fnDefiniciones = [](QStringList& p_lst) {
        // value(2) copes with lines that have too few fields, but the indexed write needs at least
        // twelve in the matching line. Setting that field to "0" leaves no property answering to
        // box 7.
        if (p_lst.value(2) == QLatin1String("GP5_RETENCION")) p_lst[11] = QStringLiteral("0");
    };
    Cuadro cuadro(opc);
    ASSERT_TRUE(cuadro.ent.m_booListo);
    // 1000 at 5 % is 50, so 70 in box 2 would add a 120 entry if the rules ran. The empty list
    // shows they did not, and the failure appears only in the result and the recorded message.
    cuadro.Partidas({{1, "1000"}, {2, "70"}});
    EXPECT_FALSE(cuadro.booValidar());
    EXPECT_TRUE(cuadro.ent.m_colErrores.booVacia()) << cuadro.ent.lstErrores().join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(cuadro.ent.lstTitulos(), QStringList{strU("Obtener Valores Partidas")});
}

}  // namespace
