#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace soporte_pruebas {

// The texts of a window that its user cannot read whole, measured with each control's own font and
// style: a label, push, check or option button, frame title or grid column header whose text is wider
// or taller than the place the control draws it in; a combo box whose current or longest item does not
// fit its field, and a list box that does not scroll across (a list of the program's own texts) whose
// longest item is wider than its viewport; a grid cell cut while the grid's columns leave part of its
// width unused; a text that runs past the window or the control's container; a text box filled up to the
// characters it takes that cannot show them all; a label's text that overlaps or touches the text of
// another label or a sibling control; and a text covered by another control of the window painted over
// it (its containers hold it and do not count). Only what is visible in the window's current state is
// measured. Each entry names the control, its text and both sizes, or what covers it.
QStringList lstTextosQueNoCaben(const QWidget& p_frm);

// Records one test failure per entry of lstTextosQueNoCaben and of lstFuentesDistintas (a control in
// another type than its container, fuentes_ventana.h), naming the form and the language, and
// writes the window's picture as <carpeta>/<form>_<language>.png when a folder is given.
void ComprobarTextosCaben(QWidget& p_frm, const QString& p_strFormulario, const QString& p_strIdioma,
                          const QString& p_strCarpetaFotos = QString());

}  // namespace soporte_pruebas
