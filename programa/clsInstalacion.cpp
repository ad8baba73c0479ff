/*
 * Completes an installation from the program INI: a count in [Configuracion], then one numbered
 * section per entry with an origin and a numbered list of destinations. Paths go through
 * strResolverFichero, which swaps a leading placeholder for its folder. A destination must then
 * pass booDestinoPermitido, which compares resolved paths with the allowed folders, and must not
 * exist yet before CopiarArchivo is called. FijarCarpetaTrabajo has to run before
 * booCompletarInstalacion for destinations in the working folder to be accepted.
 */
#include "clsInstalacion.h"

#include "programa/IniPrograma.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "utilidades_comun/B_Utilidades_Comun.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <exception>
#include <limits>

namespace programa {

namespace {

namespace BFG_FIC = gestor_ficheros::BFG_FIC;

const QString kstrTitulo = QStringLiteral("Completar Instalación");
const QString kstrSeccionLista = QStringLiteral("ArchivosInstalacion");
// Upper limit of the NombreDestino1 to NombreDestino99 keys read per section; a blank key ends the
// list sooner.
constexpr int kintMaxDestinos = 99;

// The values are indexes into colMarcadores, so this order must match the constructor's list;
// strCarpetaMarcador turns them into folders.
enum Marcador : qsizetype { kAplicacion, kSistema, kWindows };

QString strLeer(const QString& p_strSeccion, const QString& p_strClave, const QString& p_strDefecto) {
    return utilidades_comun::B_Utilidades_Comun::strLeerINI_Carpeta(
        plataforma::strCarpetaPrograma(), QString::fromUtf16(kIniPrograma), p_strSeccion, p_strClave, p_strDefecto);
}

// The number of entries as a 16-bit integer, read as the Spanish conversion reads numbers and rounded
// halves to even; on failure *p_intFallo is the run-time failure that stops the installation.
bool booLeerEntero16(const QString& p_str, qint16* p_int, qint16* p_intFallo) {
    double dbl = 0;
    if (!plataforma::regional::booLeerNumero(p_str, &dbl)) {
        *p_intFallo = plataforma::fallo::kTipos;
        return false;
    }
    // Rounding comes before the range check: 2.5 gives 2 and 3.5 gives 4, while 32767.4 passes as
    // 32767 and 32767.5 becomes 32768 and overflows.
    dbl = std::nearbyint(dbl);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too; casting a value out of range would be undefined.
    if (!(dbl >= std::numeric_limits<qint16>::min() && dbl <= std::numeric_limits<qint16>::max())) {
        *p_intFallo = plataforma::fallo::kDesbordamiento;
        return false;
    }
    *p_int = static_cast<qint16>(dbl);
    return true;
}

// The absolute form of a path with the links of its existing folders resolved, so that a link inside
// an allowed folder cannot carry a copy out of it; the parts that do not exist yet follow as written.
QString strRutaReal(const QString& p_strRuta) {
    QFileInfo fi(QDir::cleanPath(QDir::current().absoluteFilePath(plataforma::strRutaLocal(p_strRuta))));
    QStringList lstResto;
    // Climbs to the nearest existing folder, putting each missing name in front of those already
    // kept: for C:/App/a/b.txt with only C:/App present, lstResto ends as a, b.txt.
    while (!fi.exists()) {
        const QString strPadre = fi.absolutePath();
        // A root is its own parent, so a path on a drive that does not exist would otherwise loop
        // forever.
        if (strPadre == fi.absoluteFilePath()) break;
        lstResto.prepend(fi.fileName());
        fi.setFile(strPadre);
    }
    // canonicalFilePath gives an empty text for a path that does not exist, hence the absolute
    // form in that case.
    QString strRuta = fi.exists() ? fi.canonicalFilePath() : fi.absoluteFilePath();
    for (const QString& strParte : lstResto) strRuta += QLatin1Char('/') + strParte;
    return QDir::cleanPath(strRuta);
}

// Expects p_strRutaReal already resolved by strRutaReal, as the folder is here; a blank folder
// contains nothing, which covers an unset working folder.
bool booDentroDe(const QString& p_strRutaReal, const QString& p_strCarpeta) {
    if (plataforma::booBlanco(p_strCarpeta)) return false;
    QString strCarpeta = strRutaReal(plataforma::strRecortar(p_strCarpeta));
    // The closing slash keeps C:/App from accepting C:/App2/x.txt; the size test below also
    // refuses the folder itself.
    if (!strCarpeta.endsWith(QLatin1Char('/'))) strCarpeta += QLatin1Char('/');
    return p_strRutaReal.startsWith(strCarpeta) && p_strRutaReal.size() > strCarpeta.size();
}

// Compares whole path parts, so "a/../b" is caught and "a..b" is not. It needs the path as
// written, because cleanPath folds the ".." away.
bool booSubeCarpeta(const QString& p_strRuta) {
    static const QRegularExpression kSeparadores(QStringLiteral("[\\\\/]"));
    return p_strRuta.split(kSeparadores).contains(QStringLiteral(".."));
}

}  // namespace

clsInstalacion::clsInstalacion()
    : colMarcadores{QStringLiteral("($APPPATH)"), QStringLiteral("($SYSPATH)"), QStringLiteral("($WINPATH)")} {}

// With "($APPPATH)\datos\x.txt" the caller's variable becomes "\datos\x.txt" and the result is the
// program folder joined with it. After an exception the notice is shown and the result is the
// trimmed path, or empty if the trimming itself failed.
QString clsInstalacion::strResolverFichero(QString& p_strFichero) {
    QString strResultado;
    try {
        p_strFichero = plataforma::strRecortar(p_strFichero);
        strResultado = p_strFichero;
        for (qsizetype k = 0; k < colMarcadores.size(); ++k) {
            // Only a placeholder at the very start counts; anywhere else it stays in the path as
            // plain text.
            if (!p_strFichero.startsWith(colMarcadores[k], Qt::CaseInsensitive)) continue;
            p_strFichero = plataforma::strRecortar(p_strFichero.mid(colMarcadores[k].size()));
            return BFG_FIC::strComponerRuta(strCarpetaMarcador(k), p_strFichero);
        }
    } catch (const std::exception& e) {
        plataforma::Avisar(plataforma::strTextoExcepcion(e), QStringLiteral("Resolver Fichero"));
    }
    return strResultado;
}

// An unreadable count ends the work at once. After that each origin and each destination has its
// own try, so a failure is reported, turns the result false and lets the next one proceed.
bool clsInstalacion::booCompletarInstalacion() {
    bool booCorrecto = true;
    auto avisarFallo = [&booCorrecto](const std::exception& p_e) {
        plataforma::Avisar(plataforma::strTextoExcepcion(p_e), kstrTitulo);
        booCorrecto = false;
    };
    qint16 intEntradas = 0;
    try {
        qint16 intFallo = 0;
        if (!booLeerEntero16(strLeer(QStringLiteral("Configuracion"), kstrSeccionLista, QStringLiteral("0")),
                             &intEntradas, &intFallo)) {
            plataforma::Avisar(plataforma::strFallo(intFallo), kstrTitulo);
            return false;
        }
    } catch (const std::exception& e) {
        avisarFallo(e);
        return false;
    }

    // A count of zero or less skips the loop and gives true. The int counter can pass 32767, the
    // largest count, without overflowing.
    for (int i = 1; i <= intEntradas; ++i) {
        const QString strSeccion = kstrSeccionLista + QString::number(i);
        QString strOrigen;
        try {
            QString strLeido = strLeer(strSeccion, QStringLiteral("NombreOrigen"), QString());
            strOrigen = strResolverFichero(strLeido);
        } catch (const std::exception& e) {
            // strOrigen stays empty after this, and the section's destinations are still gone
            // through.
            avisarFallo(e);
        }
        for (int j = 1; j <= kintMaxDestinos; ++j) {
            try {
                const QString strClave = QStringLiteral("NombreDestino") + QString::number(j);
                QString strLeido = strLeer(strSeccion, strClave, QString());
                // The first blank key ends the section: with NombreDestino1 and NombreDestino3 but
                // no NombreDestino2, only the first is handled.
                if (plataforma::booBlanco(strLeido)) break;
                // Kept before strResolverFichero changes strLeido, so that the notice quotes the
                // entry with its placeholder as the INI has it.
                const QString strEscrito = plataforma::strRecortar(strLeido);
                const QString strDestino = strResolverFichero(strLeido);
                // A refusal shows a notice but leaves booCorrecto as it was.
                if (!booDestinoPermitido(strDestino)) {
                    plataforma::Avisar(strSeccion + QStringLiteral(", ") + strClave + QStringLiteral(": el destino \"") +
                                           strEscrito +
                                           QStringLiteral("\" no está dentro de la carpeta del programa, la de "
                                                          "trabajo, la de Windows o la de System; no se copia."),
                                       kstrTitulo);
                    continue;
                }
                // A link counts as a file of that name even when what it names is gone.
                const QString strLocal = plataforma::strRutaLocal(strDestino);
                if (!BFG_FIC::booExisteFichero(strDestino) && !QFileInfo(strLocal).isSymLink())
                    CopiarArchivo(strOrigen, strDestino);
            } catch (const std::exception& e) {
                avisarFallo(e);
            }
        }
    }
    return booCorrecto;
}

void clsInstalacion::FijarCarpetaTrabajo(const QString& p_strCarpeta) { m_strCarpetaTrabajo = p_strCarpeta; }

// An index outside the enumeration gives an empty folder.
QString clsInstalacion::strCarpetaMarcador(qsizetype p_lngMarcador) const {
    switch (p_lngMarcador) {
        case kAplicacion: return plataforma::strCarpetaPrograma();
        case kSistema: return BFG_FIC::strDirectorioSystem();
        case kWindows: return BFG_FIC::strDirectorioWindows();
    }
    return QString();
}

// The INI comes with the installation, but whoever can edit it must not reach beyond the installation's
// folders with it.
bool clsInstalacion::booDestinoPermitido(const QString& p_strDestino) const {
    if (plataforma::booBlanco(p_strDestino) || booSubeCarpeta(p_strDestino)) return false;
    const QString strLocal = plataforma::strRutaLocal(p_strDestino);
    const QFileInfo fi(QDir::current().absoluteFilePath(strLocal));
    // Only the folder part is resolved and the file name is added as written, so a destination
    // that is itself a link is judged by where it lies; booCompletarInstalacion then leaves such a
    // link alone.
    const QString strReal = QDir::cleanPath(strRutaReal(fi.absolutePath()) + QLatin1Char('/') + fi.fileName());
    for (const QString& strCarpeta : {plataforma::strCarpetaPrograma(), m_strCarpetaTrabajo,
                                      BFG_FIC::strDirectorioWindows(), BFG_FIC::strDirectorioSystem()}) {
        if (booDentroDe(strReal, strCarpeta)) return true;
    }
    return false;
}

// Copies that cannot be made (no origin, no destination folder) are left for the next start.
void clsInstalacion::CopiarArchivo(const QString& p_strOrigen, const QString& p_strDestino) {
    // The result is dropped on purpose of the rule above, so a failed copy does not turn
    // booCompletarInstalacion's result false.
    BFG_FIC::booCopiarFicheroSinAviso(p_strOrigen, p_strDestino);
}

}  // namespace programa
