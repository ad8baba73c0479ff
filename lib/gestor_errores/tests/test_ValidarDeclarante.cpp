// The filer rules on the built reference database: its object definitions, its code lists and its
// error definitions, as the main program hands them to the validation.

#include "ayuda_errores.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_errores/clsGesVal582.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_errores/clsListaErrores.h"
#include "gestor_objetos/clsgestorObjetos.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace gestor_errores;
using namespace pruebas_errores;
using plataforma::Variante;
using soporte_pruebas::strU;

namespace {

// Property values of a filer; a value for PRO_COD is a number.
using Valores = std::vector<std::pair<const char*, const char*>>;

// A filer that breaks no rule.
const Valores kValido = {
    {"NIF", "12345678Z"},  {"NOMBRE", "GARCIA LOPEZ ANA"}, {"SIGLAS", "CL"},      {"CALLE", "MAYOR"},
    {"MUNICIPIO", "BILBAO"}, {"PROVINCIA", "ZARVIA"},     {"PRO_COD", "48"},     {"CP", "48001"},
    {"ENTIDAD", "2095"},   {"SUCURSAL", "0611"},          {"DC", "06"},          {"CUENTA", "1234567890"},
};

// The reference database is loaded once for the whole suite, while each test gets its own
// validation, error list and box register. Tests start from a valid filer, change some values and
// compare the records that the rules add.
class ValidarDeclarante : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The register of the fixture belongs to a single test and does not exist yet, so a local
        // one catches the boxes of the loading.
        plataforma::RegistroMensajesEnUso registro;
        s_objetos = std::make_shared<gestor_objetos::clsgestorObjetos>();
        s_listas = std::make_shared<gestor_datos::ColeccionListas>();
        s_errores = std::make_shared<clsGestorErrores>();
        // The outcome, boxes included, is kept here and makes SetUp fail in each test, so no test
        // runs on managers that are half loaded.
        s_booCargado = booCargarObjetos(*s_objetos, strBaseReferencia()) &&
                       booCargarListas(*s_listas, strBaseReferencia()) &&
                       booCargarGestorErrores(*s_errores, strBaseReferencia()) && registro->Mensajes().isEmpty();
    }
    static void TearDownTestSuite() {
        // Releasing the managers here ends the suite's hold on them before the program destroys
        // its static objects.
        s_objetos.reset();
        s_listas.reset();
        s_errores.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(s_booCargado);
        // The validation is new in each test and must be initialized before its rules are called.
        // The language starts as "C"; tests that need Basque change it afterwards.
        ASSERT_TRUE(m_validacion.booInicializar(s_objetos, s_listas, QStringLiteral("DECLARANTE"),
                                                QStringLiteral("DEC582"), QStringLiteral("Titulo")));
        m_validacion.strIdioma(QStringLiteral("C"));
        m_lista = s_errores->objCrearListaErrores();
    }
    // The valid filer with some values changed.
    gestor_objetos::ObjetoMemoria objDeclarante(const Valores& p_cambios = {}) {
        gestor_objetos::ObjetoMemoria obj;
        EXPECT_TRUE(s_objetos->booCrearObjeto(QStringLiteral("DECLARANTE"), obj));
        // The valid values are set first and the changes over them on the same object, so {"NIF",
        // ""} empties the NIF and leaves the other eleven values valid.
        for (const Valores* pValores : {&kValido, &p_cambios}) {
            for (const auto& [strPropiedad, strValor] : *pValores) {
                const QString strNombre = strU(strPropiedad);
                // PRO_COD goes in as a 32-bit number, and a text that is no number would become 0
                // without a failure here.
                const Variante var = strNombre == QLatin1String("PRO_COD") ? Variante(qint32(strU(strValor).toInt()))
                                                                          : Variante(strU(strValor));
                EXPECT_TRUE(booAsignar(*s_objetos, QStringLiteral("DECLARANTE"), strNombre, var, obj)) << strPropiedad;
            }
        }
        return obj;
    }
    // The name must be that of a loaded list, because the item is dereferenced without a test.
    const gestor_datos::ListaCodigos& lista(const char* p_strNombre) const { return *s_listas->Item(strU(p_strNombre)); }

    // The tests share these managers, so one that changed them would alter the conditions of those
    // that run after it.
    static inline std::shared_ptr<gestor_objetos::clsgestorObjetos> s_objetos;
    static inline std::shared_ptr<gestor_datos::ColeccionListas> s_listas;
    static inline std::shared_ptr<clsGestorErrores> s_errores;
    static inline bool s_booCargado = false;
    // This member exists before SetUp runs, so a box shown while the validation is being
    // initialized also counts in the test.
    plataforma::RegistroMensajesEnUso m_registro;
    clsGesVal582 m_validacion;
    std::shared_ptr<clsListaErrores> m_lista;
};

// The other tests change values of this same filer, so a failure here can be the cause of theirs.
TEST_F(ValidarDeclarante, ValidoSinErrores) {
    EXPECT_TRUE(m_validacion.booValidarDeclarante(objDeclarante(), *m_lista));
    EXPECT_TRUE(lstRegistros(*m_lista).isEmpty()) << lstRegistros(*m_lista).join(u'\n').toStdString();
    EXPECT_TRUE(m_registro->Mensajes().isEmpty()) << m_registro->Ultimo().strTexto.toStdString();
}

struct CasoTodo {
    const char* strCaso;
    Valores cambios;
    const char* strErrores;  // the records in the order they are added
};

// One error per rule, in the order of the rules: mandatory, NIF, name, province, postcode, street type
// and bank account; the two cases take the two branches of the NIF and province rules.
const CasoTodo kTodoMal[] = {
    {"NIF incorrecto y provincia que no existe",
     {{"NIF", "12345678A"}, {"NOMBRE", "PEREZ"}, {"CALLE", ""}, {"PROVINCIA", "ATLANTIDA"}, {"CP", "4800"},
      {"SIGLAS", "XX"}, {"DC", "00"}},
     "1 DECLARANTE.CALLE=\n7 DECLARANTE.NIF=12345678A\n3 DECLARANTE.NOMBRE=PEREZ\n13 DECLARANTE.PROVINCIA=ATLANTIDA\n"
     "17 DECLARANTE.CP=4800\n15 DECLARANTE.SIGLAS=XX\n9 DECLARANTE.DC=00"},
    {"NIF de entidad y codigo de otra provincia",
     {{"NIF", "A58818501"}, {"NOMBRE", "ANA GARCIA"}, {"SIGLAS", ""}, {"PRO_COD", "20"}, {"CP", "00123"},
      {"ENTIDAD", ""}, {"SUCURSAL", ""}, {"DC", ""}},
     "1 DECLARANTE.SIGLAS=\n8 DECLARANTE.NIF=A58818501\n3 DECLARANTE.NOMBRE=ANA GARCIA\n"
     "14 DECLARANTE.CODIGO PROVINCIA=ZARVIA\n17 DECLARANTE.CP=00123\n15 DECLARANTE.SIGLAS=\n9 DECLARANTE.DC="},
};

// In the second case an empty SIGLAS breaks two rules, the mandatory one (1) and the street type
// (15). ZARVIA exists but has code 48 and not 20, which gives 14 with the province's name as the
// value, while ATLANTIDA in the first case is not found and gives 13. The account number left
// without its other parts gives 9.
TEST_F(ValidarDeclarante, CadaReglaIncumplidaEnSuOrden) {
    for (const CasoTodo& c : kTodoMal) {
        SCOPED_TRACE(c.strCaso);
        // The list made by SetUp is replaced for each case, or the records of the first would stay
        // in front of those of the second.
        m_lista = s_errores->objCrearListaErrores();
        EXPECT_FALSE(m_validacion.booValidarDeclarante(objDeclarante(c.cambios), *m_lista));
        EXPECT_EQ(lstRegistros(*m_lista).join(u'\n'), strU(c.strErrores));
        EXPECT_TRUE(m_registro->Mensajes().isEmpty()) << m_registro->Ultimo().strTexto.toStdString();
    }
}

// What the filer window shows: the first serious error's text and the field that gets the focus.
TEST_F(ValidarDeclarante, PrimerErrorParaLaVentana) {
    struct Caso {
        Valores cambios;
        const char* strIdioma;
        const char* strTexto;
        const char* strCampo;
    };
    // GIPUZKOA is in the Basque column alone, so the last case finds it because its language is
    // "E". Code 1 belongs to ARABA, and the error is therefore the mismatch of code and province,
    // not a province that does not exist.
    const Caso kCasos[] = {
        // NIF is the filer's first field: its error wins over the others.
        {kTodoMal[0].cambios, "C", "Campo: NIF\rError: El NIF no es correcto.", "NIF"},
        {kTodoMal[0].cambios, "E", "Eremua: IFZ\rAkatsa: IFZ ez da zuzena.", "NIF"},
        // An empty NIF: the mandatory error ranks before the NIF's own on the same field.
        {{{"NIF", ""}}, "C", "Campo: NIF\rError: Es un dato obligatorio.", "NIF"},
        // The province is named in the language of the validation.
        {{{"PROVINCIA", "GIPUZKOA"}, {"PRO_COD", "1"}}, "E",
         "Eremua: Probintziaren kodea\rAkatsa: Probintziaren kodea ez dator bat probintziarekin.", "CODIGO PROVINCIA"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTexto);
        m_lista = s_errores->objCrearListaErrores();
        // The language is given twice: here it picks the column for the province look-up, and in
        // strMsgBox it picks the texts of the message.
        m_validacion.strIdioma(strU(c.strIdioma));
        EXPECT_FALSE(m_validacion.booValidarDeclarante(objDeclarante(c.cambios), *m_lista));
        const std::shared_ptr<clsRegError> objPrimero = m_lista->objPrimerError();
        // The record is dereferenced below, so the test must stop here when the list gives none.
        ASSERT_TRUE(objPrimero);
        QString strCampo;
        // This call also fills strCampo, which is why the field is compared after it.
        EXPECT_EQ(objPrimero->strMsgBox(s_errores.get(), strU(c.strIdioma), strCampo), strU(c.strTexto));
        EXPECT_EQ(strCampo, strU(c.strCampo));
    }
    // An empty NIF still goes through the NIF rule.
    m_lista = s_errores->objCrearListaErrores();
    m_validacion.strIdioma(QStringLiteral("C"));
    // The first error alone would hide the second record on the same field, so this part compares
    // the whole list.
    m_validacion.booValidarDeclarante(objDeclarante({{"NIF", ""}}), *m_lista);
    EXPECT_EQ(lstRegistros(*m_lista).join(u'\n'), QStringLiteral("1 DECLARANTE.NIF=\n7 DECLARANTE.NIF="));
}

struct CasoNombre {
    const char* strNif;
    const char* strNombre;
    bool booError3;
};

// A natural person needs three words in the name, and two are enough when the NIF starts with X, M
// or T. Splitting " GARCIA LOPEZ" at its blanks gives three parts, the first of them empty, so the
// rule has to count words and not parts.
const CasoNombre kNombres[] = {
    {"12345678Z", "GARCIA LOPEZ ANA", false},
    {"12345678Z", "GARCIA LOPEZ", true},          // two words: a foreign natural person only
    {"X1234567L", "SMITH JOHN", false},
    {"M1234567L", "SMITH JOHN", false},
    {"T1234567L", "SMITH JOHN", false},
    {"X1234567L", "SMITH", true},
    {"12345678A", "GARCIA LOPEZ", true},          // an invalid NIF that starts with a digit
    {"12345678Z", "GARCIA  LOPEZ ANA", false},    // two blanks still separate two words
    {"12345678Z", "", true},
    {"12345678Z", " GARCIA LOPEZ", true},         // a leading blank is no word
    {"12345678Z", "GARCIA LOPEZ ANA ", false},
};

TEST_F(ValidarDeclarante, NombreSegunLaPersona) {
    for (const CasoNombre& c : kNombres) {
        SCOPED_TRACE(std::string(c.strNif) + " '" + c.strNombre + "'");
        m_lista = s_errores->objCrearListaErrores();
        m_validacion.booValidarDeclarante(objDeclarante({{"NIF", c.strNif}, {"NOMBRE", c.strNombre}}), *m_lista);
        bool booError3 = false;
        // The loop looks for code 3 alone because some cases break other rules too: 12345678A also
        // gives 7.
        for (const std::shared_ptr<clsRegError>& obj : m_lista->colErrores()) booError3 |= obj->lngCodigo() == 3;
        EXPECT_EQ(booError3, c.booError3) << lstRegistros(*m_lista).join(u' ').toStdString();
    }
}

struct CasoCP {
    const char* strCP;
    bool booCorrecto;
};

// The first two digits must be the number of a listed province: 52 is one, while 53 and 00 are
// not. "4800" fails by its length and "48ABC" by its letters, although both start with the valid
// 48.
const CasoCP kCodigosPostales[] = {
    {"48001", true}, {"33001", true}, {"01001", true},  // province 1 is written "01"
    {"52001", true}, {"53001", false}, {"00100", false}, {"4800", false}, {"", false},
    {" 48001", true},                                    // blanks around a postcode are no part of it
    {"48001 ", true}, {"48ABC", false},                  // a postcode is digits
};

TEST_F(ValidarDeclarante, CodigoPostal) {
    for (const CasoCP& c : kCodigosPostales) {
        SCOPED_TRACE(std::string("'") + c.strCP + "'");
        m_lista = s_errores->objCrearListaErrores();
        // The rule is called directly and adds its own record, so a refused postcode must leave
        // exactly one record of code 17 and an accepted one none.
        EXPECT_EQ(m_validacion.booValidarCodigoPostal(strU(c.strCP), lista("PROVINCIAS"), *m_lista), c.booCorrecto);
        EXPECT_EQ(lstRegistros(*m_lista).join(u'\n'),
                  c.booCorrecto ? QString() : QStringLiteral("17 DECLARANTE.CP=") + strU(c.strCP).trimmed());
    }
    EXPECT_TRUE(m_registro->Mensajes().isEmpty());
}

struct CasoProvincia {
    const char* strProvincia;
    const char* strIdioma;
    bool booResultado;
    qint32 lngCodigo;
};

// The name is compared exactly, so lower case or a trailing blank is enough to miss it. Province 1
// is found as ALAVA in "C" and as ARABA in "E".
const CasoProvincia kProvincias[] = {
    {"ZARVIA", "C", true, 48},   {"ZARVIA", "E", true, 48}, {"ALAVA", "C", true, 1},  {"ARABA", "E", true, 1},
    {"GIPUZKOA", "C", false, 0}, {"zarvia", "C", false, 0}, {"ZARVIA ", "C", false, 0},
    {"ZARVIA", "c", false, 0},  // only "C" and "E" name a column
    {"ZARVIA", "", false, 0},
};

TEST_F(ValidarDeclarante, Provincia) {
    for (const CasoProvincia& c : kProvincias) {
        SCOPED_TRACE(std::string(c.strProvincia) + "/" + c.strIdioma);
        // The outputs start with values that a failed look-up must overwrite: true has to become
        // false, and 99 has to become 0.
        bool booCorrecta = true;
        qint32 lngCodigo = 99;
        EXPECT_EQ(m_validacion.booValidarProvincia(lista("PROVINCIAS"), strU(c.strProvincia), booCorrecta,
                                                   strU(c.strIdioma), lngCodigo),
                  c.booResultado);
        EXPECT_EQ(booCorrecta, c.booResultado);
        EXPECT_EQ(lngCodigo, c.lngCodigo);
    }
    EXPECT_TRUE(m_registro->Mensajes().isEmpty());
}

// A gap in the province codes: the name look-up stops there, the postcode walk says so and goes on.
TEST_F(ValidarDeclarante, ListaDeProvinciasConHueco) {
    // The list has the keys K_1, K_3 and K_4, so a walk that counts up from 1 finds no element at
    // 2.
    gestor_datos::ListaCodigos colProvincias;
    for (const char* strCodigo : {"1", "3", "4"}) {
        gestor_datos::ItemCodigo item;
        item.Add(strU(strCodigo), QStringLiteral("CODIGO"));
        item.Add(QStringLiteral("P") + strU(strCodigo), QStringLiteral("DES_CAS"));
        item.Add(QStringLiteral("P") + strU(strCodigo), QStringLiteral("DES_EUS"));
        colProvincias.Add(item, QStringLiteral("K_") + strU(strCodigo));
    }
    bool booCorrecta = false;
    qint32 lngCodigo = 0;
    EXPECT_TRUE(m_validacion.booValidarProvincia(colProvincias, QStringLiteral("P1"), booCorrecta, QStringLiteral("C"),
                                                 lngCodigo));
    // P3 is in the list but lies behind the gap, so the look-up never reaches it. It shows no box
    // either, since the one expected below carries the postcode rule's title.
    EXPECT_FALSE(m_validacion.booValidarProvincia(colProvincias, QStringLiteral("P3"), booCorrecta, QStringLiteral("C"),
                                                  lngCodigo));
    // The walk misses K_2, shows its box, goes on to 3 and accepts the prefix 03.
    EXPECT_TRUE(m_validacion.booValidarCodigoPostal(QStringLiteral("03001"), colProvincias, *m_lista));
    EXPECT_EQ(lstCajas(*m_registro).join(u'\n'),
              QStringLiteral("Validar Código Postal|Llamada a procedimiento o argumento no válidos"));
}

TEST_F(ValidarDeclarante, Siglas) {
    EXPECT_TRUE(m_validacion.booValidarSiglas(lista("SIGLAS"), QStringLiteral("CL")));
    EXPECT_TRUE(m_validacion.booValidarSiglas(lista("SIGLAS"), QStringLiteral("cl")));  // keys ignore letter case
    EXPECT_FALSE(m_validacion.booValidarSiglas(lista("SIGLAS"), QStringLiteral("XX")));
    // Blanks are not trimmed from the street type, unlike those around a postcode.
    EXPECT_FALSE(m_validacion.booValidarSiglas(lista("SIGLAS"), QStringLiteral(" CL")));
    // The Castilian text decides, whatever the language.
    gestor_datos::ListaCodigos colSiglas;
    // The key K_ZZ is found, but its Castilian text is empty and only the Basque one is filled.
    // With the language set to "E" the code is still refused.
    gestor_datos::ItemCodigo item;
    item.Add(QStringLiteral("ZZ"), QStringLiteral("CODIGO"));
    item.Add(QString(), QStringLiteral("DES_CAS"));
    item.Add(QStringLiteral("Zeta"), QStringLiteral("DES_EUS"));
    colSiglas.Add(item, QStringLiteral("K_ZZ"));
    m_validacion.strIdioma(QStringLiteral("E"));
    EXPECT_FALSE(m_validacion.booValidarSiglas(colSiglas, QStringLiteral("ZZ")));
}

TEST_F(ValidarDeclarante, CuentaBancaria) {
    // Blanks count as empty, so the check is skipped only when all four parts have no text. In the
    // last case the control digits 06 are swapped to 60, which is enough for code 9.
    const struct {
        Valores cambios;
        bool booError9;
    } kCasos[] = {
        {{}, false},
        {{{"ENTIDAD", ""}, {"SUCURSAL", ""}, {"DC", ""}, {"CUENTA", ""}}, false},  // no bank data, no check
        {{{"ENTIDAD", " "}, {"SUCURSAL", ""}, {"DC", "  "}, {"CUENTA", ""}}, false},
        {{{"ENTIDAD", ""}, {"SUCURSAL", ""}, {"DC", ""}}, true},  // an account alone is checked in full
        {{{"DC", "60"}}, true},
    };
    for (const auto& c : kCasos) {
        m_lista = s_errores->objCrearListaErrores();
        m_validacion.booValidarDeclarante(objDeclarante(c.cambios), *m_lista);
        // Only the record of code 9 is looked for, so records of other rules would not change the
        // outcome of a case.
        EXPECT_EQ(lstRegistros(*m_lista).join(u' ').contains(QLatin1String("9 DECLARANTE.DC")), c.booError9)
            << lstRegistros(*m_lista).join(u' ').toStdString();
    }
}

// A list the main program did not build shows a box and counts as the rule broken.
TEST_F(ValidarDeclarante, ListaQueFalta) {
    // A separate collection leaves the shared s_listas complete for the other tests. The second
    // booInicializar puts it in place of the one given in SetUp.
    auto colListas = std::make_shared<gestor_datos::ColeccionListas>();
    colListas->Add(lista("PROVINCIAS"), QStringLiteral("PROVINCIAS"));
    ASSERT_TRUE(m_validacion.booInicializar(s_objetos, colListas, QStringLiteral("DECLARANTE"), QStringLiteral("DEC582"),
                                            QStringLiteral("Titulo")));
    EXPECT_FALSE(m_validacion.booValidarDeclarante(objDeclarante(), *m_lista));
    // CL is a valid street type, so this record comes from the missing list alone. The other rules
    // still run and add nothing.
    EXPECT_EQ(lstRegistros(*m_lista).join(u'\n'), QStringLiteral("15 DECLARANTE.SIGLAS=CL"));
    EXPECT_EQ(lstCajas(*m_registro).join(u'\n'),
              QStringLiteral("booValidarDeclarante|Llamada a procedimiento o argumento no válidos"));
}

TEST_F(ValidarDeclarante, PreparacionYMensajes) {
    EXPECT_EQ(m_validacion.strOBJ_DECLARANTE(), QStringLiteral("DECLARANTE"));
    EXPECT_EQ(m_validacion.strOBJ_DECLARACION(), QStringLiteral("DEC582"));
    EXPECT_EQ(m_validacion.strOBJ_TITULO(), QStringLiteral("Titulo"));
    EXPECT_EQ(m_validacion.goGestorObjetos(), s_objetos);
    clsGesVal582 otra;
    // A null object manager is refused with a false result and a box, tried on a second validation
    // so that the fixture's own stays usable below.
    EXPECT_FALSE(otra.booInicializar(nullptr, s_listas, QStringLiteral("DECLARANTE"), QStringLiteral("DEC582"),
                                     QStringLiteral("Titulo")));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("Inicializar Gestor Validaciones"));
    // The register is emptied so that the title read next can only come from the messages added
    // below.
    m_registro->Limpiar();
    m_validacion.AgregarMsg(QStringLiteral("uno"), QStringLiteral("K1"));
    // Message keys ignore letter case, so "k1" clashes with the "K1" just added and a box is
    // shown.
    m_validacion.AgregarMsg(QStringLiteral("otro"), QStringLiteral("k1"));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("Agregar mensaje al Gestor de Validaciones"));
    // Emptying the messages frees the key: the same "K1" can then be added again without a box.
    m_validacion.VaciarMsg();
    m_registro->Limpiar();
    m_validacion.AgregarMsg(QStringLiteral("uno"), QStringLiteral("K1"));
    EXPECT_TRUE(m_registro->Mensajes().isEmpty());
}

}  // namespace
