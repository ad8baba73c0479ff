/*
 * Builds small trees of error groups and checks what they keep, what they refuse and which notices
 * they show. Groups go in first and errors are then filed under a group's key; a refusal shows as
 * a notice rather than an exception, so the tests install a message recorder before acting and
 * read its count and last entry. The pruning tests also record the progress window and its steps,
 * and the tests that open the tree's window queue an action beforehand to look at it while it is
 * open. The last test replaces the test catalogue with the real message tables.
 */
#include "soporte_arbol.h"

#include "gestor_presentaciones/clsArbolErrores.h"
#include "gestor_presentaciones/clsGesMSG.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDialog>
#include <QPushButton>
#include <QGuiApplication>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using gestor_presentaciones::clsArbolErrores;
using gestor_presentaciones::clsGrupoErrores;
using gestor_presentaciones::ListaErrores;
using plataforma::Icono;
using pruebas_arbol::AvanceEnUso;
using pruebas_arbol::CatalogoPrueba;

namespace {

// The title expected on notices from a tree built without a library name; a tree given another
// name uses that one instead.
const QString kLibreria = QStringLiteral("XJ05_GesPre");
// The platform's text for an invalid argument, which is what a key absent from a collection of
// groups or children produces in the tests below.
const QString kArgumento = plataforma::strFallo(plataforma::fallo::kArgumento);

// The keys come in the collection's own order, so comparing with a list checks the order of the
// groups as well as their presence.
QStringList lstClaves(const clsArbolErrores& p_objArbol) {
    QStringList lst;
    for (const auto& objGrupo : *p_objArbol.colErrores()) lst << objGrupo->strClave();
    return lst;
}

// The result of Item is dereferenced without a check, so the key must be in the tree. Case does
// not matter: "h1" finds the group stored as "H1". The reference is good while the group stays in
// the tree.
clsGrupoErrores& grupo(clsArbolErrores& p_objArbol, const QString& p_strClave) {
    return **p_objArbol.colErrores()->Item(p_strClave);
}

// Callers first make sure that a message exists, since Ultimo needs one. The checks here do not
// stop at the first difference, so one run reports each field that is wrong.
void ExpectCaja(const plataforma::Mensaje& p_msg, const QString& p_strTexto, Icono p_icono, const QString& p_strTitulo) {
    EXPECT_EQ(p_msg.strTexto, p_strTexto);
    EXPECT_EQ(p_msg.icono, p_icono);
    EXPECT_EQ(p_msg.strTitulo, p_strTitulo);
    EXPECT_EQ(p_msg.botones, plataforma::Botones::Aceptar);
}

// Storing and searching treat a key differently: " k_1 " is stored as "K_1", while a search
// ignores case but keeps the spaces, so "k_1" is found and "k_1 " is not.
TEST(clsArbolErrores, LaClaveSeGuardaRecortadaEnMayusculasYSeBuscaSinRecortar) {
    plataforma::RegistroMensajesEnUso registro;
    clsArbolErrores objArbol;
    objArbol.AgregarGrupo("Declarante", " k_1 ", "", false, "GRUPO");
    EXPECT_EQ(lstClaves(objArbol), QStringList{"K_1"});
    struct Caso {
        const char* strClave;
        bool booResultado;
    };
    const Caso kCasos[] = {{"k_1", true}, {"K_1", true}, {" k_1", false}, {"k_1 ", false}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strClave);
        // The tree is shared by the four cases and keeps its errors, so the recorder is emptied
        // and the count taken again before each one.
        registro->Limpiar();
        const qint32 lngAntes = objArbol.lngNumErrores();
        EXPECT_EQ(objArbol.booAgregarError(c.strClave, "Formato incorrecto", "NIF", "123"), c.booResultado);
        if (c.booResultado) {
            EXPECT_EQ(registro->Count(), 0);
            EXPECT_EQ(objArbol.lngNumErrores(), lngAntes + 1);
        } else {
            ASSERT_EQ(registro->Count(), 1);
            // The notice quotes the key exactly as it was given, spaces and case included, and not
            // in the form used for storing.
            ExpectCaja(registro->Ultimo(), "No existe el grupo de errores '" + QString::fromUtf8(c.strClave) + "'",
                       Icono::Ninguno, kLibreria);
            EXPECT_EQ(objArbol.lngNumErrores(), lngAntes);
        }
    }
    // Two of the four keys were accepted, and both errors ended in the same group.
    EXPECT_EQ(grupo(objArbol, "K_1").colErrores().size(), 2);
}

TEST(clsArbolErrores, GruposRechazadosYPadresQueFaltan) {
    struct Caso {
        const char* strNombre;
        const char* strLibreria;
        // Fills a new tree with calls that must produce exactly one notice.
        std::function<void(clsArbolErrores&)> fnAgregar;
        const char* strTexto;
        Icono icono;
        QStringList lstClaves;
    };
    // Two outcomes are mixed here. A repeated or blank key leaves the new group out, and a blank
    // one gets the same notice as a repeated one, with an empty key in it: "  " is trimmed to
    // nothing. A parent that is not found brings an information notice, but the group is stored
    // all the same; a group that names itself as its parent falls in this second kind.
    const Caso kCasos[] = {
        {"clave repetida en otra letra", "XJ05_GesPre",
         [](clsArbolErrores& a) {
             // The second key, " a", becomes "A" once trimmed and put in capitals, so it collides
             // with the first.
             a.AgregarGrupo("Primero", "A", "", false, "GRUPO");
             a.AgregarGrupo("Segundo", " a", "", false, "GRUPO");
         },
         "Ya existe un grupo de errores con la clave 'A'", Icono::Ninguno, {"A"}},
        {"clave vacía", "XJ05_GesPre", [](clsArbolErrores& a) { a.AgregarGrupo("Sin clave", "  ", "", false, "GRUPO"); },
         "Ya existe un grupo de errores con la clave ''", Icono::Ninguno, {}},
        {"padre que no está", "XJ05_GesPre", [](clsArbolErrores& a) { a.AgregarGrupo("Hijo", "H", " x ", false, "GRUPO"); },
         "No se encuentra el grupo padre 'X'.", Icono::Informacion, {"H"}},
        {"su propio padre", "XJ05_GesPre", [](clsArbolErrores& a) { a.AgregarGrupo("Hijo", "H", "h", false, "GRUPO"); },
         "No se encuentra el grupo padre 'H'.", Icono::Informacion, {"H"}},
        // The import's objects carry their own library's name.
        {"título de otra librería", "XJ05_GesImpor",
         [](clsArbolErrores& a) {
             a.AgregarGrupo("Primero", "A", "", false, "GRUPO");
             a.AgregarGrupo("Segundo", "A", "", false, "GRUPO");
         },
         "Ya existe un grupo de errores con la clave 'A'", Icono::Ninguno, {"A"}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        plataforma::RegistroMensajesEnUso registro;
        clsArbolErrores objArbol(QString::fromUtf8(c.strLibreria));
        c.fnAgregar(objArbol);
        ASSERT_EQ(registro->Count(), 1);
        ExpectCaja(registro->Ultimo(), soporte_pruebas::strU(c.strTexto), c.icono, QString::fromUtf8(c.strLibreria));
        EXPECT_EQ(lstClaves(objArbol), c.lstClaves);
        // None of the cases may leave a link behind: even the groups stored without their parent
        // appear in no list of children.
        for (const auto& objGrupo : *objArbol.colErrores()) EXPECT_TRUE(objGrupo->colHijos().booVacia());
    }
    // The first of two groups of one key stays, and a child without its parent keeps the parent's key.
    plataforma::RegistroMensajesEnUso registro;
    // The same rules seen from the stored data: the group's description and its unfolded state are
    // still those of the first call, and the orphan's parent key is kept in its normalised form,
    // "x" as "X".
    clsArbolErrores objArbol;
    objArbol.AgregarGrupo("Primero", "A", "", true, "GRUPO");
    objArbol.AgregarGrupo("Segundo", "a", "", false, "ERROR");
    objArbol.AgregarGrupo("Huérfano", "H", "x", false, "GRUPO");
    EXPECT_EQ(grupo(objArbol, "A").strDescripcion(), "Primero");
    EXPECT_TRUE(grupo(objArbol, "A").booDesplegado());
    EXPECT_EQ(grupo(objArbol, "H").strClavePadre(), "X");
}

// The key and the parent's key are normalised, but the description and the type are stored as
// given, with their spaces and their case.
TEST(clsArbolErrores, UnHijoQuedaEnLaListaDeSuPadre) {
    plataforma::RegistroMensajesEnUso registro;
    clsArbolErrores objArbol;
    objArbol.AgregarGrupo("Padre", "p", "", false, "GRUPO");
    objArbol.AgregarGrupo(" Hijo ", "h1", "P", true, "informativo");
    objArbol.AgregarGrupo("Otro", "h2", "p", false, "ERROR");
    EXPECT_EQ(registro->Count(), 0);
    const clsGrupoErrores& objPadre = grupo(objArbol, "P");
    // The parent holds the keys of its children, not the groups, in the order in which they were
    // added. Positions start at 1, so strClave(1) is the first child.
    EXPECT_EQ(soporte_pruebas::lstTextos(objPadre.colHijos()), (QStringList{"H1", "H2"}));
    EXPECT_EQ(objPadre.colHijos().strClave(1), "H1");
    const clsGrupoErrores& objHijo = grupo(objArbol, "h1");
    EXPECT_EQ(objHijo.strClavePadre(), "P");
    EXPECT_EQ(objHijo.strDescripcion(), " Hijo ");
    EXPECT_EQ(objHijo.strTipoGrupo(), "informativo");
    EXPECT_TRUE(objHijo.booDesplegado());
}

TEST(clsGrupoErrores, ImagenSegunElTipo) {
    // The type is compared without outer spaces or case, so " grupo " gives 2, but the whole word
    // must match: "GRUPOS" gives 0, as do an unknown and an empty type. Reading the type back
    // returns it as it was set.
    const std::pair<const char*, qint16> kCasos[] = {
        {"INFORMATIVO", 3}, {" grupo ", 2}, {"Error", 1}, {"OTRO", 0}, {"", 0}, {"GRUPOS", 0}};
    for (const auto& [strTipo, intImagen] : kCasos) {
        SCOPED_TRACE(strTipo);
        clsGrupoErrores objGrupo;
        objGrupo.strTipoGrupo(strTipo);
        EXPECT_EQ(objGrupo.intImagen(), intImagen);
        EXPECT_EQ(objGrupo.strTipoGrupo(), strTipo);
    }
}

// The maximum is inclusive: 500 errors fit and the flag stays down. The next one raises the flag
// and is dropped, yet the call still answers true, so a caller that stops on false does not stop
// here.
TEST(clsArbolErrores, ElErrorQuinientosUnoNoSeGuarda) {
    plataforma::RegistroMensajesEnUso registro;
    clsArbolErrores objArbol;
    EXPECT_EQ(objArbol.lngNumeroMaximoErrores(), 500);
    objArbol.AgregarGrupo("Grupo", "G", "", false, "GRUPO");
    for (int i = 1; i <= 500; ++i) ASSERT_TRUE(objArbol.booAgregarError("G", "Error " + QString::number(i), "", ""));
    EXPECT_FALSE(objArbol.booDemasiadosErrores());
    EXPECT_TRUE(objArbol.booAgregarError("G", "Error 501", "", ""));
    EXPECT_TRUE(objArbol.booDemasiadosErrores());
    EXPECT_EQ(objArbol.lngNumErrores(), 500);
    // A list goes on to its end without storing more; past the maximum even a missing group says nothing.
    ListaErrores colErrores = {{"a"}, {"b"}};
    // The items of the list are still completed to three fields although none of them is stored,
    // as the comparison below shows.
    objArbol.AgregarColeccionErrores("G", colErrores);
    // True and no notice for a group that does not exist mean that the maximum is checked before
    // the group is looked up.
    EXPECT_TRUE(objArbol.booAgregarError("NO_EXISTE", "c", "", ""));
    EXPECT_EQ(colErrores, (ListaErrores{{"a", "", ""}, {"b", "", ""}}));
    EXPECT_EQ(grupo(objArbol, "G").colErrores().size(), 500);
    EXPECT_EQ(grupo(objArbol, "G").colErrores().last(), (QStringList{"Error 500", "", ""}));
    EXPECT_EQ(registro->Count(), 0);

    // Emptying keeps the maximum and forgets the count and the flag.
    objArbol.lngNumeroMaximoErrores(2);
    objArbol.Inicializar();
    EXPECT_TRUE(objArbol.colErrores()->booVacia());
    EXPECT_EQ(objArbol.lngNumErrores(), 0);
    EXPECT_FALSE(objArbol.booDemasiadosErrores());
    EXPECT_EQ(objArbol.lngNumeroMaximoErrores(), 2);
    objArbol.AgregarGrupo("Grupo", "G", "", false, "GRUPO");
    for (int i = 1; i <= 3; ++i) objArbol.booAgregarError("G", "x", "", "");
    EXPECT_EQ(grupo(objArbol, "G").colErrores().size(), 2);
    EXPECT_TRUE(objArbol.booDemasiadosErrores());
}

TEST(clsArbolErrores, LasListasSeRellenanEnSuSitioYLaPrimeraRechazadaTermina) {
    plataforma::RegistroMensajesEnUso registro;
    clsArbolErrores objArbol;
    objArbol.AgregarGrupo("Grupo", "G", "", false, "GRUPO");
    // One field, four fields and none. Short items are completed with empty texts up to three, in
    // the caller's own list, and the long one is not cut there. What the group stores is a trimmed
    // copy of the first three fields, so "sobra" and the outer spaces stay behind.
    ListaErrores colErrores = {{"Solo mensaje"}, {"  Formato incorrecto ", " NIF ", " 123 ", "sobra"}, {}};
    objArbol.AgregarColeccionErrores("g", colErrores);
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_EQ(colErrores, (ListaErrores{{"Solo mensaje", "", ""},
                                        {"  Formato incorrecto ", " NIF ", " 123 ", "sobra"},
                                        {"", "", ""}}));
    EXPECT_EQ(grupo(objArbol, "G").colErrores(), (ListaErrores{{"Solo mensaje", "", ""},
                                                               {"Formato incorrecto", "NIF", "123"},
                                                               {"", "", ""}}));
    EXPECT_EQ(objArbol.lngNumErrores(), 3);

    // A missing group stops the list at its first item: one box, and the second item is not touched.
    ListaErrores colOtros = {{"uno"}, {"dos"}};
    objArbol.AgregarColeccionErrores("OTRO", colOtros);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, "No existe el grupo de errores 'OTRO'");
    // "uno" has been completed although its group was refused, so completing an item comes before
    // trying to add it.
    EXPECT_EQ(colOtros, (ListaErrores{{"uno", "", ""}, {"dos"}}));
    EXPECT_EQ(objArbol.lngNumErrores(), 3);
}

TEST(clsGrupoErrores, CuentaLosErroresDelSubarbolYUnHijoQueFaltaDaCero) {
    plataforma::RegistroMensajesEnUso registro;
    clsArbolErrores objArbol;
    objArbol.AgregarGrupo("A", "A", "", false, "GRUPO");
    objArbol.AgregarGrupo("B", "B", "A", false, "GRUPO");
    objArbol.AgregarGrupo("C", "C", "B", false, "GRUPO");
    objArbol.AgregarGrupo("D", "D", "A", false, "GRUPO");
    // A gets two errors of its own, B one, C three and D one. B therefore counts 1 + 3 = 4 with
    // its child C, and A counts 2 + 4 + 1 = 7.
    for (const char* strGrupo : {"A", "A", "B", "C", "C", "C", "D"}) objArbol.booAgregarError(strGrupo, "e", "", "");
    const auto& colGrupos = *objArbol.colErrores();
    EXPECT_EQ(grupo(objArbol, "A").lngNumeroErrores(colGrupos), 7);
    EXPECT_EQ(grupo(objArbol, "B").lngNumeroErrores(colGrupos), 4);
    EXPECT_EQ(registro->Count(), 0);

    // Child keys are looked up without regard to case; one that is not there spoils the sum.
    grupo(objArbol, "B").colHijos().Add("zz", "zz");
    // The result is 0 and not the 4 errors that can still be reached: a failed search discards
    // what had been added up. The notice carries the method's name as its title, not the
    // library's.
    EXPECT_EQ(grupo(objArbol, "B").lngNumeroErrores(colGrupos), 0);
    ASSERT_EQ(registro->Count(), 1);
    ExpectCaja(registro->Ultimo(), kArgumento, Icono::Informacion, "lngNumeroErrores");
    // The parent counts what its child answered.
    registro->Limpiar();
    // B answers 0, so A counts 2 + 0 + 1 = 3. B has already shown its notice, and A adds none of
    // its own.
    EXPECT_EQ(grupo(objArbol, "A").lngNumeroErrores(colGrupos), 3);
    EXPECT_EQ(registro->Count(), 1);
}

TEST(clsGrupoErrores, EliminarHijoRecortaLaClaveYAvisaSiNoEsta) {
    plataforma::RegistroMensajesEnUso registro;
    clsGrupoErrores objGrupo;
    objGrupo.colHijos().Add("B", "B");
    objGrupo.colHijos().Add("C", "C");
    // Unlike the search for a group when an error is added, this one trims the key, so " b "
    // removes "B".
    objGrupo.EliminarHijo(" b ");
    EXPECT_EQ(soporte_pruebas::lstTextos(objGrupo.colHijos()), QStringList{"C"});
    EXPECT_EQ(registro->Count(), 0);
    // The key was removed just above, so this second attempt finds nothing and brings the notice;
    // it does not pass in silence.
    objGrupo.EliminarHijo("B");
    ASSERT_EQ(registro->Count(), 1);
    ExpectCaja(registro->Ultimo(), kArgumento, Icono::Informacion, "Eliminar Hijo");
}

// Each pass walks every group and steps once for each, then once for each empty group it takes out of
// its parent and once for each it removes.
TEST(EliminarNodosVacios, UnaCadenaSeVaciaEnTresPasadas) {
    plataforma::RegistroMensajesEnUso registro;
    AvanceEnUso avance;
    CatalogoPrueba objCatalogo;
    clsArbolErrores objArbol;
    objArbol.AgregarGrupo("A", "A", "", false, "GRUPO");
    objArbol.AgregarGrupo("B", "B", "A", false, "GRUPO");
    objArbol.AgregarGrupo("C", "C", "B", false, "GRUPO");
    QList<QStringList> lstEstados;
    // Runs at each step of the progress window and notes the keys when they differ from the last
    // ones noted, which leaves one entry for each state of the tree. It refers to local variables,
    // so pruning has to happen within this test.
    avance->fnAlAvanzar = [&] {
        if (lstEstados.isEmpty() || lstEstados.last() != lstClaves(objArbol)) lstEstados << lstClaves(objArbol);
    };
    objArbol.EliminarNodosVacios(&objCatalogo);
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(lstEstados, (QList<QStringList>{{"A", "B", "C"}, {"A", "B"}, {"A"}, {}}));
    ASSERT_EQ(avance->lstVentanas.size(), 1);
    const pruebas_arbol::VentanaAvance& v = avance->lstVentanas.first();
    // The passes take 5, 4 and 3 steps, 12 in all. Although A has no parent to be taken out of,
    // its pass still counts the step for it.
    EXPECT_EQ(v.lstAvances.size(), (3 + 1 + 1) + (2 + 1 + 1) + (1 + 1 + 1));
    EXPECT_EQ(v.lstAvances.first(), "Espere...");
    EXPECT_EQ(v.strTitulo, "Generando informe");
    EXPECT_EQ(v.strCancelar, "Cancelar");
    EXPECT_EQ(v.lngMinimo, 1);
    EXPECT_EQ(v.lngMaximo, 100000);
    EXPECT_EQ(v.lngIncremento, 1);
    EXPECT_TRUE(v.booAutoReverse);
    EXPECT_TRUE(v.booMostrada);
    // The window is unloaded exactly once.
    EXPECT_EQ(v.lstDescargas, QList<bool>{false});
}

TEST(EliminarNodosVacios, CasosDePoda) {
    struct Caso {
        const char* strNombre;
        // Builds the tree before pruning; the notices it causes are not part of the result.
        std::function<void(clsArbolErrores&)> fnLlenar;
        bool booCatalogo;
        QStringList lstQuedan;
        // The titles of the notices that pruning itself must show, in order.
        QStringList lstTitulos;
    };
    const Caso kCasos[] = {
        {"un hermano con errores guarda a su padre",
         [](clsArbolErrores& a) {
             // B is empty and goes. A has no errors of its own but still has C as a child, so it
             // stays.
             a.AgregarGrupo("A", "A", "", false, "GRUPO");
             a.AgregarGrupo("B", "B", "A", false, "GRUPO");
             a.AgregarGrupo("C", "C", "A", false, "GRUPO");
             a.booAgregarError("C", "e", "", "");
         },
         true, {"A", "C"}, {}},
        {"los tipos no cuentan",
         [](clsArbolErrores& a) {
             // The empty group goes although its type is INFORMATIVO: what decides is whether a
             // group has content, not its type.
             a.AgregarGrupo("I", "I", "", false, "INFORMATIVO");
             a.AgregarGrupo("E", "E", "", false, "ERROR");
             a.booAgregarError("E", "e", "", "");
         },
         true, {"E"}, {}},
        // The empty child of a missing parent is in no list: the step fails, the group still goes, and no
        // pass follows, so the parent that the pass emptied stays.
        {"un huérfano vacío no deja otra pasada",
         [](clsArbolErrores& a) {
             a.AgregarGrupo("P", "P", "", false, "GRUPO");
             a.AgregarGrupo("Q", "Q", "P", false, "GRUPO");
             a.AgregarGrupo("H", "H", "X", false, "GRUPO");
         },
         true, {"P"}, {"Eliminar Nodos Vacios"}},
        {"sin catálogo no hay pasadas",
         [](clsArbolErrores& a) { a.AgregarGrupo("A", "A", "", false, "GRUPO"); }, false, {"A"},
         {"Eliminar Nodos Vacios"}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        AvanceEnUso avance;
        CatalogoPrueba objCatalogo;
        clsArbolErrores objArbol;
        {
            // This recorder takes the notices shown while filling, such as that of the group whose
            // parent X is missing, and is gone before pruning starts. The one below then holds
            // just what pruning shows.
            plataforma::RegistroMensajesEnUso registro;
            c.fnLlenar(objArbol);
        }
        plataforma::RegistroMensajesEnUso registro;
        objArbol.EliminarNodosVacios(c.booCatalogo ? &objCatalogo : nullptr);
        EXPECT_EQ(lstClaves(objArbol), c.lstQuedan);
        EXPECT_EQ(soporte_pruebas::lstTitulos(registro), c.lstTitulos);
        for (const plataforma::Mensaje& msg : registro->Mensajes()) EXPECT_EQ(msg.icono, Icono::Informacion);
    }
}

// Without a catalogue the failure comes after the progress window has been created but before it
// is shown or moved, so one window is recorded with no steps. The group is still in the tree, as
// the case above checks.
TEST(EliminarNodosVacios, SinCatalogoAvisaDelObjetoQueFalta) {
    plataforma::RegistroMensajesEnUso registro;
    AvanceEnUso avance;
    clsArbolErrores objArbol;
    objArbol.AgregarGrupo("A", "A", "", false, "GRUPO");
    objArbol.EliminarNodosVacios(nullptr);
    ASSERT_EQ(registro->Count(), 1);
    ExpectCaja(registro->Ultimo(), plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), Icono::Informacion,
               "Eliminar Nodos Vacios");
    ASSERT_EQ(avance->lstVentanas.size(), 1);
    EXPECT_TRUE(avance->lstVentanas.first().lstAvances.isEmpty());
    EXPECT_FALSE(avance->lstVentanas.first().booMostrada);
}

// Pruning is asked for, yet no progress window is created: a tree without groups is turned away
// before either job begins.
TEST(MostrarVentana, UnArbolSinGruposNoMuestraNadaNiPoda) {
    plataforma::RegistroMensajesEnUso registro;
    plataforma::GuionVentanasEnUso guion;
    AvanceEnUso avance;
    CatalogoPrueba objCatalogo;
    clsArbolErrores objArbol;
    objArbol.MostrarVentana(&objCatalogo, true);
    EXPECT_TRUE(guion->lstNombres().isEmpty());
    EXPECT_TRUE(avance->lstVentanas.isEmpty());
    EXPECT_EQ(registro->Count(), 0);
}

// The window shows the tree's own groups after pruning; groups that were all empty leave it empty.
TEST(MostrarVentana, PodaAntesDeMostrarLaVentana) {
    // Each pair holds whether to prune and the nodes that the window must then show.
    const std::pair<bool, QStringList> kCasos[] = {{true, {"Con errores"}}, {false, {"Con errores", "Vacío"}}};
    for (const auto& [booPodar, lstNodos] : kCasos) {
        SCOPED_TRACE(booPodar);
        plataforma::RegistroMensajesEnUso registro;
        plataforma::GuionVentanasEnUso guion;
        AvanceEnUso avance;
        CatalogoPrueba objCatalogo;
        clsArbolErrores objArbol;
        objArbol.AgregarGrupo("Con errores", "A", "", false, "GRUPO");
        objArbol.AgregarGrupo("Vacío", "B", "", false, "GRUPO");
        objArbol.booAgregarError("A", "Formato incorrecto", "NIF", "123");
        QStringList lstVistos;
        // Runs while MostrarVentana has the dialog open, so the nodes are copied into lstVistos to
        // be compared after it has closed. Both groups are roots, so the top level of the widget
        // shows all of them.
        guion->Actuar([&](QDialog& p_dlg) {
            const auto* pArbol = p_dlg.findChild<QTreeWidget*>("Arbol");
            ASSERT_TRUE(pArbol);
            for (int i = 0; i < pArbol->topLevelItemCount(); ++i) lstVistos << pArbol->topLevelItem(i)->text(0);
            EXPECT_EQ(p_dlg.windowTitle(), "Listado de errores");
        });
        objArbol.MostrarVentana(&objCatalogo, booPodar);
        EXPECT_EQ(guion->lstNombres(), QStringList{"F_ARBOL_ERRORES"});
        EXPECT_EQ(lstVistos, lstNodos);
        // Pruning changes the tree itself and not just what is shown: after the window closes, the
        // empty group is missing from the object too.
        EXPECT_EQ(lstClaves(objArbol).size(), lstNodos.size());
        // Qt returns a null pointer when no override cursor is set, so this checks that whatever
        // cursor was set during the work has been restored.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    }
    plataforma::RegistroMensajesEnUso registro;
    plataforma::GuionVentanasEnUso guion;
    AvanceEnUso avance;
    CatalogoPrueba objCatalogo;
    clsArbolErrores objArbol;
    objArbol.AgregarGrupo("Vacío", "B", "", false, "GRUPO");
    // Starts at -1 so that an action that did not run cannot be mistaken for an empty tree, whose
    // count is 0.
    int intNodos = -1;
    guion->Actuar([&](QDialog& p_dlg) { intNodos = p_dlg.findChild<QTreeWidget*>("Arbol")->topLevelItemCount(); });
    // Unlike a tree that has no groups from the start, one that loses them all by pruning still
    // opens its window, because the check for an empty tree comes before the pruning.
    objArbol.MostrarVentana(&objCatalogo, true);
    EXPECT_EQ(guion->lstNombres(), QStringList{"F_ARBOL_ERRORES"});
    EXPECT_EQ(intNodos, 0);
}

// Each database over which a program opens the error tree holds every code that the tree, its window and
// their progress windows ask for, in both languages: pruning and showing a tree over its catalogue show
// no missing-message notice, and the texts they ask for are not empty.
TEST(clsArbolErrores, CadaCatalogoDeUnProgramaTieneLosTextosDelArbolYSuVentana) {
    struct Caso {
        const char* szBase;
        const char* szTabla;
    };
    const Caso kCasos[] = {{BASE_REFERENCIA, "PRESENTACION_MENSAJES"}, {BASE_IMPORTACION, "IMPORTACION_MENSAJES"}};
    for (const Caso& caso : kCasos) {
        for (const char* szIdioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(caso.szTabla) + " " + szIdioma);
            auto Dtb = std::make_shared<plataforma::ConexionSqlite>();
            plataforma::ModoApertura modo;
            // The databases are opened for reading, so the test leaves the built files as they
            // were.
            modo.booSoloLectura = true;
            ASSERT_TRUE(Dtb->booAbrir(QString::fromUtf8(caso.szBase), modo)) << caso.szBase;
            gestor_presentaciones::clsGesMSG objCatalogo;
            // The table and the language are set before booCargar, which has to know which
            // messages to read.
            objCatalogo.strTabla(QString::fromUtf8(caso.szTabla));
            objCatalogo.strIdioma(QString::fromUtf8(szIdioma));
            ASSERT_TRUE(objCatalogo.booCargar(Dtb));
            // Installed once the catalogue is loaded, so the count below covers building, pruning
            // and showing the tree.
            plataforma::RegistroMensajesEnUso registro;
            plataforma::GuionVentanasEnUso guion;
            clsArbolErrores objArbol;
            objArbol.AgregarGrupo("Con errores", "A", "", true, "GRUPO");
            // The empty group gives the pruning something to remove, so the texts of its progress
            // window are asked for as well as those of the tree's window.
            objArbol.AgregarGrupo("Vacío", "B", "", false, "GRUPO");
            objArbol.booAgregarError("A", "Formato incorrecto", "NIF", "123");
            QString strTitulo, strSalir;
            // The texts are copied while the dialog is open, because its title and its button
            // cannot be relied on once MostrarVentana has returned.
            guion->Actuar([&](QDialog& p_dlg) {
                strTitulo = p_dlg.windowTitle();
                strSalir = p_dlg.findChild<QPushButton*>("cmd_4")->text();
            });
            objArbol.MostrarVentana(&objCatalogo, true);
            EXPECT_EQ(guion->lstNombres(), QStringList{"F_ARBOL_ERRORES"});
            EXPECT_FALSE(strTitulo.isEmpty());
            EXPECT_FALSE(strSalir.isEmpty());
            EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
            // These codes are asked for directly because the action above sees the tree's window
            // and not the progress windows.
            for (const char* szCodigo : {"M_GENERANDO_INFORME", "M_CARGA_ERRORES", "M_CANCELAR", "M_ESPERE"})
                EXPECT_FALSE(objCatalogo.strMensaje(szCodigo).isEmpty()) << szCodigo;
        }
    }
}

}  // namespace
