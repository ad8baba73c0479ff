// Identification of records and reading their fields in the engine's shapes.
#include "clsProcesadorFicheros.h"

#include "plataforma/ConversionRegional.h"
#include "Conversiones.h"
#include "ErroresEjecucion.h"
#include "plataforma/Textos.h"

#include <QRegularExpression>

#include <limits>

namespace gestor_ficheros {

namespace {
// Finds the format a record belongs to and reads its fields as text, collections, numbers, flags
// or money. The format is either named by the caller or found by asking the loaded formats in
// turn, and objFormatoPedido joins both ways for the methods that accept an optional name. The
// collection readers leave the decoding to the format. The typed readers build on
// strFTO_ExtraerCampo through strExtraerRecortado, and the numeric ones give zero with a notice
// when the text cannot be converted.
const QString kTituloExtraer = QStringLiteral("FTO_ExtraerCampo");
}

// With p_booNombrado, p_strFormato is the name to look up, and an unknown one gives a notice and
// null. Without it the record is identified and p_strFormato is overwritten with the name found; a
// record that no format accepts gives null without a notice. The caller decides what counts as
// named.
std::shared_ptr<ClsFormato> clsProcesadorFicheros::objFormatoPedido(const QString& p_strRegistro, QString& p_strFormato,
                                                                 bool p_booNombrado,
                                                                 const QString& p_strTitulo) const {
    if (p_booNombrado) {
        auto objFormato = objFormatoNombrado(p_strFormato);
        if (!objFormato) Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), p_strTitulo);
        return objFormato;
    }
    auto objFormato = objIdentificarFormato(p_strRegistro);
    if (objFormato) p_strFormato = objFormato->strNombre();
    return objFormato;
}

// The first format that accepts the record wins, so the order of the collection decides when more
// than one would accept it.
std::shared_ptr<ClsFormato> clsProcesadorFicheros::objIdentificarFormato(const QString& p_strRegistro) const {
    for (const auto& objFormato : m_colFormatos) {
        if (objFormato->booIdentificarRegistro(p_strRegistro)) return objFormato;
    }
    return nullptr;
}

QString clsProcesadorFicheros::strFormato(const QString& p_strReg) const {
    // Straight through the registry: no share of the format is taken for a name.
    for (const auto& objFormato : m_colFormatos) {
        // This must stay the same test in the same order as in objIdentificarFormato, or the name
        // given here could differ from the format used to read the record.
        if (objFormato->booIdentificarRegistro(p_strReg)) return objFormato->strNombre();
    }
    return QString();
}

bool clsProcesadorFicheros::booFTO_COL(const QString& p_strRegistro, ColValores& p_Datos) const {
    // Emptied before identification, so an unidentified record leaves an empty list.
    // TratarFicheroDatos depends on this, since it looks at the count and not at the result.
    p_Datos.Clear();
    const auto objFormato = objIdentificarFormato(p_strRegistro);
    if (!objFormato) return false;
    return objFormato->booObtenerValorCampoTabla(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booDescomponerRegistroDatos(const QString& p_strRegistro, ColValores& p_Datos) const {
    return booFTO_COL(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booFTO_CamposValoresCOL(const QString& p_strRegistro, ColPares& p_Datos,
                                                    const QString& p_strFormato) const {
    // The name of an identified format ends in this copy and is not handed back, unlike in
    // booFTO_MAC and booFTO_MAO.
    QString strFormato = p_strFormato;
    const auto objFormato = objFormatoPedido(p_strRegistro, strFormato,
                                             !p_strFormato.isEmpty(), QStringLiteral("FTO_Campos ValoresCOL"));
    if (!objFormato) return false;
    return objFormato->booFTO_CamposValoresCOL(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booFTO_MAC(const QString& p_strRegistro, Mascara& p_Datos, QString& p_strFormato) const {
    p_Datos.Clear();
    // An empty p_strFormato comes back holding the name found. Passed again unchanged, it names
    // the format for the next record and no identification takes place.
    const auto objFormato = objFormatoPedido(p_strRegistro, p_strFormato,
                                             !p_strFormato.isEmpty(), QStringLiteral("FTO_MAC"));
    if (!objFormato) return false;
    return objFormato->booCargar_Maestro(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booFTO_MAO(const QString& p_strRegistro, ColValores& p_Datos, QString& p_strFormato) const {
    p_Datos.Clear();
    // A name made only of blanks counts as missing here, so the record is identified, whereas
    // booFTO_MAC would look such a name up.
    const auto objFormato = objFormatoPedido(p_strRegistro, p_strFormato,
                                             !plataforma::booBlanco(p_strFormato), QStringLiteral("FTO_MAO"));
    if (!objFormato) return false;
    return objFormato->booCargar_Maestro(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booFTO_MAP(const QString& p_strRegistro, ColPares& p_Datos) const {
    p_Datos.Clear();
    const auto objFormato = objIdentificarFormato(p_strRegistro);
    if (!objFormato) return false;
    return objFormato->booCargar_Maestro(p_strRegistro, p_Datos);
}

QString clsProcesadorFicheros::strFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                   const QString& p_strTabla, int p_intNumFila,
                                                   const QString& p_strFormato) const {
    std::shared_ptr<ClsFormato> objFormato;
    if (!p_strFormato.isEmpty()) {
        objFormato = objFormatoNombrado(p_strFormato);
        if (!objFormato) {
            Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), kTituloExtraer);
            return QString();
        }
    } else {
        objFormato = objIdentificarFormato(p_strRegistro);
        // No notice is given for a record that no format identifies. The empty text then reads as
        // zero in the numeric readers and as false in the flag reader, so those results do not
        // prove that the field was there.
        if (!objFormato) return QString();
    }
    return objFormato->strExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
}

qint32 clsProcesadorFicheros::lngNumFilasTabla(const QString& p_strFormato, const QString& p_strTabla) const {
    // An empty name has a notice of its own and is not looked up. Both failures return 0, so a
    // caller cannot tell them from a count of zero by the result alone.
    if (p_strFormato.isEmpty()) {
        Avisar(QStringLiteral("Nombre de Formato vácio"), QStringLiteral("Número Filas Tabla"));
        return 0;
    }
    const auto objFormato = objFormatoNombrado(p_strFormato);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Número Filas Tabla "));
        return 0;
    }
    return objFormato->lngNumFilasTabla(p_strTabla);
}

QString clsProcesadorFicheros::strExtraerRecortado(const QString& p_strRegistro, const QString& p_strNombre,
                                                   const QString& p_strTabla, int p_intNumFila) const {
    // Trimming lets the typed readers treat a field filled with blanks as an empty one.
    return plataforma::strRecortar(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
}

qint32 clsProcesadorFicheros::lngFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                  const QString& p_strTabla, int p_intNumFila) const {
    QString strTexto = strExtraerRecortado(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
    // An empty field is read as zero without a notice; only text that is there and is not a number
    // gives a type notice.
    if (strTexto.isEmpty()) strTexto = QStringLiteral("0");
    double dblValor = 0;
    if (!plataforma::regional::booLeerNumero(strTexto, &dblValor)) {
        Avisar(plataforma::strFallo(plataforma::fallo::kTipos), kTituloExtraer);
        return 0;
    }
    // Rounding comes before the range check because it can carry a value over the limit:
    // 2147483647.6 rounded up to 2147483648 no longer fits.
    dblValor = Conversiones::dblRedondearPar(dblValor);
    // The check must come before the cast, since converting a double outside the range of qint32
    // is undefined in C++.
    if (dblValor < std::numeric_limits<qint32>::min() || dblValor > std::numeric_limits<qint32>::max()) {
        Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), kTituloExtraer);
        return 0;
    }
    return static_cast<qint32>(dblValor);
}

bool clsProcesadorFicheros::booFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                const QString& p_strTabla, int p_intNumFila) const {
    // Upper case comes first, so "s" and "x" count as true as well. Any other text, the empty one
    // included, is false without a notice.
    const QString strTexto = plataforma::strMayusculas(strExtraerRecortado(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
    return strTexto == QLatin1String("S") || strTexto == QLatin1String("X");
}

plataforma::Moneda clsProcesadorFicheros::curFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                              const QString& p_strTabla, int p_intNumFila,
                                                              bool p_booImporte) const {
    QString strTexto = strExtraerRecortado(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
    if (strTexto.isEmpty()) strTexto = QStringLiteral("0");
    plataforma::Moneda curValor;
    if (!plataforma::regional::booLeerMoneda(strTexto, &curValor)) {
        Avisar(plataforma::strFallo(plataforma::fallo::kTipos), kTituloExtraer);
        return plataforma::Moneda();
    }
    // With p_booImporte the field holds hundredths without a separator, so 12345 becomes 123.45.
    // Zero needs no division.
    if (p_booImporte && !curValor.booCero()) curValor.booDividir(plataforma::Moneda::desdeEntero(100), &curValor);
    return curValor;
}

plataforma::Moneda clsProcesadorFicheros::curFTO_ExtraerCampoDecimal(const QString& p_strRegistro, const QString& p_strNombre,
                                                                     const QString& p_strTabla, int p_intNumFila) const {
    // The point is the decimal separator whatever the regional settings; any number of decimals is
    // taken, beyond four rounded as currency rounds.
    static const QRegularExpression reDecimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    QString strTexto = strExtraerRecortado(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
    // This default has the form that the pattern accepts, so an empty field passes the same checks
    // as any other and gives zero.
    if (strTexto.isEmpty()) strTexto = QStringLiteral("+0.000");
    plataforma::Moneda curValor;
    // The pattern is tested on the text as it stands, so "12.5", "12." and ".5" pass, while "."
    // and "1,5" are refused. Only then is the point changed to the regional separator that
    // booLeerMoneda expects: where that is a comma, "12.5" is read as "12,5". The order matters,
    // because after the change the pattern would refuse the text. The replacement works on a copy,
    // so strTexto itself keeps its point.
    if (!reDecimal.match(strTexto).hasMatch()
        || !plataforma::regional::booLeerMoneda(QString(strTexto).replace(QLatin1Char('.'), plataforma::regional::kSeparadorDecimal),
                                                &curValor)) {
        Avisar(plataforma::strFallo(plataforma::fallo::kTipos), kTituloExtraer);
        return plataforma::Moneda();
    }
    return curValor;
}

}  // namespace gestor_ficheros
