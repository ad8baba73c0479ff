// Bringing in last year's filers: the copy by column names in one transaction, what a duplicate key
// leaves, the refused and declined databases, and the start-up that offers a failed import again.

#include "programa/ClsImportador.h"

#include "bases_anterior.h"
#include "soporte_arranque.h"
#include "gestor_datos/ErroresBaseDatos.h"
#include "plataforma/DialogosFicheros.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/VentanasModales.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include "acciones_ventanas.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace bases_anterior;
using programa::ClsImportador;
using programa::ResultadoImportacion;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

const QString kTitulo = strU("Recuperar todos los declarantes");

class Importador : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(booCrearBase(strU(BASE_DATOS), strRuta("programa/QH582W05.MDB"), QString()));
        plataforma::FijarCarpetaPrograma(strRuta("programa"));
        m_windows = std::make_unique<EntornoEnUso>("ZRM_WINDIR", strRuta("windows"));
        m_casa = std::make_unique<EntornoEnUso>("HOME", strRuta("casa"));
        // Quotes in both folders: the paths reach the engine as values, never inside the SQL.
        ASSERT_TRUE(booCrearBase(strU(BASE_DATOS), strDestino(), QString()));
    }
    void TearDown() override { plataforma::FijarCarpetaPrograma(QString()); }

    QString strRuta(const char* p_sz) const { return QDir::cleanPath(m_dir.path()) + "/" + strU(p_sz); }
    QString strDestino() const { return strRuta("d'Oro \"2005\"/QH582W05.MDB"); }
    QString strAnterior() const { return strRuta("p'2004/QH582W04.mdb"); }
    // A previous database registered as the local installation of last year's program.
    void RegistrarAnterior(const QString& p_strSql) {
        ASSERT_TRUE(booCrearBase(strU(BASE_DATOS), strAnterior(), p_strSql));
        Registrar(strRuta("windows"), "XJ04", strRuta("p'2004/QH582_2004.EXE"));
        EscribirIniAnterior(strRuta("p'2004"), "LOCAL", QString());
    }
    bool booImportar(ResultadoImportacion p_esperado) {
        ClsImportador obj;
        obj.strBaseDestino(strDestino());
        obj.strNombreBaseDatosAnterior(strU("QH582W04.mdb"));
        const bool booBien = obj.booRecuperarDeclarantes();
        EXPECT_EQ(obj.resultado(), p_esperado);
        return booBien;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<EntornoEnUso> m_windows;
    std::unique_ptr<EntornoEnUso> m_casa;
    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::GuionVentanasEnUso m_guion;
    plataforma::GuionDialogosFicherosEnUso m_dialogos;
};

// Every value lands in its own column, whatever the order of the previous tables' columns; nothing is
// shown and the previous database is not written.
TEST_F(Importador, CopiaPorNombreDeColumna) {
    for (const char* szEsquema : {"", kColumnasInvertidas}) {
        SCOPED_TRACE(szEsquema);
        ASSERT_TRUE(booCrearBase(strU(BASE_DATOS), strDestino(), QString()));
        RegistrarAnterior(strU(szEsquema) + strU(kFilas));
        const QByteArray bytAnterior = bytLeerFichero(strAnterior());
        m_registro->Limpiar();

        EXPECT_TRUE(booImportar(ResultadoImportacion::Importado));
        EXPECT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
        EXPECT_EQ(lstFilas(strDestino(), "PERSONAS"), lstPersonasEsperadas());
        EXPECT_EQ(lstFilas(strDestino(), "DECLARANTES"), lstDeclarantesEsperados());
        EXPECT_EQ(bytLeerFichero(strAnterior()), bytAnterior);
    }
    EXPECT_TRUE(m_guion->Ventanas().isEmpty());
}

// A key already in the data database, in either table, copies nothing: the rows of the first table go
// back with the failure of the second.
TEST_F(Importador, ClaveRepetidaNoCopiaNada) {
    const struct {
        const char* szCaso;
        const char* szDestino;   // what the data database already holds
        const char* szAnterior;  // added to the previous database's two filers
    } kCasos[] = {
        {"persona repetida", "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'OTRA')", ""},
        {"declarante repetido",
         "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('33333333P', 'TERCERA');"
         "INSERT INTO DECLARANTES (NIF, ACTIVIDAD) VALUES ('33333333P', 'PROPIA')",
         "PRAGMA foreign_keys=OFF; INSERT INTO DECLARANTES (NIF, ACTIVIDAD) VALUES ('33333333P', 'VIEJA')"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        ASSERT_TRUE(booCrearBase(strU(BASE_DATOS), strDestino(), strU(c.szDestino)));
        RegistrarAnterior(strU(kFilas) + strU(c.szAnterior));
        const QStringList lstPersonas = lstFilas(strDestino(), "PERSONAS");
        const QStringList lstDeclarantes = lstFilas(strDestino(), "DECLARANTES");
        const QByteArray bytAnterior = bytLeerFichero(strAnterior());
        m_registro->Limpiar();

        EXPECT_FALSE(booImportar(ResultadoImportacion::Fallido));
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_EQ(m_registro->Ultimo().strTitulo, kTitulo);
        EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
        EXPECT_TRUE(
            m_registro->Ultimo().strTexto.startsWith(gestor_datos::strTextoError(gestor_datos::kErrorClaveDuplicada)))
            << m_registro->Ultimo().strTexto.toStdString();
        EXPECT_EQ(lstFilas(strDestino(), "PERSONAS"), lstPersonas);
        EXPECT_EQ(lstFilas(strDestino(), "DECLARANTES"), lstDeclarantes);
        EXPECT_EQ(bytLeerFichero(strAnterior()), bytAnterior);
    }
}

// Nothing found, or a database refused, and the user says no or cancels the window: declined, nothing
// copied, no failure.
TEST_F(Importador, RechazadoSinCopia) {
    const struct {
        const char* szCaso;
        const char* szAnterior;  // nullptr: nothing registered
        plataforma::Respuesta respuesta;
    } kCasos[] = {
        {"nada registrado, no", nullptr, plataforma::Respuesta::No},
        {"nada registrado, sí y cancelar", nullptr, plataforma::Respuesta::Si},
        {"registrada sin una columna, no", "ALTER TABLE DECLARANTES DROP COLUMN EPIGRAFE", plataforma::Respuesta::No},
        {"registrada sin una tabla, no", "DROP TABLE DECLARANTES; DROP TABLE PERSONAS", plataforma::Respuesta::No},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        QDir(strRuta("windows")).removeRecursively();
        if (c.szAnterior) RegistrarAnterior(strU(c.szAnterior));
        m_registro->Limpiar();
        m_registro->Responder(c.respuesta);
        const qsizetype lngVentanas = m_guion->Ventanas().size();
        const bool booVentana = c.respuesta == plataforma::Respuesta::Si;
        if (booVentana) m_guion->Actuar(acciones_ventanas::Pulsar("F_BUSCAR_BD", "cmdCancelar"));

        EXPECT_TRUE(booImportar(ResultadoImportacion::Rechazado));
        EXPECT_EQ(lstTitulos(m_registro), QStringList{strU("Zarviako Tenru Oltandia")});
        EXPECT_EQ(m_guion->Ventanas().size() - lngVentanas, booVentana ? 1 : 0);
        EXPECT_EQ(m_guion->lngAccionesPendientes(), 0);
        EXPECT_TRUE(lstFilas(strDestino(), "PERSONAS").isEmpty());
        EXPECT_TRUE(lstFilas(strDestino(), "DECLARANTES").isEmpty());
    }
}

// The start-up with the program's own importer, last year's program registered in ZRM.INI: a failed
// copy is offered again at the next start and, once done, never again.
class ImportacionArranque : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(inst.booValida());
        m_casa = std::make_unique<EntornoEnUso>("HOME", inst.strRaiz() + strU("/casa"));
    }
    bool booArrancar() {
        registro->Limpiar();
        const bool booBien = programa::QH582_MAIN::Main() != nullptr;
        programa::QH582_MAIN::LiberarObjetosGlobales();
        fabrica->frmUltima.reset();
        return booBien;
    }
    QString strIni(const char* p_szClave) const {
        return plataforma::strLeerIni(inst.strFichero(strU("QH582_2005.ini")), strU("Instalacion"), strU(p_szClave),
                                      strU("<falta>"), 256);
    }
    QString strDatos() const { return inst.strFichero(strU("QH582W05.MDB")); }

    InstalacionPrueba inst;
    std::unique_ptr<EntornoEnUso> m_casa;
    plataforma::RegistroMensajesEnUso registro;
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, FabricaVentanaRegistro> fabrica;
};

TEST_F(ImportacionArranque, FallidaSeOfreceOtraVez) {
    const QString strCarpetaAnterior = inst.strRaiz() + strU("/Programa 2004");
    ASSERT_TRUE(booCrearBase(strDatos(), strCarpetaAnterior + strU("/QH582W04.MDB"), strU(kFilas)));
    EscribirIniAnterior(strCarpetaAnterior, "LOCAL", QString());
    Registrar(inst.strWindows(), "XJ04", strCarpetaAnterior + strU("/QH582_2004.exe"));
    // A filer of the same NIF already here makes the first copy fail.
    ASSERT_TRUE(bases_anterior::booEjecutar(strDatos(),
                                            strU("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'OTRA')")));

    ASSERT_TRUE(booArrancar()) << lstTitulos(registro).join(" | ").toStdString();
    EXPECT_EQ(lstTitulos(registro), QStringList{kTitulo});
    EXPECT_EQ(strIni("ImportacionPendiente"), strU("S"));
    EXPECT_EQ(lstFilas(strDatos(), "PERSONAS"), QStringList{strU("11111111H|OTRA||||||||||||")});
    EXPECT_TRUE(lstFilas(strDatos(), "DECLARANTES").isEmpty());

    // The filer in the way is gone: the next start copies silently.
    ASSERT_TRUE(bases_anterior::booEjecutar(strDatos(), strU("DELETE FROM PERSONAS")));
    ASSERT_TRUE(booArrancar());
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(strIni("ImportacionPendiente"), strU("N"));
    EXPECT_EQ(lstFilas(strDatos(), "PERSONAS"), lstPersonasEsperadas());
    EXPECT_EQ(lstFilas(strDatos(), "DECLARANTES"), lstDeclarantesEsperados());

    // Not offered again: a second copy would fail on every key.
    ASSERT_TRUE(booArrancar());
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(lstFilas(strDatos(), "PERSONAS"), lstPersonasEsperadas());
}

// A declined offer is not made again.
TEST_F(ImportacionArranque, RechazadaNoSeOfreceOtraVez) {
    registro->Responder(plataforma::Respuesta::No);
    ASSERT_TRUE(booArrancar());
    EXPECT_EQ(lstTitulos(registro), QStringList{strU("Zarviako Tenru Oltandia")});
    EXPECT_EQ(strIni("ImportacionPendiente"), strU("N"));
    ASSERT_TRUE(booArrancar());
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
}

}  // namespace
