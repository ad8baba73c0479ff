#pragma once

#include "plataforma/Moneda.h"
#include "gestor_objetos/TiposObjetos.h"
#include "plataforma/Variante.h"
#include "tests/soporte/soporte_pruebas.h"
#include "almacen/clsInterfazAlmacMemoria.h"
#include "gestor_objetos/clsgestorObjetos.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

// Object definitions for the tests, written as the print module's OBJ_PRO.TXT writes them: the 22
// columns of OBJETOS separated by "|".
namespace datos_objetos {

using soporte_pruebas::cur;
using soporte_pruebas::strU;

// One property row from its "|"-separated columns.
gestor_objetos::FilaPropiedad filaPropiedad(const QString& p_strLinea);

// A storage holding the table OBJETOS with these rows.
std::unique_ptr<almacen::clsInterfazAlmacMemoria> almacenObjetos(const QStringList& p_lstFilas);

// The definitions most tests use: DEC582 with one property of every data type, DECLARANTE, OTROS and
// PRUEBA (odd definitions).
QStringList lstObjetosPrueba();

// A manager loaded with p_lstFilas; false when the load fails.
bool booCargar(gestor_objetos::clsgestorObjetos& p_objGestor, const QStringList& p_lstFilas);

// A memory object created with the defaults of its definition.
gestor_objetos::ObjetoMemoria objCrear(const gestor_objetos::clsgestorObjetos& p_objGestor, const QString& p_strObjeto);

// The keys of a collection, in order.
template <typename T>
QStringList lstClaves(const plataforma::Coleccion<T>& p_col) {
    QStringList lst;
    for (int i = 1; i <= p_col.Count(); ++i) lst.append(p_col.strClave(i));
    return lst;
}

}  // namespace datos_objetos
