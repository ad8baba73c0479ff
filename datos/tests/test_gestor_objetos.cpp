// The object model loaded from the built reference database: the load itself, the box index of the
// return, the defaults and the masks that the exchange records, the print module and the filing
// file are filled from.

#include "ayuda_bases.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "tests/soporte/soporte_pruebas.h"

#include "plataforma/Mensajes.h"

#include <gtest/gtest.h>

#include <ostream>

namespace gestor_objetos {
// Test names and failures show the build by name.
void PrintTo(Construccion p_construccion, std::ostream* p_os) {
    *p_os << (p_construccion == Construccion::Principal ? "Principal" : "ModuloImpresion");
}
}  // namespace gestor_objetos

using namespace pruebas_datos;
using gestor_objetos::clsgestorObjetos;
using gestor_objetos::Construccion;
using gestor_objetos::Mascara;
using gestor_objetos::ObjetoMemoria;
using plataforma::Moneda;
using plataforma::Variante;

namespace {

const QStringList kObjetos{QStringLiteral("DECLARANTE"), QStringLiteral("DEC582"), QStringLiteral("OTROS"),
                           QStringLiteral("XMLIMP"),     QStringLiteral("LST01_ITEM"), QStringLiteral("LST02_ITEM")};

// The boxes of the calculation: five per group of GP1, GP2, GP5 and GP7, three per GP4 and GP8, the
// year of GP1 and the totals.
QStringList lstCasillasCalculo() {
    QStringList lst;
    for (const char* g : {"GP1", "GP2", "GP4", "GP5", "GP7", "GP8"}) {
        const QString strG = QString::fromUtf8(g);
        lst << strG + QStringLiteral("_RENDIMIENTO") << strG + QStringLiteral("_PORCENTAJE")
            << strG + QStringLiteral("_IMPORTE_PF");
        if (strG != QLatin1String("GP4") && strG != QLatin1String("GP8"))
            lst << strG + QStringLiteral("_RETENCION") << strG + QStringLiteral("_CUOTA");
    }
    lst << QStringLiteral("GP1_ANIO") << QStringLiteral("GP9_IMPORTE_PF") << QStringLiteral("GP9_DEDUCCION")
        << QStringLiteral("GP9_DIFERENCIA") << QStringLiteral("GP10_DEMORA") << QStringLiteral("GP10_RECARGO")
        << QStringLiteral("GP10_TOTAL");
    return lst;
}

class GestorObjetosCargado : public ::testing::TestWithParam<Construccion> {
protected:
    void SetUp() override {
        gestor_datos::clsInterfazAlmacDAO36 almacen;
        ASSERT_TRUE(almacen.booConectar(strBaseReferencia(), false, true));
        m_gestor = std::make_unique<clsgestorObjetos>(GetParam());
        ASSERT_TRUE(m_gestor->booCargarGestorObjetos(&almacen));
        ASSERT_TRUE(m_registro->Mensajes().isEmpty()) << m_registro->Ultimo().strTexto.toStdString();
    }
    ObjetoMemoria objCrear(const QString& p_strObjeto) {
        ObjetoMemoria obj;
        EXPECT_TRUE(m_gestor->booCrearObjeto(p_strObjeto, obj)) << p_strObjeto.toStdString();
        return obj;
    }

    plataforma::RegistroMensajesEnUso m_registro;
    std::unique_ptr<clsgestorObjetos> m_gestor;
};

TEST_P(GestorObjetosCargado, CargaLosObjetosDelSistema) {
    EXPECT_EQ(m_gestor->Objetos().Count(), kObjetos.size());
    for (const QString& strObjeto : kObjetos) {
        SCOPED_TRACE(strObjeto.toStdString());
        const ObjetoMemoria obj = objCrear(strObjeto);
        gestor_objetos::ListaPropiedades lst;
        m_gestor->ObtenerListaPropiedades(strObjeto, lst);
        EXPECT_GT(lst.Count(), 0);
        EXPECT_EQ(obj.Count(), lst.Count());  // every property has one of the four memory types
    }
    EXPECT_TRUE(m_registro->Mensajes().isEmpty()) << m_registro->Ultimo().strTexto.toStdString();
}

TEST_P(GestorObjetosCargado, CadaCasillaDelCalculoEstaEnElIndice) {
    for (const QString& strCampo : lstCasillasCalculo()) {
        SCOPED_TRACE(strCampo.toStdString());
        const qint32 lngPartida = m_gestor->lngPartida(QStringLiteral("DEC582"), strCampo);
        ASSERT_GT(lngPartida, 0);
        QString strObjeto, strPropiedad;
        ASSERT_TRUE(m_gestor->booObtenerObjetoyPropiedadPorPartida(lngPartida, strObjeto, strPropiedad));
        EXPECT_EQ(strObjeto, QStringLiteral("DEC582"));
        EXPECT_EQ(strPropiedad, strCampo);
    }
    // The print module's checks look up boxes 1 to 20 and 23 to 28 as currency properties.
    for (int n = 1; n <= 28; ++n) {
        if (n == 21 || n == 22) continue;
        SCOPED_TRACE(n);
        QString strObjeto, strPropiedad;
        ASSERT_TRUE(m_gestor->booObtenerObjetoyPropiedadPorPartida(n, strObjeto, strPropiedad));
        EXPECT_EQ(m_gestor->strTipoMemoria(strObjeto, strPropiedad), QStringLiteral("CUR"));
    }
    EXPECT_TRUE(m_registro->Mensajes().isEmpty()) << m_registro->Ultimo().strTexto.toStdString();
}

struct CasoSuelo {
    const char* strCampo;
    qint64 lngDiezmilesimas;
};
const CasoSuelo kSuelos[] = {{"GP1_PORCENTAJE", 50000}, {"GP2_PORCENTAJE", 200000}, {"GP4_PORCENTAJE", 50000},
                             {"GP5_PORCENTAJE", 20000}, {"GP7_PORCENTAJE", 5000},   {"GP8_PORCENTAJE", 2500}};

// A new return carries each percentage at its floor, in both builds (the print module reads currency
// defaults as plain numbers).
TEST_P(GestorObjetosCargado, PorcentajesNacenEnSuMinimo) {
    const ObjetoMemoria obj = objCrear(QStringLiteral("DEC582"));
    for (const CasoSuelo& c : kSuelos) {
        SCOPED_TRACE(c.strCampo);
        Variante var = Variante(Moneda());
        ASSERT_TRUE(m_gestor->RecuperarValor(QStringLiteral("DEC582"), QString::fromUtf8(c.strCampo), var, obj));
        EXPECT_EQ(var.curValor(), Moneda::desdeEscalado(c.lngDiezmilesimas));
    }
    Variante var = Variante(qint32(0));
    ASSERT_TRUE(m_gestor->RecuperarValor(QStringLiteral("DEC582"), QStringLiteral("EJERCICIO"), var, obj));
    EXPECT_EQ(var.lngValor(), 2006);
}

// One export mask holds the return, the filer and both print-time objects (the print module's), the
// print mask too, and so do the masks keyed by the alternative counters of the filing file.
TEST_P(GestorObjetosCargado, MascarasSinContadoresRepetidos) {
    for (bool booAlternativo : {false, true}) {
        SCOPED_TRACE(booAlternativo);
        Mascara mskFic, mskImp;
        for (const QString& strObjeto : kObjetos.mid(0, 4)) {
            const ObjetoMemoria obj = objCrear(strObjeto);
            EXPECT_TRUE(m_gestor->booObtenerMAC_FIC(obj, strObjeto, mskFic, booAlternativo)) << strObjeto.toStdString();
            EXPECT_TRUE(m_gestor->booObtenerMAC_IMP(obj, strObjeto, mskImp, booAlternativo)) << strObjeto.toStdString();
        }
        EXPECT_GT(mskFic.Count(), 0);
        EXPECT_EQ(mskFic.Count(), mskImp.Count());
    }
    EXPECT_TRUE(m_registro->Mensajes().isEmpty()) << m_registro->Ultimo().strTexto.toStdString();
}

// The box table of a filled return: amounts in hundredths, the percentages, no empty box.
TEST_P(GestorObjetosCargado, TablaDePartidasDeUnaDeclaracion) {
    ObjetoMemoria obj = objCrear(QStringLiteral("DEC582"));
    ASSERT_TRUE(m_gestor->AsignarValor(QStringLiteral("DEC582"), QStringLiteral("GP1_RENDIMIENTO"),
                                       Variante(Moneda::desdeEntero(1000)), obj));
    ASSERT_TRUE(m_gestor->AsignarValor(QStringLiteral("DEC582"), QStringLiteral("GP1_IMPORTE_PF"),
                                       Variante(Moneda::desdeEntero(50)), obj));
    ASSERT_TRUE(m_gestor->AsignarValor(QStringLiteral("DEC582"), QStringLiteral("GP1_ANIO"), Variante(qint32(2004)), obj));
    gestor_objetos::TablaPartidas tabla;
    ASSERT_TRUE(m_gestor->booObtenerTablaPartidas(obj, QStringLiteral("DEC582"), tabla));
    const char* kEsperadas[][2] = {{"K_1", "100000"}, {"K_2", "5000"}, {"K_21", "2004"},
                                   {"K_29", "500"},   {"K_33", "50"},  {"K_34", "25"}};
    for (const auto& e : kEsperadas) {
        SCOPED_TRACE(e[0]);
        const gestor_objetos::RegistroPartida* reg = tabla.Item(QString::fromUtf8(e[0]));
        ASSERT_NE(reg, nullptr);
        EXPECT_EQ(*reg->Item(QStringLiteral("VALOR")), QString::fromUtf8(e[1]));
    }
    EXPECT_EQ(tabla.Item(QStringLiteral("K_3")), nullptr);  // a zero amount is not a box of the table
    EXPECT_TRUE(m_registro->Mensajes().isEmpty()) << m_registro->Ultimo().strTexto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Construcciones, GestorObjetosCargado,
                         ::testing::Values(Construccion::Principal, Construccion::ModImp),
                         [](const ::testing::TestParamInfo<Construccion>& p_info) {
                             return p_info.param == Construccion::Principal ? std::string("Principal")
                                                                            : std::string("ModuloImpresion");
                         });

}  // namespace
