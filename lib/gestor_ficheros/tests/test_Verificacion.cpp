/*
 * Checks how clsProcesadorFicheros verifies records against loaded formats and repairs their
 * faulty fields. A faulty record and its expected repair are written as literals, one piece per
 * field, and serve both the verification and the correction tests. Verification appends error
 * texts to a list. Correction returns a new string and appends one group of pairs per listed
 * change, which lstCambios flattens so that it can be compared. Each test also holds a message
 * register, which separates faults in the data, kept in the lists, from faults in the call, such
 * as an unknown format name, which are reported as messages.
 */
#include "plataforma/Mensajes.h"
#include "ayudas_pruebas.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using namespace gestor_ficheros;
using pruebas_ficheros::booCargarTexto;
using soporte_pruebas::lstTextos;

namespace {

// Expected in two cases: a record that fits no loaded format, and a format name that
// booFTO_VerificarRegistro does not know.
const QString kNoPertenece = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles.");

// R01 of the fixture with a fault in six fields: no sign, no point, a letter, no sign, a wrong
// prefix and a wrong suffix.
const QString kRegistroErroneo = QStringLiteral("R01" "12345678Z" "-00000123456" "0000005000" "0012.500" "0125500" "20060415"
                                                "12A45" "000007" "+00001500" "0002500" "*\\+0009#" "*@-00042#" "*&+00001X"
                                                "*@-0007#" "*&+0003#" "    ");
// A faulty field is replaced whole by a default of the same width, so the fields after it keep
// their positions: "0012.500" becomes "+000.000", both 8 characters. The old value is not kept
// even when only its prefix was wrong: "*@-00042#" becomes "*@+00000#".
const QString kRegistroCorregido = QStringLiteral("R01" "12345678Z" "-00000123456" "0000005000" "+000.000" "000.000" "20060415"
                                                  "00000" "+00000" "+00001500" "0002500" "*\\+0009#" "*@+00000#" "*&+00000#"
                                                  "*@-0007#" "*&+0003#" "    ");

// Gives one "description|field|value" text per change, in the collection's order. Item() returns a
// pointer that is dereferenced here, so each change must carry the three keys.
QStringList lstCambios(const ColPares& p_col) {
    QStringList lst;
    for (const auto& colCambio : p_col)
        lst << *colCambio.Item(QStringLiteral("ERROR_DESCRIPCION")) + QLatin1Char('|') + *colCambio.Item(QStringLiteral("CAMPO_DESCRIPCION"))
                   + QLatin1Char('|') + *colCambio.Item(QStringLiteral("CAMPO_VALOR"));
    return lst;
}

class VerificacionRegistros : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can count on the
    // formats being loaded. Each test gets its own fixture object and therefore its own processor.
    void SetUp() override { ASSERT_TRUE(m_objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba())); }
    clsProcesadorFicheros m_objProcesador;
};

}  // namespace

TEST_F(VerificacionRegistros, UnTextoPorCadaFallo) {
    plataforma::RegistroMensajesEnUso registro;
    ColTextos colErrores;
    colErrores.Add(QStringLiteral("anterior"));  // the list is only appended to
    // The name passed in is not used as a hint: this call identifies the format from the record
    // and overwrites the variable.
    QString strFormato = QStringLiteral("basura");
    EXPECT_FALSE(m_objProcesador.booFTO_Validar_Extendida(kRegistroErroneo, colErrores, strFormato));
    EXPECT_EQ(strFormato, QStringLiteral("R01"));
    // The number closing each text is the field's starting position, counted from 1. For
    // PORCENTAJE the fields before it take 3 + 9 + 12 + 10 = 34 characters, so it starts at 35.
    EXPECT_EQ(lstTextos(colErrores), QStringList({
        QStringLiteral("anterior"),
        QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimales PORCENTAJE 35"),
        QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimales TIPO_DEC 43"),
        QStringLiteral("Contenido Alfanumerico en un Campo numérico NUMERO 58"),
        QStringLiteral("Contenido Erroneo en un Campo numérico con signo SALDO 63"),
        QStringLiteral("El prefijo de campo no es correcto NE 93"),
        QStringLiteral("El sufijo de campo no es correcto NNE 102"),
    }));

    ColTextos colOtra;
    // The three calls append to the same list without emptying it, and each one adds the same six
    // faults: 3 x 6 = 18. The corrected record then passes and leaves the count at 18.
    EXPECT_FALSE(m_objProcesador.booVerificarRegistro(kRegistroErroneo, colOtra));
    EXPECT_FALSE(m_objProcesador.booFTO_Validar(kRegistroErroneo, colOtra));
    EXPECT_FALSE(m_objProcesador.booFTO_VerificarRegistro(kRegistroErroneo, colOtra, QStringLiteral("R01")));
    EXPECT_EQ(colOtra.Count(), 18);
    EXPECT_TRUE(m_objProcesador.booVerificarRegistro(kRegistroCorregido, colOtra));
    EXPECT_EQ(colOtra.Count(), 18);
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(VerificacionRegistros, RegistroSinFormato) {
    plataforma::RegistroMensajesEnUso registro;
    ColTextos colErrores;
    // Starts with a valid name to show that a failed identification clears it instead of leaving
    // the earlier value.
    QString strFormato = QStringLiteral("R01");
    EXPECT_FALSE(m_objProcesador.booFTO_Validar_Extendida(QStringLiteral("R99 cualquier cosa"), colErrores, strFormato));
    EXPECT_EQ(lstTextos(colErrores), QStringList({kNoPertenece}));
    EXPECT_EQ(strFormato, QString());

    // With the name left empty, the extended check identifies the format and hands its name back.
    colErrores.Clear();
    strFormato.clear();
    EXPECT_FALSE(m_objProcesador.booVerificarRegistro_Extendida(kRegistroErroneo, colErrores, strFormato));
    EXPECT_EQ(strFormato, QStringLiteral("R01"));
    EXPECT_EQ(colErrores.Count(), 6);
    EXPECT_EQ(registro->Count(), 0);

    colErrores.Clear();
    // A name given by the caller is taken as it is, with no fallback to identification. An unknown
    // one makes the check fail with an empty list, and the reason goes to the message register
    // only.
    strFormato = QStringLiteral("R77");
    EXPECT_FALSE(m_objProcesador.booVerificarRegistro_Extendida(kRegistroErroneo, colErrores, strFormato));
    EXPECT_EQ(colErrores.Count(), 0);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("booVerificarRegistro_Extendida: 'R77'"));

    // The same unknown name through this method also fills the list, and its message carries
    // another title.
    EXPECT_FALSE(m_objProcesador.booFTO_VerificarRegistro(kRegistroErroneo, colErrores, QStringLiteral("R77")));
    EXPECT_EQ(lstTextos(colErrores), QStringList({kNoPertenece}));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("FTO_VerificarRegistro"));
}

TEST_F(VerificacionRegistros, CorreccionAutomaticaConSuInforme) {
    plataforma::RegistroMensajesEnUso registro;
    ColPares colCambios;
    EXPECT_EQ(m_objProcesador.strCorregirErroresFormato(kRegistroErroneo, QStringLiteral("R01"), colCambios), kRegistroCorregido);
    EXPECT_EQ(lstCambios(colCambios), QStringList({
        QStringLiteral("Contenido no numérico, se asume '+000.000'.|Porcentaje|0012.500"),
        QStringLiteral("Contenido no numérico, se asume '000.000'.|Tipo aplicado|0125500"),
        QStringLiteral("Contenido no numérico, se asume '00000'.|Número de orden|12A45"),
        QStringLiteral("Contenido no numérico, se asume '+00000'.|Saldo|000007"),
        QStringLiteral("Contenido no numérico, se asume '*@+00000#'.|Casilla NE|00042"),
        QStringLiteral("Contenido no numérico, se asume '*&+00000#'.|Casilla NNE|00001"),
    }));
    EXPECT_EQ(registro->Count(), 0);

    // A correct record comes back as it was and adds nothing.
    colCambios.Clear();
    EXPECT_EQ(m_objProcesador.strCorregirErroresFormato(kRegistroCorregido, QStringLiteral("R01"), colCambios), kRegistroCorregido);
    EXPECT_EQ(colCambios.Count(), 0);

    // A field of a table is corrected in its own row.
    const QString strR02 = QStringLiteral("R02" "0100150" "0A00275" "0300000" "+00425");
    // The rows of the table are 7 characters wide, a 2-digit code and 5 digits. Only the code of
    // the second row is replaced, "0A" by "00"; its "00275" and the other rows stay.
    EXPECT_EQ(m_objProcesador.strCorregirErroresFormato(strR02, QStringLiteral("R02"), colCambios),
              QStringLiteral("R02" "0100150" "0000275" "0300000" "+00425"));
    EXPECT_EQ(lstCambios(colCambios), QStringList({QStringLiteral("Contenido no numérico, se asume '00'.|Código de línea|0A")}));

    // With an unknown format the result is an empty string, not the record unchanged, so a caller
    // must not take it as the corrected record.
    EXPECT_EQ(m_objProcesador.strCorregirErroresFormato(strR02, QStringLiteral("R77"), colCambios), QString());
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("strCorregirErroresFormato"));
}

TEST(CorreccionCampos, ContadoresObligatoriosYDosFallos) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(booCargarTexto(objProcesador, QStringLiteral(
        "C|-|TIPO|TXT|1|C|S\n"
        "C|12|CON|NUM|5|||Con contador\n"
        "C|-|SIN|NUM|5|||Sin contador\n"
        "C|3|MARCA|NE+|3|||Marcado\n"
        "C|4|NOMBRE|TXT|4|||Nombre|S")));
    // strCambios holds the expected notes joined with ";", and is empty when no change should be
    // listed.
    struct Caso { const char* strRegistro; const char* strCorregido; const char* strCambios; };
    const Caso kCasos[] = {
        // the field without counter is repaired but not listed
        {"CABCDEABCDE*@+001#Ana ", "C0000000000*@+001#Ana ", "Contenido no numérico, se asume '00000'.|Con contador|ABCDE"},
        // a wrong prefix and a wrong content: two notes, the same default written twice
        {"C0000100001*&+0X1#Ana ", "C0000100001*@+000#Ana ",
         "Contenido no numérico, se asume '*@+000#'.|Marcado|0X1;Contenido no numérico, se asume '*@+000#'.|Marcado|0X1"},
        // a mandatory text full of blanks is no problem; one cut short is noted but not corrected
        {"C0000100001*@+001#    ", "C0000100001*@+001#    ", ""},
        {"C0000100001*@+001#", "C0000100001*@+001#", ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRegistro);
        ColPares colCambios;
        // The literals contain accented letters, so they are decoded as UTF-8 before they are
        // compared.
        EXPECT_EQ(objProcesador.strCorregirErroresFormato(QString::fromUtf8(c.strRegistro), QStringLiteral("C"), colCambios),
                  QString::fromUtf8(c.strCorregido));
        EXPECT_EQ(lstCambios(colCambios).join(QLatin1Char(';')), QString::fromUtf8(c.strCambios));
    }
    ColTextos colErrores;
    // Verification does report the missing mandatory field that correction left without a note.
    // The record stops after 18 characters, just where the 4 of NOMBRE would begin.
    EXPECT_FALSE(objProcesador.booVerificarRegistro(QStringLiteral("C0000100001*@+001#"), colErrores));
    EXPECT_EQ(lstTextos(colErrores), QStringList({QStringLiteral("El campo NOMBRE es obligatorio. No tiene valor.")}));
    EXPECT_EQ(registro->Count(), 0);
}
