/*
 * Checks how clsGestorPantallas loads its three tables through a storage object: the formats, the
 * bindings of data properties to controls, and the captions of the screens. Rows written as texts
 * with fields parted by bars go into a TablasPantallas, the datos_pantallas helpers turn that into
 * a storage, and the tests look at the collections the manager ends up with. The load runs in that
 * fixed order and stops at the first failure, keeping the screens it had already added. Positions
 * count from 1, and screens and formats are found by name without regard to case.
 */
#include "datos_pantallas.h"

#include "gestor_pantallas/clsGestorPantallas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using gestor_pantallas::clsGestorPantallas;
using datos_pantallas::TablasPantallas;

namespace {

// Item gives a pointer to the stored entry, or null when no screen has that name; the null check
// turns that into an empty list. The loop includes Count() because positions start at 1.
QStringList lstClaves(const clsGestorPantallas::ColeccionInterfaces& p_col, const QString& p_strPantalla) {
    QStringList lst;
    const auto* pp = p_col.Item(p_strPantalla);
    if (!pp) return lst;
    for (int i = 1; i <= (*pp)->Controles().Count(); ++i) lst.append((*pp)->Controles().strClave(i));
    return lst;
}

TablasPantallas tablasEjemplo() {
    TablasPantallas t;
    t.lstFormatos = datos_pantallas::lstFormatosGenericos();
    // The fields follow the columns PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL,
    // FORMATO and ALINEACION. The rows are out of order, with index 10 before 2 and cboNombre
    // last, so the sorting shows, and "prueba | nombre " has to come out as the key PRUEBA_NOMBRE.
    t.lstInterfaces = {
        "F_DOS|PRUEBA|NOMBRE|txtNombre|-1|TEXTBOX|TEXTO|",
        "F_UNO|PRUEBA|IMPORTE|txtImporte|-1|CUSTOM_TEXTBOX|IMPORTE|DER",
        "F_UNO|PRUEBA|TIPO_J|optTipo|10|OPTION||",
        "F_UNO|PRUEBA|TIPO_F|optTipo|2|OPTION||",
        "F_UNO|prueba | nombre |cboNombre|-1|COMBO||",
    };
    // Here the fields are screen, control, index, the two descriptions DES_CAS and DES_EUS, and
    // the control type.
    t.lstDefiniciones = {
        "F_UNO|lblNombre|-1|Nombre|Izena|LABEL",
        "F_UNO|F_UNO|-1|Uno|Bat|FORM",
        "F_DOS|cmdAceptar|-1|Aceptar|Onartu|BOTON",
    };
    return t;
}

// The manager asks the storage for each whole table, formats first, with the columns and order fixed.
TEST(CargaGestorPantallas, PideLasTresTablasEnOrden) {
    clsGestorPantallas objGestor;
    // The storage stays in this test's hands instead of going through booCargar, so that its list
    // of requests can be read after the load.
    auto almacen = datos_pantallas::almacenPantallas(tablasEjemplo());
    ASSERT_TRUE(objGestor.booCargarGestorPantallas(almacen.get()));
    const auto& lstPeticiones = almacen->Peticiones();
    ASSERT_EQ(lstPeticiones.size(), 3);
    EXPECT_EQ(lstPeticiones[0].lstTablas, QStringList{"INTERFACES_PAN_FORMATOS"});
    EXPECT_EQ(lstPeticiones[0].lstCampos.size(), 17);
    EXPECT_EQ(lstPeticiones[0].lstOrden, QStringList{"FORMATO"});
    EXPECT_EQ(lstPeticiones[1].lstTablas, QStringList{"INTERFACES_PAN"});
    EXPECT_EQ(lstPeticiones[1].lstCampos, (QStringList{"PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE",
                                                       "TIPOCONTROL", "FORMATO", "ALINEACION"}));
    EXPECT_EQ(lstPeticiones[1].lstOrden, (QStringList{"PANTALLA", "CONTROL", "INDICE"}));
    EXPECT_EQ(lstPeticiones[2].lstTablas, QStringList{"DEFINICIONES_PAN"});
    EXPECT_EQ(lstPeticiones[2].lstCampos,
              (QStringList{"PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL"}));
    for (const auto& p : lstPeticiones) EXPECT_TRUE(p.lstOpciones.isEmpty());
}

// Rows group into one screen per name, in screen, control and index order (the index as a number).
TEST(CargaGestorPantallas, AgrupaPorPantalla) {
    plataforma::RegistroMensajesEnUso registro;
    clsGestorPantallas objGestor;
    ASSERT_TRUE(datos_pantallas::booCargar(objGestor, tablasEjemplo()));
    EXPECT_EQ(registro->Count(), 0);

    ASSERT_EQ(objGestor.Interfaces().Count(), 2);
    EXPECT_EQ(objGestor.Interfaces().strClave(1), QStringLiteral("F_DOS"));
    // By control name, then by index as a number (2 before 10).
    EXPECT_EQ(lstClaves(objGestor.Interfaces(), "F_UNO"),
              (QStringList{"PRUEBA_NOMBRE", "PRUEBA_TIPO_F", "PRUEBA_TIPO_J", "PRUEBA_IMPORTE"}));
    const auto& objUno = **objGestor.Interfaces().Item("f_uno");
    EXPECT_EQ(objUno.GestorPantallas(), &objGestor);
    EXPECT_EQ(*objUno.Controles().Item("PRUEBA_IMPORTE")->Item(8), QStringLiteral("DER"));

    ASSERT_EQ(objGestor.Definiciones().Count(), 2);
    const auto& objDefUno = **objGestor.Definiciones().Item("F_UNO");
    ASSERT_EQ(objDefUno.Controles().Count(), 2);
    // The caption of the window itself is a row whose control is named like the screen. Sorted by
    // control, F_UNO comes before lblNombre, so it is item 1; field 2 is CONTROL and field 5 is
    // DES_EUS.
    EXPECT_EQ(*objDefUno.Controles().Item(1)->Item(2), QStringLiteral("F_UNO"));
    EXPECT_EQ(*objDefUno.Controles().Item(2)->Item(5), QStringLiteral("Izena"));

    EXPECT_EQ(objGestor.Formatos().Count(), datos_pantallas::lstFormatosGenericos().size());
    EXPECT_EQ((*objGestor.Formatos().Item("importe"))->lngLongitud(), 21);
}

TEST(CargaGestorPantallas, TablasVaciasYSegundaCarga) {
    clsGestorPantallas objGestor;
    // Empty tables are no failure: the load succeeds with three empty collections.
    EXPECT_TRUE(datos_pantallas::booCargar(objGestor, {}));
    EXPECT_EQ(objGestor.Formatos().Count(), 0);
    EXPECT_EQ(objGestor.Interfaces().Count(), 0);
    EXPECT_EQ(objGestor.Definiciones().Count(), 0);

    // A second load replaces the first instead of adding to it.
    ASSERT_TRUE(datos_pantallas::booCargar(objGestor, tablasEjemplo()));
    ASSERT_TRUE(datos_pantallas::booCargar(objGestor, tablasEjemplo()));
    EXPECT_EQ(objGestor.Interfaces().Count(), 2);
    EXPECT_EQ(lstClaves(objGestor.Interfaces(), "F_UNO").size(), 4);
    EXPECT_EQ((*objGestor.Definiciones().Item("F_UNO"))->Controles().Count(), 2);
}

// A binding naming an unknown format only warns; a blank one says nothing.
TEST(CargaGestorPantallas, FormatoNoDefinidoSoloAvisa) {
    plataforma::RegistroMensajesEnUso registro;
    TablasPantallas t = tablasEjemplo();
    // This row alone should warn, since the sample rows have either a blank format or one that
    // exists. Its binding is still kept, as the last check shows.
    t.lstInterfaces.append("F_TRES|PRUEBA|CODIGO|txtCodigo|3|TEXTBOX|INEXISTENTE|");
    clsGestorPantallas objGestor;
    ASSERT_TRUE(datos_pantallas::booCargar(objGestor, t));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Cargar Interfaces"));
    EXPECT_EQ(registro->Ultimo().strTexto,
              QString::fromUtf8("Error en el control 'txtCodigo(3) de la pantalla 'F_TRES: Su formato 'INEXISTENTE' "
                                "no está definido en la tabla INTERFACES_PAN_FORMATOS."));
    EXPECT_EQ(lstClaves(objGestor.Interfaces(), "F_TRES"), QStringList{"PRUEBA_CODIGO"});
}

// One failing load: the tables, the title expected on the last message, and what the collections
// still hold once the load has stopped.
struct CasoFallo {
    const char* strCaso;
    TablasPantallas tablas;
    const char* strTitulo;
    int intInterfaces;    // screens of bindings kept after the failure
    int intDefiniciones;  // screens of captions (0: that loader never ran)
};

TEST(CargaGestorPantallas, FallosQueDetienenLaCarga) {
    const QStringList lstFormatos = datos_pantallas::lstFormatosGenericos();
    // In the first case "texto" repeats a name of the generic list, so no binding is read. In the
    // second the repeated NOMBRE stops the load inside F_A, which is kept, while F_B and the
    // caption lblA are never reached. In the last two the name is already taken in a collection
    // that ignores case, so one screen remains.
    const CasoFallo kCasos[] = {
        {"dos formatos de un nombre", {QStringList(lstFormatos) << "texto|TEXTO|N|N|0|0|N|N|S|N|N|S|N|N|N||", {}, {}},
         "Cargar Formatos", 0, 0},
        // Object and property names differing only in case and blanks are the same binding.
        {"propiedad enlazada dos veces",
         {lstFormatos,
          {"F_A|PRUEBA|NOMBRE|txtNombre|-1|TEXTBOX||", "F_A|prueba|nombre |txtOtro|-1|TEXTBOX||",
           "F_B|PRUEBA|NOMBRE|txtNombre|-1|TEXTBOX||"},
          {"F_A|lblA|-1|A|A|LABEL"}},
         "Cargar Interfaces", 1, 0},
        // Rows of one screen split by another's make a second screen of the same name.
        {"pantalla interrumpida",
         {lstFormatos,
          {"F_A|PRUEBA|NOMBRE|txtA|-1|TEXTBOX||", "f_a|PRUEBA|FECHA|txtB|-1|TEXTBOX||",
           "F_A|PRUEBA|CODIGO|txtC|-1|TEXTBOX||"},
          {}},
         "Agregar elemento", 1, 0},
        {"definiciones interrumpidas",
         {lstFormatos, {}, {"F_A|lblA|-1|A|A|LABEL", "f_a|lblB|-1|B|B|LABEL", "F_A|lblC|-1|C|C|LABEL"}},
         "Agregar elemento", 0, 1},
    };
    for (const CasoFallo& c : kCasos) {
        SCOPED_TRACE(c.strCaso);
        plataforma::RegistroMensajesEnUso registro;
        clsGestorPantallas objGestor;
        EXPECT_FALSE(datos_pantallas::booCargar(objGestor, c.tablas));
        ASSERT_GE(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, QString::fromUtf8(c.strTitulo));
        EXPECT_EQ(objGestor.Interfaces().Count(), c.intInterfaces);
        EXPECT_EQ(objGestor.Definiciones().Count(), c.intDefiniciones);
    }
}

// A read that fails stops the load there; the storage has told the user why.
TEST(CargaGestorPantallas, LecturaFallida) {
    // With intCorrectas at 1 the formats are read, the bindings fail and the captions are never
    // asked for, which makes 2 requests.
    for (int intCorrectas = 0; intCorrectas < 3; ++intCorrectas) {
        SCOPED_TRACE(intCorrectas);
        plataforma::RegistroMensajesEnUso registro;
        clsGestorPantallas objGestor;
        auto almacen = datos_pantallas::almacenPantallas(tablasEjemplo());
        almacen->FallarTrasPeticiones(intCorrectas);
        EXPECT_FALSE(objGestor.booCargarGestorPantallas(almacen.get()));
        EXPECT_EQ(almacen->Peticiones().size(), intCorrectas + 1);
    }
    plataforma::RegistroMensajesEnUso registro;
    clsGestorPantallas objGestor;
    // There is no storage here to tell the user, so the manager reports the null pointer under a
    // title of its own.
    EXPECT_FALSE(objGestor.booCargarGestorPantallas(nullptr));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Cargar Gestor Pantallas"));
}

TEST(CargaGestorPantallas, ClavesYFormatos) {
    plataforma::RegistroMensajesEnUso registro;
    clsGestorPantallas objGestor;
    ASSERT_TRUE(datos_pantallas::booCargar(objGestor, tablasEjemplo()));
    // Both parts are trimmed and put in capitals before being joined with an underscore, the same
    // form as the keys made by the load.
    EXPECT_EQ(objGestor.strClaveCampoInterfaz("  declarante ", "Nif "), QStringLiteral("DECLARANTE_NIF"));

    // A blank format counts as existing, in line with the load, which doesn't warn about one.
    EXPECT_TRUE(objGestor.booExisteFormato("   "));
    EXPECT_TRUE(objGestor.booExisteFormato(" importe "));
    EXPECT_FALSE(objGestor.booExisteFormato("MONEDA"));
    EXPECT_EQ(registro->Count(), 0);

    // Everything but the maximum of digits is copied, which each binding sets for itself.
    gestor_pantallas::clsFormato objCopia;
    // The 9 is set before the copy, so finding it afterwards shows that CopiarFormato left it
    // alone.
    objCopia.lngNumeroMaximoDigitos(9);
    objGestor.CopiarFormato("codigo_ceros", objCopia);
    EXPECT_EQ(objCopia.strFormato(), QStringLiteral("CODIGO_CEROS"));
    EXPECT_EQ(objCopia.strFormatoGenerico(), QStringLiteral("CODIGO"));
    EXPECT_TRUE(objCopia.booCerosIZQ());
    EXPECT_EQ(objCopia.lngNumeroMaximoDigitos(), 9);

    gestor_pantallas::clsFormato objSinCopia;
    // Asking whether an unknown format exists is silent, but copying one leaves a message and
    // fills nothing in.
    objGestor.CopiarFormato("MONEDA", objSinCopia);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QString());
    EXPECT_EQ(objSinCopia.strFormatoGenerico(), QString());
}

}  // namespace
