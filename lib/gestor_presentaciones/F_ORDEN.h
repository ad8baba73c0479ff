#pragma once

#include <QDialog>

#include <memory>

class QListWidget;

namespace Ui {
class F_ORDEN;
}

namespace gestor_presentaciones {

class clsCampoConsulta;
class clsGesPresentacion;

// The sort order of the selection list: the sortable fields not yet chosen and the chosen ones in sort
// sequence, with four arrows between them. It edits the manager's colOrden at once (there is no cancel)
// and tells the caller through booDatosModificados that the list is to be reloaded.
class F_ORDEN : public QDialog {
    Q_OBJECT

public:
    explicit F_ORDEN(QWidget* p_padre = nullptr);
    ~F_ORDEN() override;

    clsGesPresentacion* objGesPresentacion() const { return m_objGesPresentacion; }
    void objGesPresentacion(clsGesPresentacion* p_obj) { m_objGesPresentacion = p_obj; }
    // True once a click has changed colOrden.
    bool booDatosModificados() const { return m_booDatosModificados; }

    // Modal through the program's modal service; a run without a user closes it unchanged.
    void MostrarModal();

    // The first show loads the dialog.
    void setVisible(bool p_booVisible) override;

private:
    void Cargar();
    void CargarDisponibles();
    void CargarOrden();
    bool booEnOrden(const clsCampoConsulta& p_objCampo) const;
    void cmd_Click(int p_intIndice);

    std::unique_ptr<Ui::F_ORDEN> m_ui;
    clsGesPresentacion* m_objGesPresentacion = nullptr;
    bool m_booDatosModificados = false;
    bool m_booCargado = false;
};

}  // namespace gestor_presentaciones
