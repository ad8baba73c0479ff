// Folders, files, INI, code pages and the computer of the general utilities, on the platform layer.
#include "FuncionesBasicas.h"

#include "plataforma/Ini.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"

namespace generales::FuncionesBasicas {

namespace {

// The room the original's buffers left for the text.
constexpr int kBufferIni = 255;
constexpr int kBufferSeccion = 4096;
constexpr int kBufferNombreEquipo = 256;

}  // namespace

void Parar(qint32 p_lngMilliseconds) {
    try {
        plataforma::Parar(p_lngMilliseconds);
    } catch (...) {
    }
}

QString strGetTempPath() { return plataforma::strCarpetaTemporal(); }

plataforma::Variante strGetShortFileName(const QString& p_strFileName) {
    if (booStrVacio(p_strFileName)) return {};
    if (!plataforma::booExisteRuta(p_strFileName)) return plataforma::Variante(p_strFileName);
    return plataforma::Variante(plataforma::strRutaCorta(p_strFileName));
}

bool booExisteFile(const QString& p_strFile) {
    // Wildcards name no file, as the attribute read of the original refused them.
    if (booStrVacio(p_strFile) || p_strFile.contains(u'*') || p_strFile.contains(u'?')) return false;
    return plataforma::booExisteRuta(p_strFile);
}

qint16 INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                          QStringList& p_strEntradas) {
    const QString strClaves =
        plataforma::strLeerClavesIni(plataforma::strRutaLocal(p_strFichero), p_strSeccion, kBufferSeccion);
    // The NUL after the last name ends the list and makes no empty part.
    return intTrocear(strClaves, QString(QChar(u'\0')), p_strEntradas);
}

QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion,
                          const QString& p_strEntrada, const QString& p_strDefecto) {
    return plataforma::strLeerIni(plataforma::strRutaLocal(p_strFichero), p_strSeccion, p_strEntrada,
                                  p_strDefecto, kBufferIni);
}

qint16 INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion,
                             const QString& p_strEntrada, const QString& p_strValor) {
    try {
        return plataforma::booEscribirIni(plataforma::strRutaLocal(p_strFichero), p_strSeccion, p_strEntrada,
                                          p_strValor)
                   ? 1
                   : 0;
    } catch (...) {
        return 0;
    }
}

QString strGetWindowsDirectory() { return plataforma::strCarpetaWindows(); }

QString strGetSystemDirectory() { return plataforma::strCarpetaSistema(); }

QString strOemToAnsi(const QString& p_strOEM) {
    try {
        return plataforma::strOemAAnsi(p_strOEM);
    } catch (...) {
        return p_strOEM;
    }
}

QString strAnsiToOem(const QString& p_strANSI) {
    try {
        return plataforma::strAnsiAOem(p_strANSI);
    } catch (...) {
        return p_strANSI;
    }
}

QString strGetComputerName() { return plataforma::strNombreEquipo().left(kBufferNombreEquipo - 1); }

}  // namespace generales::FuncionesBasicas
