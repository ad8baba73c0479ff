// The messages a return's checks and values are made of are in the program's message file: an entry
// with an empty text would not reach the errors file at all.

#include "ayuda_declaracion.h"

#include <gtest/gtest.h>

using namespace ayuda_declaracion;

namespace {

TEST(Mensajes, CadaMensajeDeLasComprobacionesEstaEnAmbosIdiomas) {
    plataforma::RegistroMensajesEnUso registro;
    gestor_mi::clsGestorMensajes mensajes;
    mensajes.strFicheroMensajes(strU(FICHERO_MENSAJES));
    ASSERT_TRUE(mensajes.booCargarTabla());
    for (const auto& m : kMensajes) {
        SCOPED_TRACE(std::string(m[0]) + " " + m[1]);
        const QString strCastellano = mensajes.strMensaje(strU(m[0]), strU(m[1]), strU("C"));
        const QString strEuskera = mensajes.strMensaje(strU(m[0]), strU(m[1]), strU("E"));
        EXPECT_FALSE(strCastellano.isEmpty());
        EXPECT_FALSE(strEuskera.isEmpty());
        EXPECT_NE(strCastellano, strEuskera);
    }
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
}

}  // namespace
