// The first run of a workstation through its windows: local and network installations, the folder
// refused for holding only some network files, a copy that fails and takes back what it copied, when a
// run counts as the first, what is written into the program INI, and the check of the working folder.

#include "programa/ClsConfInstalacion.h"

#include "acciones_ventanas.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace acciones_ventanas;
using programa::ClsConfInstalacion;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::lstTitulos;

namespace {

const QByteArray kbytDatos("base de datos del programa");
const QByteArray kbytRed("base de red del programa");

class Receptor : public programa::IRecuperador {
public:
    void RecuperarDatos(const QString& p_strCarpetaTrabajo) override { lstCarpetas.append(p_strCarpetaTrabajo); }
    QStringList lstCarpetas;
};

// A temporary installation: the program folder with its INI and the two network files, and the place
// for the network folders.
class ConfInstalacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* sz : {"Programa", "Red", "casa", "Windows", "System"}) ASSERT_TRUE(QDir().mkpath(strRuta(sz)));
        m_casa = std::make_unique<EntornoEnUso>("HOME", strRuta("casa"));
        m_windows = std::make_unique<EntornoEnUso>("ZRM_WINDIR", strRuta("Windows"));
        m_sistema = std::make_unique<EntornoEnUso>("ZRM_SYSDIR", strRuta("System"));
        ASSERT_TRUE(booEscribirFichero(strDatos(), kbytDatos));
        ASSERT_TRUE(booEscribirFichero(strBaseRed(), kbytRed));
        m_conf.FijarCarpetaPrograma(strRuta("Programa"));
        m_conf.AgregarArchivosRed(strDatos());
        m_conf.AgregarArchivosRed(QString());
        m_conf.AgregarArchivosRed(strBaseRed());
        m_conf.StrFicheroINI(strIni());
        m_conf.objRecuperador(m_receptor);
    }
    QString strRuta(const char* p_sz) const { return QDir::cleanPath(m_dir.path()) + "/" + QString::fromUtf8(p_sz); }
    QString strIni() const { return strRuta("Programa/QH582_2005.INI"); }
    QString strDatos() const { return strRuta("Programa/QH582W05.MDB"); }
    QString strBaseRed() const { return strRuta("Programa/QH582N05.MDB"); }
    QString strClave(const char* p_szClave) const {
        return plataforma::strLeerIni(strIni(), "Instalacion", QString::fromLatin1(p_szClave), "<falta>", 256);
    }
    QStringList lstFicheros(const QString& p_strCarpeta) const {
        return QDir(p_strCarpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    void ElegirRed() { Guion(*m_guion, {Pulsar("F_RED", "opt_1"), Pulsar("F_RED", "cmdContinuar")}); }
    void IndicarCarpeta(const QString& p_strCarpeta) {
        Guion(*m_guion, {Escribir("F_RUTA_BD", "txtRuta", p_strCarpeta), Pulsar("F_RUTA_BD", "cmdAceptar")});
    }

    QTemporaryDir m_dir;
    std::unique_ptr<EntornoEnUso> m_casa, m_windows, m_sistema;
    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::GuionVentanasEnUso m_guion;
    std::shared_ptr<Receptor> m_receptor = std::make_shared<Receptor>();
    ClsConfInstalacion m_conf;
};

// Local, by the user's click and by the unattended answer alike.
TEST_F(ConfInstalacion, Local) {
    for (const bool booDesatendida : {false, true}) {
        SCOPED_TRACE(booDesatendida);
        ASSERT_TRUE(QFile::remove(strIni()) || !QFileInfo::exists(strIni()));
        m_receptor->lstCarpetas.clear();
        if (!booDesatendida) Guion(*m_guion, {Fotografiar("F_RED"), Pulsar("F_RED", "cmdContinuar")});
        const qsizetype lngAntes = m_guion->Ventanas().size();
        EXPECT_TRUE(m_conf.booCompletarInstalacion());
        ASSERT_EQ(m_guion->Ventanas().size(), lngAntes + 1);
        EXPECT_EQ(m_guion->Ventanas().last().strNombre, "F_RED");
        EXPECT_EQ(m_guion->Ventanas().last().strTitulo, QString::fromUtf8("Seleccione el tipo de Instalación"));
        EXPECT_EQ(m_guion->Ventanas().last().booDesatendida, booDesatendida);
        EXPECT_EQ(strClave("TipoInstalacion"), "LOCAL");
        EXPECT_EQ(strClave("CarpetaRed"), "");
        EXPECT_EQ(m_conf.strTipoInstalacion(), "LOCAL");
        EXPECT_EQ(m_conf.strCarpetaTrabajo(), strRuta("Programa"));
        EXPECT_TRUE(m_conf.booPrimerPuesto());
        EXPECT_TRUE(m_conf.booCarpetaTrabajoValida());
        EXPECT_EQ(m_receptor->lstCarpetas, QStringList{strRuta("Programa")});
    }
    EXPECT_EQ(lstFicheros(strRuta("Red")), QStringList());
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(ConfInstalacion, RedCanceladaYLuegoLocal) {
    ElegirRed();
    Guion(*m_guion, {Pulsar("F_RUTA_BD", "cmdCancelar"), Pulsar("F_RED", "cmdContinuar")});
    EXPECT_TRUE(m_conf.booCompletarInstalacion());
    EXPECT_EQ(m_guion->lstNombres(), (QStringList{"F_RED", "F_RUTA_BD", "F_RED"}));
    EXPECT_EQ(m_guion->intDesatendidas(), 0);
    EXPECT_EQ(strClave("TipoInstalacion"), "LOCAL");
    EXPECT_EQ(strClave("CarpetaRed"), "");
    EXPECT_EQ(m_conf.strCarpetaTrabajo(), strRuta("Programa"));
    EXPECT_TRUE(m_conf.booPrimerPuesto());
}

// The first workstation: a new folder, made with its missing levels, receives every network file.
TEST_F(ConfInstalacion, RedNuevaCopiaTodo) {
    const QString strCarpeta = strRuta("Red/Comun/Datos");
    ElegirRed();
    IndicarCarpeta(strCarpeta);
    EXPECT_TRUE(m_conf.booCompletarInstalacion());
    EXPECT_EQ(m_guion->lstNombres(), (QStringList{"F_RED", "F_RUTA_BD"}));
    EXPECT_EQ(m_guion->intDesatendidas(), 0);
    EXPECT_EQ(lstFicheros(strCarpeta), (QStringList{"QH582N05.MDB", "QH582W05.MDB"}));
    EXPECT_EQ(bytLeerFichero(strCarpeta + "/QH582W05.MDB"), kbytDatos);
    EXPECT_EQ(bytLeerFichero(strCarpeta + "/QH582N05.MDB"), kbytRed);
    EXPECT_TRUE(m_conf.booPrimerPuesto());
    EXPECT_EQ(strClave("TipoInstalacion"), "RED");
    EXPECT_EQ(strClave("CarpetaRed"), strCarpeta);
    EXPECT_EQ(m_conf.strCarpetaTrabajo(), strCarpeta);
    EXPECT_TRUE(m_conf.booCarpetaTrabajoValida());
    EXPECT_EQ(m_receptor->lstCarpetas, QStringList{strCarpeta});
    EXPECT_EQ(m_registro->Count(), 0);
}

// A workstation joining an installation: the folder holds every network file; nothing is copied over
// them and this workstation is not the first.
TEST_F(ConfInstalacion, RedExistenteNoCopiaNada) {
    const QString strCarpeta = strRuta("Red");
    ASSERT_TRUE(booEscribirFichero(strCarpeta + "/qh582w05.mdb", "datos compartidos"));
    ASSERT_TRUE(booEscribirFichero(strCarpeta + "/QH582N05.MDB", "red compartida"));
    ElegirRed();
    IndicarCarpeta(strCarpeta);
    EXPECT_TRUE(m_conf.booCompletarInstalacion());
    EXPECT_EQ(m_guion->lstNombres(), (QStringList{"F_RED", "F_RUTA_BD"}));
    EXPECT_EQ(lstFicheros(strCarpeta), (QStringList{"QH582N05.MDB", "qh582w05.mdb"}));
    EXPECT_EQ(bytLeerFichero(strCarpeta + "/qh582w05.mdb"), "datos compartidos");
    EXPECT_EQ(bytLeerFichero(strCarpeta + "/QH582N05.MDB"), "red compartida");
    EXPECT_FALSE(m_conf.booPrimerPuesto());
    EXPECT_EQ(strClave("TipoInstalacion"), "RED");
    EXPECT_EQ(strClave("CarpetaRed"), strCarpeta);
}

// A folder with some of the network files but not all is neither new nor an installation: the folder
// window comes back.
TEST_F(ConfInstalacion, RedConAlgunosFicherosRehusada) {
    const QString strCarpeta = strRuta("Red/Mitad");
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    ASSERT_TRUE(booEscribirFichero(strCarpeta + "/QH582W05.MDB", "solo una"));
    ElegirRed();
    IndicarCarpeta(strCarpeta);
    Guion(*m_guion, {Pulsar("F_RUTA_BD", "cmdCancelar"), Pulsar("F_RED", "cmdContinuar")});
    EXPECT_TRUE(m_conf.booCompletarInstalacion());
    EXPECT_EQ(m_guion->lstNombres(), (QStringList{"F_RED", "F_RUTA_BD", "F_RUTA_BD", "F_RED"}));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto,
              QString::fromUtf8("La ruta indicada: ") + strCarpeta + QString::fromUtf8(" no es válida."));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, "ZRM");
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
    EXPECT_EQ(lstFicheros(strCarpeta), QStringList{"QH582W05.MDB"});
    EXPECT_EQ(bytLeerFichero(strCarpeta + "/QH582W05.MDB"), "solo una");
    EXPECT_EQ(strClave("TipoInstalacion"), "LOCAL");
}

// A copy that fails shows origin and destination, takes back the files copied before it and asks the
// type again; the same folder is then accepted as new once the origin is back.
TEST_F(ConfInstalacion, CopiaFallidaDeshaceLoCopiado) {
    const QString strCarpeta = strRuta("Red/Comun");
    ASSERT_TRUE(QFile::rename(strBaseRed(), strBaseRed() + ".fuera"));
    ElegirRed();
    IndicarCarpeta(strCarpeta);
    Guion(*m_guion, {
                        Mirar("F_RED",
                              [&](QDialog&) {
                                  EXPECT_EQ(lstFicheros(strCarpeta), QStringList());
                                  EXPECT_TRUE(QFile::rename(strBaseRed() + ".fuera", strBaseRed()));
                              }),
                    });
    ElegirRed();
    IndicarCarpeta(strCarpeta);
    EXPECT_TRUE(m_conf.booCompletarInstalacion());
    EXPECT_EQ(m_guion->lstNombres(), (QStringList{"F_RED", "F_RUTA_BD", "F_RED", "F_RUTA_BD"}));
    EXPECT_EQ(m_guion->intDesatendidas(), 0);
    ASSERT_EQ(lstTitulos(m_registro), QStringList{"Copiar Archivo de Red"});
    EXPECT_EQ(m_registro->Ultimo().strTexto, QString::fromUtf8("No se ha encontrado el archivo\r\nOrigen: ") +
                                                 strBaseRed() + "\r\nDestino: " + strCarpeta + "/QH582N05.MDB");
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
    EXPECT_EQ(lstFicheros(strCarpeta), (QStringList{"QH582N05.MDB", "QH582W05.MDB"}));
    EXPECT_TRUE(m_conf.booPrimerPuesto());
    EXPECT_EQ(strClave("TipoInstalacion"), "RED");
    EXPECT_EQ(strClave("CarpetaRed"), strCarpeta);
}

// The folder is written as typed but for one trailing separator: never upper-cased.
TEST_F(ConfInstalacion, CarpetaRedSinSeparadorFinalYConSuCaso) {
    struct Caso {
        const char* strEscrita;
        const char* strGuardada;
    };
    const Caso kCasos[] = {
        {"Red/CarpetaMixta/", "Red/CarpetaMixta"},
        {"Red/Otra\\", "Red/Otra"},
        {"Red/SinBarra", "Red/SinBarra"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEscrita);
        ASSERT_TRUE(QFile::remove(strIni()) || !QFileInfo::exists(strIni()));
        ElegirRed();
        IndicarCarpeta("  " + strRuta(c.strEscrita) + " ");
        EXPECT_TRUE(m_conf.booCompletarInstalacion());
        const QString strGuardada = strRuta(c.strGuardada);
        EXPECT_EQ(strClave("CarpetaRed"), strGuardada);
        EXPECT_EQ(m_conf.strCarpetaTrabajo(), strGuardada);
        EXPECT_TRUE(QFileInfo(strGuardada).isDir());
        EXPECT_EQ(QFileInfo(strGuardada).fileName(), QFileInfo(strGuardada).canonicalFilePath().section('/', -1));
        EXPECT_EQ(lstFicheros(strGuardada).size(), 2);
    }
    EXPECT_EQ(m_guion->intDesatendidas(), 0);
}

// A missing PrimeraVez and "S" in any case are a first run; anything else asks nothing and leaves the
// INI as it was, byte for byte.
TEST_F(ConfInstalacion, PrimeraVez) {
    struct Caso {
        const char* strIni;
        bool booPrimera;
    };
    const Caso kCasos[] = {
        {"[Instalacion]\r\nTipoInstalacion=RED\r\n", true},
        {"[Instalacion]\r\nPrimeraVez=S\r\n", true},
        {"[instalacion]\r\nprimeravez= s \r\n", true},
        {"[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=RED\r\nCarpetaRed=/x\r\n", false},
        {"[Instalacion]\r\nPrimeraVez=\r\n", false},
        {"; otra cosa\r\n[Instalacion]\r\nPrimeraVez=Si\r\n", false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strIni);
        ASSERT_TRUE(booEscribirFichero(strIni(), c.strIni));
        const qsizetype lngAntes = m_guion->Ventanas().size();
        EXPECT_EQ(m_conf.booPrimeraVez(), c.booPrimera);
        EXPECT_TRUE(m_conf.booCompletarInstalacion());
        EXPECT_EQ(m_guion->Ventanas().size(), lngAntes + (c.booPrimera ? 1 : 0));
        if (c.booPrimera)
            EXPECT_EQ(strClave("TipoInstalacion"), "LOCAL");
        else
            EXPECT_EQ(bytLeerFichero(strIni()), QByteArray(c.strIni));
    }
    EXPECT_EQ(m_receptor->lstCarpetas.size(), 3);
}

// The start-up stops on a network installation whose CarpetaRed is there but blank: it would work in no
// folder at all. A missing key is the program folder, as a local installation.
TEST_F(ConfInstalacion, CarpetaTrabajoValida) {
    struct Caso {
        const char* strIni;
        const char* strCarpeta;
        bool booValida;
    };
    const Caso kCasos[] = {
        {"[Instalacion]\r\nTipoInstalacion=LOCAL\r\nCarpetaRed=\r\n", "Programa", true},
        {"[Instalacion]\r\nTipoInstalacion=RED\r\n", "Programa", true},
        {"[Instalacion]\r\nTipoInstalacion=RED\r\nCarpetaRed=<tmp>/Red/Comun\r\n", "Red/Comun", true},
        {"[Instalacion]\r\nTipoInstalacion=RED\r\nCarpetaRed=\r\n", "", false},
        {"[Instalacion]\r\nTipoInstalacion= red \r\nCarpetaRed=   \r\n", "", false},
        {"[Instalacion]\r\nTipoInstalacion=OTRA\r\nCarpetaRed=\r\n", "", false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strIni);
        m_registro->Limpiar();
        ASSERT_TRUE(booEscribirFichero(
            strIni(), QByteArray("[Instalacion]\r\nPrimeraVez=N\r\n") +
                          QByteArray(c.strIni).mid(15).replace("<tmp>", QDir::cleanPath(m_dir.path()).toUtf8())));
        const QString strEsperada = *c.strCarpeta ? strRuta(c.strCarpeta) : QString();
        EXPECT_EQ(m_conf.strCarpetaTrabajo(), strEsperada);
        EXPECT_EQ(m_conf.booCarpetaTrabajoValida(), c.booValida);
        if (c.booValida) {
            EXPECT_EQ(m_registro->Count(), 0);
        } else {
            ASSERT_EQ(m_registro->Count(), 1);
            EXPECT_EQ(m_registro->Ultimo().strTitulo, QString::fromUtf8("Completar Instalación"));
            EXPECT_EQ(m_registro->Ultimo().strTexto,
                      "La clave CarpetaRed de [Instalacion] en " + strIni() + QString::fromUtf8(" está vacía."));
            EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
        }
    }
}

// A failure in the last step shows its text and makes the result false; the keys are written all the
// same.
TEST_F(ConfInstalacion, FalloDelReceptor) {
    class ReceptorFallido : public programa::IRecuperador {
    public:
        void RecuperarDatos(const QString&) override { throw std::runtime_error("sin datos que recuperar"); }
    };
    m_conf.objRecuperador(std::make_shared<ReceptorFallido>());
    EXPECT_FALSE(m_conf.booCompletarInstalacion());
    EXPECT_EQ(lstTitulos(m_registro), QStringList{"Completar Instalacion"});
    EXPECT_EQ(m_registro->Ultimo().strTexto, "sin datos que recuperar");
    EXPECT_EQ(strClave("TipoInstalacion"), "LOCAL");
    EXPECT_EQ(strClave("CarpetaRed"), "");
}

// Until set, the program folder is the platform's, without its trailing separator.
TEST(ConfInstalacionCarpeta, ProgramaPorDefecto) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    plataforma::FijarCarpetaPrograma(dir.path() + "/");
    ClsConfInstalacion conf;
    EXPECT_EQ(conf.strCarpetaPrograma(), dir.path());
    conf.StrFicheroINI(dir.path() + "/QH582_2005.INI");
    EXPECT_EQ(conf.strCarpetaTrabajo(), dir.path());
    plataforma::FijarCarpetaPrograma(QString());
    EXPECT_FALSE(conf.strCarpetaPrograma().endsWith('/'));
    EXPECT_FALSE(conf.strCarpetaPrograma().isEmpty());
}

}  // namespace
