#pragma once

#include "BFG_BAS.h"
#include "clsListView.h"

#include "gestor_pantallas/clsManejadorControles.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace Ui {
class F_SELECCION;
}

namespace gestor_presentaciones {

class clsGesPresentacion;

// The window in which the user picks the returns to print or to file over the Internet: one filter per
// configured combo, the returns of the selection query under those filters and the chosen sort order,
// and the commands sort, select all, print the list, print, Internet, change of payment method and
// exit. Print and Internet hand the chosen rows to the manager's filing callback. Modeless: the manager
// waits until booActivo turns false (Descargado).
class F_SELECCION : public QWidget {
    Q_OBJECT

public:
    explicit F_SELECCION(QWidget* p_padre = nullptr);
    ~F_SELECCION() override;

    clsGesPresentacion* objGesPresentacion() const { return m_objGesPresentacion; }
    void objGesPresentacion(clsGesPresentacion* p_obj) { m_objGesPresentacion = p_obj; }
    // True from creation until the window is unloaded.
    bool booActivo() const { return m_booActivo; }
    // Prints the list on the library's current printer, landscape, in Courier New 8.
    void ImprimirLista();

    // The first show loads the window.
    void setVisible(bool p_booVisible) override;

signals:
    // The window was unloaded: booActivo has turned false.
    void Descargado();

protected:
    void closeEvent(QCloseEvent* p_evento) override;
    void resizeEvent(QResizeEvent* p_evento) override;

private:
    void Cargar();
    void InicializarVentana();
    void CargarLista();
    void RecargarCombos();
    void cboSeleccion_Click(int p_intIndice);
    void cmd_Click(int p_intIndice);
    void RealizarPresentacion(const QString& p_strTipo);
    void ModificarFormaPago();
    QPushButton* cmd(int p_intIndice) const;
    QLabel* lbl(int p_intIndice) const;

    std::unique_ptr<Ui::F_SELECCION> m_ui;
    clsGesPresentacion* m_objGesPresentacion = nullptr;
    bool m_booActivo = true;
    bool m_booCargado = false;
    bool m_booCargando = false;
    bool m_booProcesando = false;
    clsListView::ListaNumeros m_colSeleccion;
    clsListView m_objListView;
    gestor_pantallas::clsManejadorControles m_objManejador;
    // cboSeleccion(0), lblCombo(0) and the members made for the further combos.
    QList<QComboBox*> m_lstCombos;
    QList<QLabel*> m_lstEtiquetasCombos;
};

}  // namespace gestor_presentaciones
