#include "textos_caben.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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
    // A one-line label is measured across; a wrapped or several-line one down as well.
    const bool booVariasLineas = p_lbl->wordWrap() || strTexto.contains(QLatin1Char('\n'));
    const bool booCabe = rectTexto.left() >= rectSitio.left() && rectTexto.right() <= rectSitio.right() &&
                         (!booVariasLineas ||
                          (rectTexto.top() >= rectSitio.top() && rectTexto.bottom() <= rectSitio.bottom()));
    if (!booCabe) p_lst << strNoCabe(p_lbl, strTexto, rectTexto.size(), rectSitio.size());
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
    if (tam.width() > rectSitio.width()) p_lst << strNoCabe(p_cmd, strTexto, tam, rectSitio.size());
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

QString strTexto(const QWidget* p_w) {
    if (const auto* lbl = qobject_cast<const QLabel*>(p_w)) return lbl->text();
    if (const auto* cmd = qobject_cast<const QAbstractButton*>(p_w)) return cmd->text();
    if (const auto* fra = qobject_cast<const QGroupBox*>(p_w)) return fra->title();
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
        else if (const auto* txt = qobject_cast<const QLineEdit*>(w)) MedirCaja(txt, lst);
        else if (const auto* tbl = qobject_cast<const QTableView*>(w)) MedirCabecera(tbl->horizontalHeader(), tbl, lst);
        else if (const auto* arb = qobject_cast<const QTreeView*>(w)) MedirCabecera(arb->header(), arb, lst);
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
    return lst;
}

void ComprobarTextosCaben(QWidget& p_frm, const QString& p_strFormulario, const QString& p_strIdioma,
                          const QString& p_strCarpetaFotos) {
    if (!p_strCarpetaFotos.isEmpty()) {
        const QString strRuta =
            QDir(p_strCarpetaFotos).filePath(p_strFormulario + QLatin1Char('_') + p_strIdioma + QStringLiteral(".png"));
        EXPECT_TRUE(QDir().mkpath(p_strCarpetaFotos) && p_frm.grab().save(strRuta)) << strRuta.toStdString();
    }
    for (const QString& str : lstTextosQueNoCaben(p_frm))
        ADD_FAILURE() << p_strFormulario.toStdString() << " [" << p_strIdioma.toStdString() << "] " << str.toStdString();
}

}  // namespace soporte_pruebas
