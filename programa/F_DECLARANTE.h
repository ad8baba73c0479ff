#pragma once

#include "clsDeclarante.h"

#include "gestor_objetos/TiposObjetos.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

namespace Ui {
class F_DECLARANTE;
}
namespace gestor_pantallas {
class ctlTextBox;
}

namespace programa {

// The entry window of one filer, new or changed: a modeless top-level window centred on its owner. The
// opener sets strIdioma, puts the loaded filer into Datos under "DECLARANTE" for a change (nothing for a
// new filer), shows it and waits while booActivo holds; after a successful accept DatosGrabados holds
// the stored value set (empty otherwise).
class F_DECLARANTE : public QDialog {
    Q_OBJECT

public:
    explicit F_DECLARANTE(QWidget* p_padre = nullptr);
    ~F_DECLARANTE() override;

    QString strIdioma = QStringLiteral("C");
    // The screen name under which the window's captions and bindings are found.
    QString strNombre = QStringLiteral("F_DECLARANTE");
    gestor_objetos::ConjuntoValores Datos;
    gestor_objetos::ConjuntoValores DatosGrabados;
    bool booActivo = false;

    // Escape answers as the cancel button.
    void reject() override;

protected:
    void showEvent(QShowEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;
    // The fields' focus loss and the window's own handling of Enter, before the field sees the key.
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Form_Load();
    void Form_Unload();
    void PAN_MEM(gestor_objetos::ConjuntoValores& p_Valores);
    void MEM_PAN(gestor_objetos::ConjuntoValores& p_Valores);
    void txt_Change(int p_intIndex);
    void txt_LostFocus(int p_intIndex);
    void cmd_Click(int p_intIndex);
    void cmdL_Click(int p_intIndex);
    void CentrarEnPropietario();
    // A stored province name of the other language, shown in the window's own.
    void ProvinciaEnIdioma(gestor_objetos::ConjuntoValores& p_Valores);

    std::unique_ptr<Ui::F_DECLARANTE> m_ui;
    std::array<gestor_pantallas::ctlTextBox*, 18> m_txt{};
    clsDeclarante m_objDeclarante;
    bool m_booNuevo = false;
    bool m_booCambio = false;
    bool m_booCambioNif = false;
    bool m_booCargado = false;
    bool m_booEnPerdidaFoco = false;
};

}  // namespace programa
