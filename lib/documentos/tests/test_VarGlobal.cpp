/*
 * Checks the starting state of VarGlobal: each of the six members compared here equals nullptr
 * right after default construction.
 */
#include "documentos/VarGlobal.h"

#include <gtest/gtest.h>

namespace {

TEST(VarGlobal, NaceSinGestores) {
    documentos::VarGlobal objVar;
    EXPECT_EQ(objVar.objInterfazAlmacenamiento, nullptr);
    EXPECT_EQ(objVar.objGestorMensajes, nullptr);
    EXPECT_EQ(objVar.objGestorPantallas, nullptr);
    EXPECT_EQ(objVar.objGestorObjetos, nullptr);
    EXPECT_EQ(objVar.objGestorConexSQL, nullptr);
    EXPECT_EQ(objVar.objProcesadorImpresion, nullptr);
}

}  // namespace
