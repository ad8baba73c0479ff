/*
 * Checks strLeerIni, lstClavesIni, strLeerClavesIni and booEscribirIni against real files in
 * temporary folders. The read tests build a file byte by byte, ask for values or key lists, and
 * compare the text returned, including where a buffer size cuts it. The write tests start from
 * known bytes, call booEscribirIni once or twice, and compare the whole file afterwards, so damage
 * to an untouched line shows up as well as a wrong value. The failure tests expect false, the
 * earlier bytes intact and no extra entry in the folder.
 */
#include <gtest/gtest.h>

#include "plataforma/Ini.h"
#include "tests/soporte/sin_sitio.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace plataforma;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::strU;

namespace {

// Lines of a file for reading, joined below with each kind of line end.
const char* const kLineasLectura[] = {
    "Suelta=fuera de toda seccion",
    "; comentario inicial",
    "[Primera]",
    "Ruta=primera",
    "[General]",
    "Ruta = \"C:\\Datos\\\"",
    "Nombre =  'Juan P\xE9rez'  ",
    "Espacios=   valor con blancos\t",
    "Mixto=\"abc'",
    "Vacio=",
    "SinIgual",
    "Comillas=\"\"",
    "Una=\"",
    "Interior=a \"b\" c",
    "Igualdad=a=b",
    "A\xF1o=\xF1\xFA\x80",
    "  Sangrada = si",
    ";Oculta=1",
    "  ; Tambien=2",
    "",
    "[general]",
    "Ruta=segunda",
    "SoloSegunda=x",
    "[Otra] ; nota",
    "ruta=otra",
    "RUTA=duplicada",
};

// One lookup: the section, key and default passed to strLeerIni, and the text it must return.
// Using "d" as the usual default tells a missing key (gives "d") from a present but empty one
// (gives "").
struct CasoLectura {
    const char* strSeccion;
    const char* strClave;
    const char* strDefecto;
    const char* strEsperado;
};
// Every row runs against the same lines, so rows depend on their order there: [General] comes
// before [general], and "ruta=otra" before "RUTA=duplicada". The "Otra" row also shows that text
// after the closing bracket of a header is ignored. For "Nombre", the blanks outside the quotes go
// first, then the single quotes.
const CasoLectura kLecturas[] = {
    {"General", "Ruta", "d", "C:\\Datos\\"},       // one pair of quotes removed
    {"GENERAL", "rUTA", "d", "C:\\Datos\\"},       // names without regard to case
    {"  General ", " Ruta\t", "d", "C:\\Datos\\"},  // names trimmed
    {"General", "Nombre", "d", "Juan Pérez"},
    {"General", "Espacios", "d", "valor con blancos"},
    {"General", "Mixto", "d", "\"abc'"},  // quotes that do not match stay
    {"General", "Vacio", "d", ""},        // present and empty is not missing
    {"General", "SinIgual", "d", "d"},    // a key without "=" has no value
    {"General", "Comillas", "d", ""},
    {"General", "Una", "d", "\""},
    {"General", "Interior", "d", "a \"b\" c"},
    {"General", "Igualdad", "d", "a=b"},
    {"general", "AÑO", "d", "ñú€"},
    {"General", "Sangrada", "d", "si"},
    {"General", "Oculta", "d", "d"},   // comment
    {"General", "Tambien", "d", "d"},  // comment after blanks
    {"General", "SoloSegunda", "d", "d"},  // only the first of two sections counts
    {"Otra", "Ruta", "d", "otra"},         // the first of two keys wins
    {"primera", "ruta", "d", "primera"},
    {"General", "Suelta", "d", "d"},       // lines before any section belong to none
    {"Falta", "Ruta", "def", "def"},
    {"General", "Falta", "", ""},
    {"General", "Falta", " def  ", " def  "},  // the default comes back untrimmed
    {"General", "Falta", "  def", "  def"},
};

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder of its
// own, which QTemporaryDir deletes when the fixture is destroyed.
class IniTest : public ::testing::Test {
protected:
    // Only builds the path; nothing is created, so tests also use it for files and folders that
    // must not exist.
    QString strRuta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }
    // Writes the bytes exactly as given and returns the full path. A file of the same name is
    // meant to be replaced, which lets loops restart from a known state. The check is EXPECT_TRUE
    // because the ASSERT macros cannot be used in a function that returns a value.
    QString strFichero(const QString& p_strNombre, const QByteArray& p_bytDatos) const {
        const QString strFic = strRuta(p_strNombre);
        EXPECT_TRUE(booEscribirFichero(strFic, p_bytDatos));
        return strFic;
    }
    // Hidden entries are listed too, so a leftover working file whose name starts with a dot would
    // still be noticed. QDir sorts by name by default, so the expected lists must be in that
    // order.
    QStringList lstEntradas() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(IniTest, LecturaConCadaFinDeLinea) {
    struct Variante { const char* strNombre; const char* strFin; bool booFinal; };
    // The third variant separates lines with CR LF but leaves the last one unterminated, so the
    // file ends right after "RUTA=duplicada".
    const Variante kVariantes[] = {{"crlf", "\r\n", true}, {"lf", "\n", true}, {"sin_fin", "\r\n", false}};
    for (const Variante& v : kVariantes) {
        QByteArray bytDatos;
        for (const char* strLinea : kLineasLectura) {
            // The line end goes before each line except the first, which leaves the final one to
            // booFinal.
            if (!bytDatos.isEmpty()) bytDatos += v.strFin;
            bytDatos += strLinea;
        }
        if (v.booFinal) bytDatos += v.strFin;
        const QString strFic = strFichero(QString::fromLatin1(v.strNombre) + ".ini", bytDatos);
        for (const CasoLectura& c : kLecturas) {
            SCOPED_TRACE(std::string(v.strNombre) + " [" + c.strSeccion + "] " + c.strClave);
            // 256 is larger than any expected value here, so no result is cut; the limits are
            // tested in CorteSegunElBuffer.
            EXPECT_EQ(strLeerIni(strFic, strU(c.strSeccion), strU(c.strClave), strU(c.strDefecto), 256),
                      strU(c.strEsperado));
        }
    }
}

TEST_F(IniTest, FicheroQueFaltaDaElDefecto) {
    EXPECT_EQ(strLeerIni(strRuta("no_existe.ini"), "General", "Ruta", "def", 256), "def");
    EXPECT_EQ(strLeerIni(m_dir.path(), "General", "Ruta", "def", 256), "def");  // a folder
}

TEST_F(IniTest, CorteSegunElBuffer) {
    // Repeats the digits 0 to 9 up to the given length. A shorter result is always a prefix of a
    // longer one, so strLargo(255) is exactly what remains of strLargo(300) when cut to 255
    // characters.
    auto strLargo = [](int p_intLong) {
        QString str;
        for (int i = 0; i < p_intLong; ++i) str += QChar(u'0' + i % 10);
        return str;
    };
    const QString strFic = strFichero("largo.ini", "[S]\r\nC300=" + strLargo(300).toLatin1() + "\r\nC1100=" +
                                                       strLargo(1100).toLatin1() + "\r\nComillas=\"" +
                                                       strLargo(300).toLatin1() + "\"\r\n");
    struct Caso { const char* strClave; int intTam; int intEsperado; };
    // The size counts a closing NUL, so at most size - 1 characters come back: 300 characters with
    // size 256 give 255, with size 1024 all 300. Sizes 1 and 0 both give empty text. In the
    // "Comillas" row, cutting before removing the quotes would leave the opening quote in the
    // result.
    const Caso kCasos[] = {
        {"C300", 255, 254},     {"C300", 256, 255},      {"C300", 1024, 300},
        {"C1100", 255, 254},    {"C1100", 256, 255},     {"C1100", 1024, 1023},
        {"Comillas", 256, 255},  // quotes go before the cut
        {"Falta", 255, 254},    {"Falta", 256, 255},     {"Falta", 1024, 1023},  // the default is cut too
        {"C300", 1, 0},         {"C300", 0, 0},
    };
    // As long as C1100, so the "Falta" rows must give the same lengths as the C1100 rows.
    const QString strDefecto = strLargo(1100);
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strClave) + " " + std::to_string(c.intTam));
        EXPECT_EQ(strLeerIni(strFic, "S", c.strClave, strDefecto, c.intTam), strLargo(c.intEsperado));
    }
}

TEST_F(IniTest, ListaDeClaves) {
    const QString strFic = strFichero("claves.ini",
                                      "[Antes]\r\nNo=1\r\n[Claves]\r\nUno=1\r\n; Comentario=no\r\n\r\nDos\r\n"
                                      "  Tres = 3\r\nuno=duplicada\r\n=sin nombre\r\n[Siguiente]\r\nCuatro=4\r\n"
                                      "[claves]\r\nCinco=5\r\n[Vacia]\r\n");
    // Keys come in file order with their own spelling. "Dos" is listed although it has no "=", and
    // the repeated "uno" stays. The comment, the blank line and "=sin nombre" are left out, and so
    // is "Cinco", which belongs to a second section of the same name.
    EXPECT_EQ(lstClavesIni(strFic, "CLAVES"), QStringList({"Uno", "Dos", "Tres", "uno"}));

    // Each name is followed by a NUL: 4 + 4 + 5 + 4 = 17. QStringLiteral takes its length from the
    // literal, so the embedded NULs do not end the string early.
    const QString strLista = QStringLiteral("Uno\0Dos\0Tres\0uno\0");  // 17 characters
    ASSERT_EQ(strLista.size(), 17);
    struct Caso { const char* strSeccion; int intTam; qsizetype lngEsperado; };
    // Two characters are held back when the list does not fit, one when it does. Size 18 holds 17
    // + 1 and returns everything; size 10 returns 8, "Uno" and "Dos" with their NULs. Sizes 2 and
    // 1 leave no room for text.
    const Caso kCasos[] = {
        {"Claves", 4096, 17}, {"Claves", 18, 17},  // the list and its closing NUL fit
        {"Claves", 17, 15},   // otherwise size - 2, the last name cut: "...Tres\0un"
        {"Claves", 10, 8},    {"Claves", 6, 4},   {"Claves", 2, 0}, {"Claves", 1, 0},
        {"Vacia", 4096, 0},   {"Falta", 4096, 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strSeccion) + " " + std::to_string(c.intTam));
        EXPECT_EQ(strLeerClavesIni(strFic, c.strSeccion, c.intTam), strLista.first(c.lngEsperado));
    }
    EXPECT_EQ(strLeerClavesIni(strRuta("no_existe.ini"), "Claves", 4096), QString());
}

TEST_F(IniTest, ListaDeClavesMayorQueElBuffer) {
    QByteArray bytDatos = "[Muchas]\r\n";
    QString strCompleta;
    for (int i = 0; i < 500; ++i) {
        // Padding to four digits makes each entry exactly 10 characters with its NUL, so the full
        // list is 500 * 10 = 5000 and cannot fit in 4096.
        const QString strClave = QString("Clave%1").arg(i, 4, 10, QChar(u'0'));  // 9 characters + NUL
        bytDatos += strClave.toLatin1() + "=x\r\n";
        strCompleta += strClave + QChar(u'\0');
    }
    const QString strFic = strFichero("muchas.ini", bytDatos);
    // lstClavesIni takes no size and must return all 500 names from the same file.
    EXPECT_EQ(lstClavesIni(strFic, "Muchas").size(), 500);
    const QString strLista = strLeerClavesIni(strFic, "Muchas", 4096);
    EXPECT_EQ(strLista, strCompleta.first(4094));
    // 4094 characters hold 409 whole entries (Clave0000 to Clave0408, 4090 characters) and the
    // first 4 of the next.
    EXPECT_TRUE(strLista.endsWith(QStringLiteral("Clave0408\0Clav")));
}

namespace {

// Starting content for the write tests. Windows-1252 assigns no character to 0x81, 0x8D and 0x9D,
// so the "nota" line survives only if untouched lines keep their bytes rather than pass through a
// lossy conversion. The indented "Ruta" line and the blank lines show whether spacing is kept.
const QByteArray kbytBase =
    "; Configuraci\xF3n general\r\n"
    "[Datos]\r\n"
    "  Ruta = vieja   \r\n"
    "; nota \x81\x8D\x9D\xFF raro\r\n"
    "Otra=1\r\n"
    "\r\n"
    "[Mas]\r\n"
    "X=y\r\n"
    "\r\n";

struct CasoEscritura {
    const char* strSeccion;
    const char* strClave;
    const char* strValor;
    QByteArray bytEsperado;
};
// The expected files are written out in full. Replacing "Ruta" drops the indentation and blanks of
// that one line, while the other rows keep them. An added key takes the spelling of the call. In
// the last row the write still succeeds, with "?" in place of the character.
const CasoEscritura kEscrituras[] = {
    {"DATOS", "ruta", "nueva",  // in place, the key spelt as in the file
     "; Configuraci\xF3n general\r\n[Datos]\r\nRuta=nueva\r\n; nota \x81\x8D\x9D\xFF raro\r\nOtra=1\r\n\r\n"
     "[Mas]\r\nX=y\r\n\r\n"},
    {"datos", "Nueva", "v",  // after the section's last non-blank line
     "; Configuraci\xF3n general\r\n[Datos]\r\n  Ruta = vieja   \r\n; nota \x81\x8D\x9D\xFF raro\r\nOtra=1\r\n"
     "Nueva=v\r\n\r\n[Mas]\r\nX=y\r\n\r\n"},
    {"Mas", "Z", "1",
     "; Configuraci\xF3n general\r\n[Datos]\r\n  Ruta = vieja   \r\n; nota \x81\x8D\x9D\xFF raro\r\nOtra=1\r\n"
     "\r\n[Mas]\r\nX=y\r\nZ=1\r\n\r\n"},
    {"Nueva", "K", "v",  // a new section at the end
     "; Configuraci\xF3n general\r\n[Datos]\r\n  Ruta = vieja   \r\n; nota \x81\x8D\x9D\xFF raro\r\nOtra=1\r\n"
     "\r\n[Mas]\r\nX=y\r\n\r\n[Nueva]\r\nK=v\r\n"},
    {"Datos", "Año", "ñú€",  // Windows-1252 on disk
     "; Configuraci\xF3n general\r\n[Datos]\r\n  Ruta = vieja   \r\n; nota \x81\x8D\x9D\xFF raro\r\nOtra=1\r\n"
     "A\xF1o=\xF1\xFA\x80\r\n\r\n[Mas]\r\nX=y\r\n\r\n"},
    {"Datos", "Otra", "Ω",  // a character 1252 lacks
     "; Configuraci\xF3n general\r\n[Datos]\r\n  Ruta = vieja   \r\n; nota \x81\x8D\x9D\xFF raro\r\nOtra=?\r\n"
     "\r\n[Mas]\r\nX=y\r\n\r\n"},
};

}  // namespace

TEST_F(IniTest, EscrituraConservaElResto) {
    for (const CasoEscritura& c : kEscrituras) {
        SCOPED_TRACE(std::string(c.strSeccion) + " " + c.strClave);
        // Each case starts again from kbytBase, so no row sees the change of the one before.
        const QString strFic = strFichero("escritura.ini", kbytBase);
        ASSERT_TRUE(booEscribirIni(strFic, strU(c.strSeccion), strU(c.strClave), strU(c.strValor)));
        EXPECT_EQ(bytLeerFichero(strFic), c.bytEsperado);
    }
    // Nothing but the target may remain after the writes, so any helper file must be gone.
    EXPECT_EQ(lstEntradas(), QStringList({"escritura.ini"}));
}

TEST_F(IniTest, EscrituraPasaACrLf) {
    // Mixed on purpose: LF line ends and an unterminated comment as the last line. One write turns
    // every line end into CR LF and adds the missing one, while the key keeps the file's lower
    // case "k".
    const QString strFic = strFichero("lf.ini", "[A]\nk=1\n; c");
    ASSERT_TRUE(booEscribirIni(strFic, "A", "K", "2"));
    EXPECT_EQ(bytLeerFichero(strFic), "[A]\r\nk=2\r\n; c\r\n");
}

TEST_F(IniTest, EscrituraCreaElFichero) {
    const QString strFic = strRuta("nuevo.ini");
    ASSERT_TRUE(booEscribirIni(strFic, "Sec", "Clave", "valor"));
    // The second write finds the section made by the first and adds to it instead of opening
    // another.
    ASSERT_TRUE(booEscribirIni(strFic, "Sec", "Otra", "2"));
    EXPECT_EQ(bytLeerFichero(strFic), "[Sec]\r\nClave=valor\r\nOtra=2\r\n");
    EXPECT_EQ(strLeerIni(strFic, "sec", "clave", "", 256), "valor");
}

TEST_F(IniTest, EscrituraMantieneLosPermisos) {
    const QString strFic = strFichero("permisos.ini", "[A]\r\nk=1\r\n");
    // Mode 0640. A rewrite that replaced the file with a newly made one, without copying its mode,
    // could change it.
    const QFile::Permissions permisos = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(strFic, permisos));
    ASSERT_TRUE(booEscribirIni(strFic, "A", "k", "2"));
    // QFile::permissions also reports flags for the current user; the mask keeps the nine owner,
    // group and other bits so the comparison is exact.
    const QFile::Permissions mascara = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                       QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                       QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(strFic) & mascara, permisos);
}

TEST_F(IniTest, EscrituraFallidaDejaElFicheroAnterior) {
    const QByteArray bytAnterior = "[A]\r\nk=1\r\n";
    const QString strFic = strFichero("a.ini", bytAnterior);

    // The folder is missing: false, and the folder is not created.
    EXPECT_FALSE(booEscribirIni(strRuta("falta/a.ini"), "A", "k", "2"));
    EXPECT_FALSE(QFileInfo::exists(strRuta("falta")));
    // The path is a folder.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("carpeta"));
    EXPECT_FALSE(booEscribirIni(strRuta("carpeta"), "A", "k", "2"));

    // The disk refuses the bytes halfway (a file size limit stands in for a full disk).
    {
        rlimit limAnterior{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limAnterior), 0);
        // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, the
        // write call fails with an error instead, and that is the path wanted here.
        auto senalAnterior = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = limAnterior;
        // Only the soft limit is lowered, because an unprivileged process can raise it again up to
        // the hard limit. The 20000 character value is well past 4096 bytes.
        lim.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
        const bool booEscrito = booEscribirIni(strFic, "A", "k", QString(20000, u'x'));
        // The limit and the signal handling affect the whole process, so both are put back before
        // any check runs.
        setrlimit(RLIMIT_FSIZE, &limAnterior);
        std::signal(SIGXFSZ, senalAnterior);
        EXPECT_FALSE(booEscrito);
        EXPECT_EQ(bytLeerFichero(strFic), bytAnterior);
    }

    // A folder we may not write in, and a file we may not read (root may do both).
    if (geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_FALSE(booEscribirIni(strFic, "A", "k", "2"));
        // Write access returns before the next step, so that its failure can only come from the
        // unreadable file, and so that the folder can be deleted at the end.
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ASSERT_TRUE(QFile::setPermissions(strFic, QFile::WriteOwner));
        EXPECT_FALSE(booEscribirIni(strFic, "A", "k", "2"));  // rewriting it unread would lose its lines
        // The test itself needs to read the file for the comparison that follows.
        ASSERT_TRUE(QFile::setPermissions(strFic, QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_EQ(bytLeerFichero(strFic), bytAnterior);
    }
    EXPECT_EQ(lstEntradas(), QStringList({"a.ini", "carpeta"}));
}

// A CR or LF in any of the three texts must be refused, alone or paired, at the start, middle or
// end. Written as they are, the section "Datos]\r\n[B" would become two headers, and a value
// holding "[B]" on its own line would create a section that later reads would find.
TEST_F(IniTest, SaltoDeLineaEnSeccionClaveOValorNoSeEscribe) {
    struct Caso { const char* strSeccion; const char* strClave; const char* strValor; };
    const Caso kCasos[] = {
        {"Datos", "Ruta", "x\r\n[B]\r\nRuta=inyectada"},  // would add a section ahead of the real one
        {"Datos", "Ruta", "x\n[B]\nRuta=inyectada"},
        {"Datos", "Ruta", "x\r[B]\rRuta=inyectada"},
        {"Datos", "Nueva", "\r\n"},
        {"Datos", "Ruta\r\n[B]\r\nRuta", "inyectada"},
        {"Datos", "Nueva\n", "v"},
        {"Datos", "\rNueva", "v"},
        {"Datos]\r\n[B", "Ruta", "inyectada"},
        {"B\n", "Ruta", "v"},
        {"\rB", "Ruta", "v"},
    };
    // One path serves all cases, since no call may ever create it.
    const QString strNuevo = strRuta("nuevo.ini");
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(QString::fromUtf8(c.strSeccion).toStdString() + " " + c.strClave + " " + c.strValor);
        const QString strFic = strFichero("saltos.ini", kbytBase);
        EXPECT_FALSE(booEscribirIni(strFic, strU(c.strSeccion), strU(c.strClave), strU(c.strValor)));
        EXPECT_EQ(bytLeerFichero(strFic), kbytBase);
        // kbytBase has no section B, so getting the default back confirms that none was slipped
        // in.
        EXPECT_EQ(strLeerIni(strFic, "B", "Ruta", "d", 256), "d");
        // The same texts are refused when there is no file yet, and the refusal must not leave an
        // empty one behind.
        EXPECT_FALSE(booEscribirIni(strNuevo, strU(c.strSeccion), strU(c.strClave), strU(c.strValor)));
        EXPECT_FALSE(QFileInfo::exists(strNuevo));
    }
    EXPECT_EQ(lstEntradas(), QStringList({"saltos.ini"}));
}

namespace {

// Runs the same test once for each no-space scenario; the parameter selects which one.
class IniSinSitio : public ::testing::TestWithParam<soporte_pruebas::EscenarioSinSitio> {};

}  // namespace

// The key replaced in place, a key added, and a file made new: none may come out short or empty.
TEST_P(IniSinSitio, EscrituraSinSitioDejaElFicheroAnterior) {
    soporte_pruebas::CarpetaSinSitio carpeta(GetParam());
    // A scenario that cannot be set up on this machine gives its reason, and the test is skipped
    // rather than failed.
    if (!carpeta.strNoDisponible().isEmpty()) GTEST_SKIP() << carpeta.strNoDisponible().toStdString();
    struct Caso { const char* strFichero; bool booExiste; const char* strClave; };
    const Caso kCasos[] = {{"a.ini", true, "Ruta"}, {"a.ini", true, "Nueva"}, {"nuevo.ini", false, "Ruta"}};
    const QString strValor(soporte_pruebas::kTamanoSinSitio, u'x');
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strFichero) + " " + c.strClave);
        const QString strFic = carpeta.strRuta(c.strFichero);
        if (c.booExiste) {
            // The starting file is written outside bytEjecutar, and again for each case that needs
            // it.
            ASSERT_TRUE(booEscribirFichero(strFic, kbytBase));
        }
        // The write runs through the scenario's bytEjecutar, and its outcome comes back as text.
        // Comparing with "no escrito" accepts only a call that returned false; any other result
        // fails the test.
        const auto bytResultado = carpeta.bytEjecutar([&] {
            return QByteArray(booEscribirIni(strFic, "Datos", c.strClave, strValor) ? "escrito" : "no escrito");
        });
        EXPECT_EQ(bytResultado, QByteArray("no escrito"));
        if (c.booExiste) {
            EXPECT_EQ(bytLeerFichero(strFic), kbytBase);
        } else {
            EXPECT_FALSE(QFileInfo::exists(strFic));
        }
        // The folder is shared by the three cases, and a.ini is still there from the first two
        // when the "nuevo.ini" case runs. That case must therefore stay last for this list to
        // hold.
        EXPECT_EQ(carpeta.lstEntradas(), QStringList({"a.ini"}));
    }
}

// strNombreEscenario supplies the name of each instance, so a failure report shows which scenario
// broke.
INSTANTIATE_TEST_SUITE_P(Escenarios, IniSinSitio, ::testing::ValuesIn(soporte_pruebas::kEscenariosSinSitio),
                         soporte_pruebas::strNombreEscenario);
