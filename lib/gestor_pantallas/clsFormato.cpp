/*
 * Loads a field format from a row of texts keyed by column name. The generic kind is read first
 * and decides which other columns are consulted; texts become flags, numbers or character lists on
 * the way. A small reader wraps the row, reports each missing column and remembers that one was
 * missing, and that memory alone decides the result. Attributes that are not read keep the value
 * they had.
 */
#include "clsFormato.h"

#include "AvisosPantallas.h"
#include "plataforma/ConversionRegional.h"
#include "conversiones/FuncConversionYColecciones.h"
#include "plataforma/Textos.h"

using plataforma::strMayusculas;
using plataforma::strRecortar;
using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

namespace {

const QString kTituloCargar = QStringLiteral("Cargar");

// A column of the format row; a missing one is reported and leaves the attribute as it was.
class LectorFila {
public:
    explicit LectorFila(const plataforma::Coleccion<QString>& p_Valores) : m_Valores(p_Valores) {}

    // On a missing column the output is left untouched, and the failure stays recorded even if
    // later reads succeed.
    bool booLeer(const char* p_strColumna, QString& p_strValor) {
        const QString* pValor = m_Valores.Item(QLatin1String(p_strColumna));
        if (!pValor) {
            Avisar(QStringLiteral("La fila del formato no tiene la columna '") + QLatin1String(p_strColumna) +
                       QStringLiteral("'."),
                   kTituloCargar);
            m_booFallo = true;
            return false;
        }
        p_strValor = *pValor;
        return true;
    }
    bool booFallo() const { return m_booFallo; }

private:
    // Held by reference, so the row must outlive the reader; booCargar uses it only within its own
    // call.
    const plataforma::Coleccion<QString>& m_Valores;
    bool m_booFallo = false;
};

}  // namespace

bool clsFormato::booCargar(const plataforma::Coleccion<QString>& p_Valores) {
    LectorFila lector(p_Valores);
    const conversiones::FuncConversionYColecciones objConversion;
    QString str;
    // Both helpers share one text buffer and assign only after a successful read, so a leftover
    // text from the previous column is never taken for this one.
    auto opcion = [&](const char* p_strColumna, bool& p_booAtributo) {
        if (lector.booLeer(p_strColumna, str)) p_booAtributo = booOpcion(str);
    };
    auto numero = [&](const char* p_strColumna, qint32& p_lngAtributo) {
        if (lector.booLeer(p_strColumna, str)) p_lngAtributo = objConversion.lngBAS_MEM_Long(str, 20);
    };

    if (lector.booLeer("FORMATO", str)) m_strFormato = strMayusculas(strRecortar(str));
    if (lector.booLeer("FORMATO_GENERICO", str)) m_strFormatoGenerico = strMayusculas(strRecortar(str));

    // Dates and times have fixed lengths and read no further columns. The kind was trimmed and
    // upper-cased above, so " fecha " matches here.
    if (m_strFormatoGenerico == QLatin1String("FECHA")) {
        m_lngLongitud = 10;
    } else if (m_strFormatoGenerico == QLatin1String("HORA")) {
        m_lngLongitud = 8;
    } else if (m_strFormatoGenerico == QLatin1String("IMPORTE")) {
        opcion("SEPARADORES_MILES", m_booSeparadoresMiles);
        opcion("SIGNO", m_booSigno);
        opcion("PUNTO_COMA", m_booPuntoComa);
        numero("LONGITUD", m_lngLongitud);
        // A zero length means the default of 21 for amounts: "0" gives 21 while "12" stays 12. The
        // decimals are fixed at 2 and their column is not read.
        if (m_lngLongitud == 0) m_lngLongitud = 21;
        opcion("MOSTRAR_CERO", m_booMostrarCero);
        m_lngDecimales = 2;
    } else if (m_strFormatoGenerico == QLatin1String("NUMERO")) {
        opcion("SIGNO", m_booSigno);
        opcion("SEPARADORES_MILES", m_booSeparadoresMiles);
        numero("LONGITUD", m_lngLongitud);
        opcion("PUNTO_COMA", m_booPuntoComa);
        opcion("MOSTRAR_CERO", m_booMostrarCero);
        numero("DECIMALES", m_lngDecimales);
    } else if (m_strFormatoGenerico == QLatin1String("CODIGO")) {
        opcion("CEROS_DERECHA", m_booCerosDER);
        opcion("CEROS_IZQUIERDA", m_booCerosIZQ);
        numero("LONGITUD", m_lngLongitud);
        opcion("MOSTRAR_CERO", m_booMostrarCero);
        numero("DECIMALES", m_lngDecimales);
    } else if (m_strFormatoGenerico == QLatin1String("TEXTO")) {
        opcion("MAYUSCULAS", m_booMayusculas);
        // Text formats do not read LONGITUD; their length is set to 0.
        m_lngLongitud = 0;
        opcion("CUALQUIER_CARACTER", m_booCualquierCaracter);
        if (m_booCualquierCaracter) {
            // Any character makes the other classes meaningless: they are only looked at, to warn.
            bool booAlfabeticos = false, booDigitos = false, booEspacios = false;
            QString strOtros;
            // These go into locals, so the attributes keep their values. A conflict only raises
            // the warning and does not make the load fail, though a missing column still does.
            opcion("ALFABETICOS", booAlfabeticos);
            opcion("DIGITOS", booDigitos);
            opcion("ESPACIOS", booEspacios);
            if (lector.booLeer("OTROS_CARACTERES", str)) strOtros = strRecortar(str);
            if (booAlfabeticos || booDigitos || booEspacios || !strOtros.isEmpty()) {
                Avisar(QStringLiteral("Error al cargar el formato de pantalla '") + m_strFormato +
                           QStringLiteral("'\r\nEn un campo del tipo '") + m_strFormatoGenerico +
                           QStringLiteral("' si ha marcado la opción 'Cualquier Caracter', no puede utilizar "
                                          "ninguna de las siguientes opciones: 'Alfabetico', 'Digitos', "
                                          "'Espacios', 'Otros Caracteres'."),
                       QStringLiteral("Cargar Formato"));
            }
        } else {
            opcion("ALFABETICOS", m_booAlfabeticos);
            opcion("DIGITOS", m_booDigitos);
            opcion("ESPACIOS", m_booEspacios);
            if (lector.booLeer("OTROS_CARACTERES", str)) m_strOtrosCaracteres = strRecortar(str);
        }
        // Not trimmed, unlike the other characters, so blanks in this column are kept.
        if (lector.booLeer("PROHIBIDOS", str)) m_strProhibidos = str;
    } else {
        // An unknown kind is reported, but the result still depends only on missing columns.
        Avisar(QStringLiteral("Formato Genérico desconocido: '") + m_strFormatoGenerico + QLatin1Char('\''),
               QStringLiteral("Cargar Formatos"));
    }
    if (m_lngLongitud < 0) m_lngLongitud = 0;
    return !lector.booFallo();
}

// After trimming and upper-casing, "S" and "X" mean yes, and "N" or an empty text means no.
// Anything else goes to the regional boolean reader, and a text it cannot read counts as no: " x "
// gives true.
bool clsFormato::booOpcion(const QString& p_strValor) {
    const QString str = strMayusculas(strRecortar(p_strValor));
    if (str == QLatin1String("S") || str == QLatin1String("X")) return true;
    if (str.isEmpty() || str == QLatin1String("N")) return false;
    bool boo = false;
    return plataforma::regional::booLeerBooleano(str, &boo) && boo;
}

}  // namespace gestor_pantallas
