/*
 * Builds the message box text for one recorded error from the code in the record and the
 * definitions held by the error manager. The record is created with two field objects of its own,
 * so a caller can fill them in place. The text method looks up the error's definition, then the
 * field's when the record names a real one, and joins the texts of the chosen language. A missing
 * definition gives a box and an empty string.
 */
#include "clsRegError.h"

#include "AvisosErrores.h"
#include "plataforma/Textos.h"
#include "TiposErrores.h"
#include "clsGestorErrores.h"

namespace gestor_errores {

clsRegError::clsRegError()
    : m_objCampo(std::make_shared<clsCampoRegError>()), m_objCampoAdicional(std::make_shared<clsCampoRegError>()) {}

QString clsRegError::strMsgBox(const clsGestorErrores* p_objGestorErrores, const QString& p_strIdioma,
                               QString& p_strCampo) const {
    const QString strTitulo = QStringLiteral("strMsgBox");
    try {
        const bool booEuskera = p_strIdioma == QLatin1String("E");
        std::shared_ptr<clsDefError> objDef;
        if (p_objGestorErrores) objDef = p_objGestorErrores->objDefError(m_lngCodigo);
        // A null manager leaves objDef empty and also ends here, so the manager can be used below
        // without another test.
        if (!objDef || !m_objCampo) {
            avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
            return QString();
        }
        QString strTexto = booEuskera ? objDef->strDesEus() : objDef->strDesCas();

        const QString strCampo = plataforma::strMayusculas(plataforma::strRecortar(m_objCampo->strNombre()));
        // A blank name and the two reserved ones have no definition to look up; the result is then
        // a single line and p_strCampo keeps what the caller had in it.
        const bool booCampoDefinido = !strCampo.isEmpty() && strCampo != kCampoGeneral && strCampo != kCampoAviso;
        QString strDescripcionCampo;
        if (booCampoDefinido) {
            const std::shared_ptr<clsDefCampo> objDefCampo = p_objGestorErrores->objDefCampo(m_strObjeto, strCampo);
            if (!objDefCampo) {
                avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
                return QString();
            }
            strDescripcionCampo = booEuskera ? objDefCampo->strDesEus() : objDefCampo->strDesCas();
            p_strCampo = strCampo;
        }

        if (!plataforma::booBlanco(m_strTextoComplementario)) strTexto += QStringLiteral(". ") + m_strTextoComplementario;
        // The prefix follows the field, not the definition's type.
        QString strPrefijo;
        if (strCampo == kCampoAviso)
            strPrefijo = booEuskera ? QStringLiteral("Oharra:") : QStringLiteral("Aviso:");
        else
            strPrefijo = booEuskera ? QStringLiteral("Akatsa:") : QStringLiteral("Error:");
        const QString strError = strPrefijo + QLatin1Char(' ') + strTexto;
        if (!booCampoDefinido) return strError;
        // A lone carriage return parts the two lines: an error on NIF gives "Campo: NIF\rError: El
        // NIF no es correcto."
        return (booEuskera ? QStringLiteral("Eremua:") : QStringLiteral("Campo:")) + QLatin1Char(' ') +
               strDescripcionCampo + QLatin1Char('\r') + strError;
    } catch (const std::exception& e) {
        avisos::Avisar(avisos::strTextoExcepcion(e), strTitulo);
        return QString();
    }
}

}  // namespace gestor_errores
