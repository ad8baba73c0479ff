// Keyed lookups, object-model getters and the object-model side of a list's row fill, per second.
// Best of several rounds; the machine may be busy, so compare two builds in the same run.

#include "almacen/clsInterfazAlmacMemoria.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/Coleccion.h"
#include "plataforma/Variante.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <functional>

using gestor_objetos::clsgestorObjetos;
using gestor_objetos::ObjetoMemoria;
using plataforma::Variante;

namespace {

// The best of these rounds is what counts, so a round slowed by other processes does not lower the
// printed rate.
constexpr int kVueltas = 5;
constexpr int kBusquedas = 2000000;
constexpr int kLecturas = 1000000;
// Lower than the other counts because one row is a whole object: with 16 properties, 10000 rows
// already make 160000 assignments per round.
constexpr int kFilas = 10000;

// A filer-like object: the 22 columns of OBJETOS separated by "|".
const char* const kDefinicion[] = {
    "DECLARANTE|1|NIF|NIF|IFZ|STR|S||9|PROTEGIDO|1|||TEXTO||TXT|9|T|9||1|",
    "DECLARANTE|2|NOMBRE|Nombre|Izena|STR|S||40||2|||TEXTO||TXT|40|T|40||2|",
    "DECLARANTE|3|SIGLA|Sigla|Sigla|STR|||2||3|||TEXTO||TXT|2|T|2||3|",
    "DECLARANTE|4|CALLE|Calle|Kalea|STR|||30||4|||TEXTO||TXT|30|T|30||4|",
    "DECLARANTE|5|NUMERO|Número|Zenbakia|STR|||5||5|||TEXTO||TXT|5|T|5||5|",
    "DECLARANTE|6|PISO|Piso|Solairua|STR|||3||6|||TEXTO||TXT|3|T|3||6|",
    "DECLARANTE|7|MUNICIPIO|Municipio|Udalerria|STR|||30||7|||TEXTO||TXT|30|T|30||7|",
    "DECLARANTE|8|PRO_COD|Provincia|Probintzia|LNG|||2||8|||CODIGO||NUM|2|N|2||8|",
    "DECLARANTE|9|CP|Código postal|Posta kodea|STR|||5||9|||TEXTO||TXT|5|T|5||9|",
    "DECLARANTE|10|TELEFONO|Teléfono|Telefonoa|STR|||9||10|||TEXTO||TXT|9|T|9||10|",
    "DECLARANTE|11|SALDO|Saldo|Saldoa|CUR||0|14||11|||IMPORTE|2|P00IM|14|N|14||11|",
    "DECLARANTE|12|FECHA|Fecha|Data|STR|||10||12|||FECHA||TXT|8|F|10||12|",
    "DECLARANTE|13|ACTIVO|Activo|Aktiboa|BOO||S|1||13|||LOGICO||TXT|1|T|1||13|",
    "DECLARANTE|14|AÑO_ALTA|Año de alta|Alta urtea|LNG|||4||14|||ENTERO||NUM|4|N|4||14|",
    "DECLARANTE|15|NOTA|Nota|Oharra|STR|||30||15|||TEXTO||TXT|30|T|30||15|",
    "DECLARANTE|16|REPRESENTANTE|Representante|Ordezkaria|STR|||40||16|||TEXTO||TXT|40|T|40||16|",
};

// Must keep the field order of kDefinicion, because rows are added as bare lists of values with no
// names attached.
const QStringList kColumnas = {
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG", "CONTADOR",
    "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG",
    "CONTADOR_ALTERNATIVO", "MODALIDAD",
};

// Fills p_lstPropiedades in definition order, which the measurements later use to walk through the
// properties.
bool booCargar(clsgestorObjetos& p_objGestor, QStringList& p_lstPropiedades) {
    almacen::clsInterfazAlmacMemoria objAlmacen;
    objAlmacen.booCrearTabla(QStringLiteral("OBJETOS"), kColumnas, {QStringLiteral("ORDEN")});
    for (const char* str : kDefinicion) {
        // split keeps empty parts by default, so the "|" at the end of a row yields an empty
        // MODALIDAD and the row has its 22 values. Dropping empty parts would shift the later
        // columns.
        const QStringList lst = QString::fromUtf8(str).split(QLatin1Char('|'));
        objAlmacen.booAgregarFila(QStringLiteral("OBJETOS"), lst);
        // CAMPO is index 2 in this zero-based list.
        p_lstPropiedades.append(lst.at(2));
    }
    // The store is a local that is destroyed on return, so the manager must not use this pointer
    // after loading.
    return p_objGestor.booCargarGestorObjetos(&objAlmacen);
}

// Runs p_vuelta (which does p_lngVeces operations) kVueltas times and prints the best rate.
void Medir(const char* p_strNombre, int p_lngVeces, const std::function<qint64()>& p_vuelta) {
    double dblMejor = 0;
    // Adding up and printing the results keeps the compiler from dropping the measured work, and
    // lets two builds be checked for equal answers.
    qint64 lngSuma = 0;
    for (int v = 0; v < kVueltas; ++v) {
        QElapsedTimer reloj;
        reloj.start();
        lngSuma += p_vuelta();
        // Nanoseconds become seconds before dividing: 2000000 operations in 50 ms give 40000000
        // per second.
        const double dblPorSegundo = p_lngVeces / (double(reloj.nsecsElapsed()) / 1e9);
        if (dblPorSegundo > dblMejor) dblMejor = dblPorSegundo;
    }
    std::printf("%12.0f /s  %s  (suma %lld)\n", dblMejor, p_strNombre, static_cast<long long>(lngSuma));
}

// A value of the memory type of a property, as a row read from the database would give it.
Variante varFila(const QString& p_strTipo, int p_lngFila) {
    // The variant follows the type code: for row 53, LNG gives 1, CUR gives 53, BOO gives false
    // and a text property gives "TEXTO 53".
    if (p_strTipo == QLatin1String("LNG")) return Variante(qint32(p_lngFila % 52));
    if (p_strTipo == QLatin1String("CUR")) return Variante(plataforma::Moneda::desdeEntero(p_lngFila));
    if (p_strTipo == QLatin1String("BOO")) return Variante(p_lngFila % 2 == 0);
    return Variante(QStringLiteral("TEXTO %1").arg(p_lngFila));
}

}  // namespace

int main() {
    clsgestorObjetos objGestor;
    QStringList lstPropiedades;
    if (!booCargar(objGestor, lstPropiedades)) {
        std::fprintf(stderr, "No se pudo cargar la definición de prueba\n");
        return 1;
    }
    const QString strObjeto = QStringLiteral("DECLARANTE");
    const int lngPropiedades = static_cast<int>(lstPropiedades.size());

    // The same keys as the object, in the spellings that callers use.
    ObjetoMemoria objValores;
    objGestor.booCrearObjeto(strObjeto, objValores);
    QStringList lstMinusculas;
    for (const QString& str : lstPropiedades) lstMinusculas.append(str.toLower());
    // Both spell one key with an Ñ, so finding the second needs case folding beyond ASCII.
    const QStringList lstNoAscii = {QStringLiteral("AÑO_ALTA"), QString::fromUtf8("año_alta")};

    // The returned function keeps a reference to the list, not a copy, so the list must outlive
    // the Medir call. The three lists passed below are locals of main.
    auto busquedas = [&](const QStringList& p_lst) {
        return [&objValores, &p_lst] {
            qint64 lng = 0;
            const int n = static_cast<int>(p_lst.size());
            // Position 0 means the key is absent, so a miss adds nothing. With 16 keys at
            // positions 1 to 16, one pass over them adds 136.
            for (int i = 0; i < kBusquedas; ++i) lng += objValores.lngPosicion(p_lst.at(i % n));
            return lng;
        };
    };
    Medir("búsquedas, clave en mayúsculas ASCII", kBusquedas, busquedas(lstPropiedades));
    Medir("búsquedas, clave en minúsculas ASCII", kBusquedas, busquedas(lstMinusculas));
    Medir("búsquedas, clave no ASCII", kBusquedas, busquedas(lstNoAscii));

    // The lengths in NUM add up to 234 per pass over the 16 properties. 1000000 reads are 62500
    // passes, so a round sums 14625000.
    Medir("lecturas lngNumero", kLecturas, [&] {
        qint64 lng = 0;
        for (int i = 0; i < kLecturas; ++i) lng += objGestor.lngNumero(strObjeto, lstPropiedades.at(i % lngPropiedades));
        return lng;
    });
    // The type codes have three letters, so a round should sum 3000000.
    Medir("lecturas strTipoMemoria", kLecturas, [&] {
        qint64 lng = 0;
        for (int i = 0; i < kLecturas; ++i)
            lng += objGestor.strTipoMemoria(strObjeto, lstPropiedades.at(i % lngPropiedades)).size();
        return lng;
    });
    // Only SALDO has decimals, 2 of them, so a round should sum 125000; the other rows exercise
    // the empty column.
    Medir("lecturas intDecimales", kLecturas, [&] {
        qint64 lng = 0;
        for (int i = 0; i < kLecturas; ++i) lng += objGestor.intDecimales(strObjeto, lstPropiedades.at(i % lngPropiedades));
        return lng;
    });

    // What a list's fill asks of the object model for each row read: a new object and, for each
    // column, its memory type, its length and the assignment of the value.
    QList<Variante> lstValores;
    Medir("filas creadas y asignadas", kFilas, [&] {
        qint64 lng = 0;
        for (int f = 0; f < kFilas; ++f) {
            // Declared inside the loop so that building and destroying the object is part of the
            // cost of each row.
            ObjetoMemoria obj;
            objGestor.booCrearObjeto(strObjeto, obj);
            for (const QString& strPropiedad : lstPropiedades) {
                // Read first because varFila needs the type to build a value of the matching kind.
                const QString strTipo = objGestor.strTipoMemoria(strObjeto, strPropiedad);
                lng += objGestor.lngNumero(strObjeto, strPropiedad);
                objGestor.AsignarValor(strObjeto, strPropiedad, varFila(strTipo, f), obj);
            }
            lng += obj.Count();
        }
        return lng;
    });
    return 0;
}
