/*
 * Hides the top-level windows, then ends the event loops with the given status, and supplies this
 * as the default IFinPrograma service.
 */
#include "FinPrograma.h"

#include <QApplication>
#include <QWidget>

namespace programa {

void FinProgramaQt::Terminar(int p_intEstado) {
    for (QWidget* frm : QApplication::topLevelWidgets()) frm->hide();
    QCoreApplication::exit(p_intEstado);
}

}  // namespace programa

template <>
std::unique_ptr<programa::IFinPrograma> plataforma::Servicio<programa::IFinPrograma>::Defecto() {
    return std::make_unique<programa::FinProgramaQt>();
}
