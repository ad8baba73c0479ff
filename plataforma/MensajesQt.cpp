#include "MensajesQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace plataforma {

namespace {

QMessageBox::Icon iconoQt(Icono p_icono) {
    switch (p_icono) {
        case Icono::Ninguno: return QMessageBox::NoIcon;
        case Icono::Critico: return QMessageBox::Critical;
        case Icono::Pregunta: return QMessageBox::Question;
        case Icono::Exclamacion: return QMessageBox::Warning;
        case Icono::Informacion: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The answer that Escape gives: Cancel where the box has it; otherwise the one button, No, or Abort,
// which is what QMessageBox itself would pick from the buttons' roles.
Respuesta respuestaEscape(const QList<Respuesta>& p_lst) {
    for (Respuesta resp : {Respuesta::Cancelar, Respuesta::No, Respuesta::Abortar})
        if (p_lst.contains(resp)) return resp;
    return p_lst.first();
}

}  // namespace

Respuesta MensajesQt::Mostrar(const Mensaje& p_msg) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return p_msg.respuestaDefecto();

    QMessageBox caja(QApplication::activeWindow());
    // An empty title shows the program's name, as the original's boxes did.
    caja.setWindowTitle(p_msg.strTitulo.isEmpty() ? QGuiApplication::applicationDisplayName() : p_msg.strTitulo);
    // Texts may hold '<' or '&' from data; they are never markup.
    caja.setTextFormat(Qt::PlainText);
    caja.setText(p_msg.strTexto);
    caja.setIcon(iconoQt(p_msg.icono));

    const QList<Respuesta> lst = p_msg.lstRespuestas();
    const Respuesta respEscape = respuestaEscape(lst);
    const Respuesta respDefecto = p_msg.respuestaDefecto();
    QList<QAbstractButton*> lstBotones;
    for (Respuesta resp : lst) {
        // One role for all keeps them in the given order whatever the platform's button layout.
        QPushButton* boton = caja.addButton(strTextoBoton(resp, strIdiomaPrograma()), QMessageBox::ActionRole);
        lstBotones.append(boton);
        if (resp == respDefecto) caja.setDefaultButton(boton);
        if (resp == respEscape) caja.setEscapeButton(boton);
    }
    caja.exec();

    const qsizetype lngPulsado = lstBotones.indexOf(caja.clickedButton());
    return lngPulsado >= 0 ? lst[lngPulsado] : respEscape;
}

}  // namespace plataforma
