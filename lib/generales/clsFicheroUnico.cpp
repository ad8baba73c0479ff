#include "clsFicheroUnico.h"

#include "FuncionesBasicas.h"
#include "plataforma/Rutas.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace generales {

namespace {

// Held files carry an open-file-description lock: it belongs to the open file, so another object of
// this process is kept out just as another process is.
bool booBloquear(int p_fd) {
    struct flock bloqueo = {};
    bloqueo.l_type = F_WRLCK;
    bloqueo.l_whence = SEEK_SET;
    return ::fcntl(p_fd, F_OFD_SETLK, &bloqueo) == 0;
}

// Whether the locked open file is still the one the name leads to: a holder may have deleted it
// between our open and our lock, and a deleted file holds no slot.
bool booMismoFichero(int p_fd, const QByteArray& p_bytRuta) {
    struct stat stAbierto = {};
    struct stat stNombre = {};
    if (::fstat(p_fd, &stAbierto) != 0 || ::lstat(p_bytRuta.constData(), &stNombre) != 0) return false;
    return S_ISREG(stAbierto.st_mode) && stAbierto.st_nlink > 0 && stAbierto.st_dev == stNombre.st_dev &&
           stAbierto.st_ino == stNombre.st_ino;
}

// Opens the slot's file (creating it when p_booCrear) and takes it; -1 when another holds it.
int intTomar(const QString& p_strRuta, bool p_booCrear) {
    const QByteArray bytRuta = QFile::encodeName(p_strRuta);
    const int intModo = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (p_booCrear ? O_CREAT : 0);
    for (int intIntento = 0; intIntento < 3; ++intIntento) {
        const int fd = ::open(bytRuta.constData(), intModo, 0600);
        if (fd < 0) return -1;
        if (!booBloquear(fd)) {
            ::close(fd);
            return -1;
        }
        if (booMismoFichero(fd, bytRuta)) return fd;
        ::close(fd);
    }
    return -1;
}

bool booATexto(const plataforma::Variante& p_var, QString* p_str) {
    if (p_var.booNulo() || p_var.tipo() == plataforma::TipoVariante::Objeto) return false;
    *p_str = p_var.strTexto();
    return true;
}

}  // namespace

clsFicheroUnico::~clsFicheroUnico() { booBorrar(); }

void clsFicheroUnico::strFileExt(const QString& p_strFileExt) {
    if (FuncionesBasicas::booStrVacio(p_strFileExt) || p_strFileExt == QLatin1String(".")) return;
    if (!p_strFileExt.startsWith(u'.')) {
        m_strFileExt = u'.' + p_strFileExt;
    } else if (!p_strFileExt.mid(1).contains(u'.')) {
        m_strFileExt = p_strFileExt;
    }
}

void clsFicheroUnico::strPath(const QString& p_strPath) {
    if (FuncionesBasicas::booStrVacio(p_strPath)) return;
    m_strPath = FuncionesBasicas::strAddBS(p_strPath);
}

QString clsFicheroUnico::strCrear(const plataforma::Variante& p_strPath,
                                  const plataforma::Variante& p_strPrefijo,
                                  const plataforma::Variante& p_intLongitud,
                                  const plataforma::Variante& p_strFileExt,
                                  const plataforma::Variante& p_intCodigoInicio) {
    try {
        if (m_booAbierto) return {};
        QString strTexto;
        if (!p_strPath.booVacio()) {
            if (!booATexto(p_strPath, &strTexto)) return {};
            strPath(strTexto);
        }
        if (!p_strPrefijo.booVacio()) {
            if (!booATexto(p_strPrefijo, &strTexto)) return {};
            m_strPrefijo = strTexto;
        }
        if (!p_intLongitud.booVacio() && !p_intLongitud.booAEntero16(&m_intLongitud)) return {};
        if (!p_strFileExt.booVacio()) {
            if (!booATexto(p_strFileExt, &strTexto)) return {};
            strFileExt(strTexto);
        }
        qint32 lngCodigo = 0;
        if (!p_intCodigoInicio.booVacio() && !p_intCodigoInicio.booAEntero32(&lngCodigo)) return {};

        if (FuncionesBasicas::booStrVacio(m_strPath)) return {};
        const QString strCarpeta = plataforma::strRutaLocal(m_strPath);
        const QFileInfo fiCarpeta(strCarpeta);
        // A folder we cannot write to has no free slot: every code would be tried in vain.
        if (!fiCarpeta.isDir() || !fiCarpeta.isWritable()) return {};
        const int intAncho = m_intLongitud - static_cast<int>(m_strPrefijo.size());
        if (m_intLongitud == 0 || intAncho < 1) return {};
        // The name stays inside the folder.
        for (const QString& str : {m_strPrefijo, m_strFileExt}) {
            if (str.contains(u'/') || str.contains(u'\\') || str.contains(QChar(u'\0'))) return {};
        }

        const double dblMayor = std::pow(10.0, intAncho) - 1;
        // The first code is tried even above the largest; its rightmost digits name it.
        while (true) {
            const QString strCodigo = FuncionesBasicas::strAlinNumeroDer(
                QString::number(lngCodigo), static_cast<qint16>(intAncho), QStringLiteral("0"));
            const QString strNombre = m_strPrefijo + strCodigo + m_strFileExt;
            const int fd = intTomar(plataforma::strRutaLocal(m_strPath + strNombre), true);
            if (fd >= 0) {
                // Whatever a process that ended left in the slot goes.
                [[maybe_unused]] const int intCorte = ::ftruncate(fd, 0);
                m_intFichero = fd;
                m_strCodigo = strCodigo;
                m_strFileName = strNombre;
                m_booAbierto = true;
                return m_strPath + strNombre;
            }
            if (lngCodigo == std::numeric_limits<qint32>::max()) return {};
            ++lngCodigo;
            if (lngCodigo > dblMayor) return {};
        }
    } catch (...) {
        return {};
    }
}

bool clsFicheroUnico::booCerrar() {
    if (!m_booAbierto) return false;
    ::close(m_intFichero);
    m_intFichero = -1;
    m_booAbierto = false;
    return true;
}

bool clsFicheroUnico::booBorrar() {
    try {
        if (m_strFileName.isEmpty()) return false;
        const QString strRuta = plataforma::strRutaLocal(m_strPath + m_strFileName);
        const QByteArray bytRuta = QFile::encodeName(strRuta);
        // The name goes while the lock is held, so that no other process takes a file that then vanishes.
        int fd = m_intFichero;
        if (!m_booAbierto) fd = intTomar(strRuta, false);
        if (fd < 0) return false;
        const bool booBorrado = booMismoFichero(fd, bytRuta) && ::unlink(bytRuta.constData()) == 0;
        if (m_booAbierto)
            booCerrar();
        else
            ::close(fd);
        return booBorrado;
    } catch (...) {
        return false;
    }
}

}  // namespace generales
