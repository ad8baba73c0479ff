// host_importacion <reference database> <format file> <host data file> <language> [--comprobar]
// The import host of our own: sets the wizard up and shows it, and ends with 0 when the wizard reached
// its import step, 2 when it was closed before (cancelled; a run without a user always cancels) and 1
// when the set-up failed. With --comprobar it sets the wizard up, prints the entities and the formats,
// the printers the error list and the viewer offer, and ends: 0 when the set-up went well and every
// entity's record type is a format of the format file, 1 otherwise.

#include "PreparacionHost.h"
#include "clsHostImportacion.h"

#include "gestor_importaciones/clsGesImportacion.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"

#include <QApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kCancelada = 2;

QString strNormalizado(const QString& p_str) { return plataforma::strRecortar(plataforma::strMayusculas(p_str)); }

// Every entity's record type among the record formats of the loaded format files; each one missing is
// named on p_out. A file of junk loads too, as one format without a name.
bool booTiposConFormato(gestor_importaciones::clsGesImportacion& p_objGestor, QTextStream& p_out) {
    QStringList lstFormatos;
    for (const auto& objFormato : p_objGestor.colFormatosImportacion()) {
        gestor_ficheros::ColTextos colNombres;
        objFormato->objGesFicheros().ColeccionFormato(colNombres);
        for (const QString& strNombre : colNombres) lstFormatos.append(strNormalizado(strNombre));
    }
    bool booCorrecto = true;
    for (const auto& objEntidad : p_objGestor.colEntidades()) {
        if (lstFormatos.contains(strNormalizado(objEntidad->strTipoRegistro()))) continue;
        p_out << "ENTIDAD SIN FORMATO " << objEntidad->strNombre() << " TIPO " << objEntidad->strTipoRegistro() << "\n";
        booCorrecto = false;
    }
    return booCorrecto;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plataforma::InstalarServiciosVentanas();
    QStringList lstArgs = app.arguments().mid(1);
    const bool booComprobar = lstArgs.removeAll(QStringLiteral("--comprobar")) > 0;
    QTextStream out(stdout);
    if (lstArgs.size() != 4) {
        QTextStream(stderr) << "uso: host_importacion <base de referencia> <fichero de formatos> <datos del programa> "
                               "<idioma C|E> [--comprobar]\n";
        return 1;
    }
    // The boxes' buttons and Qt's own texts (the wizard's file dialog) in the language the host is given.
    plataforma::FijarIdiomaPrograma(lstArgs[3]);
    auto Dtb = std::make_shared<plataforma::ConexionSqlite>();
    plataforma::ModoApertura modo;
    modo.booCrear = true;
    if (!Dtb->booAbrir(lstArgs[2], modo)) {
        QTextStream(stderr) << "No se pudo abrir " << lstArgs[2] << ": " << Dtb->strError() << "\n";
        return 1;
    }
    host_importacion::InstalarImpresoras(lstArgs[2]);
    auto objHost = std::make_shared<host_importacion::clsHostImportacion>(Dtb);
    if (!objHost->booPreparada()) {
        QTextStream(stderr) << "No se pudo preparar " << lstArgs[2] << ": " << Dtb->strError() << "\n";
        return 1;
    }

    // The set-up in the order the manager reads its fields.
    bool booCorrecto = true;
    bool booCancelada = false;
    {
        gestor_importaciones::clsGesImportacion objGestor;
        booCorrecto = host_importacion::booPrepararGestor(objGestor, lstArgs[0], lstArgs[1], lstArgs[3], objHost);
        if (booComprobar) {
            for (const auto& objEntidad : objGestor.colEntidades())
                out << "ENTIDAD " << objEntidad->strNombre() << " PADRE " << objEntidad->strPadre() << " TIPO "
                    << objEntidad->strTipoRegistro() << " " << objEntidad->strDescripcionPlural() << "\n";
            for (const auto& objFormato : objGestor.colFormatosImportacion())
                out << "FORMATO " << objFormato->strNombre() << " " << objFormato->strFichero() << " "
                    << objFormato->strDescripcion() << "\n";
            plataforma::IProveedorImpresoras& proveedor = plataforma::ProveedorImpresoras();
            for (const QString& strImpresora : proveedor.lstImpresoras()) out << "IMPRESORA " << strImpresora << "\n";
            out << "CARPETA PDF " << proveedor.strCarpetaDocumentosPdf() << "\n";
            booCorrecto = booTiposConFormato(objGestor, out) && booCorrecto;
            out << (booCorrecto ? "CORRECTO" : "ERROR") << "\n";
        } else if (booCorrecto) {
            objGestor.MostrarVentana();
            booCancelada = !objHost->booImportacionComenzada();
        }
    }
    out.flush();
    if (!booCorrecto) return 1;
    return booCancelada ? kCancelada : 0;
}
