/*
 * Exercises the values held in memory objects: creating them with defaults, writing and reading
 * single properties, testing for empty or mandatory ones, copying, listing and dumping to a file.
 * The manager takes type, order and defaults from the loaded definition, while the values live in
 * an ObjetoMemoria that the caller passes to each call. ObjetosMemoria gives the tests a loaded
 * manager, a DEC582 object with its defaults and the message record. Failed reads and writes
 * return false and leave a message, so a test empties the record before counting; the dump to a
 * file is the exception and stays silent.
 */
#include <gtest/gtest.h>

#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "datos_objetos.h"
#include "tests/soporte/sin_sitio.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace gestor_objetos;
using namespace datos_objetos;
using plataforma::Moneda;
using plataforma::Variante;

namespace {

// The record is built with the fixture, before SetUp, so messages from the load and from the
// creation of m_obj are counted too.
class ObjetosMemoria : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(booCargar(m_gestor, lstObjetosPrueba()));
        // The tests change this object freely; it is created again for each of them.
        m_obj = objCrear(m_gestor, QStringLiteral("DEC582"));
    }
    clsgestorObjetos m_gestor;
    ObjetoMemoria m_obj;
    plataforma::RegistroMensajesEnUso m_registro;
};

// A property of each memory type and variables of every other type.
struct CasoTipo { const char* strPropiedad; const char* strTipo; Variante varCorrecta; };
// One DEC582 property for each of the four memory types, with a value of the type it accepts.
const CasoTipo kTipos[] = {
    {"IMPORTE", "CUR", Variante(cur("12.5"))},
    {"CODIGO", "LNG", Variante(qint32(42))},
    {"LOGICO", "BOO", Variante(true)},
    {"TEXTO", "STR", Variante(strU("abc"))},
};
// No conversion is expected between close types: a qint16 is refused by an LNG property, and a
// double or a qint32 by a CUR one.
const Variante kVariables[] = {
    Variante(cur("1")), Variante(qint32(1)), Variante(qint16(1)), Variante(true), Variante(strU("x")), Variante(1.5),
    Variante(),
};

// Each property skips the one variable of its own type and is tried with the other six, which
// gives 24 combinations, each read first and written afterwards.
TEST_F(ObjetosMemoria, LecturaYEscrituraConElTipoQueNoEsDejanTodoComoEstaba) {
    for (const CasoTipo& c : kTipos) {
        const QString strPropiedad = strU(c.strPropiedad);
        // Puts a known value other than the default in place, so that a refused write that still
        // changed something would be seen.
        ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DEC582"), strPropiedad, c.varCorrecta, m_obj));
        for (const Variante& varOtra : kVariables) {
            if (varOtra.tipo() == c.varCorrecta.tipo()) continue;
            SCOPED_TRACE(std::string(c.strPropiedad) + " <- tipo " + std::to_string(varOtra.intTipo()));
            // A successful write moves its key to the end, so the order of the keys shows whether
            // a refused write had already removed and added the value.
            const QStringList lstAntes = lstClaves(m_obj);
            Variante var = varOtra;
            m_registro->Limpiar();
            EXPECT_FALSE(m_gestor.RecuperarValor(QStringLiteral("DEC582"), strPropiedad, var, m_obj));
            // A failed read must leave the caller's variable with both its old type and its old
            // value.
            EXPECT_EQ(var, varOtra);
            ASSERT_EQ(m_registro->Count(), 1);
            EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Recuperar Valor"));
            EXPECT_EQ(m_registro->Ultimo().strTexto, QStringLiteral("Intenta recuperar la propiedad '") + strPropiedad +
                                                         QStringLiteral("' del objeto 'DEC582' una variable que no es del tipo '") +
                                                         strU(c.strTipo) + QLatin1Char('\''));

            m_registro->Limpiar();
            EXPECT_FALSE(m_gestor.AsignarValor(QStringLiteral("DEC582"), strPropiedad, varOtra, m_obj));
            ASSERT_EQ(m_registro->Count(), 1);
            EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Asignar Valor"));
            EXPECT_EQ(m_registro->Ultimo().strTexto, QStringLiteral("Intenta asignar a la propiedad '") + strPropiedad +
                                                         QStringLiteral("' del objeto 'DEC582' una variable que no es del tipo '") +
                                                         strU(c.strTipo) + QLatin1Char('\''));
            EXPECT_EQ(*m_obj.Item(strPropiedad), c.varCorrecta);
            EXPECT_EQ(lstClaves(m_obj), lstAntes);
        }
    }
}

// Writing replaces the entry by removing it and adding it last, so the order of an object's keys
// changes with use. Code that needs definition order must take it from the definition and not from
// the object.
TEST_F(ObjetosMemoria, EscrituraVaAlFinalYLaCopiaNoSigueALaVariable) {
    const QString strPrimera = m_obj.strClave(1);
    Variante var(cur("99.99"));
    ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DEC582"), strPrimera, var, m_obj));
    // Changing the variable after the write must not reach the object, which holds its own copy:
    // the read below still gives 99.99.
    var = Variante(cur("1"));
    EXPECT_EQ(m_obj.strClave(m_obj.Count()).toUpper(), strPrimera);
    // The variable must already hold a currency, since reading checks its type before filling it.
    // The braces matter: with Moneda() in their place this line would declare a function.
    Variante varLeida(Moneda{});
    ASSERT_TRUE(m_gestor.RecuperarValor(QStringLiteral("DEC582"), strPrimera, varLeida, m_obj));
    EXPECT_EQ(varLeida, Variante(cur("99.99")));

    // Names without regard to case.
    ObjetoMemoria objDeclarante = objCrear(m_gestor, QStringLiteral("DECLARANTE"));
    ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("declarante"), QStringLiteral("nif"), Variante(strU("12345678Z")), objDeclarante));
    // Starts as text because NIF is STR; braces again keep this from being read as a function
    // declaration.
    Variante varNif(QString{});
    ASSERT_TRUE(m_gestor.RecuperarValor(QStringLiteral("declarante"), QStringLiteral("nif"), varNif, objDeclarante));
    EXPECT_EQ(varNif, Variante(strU("12345678Z")));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(ObjetosMemoria, ValorQueNoEstaEnElObjetoEnMemoria) {
    m_obj.Remove(QStringLiteral("TEXTO"));
    const int lngAntes = m_obj.Count();
    // Writing does not create a missing entry. The value is text, the right type for TEXTO, so its
    // absence from the object is the sole cause of the failure.
    EXPECT_FALSE(m_gestor.AsignarValor(QStringLiteral("DEC582"), QStringLiteral("TEXTO"), Variante(strU("x")), m_obj));
    EXPECT_EQ(m_obj.Count(), lngAntes);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Asignar Valor"));
    Variante var(strU("sin tocar"));
    EXPECT_FALSE(m_gestor.RecuperarValor(QStringLiteral("DEC582"), QStringLiteral("TEXTO"), var, m_obj));
    EXPECT_EQ(var, Variante(strU("sin tocar")));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Recuperar Valor"));

    // A memory type none of the four: no value, no type check, the read and the write fail.
    ObjetoMemoria objPrueba = objCrear(m_gestor, QStringLiteral("PRUEBA"));
    EXPECT_FALSE(objPrueba.booExiste(QStringLiteral("DESCONOCIDO")));
    m_registro->Limpiar();
    Variante varCualquiera(2.5);
    EXPECT_FALSE(m_gestor.RecuperarValor(QStringLiteral("PRUEBA"), QStringLiteral("DESCONOCIDO"), varCualquiera, objPrueba));
    EXPECT_FALSE(m_gestor.AsignarValor(QStringLiteral("PRUEBA"), QStringLiteral("DESCONOCIDO"), varCualquiera, objPrueba));
    EXPECT_FALSE(objPrueba.booExiste(QStringLiteral("DESCONOCIDO")));
    ASSERT_EQ(m_registro->Count(), 2);
    EXPECT_EQ(m_registro->Mensajes()[0].strTitulo, strU("Recuperar Valor"));
    EXPECT_EQ(m_registro->Mensajes()[1].strTitulo, strU("Asignar Valor"));

    // An object without definition.
    m_registro->Limpiar();
    EXPECT_FALSE(m_gestor.RecuperarValor(QStringLiteral("NADA"), QStringLiteral("TEXTO"), var, m_obj));
    EXPECT_FALSE(m_gestor.AsignarValor(QStringLiteral("NADA"), QStringLiteral("TEXTO"), var, m_obj));
    EXPECT_FALSE(m_gestor.booCrearObjeto(QStringLiteral("NADA"), m_obj));
    // Creating an object without definition leaves the one passed in untouched. booCopiarObjeto
    // differs: it empties its destination in that case.
    EXPECT_EQ(m_obj.Count(), lngAntes);
    ASSERT_EQ(m_registro->Count(), 3);
    EXPECT_EQ(m_registro->Mensajes()[2].strTitulo, strU("Crear Objeto"));
}

// Creation starts from nothing: the key AJENO disappears, IMPORTE goes back to its zero default
// and to first place, after the write had moved it to the end.
TEST_F(ObjetosMemoria, CrearObjetoReiniciaEnOrden) {
    ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DEC582"), QStringLiteral("IMPORTE"), Variante(cur("5")), m_obj));
    m_obj.Add(Variante(strU("ajeno")), QStringLiteral("AJENO"));
    EXPECT_TRUE(m_gestor.booCrearObjeto(QStringLiteral("DEC582"), m_obj));
    EXPECT_EQ(lstClaves(m_obj), (QStringList{"IMPORTE", "ENTERO_EDIT", "FECHA", "REAL", "PORCENTAJE", "TEXTO", "EPIGRAFE",
                                             "MARCA", "LOGICO", "CODIGO", "ENTERO", "NOTA"}));
    EXPECT_EQ(*m_obj.Item(QStringLiteral("IMPORTE")), Variante(Moneda()));
}

// Empty means zero for CUR and LNG and nothing but blanks for STR. The mandatory error needs both
// an empty value and OBLIGATORIO "S", which is why ENTERO_EDIT at zero is empty without being an
// error.
TEST_F(ObjetosMemoria, VacioYObligatorio) {
    ObjetoMemoria objOtros = objCrear(m_gestor, QStringLiteral("OTROS"));
    ObjetoMemoria objDeclarante = objCrear(m_gestor, QStringLiteral("DECLARANTE"));
    struct Caso { const char* strObjeto; const char* strPropiedad; Variante varValor; bool booVacio; bool booError; };
    const Caso kCasos[] = {
        {"DEC582", "IMPORTE", Variante(Moneda()), true, true},
        {"DEC582", "IMPORTE", Variante(cur("0.0001")), false, false},
        {"DEC582", "ENTERO_EDIT", Variante(Moneda()), true, false},  // not mandatory
        {"OTROS", "IMP_REFERENCIA", Variante(qint32(-1)), false, false},
        {"OTROS", "IMP_REFERENCIA", Variante(qint32(0)), true, true},
        {"DEC582", "NOTA", Variante(strU("   ")), true, true},
        {"DEC582", "NOTA", Variante(strU(" a ")), false, false},
        {"DEC582", "LOGICO", Variante(false), false, false},  // a Boolean is never empty
        {"DECLARANTE", "ACTIVO", Variante(false), false, false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strPropiedad) + " " + c.varValor.strTexto().toStdString());
        // Each case writes into the object that matches its definition, since a write into another
        // one would find no entry for the property.
        ObjetoMemoria& obj = qstrcmp(c.strObjeto, "OTROS") == 0        ? objOtros
                             : qstrcmp(c.strObjeto, "DECLARANTE") == 0 ? objDeclarante
                                                                       : m_obj;
        ASSERT_TRUE(m_gestor.AsignarValor(strU(c.strObjeto), strU(c.strPropiedad), c.varValor, obj));
        EXPECT_EQ(m_gestor.booVacio(strU(c.strObjeto), strU(c.strPropiedad), obj), c.booVacio);
        EXPECT_EQ(m_gestor.booErrorDatoObligatorio(strU(c.strObjeto), strU(c.strPropiedad), obj), c.booError);
    }
    EXPECT_EQ(m_registro->Count(), 0);

    // A value that cannot be read counts as empty; an unknown memory type is reported.
    m_obj.Remove(QStringLiteral("NOTA"));
    // NOTA is mandatory, so the failed read, counted as empty, ends as a mandatory error as well
    // as a message.
    EXPECT_TRUE(m_gestor.booErrorDatoObligatorio(QStringLiteral("DEC582"), QStringLiteral("NOTA"), m_obj));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Recuperar Valor"));
    m_registro->Limpiar();
    ObjetoMemoria objPrueba;
    // The object is empty too, yet the message is about the type: an unknown type is reported as
    // such and the property is not taken as empty.
    EXPECT_FALSE(m_gestor.booVacio(QStringLiteral("PRUEBA"), QStringLiteral("DESCONOCIDO"), objPrueba));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("La propiedad 'DESCONOCIDO' del objeto 'PRUEBA' tiene un tipo desconocido 'XYZ'"));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Gestor de Objetos"));
    m_registro->Limpiar();
    // Without a definition nothing is known to be mandatory, so the answer is false and the
    // message is what tells the caller.
    EXPECT_FALSE(m_gestor.booErrorDatoObligatorio(QStringLiteral("NADA"), QStringLiteral("NOTA"), m_obj));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Comprobar campo vacío"));
}

// The key is "K_" plus the CONTADOR of the definition, so ENTERO gives K_111. Zero means no
// counter and leaves the output text as it was, while a negative number is a valid counter.
TEST_F(ObjetosMemoria, ClaveDeContador) {
    QString strClave = QStringLiteral("sin cambiar");
    EXPECT_TRUE(m_gestor.booContador(QStringLiteral("DEC582"), QStringLiteral("ENTERO"), m_obj, strClave));
    EXPECT_EQ(strClave, strU("K_111"));
    strClave = QStringLiteral("sin cambiar");
    EXPECT_FALSE(m_gestor.booContador(QStringLiteral("DEC582"), QStringLiteral("NOTA"), m_obj, strClave));
    EXPECT_EQ(strClave, strU("sin cambiar"));
    // m_obj is a DEC582 object without this property; the key is still found, because it does not
    // depend on the values.
    EXPECT_TRUE(m_gestor.booContador(QStringLiteral("PRUEBA"), QStringLiteral("NEGATIVO"), m_obj, strClave));
    EXPECT_EQ(strClave, strU("K_-3"));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(ObjetosMemoria, CopiarObjeto) {
    ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DEC582"), QStringLiteral("IMPORTE"), Variante(cur("7.25")), m_obj));
    ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DEC582"), QStringLiteral("CODIGO"), Variante(qint32(3)), m_obj));
    ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DEC582"), QStringLiteral("TEXTO"), Variante(strU("t")), m_obj));
    // Removed after being written, so the copy meets a property that is defined but has no value
    // in the source.
    m_obj.Remove(QStringLiteral("TEXTO"));
    ObjetoMemoria objDestino;
    // An entry foreign to the definition, to check that copying resets the destination instead of
    // adding to it.
    objDestino.Add(Variante(qint32(1)), QStringLiteral("RESTO"));
    m_registro->Limpiar();
    // A value missing from the source keeps its default; the copy comes out in definition order.
    EXPECT_TRUE(m_gestor.booCopiarObjeto(QStringLiteral("DEC582"), m_obj, objDestino));
    // Each written value moves to the end; the one not read stays where the defaults put it.
    EXPECT_EQ(lstClaves(objDestino), (QStringList{"TEXTO", "IMPORTE", "ENTERO_EDIT", "FECHA", "REAL", "PORCENTAJE",
                                                  "EPIGRAFE", "MARCA", "LOGICO", "CODIGO", "ENTERO", "NOTA"}));
    EXPECT_EQ(*objDestino.Item(QStringLiteral("IMPORTE")), Variante(cur("7.25")));
    EXPECT_EQ(*objDestino.Item(QStringLiteral("CODIGO")), Variante(qint32(3)));
    EXPECT_EQ(*objDestino.Item(QStringLiteral("TEXTO")), Variante(QString()));
    EXPECT_EQ(m_registro->Count(), 1);  // the failed read of TEXTO

    // Onto itself: the values survive.
    m_registro->Limpiar();
    // With source and destination the same object, resetting the destination first would wipe the
    // values still to be read; 7.25 must come through.
    EXPECT_TRUE(m_gestor.booCopiarObjeto(QStringLiteral("DEC582"), objDestino, objDestino));
    EXPECT_EQ(*objDestino.Item(QStringLiteral("IMPORTE")), Variante(cur("7.25")));

    m_registro->Limpiar();
    // A failed copy does not keep the old destination: it ends empty, and two messages are left.
    EXPECT_FALSE(m_gestor.booCopiarObjeto(QStringLiteral("NADA"), m_obj, objDestino));
    EXPECT_EQ(objDestino.Count(), 0);
    ASSERT_EQ(m_registro->Count(), 2);
    EXPECT_EQ(m_registro->Mensajes()[0].strTitulo, strU("Copiar Objeto"));
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("No se encuentra el objeto 'NADA' en la lista de objetos."));
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Ninguno);
    EXPECT_EQ(m_registro->Ultimo().botones, plataforma::Botones::Aceptar);

    // A memory type that cannot be copied is reported and skipped.
    m_registro->Limpiar();
    ObjetoMemoria objPrueba = objCrear(m_gestor, QStringLiteral("PRUEBA"));
    // Emptied again so that whatever the creation of PRUEBA reported is not mixed with the
    // messages of the copy.
    m_registro->Limpiar();
    ObjetoMemoria objCopia;
    EXPECT_TRUE(m_gestor.booCopiarObjeto(QStringLiteral("PRUEBA"), objPrueba, objCopia));
    // Searches all the messages, because others may be recorded besides the one about the type.
    EXPECT_TRUE(std::any_of(m_registro->Mensajes().begin(), m_registro->Mensajes().end(), [](const auto& m) {
        return m.strTexto == strU("La propiedad 'DESCONOCIDO' del objeto 'PRUEBA' tiene un tipo no tratable 'XYZ'.") &&
               m.strTitulo == strU("Copiar Objeto");
    }));
}

TEST_F(ObjetosMemoria, AgregarObjetoAUnConjunto) {
    ConjuntoValores colOrigen;
    // The set owns a separate copy of m_obj, so the writes below change that copy and not the
    // fixture's object.
    colOrigen.Add(std::make_shared<ObjetoMemoria>(m_obj), QStringLiteral("DEC582"));
    // Item returns a pointer to the shared pointer, hence the two dereferences to reach the
    // object.
    ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DEC582"), QStringLiteral("CODIGO"), Variante(qint32(5)),
                                      **colOrigen.Item(QStringLiteral("DEC582"))));
    ConjuntoValores colDestino;
    EXPECT_TRUE(m_gestor.booAgregarObjeto_Col(QStringLiteral("DEC582"), colOrigen, colDestino));
    ASSERT_EQ(colDestino.Count(), 1);
    // A copy, not the source's object.
    EXPECT_NE(colDestino.Item(1)->get(), colOrigen.Item(1)->get());
    EXPECT_EQ(*(*colDestino.Item(1))->Item(QStringLiteral("CODIGO")), Variante(qint32(5)));

    // The source now holds 6 and the destination 5. After the refused second addition the
    // destination must still show 5, which rules out both a shared object and an overwritten one.
    ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DEC582"), QStringLiteral("CODIGO"), Variante(qint32(6)),
                                      **colOrigen.Item(QStringLiteral("DEC582"))));
    EXPECT_FALSE(m_gestor.booAgregarObjeto_Col(QStringLiteral("DEC582"), colOrigen, colDestino));
    ASSERT_EQ(m_registro->Count(), 2);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("No se puedo agregar el objeto 'DEC582' a la colección destino de objetos.\r\n"
                                                  "Compruebe que no le ha agregado antes."));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Agregar Objeto"));
    EXPECT_EQ(*(*colDestino.Item(1))->Item(QStringLiteral("CODIGO")), Variante(qint32(5)));

    m_registro->Limpiar();
    // The name must be present in the source set; OTROS has a definition but was not put there, so
    // the destination keeps its single object.
    EXPECT_FALSE(m_gestor.booAgregarObjeto_Col(QStringLiteral("OTROS"), colOrigen, colDestino));
    ASSERT_EQ(m_registro->Count(), 2);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("No se encuentra el objeto 'OTROS' en la colección origen de objetos.\r\n"
                                                  "Compruebe que lo ha insertado con la clave correspondiente: 'OTROS'"));
    EXPECT_EQ(colDestino.Count(), 1);
}

// One record per property of the definition, in its order, whatever the object holds. Text comes
// out trimmed (" 1Z " as "1Z"), a Boolean as a word, and the description follows the language: "E"
// gives IFZ for NIF.
TEST_F(ObjetosMemoria, ListaValores) {
    ObjetoMemoria objDeclarante = objCrear(m_gestor, QStringLiteral("DECLARANTE"));
    ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), Variante(strU(" 1Z ")), objDeclarante));
    objDeclarante.Remove(QStringLiteral("NOMBRE"));
    ListaRegistrosValor lista;
    EXPECT_TRUE(m_gestor.ListaValores(QStringLiteral("DECLARANTE"), objDeclarante, lista, QStringLiteral("E")).booVacio());
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(*lista.Item(1)->Item(QStringLiteral("PROPIEDAD")), strU("NIF"));
    EXPECT_EQ(*lista.Item(1)->Item(QStringLiteral("DESCRIPCION")), strU("IFZ"));
    EXPECT_EQ(*lista.Item(1)->Item(QStringLiteral("VALOR")), strU("1Z"));
    EXPECT_EQ(*lista.Item(2)->Item(QStringLiteral("VALOR")), QString());  // missing: reported, still listed
    EXPECT_EQ(*lista.Item(3)->Item(QStringLiteral("VALOR")), strU("Verdadero"));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Lista Valores"));

    m_registro->Limpiar();
    // The return value is empty here as well as after the good call, so it does not tell them
    // apart; the emptied list and the message do.
    EXPECT_TRUE(m_gestor.ListaValores(QStringLiteral("NADA"), objDeclarante, lista, QStringLiteral("C")).booVacio());
    EXPECT_EQ(lista.Count(), 0);
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Lista Valores"));
}

TEST_F(ObjetosMemoria, VolcadoDeValores) {
    QTemporaryDir dirPrograma;
    ASSERT_TRUE(dirPrograma.isValid());
    // Sets the program folder for this test and clears it in the destructor, so it is also
    // restored when a fatal check leaves the test early.
    struct CarpetaProgramaEnUso {
        explicit CarpetaProgramaEnUso(const QString& p_str) { plataforma::FijarCarpetaPrograma(p_str); }
        ~CarpetaProgramaEnUso() { plataforma::FijarCarpetaPrograma(QString()); }
    } carpeta(dirPrograma.path());
    ObjetoMemoria objDeclarante = objCrear(m_gestor, QStringLiteral("DECLARANTE"));
    ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"), Variante(strU("Peña")), objDeclarante));

    // A relative folder is taken from the program folder. It does not exist yet: the dump must
    // neither create it nor complain, and no file appears.
    m_gestor.MostrarValoresObjeto(QStringLiteral("volcados"), objDeclarante, QStringLiteral("DECLARANTE"));
    EXPECT_TRUE(soporte_pruebas::bytLeerFichero(dirPrograma.filePath(QStringLiteral("volcados/ZRM_DECLARANTE.TXT"))).isEmpty());
    ASSERT_TRUE(QDir(dirPrograma.path()).mkdir(QStringLiteral("volcados")));
    m_gestor.MostrarValoresObjeto(QStringLiteral("volcados"), objDeclarante, QStringLiteral("DECLARANTE"));
    // The file is written in code page 1252 with CR LF line ends, so the text is converted before
    // comparing bytes; in UTF-8 the ñ of "Peña" would take two bytes instead of one.
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(dirPrograma.filePath(QStringLiteral("volcados/ZRM_DECLARANTE.TXT"))),
              plataforma::bytA1252(strU("NIF=\r\nNOMBRE=Peña\r\nACTIVO=Verdadero\r\n")));

    // The dump stops at the first value it cannot read.
    objDeclarante.Remove(QStringLiteral("NOMBRE"));
    // This time the folder is absolute and a different one, so the file read below cannot be the
    // earlier dump. ACTIVO could still be read, but it comes after the missing NOMBRE and is not
    // written.
    m_gestor.MostrarValoresObjeto(dirPrograma.path(), objDeclarante, QStringLiteral("DECLARANTE"));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(dirPrograma.filePath(QStringLiteral("ZRM_DECLARANTE.TXT"))), QByteArray("NIF=\r\n"));

    // An object name that would lead out of the folder writes nothing.
    ASSERT_TRUE(QDir(dirPrograma.path()).mkpath(QStringLiteral("volcados/ZRM_")));
    m_gestor.MostrarValoresObjeto(dirPrograma.filePath(QStringLiteral("volcados")), objDeclarante,
                                  QStringLiteral("/../../FUERA"));
    EXPECT_FALSE(QFile::exists(dirPrograma.filePath(QStringLiteral("FUERA.TXT"))));
    EXPECT_EQ(m_registro->Count(), 0);
}

// Runs once for each scenario of kEscenariosSinSitio.
class VolcadoSinSitio : public ::testing::TestWithParam<soporte_pruebas::EscenarioSinSitio> {};

// A dump that does not fit leaves the previous one whole, and still shows nothing.
TEST_P(VolcadoSinSitio, VolcadoSinSitioDejaElAnterior) {
    soporte_pruebas::CarpetaSinSitio carpeta(GetParam());
    // A scenario that cannot be set up on this machine is skipped with its reason, not counted as
    // a failure.
    if (!carpeta.strNoDisponible().isEmpty()) GTEST_SKIP() << carpeta.strNoDisponible().toStdString();
    clsgestorObjetos gestor;
    ASSERT_TRUE(booCargar(gestor, lstObjetosPrueba()));
    ObjetoMemoria objDeclarante = objCrear(gestor, QStringLiteral("DECLARANTE"));
    // The length of NOMBRE is what makes the dump too big for the folder; the other two values are
    // short.
    ASSERT_TRUE(gestor.AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"),
                                    Variante(QString(soporte_pruebas::kTamanoSinSitio, QLatin1Char('n'))), objDeclarante));
    const QString strVolcado = carpeta.strRuta(QStringLiteral("ZRM_DECLARANTE.TXT"));
    const QByteArray bytAnterior("NIF=\r\nNOMBRE=Anterior\r\nACTIVO=Falso\r\n");
    // The earlier dump is complete and differs from the new one in NOMBRE and ACTIVO, so a partial
    // overwrite would show in the bytes.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strVolcado, bytAnterior));
    // The record is created inside the function that runs under the scenario, and its count leaves
    // as text: "0 avisos" means that the failed dump showed nothing.
    const auto bytResultado = carpeta.bytEjecutar([&] {
        plataforma::RegistroMensajesEnUso registro;
        gestor.MostrarValoresObjeto(carpeta.strCarpeta(), objDeclarante, QStringLiteral("DECLARANTE"));
        return QByteArray::number(registro->Count()) + " avisos";
    });
    EXPECT_EQ(bytResultado, QByteArray("0 avisos"));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strVolcado), bytAnterior);
    // The folder must hold the old dump and nothing else, so a temporary file left behind by the
    // failed write would also fail the test.
    EXPECT_EQ(carpeta.lstEntradas(), QStringList{QStringLiteral("ZRM_DECLARANTE.TXT")});
}

INSTANTIATE_TEST_SUITE_P(Escenarios, VolcadoSinSitio, ::testing::ValuesIn(soporte_pruebas::kEscenariosSinSitio),
                         soporte_pruebas::strNombreEscenario);

}  // namespace
