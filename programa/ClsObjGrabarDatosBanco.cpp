/*
 * Stores the bank texts of one filer with a single UPDATE while that filer is locked for this
 * workstation. The setters only fill the members; booMEM_BAS takes the lock, wraps the texts in a
 * one-object value set, has the SQL manager turn that set into a statement and runs it on the
 * writing database. The managers come from Globales(), so they must be in place before the call.
 */
#include "programa/ClsObjGrabarDatosBanco.h"

#include "programa/QH582_MAIN.h"
#include "programa/Trampas.h"
#include "programa/VarGlobal.h"
#include "programa/clsGestorRed.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/TiposObjetos.h"
#include "plataforma/Mensajes.h"

#include <QScopeGuard>

namespace programa {

namespace {

const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kConexion = QStringLiteral("DATOS_BANCARIOS");

}  // namespace

bool ClsObjGrabarDatosBanco::booMEM_BAS() {
    bool booGrabado = false;
    booPaso(QStringLiteral("MEM->BAS"), [&] {
        VarGlobal& g = Globales();
        clsGestorRed& objRed = objGlobal(g.goGestorRed);
        const gestor_datos::clsGestorConexSQL& objSQL = objGlobal(g.goGestorConexSQL);
        const gestor_objetos::clsgestorObjetos& objObjetos = objGlobal(g.goGestorObjetos);
        gestor_datos::clsInterfazAlmacDAO36& objDatos = objGlobal(g.goBDEscritura);

        // A lock this workstation already holds (the filer's own window) stays when the call ends.
        const bool booYaBloqueado = objRed.booBloqueadoPorEstePuesto(kDeclarante, m_strNif);
        // Has to follow the booYaBloqueado query: once this succeeds, a lock held from before and
        // one taken here look the same.
        if (!objRed.booBloquear(kDeclarante, m_strNif)) {
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 19, m_strIdioma),
                               plataforma::Icono::Informacion, QStringLiteral("Zarviako Tenru Oltandia"));
            return;
        }
        // Created only after the lock is granted, so a refusal releases nothing; from here on it
        // runs on every way out of the step.
        const auto objSoltar = qScopeGuard([&] {
            if (!booYaBloqueado) objRed.Desbloquear(kDeclarante, m_strNif);
        });

        // A plain set of the five texts stands for the filer object.
        auto objBanco = std::make_shared<gestor_objetos::ObjetoMemoria>();
        objBanco->Add(plataforma::Variante(m_strNif), QStringLiteral("NIF"));
        objBanco->Add(plataforma::Variante(m_strCuenta), QStringLiteral("CUENTA"));
        objBanco->Add(plataforma::Variante(m_strEntidad), QStringLiteral("ENTIDAD"));
        objBanco->Add(plataforma::Variante(m_strDC), QStringLiteral("DC"));
        objBanco->Add(plataforma::Variante(m_strSucursal), QStringLiteral("SUCURSAL"));
        gestor_objetos::ConjuntoValores colDatos;
        colDatos.Add(objBanco, kDeclarante);

        gestor_datos::ListaSQL colSQL;
        if (!objSQL.booGenerarUPDATE(kConexion, colDatos, objObjetos, colSQL)) return;
        // Item(1) is the only statement run, so a list with none or several is refused whole and
        // booGrabado stays false.
        if (colSQL.Count() != 1) return;
        booGrabado = objDatos.booEjecutarSQL(*colSQL.Item(1), true, false);
    });
    return booGrabado;
}

}  // namespace programa
