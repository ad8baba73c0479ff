/*
 * Each operation loads the whole source into memory, transforms it there and only then hands the
 * finished bytes to booReemplazarFichero, so a failed read or expansion returns false before the
 * target is touched. Exceptions stop in the public methods, which show the failure's text and
 * return false. An ordinary false comes without a box.
 */
#include "modimp/lib/servicios/clsCompresorPkware.h"

#include "modimp/lib/servicios/Implode.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"

#include <QFile>

#include <optional>

namespace servicios {

namespace {

// nullopt means the file could not be opened or read. An empty file gives an engaged optional
// holding an empty array, so callers must test the optional and not the bytes.
std::optional<QByteArray> bytLeerFichero(const QString& p_strFichero) {
    QFile fic(plataforma::strRutaLocal(p_strFichero));
    if (!fic.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray byt = fic.readAll();
    // readAll returns whatever it got before an error, so the failure shows only in the file's
    // error state. Without this test a source cut short would be processed as if complete.
    if (fic.error() != QFileDevice::NoError) return std::nullopt;
    return byt;
}

// A trapped failure: its text in a box with no icon and no title of its own.
void AvisarFallo() { plataforma::MsgBox(plataforma::falloActual().strDescripcion, plataforma::Icono::Ninguno); }

}  // namespace

bool clsCompresorPkware::bPKWExtract(const QString& sSource, const QString& sDestiny) {
    try {
        const std::optional<QByteArray> bytStream = bytLeerFichero(sSource);
        if (!bytStream) return false;
        QByteArray bytDatos;
        if (!booExplode(*bytStream, &bytDatos)) return false;
        return plataforma::booReemplazarFichero(plataforma::strRutaLocal(sDestiny), bytDatos);
    } catch (...) {
        AvisarFallo();
        return false;
    }
}

bool clsCompresorPkware::bPKWExtract(const QString& sSource, const QString& sDestiny, qint64 p_lngTamano) {
    try {
        const std::optional<QByteArray> bytStream = bytLeerFichero(sSource);
        if (!bytStream) return false;
        QByteArray bytDatos;
        if (!booExplodeExacto(*bytStream, p_lngTamano, &bytDatos)) return false;
        return plataforma::booReemplazarFichero(plataforma::strRutaLocal(sDestiny), bytDatos);
    } catch (...) {
        AvisarFallo();
        return false;
    }
}

bool clsCompresorPkware::bPKWCompress(const QString& sSource, const QString& sDestiny) {
    try {
        const std::optional<QByteArray> bytDatos = bytLeerFichero(sSource);
        if (!bytDatos) return false;
        // The stream lives within one barcode: never synced, and for the owner alone like its source.
        return plataforma::booReemplazarFichero(plataforma::strRutaLocal(sDestiny), bytImplode(*bytDatos), nullptr,
                                                plataforma::PermisosFichero::SoloPropietario,
                                                plataforma::Sincronizacion::Ninguna);
    } catch (...) {
        AvisarFallo();
        return false;
    }
}

}  // namespace servicios
