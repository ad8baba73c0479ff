// Loading the named connections: names normalised, key and type values, the refusals of the load and
// what stays after a failed one.

#include "datos_conexiones.h"
#include "tests/soporte/soporte_pruebas.h"

using namespace gestor_datos;
using namespace pruebas_gestor_datos;
using plataforma::RegistroMensajesEnUso;
using plataforma::Variante;

namespace {

// SetUp has already loaded the object model from the full reference database. It stays in memory
// when booCargarSolo replaces the file, so colValores still works although the new file has no
// OBJETOS table.
class CargaConexiones : public GeneradorSQL {
protected:
    // Loads only these connection rows; true when the load succeeds.
    bool booCargarSolo(const QStringList& p_lstFilas) {
        // CLAVE, OBJETO, PROPIEDAD and TIPO_BAS have no NOCASE here, so the database does not hide
        // differences of case in them and the load has to deal with those itself.
        EXPECT_TRUE(
            Crear(m_strReferencia, QStringLiteral("CREATE TABLE INTERFACES_BAS (CONEXION TEXT COLLATE NOCASE, TABLA "
                                                  "TEXT COLLATE NOCASE, CAMPO TEXT COLLATE "
                                                  "NOCASE, CLAVE TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_BAS TEXT)")));
        EXPECT_TRUE(Insertar(m_strReferencia, QStringLiteral("INTERFACES_BAS"), p_lstFilas));
        EXPECT_TRUE(m_objReferencia.booConectar(m_strReferencia, false, true));
        return m_objConexiones.booCargarConexiones(&m_objReferencia);
    }
    // NIF gets the value 'x', so each key column bound to it appears in the WHERE part as ='x'.
    // The result of booGenerarSELECT is not looked at: an unknown connection shows as an empty
    // list plus a message in the log.
    QStringList lstSelect(const QString& p_strConexion) {
        gestor_objetos::ConjuntoValores col = colValores();
        Asignar(col, "DECLARANTE", "NIF", Variante(QStringLiteral("x")));
        ListaSQL colSQL;
        m_objConexiones.booGenerarSELECT(p_strConexion, col, m_objGestor, colSQL);
        return lstTextos(colSQL);
    }
};

// Blanks and case are dropped from the names, so " c1 " and "C1" are one connection and "t" and "
// T " one table. For the key mark, "S", "s" and " S " count as yes, while N, X, SI, the empty text
// and NULL count as no.
TEST_F(CargaConexiones, NombresClavesYTipos) {
    RegistroMensajesEnUso registro;
    // Every column binds DECLARANTE.NIF, so the SELECT's WHERE part shows which ones are keys.
    ASSERT_TRUE(booCargarSolo({" c1 |t|K1|S|declarante|nif|TXT", "C1| T |k2|s|DECLARANTE|NIF|txt",
                               "c1|t|K3| S |DECLARANTE|NIF| Txt ", "C1|T|N1|N|DECLARANTE|NIF|TXT",
                               "C1|T|N2|X|DECLARANTE|NIF|TXT", "C1|T|N3|SI|DECLARANTE|NIF|TXT",
                               "C1|T|N4||DECLARANTE|NIF|TXT", "C1|T|N5|\\N|DECLARANTE|NIF|TXT"}));
    EXPECT_EQ(
        lstSelect(QStringLiteral("c1")),
        QStringList{
            "SELECT [K1], [K2], [K3], [N1], [N2], [N3], [N4], [N5] FROM [T] WHERE [K1]='x' AND [K2]='x' AND [K3]='x'"});
    // Eight columns are bound to the same property, and the first one loaded is the answer.
    EXPECT_EQ(
        m_objConexiones.strNombreCampoBas(QStringLiteral("C1"), QStringLiteral("DECLARANTE"), QStringLiteral("NIF")),
        QStringLiteral("K1"));
    EXPECT_EQ(registro->Count(), 0);

    // A second load replaces the first.
    ASSERT_TRUE(booCargarSolo({"C2|T|A|S|DECLARANTE|NIF|TXT"}));
    EXPECT_EQ(lstSelect(QStringLiteral("C1")), QStringList());
    EXPECT_EQ(lstSelect(QStringLiteral("C2")), QStringList{"SELECT [A] FROM [T] WHERE [A]='x'"});
    // The single message comes from asking for C1, which the second load removed; the SELECT for
    // C2 adds none.
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Generar SQL"});

    // No rows, no connections.
    registro->Limpiar();
    // An empty table is a successful load that also clears C2, not an error that keeps the old
    // connections.
    ASSERT_TRUE(booCargarSolo({}));
    EXPECT_EQ(lstSelect(QStringLiteral("C2")), QStringList());
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Generar SQL"});
}

// One refused load: the rows that cause it, and the title and text of the message it must leave.
struct CasoCarga {
    const char* strNombre;
    QStringList lstFilas;
    const char* strTitulo;
    const char* strTexto;  // empty: not checked
};

// Each refusal ends the load; the connections loaded before the failing one stay usable.
TEST_F(CargaConexiones, CargasRechazadas) {
    // The expected texts show the normalised values: the type "date" is reported as 'DATE', and "
    // f " collides with F once trimmed and put in capitals.
    const CasoCarga kCasos[] = {
        {"tipo desconocido",
         {"B|T|F|N|DECLARANTE|NIF|date"},
         "Carga de Campo",
         "Tipo de campo de conexión incorrecto: B,T,F de tipo 'DATE'"},
        // A name with "]" would end its brackets early in every statement.
        {"corchete en una columna", {"B|T|F] FROM X --|N|DECLARANTE|NIF|TXT"}, "Carga de Campo", ""},
        {"corchete en una tabla", {"B|T]|F|N|DECLARANTE|NIF|TXT"}, "Cargar Tabla", ""},
        {"columna repetida",
         {"B|T|F|N|DECLARANTE|NIF|TXT", "B|T| f |S|DECLARANTE|NOMBRE|TXT"},
         "Cargar Tabla",
         "La clave 'F' ya está en la colección."},
        {"columna sin nombre", {"B|T| |N|DECLARANTE|NIF|TXT"}, "Carga de Campo", ""},
    };
    for (const CasoCarga& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        // Each case has its own log, so messages of one case are not counted in the next.
        RegistroMensajesEnUso registro;
        // A good connection goes on either side of the bad rows: A must be usable afterwards,
        // while C must be missing because the load ended before reaching it.
        QStringList lstFilas{"A|T|K|S|DECLARANTE|NIF|TXT"};
        lstFilas << c.lstFilas << QStringLiteral("C|T|K|S|DECLARANTE|NIF|TXT");
        EXPECT_FALSE(booCargarSolo(lstFilas));
        // Comparing the whole list also proves that the refusal gives one message, not one per
        // remaining row.
        ASSERT_EQ(lstTitulos(*registro), QStringList{strU(c.strTitulo)});
        if (*c.strTexto != '\0') {
            EXPECT_EQ(registro->Ultimo().strTexto, strU(c.strTexto));
        }
        registro->Limpiar();
        EXPECT_EQ(lstSelect(QStringLiteral("A")), QStringList{"SELECT [K] FROM [T] WHERE [K]='x'"});
        EXPECT_EQ(lstSelect(QStringLiteral("C")), QStringList());
    }
}

TEST_F(CargaConexiones, FilaConMenosValores) {
    RegistroMensajesEnUso registro;
    ASSERT_TRUE(Crear(m_strReferencia,
                      QStringLiteral("CREATE TABLE OTRAS (CONEXION TEXT, TABLA TEXT, CAMPO TEXT, CLAVE TEXT, OBJETO "
                                     "TEXT, PROPIEDAD TEXT, TIPO_BAS TEXT);"
                                     "INSERT INTO OTRAS VALUES ('A', 'T', 'K', 'S', 'DECLARANTE', 'NIF', 'TXT')")));
    ASSERT_TRUE(m_objReferencia.booConectar(m_strReferencia, false, true));
    // The load request is the caller's to change: another table with the same columns, or fewer columns.
    m_objConexiones.CARGA_Conexiones_Tablas(colTextos({"OTRAS"}));
    ASSERT_TRUE(m_objConexiones.booCargarConexiones(&m_objReferencia));
    // Positions count from 1, so this takes the seventh column out of the request. Each row then
    // comes back with six values, one too few to build a connection column.
    m_objConexiones.CARGA_Conexiones_Campos().Remove(7);
    EXPECT_FALSE(m_objConexiones.booCargarConexiones(&m_objReferencia));
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Cargar Propiedades"});
    EXPECT_FALSE(m_objConexiones.booCargarConexiones(nullptr));
    // The log still holds the earlier refusal, so only the latest message is looked at: a null
    // storage is refused under a title of its own.
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Cargar Conexiones"));
}

}  // namespace
