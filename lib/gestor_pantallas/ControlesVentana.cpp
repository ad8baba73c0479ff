/*
 * Walks a window's object tree for the named controls that belong to it, and reads or writes their
 * values as text according to their Qt class. lstControles filters the descendants and
 * pBuscarControl searches that same list, so both agree on what the window contains. Check boxes
 * and option buttons are converted here, while labels and the other controls go through the
 * caption and text functions of propiedades.
 */
#include "ControlesVentana.h"

#include "B_Controles.h"
#include "plataforma/ConversionRegional.h"
#include "PropiedadesControl.h"
#include "plataforma/Textos.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>

namespace gestor_pantallas::ControlesVentana {

namespace {

// Whether the object lies in the window itself rather than in another window it owns. Menus are popup
// windows but belong to the window of their menu bar.
bool booDeLaVentana(const QObject* p_Objeto, const QWidget* p_Form) {
    // The climb stops at the form before testing it, since the form is usually a window itself. A
    // button in a dialog owned by the form meets the dialog first and is left out.
    for (const QObject* p = p_Objeto; p && p != p_Form; p = p->parent()) {
        const auto* pWidget = qobject_cast<const QWidget*>(p);
        if (pWidget && pWidget->isWindow() && !qobject_cast<const QMenu*>(pWidget)) return false;
    }
    return true;
}

}  // namespace

QList<QObject*> lstControles(const QWidget* p_Form) {
    QList<QObject*> lst;
    // Without a form the list is empty, so a search on it ends in nullptr.
    if (!p_Form) return lst;
    // Qt's own inner parts (viewports, scroll bar holders) carry names starting "qt_".
    for (QObject* p : p_Form->findChildren<QObject*>()) {
        const QString& strNombre = p->objectName();
        if (strNombre.isEmpty() || strNombre.startsWith(QLatin1String("qt_"))) continue;
        if (booDeLaVentana(p, p_Form)) lst.append(p);
    }
    return lst;
}

QObject* pBuscarControl(const QWidget* p_Form, const QString& p_strNombre, qint32 p_lngIndice) {
    // The tree is walked anew for each search, so controls added later are found. If two names
    // differ only in case, the first in the list wins.
    const QString strBuscado = B_Controles::strNombreElemento(p_strNombre, p_lngIndice);
    for (QObject* p : lstControles(p_Form))
        if (p->objectName().compare(strBuscado, Qt::CaseInsensitive) == 0) return p;
    return nullptr;
}

bool booEsMdiChild(const QWidget* p_Form) {
    // Either the subwindow itself or the widget placed directly in it will do.
    return p_Form && (qobject_cast<const QMdiSubWindow*>(p_Form) ||
                      qobject_cast<const QMdiSubWindow*>(p_Form->parentWidget()));
}

bool booLeerEnabled(const QObject* p_Control, bool& p_booEnabled) {
    // isEnabled would also be false for a control whose frame is disabled; this attribute is set
    // only when the control itself was disabled.
    if (auto* p = qobject_cast<const QWidget*>(p_Control)) p_booEnabled = !p->testAttribute(Qt::WA_ForceDisabled);
    else if (auto* p = qobject_cast<const QAction*>(p_Control)) p_booEnabled = p->isEnabled();
    else return false;
    return true;
}

QString strTag(const QObject* p_Control) { return p_Control ? p_Control->property("Tag").toString() : QString(); }

bool booLeerValor(const QObject* p_Control, QString& p_strValor) {
    if (auto* p = qobject_cast<const QCheckBox*>(p_Control)) {
        p_strValor = QString::number(p->checkState() == Qt::Checked ? 1 : p->checkState() == Qt::PartiallyChecked ? 2 : 0);
        return true;
    }
    if (auto* p = qobject_cast<const QRadioButton*>(p_Control)) {
        p_strValor = plataforma::regional::strBooleano(p->isChecked());
        return true;
    }
    if (qobject_cast<const QLabel*>(p_Control)) return propiedades::booLeerCaption(p_Control, p_strValor);
    return propiedades::booLeerText(p_Control, p_strValor);
}

bool booEscribirValor(QObject* p_Control, const QString& p_strValor) {
    if (auto* p = qobject_cast<QCheckBox*>(p_Control)) {
        double dbl = 0;
        // The value is checked before the box is touched: a 3 or a text that is no number returns
        // false and leaves the state as it was.
        if (!plataforma::regional::booLeerNumero(p_strValor, &dbl) || (dbl != 0 && dbl != 1 && dbl != 2)) return false;
        // Once a grey value has been written the box stays in three-state mode, also after a later
        // 0 or 1.
        if (dbl == 2) p->setTristate(true);
        p->setCheckState(dbl == 1 ? Qt::Checked : dbl == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        return true;
    }
    if (auto* p = qobject_cast<QRadioButton*>(p_Control)) {
        bool boo = false;
        if (!plataforma::regional::booLeerBooleano(plataforma::strRecortar(p_strValor), &boo)) return false;
        if (boo) {
            p->setChecked(true);
        } else {
            // Clearing the set button of a group is allowed, as the original's option buttons allowed it.
            const bool booExclusivo = p->autoExclusive();
            // Qt ignores setChecked(false) on the set button of an exclusive group, so exclusivity
            // is lifted for the change and then put back as it was. No other button of the group
            // becomes set.
            p->setAutoExclusive(false);
            p->setChecked(false);
            p->setAutoExclusive(booExclusivo);
        }
        return true;
    }
    if (auto* p = qobject_cast<QLabel*>(p_Control)) {
        // As plain text, a value holding something like "<b>" shows literally instead of being
        // taken for markup.
        p->setTextFormat(Qt::PlainText);
        return propiedades::booEscribirCaption(p_Control, p_strValor);
    }
    return propiedades::booEscribirText(p_Control, p_strValor);
}

}  // namespace gestor_pantallas::ControlesVentana
