/*
 * Lists, copies, compares and deletes files and folders for the backup. The listings share one
 * reader of folder entries, and its treatment of hidden names and links decides what emptying or
 * removing a folder touches. Removing a tree combines the listings with the deletion of single
 * files and of empty folders. Failures come back mostly as false, some with a box; the single-file
 * deletion leaves its reason in a string shared by all callers, to be read before the next
 * deletion clears it.
 */
#include "BFG_FIC.h"

#include "plataforma/EscrituraSegura.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace gestor_copias::BFG_FIC {

namespace {

QString g_strUltimoError;

QString strUnir(const QString& p_strCarpeta, const QString& p_strNombre) {
    return plataforma::strCombinarRuta(p_strCarpeta.trimmed(), p_strNombre.trimmed());
}

// A hidden entry, as the archive and directory masks leave hidden and system entries out.
bool booOculto(const QString& p_strNombre) { return p_strNombre.startsWith(u'.'); }

// "*.*" keeps its Windows meaning (every name); names match without regard to case.
QRegularExpression rexPatron(const QString& p_strPatron) {
    QString strPatron = p_strPatron.trimmed();
    // Taken literally, "*.*" would ask for a point in the name and miss a file such as LEEME.
    if (strPatron.isEmpty() || strPatron == QStringLiteral("*.*")) strPatron = QStringLiteral("*");
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                  strPatron, QRegularExpression::UnanchoredWildcardConversion),
                              QRegularExpression::CaseInsensitiveOption);
}

// The entries of a folder as the directory search gives them: no ".", "..", hidden entries, and no
// link is resolved.
QFileInfoList lstEntradas(const QString& p_strCarpeta) {
    QDir dir(plataforma::strRutaLocal(p_strCarpeta.trimmed()));
    // QDir::System makes Qt list links whose target is gone; without it such a link would stay
    // unseen and keep its folder from being removed.
    return dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Unsorted);
}

// A folder of its own, not a link to one.
bool booEsCarpeta(const QFileInfo& p_inf) { return p_inf.isDir() && !p_inf.isSymLink(); }

// QFileInfo::isDir() looks through a link to its target, so booEsCarpeta's link test is what makes
// a link to a folder count as no folder here.
bool booExisteCarpetaReal(const QString& p_strCarpeta) {
    const QFileInfo inf(plataforma::strRutaLocal(p_strCarpeta.trimmed()));
    return inf.exists() && booEsCarpeta(inf);
}

}  // namespace

QString strUltimoError() { return g_strUltimoError; }

bool booPonerAtributoArchivo(const QString& p_strRuta) {
    const QString strRuta = plataforma::strRutaLocal(p_strRuta.trimmed());
    const QFileInfo inf(strRuta);
    // exists() is false for a link whose target is gone, so isSymLink() is asked as well.
    if (p_strRuta.trimmed().isEmpty() || (!inf.exists() && !inf.isSymLink())) return false;
    if (inf.isSymLink()) return true;  // a link carries no marks of its own
    return QFile::setPermissions(strRuta, QFile::permissions(strRuta) | QFileDevice::WriteOwner);
}

bool booBorrarFichero(const QString& p_strRuta) {
    g_strUltimoError.clear();
    const QString strRuta = plataforma::strRutaLocal(p_strRuta.trimmed());
    const QFileInfo inf(strRuta);
    if (p_strRuta.trimmed().isEmpty() || (!inf.exists() && !inf.isSymLink())) {
        g_strUltimoError = plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado);
        return false;
    }
    if (booEsCarpeta(inf)) {
        g_strUltimoError = plataforma::strFallo(plataforma::fallo::kAccesoFichero);
        return false;
    }
    // The result is not looked at: remove() decides, and its error text is the reason kept.
    booPonerAtributoArchivo(strRuta);
    QFile fic(strRuta);
    if (!fic.remove()) {
        g_strUltimoError = fic.errorString();
        return false;
    }
    return true;
}

// The source is opened before the destination is touched, so a missing one changes nothing. The
// callback then feeds the replacement in blocks of up to 64 KiB: 150000 bytes go as 65536, 65536
// and 18928.
bool booCopiarSobre(const QString& p_strOrigen, const QString& p_strDestino, QString* p_strMotivo) {
    QFile ficOrigen(plataforma::strRutaLocal(p_strOrigen.trimmed()));
    if (!QFileInfo(ficOrigen).isFile() || !ficOrigen.open(QIODevice::ReadOnly)) {
        if (p_strMotivo) *p_strMotivo = plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado);
        return false;
    }
    return plataforma::booReemplazarFichero(
        plataforma::strRutaLocal(p_strDestino.trimmed()),
        [&ficOrigen](QIODevice& p_destino) {
            while (!ficOrigen.atEnd()) {
                const QByteArray byt = ficOrigen.read(1 << 16);
                // An empty read before the end is a read failure; that or a short write makes the
                // callback report the copy as failed.
                if (byt.isEmpty() || p_destino.write(byt) != byt.size()) return false;
            }
            return ficOrigen.error() == QFileDevice::NoError;
        },
        p_strMotivo, plataforma::PermisosFichero::DelAnterior);
}

bool booCopiarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    QString strMotivo;
    if (booCopiarSobre(p_strOrigen, p_strDestino, &strMotivo)) return true;
    plataforma::Avisar(QStringLiteral("Origen: ") + p_strOrigen + QStringLiteral("\r\nDestino: ") + p_strDestino +
                           QStringLiteral("\r\nError: ") + strMotivo,
                       QStringLiteral("Funciones generales de ficheros:booCopiarFichero"));
    return false;
}

// A link to a folder is treated as a missing one and gives an empty list, so recursion does not
// descend through links.
bool booObtenerListaCarpetas(const QString& p_strCarpeta, QStringList& p_col) {
    p_col.clear();
    // A missing folder lists nothing, as the directory search finds nothing there.
    if (!booExisteCarpetaReal(p_strCarpeta)) return true;
    for (const QFileInfo& inf : lstEntradas(p_strCarpeta)) {
        if (booOculto(inf.fileName())) continue;
        if (booEsCarpeta(inf)) p_col.append(inf.fileName());
    }
    return true;
}

// The recursive calls share p_col, so it is not emptied in that mode and keeps what the caller had
// in it. With a.txt in C and b.txt in C/S, C/S/b.txt is added first and then C/a.txt.
bool booObtenerListaArchivos(const QString& p_strCarpeta, const QString& p_strPatron, QStringList& p_col,
                             bool p_booRecursivo) {
    bool booResultado = true;
    if (!p_booRecursivo) {
        p_col.clear();
    } else {
        QStringList colCarpetas;
        if (booObtenerListaCarpetas(p_strCarpeta, colCarpetas)) {
            while (!colCarpetas.isEmpty()) {
                const QString strSub = colCarpetas.takeFirst();
                if (!booObtenerListaArchivos(strUnir(p_strCarpeta, strSub), p_strPatron, p_col, true))
                    booResultado = false;
            }
        }
    }
    const QRegularExpression rex = rexPatron(p_strPatron);
    for (const QFileInfo& inf : lstEntradas(p_strCarpeta)) {
        // A link to a folder passes as a file here, and booEliminarCarpeta relies on this to
        // delete the links it finds.
        if (booOculto(inf.fileName()) || booEsCarpeta(inf)) continue;
        if (!rex.match(inf.fileName()).hasMatch()) continue;
        p_col.append(p_booRecursivo ? strUnir(p_strCarpeta, inf.fileName()) : inf.fileName());
    }
    return booResultado;
}

QString strExtraerNombreSinExtension(const QString& p_strRuta) {
    QString strNombre = p_strRuta.trimmed();
    // The later of the two separators ends the folder part. Cutting it first keeps a point in a
    // folder name out of the search: a.b\LEEME gives LEEME, not a.
    const qsizetype lngBarra = std::max(strNombre.lastIndexOf(u'\\'), strNombre.lastIndexOf(u'/'));
    if (lngBarra >= 0) strNombre = strNombre.mid(lngBarra + 1).trimmed();
    const qsizetype lngPunto = strNombre.lastIndexOf(u'.');
    if (lngPunto < 0) return strNombre;
    if (lngPunto == 0) return QString();
    return strNombre.left(lngPunto).trimmed();
}

bool booBorrarCarpeta(const QString& p_strCarpeta) {
    const QString strRuta = plataforma::strRutaLocal(p_strCarpeta.trimmed());
    if (strRuta.isEmpty() || !booExisteCarpetaReal(strRuta)) return false;
    return QDir().rmdir(strRuta);
}

// Unlike booBorrarFichero, this does not clear a read-only mark. Entries come unsorted, so which
// files are already gone when one is refused is not fixed. Links skip the permission test because
// QFileInfo reports the permissions of their target.
void VaciarCarpeta(const QString& p_strCarpeta) {
    for (const QFileInfo& inf : lstEntradas(p_strCarpeta)) {
        if (booOculto(inf.fileName()) || booEsCarpeta(inf)) continue;
        // The plain deletion: a file marked read-only (no owner write bit) stays, and ends the emptying.
        if (!inf.isSymLink() && !(inf.permissions() & QFileDevice::WriteOwner)) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kAccesoFichero), QStringLiteral("Vaciar Carpeta"));
            return;
        }
        QFile fic(inf.filePath());
        if (!fic.remove()) {
            plataforma::Avisar(fic.errorString(), QStringLiteral("Vaciar Carpeta"));
            return;
        }
    }
}

bool booCompararFicheros(const QString& p_strFichero1, const QString& p_strFichero2) {
    const QString strRuta1 = plataforma::strRutaLocal(p_strFichero1.trimmed());
    const QString strRuta2 = plataforma::strRutaLocal(p_strFichero2.trimmed());
    const QFileInfo inf1(strRuta1), inf2(strRuta2);
    if (!inf1.isFile() || !inf2.isFile()) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado), QStringLiteral("Comparar Ficheros"));
        return false;
    }
    // Different lengths settle it without reading. No box is shown, which is how a difference is
    // told from a failure, since both return false.
    if (inf1.size() != inf2.size()) return false;
    QFile fic1(strRuta1), fic2(strRuta2);
    if (!fic1.open(QIODevice::ReadOnly) || !fic2.open(QIODevice::ReadOnly)) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kAccesoFichero), QStringLiteral("Comparar Ficheros"));
        return false;
    }
    constexpr qint64 kBloque = 5000;
    qint64 lngQueda = inf1.size();
    while (lngQueda > 0) {
        // The last block is cut to what is left, 12000 bytes being read as 5000, 5000 and 2000, so
        // a shorter read is a failure. Two empty files skip the loop and are equal.
        const qint64 lngLargo = std::min(kBloque, lngQueda);
        const QByteArray byt1 = fic1.read(lngLargo);
        const QByteArray byt2 = fic2.read(lngLargo);
        if (byt1.size() != lngLargo || byt2.size() != lngLargo) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kLecturaFinal), QStringLiteral("Comparar Ficheros"));
            return false;
        }
        if (byt1 != byt2) return false;
        lngQueda -= lngLargo;
    }
    return true;
}

// Works from the bottom up, since a folder can only be removed once empty. The first failure stops
// it, and what was deleted before that stays deleted.
bool booEliminarCarpeta(const QString& p_strCarpeta) {
    QStringList colCarpetas;
    if (!booObtenerListaCarpetas(p_strCarpeta, colCarpetas)) return false;
    while (!colCarpetas.isEmpty()) {
        // The level that failed has already shown its box, so those above return without another.
        if (!booEliminarCarpeta(strUnir(p_strCarpeta, colCarpetas.takeFirst()))) return false;
    }
    QStringList colFicheros;
    if (!booObtenerListaArchivos(p_strCarpeta, QStringLiteral("*.*"), colFicheros, false)) return false;
    for (const QString& strNombre : colFicheros) {
        const QString strRuta = strUnir(p_strCarpeta, strNombre);
        if (!booBorrarFichero(strRuta)) {
            plataforma::MsgBox(QStringLiteral("No se pudo borrar el fichero '") + strRuta + u'\'',
                               plataforma::Icono::Critico, QString());
            return false;
        }
    }
    // A folder that does not exist lists nothing above and ends here, with the box and false.
    if (!booBorrarCarpeta(p_strCarpeta)) {
        plataforma::MsgBox(QStringLiteral("No se pudo borrar la carpeta '") + p_strCarpeta + u'\'',
                           plataforma::Icono::Critico, QString());
        return false;
    }
    return true;
}

}  // namespace gestor_copias::BFG_FIC
