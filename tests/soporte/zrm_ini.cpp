/*
 * Copies the fixture to a folder where it can be changed, then reads single keys back from that
 * copy, leaving the source file untouched.
 */
#include "zrm_ini.h"

#include "plataforma/Ini.h"

#include <QDir>
#include <QFile>

namespace soporte_pruebas::zrm_ini {

namespace {

const QString kSinClave = QStringLiteral("<sin clave>");

}  // namespace

QString strFixture() { return QStringLiteral(ZRM_INI_FIXTURE); }

bool booCopiar(const QString& p_strCarpetaWindows) {
    const QString strDestino = QDir(p_strCarpetaWindows).filePath(QStringLiteral("ZRM.INI"));
    // QFile::copy never overwrites, so an earlier copy must go first; a missing one is no error.
    QFile::remove(strDestino);
    if (!QFile::copy(strFixture(), strDestino)) return false;
    // The copy inherits the source's permissions, which may be read-only.
    return QFile::setPermissions(strDestino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString strOpcion(const QString& p_strCarpetaWindows, const QString& p_strClave) {
    return plataforma::strLeerIni(QDir(p_strCarpetaWindows).filePath(QStringLiteral("ZRM.INI")),
                                  QStringLiteral("OPCIONES IMPRESION"), p_strClave, kSinClave, 1024);
}

}  // namespace soporte_pruebas::zrm_ini
