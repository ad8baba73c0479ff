// The errors file written with the installed F_LOG.TXT and read back by field as the main program
// reads it.

#include "modimp/lib/gestor_mi/ClsGestorErrores.h"
#include "modimp/lib/gestor_mi/tests/ayuda_gestor_mi.h"

#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <gtest/gtest.h>

#include "tests/soporte/observador_carpeta.h"

#include <QDir>
#include <QTemporaryDir>

using gestor_mi::ClsGestorErrores;
using gestor_mi::ListaErrores;
using soporte_pruebas::strU;

namespace {

// A record read back field by field.
struct Registro {
    // The values are kept as trimmed text, so leading zeros survive: correlativo 12 is compared as
    // "0000012".
    QString strCorrelativo, strReferencia, strCodigo, strTipo, strDescripcion;
    // Lets whole lists of records be compared in a single EXPECT_EQ.
    bool operator==(const Registro&) const = default;
};
// Google Test finds this function by argument lookup, so it has to stay in the namespace of
// Registro. Without it a failed comparison would show raw bytes instead of the fields.
void PrintTo(const Registro& r, std::ostream* os) {
    *os << '{' << r.strCorrelativo.toStdString() << '|' << r.strReferencia.toStdString() << '|'
        << r.strCodigo.toStdString() << '|' << r.strTipo.toStdString() << '|' << r.strDescripcion.toStdString() << '}';
}

// Gives a test its own folder, a recorder that collects the message boxes, and a manager already
// loaded with the installed format. A test writes through m_gestor and reads the result back
// through lstRegistros, which goes from file to lines to fields.
class Errores : public ::testing::Test {
protected:
    // The format comes first because the manager needs it to lay out a record. A failed ASSERT
    // here makes Google Test skip the test body. ERRORES.TXT is only named at this point; the
    // first write creates it.
    void SetUp() override {
        ASSERT_TRUE(m_gestor.booInicializar(strU(FICHERO_F_LOG)));
        m_gestor.strFicheroErrores(m_dir.filePath(strU("ERRORES.TXT")));
    }
    // Splitting "A CR LF B CR LF" gives "A", "B" and an empty last piece. That piece proves the
    // final line break and is then dropped, so an empty file gives no lines. A file without the
    // final CR LF fails the check and loses its last line here.
    QStringList lstLineas() const {
        const QByteArray byt = soporte_pruebas::bytLeerFichero(m_gestor.strFicheroErrores());
        QStringList lst = plataforma::strDe1252(byt).split(strU("\r\n"));
        EXPECT_TRUE(lst.last().isEmpty()) << "the file ends in CR LF";
        lst.removeLast();
        return lst;
    }
    // Each line as the main program reads it: its fields by name, trimmed.
    QList<Registro> lstRegistros() const {
        QList<Registro> lst;
        const auto& p = m_gestor.objProcesador();
        for (const QString& strLinea : lstLineas()) {
            // The split has already taken out the CR LF pairs. A lone CR or LF still present would
            // mean that a description had broken its record.
            EXPECT_FALSE(strLinea.contains(QLatin1Char('\r')) || strLinea.contains(QLatin1Char('\n')));
            auto campo = [&](const char* n) { return p.strFTO_ExtraerCampo(strLinea, strU(n), QString(), 0).trimmed(); };
            lst.append({campo("CORRELATIVO"), campo("REFERENCIA"), campo("CODIGO"), campo("TIPO_ERROR"),
                        p.strFTO_ExtraerCampo(strLinea, strU("DESCRIPCION_ERROR"), QString(), 0).trimmed()});
        }
        return lst;
    }

    // Declared before the manager and so destroyed after it: the folder and the box recorder
    // outlive the object that uses them.
    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_registro;
    ClsGestorErrores m_gestor;
};

// The keys follow the order of the arguments, with REFERENCIA last, whereas a line of the file
// carries the reference second. Both the keys and their order are checked, since the writer looks
// the values up by name.
TEST_F(Errores, ElementoConSusClavesEnOrden) {
    ListaErrores col;
    EXPECT_TRUE(m_gestor.booActualizarColeccionErrores(0, strU("094"), strU("MEN"), strU("Inicio"), QString(), col));
    ASSERT_EQ(col.Count(), 1);
    const gestor_mi::ItemError& item = *col.Item(1);
    QStringList lstClaves;
    for (int i = 1; i <= item.Count(); ++i) lstClaves << item.strClave(i);
    EXPECT_EQ(lstClaves, (QStringList{strU("CORRELATIVO"), strU("CODIGO"), strU("TIPO"), strU("DESCRIPCION"),
                                      strU("REFERENCIA")}));
    // The item goes into the list without a key, so several errors with the same correlativo can
    // stand side by side.
    EXPECT_EQ(col.strClave(1), QString());
}

TEST_F(Errores, DescripcionPartidaEnBlancos) {
    // Records of 7 + 1 + 11 + 1 + 3 + 1 + 5 + 1 + 80 characters.
    ListaErrores col;
    // "REF0000012" has ten characters in a field of eleven, which is why two blanks come before
    // "050" in the line checked below.
    m_gestor.booActualizarColeccionErrores(12, strU("050"), strU("GRV"), strU("Corta"), strU("REF0000012"), col);
    // The repeated unit has 8 + 9 + 1 = 18 characters, and twelve of them make 216. With 80 to a
    // record the text needs at least three, so there are continuation records to look at.
    const QString strLarga = (strU("palabra ") + QString(9, QLatin1Char('x')) + QLatin1Char(' ')).repeated(12);
    m_gestor.booActualizarColeccionErrores(1234567, strU("051"), strU("AVI"), strLarga, strU("-----------"), col);
    ASSERT_TRUE(m_gestor.booGrabarListaErrores(col));
    const QStringList lst = lstLineas();
    // The widths add up to 110, and short descriptions are padded, so the full width holds for
    // every record and not just for the filled ones.
    for (const QString& str : lst) EXPECT_EQ(str.size(), 110) << str.toStdString();
    EXPECT_EQ(lst.first().left(23), strU("0000012 REF0000012  050"));
    const QList<Registro> reg = lstRegistros();
    ASSERT_GE(reg.size(), 3);
    EXPECT_EQ(reg[0], (Registro{strU("0000012"), strU("REF0000012"), strU("050"), strU("GRV"), strU("Corta")}));
    QString strJunta;
    // Record 0 is the short error; the long one starts at 1. Its continuations repeat correlativo
    // and reference but carry code "000" and type "-----", which tells a reader that they are not
    // new errors.
    for (qsizetype i = 1; i < reg.size(); ++i) {
        EXPECT_EQ(reg[i].strCorrelativo, strU("1234567"));
        EXPECT_EQ(reg[i].strReferencia, strU("-----------"));
        EXPECT_EQ(reg[i].strCodigo, i == 1 ? strU("051") : strU("000"));
        EXPECT_EQ(reg[i].strTipo, i == 1 ? strU("AVI") : strU("-----"));
        // Each piece ends before a blank, so no word is cut.
        EXPECT_TRUE(reg[i].strDescripcion.endsWith(strU("palabra")) || reg[i].strDescripcion.endsWith(strU("xxxxxxxxx")));
        strJunta += QLatin1Char(' ') + reg[i].strDescripcion;
    }
    // The blank at each cut is lost when the fields are trimmed, so one is put back between pieces
    // and both sides are simplified before comparing. Equal texts mean that no word was lost or
    // doubled.
    EXPECT_EQ(strJunta.simplified(), strLarga.simplified());
}

// A fixture format with a description field ten wide shows where the pieces end.
TEST_F(Errores, PiezasDeDiezCaracteres) {
    // Has a folder of its own for the small format and its output files. The fixture's recorder
    // still catches the boxes of the local manager.
    QTemporaryDir dir;
    QStringList lstFormato;
    // The eight fields before the description take 7+1+11+1+3+1+5+1 = 30 characters, which is
    // where mid(30) below starts to read.
    const char* kCampos[][3] = {{"CORRELATIVO", "NUM", "7"}, {"S1", "TXT", "1"}, {"REFERENCIA", "TXT", "11"},
                                {"S2", "TXT", "1"},          {"CODIGO", "TXT", "3"}, {"S3", "TXT", "1"},
                                {"TIPO_ERROR", "TXT", "5"},  {"S4", "TXT", "1"},  {"DESCRIPCION_ERROR", "TXT", "10"}};
    for (const auto& c : kCampos)
        lstFormato << strU("ERROR|-|") + strU(c[0]) + QLatin1Char('|') + strU(c[1]) + QLatin1Char('|') + strU(c[2]) +
                          strU("||||||");
    ClsGestorErrores gestor;
    ASSERT_TRUE(gestor.booInicializar(ayuda_gestor_mi::strEscribirLineas(dir.path(), strU("F_LOG.TXT"), lstFormato)));
    struct Caso {
        const char* strDescripcion;
        QStringList lstPiezas;
    };
    // With ten characters, "UNO DOS TR" is cut back to "UNO DOS", and the rest starts again at "
    // TRES CUAT". A word longer than the field has no blank to cut at and is split at ten. A text
    // of exactly ten stays whole, and an empty one still gives one record.
    const Caso kCasos[] = {
        // A continuation piece begins with the blank it was cut at, which the text field does not keep.
        {"UNO DOS TRES CUATRO CINCO", {strU("UNO DOS"), strU("TRES"), strU("CUATRO"), strU("CINCO")}},
        {"ABCDEFGHIJKLMNO", {strU("ABCDEFGHIJ"), strU("KLMNO")}},
        {"DIEZ LETRA", {strU("DIEZ LETRA")}},
        {"", {QString()}},
        // Line breaks and tabs become blanks, so one record stays one line.
        {"UNO\r\nDOS\tTRES", {strU("UNO  DOS"), strU("TRES")}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strDescripcion);
        // One manager serves all the cases and writing adds to an existing file, so each case gets
        // a file name made from its text. With a shared name the pieces of earlier cases would be
        // read again.
        gestor.strFicheroErrores(dir.filePath(strU("E_") + QString::number(qHash(strU(c.strDescripcion)))));
        ListaErrores col;
        gestor.booActualizarColeccionErrores(3, strU("120"), strU("GRV"), strU(c.strDescripcion), strU("REF0000003"),
                                             col);
        ASSERT_TRUE(gestor.booGrabarError(*col.Item(1)));
        QStringList lstLeidas = plataforma::strDe1252(soporte_pruebas::bytLeerFichero(gestor.strFicheroErrores()))
                                    .split(strU("\r\n"), Qt::SkipEmptyParts);
        QStringList lstPiezas;
        for (const QString& str : lstLeidas) {
            // lstPiezas is still empty at the first record, so it doubles as the mark for where
            // the real type is expected. The piece must therefore be added after this check.
            EXPECT_EQ(gestor.objProcesador().strFTO_ExtraerCampo(str, strU("TIPO_ERROR"), QString(), 0).trimmed(),
                      lstPiezas.isEmpty() ? strU("GRV") : strU("-----"));
            // Only the right side is trimmed, so a blank wrongly kept at the start of a piece
            // would show up in the comparison.
            lstPiezas << plataforma::strRecortarDer(str.mid(30));
        }
        EXPECT_EQ(lstPiezas, c.lstPiezas);
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Errores, ElementoIncompletoDetieneLaLista) {
    ListaErrores col;
    m_gestor.booActualizarColeccionErrores(1, strU("094"), strU("MEN"), strU("Primero"), strU("REF0000001"), col);
    m_gestor.booActualizarColeccionErrores(2, strU("120"), strU("GRV"), strU("Segundo"), strU("REF0000002"), col);
    // Taking away one key makes the second item impossible to write while its neighbours stay
    // complete.
    col.Item(2)->Remove(strU("REFERENCIA"));
    m_gestor.booActualizarColeccionErrores(3, strU("121"), strU("GRV"), strU("Tercero"), strU("REF0000003"), col);
    // The list is written in order and stops at the first item that fails: "Primero" is already in
    // the file, and "Tercero" is never reached although it is complete. The caller gets false and
    // one box.
    EXPECT_FALSE(m_gestor.booGrabarListaErrores(col));
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Escribir Fichero Errores")});
    const QList<Registro> reg = lstRegistros();
    ASSERT_EQ(reg.size(), 1);
    EXPECT_EQ(reg[0].strDescripcion, strU("Primero"));
}

// The first write makes the file and the second adds to it. booGrabarErrorEjGrave takes no code or
// type: the code is the one set beforehand, the type is "GRAVE" and the correlativo zero.
TEST_F(Errores, CreaYDespuesAnade) {
    ListaErrores col;
    m_gestor.booActualizarColeccionErrores(0, strU("094"), strU("MEN"), strU("Inicio"), strU("----------"), col);
    ASSERT_TRUE(m_gestor.booGrabarError(*col.Item(1)));
    m_gestor.strCodigoErroresEjecucion(strU("999"));
    ASSERT_TRUE(m_gestor.booGrabarErrorEjGrave(strU("Fallo"), strU("REF0000009")));
    EXPECT_EQ(lstRegistros(), (QList<Registro>{
                                  {strU("0000000"), strU("----------"), strU("094"), strU("MEN"), strU("Inicio")},
                                  {strU("0000000"), strU("REF0000009"), strU("999"), strU("GRAVE"), strU("Fallo")}}));
    EXPECT_EQ(m_registro->Count(), 0);
}

// The run's closing write: what the file held, then every item that can be written (one that cannot
// has its box and the others still go), all arriving in one step; a file that cannot be made stays.
TEST_F(Errores, GrabacionFinalDeUnaVez) {
    ListaErrores colAntes;
    m_gestor.booActualizarColeccionErrores(0, strU("094"), strU("MEN"), strU("Inicio"), strU("----------"), colAntes);
    ASSERT_TRUE(m_gestor.booGrabarError(*colAntes.Item(1)));
    ListaErrores col;
    m_gestor.booActualizarColeccionErrores(1, strU("098"), strU("MEN"), strU("Primero"), strU("REF0000001"), col);
    m_gestor.booActualizarColeccionErrores(2, strU("120"), strU("GRV"), strU("Segundo"), strU("REF0000002"), col);
    col.Item(2)->Remove(strU("REFERENCIA"));
    m_gestor.booActualizarColeccionErrores(0, strU("102"), strU("MEN"), strU("Cierre"), QString(), col);
    {
        // The watcher must be running before the write and is asked before its block ends. A
        // single "llegado" shows that the file appeared complete in one go; writing record by
        // record would give more events.
        soporte_pruebas::ObservadorCarpeta observador(m_dir.path(), strU("ERRORES.TXT"));
        ASSERT_TRUE(observador.booValido());
        // False because the second item could not be written, even though the third still is.
        // booGrabarListaErrores, by contrast, stops at such an item.
        EXPECT_FALSE(m_gestor.booGrabarErroresFinales(col));
        EXPECT_EQ(observador.lstSucesos(), QStringList{strU("llegado")});
    }
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Escribir Fichero Errores")});
    EXPECT_EQ(lstRegistros(), (QList<Registro>{
                                  {strU("0000000"), strU("----------"), strU("094"), strU("MEN"), strU("Inicio")},
                                  {strU("0000001"), strU("REF0000001"), strU("098"), strU("MEN"), strU("Primero")},
                                  {strU("0000000"), QString(), strU("102"), strU("MEN"), strU("Cierre")}}));
    // Hidden files are listed as well, so a temporary file left behind by the write would be
    // noticed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{strU("ERRORES.TXT")});

    m_registro->Limpiar();
    // The folder does not exist, so the file cannot be created there.
    m_gestor.strFicheroErrores(m_dir.filePath(strU("no_esta/ERRORES.TXT")));
    EXPECT_FALSE(m_gestor.booGrabarErroresFinales(colAntes));
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Grabar Error")});
}

TEST_F(Errores, FicheroQueNoSePuedeAbrir) {
    m_gestor.strFicheroErrores(m_dir.filePath(strU("no_esta/ERRORES.TXT")));
    ListaErrores col;
    m_gestor.booActualizarColeccionErrores(0, strU("094"), strU("MEN"), strU("Inicio"), QString(), col);
    EXPECT_FALSE(m_gestor.booGrabarListaErrores(col));
    // A file that cannot be opened has the title "Grabar Error"; an incomplete item has "Escribir
    // Fichero Errores". The title tells the two failures apart.
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Grabar Error")});
}

TEST_F(Errores, FormatosQueNoSirven) {
    QTemporaryDir dir;
    struct Caso {
        const char* strNombre;
        QStringList lstLineas;
    };
    // The first format has no ERROR record at all; the second has one but lacks the description
    // field that the writer fills.
    const Caso kCasos[] = {
        {"SIN_ERROR.TXT", {strU("OTRO|-|CODIGO|TXT|3||||||")}},
        {"SIN_DESCRIPCION.TXT", {strU("ERROR|-|CODIGO|TXT|3||||||")}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        // Without this, the box of the first case would satisfy the count in the second.
        m_registro->Limpiar();
        ClsGestorErrores gestor;
        // The result is not checked, because the box may come from the loading or from the
        // writing; the count below covers both.
        gestor.booInicializar(ayuda_gestor_mi::strEscribirLineas(dir.path(), strU(c.strNombre), c.lstLineas));
        gestor.strFicheroErrores(dir.filePath(strU("E.TXT")));
        ListaErrores col;
        gestor.booActualizarColeccionErrores(0, strU("094"), strU("MEN"), strU("Inicio"), QString(), col);
        gestor.booGrabarListaErrores(col);
        // The engine tells what is missing; no item is taken for written silently.
        EXPECT_GE(m_registro->Count(), 1);
    }
    m_registro->Limpiar();
    ClsGestorErrores gestor;
    EXPECT_FALSE(gestor.booInicializar(dir.filePath(strU("NO_ESTA.TXT"))));
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Formato De Errores")});
}

}  // namespace
