// The return's storage on a copy of the data database: sequence numbers shared by every filer, updates
// that keep them, loading by key, deletion, connections that give other than one statement, storage
// errors, a duplicate number, and two workstations in child processes storing at the same moment.

#include "soporte_declaracion.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "plataforma/BaseSqlite.h"

#include <QFile>
#include <QSet>

#include <sys/wait.h>
#include <unistd.h>

using namespace soporte_declaracion;
using programa::clsDeclaracion;
using programa::Globales;
using soporte_pruebas::lstTitulos;

namespace {

const QString kAutoridad = strU("Zarviako Tenru Oltandia");

class GrabacionDeclaracion : public ProgramaCargado {
protected:
    void SetUp() override {
        ProgramaCargado::SetUp();
        ASSERT_NO_FATAL_FAILURE(AltaDeclarantes({"11111111H", "22222222J"}));
    }
    // Stores a new return and gives its number; -1 when storing failed.
    qint32 lngAlta(const char* p_szNif, const char* p_szPeriodo, std::initializer_list<Valor> p_lstValores = {}) {
        ConjuntoValores col = colValores(p_szNif, "2006", p_szPeriodo, p_lstValores);
        if (!clsDeclaracion().booMEM_BAS(col, true, strU("C"))) return -1;
        return objDe(col).Item(strU("CONTADOR"))->lngValor();
    }
    // Whether another connection could begin writing the data database at once, without waiting.
    bool booOtraConexionPuedeEscribir() const {
        plataforma::ConexionSqlite con;
        if (!con.booAbrir(inst.strFichero(strU("QH582W05.MDB")))) return false;
        con.fijarEspera(0);
        if (!con.booComenzar()) return false;
        con.booDeshacer();
        return true;
    }
    // The SQL generator reloaded from a copy of the reference database whose DATOS_DEC582 rows the
    // statements change.
    void CambiarConexion(const char* p_szSql) {
        const QString strCopia = inst.strRaiz() + strU("/referencia_cambiada.mdb");
        QFile::remove(strCopia);
        ASSERT_TRUE(QFile::copy(inst.strFichero(strU("QH582R05.MDB")), strCopia));
        QFile::setPermissions(strCopia, QFile::ReadOwner | QFile::WriteOwner);
        {
            plataforma::ConexionSqlite con;
            ASSERT_TRUE(con.booAbrir(strCopia));
            ASSERT_TRUE(con.booEjecutar(strU(p_szSql))) << con.strError().toStdString();
        }
        gestor_datos::clsInterfazAlmacDAO36 objReferencia;
        ASSERT_TRUE(objReferencia.booConectar(strCopia, false, true));
        ASSERT_TRUE(Globales().goGestorConexSQL->booCargarConexiones(&objReferencia));
    }
};

TEST_F(GrabacionDeclaracion, LaPrimeraDeUnaTablaVaciaEsLaUnoYLasSiguientesSiguen) {
    EXPECT_EQ(lngAlta("11111111H", "1T"), 1);
    EXPECT_EQ(lngAlta("22222222J", "1T"), 2);
    EXPECT_EQ(lngAlta("11111111H", "2T"), 3);
    EXPECT_EQ(lstFilas(), (QStringList{strU("11111111H 2006 1T 1"), strU("22222222J 2006 1T 2"),
                                       strU("11111111H 2006 2T 3")}));
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// The sequence is not counted per filer, year or period.
TEST_F(GrabacionDeclaracion, ElNumeroSigueAlMayorDeTodaLaTabla) {
    ASSERT_TRUE(booEjecutar(strU("INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR) "
                                 "VALUES ('11111111H', 2005, '4T', 57), ('11111111H', 2005, '3T', 12)")));
    EXPECT_EQ(lngAlta("22222222J", "1T"), 58);
    EXPECT_EQ(lngAlta("11111111H", "1T"), 59);
    EXPECT_EQ(lstFilas().last(), strU("11111111H 2006 1T 59"));
}

TEST_F(GrabacionDeclaracion, ActualizarGuardaLosCambiosYConservaElNumero) {
    ASSERT_EQ(lngAlta("11111111H", "1T"), 1);
    ConjuntoValores col = colValores("11111111H", "2006", "2T", {{"GP1_RENDIMIENTO", "100"}});
    ASSERT_TRUE(clsDeclaracion().booMEM_BAS(col, true, strU("C")));
    ASSERT_EQ(objDe(col).Item(strU("CONTADOR"))->lngValor(), 2);

    Fijar(objDe(col), strU("GP1_RENDIMIENTO"), "1234.56");
    ASSERT_TRUE(clsDeclaracion().booMEM_BAS(col, false, strU("C")));
    EXPECT_EQ(objDe(col).Item(strU("CONTADOR"))->lngValor(), 2);
    EXPECT_EQ(lstFilas("CONTADOR, PERIODO, GP1_RENDIMIENTO"), (QStringList{strU("1 1T"), strU("2 2T 1234,56")}));
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

TEST_F(GrabacionDeclaracion, CargarNormalizaElPeriodoYLeeLaFila) {
    ASSERT_EQ(lngAlta("11111111H", "1T", {{"GP1_RENDIMIENTO", "1234.56"}, {"GP9_DEDUCCION", "7.5"}}), 1);
    ASSERT_EQ(lngAlta("11111111H", "2T", {{"GP1_RENDIMIENTO", "99"}}), 2);

    std::shared_ptr<ObjetoMemoria> obj = objNueva();
    ASSERT_TRUE(clsDeclaracion().booBAS_MEM(*obj, objDeclarante("11111111H"), 2006, strU(" 1t "), 1));
    EXPECT_EQ(strLeer(*obj, strU("PERIODO")), strU("1T"));
    EXPECT_EQ(strLeer(*obj, strU("CONTADOR")), strU("1"));
    EXPECT_EQ(strLeer(*obj, strU("GP1_RENDIMIENTO")), strU("1234.56"));
    EXPECT_EQ(strLeer(*obj, strU("GP9_DEDUCCION")), strU("7.5"));
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// Without a period or a year nothing is read: no row has year 0 or an empty period, so a read would fail.
TEST_F(GrabacionDeclaracion, SinPeriodoOSinEjercicioDaLaDeclaracionPorDefecto) {
    ASSERT_EQ(lngAlta("11111111H", "1T", {{"GP1_RENDIMIENTO", "50"}}), 1);
    struct Caso {
        qint32 lngEjercicio;
        const char* szPeriodo;
    };
    for (const Caso& c : {Caso{2006, ""}, Caso{2006, "   "}, Caso{0, "1T"}}) {
        SCOPED_TRACE(c.szPeriodo);
        std::shared_ptr<ObjetoMemoria> obj = objNueva();
        Fijar(*obj, strU("GP1_RENDIMIENTO"), "3");
        ASSERT_TRUE(clsDeclaracion().booBAS_MEM(*obj, objDeclarante("11111111H"), c.lngEjercicio, strU(c.szPeriodo), 1));
        // The definition's defaults, not the key given.
        EXPECT_EQ(strLeer(*obj, strU("EJERCICIO")), strU("2006"));
        EXPECT_EQ(strLeer(*obj, strU("PERIODO")), QString());
        EXPECT_EQ(strLeer(*obj, strU("CONTADOR")), strU("0"));
        EXPECT_EQ(strLeer(*obj, strU("GP1_RENDIMIENTO")), strU("0"));
        EXPECT_EQ(strLeer(*obj, strU("GP2_PORCENTAJE")), strU("20"));
    }
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

TEST_F(GrabacionDeclaracion, UnaClaveSinFilaFallaSinCaja) {
    ASSERT_EQ(lngAlta("11111111H", "1T"), 1);
    struct Caso {
        const char* szNif;
        const char* szPeriodo;
        qint32 lngContador;
    };
    for (const Caso& c : {Caso{"11111111H", "1T", 2}, Caso{"11111111H", "2T", 1}, Caso{"22222222J", "1T", 1}}) {
        SCOPED_TRACE(c.szNif);
        std::shared_ptr<ObjetoMemoria> obj = objNueva();
        EXPECT_FALSE(clsDeclaracion().booBAS_MEM(*obj, objDeclarante(c.szNif), 2006, strU(c.szPeriodo), c.lngContador));
        // The defaults and the three key values.
        EXPECT_EQ(strLeer(*obj, strU("PERIODO")), strU(c.szPeriodo));
        EXPECT_EQ(strLeer(*obj, strU("CONTADOR")), QString::number(c.lngContador));
        EXPECT_EQ(strLeer(*obj, strU("GP2_PORCENTAJE")), strU("20"));
    }
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

TEST_F(GrabacionDeclaracion, EliminarBorraLaFilaYUnaQueYaNoEstaTambienVale) {
    ASSERT_EQ(lngAlta("11111111H", "1T"), 1);
    ASSERT_EQ(lngAlta("11111111H", "2T"), 2);
    std::shared_ptr<ObjetoMemoria> obj = objNueva();
    ASSERT_TRUE(clsDeclaracion().booBAS_MEM(*obj, objDeclarante("11111111H"), 2006, strU("1T"), 1));

    EXPECT_TRUE(clsDeclaracion().booELIMINAR(*obj, objDeclarante("11111111H"), strU("C")));
    EXPECT_EQ(lstFilas(), QStringList{strU("11111111H 2006 2T 2")});
    EXPECT_TRUE(clsDeclaracion().booELIMINAR(*obj, objDeclarante("11111111H"), strU("C")));
    EXPECT_EQ(lstFilas(), QStringList{strU("11111111H 2006 2T 2")});
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// Any storage error other than a duplicate number shows the storage's own box alone, once the write
// transaction has been given up, and stores nothing.
TEST_F(GrabacionDeclaracion, OtroErrorDeGrabacionMuestraSoloLaCajaDelAlmacen) {
    QList<bool> lstLibre;
    registro->fnSonda = [&](const plataforma::Mensaje&) { lstLibre << booOtraConexionPuedeEscribir(); };
    // A filer who is not stored breaks the reference of the return to its filer.
    EXPECT_EQ(lngAlta("99999999R", "1T"), -1);
    EXPECT_EQ(lstTitulos(*registro), QStringList{strU("Error de grabación en Base de Datos ")});
    EXPECT_TRUE(registro->Ultimo().strTexto.contains(strU("INSERT INTO [DECLARACION 582]")));
    EXPECT_EQ(lstLibre, QList<bool>{true});
    EXPECT_TRUE(lstFilas().isEmpty());

    registro->Limpiar();
    EXPECT_EQ(lngAlta("11111111H", "1T"), 1);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// A number that the table already holds by the time of the insert (here a trigger stores a row with
// that number just before it, as another workstation would have) is refused as a duplicate: message
// CLS 2, nothing stored, and the return keeps the number it was given; storing it again works.
TEST_F(GrabacionDeclaracion, UnNumeroYaGrabadoMuestraElMensajeYNoGraba) {
    ASSERT_EQ(lngAlta("11111111H", "1T"), 1);
    ASSERT_TRUE(Globales().goBDEscritura->Dtb()->booEjecutar(strU(
        "CREATE TEMP TRIGGER otro_puesto BEFORE INSERT ON [DECLARACION 582] WHEN NEW.NIF = '22222222J' BEGIN "
        "INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR) VALUES ('11111111H', 2006, '3T', "
        "NEW.CONTADOR); END")));
    QList<bool> lstLibre;
    registro->fnSonda = [&](const plataforma::Mensaje&) { lstLibre << booOtraConexionPuedeEscribir(); };

    for (const char* szIdioma : {"C", "E"}) {
        SCOPED_TRACE(szIdioma);
        registro->Limpiar();
        lstLibre.clear();
        ConjuntoValores col = colValores("22222222J", "2006", "1T");
        EXPECT_FALSE(clsDeclaracion().booMEM_BAS(col, true, strU(szIdioma)));
        ASSERT_EQ(registro->Count(), 1) << strCajas(*registro).toStdString();
        EXPECT_EQ(registro->Ultimo().strTitulo, kAutoridad);
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
        EXPECT_EQ(registro->Ultimo().strTexto, programa::QH582_MAIN::varObtenerMensaje(strU("CLS"), 2, strU(szIdioma)));
        EXPECT_FALSE(registro->Ultimo().strTexto.isEmpty());
        EXPECT_EQ(lstLibre, QList<bool>{true});
        EXPECT_EQ(objDe(col).Item(strU("CONTADOR"))->lngValor(), 2);
        EXPECT_EQ(lstFilas(), QStringList{strU("11111111H 2006 1T 1")});
    }

    registro->Limpiar();
    ASSERT_TRUE(Globales().goBDEscritura->Dtb()->booEjecutar(strU("DROP TRIGGER otro_puesto")));
    ConjuntoValores col = colValores("22222222J", "2006", "1T");
    ASSERT_TRUE(clsDeclaracion().booMEM_BAS(col, true, strU("C")));
    EXPECT_EQ(lstFilas(), (QStringList{strU("11111111H 2006 1T 1"), strU("22222222J 2006 1T 2")}));
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// The connection must give exactly one statement; with two (a second table bound) or none (no
// connection) nothing is run for any operation.
TEST_F(GrabacionDeclaracion, UnaConexionQueNoDaUnaSolaSentenciaNoGrabaNada) {
    ASSERT_EQ(lngAlta("11111111H", "1T", {{"GP1_RENDIMIENTO", "10"}}), 1);
    std::shared_ptr<ObjetoMemoria> objGrabada = objNueva();
    ASSERT_TRUE(clsDeclaracion().booBAS_MEM(*objGrabada, objDeclarante("11111111H"), 2006, strU("1T"), 1));
    const QStringList lstAntes = lstFilas("NIF, PERIODO, CONTADOR, GP1_RENDIMIENTO");

    struct Caso {
        const char* szCaso;
        const char* szSql;
        QStringList lstCajas;
    };
    const Caso kCasosConexion[] = {
        // The return's table comes first by name, so running the first statement would store the return.
        {"dos tablas",
         "INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES "
         "('DATOS_DEC582', 'DECLARANTES', 'NIF', 'S', 'DECLARANTE', 'NIF', 'TXT'), "
         "('DATOS_DEC582', 'DECLARANTES', 'ACTIVIDAD', 'N', 'DECLARANTE', 'ACTIVIDAD', 'TXT')",
         {}},
        {"ninguna", "DELETE FROM INTERFACES_BAS WHERE CONEXION = 'DATOS_DEC582'", {strU("Generar SQL")}},
    };
    for (const Caso& c : kCasosConexion) {
        SCOPED_TRACE(c.szCaso);
        ASSERT_NO_FATAL_FAILURE(CambiarConexion(c.szSql));
        registro->Limpiar();

        ConjuntoValores colAlta = colValores("22222222J", "2006", "1T");
        EXPECT_FALSE(clsDeclaracion().booMEM_BAS(colAlta, true, strU("C")));
        ConjuntoValores colCambio;
        colCambio.Add(objGrabada, kObjeto);
        colCambio.Add(objDeclarante("11111111H"), strU("DECLARANTE"));
        Fijar(*objGrabada, strU("GP1_RENDIMIENTO"), "20");
        EXPECT_FALSE(clsDeclaracion().booMEM_BAS(colCambio, false, strU("C")));
        EXPECT_FALSE(clsDeclaracion().booELIMINAR(*objGrabada, objDeclarante("11111111H"), strU("C")));

        EXPECT_EQ(lstFilas("NIF, PERIODO, CONTADOR, GP1_RENDIMIENTO"), lstAntes);
        QStringList lstEsperadas;
        for (int i = 0; i < 3; ++i) lstEsperadas << c.lstCajas;
        EXPECT_EQ(lstTitulos(*registro), lstEsperadas) << strCajas(*registro).toStdString();
        EXPECT_TRUE(booOtraConexionPuedeEscribir());
    }
}

// ---- Two workstations at the same moment ----

// Each workstation is a child process with its own managers on the same installation copy. Both are
// started, load, and then store their returns when the word is given to both at once.
class PuestosSimultaneos : public ::testing::Test {
protected:
    static constexpr int kAltasPorPuesto = 60;

    void SetUp() override {
        ASSERT_TRUE(inst.booValida());
        plataforma::ConexionSqlite con;
        ASSERT_TRUE(con.booAbrir(inst.strFichero(strU("QH582W05.MDB"))));
        ASSERT_TRUE(con.booEjecutar(strU("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'A'), "
                                         "('22222222J', 'B'); INSERT INTO DECLARANTES (NIF) VALUES ('11111111H'), "
                                         "('22222222J')")))
            << con.strError().toStdString();
    }

    // The child's part: loads its managers, says it is ready, waits for the word, stores its returns and
    // writes each number given. Its exit code tells what went wrong.
    int intPuesto(const char* p_szNif, int p_fdListo, int p_fdOrden, int p_fdNumeros) {
        plataforma::RegistroMensajesEnUso registroPuesto;
        programa::VarGlobal& g = Globales();
        g.goBDLectura = std::make_unique<gestor_datos::clsInterfazAlmacDAO36>();
        if (!g.goBDLectura->booConectar(inst.strFichero(strU("QH582R05.MDB")), false, true)) return 10;
        g.goGestorObjetos = std::make_shared<gestor_objetos::clsgestorObjetos>();
        if (!g.goGestorObjetos->booCargarGestorObjetos(g.goBDLectura.get())) return 11;
        g.goGestorConexSQL = std::make_unique<gestor_datos::clsGestorConexSQL>();
        if (!g.goGestorConexSQL->booCargarConexiones(g.goBDLectura.get())) return 12;
        g.goBDEscritura = std::make_unique<gestor_datos::clsInterfazAlmacDAO36>();
        if (!g.goBDEscritura->booConectar(inst.strFichero(strU("QH582W05.MDB")), false, false)) return 13;

        char chr = 'L';
        if (::write(p_fdListo, &chr, 1) != 1 || ::read(p_fdOrden, &chr, 1) != 1) return 14;
        int intCodigo = 0;
        for (int i = 0; i < kAltasPorPuesto; ++i) {
            auto obj = std::make_shared<ObjetoMemoria>();
            programa::clsDeclaracion objDeclaracion;
            objDeclaracion.booNUEVA(*obj);
            g.goGestorObjetos->AsignarValor(kObjeto, strU("PERIODO"), plataforma::Variante(strU("1T")), *obj);
            auto objFiler = std::make_shared<ObjetoMemoria>();
            g.goGestorObjetos->booCrearObjeto(strU("DECLARANTE"), *objFiler);
            g.goGestorObjetos->AsignarValor(strU("DECLARANTE"), strU("NIF"), plataforma::Variante(strU(p_szNif)),
                                            *objFiler);
            ConjuntoValores col;
            col.Add(obj, kObjeto);
            col.Add(objFiler, strU("DECLARANTE"));
            if (!objDeclaracion.booMEM_BAS(col, true, strU("C"))) {
                intCodigo = 1;
                continue;
            }
            const qint32 lngNumero = obj->Item(strU("CONTADOR"))->lngValor();
            if (::write(p_fdNumeros, &lngNumero, sizeof lngNumero) != sizeof lngNumero) return 15;
        }
        for (const plataforma::Mensaje& m : registroPuesto->Mensajes())
            std::fprintf(stderr, "%s: %s\n", qPrintable(m.strTitulo), qPrintable(m.strTexto));
        if (registroPuesto->Count() > 0 && intCodigo == 0) intCodigo = 2;
        programa::ReiniciarGlobales();
        return intCodigo;
    }

    InstalacionPrueba inst;
    plataforma::RegistroMensajesEnUso registro;
};

TEST_F(PuestosSimultaneos, CadaDeclaracionTieneSuNumeroYTodasSeGraban) {
    struct Puesto {
        pid_t pid = -1;
        int fdListo = -1;
        int fdOrden = -1;
        int fdNumeros = -1;
    };
    Puesto aPuestos[2];
    const char* const kNifs[] = {"11111111H", "22222222J"};
    for (int p = 0; p < 2; ++p) {
        int aListo[2], aOrden[2], aNumeros[2];
        ASSERT_EQ(::pipe(aListo), 0);
        ASSERT_EQ(::pipe(aOrden), 0);
        ASSERT_EQ(::pipe(aNumeros), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(aListo[0]);
            ::close(aOrden[1]);
            ::close(aNumeros[0]);
            ::_exit(intPuesto(kNifs[p], aListo[1], aOrden[0], aNumeros[1]));
        }
        ::close(aListo[1]);
        ::close(aOrden[0]);
        ::close(aNumeros[1]);
        aPuestos[p] = {pid, aListo[0], aOrden[1], aNumeros[0]};
    }
    for (Puesto& p : aPuestos) {
        char chr = 0;
        EXPECT_EQ(::read(p.fdListo, &chr, 1), 1);
    }
    // The word to both at once.
    for (Puesto& p : aPuestos) {
        const char chr = 'Y';
        EXPECT_EQ(::write(p.fdOrden, &chr, 1), 1);
    }

    QList<qint32> lstNumeros;
    for (Puesto& p : aPuestos) {
        qint32 lng = 0;
        while (::read(p.fdNumeros, &lng, sizeof lng) == sizeof lng) lstNumeros << lng;
        int intEstado = 0;
        ASSERT_EQ(::waitpid(p.pid, &intEstado, 0), p.pid);
        EXPECT_TRUE(WIFEXITED(intEstado));
        EXPECT_EQ(WEXITSTATUS(intEstado), 0);
        for (int fd : {p.fdListo, p.fdOrden, p.fdNumeros}) ::close(fd);
    }

    // Every number once, and every return stored under it.
    EXPECT_EQ(lstNumeros.size(), 2 * kAltasPorPuesto);
    const QSet<qint32> setNumeros(lstNumeros.begin(), lstNumeros.end());
    EXPECT_EQ(setNumeros.size(), lstNumeros.size());
    plataforma::ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(inst.strFichero(strU("QH582W05.MDB"))));
    plataforma::SentenciaSqlite sen;
    ASSERT_TRUE(con.booPreparar(strU("SELECT CONTADOR FROM [DECLARACION 582]"), &sen));
    QSet<qint32> setGrabados;
    int intFilas = 0;
    while (sen.booPaso()) {
        setGrabados.insert(static_cast<qint32>(sen.lngEntero(0)));
        ++intFilas;
    }
    EXPECT_EQ(intFilas, 2 * kAltasPorPuesto);
    EXPECT_EQ(setGrabados, setNumeros);
}

}  // namespace
