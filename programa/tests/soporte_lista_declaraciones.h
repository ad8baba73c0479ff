#pragma once

// The program's managers, loaded by the start-up from a copy of the installation, for the windows of a
// filer's returns: filers and returns written straight into the data database and read back, another
// process holding the data database, and an entry window that the test drives.

#include "acciones_ventanas.h"
#include "soporte_arranque.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/VentanasModales.h"
#include "programa/F_DECLARACION_LISTA.h"
#include "programa/FinPrograma.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"
#include "programa/clsDeclaracion.h"
#include "programa/clsDeclarante.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace soporte_lista_declaraciones {

using gestor_objetos::ObjetoMemoria;
using soporte_pruebas::strU;

inline QString strCajas(const plataforma::RegistroMensajes& p_reg) {
    QStringList lst;
    for (const plataforma::Mensaje& m : p_reg.Mensajes()) lst << m.strTitulo + strU(": ") + m.strTexto;
    return lst.join(strU("\n"));
}

// A return as a row of the table: year, period, number.
struct Fila {
    qint32 lngEjercicio;
    QString strPeriodo;
    qint32 lngContador;
    friend bool operator==(const Fila&, const Fila&) = default;
    friend void PrintTo(const Fila& p_f, std::ostream* p_os) {
        *p_os << p_f.lngEjercicio << '/' << p_f.strPeriodo.toStdString() << '#' << p_f.lngContador;
    }
};

// One opening of the entry window, as the list made it.
struct Apertura {
    QString strIdioma;
    bool booAlta = false;
    std::shared_ptr<ObjetoMemoria> Declarante;
    std::shared_ptr<ObjetoMemoria> Declaracion;
};

// The entry window stands open until the events after its showing have run: then the test's step runs,
// inside the list's wait, and says what was stored (nullptr: nothing).
class FabricaEntradaSimulada : public programa::IFabricaEntradaDeclaracion {
public:
    using FnPaso = std::function<std::shared_ptr<ObjetoMemoria>(const Apertura&)>;

    std::unique_ptr<programa::IEntradaDeclaracion> Crear(QWidget*, const QString& p_strIdioma, bool p_booAlta,
                                                         std::shared_ptr<ObjetoMemoria> p_Declarante,
                                                         std::shared_ptr<ObjetoMemoria> p_Declaracion) override {
        lstAperturas.append({p_strIdioma, p_booAlta, std::move(p_Declarante), std::move(p_Declaracion)});
        return std::make_unique<Entrada>(lstAperturas.last(), fnPaso);
    }

    QList<Apertura> lstAperturas;
    FnPaso fnPaso;

private:
    class Entrada : public programa::IEntradaDeclaracion {
    public:
        Entrada(Apertura p_apertura, FnPaso p_fnPaso)
            : m_apertura(std::move(p_apertura)), m_fnPaso(std::move(p_fnPaso)) {}
        void Mostrar(std::function<void()> p_fnDescargada) override {
            m_booActivo = true;
            QTimer::singleShot(0, &m_contexto, [this, p_fnDescargada] {
                if (m_fnPaso) m_objGrabada = m_fnPaso(m_apertura);
                m_booActivo = false;
                p_fnDescargada();
            });
        }
        bool booActivo() const override { return m_booActivo; }
        std::shared_ptr<ObjetoMemoria> objGrabada() const override { return m_objGrabada; }

    private:
        Apertura m_apertura;
        FnPaso m_fnPaso;
        bool m_booActivo = false;
        std::shared_ptr<ObjetoMemoria> m_objGrabada;
        QObject m_contexto;
    };
};

// The end of the run, recorded instead of taken.
class FinProgramaRegistro : public programa::IFinPrograma {
public:
    void Terminar(int p_intEstado) override { lstEstados.append(p_intEstado); }
    QList<int> lstEstados;
};

// Another process with the data database open, as a workstation running the program keeps it, until
// the object goes.
class OtroProcesoConBase {
public:
    explicit OtroProcesoConBase(const QString& p_strBase) {
        int aAbierta[2];
        int aSoltar[2];
        if (::pipe(aAbierta) != 0 || ::pipe(aSoltar) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(aAbierta[0]);
            ::close(aSoltar[1]);
            char chr = 'x';
            {
                plataforma::ConexionSqlite con;
                if (con.booAbrir(p_strBase)) chr = 'a';
                if (::write(aAbierta[1], &chr, 1) != 1) ::_exit(2);
                char chrFin = 0;
                // Returns on the word to end, or at end of file when the parent goes.
                [[maybe_unused]] const ssize_t lngLeidos = ::read(aSoltar[0], &chrFin, 1);
            }
            ::_exit(0);
        }
        ::close(aAbierta[1]);
        ::close(aSoltar[0]);
        m_fdSoltar = aSoltar[1];
        char chr = 0;
        m_booAbierta = m_pid > 0 && ::read(aAbierta[0], &chr, 1) == 1 && chr == 'a';
        ::close(aAbierta[0]);
    }
    ~OtroProcesoConBase() {
        if (m_fdSoltar >= 0) {
            [[maybe_unused]] const ssize_t lngEscritos = ::write(m_fdSoltar, "f", 1);
            ::close(m_fdSoltar);
        }
        if (m_pid > 0) {
            int lngEstado = 0;
            ::waitpid(m_pid, &lngEstado, 0);
        }
    }
    OtroProcesoConBase(const OtroProcesoConBase&) = delete;
    OtroProcesoConBase& operator=(const OtroProcesoConBase&) = delete;
    bool booAbierta() const { return m_booAbierta; }

private:
    pid_t m_pid = -1;
    int m_fdSoltar = -1;
    bool m_booAbierta = false;
};

class ProgramaConDeclaraciones : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(inst.booValida());
        ASSERT_NE(programa::QH582_MAIN::Main(), nullptr) << strCajas(*registro).toStdString();
        registro->Limpiar();
        m_lngVentanasArranque = guion->Ventanas().size();
    }
    // The windows shown since the start-up (which shows the first run's own), and how many of them took
    // their unattended answer.
    QStringList lstVentanas() const { return guion->lstNombres().mid(m_lngVentanasArranque); }
    int intDesatendidas() const {
        int intCuenta = 0;
        for (const plataforma::VentanaMostrada& v : guion->Ventanas().mid(m_lngVentanasArranque))
            intCuenta += v.booDesatendida ? 1 : 0;
        return intCuenta;
    }
    void TearDown() override {
        programa::QH582_MAIN::LiberarObjetosGlobales();
        fabrica->frmUltima.reset();
    }

    // A text as a quoted SQL literal.
    static QString strSql(const QString& p_str) {
        return strU("'") + QString(p_str).replace(QLatin1Char('\''), strU("''")) + strU("'");
    }
    static bool booEjecutar(const QString& p_strSql) {
        return programa::Globales().goBDEscritura->booEjecutarSQL(p_strSql, true, true);
    }
    static void AltaDeclarante(const char* p_szNif, const char* p_szNombre) {
        ASSERT_TRUE(booEjecutar(strU("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (%1, %2)")
                                    .arg(strSql(strU(p_szNif)), strSql(strU(p_szNombre)))));
        ASSERT_TRUE(booEjecutar(strU("INSERT INTO DECLARANTES (NIF) VALUES (%1)").arg(strSql(strU(p_szNif)))));
    }
    static void AltaDeclaracion(const char* p_szNif, qint32 p_lngEjercicio, const char* p_szPeriodo,
                                qint32 p_lngContador, const char* p_szTotal = "0") {
        ASSERT_TRUE(booEjecutar(strU("INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR, GP10_TOTAL) "
                                     "VALUES (%1, %2, '%3', %4, %5)")
                                    .arg(strSql(strU(p_szNif)))
                                    .arg(p_lngEjercicio)
                                    .arg(strU(p_szPeriodo))
                                    .arg(p_lngContador)
                                    .arg(strU(p_szTotal))));
    }
    // The filer's returns in the table, by number.
    static QList<Fila> lstDeclaraciones(const QString& p_strNif) {
        gestor_datos::ListaFilas colFilas;
        programa::Globales().goBDEscritura->booRecuperarDatosSQL(
            strU("SELECT EJERCICIO, PERIODO, CONTADOR FROM [DECLARACION 582] WHERE NIF = %1 ORDER BY CONTADOR")
                .arg(strSql(p_strNif)),
            colFilas);
        QList<Fila> lst;
        for (const gestor_datos::FilaDatos& f : colFilas)
            lst.append({f.Item(1)->toInt(), *f.Item(2), f.Item(3)->toInt()});
        return lst;
    }
    static int intFilas(const QString& p_strSql) {
        gestor_datos::ListaFilas colFilas;
        programa::Globales().goBDEscritura->booRecuperarDatosSQL(p_strSql, colFilas);
        return colFilas.Count();
    }
    // The filer as the filer list hands it on.
    static std::shared_ptr<ObjetoMemoria> objDeclarante(const QString& p_strNif) {
        auto obj = std::make_shared<ObjetoMemoria>();
        programa::clsDeclarante().booBAS_MEM(*obj, p_strNif);
        return obj;
    }
    // A return object naming that year, period and number.
    static std::shared_ptr<ObjetoMemoria> objDeclaracion(qint32 p_lngEjercicio = 0, const QString& p_strPeriodo = {},
                                                         qint32 p_lngContador = 0) {
        auto obj = std::make_shared<ObjetoMemoria>();
        programa::clsDeclaracion().booNUEVA(*obj);
        const gestor_objetos::clsgestorObjetos& g = *programa::Globales().goGestorObjetos;
        g.AsignarValor(strU("DEC582"), strU("EJERCICIO"), plataforma::Variante(p_lngEjercicio), *obj);
        g.AsignarValor(strU("DEC582"), strU("PERIODO"), plataforma::Variante(p_strPeriodo), *obj);
        g.AsignarValor(strU("DEC582"), strU("CONTADOR"), plataforma::Variante(p_lngContador), *obj);
        return obj;
    }
    QString strBaseDatos() const { return inst.strFichero(strU("QH582W05.MDB")); }
    static void Foto(QWidget& p_frm, const QString& p_strNombre) {
        const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + strU(".png"));
        EXPECT_TRUE(p_frm.grab().save(strRuta)) << strRuta.toStdString();
    }

    InstalacionPrueba inst;
    plataforma::RegistroMensajesEnUso registro;
    plataforma::GuionVentanasEnUso guion;
    plataforma::RelojFijoEnUso reloj{QDateTime(QDate(2006, 5, 10), QTime(10, 0))};
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, FabricaVentanaRegistro> fabrica;
    plataforma::ServicioEnUso<programa::IFabricaImportador, programa::FabricaImportadorSinAnterior> importador;
    qsizetype m_lngVentanasArranque = 0;
};

}  // namespace soporte_lista_declaraciones
