// KSV <program INI>: exits 0 when the INI holds a non-blank [KSV] ArchivoKSV and [KSV_AGREGAR] Archivo,
// the two keys the main program writes before it runs the tool; 1 when the file or a key is missing,
// 2 when not given exactly one argument. It reads the INI and writes nothing to it.
//
// For tests: when ZRM_KSV_REGISTRO names a file, each run appends one line to it holding its exit code
// and then its arguments as received, separated by tabs.

#include "plataforma/Ini.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kintCorrecto = 0;
constexpr int kintFaltanDatos = 1;
constexpr int kintUso = 2;
// The value buffer the main program reads its own keys with.
constexpr int kintTamBuffer = 1024;

int intRegistrar(int p_intCodigo, const QStringList& p_lstArgumentos) {
    const QString strRegistro = qEnvironmentVariable("ZRM_KSV_REGISTRO");
    if (strRegistro.isEmpty()) return p_intCodigo;
    QFile fic(strRegistro);
    if (fic.open(QIODevice::WriteOnly | QIODevice::Append))
        fic.write((QStringList{QString::number(p_intCodigo)} + p_lstArgumentos).join(QLatin1Char('\t')).toUtf8() + '\n');
    return p_intCodigo;
}

void Error(const QString& p_strTexto) { std::fprintf(stderr, "KSV: %s\n", p_strTexto.toLocal8Bit().constData()); }

}  // namespace

int main(int argc, char* argv[]) {
    QStringList lstArgumentos;
    for (int i = 1; i < argc; ++i) lstArgumentos << QString::fromLocal8Bit(argv[i]);
    if (lstArgumentos.size() != 1) {
        Error(QStringLiteral("uso: KSV <fichero INI>"));
        return intRegistrar(kintUso, lstArgumentos);
    }
    // The main program composes the path as the system names it (backslashes, any letter case).
    const QString strIni = plataforma::strRutaLocal(lstArgumentos.first());
    if (!QFileInfo(strIni).isFile()) {
        Error(QStringLiteral("no existe el fichero %1").arg(lstArgumentos.first()));
        return intRegistrar(kintFaltanDatos, lstArgumentos);
    }
    struct Clave {
        const char16_t* szSeccion;
        const char16_t* szClave;
    };
    int intResultado = kintCorrecto;
    for (const Clave& c : {Clave{u"KSV", u"ArchivoKSV"}, Clave{u"KSV_AGREGAR", u"Archivo"}}) {
        const QString strSeccion = QString::fromUtf16(c.szSeccion);
        const QString strClave = QString::fromUtf16(c.szClave);
        if (plataforma::booBlanco(plataforma::strLeerIni(strIni, strSeccion, strClave, QString(), kintTamBuffer))) {
            Error(QStringLiteral("falta [%1] %2 en %3").arg(strSeccion, strClave, strIni));
            intResultado = kintFaltanDatos;
        }
    }
    return intRegistrar(intResultado, lstArgumentos);
}
