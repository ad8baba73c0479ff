#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

// The controls of a window as the form control manager and the grid controller see them: the named
// widgets and menu actions inside the window (those of other windows it owns, such as dialogs, are
// theirs, not its), in a stable order (a parent before its children), each with its own Enabled flag,
// its Tag and its value property. Names and indexes follow the control-array rule of B_Controles.
namespace gestor_pantallas::ControlesVentana {

QList<QObject*> lstControles(const QWidget* p_Form);
// The control of that name (without regard to case) and index; nullptr when the window has none.
QObject* pBuscarControl(const QWidget* p_Form, const QString& p_strNombre, qint32 p_lngIndice);

// A window shown inside the multiple-document main window.
bool booEsMdiChild(const QWidget* p_Form);

// The control's own Enabled flag (a control inside a disabled frame keeps its own); false when the
// control has none.
bool booLeerEnabled(const QObject* p_Control, bool& p_booEnabled);

// A control's Tag is its dynamic property "Tag".
QString strTag(const QObject* p_Control);

// The value property, as text: the text of a text box or combo box, the state of a check box ("0",
// "1", "2" for the grey state) or of an option button ("Verdadero" or "Falso"), the caption of a label.
// False for a control without one, or that refuses the value.
bool booLeerValor(const QObject* p_Control, QString& p_strValor);
bool booEscribirValor(QObject* p_Control, const QString& p_strValor);

}  // namespace gestor_pantallas::ControlesVentana
