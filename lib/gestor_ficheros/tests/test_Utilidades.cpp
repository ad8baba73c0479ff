/*
 * Checks the small helpers around the file processor: fitting text and numbers to a column, the
 * order of record kinds, splitting and joining paths, searching from the end of a text, and
 * reading and writing INI files. Most tests run a table of cases through static functions. The INI
 * tests work in temporary folders and also make writes fail, to see that one message is raised and
 * that a file already there keeps its bytes.
 */
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "gestor_ficheros/BFG_STR.h"
#include "plataforma/Mensajes.h"
#include "gestor_ficheros/ModFunction.h"
#include "tests/soporte/sin_sitio.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gestor_ficheros;

TEST(ModFunction, AjustarTextoYNumero) {
    // The last argument decides only what happens to text that is too long: cut to the width or
    // returned whole. Shorter text is filled with blanks on the right.
    EXPECT_EQ(ModFunction::strAjustarTexto(3, QStringLiteral("ABCDE"), true), QStringLiteral("ABC"));
    EXPECT_EQ(ModFunction::strAjustarTexto(3, QStringLiteral("ABCDE"), false), QStringLiteral("ABCDE"));
    EXPECT_EQ(ModFunction::strAjustarTexto(3, QStringLiteral("AB"), true), QStringLiteral("AB "));

    struct Caso { qint32 lngNumero; qint32 lngLongitud; const char* strEsperado; };
    // Numbers are aligned to the right, sign included, so -12 in five places has two blanks before
    // it. Too long a number loses its last digits without any notice: 123456 in five places reads
    // as 12345.
    const Caso kCasos[] = {
        {-12, 5, "  -12"},
        {0, 4, "    "},          // zero is a column of blanks
        {123456, 5, "12345"},    // a longer number keeps its first digits
        {7, 1, "7"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.lngNumero);
        EXPECT_EQ(ModFunction::strAjustarNumero(c.lngNumero, c.lngLongitud), QString::fromUtf8(c.strEsperado));
    }
}

TEST(ModFunction, AjustarTextoConAnchoNegativoAvisaYDaVacio) {
    plataforma::RegistroMensajesEnUso registro;
    // A width of -1 has no possible result, so the empty text comes back along with one message
    // that carries no icon.
    EXPECT_EQ(ModFunction::strAjustarTexto(-1, QStringLiteral("AB"), true), QString());
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Ninguno);
}

TEST(ModFunction, SecuenciaDeRegistros) {
    struct Caso { const char* strTipos; const char* strAceptados; const char* strEstadoFinal; };
    // The state is " " outside a block, "I" after INI and "D" after a data record. In "INI DEC
    // DEC" it goes " ", I, D; the second DEC is refused and the state stays at D. In "DEC INI" the
    // refused DEC leaves " ", so INI can still open the block.
    const Caso kCasos[] = {
        {"INI DEC FIR INI DEC FIR", "SSSSSS", " "},
        {"INI DEC DEC", "SSN", "D"},   // one data record per block
        {"DEC INI", "NS", "I"},        // a block must open with INI
        {"INI FIR", "SN", "I"},
        {"INI INI", "SN", "I"},
        {"INI DEC INI DEC FIR", "SSSSS", " "},  // a block may run straight into the next INI
        {"INI XYZ FIR", "SSS", " "},   // any other kind is a data record
        {"INI DEC ini", "SSN", "D"},   // kinds compare exactly
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTipos);
        // The caller owns the state and passes the same variable for each record of the sequence;
        // starting with a blank means that no block is open.
        QString strEstado = QStringLiteral(" ");
        QString strAceptados;
        for (const QString& strTipo : QString::fromUtf8(c.strTipos).split(QLatin1Char(' ')))
            strAceptados += ModFunction::booComprobarSecuencia(strTipo, strEstado) ? QLatin1Char('S') : QLatin1Char('N');
        EXPECT_EQ(strAceptados, QString::fromUtf8(c.strAceptados));
        EXPECT_EQ(strEstado, QString::fromUtf8(c.strEstadoFinal));
    }
    QString strRaro = QStringLiteral("X");
    // Any state other than the known ones refuses even INI and is left as it was, so the sequence
    // does not recover by itself.
    EXPECT_FALSE(ModFunction::booComprobarSecuencia(QStringLiteral("INI"), strRaro));
    EXPECT_EQ(strRaro, QStringLiteral("X"));
}

TEST(BFG_FIC, PartirYComponerRutas) {
    struct Caso { const char* strRuta; const char* strCarpeta; const char* strNombre; };
    // The folder keeps its final separator, so a path that ends in one has an empty name. Both
    // "\\" and "/" separate, and blanks around the path and around the name are dropped.
    const Caso kCasos[] = {
        {"C:\\A\\b.txt", "C:\\A\\", "b.txt"},
        {"b.txt", "", "b.txt"},
        {"C:\\A\\", "C:\\A\\", ""},
        {"  C:\\A\\ b.txt ", "C:\\A\\", "b.txt"},
        {"/home/u/f_ent.txt", "/home/u/", "f_ent.txt"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRuta);
        EXPECT_EQ(BFG_FIC::strExtraerRuta(QString::fromUtf8(c.strRuta)), QString::fromUtf8(c.strCarpeta));
        EXPECT_EQ(BFG_FIC::strExtraerNombreFichero(QString::fromUtf8(c.strRuta)), QString::fromUtf8(c.strNombre));
    }

    struct Union { const char* strCarpeta; const char* strNombre; const char* strEsperado; };
    // Exactly one separator is put between the parts, in the style of the folder. For "\\\\b.txt"
    // one of the two leading separators is removed and one is added after the folder, so two
    // remain in the result. With no folder the name is returned alone.
    const Union kUniones[] = {
        {"C:\\A", "b.txt", "C:\\A\\b.txt"},
        {"C:\\A\\", "\\b.txt", "C:\\A\\b.txt"},
        {"", "b.txt", "b.txt"},
        {"C:\\A", "", "C:\\A\\"},
        {"C:\\A", "\\\\b.txt", "C:\\A\\\\b.txt"},  // only one leading separator of the name goes
        {"/home/u", "f.txt", "/home/u/f.txt"},
    };
    for (const Union& u : kUniones) {
        SCOPED_TRACE(u.strEsperado);
        EXPECT_EQ(BFG_FIC::strComponerRuta(QString::fromUtf8(u.strCarpeta), QString::fromUtf8(u.strNombre)),
                  QString::fromUtf8(u.strEsperado));
    }
}

TEST(BFG_STR, BuscarCaracterDesdeElFinal) {
    // Positions count from 1 and 0 means not found. The backslashes of a\b\c are at 2 and 4, and
    // the search from the end stops at 4.
    EXPECT_EQ(BFG_STR::strBurcarCaracterDesdeElFinal(QStringLiteral("a\\b\\c"), QStringLiteral("\\")), 4);
    EXPECT_EQ(BFG_STR::strBurcarCaracterDesdeElFinal(QStringLiteral("a\\b\\c"), QString()), 0);
    // Only "x" is searched for. If "a" counted too, the answer would be 1.
    EXPECT_EQ(BFG_STR::strBurcarCaracterDesdeElFinal(QStringLiteral("abc"), QStringLiteral("xa")), 0);  // first character only
    EXPECT_EQ(BFG_STR::strBurcarCaracterDesdeElFinal(QStringLiteral("aBc"), QStringLiteral("b")), 0);   // exact compare
}

TEST(BFG_FINI, LeerYEscribir) {
    QTemporaryDir dir;
    const QString strIni = dir.filePath(QStringLiteral("Prueba.ini"));
    // The file does not exist yet, so the default is returned, trimmed like a value that was read.
    EXPECT_EQ(BFG_FINI::strLeerINI(strIni, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral(" X ")), QStringLiteral("X"));

    BFG_FINI::EscribirINI(strIni, QStringLiteral("Opciones"), QStringLiteral("Clave"), QStringLiteral("  valor  "));
    // Section and key are found whatever their case, and the blanks around the value do not come
    // back.
    EXPECT_EQ(BFG_FINI::strLeerINI(strIni, QStringLiteral("OPCIONES"), QStringLiteral("clave"), QString()),
              QStringLiteral("valor"));

    const QString strLargo(300, QLatin1Char('a'));
    BFG_FINI::EscribirINI(strIni, QStringLiteral("Opciones"), QStringLiteral("Largo"), strLargo);
    // A value read back has at most 255 characters; of the 300 written, the last 45 are lost to
    // the caller with no error.
    EXPECT_EQ(BFG_FINI::strLeerINI(strIni, QStringLiteral("Opciones"), QStringLiteral("Largo"), QString()).size(), 255);
}

TEST(BFG_FINI, EscrituraImposibleAvisa) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    // The folder no_existe is never created, so the file cannot be opened for writing. The
    // function returns nothing, which leaves the message as the only sign of failure.
    BFG_FINI::EscribirINI(dir.filePath(QStringLiteral("no_existe/x.ini")), QStringLiteral("S"), QStringLiteral("K"),
                          QStringLiteral("V"));
    EXPECT_EQ(registro->Count(), 1);
}

TEST(BFG_FINI, SaltoDeLineaAvisaYNoSeEscribe) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    const QString strIni = dir.filePath(QStringLiteral("Saltos.ini"));
    // A line break inside a name or value would end its line, and the text after it would be read
    // as lines of their own: here a section B with its own Clave. Such a write must be refused
    // whole, not shortened.
    const QByteArray bytAnterior = "[A]\r\nClave=valor\r\n";
    for (const char* strSalto : {"\r", "\n", "\r\n"}) {
        // Positions 0, 1 and 2 are the section, the key and the value; with three kinds of line
        // break this makes nine cases.
        for (int intPosicion = 0; intPosicion < 3; ++intPosicion) {
            SCOPED_TRACE(QByteArray(strSalto).toHex().toStdString() + " en " + std::to_string(intPosicion));
            QStringList lst{QStringLiteral("A"), QStringLiteral("Clave"), QStringLiteral("x")};
            lst[intPosicion] += QString::fromLatin1(strSalto) + QStringLiteral("[B]") + QString::fromLatin1(strSalto) +
                                QStringLiteral("Clave=inyectada");
            // The file is written anew for each case, so that a change made by one case cannot
            // hide or cause a failure in the next.
            ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strIni, bytAnterior));
            registro->Limpiar();
            BFG_FINI::EscribirINI(strIni, lst[0], lst[1], lst[2]);
            EXPECT_EQ(registro->Count(), 1);
            EXPECT_EQ(soporte_pruebas::bytLeerFichero(strIni), bytAnterior);
            // Getting the default "d" proves through the reader itself that no section B came into
            // being.
            EXPECT_EQ(BFG_FINI::strLeerINI(strIni, QStringLiteral("B"), QStringLiteral("Clave"), QStringLiteral("d")),
                      QStringLiteral("d"));
        }
    }
}

namespace {
// TEST_P needs a fixture type of its own; each scenario listed at the end of the file becomes one
// run and reaches the test through GetParam.
class BFG_FINISinSitio : public ::testing::TestWithParam<soporte_pruebas::EscenarioSinSitio> {};
}  // namespace

TEST_P(BFG_FINISinSitio, EscrituraSinSitioAvisaYDejaElFichero) {
    soporte_pruebas::CarpetaSinSitio carpeta(GetParam());
    // A scenario that cannot be set up on this machine is skipped with its reason, not counted as
    // a failure.
    if (!carpeta.strNoDisponible().isEmpty()) GTEST_SKIP() << carpeta.strNoDisponible().toStdString();
    const QString strIni = carpeta.strRuta(QStringLiteral("Prueba.ini"));
    const QByteArray bytAnterior = "[Opciones]\r\nClave=valor\r\n";
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strIni, bytAnterior));
    // The messages are counted inside the lambda, where the registro lives, and handed back as
    // bytes, since the object is gone once the lambda ends.
    const auto bytResultado = carpeta.bytEjecutar([&] {
        plataforma::RegistroMensajesEnUso registro;
        BFG_FINI::EscribirINI(strIni, QStringLiteral("Opciones"), QStringLiteral("Clave"),
                              QString(soporte_pruebas::kTamanoSinSitio, QLatin1Char('v')));
        return QByteArray::number(registro->Count()) + " avisos";
    });
    EXPECT_EQ(bytResultado, QByteArray("1 avisos"));
    // The old content must survive a write that runs out of room, so the file cannot be emptied
    // before the new content is complete.
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strIni), bytAnterior);
    // The folder holds nothing but the INI file, so a failed write may not leave a partial or
    // temporary file behind.
    EXPECT_EQ(carpeta.lstEntradas(), QStringList{QStringLiteral("Prueba.ini")});
}

INSTANTIATE_TEST_SUITE_P(Escenarios, BFG_FINISinSitio, ::testing::ValuesIn(soporte_pruebas::kEscenariosSinSitio),
                         soporte_pruebas::strNombreEscenario);
