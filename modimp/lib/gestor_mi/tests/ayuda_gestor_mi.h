#pragma once

#include "plataforma/Impresora.h"
#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QStringList>

namespace ayuda_gestor_mi {

// A printer list for the tests: the names given, the first the default one; empty, no printer at all.
class ProveedorImpresorasPrueba : public plataforma::IProveedorImpresoras {
public:
    explicit ProveedorImpresorasPrueba(QStringList p_lstNombres = {}) : m_lstNombres(std::move(p_lstNombres)) {}
    QStringList lstImpresoras() const override { return m_lstNombres; }
    QString strPredeterminada() const override { return m_lstNombres.value(0); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override { return nullptr; }

private:
    QStringList m_lstNombres;
};
using ImpresorasEnUso = plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorImpresorasPrueba>;

// Writes the lines, each ended by CR LF, in Windows-1252; the path of the file.
inline QString strEscribirLineas(const QDir& p_dir, const QString& p_strNombre, const QStringList& p_lstLineas) {
    QByteArray byt;
    for (const QString& str : p_lstLineas) byt += plataforma::bytA1252(str) + QByteArrayLiteral("\r\n");
    const QString strRuta = p_dir.filePath(p_strNombre);
    soporte_pruebas::booEscribirFichero(strRuta, byt);
    return strRuta;
}

}  // namespace ayuda_gestor_mi
