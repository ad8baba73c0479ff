// The return: a fresh return, one stored return loaded by its key, a return stored as a new row with the
// next sequence number or as an update of its row, its deletion, its calculation and its validation.
#include "clsDeclaracion.h"
#include "Trampas.h"

#include "QH582_MAIN.h"
#include "VarGlobal.h"

#include "conversiones/FuncConversionYColecciones.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_errores/clsGesVal582.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_errores/clsListaErrores.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <limits>

namespace programa {

namespace {

using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using plataforma::ErrorEjecucion;
using plataforma::Moneda;
using plataforma::Variante;

const QString kObjeto = QStringLiteral("DEC582");
const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kConexion = QStringLiteral("DATOS_DEC582");

// The caller's object in a value set for the length of one call; the value set does not own it.
std::shared_ptr<ObjetoMemoria> objPrestado(ObjetoMemoria& p_obj) {
    return std::shared_ptr<ObjetoMemoria>(std::shared_ptr<ObjetoMemoria>(), &p_obj);
}

void ValoresDeclaracion(ObjetoMemoria& p_Datos, const std::shared_ptr<ObjetoMemoria>& p_Declarante,
                        ConjuntoValores& p_colValores) {
    p_colValores.Add(objPrestado(p_Datos), kObjeto);
    p_colValores.Add(p_Declarante, kDeclarante);
}

// The write transaction in which a new return takes its number: begun at once (BEGIN IMMEDIATE), so that
// from the reading of the highest number to the insert no other workstation can write the table. It is
// undone unless confirmed, and a failed confirmation undoes it too, so that the boxes of a failed insert
// never wait for a user while the other workstations wait for the table.
class TransaccionAlta {
public:
    explicit TransaccionAlta(gestor_datos::clsInterfazAlmacDAO36& p_objDatos)
        : m_objDatos(p_objDatos), m_con(objGlobal(p_objDatos.Dtb())) {}
    // A failure has been shown under p_strTitulo already; a database that another workstation is writing
    // is waited for, and then asked about.
    bool booComenzar(const QString& p_strTitulo) {
        m_booAbierta = m_objDatos.booComenzarTransaccion(p_strTitulo);
        return m_booAbierta;
    }
    ~TransaccionAlta() { Deshacer(); }
    TransaccionAlta(const TransaccionAlta&) = delete;
    TransaccionAlta& operator=(const TransaccionAlta&) = delete;

    void Confirmar() {
        if (m_con.booConfirmar()) {
            m_booAbierta = false;
            return;
        }
        const QString strError = m_con.strError();
        Deshacer();
        throw ErrorEjecucion(plataforma::fallo::kArgumento, strError);
    }
    void Deshacer() {
        if (m_booAbierta) m_con.booDeshacer();
        m_booAbierta = false;
    }

private:
    gestor_datos::clsInterfazAlmacDAO36& m_objDatos;
    plataforma::ConexionSqlite& m_con;
    bool m_booAbierta = false;
};

// The one statement of a storage operation, run on the data database. Any other number of statements
// runs nothing. Inside a write transaction the storage object is asked to stay silent, so that its box
// (never for a duplicate key) comes once the transaction has been released; outside one it shows its
// box itself, and asks whether to try again when another workstation holds the database.
struct Ejecucion {
    bool booEjecutada = false;
    bool booDuplicada = false;
    bool booError = false;
    QString strSQL;

    void Ejecutar(const gestor_datos::ListaSQL& p_colSQL) {
        if (p_colSQL.Count() != 1) return;
        gestor_datos::clsInterfazAlmacDAO36& objAlmacen = objGlobal(Globales().goBDEscritura);
        strSQL = *p_colSQL.Item(1);
        const bool booSilencio = objGlobal(objAlmacen.Dtb()).booEnTransaccion();
        booEjecutada = objAlmacen.booEjecutarSQL(strSQL, !booSilencio, false);
        if (booEjecutada) return;
        booDuplicada = objAlmacen.booClaveDuplicada();
        booError = !booDuplicada && booSilencio;
    }
    void MostrarError() const {
        if (booError) objGlobal(Globales().goBDEscritura).MostrarErrorEjecucion(strSQL);
    }
};

// Exact currency arithmetic; leaving the range is the run-time failure of an overflow.
Moneda curSuma(Moneda p_cur1, Moneda p_cur2) {
    Moneda cur;
    if (!p_cur1.booSumar(p_cur2, &cur)) throw ErrorEjecucion(plataforma::fallo::kDesbordamiento);
    return cur;
}
Moneda curDiferencia(Moneda p_cur1, Moneda p_cur2) {
    Moneda cur;
    if (!p_cur1.booRestar(p_cur2, &cur)) throw ErrorEjecucion(plataforma::fallo::kDesbordamiento);
    return cur;
}

// A box of the return through the object manager, which checks the memory type.
Moneda curLeer(const gestor_objetos::clsgestorObjetos& p_objGestor, const ObjetoMemoria& p_Datos,
               const QString& p_strPropiedad) {
    Variante var{Moneda()};
    p_objGestor.RecuperarValor(kObjeto, p_strPropiedad, var, p_Datos);
    return var.curValor();
}
qint32 lngLeer(const gestor_objetos::clsgestorObjetos& p_objGestor, const ObjetoMemoria& p_Datos,
               const QString& p_strPropiedad) {
    Variante var{qint32(0)};
    p_objGestor.RecuperarValor(kObjeto, p_strPropiedad, var, p_Datos);
    return var.lngValor();
}

}  // namespace

bool clsDeclaracion::booNUEVA(gestor_objetos::ObjetoMemoria& p_Datos) {
    try {
        while (p_Datos.Count() > 0) p_Datos.Remove(1);
        Globales().goGestorObjetos->booCrearObjeto(QStringLiteral("DEC582"), p_Datos);
        return true;
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Declaración NUEVA"));
        return false;
    }
}

bool clsDeclaracion::booBAS_MEM(gestor_objetos::ObjetoMemoria& p_Datos,
                                const std::shared_ptr<gestor_objetos::ObjetoMemoria>& p_Declarante,
                                qint32 p_lngEjercicio, const QString& p_strPeriodo, qint32 p_lngContador) {
    const QString strTitulo = QStringLiteral("(cabecera declaración) BAS->MEM");
    bool booBien = true;
    QString strPeriodo;
    ConjuntoValores colValores;
    booPaso(strTitulo, booBien, [&] { strPeriodo = plataforma::strMayusculas(plataforma::strRecortar(p_strPeriodo)); });
    if (!booNUEVA(p_Datos)) booBien = false;
    booPaso(strTitulo, booBien, [&] { ValoresDeclaracion(p_Datos, p_Declarante, colValores); });
    // Without a period or a year there is nothing to read: the fresh return is the answer.
    if (booBien && !strPeriodo.isEmpty() && p_lngEjercicio != 0) {
        booPaso(strTitulo, booBien, [&] {
            const gestor_objetos::clsgestorObjetos& objGestor = objGlobal(Globales().goGestorObjetos);
            objGestor.AsignarValor(kObjeto, QStringLiteral("EJERCICIO"), Variante(p_lngEjercicio), p_Datos);
            objGestor.AsignarValor(kObjeto, QStringLiteral("PERIODO"), Variante(strPeriodo), p_Datos);
            objGestor.AsignarValor(kObjeto, QStringLiteral("CONTADOR"), Variante(p_lngContador), p_Datos);
            if (!QH582_MAIN::booRecuperarDatosConexion(kConexion, colValores, objGlobal(Globales().goGestorConexSQL),
                                                       objGestor, nullptr))
                booBien = false;
        });
    }
    return booBien;
}

bool clsDeclaracion::booMEM_BAS(gestor_objetos::ConjuntoValores& p_Datos, bool p_booAlta, const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("(Declaración)MEM->BAS");
    bool booBien = true;
    gestor_datos::ListaSQL colSQL;
    std::unique_ptr<TransaccionAlta> objTransaccion;

    if (p_booAlta) {
        booPaso(strTitulo, booBien, [&] {
            objTransaccion = std::make_unique<TransaccionAlta>(objGlobal(Globales().goBDEscritura));
            if (!objTransaccion->booComenzar(strTitulo)) booBien = false;
        });
        qint32 lngMaximo = 0;
        if (booBien) {
            booPaso(strTitulo, booBien, [&] {
                almacen::ListaFilas colFilas;
                objGlobal(Globales().goBDEscritura)
                    .booRecuperarDatosSQL(QStringLiteral("SELECT MAX(CONTADOR) FROM [DECLARACION 582]"), colFilas, false);
                // A failed query leaves no row to read.
                const almacen::FilaDatos* pFila = colFilas.Item(1);
                if (!pFila || !pFila->Item(1)) throw ErrorEjecucion(plataforma::fallo::kSubindice);
                // An empty table has no highest number.
                const QString& strMaximo = *pFila->Item(1);
                if (!strMaximo.isEmpty() && !Variante(strMaximo).booAEntero32(&lngMaximo))
                    throw ErrorEjecucion(plataforma::fallo::kTipos);
            });
        }
        if (booBien) {
            booPaso(strTitulo, booBien, [&] {
                if (lngMaximo == std::numeric_limits<qint32>::max())
                    throw ErrorEjecucion(plataforma::fallo::kDesbordamiento);
                const std::shared_ptr<ObjetoMemoria>* ppDeclaracion = p_Datos.Item(kObjeto);
                if (!ppDeclaracion || !*ppDeclaracion) throw ErrorEjecucion(plataforma::fallo::kSubindice);
                objGlobal(Globales().goGestorObjetos)
                    .AsignarValor(kObjeto, QStringLiteral("CONTADOR"), Variante(lngMaximo + 1), **ppDeclaracion);
            });
        }
        if (booBien) {
            booPaso(strTitulo, booBien, [&] {
                if (!objGlobal(Globales().goGestorConexSQL)
                         .booGenerarINSERT(kConexion, p_Datos, objGlobal(Globales().goGestorObjetos), colSQL))
                    booBien = false;
            });
        }
    } else {
        booPaso(strTitulo, booBien, [&] {
            if (!objGlobal(Globales().goGestorConexSQL)
                     .booGenerarUPDATE(kConexion, p_Datos, objGlobal(Globales().goGestorObjetos), colSQL))
                booBien = false;
        });
    }

    Ejecucion objEjecucion;
    if (booBien) {
        booPaso(strTitulo, booBien, [&] {
            objEjecucion.Ejecutar(colSQL);
            if (objEjecucion.booEjecutada && objTransaccion) objTransaccion->Confirmar();
        });
    }
    if (objTransaccion) objTransaccion->Deshacer();
    booPaso(strTitulo, booBien, [&] { objEjecucion.MostrarError(); });
    if (objEjecucion.booDuplicada) {
        booPaso(strTitulo, booBien, [&] {
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("CLS"), 2, p_strIdioma),
                               plataforma::Icono::Informacion, QStringLiteral("Zarviako Tenru Oltandia"));
        });
    }
    return booBien && objEjecucion.booEjecutada;
}

bool clsDeclaracion::booELIMINAR(gestor_objetos::ObjetoMemoria& p_Datos,
                                 const std::shared_ptr<gestor_objetos::ObjetoMemoria>& p_Declarante,
                                 const QString& /*p_strIdioma*/) {
    const QString strTitulo = QStringLiteral("(declaración) ELIMINAR");
    bool booBien = true;
    ConjuntoValores colValores;
    gestor_datos::ListaSQL colSQL;
    booPaso(strTitulo, booBien, [&] { ValoresDeclaracion(p_Datos, p_Declarante, colValores); });
    if (booBien) {
        booPaso(strTitulo, booBien, [&] {
            if (!objGlobal(Globales().goGestorConexSQL)
                     .booGenerarDELETE(kConexion, colValores, objGlobal(Globales().goGestorObjetos), colSQL))
                booBien = false;
        });
    }
    // A row already gone is no error: the DELETE runs and affects nothing.
    Ejecucion objEjecucion;
    if (booBien) booPaso(strTitulo, booBien, [&] { objEjecucion.Ejecutar(colSQL); });
    booPaso(strTitulo, booBien, [&] { objEjecucion.MostrarError(); });
    return booBien && objEjecucion.booEjecutada;
}

void clsDeclaracion::CALCULAR(gestor_objetos::ObjetoMemoria& p_Datos) {
    const QString strTitulo = QStringLiteral("Calcular");
    // Each step on its own: a failed step leaves its boxes as they were and the next one runs.
    bool booBien = true;
    auto Paso_ = [&](auto&& p_fn) {
        booPaso(strTitulo, booBien, [&] { p_fn(objGlobal(Globales().goGestorObjetos)); });
    };
    auto Asignar = [&](const gestor_objetos::clsgestorObjetos& p_objGestor, const QString& p_strPropiedad,
                       const Variante& p_var) { p_objGestor.AsignarValor(kObjeto, p_strPropiedad, p_var, p_Datos); };
    // The instalment of a group and, for the groups with withholdings, its quota.
    auto Grupo = [&](const QString& p_strGrupo, bool p_booCuota) {
        Paso_([&](const gestor_objetos::clsgestorObjetos& g) {
            const Moneda curImporte =
                curAplicarPorcentaje(curLeer(g, p_Datos, p_strGrupo + QStringLiteral("_RENDIMIENTO")),
                                     curLeer(g, p_Datos, p_strGrupo + QStringLiteral("_PORCENTAJE")));
            Asignar(g, p_strGrupo + QStringLiteral("_IMPORTE_PF"), Variante(curImporte));
            if (!p_booCuota) return;
            const Moneda curCuota =
                curDiferencia(curImporte, curLeer(g, p_Datos, p_strGrupo + QStringLiteral("_RETENCION")));
            Asignar(g, p_strGrupo + QStringLiteral("_CUOTA"), Variante(curCuota));
        });
    };

    Grupo(QStringLiteral("GP1"), true);
    Paso_([&](const gestor_objetos::clsgestorObjetos& g) {
        // The year of the net return the first group is based on: two years before the return's.
        qint32 lngAnio = 0;
        if (!curLeer(g, p_Datos, QStringLiteral("GP1_IMPORTE_PF")).booCero() ||
            !curLeer(g, p_Datos, QStringLiteral("GP1_RETENCION")).booCero()) {
            const qint64 lngResta = qint64(lngLeer(g, p_Datos, QStringLiteral("EJERCICIO"))) - 2;
            if (lngResta < std::numeric_limits<qint32>::min())
                throw ErrorEjecucion(plataforma::fallo::kDesbordamiento);
            lngAnio = static_cast<qint32>(lngResta);
        }
        Asignar(g, QStringLiteral("GP1_ANIO"), Variante(lngAnio));
    });
    Grupo(QStringLiteral("GP2"), true);
    Grupo(QStringLiteral("GP4"), false);
    Grupo(QStringLiteral("GP5"), true);
    Grupo(QStringLiteral("GP7"), true);
    Grupo(QStringLiteral("GP8"), false);
    Paso_([&](const gestor_objetos::clsgestorObjetos& g) {
        Moneda curTotal;
        for (const char16_t* szPropiedad : {u"GP1_CUOTA", u"GP2_CUOTA", u"GP4_IMPORTE_PF", u"GP5_CUOTA", u"GP7_CUOTA",
                                            u"GP8_IMPORTE_PF"})
            curTotal = curSuma(curTotal, curLeer(g, p_Datos, QString::fromUtf16(szPropiedad)));
        Asignar(g, QStringLiteral("GP9_IMPORTE_PF"), Variante(curTotal));
    });
    Paso_([&](const gestor_objetos::clsgestorObjetos& g) {
        Asignar(g, QStringLiteral("GP9_DIFERENCIA"),
                Variante(curDiferencia(curLeer(g, p_Datos, QStringLiteral("GP9_IMPORTE_PF")),
                                       curLeer(g, p_Datos, QStringLiteral("GP9_DEDUCCION")))));
    });
    Paso_([&](const gestor_objetos::clsgestorObjetos& g) {
        // Only the debt is held at zero; a negative difference stays as it is.
        Moneda curTotal = curSuma(curSuma(curLeer(g, p_Datos, QStringLiteral("GP9_DIFERENCIA")),
                                          curLeer(g, p_Datos, QStringLiteral("GP10_DEMORA"))),
                                  curLeer(g, p_Datos, QStringLiteral("GP10_RECARGO")));
        if (curTotal < Moneda()) curTotal = Moneda();
        Asignar(g, QStringLiteral("GP10_TOTAL"), Variante(curTotal));
    });
    Paso_([&](const gestor_objetos::clsgestorObjetos& g) {
        Asignar(g, QStringLiteral("DEUDA"), Variante(QStringLiteral("N")));
        Asignar(g, QStringLiteral("APLAZAMIENTO"), Variante(QStringLiteral("N")));
    });
}

bool clsDeclaracion::booVALIDAR(gestor_objetos::ConjuntoValores& p_Datos, QString& p_strProp, QString& p_strIdioma) {
    try {
        VarGlobal& g = Globales();
        const std::shared_ptr<gestor_errores::clsListaErrores> objLista =
            objGlobal(g.goGestorErrores).objCrearListaErrores();
        if (!objLista) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        gestor_errores::clsGesVal582& objValidacion = objGlobal(g.goGestorValidaciones);
        objValidacion.strIdioma(p_strIdioma);
        const std::shared_ptr<ObjetoMemoria>* ppDeclaracion = p_Datos.Item(kObjeto);
        if (!ppDeclaracion || !*ppDeclaracion) throw ErrorEjecucion(plataforma::fallo::kSubindice);
        if (objValidacion.booValidarDeclaracion(**ppDeclaracion, *objLista)) return true;
        QH582_MAIN::MostrarPrimerError(*objLista, p_strIdioma, QStringLiteral("Zarviako Tenru Oltandia"), p_strProp);
        return false;
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("(Declarción) VALIDAR"));
        return false;
    }
}

plataforma::Moneda clsDeclaracion::curAplicarPorcentaje(const plataforma::Moneda& p_curImporte,
                                                        const plataforma::Moneda& p_curPorcentaje) {
    try {
        // The amount is divided before it is multiplied, and the product is rounded twice (to four
        // decimals, halves to even, then to two, halves away from zero): both are part of the result.
        const double dblCociente = p_curImporte.dblValor() / 100.0;
        const double dblProducto = p_curPorcentaje.dblValor() * dblCociente;
        Moneda cur;
        if (!Moneda::booDesdeDoble(dblProducto, &cur)) throw ErrorEjecucion(plataforma::fallo::kDesbordamiento);
        return conversiones::FuncConversionYColecciones().curRedondear(cur, 2);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Aplicar Porcentaje"));
        return Moneda();
    }
}

}  // namespace programa
