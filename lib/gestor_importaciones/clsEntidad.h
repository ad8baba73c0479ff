#pragma once

#include "almacen/TiposAlmacen.h"
#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_importaciones {

// One importable entity: a row of IMPORTACION_ENTIDADES read in the manager's language.
class clsEntidad {
public:
    // Only "E" (exactly) reads the Basque columns.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) { m_strIdioma = p_str; }
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_str) { m_strNombre = p_str; }
    const QString& strDescricion() const { return m_strDescricion; }
    void strDescricion(const QString& p_str) { m_strDescricion = p_str; }
    const QString& strDescripcionPlural() const { return m_strDescripcionPlural; }
    void strDescripcionPlural(const QString& p_str) { m_strDescripcionPlural = p_str; }
    // Equal to strNombre for an entity without a parent.
    const QString& strPadre() const { return m_strPadre; }
    void strPadre(const QString& p_str) { m_strPadre = p_str; }
    const QString& strListaMensaje() const { return m_strListaMensaje; }
    void strListaMensaje(const QString& p_str) { m_strListaMensaje = p_str; }
    const QString& strListaCodigo() const { return m_strListaCodigo; }
    void strListaCodigo(const QString& p_str) { m_strListaCodigo = p_str; }
    const QString& strListaCampo() const { return m_strListaCampo; }
    void strListaCampo(const QString& p_str) { m_strListaCampo = p_str; }
    // The record format whose records belong to this entity.
    const QString& strTipoRegistro() const { return m_strTipoRegistro; }
    void strTipoRegistro(const QString& p_str) { m_strTipoRegistro = p_str; }
    const QString& strMensajeRechazo() const { return m_strMensajeRechazo; }
    void strMensajeRechazo(const QString& p_str) { m_strMensajeRechazo = p_str; }
    // The four texts of the add-or-replace step, in order.
    plataforma::Coleccion<QString>& colFrases() { return m_colFrases; }
    const plataforma::Coleccion<QString>& colFrases() const { return m_colFrases; }
    // Each keyed by itself, case kept; lookups ignore case.
    plataforma::Coleccion<QString>& colEntidadesAsociadas() { return m_colEntidadesAsociadas; }
    const plataforma::Coleccion<QString>& colEntidadesAsociadas() const { return m_colEntidadesAsociadas; }
    plataforma::Coleccion<QString>& colEntidadesDependientes() { return m_colEntidadesDependientes; }
    const plataforma::Coleccion<QString>& colEntidadesDependientes() const { return m_colEntidadesDependientes; }

    // Reads every column of the row; a missing one is reported and makes the result false, the
    // others are still read. ENTIDAD_ASOCIADA may be missing.
    bool booCargar(almacen::FilaDatos& p_Dato);
    // False when the first phrase is "-": the entity asks no add-or-replace question.
    bool booComprobarExistencia() const;
    bool booEsEntidadAsociada(const QString& p_strEntidad) const;

    bool booRaiz() const { return m_strPadre == m_strNombre; }

private:
    QString m_strIdioma = QStringLiteral("C");
    QString m_strNombre;
    QString m_strDescricion;
    QString m_strDescripcionPlural;
    QString m_strPadre;
    QString m_strListaMensaje;
    QString m_strListaCodigo;
    QString m_strListaCampo;
    QString m_strTipoRegistro;
    QString m_strMensajeRechazo;
    plataforma::Coleccion<QString> m_colFrases;
    plataforma::Coleccion<QString> m_colEntidadesAsociadas;
    plataforma::Coleccion<QString> m_colEntidadesDependientes;
};

}  // namespace gestor_importaciones
