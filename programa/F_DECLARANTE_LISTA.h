#pragma once

#include "clsDeclarante.h"

#include "gestor_objetos/TiposObjetos.h"
#include "gestor_pantallas/clsControladorGrid.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QMenu;
class QTableWidget;

namespace Ui {
class F_DECLARANTE_LISTA;
}

namespace programa {

// The register of filers: a child of the main window that lists every filer and offers to add, change
// and delete them. The opener puts the filer to select first into Datos under "DECLARANTE", sets the
// language, shows the window and waits while booActivo holds.
class F_DECLARANTE_LISTA : public QWidget {
    Q_OBJECT

public:
    explicit F_DECLARANTE_LISTA(QWidget* p_padre = nullptr);
    ~F_DECLARANTE_LISTA() override;

    gestor_objetos::ConjuntoValores Datos;
    QString strIdioma = QStringLiteral("C");
    bool booActivo = false;

    // The commands by the index of their button; a double click on the grid is command 1.
    void cmd_Click(int p_intIndex);
    // The documents popup's items: 1 rectification letter, 2 answer to a requirement, 3 appeal, each on
    // the selected filer.
    void mnuDAdjuntos_Click(int p_intIndex);

protected:
    void showEvent(QShowEvent* p_evento) override;
    void resizeEvent(QResizeEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;

private:
    void Cargar();
    void CargarDeclarantes(const QString& p_strNif);
    static void AsegurarFilaVisible(QTableWidget* p_Grid);
    // The NIF of data row p_lngFila; empty outside the rows.
    QString strNifFila(qint32 p_lngFila) const;
    // Locks the filer for this workstation; a refusal shows message 19.
    bool booBloquearDeclarante(const QString& p_strNif);
    // Opens the entry window, new or on the filer, and waits until it closes; the NIF of the filer it
    // stored, or p_strNif.
    QString strEditarDeclarante(bool p_booNuevo, const QString& p_strNif);
    // Closes the window, and its frame when it is a child of the main window.
    void Descargar();
    QString strTitulo() const;
    // Where the documents popup opens.
    QPoint posMenuOtrasOpciones() const;

    std::unique_ptr<Ui::F_DECLARANTE_LISTA> m_ui;
    gestor_pantallas::clsControladorGrid m_objControladorGrid;
    clsDeclarante m_objDeclarante;
    QMenu* m_mnu = nullptr;
    QMenu* m_mnuOtrasOpciones = nullptr;
    bool m_booCargado = false;
};

}  // namespace programa
