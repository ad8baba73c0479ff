/*
 * Lets the user go through drives and folders and pick one file. Mostrar fills the window through
 * Cargar and runs it modally; every change of folder goes through IrACarpeta and every change of
 * filter through ElegirFiltro, and both refill the file list from the same folder and pattern.
 * Cmd_Click stores the outcome, which strArchivoEscogido joins into a path afterwards.
 */
#include "F_ELEGIR.h"

#include "ListasFicheros.h"
#include "ui_F_ELEGIR.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/VentanasModales.h"

#include <QDir>
#include <QStyle>

namespace gestor_copias {

F_ELEGIR::F_ELEGIR(QWidget* p_padre) : QDialog(p_padre), m_ui(std::make_unique<Ui::F_ELEGIR>()) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("F_ELEGIR"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(m_ui->Cmd_0, &QPushButton::clicked, this, [this] { Cmd_Click(0); });
    connect(m_ui->Cmd_1, &QPushButton::clicked, this, [this] { Cmd_Click(1); });
    listas::ConectarUnidadYCarpeta(*m_ui->Unidad, *m_ui->Carpeta, *this,
                                   [this](const QString& p_strCarpeta) { IrACarpeta(p_strCarpeta); });
    connect(m_ui->cboExtension, &QComboBox::activated, this, [this](int p_intIndice) { ElegirFiltro(p_intIndice); });
    connect(m_ui->Archivo, &QListWidget::itemClicked, this, [this] { m_ui->Cmd_0->setEnabled(true); });
    // A file chosen by keys is the same choice as one clicked: the arrows and Space select it, Enter
    // selects the current one. Refilling the list sends neither.
    connect(m_ui->Archivo, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_ui->Archivo->selectedItems().isEmpty()) m_ui->Cmd_0->setEnabled(true);
    });
    connect(m_ui->Archivo, &QListWidget::itemActivated, this, [](QListWidgetItem* p_item) { p_item->setSelected(true); });
}

F_ELEGIR::~F_ELEGIR() = default;

void F_ELEGIR::AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas, const QString& p_StrDes_Eus) {
    // The position in this list is also the index in the combo box, which is filled once from it
    // in Cargar, so filters have to be added before Mostrar.
    m_colFiltros.append({p_strWildCard, p_strDes_Cas, p_StrDes_Eus});
}

void F_ELEGIR::IrACarpeta(const QString& p_strCarpeta) {
    // An empty or missing folder is ignored: the lists and m_strCarpeta stay on the last valid
    // one.
    if (p_strCarpeta.isEmpty() || !QDir(p_strCarpeta).exists()) return;
    m_strCarpeta = QDir(p_strCarpeta).absolutePath();
    listas::LlenarUnidades(*m_ui->Unidad, m_strCarpeta);
    listas::LlenarCarpetas(*m_ui->Carpeta, m_strCarpeta);
    listas::LlenarArchivos(*m_ui->Archivo, m_strCarpeta, m_strPatron);
}

void F_ELEGIR::ElegirFiltro(int p_intIndice) {
    if (p_intIndice < 0 || p_intIndice >= m_colFiltros.size()) return;
    m_strPatron = m_colFiltros[p_intIndice].strExt;
    // While no folder is set yet, only the pattern is kept; IrACarpeta uses it when it fills the
    // list.
    if (!m_strCarpeta.isEmpty()) listas::LlenarArchivos(*m_ui->Archivo, m_strCarpeta, m_strPatron);
}

void F_ELEGIR::Cargar() {
    AddExtension(QStringLiteral("*.*"), QStringLiteral("Todos los archivos"), QStringLiteral("Artxivo Guztiak"));
    const bool booEus = strIdioma == QStringLiteral("E");
    for (const Filtro& fil : m_colFiltros)
        m_ui->cboExtension->addItem((booEus ? fil.strEus : fil.strCas) + QStringLiteral(" (") + fil.strExt + u')');
    if (m_ui->cboExtension->count() > 0) {
        m_ui->cboExtension->setCurrentIndex(0);
        // Setting the index from code does not send the activated signal, so the first filter is
        // applied by hand.
        ElegirFiltro(0);
    }
    const QString strDefecto = strPathDefecto.trimmed();
    if (!strDefecto.isEmpty() && QDir(strDefecto).exists()) {
        IrACarpeta(strDefecto);
    } else {
        // A default folder that does not exist gets a warning, an empty one does not; both end in
        // the current folder.
        if (!strDefecto.isEmpty())
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kRutaNoEncontrada), QStringLiteral("Form Load"));
        IrACarpeta(QDir::currentPath());
    }
    m_ui->Cmd_0->setEnabled(false);
    // The window opens on the files, where the choice is made: the arrow keys pressed at once choose a
    // backup instead of going to the drive list.
    m_ui->Archivo->setFocus();
    setWindowTitle(booEus ? QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia")
                          : QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar"));
    m_ui->Cmd_0->setText(booEus ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    m_ui->Cmd_1->setText(booEus ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
}

int F_ELEGIR::Mostrar() {
    Cargar();
    // Cargar has to run first, since it sets the button text passed on here.
    return plataforma::intMostrarModal(*this, [this] { m_ui->Cmd_1->click(); }, m_ui->Cmd_1->text());
}

void F_ELEGIR::Cmd_Click(int p_intIndice) {
    if (p_intIndice == 0) {
        const QListWidgetItem* pItem = m_ui->Archivo->currentItem();
        // The current item can be unselected, for instance after moving with Ctrl held; only a
        // selected one counts, otherwise the name is empty.
        m_strNombreEscogido = pItem && pItem->isSelected() ? pItem->text() : QString();
        m_strCarpetaEscogida = m_strCarpeta;
        booAceptar = true;
        accept();
    } else {
        m_strNombreEscogido.clear();
        m_strCarpetaEscogida.clear();
        booAceptar = false;
        // The base class is named on purpose: a plain reject() would come back to Cmd_Click
        // without end.
        QDialog::reject();
    }
}

// Escape and closing the window arrive here, so they clear the choice just as the cancel button
// does.
void F_ELEGIR::reject() { Cmd_Click(1); }

QString F_ELEGIR::strArchivoEscogido() const {
    QString strCarpeta = m_strCarpetaEscogida.trimmed();
    // Adds the separator only where it is missing: "/copias" and "enero.ZRM" give
    // "/copias/enero.ZRM", while the root "/" stays a single slash.
    if (!strCarpeta.isEmpty() && !strCarpeta.endsWith(u'/') && !strCarpeta.endsWith(u'\\')) strCarpeta += u'/';
    return (strCarpeta + m_strNombreEscogido.trimmed()).trimmed();
}

}  // namespace gestor_copias
