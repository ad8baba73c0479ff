// Message texts: the preloaded groups, direct lookups with their cache of 500, and the failures of
// loading and connecting.

#include "ayuda_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_datos/clsGestorMensajes.h"

#include <QFile>

using namespace gestor_datos;
using namespace pruebas_gestor_datos;
using plataforma::RegistroMensajesEnUso;

namespace {

// Gives each test a database of its own with two message tables: MENSAJES, read under the default
// names, and AVISOS, with other column names for the test of the settings. The manager is not
// initialised here, because each test chooses which groups it preloads.
class GestorMensajes : public BaseTemporal {
protected:
    void SetUp() override {
        m_strBase = strRuta(QStringLiteral("QH582R05.MDB"));
        ASSERT_TRUE(
            Crear(m_strBase,
                  QStringLiteral(
                      "CREATE TABLE MENSAJES (OBJETO TEXT COLLATE NOCASE, CODIGO INTEGER, TXT_CAS TEXT, TXT_EUS TEXT);"
                      "CREATE TABLE AVISOS (GRUPO TEXT, NUM INTEGER, CAS TEXT, EUS TEXT);"
                      "INSERT INTO AVISOS VALUES ('G', 1, 'propio', 'berea');")));
        // Each group has its part. CON is sound and gets preloaded, CLS is reached by direct
        // lookups, DUP repeats a number, and MAL has one good record, number 4, between two that
        // cannot be loaded. CLS 7 has no Basque text.
        QStringList lstFilas{strU("CON|5|  cinco  |bost"), strU("CON|1|uno|bat"), strU("CLS|5|cinco cls|bost cls"),
                             strU("CLS|7|siete|\\N"),      strU("DUP|3|a|b"),     strU("DUP|3|c|d"),
                             strU("MAL|x|equis|ikusi"),    strU("MAL|2|\\N|bi"),  strU("MAL|4|cuatro|lau")};
        // One text more than the cache holds, so that asking for the whole group forces an
        // eviction.
        for (int i = 1; i <= 501; ++i) lstFilas << QStringLiteral("PAN|%1|pan %1|ogia %1").arg(i);
        ASSERT_TRUE(Insertar(m_strBase, QStringLiteral("MENSAJES"), lstFilas));
    }
    // Changes a stored text behind the manager's back, to tell a cached answer from a fresh one.
    ::testing::AssertionResult Cambiar(const char* p_strGrupo, int p_lngCodigo, const char* p_strTexto) {
        return Ejecutar(m_strBase,
                        QStringLiteral("UPDATE MENSAJES SET TXT_CAS = '%1' WHERE OBJETO = '%2' AND CODIGO = %3")
                            .arg(strU(p_strTexto), strU(p_strGrupo))
                            .arg(p_lngCodigo));
    }

    QString m_strBase;
    clsGestorMensajes m_objGestor;
};

// A lookup, the text it has to give and the title of the box it shows, if it shows one.
struct CasoMensaje {
    const char* strGrupo;
    int lngCodigo;
    const char* strIdioma;
    const char* strEsperado;
    const char* strTituloCaja;  // empty: no box
};

TEST_F(GestorMensajes, TextosPorGrupoNumeroYLengua) {
    // A language other than E, in either case, reads the Castilian text, and so does an empty one.
    // A number missing from a preloaded group shows a box, since that group is known in full. In a
    // group that is not loaded a missing record is silent, but a record found without its text,
    // CLS 7 in E, is reported.
    const CasoMensaje kCasos[] = {
        {"con", 5, "e", "bost", ""},
        {"CON", 5, "C", "cinco", ""},  // trimmed
        {" con ", 5, "", "cinco", ""},
        {"CON", 9, "C", "", "Mensaje"},
        {"CLS", 5, "X", "cinco cls", ""},
        {"cls", 5, " e ", "bost cls", ""},
        {"CLS", 9, "C", "", ""},
        {"CLS", 7, "E", "", "Mensaje Inmediato"},
        {"CLS", 7, "C", "siete", ""},
        // The group is bound as a value, so a quote in it is only a quote.
        {"X' OR '1'='1", 5, "C", "", ""},
    };
    RegistroMensajesEnUso registro;
    // The general and the local group may be the same one, and the blank before con does not make
    // it another.
    ASSERT_TRUE(m_objGestor.booInicializar(m_strBase, QStringLiteral("CON"), QStringLiteral(" con")));
    EXPECT_EQ(registro->Count(), 0);
    for (const CasoMensaje& c : kCasos) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(strU(c.strGrupo)).arg(c.lngCodigo).arg(strU(c.strIdioma)).toStdString());
        // Clears the boxes of the previous case, so that the titles compared below belong to this
        // lookup.
        registro->Limpiar();
        EXPECT_EQ(m_objGestor.strMensaje(strU(c.strGrupo), c.lngCodigo, strU(c.strIdioma)), strU(c.strEsperado));
        EXPECT_EQ(lstTitulos(*registro).join(u','), strU(c.strTituloCaja));
    }
}

TEST_F(GestorMensajes, AvisoDeMensajeQueFaltaEnUnGrupoCargado) {
    RegistroMensajesEnUso registro;
    ASSERT_TRUE(m_objGestor.booInicializar(m_strBase, QStringLiteral("CON"), QStringLiteral("CON")));
    // Asked twice on purpose: a missing message is reported each time. The text shows the group
    // and the language in their normal form, CON and E, although they were given in lower case.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("con"), 12, QStringLiteral("e")), QString());
        ASSERT_EQ(registro->Count(), i + 1);
        EXPECT_EQ(registro->Ultimo().strTexto,
                  QStringLiteral("No se encuentra el mensaje número '12':'E' en la tabla 'CON'"));
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Exclamacion);
        EXPECT_EQ(registro->Ultimo().botones, plataforma::Botones::Aceptar);
    }
}

TEST_F(GestorMensajes, CacheDeLasConsultasDirectas) {
    RegistroMensajesEnUso registro;
    ASSERT_TRUE(m_objGestor.booInicializar(m_strBase, QStringLiteral("CON"), QStringLiteral("CON")));
    // Found once, a text is answered from the cache; a missing one is asked for again.
    EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("CLS"), 5, QStringLiteral("X")), QStringLiteral("cinco cls"));
    // This lookup finds nothing and is not remembered, so the record inserted next is seen at the
    // following request.
    EXPECT_EQ(m_objGestor.strMensajeInmediato(QStringLiteral("CLS"), 9, QStringLiteral("C")), QString());
    ASSERT_TRUE(Cambiar("CLS", 5, "nuevo"));
    ASSERT_TRUE(Insertar(m_strBase, QStringLiteral("MENSAJES"), {QStringLiteral("CLS|9|nueve|bederatzi")}));
    // The old text comes from the entry left by the first lookup. strMensaje had turned X into C
    // before searching, and blanks and case do not count, so both calls share one key.
    EXPECT_EQ(m_objGestor.strMensajeInmediato(QStringLiteral(" cls "), 5, QStringLiteral("c")),
              QStringLiteral("cinco cls"));
    EXPECT_EQ(m_objGestor.strMensajeInmediato(QStringLiteral("CLS"), 9, QStringLiteral("C")), QStringLiteral("nueve"));
    // The direct lookup keeps the code it is given: X is a key of its own, read from the Castilian column.
    EXPECT_EQ(m_objGestor.strMensajeInmediato(QStringLiteral("CLS"), 5, QStringLiteral("X")), QStringLiteral("nuevo"));

    // The 501st text found evicts the first one, however often that one was asked for.
    for (int i = 1; i <= 501; ++i) {
        EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("PAN"), i, QStringLiteral("C")),
                  QStringLiteral("pan %1").arg(i));
        // Repeating number 1 tells apart two kinds of cache. If use renewed an entry, PAN 1 would
        // outlive PAN 2 and the last check would get the old text.
        if (i < 100) m_objGestor.strMensaje(QStringLiteral("PAN"), 1, QStringLiteral("C"));
    }
    ASSERT_TRUE(Cambiar("PAN", 1, "cambiado"));
    ASSERT_TRUE(Cambiar("PAN", 3, "cambiado"));
    // PAN 3 still gives the text from before the change, so it was not evicted. PAN 1 gives the
    // new one because it had to be read again.
    EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("PAN"), 3, QStringLiteral("C")), QStringLiteral("pan 3"));
    EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("PAN"), 1, QStringLiteral("C")), QStringLiteral("cambiado"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(GestorMensajes, CambioDelGrupoLocal) {
    RegistroMensajesEnUso registro;
    ASSERT_TRUE(m_objGestor.booInicializar(m_strBase, QStringLiteral("CON"), QStringLiteral("PAN")));
    // The change goes straight into the file, so the old text below proves that the group was not
    // read again.
    ASSERT_TRUE(Cambiar("PAN", 1, "nuevo"));
    // The same group again reads nothing; an empty name keeps the current one.
    EXPECT_TRUE(m_objGestor.booCargarTablaMensajes(QStringLiteral(" pan ")));
    EXPECT_FALSE(m_objGestor.booCargarTablaMensajes(QStringLiteral("  ")));
    EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("PAN"), 1, QStringLiteral("C")), QStringLiteral("pan 1"));
    // MAL takes the place of PAN as the local group even though its load answers false because of
    // the bad records. Its boxes are cleared next, as the final count looks at the later calls
    // only.
    EXPECT_FALSE(m_objGestor.booCargarTablaMensajes(QStringLiteral("MAL")));
    registro->Limpiar();
    EXPECT_TRUE(m_objGestor.booCargarTablaMensajes(QStringLiteral("con")));
    // PAN is no longer in memory, so this is a direct lookup and finds the changed text.
    EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("PAN"), 1, QStringLiteral("C")), QStringLiteral("nuevo"));
    EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("PAN"), 501, QStringLiteral("E")), QStringLiteral("ogia 501"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(GestorMensajes, GruposConRegistrosMalos) {
    RegistroMensajesEnUso registro;
    // The repeated number makes the initialisation answer false, and the one repeated record
    // leaves two boxes.
    EXPECT_FALSE(m_objGestor.booInicializar(m_strBase, QStringLiteral("CON"), QStringLiteral("DUP")));
    EXPECT_EQ(lstTitulos(*registro), (QStringList{"Agregar Mensaje", "Agregar Mensaje"}));

    // Every bad record is reported and the good ones still load.
    registro->Limpiar();
    // Works without initialising again: the false above came from the records, and the connection
    // stayed open.
    EXPECT_FALSE(m_objGestor.booCargarTablaMensajes(QStringLiteral("MAL")));
    // One box for each bad record: the one whose code is x and the one without a Castilian text.
    EXPECT_EQ(lstTitulos(*registro), (QStringList{"Cargar Tabla", "Cargar Tabla"}));
    registro->Limpiar();
    EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("MAL"), 4, QStringLiteral("C")), QStringLiteral("cuatro"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(GestorMensajes, ConexionYAjustes) {
    RegistroMensajesEnUso registro;
    ASSERT_TRUE(m_objGestor.booInicializar(m_strBase, QStringLiteral("CON"), QStringLiteral("CON")));
    // A file that cannot be opened fails the initialisation; the loaded groups stay.
    EXPECT_FALSE(m_objGestor.booInicializar(strRuta(QStringLiteral("no_existe.mdb")), QStringLiteral("CLS"),
                                            QStringLiteral("CLS")));
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Conectar Servidor de Mensajes"});
    EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("CON"), 1, QStringLiteral("E")), QStringLiteral("bat"));
    // A file that is no database: our words, the engine's after them.
    {
        // The inner block closes the file, and so writes its content out, before the manager tries
        // to open it.
        QFile f(strRuta(QStringLiteral("texto.mdb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file needs some content, because SQLite accepts an empty file as a new database and
        // the connection would not fail.
        f.write(QByteArray(4096, 'x'));
    }
    registro->Limpiar();
    EXPECT_FALSE(
        m_objGestor.booInicializar(strRuta(QStringLiteral("texto.mdb")), QStringLiteral("CLS"), QStringLiteral("CLS")));
    EXPECT_EQ(registro->Ultimo().strTexto,
              QStringLiteral("El fichero no es una base de datos. (file is not a database)"));
    {
        // In the program's language.
        plataforma::IdiomaProgramaEnUso euskera(QStringLiteral("E"));
        EXPECT_FALSE(m_objGestor.booInicializar(strRuta(QStringLiteral("texto.mdb")), QStringLiteral("CLS"),
                                                QStringLiteral("CLS")));
        EXPECT_EQ(registro->Ultimo().strTexto,
                  QStringLiteral("Fitxategia ez da datu-base bat. (file is not a database)"));
    }
    registro->Limpiar();
    // After the failed attempts no database is open for direct lookups. That is reported with a
    // box, unlike a text that is simply not there.
    EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("PAN"), 1, QStringLiteral("C")), QString());
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Mensaje Inmediato"});

    // Table and column names are settings, read at the next load.
    registro->Limpiar();
    // The names have to be set before booInicializar, which loads the groups with them. The call
    // also opens the database again after the failures above.
    m_objGestor.strTabla(QStringLiteral("AVISOS"));
    m_objGestor.strCampoObjeto(QStringLiteral("GRUPO"));
    m_objGestor.strCampoCodigo(QStringLiteral("NUM"));
    m_objGestor.strCampoCas(QStringLiteral("CAS"));
    m_objGestor.strCampoEus(QStringLiteral("EUS"));
    ASSERT_TRUE(m_objGestor.booInicializar(m_strBase, QStringLiteral("G"), QStringLiteral("G")));
    EXPECT_EQ(m_objGestor.strMensaje(QStringLiteral("g"), 1, QStringLiteral("E")), QStringLiteral("berea"));
    EXPECT_EQ(registro->Count(), 0);
}

}  // namespace
