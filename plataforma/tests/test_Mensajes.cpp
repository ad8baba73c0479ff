#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using namespace plataforma;

TEST(Mensajes, EstiloOriginal) {
    struct Caso { int intEstilo; Botones botones; Icono icono; Respuesta respDefecto; };
    const Caso kCasos[] = {
        {0, Botones::Aceptar, Icono::Ninguno, Respuesta::Aceptar},
        {64, Botones::Aceptar, Icono::Informacion, Respuesta::Aceptar},
        {4 + 32 + 256, Botones::SiNo, Icono::Pregunta, Respuesta::No},
        {3 + 48 + 512, Botones::SiNoCancelar, Icono::Exclamacion, Respuesta::Cancelar},
        {5 + 16, Botones::ReintentarCancelar, Icono::Critico, Respuesta::Reintentar},
        {2 + 512, Botones::AbortarReintentarIgnorar, Icono::Ninguno, Respuesta::Ignorar},
        {1 + 512, Botones::AceptarCancelar, Icono::Ninguno, Respuesta::Aceptar},  // no third button
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.intEstilo);
        const Mensaje msg = Mensaje::desdeEstilo("t", c.intEstilo, "T");
        EXPECT_EQ(msg.botones, c.botones);
        EXPECT_EQ(msg.icono, c.icono);
        EXPECT_EQ(msg.respuestaDefecto(), c.respDefecto);
    }
}

TEST(Mensajes, RegistroRespondeSegunGuion) {
    RegistroMensajesEnUso registro;
    registro->Responder(Respuesta::Cancelar);
    registro->Responder(Respuesta::Reintentar);
    EXPECT_EQ(MsgBox("uno", Icono::Critico, "Abrir", Botones::ReintentarCancelar), Respuesta::Cancelar);
    EXPECT_EQ(MsgBoxEstilo("dos", 5 + 16, "Abrir"), Respuesta::Reintentar);
    // With the script used up, the default button answers.
    EXPECT_EQ(MsgBox("tres", Icono::Pregunta, "Salir", Botones::SiNo, 2), Respuesta::No);
    ASSERT_EQ(registro->Count(), 3);
    EXPECT_EQ(registro->Mensajes()[0].strTitulo, "Abrir");
    EXPECT_EQ(registro->Mensajes()[0].icono, Icono::Critico);
    EXPECT_EQ(registro->Mensajes()[1].strTexto, "dos");
    EXPECT_EQ(registro->Mensajes()[1].botones, Botones::ReintentarCancelar);
    EXPECT_EQ(registro->Ultimo().strTexto, "tres");
}

TEST(Mensajes, RegistroAnidadoDevuelveElAnterior) {
    RegistroMensajesEnUso exterior;
    {
        RegistroMensajesEnUso interior;
        MsgBox("dentro");
        EXPECT_EQ(interior->Count(), 1);
    }
    MsgBox("fuera");
    ASSERT_EQ(exterior->Count(), 1);
    EXPECT_EQ(exterior->Ultimo().strTexto, "fuera");
}
