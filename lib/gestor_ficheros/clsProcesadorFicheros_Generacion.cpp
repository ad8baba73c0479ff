// Building records, writing one value into a record, verification and automatic correction.
#include "clsProcesadorFicheros.h"

#include "ErroresEjecucion.h"
#include "plataforma/Textos.h"
#include "clsInformeErrores.h"

namespace gestor_ficheros {

namespace {
// Builds records from values, writes single values into a record, and verifies and corrects
// records. The building methods only choose the source of the values in a DatosRegistro;
// strConstruir then finds the format, lets it make the text and checks the length. Verification
// finds the format by name or by identifying the record and leaves the checks to the format, and
// strCorregirErroresFormato runs the same checks with a report that gathers corrections.
// m_booValorRechazado tells about the latest build or assignment, so it must be read before the
// next one.
const QString kNoPertenece = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles.");
}

// --- building ---------------------------------------------------------------------------------------

QString clsProcesadorFicheros::strConstruir(const QString& p_strTipo, const DatosRegistro& p_Datos, const QString& p_strMa,
                                            bool p_booComprobarVacio, int p_intElementos,
                                            const QString& p_strTituloError) {
    // Cleared first, so that an early return does not leave the mark of the call before.
    m_booValorRechazado = false;
    const QString strNombre = plataforma::strMayusculas(plataforma::strRecortar(p_strTipo));
    // The count matters only when the caller asks for this check. strMAVAC_FTO passes false with a
    // count of 0, because it wants a record made without data.
    if (p_booComprobarVacio && p_intElementos == 0) {
        Avisar(QStringLiteral("Intenta generar un registro del tipo '") + strNombre + QStringLiteral("' sin datos."),
                   QStringLiteral("Generar Registro"));
        return QString();
    }
    const auto objFormato = objFormatoNombrado(strNombre);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), p_strTituloError);
        Avisar(QStringLiteral("No se encuentra el formato '") + strNombre + QStringLiteral("'."),
                   QStringLiteral("Generar registro"));
        return QString();
    }
    bool booRechazado = false;
    const QString strRegistro = objFormato->strConstruirRegistro(p_Datos, p_strMa, &booRechazado);
    // A refused value is told apart from the text: if the length is right, the record is still
    // returned while this mark is true, so a caller that cares must look at both.
    m_booValorRechazado = booRechazado;
    // A missing table or a definition error leaves the record short or long: no record then.
    if (strRegistro.size() != objFormato->lnglongitud()) return QString();
    // Only an exact length gets here. For a format of 80 characters, a text of 79 or of 81 has
    // already given an empty string.
    return strRegistro;
}

QString clsProcesadorFicheros::strMAC_FTO(const QString& p_strTipo, const Mascara& p_Datos, const ColValores* p_Tablas) {
    DatosRegistro datos;
    // DatosRegistro holds pointers to the caller's collections and no copies, so it must not
    // outlive this call.
    datos.colTextos = &p_Datos;
    datos.colTablas = p_Tablas;
    // Only p_Datos is counted for the empty check, so a call that brings tables but no texts is
    // refused as having no data.
    return strConstruir(p_strTipo, datos, QStringLiteral("MAC"), true, p_Datos.Count(), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAO_FTO(const QString& p_strTipo, const ColValores& p_Datos) {
    DatosRegistro datos;
    // One collection serves both as the source of the fields and as the source of the tables.
    datos.colObjetos = &p_Datos;
    datos.colTablas = &p_Datos;
    return strConstruir(p_strTipo, datos, QStringLiteral("MAO"), true, p_Datos.Count(), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strCOL_FTO(const QString& p_strTipo, const Mascara& p_Datos, const ColValores* p_Tablas) {
    DatosRegistro datos;
    datos.colTextos = &p_Datos;
    datos.colTablas = p_Tablas;
    return strConstruir(p_strTipo, datos, QStringLiteral("COL"), true, p_Datos.Count(), QStringLiteral("strCOL_FTO"));
}

QString clsProcesadorFicheros::strMAVAC_FTO(const QString& p_strTipo) {
    // The format is given an empty mask and not a null pointer: there is a source of texts, but it
    // holds no value for any field.
    const Mascara colVacia;
    DatosRegistro datos;
    datos.colTextos = &colVacia;
    return strConstruir(p_strTipo, datos, QStringLiteral("VAC"), false, 0, QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strGenerarRegistro(const QString& p_strRegistro, const Mascara& p_Datos,
                                                  const ColValores* p_Tablas) {
    return strMAC_FTO(p_strRegistro, p_Datos, p_Tablas);
}

QString clsProcesadorFicheros::strGenerarRegistroValDefecto(const QString& p_strTipo) { return strMAVAC_FTO(p_strTipo); }

bool clsProcesadorFicheros::booFTO_AsignarValor(QString& p_strRegistro, const QString& p_strValor,
                                                const QString& p_strNombreCampo, const QString& p_strTabla,
                                                int p_intNumFila, const QString& p_strFormato) {
    m_booValorRechazado = false;
    // objFormatoPedido may write the name of the format it identified into this argument, so it
    // gets a local copy and the caller's name stays as it is.
    QString strFormato = p_strFormato;
    const auto objFormato = objFormatoPedido(p_strRegistro, strFormato,
                                             !p_strFormato.isEmpty(), QStringLiteral("FTO_AsignarValor"));
    if (!objFormato) return false;
    bool booRechazado = false;
    const bool booOk = objFormato->BooAsignarValor(p_strRegistro, p_strValor, p_strNombreCampo, p_strTabla, p_intNumFila,
                                                   &booRechazado);
    m_booValorRechazado = booRechazado;
    return booOk;
}

// --- verification -----------------------------------------------------------------------------------

bool clsProcesadorFicheros::booVerificarIdentificando(const QString& p_strRegistro, ColTextos& p_Errores,
                                                      QString& p_strFormato) const {
    // Here p_strFormato is output only. It stays empty when no format identifies the record, and
    // otherwise names the format used, whether or not the checks pass.
    p_strFormato.clear();
    const auto objFormato = objIdentificarFormato(p_strRegistro);
    if (!objFormato) {
        p_Errores.Add(kNoPertenece);
        return false;
    }
    p_strFormato = objFormato->strNombre();
    return objFormato->booVerificarRegistro(p_strRegistro, p_Errores, nullptr);
}

bool clsProcesadorFicheros::booFTO_Validar_Extendida(const QString& p_strRegistro, ColTextos& p_Errores,
                                                     QString& p_strFormato) const {
    return booVerificarIdentificando(p_strRegistro, p_Errores, p_strFormato);
}

bool clsProcesadorFicheros::booFTO_Validar(const QString& p_strRegistro, ColTextos& p_Errores) const {
    QString strFormatoUsado;
    return booVerificarIdentificando(p_strRegistro, p_Errores, strFormatoUsado);
}

bool clsProcesadorFicheros::booVerificarRegistro(const QString& p_strRegistro, ColTextos& p_Errores) const {
    return booFTO_Validar(p_strRegistro, p_Errores);
}

bool clsProcesadorFicheros::booVerificarRegistro_Extendida(const QString& p_strRegistro, ColTextos& p_Errores,
                                                           QString& p_strFormato) const {
    // An empty name asks for identification and comes back filled with the name found. A caller
    // that passes the same variable again for the next record therefore has it checked against
    // that format, unless the name is emptied first.
    if (p_strFormato.isEmpty()) return booVerificarIdentificando(p_strRegistro, p_Errores, p_strFormato);
    const auto objFormato = objFormatoNombrado(p_strFormato);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("booVerificarRegistro_Extendida: '") + p_strFormato + QStringLiteral("'"));
        return false;
    }
    return objFormato->booVerificarRegistro(p_strRegistro, p_Errores, nullptr);
}

bool clsProcesadorFicheros::booFTO_VerificarRegistro(const QString& p_strRegistro, ColTextos& p_Errores,
                                                     const QString& p_strFormato) const {
    const auto objFormato = objFormatoNombrado(p_strFormato);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("FTO_VerificarRegistro"));
        // An unknown name also leaves a line in the error list here, while
        // booVerificarRegistro_Extendida only gives the notice.
        p_Errores.Add(kNoPertenece);
        return false;
    }
    return objFormato->booVerificarRegistro(p_strRegistro, p_Errores, nullptr);
}

QString clsProcesadorFicheros::strCorregirErroresFormato(const QString& p_strRegistro, const QString& p_strFormato,
                                                         ColPares& p_colModificaciones) const {
    const auto objFormato = objFormatoNombrado(p_strFormato);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("strCorregirErroresFormato"));
        return QString();
    }
    clsInformeErrores objInforme;
    objInforme.Inicializar(objFormato->strNombre(), p_strRegistro);
    ColTextos colErrores;
    // The result and colErrores are not used: this pass is run for the corrections that the format
    // notes in objInforme. The other callers pass nullptr there because they only want the errors.
    objFormato->booVerificarRegistro(p_strRegistro, colErrores, &objInforme);
    // With nothing corrected, the record comes back unchanged and p_colModificaciones is not
    // touched. An unknown format is told apart by the empty string returned above.
    if (objInforme.lngCorregidos() == 0) return p_strRegistro;
    objInforme.InformeModificaciones(p_colModificaciones);
    return objInforme.strRegistroCorregido();
}

}  // namespace gestor_ficheros
