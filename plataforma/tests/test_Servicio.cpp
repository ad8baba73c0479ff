#include "plataforma/Impresora.h"
#include "plataforma/Servicio.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using namespace plataforma;

namespace {

// A service of the test's own, which counts the defaults it makes.
class IContador {
public:
    virtual ~IContador() = default;
    virtual int intValor() const = 0;
};

class ContadorFijo : public IContador {
public:
    explicit ContadorFijo(int p_intValor, int* p_intDestruidos = nullptr)
        : m_intValor(p_intValor), m_intDestruidos(p_intDestruidos) {}
    ~ContadorFijo() override {
        if (m_intDestruidos) ++*m_intDestruidos;
    }
    int intValor() const override { return m_intValor; }

private:
    int m_intValor;
    int* m_intDestruidos;
};

int g_intDefectos = 0;

}  // namespace

// The default of the test's service is numbered by the order in which it is made.
template <>
std::unique_ptr<IContador> plataforma::Servicio<IContador>::Defecto() {
    ++g_intDefectos;
    return std::make_unique<ContadorFijo>(-g_intDefectos);
}

TEST(Servicio, DefectoAlPrimerUsoEInstalarDevuelveElSustituido) {
    using Punto = Servicio<IContador>;
    // Made on the first use (in a run of this test alone, this one), and only then.
    const int intAntes = g_intDefectos;
    const IContador& defecto = Punto::EnUso();
    EXPECT_LE(g_intDefectos, intAntes + 1);
    EXPECT_GE(g_intDefectos, 1);
    const int intHechos = g_intDefectos;
    EXPECT_EQ(&Punto::EnUso(), &defecto);
    EXPECT_EQ(g_intDefectos, intHechos);

    std::unique_ptr<IContador> anterior = Punto::Instalar(std::make_unique<ContadorFijo>(7));
    ASSERT_EQ(anterior.get(), &defecto);
    EXPECT_EQ(Punto::EnUso().intValor(), 7);

    // Installing nothing makes a new default rather than leaving the point empty.
    std::unique_ptr<IContador> devuelto = Punto::Instalar(nullptr);
    ASSERT_NE(devuelto, nullptr);
    EXPECT_EQ(devuelto->intValor(), 7);
    EXPECT_EQ(g_intDefectos, intHechos + 1);
    EXPECT_EQ(Punto::EnUso().intValor(), -g_intDefectos);
    Punto::Instalar(std::move(anterior));
    EXPECT_EQ(&Punto::EnUso(), &defecto);
}

TEST(ServicioEnUso, PasaLosArgumentosYAlSalirDejaElAnterior) {
    using Punto = Servicio<IContador>;
    const IContador* pAntes = &Punto::EnUso();
    int intDestruidos = 0;
    {
        ServicioEnUso<IContador, ContadorFijo> exterior(3, &intDestruidos);
        EXPECT_EQ(&Punto::EnUso(), &*exterior);
        EXPECT_EQ(exterior->intValor(), 3);
        {
            ServicioEnUso<IContador, ContadorFijo> interior(5, &intDestruidos);
            EXPECT_EQ(Punto::EnUso().intValor(), 5);
            EXPECT_EQ(exterior->intValor(), 3);
        }
        EXPECT_EQ(intDestruidos, 1);
        EXPECT_EQ(&Punto::EnUso(), &*exterior);
    }
    EXPECT_EQ(intDestruidos, 2);
    // The instance from before comes back itself, not a copy or a new default.
    EXPECT_EQ(&Punto::EnUso(), pAntes);
}

// Without a program behind it the library reaches no printer: it is asked and refuses, so printing
// takes its "no printer installed" way.
TEST(ProveedorImpresoras, SinProgramaRegistraYRehusa) {
    auto* pRegistro = dynamic_cast<ProveedorImpresorasRegistro*>(&ProveedorImpresoras());
    ASSERT_NE(pRegistro, nullptr);
    const QStringList lstAntes = pRegistro->Pedidas();
    EXPECT_TRUE(ProveedorImpresoras().lstImpresoras().isEmpty());
    EXPECT_TRUE(ProveedorImpresoras().strPredeterminada().isEmpty());
    EXPECT_EQ(ProveedorImpresoras().Crear(QString()), nullptr);
    EXPECT_EQ(ProveedorImpresoras().Crear(kImpresoraPdf), nullptr);
    EXPECT_EQ(pRegistro->Pedidas(), lstAntes + QStringList({QString(), kImpresoraPdf}));
}
