// The import marks over a real SQLite file: what each operation leaves in the table, the marks file's
// bytes and its INI key, the table check with its question, and the failures that must change nothing.

#include "gestor_importaciones/clsGestorMarImpPA.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using gestor_datos::BaseDatos;
using gestor_importaciones::clsGestorMarImpPA;
using plataforma::ConexionSqlite;
using plataforma::SentenciaSqlite;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// The check must create the table with exactly this text, since strEsquema() is compared with it
// character by character. SQLite doesn't enforce the length in TEXT(50), so the limit of 50 has to
// be kept by the class. NOCASE folds ASCII letters only: for the engine "ñ" and "Ñ" stay
// different.
const char* const kTablaDatos = "CREATE TABLE MARCAS_IMPORTACION (IDENTIFICADOR TEXT(50) COLLATE NOCASE)";

// Each test gets a new database file in its own temporary folder, with no table in it. Tests that
// need one call CrearTabla first, so that the missing table can be tested too.
class MarcasImportacion : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so the tests can use m_Dtb without
    // checking it again.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_strBase = m_dir.filePath(QStringLiteral("QH582W05.MDB"));
        m_Dtb = std::make_shared<ConexionSqlite>();
        plataforma::ModoApertura modo;
        // The file doesn't exist yet in the new folder, so the connection has to be allowed to
        // create it.
        modo.booCrear = true;
        ASSERT_TRUE(m_Dtb->booAbrir(m_strBase, modo)) << m_Dtb->strError().toStdString();
    }

    // A failed ASSERT leaves this helper but not the test that called it, which goes on and fails
    // at its own expectations.
    void CrearTabla(const char* p_strSql = kTablaDatos) { ASSERT_TRUE(m_Dtb->booEjecutar(strU(p_strSql))); }

    // Rows go in as they are, bypassing the class; a null pointer stores NULL.
    void Insertar(const std::vector<const char*>& p_lstValores) {
        // Each value gets a statement of its own, declared inside the loop, so no binding carries
        // over from the previous row. Parameters count from 1, while the columns read in lstFilas
        // count from 0.
        for (const char* str : p_lstValores) {
            SentenciaSqlite sen;
            ASSERT_TRUE(
                m_Dtb->booPreparar(QStringLiteral("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES (?1)"), &sen));
            ASSERT_TRUE(str == nullptr ? sen.booEnlazarNulo(1) : sen.booEnlazarTexto(1, strU(str)));
            // An INSERT returns no rows, so the first step must already report the end.
            ASSERT_EQ(sen.resPaso(), plataforma::ResultadoPaso::Fin) << sen.strError().toStdString();
        }
    }

    // The stored values in binary order, so that a change of case shows.
    QStringList lstFilas() {
        QStringList lst;
        SentenciaSqlite sen;
        // Preparing fails when the table is missing and also when it lacks the column, and both
        // give "<sin tabla>". An empty list therefore proves that a table with the column exists
        // and has no rows. Expected lists have to be written in byte order: "A" before "XAB",
        // "ABC" before "ABD1".
        if (!m_Dtb->booPreparar(
                QStringLiteral("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY IDENTIFICADOR COLLATE BINARY"),
                &sen))
            return {QStringLiteral("<sin tabla>")};
        while (sen.booPaso()) lst << (sen.booNulo(0) ? QStringLiteral("<NULL>") : sen.strTexto(0));
        return lst;
    }

    // Counts rows without naming a column, so it also works on tables whose column lstFilas could
    // not select. It gives -1 when there is no table to count, which 0 would hide.
    qint64 lngFilas() {
        SentenciaSqlite sen;
        if (!m_Dtb->booPreparar(QStringLiteral("SELECT count(*) FROM MARCAS_IMPORTACION"), &sen) || !sen.booPaso())
            return -1;
        return sen.lngEntero(0);
    }

    // SQLite keeps the text of the CREATE statement, so an unchanged result shows that the table
    // was not made again. The name is compared without case because some tests create it in lower
    // or mixed case. With no table the result is an empty string.
    QString strEsquema() {
        SentenciaSqlite sen;
        if (!m_Dtb->booPreparar(
                QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'MARCAS_IMPORTACION' COLLATE NOCASE"),
                &sen) ||
            !sen.booPaso())
            return {};
        return sen.strTexto(0);
    }

    // The default "<falta>" tells a key that is absent from one that is present but empty.
    QString strClaveIni(const QString& p_strIni) {
        return plataforma::strLeerIni(p_strIni, QStringLiteral("ZRM"), QStringLiteral("FicheroMarcasImportacion"),
                                      QStringLiteral("<falta>"), 1024);
    }

    // Records the messages and gives the answers that a user would give to a box. Tests that loop
    // over cases clear it on each pass, because Count() adds up everything since the last Limpiar.
    plataforma::RegistroMensajesEnUso m_registro;
    // Declared before the connection and so destroyed after it: the database is closed before its
    // folder is removed.
    QTemporaryDir m_dir;
    QString m_strBase;
    BaseDatos m_Dtb;
    clsGestorMarImpPA m_marcas;
};

// Builds an expected list to compare with lstFilas. Unlike Insertar it has no branch for a null
// pointer; a NULL row would have to be expected as the text "<NULL>".
QStringList lst(const std::vector<const char*>& p_lst) {
    QStringList lstTextos;
    for (const char* str : p_lst) lstTextos << strU(str);
    return lstTextos;
}

// The two removals are one method, booDesMarcar, called with its last argument false for an equal
// value and true for a prefix.
enum class Operacion { Marcar, DesMarcar, DesMarcarPrefijo, Marcado };

// One row of the table of cases. booResultado is the answer for Marcado and the success of the
// operation for the others, which succeed even when there is nothing to change. lstDespues goes in
// byte order, and for Marcado it repeats lstAntes because a query must not write.
struct CasoMarcas {
    const char* strNombre;
    std::vector<const char*> lstAntes;
    Operacion op;
    const char* strIdentificador;
    bool booResultado;
    std::vector<const char*> lstDespues;
};

// The longest identifier accepted, in lower case so that its stored form shows the change to
// capitals.
const QString kCincuenta = QString(50, u'x');

// The prefix " ab" becomes "AB" and removes "AB", "ABC" and "ABD1"; "A" is shorter than the prefix
// and "XAB" has it in the middle, so both stay. The names with Comodin and Literal guard against
// passing the identifier to LIKE as a pattern: there "A_" would match "AB", and removing by "a%"
// would take "AXB" too. Blank identifiers count as success when marking or unmarking, but are
// never reported as marked.
const CasoMarcas kCasosMarcas[] = {
    {"MinusculasYBlancosSeGuardanNormalizados", {}, Operacion::Marcar, "  ab12c  ", true, {"AB12C"}},
    {"TodasLasLetrasPasanAMayusculas", {}, Operacion::Marcar, " ñandú ", true, {"ÑANDÚ"}},
    {"SeEncuentraConMinusculasYBlancos", {"AB12C"}, Operacion::Marcado, " ab12c ", true, {"AB12C"}},
    {"SeEncuentraSinDistinguirAcentuadas", {"ÑANDÚ"}, Operacion::Marcado, "ñandú", true, {"ÑANDÚ"}},
    {"UnPrefijoNoEstaMarcado", {"ABC"}, Operacion::Marcado, "AB", false, {"ABC"}},
    {"MarcarDosVecesDejaUnaFila", {"AB"}, Operacion::Marcar, "ab", true, {"AB"}},
    {"MarcarSustituyeLaFilaEnMinusculas", {"ab"}, Operacion::Marcar, "AB", true, {"AB"}},
    {"DesmarcarExactoQuitaSoloLaIgual", {"AB", "ABC", "ABD1"}, Operacion::DesMarcar, "ab", true, {"ABC", "ABD1"}},
    {"DesmarcarPrefijoQuitaLasQueEmpiezan",
     {"A", "AB", "ABC", "ABD1", "XAB"},
     Operacion::DesMarcarPrefijo,
     " ab",
     true,
     {"A", "XAB"}},
    {"DesmarcarSinCoincidenciaEsExito", {"AB"}, Operacion::DesMarcar, "CD", true, {"AB"}},
    {"DesmarcarQuitaFilaEnMinusculas", {"ab"}, Operacion::DesMarcar, "AB", true, {}},
    {"MarcarBlancoNoCambiaNada", {"AB"}, Operacion::Marcar, "   ", true, {"AB"}},
    {"DesmarcarVacioNoCambiaNada", {"AB"}, Operacion::DesMarcar, "", true, {"AB"}},
    // An empty prefix would match every row.
    {"DesmarcarPrefijoBlancoNoCambiaNada", {"AB", "CD"}, Operacion::DesMarcarPrefijo, "  ", true, {"AB", "CD"}},
    {"BlancoNoEstaMarcado", {"AB"}, Operacion::Marcado, "  ", false, {"AB"}},
    // Characters that the engine's patterns, an escape or a quoted literal would treat apart.
    {"ComillaSeMarca", {}, Operacion::Marcar, "o'brien", true, {"O'BRIEN"}},
    {"ComillaSeEncuentra", {"O'BRIEN"}, Operacion::Marcado, "O'Brien", true, {"O'BRIEN"}},
    {"ComillaSeDesmarca", {"O'BRIEN", "OBRIEN"}, Operacion::DesMarcar, "o'brien", true, {"OBRIEN"}},
    {"PorcentajeNoEsComodin", {"AB"}, Operacion::Marcado, "%", false, {"AB"}},
    {"GuionBajoNoEsComodin", {"AB"}, Operacion::Marcado, "A_", false, {"AB"}},
    {"PrefijoConPorcentajeLiteral", {"A%B", "AXB", "A%"}, Operacion::DesMarcarPrefijo, "a%", true, {"AXB"}},
    {"PrefijoConGuionBajoLiteral", {"A_C", "ABC"}, Operacion::DesMarcarPrefijo, "a_", true, {"ABC"}},
    {"PrefijoConBarraInvertidaLiteral", {"A\\B", "AB"}, Operacion::DesMarcarPrefijo, "a\\", true, {"AB"}},
    {"PrefijoConComillaLiteral", {"A'B", "AB"}, Operacion::DesMarcarPrefijo, "a'", true, {"AB"}},
    {"DesmarcarExactoConGuionBajo", {"AB", "A_"}, Operacion::DesMarcar, "a_", true, {"AB"}},
};

TEST_F(MarcasImportacion, CasosDeMarcarDesmarcarYConsultar) {
    for (const CasoMarcas& c : kCasosMarcas) {
        // The assertions are shared by all the cases, so without the name a failure would not tell
        // which one broke.
        SCOPED_TRACE(c.strNombre);
        // SetUp makes no table, so on the first pass there is nothing to drop and the IF EXISTS is
        // needed.
        ASSERT_TRUE(m_Dtb->booEjecutar(QStringLiteral("DROP TABLE IF EXISTS MARCAS_IMPORTACION")));
        CrearTabla();
        Insertar(c.lstAntes);
        // Cleared after the rows are in, so the count at the end covers this case's operation
        // alone.
        m_registro->Limpiar();
        const QString strId = strU(c.strIdentificador);
        // The switch has no default; starting at false keeps the value defined whatever the
        // operation.
        bool booResultado = false;
        switch (c.op) {
            case Operacion::Marcar: booResultado = m_marcas.booMarcar(strId, m_Dtb); break;
            case Operacion::DesMarcar: booResultado = m_marcas.booDesMarcar(strId, m_Dtb, false); break;
            case Operacion::DesMarcarPrefijo: booResultado = m_marcas.booDesMarcar(strId, m_Dtb, true); break;
            case Operacion::Marcado: booResultado = m_marcas.booMarcado(strId, m_Dtb); break;
        }
        EXPECT_EQ(booResultado, c.booResultado);
        EXPECT_EQ(lstFilas(), lst(c.lstDespues));
        // None of these cases may show a box, not even those that do nothing because the
        // identifier is blank.
        EXPECT_EQ(m_registro->Count(), 0);
    }
}

// The length is measured after trimming: the first call passes 54 characters and is accepted as
// 50. With 51 both marking and asking return false, without a message.
TEST_F(MarcasImportacion, IdentificadorDeCincuentaCaracteresComoMucho) {
    CrearTabla();
    // 50 characters once normalised: the blanks around do not count.
    EXPECT_TRUE(m_marcas.booMarcar(QStringLiteral("  ") + kCincuenta + QStringLiteral("  "), m_Dtb));
    EXPECT_TRUE(m_marcas.booMarcado(kCincuenta, m_Dtb));
    const QString strLargo = QString(51, u'y');
    EXPECT_FALSE(m_marcas.booMarcar(strLargo, m_Dtb));
    EXPECT_FALSE(m_marcas.booMarcado(strLargo, m_Dtb));
    // A single row also shows that the longer identifier was refused whole and not cut to 50
    // characters.
    EXPECT_EQ(lstFilas(), QStringList{kCincuenta.toUpper()});
    EXPECT_EQ(m_registro->Count(), 0);
}

// Marking replaces the row that was there, so when the new one can't go in, the old one has to
// come back. Here "ab" would replace "AB", the insert is refused, and both rows must still be
// there.
TEST_F(MarcasImportacion, UnaInsercionRechazadaConservaLaMarcaAnterior) {
    CrearTabla();
    Insertar({"AB", "CD"});
    // RAISE(ABORT) undoes just the statement that failed. A delete made earlier in the same
    // transaction would stand unless the whole transaction is rolled back, which is what this
    // trigger brings out.
    ASSERT_TRUE(m_Dtb->booEjecutar(QStringLiteral(
        "CREATE TRIGGER rechazo BEFORE INSERT ON MARCAS_IMPORTACION BEGIN SELECT RAISE(ABORT, 'rechazada'); END")));
    EXPECT_FALSE(m_marcas.booMarcar(QStringLiteral("ab"), m_Dtb));
    EXPECT_EQ(lstFilas(), lst({"AB", "CD"}));
    EXPECT_EQ(m_registro->Count(), 0);
    // Nothing stays open on the connection: the next operation writes for good.
    ASSERT_TRUE(m_Dtb->booEjecutar(QStringLiteral("DROP TRIGGER rechazo")));
    EXPECT_TRUE(m_marcas.booMarcar(QStringLiteral("ef"), m_Dtb));
    // A second connection sees committed data only. Reading through m_Dtb would find "EF" even if
    // a transaction had been left open after the refused insert.
    ConexionSqlite otra;
    ASSERT_TRUE(otra.booAbrir(m_strBase));
    SentenciaSqlite sen;
    ASSERT_TRUE(
        otra.booPreparar(QStringLiteral("SELECT count(*) FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = 'EF'"), &sen));
    ASSERT_TRUE(sen.booPaso());
    EXPECT_EQ(sen.lngEntero(0), 1);
}

// SQLite refuses a BEGIN inside an open transaction, so marking has to work within the caller's
// and must not commit it. A commit in there would make the mark outlive the rollback below.
TEST_F(MarcasImportacion, MarcarDentroDeUnaTransaccionDelLlamante) {
    CrearTabla();
    ASSERT_TRUE(m_Dtb->booComenzar());
    EXPECT_TRUE(m_marcas.booMarcar(QStringLiteral("ab"), m_Dtb));
    // Read through the connection that owns the transaction, so the row shows before any commit.
    EXPECT_EQ(lstFilas(), lst({"AB"}));
    // The mark belongs to the caller's transaction and goes with it.
    ASSERT_TRUE(m_Dtb->booDeshacer());
    EXPECT_EQ(lstFilas(), QStringList());
}

// Marking and unmarking report a missing table by returning false and nothing more. For
// booMarcado, false is also the normal answer for an identifier that isn't marked, so there the
// message is what tells the two apart.
TEST_F(MarcasImportacion, SinTablaFallanSinAvisoSalvoLaConsulta) {
    EXPECT_FALSE(m_marcas.booMarcar(QStringLiteral("AB"), m_Dtb));
    EXPECT_FALSE(m_marcas.booDesMarcar(QStringLiteral("AB"), m_Dtb, false));
    EXPECT_FALSE(m_marcas.booDesMarcar(QStringLiteral("AB"), m_Dtb, true));
    // Checked before the query, because the query adds the one message expected in this test.
    EXPECT_EQ(m_registro->Count(), 0);
    EXPECT_FALSE(m_marcas.booMarcado(QStringLiteral("AB"), m_Dtb));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("booMarcado"));
    EXPECT_TRUE(m_registro->Ultimo().strTexto.contains(QStringLiteral("MARCAS_IMPORTACION")));
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
}

TEST_F(MarcasImportacion, SinConexionCadaOperacionAvisaConSuNombre) {
    // An empty pointer, not a closed connection: each method has to notice it before using it.
    const BaseDatos sinBase;
    const QString strMarcas = m_dir.filePath(QStringLiteral("marcas.txt"));
    const QString strIni = m_dir.filePath(QStringLiteral("param.ini"));
    EXPECT_FALSE(m_marcas.booMarcar(QStringLiteral("AB"), sinBase));
    EXPECT_FALSE(m_marcas.booDesMarcar(QStringLiteral("AB"), sinBase, true));
    EXPECT_FALSE(m_marcas.booMarcado(QStringLiteral("AB"), sinBase));
    EXPECT_FALSE(m_marcas.booComprobarBD(sinBase));
    EXPECT_FALSE(m_marcas.booGenerarFicheroMarcas(sinBase, strMarcas, strIni));
    // One message per call and in the order of the calls, each with the name of the method as its
    // title. The prefix argument of booDesMarcar makes no difference to the title.
    EXPECT_EQ(lstTitulos(m_registro),
              (QStringList{QStringLiteral("booMarcar"), QStringLiteral("booDesMarcar"), QStringLiteral("booMarcado"),
                           QStringLiteral("booComprobarBD"), QStringLiteral("booGenerarFicheroMarcas")}));
    for (const plataforma::Mensaje& m : m_registro->Mensajes())
        EXPECT_EQ(m.strTexto, strU("Variable de objeto o de bloque With no establecida"));
    // Without a connection neither the marks file nor the INI file may be created.
    EXPECT_FALSE(QFile::exists(strMarcas));
    EXPECT_FALSE(QFile::exists(strIni));
}

// ---------------------------------------------------------------------------------------------------
// The marks file and its key

TEST_F(MarcasImportacion, FicheroDeMarcasByteAByte) {
    CrearTabla();
    // Stored as others may have left them: blanks, lower case, NULL, a blank row, a character of
    // Windows-1252's upper half.
    Insertar({"zeta", "  ñu  ", "ABC", nullptr, "   ", "b", "€1"});
    const QString strMarcas = m_dir.filePath(QStringLiteral("marcas.txt"));
    // Longer than the new content, so any of it left over because the file wasn't truncated would
    // show in the comparison.
    ASSERT_TRUE(booEscribirFichero(strMarcas, QByteArrayLiteral("contenido anterior, mas largo que el nuevo\r\n")));
    const QString strIni = m_dir.filePath(QStringLiteral("param.ini"));
    // The INI file already has another section, which must survive when the key is added.
    ASSERT_TRUE(booEscribirFichero(strIni, QByteArrayLiteral("[Parametros]\r\nModelo=582\r\n")));

    // The leading blanks of "  ñu  " sort it before "ABC", although written it becomes "ÑU"; "b"
    // sorts between "ABC" and "zeta" because the column ignores case, and "€1" goes last. NULL and
    // the blank row give no line. The expected literal is split after \x80 because a hexadecimal
    // escape would otherwise take the following 1 as one more digit.
    ASSERT_TRUE(m_marcas.booGenerarFicheroMarcas(m_Dtb, strMarcas, strIni));
    // In the engine's order of the stored values, each written normalised.
    EXPECT_EQ(bytLeerFichero(strMarcas), QByteArray("\xD1U\r\nABC\r\nB\r\nZETA\r\n\x80"
                                                    "1\r\n"));
    EXPECT_EQ(strClaveIni(strIni), strMarcas);
    EXPECT_EQ(plataforma::strLeerIni(strIni, QStringLiteral("Parametros"), QStringLiteral("Modelo"), {}, 256),
              QStringLiteral("582"));
    EXPECT_EQ(m_registro->Count(), 0);
}

// Both spellings normalise to "12345678Z", so the second call finds the mark of the first and the
// file gets one line.
TEST_F(MarcasImportacion, MarcarDosVecesLaEscribeUnaVez) {
    CrearTabla();
    ASSERT_TRUE(m_marcas.booMarcar(QStringLiteral(" 12345678z"), m_Dtb));
    ASSERT_TRUE(m_marcas.booMarcar(QStringLiteral("12345678Z "), m_Dtb));
    const QString strMarcas = m_dir.filePath(QStringLiteral("marcas.txt"));
    ASSERT_TRUE(m_marcas.booGenerarFicheroMarcas(m_Dtb, strMarcas, m_dir.filePath(QStringLiteral("param.ini"))));
    EXPECT_EQ(bytLeerFichero(strMarcas), QByteArrayLiteral("12345678Z\r\n"));
}

TEST_F(MarcasImportacion, TablaVaciaDaFicheroVacioYLaClave) {
    CrearTabla();
    // The table does have rows, but neither gives a line: NULL and blanks count as no mark.
    Insertar({nullptr, "  "});
    const QString strMarcas = m_dir.filePath(QStringLiteral("marcas.txt"));
    ASSERT_TRUE(booEscribirFichero(strMarcas, QByteArrayLiteral("ANTIGUO\r\n")));
    const QString strIni = m_dir.filePath(QStringLiteral("param.ini"));
    // Having nothing to write is a success. The old content goes, the file stays with size 0 and
    // the key is written as with any other result.
    ASSERT_TRUE(m_marcas.booGenerarFicheroMarcas(m_Dtb, strMarcas, strIni));
    EXPECT_TRUE(QFileInfo::exists(strMarcas));
    EXPECT_EQ(QFileInfo(strMarcas).size(), 0);
    EXPECT_EQ(strClaveIni(strIni), strMarcas);
}

TEST_F(MarcasImportacion, LaClaveLlevaLaRutaComoLaDioElLlamante) {
    CrearTabla();
    Insertar({"AB"});
    // A path composed Windows-style: the file lands at its local form, the key keeps the text given.
    const QString strDada = m_dir.path() + QStringLiteral("\\Marcas.TXT");
    const QString strIni = m_dir.filePath(QStringLiteral("param.ini"));
    ASSERT_TRUE(m_marcas.booGenerarFicheroMarcas(m_Dtb, strDada, strIni));
    // Read back through the local path: the backslash was taken as a folder separator and the
    // capitals of the name were kept.
    EXPECT_EQ(bytLeerFichero(m_dir.filePath(QStringLiteral("Marcas.TXT"))), QByteArrayLiteral("AB\r\n"));
    EXPECT_EQ(strClaveIni(strIni), strDada);
}

// The rows have to be obtained before the file is opened for writing. Opening it first would
// already have emptied "ANTIGUO" by the time the query fails.
TEST_F(MarcasImportacion, SinTablaNoTocaElFicheroNiEscribeLaClave) {
    const QString strMarcas = m_dir.filePath(QStringLiteral("marcas.txt"));
    ASSERT_TRUE(booEscribirFichero(strMarcas, QByteArrayLiteral("ANTIGUO\r\n")));
    const QString strIni = m_dir.filePath(QStringLiteral("param.ini"));
    EXPECT_FALSE(m_marcas.booGenerarFicheroMarcas(m_Dtb, strMarcas, strIni));
    EXPECT_EQ(bytLeerFichero(strMarcas), QByteArrayLiteral("ANTIGUO\r\n"));
    EXPECT_FALSE(QFile::exists(strIni));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("booGenerarFicheroMarcas"));
    // The text shown is the connection's own error, so it is compared before another statement on
    // m_Dtb can replace it.
    EXPECT_EQ(m_registro->Ultimo().strTexto, m_Dtb->strError());
    EXPECT_TRUE(m_registro->Ultimo().strTexto.contains(QStringLiteral("MARCAS_IMPORTACION")));
}

TEST_F(MarcasImportacion, FicheroQueNoSeAbreNoDejaLaClave) {
    CrearTabla();
    Insertar({"AB"});
    const QString strIni = m_dir.filePath(QStringLiteral("param.ini"));
    // A folder that does not exist, and a link planted at the name in a shared folder.
    const QString strDestino = m_dir.filePath(QStringLiteral("destino.txt"));
    ASSERT_TRUE(booEscribirFichero(strDestino, QByteArrayLiteral("AJENO")));
    const QString strEnlace = m_dir.filePath(QStringLiteral("enlace.txt"));
    ASSERT_TRUE(QFile::link(strDestino, strEnlace));
    // Both paths fail with the same message. The link is refused although the file it points to
    // could be written, and its content "AJENO" is checked after the loop. One INI path serves
    // both passes, so it must be missing after each of them.
    for (const QString& strMarcas : {m_dir.filePath(QStringLiteral("no_existe/marcas.txt")), strEnlace}) {
        SCOPED_TRACE(strMarcas.toStdString());
        m_registro->Limpiar();
        EXPECT_FALSE(m_marcas.booGenerarFicheroMarcas(m_Dtb, strMarcas, strIni));
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("booGenerarFicheroMarcas"));
        EXPECT_EQ(m_registro->Ultimo().strTexto, strU("Error de acceso a la ruta o el archivo"));
        EXPECT_FALSE(QFile::exists(strIni));
    }
    EXPECT_EQ(bytLeerFichero(strDestino), QByteArrayLiteral("AJENO"));
}

TEST_F(MarcasImportacion, CadaLineaQueNoSeEscribeAvisaYSigue) {
    // This device opens normally and then fails every write for lack of space, which reaches the
    // write error without going through the error of opening.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "sin /dev/full";
    CrearTabla();
    Insertar({"AB", "CD", "EF"});
    const QString strIni = m_dir.filePath(QStringLiteral("param.ini"));
    EXPECT_FALSE(m_marcas.booGenerarFicheroMarcas(m_Dtb, QStringLiteral("/dev/full"), strIni));
    // Three marks give three messages: the failure is noticed line by line and the loop goes on to
    // the next mark. Output kept in a buffer until the file is closed would not give one message
    // for each.
    EXPECT_EQ(lstTitulos(m_registro), QStringList(3, QStringLiteral("booGenerarFicheroMarcas")));
    for (const plataforma::Mensaje& m : m_registro->Mensajes())
        EXPECT_EQ(m.strTexto, strU("Error de E/S en el dispositivo"));
    // One failed line is enough to return false and leave the key out, so the INI never points to
    // an incomplete file.
    EXPECT_FALSE(QFile::exists(strIni));
}

// ---------------------------------------------------------------------------------------------------
// The table check

TEST_F(MarcasImportacion, ComprobarCreaLaTablaQueFalta) {
    ASSERT_TRUE(m_marcas.booComprobarBD(m_Dtb));
    EXPECT_EQ(m_registro->Count(), 0);
    EXPECT_EQ(strEsquema(), strU(kTablaDatos));
    // Once made, it is right and stays as it is.
    Insertar({"AB"});
    // The second check has to recognise the table it made itself; creating it again would lose the
    // row.
    EXPECT_TRUE(m_marcas.booComprobarBD(m_Dtb));
    EXPECT_EQ(lstFilas(), lst({"AB"}));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(MarcasImportacion, ComprobarAceptaCualquierTablaConLaColumna) {
    struct CasoTabla {
        const char* strTabla;
        const char* strFila;
    };
    // The column is recognised by its name, ignoring case and the blanks around it. Its type, its
    // position and any other columns don't matter: the second table has it second and as INTEGER,
    // the third has no type and keeps the blanks inside the brackets.
    const CasoTabla kTablas[] = {
        {kTablaDatos, "INSERT INTO MARCAS_IMPORTACION VALUES ('AB')"},
        {"CREATE TABLE marcas_importacion (OTRA INTEGER, identificador INTEGER)",
         "INSERT INTO MARCAS_IMPORTACION VALUES (1, 2)"},
        {"CREATE TABLE Marcas_Importacion ([ Identificador ])", "INSERT INTO MARCAS_IMPORTACION VALUES ('AB')"},
    };
    for (const CasoTabla& c : kTablas) {
        SCOPED_TRACE(c.strTabla);
        ASSERT_TRUE(m_Dtb->booEjecutar(QStringLiteral("DROP TABLE IF EXISTS MARCAS_IMPORTACION")));
        CrearTabla(c.strTabla);
        ASSERT_TRUE(m_Dtb->booEjecutar(strU(c.strFila)));
        m_registro->Limpiar();
        EXPECT_TRUE(m_marcas.booComprobarBD(m_Dtb));
        EXPECT_EQ(m_registro->Count(), 0);
        EXPECT_EQ(strEsquema(), strU(c.strTabla));
        // Counted with lngFilas because lstFilas could not select the column of the third table,
        // whose real name includes the blanks.
        EXPECT_EQ(lngFilas(), 1);
    }
}

// Dropping the table loses its rows, so it takes an explicit yes. Taking the default and answering
// No both return false and leave the table as it was.
TEST_F(MarcasImportacion, TablaSinLaColumnaSeConservaSiNoSeContesta) {
    CrearTabla("CREATE TABLE MARCAS_IMPORTACION (NIF TEXT)");
    ASSERT_TRUE(m_Dtb->booEjecutar(QStringLiteral("INSERT INTO MARCAS_IMPORTACION VALUES ('AB')")));
    // Nobody answers: the recorder takes the default button.
    EXPECT_FALSE(m_marcas.booComprobarBD(m_Dtb));
    ASSERT_EQ(m_registro->Count(), 1);
    const plataforma::Mensaje m = m_registro->Ultimo();
    EXPECT_EQ(m.strTexto, strU("Ya existe la tabla 'MARCAS_IMPORTACION' ¿Desea eliminarla?"));
    // The messages of the check carry this title and not the name of the method, unlike the one it
    // gives when there is no connection.
    EXPECT_EQ(m.strTitulo, QStringLiteral("XJ05_GesImpor"));
    EXPECT_EQ(m.icono, plataforma::Icono::Pregunta);
    EXPECT_EQ(m.botones, plataforma::Botones::SiNo);
    EXPECT_EQ(m.respuestaDefecto(), plataforma::Respuesta::No);
    EXPECT_EQ(strEsquema(), QStringLiteral("CREATE TABLE MARCAS_IMPORTACION (NIF TEXT)"));

    m_registro->Responder(plataforma::Respuesta::No);
    EXPECT_FALSE(m_marcas.booComprobarBD(m_Dtb));
    EXPECT_EQ(strEsquema(), QStringLiteral("CREATE TABLE MARCAS_IMPORTACION (NIF TEXT)"));
}

TEST_F(MarcasImportacion, TablaSinLaColumnaSeRehaceSiSeContestaSi) {
    CrearTabla("CREATE TABLE MARCAS_IMPORTACION (NIF TEXT)");
    ASSERT_TRUE(m_Dtb->booEjecutar(QStringLiteral("INSERT INTO MARCAS_IMPORTACION VALUES ('AB')")));
    m_registro->Responder(plataforma::Respuesta::Si);
    EXPECT_TRUE(m_marcas.booComprobarBD(m_Dtb));
    // The question is the only message; dropping and creating the table give no notice when they
    // work.
    EXPECT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(strEsquema(), strU(kTablaDatos));
    // An empty list and not "<sin tabla>": the new table has the right column, and the old row was
    // not carried over.
    EXPECT_EQ(lstFilas(), QStringList());
}

TEST_F(MarcasImportacion, ComprobarAvisaSiNoPuedeEliminarNiCrear) {
    struct CasoEscritura {
        const char* strNombre;
        const char* strTabla;  // what the database holds; nullptr for nothing
        // Questions expected before the notice. A wrong table has to be asked about before it is
        // dropped, which makes two messages; a missing one is created without asking, which leaves
        // just the notice.
        int intPreguntas;
        const char* strAviso;
    };
    const CasoEscritura kCasos[] = {
        {"NoSeElimina", "CREATE TABLE MARCAS_IMPORTACION (NIF TEXT)", 1,
         "No se pudo eliminar la tabla existente 'MARCAS_IMPORTACION'."},
        {"NoSeCrea", nullptr, 0, "No se pudo crear la tabla de marcas de importación."},
    };
    for (const CasoEscritura& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        // Prepared through m_Dtb, which can write; the read-only connection opened afterwards on
        // the same file sees the result.
        ASSERT_TRUE(m_Dtb->booEjecutar(QStringLiteral("DROP TABLE IF EXISTS MARCAS_IMPORTACION")));
        if (c.strTabla != nullptr) CrearTabla(c.strTabla);
        // A connection that cannot write makes the engine refuse the drop and the creation.
        auto lectura = std::make_shared<ConexionSqlite>();
        plataforma::ModoApertura modo;
        modo.booSoloLectura = true;
        ASSERT_TRUE(lectura->booAbrir(m_strBase, modo));
        m_registro->Limpiar();
        m_registro->Responder(plataforma::Respuesta::Si);
        EXPECT_FALSE(m_marcas.booComprobarBD(lectura));
        ASSERT_EQ(m_registro->Count(), c.intPreguntas + 1);
        // The last message is the notice of the failure, after the question if there was one.
        const plataforma::Mensaje m = m_registro->Ultimo();
        EXPECT_EQ(m.strTexto, strU(c.strAviso));
        EXPECT_EQ(m.strTitulo, QStringLiteral("XJ05_GesImpor"));
        EXPECT_EQ(m.icono, plataforma::Icono::Informacion);
        EXPECT_EQ(m.botones, plataforma::Botones::Aceptar);
        // Read through the other connection: the refused operation left the file as it was, with
        // the wrong table still there or with none.
        EXPECT_EQ(strEsquema(), c.strTabla != nullptr ? strU(c.strTabla) : QString());
    }
}

// The data database as the build makes it already holds a right table.
TEST(MarcasBaseDatos, LaBaseDeDatosConstruidaSeAceptaTalCual) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strCopia = dir.filePath(QStringLiteral("QH582W05.MDB"));
    // This test marks and unmarks, so it works on a copy and leaves the built database alone.
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(BASE_DATOS), strCopia));
    // QFile::copy also copies the permissions, so the copy of a read-only file could not be
    // written without this.
    QFile::setPermissions(strCopia, QFile::ReadOwner | QFile::WriteOwner);
    auto Dtb = std::make_shared<ConexionSqlite>();
    ASSERT_TRUE(Dtb->booAbrir(strCopia));
    // Compared after the check to show that accepting the table neither adds nor removes objects
    // in the database.
    const QStringList lstAntes = Dtb->lstObjetos();

    clsGestorMarImpPA marcas;
    EXPECT_TRUE(marcas.booComprobarBD(Dtb));
    EXPECT_EQ(Dtb->lstObjetos(), lstAntes);
    EXPECT_TRUE(marcas.booMarcar(QStringLiteral(" 12345678z "), Dtb));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("12345678Z"), Dtb));
    const QString strMarcas = dir.filePath(QStringLiteral("marcas.txt"));
    const QString strIni = dir.filePath(QStringLiteral("param.ini"));
    EXPECT_TRUE(marcas.booGenerarFicheroMarcas(Dtb, strMarcas, strIni));
    EXPECT_EQ(bytLeerFichero(strMarcas), QByteArrayLiteral("12345678Z\r\n"));
    // Written in lower case, it removes the mark stored in capitals, and the question that follows
    // has to answer no.
    EXPECT_TRUE(marcas.booDesMarcar(QStringLiteral("12345678z"), Dtb, false));
    EXPECT_FALSE(marcas.booMarcado(QStringLiteral("12345678Z"), Dtb));
    EXPECT_EQ(registro->Count(), 0);
}

}  // namespace
