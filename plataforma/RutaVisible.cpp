/*
 * Shows a path in a label, shortened to the room it has, with the whole path as tooltip.
 * MostrarRuta stores the path as a property of the label and attaches one AjusteRuta, which cuts
 * it again on a resize or a font change. The cut starts from the stored path, not from the text on
 * show, so a label that grows recovers what was hidden.
 */
#include "RutaVisible.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace plataforma {

namespace {

const char* const kPropiedadRuta = "zrm_ruta_visible";

// Shortens the label's path again whenever its room for it changes.
class AjusteRuta : public QObject {
public:
    // The label is the parent, so the filter is deleted along with it.
    explicit AjusteRuta(QLabel* p_lbl) : QObject(p_lbl) { p_lbl->installEventFilter(this); }

    static void Ajustar(QLabel& p_lbl) {
        // contentsRect() leaves out the frame but not the label's own margin, which takes room on
        // both sides.
        p_lbl.setText(strRutaVisible(p_lbl.property(kPropiedadRuta).toString(), p_lbl.fontMetrics(),
                                     p_lbl.contentsRect().width() - 2 * p_lbl.margin()));
    }

protected:
    bool eventFilter(QObject* p_obj, QEvent* p_evento) override {
        if (p_evento->type() == QEvent::Resize || p_evento->type() == QEvent::FontChange)
            Ajustar(*static_cast<QLabel*>(p_obj));
        // The event is only observed; the label must still handle it.
        return false;
    }
};

// The width a label draws the text in, the glyphs' overhang at its ends included, which its advance
// leaves out.
int intAnchoDibujado(const QFontMetrics& p_fm, const QString& p_str) {
    return std::max(p_fm.horizontalAdvance(p_str),
                    p_fm.boundingRect(QRect(0, 0, 0, p_fm.height()), Qt::AlignLeft, p_str).width());
}

}  // namespace

QString strRutaVisible(const QString& p_strRuta, const QFontMetrics& p_fm, int p_intAncho) {
    if (intAnchoDibujado(p_fm, p_strRuta) <= p_intAncho) return p_strRuta;
    const qsizetype lngBarra = std::max(p_strRuta.lastIndexOf(u'/'), p_strRuta.lastIndexOf(u'\\'));
    // With no separator, or only one at index 0, there is no folder part to cut, and the plain
    // elision at the end applies.
    if (lngBarra > 0) {
        const QString strPunta = QStringLiteral("…") + p_strRuta.mid(lngBarra);
        const auto Cabe = [&](qsizetype p_lng) {
            return intAnchoDibujado(p_fm, p_strRuta.left(p_lng) + strPunta) <= p_intAncho;
        };
        if (Cabe(0)) {
            // The longest start that fits, by halves: a longer start is never narrower.
            qsizetype lngCabe = 0, lngNoCabe = lngBarra;
            // lngCabe always fits; lngNoCabe never does, as lngBarra would add the ellipsis to a
            // whole path that is already too wide. With lngBarra = 8 it tries 4, then 6 or 2.
            while (lngNoCabe - lngCabe > 1) {
                const qsizetype lng = (lngCabe + lngNoCabe) / 2;
                (Cabe(lng) ? lngCabe : lngNoCabe) = lng;
            }
            // Cutting between the two halves of a surrogate pair would leave a broken character,
            // so the cut moves back by one.
            if (lngCabe > 0 && p_strRuta.at(lngCabe - 1).isHighSurrogate()) --lngCabe;
            // "/srv/datos/a.txt" with lngCabe = 5 becomes "/srv/…/a.txt".
            return p_strRuta.left(lngCabe) + strPunta;
        }
    }
    return p_fm.elidedText(p_strRuta, Qt::ElideMiddle, p_intAncho);
}

void MostrarRuta(QLabel& p_lbl, const QString& p_strRuta) {
    p_lbl.setProperty(kPropiedadRuta, p_strRuta);
    p_lbl.setToolTip(p_strRuta);
    // The mark keeps later calls on the same label from adding a second filter.
    if (!p_lbl.property("zrm_ruta_ajustada").toBool()) {
        p_lbl.setProperty("zrm_ruta_ajustada", true);
        new AjusteRuta(&p_lbl);
    }
    // Called directly because a new path by itself raises neither of the events the filter reacts
    // to; the property must be set by now.
    AjusteRuta::Ajustar(p_lbl);
}

}  // namespace plataforma
