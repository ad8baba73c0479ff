// Error lists and records: the checks of each added error, the first serious error and the first
// warning by the definitions' orders, the message texts in both languages, and the key list.

#include "ayuda_errores.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_errores/clsGestorErrores.h"
#include "gestor_errores/clsIdentificacion.h"
#include "gestor_errores/clsListaErrores.h"

#include <gtest/gtest.h>

using namespace gestor_errores;
using namespace pruebas_errores;
using soporte_pruebas::strU;

namespace {

// Definitions whose types and orders the first-error search can be seen at work with.
const char* const kBaseOrdenes =
    "CREATE TABLE LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN);"
    "CREATE TABLE MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN);"
    "CREATE TABLE CAMPOS (OBJETO, CAMPO, DES_CAS, DES_EUS, ORDEN);"
    "INSERT INTO LISTA_ERRORES VALUES (1, 'Grave uno', 'Larri bat', 'GRAVE', 10), (3, 'Mensaje', 'Mezua', 'MENSAJE', 3),"
    "  (5, 'Aviso cinco', 'Oharra bost', 'AVISO', 5), (7, 'Grave siete', 'Larri zazpi', 'GRAVE', 7),"
    "  (9, 'Aviso nueve', 'Oharra bederatzi', 'AVISO', 90);"
    "INSERT INTO MAESTRO_OBJETOS VALUES ('PRIMERO', 'Primero', 'Lehena', 1), ('SEGUNDO', 'Segundo', 'Bigarrena', 2);"
    "INSERT INTO CAMPOS VALUES ('PRIMERO', 'F1', 'Campo uno', 'Lehen eremua', 1),"
    "  ('PRIMERO', 'F2', 'Campo dos', 'Bigarren eremua', 2), ('SEGUNDO', 'G1', 'Campo ge', 'Ge eremua', 1);";

// Gives each test a loaded manager and an empty list made by it. The list is declared after the
// manager and so is destroyed before it, which matters because this manager is a plain member that
// the list cannot keep alive.
class ListaErrores : public ::testing::Test {
protected:
    // A failed assertion here keeps the body of the test from running, so the tests can use
    // m_lista without checking it.
    void SetUp() override {
        ASSERT_TRUE(m_base.booCrear(strU(kBaseOrdenes))) << m_base.strError().toStdString();
        ASSERT_TRUE(booCargarGestorErrores(m_gestor, m_base.strRuta(), QStringLiteral("CAMPOS")));
        m_lista = m_gestor.objCrearListaErrores();
        ASSERT_TRUE(m_lista);
    }
    // Shortens the call for tests that care only about code, object and fields: the indexes are 0,
    // and the values and the complementary text are empty.
    bool booAgregar(qint32 p_lngCodigo, const QString& p_strObjeto, const QString& p_strCampo,
                    const QString& p_strAdicional = QString()) {
        return m_lista->booAgregarError(p_lngCodigo, p_strObjeto, 0, p_strCampo, p_strAdicional, 0, 0, QString(),
                                        QString(), QString());
    }
    // Records given as "code OBJECT FIELD; ...".
    void Agregar(const char* p_strRegistros) {
        // "5 PRIMERO F1; 7 PRIMERO F1" gives two records; simplified() removes the blank after the
        // semicolon. Parts are cut at blanks, so a name with a blank inside cannot be given this
        // way. An empty text adds nothing.
        for (const QString& str : strU(p_strRegistros).split(u';', Qt::SkipEmptyParts)) {
            const QStringList lst = str.simplified().split(u' ');
            // This leaves Agregar() only; the calling test goes on, already marked as failed.
            ASSERT_TRUE(booAgregar(lst[0].toInt(), lst[1], lst[2])) << str.toStdString();
        }
    }
    // Turns a record into its position from 0, as the tables write it, although the collection
    // counts from 1. It compares pointers, so two records with equal content are told apart. The
    // null pointer of a search without result comes out as -1.
    int lngPosicion(const std::shared_ptr<clsRegError>& p_obj) const {
        for (int i = 1; i <= m_lista->colErrores().Count(); ++i)
            if (*m_lista->colErrores().Item(i) == p_obj) return i - 1;
        return -1;
    }
    plataforma::RegistroMensajesEnUso m_registro;
    BasePrueba m_base;
    clsGestorErrores m_gestor;
    std::shared_ptr<clsListaErrores> m_lista;
};

// One call to add an error, whether it is taken, and the box expected when it is not.
struct CasoAgregar {
    qint32 lngCodigo;
    const char* strObjeto;
    const char* strCampo;
    const char* strAdicional;
    bool booAgregado;
    const char* strCaja;
};

// The checks go in the order code, object, field, additional field. The row with 99 and NADA twice
// is wrong in three of them and shows the box of the code alone. $GENERAL and $aviso pass as the
// main field without being in CAMPOS, but $GENERAL is refused as the additional field, which has
// to be a real field of the same object.
const CasoAgregar kAgregar[] = {
    {1, "PRIMERO", "F1", "", true, ""},
    {1, " primero ", " f1 ", "", true, ""},
    // Only the first check that fails is made, and only its box is shown.
    {99, "NADA", "NADA", "", false,
     "Propiedad Obtener Error|No existe el error con código 99 en la tabla de errores LISTA_ERRORES"},
    {1, "NADA", "F1", "", false, "Propiedad Obtener Objeto|No existe el objeto NADA en la tabla de objetos CAMPOS"},
    {1, "PRIMERO", "G1", "", false, "Propiedad Obtener Campo|No existe el campo G1 en el objeto PRIMERO"},
    {1, "PRIMERO", "$GENERAL", "", true, ""},
    {1, "PRIMERO", "$aviso", "", true, ""},
    {1, "PRIMERO", "F1", "F2", true, ""},
    {1, "PRIMERO", "F1", "$GENERAL", false, "Propiedad Obtener Campo|No existe el campo $GENERAL en el objeto PRIMERO"},
    {1, "PRIMERO", "F1", "G1", false, "Propiedad Obtener Campo|No existe el campo G1 en el objeto PRIMERO"},
};

TEST_F(ListaErrores, AgregarComprueba) {
    for (const CasoAgregar& c : kAgregar) {
        SCOPED_TRACE(std::to_string(c.lngCodigo) + " " + c.strObjeto + "." + c.strCampo + "+" + c.strAdicional);
        m_registro->Limpiar();
        // The list is kept from case to case and grows, so the count is compared with the one
        // before the call. A refused error must leave it unchanged.
        const int lngAntes = m_lista->colErrores().Count();
        EXPECT_EQ(booAgregar(c.lngCodigo, strU(c.strObjeto), strU(c.strCampo), strU(c.strAdicional)), c.booAgregado);
        EXPECT_EQ(m_lista->colErrores().Count(), lngAntes + (c.booAgregado ? 1 : 0));
        EXPECT_EQ(lstCajas(*m_registro).join(u'\n'), strU(c.strCaja));
    }
}

// Gives every argument a different value, so that two of them exchanged on their way into the
// record would show: object index 2, field index 3, additional field index 4.
TEST_F(ListaErrores, RegistroConLosValoresNormalizados) {
    ASSERT_TRUE(m_lista->booAgregarError(7, QStringLiteral(" primero"), 2, QStringLiteral("f1 "), QStringLiteral(" f2"), 3,
                                         4, QStringLiteral(" abc ñ "), QStringLiteral("xyz"), QStringLiteral(" más datos ")));
    ASSERT_TRUE(booAgregar(7, QStringLiteral("PRIMERO"), QStringLiteral("F1")));
    ASSERT_TRUE(booAgregar(7, QStringLiteral("PRIMERO"), QStringLiteral("F1")));  // no duplicate check
    ASSERT_EQ(m_lista->colErrores().Count(), 3);
    // Item() counts from 1, and records stay in the order they were added.
    const std::shared_ptr<clsRegError> obj = *m_lista->colErrores().Item(1);
    EXPECT_EQ(obj->lngCodigo(), 7);
    EXPECT_EQ(obj->strObjeto(), QStringLiteral("PRIMERO"));
    EXPECT_EQ(obj->lngObjetoNdx(), 2);
    // The upper case reaches beyond ASCII: "más datos" becomes "MÁS DATOS", and "ñ" becomes "Ñ" in
    // the value below.
    EXPECT_EQ(obj->strTextoComplementario(), QStringLiteral("MÁS DATOS"));
    EXPECT_EQ(obj->objCampo()->strNombre(), QStringLiteral("F1"));
    EXPECT_EQ(obj->objCampo()->lngNdx(), 3);
    EXPECT_EQ(obj->objCampo()->strValor(), QStringLiteral("ABC Ñ"));
    EXPECT_EQ(obj->objCampoAdicional()->strNombre(), QStringLiteral("F2"));
    EXPECT_EQ(obj->objCampoAdicional()->lngNdx(), 4);
    EXPECT_EQ(obj->objCampoAdicional()->strValor(), QStringLiteral("XYZ"));
    // Without an additional field the part is there, empty.
    const std::shared_ptr<clsRegError> objSin = *m_lista->colErrores().Item(2);
    // Callers can read the additional part of a record without asking first whether there is one;
    // an empty name tells them there is none.
    ASSERT_TRUE(objSin->objCampoAdicional());
    EXPECT_TRUE(objSin->objCampoAdicional()->strNombre().isEmpty());
    EXPECT_TRUE(objSin->objCampoAdicional()->strValor().isEmpty());
    EXPECT_EQ(objSin->objCampoAdicional()->lngNdx(), 0);
    EXPECT_TRUE(objSin->strTextoComplementario().isEmpty());
}

// A list built directly, not by a manager, has no definitions to check against, so the first
// check, that of the code, already fails. The name of the table is missing from the end of the
// message for the same reason.
TEST_F(ListaErrores, ListaSinGestorRechazaTodo) {
    clsListaErrores lista;
    EXPECT_FALSE(lista.booAgregarError(1, QStringLiteral("PRIMERO"), 0, QStringLiteral("F1"), QString(), 0, 0, QString(),
                                       QString(), QString()));
    EXPECT_TRUE(lista.colErrores().booVacia());
    EXPECT_EQ(lstCajas(*m_registro).join(u'\n'),
              QStringLiteral("Propiedad Obtener Error|No existe el error con código 1 en la tabla de errores "));
}

// One list of records and what the two searches return from it.
struct CasoPrimero {
    const char* strCaso;
    const char* strRegistros;  // in the order they are added
    int lngPrimerError;        // position of the record returned, -1 for none (and the notice)
    // Position of the first warning, -1 for none; this search gives no notice.
    int lngPrimerAviso;
};

// Objects go by master order, then fields by theirs, and the first field with records decides
// alone. "5 PRIMERO F1; 1 PRIMERO F2" has a serious error on F2, but F1 comes first with a warning
// only, so no first error is found. If the deciding field has a serious error, its record of
// lowest order is returned whatever its type: with codes 1 and 3 on F1, the orders are 10 and 3,
// and the message at position 1 comes out. The warning search ignores that message.
const CasoPrimero kPrimeros[] = {
    {"lista vacia", "", -1, -1},
    // The lower-ordered record of the field wins, a warning included, when the field has a serious one.
    {"aviso de orden menor en el mismo campo", "5 PRIMERO F1; 7 PRIMERO F1", 0, 0},
    {"el orden, no la posicion", "7 PRIMERO F1; 5 PRIMERO F1", 1, 1},
    {"mensaje de orden menor", "1 PRIMERO F1; 3 PRIMERO F1", 1, -1},
    {"solo avisos", "5 PRIMERO F1; 9 PRIMERO F1", -1, 0},
    // The first object in master order decides, even when it has warnings only.
    {"objeto anterior con solo avisos", "9 PRIMERO $AVISO; 1 SEGUNDO G1", -1, 0},
    {"objeto por el orden del maestro", "1 SEGUNDO G1; 7 PRIMERO F2; 1 PRIMERO F1", 2, -1},
    {"pseudo-campos tras los campos", "1 PRIMERO $GENERAL; 7 PRIMERO F2", 1, -1},
    {"empate al primero agregado", "1 PRIMERO F1; 1 PRIMERO F1", 0, -1},
    {"otro campo no cuenta", "5 PRIMERO F1; 1 PRIMERO F2", -1, 0},
};

TEST_F(ListaErrores, PrimerErrorYPrimerAviso) {
    for (const CasoPrimero& c : kPrimeros) {
        SCOPED_TRACE(c.strCaso);
        // A new list for each case keeps the positions counting from 0; the definitions are
        // shared.
        m_lista = m_gestor.objCrearListaErrores();
        Agregar(c.strRegistros);
        m_registro->Limpiar();
        // The warnings are searched first because the other search may show its notice, which
        // would spoil the check that no box has appeared.
        EXPECT_EQ(lngPosicion(m_lista->objPrimerAviso()), c.lngPrimerAviso);
        EXPECT_TRUE(m_registro->Mensajes().isEmpty());  // the warning search never says it found none
        EXPECT_EQ(lngPosicion(m_lista->objPrimerError()), c.lngPrimerError);
        if (c.lngPrimerError < 0) {
            // Exactly one notice, and it must exist before its parts are read.
            ASSERT_EQ(m_registro->Count(), 1);
            EXPECT_EQ(m_registro->Ultimo().strTexto, QStringLiteral("No existe ningún error Grave en la lista de errores"));
            EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Ninguno);
            EXPECT_TRUE(m_registro->Ultimo().strTitulo.isEmpty());
        } else {
            EXPECT_TRUE(m_registro->Mensajes().isEmpty());
        }
    }
}

// The error report takes the first error and removes it until the list is empty.
TEST_F(ListaErrores, RecorridoQuitandoElPrimero) {
    // The orders of the fields beat those of the errors: code 7 on F2 has order 7 and code 1 on F1
    // has 10, yet F1 is emptied first. SEGUNDO comes last although its record was added first.
    Agregar("1 SEGUNDO G1; 7 PRIMERO F2; 1 PRIMERO F1; 5 PRIMERO F1");
    QStringList lstOrden;
    // The loop ends at the first null result. The records are chosen so that the deciding field
    // has a serious error at each step; one left with warnings only would end the loop with
    // records still in the list.
    while (const std::shared_ptr<clsRegError> obj = m_lista->objPrimerError()) {
        lstOrden << QStringLiteral("%1 %2").arg(obj->lngCodigo()).arg(obj->objCampo()->strNombre());
        // Remove() counts from 1 and lngPosicion() from 0, hence the + 1. The assertion also
        // guards the loop: if the record stayed, the same one would be found for ever.
        ASSERT_TRUE(m_lista->colErrores().Remove(lngPosicion(obj) + 1));
    }
    // F1's lower-ordered warning comes out first, while F1 still has its serious error.
    EXPECT_EQ(lstOrden.join(u','), QStringLiteral("5 F1,1 F1,7 F2,1 G1"));
    EXPECT_TRUE(m_lista->colErrores().booVacia());
}

// Positions are not limited to 16 bits.
TEST_F(ListaErrores, ListaLarga) {
    // 32768 warnings fill positions 0 to 32767, the largest value of a signed 16-bit number, so
    // the serious error added next lies just past it. It is on F1, which comes before F2, so the
    // search has to reach the end of the list to find it.
    for (int i = 0; i < 32768; ++i) ASSERT_TRUE(booAgregar(9, QStringLiteral("PRIMERO"), QStringLiteral("F2")));
    ASSERT_TRUE(booAgregar(1, QStringLiteral("PRIMERO"), QStringLiteral("F1")));
    EXPECT_EQ(lngPosicion(m_lista->objPrimerError()), 32768);
    EXPECT_TRUE(m_registro->Mensajes().isEmpty());
}

// Code 5 is defined as AVISO, but its text begins with "Error:" because the record is on an
// ordinary field. The prefix for warnings belongs to the pseudo-field $AVISO.
TEST_F(ListaErrores, ElTipoNoDecideElPrefijo) {
    ASSERT_TRUE(booAgregar(5, QStringLiteral("PRIMERO"), QStringLiteral("F1")));
    QString strCampo;
    // Besides returning the text, the call writes the name of the field into its last argument.
    // The two parts of the text are separated by a carriage return alone.
    EXPECT_EQ((*m_lista->colErrores().Item(1))->strMsgBox(&m_gestor, QStringLiteral("C"), strCampo),
              QStringLiteral("Campo: Campo uno\rError: Aviso cinco"));
    EXPECT_EQ(strCampo, QStringLiteral("F1"));
    // Without a manager there is no text.
    EXPECT_TRUE((*m_lista->colErrores().Item(1))->strMsgBox(nullptr, QStringLiteral("C"), strCampo).isEmpty());
    // The failure is told in a box as well as by the empty text.
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("strMsgBox"));
}

// One record, the language asked for and the text expected from it.
struct CasoTexto {
    qint32 lngCodigo;
    const char* strObjeto;
    const char* strCampo;
    const char* strComplementario;
    // "E" gives the Basque text. The comparison is case-sensitive: "e" gives the Spanish one.
    const char* strIdioma;
    const char* strTexto;
    const char* strCampoDevuelto;  // "-": left as it was
};

// The field line shows the description in the chosen language, while the name handed back is the
// one in the tables: "IFZ" in the text, "NIF" returned. Pseudo-fields have no field line and hand
// nothing back. A complementary text goes last, after a point and a blank and in upper case:
// "...superior a 100." with "máximo 100" ends in "100.. MÁXIMO 100".
const CasoTexto kTextos[] = {
    {7, "DECLARANTE", "NIF", "", "C", "Campo: NIF\rError: El NIF no es correcto.", "NIF"},
    {7, "DECLARANTE", "NIF", "", "E", "Eremua: IFZ\rAkatsa: IFZ ez da zuzena.", "NIF"},
    {7, "DECLARANTE", "NIF", "", "e", "Campo: NIF\rError: El NIF no es correcto.", "NIF"},
    {14, "DECLARANTE", "CODIGO PROVINCIA", "", "E",
     "Eremua: Probintziaren kodea\rAkatsa: Probintziaren kodea ez dator bat probintziarekin.", "CODIGO PROVINCIA"},
    {18, "DEC582", "$GENERAL", "", "C", "Error: La declaración debe tener algún importe distinto de cero.", "-"},
    {18, "DEC582", "$GENERAL", "", "E", "Akatsa: Aitorpenak zerotik bestelako zenbatekoren bat izan behar du.", "-"},
    // A warning on the object as a whole reads as a warning whatever the definition's type.
    {16, "DEC582", "$AVISO", "", "C", "Aviso: El importe supera el máximo permitido.", "-"},
    {16, "DEC582", "$AVISO", "", "E", "Oharra: Zenbatekoak baimendutako gehienekoa gainditzen du.", "-"},
    {4, "DEC582", "GP1_PORCENTAJE", "máximo 100", "C",
     "Campo: Porcentaje (régimen general, penúltimo año)\rError: El porcentaje no puede ser superior a 100.. MÁXIMO 100",
     "GP1_PORCENTAJE"},
};

TEST(TextoDelError, EnLosDosIdiomasDesdeLaBaseDeReferencia) {
    plataforma::RegistroMensajesEnUso registro;
    clsGestorErrores gestor;
    ASSERT_TRUE(booCargarGestorErrores(gestor, strBaseReferencia()));
    for (const CasoTexto& c : kTextos) {
        SCOPED_TRACE(std::to_string(c.lngCodigo) + " " + c.strCampo + " " + c.strIdioma);
        // With a new list for each case, Item(1) below is the record just added.
        const std::shared_ptr<clsListaErrores> lista = gestor.objCrearListaErrores();
        ASSERT_TRUE(lista->booAgregarError(c.lngCodigo, strU(c.strObjeto), 0, strU(c.strCampo), QString(), 0, 0,
                                           QString(), QString(), strU(c.strComplementario)));
        // The mark shows whether the call wrote to the argument: it must still be there after a
        // pseudo-field.
        QString strCampo = QStringLiteral("-");
        EXPECT_EQ((*lista->colErrores().Item(1))->strMsgBox(&gestor, strU(c.strIdioma), strCampo), strU(c.strTexto));
        EXPECT_EQ(strCampo, strU(c.strCampoDevuelto));
    }
    // Checked once after the loop, so it covers the load, the additions and the texts of all the
    // cases.
    EXPECT_TRUE(registro->Mensajes().isEmpty()) << registro->Ultimo().strTexto.toStdString();
}

// Keys and values are both trimmed and put in upper case when stored, and the key again when it is
// looked up, so "nif" is found as " NIF ".
TEST(Identificacion, ClavesSinDistinguirMayusculas) {
    plataforma::RegistroMensajesEnUso registro;
    clsIdentificacion lista;
    EXPECT_TRUE(lista.booAgregarClave(QStringLiteral("nif"), QStringLiteral(" 12345678z ")));
    EXPECT_EQ(lista.strValorClave(QStringLiteral(" NIF ")), QStringLiteral("12345678Z"));
    EXPECT_TRUE(registro->Mensajes().isEmpty());
    // A key that differs only in case and blanks is a duplicate, even with another value. The box
    // names it in its normalized form.
    EXPECT_FALSE(lista.booAgregarClave(QStringLiteral(" Nif "), QStringLiteral("otro")));
    EXPECT_EQ(lstCajas(*registro).join(u'\n'), QStringLiteral("Agregar Clave|La clave NIF ya existe en la lista de claves"));
    // Leaves only the box of the next look-up to be compared.
    registro->Limpiar();
    // A missing key gives an empty text, and the box is what tells the user of it.
    EXPECT_TRUE(lista.strValorClave(QStringLiteral("ejercicio")).isEmpty());
    EXPECT_EQ(lstCajas(*registro).join(u'\n'),
              QStringLiteral("Valor Clave|La clave EJERCICIO no existe en la lista de claves"));
}

}  // namespace
