/*
 * Holds a record layout as an ordered, keyed collection of fields and tables, and uses it to
 * build, read, change, check and list records. Most work is a walk over m_colCampos that hands
 * each item its part, while building and measuring use m_vecComponentes, the same items already
 * sorted into field or table. That vector must follow the collection, so whatever adds an item
 * calls ClasificarUltimo or Clasificar. Record positions come from booAgregar_LngIni_Campos, which
 * the adding methods do not call themselves.
 */
#include "ClsFormato.h"

#include "Conversiones.h"
#include "ErroresEjecucion.h"
#include "plataforma/Textos.h"

namespace gestor_ficheros {

namespace {

// The item's own tag decides, not its C++ type. The reference must come from a non-null pointer,
// so the collection may not hold empty items.
bool booEsCampo(const ElementoFormato& p_elemento) { return p_elemento.strTipoObjeto() == QLatin1String("CAMPO"); }

// An item that does not answer "CAMPO" is taken as a table; nullptr when it is neither.
const ClsCampo* campo(const std::shared_ptr<ElementoFormato>& p_elemento) {
    return booEsCampo(*p_elemento) ? dynamic_cast<const ClsCampo*>(p_elemento.get()) : nullptr;
}
const clsTabla* tabla(const std::shared_ptr<ElementoFormato>& p_elemento) {
    return booEsCampo(*p_elemento) ? nullptr : dynamic_cast<const clsTabla*>(p_elemento.get());
}

}  // namespace

void ClsFormato::strNombre(const QString& p_strNombre) {
    // Stored without outer blanks and in capitals: " abc " becomes "ABC". The messages, the
    // headings and the key in booExiste_Si_No_Tabla use this form.
    m_strNombre = plataforma::strMayusculas(plataforma::strRecortar(p_strNombre));
}

// Fields and tables share one set of names, so a name that belongs to a table gives nullptr here,
// as an unknown one does. No warning is given; the caller decides whether it matters. Fields
// inside tables are not searched.
std::shared_ptr<ClsCampo> ClsFormato::objCampo(const QString& p_strCampo) const {
    const auto* p = m_colCampos.Item(p_strCampo);
    if (!p || !booEsCampo(**p)) return nullptr;
    return std::dynamic_pointer_cast<ClsCampo>(*p);
}

std::shared_ptr<clsTabla> ClsFormato::objTabla(const QString& p_strTabla) const {
    const auto* p = m_colCampos.Item(p_strTabla);
    if (!p || booEsCampo(**p)) return nullptr;
    return std::dynamic_pointer_cast<clsTabla>(*p);
}

// Common lookup for reading and writing a field. A blank table name means a field of the format
// itself; otherwise the search stays within that table.
std::shared_ptr<ClsCampo> ClsFormato::objCampoIdentificado(const QString& p_strCampo, const QString& p_strTabla) const {
    std::shared_ptr<ClsCampo> objEncontrado;
    if (!plataforma::booBlanco(p_strTabla)) {
        if (const auto objTablaCampo = objTabla(p_strTabla)) {
            if (const auto* p = objTablaCampo->colCampos().Item(p_strCampo)) objEncontrado = *p;
        }
    } else {
        objEncontrado = objCampo(p_strCampo);
    }
    // An unknown table and an unknown field both end here, with one warning that names the field.
    if (!objEncontrado)
        Avisar(QStringLiteral("El Nombre del Campo ") + p_strCampo + QStringLiteral(" no existe en el Formato ") + m_strNombre,
                   QStringLiteral("Identificar Campo"));
    return objEncontrado;
}

QString ClsFormato::strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo, const QString& p_strTabla,
                                    int p_intFila) const {
    if (p_strCampo.isEmpty()) {
        Avisar(QStringLiteral("Nombre de Campo vacío"), QStringLiteral("Extraer Campo"));
        return QString();
    }
    const auto objCampoExtraer = objCampoIdentificado(p_strCampo, p_strTabla);
    if (!objCampoExtraer) return QString();
    if (plataforma::booBlanco(p_strTabla)) {
        // The final position lies one past the field, so a field ending at 16 needs 15 characters.
        // A shorter record gives an empty text, not a partial value.
        if (p_strRegistro.size() < objCampoExtraer->lngPosicionFinal(0) - 1) return QString();
        return objCampoExtraer->strExtraerValor(p_strRegistro, 0);
    }
    return objCampoExtraer->strExtraerValor(p_strRegistro, p_intFila);
}

bool ClsFormato::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strCampo,
                                 const QString& p_strTabla, int p_intFila, bool* p_pbooRechazado) const {
    if (p_strCampo.isEmpty()) {
        Avisar(QStringLiteral("Nombre de Campo vacío"), QStringLiteral("Asignar Valor"));
        return false;
    }
    const auto objCampoAsignar = objCampoIdentificado(p_strCampo, p_strTabla);
    if (!objCampoAsignar) return false;
    // Outside a table the row has no meaning and is forced to 0, whatever the caller passed.
    const int intFila = plataforma::booBlanco(p_strTabla) ? 0 : p_intFila;
    // True means that the text was written; a value that did not fit its class is known through
    // p_pbooRechazado.
    return objCampoAsignar->BooAsignarValor(p_strRegistro, p_strValor, intFila, p_pbooRechazado);
}

bool ClsFormato::booTieneTabla() const {
    for (const auto& elemento : m_colCampos) {
        if (!booEsCampo(*elemento)) return true;
    }
    return false;
}

bool ClsFormato::booExiste_Si_No_Tabla(ColPares& p_Datos) const {
    // A format with no items is not entered and gives false without a warning.
    if (m_colCampos.Count() == 0) return false;
    plataforma::Coleccion<QString> colFormato;
    // The entry holds the name under itself and the mark under "TAB". A format that is itself
    // called "TAB" would use that key twice: the second Add fails, and the || then leaves p_Datos
    // untouched.
    colFormato.Add(m_strNombre, m_strNombre);
    if (!colFormato.Add(booTieneTabla() ? QStringLiteral("TAB") : QString(), QStringLiteral("TAB"))
        || !p_Datos.Add(std::move(colFormato), m_strNombre)) {
        Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Formato-Tabla"));
        return false;
    }
    return true;
}

// Sorts the items once so that building a record needs no tag comparison or cast. The vector keeps
// plain pointers; the items are owned by m_colCampos, so it has to be rebuilt when an item leaves
// or changes place.
void ClsFormato::Clasificar() {
    m_vecComponentes.clear();
    m_vecComponentes.reserve(m_colCampos.Count());
    for (const auto& elemento : m_colCampos) m_vecComponentes.push_back({campo(elemento), tabla(elemento)});
    // The type fields were taken from the old vector, so the revision noted for them is withdrawn.
    m_lngRevisionCamposTipo = 0;
}

void ClsFormato::ClasificarUltimo() {
    // The short way is valid when exactly the last item is new: 4 components against 5 items. With
    // any other difference the vector is rebuilt whole.
    if (m_vecComponentes.size() + 1 != static_cast<size_t>(m_colCampos.Count())) {
        Clasificar();
        return;
    }
    // The collection counts from 1, so Count() is the position of the last item. It exists,
    // because the test above leaves at least one.
    const auto& elemento = *m_colCampos.Item(m_colCampos.Count());
    m_vecComponentes.push_back({campo(elemento), tabla(elemento)});
    m_lngRevisionCamposTipo = 0;
}

// Takes from the fields that define the type what is needed to compare them: the expected text and
// the piece of the record where it should be. The result is a cache, which is why a const method
// may fill it.
void ClsFormato::TomarCamposTipo() const {
    m_vecCamposTipo.clear();
    for (const Componente& componente : m_vecComponentes) {
        const ClsCampo* c = componente.pCampo;
        if (!c || !c->booDefineTipo()) continue;
        CampoTipo campoTipo;
        campoTipo.strCiego = c->strCampoCiego();
        if (c->booEnTabla()) {
            // A field in a table has a position for each row, so the field itself is kept and not
            // one fixed piece.
            campoTipo.pCampoEnTabla = c;
        } else if (c->lngPosicionInicial(0) >= 1 && c->lngLongRealCampo() >= 0) {
            // Positions count from 1 and the offset from 0, so a field at 11 starts at 10. Fields
            // without a valid position or length keep the initial values of CampoTipo.
            campoTipo.lngDesde = c->lngPosicionInicial(0) - 1;
            campoTipo.lngAncho = c->lngLongRealCampo();
        }
        m_vecCamposTipo.push_back(std::move(campoTipo));
    }
    // Notes the revision of the definitions this copy was made from, so that a later change to a
    // field can be noticed.
    m_lngRevisionCamposTipo = ClsCampo::lngRevisionDefiniciones();
}

bool ClsFormato::booCoincideCampo(const QString& p_strRegistro, const ClsCampo& p_campo) {
    // Only the record's side is trimmed and put in capitals. The field's own text is compared as
    // it stands, so it has to be held in that form already.
    return plataforma::strMayusculas(plataforma::strRecortar(p_campo.strExtraerValor(p_strRegistro, 0))) == p_campo.strCampoCiego();
}

// Returns a piece of the same buffer without copying, valid as long as the text it came from. A
// text made up of blanks gives an empty view.
QStringView ClsFormato::strSinBlancos(QStringView p_str) {
    qsizetype i = 0;
    qsizetype n = p_str.size();
    while (i < n && p_str[i] == QLatin1Char(' ')) ++i;
    while (n > i && p_str[n - 1] == QLatin1Char(' ')) --n;
    return p_str.sliced(i, n - i);
}

// The second text must come in capitals already, as it is not converted; "ab" matches "AB", but
// nothing matches "Ab".
bool ClsFormato::booIgualEnMayusculas(QStringView p_str, const QString& p_strMayusculas) {
    return plataforma::strMayusculas(p_str.toString()) == p_strMayusculas;
}

// Adds up the lengths the items take in the record, tables with their whole extent. An item that
// is neither field nor table adds nothing.
qint32 ClsFormato::lnglongitud() const {
    qint32 lng = 0;
    for (const Componente& componente : m_vecComponentes) {
        if (componente.pCampo)
            lng += componente.pCampo->lngLongRealCampo();
        else if (componente.pTabla)
            lng += componente.pTabla->lngLongRealTabla();
    }
    return lng;
}

// Gives the declared length of one field, not the real length that lnglongitud adds up. An unknown
// name warns and gives 0.
qint32 ClsFormato::lngLongitudCampo(const QString& p_strTabla, const QString& p_strCampo) const {
    if (!p_strTabla.isEmpty()) {
        const auto objTablaCampo = objTabla(p_strTabla);
        if (!objTablaCampo) {
            Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Longitud Campo"));
            return 0;
        }
        return objTablaCampo->lngLongitudCampo(p_strCampo);
    }
    const auto objCampoLongitud = objCampo(p_strCampo);
    if (!objCampoLongitud) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Longitud Campo"));
        return 0;
    }
    return objCampoLongitud->intLongCampo();
}

qint32 ClsFormato::lngContadorCampo(const QString& p_strCampo) const {
    const auto objCampoContador = objCampo(p_strCampo);
    if (!objCampoContador) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Contador Campo"));
        // A field without a counter also answers 0, so the warning is what separates it from an
        // unknown field.
        return 0;
    }
    return objCampoContador->lngContador();
}

qint32 ClsFormato::lngNumFilasTabla(const QString& p_strTabla) const {
    if (p_strTabla.isEmpty()) {
        Avisar(QStringLiteral("Nombre de Tabla vácio"), QStringLiteral("Número de Filas Tabla"));
        return 0;
    }
    // objTabla also gives nullptr when the name belongs to a field, so asking a field for its rows
    // ends in the same warning and 0.
    const auto objTablaFilas = objTabla(p_strTabla);
    if (!objTablaFilas) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Número filas Tabla"));
        return 0;
    }
    return objTablaFilas->lngFilas();
}

bool ClsFormato::booGridCampos(ColTextos& p_Lista) const {
    bool booOk = true;
    for (const auto& elemento : m_colCampos) {
        if (const ClsCampo* c = campo(elemento)) {
            c->PropiedadesGrid(p_Lista);
        } else {
            // A table cannot be shown in this list, but it does not stop it: the remaining fields
            // are still added and the result is false.
            Avisar(QStringLiteral("Esta intentando cargar una Tabla en un Grid Campos"), QStringLiteral("Carga de Campos"));
            booOk = false;
        }
    }
    return booOk;
}

// Starts a new list, while p_Datos is used up as the fields take out the entries they have shown.
// To list again, the master has to be loaded again.
bool ClsFormato::booLstbox_Maestro_For(ColValores& p_Datos, ColTextos& p_colLst) const {
    p_colLst.Clear();
    p_colLst.Add(Conversiones::strRaya());
    p_colLst.Add(Conversiones::strCabeceraFormato(m_strNombre));
    p_colLst.Add(Conversiones::strRaya());
    // Shared by the whole walk so that fields and tables know which object heading was written
    // last and do not repeat it.
    QString strObjeto;
    bool booOk = true;
    for (const auto& elemento : m_colCampos) {
        if (const ClsCampo* c = campo(elemento)) {
            if (!c->booLstbox_Maestro(p_Datos, p_colLst, strObjeto)) booOk = false;
        } else if (const clsTabla* t = tabla(elemento)) {
            if (!t->booLstbox_Maestro(p_Datos, p_colLst, strObjeto)) booOk = false;
        }
    }
    return booOk;
}

// Stops at the first field that fails, and what was loaded before it stays in p_Maestro. Tables
// are passed over in this form.
bool ClsFormato::booCargar_Maestro(const QString& p_strRegistro, Mascara& p_Maestro) const {
    for (const auto& elemento : m_colCampos) {
        const ClsCampo* c = campo(elemento);
        if (c && !c->booCargar_Maestro(p_strRegistro, 0, p_Maestro)) return false;
    }
    return true;
}

// The form by object and property is the one that also loads tables. As in the other two, the
// first failure ends it and leaves a partial master.
bool ClsFormato::booCargar_Maestro(const QString& p_strRegistro, ColValores& p_Maestro) const {
    for (const auto& elemento : m_colCampos) {
        if (const ClsCampo* c = campo(elemento)) {
            if (!c->booCargar_Maestro(p_strRegistro, 0, p_Maestro)) return false;
        } else if (const clsTabla* t = tabla(elemento)) {
            if (!t->booCargar_Maestro(p_strRegistro, p_Maestro)) return false;
        }
    }
    return true;
}

// The trios are for the fields of the format itself; tables add none.
bool ClsFormato::booCargar_Maestro(const QString& p_strRegistro, ColPares& p_Maestro) const {
    for (const auto& elemento : m_colCampos) {
        const ClsCampo* c = campo(elemento);
        if (c && !c->booCargar_Maestro(p_strRegistro, 0, p_Maestro)) return false;
    }
    return true;
}

bool ClsFormato::booObtenerValorCampoTabla(const QString& p_strRegistro, ColValores& p_Datos) const {
    // The values have no keys, so earlier contents would move the positions; the list is emptied
    // before the walk.
    p_Datos.Clear();
    bool booOk = true;
    for (const auto& elemento : m_colCampos) {
        if (const ClsCampo* c = campo(elemento)) {
            // A failure is remembered and the walk goes on, so one call warns about every
            // obligatory field that has no value.
            if (!c->booLlenarColeccion(p_strRegistro, 0, p_Datos)) booOk = false;
        } else if (const clsTabla* t = tabla(elemento)) {
            if (!t->booObtenerValorCampo(p_strRegistro, p_Datos)) booOk = false;
        }
    }
    return booOk;
}

// Appends to p_Datos without emptying it, so several records can be gathered in one list. Table
// fields bring their row in the name.
bool ClsFormato::booFTO_CamposValoresCOL(const QString& p_strRegistro, ColPares& p_Datos) const {
    bool booOk = true;
    for (const auto& elemento : m_colCampos) {
        if (const ClsCampo* c = campo(elemento)) {
            if (!c->booFTO_CamposValoresCOL(p_strRegistro, 0, p_Datos)) booOk = false;
        } else if (const clsTabla* t = tabla(elemento)) {
            if (!t->booFTO_CamposValoresCOL(p_strRegistro, p_Datos)) booOk = false;
        }
    }
    return booOk;
}

QString ClsFormato::strConstruirRegistro(const DatosRegistro& p_Datos, const QString& p_strMa,
                                         bool* p_pbooRechazado) const {
    // Empty collections take the place of sources that were not given. The fields work with
    // references, and they then find nothing and fall back on their defaults.
    static const Mascara kSinTextos;
    static const ColValores kSinValores;
    const Mascara& colTextos = p_Datos.colTextos ? *p_Datos.colTextos : kSinTextos;
    const ColValores& colObjetos = p_Datos.colObjetos ? *p_Datos.colObjetos : kSinValores;
    enum class Origen { Contador, Posicion, Defecto, Objeto, Ninguno };
    // The code is compared once, before the walk, and matched in capitals. An unknown code gives
    // Ninguno, with which the fields write nothing.
    const Origen origen = p_strMa == QLatin1String("MAC")   ? Origen::Contador
                          : p_strMa == QLatin1String("COL") ? Origen::Posicion
                          : p_strMa == QLatin1String("VAC") ? Origen::Defecto
                          : p_strMa == QLatin1String("MAO") ? Origen::Objeto
                                                            : Origen::Ninguno;
    // Every field writes into the one record, sized beforehand.
    QString strRegistro;
    strRegistro.reserve(lnglongitud());
    int intPosicion = 0;
    for (const Componente& componente : m_vecComponentes) {
        // Tables are counted too, so the position is the item's place in the format. With field,
        // table, field, the two fields take entries 1 and 3 of the texts.
        ++intPosicion;
        if (const ClsCampo* c = componente.pCampo) {
            switch (origen) {
            case Origen::Contador: c->AgregarValorFichero_PorContador(strRegistro, colTextos, p_pbooRechazado); break;
            case Origen::Posicion: c->AgregarValorFichero_Col(strRegistro, colTextos, intPosicion, p_pbooRechazado); break;
            case Origen::Defecto: c->AgregarValorFichero_ValDefect(strRegistro, p_pbooRechazado); break;
            case Origen::Objeto: c->AgregarValorFichero_PorObjetoyPropiedad(strRegistro, colObjetos, p_pbooRechazado); break;
            case Origen::Ninguno: break;
            }
        } else if (componente.pTabla) {
            // Tables read from their own source whatever the code says, so they are written with
            // an unknown code as well.
            componente.pTabla->AgregarValorFichero(strRegistro, p_Datos.colTablas, p_pbooRechazado);
        }
    }
    return strRegistro;
}

bool ClsFormato::booValidarCampo(const Mascara& p_Datos, ColPares& p_Errores, const QString& p_strCampo) const {
    const auto objCampoValidar = objCampo(p_strCampo);
    // A field already in the format checks the data against itself. For a name not yet present an
    // empty ClsCampo does it, so a new field can be checked before it is added.
    if (objCampoValidar) return objCampoValidar->booValidarCampo(p_Datos, p_Errores);
    return ClsCampo().booValidarCampo(p_Datos, p_Errores);
}

// Gives the items their places in the record, in collection order. It has to be run again after an
// item is added or a length changes, and before values are read or assigned by position.
bool ClsFormato::booAgregar_LngIni_Campos() {
    qint32 lngPosicion = 1;
    for (const auto& elemento : m_colCampos) {
        if (booEsCampo(*elemento)) {
            auto* c = dynamic_cast<ClsCampo*>(elemento.get());
            // The first failure ends the walk, and the items behind it keep the positions they
            // had.
            if (c && !c->booAgregar_LngIni_Campos(false, lngPosicion, 0)) return false;
        } else if (auto* t = dynamic_cast<clsTabla*>(elemento.get())) {
            if (!t->booAgregar_LngIni_Campos(lngPosicion)) return false;
        }
    }
    return true;
}

bool ClsFormato::booAgregarCampo(const Mascara& p_Datos, bool p_booConClave, const QString& p_strCampoPosterior) {
    auto objNuevo = std::make_shared<ClsCampo>();
    objNuevo->AsignarPropiedades(p_Datos, p_booConClave);
    // Taken from the finished field and not from p_Datos, so the key is the name as the field
    // stores it. It is copied now because objNuevo is handed over in the Add below.
    const QString strClave = objNuevo->strNombreCampo();
    bool booOk = false;
    if (p_strCampoPosterior.isEmpty()) {
        booOk = m_colCampos.Add(std::move(objNuevo), strClave);
        // Added at the end, so one new component is enough.
        if (booOk) ClasificarUltimo();
    } else {
        const int intPosterior = m_colCampos.lngPosicion(p_strCampoPosterior);
        // Position 0 means that the following field is unknown, and nothing is inserted. After an
        // insertion the later items have moved, so the vector is rebuilt to keep the same order.
        booOk = intPosterior > 0 && m_colCampos.AddAntes(std::move(objNuevo), intPosterior, strClave);
        if (booOk) Clasificar();
    }
    // The key tells the causes apart: if it exists the name is repeated, otherwise the field to
    // insert before was not found.
    if (!booOk)
        Avisar(m_colCampos.booExiste(strClave) ? plataforma::strFallo(plataforma::fallo::kClaveRepetida) : plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Agregar Campo"));
    return booOk;
}

// The format shares the table with the caller and does not copy it, so later changes to it show
// here. The pointer must not be null. A table without a name is ignored without a warning, as it
// would have no key.
void ClsFormato::AgregarTabla(const std::shared_ptr<clsTabla>& p_Tabla) {
    if (p_Tabla->strNombre().isEmpty()) return;
    if (m_colCampos.Add(p_Tabla, p_Tabla->strNombre()))
        ClasificarUltimo();
    else
        Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Agregar Tabla"));
}

void ClsFormato::ObtenerInforme(ColTextos& p_Datos) const {
    p_Datos.Add(Conversiones::strRaya());
    p_Datos.Add(Conversiones::strCabeceraFormato(m_strNombre));
    p_Datos.Add(Conversiones::strRaya());
    int intNumCampo = 0;
    for (const auto& elemento : m_colCampos) {
        if (const ClsCampo* c = campo(elemento)) {
            // Raised before use, so the first field of the report is number 1; ObtenerDatosFormato
            // numbers from 0.
            ++intNumCampo;
            c->ObtenerInforme(0, p_Datos, intNumCampo);
        } else if (const clsTabla* t = tabla(elemento)) {
            t->ObtenerInforme(p_Datos, intNumCampo);
        }
    }
    p_Datos.Add(QString());
    p_Datos.Add(Conversiones::strCabeceraFormato(m_strNombre) + QStringLiteral("  tiene longitud de Registro ")
                + QString::number(lnglongitud()));
}

void ClsFormato::ObtenerDatosFormato(ColFilasDatos& p_Datos) const {
    int intNumCampo = 0;
    for (const auto& elemento : m_colCampos) {
        if (const ClsCampo* c = campo(elemento)) {
            plataforma::Coleccion<plataforma::Variante> colFila;
            // The format's name goes in first, so each row can be told apart when several formats
            // are gathered in one p_Datos.
            colFila.Add(plataforma::Variante(m_strNombre));
            c->ObtenerDatosCampo(intNumCampo, 0, colFila);
            // Raised after use, so the first field's row carries 0.
            ++intNumCampo;
            p_Datos.Add(std::move(colFila));
        } else if (const clsTabla* t = tabla(elemento)) {
            t->ObtenerDatosTabla(p_Datos, intNumCampo, m_strNombre);
        }
    }
}

// Checks every item even after a finding, so p_Errores receives the findings of the whole record,
// added behind what it already held. The result is true when no item reported anything.
bool ClsFormato::booVerificarRegistro(const QString& p_strRegistro, ColTextos& p_Errores,
                                      clsInformeErrores* p_objInforme) const {
    bool booOk = true;
    for (const auto& elemento : m_colCampos) {
        if (const ClsCampo* c = campo(elemento)) {
            if (!c->booVerificarRegistro(p_strRegistro, 0, p_Errores, p_objInforme)) booOk = false;
        } else if (const clsTabla* t = tabla(elemento)) {
            if (!t->booVerificarRegistro(p_strRegistro, 0, p_Errores, p_objInforme)) booOk = false;
        }
    }
    return booOk;
}

void ClsFormato::EliminarErroresTipo(const QString& /*p_strRegistro*/, const ColPares& /*p_colModificaciones*/) const {}

}  // namespace gestor_ficheros
