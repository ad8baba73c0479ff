/*
 * Binds one SQL column to one property of an in-memory object and turns that property's value into
 * the literal that goes into a statement. A definition row must fill the binding first, because
 * strValorBAS finds the value by the object and property names read from it and chooses the form
 * of the literal by the type code. A shared conversion object supplies the text. Load errors are
 * shown with Avisar, while a bad number goes back to the caller as a null string with its reason.
 */
#include "clsConexionCampo.h"

#include "AvisosDatos.h"
#include "TextoSQL.h"
#include "plataforma/Textos.h"
#include "gestor_objetos/clsgestorObjetos.h"

namespace gestor_datos {

using avisos::Avisar;

QString clsConexionCampo::strValorBAS(const gestor_objetos::ConjuntoValores& p_Datos,
                                      const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                      QString* p_strError) const {
    const QString strTitulo = QStringLiteral("strValorBAS");
    // A value that cannot be read is converted as the empty variable, which becomes NULL.
    plataforma::Variante varValor;
    const std::shared_ptr<gestor_objetos::ObjetoMemoria>* ppObjeto = p_Datos.Item(m_strObjeto);
    if (!ppObjeto || !*ppObjeto) {
        Avisar(QStringLiteral("No se encuentra el objeto '") + m_strObjeto +
                   QStringLiteral("' en el conjunto de valores."),
               strTitulo);
    } else if (const plataforma::Variante* pValor = (*ppObjeto)->Item(m_strPropiedad)) {
        varValor = *pValor;
    } else {
        Avisar(QStringLiteral("El objeto '") + m_strObjeto + QStringLiteral("' no tiene valor para la propiedad '") +
                   m_strPropiedad + QStringLiteral("'."),
               strTitulo);
    }
    const qint32 lngNumero = p_GestorObjetos.lngNumero(m_strObjeto, m_strPropiedad);
    const QString strTexto = m_objConversion->strMEM_BAS(varValor, lngNumero);
    // This holds for every column type: an empty text in a TXT column is written as NULL, not as
    // ''. The key check of the table looks for exactly this word.
    if (strTexto.isEmpty()) return QStringLiteral("NULL");
    if (m_strTipo == QLatin1String("NUM")) {
        const QString strNumero = plataforma::strRecortar(strTexto);
        // Written unquoted, so anything but a number would become part of the statement.
        if (!texto_sql::booNumero(strNumero)) {
            // The reason is optional. Without the pointer the caller still learns of the failure,
            // because the QString() returned below is null and each successful path for a NUM
            // column returns some text.
            if (p_strError)
                *p_strError = QStringLiteral("El valor '") + strNumero + QStringLiteral("' de la columna ") +
                              strNombreSQL() + QStringLiteral(" no es un número.");
            return QString();
        }
        return strNumero;
    }
    if (m_strTipo == QLatin1String("FEC")) {
        const QString strFecha = FuncConversionSQL::strFechaMEM_BAS(strTexto);
        // Quotes go round a converted date only; NULL has to stay bare, since 'NULL' in quotes
        // would be a text.
        return strFecha.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + strFecha + QLatin1Char('\'');
    }
    return texto_sql::strEntreComillas(strTexto);
}

bool clsConexionCampo::booCargarPropiedades(const QString& p_strConexion, const QString& p_strTabla,
                                            const FilaDatos& p_Fila) {
    // Checked before any read: Item counts from 1 and is dereferenced unchecked below, so a row of
    // four values would fail at Item(5).
    if (p_Fila.Count() < 5) {
        Avisar(QStringLiteral("La fila de la columna de la tabla '") + p_strTabla +
                   QStringLiteral("' de la conexión '") + p_strConexion +
                   QStringLiteral("' no tiene todos sus valores."),
               QStringLiteral("Cargar Propiedades"));
        return false;
    }
    // The fields are overwritten before they are validated, so after a false return the object is
    // half filled and must be dropped, as booCargarTabla does.
    m_strNombre = plataforma::strNombreNormalizado(*p_Fila.Item(1));
    // Only S marks a key; another text, or an empty one, gives an ordinary column.
    m_booClave = plataforma::strNombreNormalizado(*p_Fila.Item(2)) == QLatin1String("S");
    m_strObjeto = plataforma::strNombreNormalizado(*p_Fila.Item(3));
    m_strPropiedad = plataforma::strNombreNormalizado(*p_Fila.Item(4));
    m_strTipo = plataforma::strNombreNormalizado(*p_Fila.Item(5));
    const QString strTitulo = QStringLiteral("Carga de Campo");
    // The name goes between brackets in every statement, where a "]" would end it early.
    if (m_strNombre.isEmpty() || m_strNombre.contains(QLatin1Char(']')) || m_strNombre.contains(QChar(0))) {
        Avisar(QStringLiteral("Nombre de campo de conexión incorrecto: ") + p_strConexion + QLatin1Char(',') +
                   p_strTabla + QStringLiteral(", '") + m_strNombre + QLatin1Char('\''),
               strTitulo);
        return false;
    }
    if (m_strTipo != QLatin1String("TXT") && m_strTipo != QLatin1String("NUM") && m_strTipo != QLatin1String("FEC")) {
        Avisar(QStringLiteral("Tipo de campo de conexión incorrecto: ") + p_strConexion + QLatin1Char(',') +
                   p_strTabla + QLatin1Char(',') + m_strNombre + QStringLiteral(" de tipo '") + m_strTipo +
                   QLatin1Char('\''),
               strTitulo);
        return false;
    }
    return true;
}

}  // namespace gestor_datos
