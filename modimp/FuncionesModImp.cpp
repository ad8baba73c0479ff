/*
 * Builds the version label from the program's version numbers and the run's parameters, and wraps
 * file deletion and copying so that callers can go on after a failure. The copies all go through
 * Principal::booCopiar, which differs for each caller only in how the written file is synced.
 */
#include "modimp/FuncionesModImp.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/Version.h"

#include <QFile>

namespace modimp {

QString strEtiquetaVersion(const gestor_mi::clsGestorParametros* p_objParametros, const QString& p_strSufijo) {
    // Trimming only decides whether the suffix counts as blank; a suffix that is kept goes in with
    // its own spaces.
    const QString strSufijo =
        plataforma::strRecortar(p_strSufijo).isEmpty() ? QString() : QStringLiteral("-") + p_strSufijo;
    QString strMarca;
    if (p_objParametros) strMarca = p_objParametros->BooZrm() ? QStringLiteral("1") : QStringLiteral("2");
    QString strVersion = QStringLiteral("V") + QString::number(plataforma::intVersionMayor()) + u'.' +
                         QString::number(plataforma::intVersionMenor());
    if (plataforma::intVersionRevision() > 0)
        strVersion += u'.' + QString::number(plataforma::intVersionRevision());
    // Version 1.0.3 with BooZrm() true and suffix "X" gives "V1.0.3 1-X"; without parameters or
    // suffix, version 1.0 gives "V1.0 " with its final blank.
    return strVersion + u' ' + strMarca + strSufijo;
}

void BorrarFichero(const QString& p_strFichero) {
    gestor_ficheros::BFG_FIC::booBorrarFichero(p_strFichero);
}

void CopiarFicheroSinErrores(const QString& p_strOrigen, const QString& p_strDestino) {
    Principal::booCopiar(p_strOrigen, p_strDestino, plataforma::Sincronizacion::Ninguna);
}

namespace Principal {

bool booCopiar(const QString& p_strOrigen, const QString& p_strDestino, plataforma::Sincronizacion p_sincronizacion) {
    QFile fic(plataforma::strRutaLocal(p_strOrigen));
    if (!fic.open(QIODevice::ReadOnly)) return false;
    // The source is read whole before the target is touched, so a read error leaves the target as
    // it was.
    const QByteArray byt = fic.readAll();
    if (fic.error() != QFileDevice::NoError) return false;
    return plataforma::booReemplazarFichero(plataforma::strRutaLocal(p_strDestino), byt, nullptr,
                                            plataforma::PermisosFichero::SoloPropietario, p_sincronizacion);
}

bool booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino) {
    if (p_strOrigen != p_strDestino) booCopiar(p_strOrigen, p_strDestino, plataforma::Sincronizacion::AlFinal);
    return true;
}

}  // namespace Principal

}  // namespace modimp
