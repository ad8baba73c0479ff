#pragma once

#include "utilidades_comun/B_Utilidades_Comun.h"

#include <QtGlobal>

class QWidget;

// The utilities of B_Utilidades_Comun that act on windows, kept apart so that the widget-free part
// links without Qt Widgets.
namespace utilidades_comun::B_Utilidades_Comun {

// Stands for a Tab stroke: the focus moves to the next control of the focused control's window that
// takes focus by Tab (enabled, visible), and the key code becomes 0 so the pressed key is swallowed.
void EnviarTecla_Tab(qint16& p_intKeyCode);

// The window's caption with the program's version appended.
void AgregarVersionTitulo(QWidget& p_ventana);

}  // namespace utilidades_comun::B_Utilidades_Comun
