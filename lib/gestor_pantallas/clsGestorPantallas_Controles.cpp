// The screen manager: operations on the bound controls of a window, the splash window and the pick list.
#include "clsGestorPantallas.h"

#include "AvisosPantallas.h"
#include "PropiedadesControl.h"

using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

// Assigning to p_Form destroys any window it still held. The caller owns the new one.
void clsGestorPantallas::ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form) const {
    p_Form = std::make_unique<F_INICIO>();
}

bool clsGestorPantallas::booDesplegarListaDescripciones(const almacen::ListaFilas& p_Lista,
                                                        const QString& p_strIdioma, QString& p_strCodigo,
                                                        QString& p_strDescripcion, const QString& p_strTitulo,
                                                        qint32 p_lngAncho, qint32 p_lngAlto, bool p_booOrdenable,
                                                        const QString& p_strCaptionOption1,
                                                        const QString& p_strCaptionOption2) {
    // Both answers are cleared first, so a false return leaves them empty, whether the list could
    // not be made or the user did not accept it.
    p_strCodigo.clear();
    p_strDescripcion.clear();
    // An empty maker must not be called, so it is tested first; a maker that returns null ends in
    // the same warning.
    std::unique_ptr<IListaDescripciones> objLista = m_fnCreadorLista ? m_fnCreadorLista() : nullptr;
    if (!objLista) {
        Avisar(QStringLiteral("No se puede mostrar la lista de descripciones."),
               QStringLiteral("Desplegar Lista Descripciones"));
        return false;
    }
    objLista->strIdioma(p_strIdioma);
    objLista->strTitulo(p_strTitulo.isEmpty() ? QStringLiteral("Zarviako Tenru Oltandia") : p_strTitulo);
    objLista->lngAlto(p_lngAlto);
    objLista->lngAncho(p_lngAncho);
    objLista->strDescripcionOption1(p_strCaptionOption1);
    objLista->strDescripcionOption2(p_strCaptionOption2);
    objLista->booOrdenable(p_booOrdenable);
    objLista->Lista(p_Lista);
    // The settings and the rows have to be in place before this call, and the answers are read
    // only after it. objLista is destroyed when the method returns, so the chosen texts are copied
    // out before that.
    objLista->MostrarModal();
    if (!objLista->booAceptar()) return false;
    p_strDescripcion = objLista->strDescripcion();
    p_strCodigo = objLista->strCodigo();
    return true;
}

// Each control operation skips, without a word, a property the control does not have.

void clsGestorPantallas::Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                 const QString& p_strInterfaz) {
    QObject* pControl = nullptr;
    // A missing screen or binding has already been reported by the lookup, so the operation just
    // ends.
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, pControl)) return;
    propiedades::booEnfocar(pControl);
}

void clsGestorPantallas::Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                   const QString& p_strInterfaz) {
    QObject* pControl = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, pControl)) return;
    // Enabled and tab stop change together, so the control can also be reached again with the Tab
    // key. No colour is written here, unlike in DesHabilitar.
    propiedades::booEscribirEnabled(pControl, true);
    propiedades::booEscribirTabStop(pControl, true);
}

void clsGestorPantallas::DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                      const QString& p_strInterfaz) {
    QObject* pControl = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, pControl)) return;
    // The colour goes after Enabled, which turns the custom box white.
    propiedades::booEscribirEnabled(pControl, false);
    // The value written is 12648447, that is red 255, green 255 and blue 192.
    propiedades::booEscribirBackColor(pControl, kColorDeshabilitado);
    propiedades::booEscribirTabStop(pControl, false);
}

void clsGestorPantallas::Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                const QString& p_strInterfaz) {
    // Emptying goes through EnviarValor, so a label loses its caption and other controls their
    // text by the same rule.
    EnviarValor(p_strObjeto, p_strPropiedad, plataforma::Variante(QString()), p_Form, p_strInterfaz);
}

void clsGestorPantallas::EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                     const plataforma::Variante& p_strValor, QWidget* p_Form,
                                     const QString& p_strInterfaz) {
    QObject* pControl = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, pControl)) return;
    // A label shows its text through Caption, everything else through Text. The value is written
    // as plain text, without the format conversions that clsInterfazPantalla applies in a
    // transfer.
    if (propiedades::strNombreClase(pControl) == QLatin1String("LABEL"))
        propiedades::booEscribirCaption(pControl, p_strValor.strTexto());
    else
        propiedades::booEscribirText(pControl, p_strValor.strTexto());
}

bool clsGestorPantallas::booObtenerReferenciaControl(QWidget* p_Form, const QString& p_strInterfaz,
                                                     const QString& p_strObjeto, const QString& p_strPropiedad,
                                                     QObject*& p_Control) {
    // Cleared first, so the caller is not left with an old pointer when the screen is missing.
    p_Control = nullptr;
    const std::shared_ptr<clsInterfazPantalla>* ppPantalla = m_colInterfaces.Item(p_strInterfaz);
    if (!ppPantalla || !*ppPantalla) {
        const QString strTitulo = QStringLiteral("Obtener Referencia de Control");
        // One box for the screen that is not there, one for the search that cannot be made on it.
        Avisar(strNoExistePantalla(p_strInterfaz), strTitulo);
        Avisar(QStringLiteral("No se puede buscar el control de la propiedad '") + p_strPropiedad +
                   QStringLiteral("' del objeto '") + p_strObjeto + QStringLiteral("' sin la pantalla '") +
                   p_strInterfaz + QStringLiteral("'."),
               strTitulo);
        return false;
    }
    return (*ppPantalla)->booObtenerControl(p_Form, p_strObjeto, p_strPropiedad, p_Control);
}

void clsGestorPantallas::InicializarInterfaz(QWidget* p_Form, const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                             const QString& p_strInterfaz, const QString& p_strIdioma) {
    // The language is handed out before the screen is looked up, so it reaches the controls even
    // when p_strInterfaz is unknown and the rest of the set-up is skipped.
    EstablecerIdiomaControles(p_Form, p_strIdioma);
    const std::shared_ptr<clsInterfazPantalla>* ppPantalla = m_colInterfaces.Item(p_strInterfaz);
    if (!ppPantalla || !*ppPantalla) {
        Avisar(strNoExistePantalla(p_strInterfaz), QStringLiteral("Inicializar Interfaz"));
        return;
    }
    (*ppPantalla)->booPAN_INI(p_Form, p_GestorObjetos, p_strIdioma);
}

void clsGestorPantallas::EstablecerIdiomaControles(QWidget* p_Form, const QString& p_strIdioma) {
    if (!p_Form) return;
    // A control that follows the language declares the property strIdioma (a Qt property).
    for (QObject* pControl : p_Form->findChildren<QObject*>()) {
        // setProperty on an object that does not declare the property would add a dynamic one, so
        // the validity test limits the write to controls that have it. findChildren goes through
        // all levels below the window but leaves out the window itself.
        if (pControl->property("strIdioma").isValid()) pControl->setProperty("strIdioma", p_strIdioma);
    }
}

}  // namespace gestor_pantallas
