// The printer lists of the windows: the PDF device's entry names its folder, cut to the list's width,
// while each entry keeps the device name that is stored and compared.

#include "plataforma/ImpresoraQt.h"
#include "plataforma/ListaImpresoras.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

using namespace plataforma;
using soporte_pruebas::strU;

// Widths are measured with the same metrics the function receives, not written as pixel counts, so
// the expectations follow whichever font the machine resolves for the request.
TEST(ListaImpresoras, ElPdfNombraSuCarpetaCortadaPorDelanteHastaCaber) {
    const QFontMetrics fm(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QString strCarpeta = QStringLiteral("/home/usuario/ZRM/MOD_582/2006/PDF");
    // The exact width of the uncut text: the first case passes it unchanged, so a text as wide as
    // the list still counts as fitting.
    const int intEntera = fm.horizontalAdvance(QStringLiteral("PDF (") + strCarpeta + QStringLiteral(")"));
    struct Caso {
        const char* szNombre;
        QString strDispositivo;
        QString strCarpeta;
        int intAncho;
        QString strVisto;
    };
    // Each cut case gets the width of its expected text plus two pixels, too little for one more
    // folder such as "/MOD_582". The width of "PDF ()" has no room for even the ellipsis, so the
    // bare name comes back.
    const Caso casos[] = {
        {"whole when it fits", kImpresoraPdf, strCarpeta, intEntera, QStringLiteral("PDF (") + strCarpeta + u')'},
        {"its last folders", kImpresoraPdf, strCarpeta, fm.horizontalAdvance(strU("PDF (…/2006/PDF)")) + 2,
         strU("PDF (…/2006/PDF)")},
        {"the device name as written", QStringLiteral("pdf"), strCarpeta, fm.horizontalAdvance(strU("pdf (…/PDF)")) + 2,
         strU("pdf (…/PDF)")},
        {"too narrow for a folder", kImpresoraPdf, strCarpeta, fm.horizontalAdvance(QStringLiteral("PDF ()")),
         kImpresoraPdf},
        {"a provider that does not tell", kImpresoraPdf, QString(), 1000, kImpresoraPdf},
        {"another printer", QStringLiteral("Oficina"), strCarpeta, 1000, QStringLiteral("Oficina")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        const QString str = strNombreVisibleImpresora(c.strDispositivo, c.strCarpeta, fm, c.intAncho);
        EXPECT_EQ(str, c.strVisto);
        // The bare device name sets the floor of the bound, because a result that is only the name
        // may be as wide as the name itself.
        EXPECT_LE(fm.horizontalAdvance(str), std::max(c.intAncho, fm.horizontalAdvance(c.strDispositivo)));
    }
    // A last folder too long for the list: the end of its characters.
    const QString strLarga = QStringLiteral("/tmp/una_carpeta_de_nombre_muy_largo_PDF");
    const int intAncho = fm.horizontalAdvance(strU("PDF (…largo_PDF)")) + 2;
    const QString str = strNombreVisibleImpresora(kImpresoraPdf, strLarga, fm, intAncho);
    EXPECT_TRUE(str.startsWith(strU("PDF (…")) && str.endsWith(QStringLiteral("_PDF)"))) << str.toStdString();
    EXPECT_LE(fm.horizontalAdvance(str), intAncho);
}

namespace {

// Two fixed printers, with a PDF folder long enough to need cutting in the narrow list below.
// Crear gives no printer, as the test only fills a list.
class ProveedorConCarpeta : public IProveedorImpresoras {
public:
    QStringList lstImpresoras() const override { return {QStringLiteral("Oficina"), kImpresoraPdf}; }
    QString strPredeterminada() const override { return QStringLiteral("Oficina"); }
    std::unique_ptr<IImpresora> Crear(const QString&) override { return nullptr; }
    QString strCarpetaDocumentosPdf() const override { return QStringLiteral("/home/usuario/ZRM/MOD_582/2006/PDF"); }
};

}  // namespace

TEST(ListaImpresoras, LaListaMuestraLaCarpetaYGuardaLosNombresDeLosDispositivos) {
    // Declared before the combo box and so destroyed after it, which keeps this provider in use
    // for the list's whole life.
    ServicioEnUso<IProveedorImpresoras, ProveedorConCarpeta> proveedor;
    QComboBox cbo;
    // Set before filling, since the width decides how much of the folder an entry shows.
    cbo.resize(145, 19);
    // The second pass fills a list that already has entries and a selection: a count of 2 again
    // shows that they are replaced, not added to.
    for (int intVez = 0; intVez < 2; ++intVez) {
        SCOPED_TRACE(intVez);
        LlenarListaImpresoras(cbo, ProveedorImpresoras().lstImpresoras());
        ASSERT_EQ(cbo.count(), 2);
        EXPECT_EQ(cbo.itemText(0), QStringLiteral("Oficina"));
        EXPECT_TRUE(cbo.itemText(1).startsWith(strU("PDF (…/")) && cbo.itemText(1).endsWith(QStringLiteral("/PDF)")))
            << cbo.itemText(1).toStdString();
        EXPECT_EQ(strDispositivoLista(cbo, 0), QStringLiteral("Oficina"));
        EXPECT_EQ(strDispositivoLista(cbo, 1), kImpresoraPdf);
        // Lookups go by the stored device name and mind upper and lower case unless told
        // otherwise. The visible text with its folder finds nothing, so it cannot stand in for the
        // name.
        EXPECT_EQ(intIndiceDispositivo(cbo, kImpresoraPdf), 1);
        EXPECT_EQ(intIndiceDispositivo(cbo, QStringLiteral("pdf")), -1);
        EXPECT_EQ(intIndiceDispositivo(cbo, QStringLiteral("pdf"), Qt::CaseInsensitive), 1);
        EXPECT_EQ(intIndiceDispositivo(cbo, cbo.itemText(1)), -1);
        // The closed list's tip is the current entry's whole folder.
        cbo.setCurrentIndex(0);
        EXPECT_EQ(strDispositivoLista(cbo), QStringLiteral("Oficina"));
        EXPECT_TRUE(cbo.toolTip().isEmpty());
        cbo.setCurrentIndex(1);
        EXPECT_EQ(strDispositivoLista(cbo), kImpresoraPdf);
        EXPECT_EQ(cbo.toolTip(), QStringLiteral("/home/usuario/ZRM/MOD_582/2006/PDF"));
        // It fits in the closed list.
        QStyleOptionComboBox opt;
        // The style needs the widget's state and frame to work out the edit field, which is
        // narrower than the combo box by its frame and arrow.
        opt.initFrom(&cbo);
        opt.frame = cbo.hasFrame();
        const QRect rect = cbo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &cbo);
        EXPECT_LE(cbo.fontMetrics().horizontalAdvance(cbo.currentText()), rect.width());
    }
    // With no entries there is no current one, and the device name is then empty.
    cbo.clear();
    EXPECT_TRUE(strDispositivoLista(cbo).isEmpty());
}
