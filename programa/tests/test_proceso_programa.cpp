// The installed main program started as a process, as a user's desktop would start it, without a user
// to answer.

#include "soporte_arranque.h"
#include "tests/soporte/soporte_pruebas.h"

#include "plataforma/Ini.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

class ProcesoPrograma : public ::testing::Test {
protected:
    void Iniciar() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(strU("QT_QPA_PLATFORM"), strU("offscreen"));
        env.insert(strU("ZRM_WINDIR"), inst.strWindows());
        env.insert(strU("ZRM_SYSDIR"), inst.strRaiz() + strU("/sistema"));
        env.remove(strU("ZRM_APPDIR"));
        proc.setProcessEnvironment(env);
        proc.setWorkingDirectory(inst.strRaiz());
        proc.start(inst.strFichero(strU("QH582_2005")), QStringList());
        ASSERT_TRUE(proc.waitForStarted(soporte_pruebas::kMsGuardaCuelgue)) << proc.errorString().toStdString();
    }
    QString strIni(const char* p_szSeccion, const char* p_szClave) const {
        return plataforma::strLeerIni(inst.strFichero(strU("QH582_2005.ini")), strU(p_szSeccion), strU(p_szClave),
                                      QString(), 256);
    }
    // Waits until the start-up has written its success mark (the main window follows at once).
    bool booEsperarVentana() {
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < soporte_pruebas::kMsGuardaCuelgue) {
            if (strIni("Instalacion", "PrimeraVez") == strU("N")) return true;
            if (proc.state() == QProcess::NotRunning) return false;
            proc.waitForFinished(50);
        }
        return false;
    }
    QStringList lstPresencias() const {
        return QDir(inst.strFichero(strU("_Usuarios"))).entryList({strU("Usuario_*")}, QDir::Files);
    }
    // Everything the program wrote on standard error so far.
    QString strError() {
        m_bytError += proc.readAllStandardError();
        return QString::fromUtf8(m_bytError);
    }
    // Waits until the program has written that line on standard error.
    bool booEsperarLinea(const QString& p_strLinea) {
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < soporte_pruebas::kMsGuardaCuelgue) {
            if (strError().contains(p_strLinea + QLatin1Char('\n'))) return true;
            if (proc.state() == QProcess::NotRunning) return false;
            proc.waitForReadyRead(50);
        }
        return false;
    }

    InstalacionPrueba inst;
    QProcess proc;

private:
    QByteArray m_bytError;
};

TEST_F(ProcesoPrograma, PrimerArranqueLocalYCierrePorSenal) {
    ASSERT_TRUE(inst.booValida());
    Iniciar();
    ASSERT_TRUE(booEsperarVentana()) << strError().toStdString();
    // The main window is up: its first activation showed the title window, answered by its one button.
    ASSERT_TRUE(booEsperarLinea(strU("ventana: F_ESCUDO: Onartu/Aceptar"))) << strError().toStdString();
    EXPECT_EQ(strIni("Instalacion", "TipoInstalacion"), strU("LOCAL"));
    EXPECT_EQ(strIni("Instalacion", "CarpetaRed"), QString());
    // The presence of this workstation lasts as long as the process.
    QElapsedTimer reloj;
    reloj.start();
    while (lstPresencias().isEmpty() && reloj.elapsed() < soporte_pruebas::kMsGuardaCuelgue) QThread::msleep(20);
    EXPECT_EQ(lstPresencias().size(), 1);

    proc.terminate();
    ASSERT_TRUE(proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue));
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    const QString strSalida = strError();
    EXPECT_EQ(proc.exitCode(), 0) << strSalida.toStdString();
    EXPECT_TRUE(lstPresencias().isEmpty());
    // The installation question was answered by its only button, and said so.
    EXPECT_TRUE(strSalida.contains(strU("ventana: Seleccione el tipo de Instalación: Continuar\n")))
        << strSalida.toStdString();
    // No program of last year is registered: the import's question, the only box, took its default (yes)
    // and the window that asks for the database its cancel, so the offer is not made again.
    EXPECT_EQ(strSalida.count(strU("caja: ")), 1) << strSalida.toStdString();
    EXPECT_TRUE(strSalida.contains(strU("caja: Zarviako Tenru Oltandia: No se ha encontrado la instalación del "
                                        "programa del ejercicio anterior.\\n")))
        << strSalida.toStdString();
    EXPECT_TRUE(strSalida.contains(strU("ventana: Modelo 582 - Recuperación de datos de la versión anterior.: "
                                        "Cancelar\n")))
        << strSalida.toStdString();
    EXPECT_EQ(strIni("Instalacion", "ImportacionPendiente"), strU("N"));
}

TEST_F(ProcesoPrograma, SinHerramientaCompaneraTerminaConFallo) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(QFile::remove(inst.strFichero(strU("KSV"))));
    Iniciar();
    ASSERT_TRUE(proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue));
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(proc.exitCode(), 0);
    const QString strSalida = strError();
    EXPECT_TRUE(strSalida.contains(strU("caja: booLanzarProceso: "))) << strSalida.toStdString();
    EXPECT_TRUE(strSalida.contains(strU("caja: Zarviako Tenru Oltandia: No se pudo iniciar correctamente la carga de "
                                        "la aplicación 'Pago Fraccionado-2006'.\n")))
        << strSalida.toStdString();
    EXPECT_LT(strSalida.indexOf(strU("caja: booLanzarProceso")), strSalida.indexOf(strU("caja: Zarviako")));
    EXPECT_TRUE(lstPresencias().isEmpty());
}

}  // namespace
