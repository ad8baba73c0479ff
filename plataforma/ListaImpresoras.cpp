/*
 * Fills printer lists whose visible text may differ from the device behind each entry. The text is
 * fitted to the box's width, while the device name travels as the item's data, and lookups go
 * through that data. Callers should therefore use the two lookup functions rather than the list's
 * own text.
 */
#include "ListaImpresoras.h"

#include "Impresora.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace plataforma {

namespace {

// What of the list's width its closed box has for the text, with a little room for the style's own
// margins.
int intAnchoTexto(const QComboBox& p_cbo) {
    // initFrom takes over only what widgets have in common, so the editable and frame settings,
    // which the style may use to place the text field, are copied by hand.
    QStyleOptionComboBox opt;
    opt.initFrom(&p_cbo);
    opt.editable = p_cbo.isEditable();
    opt.frame = p_cbo.hasFrame();
    const QRect rect = p_cbo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &p_cbo);
    return rect.width() - 6;
}

}  // namespace

QString strNombreVisibleImpresora(const QString& p_strDispositivo, const QString& p_strCarpetaPdf,
                                  const QFontMetrics& p_fm, int p_intAncho) {
    if (p_strCarpetaPdf.isEmpty() || p_strDispositivo.compare(kImpresoraPdf, Qt::CaseInsensitive) != 0)
        return p_strDispositivo;
    const QString strAntes = p_strDispositivo + QStringLiteral(" (");
    const QString strDespues = QStringLiteral(")");
    const int intSitio = p_intAncho - p_fm.horizontalAdvance(strAntes + strDespues);
    // The end of the path is what tells the folder: as many of its last folders whole as fit, else the
    // end of its characters.
    QString strCarpeta = p_strCarpetaPdf;
    if (p_fm.horizontalAdvance(strCarpeta) > intSitio) {
        const QStringList lstPartes = p_strCarpetaPdf.split(u'/', Qt::SkipEmptyParts);
        QString strCorta;
        // Folders are added from the end: "…/PDF", then "…/ZRM/PDF". Each try is longer than the
        // last, so the first that does not fit ends the search.
        for (qsizetype i = lstPartes.size() - 1; i >= 0; --i) {
            const QString str = QStringLiteral("…/") + lstPartes.mid(i).join(u'/');
            if (p_fm.horizontalAdvance(str) > intSitio) break;
            strCorta = str;
        }
        strCarpeta = strCorta.isEmpty() ? p_fm.elidedText(p_strCarpetaPdf, Qt::ElideLeft, intSitio) : strCorta;
    }
    // A folder cut down to nothing or to a lone ellipsis would tell nothing, so the plain device
    // name is shown.
    if (strCarpeta.isEmpty() || strCarpeta == QStringLiteral("…")) return p_strDispositivo;
    return strAntes + strCarpeta + strDespues;
}

void LlenarListaImpresoras(QComboBox& p_cbo, const QStringList& p_lstDispositivos) {
    const QString strCarpeta = ProveedorImpresoras().strCarpetaDocumentosPdf();
    const int intAncho = intAnchoTexto(p_cbo);
    p_cbo.clear();
    for (const QString& str : p_lstDispositivos) {
        const QString strVisible = strNombreVisibleImpresora(str, strCarpeta, p_cbo.fontMetrics(), intAncho);
        p_cbo.addItem(strVisible, str);
        if (strVisible != str) p_cbo.setItemData(p_cbo.count() - 1, strCarpeta, Qt::ToolTipRole);
    }
    // The closed list tells the current entry's whole folder too.
    const auto Consejo = [&p_cbo] { p_cbo.setToolTip(p_cbo.currentData(Qt::ToolTipRole).toString()); };
    // This direct call is needed even when the signal is connected: the first entry can become
    // current inside addItem, before its tip has been set.
    Consejo();
    // The property marks a list already connected, so that filling it again does not add a second
    // connection.
    if (!p_cbo.property("zrm_lista_impresoras").toBool()) {
        p_cbo.setProperty("zrm_lista_impresoras", true);
        QObject::connect(&p_cbo, &QComboBox::currentIndexChanged, &p_cbo, Consejo);
    }
}

// A negative index means the current entry, which is itself -1 when nothing is selected, so the
// range is checked after the substitution. Entries added without data give their text.
QString strDispositivoLista(const QComboBox& p_cbo, int p_intIndice) {
    const int intIndice = p_intIndice < 0 ? p_cbo.currentIndex() : p_intIndice;
    if (intIndice < 0 || intIndice >= p_cbo.count()) return {};
    const QVariant var = p_cbo.itemData(intIndice);
    return var.isValid() ? var.toString() : p_cbo.itemText(intIndice);
}

int intIndiceDispositivo(const QComboBox& p_cbo, const QString& p_strDispositivo, Qt::CaseSensitivity p_cs) {
    for (int i = 0; i < p_cbo.count(); ++i)
        if (strDispositivoLista(p_cbo, i).compare(p_strDispositivo, p_cs) == 0) return i;
    return -1;
}

}  // namespace plataforma
