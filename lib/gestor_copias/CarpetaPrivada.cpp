/*
 * Makes the temporary folder with its owner-only permissions and hands out numbered new files
 * inside it.
 */
#include "CarpetaPrivada.h"

#include "plataforma/FicherosPrivados.h"

#include <QDir>
#include <QFile>

namespace gestor_copias {

CarpetaPrivada::CarpetaPrivada() : m_dir(QDir::tempPath() + QStringLiteral("/ZRM_CS_XXXXXX")) {
    if (m_dir.isValid()) QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString CarpetaPrivada::strCrear() {
    if (!m_dir.isValid()) return QString();
    for (int intIntento = 0; intIntento < 1000; ++intIntento) {
        // The counter lives in the object, so each call goes on after the last name tried:
        // ZRM0001.TMP first, ZRM000A.TMP tenth. A name already taken moves on to the next one; any
        // other failure ends the search.
        const QString strRuta = m_dir.filePath(QStringLiteral("ZRM%1.TMP").arg(++m_intSiguiente, 4, 16, QChar(u'0')).toUpper());
        switch (plataforma::resCrearFicheroNuevo(strRuta)) {
            case plataforma::ResultadoCreacion::Creado: return strRuta;
            case plataforma::ResultadoCreacion::YaExiste: continue;
            case plataforma::ResultadoCreacion::Fallo: return QString();
        }
    }
    return QString();
}

}  // namespace gestor_copias
