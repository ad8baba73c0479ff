#pragma once

#include <QByteArray>
#include <QIODevice>

namespace plataforma {

// Reads a device to its end. Unlike readAll, which cannot tell a failed read from the end of the data,
// a read that fails midway gives false, so a reader never takes half a file for the whole of it.
inline bool booLeerTodo(QIODevice& p_dispositivo, QByteArray* p_byt) {
    p_byt->clear();
    char buffer[16384];
    for (;;) {
        const qint64 llLeidos = p_dispositivo.read(buffer, sizeof buffer);
        if (llLeidos < 0) return false;
        if (llLeidos == 0) {
            // A device that may still bring data (a pipe) is waited for; one that cannot wait has ended.
            if (p_dispositivo.atEnd() || !p_dispositivo.waitForReadyRead(-1)) return true;
            continue;
        }
        p_byt->append(buffer, llLeidos);
    }
}

}  // namespace plataforma
