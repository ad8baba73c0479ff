#pragma once

#include "plataforma/Coleccion.h"
#include "TiposErrores.h"
#include "plataforma/Variante.h"
#include "clsRegError.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace gestor_errores {

class clsGestorErrores;

// The errors one validation finds, each checked against the error manager's definitions, with the
// search for the first serious error and the first warning by the definitions' orders.
class clsListaErrores {
public:
    // A list made directly has an empty manager of its own; the manager's factory binds its own.
    clsListaErrores();

    ColeccionRegErrores& colErrores() { return m_colErrores; }
    const ColeccionRegErrores& colErrores() const { return m_colErrores; }
    void colErrores(ColeccionRegErrores p_col) { m_colErrores = std::move(p_col); }
    plataforma::Coleccion<plataforma::Variante>& colIdentificadores() { return m_colIdentificadores; }
    void colIdentificadores(plataforma::Coleccion<plataforma::Variante> p_col) { m_colIdentificadores = std::move(p_col); }
    std::shared_ptr<clsGestorErrores> objGestorErrores() const { return m_objGestorErrores; }
    void objGestorErrores(std::shared_ptr<clsGestorErrores> p_obj) { m_objGestorErrores = std::move(p_obj); }

    // Appends a record when code, object and field (and the additional field, when given) are defined;
    // false after the box of the first check that fails. Names and values are kept trimmed, upper case.
    bool booAgregarError(qint32 p_lngCodigo, const QString& p_strObjeto, qint32 p_lngObjetoNdx,
                         const QString& p_strCampo, const QString& p_strCampoAdicional, qint32 p_lngNdxCampo,
                         qint32 p_lngNdxCampoAdicional, const QString& p_strValorCampo,
                         const QString& p_strValorCampoAdicional, const QString& p_strTextoComplementario);

    // Of the first object in master order and its first field, the record of lowest error order,
    // whatever its own type, provided one of that field's records is "GRAVE"; otherwise nullptr after
    // the notice that there is none.
    std::shared_ptr<clsRegError> objPrimerError() const;
    // The same search for "AVISO", without a notice.
    std::shared_ptr<clsRegError> objPrimerAviso() const;

private:
    bool booExisteError(qint32 p_lngCodigo) const;
    bool booExisteObjeto(const QString& p_strObjeto) const;
    bool booExisteCampo(const QString& p_strObjeto, const QString& p_strCampo) const;
    std::shared_ptr<clsRegError> objCrearRegError(qint32 p_lngCodigo, const QString& p_strObjeto,
                                                  qint32 p_lngObjetoNdx, const QString& p_strCampo,
                                                  const QString& p_strCampoAdicional, qint32 p_lngNdxCampo,
                                                  qint32 p_lngNdxCampoAdicional, const QString& p_strValorCampo,
                                                  const QString& p_strValorCampoAdicional,
                                                  const QString& p_strTextoComplementario) const;
    std::shared_ptr<clsCampoRegError> objCrearCampoRegError(const QString& p_strNombre, qint32 p_lngNdx,
                                                            const QString& p_strValor) const;
    QString strPrimerObjetoErroneo() const;
    QString strPrimerCampoErroneo(const QString& p_strObjeto) const;
    std::shared_ptr<clsRegError> objPrimero(const QString& p_strTipo, bool p_booAvisarSiNo) const;

    ColeccionRegErrores m_colErrores;
    plataforma::Coleccion<plataforma::Variante> m_colIdentificadores;
    std::shared_ptr<clsGestorErrores> m_objGestorErrores;
};

}  // namespace gestor_errores
