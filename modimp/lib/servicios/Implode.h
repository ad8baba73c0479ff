#pragma once

#include <QByteArray>

namespace servicios {

// The implode format of the compressed barcode data and backup blobs: a literal-mode byte (0 raw
// literals, 1 coded literals), a dictionary byte (4, 5 or 6: 1024, 2048 or 4096 bytes), then an
// LSB-first bit stream of literals and length/distance pairs under the format's fixed codes, closed
// by the length code 519.

// The stream of p_bytDatos with coded literals and the 4096-byte dictionary (it starts 01 06).
QByteArray bytImplode(const QByteArray& p_bytDatos);

// Expands a stream of either literal mode and any of the three dictionaries into *p_bytSalida. False
// for a bad mode or dictionary byte, a stream cut short before its end code, or a distance reaching
// before the start of the output; *p_bytSalida is then meaningless.
bool booExplode(const QByteArray& p_bytStream, QByteArray* p_bytSalida);

// The same for a stream from outside that must expand to exactly p_lngTamano bytes and end with its
// end code in its last byte: it stops as soon as the output would pass that size, and fails then, or
// when the stream ends shorter or holds bytes after its end code.
bool booExplodeExacto(const QByteArray& p_bytStream, qint64 p_lngTamano, QByteArray* p_bytSalida);

}  // namespace servicios
