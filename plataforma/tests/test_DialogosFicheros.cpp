// The file-dialog service: the original's type lists, the Qt dialog as a user would get it, the
// unattended cancel with its line and the test script.

#include "plataforma/DialogosFicheros.h"

#include "plataforma/VentanasModales.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace plataforma;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::strU;

namespace {

// Descriptions and patterns alternate between the bars. The space after the second description is
// deliberate input: the parser keeps it, yet the dialog's type list must not show it doubled.
const QString kFiltroBD = strU("Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb");

// Flattens each filter to description=pattern,pattern, so one comparison covers the whole list and
// a failure prints readable text.
QStringList lstComoTexto(const QList<FiltroFichero>& p_lst) {
    QStringList lst;
    for (const FiltroFichero& f : p_lst) lst.append(f.strDescripcion + strU("=") + f.lstPatrones.join(strU(",")));
    return lst;
}

// Parsing turns *.* into a plain *, trims the spaces around each pattern and drops the empty one
// after a last semicolon. A description with no pattern part after it yields no filter, and empty
// text yields an empty list.
TEST(DialogosFicheros, FiltrosComoLosEscribiaElOriginal) {
    const struct {
        const char* szFiltro;
        QStringList lstEsperado;
    } kCasos[] = {
        {"Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb",
         {strU("Todos los archivos (*.*)=*"), strU("Archivos de Base de Datos =*.mdb")}},
        {"Textos|*.txt; *.TXT ;|Sin patrones", {strU("Textos=*.txt,*.TXT")}},
        {"", {}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szFiltro);
        EXPECT_EQ(lstComoTexto(lstFiltrosDeTexto(strU(c.szFiltro))), c.lstEsperado);
    }
}

// The Qt dialog opens in the folder of the proposed file with that file selected, the preselected type,
// the descriptions shown without their patterns, and only existing files taken.
TEST(DialogosFicheros, DialogoQtComoLoVeElUsuario) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strCarpeta = QDir::cleanPath(dir.path());
    // The file has to exist, because the dialog takes only existing files and would not close on
    // accept otherwise.
    ASSERT_TRUE(booEscribirFichero(strCarpeta + strU("/a.mdb"), "x"));
    PeticionAbrirFichero peticion;
    peticion.strTitulo = strU("Abrir");
    peticion.strInicio = strCarpeta + strU("/a.mdb");
    peticion.lstFiltros = lstFiltrosDeTexto(kFiltroBD);
    // Counts from 0, so 1 preselects the database type, the second of the list.
    peticion.intFiltro = 1;

    DialogosFicherosQt servicio;
    QString strVisto, strFiltro, strCarpetaVista;
    QStringList lstFiltros, lstElegidos;
    bool booSoloExistentes = false, booSinDetalles = false;
    // The call under test blocks until the dialog closes, so its inspection is queued beforehand
    // and runs inside the dialog's own event loop. What it sees is copied to locals, since the
    // dialog is only looked at while open; the checks follow once the call has returned.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        strVisto = dlg->windowTitle();
        strCarpetaVista = dlg->directory().absolutePath();
        strFiltro = dlg->selectedNameFilter();
        lstFiltros = dlg->nameFilters();
        lstElegidos = dlg->selectedFiles();
        booSoloExistentes = dlg->fileMode() == QFileDialog::ExistingFile;
        booSinDetalles = dlg->testOption(QFileDialog::HideNameFilterDetails);
        // QFileDialog declares accept as protected, while QDialog has it public. The call is
        // virtual, so going through the base still runs the file dialog's own checks on the
        // selection.
        static_cast<QDialog*>(dlg)->accept();  // the dialog's own Open
    });
    // A marker value, so that a path written by the service can be told from one left alone.
    QString strRuta = strU("sin tocar");
    EXPECT_TRUE(servicio.booAbrirFichero(nullptr, peticion, strRuta));
    EXPECT_EQ(strRuta, strCarpeta + strU("/a.mdb"));
    EXPECT_EQ(strVisto, strU("Abrir"));
    EXPECT_EQ(strCarpetaVista, strCarpeta);
    EXPECT_EQ(lstElegidos, QStringList{strCarpeta + strU("/a.mdb")});
    // The first description carries its own (*.*), and the parsed pattern (*) is appended after
    // it.
    EXPECT_EQ(lstFiltros,
              (QStringList{strU("Todos los archivos (*.*) (*)"), strU("Archivos de Base de Datos (*.mdb)")}));
    // What the type list shows: the description alone.
    EXPECT_EQ(strFiltro, strU("Archivos de Base de Datos"));
    EXPECT_TRUE(booSoloExistentes);
    EXPECT_TRUE(booSinDetalles);

    // Cancelled: false, and the path stays as it was.
    peticion.strInicio = strCarpeta;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        strCarpetaVista = dlg->directory().absolutePath();
        dlg->reject();
    });
    strRuta = strU("sin tocar");
    EXPECT_FALSE(servicio.booAbrirFichero(nullptr, peticion, strRuta));
    EXPECT_EQ(strRuta, strU("sin tocar"));
    EXPECT_EQ(strCarpetaVista, strCarpeta);
}

TEST(DialogosFicheros, DesatendidoCancelaYLoDice) {
    QStringList lstLineas;
    // While this object lives, the free booAbrirFichero goes to the unattended service, which
    // hands each line to the callback. The list is captured by reference and declared first, so it
    // outlives the service.
    const ServicioEnUso<IDialogosFicheros, DialogosFicherosDesatendidos> servicio(
        [&lstLineas](const QString& p_str) { lstLineas.append(p_str); });
    PeticionAbrirFichero peticion;
    peticion.strTitulo = strU("Abrir");
    QString strRuta = strU("sin tocar");
    EXPECT_FALSE(booAbrirFichero(nullptr, peticion, strRuta));
    EXPECT_EQ(strRuta, strU("sin tocar"));
    EXPECT_EQ(lstLineas, QStringList{strU("fichero: Abrir: Cancelar")});
}

// Scripted answers are used up in the order they were queued. The call for /a gets the chosen
// path, /b gets the cancel, and /c finds the script empty, which also counts as a cancel and
// leaves the path as it was.
TEST(DialogosFicheros, GuionResponde) {
    const GuionDialogosFicherosEnUso guion;
    guion->Elegir(strU("/datos/uno.mdb"));
    guion->Cancelar();
    PeticionAbrirFichero peticion;
    QString strRuta;
    for (const char* szInicio : {"/a", "/b", "/c"}) {
        peticion.strInicio = strU(szInicio);
        strRuta = strU("antes");
        const bool booElegido = booAbrirFichero(nullptr, peticion, strRuta);
        EXPECT_EQ(booElegido, peticion.strInicio == strU("/a")) << szInicio;
        EXPECT_EQ(strRuta, booElegido ? strU("/datos/uno.mdb") : strU("antes")) << szInicio;
    }
    // Requests are recorded even when no answer was left for them, hence three against two
    // answers. The size is asserted first because the next line reads index 2.
    ASSERT_EQ(guion->Peticiones().size(), 3);
    EXPECT_EQ(guion->Peticiones()[2].strInicio, strU("/c"));
    EXPECT_EQ(guion->lngRespuestasPendientes(), 0);
}

}  // namespace
