// A grid's unused width given to the columns it cuts, and given back as the grid narrows or its cells
// shorten: a table shown at each width of a sequence, as a window maximised and restored makes it.
#include "gestor_pantallas/ColumnasCortadas.h"

#include "tests/soporte/soporte_pruebas.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <string>
#include <vector>

using gestor_pantallas::AmpliadorColumnas;
using soporte_pruebas::strU;

namespace {

constexpr int kAnchoPropio = 80;

// A table of one row whose columns are kAnchoPropio wide, with the texts given, on screen.
class Rejilla {
public:
    explicit Rejilla(const std::vector<const char*>& p_lstTextos) {
        m_grd.setColumnCount(static_cast<int>(p_lstTextos.size()));
        m_grd.setRowCount(1);
        m_grd.verticalHeader()->hide();
        m_grd.horizontalHeader()->setStretchLastSection(false);
        for (int c = 0; c < m_grd.columnCount(); ++c) {
            m_grd.setHorizontalHeaderItem(c, new QTableWidgetItem(QString(QChar(u'A' + c))));
            m_grd.setItem(0, c, new QTableWidgetItem(strU(p_lstTextos[c])));
            m_grd.setColumnWidth(c, kAnchoPropio);
        }
        m_ampliador = new AmpliadorColumnas(m_grd, *m_grd.horizontalHeader());
        m_grd.resize(400, 120);
        m_grd.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_grd));
        soporte_pruebas::ProcesarEventosPendientes();
    }
    // The viewport made p_intAncho wide, and what that brings done.
    void Ancho(int p_intAncho) {
        m_grd.resize(p_intAncho + 2 * m_grd.frameWidth(), m_grd.height());
        soporte_pruebas::ProcesarEventosPendientes();
        EXPECT_EQ(m_grd.viewport()->width(), p_intAncho);
    }
    // The column's width at which its cell shows its text whole (the grid's lines take part of a column).
    int intNecesita(int p_intColumna) const {
        const QModelIndex idx = m_grd.model()->index(0, p_intColumna);
        return m_grd.sizeHintForIndex(idx).width() + intAncho(p_intColumna) - m_grd.visualRect(idx).width();
    }
    int intAncho(int p_intColumna) const { return m_grd.columnWidth(p_intColumna); }
    int intLargo() const { return m_grd.horizontalHeader()->length(); }
    int intSitio() const { return m_grd.viewport()->width(); }
    // The widths of the columns and the room, as a reader of a failure wants them.
    std::string strAnchos() const {
        std::ostringstream os;
        os << "columns";
        for (int c = 0; c < m_grd.columnCount(); ++c) os << ' ' << intAncho(c) << "px (needs " << intNecesita(c) << ")";
        os << ", in a viewport " << intSitio() << "px wide";
        return os.str();
    }

    QTableWidget m_grd;
    AmpliadorColumnas* m_ampliador;
};

// At each width: no column below its own width; a cut column whole when the room left by the others
// holds it, else given all that room; the others at their own width; and, when the own widths fit,
// nothing to scroll across; when they do not, the columns at their own widths and nothing more.
void ComprobarAnchos(const Rejilla& p_rej, const std::vector<int>& p_lstPropios) {
    SCOPED_TRACE(p_rej.strAnchos());
    const int intPropios = std::accumulate(p_lstPropios.begin(), p_lstPropios.end(), 0);
    int intFaltaTotal = 0;
    for (size_t c = 0; c < p_lstPropios.size(); ++c)
        intFaltaTotal += std::max(0, p_rej.intNecesita(static_cast<int>(c)) - p_lstPropios[c]);
    const int intLibre = std::max(0, p_rej.intSitio() - intPropios);
    for (size_t c = 0; c < p_lstPropios.size(); ++c) {
        const int intColumna = static_cast<int>(c);
        const int intFalta = p_rej.intNecesita(intColumna) - p_lstPropios[c];
        if (intFalta <= 0) {
            EXPECT_EQ(p_rej.intAncho(intColumna), p_lstPropios[c]) << "column " << c << " needs no more";
        } else if (intFaltaTotal <= intLibre) {
            EXPECT_EQ(p_rej.intAncho(intColumna), p_rej.intNecesita(intColumna))
                << "column " << c << " is not shown whole";
        } else {
            EXPECT_GE(p_rej.intAncho(intColumna), p_lstPropios[c])
                << "column " << c << " is narrower than its own width";
            EXPECT_LT(p_rej.intAncho(intColumna), p_rej.intNecesita(intColumna))
                << "column " << c << " took more than the room";
        }
    }
    if (intPropios <= p_rej.intSitio())
        EXPECT_EQ(p_rej.intLargo(), std::min(p_rej.intSitio(), intPropios + intFaltaTotal))
            << "the grid scrolls across";
    else
        EXPECT_EQ(p_rej.intLargo(), intPropios) << "the columns keep width the grid has no room for";
}

TEST(AmpliadorColumnas, DevuelveLoQueDioCuandoLaRejillaSeEstrecha) {
    const struct {
        const char* szCaso;
        std::vector<const char*> lstTextos;
        std::vector<int> lstAnchos;  // the viewport's widths in turn
    } kCasos[] = {
        {"maximised and restored", {"NIF", "Arana Etxeberria, Miren Itziar", "2006"}, {260, 700, 260}},
        {"narrowed in steps", {"NIF", "Arana Etxeberria, Miren Itziar", "2006"}, {700, 330, 290, 250}},
        {"narrower than the own widths", {"NIF", "Arana Etxeberria, Miren Itziar", "2006"}, {700, 200, 700}},
        {"two cut columns sharing", {"Bengoa Zubizarreta, Koldo", "1.234.567.890,12", "2006"}, {700, 300, 250, 700}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        Rejilla rej(c.lstTextos);
        ASSERT_GT(rej.intNecesita(1), kAnchoPropio) << "the long text fits its own width";
        const std::vector<int> lstPropios(c.lstTextos.size(), kAnchoPropio);
        for (const int intAncho : c.lstAnchos) {
            SCOPED_TRACE("viewport " + std::to_string(intAncho) + "px");
            rej.Ancho(intAncho);
            ComprobarAnchos(rej, lstPropios);
            for (int i = 0; i < static_cast<int>(lstPropios.size()); ++i)
                EXPECT_EQ(rej.m_ampliador->intAnchoPropio(i), kAnchoPropio) << "column " << i;
        }
    }
}

// A cell that shortens gives back the width its long text had taken; one that grows takes it again.
TEST(AmpliadorColumnas, UnaCeldaQueSeAcortaDevuelveElAncho) {
    Rejilla rej({"NIF", "Arana Etxeberria, Miren Itziar", "2006"});
    rej.Ancho(500);
    ASSERT_EQ(rej.intAncho(1), rej.intNecesita(1)) << rej.strAnchos();
    rej.m_grd.item(0, 1)->setText(strU("Arana"));
    soporte_pruebas::ProcesarEventosPendientes();
    EXPECT_EQ(rej.intAncho(1), kAnchoPropio) << rej.strAnchos();
    rej.m_grd.item(0, 1)->setText(strU("Bengoa Zubizarreta, Koldo"));
    soporte_pruebas::ProcesarEventosPendientes();
    EXPECT_EQ(rej.intAncho(1), rej.intNecesita(1)) << rej.strAnchos();
}

// A width the user sets is the column's own: a narrowing gives back only what was given after it.
TEST(AmpliadorColumnas, ElAnchoQuePoneElUsuarioEsElPropio) {
    Rejilla rej({"NIF", "Arana Etxeberria, Miren Itziar", "2006"});
    rej.Ancho(700);
    const int intUsuario = kAnchoPropio + 40;
    ASSERT_LT(intUsuario, rej.intNecesita(1));
    rej.m_grd.horizontalHeader()->resizeSection(1, intUsuario);
    EXPECT_EQ(rej.m_ampliador->intAnchoPropio(1), intUsuario);
    rej.Ancho(700 - 1);
    ComprobarAnchos(rej, {kAnchoPropio, intUsuario, kAnchoPropio});
    rej.Ancho(250);
    ComprobarAnchos(rej, {kAnchoPropio, intUsuario, kAnchoPropio});
    EXPECT_EQ(rej.intAncho(1), intUsuario) << rej.strAnchos();
}

}  // namespace
