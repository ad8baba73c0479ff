#pragma once

#include <QByteArray>
#include <QString>

// What an outside decoder reads from a barcode bitmap file.
struct LecturaPDF417 {
    bool booLeido = false;
    QByteArray bytDatos;
    int intIndice = -1;     // segment index of the macro sequence
    int intSegmentos = -1;  // the count field, or -1 when the symbol gives none
    QString strIdFichero;
    QString strNivel;       // error correction level as the decoder names it
};

LecturaPDF417 lecLeerPDF417(const QString& p_strFicheroBMP);
