// Backup files chosen for a restore: any file is refused or unpacked whole, the restore's reading never
// changes the data database, never writes outside its work folder (and there only the one registered
// file) and leaves no temporary folder behind.

#include "ayuda_arnes.h"
#include "gestor_copias/clsGestorCopiaSeguridad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

QStringList lstContenido(const QString& p_strCarpeta) {
    QStringList lst = QDir(p_strCarpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    lst.sort();
    return lst;
}

QByteArray bytLeer(const QString& p_strRuta) {
    QFile fic(p_strRuta);
    return fic.open(QIODevice::ReadOnly) ? fic.readAll() : QByteArray();
}

// What the data database's file says of itself: a write changes its size or its modification time.
bool booMismaFicha(const struct stat& p_a, const struct stat& p_b) {
    return p_a.st_ino == p_b.st_ino && p_a.st_size == p_b.st_size && p_a.st_mtim.tv_sec == p_b.st_mtim.tv_sec &&
           p_a.st_mtim.tv_nsec == p_b.st_mtim.tv_nsec;
}

struct Entorno {
    QTemporaryDir dir;
    QString strTrabajo, strTmpCs, strBD, strCopia;
    QByteArray bytBD;
    struct stat fichaBD {};
    QStringList lstTemporales;
    long lngEntradas = 0;
    Entorno() {
        // A temporary folder of this process's own, so that parallel fuzzing jobs do not see each other's.
        QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(dir.filePath(QStringLiteral("tmp"))));
        strTrabajo = dir.filePath(QStringLiteral("trabajo"));
        strTmpCs = strTrabajo + QStringLiteral("/_TmpCs");
        strBD = strTrabajo + QStringLiteral("/QH582W05.MDB");
        strCopia = dir.filePath(QStringLiteral("copia.ZRM"));
        QDir().mkpath(strTmpCs);
        QFile::copy(QStringLiteral(BASE_DATOS), strBD);
        QFile::setPermissions(strBD, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        bytBD = bytLeer(strBD);
        ::stat(QFile::encodeName(strBD).constData(), &fichaBD);
        lstTemporales = QDir(QDir::tempPath()).entryList({QStringLiteral("ZRM_CS_*")}, QDir::Dirs | QDir::Hidden);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    static Entorno ent;
    arnes::MensajesDeUnaEntrada mensajes;
    {
        QFile fic(ent.strCopia);
        if (!fic.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            fic.write(reinterpret_cast<const char*>(p_datos), qint64(p_lngTamano)) != qint64(p_lngTamano))
            return 0;
    }
    gestor_copias::clsGestorCopiaSeguridad obj;
    obj.strClave = QStringLiteral("COP_582_2006");
    obj.strCarpetaTrabajo = ent.strTrabajo;
    obj.lngPlazoConsultas = 500;
    obj.booAgregarFichero(QString(), QStringLiteral("QH582W05.MDB"));
    bool booCancelado = false;
    QString strRestaurado;
    const bool booBien = obj.booLeerCopia(ent.strCopia, ent.strTmpCs, booCancelado, strRestaurado);

    const QStringList lstTmpCs = lstContenido(ent.strTmpCs);
    if (booBien && !booCancelado) {
        // The one registered file, whole, inside the work folder.
        ARNES_COMPROBAR(lstTmpCs.size() == 1 && lstTmpCs.first().compare(QStringLiteral("QH582W05.MDB"), Qt::CaseInsensitive) == 0);
        ARNES_COMPROBAR(QFileInfo(strRestaurado).absolutePath() == QFileInfo(ent.strTmpCs).absoluteFilePath());
        ARNES_COMPROBAR(obj.colCabeceras().size() == 1 &&
                        QFileInfo(strRestaurado).size() == obj.colCabeceras().first().strTamOrig.trimmed().toLongLong());
    } else {
        ARNES_COMPROBAR(lstTmpCs.isEmpty());
    }
    ARNES_COMPROBAR(lstContenido(ent.dir.path()) ==
                    (QStringList{QStringLiteral("copia.ZRM"), QStringLiteral("tmp"), QStringLiteral("trabajo")}));
    const QStringList lstTrabajo = lstContenido(ent.strTrabajo);
    ARNES_COMPROBAR(lstTrabajo == (QStringList{QStringLiteral("QH582W05.MDB"), QStringLiteral("_TmpCs")}));
    struct stat ficha {};
    ARNES_COMPROBAR(::stat(QFile::encodeName(ent.strBD).constData(), &ficha) == 0 && booMismaFicha(ficha, ent.fichaBD));
    // The bytes themselves now and then.
    if (++ent.lngEntradas % 1000 == 1) ARNES_COMPROBAR(bytLeer(ent.strBD) == ent.bytBD);
    ARNES_COMPROBAR(QDir(QDir::tempPath()).entryList({QStringLiteral("ZRM_CS_*")}, QDir::Dirs | QDir::Hidden) == ent.lstTemporales);
    for (const QString& strNombre : lstTmpCs) QFile::remove(ent.strTmpCs + u'/' + strNombre);
    return 0;
}
