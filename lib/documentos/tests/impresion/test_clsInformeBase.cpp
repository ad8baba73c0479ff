/*
 * Prints short reports through clsInformeBase to a printer provider that records what it is sent,
 * then checks the recorded lines, places, type sizes and page counts. A test fills the engine with
 * a text or with columns and rows, sets orientation, language or printer, and only then calls
 * Inicializar, which does the printing. The recording lands in the fixture's m_r, which tests that
 * loop over cases empty before each new engine. The clock is fixed, so the dates in the footers
 * are constant. Some tests go past the recording and read the PDF that the job left in the
 * temporary folder.
 */
#include "documentos/ImpresoraActual.h"
#include "documentos/clsInformeBase.h"
#include "impresora_grabadora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using documentos::clsInformeBase;
using namespace pruebas_documentos_impresion;
namespace BUC = documentos::B_Utilidades_Comun;
using soporte_pruebas::strU;

// The start of the usual footer in portrait: the fixed clock's date, 80 blanks and the page label.
// Tests append the numbers, as in "1 / 2". Landscape has 125 blanks, so its test builds the footer
// itself.
const QString kPie1 = QStringLiteral("24/02/2006") + QString(80, QLatin1Char(' ')) + strU("Pág. ");

// Shared by the text tests and, through InformeColumnas, by the column tests. Text lines are
// recorded as not bold and filler lines as bold, and the tests rely on that to tell them apart.
class InformeBase : public ::testing::Test {
protected:
    // Installing a provider hands back the one that was in place. It is kept so that TearDown can
    // put it back, which also takes the recorder out of use while m_r and m_dir still exist.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_proveedor = plataforma::InstalarProveedorImpresoras(std::make_unique<ProveedorGrabador>(
            m_r, QStringList{QStringLiteral("Principal"), QStringLiteral("Otra")}, m_dir.path()));
    }
    void TearDown() override { plataforma::InstalarProveedorImpresoras(std::move(m_proveedor)); }

    // The engine as the hubs drive it for the additional pages of one text.
    void PrepararTexto(clsInformeBase& p_inf, const QString& p_strTexto) {
        // Each heading item is padded to its width and followed by one blank: widths 5, 10, 3 and
        // 40 give a line of 5+1+10+1+3+1+40+1 = 62 characters. ModoTexto selects the text body, as
        // the column tests leave it unset and supply columns instead.
        p_inf.m_Texto = p_strTexto;
        p_inf.strTitulo = strU("Contestación a Requerimiento");
        p_inf.strSubTitulo = QStringLiteral("Alegaciones: hojas adicionales");
        p_inf.AddLineaCabecera();
        p_inf.AddItemCabecera(QStringLiteral("NIF: "), 5);
        p_inf.AddItemCabecera(QStringLiteral("12345678Z"), 10);
        p_inf.AddItemCabecera(QStringLiteral(" - "), 3);
        p_inf.AddItemCabecera(strU("GARCÍA LÓPEZ, ANA"), 40);
        p_inf.ModoTexto = true;
    }
    // The last line ends in CR LF too, and that adds no empty line: 65 lines here print as exactly
    // 65 body lines.
    static QString strLineas(int p_intN) {
        QString str;
        for (int i = 1; i <= p_intN; ++i) str += QStringLiteral("Linea %1\r\n").arg(i);
        return str;
    }
    // The body lines of a text page: those after the heading's rule and its empty line, before the footer.
    static QList<LineaImpresa> lstCuerpo(const QList<LineaImpresa>& p_lst) {
        // Works only on text pages, where the first line beginning with an underscore is the
        // heading's rule. In column mode the titles come before that rule.
        qsizetype lngInicio = 0;
        while (lngInicio < p_lst.size() && !p_lst[lngInicio].strTexto.startsWith(QLatin1Char('_'))) ++lngInicio;
        // Drops the rule and the empty line at the front and the footer's two lines at the back.
        // For a page of 74 lines with the rule at index 7 this is mid(9, 63): one text line and 62
        // of filler.
        return p_lst.mid(lngInicio + 2, p_lst.size() - lngInicio - 2 - 2);
    }
    // The rows of a column page: the lines at 8 points, not bold, after the column titles.
    static int intFilas(const QList<LineaImpresa>& p_lst) {
        // Counting starts after the bold 8 point titles. The lines of dashes between the rows are
        // not counted, nor is the totals line, which is bold and at 9 points.
        int n = 0;
        bool booTitulos = false;
        for (const LineaImpresa& l : p_lst) {
            if (l.dblTamano == 8 && l.booNegrita) booTitulos = true;
            else if (booTitulos && l.dblTamano == 8 && !l.booNegrita) ++n;
        }
        return n;
    }

    // The folder where the recording provider leaves the PDFs. It goes away with the fixture, so a
    // PDF worth keeping has to be copied out.
    QTemporaryDir m_dir;
    // The provider writes into this same object. Assigning a new RegistroImpresion to it empties
    // the record without installing the provider again.
    RegistroImpresion m_r;
    // The provider that was installed before the test, held here only until TearDown.
    std::unique_ptr<plataforma::IProveedorImpresoras> m_proveedor;
    // Makes today 24/02/2006, the date that the expected footers carry.
    plataforma::RelojFijoEnUso m_reloj{QDateTime(QDate(2006, 2, 24), QTime(10, 0))};
    // Collects the messages raised during the test, so that a test can require none, or one with a
    // given title.
    plataforma::RegistroMensajesEnUso m_msg;
};

// A lone CR is one empty text line, not an empty text: it still gives a job with a full page.
TEST_F(InformeBase, UnRetornoImprimeUnaPaginaConCabeceraRellenoYPie) {
    clsInformeBase inf;
    PrepararTexto(inf, QStringLiteral("\r"));
    inf.Inicializar();
    ASSERT_EQ(m_r.intTrabajos, 1);
    ASSERT_EQ(m_r.intPaginas(1), 1);
    const QList<LineaImpresa> lst = m_r.lstPagina(1, 1);
    // Heading: empty, title, empty, subtitle, empty, the header line, empty, rule, empty.
    ASSERT_EQ(lst.size(), 9 + 1 + 62 + 2);
    const struct {
        int i;
        const char* strTexto;
        double dblTamano;
        bool booNegrita;
    } kCabecera[] = {
        {0, "", 9, true},
        {1, "Contestación a Requerimiento", 16, true},
        {2, "", 9, true},
        {3, "Alegaciones: hojas adicionales", 12, true},
        {4, "", 9, true},
        {5, "NIF:  12345678Z   -  GARCÍA LÓPEZ, ANA                        ", 9, true},
        {6, "", 9, true},
        {8, "", 9, true},
        {9, "", 9, false},  // the text's one line
        {10, "", 9, true},  // the filler
    };
    for (const auto& c : kCabecera) {
        EXPECT_EQ(lst[c.i].strTexto, strU(c.strTexto)) << c.i;
        EXPECT_EQ(lst[c.i].dblTamano, c.dblTamano) << c.i;
        EXPECT_EQ(lst[c.i].booNegrita, c.booNegrita) << c.i;
        EXPECT_EQ(lst[c.i].strFuente, QStringLiteral("Courier new")) << c.i;
        EXPECT_EQ(lst[c.i].dblX, 0) << c.i;
    }
    EXPECT_EQ(lst[7].strTexto, QString(118, QLatin1Char('_')));
    // The footer at its fixed places, in 9 points not bold.
    const LineaImpresa& raya = lst[lst.size() - 2];
    const LineaImpresa& pie = lst.last();
    // The footer stands at x 100 while heading and body stand at x 0. Another test uses that
    // difference to leave the footer out of the printed text.
    EXPECT_EQ(raya.strTexto, QString(118, QLatin1Char('_')));
    EXPECT_EQ(raya.dblX, 100);
    EXPECT_EQ(raya.dblY, 15500);
    EXPECT_EQ(pie.strTexto, kPie1 + QStringLiteral("1 / 1"));
    EXPECT_EQ(pie.dblX, 100);
    EXPECT_EQ(pie.dblY, 15800);
    EXPECT_EQ(pie.dblTamano, 9);
    EXPECT_FALSE(pie.booNegrita);
    EXPECT_EQ(m_msg->Count(), 0);
}

// A portrait page takes 65 body lines. The cases sit on both sides of the limit: 66 is 65 + 1, and
// 131 is 65 + 65 + 1, so the last page holds a single line.
TEST_F(InformeBase, SesentaYCincoLineasLlenanUnaPaginaPorEncimaDelPie) {
    const struct {
        int intLineas;
        int intPaginas;
        int intUltima;  // body lines of the last page
    } kCasos[] = {{65, 1, 65}, {66, 2, 1}, {131, 3, 1}};
    for (const auto& c : kCasos) {
        // Without this the jobs of the earlier cases would stay in the record, and intTrabajos
        // would no longer be 1.
        m_r = RegistroImpresion();
        clsInformeBase inf;
        PrepararTexto(inf, strLineas(c.intLineas));
        inf.Inicializar();
        ASSERT_EQ(m_r.intTrabajos, 1) << c.intLineas;
        ASSERT_EQ(m_r.intPaginas(1), c.intPaginas) << c.intLineas;
        for (int p = 1; p <= c.intPaginas; ++p) {
            const QList<LineaImpresa> lst = m_r.lstPagina(1, p);
            EXPECT_EQ(lst[1].strTexto, strU("Contestación a Requerimiento")) << p;
            EXPECT_EQ(lst.last().strTexto, kPie1 + QStringLiteral("%1 / %2").arg(p).arg(c.intPaginas)) << p;
            const QList<LineaImpresa> lstC = lstCuerpo(lst);
            // Every body line (text and filler) ends above the footer's rule.
            EXPECT_LT(lstC.last().dblY + lstC.last().dblAlto, 15500) << c.intLineas << " p" << p;
        }
        const QList<LineaImpresa> lstUltima = lstCuerpo(m_r.lstPagina(1, c.intPaginas));
        // Filler is bold, so counting the lines that are not bold gives the text lines alone.
        const int intTexto = static_cast<int>(std::count_if(lstUltima.begin(), lstUltima.end(),
                                                            [](const LineaImpresa& l) { return !l.booNegrita; }));
        EXPECT_EQ(intTexto, c.intUltima) << c.intLineas;
        EXPECT_EQ(lstCuerpo(m_r.lstPagina(1, 1)).first().strTexto, QStringLiteral("Linea 1"));
    }
}

// A portrait line holds 100 characters, and a text line that reaches 100 is already cut: after the
// last blank if it has one, otherwise at 100. What is left becomes the next line, even when
// nothing is left.
TEST_F(InformeBase, LineasLargasSeCortanEnElUltimoBlancoOEnElAncho) {
    // 60 + 1 + 39 = 100 characters, just enough to be cut. The cut falls after the blank, which
    // stays at the end of the first piece.
    const QString strPalabras = QString(60, QLatin1Char('a')) + QLatin1Char(' ') + QString(39, QLatin1Char('b'));
    const QString strSinBlanco = QString(100, QLatin1Char('c'));
    const QString strLarga = QString(130, QLatin1Char('d'));
    clsInformeBase inf;
    PrepararTexto(inf, strPalabras + QStringLiteral("\r\n") + strSinBlanco + QStringLiteral("\r\n") + strLarga +
                           QStringLiteral("\r"));
    inf.Inicializar();
    QStringList lstTexto;
    for (const LineaImpresa& l : lstCuerpo(m_r.lstPagina(1, 1)))
        if (!l.booNegrita) lstTexto.append(l.strTexto);
    // The empty string after the line of 100 is its remainder, cut at 100 with nothing left over.
    // The line of 130 gives 100 + 30 and no empty line.
    const QStringList lstEsperado{QString(60, QLatin1Char('a')) + QLatin1Char(' '), QString(39, QLatin1Char('b')),
                                  strSinBlanco, QString(), QString(100, QLatin1Char('d')),
                                  QString(30, QLatin1Char('d'))};
    EXPECT_EQ(lstTexto, lstEsperado);
}

TEST_F(InformeBase, SesentaYCincoMilCaracteresSinBlancosSeCortanSinPerderNada) {
    QString str;
    // The alphabet repeats every 26 letters and a line has 100, so consecutive lines start on
    // different letters. A lost, repeated or swapped line would show when the whole text is
    // compared.
    for (int i = 0; i < 65000; ++i) str += QChar(u'a' + i % 26);
    clsInformeBase inf;
    PrepararTexto(inf, str + QStringLiteral("\r"));
    inf.Inicializar();
    // 650 lines of 100 characters and the empty line of the final CR: 651 lines on 11 pages.
    ASSERT_EQ(m_r.intPaginas(1), 11);
    QString strImpreso;
    int intLineas = 0;
    for (const LineaImpresa& l : m_r.lstLineas) {
        // Heading and filler are bold and the footer is at x 100, so what passes is text only. The
        // first 650 lines fill ten pages of 65, and the empty one alone opens page 11.
        if (l.booNegrita || l.dblX != 0) continue;
        strImpreso += l.strTexto;
        ++intLineas;
    }
    EXPECT_EQ(intLineas, 651);
    EXPECT_EQ(strImpreso, str);
    EXPECT_TRUE(m_r.lstLineas.last().strTexto.endsWith(QStringLiteral("11 / 11")));
}

TEST_F(InformeBase, ElTotalDePaginasEsElDePaginasImpresas) {
    // 60 lines of 150 characters with blanks print two lines each: 120 lines, two pages, where a
    // count in chunks of the width without the blanks gives fewer.
    QString str;
    // 18 words of 8 characters and a last one of 6 make 150. The last blank within 100 closes the
    // twelfth word, so the pieces have 96 and 54 characters.
    const QString strFrase = QStringLiteral("palabra ").repeated(18) + QStringLiteral("fin456");
    ASSERT_EQ(strFrase.size(), 150);
    for (int i = 0; i < 60; ++i) str += strFrase + QStringLiteral("\r\n");
    clsInformeBase inf;
    PrepararTexto(inf, str);
    // The count is asked for before printing, on the same engine that prints next. It must not use
    // up the text, and it must cut lines just as printing does: 120 lines are 65 + 55, two pages.
    EXPECT_EQ(inf.intNumPaginas(), 2);
    inf.Inicializar();
    ASSERT_EQ(m_r.intPaginas(1), 2);
    EXPECT_TRUE(m_r.lstPagina(1, 1).last().strTexto.endsWith(QStringLiteral("1 / 2")));
    EXPECT_TRUE(m_r.lstPagina(1, 2).last().strTexto.endsWith(QStringLiteral("2 / 2")));
}

// A fixed footer line replaces the date and page number on both pages, while the rule above it
// stays. Without one, the language decides: EUS puts the year first and changes the page label,
// and the other values tested, the empty one included, share one form.
TEST_F(InformeBase, PieDeLineaFijaYPieVasco) {
    {
        clsInformeBase inf;
        PrepararTexto(inf, strLineas(70));
        inf.strLineaPie = QStringLiteral("Pie fijo");
        inf.Inicializar();
        for (int p = 1; p <= 2; ++p) {
            const QList<LineaImpresa> lst = m_r.lstPagina(1, p);
            EXPECT_EQ(lst[lst.size() - 2].strTexto, QString(118, QLatin1Char('_')));
            EXPECT_EQ(lst.last().strTexto, QStringLiteral("Pie fijo"));
        }
    }
    const struct {
        const char* strIdioma;
        const char* strPie;
    } kCasos[] = {{"EUS", "2006/02/24%1Orr. 1 / 1"}, {"E", "24/02/2006%1Pág. 1 / 1"},
                  {"C", "24/02/2006%1Pág. 1 / 1"}, {"", "24/02/2006%1Pág. 1 / 1"}};
    for (const auto& c : kCasos) {
        m_r = RegistroImpresion();
        clsInformeBase inf;
        PrepararTexto(inf, QStringLiteral("x\r"));
        inf.strIdioma = strU(c.strIdioma);
        inf.Inicializar();
        // Only the gap of 80 blanks is filled in here. The date and the page numbers are written
        // out in the table, so their order is checked too.
        EXPECT_EQ(m_r.lstLineas.last().strTexto, strU(c.strPie).arg(QString(80, QLatin1Char(' ')))) << c.strIdioma;
    }
}

// Landscape changes all the measures together: 40 body lines, 130 characters a line, rules of 150
// and a higher footer. The first text line of 131 characters gives 130 + 1, so there are 42 body
// lines: 40 on page one and 2 on page two.
TEST_F(InformeBase, ApaisadoCuarentaLineasCientoTreintaCaracteres) {
    clsInformeBase inf;
    PrepararTexto(inf, QString(131, QLatin1Char('e')) + QStringLiteral("\r\n") + strLineas(40));
    inf.Orientacion = 2;
    inf.Inicializar();
    ASSERT_EQ(m_r.intPaginas(1), 2);
    const QList<LineaImpresa> lst = m_r.lstPagina(1, 1);
    const QList<LineaImpresa> lstC = lstCuerpo(lst);
    EXPECT_EQ(lstC.size(), 40);
    EXPECT_EQ(lstC[0].strTexto, QString(130, QLatin1Char('e')));
    EXPECT_EQ(lstC[1].strTexto, QStringLiteral("e"));
    EXPECT_EQ(lst[7].strTexto, QString(150, QLatin1Char('_')));
    EXPECT_EQ(lst[lst.size() - 2].dblY, 10500);
    EXPECT_EQ(lst[lst.size() - 2].strTexto, QString(150, QLatin1Char('_')));
    EXPECT_EQ(lst.last().dblY, 10800);
    EXPECT_EQ(lst.last().strTexto,
              QStringLiteral("24/02/2006") + QString(125, QLatin1Char(' ')) + strU("Pág. 1 / 2"));
    EXPECT_LT(lstC.last().dblY + lstC.last().dblAlto, 10500);
}

// A column report of n rows: a text column, an amount column that is totalled and a whole-number one.
class InformeColumnas : public InformeBase {
protected:
    // The widths are 10, 12 and 8, each followed by one blank, so a row takes 33 characters. The
    // last argument of AddCol asks for a total, and the one before it can centre the title over
    // its column, as for Importe.
    void Preparar(clsInformeBase& p_inf, int p_intFilas) {
        p_inf.strTitulo = QStringLiteral("Listado");
        p_inf.Literal_Total = QStringLiteral("TOTAL");
        p_inf.AddCol(QStringLiteral("Nombre"), 10, BUC::kAlinIzquierda, BUC::kTipoTexto, 0, false);
        p_inf.AddCol(QStringLiteral("Importe"), 12, BUC::kAlinDerecha, BUC::kTipoImporte, BUC::kAlinCentro, true);
        p_inf.AddCol(QStringLiteral("Unidades"), 8, BUC::kAlinDerecha, BUC::kTipoEntero, 0, true);
        m_colFilas.clear();
        for (int i = 1; i <= p_intFilas; ++i)
            m_colFilas.append(BUC::FilaInforme{plataforma::Variante(QStringLiteral("F%1").arg(i)),
                                               plataforma::Variante(QStringLiteral("10,5")),
                                               plataforma::Variante(qint32(-1))});
        // The rows are held by the fixture, so they outlive the engine that a test declares and
        // prints with.
        p_inf.Datos(m_colFilas);
    }
    BUC::ListaFilasInforme m_colFilas;
};

// A page takes 33 rows in portrait and 20 in landscape. The totals do not open a page of their
// own: 33 rows with totals still fit on one.
TEST_F(InformeColumnas, FilasPorPaginaYTotalDePaginas) {
    const struct {
        qint32 lngOrientacion;
        int intFilas;
        int intPaginas;
    } kCasos[] = {{1, 33, 1}, {1, 34, 2}, {1, 66, 2}, {2, 20, 1}, {2, 21, 2}};
    for (const auto& c : kCasos) {
        m_r = RegistroImpresion();
        clsInformeBase inf;
        Preparar(inf, c.intFilas);
        inf.Orientacion = c.lngOrientacion;
        EXPECT_EQ(inf.intNumPaginas(), c.intPaginas);
        inf.Inicializar();
        ASSERT_EQ(m_r.intTrabajos, 1);
        ASSERT_EQ(m_r.intPaginas(1), c.intPaginas) << c.intFilas;
        const int intPorPagina = c.lngOrientacion == 1 ? 33 : 20;
        for (int p = 1; p <= c.intPaginas; ++p) {
            const QList<LineaImpresa> lst = m_r.lstPagina(1, p);
            // Full pages first, the rest on the last: for 34 rows, page 1 gives min(33, 34) = 33
            // and page 2 gives min(33, 1) = 1.
            EXPECT_EQ(intFilas(lst), std::min(intPorPagina, c.intFilas - (p - 1) * intPorPagina)) << p;
            EXPECT_TRUE(lst.last().strTexto.endsWith(QStringLiteral("%1 / %2").arg(p).arg(c.intPaginas)));
        }
    }
}

TEST_F(InformeColumnas, CabeceraFilasYTotales) {
    clsInformeBase inf;
    Preparar(inf, 2);
    inf.Inicializar();
    const QList<LineaImpresa> lst = m_r.lstPagina(1, 1);
    // Heading of column mode: empty, title, empty, subtitle, empty, two empty, the column titles, rule.
    EXPECT_EQ(lst[7].strTexto, QStringLiteral("Nombre       Importe    Unidades "));
    EXPECT_EQ(lst[7].dblTamano, 8);
    EXPECT_EQ(lst[8].strTexto, QString(118, QLatin1Char('_')));
    // The name is padded on the right and the amount on the left, with two decimals added. The -1
    // in the last column is a negative whole number and prints as blanks.
    EXPECT_EQ(lst[9].strTexto, QStringLiteral("F1                10,50          "));
    EXPECT_FALSE(lst[9].booNegrita);
    // Each row is followed by its line of dashes, so the second row is at 11 and the totals begin
    // at 13.
    EXPECT_EQ(lst[10].strTexto, QString(118, QLatin1Char('-')));
    // Totals: rule, empty, the line with the literal in the first column that is not totalled, empty.
    EXPECT_EQ(lst[13].strTexto, QString(118, QLatin1Char('_')));
    // 10,50 twice is 21,00. Unidades is totalled as well, but its sum is -2 and prints as blanks,
    // like the rows. The literal is centred in its column.
    EXPECT_EQ(lst[15].strTexto, QStringLiteral("  TOTAL           21,00          "));
    EXPECT_TRUE(lst[15].booNegrita);
    EXPECT_EQ(lst[15].dblTamano, 9);
    // Pos_Total counts columns from 1 and is known once the report has printed.
    EXPECT_EQ(inf.Pos_Total, 1);
}

// The totalled columns come first here, so the literal has to skip three of them. A negative
// amount prints with its sign, whereas a negative whole number prints blank, both in the row and
// in the totals.
TEST_F(InformeColumnas, TotalesCeroYNegativos) {
    clsInformeBase inf;
    inf.AddCol(QStringLiteral("A"), 6, BUC::kAlinDerecha, BUC::kTipoImporte, 0, true);
    inf.AddCol(QStringLiteral("B"), 6, BUC::kAlinDerecha, BUC::kTipoImporte, 0, true);
    inf.AddCol(QStringLiteral("C"), 6, BUC::kAlinDerecha, BUC::kTipoEntero, 0, true);
    inf.AddCol(QStringLiteral("D"), 5, BUC::kAlinIzquierda, BUC::kTipoTexto, 0, false);
    inf.AddCol(QStringLiteral("E"), 5, BUC::kAlinIzquierda, BUC::kTipoTexto, 0, false);
    inf.Literal_Total = QStringLiteral("T");
    // Four values for five columns: a short row is accepted and its missing cell keeps its width.
    BUC::ListaFilasInforme col{
        {plataforma::Variante(QStringLiteral("0")), plataforma::Variante(QStringLiteral("-3,5")),
         plataforma::Variante(qint32(-2)), plataforma::Variante(QStringLiteral("x"))}};  // no value for E
    inf.Datos(col);
    inf.Inicializar();
    const QList<LineaImpresa> lst = m_r.lstPagina(1, 1);
    // The row with its missing last value blank; the zero amount and the negative number print empty.
    EXPECT_EQ(lst[9].strTexto, QStringLiteral("        -3,50        x           "));
    // The literal in D, the first column without a total; E, also without one, stays empty.
    EXPECT_EQ(lst[13].strTexto, QStringLiteral("        -3,50          T         "));
    EXPECT_EQ(inf.Pos_Total, 4);
}

// With columns but no rows nothing is sent, not even a page with the heading. A text is different,
// since a lone CR does print a page.
TEST_F(InformeColumnas, SinFilasNoHayTrabajo) {
    clsInformeBase inf;
    Preparar(inf, 0);
    inf.Inicializar();
    EXPECT_EQ(m_r.intTrabajos, 0);
    EXPECT_TRUE(m_r.lstLineas.isEmpty());
}

TEST_F(InformeBase, LaImpresoraSeEligePorNombreSinMayusculasNiBlancos) {
    // One object serves all the cases, so their order matters: the printer chosen in one is the
    // starting point of the next.
    documentos::ImpresoraActual objActual;
    const struct {
        const char* strImpresora;
        const char* strUsada;
    } kCasos[] = {{"", "Principal"}, {"  otra ", "Otra"}, {"", "Otra"}, {"Ninguna", "Otra"}};
    // With no name given, the first printer of the list is used. "  otra " matches Otra and
    // becomes the current one, so the next empty name gives Otra instead of Principal. An unknown
    // name leaves the choice as it was and raises no message.
    for (const auto& c : kCasos) {
        m_r = RegistroImpresion();
        clsInformeBase inf(&objActual);
        PrepararTexto(inf, QStringLiteral("x\r"));
        inf.strImpresora = strU(c.strImpresora);
        inf.Inicializar();
        ASSERT_FALSE(m_r.lstLineas.isEmpty()) << c.strImpresora;
        EXPECT_EQ(m_r.lstLineas.first().strImpresora, strU(c.strUsada)) << c.strImpresora;
    }
    EXPECT_EQ(objActual.strDispositivo(), QStringLiteral("Otra"));
    EXPECT_EQ(m_msg->Count(), 0);
}

// The orientation is checked before a job is begun, so nothing reaches the printer and the caller
// learns of it through a single message.
TEST_F(InformeBase, UnaOrientacionQueNoEsNiUnoNiDosNoImprime) {
    clsInformeBase inf;
    PrepararTexto(inf, QStringLiteral("x\r"));
    inf.Orientacion = 3;
    inf.Inicializar();
    EXPECT_EQ(m_r.intTrabajos, 0);
    EXPECT_TRUE(m_r.lstLineas.isEmpty());
    ASSERT_EQ(m_msg->Count(), 1);
    EXPECT_EQ(m_msg->Ultimo().strTitulo, QStringLiteral("Inicializar Informe"));
}

TEST_F(InformeBase, SinImpresorasNoImprimeNadaNiAvisa) {
    // This test needs a record of its own because its provider, with an empty printer list, takes
    // the place of the fixture's. It is declared first so that it outlives the provider that
    // writes to it.
    RegistroImpresion r;
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorGrabador> vacio(r, QStringList(),
                                                                                          m_dir.path());
    clsInformeBase inf;
    PrepararTexto(inf, QStringLiteral("x\r"));
    inf.Inicializar();
    // Not even a request for a printer is made, so the empty list is noticed before one is asked
    // for.
    EXPECT_TRUE(r.lstPedidas.isEmpty());
    EXPECT_EQ(r.intTrabajos, 0);
    EXPECT_EQ(m_msg->Count(), 0);
}

TEST_F(InformeBase, EnElPdfSeLeenCabeceraTextoYPies) {
    clsInformeBase inf;
    // 1 + 70 lines make 71, that is 65 + 6, so both pages and both footers can be looked for in
    // the PDF.
    PrepararTexto(inf, QStringLiteral("Primera línea del texto\r\n") + strLineas(70));
    inf.Inicializar();
    ASSERT_EQ(m_r.lstPdf.size(), 1);
    const QString strTexto = soporte_pruebas::strTextoPdf(m_r.lstPdf.first());
    EXPECT_TRUE(strTexto.contains(strU("Contestación a Requerimiento"))) << strTexto.toStdString();
    EXPECT_TRUE(strTexto.contains(QStringLiteral("Alegaciones: hojas adicionales")));
    // The padding between heading items may come out of the PDF as a different number of blanks,
    // so any number is accepted.
    EXPECT_TRUE(strTexto.contains(QRegularExpression(strU("NIF: +12345678Z +- +GARCÍA LÓPEZ, ANA"))));
    EXPECT_TRUE(strTexto.contains(strU("Primera línea del texto")));
    EXPECT_TRUE(strTexto.contains(strU("Pág. 1 / 2")));
    EXPECT_TRUE(strTexto.contains(strU("Pág. 2 / 2")));
    // The extracted text has one form feed per page.
    EXPECT_EQ(strTexto.count(QLatin1Char('\f')), 2);
    // Kept for looking at after the temporary folder is gone. The result is not checked, so a
    // failed copy does not fail the test.
    QFile::copy(m_r.lstPdf.first(), QStringLiteral(DIR_ARTEFACTOS "/informe_base.pdf"));
}

// The title and the subtitle name the print job, and so the PDF's file and title: the additional pages
// of each document and text are told apart. Without either, the application's title.
TEST_F(InformeBase, ElTrabajoLlevaElTituloYElSubtitulo) {
    const QString strAplicacion = QGuiApplication::applicationDisplayName();
    struct Caso {
        QString strTitulo;
        QString strSubTitulo;
        QString strTrabajo;
    };
    // Title and subtitle are trimmed and joined with " - ". A subtitle of blanks counts as none,
    // and then no dash is added.
    const Caso casos[] = {
        {strU("Recurso de Reposición"), strU("Documentación: hojas adicionales"),
         strU("Recurso de Reposición - Documentación: hojas adicionales")},
        {strU(" Agindei erantzuna "), strU("Alegazioak: orri gehigarriak"),
         strU("Agindei erantzuna - Alegazioak: orri gehigarriak")},
        {strU("Escrito de Rectificación"), QStringLiteral("  "), strU("Escrito de Rectificación")},
        {QString(), QString(), strAplicacion},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strTrabajo.toStdString());
        m_r = {};
        clsInformeBase inf;
        PrepararTexto(inf, QStringLiteral("x\r"));
        inf.strTitulo = c.strTitulo;
        inf.strSubTitulo = c.strSubTitulo;
        inf.Inicializar();
        ASSERT_EQ(m_r.lstPdf.size(), 1);
        QProcess proc;
        // Needs the pdfinfo program on the path. It reads the title stored inside the PDF, which
        // the recording does not show.
        proc.start(QStringLiteral("pdfinfo"), {m_r.lstPdf.first()});
        ASSERT_TRUE(proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue));
        EXPECT_TRUE(QString::fromUtf8(proc.readAllStandardOutput()).contains(QRegularExpression(
            QStringLiteral("^Title: +") + QRegularExpression::escape(c.strTrabajo.isEmpty() ? QStringLiteral("ZRM") : c.strTrabajo) +
                QStringLiteral("$"),
            QRegularExpression::MultilineOption)));
        QString strFichero = c.strTrabajo.isEmpty() ? QStringLiteral("ZRM") : c.strTrabajo;
        // A colon stays in the PDF's title but becomes an underscore in the file name, as in
        // "Documentación_ hojas adicionales". A further underscore separates the job's name from
        // the rest.
        strFichero.replace(QLatin1Char(':'), QLatin1Char('_'));
        EXPECT_TRUE(QFileInfo(m_r.lstPdf.first()).fileName().startsWith(strFichero + QLatin1Char('_')))
            << m_r.lstPdf.first().toStdString();
    }
    EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
}

TEST_F(InformeBase, UnPdfQueNoSePuedeEscribirSeAvisaYTerminaElTrabajo) {
    // The PDF folder cannot be made: a file stands where it would go.
    const QString strFichero = m_dir.filePath(QStringLiteral("fichero"));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strFichero, "x"));
    // A folder cannot be made beneath a plain file, so writing the PDF fails whatever permissions
    // the test runs with.
    const QString strCarpeta = strFichero + QStringLiteral("/PDF");
    RegistroImpresion r;
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorGrabador> bloqueado(
        r, QStringList{QStringLiteral("PDF")}, strCarpeta);
    clsInformeBase inf;
    PrepararTexto(inf, QStringLiteral("x\r"));
    inf.Inicializar();
    ASSERT_EQ(m_msg->Count(), 1);
    // The failure appears while the text is being printed, so the title differs from that of a
    // wrong orientation. The message has to name the folder, and it comes once, not for each line
    // sent.
    EXPECT_EQ(m_msg->Ultimo().strTitulo, QStringLiteral("Lanzar Texto"));
    EXPECT_TRUE(m_msg->Ultimo().strTexto.contains(strCarpeta)) << m_msg->Ultimo().strTexto.toStdString();
}

}  // namespace
