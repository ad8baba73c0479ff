#include "ImpresoraActual.h"

#include "plataforma/Impresora.h"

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
    if (p_strDispositivo.isEmpty())
        hshActuales().remove(p_strLibreria);
    else
        hshActuales().insert(p_strLibreria, p_strDispositivo);
}

}  // namespace gestor_presentaciones::impresora_actual
