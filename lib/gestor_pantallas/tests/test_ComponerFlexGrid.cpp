#include "base_rejillas.h"

#include "gestor_pantallas/IMedidasListado.h"
#include "gestor_pantallas/ListadoCompuesto.h"
#include "gestor_pantallas/clsAdaptadorRejilla.h"

#include <ostream>

namespace gestor_pantallas {
static void PrintTo(const FuenteListado& p_fuente, std::ostream* p_os) {
    *p_os << p_fuente.strNombre.toStdString() << ' ' << p_fuente.dblTamano << (p_fuente.booNegrita ? " bold" : "")
          << (p_fuente.booCursiva ? " italic" : "") << (p_fuente.booSubrayado ? " underlined" : "");
}
}  // namespace gestor_pantallas

namespace pruebas_rejillas {

namespace {

using gestor_pantallas::clsControladorGrid;
using gestor_pantallas::FuenteListado;
using gestor_pantallas::LineaListado;
using gestor_pantallas::ListadoCompuesto;

// The measures of a fixed-pitch printer, with no printer behind them. Bold lines are taller, so that a
// line measured in the wrong font lands elsewhere.
class MedidasPrueba : public gestor_pantallas::IMedidasListado {
public:
    double dblAltoPaginaFijado = 100000;
    QString strFuenteSustituta;  // what the printer takes for any font; empty: the one asked for

    double dblAnchoPagina() const override { return 12000; }
    double dblAltoPagina() const override { return dblAltoPaginaFijado; }
    QString strFuenteDisponible(const FuenteListado& p_fuente) const override {
        return strFuenteSustituta.isEmpty() ? p_fuente.strNombre : strFuenteSustituta;
    }
    double dblAnchoTexto(const FuenteListado&, const QString& p_str) const override { return 120.0 * p_str.size(); }
    double dblAltoTexto(const FuenteListado& p_fuente, const QString& p_str) const override {
        return (p_fuente.booNegrita ? 250.0 : 200.0) * (p_str.count(QLatin1Char('\n')) + 1);
    }
};

QList<LineaListado> lstLineas(const ListadoCompuesto& p_listado) {
    QList<LineaListado> lst;
    for (const auto& pagina : p_listado.lstPaginas) lst += pagina.lstLineas;
    return lst;
}

QStringList lstTextos(const ListadoCompuesto& p_listado) {
    QStringList lst;
    for (const LineaListado& l : lstLineas(p_listado)) lst << l.strTexto;
    return lst;
}

// The filer list as ImprimirFlexGrid prints it (the name hidden, the balance right-aligned), composed
// without a printer.
class ComponerFlexGrid : public BaseRejillas {
protected:
    void SetUp() override {
        BaseRejillas::SetUp();
        CargarListaDeListado(m_ctl);
    }
    ListadoCompuesto Componer(const MedidasPrueba& p_medidas, const char* p_strTitulo = "Lista",
                              const char* p_strTitulo2 = "Ejercicio 2006", QTableWidget* p_Grid = nullptr,
                              const clsControladorGrid::ListaObjetos* p_Datos = nullptr,
                              const clsControladorGrid* p_ctl = nullptr) {
        almacen::ListaTextos colTotales;
        colTotales.Add("SALDO");
        return (p_ctl ? *p_ctl : m_ctl)
            .ComponerFlexGrid(strU(p_strTitulo), strU(p_strTitulo2), p_Grid ? p_Grid : m_Form.grdLista,
                              p_Datos ? *p_Datos : m_ctl.Datos(), m_objObjetos, "LST01_ITEM", "C", colTotales, 7,
                              p_medidas);
    }

    clsControladorGrid m_ctl;
};

// Titles, header, four rows and totals: 9 bold lines, 4 plain ones and 4 bold ones.
const QList<bool> kNegritas = {true, true, true, true, true, true, true, true, true,
                               false, false, false, false, true, true, true, true};

TEST_F(ComponerFlexGrid, SaltosDePagina) {
    struct Caso {
        const char* strNombre;
        double dblAltoPagina;
        QList<QList<double>> lstAlturas;  // the top of each line, page by page
    };
    QList<QList<double>> lstUnaPorPagina;
    for (int i = 0; i < kNegritas.size(); ++i) lstUnaPorPagina.append(QList<double>{0});
    const Caso kCasos[] = {
        {"una página", 100000,
         {{0, 250, 500, 750, 1000, 1250, 1500, 1750, 2000, 2250, 2450, 2650, 2850, 3050, 3300, 3550, 3800}}},
        // A plain row still fits at 850, where a bold line would not.
        {"página de 1075", 1075,
         {{0, 250, 500, 750}, {0, 250, 500, 750}, {0, 250, 450, 650, 850}, {0, 250, 500, 750}}},
        // A line that ends right at the bottom of the page still goes on it.
        {"página de 1250", 1250,
         {{0, 250, 500, 750, 1000}, {0, 250, 500, 750, 1000}, {0, 200, 400, 600, 850}, {0, 250}}},
        // Each page takes one line at least, even one taller than the page.
        {"página más baja que una línea", 100, lstUnaPorPagina},
    };
    MedidasPrueba medidas;
    const QStringList lstTodas = lstTextos(Componer(medidas));
    ASSERT_EQ(lstTodas.size(), kNegritas.size());
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        plataforma::RegistroMensajesEnUso registro;
        medidas.dblAltoPaginaFijado = c.dblAltoPagina;
        const ListadoCompuesto listado = Componer(medidas);
        QList<QList<double>> lstAlturas;
        for (const auto& pagina : listado.lstPaginas) {
            lstAlturas.append(QList<double>());
            for (const LineaListado& l : pagina.lstLineas) lstAlturas.last() << l.dblY;
        }
        EXPECT_EQ(lstAlturas, c.lstAlturas);
        // The lines only move to other pages: the header and the titles are not printed again.
        EXPECT_EQ(lstTextos(listado), lstTodas);
        EXPECT_EQ(registro->Count(), 0);
    }
}

// Every line is "Courier new" at the size asked for, unless the printer cannot have it, from the left
// edge; titles, header, rules and totals in bold.
TEST_F(ComponerFlexGrid, FuenteDeCadaLinea) {
    struct Caso {
        const char* strFuenteImpresora;
        const char* strFuenteEsperada;
    };
    const Caso kCasos[] = {
        {"", "Courier new"},
        {" courier new negrita", "Courier new"},  // the printer's name for it only has to start so
        {"Arial", "Courier"},
        {"Courier", "Courier"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strFuenteImpresora);
        MedidasPrueba medidas;
        medidas.strFuenteSustituta = strU(c.strFuenteImpresora);
        const QList<LineaListado> lst = lstLineas(Componer(medidas));
        ASSERT_EQ(lst.size(), kNegritas.size());
        for (int i = 0; i < lst.size(); ++i) {
            SCOPED_TRACE(lst[i].strTexto.toStdString());
            FuenteListado fuente;
            fuente.strNombre = strU(c.strFuenteEsperada);
            fuente.dblTamano = 7;
            fuente.booNegrita = kNegritas[i];
            EXPECT_EQ(lst[i].fuente, fuente);
            EXPECT_EQ(lst[i].dblX, 0);
        }
    }
}

// The balance column (characters 19 to 32 of the header and row lines) takes the grid's alignment:
// codes 3 to 5 centre, 6 to 8 align right, the others left; its total is always on the right.
TEST_F(ComponerFlexGrid, AlineacionDeLaRejilla) {
    struct Celdas {
        QString strCabecera;
        QString strFila3;  // 1.234,50
    };
    const Celdas kIzquierda = {"Saldo         ", "1.234,50      "};
    const Celdas kCentro = {"    Saldo     ", "   1.234,50   "};
    const Celdas kDerecha = {"         Saldo", "      1.234,50"};
    const Celdas kPorCodigo[] = {kIzquierda, kIzquierda, kIzquierda, kCentro,   kCentro,
                                 kCentro,    kDerecha,   kDerecha,   kDerecha,  kIzquierda};
    for (int intCodigo = 0; intCodigo <= 9; ++intCodigo) {
        SCOPED_TRACE(intCodigo);
        gestor_pantallas::clsAdaptadorRejilla objRejilla(m_Form.grdLista);
        ASSERT_TRUE(objRejilla.booFijarColAlignment(3, intCodigo));
        // Without titles: rule, header, rule, blank, four rows, blank, rule, totals, rule.
        const QStringList lst = lstTextos(Componer(MedidasPrueba(), ""));
        ASSERT_EQ(lst.size(), 12);
        EXPECT_EQ(lst[1].mid(19, 14), kPorCodigo[intCodigo].strCabecera);
        EXPECT_EQ(lst[6].mid(19, 14), kPorCodigo[intCodigo].strFila3);
        EXPECT_EQ(lst[10].mid(19, 14), "      1.239,25");
    }
}

// The grid decides which properties are printed; each column is as wide as the property's length or
// its longest text, its header cut to that.
TEST_F(ComponerFlexGrid, ColumnasDeLaRejilla) {
    // Row 2 with a province longer than its 2 characters.
    clsControladorGrid::ListaObjetos colLarga;
    for (int i = 1; i <= 4; ++i) {
        auto obj = std::make_shared<gestor_objetos::ObjetoMemoria>(**m_ctl.Datos().Item(i));
        if (i == 2) *obj->Item("PRO_COD") = plataforma::Variante(qint32(12345));
        colLarga.Add(obj);
    }
    QTableWidget grdTres(0, 3);
    QTableWidget grdOculta(0, 5);
    grdOculta.setColumnHidden(0, true);
    grdOculta.setColumnHidden(3, true);
    struct Caso {
        const char* strNombre;
        QTableWidget* pGrid;
        const clsControladorGrid::ListaObjetos* pDatos;
        QString strCabecera;
        QString strFila2;
    };
    const auto strIzq = [](const char* p_str, int p_intAncho) { return " " + strU(p_str).leftJustified(p_intAncho); };
    const auto strDer = [](const char* p_str, int p_intAncho) { return " " + strU(p_str).rightJustified(p_intAncho); };
    const Caso kCasos[] = {
        {"rejilla de la lista", m_Form.grdLista, nullptr,
         strIzq("NIF", 9) + strIzq("Pr", 2) + strDer("Saldo", 14) + strIzq("Alta", 10),
         strIzq("22222222J", 9) + strIzq("1", 2) + strDer("", 14) + strIzq("", 10)},
        {"texto más largo que la propiedad", m_Form.grdLista, &colLarga,
         strIzq("NIF", 9) + strIzq("Provi", 5) + strDer("Saldo", 14) + strIzq("Alta", 10),
         strIzq("22222222J", 9) + strIzq("12345", 5) + strDer("", 14) + strIzq("", 10)},
        // Columns past the grid's are not printed, and the name comes out at its full length.
        {"rejilla de tres columnas", &grdTres, nullptr,
         strIzq("NIF", 9) + strIzq("Nombre o razón social", 30) + strIzq("Pr", 2),
         strIzq("22222222J", 9) + strIzq("Zubia Etxe, Miren", 30) + strIzq("1", 2)},
        {"columnas ocultas", &grdOculta, nullptr,
         strIzq("Nombre o razón social", 30) + strIzq("Pr", 2) + strIzq("Alta", 10),
         strIzq("Zubia Etxe, Miren", 30) + strIzq("1", 2) + strIzq("", 10)},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        plataforma::RegistroMensajesEnUso registro;
        const QList<LineaListado> lst = lstLineas(Componer(MedidasPrueba(), "", "", c.pGrid, c.pDatos));
        ASSERT_GE(lst.size(), 6);
        EXPECT_EQ(lst[1].strTexto, "     " + c.strCabecera);
        EXPECT_EQ(lst[0].strTexto, QString(c.strCabecera.size() + 10, '-'));
        EXPECT_EQ(lst[5].strTexto, "   2." + c.strFila2);
        EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    }
}

// Without a grid nothing but the row numbers is printed.
TEST_F(ComponerFlexGrid, SinRejilla) {
    plataforma::RegistroMensajesEnUso registro;
    QTableWidget* pNinguna = nullptr;
    const ListadoCompuesto listado = m_ctl.ComponerFlexGrid("", "", pNinguna, m_ctl.Datos(), m_objObjetos,
                                                            "LST01_ITEM", "C", {}, 7, MedidasPrueba());
    EXPECT_EQ(lstTextos(listado),
              (QStringList{QString(10, '-'), "     ", QString(10, '-'), "", "   1.", "   2.", "   3.", "   4."}));
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
}

// A controller bound to no screen cannot render the rows: it says so once and numbers blank rows.
TEST_F(ComponerFlexGrid, SinPantallaSeAvisaUnaVez) {
    plataforma::RegistroMensajesEnUso registro;
    clsControladorGrid ctl;
    const QStringList lst = lstTextos(Componer(MedidasPrueba(), "", "", nullptr, nullptr, &ctl));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Cargar Grid");
    EXPECT_EQ(registro->Ultimo().strTexto, "No se encuentra la pantalla ''.");
    const QString strEnBlanco = " " + QString(9, ' ') + " " + QString(2, ' ') + " " + QString(14, ' ') + " " +
                                QString(10, ' ');
    ASSERT_EQ(lst.size(), 4 + 4 + 4);
    EXPECT_EQ(lst.mid(4, 4), (QStringList{"   1." + strEnBlanco, "   2." + strEnBlanco, "   3." + strEnBlanco,
                                         "   4." + strEnBlanco}));
    // A total of nothing is 0, left blank.
    EXPECT_EQ(lst[10], "     " + strEnBlanco);
}

}  // namespace

}  // namespace pruebas_rejillas
