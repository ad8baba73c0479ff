// The text viewer on the offscreen platform: the lines of AddMensaje and of the file in both styles, a
// missing file, the printer list, printing on the chosen printer with its page breaks, printing to PDF
// read back as text, the import's pointer at load, and the resize.

#include "gestor_presentaciones/F_MOSTRAR.h"
#include "gestor_presentaciones/ImpresoraActual.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/ListaImpresoras.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/impresora_nula.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using gestor_presentaciones::F_MOSTRAR;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::strU;

namespace {

// Library name under which a viewer built without one keeps its current printer. Tests read and
// set the choice through it.
const QString kLibreria = strU("XJ05_GesPre");

// Ten lines a page: each line is 100 high on a page 1000 high.
class ImpresoraRegistro : public soporte_pruebas::ImpresoraNula {
public:
    // What was printed, as parallel lists: position i in each describes the same line, with its
    // text, page, font and size. It is kept outside the printer object, which belongs to the
    // viewer, so that it can be read after the printing.
    struct Registro {
        QStringList lstLineas;
        QList<int> lstPaginas;
        QStringList lstFuentes;
        QList<double> lstTamanos;
        int intDocumentos = 0;
    };
    // Holds a reference and no copy, so the record must outlive the printer; here it is a member
    // of the fixture.
    explicit ImpresoraRegistro(Registro& p_r) : m_r(p_r) {}
    bool booImprimir(const QString& p_str, bool) override {
        m_r.lstLineas << p_str;
        // Page and font are noted as they stand at the moment of printing, which lets a test see a
        // page begun too late or a font set after the first line.
        m_r.lstPaginas << m_intPagina;
        m_r.lstFuentes << m_strFuente;
        m_r.lstTamanos << m_dblTamano;
        // Moving the position down is what makes the page fill up. Without it the viewer would
        // find room for ever and no page break could be tested.
        m_dblY += dblAltoTexto(p_str);
        return true;
    }
    bool booNuevaPagina() override {
        ++m_intPagina;
        // Back to the top, or each line after the first break would seem not to fit.
        m_dblY = 0;
        return true;
    }
    bool booFinDocumento() override {
        // Counted at the end of the document, so one that is begun but not finished leaves the
        // count as it was.
        ++m_r.intDocumentos;
        return true;
    }

private:
    Registro& m_r;
    int m_intPagina = 1;
};

// Printer provider whose answers are plain fields. A test fills them before showing the viewer and
// afterwards reads in lstPedidas which devices were asked for.
class ProveedorPrueba : public plataforma::IProveedorImpresoras {
public:
    QStringList lstImpresoras() const override { return lstNombres; }
    QString strPredeterminada() const override { return strDefecto; }
    QString strCarpetaDocumentosPdf() const override { return strCarpeta; }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString& p_strNombre) override {
        // Noted before anything is created, so a request that yields no printer is on record too.
        lstPedidas << p_strNombre;
        // Without a function to build it the answer is null, which stands for a printer that
        // cannot be had.
        return fnCrear ? fnCrear(p_strNombre) : nullptr;
    }

    QStringList lstNombres;
    QString strDefecto;
    // Told, the lists show the PDF device with it, "PDF (…)".
    QString strCarpeta;
    QStringList lstPedidas;
    std::function<std::unique_ptr<plataforma::IImpresora>(const QString&)> fnCrear;
};

// Fixture that swaps the platform's printer provider for its own and gives it back at the end.
// Each printer it creates writes into the one m_registro, so a test clicks the viewer's button and
// then reads there what came out. The viewers themselves are made in the tests, because most
// settings have to be in place before the load.
class Visor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        auto objProveedor = std::make_unique<ProveedorPrueba>();
        // Ownership passes to the platform a few lines below, so this plain pointer is kept to
        // change the provider during the test. It is valid only until TearDown takes the provider
        // out.
        m_Proveedor = objProveedor.get();
        m_Proveedor->lstNombres = {strU("Oficina"), strU("PDF")};
        m_Proveedor->strDefecto = strU("PDF");
        m_Proveedor->fnCrear = [this](const QString&) { return std::make_unique<ImpresoraRegistro>(m_registro); };
        // Installing hands back the provider that was in place, which is kept so that it can be
        // restored.
        m_ProveedorAnterior = plataforma::InstalarProveedorImpresoras(std::move(objProveedor));
        // The choice of printer outlives a viewer, so it is cleared here and again in TearDown;
        // otherwise one test's printer would be preselected in the next.
        gestor_presentaciones::impresora_actual::Fijar(kLibreria, QString());
    }
    void TearDown() override {
        gestor_presentaciones::impresora_actual::Fijar(kLibreria, QString());
        // Puts the earlier provider back. The test's own one is returned by the call and destroyed
        // at once, so m_Proveedor must not be used after this.
        plataforma::InstalarProveedorImpresoras(std::move(m_ProveedorAnterior));
    }

    // Writes the bytes as they are, with no conversion, so the test decides on encoding and line
    // ends. A failed write is reported but the path is still returned.
    QString strFichero(const char* p_szNombre, const QByteArray& p_bytDatos) {
        const QString strRuta = m_dir.filePath(strU(p_szNombre));
        EXPECT_TRUE(booEscribirFichero(strRuta, p_bytDatos));
        return strRuta;
    }

    static QPlainTextEdit* txt(F_MOSTRAR& p_frm) { return p_frm.findChild<QPlainTextEdit*>(strU("txtMensajes")); }
    static QListWidget* lst(F_MOSTRAR& p_frm) { return p_frm.findChild<QListWidget*>(strU("lstMensajes")); }
    static QComboBox* cbo(F_MOSTRAR& p_frm) { return p_frm.findChild<QComboBox*>(strU("cboImpresoras")); }
    static QPushButton* cmd(F_MOSTRAR& p_frm) { return p_frm.findChild<QPushButton*>(strU("cmd")); }
    static QStringList lstEntradas(QListWidget& p_lst) {
        QStringList lstTextos;
        for (int i = 0; i < p_lst.count(); ++i) lstTextos << p_lst.item(i)->text();
        return lstTextos;
    }

    QTemporaryDir m_dir;
    ProveedorPrueba* m_Proveedor = nullptr;
    std::unique_ptr<plataforma::IProveedorImpresoras> m_ProveedorAnterior;
    ImpresoraRegistro::Registro m_registro;
};

// The file in Windows-1252 with every kind of line end; its last line has none.
const QByteArray kBytFichero("c\r\nd\xf1o\re\nf");

TEST_F(Visor, LasLineasDeAddMensajeVanAntesQueLasDelFichero) {
    const QString strRuta = strFichero("errores.txt", kBytFichero);
    // The viewer's own lines come first even though the file name is given to it before they are
    // added.
    const QStringList lstEsperadas = {"a", "b", "c", strU("dño"), "e", "f"};
    // Both styles are filled from the same source and must show the same lines; only the control
    // that is visible differs.
    for (const bool booLista : {false, true}) {
        SCOPED_TRACE(booLista);
        plataforma::RegistroMensajesEnUso registro;
        F_MOSTRAR frm;
        ASSERT_TRUE(txt(frm) && lst(frm) && cbo(frm) && cmd(frm) && frm.findChild<QGroupBox*>(strU("Fra")));
        frm.strFichero(strRuta);
        frm.strTitulo(strU("Errores de la presentación"));
        if (booLista) frm.EstiloLista();
        frm.AddMensaje(strU("a"));
        frm.AddMensaje(strU("b"));
        frm.show();
        // The maximised size arrives with the events, so the widths can be compared only after
        // they have been processed.
        QCoreApplication::processEvents();
        // Opened maximised, the lines' box grows with the window.
        EXPECT_TRUE(frm.isMaximized());
        // At design size the box is 379 wide in a window of 403. Both must have grown by the same
        // amount: in a window of 1003 the box would be 979 wide, 600 more in each case.
        EXPECT_EQ(txt(frm)->width() - 379, frm.width() - 403);
        EXPECT_EQ(frm.windowTitle(), strU("Errores de la presentación"));
        EXPECT_EQ(txt(frm)->isVisible(), !booLista);
        EXPECT_EQ(lst(frm)->isVisible(), booLista);
        if (booLista) {
            EXPECT_EQ(lstEntradas(*lst(frm)), lstEsperadas);
            EXPECT_TRUE(frm.grab().save(QDir(strU(DIR_ARTEFACTOS)).filePath(strU("F_MOSTRAR_lista.png"))));
        } else {
            // The text box closes each line with a line end, even the last one, which has none in
            // the file.
            EXPECT_EQ(txt(frm)->toPlainText(), lstEsperadas.join('\n') + '\n');
            EXPECT_TRUE(txt(frm)->isReadOnly());
            EXPECT_TRUE(QFontInfo(txt(frm)->font()).fixedPitch()) << QFontInfo(txt(frm)->font()).family().toStdString();
            EXPECT_TRUE(frm.grab().save(QDir(strU(DIR_ARTEFACTOS)).filePath(strU("F_MOSTRAR.png"))));
        }
        EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    }
}

TEST_F(Visor, FicheroQueFaltaMuestraLaVentanaSinSusLineas) {
    for (const char* szFichero : {"", "no_existe.txt"}) {
        SCOPED_TRACE(szFichero);
        plataforma::RegistroMensajesEnUso registro;
        F_MOSTRAR frm;
        // The empty case passes no file name at all, the other a path where nothing exists. In
        // both, the line added by hand still shows and no box appears.
        frm.strFichero(*szFichero ? m_dir.filePath(strU(szFichero)) : QString());
        frm.AddMensaje(strU("propia"));
        frm.show();
        EXPECT_TRUE(frm.isVisible());
        EXPECT_EQ(txt(frm)->toPlainText(), strU("propia\n"));
        EXPECT_EQ(registro->Count(), 0);
    }
}

TEST_F(Visor, MasDe32767Lineas) {
    QByteArray byt;
    // 33000 lines go beyond 32767, the top of a signed 16-bit integer, so a counter of that size
    // would overflow before the end.
    for (int i = 1; i <= 33000; ++i) byt += QByteArray::number(i) + "\r\n";
    F_MOSTRAR frm;
    frm.strFichero(strFichero("largo.txt", byt));
    frm.EstiloLista();
    frm.show();
    // Fatal, since the next line reads the item at position 32999.
    ASSERT_EQ(lst(frm)->count(), 33000);
    EXPECT_EQ(lst(frm)->item(32999)->text(), strU("33000"));
}

TEST_F(Visor, ListaDeImpresoras) {
    struct Caso {
        const char* szNombre;
        QStringList lstNombres;
        const char* szActual;  // nullptr: the platform's default
        int intElegida;
    };
    // The entry chosen follows the current printer or, without one, the default. With "Oficina" at
    // positions 0 and 2 the last match wins, hence 2. The comparison minds case, so "oficina"
    // matches nothing and gives -1, with the list and the button still enabled.
    const Caso kCasos[] = {
        {"la predeterminada", {"Oficina", "PDF"}, nullptr, 1},
        {"la actual, la última de las repetidas", {"Oficina", "PDF", "Oficina"}, "Oficina", 2},
        {"sin coincidencia exacta", {"Oficina", "PDF"}, "oficina", -1},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szNombre);
        m_Proveedor->lstNombres = c.lstNombres;
        gestor_presentaciones::impresora_actual::Fijar(kLibreria, c.szActual ? strU(c.szActual) : QString());
        F_MOSTRAR frm;
        frm.show();
        QStringList lstEntradas;
        for (int i = 0; i < cbo(frm)->count(); ++i) lstEntradas << cbo(frm)->itemText(i);
        EXPECT_EQ(lstEntradas, c.lstNombres);
        EXPECT_EQ(cbo(frm)->currentIndex(), c.intElegida);
        EXPECT_TRUE(cbo(frm)->isEnabled());
        EXPECT_TRUE(cmd(frm)->isEnabled());
    }
    // With no printers there is nothing to choose or to print on, so the list and the button are
    // both disabled.
    m_Proveedor->lstNombres.clear();
    F_MOSTRAR frm;
    frm.show();
    EXPECT_EQ(cbo(frm)->count(), 0);
    EXPECT_FALSE(cbo(frm)->isEnabled());
    EXPECT_FALSE(cmd(frm)->isEnabled());
}

TEST_F(Visor, SinLineasNoSeEmpiezaNingunaImpresion) {
    F_MOSTRAR frm;
    frm.show();
    QTest::mouseClick(cmd(frm), Qt::LeftButton);
    // The check for lines comes before the printer is asked for, so not even an empty document is
    // begun. The wait pointer must not be left behind either.
    EXPECT_TRUE(m_Proveedor->lstPedidas.isEmpty());
    EXPECT_EQ(m_registro.intDocumentos, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Each line on a printed line of its own in "Courier New" 8.25, a page begun when the next one does not
// fit, on the printer of the list; the choice stays the library's current printer.
TEST_F(Visor, ImprimeEnLaImpresoraElegidaConSaltosDePagina) {
    F_MOSTRAR frm;
    QStringList lstLineas;
    for (int i = 1; i <= 25; ++i) lstLineas << strU("Línea %1").arg(i);
    // Three lines before the load and the other 22 after it, to tell what is shown from what is
    // printed.
    for (const QString& str : lstLineas.mid(0, 3)) frm.AddMensaje(str);
    frm.show();
    ASSERT_EQ(cbo(frm)->currentText(), strU("PDF"));
    // Lines added after the load are printed, not shown.
    for (const QString& str : lstLineas.mid(3)) frm.AddMensaje(str);
    // The default here is PDF at position 1, so choosing position 0 proves that printing follows
    // the list and not the default.
    cbo(frm)->setCurrentIndex(0);
    QTest::mouseClick(cmd(frm), Qt::LeftButton);
    EXPECT_EQ(m_Proveedor->lstPedidas, QStringList{"Oficina"});
    EXPECT_EQ(gestor_presentaciones::impresora_actual::strDispositivo(kLibreria), strU("Oficina"));
    EXPECT_EQ(m_registro.lstLineas, lstLineas);
    QList<int> lstPaginas;
    // Integer division puts ten lines on a page: positions 0 to 9 on page 1, 10 to 19 on page 2
    // and 20 to 24 on page 3.
    for (int i = 0; i < 25; ++i) lstPaginas << 1 + i / 10;
    EXPECT_EQ(m_registro.lstPaginas, lstPaginas);
    EXPECT_EQ(m_registro.lstFuentes, QStringList(25, strU("Courier New")));
    EXPECT_EQ(m_registro.lstTamanos, QList<double>(25, 8.25));
    EXPECT_EQ(m_registro.intDocumentos, 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Printing does not refresh the box, which keeps the three lines of the load.
    EXPECT_EQ(txt(frm)->toPlainText(), lstLineas.mid(0, 3).join('\n') + '\n');

    // The next viewer starts on the printer chosen here.
    F_MOSTRAR frmOtro;
    frmOtro.AddMensaje(strU("otra"));
    frmOtro.show();
    EXPECT_EQ(cbo(frmOtro)->currentText(), strU("Oficina"));
    QTest::mouseClick(cmd(frmOtro), Qt::LeftButton);
    EXPECT_EQ(m_Proveedor->lstPedidas, (QStringList{"Oficina", "Oficina"}));
}

// A printer that cannot be had, or a document that cannot be ended, is told in a box, as the other
// listings tell it, rather than printing nothing in silence.
class ImpresoraSinPapel : public soporte_pruebas::ImpresoraNula {
public:
    // Fails only at the end of the document, when the lines have already gone through, so the
    // viewer has to check that last step too.
    bool booFinDocumento() override { return false; }
    QString strUltimoError() const override { return strU("La impresora no tiene papel."); }
};

TEST_F(Visor, UnaImpresionQueNoSeHaceLoDiceEnUnaCaja) {
    struct Caso {
        const char* szNombre;
        std::function<std::unique_ptr<plataforma::IImpresora>(const QString&)> fnCrear;
        QString strTexto;
    };
    // In the first case there is no printer object to ask, so the platform's general text for a
    // printer failure is used. In the second the printer exists and its own error text is shown.
    const Caso kCasos[] = {
        {"sin impresora", [](const QString&) { return std::unique_ptr<plataforma::IImpresora>(); },
         plataforma::strFallo(plataforma::fallo::kImpresora)},
        {"sin fin de documento", [](const QString&) { return std::make_unique<ImpresoraSinPapel>(); },
         strU("La impresora no tiene papel.")},
    };
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.szNombre);
        m_Proveedor->fnCrear = caso.fnCrear;
        plataforma::RegistroMensajesEnUso registro;
        F_MOSTRAR frm;
        frm.AddMensaje(strU("una línea"));
        frm.show();
        QTest::mouseClick(cmd(frm), Qt::LeftButton);
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Imprimir"));
        EXPECT_EQ(registro->Ultimo().strTexto, caso.strTexto);
        // The failure paths have to give the pointer back as well, or the whole application would
        // keep the wait pointer.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(Visor, ElPdfImpresoTieneLasLineasEnOrden) {
    const QString strPdf = m_dir.filePath(strU("visor.pdf"));
    // The real Qt printer is used here in place of the recording one, with its output sent to a
    // file of the test's own, so fonts, positions and page breaks are truly carried out.
    m_Proveedor->fnCrear = [&](const QString& p_strNombre) {
        auto objImpresora = std::make_unique<plataforma::ImpresoraQt>(p_strNombre);
        objImpresora->FijarFicheroPdf(strPdf);
        return objImpresora;
    };
    QStringList lstLineas;
    // The number is padded with zeros to three digits, from 001 to 150, so a missing, repeated or
    // misplaced line is easy to see in a failure.
    for (int i = 1; i <= 150; ++i) lstLineas << strU("%1 Declarante Ibáñez  12345678Z").arg(i, 3, 10, QLatin1Char('0'));
    F_MOSTRAR frm;
    for (const QString& str : lstLineas) frm.AddMensaje(str);
    frm.show();
    QTest::mouseClick(cmd(frm), Qt::LeftButton);
    ASSERT_EQ(m_Proveedor->lstPedidas, QStringList{"PDF"});
    const QString strTexto = soporte_pruebas::strTextoPdf(strPdf);
    QStringList lstLeidas;
    // Reading text back from a PDF need not keep the exact blanks. Both sides are reduced to
    // single spaces, and empty lines are dropped, before the comparison.
    for (const QString& str : strTexto.split('\n'))
        if (!str.simplified().isEmpty()) lstLeidas << str.simplified();
    QStringList lstEsperadas;
    for (const QString& str : lstLineas) lstEsperadas << str.simplified();
    EXPECT_EQ(lstLeidas, lstEsperadas);
    // More lines than a page holds go on to the next one.
    EXPECT_GE(strTexto.count(QLatin1Char('\f')), 2);
}

// The PDF entry, shown with its folder and not the default, is taken by its device name: the text goes
// to the PDF device, and a box under the viewer's caption says in its language where the file went.
TEST_F(Visor, LaEntradaPdfSeTomaPorSuNombreDeDispositivoYLaCajaDiceLaCarpeta) {
    const QString strCarpeta = m_dir.filePath(strU("PDF"));
    // With the other printer as default, the PDF entry has to be chosen on purpose, as a user
    // would.
    m_Proveedor->strDefecto = strU("Oficina");
    m_Proveedor->strCarpeta = strCarpeta;
    m_Proveedor->fnCrear = [&](const QString& p_strNombre) {
        // Only the folder is fixed, not the file name, so the printer names each document itself.
        auto objImpresora = std::make_unique<plataforma::ImpresoraQt>(p_strNombre);
        objImpresora->FijarCarpetaPdf(strCarpeta);
        return objImpresora;
    };
    // Language code and the start of the message expected for it; the folder follows on a line of
    // its own.
    const std::pair<const char*, QString> kCasos[] = {
        {"C", strU("El texto se ha guardado en PDF en la carpeta:\n")},
        {"E", strU("Testua PDF gisa gorde da karpeta honetan:\n")},
    };
    for (const auto& [szIdioma, strAviso] : kCasos) {
        SCOPED_TRACE(szIdioma);
        // The pass before left PDF as the current printer, so it is set back; otherwise the second
        // viewer would not open on position 0.
        gestor_presentaciones::impresora_actual::Fijar(kLibreria, strU("Oficina"));
        m_Proveedor->lstPedidas.clear();
        plataforma::RegistroMensajesEnUso registro;
        F_MOSTRAR frm;
        frm.strTitulo(strU("Registros rechazados"));
        frm.strIdioma(strU(szIdioma));
        frm.AddMensaje(strU("9 REGISTRO DESCONOCIDO"));
        frm.show();
        ASSERT_EQ(cbo(frm)->currentIndex(), 0);
        // Looked up by device name, because the visible text carries the folder as well and
        // differs from the plain name, as the check two lines below confirms.
        const int intPdf = plataforma::intIndiceDispositivo(*cbo(frm), plataforma::kImpresoraPdf);
        ASSERT_EQ(intPdf, 1);
        ASSERT_NE(cbo(frm)->itemText(intPdf), plataforma::kImpresoraPdf);
        cbo(frm)->setCurrentIndex(intPdf);
        QTest::mouseClick(cmd(frm), Qt::LeftButton);
        EXPECT_EQ(m_Proveedor->lstPedidas, QStringList{plataforma::kImpresoraPdf});
        EXPECT_EQ(gestor_presentaciones::impresora_actual::strDispositivo(kLibreria), plataforma::kImpresoraPdf);
        ASSERT_EQ(registro->Count(), 1) << registro->Ultimo().strTexto.toStdString();
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Registros rechazados"));
        EXPECT_EQ(registro->Ultimo().strTexto, strAviso + strCarpeta);
    }
    const QStringList lstPdf = QDir(strCarpeta).entryList({strU("*.pdf")}, QDir::Files);
    // One document for each language: the second printing must not overwrite the first.
    ASSERT_EQ(lstPdf.size(), 2);
    EXPECT_TRUE(soporte_pruebas::strTextoPdf(QDir(strCarpeta).filePath(lstPdf.first()))
                    .contains(strU("9 REGISTRO DESCONOCIDO")));
}

TEST_F(Visor, LaVarianteDeLaImportacionDevuelveElPunteroNormal) {
    for (const bool booVariante : {false, true}) {
        SCOPED_TRACE(booVariante);
        // Plays the part of the opener, which shows its wait pointer while the viewer loads.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        F_MOSTRAR frm(nullptr, strU("XJ05_GesImpor"));
        frm.booPunteroNormalAlCargar(booVariante);
        frm.show();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        // The variant changes the pointer in force and does not remove it, so an override is still
        // there in both cases: an arrow with the variant, the wait pointer without.
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), booVariante ? Qt::ArrowCursor : Qt::WaitCursor);
        frm.close();
        // The opener still restores its own pointer.
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(Visor, LosControlesSiguenAlTamanoDeLaVentana) {
    F_MOSTRAR frm;
    // The viewer opens maximised unless told otherwise, and a maximised window would not give the
    // design size that the figures below start from.
    frm.setWindowState(Qt::WindowNoState);
    frm.show();
    const QSize tamCarga = frm.size();
    frm.resize(tamCarga.width() + 100, tamCarga.height() + 60);
    QCoreApplication::processEvents();
    // Design size plus the growth of the window, 100 across and 60 down. The frame and both boxes
    // take up all of it, the printer list grows only in width, and the button keeps its size and
    // moves to the right.
    EXPECT_EQ(frm.findChild<QGroupBox*>(strU("Fra"))->size(), QSize(397 + 100, 309 + 60));
    EXPECT_EQ(lst(frm)->size(), QSize(379 + 100, 256 + 60));
    EXPECT_EQ(txt(frm)->size(), QSize(379 + 100, 256 + 60));
    EXPECT_EQ(cbo(frm)->width(), 343 + 100);
    EXPECT_EQ(cmd(frm)->x(), 358 + 100);
}

TEST_F(Visor, SinUsuarioSeCierraSola) {
    // A script without actions stands for nobody at the keyboard. The modal call must then return
    // by itself instead of waiting, and the record marks the window as unattended.
    plataforma::GuionVentanasEnUso guion;
    F_MOSTRAR frm;
    frm.MostrarModal();
    ASSERT_EQ(guion->Ventanas().size(), 1);
    EXPECT_EQ(guion->Ventanas()[0].strNombre, strU("F_MOSTRAR"));
    EXPECT_TRUE(guion->Ventanas()[0].booDesatendida);
    EXPECT_FALSE(frm.isVisible());
}

}  // namespace
