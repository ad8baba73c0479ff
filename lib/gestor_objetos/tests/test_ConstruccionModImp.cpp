/*
 * Compares the two ways of building the manager, Construccion::ModImp for the print module and
 * Construccion::Principal for the main program, on the same definitions. They differ in two points
 * tested here: how a date prints in Basque and how a currency default is read. The first two tests
 * load one manager of each kind and run the same steps on both, so that a change to one build that
 * leaks into the other shows up. The last test uses ModImp alone, for two properties that share a
 * counter.
 */
#include <gtest/gtest.h>

#include "plataforma/Mensajes.h"
#include "datos_objetos.h"
#include "tests/soporte/soporte_pruebas.h"

using namespace gestor_objetos;
using namespace datos_objetos;
using plataforma::Moneda;
using plataforma::Variante;

namespace {

// FECHA is held as text, so "5/3/06" is assigned as typed and gets its four-digit year and its
// order on output: 05-03-2006 in Spanish for both builds, and in Basque 2006-03-05 for the main
// one only.
TEST(ConstruccionModImp, LaFechaSeImprimeIgualEnLosDosIdiomas) {
    plataforma::RegistroMensajesEnUso registro;
    clsgestorObjetos gestorModImp(Construccion::ModImp);
    // No argument gives the main program's build.
    clsgestorObjetos gestorPrincipal;
    ASSERT_TRUE(booCargar(gestorModImp, lstObjetosPrueba()));
    ASSERT_TRUE(booCargar(gestorPrincipal, lstObjetosPrueba()));
    for (clsgestorObjetos* pGestor : {&gestorModImp, &gestorPrincipal}) {
        ObjetoMemoria obj = objCrear(*pGestor, QStringLiteral("DEC582"));
        ASSERT_TRUE(pGestor->AsignarValor(QStringLiteral("DEC582"), QStringLiteral("FECHA"), Variante(strU("5/3/06")), obj));
        ASSERT_TRUE(pGestor->AsignarValor(QStringLiteral("DEC582"), QStringLiteral("IMPORTE"), Variante(cur("1234.5")), obj));
        const bool booModImp = pGestor == &gestorModImp;
        const char* strEuskera = booModImp ? "05-03-2006" : "2006-03-05";
        const clsDefinicionObjeto* pDef = pGestor->Objetos().Item(QStringLiteral("DEC582"))->get();
        EXPECT_EQ(pDef->strValorPAN(QStringLiteral("FECHA"), obj, QStringLiteral("C")), strU("05-03-2006"));
        EXPECT_EQ(pDef->strValorPAN(QStringLiteral("FECHA"), obj, QStringLiteral("E")), strU(strEuskera));
        for (const char* strIdioma : {"C", "E"}) {
            Mascara colImp;
            EXPECT_TRUE(pGestor->booObtenerMAC_IMP(obj, QStringLiteral("DEC582"), colImp, false, strU(strIdioma)));
            // Mask keys are "K_" plus CONTADOR: 103 is FECHA and 101 is IMPORTE.
            EXPECT_EQ(*colImp.Item(QStringLiteral("K_103")),
                      strU(qstrcmp(strIdioma, "E") == 0 ? strEuskera : "05-03-2006"));
            // Everything else prints as in the main program's build.
            EXPECT_EQ(*colImp.Item(QStringLiteral("K_101")), strU("1.234,50"));
        }
        // Without a language argument, as the print module calls it.
        Mascara colSinIdioma;
        // Leaving the language out has to give the Spanish form in both builds.
        EXPECT_TRUE(pGestor->booObtenerMAC_IMP(obj, QStringLiteral("DEC582"), colSinIdioma));
        EXPECT_EQ(*colSinIdioma.Item(QStringLiteral("K_103")), strU("05-03-2006"));
    }
    EXPECT_EQ(registro->Count(), 0);
}

// ModImp reads VAL_DEF as a plain number and keeps four decimals: "0.00015" lies halfway and goes
// to the even 0.0002, while "0.00005" goes to 0. Principal rounds to the property's 2 decimals and
// takes a comma as the decimal mark, so "12,5" is 12.5 there and 12 in ModImp.
TEST(ConstruccionModImp, ImportesPorDefectoComoNumerosSinRedondear) {
    struct Caso { const char* strValDef; const char* strModImp; const char* strPrincipal; };
    const Caso kCasos[] = {
        {"12.345", "12.345", "12.35"},      // not rounded to the property's 2 decimals
        {"0", "0", "0"},
        {"", "0", "0"},
        {"   ", "0", "0"},
        {"abc", "0", "0"},
        {" 1.5 ", "1.5", "1.5"},
        {"0.00005", "0", "0"},              // the four decimals of a currency, halves to even
        {"0.00015", "0.0002", "0"},
        {"12.34567", "12.3457", "12.35"},
        {"-1.5e2", "-150", "-1.52"},
        {"12,5", "12", "12.5"},             // a plain number stops at the comma
        {"7.25xyz", "7.25", "7.25"},
    };
    QStringList lstFilas;
    // Case i becomes property P(i+1), with the same number as ORDEN; the twelve cases stay below
    // the 99 and 100 used by the two rows that follow.
    for (size_t i = 0; i < std::size(kCasos); ++i)
        lstFilas.append(QStringLiteral("M|%1|P%1|||CUR||%2||||||IMPORTE|2|||||||").arg(i + 1).arg(strU(kCasos[i].strValDef)));
    lstFilas.append(QStringLiteral("M|99|L|||LNG||2.5||||||ENTERO||||||||"));
    lstFilas.append(QStringLiteral("M|100|B|||BOO||S||||||LOGICO||||||||"));

    plataforma::RegistroMensajesEnUso registro;
    clsgestorObjetos gestorModImp(Construccion::ModImp);
    clsgestorObjetos gestorPrincipal(Construccion::Principal);
    ASSERT_TRUE(booCargar(gestorModImp, lstFilas));
    ASSERT_TRUE(booCargar(gestorPrincipal, lstFilas));
    const ObjetoMemoria objModImp = objCrear(gestorModImp, QStringLiteral("M"));
    const ObjetoMemoria objPrincipal = objCrear(gestorPrincipal, QStringLiteral("M"));
    for (size_t i = 0; i < std::size(kCasos); ++i) {
        SCOPED_TRACE(kCasos[i].strValDef);
        const QString strPropiedad = QStringLiteral("P%1").arg(i + 1);
        EXPECT_EQ(gestorModImp.varValorDefecto(QStringLiteral("M"), strPropiedad), Variante(cur(kCasos[i].strModImp)));
        // The default must come out the same from the definition and from an object created with
        // it.
        EXPECT_EQ(*objModImp.Item(strPropiedad), Variante(cur(kCasos[i].strModImp)));
        EXPECT_EQ(gestorPrincipal.varValorDefecto(QStringLiteral("M"), strPropiedad), Variante(cur(kCasos[i].strPrincipal)));
        EXPECT_EQ(*objPrincipal.Item(strPropiedad), Variante(cur(kCasos[i].strPrincipal)));
    }
    // Defaults of the other types do not depend on the build: "2.5" in an LNG property gives 2,
    // and "S" in a BOO property gives true.
    for (const ObjetoMemoria* pObj : {&objModImp, &objPrincipal}) {
        EXPECT_EQ(*pObj->Item(QStringLiteral("L")), Variante(qint32(2)));
        EXPECT_EQ(*pObj->Item(QStringLiteral("B")), Variante(true));
    }
    EXPECT_EQ(registro->Count(), 0);
}

// A repeated CONTADOR does not stop the load, unlike a repeated PARTIDA; it fails when the mask is
// built. Both properties map to K_7, so the first value stays and the second is refused.
TEST(ConstruccionModImp, ContadorRepetidoEnLaMascaraDeImpresion) {
    plataforma::RegistroMensajesEnUso registro;
    clsgestorObjetos gestor(Construccion::ModImp);
    ASSERT_TRUE(booCargar(gestor, {"C|1|S|||LNG||4|||7|||ENTERO||||||||", "C|2|T|||LNG||5|||7|||ENTERO||||||||"}));
    Mascara colImp;
    EXPECT_FALSE(gestor.booObtenerMAC_IMP(objCrear(gestor, QStringLiteral("C")), QStringLiteral("C"), colImp));
    EXPECT_EQ(colImp.Count(), 1);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Obtener MAC"));
}

}  // namespace
