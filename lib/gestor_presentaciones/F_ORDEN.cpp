/*
 * Lets the user build the sort order by moving fields between two lists, lst_0 with the sortable
 * fields still free and lst_1 with the chosen ones. The lists are only a view: each entry carries
 * a position counted from 1 in the manager's collection, cmd_Click turns the picked entries into
 * positions and edits colOrden, and both lists are then rebuilt from it. Positions go stale with
 * each edit, so the rebuild must follow before the next click.
 */
#include "F_ORDEN.h"

#include "clsCampoConsulta.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "ui_F_ORDEN.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/VentanasModales.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace gestor_presentaciones {

F_ORDEN::F_ORDEN(QWidget* p_padre) : QDialog(p_padre), m_ui(std::make_unique<Ui::F_ORDEN>()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QList<QPushButton*> lstCmd = {m_ui->cmd_0, m_ui->cmd_1, m_ui->cmd_2, m_ui->cmd_3};
    for (int i = 0; i < lstCmd.size(); ++i) connect(lstCmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    connect(m_ui->cmdSalir, &QPushButton::clicked, this, &QDialog::accept);
}

F_ORDEN::~F_ORDEN() = default;

void F_ORDEN::MostrarModal() {
    plataforma::intMostrarModal(*this, [this] { reject(); }, QStringLiteral("Salir"));
}

// The flag goes up before Cargar, so showing the dialog again neither reloads it nor moves it back
// to the centre.
void F_ORDEN::setVisible(bool p_booVisible) {
    if (p_booVisible && !m_booCargado) {
        m_booCargado = true;
        if (const QScreen* pPantalla = QGuiApplication::primaryScreen()) {
            QRect rect = frameGeometry();
            rect.moveCenter(pPantalla->availableGeometry().center());
            move(rect.topLeft());
        }
        Cargar();
    }
    QDialog::setVisible(p_booVisible);
}

// Without a manager or its messages the user gets a warning and loading goes on; the two list
// loaders then check the manager themselves and leave their lists empty.
void F_ORDEN::Cargar() {
    const QString strTitulo = QStringLiteral("Form Load");
    if (!m_objGesPresentacion || !m_objGesPresentacion->objGestorMensajes())
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
    else
        m_objGesPresentacion->objGestorMensajes()->CargarMensajes(this, QStringLiteral("M_FORM_ORDEN"));
    CargarDisponibles();
    CargarOrden();
    m_booDatosModificados = false;
}

// Compares by strNombre, the key under which cmd_Click adds to colOrden, so two fields with one
// name both count as chosen once either is in. It uses the manager unchecked; the caller tests it
// first.
bool F_ORDEN::booEnOrden(const clsCampoConsulta& p_objCampo) const {
    for (const std::shared_ptr<clsCampoConsulta>& objCampo : m_objGesPresentacion->colOrden())
        if (objCampo->strNombre == p_objCampo.strNombre) return true;
    return false;
}

void F_ORDEN::CargarDisponibles() {
    m_ui->lst_0->clear();
    if (!m_objGesPresentacion) return;
    qint32 n = 0;
    for (const std::shared_ptr<clsCampoConsulta>& objCampo : m_objGesPresentacion->colCampos()) {
        // Counts skipped fields too, because the number must be the place in colCampos: if the
        // second of three fields is already chosen, the entries carry 1 and 3.
        ++n;
        if (!objCampo->booOrdenable || booEnOrden(*objCampo)) continue;
        auto* pItem = new QListWidgetItem(objCampo->strDescripcion, m_ui->lst_0);
        pItem->setData(Qt::UserRole, n);
    }
}

void F_ORDEN::CargarOrden() {
    m_ui->lst_1->clear();
    if (!m_objGesPresentacion) return;
    qint32 n = 0;
    for (const std::shared_ptr<clsCampoConsulta>& objCampo : m_objGesPresentacion->colOrden()) {
        auto* pItem = new QListWidgetItem(objCampo->strDescripcion, m_ui->lst_1);
        pItem->setData(Qt::UserRole, ++n);
    }
}

// Buttons 0 and 1 add the selected entry or all of them, 2 and 3 remove in the same way. With
// nothing to move it returns before the modified flag is set.
void F_ORDEN::cmd_Click(int p_intIndice) {
    if (!m_objGesPresentacion) return;
    const bool booAgregar = p_intIndice <= 1;
    const bool booTodos = p_intIndice == 1 || p_intIndice == 3;
    QListWidget* pOrigen = booAgregar ? m_ui->lst_0 : m_ui->lst_1;
    QList<qint32> lstValores;
    if (booTodos) {
        for (int i = 0; i < pOrigen->count(); ++i) lstValores << pOrigen->item(i)->data(Qt::UserRole).toInt();
    } else if (QListWidgetItem* pItem = pOrigen->currentItem(); pItem && pItem->isSelected()) {
        lstValores << pItem->data(Qt::UserRole).toInt();
    }
    if (lstValores.isEmpty()) return;
    ColeccionCampos& colOrden = m_objGesPresentacion->colOrden();
    if (booAgregar) {
        for (const qint32 v : lstValores) {
            const std::shared_ptr<clsCampoConsulta>* pCampo = m_objGesPresentacion->colCampos().Item(v);
            // A second column of one field name is refused by the key and passed over.
            if (pCampo) colOrden.Add(*pCampo, (*pCampo)->strNombre);
        }
    } else {
        // Removes from the highest position down, since a removal shifts the later ones: taking
        // out 1, 2, 3 upwards would find the old third at 2.
        for (qsizetype i = lstValores.size() - 1; i >= 0; --i) colOrden.Remove(lstValores[i]);
    }
    m_booDatosModificados = true;
    CargarDisponibles();
    CargarOrden();
}

}  // namespace gestor_presentaciones
