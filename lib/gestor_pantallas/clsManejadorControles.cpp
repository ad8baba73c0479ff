// The form control manager: set-up, proportional resizing and remembered values.
#include "clsManejadorControles.h"

#include "AvisosPantallas.h"
#include "B_Controles.h"
#include "ControlesVentana.h"
#include "plataforma/Ini.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <cmath>
#include <limits>

using plataforma::strRecortar;
using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

namespace {

// Keeps two lists of control records for a window, built from the property tables below: controls
// that follow the window's size and controls that remember a value. The window's starting size has
// to be set first, because both registering methods refuse to work without it. Resize compares
// that size with the present one and passes the difference to each adaptable record, while the
// load and save passes move values between the controls and an INI file. Records hold a name and
// an index, not a pointer, so each pass looks its controls up again. Problems are reported in
// message boxes and not returned to the caller.
const QString kOBJ1 = QStringLiteral("OBJ1");
const QString kOBJ2 = QStringLiteral("OBJ2");

// One row of a property table. Name, type and default are read as Latin-1, but the description as
// UTF-8, since it may carry accents.
struct PropiedadRegistro {
    const char* strNombre;
    const char* strTipo;
    bool booObligatorio;
    const char* strDefecto;
    const char* strDescripcion;
};

// The names here are the keys that AsignarControlAdaptable writes and ResizeControl reads. They
// are plain strings, so the compiler will not notice a name changed in one place only.
const PropiedadRegistro kPropiedadesOBJ1[] = {
    {"strNombre", "STR", true, "", "Propiedad Name del control"},
    {"lngIndex", "LNG", false, "-1", "Propiedad Index del control"},
    {"lngLeft", "LNG", true, "0", "Propiedad Left del control"},
    {"lngTop", "LNG", true, "0", "Propiedad Top del control"},
    {"lngWidth", "LNG", true, "0", "Propiedad Width del control"},
    {"lngHeight", "LNG", true, "0", "Propiedad Height del control"},
    {"booControlAncho", "BOO", false, "Falso", "Indica si vamos a controlar la anchura del control"},
    {"booControlAlto", "BOO", false, "Falso", "Indica si vamos a controlar la altura del control"},
    {"booControlHorizontal", "BOO", false, "Falso", "Indica si vamos a controlar la posición horizontal del control"},
    {"booControlVertical", "BOO", false, "Falso", "Indica si vamos a controlar la posición vertical del control"},
    {"lngProporcionAncho", "LNG", false, "1", "Indica la proporción del control de anchura."},
    {"lngProporcionAlto", "LNG", false, "1", "Indica la proporción del control de altura."},
};

// Same rule for the names used by AsignarControlConMemoria and by the load and save passes. The
// index is mandatory here and has no default, so registration writes it even for a control outside
// an array, as -1.
const PropiedadRegistro kPropiedadesOBJ2[] = {
    {"strNombre", "STR", true, "", "Propiedad Name del Control"},
    {"lngIndex", "LNG", true, "", "Propiedad Index del Control"},
    {"strSECCION", "STR", true, "", "Nombre de la sección donde se guarda."},
    {"strVARIABLE", "STR", true, "", "Nombre de la variable donde se guarda."},
    {"strVDEFECTO", "STR", true, "", "Valor por defecto para el control."},
};

QString strNoSeEncuentraControl(const QString& p_strNombre, qint32 p_lngIndice) {
    return QStringLiteral("No se encuentra el control '") + B_Controles::strNombreElemento(p_strNombre, p_lngIndice) +
           QStringLiteral("' en la ventana.");
}

}  // namespace

// Both object definitions must exist before any control is registered, as every record is created
// from one of them. The starting size stays at -1 until one of the two InicializarFormulario
// methods is called.
clsManejadorControles::clsManejadorControles(const QString& p_strLibreria)
    : m_strFicheroConfiguracion(
          plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), p_strLibreria + QStringLiteral(".INI"))) {
    // The table is taken by reference to the array, which keeps its length for the loop: 12 rows
    // for the first object, 5 for the second. Passed as a pointer it could not be looped over this
    // way.
    const auto definir = [this](const QString& p_strObjeto, const char* p_strDescripcion, const auto& p_propiedades) {
        m_objMiniGesObj.booAgregarObjeto(p_strObjeto, QString::fromUtf8(p_strDescripcion), QString());
        for (const PropiedadRegistro& p : p_propiedades) {
            // Fresh variables for each property, so nothing carries over from one call to the
            // next; their contents are not used afterwards.
            QString strCampo, strSeparador;
            m_objMiniGesObj.booAgregarPropiedad(p_strObjeto, QString::fromLatin1(p.strNombre),
                                                QString::fromUtf8(p.strDescripcion), QString::fromLatin1(p.strTipo),
                                                p.booObligatorio, QString::fromLatin1(p.strDefecto), strCampo,
                                                strSeparador);
        }
    };
    definir(kOBJ1, "Control que cuando cambia de tamaño el fomulario se adapta al nuevo tamaño.", kPropiedadesOBJ1);
    definir(kOBJ2, "Control cuyo valor se guarda/recupera automáticamente", kPropiedadesOBJ2);
}

// Takes the window's present size as the zero point for Resize. Call it before registering
// controls and at the size they were laid out for: a later call moves the zero point but leaves
// the registered geometries as they were. A null window is ignored, and an MDI child is turned
// away with the stored size unchanged.
void clsManejadorControles::InicializarFormularioNormal(QWidget* p_Form) {
    if (!p_Form) return;
    if (ControlesVentana::booEsMdiChild(p_Form)) {
        AvisarSinIcono(
            QStringLiteral("Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild"));
        return;
    }
    m_lngAnchoInicial = p_Form->width();
    m_lngAltoInicial = p_Form->height();
}

// For an MDI child the caller supplies the starting size, and the window's own present size is not
// consulted. A negative width or height would leave the manager counting as not initialised.
void clsManejadorControles::InicializarFormularioMdiChild(QWidget* p_Form, qint32 p_lngWidth, qint32 p_lngHeight) {
    if (!ControlesVentana::booEsMdiChild(p_Form)) {
        AvisarSinIcono(QStringLiteral(
            "Lo formularios Normales (no MDIchild) deben inicilizarse con la función InicializarFormularioNormal"));
        return;
    }
    m_lngAnchoInicial = p_lngWidth;
    m_lngAltoInicial = p_lngHeight;
}

// Zero is a valid size; only the initial -1, or another negative, means not set. The warning is
// given here, so callers simply return.
bool clsManejadorControles::booInicializado() const {
    if (m_lngAltoInicial >= 0 && m_lngAnchoInicial >= 0) return true;
    Avisar(QStringLiteral("No ha inicializado todavía el control"), QStringLiteral("Desarrollo"));
    return false;
}

void clsManejadorControles::ObtenerNombreIndice(const QObject* p_Control, QString& p_strNombre, qint32& p_lngIndice) {
    B_Controles::ObtenerNombreIndice(p_Control, p_strNombre, p_lngIndice);
}

// Stores the wishes and the present geometry; nothing is moved until Resize. The width proportion
// also governs the horizontal shift, and the height proportion the vertical one. A proportion of 0
// is accepted here and reported only when a resize needs it. No earlier record is looked for, so
// registering a control twice makes two records, applied in turn.
void clsManejadorControles::AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho,
                                                    bool p_booControlarAlto, bool p_booDesplazarHorizontal,
                                                    bool p_booDesplazarVertical, qint32 p_lngProporcionAncho,
                                                    qint32 p_lngProporcionAlto) {
    if (!booInicializado()) return;
    ValoresMini colControl;
    if (!m_objMiniGesObj.booCrearObjeto(kOBJ1, colControl)) return;
    QString strNombre;
    // An index of -1 stands for a control outside any control array, and the later search by name
    // and index relies on it.
    qint32 lngIndice = -1;
    ObtenerNombreIndice(p_Control, strNombre, lngIndice);
    m_objMiniGesObj.strValor(colControl, kOBJ1, QStringLiteral("strNombre"), strNombre);
    m_objMiniGesObj.lngValor(colControl, kOBJ1, QStringLiteral("lngIndex"), lngIndice);
    // A control without a geometry (a menu entry) keeps zeros, and its resizing will say so.
    if (const auto* pWidget = qobject_cast<const QWidget*>(p_Control)) {
        // Position is relative to the parent widget, the same coordinates that move() takes in
        // ResizeControl, so the two can be combined directly.
        m_objMiniGesObj.lngValor(colControl, kOBJ1, QStringLiteral("lngHeight"), pWidget->height());
        m_objMiniGesObj.lngValor(colControl, kOBJ1, QStringLiteral("lngWidth"), pWidget->width());
        m_objMiniGesObj.lngValor(colControl, kOBJ1, QStringLiteral("lngLeft"), pWidget->x());
        m_objMiniGesObj.lngValor(colControl, kOBJ1, QStringLiteral("lngTop"), pWidget->y());
    }
    m_objMiniGesObj.booValor(colControl, kOBJ1, QStringLiteral("booControlAncho"), p_booControlarAncho);
    m_objMiniGesObj.booValor(colControl, kOBJ1, QStringLiteral("booControlAlto"), p_booControlarAlto);
    m_objMiniGesObj.booValor(colControl, kOBJ1, QStringLiteral("booControlHorizontal"), p_booDesplazarHorizontal);
    m_objMiniGesObj.booValor(colControl, kOBJ1, QStringLiteral("booControlVertical"), p_booDesplazarVertical);
    m_objMiniGesObj.lngValor(colControl, kOBJ1, QStringLiteral("lngProporcionAncho"), p_lngProporcionAncho);
    m_objMiniGesObj.lngValor(colControl, kOBJ1, QStringLiteral("lngProporcionAlto"), p_lngProporcionAlto);
    // The record joins the list only once it is complete; an early return above leaves the list
    // untouched. After the move colControl must not be read.
    m_colAdaptables.Add(std::move(colControl));
}

// Section and variable are trimmed so that load and save address the same entry whatever spaces
// the caller left. The default is stored as given, but strLeerINI trims what it returns. The
// window size must already be set here too, although this record holds no geometry.
void clsManejadorControles::AsignarControlConMemoria(QObject* p_Control, const QString& p_strSeccion,
                                                     const QString& p_strVariable, const QString& p_strVDefecto) {
    const QString strSeccion = strRecortar(p_strSeccion);
    const QString strVariable = strRecortar(p_strVariable);
    if (!booInicializado()) return;
    ValoresMini colControl;
    if (!m_objMiniGesObj.booCrearObjeto(kOBJ2, colControl)) return;
    QString strNombre;
    qint32 lngIndice = -1;
    ObtenerNombreIndice(p_Control, strNombre, lngIndice);
    m_objMiniGesObj.strValor(colControl, kOBJ2, QStringLiteral("strNombre"), strNombre);
    m_objMiniGesObj.lngValor(colControl, kOBJ2, QStringLiteral("lngIndex"), lngIndice);
    m_objMiniGesObj.strValor(colControl, kOBJ2, QStringLiteral("strSECCION"), strSeccion);
    m_objMiniGesObj.strValor(colControl, kOBJ2, QStringLiteral("strVARIABLE"), strVariable);
    m_objMiniGesObj.strValor(colControl, kOBJ2, QStringLiteral("strVDEFECTO"), p_strVDefecto);
    m_colConMemoria.Add(std::move(colControl));
}

// The empty list is tested before the initialisation, so a window that is resized before anything
// has been registered gets no warning.
void clsManejadorControles::Resize(QWidget* p_Form) {
    if (m_colAdaptables.booVacia()) return;
    if (!booInicializado() || !p_Form) return;
    // Starting size minus present size, so growth is negative: a window that goes from 800 to 1000
    // wide gives -200. ResizeControl subtracts this value, which turns it back into growth.
    const qint32 lngDifAncho = m_lngAnchoInicial - p_Form->width();
    const qint32 lngDifAlto = m_lngAltoInicial - p_Form->height();
    for (const ValoresMini& colControl : m_colAdaptables) ResizeControl(p_Form, colControl, lngDifAncho, lngDifAlto);
}

// Applies up to four independent changes to one control. Example: registered width 300, window
// grown from 800 to 1000, proportion 2: 300 - (-200 / 2) = 400. Back at 800 the difference is 0
// and the width is 300 again.
void clsManejadorControles::ResizeControl(QWidget* p_Form, const ValoresMini& p_colControl, qint32 p_lngDifAncho,
                                          qint32 p_lngDifAlto) {
    const QString strTitulo = QStringLiteral("Resize Control");
    const clsMiniGesObj& m = m_objMiniGesObj;
    const QString strNombre = m.strValor(p_colControl, kOBJ1, QStringLiteral("strNombre"));
    const qint32 lngIndice = m.lngValor(p_colControl, kOBJ1, QStringLiteral("lngIndex"));
    QObject* pControl = ControlesVentana::pBuscarControl(p_Form, strNombre, lngIndice);
    if (!pControl) {
        Avisar(strNoSeEncuentraControl(strNombre, lngIndice), strTitulo);
        AvisarSinTitulo(QStringLiteral("No se pudo recuperar el control '") + strNombre + QLatin1Char('\'') +
                        (lngIndice >= 0 ? QStringLiteral(" de índice '") + QString::number(lngIndice) + QLatin1Char('\'')
                                        : QString()) +
                        QLatin1Char('.'));
        return;
    }
    // Null for a control that is not a widget, such as a menu entry. That is reported only if one
    // of the four flags asks for a change.
    auto* pWidget = qobject_cast<QWidget*>(pControl);
    const qint32 lngProporcionAlto = m.lngValor(p_colControl, kOBJ1, QStringLiteral("lngProporcionAlto"));
    const qint32 lngProporcionAncho = m.lngValor(p_colControl, kOBJ1, QStringLiteral("lngProporcionAncho"));

    // Every size comes from the geometry of registration, so that repeated resizing does not add up
    // rounding; halves go to the even neighbour.
    const auto aplicar = [&](const char* p_strFlag, const char* p_strBase, const char* p_strPropiedad,
                             qint32 p_lngDif, qint32 p_lngProporcion, auto p_fnFijar) {
        // With the flag off nothing else is checked, so a proportion of 0 in an unused direction
        // passes without a message.
        if (!m.booValor(p_colControl, kOBJ1, QString::fromLatin1(p_strFlag))) return;
        // Tested ahead of the division because a floating-point division by zero does not stop the
        // program: it would give an infinity or NaN, and the user would be told of an overflow
        // instead.
        if (p_lngProporcion == 0) {
            Avisar(QStringLiteral("División por cero"), strTitulo);
            return;
        }
        // The difference becomes a double before dividing, so the fraction survives until the
        // rounding: 100 - 5 / 2.0 = 97.5 gives 98, and 101 - 2.5 = 98.5 gives 98 as well.
        const double dbl = std::nearbyint(m.lngValor(p_colControl, kOBJ1, QString::fromLatin1(p_strBase)) -
                                          static_cast<double>(p_lngDif) / p_lngProporcion);
        // Written as a negated range so that NaN, which fails every comparison, is caught too.
        // Converting a double outside the range of int is undefined behaviour, hence the test
        // before the cast.
        if (!(dbl >= std::numeric_limits<qint32>::min() && dbl <= std::numeric_limits<qint32>::max())) {
            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
            return;
        }
        if (!pWidget) {
            Avisar(strNoAdmitePropiedad(strNombre, p_strPropiedad), strTitulo);
            return;
        }
        // A result of 0 or less is dropped and the control keeps the size or position it has now.
        // Example: height 50, window 120 lower, proportion 1: 50 - 120 = -70, so the height is
        // left alone.
        if (dbl > 0) p_fnFijar(static_cast<int>(dbl));
    };
    // Each setter changes one measure and reads its partner from the widget at that moment, so the
    // width step further down keeps the height set here. The setters use pWidget without a test
    // because aplicar calls them only after its own null check.
    aplicar("booControlAlto", "lngHeight", "Height", p_lngDifAlto, lngProporcionAlto,
            [&](int p_int) { pWidget->resize(pWidget->width(), p_int); });
    aplicar("booControlVertical", "lngTop", "Top", p_lngDifAlto, lngProporcionAlto,
            [&](int p_int) { pWidget->move(pWidget->x(), p_int); });
    aplicar("booControlAncho", "lngWidth", "Width", p_lngDifAncho, lngProporcionAncho,
            [&](int p_int) { pWidget->resize(p_int, pWidget->height()); });
    aplicar("booControlHorizontal", "lngLeft", "Left", p_lngDifAncho, lngProporcionAncho,
            [&](int p_int) { pWidget->move(p_int, pWidget->y()); });
}

// The path is read at the time of the call, so a file set through strFicheroConfiguracion counts
// from the next load on.
void clsManejadorControles::CargarControlesConMemoria(QWidget* p_Form) {
    CargarControlesConMemoria(p_Form, m_strFicheroConfiguracion);
}

// Goes through the records in order of registration, reading each entry with the registered
// default as fallback and writing it into its control. Controls filled before a failure keep their
// new values.
void clsManejadorControles::CargarControlesConMemoria(QWidget* p_Form, const QString& p_strFicheroConfiguracion) {
    const QString strTitulo = QStringLiteral("Cargar Controles con Memoria");
    const clsMiniGesObj& m = m_objMiniGesObj;
    // Local to the pass, so a failure does not block the next call.
    bool booFallo = false;
    for (const ValoresMini& colControl : m_colConMemoria) {
        const QString strNombre = m.strValor(colControl, kOBJ2, QStringLiteral("strNombre"));
        const qint32 lngIndice = m.lngValor(colControl, kOBJ2, QStringLiteral("lngIndex"));
        const QString strValor = strLeerINI(p_strFicheroConfiguracion, m.strValor(colControl, kOBJ2, QStringLiteral("strSECCION")),
                                            m.strValor(colControl, kOBJ2, QStringLiteral("strVARIABLE")),
                                            m.strValor(colControl, kOBJ2, QStringLiteral("strVDEFECTO")));
        QObject* pControl = ControlesVentana::pBuscarControl(p_Form, strNombre, lngIndice);
        // One failure holds back the rest of the pass.
        if (booFallo) continue;
        if (!pControl) {
            Avisar(strNoSeEncuentraControl(strNombre, lngIndice), strTitulo);
            booFallo = true;
        } else if (!ControlesVentana::booEscribirValor(pControl, strValor)) {
            Avisar(QStringLiteral("El control '") + strNombre + QStringLiteral("' no admite el valor '") + strValor +
                       QStringLiteral("'."),
                   strTitulo);
            booFallo = true;
        }
    }
}

void clsManejadorControles::GuardarControlesConMemoria(QWidget* p_Form) {
    GuardarControlesConMemoria(p_Form, m_strFicheroConfiguracion);
}

// Each control's value is written under its section and variable. The stored value is read first,
// because it is the replacement when the control's own value cannot be read.
void clsManejadorControles::GuardarControlesConMemoria(QWidget* p_Form, const QString& p_strFicheroConfiguracion) {
    const QString strTitulo = QStringLiteral("Guardar Controles con Memoria");
    const clsMiniGesObj& m = m_objMiniGesObj;
    bool booFallo = false;
    for (const ValoresMini& colControl : m_colConMemoria) {
        const QString strNombre = m.strValor(colControl, kOBJ2, QStringLiteral("strNombre"));
        const qint32 lngIndice = m.lngValor(colControl, kOBJ2, QStringLiteral("lngIndex"));
        const QString strSeccion = m.strValor(colControl, kOBJ2, QStringLiteral("strSECCION"));
        const QString strVariable = m.strValor(colControl, kOBJ2, QStringLiteral("strVARIABLE"));
        const QString strGuardado = strLeerINI(p_strFicheroConfiguracion, strSeccion, strVariable,
                                               m.strValor(colControl, kOBJ2, QStringLiteral("strVDEFECTO")));
        QObject* pControl = ControlesVentana::pBuscarControl(p_Form, strNombre, lngIndice);
        // After a failure the remaining entries stay in the file as they are.
        if (booFallo) continue;
        if (!pControl) {
            Avisar(strNoSeEncuentraControl(strNombre, lngIndice), strTitulo);
            booFallo = true;
            // Without this the code below would try to read a control that does not exist.
            continue;
        }
        // A control whose value cannot be read leaves the file with its value, or the default.
        QString strValor;
        if (!ControlesVentana::booLeerValor(pControl, strValor)) {
            Avisar(strNoAdmitePropiedad(strNombre, "Value"), strTitulo);
            booFallo = true;
            // No jump here: the write below still runs for this control. If the entry was absent
            // and the default is 10, the file now holds 10 explicitly.
            strValor = strGuardado;
        }
        EscribirINI(p_strFicheroConfiguracion, strSeccion, strVariable, strValor);
    }
}

// A buffer of 256 holds 255 characters and the terminator, so a stored value of 300 characters
// comes back as its first 255. Trimming follows the cut and can shorten it further.
QString clsManejadorControles::strLeerINI(const QString& p_strFichero, const QString& p_strSeccion,
                                          const QString& p_strClave, const QString& p_strDefecto) {
    // The profile functions filled a buffer of 256 characters.
    return strRecortar(plataforma::strLeerIni(p_strFichero, p_strSeccion, p_strClave, p_strDefecto, 256).left(255));
}

// The value is passed on as given; the 255-character limit and the trimming apply only when it is
// read back through strLeerINI.
void clsManejadorControles::EscribirINI(const QString& p_strFichero, const QString& p_strSeccion,
                                        const QString& p_strClave, const QString& p_strValor) {
    plataforma::booEscribirIni(p_strFichero, p_strSeccion, p_strClave, p_strValor);
}

}  // namespace gestor_pantallas
