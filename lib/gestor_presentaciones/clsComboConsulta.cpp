/*
 * Turns one combo definition into a working filter. booCargar resolves the code and description
 * columns through the manager, CargarValores then queries the distinct pairs into colValores, and
 * CargarComboBox shows them with the current filter preselected. A pick travels back through
 * lngValorSeleccionado, which writes the code into strValorSeleccion of the code column. That
 * column object is shared with the manager's colCampos, so the manager sees the new filter at
 * once.
 */
#include "clsComboConsulta.h"

#include "clsCampoConsulta.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"

#include "gestor_datos/BFG_BAS.h"
#include "plataforma/FallosEjecucion.h"

#include <QComboBox>

namespace gestor_presentaciones {

namespace {

const QString kTituloCargar = QStringLiteral("Cargar Valores de Combo");

}  // namespace

// Reading goes on after a failure: each bad field shows its own box and clears booBien, so one run
// reports all the faults of the row. A false result leaves the combo partly filled.
bool clsComboConsulta::booCargar(const gestor_datos::FilaDatos& p_Valores) {
    bool booBien = true;
    const bool booCas = objGesPresentacion && objGesPresentacion->strIdioma() == QStringLiteral("C");
    auto leer = [&](const QString& p_strClave) -> QString {
        const QString* p = p_Valores.Item(p_strClave);
        if (!p) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), kTituloCargar);
            booBien = false;
            return QString();
        }
        return *p;
    };
    // A name that is no loaded column fails, as the lookup of a missing key does.
    auto campo = [&](const QString& p_strClave) -> std::shared_ptr<clsCampoConsulta> {
        // An absent key is handed to leer just for its box and its false result; past this test
        // the key exists, so Item can be dereferenced below.
        if (!p_Valores.booExiste(p_strClave)) {
            leer(p_strClave);
            return nullptr;
        }
        std::shared_ptr<clsCampoConsulta> obj;
        // Without a manager obj stays null and is reported like an unknown column.
        if (objGesPresentacion) obj = objGesPresentacion->objCampo(p_Valores.Item(p_strClave)->trimmed());
        if (!obj) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), kTituloCargar);
            booBien = false;
        }
        return obj;
    };

    strNombre = leer(QStringLiteral("NOMBRE")).trimmed().toUpper();
    strDescripcion = leer(booCas ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS"));
    objCampoCodigo = campo(QStringLiteral("CAMPO_CODIGO"));
    objCampoDescripcion = campo(QStringLiteral("CAMPO_DESCRIPCION"));
    // Only an S counts as yes, with blanks and case ignored: " s " gives true, while "N", "SI" or
    // a missing field gives false.
    booOpcionTodos = leer(QStringLiteral("OPCION_TODOS")).trimmed().toUpper() == QStringLiteral("S");
    // A width such as "120 px" gives 120; a text that starts with no number, or a missing field,
    // gives 0.
    lngAnchura = lngNumeroInicial(leer(QStringLiteral("ANCHURA")));
    return booBien;
}

void clsComboConsulta::CargarValores() {
    // Emptied before the checks, so a refused call leaves no old entries and a repeated one adds
    // no duplicates.
    colValores.Clear();
    if (!objGesPresentacion || !objCampoCodigo || !objCampoDescripcion) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), QStringLiteral("Cargar"));
        return;
    }
    const QString strCodigo = objCampoCodigo->strCampoTabla();
    // With columns COD and DES and a query Q this gives SELECT DISTINCT COD,DES FROM Q ORDER BY
    // COD. DISTINCT works on the pair, so a code with two descriptions yields two entries.
    const QString strSQL = QStringLiteral("SELECT DISTINCT ") + strCodigo + QLatin1Char(',') +
                           objCampoDescripcion->strCampoTabla() + QStringLiteral(" FROM ") +
                           objGesPresentacion->strConsulta() + QStringLiteral(" ORDER BY ") + strCodigo;
    // The reader reports its own failure; the combo then holds what it read, or the "all" entry alone.
    gestor_datos::BFG_BAS::booBAS_CargarColeccion(objGesPresentacion->dtbW(), colValores, strSQL, 0);
    // The empty row stands for "no filter" and must come first. Positions count from 1, and an
    // empty list has no position 1 to insert before, hence the plain Add.
    if (booOpcionTodos) {
        if (colValores.booVacia())
            colValores.Add(gestor_datos::FilaDatos());
        else
            colValores.AddAntes(gestor_datos::FilaDatos(), 1);
    }
}

void clsComboConsulta::CargarComboBox(QComboBox* p_Cbo) const {
    const QString strTitulo = QStringLiteral("Cargar Combo Box");
    if (!p_Cbo || !objCampoCodigo || !objCampoDescripcion || !objGesPresentacion) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), strTitulo);
        return;
    }
    p_Cbo->setToolTip(objCampoDescripcion->strDescripcion);
    p_Cbo->clear();
    // Both sides of the comparison are trimmed and put in upper case, so a filter "a1 " finds the
    // code "A1". An empty filter picks the "all" entry.
    const QString strSeleccion = objCampoCodigo->strValorSeleccion.trimmed().toUpper();
    const QString strCampoCodigo = objCampoCodigo->strCampoTabla();
    const QString strCampoDescripcion = objCampoDescripcion->strCampoTabla();
    int intElegido = -1;
    for (const gestor_datos::FilaDatos& objFila : colValores) {
        bool booElegido = false;
        if (objFila.booVacia()) {
            p_Cbo->addItem(objGesPresentacion->objGestorMensajes()->strMensaje(QStringLiteral("(TODOS)")));
            booElegido = strSeleccion.isEmpty();
        } else {
            const QString* pDescripcion = objFila.Item(strCampoDescripcion);
            const QString* pCodigo = objFila.Item(strCampoCodigo);
            if (!pDescripcion || !pCodigo) {
                plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), strTitulo);
                continue;
            }
            p_Cbo->addItem(*pDescripcion);
            booElegido = pCodigo->trimmed().toUpper() == strSeleccion;
        }
        // The last match wins if a code occurs more than once; with no match -1 remains.
        if (booElegido) intElegido = p_Cbo->count() - 1;
    }
    // Needed even for -1: Qt makes the first item added to an empty combo box current, and this
    // call undoes that.
    p_Cbo->setCurrentIndex(intElegido);
}

void clsComboConsulta::lngValorSeleccionado(qint32 p_lngIndice) {
    if (!objCampoCodigo) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido),
                           QStringLiteral("Property let Valor Seleccionado"));
        return;
    }
    QString strValor;
    if (p_lngIndice >= 0) {
        // The box counts from 0 and colValores from 1, so index 2 reads the third row.
        const gestor_datos::FilaDatos* pFila = colValores.Item(p_lngIndice + 1);
        if (!pFila) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kSubindice),
                               QStringLiteral("Property let Valor Seleccionado"));
        } else if (!pFila->booVacia()) {
            const QString* p = pFila->Item(objCampoCodigo->strCampoTabla());
            if (p) strValor = *p;
        }
    }
    // Reached for -1, the "all" entry and an index out of range too: strValor is then empty, which
    // removes the filter. A real code is stored as read, untrimmed.
    objCampoCodigo->strValorSeleccion = strValor;
}

}  // namespace gestor_presentaciones
