/*
 * Keeps the definition of one record field, works out where its text stands in a record, and
 * checks definition data and field contents. The type code picks a row of a fixed table that gives
 * the rendering class and the markers around the value; declared length plus markers is the real
 * width behind the positions. A field is filled with AsignarPropiedades first and placed with
 * booAgregar_LngIni_Campos afterwards, because placing uses that width. Both steps move the shared
 * revision count. Problems are shown as notices or gathered in the caller's list.
 */
#include "ClsCampo.h"

#include "Conversiones.h"
#include "ErroresEjecucion.h"
#include "ModFunction.h"
#include "plataforma/Textos.h"

#include <limits>

namespace gestor_ficheros {

namespace {

// One row of the type table. The markers count towards the real width: an INE+ field of declared
// length 10 takes 3 + 10 + 1 = 14 positions.
struct TipoCampo {
    QString strCodigo;
    ClaseFormateo clase;
    QString strPrefijo;
    QString strSufijo;
};

// In the order in which the type list gives them.
const TipoCampo* tiposCampo() {
    // Types whose prefix already ends in "+" use the unsigned class, while NE+- and NNE+- leave
    // the sign to the value. Fields keep a row number, and strPrefijo and strSufijo hand out
    // references into the rows, so the table is static and its rows stay put.
    static const TipoCampo kTipos[] = {
        {QStringLiteral("TXT"), ClaseFormateo::Txt, {}, {}},
        {QStringLiteral("NUM"), ClaseFormateo::Num, {}, {}},
        {QStringLiteral("NUM+-"), ClaseFormateo::NumSigno, {}, {}},
        {QStringLiteral("DEC3+-"), ClaseFormateo::Dec3, {}, {}},
        {QStringLiteral("DEC3"), ClaseFormateo::Dec3SinSigno, {}, {}},
        {QStringLiteral("INE+"), ClaseFormateo::Num, QStringLiteral("*\\+"), QStringLiteral("#")},
        {QStringLiteral("NE+"), ClaseFormateo::Num, QStringLiteral("*@+"), QStringLiteral("#")},
        {QStringLiteral("NNE+"), ClaseFormateo::Num, QStringLiteral("*&+"), QStringLiteral("#")},
        {QStringLiteral("NE+-"), ClaseFormateo::NumSigno, QStringLiteral("*@"), QStringLiteral("#")},
        {QStringLiteral("NNE+-"), ClaseFormateo::NumSigno, QStringLiteral("*&"), QStringLiteral("#")},
        {QStringLiteral("CENT+-"), ClaseFormateo::CentSigno, {}, {}},
        {QStringLiteral("CENT"), ClaseFormateo::Cent, {}, {}},
        {QStringLiteral("CENT3+-"), ClaseFormateo::Cent3Signo, {}, {}},
        {QStringLiteral("CENT3"), ClaseFormateo::Cent3, {}, {}},
    };
    return kTipos;
}
// Must match the rows of kTipos: a row beyond this number would be neither found nor listed, and a
// larger number would read past the array.
constexpr int kNumTipos = 14;

// Row of a type code compared exactly; -1 when it is not one of the fourteen.
int intBuscarTipo(const QString& p_strTipo) {
    for (int i = 0; i < kNumTipos; ++i) {
        if (tiposCampo()[i].strCodigo == p_strTipo) return i;
    }
    return -1;
}

// A lasting empty text, so that strPrefijo and strSufijo can return a reference when the type has
// no row.
const QString& strVacio() {
    static const QString kVacio;
    return kVacio;
}

QString strSN(bool p_boo, const QString& p_strNo) { return p_boo ? QStringLiteral("S") : p_strNo; }

// Reads one item of definition data by key or by position; a missing item shows the notice.
bool booDato(const Mascara& p_Datos, bool p_booConClave, const QString& p_strClave, int p_intPosicion,
             QString* p_strValor) {
    const QString* pstr = p_booConClave ? p_Datos.Item(p_strClave) : p_Datos.Item(p_intPosicion);
    // A miss leaves the target untouched. Callers reuse one variable for several items, so they
    // must test the result or they would take the previous item's text.
    if (!pstr) {
        Avisar(p_booConClave ? plataforma::strFallo(plataforma::fallo::kArgumento) : plataforma::strFallo(plataforma::fallo::kSubindice), QStringLiteral("Asignar Propiedades"));
        return false;
    }
    *p_strValor = *pstr;
    return true;
}

QString strMayRecortado(const QString& p_str) { return plataforma::strMayusculas(plataforma::strRecortar(p_str)); }

// Findings are added without a key, so the same field can appear in several of them.
void AgregarErrorDefinicion(ColPares& p_Errores, const QString& p_strCampo, const QString& p_strMensaje) {
    plataforma::Coleccion<QString> colError;
    colError.Add(p_strCampo, QStringLiteral("CAMPO"));
    colError.Add(p_strMensaje, QStringLiteral("MENSAJE"));
    p_Errores.Add(std::move(colError));
}

}  // namespace

// --- type -------------------------------------------------------------------------------------------

void ClsCampo::TomarTipo(const QString& p_strTipo) {
    m_strTipoCampo = p_strTipo;
    m_intTipo = intBuscarTipo(p_strTipo);
    // The width depends on type and length together. This sum uses the length held at this moment,
    // so whoever changes the length afterwards must repeat it.
    m_lngLongReal = m_intLongCampo + static_cast<qint32>(strPrefijo().size() + strSufijo().size());
}

// The counter and its two keys change together here: counter 7 gives "K_7" and its folded form.
// Setting m_lngContador alone would leave the keys on the old counter.
void ClsCampo::TomarContador(qint32 p_lngContador) {
    m_lngContador = p_lngContador;
    m_strClaveMascara = QStringLiteral("K_") + QString::number(p_lngContador);
    m_strClaveLectura = plataforma::strPlegarClave(m_strClaveMascara);
}

const QString& ClsCampo::strPrefijo() const { return m_intTipo < 0 ? strVacio() : tiposCampo()[m_intTipo].strPrefijo; }

const QString& ClsCampo::strSufijo() const { return m_intTipo < 0 ? strVacio() : tiposCampo()[m_intTipo].strSufijo; }

ClaseFormateo ClsCampo::strTipoFormateo() const {
    // An unknown code is reported here, each time the class is asked for; strPrefijo and strSufijo
    // answer with an empty text and no notice.
    if (m_intTipo < 0) {
        AvisoSimple(QStringLiteral("Tipo de campo desconocido '") + m_strTipoCampo + QStringLiteral("'"));
        return ClaseFormateo::Txt;
    }
    return tiposCampo()[m_intTipo].clase;
}

void ClsCampo::ObtenerListaTipos(ColTextos& p_Lista) const {
    p_Lista.Clear();
    for (int i = 0; i < kNumTipos; ++i) p_Lista.Add(tiposCampo()[i].strCodigo);
}

// FILLER counts as having no blind value. The comparison is exact and relies on AsignarPropiedades
// having put the text in upper case.
bool ClsCampo::booSinValorCiego() const {
    return m_strCampoCiego.isEmpty() || m_strCampoCiego == QLatin1String("FILLER");
}

// --- filling ----------------------------------------------------------------------------------------

void ClsCampo::AsignarPropiedades(const Mascara& p_Datos, bool p_booConClave) {
    // Counted before anything is read, so a definition with missing or bad items also moves the
    // revision.
    NuevaDefinicion();
    QString str;
    qint64 llValor = 0;

    // Counter 0 and its keys stand unless a readable number within range replaces them. By
    // position the items start at 2; position 1 is not read.
    TomarContador(0);
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_CON"), 2, &str) && Conversiones::booLeerEntero(str, &llValor)) {
        if (llValor < std::numeric_limits<qint32>::min() || llValor > std::numeric_limits<qint32>::max())
            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("Asignar Propiedades"));
        else
            TomarContador(static_cast<qint32>(llValor));
    }
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_NOM"), 3, &str)) m_strNombreCampo = strMayRecortado(str);
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_TIP"), 4, &str)) TomarTipo(strMayRecortado(str));
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_LON"), 5, &str) && Conversiones::booLeerEntero(str, &llValor)) {
        // The range is checked before narrowing: 40000 would turn into -25536 as a qint16. After
        // the notice the field keeps the length it had.
        if (llValor < std::numeric_limits<qint16>::min() || llValor > std::numeric_limits<qint16>::max())
            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("Asignar Propiedades"));
        else
            m_intLongCampo = static_cast<qint16>(llValor);
    }
    // TomarTipo ran before the new length was known, so the width is summed again here. Without
    // this, a refilled field would keep a width based on its old length.
    m_lngLongReal = m_intLongCampo + static_cast<qint32>(strPrefijo().size() + strSufijo().size());
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_CIE"), 6, &str)) m_strCampoCiego = strMayRecortado(str);
    // The two flags are cleared first, so a missing item means false. The name, type, length and
    // other texts keep their earlier value when their item is missing.
    m_booDefineTipo = false;
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_DEF"), 7, &str))
        m_booDefineTipo = strMayRecortado(str) == QLatin1String("S");
    // The description is stored as given, while the other texts are trimmed and put in upper case.
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_DES"), 8, &str)) m_strCampoDescripcion = str;
    m_booObligatorio = false;
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_OBL"), 9, &str))
        m_booObligatorio = strMayRecortado(str) == QLatin1String("S");
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_OBJ"), 10, &str)) m_strObjeto = strMayRecortado(str);
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_PRO"), 11, &str)) m_strPropiedad = strMayRecortado(str);
    if (booDato(p_Datos, p_booConClave, QStringLiteral("CPO_VIS"), 12, &str)) m_strTipoVisor = strMayRecortado(str);
}

// --- positions --------------------------------------------------------------------------------------

bool ClsCampo::booAgregar_LngIni_Campos(bool p_booEnTabla, qint32& p_lngInicial, qint32 p_lngLongitudFila) {
    NuevaDefinicion();
    bool booOk = true;
    m_booEnTabla = p_booEnTabla;
    m_lngPosicionInicial = p_lngInicial;
    m_lngLongitudFila = p_booEnTabla ? p_lngLongitudFila : 0;
    // A zero row length would put every row of the table at the same position. The field is still
    // placed and the running position still advances, so the fields after it get their places too.
    if (p_booEnTabla && p_lngLongitudFila == 0) {
        Avisar(QStringLiteral("La longitud de la fila no puede ser 0 en un campo de una tabla."),
                   QStringLiteral("Establecer posiciones iniciales"));
        booOk = false;
    }
    // The next field starts right after this one: start 1 and real width 14 leave the running
    // position at 15.
    p_lngInicial += lngLongRealCampo();
    return booOk;
}

qint32 ClsCampo::lngPosicionInicial(qint32 p_lngFila) const {
    if (!m_booEnTabla) return m_lngPosicionInicial;
    // Rows count from 1, so the first adds nothing. With start 11 and row length 30, row 3 begins
    // at 11 + 2 * 30 = 71.
    if (p_lngFila >= 1) return m_lngPosicionInicial + (p_lngFila - 1) * m_lngLongitudFila;
    Avisar(QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."),
               QStringLiteral("Posición Inicial"));
    return 0;
}

qint32 ClsCampo::lngPosicionFinal(qint32 p_lngFila) const {
    const qint32 lngInicio = lngPosicionInicial(p_lngFila);
    // The notice for a bad row has already been shown by lngPosicionInicial; returning 0 here
    // keeps the width from being added to its 0.
    if (m_booEnTabla && p_lngFila < 1) return 0;
    return lngInicio + lngLongRealCampo();
}

QString ClsCampo::strExtraerValor(const QString& p_strRegistro, int p_intFila) const {
    const qint32 lngInicio = lngPosicionInicial(p_intFila);
    const qint32 lngAncho = lngLongRealCampo();
    // A start of 0 is what a bad table row gives. A negative width must stop here because mid
    // takes a negative length as "up to the end of the text".
    if (lngInicio < 1 || lngAncho < 0) return QString();
    // Positions count from 1 and mid counts from 0, hence the subtraction.
    return p_strRegistro.mid(lngInicio - 1, lngAncho);
}

// --- definition check -------------------------------------------------------------------------------

bool ClsCampo::booContenidoValido(ClaseFormateo p_clase, const QString& p_strTexto) {
    // The text class and the four Cent classes have no content rule here and accept any text.
    switch (p_clase) {
    case ClaseFormateo::Num: return booSoloDigitos(p_strTexto);
    case ClaseFormateo::NumSigno: return booEnteroConSigno(p_strTexto);
    case ClaseFormateo::Dec3: return booDecimalConSigno(p_strTexto, 3);
    case ClaseFormateo::Dec3SinSigno: return booDecimalSinSigno(p_strTexto, 3);
    default: return true;
    }
}

bool ClsCampo::booValidarCampo(const Mascara& p_Datos, ColPares& p_Errores) const {
    p_Errores.Clear();
    bool booFalloEjecucion = false;
    // A missing item shows a notice and reads as empty, so the checks below still run and may add
    // their own finding for it. The flag makes the result false even if they add none.
    auto strLeer = [&](const char* p_strClave) {
        const QString* pstr = p_Datos.Item(QString::fromLatin1(p_strClave));
        if (pstr) return *pstr;
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Validar Campo"));
        booFalloEjecucion = true;
        return QString();
    };
    const QString strCon = strLeer("CPO_CON");
    const QString strNom = strLeer("CPO_NOM");
    const QString strTip = strLeer("CPO_TIP");
    const QString strLon = strLeer("CPO_LON");
    const QString strCie = strLeer("CPO_CIE");
    // Read only so that a missing CPO_DEF counts as a failure; its value is not checked.
    strLeer("CPO_DEF");
    const QString strPro = strLeer("CPO_PRO");
    const QString strObj = strLeer("CPO_OBJ");

    const QString strContador = strMayRecortado(strCon);
    // The counter may be "-", "TAB" or digits. The first two and the empty case are compared
    // trimmed and in upper case, but the digit test takes the text as given.
    if (strContador != QLatin1String("-") && strContador != QLatin1String("TAB")) {
        if (strContador.isEmpty())
            AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_CON"), QStringLiteral("Falta Dato Obligatorio"));
        else if (!booSoloDigitos(strCon))
            AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_CON"), QStringLiteral("Dato No Numérico, Ni Guión"));
    }
    if (strNom.isEmpty()) AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_NOM"), QStringLiteral("Falta Dato Obligatorio"));

    const bool booHayObjeto = !plataforma::strRecortar(strObj).isEmpty();
    const bool booHayPropiedad = !plataforma::strRecortar(strPro).isEmpty();
    // Object and property go together: booEsMapeado needs both, so one without the other is a
    // finding against the one left blank.
    if (booHayPropiedad && !booHayObjeto)
        AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_OBJ"), QStringLiteral("Falta Dato Obligatorio"));
    else if (booHayObjeto && !booHayPropiedad)
        AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_PRO"), QStringLiteral("Falta Dato Obligatorio"));

    const int intTipo = intBuscarTipo(strTip);
    if (intTipo < 0)
        AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_TIP"),
                               QStringLiteral("No se encuentra el tipo del campo '") + strTip + QStringLiteral("'"));
    // The class comes from the data; a type outside the list checks as text.
    const ClaseFormateo clase = intTipo < 0 ? ClaseFormateo::Txt : tiposCampo()[intTipo].clase;

    // A run of digits too long for a number is certainly not below any minimum.
    const qint64 llLongitud = strLon.size() > 9 ? std::numeric_limits<qint32>::max() : strLon.toLongLong();
    // An empty length passes the digit test and reads as 0, so it is caught by the minimum of its
    // class further down.
    if (!booSoloDigitos(strLon)) {
        AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_LON"), QStringLiteral("Dato no Numérico"));
    } else if (clase == ClaseFormateo::NumSigno) {
        // Two is the shortest signed whole number, a sign and one digit, as in "+5".
        if (llLongitud < 2)
            AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_LON"),
                                   QStringLiteral("La longitud del campo no puede ser inferior a 2"));
    } else if (clase == ClaseFormateo::Dec3) {
        // Six is the shortest signed text with three decimals: sign, one digit, point and three
        // decimals, as in "+1.234".
        if (llLongitud < 6)
            AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_LON"),
                                   QStringLiteral("La longitud del campo no puede ser inferior a 6"));
    } else if (llLongitud == 0) {
        AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_LON"), QStringLiteral("La longitud de un campo no puede ser 0"));
    }

    const QString strCiego = strMayRecortado(strCie);
    // The blind value is checked only when nothing else failed, since it is measured against the
    // type and length just validated. Empty and FILLER mean there is no value to check.
    if (p_Errores.Count() == 0 && !strCiego.isEmpty() && strCiego != QLatin1String("FILLER")) {
        if (!booContenidoValido(clase, strCiego)) {
            QString strMensaje = QStringLiteral("Dato no Numérico");
            if (clase == ClaseFormateo::NumSigno) strMensaje = QStringLiteral("Dato no Numérico con signo");
            if (clase == ClaseFormateo::Dec3 || clase == ClaseFormateo::Dec3SinSigno)
                strMensaje = QStringLiteral("Dato no Numérico con 3 decimales");
            AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_CIE"), strMensaje);
        }
        // Independent of the content check, so one value can give two findings: "ABCDE" in a NUM
        // field of length 3 is neither numeric nor short enough.
        if (strCiego.size() > llLongitud)
            AgregarErrorDefinicion(p_Errores, QStringLiteral("CPO_CIE"),
                                   QStringLiteral("La longitud del valor ciego no puede superar la longitud del campo"));
    }
    return p_Errores.Count() == 0 && !booFalloEjecucion;
}

// --- content rules ----------------------------------------------------------------------------------

bool ClsCampo::booSoloDigitos(const QString& p_strTexto) {
    // Compares with '0' to '9' directly, so digits of other scripts are refused. An empty text
    // passes, and callers that need content must check for it themselves.
    for (QChar c : p_strTexto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

bool ClsCampo::booEsNumerico(const QString& p_strTexto) { return booSoloDigitos(p_strTexto); }

bool ClsCampo::booEnteroConSigno(const QString& p_strTexto) {
    // Asks for a sign and at least one digit; without this test an empty text would be indexed
    // below, and a lone sign would pass because the digit test accepts an empty rest.
    if (p_strTexto.size() < 2) return false;
    if (p_strTexto[0] != QLatin1Char('+') && p_strTexto[0] != QLatin1Char('-')) return false;
    return booSoloDigitos(p_strTexto.mid(1));
}

bool ClsCampo::booDecimalConSigno(const QString& p_strTexto, int p_intDecimales) {
    // Position of the point, counted from 1 like the loop. "+12.345" has 7 characters, so with 3
    // decimals the point must be at 7 - 3 = 4.
    const qsizetype lngPunto = p_strTexto.size() - p_intDecimales;
    for (qsizetype i = 1; i <= p_strTexto.size(); ++i) {
        const QChar c = p_strTexto[i - 1];
        if (i == 1) {
            if (c != QLatin1Char('+') && c != QLatin1Char('-')) return false;
        } else if (i == lngPunto) {
            if (c != QLatin1Char('.')) return false;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

bool ClsCampo::booDecimalSinSigno(const QString& p_strTexto, int p_intDecimales) {
    // Same count from the right as in the signed rule, but the first character has to be a digit:
    // in "12.345" the point is at 6 - 3 = 3.
    const qsizetype lngPunto = p_strTexto.size() - p_intDecimales;
    for (qsizetype i = 1; i <= p_strTexto.size(); ++i) {
        const QChar c = p_strTexto[i - 1];
        if (i == lngPunto) {
            if (c != QLatin1Char('.')) return false;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// Only an empty text fails a mandatory field; a text of blanks counts as content.
bool ClsCampo::booCumpleObligatorio(QStringView p_strTexto) const { return !(m_booObligatorio && p_strTexto.isEmpty()); }

// --- listings ---------------------------------------------------------------------------------------

void ClsCampo::PropiedadesGrid(ColTextos& p_Lista) const {
    // The columns follow the order of positions 2 to 12 in AsignarPropiedades, so the two must
    // change together. Counter 0 shows as "-", and a flag that is off shows as a blank.
    const QStringList lst = {
        m_lngContador == 0 ? QStringLiteral("-") : QString::number(m_lngContador),
        m_strNombreCampo,
        m_strTipoCampo,
        QString::number(m_intLongCampo),
        m_strCampoCiego,
        strSN(m_booDefineTipo, QStringLiteral(" ")),
        m_strCampoDescripcion,
        strSN(m_booObligatorio, QStringLiteral(" ")),
        m_strObjeto,
        m_strPropiedad,
        m_strTipoVisor,
    };
    p_Lista.Add(lst.join(QLatin1Char('\t')));
}

void ClsCampo::ObtenerInforme(qint32 p_lngFila, ColTextos& p_Datos, int p_intNumCampo) const {
    using ModFunction::strAjustarNumero;
    using ModFunction::strAjustarTexto;
    const qint32 lngInicio = lngPosicionInicial(p_lngFila);
    // Last position inside the field, unlike lngPosicionFinal, which gives the one after it: start
    // 71 and width 5 give 75.
    const qint32 lngFin = lngInicio + lngLongRealCampo() - 1;
    const QString strBlanco = QStringLiteral(" ");
    // Five numbers of width 5, each followed by a blank, take 30 characters; the texts of 5, 10
    // and 40 bring the line to 85. The length shown is the declared one, while the end position
    // includes the markers.
    p_Datos.Add(strAjustarNumero(p_intNumCampo, 5) + strBlanco + strAjustarNumero(lngInicio, 5) + strBlanco
                + strAjustarNumero(lngFin, 5) + strBlanco + strAjustarNumero(m_intLongCampo, 5) + strBlanco
                + strAjustarNumero(m_lngContador, 5) + strBlanco + strAjustarTexto(5, m_strTipoCampo, true)
                + strAjustarTexto(10, strValorDefecto(), true) + strAjustarTexto(40, m_strNombreCampo, true));
}

void ClsCampo::ObtenerDatosCampo(int p_intNumCampo, qint32 p_lngFila,
                                 plataforma::Coleccion<plataforma::Variante>& p_Datos) const {
    using plataforma::Variante;
    const qint32 lngInicio = lngPosicionInicial(p_lngFila);
    // The values go in without keys, so their order is all that tells them apart; a new one in the
    // middle would shift those behind it. The declared length appears twice, in fourth and
    // eleventh place.
    p_Datos.Add(Variante(static_cast<qint16>(p_intNumCampo)));
    p_Datos.Add(Variante(lngInicio));
    p_Datos.Add(Variante(lngInicio + lngLongRealCampo() - 1));
    p_Datos.Add(Variante(m_intLongCampo));
    p_Datos.Add(Variante(m_strTipoCampo));
    p_Datos.Add(Variante(strValorDefecto()));
    p_Datos.Add(Variante(m_strNombreCampo));
    p_Datos.Add(Variante(m_strCampoDescripcion));
    p_Datos.Add(Variante(m_booObligatorio));
    p_Datos.Add(Variante(m_booDefineTipo));
    p_Datos.Add(Variante(m_intLongCampo));
    p_Datos.Add(Variante(m_strTipoVisor));
}

void ClsCampo::ObtenerAtributosTipoVisor(ColTextos& p_Lista) const {
    QString strResto = strMayRecortado(m_strTipoVisor);
    qsizetype lngComa = strResto.indexOf(QLatin1Char(','));
    // Each turn takes the text up to the next comma, so a piece counts once a comma closes it: "a,
    // ,b," adds A and B and passes over the blank one.
    while (lngComa >= 0) {
        const QString strAtributo = plataforma::strRecortar(strResto.left(lngComa));
        // The attribute is its own key, which is how a repeat is noticed. The repeat shows a
        // notice with the field name and the whole attribute text, and the loop goes on with the
        // rest.
        if (!strAtributo.isEmpty() && !p_Lista.Add(strAtributo, strAtributo)) {
            Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida) + QLatin1Char('\n') + m_strNombreCampo + QLatin1Char('(') + m_strTipoVisor
                           + QLatin1Char('|') + strAtributo + QLatin1Char(')'),
                       QStringLiteral("Obtener Atributos Tipo Visor"));
        }
        strResto = plataforma::strRecortar(strResto.mid(lngComa + 1));
        lngComa = strResto.indexOf(QLatin1Char(','));
    }
}

bool ClsCampo::booImportable() const {
    // The attributes are parsed again on each call, so a repeated one shows its notice here as
    // well. The three names can be compared in upper case because the parsing has already
    // converted the text.
    ColTextos colAtributos;
    ObtenerAtributosTipoVisor(colAtributos);
    return !booTieneAtributo(colAtributos, QStringLiteral("FILLER")) && !booTieneAtributo(colAtributos, QStringLiteral("OCULTO"))
           && !booTieneAtributo(colAtributos, QStringLiteral("IMPORTACION_OCULTO"));
}

}  // namespace gestor_ficheros
