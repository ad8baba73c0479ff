#pragma once

#include "gestor_objetos/TiposObjetos.h"
#include "plataforma/Coleccion.h"
#include "plataforma/Variante.h"

#include <QString>

namespace documentos {

// One person's identification and address under the keys NIF, NOM, VIA, NUM, PISO, ESC, PTA, CPO, MUN,
// PRO, TEL and EMAIL: the filer (appellant) or the representative of a document.
using RegistroPersona = plataforma::Coleccion<QString>;

// One failed check: COD (32-bit integer), OBJ, CMP1, CMP2 and TIP ("GRV" or "AVI"), in this order.
using RegistroErrorDocumento = plataforma::Coleccion<plataforma::Variante>;
// The failed checks of one validation, unkeyed: item 1 is the first failure.
using ListaErroresDocumento = plataforma::Coleccion<RegistroErrorDocumento>;

// Lines of a wrapped text, in order.
using ColeccionLineas = plataforma::Coleccion<QString>;

using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;

}  // namespace documentos
