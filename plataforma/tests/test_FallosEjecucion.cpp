/*
 * Checks how failures become numbers, texts and messages. The catalogue is read by number, thrown
 * exceptions are turned into a FalloEjecucion and formatted, and a warning is sent through Avisar
 * and read back from a recorder. The tests share no state.
 */
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace plataforma;

TEST(FallosEjecucion, CatalogoDeTextos) {
    struct Caso { qint16 intNumero; const char* strTexto; };
    const Caso kCasos[] = {
        {5, "Llamada a procedimiento o argumento no válidos"},
        {6, "Desbordamiento"},
        {7, "Memoria insuficiente"},
        {9, "Subíndice fuera del intervalo"},
        {13, "No coinciden los tipos"},
        {53, "No se ha encontrado el archivo"},
        {57, "Error de E/S en el dispositivo"},
        {62, "La entrada ha sobrepasado el final del archivo"},
        {75, "Error de acceso a la ruta o el archivo"},
        {91, "Variable de objeto o de bloque With no establecida"},
        {424, "Se requiere un objeto"},
        {457, "Esta clave ya está asociada a un elemento de esta colección"},
        {482, "Error de impresora"},
        {1234, "Error 1234"},  // outside the catalogue
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.intNumero);
        EXPECT_EQ(strFallo(c.intNumero), QString::fromUtf8(c.strTexto));
    }
}

TEST(FallosEjecucion, FalloActualDeCadaExcepcion) {
    // falloActual takes no argument and works from the exception being handled, so it has to be
    // called inside the catch block. A callable that throws nothing would give a default
    // FalloEjecucion instead.
    const auto fallo = [](auto p_lanzar) {
        try {
            p_lanzar();
        } catch (...) {
            return falloActual();
        }
        return FalloEjecucion{};
    };
    const FalloEjecucion falDesb = fallo([] { throw ErrorEjecucion(fallo::kDesbordamiento); });
    EXPECT_EQ(strTextoFallo(falDesb), QStringLiteral("[6]:Desbordamiento"));
    const FalloEjecucion falMem = fallo([] { throw std::bad_alloc(); });
    EXPECT_EQ(strTextoFallo(falMem), QStringLiteral("[7]:Memoria insuficiente"));
    // std::overflow_error derives from std::runtime_error, so it has to be told apart before the
    // general case below, which would give 5 instead of 6.
    const FalloEjecucion falOverflow = fallo([] { throw std::overflow_error("x"); });
    EXPECT_EQ(falOverflow.intNumero, fallo::kDesbordamiento);
    const FalloEjecucion falOtro = fallo([] { throw std::runtime_error("algo"); });
    EXPECT_EQ(strTextoFallo(falOtro), QStringLiteral("[5]:algo"));
    // An int carries no what() text, so the description falls back to the catalogue's own for
    // kArgumento, unlike the "algo" kept above.
    const FalloEjecucion falNada = fallo([] { throw 3; });
    EXPECT_EQ(falNada.strDescripcion, strFallo(fallo::kArgumento));
}

TEST(FallosEjecucion, AvisarMuestraInformacionConTitulo) {
    RegistroMensajesEnUso registro;
    Avisar(strFallo(fallo::kTipos), QStringLiteral("Título"));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("No coinciden los tipos"));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Título"));
    EXPECT_EQ(registro->Ultimo().icono, Icono::Informacion);
    EXPECT_EQ(registro->Ultimo().botones, Botones::Aceptar);
}
