// The network folder window: the folder typed, trimmed and created; the refusals that keep it open;
// the folder chooser behind "Examinar"; and how it closes without a folder.

#include "programa/F_RUTA_BD.h"

#include "acciones_ventanas.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace acciones_ventanas;
using programa::F_RUTA_BD;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::lstTitulos;

namespace {

// Drives F_RUTA_BD as a user would and checks what it leaves on disk, in its getters and in the
// message record. A test usually hands Guion a list of steps first; frm.intMostrar() then opens
// the window and the steps run inside it, so results are read only after it returns. SetUp points
// HOME at "casa" under a temporary folder before a test builds its form. Members are destroyed in
// reverse order, so m_dir goes last, after everything that relies on its path.
class RutaBD : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(strRuta("casa/Compartida")));
        m_casa = std::make_unique<EntornoEnUso>("HOME", strRuta("casa"));
    }
    // Cleaned once here, so the paths the window returns can be compared as plain text.
    // strRuta("Red") is the temporary folder followed by "/Red"; it creates nothing.
    QString strRuta(const char* p_sz) const { return QDir::cleanPath(m_dir.path()) + "/" + QString::fromUtf8(p_sz); }

    QTemporaryDir m_dir;
    std::unique_ptr<EntornoEnUso> m_casa;
    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::GuionVentanasEnUso m_guion;
};

// Each refusal keeps the window open with the typed text; the accepted folder is made with every
// missing level, keeps its case and loses one trailing separator.
TEST_F(RutaBD, AceptarRehusaYCreaLaCarpeta) {
    // A plain file cannot hold a folder, so creating "fichero.txt/Datos" below it fails whatever
    // permissions the user has.
    ASSERT_TRUE(booEscribirFichero(strRuta("fichero.txt"), "no es carpeta"));
    const QString strImposible = strRuta("fichero.txt/Datos");
    // Neither "Red" nor "Datos Comunes" exists yet, so accepting has two levels to create.
    const QString strNueva = strRuta("Red/Datos Comunes");
    bool booFocoEnTexto = false;
    F_RUTA_BD frm;
    // The last text needs both clean-ups: "  X/  " loses its outer spaces, which leaves the
    // separator at the end, and then becomes "X". Trailing spaces left in place would hide that
    // separator.
    Guion(*m_guion, {
                        Fotografiar("F_RUTA_BD"),
                        Escribir("F_RUTA_BD", "txtRuta", "   "),
                        Pulsar("F_RUTA_BD", "cmdAceptar"),
                        Mirar("F_RUTA_BD",
                              [&booFocoEnTexto](QDialog& p_dlg) {
                                  // Focus has to be read while the window is still open, straight
                                  // after the first refusal.
                                  booFocoEnTexto =
                                      QApplication::focusWidget() == p_dlg.findChild<QLineEdit*>("txtRuta");
                              }),
                        Escribir("F_RUTA_BD", "txtRuta", strImposible),
                        Pulsar("F_RUTA_BD", "cmdAceptar"),
                        Escribir("F_RUTA_BD", "txtRuta", "  " + strNueva + "/  "),
                        Pulsar("F_RUTA_BD", "cmdAceptar"),
                    });
    EXPECT_EQ(frm.intMostrar(), QDialog::Accepted);
    EXPECT_EQ(m_guion->intDesatendidas(), 0);
    EXPECT_TRUE(booFocoEnTexto);
    // An ASSERT, because entries 0 and 1 are indexed below. Two entries for three presses also
    // show that the accepted one raises no message.
    ASSERT_EQ(m_registro->Count(), 2);
    EXPECT_EQ(m_registro->Mensajes()[0].strTexto, "Debe especificar la ruta.");
    EXPECT_EQ(m_registro->Mensajes()[0].strTitulo, QString());
    EXPECT_EQ(m_registro->Mensajes()[0].icono, plataforma::Icono::Informacion);
    EXPECT_EQ(m_registro->Mensajes()[1].strTexto, "No se ha podido crear la carpeta " + strImposible);
    EXPECT_EQ(m_registro->Mensajes()[1].strTitulo, "Buscar Base de Datos");
    EXPECT_EQ(m_registro->Mensajes()[1].icono, plataforma::Icono::Informacion);
    EXPECT_TRUE(frm.booAceptado());
    EXPECT_EQ(frm.strRuta(), strNueva);
    EXPECT_TRUE(QFileInfo(strNueva).isDir());
    // The listing gives the name as stored on disk, so a stray space, a changed case or a second
    // folder would show up here.
    EXPECT_EQ(QDir(strRuta("Red")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Datos Comunes"});
}

// A folder written with a trailing backslash loses it as well.
TEST_F(RutaBD, BarraInvertidaFinal) {
    F_RUTA_BD frm;
    // On Unix-like systems a backslash is a legal character in a name, so keeping it would create
    // a different folder from "Red".
    Guion(*m_guion, {Escribir("F_RUTA_BD", "txtRuta", strRuta("Red") + "\\"), Pulsar("F_RUTA_BD", "cmdAceptar")});
    EXPECT_EQ(frm.intMostrar(), QDialog::Accepted);
    EXPECT_EQ(frm.strRuta(), strRuta("Red"));
    EXPECT_TRUE(QFileInfo(strRuta("Red")).isDir());
}

// "Examinar" opens the chooser on the home folder; a folder chosen there fills the text box, a
// cancelled chooser leaves it as it was.
TEST_F(RutaBD, ExaminarLlenaElTexto) {
    F_RUTA_BD frm;
    QString strTrasElegir, strTrasCancelar;
    // Builds a step that reads the text box when the script reaches it, not when the script is
    // written. It writes through a reference, so the target string must outlive intMostrar().
    auto leer = [](QString& p_str) {
        return Mirar("F_RUTA_BD", [&p_str](QDialog& p_dlg) { p_str = p_dlg.findChild<QLineEdit*>("txtRuta")->text(); });
    };
    // No folder is clicked in the first chooser, so "Cmd_0" accepts the one it opened on.
    Guion(*m_guion, {
                        Pulsar("F_RUTA_BD", "cmdExaminar"),
                        Pulsar("F_SELECDIRECT", "Cmd_0"),
                        leer(strTrasElegir),
                        Pulsar("F_RUTA_BD", "cmdExaminar"),
                        Pulsar("F_SELECDIRECT", "Cmd_1"),
                        leer(strTrasCancelar),
                        Pulsar("F_RUTA_BD", "cmdCancelar"),
                    });
    EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
    EXPECT_EQ(m_guion->lstNombres(), (QStringList{"F_RUTA_BD", "F_SELECDIRECT", "F_SELECDIRECT"}));
    EXPECT_EQ(m_guion->Ventanas()[1].strTitulo, "Seleccionar directorio");
    EXPECT_EQ(strTrasElegir, strRuta("casa"));
    EXPECT_EQ(strTrasCancelar, strRuta("casa"));
    EXPECT_FALSE(frm.booAceptado());
    // The text box held a folder by then, but cancelling hands none over.
    EXPECT_EQ(frm.strRuta(), QString());
}

// Escape, the window manager's close and the unattended answer are all "&Cancelar".
TEST_F(RutaBD, SinCarpetaAlCancelar) {
    {
        // "Otra" does not exist beforehand, so the check at the end can tell that cancelling
        // created nothing.
        F_RUTA_BD frm;
        Guion(*m_guion, {Escribir("F_RUTA_BD", "txtRuta", strRuta("Otra")),
                         [](QDialog& p_dlg) { QTest::keyClick(&p_dlg, Qt::Key_Escape); }});
        EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
        EXPECT_FALSE(frm.booAceptado());
    }
    {
        F_RUTA_BD frm;
        Guion(*m_guion, {[](QDialog& p_dlg) { p_dlg.close(); }});
        EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
    }
    QStringList lstLineas;
    {
        // Inside this block the unattended service answers the window in place of the script, and
        // the lambda collects the line it reports.
        const plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasDesatendidas> servicio(
            [&lstLineas](const QString& p_str) { lstLineas.append(p_str); });
        F_RUTA_BD frm;
        EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
        EXPECT_FALSE(frm.booAceptado());
    }
    EXPECT_EQ(lstLineas, QStringList{QString::fromUtf8("ventana: Instalación en Red: Cancelar")});
    EXPECT_FALSE(QFileInfo::exists(strRuta("Otra")));
    EXPECT_EQ(m_guion->intDesatendidas(), 0);
    // The record is shared by the three blocks, so this covers each way of closing.
    EXPECT_EQ(m_registro->Count(), 0);
}

}  // namespace
