// 100,000 lines of the three record types, one in ten faulty, through the processing run and the final
// import with the host of our own over a SQLite file; prints the lines per second. Run by hand in a
// Release build: bench_importacion <format file> [folder for the files, default the temporary one].

#include "../clsHostImportacion.h"

#include "gestor_importaciones/clsProcesoImportacion.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

using namespace gestor_importaciones;

namespace {

// Stands in for the wizard's window: questions get a fixed answer, a cancel is never reported and
// the display calls do nothing, so the run neither waits for a user nor spends measured time on
// drawing.
struct PanelNulo : IPanelImportacion {
    qint32 lngMsgBox(const QString&, qint32, const QString&) override { return 1; }
    qint32 MensajeSiNo(const QString&) override { return 6; }
    QString strTextoMensaje(const QString& p_strCodigo) override { return p_strCodigo; }
    void VaciarArbolErrores() override {}
    void ReiniciarContadores() override {}
    void Sumar(Contador, int) override {}
    void CursorEspera(bool) override {}
    void HabilitarBoton(int, bool) override {}
    void ProgresoVisible(bool) override {}
    void Progreso(const QString&) override {}
    int lngFilasGrid(int) override { return 2; }
    void AgregarFilaGrid(int, const QStringList&) override {}
    void ProcesarEventos() override {}
    void AbrirAvance(const QString&, qint32, bool, bool, const QString&) override {}
    bool booAvanceCancelado() override { return false; }
    void AvanceIncrementar(qint32, const QString&) override {}
    void AvanceAvanzar(const QString&) override {}
    void CerrarAvance(bool) override {}
    void TituloImportacion(const QString&) override {}
    void VaciarListaErrores() override {}
    int lngListaErrores() override { return 0; }
    void AgregarListaErrores(const QString&) override {}
};

// The last argument also cuts longer text, so the field has exactly p_intLongitud characters and
// the columns after it keep their place.
QString strCampo(const QString& p_str, int p_intLongitud) { return p_str.leftJustified(p_intLongitud, QLatin1Char(' '), true); }

// A valid NIF for the number.
QString strNif(int p_intNumero) {
    // The letter is picked by the remainder of dividing by 23: number 11 takes index 11, B, and
    // gives "00000011B".
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QString::number(p_intNumero).rightJustified(8, QLatin1Char('0')) + QLatin1Char(kLetras[p_intNumero % 23]);
}

}  // namespace

// Returns 2 without a format file, 1 when a preparation step fails and 0 once the run is over,
// whatever number of lines was rejected.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    plataforma::RegistroMensajesEnUso mensajes;
    if (argc < 2) {
        QTextStream(stderr) << "uso: bench_importacion <fichero de formatos> [carpeta]\n";
        return 2;
    }
    // Removed with all its files on leaving main. Being declared before the connection and the
    // host, it is destroyed after them.
    QTemporaryDir dir(argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("bench_XXXXXX")) : QString());
    const QString strDatos = dir.filePath(QStringLiteral("datos.txt"));
    constexpr int kLineas = 100000;
    {
        QByteArray byt;
        byt += plataforma::bytA1252(QStringLiteral("12024A12345674") + strCampo(QStringLiteral("EMPRESA"), 40)) + "\r\n";
        // Starts at 1 because the declarant line above is already the first of the kLineas lines.
        for (int i = 1; i < kLineas; ++i) {
            QString strLinea;
            // Each ten lines hold one of an unknown type, two perceptors and seven details. Over
            // the loop that makes 9,999 unknown lines, 20,000 perceptors and 70,000 details, each
            // detail coming after some perceptor.
            if (i % 10 == 0)
                strLinea = QStringLiteral("9 REGISTRO DESCONOCIDO ") + QString::number(i);
            else if (i % 10 == 1 || i % 10 == 5)
                strLinea = QStringLiteral("2") + strNif(i) + strCampo(QStringLiteral("PERCEPTOR ") + QString::number(i), 30) +
                           QStringLiteral("0000010000+0000150  XYZ");
            else
                strLinea = QStringLiteral("3A1") + strCampo(QStringLiteral("CONCEPTO ") + QString::number(i), 20) + QStringLiteral("00001NOTA1");
            byt += plataforma::bytA1252(strLinea) + "\r\n";
        }
        // The enclosing block closes the file, and so flushes it, before the import opens it by
        // name.
        QFile fic(strDatos);
        if (!fic.open(QIODevice::WriteOnly) || fic.write(byt) != byt.size()) return 1;
    }
    auto Dtb = std::make_shared<plataforma::ConexionSqlite>();
    plataforma::ModoApertura modo;
    // The folder is new, so there is no host.db to open yet.
    modo.booCrear = true;
    if (!Dtb->booAbrir(dir.filePath(QStringLiteral("host.db")), modo)) return 1;
    host_importacion::clsHostImportacion host(Dtb);
    if (!host.booPreparada()) return 1;

    ColEntidades colEntidades;
    // Name, parent and record type of each entity. DECLARANTE, the top one, names itself as
    // parent, and parents are listed before their children.
    const char* const kEntidades[][3] = {{"DECLARANTE", "DECLARANTE", "CABECERA"}, {"PERCEPTOR", "DECLARANTE", "PERCEPTOR"},
                                         {"DETALLE", "PERCEPTOR", "DETALLE"}};
    for (const auto& e : kEntidades) {
        auto obj = std::make_shared<clsEntidad>();
        obj->strNombre(QString::fromLatin1(e[0]));
        obj->strPadre(QString::fromLatin1(e[1]));
        obj->strTipoRegistro(QString::fromLatin1(e[2]));
        colEntidades.Add(obj, obj->strNombre());
    }
    auto objFormato = std::make_shared<clsFtoImportacion>();
    if (!objFormato->objGesFicheros().booFormatos_Cargar(QString::fromLocal8Bit(argv[1]))) return 1;
    objFormato->strFichero(QString::fromLocal8Bit(argv[1]));

    PanelNulo panel;
    clsProcesoImportacion proceso(panel);
    DatosProceso datos;
    datos.strFicheroDatos = strDatos;
    datos.strJuego = QStringLiteral("ANSI");
    datos.objFormato = objFormato;
    // This and the host below are passed as plain addresses, so both objects must outlive the
    // processing run.
    datos.colEntidades = &colEntidades;
    datos.objAppImportacion = &host;
    datos.strFicheroLog = dir.filePath(QStringLiteral("Importacion.Log"));
    QElapsedTimer reloj;
    // Started after the data file, the database and the formats are ready, so their preparation is
    // not measured.
    reloj.start();
    proceso.ProcesarFichero(datos);
    // restart returns the time so far and begins again from zero, so the later reading covers the
    // final import alone.
    const qint64 llProceso = reloj.restart();
    proceso.RealizarImportacion(&host, false);
    const qint64 llImportacion = reloj.elapsed();
    // The speed counts both stages: 1500 ms and 500 ms make 2 seconds, which is 50,000 lines per
    // second.
    const double dblSegundos = double(llProceso + llImportacion) / 1000.0;
    QTextStream(stdout) << "lineas " << kLineas << ", retenidas " << proceso.colDatosImportar().Count() << ", rechazadas "
                        << proceso.lngRechazados() << "; proceso " << llProceso << " ms, importacion " << llImportacion
                        << " ms; " << qint64(kLineas / dblSegundos) << " lineas/s; avisos " << mensajes->Count() << "\n";
    return 0;
}
