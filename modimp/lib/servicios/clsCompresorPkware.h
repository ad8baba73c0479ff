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
    // Compresses sSource into sDestiny, replacing it. False when the source cannot be read or the
    // target cannot be written (its folder missing, say).
    bool bPKWCompress(const QString& sSource, const QString& sDestiny);
};

}  // namespace servicios
