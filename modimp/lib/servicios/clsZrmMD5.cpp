/*
 * Appends a keyed MD5 line to a file and later checks such a line. Both operations start alike:
 * m_intError is reset, a key must have been settled by the constructor or strClave, the file is
 * probed for reading, and strDigesto fills m_strMD5. Sealing then writes to a temporary copy or to
 * the file itself and keeps that path for DestruirFicheroTemporal; checking compares the digest
 * with the mark found in the file. A failure returns false and leaves its reason in m_intError,
 * which strError turns into text.
 */
#include "modimp/lib/servicios/clsZrmMD5.h"

#include "generales/clsFicheroTemporal.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"

#include <QFile>

namespace servicios {

namespace {

// 1 byte for "Z", 32 digits and 2 for CR LF. It must agree with the line built in
// booCodificarFichero, or the check would split content and seal at the wrong byte.
constexpr qint32 kLongitudSello = 35;

// Called after a failed open: a file that is there but will not open is an access fault, otherwise
// it counts as not found.
qint16 intFalloApertura(const QFile& p_fic) {
    return p_fic.exists() ? plataforma::fallo::kAccesoFichero : plataforma::fallo::kFicheroNoEncontrado;
}

// Copies the file's bytes into the (existing, empty) target.
bool booCopiar(const QString& p_strOrigen, const QString& p_strDestino) {
    QFile ficOrigen(p_strOrigen);
    QFile ficDestino(p_strDestino);
    if (!ficOrigen.open(QIODevice::ReadOnly) || !ficDestino.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QByteArray byt;
    // Blocks of 65536 bytes keep large files out of memory. read() returns an empty array both at
    // the end and on an error, hence the look at error() after the loop; flush() brings out a
    // write failure while it can still be returned.
    while (!(byt = ficOrigen.read(1 << 16)).isEmpty()) {
        if (ficDestino.write(byt) != byt.size()) return false;
    }
    return !ficOrigen.error() && ficDestino.flush();
}

}  // namespace

QString strFicheroClaveSello() {
    return plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), QStringLiteral("SELLO.INI"));
}

clsZrmMD5::clsZrmMD5() {
    // A longer buffer than any valid key, so that an over-long setting is seen as such and not cut.
    const QString strInstalacion = plataforma::strLeerIni(strFicheroClaveSello(), QStringLiteral("Sello"),
                                                          QStringLiteral("Clave"), QString(), 1024);
    // An empty or over-long setting leaves m_booHayClave false, so sealing and checking stop with
    // kSinClave until strClave gives a key.
    if (!strInstalacion.isEmpty() && strInstalacion.size() <= kLongitudClave) {
        // A key of 10 characters gets 54 blanks, the same padding as in strClave, so a key gives
        // the same digest from either source.
        m_strClave = strInstalacion.leftJustified(kLongitudClave, QLatin1Char(' '));
        m_booHayClave = true;
    }
}

void clsZrmMD5::strClave(const QString& p_strClave) {
    if (p_strClave.size() > kLongitudClave) {
        plataforma::MsgBox(QStringLiteral("La longitud de la clave no puede ser superior a ") +
                               QString::number(kLongitudClave) + QStringLiteral(" caracteres."),
                           plataforma::Icono::Informacion, QStringLiteral("ZRM"));
        // m_intError is not touched; the box is the only sign that the key was refused.
        return;
    }
    // An empty key stays empty instead of becoming 64 blanks, because strDigesto takes emptiness
    // as the order to digest without a key.
    m_strClave = p_strClave.isEmpty() ? QString() : p_strClave.leftJustified(kLongitudClave, QLatin1Char(' '));
    m_booHayClave = true;
}

// The negative codes with a text are this class's own; positive ones are looked up by strFallo.
// Zero and other negative values give an empty text.
QString clsZrmMD5::strError() const {
    if (m_intError == 0) return QString();
    if (m_intError == kClaveIncorrecta) return QStringLiteral("La clave del fichero no coincide con su contenido.");
    if (m_intError == kSinClave) return QString::fromUtf8("No se encuentra la clave de sellado de la instalación.");
    if (m_intError > 0) return plataforma::strFallo(m_intError);
    return QString();
}

void clsZrmMD5::MsgBoxError() const {
    if (m_intError != 0) plataforma::MsgBox(strError(), plataforma::Icono::Informacion, QStringLiteral("MD5"));
}

// Opens the file only to learn whether it can be read, so that a missing or locked file gets its
// own code before the digest starts. m_intError changes only on failure.
bool clsZrmMD5::booAbrible(const QString& p_strFichero) {
    QFile fic(p_strFichero);
    if (fic.open(QIODevice::ReadOnly)) return true;
    m_intError = intFalloApertura(fic);
    return false;
}

QString clsZrmMD5::strDigesto(const QString& p_strFichero, qint32 p_lngMarca) {
    if (m_strClave.isEmpty()) return m_md5.DigestFileToHexStr(p_strFichero, p_lngMarca);
    return m_md5.DigestFileToHexStr(p_strFichero, p_lngMarca, m_strClave);
}

bool clsZrmMD5::booCodificarFichero(const QString& p_strFichero) {
    m_intError = 0;
    // Cleared first, so that a failed sealing does not leave the path of an earlier one behind.
    m_strFicheroCodificado.clear();
    if (!m_booHayClave) {
        m_intError = kSinClave;
        return false;
    }
    if (!booAbrible(p_strFichero)) return false;
    // Taken from the source before anything is appended, so the seal line is not part of its own
    // digest.
    m_strMD5 = strDigesto(p_strFichero, 0);
    if (!m_md5.booProcesoOK()) {
        m_intError = m_md5.intError();
        return false;
    }

    QString strDestino = p_strFichero;
    if (m_booUtilizarTemporal) {
        generales::clsFicheroTemporal tmp;
        strDestino = tmp.strCrear(plataforma::strCarpetaTemporal(), QStringLiteral("ZRM"));
        if (strDestino.isEmpty()) {
            m_intError = plataforma::fallo::kAccesoFichero;
            return false;
        }
        if (!booCopiar(p_strFichero, strDestino)) {
            QFile::remove(strDestino);
            m_intError = plataforma::fallo::kEscritura;
            return false;
        }
    }
    QFile ficDestino(strDestino);
    const QByteArray bytSello = QByteArrayLiteral("Z") + m_strMD5.toLatin1() + QByteArrayLiteral("\r\n");
    // Neither failure returns at once: the file is closed first, since Windows does not remove an
    // open file, and then cleaned up below.
    if (!ficDestino.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_intError = intFalloApertura(ficDestino);
    } else if (ficDestino.write(bytSello) != bytSello.size() || !ficDestino.flush()) {
        m_intError = plataforma::fallo::kEscritura;
    }
    ficDestino.close();
    if (m_intError != 0) {
        // Only the copy is removed; without a temporary the target is the caller's own file.
        if (m_booUtilizarTemporal) QFile::remove(strDestino);
        return false;
    }
    m_strFicheroCodificado = strDestino;
    return true;
}

bool clsZrmMD5::booDeCodificarFichero(const QString& p_strFichero) {
    m_intError = 0;
    if (!m_booHayClave) {
        m_intError = kSinClave;
        return false;
    }
    if (!booAbrible(p_strFichero)) return false;
    m_strMD5 = strDigesto(p_strFichero, kLongitudSello);
    if (!m_md5.booProcesoOK()) {
        m_intError = m_md5.intError();
        return false;
    }
    m_strMarcaFichero = m_md5.strMarcaFichero();
    // An exact comparison of text, so the case of the hexadecimal digits counts.
    if (m_strMarcaFichero != m_strMD5) {
        m_intError = kClaveIncorrecta;
        return false;
    }
    return true;
}

void clsZrmMD5::DestruirFicheroTemporal() {
    // After sealing in place the path is the caller's own file, so nothing is deleted in that
    // mode.
    if (!m_booUtilizarTemporal) return;
    QFile fic(m_strFicheroCodificado);
    if (m_strFicheroCodificado.isEmpty() || !fic.exists()) {
        plataforma::MsgBox(plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado));
    } else if (!fic.remove()) {
        plataforma::MsgBox(plataforma::strFallo(plataforma::fallo::kAccesoFichero));
    }
}

}  // namespace servicios
