// The object manager: construction, loading of the definitions, metadata and the box index.
#include "clsgestorObjetos.h"

#include "AvisosObjetos.h"
#include "plataforma/Rutas.h"
#include "plataforma/Version.h"

using plataforma::Variante;
using namespace gestor_objetos::avisos;

namespace gestor_objetos {

namespace {

// The order matters: booCargar reads position 1 of a row as the object name and position 3 as the
// property name, counting from 1, and hands the whole row to booCargarPropiedad. A column put in
// before CAMPO would shift those positions.
const char* const kColumnasObjetos[] = {
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG", "CONTADOR",
    "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG",
    "CONTADOR_ALTERNATIVO", "MODALIDAD",
};

// Builds the key of the box index: 125 gives "K_125". Storing and searching both go through here,
// so a change of format stays consistent.
QString strClavePartida(qint32 p_lngPartida) { return QStringLiteral("K_") + QString::number(p_lngPartida); }

}  // namespace

// One conversion helper is created per manager and handed, with the build, to each definition made
// by CrearDefinicionObjeto.
clsgestorObjetos::clsgestorObjetos(Construccion p_construccion)
    : m_construccion(p_construccion), m_objConversion(std::make_shared<conversiones::FuncConversionYColecciones>()) {
    // These three lists are only the starting values of the loading requests. A caller may change
    // them through Campos, Campos_Origen and Campos_Orden, which has an effect only before
    // booCargarGestorObjetos.
    for (const char* strColumna : kColumnasObjetos) m_colCampos.Add(QString::fromLatin1(strColumna));
    m_colCamposOrigen.Add(QStringLiteral("OBJETOS"));
    m_colCamposOrden.Add(QStringLiteral("OBJETO"));
    m_colCamposOrden.Add(QStringLiteral("ORDEN"));
}

// The metadata readers that follow share one pattern: pDefinicion finds the object, or shows a
// notice with the given title, and the definition answers for the property. An unknown object
// gives an empty text, so the returned value alone does not tell it from a property whose type is
// empty.
QString clsgestorObjetos::strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Tipo"));
    return p ? p->strTipoMemoria(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Tipo externo"));
    return p ? p->strTipoExterno(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Tipo salida"));
    return p ? p->strTipoSalida(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Modalidad"));
    return p ? p->strModalidad(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strTag(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("TAG"));
    return p ? p->strTag(p_strPropiedad) : QString();
}

// An unknown object gives false after the notice, the same answer as a property that is not a
// SubPartida.
bool clsgestorObjetos::booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("SubPartida"));
    return p && p->booSubPartida(p_strPropiedad);
}

// Zero stands both for an unknown object and for a property without counter; booContador reads it
// as "no counter".
qint32 clsgestorObjetos::lngContador(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Contador"));
    return p ? p->lngContador(p_strPropiedad) : 0;
}

// The way from property to box number. The opposite way is booObtenerObjetoyPropiedadPorPartida,
// which uses the index and not the definitions.
qint32 clsgestorObjetos::lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Partida"));
    return p ? p->lngPartida(p_strPropiedad) : 0;
}

qint32 clsgestorObjetos::intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Partida"));
    return p ? p->intDecimales(p_strPropiedad) : 0;
}

QString clsgestorObjetos::strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Partida"));
    return p ? p->strTipoDato(p_strPropiedad) : QString();
}

qint32 clsgestorObjetos::lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Numero"));
    return p ? p->lngNumero(p_strPropiedad) : 0;
}

qint32 clsgestorObjetos::lngLongitudExterna(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Longitud externa"));
    return p ? p->lngLongitudExterna(p_strPropiedad) : 0;
}

qint32 clsgestorObjetos::lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Longitud salida"));
    return p ? p->lngLongitudSalida(p_strPropiedad) : 0;
}

QString clsgestorObjetos::strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad,
                                         const QString& p_strIdioma) const {
    const clsDefinicionObjeto* p = pDefinicion(p_strObjeto, QStringLiteral("Obtener Descripción"));
    return p ? p->strDescripcion(p_strPropiedad, p_strIdioma) : QString();
}

// The version parts are narrowed to 16 bits, so they must stay within 32767.
qint16 clsgestorObjetos::VersionMajor() const { return static_cast<qint16>(plataforma::intVersionMayor()); }
qint16 clsgestorObjetos::VersionMinor() const { return static_cast<qint16>(plataforma::intVersionMenor()); }
qint16 clsgestorObjetos::VersionRevision() const { return static_cast<qint16>(plataforma::intVersionRevision()); }
// The library is linked into the program, so it is loaded from the program folder.
QString clsgestorObjetos::VersionPath() const { return plataforma::strCarpetaPrograma(); }

bool clsgestorObjetos::booCargarGestorObjetos(almacen::IInterfazAlmac* p_InterfazAlmacenamiento) {
    // The null check is made here so that booCargar can work with a reference. The storage is used
    // only during the call; no member keeps it.
    if (!p_InterfazAlmacenamiento) {
        Avisar(QStringLiteral("No se ha recibido el almacenamiento de las definiciones."),
               QStringLiteral("Cargar Gestor Objetos"));
        return false;
    }
    return booCargar(*p_InterfazAlmacenamiento);
}

bool clsgestorObjetos::booObtenerObjetoyPropiedadPorPartida(qint32 p_lngPartida, QString& p_strObjeto,
                                                           QString& p_strPropiedad) const {
    // Both outputs are emptied before the search, so after a false the caller finds empty texts
    // and not the result of an earlier call.
    p_strObjeto.clear();
    p_strPropiedad.clear();
    // An unknown box number is an ordinary answer here: it returns false with no notice, unlike
    // the searches by object name.
    const auto* pRegistro = m_colIndicePartidas.Item(strClavePartida(p_lngPartida));
    if (!pRegistro) return false;
    // The items are dereferenced without a check because AgregarIndice, the only place that adds
    // to this index, stores OBJETO and PROPIEDAD in each record.
    p_strObjeto = pRegistro->Item(QStringLiteral("OBJETO"))->strValor();
    p_strPropiedad = pRegistro->Item(QStringLiteral("PROPIEDAD"))->strValor();
    return true;
}

bool clsgestorObjetos::booExisteNumeroPartida(qint32 p_lngPartida) const {
    // Box number 0 is never found, since AgregarIndice does not store it.
    return m_colIndicePartidas.booExiste(strClavePartida(p_lngPartida));
}

// ---- Private ----

// Two requests: the object names, then every property row ordered by object and position. Nothing
// is emptied first, so a second load on the same manager fails on its first property row.
bool clsgestorObjetos::booCargar(almacen::IInterfazAlmac& p_InterfazAlmacenamiento) {
    const QString strTitulo = QStringLiteral("Cargar Gestor Objetos");
    // The first configured column is the one that holds the object names. With an empty column
    // list the load stops before asking the storage for anything.
    const QString* pPrimerCampo = m_colCampos.Item(1);
    if (!pPrimerCampo) {
        Avisar(QStringLiteral("No hay columnas que pedir de la tabla de objetos."), strTitulo);
        return false;
    }
    almacen::ListaTextos colNombre;
    // The same one-column list serves as the columns to fetch and as the sort order of the first
    // request.
    colNombre.Add(*pPrimerCampo);
    almacen::ListaFilas colNombres;
    if (!p_InterfazAlmacenamiento.booRecuperarDatos(colNombre, m_colCamposOrigen, m_colOpciones, colNombre, colNombres))
        return false;
    for (const almacen::FilaDatos& objFila : colNombres) {
        const QString* pNombre = objFila.Item(1);
        if (!pNombre) {
            Avisar(QStringLiteral("Una fila de la lista de objetos no tiene valores."), strTitulo);
            return false;
        }
        // A repeated or empty name does not stop the load: CrearDefinicionObjeto shows a notice
        // and the loop goes on with the next name.
        CrearDefinicionObjeto(*pNombre);
    }

    // The property rows come second because each one is attached to a definition that must already
    // be in m_colObjetos.
    almacen::ListaFilas colFilas;
    if (!p_InterfazAlmacenamiento.booRecuperarDatos(m_colCampos, m_colCamposOrigen, m_colOpciones, m_colCamposOrden,
                                                    colFilas))
        return false;
    for (FilaPropiedad& objFila : colFilas) {
        const QString* pObjeto = objFila.Item(1);
        // A row with no first value and a row that names an unknown object end in the same notice,
        // and either one stops the load.
        std::shared_ptr<clsDefinicionObjeto>* ppDefinicion = pObjeto ? m_colObjetos.Item(*pObjeto) : nullptr;
        if (!ppDefinicion || !*ppDefinicion) {
            Avisar(strNoExisteObjeto(pObjeto ? *pObjeto : QString()), strTitulo);
            return false;
        }
        clsDefinicionObjeto& objDefinicion = **ppDefinicion;
        // The property name is copied out before the row is handed over, because it is needed
        // again for the index. A row with no third value gives an empty name.
        const QString strCampo = objFila.Item(3) ? *objFila.Item(3) : QString();
        if (!objDefinicion.booCargarPropiedad(objFila)) return false;
        // The box number is asked of the definition, so the property has to be loaded first. If
        // property B of object A answers 12, the index gains "K_12" pointing to A and B. A failure
        // here or above returns at once and leaves what was already loaded in place.
        if (!AgregarIndice(objDefinicion.lngPartida(strCampo), objDefinicion.strNombre(), strCampo)) return false;
    }
    return true;
}

void clsgestorObjetos::CrearDefinicionObjeto(const QString& p_strObjeto) {
    auto objDefinicion = std::make_shared<clsDefinicionObjeto>(m_objConversion, m_construccion);
    // The name is set on the definition itself because booCargar later takes it from there for the
    // box index.
    objDefinicion->strNombre(p_strObjeto);
    // An empty name would go in without a key, out of reach of every lookup.
    if (p_strObjeto.isEmpty() || !m_colObjetos.Add(objDefinicion, p_strObjeto)) {
        Avisar(p_strObjeto.isEmpty() ? QStringLiteral("Un objeto no tiene nombre.") : strClaveRepetida(p_strObjeto),
               QStringLiteral("Crear Definicion Objeto"));
    }
}

bool clsgestorObjetos::AgregarIndice(qint32 p_lngPartida, const QString& p_strObjeto, const QString& p_strPropiedad) {
    // Zero means that the property has no box. Without this exit the second such property would
    // collide on "K_0" and stop the load.
    if (p_lngPartida == 0) return true;
    // The record is read back by these key names in booObtenerObjetoyPropiedadPorPartida, so both
    // places must use the same ones.
    plataforma::Coleccion<Variante> objRegistro;
    objRegistro.Add(Variante(p_strObjeto), QStringLiteral("OBJETO"));
    objRegistro.Add(Variante(p_strPropiedad), QStringLiteral("PROPIEDAD"));
    objRegistro.Add(Variante(p_lngPartida), QStringLiteral("PARTIDA"));
    // A refused Add is taken as a repeated key. Two properties with box 12 both give "K_12", so
    // the second one shows the notice and makes booCargar fail.
    if (!m_colIndicePartidas.Add(std::move(objRegistro), strClavePartida(p_lngPartida))) {
        Avisar(QStringLiteral("Hay dos propiedades con el mismo número de partida '") + QString::number(p_lngPartida) +
                   QLatin1Char('\''),
               QStringLiteral("Agregar Indice"));
        return false;
    }
    return true;
}

const clsDefinicionObjeto* clsgestorObjetos::pDefinicion(const QString& p_strObjeto, const QString& p_strTitulo) const {
    // The returned pointer does not own the definition. It is good only while m_colObjetos holds
    // that entry, so it must not be kept across a replacement of the collection.
    const std::shared_ptr<clsDefinicionObjeto>* pp = m_colObjetos.Item(p_strObjeto);
    // An entry holding a null pointer is treated like a missing one; Objetos() lets callers put
    // entries in from outside.
    if (!pp || !*pp) {
        Avisar(strNoExisteObjeto(p_strObjeto), p_strTitulo);
        return nullptr;
    }
    return pp->get();
}

}  // namespace gestor_objetos
