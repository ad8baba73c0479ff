#include "ctlTextBox.h"

#include "BFG_FOR.h"
#include "PropiedadesControl.h"
#include "plataforma/Textos.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QShortcutEvent>

#include <cmath>
#include <limits>

using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace gestor_pantallas {

namespace {

const QString kDigitos = QStringLiteral("0123456789");
const QString kLetras = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz");
// Characters that would break the texts the system builds from field values (SQL, record files, masks).
const QString kSiempreProhibidos = QStringLiteral("<>[]'\"|*\n\r");
const QChar kEnieMinuscula = QChar(0x00F1);
const QChar kEnieMayuscula = QChar(0x00D1);

const QColor kBlanco(255, 255, 255);
const QColor kNegro(0, 0, 0);
const QColor kAzul(0, 0, 255);

bool booFormatoNumerico(const QString& p_strFormato) {
    return p_strFormato == QLatin1String("NUMERO") || p_strFormato == QLatin1String("IMPORTE");
}

// Focus that comes and goes with another window or a context menu is not entering or leaving the field.
bool booCambioDeCampo(Qt::FocusReason p_motivo) {
    return p_motivo != Qt::ActiveWindowFocusReason && p_motivo != Qt::PopupFocusReason;
}

// A popup (the box's own menu) leaves the focus where it is: the box keeps showing it.
bool booConservaColor(Qt::FocusReason p_motivo) { return p_motivo == Qt::PopupFocusReason; }

bool booSoloControl(const QString& p_str) {
    for (const QChar chr : p_str) {
        if (chr.unicode() >= 32 || chr == QLatin1Char('\n') || chr == QLatin1Char('\r')) return false;
    }
    return true;
}

// A command chosen by its access key runs without taking the focus, so that the field being typed in
// would not be left: its number not cut, its window not recalculated, and the command would read what
// the field will not keep. The button takes the focus first, as a click gives it, and the field is left
// before the command runs.
class SalidaPorTeclaDeAcceso : public QObject {
public:
    static void Instalar() {
        static SalidaPorTeclaDeAcceso* s_pFiltro = nullptr;
        if (s_pFiltro || !qApp) return;
        s_pFiltro = new SalidaPorTeclaDeAcceso(qApp);
        qApp->installEventFilter(s_pFiltro);
    }

protected:
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override {
        if (p_evento->type() != QEvent::Shortcut) return false;
        auto* cmd = qobject_cast<QAbstractButton*>(p_objeto);
        if (!cmd || static_cast<QShortcutEvent*>(p_evento)->isAmbiguous()) return false;
        auto* txt = qobject_cast<ctlTextBox*>(QApplication::focusWidget());
        if (!txt || txt->window() != cmd->window() || !cmd->isEnabled() || !cmd->isVisible()) return false;
        if (cmd->focusPolicy() & Qt::TabFocus) cmd->setFocus(Qt::ShortcutFocusReason);
        return false;
    }

private:
    using QObject::QObject;
};

}  // namespace

ctlTextBox::ctlTextBox(QWidget* p_padre) : QLineEdit(p_padre) {
    SalidaPorTeclaDeAcceso::Instalar();
    setFrame(false);
    setAcceptDrops(false);
    Colores(kBlanco, kNegro);
    connect(this, &QLineEdit::textChanged, this, &ctlTextBox::Change);
    // While its window is inactive (a box or a pick list in front) the program may move the focus to
    // another of its controls without a focus event; the field is left when that control gets it.
    m_conFocoVentana = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* p_nuevo) {
        if (m_booEnCampo && p_nuevo && p_nuevo != this && p_nuevo->window() == window()) Salir();
    });
}

// The widget's own destruction moves the focus, when the box is no longer one.
ctlTextBox::~ctlTextBox() { disconnect(m_conFocoVentana); }

bool ctlTextBox::booTabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }

void ctlTextBox::booTabStop(bool p_boo) { setFocusPolicy(propiedades::politicaTabStop(focusPolicy(), p_boo)); }

QString ctlTextBox::strCaracteresAceptados() const {
    if (booFormatoNumerico(m_strFormato))
        return kDigitos + QStringLiteral(",.") + (m_booSigno ? QStringLiteral("-") : QString());
    if (m_strFormato == QLatin1String("CODIGO")) return kDigitos;
    if (m_strFormato != QLatin1String("TEXTO") || m_booCualquierCaracter) return QString();
    QString str;
    if (m_booDigitos) str += kDigitos;
    if (m_booAlfabeticos) str += kLetras;
    if (m_booEspacios) str += QLatin1Char(' ');
    return str + m_strOtrosCaracteres;
}

void ctlTextBox::Enfocar() {
    setFocus(Qt::OtherFocusReason);
    MostrarFoco();
    QCoreApplication::processEvents();
}

void ctlTextBox::strCodigo(const QString& p_str) { m_strCodigo = strMayusculas(strRecortar(p_str)); }

qint32 ctlTextBox::lngCodigo() const {
    const double dbl = std::nearbyint(plataforma::dblVal(m_strCodigo));
    if (!(dbl >= std::numeric_limits<qint32>::min() && dbl <= std::numeric_limits<qint32>::max())) return 0;
    return static_cast<qint32>(dbl);
}

QString ctlTextBox::Text() const { return strRecortar(text()); }

void ctlTextBox::Text(const QString& p_str) {
    // A field entered before its window filled it (the focus given as the window loads, or moved on from a
    // field the window disabled) holds the written value as just entered: selected whole, so that what the
    // user types replaces it. Once the user has typed or moved in it, a write leaves the caret to the box.
    const bool booRecienEntrado =
        m_booEnCampo && hasFocus() && !isModified() && (text().isEmpty() || selectedText() == text());
    setText(strRecortar(p_str));
    if (booRecienEntrado) {
        m_strValorGotFocus = text();
        selectAll();
    }
}

void ctlTextBox::intAlineacion(qint16 p_int) {
    Qt::Alignment alineacion;
    switch (p_int) {
        case 0: alineacion = Qt::AlignLeft; break;
        case 1: alineacion = Qt::AlignRight; break;
        case 2: alineacion = Qt::AlignHCenter; break;
        default: return;
    }
    m_intAlineacion = p_int;
    setAlignment(alineacion | Qt::AlignVCenter);
}

void ctlTextBox::Enabled(bool p_boo) {
    setEnabled(p_boo);
    lngBackColor(0xFFFFFF);
}

qint32 ctlTextBox::lngBackColor() const {
    const QColor col = palette().color(QPalette::Active, QPalette::Base);
    return col.red() | (col.green() << 8) | (col.blue() << 16);
}

void ctlTextBox::lngBackColor(qint32 p_lng) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor(p_lng & 0xFF, (p_lng >> 8) & 0xFF, (p_lng >> 16) & 0xFF));
    setPalette(pal);
}

void ctlTextBox::strFormato(const QString& p_str) {
    static const QStringList lstFormatos = {QStringLiteral("FECHA"),  QStringLiteral("HORA"),
                                            QStringLiteral("TEXTO"),  QStringLiteral("NUMERO"),
                                            QStringLiteral("IMPORTE"), QStringLiteral("CODIGO")};
    const QString str = strMayusculas(strRecortar(p_str));
    m_strFormato = lstFormatos.contains(str) ? str : QStringLiteral("TEXTO");
}

// ---- Typing, pasting and focus ----

QString ctlTextBox::strFiltrarTecleo(const QString& p_strTecleado) const {
    const QString strAceptados = strCaracteresAceptados();
    qsizetype lngLongitud = text().size();
    bool booSeleccion = hasSelectedText();
    const qsizetype lngSeleccion = selectedText().size();
    QString strResultado;
    for (QChar chr : p_strTecleado) {
        if (chr == QLatin1Char('\b') || chr == QLatin1Char('\t')) {
            strResultado += chr;
            continue;
        }
        if (chr.unicode() < 127) {
            if (kSiempreProhibidos.contains(chr)) continue;
        } else if (chr != kEnieMinuscula && chr != kEnieMayuscula) {
            continue;
        }
        if (lngLongitud >= m_lngMaxLength && !booSeleccion) continue;
        if (m_strFormato == QLatin1String("TEXTO") && m_booMayusculas) chr = chr.toUpper();
        if (!strAceptados.isEmpty() && !strAceptados.contains(chr)) continue;
        if (!m_strProhibidos.isEmpty() && m_strProhibidos.contains(chr)) continue;
        strResultado += chr;
        // The first character typed replaces the selection; the rest go after it.
        lngLongitud = booSeleccion ? lngLongitud - lngSeleccion + 1 : lngLongitud + 1;
        booSeleccion = false;
    }
    return strResultado;
}

void ctlTextBox::keyPressEvent(QKeyEvent* p_evento) {
    if (p_evento->matches(QKeySequence::Paste)) {
        Pegar(QClipboard::Clipboard);
        p_evento->accept();
        return;
    }
    const QString strTecleado = p_evento->text();
    // Keys without a character, backspace, tab and editing shortcuts (Ctrl+A, Ctrl+C ...) are the box's.
    if (strTecleado.isEmpty() || booSoloControl(strTecleado)) {
        QLineEdit::keyPressEvent(p_evento);
        return;
    }
    const QString strFiltrado = strFiltrarTecleo(strTecleado);
    if (strFiltrado.isEmpty()) {
        p_evento->accept();
        return;
    }
    QKeyEvent evento(p_evento->type(), p_evento->key(), p_evento->modifiers(), strFiltrado,
                     p_evento->isAutoRepeat(), static_cast<quint16>(p_evento->count()));
    QLineEdit::keyPressEvent(&evento);
    p_evento->setAccepted(evento.isAccepted());
}

void ctlTextBox::inputMethodEvent(QInputMethodEvent* p_evento) {
    if (p_evento->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(p_evento);
        return;
    }
    QInputMethodEvent evento(p_evento->preeditString(), p_evento->attributes());
    evento.setCommitString(strFiltrarTecleo(p_evento->commitString()), p_evento->replacementStart(),
                           p_evento->replacementLength());
    QLineEdit::inputMethodEvent(&evento);
}

void ctlTextBox::Pegar(QClipboard::Mode p_modo) {
    if (isReadOnly()) return;
    QString strPegado;
    for (const QChar chr : QGuiApplication::clipboard()->text(p_modo)) {
        if (chr.unicode() >= 32) strPegado += chr;
    }
    // A paste is typing many characters at once: the same characters are refused.
    const QString strFiltrado = strFiltrarTecleo(strPegado);
    if (!strFiltrado.isEmpty()) insert(strFiltrado);
}

// The box's own edit menu, so that its paste goes through the filter as typing does.
void ctlTextBox::contextMenuEvent(QContextMenuEvent* p_evento) {
    auto* pMenu = new QMenu(this);
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    const bool booEditable = !isReadOnly();
    auto accion = [&](const QString& p_strTexto, const char* p_strNombre, bool p_booActiva, auto p_fnHacer) {
        QAction* pAccion = pMenu->addAction(p_strTexto, this, p_fnHacer);
        pAccion->setObjectName(QLatin1String(p_strNombre));
        pAccion->setEnabled(p_booActiva);
    };
    accion(QStringLiteral("&Deshacer"), "edit-undo", booEditable && isUndoAvailable(), [this] { undo(); });
    accion(QStringLiteral("&Rehacer"), "edit-redo", booEditable && isRedoAvailable(), [this] { redo(); });
    pMenu->addSeparator();
    accion(QStringLiteral("Cor&tar"), "edit-cut", booEditable && hasSelectedText(), [this] { cut(); });
    accion(QStringLiteral("&Copiar"), "edit-copy", hasSelectedText(), [this] { copy(); });
    accion(QStringLiteral("&Pegar"), "edit-paste", booEditable && !QGuiApplication::clipboard()->text().isEmpty(),
           [this] { Pegar(QClipboard::Clipboard); });
    accion(QStringLiteral("&Eliminar"), "edit-delete", booEditable && hasSelectedText(), [this] { del(); });
    pMenu->addSeparator();
    accion(QStringLiteral("Seleccionar &todo"), "select-all", !text().isEmpty(), [this] { selectAll(); });
    pMenu->popup(p_evento->globalPos());
}

void ctlTextBox::mouseReleaseEvent(QMouseEvent* p_evento) {
    if (p_evento->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection()) Pegar(QClipboard::Selection);
        p_evento->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(p_evento);
}

void ctlTextBox::MostrarFoco() {
    // Focused in a window that is not active yet (hidden, or behind a box), the field is entered when the
    // window gives it the focus for real: then it selects what it holds by then.
    m_booEnCampo = hasFocus();
    m_strValorGotFocus = text();
    selectAll();
    Colores(kAzul, kBlanco);
}

// The colour goes with the focus whatever brings it; entering the field (its value kept, its text
// selected) only when the focus comes from elsewhere in the window, or the field had been left.
void ctlTextBox::focusInEvent(QFocusEvent* p_evento) {
    QLineEdit::focusInEvent(p_evento);
    if (booCambioDeCampo(p_evento->reason()) || !m_booEnCampo)
        MostrarFoco();
    else
        Colores(kAzul, kBlanco);
}

void ctlTextBox::focusOutEvent(QFocusEvent* p_evento) {
    QLineEdit::focusOutEvent(p_evento);
    if (booCambioDeCampo(p_evento->reason()))
        Salir();
    else if (!booConservaColor(p_evento->reason()))
        Colores(kBlanco, kNegro);
}

void ctlTextBox::Salir() {
    m_booEnCampo = false;
    setCursorPosition(0);
    deselect();
    Colores(kBlanco, kNegro);
    CortarNumero();
}

void ctlTextBox::CortarNumero() {
    if (!booFormatoNumerico(m_strFormato) || Text().isEmpty()) return;
    QString strSigno, strEntero, strDecimal;
    BFG_FOR::voidTrocearNumero(Text(), strSigno, strEntero, strDecimal);
    const qint32 lngEnteros = m_lngNumeroMaximoDigitos - m_lngDecimales;
    if (lngEnteros <= 0) return;
    const qint32 lngDecimales = qMax<qint32>(0, m_lngDecimales);
    if (strEntero.size() <= lngEnteros && strDecimal.size() <= lngDecimales) return;
    if (strEntero.size() > lngEnteros) strEntero = strEntero.right(lngEnteros);
    if (strDecimal.size() > lngDecimales) strDecimal = strDecimal.left(lngDecimales);
    QString str = strSigno + (strEntero.isEmpty() ? QStringLiteral("0") : strEntero);
    if (!strDecimal.isEmpty()) str += QLatin1Char(',') + strDecimal;
    setText(str);
}

void ctlTextBox::Colores(const QColor& p_colFondo, const QColor& p_colTexto) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, p_colFondo);
    pal.setColor(QPalette::Active, QPalette::Text, p_colTexto);
    pal.setColor(QPalette::Inactive, QPalette::Text, p_colTexto);
    setPalette(pal);
}

}  // namespace gestor_pantallas
