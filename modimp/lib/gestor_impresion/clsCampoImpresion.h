#pragma once

#include "TiposImpresion.h"

#include <QString>

namespace gestor_impresion {

class clsPagina;

// One field of a layout page: where and how a value of the page's mask is printed.
class clsCampoImpresion {
public:
    QString strPagina;
    qint32 lngPy = 0;
    qint32 lngPx = 0;
    qint32 lngContador = 0;
    QString strTag;
    QString strTipo = QStringLiteral("TXT");
    QString strAlineacion;
    bool booVital = false;
    QString strObjeto;
    QString strPropiedad;
    qint32 lngLongitud = 0;
    QString strDescripcion;
    bool booTabla = false;
    qint32 lngSalto = 200;
    // The page that holds the field; not owned.
    clsPagina* Pagina = nullptr;

    // From the 25 items of a field record ("C").
    void AsignarPropiedades(const ColTextos& p_Datos);
    // Description, X, Y, counter and vital mark, separated by tabs.
    QString strPropiedadesGrid() const;

    // The mask's value for this field, aligned to its length; empty (after a box) when the mask lacks it.
    QString strValor(const Mascara& p_Datos) const;
    void ImprimirCampo(const Mascara& p_Datos);
    void ImprimirCampoListado(const Mascara& p_Datos, qint32 p_lngFila, qint32 p_lngSalto);
    // Takes position, alignment, value, length and kind from one annex item and prints it.
    void ImprimirAnexo(const Mascara& p_Datos);
    void ImprimirCampoPrueba();
    // The counter padded with "X" or cut to "X"s to the field's length.
    QString StrDatoPrueba() const;

private:
    void ImprimirEnPosicion(const QString& p_strTexto, qint32 p_lngX, qint32 p_lngY);
    void ImprimirTexto(const QString& p_strTexto);
    void ImprimirTextoFila(const QString& p_strTexto, qint32 p_lngFila);
    QString strTextoContador(const QString& p_strFallo) const;
};

}  // namespace gestor_impresion
