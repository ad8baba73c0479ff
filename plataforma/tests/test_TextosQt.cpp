// Qt's own texts in the program's language: the file dialog as the programs open it reads Castilian in
// both languages (Qt has no Basque), with its columns whole, and a change of language reaches it.

#include "plataforma/TextosQt.h"

#include "plataforma/DialogosFicheros.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Procesos.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

using namespace plataforma;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::strU;

namespace {

// Every translator of a case goes with it, and the language it set.
class TextosQt : public ::testing::Test {
protected:
    void TearDown() override { DejarTextosQtSinTraducir(); }
    IdiomaProgramaEnUso m_idioma{QStringLiteral("C")};
};

// What the file dialog showed: its labels, its buttons, its column headers, and the columns cut.
struct VistaDialogo {
    QStringList lstTextos;
    QStringList lstCortadas;
    bool booNoNativo = false;
};

QString strTextoDe(const QFileDialog& p_dlg, const char* p_szNombre) {
    const auto* lbl = p_dlg.findChild<QLabel*>(QString::fromLatin1(p_szNombre));
    return lbl ? lbl->text() : QStringLiteral("<sin %1>").arg(QString::fromLatin1(p_szNombre));
}

// A column is cut when its header or one of its cells needs more than its width, or when it lies
// beyond the view's right edge.
QStringList lstColumnasCortadas(const QTreeView& p_vista) {
    QStringList lst;
    const QHeaderView* cab = p_vista.header();
    const QAbstractItemModel* modelo = p_vista.model();
    const QModelIndex raiz = p_vista.rootIndex();
    for (int intCol = 0; intCol < cab->count(); ++intCol) {
        if (cab->isSectionHidden(intCol)) continue;
        const QString strCabecera = modelo->headerData(intCol, Qt::Horizontal).toString();
        int intNecesario = cab->fontMetrics().horizontalAdvance(strCabecera) +
                           2 * cab->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cab);
        if (intCol > 0)
            for (int intFila = 0; intFila < modelo->rowCount(raiz); ++intFila)
                intNecesario = std::max(intNecesario, p_vista.sizeHintForIndex(modelo->index(intFila, intCol, raiz)).width());
        const int intAncho = cab->sectionSize(intCol);
        const int intFin = cab->sectionViewportPosition(intCol) + intAncho;
        if (intAncho < intNecesario || intFin > p_vista.viewport()->width())
            lst.append(QStringLiteral("%1: %2 px of %3, ends at %4 of %5")
                           .arg(strCabecera)
                           .arg(intAncho)
                           .arg(intNecesario)
                           .arg(intFin)
                           .arg(p_vista.viewport()->width()));
    }
    return lst;
}

// Opens the dialog as the programs do, on a folder with two files, and reads it once its list is there.
VistaDialogo vistaDialogo(const QString& p_strCarpeta, const QString& p_strFoto) {
    PeticionAbrirFichero peticion;
    peticion.strTitulo = strU("Seleccione el fichero a importar");
    peticion.strInicio = p_strCarpeta;
    peticion.lstFiltros = lstFiltrosDeTexto(strU("Ficheros de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*"));
    VistaDialogo vista;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        auto* vistaDetalle = dlg->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_TRUE(vistaDetalle);
        // The folder is read in the background: the files are listed once the model has them.
        QElapsedTimer reloj;
        reloj.start();
        while (vistaDetalle->model()->rowCount(vistaDetalle->rootIndex()) < 2 &&
               reloj.elapsed() < soporte_pruebas::kMsGuardaCuelgue)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
        vista.booNoNativo = dlg->testOption(QFileDialog::DontUseNativeDialog);
        for (const char* szNombre : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            vista.lstTextos.append(strTextoDe(*dlg, szNombre));
        if (auto* botones = dlg->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
            for (QAbstractButton* boton : botones->buttons()) vista.lstTextos.append(boton->text());
        const QAbstractItemModel* modelo = vistaDetalle->model();
        for (int intCol = 0; intCol < modelo->columnCount(); ++intCol)
            vista.lstTextos.append(modelo->headerData(intCol, Qt::Horizontal).toString());
        vista.lstCortadas = lstColumnasCortadas(*vistaDetalle);
        EXPECT_TRUE(dlg->grab().save(p_strFoto)) << p_strFoto.toStdString();
        dlg->reject();
    });
    QString strRuta;
    DialogosFicherosQt().booAbrirFichero(nullptr, peticion, strRuta);
    return vista;
}

QString strFoto(const char* p_szNombre) { return QStringLiteral(DIR_ARTEFACTOS "/") + strU(p_szNombre) + QStringLiteral(".png"); }

const QStringList kCastellano{strU("Ver en:"), strU("&Nombre de fichero:"), strU("Ficheros de tipo:"),
                              strU("&Abrir"), strU("Cancelar"), strU("Nombre"), strU("Tamaño"), strU("Tipo"),
                              strU("Última modificación")};

class CarpetaConFicheros {
public:
    CarpetaConFicheros() {
        EXPECT_TRUE(m_dir.isValid());
        EXPECT_TRUE(booEscribirFichero(m_dir.filePath(QStringLiteral("declarantes_2006.txt")), "1"));
        EXPECT_TRUE(booEscribirFichero(m_dir.filePath(QStringLiteral("perceptores_2006.txt")), QByteArray(4000, 'x')));
    }
    QString strRuta() const { return QDir::cleanPath(m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

// As a program starts (its services installed) and in each language: Castilian labels, buttons and
// column headers, the dialog Qt's own and not the desktop's, and no column cut.
TEST_F(TextosQt, ElDialogoDeFicherosEnCastellanoEnLosDosIdiomas) {
    const CarpetaConFicheros carpeta;
    std::unique_ptr<IServicioMensajes> mensajesAnterior = InstalarServicioMensajes(nullptr);
    std::unique_ptr<IServicioVentanas> ventanasAnterior = InstalarServicioVentanas(nullptr);
    std::unique_ptr<IDialogosFicheros> dialogosAnterior = InstalarDialogosFicheros(nullptr);
    std::unique_ptr<IEsperaProceso> esperaAnterior = InstalarEsperaProceso(nullptr);
    InstalarServiciosVentanas();
    InstalarEsperaProceso(std::move(esperaAnterior));
    InstalarServicioMensajes(std::move(mensajesAnterior));
    InstalarServicioVentanas(std::move(ventanasAnterior));
    InstalarDialogosFicheros(std::move(dialogosAnterior));
    EXPECT_EQ(QFileInfo(strTraduccionQtEnUso()).fileName(), QStringLiteral("qtbase_es.qm"));
    for (const char* szIdioma : {"C", "E"}) {
        SCOPED_TRACE(szIdioma);
        FijarIdiomaPrograma(QString::fromLatin1(szIdioma));
        const VistaDialogo vista =
            vistaDialogo(carpeta.strRuta(), strFoto(szIdioma[0] == 'C' ? "QFileDialog_C" : "QFileDialog_E"));
        EXPECT_EQ(vista.lstTextos, kCastellano);
        EXPECT_TRUE(vista.booNoNativo);
        EXPECT_EQ(vista.lstCortadas, QStringList());
    }
}

// A folder whose "Basque" is French: each change of the program's language reaches the dialog at once.
TEST_F(TextosQt, UnCambioDeIdiomaLlegaAlDialogo) {
    const CarpetaConFicheros carpeta;
    QTemporaryDir dirTraducciones;
    ASSERT_TRUE(dirTraducciones.isValid());
    const QDir dirQt(strCarpetaTraduccionesQt());
    ASSERT_TRUE(QFile::copy(dirQt.filePath(QStringLiteral("qtbase_es.qm")), dirTraducciones.filePath(QStringLiteral("qtbase_es.qm"))));
    ASSERT_TRUE(QFile::copy(dirQt.filePath(QStringLiteral("qtbase_fr.qm")), dirTraducciones.filePath(QStringLiteral("qtbase_eu.qm"))));
    ASSERT_TRUE(booTraducirTextosQt(dirTraducciones.path()));
    const struct {
        const char* szIdioma;
        const char* szAbrir;
    } kCasos[] = {{"E", "&Ouvrir"}, {"C", "&Abrir"}, {"E", "&Ouvrir"}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szIdioma);
        FijarIdiomaPrograma(QString::fromLatin1(c.szIdioma));
        const VistaDialogo vista = vistaDialogo(carpeta.strRuta(), strFoto("QFileDialog_cambio"));
        ASSERT_EQ(vista.lstTextos.size(), kCastellano.size());
        EXPECT_EQ(vista.lstTextos[3], strU(c.szAbrir));
    }
    // Without any file for the language Qt's texts are its own English.
    ASSERT_FALSE(booTraducirTextosQt(QDir(dirTraducciones.path()).filePath(QStringLiteral("ninguna"))));
    EXPECT_EQ(vistaDialogo(carpeta.strRuta(), strFoto("QFileDialog_cambio")).lstTextos.value(3), QStringLiteral("&Open"));
}

}  // namespace
