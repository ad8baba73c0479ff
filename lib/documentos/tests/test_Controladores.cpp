/*
 * Drives the three document controllers (requirement answer, rectification and appeal) against the
 * database of an Instalacion and checks what they hand to the hub, store, load and prepare for
 * printing. The hub tests put a FabricaRegistro in place, so the calls a controller makes while
 * showing itself land in a RegistroHub that is read afterwards. The storage tests go through
 * Documento, which starts a controller and builds the value set that booMEM_BAS, booBAS_MEM and
 * Tratar work on; results come back through SQL or Leer. Where a message registry is alive, its
 * count shows whether the controller raised a box.
 */
#include "entorno_documentos.h"

#include "documentos/PRINCIPAL.h"
#include "documentos/clsRecurso.h"
#include "documentos/clsRectificacion.h"
#include "documentos/clsRequerimiento.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

namespace {

using documentos::ConjuntoValores;
using documentos::ObjetoMemoria;
using plataforma::Variante;
using pruebas_documentos::Instalacion;
using pruebas_documentos::RegistroHub;

QString S(const char* p) { return QString::fromUtf8(p); }

// Declared without a body: the show method has another name in each controller, so the
// specialisations below map one call onto the three. A controller type added to Tipos needs its
// own specialisation here, or the test program does not link.
template <typename C>
void Mostrar(C& p_obj);
template <>
void Mostrar(documentos::clsRequerimiento& p_obj) {
    QString i = QStringLiteral("CAS"), m = QStringLiteral("582");
    bool b = false;
    p_obj.MostrarRequerimiento(i, m, b);
}
template <>
void Mostrar(documentos::clsRectificacion& p_obj) {
    QString i = QStringLiteral("CAS"), m = QStringLiteral("582");
    bool b = false;
    p_obj.MostrarRectificacion(i, m, b);
}
template <>
void Mostrar(documentos::clsRecurso& p_obj) {
    QString i = QStringLiteral("CAS"), m = QStringLiteral("582");
    bool b = false;
    p_obj.MostrarRecurso(i, m, b);
}

// GoogleTest builds a new fixture object for each test and type, so every run has its own
// Instalacion and rows stored by one run cannot change the key another one computes.
template <typename C>
class Controlador : public ::testing::Test {
protected:
    Instalacion m_inst;
};
using Tipos = ::testing::Types<documentos::clsRequerimiento, documentos::clsRectificacion, documentos::clsRecurso>;
// Each TYPED_TEST below runs once per type in Tipos, so the three controllers must behave alike in
// whatever these tests check.
TYPED_TEST_SUITE(Controlador, Tipos);

// From the main menu no person is handed; the hub gets the language's first letter, the model and the
// controller, in this order, and is shown once.
TYPED_TEST(Controlador, DesdeElMenuSinPersonas) {
    // The fixture is a base class that depends on the type parameter, so its members are found
    // only through this->.
    ASSERT_TRUE(this->m_inst.booValida());
    RegistroHub hub;
    // The factory works on hub, which must outlive it. Declaring hub first guarantees that, as
    // locals are destroyed in reverse order.
    pruebas_documentos::FabricaRegistro fabrica(hub);
    plataforma::RegistroMensajesEnUso registro;
    TypeParam obj;
    obj.Var().strCarpetaLibreria = this->m_inst.strCarpeta();
    Mostrar(obj);
    // The whole list is compared, so the order counts and so does the absence of other entries: a
    // call that passed a person would appear here as an extra one.
    EXPECT_EQ(hub.lstLlamadas, (QStringList{QStringLiteral("strIdioma"), QStringLiteral("strModelo"),
                                            QStringLiteral("PasarClase"), QStringLiteral("MostrarModal")}));
    // Mostrar passes "CAS", and only its first letter reaches the hub.
    EXPECT_EQ(hub.strIdioma, QStringLiteral("C"));
    EXPECT_EQ(hub.strModelo, QStringLiteral("582"));
    EXPECT_EQ(hub.lngSecuenciaAlMostrar, 1);  // empty table
    EXPECT_TRUE(hub.booGestoresAlMostrar);
    // If a box did appear, its title is printed with the failure, which tells which step
    // complained.
    EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
}

// A filer from the filer list arrives with all twelve keys; the representative's record goes too.
TYPED_TEST(Controlador, ElContribuyenteLlegaCompletoYUnNIFDosVecesSeQuedaConElPrimero) {
    ASSERT_TRUE(this->m_inst.booValida());
    RegistroHub hub;
    pruebas_documentos::FabricaRegistro fabrica(hub);
    plataforma::RegistroMensajesEnUso registro;
    TypeParam obj;
    obj.Var().strCarpetaLibreria = this->m_inst.strCarpeta();
    // The first argument chooses the person: false is the filer, true the representative. The
    // e-mail set with true further down turns up in colRepresentante and not in colPrimero.
    obj.AsignarNIF(false, QStringLiteral("12345678Z"));
    obj.AsignarNombre(false, QStringLiteral("PEREZ"));
    obj.AsignarCPO(false, QStringLiteral("20001"));
    // The filer's NIF is already set, so this second one is refused with a box titled AsignarCampo
    // and 12345678Z stays. The titles are checked before Mostrar so that this one assignment
    // accounts for the box.
    obj.AsignarNIF(false, QStringLiteral("87654321X"));
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList{QStringLiteral("AsignarCampo")});
    obj.AsignarEmail(true, QStringLiteral("a@b.c"));
    Mostrar(obj);
    // Only three of the filer's fields were assigned, yet all twelve keys must be there: TEL, for
    // one, is present and empty. The count is asserted because the lines after it dereference
    // items by key.
    ASSERT_EQ(hub.colPrimero.Count(), 12);
    EXPECT_EQ(*hub.colPrimero.Item(QStringLiteral("NIF")), QStringLiteral("12345678Z"));
    EXPECT_EQ(*hub.colPrimero.Item(QStringLiteral("NOM")), QStringLiteral("PEREZ"));
    EXPECT_EQ(*hub.colPrimero.Item(QStringLiteral("TEL")), QString());
    // Empty although an e-mail was assigned, because that one belongs to the representative. The
    // two records must not mix.
    EXPECT_EQ(*hub.colPrimero.Item(QStringLiteral("EMAIL")), QString());
    ASSERT_EQ(hub.colRepresentante.Count(), 12);
    EXPECT_EQ(*hub.colRepresentante.Item(QStringLiteral("EMAIL")), QStringLiteral("a@b.c"));
    // Six calls are the four of the menu case plus one for each of the two persons. MostrarModal
    // has to be the last, since data passed after it would reach a hub that had already been
    // shown.
    EXPECT_EQ(hub.lstLlamadas.size(), 6);
    EXPECT_EQ(hub.lstLlamadas.last(), QStringLiteral("MostrarModal"));
}

TEST(Mostrar, LaPrimeraLetraDelIdioma) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    // One-letter and three-letter codes end alike: "C" and "CAS" both give "C", "E" and "EUS" both
    // give "E". Hub and controller are new in each round, so no letter is left over from the round
    // before.
    for (const char* strIdioma : {"C", "E", "EUS", "CAS"}) {
        SCOPED_TRACE(strIdioma);
        RegistroHub hub;
        pruebas_documentos::FabricaRegistro fabrica(hub);
        documentos::clsRecurso obj;
        obj.Var().strCarpetaLibreria = inst.strCarpeta();
        QString i = S(strIdioma), m = QStringLiteral("582");
        bool b = true;
        obj.MostrarRecurso(i, m, b);
        EXPECT_EQ(hub.strIdioma, S(strIdioma).left(1));
    }
}

TEST(CalcularSecuencia, TablaVaciaYConHuecos) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    // The gap is deliberate. With keys 1, 2 and 7 the next one is 8, the highest plus one; the
    // free 3 is not reused.
    ASSERT_TRUE(inst.booEjecutar(QStringLiteral("INSERT INTO RECTIFICACION (SECUENCIA) VALUES (1), (2), (7)")));
    RegistroHub hub;
    pruebas_documentos::FabricaRegistro fabrica(hub);
    documentos::clsRectificacion objRect;
    objRect.Var().strCarpetaLibreria = inst.strCarpeta();
    Mostrar(objRect);
    EXPECT_EQ(hub.lngSecuenciaAlMostrar, 8);
    documentos::clsRequerimiento objReq;
    objReq.Var().strCarpetaLibreria = inst.strCarpeta();
    Mostrar(objReq);
    // Each document type counts in its own table. REQUERIMIENTO is still empty, so the key is 1
    // again although RECTIFICACION has reached 7. Both controllers share the hub, and the second
    // show has overwritten the 8.
    EXPECT_EQ(hub.lngSecuenciaAlMostrar, 1);
}

// A started controller with the value set of its document.
template <typename C>
class Documento {
public:
    // A constructor cannot return the outcome of booIniciar, so it is kept for booBien. Tests
    // assert booBien before anything else, because colNuevo and Poner work through the object
    // manager in Var().
    explicit Documento(const Instalacion& p_inst, const char* p_strObjeto) : m_strObjeto(S(p_strObjeto)) {
        m_booBien = pruebas_documentos::booIniciar(obj.Var(), p_inst);
    }
    bool booBien() const { return m_booBien; }
    // Builds a set with one new object of the document's type, filed under the type's own name.
    // Poner and Leer look it up by that same name. The set holds it through a shared pointer, so
    // copying the set when it is returned does not copy the object.
    ConjuntoValores colNuevo() {
        auto o = std::make_shared<ObjetoMemoria>();
        obj.Var().objGestorObjetos->booCrearObjeto(m_strObjeto, *o);
        ConjuntoValores col;
        col.Add(o, m_strObjeto);
        return col;
    }
    // Item yields a pointer to the shared pointer, hence the two dereferences. The set must
    // already hold the document's object, from colNuevo or from a load.
    void Poner(ConjuntoValores& p_col, const char* p_strProp, const Variante& p_var) {
        obj.Var().objGestorObjetos->AsignarValor(m_strObjeto, S(p_strProp), p_var, **p_col.Item(m_strObjeto));
    }
    // A property that is not in the object reads as an empty Variante, so a test can compare it
    // without a check of its own. The object itself must be in the set.
    Variante Leer(const ConjuntoValores& p_col, const char* p_strProp) {
        const Variante* p = (*p_col.Item(m_strObjeto))->Item(S(p_strProp));
        return p ? *p : Variante();
    }
    C obj;

private:
    // Serves both as the type name given to the object manager and as the key of the object within
    // the set.
    QString m_strObjeto;
    bool m_booBien = false;
};

TEST(booMEM_BAS, LaCabeceraInsertaYLasDemasSeccionesActualizanLaMismaFila) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    plataforma::RegistroMensajesEnUso registro;
    Documento<documentos::clsRequerimiento> d(inst, "CONTESTACION");
    ASSERT_TRUE(d.booBien());
    d.obj.lngSecuencia(1);
    ConjuntoValores col = d.colNuevo();
    d.Poner(col, "CONT_ORGANO", QStringLiteral("HACIENDA"));
    d.Poner(col, "CONT_EJERCICIO", qint32(2006));
    d.Poner(col, "CONT_PERIODO", QStringLiteral("2"));
    // The fourth argument is the insert flag. Only this first section passes true; the next one
    // passes false and must find the row by the controller's key, 1.
    ASSERT_TRUE(d.obj.booMEM_BAS(col, QStringLiteral("C"), QStringLiteral("CABECERA_REQUERIMIENTO"), true, false));
    // A fresh set that holds nothing but the allegation. Were the second store to write columns of
    // other sections, the authority and the year saved before would be blanked, and the query
    // below would show it.
    ConjuntoValores colTexto = d.colNuevo();
    d.Poner(colTexto, "CONT_CON_ALEG", QStringLiteral("Alego que\r\nno debo nada"));
    ASSERT_TRUE(d.obj.booMEM_BAS(colTexto, QStringLiteral("C"), QStringLiteral("REQ_ALEGACION"), false, false));
    EXPECT_EQ(inst.strValor(QStringLiteral("SELECT COUNT(*) FROM REQUERIMIENTO")), QStringLiteral("1"));
    // In SQL a NULL operand makes the whole concatenation NULL, so one comparison proves that all
    // three columns are filled. It also shows that the line break inside the text is kept as it
    // was.
    EXPECT_EQ(inst.strValor(QStringLiteral("SELECT ORGANO || '/' || EJERCICIO || '/' || ALEGACION FROM REQUERIMIENTO WHERE SECUENCIA = 1")),
              QStringLiteral("HACIENDA/2006/Alego que\r\nno debo nada"));
    EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
    // Still true after two stores whose last argument was false. The person test further down
    // passes true there and finds false.
    EXPECT_TRUE(d.obj.booPrimeraVez());
}

// The new document's key is taken inside the insert's transaction: a key another run took meanwhile,
// or the 0 a failed lookup left, gives way to the next free one, which the controller adopts.
TEST(booMEM_BAS, LaClaveDelDocumentoNuevoSeTomaAlInsertar) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    plataforma::RegistroMensajesEnUso registro;
    Documento<documentos::clsRecurso> d(inst, "RECURSO");
    ASSERT_TRUE(d.booBien());
    struct Caso {
        qint32 lngSecuencia;
        const char* strOcupadas;  // rows already there
        qint32 lngEsperada;
    };
    // Key 0 on an empty table becomes 1. Key 2 is kept while only 1 is taken, but becomes 3 when 2
    // is taken. Key 0 with rows 2 and 3 becomes 4, not the free 1, because the next key is the
    // highest plus one. A free 5 is kept even on an empty table, so a valid key is not renumbered.
    for (const Caso& c : {Caso{0, "", 1}, Caso{2, "1", 2}, Caso{2, "2", 3}, Caso{0, "2, 3", 4}, Caso{5, "", 5}}) {
        SCOPED_TRACE(c.lngSecuencia);
        // The same controller and database serve all the cases, so the row stored by the previous
        // one has to go before the occupied keys are laid out.
        ASSERT_TRUE(inst.booEjecutar(QStringLiteral("DELETE FROM RECURSO")));
        // Splitting an empty string yields one empty piece, not none, and that would build an
        // INSERT without a value.
        if (*c.strOcupadas) {
            for (const QString& s : S(c.strOcupadas).split(QStringLiteral(", "))) {
                ASSERT_TRUE(inst.booEjecutar(QStringLiteral("INSERT INTO RECURSO (SECUENCIA) VALUES (") + s + QStringLiteral(")")));
            }
        }
        d.obj.lngSecuencia(c.lngSecuencia);
        ConjuntoValores col = d.colNuevo();
        d.Poner(col, "RECU_REC_NIF", QStringLiteral("12345678Z"));
        ASSERT_TRUE(d.obj.booMEM_BAS(col, QStringLiteral("C"), QStringLiteral("RECURSO_REPOSICION"), true, false));
        // The controller must take over the key that was really used, because later sections
        // update the row by it.
        EXPECT_EQ(d.obj.lngSecuencia(), c.lngEsperada);
        EXPECT_EQ(inst.strValor(QStringLiteral("SELECT REC_NIF FROM RECURSO WHERE SECUENCIA = %1").arg(c.lngEsperada)),
                  QStringLiteral("12345678Z"));
    }
    EXPECT_EQ(inst.strValor(QStringLiteral("SELECT COUNT(*) FROM RECURSO WHERE SECUENCIA = 0")), QStringLiteral("0"));
    EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
}

// A key lookup that fails inside the transaction stops the store with its box: nothing is written and
// the controller keeps its key.
TEST(booMEM_BAS, UnaBusquedaDeClaveQueFallaParaElGuardado) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    Documento<documentos::clsRectificacion> d(inst, "RECTIFICACION");
    ASSERT_TRUE(d.booBien());
    // The table is renamed after the controller has started, so starting succeeds and the key
    // lookup within the store is what fails.
    ASSERT_TRUE(inst.booEjecutar(QStringLiteral("ALTER TABLE RECTIFICACION RENAME TO RECTIFICACION_APARTE")));
    plataforma::RegistroMensajesEnUso registro;
    d.obj.lngSecuencia(0);
    ConjuntoValores col = d.colNuevo();
    d.Poner(col, "RECT_ORGANO", QStringLiteral("HACIENDA"));
    EXPECT_FALSE(d.obj.booMEM_BAS(col, QStringLiteral("C"), QStringLiteral("CABECERA_RECTIFICACION"), true, false));
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList{QStringLiteral("MEM->BAS")});
    EXPECT_EQ(d.obj.lngSecuencia(), 0);
    // The transaction was undone: the database takes writes again.
    EXPECT_TRUE(inst.booEjecutar(QStringLiteral("INSERT INTO RECTIFICACION_APARTE (SECUENCIA) VALUES (1)")));
    // One row is the one just inserted by hand; a second would mean that the failed store had left
    // something behind.
    EXPECT_EQ(inst.strValor(QStringLiteral("SELECT COUNT(*) FROM RECTIFICACION_APARTE")), QStringLiteral("1"));
}

// A person whose NIF already has a row: the insert meets the duplicate and the row is updated with the
// user's entries.
TEST(booMEM_BAS, UnaPersonaQueYaExisteSeActualiza) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(inst.booEjecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'VIEJO')")));
    plataforma::RegistroMensajesEnUso registro;
    Documento<documentos::clsRectificacion> d(inst, "RECTIFICACION");
    ASSERT_TRUE(d.booBien());
    d.obj.lngSecuencia(1);
    ConjuntoValores col = d.colNuevo();
    d.Poner(col, "RECT_CON_NIF", QStringLiteral("12345678Z"));
    d.Poner(col, "RECT_CON_NOM", QStringLiteral("NUEVO"));
    d.Poner(col, "RECT_CON_CPO", qint32(20001));
    // The insert flag is true although the person has a row already. This is what leads the store
    // through the duplicate and on to the update, and the empty registry below shows that the user
    // is not told of it.
    ASSERT_TRUE(d.obj.booMEM_BAS(col, QStringLiteral("C"), QStringLiteral("PERSONA_CONTRIBUYENTE_REC"), true, true));
    EXPECT_EQ(inst.strValor(QStringLiteral("SELECT NOMBRE || ' ' || CPO FROM PERSONAS WHERE NIF = '12345678Z'")),
              QStringLiteral("NUEVO 20001"));
    EXPECT_FALSE(d.obj.booPrimeraVez());
    EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
}

// Loading stops before the persons when the document names none: four (appeal: five) connections are
// read; with the filer's NIF and no representative one more; a missing row fails the load.
TEST(booBAS_MEM, ConexionesLeidasSegunLosNIFs) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    // Requirement 1 names nobody, 2 names a filer who has a row, and 3 adds a representative whose
    // NIF is not in PERSONAS. Appeal 3 names the same person twice, which loading accepts.
    ASSERT_TRUE(inst.booEjecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE, CPO) VALUES ('12345678Z', 'PEREZ', 20001);"
        "INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, EJERCICIO, PERIODO, ALEGACION) VALUES (1, 'HACIENDA', 2006, '3', 'A');"
        "INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF) VALUES (2, '12345678Z');"
        "INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF, REP_NIF) VALUES (3, '12345678Z', '00000000T');"
        "INSERT INTO RECURSO (SECUENCIA, LIQ_ING_DEV) VALUES (1, 'S');"
        "INSERT INTO RECURSO (SECUENCIA, REC_NIF) VALUES (2, '12345678Z');"
        "INSERT INTO RECURSO (SECUENCIA, REC_NIF, REP_NIF) VALUES (3, '12345678Z', '12345678Z');")));
    plataforma::RegistroMensajesEnUso registro;
    Documento<documentos::clsRequerimiento> req(inst, "CONTESTACION");
    Documento<documentos::clsRecurso> recu(inst, "RECURSO");
    ASSERT_TRUE(req.booBien() && recu.booBien());
    struct Caso {
        qint32 lngSecuencia;
        bool booBien;
        const char* strNombre;
    };
    // Case 3 fails and still shows PEREZ: the filer is read before the representative, and what
    // was read stays in the set. Key 9 has no document row, so no name is loaded.
    for (const Caso& c : {Caso{1, true, ""}, Caso{2, true, "PEREZ"}, Caso{3, false, "PEREZ"}, Caso{9, false, ""}}) {
        SCOPED_TRACE(c.lngSecuencia);
        ConjuntoValores col;
        req.obj.lngSecuencia(c.lngSecuencia);
        EXPECT_EQ(req.obj.booBAS_MEM(col), c.booBien);
        // Holds for the failed loads as well: even for key 9 the set contains the object with its
        // key, which is why Leer can be used after a false result.
        EXPECT_EQ(req.Leer(col, "CONT_SECUENCIA").lngValor(), c.lngSecuencia);
        EXPECT_EQ(req.Leer(col, "CONT_CON_NOM").strValor(), S(c.strNombre));
    }
    {
        ConjuntoValores col;
        req.obj.lngSecuencia(1);
        ASSERT_TRUE(req.obj.booBAS_MEM(col));
        EXPECT_EQ(req.Leer(col, "CONT_ORGANO").strValor(), QStringLiteral("HACIENDA"));
        EXPECT_EQ(req.Leer(col, "CONT_EJERCICIO").lngValor(), 2006);
        EXPECT_EQ(req.Leer(col, "CONT_CON_ALEG").strValor(), QStringLiteral("A"));
        // Period "3" becomes a description in the language asked for, here Basque for "E".
        req.obj.Tratar(col, QStringLiteral("E"));
        EXPECT_EQ(req.Leer(col, "CONT_PER_DES").strValor(), QStringLiteral("3. hiruhilekoa"));
        // Filled beforehand so that the empty results below prove both outputs were overwritten,
        // not merely left alone, when the document names no person.
        QString strNIF = QStringLiteral("x"), strNombre = QStringLiteral("x");
        req.obj.RecuperarDatosIdentificativos(col, strNIF, strNombre);
        EXPECT_EQ(strNIF, QString());
        EXPECT_EQ(strNombre, QString());
    }
    for (const Caso& c : {Caso{1, true, ""}, Caso{2, true, "PEREZ"}, Caso{3, true, "PEREZ"}}) {
        SCOPED_TRACE(c.lngSecuencia);
        ConjuntoValores col;
        recu.obj.lngSecuencia(c.lngSecuencia);
        EXPECT_EQ(recu.obj.booBAS_MEM(col), c.booBien);
        EXPECT_EQ(recu.Leer(col, "RECU_REC_NOM").strValor(), S(c.strNombre));
        EXPECT_EQ(recu.Leer(col, "RECU_REP_NOM").strValor(), c.lngSecuencia == 3 ? QStringLiteral("PEREZ") : QString());
    }
    EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
}

TEST(Tratar, LasMarcasDelRecursoParaImprimir) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    plataforma::RegistroMensajesEnUso registro;
    Documento<documentos::clsRecurso> d(inst, "RECURSO");
    ASSERT_TRUE(d.booBien());
    struct Caso {
        const char* strValor;
        const char* strMarca;
    };
    // Case and surrounding blanks are ignored, but the value must be a single S: "SI" gives no
    // mark. An "X" is blanked too, so converting the same property a second time would lose the
    // mark the first pass had set.
    for (const Caso& c : {Caso{"S", "X"}, Caso{"s", "X"}, Caso{" S ", "X"}, Caso{"N", ""}, Caso{"", ""}, Caso{"SI", ""},
                          Caso{"X", ""}}) {
        SCOPED_TRACE(c.strValor);
        ConjuntoValores col = d.colNuevo();
        d.Poner(col, "RECU_AVAL", S(c.strValor));
        d.obj.BooleanToCheck(QStringLiteral("RECU_AVAL"), **col.Item(QStringLiteral("RECURSO")));
        EXPECT_EQ(d.Leer(col, "RECU_AVAL").strValor(), S(c.strMarca));
    }
    ConjuntoValores col = d.colNuevo();
    d.Poner(col, "RECU_LIQ_ING_DEV", QStringLiteral("S"));
    d.Poner(col, "RECU_SEGURO", QStringLiteral("S"));
    d.Poner(col, "RECU_PERIODO", QStringLiteral("1"));
    // Tratar applies the conversion to the appeal's flags and adds the period's description in one
    // call. RECU_OTROS, never set, has to stay empty.
    d.obj.Tratar(col, QStringLiteral("C"));
    EXPECT_EQ(d.Leer(col, "RECU_LIQ_ING_DEV").strValor(), QStringLiteral("X"));
    EXPECT_EQ(d.Leer(col, "RECU_SEGURO").strValor(), QStringLiteral("X"));
    EXPECT_EQ(d.Leer(col, "RECU_OTROS").strValor(), QString());
    EXPECT_EQ(d.Leer(col, "RECU_PER_DES").strValor(), QStringLiteral("1er trimestre"));
    EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
}

}  // namespace
