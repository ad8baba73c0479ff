/*
 * Turns a source text file into a series of barcode bitmaps and can take the control record off
 * such a file again. Setting the source with strNF_Origen must come first, since it names the
 * compressed work file and marks the object as started. booGenerar then builds the record, writes
 * it and the source to a temporary copy, compresses that copy and hands the result to
 * booCodificar, which writes one bitmap per symbol. booExtraerRC goes the other way and checks a
 * record by building it anew with the same strRegistroControl. The block count and the list of
 * bitmap names are shared by generation, lookup and clean-up.
 */
#include "modimp/lib/servicios/clsPDF.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "gestor_ficheros/BFG_STR.h"
#include "modimp/lib/servicios/CodificadorPDF417.h"
#include "modimp/lib/servicios/clsCompresorPkware.h"
#include "modimp/lib/servicios/clsFicTemporal.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/FicherosPrivados.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <vector>

namespace servicios {

namespace {

namespace BFG_FIC = gestor_ficheros::BFG_FIC;

// The prefix has 9 characters and the suffix 3, which leaves 88 of the 100 for data and spaces.
// booExtraerRC cuts the record at fixed positions (9, 11 and 97), so a change of length here must
// be made there too.
const QString kPrefijoRC = QStringLiteral("ZRMTORVEX");
const QString kSufijoRC = QStringLiteral("ZRM");
constexpr int kLongitudRC = 100;
constexpr qint64 kTrozoCopia = 5000;

constexpr qint16 kErrorFilas = 20;
constexpr qint16 kErrorBloques = 30;
constexpr qint16 kErrorSinComprimido = 40;
constexpr qint16 kErrorEjecucion = 200;

// A file that does not exist counts as 0 bytes, so the size comparisons need no separate existence
// check.
qint64 lngTamano(const QString& p_strFichero) {
    return QFileInfo(plataforma::strRutaLocal(p_strFichero)).size();
}

// "###,###,###,##0" under the Spanish settings.
QString strTamano(qint64 p_lng) {
    // Works from the right: 1234567 gets a separator at 4 and then at 1. The limit of 1 for
    // negative numbers keeps a separator from following the minus sign, as in -123456.
    QString str = QString::number(p_lng);
    for (qsizetype i = str.size() - 3; i > (p_lng < 0 ? 1 : 0); i -= 3) {
        str.insert(i, plataforma::regional::kSeparadorMiles);
    }
    return str;
}

QString strLineaTamano(const QString& p_strEtiqueta, qint64 p_lng) {
    return p_strEtiqueta + strTamano(p_lng) + QStringLiteral(" bytes.");
}

}  // namespace

clsPDF::clsPDF() : m_strNF_Bloques{QString()}, m_colTiposRC{QStringLiteral("A0"), QStringLiteral("A1")} {}

clsPDF::~clsPDF() {
    if (m_booGenerado) {
        Borrar();
    } else if (m_booIniciado) {
        // The compressed file is named (and created empty) when the source is set; a run that never
        // compressed leaves it, and nobody else knows its name.
        BFG_FIC::booBorrarFichero(m_strNF_Comprimido);
    }
}

// Forgets the bitmap names without deleting the files, so whoever wants them deleted must do it
// before this call, as Borrar does. The started flag and m_intError survive.
void clsPDF::ReiniciarEjecucion() {
    m_intNum_Bloques = 0;
    m_strNF_Bloques = QStringList{QString()};
    m_intContador = 0;
    m_booGenerado = false;
}

// Writes nothing until booGenerar has read the Debug setting, because m_booDebug starts as false.
void clsPDF::Log(const QString& p_strLinea) const {
    if (!m_booDebug) return;
    // Opened and closed for every line; a log that cannot be written is no failure of the run.
    QFile fic(plataforma::strRutaLocal(BFG_FIC::strComponerRuta(BFG_FIC::strDirectorioWindows(),
                                                                QStringLiteral("Zrm.log"))));
    if (!fic.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    fic.write(plataforma::bytA1252(p_strLinea) + QByteArrayLiteral("\r\n"));
}

// A blank name returns early and keeps the work file of the previous source.
void clsPDF::strNF_Origen(const QString& p_strFichero) {
    m_strNF_Origen = p_strFichero.trimmed();
    if (m_strNF_Origen.isEmpty()) return;
    try {
        // Borrar has to run before the new name is assigned: it deletes the file that
        // m_strNF_Comprimido names, which must still be the previous one.
        Borrar();
        m_strNF_Comprimido = clsFicTemporal().strCrear();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("NF_ORIGEN"));
    }
    m_booIniciado = true;
}

plataforma::Variante clsPDF::strNF_Bloque(qint16 p_intInd) const {
    if (p_intInd < 1 || p_intInd > m_intNum_Bloques || p_intInd > m_strNF_Bloques.size()) return {};
    return plataforma::Variante(m_strNF_Bloques.at(p_intInd - 1));
}

// The object stays started and keeps the name of the compressed file, so another booGenerar can
// write to the same path. With m_booBorrarBMPsCreados off the bitmaps stay on disk, but their
// names are lost here; a caller who wants them must fetch them first.
void clsPDF::Borrar() {
    if (m_booIniciado) BFG_FIC::booBorrarFichero(m_strNF_Comprimido);
    if (m_booBorrarBMPsCreados) {
        for (qsizetype i = 0; i < m_intNum_Bloques && i < m_strNF_Bloques.size(); ++i) {
            BFG_FIC::booBorrarFichero(m_strNF_Bloques[i]);
            m_strNF_Bloques[i].clear();
        }
    }
    ReiniciarEjecucion();
}

// A false result need not come with a new intError: a source that was not set and a failed
// compression are not given a code here.
bool clsPDF::booGenerar(bool& p_booGenerarRC) {
    // Declared outside the try so that the normal path and the catch can both delete the temporary
    // copy.
    QString strNF_ConRC;
    try {
        ReiniciarEjecucion();
        m_booCopiaRC = false;

        const QString strIni = BFG_FIC::strFicheroINI();
        // Trimmed and upper-cased, so a setting written as " s " still counts as S.
        const auto strLeer = [&strIni](const QString& p_strClave, const QString& p_strDefecto) {
            return gestor_ficheros::BFG_FINI::strLeerINI(strIni, QStringLiteral("PDF"), p_strClave, p_strDefecto)
                .trimmed()
                .toUpper();
        };
        m_booDebug = strLeer(QStringLiteral("Debug"), QStringLiteral("N")) == QStringLiteral("S");
        m_booCopiaRC = strLeer(QStringLiteral("CopiaRC"), QStringLiteral("N")) == QStringLiteral("S");
        // Any value other than A0 falls back to A1, so strRegistroControl gets a type it knows.
        const QString strTipoRC =
            strLeer(QStringLiteral("TipoRC"), QStringLiteral("A1")) == QStringLiteral("A0") ? QStringLiteral("A0")
                                                                                             : QStringLiteral("A1");
        // Read for its place in the section; the record is prepended whatever it says.
        strLeer(QStringLiteral("GenerarRC"), QStringLiteral("S"));
        p_booGenerarRC = true;

        // The settings and p_booGenerarRC are already set at this point, even when there is no
        // source to work on.
        if (!m_booIniciado) return false;

        const QDateTime fecAhora = plataforma::Ahora();
        Log(QString::fromUtf8("Proceso de codificación iniciado a las ") + fecAhora.toString(QStringLiteral("HH:mm:ss")) +
            QString::fromUtf8(" del día ") + fecAhora.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.'));
        Log(QString());
        Log(QString::fromUtf8("  Generación de registro de control (RC): Sí."));
        Log(QStringLiteral("  Tipo de RC: ") + strTipoRC);

        // What the compressor will read: the copy with the record, the source itself when the
        // record could not be prepended, or an empty name when no record was built.
        QString strEntrada;
        const QString strRC = strRegistroControl(strTipoRC, m_strNF_Origen);
        if (strRC.isEmpty()) {
            Log(QString::fromUtf8("  Generación del RC: Error"));
        } else {
            Log(QString::fromUtf8("  Generación del RC: Ok"));
            strNF_ConRC = BFG_FIC::strNombreFicheroTemporal(QStringLiteral("PDF"));
            if (booAgregarRC(m_strNF_Origen, strRC, strNF_ConRC)) {
                Log(QStringLiteral("  RC agregado correctamente."));
                const qint64 lngOriginal = lngTamano(m_strNF_Origen);
                const qint64 lngNuevo = lngTamano(strNF_ConRC);
                Log(strLineaTamano(QString::fromUtf8("    Tamaño del fichero original:   "), lngOriginal));
                Log(strLineaTamano(QString::fromUtf8("    Tamaño del fichero nuevo:      "), lngNuevo));
                Log(strLineaTamano(QString::fromUtf8("    Diferencia:                    "), lngNuevo - lngOriginal));
                strEntrada = strNF_ConRC;
            } else {
                Log(QStringLiteral("  Error: No se pudo agregar el RC al principio del fichero origen."));
                strEntrada = m_strNF_Origen;
            }
        }

        clsCompresorPkware compresor;
        if (!compresor.bPKWCompress(strEntrada, m_strNF_Comprimido)) {
            Log(QStringLiteral("  Error: No se pudo comprimir correctamente el fichero."));
        } else {
            Log(QStringLiteral("  Fichero comprimido correctamente."));
            Log(strLineaTamano(QString::fromUtf8("    Tamaño del fichero comprimido: "), lngTamano(m_strNF_Comprimido)));
            if (!booSetupEncoder()) {
                Log(QStringLiteral("  Funcion SetupEncoder: Error"));
            } else {
                Log(QStringLiteral("  Funcion SetupEncoder: Ok"));
                if (booCodificar()) {
                    Log(QString::fromUtf8("  Funcion Codificación: Ok"));
                    // Set only once every bitmap is written. The destructor relies on it to choose
                    // between a full Borrar and deleting just the compressed file.
                    m_booGenerado = true;
                } else {
                    Log(QString::fromUtf8("  Funcion Codificación: Error"));
                }
            }
            // The compressed file has served its purpose whether or not the encoding worked; the
            // bitmaps are the result that stays.
            BFG_FIC::booBorrarFichero(m_strNF_Comprimido);
        }
        if (!strNF_ConRC.isEmpty()) BFG_FIC::booBorrarFichero(strNF_ConRC);
        m_intContador = 0;
        Log(QString());
        return m_booGenerado;
    } catch (...) {
        // The compressed file is not deleted on this path; Borrar or the destructor does it later,
        // as its name is kept.
        if (!strNF_ConRC.isEmpty()) BFG_FIC::booBorrarFichero(strNF_ConRC);
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Generar PDF"));
        m_intError = kErrorEjecucion;
        return false;
    }
}

bool clsPDF::booSetupEncoder() {
    // The dimension type and the correction percentage are fixed here: only the rows can be refused.
    if (m_intFormato < pdf417::kMinFilas || m_intFormato > pdf417::kMaxFilas) {
        m_intError = kErrorFilas;
        return false;
    }
    return true;
}

// Reads the whole compressed file, asks for the complete symbol sequence and writes the bitmaps in
// order, stopping at the first that fails.
bool clsPDF::booCodificar() {
    if (!m_booIniciado) return false;
    try {
        if (m_strNF_Comprimido.isEmpty()) {
            m_intError = kErrorSinComprimido;
            return false;
        }
        QFile ficEntrada(plataforma::strRutaLocal(m_strNF_Comprimido));
        if (!ficEntrada.open(QIODevice::ReadOnly)) {
            m_intError = kErrorEjecucion;
            return false;
        }
        const QByteArray bytDatos = ficEntrada.readAll();
        // readAll returns what it could read even after an error, so the error state has to be
        // asked for; otherwise a truncated file would be encoded as if complete.
        if (ficEntrada.error() != QFileDevice::NoError) {
            m_intError = kErrorEjecucion;
            return false;
        }
        ficEntrada.close();

        // The whole sequence is known before any bitmap is written, so a sequence too long writes none.
        const std::vector<pdf417::Simbolo> vecSimbolos = pdf417::vecSecuencia(bytDatos, m_intFormato);
        if (vecSimbolos.empty()) {
            m_intError = kErrorEjecucion;
            return false;
        }
        const qsizetype n = static_cast<qsizetype>(vecSimbolos.size());
        // With the default limit of 1, data that need 3 symbols end here with error 30. Passing
        // this check also means that the count fits the qint16 of m_intNum_Bloques.
        if (n > m_intNum_Maximo_Bloques) {
            m_intError = kErrorBloques;
            return false;
        }
        clsFicTemporal ficTemporal;
        for (qsizetype i = 1; i <= n; ++i) {
            // The count goes up before the bitmap is written and the name is stored after it. If
            // block 3 fails, the count is 3, entries 1 and 2 hold their files and entry 3 is
            // empty; Borrar can then still find the first two.
            m_intNum_Bloques = static_cast<qint16>(i);
            while (m_strNF_Bloques.size() < i) m_strNF_Bloques.append(QString());
            m_strNF_Bloques[i - 1].clear();
            const QString strBloque = ficTemporal.strCrear();
            if (strBloque.isEmpty() || !pdf417::booEscribirBMP(vecSimbolos[static_cast<size_t>(i - 1)], strBloque)) {
                if (!strBloque.isEmpty()) BFG_FIC::booBorrarFichero(strBloque);
                m_intError = kErrorEjecucion;
                return false;
            }
            m_strNF_Bloques[i - 1] = strBloque;
        }
        return true;
    } catch (...) {
        m_intError = kErrorEjecucion;
        return false;
    }
}

// 1234 gives 000001234. The width is a minimum: 1000000000 keeps its ten digits, the data come out
// one character too long and strConstruirRegistro refuses the record.
QString clsPDF::strCampoNumerico(qint64 p_lng) {
    return QString::number(std::llabs(p_lng)).rightJustified(9, QLatin1Char('0'));
}

// Adds to the three counters without resetting them, so that a file can be counted piece by piece.
// Only unaccented vowels, the digits 0 to 9 and the plain space count; accented letters and tabs
// do not.
void clsPDF::lngVocales(const QByteArray& p_bytLinea, qint32& p_lngVocales, qint32& p_lngDigitos,
                        qint32& p_lngBlancos) {
    for (const char c : p_bytLinea) {
        switch (c) {
            case 'A': case 'E': case 'I': case 'O': case 'U':
            case 'a': case 'e': case 'i': case 'o': case 'u':
                ++p_lngVocales;
                break;
            case ' ':
                ++p_lngBlancos;
                break;
            default:
                if (c >= '0' && c <= '9') ++p_lngDigitos;
        }
    }
}

bool clsPDF::booTipoRCValido(const QString& p_strTipo) const { return m_colTiposRC.contains(p_strTipo); }

// Joins prefix, data, spaces and suffix, and empties the caller's list on the way. 11 data
// characters are followed by 77 spaces and 38 by 50, so the suffix starts at position 97 in both
// cases.
QString clsPDF::strConstruirRegistro(QStringList& p_lstDatos, int p_intLongitudDatos) {
    const QString strDatos = p_lstDatos.join(QString());
    p_lstDatos.clear();
    if (strDatos.size() != p_intLongitudDatos) {
        plataforma::MsgBox(QString::fromUtf8("Error de longitud en el área de datos al generar el registro de control."));
        return QString();
    }
    // Goes negative when the data exceed 88 characters. It is then taken as 0, and the length
    // check below rejects the record.
    const qsizetype lngRelleno = kLongitudRC - kPrefijoRC.size() - kSufijoRC.size() - strDatos.size();
    const QString strRC =
        kPrefijoRC + strDatos + QString(std::max<qsizetype>(0, lngRelleno), QLatin1Char(' ')) + kSufijoRC;
    if (strRC.size() != kLongitudRC) {
        plataforma::MsgBox(QString::fromUtf8("Error al crear el registro de control del código de barras."));
        return QString();
    }
    return strRC;
}

// The record depends only on the type and the file's content, with no date or name in it. That is
// what lets booExtraerRC build it again and compare the two.
QString clsPDF::strRegistroControl(const QString& p_strTipo, const QString& p_strFichero) {
    const QString strTitulo = QStringLiteral("strRegistroControl");
    try {
        if (!BFG_FIC::booExisteFichero(p_strFichero)) {
            plataforma::Avisar(QStringLiteral("No se encuentra el archivo '") + p_strFichero + QStringLiteral("'."),
                               strTitulo);
            return QString();
        }
        QStringList lstDatos{p_strTipo, strCampoNumerico(lngTamano(p_strFichero))};
        // Stays 0 for a type other than A0 and A1, so the length check in strConstruirRegistro
        // turns such a type down.
        int intLongitudDatos = 0;
        if (p_strTipo == QStringLiteral("A0")) {
            intLongitudDatos = 11;
        } else if (p_strTipo == QStringLiteral("A1")) {
            // Two characters of type and four fields of nine: size, vowels, digits and blanks.
            intLongitudDatos = 38;
            QFile fic(plataforma::strRutaLocal(p_strFichero));
            if (!fic.open(QIODevice::ReadOnly)) throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
            // Line ends hold none of the counted characters, so the lines are counted as one stream.
            qint32 lngVocalesTotal = 0;
            qint32 lngDigitosTotal = 0;
            qint32 lngBlancosTotal = 0;
            while (!fic.atEnd()) {
                const QByteArray bytTrozo = fic.read(1 << 16);
                // An empty read before the end of the file is taken as a failure; without this the
                // loop might never finish.
                if (bytTrozo.isEmpty()) throw plataforma::ErrorEjecucion(plataforma::fallo::kLecturaFinal);
                lngVocales(bytTrozo, lngVocalesTotal, lngDigitosTotal, lngBlancosTotal);
            }
            lstDatos << strCampoNumerico(lngVocalesTotal) << strCampoNumerico(lngDigitosTotal)
                     << strCampoNumerico(lngBlancosTotal);
        }
        const QString strRC = strConstruirRegistro(lstDatos, intLongitudDatos);
        if (strRC.size() != kLongitudRC) {
            plataforma::MsgBox(QStringLiteral("No se pudo generar el registro de control del PDF"));
            return QString();
        }
        return strRC;
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, strTitulo);
        return QString();
    }
}

void clsPDF::CopiarDiagnostico(const QString& p_strOrigen, const QString& p_strNombre) const {
    // In the program folder and for the owner alone: the copies hold tax ids.
    QFile ficOrigen(plataforma::strRutaLocal(p_strOrigen));
    // Failures are passed over in silence here: the copies are an aid to diagnosis and must not
    // change the outcome of the run.
    if (!ficOrigen.open(QIODevice::ReadOnly)) return;
    QFile ficCopia;
    if (!plataforma::booAbrirParaEscribir(
            ficCopia, plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), p_strNombre))) {
        return;
    }
    ficCopia.write(ficOrigen.readAll());
}

// A record of the wrong length is only logged at first, but the size comparison at the end then
// makes the result false.
bool clsPDF::booAgregarRC(const QString& p_strOrigen, const QString& p_strRC, const QString& p_strDestino) {
    bool booOk = true;
    if (p_strRC.size() != kLongitudRC) Log(QStringLiteral("Error: La longitud del registro RC no es correcto."));
    try {
        if (BFG_FIC::booExisteFichero(p_strDestino)) BFG_FIC::booBorrarFichero(p_strDestino);
        QFile ficOrigen(plataforma::strRutaLocal(p_strOrigen));
        QFile ficDestino;
        if (!ficOrigen.open(QIODevice::ReadOnly)) {
            throw plataforma::ErrorEjecucion(ficOrigen.exists() ? plataforma::fallo::kAccesoFichero
                                                                : plataforma::fallo::kFicheroNoEncontrado);
        }
        if (!plataforma::booAbrirParaEscribir(ficDestino, plataforma::strRutaLocal(p_strDestino))) {
            throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
        }
        const QByteArray bytRC = plataforma::bytA1252(p_strRC);
        if (ficDestino.write(bytRC) != bytRC.size()) throw plataforma::ErrorEjecucion(plataforma::fallo::kEscritura);
        const qint64 lngTotal = ficOrigen.size();
        // The last pass carries the remainder: 12000 bytes go as 5000, 5000 and 2000. With 10000
        // the third pass has nothing to copy and is skipped, as is the single pass of an empty
        // file.
        for (qint64 k = 1; k <= lngTotal / kTrozoCopia + 1; ++k) {
            const qint64 lngTrozo = k == lngTotal / kTrozoCopia + 1 ? lngTotal % kTrozoCopia : kTrozoCopia;
            if (lngTrozo == 0) continue;
            const QByteArray bytTrozo = ficOrigen.read(lngTrozo);
            if (bytTrozo.size() != lngTrozo) throw plataforma::ErrorEjecucion(plataforma::fallo::kLecturaFinal);
            if (ficDestino.write(bytTrozo) != bytTrozo.size()) {
                throw plataforma::ErrorEjecucion(plataforma::fallo::kEscritura);
            }
        }
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("booAgregarRC"));
        booOk = false;
    }
    // Both files were closed on leaving the try block, so buffered bytes are on disk when the size
    // is taken. A source of 1234 bytes must give 1334.
    if (lngTamano(p_strDestino) != lngTamano(p_strOrigen) + kLongitudRC) {
        Log(QStringLiteral("  Error: La longitud del fichero PDF codificado no es la esperada."));
        booOk = false;
    }
    // Copied after a failure too, when the two files are of most use for comparison.
    if (m_booCopiaRC) {
        CopiarDiagnostico(p_strOrigen, QStringLiteral("ZRMPDF_SIN_RC.TXT"));
        CopiarDiagnostico(p_strDestino, QStringLiteral("ZRMPDF_CON_RC.TXT"));
    }
    return booOk;
}

// The two file name arguments must be different strings: the output is cleared before the input is
// read. The new file is not deleted here, even when the check fails.
bool clsPDF::booExtraerRC(const QString& p_strFicheroConRC, QString& p_strFicheroSinRC, QString& p_strCodigoError) {
    p_strCodigoError.clear();
    p_strFicheroSinRC.clear();
    // Holds the code of the step in progress, so that the catch can report where an exception came
    // from.
    QString strPaso = QStringLiteral("-");
    try {
        if (!BFG_FIC::booExisteFichero(p_strFicheroConRC)) {
            plataforma::MsgBox(QString::fromUtf8("No se encontró el fichero para extraer el RC: '") +
                               p_strFicheroConRC + QStringLiteral("'."));
            p_strCodigoError = QStringLiteral("-");
            return false;
        }
        p_strFicheroSinRC = BFG_FIC::strNombreFicheroTemporal(QStringLiteral("LPDF"));
        const qint64 lngTotal = lngTamano(p_strFicheroConRC);
        QString strCabecera;
        strPaso = QStringLiteral("C");
        // A file shorter than 100 bytes cannot hold a record, so nothing is cut from it.
        if (!BFG_FIC::booExtraerCadenaFichero(p_strFicheroConRC, p_strFicheroSinRC, lngTotal >= kLongitudRC ? kLongitudRC : 0,
                                              strCabecera)) {
            p_strCodigoError = QStringLiteral("C");
            return false;
        }
        if (lngTotal == 0) return true;
        // Both ends must match before the text counts as a record: positions 0 to 8 and 97 to 99.
        // In between, 9 and 10 hold the type and 11 to 19 the size of the file without the record.
        if (strCabecera.left(9) == kPrefijoRC && strCabecera.mid(97, 3) == kSufijoRC) {
            strPaso = QStringLiteral("F");
            const QString strTipo = strCabecera.mid(9, 2);
            const QString strLongitud = strCabecera.mid(11, 9);
            if (!booTipoRCValido(strTipo) || !gestor_ficheros::BFG_STR::booTodoDigitos(strLongitud)) {
                p_strCodigoError = QStringLiteral("F");
                return false;
            }
            strPaso = QStringLiteral("L");
            // Checked before the record is rebuilt, so that a cut or lengthened file is told apart
            // (L) from one of the right size with other content (V).
            if (lngTamano(p_strFicheroSinRC) != strLongitud.toLongLong()) {
                p_strCodigoError = QStringLiteral("L");
                return false;
            }
            strPaso = QStringLiteral("-");
            // Compares all 100 characters. For A0 this adds little to the size check; for A1 it
            // also compares the counts of vowels, digits and blanks. An empty record from a failed
            // rebuild ends as V as well.
            if (strRegistroControl(strTipo, p_strFicheroSinRC) != strCabecera) {
                p_strCodigoError = QStringLiteral("V");
                return false;
            }
            return true;
        }
        // No record was found, but the first pass may already have cut 100 characters off. The
        // extraction is repeated with length 0 so that the output holds the whole file, and the
        // result counts as a success.
        strPaso = QStringLiteral("C");
        if (!BFG_FIC::booExtraerCadenaFichero(p_strFicheroConRC, p_strFicheroSinRC, 0, strCabecera)) {
            p_strCodigoError = QStringLiteral("C");
            return false;
        }
        return true;
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("booExtraerRC"));
        p_strCodigoError = strPaso;
        return false;
    }
}

}  // namespace servicios
