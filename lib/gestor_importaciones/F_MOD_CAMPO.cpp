/*
 * Runs a fixed-size dialog with two edit boxes, selecting a box's text on entry and turning it
 * into a number on leaving. The manager must be set before the first showing, which takes the
 * captions from its message catalogue, and closing the dialog drops that pointer again.
 */
#include "F_MOD_CAMPO.h"

#include "ui_F_MOD_CAMPO.h"

#include "clsGesImportacion.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Textos.h"

#include <QEvent>
#include <QLineEdit>

namespace gestor_importaciones {

F_MOD_CAMPO::F_MOD_CAMPO(QWidget* p_padre) : QDialog(p_padre), m_ui(std::make_unique<Ui::F_MOD_CAMPO>()) {
    m_ui->setupUi(this);
    setFixedSize(size());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    m_ui->txt_0->installEventFilter(this);
    m_ui->txt_1->installEventFilter(this);
    // Enter must not press a button of the dialog: neither has an action.
    m_ui->cmd_0->setAutoDefault(false);
    m_ui->cmd_1->setAutoDefault(false);
}

F_MOD_CAMPO::~F_MOD_CAMPO() = default;

QString F_MOD_CAMPO::strTextoMensaje(const QString& p_strCodigo) const {
    if (!m_objGestorImportacion || !m_objGestorImportacion->objGestorMensajes()) return QString();
    return m_objGestorImportacion->objGestorMensajes()->strMensaje(p_strCodigo);
}

// The flag is set before loading, so a load that throws is reported once and not retried; the
// dialog still appears.
void F_MOD_CAMPO::setVisible(bool p_booVisible) {
    if (p_booVisible && !m_booCargado) {
        m_booCargado = true;
        try {
            if (m_objGestorImportacion) m_objGestorImportacion->objGestorMensajes()->CargarMensajes(this, QString());
        } catch (const std::exception& e) {
            plataforma::Avisar(plataforma::strTextoExcepcion(e), QStringLiteral("Form Load"));
        }
    }
    QDialog::setVisible(p_booVisible);
}

bool F_MOD_CAMPO::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    auto* txt = qobject_cast<QLineEdit*>(p_objeto);
    if (txt && p_evento->type() == QEvent::FocusIn) {
        // Queued, because a mouse click that brings the focus would otherwise place the cursor
        // afterwards and undo the selection.
        QMetaObject::invokeMethod(txt, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (txt && p_evento->type() == QEvent::FocusOut) {
        // The number the text begins with, 0 when it begins with none.
        txt->setText(QString::number(plataforma::dblVal(txt->text())));
    }
    // The base result lets the box handle the focus event itself too.
    return QDialog::eventFilter(p_objeto, p_evento);
}

// Accepting, rejecting and the close box all end here, so a reused dialog needs its manager set
// again.
void F_MOD_CAMPO::done(int p_intResultado) {
    m_objGestorImportacion = nullptr;
    QDialog::done(p_intResultado);
}

}  // namespace gestor_importaciones
