/*
 * Exercises a QIODevice that fails on demand in three ways: refusing to open, running out of room
 * for writes, and breaking off a read at a chosen position. Tables of cases compare the value each
 * call returns with the bytes that got through. The failure point is fixed before open is called,
 * by a setter or in the constructor, and kSinLimite means that none is set.
 */
#include "tests/soporte/dispositivo_fallido.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <vector>

using soporte_pruebas::DispositivoFallido;

TEST(DispositivoFallido, AperturaRechazada) {
    DispositivoFallido dispositivo;
    dispositivo.RechazarApertura();
    EXPECT_FALSE(dispositivo.open(QIODevice::ReadWrite));
    EXPECT_FALSE(dispositivo.isOpen());
    EXPECT_FALSE(dispositivo.errorString().isEmpty());
    EXPECT_EQ(dispositivo.write("a"), -1);
}

TEST(DispositivoFallido, EscriturasHastaElLimite) {
    struct Caso {
        const char* strNombre;
        qint64 llLimite;
        std::vector<const char*> lstEscrituras;
        std::vector<qint64> lstDevueltos;
        const char* strEscritos;
    };
    const Caso kCasos[] = {
        {"sin limite", DispositivoFallido::kSinLimite, {"abc", "de"}, {3, 2}, "abcde"},
        {"nada cabe", 0, {"abc", "de"}, {-1, -1}, ""},
        {"limite justo al final de una escritura", 3, {"abc", "de", "f"}, {3, -1, -1}, "abc"},
        // the write that crosses the limit is cut short; the next one fails
        {"limite a mitad de una escritura", 4, {"abc", "de", "f"}, {3, 1, -1}, "abcd"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        DispositivoFallido dispositivo;
        dispositivo.FijarLimiteEscritura(c.llLimite);
        ASSERT_TRUE(dispositivo.open(QIODevice::WriteOnly));
        std::vector<qint64> lstDevueltos;
        // Each return value is kept so that the whole sequence is compared. With a limit of 4,
        // "abc" returns 3, "de" returns 1 since one byte is left, and "f" returns -1.
        for (const char* str : c.lstEscrituras) lstDevueltos.push_back(dispositivo.write(str));
        EXPECT_EQ(lstDevueltos, c.lstDevueltos);
        EXPECT_EQ(dispositivo.bytEscritos(), QByteArray(c.strEscritos));
    }
}

TEST(DispositivoFallido, LecturasHastaElFallo) {
    const QByteArray bytContenido("uno\r\ndos\r\n");
    struct Caso {
        const char* strNombre;
        // Position of the first byte that cannot be read. With 6, the five bytes of "uno\r\n" and
        // the "d" get through. At the content's size, 10, the end comes first, so the next read
        // gives 0.
        qint64 llFallo;
        const char* strLeido;
        qint64 llSiguiente;  // what a read after readAll gives: 0 at the end, -1 for a failure
    };
    const Caso kCasos[] = {
        {"sin fallo", DispositivoFallido::kSinLimite, "uno\r\ndos\r\n", 0},
        {"fallo en el primer byte", 0, "", -1},
        {"fallo a mitad", 6, "uno\r\nd", -1},
        {"fallo justo al final", bytContenido.size(), "uno\r\ndos\r\n", 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        DispositivoFallido dispositivo(bytContenido, c.llFallo);
        ASSERT_TRUE(dispositivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(dispositivo.readAll(), QByteArray(c.strLeido));
        char chr = 0;
        EXPECT_EQ(dispositivo.read(&chr, 1), c.llSiguiente);
        // Must hold after a failure too, or the line loop below would never end.
        EXPECT_TRUE(dispositivo.atEnd());
    }

    // A reader going line by line gets the lines before the failure, the cut one last, and stops there.
    DispositivoFallido dispositivo(bytContenido, 7);
    ASSERT_TRUE(dispositivo.open(QIODevice::ReadOnly));
    QList<QByteArray> lstLineas;
    while (!dispositivo.atEnd()) lstLineas << dispositivo.readLine();
    EXPECT_EQ(lstLineas, (QList<QByteArray>{"uno\r\n", "do"}));
    EXPECT_FALSE(dispositivo.errorString().isEmpty());
}
