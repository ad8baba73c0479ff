#pragma once

#include "Libreria.h"

#include "clsGrupoErrores.h"
#include "gestor_pantallas/clsManejadorControles.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class F_ARBOL_ERRORES;
}

class QTreeWidgetItem;

namespace gestor_presentaciones {

class IAvance;
class IGesMSG;

// The error tree's window: a node per group with its errors under it, and the whole tree printed as a
// paginated listing on the printer chosen in the window. The opener sets the public values and shows it.
class F_ARBOL_ERRORES : public QDialog {
    Q_OBJECT

public:
    static constexpr qint32 kMaximoGrupos = 1000;
    static constexpr qint32 kMaximoNodos = 5000;
    static constexpr qint32 kAnchoLinea = 110;
    static constexpr qint32 kLineasPagina = 78;

    // p_strLibreria: the library whose current printer the window offers and sets.
    explicit F_ARBOL_ERRORES(QWidget* p_padre = nullptr, const QString& p_strLibreria = strLibreria());
    ~F_ARBOL_ERRORES() override;

    // Captions, progress texts and the language of the listing's labels; not owned.
    IGesMSG* objGestorMensajes() const { return m_objGestorMensajes; }
    void objGestorMensajes(IGesMSG* p_obj) { m_objGestorMensajes = p_obj; }
    // The tree's groups, shared with the tree.
    const std::shared_ptr<ColeccionGrupos>& colErrores() const { return m_colErrores; }
    void colErrores(std::shared_ptr<ColeccionGrupos> p_col) { m_colErrores = std::move(p_col); }
    // The model code of every page header.
    void strModelo(const QString& p_str) { m_strModelo = p_str; }
    qint32 lngTamaLetraListado() const { return m_lngTamaLetraListado; }
    void lngTamaLetraListado(qint32 p_lng) { m_lngTamaLetraListado = p_lng; }

    // Through the program's modal service: a run without a user answers with the exit button.
    void MostrarModal();

protected:
    void showEvent(QShowEvent* p_evento) override;
    void resizeEvent(QResizeEvent* p_evento) override;

private:
    void Form_Load();
    void CargarArbol(IAvance& p_frmAvance);
    void cmd_Click(int p_intIndex);
    void cmdImprimir_Click();
    // The listing's lines, without page headers.
    QStringList lstLineasListado() const;
    QStringList lstCabeceras(qint32 p_lngPagina, qint32 p_lngPaginas, const QString& p_strFecha,
                             const QString& p_strHora) const;

    std::unique_ptr<Ui::F_ARBOL_ERRORES> m_ui;
    IGesMSG* m_objGestorMensajes = nullptr;
    std::shared_ptr<ColeccionGrupos> m_colErrores;
    QString m_strModelo;
    QString m_strLibreria;
    qint32 m_lngTamaLetraListado = 8;
    // The nodes in the order they were added, which is the order of the listing.
    QList<QTreeWidgetItem*> m_lstNodos;
    gestor_pantallas::clsManejadorControles m_objManejador;
    bool m_booCargado = false;
};

}  // namespace gestor_presentaciones
