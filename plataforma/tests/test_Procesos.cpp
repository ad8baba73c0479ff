/*
 * Checks the launching of programs, the tests for living processes and the opening of documents
 * through a shell. Launches run real programs from /bin, with and without a wait, and are judged
 * by the files they leave, the process id and the reported end. The launcher, the wait and the
 * shell are each replaceable for the whole process: a test that installs its own must put the
 * previous one back, by hand or through a scope object, or later tests would use it. Refusals are
 * checked along with their message and the values they reset.
 */
#include <gtest/gtest.h>

#include "plataforma/Procesos.h"
#include "plataforma/Sistema.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plataforma;

namespace {

const QString kSh = QStringLiteral("/bin/sh");

// Waits for a file that a detached program writes; the program renames it into place when complete.
bool booAparece(const QString& p_strRuta) { return soporte_pruebas::booEsperarFichero(p_strRuta); }

}  // namespace

TEST(Procesos, EsperaHastaQueTermina) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strFichero = dir.filePath(QStringLiteral("hecho"));
    QString strError;
    qint64 lngPid = 0;
    // With "sh -c" the first argument after the script becomes $0, here the file to write. The
    // sleep delays the file, so it can be there right after the call only if the call waited.
    ASSERT_TRUE(booLanzarProceso(kSh, {QStringLiteral("-c"), QStringLiteral("sleep 0.3; echo x > \"$0\""), strFichero},
                                 true, &strError, &lngPid))
        << strError.toStdString();
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strFichero), QByteArray("x\n"));
    EXPECT_GT(lngPid, 0);
    // Waited for and reaped: the id names no process any more.
    EXPECT_FALSE(booProcesoVivo(lngPid));
}

// True means that the program was started and waited for, not that it succeeded: exit code 3 still
// gives true.
TEST(Procesos, CodigoDeSalidaNoEsElResultado) {
    EXPECT_TRUE(booLanzarProceso(kSh, {QStringLiteral("-c"), QStringLiteral("exit 3")}, true));
}

// The caller that asks learns how the program ended; one ended by a signal has no exit code.
TEST(Procesos, FinDelProcesoEsperado) {
    struct Caso {
        const char* szGuion;
        bool booNormal;
        int intCodigo;
    };
    // "$$" is the shell's own id, so the signal ends the very process that was launched.
    const Caso kCasos[] = {
        {"exit 0", true, 0},
        {"exit 3", true, 3},
        {"exit 255", true, 255},
        {"kill -KILL $$", false, 0},
        {"kill -SEGV $$", false, 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szGuion);
        // Filled with the opposite of the expected end and an impossible code, so a structure left
        // untouched fails in both fields.
        FinProceso fin{!c.booNormal, -1};
        QString strError;
        EXPECT_TRUE(booLanzarProceso(kSh, {QStringLiteral("-c"), QString::fromUtf8(c.szGuion)}, true, &strError, nullptr, &fin))
            << strError.toStdString();
        EXPECT_EQ(fin.booNormal, c.booNormal);
        EXPECT_EQ(fin.intCodigo, c.intCodigo);
    }
}

// Without a wait, or when the program cannot be started, nothing is known of its end.
TEST(Procesos, FinDesconocidoSinEspera) {
    // Loaded with a plausible end that the launch must wipe, even though it succeeds.
    FinProceso fin{true, 9};
    ASSERT_TRUE(booLanzarProceso(QStringLiteral("/bin/true"), {}, false, nullptr, nullptr, &fin));
    EXPECT_FALSE(fin.booNormal);
    EXPECT_EQ(fin.intCodigo, 0);
    // Loaded again, as the first launch has already cleared it.
    fin = {true, 9};
    EXPECT_FALSE(booLanzarProceso(QStringLiteral("/no_existe_zrm/programa"), {}, true, nullptr, nullptr, &fin));
    EXPECT_FALSE(fin.booNormal);
    EXPECT_EQ(fin.intCodigo, 0);
}

namespace {
// Answers every launch with what it is told and keeps the programs it was handed.
class LanzadorFalso : public ILanzadorProcesos {
public:
    bool booLanzar(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool, QString* p_strError,
                   qint64*, FinProceso*) override {
        // One text per launch, program and arguments joined by blanks, which makes the record easy
        // to compare.
        m_lstLanzados.append(p_strPrograma + QLatin1Char(' ') + p_lstArgumentos.join(QLatin1Char(' ')));
        // Callers may pass no place for the message.
        if (p_strError) *p_strError = QStringLiteral("sin espera");
        // Refuses even programs that exist, so a true answer to /bin/true could only come from
        // another launcher.
        return false;
    }
    QStringList m_lstLanzados;
};
}  // namespace

TEST(Procesos, LanzadorInstaladoRecibeCadaLanzamiento) {
    auto falso = std::make_unique<LanzadorFalso>();
    // Ownership moves to the installation, so the test keeps a plain pointer to read the record.
    // It is valid until the launcher is replaced below.
    LanzadorFalso* pFalso = falso.get();
    std::unique_ptr<ILanzadorProcesos> anterior = InstalarLanzadorProcesos(std::move(falso));
    QString strError;
    EXPECT_FALSE(booLanzarProceso(QStringLiteral("/bin/true"), {QStringLiteral("a")}, true, &strError));
    EXPECT_EQ(strError, QStringLiteral("sin espera"));
    EXPECT_EQ(pFalso->m_lstLanzados, QStringList({QStringLiteral("/bin/true a")}));
    // Puts back the launcher handed over at installation; the real launch that follows shows that
    // it works again.
    InstalarLanzadorProcesos(std::move(anterior));
    EXPECT_TRUE(booLanzarProceso(QStringLiteral("/bin/true"), {}, true));
}

namespace {
// A wait that gives up at once, as one that cannot follow the program to its end would.
class EsperaQueNoEspera : public IEsperaProceso {
public:
    // Returns with the program still running, which is how the launch finds out that the wait did
    // not reach its end.
    void Esperar(QProcess&) override { ++intLlamadas; }
    int intLlamadas = 0;
};
}  // namespace

// A program that was started but whose end cannot be waited for is a failure, never a success.
TEST(Procesos, ProgramaQueNoSePuedeEsperarEsUnFallo) {
    ServicioEnUso<IEsperaProceso, EsperaQueNoEspera> espera;
    QString strError;
    qint64 lngPid = 0;
    FinProceso fin{true, 9};
    // Five seconds keep the program running well past the return of the wait. The id is still
    // reported, since the program did start, but its end stays unknown.
    EXPECT_FALSE(booLanzarProceso(QStringLiteral("/bin/sleep"), {QStringLiteral("5")}, true, &strError, &lngPid, &fin));
    EXPECT_EQ(strError, QStringLiteral("No se puede esperar al programa '/bin/sleep'."));
    EXPECT_EQ(espera->intLlamadas, 1);
    EXPECT_GT(lngPid, 0);
    EXPECT_FALSE(fin.booNormal);
    // Without a wait the wait in use plays no part.
    EXPECT_TRUE(booLanzarProceso(QStringLiteral("/bin/true"), {}, false));
    EXPECT_EQ(espera->intLlamadas, 1);
}

TEST(Procesos, RutaDelProgramaSinDistinguirMayusculas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strFichero = dir.filePath(QStringLiteral("hecho"));
    // Backslashes and capitals are resolved to /bin/sh. The script's ":" does nothing; its
    // redirection creates the file, which proves that the shell ran.
    ASSERT_TRUE(booLanzarProceso(QStringLiteral("\\BIN\\SH"), {QStringLiteral("-c"), QStringLiteral(": > \"$0\""), strFichero}, true));
    EXPECT_TRUE(QFileInfo::exists(strFichero));
}

TEST(Procesos, ProgramaQueNoSePuedeIniciar) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strSinPermiso = dir.filePath(QStringLiteral("sin_permiso"));
    // Written without execute permission: the file is found but cannot be run, which gives a
    // different message from a missing one.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strSinPermiso, "#!/bin/sh\n"));
    const QString kNoEncuentra = QStringLiteral("No se encuentra el programa '%1'.");
    struct Caso {
        QString strPrograma, strError;
    };
    // An empty name and a folder count as not found, with the name quoted as it was given.
    const Caso kCasos[] = {
        {"/no_existe_zrm/programa", kNoEncuentra.arg("/no_existe_zrm/programa")},
        {"programa_que_no_existe_zrm", kNoEncuentra.arg("programa_que_no_existe_zrm")},
        {"", kNoEncuentra.arg("")},
        {"/tmp", kNoEncuentra.arg("/tmp")},
        {strSinPermiso, QStringLiteral("No se puede iniciar el programa '%1'.").arg(strSinPermiso)},
    };
    for (const Caso& c : kCasos) {
        // Both ways of launching must refuse with the same message.
        for (const bool booEsperar : {true, false}) {
            SCOPED_TRACE(c.strPrograma.toStdString() + (booEsperar ? " esperando" : " sin esperar"));
            QString strError;
            // A value no launch would give, so the 0 checked below must have been written by the
            // failed call.
            qint64 lngPid = -7;
            EXPECT_FALSE(booLanzarProceso(c.strPrograma, {}, booEsperar, &strError, &lngPid));
            EXPECT_EQ(strError, c.strError);
            EXPECT_EQ(lngPid, 0);
        }
    }
}

TEST(Procesos, SinEsperarVuelveEnseguidaYElProgramaSigue) {
    qint64 lngPid = 0;
    QString strError;
    // A call that waited for this program would not come back before the run's time limit.
    ASSERT_TRUE(booLanzarProceso(QStringLiteral("/bin/sleep"), {QStringLiteral("600")}, false, &strError, &lngPid))
        << strError.toStdString();
    // Must stop the test on a bad id, because kill() with 0 would signal the test's own process
    // group. The signal at the end is needed as the program would otherwise outlive the test by
    // minutes.
    ASSERT_GT(lngPid, 0);
    EXPECT_TRUE(booProcesoVivo(lngPid));
    ::kill(static_cast<pid_t>(lngPid), SIGTERM);
}

TEST(Procesos, ArgumentosLleganSinCambios) {
    // Quotes, variables, backquotes, blanks, backslashes and an empty text: a shell that read the
    // command line again would split, expand or drop them.
    const char* kArgumentos[] = {"a b'c", "\"dobles\" y 'simples'", "$HOME `id` ; | & *", "", "  ñandú €  ", "\\n\\"};
    for (const bool booEsperar : {true, false}) {
        for (const char* szArgumento : kArgumentos) {
            SCOPED_TRACE(std::string(szArgumento) + (booEsperar ? " esperando" : " sin esperar"));
            // A new folder for each launch, so a file left by an earlier one cannot be taken for
            // this one's.
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString strFichero = dir.filePath(QStringLiteral("salida"));
            const QString strArgumento = QString::fromUtf8(szArgumento);
            // "sh" fills $0, which makes the argument $1 and the file $2. The script writes to
            // "$2.t" and then renames it, so whoever waits for the file finds it complete.
            ASSERT_TRUE(booLanzarProceso(kSh,
                                         {QStringLiteral("-c"), QStringLiteral("printf %s \"$1\" > \"$2.t\" && mv \"$2.t\" \"$2\""),
                                          QStringLiteral("sh"), strArgumento, strFichero},
                                         booEsperar));
            if (!booEsperar) {
                ASSERT_TRUE(booAparece(strFichero));
            }
            EXPECT_EQ(QString::fromUtf8(soporte_pruebas::bytLeerFichero(strFichero)), strArgumento);
        }
    }
}

TEST(Procesos, ProcesoVivoPorId) {
    struct Caso {
        qint64 lngPid;
        bool booVivo;
    };
    // To kill(), 0 and negative ids mean process groups, so they have to be refused before asking.
    // 2^32 + 1 cut to 32 bits would be 1, a living process.
    const Caso kCasos[] = {
        {QCoreApplication::applicationPid(), true},
        {1, true},  // another user's process still counts
        {0, false},
        {-1, false},
        {-12345, false},
        {(qint64(1) << 32) + 1, false},  // would wrap onto process 1
        {qint64(1) << 22 | 1, false},    // beyond the kernel's largest id
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.lngPid);
        EXPECT_EQ(booProcesoVivo(c.lngPid), c.booVivo);
    }
}

// An ended process that nobody has reaped yet is alive to kill(), but no longer running.
TEST(Procesos, ProcesoTerminadoSinRecogerNoEstaEnEjecucion) {
    EXPECT_TRUE(booProcesoEnEjecucion(QCoreApplication::applicationPid()));
    EXPECT_FALSE(booProcesoEnEjecucion(0));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // _exit leaves at once, without running the exit handlers or flushing the buffers that the
    // child copied from the test.
    if (pid == 0) ::_exit(0);
    bool booZombi = false;
    // Up to 200 looks 10 ms apart, about two seconds, for the child to end.
    for (int i = 0; i < 200 && !booZombi; ++i) {
        // In /proc the state letter follows the program's name in parentheses; Z marks an ended
        // process not yet reaped.
        booZombi = soporte_pruebas::bytLeerFichero(QStringLiteral("/proc/%1/stat").arg(pid)).contains(") Z");
        if (!booZombi) Parar(10);
    }
    ASSERT_TRUE(booZombi);
    EXPECT_TRUE(booProcesoVivo(pid));
    EXPECT_FALSE(booProcesoEnEjecucion(pid));
    int intEstado = 0;
    // Reaping frees the id, so from here on both checks must say no.
    ASSERT_EQ(::waitpid(pid, &intEstado, 0), pid);
    EXPECT_FALSE(booProcesoVivo(pid));
    EXPECT_FALSE(booProcesoEnEjecucion(pid));
}

TEST(Procesos, ShellRegistroGuardaLoAbierto) {
    ShellRegistro registro;
    EXPECT_TRUE(registro.booAbrir(QStringLiteral("https://www.ejemplo.es/ayuda")));
    // The answer changes only what the caller is told: the refused document is recorded too.
    registro.FijarRespuesta(false);
    EXPECT_FALSE(registro.booAbrir(QStringLiteral("/tmp/Ayuda.htm")));
    EXPECT_EQ(registro.Abiertos(), QStringList({QStringLiteral("https://www.ejemplo.es/ayuda"), QStringLiteral("/tmp/Ayuda.htm")}));
}

TEST(Procesos, ShellPorDefectoRehusaHastaQueSeInstalaOtro) {
    // With no shell installed, opening is refused and nothing is launched.
    EXPECT_FALSE(Shell().booAbrir(QStringLiteral("https://www.ejemplo.es")));

    auto registro = std::make_unique<ShellRegistro>();
    // Plain pointer to the record, which stays valid because the shell is handed back below and
    // not destroyed.
    ShellRegistro* pRegistro = registro.get();
    std::unique_ptr<IShell> anterior = InstalarShell(std::move(registro));
    EXPECT_TRUE(Shell().booAbrir(QStringLiteral("doc.pdf")));

    // Installing none returns the shell in use to the caller and brings back the refusing default.
    std::unique_ptr<IShell> devuelto = InstalarShell(nullptr);
    EXPECT_EQ(devuelto.get(), pRegistro);
    EXPECT_EQ(pRegistro->Abiertos(), QStringList({QStringLiteral("doc.pdf")}));
    EXPECT_FALSE(Shell().booAbrir(QStringLiteral("doc.pdf")));
    InstalarShell(std::move(anterior));
}

TEST(Procesos, ShellRegistroEnUsoDevuelveElAnterior) {
    {
        ShellRegistroEnUso registro;
        EXPECT_TRUE(Shell().booAbrir(QStringLiteral("a.htm")));
        EXPECT_EQ(registro->Abiertos(), QStringList({QStringLiteral("a.htm")}));
    }
    // The refusal shows that the end of the block took the recording shell out of use.
    EXPECT_FALSE(Shell().booAbrir(QStringLiteral("a.htm")));
}

// A shell that tells only done or not: the file's open reaches it as the URL's text.
class ShellSoloTexto : public IShell {
public:
    // Only the opening of texts is written here; opening a file comes from the base class, which
    // turns this yes or no into a code.
    bool booAbrir(const QString& p_strDocumentoOUrl) override {
        lstTextos.append(p_strDocumentoOUrl);
        return booRespuesta;
    }
    bool booRespuesta = true;
    QStringList lstTextos;
};

// A file is looked for before any shell is asked: a missing one, a folder or a URL of no local file is
// code 2; an existing one gets the shell's own code, or done or not from a shell that opens texts.
TEST(Procesos, ShellAbreFicheroSoloSiExiste) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strPagina = dir.filePath(QStringLiteral("Ayuda con blancos_E.HTML"));
    QFile fic(strPagina);
    ASSERT_TRUE(fic.open(QIODevice::WriteOnly));
    fic.close();
    // The fragment has a blank and a "#", which have to be encoded for the URL to survive as text.
    QUrl urlPagina = QUrl::fromLocalFile(strPagina);
    urlPagina.setFragment(QStringLiteral("a b#c"), QUrl::DecodedMode);

    ShellRegistro registro;
    // Checked before anything is opened, so that an empty record afterwards shows that none of
    // these reached the shell.
    for (const QUrl& url : {QUrl::fromLocalFile(dir.filePath(QStringLiteral("falta.HTML"))),
                            QUrl::fromLocalFile(dir.path()), QUrl(QStringLiteral("https://www.ejemplo.es/a.HTML")),
                            QUrl()})
        EXPECT_EQ(registro.lngAbrirFichero(url), kShellNoEncontrado) << url.toString().toStdString();
    EXPECT_TRUE(registro.FicherosAbiertos().isEmpty());
    EXPECT_EQ(registro.lngAbrirFichero(urlPagina), kShellHecho);
    registro.FijarCodigoFichero(kShellSinPrograma);
    EXPECT_EQ(registro.lngAbrirFichero(urlPagina), kShellSinPrograma);
    // Two entries: the opening that was refused for want of a program is kept as well.
    EXPECT_EQ(registro.FicherosAbiertos(), QList<QUrl>({urlPagina, urlPagina}));
    // Files and texts are recorded apart.
    EXPECT_TRUE(registro.Abiertos().isEmpty());

    ShellSoloTexto soloTexto;
    EXPECT_EQ(soloTexto.lngAbrirFichero(urlPagina), kShellHecho);
    soloTexto.booRespuesta = false;
    EXPECT_EQ(soloTexto.lngAbrirFichero(urlPagina), kShellFallo);
    ASSERT_EQ(soloTexto.lstTextos.size(), 2);
    // Strict parsing rejects a badly encoded text, so reading back the path with its blanks and
    // the fragment shows that the encoding was right.
    const QUrl urlLeida(soloTexto.lstTextos.first(), QUrl::StrictMode);
    EXPECT_EQ(urlLeida.toLocalFile(), strPagina);
    EXPECT_EQ(urlLeida.fragment(QUrl::FullyDecoded), QStringLiteral("a b#c"));
}
