#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// The properties through which the screen manager reaches the controls of a window, whatever their
// kind: each one answers false when the control has no such property (or refuses the value), so that
// callers either report it or skip it. Only the kinds listed in each function are reached; nothing is
// set by a property name taken from data.
namespace gestor_pantallas::propiedades {

// Name of the control for messages.
QString strNombre(const QObject* p_Control);
// Class name of the control as the screen manager tells kinds apart: "CTLTEXTBOX", "TEXTBOX", "LABEL",
// "COMBOBOX", "CHECKBOX", "OPTIONBUTTON", "COMMANDBUTTON", "FRAME", "MENU", or the Qt class name in
// capitals for anything else.
QString strNombreClase(const QObject* p_Control);

// Text: text boxes (the custom box trimmed), combo boxes.
bool booLeerText(const QObject* p_Control, QString& p_strValor);
bool booEscribirText(QObject* p_Control, const QString& p_strValor);
// Caption: labels, buttons, check and option buttons, frames, menu entries, windows. A menu entry
// captioned "-" is a separator.
bool booLeerCaption(const QObject* p_Control, QString& p_strValor);
bool booEscribirCaption(QObject* p_Control, const QString& p_strValor);
// ToolTipText: every widget and menu entry.
bool booEscribirToolTipText(QObject* p_Control, const QString& p_strValor);
// Enabled: every widget and menu entry (the custom box also turns white).
bool booEscribirEnabled(QObject* p_Control, bool p_booValor);
// TabStop: the controls that can take the focus by the keyboard.
bool booEscribirTabStop(QObject* p_Control, bool p_booValor);
// The focus policy of a control that enters (true) or leaves (false) the tab order; leaving it does not
// stop a click from giving the focus.
Qt::FocusPolicy politicaTabStop(Qt::FocusPolicy p_politica, bool p_booTabStop);
// lngBackColor: the custom text box only.
bool booEscribirBackColor(QObject* p_Control, qint32 p_lngColor);
// Input focus: widgets.
bool booEnfocar(QObject* p_Control);

// Centres a window: a top-level window on its screen, a child of a multiple-document area in the area.
void CentrarVentana(QWidget* p_Form);

}  // namespace gestor_pantallas::propiedades
