#pragma once

#include "documentos/B_Utilidades_Comun.h"

#include <QList>
#include <QString>

namespace plataforma {
class IImpresora;
}

// The line procedures of the documents' fixed-pitch reports: rules, separators, empty lines, the header
// lines and the totals line. Rules and separators take their length from the printer's orientation.
namespace documentos::FInformes {

// One item of a header line: its text and its width in characters.
struct ItemCabecera {
    QString VAL;
    qint16 TAM = 0;
};
using LineaCabecera = QList<ItemCabecera>;
using ListaLineasCabecera = QList<LineaCabecera>;

// The length of a rule or separator line on a printer of that orientation.
int intLongitudRaya(const plataforma::IImpresora& p_Impresora);

// The column totals: rule, empty line, the totals line (9, bold) and an empty line. With p_intPosTotal 0
// the first column that is not totalled takes p_strLiteralTotal, and its number is left there.
void ImprimirTotales(plataforma::IImpresora& p_Impresora, const B_Utilidades_Comun::ListaColumnas& p_colColumnas,
                     qint16& p_intPosTotal, const QString& p_strLiteralTotal);
void ImprimirRaya(plataforma::IImpresora& p_Impresora);
void ImprimirSeparador(plataforma::IImpresora& p_Impresora, qint16 p_intLineas);
void ImprimirLineasBlanco(plataforma::IImpresora& p_Impresora, qint16 p_intLineas);
void AgregarLineaCabecera(ListaLineasCabecera& p_colLineas);
// Dropped when there is no header line yet.
void AgregarItemCabecera(const QString& p_strValor, qint16 p_intTama, ListaLineasCabecera& p_colLineas);

}  // namespace documentos::FInformes
