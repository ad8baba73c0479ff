#pragma once

#include <QString>

namespace documentos {

// The documents library's current printer, which lasts as long as the program: the platform's default
// printer until a print of the library chose another. The main program owns the one instance and hands
// it to the documents it runs; the print options propose it and the printing code sets it.
class ImpresoraActual {
public:
    // The device name; the platform's default printer while none was chosen.
    QString strDispositivo() const;
    // An empty name gives the library the platform's default again.
    void Fijar(const QString& p_strDispositivo) { m_strDispositivo = p_strDispositivo; }

private:
    QString m_strDispositivo;
};

}  // namespace documentos
