#pragma once

#include "plataforma/Coleccion.h"
#include "plataforma/Moneda.h"
#include "plataforma/Variante.h"

#include <QString>

namespace gestor_pantallas {

// A property definition of the run-time object model; the fields are named by the record's keys.
struct DefinicionPropiedadMini {
    QString PR_NOMBRE;       // trimmed, upper case
    QString PR_DESCRIPCION;  // trimmed
    QString PR_TIPO;         // "STR", "CUR", "LNG" or "BOO"
    plataforma::Variante PR_VDEF;
    bool PR_OBLIGATORIO = false;  // kept and reported, never enforced
    QString PR_CAMPO_BD;
    QString PR_SEPARADOR_BD;
    plataforma::Coleccion<plataforma::Variante> PR_VALORES_POSIBLES;  // reserved; nothing fills it
};

// An object definition: name (trimmed, upper case), description, table and properties keyed by name.
struct DefinicionObjetoMini {
    QString OBJ_NOMBRE;
    QString OBJ_DESCRIPCION;
    QString OBJ_TABLA;
    plataforma::Coleccion<DefinicionPropiedadMini> OBJ_PROPIEDADES;
};

// The values of one object of the run-time model, keyed by property name; they do not say which object
// they belong to, so every access names it.
using ValoresMini = plataforma::Coleccion<plataforma::Variante>;

// A small object model whose objects and typed properties are declared by code at run time; values are
// read and written by object and property name, with the property's type checked on every access.
class clsMiniGesObj {
public:
    plataforma::Coleccion<DefinicionObjetoMini>& colObjetos() { return m_colObjetos; }
    const plataforma::Coleccion<DefinicionObjetoMini>& colObjetos() const { return m_colObjetos; }
    void colObjetos(plataforma::Coleccion<DefinicionObjetoMini> p_col) { m_colObjetos = std::move(p_col); }
    bool booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion, const QString& p_strTabla);
    // An empty column or delimiter comes back as the default stored: the property's name and "'".
    bool booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strDescripcion,
                             const QString& p_strTipo, bool p_booObligatorio, const QString& p_strValorDefecto,
                             QString& p_strCampoBD, QString& p_strSeparadorBD);
    static QString strTipoString() { return QStringLiteral("STR"); }
    static QString strTipoCurrency() { return QStringLiteral("CUR"); }
    static QString strTipoLong() { return QStringLiteral("LNG"); }
    static QString strTipoBoolean() { return QStringLiteral("BOO"); }
    // Refills the values with the object's defaults, in definition order.
    bool booCrearObjeto(const QString& p_strObjeto, ValoresMini& p_colValores) const;

    void booValor(ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  bool p_booValor) const;
    void strValor(ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  const QString& p_strValor) const;
    void curValor(ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  plataforma::Moneda p_curValor) const;
    void lngValor(ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  qint32 p_lngValor) const;
    bool booValor(const ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strValor(const ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad) const;
    plataforma::Moneda curValor(const ValoresMini& p_colValores, const QString& p_strObjeto,
                                const QString& p_strPropiedad) const;
    qint32 lngValor(const ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad) const;

    // The descriptive reads take the names as given: without regard to case, but blanks count.
    QString strObjetoTabla(const QString& p_strObjeto) const;
    plataforma::Coleccion<QString> colPropiedades(const QString& p_strObjeto) const;
    QString strPropiedadDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    // "Verdadero" or "Falso".
    QString booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad) const;

private:
    bool booTipoCorrecto(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strTipo) const;
    void Escribir(ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  const QString& p_strTipo, const plataforma::Variante& p_varValor, const QString& p_strTitulo) const;
    bool booLeer(const ValoresMini& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                 const QString& p_strTipo, const QString& p_strTitulo, plataforma::Variante& p_varValor) const;
    const DefinicionPropiedadMini* pPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                              const QString& p_strTitulo) const;

    plataforma::Coleccion<DefinicionObjetoMini> m_colObjetos;
};

}  // namespace gestor_pantallas
