/*
 * Edits the items of a format, fields and tables alike, and writes the format out as a summary or
 * as definition-file lines. Additions and removals act on m_colCampos, while the listings walk
 * m_vecComponentes, so a change to the collection must be followed by a new classification before
 * anything is listed. Edits that cannot be carried out show a notice.
 */
#include "ClsFormato.h"

#include "Conversiones.h"
#include "ErroresEjecucion.h"
#include "plataforma/Textos.h"

namespace gestor_ficheros {

namespace {

const QString& strClaveVacio() {
    static const QString kClave = QStringLiteral("CPO_KKK");
    return kClave;
}

QString strMayRecortado(const QString& p_str) { return plataforma::strMayusculas(plataforma::strRecortar(p_str)); }

}  // namespace

void ClsFormato::AgregarCampoTabla(const QString& p_strTabla, const Mascara& p_Datos, qint16& p_intRestantes) {
    // With no table of that name the caller gets a notice and p_intRestantes keeps its earlier
    // value.
    const auto objTablaCampo = objTabla(p_strTabla);
    if (!objTablaCampo) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Agregar Tabla_Campo "));
        return;
    }
    objTablaCampo->AgregarCampo(p_Datos, false);
    p_intRestantes = static_cast<qint16>(objTablaCampo->intCamposEsperados());
}

// Names are compared trimmed and in capitals, so " importe " and "IMPORTE" are one name and lead
// to a change in place. Any other CPO_NOM is a rename, done as an insertion followed by a removal.
bool ClsFormato::booModificarCampo(const QString& p_strCampo, const Mascara& p_Datos) {
    const QString* pstrNombre = p_Datos.Item(QStringLiteral("CPO_NOM"));
    if (!pstrNombre) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Modificar Campo"));
        return false;
    }
    if (strMayRecortado(*pstrNombre) == strMayRecortado(p_strCampo)) {
        const auto objCampoModificar = objCampo(p_strCampo);
        if (!objCampoModificar) {
            Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Modificar Campo"));
            return false;
        }
        // The field object itself stays, so the raw pointers in m_vecComponentes remain valid and
        // no new classification is needed.
        objCampoModificar->AsignarPropiedades(p_Datos, true);
        return true;
    }
    // A rename: the new field goes in just before the old one, which leaves only once the new one is in.
    if (!booAgregarCampo(p_Datos, true, p_strCampo)) return false;
    return booBorrarCampo(p_strCampo);
}

bool ClsFormato::booBorrarCampo(const QString& p_strNombre) {
    const QString strNombre = p_strNombre.isEmpty() && m_intCamposVacios > 0 ? strClaveVacio() : p_strNombre;
    if (!m_colCampos.Remove(strNombre)) {
        Avisar(QStringLiteral("No existe ' ") + strNombre + QStringLiteral("' en la Colección de Formato"),
               QStringLiteral("Error del Campo"));
        return false;
    }
    // The components hold raw pointers that do not keep a removed item alive, so they are rebuilt
    // before anything can walk them.
    Clasificar();
    return true;
}

void ClsFormato::AgregarCampoVacio(const QString& p_strCampoPosterior) {
    // An unknown following field gives no position above 0 and ends in the same notice as a
    // refused insertion.
    const int intPosterior = m_colCampos.lngPosicion(p_strCampoPosterior);
    if (intPosterior > 0 && m_colCampos.AddAntes(std::make_shared<ClsCampo>(), intPosterior, strClaveVacio()))
        Clasificar();
    else
        Avisar(QStringLiteral("No puede insertar dos Campos vacíos a la vez"), QStringLiteral("Agregar Vacío"));
    ++m_intCamposVacios;
}

void ClsFormato::ObtenerResumen(ColTextos& p_Lista) const {
    p_Lista.Add(Conversiones::strRaya());
    p_Lista.Add(Conversiones::strCabeceraFormato(m_strNombre));
    p_Lista.Add(Conversiones::strRaya());
    for (const Componente& componente : m_vecComponentes) {
        if (!componente.pCampo) break;
        p_Lista.Add(QStringLiteral("    ") + componente.pCampo->strResumenPropiedades());
    }
}

// Lines are appended as the items are walked, so after a false result p_Datos still holds the
// blank line and those of the items already written.
bool ClsFormato::booFicheroFormato(const QString& p_strSeparador, ColTextos& p_Datos) const {
    p_Datos.Add(QStringLiteral(" "));
    for (const Componente& componente : m_vecComponentes) {
        if (componente.pCampo) {
            if (!componente.pCampo->booFicheroFormato(m_strNombre, p_strSeparador, p_Datos)) return false;
        } else if (componente.pTabla) {
            if (!componente.pTabla->booFicheroFormato(m_strNombre, p_strSeparador, p_Datos)) return false;
        }
    }
    return true;
}

}  // namespace gestor_ficheros
