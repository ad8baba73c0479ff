// Prints the return form, page 58201 of an installation's DEF_IMP.TXT, over its form picture and with a
// barcode picture, to the PDF device, one document per page as the administration's copies are printed,
// and tells how many pages a second that makes; then the same with the test build's watermark. A print
// run means to handle 100 returns a second, of two or three such pages each. Run by hand on an
// optimised build; it is not part of the test suite.
//
//   bench_paginas [<installation folder> [<pages>]]

#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Mensajes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using gestor_impresion::ClsProcesadorImpresion;
using gestor_impresion::Mascara;

namespace {

// A PDF417 symbol as large as the form holds (24 rows, 30 data columns, modules of 3 pixels at 300 dpi),
// as the barcode generator leaves it: a 1-bit BMP under a temporary name.
QString strCodigoBarras(const QDir& p_dir) {
    const int intAncho = (17 + 17 + 30 * 17 + 17 + 18 + 4) * 3, intAlto = (24 * 3 + 4) * 3;
    QImage img(intAncho, intAlto, QImage::Format_Mono);
    img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    img.fill(0);
    img.setDotsPerMeterX(11811);
    img.setDotsPerMeterY(11811);
    for (int y = 6; y < intAlto - 6; ++y)
        for (int x = 6; x < intAncho - 6; ++x)
            if (((x / 3) * 7 + (y / 9) * 3) % 5 < 2) img.setPixel(x, y, 1);
    const QString strRuta = p_dir.filePath(QStringLiteral("ZRM0BENC.TMP"));
    return img.save(strRuta, "BMP") ? strRuta : QString();
}

// Every field of the page with a value as wide as it prints: amounts and numbers in digits, texts in
// letters, the barcode field the picture's path.
Mascara mscPagina(const gestor_impresion::clsPagina& p_pag, const QString& p_strCodigoBarras) {
    Mascara msc;
    for (const auto& campo : p_pag.Campos) {
        QString strValor;
        if (campo->strTipo == QLatin1String("BMP"))
            strValor = p_strCodigoBarras;
        else if (campo->strTipo == QLatin1String("TXT"))
            strValor = QString(campo->lngLongitud, QLatin1Char('M'));
        else
            strValor = QString(campo->lngLongitud, QLatin1Char('9'));
        msc.Add(strValor, QStringLiteral("K_%1").arg(campo->lngContador));
    }
    return msc;
}

// Prints p_intPaginas documents of one page each; the seconds they took, or -1 when something failed.
double dblImprimir(ClsProcesadorImpresion& p_proc, const Mascara& p_msc, int p_intPaginas) {
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < p_intPaginas; ++i) {
        p_proc.ImprimirPagina(p_msc, QStringLiteral("58201"), QStringLiteral("Mod.582 - Administraci\u00f3n "), false);
        p_proc.FinalizarDocumento();
        // Each copy's file goes as soon as it is written, as a printer's spooler takes it.
        const QString strPdf = p_proc.impresora() ? p_proc.impresora()->strFicheroPdf() : QString();
        if (strPdf.isEmpty() || !QFile::remove(strPdf)) return -1;
    }
    return reloj.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString strInstalacion = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(CARPETA_INSTALACION);
    const int intPaginas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 200;
    if (intPaginas <= 0) {
        std::fprintf(stderr, "uso: bench_paginas [<carpeta de instalación> [<páginas>]]\n");
        return 2;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    auto proveedor = std::make_unique<plataforma::ProveedorImpresorasQt>();
    proveedor->FijarCarpetaPdf(dir.filePath(QStringLiteral("PDF")));
    plataforma::InstalarProveedorImpresoras(std::move(proveedor));
    // A box would wait for a click; the bench counts them instead.
    plataforma::RegistroMensajesEnUso registro;

    ClsProcesadorImpresion proc;
    proc.strRutaArchivo(strInstalacion + QStringLiteral("/ModImp/_WMF"));
    if (!proc.booCargar(strInstalacion + QStringLiteral("/ModImp/_PRN/DEF_IMP.TXT")) ||
        !proc.Pagina(QStringLiteral("58201"))) {
        std::fprintf(stderr, "bench_paginas: no se puede cargar DEF_IMP.TXT de %s\n", qPrintable(strInstalacion));
        return 1;
    }
    proc.strImpresora(plataforma::kImpresoraPdf);
    if (!proc.booInicializarImpresora()) return 1;
    const QString strCodigo = strCodigoBarras(QDir(dir.path()));
    if (strCodigo.isEmpty()) return 1;
    const Mascara msc = mscPagina(*proc.Pagina(QStringLiteral("58201")), strCodigo);

    // One page first, so that fonts and pictures are loaded before the clock runs.
    if (dblImprimir(proc, msc, 1) < 0) return 1;
    const double dblSin = dblImprimir(proc, msc, intPaginas);
    proc.strBorradorWMF(strInstalacion + QStringLiteral("/ModImp/_WMF/XJBORR.BMP"));
    const double dblCon = dblImprimir(proc, msc, intPaginas);
    if (dblSin <= 0 || dblCon <= 0) {
        std::fprintf(stderr, "bench_paginas: un documento no se escribió\n");
        return 1;
    }
    std::printf("página 58201 con código de barras, un documento por página, %d páginas\n", intPaginas);
    std::printf("  sin marca de agua: %8.1f páginas/s (%.2f ms por página)\n", intPaginas / dblSin,
                dblSin * 1000 / intPaginas);
    std::printf("  con marca de agua: %8.1f páginas/s (%.2f ms por página)\n", intPaginas / dblCon,
                dblCon * 1000 / intPaginas);
    if (registro->Count() > 0) {
        std::fprintf(stderr, "bench_paginas: %d avisos, el último «%s»\n", int(registro->Count()),
                     qPrintable(registro->Ultimo().strTexto));
        return 1;
    }
    return 0;
}
