#pragma once

#include "TiposImpresion.h"
#include "clsCampoImpresion.h"

#include <QString>

#include <memory>
#include <vector>

namespace gestor_impresion {

class ClsProcesadorImpresion;

// One page of the layout: its form picture and its fields in file order.
class clsPagina {
public:
    QString strCodigo;
    QString strDescripcion;
    QString strFichero;
    bool booVital = false;
    QString strTag;
    std::vector<std::unique_ptr<clsCampoImpresion>> Campos;
    // The processor that loaded the page; not owned.
    ClsProcesadorImpresion* Procesador = nullptr;

    // From the 25 items of a page record ("P").
    void AsignarPropiedades(const ColTextos& p_Datos);
    void AgregarCampo(std::unique_ptr<clsCampoImpresion> p_Campo);
    // Code, description, picture, vital mark and tag, separated by tabs.
    QString strPropiedadesGrid() const;
    // The grid line of the field at a position from 1; empty when there is none.
    QString strPropiedadesCampos(qint32 p_lngNum) const;

    // Printed when forced, when the page is vital or when a vital field has a value; ends with a new page.
    void ImprimirPag(const Mascara& p_Datos, bool p_booImprimirSiempre);
    // One listing page: the fixed fields from p_Datos and up to p_lngMax rows taken off p_DatosList.
    void ImprimirListado(const Mascara& p_Datos, ListaFilas& p_DatosList, qint32 p_lngMax, qint32 p_lngSalto);
    // The picture and every item of the annex list, which it empties.
    void ImprimirAnexo(ListaAnexo& p_Datos);
    // The picture and every field's test value.
    void ImprimirPaginaPrueba();
    // The form picture, then the watermark.
    void ImprimirPreImpreso();

private:
    QString strRutaPreImpreso() const;
    bool booPasaReglaVital(const Mascara& p_Datos) const;
    void ImprimirCampos(const Mascara& p_Datos);
    void ImprimirCamposListado(const Mascara& p_Datos, ListaFilas& p_DatosList, qint32 p_lngMax, qint32 p_lngSalto);
    void ImprimirBorrador();
};

}  // namespace gestor_impresion
