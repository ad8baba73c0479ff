#pragma once

#include "clsGestorParametros.h"

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class frmCargarParametros;
}

namespace gestor_mi {

// The parameter dialog: one row per template entry of kind TXT (label and text box), SFC (the same with
// a file button) or PRI (label and printer list), built at run time from the hidden models of element 0
// and named <array>_<i>. Aceptar writes every row's text to the temporary INI ~FicPar.ini of the program
// folder, from which the parameter set then reads the run's values.
class frmCargarParametros : public QDialog {
public:
    explicit frmCargarParametros(QWidget* p_padre = nullptr);
    ~frmCargarParametros() override;

    ColPlantilla colPlantillaForm;
    plataforma::Coleccion<QString> colValores;
    bool booAceptar = false;
    QString strFicheroINI;
    bool booValdef = false;

    bool booCrearControles();

    void reject() override;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdEscogerFichero_Click(int p_intIndice);
    bool booGrabarValores();
    void Colocar(QWidget* p_control, QWidget* p_modelo, qint32 p_lngTop, int p_intTabIndex);

    std::unique_ptr<Ui::frmCargarParametros> m_ui;
};

}  // namespace gestor_mi
