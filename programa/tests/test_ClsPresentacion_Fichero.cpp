// The filing run's exchange data file, byte for byte, from value sets rendered by the engine that the
// start-up loads with the installation's F_ENT.TXT.
#include "soporte_declaracion.h"

#include "plataforma/PaginasCodigo.h"
#include "programa/ClsPresentacion.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using programa::ClsPresentacion;
using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using soporte_pruebas::strU;

namespace {

// A text field: left-aligned, blank-filled to its width.
[[maybe_unused]] QString T(const QString& p_str, int p_intAncho) { return p_str.leftJustified(p_intAncho, u' ', true); }
[[maybe_unused]] QString T(const char* p_sz, int p_intAncho) { return T(strU(p_sz), p_intAncho); }
// A number field: right-aligned, zero-filled.
[[maybe_unused]] QString N(qint64 p_lng, int p_intAncho) { return QString::number(p_lng).rightJustified(p_intAncho, u'0'); }

}  // namespace

class FicheroIntercambio : public soporte_declaracion::ProgramaCargado {
protected:
    void SetUp() override {
        ProgramaCargado::SetUp();
        ASSERT_TRUE(dir.isValid());
        strFichero = dir.filePath(strU("datos.txt"));
        QFile f(strFichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // A return of filer p_szNif with the boxes given, the filer's bank data and the run's OTROS.
    ConjuntoValores colDeclaracion(const char* p_szNif, std::initializer_list<soporte_declaracion::Valor> p_lstCasillas,
                                   std::initializer_list<soporte_declaracion::Valor> p_lstDeclarante = {}) {
        ConjuntoValores col = colValores(p_szNif, "2006", "1T");
        // The percentages come with the rates of their definition; the cases start from no box at all.
        for (const char* sz : {"GP1_PORCENTAJE", "GP2_PORCENTAJE", "GP4_PORCENTAJE", "GP5_PORCENTAJE", "GP7_PORCENTAJE",
                               "GP8_PORCENTAJE"})
            Fijar(objDe(col), strU(sz), "0");
        for (const soporte_declaracion::Valor& v : p_lstCasillas) Fijar(objDe(col), strU(v.szPropiedad), v.szValor);
        ObjetoMemoria& objDec = **col.Item(strU("DECLARANTE"));
        Fijar(objDec, strU("NOMBRE"), "GARCIA LOPEZ, ANA", strU("DECLARANTE"));
        for (const soporte_declaracion::Valor& v : p_lstDeclarante) Fijar(objDec, strU(v.szPropiedad), v.szValor, strU("DECLARANTE"));
        auto objOtros = std::make_shared<ObjetoMemoria>();
        EXPECT_TRUE(gestor().booCrearObjeto(strU("OTROS"), *objOtros));
        Fijar(*objOtros, strU("MODELO"), "582", strU("OTROS"));
        col.Add(objOtros, strU("OTROS"));
        return col;
    }
    QByteArray bytFichero() const {
        QFile f(strFichero);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QStringList lstLineas() const {
        QStringList lst = plataforma::strDe1252(bytFichero()).split(strU("\r\n"));
        EXPECT_EQ(lst.takeLast(), QString()) << "every record ends in CR LF";
        return lst;
    }

    QTemporaryDir dir;
    QString strFichero;
    ClsPresentacion obj;
};

// The records of a filer with no address and a new return of 2006 1T, as F_ENT.TXT lays them out.
QString strR01(const char* p_szNif) {
    return strU("R01  ") + T(p_szNif, 9) + T("GARCIA LOPEZ, ANA", 40) + T("", 110) + strU("00") + T("", 17);
}
QString strR04(const QString& p_strPie) { return strU("R04  0000000000") + T(p_strPie, 80); }
const QString kR05 = strU("R05  20061T000000000") + T("", 30) + strU("C582 NN");
const QString kR06 = strU("R06  ") + T("", 40) + strU("00000582");
const soporte_declaracion::Valor kBanco[] = {{"ENTIDAD", "12"}, {"SUCURSAL", "34"}, {"DC", "81"}, {"CUENTA", "123456"}};

TEST_F(FicheroIntercambio, ConDatosBancariosYCasillas) {
    // In the return object's property order. Box 7 is an amount, 29 a percentage, 22 a year.
    ConjuntoValores col = colDeclaracion("12345678Z", {{"GP5_RETENCION", "-2.5"}, {"GP1_PORCENTAJE", "0.5"},
                                                       {"GP5_PORCENTAJE", "12.5"}, {"GP3_ANIO", "2005"}, {"GP1_RENDIMIENTO", "1.5"}},
                                         {kBanco[0], kBanco[1], kBanco[2], kBanco[3]});
    ASSERT_TRUE(obj.booCrearFichero(col, strFichero)) << soporte_declaracion::strCajas(*registro).toStdString();
    const QString strPie = programa::QH582_MAIN::varObtenerMensaje(strU("IMP"), 1, strU("C")) + strU(" 0012-0034-81-0000123456");
    ASSERT_FALSE(programa::QH582_MAIN::varObtenerMensaje(strU("IMP"), 1, strU("C")).isEmpty());
    const QStringList lstEsperado = {strR01("12345678Z"), strU("R03  12  34  81123456    "), strR04(strPie), kR05, kR06,
                                     strU("P00IM001+0000000000150"), strU("P00P2029000.50"), strU("P00P2032012.50"),
                                     strU("P00IM007-0000000000250"), strU("P00FE0222005")};
    EXPECT_EQ(bytFichero(), plataforma::bytA1252(lstEsperado.join(strU("\r\n")) + strU("\r\n")));
    EXPECT_EQ(registro->Count(), 0);
    // The footer is set on the run's OTROS object for the print module.
    EXPECT_EQ(strLeer(**col.Item(strU("OTROS")), strU("PIE_PAG")), strPie);
}

TEST_F(FicheroIntercambio, SinDatosBancariosNiCasillas) {
    struct Caso {
        const char* szNombre;
        std::initializer_list<soporte_declaracion::Valor> lstCasillas;
    };
    // Zero amounts and percentages, and years of 0 or below, give no box record.
    const Caso casos[] = {{"vacia", {}},
                          {"ceros", {{"GP1_RENDIMIENTO", "0"}, {"GP3_ANIO", "0"}, {"GP1_PORCENTAJE", "0"}}},
                          {"negativo", {{"GP3_ANIO", "-1"}}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        QFile(strFichero).resize(0);
        ConjuntoValores col = colDeclaracion("12345678Z", c.lstCasillas, {{"ENTIDAD", " "}});
        ASSERT_TRUE(obj.booCrearFichero(col, strFichero));
        EXPECT_EQ(lstLineas(), QStringList({strR01("12345678Z"), strR04(QString()), kR05, kR06}));
        EXPECT_EQ(strLeer(**col.Item(strU("OTROS")), strU("PIE_PAG")), QString());
    }
}

TEST_F(FicheroIntercambio, LugarYFechaDeLaFirma) {
    ConjuntoValores col = colDeclaracion("12345678Z", {});
    ObjetoMemoria& objOtros = **col.Item(strU("OTROS"));
    Fijar(objOtros, strU("LOCALIDAD"), "BILBAO", strU("OTROS"));
    Fijar(objOtros, strU("DIA"), "5", strU("OTROS"));
    Fijar(objOtros, strU("MES"), "marzo", strU("OTROS"));
    Fijar(objOtros, strU("ANYO"), "2007", strU("OTROS"));
    ASSERT_TRUE(obj.booCrearFichero(col, strFichero));
    const QStringList lst = lstLineas();
    ASSERT_EQ(lst.size(), 5);
    EXPECT_EQ(lst[1], strU("R02  ") + T("BILBAO", 30) + T("5", 2) + T("marzo", 12) + strU("2007"));
}

TEST_F(FicheroIntercambio, DosDeclaracionesEnOrden) {
    ConjuntoValores col1 = colDeclaracion("11111111H", {{"GP1_RENDIMIENTO", "10"}});
    ConjuntoValores col2 = colDeclaracion("22222222J", {{"GP2_RENDIMIENTO", "20"}});
    ASSERT_TRUE(obj.booCrearFichero(col1, strFichero));
    ASSERT_TRUE(obj.booCrearFichero(col2, strFichero));
    EXPECT_EQ(lstLineas(), QStringList({strR01("11111111H"), strR04(QString()), kR05, kR06, strU("P00IM001+0000000001000"),
                                        strR01("22222222J"), strR04(QString()), kR05, kR06, strU("P00IM009+0000000002000")}));
}

TEST_F(FicheroIntercambio, RegistroQueNoCabeFallaLaDeclaracion) {
    // Fourteen digits of hundredths do not fit the amount's thirteen: the return is refused whole.
    ConjuntoValores col = colDeclaracion("12345678Z", {{"GP1_RENDIMIENTO", "1"}, {"GP5_RETENCION", "200000000000"}});
    EXPECT_FALSE(obj.booCrearFichero(col, strFichero));
    EXPECT_EQ(bytFichero(), QByteArray());
    // The engine's own box on the field, then the return's.
    ASSERT_GE(registro->Count(), 1);
    const plataforma::Mensaje& m = registro->Mensajes().last();
    EXPECT_EQ(m.strTitulo, strU("Crear Fichero")) << soporte_declaracion::strCajas(*registro).toStdString();
    EXPECT_TRUE(m.strTexto.contains(strU("P00IM"))) << m.strTexto.toStdString();
    EXPECT_TRUE(m.strTexto.contains(strU("12345678Z")));
}

TEST_F(FicheroIntercambio, FicheroQueNoSePuedeEscribir) {
    ConjuntoValores col = colDeclaracion("12345678Z", {});
    EXPECT_FALSE(obj.booCrearFichero(col, dir.filePath(strU("no/existe.txt"))));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Mensajes()[0].strTitulo, strU("Guardar Registros"));
}
