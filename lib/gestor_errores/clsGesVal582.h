#pragma once

#include "plataforma/Coleccion.h"
#include "conversiones/FuncConversionYColecciones.h"
#include "plataforma/Moneda.h"
#include "gestor_datos/TiposBaseDatos.h"
#include "gestor_objetos/TiposObjetos.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace gestor_objetos {
class clsgestorObjetos;
}

namespace gestor_errores {

class clsListaErrores;

// The tax authority's rules for the filer and the return: each broken rule becomes a record of the
// error list the caller hands in, on the field of the property that broke it.
class clsGesVal582 {
public:
    clsGesVal582();
    ~clsGesVal582();
    clsGesVal582(const clsGesVal582&) = delete;
    clsGesVal582& operator=(const clsGesVal582&) = delete;

    std::shared_ptr<gestor_objetos::clsgestorObjetos> goGestorObjetos() const { return m_goGestorObjetos; }
    void goGestorObjetos(std::shared_ptr<gestor_objetos::clsgestorObjetos> p_obj) { m_goGestorObjetos = std::move(p_obj); }
    QString strOBJ_DECLARANTE() const { return m_strOBJ_DECLARANTE; }
    void strOBJ_DECLARANTE(const QString& p_str) { m_strOBJ_DECLARANTE = p_str; }
    QString strOBJ_DECLARACION() const { return m_strOBJ_DECLARACION; }
    void strOBJ_DECLARACION(const QString& p_str) { m_strOBJ_DECLARACION = p_str; }
    QString strOBJ_TITULO() const { return m_strOBJ_TITULO; }
    void strOBJ_TITULO(const QString& p_str) { m_strOBJ_TITULO = p_str; }
    std::shared_ptr<gestor_datos::ColeccionListas> colListas() const { return m_colListas; }
    void colListas(std::shared_ptr<gestor_datos::ColeccionListas> p_col) { m_colListas = std::move(p_col); }
    QString strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) { m_strIdioma = p_str; }

    // Keeps the caller's object manager and code lists (both stay the caller's) and the object names.
    bool booInicializar(std::shared_ptr<gestor_objetos::clsgestorObjetos> p_GesObj,
                        std::shared_ptr<gestor_datos::ColeccionListas> p_Listas, const QString& p_strObjDeclarante,
                        const QString& p_strObjDeclaracion, const QString& p_strObjTitulo);
    // The filer rules, each whatever the earlier ones found; true when none was broken.
    bool booValidarDeclarante(const gestor_objetos::ObjetoMemoria& p_colDatos, clsListaErrores& p_objListaErrores);
    // Records error 17 on "CP" itself when the postcode is wrong.
    bool booValidarCodigoPostal(const QString& p_strCod, const gestor_datos::ListaCodigos& p_Lista,
                                clsListaErrores& p_objListaErrores);
    // The return checks, each whatever the earlier ones found; true when none was broken.
    bool booValidarDeclaracion(const gestor_objetos::ObjetoMemoria& p_colDatos, clsListaErrores& p_objListaErrores);
    // True when the list holds "K_" + the code with a Castilian text.
    bool booValidarSiglas(const gestor_datos::ListaCodigos& p_colSiglas, const QString& p_strCod) const;
    // Walks K_1, K_2 ... for the first item whose name in the language ("C" or "E") is p_strProv,
    // exactly; true when one was found with a code other than 0, which p_lngCod receives.
    bool booValidarProvincia(const gestor_datos::ListaCodigos& p_colProvincias, const QString& p_strProv,
                             bool& p_booCorrecta, const QString& p_strIdioma, qint32& p_lngCod) const;
    // As the province, over the items by position.
    bool booValidarMunicipio(const gestor_datos::ListaCodigos& p_colMunicipio, const QString& p_strMunicipio,
                             bool& p_booCorrecta, const QString& p_strIdioma, qint32& p_lngCod) const;
    void AgregarMsg(const QString& p_strValor, const QString& p_strKey);
    void VaciarMsg();

private:
    bool booValidarCamposObligatorios(const QString& p_strObjeto, const gestor_objetos::ObjetoMemoria& p_colDatos,
                                      clsListaErrores& p_objListaErrores);
    bool booValidarTopesImportes(const QString& p_strObjeto, const gestor_objetos::ObjetoMemoria& p_colDatos,
                                 clsListaErrores& p_objListaErrores);
    bool booValidarImportesCero(const QString& p_strObjeto, const gestor_objetos::ObjetoMemoria& p_colDatos,
                                clsListaErrores& p_objListaErrores);
    bool booValidarPorcentajes(const QString& p_strObjeto, const gestor_objetos::ObjetoMemoria& p_colDatos,
                               clsListaErrores& p_objListaErrores);
    bool booValidarDiferencia(const QString& p_strObjeto, const gestor_objetos::ObjetoMemoria& p_colDatos,
                              clsListaErrores& p_objListaErrores);

    // One record with the conventions of every rule: object index 0, no additional field or value.
    void AgregarError(clsListaErrores& p_objListaErrores, qint32 p_lngCodigo, const QString& p_strObjeto,
                      const QString& p_strCampo, const QString& p_strValor) const;
    // The code list of that name; nullptr after a box titled p_strTitulo when there is none.
    const gestor_datos::ListaCodigos* pLista(const QString& p_strNombre, const QString& p_strTitulo) const;
    // The object manager; nullptr after a box titled p_strTitulo when none is set.
    const gestor_objetos::clsgestorObjetos* pGestor(const QString& p_strTitulo) const;
    QString strLeerTexto(const QString& p_strObjeto, const QString& p_strPropiedad,
                         const gestor_objetos::ObjetoMemoria& p_colDatos) const;
    qint32 lngLeerEntero(const QString& p_strObjeto, const QString& p_strPropiedad,
                         const gestor_objetos::ObjetoMemoria& p_colDatos) const;
    // A currency value that starts at 0: a property of another memory type is refused by the object
    // manager with its box and reads as 0.
    plataforma::Moneda curLeerImporte(const QString& p_strObjeto, const QString& p_strPropiedad,
                                      const gestor_objetos::ObjetoMemoria& p_colDatos) const;
    // The province walk shared by the province and municipality look-ups.
    bool booBuscarNombre(const gestor_datos::ListaCodigos& p_colLista, const QString& p_strNombre,
                         bool p_booPorClave, bool& p_booCorrecta, const QString& p_strIdioma, qint32& p_lngCod) const;

    std::shared_ptr<gestor_objetos::clsgestorObjetos> m_goGestorObjetos;
    QString m_strOBJ_DECLARANTE;
    QString m_strOBJ_DECLARACION;
    QString m_strOBJ_TITULO;
    std::shared_ptr<gestor_datos::ColeccionListas> m_colListas;
    QString m_strIdioma;
    plataforma::Coleccion<QString> m_colMensajes;
    conversiones::FuncConversionYColecciones m_objConversion;  // this library's own copy
};

}  // namespace gestor_errores
