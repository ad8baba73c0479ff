#include "clsGestorAyuda.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Procesos.h"
#include "plataforma/Rutas.h"

#include <QFileInfo>
#include <QUrl>

namespace gestor_ayuda {

namespace {

struct EntradaMensaje {
    qint32 lngCodigo;
    const char16_t* strTexto;
};

constexpr EntradaMensaje kMensajes[] = {
    {2, u"File not found"},
    {3, u"Path not found"},
    {5, u"Access denied"},
    {8, u"Out of memory"},
    {11, u"Invalid EXE file or error in EXE image"},
    {26, u"A sharing violation occurred"},
    {27, u"Incomplete or invalid file association"},
    {28, u"DDE Time out"},
    {29, u"DDE transaction failed"},
    {30, u"DDE busy"},
    {31, u"No association for file extension"},
    {32, u"DLL not found"},
};

const QString kTituloFallo = QStringLiteral("Gestor Ayuda");

// The page as the desktop is given it: the local file of the original's path, made absolute.
QString strRutaPagina(const QString& p_strFichero) {
    return QFileInfo(plataforma::strRutaLocal(p_strFichero)).absoluteFilePath();
}

}  // namespace

QString strMensajeResultado(qint32 p_lngCodigo) {
    for (const EntradaMensaje& e : kMensajes) {
        if (e.lngCodigo == p_lngCodigo) return QString::fromUtf16(e.strTexto);
    }
    return QStringLiteral("Unknown error");
}

plataforma::Variante clsGestorAyuda::Ayuda(const QString& p_strRuta, const QString& p_strNombre,
                                           const QString& p_strIdioma, const QString& p_strMarcador) {
    qint32 lngCodigo = plataforma::kShellFallo;
    const QString strPagina =
        p_strRuta + QLatin1Char('\\') + p_strNombre + QLatin1Char('_') + p_strIdioma + QStringLiteral(".HTML");
    try {
        lngCodigo = lngAbrir(strPagina, p_strMarcador.trimmed().isEmpty() ? QString() : p_strMarcador);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTituloFallo);
        lngCodigo = plataforma::kShellFallo;
    }
    if (lngCodigo <= 32) {
        // Under the shell's English text, the page that did not open: without a browser the desktop
        // tells no more than "Unknown error".
        plataforma::MsgBox(strMensajeResultado(lngCodigo) + QStringLiteral("\n\n") + strRutaPagina(strPagina),
                           plataforma::Icono::Ninguno, QString::fromUtf16(kLibreria), plataforma::Botones::Aceptar);
    }
    return plataforma::Variante();
}

void clsGestorAyuda::MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma,
                                  const QString& p_strMarcador) {
    try {
        Ayuda(strRuta, p_strNombre, p_strIdioma, p_strMarcador);
    } catch (...) {
    }
}

qint32 clsGestorAyuda::lngAbrir(const QString& p_strFichero, const QString& p_strMarcador) {
    // The page and the anchor travel as one URL, never as a parameter text that blanks could split.
    QUrl urlPagina = QUrl::fromLocalFile(strRutaPagina(p_strFichero));
    if (!p_strMarcador.isEmpty()) urlPagina.setFragment(p_strMarcador, QUrl::DecodedMode);
    return plataforma::Shell().lngAbrirFichero(urlPagina);
}

}  // namespace gestor_ayuda
