#pragma once

#include "plataforma/Variante.h"

#include <QString>

namespace gestor_ayuda {

// The title of the boxes of this library.
inline constexpr char16_t kLibreria[] = u"XJ05_GestAyuda";

// Opens the help page <folder>/<subject>_<language>.HTML with the desktop's program for it, at an anchor
// when one is given; a failure of the shell shows its text in a box titled with the library's name.
class clsGestorAyuda {
public:
    // The folder of the help pages, without a final separator.
    QString strRuta;

    // Opens the page of that folder; the anchor counts only when it is not blank, and then goes into the
    // page's address untrimmed. The result is always empty.
    plataforma::Variante Ayuda(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
                               const QString& p_strMarcador);
    // Ayuda on the folder strRuta, every failure of the call ignored.
    void MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma, const QString& p_strMarcador);

private:
    // The shell's result code of opening the page at the anchor (none when empty): above 32 when done.
    qint32 lngAbrir(const QString& p_strFichero, const QString& p_strMarcador);
};

// The text of a shell's result code of 32 or less, in English in both languages.
QString strMensajeResultado(qint32 p_lngCodigo);

}  // namespace gestor_ayuda
