#pragma once

#include "plataforma/Coleccion.h"
#include "almacen/TiposAlmacen.h"
#include "plataforma/Variante.h"

#include <QString>

#include <memory>

namespace gestor_objetos {

// The values of one data object (a filer, a return, print-time data, a document), keyed by property name.
class ObjetoMemoria : public plataforma::ObjetoBase, public plataforma::Coleccion<plataforma::Variante> {};

// Memory objects keyed by object name ("DECLARANTE", "DEC582", "OTROS", ...), shared as references.
using ConjuntoValores = plataforma::Coleccion<std::shared_ptr<ObjetoMemoria>>;

// Rendered texts keyed "K_" and a counter, from which records, layouts and the barcode are filled.
using Mascara = plataforma::Coleccion<QString>;

// One box of the form: {"PARTIDA": box number, "VALOR": box text}.
using RegistroPartida = plataforma::Coleccion<QString>;
// The non-empty boxes of a memory object, keyed "K_" and the box number.
using TablaPartidas = plataforma::Coleccion<RegistroPartida>;

// A mask together with the box tables added to it under their own keys: the print module's export mask
// carries the return's box table under kClaveTablaPartidas beside the counter texts.
inline const QString kClaveTablaPartidas = QStringLiteral("TABLA_PARTIDAS");
struct MascaraConTablas {
    Mascara colTextos;
    plataforma::Coleccion<TablaPartidas> colTablas;
};

// One row of the object-definition table: its 22 column values in request order.
using FilaPropiedad = almacen::FilaDatos;

// Property names of an object, in definition order.
using ListaPropiedades = plataforma::Coleccion<QString>;

// One property of ListaValores: {"PROPIEDAD", "DESCRIPCION", "VALOR"}.
using RegistroValor = plataforma::Coleccion<QString>;
using ListaRegistrosValor = plataforma::Coleccion<RegistroValor>;

// Which program's build of the object model an instance is: the print module prints values the same in
// both languages and reads currency defaults as plain numbers.
enum class Construccion { Principal, ModImp };

}  // namespace gestor_objetos
