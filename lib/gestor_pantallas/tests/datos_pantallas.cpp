/*
 * Turns "|"-separated rows into in-memory tables and loads the screen and object managers from
 * them, with no database file. CrearTabla does the work for both: almacenPantallas uses it for the
 * three screen tables, CargarObjetos for the definitions of PRUEBA. A test loads those definitions
 * first, then asks colValoresPrueba for a set with a new object, and reaches that object through
 * objPrueba.
 */
#include "datos_pantallas.h"


namespace datos_pantallas {

namespace {

// Row fields are matched to these names by position, so a column moved here must be moved in each
// row text too.
const QStringList kColumnasFormatos = {
    "FORMATO",    "FORMATO_GENERICO", "SEPARADORES_MILES",  "SIGNO",       "LONGITUD", "DECIMALES",
    "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS",     "MOSTRAR_CERO", "PUNTO_COMA", "CUALQUIER_CARACTER",
    "ALFABETICOS", "DIGITOS",         "ESPACIOS",           "OTROS_CARACTERES", "PROHIBIDOS"};
const QStringList kColumnasInterfaces = {"PANTALLA", "OBJETO",      "PROPIEDAD", "CONTROL",
                                         "INDICE",   "TIPOCONTROL", "FORMATO",   "ALINEACION"};
const QStringList kColumnasDefiniciones = {"PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL"};

// There are 22 names, and each row of kPropiedades needs 22 fields, counting the empty one after
// its last bar.
const QStringList kColumnasObjetos = {
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG", "CONTADOR",
    "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG",
    "CONTADOR_ALTERNATIVO", "MODALIDAD",
};
// In the PORCENTAJE row, for example, CUR is TIPO, 7 is NUM, % is TAG and the 2 after PORCENTAJE
// is DECIMALES. The texts are kept as UTF-8 bytes because of their accents and are decoded in
// CargarObjetos.
const char* const kPropiedades[] = {
    "PRUEBA|1|NOMBRE|Nombre|Izena|STR|||20||0|0||TEXTO|0|TXT|20|T|20||0|",
    "PRUEBA|2|IMPORTE|Importe|Zenbatekoa|CUR|||14||0|0||IMPORTE|2|P00IM|14|N|14|S|0|",
    "PRUEBA|3|ACTIVO|Activo|Aktiboa|BOO|||1||0|0||LOGICO|0|TXT|1|T|1||0|",
    "PRUEBA|4|PROVINCIA|Provincia|Probintzia|LNG|||2||0|0||ENTERO|0|NUM|2|N|2||0|",
    "PRUEBA|5|FECHA|Fecha|Data|STR|||10||0|0||FECHA|0|TXT|8|F|10||0|",
    "PRUEBA|6|DOMICILIADO|Domiciliado|Helbideratua|BOO|||1||0|0||LOGICO|0|TXT|1|T|1||0|",
    "PRUEBA|7|TIPO_F|Persona física|Pertsona fisikoa|BOO|||1||0|0||LOGICO|0|TXT|1|T|1||0|",
    "PRUEBA|8|TIPO_J|Persona jurídica|Pertsona juridikoa|BOO|||1||0|0||LOGICO|0|TXT|1|T|1||0|",
    "PRUEBA|9|PORCENTAJE|Porcentaje|Ehunekoa|CUR|||7|%|0|0||PORCENTAJE|2|P00P2|7|N|7||0|",
    "PRUEBA|10|CODIGO|Código|Kodea|STR|||5||0|0||CODIGO|0|TXT|5|T|5||0|",
    "PRUEBA|11|CANTIDAD|Cantidad|Kopurua|LNG|||7||0|0||ENTERO|0|NUM|7|N|7||0|",
};

// p_lstNumericas names the columns to be treated as numbers and must use names from p_lstColumnas.
// Splitting keeps empty fields, so positions hold; with no rows the table still exists, but empty.
void CrearTabla(almacen::clsInterfazAlmacMemoria& p_almacen, const QString& p_strTabla,
                const QStringList& p_lstColumnas, const QStringList& p_lstNumericas, const QStringList& p_lstFilas) {
    p_almacen.booCrearTabla(p_strTabla, p_lstColumnas, p_lstNumericas);
    for (const QString& strFila : p_lstFilas) p_almacen.booAgregarFila(p_strTabla, strFila.split(QLatin1Char('|')));
}

}  // namespace

// Some rows differ in one point only: IMPORTE_CERO is IMPORTE with MOSTRAR_CERO set to S.
// PORCENTAJE is a NUMERO with 2 decimals, and DIGITOS is the one row that has CUALQUIER_CARACTER
// at N, with DIGITOS at S.
QStringList lstFormatosGenericos() {
    return {
        "IMPORTE|IMPORTE|S|S|0|2|N|N|N|N|S|S|N|N|N||",
        "IMPORTE_CERO|IMPORTE|S|S|0|2|N|N|N|S|S|S|N|N|N||",
        "NUMERO|NUMERO|N|N|0|0|N|N|N|N|N|S|N|N|N||",
        "PORCENTAJE|NUMERO|N|N|0|2|N|N|N|N|S|S|N|N|N||",
        "FECHA|FECHA|N|N|0|0|N|N|N|N|N|S|N|N|N||",
        "CODIGO_CEROS|CODIGO|N|N|0|0|S|N|N|N|N|S|N|N|N||",
        "TEXTO|TEXTO|N|N|0|0|N|N|N|N|N|S|N|N|N||",
        "TEXTO_MAYUSCULAS|TEXTO|N|N|0|0|N|N|S|N|N|S|N|N|N||",
        "DIGITOS|TEXTO|N|N|0|0|N|N|N|N|N|N|N|S|N||",
    };
}

// All three tables are created even when their lists are empty, so a test may fill just the ones
// it needs. The caller owns the result.
std::unique_ptr<almacen::clsInterfazAlmacMemoria> almacenPantallas(const TablasPantallas& p_tablas) {
    auto almacen = std::make_unique<almacen::clsInterfazAlmacMemoria>();
    CrearTabla(*almacen, "INTERFACES_PAN_FORMATOS", kColumnasFormatos, {"LONGITUD", "DECIMALES"}, p_tablas.lstFormatos);
    CrearTabla(*almacen, "INTERFACES_PAN", kColumnasInterfaces, {"INDICE"}, p_tablas.lstInterfaces);
    CrearTabla(*almacen, "DEFINICIONES_PAN", kColumnasDefiniciones, {"INDICE"}, p_tablas.lstDefiniciones);
    return almacen;
}

// The storage is destroyed on return, so the manager must take all it needs during the load and
// not go back to it.
bool booCargar(gestor_pantallas::clsGestorPantallas& p_objGestor, const TablasPantallas& p_tablas) {
    auto almacen = almacenPantallas(p_tablas);
    return p_objGestor.booCargarGestorPantallas(almacen.get());
}

// As in booCargar, the storage lives only for this call.
void CargarObjetos(gestor_objetos::clsgestorObjetos& p_objGestor) {
    almacen::clsInterfazAlmacMemoria almacen;
    QStringList lstFilas;
    for (const char* str : kPropiedades) lstFilas.append(QString::fromUtf8(str));
    CrearTabla(almacen, "OBJETOS", kColumnasObjetos, {"ORDEN"}, lstFilas);
    p_objGestor.booCargarGestorObjetos(&almacen);
}

// CargarObjetos must have run on this manager, since it supplies the definition of PRUEBA. The set
// shares ownership of the object, which therefore outlives this function.
gestor_objetos::ConjuntoValores colValoresPrueba(const gestor_objetos::clsgestorObjetos& p_objGestor) {
    auto obj = std::make_shared<gestor_objetos::ObjetoMemoria>();
    p_objGestor.booCrearObjeto("PRUEBA", *obj);
    gestor_objetos::ConjuntoValores col;
    col.Add(obj, "PRUEBA");
    return col;
}

// The set must contain the key "PRUEBA", as the result is dereferenced unchecked. The reference
// points into the set's own object, so changes made through it are seen by whoever reads the set.
gestor_objetos::ObjetoMemoria& objPrueba(gestor_objetos::ConjuntoValores& p_colValores) {
    return **p_colValores.Item("PRUEBA");
}

}  // namespace datos_pantallas
