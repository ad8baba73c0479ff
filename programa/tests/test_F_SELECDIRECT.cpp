// The folder chooser: its texts in both languages, where it starts, the drive list, a click on a folder,
// the new folder, and the shortened path of its label.

#include "programa/F_SELECDIRECT.h"

#include "acciones_ventanas.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

using namespace acciones_ventanas;
using programa::F_SELECDIRECT;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// Runs the folder chooser through scripted steps and compares what it shows while open with what
// it returns once closed. Guion receives the steps, intMostrar() runs them inside the modal
// window, and afterwards booAceptado() and strPath() give the outcome. Starting path and language
// are set on the form before it is shown. The fixture supplies a temporary home folder, so drives
// and folders are known in advance, while the shortening rule is also tested alone, without a
// window. Texts are looked up by object name through the helper here.
QString strTexto(QDialog& p_dlg, const char* p_szNombre) {
    // findChild matches the type as well as the name, so the name is tried as a label first and
    // then as a button.
    if (auto* p = p_dlg.findChild<QLabel*>(QString::fromLatin1(p_szNombre))) return p->text();
    if (auto* p = p_dlg.findChild<QAbstractButton*>(QString::fromLatin1(p_szNombre))) return p->text();
    // A missing control yields this marker, which makes the comparison fail with a readable text
    // instead of dereferencing null.
    return QStringLiteral("<no está>");
}

// The home folder (the first drive) is a temporary one with two folders in it.
class SelecDirect : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(strCasa() + "/Alfa"));
        ASSERT_TRUE(QDir().mkpath(strCasa() + "/Beta"));
        ASSERT_TRUE(QDir().mkpath(strFuera()));
        // Done last in SetUp, when the folder exists, and before a test body builds its form.
        m_casa = std::make_unique<EntornoEnUso>("HOME", strCasa());
    }
    QString strCasa() const { return QDir::cleanPath(m_dir.path()) + "/casa"; }
    // A sibling of "casa" in the same temporary folder: its last name is also "casa", but it does
    // not lie under strCasa().
    QString strFuera() const { return QDir::cleanPath(m_dir.path()) + "/fuera/de/casa"; }

    // Declared first so that it is destroyed last: the folder is removed after HOME's holder and
    // the script are gone.
    QTemporaryDir m_dir;
    std::unique_ptr<EntornoEnUso> m_casa;
    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::GuionVentanasEnUso m_guion;
};

TEST_F(SelecDirect, TextosEnCastellanoYEnEuskera) {
    struct Caso {
        const char* strIdioma;
        bool booCastellano;
    };
    // The code is accepted in either case for Spanish, "C" or "c", while "E" gives Basque.
    const Caso kCasos[] = {{"C", true}, {"c", true}, {"E", false}, {"", false}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strIdioma);
        const bool booC = c.booCastellano;
        F_SELECDIRECT frm;
        frm.strIdioma(QString::fromLatin1(c.strIdioma));
        // Pressing "Cmd_2" opens the name box on top of the chooser, so the "InputBox" step runs
        // while the chooser waits below. Once that box closes, "Cmd_1" cancels the chooser and
        // ends the round.
        Guion(*m_guion, {
                            Mirar("F_SELECDIRECT",
                                  [booC](QDialog& p_dlg) {
                                      EXPECT_EQ(p_dlg.windowTitle(),
                                                booC ? "Seleccionar directorio" : "Aukeratu Direktorioa");
                                      EXPECT_EQ(strTexto(p_dlg, "Lbl_0"),
                                                booC ? "Unidad o carpeta destino:" : "Destinoko unitatea edo karpeta:");
                                      EXPECT_EQ(strTexto(p_dlg, "Lbl_2"), booC ? "Unidades" : "Unitateak");
                                      EXPECT_EQ(strTexto(p_dlg, "Cmd_0"), booC ? "Seleccionar" : "Aukeratu");
                                      EXPECT_EQ(strTexto(p_dlg, "Cmd_1"), booC ? "Cancelar" : "Utzi");
                                      EXPECT_EQ(strTexto(p_dlg, "Cmd_2"), booC ? "Crear Carpeta" : "Sortu Karpeta");
                                  }),
                            Pulsar("F_SELECDIRECT", "Cmd_2"),
                            Mirar("InputBox",
                                  [booC](QDialog& p_dlg) {
                                      auto* pCaja = qobject_cast<QInputDialog*>(&p_dlg);
                                      // A failed ASSERT leaves only this lambda, not the whole
                                      // test, so the reject() at its end would be skipped.
                                      ASSERT_TRUE(pCaja);
                                      EXPECT_EQ(pCaja->windowTitle(), booC ? "Crear Carpeta" : "Sortu Karpeta");
                                      EXPECT_EQ(pCaja->labelText(), booC ? "Escriba el nombre de la nueva carpeta"
                                                                         : "Idatzi karpeta berriaren izena");
                                      // Its buttons as the user sees them, in the window's language.
                                      QStringList lstBotones;
                                      // findChildren also returns hidden buttons, hence the
                                      // visibility test. The comparison covers order and mnemonics
                                      // too.
                                      for (const QAbstractButton* pBoton : pCaja->findChildren<QPushButton*>())
                                          if (pBoton->isVisible()) lstBotones.append(pBoton->text());
                                      EXPECT_EQ(lstBotones, booC ? (QStringList{"&Aceptar", "&Cancelar"})
                                                                 : (QStringList{"&Ados", "&Utzi"}));
                                      // The name depends on the language shown, not on the code,
                                      // so "C" and "c" write the same picture and the later round
                                      // replaces the earlier.
                                      const QString strFoto = QStringLiteral(DIR_ARTEFACTOS "/InputBox_CrearCarpeta_") +
                                                              (booC ? "C" : "E") + QStringLiteral(".png");
                                      // Saving does not create directories: DIR_ARTEFACTOS must
                                      // already exist and be writable, or the test fails here with
                                      // the path printed.
                                      EXPECT_TRUE(pCaja->grab().save(strFoto)) << strFoto.toStdString();
                                      pCaja->reject();
                                  }),
                            Pulsar("F_SELECDIRECT", "Cmd_1"),
                        });
        EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
        EXPECT_FALSE(frm.booAceptado());
        EXPECT_EQ(frm.strPath(), QString());
    }
    // Checked after the loop, so it covers all the rounds.
    EXPECT_EQ(m_guion->intDesatendidas(), 0);
    EXPECT_EQ(m_registro->Count(), 0);
}

// Without a starting path it opens on the first drive, the home folder; the drive list offers the home
// folder and the root, and choosing the root moves the folder list there.
TEST_F(SelecDirect, EmpiezaEnLaCarpetaPersonalYCambiaDeUnidad) {
    F_SELECDIRECT frm;
    QStringList lstUnidades;
    Guion(*m_guion, {
                        Mirar("F_SELECDIRECT",
                              [&](QDialog& p_dlg) {
                                  auto* pUnidades = p_dlg.findChild<QComboBox*>("DriveListBox");
                                  ASSERT_TRUE(pUnidades);
                                  for (int i = 0; i < pUnidades->count(); ++i)
                                      lstUnidades.append(pUnidades->itemText(i));
                                  // Position 0 is the home folder and position 1 the root, as the
                                  // list compared at the end confirms.
                                  EXPECT_EQ(pUnidades->currentIndex(), 0);
                                  EXPECT_EQ(frm.strRutaDir(), strCasa());
                                  // The label may show a long path shortened, so it is compared
                                  // through booMuestraRuta and not for equality.
                                  EXPECT_PRED2(booMuestraRuta, strTexto(p_dlg, "Lbl_1"), strCasa());
                                  // The change signal is delivered before setCurrentIndex returns,
                                  // so folder and label can be read on the next lines without
                                  // waiting. The root has no names to drop, which allows an exact
                                  // comparison.
                                  pUnidades->setCurrentIndex(1);
                                  EXPECT_EQ(frm.strRutaDir(), "/");
                                  EXPECT_EQ(strTexto(p_dlg, "Lbl_1"), "/");
                              }),
                        Pulsar("F_SELECDIRECT", "Cmd_0"),
                    });
    EXPECT_EQ(frm.intMostrar(), QDialog::Accepted);
    EXPECT_EQ(lstUnidades, (QStringList{strCasa(), "/"}));
    EXPECT_TRUE(frm.booAceptado());
    // No folder was clicked, so the result comes from the drive change alone.
    EXPECT_EQ(frm.strPath(), "/");
}

// A starting path takes its drive (the root for a folder outside the home folder); one that is no
// folder leaves the list on its drive after a "Form Load" box.
TEST_F(SelecDirect, RutaInicial) {
    {
        F_SELECDIRECT frm;
        frm.strArchivoDefecto(strFuera());
        Guion(*m_guion, {Pulsar("F_SELECDIRECT", "Cmd_0")});
        EXPECT_EQ(frm.intMostrar(), QDialog::Accepted);
        // The form is a local object and outlives its closing, so its controls can still be
        // inspected. The drive is the root, yet the path returned is the full starting folder.
        EXPECT_EQ(frm.findChild<QComboBox*>("DriveListBox")->currentData().toString(), "/");
        EXPECT_EQ(frm.strPath(), strFuera());
        EXPECT_EQ(m_registro->Count(), 0);
    }
    F_SELECDIRECT frm;
    // The missing folder lies under the home folder, so the fallback is the home drive and not the
    // root.
    frm.strArchivoDefecto(strCasa() + "/NoEsta");
    Guion(*m_guion, {Pulsar("F_SELECDIRECT", "Cmd_0")});
    EXPECT_EQ(frm.intMostrar(), QDialog::Accepted);
    EXPECT_EQ(frm.strPath(), strCasa());
    // The first form left the record empty, so this single title belongs to the second.
    EXPECT_EQ(lstTitulos(m_registro), QStringList{"Form Load"});
    EXPECT_EQ(m_registro->Ultimo().strTexto, "No se ha encontrado la ruta de acceso");
}

// A click on a folder shows it in the label and opens it.
TEST_F(SelecDirect, ClicEnUnaCarpeta) {
    F_SELECDIRECT frm;
    Guion(*m_guion, {
                        Mirar("F_SELECDIRECT",
                              [&](QDialog& p_dlg) {
                                  auto* pDir = p_dlg.findChild<QTreeView*>("Dir");
                                  ASSERT_TRUE(pDir);
                                  QModelIndex indice;
                                  // The folder list reads the disk in the background.
                                  ASSERT_TRUE(QTest::qWaitFor([&]() {
                                      // Only rows already loaded are counted, so the search is
                                      // repeated on each poll until "Beta" turns up. Starting from
                                      // rootIndex() limits it to the folder on display.
                                      for (int i = 0; i < pDir->model()->rowCount(pDir->rootIndex()); ++i) {
                                          const QModelIndex idx = pDir->model()->index(i, 0, pDir->rootIndex());
                                          if (idx.data().toString() == "Beta") indice = idx;
                                      }
                                      // A valid index is not enough: until the view has laid out
                                      // the row its rectangle is empty, and there would be no
                                      // centre to click.
                                      return indice.isValid() && pDir->visualRect(indice).isValid();
                                  }, soporte_pruebas::kMsGuardaCuelgue));
                                  // The click goes to the viewport because visualRect() gives
                                  // viewport coordinates. One click has to be enough, with no
                                  // double click.
                                  QTest::mouseClick(pDir->viewport(), Qt::LeftButton, {},
                                                    pDir->visualRect(indice).center());
                                  EXPECT_PRED2(booMuestraRuta, strTexto(p_dlg, "Lbl_1"), strCasa() + "/Beta");
                                  EXPECT_EQ(frm.strRutaDir(), strCasa() + "/Beta");
                              }),
                        Pulsar("F_SELECDIRECT", "Cmd_0"),
                    });
    EXPECT_EQ(frm.intMostrar(), QDialog::Accepted);
    EXPECT_EQ(frm.strPath(), strCasa() + "/Beta");
}

// "Crear Carpeta" makes the folder named as typed inside the folder list's path and moves there; a
// cancelled box or a blank name makes nothing.
TEST_F(SelecDirect, CrearCarpeta) {
    // Builds the step that answers one name box. Name and flag are captured by copy, because the
    // step runs long after the temporary passed as the name has gone.
    auto responder = [](const QString& p_strNombre, bool p_booAceptar) {
        return Mirar("InputBox", [p_strNombre, p_booAceptar](QDialog& p_dlg) {
            auto* pCaja = qobject_cast<QInputDialog*>(&p_dlg);
            ASSERT_TRUE(pCaja);
            auto* pTexto = pCaja->findChild<QLineEdit*>();
            ASSERT_TRUE(pTexto);
            // The name is typed even when the box is then cancelled, so that case proves that
            // typed text is discarded.
            QTest::keyClicks(pTexto, p_strNombre);
            if (p_booAceptar)
                QTest::keyClick(pTexto, Qt::Key_Return);
            else
                pCaja->reject();
        });
    };
    F_SELECDIRECT frm;
    // "Alfa" starts empty, so whatever is listed in it later was made by the chooser.
    frm.strArchivoDefecto(strCasa() + "/Alfa");
    Guion(*m_guion, {
                        Pulsar("F_SELECDIRECT", "Cmd_2"),
                        responder("Cancelada", false),
                        Pulsar("F_SELECDIRECT", "Cmd_2"),
                        responder("   ", true),
                        Mirar("F_SELECDIRECT",
                              [&](QDialog&) {
                                  // Read between rounds, with the window still open: neither the
                                  // cancelled name nor the three accepted spaces has made a folder
                                  // or moved the list.
                                  EXPECT_EQ(QDir(strCasa() + "/Alfa").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                                            QStringList());
                                  EXPECT_EQ(frm.strRutaDir(), strCasa() + "/Alfa");
                              }),
                        Pulsar("F_SELECDIRECT", "Cmd_2"),
                        responder("Nueva Carpeta", true),
                        Mirar("F_SELECDIRECT",
                              [&](QDialog& p_dlg) {
                                  EXPECT_PRED2(booMuestraRuta, strTexto(p_dlg, "Lbl_1"),
                                               strCasa() + "/Alfa/Nueva Carpeta");
                              }),
                        Fotografiar("F_SELECDIRECT"),
                        Pulsar("F_SELECDIRECT", "Cmd_0"),
                    });
    EXPECT_EQ(frm.intMostrar(), QDialog::Accepted);
    // One box for each press of "Cmd_2": the blank name does not make the question come back.
    EXPECT_EQ(m_guion->lstNombres(), (QStringList{"F_SELECDIRECT", "InputBox", "InputBox", "InputBox"}));
    EXPECT_TRUE(QFileInfo(strCasa() + "/Alfa/Nueva Carpeta").isDir());
    EXPECT_EQ(QDir(strCasa() + "/Alfa").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Nueva Carpeta"});
    // "Cmd_0" returns the new folder although nobody clicked it, because creating it already moved
    // the list there.
    EXPECT_EQ(frm.strPath(), strCasa() + "/Alfa/Nueva Carpeta");
    // The blank name is passed over without a message.
    EXPECT_EQ(m_registro->Count(), 0);
}

// The label keeps the text up to the first separator and the last name; the names between go from the
// left, one by one, until the text fits.
TEST(strAbreviarRuta, DeIzquierdaADerechaHastaQueCabe) {
    struct Caso {
        const char* strRuta;
        char chrSeparador;
        // The largest number of characters taken as fitting, which stands in for the label's width
        // in pixels.
        int intCabe;
        const char* strMostrada;
    };
    // The whole path has 23 characters. With room for 21, replacing "home" gives exactly 21 and
    // stops. With room for 18 that is still too long, so "usuario" goes too, leaving 16. The other
    // path goes from 26 to 20 on losing "Archivos": enough for 22 but not for 19, where "Programa"
    // is dropped as well. "/solo" and "sinseparador" have no names in between, so they stay whole
    // even when too long.
    const Caso kCasos[] = {
        {"/home/usuario/datos/red", '/', 100, "/home/usuario/datos/red"},  // fits as it is
        {"/home/usuario/datos/red", '/', 21, "/../usuario/datos/red"},
        {"/home/usuario/datos/red", '/', 18, "/../../datos/red"},
        {"/home/usuario/datos/red", '/', 1, "/../../../red"},  // never fits: the last name stays
        {"C:\\Archivos\\Programa\\Datos", '\\', 19, "C:\\..\\..\\Datos"},
        {"C:\\Archivos\\Programa\\Datos", '\\', 22, "C:\\..\\Programa\\Datos"},
        {"/solo", '/', 1, "/solo"},
        {"sinseparador", '/', 1, "sinseparador"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRuta);
        const int intCabe = c.intCabe;
        // The function takes the question "does it fit?" as a callable, so this test can count
        // characters without needing a font or a window.
        EXPECT_EQ(programa::strAbreviarRuta(QString::fromLatin1(c.strRuta), QLatin1Char(c.chrSeparador),
                                            [intCabe](const QString& p_str) { return p_str.size() <= intCabe; }),
                  QString::fromLatin1(c.strMostrada));
    }
}

// In the window the label's own width decides.
TEST_F(SelecDirect, RutaLargaAbreviadaEnLaEtiqueta) {
    const QString strLarga = strCasa() + "/una carpeta de nombre bastante largo/y otra que tampoco es corta/Final";
    // The folder must really exist, since a starting path that is no folder would raise the "Form
    // Load" box and open elsewhere.
    ASSERT_TRUE(QDir().mkpath(strLarga));
    F_SELECDIRECT frm;
    frm.strArchivoDefecto(strLarga);
    Guion(*m_guion, {
                        Mirar("F_SELECDIRECT",
                              [&strLarga](QDialog& p_dlg) {
                                  auto* pEtiqueta = p_dlg.findChild<QLabel*>("Lbl_1");
                                  auto* pMarco = p_dlg.findChild<QWidget*>("fraRuta");
                                  ASSERT_TRUE(pEtiqueta && pMarco);
                                  // The start shows that at least the first name was replaced, and
                                  // the end that the last one survived.
                                  EXPECT_TRUE(pEtiqueta->text().startsWith("/../")) << pEtiqueta->text().toStdString();
                                  EXPECT_TRUE(pEtiqueta->text().endsWith("/Final")) << pEtiqueta->text().toStdString();
                                  EXPECT_PRED2(booMuestraRuta, pEtiqueta->text(), strLarga);
                                  // Measured in pixels with the label's own font, so the limit
                                  // holds whatever font the platform picks.
                                  EXPECT_LE(pEtiqueta->fontMetrics().horizontalAdvance(pEtiqueta->text()),
                                            pMarco->width());
                                  // Text that fits is not enough if the label itself reaches too
                                  // far, so its right edge is checked as well.
                                  EXPECT_LE(pEtiqueta->geometry().right(), pMarco->width());
                              }),
                        Pulsar("F_SELECDIRECT", "Cmd_1"),
                    });
    EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
    EXPECT_FALSE(frm.booAceptado());
}

}  // namespace
