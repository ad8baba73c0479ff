#include "ImpresoraActual.h"

#include "plataforma/Impresora.h"

namespace gestor_presentaciones::impresora_actual {

namespace {

QString& strElegida() {
    static QString str;
    return str;
}

}  // namespace

QString strNombre() {
    return strElegida().isEmpty() ? plataforma::ProveedorImpresoras().strPredeterminada() : strElegida();
}

void Fijar(const QString& p_strNombre) { strElegida() = p_strNombre; }

void Restablecer() { strElegida().clear(); }

}  // namespace gestor_presentaciones::impresora_actual
