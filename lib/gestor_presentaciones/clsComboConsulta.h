#pragma once

#include "gestor_datos/UsoAlmacen.h"

#include <QString>

#include <memory>

class QComboBox;

namespace gestor_presentaciones {

class clsCampoConsulta;
class clsGesPresentacion;

// One filter combo of the selection window, from one row of the manager's combos table: it offers the
// distinct code and description pairs of the selection query and sets the filter value of its code
// column when the user picks one.
class clsComboConsulta {
public:
    QString strNombre;
    QString strDescripcion;
    bool booOpcionTodos = false;
    qint32 lngAnchura = 0;
    std::shared_ptr<clsCampoConsulta> objCampoCodigo;
    std::shared_ptr<clsCampoConsulta> objCampoDescripcion;
    // The entries in order: each a row {code, description} of the query; an empty row is the "all" entry.
    gestor_datos::ListaFilas colValores;
    clsGesPresentacion* objGesPresentacion = nullptr;

    // Fills the combo from one row of the combos table; the manager's columns must be loaded.
    bool booCargar(const gestor_datos::FilaDatos& p_Valores);
    // The entries from the manager's data database.
    void CargarValores();
    // Fills the combo box with the entries and selects the one of the current filter value.
    void CargarComboBox(QComboBox* p_Cbo) const;
    // The index of the entry the user picked (-1 for none) becomes the code column's filter value.
    void lngValorSeleccionado(qint32 p_lngIndice);
};

}  // namespace gestor_presentaciones
