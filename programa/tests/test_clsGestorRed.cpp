// Workstation presence and locks, with the other workstations in child processes: numbers given out
// and reused, stale locks taken over, exclusive access, the sharing switch of the program INI, and the
// failures of the users folder and of the network database.

#include "programa/clsGestorRed.h"

#include "plataforma/BaseSqlite.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using programa::clsGestorRed;
using soporte_pruebas::strU;

namespace {

// A workstation in a child process: it runs its part on an instance it keeps, reports whether that
// worked, and then waits for the word to end cleanly, unless it is killed first.
class PuestoHijo {
public:
    PuestoHijo() = default;
    // The process and the pipe have a single owner. A copy would kill or wait for the same child
    // twice.
    PuestoHijo(const PuestoHijo&) = delete;
    PuestoHijo& operator=(const PuestoHijo&) = delete;
    // Does nothing after booTerminar, which has already cleared m_pid. When an ASSERT leaves the
    // test early, it keeps the child from staying behind.
    ~PuestoHijo() { Matar(); }

    // One pipe carries the order to end to the child and the other brings its report back. The
    // call blocks until the report arrives, so when it returns true the child's file and locks are
    // in place. On false the child may still be waiting, and the destructor kills it.
    bool booArrancar(const std::function<bool(clsGestorRed&)>& p_fn) {
        int aOrden[2];
        int aAviso[2];
        if (::pipe(aOrden) != 0 || ::pipe(aAviso) != 0) return false;
        // The child gets a copy of the test's memory, so p_fn can use the fixture it captured.
        // What the child changes there, boxes in the message log included, is not seen by the
        // parent.
        m_pid = ::fork();
        // Each side closes the pipe ends it does not use. If the child kept its copy of aOrden[1],
        // its read would not see end of file when the parent goes.
        if (m_pid == 0) {
            ::close(aOrden[1]);
            ::close(aAviso[0]);
            {
                // The inner block matters: ::_exit runs no destructors, so the instance has to go
                // out of scope first for its release to happen. ::_exit is used so that the child
                // does not run the exit handlers and static destructors it inherited from the test
                // program.
                clsGestorRed gestor;
                const char chrBien = p_fn(gestor) ? '1' : '0';
                // When the report cannot be written, the child leaves at once without releasing
                // its instance, and the code 2 tells it apart from a normal end.
                if (::write(aAviso[1], &chrBien, 1) != 1) ::_exit(2);
                char chrOrden = 0;
                // Returns on the word to end, or at end of file when the parent goes.
                [[maybe_unused]] const ssize_t lngLeidos = ::read(aOrden[0], &chrOrden, 1);
            }
            ::_exit(0);
        }
        ::close(aOrden[0]);
        ::close(aAviso[1]);
        m_fdOrden = aOrden[1];
        char chrBien = 0;
        // A child that dies before reporting closes its end, so the read returns 0 and the result
        // is false instead of an endless wait.
        const bool booBien = m_pid > 0 && ::read(aAviso[0], &chrBien, 1) == 1 && chrBien == '1';
        ::close(aAviso[0]);
        return booBien;
    }

    // The child's instance is released as at the program's end; true when it exited normally.
    bool booTerminar() {
        // Without a child, because it was not started or has already ended, there is nothing to
        // end and the result is false.
        if (m_pid <= 0) return false;
        const char chrOrden = 'F';
        const bool booEscrito = ::write(m_fdOrden, &chrOrden, 1) == 1;
        // Waits for the exit, so on return the child's file and rows have been dealt with. If the
        // order could not be written, the child is not waited for here and m_pid is kept for
        // Matar().
        return booEscrito && booEsperar() == 0;
    }

    // A crash: nothing of the instance is released.
    void Matar() {
        // Lets the destructor run after an explicit Matar() or booTerminar() without signalling a
        // process that is no longer ours.
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        // SIGKILL cannot be caught, so no destructor runs in the child. Waiting for it makes sure
        // that the system has dropped its hold on the files before the test goes on. The result is
        // ignored, as a killed process gives -1.
        booEsperar();
    }

private:
    // Gives the child's exit code, or -1 when it was ended by a signal or could not be waited for.
    int booEsperar() {
        int lngEstado = 0;
        // Both members are cleared before waiting, so a second call to booTerminar or Matar finds
        // nothing to do.
        const pid_t pid = std::exchange(m_pid, -1);
        ::close(std::exchange(m_fdOrden, -1));
        if (::waitpid(pid, &lngEstado, 0) != pid || !WIFEXITED(lngEstado)) return -1;
        return WEXITSTATUS(lngEstado);
    }

    // Greater than 0 while there is a child to be waited for.
    pid_t m_pid = -1;
    // Writing end of the order pipe, owned here from the start of the child until booEsperar
    // closes it.
    int m_fdOrden = -1;
};

// Gives each test a temporary folder with the program's folders and its own copy of the network
// database. Child processes work on the same files through the copied paths, so they meet the
// test's own instance as other workstations would.
class GestorRed : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_strPrograma = m_dir.filePath(QStringLiteral("programa"));
        m_strTrabajo = m_dir.filePath(QStringLiteral("trabajo"));
        for (const char* strCarpeta : {"programa", "trabajo", "windows", "system"})
            ASSERT_TRUE(QDir(m_dir.path()).mkdir(QString::fromLatin1(strCarpeta)));
        // The Windows and system folders are redirected through the environment, which child
        // processes inherit. TearDown removes both variables.
        qputenv("ZRM_WINDIR", m_dir.filePath(QStringLiteral("windows")).toLocal8Bit());
        qputenv("ZRM_SYSDIR", m_dir.filePath(QStringLiteral("system")).toLocal8Bit());
        plataforma::FijarCarpetaPrograma(m_strPrograma + QLatin1Char('/'));
        m_strBase = m_strTrabajo + QStringLiteral("/QH582N05.MDB");
        // Tests add and delete rows, so they work on a copy and leave the file named by BASE_RED
        // as it is.
        ASSERT_TRUE(QFile::copy(QStringLiteral(BASE_RED), m_strBase));
    }
    // The instances are locals of the test bodies, so they have been released by the time the
    // program folder is taken away.
    void TearDown() override {
        plataforma::FijarCarpetaPrograma(QString());
        qunsetenv("ZRM_WINDIR");
        qunsetenv("ZRM_SYSDIR");
    }

    // As the start-up does it: the working folder followed by "\_Usuarios", then the shared connection.
    bool booArrancar(clsGestorRed& p_gestor) {
        QString strCarpeta = m_strTrabajo + QStringLiteral("/\\_Usuarios");
        if (!p_gestor.booInicializar(strCarpeta)) return false;
        p_gestor.strBD_RED = m_strBase;
        return p_gestor.booConectarAccesoCompartido();
    }
    // The function keeps a pointer to the fixture, so it is only good while the test runs.
    std::function<bool(clsGestorRed&)> fnArrancar() {
        return [this](clsGestorRed& p_gestor) { return booArrancar(p_gestor); };
    }
    // The list is copied into the function, so callers can pass a temporary. The part fails at the
    // first lock refused, and booArrancar of the child then returns false.
    std::function<bool(clsGestorRed&)> fnArrancarYBloquear(QStringList p_lstNif) {
        return [this, p_lstNif](clsGestorRed& p_gestor) {
            if (!booArrancar(p_gestor)) return false;
            for (const QString& strNif : p_lstNif)
                if (!p_gestor.booBloquear(QStringLiteral("DECLARANTE"), strNif)) return false;
            return true;
        };
    }

    QString strUsuarios() const { return m_strTrabajo + QStringLiteral("/_Usuarios"); }
    // Hidden and system entries are included so that no leftover is missed. A folder that does not
    // exist gives an empty list, the same as one without workstations.
    QStringList lstPresencias() const {
        return QDir(strUsuarios()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // The rows of BLOQUEOS as "OBJETO|VALOR|USUARIO", sorted; one text "sin base" when it cannot be read.
    QStringList lstBloqueos() const {
        // A connection of its own, opened only to read, sees what the workstations have committed
        // and leaves the table as it is.
        plataforma::ConexionSqlite con;
        plataforma::ModoApertura modo;
        modo.booSoloLectura = true;
        plataforma::SentenciaSqlite sen;
        // The special text keeps an unreadable database from passing for an empty table in the
        // checks that expect no rows.
        if (!con.booAbrir(m_strBase, modo) ||
            !con.booPreparar(QStringLiteral("SELECT OBJETO || '|' || VALOR || '|' || USUARIO FROM BLOQUEOS ORDER BY 1"),
                             &sen))
            return {QStringLiteral("sin base")};
        QStringList lst;
        while (sen.booPaso()) lst << sen.strTexto(0);
        return lst;
    }
    // Writes a row past clsGestorRed, for holders that no instance would record under its own
    // name. An INSERT returns no rows, so its first step must already give Fin.
    bool booInsertarFila(const char* p_strValor, const char* p_strUsuario) {
        plataforma::ConexionSqlite con;
        plataforma::SentenciaSqlite sen;
        return con.booAbrir(m_strBase) &&
               con.booPreparar(QStringLiteral("INSERT INTO BLOQUEOS VALUES ('DECLARANTE', ?, ?)"), &sen) &&
               sen.booEnlazarTexto(1, strU(p_strValor)) && sen.booEnlazarTexto(2, strU(p_strUsuario)) &&
               sen.resPaso() == plataforma::ResultadoPaso::Fin;
    }
    // Habilitado is written in each call, the other two only when given, so that a test can leave
    // them missing. It returns nothing because ASSERT needs a void function.
    void EscribirIniPrograma(const char* p_strNombre, const char* p_strHabilitado, const char* p_strTipo = nullptr,
                             const char* p_strCarpeta = nullptr) {
        const QString strIni = m_strPrograma + QLatin1Char('/') + strU(p_strNombre);
        ASSERT_TRUE(plataforma::booEscribirIni(strIni, QStringLiteral("Configuracion Red"), QStringLiteral("Habilitado"),
                                               strU(p_strHabilitado)));
        if (p_strTipo) {
            ASSERT_TRUE(plataforma::booEscribirIni(strIni, QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"),
                                                   strU(p_strTipo)));
        }
        if (p_strCarpeta) {
            ASSERT_TRUE(plataforma::booEscribirIni(strIni, QStringLiteral("Configuracion Red"),
                                                   QStringLiteral("Carpeta Usuarios"), strU(p_strCarpeta)));
        }
    }

    // Collects the boxes of this process. Those of child workstations stay in the child's copy.
    plataforma::RegistroMensajesEnUso m_registro;
    QTemporaryDir m_dir;
    QString m_strPrograma;
    QString m_strTrabajo;
    QString m_strBase;
};

// The expected lists are in order of name, as lstPresencias() returns them.
const QStringList kUno = {QStringLiteral("Usuario_0001.TXT")};
const QStringList kDos = {QStringLiteral("Usuario_0001.TXT"), QStringLiteral("Usuario_0002.TXT")};

TEST_F(GestorRed, NumerosDadosEnOrdenYReutilizadosTrasUnFinLimpio) {
    // Its start has finished before the second one begins, so it is sure to be number 1.
    PuestoHijo primero;
    ASSERT_TRUE(primero.booArrancar(fnArrancarYBloquear({QStringLiteral("11111111H")})));
    EXPECT_EQ(lstPresencias(), kUno);
    {
        // The block ends this instance before the last checks, which expect nothing left.
        clsGestorRed segundo;
        ASSERT_TRUE(booArrancar(segundo));
        EXPECT_TRUE(segundo.booActivo());
        EXPECT_TRUE(segundo.booConectado());
        EXPECT_EQ(lstPresencias(), kDos);
        ASSERT_TRUE(segundo.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("22222222J")));
        // A row names its holder by the presence file, and that is how another workstation finds
        // out whether the holder is still there.
        EXPECT_EQ(lstBloqueos(), (QStringList{strU("DECLARANTE|11111111H|Usuario_0001.TXT"),
                                              strU("DECLARANTE|22222222J|Usuario_0002.TXT")}));

        // The first ends as the program does: its file and its rows go with it.
        ASSERT_TRUE(primero.booTerminar());
        EXPECT_EQ(lstPresencias(), QStringList{QStringLiteral("Usuario_0002.TXT")});
        EXPECT_EQ(lstBloqueos(), QStringList{strU("DECLARANTE|22222222J|Usuario_0002.TXT")});

        PuestoHijo tercero;
        ASSERT_TRUE(tercero.booArrancar(fnArrancarYBloquear({QStringLiteral("33333333P")})));
        // The third workstation takes the free number 1 and not 3: the lowest free number is given
        // out.
        EXPECT_EQ(lstPresencias(), kDos);
        EXPECT_EQ(lstBloqueos(), (QStringList{strU("DECLARANTE|22222222J|Usuario_0002.TXT"),
                                              strU("DECLARANTE|33333333P|Usuario_0001.TXT")}));
        ASSERT_TRUE(tercero.booTerminar());
    }
    EXPECT_EQ(lstPresencias(), QStringList());
    EXPECT_EQ(lstBloqueos(), QStringList());
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(GestorRed, PresenciaCreadaComoLosFicherosDeBloqueo) {
    // The mask only takes permissions away. With 0 the file shows exactly the mode it was created
    // with, whatever the mask of the user running the tests.
    const mode_t intMascara = ::umask(0);
    {
        clsGestorRed gestor;
        // Kept in a variable so that the mask is restored before an ASSERT can leave the test.
        const bool booBien = booArrancar(gestor);
        ::umask(intMascara);
        ASSERT_TRUE(booBien);
        struct stat st = {};
        ASSERT_EQ(::stat(QFile::encodeName(strUsuarios() + QStringLiteral("/Usuario_0001.TXT")).constData(), &st), 0);
        // Readable and writable by all, so that workstations running as other users can open the
        // file as well. The 0777 leaves out the bits that tell the kind of file.
        EXPECT_EQ(st.st_mode & 0777, 0666u);
    }
    ::umask(intMascara);
}

TEST_F(GestorRed, NumeroDeUnPuestoMuertoReutilizadoConSusFilasBorradas) {
    {
        PuestoHijo muerto;
        ASSERT_TRUE(muerto.booArrancar(fnArrancarYBloquear({QStringLiteral("11111111H"), QStringLiteral("22222222J")})));
        muerto.Matar();
    }
    // A crash leaves its file and rows behind, but no longer holds the file.
    EXPECT_EQ(lstPresencias(), kUno);
    // Both rows still name Usuario_0001.TXT, the number that the next workstation is about to
    // take.
    EXPECT_EQ(lstBloqueos().size(), 2);

    clsGestorRed gestor;
    ASSERT_TRUE(booArrancar(gestor));
    EXPECT_EQ(lstPresencias(), kUno);
    // Rows under a reused number would look like locks of the new holder, so they have to go when
    // the number is taken.
    EXPECT_EQ(lstBloqueos(), QStringList());
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));
}

TEST_F(GestorRed, BloqueoDeUnPuestoMuertoTomadoPorElSiguiente) {
    PuestoHijo muerto;
    ASSERT_TRUE(muerto.booArrancar(fnArrancarYBloquear({QStringLiteral("11111111H"), QStringLiteral("22222222J")})));
    clsGestorRed gestor;
    // Started while the other is still alive, so it gets number 2. The dead holder is therefore
    // found when its lock is asked for and not at the start, as in the test before.
    ASSERT_TRUE(booArrancar(gestor));
    muerto.Matar();
    EXPECT_EQ(lstPresencias(), kDos);

    // A leftover from an earlier refusal, to show that a granted lock empties it.
    gestor.strUsuarioenLinea = QStringLiteral("antes");
    // Object and value are trimmed and put in capitals before they are compared, so this is the
    // lock held as DECLARANTE and 11111111H.
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral("declarante"), QStringLiteral(" 11111111h ")));
    EXPECT_EQ(gestor.strUsuarioenLinea, QString());
    // All the dead holder's rows and its file are gone, not only the lock taken.
    EXPECT_EQ(lstBloqueos(), QStringList{strU("DECLARANTE|11111111H|Usuario_0002.TXT")});
    EXPECT_EQ(lstPresencias(), QStringList{QStringLiteral("Usuario_0002.TXT")});

    // The number is free again for the next workstation.
    PuestoHijo siguiente;
    // It takes number 1 and the dead holder's other NIF, which would be refused if that row had
    // stayed.
    ASSERT_TRUE(siguiente.booArrancar(fnArrancarYBloquear({QStringLiteral("22222222J")})));
    EXPECT_EQ(lstPresencias(), kDos);
    ASSERT_TRUE(siguiente.booTerminar());
}

TEST_F(GestorRed, BloqueoDeUnPuestoVivoRechazadoYSuFilaIntacta) {
    PuestoHijo vivo;
    ASSERT_TRUE(vivo.booArrancar(fnArrancarYBloquear({QStringLiteral("11111111H")})));
    clsGestorRed gestor;
    ASSERT_TRUE(booArrancar(gestor));

    EXPECT_FALSE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));
    // After a refusal this tells the caller who holds the lock.
    EXPECT_EQ(gestor.strUsuarioenLinea, QStringLiteral("Usuario_0001.TXT"));
    EXPECT_EQ(lstPresencias(), kDos);
    // Releasing a lock by object and value touches only this workstation's row.
    gestor.Desbloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H"));
    EXPECT_EQ(lstBloqueos(), QStringList{strU("DECLARANTE|11111111H|Usuario_0001.TXT")});
    EXPECT_FALSE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));
    EXPECT_EQ(m_registro->Count(), 0);

    ASSERT_TRUE(vivo.booTerminar());
    // Nothing has to be done here after the holder's clean end: its row went with it.
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));
}

TEST_F(GestorRed, TitularQueNoEsUnFicheroDePresenciaNoSeToca) {
    // A holder read from the lock table never leads to a file: one outside the users folder stays.
    const QString strVictima = m_strTrabajo + QStringLiteral("/victima.txt");
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strVictima, "datos"));
    // Seen from the users folder, this name leads to the file just written one level up. Treated
    // as the presence file of a dead workstation, it would be deleted.
    ASSERT_TRUE(booInsertarFila("11111111H", "../victima.txt"));
    clsGestorRed gestor;
    ASSERT_TRUE(booArrancar(gestor));
    // A holder that is not a presence file cannot be shown to be dead, so its lock stands: the
    // request is refused and the row stays.
    EXPECT_FALSE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));
    EXPECT_EQ(gestor.strUsuarioenLinea, QStringLiteral("../victima.txt"));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strVictima), QByteArray("datos"));
    EXPECT_EQ(lstBloqueos(), QStringList{strU("DECLARANTE|11111111H|../victima.txt")});
}

TEST_F(GestorRed, BloqueosDeUnMismoPuesto) {
    clsGestorRed gestor;
    ASSERT_TRUE(booArrancar(gestor));
    const char* const kFilaNif = "DECLARANTE|11111111H|Usuario_0001.TXT";

    // The same lock twice: both true, one row.
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));
    // After trimming and capitals this is the lock already held, so it is granted again without a
    // second row.
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral(" Declarante "), QStringLiteral("11111111h")));
    EXPECT_EQ(lstBloqueos(), QStringList{strU(kFilaNif)});

    // No value stores "-"; a quote is a value like any other.
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral("OTRO"), QStringLiteral("  ")));
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral("OTRO"), strU("O'Donnell")));
    // The same lock as the line before once in capitals, hence a single O'DONNELL row below.
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral("OTRO"), strU("O'DONNELL")));
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("22222222J")));
    // Sorted by the whole text of the row: 1 comes before 2 in DECLARANTE, and "-" before "O" in
    // OTRO.
    EXPECT_EQ(lstBloqueos(), (QStringList{strU(kFilaNif), strU("DECLARANTE|22222222J|Usuario_0001.TXT"),
                                          strU("OTRO|-|Usuario_0001.TXT"), strU("OTRO|O'DONNELL|Usuario_0001.TXT")}));

    gestor.Desbloquear(QStringLiteral("declarante"), QStringLiteral("22222222j"));
    EXPECT_EQ(lstBloqueos(), (QStringList{strU(kFilaNif), strU("OTRO|-|Usuario_0001.TXT"),
                                          strU("OTRO|O'DONNELL|Usuario_0001.TXT")}));
    // An object without a value: every lock of that object this workstation holds.
    gestor.Desbloquear(QStringLiteral("OTRO"), QString());
    EXPECT_EQ(lstBloqueos(), QStringList{strU(kFilaNif)});
    // Neither object nor value: all the locks of this workstation are released.
    gestor.Desbloquear(QString(), QString());
    EXPECT_EQ(lstBloqueos(), QStringList());
    EXPECT_EQ(m_registro->Count(), 0);

    // An empty object means "all" when releasing, but locking needs one. A blank counts as empty
    // and nothing is stored.
    EXPECT_FALSE(gestor.booBloquear(QStringLiteral("  "), QStringLiteral("11111111H")));
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("Debe especificar el Objeto que desea bloquear."));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("Red"));
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Exclamacion);
    EXPECT_EQ(lstBloqueos(), QStringList());
}

TEST_F(GestorRed, ExclusivoRechazadoMientrasOtroPuestoEstaConectado) {
    PuestoHijo otro;
    ASSERT_TRUE(otro.booArrancar(fnArrancarYBloquear({QStringLiteral("11111111H")})));
    clsGestorRed gestor;
    ASSERT_TRUE(booArrancar(gestor));
    ASSERT_TRUE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("22222222J")));

    // Refused without a box: the return value is all the caller gets.
    EXPECT_FALSE(gestor.booConectarAccesoExclusivo());
    EXPECT_EQ(m_registro->Count(), 0);
    // Back to shared: connected, its own locks released by the change, the other's kept.
    EXPECT_TRUE(gestor.booConectado());
    EXPECT_EQ(lstBloqueos(), QStringList{strU("DECLARANTE|11111111H|Usuario_0001.TXT")});
    // The attempt gave up this workstation's locks even though it failed, so a caller that still
    // needs one has to ask for it again.
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("22222222J")));
    EXPECT_FALSE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));
}

TEST_F(GestorRed, ExclusivoVaciaLosBloqueosYExcluyeALosDemas) {
    // A row whose holder has no presence file. Exclusive access must clear it along with the rows
    // of the workstation that asks for it.
    ASSERT_TRUE(booInsertarFila("99999999R", "Usuario_0007.TXT"));
    clsGestorRed gestor;
    ASSERT_TRUE(booArrancar(gestor));
    ASSERT_TRUE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));

    ASSERT_TRUE(gestor.booConectarAccesoExclusivo());
    EXPECT_TRUE(gestor.booConectado());
    {
        // Nobody else connects meanwhile: the start-up of another workstation fails.
        PuestoHijo otro;
        // False is the child's own report. The child then waits with its instance until the block
        // ends and the destructor kills it.
        EXPECT_FALSE(otro.booArrancar(fnArrancar()));
    }
    EXPECT_EQ(m_registro->Count(), 0);
    // Back to shared before reading the table: while access is exclusive, lstBloqueos() could not
    // open the database.
    ASSERT_TRUE(gestor.booConectarAccesoCompartido());
    EXPECT_EQ(lstBloqueos(), QStringList());
}

// The sharing switch of the program INI, "QH582_2005.INI" in the program folder however it is spelt.
struct CasoIni {
    const char* strDescripcion;
    const char* strFichero;  // nullptr: no INI at all
    const char* strHabilitado;
    const char* strTipo;  // [Instalacion] TipoInstalacion; nullptr: missing
    // When false, connecting and locking still succeed, but without a presence file or rows.
    bool booCompartido;   // presence file and database in use
    const char* strAviso;  // start of the box, or "" for none
};
// Only NO, in capitals or not and with blanks around it, can switch sharing off. Another value
// such as "1" leaves it on. NO is overruled, with a box, when the installation type is RED, but
// holds when the type is LOCAL or missing. An INI with another name is not read for this.
const CasoIni kCasosIni[] = {
    {"sin INI", nullptr, nullptr, nullptr, true, ""},
    {"SI escrito en minúsculas con blancos", "qh582_2005.ini", "  si ", nullptr, true, ""},
    {"un valor que no decide", "QH582_2005.INI", "1", nullptr, true, ""},
    {"NO en una instalación local", "QH582_2005.INI", "NO", "LOCAL", false,
     "La Aplicación se ejecutará sin gestión de usuarios en Red.\r\n\r\nComprobar configuración en: '"},
    {"NO sin tipo de instalación", "QH582_2005.INI", " no", nullptr, false,
     "La Aplicación se ejecutará sin gestión de usuarios en Red."},
    {"NO en una instalación en red", "QH582_2005.INI", "NO", "RED", true,
     "En una instalación en Red la gestión de usuarios no se puede desactivar.\r\n\r\nComprobar configuración en: '"},
    {"NO en otro INI de la carpeta", "OTRO.INI", "NO", "LOCAL", true, ""},
};

TEST_F(GestorRed, InterruptorDelIniDelPrograma) {
    for (const CasoIni& c : kCasosIni) {
        SCOPED_TRACE(c.strDescripcion);
        // Removes the INI of the case before. The users folder goes too, so that finding it later
        // shows that this case created it.
        QDir(m_strPrograma).removeRecursively();
        QDir(strUsuarios()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_strPrograma));
        if (c.strFichero) EscribirIniPrograma(c.strFichero, c.strHabilitado, c.strTipo);
        m_registro->Limpiar();
        {
            clsGestorRed gestor;
            ASSERT_TRUE(booArrancar(gestor));
            EXPECT_TRUE(gestor.booActivo());
            EXPECT_TRUE(gestor.booConectado());
            // The users folder is created either way.
            EXPECT_TRUE(QFileInfo(strUsuarios()).isDir());
            EXPECT_EQ(lstPresencias(), c.booCompartido ? kUno : QStringList());
            // The caller gets true in either mode. Only the number of rows tells whether the lock
            // was really written.
            EXPECT_TRUE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));
            EXPECT_EQ(lstBloqueos().size(), c.booCompartido ? 1 : 0);
            // Granted at once, as there is no other workstation. Done before counting the boxes,
            // so that a second notice from changing the access would be noticed.
            EXPECT_TRUE(gestor.booConectarAccesoExclusivo());
            if (*c.strAviso) {
                ASSERT_EQ(m_registro->Count(), 1);
                const plataforma::Mensaje msg = m_registro->Ultimo();
                EXPECT_TRUE(msg.strTexto.startsWith(strU(c.strAviso))) << msg.strTexto.toStdString();
                // The box names the deciding file.
                EXPECT_TRUE(msg.strTexto.endsWith(m_strPrograma + QLatin1Char('/') + strU(c.strFichero) +
                                                  QStringLiteral("'.")))
                    << msg.strTexto.toStdString();
                EXPECT_EQ(msg.strTitulo, QStringLiteral("Zarviako Tenru Oltandia"));
                EXPECT_EQ(msg.icono, plataforma::Icono::Exclamacion);
            } else {
                EXPECT_EQ(m_registro->Count(), 0);
            }
        }
        // Checked after the instance is gone: its presence file and the rows it held must have
        // gone too.
        EXPECT_EQ(lstPresencias(), QStringList());
        EXPECT_EQ(lstBloqueos(), QStringList());
    }
}

TEST_F(GestorRed, SinCompartirNoSeAbreLaBaseDeRed) {
    EscribirIniPrograma("QH582_2005.INI", "NO");
    clsGestorRed gestor;
    QString strCarpeta;
    ASSERT_TRUE(gestor.booInicializar(strCarpeta));
    // A path without a file: if connecting tried to open it, the call below would fail.
    gestor.strBD_RED = m_dir.filePath(QStringLiteral("no_existe.mdb"));
    EXPECT_TRUE(gestor.booConectarAccesoCompartido());
    // With sharing on, an empty object is refused with a box. Here the request is granted before
    // its arguments matter.
    EXPECT_TRUE(gestor.booBloquear(QString(), QString()));
    // Neither the caller nor the INI names a folder: the program folder's "_Usuarios".
    EXPECT_TRUE(QFileInfo(m_strPrograma + QStringLiteral("/_Usuarios")).isDir());
    EXPECT_FALSE(QFileInfo::exists(gestor.strBD_RED));
    // The only box is the notice that sharing is switched off. The connection and the lock add
    // none.
    EXPECT_EQ(m_registro->Count(), 1);
}

TEST_F(GestorRed, CarpetaDeUsuarios) {
    // The INI's folder when the caller gives none; the caller's otherwise.
    const QString strDelIni = m_dir.filePath(QStringLiteral("del_ini"));
    // The blanks at the end of the folder in the INI must be dropped, as the check below looks for
    // the file under the trimmed name.
    EscribirIniPrograma("QH582_2005.INI", "SI", nullptr, (strDelIni + QStringLiteral("  ")).toUtf8().constData());
    {
        clsGestorRed gestor;
        QString strCarpeta = QStringLiteral("   ");
        ASSERT_TRUE(gestor.booInicializar(strCarpeta));
        // The argument comes back trimmed, here empty. The folder taken from the INI is not
        // written into it.
        EXPECT_EQ(strCarpeta, QString());
        EXPECT_TRUE(QFileInfo::exists(strDelIni + QStringLiteral("/Usuario_0001.TXT")));
    }
    {
        clsGestorRed gestor;
        // The INI still names its own folder, but a folder given by the caller goes first.
        QString strCarpeta = QStringLiteral(" ") + strUsuarios() + QStringLiteral(" ");
        ASSERT_TRUE(gestor.booInicializar(strCarpeta));
        EXPECT_EQ(strCarpeta, strUsuarios());
        EXPECT_EQ(lstPresencias(), kUno);
    }
    // Empty for two reasons: the first instance took its file away when it ended, and the second
    // did not write there.
    EXPECT_EQ(QDir(strDelIni).entryList(QDir::Files), QStringList());
}

TEST_F(GestorRed, CarpetaDeUsuariosQueNoSePuedeEscribir) {
    // A file where the folder's parent should be: nothing can be created below it, not even by root.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(m_dir.filePath(QStringLiteral("fichero")), "x"));
    const QString strCarpeta = m_dir.filePath(QStringLiteral("fichero/_Usuarios"));
    clsGestorRed gestor;
    // A copy, because booInicializar changes its argument and the original is needed for the
    // expected text.
    QString strArgumento = strCarpeta;
    EXPECT_FALSE(gestor.booInicializar(strArgumento));
    EXPECT_FALSE(gestor.booActivo());
    ASSERT_EQ(m_registro->Count(), 1);
    const plataforma::Mensaje msg = m_registro->Ultimo();
    const QString strInicio = QStringLiteral("No se puede crear el fichero de usuario en la carpeta '") + strCarpeta +
                              QStringLiteral("'.\r\n");
    EXPECT_TRUE(msg.strTexto.startsWith(strInicio)) << msg.strTexto.toStdString();
    // Something must follow the line break, so that the user is told more than the name of the
    // folder.
    EXPECT_GT(msg.strTexto.size(), strInicio.size());
    EXPECT_EQ(msg.strTitulo, QStringLiteral("Crear Usuario"));

    m_registro->Limpiar();
    // The database is a good one, so the refusal below can only come from the workstation not
    // being registered.
    gestor.strBD_RED = m_strBase;
    EXPECT_FALSE(gestor.booConectarAccesoCompartido());
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("No se puede conectar si el usuario no está dado de alta."));
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
}

TEST_F(GestorRed, BaseDeRedQueNoSePuedeAbrir) {
    // Long enough to hold a database header, but filled with "x", so it is told apart by its
    // content and not by its size.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(m_dir.filePath(QStringLiteral("texto.mdb")),
                                                    QByteArray(4096, 'x')));
    struct CasoBase {
        const char* strDescripcion;
        QString strRuta;
        const char* strAviso;  // start of the box; "" for none
    };
    const CasoBase kCasos[] = {
        {"sin nombre", QString(), "Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"},
        {"no existe", m_dir.filePath(QStringLiteral("no_existe.mdb")), "No se puede abrir la base de datos."},
        {"no es una base de datos", m_dir.filePath(QStringLiteral("texto.mdb")),
         "El fichero no es una base de datos o está dañado."},
    };
    // One instance goes through all the cases, so a failed connection must not get in the way of
    // the next attempt.
    clsGestorRed gestor;
    QString strCarpeta;
    ASSERT_TRUE(gestor.booInicializar(strCarpeta));
    for (const CasoBase& c : kCasos) {
        SCOPED_TRACE(c.strDescripcion);
        m_registro->Limpiar();
        gestor.strBD_RED = c.strRuta;
        EXPECT_FALSE(gestor.booConectarAccesoCompartido());
        EXPECT_FALSE(gestor.booConectado());
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_TRUE(m_registro->Ultimo().strTexto.startsWith(strU(c.strAviso))) << m_registro->Ultimo().strTexto.toStdString();
        // Unlike with sharing switched off, a lock without a connection is refused here: the
        // network database is meant to be used and cannot be.
        EXPECT_FALSE(gestor.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));
    }

    // Held exclusively by another workstation: no box here, the start-up reports it.
    m_registro->Limpiar();
    plataforma::ConexionSqlite conOtra;
    plataforma::ModoApertura modo;
    // SQLite's locks also hold between two connections of the same process, so no child is needed
    // to keep the file busy.
    modo.booExclusivo = true;
    ASSERT_TRUE(conOtra.booAbrir(m_strBase, modo));
    gestor.strBD_RED = m_strBase;
    EXPECT_FALSE(gestor.booConectarAccesoCompartido());
    EXPECT_FALSE(gestor.booConectado());
    // A busy database is told only by the return value, whereas the three cases above each give a
    // box.
    EXPECT_EQ(m_registro->Count(), 0);
    conOtra.cerrar();
    // The same instance connects once the file is free, without being initialised again.
    EXPECT_TRUE(gestor.booConectarAccesoCompartido());
}

}  // namespace
