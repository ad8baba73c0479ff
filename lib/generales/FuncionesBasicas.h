#pragma once

#include "plataforma/Coleccion.h"
#include "plataforma/Moneda.h"
#include "plataforma/Variante.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The routines of the general utilities. Arrays that these routines fill are QStringLists used from
// index 1: element 0 is always present and always empty, so the number of parts is size() - 1.
namespace generales::FuncionesBasicas {

void Parar(qint32 p_lngMilliseconds);
// The temporary folder as the platform gives it, with its trailing separator.
QString strGetTempPath();
// Linux has no short names: the path itself; an empty variant for a blank path.
plataforma::Variante strGetShortFileName(const QString& p_strFileName);
bool booStrVacio(const QString& p_strString);
// The folder text trimmed and ending in one separator ("\" is added). Not upper-cased: paths on Linux
// tell case apart.
QString strAddBS(const QString& p_strPath);
// A number text aligned in a width, its sign kept in front.
QString strAlinNumeroDer(const QString& p_strNumero, qint16 p_intLong,
                         const QString& p_strCarRelleno = QStringLiteral("0"));
QString strAlinNumeroIzq(const QString& p_strNumero, qint16 p_intLong,
                         const QString& p_strCarRelleno = QStringLiteral("0"));
QString strAlinCadenaIzq(const QString& p_strCadena, qint16 p_longitud,
                         const QString& p_strCarRelleno = QStringLiteral(" "));
QString strAlinCadenaCen(const QString& p_strCadena, qint16 p_longitud,
                         const QString& p_strCarRelleno = QStringLiteral(" "));
QString strAlinCadenaDer(const QString& p_strCadena, qint16 p_longitud,
                         const QString& p_strCarRelleno = QStringLiteral(" "));
double dblMax(double p_dblNumero1, double p_dblNumero2);
double dblMin(double p_dblNumero1, double p_dblNumero2);
// Halves go up, toward plus infinity; 0 when the scaled value overflows.
double dblRound(double p_dblNumero, qint16 p_intDecimales = 0);
// Cuts toward minus infinity; the number unchanged when the computation fails.
double dblTruncar(double p_dblNumero, qint16 p_intDecimales = 0);
plataforma::Moneda curRound(plataforma::Moneda p_curNumero, qint16 p_intDecimales = 0);
bool booExisteFile(const QString& p_strFile);
// The key names of a section in file order into p_strEntradas[1..n]; returns n.
qint16 INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                          QStringList& p_strEntradas);
// One value, at most 254 characters; the default when file, section or key is missing.
QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion,
                          const QString& p_strEntrada, const QString& p_strDefecto);
// 1 on success, 0 on failure: a section, key or value with a line break, or a file that cannot be
// written, leaves the file as it was.
qint16 INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion,
                             const QString& p_strEntrada, const QString& p_strValor);
// Splits at every occurrence of the separator into p_strDestino[1..n]; returns n. A separator at the
// very end gives no empty last part; an empty separator leaves the text whole.
qint16 intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino);
QString strGetWindowsDirectory();
QString strGetSystemDirectory();
QString strOemToAnsi(const QString& p_strOEM);
QString strAnsiToOem(const QString& p_strANSI);
QString strGetComputerName();
// Replaces up to p_intVeces occurrences (no limit when negative); the search goes on after the text
// put in, so a replacement that contains the searched text ends.
QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
                           bool p_booCaseSensitive = true, qint16 p_intVeces = 1);
bool booBetween(qint16 p_intValor, qint16 p_intInicio, qint16 p_intFinal);

// Host form: each character, taken by its Windows-1252 code, becomes an upper-case letter without
// accent, Ñ, a digit, a blank or one of a few punctuation marks, at the same position, so fixed-width
// fields stay where they were. With p_booAsterisco "*" becomes a blank, with p_booAngulos "<" and ">"
// do. A character 1252 lacks counts as "?".
bool booConvertir_Cadena_HOST(QString& p_strCadena, bool p_booAsterisco, bool p_booAngulos);
// Host form with both options.
bool booConvertir_HOST(QString& p_strCadena);
// Host form keeping "*", "<" and ">".
bool booConvertir_HOST_ConSimbolos(QString& p_strCadena);
// The text folded in place keeping those marks, returned in the OEM code page; empty when the folding
// fails.
QString strConvertir_HOST_OEM(QString& p_strCadena);

// Empties a collection by removing its first element as many times as it had elements; the number
// removed, 0 without a collection.
template <typename T>
qint32 lngClearColeccion(plataforma::Coleccion<T>* p_col) {
    if (!p_col) return 0;
    const qint32 lngElementos = p_col->Count();
    for (qint32 i = 0; i < lngElementos; ++i) p_col->Remove(1);
    return lngElementos;
}

// Empties the collection and lets the caller's reference go.
template <typename T>
qint32 lngBorrarColeccion(std::unique_ptr<plataforma::Coleccion<T>>& p_col) {
    const qint32 lngElementos = lngClearColeccion(p_col.get());
    p_col.reset();
    return lngElementos;
}
template <typename T>
qint32 lngBorrarColeccion(std::shared_ptr<plataforma::Coleccion<T>>& p_col) {
    const qint32 lngElementos = lngClearColeccion(p_col.get());
    p_col.reset();
    return lngElementos;
}

// Whether the key is in the collection; false without a collection and for an empty key.
template <typename T>
bool booExisteClave(const plataforma::Coleccion<T>* p_col, const QString& p_strClave) {
    return p_col && !p_strClave.isEmpty() && p_col->booExiste(p_strClave);
}

namespace detalle {
// The walk of booDescomponerCadena; p_agregar adds one trimmed part (with the part as key when asked)
// and answers whether the collection took it.
bool booDescomponer(const QString& p_strCadena, const QString& p_strSeparador, bool p_booAgregarPartesVacias,
                    bool p_booUtilizarValorComoClave,
                    const std::function<bool(const QString&, const QString&)>& p_agregar);
void FaltaColeccion();
}  // namespace detalle

// Splits a text at a one-character separator into the collection, which is emptied first. The split
// texts are trimmed; empty ones are added only when asked and never when they are their own keys. One
// whose key is taken is refused ("Agregar Parte"), stays current and grows with what follows, and the
// result is false.
template <typename T>
bool booDescomponerCadena(const QString& p_strCadena, plataforma::Coleccion<T>* p_Partes,
                          const QString& p_strSeparador, bool p_booAgregarPartesVacias,
                          bool p_booUtilizarValorComoClave) {
    if (!p_Partes) {
        detalle::FaltaColeccion();
        return false;
    }
    lngClearColeccion(p_Partes);
    return detalle::booDescomponer(p_strCadena, p_strSeparador, p_booAgregarPartesVacias,
                                   p_booUtilizarValorComoClave,
                                   [p_Partes](const QString& p_strParte, const QString& p_strClave) {
                                       return p_Partes->Add(T(p_strParte), p_strClave);
                                   });
}

}  // namespace generales::FuncionesBasicas
