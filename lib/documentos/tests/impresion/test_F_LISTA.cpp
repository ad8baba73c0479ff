// The saved documents list offscreen on a run's managers over a copy of the built documents database:
// the NIF filter, the sort toggle that keeps the selected document at the top, the columns and widths by
// language and kind, reopening by button and by double click, leaving, an empty list, and the printed
// list read back from its PDF.

#include "documentos/F_LISTA.h"
#include "documentos/PRINCIPAL.h"
#include "documentos/VarGlobal.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "impresora_grabadora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "programa/tests/acciones_ventanas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using plataforma::AccionVentana;
using soporte_pruebas::strU;
using namespace acciones_ventanas;
using namespace pruebas_documentos_impresion;

constexpr char kVentana[] = "F_LISTA";

// Stands in for the window that opened the list and keeps the sequence number it is handed. It
// starts at -1, which no document here uses, so a test can tell that nothing was chosen.
struct HubPrueba : documentos::IVentanaOrigenLista {
    void lngSecuencia(qint32 p_lng) override { lngElegida = p_lng; }
    qint32 lngElegida = -1;
};

// A program folder with the built documents database, layout and pictures, and a run started on it.
class ListaDocumentos : public ::testing::Test {
protected:
    // Lays out the folder as the program expects it, with the database in _DA, the print layout in
    // _DA/_PRN and the pictures in _DA/_WMF. Working on a copy lets each test insert its own rows
    // without touching the built database.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QDir dir(m_dir.path());
        ASSERT_TRUE(dir.mkpath(QStringLiteral("_DA/_PRN")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(BASE_DA), dir.filePath(QStringLiteral("_DA/DA.MDB"))));
        // QFile::copy carries over the permissions of the source, and a read-only one would make
        // the inserts fail.
        QFile::setPermissions(dir.filePath(QStringLiteral("_DA/DA.MDB")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(QFile::copy(QStringLiteral(FORMATO_DA), dir.filePath(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT"))));
        ASSERT_TRUE(soporte_pruebas::booCopiarCarpeta(QStringLiteral(IMAGENES_DA), dir.filePath(QStringLiteral("_DA/_WMF"))));
        // The folder must be set before booInicializar, which opens the run on it. Messages are
        // checked at once so that a bad start is not taken for a failure of the list.
        m_var.strCarpetaLibreria = m_dir.path();
        ASSERT_TRUE(documentos::PRINCIPAL::booInicializar(m_var, false));
        ASSERT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
    }
    // Runs before the members are destroyed, so the run is released while its folder and database
    // still exist.
    void TearDown() override { documentos::PRINCIPAL::LiberarObjetosGlobales(m_var); }

    void Sql(const QString& p_strSQL) { ASSERT_TRUE(m_var.objInterfazAlmacenamiento->booEjecutarSQL(p_strSQL, true, true)); }
    // The values are placed between single quotes as they come, so a name used here must not
    // contain an apostrophe.
    void Persona(const char* p_szNif, const char* p_szNombre) {
        Sql(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')").arg(strU(p_szNif), strU(p_szNombre)));
    }
    // RECURSO keeps the filer in REC_NIF and the other tables in CON_NIF. The sequence is numbered
    // within each table, so a REQUERIMIENTO and a RECTIFICACION can both have number 1.
    void Documento(const char* p_szTabla, qint32 p_lngSecuencia, const char* p_szNif, qint32 p_lngPeriodo = 1) {
        const QString strColumna = strU(p_szTabla) == QStringLiteral("RECURSO") ? QStringLiteral("REC_NIF")
                                                                                 : QStringLiteral("CON_NIF");
        // The first arg() replaces %1 and %2 together, and each of the following ones takes the
        // lowest marker left, so their order must follow the numbers: sequence, period and NIF.
        Sql(QStringLiteral("INSERT INTO %1 (SECUENCIA, ORGANO, EJERCICIO, PERIODO, %2) VALUES (%3, 'HACIENDA', 2006, '%4', '%5')")
                .arg(strU(p_szTabla), strColumna)
                .arg(p_lngSecuencia)
                .arg(p_lngPeriodo)
                .arg(strU(p_szNif)));
    }
    // Three filers' answers: Zubiri (two), Aguirre, Mendoza.
    void TresContribuyentes() {
        // The names and the NIFs sort differently on purpose. By name the filers go Aguirre,
        // Mendoza, Zubiri; by NIF they go Mendoza, Zubiri, Aguirre. The first row therefore tells
        // which order is in force.
        Persona("22222222J", "ZUBIRI ETXEBERRIA, JON");
        Persona("33333333P", "AGUIRRE LASA, ANE");
        Persona("11111111H", "MENDOZA RUIZ, LUIS");
        Documento("REQUERIMIENTO", 1, "22222222J");
        Documento("REQUERIMIENTO", 2, "33333333P", 2);
        Documento("REQUERIMIENTO", 3, "11111111H", 3);
        Documento("REQUERIMIENTO", 4, "22222222J", 4);
        Documento("RECTIFICACION", 1, "33333333P");
    }
    // The type sets exactly one of the three flags: 0 for answers to requirements, 1 for
    // rectifications and 2 for appeals. The hub is linked here too, as it receives the chosen
    // sequence.
    std::unique_ptr<documentos::F_LISTA> Ventana(const char* p_szIdioma, int p_intTipo, const char* p_szNif = "") {
        auto frm = std::make_unique<documentos::F_LISTA>(m_var);
        frm->strIdioma = strU(p_szIdioma);
        frm->booRequerimiento = p_intTipo == 0;
        frm->booRectificacion = p_intTipo == 1;
        frm->booRecurso = p_intTipo == 2;
        frm->strNif = strU(p_szNif);
        frm->frmOrigen = &m_hub;
        return frm;
    }
    // The actions are queued first because MostrarModal returns only when the window closes, so
    // the last one must close it. Pending actions afterwards mean that it closed too early.
    void Mostrar(documentos::F_LISTA& p_frm, const std::vector<AccionVentana>& p_acciones) {
        for (const auto& accion : p_acciones) m_guion->Actuar(accion);
        p_frm.MostrarModal();
        EXPECT_EQ(m_guion->lngAccionesPendientes(), 0);
    }
    static QTableWidget* Grid(QDialog& p_dlg) { return p_dlg.findChild<QTableWidget*>(QStringLiteral("grdLista")); }
    // By number, 0 prints the list, 1 changes the order, 2 opens the selected document and 3
    // leaves.
    static QPushButton* Cmd(QDialog& p_dlg, int p_i) {
        return p_dlg.findChild<QPushButton*>(QStringLiteral("cmd_%1").arg(p_i));
    }
    // The column of every data row, in grid order.
    static QStringList lstColumna(QDialog& p_dlg, int p_intColumna) {
        QStringList lst;
        QTableWidget* grd = Grid(p_dlg);
        // Columns are counted from 1 here and from 0 in the grid, so column 1, the NIF, is read
        // from item 0. A cell without an item counts as empty text.
        for (int i = 0; i < grd->rowCount(); ++i) lst.append(grd->item(i, p_intColumna - 1) ? grd->item(i, p_intColumna - 1)->text() : QString());
        return lst;
    }
    static QString strNifSeleccionado(QDialog& p_dlg) {
        QTableWidget* grd = Grid(p_dlg);
        const QList<QTableWidgetSelectionRange> lst = grd->selectedRanges();
        // Any number of selected ranges other than one comes back as a text with that number,
        // which matches no NIF and shows in the failure what was wrong.
        if (lst.size() != 1) return QStringLiteral("<%1 selecciones>").arg(lst.size());
        // The selection must span the grid from its first column to its last, so selecting a
        // single cell fails even when it is in the right row.
        EXPECT_EQ(lst.first().leftColumn(), 0);
        EXPECT_EQ(lst.first().rightColumn(), grd->columnCount() - 1);
        return grd->item(lst.first().topRow(), 0)->text();
    }
    static AccionVentana Foto(const char* p_szNombre) {
        return [p_szNombre](QDialog& p_dlg) {
            EXPECT_TRUE(p_dlg.grab().save(QStringLiteral(DIR_ARTEFACTOS "/") + strU(p_szNombre) + QStringLiteral(".png")));
        };
    }

    // Declared first so that it is destroyed last, after m_var, whose run works on files in this
    // folder.
    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_msg;
    plataforma::GuionVentanasEnUso m_guion;
    documentos::VarGlobal m_var;
    HubPrueba m_hub;
};

TEST_F(ListaDocumentos, ConNifSoloLosDeEseContribuyenteYSinNifTodos) {
    TresContribuyentes();
    // The expected NIFs are in order of name, the order in which the list opens. A filter of
    // blanks counts as no filter, and Zubiri appears twice for having two answers.
    const struct {
        const char* szNif;
        QStringList lstNif;
    } kCasos[] = {
        {"", {QStringLiteral("33333333P"), QStringLiteral("11111111H"), QStringLiteral("22222222J"), QStringLiteral("22222222J")}},
        {"  ", {QStringLiteral("33333333P"), QStringLiteral("11111111H"), QStringLiteral("22222222J"), QStringLiteral("22222222J")}},
        {"22222222J", {QStringLiteral("22222222J"), QStringLiteral("22222222J")}},
        {"99999999R", {QString()}},  // one blank row
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szNif);
        auto frm = Ventana("C", 0, c.szNif);
        Mostrar(*frm, {Mirar(kVentana,
                             [&](QDialog& p_dlg) {
                                 EXPECT_EQ(lstColumna(p_dlg, 1), c.lstNif);
                                 // An empty list still has one blank row, so it is told apart by
                                 // its text and not by the row count. Printing, sorting and
                                 // opening are then disabled, and leaving stays possible.
                                 const bool booFilas = !c.lstNif.first().isEmpty();
                                 for (int i : {0, 1, 2}) EXPECT_EQ(Cmd(p_dlg, i)->isEnabled(), booFilas) << i;
                                 EXPECT_TRUE(Cmd(p_dlg, 3)->isEnabled());
                             }),
                       Pulsar(kVentana, "cmd_3")});
    }
    EXPECT_EQ(m_hub.lngElegida, -1);
    EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
}

TEST_F(ListaDocumentos, OrdenarAlternaNifYNombreConservandoElDocumentoArriba) {
    // Enough rows to scroll: the chosen one must come to the top.
    TresContribuyentes();
    for (int i = 5; i <= 40; ++i) {
        // The number is padded to seven digits, so 10 gives 40000010X and its name is BBB 10.
        // Padding both makes the order of the texts agree with the order of the numbers.
        const QByteArray bytNif = QStringLiteral("4%1X").arg(i, 7, 10, QLatin1Char('0')).toLatin1();
        Persona(bytNif.constData(), QStringLiteral("BBB %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData());
        Documento("REQUERIMIENTO", i, bytNif.constData());
    }
    auto frm = Ventana("C", 0);
    Mostrar(*frm,
            {Mirar(kVentana,
                   [&](QDialog& p_dlg) {
                       // The button names the order that pressing it would give, not the present
                       // one, so "por NIF" means that the list is now by name.
                       EXPECT_EQ(Cmd(p_dlg, 1)->text(), QStringLiteral("Ordenar por NIF"));
                       EXPECT_EQ(lstColumna(p_dlg, 2).first(), QStringLiteral("AGUIRRE LASA, ANE"));
                       EXPECT_EQ(strNifSeleccionado(p_dlg), QStringLiteral("33333333P"));
                       // Choose Mendoza's, far down the list by name.
                       QTableWidget* grd = Grid(p_dlg);
                       const int intFila = static_cast<int>(lstColumna(p_dlg, 1).indexOf(QStringLiteral("11111111H")));
                       grd->scrollToItem(grd->item(intFila, 0));
                       // visualItemRect gives a position within the visible area, so the row has
                       // to be scrolled into view before the click or the click would miss it.
                       QTest::mouseClick(grd->viewport(), Qt::LeftButton, {}, grd->visualItemRect(grd->item(intFila, 1)).center());
                       EXPECT_EQ(strNifSeleccionado(p_dlg), QStringLiteral("11111111H"));
                   }),
             Pulsar(kVentana, "cmd_1"),
             Mirar(kVentana,
                   [&](QDialog& p_dlg) {
                       EXPECT_EQ(Cmd(p_dlg, 1)->text(), QStringLiteral("Ordenar por nombre"));
                       EXPECT_EQ(lstColumna(p_dlg, 1).first(), QStringLiteral("11111111H"));
                       EXPECT_EQ(strNifSeleccionado(p_dlg), QStringLiteral("11111111H"));
                       QTableWidget* grd = Grid(p_dlg);
                       // rowAt(0) is the row at the upper edge of the visible area. Mendoza's NIF
                       // is the lowest, so the chosen row is also the first of the list.
                       EXPECT_EQ(grd->rowAt(0), 0);
                       // Choose one further down by NIF and sort back by name: it comes to the top.
                       const int intFila = static_cast<int>(lstColumna(p_dlg, 1).indexOf(QStringLiteral("40000010X")));
                       // By NIF, Mendoza, the two of Zubiri and Aguirre take rows 0 to 3 and
                       // 40000005X is in row 4, which puts 40000010X in row 9.
                       ASSERT_EQ(intFila, 9);
                       grd->scrollToItem(grd->item(intFila, 0));
                       QTest::mouseClick(grd->viewport(), Qt::LeftButton, {}, grd->visualItemRect(grd->item(intFila, 1)).center());
                   }),
             Pulsar(kVentana, "cmd_1"),
             Mirar(kVentana,
                   [&](QDialog& p_dlg) {
                       EXPECT_EQ(Cmd(p_dlg, 1)->text(), QStringLiteral("Ordenar por NIF"));
                       EXPECT_EQ(lstColumna(p_dlg, 2).first(), QStringLiteral("AGUIRRE LASA, ANE"));
                       EXPECT_EQ(strNifSeleccionado(p_dlg), QStringLiteral("40000010X"));
                       QTableWidget* grd = Grid(p_dlg);
                       const int intFila = static_cast<int>(lstColumna(p_dlg, 1).indexOf(QStringLiteral("40000010X")));
                       // By name only Aguirre comes before the BBB rows, so BBB 05 is in row 1 and
                       // BBB 10 in row 6. This time the chosen document is not the first of the
                       // list, so row 6 at the top proves that the grid was scrolled to it.
                       EXPECT_EQ(intFila, 6);
                       EXPECT_EQ(grd->rowAt(0), intFila);
                   }),
             Pulsar(kVentana, "cmd_2")});
    // Opening hands over the document's sequence, which the loop made equal to the number in its
    // NIF.
    EXPECT_EQ(m_hub.lngElegida, 10);
    EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
}

TEST_F(ListaDocumentos, ColumnasYAnchosPorIdiomaYTipo) {
    TresContribuyentes();
    // These are kept outside the loop because each case has its own window, and the widths can be
    // compared only once both kinds have been shown.
    int intAnchoRequerimientos = 0;
    int intAnchoRectificaciones = 0;
    int intSalirRequerimientos = 0;
    int intSalirRectificaciones = 0;
    const struct {
        const char* szIdioma;
        int intTipo;
    } kCasos[] = {{"C", 0}, {"E", 0}, {"C", 1}, {"E", 1}, {"C", 2}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::string(c.szIdioma) + std::to_string(c.intTipo));
        auto frm = Ventana(c.szIdioma, c.intTipo);
        std::vector<AccionVentana> lst{Mirar(kVentana, [&](QDialog& p_dlg) {
            QTableWidget* grd = Grid(p_dlg);
            const bool booCas = strU(c.szIdioma) == QStringLiteral("C");
            EXPECT_EQ(grd->columnCount(), 8);
            // Columns 4 and 5 take turns by language, the first shown in "C" and the second in
            // "E". Column 6 appears only for answers to requirements, and column 7 stays hidden in
            // these cases.
            EXPECT_EQ(grd->isColumnHidden(4), !booCas);
            EXPECT_EQ(grd->isColumnHidden(5), booCas);
            EXPECT_EQ(grd->isColumnHidden(6), c.intTipo != 0);
            EXPECT_TRUE(grd->isColumnHidden(7));
            EXPECT_EQ(grd->columnWidth(0), 67);  // 1000 twips
            EXPECT_EQ(grd->columnWidth(1), 200);
            if (c.intTipo == 0) {
                // Widths are given in twips at 15 to the pixel, so 1500 make 100 pixels.
                EXPECT_EQ(grd->columnWidth(6), 1500 / 15);
            }
            // The header shows the descriptions in the language.
            EXPECT_EQ(grd->horizontalHeaderItem(0)->text(), booCas ? QStringLiteral("NIF") : QStringLiteral("IFZ"));
            EXPECT_EQ(p_dlg.windowTitle(), booCas ? QStringLiteral("Documentos guardados") : QStringLiteral("Gordetako agiriak"));
            EXPECT_EQ(Cmd(p_dlg, 3)->text(), booCas ? QStringLiteral("Salir") : QStringLiteral("Irten"));
            if (c.intTipo == 0) {
                intAnchoRequerimientos = p_dlg.width();
                intSalirRequerimientos = Cmd(p_dlg, 3)->x();
            } else if (c.intTipo == 1) {
                intAnchoRectificaciones = p_dlg.width();
                intSalirRectificaciones = Cmd(p_dlg, 3)->x();
            }
        })};
        if (c.intTipo == 0)
            lst.push_back(Foto(strU(c.szIdioma) == QStringLiteral("C") ? "F_LISTA_documentos_C" : "F_LISTA_documentos_E"));
        lst.push_back(Pulsar(kVentana, "cmd_3"));
        Mostrar(*frm, lst);
    }
    // Without column 6 the window is narrower by exactly that column's 100 pixels, and the exit
    // button moves left by the same amount to keep its place at the edge.
    EXPECT_EQ(intAnchoRequerimientos - intAnchoRectificaciones, 100);
    EXPECT_EQ(intSalirRequerimientos - intSalirRectificaciones, 100);
}

TEST_F(ListaDocumentos, AbrirYDobleClicEntreganLaSecuenciaYSalirNo) {
    TresContribuyentes();
    {
        auto frm = Ventana("C", 0, "22222222J");
        // Leaving with a row selected must not hand over its sequence, so the hub keeps its
        // starting -1.
        Mostrar(*frm, {Pulsar(kVentana, "cmd_3")});
        EXPECT_EQ(m_hub.lngElegida, -1);
    }
    {
        auto frm = Ventana("C", 0, "22222222J");
        Mostrar(*frm, {Mirar(kVentana,
                             [&](QDialog& p_dlg) {
                                 QTableWidget* grd = Grid(p_dlg);
                                 // The filter leaves Zubiri's two answers, 1 and 4, so row 1 is
                                 // the one with sequence 4. Taking the second row shows that the
                                 // clicked document is opened and not the one selected at the
                                 // start.
                                 const QPoint pto = grd->visualItemRect(grd->item(1, 1)).center();
                                 // A double click is a press and release followed by the double click.
                                 QTest::mouseClick(grd->viewport(), Qt::LeftButton, {}, pto);
                                 QTest::mouseDClick(grd->viewport(), Qt::LeftButton, {}, pto);
                             })});
        EXPECT_EQ(m_hub.lngElegida, 4);
        // The double click closes the window by itself, which is why this script has no button at
        // its end.
        EXPECT_FALSE(frm->isVisible());
    }
    {
        auto frm = Ventana("E", 1);
        // Nothing is clicked first: the list opens with its first row selected, so the button has
        // a document to open. The hub held 4 from the block before, so the 1 comes from this
        // window.
        Mostrar(*frm, {Pulsar(kVentana, "cmd_2")});
        EXPECT_EQ(m_hub.lngElegida, 1);
    }
}

TEST_F(ListaDocumentos, LaListaImpresaDeDoceDocumentosSeLeeEnElPdf) {
    // Twelve documents, each of a different person, so that the total printed on the list can be
    // checked against a known number.
    for (int i = 1; i <= 12; ++i) {
        const QByteArray bytNif = QStringLiteral("5%1Y").arg(i, 7, 10, QLatin1Char('0')).toLatin1();
        Persona(bytNif.constData(), QStringLiteral("PERSONA %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData());
        Documento("REQUERIMIENTO", i, bytNif.constData());
    }
    QTemporaryDir dirPdf;
    // Declared before the provider that writes to it, so it outlives the provider.
    RegistroImpresion r;
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorGrabador> pdf(
        r, QStringList{QStringLiteral("PDF")}, dirPdf.path());
    auto frm = Ventana("C", 0);
    // Printing leaves the list open, so the script still needs the exit button to end.
    Mostrar(*frm, {Pulsar(kVentana, "cmd_0"), Pulsar(kVentana, "cmd_3")});
    ASSERT_EQ(r.lstPdf.size(), 1);
    // Stops the test when nothing was printed, because first() must not be called on an empty
    // list.
    ASSERT_FALSE(r.lstLineas.isEmpty());
    EXPECT_EQ(r.lstLineas.first().orientacion, plataforma::Orientacion::Horizontal);
    EXPECT_EQ(r.lstLineas.first().dblTamano, 7);
    const QString strTexto = soporte_pruebas::strTextoPdf(r.lstPdf.first());
    EXPECT_TRUE(strTexto.contains(QStringLiteral("CONTESTACIONES A REQUERIMIENTOS"))) << strTexto.toStdString();
    // The count is part of the printed text, and PERSONA 12, the last name in order, shows that
    // the rows reach the end of the list.
    EXPECT_TRUE(strTexto.contains(strU("NÚMERO DE CONTESTACIONES: 12"))) << strTexto.toStdString();
    EXPECT_TRUE(strTexto.contains(QStringLiteral("PERSONA 12")));
    // dirPdf is deleted at the end of the test, so the PDF is copied out to be looked at later.
    QFile::copy(r.lstPdf.first(), QStringLiteral(DIR_ARTEFACTOS "/lista_documentos.pdf"));
    EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
}

}  // namespace
