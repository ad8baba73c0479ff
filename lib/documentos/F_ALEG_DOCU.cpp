/*
 * Shows a modal dialog in which the user edits one text, with Spanish or Basque captions.
 * MostrarModal fills the window through Form_Load on the first showing, so the text, language and
 * mode members have to be set before it. cmd_Click closes the dialog: index 0 stores the edited
 * text and sets m_booAceptar, while 1 clears the flag and leaves m_strTexto as it was.
 */
#include "documentos/F_ALEG_DOCU.h"

#include "documentos/FormulariosSeccion.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_ALEG_DOCU.h"

namespace documentos {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kLF = QStringLiteral("\n");

}  // namespace

F_ALEG_DOCU::F_ALEG_DOCU(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::F_ALEG_DOCU>()) {
    m_ui->setupUi(this);
    formularios::FuenteFormulario(*this);
    setFixedSize(size());
    connect(m_ui->cmd_0, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_ui->cmd_1, &QPushButton::clicked, this, [this] { cmd_Click(1); });
}

// Defined where the ui header completes the type that m_ui deletes.
F_ALEG_DOCU::~F_ALEG_DOCU() = default;

void F_ALEG_DOCU::MostrarModal() {
    // Later calls keep the box as the user left it; a new m_strTexto would not show.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    formularios::CentrarEnDueno(*this);
    plataforma::intMostrarModal(*this, [this] { m_ui->cmd_1->click(); }, QStringLiteral("Cancelar"));
}

void F_ALEG_DOCU::Form_Load() {
    const QString strTitulo = QStringLiteral("Form load");
    const bool booEus = m_strIdioma == QStringLiteral("E");
    formularios::booPaso(strTitulo, [&] {
        if (m_booAlegacion)
            setWindowTitle(booEus ? QStringLiteral("Alegazioak") : QStringLiteral("Alegaciones"));
        else
            setWindowTitle(booEus ? QStringLiteral("Agiria") : QString::fromUtf8("Documentación"));
    });
    formularios::booPaso(strTitulo,
                         [&] { m_ui->cmd_0->setText(booEus ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar")); });
    formularios::booPaso(strTitulo,
                         [&] { m_ui->cmd_1->setText(booEus ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar")); });
    formularios::booPaso(strTitulo, [&] {
        QString strPantalla = m_strTexto;
        // The box works with bare line feeds; cmd_Click puts the pairs back.
        strPantalla.replace(kCRLF, kLF);
        m_ui->txtMemo_0->setPlainText(strPantalla);
    });
}

void F_ALEG_DOCU::cmd_Click(int p_intIndex) {
    if (p_intIndex == 0) {
        formularios::PasoSilencioso([&] {
            QString strAceptado = m_ui->txtMemo_0->toPlainText();
            strAceptado.replace(kLF, kCRLF);
            // An accepted text holds no apostrophes: d'Or is stored as d"Or.
            strAceptado.replace(QLatin1Char('\''), QLatin1Char('"'));
            m_strTexto = strAceptado;
        });
        m_booAceptar = true;
        QDialog::accept();
        return;
    }
    m_booAceptar = false;
    // The base version is named because the override below calls cmd_Click(1) and would recurse
    // without end.
    QDialog::reject();
}

// The close box and Escape cancel, as the cancel button does.
void F_ALEG_DOCU::reject() { cmd_Click(1); }

}  // namespace documentos
