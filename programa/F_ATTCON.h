#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;

namespace Ui {
class F_ATTCON;
}

namespace programa {

// The contact window: where users get help about the tax and about the program, with opening hours,
// telephone and e-mail address of each help desk, in the language given.
class F_ATTCON : public QDialog {
    Q_OBJECT

public:
    explicit F_ATTCON(QWidget* p_padre = nullptr);
    ~F_ATTCON() override;

    QString strIdioma = QStringLiteral("C");
    // One line of opening hours per help desk, Monday to Friday.
    bool booModoLV = true;

    // Takes the texts of the screen "F_ATTCON" and shows the window modally; unattended, it is closed.
    int intMostrar();

private:
    void Cargar();
    // Hides the Friday line of a help desk and moves the telephone and e-mail lines up by one line.
    void UnaLineaDeHorario(QLabel* p_lblLunes, QLabel* p_lblViernes, QLabel* p_datViernes, QLabel* p_lblTelefono,
                           QLabel* p_datTelefono, QLabel* p_lblEmail, QLabel* p_datEmail);

    std::unique_ptr<Ui::F_ATTCON> m_ui;
};

}  // namespace programa
