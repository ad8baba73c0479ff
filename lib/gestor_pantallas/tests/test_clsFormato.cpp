/*
 * Loads screen formats from text rows and checks what clsFormato::booCargar makes of them. A row
 * of fields split by '|' becomes a collection keyed by column name, booCargar reads it according
 * to the generic kind in the second field, and strResumen flattens the result into one line to
 * compare. A RegistroMensajesEnUso created before the load collects the messages, so a test can
 * check both the attributes and what was reported. The table of cases covers the kinds, and the
 * later tests look at message texts, option values and rows with columns left out.
 */
#include "gestor_pantallas/clsFormato.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using gestor_pantallas::clsFormato;

namespace {

// The order matters: field n of a row string is stored under name n of this list, so moving a name
// changes the meaning of the case rows below.
const QStringList kColumnas = {"FORMATO",      "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO",
                               "LONGITUD",     "DECIMALES",        "CEROS_IZQUIERDA",   "CEROS_DERECHA",
                               "MAYUSCULAS",   "MOSTRAR_CERO",     "PUNTO_COMA",        "CUALQUIER_CARACTER",
                               "ALFABETICOS",  "DIGITOS",          "ESPACIOS",          "OTROS_CARACTERES",
                               "PROHIBIDOS"};

// Pairs fields with column names by position. Empty fields are kept as empty values, fields beyond
// the last name are dropped, and a short row simply lacks the remaining columns:
// "N|NUMERO|S|N|8|2" yields six of them, up to DECIMALES. FilaIncompleta depends on that.
plataforma::Coleccion<QString> colFila(const QString& p_strFila) {
    plataforma::Coleccion<QString> col;
    const QStringList lst = p_strFila.split(QLatin1Char('|'));
    for (int i = 0; i < lst.size() && i < kColumnas.size(); ++i) col.Add(lst[i], kColumnas[i]);
    return col;
}

// Every attribute of a format in one line, so that a case states all of them at once.
QString strResumen(const clsFormato& f) {
    auto b = [](bool p_boo) { return p_boo ? QStringLiteral("1") : QStringLiteral("0"); };
    // Each arg call fills the lowest markers still left, so the order of the calls must follow the
    // numbering: two strings take %1 and %2, the numbers %3 and %4, nine flags %5 to %13, then
    // four strings and the last number. Passing strings together also keeps a '%' inside one of
    // them from being taken for a marker.
    return QStringLiteral("%1 %2 lon=%3 dec=%4 signo=%5 miles=%6 punto=%7 cero=%8 izq=%9 der=%10 may=%11 "
                          "cual=%12 alf=%13 dig=%14 esp=%15 otros=[%16] proh=[%17] max=%18")
        .arg(f.strFormato(), f.strFormatoGenerico())
        .arg(f.lngLongitud())
        .arg(f.lngDecimales())
        .arg(b(f.booSigno()), b(f.booSeparadoresMiles()), b(f.booPuntoComa()), b(f.booMostrarCero()),
             b(f.booCerosIZQ()), b(f.booCerosDER()), b(f.booMayusculas()), b(f.booCualquierCaracter()),
             b(f.booAlfabeticos()))
        .arg(b(f.booDigitos()), b(f.booEspacios()), f.strOtrosCaracteres(), f.strProhibidos())
        .arg(f.lngNumeroMaximoDigitos());
}

// strFila follows the order of kColumnas and strEsperado is the exact output of strResumen. In the
// NUM row, for example, SIGNO is S and MOSTRAR_CERO is N, giving signo=1 and cero=0, while
// CEROS_IZQUIERDA is S yet izq stays 0 because a NUMERO does not take it.
struct CasoFormato {
    const char* strFila;
    const char* strEsperado;
    const char* strAviso;  // title of the box it shows, or nullptr
};

// Columns each kind does not read keep the values of a new format (sign and any character allowed).
const CasoFormato kCasos[] = {
    // An amount of blank length gets 21; its decimals are always 2.
    {"IMPORTE|IMPORTE|S|N||4|S|S|S|S|S|N|S|S|S|x|y",
     "IMPORTE IMPORTE lon=21 dec=2 signo=0 miles=1 punto=1 cero=1 izq=0 der=0 may=0 cual=1 alf=0 dig=0 esp=0 "
     "otros=[] proh=[] max=0", nullptr},
    {"NUM|NUMERO|N|S|8|2|S|S|S|N|S|N|S|S|S|x|y",
     "NUM NUMERO lon=8 dec=2 signo=1 miles=0 punto=1 cero=0 izq=0 der=0 may=0 cual=1 alf=0 dig=0 esp=0 "
     "otros=[] proh=[] max=0", nullptr},
    // A negative length becomes 0: the property's length is taken when the field is bound.
    {"NEG|NUMERO|N|N|-3|0|N|N|N|N|N|S|N|N|N||",
     "NEG NUMERO lon=0 dec=0 signo=0 miles=0 punto=0 cero=0 izq=0 der=0 may=0 cual=1 alf=0 dig=0 esp=0 "
     "otros=[] proh=[] max=0", nullptr},
    {"COD|CODIGO|S|N|5|1|S|N|S|S|S|S|S|S|S|x|y",
     "COD CODIGO lon=5 dec=1 signo=1 miles=0 punto=0 cero=1 izq=1 der=0 may=0 cual=1 alf=0 dig=0 esp=0 "
     "otros=[] proh=[] max=0", nullptr},
    {"F|FECHA|S|N|3|2|S|S|S|S|S|N|S|S|S|x|y",
     "F FECHA lon=10 dec=0 signo=1 miles=0 punto=0 cero=0 izq=0 der=0 may=0 cual=1 alf=0 dig=0 esp=0 "
     "otros=[] proh=[] max=0", nullptr},
    {"H|HORA|S|N|3|2|S|S|S|S|S|N|S|S|S|x|y",
     "H HORA lon=8 dec=0 signo=1 miles=0 punto=0 cero=0 izq=0 der=0 may=0 cual=1 alf=0 dig=0 esp=0 "
     "otros=[] proh=[] max=0", nullptr},
    // A text's length always comes from its property; the other characters lose their blanks.
    {"LETRAS|TEXTO|S|N|30|2|S|S|S|S|S|N|S|N|N|  -/  | ;",
     "LETRAS TEXTO lon=0 dec=0 signo=1 miles=0 punto=0 cero=0 izq=0 der=0 may=1 cual=0 alf=1 dig=0 esp=0 "
     "otros=[-/] proh=[ ;] max=0", nullptr},
    // Any character with a class as well: warned, and any character it is.
    {"MEZCLA|TEXTO|N|N|0|0|N|N|N|N|N|S|N|S|N||",
     "MEZCLA TEXTO lon=0 dec=0 signo=1 miles=0 punto=0 cero=0 izq=0 der=0 may=0 cual=1 alf=0 dig=0 esp=0 "
     "otros=[] proh=[] max=0", "Cargar Formato"},
    {"OTROS|TEXTO|N|N|0|0|N|N|N|N|N|S|N|N|N| . |",
     "OTROS TEXTO lon=0 dec=0 signo=1 miles=0 punto=0 cero=0 izq=0 der=0 may=0 cual=1 alf=0 dig=0 esp=0 "
     "otros=[] proh=[] max=0", "Cargar Formato"},
    // Name and kind are trimmed and upper-cased first.
    {"  mi_importe |  importe |N|S|12|0|N|N|N|N|N|S|N|N|N||",
     "MI_IMPORTE IMPORTE lon=12 dec=2 signo=1 miles=0 punto=0 cero=0 izq=0 der=0 may=0 cual=1 alf=0 dig=0 esp=0 "
     "otros=[] proh=[] max=0", nullptr},
    {"RARO|MONEDA|S|N|5|2|S|S|S|S|S|N|S|S|S|x|y",
     "RARO MONEDA lon=0 dec=0 signo=1 miles=0 punto=0 cero=0 izq=0 der=0 may=0 cual=1 alf=0 dig=0 esp=0 "
     "otros=[] proh=[] max=0", "Cargar Formatos"},
};

// The recorder and the format are new for each row, so neither messages nor attributes carry over
// from the previous case.
TEST(clsFormato, CargaPorTipoGenerico) {
    for (const CasoFormato& c : kCasos) {
        SCOPED_TRACE(c.strFila);
        plataforma::RegistroMensajesEnUso registro;
        clsFormato objFormato;
        // Loading succeeds even where a warning is expected: a conflict of options or an unknown
        // kind such as MONEDA still returns true.
        EXPECT_TRUE(objFormato.booCargar(colFila(QString::fromUtf8(c.strFila))));
        EXPECT_EQ(strResumen(objFormato), QString::fromUtf8(c.strEsperado));
        if (c.strAviso) {
            // Ultimo needs a recorded message, so the count is asserted first; a failure here ends
            // the whole test, and the remaining rows are not tried.
            ASSERT_EQ(registro->Count(), 1);
            EXPECT_EQ(registro->Ultimo().strTitulo, QString::fromUtf8(c.strAviso));
        } else {
            EXPECT_EQ(registro->Count(), 0);
        }
    }
}

// Both rows give the kind in lower case while the messages quote 'TEXTO' and 'MONEDA', so the
// texts are built from the normalised kind.
TEST(clsFormato, TextosDeLosAvisos) {
    plataforma::RegistroMensajesEnUso registro;
    clsFormato objConflicto;
    // CUALQUIER_CARACTER and ALFABETICOS are both S here; a single class next to any character is
    // enough for the warning.
    objConflicto.booCargar(colFila("MEZCLA|texto|N|N|0|0|N|N|N|N|N|S|S|N|N||"));
    EXPECT_EQ(registro->Ultimo().strTexto,
              QString::fromUtf8("Error al cargar el formato de pantalla 'MEZCLA'\r\nEn un campo del tipo 'TEXTO' si ha "
                                "marcado la opción 'Cualquier Caracter', no puede utilizar ninguna de las siguientes "
                                "opciones: 'Alfabetico', 'Digitos', 'Espacios', 'Otros Caracteres'."));
    clsFormato objDesconocido;
    objDesconocido.booCargar(colFila("RARO|moneda|S|N|5|2|S|S|S|S|S|N|S|S|S|x|y"));
    EXPECT_EQ(registro->Ultimo().strTexto, QString::fromUtf8("Formato Genérico desconocido: 'MONEDA'"));
}

// The option columns go through one reading; SEPARADORES_MILES of an amount shows it.
TEST(clsFormato, LecturaDeOpciones) {
    // Blanks around the value and the case of S and X make no difference. "SI" is false, so the
    // whole word counts and not its first letter, and an unknown word such as "quizá" reads as
    // false without a message.
    const struct {
        const char* strOpcion;
        bool booEsperado;
    } kOpciones[] = {
        {"S", true},  {"s", true},     {" X ", true},  {"x", true},      {"Verdadero", true}, {"True", true},
        {"1", true},  {"-1", true},    {"N", false},   {" n ", false},   {"", false},         {"   ", false},
        {"0", false}, {"Falso", false}, {"quizá", false}, {"SI", false},
    };
    for (const auto& o : kOpciones) {
        SCOPED_TRACE(o.strOpcion);
        plataforma::RegistroMensajesEnUso registro;
        clsFormato objFormato;
        // The option under test lands in the third field, SEPARADORES_MILES, which an IMPORTE
        // reads.
        objFormato.booCargar(colFila(QStringLiteral("I|IMPORTE|%1|S|0|0|N|N|N|N|N|S|N|N|N||")
                                         .arg(QString::fromUtf8(o.strOpcion))));
        EXPECT_EQ(objFormato.booSeparadoresMiles(), o.booEsperado);
        EXPECT_EQ(registro->Count(), 0);
    }
}

// A row without a column the kind reads is reported; the other columns are still read.
TEST(clsFormato, FilaIncompleta) {
    plataforma::RegistroMensajesEnUso registro;
    plataforma::Coleccion<QString> colValores = colFila("N|NUMERO|S|N|8|2");
    // With this column gone five remain. CEROS_IZQUIERDA and others are absent too, but a NUMERO
    // does not read them and they raise no message.
    colValores.Remove("SEPARADORES_MILES");
    clsFormato objFormato;
    EXPECT_FALSE(objFormato.booCargar(colValores));
    ASSERT_EQ(registro->Count(), 3);  // SEPARADORES_MILES, PUNTO_COMA, MOSTRAR_CERO
    EXPECT_EQ(registro->Mensajes()[0].strTitulo, QStringLiteral("Cargar"));
    EXPECT_EQ(registro->Mensajes()[0].strTexto, QStringLiteral("La fila del formato no tiene la columna 'SEPARADORES_MILES'."));
    // SIGNO is N in the row whereas a new format starts with the sign allowed, so false proves
    // that the column was read despite the missing ones.
    EXPECT_FALSE(objFormato.booSigno());
    EXPECT_EQ(objFormato.lngLongitud(), 8);
    EXPECT_EQ(objFormato.lngDecimales(), 2);
}

}  // namespace
