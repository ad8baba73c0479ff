/*
 * Prints the rules, separators and totals of a report, line by line through ImprimirCadena.
 * intLongitudRaya gives the length of rules and separators, and ImprimirTotales frames its line
 * with a rule and blank lines. Header lines are only collected here: AgregarLineaCabecera opens a
 * line and AgregarItemCabecera adds to the last one opened, so it has to come second.
 */
#include "documentos/FInformes.h"

#include "gestor_pantallas/BFG_IMP.h"
#include "plataforma/Impresora.h"

namespace documentos::FInformes {

namespace BUC = B_Utilidades_Comun;
using gestor_pantallas::BFG_IMP::ImprimirCadena;

namespace {

constexpr qint32 kTamanoLinea = 9;

}  // namespace

int intLongitudRaya(const plataforma::IImpresora& p_Impresora) {
    switch (p_Impresora.orientacion()) {
    case plataforma::Orientacion::Vertical: return 118;
    case plataforma::Orientacion::Horizontal: return 150;
    }
    // Reached for a value outside the two cases; rules and separators then print nothing.
    return 0;
}

void ImprimirTotales(plataforma::IImpresora& p_Impresora, const BUC::ListaColumnas& p_colColumnas,
                     qint16& p_intPosTotal, const QString& p_strLiteralTotal) {
    ImprimirRaya(p_Impresora);
    ImprimirLineasBlanco(p_Impresora, 1);
    QString strLinea;
    for (qsizetype i = 0; i < static_cast<qsizetype>(p_colColumnas.size()); ++i) {
        const BUC::ColumnaInforme& col = p_colColumnas[i];
        // Columns count from 1 because 0 in p_intPosTotal means that none is chosen yet.
        const qint16 intColumna = static_cast<qint16>(i + 1);
        QString strTotal = BUC::strFormatearValor(col.TIPO, plataforma::Variante(col.TOT), false);
        if (!col.TOTCOL || strTotal == QStringLiteral("0")) {
            strTotal.clear();
            // Setting the position here stops later untotalled columns from taking the label. It
            // stays set for the caller's next call.
            if (!col.TOTCOL && p_intPosTotal == 0) p_intPosTotal = intColumna;
        }
        // A position given by the caller wins even over a totalled column, whose sum is then not
        // printed.
        if (intColumna == p_intPosTotal)
            strLinea += BUC::strJustificar(p_strLiteralTotal, BUC::kTipoTexto, BUC::kAlinCentro, col.ANCHO);
        else
            strLinea += BUC::strJustificar(strTotal, BUC::kTipoTexto, col.ALIN, col.ANCHO);
        // One blank follows each column: filled widths of 10 and 8 make a line of 20 characters.
        strLinea += QLatin1Char(' ');
    }
    ImprimirCadena(p_Impresora, true, strLinea, kTamanoLinea);
    ImprimirLineasBlanco(p_Impresora, 1);
}

void ImprimirRaya(plataforma::IImpresora& p_Impresora) {
    const int intLongitud = intLongitudRaya(p_Impresora);
    if (intLongitud > 0) ImprimirCadena(p_Impresora, true, QString(intLongitud, QLatin1Char('_')), kTamanoLinea);
}

void ImprimirSeparador(plataforma::IImpresora& p_Impresora, qint16 p_intLineas) {
    const int intLongitud = intLongitudRaya(p_Impresora);
    if (intLongitud <= 0) return;
    for (qint16 i = 0; i < p_intLineas; ++i)
        ImprimirCadena(p_Impresora, true, QString(intLongitud, QLatin1Char('-')), kTamanoLinea);
}

void ImprimirLineasBlanco(plataforma::IImpresora& p_Impresora, qint16 p_intLineas) {
    for (qint16 i = 0; i < p_intLineas; ++i) ImprimirCadena(p_Impresora, true, QString(), kTamanoLinea);
}

void AgregarLineaCabecera(ListaLineasCabecera& p_colLineas) { p_colLineas.append(LineaCabecera()); }

void AgregarItemCabecera(const QString& p_strValor, qint16 p_intTama, ListaLineasCabecera& p_colLineas) {
    if (p_colLineas.isEmpty()) return;
    p_colLineas.last().append(ItemCabecera{p_strValor, p_intTama});
}

}  // namespace documentos::FInformes
