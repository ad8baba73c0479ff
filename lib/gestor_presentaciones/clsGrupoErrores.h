#pragma once

#include "plataforma/Coleccion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace gestor_presentaciones {

class clsGrupoErrores;

// The groups of an error tree, keyed by their keys, in the order added; shared by the tree and the
// window that shows it.
using ColeccionGrupos = plataforma::Coleccion<std::shared_ptr<clsGrupoErrores>>;

// Errors as lists of texts: message, field, value.
using ListaErrores = QList<QStringList>;

// One group of an error tree: a node with its caption, its own errors and the keys of its child groups.
class clsGrupoErrores {
public:
    // Picture numbers of the tree's nodes.
    static constexpr qint16 kImagenError = 1;
    static constexpr qint16 kImagenGrupo = 2;
    static constexpr qint16 kImagenInformativo = 3;

    const QString& strClave() const { return m_strClave; }
    void strClave(const QString& p_str) { m_strClave = p_str; }
    const QString& strClavePadre() const { return m_strClavePadre; }
    void strClavePadre(const QString& p_str) { m_strClavePadre = p_str; }
    const QString& strDescripcion() const { return m_strDescripcion; }
    void strDescripcion(const QString& p_str) { m_strDescripcion = p_str; }
    bool booDesplegado() const { return m_booDesplegado; }
    void booDesplegado(bool p_boo) { m_booDesplegado = p_boo; }
    // "GRUPO", "ERROR" or "INFORMATIVO"; any other text is kept too.
    const QString& strTipoGrupo() const { return m_strTipoGrupo; }
    void strTipoGrupo(const QString& p_str) { m_strTipoGrupo = p_str; }
    // The children's keys, each as item and as key.
    plataforma::Coleccion<QString>& colHijos() { return m_colHijos; }
    const plataforma::Coleccion<QString>& colHijos() const { return m_colHijos; }
    void colHijos(plataforma::Coleccion<QString> p_col) { m_colHijos = std::move(p_col); }
    // The group's own errors in the order added, each of exactly three texts.
    ListaErrores& colErrores() { return m_colErrores; }
    const ListaErrores& colErrores() const { return m_colErrores; }
    void colErrores(ListaErrores p_col) { m_colErrores = std::move(p_col); }
    // 3 information, 2 group, 1 error, 0 no picture.
    qint16 intImagen() const;

    void AgregarError(const QString& p_strMensaje, const QString& p_strCampo, const QString& p_strValor);
    // The errors of the whole subtree, the children found in the tree's groups; 0 with a box when a
    // child is not there.
    qint32 lngNumeroErrores(const ColeccionGrupos& p_colErrores) const;
    void EliminarHijo(const QString& p_strClave);

private:
    QString m_strClave;
    QString m_strClavePadre;
    QString m_strDescripcion;
    bool m_booDesplegado = false;
    QString m_strTipoGrupo;
    plataforma::Coleccion<QString> m_colHijos;
    ListaErrores m_colErrores;
};

}  // namespace gestor_presentaciones
