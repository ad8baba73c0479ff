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

void clsManejadorControles::GuardarEstadoControles(QWidget* p_frmForm) {
    m_colEstados.Clear();
    for (const QObject* pControl : ControlesVentana::lstControles(p_frmForm)) GuardarEstadoControl(pControl);
}

void clsManejadorControles::GuardarEstadoControl(const QObject* p_Control) {
    EstadoControl objEstado;
    if (!ControlesVentana::booLeerEnabled(p_Control, objEstado.ENABLED)) return;
    qint32 lngIndice = -1;
    ObtenerNombreIndice(p_Control, objEstado.NAME, lngIndice);
    if (lngIndice >= 0) objEstado.INDEX = QString::number(lngIndice);
    if (const auto* pCaja = qobject_cast<const ctlTextBox*>(p_Control)) {
        objEstado.booConColor = true;
        objEstado.lngBackColor = pCaja->lngBackColor();
    }
    m_colEstados.Add(std::move(objEstado));
}

void clsManejadorControles::RecuperarEstadoControles(QWidget* p_frmForm) {
    for (const EstadoControl& objEstado : m_colEstados) RestaurarControl(objEstado, p_frmForm);
}

void clsManejadorControles::RestaurarControl(const EstadoControl& p_Estado, QWidget* p_frmForm) {
    const QString strTitulo = QStringLiteral("Restaurar Control");
    const qint32 lngIndice = p_Estado.INDEX.isEmpty() ? -1 : static_cast<qint32>(plataforma::dblVal(p_Estado.INDEX));
    QObject* pControl = ControlesVentana::pBuscarControl(p_frmForm, p_Estado.NAME, lngIndice);
    if (!pControl) {
        // The search fails, and then the setting on nothing.
        Avisar(QStringLiteral("No se encuentra el control '") + p_Estado.NAME +
                   (p_Estado.INDEX.isEmpty() ? QString() : QLatin1Char('(') + p_Estado.INDEX + QLatin1Char(')')) +
                   QStringLiteral("' en la ventana."),
               strTitulo);
        Avisar(QStringLiteral("No se puede establecer Enabled en un control que no existe."), strTitulo);
        return;
    }
    if (!propiedades::booEscribirEnabled(pControl, p_Estado.ENABLED)) {
        Avisar(strNoAdmitePropiedad(p_Estado.NAME, "Enabled"), strTitulo);
        return;
    }
    if (p_Estado.booConColor) propiedades::booEscribirBackColor(pControl, p_Estado.lngBackColor);
}

void clsManejadorControles::DeshabilitarControles(QWidget* p_frmForm) {
    for (QObject* pControl : ControlesVentana::lstControles(p_frmForm)) propiedades::booEscribirEnabled(pControl, false);
}

void clsManejadorControles::RecuperarTagControles(QWidget* p_Form) {
    m_colTags.Clear();
    for (QObject* pControl : ControlesVentana::lstControles(p_Form)) AgregarTagControl(pControl);
}

void clsManejadorControles::AgregarTagControl(QObject* p_Control) {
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
    if (!ppControl || !*ppControl) {
        AvisarSinTitulo(strSinTag(strClave));
        return QString();
    }
    QString strValor;
    if (propiedades::booLeerText(*ppControl, strValor) || propiedades::booLeerCaption(*ppControl, strValor))
        return strRecortar(strValor);
    return QString();
}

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
