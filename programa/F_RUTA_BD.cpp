/*
 * Asks for a folder, typed or picked through F_SELECDIRECT, and creates it before accepting it.
 * Browsing merely fills the text field; the accept button trims that text, drops a trailing
 * separator, creates the folders and then publishes the path. The caller checks booAceptado()
 * after intMostrar and reads strRuta() when it holds.
 */
#include "F_RUTA_BD.h"

#include "programa/F_SELECDIRECT.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_RUTA_BD.h"

namespace programa {

namespace {

const QString kstrTitulo = QStringLiteral("Buscar Base de Datos");

// One trailing separator goes, of either kind; the root alone stays, or no folder would be left.
QString strSinSeparadorFinal(const QString& p_strRuta) {
    // "/datos/red/" becomes "/datos/red", while "/" has size 1 and is returned as it is. Text
    // ending in two separators loses one.
    if (p_strRuta.size() > 1 && (p_strRuta.endsWith(QLatin1Char('\\')) || p_strRuta.endsWith(QLatin1Char('/'))))
        return p_strRuta.left(p_strRuta.size() - 1);
    return p_strRuta;
}

}  // namespace

F_RUTA_BD::F_RUTA_BD(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::F_RUTA_BD>()) {
    m_ui->setupUi(this);
    connect(m_ui->cmdExaminar, &QPushButton::clicked, this, &F_RUTA_BD::cmdExaminar_Click);
    connect(m_ui->cmdAceptar, &QPushButton::clicked, this, &F_RUTA_BD::cmdAceptar_Click);
    connect(m_ui->cmdCancelar, &QPushButton::clicked, this, &F_RUTA_BD::cmdCancelar_Click);
}

F_RUTA_BD::~F_RUTA_BD() = default;

int F_RUTA_BD::intMostrar() {
    return plataforma::intMostrarModal(
        *this, [this]() { m_ui->cmdCancelar->click(); }, QStringLiteral("Cancelar"));
}

void F_RUTA_BD::reject() { cmdCancelar_Click(); }

void F_RUTA_BD::cmdExaminar_Click() {
    m_booAceptado = false;
    try {
        F_SELECDIRECT frmCarpeta(this);
        frmCarpeta.intMostrar();
        // A cancelled chooser leaves the text typed so far in place.
        if (frmCarpeta.booAceptado()) m_ui->txtRuta->setText(plataforma::strRecortar(frmCarpeta.strPath()));
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kstrTitulo);
    }
}

void F_RUTA_BD::cmdAceptar_Click() {
    m_booAceptado = false;
    try {
        QString strCarpeta = plataforma::strRecortar(m_ui->txtRuta->text());
        // Tested before the separator is removed and before anything is created; the dialog stays
        // open with the focus on the field.
        if (strCarpeta.isEmpty()) {
            plataforma::MsgBox(QStringLiteral("Debe especificar la ruta."), plataforma::Icono::Informacion, QString());
            m_ui->txtRuta->setFocus();
            return;
        }
        strCarpeta = strSinSeparadorFinal(strCarpeta);
        // Receives the same text that is later handed back, so the folder created and the path
        // returned agree.
        if (!gestor_ficheros::BFG_FIC::booCrearRutaCarpetas(strCarpeta)) {
            plataforma::MsgBox(QStringLiteral("No se ha podido crear la carpeta ") + strCarpeta,
                               plataforma::Icono::Informacion, kstrTitulo);
            return;
        }
        // Set once the folder has been created. The early returns above leave it false and
        // m_strRuta unchanged.
        m_booAceptado = true;
        m_strRuta = strCarpeta;
        accept();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kstrTitulo);
    }
}

void F_RUTA_BD::cmdCancelar_Click() {
    m_booAceptado = false;
    // Qualified because reject() is overridden to call this method; the plain name would recurse.
    QDialog::reject();
}

}  // namespace programa
