/*
 * Builds what the object manager tests share: rows of OBJETOS as text, a storage filled with them,
 * a manager loaded from that storage and memory objects created by the manager. A test passes
 * lstObjetosPrueba(), or a few rows of its own, to booCargar and then calls objCrear on the loaded
 * manager. Rows carry no column names, so a value means what its position says.
 */
#include "datos_objetos.h"

namespace datos_objetos {

namespace {

// Rows are matched to these names by position: in the first DEC582 row, field 9 ("14") is NUM and
// field 11 ("101") is CONTADOR. Moving a column here means moving it in the row texts too,
// including those written inside the tests.
const QStringList kColumnas = {
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG", "CONTADOR",
    "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG",
    "CONTADOR_ALTERNATIVO", "MODALIDAD",
};

//  OBJETO|ORDEN|CAMPO|DES_CAS|DES_EUS|TIPO|OBLIGATORIO|VAL_DEF|NUM|TAG|CONTADOR|PARTIDA|SUBPARTIDA|TIPO_DATO|
//  DECIMALES|TIPO_EXT|LON_EXT|TIPO_SAL|LON_SAL|ADMITE_NEG|CONTADOR_ALTERNATIVO|MODALIDAD
const char* const kFilas[] = {
    "DEC582|1|IMPORTE|Importe|Zenbatekoa|CUR|S||14||101|1||IMPORTE|2|P00IM|14|N|14|S|201|A",
    "DEC582|2|ENTERO_EDIT|Entero editado|Osoko editatua|CUR|||14||102|2||ENTERO_EDIT|0|P00FE|14|N|14||202|",
    "DEC582|3|FECHA|Fecha|Data|STR|||10||103|3||FECHA|0|TXT|8|F|10||203|",
    "DEC582|4|REAL|Real|Erreala|CUR|||5||104|4||REAL|2|P00P2|5|N|5||204|",
    "DEC582|5|PORCENTAJE|Porcentaje|Ehunekoa|CUR|||5|%|105|5|X|PORCENTAJE|2|P00P2|5|N|5||205|",
    "DEC582|6|TEXTO|Texto|Testua|STR|||20||106|6||TEXTO|0|TXT|20|T|20||206|",
    "DEC582|7|EPIGRAFE|Epígrafe|Epigrafea|STR|||4||107|7||EPIGRAFE|0|TXT|4|T|4||207|",
    "DEC582|8|MARCA|Marca|Marka|STR|||1||108|8||MARCA|0|TXT|1|T|1||208|",
    "DEC582|9|LOGICO|Lógico|Logikoa|BOO|||1||109|9||LOGICO|0|TXT|1|T|1||209|",
    "DEC582|10|CODIGO|Código|Kodea|LNG|||3||110|10||CODIGO|0|NUM|3|N|3||210|",
    "DEC582|11|ENTERO|Entero|Osokoa|LNG|||5||111|11||ENTERO|0|NUM|5|N|5||211|",
    "DEC582|12|NOTA|Nota|Oharra|STR|S||30||0|0||TEXTO|0|TXT|30|T|30||0|",
    "DECLARANTE|1|NIF|NIF|IFZ|STR|S||9|PROTEGIDO|1|||TEXTO||TXT|9|T|9||1|",
    "DECLARANTE|2|NOMBRE|Nombre|Izena|STR||Sin nombre|40||2|||TEXTO||TXT|40|T|40||2|",
    "DECLARANTE|3|ACTIVO|Activo|Aktiboa|BOO||S|1||3|||LOGICO||TXT|1|T|1||3|",
    "OTROS|1|IMP_REFERENCIA|Referencia|Erreferentzia|LNG|S|7|13||301|||ENTERO||NUM|13|N|13||301|",
    "OTROS|2|IMP_TOTAL|Total|Guztira|CUR|S|1.5|14||302|30||IMPORTE|2|P00IM|14|N|14||302|",
    "PRUEBA|1|RARO|Raro|Bitxia|STR||x|5||401|||OTRO|0||5||5||0|",
    "PRUEBA|2|DESCONOCIDO|Desconocido|Ezezaguna|XYZ|S||5||0|||TEXTO|0||5||5||0|",
    "PRUEBA|3|NEGATIVO|Negativo|Negatiboa|LNG||4|5||-3|||ENTERO|0||5||5||0|",
};

}  // namespace

// split keeps empty fields, so "CUR|||14" gives CUR, two empty columns and 14, and the later
// columns hold their places.
gestor_objetos::FilaPropiedad filaPropiedad(const QString& p_strLinea) {
    gestor_objetos::FilaPropiedad objFila;
    for (const QString& str : p_strLinea.split(QLatin1Char('|'))) objFila.Add(str);
    return objFila;
}

// ORDEN is named apart so that the storage sorts it as a number, with 10 after 9.
std::unique_ptr<almacen::clsInterfazAlmacMemoria> almacenObjetos(const QStringList& p_lstFilas) {
    auto almacen = std::make_unique<almacen::clsInterfazAlmacMemoria>();
    almacen->booCrearTabla(QStringLiteral("OBJETOS"), kColumnas, {QStringLiteral("ORDEN")});
    for (const QString& strFila : p_lstFilas) almacen->booAgregarFila(QStringLiteral("OBJETOS"), strFila.split(QLatin1Char('|')));
    return almacen;
}

QStringList lstObjetosPrueba() {
    QStringList lst;
    for (const char* str : kFilas) lst.append(QString::fromUtf8(str));
    return lst;
}

// The storage is destroyed on return, so the manager can use it only during the load. A test that
// looks at the storage's requests or loads twice from it must build it with almacenObjetos.
bool booCargar(gestor_objetos::clsgestorObjetos& p_objGestor, const QStringList& p_lstFilas) {
    auto almacen = almacenObjetos(p_lstFilas);
    return p_objGestor.booCargarGestorObjetos(almacen.get());
}

// The result of booCrearObjeto is dropped: a name without definition shows only in the recorded
// messages.
gestor_objetos::ObjetoMemoria objCrear(const gestor_objetos::clsgestorObjetos& p_objGestor, const QString& p_strObjeto) {
    gestor_objetos::ObjetoMemoria obj;
    p_objGestor.booCrearObjeto(p_strObjeto, obj);
    return obj;
}

}  // namespace datos_objetos
