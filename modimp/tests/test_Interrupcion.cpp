// Runs of the installed program killed (SIGKILL) at points spread over a run: what they leave is whole
// or absent, the next run takes away what they left half made, and the main program never counts a
// killed run as done.
#include "ayudas_modimp.h"

#include "programa/ClsPresentacion.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace ayudas_modimp;

namespace {

QString strNIF(int p_lng) {
    return QString::number(p_lng) + QChar(QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[p_lng % 23]));
}

// The exit code of a reader this project did not write.
int intLector(const QString& p_strPrograma, const QStringList& p_lstArgumentos) {
    QProcess proceso;
    proceso.start(p_strPrograma, p_lstArgumentos);
    if (!proceso.waitForFinished(soporte_pruebas::kMsGuardaCuelgue)) return -1;
    return proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
}

// Every file under the folder, relative to it.
QStringList lstFicheros(const QString& p_strCarpeta) {
    QStringList lst;
    QDirIterator it(p_strCarpeta, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) lst << QDir(p_strCarpeta).relativeFilePath(it.next());
    lst.sort();
    return lst;
}

// What no finished run may leave: files half written beside an output, a run's temporary folder, and
// the temporary files of a return (Qt's own runtime folder aside).
QStringList lstRestos(const QString& p_strRaiz) {
    QStringList lst;
    for (const QString& str : lstFicheros(p_strRaiz)) {
        const QString strNombre = QFileInfo(str).fileName();
        if (str.startsWith(QStringLiteral("tmp/runtime-"))) continue;
        if (strNombre.contains(QStringLiteral(".nuevo-")) || str.startsWith(QStringLiteral("tmp/"))) lst << str;
    }
    return lst;
}

// A run's progress as its folders see it, read from inotify while it runs: each name created or moved
// into one of them is one step. A folder the run creates in one of them (its temporary folder) is
// watched from the moment it is seen, and what it already holds then counts as well. Events are queued
// by the kernel, so that no step is missed however fast the run goes.
class ProgresoEjecucion {
public:
    explicit ProgresoEjecucion(const QStringList& p_lstCarpetas) {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const QString& str : p_lstCarpetas)
            if (!booVigilar(str)) m_booValido = false;
    }
    ~ProgresoEjecucion() {
        if (m_fd >= 0) ::close(m_fd);
    }
    ProgresoEjecucion(const ProgresoEjecucion&) = delete;
    ProgresoEjecucion& operator=(const ProgresoEjecucion&) = delete;

    bool booValido() const { return m_fd >= 0 && m_booValido; }
    int intPasos() const { return m_intPasos; }
    // The step at which the file arrived, 0 while it has not.
    int intPasoDe(const QString& p_strRuta) const { return m_mapLlegadas.value(p_strRuta); }

    // Takes in what happened up to now, waiting at most p_lngMs for something to happen.
    void Leer(int p_lngMs) {
        pollfd pfd{m_fd, POLLIN, 0};
        if (::poll(&pfd, 1, p_lngMs) <= 0) return;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t i = 0; i < n;) {
                const auto* pSuceso = reinterpret_cast<const inotify_event*>(buffer + i);
                i += ssize_t(sizeof(inotify_event) + pSuceso->len);
                if (pSuceso->len == 0 || !m_mapCarpetas.contains(pSuceso->wd)) continue;
                const QString strNombre = QFile::decodeName(pSuceso->name);
                // Qt's runtime folder, made by the first run only.
                if (strNombre.startsWith(QStringLiteral("runtime-"))) continue;
                const QString strRuta = m_mapCarpetas.value(pSuceso->wd) + u'/' + strNombre;
                if (m_setYaContados.remove(strRuta)) continue;
                Paso(strRuta);
                if ((pSuceso->mask & IN_ISDIR) && (pSuceso->mask & IN_CREATE)) {
                    booVigilar(strRuta);
                    const QDir dir(strRuta);
                    for (const QString& strNombre : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
                        Paso(dir.filePath(strNombre));
                        m_setYaContados.insert(dir.filePath(strNombre));
                    }
                }
            }
        }
    }

private:
    bool booVigilar(const QString& p_strCarpeta) {
        if (m_fd < 0) return false;
        const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(p_strCarpeta).constData(), IN_CREATE | IN_MOVED_TO);
        if (wd < 0) return false;
        m_mapCarpetas.insert(wd, p_strCarpeta);
        return true;
    }
    void Paso(const QString& p_strRuta) {
        ++m_intPasos;
        m_mapLlegadas.insert(p_strRuta, m_intPasos);
    }

    int m_fd = -1;
    bool m_booValido = true;
    int m_intPasos = 0;
    QMap<int, QString> m_mapCarpetas;
    QMap<QString, int> m_mapLlegadas;
    QSet<QString> m_setYaContados;
};

struct Variante {
    const char* szNombre;
    bool booPresentacion;  // a filing run, to a .582 file; else a print run to PDF
    int intDeclaraciones;
};

class Interrupcion : public ::testing::TestWithParam<Variante> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_inst.booValida());
        QList<Declaracion> lst;
        for (int i = 0; i < GetParam().intDeclaraciones; ++i) {
            Declaracion dec = decEjemplo(strNIF(30000000 + i));
            if (GetParam().booPresentacion) {
                dec.booR03 = true;
                dec.mapValores[117] = QStringLiteral("2100");
                dec.mapValores[118] = QStringLiteral("0418");
                dec.mapValores[119] = QStringLiteral("45");
                dec.mapValores[120] = QStringLiteral("0200051332");
            }
            lst << dec;
        }
        ASSERT_TRUE(m_inst.booEscribirDatos(m_inst.lstRegistros(lst)));
        m_strInternet = GetParam().booPresentacion ? m_inst.strRaiz() + QStringLiteral("/Internet/2006T01.582") : QString();
        ASSERT_TRUE(QDir().mkpath(m_inst.strRaiz() + QStringLiteral("/Internet")));
        ASSERT_TRUE(QDir().mkpath(m_inst.strCarpetaPdf()));
        ASSERT_TRUE(m_inst.booEscribirParametros({{QStringLiteral("FICHEROINTERNET"), m_strInternet}}));
    }

    // As the main program starts a run: a new empty errors file, and no filing file of an earlier one.
    void PrepararEjecucion() const {
        ASSERT_TRUE(soporte_pruebas::booEscribirFichero(m_inst.strErrores(), QByteArray()));
        if (!m_strInternet.isEmpty()) QFile::remove(m_strInternet);
    }

    // The folders a run writes in: its own, the temporary folder, the PDFs' and the filing file's.
    QStringList lstCarpetas() const {
        return {m_inst.strRaiz(), m_inst.strTemporal(), m_inst.strCarpetaPdf(), m_inst.strRaiz() + QStringLiteral("/Internet")};
    }

    programa::ClsPresentacion::ResultadoEjecucion resVeredicto() {
        return m_presentacion.resComprobarEjecucion(m_inst.strErrores(), m_inst.strPRN(QStringLiteral("F_LOG.TXT")),
                                                    m_strInternet, !m_strInternet.isEmpty());
    }

    // Each PDF and the filing file, where there is one, read whole by outside readers.
    void ComprobarSalidasEnteras() const {
        for (const QString& strPdf : m_inst.lstPdf()) {
            SCOPED_TRACE(strPdf.toStdString());
            EXPECT_EQ(intLector(QStringLiteral("pdfinfo"), {strPdf}), 0);
        }
        if (!m_strInternet.isEmpty() && QFileInfo::exists(m_strInternet)) {
            EXPECT_EQ(intLector(QStringLiteral("unzip"), {QStringLiteral("-tq"), m_strInternet}), 0);
        }
    }

    InstalacionPrueba m_inst;
    QString m_strInternet;
    qsizetype m_lngPdfEjecucion = 0;  // the PDFs of one whole run
    programa::ClsPresentacion m_presentacion;
};

}  // namespace

TEST_P(Interrupcion, MatadaEnCualquierPunto) {
    using Resultado = programa::ClsPresentacion::ResultadoEjecucion;
    // A whole run first: it is done, and its steps up to its errors file are where the kills may land.
    PrepararEjecucion();
    int intPasosAntesDeErrores = 0;
    {
        ProgresoEjecucion progreso(lstCarpetas());
        ASSERT_TRUE(progreso.booValido());
        const std::unique_ptr<QProcess> proceso = m_inst.procIniciar({m_inst.strParametros()});
        ASSERT_TRUE(proceso->waitForStarted(soporte_pruebas::kMsGuardaCuelgue));
        const QDeadlineTimer guarda(soporte_pruebas::kMsGuardaCuelgue);
        while (proceso->state() != QProcess::NotRunning && !guarda.hasExpired()) {
            progreso.Leer(1);
            proceso->waitForFinished(1);
        }
        ASSERT_EQ(proceso->state(), QProcess::NotRunning);
        progreso.Leer(0);
        const std::string strSalida = proceso->readAllStandardError().toStdString();
        ASSERT_EQ(proceso->exitStatus(), QProcess::NormalExit) << strSalida;
        ASSERT_EQ(proceso->exitCode(), 0) << strSalida;
        ASSERT_EQ(resVeredicto(), Resultado::Completa) << strSalida;
        intPasosAntesDeErrores = progreso.intPasoDe(m_inst.strErrores()) - 1;
    }
    ComprobarSalidasEnteras();
    m_lngPdfEjecucion = m_inst.lstPdf().size();
    ASSERT_EQ(m_lngPdfEjecucion, GetParam().booPresentacion ? 1 : 2 * GetParam().intDeclaraciones);
    // Enough steps to spread the kills over: a return's files at least.
    ASSERT_GT(intPasosAntesDeErrores, GetParam().intDeclaraciones);

    QRandomGenerator gen(582);
    int intFallidas = 0;
    for (int i = 0; i < 8; ++i) {
        // Anywhere from the run's first step to the last before its errors file.
        const int intPunto = 1 + static_cast<int>(gen.bounded(intPasosAntesDeErrores));
        SCOPED_TRACE(testing::Message() << "muerte en el paso " << intPunto << " de " << intPasosAntesDeErrores);
        PrepararEjecucion();
        const QStringList lstPdfAntes = m_inst.lstPdf();
        ProgresoEjecucion progreso(lstCarpetas());
        ASSERT_TRUE(progreso.booValido());
        const std::unique_ptr<QProcess> proceso = m_inst.procIniciar({m_inst.strParametros()});
        ASSERT_TRUE(proceso->waitForStarted(soporte_pruebas::kMsGuardaCuelgue));
        const QDeadlineTimer guarda(soporte_pruebas::kMsGuardaCuelgue);
        while (progreso.intPasos() < intPunto && proceso->state() != QProcess::NotRunning && !guarda.hasExpired()) {
            progreso.Leer(1);
            if (progreso.intPasos() < intPunto) proceso->waitForFinished(0);
        }
        // The kill lands inside the run: it has taken the step and is still running (CrashExit below).
        // Whether its errors file is written by then is left to the verdict: at the last step the run
        // goes on while the kill is on its way.
        EXPECT_GE(progreso.intPasos(), intPunto);
        proceso->kill();
        ASSERT_TRUE(proceso->state() == QProcess::NotRunning ||
                    proceso->waitForFinished(soporte_pruebas::kMsGuardaCuelgue));
        EXPECT_EQ(proceso->exitStatus(), QProcess::CrashExit);
        ComprobarSalidasEnteras();
        // Done only once its errors file is: then every output of the run is there; before, it failed.
        const Resultado res = resVeredicto();
        if (res == Resultado::Completa) {
            EXPECT_EQ(m_inst.lstPdf().size() - lstPdfAntes.size(), m_lngPdfEjecucion);
            EXPECT_TRUE(m_strInternet.isEmpty() || QFileInfo::exists(m_strInternet));
        } else {
            ++intFallidas;
            EXPECT_EQ(res, Resultado::Incompleta);
        }
    }
    EXPECT_GT(intFallidas, 0);

    // The next run goes through and takes away what the killed ones left half made.
    PrepararEjecucion();
    QString strSalida;
    ASSERT_TRUE(m_inst.booEjecutar({m_inst.strParametros()}, &strSalida)) << strSalida.toStdString();
    EXPECT_EQ(resVeredicto(), Resultado::Completa) << strSalida.toStdString();
    ComprobarSalidasEnteras();
    EXPECT_EQ(lstRestos(m_inst.strRaiz()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Ejecuciones, Interrupcion,
                         ::testing::Values(Variante{"impresion", false, 12}, Variante{"presentacion", true, 20}),
                         [](const ::testing::TestParamInfo<Variante>& p_info) {
                             return std::string(p_info.param.szNombre);
                         });

// The run syncs its outputs once, at its end: each more return costs the syncs of its own outputs (its
// two PDFs) and none for its barcode's files or its working copies. Nor does a return empty a file by
// truncating it: ext4 writes out at its close every file emptied that way, a disk write as good as a
// sync for each of a return's short-lived files.
TEST(Sincronizacion, SoloLasSalidasDeCadaDeclaracion) {
    struct Medida {
        int intSincronizaciones = -1;
        int intVaciados = -1;
        qsizetype lngPdf = -1;
    };
    const auto medMedir = [](int p_intDeclaraciones) {
        Medida med;
        InstalacionPrueba inst;
        if (!inst.booValida()) return med;
        QList<Declaracion> lst;
        for (int i = 0; i < p_intDeclaraciones; ++i) lst << decEjemplo(strNIF(40000000 + i));
        if (!inst.booEscribirDatos(inst.lstRegistros(lst)) || !inst.booEscribirParametros()) return med;
        const QString strTraza = inst.strRaiz() + QStringLiteral("/traza.txt");
        // The program started through the tracer, in the installation's own setting.
        QProcess traza;
        QProcessEnvironment entorno = inst.entEjecucion();
        // The leak check of a sanitized build cannot run under a tracer.
        entorno.insert(QStringLiteral("ASAN_OPTIONS"),
                       entorno.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        traza.setProcessEnvironment(entorno);
        traza.setWorkingDirectory(inst.strRaiz());
        traza.start(QStringLiteral("strace"),
                    {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"),
                     QStringLiteral("trace=fsync,fdatasync,syncfs,sync,msync,open,openat,truncate,ftruncate"),
                     QStringLiteral("-o"), strTraza,
                     inst.strModImp() + QStringLiteral("/XJM58205"), inst.strParametros()});
        if (!traza.waitForFinished(300000) || traza.exitCode() != 0 ||
            lstCodigos(inst.lstErrores()).value(p_intDeclaraciones + 1) != QStringLiteral("101 MEN")) {
            ADD_FAILURE() << lstCodigos(inst.lstErrores()).join(u',').toStdString() << "\n"
                          << traza.readAllStandardError().toStdString();
            return med;
        }
        QFile fic(strTraza);
        if (!fic.open(QIODevice::ReadOnly)) return med;
        med.intSincronizaciones = 0;
        med.intVaciados = 0;
        static const QRegularExpression kTruncadoACero(QStringLiteral("truncate\\([^,]*, 0\\)"));
        for (const QByteArray& bytLinea : fic.readAll().split('\n')) {
            if (bytLinea.contains("resumed>")) continue;
            if (bytLinea.contains("sync(")) ++med.intSincronizaciones;
            if (bytLinea.contains("O_TRUNC") || kTruncadoACero.match(QString::fromLatin1(bytLinea)).hasMatch()) ++med.intVaciados;
        }
        med.lngPdf = inst.lstPdf().size();
        return med;
    };
    const Medida medPocas = medMedir(2);
    const Medida medMuchas = medMedir(8);
    ASSERT_GT(medPocas.intSincronizaciones, 0);
    ASSERT_EQ(medMuchas.lngPdf - medPocas.lngPdf, 12);
    EXPECT_EQ(medMuchas.intSincronizaciones - medPocas.intSincronizaciones, medMuchas.lngPdf - medPocas.lngPdf);
    ASSERT_GE(medPocas.intVaciados, 0);
    EXPECT_EQ(medMuchas.intVaciados - medPocas.intVaciados, 0);
}
