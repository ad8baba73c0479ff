// The return checks: on the return of the built reference database, and on small definitions that put
// the limits by the number of digits and the percentages' defaults where a test can reach them.

#include "ayuda_errores.h"
#include "tests/soporte/soporte_pruebas.h"

#include "plataforma/ConversionRegional.h"
#include "gestor_errores/clsGesVal582.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_errores/clsListaErrores.h"
#include "gestor_objetos/clsgestorObjetos.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace gestor_errores;
using namespace pruebas_errores;
using plataforma::Moneda;
using plataforma::Variante;
using soporte_pruebas::strU;

namespace {

// Amounts written with "." as the point; a value for PERIODO is text.
using Valores = std::vector<std::pair<const char*, const char*>>;

// The point becomes a comma because the regional reader is given amounts in that form: "-0.01" is
// read as "-0,01". An amount that can't be read fails the test here, beside its text, but the
// function still returns a value and the case goes on.
Variante varValor(const QString& p_strPropiedad, const char* p_strValor) {
    if (p_strPropiedad == QLatin1String("PERIODO")) return Variante(strU(p_strValor));
    Moneda cur;
    EXPECT_TRUE(plataforma::regional::booLeerMoneda(strU(p_strValor).replace(u'.', u','), &cur)) << p_strValor;
    return Variante(cur);
}

// The managers of one database, the validation set up on them and a return of its DEC582.
class Entorno {
public:
    // The object model is loaded before the validation receives it, and the chain stops at the
    // first failure. The list collection stays empty: the return checks in these tests need no
    // code list, and a box about a missing one would fail the tests that expect no boxes.
    bool booCargar(const QString& p_strBase) {
        m_objetos = std::make_shared<gestor_objetos::clsgestorObjetos>();
        return booCargarObjetos(*m_objetos, p_strBase) && booCargarGestorErrores(m_errores, p_strBase) &&
               m_validacion.booInicializar(m_objetos, std::make_shared<gestor_datos::ColeccionListas>(),
                                           QStringLiteral("DECLARANTE"), QStringLiteral("DEC582"),
                                           QStringLiteral("Titulo"));
    }
    gestor_objetos::ObjetoMemoria objDeclaracion(const Valores& p_valores) const {
        gestor_objetos::ObjetoMemoria obj;
        EXPECT_TRUE(m_objetos->booCrearObjeto(QStringLiteral("DEC582"), obj));
        // The object starts with the defaults of its definition and the values are set in order,
        // so a later pair for the same property replaces an earlier one. The cases rely on this to
        // change single values of kBase.
        for (const auto& [strPropiedad, strValor] : p_valores) {
            const QString strNombre = strU(strPropiedad);
            EXPECT_TRUE(booAsignar(*m_objetos, QStringLiteral("DEC582"), strNombre, varValor(strNombre, strValor), obj))
                << strPropiedad;
        }
        return obj;
    }
    // Validates and gives the result and the records, one per line.
    std::pair<bool, QString> resValidar(const Valores& p_valores) {
        // A new list for each call keeps the records of one case out of the next, although the
        // managers are reused.
        const std::shared_ptr<clsListaErrores> lista = m_errores.objCrearListaErrores();
        const bool boo = m_validacion.booValidarDeclaracion(objDeclaracion(p_valores), *lista);
        return {boo, lstRegistros(*lista).join(u'\n')};
    }

private:
    // The validation is given this same pointer, so both work on one object model.
    std::shared_ptr<gestor_objetos::clsgestorObjetos> m_objetos;
    clsGestorErrores m_errores;
    clsGesVal582 m_validacion;
};

// A return as the user leaves it after the calculation: one group filled and the totals.
const Valores kBase = {{"PERIODO", "1T"},         {"GP1_RENDIMIENTO", "1000"}, {"GP1_IMPORTE_PF", "50"},
                       {"GP9_IMPORTE_PF", "50"},  {"GP9_DIFERENCIA", "50"},    {"GP10_TOTAL", "50"}};

// An empty strErrores means a valid return; otherwise it holds the expected records in order,
// parted by line feeds.
struct CasoDeclaracion {
    const char* strCaso;
    bool booDesdeBase;  // false: from the definition's defaults, with only the values given
    Valores valores;
    const char* strErrores;
};

// The order of the records is part of the expectation: GP5_PORCENTAJE comes before GP2_PORCENTAJE
// although the case sets GP2 first. Codes 5 and 6 need a difference of zero or less and an
// interest or surcharge other than zero, so a difference of 0.01 clears both, and a surcharge of
// -3 with a difference of -5 still gives 6. Values are given with a point but come back in the
// records with a comma.
const CasoDeclaracion kDeclaraciones[] = {
    {"valida", true, {}, ""},
    {"todo a cero", false, {{"PERIODO", "1T"}}, "18 DEC582.$GENERAL=0"},
    {"un importe negativo basta", false, {{"PERIODO", "1T"}, {"GP9_DEDUCCION", "-0.01"}}, ""},
    {"porcentaje sobre 100", true, {{"GP1_PORCENTAJE", "100.01"}}, "4 DEC582.GP1_PORCENTAJE=100,01"},
    {"porcentaje de 100", true, {{"GP1_PORCENTAJE", "100"}}, ""},
    {"porcentaje negativo", true, {{"GP1_PORCENTAJE", "-1"}}, "2 DEC582.GP1_PORCENTAJE=-1"},
    // A percentage's default is the lowest one accepted.
    {"porcentaje bajo el minimo", true, {{"GP2_PORCENTAJE", "19.99"}}, "2 DEC582.GP2_PORCENTAJE=19,99"},
    {"porcentaje en el minimo", true, {{"GP7_PORCENTAJE", "0.5"}, {"GP8_PORCENTAJE", "0.25"}}, ""},
    {"cada porcentaje en su orden", true, {{"GP2_PORCENTAJE", "-3"}, {"GP5_PORCENTAJE", "150"}},
     "4 DEC582.GP5_PORCENTAJE=150\n2 DEC582.GP2_PORCENTAJE=-3"},
    {"importe mas alla de sus cifras", true, {{"GP1_RENDIMIENTO", "100000000000"}},
     "16 DEC582.GP1_RENDIMIENTO=100000000000"},
    {"importe en el limite", true, {{"GP1_RENDIMIENTO", "99999999999.99"}}, ""},
    {"importe negativo por su valor absoluto", true, {{"GP9_DEDUCCION", "-100000000000.5"}},
     "16 DEC582.GP9_DEDUCCION=-100000000000,5"},
    {"solo el primer importe excesivo", true, {{"GP5_RENDIMIENTO", "100000000000"}, {"GP1_RENDIMIENTO", "200000000000"}},
     "16 DEC582.GP1_RENDIMIENTO=200000000000"},
    {"diferencia cero con intereses y recargo", true,
     {{"GP9_DIFERENCIA", "0"}, {"GP10_DEMORA", "10"}, {"GP10_RECARGO", "5"}},
     "5 DEC582.GP10_DEMORA=10\n6 DEC582.GP10_RECARGO=5"},
    {"diferencia de un centimo", true, {{"GP9_DIFERENCIA", "0.01"}, {"GP10_DEMORA", "10"}, {"GP10_RECARGO", "5"}}, ""},
    {"diferencia negativa sin intereses ni recargo", true, {{"GP9_DIFERENCIA", "-5"}}, ""},
    {"diferencia negativa con recargo negativo", true, {{"GP9_DIFERENCIA", "-5"}, {"GP10_RECARGO", "-3"}},
     "6 DEC582.GP10_RECARGO=-3"},
    {"obligatorio vacio y todo a cero", false, {}, "1 DEC582.PERIODO=\n18 DEC582.$GENERAL=0"},
    {"las comprobaciones en su orden", true,
     {{"PERIODO", ""}, {"GP1_RENDIMIENTO", "100000000000"}, {"GP1_PORCENTAJE", "101"}, {"GP9_DIFERENCIA", "0"},
      {"GP10_DEMORA", "1"}},
     "1 DEC582.PERIODO=\n16 DEC582.GP1_RENDIMIENTO=100000000000\n4 DEC582.GP1_PORCENTAJE=101\n5 DEC582.GP10_DEMORA=1"},
};

TEST(ValidarDeclaracion, DeclaracionesDeLaBaseDeReferencia) {
    // The box register is in place before the managers load, so the check at the end covers
    // loading as well as validation.
    plataforma::RegistroMensajesEnUso registro;
    Entorno entorno;
    ASSERT_TRUE(entorno.booCargar(strBaseReferencia()));
    for (const CasoDeclaracion& c : kDeclaraciones) {
        SCOPED_TRACE(c.strCaso);
        // This makes a copy, so kBase stays as it is for the next case. With GP9_DIFERENCIA, for
        // instance, 50 is set first and the case's 0 after it.
        Valores valores = c.booDesdeBase ? kBase : Valores();
        valores.insert(valores.end(), c.valores.begin(), c.valores.end());
        const auto [booCorrecta, strErrores] = entorno.resValidar(valores);
        EXPECT_EQ(strErrores, strU(c.strErrores));
        // The result and the list must agree: true exactly when no record was added.
        EXPECT_EQ(booCorrecta, strErrores.isEmpty());
    }
    // Broken rules go to the list and not to boxes, so even the failing cases must leave the
    // register empty.
    EXPECT_TRUE(registro->Mensajes().isEmpty()) << registro->Ultimo().strTexto.toStdString();
}

// A small return: its amounts by their number of digits and its percentages by their defaults.
QString strFila(int p_lngOrden, const char* p_strCampo, const char* p_strTipoDato, int p_lngNum, const char* p_strTag,
                const char* p_strValDef) {
    // Each arg call fills the lowest markers left: the order, then field and data type, then the
    // digits, then tag and default. The tags can hold a percent sign, so they go in last, where no
    // later call can take them for markers. Texts are placed between quotes as they are and must
    // not contain one.
    return QStringLiteral("('DEC582', %1, '%2', '%2', '%2', 'CUR', 'N', '%6', %4, '%5', 0, 0, '', '%3', 2, '', 0, '', "
                          "0, 'N', 0, '')")
        .arg(p_lngOrden)
        .arg(strU(p_strCampo), strU(p_strTipoDato))
        .arg(p_lngNum)
        .arg(strU(p_strTag), strU(p_strValDef));
}

bool booCrearBase(BasePrueba& p_base, const QStringList& p_lstFilas) {
    // The order of the script counts: the schema makes the tables, OBJETOS is filled, and
    // MAESTRO_CAMPOS is then copied from it. p_lstFilas needs at least one row, or the first
    // INSERT would have no values. The error list defines the codes that the tests on these small
    // returns expect.
    const QString strSql =
        strEsquema("objetos.sql") + strEsquema("listas.sql") +
        QStringLiteral("INSERT INTO OBJETOS VALUES %1;").arg(p_lstFilas.join(u',')) +
        QStringLiteral("INSERT INTO MAESTRO_OBJETOS VALUES ('DEC582', 'Declaración', 'Aitorpena', 1);"
                       "INSERT INTO MAESTRO_CAMPOS SELECT OBJETO, CAMPO, DES_CAS, DES_EUS, ORDEN FROM OBJETOS;"
                       "INSERT INTO LISTA_ERRORES VALUES (1, 'Uno', 'Bat', 'GRAVE', 1), (2, 'Dos', 'Bi', 'GRAVE', 2),"
                       "  (4, 'Cuatro', 'Lau', 'GRAVE', 4), (5, 'Cinco', 'Bost', 'GRAVE', 5),"
                       "  (6, 'Seis', 'Sei', 'GRAVE', 6), (16, 'Dieciséis', 'Hamasei', 'GRAVE', 16),"
                       "  (18, 'Dieciocho', 'Hemezortzi', 'GRAVE', 18);");
    const bool boo = p_base.booCrear(strSql);
    // This reports the SQL error at its source, while the returned value lets the caller's
    // ASSERT_TRUE stop the test.
    EXPECT_TRUE(boo) << p_base.strError().toStdString();
    return boo;
}

// These fields serve the check of interest and surcharge, so each small return includes them.
// Their orders start at 10, which leaves the lower ones to the fields of each test.
const QStringList kFilasDiferencia = {strFila(10, "GP9_DIFERENCIA", "REAL", 13, "", ""),
                                      strFila(11, "GP10_DEMORA", "REAL", 13, "", ""),
                                      strFila(12, "GP10_RECARGO", "REAL", 13, "", "")};

TEST(ValidarDeclaracion, LimitePorCifrasYPorcentajesPorDefecto) {
    plataforma::RegistroMensajesEnUso registro;
    BasePrueba base;
    // Two of the four digits of IMP4 are decimals, so its absolute value must stay below 100:
    // 99.99 passes while 100 and -100 give code 16. PCT has no default and accepts 0 to 100, both
    // included.
    ASSERT_TRUE(booCrearBase(base, QStringList{strFila(1, "IMP4", "IMPORTE", 4, "", ""),
                                               strFila(2, "PCT", "PORCENTAJE", 5, "%", "")} +
                                       kFilasDiferencia));
    BasePrueba baseAlta;
    // The default of 150 is also the minimum, so 150 itself breaks just the upper rule.
    ASSERT_TRUE(booCrearBase(baseAlta, QStringList{strFila(1, "IMP4", "IMPORTE", 4, "", ""),
                                                   strFila(2, "PCT_ALTO", "PORCENTAJE", 5, "DESDE%", "150")} +
                                           kFilasDiferencia));
    Entorno entorno;
    ASSERT_TRUE(entorno.booCargar(base.strRuta()));
    Entorno entornoAlto;
    ASSERT_TRUE(entornoAlto.booCargar(baseAlta.strRuta()));
    // In the percentage cases IMP4 is 1 to keep the return from counting as all zero, which would
    // add code 18 to the records under test.
    const struct {
        Entorno* pEntorno;
        Valores valores;
        const char* strErrores;
    } kCasos[] = {
        {&entorno, {{"IMP4", "99.99"}}, ""},
        {&entorno, {{"IMP4", "100"}}, "16 DEC582.IMP4=100"},
        {&entorno, {{"IMP4", "-100"}}, "16 DEC582.IMP4=-100"},
        {&entorno, {{"IMP4", "1"}, {"PCT", "100"}}, ""},
        {&entorno, {{"IMP4", "1"}, {"PCT", "100.01"}}, "4 DEC582.PCT=100,01"},
        {&entorno, {{"IMP4", "1"}, {"PCT", "-0.01"}}, "2 DEC582.PCT=-0,01"},
        // A default above 100: one value can be below it and above 100 at once.
        {&entornoAlto, {{"IMP4", "1"}, {"PCT_ALTO", "120"}}, "2 DEC582.PCT_ALTO=120\n4 DEC582.PCT_ALTO=120"},
        {&entornoAlto, {{"IMP4", "1"}, {"PCT_ALTO", "150"}}, "4 DEC582.PCT_ALTO=150"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.strErrores);
        const auto [booCorrecta, strErrores] = c.pEntorno->resValidar(c.valores);
        EXPECT_EQ(strErrores, strU(c.strErrores));
        EXPECT_EQ(booCorrecta, strErrores.isEmpty());
    }
    EXPECT_TRUE(registro->Mensajes().isEmpty()) << registro->Ultimo().strTexto.toStdString();
}

// A length that gives no limit fails the limit check with its box; the other checks still run.
TEST(ValidarDeclaracion, LongitudSinLimite) {
    // The surcharge of 1 does not prevent code 18, because IMP, the one field of type IMPORTE, is
    // left at its default.
    const struct {
        int lngNum;
        const char* strCaja;
    } kCasos[] = {{0, "Topes Importes|No coinciden los tipos"}, {15, "Topes Importes|Desbordamiento"}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.lngNum);
        // Each length has its own register, so the boxes can be compared as a whole and a second
        // box would fail the case.
        plataforma::RegistroMensajesEnUso registro;
        BasePrueba base;
        ASSERT_TRUE(booCrearBase(base, QStringList{strFila(1, "IMP", "IMPORTE", c.lngNum, "", "")} + kFilasDiferencia));
        Entorno entorno;
        ASSERT_TRUE(entorno.booCargar(base.strRuta()));
        const auto [booCorrecta, strErrores] = entorno.resValidar({{"GP9_DIFERENCIA", "0"}, {"GP10_RECARGO", "1"}});
        EXPECT_FALSE(booCorrecta);
        // No record of code 16 appears: the limit check reports its failure with the box and not
        // in the list.
        EXPECT_EQ(strErrores, QStringLiteral("18 DEC582.$GENERAL=0\n6 DEC582.GP10_RECARGO=1"));
        EXPECT_EQ(lstCajas(*registro).join(u'\n'), strU(c.strCaja));
    }
}

}  // namespace
