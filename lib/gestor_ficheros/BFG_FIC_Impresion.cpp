// The path routines of the print module's forms and the deletion that keeps its reason.
#include "BFG_FIC.h"

#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QFile>

namespace gestor_ficheros::BFG_FIC {

namespace {

// One text shared by the whole process. Each booEliminarFichero call empties it first, so
// strUltimoError must be read before the next deletion.
QString& strError() {
    static QString s_str;
    return s_str;
}

bool booSeparador(QChar p_chr) { return p_chr == u'\\' || p_chr == u'/'; }

}  // namespace

// With "C:\datos\clientes\a.txt" (23 characters) and width 15, the head "C:" and the marker "\..."
// take 6, leaving the last 9 characters: "C:\...tes\a.txt". At width 10, head, marker and name
// need 11, so the result is "a.txt"; at width 4 it is "####".
QString strAcortarRuta(const QString& p_strRuta, qint32 p_lngAncho) {
    qsizetype lngPrimero = -1;
    qsizetype lngUltimo = -1;
    for (qsizetype i = 0; i < p_strRuta.size(); ++i) {
        if (!booSeparador(p_strRuta.at(i))) continue;
        if (lngPrimero < 0) lngPrimero = i;
        lngUltimo = i;
    }
    const QString strNombre = p_strRuta.mid(lngUltimo + 1);
    // A negative width is raised to 0 and gives an empty text.
    if (p_lngAncho < strNombre.size()) return QString(qMax(p_lngAncho, 0), u'#');
    if (p_strRuta.size() <= p_lngAncho) return p_strRuta;
    // Without a separator the name is the whole path, which did not fit: steps above answered.
    const QString strCabeza = p_strRuta.left(lngPrimero);
    const QString strMarca = p_strRuta.at(lngPrimero) + QStringLiteral("...");
    const qsizetype lngFijo = strCabeza.size() + strMarca.size();
    if (lngFijo + strNombre.size() > p_lngAncho) return strNombre;
    return strCabeza + strMarca + p_strRuta.right(p_lngAncho - lngFijo);
}

QString strExtraerExtension(const QString& p_strRuta) {
    const QString strRuta = plataforma::strRecortar(p_strRuta);
    qsizetype lngSeparador = -1;
    for (qsizetype i = strRuta.size() - 1; i >= 0; --i) {
        if (booSeparador(strRuta.at(i))) {
            lngSeparador = i;
            break;
        }
    }
    // Cutting the folder off first keeps its dots out of the search: "C:\v1.2\datos" gives
    // "datos", and "a.tar.gz" gives "gz".
    const QString strNombre = strRuta.mid(lngSeparador + 1);
    const qsizetype lngPunto = strNombre.lastIndexOf(u'.');
    return lngPunto < 0 ? strNombre : strNombre.mid(lngPunto + 1);
}

bool booEliminarFichero(const QString& p_strRuta) {
    strError().clear();
    const QString strRuta = plataforma::strRutaLocal(p_strRuta);
    // The result is ignored because the removal below decides the outcome. Removing through the
    // object keeps the reason available in errorString.
    booPonerAtributoArchivo(strRuta);
    QFile fic(strRuta);
    if (fic.remove()) return true;
    strError() = fic.errorString();
    return false;
}

QString strUltimoError() { return strError(); }

}  // namespace gestor_ficheros::BFG_FIC
