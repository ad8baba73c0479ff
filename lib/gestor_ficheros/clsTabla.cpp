/*
 * Handles a group of fields that repeats for a number of rows inside a record. AsignarPropiedades
 * takes the name, the row count and the expected field count from a definition line, AgregarCampo
 * then adds the fields, and booAgregar_LngIni_Campos places them, which has to happen before
 * values are read by position. The reading, writing and checking methods walk the rows from 1 to
 * m_lngFilas and, inside a row, the fields in collection order, leaving the real work to ClsCampo.
 * With zero or negative rows those loops do nothing.
 */
#include "clsTabla.h"

#include "Conversiones.h"
#include "ErroresEjecucion.h"
#include "ModFunction.h"
#include "plataforma/Textos.h"

#include <limits>

namespace gestor_ficheros {

void clsTabla::strNombre(const QString& p_strNombre) {
    // The trimmed upper-case form is also the key under which AgregarValorFichero looks for the
    // rows, so the data must use it too.
    m_strNombre = plataforma::strMayusculas(plataforma::strRecortar(p_strNombre));
}

qint32 clsTabla::lngLongitudFila() const {
    qint32 lng = 0;
    // Adds the width a field really takes in the record, markers included: an NE+ field declared
    // with 9 counts 13.
    for (const auto& campo : m_colCampos) lng += campo->lngLongRealCampo();
    return lng;
}

qint32 clsTabla::lngLongRealTabla() const {
    // Multiplies in 64 bits so that the range check sees the true product. 100000 characters by
    // 30000 rows is 3000000000, which does not fit in 32 bits and gives 0 without a notice.
    const qint64 ll = qint64(lngLongitudFila()) * m_lngFilas;
    if (ll < std::numeric_limits<qint32>::min() || ll > std::numeric_limits<qint32>::max()) return 0;
    return static_cast<qint32>(ll);
}

qint32 clsTabla::lngLongitudCampo(const QString& p_strCampo) const {
    const auto* pCampo = m_colCampos.Item(p_strCampo);
    if (!pCampo) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Longitud Campo"));
        return 0;
    }
    // The declared length, without the markers that lngLongitudFila counts.
    return (*pCampo)->intLongCampo();
}

QString clsTabla::strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo) const {
    const auto* pCampo = m_colCampos.Item(p_strCampo);
    if (!pCampo) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Extraer Campo"));
        return QString();
    }
    QString strValor;
    // Each pass overwrites the one before, so with 3 rows the text of row 3 is returned, and
    // without rows an empty text.
    for (qint32 lngFila = 1; lngFila <= m_lngFilas; ++lngFila) strValor = (*pCampo)->strExtraerValor(p_strRegistro, lngFila);
    return strValor;
}

void clsTabla::AsignarPropiedades(const Mascara& p_Datos) {
    // Columns 3 to 5 are read in the order in which booFicheroFormato writes them after the format
    // and "TAB": name, rows, number of fields.
    const QString* pstrNombre = p_Datos.Item(3);
    const QString* pstrFilas = p_Datos.Item(4);
    const QString* pstrCampos = p_Datos.Item(5);
    // One notice covers any number of missing columns; those that are present are still applied
    // below.
    if (!pstrNombre || !pstrFilas || !pstrCampos) Avisar(plataforma::strFallo(plataforma::fallo::kSubindice), QStringLiteral("Asignar Propiedades"));
    qint64 llFilas = 0;
    // Set to 0 first, so a row count that is missing, unreadable or out of range leaves a table
    // without rows.
    m_lngFilas = 0;
    if (pstrFilas && Conversiones::booLeerEntero(*pstrFilas, &llFilas)) {
        if (llFilas < std::numeric_limits<qint32>::min() || llFilas > std::numeric_limits<qint32>::max())
            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("Asignar Propiedades"));
        else
            m_lngFilas = static_cast<qint32>(llFilas);
    }
    if (pstrNombre) strNombre(*pstrNombre);
    if (pstrCampos) {
        const double dblCampos = Conversiones::dblRedondearPar(plataforma::dblVal(*pstrCampos));
        // Checked against the 16-bit range although the member has 32 bits, so 40000 gives the
        // overflow notice. The check comes before the cast because converting a double that does
        // not fit is undefined.
        if (dblCampos < std::numeric_limits<qint16>::min() || dblCampos > std::numeric_limits<qint16>::max())
            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("Asignar Propiedades"));
        else
            m_intCamposEsperados = static_cast<qint32>(dblCampos);
    }
}

void clsTabla::AgregarCampo(const Mascara& p_Datos, bool p_booConClave) {
    // The count falls with each field taken: a table that expects 2 fields accepts two calls, and
    // the third only gives the notice.
    if (m_intCamposEsperados <= 0) {
        Avisar(QStringLiteral("La tabla '") + m_strNombre + QStringLiteral("' ya tiene los campos que necesita."),
                   QStringLiteral("Gestor Ficheros"));
        return;
    }
    auto campo = std::make_shared<ClsCampo>();
    campo->AsignarPropiedades(p_Datos, p_booConClave);
    // Read before the move below: after it, campo no longer holds the field.
    const QString strClave = campo->strNombreCampo();
    if (!m_colCampos.Add(std::move(campo), strClave))
        Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Agregar Campo"));
    // Lowered even when the key was refused, so a repeated name still uses up one of the expected
    // lines.
    --m_intCamposEsperados;
}

bool clsTabla::booAgregar_LngIni_Campos(qint32& p_lngInicial) {
    // Needed before the first field is placed, because a field finds its later rows by adding
    // multiples of this length.
    const qint32 lngLongitud = lngLongitudFila();
    qint32 lngPosicion = p_lngInicial;
    for (const auto& campo : m_colCampos) {
        // lngPosicion moves past each field and so gives the start of the next. It is a copy: on
        // failure the caller's position stays as it was, though the fields already placed keep
        // their new positions.
        if (!campo->booAgregar_LngIni_Campos(true, lngPosicion, lngLongitud)) return false;
    }
    if (m_colCampos.Count() == 0) {
        // No first field to measure from: the table takes no room.
        Avisar(plataforma::strFallo(plataforma::fallo::kSubindice), QStringLiteral("Longitud Inicial Campo"));
        return true;
    }
    // With the first field at 50, a row length of 12 and 3 rows, the next free position is 50 + 3
    // * 12 = 86.
    p_lngInicial = (*m_colCampos.Item(1))->lngPosicionInicial(1) + m_lngFilas * lngLongitud;
    return true;
}

bool clsTabla::booObtenerValorCampo(const QString& p_strRegistro, ColValores& p_Datos) const {
    bool booOk = true;
    for (qint32 lngFila = 1; lngFila <= m_lngFilas; ++lngFila) {
        auto colFila = std::make_shared<ColValores>();
        for (const auto& campo : m_colCampos) {
            // A failing field only turns the result to false; the remaining fields and rows are
            // still read.
            if (!campo->booLlenarColeccion(p_strRegistro, lngFila, *colFila)) booOk = false;
        }
        // Rows without values are left out, so an index in p_Datos need not be the row number.
        if (colFila->Count() > 0) p_Datos.Add(ValorFichero(std::move(colFila)));
    }
    return booOk;
}

bool clsTabla::booFTO_CamposValoresCOL(const QString& p_strRegistro, ColPares& p_Datos) const {
    bool booOk = true;
    for (qint32 lngFila = 1; lngFila <= m_lngFilas; ++lngFila) {
        for (const auto& campo : m_colCampos) {
            // The pairs of all rows go into the same collection, with no sub-list to separate
            // them.
            if (!campo->booFTO_CamposValoresCOL(p_strRegistro, lngFila, p_Datos)) booOk = false;
        }
    }
    return booOk;
}

bool clsTabla::booCargar_Maestro(const QString& p_strRegistro, ColValores& p_Maestro) const {
    bool booOk = true;
    for (qint32 lngFila = 1; lngFila <= m_lngFilas; ++lngFila) {
        auto colFila = std::make_shared<ColValores>();
        for (const auto& campo : m_colCampos) {
            if (!campo->booCargar_Maestro(p_strRegistro, lngFila, *colFila)) {
                booOk = false;
                // Leaves only the field loop: what this row gathered before the failure is still
                // appended, and the next row is still read.
                break;
            }
        }
        if (colFila->Count() > 0) p_Maestro.Add(ValorFichero(std::move(colFila)));
    }
    return booOk;
}

bool clsTabla::booLstbox_Maestro(ColValores& p_Datos, ColTextos& p_colLst, QString& p_strObjeto) const {
    bool booOk = true;
    for (qint32 lngFila = 1; lngFila <= m_lngFilas; ++lngFila) {
        for (const auto& campo : m_colCampos) {
            // The field is not told the row, so any difference between passes has to come through
            // the three shared references.
            if (!campo->booLstbox_Maestro(p_Datos, p_colLst, p_strObjeto)) {
                booOk = false;
                break;
            }
        }
    }
    return booOk;
}

QString clsTabla::strValorFichero(const ColValores* p_Datos, const QString& /*p_strMa*/, bool* p_pbooRechazado) const {
    QString strTexto;
    AgregarValorFichero(strTexto, p_Datos, p_pbooRechazado);
    return strTexto;
}

void clsTabla::AgregarValorFichero(QString& p_strRegistro, const ColValores* p_Datos, bool* p_pbooRechazado) const {
    // The rows are looked up by table name, then by row number, then by field name. Without a
    // collection under the table name nothing is appended, and the record stays shorter by the
    // whole table.
    const ValorFichero* pFilas = p_Datos ? p_Datos->Item(m_strNombre) : nullptr;
    if (!pFilas || !pFilas->booColeccion()) {
        Avisar(QStringLiteral("No se encuentra la Tabla '") + m_strNombre + QStringLiteral("' en el objeto '") + m_strNombre
                       + QStringLiteral("'."),
                   QStringLiteral("Valor Fichero"));
        return;
    }
    // Used for a row that is missing or is not a collection: its fields are still called, with
    // nothing to find, instead of being skipped.
    const ColValores colVacia;
    for (qint32 lngFila = 1; lngFila <= m_lngFilas; ++lngFila) {
        const ValorFichero* pFila = pFilas->col()->Item(lngFila);
        const ColValores& colFila = pFila && pFila->booColeccion() ? *pFila->col() : colVacia;
        for (const auto& campo : m_colCampos) campo->AgregarValorFichero_PorNombre(p_strRegistro, colFila, p_pbooRechazado);
    }
}

bool clsTabla::booVerificarRegistro(const QString& p_strRegistro, int /*p_intFila*/, ColTextos& p_Errores,
                                    clsInformeErrores* p_objInforme) const {
    bool booOk = true;
    for (qint32 lngFila = 1; lngFila <= m_lngFilas; ++lngFila) {
        for (const auto& campo : m_colCampos) {
            // No early exit, so one call gathers the findings of the whole table. The row argument
            // is ignored because the table goes through its own rows.
            if (!campo->booVerificarRegistro(p_strRegistro, lngFila, p_Errores, p_objInforme)) booOk = false;
        }
    }
    return booOk;
}

void clsTabla::ObtenerInforme(ColTextos& p_Datos, int& p_intNumCampo) const {
    for (qint32 lngFila = 1; lngFila <= m_lngFilas; ++lngFila) {
        for (const auto& campo : m_colCampos) {
            // The counter belongs to the caller and runs on across rows: 2 rows of 3 fields
            // starting from 0 get the numbers 1 to 6.
            ++p_intNumCampo;
            campo->ObtenerInforme(lngFila, p_Datos, p_intNumCampo);
        }
    }
}

void clsTabla::ObtenerDatosTabla(ColFilasDatos& p_Datos, int& p_intNumCampo, const QString& p_strRegistro) const {
    for (qint32 lngFila = 1; lngFila <= m_lngFilas; ++lngFila) {
        for (const auto& campo : m_colCampos) {
            ++p_intNumCampo;
            plataforma::Coleccion<plataforma::Variante> colFila;
            // The whole record text goes in as the first item, before the field is given the
            // collection. Each field of each row yields its own entry in p_Datos.
            colFila.Add(plataforma::Variante(p_strRegistro));
            campo->ObtenerDatosCampo(p_intNumCampo, lngFila, colFila);
            p_Datos.Add(std::move(colFila));
        }
    }
}

bool clsTabla::booFicheroFormato(const QString& p_strFormato, const QString& p_strSeparador, ColTextos& p_Datos) const {
    const QString strBlanco = QStringLiteral(" ");
    // The last column is the number of fields really held, not m_intCamposEsperados, which has
    // been counted down while they were added.
    p_Datos.Add(strBlanco + ModFunction::strAjustarTexto(5, p_strFormato, false) + p_strSeparador + strBlanco
                + ModFunction::strAjustarTexto(4, QStringLiteral("TAB"), false) + p_strSeparador + strBlanco
                + ModFunction::strAjustarTexto(32, m_strNombre, false) + p_strSeparador + strBlanco
                + ModFunction::strAjustarNumero(m_lngFilas, 3) + strBlanco + p_strSeparador + strBlanco
                + ModFunction::strAjustarNumero(lngCampos(), 2));
    for (const auto& campo : m_colCampos) {
        // On failure the lines already added stay in p_Datos.
        if (!campo->booFicheroFormato(p_strFormato, p_strSeparador, p_Datos)) return false;
    }
    return true;
}

}  // namespace gestor_ficheros
