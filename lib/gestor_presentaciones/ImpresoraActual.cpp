/*
 * Keeps one table for the whole process, from library name to device name, which Fijar changes and
 * strDispositivo reads. A library with no entry gets the platform's default, asked for again on
 * each call.
 */
#include "ImpresoraActual.h"

#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"

#include <QDir>
#include <QFileInfo>

#include <QHash>

namespace gestor_presentaciones::impresora_actual {

namespace {

// The user-interface thread is the only one that prints.
QHash<QString, QString>& hshActuales() {
    static QHash<QString, QString> hsh;
    return hsh;
}

}  // namespace

QString strDispositivo(const QString& p_strLibreria) {
    const auto it = hshActuales().constFind(p_strLibreria);
    return it != hshActuales().constEnd() ? it.value() : plataforma::ProveedorImpresoras().strPredeterminada();
}

void Fijar(const QString& p_strLibreria, const QString& p_strDispositivo) {
    // The entry is removed, not stored empty: strDispositivo would find an empty one and return it
    // in place of the default.
    if (p_strDispositivo.isEmpty())
        hshActuales().remove(p_strLibreria);
    else
        hshActuales().insert(p_strLibreria, p_strDispositivo);
}

void AvisarCarpetaPdf(const QString& p_strFicheroPdf, const QString& p_strAviso, const QString& p_strTitulo) {
    if (p_strFicheroPdf.isEmpty()) return;
    // A relative file name is resolved against the current directory, so the box shows a full
    // path.
    const QString strCarpeta = QDir::toNativeSeparators(QFileInfo(p_strFicheroPdf).absolutePath());
    plataforma::MsgBox(p_strAviso + strCarpeta, plataforma::Icono::Informacion, p_strTitulo);
}

}  // namespace gestor_presentaciones::impresora_actual
