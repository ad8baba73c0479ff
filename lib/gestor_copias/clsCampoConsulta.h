#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_copias {

// One column of the backup report's list, from a row of the column table COPIASEGURIDAD_CAMPOS.
class clsCampoConsulta {
public:
    QString strNombre;
    QString strTipo;
    qint32 lngLongitud = 0;
    QString strAlinecion;
    QString strDescripcion;
    QString strValorSeleccion;
    QString strTitulo;
    bool booVisible = false;
    // "C" takes the Castilian columns, any other code the Basque ones.
    QString strIdioma;
    QString strCampoTablaCas;
    QString strCampoTablaEus;

    // One row of the column table, its texts keyed by the column names in upper case. Each field is
    // read on its own: a missing column shows its box and leaves that field, and the result is false.
    bool booCargar(const plataforma::Coleccion<QString>& p_Valores);
    QString strCampoTabla() const;
    // The selection value as an SQL literal: NULL when blank, quoted with inner quotes doubled for
    // "STR", as it stands otherwise.
    QString strValorSQL() const;
    // 0 left, 1 right ("D"), 2 centred ("C").
    qint32 lngColAlignment() const;
    // The value trimmed and fitted into lngLongitud characters with blanks by the column's alignment.
    QString strValorFormateado(const QString& p_strValor) const;
};

}  // namespace gestor_copias
