#pragma once

#include <QString>

namespace servicios {

// Compresses one file into another in the implode format (coded literals, 4096-byte dictionary) and
// expands such a file back. Keeps no state between calls. The target is written whole or not at all:
// a failure leaves no new file behind (an existing target stays as it was).
class clsCompresorPkware {
public:
    // Expands sSource into sDestiny. A stream that is not implode data, ends early or copies from
    // before its start gives false.
    bool bPKWExtract(const QString& sSource, const QString& sDestiny);
    // For a stream from outside that must expand to exactly p_lngTamano bytes and end at its last
    // byte: the expansion stops as soon as it would pass that size, and then, or for a stream that ends
    // shorter or holds bytes after its end, gives false and writes nothing.
    bool bPKWExtract(const QString& sSource, const QString& sDestiny, qint64 p_lngTamano);
    // Compresses sSource into sDestiny, replacing it. False when the source cannot be read or the
    // target cannot be written (its folder missing, say).
    bool bPKWCompress(const QString& sSource, const QString& sDestiny);
};

}  // namespace servicios
