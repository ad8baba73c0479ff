// The screen manager: construction and the loading of the three screen tables.
#include "clsGestorPantallas.h"

#include "AvisosPantallas.h"
#include "plataforma/Textos.h"

using almacen::colTextos;
using plataforma::strMayusculas;
using plataforma::strRecortar;
using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

// The loaders read binding and caption rows by position, so the order of these column lists has to
// match the kEnlace and kDef constants; format columns are handed on under their names instead.
// PANTALLA leads both orderings because a new screen starts whenever that name changes from one
// row to the next. The default pick-list maker asks the service at the moment a list is wanted, so
// a factory installed after construction is still used.
clsGestorPantallas::clsGestorPantallas()
    : m_colInterfaces_Campos(
          colTextos({QStringLiteral("PANTALLA"), QStringLiteral("OBJETO"), QStringLiteral("PROPIEDAD"),
                     QStringLiteral("CONTROL"), QStringLiteral("INDICE"), QStringLiteral("TIPOCONTROL"),
                     QStringLiteral("FORMATO"), QStringLiteral("ALINEACION")})),
      m_colInterfaces_CamposOrdenacion(
          colTextos({QStringLiteral("PANTALLA"), QStringLiteral("CONTROL"), QStringLiteral("INDICE")})),
      m_colInterfaces_Tablas(colTextos({QStringLiteral("INTERFACES_PAN")})),
      m_colDefiniciones_Campos(
          colTextos({QStringLiteral("PANTALLA"), QStringLiteral("CONTROL"), QStringLiteral("INDICE"),
                     QStringLiteral("DES_CAS"), QStringLiteral("DES_EUS"), QStringLiteral("TIPOCONTROL")})),
      m_colDefiniciones_CamposOrdenacion(
          colTextos({QStringLiteral("PANTALLA"), QStringLiteral("CONTROL"), QStringLiteral("INDICE")})),
      m_colDefiniciones_Tablas(colTextos({QStringLiteral("DEFINICIONES_PAN")})),
      m_colFormatos_Campos(
          colTextos({QStringLiteral("FORMATO"), QStringLiteral("FORMATO_GENERICO"), QStringLiteral("SEPARADORES_MILES"),
                     QStringLiteral("SIGNO"), QStringLiteral("LONGITUD"), QStringLiteral("DECIMALES"),
                     QStringLiteral("CEROS_IZQUIERDA"), QStringLiteral("CEROS_DERECHA"), QStringLiteral("MAYUSCULAS"),
                     QStringLiteral("MOSTRAR_CERO"), QStringLiteral("PUNTO_COMA"), QStringLiteral("CUALQUIER_CARACTER"),
                     QStringLiteral("ALFABETICOS"), QStringLiteral("DIGITOS"), QStringLiteral("ESPACIOS"),
                     QStringLiteral("OTROS_CARACTERES"), QStringLiteral("PROHIBIDOS")})),
      m_colFormatos_CamposOrdenacion(colTextos({QStringLiteral("FORMATO")})),
      m_colFormatos_Tablas(colTextos({QStringLiteral("INTERFACES_PAN_FORMATOS")})),
      m_fnCreadorLista([] { return plataforma::Servicio<IFabricaListasDescripciones>::EnUso().Crear(); }) {}

clsGestorPantallas::~clsGestorPantallas() = default;

// The && chain stops at the first loader that fails and the later ones do not run: if the formats
// fail, the bindings and captions still hold whatever an earlier load left in them. A null storage
// is refused before any collection is touched.
bool clsGestorPantallas::booCargarGestorPantallas(almacen::IInterfazAlmac* p_InterfazAlmacenamiento) {
    if (!p_InterfazAlmacenamiento) {
        Avisar(QStringLiteral("No se ha recibido el almacenamiento de las definiciones."),
               QStringLiteral("Cargar Gestor Pantallas"));
        return false;
    }
    // Formats first: the bindings are checked against them.
    return booCargarFormatos(*p_InterfazAlmacenamiento) && booCargarInterfaces(*p_InterfazAlmacenamiento) &&
           booCargarDefiniciones(*p_InterfazAlmacenamiento);
}

QString clsGestorPantallas::strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    // Trimming and capitals make the key the same for the loader and for later lookups: " Cliente
    // " with "nombre" gives CLIENTE_NOMBRE, and so does "CLIENTE" with "Nombre".
    return strMayusculas(strRecortar(p_strObjeto)) + QLatin1Char('_') + strMayusculas(strRecortar(p_strPropiedad));
}

// A blank name counts as existing, because a binding without a format is valid and takes its sizes
// from the property in clsInterfazPantalla::objFormatoEfectivo.
bool clsGestorPantallas::booExisteFormato(const QString& p_strFormato) const {
    const QString str = strRecortar(p_strFormato);
    return str.isEmpty() || m_colFormatos.booExiste(str);
}

void clsGestorPantallas::CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) const {
    const std::shared_ptr<clsFormato>* ppFormato = m_colFormatos.Item(p_strFto);
    // An unknown key gives a null result, and the stored pointer could itself be empty, so both
    // are tested. On failure p_Fto stays as the caller passed it, and since nothing is returned,
    // the warning is the only sign.
    if (!ppFormato || !*ppFormato) {
        Avisar(strNoExisteFormato(p_strFto), QString());
        return;
    }
    const clsFormato& f = **ppFormato;
    // The copy goes field by field, so a field added to clsFormato has to be added here too or the
    // transfers will not see it. lngNumeroMaximoDigitos is left out, since objFormatoEfectivo
    // works it out for each property.
    p_Fto.strFormato(f.strFormato());
    p_Fto.strFormatoGenerico(f.strFormatoGenerico());
    p_Fto.booSigno(f.booSigno());
    p_Fto.booSeparadoresMiles(f.booSeparadoresMiles());
    p_Fto.lngLongitud(f.lngLongitud());
    p_Fto.booPuntoComa(f.booPuntoComa());
    p_Fto.booCerosIZQ(f.booCerosIZQ());
    p_Fto.booCerosDER(f.booCerosDER());
    p_Fto.booMostrarCero(f.booMostrarCero());
    p_Fto.lngDecimales(f.lngDecimales());
    p_Fto.booMayusculas(f.booMayusculas());
    p_Fto.booCualquierCaracter(f.booCualquierCaracter());
    p_Fto.booAlfabeticos(f.booAlfabeticos());
    p_Fto.booDigitos(f.booDigitos());
    p_Fto.booEspacios(f.booEspacios());
    p_Fto.strOtrosCaracteres(f.strOtrosCaracteres());
    p_Fto.strProhibidos(f.strProhibidos());
}

// ---- Loaders ----

// Each loader empties its collection, reads the whole table in order and handles row after row; the
// first failure drops the rows still waiting and keeps what was loaded.

bool clsGestorPantallas::booCargarFormatos(almacen::IInterfazAlmac& p_Almacen) {
    const QString strTitulo = QStringLiteral("Cargar Formatos");
    // Emptied before the read, so a storage failure leaves no formats rather than those of the
    // last load.
    m_colFormatos.Clear();
    almacen::ListaFilas colFilas;
    if (!p_Almacen.booRecuperarDatos(m_colFormatos_Campos, m_colFormatos_Tablas, m_colOpciones,
                                     m_colFormatos_CamposOrdenacion, colFilas))
        return false;
    bool booFallo = false;
    for (int i = 1; i <= colFilas.Count() && !booFallo; ++i) {
        const almacen::FilaDatos& objFila = *colFilas.Item(i);
        // The row becomes a collection keyed by column name, so booCargar is given names rather
        // than positions. The name at place j of the column list must therefore belong to value j
        // of the row.
        plataforma::Coleccion<QString> colValores;
        for (int j = 1; j <= m_colFormatos_Campos.Count(); ++j) {
            const QString* pValor = objFila.Item(j);
            if (!pValor) {
                Avisar(strFaltaColumna(*m_colFormatos_Tablas.Item(1), j), strTitulo);
                booFallo = true;
                break;
            }
            if (!colValores.Add(*pValor, *m_colFormatos_Campos.Item(j))) {
                Avisar(strClaveRepetida(*m_colFormatos_Campos.Item(j)), strTitulo);
                booFallo = true;
            }
        }
        auto objFormato = std::make_shared<clsFormato>();
        objFormato->booCargar(colValores);
        // The format's own name is the key that booExisteFormato and CopiarFormato look up, so a
        // second row with the same name ends the load.
        if (!m_colFormatos.Add(objFormato, objFormato->strFormato())) {
            Avisar(strClaveRepetida(objFormato->strFormato()), strTitulo);
            booFallo = true;
        }
    }
    return !booFallo;
}

// Groups the sorted rows into screens by comparing each row with the last screen added: rows for
// A, A and B create two screens, the first with two bindings. The empty test has to come before
// that comparison, since on the first row there is no last screen to read.
bool clsGestorPantallas::booCargarInterfaces(almacen::IInterfazAlmac& p_Almacen) {
    const QString strTitulo = QStringLiteral("Cargar Interfaces");
    m_colInterfaces.Clear();
    almacen::ListaFilas colFilas;
    if (!p_Almacen.booRecuperarDatos(m_colInterfaces_Campos, m_colInterfaces_Tablas, m_colOpciones,
                                     m_colInterfaces_CamposOrdenacion, colFilas))
        return false;
    bool booFallo = false;
    for (int i = 1; i <= colFilas.Count() && !booFallo; ++i) {
        const EnlaceControl& objFila = *colFilas.Item(i);
        // One length check up front covers the Item calls below, which are dereferenced without a
        // test of their own.
        if (objFila.Count() < kEnlaceAlineacion) {
            Avisar(strFaltaColumna(*m_colInterfaces_Tablas.Item(1), kEnlaceAlineacion), strTitulo);
            booFallo = true;
            break;
        }
        const QString& strPantalla = *objFila.Item(kEnlacePantalla);
        // Rows come ordered by screen, so a new screen name starts a new screen.
        if (m_colInterfaces.booVacia() || (*m_colInterfaces.Item(m_colInterfaces.Count()))->strPantalla() != strPantalla) {
            auto objPantalla = std::make_shared<clsInterfazPantalla>();
            // The screen needs this link to build binding keys, copy formats and convert values;
            // without it booObtenerControl refuses to search.
            objPantalla->GestorPantallas(this);
            objPantalla->strPantalla(strPantalla);
            if (!booAgregarElemento(m_colInterfaces, objPantalla)) {
                // Its rows must not end up in the screen loaded before under the same name.
                booFallo = true;
                break;
            }
        }
        // An unknown format is only a warning: the binding is still stored and the load goes on.
        if (!booExisteFormato(*objFila.Item(kEnlaceFormato))) {
            Avisar(QStringLiteral("Error en el control '") + *objFila.Item(kEnlaceControl) + QLatin1Char('(') +
                       *objFila.Item(kEnlaceIndice) + QStringLiteral(") de la pantalla '") + strPantalla +
                       QStringLiteral(": Su formato '") + *objFila.Item(kEnlaceFormato) +
                       QStringLiteral("' no está definido en la tabla INTERFACES_PAN_FORMATOS."),
                   strTitulo);
        }
        const QString strClave = strClaveCampoInterfaz(*objFila.Item(kEnlaceObjeto), *objFila.Item(kEnlacePropiedad));
        // Items count from 1, so the item at Count() is the screen being filled. The key has to be
        // unique within that screen only; another screen may bind the same property again.
        if (!(*m_colInterfaces.Item(m_colInterfaces.Count()))->Controles().Add(objFila, strClave)) {
            Avisar(strClaveRepetida(strClave), strTitulo);
            booFallo = true;
        }
    }
    return !booFallo;
}

bool clsGestorPantallas::booCargarDefiniciones(almacen::IInterfazAlmac& p_Almacen) {
    const QString strTitulo = QStringLiteral("Cargar Definiciones");
    m_colDefiniciones.Clear();
    almacen::ListaFilas colFilas;
    if (!p_Almacen.booRecuperarDatos(m_colDefiniciones_Campos, m_colDefiniciones_Tablas, m_colOpciones,
                                     m_colDefiniciones_CamposOrdenacion, colFilas))
        return false;
    bool booFallo = false;
    for (int i = 1; i <= colFilas.Count() && !booFallo; ++i) {
        const DefinicionControl& objFila = *colFilas.Item(i);
        // Only the screen column is checked, since it is the only one read here; the rest of the
        // row goes into the screen unread.
        const QString* pPantalla = objFila.Item(kDefPantalla);
        if (!pPantalla) {
            Avisar(strFaltaColumna(*m_colDefiniciones_Tablas.Item(1), kDefPantalla), strTitulo);
            booFallo = true;
            break;
        }
        if (m_colDefiniciones.booVacia() ||
            (*m_colDefiniciones.Item(m_colDefiniciones.Count()))->strPantalla() != *pPantalla) {
            auto objPantalla = std::make_shared<clsDefinicionPantalla>();
            objPantalla->strPantalla(*pPantalla);
            if (!booAgregarElemento(m_colDefiniciones, objPantalla)) {
                booFallo = true;
                break;
            }
        }
        (*m_colDefiniciones.Item(m_colDefiniciones.Count()))->Controles().Add(objFila);
    }
    return !booFallo;
}

// The template body is visible only in this source file, so the calls to it must stay here as
// well.
template <typename T>
bool clsGestorPantallas::booAgregarElemento(plataforma::Coleccion<std::shared_ptr<T>>& p_Coleccion,
                                            std::shared_ptr<T> p_Elemento) {
    // The key is read before the move below, after which p_Elemento is empty and could not be
    // asked. A key made only of blanks is replaced by a null string, so the blanks themselves are
    // not used as a key.
    const QString strClave = p_Elemento->strKey();
    if (p_Coleccion.Add(std::move(p_Elemento), plataforma::booBlanco(strClave) ? QString() : strClave)) return true;
    Avisar(strClaveRepetida(strClave), QStringLiteral("Agregar elemento"));
    return false;
}

}  // namespace gestor_pantallas
