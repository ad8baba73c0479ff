// Verification of a field's text, reading it into masters and looking its value up for a build.
#include "ClsCampo.h"

#include "ErroresEjecucion.h"
#include "clsInformeErrores.h"

namespace gestor_ficheros {

namespace {

// The lookups further down give the obligatory-field warning this title too, not just the methods
// that load masters.
const QString kTituloCargaMaestro = QStringLiteral("Carga Maestro");
const QString kTituloValorFichero = QStringLiteral("Valor Fichero");

}  // namespace

// --- verification -----------------------------------------------------------------------------------

bool ClsCampo::booVerificarRegistro(const QString& p_strRegistro, int p_intFila, ColTextos& p_Errores,
                                    clsInformeErrores* p_objInforme) const {
    // Starts true and is lowered by Hallazgo alone. The checks do not stop at the first finding,
    // so one field can report a missing value, a wrong prefix and wrong contents together.
    bool booOk = true;
    const QString strEuskera = QStringLiteral("@");
    const QString strInicio = QString::number(lngPosicionInicial(p_intFila));
    // Keeps the three effects of a finding together: the false result, the line in p_Errores and,
    // when a report is given, its note. Codes are 1 for a missing value, 3 for prefix or suffix
    // and 2 for contents.
    auto Hallazgo = [&](const QString& p_strError, const QString& p_strValor, qint32 p_lngCodigo, const QString& p_strCas) {
        booOk = false;
        p_Errores.Add(p_strError);
        if (p_objInforme) p_objInforme->AgregarNota(*this, p_intFila, p_strValor, p_lngCodigo, p_strCas, strEuskera);
    };

    // The text as it lies in the record, with prefix and suffix still on it; these are split off
    // below.
    const QString strBruto = strExtraerValor(p_strRegistro, p_intFila);
    if (!booCumpleObligatorio(strBruto))
        Hallazgo(QStringLiteral("El campo ") + m_strNombreCampo + QStringLiteral(" es obligatorio. No tiene valor."), strBruto, 1,
                 QStringLiteral("Falta dato obligatorio"));

    const QString& strPre = strPrefijo();
    const QString& strSuf = strSufijo();
    const QString strParteSufijo = strSuf.isEmpty() ? QString() : strBruto.right(strSuf.size());
    // A negative length is turned into 0 because QString::mid takes a negative count as "to the
    // end", which would bring the suffix into the contents.
    const QString strContenido = strBruto.mid(strPre.size(), m_intLongCampo < 0 ? 0 : m_intLongCampo);
    if (strBruto.left(strPre.size()) != strPre)
        Hallazgo(QStringLiteral("El prefijo de campo no es correcto ") + m_strNombreCampo + QLatin1Char(' ') + strInicio,
                 strContenido, 3, QStringLiteral("El prefijo del campo no es correcto"));
    // When the record ends early the piece taken from the right is not the suffix, so a truncated
    // field is reported here even if its start is right.
    if (strParteSufijo != strSuf)
        Hallazgo(QStringLiteral("El sufijo de campo no es correcto ") + m_strNombreCampo + QLatin1Char(' ') + strInicio,
                 strContenido, 3, QStringLiteral("El sufijo del campo no es correcto"));

    const QString strCola = QLatin1Char(' ') + m_strNombreCampo + QLatin1Char(' ') + strInicio;
    // Contents are checked without prefix and suffix. Text and the implied-decimal classes fall to
    // the default branch and get no check of their contents.
    switch (strTipoFormateo()) {
    case ClaseFormateo::Num:
        if (!booSoloDigitos(strContenido))
            Hallazgo(QStringLiteral("Contenido Alfanumerico en un Campo numérico") + strCola, strContenido, 2,
                     QStringLiteral("Contenido incorrecto en campo numérico"));
        break;
    case ClaseFormateo::NumSigno:
        if (!booEnteroConSigno(strContenido))
            Hallazgo(QStringLiteral("Contenido Erroneo en un Campo numérico con signo") + strCola, strContenido, 2,
                     QStringLiteral("Contenido incorrecto en campo numérico con signo"));
        break;
    case ClaseFormateo::Dec3:
        if (!booDecimalConSigno(strContenido, 3))
            Hallazgo(QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimales") + strCola, strContenido, 2,
                     QStringLiteral("Contenido incorrecto en campo numérico con 3 decimales"));
        break;
    case ClaseFormateo::Dec3SinSigno:
        if (!booDecimalSinSigno(strContenido, 3))
            Hallazgo(QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimales") + strCola, strContenido, 2,
                     QStringLiteral("Contenido incorrecto en campo numérico con 3 decimales sin signo"));
        break;
    default:
        break;
    }
    return booOk;
}

// --- reading into masters ---------------------------------------------------------------------------

bool ClsCampo::booCargar_Maestro(const QString& p_strRegistro, int p_intFila, Mascara& p_Maestro) const {
    // A field with counter 0 has no key in this kind of master. That is not an error: it is passed
    // over and the load goes on.
    if (m_lngContador == 0) return true;
    // Add refuses a key already present, so two fields with the same counter key end the load
    // here, with the first value kept.
    if (!p_Maestro.Add(strExtraerValor(p_strRegistro, p_intFila), m_strClaveMascara)) {
        Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), kTituloCargaMaestro);
        return false;
    }
    return true;
}

// Builds a two-level master: an entry per object, and inside it the properties with their texts.
// Fields naming the same object meet in one inner collection, whatever their order in the format.
bool ClsCampo::booCargar_Maestro(const QString& p_strRegistro, int p_intFila, ColValores& p_Maestro) const {
    if (!booEsMapeado()) return true;
    ValorFichero* pObjeto = p_Maestro.Item(m_strObjeto);
    if (!pObjeto) {
        p_Maestro.Add(ValorFichero::Coleccion(), m_strObjeto);
        // Looked up again after the insertion because the value was handed over to the master;
        // changes have to go to the entry it holds.
        pObjeto = p_Maestro.Item(m_strObjeto);
    }
    // The object's name may already belong to a plain text, which cannot take properties.
    if (!pObjeto->booColeccion()) {
        Avisar(plataforma::strFallo(plataforma::fallo::kTipos), kTituloCargaMaestro);
        return false;
    }
    // The same property twice under one object is refused; the value loaded first stays.
    if (!pObjeto->col()->Add(strExtraerValor(p_strRegistro, p_intFila), m_strPropiedad)) {
        Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), kTituloCargaMaestro);
        return false;
    }
    return true;
}

// Flat form of the same data: one trio per field, added without a key, so repeated objects and
// properties are kept side by side and in field order.
bool ClsCampo::booCargar_Maestro(const QString& p_strRegistro, int p_intFila, ColPares& p_Maestro) const {
    if (!booEsMapeado()) return true;
    plataforma::Coleccion<QString> colTrio;
    colTrio.Add(m_strObjeto, QStringLiteral("OBJETO"));
    colTrio.Add(m_strPropiedad, QStringLiteral("PROPIEDAD"));
    colTrio.Add(strExtraerValor(p_strRegistro, p_intFila), QStringLiteral("VALOR"));
    p_Maestro.Add(std::move(colTrio));
    return true;
}

// Stores the bare value without a key, so its place in p_Datos is its one identification. A
// missing obligatory value adds nothing and gives false.
bool ClsCampo::booLlenarColeccion(const QString& p_strRegistro, int p_intFila, ColValores& p_Datos) const {
    const QString strValor = strExtraerValor(p_strRegistro, p_intFila);
    if (!booCumpleObligatorio(strValor)) {
        Avisar(strMsgCampoObligatorio(m_strNombreCampo), kTituloCargaMaestro);
        return false;
    }
    p_Datos.Add(strValor);
    return true;
}

bool ClsCampo::booFTO_CamposValoresCOL(const QString& p_strRegistro, int p_intFila, ColPares& p_Datos) const {
    const QString strValor = strExtraerValor(p_strRegistro, p_intFila);
    if (!booCumpleObligatorio(strValor)) {
        Avisar(strMsgCampoObligatorio(m_strNombreCampo), QStringLiteral("Carga Maestro Campos Valores"));
        return false;
    }
    plataforma::Coleccion<QString> colPar;
    // Row 0 is a field outside a table and keeps its plain name. In a table the row is joined on,
    // so IMPORTE in row 2 becomes IMPORTE2 and the rows stay distinct.
    colPar.Add(p_intFila == 0 ? m_strNombreCampo : m_strNombreCampo + QString::number(p_intFila), QStringLiteral("CAMPO"));
    colPar.Add(strValor, QStringLiteral("VALOR"));
    p_Datos.Add(std::move(colPar));
    return true;
}

// --- value lookups for a build ----------------------------------------------------------------------

QString ClsCampo::strValorFichero_PorContador(const Mascara& p_Datos, bool* p_pbooRechazado) const {
    // The five str forms start from an empty text and let the matching Agregar method write into
    // it, so both ways of asking give the same text and the same warnings.
    QString strTexto;
    AgregarValorFichero_PorContador(strTexto, p_Datos, p_pbooRechazado);
    return strTexto;
}

QString ClsCampo::strValorFichero_PorObjetoyPropiedad(const ColValores& p_Datos, bool* p_pbooRechazado) const {
    QString strTexto;
    AgregarValorFichero_PorObjetoyPropiedad(strTexto, p_Datos, p_pbooRechazado);
    return strTexto;
}

QString ClsCampo::strValorFichero_Col(const Mascara& p_Datos, int p_intPosicion, bool* p_pbooRechazado) const {
    QString strTexto;
    AgregarValorFichero_Col(strTexto, p_Datos, p_intPosicion, p_pbooRechazado);
    return strTexto;
}

QString ClsCampo::strValorFichero_ValDefect(bool* p_pbooRechazado) const {
    QString strTexto;
    AgregarValorFichero_ValDefect(strTexto, p_pbooRechazado);
    return strTexto;
}

QString ClsCampo::strValorFichero_PorNombre(const ColValores& p_Datos, bool* p_pbooRechazado) const {
    QString strTexto;
    AgregarValorFichero_PorNombre(strTexto, p_Datos, p_pbooRechazado);
    return strTexto;
}

void ClsCampo::AgregarValorFichero_PorContador(QString& p_strRegistro, const Mascara& p_Datos, bool* p_pbooRechazado) const {
    // The default is set first and replaced only by a value that is found. The lookups in this
    // group share that order, so a missing value warns and the field is still written, keeping the
    // later fields in their positions.
    QStringView strValor = strValorInicial();
    // Without a counter there is nothing to look for: the default is written with no warning and
    // no obligatory check.
    if (m_lngContador != 0) {
        const QString* pstr = p_Datos.Item(m_strClaveLectura);
        if (pstr) strValor = *pstr;
        // Checked on the value about to be written, so a field whose default is enough passes even
        // when p_Datos has no entry for it.
        const bool booObligatorioOk = booCumpleObligatorio(strValor);
        if (!booObligatorioOk) Avisar(strMsgCampoObligatorio(m_strNombreCampo), kTituloCargaMaestro);
        // Also given when the entry exists but is empty in an obligatory field; that case produces
        // two warnings.
        if (!pstr || !booObligatorioOk)
            Avisar(QStringLiteral("No se encuentra el contador '") + QString::number(m_lngContador) + QStringLiteral("' en el objeto '")
                           + m_strObjeto + QStringLiteral("'."),
                       kTituloValorFichero);
    }
    AgregarValorFormateado(p_strRegistro, strValor, p_pbooRechazado);
}

void ClsCampo::AgregarValorFichero_PorObjetoyPropiedad(QString& p_strRegistro, const ColValores& p_Datos,
                                                       bool* p_pbooRechazado) const {
    QStringView strValor = strValorInicial();
    // The search is left out when both names are empty. With just one of them filled it goes
    // ahead, and normally ends in the warning below.
    if (!m_strObjeto.isEmpty() || !m_strPropiedad.isEmpty()) {
        const ValorFichero* pObjeto = p_Datos.Item(m_strObjeto);
        // Two steps, object and then property. A missing object, or one that is a plain text,
        // gives null instead of going further.
        const ValorFichero* pValor = pObjeto && pObjeto->booColeccion() ? pObjeto->col()->Item(m_strPropiedad) : nullptr;
        // The value has to be a text. A collection in its place counts as not found, and the
        // warning below then reports a wrong type, not a missing argument.
        const bool booEncontrado = pValor && !pValor->booColeccion();
        if (booEncontrado)
            strValor = pValor->strTexto();
        else
            Avisar(pValor || (pObjeto && !pObjeto->booColeccion()) ? plataforma::strFallo(plataforma::fallo::kTipos) : plataforma::strFallo(plataforma::fallo::kArgumento), kTituloValorFichero);
        const bool booObligatorioOk = booCumpleObligatorio(strValor);
        if (!booObligatorioOk) Avisar(strMsgCampoObligatorio(m_strNombreCampo), kTituloCargaMaestro);
        if (!booEncontrado || !booObligatorioOk)
            Avisar(QStringLiteral("No se encuentra la propiedad '") + m_strPropiedad + QStringLiteral("' en el objeto '")
                           + m_strObjeto + QStringLiteral("'."),
                       kTituloValorFichero);
    }
    AgregarValorFormateado(p_strRegistro, strValor, p_pbooRechazado);
}

void ClsCampo::AgregarValorFichero_Col(QString& p_strRegistro, const Mascara& p_Datos, int p_intPosicion,
                                       bool* p_pbooRechazado) const {
    QStringView strValor = strValorInicial();
    // A position without an entry is silent and leaves the default, unlike the lookups by key,
    // which warn about it.
    if (const QString* pstr = p_Datos.Item(p_intPosicion)) strValor = *pstr;
    if (!booCumpleObligatorio(strValor)) Avisar(strMsgCampoObligatorio(m_strNombreCampo), kTituloCargaMaestro);
    AgregarValorFormateado(p_strRegistro, strValor, p_pbooRechazado);
}

void ClsCampo::AgregarValorFichero_ValDefect(QString& p_strRegistro, bool* p_pbooRechazado) const {
    // No data is consulted and no obligatory check is made, so an obligatory field without a
    // default is written here without that warning.
    AgregarValorFormateado(p_strRegistro, strValorInicial(), p_pbooRechazado);
}

void ClsCampo::AgregarValorFichero_PorNombre(QString& p_strRegistro, const ColValores& p_Datos, bool* p_pbooRechazado) const {
    QStringView strValor = strValorInicial();
    // Starts true so that an empty p_Datos means "use the defaults" and not "field missing". The
    // obligatory check further down still applies in that case.
    bool booEncontrado = true;
    if (p_Datos.Count() > 0) {
        const ValorFichero* pValor = p_Datos.Item(m_strNombreCampo);
        // An entry that is itself a collection has no text to write and is treated as not found.
        booEncontrado = pValor && !pValor->booColeccion();
        if (booEncontrado)
            strValor = pValor->strTexto();
        else
            Avisar(pValor ? plataforma::strFallo(plataforma::fallo::kTipos) : plataforma::strFallo(plataforma::fallo::kArgumento), kTituloValorFichero);
    }
    const bool booObligatorioOk = booCumpleObligatorio(strValor);
    if (!booObligatorioOk) Avisar(strMsgCampoObligatorio(m_strNombreCampo), kTituloCargaMaestro);
    if (!booEncontrado || !booObligatorioOk)
        Avisar(QStringLiteral("No se encuentra el Campo '") + m_strNombreCampo + QStringLiteral("' en el objeto '")
                       + m_strObjeto + QStringLiteral("'."),
                   kTituloValorFichero);
    AgregarValorFormateado(p_strRegistro, strValor, p_pbooRechazado);
}

// --- listing a MAO master ---------------------------------------------------------------------------

bool ClsCampo::booLstbox_Maestro(ColValores& p_Datos, ColTextos& p_colLst, QString& p_strObjeto) const {
    if (!booEsMapeado()) return true;
    // p_strObjeto carries the last object from one call to the next, so a run of fields of the
    // same object gets one heading. If the object changes and later returns, its heading is
    // written again.
    if (m_strObjeto != p_strObjeto) {
        p_colLst.Add(QStringLiteral(" "));
        p_colLst.Add(QStringLiteral("    Objeto: ") + m_strObjeto);
        p_colLst.Add(QStringLiteral(" "));
        p_strObjeto = m_strObjeto;
    }
    // An empty master is warned about but does not count as failure. The heading may already be in
    // the list, as it is added before the data is looked at.
    if (p_Datos.Count() == 0) {
        Avisar(QStringLiteral("La colección esta incompleta ,faltan datos"), QStringLiteral("Carga de Listbox"));
        return true;
    }
    ValorFichero* pObjeto = p_Datos.Item(m_strObjeto);
    const ValorFichero* pValor = pObjeto && pObjeto->booColeccion() ? pObjeto->col()->Item(m_strPropiedad) : nullptr;
    // A missing property and one that holds a collection both end the listing of this field; the
    // warning tells them apart.
    if (!pValor || pValor->booColeccion()) {
        Avisar(pValor ? plataforma::strFallo(plataforma::fallo::kTipos) : plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Carga de Listbox"));
        return false;
    }
    // The line is built before the removal below, because pValor points into the collection that
    // is about to change. Each property listed takes one entry out of p_Datos, so the master does
    // not survive the listing whole.
    p_colLst.Add(QStringLiteral("    Propiedad  ") + m_strPropiedad + QLatin1Char(' ') + pValor->strTexto());
    pObjeto->col()->Remove(1);
    return true;
}

}  // namespace gestor_ficheros
