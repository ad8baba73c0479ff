/*
 * Lists the stored documents of one kind in a grid, to open, reorder or print them. The first show
 * picks the data source from the kind flags, sets up the grid controller and calls CargarLista;
 * changing the order calls it again with the selected sequence, so that the same record stays
 * selected. Opening hands that sequence to frmOrigen and accepts the dialog. The flags, language
 * and strNif must be set before the first show, because the setup runs once per object.
 */
#include "documentos/F_LISTA.h"

#include "documentos/BFG_FOR.h"
#include "documentos/FormulariosSeccion.h"
#include "documentos/VarGlobal.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/ConversionTwips.h"
#include "gestor_pantallas/clsAdaptadorRejilla.h"
#include "gestor_pantallas/clsControladorGrid.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_LISTA.h"

#include <QCoreApplication>

namespace documentos {

namespace {

const QString kPantalla = QStringLiteral("F_LISTA");
const QString kGrupoMensajes = QStringLiteral("PAN");
const QString kColumnaNIF = QStringLiteral("NIF");
const QString kColumnaNombre = QStringLiteral("NOMBRE");
// The requirements' list shows the sequence column, 1500 twips wide.
constexpr qint32 kTwipsSecuencia = 1500;
constexpr qint32 kAlinIzquierda = 1;
constexpr qint32 kAlinDerecha = 7;

void Avisar(const QString& p_strTexto, const QString& p_strTitulo) {
    plataforma::MsgBox(p_strTexto, plataforma::Icono::Informacion, p_strTitulo);
}

}  // namespace

F_LISTA::F_LISTA(VarGlobal& p_Var, QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::F_LISTA_DA>()),
      m_Var(p_Var),
      m_objGrid(std::make_unique<gestor_pantallas::clsControladorGrid>()) {
    // The 8-point dialog font of the section forms, whose metrics the layout's widths are made for: in a
    // wider family the 1000-twip column cuts every NIF short. Set before the controls are made, so that
    // the grid's column headers take it too.
    formularios::FuenteFormulario(*this);
    m_ui->setupUi(this);
    // The grid selects whole rows: Tab leaves it for the open button instead of moving between cells.
    m_ui->grdLista->setTabKeyNavigation(false);
    // The index is the command that cmd_Click runs: 0 prints, 1 changes the order, 2 opens the
    // selected document and 3 leaves.
    for (int i = 0; i <= 3; ++i) {
        QPushButton* const lst[] = {m_ui->cmd_0, m_ui->cmd_1, m_ui->cmd_2, m_ui->cmd_3};
        connect(lst[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    connect(m_ui->grdLista, &QTableWidget::cellDoubleClicked, this, [this] { cmd_Click(2); });
    connect(m_ui->grdLista, &QTableWidget::itemSelectionChanged, this, [this] { grdLista_SelChange(); });
}

F_LISTA::~F_LISTA() = default;

void F_LISTA::MostrarModal() {
    plataforma::intMostrarModal(*this, [this] { m_ui->cmd_3->click(); }, QStringLiteral("Salir"));
}

void F_LISTA::setVisible(bool p_booVisible) {
    // The flag stays set after hiding, so a second show keeps the loaded list and does not add the
    // columns again.
    if (p_booVisible && !m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::setVisible(p_booVisible);
}

QString F_LISTA::strMensaje(qint32 p_lngCodigo) const {
    // Without a message manager the texts from here are empty, but the list still loads: Form_Load
    // does not demand this manager.
    if (!m_Var.objGestorMensajes) return QString();
    return m_Var.objGestorMensajes->strMensaje(kGrupoMensajes, p_lngCodigo, strIdioma);
}

void F_LISTA::Form_Load() {
    const QString strTitulo = QStringLiteral("Carga Formulario");
    // The grid controller is given all four managers, so without one of them the setup ends here
    // and the window opens with its list unloaded.
    if (!m_Var.objGestorPantallas || !m_Var.objGestorObjetos || !m_Var.objGestorConexSQL ||
        !m_Var.objInterfazAlmacenamiento) {
        Avisar(QStringLiteral("Los gestores de los documentos no se han iniciado."), strTitulo);
        return;
    }
    // A missing screen definition only brings a warning; the grid is still set up and filled.
    if (const auto* pDefinicion = m_Var.objGestorPantallas->Definiciones().Item(kPantalla))
        (*pDefinicion)->booInicializarPantalla(this, strIdioma, true);
    else
        Avisar(QStringLiteral("No se encuentra la pantalla '") + kPantalla + QStringLiteral("'."), strTitulo);

    // The first flag set wins, in this order. m_lngTitulo is the message number of the printed
    // title, and the next number is the subtitle: 5 and 6 for requirements.
    if (booRequerimiento) {
        m_strConexion = QStringLiteral("LISTA_REQUERIMIENTO");
        m_strObjeto = QStringLiteral("LST_REQ");
        m_lngTitulo = 5;
    } else if (booRectificacion) {
        m_strConexion = QStringLiteral("LISTA_RECTIFICACION");
        m_strObjeto = QStringLiteral("LST_RECT");
        m_lngTitulo = 7;
    } else if (booRecurso) {
        m_strConexion = QStringLiteral("LISTA_RECURSO");
        m_strObjeto = QStringLiteral("LST_RECU");
        m_lngTitulo = 9;
    }

    gestor_pantallas::clsControladorGrid& ctl = *m_objGrid;
    // Field 7 is the sequence, the value that CargarLista passes to find a row again after a
    // reload.
    ctl.AddCampoSeleccion(7);
    // The three commands that need a selected row. cmd_3 is left out because leaving must work
    // with an empty list.
    ctl.AddControlDependiente(QStringLiteral("cmd"), 2);
    ctl.AddControlDependiente(QStringLiteral("cmd"), 0);
    ctl.AddControlDependiente(QStringLiteral("cmd"), 1);
    const bool booCastellano = strIdioma == QStringLiteral("C");
    ctl.AddColumna(1, 1000, kAlinIzquierda);
    ctl.AddColumna(2, 3000, kAlinIzquierda);
    ctl.AddColumna(3, 2000, kAlinIzquierda);
    ctl.AddColumna(4, 1000, kAlinIzquierda);
    // Columns 5 and 6 share one place: Castilian shows 5 and any other language shows 6. The other
    // gets width 0, so the total width is the same.
    ctl.AddColumna(5, booCastellano ? 1700 : 0, booCastellano ? kAlinIzquierda : kAlinDerecha);
    ctl.AddColumna(6, booCastellano ? 0 : 1700, booCastellano ? kAlinDerecha : kAlinIzquierda);
    // Outside the requirements' list the sequence has no width but stays in the grid, since the
    // selection relies on it.
    ctl.AddColumna(7, booRequerimiento ? kTwipsSecuencia : 0, kAlinDerecha);
    ctl.AddColumna(8, 0, kAlinDerecha);
    ctl.Inicializar(m_Var.objGestorPantallas.get(), m_Var.objGestorConexSQL.get(), m_Var.objInterfazAlmacenamiento.get(),
                    m_Var.objGestorObjetos.get(), this, m_strConexion, m_strObjeto, strIdioma, m_ui->grdLista);

    m_ui->cmd_1->setText(strMensaje(3));

    if (booRequerimiento) {
        // Makes room for the visible sequence column: 1500 twips are 100 pixels at 96 dots per
        // inch. The window and grid grow by that amount, and the two buttons moved below keep
        // their distance from the right edge.
        const int intMas = gestor_pantallas::twips::intPixeles(*this, kTwipsSecuencia);
        setFixedSize(width() + intMas, height());
        m_ui->grdLista->resize(m_ui->grdLista->width() + intMas, m_ui->grdLista->height());
        m_ui->cmd_3->move(m_ui->cmd_3->x() + intMas, m_ui->cmd_3->y());
        m_ui->cmd_2->move(m_ui->cmd_2->x() + intMas, m_ui->cmd_2->y());
    } else {
        setFixedSize(size());
    }

    CargarLista(0);
}

// Fills the grid in the current order. A sequence above 0 selects that record again; 0, as on the
// first load, asks for none.
void F_LISTA::CargarLista(qint32 p_lngSecuencia) {
    gestor_pantallas::clsControladorGrid& ctl = *m_objGrid;
    gestor_datos::ListaCamposOrden colOrden;
    colOrden.Add(plataforma::Variante(m_strOrden));
    // Emptied first, or the sequence of an earlier reload would still be among the values to
    // select.
    ctl.ValoresSeleccion_RESET();
    ctl.strIdioma(strIdioma);
    if (p_lngSecuencia > 0) ctl.ValoresSeleccion_ADD(plataforma::Variante(p_lngSecuencia));
    // A blank NIF adds no condition, so the list is not limited to one filer.
    if (!plataforma::strRecortar(strNif).isEmpty()) {
        // A reload asks again for the same filer, once.
        ctl.RemoveCondicionConsulta(kColumnaNIF);
        ctl.AddCondicionConsulta(kColumnaNIF, QStringLiteral("="), plataforma::Variante(strNif), kColumnaNIF);
    }
    ctl.CargarGrid(colOrden, false);
    // Scrolls the row selected again to the top, as it may lie far from its old place in the new
    // order.
    if (p_lngSecuencia > 0 && ctl.lngFilas() > 0) {
        gestor_pantallas::clsAdaptadorRejilla objRejilla(m_ui->grdLista);
        objRejilla.booFijarTopRow(ctl.lngFilaSeleccionada());
    }
    m_ui->grdLista->viewport()->update();
    // Lets the grid repaint before the method returns; other pending events run here too.
    QCoreApplication::processEvents();
}

// Tells whether a row is selected, not whether it has a sequence: rows count from 1, and a valid
// row without an object or a SECUENCIA value gives true with 0. CargarLista takes that 0 as no row
// to restore.
bool F_LISTA::booSecuenciaSeleccionada(qint32& p_lngSecuencia) const {
    const qint32 lngFilas = m_objGrid->lngFilas();
    const qint32 lngFila = m_objGrid->lngFilaSeleccionada();
    if (lngFilas <= 0 || lngFila < 1 || lngFila > lngFilas) return false;
    p_lngSecuencia = 0;
    if (const auto* pObjeto = m_objGrid->Datos().Item(lngFila); pObjeto && *pObjeto)
        if (const plataforma::Variante* pValor = (*pObjeto)->Item(QStringLiteral("SECUENCIA")))
            p_lngSecuencia = static_cast<qint32>(BFG_FOR::lngPAN_VAL(pValor->strTexto()));
    return true;
}

void F_LISTA::cmd_Click(int p_intIndice) {
    // Handled before the row check, so that leaving works without a selection.
    if (p_intIndice == 3) {
        reject();
        return;
    }
    qint32 lngSecuencia = 0;
    if (!booSecuenciaSeleccionada(lngSecuencia)) return;
    switch (p_intIndice) {
    case 0:
        ImprimirLista();
        break;
    case 1:
        // The caption changes together with the order: message 3 goes with order by name, message
        // 4 with order by NIF.
        if (m_strOrden == kColumnaNombre) {
            m_strOrden = kColumnaNIF;
            m_ui->cmd_1->setText(strMensaje(4));
        } else {
            m_strOrden = kColumnaNombre;
            m_ui->cmd_1->setText(strMensaje(3));
        }
        CargarLista(lngSecuencia);
        break;
    case 2:
        // Handed over before accept, so that the origin form has the sequence by the time the
        // dialog closes. Without an origin form the dialog just closes.
        if (frmOrigen) frmOrigen->lngSecuencia(lngSecuencia);
        accept();
        break;
    default:
        break;
    }
}

void F_LISTA::ImprimirLista() {
    gestor_pantallas::clsControladorGrid::ListaObjetos colDatos;
    for (const auto& objFila : m_objGrid->Datos()) colDatos.Add(objFila);
    const QString strTitulo = strMensaje(m_lngTitulo);
    // The subtitle ends with the row count: 12 requirements print message 6, a space and 12.
    const QString strSubtitulo = strMensaje(m_lngTitulo + 1) + QLatin1Char(' ') + QString::number(m_objGrid->lngFilas());
    m_objGrid->ImprimirFlexGrid(strTitulo, strSubtitulo, m_ui->grdLista, colDatos, *m_Var.objGestorObjetos, m_strObjeto,
                                strIdioma, almacen::ListaTextos(), true, 7);
}

void F_LISTA::grdLista_SelChange() {
    // Selecting the row changes the selection again.
    if (m_booSeleccionando || m_objGrid->booCargando() || m_objGrid->lngFilas() <= 0) return;
    m_booSeleccionando = true;
    m_objGrid->SeleccionarFilaGrid(m_ui->grdLista, m_objGrid->lngFilaSeleccionada());
    m_booSeleccionando = false;
}

}  // namespace documentos
