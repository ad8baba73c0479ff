/*
 * Holds a set of marked identifiers, loaded from a text file whose path is read from an INI file,
 * and answers whether one is in it. Storing and looking up both trim and upper-case the
 * identifier, and the two must stay alike or marks would be missed. Each load replaces the earlier
 * set.
 */
#include "modimp/lib/servicios/clsGestorMarImpMI.h"

#include "gestor_ficheros/BFG_FINI.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"

#include <QFile>

namespace servicios {

bool clsGestorMarImpMI::booCargarFicheroMarcas(const QString& p_strFicheroParametros) {
    try {
        const QString strFichero = strLeerINIMarcas(p_strFicheroParametros, QStringLiteral("ZRM"),
                                                    QStringLiteral("FicheroMarcasImportacion"), QString())
                                       .trimmed();
        m_colMarcas.Clear();
        // No configured file is a valid setup: the load succeeds and nothing is marked.
        if (strFichero.isEmpty()) return true;
        if (!booAccesible(strFichero)) {
            plataforma::MsgBox(QStringLiteral("No se puede acceder al fichero '") + strFichero + QStringLiteral("'."),
                               plataforma::Icono::Informacion);
            return false;
        }
        QFile fic(plataforma::strRutaLocal(strFichero));
        // The file can still become unavailable after the check above. This throw is caught below
        // and ends as a box and false.
        if (!fic.open(QIODevice::ReadOnly)) throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
        // The main program writes the file in the Windows code page, one identifier a line.
        while (!fic.atEnd()) {
            // readLine keeps the line ending, which the trimming in AgregarIdentificador removes;
            // a blank line becomes empty there and is skipped.
            const QByteArray bytLinea = fic.readLine();
            // Identifiers added before a read error stay in the set, although the load returns
            // false.
            if (fic.error() != QFileDevice::NoError) throw plataforma::ErrorEjecucion(plataforma::fallo::kEscritura);
            AgregarIdentificador(plataforma::strDe1252(bytLinea));
        }
        return true;
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("booCargarFicheroMarcas"));
        return false;
    }
}

bool clsGestorMarImpMI::booMarcado(const QString& p_strID) {
    try {
        const QString strID = p_strID.trimmed().toUpper();
        return !strID.isEmpty() && m_colMarcas.booExiste(strID);
    } catch (...) {
        return false;
    }
}

void clsGestorMarImpMI::AgregarIdentificador(const QString& p_strID) {
    try {
        const QString strID = p_strID.trimmed().toUpper();
        // " ab1" and "AB1" both become "AB1", so the second is dropped and the first entry stays.
        if (strID.isEmpty() || m_colMarcas.booExiste(strID)) return;
        m_colMarcas.Add(strID, strID);
    } catch (...) {
    }
}

QString clsGestorMarImpMI::strLeerINIMarcas(const QString& p_strFichero, const QString& p_strSeccion,
                                            const QString& p_strClave, const QString& p_strDefecto) {
    return gestor_ficheros::BFG_FINI::strLeerINI(p_strFichero, p_strSeccion, p_strClave, p_strDefecto);
}

bool clsGestorMarImpMI::booAccesible(const QString& p_strFichero) {
    QFile fic(plataforma::strRutaLocal(p_strFichero));
    if (!fic.open(QIODevice::ReadOnly)) return false;
    fic.close();
    return true;
}

}  // namespace servicios
