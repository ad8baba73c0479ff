#pragma once

#include "gestor_pantallas/clsGestorPantallas.h"
#include "plataforma/Mensajes.h"
#include "almacen/clsInterfazAlmacMemoria.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QStringList>

#include <memory>

// Screen tables and object definitions written for the tests, loaded through the in-memory storage.
namespace datos_pantallas {

// Rows are "|"-separated in the column order of each table:
//   formats:  FORMATO|FORMATO_GENERICO|SEPARADORES_MILES|SIGNO|LONGITUD|DECIMALES|CEROS_IZQUIERDA|
//             CEROS_DERECHA|MAYUSCULAS|MOSTRAR_CERO|PUNTO_COMA|CUALQUIER_CARACTER|ALFABETICOS|DIGITOS|
//             ESPACIOS|OTROS_CARACTERES|PROHIBIDOS
//   bindings: PANTALLA|OBJETO|PROPIEDAD|CONTROL|INDICE|TIPOCONTROL|FORMATO|ALINEACION
//   captions: PANTALLA|CONTROL|INDICE|DES_CAS|DES_EUS|TIPOCONTROL
struct TablasPantallas {
    QStringList lstFormatos;
    QStringList lstInterfaces;
    QStringList lstDefiniciones;
};

// The generic formats most screens use.
QStringList lstFormatosGenericos();

std::unique_ptr<almacen::clsInterfazAlmacMemoria> almacenPantallas(const TablasPantallas& p_tablas);
bool booCargar(gestor_pantallas::clsGestorPantallas& p_objGestor, const TablasPantallas& p_tablas);

// The test object PRUEBA: NOMBRE STR 20, IMPORTE CUR 14/2, ACTIVO BOO, PROVINCIA LNG 2, FECHA STR 10,
// DOMICILIADO BOO, TIPO_F BOO, TIPO_J BOO, PORCENTAJE CUR 7/2, CODIGO STR 5, CANTIDAD LNG 7.
void CargarObjetos(gestor_objetos::clsgestorObjetos& p_objGestor);
// A value set holding a new PRUEBA with its defaults.
gestor_objetos::ConjuntoValores colValoresPrueba(const gestor_objetos::clsgestorObjetos& p_objGestor);
gestor_objetos::ObjetoMemoria& objPrueba(gestor_objetos::ConjuntoValores& p_colValores);

using soporte_pruebas::cur;

}  // namespace datos_pantallas
