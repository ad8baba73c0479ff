#pragma once

#include "gestor_objetos/TiposObjetos.h"
#include "plataforma/Moneda.h"
#include "plataforma/Variante.h"

#include <QString>

namespace gestor_objetos {
class clsgestorObjetos;
}

// Typed access to the memory objects of a return's value set for the per-return steps. A memory
// object missing from the set, or a number that cannot be held, raises the run-time failure that the
// calling step traps and reports in its own box.
namespace modimp::valores {

gestor_objetos::ObjetoMemoria& objObjeto(const gestor_objetos::ConjuntoValores& p_Declaracion,
                                         const QString& p_strObjeto);

// Reads through the object model into a variable of the memory type; a value that cannot be read
// leaves the variable's empty value (the object model shows its own box).
QString strLeer(const gestor_objetos::clsgestorObjetos& p_Gestor, const gestor_objetos::ConjuntoValores& p_Declaracion,
                const QString& p_strObjeto, const QString& p_strPropiedad);
plataforma::Moneda curLeer(const gestor_objetos::clsgestorObjetos& p_Gestor,
                           const gestor_objetos::ConjuntoValores& p_Declaracion, const QString& p_strObjeto,
                           const QString& p_strPropiedad);
qint32 lngLeer(const gestor_objetos::clsgestorObjetos& p_Gestor, const gestor_objetos::ConjuntoValores& p_Declaracion,
               const QString& p_strObjeto, const QString& p_strPropiedad);
bool booLeer(const gestor_objetos::clsgestorObjetos& p_Gestor, const gestor_objetos::ConjuntoValores& p_Declaracion,
             const QString& p_strObjeto, const QString& p_strPropiedad);
// Stores through the object model, which refuses a value of another memory type with its own box.
void Asignar(const gestor_objetos::clsgestorObjetos& p_Gestor, const gestor_objetos::ConjuntoValores& p_Declaracion,
             const QString& p_strObjeto, const QString& p_strPropiedad, const plataforma::Variante& p_valor);

// The leading number of a text as a 32-bit integer, halves to the even neighbour; overflow raises.
qint32 lngEntero(double p_dblValor);
// A whole number written with at least p_intDigitos digits, the sign in front ("07", "123", "-07").
QString strNumeroCeros(qint64 p_lngNumero, int p_intDigitos);
// A text formatted with as many "0" as p_intDigitos: a number of digits (blanks around allowed)
// gains leading zeros and keeps the digits beyond the width; any other text stays as it is.
QString strTextoCeros(const QString& p_strTexto, int p_intDigitos);
// The text of the failure being handled, "[n]:description"; only inside a catch block.
QString strFalloActual();

}  // namespace modimp::valores
