/*
 * Asks for the folder and name of a new backup file. Mostrar fills the window through Cargar and
 * runs it modally, IrACarpeta keeps the drive and folder lists on m_strCarpeta, and Cmd_Click
 * stores or clears the outcome. strArchivoEscogido then builds the path with its fixed extension;
 * the disk is not checked for an existing file of that name here.
 */
#include "F_GUARDAR.h"

#include "ListasFicheros.h"
#include "ui_F_GUARDAR.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/VentanasModales.h"

#include <QDir>
#include <QStyle>

namespace gestor_copias {

F_GUARDAR::F_GUARDAR(QWidget* p_padre) : QDialog(p_padre), m_ui(std::make_unique<Ui::F_GUARDAR>()) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("F_GUARDAR"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(m_ui->Cmd_0, &QPushButton::clicked, this, [this] { Cmd_Click(0); });
    connect(m_ui->Cmd_1, &QPushButton::clicked, this, [this] { Cmd_Click(1); });
    listas::ConectarUnidadYCarpeta(*m_ui->Unidad, *m_ui->Carpeta, *this,
                                   [this](const QString& p_strCarpeta) { IrACarpeta(p_strCarpeta); });
    // A name made only of blanks counts as empty, because Cmd_Click trims it before storing it.
    connect(m_ui->txtArchivo, &QLineEdit::textChanged, this,
            [this](const QString& p_str) { m_ui->Cmd_0->setEnabled(!p_str.trimmed().isEmpty()); });
}

F_GUARDAR::~F_GUARDAR() = default;

void F_GUARDAR::IrACarpeta(const QString& p_strCarpeta) {
    // A folder that does not exist leaves the window on the one it was showing.
    if (p_strCarpeta.isEmpty() || !QDir(p_strCarpeta).exists()) return;
    m_strCarpeta = QDir(p_strCarpeta).absolutePath();
    listas::LlenarUnidades(*m_ui->Unidad, m_strCarpeta);
    listas::LlenarCarpetas(*m_ui->Carpeta, m_strCarpeta);
}

void F_GUARDAR::Cargar() {
    const QString strDefecto = strPathDefecto.trimmed();
    if (!strDefecto.isEmpty() && QDir(strDefecto).exists()) {
        IrACarpeta(strDefecto);
    } else {
        if (!strDefecto.isEmpty())
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kRutaNoEncontrada), QStringLiteral("Form Load"));
        // The fallback for a missing or empty default, so the window still starts on a folder.
        IrACarpeta(QDir::currentPath());
    }
    if (!strArchivoDefecto.isEmpty()) m_ui->txtArchivo->setText(strArchivoDefecto);
    // The window opens on the name, the one thing the user is asked for, the proposed one selected: a name
    // typed at once replaces it instead of going to the drive list, which takes no letters.
    m_ui->txtArchivo->setFocus();
    m_ui->txtArchivo->selectAll();
    m_ui->Cmd_0->setEnabled(true);
    const bool booEus = strIdioma == QStringLiteral("E");
    setWindowTitle(booEus ? QStringLiteral("Adierazi segurtasun kopia gordeko den fitxategiaren izena")
                          : QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad"));
    m_ui->Cmd_0->setText(booEus ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    m_ui->Cmd_1->setText(booEus ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
}

int F_GUARDAR::Mostrar() {
    Cargar();
    return plataforma::intMostrarModal(*this, [this] { m_ui->Cmd_1->click(); }, m_ui->Cmd_1->text());
}

void F_GUARDAR::Cmd_Click(int p_intIndice) {
    if (p_intIndice == 0) {
        m_strNombreEscogido = m_ui->txtArchivo->text().trimmed();
        // The folder is taken at the moment of accepting; moving through the lists before that
        // changes only m_strCarpeta.
        m_strCarpetaEscogida = m_strCarpeta;
        booAceptar = true;
        accept();
    } else {
        m_strNombreEscogido.clear();
        m_strCarpetaEscogida.clear();
        booAceptar = false;
        QDialog::reject();
    }
}

// Escape and closing the window take the same path as the cancel button, so no earlier choice
// survives them.
void F_GUARDAR::reject() { Cmd_Click(1); }

QString F_GUARDAR::strArchivoEscogido() const {
    QString strCarpeta = m_strCarpetaEscogida;
    if (!strCarpeta.isEmpty() && !strCarpeta.endsWith(u'/') && !strCarpeta.endsWith(u'\\')) strCarpeta += u'/';
    QString strNombre = m_strNombreEscogido;
    if (!strNombre.isEmpty()) {
        // The name is cut at its first dot, not its last, before the extension is added: "enero"
        // and "enero.zrm" both give "enero.ZRM", and "enero.v2.bak" gives "enero.ZRM" too.
        const qsizetype lngPunto = strNombre.indexOf(u'.');
        if (lngPunto >= 0) strNombre.truncate(lngPunto);
        strNombre += QStringLiteral(".ZRM");
    }
    // With no name the result is just the folder with its separator; after a cancel both parts are
    // empty and so is the result.
    return strCarpeta + strNombre;
}

}  // namespace gestor_copias
