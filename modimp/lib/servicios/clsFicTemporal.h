#pragma once

#include <QString>

namespace servicios {

// Names of new, empty, unique temporary files in the system temporary folder: "ZRM", a hexadecimal
// number and ".TMP", each created for this user alone (mode 0600) and exclusively, so that no other
// file or link of that name is ever opened. The caller owns the file and deletes it.
class clsFicTemporal {
public:
    // The system temporary folder, ending in a separator.
    QString strGetTempPath();
    // The full path of the new empty file; "" when none could be made.
    QString strCrear();
};

}  // namespace servicios
