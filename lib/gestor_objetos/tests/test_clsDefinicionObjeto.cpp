/*
 * Checks a definition built from text rows: how its getters read a column, what they give when the
 * column is empty, missing or unreadable, and how default values become typed values and fill a
 * new object. Rows go in one by one or all at once, and their contents are judged when a getter
 * reads them, not on loading. A failed reading gives a neutral value (0, false or empty text) and
 * leaves a message, so the tests check value and message together. kLecturas puts the column
 * getters under one signature and kDefectos lists defaults by type, so that one loop can run over
 * many cases.
 */
#include <gtest/gtest.h>

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "gestor_objetos/clsDefinicionObjeto.h"
#include "datos_objetos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <functional>
#include <memory>

using namespace gestor_objetos;
using namespace datos_objetos;
using plataforma::Moneda;
using plataforma::Variante;

namespace {

// A definition named X built from "|"-separated rows.
class DefinicionObjeto : public ::testing::Test {
protected:
    // Adds to the rows already loaded; it does not replace them. A refused row ends the helper and
    // leaves the later rows out. The column order is written out in
    // LosNumerosQueNoSeLeenAvisanEnCadaLectura.
    void Cargar(const QStringList& p_lstFilas) {
        m_def.strNombre(QStringLiteral("X"));
        for (const QString& str : p_lstFilas) {
            FilaPropiedad objFila = filaPropiedad(str);
            ASSERT_TRUE(m_def.booCargarPropiedad(objFila)) << str.toStdString();
        }
    }
    clsDefinicionObjeto m_def;
    plataforma::RegistroMensajesEnUso m_registro;
};

// Every reading of one column, with what it gives for a row and the title of its box.
struct Lectura {
    const char* strNombre;
    const char* strTitulo;
    const char* strColumna;
    // Wraps the getter's result in a Variante, so that numbers, texts and marks can be compared
    // and printed in the same loop.
    std::function<Variante(const clsDefinicionObjeto&, const QString&)> leer;
};
// The order matters: LecturasDeUnaFilaCompleta pairs these entries by position with its expected
// values, so a new entry needs one there too. Both counters report under the title "Contador".
// varValorDefecto is tested apart, because it reads two columns and can leave two messages.
const Lectura kLecturas[] = {
    {"lngNumero", "Longitud del campo", "NUM", [](const auto& d, const auto& p) { return Variante(d.lngNumero(p)); }},
    {"lngLongitudExterna", "Longitud externa del campo", "LON_EXT", [](const auto& d, const auto& p) { return Variante(d.lngLongitudExterna(p)); }},
    {"lngLongitudSalida", "Longitud salida del campo", "LON_SAL", [](const auto& d, const auto& p) { return Variante(d.lngLongitudSalida(p)); }},
    {"lngContador", "Contador", "CONTADOR", [](const auto& d, const auto& p) { return Variante(d.lngContador(p)); }},
    {"lngContadorAlternativo", "Contador", "CONTADOR_ALTERNATIVO", [](const auto& d, const auto& p) { return Variante(d.lngContadorAlternativo(p)); }},
    {"lngPartida", "Partida", "PARTIDA", [](const auto& d, const auto& p) { return Variante(d.lngPartida(p)); }},
    {"intDecimales", "Decimales", "DECIMALES", [](const auto& d, const auto& p) { return Variante(d.intDecimales(p)); }},
    {"strTipoMemoria", "Tipo Memoria", "TIPO", [](const auto& d, const auto& p) { return Variante(d.strTipoMemoria(p)); }},
    {"strTipoDato", "Tipo Dato", "TIPO_DATO", [](const auto& d, const auto& p) { return Variante(d.strTipoDato(p)); }},
    {"strTipoExterno", "Tipo Externo", "TIPO_EXT", [](const auto& d, const auto& p) { return Variante(d.strTipoExterno(p)); }},
    {"strTipoSalida", "Tipo Salida", "TIPO_SAL", [](const auto& d, const auto& p) { return Variante(d.strTipoSalida(p)); }},
    {"strModalidad", "Modalidad", "MODALIDAD", [](const auto& d, const auto& p) { return Variante(d.strModalidad(p)); }},
    {"strTag", "Tag", "TAG", [](const auto& d, const auto& p) { return Variante(d.strTag(p)); }},
    {"booObligatorio", "Obligatorio", "OBLIGATORIO", [](const auto& d, const auto& p) { return Variante(d.booObligatorio(p)); }},
    {"booAdmiteNegativo", "Admite Negativo", "ADMITE_NEG", [](const auto& d, const auto& p) { return Variante(d.booAdmiteNegativo(p)); }},
    {"booSubPartida", "SubPartida", "SUBPARTIDA", [](const auto& d, const auto& p) { return Variante(d.booSubPartida(p)); }},
    {"strDescripcion", "Descripcion", "DES_CAS", [](const auto& d, const auto& p) { return Variante(d.strDescripcion(p, QStringLiteral("C"))); }},
};

TEST_F(DefinicionObjeto, LecturasDeUnaFilaCompleta) {
    // Codes and marks come back trimmed and in capitals ("  cur " gives CUR, " p00im " gives
    // P00IM), and numbers may have blanks around them (" 14 " gives 14).
    Cargar({"X|1|Prop|Desc cas |Desc eus|  cur | s |12.345| 14 | protegido |15|7| x |  importe |2.6| p00im |17| n |19| S |-3| a "});
    // In the order of kLecturas. The alternative counter of -3 shows that a negative whole number
    // is read like any other.
    const Variante kEsperados[] = {
        Variante(qint32(14)), Variante(qint32(17)), Variante(qint32(19)), Variante(qint32(15)), Variante(qint32(-3)),
        Variante(qint32(7)), Variante(qint16(3)),  // DECIMALES 2.6 gives 3
        Variante(strU("CUR")), Variante(strU("IMPORTE")), Variante(strU("P00IM")), Variante(strU("N")),
        Variante(strU("A")), Variante(strU("PROTEGIDO")), Variante(true), Variante(true), Variante(true),
        Variante(strU("Desc cas ")),  // descriptions are not trimmed
    };
    for (size_t i = 0; i < std::size(kLecturas); ++i) {
        SCOPED_TRACE(kLecturas[i].strNombre);
        EXPECT_EQ(kLecturas[i].leer(m_def, QStringLiteral("prop")), kEsperados[i]);  // names without regard to case
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(DefinicionObjeto, ColumnasVacias) {
    // The columns exist here but are empty, which is a different case from the short row in
    // UnaFilaSinColumnasAvisaEnCadaLectura, where they are absent and each getter in the table
    // reports.
    Cargar({"X|1|Vacia|||||||||||||||||||"});
    // Whole numbers other than PARTIDA and DECIMALES need a value.
    const char* const kConAviso[] = {"lngNumero", "lngLongitudExterna", "lngLongitudSalida", "lngContador",
                                     "lngContadorAlternativo"};
    for (const Lectura& l : kLecturas) {
        SCOPED_TRACE(l.strNombre);
        m_registro->Limpiar();
        const Variante var = l.leer(m_def, QStringLiteral("Vacia"));
        // qstrcmp compares the characters; comparing the two pointers would depend on whether
        // equal literals share an address.
        const bool booAviso = std::any_of(std::begin(kConAviso), std::end(kConAviso),
                                          [&](const char* s) { return qstrcmp(s, l.strNombre) == 0; });
        EXPECT_EQ(m_registro->Count(), booAviso ? 1 : 0);
        if (booAviso) {
            EXPECT_EQ(m_registro->Ultimo().strTitulo, strU(l.strTitulo));
        }
        // The neutral value depends on the getter: empty text, 0, or false, which is written
        // "Falso".
        EXPECT_TRUE(var.strTexto().isEmpty() || var.strTexto() == QLatin1String("0") ||
                    var.strTexto() == QLatin1String("Falso"));
    }
}

TEST_F(DefinicionObjeto, PropiedadQueNoEstaYNumerosNoLegibles) {
    // NUM holds "abc", CONTADOR 99999999999 and PARTIDA "x". PARTIDA may be empty without a
    // message, but a text that is no number is reported all the same.
    Cargar({"X|1|Letras|||STR|||abc||99999999999|x||||||||||"});
    for (const Lectura& l : kLecturas) {
        SCOPED_TRACE(l.strNombre);
        m_registro->Limpiar();
        // Case is ignored in a name but blanks are not, so this property is not found and each
        // getter reports once under its own title.
        l.leer(m_def, QStringLiteral("Letras "));  // a trailing blank is another name
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_EQ(m_registro->Ultimo().strTitulo, strU(l.strTitulo));
    }
    const std::pair<const char*, std::function<qint32()>> kNoLegibles[] = {
        {"Longitud del campo", [&] { return m_def.lngNumero(QStringLiteral("Letras")); }},
        {"Contador", [&] { return m_def.lngContador(QStringLiteral("Letras")); }},  // beyond 32 bits
        {"Partida", [&] { return m_def.lngPartida(QStringLiteral("Letras")); }},
    };
    for (const auto& [strTitulo, leer] : kNoLegibles) {
        m_registro->Limpiar();
        EXPECT_EQ(leer(), 0) << strTitulo;
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_EQ(m_registro->Ultimo().strTitulo, strU(strTitulo));
    }
}

// A row's faults are said when a getter reads it, at every call and in the caller's spelling of the
// name, never when the row is loaded.
TEST_F(DefinicionObjeto, UnaFilaSinColumnasAvisaEnCadaLectura) {
    Cargar({"X|1|Corta"});
    EXPECT_EQ(m_registro->Count(), 0);
    for (const Lectura& l : kLecturas) {
        SCOPED_TRACE(l.strNombre);
        // The second pass shows that a fault is not remembered as already said: the same reading
        // leaves the same message again.
        for (int i = 0; i < 2; ++i) {
            m_registro->Limpiar();
            const Variante var = l.leer(m_def, QStringLiteral("corta"));
            EXPECT_TRUE(var.strTexto().isEmpty() || var.strTexto() == QLatin1String("0") ||
                        var.strTexto() == QLatin1String("Falso"));
            ASSERT_EQ(m_registro->Count(), 1);
            EXPECT_EQ(m_registro->Ultimo().strTexto,
                      strU("La fila de la propiedad 'corta' no tiene la columna ") + strU(l.strColumna) + u'.');
            EXPECT_EQ(m_registro->Ultimo().strTitulo, strU(l.strTitulo));
        }
    }
    for (int i = 0; i < 2; ++i) {
        m_registro->Limpiar();
        EXPECT_EQ(m_def.varValorDefecto(QStringLiteral("Corta")), Variante(QString()));
        // The default needs both the value and the type, so two messages come, in that order. The
        // second has the title of strTipoMemoria. With no type to go by, the result is empty text.
        ASSERT_EQ(m_registro->Count(), 2);
        EXPECT_EQ(m_registro->Mensajes()[0].strTexto, strU("La fila de la propiedad 'Corta' no tiene la columna VAL_DEF."));
        EXPECT_EQ(m_registro->Mensajes()[0].strTitulo, strU("Valor por defecto"));
        EXPECT_EQ(m_registro->Mensajes()[1].strTexto, strU("La fila de la propiedad 'Corta' no tiene la columna TIPO."));
        EXPECT_EQ(m_registro->Mensajes()[1].strTitulo, strU("Tipo Memoria"));
    }
}

TEST_F(DefinicionObjeto, LosNumerosQueNoSeLeenAvisanEnCadaLectura) {
    //    OBJETO|ORDEN|CAMPO|DES_CAS|DES_EUS|TIPO|OBLIGATORIO|VAL_DEF|NUM|TAG|CONTADOR|PARTIDA|SUBPARTIDA|TIPO_DATO|
    //    DECIMALES|TIPO_EXT|LON_EXT|TIPO_SAL|LON_SAL|ADMITE_NEG|CONTADOR_ALTERNATIVO|MODALIDAD
    Cargar({"X|1|Mala|||LNG||99999999999| abc ||x|||| 99999 |||||||"});
    EXPECT_EQ(m_registro->Count(), 0);
    const QString strDesborda = plataforma::strFallo(plataforma::fallo::kDesbordamiento);
    struct Caso { const char* strTitulo; QString strTexto; std::function<Variante()> leer; Variante varEsperado; };
    const Caso kCasos[] = {
        {"Longitud del campo", strU("El valor 'abc' de la columna NUM de la propiedad 'mala' no es un número entero."),
         [&] { return Variante(m_def.lngNumero(QStringLiteral("mala"))); }, Variante(qint32(0))},
        {"Contador", strU("El valor 'x' de la columna CONTADOR de la propiedad 'MALA' no es un número entero."),
         [&] { return Variante(m_def.lngContador(QStringLiteral("MALA"))); }, Variante(qint32(0))},
        {"Decimales", strDesborda, [&] { return Variante(m_def.intDecimales(QStringLiteral("Mala"))); }, Variante(qint16(0))},
        {"Valor por defecto", strDesborda, [&] { return m_def.varValorDefecto(QStringLiteral("Mala")); }, Variante(qint32(0))},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTitulo);
        // Read twice for the same reason as above: the message must come at each call, not just
        // the first.
        for (int i = 0; i < 2; ++i) {
            m_registro->Limpiar();
            EXPECT_EQ(c.leer(), c.varEsperado);
            ASSERT_EQ(m_registro->Count(), 1);
            EXPECT_EQ(m_registro->Ultimo().strTexto, c.strTexto);
            EXPECT_EQ(m_registro->Ultimo().strTitulo, strU(c.strTitulo));
        }
    }
}

TEST(DefinicionObjetoModImp, ElImportePorDefectoQueDesbordaAvisaEnCadaLectura) {
    plataforma::RegistroMensajesEnUso registro;
    // The other construction of a definition, here with no shared conversions handed in. The
    // fixture's definition is built the default way, so this test makes its own.
    clsDefinicionObjeto def(nullptr, Construccion::ModImp);
    def.strNombre(QStringLiteral("M"));
    FilaPropiedad objFila = filaPropiedad(QStringLiteral("M|1|ENORME|||CUR||1e300||||||||||||||"));
    ASSERT_TRUE(def.booCargarPropiedad(objFila));
    EXPECT_EQ(registro->Count(), 0);
    for (int i = 0; i < 2; ++i) {
        registro->Limpiar();
        // 1e300 is far beyond what a currency amount can hold. The result is a zero amount, not
        // empty text, so it keeps the type of the property.
        EXPECT_EQ(def.varValorDefecto(QStringLiteral("ENORME")), Variante(Moneda()));
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTexto, plataforma::strFallo(plataforma::fallo::kDesbordamiento));
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Valor por defecto"));
    }
}

// A currency default is read with the decimal separator that the shared conversions have when it is asked for.
TEST(DefinicionObjetoConversiones, ElImportePorDefectoSigueAlSeparadorDeLasConversiones) {
    plataforma::RegistroMensajesEnUso registro;
    auto conv = std::make_shared<conversiones::FuncConversionYColecciones>();
    auto cargar = [&](clsDefinicionObjeto& p_def) {
        FilaPropiedad objFila = filaPropiedad(QStringLiteral("X|1|P|||CUR||1,5|||||||2|||||||"));
        return p_def.booCargarPropiedad(objFila);
    };
    // def and defPunto hold the same conversions object, so changing the separator reaches def
    // after its row has been loaded.
    clsDefinicionObjeto def(conv);
    ASSERT_TRUE(cargar(def));
    const Variante varComa = def.varValorDefecto(QStringLiteral("P"));
    conv->FijarSeparadorDecimal(QStringLiteral("."));
    const Variante varPunto = def.varValorDefecto(QStringLiteral("P"));
    clsDefinicionObjeto defPunto(conv);
    ASSERT_TRUE(cargar(defPunto));
    EXPECT_EQ(varComa, Variante(cur("1.5")));
    // Compared with a definition loaded after the change, not with a fixed amount: what counts is
    // that the time of loading makes no difference. The next check makes sure that the separator
    // changes the result at all; otherwise this one would prove nothing.
    EXPECT_EQ(varPunto, defPunto.varValorDefecto(QStringLiteral("P")));
    EXPECT_NE(varPunto, varComa);
    EXPECT_EQ(registro->Count(), 0);
}

// Rows put in all at once are read as rows loaded one by one, in place of those before.
TEST_F(DefinicionObjeto, LasFilasPuestasDeUnaVezSeLeenComoLasCargadas) {
    Cargar({"X|1|Vieja|||STR||||||||||||||||"});
    plataforma::Coleccion<FilaPropiedad> colFilas;
    // Name and key have blanks around them. The getters below must be given those blanks, though
    // in any case (" NUEVA "), while strPropiedad gives the name trimmed and in capitals.
    colFilas.Add(filaPropiedad(QStringLiteral("X|1| nueva |Nueva||lng||7|5||3|||||||||||")), QStringLiteral(" nueva "));
    // This row has no name column. It is accepted in silence, and the fault comes out when
    // strPropiedad(2) asks for the name at the end of the test.
    colFilas.Add(filaPropiedad(QStringLiteral("X|2")), QStringLiteral("SIN_CAMPO"));
    m_def.Propiedades(std::move(colFilas));
    EXPECT_EQ(m_def.strPropiedad(1), strU("NUEVA"));
    EXPECT_EQ(m_def.lngNumero(QStringLiteral(" NUEVA ")), 5);
    EXPECT_EQ(m_def.lngContador(QStringLiteral(" NUEVA ")), 3);
    EXPECT_EQ(m_def.strTipoMemoria(QStringLiteral(" NUEVA ")), strU("LNG"));
    EXPECT_EQ(m_def.varValorDefecto(QStringLiteral(" NUEVA ")), Variante(qint32(7)));
    EXPECT_EQ(m_def.strDescripcion(QStringLiteral(" NUEVA "), QStringLiteral("C")), strU("Nueva"));
    EXPECT_EQ(m_registro->Count(), 0);
    // The row loaded first is gone: the new collection takes the place of the old one and is not
    // added to it.
    EXPECT_EQ(m_def.lngNumero(QStringLiteral("Vieja")), 0);
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("El objeto 'X' no tiene la propiedad 'Vieja'."));
    m_registro->Limpiar();
    EXPECT_EQ(m_def.strPropiedad(2), QString());
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Propiedad"));
}

TEST_F(DefinicionObjeto, DescripcionSegunIdioma) {
    Cargar({"X|1|P|Castellano|Euskara|STR||||||||||||||||"});
    // The language is trimmed and read without regard to case. E gives the second description; the
    // other values tried, the empty and the unknown one included, give the first.
    const std::pair<const char*, const char*> kCasos[] = {
        {"E", "Euskara"}, {" e ", "Euskara"}, {"C", "Castellano"}, {"", "Castellano"}, {"X", "Castellano"},
    };
    for (const auto& [strIdioma, strEsperado] : kCasos)
        EXPECT_EQ(m_def.strDescripcion(QStringLiteral("P"), strU(strIdioma)), strU(strEsperado)) << strIdioma;
}

TEST_F(DefinicionObjeto, MarcasSN) {
    // OBLIGATORIO and ADMITE_NEG are set by S, SUBPARTIDA by X; blanks and case do not matter. B
    // has an S in all but the first of these columns, and its sub-box mark still reads false.
    Cargar({"X|1|A|||STR| s |||||| X ||||||| n ||", "X|2|B|||STR| N |||||| S ||||||| S ||"});
    EXPECT_TRUE(m_def.booObligatorio(QStringLiteral("A")));
    EXPECT_TRUE(m_def.booSubPartida(QStringLiteral("A")));
    EXPECT_FALSE(m_def.booAdmiteNegativo(QStringLiteral("A")));
    EXPECT_FALSE(m_def.booObligatorio(QStringLiteral("B")));
    EXPECT_FALSE(m_def.booSubPartida(QStringLiteral("B")));  // only X marks a sub-box
    EXPECT_TRUE(m_def.booAdmiteNegativo(QStringLiteral("B")));
}

struct CasoDefecto { const char* strTipo; const char* strValDef; const char* strDecimales; Variante varEsperado; };
// CUR rounds half away from zero to DECIMALES places and takes a comma or a point, so 12.345 gives
// 12.35 and 1,5 gives 1.5. LNG rounds halves to even and reads leading digits, so 12abc gives 12.
// BOO is true for a trimmed capital S alone, which is stricter than the S/N marks. An unknown or
// empty type gives empty text.
const CasoDefecto kDefectos[] = {
    {"CUR", "", "2", Variante(Moneda())},
    {"CUR", "12.345", "2", Variante(cur("12.35"))},  // half away from zero
    {"CUR", "12.344", "2", Variante(cur("12.34"))},
    {"CUR", "-0.005", "2", Variante(cur("-0.01"))},
    {"CUR", "1,5", "2", Variante(cur("1.5"))},
    {"CUR", "12.34567", "4", Variante(cur("12.3456"))},  // the fifth decimal is dropped, not rounded
    {"CUR", "abc", "2", Variante(Moneda())},
    {" cur ", "7", "", Variante(cur("7"))},
    {"LNG", "", "", Variante(qint32(0))},
    {"LNG", "2.5", "", Variante(qint32(2))},   // halves to even
    {"LNG", "3.5", "", Variante(qint32(4))},
    {"LNG", "12abc", "", Variante(qint32(12))},
    {"LNG", "abc", "", Variante(qint32(0))},
    {"BOO", "S", "", Variante(true)},
    {"BOO", "  S  ", "", Variante(true)},
    {"BOO", "s", "", Variante(false)},
    {"BOO", "N", "", Variante(false)},
    {"BOO", "", "", Variante(false)},
    {"STR", "  un texto  ", "", Variante(strU("un texto"))},
    {"STR", "", "", Variante(QString())},
    {"XYZ", "5", "", Variante(QString())},
    {"", "5", "", Variante(QString())},
};

TEST_F(DefinicionObjeto, ValorPorDefectoSegunTipo) {
    QStringList lstFilas;
    for (size_t i = 0; i < std::size(kDefectos); ++i) {
        // The first arg fills both places of %1, so the rows are named P1, P2 and so on. The other
        // three go in with one call, which replaces them together and does not look for markers
        // inside the inserted texts.
        lstFilas.append(QStringLiteral("X|%1|P%1|||%2||%3|||||||%4|||||||")
                            .arg(i + 1)
                            .arg(strU(kDefectos[i].strTipo), strU(kDefectos[i].strValDef), strU(kDefectos[i].strDecimales)));
    }
    Cargar(lstFilas);
    for (size_t i = 0; i < std::size(kDefectos); ++i) {
        SCOPED_TRACE(std::string(kDefectos[i].strTipo) + " '" + kDefectos[i].strValDef + "'");
        EXPECT_EQ(m_def.varValorDefecto(QStringLiteral("P%1").arg(i + 1)), kDefectos[i].varEsperado);
    }
    // Defaults such as "abc" and types such as XYZ are not reported by varValorDefecto; in this
    // group overflow, an absent property and absent columns are.
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(DefinicionObjeto, ValorPorDefectoQueFalla) {
    Cargar({"X|1|GRANDE|||LNG||99999999999||||||||||||||"});
    EXPECT_EQ(m_def.varValorDefecto(QStringLiteral("GRANDE")), Variante(qint32(0)));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Valor por defecto"));
    m_registro->Limpiar();
    // A property that does not exist gives empty text and a single message, where a row without
    // its columns gives two.
    EXPECT_EQ(m_def.varValorDefecto(QStringLiteral("NO_ESTA")), Variante(QString()));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Valor por defecto"));
}

TEST_F(DefinicionObjeto, CrearObjetoVaciaYRellenaEnOrden) {
    Cargar({"X|1|Uno|||LNG||7||||||||||||||", "X|2|Dos|||XYZ||||||||||||||||", "X|3|Tres|||BOO||S||||||||||||||",
            "X|4|cuatro|||STR||abc||||||||||||||", "X|5|Cinco|||CUR||2.5||||||||||||||"});
    ObjetoMemoria obj;
    obj.Add(Variante(strU("de antes")), QStringLiteral("Antigua"));
    // Has the same key as a property of the definition. If the object were not emptied first, this
    // 99 would stand in the way of the default 7.
    obj.Add(Variante(qint32(99)), QStringLiteral("Uno"));
    EXPECT_TRUE(m_def.booCrearObjeto(obj));
    // Items follow the order of the rows and keep the names as written in them. Dos has an unknown
    // type and gets no item, so the later ones move up: Tres is the second item, not the third.
    EXPECT_EQ(lstClaves(obj), (QStringList{"Uno", "Tres", "cuatro", "Cinco"}));
    EXPECT_EQ(*obj.Item(1), Variante(qint32(7)));
    EXPECT_EQ(*obj.Item(2), Variante(true));
    EXPECT_EQ(*obj.Item(3), Variante(strU("abc")));
    EXPECT_EQ(*obj.Item(4), Variante(cur("3")));  // no DECIMALES: rounded to a whole amount
    // The unknown type is reported here under "Crear Objeto", yet booCrearObjeto returned true:
    // one bad property does not make the creation fail.
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("Propiedad de tipo desconocido 'XYZ'"));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Crear Objeto"));
}

TEST_F(DefinicionObjeto, NombresDePropiedades) {
    Cargar({"X|1| nif |||STR||||||||||||||||", "X|2|Nombre|||STR||||||||||||||||"});
    EXPECT_EQ(m_def.strPropiedad(1), strU("NIF"));
    EXPECT_EQ(m_def.strPropiedad(2), strU("NOMBRE"));
    ListaPropiedades lista;
    // Must be gone afterwards: the list is emptied before it is filled, unlike the masks, which
    // keep what they already hold.
    lista.Add(QStringLiteral("resto"));
    m_def.ObtenerListaPropiedades(lista);
    EXPECT_EQ(lista.Count(), 2);
    // The blanks stay in the list because the getters look a property up by its stored name.
    // strPropiedad(1) gives "NIF", without them.
    EXPECT_EQ(*lista.Item(1), strU(" nif "));  // as stored
    EXPECT_EQ(m_registro->Count(), 0);
    // Positions start at 1, so 3 is one past the last row: empty text and one message.
    EXPECT_EQ(m_def.strPropiedad(3), QString());
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Propiedad"));
}

TEST_F(DefinicionObjeto, UnaSegundaFilaConElMismoCampoSeRechaza) {
    Cargar({"X|1|NIF|Primera||STR||||||||||||||||"});
    // Differs from the first name in case alone, which is enough to be the same property.
    FilaPropiedad objSegunda = filaPropiedad(QStringLiteral("X|2|nif|Segunda||LNG||||||||||||||||"));
    EXPECT_FALSE(m_def.booCargarPropiedad(objSegunda));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Cargar Propiedad"));
    // The refused row leaves no trace: the count stays at one and the description is still that of
    // the first row.
    EXPECT_EQ(m_def.Propiedades().Count(), 1);
    EXPECT_EQ(m_def.strDescripcion(QStringLiteral("NIF"), QStringLiteral("C")), strU("Primera"));
}

}  // namespace
