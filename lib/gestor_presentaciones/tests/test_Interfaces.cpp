// The error tree reaches the library's progress window and catalogue through small interfaces: the
// defaults behind them are the real ones.

#include "gestor_presentaciones/F_AVANCE.h"
#include "gestor_presentaciones/IAvance.h"
#include "gestor_presentaciones/IGesMSG.h"
#include "gestor_presentaciones/clsGesMSG.h"

#include <QApplication>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

TEST(InterfacesPresentaciones, LaVentanaDeAvancePorDefectoEsLaDeLaLibreria) {
    std::unique_ptr<gestor_presentaciones::IAvance> objAvance = gestor_presentaciones::FabricaAvance().Crear();
    // The bounds and step make one advance visible: from the minimum 1, a step of 1 gives 2, short
    // of the maximum 3.
    objAvance->lngMinimo(1);
    objAvance->lngMaximo(3);
    objAvance->lngIncremento(1);
    objAvance->strTitulo(QStringLiteral("Cargando errores"));
    objAvance->Mostrar();
    gestor_presentaciones::F_AVANCE* frm = nullptr;
    // The window is looked for among the application's top-level widgets; a hidden one of the same
    // class is passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<gestor_presentaciones::F_AVANCE*>(w); p && p->isVisible()) frm = p;
    ASSERT_NE(frm, nullptr);
    objAvance->Avanzar(QStringLiteral("Espere..."));
    EXPECT_EQ(frm->findChild<QProgressBar*>(QStringLiteral("Pgb"))->value(), 2);
    // frm is read after this call, so the window must still exist then, only hidden.
    objAvance->Descargar(false);
    EXPECT_FALSE(frm->isVisible());
}

TEST(InterfacesPresentaciones, ElCatalogoSeUsaComoInterfaz) {
    gestor_presentaciones::clsGesMSG objCatalogo;
    objCatalogo.strIdioma(QStringLiteral("E"));
    // Read through the const base, the language set on the concrete catalogue must be the one
    // seen.
    const gestor_presentaciones::IGesMSG& objInterfaz = objCatalogo;
    EXPECT_EQ(objInterfaz.strIdioma(), QStringLiteral("E"));
}

}  // namespace
