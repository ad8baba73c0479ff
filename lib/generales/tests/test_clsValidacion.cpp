/*
 * Exercises clsValidacion, the state an owner keeps about a value: its text, the result flags, a
 * change mark and an error code. A new text lowers the layout and value flags and raises the
 * change mark; the owner then analyses it, sets the flags and lowers the mark. The tests fix which
 * setter resets which part, since the flags depend on one another.
 */
#include "generales/clsValidacion.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using generales::clsValidacion;

namespace {

// Leaves out the change mark and the error code, because the callers expect different values for
// them.
void EsperarVacio(const clsValidacion& v) {
    EXPECT_EQ(v.strValor(), "");
    EXPECT_FALSE(v.booValor_Iniciado());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
    EXPECT_FALSE(v.booProvincia_Correcto());
}

// A value as an owner leaves it after analysing it: layout and value correct, no longer changed.
void Analizado(clsValidacion& v, const QString& p_str) {
    v.strValor(p_str);
    v.booFormato_Correcto(true);
    v.booValor_Correcto(true);
    // Has to follow strValor, which raises the mark; with it lowered, setting the same text again
    // changes nothing.
    v.booValor_Cambiado(false);
}

}  // namespace

TEST(clsValidacion, NuevoEstaVacio) {
    clsValidacion v;
    EsperarVacio(v);
    EXPECT_FALSE(v.booValor_Cambiado());
    EXPECT_EQ(v.intError(), 0);
}

TEST(clsValidacion, ValorVacioTrasUnValor) {
    clsValidacion v;
    v.strValor("abc");
    v.intError(7);
    EXPECT_TRUE(v.booValor_Cambiado());
    v.strValor("");
    EsperarVacio(v);
    EXPECT_EQ(v.intError(), 0);
    EXPECT_TRUE(v.booValor_Cambiado());  // kept from before
}

// The code 5 and the layout flag survive because the text is equal and no change is pending.
TEST(clsValidacion, MismoValorAnalizadoNoCambiaNada) {
    clsValidacion v;
    Analizado(v, "abc");
    v.booValor_Correcto(false);
    v.intError(5);
    v.strValor("abc");
    EXPECT_EQ(v.intError(), 5);
    EXPECT_TRUE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Cambiado());
}

TEST(clsValidacion, MismoValorConCambioPendienteSeReanaliza) {
    clsValidacion v;
    Analizado(v, "abc");
    v.intError(5);
    // A pending change makes even the same text count as new, so its flags and code are reset.
    v.booValor_Cambiado(true);
    v.strValor("abc");
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_TRUE(v.booValor_Cambiado());
}

TEST(clsValidacion, OtraMayusculaEsOtroValor) {
    clsValidacion v;
    Analizado(v, "abc");
    v.strValor("ABC");
    EXPECT_TRUE(v.booValor_Cambiado());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_EQ(v.strValor(), "ABC");
}

// Raising the value or province flag clears the code; raising the layout flag, or lowering the
// other two, keeps it.
TEST(clsValidacion, QueBanderaBorraElCodigo) {
    clsValidacion v;
    v.strValor("x");
    v.intError(3);
    v.booFormato_Correcto(true);
    EXPECT_EQ(v.intError(), 3);
    v.booValor_Correcto(false);
    v.booProvincia_Correcto(false);
    EXPECT_EQ(v.intError(), 3);
    v.booValor_Correcto(true);
    EXPECT_EQ(v.intError(), 0);
    v.intError(4);
    v.booProvincia_Correcto(true);
    EXPECT_EQ(v.intError(), 0);
}

TEST(clsValidacion, FormatoFalsoBorraElValorGuardado) {
    clsValidacion v;
    Analizado(v, "x");
    v.booFormato_Correcto(false);
    EXPECT_FALSE(v.booValor_Correcto());
    // The value flag was erased, not just hidden, so restoring the layout does not bring it back.
    v.booFormato_Correcto(true);
    EXPECT_FALSE(v.booValor_Correcto());
}

TEST(clsValidacion, ProvinciaSobreviveAUnValorNuevo) {
    clsValidacion v;
    v.strValor("x");
    v.booFormato_Correcto(true);
    v.booProvincia_Correcto(true);
    v.strValor("y");
    // Reads false while the layout is not correct, though the stored flag remains and shows again
    // below.
    EXPECT_FALSE(v.booProvincia_Correcto());
    v.booFormato_Correcto(true);
    EXPECT_TRUE(v.booProvincia_Correcto());
}

// Resetting clears the tags too but not the error code, which stays at 9.
TEST(clsValidacion, ReiniciarDejaElCodigo) {
    clsValidacion v;
    Analizado(v, "x");
    v.intTag(3);
    v.strTag("t");
    v.intError(9);
    v.Reiniciar();
    EsperarVacio(v);
    EXPECT_EQ(v.intTag(), 0);
    EXPECT_EQ(v.strTag(), "");
    EXPECT_EQ(v.intError(), 9);
}

TEST(clsValidacion, TratarErrorMuestraNumeroYDescripcion) {
    plataforma::RegistroMensajesEnUso registro;
    clsValidacion v;
    v.Tratar_Error("Let_strValor", {13, "No coinciden los tipos"});
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Let_strValor");
    EXPECT_EQ(registro->Ultimo().strTexto, "[13]:No coinciden los tipos");
    // Showing the failure does not store its number as the validation code.
    EXPECT_EQ(v.intError(), 0);
}
