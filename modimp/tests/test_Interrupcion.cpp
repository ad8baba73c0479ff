// Runs of the installed program killed (SIGKILL) at points spread over a run: what they leave is whole
// or absent, the next run takes away what they left half made, and the main program never counts a
// killed run as done.
#include "ayudas_modimp.h"

#include "programa/ClsPresentacion.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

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
        ASSERT_TRUE(m_inst.booEscribirParametros({{QStringLiteral("FICHEROINTERNET"), m_strInternet}}));
    }

    // As the main program starts a run: a new empty errors file, and no filing file of an earlier one.
    void PrepararEjecucion() const {
        ASSERT_TRUE(soporte_pruebas::booEscribirFichero(m_inst.strErrores(), QByteArray()));
        if (!m_strInternet.isEmpty()) QFile::remove(m_strInternet);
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
    // A whole run first: it is done, and how long it takes spreads the points of the kills over it.
    PrepararEjecucion();
    QElapsedTimer reloj;
    reloj.start();
    QString strSalida;
    ASSERT_TRUE(m_inst.booEjecutar({m_inst.strParametros()}, &strSalida)) << strSalida.toStdString();
    const qint64 lngDuracion = std::max<qint64>(reloj.elapsed(), 50);
    ASSERT_EQ(resVeredicto(), Resultado::Completa) << strSalida.toStdString();
    ComprobarSalidasEnteras();
    m_lngPdfEjecucion = m_inst.lstPdf().size();
    ASSERT_EQ(m_lngPdfEjecucion, GetParam().booPresentacion ? 1 : 2 * GetParam().intDeclaraciones);

    QRandomGenerator gen(582);
    int intMatadas = 0;
    int intFallidas = 0;
    for (int i = 0; i < 8; ++i) {
        // Anywhere from the start-up to the end of the run.
        const int intPunto = static_cast<int>(gen.bounded(lngDuracion));
        SCOPED_TRACE(testing::Message() << "muerte a los " << intPunto << " ms de " << lngDuracion);
        PrepararEjecucion();
        const QStringList lstPdfAntes = m_inst.lstPdf();
        const std::unique_ptr<QProcess> proceso = m_inst.procIniciar({m_inst.strParametros()});
        ASSERT_TRUE(proceso->waitForStarted(soporte_pruebas::kMsGuardaCuelgue));
        const bool booTerminada = proceso->waitForFinished(intPunto);
        if (!booTerminada) {
            proceso->kill();
            ASSERT_TRUE(proceso->waitForFinished(soporte_pruebas::kMsGuardaCuelgue));
            ++intMatadas;
        }
        ComprobarSalidasEnteras();
        // Done only once its errors file is: then every output of the run is there; before, it failed.
        const Resultado res = resVeredicto();
        if (booTerminada) {
            EXPECT_EQ(res, Resultado::Completa);
        }
        if (res == Resultado::Completa) {
            EXPECT_EQ(m_inst.lstPdf().size() - lstPdfAntes.size(), m_lngPdfEjecucion);
            EXPECT_TRUE(m_strInternet.isEmpty() || QFileInfo::exists(m_strInternet));
        } else {
            ++intFallidas;
            EXPECT_EQ(res, Resultado::Incompleta);
        }
    }
    EXPECT_GT(intFallidas, 0);
    EXPECT_GE(intMatadas, intFallidas);

    // The next run goes through and takes away what the killed ones left half made.
    PrepararEjecucion();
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
