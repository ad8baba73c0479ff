/*
 * Holds one record type as an ordered collection of fields and works through them to load, save,
 * decompose, identify and validate. The fields handle single values; this code adds the keys, the
 * numbers and the order. Field numbers, record length and the key-field index are derived from
 * m_colCampos by GenerarDatosCalculados, which loading calls itself. Identification reads that
 * index and the saving of one field uses those numbers, so both depend on an up-to-date rebuild.
 */
#include "clsFPFormato.h"

#include "BFG_FINI.h"
#include "Conversiones.h"
#include "ErroresEjecucion.h"
#include "plataforma/FallosEjecucion.h"

#include <algorithm>
#include <limits>

namespace gestor_ficheros {

namespace {

void AvisarFallo(qint16 p_intFallo, const QString& p_strTitulo) { Avisar(plataforma::strFallo(p_intFallo), p_strTitulo); }

}  // namespace

QString clsFPFormato::strClaveFormatoINI() const {
    return QStringLiteral("Formato") + clsFPCampo::strNumeroSeccion(m_lngNumero);
}

// The number is stored first because strClaveFormatoINI builds the section name from it, and the
// fields are then written under that section.
bool clsFPFormato::booGuardar(const QString& p_strFichero, qint32 p_lngNumero) {
    m_lngNumero = p_lngNumero;
    const QString strSeccion = strClaveFormatoINI();
    BFG_FINI::EscribirINI(p_strFichero, strSeccion, QStringLiteral("NOMBRE"), m_strNombre);
    BFG_FINI::EscribirINI(p_strFichero, strSeccion, QStringLiteral("DES_CAS"), m_strDescripcionCAS);
    BFG_FINI::EscribirINI(p_strFichero, strSeccion, QStringLiteral("DES_EUS"), m_strDescripcionEUS);
    BFG_FINI::EscribirINI(p_strFichero, strSeccion, QStringLiteral("NUM_CAMPOS"), QString::number(m_colCampos.Count()));
    bool booOk = true;
    for (int j = 1; j <= m_colCampos.Count(); ++j) {
        if (!(*m_colCampos.Item(j))->booGuardar(p_strFichero, strSeccion, j)) booOk = false;
    }
    return booOk;
}

// The field's own number picks the place in the file, so it has to be current: a number left over
// from an earlier order would point at another field's data.
bool clsFPFormato::booGuardarCampo(const QString& p_strFichero, const clsFPCampo& p_objCampo) const {
    return p_objCampo.booGuardar(p_strFichero, strClaveFormatoINI(), p_objCampo.lngNumero());
}

bool clsFPFormato::booCargar(const QString& p_strFichero, qint32 p_lngNumero) {
    const QString strTitulo = QStringLiteral("Cargar Formato Personalizado");
    m_lngNumero = p_lngNumero;
    const QString strSeccion = strClaveFormatoINI();
    m_colCampos = ColCampos();
    bool booOk = true;
    m_strNombre = BFG_FINI::strLeerINI(p_strFichero, strSeccion, QStringLiteral("NOMBRE"), QString());
    m_strDescripcionCAS = BFG_FINI::strLeerINI(p_strFichero, strSeccion, QStringLiteral("DES_CAS"), QString());
    m_strDescripcionEUS = BFG_FINI::strLeerINI(p_strFichero, strSeccion, QStringLiteral("DES_EUS"), QStringLiteral("@"));
    qint64 llCampos = 0;
    // A missing count reads as 0 and gives a record type without fields, which still loads. A
    // count that is no number or exceeds 32 bits fails, but the name and descriptions already read
    // stay.
    const QString strCampos = BFG_FINI::strLeerINI(p_strFichero, strSeccion, QStringLiteral("NUM_CAMPOS"), QStringLiteral("0"));
    if (!Conversiones::booLeerEntero(strCampos, &llCampos) || llCampos > std::numeric_limits<qint32>::max()) {
        AvisarFallo(plataforma::fallo::kTipos, strTitulo);
        llCampos = 0;
        booOk = false;
    }
    for (qint32 j = 1; j <= llCampos; ++j) {
        auto objCampo = std::make_shared<clsFPCampo>();
        if (!objCampo->booCargar(p_strFichero, strSeccion, j)) {
            booOk = false;
            continue;
        }
        const QString strNombre = objCampo->strNombre();
        if (!m_colCampos.Add(std::move(objCampo), strNombre)) {
            AvisarFallo(plataforma::fallo::kClaveRepetida, strTitulo);
            booOk = false;
        }
    }
    GenerarDatosCalculados();
    return booOk;
}

void clsFPFormato::ObtenerValores(const QString& p_strRegistro, Mascara& p_colValores, bool p_booRecuperarNoImportables,
                                  bool p_booRecuperarConNombre) const {
    p_colValores.Clear();
    for (const std::shared_ptr<clsFPCampo>& objCampo : m_colCampos) {
        // A field that is not extracted still gets an entry with an empty value, so booValidar
        // finds it when it looks fields up by name.
        QString strValor;
        if (objCampo->booImportable() || p_booRecuperarNoImportables) strValor = objCampo->strExtraerValor(p_strRegistro);
        if (p_booRecuperarConNombre) {
            if (!p_colValores.Add(strValor, objCampo->strNombre()))
                AvisarFallo(plataforma::fallo::kClaveRepetida, QStringLiteral("Obtener Valores"));
        } else if (objCampo->lngContador() > 0) {
            // A field with counter 7 is stored under K_7. Two fields with the same counter collide
            // here and cause a message.
            if (!p_colValores.Add(strValor, QStringLiteral("K_") + QString::number(objCampo->lngContador())))
                AvisarFallo(plataforma::fallo::kClaveRepetida, QStringLiteral("Obtener Valores"));
        }
    }
}

bool clsFPFormato::booIdentificarRegistro(const QString& p_strRegistro) const {
    // Without this check the loop would run zero times, and a record type without key fields would
    // match every record.
    if (m_colCamposClave.booVacia()) return false;
    for (const std::shared_ptr<clsFPCampo>& objCampo : m_colCamposClave) {
        if (objCampo->strValorClave(objCampo->strExtraerValor(p_strRegistro)) !=
            objCampo->strValorClave(objCampo->strValorDefecto()))
            return false;
    }
    return true;
}

void clsFPFormato::GenerarDatosCalculados() {
    // The index starts again from empty. It shares the field objects with m_colCampos, but a field
    // whose booClave was switched off, or that left the collection, would otherwise still take
    // part in identification.
    m_colCamposClave = ColCampos();
    qint32 lngLongitud = 0;
    qint32 lngNumero = 0;
    for (const std::shared_ptr<clsFPCampo>& objCampo : m_colCampos) {
        objCampo->lngNumero(++lngNumero);
        // The length is the furthest end, not a sum, so gaps and overlaps between fields do not
        // distort it: ends at 8, 20 and 15 give 20. Without fields it is 0.
        lngLongitud = std::max(lngLongitud, objCampo->lngPosicionFinal());
        if (objCampo->booClave() && !m_colCamposClave.Add(objCampo, objCampo->strNombre()))
            AvisarFallo(plataforma::fallo::kClaveRepetida, QStringLiteral("Crear Indice Campos Clave"));
    }
    m_lnglongitud = lngLongitud;
}

// The loop goes on after a failure, so one call collects the errors of the whole record. A value
// missing from p_colDatos counts as a failure and shows a message instead of adding a text.
bool clsFPFormato::booValidar(const Mascara& p_colDatos, ColTextos& p_colErrores, bool p_booValidarCamposNoImportables,
                              bool p_booValidarCamposObligatorios) const {
    const QString strTitulo = QStringLiteral("Validar Registro Tipo '") + m_strNombre + QStringLiteral("'.");
    bool booOk = true;
    for (const std::shared_ptr<clsFPCampo>& objCampo : m_colCampos) {
        if (!objCampo->booImportable() && !p_booValidarCamposNoImportables) continue;
        const QString* pstrValor = p_colDatos.Item(objCampo->strNombre());
        if (!pstrValor) {
            AvisarFallo(plataforma::fallo::kArgumento, strTitulo);
            booOk = false;
            continue;
        }
        bool booErrorObligatorio = false;
        bool booErrorTipo = false;
        if (objCampo->booValidar(*pstrValor, booErrorObligatorio, booErrorTipo)) continue;
        booOk = false;
        // With p_booValidarCamposObligatorios false this text is left out, but the result is
        // already false at this point.
        if (p_booValidarCamposObligatorios && booErrorObligatorio)
            p_colErrores.Add(QStringLiteral("Campo obligatorio vacío: '") + objCampo->strNombre() + QStringLiteral("'."));
        if (booErrorTipo)
            p_colErrores.Add(QStringLiteral("El campo '") + objCampo->strNombre() +
                             QStringLiteral("' es númerico, pero tiene contenido alfanumérico: '") + *pstrValor +
                             QStringLiteral("'."));
    }
    return booOk;
}

void clsFPFormato::ObtenerDatosFormato(ColFilasDatos& p_colDatos) const {
    qint32 lngPosicion = 0;
    for (const std::shared_ptr<clsFPCampo>& objCampo : m_colCampos) {
        plataforma::Coleccion<plataforma::Variante> colFila;
        colFila.Add(plataforma::Variante(m_strNombre));
        colFila.Add(plataforma::Variante(++lngPosicion));
        objCampo->ObtenerDatosCampo(colFila);
        p_colDatos.Add(std::move(colFila));
    }
}

}  // namespace gestor_ficheros
