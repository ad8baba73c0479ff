// Returns a second of a print run: 500 returns, each with its administration copy (with barcode) and
// one filer's copy, printed to the PDF device from a copy of the build's test installation. Run by
// hand, not by CTest; the figure goes with the build type it was measured in.
#include "modimp/Principal.h"
#include "modimp/lib/gestor_progreso/clsGestorProgreso.h"
#include "modimp/tests/ayudas_modimp.h"

#include "plataforma/ImpresoraQt.h"
#include "plataforma/Rutas.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int intDeclaraciones = argc > 1 ? std::atoi(argv[1]) : 500;

    ayudas_modimp::InstalacionPrueba inst;
    if (!inst.booValida()) {
        std::fprintf(stderr, "no se pudo preparar la instalación\n");
        return 1;
    }
    qputenv("ZRM_WINDIR", (inst.strRaiz() + QStringLiteral("/windows")).toLocal8Bit());
    qputenv("ZRM_SYSDIR", (inst.strRaiz() + QStringLiteral("/system")).toLocal8Bit());
    QList<ayudas_modimp::Declaracion> lst;
    for (int i = 0; i < intDeclaraciones; ++i) {
        const int lng = 40000000 + i;
        lst << ayudas_modimp::decEjemplo(QString::number(lng) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[lng % 23]));
    }
    if (!inst.booEscribirDatos(inst.lstRegistros(lst)) || !inst.booEscribirParametros()) return 1;

    auto objProveedor = std::make_unique<plataforma::ProveedorImpresorasQt>();
    objProveedor->FijarCarpetaPdf(inst.strCarpetaPdf());
    // As the program runs: PDF documents written in other threads, the run waiting for them;
    // ZRM_PDF_SINCRONO set, each written when it ends, to compare.
    objProveedor->FijarDocumentosEnParalelo(qEnvironmentVariableIsEmpty("ZRM_PDF_SINCRONO"));
    plataforma::InstalarProveedorImpresoras(std::move(objProveedor));
    plataforma::FijarCarpetaPrograma(inst.strModImp());

    QElapsedTimer reloj;
    reloj.start();
    {
        // Temporary files in a folder of the run's own, as the program keeps them.
        const modimp::Principal::CarpetaTemporalEjecucion carpetaTemporal;
        gestor_progreso::clsGestorProgreso objProgreso;
        modimp::Principal::Ejecutar(inst.strParametros(), objProgreso);
    }
    const double dblSegundos = double(reloj.nsecsElapsed()) / 1e9;

    int intCorrectas = 0;
    for (const ayudas_modimp::RegistroError& reg : inst.lstErrores())
        if (reg.strCodigo == QStringLiteral("098")) ++intCorrectas;
    std::printf("%d declaraciones (%d correctas, %lld PDF) en %.2f s: %.1f declaraciones/s\n", intDeclaraciones,
                intCorrectas, static_cast<long long>(inst.lstPdf().size()), dblSegundos,
                intDeclaraciones / dblSegundos);
    return intCorrectas == intDeclaraciones ? 0 : 1;
}
