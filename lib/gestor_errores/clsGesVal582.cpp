// The validation: set-up, the filer rules, the code-list look-ups and the shared mandatory check.
#include "clsGesVal582.h"

#include "AvisosErrores.h"
#include "BFG_BAS.h"
#include "BFG_STR.h"
#include "plataforma/Textos.h"
#include "clsListaErrores.h"
#include "generales/clsValBanco.h"
#include "generales/clsValNIF.h"
#include "gestor_objetos/clsgestorObjetos.h"

using plataforma::booBlanco;
using plataforma::strRecortar;
using plataforma::Variante;

namespace gestor_errores {

namespace {

// Names under which the caller's collection of lists must hold the provinces and the street types;
// pLista looks them up with exactly this text.
const QString kListaProvincias = QStringLiteral("PROVINCIAS");
const QString kListaSiglas = QStringLiteral("SIGLAS");

// Builds the key of a numbered list item: 7 gives "K_7", with no padding.
QString strClaveCodigo(qint32 p_lngNumero) { return QStringLiteral("K_") + QString::number(p_lngNumero); }

// Accepts only the characters 0 to 9, so digits of other scripts, signs and inner blanks fail. An
// empty text passes, which is why the postcode check tests the length as well.
bool booSoloDigitos(const QString& p_str) {
    for (const QChar chr : p_str)
        if (chr < QLatin1Char('0') || chr > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

// Starts with an object manager of its own, so the pointer is not null before booInicializar
// replaces it. The code lists have no such default: until they are set, pLista finds nothing.
clsGesVal582::clsGesVal582() : m_goGestorObjetos(std::make_shared<gestor_objetos::clsgestorObjetos>()) {}

clsGesVal582::~clsGesVal582() = default;

// Both pointers are tested before any member is assigned, so a refused call leaves the earlier
// set-up whole. The language is not among the arguments: it has to be set through strIdioma, since
// the province rule finds nothing unless it is "C" or "E".
bool clsGesVal582::booInicializar(std::shared_ptr<gestor_objetos::clsgestorObjetos> p_GesObj,
                                  std::shared_ptr<gestor_datos::ColeccionListas> p_Listas,
                                  const QString& p_strObjDeclarante, const QString& p_strObjDeclaracion,
                                  const QString& p_strObjTitulo) {
    const QString strTitulo = QStringLiteral("Inicializar Gestor Validaciones");
    if (!p_GesObj || !p_Listas) {
        avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
        return false;
    }
    m_goGestorObjetos = std::move(p_GesObj);
    m_colListas = std::move(p_Listas);
    m_strOBJ_DECLARANTE = p_strObjDeclarante;
    m_strOBJ_DECLARACION = p_strObjDeclaracion;
    m_strOBJ_TITULO = p_strObjTitulo;
    return true;
}

// Returns nothing on purpose: each rule sets its own result to false next to this call, so the
// outcome doesn't depend on whether the list took the record.
void clsGesVal582::AgregarError(clsListaErrores& p_objListaErrores, qint32 p_lngCodigo, const QString& p_strObjeto,
                                const QString& p_strCampo, const QString& p_strValor) const {
    // A record the list refuses has had its box there; the rule counts as broken all the same.
    p_objListaErrores.booAgregarError(p_lngCodigo, p_strObjeto, 0, p_strCampo, QString(), 0, 0, p_strValor, QString(),
                                      QString());
}

// A collection that was never set and a name it lacks end alike, in one box and nullptr. The
// pointer is borrowed from the collection, so it must not be kept beyond the validation.
const gestor_datos::ListaCodigos* clsGesVal582::pLista(const QString& p_strNombre, const QString& p_strTitulo) const {
    const gestor_datos::ListaCodigos* p = m_colListas ? m_colListas->Item(p_strNombre) : nullptr;
    if (!p) avisos::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), p_strTitulo);
    return p;
}

// The raw pointer is borrowed and m_goGestorObjetos stays the owner. Rules call this first because
// the reading helpers use the member without testing it.
const gestor_objetos::clsgestorObjetos* clsGesVal582::pGestor(const QString& p_strTitulo) const {
    if (!m_goGestorObjetos) avisos::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), p_strTitulo);
    return m_goGestorObjetos.get();
}

// Needs a manager already checked with pGestor. The variant starts as an empty text, and that is
// what the caller gets if the manager leaves it untouched.
QString clsGesVal582::strLeerTexto(const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const gestor_objetos::ObjetoMemoria& p_colDatos) const {
    Variante var{QStringLiteral("")};
    m_goGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, var, p_colDatos);
    return var.strValor();
}

// Works like strLeerTexto with 0 as the starting value. A province code left at 0 can't match by
// accident, because the province look-up succeeds only with a code other than 0.
qint32 clsGesVal582::lngLeerEntero(const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const gestor_objetos::ObjetoMemoria& p_colDatos) const {
    Variante var{qint32(0)};
    m_goGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, var, p_colDatos);
    return var.lngValor();
}

// Runs seven rules in a fixed order, which is also the order of the records in the error list. A
// broken rule only lowers booCorrecto, so one call can report several errors. False doesn't imply
// a record: a missing manager, a missing list in the postcode rule or an exception shows a box
// instead.
bool clsGesVal582::booValidarDeclarante(const gestor_objetos::ObjetoMemoria& p_colDatos,
                                        clsListaErrores& p_objListaErrores) {
    const QString strTitulo = QStringLiteral("booValidarDeclarante");
    try {
        if (!pGestor(strTitulo)) return false;
        const QString& strObjeto = m_strOBJ_DECLARANTE;
        bool booCorrecto = true;

        // 1. Mandatory fields: at most one error, on the first empty one.
        if (!booValidarCamposObligatorios(strObjeto, p_colDatos, p_objListaErrores)) booCorrecto = false;

        // 2. NIF; whatever its outcome, the kind of identifier decides the name rule below.
        bool booExtranjero = false;
        {
            // The two NIF errors exclude each other: 7 for a value the validator rejects, 8 for
            // one it accepts but for which booPF is false.
            const QString strNif = strLeerTexto(strObjeto, QStringLiteral("NIF"), p_colDatos);
            generales::clsValNIF objValNif;
            objValNif.strValor(strNif);
            if (!objValNif.booVal_Correcto()) {
                AgregarError(p_objListaErrores, 7, strObjeto, QStringLiteral("NIF"), strNif);
                booCorrecto = false;
            } else if (!objValNif.booPF()) {
                AgregarError(p_objListaErrores, 8, strObjeto, QStringLiteral("NIF"), strNif);
                booCorrecto = false;
            }
            // Asked outside the branches above, so a rejected NIF still goes through the three
            // tests and can relax the name rule.
            booExtranjero = objValNif.booPFExtranjeroConNie() || objValNif.booPFExtranjeroConNieNoResidente() ||
                            objValNif.booPFExtranjeroSinNie();
        }

        // 3. Name: three words, or two for a foreign natural person. Blanks around the name count for
        // nothing, so a leading blank cannot make up a word.
        {
            const QString strNombre = strLeerTexto(strObjeto, QStringLiteral("NOMBRE"), p_colDatos);
            plataforma::Coleccion<QString> colPalabras;
            // The name is trimmed for counting only; the record below carries the text as it was
            // read.
            BFG_STR::DescomponerCadena(strRecortar(strNombre), QStringLiteral(" "), colPalabras, 0, true);
            const int lngPalabras = colPalabras.Count();
            // One word or none is an error for everybody, two words pass only when booExtranjero
            // is set, and three or more always pass. "ANA RUIZ" therefore brings error 3 for one
            // filer and not for another.
            if (lngPalabras < 2 || (lngPalabras == 2 && !booExtranjero)) {
                AgregarError(p_objListaErrores, 3, strObjeto, QStringLiteral("NOMBRE"), strNombre);
                booCorrecto = false;
            }
        }

        // 4. Province, and the filer's province code against the one of the named province.
        {
            const QString strProvincia = strLeerTexto(strObjeto, QStringLiteral("PROVINCIA"), p_colDatos);
            const gestor_datos::ListaCodigos* pProvincias = pLista(kListaProvincias, strTitulo);
            qint32 lngCodigo = 0;
            bool booEncontrada = false;
            // The order of the test matters: pProvincias is dereferenced only once it is known not
            // to be null. A missing list shows its box and also records error 13. Error 14 is
            // tried only when the province was found, since otherwise lngCodigo has nothing to be
            // compared with.
            if (!pProvincias ||
                !booValidarProvincia(*pProvincias, strProvincia, booEncontrada, m_strIdioma, lngCodigo)) {
                AgregarError(p_objListaErrores, 13, strObjeto, QStringLiteral("PROVINCIA"), strProvincia);
                booCorrecto = false;
            } else if (lngLeerEntero(strObjeto, QStringLiteral("PRO_COD"), p_colDatos) != lngCodigo) {
                // The record names the field "CODIGO PROVINCIA" although the property read is
                // "PRO_COD", and its value is the province's name, not the number that differed.
                AgregarError(p_objListaErrores, 14, strObjeto, QStringLiteral("CODIGO PROVINCIA"), strProvincia);
                booCorrecto = false;
            }
        }

        // 5. Postcode; error 17 is recorded by the check itself.
        {
            const QString strCP = strLeerTexto(strObjeto, QStringLiteral("CP"), p_colDatos);
            // Fetched again because the earlier pointer ended with its block. Without the list the
            // rule fails with a box and no error 17, as only booValidarCodigoPostal records that
            // one.
            const gestor_datos::ListaCodigos* pProvincias = pLista(kListaProvincias, strTitulo);
            if (!pProvincias || !booValidarCodigoPostal(strCP, *pProvincias, p_objListaErrores)) booCorrecto = false;
        }

        // 6. Street type.
        {
            const QString strSiglas = strLeerTexto(strObjeto, QStringLiteral("SIGLAS"), p_colDatos);
            const gestor_datos::ListaCodigos* pSiglas = pLista(kListaSiglas, strTitulo);
            // Here a missing list counts as an unknown street type: the box appears and error 15
            // is recorded too.
            if (!pSiglas || !booValidarSiglas(*pSiglas, strSiglas)) {
                AgregarError(p_objListaErrores, 15, strObjeto, QStringLiteral("SIGLAS"), strSiglas);
                booCorrecto = false;
            }
        }

        // 7. Bank account, only when some part of it is given.
        {
            const QString strEntidad = strLeerTexto(strObjeto, QStringLiteral("ENTIDAD"), p_colDatos);
            const QString strSucursal = strLeerTexto(strObjeto, QStringLiteral("SUCURSAL"), p_colDatos);
            const QString strDC = strLeerTexto(strObjeto, QStringLiteral("DC"), p_colDatos);
            const QString strCuenta = strLeerTexto(strObjeto, QStringLiteral("CUENTA"), p_colDatos);
            // Four blank parts mean that no account was given, which is accepted. A single filled
            // part is enough to have the whole account validated, so a half-filled one reaches
            // booValidar.
            if (!(booBlanco(strEntidad) && booBlanco(strSucursal) && booBlanco(strDC) && booBlanco(strCuenta))) {
                generales::clsValBanco objValBanco;
                objValBanco.strCuenta(strCuenta);
                objValBanco.strDC(strDC);
                objValBanco.strEntidad(strEntidad);
                objValBanco.strSucursal(strSucursal);
                // Any failure of the account, whichever part causes it, is recorded once, on "DC"
                // and with the value of that part.
                if (!objValBanco.booValidar()) {
                    AgregarError(p_objListaErrores, 9, strObjeto, QStringLiteral("DC"), strDC);
                    booCorrecto = false;
                }
            }
        }
        return booCorrecto;
    } catch (const std::exception& e) {
        // Records added before the exception stay in the caller's list; the rules after it are not
        // run.
        avisos::Avisar(avisos::strTextoExcepcion(e), strTitulo);
        return false;
    }
}

// Goes through the properties in the order the manager lists them and stops at the first mandatory
// one without data, so the object gets at most one error 1. An object with no properties passes.
// The return checks start with this same method.
bool clsGesVal582::booValidarCamposObligatorios(const QString& p_strObjeto,
                                                const gestor_objetos::ObjetoMemoria& p_colDatos,
                                                clsListaErrores& p_objListaErrores) {
    const gestor_objetos::clsgestorObjetos* pGes = pGestor(QStringLiteral("Campos obligatorios"));
    if (!pGes) return false;
    gestor_objetos::ListaPropiedades colPropiedades;
    pGes->ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    for (const QString& strPropiedad : colPropiedades) {
        if (pGes->booErrorDatoObligatorio(p_strObjeto, strPropiedad, p_colDatos)) {
            AgregarError(p_objListaErrores, 1, p_strObjeto, strPropiedad, QString());
            return false;
        }
    }
    return true;
}

// Compares the first two digits of the postcode with the province codes of the list. "48001" gives
// "48" and needs an item whose CODIGO is "48"; the remaining digits are not looked up.
bool clsGesVal582::booValidarCodigoPostal(const QString& p_strCod, const gestor_datos::ListaCodigos& p_Lista,
                                          clsListaErrores& p_objListaErrores) {
    const QString strTitulo = QStringLiteral("Validar Código Postal");
    try {
        // The province digits are those of the postcode without its surrounding blanks, and a postcode
        // is digits only: " 48001" is right and "48ABC" is not.
        const QString strCP = strRecortar(p_strCod);
        bool booCoincide = false;
        // The length goes first in the reasoning: five characters at least, so left(2) always has
        // two digits. A shorter or non-numeric text skips the walk and falls to error 17.
        if (strCP.size() >= 5 && booSoloDigitos(strCP)) {
            const QString strProvincia = strCP.left(2);
            // Items are reached by the keys K_1 up to K_ plus the count, and the walk ends at the
            // first match.
            for (int i = 1; i <= p_Lista.Count() && !booCoincide; ++i) {
                const gestor_datos::ItemCodigo* pItem = p_Lista.Item(strClaveCodigo(i));
                if (!pItem) {
                    // A gap in the codes: said, and the walk goes on with the next number.
                    avisos::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), strTitulo);
                    continue;
                }
                const QString* pCodigo = pItem->Item(QStringLiteral("CODIGO"));
                QString strCodigo = pCodigo ? *pCodigo : QString();
                // Codes held with one digit are padded to compare as text: "1" becomes "01" and
                // matches the postcode "01001". An item without CODIGO stays empty and matches
                // nothing.
                if (strCodigo.size() == 1) strCodigo.prepend(QLatin1Char('0'));
                booCoincide = strCodigo == strProvincia;
            }
        }
        // The record goes to the filer object whatever the caller, and carries the postcode
        // untrimmed, as it was received.
        if (!booCoincide) AgregarError(p_objListaErrores, 17, m_strOBJ_DECLARANTE, QStringLiteral("CP"), p_strCod);
        return booCoincide;
    } catch (const std::exception& e) {
        avisos::Avisar(avisos::strTextoExcepcion(e), strTitulo);
        return false;
    }
}

// The code becomes part of the key just as it comes, without trimming. An item that exists but has
// no Castilian text, or an empty one, is refused like an unknown code.
bool clsGesVal582::booValidarSiglas(const gestor_datos::ListaCodigos& p_colSiglas, const QString& p_strCod) const {
    const gestor_datos::ItemCodigo* pItem = p_colSiglas.Item(QStringLiteral("K_") + p_strCod);
    if (!pItem) return false;
    const QString* pDesCas = pItem->Item(QStringLiteral("DES_CAS"));
    return pDesCas && !pDesCas->isEmpty();
}

// Searches by key, so the provinces must be numbered from K_1 without gaps for all of them to be
// reached.
bool clsGesVal582::booValidarProvincia(const gestor_datos::ListaCodigos& p_colProvincias, const QString& p_strProv,
                                       bool& p_booCorrecta, const QString& p_strIdioma, qint32& p_lngCod) const {
    return booBuscarNombre(p_colProvincias, p_strProv, true, p_booCorrecta, p_strIdioma, p_lngCod);
}

// Searches by position, so the keys of the municipalities don't matter.
bool clsGesVal582::booValidarMunicipio(const gestor_datos::ListaCodigos& p_colMunicipio, const QString& p_strMunicipio,
                                       bool& p_booCorrecta, const QString& p_strIdioma, qint32& p_lngCod) const {
    return booBuscarNombre(p_colMunicipio, p_strMunicipio, false, p_booCorrecta, p_strIdioma, p_lngCod);
}

// Both outputs are reset before anything can fail, so a caller never sees values from an earlier
// search. Any language other than exactly "C" or "E" ends the search before the list is read.
bool clsGesVal582::booBuscarNombre(const gestor_datos::ListaCodigos& p_colLista, const QString& p_strNombre,
                                   bool p_booPorClave, bool& p_booCorrecta, const QString& p_strIdioma,
                                   qint32& p_lngCod) const {
    p_booCorrecta = false;
    p_lngCod = 0;
    QString strColumna;
    if (p_strIdioma == QLatin1String("C"))
        strColumna = QStringLiteral("DES_CAS");
    else if (p_strIdioma == QLatin1String("E"))
        strColumna = QStringLiteral("DES_EUS");
    else
        return false;
    for (int i = 1; i <= p_colLista.Count(); ++i) {
        const gestor_datos::ItemCodigo* pItem = p_booPorClave ? p_colLista.Item(strClaveCodigo(i)) : p_colLista.Item(i);
        if (!pItem) return false;  // a gap in the keys ends the walk
        const QString* pNombre = pItem->Item(strColumna);
        // An item without the language's column ends the search, even if a later item would have
        // matched.
        if (!pNombre) return false;
        // The comparison is exact: case, accents and surrounding blanks all count.
        if (*pNombre != p_strNombre) continue;
        const QString* pCodigo = pItem->Item(QStringLiteral("CODIGO"));
        if (!pCodigo || !booTextoAEntero32(*pCodigo, &p_lngCod, nullptr)) return false;
        p_booCorrecta = true;
        break;
    }
    // A name found with code 0 leaves p_booCorrecta true yet returns false, so the result, and not
    // that flag, says whether the code can be used.
    return p_lngCod != 0;
}

// A key the collection refuses is only reported in a box; the caller gets no result to test.
void clsGesVal582::AgregarMsg(const QString& p_strValor, const QString& p_strKey) {
    if (!m_colMensajes.Add(p_strValor, p_strKey))
        avisos::Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Agregar mensaje al Gestor de Validaciones"));
}

void clsGesVal582::VaciarMsg() { m_colMensajes.Clear(); }

}  // namespace gestor_errores
