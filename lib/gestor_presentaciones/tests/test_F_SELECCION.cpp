// The return-selection window offscreen over the built reference database and a data database with
// fixture returns, with a recording filing callback; and the main window's command around it.
#include "soporte_presentacion.h"

#include "gestor_presentaciones/F_SELECCION.h"
#include "gestor_presentaciones/clsCampoConsulta.h"
#include "gestor_presentaciones/clsGesPresentacion.h"
#include "gestor_presentaciones/ImpresoraActual.h"
#include "gestor_presentaciones/Libreria.h"

#include "gestor_ficheros/BFG_FINI.h"
#include "gestor_pantallas/ConversionTwips.h"
#include "plataforma/Impresora.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/impresora_nula.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using gestor_presentaciones::clsGesPresentacion;
using gestor_presentaciones::F_SELECCION;
using soporte_presentacion::CarpetaPresentacion;
using soporte_presentacion::Declaracion;
using soporte_presentacion::PresentacionRegistro;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// A provider whose one printer writes the PDF file given; none at all without a file.
class ProveedorPdf : public plataforma::IProveedorImpresoras {
public:
    explicit ProveedorPdf(QString p_strPdf) : m_strPdf(std::move(p_strPdf)) {}
    // The three answers agree: with a path there is one printer, "PDF", which is also the default;
    // with an empty path the list is empty, there is no default and Crear gives null.
    QStringList lstImpresoras() const override { return m_strPdf.isEmpty() ? QStringList() : QStringList{"PDF"}; }
    QString strPredeterminada() const override { return m_strPdf.isEmpty() ? QString() : QStringLiteral("PDF"); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override {
        if (m_strPdf.isEmpty()) return nullptr;
        // Built on the PDF device name, so the printer is a PDF device to the code that uses it,
        // but its output goes to the path the test chose and can be read back there.
        auto imp = std::make_unique<plataforma::ImpresoraQt>(plataforma::kImpresoraPdf);
        imp->FijarFicheroPdf(m_strPdf);
        return imp;
    }

private:
    QString m_strPdf;
};
using ImpresorasEnUso = plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorPdf>;

// What the failing printer of a test saw.
struct RegistroImpresora {
    // Kept apart from the printer, which belongs to whoever asked the provider for it, so the test
    // can still read what happened after the printer is gone.
    QStringList lstLineas;
    bool booFin = false;
    bool booCancelado = false;
    int intFallo = 3;  // the lines printed before the one refused; -1 refuses none
};

// A printer that refuses its fourth line.
class ImpresoraQueFalla : public soporte_pruebas::ImpresoraNula {
public:
    explicit ImpresoraQueFalla(RegistroImpresora* p_reg) : m_reg(p_reg) {}
    bool booImprimir(const QString& p_str, bool) override {
        // The line is refused before it is recorded, so the count stays at intFallo and later
        // lines are refused too. With 3, lines one to three are kept and the fourth fails; a size
        // is never -1, so that value lets all lines through.
        if (m_reg->lstLineas.size() == m_reg->intFallo) return false;
        m_reg->lstLineas << p_str;
        return true;
    }
    QString strUltimoError() const override { return QStringLiteral("Sin papel"); }
    // Assigns and returns in one step: the record is marked and the caller is told that the
    // document ended well.
    bool booFinDocumento() override { return m_reg->booFin = true; }
    bool booCancelarDocumento() override { return m_reg->booCancelado = true; }

private:
    RegistroImpresora* m_reg;
};

// Hands its own record to the printers it creates, so a test reads one record whichever of them
// did the printing. The record is not owned and has to outlive the provider.
class ProveedorQueFalla : public plataforma::IProveedorImpresoras {
public:
    explicit ProveedorQueFalla(RegistroImpresora* p_reg) : m_reg(p_reg) {}
    QStringList lstImpresoras() const override { return {QStringLiteral("Prueba")}; }
    QString strPredeterminada() const override { return QStringLiteral("Prueba"); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override { return std::make_unique<ImpresoraQueFalla>(m_reg); }

private:
    RegistroImpresora* m_reg;
};

// The text lines of a PDF, trimmed, without the empty ones.
QStringList lstLineasPdf(const QString& p_strPdf) {
    QStringList lst;
    // Blank lines are dropped, so the line indexes used by the tests count lines with text only.
    // Blanks inside a line stay.
    for (const QString& str : soporte_pruebas::strTextoPdf(p_strPdf).split('\n'))
        if (!str.trimmed().isEmpty()) lst << str.trimmed();
    return lst;
}

// The lines of words, top to bottom, each its words joined by one blank.
QStringList lstLineasPalabras(QList<soporte_pruebas::PalabraPdf> p_lst) {
    using soporte_pruebas::PalabraPdf;
    // Words whose tops differ by at most 1 count as one line and are put in order by their left
    // edge, because glyphs of one printed line need not report exactly the same top.
    std::stable_sort(p_lst.begin(), p_lst.end(), [](const PalabraPdf& a, const PalabraPdf& b) {
        if (qAbs(a.rect.top() - b.rect.top()) > 1) return a.rect.top() < b.rect.top();
        return a.rect.left() < b.rect.left();
    });
    QStringList lst;
    // Lies far above the page, so the first word opens a line and lst.last() has something to
    // append to.
    double dblArriba = -100;
    for (const PalabraPdf& p : p_lst) {
        // The comparison is with the first word of the current line. Tops of 50, 50.4 and 62 give
        // two lines: the second word joins the first, the third starts a new one.
        if (qAbs(p.rect.top() - dblArriba) > 1) {
            lst << p.strTexto;
            dblArriba = p.rect.top();
        } else {
            lst.last() += ' ' + p.strTexto;
        }
    }
    return lst;
}

// Checks that a user could press the button before clicking it, so a disabled button shows up as a
// failure here and not as a click without effect. A failed ASSERT leaves this helper only; the
// calling test goes on.
void Click(QPushButton* p_cmd) {
    ASSERT_TRUE(p_cmd);
    ASSERT_TRUE(p_cmd->isVisible() && p_cmd->isEnabled()) << p_cmd->objectName().toStdString();
    QTest::mouseClick(p_cmd, Qt::LeftButton);
}

// Stored in another order than the one shown. The initial sort is by year, period and name, so the
// list reads Cortazar (2005), Arana (2006, 1T), Bengoa (2006, 2T); the row numbers given to
// Seleccionar follow that order.
const QList<Declaracion> kDeclaraciones = {
    {"12345678Z", "Arana", 2006, "1T", "1234.5", "0", "0"},
    {"87654321X", "Bengoa", 2006, "2T", "10", "0", "0"},
    {"11111111H", "Cortazar", 2005, "4T", "20", "0", "0"},
};

}  // namespace

// Runs the selection window over a temporary folder, with a callback that records its calls in
// place of real filing. A test calls Cargar, then changes the manager, callback or printers as it
// needs, and then calls Mostrar; the control helpers work only after that, since they look inside
// m_frm. The window is declared last, so it is destroyed before the manager and folder it works
// on.
class VentanaSeleccion : public ::testing::Test {
protected:
    // The returns go into the data database first, then the manager is prepared with the language
    // and the callback, and the configuration is loaded last. An empty list of returns is allowed
    // and gives a window without rows.
    void Cargar(const QList<Declaracion>& p_lstDeclaraciones = kDeclaraciones, const QString& p_strIdioma = "C") {
        m_carpeta.AgregarDeclaraciones(p_lstDeclaraciones);
        m_carpeta.Preparar(m_obj, p_strIdioma);
        m_obj.objPresentacion(m_presentacion);
        ASSERT_TRUE(m_obj.booCargarConfiguracion(m_carpeta.strReferencia()));
    }
    // The one box after a list printed to the PDF device: the notice, under the window's caption, of the
    // folder where the list went, in the window's language.
    void ComprobarAvisoPdf(const plataforma::RegistroMensajes& p_reg, const QString& p_strPdf, const QString& p_strIdioma = "C") {
        ASSERT_EQ(p_reg.Count(), 1) << p_reg.Ultimo().strTexto.toStdString();
        EXPECT_EQ(p_reg.Ultimo().strTitulo, m_frm->windowTitle());
        EXPECT_EQ(p_reg.Ultimo().strTexto,
                  (p_strIdioma == "C" ? QStringLiteral("La lista se ha guardado en PDF en la carpeta:\n")
                                      : QStringLiteral("Zerrenda PDF gisa gorde da karpeta honetan:\n")) +
                      QFileInfo(p_strPdf).absolutePath());
    }
    // The window as the manager shows it, without its wait.
    F_SELECCION& Mostrar() {
        m_frm = std::make_unique<F_SELECCION>();
        m_frm->objGesPresentacion(&m_obj);
        m_frm->show();
        return *m_frm;
    }
    // Gives null when no child has that name and type, so a test that is not sure of the control
    // checks the result before using it.
    template <typename T>
    T* control(const char* p_szNombre) {
        return m_frm->findChild<T*>(strU(p_szNombre));
    }
    // The byte array behind constData() lives until the end of the full expression, long enough
    // for control to copy the name into a QString.
    QPushButton* cmd(int i) { return control<QPushButton>(QStringLiteral("cmd_%1").arg(i).toUtf8().constData()); }
    QTreeWidget* lst() { return control<QTreeWidget>("lstPresentacion"); }
    QStringList lstColumna(int p_intColumna) {
        QStringList lst;
        for (int i = 0; i < this->lst()->topLevelItemCount(); ++i) lst << this->lst()->topLevelItem(i)->text(p_intColumna);
        return lst;
    }
    // Rows are counted from 1, as a user would, and the earlier selection is dropped first. The
    // order of the numbers has no effect on which rows end up selected.
    void Seleccionar(std::initializer_list<int> p_lstFilas) {
        lst()->clearSelection();
        for (const int i : p_lstFilas) lst()->topLevelItem(i - 1)->setSelected(true);
    }
    void Fotografiar(const QString& p_strNombre) {
        EXPECT_TRUE(m_frm->grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + ".png")));
    }

    CarpetaPresentacion m_carpeta;
    std::shared_ptr<PresentacionRegistro> m_presentacion = std::make_shared<PresentacionRegistro>();
    clsGesPresentacion m_obj;
    std::unique_ptr<F_SELECCION> m_frm;
};

TEST_F(VentanaSeleccion, TresFiltrosACienTwipsYLaLista) {
    plataforma::RegistroMensajesEnUso registro;
    Cargar();
    Mostrar();
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(m_frm->windowTitle(), QString::fromUtf8("Impresión y presentación por Internet de declaraciones"));
    QList<QComboBox*> lstCbo;
    QList<QLabel*> lstLbl;
    for (int i = 0; i < 3; ++i) {
        lstCbo << control<QComboBox>(QStringLiteral("cboSeleccion_%1").arg(i).toUtf8().constData());
        lstLbl << control<QLabel>(QStringLiteral("lblCombo_%1").arg(i).toUtf8().constData());
        ASSERT_TRUE(lstCbo[i] && lstLbl[i]) << i;
    }
    // The gap between filters is converted with the window's own scale, so the comparison holds at
    // other screen resolutions than the usual one.
    const int intCien = gestor_pantallas::twips::intPixeles(*m_frm, 100);
    // Widths in twips of the year, period and name filters. They are compared after conversion to
    // pixels, and the label above a filter has to be as wide as the filter.
    const qint32 anchuras[] = {1350, 1800, 3600};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lstCbo[i]->width(), gestor_pantallas::twips::intPixeles(*m_frm, anchuras[i])) << i;
        EXPECT_EQ(lstLbl[i]->width(), lstCbo[i]->width()) << i;
        EXPECT_EQ(lstCbo[i]->y(), lstCbo[0]->y()) << i;
        EXPECT_EQ(lstLbl[i]->y(), lstLbl[0]->y()) << i;
        if (i > 0) {
            EXPECT_EQ(lstLbl[i]->x(), lstCbo[i]->x()) << i;
            EXPECT_EQ(lstCbo[i]->x(), lstCbo[i - 1]->x() + lstCbo[i - 1]->width() + intCien) << i;
        }
    }
    EXPECT_EQ(lstLbl[1]->text(), "Periodo");
    EXPECT_EQ(lstCbo[0]->currentText(), "(Todos)");
    EXPECT_EQ(lstCbo[0]->count(), 3);
    // Cortazar comes right after the entry for all, ahead of Arana, so the names are not in
    // alphabetical order.
    EXPECT_EQ(lstCbo[2]->itemText(1), "Cortazar");
    // Tagged captions come from the catalogue; the sort line shows the initial order.
    EXPECT_EQ(cmd(4)->text(), "&Salir");
    EXPECT_EQ(control<QLabel>("lbl_0")->text(), QString::fromUtf8("Ejercicio, Código de periodo, Nombre"));
    // Hidden columns take no place in the list; the amounts are in screen form.
    ASSERT_EQ(lst()->columnCount(), 7);
    EXPECT_EQ(lst()->headerItem()->text(4), "Total a ingresar");
    EXPECT_EQ(lstColumna(0).join(','), "11111111H,12345678Z,87654321X");
    // The comma is both the joiner and the decimal sign: the text is the three amounts 20,00 and
    // 1.234,50 and 10,00, in row order.
    EXPECT_EQ(lstColumna(4).join(','), "20,00,1.234,50,10,00");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(cmd(i)->isVisible() && cmd(i)->isEnabled()) << i;
    Fotografiar("F_SELECCION_C");
}

TEST_F(VentanaSeleccion, AlCambiarDeTamano) {
    Cargar();
    Mostrar();
    const QRect rectLista = lst()->geometry();
    const QRect rectSalir = cmd(4)->geometry();
    const QRect rectImprimir = cmd(1)->geometry();
    const QRect rectTodas = control<QPushButton>("cmdSelAll")->geometry();
    m_frm->resize(m_frm->width() + 120, m_frm->height() + 60);
    // Lets pending layout and resize events run, so the positions read below are the final ones.
    QApplication::processEvents();
    EXPECT_EQ(lst()->geometry(), rectLista.adjusted(0, 0, 120, 60));
    // Exit follows both edges, the print button the bottom one, select-all the right one.
    EXPECT_EQ(cmd(4)->geometry(), rectSalir.translated(120, 60));
    EXPECT_EQ(cmd(1)->geometry(), rectImprimir.translated(0, 60));
    EXPECT_EQ(control<QPushButton>("cmdSelAll")->geometry(), rectTodas.translated(120, 0));
}

TEST_F(VentanaSeleccion, EnEuskera) {
    Cargar(kDeclaraciones, "E");
    Mostrar();
    EXPECT_EQ(control<QComboBox>("cboSeleccion_0")->currentText(), "(Guztiak)");
    EXPECT_EQ(lst()->headerItem()->text(3), "Aldia");
    // The period values are translated too, not just the captions, and the rows keep the order
    // they have in the other language.
    EXPECT_EQ(lstColumna(3).join(','), "4. hiruhilekoa,1. hiruhilekoa,2. hiruhilekoa");
    Fotografiar("F_SELECCION_E");
}

TEST_F(VentanaSeleccion, UnFiltroRecargaLaLista) {
    Cargar();
    Mostrar();
    QComboBox* cbo = control<QComboBox>("cboSeleccion_0");
    cbo->setCurrentIndex(cbo->findText("2006"));
    EXPECT_EQ(m_obj.objCampo("EJERCICIO")->strValorSeleccion, "2006");
    EXPECT_EQ(lstColumna(0).join(','), "12345678Z,87654321X");
    QComboBox* cboPeriodo = control<QComboBox>("cboSeleccion_1");
    cboPeriodo->setCurrentIndex(cboPeriodo->findText("2º trimestre"));
    // The filters add up: 2006 leaves two returns and the second quarter leaves one of those.
    EXPECT_EQ(lstColumna(0).join(','), "87654321X");
    // The other filters keep offering every value.
    EXPECT_EQ(cboPeriodo->count(), 4);
    // Back to the entry for all, which is stored as an empty value. The list does not grow,
    // because the period filter still holds and just one return is of the second quarter.
    cbo->setCurrentIndex(0);
    EXPECT_EQ(m_obj.objCampo("EJERCICIO")->strValorSeleccion, "");
    EXPECT_EQ(lstColumna(0).join(','), "87654321X");
}

TEST_F(VentanaSeleccion, SinDeclaracionesNoHayImpresionNiInternetNiPago) {
    Cargar({});
    const QString strPdf = m_carpeta.strRuta("lista.pdf");
    ImpresorasEnUso impresoras(strPdf);
    plataforma::RegistroMensajesEnUso registro;
    Mostrar();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(cmd(i)->isEnabled()) << i;
        EXPECT_FALSE(control<QLabel>(QStringLiteral("lbl_%1").arg(i).toUtf8().constData())->isEnabled()) << i;
    }
    // The list can be printed without any returns, unlike the three commands above, and then ends
    // with a count of 0 and a line of dashes.
    Click(control<QPushButton>("cmdImprimirLista"));
    ComprobarAvisoPdf(*registro, strPdf);
    const QStringList lstLineas = lstLineasPdf(strPdf);
    ASSERT_GE(lstLineas.size(), 5);
    EXPECT_TRUE(lstLineas.last().trimmed().startsWith("----"));
    EXPECT_EQ(lstLineas[lstLineas.size() - 2].trimmed(), QString::fromUtf8("Número de declaraciones: 0"));
}

TEST_F(VentanaSeleccion, ListaImpresaTerminaConLaCuenta) {
    Cargar();
    const QString strPdf = m_carpeta.strRuta("lista.pdf");
    ImpresorasEnUso impresoras(strPdf);
    plataforma::RegistroMensajesEnUso registro;
    Mostrar();
    Click(control<QPushButton>("cmdImprimirLista"));
    ComprobarAvisoPdf(*registro, strPdf);
    const QStringList lstLineas = lstLineasPdf(strPdf);
    ASSERT_GE(lstLineas.size(), 10);
    EXPECT_EQ(lstLineas[1], "LISTA DE DECLARACIONES");
    EXPECT_TRUE(lstLineas[3].startsWith("NIF")) << lstLineas[3].toStdString();
    EXPECT_TRUE(lstLineas[5].startsWith("11111111H Cortazar")) << lstLineas[5].toStdString();
    EXPECT_TRUE(lstLineas[7].contains("87654321X")) << lstLineas[7].toStdString();
    EXPECT_EQ(lstLineas[lstLineas.size() - 2], QString::fromUtf8("Número de declaraciones: 3"));
}

// The printed list of a return whose every column holds its longest value, read back word by word:
// each column's header and value whole, on the header's line and the row's, and every word inside the
// landscape sheet's printable area.
class ListaImpresaMasLarga : public VentanaSeleccion, public ::testing::WithParamInterface<const char*> {};

TEST_P(ListaImpresaMasLarga, CabecerasYValoresEnterosDentroDelArea) {
    Cargar({{"99999999R", QString(40, 'W'), 2006, "1T", "99999999999.99", "0", "0"}}, GetParam());
    {
        // The block closes the connection before the window opens. The date and destination are
        // written straight into the table so that these columns hold values too, and this comes
        // before Mostrar so that the window fills its list with them.
        plataforma::ConexionSqlite con;
        ASSERT_TRUE(con.booAbrir(m_carpeta.strDatos()));
        ASSERT_TRUE(con.booEjecutar("UPDATE [DECLARACION 582] SET FECHA = '31/12/2006', DESTINO = 'P'"));
    }
    const QString strPdf = m_carpeta.strRuta("lista.pdf");
    ImpresorasEnUso impresoras(strPdf);
    plataforma::RegistroMensajesEnUso registro;
    Mostrar();
    ASSERT_EQ(lst()->topLevelItemCount(), 1);
    Click(control<QPushButton>("cmdImprimirLista"));
    ComprobarAvisoPdf(*registro, strPdf, GetParam());

    // Leaves a picture of the first page among the artifacts for a person to look at. Its result
    // is not checked; the test decides on the words read below.
    QProcess::execute("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", strPdf,
                                   QDir(DIR_ARTEFACTOS).filePath(QStringLiteral("lista_impresa_") + GetParam())});
    QList<QSizeF> lstPaginas;
    const QList<soporte_pruebas::PalabraPdf> lstPalabras = soporte_pruebas::lstPalabrasPdf(strPdf, &lstPaginas);
    ASSERT_FALSE(lstPalabras.isEmpty());
    ASSERT_EQ(lstPaginas.size(), 1);
    const QSizeF tamPagina = lstPaginas.first();
    // A separate printer, turned to landscape, serves as the measure of the printable area. Its
    // sizes are in twips and the PDF's in points, hence the division by 20.
    plataforma::ImpresoraQt imp;
    ASSERT_TRUE(imp.booFijarOrientacion(plataforma::Orientacion::Horizontal));
    const QSizeF tamArea(imp.dblAnchoPagina() / 20, imp.dblAltoPagina() / 20);
    // The area is taken as centred on the sheet: on a page 842 points wide, an area of 802 would
    // start at 20. The 0.2 added on each side absorbs rounding in the word positions.
    const QRectF rectArea = QRectF(QPointF((tamPagina.width() - tamArea.width()) / 2, (tamPagina.height() - tamArea.height()) / 2),
                                   tamArea)
                                .adjusted(-0.2, -0.2, 0.2, 0.2);
    for (const soporte_pruebas::PalabraPdf& p : lstPalabras)
        EXPECT_TRUE(rectArea.contains(p.rect)) << p.strTexto.toStdString() << " " << p.rect.right() << " > " << rectArea.right();

    const QStringList lstLineas = lstLineasPalabras(lstPalabras);
    ASSERT_GE(lstLineas.size(), 5);
    // A blank at both ends lets the first and last columns be searched like the others, with a
    // blank on each side. A header that is cut off or run together with its neighbour then finds
    // no match.
    const QString strCabecera = ' ' + lstLineas[3] + ' ';
    const QString strFila = ' ' + lstLineas[5] + ' ';
    // The expected texts come from the row on screen, so paper and window have to show the same
    // values in the same form.
    const QTreeWidgetItem& fila = *lst()->topLevelItem(0);
    for (int c = 0; c < lst()->columnCount(); ++c) {
        if (lst()->isColumnHidden(c)) continue;
        const QString strTitulo = lst()->headerItem()->text(c);
        EXPECT_TRUE(strCabecera.contains(' ' + strTitulo + ' ')) << strTitulo.toStdString() << " en " << strCabecera.toStdString();
        EXPECT_TRUE(strFila.contains(' ' + fila.text(c) + ' ')) << fila.text(c).toStdString() << " en " << strFila.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, ListaImpresaMasLarga, ::testing::Values("C", "E"));

// On the program's own PDF device, which writes into its folder, the notice names that folder, where
// the list is.
TEST_F(VentanaSeleccion, LaListaEnPdfDiceEnQueCarpetaQueda) {
    Cargar();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The test does not create this nested folder, so the list can only be found there if setting
    // the folder or printing makes it.
    const QString strCarpeta = dir.filePath("Trabajo/PDF");
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, plataforma::ProveedorImpresorasQt> impresoras;
    impresoras->FijarCarpetaPdf(strCarpeta);
    gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), plataforma::kImpresoraPdf);
    plataforma::RegistroMensajesEnUso registro;
    Mostrar();
    Click(control<QPushButton>("cmdImprimirLista"));
    // The printer choice is undone before the assertions, since a failed ASSERT would leave the
    // test at once and the choice could carry over to later ones.
    gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), QString());
    const QStringList lstPdf = QDir(strCarpeta).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(lstPdf.size(), 1);
    ComprobarAvisoPdf(*registro, QDir(strCarpeta).filePath(lstPdf.first()));
    EXPECT_TRUE(registro->Ultimo().strTexto.endsWith(strCarpeta)) << registro->Ultimo().strTexto.toStdString();
}

// A printer that is no PDF device says nothing.
TEST_F(VentanaSeleccion, LaListaEnUnaImpresoraNoAvisa) {
    Cargar();
    RegistroImpresora reg;
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorQueFalla> impresoras(&reg);
    // Still takes effect after the provider is built, because the provider holds a pointer to this
    // record. With -1 the job runs to its end, so the missing message cannot be due to a failure.
    reg.intFallo = -1;
    plataforma::RegistroMensajesEnUso registro;
    Mostrar();
    Click(control<QPushButton>("cmdImprimirLista"));
    EXPECT_TRUE(reg.booFin);
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
}

TEST_F(VentanaSeleccion, ListaInterrumpidaSeDescarta) {
    Cargar();
    RegistroImpresora reg;
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorQueFalla> impresoras(&reg);
    plataforma::RegistroMensajesEnUso registro;
    Mostrar();
    Click(control<QPushButton>("cmdImprimirLista"));
    // The default refusal comes at the fourth line. The window has to cancel the document and not
    // end it, and to show the printer's own error text in one message.
    EXPECT_EQ(reg.lstLineas.size(), 3);
    EXPECT_FALSE(reg.booFin);
    EXPECT_TRUE(reg.booCancelado);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Imprimir Lista");
    EXPECT_TRUE(registro->Ultimo().strTexto.contains("Sin papel"));
}

TEST_F(VentanaSeleccion, SinImpresorasLaListaNoHaceNada) {
    Cargar();
    // Braces are needed: with parentheses, C++ would read this line as the declaration of a
    // function that takes a function returning a QString.
    ImpresorasEnUso impresoras{QString()};
    plataforma::RegistroMensajesEnUso registro;
    Mostrar();
    Click(control<QPushButton>("cmdImprimirLista"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(VentanaSeleccion, ImprimirEntregaLasFilasSeleccionadasEnElOrdenDeLaLista) {
    Cargar();
    plataforma::GuionVentanasEnUso guion;
    Mostrar();
    // Row 3 is chosen before row 1, yet the callback gets 11111111H first: the window hands over
    // the rows from top to bottom, not in the order they were selected.
    Seleccionar({3, 1});
    Click(cmd(1));
    // Validation comes before the run, and both calls get the same type and the same rows. The
    // print button passes "P"; the Internet one passes "I".
    ASSERT_EQ(m_presentacion->lstMiembros(), QStringList({"booValidarSeleccion", "booRealizarPresentacion"}));
    for (const auto& l : m_presentacion->lstLlamadas) {
        EXPECT_EQ(l.strTipo, "P");
        EXPECT_EQ(l.lstNifs.join(','), "11111111H,87654321X");
    }
    // No online-filing prompt after printing; the controls come back as they were.
    EXPECT_TRUE(guion->lstNombres().isEmpty());
    EXPECT_TRUE(cmd(1)->isEnabled() && cmd(0)->isEnabled());
}

TEST_F(VentanaSeleccion, SinSeleccionElCallbackRechazaConSuTexto) {
    Cargar();
    plataforma::RegistroMensajesEnUso registro;
    m_presentacion->booValidar = false;
    Mostrar();
    Click(cmd(2));
    ASSERT_EQ(m_presentacion->lstMiembros(), QStringList{"booValidarSeleccion"});
    // An empty selection does not stop the window by itself. It still asks the callback, with no
    // NIFs, and leaves the refusal to it.
    EXPECT_TRUE(m_presentacion->lstLlamadas[0].lstNifs.isEmpty());
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, QString::fromUtf8("Selección no válida"));
    EXPECT_EQ(registro->Ultimo().strTitulo, m_frm->windowTitle());
    // A refusal without a text shows the failure of its lookup instead, and still runs nothing.
    m_presentacion->strErrorValidacion.clear();
    Click(cmd(1));
    EXPECT_EQ(m_presentacion->lstMiembros(), QStringList({"booValidarSeleccion", "booValidarSeleccion"}));
    EXPECT_EQ(registro->Ultimo().strTitulo, "cmd Click");
    EXPECT_TRUE(cmd(1)->isEnabled());
}

TEST_F(VentanaSeleccion, SinCallback) {
    Cargar();
    // Takes away the callback that Cargar has just set. Both the print and the payment buttons
    // then have to report it, one message per click, and leave the buttons usable.
    m_obj.objPresentacion(nullptr);
    plataforma::RegistroMensajesEnUso registro;
    Mostrar();
    Seleccionar({1});
    Click(cmd(1));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, "No se ha establecido el objeto presentacion");
    Click(cmd(3));
    EXPECT_EQ(registro->Count(), 2);
    EXPECT_TRUE(cmd(1)->isEnabled());
}

TEST_F(VentanaSeleccion, RefrescoRecargaAunqueFalleLaPresentacion) {
    Cargar();
    plataforma::GuionVentanasEnUso guion;
    m_presentacion->booRealizar = false;
    m_presentacion->booRefresh = true;
    // Runs while the callback is at work, so the new return enters the database after the window
    // has filled its list and can appear only through a reload.
    m_presentacion->fnDuranteRun = [this] {
        m_carpeta.AgregarDeclaraciones({{"22222222J", "Dorronsoro", 2007, "3T", "5", "0", "0"}});
    };
    Mostrar();
    Seleccionar({1});
    Click(cmd(2));
    // The three first returns plus the new one. The reload depends on the callback asking for it,
    // not on the run having succeeded.
    EXPECT_EQ(lst()->topLevelItemCount(), 4);
    EXPECT_NE(control<QComboBox>("cboSeleccion_0")->findText("2007"), -1);
    // A failed run offers no prompt.
    EXPECT_TRUE(guion->lstNombres().isEmpty());
}

TEST_F(VentanaSeleccion, LosFiltrosQueSeRellenanNoCuentanComoClic) {
    Cargar();
    plataforma::GuionVentanasEnUso guion;
    m_presentacion->booRefresh = true;
    m_presentacion->fnDuranteRun = [this] {
        // The year 2004 goes in before 2005, so 2006 moves from index 2 to index 3. A window that
        // kept the index would now show 2005 and filter by it.
        m_carpeta.AgregarDeclaraciones({{"22222222J", "Dorronsoro", 2004, "3T", "5", "0", "0"}});
    };
    Mostrar();
    QComboBox* cbo = control<QComboBox>("cboSeleccion_0");
    cbo->setCurrentIndex(cbo->findText("2006"));
    Seleccionar({1});
    Click(cmd(1));
    // The year list was filled again with a new first year; the filter it had stays.
    EXPECT_EQ(cbo->count(), 4);
    EXPECT_EQ(cbo->currentText(), "2006");
    EXPECT_EQ(m_obj.objCampo("EJERCICIO")->strValorSeleccion, "2006");
    EXPECT_EQ(lstColumna(0).join(','), "12345678Z,87654321X");
}

TEST_F(VentanaSeleccion, InternetConExitoOfreceElAccesoEnLinea) {
    Cargar();
    plataforma::GuionVentanasEnUso guion;
    bool booDeshabilitada = false;
    // Looks at the buttons from inside the run, the one moment when they should be disabled; after
    // the click they are enabled again. The result is kept in a flag and checked once the click
    // has returned.
    m_presentacion->fnDuranteRun = [&] { booDeshabilitada = !cmd(2)->isEnabled() && !cmd(4)->isEnabled(); };
    Mostrar();
    Seleccionar({2});
    Click(cmd(2));
    EXPECT_TRUE(booDeshabilitada);
    EXPECT_EQ(m_presentacion->lstLlamadas.last().strTipo, "I");
    // A successful Internet run opens this dialog, whereas the print test with the same kind of
    // script expects no dialog at all.
    EXPECT_EQ(guion->lstNombres(), QStringList{"F_ZARVINET"});
    EXPECT_TRUE(cmd(2)->isEnabled());
}

TEST_F(VentanaSeleccion, NoSeCierraDuranteUnaPresentacion) {
    Cargar();
    plataforma::GuionVentanasEnUso guion;
    bool booSigueAbierta = false;
    // Tries to close the window from inside the run. It has to stay visible and active, as the
    // code that called the callback still has work to do on it.
    m_presentacion->fnDuranteRun = [&] {
        m_frm->close();
        booSigueAbierta = m_frm->isVisible() && m_frm->booActivo();
    };
    Mostrar();
    Seleccionar({1});
    Click(cmd(1));
    EXPECT_TRUE(booSigueAbierta);
    // With the run over, the same window closes normally, so the refusal lasted only as long as
    // the run.
    Click(cmd(4));
    EXPECT_FALSE(m_frm->booActivo());
    EXPECT_FALSE(m_frm->isVisible());
}

TEST_F(VentanaSeleccion, CambioDeFormaDePago) {
    Cargar();
    plataforma::RegistroMensajesEnUso registro;
    Mostrar();
    // The payment change works on one return. With two rows selected the window explains itself
    // and does not reach the callback.
    Seleccionar({1, 2});
    Click(cmd(3));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Cambiar Forma de Pago");
    EXPECT_TRUE(m_presentacion->lstLlamadas.isEmpty());

    m_presentacion->booModificar = true;
    Seleccionar({3});
    Click(cmd(3));
    // Unlike printing and filing, this command calls its own method without asking for validation
    // first.
    ASSERT_EQ(m_presentacion->lstMiembros(), QStringList{"booModificarFormaPago"});
    EXPECT_EQ(m_presentacion->lstLlamadas[0].lstNifs, QStringList{"87654321X"});
    // The list was loaded again and the same row is selected.
    ASSERT_EQ(lst()->selectedItems().size(), 1);
    EXPECT_EQ(lst()->selectedItems()[0]->text(0), "87654321X");
}

TEST_F(VentanaSeleccion, SinInternetNiFormaDePago) {
    // One switch is set before the configuration is loaded and the other after it; both have to
    // count, as the window is shown later.
    m_obj.booHabilitarInternet(false);
    Cargar();
    m_obj.booHabilitarFormaPago(false);
    Mostrar();
    // Buttons and labels are hidden here, while a list without returns leaves them in view but
    // disabled.
    for (const char* sz : {"cmd_2", "lbl_2", "cmd_3", "lbl_3"}) EXPECT_FALSE(control<QWidget>(sz)->isVisible()) << sz;
    EXPECT_TRUE(cmd(1)->isVisible());
}

TEST_F(VentanaSeleccion, OrdenarDesdeLaVentana) {
    Cargar();
    plataforma::GuionVentanasEnUso guion;
    // The two actions are queued before the click that opens the dialog and run in this order: the
    // first empties the sort order, the second closes the dialog.
    guion->Actuar([](QDialog& p_dlg) { QTest::mouseClick(p_dlg.findChild<QPushButton*>("cmd_3"), Qt::LeftButton); });
    guion->Actuar([](QDialog& p_dlg) { QTest::mouseClick(p_dlg.findChild<QPushButton*>("cmdSalir"), Qt::LeftButton); });
    Mostrar();
    Click(cmd(0));
    EXPECT_EQ(guion->lstNombres(), QStringList{"F_ORDEN"});
    EXPECT_TRUE(m_obj.colOrden().booVacia());
    // The window has to refresh its sort line when the dialog closes, and an empty order also
    // drops ORDER BY from the query.
    EXPECT_EQ(control<QLabel>("lbl_0")->text(), "");
    EXPECT_FALSE(m_obj.strSQL_SELECT().contains("ORDER BY"));
}

// What the main window's print-and-Internet command does: the manager set up, loaded, the main window
// disabled while the selection window is shown and waited for, enabled again, the manager closed.
TEST_F(VentanaSeleccion, ComandoDeLaVentanaPrincipal) {
    m_carpeta.AgregarDeclaraciones(kDeclaraciones);
    QWidget frmPrincipal;
    frmPrincipal.show();
    // Held outside the block so that its recorded calls can still be read after the manager has
    // let go of it and been destroyed.
    auto presentacion = std::make_shared<PresentacionRegistro>();
    bool booDeshabilitadaDurante = false;
    bool booEsperaTerminada = false;
    {
        // A manager of its own and not the fixture's, so that its whole life, from setting up to
        // closing and destruction, falls inside the test.
        auto obj = std::make_unique<clsGesPresentacion>();
        presentacion->strIdioma("C");
        m_carpeta.Preparar(*obj);
        obj->objPresentacion(presentacion);
        ASSERT_TRUE(obj->booCargarConfiguracion(m_carpeta.strReferencia()));
        frmPrincipal.setEnabled(false);
        // Has to be queued before the window is shown, because booMostrarPantallaSeleccion does
        // not return until the window closes. The timer fires once events are processed during
        // that wait, and the locals it refers to are still alive then.
        QTimer::singleShot(0, [&] {
            F_SELECCION* frm = obj->frmSeleccion();
            ASSERT_TRUE(frm && frm->isVisible());
            booDeshabilitadaDurante = !frmPrincipal.isEnabled();
            auto* lst = frm->findChild<QTreeWidget*>("lstPresentacion");
            EXPECT_EQ(lst->topLevelItemCount(), 3);
            lst->topLevelItem(0)->setSelected(true);
            QTest::mouseClick(frm->findChild<QPushButton*>("cmd_1"), Qt::LeftButton);
            // The exit button ends the wait. Without this click the call below would keep waiting
            // and the test would hang.
            QTest::mouseClick(frm->findChild<QPushButton*>("cmd_4"), Qt::LeftButton);
        });
        EXPECT_TRUE(obj->booMostrarPantallaSeleccion());
        booEsperaTerminada = true;
        frmPrincipal.setEnabled(true);
        obj->Cerrar();
        // Cerrar drops the manager's hold on the callback, while the test keeps its own.
        EXPECT_FALSE(obj->objPresentacion());
    }
    EXPECT_TRUE(booDeshabilitadaDurante);
    EXPECT_TRUE(booEsperaTerminada);
    EXPECT_EQ(presentacion->lstMiembros(), QStringList({"booValidarSeleccion", "booRealizarPresentacion"}));
    // The window's column widths and the settings went into the program INI.
    EXPECT_EQ(gestor_ficheros::BFG_FINI::strLeerINI(m_carpeta.strIni(), "Gestion de Presentaciones - PRESENTACION",
                                                    "Numero Campos", ""),
              "16");
}
