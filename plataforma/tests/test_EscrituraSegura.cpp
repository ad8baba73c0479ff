#include <gtest/gtest.h>

#include "plataforma/EscrituraSegura.h"
#include "tests/soporte/mascara_permisos.h"
#include "tests/soporte/observador_carpeta.h"
#include "tests/soporte/sin_sitio.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace plataforma;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::ObservadorCarpeta;

namespace {

const QByteArray kbytAnterior = "contenido anterior\r\n";

class EscrituraSegura : public ::testing::Test {
protected:
    QString strRuta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }
    QStringList lstEntradas() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    static mode_t modo(const QString& p_strFichero) {
        struct stat st {};
        return ::stat(QFile::encodeName(p_strFichero).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
    }

    QTemporaryDir m_dir;
};

}  // namespace

// The new content arrives under the name in one step, in a file of its own: a second name of the old
// file still shows the old content, and nothing is left beside it.
TEST_F(EscrituraSegura, ReemplazaDeUnaVez) {
    const QString strFic = strRuta("a.txt");
    ASSERT_TRUE(booEscribirFichero(strFic, kbytAnterior));
    ASSERT_TRUE(QFile::link(strFic, strRuta("enlace")));  // a symbolic link is followed ...
    ASSERT_EQ(::link(QFile::encodeName(strFic).constData(), QFile::encodeName(strRuta("copia")).constData()), 0);
    struct Caso { const char* strNombre; QByteArray bytDatos; QStringList lstSucesos; };
    const Caso kCasos[] = {
        {"a.txt", "nuevo", {"llegado"}},
        {"a.txt", QByteArray(), {"llegado"}},
        {"b.txt", "creado", {"llegado"}},
        {"enlace", "por el enlace", {}},  // the file it names is replaced, not the link
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        ObservadorCarpeta observador(m_dir.path(), c.strNombre);
        ASSERT_TRUE(observador.booValido());
        QString strMotivo = "sin tocar";
        EXPECT_TRUE(booReemplazarFichero(strRuta(c.strNombre), c.bytDatos, &strMotivo));
        EXPECT_EQ(strMotivo, "sin tocar");
        EXPECT_EQ(bytLeerFichero(strRuta(c.strNombre)), c.bytDatos);
        EXPECT_EQ(observador.lstSucesos(), c.lstSucesos);
    }
    EXPECT_TRUE(QFileInfo(strRuta("enlace")).isSymLink());  // ... and stays a link
    EXPECT_EQ(bytLeerFichero(strFic), "por el enlace");
    EXPECT_EQ(bytLeerFichero(strRuta("copia")), kbytAnterior);
    EXPECT_EQ(lstEntradas(), QStringList({"a.txt", "b.txt", "copia", "enlace"}));
}

TEST_F(EscrituraSegura, PermisosDelNuevoFichero) {
    const mode_t mascara = ::umask(022);
    struct Caso { const char* strNombre; mode_t modoAnterior; PermisosFichero permisos; mode_t modoEsperado; };
    const Caso kCasos[] = {
        {"a", 0640, PermisosFichero::DelAnterior, 0640},
        {"b", 0604, PermisosFichero::DelAnterior, 0604},  // the umask leaves the old file's bits alone
        {"c", 0644, PermisosFichero::SoloPropietario, 0600},
        {"d", 0, PermisosFichero::DelAnterior, 0644},  // a new file: rw-rw-rw- less the umask
        {"e", 0, PermisosFichero::SoloPropietario, 0600},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        const QString strFic = strRuta(c.strNombre);
        if (c.modoAnterior != 0) {
            ASSERT_TRUE(booEscribirFichero(strFic, kbytAnterior));
            ASSERT_EQ(::chmod(QFile::encodeName(strFic).constData(), c.modoAnterior), 0);
        }
        EXPECT_TRUE(booReemplazarFichero(strFic, "nuevo", nullptr, c.permisos));
        EXPECT_EQ(modo(strFic), c.modoEsperado);
    }
    ::umask(mascara);
}

// The content's writer may stop halfway, write nothing or throw: the old file stays in each case.
TEST_F(EscrituraSegura, EscritorQueFallaDejaElFicheroAnterior) {
    struct Caso { const char* strNombre; std::function<bool(QIODevice&)> escribir; };
    const Caso kCasos[] = {
        {"a medias", [](QIODevice& p_d) {
             p_d.write("a medias");
             return false;
         }},
        {"nada", [](QIODevice&) { return false; }},
    };
    const QString strFic = strRuta("a.txt");
    ASSERT_TRUE(booEscribirFichero(strFic, kbytAnterior));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        QString strMotivo;
        EXPECT_FALSE(booReemplazarFichero(strFic, c.escribir, &strMotivo));
        EXPECT_TRUE(strMotivo.contains(strFic)) << strMotivo.toStdString();
        EXPECT_EQ(bytLeerFichero(strFic), kbytAnterior);
    }
    EXPECT_THROW(booReemplazarFichero(strFic,
                                      [](QIODevice& p_d) -> bool {
                                          p_d.write("a medias");
                                          throw std::runtime_error("fallo del escritor");
                                      }),
                 std::runtime_error);
    EXPECT_EQ(bytLeerFichero(strFic), kbytAnterior);
    EXPECT_EQ(lstEntradas(), QStringList{"a.txt"});
}

TEST_F(EscrituraSegura, RutasQueNoSeReemplazan) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("carpeta"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(strRuta("tuberia")).constData(), 0600), 0);
    for (const char* strNombre : {"carpeta", "tuberia", "falta/a.txt"}) {
        SCOPED_TRACE(strNombre);
        QString strMotivo;
        EXPECT_FALSE(booReemplazarFichero(strRuta(strNombre), "nuevo", &strMotivo));
        EXPECT_FALSE(strMotivo.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(strRuta("carpeta")).isDir());
    EXPECT_FALSE(QFileInfo::exists(strRuta("falta")));

    // A file made read-only, and a folder we may not write in (root may write in both).
    if (geteuid() != 0) {
        const QString strFic = strRuta("a.txt");
        ASSERT_TRUE(booEscribirFichero(strFic, kbytAnterior));
        ASSERT_TRUE(QFile::setPermissions(strFic, QFile::ReadOwner));
        EXPECT_FALSE(booReemplazarFichero(strFic, "nuevo"));
        ASSERT_TRUE(QFile::setPermissions(strFic, QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_FALSE(booReemplazarFichero(strFic, "nuevo"));
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EXPECT_EQ(bytLeerFichero(strFic), kbytAnterior);
        ASSERT_TRUE(QFile::remove(strFic));
    }
    EXPECT_EQ(lstEntradas(), QStringList({"carpeta", "tuberia"}));
}

TEST_F(EscrituraSegura, SustituirPorUnFicheroHecho) {
    const QString strFic = strRuta("base");
    const QString strNuevo = strRuta("base.construyendo");
    ASSERT_TRUE(booEscribirFichero(strFic, kbytAnterior));
    ASSERT_TRUE(booEscribirFichero(strNuevo, "nueva"));
    {
        ObservadorCarpeta observador(m_dir.path(), "base");
        ASSERT_TRUE(observador.booValido());
        EXPECT_TRUE(booSustituirFichero(strNuevo, strFic));
        EXPECT_EQ(observador.lstSucesos(), QStringList{"llegado"});  // never missing
    }
    EXPECT_EQ(bytLeerFichero(strFic), "nueva");
    EXPECT_EQ(lstEntradas(), QStringList{"base"});

    // Without the new file, or with a folder in the place, both stay as they were.
    QString strMotivo;
    EXPECT_FALSE(booSustituirFichero(strNuevo, strFic, &strMotivo));
    EXPECT_TRUE(strMotivo.contains(strNuevo)) << strMotivo.toStdString();
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("carpeta/dentro"));
    ASSERT_TRUE(booEscribirFichero(strNuevo, "nueva"));
    EXPECT_FALSE(booSustituirFichero(strNuevo, strRuta("carpeta"), &strMotivo));
    EXPECT_TRUE(strMotivo.contains(strRuta("carpeta"))) << strMotivo.toStdString();
    EXPECT_EQ(bytLeerFichero(strNuevo), "nueva");
    EXPECT_EQ(bytLeerFichero(strFic), "nueva");
    EXPECT_TRUE(QFileInfo(strRuta("carpeta/dentro")).isDir());
}

// Synced now or at the run's end, the new content arrives in one step under the name and nothing stays
// beside it; a file of one step is written over in place, for the owner alone either way.
TEST_F(EscrituraSegura, CadaSincronizacionReemplazaDeUnaVez) {
    const QString strFic = strRuta("a.txt");
    struct Caso {
        Sincronizacion sinc;
        QStringList lstSucesos;
        bool booSegundoNombreVeLoNuevo;  // a second name of the old file: the same file or the old one
    };
    const Caso kCasos[] = {
        {Sincronizacion::Inmediata, {"llegado"}, false},
        {Sincronizacion::AlFinal, {"llegado"}, false},
        {Sincronizacion::Ninguna, {}, true},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(static_cast<int>(c.sinc));
        QFile::remove(strFic);
        QFile::remove(strRuta("segundo"));
        ASSERT_TRUE(booEscribirFichero(strFic, kbytAnterior));
        ASSERT_EQ(::chmod(QFile::encodeName(strFic).constData(), 0644), 0);
        ASSERT_EQ(::link(QFile::encodeName(strFic).constData(), QFile::encodeName(strRuta("segundo")).constData()), 0);
        ObservadorCarpeta observador(m_dir.path(), "a.txt");
        ASSERT_TRUE(observador.booValido());
        const QByteArray bytNuevo = "modo " + QByteArray::number(static_cast<int>(c.sinc));
        EXPECT_TRUE(booReemplazarFichero(strFic, bytNuevo, nullptr, PermisosFichero::SoloPropietario, c.sinc));
        EXPECT_EQ(bytLeerFichero(strFic), bytNuevo);
        EXPECT_EQ(observador.lstSucesos(), c.lstSucesos);
        EXPECT_EQ(modo(strFic), mode_t(0600));
        EXPECT_EQ(bytLeerFichero(strRuta("segundo")), c.booSegundoNombreVeLoNuevo ? bytNuevo : kbytAnterior);
        EXPECT_EQ(lstEntradas(), QStringList({"a.txt", "segundo"}));
    }
    // A file of one step that is new is made for the owner alone too.
    ASSERT_TRUE(booReemplazarFichero(strRuta("c.txt"), "c", nullptr, PermisosFichero::SoloPropietario, Sincronizacion::Ninguna));
    EXPECT_EQ(modo(strRuta("c.txt")), mode_t(0600));
    ASSERT_TRUE(QFile::remove(strRuta("c.txt")));
    // The run's sync finds what waits for it, also a file removed since, and then nothing more.
    ASSERT_TRUE(booReemplazarFichero(strRuta("b.txt"), "b", nullptr, PermisosFichero::DelAnterior, Sincronizacion::AlFinal));
    ASSERT_TRUE(QFile::remove(strRuta("b.txt")));
    QString strMotivo = "sin tocar";
    EXPECT_TRUE(booSincronizarPendientes(&strMotivo));
    EXPECT_TRUE(booSincronizarPendientes(&strMotivo));
    EXPECT_EQ(strMotivo, "sin tocar");
}

// A new complete file takes a free name only: it is for the owner alone, never shows half of itself,
// and leaves a file that has the name untouched.
TEST_F(EscrituraSegura, FicheroCompletoConNombreLibre) {
    const QString strFic = strRuta("documento.pdf");
    {
        ObservadorCarpeta observador(m_dir.path(), "documento.pdf");
        ASSERT_TRUE(observador.booValido());
        EXPECT_TRUE(booCrearFicheroCompleto(strFic, "primero", nullptr, PermisosFichero::SoloPropietario,
                                            Sincronizacion::AlFinal));
        EXPECT_EQ(observador.lstSucesos(), QStringList{"llegado"});
    }
    EXPECT_EQ(bytLeerFichero(strFic), "primero");
    EXPECT_EQ(modo(strFic), mode_t(0600));
    ASSERT_TRUE(QFile::link(strRuta("otro"), strRuta("enlace.pdf")));
    for (const char* szOcupado : {"documento.pdf", "enlace.pdf"}) {
        SCOPED_TRACE(szOcupado);
        QString strMotivo;
        EXPECT_FALSE(booCrearFicheroCompleto(strRuta(szOcupado), "segundo", &strMotivo));
        EXPECT_TRUE(strMotivo.contains(strRuta(szOcupado))) << strMotivo.toStdString();
    }
    EXPECT_EQ(bytLeerFichero(strFic), "primero");
    EXPECT_FALSE(QFileInfo::exists(strRuta("otro")));
    EXPECT_EQ(lstEntradas(), QStringList({"documento.pdf", "enlace.pdf"}));
    EXPECT_TRUE(booSincronizarPendientes());
}

// A complete file made beside its target, and a new complete file, get the bits asked for: the old
// file's or, with none, those the umask leaves a new file; or the owner's alone. Under two umasks.
TEST_F(EscrituraSegura, PermisosDeLoSustituidoYLoCreado) {
    using soporte_pruebas::intModo;
    using soporte_pruebas::strModo;
    struct Caso {
        const char* szNombre;
        int intAnterior;  // the old file's bits; 0 without one
        PermisosFichero permisos;
        int intEsperado;  // -1: what the umask leaves
    };
    const Caso kCasos[] = {
        {"sin_anterior", 0, PermisosFichero::DelAnterior, -1},
        {"anterior_0604", 0604, PermisosFichero::DelAnterior, 0604},  // the umask leaves the old file's bits alone
        {"anterior_0640", 0640, PermisosFichero::DelAnterior, 0640},
        {"solo_propietario", 0644, PermisosFichero::SoloPropietario, 0600},
    };
    for (const mode_t mascara : {mode_t(022), mode_t(027)}) {
        const soporte_pruebas::MascaraEnUso umask(mascara);
        for (const Caso& c : kCasos) {
            SCOPED_TRACE(std::string(c.szNombre) + ", " + soporte_pruebas::strUmask(mascara));
            const int intEsperado = c.intEsperado < 0 ? int(umask.modNuevo()) : c.intEsperado;
            const QString strFic = strRuta(c.szNombre);
            const QString strNuevo = strFic + ".hecho";
            QFile::remove(strFic);
            if (c.intAnterior != 0) {
                ASSERT_TRUE(booEscribirFichero(strFic, kbytAnterior));
                ASSERT_EQ(::chmod(QFile::encodeName(strFic).constData(), mode_t(c.intAnterior)), 0);
            }
            // Made for its owner alone, as a writer beside its target makes it.
            ASSERT_TRUE(booEscribirFichero(strNuevo, "nuevo"));
            ASSERT_EQ(::chmod(QFile::encodeName(strNuevo).constData(), 0600), 0);
            EXPECT_TRUE(booSustituirFichero(strNuevo, strFic, c.permisos));
            EXPECT_EQ(bytLeerFichero(strFic), "nuevo");
            EXPECT_EQ(strModo(intModo(strFic)), strModo(intEsperado));
            // A new complete file has no old one: DelAnterior gives it what the umask leaves.
            if (c.intAnterior == 0 || c.permisos == PermisosFichero::SoloPropietario) {
                const QString strCreado = strFic + ".creado";
                EXPECT_TRUE(booCrearFicheroCompleto(strCreado, "creado", nullptr, c.permisos));
                EXPECT_EQ(strModo(intModo(strCreado)), strModo(intEsperado));
                ASSERT_TRUE(QFile::remove(strCreado));
            }
        }
    }
    // Without a choice the new file keeps its own bits.
    const QString strNuevo = strRuta("propio.hecho");
    ASSERT_TRUE(booEscribirFichero(strNuevo, "nuevo"));
    ASSERT_EQ(::chmod(QFile::encodeName(strNuevo).constData(), 0640), 0);
    EXPECT_TRUE(booSustituirFichero(strNuevo, strRuta("anterior_0604")));
    EXPECT_EQ(strModo(intModo(strRuta("anterior_0604"))), strModo(0640));
}

// What a writer that died left beside its target goes; a file its writer still holds, and any other
// file, stays.
TEST_F(EscrituraSegura, RestosDeEscritoresMuertos) {
    for (const char* sz : {"a.txt", "a.txt.nuevo-0123abcd", "b.pdf.nuevo-ffffffff", "c.nuevo-0123abc", "d.nuevo-0123abcde1",
                           "e.nuevo-0123ABCD", "vivo.nuevo-00000001"})
        ASSERT_TRUE(booEscribirFichero(strRuta(sz), "x"));
    ASSERT_TRUE(QFile::link(strRuta("a.txt"), strRuta("f.nuevo-12345678")));
    // A writer still at work holds its lock on the open file.
    const int fd = ::open(QFile::encodeName(strRuta("vivo.nuevo-00000001")).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &fl), 0);
    EliminarRestos(m_dir.path());
    EXPECT_EQ(lstEntradas(), QStringList({"a.txt", "c.nuevo-0123abc", "d.nuevo-0123abcde1", "e.nuevo-0123ABCD",
                                          "f.nuevo-12345678", "vivo.nuevo-00000001"}));
    ::close(fd);
    EliminarRestos(m_dir.path());
    EXPECT_EQ(lstEntradas(), QStringList({"a.txt", "c.nuevo-0123abc", "d.nuevo-0123abcde1", "e.nuevo-0123ABCD",
                                          "f.nuevo-12345678"}));
    EXPECT_EQ(bytLeerFichero(strRuta("a.txt")), "x");
}

namespace {

class EscrituraSeguraSinSitio : public ::testing::TestWithParam<soporte_pruebas::EscenarioSinSitio> {};

}  // namespace

// The content given whole, and written by a writer that never looks at what its writes return.
TEST_P(EscrituraSeguraSinSitio, SinSitioDejaElFicheroAnterior) {
    soporte_pruebas::CarpetaSinSitio carpeta(GetParam());
    if (!carpeta.strNoDisponible().isEmpty()) GTEST_SKIP() << carpeta.strNoDisponible().toStdString();
    const QByteArray bytNuevo(soporte_pruebas::kTamanoSinSitio, 'n');
    const QString strAnterior = carpeta.strRuta("a.txt");
    ASSERT_TRUE(booEscribirFichero(strAnterior, kbytAnterior));
    struct Caso { const char* strNombre; bool booEscritor; };
    const Caso kCasos[] = {{"a.txt", false}, {"a.txt", true}, {"nuevo.txt", false}, {"nuevo.txt", true}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strNombre) + (c.booEscritor ? " con escritor" : " con bytes"));
        const QString strFic = carpeta.strRuta(c.strNombre);
        const auto bytResultado = carpeta.bytEjecutar([&] {
            QString strMotivo;
            const bool booOk = c.booEscritor ? booReemplazarFichero(strFic,
                                                                    [&](QIODevice& p_d) {
                                                                        for (qsizetype i = 0; i < bytNuevo.size(); i += 1000)
                                                                            p_d.write(bytNuevo.mid(i, 1000));
                                                                        return true;
                                                                    },
                                                                    &strMotivo)
                                             : booReemplazarFichero(strFic, bytNuevo, &strMotivo);
            return QByteArray(booOk ? "escrito" : "no escrito") + (strMotivo.contains(strFic) ? ", con motivo" : "");
        });
        EXPECT_EQ(bytResultado, QByteArray("no escrito, con motivo"));
        EXPECT_EQ(carpeta.lstEntradas(), QStringList{"a.txt"});
    }
    EXPECT_EQ(bytLeerFichero(strAnterior), kbytAnterior);
}

INSTANTIATE_TEST_SUITE_P(Escenarios, EscrituraSeguraSinSitio, ::testing::ValuesIn(soporte_pruebas::kEscenariosSinSitio),
                         soporte_pruebas::strNombreEscenario);
