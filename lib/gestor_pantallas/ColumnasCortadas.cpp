/*
 * Finds how many pixels each visible column lacks to show its header and cells whole, and hands
 * the grid's free width to those columns. Model signals and viewport resizes lead to Ampliar
 * through one queued call, and a show event calls it at once. Ampliar takes back what it gave
 * before, shares again and records the new amounts by section in m_lstAmpliacion. The
 * sectionResized handler uses the same record, and m_booAmpliando tells it which resizes are made
 * here.
 */
#include "ColumnasCortadas.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace gestor_pantallas {

int intAnchoCabecera(const QHeaderView& p_cabecera, int p_intSeccion) {
    const QAbstractItemModel* pModelo = p_cabecera.model();
    // No model or no header text gives 0, so the header asks for no width and only the cells
    // count.
    if (!pModelo) return 0;
    const QString strTexto = pModelo->headerData(p_intSeccion, p_cabecera.orientation(), Qt::DisplayRole).toString();
    if (strTexto.isEmpty()) return 0;
    QFont fnt = p_cabecera.font();
    const QVariant varFuente = pModelo->headerData(p_intSeccion, p_cabecera.orientation(), Qt::FontRole);
    // The model's font wins where it sets an attribute; resolve takes the rest from the header's
    // font.
    if (varFuente.canConvert<QFont>()) fnt = varFuente.value<QFont>().resolve(fnt);
    // A header that highlights the sections of the selection draws them in bold.
    if (p_cabecera.highlightSections()) fnt.setBold(true);
    const int intMargen = p_cabecera.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &p_cabecera);
    // The margin lies on both sides: a text of 80 pixels with a margin of 4 needs 88.
    return QFontMetrics(fnt).horizontalAdvance(strTexto) + 2 * intMargen;
}

QList<int> lstAmpliarColumnasCortadas(QAbstractItemView& p_vista, QHeaderView& p_cabecera, int p_intSitio) {
    const QAbstractItemModel* pModelo = p_vista.model();
    if (!pModelo) return {};
    const int intLibre = p_intSitio - p_cabecera.length();
    if (intLibre <= 0) return {};
    const QModelIndex idxRaiz = p_vista.rootIndex();
    const int intFilas = pModelo->rowCount(idxRaiz);
    QList<int> lstFalta(p_cabecera.count(), 0);
    qint64 lngFaltaTotal = 0;
    for (int c = 0; c < p_cabecera.count(); ++c) {
        const int intAncho = p_cabecera.sectionSize(c);
        if (p_cabecera.isSectionHidden(c) || intAncho <= 0) continue;
        int intFalta = intAnchoCabecera(p_cabecera, c) - intAncho;
        for (int f = 0; f < intFilas; ++f) {
            const QModelIndex idx = pModelo->index(f, c, idxRaiz);
            // An empty cell asks for no room, whatever size its delegate would hint.
            if (p_vista.indexWidget(idx) || pModelo->data(idx, Qt::DisplayRole).toString().isEmpty()) continue;
            // The cell's own place: a tree's first column loses its indentation.
            intFalta = std::max(intFalta, p_vista.sizeHintForIndex(idx).width() - p_vista.visualRect(idx).width());
        }
        // A column that shows everything keeps its 0 in lstFalta, which is how the second pass
        // skips it.
        if (intFalta <= 0) continue;
        lstFalta[c] = intFalta;
        lngFaltaTotal += intFalta;
    }
    if (lngFaltaTotal == 0) return {};
    // Shared by running totals, so that the shares add up to all that was left.
    QList<int> lstMas(p_cabecera.count(), 0);
    qint64 lngFaltaHasta = 0;
    qint64 lngDado = 0;
    for (int c = 0; c < p_cabecera.count(); ++c) {
        if (lstFalta[c] == 0) continue;
        lngFaltaHasta += lstFalta[c];
        // With 20 pixels free and three columns lacking 10 each, the running totals 10, 20 and 30
        // give 6, 13 and 20, so the shares are 6, 7 and 7. Dividing each lack on its own would
        // give 6 three times and lose 2 pixels.
        const qint64 lngHasta = lngFaltaTotal <= intLibre ? lngFaltaHasta : lngFaltaHasta * intLibre / lngFaltaTotal;
        lstMas[c] = static_cast<int>(lngHasta - lngDado);
        lngDado = lngHasta;
        if (lstMas[c] > 0) p_cabecera.resizeSection(c, p_cabecera.sectionSize(c) + lstMas[c]);
    }
    return lstMas;
}

// The view is the parent, so this object ends with it. The signals come from the model the view
// holds at this moment, so the model has to be set before.
AmpliadorColumnas::AmpliadorColumnas(QAbstractItemView& p_vista, QHeaderView& p_cabecera)
    : QObject(&p_vista), m_vista(p_vista), m_cabecera(p_cabecera), m_pVisor(p_vista.viewport()) {
    m_vista.installEventFilter(this);
    m_pVisor->installEventFilter(this);
    // A resize from elsewhere makes the new width the column's own, so nothing of it is left to
    // give back.
    connect(&m_cabecera, &QHeaderView::sectionResized, this, [this](int p_intSeccion) {
        if (!m_booAmpliando && p_intSeccion < m_lstAmpliacion.size()) m_lstAmpliacion[p_intSeccion] = 0;
    });
    if (QAbstractItemModel* pModelo = m_vista.model()) {
        connect(pModelo, &QAbstractItemModel::rowsInserted, this, [this] { Programar(); });
        connect(pModelo, &QAbstractItemModel::modelReset, this, [this] { Programar(); });
        connect(pModelo, &QAbstractItemModel::dataChanged, this, [this] { Programar(); });
        connect(pModelo, &QAbstractItemModel::headerDataChanged, this, [this] { Programar(); });
    }
}

void AmpliadorColumnas::Ampliar() {
    if (!m_vista.isVisible()) return;
    int intSitio = m_vista.viewport()->width();
    const QScrollBar* pBarra = m_vista.verticalScrollBar();
    const QAbstractItemModel* pModelo = m_vista.model();
    const int intFilas = pModelo ? pModelo->rowCount(m_vista.rootIndex()) : 0;
    // The bar may not be showing yet although the rows will need it, so its width is set aside
    // beforehand: 40 rows of 20 pixels make 800, more than a viewport of 500. The first row's
    // height stands for all of them.
    if (!pBarra->isVisible() && m_vista.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && intFilas > 0 &&
        qint64(intFilas) * m_vista.sizeHintForRow(0) > m_vista.viewport()->height())
        intSitio -= pBarra->sizeHint().width();
    m_booAmpliando = true;
    // What was given goes back before it is shared out again, so that a grid that narrows (a window
    // restored after it was maximised) scrolls across no more than its columns' own widths make it.
    const int intColumnas = std::min(static_cast<int>(m_lstAmpliacion.size()), m_cabecera.count());
    for (int c = 0; c < intColumnas; ++c) {
        // A hidden section reads as 0 wide, and taking its share from that would ask for a
        // negative width.
        if (m_lstAmpliacion[c] <= 0 || m_cabecera.isSectionHidden(c)) continue;
        m_cabecera.resizeSection(c, m_cabecera.sectionSize(c) - m_lstAmpliacion[c]);
        m_lstAmpliacion[c] = 0;
    }
    const QList<int> lstMas = lstAmpliarColumnasCortadas(m_vista, m_cabecera, intSitio);
    m_booAmpliando = false;
    if (m_lstAmpliacion.size() < lstMas.size()) m_lstAmpliacion.resize(lstMas.size(), 0);
    // An empty result leaves the record as the giving back left it.
    for (qsizetype i = 0; i < lstMas.size(); ++i) m_lstAmpliacion[i] += lstMas[i];
}

// A burst of changes, such as 500 rows inserted one by one, ends in a single Ampliar.
void AmpliadorColumnas::Programar() {
    if (m_booPendiente) return;
    m_booPendiente = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so that a change arising during it can queue another call.
            m_booPendiente = false;
            Ampliar();
        },
        Qt::QueuedConnection);
}

// A section 120 pixels wide that was given 30 returns 90; one beyond the record returns its whole
// width.
int AmpliadorColumnas::intAnchoPropio(int p_intSeccion) const {
    const int intAncho = m_cabecera.sectionSize(p_intSeccion);
    return p_intSeccion < m_lstAmpliacion.size() ? intAncho - m_lstAmpliacion[p_intSeccion] : intAncho;
}

bool AmpliadorColumnas::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    if (p_objeto == &m_vista && p_evento->type() == QEvent::Show) {
        Ampliar();
    } else if (p_objeto == m_pVisor && p_evento->type() == QEvent::Resize) {
        const auto* pEvento = static_cast<const QResizeEvent*>(p_evento);
        // A change of height alone schedules nothing.
        if (pEvento->size().width() != pEvento->oldSize().width()) Programar();
    }
    return false;
}

}  // namespace gestor_pantallas
