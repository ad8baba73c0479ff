// The window that asks where last year's database is: its texts, the refusals that keep it open, the
// file dialog behind "Examinar", and how it closes without a file.

#include "programa/F_BUSCAR_BD.h"

#include "acciones_ventanas.h"
#include "plataforma/DialogosFicheros.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace acciones_ventanas;
using programa::F_BUSCAR_BD;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::strU;

namespace {

// Drives the database search window through scripts of user actions and checks what it shows,
// which files it refuses and what it answers. Each test prepares a window with last year's path,
// queues the actions and then calls intMostrar, which plays them and returns once the window
// closes. What an action sees in the open window is copied into local variables and checked
// afterwards, together with the logs of messages, windows and file requests. The files live in a
// temporary folder that belongs to the test. This caption is expected on the window and on its
// message boxes alike.
const QString kCaption = strU("Modelo 582 - Recuperación de datos de la versión anterior.");

class BuscarBD : public ::testing::Test {
protected:
    // Writes the database that Preparar later names. One letter of content is enough: the tests
    // accept such a file, so only its presence and name count here.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(booEscribirFichero(strRuta("2004/QH582W04.mdb"), "x"));
    }
    // Gives the full path and creates its folder, but not the file. For "nada/QH582W04.mdb" the
    // folder nada then exists and the file does not, which is how a test gets a missing file.
    QString strRuta(const char* p_sz) const {
        const QString str = QDir::cleanPath(m_dir.path()) + "/" + strU(p_sz);
        QDir().mkpath(str.left(str.lastIndexOf('/')));
        return str;
    }
    // With an argument these calls set a value; strBDE() without one reads the answer back. The
    // path set here is also what strBDE() must still give after a cancel.
    void Preparar(F_BUSCAR_BD& p_frm) const {
        p_frm.strAplicacion(strU("Modelo 582"));
        p_frm.strBDE(strRuta("2004/QH582W04.mdb"));
    }
    // Only builds the action; the text is read when the script reaches it. The string is held by
    // reference and so must outlive intMostrar.
    static plataforma::AccionVentana Leer(QString& p_str) {
        return Mirar("F_BUSCAR_BD",
                     [&p_str](QDialog& p_dlg) { p_str = p_dlg.findChild<QLineEdit*>("txtRuta")->text(); });
    }

    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::GuionVentanasEnUso m_guion;
    plataforma::GuionDialogosFicherosEnUso m_dialogos;
};

TEST_F(BuscarBD, TextosAlCargar) {
    F_BUSCAR_BD frm;
    Preparar(frm);
    // Descriptions and patterns alternate between the bars, so these four parts make two filters.
    // The space before the third bar belongs to the description.
    EXPECT_EQ(frm.strFiltro(), strU("Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb"));
    EXPECT_EQ(frm.strErrorNombreFichero(), strU("Nombre de Fichero incorrecto."));
    EXPECT_EQ(frm.strErrorFicheroInexistente(), strU("No existe el fichero."));
    QString strMensaje, strNota, strTexto;
    bool booTamanoFijo = false, booSinMinMax = false;
    // Neither action closes the window, so the script's unattended answer ends it, as Rejected.
    Guion(*m_guion, {Fotografiar("F_BUSCAR_BD"), Mirar("F_BUSCAR_BD", [&](QDialog& p_dlg) {
                         strMensaje = p_dlg.findChild<QLabel*>("lblMensaje")->text();
                         strNota = p_dlg.findChild<QLabel*>("lblNota")->text();
                         strTexto = p_dlg.findChild<QLineEdit*>("txtRuta")->text();
                         // Equal minimum and maximum sizes are how Qt fixes the size of a window.
                         booTamanoFijo = p_dlg.minimumSize() == p_dlg.maximumSize();
                         booSinMinMax =
                             !(p_dlg.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
                     })});
    EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
    ASSERT_EQ(m_guion->Ventanas().size(), 1);
    EXPECT_EQ(m_guion->Ventanas()[0].strTitulo, kCaption);
    EXPECT_EQ(strMensaje, strU("Indique la ubicación del archivo QH582W04.mdb si desea importar los datos que tenía "
                               "grabados en la versión anterior."));
    EXPECT_EQ(strNota, strU("Nota: sólo podrá ejecutar este proceso en este momento. "));
    EXPECT_EQ(strTexto, strRuta("2004/QH582W04.mdb"));
    EXPECT_TRUE(booTamanoFijo);
    EXPECT_TRUE(booSinMinMax);
    EXPECT_EQ(m_registro->Count(), 0);
}

// A missing file and a file of another name are refused with the window open; the right name in
// another case and another folder is accepted and becomes the answer.
TEST_F(BuscarBD, AceptarRehusaYAcepta) {
    // A file that exists under the wrong name, so the refusal can only come from the name.
    ASSERT_TRUE(booEscribirFichero(strRuta("otra/OTRO.mdb"), "x"));
    ASSERT_TRUE(booEscribirFichero(strRuta("otra/qh582w04.mdb"), "x"));
    F_BUSCAR_BD frm;
    Preparar(frm);
    bool booFocoEnTexto = false;
    // Three refused attempts and then a good one, each typed into the same open window: a missing
    // file, blanks only, another name, and the right name in lower case with a space at each end.
    Guion(*m_guion, {
                        Escribir("F_BUSCAR_BD", "txtRuta", strRuta("nada/QH582W04.mdb")),
                        Pulsar("F_BUSCAR_BD", "cmdAceptar"),
                        Mirar("F_BUSCAR_BD",
                              [&booFocoEnTexto](QDialog& p_dlg) {
                                  // Looked at right after the first refusal, before the next
                                  // typing could move the focus there by itself.
                                  booFocoEnTexto =
                                      QApplication::focusWidget() == p_dlg.findChild<QLineEdit*>("txtRuta");
                              }),
                        Escribir("F_BUSCAR_BD", "txtRuta", "   "),
                        Pulsar("F_BUSCAR_BD", "cmdAceptar"),
                        Escribir("F_BUSCAR_BD", "txtRuta", strRuta("otra/OTRO.mdb")),
                        Pulsar("F_BUSCAR_BD", "cmdAceptar"),
                        Escribir("F_BUSCAR_BD", "txtRuta", " " + strRuta("otra/qh582w04.mdb") + " "),
                        Pulsar("F_BUSCAR_BD", "cmdAceptar"),
                    });
    EXPECT_EQ(frm.intMostrar(), QDialog::Accepted);
    // Zero shows that the last press closed the window and not the unattended answer.
    EXPECT_EQ(m_guion->intDesatendidas(), 0);
    EXPECT_TRUE(booFocoEnTexto);
    ASSERT_EQ(m_registro->Count(), 3);
    const struct {
        // Blanks count as a missing file. The third message gives the wanted name in capitals,
        // although the path was set with ".mdb".
        const char* szTexto;
    } kEsperados[] = {
        {"No existe el fichero."}, {"No existe el fichero."}, {"Nombre de Fichero incorrecto. 'QH582W04.MDB'"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_registro->Mensajes()[i].strTexto, strU(kEsperados[i].szTexto));
        EXPECT_EQ(m_registro->Mensajes()[i].strTitulo, kCaption);
        EXPECT_EQ(m_registro->Mensajes()[i].icono, plataforma::Icono::Informacion);
    }
    EXPECT_TRUE(frm.booAceptado());
    // The outer spaces are gone, but the lower case stays as typed.
    EXPECT_EQ(frm.strBDE(), strRuta("otra/qh582w04.mdb"));
}

// "Examinar" asks for a file to read from the text box's path, database files preselected; a file
// picked there fills the text box, a cancelled dialog changes nothing and says nothing.
TEST_F(BuscarBD, ExaminarLlenaElTexto) {
    const QString strElegido = strRuta("elegida/QH582W04.MDB");
    // Answers are used in the order queued: the first press of "cmdExaminar" gets this file, the
    // second a cancel.
    m_dialogos->Elegir(strElegido);
    m_dialogos->Cancelar();
    F_BUSCAR_BD frm;
    Preparar(frm);
    QString strTrasElegir, strTrasCancelar;
    Guion(*m_guion, {
                        Escribir("F_BUSCAR_BD", "txtRuta", strRuta("escrita/QH582W04.mdb")),
                        Pulsar("F_BUSCAR_BD", "cmdExaminar"),
                        Leer(strTrasElegir),
                        Pulsar("F_BUSCAR_BD", "cmdExaminar"),
                        Leer(strTrasCancelar),
                        Pulsar("F_BUSCAR_BD", "cmdCancelar"),
                    });
    EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
    EXPECT_EQ(strTrasElegir, strElegido);
    EXPECT_EQ(strTrasCancelar, strElegido);
    ASSERT_EQ(m_dialogos->Peticiones().size(), 2);
    const plataforma::PeticionAbrirFichero& peticion = m_dialogos->Peticiones()[0];
    // The typed path and not the one from Preparar: the dialog starts from what the box holds at
    // that moment.
    EXPECT_EQ(peticion.strInicio, strRuta("escrita/QH582W04.mdb"));
    EXPECT_EQ(m_dialogos->Peticiones()[1].strInicio, strElegido);
    ASSERT_EQ(peticion.lstFiltros.size(), 2);
    EXPECT_EQ(peticion.lstFiltros[0].strDescripcion, strU("Todos los archivos (*.*)"));
    EXPECT_EQ(peticion.lstFiltros[0].lstPatrones, QStringList{"*"});
    EXPECT_EQ(peticion.lstFiltros[1].strDescripcion, strU("Archivos de Base de Datos "));
    EXPECT_EQ(peticion.lstFiltros[1].lstPatrones, QStringList{"*.mdb"});
    // Counted from zero, so 1 is the "*.mdb" filter.
    EXPECT_EQ(peticion.intFiltro, 1);
    EXPECT_EQ(m_registro->Count(), 0);
    EXPECT_FALSE(frm.booAceptado());
    // A file picked but not accepted leaves the original path as the answer.
    EXPECT_EQ(frm.strBDE(), strRuta("2004/QH582W04.mdb"));
}

// "&Cancelar", Escape, the close box and the unattended answer close without a file.
TEST_F(BuscarBD, SinFicheroAlCancelar) {
    const std::function<void(QDialog&)> kCierres[] = {
        [](QDialog& p_dlg) { p_dlg.findChild<QAbstractButton*>("cmdCancelar")->click(); },
        [](QDialog& p_dlg) { QTest::keyClick(&p_dlg, Qt::Key_Escape); },
        [](QDialog& p_dlg) { p_dlg.close(); },
    };
    for (const auto& fnCerrar : kCierres) {
        F_BUSCAR_BD frm;
        Preparar(frm);
        // Another path is typed first, so that a close which wrongly took over the box would show
        // in strBDE().
        Guion(*m_guion, {Escribir("F_BUSCAR_BD", "txtRuta", strRuta("otra/QH582W04.mdb")), fnCerrar});
        EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
        EXPECT_FALSE(frm.booAceptado());
        EXPECT_EQ(frm.strBDE(), strRuta("2004/QH582W04.mdb"));
    }
    QStringList lstLineas;
    {
        const plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasDesatendidas> servicio(
            [&lstLineas](const QString& p_str) { lstLineas.append(p_str); });
        F_BUSCAR_BD frm;
        Preparar(frm);
        EXPECT_EQ(frm.intMostrar(), QDialog::Rejected);
        EXPECT_FALSE(frm.booAceptado());
    }
    EXPECT_EQ(lstLineas, QStringList{"ventana: " + kCaption + ": Cancelar"});
    // The three closes above ended their windows themselves, and the last window was answered by
    // the other service, so the script had none to answer.
    EXPECT_EQ(m_guion->intDesatendidas(), 0);
    EXPECT_EQ(m_registro->Count(), 0);
}

}  // namespace
