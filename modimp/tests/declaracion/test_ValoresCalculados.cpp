// The values a return's form, barcode and filing file get from the print module: by the kind of run,
// the result and the bank account, and the texts derived from the period, the heading and the phone.

#include "ayuda_declaracion.h"

#include "modimp/FuncionesModImp.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Sistema.h"

#include <gtest/gtest.h>

using namespace ayuda_declaracion;
using plataforma::Variante;
using soporte_pruebas::cur;

namespace {

// OTROS, DEC582 and DECLARANTE are read from conj, XMLIMP from conjInternet. The test of derived
// texts picks the value set by comparing the object's name with kXMLIMP.
const QString kOTROS = QStringLiteral("OTROS");
const QString kDEC582 = QStringLiteral("DEC582");
const QString kDECLARANTE = QStringLiteral("DECLARANTE");
const QString kXMLIMP = QStringLiteral("XMLIMP");

// One computation over a return of the fixture, with a stopped clock.
struct Calculo {
    // The computation works on two value sets of one environment. Only conj is filled here with
    // the return; the values checked in conjInternet are those that booCalcular leaves there.
    // Tests override single properties after construction and before booCalcular, so each one
    // states only what differs from the fixture.
    explicit Calculo(bool p_booInternet, const char* p_strIdioma = "C")
        : ent(Entorno::Opciones{p_booInternet, strU(p_strIdioma), {}}) {
        conj = ent.conjNuevo();
        conjInternet = ent.conjNuevo();
        RellenarDeclaracionCorrecta(ent, conj);
        // What the exchange file carried.
        ent.Poner(conj, kOTROS, strU("PIE_PAG"), strU("2100-0418-45-0200051332"));
    }
    // Runs the computation once over whatever the two sets hold by then. An environment that is
    // not ready adds a failure of its own, so that a test expecting false cannot pass for that
    // reason.
    bool booCalcular(bool p_booZrm = false) {
        if (!ent.m_booListo) {
            ADD_FAILURE() << "entorno sin preparar";
            return false;
        }
        // The fixed clock has to be a named local, in force until the call below returns, because
        // the entry dates are taken from it.
        plataforma::ServicioEnUso<plataforma::IReloj, plataforma::RelojFijo> reloj(
            QDateTime(QDate(2006, 7, 5), QTime(9, 8, 7)));
        // The kind of run is worked out from the parameter F_INTERNET, not from the constructor's
        // flag: an empty value, which Qt compares equal to QString(), means a print run.
        return ent.m_mi.booObtenerValoresCalculados(
            conj, conjInternet, ent.m_parametros.strParametro(strU("F_INTERNET")) != QString(), p_booZrm);
    }
    // Readers for after booCalcular. O, vO and D look in conj and X in conjInternet; vO gives the
    // Variante itself, for values checked as numbers or amounts instead of text.
    QString O(const char* p) const { return ent.strValor(conj, kOTROS, strU(p)); }
    Variante vO(const char* p) const { return ent.varValor(conj, kOTROS, strU(p)); }
    QString D(const char* p) const { return ent.strValor(conj, kDECLARANTE, strU(p)); }
    QString X(const char* p) const { return ent.strValor(conjInternet, kXMLIMP, strU(p)); }
    void Total(const char* p_strTotal) { ent.Poner(conj, kDEC582, strU("GP10_TOTAL"), cur(p_strTotal)); }
    // Stores the four parts exactly as given, with no padding or checks. The computation rewrites
    // these same properties, so reading them through D afterwards gives the final parts and not
    // the input.
    void Banco(const char* e, const char* s, const char* d, const char* c) {
        ent.Poner(conj, kDECLARANTE, strU("ENTIDAD"), strU(e));
        ent.Poner(conj, kDECLARANTE, strU("SUCURSAL"), strU(s));
        ent.Poner(conj, kDECLARANTE, strU("DC"), strU(d));
        ent.Poner(conj, kDECLARANTE, strU("CUENTA"), strU(c));
    }

    // Must stay declared before the value sets: members are built in this order and destroyed in
    // reverse, so the sets go before the environment that created them.
    Entorno ent;
    gestor_objetos::ConjuntoValores conj, conjInternet;
};

// The payment and account values by the kind of run, the result and the account given.
TEST(ValoresCalculados, PagoYCuentaSegunPresentacion) {
    // The rows below are filled by position, so a new field or a change of order here means
    // changing every row.
    struct Caso {
        const char* strNombre;
        bool booInternet;
        const char* strTotal;
        const char* strBanco[4];
        // PDF_TIPO_ENTRADA, PDF_TIPO_OPERACION, DOMIC_PDF, CUENTA_COMPLETA, PIE_PAG
        const char* strOtros[5];
        // The parts as the computation leaves them, in the order ENTIDAD, SUCURSAL, DC, CUENTA,
        // the same as strBanco.
        const char* strBancoFinal[4];
        // XML_RDO_XML, XML_FP_XML (0: not written), XML_IMP_TOT, XML_FORMA_PAGO, XML_RESULTADO, XML_TIPO_RESULTADO
        int intRdo, intFp;
        // The first text is read from OTROS in the return's set, the other three from XMLIMP in
        // the filing set.
        const char* strXml[4];
    };
    // One centimo is the smallest result that is not zero, so it marks where the codes change. A
    // zero result clears even a complete account. Blank or all-zero parts count as no account,
    // which turns the XML_FP_XML of a positive result from 2 into 1. CUENTA_COMPLETA is 20
    // characters wide in each row: 0030, 1234, 66 and 1234567890 joined, or zeros with two spaces
    // in place of the DC.
    const Caso kCasos[] = {
        {"envio, resultado cero",
         true,
         "0",
         {"2100", "0418", "45", "0200051332"},
         {"D", "1", "0", "00000000  0000000000", "2100-0418-45-0200051332"},
         {"", "", "", ""},
         2,
         3,
         {"0,00", "", "0,00", ""}},
        // The entity given as 30 is printed with four digits, the payment text keeps it as given.
        {"envio, un centimo, con cuenta",
         true,
         "0.01",
         {"30", "1234", "66", "1234567890"},
         {"R", "3", "1", "00301234661234567890", "0030-1234-66-1234567890"},
         {"0030", "1234", "66", "1234567890"},
         3,
         2,
         {"0,01", "30-1234-66-1234567890", "0,01", "I"}},
        {"envio, con resultado, sin cuenta",
         true,
         "1234.5",
         {"", "0", " ", "0000000000"},
         {"R", "3", "0", "00000000  0000000000", "2100-0418-45-0200051332"},
         {"", "", "", ""},
         3,
         1,
         {"1.234,50", "M156", "1.234,50", "I"}},
        // A print run never prints or encodes an account, whatever the exchange file carried.
        {"impresion, un centimo, con cuenta",
         false,
         "0.01",
         {"30", "1234", "66", "1234567890"},
         {"F", "3", "0", "00000000  0000000000", ""},
         {"", "", "", ""},
         0,
         0,
         {"", "", "", ""}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        Calculo calc(c.booInternet);
        calc.Total(c.strTotal);
        calc.Banco(c.strBanco[0], c.strBanco[1], c.strBanco[2], c.strBanco[3]);
        ASSERT_TRUE(calc.booCalcular());
        EXPECT_EQ(calc.O("PDF_TIPO_ENTRADA"), strU(c.strOtros[0]));
        EXPECT_EQ(calc.O("PDF_TIPO_OPERACION"), strU(c.strOtros[1]));
        EXPECT_EQ(calc.O("DOMIC_PDF"), strU(c.strOtros[2]));
        EXPECT_EQ(calc.O("CUENTA_COMPLETA"), strU(c.strOtros[3]));
        EXPECT_EQ(calc.O("PIE_PAG"), strU(c.strOtros[4]));
        EXPECT_EQ(calc.vO("PDF_RESULTADO"), Variante(cur(c.strTotal)));
        const char* const kPartes[] = {"ENTIDAD", "SUCURSAL", "DC", "CUENTA"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(calc.D(kPartes[i]), strU(c.strBancoFinal[i])) << kPartes[i];
        EXPECT_EQ(calc.vO("XML_RDO_XML").lngValor(), c.intRdo);
        EXPECT_EQ(calc.vO("XML_FP_XML").lngValor(), c.intFp);
        EXPECT_EQ(calc.O("XML_IMP_TOT"), strU(c.strXml[0]));
        EXPECT_EQ(calc.X("XML_FORMA_PAGO"), strU(c.strXml[1]));  // its default is empty
        EXPECT_EQ(calc.X("XML_RESULTADO"), strU(c.strXml[2]));
        EXPECT_EQ(calc.X("XML_TIPO_RESULTADO"), strU(c.strXml[3]));
        // From here on the values depend on the kind of run alone, not on the result or the
        // account. XML_ELEM is two spaces when filing, which is not the same as empty.
        EXPECT_EQ(calc.O("XML_ELEM"), c.booInternet ? strU("  ") : QString());
        EXPECT_EQ(calc.O("DAT_PDF"), c.booInternet ? QString() : strU("P"));
        EXPECT_EQ(calc.O("LEIDO_PDF"), c.booInternet ? QString() : strU("S"));
        EXPECT_EQ(calc.O("PDF_CAJA"), c.booInternet ? strU("INTERNET") : QString());
        EXPECT_EQ(calc.O("PDF_ORIGEN_GRAB"), c.booInternet ? strU("2") : strU("1"));
        // A computation can return true and still have shown a box, so the register is checked
        // too; its last text is printed on failure.
        EXPECT_EQ(calc.ent.m_registro->Count(), 0) << calc.ent.m_registro->Ultimo().strTexto.toStdString();
    }
}

// The same return is computed with the ZRM flag off and on. PDF_ORIGEN_PDF is the one value
// expected to change; the others must be the same in both passes.
TEST(ValoresCalculados, FechasEjercicioOrigenYVersion) {
    for (const bool booZrm : {false, true}) {
        Calculo calc(true);
        ASSERT_TRUE(calc.booCalcular(booZrm));
        // The stopped clock's 5 July 2006 with a four-digit year, then with a two-digit one.
        EXPECT_EQ(calc.O("PDF_FEC_INGRESO_8"), strU("20060705"));
        EXPECT_EQ(calc.O("PDF_FEC_INGRESO_6"), strU("060705"));
        EXPECT_EQ(calc.O("EJER_PREIMP"), strU("06"));
        EXPECT_EQ(calc.O("PDF_EJERCICIO_GB"), strU("06"));
        EXPECT_EQ(calc.O("PDF_ORIGEN_PDF"), booZrm ? strU("1") : strU("2"));
        // The build mark of the label comes from the parameter file, which has no ZRM: "2".
        EXPECT_EQ(calc.O("VERSION"), modimp::strEtiquetaVersion(&calc.ent.m_parametros, strU("2006")));
        // The line above compares the label with the module's own function, so a change in that
        // function would go unnoticed there; this fixed ending catches it.
        EXPECT_TRUE(calc.O("VERSION").endsWith(strU(" 2-2006"))) << calc.O("VERSION").toStdString();
        EXPECT_EQ(calc.X("XML_MODELO"), strU("582"));
        EXPECT_EQ(calc.ent.varValor(calc.conjInternet, kXMLIMP, strU("XML_EJERCICIO")), Variante(qint32(2006)));
        EXPECT_EQ(calc.X("XML_ORIGEN"), strU("KTQ58206"));
        EXPECT_EQ(calc.X("XML_NIF"), strU("12345678Z"));
        EXPECT_EQ(calc.X("XML_NOMBRE"), strU("PEREZ LOPEZ JUAN"));
        EXPECT_EQ(calc.X("XML_PERIODO"), strU("M151"));
        EXPECT_EQ(calc.X("XML_COD_PERIODO"), strU("2"));
    }
}

// Each row changes one input of a correct return and checks the texts derived from it. The run is
// always a filing one, because some of them are read from XMLIMP.
TEST(ValoresCalculados, PeriodoEpigrafeTelefonoIdiomaYEtiqueta) {
    struct Caso {
        const char* strPropiedad;  // a DEC582 or DECLARANTE property, or the parameter TIPO_ORIGEN
        Variante var;
        // Used by the TELEFONO rows only: the number expected in TELEFONO_PDF. The other rows
        // leave it empty and it is not looked at.
        const char* strResultado;
        QStringList lstEsperados;  // "OBJECT.PROPERTY=text"
    };
    // Only the first character of PERIODO counts: 1T gives code 1 and text M150, and 4 gives M153.
    // Other codes print dashes but are still passed on as they are. EPIGRAFE splits after its
    // first digit, 4123 into 4 and 123; with nothing left over, the form's rest is empty and the
    // XML one is 0. TELEFONO keeps its digits as a number, or 0 if it has none. Only a capital E
    // keeps IDIOMA as E.
    const Caso kCasos[] = {
        // The period code goes to the filing value set and, for the return's own block, to the return.
        {"PERIODO",
         strU("1T"),
         "",
         {strU("OTROS.IMP_LIT_PERIODO=M150"), strU("XMLIMP.XML_COD_PERIODO=1"), strU("OTROS.XML_PER_XML=1")}},
        {"PERIODO",
         strU("4"),
         "",
         {strU("OTROS.IMP_LIT_PERIODO=M153"), strU("XMLIMP.XML_COD_PERIODO=4"), strU("OTROS.XML_PER_XML=4")}},
        {"PERIODO",
         strU("5"),
         "",
         {strU("OTROS.IMP_LIT_PERIODO=----------------"), strU("XMLIMP.XML_COD_PERIODO=5"),
          strU("OTROS.XML_PER_XML=5")}},
        {"PERIODO",
         strU(""),
         "",
         {strU("OTROS.IMP_LIT_PERIODO=----------------"), strU("XMLIMP.XML_COD_PERIODO="), strU("OTROS.XML_PER_XML=")}},
        {"PERIODO",
         strU("T"),
         "",
         {strU("OTROS.IMP_LIT_PERIODO=----------------"), strU("XMLIMP.XML_COD_PERIODO=T"),
          strU("OTROS.XML_PER_XML=T")}},
        {"EPIGRAFE",
         qint32(4123),
         "",
         {strU("OTROS.AP_EPI_TODO=4123"), strU("OTROS.AP_EPI_CLAVE=4"), strU("OTROS.AP_EPI_RESTO=123"),
          strU("OTROS.AP_EPI_RESTO_XML=123")}},
        {"EPIGRAFE",
         qint32(7),
         "",
         {strU("OTROS.AP_EPI_TODO=7"), strU("OTROS.AP_EPI_CLAVE=7"), strU("OTROS.AP_EPI_RESTO="),
          strU("OTROS.AP_EPI_RESTO_XML=0")}},
        {"EPIGRAFE",
         qint32(0),
         "",
         {strU("OTROS.AP_EPI_TODO="), strU("OTROS.AP_EPI_CLAVE="), strU("OTROS.AP_EPI_RESTO="),
          strU("OTROS.AP_EPI_RESTO_XML=0")}},
        {"EPIGRAFE", qint32(-5), "", {strU("OTROS.AP_EPI_TODO="), strU("OTROS.AP_EPI_RESTO_XML=0")}},
        {"TELEFONO", strU(""), "0", {strU("OTROS.IMP_TELEFONO=")}},
        {"TELEFONO", strU("944 12 34 56"), "944123456", {strU("OTROS.IMP_TELEFONO=944 12 34 56")}},
        {"TELEFONO", strU("SIN"), "0", {strU("OTROS.IMP_TELEFONO=")}},
        {"IDIOMA", strU("e"), "", {strU("DEC582.IDIOMA=C")}},
        {"IDIOMA", strU("E"), "", {strU("DEC582.IDIOMA=E")}},
        {"IDIOMA", strU(""), "", {strU("DEC582.IDIOMA=C")}},
        {"TIPO_ORIGEN", strU(" c "), "", {strU("OTROS.ETIQUETA= C ")}},
        {"TIPO_ORIGEN", strU("X"), "", {strU("OTROS.ETIQUETA=I")}},
        {"TIPO_ORIGEN", strU(""), "", {strU("OTROS.ETIQUETA=I")}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strPropiedad) + "=" + c.var.strTexto().toStdString());
        Calculo calc(true);
        const QString strPropiedad = strU(c.strPropiedad);
        // TIPO_ORIGEN is a run parameter, not a property of the return. A new row for another
        // DECLARANTE property has to be added to the second condition, or its value would go into
        // DEC582 instead.
        if (strPropiedad == QLatin1String("TIPO_ORIGEN"))
            calc.ent.m_parametros.strParametro(strPropiedad, c.var.strValor());
        else if (strPropiedad == QLatin1String("EPIGRAFE") || strPropiedad == QLatin1String("TELEFONO"))
            calc.ent.Poner(calc.conj, kDECLARANTE, strPropiedad, c.var);
        else
            calc.ent.Poner(calc.conj, kDEC582, strPropiedad, c.var);
        ASSERT_TRUE(calc.booCalcular());
        if (strPropiedad == QLatin1String("TELEFONO")) {
            EXPECT_EQ(calc.vO("TELEFONO_PDF"), Variante(qint32(QByteArray(c.strResultado).toInt())));
        }
        // XMLIMP.XML_COD_PERIODO=5 is cut at the first point into the object XMLIMP and at the
        // equals sign into the property XML_COD_PERIODO. The whole text is then rebuilt with the
        // computed value, so a failure shows which property is wrong.
        for (const QString& strEsperado : c.lstEsperados) {
            const QString strObjeto = strEsperado.section(QLatin1Char('.'), 0, 0);
            const QString strProp = strEsperado.section(QLatin1Char('.'), 1).section(QLatin1Char('='), 0, 0);
            const auto& conj = strObjeto == kXMLIMP ? calc.conjInternet : calc.conj;
            EXPECT_EQ(
                strObjeto + QLatin1Char('.') + strProp + QLatin1Char('=') + calc.ent.strValor(conj, strObjeto, strProp),
                strEsperado);
        }
        EXPECT_EQ(calc.ent.m_registro->Count(), 0);
    }
}

TEST(ValoresCalculados, TextosDeAplazamientoDeudaYComplementaria) {
    struct Caso {
        bool booAplazam, booDeuda, booComplem;
        const char* strAplaDeuda;
        const char* strComplementaria;
    };
    // The last row fixes the precedence: with both flags set, the debt text M205 wins over the
    // deferral's M204. The complementary text depends on its own flag alone.
    const Caso kCasos[] = {
        {false, false, false, "", ""},
        {true, false, true, "M204", "COMPLEMENTARIA"},
        {false, true, false, "M205", ""},
        {true, true, false, "M205", ""},
    };
    for (const Caso& c : kCasos) {
        Calculo calc(false, "E");
        calc.ent.Poner(calc.conj, kOTROS, strU("APLAZAM"), c.booAplazam);
        calc.ent.Poner(calc.conj, kOTROS, strU("DEUDA"), c.booDeuda);
        calc.ent.Poner(calc.conj, kOTROS, strU("COMPLEM"), c.booComplem);
        ASSERT_TRUE(calc.booCalcular());
        // Messages in the run's language.
        QString strEsperado = strU(c.strAplaDeuda);
        // The table holds the message names for language C and this run is in E, so M204 becomes
        // E204. COMPLEMENTARIA is left out of the replacement: it is expected unchanged in E, and
        // its own M would be altered.
        strEsperado.replace(QLatin1Char('M'), QLatin1Char('E'));
        EXPECT_EQ(calc.O("IMP_LIT_APLA_DEUDA"), strEsperado);
        EXPECT_EQ(calc.O("IMP_LIT_COMPLEMENTARIA"), strU(c.strComplementaria));
    }
}

// A print date is a text the module composes: the same in both languages, on the form too.
TEST(ValoresCalculados, FechaImpresaIgualEnAmbosIdiomas) {
    // Gathers the form's text from each pass, so the comparison at the end also proves that both
    // languages were run.
    QStringList lstTextos;
    for (const char* strIdioma : {"C", "E"}) {
        Calculo calc(false, strIdioma);
        // The return's own language is set to match the run's, so that neither is left at another
        // value.
        calc.ent.Poner(calc.conj, kDEC582, strU("IDIOMA"), strU(strIdioma));
        ASSERT_TRUE(calc.booCalcular());
        // The day is 15 while the stopped clock stands at 5 July, so this is not the date of the
        // run.
        EXPECT_EQ(calc.ent.strValor(calc.conj, kDEC582, strU("IMP_FECHA")), strU("15 JULIO 2006"));
        gestor_objetos::Mascara mascara;
        modimp::clsDeclaracion582 dec;
        ASSERT_TRUE(dec.booObtenerMAC_IMP(calc.ent.m_gestor, calc.conj, mascara, false));
        // The mask is keyed by K_ and the property's counter, which is asked of the object manager
        // so that the test does not depend on a fixed number.
        const QString strClave =
            strU("K_") + QString::number(calc.ent.m_gestor.lngContador(kDEC582, strU("IMP_FECHA")));
        // Item gives a pointer, which has to be checked before the next line reads through it.
        ASSERT_TRUE(mascara.Item(strClave));
        lstTextos << *mascara.Item(strClave);
    }
    EXPECT_EQ(lstTextos, (QStringList{strU("15 JULIO 2006"), strU("15 JULIO 2006")}));
}

// No property of the print module is a date: none can print differently by language.
TEST(ValoresCalculados, NingunaPropiedadEsDeTipoFecha) {
    const QStringList lstLineas = plataforma::strDe1252(soporte_pruebas::bytLeerFichero(strU(FICHERO_OBJ_PRO)))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Without this minimum, an empty or cut file would give the loop nothing to check and the test
    // would pass.
    ASSERT_GT(lstLineas.size(), 100);
    for (const QString& strLinea : lstLineas) {
        const QStringList lstCampos = strLinea.split(QLatin1Char('|'));
        // Guards the index below: a short line stops the test here instead of being read past its
        // end.
        ASSERT_GE(lstCampos.size(), 22) << strLinea.toStdString();
        EXPECT_NE(lstCampos[13], strU("FECHA")) << strLinea.toStdString();
    }
}

// A missing object fails the steps that need it, each shown; the others are still computed.
TEST(ValoresCalculados, UnObjetoQueFaltaNoDetieneLosDemasValores) {
    Calculo calc(true);
    // Has to come before the computation, so that the steps writing to XMLIMP find no object.
    calc.conjInternet.Remove(kXMLIMP);
    EXPECT_FALSE(calc.booCalcular());
    // At least one, since several steps need the object and each may show its own box; all must
    // carry the same title.
    EXPECT_GE(calc.ent.m_registro->Count(), 1);
    for (const QString& strTitulo : calc.ent.lstTitulos()) EXPECT_EQ(strTitulo, strU("Obtener Valores Calculados"));
    // Both values live in OTROS of the return's set, which is still whole. They are what shows
    // that the failed steps did not stop the rest.
    EXPECT_EQ(calc.O("PDF_TIPO_ENTRADA"), strU("D"));
    EXPECT_EQ(calc.O("IMP_LIT_PERIODO"), strU("M151"));
}

}  // namespace
