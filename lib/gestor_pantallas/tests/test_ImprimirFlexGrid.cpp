/*
 * Checks the printed listing that clsControladorGrid::ImprimirFlexGrid makes from a grid, and two
 * helpers: one prints a line, the other fits a text to a width. The fixture loads the filer list,
 * puts an ImpresoraPrueba in use as the printer and hands back the lines it recorded, which are
 * compared character by character with lines built from kCabecera, kRegla and kFilas. A change to
 * a column width must therefore be carried through those constants and the literal margins in the
 * tests. One test prints a real PDF instead and compares its text with the spacing collapsed.
 */
#include "base_rejillas.h"
#include "impresora_prueba.h"

#include "gestor_pantallas/BFG_IMP.h"
#include "gestor_pantallas/BFG_STR.h"
#include "plataforma/ImpresoraQt.h"

#include <QGuiApplication>

using gestor_pantallas::clsControladorGrid;

namespace pruebas_rejillas {

namespace {

// Qt's justifying pads but does not cut by default: a text longer than the width comes back whole
// and would push the expected columns after it to the right.
QString strIzq(const char* p_str, int p_intAncho) { return strU(p_str).leftJustified(p_intAncho); }
QString strDer(const char* p_str, int p_intAncho) { return strU(p_str).rightJustified(p_intAncho); }

class ImprimirFlexGrid : public BaseRejillas {
protected:
    // The filer list with the name hidden and the balance right-aligned, loaded in NIF order.
    void SetUp() override {
        BaseRejillas::SetUp();
        CargarListaDeListado(m_ctl);
    }
    // Prints the given items through the recording printer and returns what m_registro holds. The
    // record is not emptied here, so a test that prints more than once has to reset it between
    // calls.
    QList<ImpresoraPrueba::Linea> Imprimir(const char* p_strTitulo, const char* p_strTitulo2,
                                           const clsControladorGrid::ListaObjetos& p_Datos,
                                           const QStringList& p_lstTotales, bool p_booHorizontal = false) {
        // The printer is made on demand and writes to m_registro, which belongs to the fixture and
        // so still holds the lines once the printer is gone. With 1000 lines to a page, these
        // short listings never break.
        ImpresorasEnUso impresoras([this] { return std::make_unique<ImpresoraPrueba>(m_registro, 1000); });
        almacen::ListaTextos colTotales;
        for (const QString& str : p_lstTotales) colTotales.Add(str);
        m_ctl.ImprimirFlexGrid(strU(p_strTitulo), strU(p_strTitulo2), m_Form.grdLista, p_Datos, m_objObjetos,
                               "LST01_ITEM", "C", colTotales, p_booHorizontal, 7);
        return m_registro.lstLineas;
    }
    // Takes the texts out of the recorded lines and checks on the way that each one has the
    // expected weight, so a comparison of texts also covers bold.
    static QStringList lstTextos(const QList<ImpresoraPrueba::Linea>& p_lst, bool p_booNegrita) {
        QStringList lst;
        for (const auto& l : p_lst) {
            EXPECT_EQ(l.booNegrita, p_booNegrita) << l.strTexto.toStdString();
            lst << l.strTexto;
        }
        return lst;
    }

    clsControladorGrid m_ctl;
    ImpresoraPrueba::Registro m_registro;
};

// Printed columns: NIF 9, province 2 (its header cut), balance 14 on the right, date 10; the name is
// hidden on screen and so left out.
const QString kCabecera = " " + strIzq("NIF", 9) + " Pr " + strDer("Saldo", 14) + " " + strIzq("Alta", 10);
// The header has 1 + 9 + 4 + 14 + 1 + 10 = 39 characters and the rule 10 more, 49 in all. The
// titles are centred on these 49.
const QString kRegla(kCabecera.size() + 10, QLatin1Char('-'));
// The row number takes 5 characters, as in "   1.", which is why the header is printed behind 5
// spaces: both then come to 44 characters and the columns line up. A zero balance and an empty
// date print as blanks of the full column width.
const QStringList kFilas = {
    "   1. 11111111H 20 " + strDer("10,00", 14) + " 02-01-2006",
    "   2. 22222222J 1  " + strDer("", 14) + " " + strIzq("", 10),
    "   3. 33333333C 48 " + strDer("1.234,50", 14) + " 25-12-2005",
    "   4. 44444444A 48 " + strDer("-5,25", 14) + " 31-03-2006",
};

TEST_F(ImprimirFlexGrid, TitulosFilasNumeradasYTotales) {
    plataforma::RegistroMensajesEnUso registro;
    // Kept to check at the end that printing leaves the application's display name as it was.
    const QString strTituloApp = QGuiApplication::applicationDisplayName();
    // A property named twice is added twice.
    const auto lst = Imprimir("Lista de declarantes ", "ejercicio 2006", m_ctl.Datos(), {" saldo", "SALDO"}, true);
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    // Nine heading lines, four rows and four lines for the totals. "LISTA DE DECLARANTES" has 20
    // characters, which leaves 49 - 20 = 29 to share out: 14 before it and 15 after, the odd one
    // going to the right.
    ASSERT_EQ(lst.size(), 9 + 4 + 4);
    EXPECT_EQ(lstTextos(lst.mid(0, 9), true),
              (QStringList{kRegla, "", QString(14, ' ') + "LISTA DE DECLARANTES" + QString(15, ' '), "",
                           QString(17, ' ') + "EJERCICIO 2006" + QString(18, ' '), "", "     " + kCabecera, kRegla, ""}));
    EXPECT_EQ(lstTextos(lst.mid(9, 4), false), kFilas);
    // The balances add up to 10,00 + 1.234,50 - 5,25 = 1.239,25, and naming the property twice
    // doubles that to 2.478,50. The names match without regard to case or outer spaces.
    EXPECT_EQ(lstTextos(lst.mid(13), true),
              (QStringList{"", kRegla, "      " + QString(9, ' ') + "    " + strDer("2.478,50", 14) + QString(11, ' '),
                           kRegla}));
    EXPECT_EQ(m_registro.orientacion, plataforma::Orientacion::Horizontal);
    EXPECT_TRUE(m_registro.lstFuentes.contains("Courier new"));
    EXPECT_TRUE(m_registro.lstTamanos.contains(7));
    EXPECT_EQ(m_registro.intDocumentos, 1);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), strTituloApp);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ImprimirFlexGrid, SinTituloSinFilasOSinTotales) {
    struct Caso {
        const char* strNombre;
        const char* strTitulo;
        const char* strTitulo2;
        QList<int> lstFilas;  // items of Datos to print
        QStringList lstTotales;
        QStringList lstLineas;
    };
    // Without a first title the blank lines around the titles go too, so the heading shrinks from
    // nine lines to these four.
    const QStringList kBloqueCabecera = {kRegla, "     " + kCabecera, kRegla, ""};
    // The number counts printed rows, not places in Datos: the second item is numbered 1 when
    // printed alone.
    const QString kFilaCero = "   1. 22222222J 1  " + QString(14, ' ') + " " + QString(10, ' ');
    const Caso kCasos[] = {
        // The second title prints only under a first one.
        {"sin primer título", " ", "ejercicio 2006", {1, 2, 3, 4}, {}, kBloqueCabecera + kFilas},
        {"sin filas no hay totales", "", "", {}, {"SALDO"}, kBloqueCabecera},
        // A total of 0 leaves its column blank.
        {"total cero", "", "", {2}, {"SALDO"},
         kBloqueCabecera + QStringList{kFilaCero, "", kRegla, "     " + QString(kCabecera.size(), ' '), kRegla}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        plataforma::RegistroMensajesEnUso registro;
        // Imprimir adds to the record, so each case has to start from an empty one.
        m_registro = {};
        clsControladorGrid::ListaObjetos colDatos;
        for (const int i : c.lstFilas) colDatos.Add(*m_ctl.Datos().Item(i));
        const auto lst = Imprimir(c.strTitulo, c.strTitulo2, colDatos, c.lstTotales);
        QStringList lstImpresas;
        for (const auto& l : lst) lstImpresas << l.strTexto;
        EXPECT_EQ(lstImpresas, c.lstLineas);
        EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    }
}

TEST_F(ImprimirFlexGrid, SinImpresoraSeAvisa) {
    plataforma::RegistroMensajesEnUso registro;
    // With no factory there is no printer to be had; the call must then give a single message and
    // leave no wait cursor behind.
    ImpresorasEnUso ninguna(nullptr);
    m_ctl.ImprimirFlexGrid("Lista", "", m_Form.grdLista, m_ctl.Datos(), m_objObjetos, "LST01_ITEM", "C", {}, false, 7);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Cargar Grid");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The listing as it comes out of the PDF device, read back as text.
TEST_F(ImprimirFlexGrid, ListadoEnPdf) {
    const QString strPdf = m_dir.filePath("listado.pdf");
    // The factory captures strPdf by reference, so the path has to outlive the printing.
    ImpresorasEnUso impresoras([&] {
        auto imp = std::make_unique<plataforma::ImpresoraQt>(plataforma::kImpresoraPdf);
        imp->FijarFicheroPdf(strPdf);
        return imp;
    });
    plataforma::RegistroMensajesEnUso registro;
    almacen::ListaTextos colTotales;
    colTotales.Add("SALDO");
    m_ctl.ImprimirFlexGrid("Lista de declarantes", "Ejercicio 2006", m_Form.grdLista, m_ctl.Datos(), m_objObjetos,
                           "LST01_ITEM", "C", colTotales, false, 9);
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    QStringList lstLineas;
    // Reading text back from a PDF does not keep the column spacing dependably, so runs of spaces
    // are collapsed and blank lines dropped. Row 2 thus ends after its province, as its balance
    // and date are blank.
    for (const QString& str : soporte_pruebas::strTextoPdf(strPdf).split('\n'))
        if (!str.simplified().isEmpty()) lstLineas << str.simplified();
    EXPECT_EQ(lstLineas, (QStringList{kRegla, "LISTA DE DECLARANTES", "EJERCICIO 2006", "NIF Pr Saldo Alta", kRegla,
                                      "1. 11111111H 20 10,00 02-01-2006", "2. 22222222J 1",
                                      "3. 33333333C 48 1.234,50 25-12-2005", "4. 44444444A 48 -5,25 31-03-2006", kRegla,
                                      "1.239,25", kRegla}));
}

// Lines that no longer fit continue on the next page.
TEST(ImprimirCadena, SaltaDePaginaCuandoNoCabe) {
    ImpresoraPrueba::Registro r;
    ImpresoraPrueba imp(r, 5);
    // Even numbers go in bold, so index 1 of the record, the text "2", is bold and index 2 is not.
    for (int i = 1; i <= 12; ++i) gestor_pantallas::BFG_IMP::ImprimirCadena(imp, i % 2 == 0, QString::number(i), 8);
    ASSERT_EQ(r.lstLineas.size(), 12);
    QList<int> lstPaginas;
    for (const auto& l : r.lstLineas) lstPaginas << l.intPagina;
    // Five lines fit on a page, so twelve lines fill two pages and leave two for the third.
    EXPECT_EQ(lstPaginas, (QList<int>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}));
    EXPECT_TRUE(r.lstLineas[1].booNegrita);
    EXPECT_FALSE(r.lstLineas[2].booNegrita);
}

TEST(strJustificar, Casos) {
    using namespace gestor_pantallas::BFG_STR;
    struct Caso {
        const char* strTexto;
        qint16 intModo;
        qint16 intAlineacion;
        qint32 lngLongitud;
        const char* strEsperado;
    };
    // Texts are trimmed before they are fitted. Numbers are filled with zeros, on the left when
    // aligned right ("00012") and on the right when aligned left ("700"). Centring "ab" in 5
    // leaves 3 spaces, of which 1 goes before and 2 after.
    const Caso kCasos[] = {
        {" -12", kModoNumerico, kAlineacionDerecha, 5, "00012"},  // the sign goes
        {"+7", kModoNumerico, kAlineacionIzquierda, 3, "700"},
        {"1234567", kModoNumerico, kAlineacionDerecha, 4, "4567"},  // numbers keep their last digits
        {"abcdef", kModoTexto, kAlineacionIzquierda, 3, "abc"},
        {"ab", kModoTexto, kAlineacionCentro, 5, " ab  "},
        {"ab", kModoTexto, kAlineacionCentro, 4, " ab "},
        {"  ab  ", kModoTexto, kAlineacionDerecha, 4, "  ab"},
        {"ab", kModoTexto, 99, 5, "ab"},  // another alignment does not fill
        {"ab c", kModoTexto, kAlineacionIzquierda, 3, "ab "},  // cut, trimmed and filled again
        {"10000", kModoTexto, kAlineacionDerecha, 4, "1000"},  // row numbers from 10000 on
        {"", kModoTexto, kAlineacionDerecha, 3, "   "},
        {"-", kModoNumerico, kAlineacionDerecha, 2, "00"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTexto);
        EXPECT_EQ(strJustificar(strU(c.strTexto), c.intModo, c.intAlineacion, c.lngLongitud), strU(c.strEsperado));
    }
    plataforma::RegistroMensajesEnUso registro;
    // A negative length is reported as a message, and the trimmed text comes back without being
    // fitted.
    EXPECT_EQ(strJustificar(" x ", kModoTexto, kAlineacionDerecha, -1), "x");
    EXPECT_EQ(registro->Ultimo().strTitulo, "Funciones generales de cadenas de caracteres:strJustificar");
}

}  // namespace

}  // namespace pruebas_rejillas
