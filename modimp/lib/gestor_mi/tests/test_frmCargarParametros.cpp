// The parameter dialog on the offscreen platform: its rows built from the template, their places and tab
// order, the values shown, what Aceptar and Cancelar write and the file button.

#include "modimp/lib/gestor_mi/frmCargarParametros.h"
#include "modimp/lib/gestor_mi/tests/ayuda_gestor_mi.h"

#include "generales/FuncionesBasicas.h"
#include "gestor_pantallas/ConversionTwips.h"
#include "modimp/lib/gestor_mi/FuncModuloImpresion.h"
#include "plataforma/DialogosFicheros.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using gestor_mi::frmCargarParametros;
using soporte_pruebas::strU;
namespace FB = generales::FuncionesBasicas;
namespace tw = gestor_pantallas::twips;

namespace {

// Splits a line at the bars into nine fields with the library's own function. The tests below rely
// on the fourth as label and INI key, the fifth as the entry's key, the eighth as default value
// and the ninth as the kind of control.
gestor_mi::EntradaPlantilla entrada(const char* p_strLinea) {
    gestor_mi::EntradaPlantilla e;
    gestor_mi::FuncModuloImpresion::booSepararCampos(strU(p_strLinea), e, strU("|"), 9);
    return e;
}

// The dialog finds its INI file through the program folder, so each test points that folder at its
// own temporary one. The setting outlives the fixture, which is why TearDown puts it back to
// empty.
class Dialogo : public ::testing::Test {
protected:
    void SetUp() override { plataforma::FijarCarpetaPrograma(m_dir.path()); }
    void TearDown() override { plataforma::FijarCarpetaPrograma(QString()); }

    void Plantilla(frmCargarParametros& p_frm, std::initializer_list<const char*> p_lstLineas) {
        for (const char* str : p_lstLineas) {
            gestor_mi::EntradaPlantilla e = entrada(str);
            // Copied before the move in the next statement, which hands over the contents of the
            // entry.
            const QString strNombre = *e.Item(5);
            p_frm.colPlantillaForm.Add(std::move(e), strNombre);
        }
    }
    QString strIni() const { return m_dir.filePath(strU("~FicPar.ini")); }
    // The default "<falta>" tells a key that was never written from one written with an empty
    // value, which reads back as an empty string.
    QString strLeer(const char* p_strClave) const {
        return FB::INI_strLeerString(strIni(), strU("Parametros"), strU(p_strClave), strU("<falta>"));
    }

    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_registro;
    // The order matters to the tests: index 1 of a printer list is "PDF".
    ayuda_gestor_mi::ImpresorasEnUso m_impresoras{QStringList{strU("Laser 1"), strU("PDF")}};
};

TEST_F(Dialogo, FilasColocadasYOrdenDeTabulacion) {
    frmCargarParametros frm;
    EXPECT_EQ(frm.windowTitle(), strU("Cargar Parámetros"));
    EXPECT_EQ(plataforma::strRutaLocal(frm.strFicheroINI), strIni());
    Plantilla(frm, {"N|TXT|Parametros|IDIOMA|IDIOMA|4||C|TXT", "S|TXT|Parametros|FICHEROERRORES|F_ERRORES|2|||SFC",
                    "N|TXT|Parametros|IMPRESORA|IMPRESORA|5||$(PRINTER)|PRI"});
    ASSERT_TRUE(frm.booCrearControles());
    frm.show();

    // The last argument false asks for the vertical scale, used for tops and heights; the widths
    // and left positions below leave it out.
    auto intPx = [&frm](qint32 p_lng) { return tw::intPixeles(frm, p_lng, false); };
    struct Fila {
        const char* strControl;
        qint32 lngTop;
        int intTab;
    };
    // Rows stand 500 twips apart: boxes at 200, 700 and 1200, each label 50 lower. Tab numbers run
    // on from row to row, label first; the second row uses three (2, 3 and 4) because of its file
    // button, so the third starts at 5.
    const Fila kFilas[] = {
        {"lblEntradaTexto_1", 250, 0},  {"txtEntradaParametro_1", 200, 1}, {"lblEntradaTexto_2", 750, 2},
        {"txtEntradaParametro_2", 700, 3}, {"cmdEscogerFichero_2", 700, 4}, {"lblEntradaTexto_3", 1250, 5},
        {"cboLista_3", 1200, 6},
    };
    for (const Fila& f : kFilas) {
        SCOPED_TRACE(f.strControl);
        QWidget* w = frm.findChild<QWidget*>(strU(f.strControl));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->y(), intPx(f.lngTop));
        // The number is only a property stored on the widget and does not move the focus by
        // itself, so the real focus order is checked apart, further down.
        EXPECT_EQ(w->property("TabIndex").toInt(), f.intTab);
    }
    EXPECT_EQ(frm.findChild<QLabel*>(strU("lblEntradaTexto_2"))->text(), strU("FICHEROERRORES:"));
    EXPECT_EQ(frm.findChild<QPushButton*>(strU("cmdEscogerFichero_2"))->text(), strU("..."));
    // A TXT row gets no file button; only the SFC row has one.
    EXPECT_EQ(frm.findChild<QWidget*>(strU("cmdEscogerFichero_1")), nullptr);
    // The controls numbered 0 exist in the form but must stay hidden once it is shown, as the rows
    // start at 1.
    for (const char* strModelo : {"lblEntradaTexto_0", "txtEntradaParametro_0", "cmdEscogerFichero_0", "cboLista_0"})
        EXPECT_FALSE(frm.findChild<QWidget*>(strU(strModelo))->isVisible()) << strModelo;
    // The height grows with the rows: 700 + 3 * 500 = 2200 here, and 1200 for the single row of
    // the next test.
    EXPECT_EQ(frm.height(), intPx(2200));
    EXPECT_EQ(frm.width(), tw::intPixeles(frm, 10035));
    // With three rows Cancelar stands level with the last box, at 1200, and Aceptar 450 twips
    // above it.
    EXPECT_EQ(frm.findChild<QPushButton*>(strU("cmdAceptar"))->y(), intPx(750));
    EXPECT_EQ(frm.findChild<QPushButton*>(strU("cmdCancelar"))->y(), intPx(1200));
    EXPECT_EQ(frm.findChild<QPushButton*>(strU("cmdAceptar"))->x(), tw::intPixeles(frm, 8640));

    // The focus walks the rows in the tab order: box 1, box 2, its button, the list, Aceptar.
    const QStringList lstFilas{strU("txtEntradaParametro_1"), strU("txtEntradaParametro_2"), strU("cmdEscogerFichero_2"),
                               strU("cboLista_3"), strU("cmdAceptar"), strU("cmdCancelar")};
    QStringList lstFoco;
    QWidget* const wInicio = frm.findChild<QWidget*>(lstFilas.first());
    QWidget* w = wInicio;
    // The focus chain is a ring that also holds labels and inner widgets. Only the listed names
    // are kept, each the first time it is met, and the walk ends on coming back to the first box.
    do {
        if (lstFilas.contains(w->objectName()) && !lstFoco.contains(w->objectName())) lstFoco << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != wInicio);
    EXPECT_EQ(lstFoco, lstFilas);

    // The printer list is the platform's, the PDF device included.
    auto* cbo = frm.findChild<QComboBox*>(strU("cboLista_3"));
    ASSERT_EQ(cbo->count(), 2);
    EXPECT_EQ(cbo->itemText(1), strU("PDF"));
    // Leaves a picture of the dialog among the test artefacts; the test also fails if it can't be
    // saved.
    EXPECT_TRUE(frm.grab().save(QDir(strU(DIR_ARTEFACTOS)).filePath(strU("frmCargarParametros.png"))));
}

TEST_F(Dialogo, TiposSinFila) {
    frmCargarParametros frm;
    // The kind of control is compared with its case: "txt" and the empty kind get no row, only
    // "TXT" does.
    Plantilla(frm, {"N|TXT|Parametros|A|A|1|||txt", "N|TXT|Parametros|B|B|2||||", "N|TXT|Parametros|C|C|3|||TXT"});
    ASSERT_TRUE(frm.booCrearControles());
    EXPECT_NE(frm.findChild<QLineEdit*>(strU("txtEntradaParametro_1")), nullptr);
    EXPECT_EQ(frm.findChild<QLineEdit*>(strU("txtEntradaParametro_2")), nullptr);
    // Row numbers count the rows made, not the template entries: the third entry takes row 1, and
    // the Tag ties the row to it.
    EXPECT_EQ(frm.findChild<QLineEdit*>(strU("txtEntradaParametro_1"))->property("Tag").toString(), strU("C"));
    EXPECT_EQ(frm.height(), tw::intPixeles(frm, 1200, false));
    // Aceptar writes only what has a row. C was left empty and is written as an empty value, while
    // A and B don't reach the file.
    QTest::mouseClick(frm.findChild<QPushButton*>(strU("cmdAceptar")), Qt::LeftButton);
    EXPECT_EQ(strLeer("A"), strU("<falta>"));
    EXPECT_EQ(strLeer("B"), strU("<falta>"));
    EXPECT_EQ(strLeer("C"), QString());
}

TEST_F(Dialogo, ValoresMostrados) {
    // Covers a saved value, a blank one and a printer that is not installed; FALTA is left out on
    // purpose.
    ayuda_gestor_mi::strEscribirLineas(m_dir.path(), strU("~FicPar.ini"),
                                       {strU("[Parametros]"), strU("GUARDADO=antes"), strU("BLANCO=  "),
                                        strU("IMPRESORA=No instalada")});
    struct Caso {
        bool booValdef;
        const char* strFalta;
        const char* strBlanco;
    };
    // A saved value wins whether booValdef is set or not. With it set, a missing or blank value
    // takes the template's default, and "$(PRINTER)" is shown as it is written, not replaced by a
    // printer.
    for (const Caso& c : {Caso{false, "", ""}, Caso{true, "$(PRINTER)", "def"}}) {
        SCOPED_TRACE(c.booValdef);
        frmCargarParametros frm;
        frm.booValdef = c.booValdef;
        Plantilla(frm, {"N|TXT|Parametros|GUARDADO|G|1||def|TXT", "N|TXT|Parametros|FALTA|F|2||$(PRINTER)|SFC",
                        "N|TXT|Parametros|BLANCO|B|3||def|TXT", "N|TXT|Parametros|IMPRESORA|I|4||Laser 1|PRI"});
        ASSERT_TRUE(frm.booCrearControles());
        EXPECT_EQ(frm.findChild<QLineEdit*>(strU("txtEntradaParametro_1"))->text(), strU("antes"));
        EXPECT_EQ(frm.findChild<QLineEdit*>(strU("txtEntradaParametro_2"))->text(), strU(c.strFalta));
        EXPECT_EQ(frm.findChild<QLineEdit*>(strU("txtEntradaParametro_3"))->text(), strU(c.strBlanco));
        // A list never takes the template's default; a printer that is not installed stays in its text.
        EXPECT_EQ(frm.findChild<QComboBox*>(strU("cboLista_4"))->currentText(), strU("No instalada"));
    }
}

TEST_F(Dialogo, AceptarGrabaYCancelarNo) {
    // Cancelar goes first, while the file has no values yet: after Aceptar has written them,
    // "<falta>" could no longer show that nothing was saved.
    for (bool booAceptar : {false, true}) {
        SCOPED_TRACE(booAceptar);
        frmCargarParametros frm;
        Plantilla(frm, {"N|TXT|Parametros|IDIOMA|IDIOMA|4||C|TXT", "N|TXT|Parametros|IMPRESORA|IMPRESORA|5|||PRI"});
        ASSERT_TRUE(frm.booCrearControles());
        frm.show();
        frm.findChild<QLineEdit*>(strU("txtEntradaParametro_1"))->setText(strU("E"));
        frm.findChild<QComboBox*>(strU("cboLista_2"))->setCurrentIndex(1);
        QTest::mouseClick(frm.findChild<QPushButton*>(booAceptar ? strU("cmdAceptar") : strU("cmdCancelar")),
                          Qt::LeftButton);
        EXPECT_EQ(frm.booAceptar, booAceptar);
        EXPECT_FALSE(frm.isVisible());
        EXPECT_EQ(strLeer("IDIOMA"), booAceptar ? strU("E") : strU("<falta>"));
        EXPECT_EQ(strLeer("IMPRESORA"), booAceptar ? strU("PDF") : strU("<falta>"));
        // The collection is filled only on Aceptar, with one value for each of the two rows.
        EXPECT_EQ(frm.colValores.Count(), booAceptar ? 2 : 0);
    }
    // The close box acts as Cancelar.
    frmCargarParametros frm;
    // Set beforehand so that the check proves the close box clears it, not just that it started
    // false.
    frm.booAceptar = true;
    frm.show();
    frm.close();
    EXPECT_FALSE(frm.booAceptar);
}

TEST_F(Dialogo, BotonDeFicheroLlenaSoloSuFila) {
    // The scripted answers are used up in order: the first click gets the path, the second the
    // cancel.
    plataforma::GuionDialogosFicherosEnUso dialogos;
    dialogos->Elegir(strU("/datos/entrada.txt"));
    dialogos->Cancelar();
    frmCargarParametros frm;
    Plantilla(frm, {"N|TXT|Parametros|A|A|1|||SFC", "N|TXT|Parametros|B|B|2|||SFC"});
    ASSERT_TRUE(frm.booCrearControles());
    // Typed text in the other row, to show that the button of row 2 does not touch row 1 and that
    // a cancelled choice does not clear it.
    frm.findChild<QLineEdit*>(strU("txtEntradaParametro_1"))->setText(strU("sigue"));
    QTest::mouseClick(frm.findChild<QPushButton*>(strU("cmdEscogerFichero_2")), Qt::LeftButton);
    EXPECT_EQ(frm.findChild<QLineEdit*>(strU("txtEntradaParametro_2"))->text(), strU("/datos/entrada.txt"));
    EXPECT_EQ(frm.findChild<QLineEdit*>(strU("txtEntradaParametro_1"))->text(), strU("sigue"));
    // Cancelling the file dialog leaves the row as it was.
    QTest::mouseClick(frm.findChild<QPushButton*>(strU("cmdEscogerFichero_1")), Qt::LeftButton);
    EXPECT_EQ(frm.findChild<QLineEdit*>(strU("txtEntradaParametro_1"))->text(), strU("sigue"));
    // Both clicks must have opened a dialog, the cancelled one too. The details are checked on the
    // first: one filter for all files and no starting folder.
    ASSERT_EQ(dialogos->Peticiones().size(), 2);
    const plataforma::PeticionAbrirFichero& p = dialogos->Peticiones().first();
    EXPECT_EQ(p.strTitulo, strU("Seleccione un Archivo"));
    ASSERT_EQ(p.lstFiltros.size(), 1);
    EXPECT_EQ(p.lstFiltros.first().lstPatrones, QStringList{strU("*.*")});
    EXPECT_EQ(p.strInicio, QString());
}

// 64 rows are the most the dialog builds. One more makes booCrearControles return false with a
// single message.
TEST_F(Dialogo, MasDeSesentaYCuatroFilas) {
    for (int intFilas : {64, 65}) {
        SCOPED_TRACE(intFilas);
        m_registro->Limpiar();
        frmCargarParametros frm;
        for (int i = 1; i <= intFilas; ++i) {
            // A different name for each entry, since it is also the entry's key in the collection.
            const QString strNombre = strU("P") + QString::number(i);
            // The joined string lives until the end of this statement, so the pointer from c_str()
            // stays valid while entrada reads it.
            gestor_mi::EntradaPlantilla e =
                entrada(("N|TXT|Parametros|" + strNombre.toStdString() + "|" + strNombre.toStdString() + "|1|||TXT").c_str());
            frm.colPlantillaForm.Add(std::move(e), strNombre);
        }
        EXPECT_EQ(frm.booCrearControles(), intFilas == 64);
        if (intFilas == 65) {
            // Checked with ASSERT because the next lines read the last message, which must exist.
            ASSERT_EQ(m_registro->Count(), 1);
            EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("booCrearControles"));
            EXPECT_EQ(m_registro->Ultimo().botones, plataforma::Botones::AceptarCancelar);
        } else {
            EXPECT_EQ(m_registro->Count(), 0);
        }
    }
}

}  // namespace
