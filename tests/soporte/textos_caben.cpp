#include "textos_caben.h"

#include "fuentes_ventana.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>

#include <cmath>
#include <vector>

namespace soporte_pruebas {

namespace {

// Two labels side by side read as one phrase when less than two blanks of ink part their texts; the
// advances the texts are measured by hold up to a pixel of bearing at each end.
int intSeparacionMinima(const QWidget* p_w) { return 2 * p_w->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 2; }

struct TextoDibujado {
    const QWidget* pControl;
    QRect rectTexto;  // where the text is drawn, in the control's coordinates
};

QString strNombre(const QWidget* p_w) {
    const QString strObjeto = p_w->objectName();
    return (strObjeto.isEmpty() ? QStringLiteral("(sin nombre)") : strObjeto) + QStringLiteral(" (") +
           QString::fromLatin1(p_w->metaObject()->className()) + QLatin1Char(')');
}

QString strMedida(const QSize& p_tam) {
    return QString::number(p_tam.width()) + QStringLiteral("x") + QString::number(p_tam.height());
}

QString strFallo(const QWidget* p_w, const QString& p_strTexto, const QString& p_strQue) {
    return strNombre(p_w) + QStringLiteral(" \u00AB") + p_strTexto + QStringLiteral("\u00BB: ") + p_strQue;
}

QString strNoCabe(const QWidget* p_w, const QString& p_strTexto, const QSize& p_tamNecesario, const QSize& p_tamSitio) {
    return strFallo(p_w, p_strTexto,
                    QStringLiteral("needs ") + strMedida(p_tamNecesario) + QStringLiteral(" px, has ") +
                        strMedida(p_tamSitio) + QStringLiteral(" px"));
}

bool booTextoRico(const QLabel* p_lbl) {
    return p_lbl->textFormat() == Qt::RichText ||
           (p_lbl->textFormat() == Qt::AutoText && Qt::mightBeRichText(p_lbl->text()));
}

// The rectangle a label draws its text in, as QLabel computes it: contents less margin and indent.
QRect rectContenidoEtiqueta(const QLabel* p_lbl) {
    QRect rect = p_lbl->contentsRect();
    const int intMargen = p_lbl->margin();
    rect.adjust(intMargen, intMargen, -intMargen, -intMargen);
    int intSangria = p_lbl->indent();
    if (intSangria < 0 && p_lbl->frameWidth() > 0) intSangria = p_lbl->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (intSangria > 0) {
        const Qt::Alignment al = QStyle::visualAlignment(p_lbl->layoutDirection(), p_lbl->alignment());
        if (al & Qt::AlignLeft) rect.setLeft(rect.left() + intSangria);
        if (al & Qt::AlignRight) rect.setRight(rect.right() - intSangria);
        if (al & Qt::AlignTop) rect.setTop(rect.top() + intSangria);
        if (al & Qt::AlignBottom) rect.setBottom(rect.bottom() - intSangria);
    }
    return rect;
}

// A caption that ends in a leader of dots (". . . .") runs on by design: the control cuts the leader,
// which only has to reach the control's end.
QString strSinGuiaDePuntos(const QString& p_str) {
    static const QRegularExpression kGuia(QStringLiteral("( \\.){3,}\\s*$"));
    QString str = p_str;
    return str.remove(kGuia);
}

void MedirEtiqueta(const QLabel* p_lbl, QStringList& p_lst, std::vector<TextoDibujado>& p_vecTextos) {
    const QString strTexto = p_lbl->wordWrap() ? p_lbl->text() : strSinGuiaDePuntos(p_lbl->text());
    if (strTexto.trimmed().isEmpty() || !p_lbl->pixmap().isNull()) return;
    const QRect rectSitio = rectContenidoEtiqueta(p_lbl);
    const Qt::Alignment al = QStyle::visualAlignment(p_lbl->layoutDirection(), p_lbl->alignment());
    QRect rectTexto;
    if (booTextoRico(p_lbl)) {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(p_lbl->font());
        doc.setHtml(strTexto);
        if (p_lbl->wordWrap()) doc.setTextWidth(rectSitio.width());
        const QSize tam(int(std::ceil(p_lbl->wordWrap() ? doc.idealWidth() : doc.size().width())),
                        int(std::ceil(doc.size().height())));
        rectTexto = QStyle::alignedRect(p_lbl->layoutDirection(), al, tam, rectSitio);
    } else {
        int intBanderas = int(al);
        if (p_lbl->wordWrap()) intBanderas |= Qt::TextWordWrap;
        if (p_lbl->buddy()) intBanderas |= Qt::TextShowMnemonic;
        rectTexto = p_lbl->fontMetrics().boundingRect(rectSitio, intBanderas, strTexto);
    }
    if (!rectSitio.contains(rectTexto)) p_lst << strNoCabe(p_lbl, strTexto, rectTexto.size(), rectSitio.size());
    p_vecTextos.push_back({p_lbl, rectTexto & rectSitio});
}

QStyleOptionButton optBoton(const QAbstractButton* p_cmd) {
    QStyleOptionButton opt;
    opt.initFrom(p_cmd);
    opt.text = p_cmd->text();
    opt.icon = p_cmd->icon();
    opt.iconSize = p_cmd->iconSize();
    if (const auto* pPulsador = qobject_cast<const QPushButton*>(p_cmd)) {
        if (pPulsador->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (pPulsador->menu()) opt.features |= QStyleOptionButton::HasMenu;
        if (pPulsador->isDefault() || pPulsador->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return opt;
}

void MedirBoton(const QAbstractButton* p_cmd, QStringList& p_lst, std::vector<TextoDibujado>& p_vecTextos) {
    const QString strTexto = p_cmd->text();
    if (strTexto.trimmed().isEmpty()) return;
    QStyle::SubElement se;
    if (qobject_cast<const QPushButton*>(p_cmd)) se = QStyle::SE_PushButtonContents;
    else if (qobject_cast<const QCheckBox*>(p_cmd)) se = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(p_cmd)) se = QStyle::SE_RadioButtonContents;
    else return;
    const QStyleOptionButton opt = optBoton(p_cmd);
    const QRect rectSitio = p_cmd->style()->subElementRect(se, &opt, p_cmd);
    QSize tam = p_cmd->fontMetrics().size(Qt::TextShowMnemonic, strTexto);
    if (!opt.icon.isNull()) tam.rwidth() += opt.iconSize.width() + 4;
    const Qt::Alignment al = se == QStyle::SE_PushButtonContents ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    const QRect rectTexto = QStyle::alignedRect(p_cmd->layoutDirection(), al, tam, rectSitio);
    if (tam.width() > rectSitio.width() || tam.height() > rectSitio.height())
        p_lst << strNoCabe(p_cmd, strTexto, tam, rectSitio.size());
    p_vecTextos.push_back({p_cmd, rectTexto & rectSitio});
}

void MedirMarco(const QGroupBox* p_fra, QStringList& p_lst, std::vector<TextoDibujado>& p_vecTextos) {
    if (p_fra->title().trimmed().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(p_fra);
    opt.text = p_fra->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(p_fra->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (p_fra->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (p_fra->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    const QRect rectTexto = p_fra->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, p_fra);
    if (!p_fra->rect().contains(rectTexto)) p_lst << strNoCabe(p_fra, p_fra->title(), rectTexto.size(), p_fra->size());
    p_vecTextos.push_back({p_fra, rectTexto & p_fra->rect()});
}

void MedirCabecera(const QHeaderView* p_cab, const QWidget* p_rejilla, QStringList& p_lst) {
    if (!p_cab->isVisibleTo(p_rejilla->window()) || !p_cab->model()) return;
    const int intMargen = p_cab->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, p_cab);
    for (int i = 0; i < p_cab->count(); ++i) {
        if (p_cab->isSectionHidden(i) || p_cab->sectionSize(i) <= 0) continue;
        const QString strTexto = p_cab->model()->headerData(i, p_cab->orientation(), Qt::DisplayRole).toString();
        if (strTexto.trimmed().isEmpty()) continue;
        QFont fnt = p_cab->font();
        const QVariant varFuente = p_cab->model()->headerData(i, p_cab->orientation(), Qt::FontRole);
        if (varFuente.canConvert<QFont>()) fnt = varFuente.value<QFont>().resolve(fnt);
        // A header that highlights the sections of the selection draws them in bold.
        if (p_cab->highlightSections()) fnt.setBold(true);
        const int intNecesario = QFontMetrics(fnt).horizontalAdvance(strTexto) + 2 * intMargen;
        if (intNecesario > p_cab->sectionSize(i))
            p_lst << strFallo(p_rejilla, strTexto,
                              QStringLiteral("column ") + QString::number(i) + QStringLiteral(" needs ") +
                                  QString::number(intNecesario) + QStringLiteral(" px, has ") +
                                  QString::number(p_cab->sectionSize(i)) + QStringLiteral(" px"));
    }
}

// A grid whose columns leave part of its width unused shows every cell of its shown columns whole, the
// rows scrolled out of sight too, since that width could show them: the cell's text, with its picture
// and margins as its delegate asks for them, fits the cell, or, where the grid wraps words, goes onto
// lines that the cell's height holds without breaking a word. A grid whose columns take its whole width,
// or more (it scrolls across), leaves its user to widen the column they read.
bool booCabeAjustada(const QAbstractItemView* p_vista, const QModelIndex& p_idx, const QString& p_strTexto,
                     int p_intNecesario, const QRect& p_rectCelda) {
    QFont fnt = p_vista->font();
    const QVariant varFuente = p_idx.data(Qt::FontRole);
    if (varFuente.canConvert<QFont>()) fnt = varFuente.value<QFont>().resolve(fnt);
    const QFontMetrics fm(fnt);
    const int intAnchoTexto = p_rectCelda.width() - (p_intNecesario - fm.horizontalAdvance(p_strTexto));
    if (intAnchoTexto <= 0) return false;
    for (const QString& strPalabra : p_strTexto.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(strPalabra) > intAnchoTexto) return false;
    return fm.boundingRect(QRect(0, 0, intAnchoTexto, 1 << 20), Qt::TextWordWrap, p_strTexto).height() <=
           p_rectCelda.height();
}

void MedirCeldas(const QAbstractItemView* p_vista, const QHeaderView* p_cab, QStringList& p_lst) {
    const QAbstractItemModel* pModelo = p_vista->model();
    if (!pModelo || p_cab->length() >= p_vista->viewport()->width()) return;
    const auto* pArbol = qobject_cast<const QTreeView*>(p_vista);
    const auto* pTabla = qobject_cast<const QTableView*>(p_vista);
    const bool booAjusta = pArbol ? pArbol->wordWrap() : pTabla && pTabla->wordWrap();
    const auto Medir = [&](const QModelIndex& p_idxFila) {
        for (int c = 0; c < pModelo->columnCount(p_idxFila.parent()); ++c) {
            if (p_cab->isSectionHidden(c) || p_cab->sectionSize(c) <= 0) continue;
            const QModelIndex idx = p_idxFila.siblingAtColumn(c);
            const QString strTexto = idx.data(Qt::DisplayRole).toString();
            if (strTexto.trimmed().isEmpty() || p_vista->indexWidget(idx)) continue;
            const int intNecesario = p_vista->sizeHintForIndex(idx).width();
            const QRect rectCelda = p_vista->visualRect(idx);
            if (intNecesario <= rectCelda.width() ||
                (booAjusta && booCabeAjustada(p_vista, idx, strTexto, intNecesario, rectCelda)))
                continue;
            p_lst << strFallo(p_vista, strTexto,
                              QStringLiteral("row ") + QString::number(idx.row()) + QStringLiteral(" column ") +
                                  QString::number(c) + QStringLiteral(" needs ") + QString::number(intNecesario) +
                                  QStringLiteral(" px, has ") + QString::number(rectCelda.width()) +
                                  QStringLiteral(" px, with ") +
                                  QString::number(p_vista->viewport()->width() - p_cab->length()) +
                                  QStringLiteral(" px of the grid unused"));
        }
    };
    const QModelIndex idxRaiz = p_vista->rootIndex();
    int intPrimera = 0;
    while (intPrimera < pModelo->rowCount(idxRaiz) &&
           (pArbol ? pArbol->isRowHidden(intPrimera, idxRaiz) : pTabla && pTabla->isRowHidden(intPrimera)))
        ++intPrimera;
    if (pArbol) {
        // The rows the tree shows, its open branches' included.
        for (QModelIndex idx = pModelo->index(intPrimera, 0, idxRaiz); idx.isValid(); idx = pArbol->indexBelow(idx))
            Medir(idx);
    } else if (pTabla) {
        for (int f = intPrimera; f < pModelo->rowCount(idxRaiz); ++f)
            if (!pTabla->isRowHidden(f)) Medir(pModelo->index(f, 0, idxRaiz));
    }
}

// A box filled up to the characters it takes shows them all.
void MedirCaja(const QLineEdit* p_txt, QStringList& p_lst) {
    const QString strTexto = p_txt->displayText();
    if (strTexto.isEmpty() || p_txt->maxLength() >= 32767 || strTexto.size() < p_txt->maxLength()) return;
    QStyleOptionFrame opt;
    opt.initFrom(p_txt);
    opt.rect = p_txt->rect();
    opt.lineWidth = p_txt->hasFrame() ? p_txt->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, p_txt) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    // QLineEdit keeps two pixels of air on each side of its text, and one for the cursor.
    const QRect rectSitio = p_txt->style()
                                ->subElementRect(QStyle::SE_LineEditContents, &opt, p_txt)
                                .marginsRemoved(p_txt->textMargins())
                                .adjusted(2, 0, -2, 0);
    const int intAncho = p_txt->fontMetrics().horizontalAdvance(strTexto) + 1;
    if (intAncho > rectSitio.width())
        p_lst << strNoCabe(p_txt, strTexto, QSize(intAncho, p_txt->fontMetrics().height()), rectSitio.size());
}

// The place a combo box shows its text in: its field, clipped there, the text a pixel in from the left;
// or the two pixels of air each side that its line edit keeps when it is editable.
QRect rectCampoCombo(const QComboBox* p_cbo, const QString& p_strTexto, bool p_booIcono) {
    QStyleOptionComboBox opt;
    opt.initFrom(p_cbo);
    opt.editable = p_cbo->isEditable();
    opt.frame = p_cbo->hasFrame();
    opt.currentText = p_strTexto;
    opt.iconSize = p_cbo->iconSize();
    opt.subControls = QStyle::SC_All;
    QRect rect = p_cbo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, p_cbo);
    if (p_booIcono && !p_cbo->isEditable()) rect.setLeft(rect.left() + p_cbo->iconSize().width() + 4);
    return p_cbo->isEditable() ? rect.adjusted(2, 0, -2, 0) : rect.adjusted(1, 0, 0, 0);
}

// A combo box shows its current item and, once chosen, any other: the current and the longest fit its
// field.
void MedirCombo(const QComboBox* p_cbo, QStringList& p_lst, std::vector<TextoDibujado>& p_vecTextos) {
    const QFontMetrics fm = p_cbo->fontMetrics();
    int intMasLargo = -1;
    int intAnchoMasLargo = -1;
    for (int i = 0; i < p_cbo->count(); ++i) {
        const int intAncho = fm.horizontalAdvance(p_cbo->itemText(i)) +
                             (p_cbo->itemIcon(i).isNull() ? 0 : p_cbo->iconSize().width() + 4);
        if (intAncho > intAnchoMasLargo) {
            intAnchoMasLargo = intAncho;
            intMasLargo = i;
        }
    }
    struct Mostrado {
        QString strTexto;
        bool booIcono;
        const char* szQue;
    };
    std::vector<Mostrado> vecMostrados;
    const QString strActual = p_cbo->isEditable() && p_cbo->lineEdit() ? p_cbo->lineEdit()->displayText() : p_cbo->currentText();
    if (!strActual.isEmpty())
        vecMostrados.push_back({strActual, p_cbo->currentIndex() >= 0 && !p_cbo->itemIcon(p_cbo->currentIndex()).isNull(),
                                "current item"});
    if (intMasLargo >= 0 && p_cbo->itemText(intMasLargo) != strActual && !p_cbo->itemText(intMasLargo).isEmpty())
        vecMostrados.push_back({p_cbo->itemText(intMasLargo), !p_cbo->itemIcon(intMasLargo).isNull(), "longest item"});
    for (const Mostrado& m : vecMostrados) {
        const QRect rectSitio = rectCampoCombo(p_cbo, m.strTexto, m.booIcono);
        // An editable box keeps a pixel for its cursor.
        const QSize tam(fm.horizontalAdvance(m.strTexto) + (p_cbo->isEditable() ? 1 : 0), fm.height());
        if (tam.width() > rectSitio.width() || tam.height() > rectSitio.height())
            p_lst << strFallo(p_cbo, m.strTexto,
                              QString::fromLatin1(m.szQue) + QStringLiteral(" needs ") + strMedida(tam) +
                                  QStringLiteral(" px, has ") + strMedida(rectSitio.size()) + QStringLiteral(" px"));
        if (&m == &vecMostrados.front())
            p_vecTextos.push_back(
                {p_cbo, QStyle::alignedRect(p_cbo->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, tam, rectSitio) &
                            rectSitio});
    }
}

// A list box of the program's own texts (the fields of a sort order) does not scroll across and shows
// each item across its viewport, the current one included. One that scrolls across brings a longer item
// into view, as the file and folder lists must for names the window cannot foresee.
void MedirLista(const QListView* p_lst, QStringList& p_lstFallos) {
    const QAbstractItemModel* pModelo = p_lst->model();
    if (!pModelo || p_lst->viewMode() != QListView::ListMode || p_lst->isWrapping()) return;
    if (p_lst->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return;
    const int intSitio = p_lst->viewport()->width();
    QModelIndex idxMasLargo;
    int intMasLargo = -1;
    for (int i = 0; i < pModelo->rowCount(p_lst->rootIndex()); ++i) {
        if (p_lst->isRowHidden(i)) continue;
        const QModelIndex idx = pModelo->index(i, p_lst->modelColumn(), p_lst->rootIndex());
        const int intAncho = p_lst->sizeHintForIndex(idx).width();
        if (intAncho > intMasLargo) {
            intMasLargo = intAncho;
            idxMasLargo = idx;
        }
    }
    if (intMasLargo > intSitio)
        p_lstFallos << strFallo(p_lst, idxMasLargo.data().toString(),
                                QStringLiteral("item ") + QString::number(idxMasLargo.row()) +
                                    QStringLiteral(" needs ") + QString::number(intMasLargo) +
                                    QStringLiteral(" px, has ") + QString::number(intSitio) + QStringLiteral(" px"));
}

QString strTexto(const QWidget* p_w) {
    if (const auto* lbl = qobject_cast<const QLabel*>(p_w)) return lbl->text();
    if (const auto* cmd = qobject_cast<const QAbstractButton*>(p_w)) return cmd->text();
    if (const auto* fra = qobject_cast<const QGroupBox*>(p_w)) return fra->title();
    if (const auto* cbo = qobject_cast<const QComboBox*>(p_w)) return cbo->currentText();
    return QString();
}

// Controls whose face a label's text must keep clear of.
bool booControlConCara(const QWidget* p_w) {
    return qobject_cast<const QLineEdit*>(p_w) || qobject_cast<const QComboBox*>(p_w) ||
           qobject_cast<const QAbstractSpinBox*>(p_w) || qobject_cast<const QAbstractButton*>(p_w) ||
           qobject_cast<const QAbstractItemView*>(p_w) || qobject_cast<const QTextEdit*>(p_w) ||
           qobject_cast<const QPlainTextEdit*>(p_w);
}

// The band a line of text inks: its line box less the font's leading above and descent below.
QRect rectTinta(const QWidget* p_w, const QRect& p_rect) {
    const QFontMetrics fm = p_w->fontMetrics();
    return p_rect.adjusted(0, 2, 0, -std::max(1, fm.descent() - 1));
}

// A container draws nothing over what it holds: a plain widget, a frame without lines and the pages
// of a stack are seen through.
bool booTransparente(const QWidget* p_w) {
    if (p_w->autoFillBackground()) return false;
    const QMetaObject* pClase = p_w->metaObject();
    if (pClase == &QWidget::staticMetaObject) return true;
    if (const auto* fra = qobject_cast<const QFrame*>(p_w))
        return fra->frameShape() == QFrame::NoFrame &&
               (pClase == &QFrame::staticMetaObject || pClase == &QStackedWidget::staticMetaObject);
    return false;
}

// A part of another control (a combo box's field, a list's viewport), drawn as part of it.
bool booParteDeControl(const QWidget* p_w, const QWidget* p_frm) {
    for (const QWidget* p = p_w->parentWidget(); p && p != p_frm; p = p->parentWidget())
        if (booControlConCara(p)) return true;
    return false;
}

// What a control paints, in its own coordinates: a label and a check or option button only their
// text (and box), a group box or a framed frame its lines and title, any other control its whole face.
QRegion rgnPintada(const QWidget* p_w, const std::vector<TextoDibujado>& p_vecTextos) {
    if (p_w->autoFillBackground()) return QRegion(p_w->rect());
    QRegion rgnTexto;
    for (const TextoDibujado& t : p_vecTextos)
        if (t.pControl == p_w && !t.rectTexto.isEmpty()) rgnTexto += rectTinta(p_w, t.rectTexto);
    auto rgnMarco = [&](int p_intGrosor) {
        return QRegion(p_w->rect()) - QRegion(p_w->rect().adjusted(p_intGrosor, p_intGrosor, -p_intGrosor, -p_intGrosor));
    };
    if (const auto* lbl = qobject_cast<const QLabel*>(p_w)) {
        QRegion rgn = rgnTexto + rgnMarco(lbl->frameWidth());
        if (!lbl->pixmap().isNull()) rgn += rectContenidoEtiqueta(lbl);
        return rgn;
    }
    if (qobject_cast<const QCheckBox*>(p_w) || qobject_cast<const QRadioButton*>(p_w)) {
        const QStyleOptionButton opt = optBoton(static_cast<const QAbstractButton*>(p_w));
        const QStyle::SubElement se = qobject_cast<const QRadioButton*>(p_w) ? QStyle::SE_RadioButtonIndicator
                                                                              : QStyle::SE_CheckBoxIndicator;
        return rgnTexto + p_w->style()->subElementRect(se, &opt, p_w);
    }
    if (qobject_cast<const QGroupBox*>(p_w)) return rgnTexto + rgnMarco(2);
    if (const auto* fra = qobject_cast<const QFrame*>(p_w); fra && !booControlConCara(p_w) &&
                                                            !qobject_cast<const QAbstractScrollArea*>(p_w)) {
        if (fra->frameShape() == QFrame::HLine || fra->frameShape() == QFrame::VLine) return QRegion(p_w->rect());
        return rgnMarco(fra->frameWidth());
    }
    return QRegion(p_w->rect());
}

// Whether p_wEncima is painted after p_wDebajo: at the first container they share, the branch that
// holds it comes later among the container's children. Neither holds the other.
bool booPintadoEncima(const QWidget* p_wEncima, const QWidget* p_wDebajo) {
    for (const QWidget* pRamaDebajo = p_wDebajo; pRamaDebajo->parentWidget(); pRamaDebajo = pRamaDebajo->parentWidget()) {
        const QWidget* pComun = pRamaDebajo->parentWidget();
        const QWidget* pRamaEncima = p_wEncima;
        while (pRamaEncima && pRamaEncima->parentWidget() != pComun) pRamaEncima = pRamaEncima->parentWidget();
        if (!pRamaEncima) continue;
        const QObjectList& lstHijos = pComun->children();
        return lstHijos.indexOf(const_cast<QWidget*>(pRamaEncima)) > lstHijos.indexOf(const_cast<QWidget*>(pRamaDebajo));
    }
    return false;
}

// The child window of a workspace that holds a control: one child window over another is the user's doing.
const QWidget* pVentanaHija(const QWidget* p_w) {
    for (const QWidget* p = p_w; p; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(p)) return p;
    return nullptr;
}

// The part of a control's rectangle that its containers let be seen, in the window's coordinates.
QRegion rgnVisibleEnVentana(const QWidget* p_w, const QRegion& p_rgn, const QWidget* p_frm) {
    QRegion rgn = p_rgn.translated(p_w->mapTo(p_frm, QPoint(0, 0)));
    for (const QWidget* p = p_w->parentWidget(); p && p != p_frm; p = p->parentWidget())
        rgn &= QRect(p->mapTo(p_frm, QPoint(0, 0)), p->size());
    return rgn & p_frm->rect();
}

}  // namespace

QStringList lstTextosQueNoCaben(const QWidget& p_frm) {
    QStringList lst;
    std::vector<TextoDibujado> vecTextos;
    QList<QWidget*> lstControles = p_frm.findChildren<QWidget*>();
    for (QWidget* w : lstControles) {
        if (!w->isVisibleTo(&p_frm)) continue;
        if (const auto* lbl = qobject_cast<const QLabel*>(w)) MedirEtiqueta(lbl, lst, vecTextos);
        else if (const auto* cmd = qobject_cast<const QAbstractButton*>(w)) MedirBoton(cmd, lst, vecTextos);
        else if (const auto* fra = qobject_cast<const QGroupBox*>(w)) MedirMarco(fra, lst, vecTextos);
        else if (const auto* cbo = qobject_cast<const QComboBox*>(w)) MedirCombo(cbo, lst, vecTextos);
        else if (const auto* lis = qobject_cast<const QListView*>(w)) MedirLista(lis, lst);
        else if (const auto* txt = qobject_cast<const QLineEdit*>(w)) MedirCaja(txt, lst);
        else if (const auto* tbl = qobject_cast<const QTableView*>(w)) {
            MedirCabecera(tbl->horizontalHeader(), tbl, lst);
            MedirCeldas(tbl, tbl->horizontalHeader(), lst);
        } else if (const auto* arb = qobject_cast<const QTreeView*>(w)) {
            MedirCabecera(arb->header(), arb, lst);
            MedirCeldas(arb, arb->header(), lst);
        }
    }

    // A text drawn past its container or the window is cut by them.
    for (const TextoDibujado& t : vecTextos) {
        if (t.rectTexto.isEmpty()) continue;
        const QWidget* pPadre = t.pControl->parentWidget();
        const QRect rectEnPadre = t.rectTexto.translated(t.pControl->pos());
        const QRect rectEnVentana(t.pControl->mapTo(&p_frm, t.rectTexto.topLeft()), t.rectTexto.size());
        if (pPadre && !pPadre->rect().contains(rectEnPadre))
            lst << strFallo(t.pControl, strTexto(t.pControl), QStringLiteral("runs past its container ") + strNombre(pPadre));
        else if (!p_frm.rect().contains(rectEnVentana))
            lst << strFallo(t.pControl, strTexto(t.pControl), QStringLiteral("runs past the window"));
    }

    // A label's text keeps clear of the texts and faces of its neighbours.
    for (const TextoDibujado& t : vecTextos) {
        if (!qobject_cast<const QLabel*>(t.pControl) || t.rectTexto.isEmpty()) continue;
        const QWidget* pPadre = t.pControl->parentWidget();
        const QRect rectTexto = rectTinta(t.pControl, t.rectTexto.translated(t.pControl->pos()));
        const int intSeparacion = intSeparacionMinima(t.pControl);
        const QRect rectConAire = rectTexto.adjusted(-intSeparacion, 0, intSeparacion, 0);
        for (const TextoDibujado& otro : vecTextos) {
            // Each pair of labels once; other controls by their face below.
            if (&otro <= &t || otro.pControl->parentWidget() != pPadre || otro.rectTexto.isEmpty() ||
                !qobject_cast<const QLabel*>(otro.pControl))
                continue;
            const QRect rectOtro = rectTinta(otro.pControl, otro.rectTexto.translated(otro.pControl->pos()));
            if (rectConAire.intersects(rectOtro))
                lst << strFallo(t.pControl, t.pControl->property("text").toString(),
                                QStringLiteral("touches the text of ") + strNombre(otro.pControl) +
                                    QStringLiteral(" \u00AB") + strTexto(otro.pControl) + QStringLiteral("\u00BB"));
        }
        for (const QWidget* w : lstControles) {
            if (w == t.pControl || w->parentWidget() != pPadre || !w->isVisibleTo(&p_frm) || !booControlConCara(w))
                continue;
            if (rectTexto.intersects(w->geometry()))
                lst << strFallo(t.pControl, t.pControl->property("text").toString(),
                                QStringLiteral("runs into ") + strNombre(w));
        }
    }

    // A text is not covered by a control painted after it. Its containers hold it, they do not cover it.
    for (const TextoDibujado& t : vecTextos) {
        if (t.rectTexto.isEmpty()) continue;
        const QRegion rgnTexto = rgnVisibleEnVentana(t.pControl, rectTinta(t.pControl, t.rectTexto), &p_frm);
        for (const QWidget* w : lstControles) {
            if (w == t.pControl || w->isWindow() || !w->isVisibleTo(&p_frm) || w->isAncestorOf(t.pControl) ||
                t.pControl->isAncestorOf(w) || pVentanaHija(w) != pVentanaHija(t.pControl) || booTransparente(w) || booParteDeControl(w, &p_frm) ||
                !booPintadoEncima(w, t.pControl))
                continue;
            if (rgnTexto.intersects(rgnVisibleEnVentana(w, rgnPintada(w, vecTextos), &p_frm)))
                lst << strFallo(t.pControl, strTexto(t.pControl), QStringLiteral("is covered by ") + strNombre(w));
        }
    }
    return lst;
}

void ComprobarTextosCaben(QWidget& p_frm, const QString& p_strFormulario, const QString& p_strIdioma,
                          const QString& p_strCarpetaFotos) {
    if (!p_strCarpetaFotos.isEmpty()) {
        const QString strRuta =
            QDir(p_strCarpetaFotos).filePath(p_strFormulario + QLatin1Char('_') + p_strIdioma + QStringLiteral(".png"));
        EXPECT_TRUE(QDir().mkpath(p_strCarpetaFotos) && p_frm.grab().save(strRuta)) << strRuta.toStdString();
    }
    for (const QString& str : lstTextosQueNoCaben(p_frm) + lstFuentesDistintas(p_frm))
        ADD_FAILURE() << p_strFormulario.toStdString() << " [" << p_strIdioma.toStdString() << "] " << str.toStdString();
}

}  // namespace soporte_pruebas
