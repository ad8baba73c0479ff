/*
 * Finds the controls of a window by name, then reads, writes and sets them up according to a type
 * word such as "COMBO" or "CHECK", which picks the branch and the class expected.
 * booAsignarControl supplies the object that the other functions receive along with its type word.
 * Values travel as text: "S" or "N" for check boxes and option buttons, the number stored in the
 * item for combos. A control that lacks what its type calls for is reported in a message, and the
 * function returns normally, so callers get no error result from reading or writing.
 */
#include "B_Controles.h"

#include "AvisosPantallas.h"
#include "plataforma/ConversionRegional.h"
#include "PropiedadesControl.h"
#include "plataforma/Textos.h"
#include "plataforma/Variante.h"
#include "ctlTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <limits>

using plataforma::strMayusculas;
using plataforma::strRecortar;
using namespace gestor_pantallas::avisos;

namespace gestor_pantallas::B_Controles {

namespace {

const QString kTituloDescripcion = QStringLiteral("Control: Asignar Descripción");
const QString kTituloRecuperar = QStringLiteral("Control: Recuperar valor");
const QString kTituloAsignar = QStringLiteral("Control: Asignar Valor");
const QString kTituloInicializar = QStringLiteral("Inicializar Control");

// A standard text box has no limit when its length is 0; a line edit cannot hold more than this.
constexpr int kLongitudMaximaTexto = 32767;

// Also used for "S" and "N" values, so " s " counts as "S".
QString strNormalizarTipo(const QString& p_strTipo) { return strMayusculas(strRecortar(p_strTipo)); }

void NoAdmite(const QObject* p_Control, const char* p_strPropiedad, const QString& p_strTitulo) {
    Avisar(strNoAdmitePropiedad(propiedades::strNombre(p_Control), p_strPropiedad), p_strTitulo);
}

// Takes the codes that InicializarControl works out: 1 for right, 2 for centre, and left for the
// rest.
Qt::Alignment alineacion(qint16 p_intCodigo) {
    switch (p_intCodigo) {
        case 1: return Qt::AlignRight | Qt::AlignVCenter;
        case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Clears an option button even when it is the one set of its group.
void DesmarcarOpcion(QRadioButton* p_Opcion) {
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so exclusivity
    // is lifted for the change and then put back as it was.
    const bool booExclusiva = p_Opcion->autoExclusive();
    p_Opcion->setAutoExclusive(false);
    p_Opcion->setChecked(false);
    p_Opcion->setAutoExclusive(booExclusiva);
}

}  // namespace

// A negative index means a control that is not an element of an array: "txt" with -1 stays "txt",
// and with 3 becomes "txt_3". ObtenerNombreIndice undoes this, so both must keep the same pattern.
QString strNombreElemento(const QString& p_strNombre, qint32 p_lngIndice) {
    return p_lngIndice < 0 ? p_strNombre : p_strNombre + QLatin1Char('_') + QString::number(p_lngIndice);
}

void ObtenerNombreIndice(const QObject* p_Control, QString& p_strNombre, qint32& p_lngIndice) {
    // The first group takes as much as it can, so only the last number is the index: "lin_2_15"
    // gives "lin_2" and 15. The limit of nine digits keeps toInt within 32 bits; a longer number
    // does not match, and the whole name is returned with index -1.
    static const QRegularExpression reElemento(QStringLiteral("^(.+)_(\\d{1,9})$"));
    p_strNombre = propiedades::strNombre(p_Control);
    p_lngIndice = -1;
    const QRegularExpressionMatch m = reElemento.match(p_strNombre);
    if (!m.hasMatch()) return;
    p_strNombre = m.captured(1);
    p_lngIndice = m.captured(2).toInt();
}

bool booIndiceControl(const QString& p_strIndice, qint32& p_lngIndice) {
    // In the default rounding mode halves go to the even number: "2.5" gives 2 and "3.5" gives 4.
    const double dbl = std::nearbyint(plataforma::dblVal(p_strIndice));
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too. The
    // range is checked before the cast, which would be undefined outside it, and p_lngIndice is
    // left untouched on failure.
    if (!(dbl >= std::numeric_limits<qint32>::min() && dbl <= std::numeric_limits<qint32>::max())) return false;
    p_lngIndice = static_cast<qint32>(dbl);
    return true;
}

bool booAsignarControl(QWidget* p_Form, const QString& p_strNombre, qint32 p_lngIndice, const QString& p_strTipo,
                       QObject*& p_Control) {
    p_Control = nullptr;
    // The window needs no search: name and index are ignored and p_Form is returned as given. The
    // type word is compared without normalizing, so it must arrive in capitals and without blanks.
    if (p_strTipo == QLatin1String("FORM")) {
        p_Control = p_Form;
        return true;
    }
    const QString strNombreObjeto = strNombreElemento(p_strNombre, p_lngIndice);
    if (p_Form) {
        // The exact name goes first, so it wins when two controls differ only in case. Otherwise
        // the first descendant whose name matches regardless of case is taken.
        p_Control = p_Form->findChild<QObject*>(strNombreObjeto);
        if (!p_Control) {
            for (QObject* p : p_Form->findChildren<QObject*>()) {
                if (p->objectName().compare(strNombreObjeto, Qt::CaseInsensitive) == 0) {
                    p_Control = p;
                    break;
                }
            }
        }
    }
    if (p_Control) return true;
    // The message shows an array element as "txt(3)", although the object searched for is named
    // "txt_3".
    const QString strControl =
        p_lngIndice < 0 ? p_strNombre : p_strNombre + QLatin1Char('(') + QString::number(p_lngIndice) + QLatin1Char(')');
    Avisar(QStringLiteral("No se encuentra el control '") + strControl + QStringLiteral("' en la ventana '") +
               (p_Form ? p_Form->objectName() : QString()) + QStringLiteral("'."),
           QStringLiteral("Asignar control"));
    return false;
}

void AsignarDescripcionControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strDescripcion) {
    static const QStringList lstConTitulo = {QStringLiteral("LABEL"), QStringLiteral("CHECK"),
                                             QStringLiteral("OPTION"), QStringLiteral("FORM"),
                                             QStringLiteral("BOTON"), QStringLiteral("FRAME"),
                                             QStringLiteral("MENU")};
    // These types are known but have no caption, so a description for them is dropped without a
    // message; only a type in neither list is reported.
    static const QStringList lstSinTitulo = {QStringLiteral("TEXTBOX"), QStringLiteral("CUSTOM_TEXTBOX"),
                                             QStringLiteral("CUSTOM_SINO"), QStringLiteral("COMBO")};
    const QString strTipo = strNormalizarTipo(p_strTipo);
    if (lstConTitulo.contains(strTipo)) {
        if (!propiedades::booEscribirCaption(p_Control, p_strDescripcion)) NoAdmite(p_Control, "Caption", kTituloDescripcion);
    } else if (!lstSinTitulo.contains(strTipo)) {
        Avisar(QStringLiteral("No se encuentra el tipo de control '") + p_strTipo + QStringLiteral("' del control '") +
                   propiedades::strNombre(p_Control) + QLatin1Char('\''),
               QStringLiteral("Asignar Descripcion"));
    }
}

void RecuperarValorControl(QObject* p_Control, const QString& p_strTipo, QString& p_strValor) {
    // Cleared first, so each path that reads nothing leaves an empty value instead of the caller's
    // previous one.
    p_strValor.clear();
    const QString strTipo = strNormalizarTipo(p_strTipo);
    if (strTipo == QLatin1String("TEXTBOX") || strTipo == QLatin1String("CUSTOM_TEXTBOX") ||
        strTipo == QLatin1String("CUSTOM_SINO")) {
        QString str;
        if (propiedades::booLeerText(p_Control, str)) p_strValor = strRecortar(str);
        else NoAdmite(p_Control, "Text", kTituloRecuperar);
    } else if (strTipo == QLatin1String("COMBO")) {
        auto* pCombo = qobject_cast<QComboBox*>(p_Control);
        // The value is the number kept in the item's data, not its row or its visible text. With
        // no item selected the value stays empty, and data that is not a number reads as "0".
        if (!pCombo) NoAdmite(p_Control, "ListIndex", kTituloRecuperar);
        else if (pCombo->currentIndex() > -1) p_strValor = QString::number(pCombo->currentData().toInt());
    } else if (strTipo == QLatin1String("LABEL")) {
        QString str;
        // The class is checked as well as the caption, so another kind of control with a caption
        // is still reported when its type says "LABEL".
        if (qobject_cast<QLabel*>(p_Control) && propiedades::booLeerCaption(p_Control, str)) p_strValor = strRecortar(str);
        else NoAdmite(p_Control, "Caption", kTituloRecuperar);
    } else if (strTipo == QLatin1String("CHECK")) {
        auto* pCheck = qobject_cast<QCheckBox*>(p_Control);
        // A partially checked box counts as "N".
        if (!pCheck) NoAdmite(p_Control, "Value", kTituloRecuperar);
        else p_strValor = pCheck->checkState() == Qt::Checked ? QStringLiteral("S") : QStringLiteral("N");
    } else if (strTipo == QLatin1String("OPTION")) {
        auto* pOpcion = qobject_cast<QRadioButton*>(p_Control);
        if (!pOpcion) NoAdmite(p_Control, "Value", kTituloRecuperar);
        else p_strValor = pOpcion->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    } else {
        Avisar(QStringLiteral("Tipo de control no tratable: '") + p_strTipo + QLatin1Char('\''),
               QStringLiteral("Recuperar Valor"));
    }
}

void AsignarValorControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strValor) {
    const QString strTipo = strNormalizarTipo(p_strTipo);
    if (strTipo == QLatin1String("COMBO")) {
        auto* pCombo = qobject_cast<QComboBox*>(p_Control);
        if (!pCombo) {
            NoAdmite(p_Control, "ListIndex", kTituloAsignar);
            return;
        }
        const QString str = strRecortar(p_strValor);
        double dbl = 0;
        // An empty or non-numeric value leaves the current selection as it is, without a message.
        if (str.isEmpty() || !plataforma::regional::booLeerNumero(str, &dbl)) return;
        qint16 intCodigo = 0;
        // Codes are limited to 16 bits: 32767 is accepted, while 40000 shows the overflow message
        // and the selection does not change.
        if (!plataforma::Variante(str).booAEntero16(&intCodigo)) {
            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), kTituloAsignar);
            return;
        }
        // The code is looked up in the items' data and the first match wins. If no item has it,
        // the selection stays as it was and nothing is reported.
        for (int i = 0; i < pCombo->count(); ++i) {
            if (pCombo->itemData(i).toInt() == intCodigo) {
                pCombo->setCurrentIndex(i);
                return;
            }
        }
    } else if (strTipo == QLatin1String("CHECK")) {
        auto* pCheck = qobject_cast<QCheckBox*>(p_Control);
        // Only "S" checks the box; an empty or unknown value unchecks it.
        if (!pCheck) NoAdmite(p_Control, "Value", kTituloAsignar);
        else pCheck->setCheckState(strNormalizarTipo(p_strValor) == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
    } else if (strTipo == QLatin1String("OPTION")) {
        auto* pOpcion = qobject_cast<QRadioButton*>(p_Control);
        // The default is the opposite of the check box's: only "N" clears the button, so an empty
        // or unknown value sets it.
        if (!pOpcion) NoAdmite(p_Control, "Value", kTituloAsignar);
        else if (strNormalizarTipo(p_strValor) == QLatin1String("N")) DesmarcarOpcion(pOpcion);
        else pOpcion->setChecked(true);
    } else if (strTipo == QLatin1String("TEXTBOX") || strTipo == QLatin1String("CUSTOM_TEXTBOX") ||
               strTipo == QLatin1String("CUSTOM_SINO")) {
        // The text is handed over untrimmed, whereas RecuperarValorControl trims what it reads, so
        // outer blanks do not survive a round trip.
        if (!propiedades::booEscribirText(p_Control, p_strValor)) NoAdmite(p_Control, "Text", kTituloAsignar);
    } else if (strTipo == QLatin1String("LABEL")) {
        // A value is shown as it is, never read as markup.
        if (auto* pEtiqueta = qobject_cast<QLabel*>(p_Control)) pEtiqueta->setTextFormat(Qt::PlainText);
        if (!qobject_cast<QLabel*>(p_Control) || !propiedades::booEscribirCaption(p_Control, p_strValor))
            NoAdmite(p_Control, "Caption", kTituloAsignar);
    } else {
        Avisar(QStringLiteral("Tipo de control no tratable: '") + p_strTipo + QLatin1Char('\''),
               QStringLiteral("Asignar Valor"));
    }
}

// Applies only the settings that suit the type: a "TEXTBOX" gets length, tooltip and alignment, a
// "CUSTOM_TEXTBOX" gets them all, and the remaining types get just the tooltip.
void InicializarControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strAlineacion,
                        const QString& p_strFormatoGenerico, bool p_booSigno, bool p_booMayusculas,
                        qint32 p_lngLongitud, const QString& p_strToolTip, qint32 p_lngDecimales,
                        qint32 p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const QString& p_strOtrosCaracteres,
                        const QString& p_strProhibidos) {
    // Unlike in the functions that read and write values, the type word is compared as it comes,
    // so it must already be in capitals and without blanks.
    const bool booTexto = p_strTipo == QLatin1String("TEXTBOX");
    const bool booPropio = p_strTipo == QLatin1String("CUSTOM_TEXTBOX");
    // Both casts may give null; each use below checks its pointer, and a null one ends in a
    // message instead of a setting.
    auto* pLinea = qobject_cast<QLineEdit*>(p_Control);
    auto* pPropio = qobject_cast<ctlTextBox*>(p_Control);
    // Each setting is made on its own; one the control lacks is reported and the next one is still made.
    auto propio = [&](const char* p_strPropiedad, const std::function<void(ctlTextBox&)>& p_fnAsignar) {
        // A "CUSTOM_TEXTBOX" whose object is not a ctlTextBox is reported once for each setting,
        // fourteen times in one call.
        if (pPropio) p_fnAsignar(*pPropio);
        else NoAdmite(p_Control, p_strPropiedad, kTituloInicializar);
    };

    if (booTexto) {
        // A length of 0 becomes 32767, 10 stays 10 and 50000 is lowered to 32767. A negative
        // length is reported like a missing property and leaves the limit unchanged.
        if (pLinea && p_lngLongitud >= 0)
            pLinea->setMaxLength(p_lngLongitud == 0 ? kLongitudMaximaTexto : qMin(p_lngLongitud, kLongitudMaximaTexto));
        else NoAdmite(p_Control, "MaxLength", kTituloInicializar);
    } else if (booPropio) {
        // The length is passed on unchanged, without the conversion of 0 or the upper limit
        // applied to a line edit.
        propio("lngMaxLength", [&](ctlTextBox& c) { c.lngMaxLength(p_lngLongitud); });
    }

    const QString strAlineacion = strMayusculas(strRecortar(p_strAlineacion));
    // "DER" gives 1 and "CEN" gives 2; other words, and an empty one, give 0, which means left.
    const qint16 intAlineacion = strAlineacion == QLatin1String("DER") ? 1 : strAlineacion == QLatin1String("CEN") ? 2 : 0;

    if (booPropio) {
        propio("strFormato", [&](ctlTextBox& c) { c.strFormato(p_strFormatoGenerico); });
        propio("booSigno", [&](ctlTextBox& c) { c.booSigno(p_booSigno); });
        propio("booMayusculas", [&](ctlTextBox& c) { c.booMayusculas(p_booMayusculas); });
        propio("lngDecimales", [&](ctlTextBox& c) { c.lngDecimales(p_lngDecimales); });
        propio("lngNumeroMaximoDigitos", [&](ctlTextBox& c) { c.lngNumeroMaximoDigitos(p_lngNumeroMaximoDigitos); });
    }

    // "CUSTOM_SINO" takes its tooltip through the same class as "CUSTOM_TEXTBOX", so its object
    // must be a ctlTextBox too; other types go through the general property function.
    if (booPropio || p_strTipo == QLatin1String("CUSTOM_SINO")) {
        propio("strToolTipText", [&](ctlTextBox& c) { c.strToolTipText(p_strToolTip); });
    } else if (!propiedades::booEscribirToolTipText(p_Control, p_strToolTip)) {
        NoAdmite(p_Control, "ToolTipText", kTituloInicializar);
    }

    if (booPropio) {
        // The ctlTextBox receives the numeric code itself, while a line edit needs it turned into
        // Qt flags by alineacion.
        propio("intAlineacion", [&](ctlTextBox& c) { c.intAlineacion(intAlineacion); });
    } else if (booTexto) {
        if (pLinea) pLinea->setAlignment(alineacion(intAlineacion));
        else NoAdmite(p_Control, "Alignment", kTituloInicializar);
    }

    if (booPropio) {
        // The character rules are handed over one by one and not checked against each other here.
        propio("booCualquierCaracter", [&](ctlTextBox& c) { c.booCualquierCaracter(p_booCualquierCaracter); });
        propio("booAlfabeticos", [&](ctlTextBox& c) { c.booAlfabeticos(p_booAlfabeticos); });
        propio("booDigitos", [&](ctlTextBox& c) { c.booDigitos(p_booDigitos); });
        propio("booEspacios", [&](ctlTextBox& c) { c.booEspacios(p_booEspacios); });
        propio("strOtrosCaracteres", [&](ctlTextBox& c) { c.strOtrosCaracteres(p_strOtrosCaracteres); });
        propio("strProhibidos", [&](ctlTextBox& c) { c.strProhibidos(p_strProhibidos); });
    }
}

}  // namespace gestor_pantallas::B_Controles
