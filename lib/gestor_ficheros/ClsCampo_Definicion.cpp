/*
 * Turns a field definition into text and key/value forms: a fixed-width summary, a keyed property
 * set and one line of the format file. The values come from the same members throughout, so a
 * property added to ClsCampo has to be added to each form that should show it. booFicheroFormato
 * ties the steps together: ColPropiedades fills the set, booValidarCampo checks it, and
 * strCadenaFormato writes the line only after that check passes.
 */
#include "ClsCampo.h"

#include "ErroresEjecucion.h"
#include "ModFunction.h"

namespace gestor_ficheros {

using ModFunction::strAjustarNumero;
using ModFunction::strAjustarTexto;

// The column widths are 3, 18, 1, one blank, 2, 3, 6, 32, 15 and 18, together 99 characters. The
// counter is written twice, at the start and again after the length.
QString ClsCampo::strResumenPropiedades() const {
    const QString strContador = strAjustarTexto(3, QString::number(m_lngContador), true);
    return strContador + strAjustarTexto(18, m_strNombreCampo, true) + strAjustarTexto(1, m_strTipoCampo, true) +
           QLatin1Char(' ') + strAjustarTexto(2, QString::number(m_intLongCampo), true) + strContador +
           strAjustarTexto(6, m_strCampoCiego, true) + strAjustarTexto(32, m_strCampoDescripcion, true) +
           strAjustarTexto(15, m_strObjeto, true) + strAjustarTexto(18, m_strPropiedad, true);
}

void ClsCampo::ColPropiedades(Mascara& p_Datos) const {
    p_Datos.Clear();
    // A counter of 0 means the field has none, and it travels as "-" both here and in
    // strCadenaFormato.
    p_Datos.Add(m_lngContador == 0 ? QStringLiteral("-") : QString::number(m_lngContador), QStringLiteral("CPO_CON"));
    p_Datos.Add(m_strNombreCampo, QStringLiteral("CPO_NOM"));
    p_Datos.Add(m_strTipoCampo, QStringLiteral("CPO_TIP"));
    p_Datos.Add(QString::number(m_intLongCampo), QStringLiteral("CPO_LON"));
    p_Datos.Add(m_strCampoCiego, QStringLiteral("CPO_CIE"));
    // False is an empty text here, while CPO_OBL spells it out as "N"; the two flags are not coded
    // alike.
    p_Datos.Add(m_booDefineTipo ? QStringLiteral("S") : QString(), QStringLiteral("CPO_DEF"));
    p_Datos.Add(m_strCampoDescripcion, QStringLiteral("CPO_DES"));
    p_Datos.Add(m_booObligatorio ? QStringLiteral("S") : QStringLiteral("N"), QStringLiteral("CPO_OBL"));
    p_Datos.Add(m_strPropiedad, QStringLiteral("CPO_PRO"));
    p_Datos.Add(m_strObjeto, QStringLiteral("CPO_OBJ"));
}

QString ClsCampo::strCadenaFormato(const QString& p_strFormato, const QString& p_strSeparador) const {
    // No piece is cut: a longer text keeps its length, and reading the file back trims every column.
    const QString strBlanco = QStringLiteral(" ");
    QString strLinea = strBlanco + strAjustarTexto(5, p_strFormato, false) + p_strSeparador;
    // Both branches make the column the same width: two blanks and 5 characters, or one blank, 5
    // digits and one blank.
    if (m_lngContador == 0)
        strLinea += QStringLiteral("  ") + strAjustarTexto(5, QStringLiteral("-"), false) + p_strSeparador;
    else
        strLinea += strBlanco + strAjustarNumero(m_lngContador, 5) + strBlanco + p_strSeparador;
    strLinea += strBlanco + strAjustarTexto(32, m_strNombreCampo, false) + p_strSeparador;
    strLinea += strBlanco + strAjustarTexto(4, m_strTipoCampo, false) + p_strSeparador;
    strLinea += strBlanco + strAjustarNumero(m_intLongCampo, 5) + strBlanco + p_strSeparador;
    strLinea += strBlanco + strAjustarTexto(7, m_strCampoCiego, false) + p_strSeparador;
    strLinea +=
        strBlanco + strAjustarTexto(2, m_booDefineTipo ? QStringLiteral("S") : QString(), false) + p_strSeparador;
    // With texts left uncut, 2 is a minimum width here, so a real description, object or property
    // pushes the later columns to the right and the separator alone marks where they begin.
    strLinea += strBlanco + strAjustarTexto(2, m_strCampoDescripcion, false) + strBlanco + p_strSeparador;
    strLinea +=
        strBlanco + strAjustarTexto(2, m_booObligatorio ? QStringLiteral("S") : strBlanco, false) + p_strSeparador;
    strLinea += strBlanco + strAjustarTexto(2, m_strObjeto, false) + strBlanco + p_strSeparador;
    strLinea += strBlanco + strAjustarTexto(2, m_strPropiedad, false) + p_strSeparador;
    // The viewer attributes go last so that hidden and filler fields stay so when the file is read again.
    strLinea += strBlanco + m_strTipoVisor;
    return strLinea;
}

bool ClsCampo::booFicheroFormato(const QString& p_strFormato, const QString& p_strSeparador, ColTextos& p_Lista) const {
    Mascara colDefinicion;
    ColPropiedades(colDefinicion);
    ColPares colErrores;
    if (!booValidarCampo(colDefinicion, colErrores)) {
        // The first error is the one shown, though booValidarCampo may have gathered more. Either
        // part can be absent from it, hence the null tests before the message is joined.
        if (const auto* pError = colErrores.Item(1)) {
            const QString* pstrCampo = pError->Item(QStringLiteral("CAMPO"));
            const QString* pstrMensaje = pError->Item(QStringLiteral("MENSAJE"));
            Avisar(
                (pstrCampo ? *pstrCampo : QString()) + QStringLiteral(" - ") + (pstrMensaje ? *pstrMensaje : QString()),
                QStringLiteral("Campo"));
        }
        return false;
    }
    // Reached after validation has passed, so a refused field leaves p_Lista as it was.
    p_Lista.Add(strCadenaFormato(p_strFormato, p_strSeparador));
    return true;
}

bool ClsCampo::booTieneAtributo(const ColTextos& p_Atributos, const QString& p_strAtributo) {
    return p_Atributos.booExiste(p_strAtributo);
}

}  // namespace gestor_ficheros
