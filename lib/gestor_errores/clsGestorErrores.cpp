// The error manager: look-ups, initialisation and the factory of error lists.
#include "clsGestorErrores.h"

#include "AvisosErrores.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/TextosErrorBD.h"
#include "clsListaErrores.h"

using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace gestor_errores {

// The code goes in as text because Item with an integer means a position, as
// strPrimerObjetoErroneo uses it. Code 12 is looked up under "12", the same form booCargarErrores
// builds with QString::number. The extra test on *p treats a null pointer stored under the key
// like a missing one.
std::shared_ptr<clsDefError> clsGestorErrores::objDefError(qint32 p_lngCodigoError) const {
    if (const std::shared_ptr<clsDefError>* p = m_colErrores.Item(QString::number(p_lngCodigoError)); p && *p)
        return *p;
    avisos::Avisar(QStringLiteral("No existe el error con código ") + QString::number(p_lngCodigoError) +
                       QStringLiteral(" en la tabla de errores ") + strMayusculas(m_strTablaErrores),
                   QStringLiteral("Propiedad Obtener Error"));
    return nullptr;
}

std::shared_ptr<clsDefObjeto> clsGestorErrores::objDefObjeto(const QString& p_strNombreObjeto) const {
    const QString strObjeto = strMayusculas(strRecortar(p_strNombreObjeto));
    if (const std::shared_ptr<clsDefObjeto>* p = m_colObjetos.Item(strObjeto); p && *p) return *p;
    // The box names the fields table, where the object's fields would be.
    avisos::Avisar(QStringLiteral("No existe el objeto ") + strObjeto + QStringLiteral(" en la tabla de objetos ") +
                       strMayusculas(m_strTablaObjetos),
                   QStringLiteral("Propiedad Obtener Objeto"));
    return nullptr;
}

// Works in two steps: the object first, then the field within that object's own collection. An
// unknown object ends the search after the box shown by objDefObjeto, so the field name is not
// looked at.
std::shared_ptr<clsDefCampo> clsGestorErrores::objDefCampo(const QString& p_strNombreObjeto,
                                                           const QString& p_strNombreCampo) const {
    const std::shared_ptr<clsDefObjeto> objObjeto = objDefObjeto(strMayusculas(strRecortar(p_strNombreObjeto)));
    if (!objObjeto) return nullptr;
    return objObjeto->objCampo(strMayusculas(strRecortar(p_strNombreCampo)));
}

// The three table names and strBDL must be set before this runs. The loads add to the collections
// as they stand, and rows added before a failing one stay there, so a false answer does not mean
// that the collections are empty.
bool clsGestorErrores::booInicializar() {
    const QString strTitulo = QStringLiteral("Inicializar Gestor de Errores");
    try {
        // The cleaned names are written back to the members, so the getters, the queries and the
        // later boxes all show the same form.
        m_strTablaErrores = strMayusculas(strRecortar(m_strTablaErrores));
        m_strTablaObjetos = strMayusculas(strRecortar(m_strTablaObjetos));
        m_strTablaMaestroObjetos = strMayusculas(strRecortar(m_strTablaMaestroObjetos));
        // A path keeps its letter case here: files are found without regard to case instead.
        m_strBDL = strRecortar(m_strBDL);

        auto con = std::make_shared<plataforma::ConexionSqlite>();
        plataforma::ModoApertura modo;
        modo.booSoloLectura = true;
        if (!con->booAbrir(plataforma::strRutaLocal(m_strBDL), modo)) {
            avisos::Avisar(plataforma::strTextoErrorBD(*con, plataforma::strIdiomaPrograma()),
                           QStringLiteral("Abrir Base Datos"));
            return false;
        }
        // The connection reaches the member only once it is open, since the loading methods read
        // through m_Dtb. A failed open leaves by the return above, with only the local pointer to
        // release.
        m_Dtb = std::move(con);
        // Both loads run before either result is tested. A fault in the errors table therefore
        // does not hide one in the object tables, and the user sees the boxes of both.
        const bool booErrores = booCargarErrores();
        const bool booObjetos = booCargarObjetos();
        CerrarBD();
        return booErrores && booObjetos;
    } catch (const std::exception& e) {
        // The exception may come from a load, with the connection still open, or from before it
        // was stored; CerrarBD copes with both.
        CerrarBD();
        avisos::Avisar(avisos::strTextoExcepcion(e), strTitulo);
        return false;
    }
}

void clsGestorErrores::CerrarBD() {
    if (m_Dtb) m_Dtb->cerrar();
    m_Dtb.reset();
}

std::shared_ptr<clsListaErrores> clsGestorErrores::objCrearListaErrores() {
    try {
        auto objLista = std::make_shared<clsListaErrores>();
        // The lock gives an empty pointer, without throwing, when no shared_ptr owns this manager.
        std::shared_ptr<clsGestorErrores> objGestor = weak_from_this().lock();
        // Not held by a shared_ptr: the list refers to the manager without owning it.
        if (!objGestor) objGestor = std::shared_ptr<clsGestorErrores>(std::shared_ptr<clsGestorErrores>(), this);
        objLista->objGestorErrores(std::move(objGestor));
        return objLista;
    } catch (const std::exception& e) {
        avisos::Avisar(avisos::strTextoExcepcion(e), QStringLiteral("Crear Lista Errores"));
        return nullptr;
    }
}

}  // namespace gestor_errores
