#pragma once

#include "plataforma/Moneda.h"
#include "plataforma/Variante.h"

#include <QList>
#include <QString>

#include <vector>

// The report members of the documents' common utility module: justification and formatting of the
// values of a fixed-pitch report and its column records. The module's INI and Enter-key members are the
// program shell's (utilidades_comun/B_Utilidades_Comun.h).
namespace documentos::B_Utilidades_Comun {

// Alignment codes of a report's values and titles.
inline constexpr qint32 kAlinDerecha = 10;
inline constexpr qint32 kAlinIzquierda = 11;
inline constexpr qint32 kAlinCentro = 12;

// Value types of a report's columns; any other code is text.
inline constexpr qint32 kTipoTexto = 31;
inline constexpr qint32 kTipoFecha = 32;
inline constexpr qint32 kTipoEntero = 33;
inline constexpr qint32 kTipoImporte = 34;
inline constexpr qint32 kTipoUnDecimal = 35;
inline constexpr qint32 kTipoTresDecimales = 36;
inline constexpr qint32 kTipoCuatroDecimales = 37;
inline constexpr qint32 kTipoCincoDecimales = 38;

// A column of a report, with its running total.
struct ColumnaInforme {
    QString TITULO;
    qint16 ANCHO = 0;
    qint32 ALIN = 0;
    qint32 TIPO = 0;
    qint32 ALINTIT = 0;
    bool TOTCOL = false;
    plataforma::Moneda TOT;
    // The columns nested under this one.
    std::vector<ColumnaInforme> COLS;
};
using ListaColumnas = std::vector<ColumnaInforme>;

// A row: one value per column, in column order.
using FilaInforme = QList<plataforma::Variante>;
using ListaFilasInforme = QList<FilaInforme>;

// The text without its trailing blanks (leading ones stay), cut to the width (type 33 keeps its last
// characters) and filled up to it as the alignment says, with "0" for type 33 and blanks otherwise.
QString strJustificar(const QString& p_strTexto, qint32 p_lngTipo, qint32 p_lngAlineacion, qint32 p_lngAncho);
// The value in the type's print format, with the regional separators; empty where the type prints
// nothing (a date that is not above 0, a number of 0, or below 0 for every type but amounts) unless
// p_booCeros. A value that a number type cannot read prints as nothing.
QString strFormatearValor(qint32 p_lngTipo, const plataforma::Variante& p_valor, bool p_booCeros);
// Appends a column record (the title alignment 0 takes the value alignment); with p_booAnidada to the
// nested columns of the last column of the list.
void AgregarColumna(const QString& p_strTitulo, qint16 p_intAncho, qint32 p_lngAlineacion, qint32 p_lngTipo,
                    qint32 p_lngAlineacionTitulo, bool p_booTotal, ListaColumnas& p_colColumnas, bool p_booAnidada);

}  // namespace documentos::B_Utilidades_Comun
