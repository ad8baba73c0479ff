// Compresses the same inputs with our implode and with StormLib's (coded literals, 4096-byte
// dictionary), and prints for each the sizes, their ratio and the speed of both; each side's stream is
// expanded by the other side to check it. The sides take turns over several rounds and the best round
// of each counts. Files named on the command line are measured too. Run by hand on an optimised build;
// it is not part of the test suite.
#include "modimp/lib/servicios/Implode.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

extern "C" {
unsigned int implode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param,
                     unsigned int* type, unsigned int* dsize);
unsigned int explode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param);
}

namespace {

struct Flujo {
    const QByteArray* entrada;
    qsizetype pos;
    QByteArray salida;
};

unsigned int Leer(char* p_buf, unsigned int* p_size, void* p_param) {
    auto* f = static_cast<Flujo*>(p_param);
    const qsizetype n = std::min<qsizetype>(*p_size, f->entrada->size() - f->pos);
    std::memcpy(p_buf, f->entrada->constData() + f->pos, static_cast<std::size_t>(n));
    f->pos += n;
    return static_cast<unsigned int>(n);
}

void Escribir(char* p_buf, unsigned int* p_size, void* p_param) {
    static_cast<Flujo*>(p_param)->salida.append(p_buf, *p_size);
}

std::vector<std::max_align_t> g_trabajo((1 << 20) / sizeof(std::max_align_t));

QByteArray bytImplodeStorm(const QByteArray& p_byt) {
    unsigned int intModo = 1;
    unsigned int intDiccionario = 4096;
    Flujo f{&p_byt, 0, {}};
    f.salida.reserve(p_byt.size() / 2 + 64);
    implode(Leer, Escribir, reinterpret_cast<char*>(g_trabajo.data()), &f, &intModo, &intDiccionario);
    return f.salida;
}

QByteArray bytExplodeStorm(const QByteArray& p_byt) {
    Flujo f{&p_byt, 0, {}};
    explode(Leer, Escribir, reinterpret_cast<char*>(g_trabajo.data()), &f);
    return f.salida;
}

// Small deterministic generator: the same values on every run.
class Azar {
public:
    quint32 Siguiente() {
        m_ll = m_ll * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<quint32>(m_ll >> 33);
    }
    int Entre(int p_intHasta) { return static_cast<int>(Siguiente() % static_cast<quint32>(p_intHasta)); }

private:
    quint64 m_ll = 582;
};

// Lines like those of a return's barcode text and of the data files: fixed words, numbers, blanks.
QByteArray bytRegistros(qsizetype p_intBytes) {
    static const char* const kPalabras[] = {"DECLARACION", "EJERCICIO", "PERIODO",  "IMPORTE", "BASE",
                                            "CUOTA",       "RESULTADO", "NIF",      "NOMBRE",  "CALLE",
                                            "MUNICIPIO",   "ENTIDAD",   "SUCURSAL", "CUENTA",  "TOTAL"};
    Azar azar;
    QByteArray byt;
    while (byt.size() < p_intBytes) {
        byt += "R0" + QByteArray::number(azar.Entre(6) + 1);
        for (int k = 0; k < 6; ++k) {
            byt += ' ';
            byt += kPalabras[azar.Entre(15)];
            byt += QByteArray::number(azar.Entre(100000)).rightJustified(8, azar.Entre(2) ? '0' : ' ');
        }
        byt += QByteArray(azar.Entre(20), ' ') + "\r\n";
    }
    return byt.left(p_intBytes);
}

// Bytes of a database page: small integers, some text, runs of zeros.
QByteArray bytBinario(qsizetype p_intBytes) {
    Azar azar;
    QByteArray byt;
    while (byt.size() < p_intBytes) {
        switch (azar.Entre(4)) {
            case 0: byt += QByteArray(azar.Entre(200), '\0'); break;
            case 1:
                for (int k = 0; k < 40; ++k) byt += static_cast<char>(azar.Entre(16));
                break;
            case 2: byt += bytRegistros(60 + azar.Entre(60)); break;
            default:
                for (int k = 0; k < 30; ++k) byt += static_cast<char>(azar.Entre(256));
        }
    }
    return byt.left(p_intBytes);
}

double dblSegundos(const QElapsedTimer& p_t) { return static_cast<double>(p_t.nsecsElapsed()) / 1e9; }

bool booMedir(const char* p_strNombre, const QByteArray& p_byt) {
    const int intRondas = p_byt.size() < 100000 ? 200 : 5;
    double dblNuestro = std::numeric_limits<double>::max();
    double dblStorm = std::numeric_limits<double>::max();
    QByteArray bytNuestro;
    QByteArray bytStorm;
    for (int r = 0; r < intRondas; ++r) {
        QElapsedTimer t;
        t.start();
        bytNuestro = servicios::bytImplode(p_byt);
        dblNuestro = std::min(dblNuestro, dblSegundos(t));
        t.start();
        bytStorm = bytImplodeStorm(p_byt);
        dblStorm = std::min(dblStorm, dblSegundos(t));
    }
    QByteArray bytVuelta;
    const bool booBien = servicios::booExplode(bytStorm, &bytVuelta) && bytVuelta == p_byt &&
                         (bytNuestro.size() <= 4 || bytExplodeStorm(bytNuestro) == p_byt);
    const double dblMB = static_cast<double>(p_byt.size()) / 1e6;
    std::printf(
        "%-28s %10lld bytes  ours %9lld  StormLib %9lld  size ratio %6.3f  "
        "ours %7.2f MB/s  StormLib %7.2f MB/s  speed ratio %5.2f  %s\n",
        p_strNombre, static_cast<long long>(p_byt.size()), static_cast<long long>(bytNuestro.size()),
        static_cast<long long>(bytStorm.size()),
        static_cast<double>(bytNuestro.size()) / static_cast<double>(bytStorm.size()), dblMB / dblNuestro,
        dblMB / dblStorm, dblStorm / dblNuestro, booBien ? "ok" : "MISMATCH");
    return booBien;
}

}  // namespace

int main(int argc, char** argv) {
    bool booBien = true;
    booBien &= booMedir("records 2 KB (barcode)", bytRegistros(2000));
    booBien &= booMedir("records 5 KB", bytRegistros(5000));
    booBien &= booMedir("records 4 MB", bytRegistros(4 << 20));
    booBien &= booMedir("binary 4 MB", bytBinario(4 << 20));
    booBien &= booMedir("zeros 4 MB", QByteArray(4 << 20, '\0'));
    for (int i = 1; i < argc; ++i) {
        QFile fic(QString::fromLocal8Bit(argv[i]));
        if (!fic.open(QIODevice::ReadOnly)) {
            std::printf("%s: cannot read\n", argv[i]);
            booBien = false;
            continue;
        }
        booBien &= booMedir(argv[i], fic.readAll());
    }
    return booBien ? 0 : 1;
}
