/*
 * Collects the errors found by a validation and picks the one to show first. A new error passes
 * through the manager's look-ups, is built into a record with one or two fields, and is appended.
 * The search goes the other way: from the records it finds the object of lowest order, then that
 * object's field of lowest order, then the error of lowest order on that field. Both halves depend
 * on m_objGestorErrores, which must have its definitions loaded before errors are added. Names are
 * compared exactly during the search, which works because they were trimmed and put in upper case
 * on entry.
 */
#include "clsListaErrores.h"

#include "AvisosErrores.h"
#include "plataforma/Textos.h"
#include "plataforma/Mensajes.h"
#include "clsGestorErrores.h"

using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace gestor_errores {

namespace {

QString strNormalizar(const QString& p_str) { return strMayusculas(strRecortar(p_str)); }

// The comparison is exact, so the name must already be normalised.
bool booPseudoCampo(const QString& p_strCampo) { return p_strCampo == kCampoGeneral || p_strCampo == kCampoAviso; }

// The rank of the pseudo-fields: after every defined field.
constexpr qint32 kOrdenPseudoCampo = 9999;

}  // namespace

// The manager made here has no definitions, so the checks in booAgregarError fail until
// objGestorErrores binds a loaded one. Lists from objCrearListaErrores get theirs straight after
// construction.
clsListaErrores::clsListaErrores() : m_objGestorErrores(std::make_shared<clsGestorErrores>()) {}

// The names are normalised once at the top, so the checks and the record work with the same text.
// Nothing is appended until every check has passed and the record is complete, so a false answer
// leaves the list as it was.
bool clsListaErrores::booAgregarError(qint32 p_lngCodigo, const QString& p_strObjeto, qint32 p_lngObjetoNdx,
                                      const QString& p_strCampo, const QString& p_strCampoAdicional,
                                      qint32 p_lngNdxCampo, qint32 p_lngNdxCampoAdicional,
                                      const QString& p_strValorCampo, const QString& p_strValorCampoAdicional,
                                      const QString& p_strTextoComplementario) {
    const QString strTitulo = QStringLiteral("Agregar Error");
    try {
        const QString strObjeto = strNormalizar(p_strObjeto);
        const QString strCampo = strNormalizar(p_strCampo);
        const QString strCampoAdicional = strNormalizar(p_strCampoAdicional);

        // The checks show their own boxes, so each failure just returns. The object comes before
        // its fields because a field is looked up inside its object.
        if (!booExisteError(p_lngCodigo)) return false;
        if (!booExisteObjeto(strObjeto)) return false;
        // The pseudo-fields are let through because they stand for no field in the tables. The
        // additional field has no such exception: when given, it must be defined for the object.
        if (!booPseudoCampo(strCampo) && !booExisteCampo(strObjeto, strCampo)) return false;
        if (!strCampoAdicional.isEmpty() && !booExisteCampo(strObjeto, strCampoAdicional)) return false;

        std::shared_ptr<clsRegError> objRegistro =
            objCrearRegError(p_lngCodigo, strObjeto, p_lngObjetoNdx, strCampo, strCampoAdicional, p_lngNdxCampo,
                             p_lngNdxCampoAdicional, strNormalizar(p_strValorCampo),
                             strNormalizar(p_strValorCampoAdicional), strNormalizar(p_strTextoComplementario));
        if (!objRegistro) {
            avisos::Avisar(QStringLiteral("Error en la creación del Registro de Error"), strTitulo);
            return false;
        }
        // Added without a key, so the same error can be in the list more than once.
        m_colErrores.Add(std::move(objRegistro));
        return true;
    } catch (const std::exception& e) {
        avisos::Avisar(avisos::strTextoExcepcion(e), strTitulo);
        return false;
    }
}

bool clsListaErrores::booExisteError(qint32 p_lngCodigo) const {
    // The setter accepts a null manager, so each of the three checks tests for it before use. A
    // code that is merely unknown gets its box from objDefError.
    if (!m_objGestorErrores) {
        avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), QStringLiteral("Existe Error"));
        return false;
    }
    return m_objGestorErrores->objDefError(p_lngCodigo) != nullptr;
}

bool clsListaErrores::booExisteObjeto(const QString& p_strObjeto) const {
    if (!m_objGestorErrores) {
        avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), QStringLiteral("Existe Objeto"));
        return false;
    }
    return m_objGestorErrores->objDefObjeto(p_strObjeto) != nullptr;
}

bool clsListaErrores::booExisteCampo(const QString& p_strObjeto, const QString& p_strCampo) const {
    if (!m_objGestorErrores) {
        avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), QStringLiteral("Existe Campo"));
        return false;
    }
    return m_objGestorErrores->objDefCampo(p_strObjeto, p_strCampo) != nullptr;
}

// Builds the whole record before handing it over; if either field cannot be created the answer is
// null and the partial record is released.
std::shared_ptr<clsRegError> clsListaErrores::objCrearRegError(
    qint32 p_lngCodigo, const QString& p_strObjeto, qint32 p_lngObjetoNdx, const QString& p_strCampo,
    const QString& p_strCampoAdicional, qint32 p_lngNdxCampo, qint32 p_lngNdxCampoAdicional,
    const QString& p_strValorCampo, const QString& p_strValorCampoAdicional,
    const QString& p_strTextoComplementario) const {
    const QString strTitulo = QStringLiteral("Crear Objeto RegError");
    try {
        auto objRegistro = std::make_shared<clsRegError>();
        objRegistro->lngCodigo(p_lngCodigo);
        objRegistro->strObjeto(p_strObjeto);
        objRegistro->lngObjetoNdx(p_lngObjetoNdx);
        objRegistro->strTextoComplementario(p_strTextoComplementario);
        std::shared_ptr<clsCampoRegError> objCampo = objCrearCampoRegError(p_strCampo, p_lngNdxCampo, p_strValorCampo);
        if (!objCampo) {
            avisos::Avisar(QStringLiteral("Error en la creación del campo"), strTitulo);
            return nullptr;
        }
        objRegistro->objCampo(std::move(objCampo));
        // An empty name means that there is no additional field. Its position and value are then
        // ignored, and that part of the record is left as constructed.
        if (!p_strCampoAdicional.isEmpty()) {
            std::shared_ptr<clsCampoRegError> objAdicional =
                objCrearCampoRegError(p_strCampoAdicional, p_lngNdxCampoAdicional, p_strValorCampoAdicional);
            if (!objAdicional) {
                avisos::Avisar(QStringLiteral("Error en la creación del campo adicional"), strTitulo);
                return nullptr;
            }
            objRegistro->objCampoAdicional(std::move(objAdicional));
        }
        return objRegistro;
    } catch (const std::exception& e) {
        avisos::Avisar(avisos::strTextoExcepcion(e), strTitulo);
        return nullptr;
    }
}

std::shared_ptr<clsCampoRegError> clsListaErrores::objCrearCampoRegError(const QString& p_strNombre, qint32 p_lngNdx,
                                                                         const QString& p_strValor) const {
    try {
        auto objCampo = std::make_shared<clsCampoRegError>();
        // booAgregarError has already normalised these texts; doing it again here keeps the rule
        // for other callers within the class.
        objCampo->strNombre(strNormalizar(p_strNombre));
        objCampo->lngNdx(p_lngNdx);
        objCampo->strValor(strNormalizar(p_strValor));
        return objCampo;
    } catch (const std::exception& e) {
        avisos::Avisar(avisos::strTextoExcepcion(e), QStringLiteral("Crear Objeto CampoRegError"));
        return nullptr;
    }
}

// Positions are counted in 32 bits, so a list of any length is searched.
QString clsListaErrores::strPrimerObjetoErroneo() const {
    const QString strTitulo = QStringLiteral("Primer Objeto Erróneo");
    if (m_colErrores.booVacia()) return QString();
    if (!m_objGestorErrores) {
        avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
        return QString();
    }
    QString strPrimero;
    qint32 lngMinimo = 0;
    // Positions in the collection start at 1, so three records are read as 1, 2 and 3.
    for (int i = 1; i <= m_colErrores.Count(); ++i) {
        const std::shared_ptr<clsRegError>& objRegistro = *m_colErrores.Item(i);
        const std::shared_ptr<clsDefObjeto> objDef =
            objRegistro ? m_objGestorErrores->objDefObjeto(objRegistro->strObjeto()) : nullptr;
        // One null record or undefined object ends the search with an empty text, even if an
        // earlier record had already given a candidate.
        if (!objDef) {
            avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
            return QString();
        }
        // The first record sets the minimum, because starting from 0 would leave positive orders
        // with no chance to win. The strict comparison keeps the earlier record on a tie: orders
        // 5, 2, 2 choose the second record.
        if (i == 1 || objDef->lngOrden() < lngMinimo) {
            lngMinimo = objDef->lngOrden();
            strPrimero = objRegistro->strObjeto();
        }
    }
    return strPrimero;
}

QString clsListaErrores::strPrimerCampoErroneo(const QString& p_strObjeto) const {
    const QString strTitulo = QStringLiteral("Primer Objeto Erróneo");
    if (m_colErrores.booVacia()) return QString();
    if (!m_objGestorErrores) {
        avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
        return QString();
    }
    QString strPrimero;
    qint32 lngMinimo = 0;
    bool booHayUno = false;
    for (const std::shared_ptr<clsRegError>& objRegistro : m_colErrores) {
        // Records of other objects are skipped by exact comparison, so the name must be passed as
        // the records hold it. If none matches, the answer is an empty text.
        if (!objRegistro || objRegistro->strObjeto() != p_strObjeto) continue;
        if (!objRegistro->objCampo()) {
            avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
            return QString();
        }
        const QString strCampo = objRegistro->objCampo()->strNombre();
        // Pseudo-fields have no definition to ask for an order, so they keep this rank. With a
        // field of order 10 and a pseudo-field in the list, 10 beats 9999 and the defined field is
        // chosen.
        qint32 lngOrden = kOrdenPseudoCampo;
        if (!booPseudoCampo(strCampo)) {
            const std::shared_ptr<clsDefCampo> objDef = m_objGestorErrores->objDefCampo(p_strObjeto, strCampo);
            if (!objDef) {
                avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
                return QString();
            }
            lngOrden = objDef->lngOrden();
        }
        // A flag marks the first match, not the position as in strPrimerObjetoErroneo, since the
        // records before it may have been skipped.
        if (!booHayUno || lngOrden < lngMinimo) {
            booHayUno = true;
            lngMinimo = lngOrden;
            strPrimero = strCampo;
        }
    }
    return strPrimero;
}

// Narrows the list to one object and one field, then keeps two results apart: the record of lowest
// order and whether any record there has the type asked for. With an "AVISO" of order 1 and a
// "GRAVE" of order 3 on that field, asking for "GRAVE" returns the record of order 1. Other
// objects and fields are not searched when the type is absent.
std::shared_ptr<clsRegError> clsListaErrores::objPrimero(const QString& p_strTipo, bool p_booAvisarSiNo) const {
    const QString strTitulo = QStringLiteral("Primer Error");
    try {
        // The field search depends on this result, so the order of the two calls matters. For an
        // empty list both answer an empty text without a box, the loop does not run, and the code
        // goes on to the notice if it was requested.
        const QString strObjeto = strPrimerObjetoErroneo();
        const QString strCampo = strPrimerCampoErroneo(strObjeto);
        std::shared_ptr<clsRegError> objCandidato;
        qint32 lngMinimo = 0;
        bool booEncontrado = false;
        for (const std::shared_ptr<clsRegError>& objRegistro : m_colErrores) {
            if (!objRegistro || objRegistro->strObjeto() != strObjeto || !objRegistro->objCampo() ||
                objRegistro->objCampo()->strNombre() != strCampo)
                continue;
            const std::shared_ptr<clsDefError> objDef =
                m_objGestorErrores ? m_objGestorErrores->objDefError(objRegistro->lngCodigo()) : nullptr;
            if (!objDef) {
                avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
                return nullptr;
            }
            // The first match is taken as it comes; later ones replace it only with a strictly
            // lower order, so on a tie the record added first wins.
            if (!objCandidato || objDef->lngOrden() < lngMinimo) {
                objCandidato = objRegistro;
                lngMinimo = objDef->lngOrden();
            }
            // Tested on each matching record and not just on the candidate, so the loop must run
            // to the end.
            if (objDef->strTipo() == p_strTipo) booEncontrado = true;
        }
        if (booEncontrado) return objCandidato;
        // The wording speaks of serious errors, which fits because only objPrimerError asks for
        // the notice.
        if (p_booAvisarSiNo)
            plataforma::MsgBox(QStringLiteral("No existe ningún error Grave en la lista de errores"),
                               plataforma::Icono::Ninguno, QString());
        return nullptr;
    } catch (const std::exception& e) {
        avisos::Avisar(avisos::strTextoExcepcion(e), strTitulo);
        return nullptr;
    }
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimerError() const { return objPrimero(kTipoGrave, true); }

// Having no warnings is an ordinary result, so a null answer for that reason comes without a
// notice; failures during the search still show their boxes.
std::shared_ptr<clsRegError> clsListaErrores::objPrimerAviso() const { return objPrimero(kTipoAviso, false); }

}  // namespace gestor_errores
