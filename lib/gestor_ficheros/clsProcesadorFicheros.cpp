// The registry: loading a definition file, the accessors of the loaded formats and the export forms.
#include "clsProcesadorFicheros.h"

#include "plataforma/ConversionRegional.h"
#include "ErroresEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/LecturaDispositivo.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QFile>

namespace gestor_ficheros {

namespace {

// Number of columns asked of booFSP_COL for each definition line; table headers and field lines
// share this one layout.
constexpr int kColumnasDefinicion = 14;

// The lines of a text in Windows-1252, ended by CR LF, a lone CR or a lone LF.
QStringList lstLineas(const QByteArray& p_bytDatos) {
    QString strTexto = plataforma::strDe1252(p_bytDatos);
    // CR LF has to be folded first. Replacing lone CRs before it would turn each CR LF into two
    // line ends, and the extra blank lines would falsify the line numbers shown in the limit
    // notices.
    strTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lst = strTexto.split(QLatin1Char('\n'));
    // A closing line end leaves one empty piece after the split, which is no line. One piece at
    // most is dropped: "a", CR LF, CR LF still gives "a" and a blank line, while an empty file
    // gives no lines.
    if (!lst.isEmpty() && lst.last().isEmpty()) lst.removeLast();
    return lst;
}

}  // namespace

clsProcesadorFicheros::clsProcesadorFicheros() = default;
clsProcesadorFicheros::~clsProcesadorFicheros() = default;

QString clsProcesadorFicheros::strNombreFormato(int p_intFormato) const {
    const auto* p = m_colFormatos.Item(p_intFormato);
    return p ? (*p)->strNombre() : QString();
}

// Gives null without a notice when the name is not loaded; each caller decides whether to report
// it. The result shares ownership, so the format outlives its removal from the registry while a
// caller holds it.
std::shared_ptr<ClsFormato> clsProcesadorFicheros::objFormatoNombrado(const QString& p_strFormato) const {
    const auto* p = m_colFormatos.Item(p_strFormato);
    return p ? *p : nullptr;
}

qint32 clsProcesadorFicheros::lngLongitudCampo(const QString& p_strFormato, const QString& p_strTabla,
                                               const QString& p_strCampo) const {
    const auto objFormato = objFormatoNombrado(p_strFormato);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Longitud Campo"));
        return 0;
    }
    return objFormato->lngLongitudCampo(p_strTabla, p_strCampo);
}

qint32 clsProcesadorFicheros::lngContadorCampo(const QString& p_strFormato, const QString& p_strCampo) const {
    const auto objFormato = objFormatoNombrado(p_strFormato);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Contador Campo"));
        return 0;
    }
    return objFormato->lngContadorCampo(p_strCampo);
}

// --- export value forms -----------------------------------------------------------------------------

QString clsProcesadorFicheros::strCUR_FIC(plataforma::Moneda p_curValor, int p_intDecimal,
                                          const QString& p_strSeparadorDecimales, bool /*p_booConsigno*/) const {
    // A negative number of decimals is refused up front, because the scaling loops and the
    // separator position below count on 0 or more.
    if (p_intDecimal < 0) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("strCUR_FIC"));
        return QString();
    }
    const bool booNegativo = p_curValor.lngEscalado() < 0;
    // Widened to 128 bits before the sign is dropped, so that even the lowest 64-bit amount has a
    // positive counterpart. The digits are worked out unsigned and the minus is put back at the
    // end.
    __int128 llValor = p_curValor.lngEscalado();
    if (booNegativo) llValor = -llValor;
    // The amount in units of the last decimal asked for, halves away from zero.
    __int128 llUnidades = llValor;
    int intExtra = 0;
    if (p_intDecimal < 4) {
        // The scaled amount has four implied decimals, so each decimal not wanted is a factor of
        // ten. For 123456 (12.3456) with 2 decimals the divisor is 100 and (123456 + 50) / 100
        // gives 1235 units, later split by llEscala 100 into 12 and 35.
        __int128 llDivisor = 1;
        for (int i = p_intDecimal; i < 4; ++i) llDivisor *= 10;
        llUnidades = (llValor + llDivisor / 2) / llDivisor;
    } else {
        // Decimals beyond the fourth hold no information and are appended as zeros: 123456 with 6
        // decimals keeps its units, splits into 12 and 3456, and gets two zeros for "345600".
        intExtra = p_intDecimal - 4;
    }
    __int128 llEscala = 1;
    for (int i = 0; i < (p_intDecimal < 4 ? p_intDecimal : 4); ++i) llEscala *= 10;
    const qint64 llEntera = static_cast<qint64>(llUnidades / llEscala);
    const qint64 llFraccion = static_cast<qint64>(llUnidades % llEscala);
    // The fraction is padded on the left because the number drops leading zeros: 5 hundredths must
    // read "05", not "5".
    QString strDecimales = p_intDecimal == 0 ? QString()
                                             : QString::number(llFraccion).rightJustified(p_intDecimal - intExtra, QLatin1Char('0'))
                                                   + QString(intExtra, QLatin1Char('0'));
    QString strTexto = QString::number(llEntera) + plataforma::regional::kSeparadorDecimal + strDecimales;
    // Just the first character of the caller's separator is used, and it overwrites the regional
    // one. Counting from the end finds it: in "12.35" with 2 decimals the index is 5 - 2 - 1 = 2.
    // With 0 decimals no digits follow, and the separator is the last character.
    if (!p_strSeparadorDecimales.isEmpty()) strTexto[strTexto.size() - p_intDecimal - 1] = p_strSeparadorDecimales[0];
    return booNegativo ? QLatin1Char('-') + strTexto : strTexto;
}

QString clsProcesadorFicheros::strLNG_FIC(qint32 p_lngValor) const { return QString::number(p_lngValor); }

QString clsProcesadorFicheros::strBOO_FIC_SN(bool p_booValor) const {
    return p_booValor ? QStringLiteral("S") : QStringLiteral("N");
}

QString clsProcesadorFicheros::strBOO_FIC_X(bool p_booValor) const {
    return p_booValor ? QStringLiteral("X") : QStringLiteral(" ");
}

// --- lists of formats -------------------------------------------------------------------------------

bool clsProcesadorFicheros::booFormat_Con_Sin_Tabla(ColPares& p_Datos) const {
    p_Datos.Clear();
    bool booOk = true;
    for (const auto& objFormato : m_colFormatos) {
        // A format that fails does not end the loop; the remaining ones are still asked, and false
        // means that at least one failed.
        if (!objFormato->booExiste_Si_No_Tabla(p_Datos)) booOk = false;
    }
    return booOk;
}

bool clsProcesadorFicheros::booGridCampos_Formato(const QString& p_strFormato, ColTextos& p_Lista) const {
    const auto objFormato = objFormatoNombrado(p_strFormato);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Grid Campos"));
        return false;
    }
    return objFormato->booGridCampos(p_Lista);
}

void clsProcesadorFicheros::ResumenFormatos(ColTextos& p_Lista) const {
    p_Lista.Clear();
    // All formats receive the same list in load order, and their individual results are not passed
    // on. The list is emptied once, before the loop, whereas booGridCampos_Formato hands the
    // caller's list on without emptying it.
    for (const auto& objFormato : m_colFormatos) objFormato->booGridCampos(p_Lista);
}

void clsProcesadorFicheros::ColeccionFormato(ColTextos& p_Datos) const {
    p_Datos.Clear();
    for (const auto& objFormato : m_colFormatos) p_Datos.Add(objFormato->strNombre());
}

// Asked of a temporary field, so the list is available with no definition loaded.
void clsProcesadorFicheros::ListaTiposDeCampo(ColTextos& p_Col) const { ClsCampo().ObtenerListaTipos(p_Col); }

bool clsProcesadorFicheros::booValidarCampo(const Mascara& p_Datos, ColPares& p_Errores, const QString& p_strCampo) const {
    // The format is chosen by the "FOR_NOM" entry of the data. When that entry is absent or names
    // no loaded format the result is false without a notice, and p_Errores stays as it was, so an
    // empty error list does not mean a valid field.
    const QString* pstrFormato = p_Datos.Item(QStringLiteral("FOR_NOM"));
    const auto objFormato = pstrFormato ? objFormatoNombrado(*pstrFormato) : nullptr;
    if (!objFormato) return false;
    return objFormato->booValidarCampo(p_Datos, p_Errores, p_strCampo);
}

void clsProcesadorFicheros::ObtenerDatosFormato(const QString& p_strFormato, ColFilasDatos& p_Datos) const {
    const auto objFormato = objFormatoNombrado(p_strFormato);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Obtener Datos Formato"));
        return;
    }
    objFormato->ObtenerDatosFormato(p_Datos);
}

// --- loading ----------------------------------------------------------------------------------------

bool clsProcesadorFicheros::booAgregarFormato(const QString& p_strFormato) {
    auto objFormato = std::make_shared<ClsFormato>();
    objFormato->strNombre(p_strFormato);
    if (objFormato->strNombre().isEmpty()) return false;
    // The key is the name as the format holds it, not the argument. It is copied out beforehand
    // because the next call moves objFormato away, and the order in which arguments are evaluated
    // is not fixed.
    const QString strClave = objFormato->strNombre();
    if (!m_colFormatos.Add(std::move(objFormato), strClave)) {
        Avisar(QStringLiteral("Ya hay un formato con el mismo código"), QStringLiteral("Error del Formato"));
        return false;
    }
    return true;
}

bool clsProcesadorFicheros::booTratarFicheroFor(const QString& p_strFichero) {
    // An empty name is turned away before the load starts, so the formats already in the registry
    // stay.
    if (p_strFichero.isEmpty()) {
        Avisar(QStringLiteral("No se pueden abrir el fichero '") + p_strFichero + QStringLiteral(" ' nombre Vacío"),
                   QStringLiteral("Guardar Cambios"));
        return false;
    }
    return booFormatos_Cargar(p_strFichero);
}

bool clsProcesadorFicheros::booFormatos_Cargar(const QString& p_strFichero) {
    // The old registry is given up before the file is even opened: a file that cannot be read
    // leaves no formats and no remembered name.
    m_strFicheroCargado.clear();
    m_colFormatos.Clear();
    QFile fichero(plataforma::strRutaLocal(p_strFichero));
    if (!fichero.open(QIODevice::ReadOnly)) {
        Avisar(fichero.exists() ? plataforma::strFallo(plataforma::fallo::kAccesoFichero) : plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado), QStringLiteral("Carga Formatos"));
        return false;
    }
    if (!booFormatos_Cargar(fichero)) return false;
    // Set after the device overload returns, since that one clears the name too. The path is kept
    // as the caller gave it, not in its local form. A load straight from a device leaves the name
    // empty.
    m_strFicheroCargado = p_strFichero;
    return true;
}

bool clsProcesadorFicheros::booFormatos_Cargar(QIODevice& p_dispositivo) {
    m_strFicheroCargado.clear();
    m_colFormatos.Clear();
    // The device must already be open for reading; it is neither opened nor closed here.
    if (!p_dispositivo.isReadable()) {
        Avisar(plataforma::strFallo(plataforma::fallo::kAccesoFichero), QStringLiteral("Carga Formatos"));
        return false;
    }
    QByteArray bytDatos;
    if (!plataforma::booLeerTodo(p_dispositivo, &bytDatos)) {
        Avisar(plataforma::strFallo(plataforma::fallo::kEscritura), QStringLiteral("Carga Formatos"));
        return false;
    }

    // These two carry the state from line to line: the format being filled, and the table still
    // waiting for fields. While a table is open, a field line belongs to it; otherwise the line
    // goes to the format itself.
    std::shared_ptr<ClsFormato> objFormato;
    std::shared_ptr<clsTabla> objTablaAbierta;
    // Reads the open table, so it may be called only while objTablaAbierta is set.
    auto strAvisoTabla = [&] {
        return QStringLiteral("La tabla") + objTablaAbierta->strNombre() + QStringLiteral("no ha sido cargado correctamente");
    };
    ColTextos colColumnas;
    const QStringList lstLineasDefinicion = lstLineas(bytDatos);
    qsizetype lngLinea = 0;
    // A definition beyond the limits stops the load, naming the line that crosses them.
    auto booFueraDeLimites = [&](const QString& p_strQue, const QString& p_strLinea) {
        Avisar(p_strQue + QStringLiteral("\nLínea ") + QString::number(lngLinea) + QStringLiteral(": ") +
                   plataforma::strRecortar(p_strLinea),
               QStringLiteral("Carga Formatos"));
        // The limit notices empty the registry, but other failures in the loop return with the
        // formats read so far still in it. Callers have to go by the result, not by the number of
        // formats.
        m_colFormatos.Clear();
        return false;
    };
    // The record length of the format being read, added up line by line, and whether the open table
    // is one of its elements (a table refused by the format takes no room in it).
    qint64 llLongitudFormato = 0;
    bool booTablaEnFormato = false;
    for (const QString& strLinea : lstLineasDefinicion) {
        ++lngLinea;
        if (plataforma::booBlanco(strLinea)) continue;
        // Columns 1 and 2 are dereferenced unchecked below, which relies on a successful split
        // having filled them.
        if (!booFSP_COL(strLinea, colColumnas, m_strSeparador, kColumnasDefinicion)) return false;
        const QString strFormatoLinea = plataforma::strMayusculas(*colColumnas.Item(1));
        if (strFormatoLinea.isEmpty()) continue;

        // A change of name starts a new format, so the lines of one format must stand together.
        // With lines for A, B and A again, the third tries to add A a second time and the load
        // stops with the duplicate notice.
        if (!objFormato || strFormatoLinea != objFormato->strNombre()) {
            if (objTablaAbierta) {
                Avisar(strAvisoTabla(), QStringLiteral("Preocesador Ficheros"));
                return false;
            }
            if (!booAgregarFormato(strFormatoLinea)) return false;
            objFormato = *m_colFormatos.Item(m_colFormatos.Count());
            llLongitudFormato = 0;
        }

        if (plataforma::strMayusculas(*colColumnas.Item(2)) == QLatin1String("TAB")) {
            auto objTabla = std::make_shared<clsTabla>();
            objTabla->AsignarPropiedades(colColumnas);
            // Checked before the table joins the format, because the row count multiplies the
            // length of each of its fields further down.
            if (objTabla->lngFilas() < 0 || objTabla->lngFilas() > kFilasMaximasTabla)
                return booFueraDeLimites(QStringLiteral("La tabla ") + objTabla->strNombre() + QStringLiteral(" declara ") +
                                             QString::number(objTabla->lngFilas()) +
                                             QStringLiteral(" filas; una tabla admite de 0 a ") +
                                             QString::number(kFilasMaximasTabla) + QLatin1Char('.'),
                                         strLinea);
            // The element count before and after the call tells whether the format took the table.
            const int lngElementos = objFormato->colCampos().Count();
            objFormato->AgregarTabla(objTabla);
            booTablaEnFormato = objFormato->colCampos().Count() > lngElementos;
            // A table without a name is not held open, so the lines after it are read as plain
            // fields of the format.
            objTablaAbierta = objTabla->strNombre().isEmpty() ? nullptr : objTabla;
        } else if (objTablaAbierta) {
            // A table that expects nothing more refuses the line with its notice and closes.
            const int lngCampos = objTablaAbierta->lngCampos();
            // A table refused by its format (its name was taken) still takes its lines, which go nowhere.
            if (booTablaEnFormato) {
                // Required by the call but not read afterwards; intCamposEsperados decides below
                // when the table closes, for accepted and refused tables alike.
                qint16 intRestantes = 0;
                objFormato->AgregarCampoTabla(objTablaAbierta->strNombre(), colColumnas, intRestantes);
            } else {
                objTablaAbierta->AgregarCampo(colColumnas, false);
            }
            if (booTablaEnFormato && objTablaAbierta->lngCampos() > lngCampos)
                llLongitudFormato += qint64(objTablaAbierta->lngFilas()) *
                                     (*objTablaAbierta->colCampos().Item(objTablaAbierta->lngCampos()))->lngLongRealCampo();
            if (objTablaAbierta->intCamposEsperados() <= 0) objTablaAbierta.reset();
        } else {
            const int lngElementos = objFormato->colCampos().Count();
            if (objFormato->booAgregarCampo(colColumnas, false) && objFormato->colCampos().Count() > lngElementos) {
                // The new element is the last one, at the 1-based position lngElementos + 1. The
                // format's elements may be tables as well as fields, hence the cast before its
                // length is read.
                if (const auto* pCampo = dynamic_cast<const ClsCampo*>(objFormato->colCampos().Item(lngElementos + 1)->get()))
                    llLongitudFormato += pCampo->lngLongRealCampo();
            }
        }
        // A table field counts once per row: 10 characters in a table of 20 rows add 200, as a
        // plain field they add 10. Testing after each line stops the load at the line that crosses
        // the limit.
        if (llLongitudFormato > kLongitudMaximaRegistro)
            return booFueraDeLimites(QStringLiteral("El registro del formato ") + objFormato->strNombre() +
                                         QStringLiteral(" pasa de ") + QString::number(kLongitudMaximaRegistro) +
                                         QStringLiteral(" caracteres."),
                                     strLinea);
    }
    // The check made on a change of format does not reach the last table of the file, so it is
    // repeated after the loop.
    if (objTablaAbierta) {
        Avisar(strAvisoTabla(), QStringLiteral("Procesador Ficheros"));
        return false;
    }
    // A second pass, run when every format has all its elements and no table is left open. One
    // format that fails here fails the whole load.
    for (const auto& objFormatoLayout : m_colFormatos) {
        if (!objFormatoLayout->booAgregar_LngIni_Campos()) return false;
    }
    return true;
}

}  // namespace gestor_ficheros
