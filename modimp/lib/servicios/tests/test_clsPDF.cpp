/*
 * Tests clsPDF from its source text to the finished PDF417 bitmaps. booGenerar puts a control
 * record of 100 characters before the text, compresses both and spreads the stream over one or
 * more symbols; the tests read the bitmaps back, join their bytes and expand them with an
 * independent explode to recover record and text. The rest covers the record on its own, its
 * removal and checking, error codes, the debug log, diagnostic copies and the life of temporary
 * files. The fixture redirects the Windows, temporary and program folders, so settings, logs and
 * leftovers can be checked per test.
 */
#include "modimp/lib/servicios/clsPDF.h"

#include "modimp/lib/servicios/CodificadorPDF417.h"
#include "modimp/lib/servicios/clsCompresorPkware.h"

#include "lector_pdf417.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/implode_storm.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

using servicios::clsPDF;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::strU;

using soporte_pruebas::bytExplodeStorm;

namespace {

// Text lines of varied words, so that the stream compresses as a return's text would.
QByteArray bytTexto(qsizetype p_lng, quint32 p_intSemilla) {
    static const char* const kPalabras[] = {"DECLARANTE", "12345678Z", "IMPORTE", "0000012345", "RENTA", "A",
                                            "BILBAO", "2026", "EJERCICIO", "+000000789", "ZRM", "OTROS"};
    // A fixed seed repeats the same word sequence, so a shorter text is a prefix of a longer one
    // with the same seed. The search for the largest text that fits one symbol builds on this.
    QRandomGenerator gen(p_intSemilla);
    QByteArray byt;
    while (byt.size() < p_lng) {
        // The bound must equal the number of words in the table; a larger one would read past its
        // end.
        byt += kPalabras[gen.bounded(12)];
        byt += gen.bounded(8) == 0 ? "\r\n" : " ";
        if (gen.bounded(4) == 0) byt += QByteArray::number(gen.bounded(1000000));
    }
    return byt.left(p_lng);
}

// Builds the expected record: 9 characters of mark, 2 of type and 9 digits of size, 20 in all.
// Type A1 adds 27 digits, three counts of 9: vowels, digits and blanks. Spaces fill up to 97 and
// the closing "ZRM" makes 100.
QByteArray bytRC(const char* p_szTipo, qint64 p_lngTamano, const char* p_szCuentas = nullptr) {
    QByteArray byt = QByteArray("ZRMTORVEX") + p_szTipo + QByteArray::number(p_lngTamano).rightJustified(9, '0');
    if (p_szCuentas != nullptr) byt += p_szCuentas;
    return byt.leftJustified(97, ' ') + "ZRM";
}

// Writes the length in base 900, the number of values a PDF417 codeword can take, with three
// digits for each part: 1234 is 1 * 900 + 334 and gives "001334".
QString strIdFichero(qint64 p_lng) {
    return QStringLiteral("%1%2").arg(p_lng / 900, 3, 10, QLatin1Char('0')).arg(p_lng % 900, 3, 10, QLatin1Char('0'));
}

// A Windows folder (ZRM.INI, Zrm.log), a temporary folder and a program folder of its own, a box
// recorder and a fixed clock.
class Generador : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* sz : {"windows", "tmp", "programa"}) QDir(m_dir.path()).mkpath(QString::fromLatin1(sz));
        // Held by pointer because the folder must be known to be valid before the variables are
        // set. Both have to be in place before a test creates its clsPDF.
        m_windir = std::make_unique<EntornoEnUso>("ZRM_WINDIR", m_dir.filePath(QStringLiteral("windows")));
        m_tmpdir = std::make_unique<EntornoEnUso>("TMPDIR", m_dir.filePath(QStringLiteral("tmp")));
        plataforma::FijarCarpetaPrograma(m_dir.filePath(QStringLiteral("programa")));
    }
    // The program folder is not held by the fixture, so it is set back by hand; otherwise it would
    // still name this test's deleted folder.
    void TearDown() override { plataforma::FijarCarpetaPrograma(QString()); }

    void PonerIni(const QByteArray& p_bytPDF) {
        // Replaces the whole ZRM.INI, so a setting from an earlier call does not carry over. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(booEscribirFichero(m_dir.filePath(QStringLiteral("windows/ZRM.INI")), "[PDF]\r\n" + p_bytPDF));
    }
    QString strFuente(const QByteArray& p_byt, const QString& p_strNombre = QStringLiteral("fuente.txt")) {
        const QString strRuta = m_dir.filePath(p_strNombre);
        EXPECT_TRUE(booEscribirFichero(strRuta, p_byt));
        return strRuta;
    }
    QStringList lstTemporales() const { return QDir(m_dir.filePath(QStringLiteral("tmp"))).entryList(QDir::Files); }
    QString strLog() const { return m_dir.filePath(QStringLiteral("windows/Zrm.log")); }

    // The print module's settings: bitmaps kept, one block, 24 rows.
    static void Ajustar(clsPDF& p_pdf, qint16 p_intBloques = 1) {
        p_pdf.booBorrarBMPsCreados(false);
        p_pdf.intNum_Maximo_Bloques(p_intBloques);
        p_pdf.intFormato(24);
    }

    // Reads every block of the last run; their bytes in order are the compressed stream.
    QByteArray bytLeerBloques(const clsPDF& p_pdf) {
        // The bitmaps must still be on disk: with booBorrarBMPsCreados(true) this has to run while
        // the generator is alive.
        QByteArray byt;
        for (qint16 i = 1; i <= p_pdf.intNum_Bloques(); ++i) {
            const QString strBloque = p_pdf.strNF_Bloque(i).strValor();
            const LecturaPDF417 lec = lecLeerPDF417(strBloque);
            EXPECT_TRUE(lec.booLeido) << i;
            // Blocks are asked for from 1, while the segment index stored in the symbol starts at
            // 0.
            EXPECT_EQ(lec.intIndice, i - 1);
            EXPECT_EQ(lec.intSegmentos, p_pdf.intNum_Bloques());
            byt += lec.bytDatos;
        }
        return byt;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<EntornoEnUso> m_windir;
    std::unique_ptr<EntornoEnUso> m_tmpdir;
    plataforma::RegistroMensajesEnUso m_registro;
};

}  // namespace

// ---------------------------------------------------------------- control record

TEST_F(Generador, RegistroDeControl) {
    // "Ab 12\r\n" has 7 bytes with 1 vowel, 2 digits and 1 blank; the line break counts in the
    // size but not as a blank. A0 records carry the size without the three counts.
    struct Caso { const char* szTipo; QByteArray bytTexto; QByteArray bytRC; };
    const Caso kCasos[] = {
        {"A0", "1234567", bytRC("A0", 7)},
        {"A1", "Ab 12\r\n", bytRC("A1", 7, "000000001000000002000000001")},
        // An accented vowel and a tab count neither as vowel nor as blank.
        {"A1", "\xe1\t\xc9", bytRC("A1", 3, "000000000000000000000000000")},
        {"A1", "", bytRC("A1", 0, "000000000000000000000000000")},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.bytTexto.toStdString());
        clsPDF pdf;
        const QString strRC = pdf.strRegistroControl(QString::fromLatin1(c.szTipo), strFuente(c.bytTexto));
        EXPECT_EQ(strRC.size(), 100);
        EXPECT_EQ(strRC, QString::fromLatin1(c.bytRC));
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Generador, RegistroDeControlFallido) {
    clsPDF pdf;
    const QString strFalta = m_dir.filePath(QStringLiteral("no_esta.txt"));
    EXPECT_EQ(pdf.strRegistroControl(QStringLiteral("A1"), strFalta), QString());
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("strRegistroControl"));
    EXPECT_EQ(m_registro->Ultimo().strTexto, QStringLiteral("No se encuentra el archivo '") + strFalta + QStringLiteral("'."));

    m_registro->Limpiar();
    // A type other than A0 and A1 gives an empty string and two boxes, first the cause and then
    // the general failure. A missing file gives one box.
    EXPECT_EQ(pdf.strRegistroControl(QStringLiteral("A2"), strFuente("texto")), QString());
    ASSERT_EQ(m_registro->Count(), 2);
    EXPECT_EQ(m_registro->Mensajes()[0].strTexto,
              strU("Error de longitud en el área de datos al generar el registro de control."));
    EXPECT_EQ(m_registro->Mensajes()[1].strTexto, QStringLiteral("No se pudo generar el registro de control del PDF"));
    for (const plataforma::Mensaje& msg : m_registro->Mensajes()) EXPECT_EQ(msg.icono, plataforma::Icono::Informacion);
}

TEST_F(Generador, ExtraerRegistroDeControl) {
    const QByteArray bytTextoA1 = "Una linea de texto 123\r\nOtra mas\r\n";
    // The text has 11 vowels, 3 digits and 5 blanks, in that order in the record. Changing the
    // text means counting again.
    const QByteArray bytConA1 = bytRC("A1", bytTextoA1.size(), "000000011000000003000000005") + bytTextoA1;
    const QByteArray bytConA0 = bytRC("A0", bytTextoA1.size()) + bytTextoA1;
    QByteArray bytVocalA1 = bytConA1;
    // The record fills bytes 0 to 99, so byte 100 is the first of the text. Swapping a vowel for a
    // consonant keeps the length and changes just the vowel count.
    bytVocalA1[100] = 'X';  // "Una" -> "Xna"
    QByteArray bytVocalA0 = bytConA0;
    bytVocalA0[100] = 'X';
    QByteArray bytLetraEnTamano = bytConA1;
    // The size takes bytes 11 to 19, so this spoils its last digit.
    bytLetraEnTamano[19] = 'x';
    QByteArray bytTipoA2 = bytConA1;
    // The type is in bytes 9 and 10; this turns "A1" into "A2".
    bytTipoA2[10] = '2';
    const QByteArray bytCorto(99, 'a');

    // The codes tell the failures apart: "L" for a length that does not match, "V" for counts that
    // do not match and "F" for a record that cannot be interpreted. A file without a record passes
    // unchanged with an empty code. The changed vowel goes unnoticed under A0, which has no counts
    // to compare.
    struct Caso { const char* szNombre; QByteArray bytFichero; bool booOk; const char* szCodigo; QByteArray bytSalida; };
    const Caso kCasos[] = {
        {"A1 correcto", bytConA1, true, "", bytTextoA1},
        {"A0 correcto", bytConA0, true, "", bytTextoA1},
        {"menos de 100 bytes", bytCorto, true, "", bytCorto},
        {"sin registro", QByteArray(150, 'b'), true, "", QByteArray(150, 'b')},
        {"texto un byte corto", bytConA1.chopped(1), false, "L", bytTextoA1.chopped(1)},
        {"vocal cambiada, A1", bytVocalA1, false, "V", bytVocalA1.mid(100)},
        {"vocal cambiada, A0", bytVocalA0, true, "", bytVocalA0.mid(100)},
        {"tipo A2", bytTipoA2, false, "F", bytTextoA1},
        {"tamano con letra", bytLetraEnTamano, false, "F", bytTextoA1},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szNombre);
        clsPDF pdf;
        // Both outputs start with a value that is not expected back, so a call that leaves them
        // untouched is noticed.
        QString strSinRC = QStringLiteral("x");
        QString strCodigo = QStringLiteral("x");
        EXPECT_EQ(pdf.booExtraerRC(strFuente(c.bytFichero), strSinRC, strCodigo), c.booOk);
        EXPECT_EQ(strCodigo, QString::fromLatin1(c.szCodigo));
        EXPECT_TRUE(QFileInfo(strSinRC).fileName().startsWith(QStringLiteral("LPD")));
        // The text is delivered even when the check fails, so a caller has to look at the return
        // value and not at whether the file exists.
        EXPECT_EQ(bytLeerFichero(strSinRC), c.bytSalida);
        // The extracted file stays behind for the caller to remove. Without this the check for an
        // empty temporary folder at the end would fail.
        QFile::remove(strSinRC);
    }
    EXPECT_EQ(m_registro->Count(), 0);

    clsPDF pdf;
    QString strSinRC;
    QString strCodigo;
    const QString strFalta = m_dir.filePath(QStringLiteral("no_esta.txt"));
    // With no input there is nothing to extract: the code is "-", the output name is empty and,
    // unlike the failures above, a box is shown.
    EXPECT_FALSE(pdf.booExtraerRC(strFalta, strSinRC, strCodigo));
    EXPECT_EQ(strCodigo, QStringLiteral("-"));
    EXPECT_EQ(strSinRC, QString());
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("No se encontró el fichero para extraer el RC: '") + strFalta + QStringLiteral("'."));
    EXPECT_TRUE(lstTemporales().isEmpty());
}

// ---------------------------------------------------------------- generator

// From a few bytes up to the largest text that fits one symbol of 24 rows: the symbol's bytes are the
// compressed stream, which an outside explode turns into the record and the text; segment 0 of 1,
// the stream's length as file id and the level of the 10 % rule. Only the bitmap stays behind.
TEST_F(Generador, ElSimboloDevuelveRegistroYTexto) {
    // Tells whether a text of this length fits one symbol. Failing is accepted with code 30 alone,
    // so another error is not mistaken for a text that is too long. The bitmaps go with the
    // generator, which keeps the temporary folder clean for the checks below.
    const auto booCabe = [this](qsizetype p_lng) {
        clsPDF pdf;
        Ajustar(pdf);
        pdf.booBorrarBMPsCreados(true);
        pdf.strNF_Origen(strFuente(bytTexto(p_lng, 9)));
        bool booRC = false;
        const bool booOk = pdf.booGenerar(booRC);
        EXPECT_TRUE(booOk || pdf.intError() == 30);
        return booOk;
    };
    qsizetype lngBajo = 1;
    qsizetype lngAlto = 20000;
    ASSERT_TRUE(booCabe(lngBajo));
    ASSERT_FALSE(booCabe(lngAlto));
    // Bisection: lngBajo is a length that fits and lngAlto one that does not, which the two
    // ASSERTs establish. The first middle is (1 + 20000) / 2 = 10000. It ends when the two are
    // neighbours, leaving in lngBajo a length that fits while one byte more does not.
    while (lngAlto - lngBajo > 1) {
        const qsizetype lngMedio = (lngBajo + lngAlto) / 2;
        (booCabe(lngMedio) ? lngBajo : lngAlto) = lngMedio;
    }
    ASSERT_GT(lngBajo, 1000);

    for (const qsizetype lng : {qsizetype(3), qsizetype(120), qsizetype(700), lngBajo}) {
        SCOPED_TRACE(lng);
        const QByteArray bytFuente = bytTexto(lng, 9);
        clsPDF pdf;
        Ajustar(pdf);
        pdf.strNF_Origen(strFuente(bytFuente));
        bool booRC = false;
        ASSERT_TRUE(pdf.booGenerar(booRC));
        EXPECT_TRUE(booRC);
        EXPECT_TRUE(pdf.booGenerado());
        ASSERT_EQ(pdf.intNum_Bloques(), 1);
        const QString strBloque = pdf.strNF_Bloque(1).strValor();
        EXPECT_EQ(QFileInfo(strBloque).absolutePath(), QDir(m_dir.filePath(QStringLiteral("tmp"))).absolutePath());
        EXPECT_TRUE(QFileInfo(strBloque).fileName().startsWith(QStringLiteral("ZRM")));
        EXPECT_TRUE(strBloque.endsWith(QStringLiteral(".TMP")));
        EXPECT_EQ(lstTemporales(), QStringList{QFileInfo(strBloque).fileName()});

        const LecturaPDF417 lec = lecLeerPDF417(strBloque);
        ASSERT_TRUE(lec.booLeido);
        EXPECT_EQ(lec.bytDatos.left(2), QByteArray("\x01\x06", 2));
        const QByteArray bytClaro = bytExplodeStorm(lec.bytDatos);
        // The expected record comes from a separate call on a copy with another name, so the
        // source being generated is not overwritten.
        EXPECT_EQ(bytClaro.left(100),
                  plataforma::bytA1252(pdf.strRegistroControl(QStringLiteral("A1"), strFuente(bytFuente, QStringLiteral("otra.txt")))));
        EXPECT_EQ(bytClaro.mid(100), bytFuente);
        EXPECT_EQ(lec.intIndice, 0);
        EXPECT_EQ(lec.intSegmentos, 1);
        EXPECT_EQ(lec.strIdFichero, strIdFichero(lec.bytDatos.size()));
        const int intNivel = servicios::pdf417::intNivelCorreccion(1 + servicios::pdf417::intPalabrasBytes(lec.bytDatos.size()) + 9);
        EXPECT_EQ(lec.strNivel, QString::number(intNivel));
        // Ajustar keeps the bitmaps, so this one is removed by hand; the next length expects to
        // find a single temporary file.
        QFile::remove(strBloque);
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

// TipoRC absent (also without ZRM.INI), " a0 " and any other value; GenerarRC does not turn the record off.
TEST_F(Generador, TipoDeRegistro) {
    // A null szIni means that there is no ZRM.INI at all. The cases show that the key is found in
    // any case and that its value is trimmed and compared without regard to case.
    struct Caso { const char* szIni; const char* szTipo; };
    const Caso kCasos[] = {{nullptr, "A1"}, {"Debug=N\r\n", "A1"}, {"TipoRC= a0 \r\n", "A0"}, {"tiporc=A0\r\n", "A0"},
                           {"TipoRC=X\r\n", "A1"}, {"TipoRC=A0\r\nGenerarRC=N\r\n", "A0"}};
    const QByteArray bytFuente = bytTexto(300, 4);
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szIni == nullptr ? "sin ZRM.INI" : c.szIni);
        // The file of the previous case would otherwise still be read in a case that writes none.
        QFile::remove(m_dir.filePath(QStringLiteral("windows/ZRM.INI")));
        if (c.szIni != nullptr) PonerIni(c.szIni);
        clsPDF pdf;
        Ajustar(pdf);
        pdf.booBorrarBMPsCreados(true);
        pdf.strNF_Origen(strFuente(bytFuente));
        bool booRC = false;
        ASSERT_TRUE(pdf.booGenerar(booRC));
        const QByteArray bytClaro = bytExplodeStorm(bytLeerBloques(pdf));
        EXPECT_EQ(bytClaro.mid(9, 2), QByteArray(c.szTipo));
        EXPECT_EQ(bytClaro.mid(100), bytFuente);
    }
}

TEST_F(Generador, SinOrigen) {
    // Log and copies are both switched on, so the missing log shows that a run without a source
    // stops before it writes anything.
    PonerIni("Debug=S\r\nCopiaRC=S\r\n");
    clsPDF pdf;
    EXPECT_EQ(pdf.intFormato(), 58);
    EXPECT_EQ(pdf.intNum_Maximo_Bloques(), 1);
    EXPECT_TRUE(pdf.booBorrarBMPsCreados());
    bool booRC = false;
    EXPECT_FALSE(pdf.booGenerar(booRC));
    EXPECT_TRUE(booRC);
    // The code stays 0 although booGenerar gave false, so the return value has to be checked
    // first.
    EXPECT_EQ(pdf.intError(), 0);
    EXPECT_FALSE(pdf.booIniciado());
    EXPECT_FALSE(QFileInfo::exists(strLog()));
    EXPECT_TRUE(lstTemporales().isEmpty());
    EXPECT_EQ(m_registro->Count(), 0);
}

// A name with blanks is stored trimmed; blanks empty the name but the generator stays started, and
// the run then fails at the record and at compression.
TEST_F(Generador, OrigenEnBlanco) {
    {
        // The inner scope destroys the generator before the last check, because its compressed
        // file is removed on destruction.
        clsPDF pdf;
        const QString strFichero = strFuente("texto");
        pdf.strNF_Origen(QStringLiteral("  ") + strFichero + QStringLiteral(" "));
        EXPECT_EQ(pdf.strNF_Origen(), strFichero);
        EXPECT_TRUE(pdf.booIniciado());
        pdf.strNF_Origen(QStringLiteral("   "));
        EXPECT_EQ(pdf.strNF_Origen(), QString());
        EXPECT_TRUE(pdf.booIniciado());
        bool booRC = false;
        EXPECT_FALSE(pdf.booGenerar(booRC));
        EXPECT_EQ(pdf.intNum_Bloques(), 0);
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("strRegistroControl"));
        EXPECT_EQ(m_registro->Ultimo().strTexto, QStringLiteral("No se encuentra el archivo ''."));
    }
    // The compressed file named for the source goes with the generator.
    EXPECT_TRUE(lstTemporales().isEmpty());
}

// With a limit of one block, data for two: false, 30, no block and no bitmap; with room for them, each
// block reads as its segment and together they give the stream back.
TEST_F(Generador, DatosParaVariosSimbolos) {
    const QByteArray bytFuente = bytTexto(9000, 21);
    clsPDF pdf;
    Ajustar(pdf);
    pdf.strNF_Origen(strFuente(bytFuente));
    bool booRC = false;
    EXPECT_FALSE(pdf.booGenerar(booRC));
    EXPECT_EQ(pdf.intError(), 30);
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
    EXPECT_TRUE(pdf.strNF_Bloque(1).booVacio());
    EXPECT_TRUE(lstTemporales().isEmpty());

    // Raising the limit is enough to run again: the source is kept after the failure and need not
    // be set anew.
    pdf.intNum_Maximo_Bloques(10);
    ASSERT_TRUE(pdf.booGenerar(booRC));
    ASSERT_GT(pdf.intNum_Bloques(), 1);
    EXPECT_EQ(lstTemporales().size(), pdf.intNum_Bloques());
    EXPECT_EQ(bytExplodeStorm(bytLeerBloques(pdf)).mid(100), bytFuente);
    EXPECT_TRUE(pdf.strNF_Bloque(0).booVacio());
    EXPECT_TRUE(pdf.strNF_Bloque(pdf.intNum_Bloques() + 1).booVacio());
    // A good run does not clear the code of the failed one.
    EXPECT_EQ(pdf.intError(), 30);
    // Borrar removes the bitmaps because the flag was switched on after they were made; what
    // counts is its value at the time of deletion.
    pdf.booBorrarBMPsCreados(true);
    pdf.Borrar();
    EXPECT_TRUE(lstTemporales().isEmpty());
}

TEST_F(Generador, FilasFueraDeMargen) {
    PonerIni("Debug=S\r\n");
    // PDF417 allows 3 to 90 rows, so these are the nearest values outside on either side.
    for (const qint16 intFilas : {qint16(2), qint16(91)}) {
        SCOPED_TRACE(intFilas);
        // The log is appended to, so the text left by the first value would satisfy the check for
        // the second.
        QFile::remove(strLog());
        clsPDF pdf;
        pdf.intFormato(intFilas);
        pdf.strNF_Origen(strFuente("texto"));
        bool booRC = false;
        EXPECT_FALSE(pdf.booGenerar(booRC));
        EXPECT_EQ(pdf.intError(), 20);
        EXPECT_TRUE(plataforma::strDe1252(bytLeerFichero(strLog())).contains(QStringLiteral("\r\n  Funcion SetupEncoder: Error\r\n\r\n")));
    }
    // The encoder is set up after the text has been compressed, so files already exist when it
    // refuses the rows; none may remain.
    EXPECT_TRUE(lstTemporales().isEmpty());
}

// The debug log of a good run, line by line, in the system's 8-bit code page.
TEST_F(Generador, LogDeDepuracion) {
    // The first log line holds the time and date, which are predictable only with a fixed clock.
    plataforma::RelojFijoEnUso reloj(QDateTime(QDate(2026, 4, 3), QTime(9, 5, 7)));
    PonerIni("Debug= s \r\n");
    // The length fixes the sizes in the expected lines: 1234 bytes of text plus a record of 100
    // make 1334. Another length means editing those lines.
    const QByteArray bytFuente = bytTexto(1234, 2);
    for (int intVuelta = 0; intVuelta < 2; ++intVuelta) {
        clsPDF pdf;
        Ajustar(pdf);
        pdf.booBorrarBMPsCreados(true);
        pdf.strNF_Origen(strFuente(bytFuente));
        bool booRC = false;
        ASSERT_TRUE(pdf.booGenerar(booRC));
        // The compressed size is taken from the symbols themselves. It is put into the expected
        // line without a thousands dot, while the other sizes show one, so the source should stay
        // short enough to compress below 1000 bytes.
        const qsizetype lngComprimido = bytLeerBloques(pdf).size();
        const QStringList lstEsperadas{
            strU("Proceso de codificación iniciado a las 09:05:07 del día 03/04/2026."),
            QString(),
            strU("  Generación de registro de control (RC): Sí."),
            QStringLiteral("  Tipo de RC: A1"),
            strU("  Generación del RC: Ok"),
            QStringLiteral("  RC agregado correctamente."),
            strU("    Tamaño del fichero original:   1.234 bytes."),
            strU("    Tamaño del fichero nuevo:      1.334 bytes."),
            strU("    Diferencia:                    100 bytes."),
            QStringLiteral("  Fichero comprimido correctamente."),
            strU("    Tamaño del fichero comprimido: ") + QString::number(lngComprimido) + QStringLiteral(" bytes."),
            QStringLiteral("  Funcion SetupEncoder: Ok"),
            strU("  Funcion Codificación: Ok"),
            QString(),
        };
        // Appended: the second run's lines follow the first's.
        QStringList lstTodas;
        // The log is not removed between rounds, so the second one must find the same lines twice.
        for (int i = 0; i <= intVuelta; ++i) lstTodas += lstEsperadas;
        EXPECT_EQ(plataforma::strDe1252(bytLeerFichero(strLog())), lstTodas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    // Without Debug = "S" nothing is written; a log that cannot be written does not stop the run.
    for (const QByteArray& bytIni : {QByteArray("Debug=N\r\n"), QByteArray("Debug=S\r\n")}) {
        PonerIni(bytIni);
        QFile::remove(strLog());
        if (bytIni.contains('S')) {
            // A folder in the log's place makes it impossible to open the log, while the run must
            // still succeed. The existence check below then finds this folder, not a log.
            ASSERT_TRUE(QDir().mkpath(strLog()));
        }
        clsPDF pdf;
        pdf.intFormato(24);
        pdf.strNF_Origen(strFuente(bytFuente));
        bool booRC = false;
        EXPECT_TRUE(pdf.booGenerar(booRC));
        EXPECT_EQ(QFileInfo::exists(strLog()), bytIni.contains('S'));
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

// The diagnostic copies go to the program folder, for the owner alone, and only with CopiaRC = "S".
TEST_F(Generador, CopiasDeDiagnostico) {
    const QString strSin = m_dir.filePath(QStringLiteral("programa/ZRMPDF_SIN_RC.TXT"));
    const QString strCon = m_dir.filePath(QStringLiteral("programa/ZRMPDF_CON_RC.TXT"));
    const QByteArray bytFuente = bytTexto(400, 8);
    for (const char* szIni : {"CopiaRC=N\r\n", "CopiaRC=S\r\n"}) {
        SCOPED_TRACE(szIni);
        PonerIni(szIni);
        clsPDF pdf;
        pdf.intFormato(24);
        pdf.strNF_Origen(strFuente(bytFuente));
        bool booRC = false;
        ASSERT_TRUE(pdf.booGenerar(booRC));
        const bool booCopia = QByteArray(szIni).contains('S');
        ASSERT_EQ(QFileInfo::exists(strSin), booCopia);
        ASSERT_EQ(QFileInfo::exists(strCon), booCopia);
        // With CopiaRC=N there is nothing to read, and the checks on content would fail.
        if (!booCopia) continue;
        EXPECT_EQ(bytLeerFichero(strSin), bytFuente);
        EXPECT_EQ(bytLeerFichero(strCon).mid(100), bytFuente);
        EXPECT_EQ(bytLeerFichero(strCon).left(9), QByteArray("ZRMTORVEX"));
        for (const QString& str : {strSin, strCon}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(str).constData(), &st), 0);
            // The mask leaves the permission bits: 0600 lets the owner read and write and gives
            // group and others nothing.
            EXPECT_EQ(st.st_mode & 0777, 0600U);
        }
    }
    // On Unix this is a relative name with a backslash in it, so the check would find a file
    // wrongly created in the working folder.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("C:\\ZRMPDF_SIN_RC.TXT")));
}

// Releasing after a good run removes the bitmaps only when asked to; so do Borrar and a new source.
TEST_F(Generador, LiberacionYBorrado) {
    const QByteArray bytFuente = bytTexto(200, 3);
    for (const bool booBorrar : {true, false}) {
        SCOPED_TRACE(booBorrar);
        QString strBloque;
        {
            clsPDF pdf;
            pdf.intFormato(24);
            pdf.booBorrarBMPsCreados(booBorrar);
            pdf.strNF_Origen(strFuente(bytFuente));
            bool booRC = false;
            ASSERT_TRUE(pdf.booGenerar(booRC));
            // The name is saved now because the generator is gone when the file is looked for
            // again.
            strBloque = pdf.strNF_Bloque(1).strValor();
            EXPECT_TRUE(QFileInfo::exists(strBloque));
        }
        EXPECT_EQ(QFileInfo::exists(strBloque), !booBorrar);
        // Removes the bitmap that was kept in the second round; in the first there is nothing left
        // and the call does nothing.
        QFile::remove(strBloque);
    }
    EXPECT_TRUE(lstTemporales().isEmpty());

    clsPDF pdf;
    pdf.intFormato(24);
    pdf.strNF_Origen(strFuente(bytFuente));
    bool booRC = false;
    ASSERT_TRUE(pdf.booGenerar(booRC));
    const QString strPrimero = pdf.strNF_Bloque(1).strValor();
    // Setting the source, even to the same path, discards the previous result: bitmap, block count
    // and generated state. Names obtained before must not be used afterwards.
    pdf.strNF_Origen(strFuente(bytFuente));
    EXPECT_FALSE(QFileInfo::exists(strPrimero));
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
    EXPECT_FALSE(pdf.booGenerado());
    ASSERT_TRUE(pdf.booGenerar(booRC));
    // Deletes without being told to, because removing the bitmaps is the default of a new
    // generator.
    pdf.Borrar();
    EXPECT_TRUE(lstTemporales().isEmpty());
    EXPECT_TRUE(pdf.strNF_Bloque(1).booVacio());
}
