/*
 * Tests the helpers that touch the system: INI files, paths, folders, code pages, pauses and
 * processes. The INI tests work in temporary folders and check what was written either by reading
 * it back through the helper or by comparing the raw bytes. A write returns 1 for success and 0
 * for failure, and a refused or failed write has to leave the former contents exactly as they
 * were. The last test starts a child process and follows it from ended to reaped.
 */
#include "generales/General.h"

#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/sin_sitio.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

using generales::General;

TEST(GeneralIni, LeerValoresCortadosA254) {
    QTemporaryDir dir;
    const QString strIni = dir.filePath("prueba.ini");
    const QString strLargo = QString(300, u'v');
    ASSERT_EQ(General::INI_intEscribirString(strIni, "Opciones", "Largo", strLargo), 1);
    ASSERT_EQ(General::INI_intEscribirString(strIni, "Opciones", "Justo", QString(254, u'j')), 1);
    ASSERT_EQ(General::INI_intEscribirString(strIni, "Opciones", "Idioma", "E"), 1);

    // Reads give at most 254 characters, so Largo loses 46 of its 300 while Justo, exactly at the
    // limit, comes back whole. The default obeys the same limit, as the last check shows.
    EXPECT_EQ(General::INI_strLeerString(strIni, "Opciones", "Largo", ""), QString(254, u'v'));
    EXPECT_EQ(General::INI_strLeerString(strIni, "Opciones", "Justo", ""), QString(254, u'j'));
    EXPECT_EQ(General::INI_strLeerString(strIni, "OPCIONES", "idioma", "C"), "E");
    EXPECT_EQ(General::INI_strLeerString(strIni, "Opciones", "Falta", "C"), "C");
    EXPECT_EQ(General::INI_strLeerString(strIni, "Otra", "Idioma", "C"), "C");
    EXPECT_EQ(General::INI_strLeerString(dir.filePath("no_hay.ini"), "Opciones", "Idioma", "C"), "C");
    EXPECT_EQ(General::INI_strLeerString(strIni, "Opciones", "Falta", QString(300, u'd')),
              QString(254, u'd'));
}

TEST(GeneralIni, RutaConBarrasInvertidas) {
    QTemporaryDir dir;
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(dir.filePath("ZRM.INI"), "[A]\r\nClave=valor\r\n"));
    // Composed with a backslash and another case, as the system's paths are.
    const QString strIni = dir.path() + QStringLiteral("\\zrm.ini");
    // On Linux a backslash is an ordinary character in a name, so the path has to be resolved to
    // the existing ZRM.INI; otherwise the write below would create a second file under the literal
    // name.
    EXPECT_EQ(General::INI_strLeerString(strIni, "A", "Clave", ""), "valor");
    EXPECT_EQ(General::INI_intEscribirString(strIni, "A", "Otra", "x"), 1);
    EXPECT_EQ(General::INI_strLeerString(dir.filePath("ZRM.INI"), "A", "Otra", ""), "x");
    EXPECT_FALSE(QFile::exists(strIni));
}

TEST(GeneralIni, EscribirFallaSinCarpeta) {
    QTemporaryDir dir;
    EXPECT_EQ(General::INI_intEscribirString(dir.filePath("no/hay/x.ini"), "A", "B", "C"), 0);
}

TEST(GeneralIni, SaltoDeLineaNoSeEscribe) {
    QTemporaryDir dir;
    const QString strIni = dir.filePath("saltos.ini");
    const QByteArray bytAnterior = "[A]\r\nClave=valor\r\n";
    for (const char* strSalto : {"\r", "\n", "\r\n"}) {
        // The break in the section, in the key or in the value, each followed by lines of its own.
        for (int intPosicion = 0; intPosicion < 3; ++intPosicion) {
            SCOPED_TRACE(QByteArray(strSalto).toHex().toStdString() + " en " + std::to_string(intPosicion));
            QStringList lst{"A", "Clave", "x"};
            // For position 2 and a line feed, the value becomes x, [B] and Clave=inyectada on
            // three lines, which written as they stand would open a section B. The whole write is
            // refused with 0 instead, and reading from B gives the default d.
            lst[intPosicion] += QString::fromLatin1(strSalto) + "[B]" + strSalto + "Clave=inyectada";
            ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strIni, bytAnterior));
            EXPECT_EQ(General::INI_intEscribirString(strIni, lst[0], lst[1], lst[2]), 0);
            EXPECT_EQ(soporte_pruebas::bytLeerFichero(strIni), bytAnterior);
            EXPECT_EQ(General::INI_strLeerString(strIni, "B", "Clave", "d"), "d");
        }
    }
}

class GeneralIniSinSitio : public ::testing::TestWithParam<soporte_pruebas::EscenarioSinSitio> {};

TEST_P(GeneralIniSinSitio, EscrituraSinSitioDaCeroYDejaElFichero) {
    soporte_pruebas::CarpetaSinSitio carpeta(GetParam());
    // A scenario that the machine cannot offer is skipped with its reason, not counted as a
    // failure.
    if (!carpeta.strNoDisponible().isEmpty()) GTEST_SKIP() << carpeta.strNoDisponible().toStdString();
    const QString strIni = carpeta.strRuta("ZRM.INI");
    const QByteArray bytAnterior = "[A]\r\nClave=valor\r\n";
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strIni, bytAnterior));
    const auto bytResultado = carpeta.bytEjecutar([&] {
        return QByteArray::number(
            General::INI_intEscribirString(strIni, "A", "Clave", QString(soporte_pruebas::kTamanoSinSitio, u'v')));
    });
    EXPECT_EQ(bytResultado, QByteArray("0"));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strIni), bytAnterior);
    // The INI must be alone in the folder, so a failed write may leave no partial file beside it.
    EXPECT_EQ(carpeta.lstEntradas(), QStringList{"ZRM.INI"});
}

INSTANTIATE_TEST_SUITE_P(Escenarios, GeneralIniSinSitio, ::testing::ValuesIn(soporte_pruebas::kEscenariosSinSitio),
                         soporte_pruebas::strNombreEscenario);

TEST(GeneralIni, ClavesDeUnaSeccion) {
    QTemporaryDir dir;
    const QString strIni = dir.filePath("claves.ini");
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(
        strIni, "[S]\r\nUno=1\r\nDos=2\r\n;Nota=x\r\nTres=3\r\n[T]\r\nCuatro=4\r\n"));
    QStringList lst{"viejo"};
    // Names are placed from index 1, after an empty entry 0, and the old contents are dropped. The
    // line starting with a semicolon is a comment and Cuatro belongs to the next section, so the
    // count is 3.
    EXPECT_EQ(General::INI_intLeerSeccion(strIni, "s", lst), 3);
    EXPECT_EQ(lst, (QStringList{"", "Uno", "Dos", "Tres"}));

    EXPECT_EQ(General::INI_intLeerSeccion(strIni, "Falta", lst), 0);
    EXPECT_EQ(lst, (QStringList{"", ""}));
    EXPECT_EQ(General::INI_intLeerSeccion(dir.filePath("no_hay.ini"), "S", lst), 0);
}

TEST(GeneralIni, ListaDeClavesCortada) {
    QTemporaryDir dir;
    const QString strIni = dir.filePath("muchas.ini");
    QByteArray bytIni = "[S]\r\n";
    // 500 names of 9 characters, each with its NUL: 5000 characters, more than the list holds.
    for (int i = 0; i < 500; ++i)
        bytIni += QByteArray("Clave") + QByteArray::number(i).rightJustified(4, '0') + "=x\r\n";
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strIni, bytIni));
    QStringList lst;
    const qint16 intClaves = General::INI_intLeerSeccion(strIni, "S", lst);
    // 4094 characters: 409 whole names and a cut one.
    EXPECT_EQ(intClaves, 410);
    // Names number from 0000 and the list from 1, so entry 409 is Clave0408. Those 409 names take
    // 10 characters each with the NUL, 4090 in all, and the 4 left over hold the start of the next
    // name, which is counted as a key too.
    EXPECT_EQ(lst[409], "Clave0408");
    EXPECT_EQ(lst[410], "Clav");
}

TEST(GeneralFicheros, Existencia) {
    QTemporaryDir dir;
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(dir.filePath("Datos.txt"), "x"));
    struct Caso {
        QString strRuta;
        bool booExiste;
    };
    const Caso kCasos[] = {
        {dir.path(), true},  // a folder counts
        {dir.filePath("Datos.txt"), true},
        {dir.path() + QStringLiteral("\\DATOS.TXT"), true},  // found as the system names it
        {dir.filePath("Otro.txt"), false},
        {dir.filePath("*.txt"), false},  // wildcards name nothing
        {dir.filePath("Dato?.txt"), false},
        {"", false},
        {"   ", false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRuta.toStdString());
        EXPECT_EQ(General::booExisteFile(c.strRuta), c.booExiste);
    }
}

TEST(GeneralFicheros, NombreCorto) {
    QTemporaryDir dir;
    // A blank path yields an empty value; the path that exists and the one that does not both come
    // back as given.
    EXPECT_TRUE(General::strGetShortFileName("  ").booVacio());
    EXPECT_EQ(General::strGetShortFileName(dir.path()).strValor(), dir.path());
    EXPECT_EQ(General::strGetShortFileName("C:\\No\\Hay").strValor(),
              "C:\\No\\Hay");  // unchanged when missing
}

TEST(GeneralCarpetas, LasDeLaPlataforma) {
    QTemporaryDir dir;
    EntornoEnUso win("ZRM_WINDIR", dir.filePath("Windows"));
    EntornoEnUso sys("ZRM_SYSDIR", dir.filePath("System"));
    EntornoEnUso tmp("TMPDIR", dir.filePath("Temporal"));
    QDir().mkpath(dir.filePath("Temporal"));
    // The three results end in a slash, so a file name can be appended directly.
    EXPECT_EQ(General::strGetWindowsDirectory(), dir.filePath("Windows") + "/");
    EXPECT_EQ(General::strGetSystemDirectory(), dir.filePath("System") + "/");
    EXPECT_EQ(General::strGetTempPath(), dir.filePath("Temporal") + "/");
}

TEST(GeneralSistema, PaginasDeCodigo) {
    // "ñ" is 0xF1 in the ANSI page and 0xA4 in the OEM page.
    const QString strAnsi = QStringLiteral("Año ñ");
    const QString strOem = General::strAnsiToOem(strAnsi);
    EXPECT_EQ(strOem.size(), strAnsi.size());
    // The OEM text is still a string: byte 0xA4 is held as the character with that code in
    // Windows-1252, so converting through that page recovers the bytes. One character gives one
    // byte, which keeps the length.
    EXPECT_EQ(plataforma::bytA1252(strOem), QByteArray("A\xA4o \xA4"));
    EXPECT_EQ(General::strOemToAnsi(strOem), strAnsi);
}

TEST(GeneralSistema, NombreDelEquipoYPausa) {
    EXPECT_EQ(General::strGetComputerName(), plataforma::strNombreEquipo());
    EXPECT_FALSE(General::strGetComputerName().isEmpty());
    QElapsedTimer reloj;
    reloj.start();
    General::Parar(60);
    EXPECT_GE(reloj.elapsed(), 60);
    General::Parar(-5);  // ignored
}

TEST(GeneralSistema, VentanaDeUnProceso) {
    const qint32 lngYo = static_cast<qint32>(::getpid());
    // A live process answers with its own number as its window handle, and 0 stands for none.
    EXPECT_EQ(General::lngGetWinHandle(lngYo), lngYo);
    EXPECT_TRUE(General::booIsAppRunning(lngYo));
    EXPECT_EQ(General::lngGetWinHandle(0), 0);
    EXPECT_EQ(General::lngGetWinHandle(-1), 0);
    EXPECT_FALSE(General::booIsAppRunning(-1));

    // A process that has ended but is not yet reaped has no window either.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves with _exit so that it does not run the exit handlers or flush the buffers
    // copied from the test program.
    if (pid == 0) ::_exit(0);
    QByteArray bytEstado;
    // Makes up to 200 waits of 10 ms, about 2 seconds, for the child to end. The state letter in
    // stat follows the name in parentheses, and Z marks a process that has ended but still has its
    // entry.
    for (int i = 0; i < 200; ++i) {
        bytEstado = soporte_pruebas::bytLeerFichero(QStringLiteral("/proc/%1/stat").arg(pid));
        if (bytEstado.contains(") Z")) break;
        plataforma::Parar(10);
    }
    ASSERT_TRUE(bytEstado.contains(") Z"));
    EXPECT_EQ(General::lngGetWinHandle(pid), 0);
    EXPECT_FALSE(General::booIsAppRunning(pid));
    int intEstado = 0;
    // Until this wait the number still names an entry in the process table, so finding it does not
    // prove that the process is alive; the wait removes the entry, and the answer must still be 0.
    ASSERT_EQ(::waitpid(pid, &intEstado, 0), pid);
    EXPECT_EQ(General::lngGetWinHandle(pid), 0);  // gone altogether
}
