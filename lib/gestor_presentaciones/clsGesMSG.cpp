/*
 * Loads a table of coded texts in two languages and hands them out by code. booCargar checks the
 * configured names, builds the query and stores both texts of each row, so strMensaje can follow a
 * later change of strIdioma without a reload. CargarMensajes uses strMensaje to caption a window
 * and its tagged controls. Table and field names must therefore be set before booCargar, and the
 * language before a text is asked for.
 */
#include "clsGesMSG.h"

#include "gestor_datos/BFG_BAS.h"
#include "gestor_pantallas/ControlesVentana.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"

#include <QWidget>

namespace gestor_presentaciones {

namespace {

// The load's failures carry no title.
void AvisarFallo(const QString& p_strTexto) {
    plataforma::MsgBox(p_strTexto, plataforma::Icono::Informacion, QString());
}

// Letters and digits are judged by Unicode, so a name such as AÑO passes.
bool booCaracterNombre(QChar p_c) { return p_c.isLetterOrNumber() || p_c == QLatin1Char('_'); }

// The table and column names are pasted into the query: a plain name as it is, a name of words
// separated by blanks between brackets; anything else could change the statement and is refused (an
// empty text).
QString strNombreSql(const QString& p_strNombre) {
    if (p_strNombre.isEmpty()) return QString();
    bool booBlancos = false;
    for (const QChar c : p_strNombre) {
        if (c == QLatin1Char(' '))
            booBlancos = true;
        else if (!booCaracterNombre(c))
            return QString();
    }
    // MENSAJES passes unchanged and "DES CAS" becomes [DES CAS]. A leading digit is refused only
    // without brackets: "1A" fails, "1 A" becomes [1 A].
    if (!booBlancos) return p_strNombre.front().isDigit() ? QString() : p_strNombre;
    if (p_strNombre.front() == QLatin1Char(' ') || p_strNombre.back() == QLatin1Char(' ')) return QString();
    return QLatin1Char('[') + p_strNombre + QLatin1Char(']');
}

QString strNombreNoValido(const QString& p_strNombre) {
    return QStringLiteral("Nombre de tabla o columna no válido: '") + p_strNombre + QStringLiteral("'.");
}

}  // namespace

clsGesMSG::clsGesMSG(const QString& p_strLibreria) : m_strLibreria(p_strLibreria) {}

bool clsGesMSG::booCargar(const gestor_datos::BaseDatos& p_Dtb) {
    m_colMensajes.Clear();
    QStringList lstNombres;
    // The order of this list fixes the query: entries 0 to 2 become the selected columns and entry
    // 3 the table. Changing it means changing the positions read from each row below.
    for (const QString* pNombre : {&m_strCampoCas, &m_strCampoEus, &m_strCampoCodigo, &m_strTabla}) {
        const QString strNombre = strNombreSql(*pNombre);
        if (strNombre.isEmpty()) {
            AvisarFallo(strNombreNoValido(*pNombre));
            return false;
        }
        lstNombres << strNombre;
    }
    const QString strSQL = QStringLiteral("SELECT ") + lstNombres[0] + QLatin1Char(',') + lstNombres[1] +
                           QLatin1Char(',') + lstNombres[2] + QStringLiteral(" FROM ") + lstNombres[3];
    gestor_datos::ListaFilas colFilas;
    // No box here, since the reader reports its own failure. The old messages are already gone by
    // then.
    if (!gestor_datos::BFG_BAS::booBAS_CargarColeccion(p_Dtb, colFilas, strSQL, 0)) return false;
    // The columns come in the order of the query: Castilian, Basque, code.
    for (const gestor_datos::FilaDatos& objFila : colFilas) {
        // Positions count from 1, so the code is the third column.
        const QString strCodigo = *objFila.Item(3);
        if (strCodigo.isEmpty()) {
            AvisarFallo(plataforma::strFallo(plataforma::fallo::kArgumento));
            return false;
        }
        MensajeCatalogo objMensaje;
        objMensaje.Add(*objFila.Item(1), QStringLiteral("C"));
        objMensaje.Add(*objFila.Item(2), QStringLiteral("E"));
        // A refused Add means the code is already there; the first message stays and the load
        // ends.
        if (!m_colMensajes.Add(std::move(objMensaje), strCodigo)) {
            AvisarFallo(QStringLiteral("La clave '") + strCodigo + QStringLiteral("' ya está en la colección."));
            return false;
        }
    }
    return true;
}

QString clsGesMSG::strMensaje(const QString& p_strCodigo) const {
    // Two lookups, first the code and then the language inside its message; a miss in either leads
    // to the same notice below.
    if (const MensajeCatalogo* pMensaje = m_colMensajes.Item(p_strCodigo)) {
        if (const QString* pTexto = pMensaje->Item(m_strIdioma)) return *pTexto;
    }
    plataforma::MsgBox(QStringLiteral("No se pudo encontrar el mensaje '") + p_strCodigo +
                           QStringLiteral("' en el idioma '") + m_strIdioma + QStringLiteral("'."),
                       plataforma::Icono::Informacion, m_strLibreria);
    return QString();
}

void clsGesMSG::CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption) const {
    if (!p_Form) return;
    // An empty code leaves the window's present caption alone instead of asking the catalogue for
    // it.
    if (!p_strCodigoCaption.isEmpty())
        gestor_pantallas::propiedades::booEscribirCaption(p_Form, strMensaje(p_strCodigoCaption));
    for (QObject* pControl : gestor_pantallas::ControlesVentana::lstControles(p_Form)) {
        const QString strTag = gestor_pantallas::ControlesVentana::strTag(pControl);
        // The tag is the message code. Untagged controls keep their caption; a tag without a
        // message brings up the notice and passes on an empty caption.
        if (!strTag.isEmpty()) gestor_pantallas::propiedades::booEscribirCaption(pControl, strMensaje(strTag));
    }
}

}  // namespace gestor_presentaciones
