// The import wizard on the offscreen platform over the host's fixtures: first use and remembered keys,
// the step checks, the counter panel's geometry and grids, the run and the import through the steps,
// the close rules and the log viewer; a screenshot of each step in both languages.

#include "ayudas_importacion.h"

#include "gestor_importaciones/F_IMPORTAR.h"
#include "gestor_importaciones/F_MOD_CAMPO.h"
#include "gestor_importaciones/clsGesImportacion.h"
#include "gestor_pantallas/clsAdaptadorRejilla.h"
#include "gestor_presentaciones/IAvance.h"
#include "plataforma/DialogosFicheros.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextosQt.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <iostream>

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include "tests/soporte/textos_caben.h"

using namespace ayudas_importacion;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// The three paths reach the program as macros and must expand to string literals, because
// QStringLiteral accepts nothing else.
const QString kBase = QStringLiteral(BASE_IMPORTACION);
const QString kFormato = QStringLiteral(FORMATO_IMPORTACION);
const QString kDatos = QStringLiteral(DATOS_IMPORTACION);

// A test calls Crear, changes settings if it needs to, then Mostrar, and from there works the
// window through its controls as a user would. Messages, modal windows and file dialogs go to
// scripted services held by the fixture, which keep what was asked so that it can be checked.
class Asistente : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Each test gets a program folder of its own, where the run writes Importacion.Log, so
        // nothing is left over from an earlier test. It has to be in place before Crear.
        plataforma::FijarCarpetaPrograma(m_dir.path());
    }
    void TearDown() override {
        // The window goes first because it holds a plain pointer to the import manager. Doing it
        // here also ends both while the scripted services are still installed: those members are
        // declared later and so would be destroyed before the window.
        m_frm.reset();
        m_objGestor.reset();
        plataforma::FijarCarpetaPrograma(QString());
    }
    void Crear(const QString& p_strIdioma = QStringLiteral("C"), bool p_booFormato = true) {
        // This destroys the manager of an earlier Crear, so a test that calls it again must have
        // reset m_frm before: the old window would be left pointing at a manager that is gone.
        m_objGestor = std::make_unique<clsGesImportacion>();
        m_objGestor->strIdioma(p_strIdioma);
        m_objGestor->objAppImportacion(m_host);
        // The host checks in booValidar that it is called by this manager, so the pointer is
        // renewed along with it.
        m_host->objGesEsperado = m_objGestor.get();
        ASSERT_TRUE(m_objGestor->booInicializar(kBase));
        if (p_booFormato) {
            ASSERT_TRUE(m_objGestor->booAgregarFormato(QStringLiteral("NORMAL"), kFormato, QStringLiteral("Formato normal"), false, {}));
        }
        m_frm = std::make_unique<F_IMPORTAR>();
        // The window and the manager are tied in both directions: the window reads its data from
        // the manager, and the manager needs the open window for calls such as PreguntaSiNo. The
        // window is not shown yet, which leaves tests room to change settings that are read on
        // showing.
        m_frm->objGesImportacion(m_objGestor.get());
        m_objGestor->frmAbierta(m_frm.get());
    }
    void Mostrar() {
        m_frm->show();
        QCoreApplication::processEvents();
    }
    // Finds a control by its object name; members of a control array end in their index, as in
    // "cmd_1". A missing name is recorded as a failure with the name in it, but the null pointer
    // is still returned to the caller.
    template <typename T>
    T* c(const char* p_szNombre) const {
        T* ctl = m_frm->findChild<T*>(QString::fromLatin1(p_szNombre));
        EXPECT_NE(ctl, nullptr) << p_szNombre;
        return ctl;
    }
    // The click is delivered at once and returns when its handler has finished, so after it a
    // whole run or import is over. A disabled button ignores it, as it would a user's click.
    void Pulsar(const char* p_szBoton) { QTest::mouseClick(c<QPushButton>(p_szBoton), Qt::LeftButton); }
    void Foto(const QString& p_strNombre) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_frm->grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + QStringLiteral(".png"))));
    }
    QString strTexto(const char* p_szNombre) const { return c<QLabel>(p_szNombre)->text(); }
    // Only fills the box. The remembered "Fichero" key is not touched until the file is accepted
    // with the forward button or picked in the file dialog.
    void ElegirDatos(const QString& p_strFichero = kDatos) { c<QLineEdit>("txt_0")->setText(p_strFichero); }

    QTemporaryDir m_dir;
    std::shared_ptr<HostGuion> m_host = std::make_shared<HostGuion>();
    std::unique_ptr<clsGesImportacion> m_objGestor;
    std::unique_ptr<F_IMPORTAR> m_frm;
    plataforma::RegistroMensajesEnUso m_mensajes;
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::GuionVentanas> m_ventanas;
    plataforma::ServicioEnUso<plataforma::IDialogosFicheros, plataforma::GuionDialogosFicheros> m_dialogos;
};

TEST_F(Asistente, FirstUseShowsStepZeroCaptionedFromTheCatalogue) {
    Crear();
    Mostrar();
    EXPECT_EQ(m_frm->windowTitle(), strU("Importación de datos"));
    EXPECT_EQ(m_frm->size(), QSize(689, 487));
    EXPECT_TRUE(c<QLineEdit>("txt_0")->text().isEmpty());
    EXPECT_EQ(c<QComboBox>("cboJuego")->currentText(), QStringLiteral("ANSI"));
    EXPECT_EQ(c<QComboBox>("cboFormato")->currentText(), QStringLiteral("Formato normal"));
    EXPECT_EQ(strTexto("lblMensajePasoTitulo"), QStringLiteral("Fichero a importar"));
    EXPECT_TRUE(strTexto("lbl_1").startsWith(QStringLiteral("F&ormato: . . .")));
    EXPECT_EQ(c<QPushButton>("cmd_1")->text(), QStringLiteral("Si&guiente >"));
    EXPECT_FALSE(c<QPushButton>("cmd_0")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("cmd_3")->isVisible());
    EXPECT_FALSE(c<QPushButton>("cmd_4")->isVisible());
    // isVisibleTo asks whether the label itself is hidden inside the window, whatever the state of
    // the window on the screen.
    EXPECT_FALSE(c<QLabel>("lblNotaPaso2")->isVisibleTo(m_frm.get()));
    // The phrases come from the last entity that asks the question.
    EXPECT_EQ(strTexto("lblFrase_0"), QStringLiteral("Algunos detalles del fichero ya existen en el programa."));
    // Opening with nothing remembered must raise no message; if one appears, the titles in the
    // failure tell which.
    EXPECT_EQ(m_mensajes->Count(), 0) << lstTitulos(m_mensajes).join(QLatin1Char('|')).toStdString();
    Foto(QStringLiteral("F_IMPORTAR_paso0_C"));
}

// "x,y wxh", as a failure message tells a place on the screen.
std::string strRect(const QRect& p_rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(p_rect.x())
        .arg(p_rect.y())
        .arg(p_rect.width())
        .arg(p_rect.height())
        .toStdString();
}

// The wizard opens centred on its screen, a little above the middle, and inside the screen's free area:
// where centring would put its frame across an edge it is moved in, and a frame larger than the screen
// keeps its top-left corner, and so its title bar, in view. On the screen of this run.
TEST_F(Asistente, TheFrameOpensInsideTheScreen) {
    Crear();
    Mostrar();
    // The free area leaves out what the desktop keeps for itself, and frameGeometry takes in the
    // title bar and borders, so the two are the right pair to compare.
    const QRect rectLibre = m_frm->screen()->availableGeometry();
    const QRect rectMarco = m_frm->frameGeometry();
    // The next test reads this text from the output of a child run, so the words "screen's free
    // area" and the form of the rectangle must stay the same in both.
    const std::string strDonde = "frame at " + strRect(rectMarco) + ", screen's free area " + strRect(rectLibre);
    // Told on standard output too, so that a run on a screen of its own shows which screen it had.
    std::cout << strDonde << std::endl;
    if (rectMarco.width() <= rectLibre.width() && rectMarco.height() <= rectLibre.height()) {
        EXPECT_TRUE(rectLibre.contains(rectMarco)) << strDonde;
    } else {
        EXPECT_TRUE(rectLibre.contains(rectMarco.topLeft())) << strDonde;
        // Checked one direction at a time, because a frame may be too large in only one. On a
        // screen 640 wide starting at x 300, a window 689 wide must begin at exactly 300 and run
        // past the right edge at 940.
        if (rectMarco.width() > rectLibre.width()) {
            EXPECT_EQ(rectMarco.left(), rectLibre.left()) << strDonde;
        }
        if (rectMarco.height() > rectLibre.height()) {
            EXPECT_EQ(rectMarco.top(), rectLibre.top()) << strDonde;
        }
    }
}

// The same on screens where the centred frame would cross an edge, each in a run of this program of its
// own on an offscreen screen of that place and size: one a few pixels taller than the frame, where the
// lift above the middle takes it over the top, and one narrower than the frame, away from the origin.
TEST(AsistentePantallas, OnScreensWhereTheCentredFrameWouldCrossAnEdge) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QRect& rectPantalla : {QRect(0, 0, 800, 495), QRect(300, 200, 640, 600)}) {
        SCOPED_TRACE(strRect(rectPantalla));
        // The case is named by text, so renaming that test means changing this line too.
        const soporte_pruebas::SalidaCaso caso = soporte_pruebas::EjecutarCasoEnPantalla(
            QStringLiteral("Asistente.TheFrameOpensInsideTheScreen"), rectPantalla, dir.path());
        const QString& strSalida = caso.strSalida;
        // The run took place on that screen.
        EXPECT_TRUE(
            strSalida.contains(QStringLiteral("screen's free area ") + QString::fromStdString(strRect(rectPantalla))))
            << strSalida.toStdString();
        // A failed expectation in the child shows here only as an exit code, so its full output is
        // attached to the failure.
        EXPECT_EQ(caso.intCodigo, 0) << strSalida.toStdString();
        // An exit code of 0 is not enough: when the name matches no test, the child runs nothing
        // and still ends with 0. This line proves that one test ran and passed.
        EXPECT_TRUE(strSalida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << strSalida.toStdString();
    }
}

TEST_F(Asistente, RememberedKeysAreReadAndTheCharacterSetStored) {
    struct Caso { const char* szJuego; const char* szFormato; const char* szEsperado; };
    // A character set of "1" picks the second entry, while "7", out of range, and an empty text
    // both fall back to ANSI. The format stays at index 0 in all three, as there is only one to
    // choose.
    const Caso kCasos[] = {{"1", "0", "ASCII"}, {"7", "5", "ANSI"}, {"", "x", "ANSI"}};
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.szJuego);
        Crear();
        // Stored after the window is built and before it is shown, which works because the window
        // reads its remembered keys on showing.
        m_objGestor->strParametroIni(QStringLiteral("Juego Caracteres"), strU(caso.szJuego));
        m_objGestor->strParametroIni(QStringLiteral("Formato Importacion"), strU(caso.szFormato));
        m_objGestor->strParametroIni(QStringLiteral("Fichero"), QStringLiteral("/no/existe.txt"));
        Mostrar();
        EXPECT_EQ(c<QComboBox>("cboJuego")->currentText(), strU(caso.szEsperado));
        EXPECT_EQ(c<QComboBox>("cboFormato")->currentIndex(), 0);
        EXPECT_EQ(c<QLineEdit>("txt_0")->text(), QStringLiteral("/no/existe.txt"));
        // Destroyed before the next Crear replaces the manager it points to.
        m_frm.reset();
    }
    // The keys outlive the manager that stored them: this new one still finds the "x" written by
    // the last case.
    Crear();
    Mostrar();
    c<QComboBox>("cboJuego")->setCurrentIndex(1);
    EXPECT_EQ(m_objGestor->strParametroIni(QStringLiteral("Juego Caracteres")), QStringLiteral("1"));
    // The box already stands at index 0, so nothing changes and the remembered "x" is left alone,
    // whereas the change of character set above is stored at once.
    c<QComboBox>("cboFormato")->setCurrentIndex(0);
    EXPECT_EQ(m_objGestor->strParametroIni(QStringLiteral("Formato Importacion")), QStringLiteral("x"));
}

TEST_F(Asistente, StepZeroChecksTheFileAndTheFormat) {
    struct Caso { QString strFichero; bool booFormato; QString strTexto; bool booGuardado; };
    // The checks run in this order: a path of spaces counts as none, then the file must exist,
    // then a format must be chosen. booGuardado says whether the path is remembered, which happens
    // once the file is found and before the format is looked at, so the third case stores it and
    // still stays at step 0.
    const Caso kCasos[] = {
        {QStringLiteral("   "), true, QStringLiteral("Debe indicar el fichero de datos."), false},
        {QStringLiteral("/no/existe.txt"), true, QStringLiteral("No se encuentra el fichero de datos."), false},
        {kDatos, false, strU("Debe elegir un formato de importación."), true},
    };
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.strFichero.toStdString());
        Crear(QStringLiteral("C"), caso.booFormato);
        Mostrar();
        // Drops whatever the opening may have said, so the single message expected below comes
        // from the click.
        m_mensajes->Limpiar();
        ElegirDatos(caso.strFichero);
        Pulsar("cmd_1");
        EXPECT_EQ(m_frm->lngPaso(), 0);
        ASSERT_EQ(m_mensajes->Count(), 1);
        EXPECT_EQ(m_mensajes->Ultimo().strTitulo, m_frm->windowTitle());
        EXPECT_EQ(m_mensajes->Ultimo().strTexto, caso.strTexto);
        // Compares two truths: whether the stored path equals the one typed, and whether it
        // should. A refused path must not be remembered.
        EXPECT_EQ(m_objGestor->strParametroIni(QStringLiteral("Fichero")) == caso.strFichero, caso.booGuardado);
        m_frm.reset();
    }
}

TEST_F(Asistente, TheFileDialogFillsTheBoxOrChangesNothing) {
    Crear();
    Mostrar();
    // Answers are queued and used in order: the first press of cmdBuscar picks the file, the
    // second is cancelled.
    m_dialogos->Elegir(kDatos);
    m_dialogos->Cancelar();
    Pulsar("cmdBuscar");
    EXPECT_EQ(c<QLineEdit>("txt_0")->text(), kDatos);
    EXPECT_EQ(m_objGestor->strParametroIni(QStringLiteral("Fichero")), kDatos);
    ASSERT_EQ(m_dialogos->Peticiones().size(), 1);
    EXPECT_EQ(m_dialogos->Peticiones()[0].lstFiltros.size(), 2);
    EXPECT_EQ(m_dialogos->Peticiones()[0].lstFiltros[0].strDescripcion, QStringLiteral("Todos los ficheros"));
    ElegirDatos(QStringLiteral("/otro.txt"));
    Pulsar("cmdBuscar");
    EXPECT_EQ(c<QLineEdit>("txt_0")->text(), QStringLiteral("/otro.txt"));
    ASSERT_EQ(m_dialogos->Peticiones().size(), 2);
    // The dialog starts from the folder of the path in the box: nowhere for the empty box of the
    // first press, and "/" for "/otro.txt" at the second.
    EXPECT_TRUE(m_dialogos->Peticiones()[0].strInicio.isEmpty());
    EXPECT_EQ(m_dialogos->Peticiones()[1].strInicio, QStringLiteral("/"));
    // Neither the typed path nor the cancelled dialog replaced what the first press stored.
    EXPECT_EQ(m_objGestor->strParametroIni(QStringLiteral("Fichero")), kDatos);
}

// "Buscar…" opens Qt's own file dialog, whose texts are Qt's translation: Castilian in both languages,
// as Qt has no Basque, in a host that follows its language as the host program does.
TEST_F(Asistente, TheFileDialogOfBuscarSpeaksCastilianInBothLanguages) {
    // Takes the place of the fixture's scripted dialogs until the end of this test, so cmdBuscar
    // opens a real window.
    const plataforma::ServicioEnUso<plataforma::IDialogosFicheros, plataforma::DialogosFicherosQt> dialogoQt;
    const plataforma::IdiomaProgramaEnUso idioma(QStringLiteral("C"));
    ASSERT_TRUE(plataforma::booTraducirTextosQt());
    for (const QString& strIdioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        SCOPED_TRACE(strIdioma.toStdString());
        plataforma::FijarIdiomaPrograma(strIdioma);
        Crear(strIdioma);
        Mostrar();
        ElegirDatos(kDatos);
        QStringList lstTextos;
        QString strCarpeta;
        // Set up before the click because the dialog is modal and Pulsar does not return while it
        // is open; the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            strCarpeta = dlg->directory().absolutePath();
            // The folder is read in the background; the picture shows its files.
            if (auto* vista = dlg->findChild<QTreeView*>(QStringLiteral("treeView"))) {
                // The wait is bounded, so a folder that never shows its files becomes a failure
                // instead of a test that hangs.
                EXPECT_TRUE(QTest::qWaitFor([vista] { return vista->model()->rowCount(vista->rootIndex()) > 0; },
                                            soporte_pruebas::kMsGuardaCuelgue));
            }
            for (const char* szEtiqueta : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                if (auto* lbl = dlg->findChild<QLabel*>(QString::fromLatin1(szEtiqueta))) lstTextos.append(lbl->text());
            if (auto* botones = dlg->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
                for (QAbstractButton* boton : botones->buttons()) lstTextos.append(boton->text());
            QCoreApplication::processEvents();
            EXPECT_TRUE(dlg->grab().save(
                QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(QStringLiteral("F_IMPORTAR_buscar_") + strIdioma + QStringLiteral(".png"))));
            // Ends the modal loop and with it the click. As nothing is accepted, the path in the
            // box must be the same afterwards.
            dlg->reject();
        });
        Pulsar("cmdBuscar");
        EXPECT_EQ(strCarpeta, QFileInfo(kDatos).absolutePath());
        EXPECT_EQ(lstTextos, (QStringList{strU("Ver en:"), strU("&Nombre de fichero:"), strU("Ficheros de tipo:"),
                                          strU("&Abrir"), strU("Cancelar")}));
        EXPECT_EQ(c<QLineEdit>("txt_0")->text(), kDatos);
        m_frm.reset();
    }
    // The translation holds for the whole program, so it is taken away again before other tests
    // run.
    plataforma::DejarTextosQtSinTraducir();
}

TEST_F(Asistente, TheCounterPanelSharesItsHeightAmongTheRows) {
    struct Caso { int N; qint32 lngRectangulo; qint32 lngGrid; };
    // One row takes a pitch of 4620 twips divided by the number of entities, but never less than
    // 1485; the rectangle is 30 less than the pitch and the grid 240 less than the rectangle.
    // Three entities give 1540, 1510 and 1270. Four would give 1155, so the minimum applies and
    // from there on the panel grows downwards instead.
    const Caso kCasos[] = {{1, 4590, 4350}, {2, 2280, 2040}, {3, 1510, 1270}, {4, 1455, 1215}, {5, 1455, 1215}};
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.N);
        Crear();
        ColEntidades col;
        for (int i = 0; i < caso.N; ++i) {
            // Copies the three entities in turn, counting from 1, so that five rows use 1, 2, 3,
            // 1, 2. Being copies, they can be renamed without touching the manager's own, and the
            // new names keep the collection's keys distinct.
            auto obj = std::make_shared<clsEntidad>(**m_objGestor->colEntidades().Item(1 + i % 3));
            obj->strNombre(QStringLiteral("E") + QString::number(i));
            obj->strDescripcionPlural(QStringLiteral("Entidad ") + QString::number(i));
            col.Add(obj, obj->strNombre());
        }
        // Replaced before the window is shown, so the panel is built for these entities from the
        // outset.
        m_objGestor->colEntidades(col);
        Mostrar();
        for (int intVez = 0; intVez < 2; ++intVez) {  // a second building starts from the design again
            m_frm->CargarDatosImportar();
            const qint32 P = caso.lngRectangulo + 30;
            EXPECT_EQ(F_IMPORTAR::lngAlturaTwips(c<QWidget>("shaRectangulo_0")), caso.lngRectangulo);
            EXPECT_EQ(F_IMPORTAR::lngAlturaTwips(c<QWidget>("GrdEntidad_0")), caso.lngGrid);
            for (int i = 0; i < caso.N; ++i) {
                const QByteArray bytI = QByteArray::number(i);
                // With three entities the last label stands at 630 + 2 * 1540 = 3710 and its grid
                // at 3920.
                EXPECT_EQ(F_IMPORTAR::lngTopTwips(c<QWidget>(("lblEntidad_" + bytI).constData())), 630 + i * P);
                EXPECT_EQ(F_IMPORTAR::lngTopTwips(c<QWidget>(("GrdEntidad_" + bytI).constData())), 840 + i * P);
                EXPECT_EQ(c<QLabel>(("lblEntidad_" + bytI).constData())->text(), QStringLiteral("Entidad ") + QString::number(i));
                EXPECT_EQ(c<QLabel>(("lblCorrectos_" + bytI).constData())->text(), QStringLiteral("0"));
                EXPECT_EQ(c<QTableWidget>(("GrdEntidad_" + bytI).constData())->columnCount(), 100);
            }
            // No row may exist beyond the last entity, not even after the second building.
            EXPECT_EQ(m_frm->findChild<QWidget*>(QStringLiteral("lblEntidad_") + QString::number(caso.N)), nullptr);
            // Index 99 names the row of rejected records, which follows the last entity: at 5250
            // for one, two or three entities, and at 630 + 5 * 1485 = 8055 for five.
            EXPECT_EQ(F_IMPORTAR::lngTopTwips(c<QWidget>("shaRectangulo_99")), 630 + caso.N * P);
            EXPECT_EQ(F_IMPORTAR::lngTopTwips(c<QWidget>("lblRechazados_99")), 630 + caso.N * P + 50);
        }
        m_frm.reset();
    }
}

TEST_F(Asistente, GridsHideFillersHiddenAndUndescribedFieldsAndAlignNumbersRight) {
    Crear();
    Mostrar();
    m_frm->CargarDatosImportar();
    auto* grdPerceptor = c<QTableWidget>("GrdEntidad_1");
    EXPECT_EQ(grdPerceptor->horizontalHeaderItem(2)->text(), QStringLiteral("Apellidos y nombre"));
    EXPECT_GT(grdPerceptor->columnWidth(2), grdPerceptor->columnWidth(1));
    // Grid columns follow the fields of the record line: 0 is the type, 1 the NIF, 2 the name, 3
    // the amount, 4 the withholding, 5 the two spaces and 6 the XYZ; 7 and 99 lie beyond the last
    // field. A column is hidden by giving it no width, so its index does not shift those of the
    // others.
    for (int intCol : {5, 6, 7, 99}) EXPECT_EQ(grdPerceptor->columnWidth(intCol), 0) << intCol;  // filler, hidden, none
    EXPECT_GT(grdPerceptor->columnWidth(4), 0);
    auto* grdDetalle = c<QTableWidget>("GrdEntidad_2");
    EXPECT_EQ(grdDetalle->columnWidth(4), 0);  // a field without description
    EXPECT_GT(grdDetalle->columnWidth(0), 0);
    // Only "NUM" goes right: the amount does, the signed withholding does not.
    m_frm->objProceso();
    gestor_pantallas::clsAdaptadorRejilla grd(grdPerceptor);
    EXPECT_EQ(grd.lngColAlignment(3), 7);
    EXPECT_EQ(grd.lngColAlignment(4), 1);
}

TEST_F(Asistente, AWholeImportThroughTheSteps) {
    m_host->setAvisar.insert(QStringLiteral("87654321X"));
    for (const QString& strIdioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        SCOPED_TRACE(strIdioma.toStdString());
        *m_host = HostGuion();
        // The host was put back to its initial state in place, so the lists of the first language
        // are gone while m_host is still the same object. The warning for this perceptor makes the
        // wizard ask at step 2 what to do with existing records.
        m_host->setAvisar.insert(QStringLiteral("87654321X"));
        Crear(strIdioma);
        Mostrar();
        Foto(QStringLiteral("F_IMPORTAR_paso0_") + strIdioma);
        ElegirDatos();
        Pulsar("cmd_1");
        ASSERT_EQ(m_frm->lngPaso(), 1);
        // The data file holds one header, three perceptors and four details; those 8 records are
        // the ones counted again as imported at step 3.
        EXPECT_EQ(strTexto("lblProcesados_0"), QStringLiteral("1"));
        EXPECT_EQ(strTexto("lblCorrectos_1"), QStringLiteral("3"));
        EXPECT_EQ(strTexto("lblCorrectos_2"), QStringLiteral("4"));
        EXPECT_EQ(strTexto("lblRechazados_99"), QStringLiteral("0"));
        EXPECT_EQ(c<QTableWidget>("GrdEntidad_1")->rowCount(), 3);
        // Row 0 is the first perceptor, as the headings are not counted among the rows, and column
        // 1 is its NIF.
        EXPECT_EQ(c<QTableWidget>("GrdEntidad_1")->item(0, 1)->text(), QStringLiteral("12345678Z"));
        EXPECT_FALSE(strTexto("lblTama").isEmpty());
        EXPECT_TRUE(c<QPushButton>("cmd_1")->isEnabled());
        EXPECT_FALSE(c<QPushButton>("cmd_0")->isEnabled());
        // The log button appears with step 1 but has nothing to show, since no line was rejected.
        EXPECT_FALSE(c<QPushButton>("cmd_3")->isEnabled());
        EXPECT_TRUE(c<QPushButton>("cmd_3")->isVisible());
        EXPECT_FALSE(c<QLabel>("lblProgreso")->isVisible());
        Foto(QStringLiteral("F_IMPORTAR_paso1_") + strIdioma);

        Pulsar("cmd_1");
        ASSERT_EQ(m_frm->lngPaso(), 2);
        EXPECT_TRUE(c<QRadioButton>("opt_0")->isEnabled());
        EXPECT_EQ(c<QPushButton>("cmd_1")->text(), m_frm->strTextoMensaje(QStringLiteral("M_IMPORTAR")));
        m_mensajes->Limpiar();
        Pulsar("cmd_1");  // no choice made
        EXPECT_EQ(m_frm->lngPaso(), 2);
        EXPECT_EQ(m_mensajes->Ultimo().strTexto, m_frm->strTextoMensaje(QStringLiteral("M_ERROR_SELECCION")));
        // A click on the phrase must select the option it belongs to, as if the button itself had
        // been pressed.
        QTest::mouseClick(c<QLabel>("lblFrase_3"), Qt::LeftButton);
        EXPECT_TRUE(c<QRadioButton>("opt_1")->isChecked());
        Foto(QStringLiteral("F_IMPORTAR_paso2_") + strIdioma);
        // Back and forth clears the choice.
        Pulsar("cmd_0");
        EXPECT_EQ(m_frm->lngPaso(), 1);
        Pulsar("cmd_1");
        EXPECT_FALSE(c<QRadioButton>("opt_1")->isChecked());
        // The choice has to be made anew, otherwise the next click would be refused as it was
        // above.
        c<QRadioButton>("opt_1")->setChecked(true);
        Pulsar("cmd_1");
        ASSERT_EQ(m_frm->lngPaso(), 3);
        EXPECT_EQ(m_host->lstImportados.size(), 8);
        // The chosen option reaches the host with each record, not just with the perceptor that
        // caused the warning.
        EXPECT_EQ(m_host->lstImportados.filter(QStringLiteral("sustituir")).size(), 8);
        EXPECT_EQ(strTexto("lbl_9"), m_frm->strTextoMensaje(QStringLiteral("M_FINAL_IMPORTACION")));
        EXPECT_FALSE(c<QPushButton>("cmd_1")->isEnabled());
        EXPECT_FALSE(c<QPushButton>("cmd_0")->isEnabled());
        EXPECT_TRUE(c<QPushButton>("cmd_2")->isEnabled());
        Foto(QStringLiteral("F_IMPORTAR_paso3_") + strIdioma);
        // Step 3 closes without a question.
        m_mensajes->Limpiar();
        Pulsar("cmd_2");
        EXPECT_FALSE(m_frm->booActivo());
        EXPECT_EQ(m_mensajes->Count(), 0);
        m_frm.reset();
    }
}

TEST_F(Asistente, StepTwoWithoutExistingRecordsOrWithTheAddOptionOffAsksOnlyWhatIsOffered) {
    struct Caso { bool booAviso; bool booHabilitarOpt; bool booElegirSustituir; bool booPasa; };
    // Without existing records both options are disabled and the import goes ahead unasked. With
    // them and the add option off, only replacement is offered, yet it is not taken for granted:
    // the second case chooses nothing and stays at step 2, the third chooses it and passes.
    const Caso kCasos[] = {{false, true, false, true}, {true, false, false, false}, {true, false, true, true}};
    for (const Caso& caso : kCasos) {
        *m_host = HostGuion();
        if (caso.booAviso) m_host->setAvisar.insert(QStringLiteral("12345678Z"));
        Crear();
        // Set between Crear and Mostrar; the manager keeps it and the window applies it on
        // reaching step 2.
        m_objGestor->BooHabilitarOpt(caso.booHabilitarOpt);
        Mostrar();
        ElegirDatos();
        Pulsar("cmd_1");
        Pulsar("cmd_1");
        ASSERT_EQ(m_frm->lngPaso(), 2);
        EXPECT_EQ(c<QRadioButton>("opt_0")->isEnabled(), caso.booAviso && caso.booHabilitarOpt);
        EXPECT_EQ(c<QRadioButton>("opt_1")->isEnabled(), caso.booAviso);
        if (caso.booElegirSustituir) c<QRadioButton>("opt_1")->setChecked(true);
        Pulsar("cmd_1");
        EXPECT_EQ(m_frm->lngPaso() == 3, caso.booPasa);
        m_frm.reset();
    }
}

TEST_F(Asistente, ClosingAsksAtStepsOneAndTwo) {
    Crear();
    Mostrar();
    // At step 0 there is no work to lose, so the exit button closes without asking.
    Pulsar("cmd_2");
    EXPECT_FALSE(m_frm->booActivo());
    EXPECT_EQ(m_mensajes->Count(), 0);
    m_frm.reset();

    Crear();
    Mostrar();
    ElegirDatos();
    Pulsar("cmd_1");
    m_mensajes->Limpiar();
    // The answer is given in advance, because the question is asked and settled within the click
    // that follows.
    m_mensajes->Responder(plataforma::Respuesta::No);
    Pulsar("cmd_2");
    EXPECT_TRUE(m_frm->booActivo());
    ASSERT_EQ(m_mensajes->Count(), 1);
    EXPECT_EQ(m_mensajes->Ultimo().strTexto, strU("¿Desea salir de la importación?"));
    EXPECT_EQ(m_mensajes->Ultimo().botones, plataforma::Botones::SiNo);
    m_mensajes->Responder(plataforma::Respuesta::Si);
    // Closing the window directly leads to the same question as the exit button, and this time the
    // answer lets it close.
    m_frm->close();
    EXPECT_FALSE(m_frm->booActivo());
    EXPECT_TRUE(m_host->lstImportados.isEmpty());  // nothing reached the host's data
}

// The user presses the close box, then the exit button, while the progress window shows that the run,
// and later the import, is under way: both are refused without a question and the work ends as it would.
TEST_F(Asistente, ClosingIsRefusedWhileTheRunAndTheImportGoOn) {
    // Large enough for the work to be caught halfway: one header and 300 perceptors with two
    // details each make 901 records.
    constexpr int kPerceptores = 300;
    QByteArray bytDatos = plataforma::bytA1252(strCabecera(QStringLiteral("2024"), QStringLiteral("A12345674"), QStringLiteral("Empresa"))) + "\r\n";
    for (int i = 0; i < kPerceptores; ++i) {
        // The number is padded to 8 digits, so 7 gives "P00000007", which fills the 9 characters
        // of the NIF and is different for each perceptor.
        bytDatos += plataforma::bytA1252(strPerceptor(QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("Nombre"))) + "\r\n";
        bytDatos += plataforma::bytA1252(strDetalle(QStringLiteral("A1"), QStringLiteral("Sueldo"))) + "\r\n";
        bytDatos += plataforma::bytA1252(strDetalle(QStringLiteral("A2"), QStringLiteral("Dietas"))) + "\r\n";
    }
    const QString strGrande = m_dir.filePath(QStringLiteral("grande.txt"));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strGrande, bytDatos));
    Crear();
    Mostrar();
    ElegirDatos(strGrande);
    m_mensajes->Limpiar();

    struct Intento { qint32 lngPaso; int intHecho; bool booCerrada; };
    QList<Intento> lstIntentos;
    // What the work has done so far at this step: perceptors counted by the run, records handed over by the import.
    auto intHecho = [&] {
        // The window already stands at step 3 while the import runs, so any step other than 1 is
        // measured by the records the host has received.
        return m_frm->lngPaso() == 1 ? strTexto("lblProcesados_1").toInt() : int(m_host->lstImportados.size());
    };
    QTimer usuario;
    // With no interval the timer fires each time events are processed. That is how it gets its
    // turn in the middle of the work, which otherwise keeps the test inside Pulsar.
    usuario.setInterval(0);
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        bool booAvance = false;
        // The progress window is looked for by name among all the top-level windows, since the
        // test holds no pointer to it.
        for (QWidget* w : QApplication::topLevelWidgets())
            booAvance = booAvance || (w->objectName() == QLatin1String("F_AVANCE") && w->isVisible());
        const bool booYaIntentado = !lstIntentos.isEmpty() && lstIntentos.last().lngPaso == m_frm->lngPaso();
        // One attempt for each step, and only after ten records, so that the work is truly under
        // way. Without the second condition the timer would try again at every turn.
        if (!booAvance || booYaIntentado || intHecho() < 10) return;
        // Closing through the window handle takes the road of the title bar's close box, and the
        // result tells whether the window gave way. The values are noted before the exit button is
        // pressed.
        lstIntentos.append({m_frm->lngPaso(), intHecho(), m_frm->windowHandle()->close()});
        QTest::mouseClick(c<QPushButton>("cmd_2"), Qt::LeftButton);
    });
    usuario.start();

    Pulsar("cmd_1");
    // Proves that the attempt did take place; without it the checks below would also pass for a
    // run nobody disturbed.
    ASSERT_EQ(lstIntentos.size(), 1);
    EXPECT_EQ(lstIntentos[0].lngPaso, 1);
    // Fewer than all the perceptors were counted at that moment, so the refusal came during the
    // run and not after it.
    EXPECT_LT(lstIntentos[0].intHecho, kPerceptores);
    EXPECT_FALSE(lstIntentos[0].booCerrada);
    EXPECT_TRUE(m_frm->isVisible());
    EXPECT_TRUE(m_frm->booActivo());
    EXPECT_EQ(m_frm->lngPaso(), 1);
    // The counts are complete, so the refused closing neither stopped the run nor cost it a
    // record.
    EXPECT_EQ(strTexto("lblProcesados_1"), QString::number(kPerceptores));
    EXPECT_EQ(strTexto("lblCorrectos_1"), QString::number(kPerceptores));
    EXPECT_EQ(strTexto("lblCorrectos_2"), QString::number(2 * kPerceptores));
    EXPECT_EQ(strTexto("lblRechazados_99"), QStringLiteral("0"));
    EXPECT_TRUE(c<QPushButton>("cmd_1")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("cmd_2")->isEnabled());
    EXPECT_EQ(m_mensajes->Count(), 0) << lstTitulos(m_mensajes).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(m_host->lstImportados.isEmpty());

    Pulsar("cmd_1");
    ASSERT_EQ(m_frm->lngPaso(), 2);
    Pulsar("cmd_1");  // nothing exists yet, so no choice is asked
    ASSERT_EQ(m_frm->lngPaso(), 3);
    usuario.stop();
    ASSERT_EQ(lstIntentos.size(), 2);
    EXPECT_EQ(lstIntentos[1].lngPaso, 3);
    EXPECT_LT(lstIntentos[1].intHecho, 1 + 3 * kPerceptores);
    EXPECT_FALSE(lstIntentos[1].booCerrada);
    EXPECT_TRUE(m_frm->isVisible());
    EXPECT_TRUE(m_frm->booActivo());
    EXPECT_EQ(m_host->lstImportados.size(), 1 + 3 * kPerceptores);
    EXPECT_EQ(strTexto("lbl_9"), m_frm->strTextoMensaje(QStringLiteral("M_FINAL_IMPORTACION")));
    EXPECT_TRUE(c<QPushButton>("cmd_2")->isEnabled());
    // Being refused is silent: neither the close box nor the button may have put a question during
    // the import.
    EXPECT_EQ(m_mensajes->Count(), 0) << lstTitulos(m_mensajes).join(QLatin1Char('|')).toStdString();
    // Once the work is over the close box closes at step 3 without a question.
    EXPECT_TRUE(m_frm->windowHandle()->close());
    EXPECT_FALSE(m_frm->booActivo());
    EXPECT_EQ(m_mensajes->Count(), 0);
}

TEST_F(Asistente, TheLogViewerShowsWithTheNormalPointer) {
    Crear();
    Mostrar();
    const QString strMalo = m_dir.filePath(QStringLiteral("malo.txt"));
    // No format describes a line of type "9" and the scripted host does not recognise it either,
    // so it is rejected and written to the log, which is what enables cmd_3.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strMalo, "9 BASURA\r\n"));
    ElegirDatos(strMalo);
    Pulsar("cmd_1");
    ASSERT_TRUE(c<QPushButton>("cmd_3")->isEnabled());
    EXPECT_EQ(m_frm->strFicheroLog(), QDir(m_dir.path()).filePath(QStringLiteral("Importacion.Log")));
    EXPECT_TRUE(QFile::exists(QDir(m_dir.path()).filePath(QStringLiteral("Importacion.Log"))));
    bool booPunteroNormal = false;
    QString strTextoVisor;
    // The viewer shows the log the run wrote.
    m_ventanas->Actuar([&](QDialog& p_dlg) {
        // An override cursor must be present and be the arrow: the viewer has to show the normal
        // pointer even if a waiting one was set before it.
        booPunteroNormal = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::ArrowCursor;
        if (auto* txt = p_dlg.findChild<QPlainTextEdit*>(QStringLiteral("txtMensajes"))) strTextoVisor = txt->toPlainText();
        p_dlg.reject();
    });
    Pulsar("cmd_3");
    EXPECT_EQ(m_ventanas->lstNombres(), QStringList{QStringLiteral("F_MOSTRAR")});
    EXPECT_TRUE(booPunteroNormal);
    EXPECT_TRUE(strTextoVisor.contains(QStringLiteral("9 BASURA")));
    // Every override was taken off again, so the program is not left with a pointer forced on it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Asistente, MostrarVentanaWaitsForTheWindowAndPreguntaSiNoUsesIt) {
    Crear();
    m_frm.reset();
    // The manager is told that the fixture's window is gone, so that it does not keep a pointer to
    // it; MostrarVentana then opens a window of its own.
    m_objGestor->frmAbierta(nullptr);
    // Starts at a value that is no answer, so a timer that never ran would show.
    qint32 lngRespuesta = -1;
    QString strTitulo;
    // MostrarVentana does not return until its window closes, so the question and the closing are
    // arranged beforehand and run inside its event loop.
    QTimer::singleShot(0, [&] {
        m_mensajes->Responder(plataforma::Respuesta::Si);
        lngRespuesta = m_objGestor->PreguntaSiNo(QStringLiteral("¿Seguro?"));
        strTitulo = m_mensajes->Ultimo().strTitulo;
        // Without this the call would wait for ever. The window is at step 0, where closing asks
        // nothing.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_IMPORTAR") && w->isVisible()) w->close();
    });
    m_objGestor->MostrarVentana();
    EXPECT_EQ(lngRespuesta, 6);
    EXPECT_EQ(strTitulo, strU("Importación de datos"));
    // With no window open there is nobody to ask, and the answer is 0, neither yes nor no.
    EXPECT_EQ(m_objGestor->PreguntaSiNo(QStringLiteral("¿Otra?")), 0);
}

TEST_F(Asistente, TheFieldDialogTakesItsCaptionsAndKeepsLeadingNumbers) {
    for (const QString& strIdioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        Crear(strIdioma);
        F_MOD_CAMPO dlg;
        dlg.objGestorImportacion(m_objGestor.get());
        dlg.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Modificar campo"));
        // The captions are compared with what the wizard's window gives for the same codes, so the
        // check holds in either language without writing the texts twice.
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lbl_2"))->text(), m_frm->strTextoMensaje(QStringLiteral("M_POSICION_INICIAL")));
        EXPECT_EQ(dlg.findChild<QPushButton*>(QStringLiteral("cmd_0"))->text(), m_frm->strTextoMensaje(QStringLiteral("M_ACEPTAR")));
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblDato_3"))->text(), QStringLiteral("0"));
        auto* txtPosicion = dlg.findChild<QLineEdit*>(QStringLiteral("txt_0"));
        auto* txtLongitud = dlg.findChild<QLineEdit*>(QStringLiteral("txt_1"));
        txtPosicion->setFocus();
        // Setting the text does not correct it; the box does so on losing the focus, and that is
        // why the focus moves to the other box before the check. "12ab" keeps its leading 12, and
        // an empty box becomes 0.
        txtPosicion->setText(QStringLiteral("12ab"));
        txtLongitud->setFocus();
        EXPECT_EQ(txtPosicion->text(), QStringLiteral("12"));
        txtLongitud->setText(QString());
        txtPosicion->setFocus();
        EXPECT_EQ(txtLongitud->text(), QStringLiteral("0"));
        // The buttons do nothing.
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("cmd_0")), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("cmd_1")), Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_FALSE(dlg.booAceptar());
        EXPECT_TRUE(dlg.grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(QStringLiteral("F_MOD_CAMPO_") + strIdioma + QStringLiteral(".png"))));
        dlg.close();
        // The dialog lets go of the manager when it closes, so it keeps no pointer to one that the
        // next turn of the loop replaces.
        EXPECT_EQ(dlg.objGestorImportacion(), nullptr);
        m_frm.reset();
    }
}

}  // namespace

namespace {

// Each step of the wizard and the field dialog, in both languages, with their texts measured against
// their controls. The data file lies deep in a folder tree, as it may on a user's disk, so its path is
// far wider than the header's label wherever the build lives.
TEST_F(Asistente, EveryStepsTextsFitTheirControls) {
    const QString strFotos = QStringLiteral(DIR_ARTEFACTOS "/textos");
    const QString strCarpeta = m_dir.filePath(QStringLiteral("Asesoria fiscal/Clientes del ejercicio 2006/Autonomos"
                                                             "/Primer trimestre/Datos para importar"));
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    // The copy keeps its file name, which the shortened label must still show at its end.
    const QString strDatos = QDir(strCarpeta).filePath(QFileInfo(kDatos).fileName());
    ASSERT_TRUE(QFile::copy(kDatos, strDatos));
    for (const QString& strIdioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        SCOPED_TRACE(strIdioma.toStdString());
        *m_host = HostGuion();
        // Existing records are simulated so that step 2 shows its phrases with the options
        // enabled.
        m_host->setAvisar.insert(QStringLiteral("87654321X"));
        Crear(strIdioma);
        Mostrar();
        soporte_pruebas::ComprobarTextosCaben(*m_frm, QStringLiteral("F_IMPORTAR_paso0"), strIdioma, strFotos);
        ElegirDatos(strDatos);
        Pulsar("cmd_1");
        ASSERT_EQ(m_frm->lngPaso(), 1);
        soporte_pruebas::ComprobarTextosCaben(*m_frm, QStringLiteral("F_IMPORTAR_paso1"), strIdioma, strFotos);
        // Shortened in its middle, whole in the tooltip, and the run read the file it names.
        EXPECT_TRUE(strTexto("lblFichero").startsWith(m_dir.path().left(8))) << strTexto("lblFichero").toStdString();
        // The beginning and the end of the path must both survive, so the user still sees the disk
        // and the file; what is lost in between is available in the tooltip.
        EXPECT_TRUE(strTexto("lblFichero").endsWith(QFileInfo(kDatos).fileName())) << strTexto("lblFichero").toStdString();
        EXPECT_EQ(c<QLabel>("lblFichero")->toolTip(), strDatos);
        EXPECT_EQ(strTexto("lblProcesados_0"), QStringLiteral("1"));
        EXPECT_EQ(strTexto("lblCorrectos_2"), QStringLiteral("4"));
        Pulsar("cmd_1");
        ASSERT_EQ(m_frm->lngPaso(), 2);
        soporte_pruebas::ComprobarTextosCaben(*m_frm, QStringLiteral("F_IMPORTAR_paso2"), strIdioma, strFotos);
        {
            // The field dialog is measured while the wizard waits at step 2, and the block ends it
            // before the import goes on.
            F_MOD_CAMPO dlg;
            dlg.objGestorImportacion(m_objGestor.get());
            dlg.show();
            QCoreApplication::processEvents();
            soporte_pruebas::ComprobarTextosCaben(dlg, QStringLiteral("F_MOD_CAMPO"), strIdioma, strFotos);
            dlg.close();
        }
        // The warning above makes a choice compulsory; without one the click would stay at step 2
        // and step 3 would never be measured.
        c<QRadioButton>("opt_1")->setChecked(true);
        Pulsar("cmd_1");
        ASSERT_EQ(m_frm->lngPaso(), 3);
        soporte_pruebas::ComprobarTextosCaben(*m_frm, QStringLiteral("F_IMPORTAR_paso3"), strIdioma, strFotos);
        // At step 3 the window closes without a question, so no answer needs to be prepared.
        Pulsar("cmd_2");
        m_frm.reset();
    }
}

}  // namespace
