/*
 * Tests the helper functions that the documents share: cutting text into lines, completing a
 * person's record, picking a model's digits out of a title and converting numbers for the screen.
 * These run without a database, on values built in the test. The period description and the person
 * lookup need one, so the AyudasConBase fixture starts the managers on an installation first.
 * Several tests also watch the message register, because a silent result and a failure with a box
 * are different outcomes.
 */
#include "entorno_documentos.h"

#include "documentos/BFG_FOR.h"
#include "documentos/PRINCIPAL.h"
#include "documentos/VarGlobal.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

namespace {

using documentos::ColeccionLineas;
using documentos::RegistroPersona;
using documentos::VarGlobal;
namespace PRINCIPAL = documentos::PRINCIPAL;

// "|" stands for CR LF in the cases, "~" for a lone CR.
QString T(const char* p) {
    QString s = QString::fromUtf8(p);
    s.replace(QStringLiteral("|"), QStringLiteral("\r\n"));
    s.replace(QLatin1Char('~'), QLatin1Char('\r'));
    return s;
}

// One cutting case: intMax caps the lines the collection may hold, intAncho is the width in
// characters, and strResto is the text expected back when the cap is reached.
struct CasoTexto {
    const char* strTexto;
    int intMax;
    int intAncho;
    std::vector<const char*> lstLineas;
    const char* strResto;
};

// Traced for the full case, width 8 and cap 2: "uno dos " fills the first line, "tres " ends at
// its blank because "cuatro" would not fit, and "cuatro" comes back with a CR. In the last case
// the break after "uno" is consumed, while the one between "dos" and "tres" stays in the rest.
const CasoTexto kCasos[] = {
    {"abc", 17, 100, {"abc"}, ""},                                  // short, no blank
    {"uno|dos", 17, 100, {"uno", "dos"}, ""},                       // break inside the width
    {"abcdefghij", 17, 4, {"abcd", "efgh", "ij"}, ""},              // a word longer than the width
    {"abc|", 17, 100, {"abc", ""}, ""},                             // a final break adds an empty line
    {"hola que tal", 17, 6, {"hola ", "que ", "tal"}, ""},          // broken at a blank, kept at the end
    {"uno dos tres cuatro", 2, 8, {"uno dos ", "tres "}, "cuatro~"},  // full: the rest keeps its CR
    {"uno|dos|tres", 1, 100, {"uno"}, "dos|tres~"},
};

TEST(TextoAColeccion, CasosDeCorte) {
    plataforma::RegistroMensajesEnUso registro;
    for (const CasoTexto& c : kCasos) {
        SCOPED_TRACE(c.strTexto);
        ColeccionLineas col;
        // A starting text that no case expects proves that the rest is overwritten, even with
        // nothing left over.
        QString strResto = QStringLiteral("sin tocar");
        PRINCIPAL::TextoAColeccion(col, T(c.strTexto), static_cast<qint16>(c.intMax), static_cast<qint16>(c.intAncho), strResto);
        QStringList lstEsperadas;
        for (const char* l : c.lstLineas) lstEsperadas << T(l);
        EXPECT_EQ(soporte_pruebas::lstTextos(col), lstEsperadas);
        EXPECT_EQ(strResto, T(c.strResto));
    }
    EXPECT_EQ(registro->Count(), 0);
}

TEST(TextoAColeccion, LasLineasQueYaHabiaCuentanYNadaSePierde) {
    ColeccionLineas col;
    col.Add(QStringLiteral("previa"));
    QString strResto;
    // The cap counts the line already there: with 1 of 2 places taken, only "a " is added and the
    // rest is handed back.
    PRINCIPAL::TextoAColeccion(col, QStringLiteral("a b c"), 2, 2, strResto);
    EXPECT_EQ(soporte_pruebas::lstTextos(col), (QStringList{QStringLiteral("previa"), QStringLiteral("a ")}));
    EXPECT_EQ(strResto, QStringLiteral("b c\r"));

    // 65,000 characters without a blank: cut at the width, every character kept; the CR added at the
    // end is left alone after the last cut and becomes an empty line.
    const QString strLargo = QString(65000, QLatin1Char('x'));
    ColeccionLineas colLargo;
    // 32767 is the largest qint16, so the cap never bites: 65000 / 100 gives 650 full lines, and
    // the empty one makes 651. The text itself is longer than a signed 16-bit position could
    // reach.
    PRINCIPAL::TextoAColeccion(colLargo, strLargo, 32767, 100, strResto);
    EXPECT_EQ(colLargo.Count(), 651);
    EXPECT_EQ(*colLargo.Item(651), QString());
    EXPECT_EQ(soporte_pruebas::lstTextos(colLargo).join(QString()), strLargo);
    EXPECT_EQ(strResto, QString());
}

TEST(CompletarPersona, AnadeSoloLasClavesQueFaltan) {
    RegistroPersona col;
    const QStringList lstDadas = {QStringLiteral("NIF"), QStringLiteral("NOM"), QStringLiteral("VIA"), QStringLiteral("NUM"),
                                  QStringLiteral("PISO"), QStringLiteral("ESC"), QStringLiteral("PTA"), QStringLiteral("CPO"),
                                  QStringLiteral("MUN"), QStringLiteral("PRO")};
    // Each value carries its own key, so a value moved to another key or replaced by an empty one
    // would show.
    for (const QString& k : lstDadas) col.Add(k + QStringLiteral("-valor"), k);
    PRINCIPAL::CompletarPersona(col);
    ASSERT_EQ(col.Count(), 12);
    for (const QString& k : lstDadas) EXPECT_EQ(*col.Item(k), k + QStringLiteral("-valor"));
    EXPECT_EQ(*col.Item(QStringLiteral("TEL")), QString());
    EXPECT_EQ(*col.Item(QStringLiteral("EMAIL")), QString());
    // An empty record gets all twelve keys; above, only TEL and EMAIL were missing from the ten
    // given.
    RegistroPersona colVacia;
    PRINCIPAL::CompletarPersona(colVacia);
    EXPECT_EQ(colVacia.Count(), 12);
}

// Digits are gathered from anywhere in the text and joined in order, so "1a2b3" gives "123": a
// title with a second number would run both together.
TEST(strObtenerModelo, LosDigitosDelTexto) {
    EXPECT_EQ(PRINCIPAL::strObtenerModelo(QStringLiteral("I.R.P.F PAGO FRACCIONADO Modelo 582")), QStringLiteral("582"));
    EXPECT_EQ(PRINCIPAL::strObtenerModelo(QStringLiteral("P.F.E.Z ZATIKAKO ORDAINKETA 582 Eredua")), QStringLiteral("582"));
    EXPECT_EQ(PRINCIPAL::strObtenerModelo(QStringLiteral(" 1a2b3 ")), QStringLiteral("123"));
    EXPECT_EQ(PRINCIPAL::strObtenerModelo(QStringLiteral("sin cifras")), QString());
}

TEST(BFG_FOR_Documentos, Conversiones) {
    namespace F = documentos::BFG_FOR;
    plataforma::RegistroMensajesEnUso registro;
    struct Caso {
        const char* strEntrada;
        qint32 lngValor;
        const char* strPantalla;
    };
    // A text counts as a number only as a whole, apart from outer blanks: "12abc" gives 0, not 12.
    // Zero is shown as an empty field, so "0", "" and "abc" look alike on the screen.
    for (const Caso& c : {Caso{"", 0, ""}, Caso{"0", 0, ""}, Caso{" 12 ", 12, "12"}, Caso{"-7", -7, "-7"},
                          Caso{"abc", 0, ""}, Caso{"12abc", 0, ""}, Caso{"3", 3, "3"}}) {
        SCOPED_TRACE(c.strEntrada);
        EXPECT_EQ(F::lngBAS_VAL(QString::fromUtf8(c.strEntrada)), c.lngValor);
        EXPECT_EQ(F::lngPAN_VAL(QString::fromUtf8(c.strEntrada)), double(c.lngValor));
        EXPECT_EQ(F::strLongBAS_PAN(QString::fromUtf8(c.strEntrada)), QString::fromUtf8(c.strPantalla));
    }
    EXPECT_EQ(F::strLongVAL_PAN(0), QString());
    EXPECT_EQ(F::strLongVAL_PAN(-15), QStringLiteral("-15"));
    EXPECT_EQ(registro->Count(), 0);
}

// Starts the managers for each test; a fatal failure in SetUp skips the test body. m_inst is
// declared before m_v so that the managers are destroyed before the installation they work on.
class AyudasConBase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_inst.booValida());
        ASSERT_TRUE(pruebas_documentos::booIniciar(m_v, m_inst));
    }
    pruebas_documentos::Instalacion m_inst;
    VarGlobal m_v;
};

TEST_F(AyudasConBase, strDescripcionPeriodoEnLosDosIdiomas) {
    struct Caso {
        const char* strOrden;
        const char* strIdioma;
        const char* strTexto;
    };
    // A language other than "E" falls back to Spanish, as "X" shows. Text that is no number, such
    // as "O'Brien", reads as order 0 and gives "Anual", while an order without a row, 99, gives an
    // empty text.
    for (const Caso& c : {Caso{"1", "C", "1er trimestre"}, Caso{"1", "E", "1. hiruhilekoa"}, Caso{"4", "X", "4º trimestre"},
                          Caso{"3 ", "E", "3. hiruhilekoa"}, Caso{"0", "C", "Anual"}, Caso{"99", "C", ""},
                          Caso{"O'Brien", "C", "Anual"}}) {
        SCOPED_TRACE(std::string(c.strOrden) + c.strIdioma);
        EXPECT_EQ(PRINCIPAL::strDescripcionPeriodo(m_v, QString::fromUtf8(c.strOrden), QString::fromUtf8(c.strIdioma)),
                  QString::fromUtf8(c.strTexto));
    }
}

TEST_F(AyudasConBase, booExistePersonaDistingueSinFilaDeFallo) {
    ASSERT_TRUE(m_inst.booEjecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'PEREZ')")));
    // Preset to true so that the false found after the call proves that the function wrote it.
    bool booFallo = true;
    // The stored NIF ends in 'Z' and the one looked up in 'z': letter case must not matter.
    EXPECT_TRUE(PRINCIPAL::booExistePersona(m_v, QStringLiteral("12345678z"), &booFallo));
    EXPECT_FALSE(booFallo);
    // The quotes must stay part of the value sought; taken as SQL, the condition would hold for
    // the stored row and the answer would be true.
    EXPECT_FALSE(PRINCIPAL::booExistePersona(m_v, QStringLiteral("' OR '1'='1"), &booFallo));
    EXPECT_FALSE(booFallo);
    // A database that no longer answers: the query fails with its box, and the caller is told.
    plataforma::RegistroMensajesEnUso registro;
    m_v.objInterfazAlmacenamiento->CerrarBD();
    // The return value is false here just as for a person not found, so only the flag tells the
    // two apart.
    EXPECT_FALSE(PRINCIPAL::booExistePersona(m_v, QStringLiteral("12345678Z"), &booFallo));
    EXPECT_TRUE(booFallo);
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList{QStringLiteral("Existe persona")});
}

}  // namespace
