/*
 * Checks how the manager loads its definitions from a storage and how it answers questions about
 * them afterwards. A load makes two requests, first the object names and then the property rows,
 * and the tests drive it with the in-memory storage, with one told to fail and with
 * AlmacenGuionado, which replays fixed answers. The later tests start from the loaded manager of
 * GestorCargado and run the table kGetters over it. Messages go to a RegistroMensajesEnUso, so a
 * test checks both the result and which message box, known by its title, would have been shown.
 */
#include <gtest/gtest.h>

#include "plataforma/Mensajes.h"
#include "datos_objetos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <functional>

using namespace gestor_objetos;
using namespace datos_objetos;
using plataforma::Variante;
using soporte_pruebas::lstTextos;

namespace {

// A storage that answers each request with the next scripted row list, whatever is asked.
class AlmacenGuionado : public almacen::IInterfazAlmac {
public:
    // Answers are consumed in request order, so a script lists the object names first and the
    // property rows second.
    explicit AlmacenGuionado(QList<QList<QStringList>> p_lstRespuestas) : m_lstRespuestas(std::move(p_lstRespuestas)) {}
    // Ignores the fields, tables, options and order asked for, which lets a test give answers that
    // contradict each other, something a real table would not do.
    bool booRecuperarDatos(const almacen::ListaTextos&, const almacen::ListaTextos&,
                           const almacen::ListaOpciones&, const almacen::ListaTextos&,
                           almacen::ListaFilas& p_Datos) override {
        // Cleared before the script is checked, so a failed request leaves no rows of an earlier
        // one behind.
        p_Datos.Clear();
        // A request beyond the script fails; takeFirst must not be called on an empty list.
        if (m_lstRespuestas.isEmpty()) return false;
        // takeFirst hands the answer over by value and shortens the script, so the next request
        // gets the next answer; the loop keeps the temporary list alive until it ends.
        for (const QStringList& lstFila : m_lstRespuestas.takeFirst()) {
            almacen::FilaDatos objFila;
            for (const QString& str : lstFila) objFila.Add(str);
            p_Datos.Add(std::move(objFila));
        }
        return true;
    }

private:
    QList<QList<QStringList>> m_lstRespuestas;
};

// The rows repeat DEC582 twelve times, yet no message is expected. As a repeated name is reported
// (see RespuestasInesperadasDelAlmacen), the storage has to answer the first request with each
// name once.
TEST(CargaGestorObjetos, DosPeticionesSinCondiciones) {
    plataforma::RegistroMensajesEnUso registro;
    clsgestorObjetos gestor;
    auto almacen = almacenObjetos(lstObjetosPrueba());
    ASSERT_TRUE(gestor.booCargarGestorObjetos(almacen.get()));
    EXPECT_EQ(registro->Count(), 0);

    // Fatal check, because the two requests are indexed right below.
    ASSERT_EQ(almacen->Peticiones().size(), 2);
    const auto& primera = almacen->Peticiones()[0];
    EXPECT_EQ(primera.lstCampos, QStringList{"OBJETO"});
    EXPECT_EQ(primera.lstTablas, QStringList{"OBJETOS"});
    EXPECT_EQ(primera.lstOrden, QStringList{"OBJETO"});
    EXPECT_TRUE(primera.lstOpciones.isEmpty());
    const auto& segunda = almacen->Peticiones()[1];
    // Comparing with Campos() alone would pass if both were wrong in the same way, so the number
    // of columns and the two ends are also checked against fixed values.
    EXPECT_EQ(segunda.lstCampos, lstTextos(gestor.Campos()));
    EXPECT_EQ(segunda.lstCampos.size(), 22);
    EXPECT_EQ(segunda.lstCampos.first(), strU("OBJETO"));
    EXPECT_EQ(segunda.lstCampos.last(), strU("MODALIDAD"));
    EXPECT_EQ(segunda.lstOrden, (QStringList{"OBJETO", "ORDEN"}));
    EXPECT_TRUE(segunda.lstOpciones.isEmpty());

    EXPECT_EQ(lstClaves(gestor.Objetos()), (QStringList{"DEC582", "DECLARANTE", "OTROS", "PRUEBA"}));
    // Properties in ORDEN order, which the storage sorts as numbers (10 after 9).
    ListaPropiedades lista;
    gestor.ObtenerListaPropiedades(QStringLiteral("DEC582"), lista);
    EXPECT_EQ(lista.Count(), 12);
    // Item counts from 1. Sorted as text, ORDEN would run 1, 10, 11, 12, 2, 3 and so on, and the
    // tenth property would be EPIGRAFE (ORDEN 7) instead of CODIGO.
    EXPECT_EQ(*lista.Item(10), strU("CODIGO"));
}

// No rows is a valid load, not an error. Asking for a box number that is not there stays silent,
// while asking for the type of an unknown object leaves one message.
TEST(CargaGestorObjetos, TablaVacia) {
    plataforma::RegistroMensajesEnUso registro;
    clsgestorObjetos gestor;
    EXPECT_TRUE(booCargar(gestor, {}));
    EXPECT_EQ(gestor.Objetos().Count(), 0);
    EXPECT_FALSE(gestor.booExisteNumeroPartida(1));
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_EQ(gestor.strTipoMemoria(QStringLiteral("DEC582"), QStringLiteral("IMPORTE")), QString());
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Tipo"));
}

TEST(CargaGestorObjetos, IndiceDePartidas) {
    plataforma::RegistroMensajesEnUso registro;
    clsgestorObjetos gestor;
    ASSERT_TRUE(booCargar(gestor, lstObjetosPrueba()));
    // Filled beforehand so that the lookup must really overwrite them; the failed lookup further
    // down must in turn empty them.
    QString strObjeto = QStringLiteral("x"), strPropiedad = QStringLiteral("y");
    EXPECT_TRUE(gestor.booObtenerObjetoyPropiedadPorPartida(30, strObjeto, strPropiedad));
    EXPECT_EQ(strObjeto, strU("OTROS"));
    EXPECT_EQ(strPropiedad, strU("IMP_TOTAL"));
    EXPECT_TRUE(gestor.booExisteNumeroPartida(7));
    // PARTIDA empty or 0 is no box.
    EXPECT_FALSE(gestor.booExisteNumeroPartida(0));
    // 12 is the ORDEN of NOTA, whose PARTIDA is 0; the boxes in use are 1 to 11 and 30.
    EXPECT_FALSE(gestor.booObtenerObjetoyPropiedadPorPartida(12, strObjeto, strPropiedad));
    EXPECT_EQ(strObjeto, QString());
    EXPECT_EQ(strPropiedad, QString());
    EXPECT_EQ(registro->Count(), 0);
}

// The two rows belong to different objects, A and B, so box numbers have to be unique across the
// whole table and not just within one object.
TEST(CargaGestorObjetos, PartidaRepetidaHaceFallarLaCarga) {
    plataforma::RegistroMensajesEnUso registro;
    clsgestorObjetos gestor;
    EXPECT_FALSE(booCargar(gestor, {"A|1|P|||LNG||||||12||ENTERO||||||||",
                                    "B|1|Q|||LNG||||||12||ENTERO||||||||"}));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, strU("Hay dos propiedades con el mismo número de partida '12'"));
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Agregar Indice"));
    EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
}

// A load does not clear what the manager already holds. The five messages are the four refused
// names (DEC582, DECLARANTE, OTROS, PRUEBA) and the first property row, where the load stops.
TEST(CargaGestorObjetos, UnaSegundaCargaFalla) {
    plataforma::RegistroMensajesEnUso registro;
    clsgestorObjetos gestor;
    auto almacen = almacenObjetos(lstObjetosPrueba());
    ASSERT_TRUE(gestor.booCargarGestorObjetos(almacen.get()));
    EXPECT_FALSE(gestor.booCargarGestorObjetos(almacen.get()));
    // Each object name is refused, then the first property row.
    ASSERT_EQ(registro->Count(), 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(registro->Mensajes()[i].strTitulo, strU("Crear Definicion Objeto"));
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Cargar Propiedad"));
    // The first load's definitions stay as they were.
    EXPECT_EQ(gestor.Objetos().Count(), 4);
    EXPECT_EQ(gestor.Objetos().Item(QStringLiteral("DEC582"))->get()->Propiedades().Count(), 12);
}

TEST(CargaGestorObjetos, AlmacenQueFalla) {
    // With 0 the request for the names fails, with 1 the names arrive and the request for the
    // property rows fails.
    for (int lngCorrectas : {0, 1}) {
        SCOPED_TRACE(lngCorrectas);
        plataforma::RegistroMensajesEnUso registro;
        clsgestorObjetos gestor;
        auto almacen = almacenObjetos(lstObjetosPrueba());
        almacen->FallarTrasPeticiones(lngCorrectas);
        EXPECT_FALSE(gestor.booCargarGestorObjetos(almacen.get()));
        EXPECT_EQ(registro->Count(), 1);  // the storage's own box, none of the manager
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Recuperar Datos"));
    }
    plataforma::RegistroMensajesEnUso registro;
    clsgestorObjetos gestor;
    // Without a storage nobody else can report the failure, so here the message is the manager's
    // own.
    EXPECT_FALSE(gestor.booCargarGestorObjetos(nullptr));
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Cargar Gestor Objetos"));
}

TEST(CargaGestorObjetos, RespuestasInesperadasDelAlmacen) {
    // PARTIDA is empty in both rows, so a repeated box number cannot be what makes a case fail.
    const QStringList lstFilaA = QStringLiteral("A|1|P|||LNG||||||||ENTERO||||||||").split(QLatin1Char('|'));
    const QStringList lstFilaB = QStringLiteral("B|1|Q|||LNG||||||||ENTERO||||||||").split(QLatin1Char('|'));
    struct Caso { QList<QList<QStringList>> lstRespuestas; bool booResultado; QStringList lstTitulos; };
    // The last case answers with a name row that has no columns, followed by no property rows at
    // all.
    const Caso kCasos[] = {
        // A name twice: reported, and the load goes on.
        {{{{"A"}, {"A"}}, {lstFilaA}}, true, {"Crear Definicion Objeto"}},
        // A property row of an object the first answer did not name.
        {{{{"A"}}, {lstFilaA, lstFilaB}}, false, {"Cargar Gestor Objetos"}},
        {{{{}}, {}}, false, {"Cargar Gestor Objetos"}},
    };
    for (const Caso& c : kCasos) {
        plataforma::RegistroMensajesEnUso registro;
        clsgestorObjetos gestor;
        AlmacenGuionado almacen(c.lstRespuestas);
        EXPECT_EQ(gestor.booCargarGestorObjetos(&almacen), c.booResultado);
        QStringList lstTitulos;
        for (const auto& msg : registro->Mensajes()) lstTitulos.append(msg.strTitulo);
        // Comparing the whole list checks the number of messages and their order as well as the
        // titles.
        EXPECT_EQ(lstTitulos, c.lstTitulos);
    }
}

// The record exists before SetUp runs, so a message shown during the load would also count in the
// tests that expect none.
class GestorCargado : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a half-loaded manager.
    void SetUp() override { ASSERT_TRUE(booCargar(m_gestor, lstObjetosPrueba())); }
    clsgestorObjetos m_gestor;
    plataforma::RegistroMensajesEnUso m_registro;
};

// Each metadata getter of the manager, its reading of IMPORTE of DEC582 and its own box title.
struct Getter {
    // Title shown when the object is unknown. Titles are not unique: "Partida" serves three
    // getters and "Comprobar Admite Negativos" two.
    const char* strTitulo;
    // Wraps the result in a Variante, so that getters returning text, numbers, Booleans or
    // currency fit one table.
    std::function<Variante(const clsgestorObjetos&, const QString&, const QString&)> leer;
    Variante varImporte;
};
// Expected values come from the first row of the test definitions: CONTADOR 101, PARTIDA 1,
// DECIMALES 2. Its empty TAG reads as empty text, its empty SUBPARTIDA as false and its empty
// VAL_DEF, for a CUR property, as zero currency.
const Getter kGetters[] = {
    {"Tipo", [](const auto& g, const auto& o, const auto& p) { return Variante(g.strTipoMemoria(o, p)); }, Variante(strU("CUR"))},
    {"Tipo externo", [](const auto& g, const auto& o, const auto& p) { return Variante(g.strTipoExterno(o, p)); }, Variante(strU("P00IM"))},
    {"Tipo salida", [](const auto& g, const auto& o, const auto& p) { return Variante(g.strTipoSalida(o, p)); }, Variante(strU("N"))},
    {"Modalidad", [](const auto& g, const auto& o, const auto& p) { return Variante(g.strModalidad(o, p)); }, Variante(strU("A"))},
    {"TAG", [](const auto& g, const auto& o, const auto& p) { return Variante(g.strTag(o, p)); }, Variante(QString())},
    {"SubPartida", [](const auto& g, const auto& o, const auto& p) { return Variante(g.booSubPartida(o, p)); }, Variante(false)},
    {"Contador", [](const auto& g, const auto& o, const auto& p) { return Variante(g.lngContador(o, p)); }, Variante(qint32(101))},
    {"Partida", [](const auto& g, const auto& o, const auto& p) { return Variante(g.lngPartida(o, p)); }, Variante(qint32(1))},
    {"Partida", [](const auto& g, const auto& o, const auto& p) { return Variante(g.intDecimales(o, p)); }, Variante(qint32(2))},
    {"Partida", [](const auto& g, const auto& o, const auto& p) { return Variante(g.strTipoDato(o, p)); }, Variante(strU("IMPORTE"))},
    {"Numero", [](const auto& g, const auto& o, const auto& p) { return Variante(g.lngNumero(o, p)); }, Variante(qint32(14))},
    {"Longitud externa", [](const auto& g, const auto& o, const auto& p) { return Variante(g.lngLongitudExterna(o, p)); }, Variante(qint32(14))},
    {"Longitud salida", [](const auto& g, const auto& o, const auto& p) { return Variante(g.lngLongitudSalida(o, p)); }, Variante(qint32(14))},
    {"Obtener Descripción", [](const auto& g, const auto& o, const auto& p) { return Variante(g.strDescripcion(o, p, QStringLiteral("E"))); }, Variante(strU("Zenbatekoa"))},
    {"Comprobar Admite Negativos", [](const auto& g, const auto& o, const auto& p) { return Variante(g.booAdmiteNegativo(o, p)); }, Variante(true)},
    {"Comprobar Admite Negativos", [](const auto& g, const auto& o, const auto& p) { return Variante(g.lngContadorAlternativo(o, p)); }, Variante(qint32(201))},
    {"Valor Por defecto de una Propiedad", [](const auto& g, const auto& o, const auto& p) { return g.varValorDefecto(o, p); }, Variante(plataforma::Moneda())},
};

TEST_F(GestorCargado, LecturasPorObjetoYPropiedad) {
    for (const Getter& g : kGetters) {
        SCOPED_TRACE(g.strTitulo);
        // Object names match without regard to case.
        EXPECT_EQ(g.leer(m_gestor, QStringLiteral("dec582"), QStringLiteral("importe")), g.varImporte);
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(GestorCargado, ObjetoQueNoEstaMuestraElTituloDelGestor) {
    for (const Getter& g : kGetters) {
        SCOPED_TRACE(g.strTitulo);
        // Emptied for each getter, so the count of 1 below belongs to this call alone.
        m_registro->Limpiar();
        const Variante var = g.leer(m_gestor, QStringLiteral("DEC582 "), QStringLiteral("IMPORTE"));  // a blank makes another name
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_EQ(m_registro->Ultimo().strTitulo, strU(g.strTitulo));
        // The value returned for an unknown object is the neutral one of the getter's type: empty
        // text, 0 or Falso.
        EXPECT_TRUE(var.strTexto().isEmpty() || var.strTexto() == QLatin1String("0") || var.strTexto() == QLatin1String("Falso"));
    }
}

// With a known object the message comes from its definition, under another title: lngNumero gives
// "Longitud del campo" here but "Numero" when the object is missing.
TEST_F(GestorCargado, PropiedadQueNoEstaMuestraElTituloDeLaDefinicion) {
    EXPECT_EQ(m_gestor.lngNumero(QStringLiteral("DEC582"), QStringLiteral("NADA")), 0);
    EXPECT_EQ(m_gestor.strTipoMemoria(QStringLiteral("DEC582"), QStringLiteral("NADA")), QString());
    ASSERT_EQ(m_registro->Count(), 2);
    EXPECT_EQ(m_registro->Mensajes()[0].strTitulo, strU("Longitud del campo"));
    EXPECT_EQ(m_registro->Mensajes()[1].strTitulo, strU("Tipo Memoria"));
}

// Blanks and case around the language are ignored. Just "E" selects DES_EUS; an empty or unknown
// language falls back to DES_CAS.
TEST_F(GestorCargado, DescripcionSegunIdioma) {
    for (const char* strIdioma : {"E", " e "})
        EXPECT_EQ(m_gestor.strDescripcion(QStringLiteral("DEC582"), QStringLiteral("IMPORTE"), strU(strIdioma)), strU("Zenbatekoa"));
    for (const char* strIdioma : {"C", "", "X"})
        EXPECT_EQ(m_gestor.strDescripcion(QStringLiteral("DEC582"), QStringLiteral("IMPORTE"), strU(strIdioma)), strU("Importe"));
}

}  // namespace
