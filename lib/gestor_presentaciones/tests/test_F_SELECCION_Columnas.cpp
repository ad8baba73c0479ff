// The selection window's list with a name longer than its column: the width the window gains goes to
// the name, and goes back when the window narrows again, so that the list never scrolls across.
#include "soporte_presentacion.h"

#include "gestor_presentaciones/F_SELECCION.h"
#include "gestor_presentaciones/clsGesPresentacion.h"

#include "gestor_pantallas/ColumnasCortadas.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using gestor_presentaciones::clsGesPresentacion;
using gestor_presentaciones::F_SELECCION;
using soporte_presentacion::Declaracion;
using soporte_pruebas::strU;

namespace {

const char* const kNombreLargo = "Arana Etxeberria, Miren Itziar";

class ColumnasSeleccion : public ::testing::Test {
protected:
    void SetUp() override {
        m_carpeta.AgregarDeclaraciones({{strU("12345678Z"), strU(kNombreLargo), 2006, strU("1T"), strU("1234.5")},
                                        {strU("87654321X"), strU("Bengoa"), 2006, strU("2T"), strU("10")}});
        m_carpeta.Preparar(m_obj);
        m_obj.objPresentacion(m_presentacion);
        ASSERT_TRUE(m_obj.booCargarConfiguracion(m_carpeta.strReferencia()));
        m_frm = std::make_unique<F_SELECCION>();
        m_frm->objGesPresentacion(&m_obj);
        m_frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frm.get()));
        soporte_pruebas::ProcesarEventosPendientes();
        ASSERT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
        ASSERT_EQ(lst().topLevelItem(0)->text(intColumna("Nombre")), strU(kNombreLargo));
    }

    QTreeWidget& lst() const { return *m_frm->findChild<QTreeWidget*>(strU("lstPresentacion")); }
    int intColumna(const char* p_szCabecera) const {
        for (int c = 0; c < lst().columnCount(); ++c)
            if (lst().headerItem()->text(c) == strU(p_szCabecera)) return c;
        ADD_FAILURE() << "no column " << p_szCabecera;
        return 0;
    }
    // The name column's width at which the long name is whole (a tree's cell is its section).
    int intNecesitaNombre() const {
        return lst().sizeHintForIndex(lst().model()->index(0, intColumna("Nombre"))).width();
    }
    int intAnchoNombre() const { return lst().header()->sectionSize(intColumna("Nombre")); }
    // Each shown column's place in the list, as a reader of a failure wants it.
    std::string strColumnas() const {
        const QHeaderView& cab = *lst().header();
        std::ostringstream os;
        os << "window " << m_frm->width() << "x" << m_frm->height() << ", list viewport " << lst().viewport()->width()
           << "px wide, columns:";
        for (int c = 0; c < cab.count(); ++c)
            if (!cab.isSectionHidden(c))
                os << " \"" << lst().headerItem()->text(c).toStdString()
                   << "\" from x=" << cab.sectionViewportPosition(c) << " " << cab.sectionSize(c) << "px wide;";
        return os.str();
    }
    // Every shown column lies whole inside the list with its header, with nothing to scroll across.
    void ComprobarSinDesplazar() const {
        SCOPED_TRACE(strColumnas());
        const QHeaderView& cab = *lst().header();
        EXPECT_EQ(lst().horizontalScrollBar()->maximum(), 0) << "the list scrolls across";
        for (int c = 0; c < cab.count(); ++c) {
            if (cab.isSectionHidden(c)) continue;
            const std::string strCabecera = lst().headerItem()->text(c).toStdString();
            EXPECT_GE(cab.sectionViewportPosition(c), 0) << strCabecera;
            EXPECT_LE(cab.sectionViewportPosition(c) + cab.sectionSize(c), lst().viewport()->width())
                << "\"" << strCabecera << "\" runs out of the list";
            EXPECT_GE(cab.sectionSize(c), gestor_pantallas::intAnchoCabecera(cab, c))
                << "\"" << strCabecera << "\" is cut";
        }
    }
    void Fotografiar(const QString& p_strNombre) const {
        EXPECT_TRUE(m_frm->grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + ".png")));
    }

    plataforma::RegistroMensajesEnUso m_registro;
    soporte_presentacion::CarpetaPresentacion m_carpeta;
    std::shared_ptr<soporte_presentacion::PresentacionRegistro> m_presentacion =
        std::make_shared<soporte_presentacion::PresentacionRegistro>();
    clsGesPresentacion m_obj;
    std::unique_ptr<F_SELECCION> m_frm;
};

// The name is cut at the window's design size; the width the user gives the window goes to the name.
TEST_F(ColumnasSeleccion, AlEnsancharLaVentanaElNombreLargoSeVeEntero) {
    const int intFalta = intNecesitaNombre() - intAnchoNombre();
    ASSERT_GT(intFalta, 0) << "the name already fits the window's design size; " << strColumnas();
    m_frm->resize(m_frm->width() + intFalta, m_frm->height());
    soporte_pruebas::ProcesarEventosPendientes();
    EXPECT_GE(intAnchoNombre(), intNecesitaNombre()) << "the name is still cut; " << strColumnas();
    ComprobarSinDesplazar();
    Fotografiar("F_SELECCION_nombre_ensanchado");
}

// Maximised, the window gives the name its width; restored, it takes it back: the list is as it was
// before, "Presentada" and "Por" whole in view, nothing to scroll across.
TEST_F(ColumnasSeleccion, MaximizadaYRestauradaLaListaNoSeDesplaza) {
    const QSize tamNormal = m_frm->size();
    const int intAntes = intAnchoNombre();
    ComprobarSinDesplazar();
    m_frm->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frm->width() > tamNormal.width(); }, soporte_pruebas::kMsGuardaCuelgue));
    soporte_pruebas::ProcesarEventosPendientes();
    ASSERT_GT(intAnchoNombre(), intAntes) << "maximised, the name took no width; " << strColumnas();
    Fotografiar("F_SELECCION_maximizada");
    m_frm->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frm->size() == tamNormal; }, soporte_pruebas::kMsGuardaCuelgue));
    soporte_pruebas::ProcesarEventosPendientes();
    Fotografiar("F_SELECCION_restaurada");
    EXPECT_EQ(intAnchoNombre(), intAntes) << strColumnas();
    ComprobarSinDesplazar();
    for (const char* szCabecera : {"Presentada", "Por"}) {
        const QHeaderView& cab = *lst().header();
        const int c = intColumna(szCabecera);
        EXPECT_LE(cab.sectionViewportPosition(c) + gestor_pantallas::intAnchoCabecera(cab, c),
                  lst().viewport()->width())
            << "\"" << szCabecera << "\" is not wholly in view; " << strColumnas();
    }
}

}  // namespace
