// The filing run's exchange data file: the records of one return, rendered by the main program's
// file-format engine (loaded with the print module's F_ENT.TXT) and appended to the run's data file.
#include "programa/ClsPresentacion.h"

#include "programa/QH582_MAIN.h"
#include "programa/Trampas.h"
#include "programa/VarGlobal.h"

#include "conversiones/FuncConversionYColecciones.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"

#include <QFile>

namespace programa {

namespace {

const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kDeclaracion = QStringLiteral("DEC582");
const QString kOtros = QStringLiteral("OTROS");

// Finds one object of the return in memory. A name missing from the set and an entry with an empty
// pointer raise the same error, so callers never get a null object and must call from inside a
// trap. The reference is writable although the set is const, which lets booCrearFichero store the
// footer through it.
gestor_objetos::ObjetoMemoria& objDe(const gestor_objetos::ConjuntoValores& p_Datos, const QString& p_strObjeto) {
    const std::shared_ptr<gestor_objetos::ObjetoMemoria>* pp = p_Datos.Item(p_strObjeto);
    if (!pp || !*pp) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return **pp;
}

// Reads one property and returns it as a Variante. p_var arrives by value as the caller's starting
// value, of the type the caller then reads back: an empty Moneda before curValor, a qint32 zero
// before lngValor.
plataforma::Variante varLeer(const gestor_objetos::ConjuntoValores& p_Datos, const QString& p_strObjeto,
                             const QString& p_strPropiedad, plataforma::Variante p_var) {
    objGlobal(Globales().goGestorObjetos).RecuperarValor(p_strObjeto, p_strPropiedad, p_var, objDe(p_Datos, p_strObjeto));
    return p_var;
}

// Pads on the left with zeros up to the width: "345" at width 4 becomes "0345". A longer text
// comes back whole, not cut, and an empty one becomes all zeros.
QString strRellenar(const QString& p_str, int p_intAncho) { return p_str.rightJustified(p_intAncho, QLatin1Char('0')); }

}  // namespace

// Renders one record, either from the shared mask or, with p_booLista, from a positional list of
// values. A failure gives an empty string and sets p_booBien to false. Success leaves the flag
// alone, so one flag can be passed through a whole run of records and still remember an early
// failure.
QString ClsPresentacion::strRegistro(const QString& p_strFormato, const gestor_objetos::Mascara& p_Valores,
                                     bool p_booLista, const gestor_objetos::ConjuntoValores& p_Datos, bool& p_booBien) {
    gestor_ficheros::clsProcesadorFicheros& objFicheros = objGlobal(Globales().goProcesadorFicheros);
    const QString strTexto = p_booLista ? objFicheros.strCOL_FTO(p_strFormato, p_Valores)
                                        : objFicheros.strGenerarRegistro(p_strFormato, p_Valores);
    // The engine is asked about rejected values after the rendering, because the answer concerns
    // the record just made. Text that did come out is discarded if one of its values was refused.
    if (!strTexto.isEmpty() && !objFicheros.booValorRechazado()) return strTexto;
    // A record left out or carrying zeros for a value would print a return that is not the one stored.
    QString strNif;
    // The NIF only serves the message, so it is read in a trap of its own: if that read fails, the
    // box still appears, with the name left blank.
    booPaso(QStringLiteral("Crear Fichero"), [&] { strNif = varLeer(p_Datos, kDeclarante, QStringLiteral("NIF"), QString()).strValor(); });
    plataforma::MsgBox(QStringLiteral("No se ha podido generar el registro %1 de la declaración de %2.")
                           .arg(p_strFormato, strNif.trimmed()),
                       plataforma::Icono::Informacion, QStringLiteral("Crear Fichero"));
    p_booBien = false;
    return QString();
}

// Builds all the records in memory first and writes them last. A record that fails does not stop
// the rest from being tried, so the user sees a message for each one that cannot be rendered,
// while booBien keeps the file from being touched.
bool ClsPresentacion::booCrearFichero(gestor_objetos::ConjuntoValores& p_Datos, const QString& p_strFichero) {
    bool booBien = true;
    booPaso(QStringLiteral("Crear Fichero"), booBien, [&] {
        const gestor_objetos::clsgestorObjetos& objObjetos = objGlobal(Globales().goGestorObjetos);
        gestor_objetos::Mascara colMascara;
        QStringList colRegistros;

        // The footer of the printed form names the account the return is paid from.
        QString strPie;
        if (booDatosBancarios(p_Datos)) {
            auto strBanco = [&](const char16_t* p_sz, int p_intAncho) {
                return strRellenar(varLeer(p_Datos, kDeclarante, QString::fromUtf16(p_sz), QString()).strValor(), p_intAncho);
            };
            // Each part of the account is padded to its fixed width. Values 12, 345, 6 and 789
            // give "0012-0345-06-0000000789" after the message text and a space.
            strPie = QH582_MAIN::varObtenerMensaje(QStringLiteral("IMP"), 1, m_strIdioma) + QLatin1Char(' ') +
                     strBanco(u"ENTIDAD", 4) + QLatin1Char('-') + strBanco(u"SUCURSAL", 4) + QLatin1Char('-') +
                     strBanco(u"DC", 2) + QLatin1Char('-') + strBanco(u"CUENTA", 10);
        }
        // The footer is stored even when it is empty, which replaces one left from an earlier run.
        // It has to be in OTROS before booCargarMAC runs, since that call fills the mask from this
        // object.
        objObjetos.AsignarValor(kOtros, QStringLiteral("PIE_PAG"), plataforma::Variante(strPie), objDe(p_Datos, kOtros));

        // One mask, loaded once, serves R01 to R06. If any of its objects fails to load, none of
        // these records is rendered.
        if (booCargarMAC(p_Datos, colMascara)) {
            colRegistros << strRegistro(QStringLiteral("R01"), colMascara, false, p_Datos, booBien);
            const QString strR02 = strRegistro(QStringLiteral("R02"), colMascara, false, p_Datos, booBien);
            // R02 is optional. A text of three characters or fewer once trimmed, no longer than
            // the name "R02" itself, is left out. A failed rendering is empty and also stops here,
            // but it has already cleared booBien.
            if (strR02.trimmed().size() > 3) colRegistros << strR02;
            // The same test decides the footer above, so the printed account and the R03 record
            // appear together or not at all.
            if (booDatosBancarios(p_Datos)) colRegistros << strRegistro(QStringLiteral("R03"), colMascara, false, p_Datos, booBien);
            for (const char16_t* sz : {u"R04", u"R05", u"R06"})
                colRegistros << strRegistro(QString::fromUtf16(sz), colMascara, false, p_Datos, booBien);
        } else {
            booBien = false;
        }
        // The items are gone through even after a failure above, so that their own messages are
        // shown in the same run.
        if (!booRecuperarPartidas(kDeclaracion, p_Datos, colRegistros)) booBien = false;
        // Nothing of a return that cannot be rendered whole goes into the file.
        if (booBien && !booGuardarRegistros(colRegistros, p_strFichero)) booBien = false;
    });
    return booBien;
}

// Gathers the values of the three objects into one mask. Each object has its own trap, so a
// failure in one still lets the others load, but the result is true only if all three succeed.
bool ClsPresentacion::booCargarMAC(const gestor_objetos::ConjuntoValores& p_Datos, gestor_objetos::Mascara& p_Mascara) {
    bool booBien = true;
    for (const QString& strObjeto : {kDeclaracion, kDeclarante, kOtros}) {
        booPaso(QStringLiteral("Cargar MAC"), booBien, [&] {
            if (!objGlobal(Globales().goGestorObjetos).booObtenerMAC_FIC(objDe(p_Datos, strObjeto), strObjeto, p_Mascara))
                booBien = false;
        });
    }
    return booBien;
}

// Only ENTIDAD is examined: the account counts as given when that property is filled. The result
// starts as true, so if the check itself fails the return is treated as having bank data.
bool ClsPresentacion::booDatosBancarios(const gestor_objetos::ConjuntoValores& p_Datos) {
    bool booResultado = true;
    booPaso(QStringLiteral("Datos Bancarios"), [&] {
        booResultado = !objGlobal(Globales().goGestorObjetos)
                            .booVacio(kDeclarante, QStringLiteral("ENTIDAD"), objDe(p_Datos, kDeclarante));
    });
    return booResultado;
}

// Turns the numbered properties of an object into one record each. The data type picks the format:
// P00IM for amounts, P00FE for integers, P00P2 for percentages. Each value list starts with the
// format name and the item number, and its order must match the format because the values carry no
// names.
bool ClsPresentacion::booRecuperarPartidas(const QString& p_strObjeto, const gestor_objetos::ConjuntoValores& p_Datos,
                                           QStringList& p_colRegistros) {
    bool booBien = true;
    booPaso(QStringLiteral("Recuperar partidas"), booBien, [&] {
        const gestor_objetos::clsgestorObjetos& objObjetos = objGlobal(Globales().goGestorObjetos);
        gestor_objetos::ListaPropiedades colPropiedades;
        objObjetos.ObtenerListaPropiedades(p_strObjeto, colPropiedades);
        for (const QString& strPropiedad : colPropiedades) {
            const qint32 lngPartida = objObjetos.lngPartida(p_strObjeto, strPropiedad);
            // Properties without a positive item number have no place in the file.
            if (lngPartida <= 0) continue;
            const QString strTipo = objObjetos.strTipoDato(p_strObjeto, strPropiedad);
            gestor_objetos::Mascara colValores;
            QString strFormato;
            if (strTipo == QLatin1String("IMPORTE")) {
                const plataforma::Moneda cur = varLeer(p_Datos, p_strObjeto, strPropiedad, plataforma::Moneda()).curValor();
                if (cur.booCero()) continue;
                // The rounding works on the magnitude, and the sign goes out as a value of its
                // own. If kEscala were 10000, -12.345 would be held as -123450: its magnitude plus
                // 50, divided by 100, gives 1235, sent with "-".
                const qint64 lngEscalado = cur.lngEscalado() < 0 ? -cur.lngEscalado() : cur.lngEscalado();
                // Hundredths, half away from zero.
                const qint64 lngCentesimas = (lngEscalado + plataforma::Moneda::kEscala / 200) / (plataforma::Moneda::kEscala / 100);
                strFormato = QStringLiteral("P00IM");
                colValores.Add(strFormato);
                colValores.Add(QString::number(lngPartida));
                colValores.Add(cur < plataforma::Moneda() ? QStringLiteral("-") : QStringLiteral("+"));
                colValores.Add(QString::number(lngCentesimas));
            } else if (strTipo == QLatin1String("ENTERO")) {
                const qint32 lngValor = varLeer(p_Datos, p_strObjeto, strPropiedad, qint32(0)).lngValor();
                // Zero and negative integers produce no record, whereas an amount is skipped only
                // when it is zero.
                if (lngValor < 1) continue;
                strFormato = QStringLiteral("P00FE");
                colValores.Add(strFormato);
                colValores.Add(QString::number(lngPartida));
                colValores.Add(QString::number(lngValor));
            } else if (strTipo == QLatin1String("PORCENTAJE")) {
                const plataforma::Moneda cur = varLeer(p_Datos, p_strObjeto, strPropiedad, plataforma::Moneda()).curValor();
                if (cur.booCero()) continue;
                // The two-decimal text is cut by position: the last two characters are the
                // decimals and the one before them is the separator, which is dropped and replaced
                // by a point. "12,50" goes out as "12", "." and "50".
                const QString strTexto = conversiones::FuncConversionYColecciones().strMEM_FIC_Currency(cur, 2);
                strFormato = QStringLiteral("P00P2");
                colValores.Add(strFormato);
                colValores.Add(QString::number(lngPartida));
                colValores.Add(strTexto.left(strTexto.size() - 3));
                colValores.Add(QStringLiteral("."));
                colValores.Add(strTexto.right(2));
            } else {
                // Properties of other types are passed over without a message, even when they have
                // an item number.
                continue;
            }
            p_colRegistros << strRegistro(strFormato, colValores, true, p_Datos, booBien);
        }
    });
    return booBien;
}

// Appends the records to the file, keeping what it already holds. The caller's list is used up:
// records are taken from it as they are written, and the failures raised here leave it empty too.
bool ClsPresentacion::booGuardarRegistros(QStringList& p_colRegistros, const QString& p_strFichero) {
    bool booBien = true;
    booPaso(QStringLiteral("Guardar Registros"), booBien, [&] {
        QFile fic(p_strFichero);
        if (!fic.open(QIODevice::WriteOnly | QIODevice::Append)) {
            p_colRegistros.clear();
            throw plataforma::ErrorEjecucion(plataforma::fallo::kRutaNoEncontrada);
        }
        while (!p_colRegistros.isEmpty()) {
            // The file is opened without text mode, so these bytes reach it unchanged and the line
            // ending has to be added by hand.
            const QByteArray byt = plataforma::bytA1252(p_colRegistros.takeFirst()) + QByteArrayLiteral("\r\n");
            // A short write counts as a failure, just like the -1 that QFile returns on an error.
            if (fic.write(byt) != byt.size()) {
                p_colRegistros.clear();
                throw plataforma::ErrorEjecucion(plataforma::fallo::kEscritura);
            }
        }
        // QFile buffers its writes, so a full disk may only show up here. Without this call the
        // error would surface when the destructor closes the file, where nobody would hear of it.
        if (!fic.flush()) throw plataforma::ErrorEjecucion(plataforma::fallo::kEscritura);
    });
    return booBien;
}

}  // namespace programa
