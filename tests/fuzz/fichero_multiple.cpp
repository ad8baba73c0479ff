// Multi-file containers: any file opens or is refused without reading past its end, the list it gives
// lies inside the file, extracting every entry writes only plain files inside the target folder, and a
// container that ends where its last entry ends takes one more file and lists it last.

#include "ayuda_arnes.h"
#include "gestor_ficheros/clsFicheroMultiple.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace gestor_ficheros;

namespace {

// Every entry under the folder, its subfolders included.
QStringList lstContenido(const QString& p_strCarpeta) {
    QStringList lst;
    // One level deep: a subfolder shows as a name, without its contents. Sorting lets callers
    // compare with a literal list.
    for (const QFileInfo& inf : QDir(p_strCarpeta).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                 QDir::NoDotAndDotDot)) {
        lst << inf.fileName();
    }
    lst.sort();
    return lst;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    static QTemporaryDir dir;
    arnes::MensajesDeUnaEntrada mensajes;
    const QByteArray bytContenedor = arnes::bytEntrada(p_datos, p_lngTamano);
    const QString strContenedor = dir.filePath(QStringLiteral("c.mul"));
    const QString strSalida = dir.filePath(QStringLiteral("salida"));
    // The folder outlives each input, so what the previous one extracted must go before the
    // contents are checked.
    QDir(strSalida).removeRecursively();
    if (!QDir(dir.path()).mkdir(QStringLiteral("salida"))) return 0;
    {
        // The inner block closes the file, which flushes the bytes before the container is opened
        // by name.
        QFile fic(strContenedor);
        if (!fic.open(QIODevice::WriteOnly | QIODevice::Truncate) || fic.write(bytContenedor) != bytContenedor.size())
            return 0;
    }

    clsFicheroMultiple obj;
    if (!obj.booAbrir(strContenedor)) {
        // A refused file must leave the object empty, with no name and no entries.
        ARNES_COMPROBAR(obj.strNombre().isEmpty() && obj.lngItemNumero() == 0);
        // A file of 12 bytes or less must also be refused without showing a box.
        ARNES_COMPROBAR(bytContenedor.size() > 12 || mensajes->Count() == 0);
        return 0;
    }
    qint64 lngFin = 0;
    for (int i = 1; i <= obj.lngItemNumero(); ++i) {
        ARNES_COMPROBAR(obj.lngItemTamano(i) >= 0);
        // Positions count from 1, lngFin from 0, and at least 12 bytes must lie between one
        // entry's data and the next. A first entry at position 13 with 5 bytes gives lngFin = 17,
        // so the second cannot start before position 30.
        ARNES_COMPROBAR(obj.lngItemPosicion(i) - 1 >= lngFin + 12 && obj.lngItemPosicion(i) - 1 <= bytContenedor.size());
        lngFin = qint64(obj.lngItemPosicion(i)) - 1 + obj.lngItemTamano(i);
    }

    // Item number 0 asks for all entries. The result is ignored because a failed extraction must
    // obey the same folder checks.
    int lngTodos = 0;
    QString strCarpeta = strSalida;
    QString strNuevo;
    obj.booExtraerFichero(lngTodos, strCarpeta, strNuevo);
    // An entry name that climbed out of the output folder by one level would show up here.
    ARNES_COMPROBAR(lstContenido(dir.path()) == (QStringList{QStringLiteral("c.mul"), QStringLiteral("salida")}));
    for (const QFileInfo& inf : QDir(strSalida).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                              QDir::NoDotAndDotDot)) {
        ARNES_COMPROBAR(inf.isFile() && !inf.isSymLink());
    }

    // Bytes after the last entry, or a cut last entry, rule out the append test.
    if (lngFin != bytContenedor.size()) return 0;
    const QString strNuevoFichero = dir.filePath(QStringLiteral("nuevo"));
    {
        QFile fic(strNuevoFichero);
        if (!fic.open(QIODevice::WriteOnly | QIODevice::Truncate) || fic.write("contenido") != 9) return 0;
    }
    const int lngAntes = obj.lngItemNumero();
    const bool booAgregado = obj.booAgregarFichero(strNuevoFichero, QStringLiteral("nueva"));
    // Removed before the next input, whose folder check allows just c.mul and salida.
    QFile::remove(strNuevoFichero);
    ARNES_COMPROBAR(booAgregado);
    ARNES_COMPROBAR(obj.lngItemNumero() == lngAntes + 1);
    // The listed name comes from the path's file name, not from the second argument, "nueva".
    ARNES_COMPROBAR(obj.strItemNombre(lngAntes + 1) == QStringLiteral("nuevo"));
    ARNES_COMPROBAR(obj.lngItemTamano(lngAntes + 1) == 9);
    return 0;
}
