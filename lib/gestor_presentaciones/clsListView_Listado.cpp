/*
 * Prints the list as plain text. The whole listing is first built in memory as lines, each with
 * its bold flag: header block, column titles, one line per row, closing rule. Only then is the
 * printer created, set up and fed line by line, with the page breaks decided here. Columns line up
 * because titles and rows are justified to the same character widths and start with the same
 * indent, which holds on paper only in a fixed-pitch font.
 */
#include "clsListView.h"

#include "ImpresoraActual.h"

#include "BFG_STR.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/Sistema.h"

#include <QDateTime>

namespace gestor_presentaciones {

namespace {

const QString kTituloImprimir = QStringLiteral("Imprimir");
const QString kCinco(5, QLatin1Char(' '));

struct LineaListado {
    bool booNegrita;
    QString strTexto;
};

QString strJustificado(const QString& p_strTexto, qint16 p_intAlineacion, qint32 p_lngAncho) {
    return BFG_STR::varJustificar(p_strTexto, p_intAlineacion, p_lngAncho).strTexto();
}

// Translates the control's alignment codes into those varJustificar takes. Left and any unknown
// code give 11, which the column titles use too, whatever their column's alignment.
qint16 intAlineacionTexto(qint32 p_lngAlineacion) {
    switch (p_lngAlineacion) {
        case clsListView::kAlineacionDerecha: return 10;
        case clsListView::kAlineacionCentro: return 12;
        default: return 11;
    }
}

}  // namespace

void clsListView::Imprimir(const QString& p_strTitulo, const ListaNumeros& p_colAnchuras, qint32 p_lngOrientacion,
                           const QString& p_strFont, qint32 p_lngTama) {
    if (!m_Control) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), kTituloImprimir);
        return;
    }
    const int intColumnas = m_Control->columnCount();
    // A column without a width is left out, after one notice.
    if (p_colAnchuras.Count() < intColumnas)
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kSubindice), kTituloImprimir);
    QList<qint32> lstAnchos;
    QList<qint16> lstAlineaciones;
    for (int c = 0; c < intColumnas; ++c) {
        // Item counts from 1 and gives null past the end, which becomes width 0. With widths 10
        // and 0 for three columns, only the first is printed.
        const qint32* pAncho = p_colAnchuras.Item(c + 1);
        lstAnchos.append(pAncho ? *pAncho : 0);
        lstAlineaciones.append(intAlineacionTexto(lngAlineacion(c)));
    }

    // These five blanks come on top of the five put before the finished line, so titles begin ten
    // characters in, as the rows do.
    QString strCabecera = kCinco;
    for (int c = 0; c < intColumnas; ++c) {
        if (lstAnchos[c] > 0) strCabecera += strJustificado(m_Control->headerItem()->text(c), 11, lstAnchos[c]) + QLatin1Char(' ');
    }
    strCabecera += kCinco;
    // The rule is as long as the title line with its blanks on both sides: widths 10 and 20 give 5
    // + 11 + 21 + 5 = 42 dashes, after a margin of five.
    const QString strRegla = kCinco + QString(strCabecera.size(), QLatin1Char('-'));
    // Read once, so that the date and the time printed belong to the same moment.
    const QDateTime fecAhora = plataforma::Ahora();

    QList<LineaListado> lstLineas = {
        {false, strRegla},
        {false, QString()},
        {true, kCinco + QStringLiteral("     Listado: ") + p_strTitulo},
        {true, kCinco + QStringLiteral("     Fecha  : ") + fecAhora.toString(QStringLiteral("dd/MM/yyyy"))},
        {true, kCinco + QStringLiteral("     Hora   : ") + fecAhora.toString(QStringLiteral("HH:mm:ss"))},
        {false, QString()},
        {false, strRegla},
        {false, kCinco + strCabecera},
        {false, strRegla},
        {false, QString()},
    };
    for (int f = 0; f < m_Control->topLevelItemCount(); ++f) {
        const QTreeWidgetItem& item = *m_Control->topLevelItem(f);
        QString strLinea = kCinco;
        // An item may hold fewer cells than the list has columns; its line then just ends earlier.
        for (int c = 0; c < item.columnCount() && c < intColumnas; ++c) {
            if (lstAnchos[c] > 0) strLinea += strJustificado(item.text(c), lstAlineaciones[c], lstAnchos[c]) + QLatin1Char(' ');
        }
        lstLineas.append({false, kCinco + strLinea});
    }
    lstLineas.append({false, QString()});
    lstLineas.append({false, strRegla});

    std::unique_ptr<plataforma::IImpresora> objImpresora = plataforma::ProveedorImpresoras().Crear(impresora_actual::strDispositivo(m_strLibreria));
    if (!objImpresora) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kImpresora), kTituloImprimir);
        return;
    }
    plataforma::IImpresora& imp = *objImpresora;
    // Checked before the cast to the enum. A wrong or refused orientation is reported, and the
    // listing is still printed with the one the printer has.
    if (p_lngOrientacion != static_cast<int>(plataforma::Orientacion::Vertical) &&
        p_lngOrientacion != static_cast<int>(plataforma::Orientacion::Horizontal))
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), kTituloImprimir);
    else if (!imp.booFijarOrientacion(static_cast<plataforma::Orientacion>(p_lngOrientacion)))
        plataforma::Avisar(imp.strUltimoError(), kTituloImprimir);
    imp.FijarFuente(p_strFont);
    imp.FijarTamanoFuente(p_lngTama);
    imp.FijarNegrita(false);
    // The printer object does not start a new page by itself. A printer that fails one line is reported
    // once, not once per row.
    bool booAvisado = false;
    for (const LineaListado& linea : lstLineas) {
        if (imp.booNegrita() != linea.booNegrita) imp.FijarNegrita(linea.booNegrita);
        // Measured after the bold flag is set, since the height depends on the font in use.
        const double dblAlto = imp.dblAltoTexto(QStringLiteral("X"));
        // Breaks before a line that would cross the bottom edge: with a page of 100 and lines of
        // 12, a line at 84 fits (96) and one at 96 does not (108). The test for a position above 0
        // keeps a line taller than the page from leaving an empty page before it.
        if (imp.dblY() > 0 && imp.dblY() + dblAlto > imp.dblAltoPagina()) imp.booNuevaPagina();
        imp.FijarX(0);
        // After a failure the remaining lines are still sent; only further notices are held back.
        if (!imp.booImprimir(linea.strTexto) && !booAvisado) {
            plataforma::Avisar(imp.strUltimoError(), kTituloImprimir);
            booAvisado = true;
        }
    }
    // Closing the document can fail by itself, so it is reported even when a line already was.
    if (!imp.booFinDocumento()) plataforma::Avisar(imp.strUltimoError(), kTituloImprimir);
}

}  // namespace gestor_presentaciones
