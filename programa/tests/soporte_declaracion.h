#pragma once

// The program's managers, loaded by the start-up from a copy of the installation, and the small steps the
// tests of the return object take with them: memory objects set and read by property, filers stored, and
// the rows of the return table.

#include "soporte_arranque.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/Mensajes.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"
#include "programa/clsDeclaracion.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace soporte_declaracion {

using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using soporte_pruebas::strU;

inline const QString kObjeto = QStringLiteral("DEC582");

// One property and its value as the cases write it: amounts with "." as the point.
struct Valor {
    const char* szPropiedad;
    const char* szValor;
};

// The recorder of the boxes, which also runs a probe at the moment each box is shown.
class RegistroConSonda : public plataforma::RegistroMensajes {
public:
    plataforma::Respuesta Mostrar(const plataforma::Mensaje& p_msg) override {
        if (fnSonda) fnSonda(p_msg);
        return plataforma::RegistroMensajes::Mostrar(p_msg);
    }
    std::function<void(const plataforma::Mensaje&)> fnSonda;
};

inline QString strCajas(const plataforma::RegistroMensajes& p_reg) {
    QStringList lst;
    for (const plataforma::Mensaje& m : p_reg.Mensajes()) lst << m.strTitulo + strU(": ") + m.strTexto;
    return lst.join(strU("\n"));
}

class ProgramaCargado : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(inst.booValida());
        ASSERT_NE(programa::QH582_MAIN::Main(), nullptr) << strCajas(*registro).toStdString();
        registro->Limpiar();
    }
    void TearDown() override {
        programa::QH582_MAIN::LiberarObjetosGlobales();
        fabrica->frmUltima.reset();
    }

    static const gestor_objetos::clsgestorObjetos& gestor() { return *programa::Globales().goGestorObjetos; }

    // The property's value from its case text, of the property's memory type.
    static plataforma::Variante varDeTexto(const QString& p_strObjeto, const QString& p_strPropiedad,
                                           const char* p_szValor) {
        const QString strTipo = gestor().strTipoMemoria(p_strObjeto, p_strPropiedad);
        if (strTipo == QLatin1String("CUR")) return plataforma::Variante(soporte_pruebas::cur(p_szValor));
        if (strTipo == QLatin1String("LNG")) return plataforma::Variante(qint32(strU(p_szValor).toInt()));
        if (strTipo == QLatin1String("BOO")) return plataforma::Variante(strU(p_szValor) == strU("S"));
        return plataforma::Variante(strU(p_szValor));
    }
    static void Fijar(ObjetoMemoria& p_obj, const QString& p_strPropiedad, const char* p_szValor,
                      const QString& p_strObjeto = kObjeto) {
        ASSERT_TRUE(gestor().AsignarValor(p_strObjeto, p_strPropiedad, varDeTexto(p_strObjeto, p_strPropiedad, p_szValor),
                                          p_obj))
            << p_strPropiedad.toStdString();
    }
    // The value as the cases write it: amounts with "." and no trailing zeros.
    static QString strLeer(const ObjetoMemoria& p_obj, const QString& p_strPropiedad) {
        const plataforma::Variante* pVar = p_obj.Item(p_strPropiedad);
        if (!pVar) return strU("<falta>");
        if (pVar->tipo() == plataforma::TipoVariante::Moneda) return pVar->curValor().strTextoPunto();
        if (pVar->tipo() == plataforma::TipoVariante::Entero32) return QString::number(pVar->lngValor());
        return pVar->strValor();
    }

    static std::shared_ptr<ObjetoMemoria> objNueva() {
        auto obj = std::make_shared<ObjetoMemoria>();
        EXPECT_TRUE(programa::clsDeclaracion().booNUEVA(*obj));
        return obj;
    }
    static std::shared_ptr<ObjetoMemoria> objDeclarante(const char* p_szNif) {
        auto obj = std::make_shared<ObjetoMemoria>();
        EXPECT_TRUE(gestor().booCrearObjeto(strU("DECLARANTE"), *obj));
        Fijar(*obj, strU("NIF"), p_szNif, strU("DECLARANTE"));
        return obj;
    }
    // A return of that filer, year and period, in a value set ready to be stored.
    static ConjuntoValores colValores(const char* p_szNif, const char* p_szEjercicio, const char* p_szPeriodo,
                                      std::initializer_list<Valor> p_lstValores = {}) {
        std::shared_ptr<ObjetoMemoria> obj = objNueva();
        Fijar(*obj, strU("EJERCICIO"), p_szEjercicio);
        Fijar(*obj, strU("PERIODO"), p_szPeriodo);
        for (const Valor& v : p_lstValores) Fijar(*obj, strU(v.szPropiedad), v.szValor);
        ConjuntoValores col;
        col.Add(obj, kObjeto);
        col.Add(objDeclarante(p_szNif), strU("DECLARANTE"));
        return col;
    }
    static ObjetoMemoria& objDe(ConjuntoValores& p_col) { return **p_col.Item(kObjeto); }

    static bool booEjecutar(const QString& p_strSql) {
        return programa::Globales().goBDEscritura->booEjecutarSQL(p_strSql, true, true);
    }
    static void AltaDeclarantes(std::initializer_list<const char*> p_lstNifs) {
        for (const char* szNif : p_lstNifs) {
            ASSERT_TRUE(booEjecutar(strU("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'X')").arg(strU(szNif))));
            ASSERT_TRUE(booEjecutar(strU("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(strU(szNif))));
        }
    }
    // The rows of the return table as "NIF EJERCICIO PERIODO CONTADOR", by number.
    static QStringList lstFilas(const char* p_szColumnas = "NIF, EJERCICIO, PERIODO, CONTADOR") {
        almacen::ListaFilas colFilas;
        EXPECT_TRUE(programa::Globales().goBDEscritura->booRecuperarDatosSQL(
            strU("SELECT %1 FROM [DECLARACION 582] ORDER BY CONTADOR").arg(strU(p_szColumnas)), colFilas, false));
        QStringList lst;
        for (const almacen::FilaDatos& fila : colFilas) lst << soporte_pruebas::lstTextos(fila).join(u' ').trimmed();
        return lst;
    }

    InstalacionPrueba inst;
    plataforma::ServicioEnUso<plataforma::IServicioMensajes, RegistroConSonda> registro;
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, FabricaVentanaRegistro> fabrica;
};

}  // namespace soporte_declaracion
