#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// Access to the controls of a window by the control type codes of the screen tables (TEXTBOX,
// CUSTOM_TEXTBOX, CUSTOM_SINO, COMBO, LABEL, CHECK, OPTION, FORM, BOTON, FRAME, MENU): find a control,
// set its caption, read and write its value as text, and set it up from its input format.
//
// Controls are found by their objectName among the descendants of the window (widgets and actions),
// without regard to case. A control array is a set of controls named after the array with "_" and the
// index: element 2 of the array "optTipo" is the control named "optTipo_2". An index below 0 names a
// control outside any array, found by its plain name. Every window of the system follows this rule.
namespace gestor_pantallas::B_Controles {

// The objectName of a control of that name and index.
QString strNombreElemento(const QString& p_strNombre, qint32 p_lngIndice);
// The name and index of a control from its objectName; the index is -1 for a control outside an array.
void ObtenerNombreIndice(const QObject* p_Control, QString& p_strNombre, qint32& p_lngIndice);

// The index column of a screen table read as a number; false when it does not fit in 32 bits.
bool booIndiceControl(const QString& p_strIndice, qint32& p_lngIndice);

// The control of that name and index on the window; type "FORM" is the window itself.
bool booAsignarControl(QWidget* p_Form, const QString& p_strNombre, qint32 p_lngIndice, const QString& p_strTipo,
                       QObject*& p_Control);
void AsignarDescripcionControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strDescripcion);
void RecuperarValorControl(QObject* p_Control, const QString& p_strTipo, QString& p_strValor);
void AsignarValorControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strValor);
void InicializarControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strAlineacion,
                        const QString& p_strFormatoGenerico, bool p_booSigno, bool p_booMayusculas,
                        qint32 p_lngLongitud, const QString& p_strToolTip, qint32 p_lngDecimales,
                        qint32 p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const QString& p_strOtrosCaracteres,
                        const QString& p_strProhibidos);

}  // namespace gestor_pantallas::B_Controles
