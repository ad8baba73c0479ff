/*
 * Packs one document into a zip archive by handing it to the services' zip writer and returning
 * that writer's result.
 */
#include "CompresorDocumento.h"

#include "modimp/lib/servicios/clsCompresorZip.h"

namespace gestor_xml {

bool booComprimirDocumento(const QString& p_strDocumento, const QString& p_strArchivo) {
    servicios::clsCompresorZip zip;
    zip.AddFile(p_strDocumento);
    return zip.booComprimir(p_strArchivo);
}

}  // namespace gestor_xml
