// The form-state routines on a window with a control array beside a plain control of its name, a menu
// with an array of entries, a read-only custom box and controls that start disabled.

#include "gestor_presentaciones/BFG_BAS.h"

#include "gestor_pantallas/ControlesVentana.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"
#include "ui_F_PRUEBA_ESTADOS.h"

#include <QDir>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

using gestor_pantallas::clsGestorPantallas;
using gestor_pantallas::ControlesVentana::booLeerEnabled;
using namespace gestor_presentaciones::BFG_BAS;
using soporte_pruebas::strU;

namespace {

using MapaEstados = std::map<QString, bool>;

// The window, with a timer (a control without an Enabled state) and its custom box shown read-only as
// the screen manager leaves it.
class VentanaEstados : public QMainWindow {
public:
    VentanaEstados() {
        ui.setupUi(this);
        auto* pTemporizador = new QTimer(this);
        pTemporizador->setObjectName(strU("tmrReloj"));
        gestor_pantallas::propiedades::booEscribirEnabled(ui.txtImporte, false);
        ui.txtImporte->lngBackColor(clsGestorPantallas::kColorDeshabilitado);
    }
    Ui::F_PRUEBA_ESTADOS ui;
};

// Every control's own Enabled flag, by name.
MapaEstados mapEstados(const QWidget* p_Form) {
    MapaEstados map;
    for (const QObject* p : gestor_pantallas::ControlesVentana::lstControles(p_Form)) {
        bool boo = false;
        if (booLeerEnabled(p, boo)) map[p->objectName()] = boo;
    }
    return map;
}

MapaEstados mapTodos(const MapaEstados& p_map, bool p_boo) {
    MapaEstados map = p_map;
    for (auto& [strNombre, boo] : map) boo = p_boo;
    return map;
}

// Changes some states after the recording, so that a restore has something to undo.
void Alterar(VentanaEstados& p_f) {
    p_f.ui.cmdAccion->setEnabled(false);
    p_f.ui.cmdAccion_0->setEnabled(true);
    p_f.ui.mnuVer_1->setEnabled(true);
    p_f.ui.mnuSalir->setEnabled(false);
    gestor_pantallas::propiedades::booEscribirEnabled(p_f.ui.txtImporte, true);
}

}  // namespace

TEST(EstadoControles, GuardarDeshabilitandoYRestaurarDevuelveCadaEstado) {
    plataforma::RegistroMensajesEnUso registro;
    VentanaEstados f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const MapaEstados mapAntes = mapEstados(&f);
    ASSERT_FALSE(mapAntes.at(strU("cmdAccion_0")));
    ASSERT_TRUE(mapAntes.at(strU("cmdAccion")));
    ASSERT_FALSE(mapAntes.at(strU("mnuVer_1")));
    ASSERT_FALSE(mapAntes.at(strU("txtImporte")));
    ASSERT_TRUE(mapAntes.at(strU("chkActivo")));  // its own flag, inside a disabled frame
    ASSERT_EQ(mapAntes.count(strU("tmrReloj")), 0u);

    ListaEstadosControles col;
    col.Add(gestor_pantallas::EstadoControl{QString(), strU("cmdAntiguo"), true});  // a recording replaces it
    GuardarEstadoControles(&f, col, true);

    // One entry per control with an Enabled state, named as the control array rule says.
    ASSERT_EQ(col.Count(), static_cast<int>(mapAntes.size()));
    std::map<QString, const gestor_pantallas::EstadoControl*> mapEntradas;
    for (const gestor_pantallas::EstadoControl& e : col)
        mapEntradas[e.INDEX.isEmpty() ? e.NAME : e.NAME + QLatin1Char('_') + e.INDEX] = &e;
    ASSERT_EQ(mapEntradas.size(), mapAntes.size());
    for (const auto& [strNombre, booEnabled] : mapAntes) {
        SCOPED_TRACE(strNombre.toStdString());
        ASSERT_EQ(mapEntradas.count(strNombre), 1u);
        EXPECT_EQ(mapEntradas.at(strNombre)->ENABLED, booEnabled);
    }
    EXPECT_EQ(mapEntradas.at(strU("cmdAccion_1"))->NAME, strU("cmdAccion"));
    EXPECT_EQ(mapEntradas.at(strU("cmdAccion_1"))->INDEX, strU("1"));
    EXPECT_EQ(mapEntradas.at(strU("cmdAccion"))->INDEX, QString());
    EXPECT_EQ(mapEntradas.at(strU("mnuVer_0"))->NAME, strU("mnuVer"));

    // Frozen: every control and menu entry, the menu's own entry in the bar included.
    EXPECT_EQ(mapEstados(&f), mapTodos(mapAntes, false));
    EXPECT_FALSE(f.ui.mnuArchivo->menuAction()->isEnabled());
    EXPECT_TRUE(f.grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(strU("F_PRUEBA_ESTADOS_congelada.png"))));

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);  // the list stays, so it restores twice alike
        RestaurarEstadoControles(&f, col);
        EXPECT_EQ(mapEstados(&f), mapAntes);
        EXPECT_TRUE(f.ui.mnuArchivo->menuAction()->isEnabled());
        EXPECT_EQ(f.ui.txtImporte->lngBackColor(), clsGestorPantallas::kColorDeshabilitado);
        f.ui.fraOpciones->setEnabled(true);
        EXPECT_TRUE(f.ui.chkActivo->isEnabled());
        f.ui.fraOpciones->setEnabled(false);
    }
    EXPECT_TRUE(f.grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(strU("F_PRUEBA_ESTADOS.png"))));

    // Recording without the flag changes nothing on the window, and replaces the list again.
    f.ui.cmdAccion_0->setEnabled(true);
    GuardarEstadoControles(&f, col, false);
    EXPECT_EQ(col.Count(), static_cast<int>(mapAntes.size()));
    EXPECT_TRUE(f.ui.cmdAccion_0->isEnabled());
    CambiarEstadoControles(&f, col, kModoDeshabilitar);
    RestaurarEstadoControles(&f, col);
    EXPECT_TRUE(f.ui.cmdAccion_0->isEnabled());
    EXPECT_EQ(registro->Count(), 0);
}

TEST(EstadoControles, ModosDeCambio) {
    enum class Esperado { Habilitados, Deshabilitados, Grabados, SinCambio };
    struct Caso {
        qint32 lngModo;
        Esperado esperado;
    };
    const Caso kCasos[] = {
        {kModoHabilitar, Esperado::Habilitados},
        {kModoDeshabilitar, Esperado::Deshabilitados},
        {kModoRestaurar, Esperado::Grabados},
        {0, Esperado::SinCambio},
        {4, Esperado::SinCambio},
        {-1, Esperado::SinCambio},
    };
    plataforma::RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.lngModo);
        VentanaEstados f;
        ListaEstadosControles col;
        GuardarEstadoControles(&f, col, false);
        const MapaEstados mapGrabados = mapEstados(&f);
        Alterar(f);
        const MapaEstados mapAlterados = mapEstados(&f);
        ASSERT_NE(mapAlterados, mapGrabados);
        CambiarEstadoControles(&f, col, c.lngModo);
        switch (c.esperado) {
            case Esperado::Habilitados: EXPECT_EQ(mapEstados(&f), mapTodos(mapGrabados, true)); break;
            case Esperado::Deshabilitados: EXPECT_EQ(mapEstados(&f), mapTodos(mapGrabados, false)); break;
            case Esperado::Grabados:
                EXPECT_EQ(mapEstados(&f), mapGrabados);
                EXPECT_EQ(f.ui.txtImporte->lngBackColor(), clsGestorPantallas::kColorDeshabilitado);
                break;
            case Esperado::SinCambio: EXPECT_EQ(mapEstados(&f), mapAlterados); break;
        }
    }
    EXPECT_EQ(registro->Count(), 0);
}

// An entry whose control has left the window is passed over in silence; the others are restored.
TEST(EstadoControles, RestaurarSinUnControlGrabado) {
    plataforma::RegistroMensajesEnUso registro;
    VentanaEstados f;
    MapaEstados mapEsperado = mapEstados(&f);
    ListaEstadosControles col;
    GuardarEstadoControles(&f, col, true);
    delete f.ui.cmdAccion_1;
    delete f.ui.mnuVer_0;
    mapEsperado.erase(strU("cmdAccion_1"));
    mapEsperado.erase(strU("mnuVer_0"));
    RestaurarEstadoControles(&f, col);
    EXPECT_EQ(mapEstados(&f), mapEsperado);
    EXPECT_EQ(registro->Count(), 0);
}
