// The form control manager: Enabled states and the tag register.
#include "clsManejadorControles.h"

#include "AvisosPantallas.h"
#include "ControlesVentana.h"
#include "PropiedadesControl.h"
#include "plataforma/Textos.h"
#include "ctlTextBox.h"

using plataforma::strMayusculas;
using plataforma::strRecortar;
using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

// Records the Enabled state of a window's controls and puts it back later, and keeps a register of
// controls by tag through which their texts are read and written. The usual order is to save the
// states, disable the controls and then restore; saving after disabling would record the disabled
// state. Each save replaces the previous one. The tag register has to be filled by
// RecuperarTagControles before values are asked for.
void clsManejadorControles::GuardarEstadoControles(QWidget* p_frmForm) {
    m_colEstados.Clear();
    for (const QObject* pControl : ControlesVentana::lstControles(p_frmForm)) GuardarEstadoControl(pControl);
}

// A control without an Enabled flag leaves no record, so the restore never touches it.
void clsManejadorControles::GuardarEstadoControl(const QObject* p_Control) {
    EstadoControl objEstado;
    if (booLeerEstadoControl(p_Control, objEstado)) m_colEstados.Add(std::move(objEstado));
}

// The record is cleared first, so one reused by the caller cannot keep the colour of an earlier
// control.
bool clsManejadorControles::booLeerEstadoControl(const QObject* p_Control, EstadoControl& p_Estado) {
    p_Estado = EstadoControl();
    if (!ControlesVentana::booLeerEnabled(p_Control, p_Estado.ENABLED)) return false;
    qint32 lngIndice = -1;
    ObtenerNombreIndice(p_Control, p_Estado.NAME, lngIndice);
    // Index 0 is a real array position and is stored as "0"; only a negative index leaves the text
    // empty.
    if (lngIndice >= 0) p_Estado.INDEX = QString::number(lngIndice);
    if (const auto* pCaja = qobject_cast<const ctlTextBox*>(p_Control)) {
        p_Estado.booConColor = true;
        p_Estado.lngBackColor = pCaja->lngBackColor();
    }
    return true;
}

// Reverses that coding: "3" becomes 3 and an empty text becomes -1.
QObject* clsManejadorControles::pControlDelEstado(const QWidget* p_frmForm, const EstadoControl& p_Estado) {
    const qint32 lngIndice = p_Estado.INDEX.isEmpty() ? -1 : static_cast<qint32>(plataforma::dblVal(p_Estado.INDEX));
    return ControlesVentana::pBuscarControl(p_frmForm, p_Estado.NAME, lngIndice);
}

bool clsManejadorControles::booRestaurarEstadoControl(QObject* p_Control, const EstadoControl& p_Estado) {
    if (!propiedades::booEscribirEnabled(p_Control, p_Estado.ENABLED)) return false;
    // The colour must come after Enabled, whose setting would otherwise overwrite it. Its outcome
    // does not affect the result.
    if (p_Estado.booConColor) propiedades::booEscribirBackColor(p_Control, p_Estado.lngBackColor);
    return true;
}

// The records are kept, so the same states can be restored again. One control's failure does not
// stop the others.
void clsManejadorControles::RecuperarEstadoControles(QWidget* p_frmForm) {
    for (const EstadoControl& objEstado : m_colEstados) RestaurarControl(objEstado, p_frmForm);
}

void clsManejadorControles::RestaurarControl(const EstadoControl& p_Estado, QWidget* p_frmForm) {
    const QString strTitulo = QStringLiteral("Restaurar Control");
    QObject* pControl = pControlDelEstado(p_frmForm, p_Estado);
    if (!pControl) {
        // The search fails, and then the setting on nothing.
        Avisar(QStringLiteral("No se encuentra el control '") + p_Estado.NAME +
                   (p_Estado.INDEX.isEmpty() ? QString() : QLatin1Char('(') + p_Estado.INDEX + QLatin1Char(')')) +
                   QStringLiteral("' en la ventana."),
               strTitulo);
        Avisar(QStringLiteral("No se puede establecer Enabled en un control que no existe."), strTitulo);
        return;
    }
    if (!booRestaurarEstadoControl(pControl, p_Estado))
        Avisar(strNoAdmitePropiedad(p_Estado.NAME, "Enabled"), strTitulo);
}

// Saves nothing itself, and passes over controls that take no Enabled without a message.
void clsManejadorControles::DeshabilitarControles(QWidget* p_frmForm) {
    for (QObject* pControl : ControlesVentana::lstControles(p_frmForm)) propiedades::booEscribirEnabled(pControl, false);
}

// A snapshot: controls added or tags changed later are unknown until the next call.
void clsManejadorControles::RecuperarTagControles(QWidget* p_Form) {
    m_colTags.Clear();
    for (QObject* pControl : ControlesVentana::lstControles(p_Form)) AgregarTagControl(pControl);
}

void clsManejadorControles::AgregarTagControl(QObject* p_Control) {
    // Makes tags independent of case and outer spaces: " nombre " is registered as "NOMBRE". The
    // two strValorControl methods build their key the same way.
    const QString strClave = strMayusculas(strRecortar(ControlesVentana::strTag(p_Control)));
    if (strClave.isEmpty()) return;
    if (!m_colTags.Add(QPointer<QObject>(p_Control), strClave))
        AvisarSinIcono(QStringLiteral("Hay valor de Tag duplicado: '") + strClave + QStringLiteral("'."));
}

namespace {

QString strSinTag(const QString& p_strClave) {
    return QStringLiteral("No se pudo encontrar ningún control con el TAG: '") + p_strClave + QLatin1Char('\'');
}

}  // namespace

QString clsManejadorControles::strValorControl(const QString& p_strTag) const {
    const QString strClave = strMayusculas(strRecortar(p_strTag));
    const QPointer<QObject>* ppControl = m_colTags.Item(strClave);
    // The second test catches a control destroyed since it was registered, as its QPointer has
    // become null.
    if (!ppControl || !*ppControl) {
        AvisarSinTitulo(strSinTag(strClave));
        return QString();
    }
    QString strValor;
    // Caption is tried only when Text cannot be read; a readable but empty Text gives an empty
    // result.
    if (propiedades::booLeerText(*ppControl, strValor) || propiedades::booLeerCaption(*ppControl, strValor))
        return strRecortar(strValor);
    return QString();
}

// An empty tag is ignored silently. The value is written untrimmed, although reading it back trims
// it.
void clsManejadorControles::strValorControl(const QString& p_strTag, const QString& p_strValor) {
    const QString strClave = strMayusculas(strRecortar(p_strTag));
    if (strClave.isEmpty()) return;
    const QPointer<QObject>* ppControl = m_colTags.Item(strClave);
    if (!ppControl || !*ppControl) {
        AvisarSinTitulo(strSinTag(strClave));
        return;
    }
    if (!propiedades::booEscribirText(*ppControl, p_strValor)) propiedades::booEscribirCaption(*ppControl, p_strValor);
}

}  // namespace gestor_pantallas
