#include "fuentes_ventana.h"

#include <QFont>
#include <QWidget>

namespace soporte_pruebas {

namespace {

QString strFuente(const QFont& p_fnt) {
    return QStringLiteral("%1 %2 pt").arg(p_fnt.family()).arg(p_fnt.pointSizeF());
}

QString strNombre(const QWidget* p_w) {
    return (p_w->objectName().isEmpty() ? QStringLiteral("<sin nombre>") : p_w->objectName()) + QStringLiteral(" (") +
           QString::fromLatin1(p_w->metaObject()->className()) + QLatin1Char(')');
}

// Whether a control lies in the window itself. A drop-down list's pop-up is a window of its own, whose
// items the style draws in the list's type, so it is left out with every other window.
bool booDeLaVentana(const QWidget* p_w, const QWidget* p_frm) {
    for (const QWidget* w = p_w; w && w != p_frm; w = w->parentWidget())
        if (w->isWindow()) return false;
    return true;
}

}  // namespace

QStringList lstFuentesDistintas(const QWidget& p_frm) {
    QStringList lst;
    for (const QWidget* w : p_frm.findChildren<const QWidget*>()) {
        const QWidget* pPadre = w->parentWidget();
        if (!pPadre || w->testAttribute(Qt::WA_SetFont) || !booDeLaVentana(w, &p_frm)) continue;
        // Slant, weight and underline are a label's style (a style sheet's), the type is family and size.
        const QFont fnt = w->font();
        const QFont fntPadre = pPadre->font();
        if (fnt.family() != fntPadre.family() || fnt.pointSizeF() != fntPadre.pointSizeF())
            lst << strNombre(w) + QStringLiteral(" in ") + strFuente(w->font()) + QStringLiteral(", its container ") +
                       strNombre(pPadre) + QStringLiteral(" in ") + strFuente(pPadre->font());
    }
    return lst;
}

}  // namespace soporte_pruebas
