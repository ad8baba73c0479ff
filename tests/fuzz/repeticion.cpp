// Replays the files of the folders (or files) given on the command line through the harness, one by
// one, so that every input once found stays tested. A folder that does not exist holds nothing.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano);

int main(int argc, char** argv) {
    int lngEntradas = 0;
    for (int i = 1; i < argc; ++i) {
        const QString strRuta = QString::fromLocal8Bit(argv[i]);
        QStringList lstFicheros;
        if (QFileInfo(strRuta).isDir()) {
            QDirIterator it(strRuta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) lstFicheros << it.next();
            lstFicheros.sort();
        } else if (QFileInfo::exists(strRuta)) {
            lstFicheros << strRuta;
        }
        for (const QString& strFichero : lstFicheros) {
            QFile fic(strFichero);
            if (!fic.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "No se puede leer %s\n", qPrintable(strFichero));
                return 1;
            }
            const QByteArray byt = fic.readAll();
            std::fprintf(stderr, "%s\n", qPrintable(strFichero));
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(byt.constData()), static_cast<size_t>(byt.size()));
            ++lngEntradas;
        }
    }
    std::fprintf(stderr, "%d entradas repetidas\n", lngEntradas);
    return 0;
}
