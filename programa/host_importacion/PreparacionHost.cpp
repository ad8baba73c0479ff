/*
 * Prepares what the import host needs before it runs: a printer provider with its PDF folder, and
 * an import manager with its language, model, host, reference database and single format. The two
 * set-up functions are independent of each other; booPrepararGestor takes its format description
 * from strDescripcionFormato.
 */
#include "PreparacionHost.h"

#include "gestor_importaciones/clsGesImportacion.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Mensajes.h"

#include <QDir>
#include <QFileInfo>

namespace host_importacion {

std::unique_ptr<plataforma::IProveedorImpresoras> InstalarImpresoras(const QString& p_strDatos) {
    auto objProveedor = std::make_unique<plataforma::ProveedorImpresorasQt>();
    // For a store at datos/host.db the folder is datos/PDF; a relative path is first made
    // absolute.
    objProveedor->FijarCarpetaPdf(QDir(QFileInfo(p_strDatos).absolutePath()).filePath(QStringLiteral("PDF")));
    return plataforma::InstalarProveedorImpresoras(std::move(objProveedor));
}

QString strDescripcionFormato(const QString& p_strIdioma) {
    return plataforma::booCodigoEuskera(p_strIdioma) ? QStringLiteral("Aitorleak, hartzaileak eta xehetasunak")
                                                     : QStringLiteral("Declarantes, perceptores y detalles");
}

bool booPrepararGestor(clsGesImportacion& p_objGestor, const QString& p_strBase, const QString& p_strFormatos,
                       const QString& p_strIdioma, std::shared_ptr<clsHostImportacion> p_objHost) {
    p_objGestor.strIdioma(p_strIdioma);
    p_objGestor.strModelo(QStringLiteral("190"));
    p_objGestor.objAppImportacion(std::move(p_objHost));
    const bool booInicializado = p_objGestor.booInicializar(p_strBase);
    // Held in its own variable because joining both calls with && would skip the format whenever
    // booInicializar failed.
    const bool booFormato = p_objGestor.booAgregarFormato(QStringLiteral("PERCEPTORES"), p_strFormatos,
                                                          strDescripcionFormato(p_strIdioma), false, QString());
    return booInicializado && booFormato;
}

}  // namespace host_importacion
