/*
 * Lets the user choose or create a folder through a drive combo and a tree of directories. The
 * moves made by the combo, the tree, the start-up and the creation of a folder go through
 * FijarRutaDir, which checks the folder, keeps tree and combo in step and records it in
 * m_strRutaDir; MostrarRuta then shortens it for the label. The select button copies m_strRutaDir
 * to m_strPath, the caller's result. Texts and starting folder are set between construction and
 * the first showing, when Form_Load positions the window. The event steps run inside Atrapar, so a
 * failure is reported without leaving the handler.
 */
#include "F_SELECDIRECT.h"

#include "generales/General.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_SELECDIRECT.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QInputDialog>
#include <QItemSelectionModel>

namespace programa {

namespace {

// A failure of an event shows its text under the event's title; the event then goes on.
template <typename F>
void Atrapar(const QString& p_strTitulo, F&& p_fn) {
    // Nothing is thrown onwards, so a handler made of several Atrapar calls runs its later steps
    // even when an earlier one fails.
    try {
        p_fn();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, p_strTitulo);
    }
}

const QString kstrRaiz = QStringLiteral("/");

// Cleaned so that it can be compared as text with the paths from strCarpetaAbsoluta.
QString strCarpetaPersonal() { return QDir::cleanPath(QDir::homePath()); }

// The drive of a folder: the home folder for what lies in it, the root for anything else.
QString strUnidadDe(const QString& p_strCarpeta) {
    const QString strPersonal = strCarpetaPersonal();
    // The added slash keeps neighbours apart: with the home /home/uno, /home/uno/x belongs to it
    // but /home/uno2 goes to the root.
    if (strPersonal != kstrRaiz &&
        (p_strCarpeta == strPersonal || p_strCarpeta.startsWith(strPersonal + QLatin1Char('/'))))
        return strPersonal;
    return kstrRaiz;
}

// A relative path is resolved against the process's current folder, and "." and ".." are removed,
// so the result suits the text comparisons in strUnidadDe and FijarRutaDir.
QString strCarpetaAbsoluta(const QString& p_strRuta) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(plataforma::strRutaLocal(p_strRuta)));
}

}  // namespace

// With room for 14 characters, "/datos/comun/red" (16) becomes "/../comun/red" (13); with room for
// 10 it goes on to "/../../red". A text without the separator comes back whole, and when no form
// fits the last one tried is returned.
QString strAbreviarRuta(const QString& p_strRuta, QChar p_chrSeparador,
                        const std::function<bool(const QString&)>& p_fnCabe) {
    if (p_fnCabe(p_strRuta)) return p_strRuta;
    const qsizetype lngPrimero = p_strRuta.indexOf(p_chrSeparador);
    if (lngPrimero < 0) return p_strRuta;
    const QString strInicio = p_strRuta.left(lngPrimero + 1);
    QStringList lstNombres = p_strRuta.mid(lngPrimero + 1).split(p_chrSeparador);
    QString strTexto = p_strRuta;
    // Stops one short of the end so that the last name, the folder itself, is not replaced.
    for (qsizetype i = 0; i + 1 < lstNombres.size(); ++i) {
        lstNombres[i] = QStringLiteral("..");
        strTexto = strInicio + lstNombres.join(p_chrSeparador);
        if (p_fnCabe(strTexto)) break;
    }
    return strTexto;
}

F_SELECDIRECT::F_SELECDIRECT(QWidget* p_padre)
    : QDialog(p_padre), m_ui(std::make_unique<Ui::F_SELECDIRECT>()), m_modelo(new QFileSystemModel(this)) {
    m_ui->setupUi(this);
    m_modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_ui->Dir->setModel(m_modelo);
    for (int intColumna = 1; intColumna < m_modelo->columnCount(); ++intColumna) m_ui->Dir->hideColumn(intColumna);

    const QString strPersonal = strCarpetaPersonal();
    // The visible text uses native separators, while the item data holds the clean path that
    // findData looks for. A home that is itself the root is not listed twice.
    if (strPersonal != kstrRaiz) m_ui->DriveListBox->addItem(QDir::toNativeSeparators(strPersonal), strPersonal);
    m_ui->DriveListBox->addItem(kstrRaiz, kstrRaiz);
    // No drive until the window loads, so that choosing the first one is a change like any other.
    m_ui->DriveListBox->setCurrentIndex(-1);

    // Connected after the combo is filled: the first item added to an empty combo becomes current,
    // which would run the handler too early.
    connect(m_ui->DriveListBox, &QComboBox::currentIndexChanged, this, &F_SELECDIRECT::DriveListBox_Change);
    connect(m_ui->Dir, &QTreeView::clicked, this, &F_SELECDIRECT::Dir_Click);
    // A folder reached by the keys (arrows, typed name) is taken as a click takes it, so that "Seleccionar"
    // hands back the folder the list shows selected.
    connect(m_ui->Dir->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& p_seleccion) {
                // An empty selection arises when FijarRutaDir clears it at a drive's root;
                // ignoring it keeps that root as the current folder.
                if (!p_seleccion.isEmpty()) Dir_Click(p_seleccion.indexes().first());
            });
    connect(m_ui->Cmd_0, &QPushButton::clicked, this, [this]() { Cmd_Click(0); });
    connect(m_ui->Cmd_1, &QPushButton::clicked, this, [this]() { Cmd_Click(1); });
    connect(m_ui->Cmd_2, &QPushButton::clicked, this, [this]() { Cmd_Click(2); });
    PonerTextos();
}

F_SELECDIRECT::~F_SELECDIRECT() = default;

void F_SELECDIRECT::strIdioma(const QString& p_str) {
    m_strIdioma = p_str;
    PonerTextos();
}

int F_SELECDIRECT::intMostrar() {
    return plataforma::intMostrarModal(
        *this, [this]() { m_ui->Cmd_1->click(); }, m_ui->Cmd_1->text());
}

void F_SELECDIRECT::showEvent(QShowEvent* p_evento) {
    // Waiting for the first showing lets the starting folder set after construction count, and a
    // later showing does not move the user back to it.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(p_evento);
}

void F_SELECDIRECT::Form_Load() {
    Atrapar(QStringLiteral("Form Load"), [this]() { PonerTextos(); });
    PosicionarRuta();
}

bool F_SELECDIRECT::booCastellano() const { return plataforma::strMayusculas(m_strIdioma) == QStringLiteral("C"); }

void F_SELECDIRECT::PonerTextos() {
    const bool booC = booCastellano();
    setWindowTitle(booC ? QStringLiteral("Seleccionar directorio") : QStringLiteral("Aukeratu Direktorioa"));
    m_ui->Lbl_0->setText(booC ? QStringLiteral("Unidad o carpeta destino:")
                              : QStringLiteral("Destinoko unitatea edo karpeta:"));
    m_ui->Lbl_2->setText(booC ? QStringLiteral("Unidades") : QStringLiteral("Unitateak"));
    m_ui->Cmd_0->setText(booC ? QStringLiteral("Seleccionar") : QStringLiteral("Aukeratu"));
    m_ui->Cmd_1->setText(booC ? QStringLiteral("Cancelar") : QStringLiteral("Utzi"));
    m_ui->Cmd_2->setText(booC ? QStringLiteral("Crear Carpeta") : QStringLiteral("Sortu Karpeta"));
}

// Three separate steps: choose the drive, move to the default folder, show the path. If the
// default folder does not exist, the failure is reported and the window stays at the drive chosen
// first.
void F_SELECDIRECT::PosicionarRuta() {
    const QString strTitulo = QStringLiteral("Form Load");
    Atrapar(strTitulo, [this]() {
        const QString strUnidad = m_strArchivoDefecto.isEmpty() ? m_ui->DriveListBox->itemData(0).toString()
                                                                : strUnidadDe(strCarpetaAbsoluta(m_strArchivoDefecto));
        const int intUnidad = m_ui->DriveListBox->findData(strUnidad);
        // setCurrentIndex emits no signal when the index does not change, so the handler is called
        // directly in that case.
        if (intUnidad == m_ui->DriveListBox->currentIndex())
            DriveListBox_Change(intUnidad);
        else
            m_ui->DriveListBox->setCurrentIndex(intUnidad);
    });
    if (!m_strArchivoDefecto.isEmpty()) Atrapar(strTitulo, [this]() { FijarRutaDir(m_strArchivoDefecto); });
    Atrapar(strTitulo, [this]() { MostrarRuta(m_strRutaDir); });
}

void F_SELECDIRECT::DriveListBox_Change(int p_intIndice) {
    const QString strTitulo = QStringLiteral("Drive Change ");
    Atrapar(strTitulo, [this, p_intIndice]() {
        // Index -1 means no drive and moves nothing. If the move fails, m_strRutaDir is unchanged
        // and the next step shows the folder still in use.
        if (p_intIndice >= 0) FijarRutaDir(m_ui->DriveListBox->itemData(p_intIndice).toString());
    });
    Atrapar(strTitulo, [this]() { MostrarRuta(m_strRutaDir); });
}

// Serves clicks and selection changes, so one click can run it twice; both runs take the same
// folder.
void F_SELECDIRECT::Dir_Click(const QModelIndex& p_indice) {
    const QString strTitulo = QStringLiteral("Dir List Box");
    const QString strEntrada = m_modelo->filePath(p_indice);
    Atrapar(strTitulo, [this, &strEntrada]() { MostrarRuta(strEntrada); });
    Atrapar(strTitulo, [this, &strEntrada]() { FijarRutaDir(strEntrada); });
}

void F_SELECDIRECT::Cmd_Click(int p_intIndice) {
    Atrapar(QStringLiteral("Click Boton"), [this, p_intIndice]() {
        switch (p_intIndice) {
            case 0:
                m_booAceptado = true;
                // Written nowhere else, so cancelling a new dialog leaves the path empty.
                m_strPath = m_strRutaDir;
                accept();
                break;
            case 1: reject(); break;
            case 2: CrearCarpeta(); break;
        }
    });
}

void F_SELECDIRECT::CrearCarpeta() {
    const bool booC = booCastellano();
    QInputDialog dlgNombre(this);
    dlgNombre.setObjectName(QStringLiteral("InputBox"));
    dlgNombre.setInputMode(QInputDialog::TextInput);
    dlgNombre.setWindowTitle(booC ? QStringLiteral("Crear Carpeta") : QStringLiteral("Sortu Karpeta"));
    dlgNombre.setLabelText(booC ? QStringLiteral("Escriba el nombre de la nueva carpeta")
                                : QStringLiteral("Idatzi karpeta berriaren izena"));
    // Qt's own buttons would read Castilian in a Basque window: the boxes' captions, with their keys.
    const QString strIdiomaBotones = booC ? QStringLiteral("C") : QStringLiteral("E");
    dlgNombre.setOkButtonText(plataforma::strTextoBoton(plataforma::Respuesta::Aceptar, strIdiomaBotones));
    dlgNombre.setCancelButtonText(plataforma::strTextoBoton(plataforma::Respuesta::Cancelar, strIdiomaBotones));
    const int intResultado = plataforma::intMostrarModal(
        dlgNombre, [&dlgNombre]() { dlgNombre.reject(); }, QStringLiteral("Cancelar"));
    // A cancelled box gives an empty name, so the blank test below ends both cases without
    // creating anything.
    const QString strNombre = intResultado == QDialog::Accepted ? dlgNombre.textValue() : QString();
    if (plataforma::booBlanco(strNombre)) return;
    const QString strNueva = generales::General::strAddBS(plataforma::strRecortar(m_strRutaDir)) + strNombre;
    gestor_ficheros::BFG_FIC::CrearCarpeta(strNueva);
    // Also confirms the creation: if the folder is not there, this throws and the Atrapar in
    // Cmd_Click reports it.
    FijarRutaDir(strNueva);
    MostrarRuta(m_strRutaDir);
}

void F_SELECDIRECT::FijarRutaDir(const QString& p_strRuta) {
    const QString strCarpeta = strCarpetaAbsoluta(p_strRuta);
    // Checked before anything moves, so a wrong path leaves the tree, the combo and m_strRutaDir
    // as they were.
    if (!QFileInfo(strCarpeta).isDir()) throw plataforma::ErrorEjecucion(plataforma::fallo::kRutaNoEncontrada);
    const QString strUnidad = strUnidadDe(strCarpeta);
    if (m_modelo->rootPath() != strUnidad) {
        m_modelo->setRootPath(strUnidad);
        m_ui->Dir->setRootIndex(m_modelo->index(strUnidad));
        // Without the blocker the combo's change would run DriveListBox_Change, which would move
        // to the drive's own folder in the middle of this call.
        const QSignalBlocker bloqueo(m_ui->DriveListBox);
        m_ui->DriveListBox->setCurrentIndex(m_ui->DriveListBox->findData(strUnidad));
    }
    m_strRutaDir = strCarpeta;
    // The drive's folder is the root of the view and has no row of its own to select, so the old
    // selection is cleared instead.
    if (strCarpeta == strUnidad) {
        m_ui->Dir->clearSelection();
        return;
    }
    const QModelIndex indice = m_modelo->index(strCarpeta);
    // A new selection raises selectionChanged, which brings Dir_Click and this method back for the
    // same folder; that inner call finds it already selected, and the recursion ends.
    m_ui->Dir->setCurrentIndex(indice);
    m_ui->Dir->expand(indice);
    m_ui->Dir->scrollTo(indice);
}

void F_SELECDIRECT::MostrarRuta(const QString& p_strRuta) {
    // Keeps the label's left margin free on the right as well: a frame 300 wide with the label at
    // x = 10 leaves 280 for the text.
    const int intDisponible = m_ui->fraRuta->width() - 2 * m_ui->Lbl_1->x();
    const QFontMetrics fm(m_ui->Lbl_1->font());
    m_ui->Lbl_1->setText(strAbreviarRuta(p_strRuta, QLatin1Char('/'), [&fm, intDisponible](const QString& p_str) {
        return fm.horizontalAdvance(p_str) <= intDisponible;
    }));
    m_ui->Lbl_1->resize(m_ui->Lbl_1->sizeHint().width(), m_ui->Lbl_1->height());
}

}  // namespace programa
