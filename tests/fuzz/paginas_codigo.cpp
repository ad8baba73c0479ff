// Code pages: every byte of a Windows-1252 or 850 file comes back as it was, and the OEM/ANSI
// conversions keep the length of the text.

#include "ayuda_arnes.h"
#include "plataforma/PaginasCodigo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    const QByteArray byt = arnes::bytEntrada(p_datos, p_lngTamano);

    const QString str1252 = plataforma::strDe1252(byt);
    ARNES_COMPROBAR(str1252.size() == byt.size());
    ARNES_COMPROBAR(plataforma::bytA1252(str1252) == byt);

    const QString str850 = plataforma::strDe850(byt);
    ARNES_COMPROBAR(str850.size() == byt.size());
    ARNES_COMPROBAR(plataforma::bytA850(str850) == byt);

    // Any text, also one outside both pages, converts one unit per character.
    const QString strLibre = plataforma::strDeUtf8(byt);
    ARNES_COMPROBAR(plataforma::bytA1252(strLibre).size() == strLibre.size());
    ARNES_COMPROBAR(plataforma::bytA850(strLibre).size() == strLibre.size());
    ARNES_COMPROBAR(plataforma::strOemAAnsi(strLibre).size() == strLibre.size());
    ARNES_COMPROBAR(plataforma::strAnsiAOem(strLibre).size() == strLibre.size());
    ARNES_COMPROBAR(plataforma::strOemAAnsi(str1252).size() == str1252.size());
    return 0;
}
