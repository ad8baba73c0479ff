#pragma once

// What the main program's benchmarks share: a copy of the installation folder set up as an installed
// local workstation (the start-up asks nothing), and a main window that is made but never shown.

#include "plataforma/Ini.h"
#include "plataforma/Rutas.h"
#include "programa/VentanaPrincipal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace bench_programa {

class FabricaOculta : public programa::IFabricaVentanaPrincipal {
public:
    QWidget* Crear(const QString&) override {
        m_frm = std::make_unique<QWidget>();
        return m_frm.get();
    }
    std::unique_ptr<QWidget> m_frm;
};

inline bool booCopiar(const QString& p_strOrigen, const QString& p_strDestino) {
    QDir dirOrigen(p_strOrigen);
    if (!dirOrigen.exists() || !QDir().mkpath(p_strDestino)) return false;
    QDirIterator it(p_strOrigen, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strRuta = it.next();
        const QString strDestino = p_strDestino + QLatin1Char('/') + dirOrigen.relativeFilePath(strRuta);
        if (it.fileInfo().isDir() ? !QDir().mkpath(strDestino) : !QFile::copy(strRuta, strDestino)) return false;
    }
    return true;
}

// Copies the installation into p_dir/programa, points the program, Windows and System folders there and
// marks the first run as done; the program folder, or an empty text when the copy failed.
inline QString strPrepararInstalacion(const QTemporaryDir& p_dir, const QString& p_strOrigen) {
    const QString strPrograma = p_dir.filePath(QStringLiteral("programa"));
    if (!p_dir.isValid() || !booCopiar(p_strOrigen, strPrograma)) return QString();
    qputenv("ZRM_WINDIR", p_dir.filePath(QStringLiteral("windows")).toLocal8Bit());
    qputenv("ZRM_SYSDIR", p_dir.filePath(QStringLiteral("sistema")).toLocal8Bit());
    plataforma::FijarCarpetaPrograma(strPrograma);
    const QString strIni = strPrograma + QStringLiteral("/QH582_2005.ini");
    plataforma::booEscribirIni(strIni, QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), QStringLiteral("N"));
    plataforma::booEscribirIni(strIni, QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"),
                               QStringLiteral("LOCAL"));
    return strPrograma;
}

}  // namespace bench_programa
