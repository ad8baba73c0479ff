/*
 * Shows groups of errors as a tree in a dialog and prints them as a paged listing. The first show
 * runs Form_Load, which fills the printer list, builds the tree through CargarArbol behind a
 * progress window and then registers the controls for resizing. Since this happens once, the error
 * collection and the message manager must be set before that show; either may be missing.
 * CargarArbol also notes the nodes in m_lstNodos, and that list, not the tree, is what printing
 * turns into lines.
 */
#include "F_ARBOL_ERRORES.h"

#include "CursorEsperaArbol.h"
#include "IAvance.h"
#include "IGesMSG.h"
#include "ImagenesArbolErrores.h"
#include "ImpresoraActual.h"
#include "Libreria.h"
#include "gestor_pantallas/BFG_IMP.h"
#include "gestor_pantallas/BFG_STR.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/ListaImpresoras.h"
#include "plataforma/Sistema.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_ARBOL_ERRORES.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTreeWidgetItem>

#include <algorithm>
#include <memory>

using plataforma::strNombreNormalizado;
using plataforma::strRecortar;

namespace gestor_presentaciones {

namespace {

const QString kTituloCarga = QStringLiteral("Form Load");
// The tree view's failure for a node added under a key it does not hold.
const QString kElementoNoEncontrado = QStringLiteral("No se encontró el elemento");
const QString kLineaTruncado =
    QStringLiteral("---------- Listado truncado por excesivo número de líneas -------------");

// The text of an error's node: "field: message 'value'", each part only when it is there.
QString strTextoError(const QStringList& p_lstError) {
    // The list holds message, field and value in that order, and value() gives an empty text for a
    // position it lacks. "Falta", "NIF" and "X" become "NIF: Falta 'X'".
    const QString strMensaje = p_lstError.value(0);
    const QString strCampo = p_lstError.value(1);
    const QString strValor = p_lstError.value(2);
    QString str;
    if (!strCampo.isEmpty()) str = strCampo + QLatin1Char(':');
    if (!strMensaje.isEmpty()) str = strRecortar(str + QLatin1Char(' ') + strMensaje);
    if (!strValor.isEmpty()) str = strRecortar(str + QStringLiteral(" '") + strValor + QLatin1Char('\''));
    return strRecortar(str);
}

// The highest position from p_lngAncho down to 1 that holds a blank; p_lngAncho when there is none.
qsizetype lngPosicionCorte(const QString& p_strTexto, qsizetype p_lngAncho) {
    // Positions count from 1, so left(p) keeps the blank and the next piece starts at the
    // following word. The result is at least 1 for a width of at least 1, which is what lets
    // lstTrozos end.
    for (qsizetype p = std::min(p_lngAncho, p_strTexto.size()); p >= 1; --p)
        if (p_strTexto[p - 1] == QLatin1Char(' ')) return p;
    return p_lngAncho;
}

// Pieces of at most p_lngAncho characters, cut after a blank where one is; a text of the full width is
// cut too, and an empty remainder is one more piece.
QStringList lstTrozos(QString p_strTexto, qsizetype p_lngAncho) {
    // An indent wider than the line leaves no width: one character a piece still ends.
    p_lngAncho = std::max<qsizetype>(p_lngAncho, 1);
    QStringList lst;
    // With a width of 10, "ABCDE FGHIJKL" is cut after its blank at position 6, and the 7
    // characters left over are shorter than the width and form the last piece.
    while (p_strTexto.size() >= p_lngAncho) {
        const qsizetype p = lngPosicionCorte(p_strTexto, p_lngAncho);
        lst.append(p_strTexto.left(p));
        p_strTexto = p_strTexto.mid(p);
    }
    lst.append(p_strTexto);
    return lst;
}

// A long line goes on under the text that follows its field and colon, or under its indent.
void AnadirLinea(QStringList& p_lst, const QString& p_strSangria, const QString& p_strLinea) {
    const qsizetype lngAncho = F_ARBOL_ERRORES::kAnchoLinea;
    if (p_strLinea.size() <= lngAncho) {
        p_lst.append(p_strLinea);
        return;
    }
    const qsizetype lngDosPuntos = p_strLinea.indexOf(QLatin1Char(':'));
    // The column just after the colon and its blank: in "  IMPORTE: x" the colon is at 9 and the
    // text starts at 11. A colon too far to the right would leave hardly any width for the
    // continuation, so the indent is used instead.
    qsizetype k = lngDosPuntos + 2;
    if (lngDosPuntos < 0 || k > 104) k = p_strSangria.size();
    const qsizetype p = lngPosicionCorte(p_strLinea, lngAncho);
    p_lst.append(p_strLinea.left(p));
    // The pieces are narrowed by k so that, with k blanks in front, they still fit the line.
    // Trimming removes the blank a cut leaves at the end of a piece.
    for (const QString& strTrozo : lstTrozos(p_strLinea.mid(p), lngAncho - k))
        p_lst.append(QString(k, QLatin1Char(' ')) + strRecortar(strTrozo));
}

// A top-level node has level 0.
int intNivel(const QTreeWidgetItem* p_Nodo) {
    int intNivel = 0;
    for (const QTreeWidgetItem* p = p_Nodo->parent(); p; p = p->parent()) ++intNivel;
    return intNivel;
}

}  // namespace

F_ARBOL_ERRORES::F_ARBOL_ERRORES(QWidget* p_padre, const QString& p_strLibreria)
    : QDialog(p_padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::F_ARBOL_ERRORES>()),
      m_strLibreria(p_strLibreria),
      m_objManejador(strLibreria()) {
    // The widgets exist only after setupUi, so icons and connections have to follow it.
    m_ui->setupUi(this);
    setWindowIcon(imagenes_arbol::iconoVentana());
    m_ui->cmdImprimir->setIcon(imagenes_arbol::iconoImprimir());
    connect(m_ui->cmd_4, &QPushButton::clicked, this, [this] { cmd_Click(4); });
    connect(m_ui->cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
}

// Defined where the included form header makes the Ui class complete, as unique_ptr needs to
// delete it.
F_ARBOL_ERRORES::~F_ARBOL_ERRORES() = default;

void F_ARBOL_ERRORES::MostrarModal() {
    // Closing is passed as a click on the button, so it takes the same path as the user's own
    // click, through cmd_Click to reject.
    plataforma::intMostrarModal(*this, [this] { m_ui->cmd_4->click(); }, m_ui->cmd_4->text());
}

void F_ARBOL_ERRORES::showEvent(QShowEvent* p_evento) {
    if (!m_booCargado) {
        // Set before the load, not after: Form_Load opens boxes and processes events, and a second
        // show event arriving meanwhile would otherwise load the tree twice.
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(p_evento);
}

void F_ARBOL_ERRORES::resizeEvent(QResizeEvent* p_evento) {
    QDialog::resizeEvent(p_evento);
    // Nothing is registered until the load has noted the sizes.
    m_objManejador.Resize(this);
}

void F_ARBOL_ERRORES::Form_Load() {
    const auto AvisarCarga = [](const QString& p_strTexto) { plataforma::Avisar(p_strTexto, kTituloCarga); };
    const QString strSinCatalogo = plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido);
    gestor_pantallas::propiedades::CentrarVentana(this);

    if (m_objGestorMensajes)
        m_objGestorMensajes->CargarMensajes(this, QStringLiteral("M_LISTA_ERRORES"));
    else
        AvisarCarga(strSinCatalogo);

    // Without a match nothing is selected, and printing keeps the current printer. The entries show the
    // PDF device's folder and keep the device names, which alone are compared.
    QComboBox& cbo = *m_ui->cboImpresoras;
    plataforma::LlenarListaImpresoras(cbo, plataforma::ProveedorImpresoras().lstImpresoras());
    const QString strActual = strNombreNormalizado(impresora_actual::strDispositivo(m_strLibreria));
    // The loop does not stop at a match, so of several entries with the same normalised name the
    // last one is selected.
    int intSeleccion = -1;
    for (int i = 0; i < cbo.count(); ++i)
        if (strNombreNormalizado(plataforma::strDispositivoLista(cbo, i)) == strActual) intSeleccion = i;
    cbo.setCurrentIndex(intSeleccion);
    m_ui->cmdImprimir->setEnabled(m_ui->cboImpresoras->count() > 0);

    // Created even without a message manager, because CargarArbol takes it by reference and
    // Descargar is called either way; it is just not shown then.
    std::unique_ptr<IAvance> frmAvance = FabricaAvance().Crear();
    frmAvance->lngMaximo(m_colErrores ? m_colErrores->Count() : 0);
    frmAvance->lngMinimo(1);
    frmAvance->lngIncremento(1);
    if (m_objGestorMensajes) {
        frmAvance->strTitulo(m_objGestorMensajes->strMensaje(QStringLiteral("M_CARGA_ERRORES")));
        frmAvance->strCancelar(m_objGestorMensajes->strMensaje(QStringLiteral("M_CANCELAR")));
        frmAvance->Mostrar();
    } else {
        AvisarCarga(strSinCatalogo);
    }

    CargarArbol(*frmAvance);
    frmAvance->Descargar(true);

    // Registration follows the tree load, which processes events: a resize delivered during the
    // load still finds nothing registered.
    m_objManejador.InicializarFormularioNormal(this);
    m_objManejador.AsignarControlAdaptable(m_ui->Arbol, true, true, false, false, 1, 1);
    m_objManejador.AsignarControlAdaptable(m_ui->cmd_4, false, false, true, true, 1, 1);
    m_objManejador.AsignarControlAdaptable(m_ui->Fra, true, true, false, false, 1, 1);
    m_objManejador.AsignarControlAdaptable(m_ui->cboImpresoras, true, false, false, true, 1, 1);
    m_objManejador.AsignarControlAdaptable(m_ui->cmdImprimir, false, false, true, true, 1, 1);
}

// One box for the step at its first failure; the groups that can be shown still are.
void F_ARBOL_ERRORES::CargarArbol(IAvance& p_frmAvance) {
    // Without a collection the tree stays empty and no failure is told.
    if (!m_colErrores) return;
    bool booAvisado = false;
    const auto Fallar = [&](const QString& p_strTexto) {
        if (!booAvisado) plataforma::Avisar(p_strTexto, kTituloCarga);
        booAvisado = true;
    };
    QTreeWidget& arbol = *m_ui->Arbol;
    // Finds a parent node by its group's key. A parent must come before its children in the
    // collection: a group whose parent is not here yet is reported and left out, and groups
    // hanging from it then fail the same way.
    QHash<QString, QTreeWidgetItem*> hshNodos;
    qint32 lngGrupos = 0;
    for (int i = 1; i <= m_colErrores->Count(); ++i) {
        // The shared_ptr is copied, so the group stays alive while processEvents runs other code
        // during this turn of the loop.
        const std::shared_ptr<clsGrupoErrores> objGrupo = *m_colErrores->Item(i);
        // Empty entries and groups left out count towards the limit too.
        ++lngGrupos;
        if (m_objGestorMensajes)
            p_frmAvance.Avanzar(m_objGestorMensajes->strMensaje(QStringLiteral("M_ESPERE")));
        else
            Fallar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido));
        // The first group past the limit still moves the progress on, then ends the load with no
        // node and no message.
        if (lngGrupos > kMaximoGrupos) break;
        QCoreApplication::processEvents();
        if (!objGrupo) continue;

        QTreeWidgetItem* pNodo = nullptr;
        if (!objGrupo->strClavePadre().isEmpty()) {
            QTreeWidgetItem* pPadre = hshNodos.value(objGrupo->strClavePadre());
            if (!pPadre) {
                Fallar(kElementoNoEncontrado);
                continue;
            }
            pNodo = new QTreeWidgetItem(pPadre, QStringList{objGrupo->strDescripcion()});
            pNodo->setIcon(0, imagenes_arbol::icono(clsGrupoErrores::kImagenGrupo));
        } else {
            pNodo = new QTreeWidgetItem(&arbol, QStringList{objGrupo->strDescripcion()});
        }
        pNodo->setData(0, Qt::UserRole, objGrupo->strClave());
        // A repeated key replaces the earlier entry, so later children go under the newest node
        // while the older one stays in the tree. A group with an empty key cannot be found as a
        // parent, since an empty parent key means top level.
        hshNodos.insert(objGrupo->strClave(), pNodo);
        // Nodes are noted in the order they are created, which is the listing's order. A child
        // group that comes later in the collection is thus listed later, even if the tree shows it
        // higher up. The tree owns the nodes, so clearing it would leave these pointers dangling.
        m_lstNodos.append(pNodo);
        // Qt ignores setExpanded on an item that is not in a tree, so this has to come after the
        // constructors above have inserted it.
        pNodo->setExpanded(objGrupo->booDesplegado());
        // The group's own image, when above 0, replaces the default set for child groups; a
        // top-level group without one has no icon.
        if (objGrupo->intImagen() > 0) pNodo->setIcon(0, imagenes_arbol::icono(objGrupo->intImagen()));

        for (const QStringList& lstError : objGrupo->colErrores()) {
            const QString strTexto = strTextoError(lstError);
            // An error with neither field, message nor value gets no node, and so no line in the
            // listing.
            if (strTexto.isEmpty()) continue;
            auto* pError = new QTreeWidgetItem(pNodo, QStringList{strTexto});
            pError->setIcon(0, imagenes_arbol::icono(clsGrupoErrores::kImagenError));
            m_lstNodos.append(pError);
            QCoreApplication::processEvents();
        }
    }
}

void F_ARBOL_ERRORES::cmd_Click(int p_intIndex) {
    // Other indexes do nothing.
    if (p_intIndex == 4) reject();
}

QStringList F_ARBOL_ERRORES::lstLineasListado() const {
    QStringList lst;
    int intNivelAnterior = 0;
    qint32 lngNodos = 0;
    for (const QTreeWidgetItem* pNodo : m_lstNodos) {
        // Counts nodes, not lines, as a long text may take several. Exactly kMaximoNodos nodes are
        // listed without the notice; the next one is replaced by it and ends the listing.
        if (++lngNodos > kMaximoNodos) {
            lst.append(kLineaTruncado);
            break;
        }
        const int intNivelNodo = intNivel(pNodo);
        // A blank line marks the return to a shallower level: levels 0, 1, 1, 0 get one before the
        // last node. A drop of several levels still gives a single line.
        if (intNivelNodo < intNivelAnterior) lst.append(QStringLiteral(" "));
        intNivelAnterior = intNivelNodo;
        const QString strSangria(2 * intNivelNodo, QLatin1Char(' '));
        AnadirLinea(lst, strSangria, strSangria + pNodo->text(0));
    }
    return lst;
}

QStringList F_ARBOL_ERRORES::lstCabeceras(qint32 p_lngPagina, qint32 p_lngPaginas, const QString& p_strFecha,
                                          const QString& p_strHora) const {
    using gestor_pantallas::BFG_STR::kAlineacionDerecha;
    using gestor_pantallas::BFG_STR::kAlineacionIzquierda;
    using gestor_pantallas::BFG_STR::kModoTexto;
    using gestor_pantallas::BFG_STR::strJustificar;
    // Without a message manager the labels are Castilian; with one, any language other than "C"
    // gets the Basque labels.
    bool booCastellano = true;
    if (m_objGestorMensajes)
        booCastellano = strNombreNormalizado(m_objGestorMensajes->strIdioma()) == QLatin1String("C");
    else
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido),
                           QStringLiteral("Imprimir Cabeceras"));
    const auto strEtiqueta = [&](const char* p_strCas, const char* p_strEus) {
        // Right-justified to six characters so that labels of different length end in the same
        // column: "Hora" gets two blanks in front.
        return strJustificar(QString::fromUtf8(booCastellano ? p_strCas : p_strEus), kModoTexto, kAlineacionDerecha, 6);
    };
    const QString strRaya(125, QLatin1Char('_'));
    const QString strBlancos(125, QLatin1Char(' '));
    const QString strMargen(90, QLatin1Char(' '));
    // The title line spends 5 + 70 + 15 = 90 characters before its label, the same as strMargen,
    // so the four labels line up. Changing one of these widths means changing the others. The
    // printing loop counts on exactly eight lines here.
    return {strRaya,
            strBlancos,
            strMargen + strEtiqueta("Fecha", "Data") + QLatin1Char(' ') + p_strFecha,
            QString(5, QLatin1Char(' ')) + strJustificar(windowTitle(), kModoTexto, kAlineacionIzquierda, 70) +
                QString(15, QLatin1Char(' ')) + strEtiqueta("Hora", "Ordua") + QLatin1Char(' ') + p_strHora,
            strMargen + strEtiqueta("Página", "Orria") + QLatin1Char(' ') + QString::number(p_lngPagina) +
                QLatin1Char('/') + QString::number(p_lngPaginas),
            strMargen + strEtiqueta("Modelo", "Eredua") + QLatin1Char(' ') + strRecortar(m_strModelo),
            strRaya,
            strBlancos};
}

// A printer that cannot be had or a document that cannot be ended is told in a box, as the other
// listings tell it; a line that fails is simply missing.
void F_ARBOL_ERRORES::cmdImprimir_Click() {
    // Held by pointer so that the hourglass can be ended before the function returns.
    auto cursor = std::make_unique<CursorEsperaArbol>();
    const QString strTituloImprimir = QStringLiteral("Imprimir");
    if (m_ui->cboImpresoras->count() == 0) return;
    if (m_ui->cboImpresoras->currentIndex() >= 0) {
        const QString strElegida = strNombreNormalizado(plataforma::strDispositivoLista(*m_ui->cboImpresoras));
        // The printer list is asked for again, because the chosen printer may have gone since the
        // window was loaded. If it has, the current printer is left as it was and printing goes on
        // with that one.
        QString strEncontrada;
        for (const QString& strImpresora : plataforma::ProveedorImpresoras().lstImpresoras())
            if (strNombreNormalizado(strImpresora) == strElegida) strEncontrada = strImpresora;
        if (!strEncontrada.isEmpty()) impresora_actual::Fijar(m_strLibreria, strEncontrada);
    }
    std::unique_ptr<plataforma::IImpresora> objImpresora =
        plataforma::ProveedorImpresoras().Crear(impresora_actual::strDispositivo(m_strLibreria));
    if (!objImpresora) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kImpresora), strTituloImprimir);
        return;
    }
    objImpresora->booFijarOrientacion(plataforma::Orientacion::Vertical);

    const QStringList lstLineas = lstLineasListado();
    // Rounds up: with 78 lines a page, 78 lines give 155 / 78 = 1 page and 79 give 156 / 78 = 2.
    const qint32 lngPaginas = static_cast<qint32>((lstLineas.size() + kLineasPagina - 1) / kLineasPagina);
    // Read once, so the pages of one listing carry the same date and time.
    const QDateTime fecAhora = plataforma::Ahora();
    const QString strFecha = fecAhora.toString(QStringLiteral("dd/MM/yyyy"));
    const QString strHora = fecAhora.toString(QStringLiteral("HH:mm:ss"));
    // Every page holds its 8 header lines and 78 listing lines, so the page breaks are these alone.
    for (qsizetype i = 0; i < lstLineas.size(); ++i) {
        if (i % kLineasPagina == 0) {
            if (i > 0) objImpresora->booNuevaPagina();
            const qint32 lngPagina = static_cast<qint32>(i / kLineasPagina) + 1;
            for (const QString& strCabecera : lstCabeceras(lngPagina, lngPaginas, strFecha, strHora))
                gestor_pantallas::BFG_IMP::ImprimirCadena(*objImpresora, false, strCabecera, m_lngTamaLetraListado);
        }
        gestor_pantallas::BFG_IMP::ImprimirCadena(*objImpresora, false, lstLineas[i], m_lngTamaLetraListado);
    }
    // Checked before the PDF notice, so a document that could not be ended is not announced as
    // saved.
    if (!objImpresora->booFinDocumento()) {
        plataforma::Avisar(objImpresora->strUltimoError(), strTituloImprimir);
        return;
    }
    if (!objImpresora->strFicheroPdf().isEmpty()) {
        // The override cursor covers the whole application, so it is taken off before the notice
        // opens; otherwise the hourglass would stay over that box.
        cursor.reset();
        // The listing's own rule: its labels are Castilian for "C" alone.
        const bool booCastellano =
            !m_objGestorMensajes || strNombreNormalizado(m_objGestorMensajes->strIdioma()) == QLatin1String("C");
        impresora_actual::AvisarCarpetaPdf(objImpresora->strFicheroPdf(),
                                           booCastellano
                                               ? QStringLiteral("La lista de errores se ha guardado en PDF en la carpeta:\n")
                                               : QStringLiteral("Erroreen zerrenda PDF gisa gorde da karpeta honetan:\n"),
                                           windowTitle());
    }
}

}  // namespace gestor_presentaciones
