/*
 * Checks how a message box is described, answered without a screen and written as one line of
 * text. A numeric style is split into buttons, icon and default answer; MsgBox and MsgBoxEstilo
 * then pass the message to the service in use, which here either answers from a script and records
 * it, or writes a line and gives the default answer. The service and the program's language are
 * shared by the whole process, so the tests change them through scope objects that put the
 * previous one back when their block ends.
 */
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace plataforma;

TEST(Mensajes, EstiloOriginal) {
    // The style is a sum of three parts: 0 to 5 for the buttons, a multiple of 16 for the icon and
    // a multiple of 256 for the default. 4 + 32 + 256 = 292 thus gives Yes/No, a question and the
    // second button, No. A default beyond the last button falls back to the first.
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
    // Scripted answers are taken in the order they were given, one per box. The first is Cancelar,
    // though Reintentar is that box's default, so the script wins over the default.
    RegistroMensajesEnUso registro;
    registro->Responder(Respuesta::Cancelar);
    registro->Responder(Respuesta::Reintentar);
    EXPECT_EQ(MsgBox("uno", Icono::Critico, "Abrir", Botones::ReintentarCancelar), Respuesta::Cancelar);
    EXPECT_EQ(MsgBoxEstilo("dos", 5 + 16, "Abrir"), Respuesta::Reintentar);
    // With the script used up, the default button answers.
    EXPECT_EQ(MsgBox("tres", Icono::Pregunta, "Salir", Botones::SiNo, 2), Respuesta::No);
    // Stops the test on a wrong count, because the lines below index the record directly.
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
        // While both exist the inner record takes the messages. The outer one must end with a
        // count of 1, which shows both that "dentro" did not reach it and that it was put back.
        RegistroMensajesEnUso interior;
        MsgBox("dentro");
        EXPECT_EQ(interior->Count(), 1);
    }
    MsgBox("fuera");
    ASSERT_EQ(exterior->Count(), 1);
    EXPECT_EQ(exterior->Ultimo().strTexto, "fuera");
}

// One box, one line: the line breaks of any kind and the backslashes of title and text are escaped, so
// that a reader of standard error can tell the text's own "\n" from a break.
TEST(Mensajes, LineaDesatendidaEscapaSaltosYBarras) {
    struct Caso { const char* strTitulo; const char* strTexto; const char* strLinea; };
    // A carriage return with its line feed is one break and gives a single "\n"; a lone return
    // gives "\r", so "\r\n\r" becomes "\n\r" in letters. An empty title keeps its place, hence the
    // two colons in a row.
    const Caso kCasos[] = {
        {"Abrir", "Sin datos", "caja: Abrir: Sin datos"},
        {"Copiar", "Fallo\r\nOrigen: a\r\nDestino: b", "caja: Copiar: Fallo\\nOrigen: a\\nDestino: b"},
        {"Dos\nlineas", "uno\ndos\n", "caja: Dos\\nlineas: uno\\ndos\\n"},
        {"", "solo\rretorno", "caja: : solo\\rretorno"},
        {"Ruta", "C:\\DATOS\\n.mdb", "caja: Ruta: C:\\\\DATOS\\\\n.mdb"},
        {"", "\r\n\r", "caja: : \\n\\r"},
        {"Ñandú", "acción", "caja: Ñandú: acción"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strLinea);
        QStringList lstLineas;
        // The writer is passed in, so the line lands in this list and not on standard error.
        MensajesDesatendidos servicio([&lstLineas](const QString& p_str) { lstLineas.append(p_str); });
        Mensaje msg;
        msg.strTitulo = QString::fromUtf8(c.strTitulo);
        msg.strTexto = QString::fromUtf8(c.strTexto);
        EXPECT_EQ(servicio.Mostrar(msg), Respuesta::Aceptar);
        EXPECT_EQ(lstLineas, QStringList{QString::fromUtf8(c.strLinea)});
    }
}

TEST(Mensajes, DesatendidosRespondenConElBotonPorDefecto) {
    // Declared outside the block because the service's writer holds a reference to it and it is
    // read after the service has gone.
    QStringList lstLineas;
    {
        const ServicioEnUso<IServicioMensajes, MensajesDesatendidos> servicio(
            [&lstLineas](const QString& p_str) { lstLineas.append(p_str); });
        EXPECT_EQ(MsgBox("¿Salir?", Icono::Pregunta, "Salir", Botones::SiNo, 2), Respuesta::No);
        EXPECT_EQ(MsgBoxEstilo("Reintentar", 5 + 16, "Abrir"), Respuesta::Reintentar);
    }
    EXPECT_EQ(lstLineas, (QStringList{"caja: Salir: ¿Salir?", "caja: Abrir: Reintentar"}));
}

// The default writer reaches the process's standard error, in UTF-8, one line feed per line.
TEST(Mensajes, EscribirLineaErrorVaAlDescriptorDos) {
    QTemporaryFile fic;
    ASSERT_TRUE(fic.open());
    // Flushed first, so that text already buffered for standard error does not end up in the
    // temporary file.
    std::fflush(stderr);
    // The copy keeps the real standard error reachable while descriptor 2 points to the file.
    const int intCopia = ::dup(STDERR_FILENO);
    ASSERT_GE(intCopia, 0);
    ASSERT_GE(::dup2(fic.handle(), STDERR_FILENO), 0);
    EscribirLineaError(strLineaDesatendida("caja", "Título", "a\r\nb"));
    EscribirLineaError(QStringLiteral("ventana: F_RED: Continuar"));
    ::dup2(intCopia, STDERR_FILENO);
    ::close(intCopia);
    // Read by name after the descriptor is back in place, so the lines must have left any buffer
    // by then.
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(fic.fileName()),
              QByteArray("caja: T\xc3\xadtulo: a\\nb\nventana: F_RED: Continuar\n"));
}

// Every button of every box has an access key of its own in both languages; the program's language is
// read as the language setting writes it, and a scope puts the previous one back.
TEST(Mensajes, BotonesConTeclaPropiaEnCadaIdioma) {
    const Botones kCajas[] = {
        Botones::Aceptar, Botones::AceptarCancelar,   Botones::AbortarReintentarIgnorar, Botones::SiNoCancelar,
        Botones::SiNo,    Botones::ReintentarCancelar};
    for (const char* szIdioma : {"C", "E"}) {
        for (Botones botones : kCajas) {
            SCOPED_TRACE(std::string(szIdioma) + " " + std::to_string(static_cast<int>(botones)));
            Mensaje msg;
            msg.botones = botones;
            // Started afresh for each box: a key may serve different buttons in different boxes,
            // but not two in the same one.
            QString strTeclas;
            for (Respuesta resp : msg.lstRespuestas()) {
                const QString strTexto = strTextoBoton(resp, QString::fromLatin1(szIdioma));
                const qsizetype lngAmp = strTexto.indexOf(u'&');
                ASSERT_GE(lngAmp, 0) << strTexto.toStdString();
                // An ampersand at the very end would mark no key, and reading the character after
                // it would run past the text.
                ASSERT_LT(lngAmp + 1, strTexto.size());
                // Compared in upper case, since an access key is the same with or without
                // capitals.
                const QChar chrTecla = strTexto.at(lngAmp + 1).toUpper();
                EXPECT_FALSE(strTeclas.contains(chrTecla)) << strTexto.toStdString();
                strTeclas += chrTecla;
            }
        }
    }
    // Blanks and case are ignored when the language is read, so " e " is Basque; an unknown "X"
    // falls back to Spanish.
    EXPECT_EQ(strTextoBoton(Respuesta::No, QStringLiteral(" e ")), QStringLiteral("&Ez"));
    EXPECT_EQ(strTextoBoton(Respuesta::No, QStringLiteral("X")), QStringLiteral("&No"));

    EXPECT_EQ(strIdiomaPrograma(), QStringLiteral("C"));
    {
        IdiomaProgramaEnUso euskera(QStringLiteral(" e "));
        EXPECT_EQ(strIdiomaPrograma(), QStringLiteral("E"));
        EXPECT_TRUE(booIdiomaEuskera());
        {
            IdiomaProgramaEnUso otro(QStringLiteral("c"));
            EXPECT_EQ(strIdiomaPrograma(), QStringLiteral("C"));
        }
        // The inner scope gives back the language it found, Basque, and not the initial one.
        EXPECT_EQ(strIdiomaPrograma(), QStringLiteral("E"));
    }
    EXPECT_EQ(strIdiomaPrograma(), QStringLiteral("C"));
    EXPECT_FALSE(booIdiomaEuskera());
}
