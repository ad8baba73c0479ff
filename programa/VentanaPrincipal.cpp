#include "VentanaPrincipal.h"

#include "QH582_MAIN.h"

#include <QCloseEvent>

namespace programa {

MdiProvisional::MdiProvisional(QWidget* p_padre) : QMainWindow(p_padre) {
    setObjectName(QStringLiteral("MdiProvisional"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf16(QH582_MAIN::kTituloAplicacion));
    resize(640, 480);
}

void MdiProvisional::closeEvent(QCloseEvent* p_evento) {
    QH582_MAIN::LiberarObjetosGlobales();
    p_evento->accept();
}

QWidget* FabricaMdiProvisional::Crear(const QString& p_strIdioma) {
    auto* frm = new MdiProvisional();
    frm->strIdioma = p_strIdioma;
    frm->show();
    return frm;
}

}  // namespace programa

template <>
std::unique_ptr<programa::IFabricaVentanaPrincipal> plataforma::Servicio<programa::IFabricaVentanaPrincipal>::Defecto() {
    return std::make_unique<programa::FabricaMdiProvisional>();
}
