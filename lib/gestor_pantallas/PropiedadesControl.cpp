/*
 * Maps each property onto the Qt or ctlTextBox call that carries it, by trying qobject_cast
 * against one kind after another and taking the first that matches. The order of the branches
 * therefore matters: a derived or custom kind must come before the general QWidget branch that
 * would also accept it. The readers fill their output argument only when they answer true, and a
 * null control fails every cast and so answers false. Nothing is kept between calls; the functions
 * share only the separator caption, and booEscribirTabStop takes its new policy from
 * politicaTabStop.
 */
#include "PropiedadesControl.h"

#include "plataforma/Textos.h"
#include "ctlTextBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>

namespace gestor_pantallas::propiedades {

namespace {

// Shared by the caption reader and writer so that a separator reads back as the same text that
// made it.
const QString kSeparador = QStringLiteral("-");

}  // namespace

QString strNombre(const QObject* p_Control) { return p_Control ? p_Control->objectName() : QString(); }

// The custom box is asked for first so that it keeps its own name even if it also matches a later
// kind. Subclasses take the name of their base: a QTextBrowser is a "TEXTBOX".
QString strNombreClase(const QObject* p_Control) {
    if (qobject_cast<const ctlTextBox*>(p_Control)) return QStringLiteral("CTLTEXTBOX");
    if (qobject_cast<const QLineEdit*>(p_Control) || qobject_cast<const QPlainTextEdit*>(p_Control) ||
        qobject_cast<const QTextEdit*>(p_Control))
        return QStringLiteral("TEXTBOX");
    if (qobject_cast<const QLabel*>(p_Control)) return QStringLiteral("LABEL");
    if (qobject_cast<const QComboBox*>(p_Control)) return QStringLiteral("COMBOBOX");
    if (qobject_cast<const QCheckBox*>(p_Control)) return QStringLiteral("CHECKBOX");
    if (qobject_cast<const QRadioButton*>(p_Control)) return QStringLiteral("OPTIONBUTTON");
    if (qobject_cast<const QPushButton*>(p_Control)) return QStringLiteral("COMMANDBUTTON");
    if (qobject_cast<const QGroupBox*>(p_Control)) return QStringLiteral("FRAME");
    if (qobject_cast<const QAction*>(p_Control) || qobject_cast<const QMenu*>(p_Control)) return QStringLiteral("MENU");
    // Kinds not listed give their Qt name, so a QToolButton answers "QTOOLBUTTON"; a null control
    // gives an empty text.
    return p_Control ? QString::fromLatin1(p_Control->metaObject()->className()).toUpper() : QString();
}

// On false p_strValor keeps what the caller had in it, so the result must be looked at before the
// text is used.
bool booLeerText(const QObject* p_Control, QString& p_strValor) {
    if (auto* p = qobject_cast<const ctlTextBox*>(p_Control)) p_strValor = p->Text();
    else if (auto* p = qobject_cast<const QLineEdit*>(p_Control)) p_strValor = p->text();
    else if (auto* p = qobject_cast<const QPlainTextEdit*>(p_Control)) p_strValor = p->toPlainText();
    else if (auto* p = qobject_cast<const QTextEdit*>(p_Control)) p_strValor = p->toPlainText();
    else if (auto* p = qobject_cast<const QComboBox*>(p_Control)) p_strValor = p->currentText();
    else return false;
    return true;
}

bool booEscribirText(QObject* p_Control, const QString& p_strValor) {
    if (auto* p = qobject_cast<ctlTextBox*>(p_Control)) p->Text(p_strValor);
    else if (auto* p = qobject_cast<QLineEdit*>(p_Control)) p->setText(p_strValor);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(p_Control)) p->setPlainText(p_strValor);
    else if (auto* p = qobject_cast<QTextEdit*>(p_Control)) p->setPlainText(p_strValor);
    else if (auto* p = qobject_cast<QComboBox*>(p_Control)) {
        // An editable combo box takes any text, in the list or not, and its current index stays as
        // it was.
        if (p->isEditable()) {
            p->setEditText(p_strValor);
        } else if (p_strValor.isEmpty()) {
            // With no entry selected the current text is empty, so booLeerText reads back what was
            // written.
            p->setCurrentIndex(-1);
        } else {
            // A list that cannot be edited shows only its own entries.
            const int intEntrada = p->findText(p_strValor, Qt::MatchFixedString);
            // The match is on the whole text without regard to case: "madrid" selects an entry
            // "Madrid", and booLeerText then answers "Madrid". With no match the earlier selection
            // stays.
            if (intEntrada < 0) return false;
            p->setCurrentIndex(intEntrada);
        }
    } else {
        return false;
    }
    return true;
}

// The QWidget branch must stay last: labels, buttons, frames and menus are widgets too, and would
// answer their window title instead of their visible text. A separator has an empty text, so its
// flag is what gives "-".
bool booLeerCaption(const QObject* p_Control, QString& p_strValor) {
    if (auto* p = qobject_cast<const QLabel*>(p_Control)) p_strValor = p->text();
    else if (auto* p = qobject_cast<const QAbstractButton*>(p_Control)) p_strValor = p->text();
    else if (auto* p = qobject_cast<const QGroupBox*>(p_Control)) p_strValor = p->title();
    else if (auto* p = qobject_cast<const QAction*>(p_Control))
        p_strValor = p->isSeparator() ? kSeparador : p->text();
    else if (auto* p = qobject_cast<const QMenu*>(p_Control)) p_strValor = p->title();
    else if (auto* p = qobject_cast<const QWidget*>(p_Control); p && !qobject_cast<const QLineEdit*>(p) &&
             !qobject_cast<const QComboBox*>(p))
        p_strValor = p->windowTitle();
    else return false;
    return true;
}

// Edit and combo boxes are shut out of the last branch because, being widgets, they would accept a
// window title that nobody sees and answer true.
bool booEscribirCaption(QObject* p_Control, const QString& p_strValor) {
    if (auto* p = qobject_cast<QLabel*>(p_Control)) p->setText(p_strValor);
    else if (auto* p = qobject_cast<QAbstractButton*>(p_Control)) p->setText(p_strValor);
    else if (auto* p = qobject_cast<QGroupBox*>(p_Control)) p->setTitle(p_strValor);
    else if (auto* p = qobject_cast<QAction*>(p_Control)) {
        // A menu entry captioned "-" is a separator line; a style would draw its text beside the line.
        p->setSeparator(p_strValor == kSeparador);
        // Depends on the flag set just before: "-" leaves the text empty, while any other caption
        // has already turned a former separator back into an ordinary entry.
        p->setText(p->isSeparator() ? QString() : p_strValor);
    } else if (auto* p = qobject_cast<QMenu*>(p_Control)) p->setTitle(p_strValor);
    else if (auto* p = qobject_cast<QWidget*>(p_Control); p && !qobject_cast<QLineEdit*>(p) &&
             !qobject_cast<QComboBox*>(p) && !qobject_cast<QPlainTextEdit*>(p) && !qobject_cast<QTextEdit*>(p))
        p->setWindowTitle(p_strValor);
    else return false;
    return true;
}

bool booEscribirToolTipText(QObject* p_Control, const QString& p_strValor) {
    if (auto* p = qobject_cast<QWidget*>(p_Control)) p->setToolTip(p_strValor);
    else if (auto* p = qobject_cast<QAction*>(p_Control)) p->setToolTip(p_strValor);
    else return false;
    return true;
}

// The custom box has to come before the widget branch, or plain setEnabled would be used and its
// colour would not follow.
bool booEscribirEnabled(QObject* p_Control, bool p_booValor) {
    if (auto* p = qobject_cast<ctlTextBox*>(p_Control)) p->Enabled(p_booValor);
    else if (auto* p = qobject_cast<QWidget*>(p_Control)) p->setEnabled(p_booValor);
    else if (auto* p = qobject_cast<QAction*>(p_Control)) p->setEnabled(p_booValor);
    else return false;
    return true;
}

// A null or non-widget control leaves pWidget null, which fails every cast below, so pWidget is
// not null once booAdmite holds. Labels and frames are refused.
bool booEscribirTabStop(QObject* p_Control, bool p_booValor) {
    auto* pWidget = qobject_cast<QWidget*>(p_Control);
    const bool booAdmite = qobject_cast<QAbstractButton*>(pWidget) || qobject_cast<QLineEdit*>(pWidget) ||
                           qobject_cast<QComboBox*>(pWidget) || qobject_cast<QAbstractSpinBox*>(pWidget) ||
                           qobject_cast<QPlainTextEdit*>(pWidget) || qobject_cast<QTextEdit*>(pWidget) ||
                           qobject_cast<QAbstractItemView*>(pWidget);
    if (!booAdmite) return false;
    pWidget->setFocusPolicy(politicaTabStop(pWidget->focusPolicy(), p_booValor));
    return true;
}

// Leaving and re-entering the order does not always restore the policy: WheelFocus becomes
// ClickFocus on leaving, and that becomes StrongFocus on entering, without the wheel.
Qt::FocusPolicy politicaTabStop(Qt::FocusPolicy p_politica, bool p_booTabStop) {
    const bool booClic = (p_politica & Qt::ClickFocus) != 0;
    if (!p_booTabStop) return booClic ? Qt::ClickFocus : Qt::NoFocus;
    // WheelFocus already includes tab and click; without this line it would fall to StrongFocus
    // and lose the wheel.
    if (p_politica == Qt::WheelFocus) return Qt::WheelFocus;
    return booClic ? Qt::StrongFocus : Qt::TabFocus;
}

bool booEscribirBackColor(QObject* p_Control, qint32 p_lngColor) {
    auto* p = qobject_cast<ctlTextBox*>(p_Control);
    if (!p) return false;
    p->lngBackColor(p_lngColor);
    return true;
}

// True means that the control is a widget and was asked to take the focus, not that it has it: Qt
// ignores the request on a disabled widget.
bool booEnfocar(QObject* p_Control) {
    auto* p = qobject_cast<QWidget*>(p_Control);
    if (!p) return false;
    p->setFocus(Qt::OtherFocusReason);
    return true;
}

void CentrarVentana(QWidget* p_Form) {
    if (!p_Form) return;
    // Inside a multiple-document area the subwindow is what moves, since it carries the frame
    // around the form.
    if (auto* pSub = qobject_cast<QMdiSubWindow*>(p_Form->parentWidget())) {
        if (QMdiArea* pArea = pSub->mdiArea()) {
            // Positions are relative to the viewport: a 300 x 200 subwindow in an 800 x 600 one
            // goes to (250, 200). A subwindow larger than the area gets negative coordinates.
            const QSize tamArea = pArea->viewport()->size();
            pSub->move((tamArea.width() - pSub->width()) / 2, (tamArea.height() - pSub->height()) / 2);
        }
        return;
    }
    QWidget* pVentana = p_Form->window();
    // A form embedded in another widget is not a window of its own, and moving its host would be
    // wrong, so nothing happens.
    if (pVentana != p_Form) return;
    QScreen* pPantalla = pVentana->screen();
    if (!pPantalla) return;
    // The screen's origin is added because screens share one coordinate space: on a screen 1920
    // wide starting at x = 1920, a window 400 wide goes to 1920 + 760 = 2680.
    const QRect rectPantalla = pPantalla->geometry();
    // The frame is measured because move() places the frame's corner, not that of the client area.
    const QSize tamVentana = pVentana->frameGeometry().size();
    pVentana->move(rectPantalla.x() + (rectPantalla.width() - tamVentana.width()) / 2,
                   rectPantalla.y() + (rectPantalla.height() - tamVentana.height()) / 2);
}

}  // namespace gestor_pantallas::propiedades
