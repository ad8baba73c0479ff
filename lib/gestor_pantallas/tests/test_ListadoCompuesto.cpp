/*
 * Checks that a listing composed beforehand prints with BFG_IMP::ImprimirListado exactly where and
 * how it was composed. One test uses a printer that records position, font and page of each text.
 * The other draws the same strings twice into PDF files, once line by line with ImprimirCadena and
 * once through ComposicionCadenas, and compares the pages as pictures. It needs the pdftoppm
 * program.
 */
#include "gestor_pantallas/BFG_IMP.h"
#include "plataforma/ImpresoraQt.h"
#include "tests/soporte/impresora_nula.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <ostream>

namespace pruebas_rejillas {

namespace {

using gestor_pantallas::FuenteListado;
using gestor_pantallas::LineaListado;
using gestor_pantallas::ListadoCompuesto;
using gestor_pantallas::PaginaListado;
namespace BFG_IMP = gestor_pantallas::BFG_IMP;

// A printer that keeps every text it prints with its position, its font and its page.
class ImpresoraTrazas : public soporte_pruebas::ImpresoraNula {
public:
    struct Texto {
        LineaListado linea;
        int intPagina;
        // GoogleTest compares the lists with this, so position, font and page must all match
        // exactly, with no tolerance for the coordinates.
        bool operator==(const Texto&) const = default;
    };
    QList<Texto> lstTextos;
    int intPagina = 1;

    void FijarCursiva(bool p_boo) override { m_booCursiva = p_boo; }
    bool booCursiva() const override { return m_booCursiva; }
    void FijarSubrayado(bool p_boo) override { m_booSubrayado = p_boo; }
    bool booSubrayado() const override { return m_booSubrayado; }
    // Records the state the printer has at this moment, then moves down 100 as a real printer
    // would after a line. A caller that fails to set the position before each text is thereby
    // recorded at the wrong place.
    bool booImprimir(const QString& p_str, bool) override {
        const FuenteListado fuente{m_strFuente, m_dblTamano, m_booNegrita, m_booCursiva, m_booSubrayado};
        lstTextos.append({{p_str, m_dblX, m_dblY, fuente}, intPagina});
        m_dblY += 100;
        return true;
    }
    // Only the position goes back to the origin; the font settings carry over to the new page.
    bool booNuevaPagina() override {
        ++intPagina;
        m_dblX = m_dblY = 0;
        return true;
    }

private:
    bool m_booCursiva = false;
    bool m_booSubrayado = false;
};

// GoogleTest finds this by the argument's namespace and uses it in failure messages, so it has to
// stay in the same namespace as ImpresoraTrazas.
void PrintTo(const ImpresoraTrazas::Texto& p_texto, std::ostream* p_os) {
    const LineaListado& l = p_texto.linea;
    *p_os << "page " << p_texto.intPagina << ": \"" << l.strTexto.toStdString() << "\" at (" << l.dblX << ", "
          << l.dblY << ") in " << l.fuente.strNombre.toStdString() << ' ' << l.fuente.dblTamano
          << (l.fuente.booNegrita ? " bold" : "") << (l.fuente.booCursiva ? " italic" : "")
          << (l.fuente.booSubrayado ? " underlined" : "");
}

TEST(ImprimirListado, CadaTextoEnSuPaginaPosicionYFuente) {
    const FuenteListado kCourier{"Courier new", 7, true, false, false};
    const FuenteListado kArial{"Arial", 12, false, true, true};
    // Differs from the font before it in boldness alone.
    const FuenteListado kCourierSinNegrita{"Courier new", 7, false, false, false};
    ListadoCompuesto listado;
    // "tres" lies above and to the left of "dos" and returns to the first font, so position,
    // italics and underline all have to be set back. "cuatro" shows that a change of weight alone
    // counts as a change of font.
    listado.lstPaginas = {
        PaginaListado{{{"uno", 0, 0, kCourier}, {"dos", 500, 1300, kArial}, {"tres", 0, 150, kCourier}}},
        PaginaListado{{{"cuatro", 20, 40, kCourierSinNegrita}}}};
    ImpresoraTrazas imp;
    BFG_IMP::ImprimirListado(imp, listado);
    // The printer starts on page 1, so a new page may be begun between two pages but not before
    // the first.
    EXPECT_EQ(imp.lstTextos, (QList<ImpresoraTrazas::Texto>{{listado.lstPaginas[0].lstLineas[0], 1},
                                                            {listado.lstPaginas[0].lstLineas[1], 1},
                                                            {listado.lstPaginas[0].lstLineas[2], 1},
                                                            {listado.lstPaginas[1].lstLineas[0], 2}}));

    // Nothing composed, nothing printed, and no page started.
    ImpresoraTrazas impVacia;
    BFG_IMP::ImprimirListado(impVacia, ListadoCompuesto());
    EXPECT_TRUE(impVacia.lstTextos.isEmpty());
    EXPECT_EQ(impVacia.intPagina, 1);
}

// The pages of a PDF file as pictures, in order.
QList<QImage> lstPaginasPdf(const QString& p_strPdf, const QString& p_strCarpeta) {
    // pdftoppm does not create the folder for its output.
    QDir().mkpath(p_strCarpeta);
    QProcess proc;
    proc.start("pdftoppm", {"-r", "40", "-gray", "-png", p_strPdf, p_strCarpeta + "/p"});
    // An empty list stands for any failure, including a program that cannot be started; the
    // caller's check on the number of pages then stops the test.
    if (!proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) || proc.exitCode() != 0) return {};
    QList<QImage> lst;
    // pdftoppm pads page numbers with zeros to a common width, so order by name is page order.
    for (const QString& str : QDir(p_strCarpeta).entryList({"p-*.png"}, QDir::Files, QDir::Name))
        lst << QImage(p_strCarpeta + "/" + str);
    return lst;
}

bool booEnBlanco(const QImage& p_img) {
    // One pixel below full white is enough for a page to count as drawn. A picture that failed to
    // load has no pixels and counts as blank.
    const QImage img = p_img.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 255) return false;
    return true;
}

// A listing composed on the PDF device and printed from the composition draws the same pages as the
// lines printed one by one with ImprimirCadena: the same breaks, positions and fonts.
TEST(ImprimirListado, ComoImprimirCadenaEnPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<std::pair<bool, QString>> lstCadenas;
    for (int i = 1; i <= 80; ++i) {
        // The order of the conditions matters for 77, a multiple of both 7 and 11, which becomes
        // an empty string. The mix covers empty lines, strings with a line break and plain ones,
        // with every third string in bold.
        const QString str = i % 7 == 0   ? QString()
                            : i % 11 == 0 ? QStringLiteral("%1 de dos líneas\ny su segunda").arg(i)
                                          : QStringLiteral("%1. línea del listado").arg(i, 4);
        lstCadenas.append({i % 3 == 0, str});
    }

    plataforma::ImpresoraQt impCadenas(plataforma::kImpresoraPdf);
    impCadenas.FijarFicheroPdf(dir.filePath("cadenas.pdf"));
    for (const auto& [booNegrita, str] : lstCadenas) BFG_IMP::ImprimirCadena(impCadenas, booNegrita, str, 20);
    // The document has to be finished before its file is read back.
    ASSERT_TRUE(impCadenas.booFinDocumento()) << impCadenas.strUltimoError().toStdString();

    plataforma::ImpresoraQt impListado(plataforma::kImpresoraPdf);
    impListado.FijarFicheroPdf(dir.filePath("listado.pdf"));
    // The composition is measured on the printer that will print it, so its page breaks rest on
    // that device's own metrics.
    const BFG_IMP::MedidasImpresora medidas(impListado);
    BFG_IMP::ComposicionCadenas composicion(medidas, 20);
    for (const auto& [booNegrita, str] : lstCadenas) composicion.Anadir(booNegrita, str);
    BFG_IMP::ImprimirListado(impListado, composicion.Listado());
    ASSERT_TRUE(impListado.booFinDocumento()) << impListado.strUltimoError().toStdString();

    const QList<QImage> lstCadenasPdf = lstPaginasPdf(dir.filePath("cadenas.pdf"), dir.filePath("cadenas"));
    const QList<QImage> lstListadoPdf = lstPaginasPdf(dir.filePath("listado.pdf"), dir.filePath("listado"));
    // Fewer than three pages would hardly test the breaks, and the check also catches a failed
    // conversion, which gives no pages.
    ASSERT_GE(lstCadenasPdf.size(), 3);
    EXPECT_EQ(lstListadoPdf.size(), composicion.Listado().lstPaginas.size());
    ASSERT_EQ(lstListadoPdf.size(), lstCadenasPdf.size());
    for (int i = 0; i < lstCadenasPdf.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Two blank pages would compare equal, so the equality below proves something only if the
        // page has been drawn on.
        EXPECT_FALSE(booEnBlanco(lstCadenasPdf[i]));
        EXPECT_TRUE(lstListadoPdf[i] == lstCadenasPdf[i]);
    }
}

}  // namespace

}  // namespace pruebas_rejillas
