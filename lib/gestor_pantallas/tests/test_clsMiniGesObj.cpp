/*
 * Checks how clsMiniGesObj keeps definitions of objects and typed properties, and how it creates
 * and accesses collections of values that follow them. The fixture defines one object, CONTROL,
 * and the tests add to it, create a ValoresMini from it with booCrearObjeto, and read or write
 * that collection through the typed accessors. An object has to exist before its properties are
 * added, and its values have to be created before they are accessed. Failures come back as a
 * neutral result plus recorded messages, so the tests compare both.
 */
#include "gestor_pantallas/clsMiniGesObj.h"

#include "plataforma/ConversionRegional.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using gestor_pantallas::clsMiniGesObj;
using gestor_pantallas::ValoresMini;
using plataforma::Variante;
using soporte_pruebas::strU;

namespace {

// One recorded message cut down to what the tests compare. The defaulted equality lets whole lists
// be compared at once, so the number and order of messages count as well as their text.
struct Caja {
    QString strTitulo;
    QString strTexto;
    plataforma::Icono icono;
    bool operator==(const Caja&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Caja for failed comparisons to print readable text.
void PrintTo(const Caja& c, std::ostream* p_os) {
    *p_os << "{" << c.strTitulo.toStdString() << " | " << c.strTexto.toStdString() << " | " << int(c.icono) << "}";
}

// Copies the messages without clearing the log: a second call in the same test repeats the earlier
// ones unless Limpiar() comes between.
QList<Caja> lstCajas(plataforma::RegistroMensajes& p_r) {
    QList<Caja> lst;
    for (const auto& m : p_r.Mensajes()) lst.append({m.strTitulo, m.strTexto, m.icono});
    return lst;
}

const plataforma::Icono kInfo = plataforma::Icono::Informacion;
// The typed accessors put this icon on their own untitled messages; the messages about a missing
// or repeated key, and those of adding and creating, carry kInfo.
const plataforma::Icono kNada = plataforma::Icono::Ninguno;

// GoogleTest builds a new fixture for each test, so definitions added by one test are not seen by
// another.
class MiniGesObj : public ::testing::Test {
protected:
    // CONTROL with NOMBRE (STR), INDICE (LNG, default -1), ACTIVO (BOO) and IMPORTE (CUR).
    void SetUp() override {
        // The blanks and lower case are deliberate: the properties below are added to "CONTROL",
        // which works only if the name was normalised here. A failed ASSERT in SetUp skips the
        // test body.
        ASSERT_TRUE(m.booAgregarObjeto("  control ", "Un control", "CONTROLES"));
        for (const auto& [strNombre, strTipo, strDefecto] :
             {std::tuple{"Nombre", "STR", ""}, {"Indice", "LNG", "-1"}, {"Activo", "BOO", ""}, {"Importe", "CUR", ""}}) {
            // Both strings are passed in and out, and a non-empty one is kept as given. Declared
            // outside the loop, the field name filled in for NOMBRE would be carried over to
            // INDICE.
            QString strCampo, strSeparador;
            ASSERT_TRUE(m.booAgregarPropiedad("CONTROL", strNombre, " descripción ", strTipo, false, strDefecto,
                                              strCampo, strSeparador));
        }
    }
    clsMiniGesObj m;
};

TEST_F(MiniGesObj, NombresSinBlancosEnMayusculas) {
    plataforma::RegistroMensajesEnUso registro;
    ASSERT_TRUE(m.colObjetos().booExiste("CONTROL"));
    EXPECT_EQ(m.colObjetos().Item("CONTROL")->OBJ_NOMBRE, "CONTROL");
    ValoresMini col;
    ASSERT_TRUE(m.booCrearObjeto(" Control ", col));
    // With a fourth argument strValor writes, with three it reads. Both forms normalise the object
    // and property names before looking them up.
    m.strValor(col, " cOntrol", "nombre ", "cmdAceptar");
    EXPECT_EQ(m.strValor(col, "control ", " NOMBRE"), "cmdAceptar");
    EXPECT_EQ(m.strObjetoTabla("control"), "CONTROLES");
    EXPECT_EQ(registro->Count(), 0);
    // The descriptive reads do not trim.
    EXPECT_EQ(m.strObjetoTabla(" control"), "");
    // The message quotes the key exactly as it was looked up, with its leading blank and lower
    // case.
    EXPECT_EQ(lstCajas(*registro), (QList<Caja>{{"Tabla del objeto", "No se encuentra la clave ' control' en la colección.", kInfo}}));
}

TEST_F(MiniGesObj, ValoresPorDefecto) {
    struct Caso {
        const char* strTipo;
        const char* strDefecto;
        bool booBien;
        Variante varEsperado;
    };
    // The default text is converted to the property's type when the property is added; empty or
    // blank text gives zero or false. Moneda keeps four decimals, so "1,23456" becomes 1,2346,
    // which is 12346 scaled.
    const Caso kCasos[] = {
        {"CUR", "", true, Variante(plataforma::Moneda())},
        {"CUR", "1,23456", true, Variante(plataforma::Moneda::desdeEscalado(12346))},
        {"LNG", " ", true, Variante(qint32(0))},
        {"LNG", "2,5", true, Variante(qint32(2))},  // halves to the even neighbour
        {"LNG", "3,5", true, Variante(qint32(4))},
        {"BOO", "", true, Variante(false)},
        {"BOO", "Verdadero", true, Variante(true)},
        {"BOO", "0", true, Variante(false)},
        {"STR", "  a  ", true, Variante(QStringLiteral("  a  "))},  // not trimmed
        {" str ", "", true, Variante(QString())},
        {"LNG", "abc", false, Variante()},
        {"BOO", "quizá", false, Variante()},
    };
    int i = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strTipo) + " '" + c.strDefecto + "'");
        plataforma::RegistroMensajesEnUso registro;
        // A new name for each case (P1, P2...) is needed because a repeated name is rejected,
        // which would hide the result of the conversion.
        const QString strPropiedad = QStringLiteral("P%1").arg(++i);
        QString strCampo, strSeparador;
        EXPECT_EQ(m.booAgregarPropiedad("CONTROL", strPropiedad, "", c.strTipo, false, c.strDefecto, strCampo, strSeparador),
                  c.booBien);
        // Item() gives null for an absent key and records nothing itself: the count of 1 checked
        // below is the message of the failed addition alone.
        const auto* pDef = m.colObjetos().Item("CONTROL")->OBJ_PROPIEDADES.Item(strPropiedad);
        if (!c.booBien) {
            EXPECT_EQ(pDef, nullptr);
            ASSERT_EQ(registro->Count(), 1);
            EXPECT_EQ(registro->Ultimo().strTitulo, "Agregar Propiedad");
            continue;
        }
        ASSERT_NE(pDef, nullptr);
        EXPECT_EQ(pDef->PR_VDEF, c.varEsperado);
        EXPECT_EQ(pDef->PR_TIPO, plataforma::strMayusculas(strU(c.strTipo).trimmed()));
        EXPECT_EQ(registro->Count(), 0);
    }
}

TEST_F(MiniGesObj, AgregarPropiedadQueNoSePuede) {
    plataforma::RegistroMensajesEnUso registro;
    QString strCampo, strSeparador;
    EXPECT_FALSE(m.booAgregarPropiedad("ventana", "alto", "", "LNG", false, "", strCampo, strSeparador));
    EXPECT_FALSE(m.colObjetos().booExiste("VENTANA"));
    // When the object is missing, the call returns before filling in the default field name.
    EXPECT_EQ(strCampo, "");
    EXPECT_FALSE(m.booAgregarPropiedad("CONTROL", "Alto", "", "INT", false, "", strCampo, strSeparador));
    // The first definition of a name stays.
    EXPECT_FALSE(m.booAgregarPropiedad("CONTROL", " nombre", "otra", "LNG", true, "", strCampo, strSeparador));
    EXPECT_FALSE(m.booAgregarObjeto("CONTROL", "otro", ""));
    // A missing object gives two messages, the failed lookup and then its explanation, while an
    // unknown type or a repeated name gives one. Four failed calls therefore leave five messages.
    EXPECT_EQ(lstCajas(*registro),
              (QList<Caja>{{"Agregar Propiedad", "No se encuentra la clave 'VENTANA' en la colección.", kInfo},
                           {"", "Antes de agregar la propiedad 'ALTO', debe crear el objeto 'VENTANA'.", kInfo},
                           {"", "La propiedad 'ALTO' tiene un tipo desconocido: 'INT'.", kInfo},
                           {"Agregar Propiedad", "La clave 'NOMBRE' ya está en la colección.", kInfo},
                           {"Agregar Objeto", "La clave 'CONTROL' ya está en la colección.", kInfo}}));
    EXPECT_EQ(m.strPropiedadTipo("CONTROL", "NOMBRE"), "STR");
    EXPECT_EQ(m.colObjetos().Item("CONTROL")->OBJ_DESCRIPCION, "Un control");
    // None of the rejected additions left anything behind: still the four properties of SetUp.
    EXPECT_EQ(m.colPropiedades("CONTROL").Count(), 4);
}

TEST_F(MiniGesObj, CampoYSeparadorPorDefecto) {
    QString strCampo, strSeparador;
    // Empty strings are replaced by the defaults: the normalised property name as the field and a
    // single quote as the separator, even for a LNG.
    ASSERT_TRUE(m.booAgregarPropiedad("CONTROL", " alto ", " Alto del control ", "LNG", true, "", strCampo, strSeparador));
    EXPECT_EQ(strCampo, "ALTO");
    EXPECT_EQ(strSeparador, "'");
    QString strCampoDado = "ALTURA", strSeparadorDado = "#";
    ASSERT_TRUE(m.booAgregarPropiedad("CONTROL", "ancho", "", "LNG", false, "", strCampoDado, strSeparadorDado));
    EXPECT_EQ(strCampoDado, "ALTURA");
    EXPECT_EQ(m.strPropiedadCampoBD("CONTROL", "ancho"), "ALTURA");
    EXPECT_EQ(m.strPropiedadSeparadorBD("CONTROL", "ancho"), "#");
    EXPECT_EQ(m.strPropiedadDescripcion("control", "ALTO"), "Alto del control");
    // Despite its prefix, this returns the flag as text, "Verdadero" or "Falso".
    EXPECT_EQ(m.booPropiedadObligatorio("CONTROL", "alto"), "Verdadero");
    EXPECT_EQ(m.booPropiedadObligatorio("CONTROL", "ancho"), "Falso");
    plataforma::RegistroMensajesEnUso registro;
    EXPECT_EQ(m.strPropiedadTipo("CONTROL", "FONDO"), "");
    EXPECT_EQ(m.strPropiedadDescripcion("VENTANA", "ALTO"), "");
    EXPECT_EQ(lstCajas(*registro),
              (QList<Caja>{{"Tipo de Propiedad", "No se encuentra la clave 'FONDO' en la colección.", kInfo},
                           {"Descripción de Propiedad", "No se encuentra la clave 'VENTANA' en la colección.", kInfo}}));
}

TEST_F(MiniGesObj, CrearObjetoConSusValoresPorDefecto) {
    plataforma::RegistroMensajesEnUso registro;
    ValoresMini col;
    // This stray value must disappear: booCrearObjeto empties the collection before filling it,
    // hence 4 values and not 5.
    col.Add(Variante("resto"), "OTRO");
    ASSERT_TRUE(m.booCrearObjeto("CONTROL", col));
    ASSERT_EQ(col.Count(), 4);
    // Positions count from 1 and follow the order in which the properties were defined.
    EXPECT_EQ(col.strClave(1), "NOMBRE");
    EXPECT_EQ(*col.Item("NOMBRE"), Variante(QString()));
    EXPECT_EQ(*col.Item("INDICE"), Variante(qint32(-1)));
    EXPECT_EQ(*col.Item("ACTIVO"), Variante(false));
    EXPECT_EQ(*col.Item("IMPORTE"), Variante(plataforma::Moneda()));
    EXPECT_FALSE(m.booCrearObjeto("VENTANA", col));
    // The collection is emptied even when the object is unknown, so the values of the earlier call
    // do not survive a failure.
    EXPECT_TRUE(col.booVacia());
    EXPECT_EQ(lstCajas(*registro),
              (QList<Caja>{{"Crear Objeto", "No se encuentra la clave 'VENTANA' en la colección.", kInfo},
                           {"", "No se encuentra la definición del objeto 'VENTANA'", kInfo}}));
    QStringList lst;
    for (const QString& str : m.colPropiedades("control")) lst << str;
    EXPECT_EQ(lst, (QStringList{"NOMBRE", "INDICE", "ACTIVO", "IMPORTE"}));
    EXPECT_TRUE(m.colPropiedades("VENTANA").booVacia());
}

TEST_F(MiniGesObj, LecturasYEscriturasConTipo) {
    plataforma::RegistroMensajesEnUso registro;
    ValoresMini col;
    ASSERT_TRUE(m.booCrearObjeto("CONTROL", col));
    m.lngValor(col, "CONTROL", "INDICE", 3);
    m.booValor(col, "CONTROL", "ACTIVO", true);
    m.curValor(col, "CONTROL", "IMPORTE", plataforma::Moneda::desdeEntero(12));
    EXPECT_EQ(m.lngValor(col, "CONTROL", "INDICE"), 3);
    EXPECT_TRUE(m.booValor(col, "CONTROL", "ACTIVO"));
    EXPECT_EQ(m.curValor(col, "CONTROL", "IMPORTE"), plataforma::Moneda::desdeEntero(12));
    // A written value stands last; reading goes by key.
    EXPECT_EQ(col.strClave(4), "IMPORTE");
    // NOMBRE was first and the write moves it to position 4, so a position obtained before a write
    // may no longer hold the same key.
    m.strValor(col, "CONTROL", "NOMBRE", "txt");
    EXPECT_EQ(col.strClave(4), "NOMBRE");
    EXPECT_EQ(registro->Count(), 0);

    // A property of another type: the message alone, and nothing changes.
    m.lngValor(col, "CONTROL", "NOMBRE", 5);
    // Reading is checked against the defined type just as writing is, and a mismatch gives the
    // neutral value of the accessor, here 0. Hence the same message twice.
    EXPECT_EQ(m.lngValor(col, "CONTROL", "NOMBRE"), 0);
    EXPECT_EQ(m.strValor(col, "CONTROL", "NOMBRE"), "txt");
    const Caja kTipo{"", "El tipo de la propiedad 'NOMBRE' del objeto 'CONTROL' es 'STR' pretende utilizarla como 'LNG'",
                     kNada};
    EXPECT_EQ(lstCajas(*registro), (QList<Caja>{kTipo, kTipo}));

    // Values of another object: the property is not there.
    registro->Limpiar();
    ValoresMini colOtro;
    colOtro.Add(Variante(qint32(1)), "ALTO");
    // The type check passes, since CONTROL defines NOMBRE as STR, and the failure comes later, on
    // looking for the value. A write replaces an existing key but does not add a missing one, so
    // the count stays at 1.
    m.strValor(colOtro, "CONTROL", "NOMBRE", "x");
    EXPECT_EQ(colOtro.Count(), 1);
    EXPECT_EQ(m.booValor(colOtro, "CONTROL", "ACTIVO"), false);
    EXPECT_EQ(lstCajas(*registro),
              (QList<Caja>{{"Property Let strValor", "No se encuentra la clave 'NOMBRE' en la colección.", kInfo},
                           {"", "No se encuentra la propiedad 'NOMBRE' del objeto 'CONTROL'.", kNada},
                           {"Property get booValor", "No se encuentra la clave 'ACTIVO' en la colección.", kInfo},
                           {"", "No se encuentra la propiedad 'ACTIVO' del objeto 'CONTROL'.", kNada}}));

    // Undefined objects and properties are told by the type check.
    registro->Limpiar();
    // The check looks up the object first and then the property, and stops at the first one
    // missing. The values are not reached, so no message titled after the accessor appears.
    m.lngValor(col, "VENTANA", "ALTO", 1);
    EXPECT_EQ(m.curValor(col, "CONTROL", "SALDO"), plataforma::Moneda());
    EXPECT_EQ(lstCajas(*registro),
              (QList<Caja>{{"Tipo Correcto", "No se encuentra la clave 'VENTANA' en la colección.", kInfo},
                           {"", "El objeto 'VENTANA' no se encuentra definido.", kNada},
                           {"Tipo Correcto", "No se encuentra la clave 'SALDO' en la colección.", kInfo},
                           {"", "La propiedad 'SALDO' del objeto 'CONTROL' no se encuentra definida.", kNada}}));
}

}  // namespace
