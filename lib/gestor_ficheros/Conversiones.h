#pragma once

#include <QString>

// Number readings shared by the engine's classes.
namespace gestor_ficheros::Conversiones {

// A whole number written with an optional sign and digits only, blanks around it allowed. False for
// anything else; p_pllValor then keeps its value. A number beyond 64 bits also gives false.
bool booLeerEntero(const QString& p_strTexto, qint64* p_pllValor);

// A double rounded to the nearest whole number, halves to the even neighbour.
double dblRedondearPar(double p_dbl);

// The texts the listings use: a rule of 100 "-", and "    Formato: " followed by a name.
QString strRaya();
QString strCabeceraFormato(const QString& p_strNombre);

}  // namespace gestor_ficheros::Conversiones
