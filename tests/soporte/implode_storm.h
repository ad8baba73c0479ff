#pragma once

// StormLib's implode and explode, the outside writer and reader of the implode format that the tests
// check our compressor, the barcode and the backup against. A call that StormLib refuses adds a test
// failure and gives what it wrote so far.

#include <QByteArray>

namespace soporte_pruebas {

// Literal mode 0 binary / 1 ASCII; dictionary 1024, 2048 or 4096.
QByteArray bytImplodeStorm(const QByteArray& p_byt, unsigned int p_intModo, unsigned int p_intDiccionario);
QByteArray bytExplodeStorm(const QByteArray& p_byt);

}  // namespace soporte_pruebas
