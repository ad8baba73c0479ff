/*
 * Checks the INI paths, the reading and writing of keys, the process launcher and the version
 * suffix against real files and child processes. The fixture gives each test its own temporary
 * folder and points the Windows folder inside it, so the tests do not share files. Boxes are
 * gathered in a RegistroMensajesEnUso, through which a test counts them and compares their title
 * and text. Most checks are tables of cases, with SCOPED_TRACE naming the case that fails.
 */
#include <gtest/gtest.h>

#include "plataforma/Version.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "utilidades_comun/B_Utilidades_Comun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace utilidades_comun::B_Utilidades_Comun;
using plataforma::FinProceso;
using plataforma::Icono;
using plataforma::RegistroMensajesEnUso;
using soporte_pruebas::strU;

namespace {

// A temporary folder that stands for the Windows folder.
class UtilidadesComun : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with paths built
    // on a folder that could not be created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString strWindows() const { return m_dir.path() + QStringLiteral("/Windows/"); }
    QString strRuta(const char* p_szNombre) const { return m_dir.filePath(QString::fromUtf8(p_szNombre)); }

    QTemporaryDir m_dir;
    // Must stay below m_dir: members are initialised in the order they are declared, and this one
    // needs the path of the folder. It is also destroyed first, while the folder still exists.
    EntornoEnUso m_windows{"ZRM_WINDIR", m_dir.path() + QStringLiteral("/Windows")};
};

}  // namespace

TEST_F(UtilidadesComun, RutaINI) {
    // The closing "/" is the one strRutaINI is expected to add, since the current folder is given
    // without it and is written with "/".
    const QString strActual = QDir::currentPath() + QLatin1Char('/');
    struct Caso {
        QString strCarpeta, strFichero, strEsperado;
    };
    const Caso kCasos[] = {
        {" ($windir) ", "ZRM.INI", strWindows() + "ZRM.INI"},  // the token in any case, blanks around
        {"($WINDIR)", " ZRM.INI ", strWindows() + "ZRM.INI"},
        {"", "QH582_2005.ini", strActual + "QH582_2005.ini"},  // the current folder
        {"C:\\ZRM\\", "a.ini", "C:\\ZRM\\a.ini"},               // no second separator
        {"C:\\ZRM", "a.ini", "C:\\ZRM\\a.ini"},
        {"/opt/zrm/", "a.ini", "/opt/zrm/a.ini"},
        {"/opt/zrm", "a.ini", "/opt/zrm/a.ini"},
        {" C:\\ZRM\\", "a.ini", "C:\\ZRM\\a.ini"},
        {"($WINDIR)\\X", "a.ini", "($WINDIR)\\X\\a.ini"},  // the token only as the whole folder
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strCarpeta.toStdString());
        EXPECT_EQ(strRutaINI(c.strCarpeta, c.strFichero), c.strEsperado);
    }
    // The value set for ZRM_WINDIR has no closing "/", while strWindows() has one, so this also
    // checks that the separator is added.
    EXPECT_EQ(strCarpetaWindows(), strWindows());
}

TEST(UtilidadesComunBuffer, RecortarBuffer) {
    struct Caso {
        const char* szBuffer;
        qint32 lngLongitud;
        const char* szEsperado;
    };
    // Blanks count like other characters: 4 of "abc  " keeps one of its two blanks. A length past
    // the end, 9 for "abc", gives the whole text.
    const Caso kCasos[] = {
        {"abc  ", 0, ""}, {"abc  ", -3, ""}, {"abc  ", 2, "ab"}, {"abc  ", 4, "abc "}, {"abc", 9, "abc"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.lngLongitud);
        EXPECT_EQ(strRecortarBuffer(strU(c.szBuffer), c.lngLongitud), strU(c.szEsperado));
    }
}

TEST_F(UtilidadesComun, LeerINI_Carpeta) {
    ASSERT_TRUE(QDir().mkpath(strWindows()));
    // Longer than the reader's buffer of 1024, so the value has to come back cut to 1023
    // characters.
    const QByteArray bytLarga(1500, 'x');
    // The file name, the section and the key XJ04 are written here in a different case from the
    // one asked for below, so the lookup must ignore case in all three. The blanks around the
    // value of XJ04 must be gone when it is read.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(
        strWindows() + "zrm.ini", "[Programas de Ayuda]\r\nXJ04 =  C:\\QH582_2004\\QH582.EXE  \r\nLarga=" + bytLarga +
                                      "\r\nVacia=\r\n"));
    struct Caso {
        const char *szCarpeta, *szFichero, *szClave, *szDefecto;
        QString strEsperado;
    };
    // Vacia exists without a value, so it reads as empty and its default " D " is not used; Falta
    // does not exist and gets that default with its blanks.
    const Caso kCasos[] = {
        // the file is found whatever the case of its name; the value as the profile function gives it
        {"($WINDIR)", "ZRM.INI", "xj04", "", "C:\\QH582_2004\\QH582.EXE"},
        {"($WINDIR)", "ZRM.INI", "Larga", "", QString(1023, QLatin1Char('x'))},  // cut by the buffer
        {"($WINDIR)", "ZRM.INI", "Vacia", " D ", ""},
        {"($WINDIR)", "ZRM.INI", "Falta", " D ", " D "},  // the default untrimmed
        {"($WINDIR)", "NOESTA.INI", "XJ04", "  ", "  "},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.szFichero) + " " + c.szClave);
        EXPECT_EQ(strLeerINI_Carpeta(strU(c.szCarpeta), strU(c.szFichero), strU("PROGRAMAS DE AYUDA"), strU(c.szClave),
                                     strU(c.szDefecto)),
                  c.strEsperado);
    }
}

TEST_F(UtilidadesComun, EscribirINI) {
    // Set up before the first write, so that a box from any of the writes below is counted.
    RegistroMensajesEnUso registro;
    // Unlike LeerINI_Carpeta, this test does not make the Windows folder before using it; the file
    // must be there afterwards all the same.
    EscribirINI_Carpeta(strU(" ($WinDir) "), strU("Nuevo.ini"), strU("Opciones"), strU("Idioma"), strU("E"));
    // The path mixes "/" with a final "\". The file is looked for later as param.ini inside the
    // temporary folder, so the "\" must have been taken as a separator and not as part of the
    // name.
    EscribirINI_Fichero(m_dir.path() + QStringLiteral("\\param.ini"), strU("Parametros"), strU("TIPO_ORIGEN"), strU("I"));
    // File and section differ from the ones just written only in case, so the key must join them:
    // the check below expects one section with both keys.
    EscribirINI_Carpeta(m_dir.path(), strU("PARAM.INI"), strU("PARAMETROS"), strU("Copias"), strU("2"));
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strWindows() + "Nuevo.ini"), QByteArray("[Opciones]\r\nIdioma=E\r\n"));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strRuta("param.ini")),
              QByteArray("[Parametros]\r\nTIPO_ORIGEN=I\r\nCopias=2\r\n"));
    EXPECT_EQ(strLeerINI_Carpeta(strU("($WINDIR)"), strU("nuevo.INI"), strU("OPCIONES"), strU("IDIOMA"), strU("C")), strU("E"));

    // Writes that cannot be done leave the file as it was and say why.
    EscribirINI_Fichero(strRuta("param.ini"), strU("Parametros"), strU("TIPO_ORIGEN"), strU("I\r\n[Otra]"));
    // The value in the write above contains a line break, which would start a section [Otra]
    // inside the file. Here it is the folder that is missing, and the last check of the test makes
    // sure that the failed write did not create it.
    EscribirINI_Carpeta(strRuta("no_existe"), strU("a.ini"), strU("S"), strU("K"), strU("V"));
    // One box for each of the two failed writes, and none from the earlier ones.
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList({strU("Leer INI"), strU("Leer INI")}));
    for (const plataforma::Mensaje& m : registro->Mensajes()) {
        EXPECT_EQ(m.icono, Icono::Informacion);
        EXPECT_FALSE(m.strTexto.isEmpty());
    }
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strRuta("param.ini")),
              QByteArray("[Parametros]\r\nTIPO_ORIGEN=I\r\nCopias=2\r\n"));
    EXPECT_FALSE(QFileInfo::exists(strRuta("no_existe")));
}

TEST_F(UtilidadesComun, LanzarProceso) {
    // A program in a folder with blanks runs as itself: no command text is split.
    ASSERT_TRUE(QDir().mkpath(strRuta("con blancos")));
    const QString strGuion = strRuta("con blancos/escribe y sale.sh");
    // The script writes its first argument to the file named by the second and exits with the
    // third. The pause of 0.2 seconds exposes a launch that returns without waiting: the file
    // would not be there yet.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strGuion, "#!/bin/sh\nsleep 0.2\nprintf %s \"$1\" > \"$2\"\nexit \"$3\"\n"));
    ASSERT_TRUE(QFile::setPermissions(strGuion, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // This file exists but has no permission to run, so it gives "No se puede iniciar", not the
    // "No se encuentra" of a missing program.
    const QString strNoEjecutable = strRuta("sin_permiso.sh");
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strNoEjecutable, "#!/bin/sh\n"));

    struct Caso {
        QString strPrograma;
        QStringList lstArgumentos;
        bool booResultado;
        FinProceso fin;
        QString strTextoCaja;  // empty: no box
    };
    const QString strSalida = strRuta("salida");
    // The argument with quotes, ";" and $HOME must reach the script unchanged, which would not
    // happen if a shell read it on the way. The blanks around the script's path test the trimming
    // of the program name.
    const Caso kCasos[] = {
        {"", {}, true, {}, ""},
        {"   ", {}, true, {}, ""},
        {" " + strGuion + " ", {"a 'b' \"c\"; $HOME", strSalida, "0"}, true, {true, 0}, ""},
        {strGuion, {"x", strSalida, "3"}, true, {true, 3}, ""},  // the exit code is not the result
        {"/no_existe_zrm/programa", {}, false, {}, "No se encuentra el programa '/no_existe_zrm/programa'."},
        {strNoEjecutable, {}, false, {}, "No se puede iniciar el programa '" + strNoEjecutable + "'."},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strPrograma.toStdString() + " " + c.lstArgumentos.join(' ').toStdString());
        // Removed so that the output of the previous case cannot pass for the output of this one.
        QFile::remove(strSalida);
        RegistroMensajesEnUso registro;
        // Starts as if a program had already ended normally, so the cases that run nothing show
        // that the call resets it.
        FinProceso fin{true, -1};
        EXPECT_EQ(booLanzarProceso(c.strPrograma, c.lstArgumentos, true, &fin), c.booResultado);
        EXPECT_EQ(fin.booNormal, c.fin.booNormal);
        EXPECT_EQ(fin.intCodigo, c.fin.intCodigo);
        if (c.strTextoCaja.isEmpty()) {
            EXPECT_EQ(registro->Count(), 0);
        } else {
            // An ASSERT, because the lines below look at the last box and need one to exist.
            ASSERT_EQ(registro->Count(), 1);
            EXPECT_EQ(registro->Ultimo().strTitulo, strU("booLanzarProceso"));
            EXPECT_EQ(registro->Ultimo().strTexto, c.strTextoCaja);
            EXPECT_EQ(registro->Ultimo().icono, Icono::Informacion);
        }
        // Waited for: what the program writes is there on return.
        if (c.booResultado && !c.lstArgumentos.isEmpty()) {
            EXPECT_EQ(QString::fromUtf8(soporte_pruebas::bytLeerFichero(strSalida)), c.lstArgumentos.first());
        }
    }
}

TEST_F(UtilidadesComun, LanzarProcesoSinEsperarVuelveEnseguida) {
    RegistroMensajesEnUso registro;
    const QString strHecho = strRuta("hecho");
    // The child goes on only when the test lets it: a call that waited for it would never come back.
    soporte_pruebas::Compuerta compuerta(strRuta("compuerta"));
    ASSERT_TRUE(compuerta.booValida());
    FinProceso fin{true, 5};
    // With -c, sh takes the first argument after the command text as $0 and the next as $1. The
    // child therefore reads from the gate first and creates the file "hecho" only once that read
    // ends.
    ASSERT_TRUE(booLanzarProceso(strU("/bin/sh"), {strU("-c"), strU("read x < \"$0\"; : > \"$1\""), compuerta.strRuta(), strHecho},
                                 false, &fin));
    // The gate is still closed, so the child cannot have got past its read.
    EXPECT_FALSE(QFileInfo::exists(strHecho));
    EXPECT_FALSE(fin.booNormal);  // nothing is known of its end
    EXPECT_EQ(registro->Count(), 0);
    compuerta.Abrir();
    // Nobody waited for the child, so its file may appear a little after the gate opens; checking
    // at once could fail by chance.
    EXPECT_TRUE(soporte_pruebas::booEsperarFichero(strHecho));
}

namespace {
// A launcher whose wait fails, as the system's would if it could not follow the program to its end.
class LanzadorSinEspera : public plataforma::ILanzadorProcesos {
public:
    // Starts nothing in either case: without waiting it reports success, and with waiting it fills
    // in the reason and fails. The name in the text lets the test see that the reason reaches the
    // box unchanged.
    bool booLanzar(const QString& p_strPrograma, const QStringList&, bool p_booEsperar, QString* p_strError, qint64*,
                   FinProceso*) override {
        if (!p_booEsperar) return true;
        *p_strError = QStringLiteral("No se puede esperar al programa '%1'.").arg(p_strPrograma);
        return false;
    }
};
}  // namespace

TEST_F(UtilidadesComun, ProcesoQueNoSePuedeEsperarEsUnFallo) {
    RegistroMensajesEnUso registro;
    // The launcher in use until now is kept, so that it can be installed again after the two
    // calls.
    std::unique_ptr<plataforma::ILanzadorProcesos> anterior =
        plataforma::InstalarLanzadorProcesos(std::make_unique<LanzadorSinEspera>());
    const bool booEsperando = booLanzarProceso(strU("/bin/true"), {}, true);
    const bool booSinEsperar = booLanzarProceso(strU("/bin/true"), {}, false);
    // Put back before the checks: a failed ASSERT_EQ leaves the test at once, and the replacement
    // would stay installed for the tests that follow.
    plataforma::InstalarLanzadorProcesos(std::move(anterior));
    EXPECT_FALSE(booEsperando);
    EXPECT_TRUE(booSinEsperar);
    // Two calls but one box: the launch without waiting succeeds and has nothing to report.
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("booLanzarProceso"));
    EXPECT_EQ(registro->Ultimo().strTexto, strU("No se puede esperar al programa '/bin/true'."));
}

TEST(UtilidadesComunVersion, VersionEnElTitulo) {
    struct Caso {
        int intMayor, intMenor, intRevision;
        const char *szTitulo, *szUnaVez, *szDosVeces;
    };
    // Revision 0 gives the short form and any other in the table the "Test" form with all three
    // numbers. The empty title shows that the suffix keeps its leading blank.
    const Caso kCasos[] = {
        {1, 0, 0, "Modelo 582", "Modelo 582 (v1.0)", "Modelo 582 (v1.0) (v1.0)"},
        {1, 0, 3, "Modelo 582", "Modelo 582 (Test v1.0.3)", "Modelo 582 (Test v1.0.3) (Test v1.0.3)"},
        {12, 40, 0, "", " (v12.40)", " (v12.40) (v12.40)"},
        {2, 5, 107, "X", "X (Test v2.5.107)", "X (Test v2.5.107) (Test v2.5.107)"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szUnaVez);
        // Lives for one pass of the loop, so each case sees its own version numbers.
        plataforma::VersionEnUso version(c.intMayor, c.intMenor, c.intRevision);
        QString strTitulo = strU(c.szTitulo);
        AgregarVersionTitulo(strTitulo);
        EXPECT_EQ(strTitulo, strU(c.szUnaVez));
        // The suffix is added without looking for an earlier one, so the second call doubles it;
        // callers have to set the caption anew each time.
        AgregarVersionTitulo(strTitulo);
        EXPECT_EQ(strTitulo, strU(c.szDosVeces));
    }
}
