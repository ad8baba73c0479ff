#include "ShellQt.h"

#include "Rutas.h"

#include <QDesktopServices>
#include <QUrl>

namespace plataforma {

bool ShellQt::booAbrir(const QString& p_strDocumentoOUrl) {
    const QString strTexto = p_strDocumentoOUrl.trimmed();
    if (strTexto.isEmpty()) return false;
    if (strTexto.contains(QLatin1String("://"))) {
        const QUrl url(strTexto, QUrl::TolerantMode);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
    // As the original's shell did, a missing document fails here rather than in the desktop's program.
    const QString strRuta = strRutaLocal(p_strDocumentoOUrl);
    if (!booExisteRuta(strRuta)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(strRuta));
}

qint32 ShellQt::lngAbrirFicheroExistente(const QUrl& p_urlFichero) {
    return QDesktopServices::openUrl(p_urlFichero) ? kShellHecho : kShellFallo;
}

}  // namespace plataforma
