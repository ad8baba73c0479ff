/*
 * Prints a small list through Imprimir and checks the lines, their boldness, the pages and the
 * failure notices. Each test puts its own printer provider in use; the utility obtains a printer
 * from it and sends the listing there. The recording printer writes to a Registro that belongs to
 * the test, which reads it when Imprimir has returned. One test prints to a real PDF instead and
 * reads its text back with pdftotext. The clock is fixed, so the date and hour lines are known
 * beforehand.
 */
#include "gestor_presentaciones/clsListView.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Sistema.h"
#include "tests/soporte/impresora_nula.h"
#include "tests/soporte/soporte_pruebas.h"
#include "ui_F_PRUEBA_LISTVIEW.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using gestor_presentaciones::clsListView;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// A printer that keeps each line with its boldness and page; a page holds p_intLineasPagina lines.
class ImpresoraRegistro : public soporte_pruebas::ImpresoraNula {
public:
    // A line takes the boldness and the page in force when it is printed, so a later change does
    // not alter lines already kept.
    struct Linea {
        bool booNegrita;
        QString strTexto;
        int intPagina;
    };
    // Kept apart from the printer because the utility receives the printer as a unique_ptr and it
    // may be gone by the time the test looks at the results.
    struct Registro {
        QList<Linea> lstLineas;
        plataforma::Orientacion orientacion = plataforma::Orientacion::Vertical;
        QString strFuente;
        double dblTamano = 0;
        int intDocumentos = 0;
    };
    // Holds a reference, so the record must outlive the printer; the tests declare it before the
    // provider.
    ImpresoraRegistro(Registro& p_r, int p_intLineasPagina) : m_r(p_r), m_intLineas(p_intLineasPagina) {}
    // The comma first stores the orientation and then returns true, meaning that the printer
    // accepted it.
    bool booFijarOrientacion(plataforma::Orientacion p_o) override { return (m_r.orientacion = p_o), true; }
    void FijarFuente(const QString& p_str) override { m_r.strFuente = m_strFuente = p_str; }
    void FijarTamanoFuente(double p_dbl) override { m_r.dblTamano = m_dblTamano = p_dbl; }
    // Counts 100 units a line, the same step that booImprimir adds to the vertical position, so a
    // page of 10 lines is 1000 high. The two figures must change together.
    double dblAltoPagina() const override { return 100.0 * m_intLineas; }
    bool booImprimir(const QString& p_str, bool) override {
        m_r.lstLineas.append({m_booNegrita, p_str, m_intPagina});
        m_dblY += 100;
        return true;
    }
    // The position has to go back to 0 with the new page; otherwise the following line would seem
    // not to fit either.
    bool booNuevaPagina() override {
        ++m_intPagina;
        m_dblY = 0;
        return true;
    }
    // Counts the documents closed, so a test can tell that the listing was finished, and finished
    // once.
    bool booFinDocumento() override { return ++m_r.intDocumentos, true; }

private:
    Registro& m_r;
    int m_intLineas;
    int m_intPagina = 1;
};

// A provider whose one printer is made by the function; none at all without it.
class ProveedorPrueba : public plataforma::IProveedorImpresoras {
public:
    using Creador = std::function<std::unique_ptr<plataforma::IImpresora>()>;
    // An empty function is allowed and makes the provider answer as a machine with no printers: no
    // names, no default and a null printer.
    explicit ProveedorPrueba(Creador p_fn) : m_fn(std::move(p_fn)) {}
    QStringList lstImpresoras() const override { return m_fn ? QStringList{"Prueba"} : QStringList(); }
    QString strPredeterminada() const override { return m_fn ? QStringLiteral("Prueba") : QString(); }
    // The name asked for is ignored, and every call makes a new printer.
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override { return m_fn ? m_fn() : nullptr; }

private:
    Creador m_fn;
};
using ImpresorasEnUso = plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorPrueba>;

QString strBlancos(int p_int) { return QString(p_int, ' '); }

// The backup report's list: NIF, name, a hidden code, amount on the right, notes; sorted by name.
class ListadoListView : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is never shown: these tests read the list's contents and send it no clicks.
        m_ui.setupUi(&m_frm);
        m_lvw.strNombre = "LtCS";
        m_lvw.strFicheroConfiguracion = QDir(m_dir.path()).filePath("LtCS.INI");
        m_lvw.FijarVacioComoBlanco(true);
        m_lvw.Conectar(m_ui.LtCS, true, true);
        m_lvw.booAgregarColumna("NIF", -1, -1, true);
        m_lvw.booAgregarColumna("Nombre", -1, -1, true);
        m_lvw.booAgregarColumna("Código", -1, -1, false);
        m_lvw.booAgregarColumna("Importe", -1, clsListView::kAlineacionDerecha, true);
        m_lvw.booAgregarColumna("Notas", -1, -1, true);
        // "3C" is shorter than its column and its amount and notes are empty, so this row checks
        // the filling with blanks; the long names in the others check the cutting.
        const char* kFilas[][5] = {
            {"11111111H", "Zubiri Etxeberria, Ane", "A1", "1234,5", "nota"},
            {"22222222J", "Álvarez Pérez, Luis", "B2", "-5", "otra"},
            {"3C", "Ñúñez", "C3", "", ""},
        };
        for (const auto& f : kFilas) {
            clsListView::ListaValores col;
            for (const char* sz : f) col.Add(strU(sz));
            m_lvw.booAgregarFila(col, strU(f[0]), -1, false, QString(), true);
        }
        // Sorting by name puts " +" in the title, and the listing prints the title with its mark.
        // It also fixes the order of the rows: Álvarez, Ñúñez, Zubiri.
        m_lvw.OrdenarPorColumna(2, false);
        // The notes column is left out; the name is cut to 12 characters.
        for (const qint32 lng : {9, 12, 10, 0}) m_colAnchuras.Add(lng);
    }

    // The lines of the listing, as the layout rules give them.
    static QStringList lstEsperadas() {
        // Each title is filled to its column's width and followed by a blank. The whole is 5 + 9 +
        // 1 + 12 + 1 + 10 + 1 + 5 = 44 characters, and the rule below has that many dashes.
        const QString strCabecera = strBlancos(5) + "NIF      " + " " + "Nombre +    " + " " + "Importe   " + " " + strBlancos(5);
        const QString strRegla = strBlancos(5) + QString(strCabecera.size(), '-');
        // The header line is printed with five more blanks in front of its own five, so its titles
        // start at the same ten as the rows. Amounts stand against the right of their ten
        // characters, while the title "Importe" stays on the left.
        const QString strMargen = strBlancos(10);
        return {strRegla,
                "",
                strMargen + "Listado: Declarantes",
                strMargen + "Fecha  : 15/03/2006",
                strMargen + "Hora   : 21:05:07",
                "",
                strRegla,
                strBlancos(5) + strCabecera,
                strRegla,
                "",
                strMargen + "22222222J " + strU("Álvarez Pére ") + "     -5,00 ",
                strMargen + "3C        " + strU("Ñúñez        ") + strBlancos(10) + " ",
                strMargen + "11111111H " + "Zubiri Etxeb " + "  1.234,50 ",
                "",
                strRegla};
    }

    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::RelojFijoEnUso m_reloj{QDateTime(QDate(2006, 3, 15), QTime(21, 5, 7))};
    QTemporaryDir m_dir;
    QWidget m_frm;
    Ui::F_PRUEBA_LISTVIEW m_ui;
    // Declared after the window so that it is destroyed before the list it works on.
    clsListView m_lvw;
    clsListView::ListaNumeros m_colAnchuras;
};

TEST_F(ListadoListView, LineasNegritaYFuente) {
    ImpresoraRegistro::Registro r;
    // With 100 lines to a page the fifteen lines stay on one, and page breaks play no part here.
    ImpresorasEnUso impresoras([&] { return std::make_unique<ImpresoraRegistro>(r, 100); });
    m_lvw.Imprimir("Declarantes", m_colAnchuras, 2, "Courier New", 9);
    // The text after the comparison is only evaluated when it fails, so an empty register is not
    // asked for its last message.
    EXPECT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
    QStringList lstTextos;
    QList<bool> lstNegritas;
    for (const auto& l : r.lstLineas) {
        lstTextos << l.strTexto;
        lstNegritas << l.booNegrita;
    }
    EXPECT_EQ(lstTextos, lstEsperadas());
    QList<bool> lstNegritasEsperadas(lstTextos.size(), false);
    // These are the lines with the title, the date and the hour; the column titles and the rows
    // are plain.
    for (int i : {2, 3, 4}) lstNegritasEsperadas[i] = true;
    EXPECT_EQ(lstNegritas, lstNegritasEsperadas);
    // Orientation 2 in the call is the horizontal one.
    EXPECT_EQ(r.orientacion, plataforma::Orientacion::Horizontal);
    EXPECT_EQ(r.strFuente, "Courier New");
    EXPECT_EQ(r.dblTamano, 9);
    EXPECT_EQ(r.intDocumentos, 1);
}

// The header block comes once; rows that do not fit go on to the next page.
TEST_F(ListadoListView, PaginasSinCabeceraRepetida) {
    for (int i = 0; i < 20; ++i) {
        clsListView::ListaValores col;
        for (const QString& str : {QStringLiteral("%1X").arg(i, 8, 10, QChar('0')), QStringLiteral("Fila"), QString(),
                                   QStringLiteral("1"), QString()})
            col.Add(str);
        // The key is the first value without its final X, as "00000007" from "00000007X". The
        // numbers make it different for each row, since a repeated key would be refused and the
        // count of lines would fall short.
        m_lvw.booAgregarFila(col, col.Item(1)->left(8));
    }
    ImpresoraRegistro::Registro r;
    ImpresorasEnUso impresoras([&] { return std::make_unique<ImpresoraRegistro>(r, 10); });
    m_lvw.Imprimir("Declarantes", m_colAnchuras, 1, "Courier New", 8);
    // Ten lines of header block, 3 + 20 rows, and a blank line and a rule to close.
    ASSERT_EQ(r.lstLineas.size(), 10 + 23 + 2);
    EXPECT_EQ(r.lstLineas[9].intPagina, 1);
    EXPECT_EQ(r.lstLineas[10].intPagina, 2);
    // The header block fills page 1 exactly. The 23 rows then take pages 2 and 3 and three lines
    // of page 4, where the two closing lines also fit.
    EXPECT_EQ(r.lstLineas.last().intPagina, 4);
    int intCabeceras = 0;
    for (const auto& l : r.lstLineas) intCabeceras += l.strTexto.contains("Listado:");
    EXPECT_EQ(intCabeceras, 1);
}

TEST_F(ListadoListView, EnPdf) {
    const QString strPdf = QDir(m_dir.path()).filePath("listado.pdf");
    ImpresorasEnUso impresoras([&] {
        auto imp = std::make_unique<plataforma::ImpresoraQt>(plataforma::kImpresoraPdf);
        // The file is fixed on the concrete printer before it is handed over as a plain
        // IImpresora.
        imp->FijarFicheroPdf(strPdf);
        return imp;
    });
    m_lvw.Imprimir("Declarantes", m_colAnchuras, 1, "Courier New", 10);
    EXPECT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
    // Read back on the listing's own grid: a fixed-pitch font at 10 points is 6 points a character.
    QProcess proc;
    // Needs the pdftotext program on the machine; the final "-" sends the text to standard output
    // instead of a file.
    proc.start("pdftotext", {"-layout", "-fixed", "6", strPdf, "-"});
    ASSERT_TRUE(proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue));
    ASSERT_EQ(proc.exitCode(), 0);
    QStringList lstLeidas = QString::fromUtf8(proc.readAllStandardOutput()).split('\n');
    for (QString& str : lstLeidas) {
        while (str.endsWith(' ') || str.endsWith('\f')) str.chop(1);
    }
    while (!lstLeidas.isEmpty() && lstLeidas.last().isEmpty()) lstLeidas.removeLast();
    // Protects the first() below, which must not be called on an empty list.
    ASSERT_FALSE(lstLeidas.isEmpty());
    // The page margin comes before every line; the rule starts five blanks into the listing.
    const qsizetype lngMargen = lstLeidas.first().indexOf('-') - 5;
    // If the first line had no dash, indexOf would give -1 and the margin would be -6, so this
    // also checks that the listing opens with the rule.
    ASSERT_GE(lngMargen, 0) << lstLeidas.first().toStdString();
    for (QString& str : lstLeidas) str = str.mid(lngMargen);
    QStringList lstEsperadasSinFin;
    // Blanks at the end of a line leave no trace in a PDF, so they are taken off the expected
    // lines just as they were from the ones read.
    for (QString str : lstEsperadas()) {
        while (str.endsWith(' ')) str.chop(1);
        lstEsperadasSinFin << str;
    }
    EXPECT_EQ(lstLeidas, lstEsperadasSinFin);
}

TEST_F(ListadoListView, SinImpresoraOConAnchurasDeMenos) {
    {
        // The inner block ends this provider's life before the second half of the test puts
        // another in use.
        ImpresorasEnUso ninguna(nullptr);
        m_lvw.Imprimir("Declarantes", m_colAnchuras, 1, "Courier New", 8);
        EXPECT_EQ(lstTitulos(m_registro), QStringList{"Imprimir"});
        EXPECT_EQ(m_registro->Ultimo().strTexto, plataforma::strFallo(plataforma::fallo::kImpresora));
    }
    // A column without a width is left out after one notice, and so is an unknown orientation.
    m_registro->Limpiar();
    ImpresoraRegistro::Registro r;
    ImpresorasEnUso impresoras([&] { return std::make_unique<ImpresoraRegistro>(r, 100); });
    clsListView::ListaNumeros colDos;
    colDos.Add(9);
    colDos.Add(6);
    m_lvw.Imprimir("Declarantes", colDos, 3, "Courier New", 8);
    // One notice is for the widths and one for orientation 3. Both "Importe" and "Notas" lack a
    // width, yet they give a single notice between them.
    EXPECT_EQ(lstTitulos(m_registro), (QStringList{"Imprimir", "Imprimir"}));
    // The listing is still printed in full length: leaving columns out shortens the lines but does
    // not reduce their number.
    ASSERT_EQ(r.lstLineas.size(), 15);
    // The title is "Nombre +" in the list; cut to six characters it loses the mark.
    EXPECT_EQ(r.lstLineas[7].strTexto, strBlancos(10) + "NIF       Nombre " + strBlancos(5));
    EXPECT_EQ(r.lstLineas[10].strTexto, strBlancos(10) + strU("22222222J Álvare "));
    // The record also starts out as vertical, so this shows that the unknown value did not turn
    // the page.
    EXPECT_EQ(r.orientacion, plataforma::Orientacion::Vertical);
}

}  // namespace
