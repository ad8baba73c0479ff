#pragma once

#include "gestor_datos/UsoAlmacen.h"

#include <QString>

namespace gestor_presentaciones {

class clsGesPresentacion;

// The number a text starts with ("12", "-3,5", "7.25abc"), 0 when it starts with none; a decimal comma or
// point.
double dblNumeroInicial(const QString& p_strTexto);
// That number rounded to a whole one, halves to the even one.
qint32 lngNumeroInicial(const QString& p_strTexto);

// One column of the selection query, from one row of the manager's columns table: its query column per
// language, its list header, width, alignment and visibility, whether it may be sorted by, its place in
// the initial order, its formatting and its current filter value.
class clsCampoConsulta {
public:
    clsGesPresentacion* objGesPresentacion = nullptr;
    QString strNombre;
    QString strTipo;
    qint32 lngLongitud = 0;
    QString strAlinecion;
    QString strDescripcion;
    bool booVisible = false;
    bool booOrdenable = false;
    qint16 intOrdenInicial = 0;
    QString strValorSeleccion;
    QString strTitulo;
    QString strFormateo;
    QString strCampoTablaCas;
    QString strCampoTablaEus;

    // The query column in the manager's language: Castilian for "C", Basque otherwise.
    QString strCampoTabla() const;
    // Fills the column from one row of the columns table; each failing field is reported in a box and
    // gives false, and the next one is still read.
    bool booCargar(const gestor_datos::FilaDatos& p_Valores);
    // The filter value as an SQL literal: "NULL" for no filter; a text column's value between
    // apostrophes with each apostrophe doubled; a numeric column's plain number written with ".", and
    // "NULL" for anything that is not one.
    QString strValorSQL() const;
    // 2 centred, 1 right-aligned, 0 left.
    qint32 lngColAlignment() const;
    // The value trimmed and fitted into lngLongitud characters as the column is aligned.
    QString strValorFormateado(const QString& p_strValor) const;

private:
    bool booIdiomaCastellano() const;
};

}  // namespace gestor_presentaciones
