// A print run of many returns from the main window's print-and-Internet command: the selection window
// with every return selected, the print options accepted, the exchange file, the installed print module
// printing every copy to PDF with its barcode, the verdict and the recording. The run's time is split into
// the main program's share and the print module's (the time the launcher waited for it). The figure to
// reach is 100 returns a second. Run by hand on an optimised build; it is not part of the test suite.
//
//   bench_presentacion [installation folder] [returns]

#include "InstalacionBench.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Procesos.h"
#include "plataforma/VentanasModales.h"
#include "programa/Mdi.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"
#include "programa/clsDeclaracion.h"
#include "programa/clsDeclarante.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>

namespace {

using gestor_objetos::ObjetoMemoria;

// The system's launcher, timed.
class LanzadorCronometrado : public plataforma::ILanzadorProcesos {
public:
    // Forwards the call unchanged and adds its duration to the sum, failed launches included. With
    // p_booEsperar set, the wait for the other process falls inside the measured call.
    bool booLanzar(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool p_booEsperar,
                   QString* p_strError, qint64* p_lngPid, plataforma::FinProceso* p_fin) override {
        QElapsedTimer reloj;
        reloj.start();
        const bool boo = m_sistema->booLanzar(p_strPrograma, p_lstArgumentos, p_booEsperar, p_strError, p_lngPid, p_fin);
        lngNs += reloj.nsecsElapsed();
        return boo;
    }
    // The launcher that was installed before this one; it has to be set before the first launch,
    // because booLanzar uses it unchecked.
    std::unique_ptr<plataforma::ILanzadorProcesos> m_sistema;
    // Nanoseconds summed over all launches and never reset.
    qint64 lngNs = 0;
};

// An eight-digit number with its check letter, taken from the table by the remainder of 23. For
// p_i = 0 the number is 10000000, the remainder is 14 and the result is 10000000Z. Different
// indexes give different keys, so no two filers clash.
QString strNif(int p_i) {
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int intNumero = 10000000 + p_i;
    return QString::number(intNumero) + QLatin1Char(kLetras[intNumero % 23]);
}

// Filers as the entry window stores them, each with one return of 2006 1T whose boxes are calculated.
bool booAlta(int p_intCantidad) {
    // The manager is dereferenced unchecked, so the start-up must have succeeded before this runs.
    const gestor_objetos::clsgestorObjetos& g = *programa::Globales().goGestorObjetos;
    const std::pair<const char*, const char*> kFiler[] = {
        {"SIGLAS", "CL"},          {"CALLE", "MAYOR"},         {"PORTAL", "7"},      {"MUNICIPIO", "BILBAO"},
        {"PROVINCIA", "ZARVIA"},   {"CP", "48001"},            {"TELEFONO", "944000000"},
        {"ACTIVIDAD", "COMERCIO"}, {"ENTIDAD", "2095"},        {"SUCURSAL", "0611"}, {"DC", "06"},
        {"CUENTA", "1234567890"},
    };
    for (int i = 0; i < p_intCantidad; ++i) {
        auto objPer = std::make_shared<ObjetoMemoria>();
        programa::clsDeclarante().booNUEVO(*objPer);
        const QString kDec = QStringLiteral("DECLARANTE");
        g.AsignarValor(kDec, QStringLiteral("NIF"), strNif(i), *objPer);
        g.AsignarValor(kDec, QStringLiteral("NOMBRE"), QStringLiteral("DECLARANTE %1 PRUEBA").arg(i, 4, 10, QLatin1Char('0')),
                       *objPer);
        for (const auto& [szPropiedad, szValor] : kFiler)
            g.AsignarValor(kDec, QString::fromLatin1(szPropiedad), QString::fromLatin1(szValor), *objPer);
        // Set apart from the table above, which can only carry texts, because this value goes in
        // as a 32-bit integer.
        g.AsignarValor(kDec, QStringLiteral("PRO_COD"), qint32(48), *objPer);
        gestor_objetos::ConjuntoValores colPer;
        colPer.Add(objPer, kDec);
        bool booImportacion = false;
        // The filer is stored before its return, and the same object is used again below in the
        // return's value set. The first failure ends the whole load, and filers stored by earlier
        // rounds stay.
        if (!programa::clsDeclarante().booMEM_BAS(colPer, true, QStringLiteral("C"), booImportacion)) return false;

        auto objDec = std::make_shared<ObjetoMemoria>();
        if (!programa::clsDeclaracion().booNUEVA(*objDec)) return false;
        g.AsignarValor(QStringLiteral("DEC582"), QStringLiteral("EJERCICIO"), qint32(2006), *objDec);
        g.AsignarValor(QStringLiteral("DEC582"), QStringLiteral("PERIODO"), QStringLiteral("1T"), *objDec);
        // The base amount grows with the index, 1000 for the first filer and 1499 for the 500th,
        // so the returns do not all carry the same figures.
        g.AsignarValor(QStringLiteral("DEC582"), QStringLiteral("GP1_RENDIMIENTO"),
                       plataforma::Moneda::desdeEntero(1000 + i), *objDec);
        // Must come after the amount is assigned and before the return is stored: booMEM_BAS does
        // not calculate, it writes the boxes as they stand.
        programa::clsDeclaracion().CALCULAR(*objDec);
        gestor_objetos::ConjuntoValores col;
        col.Add(objDec, QStringLiteral("DEC582"));
        col.Add(objPer, kDec);
        // Storing as new takes the next sequence number in a write transaction of its own, so a
        // load of 500 returns makes 500 transactions.
        if (!programa::clsDeclaracion().booMEM_BAS(col, true, QStringLiteral("C"))) return false;
    }
    return true;
}

// Counts the returns that meet the condition, which is appended to the query as it stands; an
// empty one counts them all. Rows and columns are numbered from 1. Without a result it gives -1,
// which can never equal the expected number of returns, as that is at least 1.
qint64 lngFilas(const char* p_szWhere) {
    almacen::ListaFilas colFilas;
    programa::Globales().goBDEscritura->booRecuperarDatosSQL(
        QStringLiteral("SELECT COUNT(*) FROM [DECLARACION 582] ") + QString::fromLatin1(p_szWhere), colFilas, false);
    return colFilas.Count() > 0 && colFilas.Item(1)->Count() > 0 ? colFilas.Item(1)->Item(1)->toLongLong() : -1;
}

// A dialog that lacks the button is left as it is, without any error.
void Pulsar(QDialog& p_dlg, const char* p_szControl) {
    if (auto* cmd = p_dlg.findChild<QAbstractButton*>(QString::fromLatin1(p_szControl))) cmd->click();
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform plugin when it is built. A value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString strOrigen = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(CARPETA_INSTALACION);
    // Text that is no number reads as 0 and is raised to 1, so the run has at least one return and
    // the rate is never computed for none.
    const int intDeclaraciones = argc > 2 ? std::max(1, std::atoi(argv[2])) : 500;

    QTemporaryDir dir;
    const QString strPrograma = bench_programa::strPrepararInstalacion(dir, strOrigen);
    if (strPrograma.isEmpty()) {
        std::fprintf(stderr, "No se pudo copiar %s\n", qPrintable(strOrigen));
        return 1;
    }
    plataforma::RegistroMensajesEnUso registro;
    plataforma::GuionVentanasEnUso guion;
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, plataforma::ProveedorImpresorasQt> impresoras;
    // The start-up gets a plain hidden widget as its main window; the real Mdi is made further
    // down, once the returns exist.
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, bench_programa::FabricaOculta> fabrica;
    auto Cajas = [&] {
        for (const plataforma::Mensaje& m : registro->Mensajes())
            std::fprintf(stderr, "  %s: %s\n", qPrintable(m.strTitulo), qPrintable(m.strTexto));
    };
    if (!programa::QH582_MAIN::Main()) {
        std::fprintf(stderr, "El arranque falló\n");
        Cajas();
        return 1;
    }
    if (!booAlta(intDeclaraciones)) {
        std::fprintf(stderr, "No se pudieron dar de alta las declaraciones\n");
        Cajas();
        return 1;
    }

    // The raw pointer stays valid only while the launcher is installed: ownership passes to the
    // service, and the pointer is kept to read the time at the end. The installation hands back
    // the previous launcher, which does the real work.
    auto* pLanzador = new LanzadorCronometrado();
    pLanzador->m_sistema = plataforma::InstalarLanzadorProcesos(std::unique_ptr<plataforma::ILanzadorProcesos>(pLanzador));

    auto frmMdi = std::make_unique<programa::Mdi>();
    frmMdi->show();
    frmMdi->activateWindow();
    // The title window of the first activation takes its one button.
    QElapsedTimer espera;
    espera.start();
    // Events are processed until the title window has appeared, for at most 10 seconds, so that a
    // window that never comes cannot hang the run.
    while (!guion->lstNombres().contains(QStringLiteral("F_ESCUDO")) && espera.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    guion->Actuar([](QDialog& p_dlg) {
        if (auto* txt = p_dlg.findChild<QLineEdit*>(QStringLiteral("Txt_0"))) txt->setText(QStringLiteral("BILBAO"));
    });
    guion->Actuar([](QDialog& p_dlg) { Pulsar(p_dlg, "cmd_0"); });
    bool booSeleccion = false;
    // Queued before the command is triggered, because trigger() returns only when the run is over:
    // the lambda fires from the event loop that runs meanwhile. If it finds no visible selection
    // window or no list, booSeleccion stays false and the run is reported as incomplete.
    QTimer::singleShot(0, [&] {
        QWidget* frm = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("F_SELECCION") && w->isVisible()) frm = w;
        auto* lst = frm ? frm->findChild<QTreeWidget*>(QStringLiteral("lstPresentacion")) : nullptr;
        if (!lst) return;
        // The list must offer exactly the returns that were loaded, checked before anything is
        // selected.
        booSeleccion = lst->topLevelItemCount() == intDeclaraciones;
        for (int i = 0; i < lst->topLevelItemCount(); ++i) lst->topLevelItem(i)->setSelected(true);
        frm->findChild<QPushButton*>(QStringLiteral("cmd_1"))->click();
        frm->findChild<QPushButton*>(QStringLiteral("cmd_4"))->click();
    });
    // The clock starts after the loading and the title window, so only the command itself is
    // measured.
    QElapsedTimer reloj;
    reloj.start();
    frmMdi->findChild<QAction*>(QStringLiteral("mnuInternet_0"))->trigger();
    const qint64 lngNs = reloj.nsecsElapsed();

    const qint64 lngImpresas = lngFilas("WHERE DESTINO = 'P'");
    // Only the presence of PDF files is required, not one per return; the exact count is demanded
    // of the recorded rows.
    const qsizetype lngPdf = QDir(strPrograma + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")}, QDir::Files).size();
    // A fast run counts only if it was complete: a single collected message is enough to reject
    // it.
    if (!booSeleccion || lngImpresas != intDeclaraciones || lngPdf == 0 || registro->Count() > 0) {
        std::fprintf(stderr, "La ejecución no se completó: selección %s, %lld registradas, %lld PDF\n",
                     booSeleccion ? "bien" : "mal", static_cast<long long>(lngImpresas), static_cast<long long>(lngPdf));
        Cajas();
        return 1;
    }
    frmMdi.reset();
    // With 500 returns, a total of 5 s and 3 s spent in the launcher, this prints 100 returns a
    // second, 2 s for the main program and 3 s for the module. The main program's share is the
    // remainder, so it holds everything outside the launcher calls.
    const double dblTotal = lngNs / 1e9;
    const double dblModulo = pLanzador->lngNs / 1e9;
    std::printf("Impresión de %d declaraciones desde el menú hasta el registro, a PDF con código de barras\n",
                intDeclaraciones);
    std::printf("  total              %8.2f s  %8.1f declaraciones/s\n", dblTotal, intDeclaraciones / dblTotal);
    std::printf("  programa principal %8.2f s\n", dblTotal - dblModulo);
    std::printf("  módulo impresión   %8.2f s\n", dblModulo);
    std::printf("  ficheros PDF       %8lld\n", static_cast<long long>(lngPdf));
    return 0;
}
