// The object definitions read from the two text files: the requests the object model makes, the
// failures, and the files the build generates loaded into the print build, against the same build
// loaded from the reference database.

#include "modimp/lib/gestor_mi/clsInterfazAlmac.h"
#include "modimp/lib/gestor_mi/tests/ayuda_gestor_mi.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/Mensajes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using almacen::colTextos;
using gestor_mi::clsInterfazAlmac;
using soporte_pruebas::lstTextos;
using soporte_pruebas::strU;

namespace {

// Names the fields C1, C2 and so on. The names themselves are not looked at: the number of fields
// picks the file, 1 for the objects and 2 or 22 for the properties, and 0 gives the empty list
// that must fail.
almacen::ListaTextos colCampos(int p_intCampos) {
    almacen::ListaTextos col;
    for (int i = 1; i <= p_intCampos; ++i) col.Add(strU("C") + QString::number(i));
    return col;
}

// Each test starts with a new folder, both files written and an empty message log, so a path
// changed in one test does not reach the next.
class Almacen : public ::testing::Test {
protected:
    void SetUp() override {
        // One line with a single part and one with two, so that a test can tell whether a row
        // follows its line or the number of fields asked for.
        m_almacen.strFicheroObjetos(
            ayuda_gestor_mi::strEscribirLineas(m_dir.path(), strU("OBJ_OBJ.TXT"), {strU("DECLARANTE"), strU("OTROS|x")}));
        // The property lines are one with all 22 parts, one two parts short and one empty, to show
        // how missing parts are filled.
        QStringList lstCampos22, lstCampos20;
        for (int i = 1; i <= 22; ++i) lstCampos22 << strU("v") + QString::number(i);
        for (int i = 1; i <= 20; ++i) lstCampos20 << strU("w") + QString::number(i);
        m_almacen.strFicheroPropiedades(ayuda_gestor_mi::strEscribirLineas(
            m_dir.path(), strU("OBJ_PRO.TXT"), {lstCampos22.join(QLatin1Char('|')), lstCampos20.join(QLatin1Char('|')), QString()}));
    }

    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_registro;
    clsInterfazAlmac m_almacen;
};

TEST_F(Almacen, UnCampoLeeElFicheroDeObjetos) {
    almacen::ListaFilas filas;
    // Tables, conditions and order are not looked at.
    almacen::ListaOpciones opciones;
    // This condition would leave only OTROS if it were applied; both rows must come back all the
    // same.
    opciones.Add(almacen::objOpcionConsulta(strU("OBJETO"), strU("TEXTO"), strU("OTROS")));
    ASSERT_TRUE(m_almacen.booRecuperarDatos(colTextos({strU("OBJETO")}), colTextos({strU("OBJETOS")}), opciones,
                                            colTextos({strU("OBJETO")}), filas));
    ASSERT_EQ(filas.Count(), 2);
    EXPECT_EQ(lstTextos(*filas.Item(1)), QStringList{strU("DECLARANTE")});
    // One field was asked for, yet the row has two items: rows of the objects file keep every part
    // of their line.
    EXPECT_EQ(lstTextos(*filas.Item(2)), (QStringList{strU("OTROS"), strU("x")}));
}

TEST_F(Almacen, VariosCamposLeenElDePropiedades) {
    almacen::ListaFilas filas;
    ASSERT_TRUE(m_almacen.booRecuperarDatos(colCampos(22), {}, {}, {}, filas));
    ASSERT_EQ(filas.Count(), 3);
    EXPECT_EQ(filas.Item(1)->Count(), 22);
    ASSERT_EQ(filas.Item(2)->Count(), 22);
    // Items count from 1, so w20 is the last part the line holds; 21 and 22 are filled with empty
    // text up to the 22 fields requested.
    EXPECT_EQ(*filas.Item(2)->Item(20), strU("w20"));
    EXPECT_EQ(*filas.Item(2)->Item(21), QString());
    EXPECT_EQ(lstTextos(*filas.Item(3)), QStringList(22, QString()));
    // Rows are appended to what the answer already holds.
    ASSERT_TRUE(m_almacen.booRecuperarDatos(colCampos(2), {}, {}, {}, filas));
    // The second request adds its three rows to the first three. Row 6 comes from the empty line
    // again, now filled to 2 items instead of 22, as the width follows each request.
    EXPECT_EQ(filas.Count(), 6);
    EXPECT_EQ(filas.Item(6)->Count(), 2);
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Almacen, PeticionesQueFallan) {
    struct Caso {
        const char* strCaso;
        int intCampos;
        bool booFicheroFalta;
    };
    // Each case must return false and leave exactly one message with this title. The missing file
    // comes last because its path stays set in the fixture's store afterwards.
    for (const Caso& c : {Caso{"sin campos", 0, false}, Caso{"sin fichero", 22, true}}) {
        SCOPED_TRACE(c.strCaso);
        m_registro->Limpiar();
        if (c.booFicheroFalta) m_almacen.strFicheroPropiedades(m_dir.filePath(strU("NO_ESTA.TXT")));
        almacen::ListaFilas filas;
        EXPECT_FALSE(m_almacen.booRecuperarDatos(colCampos(c.intCampos), {}, {}, {}, filas));
        EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Recuperar Datos")});
    }
    // A line longer than 32,767 characters stops the reading; its row is kept.
    m_registro->Limpiar();
    // The middle line has 32,768 characters, one more than the limit. OTROS stands after it to
    // prove the stop: with the reading carried on there would be three rows, not two.
    m_almacen.strFicheroObjetos(ayuda_gestor_mi::strEscribirLineas(
        m_dir.path(), strU("LARGO.TXT"), {strU("DECLARANTE"), QString(32768, QLatin1Char('x')), strU("OTROS")}));
    almacen::ListaFilas filas;
    // A false return does not mean an empty answer: DECLARANTE and the long line are both in the
    // list, and a single message is recorded.
    EXPECT_FALSE(m_almacen.booRecuperarDatos(colCampos(1), {}, {}, {}, filas));
    EXPECT_EQ(filas.Count(), 2);
    EXPECT_EQ(m_registro->Count(), 1);
}

// The generated files agree with the reference database, property for property, in the print build.
TEST(ObjetosGenerados, CarganComoLaBaseDeReferencia) {
    // Taken before anything loads, so the counts of zero below cover both loads and all the
    // comparisons.
    plataforma::RegistroMensajesEnUso registro;
    clsInterfazAlmac almacenTexto;
    almacenTexto.strFicheroObjetos(strU(FICHERO_OBJ_OBJ));
    almacenTexto.strFicheroPropiedades(strU(FICHERO_OBJ_PRO));
    gestor_objetos::clsgestorObjetos gesTexto(gestor_objetos::Construccion::ModImp);
    // The last message is read only when the load fails, as the text after the assertion is
    // evaluated just then.
    ASSERT_TRUE(gesTexto.booCargarGestorObjetos(&almacenTexto)) << registro->Ultimo().strTexto.toStdString();

    gestor_datos::clsInterfazAlmacDAO36 almacenBase;
    ASSERT_TRUE(almacenBase.booConectar(strU(BASE_REFERENCIA), false, true));
    // Built with the same Construccion value as the other manager, so that the two differ only in
    // the store they load from.
    gestor_objetos::clsgestorObjetos gesBase(gestor_objetos::Construccion::ModImp);
    ASSERT_TRUE(gesBase.booCargarGestorObjetos(&almacenBase));
    ASSERT_EQ(registro->Count(), 0);

    const QStringList kObjetos{strU("DECLARANTE"), strU("DEC582"), strU("OTROS"), strU("XMLIMP")};
    // The count rules out a fifth object in the text files, which the loop over these four names
    // would not notice.
    ASSERT_EQ(gesTexto.Objetos().Count(), kObjetos.size());
    int lngPropiedades = 0;
    for (const QString& strObjeto : kObjetos) {
        SCOPED_TRACE(strObjeto.toStdString());
        gestor_objetos::ListaPropiedades lstTexto, lstBase;
        gesTexto.ObtenerListaPropiedades(strObjeto, lstTexto);
        gesBase.ObtenerListaPropiedades(strObjeto, lstBase);
        // Names and order must match before the values are compared; after that, walking one list
        // covers both. A difference ends the test here.
        ASSERT_EQ(lstTextos(lstTexto), lstTextos(lstBase));
        EXPECT_GT(lstTexto.Count(), 0);
        for (const QString& p : lstTexto) {
            SCOPED_TRACE(p.toStdString());
            // Turns every attribute of a property into text, so that one comparison checks them
            // all and a failure prints both lists side by side. The descriptions are taken for
            // both "C" and "E".
            auto huella = [&](const gestor_objetos::clsgestorObjetos& g) {
                return QStringList{g.strTipoMemoria(strObjeto, p), QString::number(g.lngContador(strObjeto, p)),
                                   QString::number(g.lngContadorAlternativo(strObjeto, p)),
                                   QString::number(g.lngPartida(strObjeto, p)), QString::number(g.intDecimales(strObjeto, p)),
                                   g.strTipoDato(strObjeto, p), QString::number(g.lngNumero(strObjeto, p)),
                                   QString::number(g.lngLongitudExterna(strObjeto, p)),
                                   QString::number(g.lngLongitudSalida(strObjeto, p)), g.strTipoExterno(strObjeto, p),
                                   g.strTipoSalida(strObjeto, p), g.strModalidad(strObjeto, p), g.strTag(strObjeto, p),
                                   QString::number(g.booAdmiteNegativo(strObjeto, p)),
                                   QString::number(g.booSubPartida(strObjeto, p)),
                                   g.strDescripcion(strObjeto, p, strU("C")), g.strDescripcion(strObjeto, p, strU("E")),
                                   g.varValorDefecto(strObjeto, p).strTexto()};
            };
            EXPECT_EQ(huella(gesTexto), huella(gesBase));
            ++lngPropiedades;
        }
    }
    // Keeps the test from passing on nearly empty files: the four objects together must give more
    // than 100 properties.
    EXPECT_GT(lngPropiedades, 100);
    EXPECT_EQ(registro->Count(), 0);
}

}  // namespace
