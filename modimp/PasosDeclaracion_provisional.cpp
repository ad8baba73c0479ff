// Provisional bodies of the record checks, the load, the computed values and the return class, so that
// the program links and runs while their real code is written; this file goes when that code lands.
#include "modimp/clsDeclaracion582.h"
#include "modimp/clsMI582.h"

#include "conversiones/FuncConversionYColecciones.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/Textos.h"

namespace modimp {

namespace {
// These names serve both as the object types asked of the object manager and as the keys in the
// declaration's collection. Their order is also the order in which the masks are filled.
const char* const kObjetos[] = {"DECLARANTE", "DEC582", "OTROS", "XMLIMP"};
}

void clsDeclaracion582::intNumeroDeclaracionProceso(qint32 p_int) { m_intNumeroDeclaracionProceso = p_int; }

// Creates one object for each name in kObjetos and stores it under that name, which is where the
// mask and load routines look it up. A failure stops at once and leaves the objects already added
// in the collection.
bool clsDeclaracion582::booNuevo(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                 gestor_objetos::ConjuntoValores& p_Declaracion) {
    for (const char* sz : kObjetos) {
        auto obj = std::make_shared<gestor_objetos::ObjetoMemoria>();
        if (!p_GestorObjetos.booCrearObjeto(QString::fromLatin1(sz), *obj)) return false;
        if (!p_Declaracion.Add(obj, QString::fromLatin1(sz))) return false;
    }
    return true;
}

// Gathers the texts and the table of partidas from every object in kObjetos. Texts go straight
// into the result, while the table builds up in a local that is added only once all the objects
// have succeeded. After a false return the texts may be partly filled and the table is absent.
bool clsDeclaracion582::booObtenerMAC_FIC(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                          const gestor_objetos::ConjuntoValores& p_ValoresDeclaracion,
                                          gestor_objetos::MascaraConTablas& p_MAC_FIC) {
    // Both collections are emptied first, so a mask used for an earlier declaration leaves nothing
    // behind.
    p_MAC_FIC.colTextos.Clear();
    p_MAC_FIC.colTablas.Clear();
    // Declared outside the loop because all the objects share this one table.
    gestor_objetos::TablaPartidas tabla;
    for (const char* sz : kObjetos) {
        // Item gives a pointer to the stored shared pointer, hence the double dereference below;
        // null means that the declaration lacks the object.
        const auto* pobj = p_ValoresDeclaracion.Item(QString::fromLatin1(sz));
        if (!pobj) return false;
        if (!p_GestorObjetos.booObtenerMAC_FIC(**pobj, QString::fromLatin1(sz), p_MAC_FIC.colTextos, false)) return false;
        if (!p_GestorObjetos.booObtenerTablaPartidas(**pobj, QString::fromLatin1(sz), tabla, false)) return false;
    }
    p_MAC_FIC.colTablas.Add(tabla, gestor_objetos::kClaveTablaPartidas);
    return true;
}

void clsDeclaracion582::DebugValores(const QString&, gestor_objetos::clsgestorObjetos&, const gestor_objetos::ConjuntoValores&) {}

bool clsDeclaracion582::booValidar(gestor_objetos::clsgestorObjetos&, gestor_objetos::ConjuntoValores&,
                                   gestor_mi::ListaErrores&) {
    return true;
}

// Walks the same objects as booObtenerMAC_FIC, but puts everything into one mask. That mask is
// cleared at the start, and a false return can leave it holding the entries of the objects before
// the one that failed.
bool clsDeclaracion582::booObtenerMAC_IMP(gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                          const gestor_objetos::ConjuntoValores& p_ValoresDeclaracion,
                                          gestor_objetos::Mascara& p_MAC_IMP, bool) {
    p_MAC_IMP.Clear();
    for (const char* sz : kObjetos) {
        const auto* pobj = p_ValoresDeclaracion.Item(QString::fromLatin1(sz));
        if (!pobj) return false;
        if (!p_GestorObjetos.booObtenerMAC_IMP(**pobj, QString::fromLatin1(sz), p_MAC_IMP, false)) return false;
    }
    return true;
}

bool clsDeclaracion582::booValidarDatosObligatorios(gestor_objetos::clsgestorObjetos&, const gestor_objetos::ObjetoMemoria&,
                                                    gestor_mi::ListaErrores&, const QString&, const QString&) {
    return true;
}
bool clsDeclaracion582::booValidarDeclarante(gestor_objetos::clsgestorObjetos&, gestor_objetos::ConjuntoValores&,
                                             gestor_mi::ListaErrores&) {
    return true;
}
bool clsDeclaracion582::booValidarDeclaracion(gestor_objetos::clsgestorObjetos&, gestor_objetos::ConjuntoValores&,
                                              gestor_mi::ListaErrores&) {
    return true;
}

// Checks every record instead of stopping at the first bad one, so a single pass reports the
// errors of them all. One failed record is enough to make the result false.
bool clsMI582::booComprobarFormatoRegistros(const ListaRegistros& p_Registros, gestor_mi::ListaErrores& p_colErrores,
                                            const QString& p_strReferencia) {
    bool boo = true;
    for (const QString& str : p_Registros) {
        // A new collection for each record keeps the texts of one from being reported again with
        // the next.
        gestor_ficheros::ColTextos col;
        if (m_clsProcesadorFicheros->booVerificarRegistro(str, col)) continue;
        boo = false;
        for (const QString& strTexto : col) AgregarError(QStringLiteral("050"), QStringLiteral("GRV"), strTexto, p_strReferencia, p_colErrores);
    }
    return boo;
}

bool clsMI582::booComprobarCondicionesRegistros(const ListaRegistros&, gestor_mi::ListaErrores&, const QString&) {
    return true;
}

// Moves the records into the objects of p_Declaracion, taking them from the front until
// p_Registros is empty, so the caller's list is used up. The objects must already be there, as
// booNuevo leaves them. Records whose type starts with neither R nor P are removed without being
// loaded.
bool clsMI582::booCargarRegistrosDeclaracion(ListaRegistros& p_Registros, gestor_objetos::ConjuntoValores& p_Declaracion,
                                             gestor_mi::ListaErrores&, const QString&) {
    conversiones::FuncConversionYColecciones conv;
    while (!p_Registros.booVacia()) {
        // Collections here count from 1, so this is the front record; it is copied because the
        // original is removed at the end of the turn.
        const QString str = *p_Registros.Item(1);
        const QString strTipo = m_clsProcesadorFicheros->strFTO_ExtraerCampo(str, QStringLiteral("TIPO_REG"), QString(), 0);
        // Both kinds of record end here: the property's memory type picks the conversion from file
        // text, and any type other than the three named is stored as a string.
        auto Asignar = [&](const QString& p_strObj, const QString& p_strProp, const QString& p_strValor) {
            const QString strTipoMem = m_clsGestorObjetos->strTipoMemoria(p_strObj, p_strProp);
            plataforma::Variante var;
            if (strTipoMem == QStringLiteral("CUR")) var = conv.curFIC_MEM_Currency(p_strValor);
            else if (strTipoMem == QStringLiteral("LNG")) var = conv.lngFIC_MEM_Long(p_strValor);
            else if (strTipoMem == QStringLiteral("BOO")) var = plataforma::Variante(conv.booFIC_MEM_Boolean(p_strValor));
            else var = conv.strFIC_MEM_String(p_strValor);
            m_clsGestorObjetos->AsignarValor(p_strObj, p_strProp, var, **p_Declaracion.Item(p_strObj));
        };
        // An R record is taken apart into entries that each name their own object and property, so
        // one record can fill several properties.
        if (strTipo.startsWith(u'R')) {
            gestor_ficheros::ColPares col;
            m_clsProcesadorFicheros->booFTO_MAP(str, col);
            for (const auto& item : col)
                Asignar(*item.Item(QStringLiteral("OBJETO")), *item.Item(QStringLiteral("PROPIEDAD")), *item.Item(QStringLiteral("VALOR")));
        } else if (strTipo.startsWith(u'P')) {
            // A P record carries one value: column 2 holds the partida number that leads to the
            // object and property, and the value starts at column 3.
            gestor_ficheros::ColValores col;
            m_clsProcesadorFicheros->booFTO_COL(str, col);
            QString strValor;
            // The value may be spread over several columns, so they are joined before conversion:
            // "123" and "45" become "12345".
            for (int i = 3; i <= col.Count(); ++i) strValor += col.Item(i)->strTexto();
            strValor = strConvertirValorFIC(strTipo, strValor);
            QString strObj, strProp;
            // A partida that the manager cannot place is passed over, and the load goes on with
            // the next record.
            if (m_clsGestorObjetos->booObtenerObjetoyPropiedadPorPartida(col.Item(2)->strTexto().toInt(), strObj, strProp))
                Asignar(strObj, strProp, strValor);
        }
        p_Registros.Remove(1);
    }
    return true;
}

bool clsMI582::booAnadirCondicion(const QString&, qint32, qint32, const QString&, ListaCondiciones&) { return true; }
bool clsMI582::booVerificarCondiciones(const ListaRegistros&, const ListaCondiciones&, const QString&, gestor_mi::ListaErrores&) {
    return true;
}
bool clsMI582::booAsignarFIC_MEM(gestor_objetos::clsgestorObjetos&, const QString&, const QString&, const QString&,
                                 gestor_objetos::ConjuntoValores&) {
    return true;
}
bool clsMI582::booValidarTipoPartidas(const QString&, const QString&, const QString&, gestor_mi::ListaErrores&) { return true; }
bool clsMI582::booValidarTopesImportes(gestor_objetos::clsgestorObjetos&, const QString&, const QString&, const QString&,
                                       const QString&, const QString&, gestor_mi::ListaErrores&) {
    return true;
}
QString clsMI582::strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor) {
    // The type is compared trimmed and in upper case, so " p00im " matches too; values of other
    // types come back unchanged.
    if (plataforma::strRecortar(p_strTipo).toUpper() != QStringLiteral("P00IM")) return p_strValor;
    // The last two characters are the decimals, written in the file without a point: "12345"
    // becomes "123.45". The value needs at least those two characters.
    return p_strValor.left(p_strValor.size() - 2) + u'.' + p_strValor.right(2);
}

bool clsMI582::booObtenerValoresCalculados(gestor_objetos::ConjuntoValores&, gestor_objetos::ConjuntoValores&, bool, bool) {
    return true;
}

}  // namespace modimp
