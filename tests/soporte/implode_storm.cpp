/*
 * Runs StormLib's callback-driven implode and explode in memory. Each wrapper puts a Flujo over
 * the caller's bytes on the stack and passes its address as param; LeerStorm feeds input from it,
 * EscribirStorm collects output in it, and the wrapper returns what was collected.
 */
#include "implode_storm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

// StormLib installs no header for these two.
extern "C" {
unsigned int implode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param,
                     unsigned int* type, unsigned int* dsize);
unsigned int explode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param);
}

namespace soporte_pruebas {

namespace {

struct Flujo {
    // Borrowed from the caller, which works because the StormLib call ends before the wrapper
    // returns.
    const QByteArray* entrada;
    qsizetype pos = 0;
    QByteArray salida;
};

unsigned int LeerStorm(char* p_buf, unsigned int* p_size, void* p_param) {
    auto* f = static_cast<Flujo*>(p_param);
    // Capped at what is left, and 0 at the end tells StormLib the input is over: 5000 bytes asked
    // for in blocks of 2048 come as 2048, 2048, 904 and 0.
    const qsizetype n = std::min<qsizetype>(*p_size, f->entrada->size() - f->pos);
    std::memcpy(p_buf, f->entrada->constData() + f->pos, static_cast<std::size_t>(n));
    f->pos += n;
    return static_cast<unsigned int>(n);
}

void EscribirStorm(char* p_buf, unsigned int* p_size, void* p_param) {
    static_cast<Flujo*>(p_param)->salida.append(p_buf, *p_size);
}

// The work area is far larger than StormLib's structures on any build.
std::vector<std::max_align_t> vecTrabajo() { return std::vector<std::max_align_t>((1 << 20) / sizeof(std::max_align_t)); }

}  // namespace

QByteArray bytImplodeStorm(const QByteArray& p_byt, unsigned int p_intModo, unsigned int p_intDiccionario) {
    std::vector<std::max_align_t> trabajo = vecTrabajo();
    Flujo f{&p_byt, 0, {}};
    // implode takes the mode and dictionary by address, so it gets those of the local copies.
    EXPECT_EQ(
        implode(LeerStorm, EscribirStorm, reinterpret_cast<char*>(trabajo.data()), &f, &p_intModo, &p_intDiccionario),
        0u);
    return f.salida;
}

QByteArray bytExplodeStorm(const QByteArray& p_byt) {
    std::vector<std::max_align_t> trabajo = vecTrabajo();
    Flujo f{&p_byt, 0, {}};
    EXPECT_EQ(explode(LeerStorm, EscribirStorm, reinterpret_cast<char*>(trabajo.data()), &f), 0u);
    return f.salida;
}

}  // namespace soporte_pruebas
