/*
 * Checks how clsProcesadorFicheros reads fixed-width records: which loaded format a record belongs
 * to, and the shapes it can be read into, from flat lists, name and value pairs and keyed maps to
 * one field as text, number or boolean. Definitions are loaded first, from the shared fixture file
 * or from short inline text; the reading calls then identify the record by its defining fields or
 * use a format given by name. Tests that care about warnings declare a RegistroMensajesEnUso
 * before the calls and read the message count and last title from it. The closing tests cover
 * table row counts and the splitting of delimited lines, which needs no loaded format.
 */
#include "plataforma/Mensajes.h"
#include "ayudas_pruebas.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using namespace gestor_ficheros;
using pruebas_ficheros::booCargarTexto;
using pruebas_ficheros::lstClaves;
using pruebas_ficheros::lstValores;
using soporte_pruebas::lstTextos;

namespace {

// A record of format R01 of the fixture, field by field.
const QStringList kCamposR01 = {
    QStringLiteral("R01"),       QStringLiteral("12345678Z"), QStringLiteral("-00000123456"), QStringLiteral("0000005000"),
    QStringLiteral("+012.500"),  QStringLiteral("012.500"),   QStringLiteral("20060415"),     QStringLiteral("00042"),
    QStringLiteral("-00007"),    QStringLiteral("+00001500"), QStringLiteral("0002500"),      QStringLiteral("*\\+0009#"),
    QStringLiteral("*@+00042#"), QStringLiteral("*&+00001#"), QStringLiteral("*@-0007#"),     QStringLiteral("*&+0003#"),
    QStringLiteral("    "),
};
// The fields are joined with no separator, so the width of a field is simply the length of its
// literal. Making one literal longer or shorter shifts all the fields after it and breaks offsets
// used further down, such as left(101), which is where NE ends (92 characters before it plus its
// own 9).
const QString kRegistroR01 = kCamposR01.join(QString());
// R02: type, three table rows of code (2) and value (5), total (6).
const QString kRegistroR02 = QStringLiteral("R02") + QStringLiteral("0100150") + QStringLiteral("0200275")
                             + QStringLiteral("0000000") + QStringLiteral("+00425");

// Googletest builds a new fixture object for each test, so formats changed or added in one test
// cannot leak into another. A failed ASSERT in SetUp also keeps the test body from running, so the
// tests can count on the definitions being loaded.
class LecturaRegistros : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba())); }
    clsProcesadorFicheros m_objProcesador;
};

}  // namespace

TEST_F(LecturaRegistros, IdentificaSinMirarCajaNiBlancos) {
    // The widths 3+9+12+10+8+7+8+5+6+9+7+8+9+9+8+8+4 add up to 130. A stray character in the
    // literals stops the test here instead of showing up later as a puzzling identification
    // failure.
    ASSERT_EQ(kRegistroR01.size(), 130);
    struct Caso { QString strRegistro; const char* strFormato; };
    // An empty expected name means that no format takes the record. The type is compared without
    // regard to case, so "r02" gives R02, and the answer is the name as defined, not as written in
    // the record.
    const Caso kCasos[] = {
        {kRegistroR01, "R01"},
        {QStringLiteral("r02") + kRegistroR02.mid(3), "R02"},
        {QStringLiteral(" R0") + kRegistroR01.mid(3), ""},   // the slot holds " R0", not R01
        {QStringLiteral("R0"), ""},
        {QStringLiteral("R03xxxx"), ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRegistro.toStdString());
        EXPECT_EQ(m_objProcesador.strFormato(c.strRegistro), QString::fromUtf8(c.strFormato));
    }

    clsProcesadorFicheros objBlancos;
    // The defining slot is five characters wide, so it takes " aA  " from the record, while the
    // fixed value is "  aa ". Both come down to the same two letters once outer blanks and case
    // are set aside. RESTO has no fixed value and receives "zz", which has no say in the result.
    ASSERT_TRUE(booCargarTexto(objBlancos, QStringLiteral("AAA|-|TIPO|TXT|5|  aa |S\nAAA|-|RESTO|TXT|2")));
    EXPECT_EQ(objBlancos.strFormato(QStringLiteral(" aA  zz")), QStringLiteral("AAA"));
}

// The field lines here read: format, counter or "-", field name, type, length, fixed value, and S
// when the field defines the record type. A format matches when all its defining fields match, so
// one with none matches any record, and load order settles ties.
TEST(IdentificacionRegistros, PrimerFormatoEnOrdenDeCarga) {
    struct Caso { const char* strDefinicion; const char* strRegistro; const char* strFormato; };
    const Caso kCasos[] = {
        // both match: the one loaded first wins
        {"A|-|T|TXT|1|X|S\nB|-|T|TXT|1|X|S", "X", "A"},
        // a format without defining fields, loaded first, takes everything
        {"TODO|-|T|TXT|1\nB|-|T|TXT|1|X|S", "X", "TODO"},
        // loaded last it takes only what the others leave
        {"B|-|T|TXT|1|X|S\nTODO|-|T|TXT|1", "X", "B"},
        {"B|-|T|TXT|1|X|S\nTODO|-|T|TXT|1", "Y", "TODO"},
        // an empty fixed value matches a blank slot and a record that ends before it
        {"V|-|T|TXT|1|A|S\nV|-|U|TXT|2||S", "A", "V"},
        {"V|-|T|TXT|1|A|S\nV|-|U|TXT|2||S", "A  ", "V"},
        {"V|-|T|TXT|1|A|S\nV|-|U|TXT|2||S", "Axy", ""},
        // fields inside tables never take part
        {"T|TAB|F|1|1\nT|1|D|TXT|1|Z|S", "Q", "T"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strDefinicion) + " / " + c.strRegistro);
        clsProcesadorFicheros objProcesador;
        ASSERT_TRUE(booCargarTexto(objProcesador, QString::fromUtf8(c.strDefinicion)));
        EXPECT_EQ(objProcesador.strFormato(QString::fromUtf8(c.strRegistro)), QString::fromUtf8(c.strFormato));
    }
}

TEST(IdentificacionRegistros, LetrasQueCambianEnMayusculas) {
    struct Caso { const char* strDefinicion; QString strRegistro; const char* strFormato; };
    const Caso kCasos[] = {
        // the capitals of a letter may be longer than the letter, or plain ASCII from outside it
        {"SS|-|T|TXT|2|SS|S", QStringLiteral("ß"), "SS"},
        {"SS|-|T|TXT|2|SS|S", QStringLiteral("ß "), "SS"},
        {"SS|-|T|TXT|2|SS|S", QStringLiteral("S"), ""},
        {"SI|-|T|TXT|2|SI|S", QStringLiteral("sı"), "SI"},
        {"SI|-|T|TXT|2|SI|S", QStringLiteral("ſI"), "SI"},
        {"SI|-|T|TXT|2|SI|S", QStringLiteral("Sİ"), ""},
        // a fixed value with letters outside ASCII, in either case
        {"NA|-|T|TXT|2|ña|S", QStringLiteral("ÑA"), "NA"},
        {"NA|-|T|TXT|2|ña|S", QStringLiteral("ña"), "NA"},
        {"NA|-|T|TXT|2|ña|S", QStringLiteral("NA"), ""},
        // lower case at the first letter or after it; a first letter that differs in any case
        {"AB|-|T|TXT|2|AB|S", QStringLiteral("aB"), "AB"},
        {"AB|-|T|TXT|2|AB|S", QStringLiteral("Ab"), "AB"},
        {"AB|-|T|TXT|2|AB|S", QStringLiteral("xb"), ""},
        {"AB|-|T|TXT|2|AB|S", QStringLiteral("BB"), ""},
        // a record shorter than the value, or a value shorter than its slot
        {"AB|-|T|TXT|2|AB|S", QStringLiteral("A"), ""},
        {"A|-|T|TXT|3|A|S", QStringLiteral("a  x"), "A"},
        {"A|-|T|TXT|3|A|S", QStringLiteral("aa"), ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strDefinicion) + " / " + c.strRegistro.toStdString());
        clsProcesadorFicheros objProcesador;
        ASSERT_TRUE(booCargarTexto(objProcesador, QString::fromUtf8(c.strDefinicion)));
        EXPECT_EQ(objProcesador.strFormato(c.strRegistro), QString::fromUtf8(c.strFormato));
    }
}

// Identification must follow the live field objects. Should anything be kept between calls to
// speed it up, it has to be renewed after each of the four kinds of change made here: new
// properties, a dropped defining mark, assignment from another field, and a new layout.
TEST(IdentificacionRegistros, SigueLaDefinicionActualDeLosCampos) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(booCargarTexto(objProcesador, QStringLiteral("A|-|T|TXT|1|X|S\nB|-|T|TXT|1|Y|S")));
    const auto objA = *objProcesador.colFormatos().Item(QStringLiteral("A"));
    // This first call matters beyond its result: it identifies a record before any change is made,
    // so a value remembered from it would make the checks below fail.
    EXPECT_EQ(objProcesador.strFormato(QStringLiteral("Y")), QStringLiteral("B"));

    // A field defined anew after records were identified: the next record sees the new value.
    const auto objCampoA = objA->objCampo(QStringLiteral("T"));
    const QStringList lstCampo = {QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("T"), QStringLiteral("TXT"),
                                  QStringLiteral("1"), QStringLiteral("Y"), QStringLiteral("S")};
    // The columns are passed in the order of a definition line and filled up with empty texts to
    // twelve. Items count from 1, so Item(7) further down is the S that marks the field as
    // defining.
    Mascara colColumnas;
    for (const QString& str : lstCampo) colColumnas.Add(str);
    while (colColumnas.Count() < 12) colColumnas.Add(QString());
    objCampoA->AsignarPropiedades(colColumnas, false);
    // A and B now both ask for Y, and A wins because it was loaded first. X, which A took before
    // the change, is left without a format.
    EXPECT_EQ(objProcesador.strFormato(QStringLiteral("Y")), QStringLiteral("A"));
    EXPECT_EQ(objProcesador.strFormato(QStringLiteral("X")), QString());

    // No longer defining the type, the field lets A take every record.
    *colColumnas.Item(7) = QStringLiteral("N");
    objCampoA->AsignarPropiedades(colColumnas, false);
    EXPECT_EQ(objProcesador.strFormato(QStringLiteral("X")), QStringLiteral("A"));

    // Assigned over by another field, it holds that field's value.
    const auto objB = *objProcesador.colFormatos().Item(QStringLiteral("B"));
    *objCampoA = *objB->objCampo(QStringLiteral("T"));
    // The copy brings back the fixed value Y together with the defining mark, so A stops taking
    // every record and X is again unidentified.
    EXPECT_EQ(objProcesador.strFormato(QStringLiteral("X")), QString());
    EXPECT_EQ(objProcesador.strFormato(QStringLiteral("Y")), QStringLiteral("A"));

    // A field added before it moves it once the format is laid out again.
    Mascara colNuevo;
    for (const char* str : {"A", "1", "DELANTE", "TXT", "2"}) colNuevo.Add(QString::fromUtf8(str));
    while (colNuevo.Count() < 12) colNuevo.Add(QString());
    // DELANTE is two characters wide and goes in front of T. The start positions are worked out by
    // booAgregar_LngIni_Campos, so it has to run after the field is added; T then begins at the
    // third character instead of the first.
    ASSERT_TRUE(objA->booAgregarCampo(colNuevo, false, QStringLiteral("T")));
    ASSERT_TRUE(objA->booAgregar_LngIni_Campos());
    // For "Y" the slot of T in A lies past the end of the record, so A no longer matches and B
    // takes it. In "zzY" the third character is Y, which suits A, while B looks at the first one
    // and finds z.
    EXPECT_EQ(objProcesador.strFormato(QStringLiteral("Y")), QStringLiteral("B"));
    EXPECT_EQ(objProcesador.strFormato(QStringLiteral("zzY")), QStringLiteral("A"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(LecturaRegistros, ListaPlanaConFilasDeTabla) {
    plataforma::RegistroMensajesEnUso registro;
    ColValores colDatos;
    // An old item is put in beforehand to show that the call empties the list; otherwise it would
    // appear ahead of R01 in the comparison.
    colDatos.Add(QStringLiteral("viejo"));
    EXPECT_TRUE(m_objProcesador.booFTO_COL(kRegistroR01, colDatos));
    EXPECT_EQ(lstValores(colDatos), kCamposR01);

    EXPECT_TRUE(m_objProcesador.booDescomponerRegistroDatos(kRegistroR02, colDatos));
    // A table row is one item that holds a list of its own, shown in brackets with "|" between its
    // fields. R02 therefore gives five items: the type, three rows and the total.
    EXPECT_EQ(lstValores(colDatos).join(QLatin1Char(',')),
              QStringLiteral("R02,[01|00150],[02|00275],[00|00000],+00425"));

    // Where the record ends, fields give empty texts: a row still gives its list of them.
    EXPECT_TRUE(m_objProcesador.booFTO_COL(kRegistroR02.left(12), colDatos));
    // Twelve characters hold the type (3), the first row (7) and the code of the second (2). The
    // value of row 2, all of row 3 and the total come out empty, yet the number of items stays at
    // five and the call still succeeds.
    EXPECT_EQ(lstValores(colDatos).join(QLatin1Char(',')), QStringLiteral("R02,[01|00150],[02|],[|],"));

    // An unidentified record fails with the list emptied and no message, so the return value is
    // the only sign the caller gets.
    EXPECT_FALSE(m_objProcesador.booFTO_COL(QStringLiteral("XYZ"), colDatos));
    EXPECT_EQ(colDatos.Count(), 0);
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(LecturaRegistros, ObligatorioVacioFaltaEnLaLista) {
    plataforma::RegistroMensajesEnUso registro;
    ColValores colDatos;
    // The record ends right after its type: the mandatory NIF is missing, the others are empty texts.
    EXPECT_FALSE(m_objProcesador.booFTO_COL(QStringLiteral("R01"), colDatos));
    // R01 has 17 fields and the missing NIF is left out rather than added as an empty text, which
    // makes 16. The items after it move up one place, so positions in the list cannot be trusted
    // once the call has returned false.
    EXPECT_EQ(colDatos.Count(), 16);
    EXPECT_EQ(lstValores(colDatos).mid(0, 2), QStringList({QStringLiteral("R01"), QString()}));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("El campo NIF es obligatorio. No tiene valor"));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Carga Maestro"));

    // Blanks are a value.
    registro->Limpiar();
    // Nine blanks after the type fill the NIF slot exactly. The mandatory check looks at whether
    // the record reaches the field, not at whether the text is blank.
    EXPECT_TRUE(m_objProcesador.booFTO_COL(QStringLiteral("R01         "), colDatos));
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(LecturaRegistros, ParesCampoValor) {
    plataforma::RegistroMensajesEnUso registro;
    ColPares colPares;
    EXPECT_TRUE(m_objProcesador.booFTO_CamposValoresCOL(kRegistroR02, colPares, QString()));
    QStringList lst;
    for (const auto& par : colPares) lst << *par.Item(QStringLiteral("CAMPO")) + QLatin1Char('=') + *par.Item(QStringLiteral("VALOR"));
    // Fields of a table row get the row number, counted from 1, after their name: VALOR in row 2
    // becomes VALOR2. That keeps the names apart in a flat list of pairs.
    EXPECT_EQ(lst.join(QLatin1Char(',')),
              QStringLiteral("TIPO=R02,CODIGO1=01,VALOR1=00150,CODIGO2=02,VALOR2=00275,CODIGO3=00,VALOR3=00000,TOTAL=+00425"));

    // Appends without emptying; a named format reads the record as that format.
    EXPECT_FALSE(m_objProcesador.booFTO_CamposValoresCOL(QStringLiteral("R02"), colPares, QStringLiteral("R01")));
    // Eight pairs remain from the first call (type, three rows of two fields, total). The second
    // adds 16, since R01 read from a three-character record again lacks its mandatory NIF.
    EXPECT_EQ(colPares.Count(), 8 + 16);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Carga Maestro Campos Valores"));
    EXPECT_FALSE(m_objProcesador.booFTO_CamposValoresCOL(kRegistroR02, colPares, QStringLiteral("R77")));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("FTO_Campos ValoresCOL"));
}

TEST_F(LecturaRegistros, MapaDeContadores) {
    plataforma::RegistroMensajesEnUso registro;
    Mascara colMac;
    QString strFormato;
    // strFormato works both ways: empty on entry, it asks for identification and receives the name
    // found; filled in, it decides the format. It must be cleared before a reused variable is to
    // identify again.
    EXPECT_TRUE(m_objProcesador.booFTO_MAC(kRegistroR01, colMac, strFormato));
    EXPECT_EQ(strFormato, QStringLiteral("R01"));
    ASSERT_EQ(colMac.Count(), 15);  // the type and the filler have counter "-"
    // The keys are "K_" plus the counter of the field and are looked up without regard to case, as
    // the next lookup shows.
    EXPECT_EQ(*colMac.Item(QStringLiteral("K_1")), QStringLiteral("12345678Z"));
    EXPECT_EQ(*colMac.Item(QStringLiteral("k_12")), QStringLiteral("*@+00042#"));  // raw texts, markers included

    // Tables take no part; a named format is used as it is.
    strFormato = QStringLiteral("R02");
    EXPECT_TRUE(m_objProcesador.booFTO_MAC(kRegistroR02, colMac, strFormato));
    EXPECT_EQ(lstClaves(colMac), QStringList({QStringLiteral("K_22=+00425")}));
    strFormato = QStringLiteral("R01");
    EXPECT_TRUE(m_objProcesador.booFTO_MAC(kRegistroR02, colMac, strFormato));
    // With R01 imposed on an R02 record, the type is not checked: K_1 is just the nine characters
    // that follow the first three, "010015002".
    EXPECT_EQ(*colMac.Item(QStringLiteral("K_1")), kRegistroR02.mid(3, 9));
    EXPECT_EQ(registro->Count(), 0);

    strFormato = QStringLiteral("R77");
    EXPECT_FALSE(m_objProcesador.booFTO_MAC(kRegistroR01, colMac, strFormato));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("FTO_MAC"));

    clsProcesadorFicheros objRepetido;
    ASSERT_TRUE(booCargarTexto(objRepetido, QStringLiteral("D|5|A|TXT|1\nD|5|B|TXT|1")));
    strFormato.clear();
    EXPECT_FALSE(objRepetido.booFTO_MAC(QStringLiteral("xy"), colMac, strFormato));
    // Both fields carry counter 5, so the second key collides with the first. The map keeps the
    // value already there, "x", and the call reports the failure.
    EXPECT_EQ(lstClaves(colMac), QStringList({QStringLiteral("K_5=x")}));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Carga Maestro"));
}

TEST_F(LecturaRegistros, MapaDeObjetosYListaDePropiedades) {
    plataforma::RegistroMensajesEnUso registro;
    ColValores colMao;
    // A format name made only of blanks counts as not given, so the record is identified and the
    // name written back.
    QString strFormato = QStringLiteral("   ");
    EXPECT_TRUE(m_objProcesador.booFTO_MAO(kRegistroR02, colMao, strFormato));
    EXPECT_EQ(strFormato, QStringLiteral("R02"));
    // One unkeyed object map per table row, in item order.
    EXPECT_EQ(lstValores(colMao).join(QLatin1Char(',')),
              QStringLiteral("[[01|00150]],[[02|00275]],[[00|00000]],[+00425]"));
    EXPECT_EQ(colMao.strClave(4), QStringLiteral("DEC582"));
    const ColValores* pFila2 = colMao.Item(2)->col();
    // Reaching a table value takes three steps: the row item, the property under which the row is
    // stored (LINEA), and the field in it. Row items have no key, so they are found by position.
    EXPECT_EQ(pFila2->Item(QStringLiteral("LINEA"))->col()->Item(QStringLiteral("VALOR"))->strTexto(), QStringLiteral("00275"));

    strFormato.clear();
    EXPECT_TRUE(m_objProcesador.booFTO_MAO(kRegistroR01, colMao, strFormato));
    EXPECT_EQ(colMao.Count(), 2);
    EXPECT_EQ(colMao.Item(QStringLiteral("DECLARANTE"))->col()->Item(QStringLiteral("NIF"))->strTexto(), QStringLiteral("12345678Z"));
    // The 15 fields with an object are shared out as 1 for DECLARANTE and 14 for DEC582; the type
    // and the filler of the 17 are in neither.
    EXPECT_EQ(colMao.Item(QStringLiteral("DEC582"))->col()->Count(), 14);

    ColPares colMap;
    EXPECT_TRUE(m_objProcesador.booFTO_MAP(kRegistroR02, colMap));
    ASSERT_EQ(colMap.Count(), 1);  // tables are left out
    EXPECT_EQ(lstClaves(*colMap.Item(1)),
              QStringList({QStringLiteral("OBJETO=DEC582"), QStringLiteral("PROPIEDAD=TOTAL"), QStringLiteral("VALOR=+00425")}));
    EXPECT_EQ(registro->Count(), 0);

    clsProcesadorFicheros objRepetido;
    // Both fields name the same object O and property P in columns 10 and 11, so the second cannot
    // be stored next to the first and the call fails.
    ASSERT_TRUE(booCargarTexto(objRepetido, QStringLiteral("D|1|A|TXT|1|||||O|P\nD|2|B|TXT|1|||||O|P")));
    strFormato.clear();
    EXPECT_FALSE(objRepetido.booFTO_MAO(QStringLiteral("xy"), colMao, strFormato));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Carga Maestro"));
}

TEST_F(LecturaRegistros, UnCampoComoTexto) {
    struct Caso { QString strRegistro; const char* strCampo; const char* strTabla; int intFila; const char* strTexto; const char* strTitulo; };
    // An empty title means that no message is expected. Rows count from 1, so row 0 of a table is
    // refused. A field outside tables is given whole or not at all, and a table field is found
    // only when its table is named.
    const Caso kCasos[] = {
        {kRegistroR01, "NE", "", 0, "*@+00042#", ""},
        {kRegistroR01.left(100), "NE", "", 0, "", ""},    // the record ends one character before the field's end
        {kRegistroR01.left(101), "NE", "", 0, "*@+00042#", ""},
        {kRegistroR02, "VALOR", "LINEAS", 2, "00275", ""},
        {kRegistroR02.left(15), "VALOR", "LINEAS", 2, "002", ""},  // a table field gives the part present
        {kRegistroR02, "VALOR", "LINEAS", 0, "", "Posición Inicial"},
        {kRegistroR02, "", "", 0, "", "Extraer Campo"},
        {kRegistroR02, "NADA", "", 0, "", "Identificar Campo"},
        {kRegistroR02, "VALOR", "", 0, "", "Identificar Campo"},
        {QStringLiteral("XYZ"), "TIPO", "", 0, "", ""},     // no format identifies the record
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strCampo) + " " + c.strTabla + " " + std::to_string(c.intFila));
        plataforma::RegistroMensajesEnUso registro;
        EXPECT_EQ(m_objProcesador.strFTO_ExtraerCampo(c.strRegistro, QString::fromUtf8(c.strCampo), QString::fromUtf8(c.strTabla),
                                                      c.intFila),
                  QString::fromUtf8(c.strTexto));
        EXPECT_EQ(registro->Ultimo().strTitulo, QString::fromUtf8(c.strTitulo));
    }
    plataforma::RegistroMensajesEnUso registro;
    EXPECT_EQ(m_objProcesador.strFTO_ExtraerCampo(kRegistroR02, QStringLiteral("NIF"), QString(), 0, QStringLiteral("R01")),
              kRegistroR02.mid(3, 9));
    EXPECT_EQ(m_objProcesador.strFTO_ExtraerCampo(kRegistroR02, QStringLiteral("NIF"), QString(), 0, QStringLiteral("R77")), QString());
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("FTO_ExtraerCampo"));
    // Field names ignore case, and a table name of blanks is taken as no table.
    EXPECT_EQ(m_objProcesador.strFTO_ExtraerCampo(kRegistroR01, QStringLiteral("nif"), QStringLiteral("   "), 0), QStringLiteral("12345678Z"));
}

TEST(LecturaRegistrosTipada, ValoresDeUnCampo) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(booCargarTexto(objProcesador, QStringLiteral("V|-|TIPO|TXT|1|V|S\nV|1|C|TXT|12")));
    // Values are padded with blanks to the 12 characters of field C, so "" stands for a blank
    // field that is present, not for a record that ends early.
    auto strReg = [](const char* p_strValor) { return QStringLiteral("V") + QString::fromUtf8(p_strValor).leftJustified(12); };

    struct Booleano { const char* strValor; bool booEsperado; };
    const Booleano kBooleanos[] = {{"S", true}, {" x ", true}, {"s", true}, {"X", true}, {"N", false}, {"", false}, {"1", false}};
    for (const Booleano& b : kBooleanos) {
        SCOPED_TRACE(b.strValor);
        EXPECT_EQ(objProcesador.booFTO_ExtraerCampo(strReg(b.strValor), QStringLiteral("C"), QString(), 0), b.booEsperado);
    }

    struct Importe { const char* strValor; bool booImporte; qint64 llDiezmilesimas; };
    // Amounts are compared in ten-thousandths. With booImporte true the last two digits are cents:
    // "00100" is 1.00, or 10000, and "-50" is -0.50, or -5000. With false the number is read as
    // written, so the same "00100" is 100, or 1000000.
    const Importe kImportes[] = {
        {"", true, 0},          {"000000000", true, 0},       {"00100", true, 10000},  {"00100", false, 1000000},
        {"000012345", true, 1234500}, {"-50", true, -5000},   {"12,5", false, 125000},  // regional decimal comma
    };
    for (const Importe& i : kImportes) {
        SCOPED_TRACE(i.strValor);
        EXPECT_EQ(objProcesador.curFTO_ExtraerCampo(strReg(i.strValor), QStringLiteral("C"), QString(), 0, i.booImporte).lngEscalado(),
                  i.llDiezmilesimas);
    }

    struct Decimal { const char* strValor; qint64 llDiezmilesimas; };
    // The decimal reading takes a point, not the regional comma. Digits past the fourth are
    // rounded with halves going to the even side: 0.00005 is half a unit and gives 0, 0.00015 is
    // one and a half and gives 2.
    const Decimal kDecimales[] = {{"", 0}, {"+0012.500", 125000}, {"-1.25", -12500}, {"7", 70000}, {"0.00005", 0}, {"0.00015", 2}};
    for (const Decimal& d : kDecimales) {
        SCOPED_TRACE(d.strValor);
        EXPECT_EQ(objProcesador.curFTO_ExtraerCampoDecimal(strReg(d.strValor), QStringLiteral("C"), QString(), 0).lngEscalado(),
                  d.llDiezmilesimas);
    }
    EXPECT_EQ(objProcesador.lngFTO_ExtraerCampo(strReg("000042"), QStringLiteral("C"), QString(), 0), 42);
    EXPECT_EQ(objProcesador.lngFTO_ExtraerCampo(strReg("-7"), QStringLiteral("C"), QString(), 0), -7);
    EXPECT_EQ(objProcesador.lngFTO_ExtraerCampo(strReg(""), QStringLiteral("C"), QString(), 0), 0);
    EXPECT_EQ(registro->Count(), 0);

    struct Erroneo { const char* strValor; int intTipo; };  // 0 integer, 1 amount, 2 decimal amount
    // Bad text gives zero plus exactly one message, whereas a blank field gives zero in silence,
    // so only the message tells them apart. "9999999999" has digits alone but exceeds a 32-bit
    // integer, and "1,5" fails only because type 2 expects a point.
    const Erroneo kErroneos[] = {{"*@+00042#", 1}, {"12A", 0}, {"9999999999", 0}, {"1,5", 2}, {"1.2.3", 2}, {"abc", 1}};
    for (const Erroneo& e : kErroneos) {
        SCOPED_TRACE(e.strValor);
        registro->Limpiar();
        const QString strRegistro = strReg(e.strValor);
        switch (e.intTipo) {
        case 0: EXPECT_EQ(objProcesador.lngFTO_ExtraerCampo(strRegistro, QStringLiteral("C"), QString(), 0), 0); break;
        case 1: EXPECT_TRUE(objProcesador.curFTO_ExtraerCampo(strRegistro, QStringLiteral("C"), QString(), 0, true).booCero()); break;
        default: EXPECT_TRUE(objProcesador.curFTO_ExtraerCampoDecimal(strRegistro, QStringLiteral("C"), QString(), 0).booCero());
        }
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("FTO_ExtraerCampo"));
    }
}

TEST_F(LecturaRegistros, FilasDeTablaYSusAvisos) {
    struct Caso { const char* strFormato; const char* strTabla; int intFilas; const char* strTexto; const char* strTitulo; };
    // A null text means the wording is not compared, only the title. The titles differ in small
    // details, such as the blank at the end of the one for an unknown format, and are matched
    // exactly.
    const Caso kCasos[] = {
        {"R02", "lineas", 3, "", ""},
        {"", "LINEAS", 0, "Nombre de Formato vácio", "Número Filas Tabla"},
        {"R77", "LINEAS", 0, nullptr, "Número Filas Tabla "},
        {"R02", "", 0, "Nombre de Tabla vácio", "Número de Filas Tabla"},
        {"R02", "OTRA", 0, nullptr, "Número filas Tabla"},
        {"R02", "TOTAL", 0, nullptr, "Número filas Tabla"},  // a field is not a table
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strFormato) + " " + c.strTabla);
        plataforma::RegistroMensajesEnUso registro;
        EXPECT_EQ(m_objProcesador.lngNumFilasTabla(QString::fromUtf8(c.strFormato), QString::fromUtf8(c.strTabla)), c.intFilas);
        EXPECT_EQ(registro->Ultimo().strTitulo, QString::fromUtf8(c.strTitulo));
        if (c.strTexto) {
            EXPECT_EQ(registro->Ultimo().strTexto, QString::fromUtf8(c.strTexto));
        }
    }
}

TEST(SeparacionLineas, LineasDelimitadas) {
    clsProcesadorFicheros objProcesador;
    struct Caso { const char* strLinea; const char* strSeparador; int intCampos; const char* strItems; };
    // intCampos is a minimum: shorter lines are filled up with empty items, so "A|B|" splits into
    // three and gets a fourth, and 0 adds none. Blanks, tabs and line ends around each item are
    // removed.
    const Caso kCasos[] = {
        {"A|B|", "|", 4, "A,B,,"},
        {"|A", "|", 0, ",A"},
        {"A||B", "|", 0, "A,,B"},
        {"A| ", "|", 0, "A,"},
        {"A|B", "|", 14, "A,B,,,,,,,,,,,,"},
        {"A|B|C", "|", 2, "A,B,C"},          // items beyond the count stay
        {" A \t| B\r\n", "|", 0, "A,B"},
        {"A|B", "||", 0, "A|B"},             // a separator of two characters never matches
        {"", "|", 0, ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strLinea);
        ColTextos colItems;
        colItems.Add(QStringLiteral("viejo"));
        EXPECT_TRUE(objProcesador.booDescomponerRegistro(QString::fromUtf8(c.strLinea), colItems, QString::fromUtf8(c.strSeparador),
                                                        c.intCampos));
        EXPECT_EQ(lstTextos(colItems).join(QLatin1Char(',')), QString::fromUtf8(c.strItems));
    }
}
