#pragma once

#include "ComandosEnCurso.h"
#include "clsDeclaracion.h"

#include "gestor_objetos/TiposObjetos.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <memory>

class QMenu;

namespace Ui {
class F_DECLARACION582;
}
namespace gestor_pantallas {
class ctlTextBox;
}

namespace programa {

// The entry window of one quarterly return: a child of the main window without a close button, left
// through "Aceptar" or "Cancelar". The opener sets strIdioma, sets booAlta for a return not yet stored,
// puts the filer under "DECLARANTE" and the return under "DEC582" into Datos, shows the window and waits
// while booActivo holds. Afterwards DatosGrabados holds the value set stored by "Aceptar" (its "DEC582"
// with the sequence number given at insertion), empty when nothing was stored, and booAceptado tells
// whether the window was closed by a successful "Aceptar". A window shown in a QMdiSubWindow leaves it
// when it unloads (the frame closes, the window stays hidden and without parent), so the opener deletes
// the window once it has read it. The unload is signalled (Descargada). A close asked for while a command
// of the window runs ("Cancelar" clicked during a print run) waits until that command has returned.
class F_DECLARACION582 : public QWidget {
    Q_OBJECT

public:
    explicit F_DECLARACION582(QWidget* p_padre = nullptr);
    ~F_DECLARACION582() override;

    QString strIdioma = QStringLiteral("C");
    // The screen under which the captions and bindings of the window are found.
    QString strNombre = QStringLiteral("F_DECLARACION582");
    gestor_objetos::ConjuntoValores Datos;
    gestor_objetos::ConjuntoValores DatosGrabados;
    bool booAlta = false;
    bool booAceptado = false;
    bool booActivo = false;

    // The commands by the index of their button: 0 accept, 1 cancel, 2 print, 3 electronic-filing file.
    void cmd_Click(int p_intIndex);
    // Prints ("P") or files ("I") the return on screen through the filing run; false when the return
    // may not go.
    bool booPresentar(gestor_objetos::ConjuntoValores& p_colValores, const QString& p_strTipo);

signals:
    // The window has unloaded: booActivo has just become false and DatosGrabados is final.
    void Descargada();

protected:
    void showEvent(QShowEvent* p_evento) override;
    void resizeEvent(QResizeEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;
    // Enter in any control, before the control sees it, and the boxes' focus loss.
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Form_Load();
    void Form_Unload();
    // A new value set from the screen: a fresh return, the window's filer and fresh print-time data.
    void PAN_MEM(gestor_objetos::ConjuntoValores& p_Valores);
    void Calcular(gestor_objetos::ConjuntoValores& p_Valores);
    void MEM_PAN(const gestor_objetos::ConjuntoValores& p_Valores);
    void txt_Change();
    void txt_LostFocus();
    // Unloads the window and closes its frame when it has one, once no command of its own is running.
    void Descargar();
    // Brings the window back in front of the main window's other children with the focus on p_wgtFoco
    // (or the window); with p_booVentana the main window is activated too.
    void Activar(QWidget* p_wgtFoco, bool p_booVentana);

    std::unique_ptr<Ui::F_DECLARACION582> m_ui;
    QMap<int, gestor_pantallas::ctlTextBox*> m_txt;
    QMenu* m_mnu = nullptr;
    clsDeclaracion m_objDeclaracion;
    bool m_booCambio = false;
    bool m_booCargado = false;
    ComandosEnCurso m_colComandos;
    // Set once a close has been asked for: the window takes no further command.
    bool m_booCerrando = false;
};

}  // namespace programa
