/*
 * Checks the contents of the documents' database against what the code expects of it: connections,
 * messages, screen tags, print counters, mandatory marks, property types, list views and periods.
 * Each test gets its own installation and started managers from the fixture. Some tests query the
 * tables directly through the installation; others go the way the program does, where a memory
 * object supplies values, the connection manager turns them into SQL and the storage interface
 * runs it. An empty message register at the end shows that no step complained along the way.
 */
#include "entorno_documentos.h"

#include "documentos/VarGlobal.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Moneda.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using documentos::VarGlobal;
using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using plataforma::Variante;
using pruebas_documentos::Instalacion;

// Expected texts such as "2º trimestre" go beyond ASCII, so the literals are read as UTF-8.
QString S(const char* p) { return QString::fromUtf8(p); }

// As m_inst is declared before m_v, the managers are destroyed first and the installation last. A
// failed assertion in SetUp keeps the test body from running on managers that did not start.
class BaseDocumentos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_inst.booValida());
        ASSERT_TRUE(pruebas_documentos::booIniciar(m_v, m_inst));
    }
    // Builds the value set that the SQL generators take: one new memory object, shaped by the
    // object manager and filed under the object's name. Items count from 1, and callers write
    // **col.Item(1) to get through the item and the shared pointer to the object itself.
    ConjuntoValores colValores(const QString& p_strObjeto) {
        auto obj = std::make_shared<ObjetoMemoria>();
        m_v.objGestorObjetos->booCrearObjeto(p_strObjeto, *obj);
        ConjuntoValores col;
        col.Add(obj, p_strObjeto);
        return col;
    }
    Instalacion m_inst;
    VarGlobal m_v;
};

// Pairs a connection with the object whose properties supply its values; many connections draw on
// the same object.
struct CasoConexion {
    const char* strConexion;
    const char* strObjeto;
};
// The LISTA_ rows at the end are told apart by their prefix in the test below, so a new list
// connection must keep it.
const CasoConexion kConexiones[] = {
    {"CABECERA_REQUERIMIENTO", "CONTESTACION"},    {"CONTESTACION_REQUERIMIENTO", "CONTESTACION"},
    {"REQ_ALEGACION", "CONTESTACION"},             {"REQ_DOCUMENTACION", "CONTESTACION"},
    {"PERSONA_CONTRIBUYENTE_REQ", "CONTESTACION"}, {"PERSONA_REPRESENTANTE_REQ", "CONTESTACION"},
    {"CABECERA_RECTIFICACION", "RECTIFICACION"},   {"ESCRITO_RECTIFICACION", "RECTIFICACION"},
    {"REC_ALEGACION", "RECTIFICACION"},            {"REC_DOCUMENTACION", "RECTIFICACION"},
    {"PERSONA_CONTRIBUYENTE_REC", "RECTIFICACION"}, {"PERSONA_REPRESENTANTE_REC", "RECTIFICACION"},
    {"RECURSO_REPOSICION", "RECURSO"},             {"RECURSO_IDENTIFICACION", "RECURSO"},
    {"RECURSO_SOLICITUD", "RECURSO"},              {"RECURSO_ALEGACION", "RECURSO"},
    {"RECURSO_DOCUMENTACION", "RECURSO"},          {"PERSONA_RECURRENTE_RECURSO", "RECURSO"},
    {"PERSONA_REPRESENTANTE_RECURSO", "RECURSO"},  {"LISTA_REQUERIMIENTO", "LST_REQ"},
    {"LISTA_RECTIFICACION", "LST_RECT"},           {"LISTA_RECURSO", "LST_RECU"},
};

// Every connection generates its statements from a fresh memory object of its object, and the
// database runs them: the tables and columns they name exist.
TEST_F(BaseDocumentos, LasVeintidosConexionesGeneranSentenciasQueLaBaseEjecuta) {
    plataforma::RegistroMensajesEnUso registro;
    // Guards the table itself: a row lost from it would otherwise just go untested.
    EXPECT_EQ(std::size(kConexiones), 22u);
    for (const CasoConexion& c : kConexiones) {
        SCOPED_TRACE(c.strConexion);
        ConjuntoValores col = colValores(S(c.strObjeto));
        // The key takes a value, as a stored document's or person's has.
        const QString strClave = m_inst.strValor(QStringLiteral("SELECT PROPIEDAD FROM INTERFACES_BAS WHERE CLAVE = 'S' AND CONEXION = '") +
                                                 S(c.strConexion) + QStringLiteral("'"));
        ASSERT_FALSE(strClave.isEmpty());
        // The kind of value follows the property's name: one ending in SECUENCIA gets the integer
        // 1, any other key a NIF as text.
        m_v.objGestorObjetos->AsignarValor(
            S(c.strObjeto), strClave,
            strClave.endsWith(QStringLiteral("SECUENCIA")) ? Variante(qint32(1)) : Variante(QStringLiteral("12345678Z")),
            **col.Item(1));
        gestor_datos::ListaSQL colSelect, colInsert, colUpdate;
        ASSERT_TRUE(m_v.objGestorConexSQL->booGenerarSELECT(S(c.strConexion), col, *m_v.objGestorObjetos, colSelect));
        ASSERT_EQ(colSelect.Count(), 1);
        almacen::ListaFilas colFilas;
        // Only the running of the statement is checked; how many rows come back does not matter
        // here.
        EXPECT_TRUE(m_v.objInterfazAlmacenamiento->booRecuperarDatosSQL(*colSelect.Item(1), colFilas));
        // The list connections are tried with their SELECT alone, with no INSERT or UPDATE
        // generated for them.
        if (QString::fromLatin1(c.strConexion).startsWith(QStringLiteral("LISTA_"))) continue;
        ASSERT_TRUE(m_v.objGestorConexSQL->booGenerarINSERT(S(c.strConexion), col, *m_v.objGestorObjetos, colInsert));
        ASSERT_TRUE(m_v.objGestorConexSQL->booGenerarUPDATE(S(c.strConexion), col, *m_v.objGestorObjetos, colUpdate));
        // The INSERT is checked by its count, while the UPDATE is handed to the database, which
        // has to know the table and columns it names.
        EXPECT_EQ(colInsert.Count(), 1);
        EXPECT_TRUE(m_v.objInterfazAlmacenamiento->booEjecutarSQL(*colUpdate.Item(1), true, true));
    }
    EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
}

TEST_F(BaseDocumentos, CadaMensajeUsadoExisteEnLosDosIdiomas) {
    struct Grupo {
        const char* strGrupo;
        int intDesde, intHasta;
    };
    // Both bounds are included, so PAN 3 to 10 stands for eight messages and the five groups for
    // 17. A message newly used by the program needs its range widened here.
    for (const Grupo& g : {Grupo{"GRV", 1, 6}, Grupo{"AVI", 1, 1}, Grupo{"CLS", 1, 1}, Grupo{"PAN", 3, 10}, Grupo{"CON", 1, 1}}) {
        for (int i = g.intDesde; i <= g.intHasta; ++i) {
            SCOPED_TRACE(std::string(g.strGrupo) + " " + std::to_string(i));
            const QString strCas = m_v.objGestorMensajes->strMensaje(S(g.strGrupo), i, QStringLiteral("C"));
            const QString strEus = m_v.objGestorMensajes->strMensaje(S(g.strGrupo), i, QStringLiteral("E"));
            EXPECT_FALSE(strCas.isEmpty());
            EXPECT_FALSE(strEus.isEmpty());
            // Two equal texts would mean that one language was filled with a copy of the other.
            EXPECT_NE(strCas, strEus);
        }
    }
}

// The tags name the screens of the documents' windows, so that a screen's mandatory check finds its
// properties; the print counters leave the layout's listing keys free.
TEST_F(BaseDocumentos, EtiquetasYContadoresDeLosTresDocumentos) {
    const QSet<QString> setPantallas = {
        QStringLiteral("F_REQUER"),         QStringLiteral("F_CAB_REQ"),        QStringLiteral("F_REQ_PERSONAS"),
        QStringLiteral("F_RECTIF"),         QStringLiteral("F_CAB_REC"),        QStringLiteral("F_REC_PERSONAS"),
        QStringLiteral("F_RECURSO"),        QStringLiteral("F_RECU_PERSONAS"),  QStringLiteral("F_IDENTIFICACION"),
        QStringLiteral("F_SOL_SUSPENSION"), QStringLiteral("F_ALEG_DOCU")};
    QSet<qint32> setContadores;
    for (const char* strObjeto : {"CONTESTACION", "RECTIFICACION", "RECURSO"}) {
        gestor_objetos::ListaPropiedades colProp;
        m_v.objGestorObjetos->ObtenerListaPropiedades(S(strObjeto), colProp);
        // Keeps the loop below from passing on an empty or nearly empty list, which would check
        // nothing.
        ASSERT_GT(colProp.Count(), 30);
        for (const QString& strProp : colProp) {
            SCOPED_TRACE(strProp.toStdString());
            EXPECT_TRUE(setPantallas.contains(m_v.objGestorObjetos->strTag(S(strObjeto), strProp)));
            const qint32 lng = m_v.objGestorObjetos->lngContador(S(strObjeto), strProp);
            // Zero is left out, as it marks a property without a print counter; many properties
            // may share it.
            if (lng != 0) setContadores.insert(lng);
        }
    }
    // A property that took one of these keys would collide with a listing key of the layout. The
    // three numbers in the next loop are the reverse case: some property has to hold each of them.
    for (qint32 lngClave : {26, 27, 58, 59, 103, 111}) EXPECT_FALSE(setContadores.contains(lngClave)) << lngClave;
    for (qint32 lngHojas : {104, 112, 113}) EXPECT_TRUE(setContadores.contains(lngHojas)) << lngHojas;
    // GROUP BY folds the rows that hold the three counters into one per object, here RECURSO.
    EXPECT_EQ(m_inst.strValor(QStringLiteral("SELECT OBJETO FROM OBJETOS WHERE CONTADOR IN (104, 112, 113) GROUP BY OBJETO")),
              QStringLiteral("RECURSO"));
}

// Mandatory: the first person's NIF; never a representative's, bank, guarantee amount or text property;
// and only properties that the document's connections load back.
TEST_F(BaseDocumentos, MarcasDeObligatorio) {
    // One property for each kind of document; the count falls short if any of the three loses its
    // mark.
    EXPECT_EQ(m_inst.strValor(QStringLiteral(
                  "SELECT COUNT(*) FROM OBJETOS WHERE OBLIGATORIO = 'S' AND CAMPO IN "
                  "('CONT_CON_NIF', 'RECT_CON_NIF', 'RECU_REC_NIF')")),
              QStringLiteral("3"));
    // In LIKE a bare underscore matches any character, so it is escaped to mean itself; the
    // doubled backslash in C++ reaches SQL as a single one. '%\_REP\_%' thus finds CONT_REP_NIF
    // but no name that merely has the letters REP between other characters.
    EXPECT_EQ(m_inst.strValor(QStringLiteral(
                  "SELECT COUNT(*) FROM OBJETOS WHERE OBLIGATORIO = 'S' AND (CAMPO LIKE '%\\_REP\\_%' ESCAPE '\\' "
                  "OR CAMPO LIKE 'RECU\\_REC\\_COD%' ESCAPE '\\' OR CAMPO IN ('RECU_REC_DIGCON', 'RECU_REC_NUMCTA', "
                  "'RECU_IMP_GARAN', 'CONT_CON_ALEG', 'CONT_CON_DOC', 'RECT_CON_ALEG', 'RECT_CON_DOC', "
                  "'RECU_ALEGACION', 'RECU_DOC'))")),
              QStringLiteral("0"));
    // Counts the mandatory properties that no connection of their own object maps. LISTA_
    // connections are set aside, so a property found only in a list counts as not loaded back.
    EXPECT_EQ(m_inst.strValor(QStringLiteral(
                  "SELECT COUNT(*) FROM OBJETOS AS O WHERE O.OBLIGATORIO = 'S' AND O.OBJETO IN "
                  "('CONTESTACION', 'RECTIFICACION', 'RECURSO') AND NOT EXISTS (SELECT 1 FROM INTERFACES_BAS AS I "
                  "WHERE I.OBJETO = O.OBJETO AND I.PROPIEDAD = O.CAMPO AND I.CONEXION NOT LIKE 'LISTA\\_%' ESCAPE '\\')")),
              QStringLiteral("0"));
}

// The validation rules read these properties into these types; the object manager refuses a read
// into another type with a box.
TEST_F(BaseDocumentos, LasPropiedadesDeLasReglasSeLeenEnSuTipo) {
    plataforma::RegistroMensajesEnUso registro;
    // Takes the Variante by value, so each read starts from an unchanged sample of the wanted
    // type, and uses a new memory object, so no read depends on an earlier one.
    auto Leer = [&](const QString& p_strObjeto, const QString& p_strProp, Variante p_var) {
        ConjuntoValores col = colValores(p_strObjeto);
        EXPECT_TRUE(m_v.objGestorObjetos->RecuperarValor(p_strObjeto, p_strProp, p_var, **col.Item(1)))
            << p_strProp.toStdString();
    };
    // It is the type held that matters, not the value: an empty text, a zero integer and a default
    // amount each stand for the type the rule reads into.
    const Variante varTexto{QString()}, varEntero{qint32(0)}, varMoneda{plataforma::Moneda()};
    // The parts join into property names: "CONT_" + "CON_" + "NIF" gives CONT_CON_NIF, and for the
    // appeal "RECU_" + "REC_" + "NIF" gives RECU_REC_NIF. The representative's names use REP_ in
    // all three documents.
    for (const auto& [strObjeto, strPre, strCon] :
         {std::tuple{"CONTESTACION", "CONT_", "CON_"}, std::tuple{"RECTIFICACION", "RECT_", "CON_"},
          std::tuple{"RECURSO", "RECU_", "REC_"}}) {
        const QString o = S(strObjeto), p = S(strPre);
        Leer(o, p + S(strCon) + QStringLiteral("NIF"), varTexto);
        for (const char* k : {"NIF", "NOM", "VIA", "NUM", "PISO", "MUN", "PRO", "TEL", "EMAIL"})
            Leer(o, p + QStringLiteral("REP_") + S(k), varTexto);
        // The postcode is the one representative property read as an integer, so it stands apart
        // from the text loop above; the declared type is checked as well.
        Leer(o, p + QStringLiteral("REP_CPO"), varEntero);
        EXPECT_EQ(m_v.objGestorObjetos->strTipoDato(o, p + QStringLiteral("REP_CPO")), QStringLiteral("ENTERO"));
    }
    for (const char* k : {"CONT_CON_ALEG", "CONT_CON_DOC"}) Leer(QStringLiteral("CONTESTACION"), S(k), varTexto);
    for (const char* k : {"RECT_CON_ALEG", "RECT_CON_DOC"}) Leer(QStringLiteral("RECTIFICACION"), S(k), varTexto);
    for (const char* k : {"RECU_ALEGACION", "RECU_DOC", "RECU_REC_CODENT", "RECU_REC_CODSUC", "RECU_REC_DIGCON",
                          "RECU_REC_NUMCTA", "RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                          "RECU_COMPENSA", "RECU_SANCION", "RECU_OTROS", "RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA",
                          "RECU_SEGURO"})
        Leer(QStringLiteral("RECURSO"), S(k), varTexto);
    // The guarantee amount is read as Moneda, neither as text nor as a whole number.
    Leer(QStringLiteral("RECURSO"), QStringLiteral("RECU_IMP_GARAN"), varMoneda);
    EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
}

// The lists' connections read their view: every saved document of the kind, also one whose persons
// were not stored yet, with the name PERSONAS holds and the period's texts; a NIF keeps that filer's.
TEST_F(BaseDocumentos, LasListasLeenTodosLosDocumentosOLosDeUnNIF) {
    // Documents 1 and 3 share a filer, so the filter has more than one row to find. Document 4 has
    // neither filer nor period, which puts to the test whether the view keeps rows without a
    // match.
    ASSERT_TRUE(m_inst.booEjecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'PEREZ'), ('87654321X', 'LOPEZ');"
        "INSERT INTO RECURSO (SECUENCIA, REC_NIF, EJERCICIO, PERIODO) VALUES (1, '12345678Z', 2006, '2'),"
        " (2, '87654321X', 2005, '4'), (3, '12345678Z', 2006, '1'), (4, NULL, NULL, NULL);")));
    plataforma::RegistroMensajesEnUso registro;
    // Runs the list as a whole or for one NIF and flattens each row to "number:name:Spanish
    // period:Basque period", so that one comparison covers both order and content.
    auto Filas = [&](const QString& p_strNIF) {
        ConjuntoValores col = colValores(QStringLiteral("LST_RECU"));
        gestor_datos::ListaCondiciones colCondiciones;
        if (!p_strNIF.isEmpty()) {
            // The value goes into the memory object, while the condition names only the property
            // and the operator; the generator brings the two together, so both lines are needed.
            // With an empty NIF neither is set and no filter applies.
            m_v.objGestorObjetos->AsignarValor(QStringLiteral("LST_RECU"), QStringLiteral("NIF"), Variante(p_strNIF), **col.Item(1));
            colCondiciones.Add(gestor_datos::objCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("=")));
        }
        gestor_datos::ListaCamposOrden colOrden;
        // Without an order the database may return the rows in any sequence, and the comparison of
        // whole lists would not be dependable.
        colOrden.Add(Variante(QStringLiteral("SECUENCIA")));
        QString strSQL;
        EXPECT_TRUE(m_v.objGestorConexSQL->booGenerarCONSULTA(QStringLiteral("LISTA_RECURSO"), col, colOrden, colCondiciones,
                                                              *m_v.objGestorObjetos, strSQL));
        almacen::ListaFilas colFilas;
        EXPECT_TRUE(m_v.objInterfazAlmacenamiento->booRecuperarDatosSQL(strSQL, colFilas, true));
        QStringList lst;
        for (const auto& f : colFilas)
            lst << (*f.Item(QStringLiteral("SECUENCIA")) + QStringLiteral(":") + *f.Item(QStringLiteral("NOMBRE")) +
                    QStringLiteral(":") + *f.Item(QStringLiteral("PERIODO_CAS")) + QStringLiteral(":") +
                    *f.Item(QStringLiteral("PERIODO_EUS")));
        return lst;
    };
    // "4:::" is the document without filer or period: its three missing texts come back empty, yet
    // the row is there.
    EXPECT_EQ(Filas(QString()), (QStringList{S("1:PEREZ:2º trimestre:2. hiruhilekoa"), S("2:LOPEZ:4º trimestre:4. hiruhilekoa"),
                                             S("3:PEREZ:1er trimestre:1. hiruhilekoa"), S("4:::")}));
    // Document 2 belongs to the other NIF and drops out; 1 and 3 keep their order.
    EXPECT_EQ(Filas(QStringLiteral("12345678Z")),
              (QStringList{S("1:PEREZ:2º trimestre:2. hiruhilekoa"), S("3:PEREZ:1er trimestre:1. hiruhilekoa")}));
    EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
}

TEST_F(BaseDocumentos, PeriodosDelModelo582) {
    EXPECT_EQ(m_inst.strValor(QStringLiteral("SELECT COUNT(*) FROM MOD_EJ_PER WHERE MODELO = '582'")), QStringLiteral("4"));
    EXPECT_EQ(m_inst.strValor(QStringLiteral("SELECT VALOR FROM LISTA_PERIODOS WHERE ORDEN = 0")), QStringLiteral("0"));
    // Quarters read as numbers above 0, months as no number at all ("1M" would read as 1).
    EXPECT_EQ(m_inst.strValor(QStringLiteral(
                  "SELECT COUNT(*) FROM LISTA_PERIODOS WHERE ORDEN BETWEEN 1 AND 4 AND CAST(VALOR AS INTEGER) > 0")),
              QStringLiteral("4"));
    // The pattern finds a digit anywhere in the value, not just at its start, so a month must
    // contain none at all.
    EXPECT_EQ(m_inst.strValor(QStringLiteral(
                  "SELECT COUNT(*) FROM LISTA_PERIODOS WHERE ORDEN > 10 AND VALOR GLOB '*[0-9]*'")),
              QStringLiteral("0"));
}

}  // namespace
