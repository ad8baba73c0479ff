#pragma once

#include <QStringList>

class QWidget;

namespace soporte_pruebas {

// The controls of a window shown in another type (family or size) than their container; slant, weight
// and underline, which a style sheet may give a label, are its style, not its type. A control without a
// font of its own (what the window's design gives it, WA_SetFont) takes its container's; a control with
// a font of its own passes it on to what it holds. Windows of their own inside the window (a box open
// over it, a drop-down list's pop-up, whose items the style draws in the list's type) are not measured.
// Each entry names the control, its type and its container's.
QStringList lstFuentesDistintas(const QWidget& p_frm);

}  // namespace soporte_pruebas
