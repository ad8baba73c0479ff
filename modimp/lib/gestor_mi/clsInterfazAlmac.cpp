/*
 * Serves the object model's data requests from two text files, chosen by the number of fields
 * asked for. Both paths have to be set before the first request. Each line becomes one row, padded
 * with empty fields up to the requested count and never cut down to it.
 */
#include "clsInterfazAlmac.h"

#include "FuncModuloImpresion.h"

#include "plataforma/FallosEjecucion.h"

#include <QStringList>

#include <limits>

namespace gestor_mi {

bool clsInterfazAlmac::booRecuperarDatos(const almacen::ListaTextos& p_Campos, const almacen::ListaTextos&,
                                         const almacen::ListaOpciones&, const almacen::ListaTextos&,
                                         almacen::ListaFilas& p_Datos) {
    const QString strTitulo = QStringLiteral("Recuperar Datos");
    const int lngCampos = p_Campos.Count();
    // The count is passed on as the splitter's 16-bit minimum, so it is checked before the
    // narrowing cast.
    if (lngCampos > std::numeric_limits<qint16>::max()) {
        plataforma::Avisar(plataforma::strTextoFallo({plataforma::fallo::kDesbordamiento,
                                                      plataforma::strFallo(plataforma::fallo::kDesbordamiento)}),
                           strTitulo);
        return false;
    }
    QString strFichero;
    // A request for no fields leaves the name empty, which booLeerLineas reports as a path not
    // found.
    if (lngCampos == 1) strFichero = m_strFicheroObjetos;
    if (lngCampos >= 2) strFichero = m_strFicheroPropiedades;
    QStringList lstLineas;
    QString strError;
    if (!FuncModuloImpresion::booLeerLineas(strFichero, lstLineas, &strError)) {
        plataforma::Avisar(strError, strTitulo);
        return false;
    }
    for (const QString& strLinea : lstLineas) {
        almacen::FilaDatos fila;
        const bool booCorrecto =
            FuncModuloImpresion::booSepararCampos(strLinea, fila, QStringLiteral("|"), static_cast<qint16>(lngCampos));
        // Added before the result is tested, so the fields split from an overlong line stay in
        // p_Datos as its last row.
        p_Datos.Add(std::move(fila));
        if (!booCorrecto) return false;
    }
    return true;
}

}  // namespace gestor_mi
