/*
 * Checks how clsFicheroUnico reserves the first free numbered file name in a folder and holds it
 * against other objects and processes. A name is prefix, code and extension; strCrear tries codes
 * upwards from a start value and keeps the file it gets open. What makes a name taken is that
 * somebody holds it, not that the file exists. booCerrar gives up the hold and keeps file and
 * names, while booBorrar and the destructor also delete the file unless another holder has it.
 * OtroProceso supplies competing processes, driven through two pipes.
 */
#include "generales/clsFicheroUnico.h"

#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

using generales::clsFicheroUnico;

namespace {

// The length 5 counts prefix and code but not the extension, so ABC leaves two digits, 00 to 99.
// Most tests share these arguments and therefore compete for the same names.
QString strCrearABC(clsFicheroUnico& p_f, const QString& p_strCarpeta,
                    const plataforma::Variante& p_varInicio = {}) {
    return p_f.strCrear(p_strCarpeta, QStringLiteral("ABC"), qint16(5), QStringLiteral("TXT"), p_varInicio);
}

// A child process that takes a slot, tells its code and holds the slot until told to end.
class OtroProceso {
public:
    // With p_booEsperarSalida the child waits for a start byte before it asks for its slot.
    OtroProceso(const QString& p_strCarpeta, bool p_booEsperarSalida = false) {
        // fdAviso carries the code from child to parent; fdOrden carries the start and end bytes
        // from parent to child.
        int fdAviso[2];
        int fdOrden[2];
        // On failure m_pid stays -1 and Terminar returns false.
        if (::pipe(fdAviso) != 0 || ::pipe(fdOrden) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fdAviso[0]);
            ::close(fdOrden[1]);
            char chr = 0;
            // End of file or an error instead of the byte ends the child with status 2, which
            // Terminar reports as false.
            if (p_booEsperarSalida && ::read(fdOrden[0], &chr, 1) != 1) ::_exit(2);
            clsFicheroUnico f;
            strCrearABC(f, p_strCarpeta);
            // The newline marks the end of the code, so a child that took no slot still sends a
            // line and the parent does not wait in vain.
            const QByteArray bytCodigo = f.strCodigo().toLatin1() + '\n';
            if (::write(fdAviso[1], bytCodigo.constData(), bytCodigo.size()) != bytCodigo.size()) ::_exit(2);
            // The child blocks here with its file open, which is what keeps the slot taken for the
            // parent.
            if (::read(fdOrden[0], &chr, 1) != 1) ::_exit(2);
            // The delete is explicit because _exit runs no destructors. _exit also keeps the child
            // from returning into the test and removing the parent's temporary folder.
            f.booBorrar();
            ::_exit(0);
        }
        ::close(fdAviso[1]);
        ::close(fdOrden[0]);
        m_fdAviso = fdAviso[0];
        m_fdOrden = fdOrden[1];
    }
    // Harmless after an explicit Terminar, which leaves m_pid at -1.
    ~OtroProceso() { Terminar(); }

    // Meant for a child built with p_booEsperarSalida, which reads two bytes: this one starts it
    // and the one from Terminar ends it. Without this call, Terminar would wait for a child that
    // is still waiting for its second byte.
    void Salir() { Escribir(); }
    // The code the child took ("" when it took none).
    QString strCodigo() {
        // Reading blocks until the child has made its attempt, so on return its slot is already
        // decided. The line is consumed, so the code can be asked for once.
        QByteArray byt;
        char chr = 0;
        while (::read(m_fdAviso, &chr, 1) == 1 && chr != '\n') byt += chr;
        return QString::fromLatin1(byt);
    }
    // Lets the child release its slot and end; true when it ended well.
    bool Terminar() {
        if (m_pid <= 0) return false;
        Escribir();
        // The start value -1 does not read as a normal exit, so a failed waitpid gives false.
        int intEstado = -1;
        ::waitpid(m_pid, &intEstado, 0);
        ::close(m_fdAviso);
        ::close(m_fdOrden);
        m_pid = -1;
        return WIFEXITED(intEstado) && WEXITSTATUS(intEstado) == 0;
    }

private:
    void Escribir() {
        const char chr = 1;
        // ADD_FAILURE records the failure without leaving the function, so Terminar still goes on
        // to collect the child.
        if (::write(m_fdOrden, &chr, 1) != 1) ADD_FAILURE() << "no se pudo avisar al otro proceso";
    }

    // Positive in the parent while there is a child to wait for, -1 before and after.
    pid_t m_pid = -1;
    int m_fdAviso = -1;
    int m_fdOrden = -1;
};

}  // namespace

TEST(clsFicheroUnico, PrimerNombreLibre) {
    QTemporaryDir dir;
    clsFicheroUnico f;
    const QString strNombre = strCrearABC(f, dir.path());
    EXPECT_EQ(strNombre, dir.path() + "\\ABC00.TXT");  // the folder text ends in its separator
    EXPECT_EQ(f.strPath(), dir.path() + "\\");
    EXPECT_EQ(f.strFileName(), "ABC00.TXT");
    EXPECT_EQ(f.strCodigo(), "00");
    EXPECT_TRUE(f.booAbierto());
    // The returned text joins folder and name with a backslash, yet the file lies inside the
    // folder, so the disk checks build their own path.
    const QString strFichero = dir.filePath("ABC00.TXT");
    ASSERT_TRUE(QFileInfo(strFichero).isFile());
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(strFichero).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Another object of this process finds the name taken.
    clsFicheroUnico g;
    EXPECT_EQ(strCrearABC(g, dir.path()), dir.path() + "\\ABC01.TXT");

    // The search begins at the given code: 07 is taken although 02 to 06 are free.
    clsFicheroUnico h;
    EXPECT_EQ(strCrearABC(h, dir.path(), qint32(7)), dir.path() + "\\ABC07.TXT");
}

TEST(clsFicheroUnico, CodigoMayorQueSuAncho) {
    QTemporaryDir dir;
    clsFicheroUnico f;
    // Only the last two digits of 150 fit, so the first attempt is ABC50.
    EXPECT_EQ(f.strCrear(dir.path(), QStringLiteral("ABC"), qint16(5), {}, qint32(150)),
              dir.path() + "\\ABC50");
    // Taken: 151 is above the largest code of two digits.
    clsFicheroUnico g;
    EXPECT_EQ(g.strCrear(dir.path(), QStringLiteral("ABC"), qint16(5), {}, qint32(150)), "");
    EXPECT_FALSE(g.booAbierto());
}

TEST(clsFicheroUnico, SeAcabanLosCodigos) {
    QTemporaryDir dir;
    clsFicheroUnico a;
    clsFicheroUnico b;
    clsFicheroUnico c;
    EXPECT_EQ(a.strCrear(dir.path(), QStringLiteral("AB"), qint16(3)), dir.path() + "\\AB0");
    EXPECT_EQ(b.strCrear(dir.path(), QStringLiteral("AB"), qint16(3), {}, qint32(8)), dir.path() + "\\AB8");
    // Code 8 is taken, so the search moves on to 9, the last code of one digit.
    EXPECT_EQ(c.strCrear(dir.path(), QStringLiteral("AB"), qint16(3), {}, qint32(8)), dir.path() + "\\AB9");
    clsFicheroUnico d;
    // After 9 the search stops. It does not wrap round to 1 to 7, which are still free.
    EXPECT_EQ(d.strCrear(dir.path(), QStringLiteral("AB"), qint16(3), {}, qint32(8)), "");
}

TEST(clsFicheroUnico, SinNombrePosible) {
    QTemporaryDir dir;
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(dir.filePath("fichero"), ""));
    struct Caso {
        const char* szCaso;
        QString strCarpeta;
        const char* szPrefijo;
        int intLongitud;
    };
    // The rows fail for different reasons. ABCDE in length 5 leaves no digit for the code, while
    // ../A in length 6 would leave two, so there it is the path in the prefix that is refused.
    const Caso kCasos[] = {
        {"prefijo tan largo como el nombre", dir.path(), "ABCDE", 5},
        {"prefijo mas largo", dir.path(), "ABCDEF", 5},
        {"longitud 0", dir.path(), "", 0},
        {"sin carpeta", "  ", "ABC", 5},
        {"carpeta que no existe", dir.filePath("no_hay"), "ABC", 5},
        {"un fichero como carpeta", dir.filePath("fichero"), "ABC", 5},
        {"prefijo fuera de la carpeta", dir.path(), "../A", 6},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        clsFicheroUnico f;
        EXPECT_EQ(f.strCrear(c.strCarpeta, QString::fromUtf8(c.szPrefijo), qint16(c.intLongitud)), "");
        EXPECT_FALSE(f.booAbierto());
    }
    // No failed attempt may leave a file behind; only the one written above remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"fichero"});
}

TEST(clsFicheroUnico, CarpetaSinPermisoDeEscritura) {
    // Permission bits do not stop root, so the call would succeed and the test would mean nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    clsFicheroUnico f;
    EXPECT_EQ(f.strCrear(dir.path(), QStringLiteral("A"), qint16(9)), "");
    // Write permission comes back before the QTemporaryDir destructor removes the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(clsFicheroUnico, ArgumentoQueNoConvierte) {
    QTemporaryDir dir;
    clsFicheroUnico f;
    EXPECT_EQ(f.strCrear(dir.path(), QStringLiteral("XY"), QStringLiteral("cinco")), "");
    // The arguments before it were applied.
    EXPECT_EQ(f.strPrefijo(), "XY");
    EXPECT_EQ(f.strPath(), dir.path() + "\\");
}

TEST(clsFicheroUnico, Extension) {
    struct Caso {
        const char* strEntrada;
        const char* strExt;
    };
    // A missing dot is added, and blank text or a lone dot is ignored. With a leading dot a second
    // dot is refused, so .tar.gz is ignored although tar.gz is accepted.
    const Caso kCasos[] = {
        {"txt", ".txt"}, {".txt", ".txt"}, {".tar.gz", ""}, {"tar.gz", ".tar.gz"},
        {".", ""},       {"  ", ""},       {"", ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        clsFicheroUnico f;
        f.strFileExt(c.strEntrada);
        EXPECT_EQ(f.strFileExt(), QString::fromUtf8(c.strExt));
    }
    clsFicheroUnico f;
    f.strFileExt("txt");
    f.strFileExt(" ");  // once set it cannot be cleared
    EXPECT_EQ(f.strFileExt(), ".txt");
}

TEST(clsFicheroUnico, Carpeta) {
    clsFicheroUnico f;
    // Blanks around the folder are trimmed and a backslash is added unless the text already ends
    // in a separator, as /tmp/ does.
    f.strPath(" /tmp/datos ");
    EXPECT_EQ(f.strPath(), "/tmp/datos\\");
    f.strPath("   ");
    EXPECT_EQ(f.strPath(), "/tmp/datos\\");
    f.strPath("/tmp/");
    EXPECT_EQ(f.strPath(), "/tmp/");
}

TEST(clsFicheroUnico, AbiertoNoCreaOtro) {
    QTemporaryDir dir;
    clsFicheroUnico f;
    strCrearABC(f, dir.path());
    // An empty result here does not mean that nothing is open: the object refuses a second file
    // and keeps its first one.
    EXPECT_EQ(strCrearABC(f, dir.path()), "");
    EXPECT_TRUE(f.booAbierto());
    EXPECT_EQ(f.strFileName(), "ABC00.TXT");
}

TEST(clsFicheroUnico, FicheroAbandonadoSeReutiliza) {
    QTemporaryDir dir;
    const QString strFichero = dir.filePath("ABC00.TXT");
    // The file exists but nobody holds it, so its name counts as free and the old content is
    // dropped.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strFichero, "de un proceso que termino"));
    clsFicheroUnico f;
    EXPECT_EQ(strCrearABC(f, dir.path()), dir.path() + "\\ABC00.TXT");
    EXPECT_EQ(QFileInfo(strFichero).size(), 0);
}

TEST(clsFicheroUnico, EnlaceNoSeSigue) {
    QTemporaryDir dir;
    const QString strAjeno = dir.filePath("ajeno.txt");
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strAjeno, "no tocar"));
    // A link at the first name is skipped like a taken one, so its target is neither opened nor
    // emptied.
    ASSERT_TRUE(QFile::link(strAjeno, dir.filePath("ABC00.TXT")));
    clsFicheroUnico f;
    EXPECT_EQ(strCrearABC(f, dir.path()), dir.path() + "\\ABC01.TXT");
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strAjeno), "no tocar");
}

TEST(clsFicheroUnico, CerrarYBorrar) {
    QTemporaryDir dir;
    const QString strFichero = dir.filePath("ABC00.TXT");
    {
        clsFicheroUnico f;
        strCrearABC(f, dir.path());
        // Closing succeeds once; the second booCerrar below finds nothing open and returns false.
        EXPECT_TRUE(f.booCerrar());
        EXPECT_FALSE(f.booAbierto());
        EXPECT_EQ(f.strFileName(), "ABC00.TXT");  // names kept
        EXPECT_EQ(f.strCodigo(), "00");
        EXPECT_TRUE(QFile::exists(strFichero));
        EXPECT_FALSE(f.booCerrar());

        // Open again on the first free name, which is the same one.
        EXPECT_EQ(strCrearABC(f, dir.path()), dir.path() + "\\ABC00.TXT");
        EXPECT_TRUE(f.booBorrar());
        EXPECT_FALSE(QFile::exists(strFichero));
        EXPECT_FALSE(f.booBorrar());  // already gone
        EXPECT_EQ(f.strFileName(), "ABC00.TXT");
    }
    {
        clsFicheroUnico f;
        strCrearABC(f, dir.path());
    }
    EXPECT_FALSE(QFile::exists(strFichero));  // released with the object
    {
        clsFicheroUnico f;
        strCrearABC(f, dir.path());
        f.booCerrar();
    }
    EXPECT_FALSE(QFile::exists(strFichero));  // closed, nobody holds it: deleted too
}

TEST(clsFicheroUnico, NoBorraElQueOtroTomo) {
    QTemporaryDir dir;
    clsFicheroUnico f;
    strCrearABC(f, dir.path());
    f.booCerrar();
    clsFicheroUnico g;
    ASSERT_EQ(strCrearABC(g, dir.path()), dir.path() + "\\ABC00.TXT");
    // f still remembers ABC00.TXT, but g holds it now, so f must not delete it. That h gets 01
    // shows the attempt did not loosen g's hold either.
    EXPECT_FALSE(f.booBorrar());
    EXPECT_TRUE(QFile::exists(dir.filePath("ABC00.TXT")));
    clsFicheroUnico h;
    EXPECT_EQ(strCrearABC(h, dir.path()), dir.path() + "\\ABC01.TXT");
}

TEST(clsFicheroUnico, OtroProcesoLoRetiene) {
    QTemporaryDir dir;
    OtroProceso otro(dir.path());
    // Waiting for the code makes sure the child holds 00 before f starts its search.
    ASSERT_EQ(otro.strCodigo(), "00");
    clsFicheroUnico f;
    EXPECT_EQ(strCrearABC(f, dir.path()), dir.path() + "\\ABC01.TXT");
    // Terminar returns only after the child has ended, so 00 is released before g asks. f still
    // holds 01.
    EXPECT_TRUE(otro.Terminar());
    // The other process deleted its file; the slot is free again.
    clsFicheroUnico g;
    EXPECT_EQ(strCrearABC(g, dir.path()), dir.path() + "\\ABC00.TXT");
}

TEST(clsFicheroUnico, ProcesosALaVezTomanNumerosDistintos) {
    constexpr int kProcesos = 4;
    // Whether processes collide depends on timing, so the race is run ten times.
    for (int intRonda = 0; intRonda < 10; ++intRonda) {
        SCOPED_TRACE(intRonda);
        QTemporaryDir dir;
        std::vector<std::unique_ptr<OtroProceso>> lstOtros;
        for (int i = 0; i < kProcesos; ++i)
            lstOtros.push_back(std::make_unique<OtroProceso>(dir.path(), true));
        // The children are all forked before the first start byte goes out, so their searches can
        // overlap. The parent competes as the fifth.
        for (auto& otro : lstOtros) otro->Salir();
        clsFicheroUnico f;
        strCrearABC(f, dir.path());

        // The codes are gathered while every process still holds its slot; a slot released earlier
        // could rightly be given out twice. One duplicate would leave four entries instead of
        // five.
        std::set<QString> setCodigos{f.strCodigo()};
        for (auto& otro : lstOtros) setCodigos.insert(otro->strCodigo());
        EXPECT_EQ(setCodigos.size(), size_t(kProcesos + 1));
        EXPECT_EQ(setCodigos.count(QString()), 0u);
        for (auto& otro : lstOtros) EXPECT_TRUE(otro->Terminar());
    }
}
