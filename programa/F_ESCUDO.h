#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class F_ESCUDO;
}

namespace programa {

// The title window: the program's picture with its title and a short description and note in Basque
// (left) and in Castilian (right), closed by its one button.
class F_ESCUDO : public QDialog {
    Q_OBJECT

public:
    explicit F_ESCUDO(QWidget* p_padre = nullptr);
    ~F_ESCUDO() override;

    QString strMsgCas1 = QStringLiteral(
        "Este programa ha sido elaborado con la finalidad de facilitarle la "
        "confección de su declaración de .... - Modelo ....");
    QString strMsgCas2 = QStringLiteral(
        "Conviene señalar que en el supuesto de diferencias con la normativa "
        "vigente, en todo caso, prevalecerá esta.");
    QString strTituloCas = QStringLiteral("Descripción Modelo - XXX");
    QString strMsgEus1 = QStringLiteral("Programa hau, ... -ren aitorpena errazteko asmoz egina izan da.");
    QString strMsgEus2 = QStringLiteral("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio.");
    QString strTituloEus = QStringLiteral("Ereduaren Descripzioa - XXX");

    // Puts the texts into the window and shows it modally; unattended, "Onartu/Aceptar".
    int intMostrar();

private:
    void Cargar();

    std::unique_ptr<Ui::F_ESCUDO> m_ui;
};

}  // namespace programa
