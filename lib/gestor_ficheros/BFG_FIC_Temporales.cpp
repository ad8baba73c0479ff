/*
 * Names temporary files, makes files writable, deletes them and splits a fixed-length head off a
 * file. Deletion first calls booPonerAtributoArchivo, and booExtraerCadenaFichero starts by
 * deleting its destination through booBorrarFichero, before it looks at the source; source and
 * destination must therefore be different files. The attribute and deletion functions report by
 * their result alone, while the extraction also shows a box for its failures.
 */
#include "BFG_FIC.h"

#include "generales/clsFicheroTemporal.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/FicherosPrivados.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QFile>
#include <QFileInfo>

namespace gestor_ficheros::BFG_FIC {

namespace {

const QString kTituloExtraer = QStringLiteral("booExtraerCadenaFichero");

// Must be called while the file object still holds the error, since it reads the path and the
// reason from it.
QString strMotivo(const QFile& p_fic) {
    return plataforma::strFallo(plataforma::fallo::kAccesoFichero) + QStringLiteral(" (") + p_fic.fileName() +
           QStringLiteral(": ") + p_fic.errorString() + QLatin1Char(')');
}

}  // namespace

QString strDirectorioTemporal() { return plataforma::strCarpetaTemporal(); }

QString strNombreFicheroTemporal(const QString& p_strPrefijo) {
    QString strPrefijo = plataforma::strRecortar(p_strPrefijo).toUpper();
    if (strPrefijo.isEmpty()) strPrefijo = QStringLiteral("_$$");
    // The file stays on disk for the caller: the object only hands out its name.
    generales::clsFicheroTemporal ficTemporal;
    return ficTemporal.strCrear(strDirectorioTemporal(), plataforma::Variante(strPrefijo));
}

QString strFicheroINI() { return strComponerRuta(strDirectorioWindows(), QStringLiteral("ZRM.INI")); }

bool booPonerAtributoArchivo(const QString& p_strRuta) {
    const QString strRuta = plataforma::strRutaLocal(plataforma::strRecortar(p_strRuta));
    if (strRuta.isEmpty()) return false;
    const QFileInfo fi(strRuta);
    if (!fi.exists()) return false;
    // Adds the owner's write permission to the existing ones instead of replacing them: 0440
    // becomes 0640.
    return QFile::setPermissions(strRuta, fi.permissions() | QFileDevice::WriteOwner);
}

bool booBorrarFichero(const QString& p_strRuta) {
    const QString strRuta = plataforma::strRutaLocal(plataforma::strRecortar(p_strRuta));
    if (strRuta.isEmpty()) return false;
    booPonerAtributoArchivo(strRuta);
    return QFile::remove(strRuta);
}

bool booExtraerCadenaFichero(const QString& p_strOrigen, const QString& p_strDestino, qint32 p_lngBytes,
                             QString& p_strCabecera) {
    // The result is ignored, since a destination that does not exist yet also gives false.
    booBorrarFichero(p_strDestino);
    p_strCabecera.clear();
    // With no head to take, the plain copy does the whole job, and its failures appear in
    // booCopiarFichero's own box.
    if (p_lngBytes == 0) return booCopiarFichero(p_strOrigen, p_strDestino);
    if (p_lngBytes < 0) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), kTituloExtraer);
        return false;
    }

    QFile ficOrigen(plataforma::strRutaLocal(p_strOrigen));
    if (!QFileInfo(ficOrigen.fileName()).isFile()) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado), kTituloExtraer);
        return false;
    }
    if (!ficOrigen.open(QIODevice::ReadOnly)) {
        plataforma::Avisar(strMotivo(ficOrigen), kTituloExtraer);
        return false;
    }
    QFile ficDestino;
    if (!plataforma::booAbrirParaEscribir(ficDestino, plataforma::strRutaLocal(p_strDestino))) {
        plataforma::Avisar(strMotivo(ficDestino), kTituloExtraer);
        return false;
    }
    // The head is taken only when the file holds all of it; a shorter file goes over whole.
    if (ficOrigen.size() >= p_lngBytes) {
        // This read moves the position past the head, and the loop below carries on from there.
        // With p_lngBytes 10, a 25-byte source gives a 10-byte head and 15 copied bytes; an 8-byte
        // source skips this branch and all 8 are copied.
        const QByteArray bytCabecera = ficOrigen.read(p_lngBytes);
        if (bytCabecera.size() != p_lngBytes) {
            plataforma::Avisar(strMotivo(ficOrigen), kTituloExtraer);
            return false;
        }
        p_strCabecera = plataforma::strDe1252(bytCabecera);
    }
    constexpr qint64 kTamBloque = 64 * 1024;
    while (!ficOrigen.atEnd()) {
        const QByteArray bytBloque = ficOrigen.read(kTamBloque);
        // The loop runs only while the source is not at its end, so an empty block here is a
        // failed read.
        if (bytBloque.isEmpty()) {
            plataforma::Avisar(strMotivo(ficOrigen), kTituloExtraer);
            return false;
        }
        if (ficDestino.write(bytBloque) != bytBloque.size()) {
            plataforma::Avisar(strMotivo(ficDestino), kTituloExtraer);
            return false;
        }
    }
    // Writes are buffered, so a full disk may show only when close flushes them; the error is
    // therefore checked after closing.
    ficDestino.close();
    if (ficDestino.error() != QFileDevice::NoError) {
        plataforma::Avisar(strMotivo(ficDestino), kTituloExtraer);
        return false;
    }
    return true;
}

}  // namespace gestor_ficheros::BFG_FIC
