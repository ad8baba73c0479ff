/*
 * Gives the library's helper routines as static members of one type, so a caller needs a single
 * include and a single qualifier. A call passes its arguments through one inline step to
 * FuncionesBasicas or, for the two process queries, to WinApiGetWinHandle, and hands the result
 * back unchanged. The class keeps no state, so its members need no order of calls.
 */
#pragma once

#include "FuncionesBasicas.h"
#include "WinApiGetWinHandle.h"

namespace generales {

// The general library's stateless utilities, called as plain functions (General::strAddBS(...)).
// Each member forwards to the routine of the same name; see FuncionesBasicas.h.
class General {
public:
    General() = delete;

    // An exception from the platform wait is swallowed in the routine, so the caller cannot tell a
    // wait cut short from a full one.
    static void Parar(qint32 p_lngMilliseconds) { FuncionesBasicas::Parar(p_lngMilliseconds); }
    static QString strGetTempPath() { return FuncionesBasicas::strGetTempPath(); }
    // There are three outcomes: a blank path gives an empty variant, a path that does not exist
    // comes back as it was given, and an existing one takes the platform's short form. Check for
    // the empty variant before using the result as a path.
    static plataforma::Variante strGetShortFileName(const QString& p_strFileName) {
        return FuncionesBasicas::strGetShortFileName(p_strFileName);
    }
    static bool booStrVacio(const QString& p_strString) { return FuncionesBasicas::booStrVacio(p_strString); }
    static QString strAddBS(const QString& p_strPath) { return FuncionesBasicas::strAddBS(p_strPath); }
    // Default arguments are taken from the declaration the caller names, so the "0" written here
    // is the one that applies. A new default in FuncionesBasicas.h does not reach calls made
    // through this class unless it is repeated here.
    static QString strAlinNumeroDer(const QString& p_strNumero, qint16 p_intLong,
                                    const QString& p_strCarRelleno = QStringLiteral("0")) {
        return FuncionesBasicas::strAlinNumeroDer(p_strNumero, p_intLong, p_strCarRelleno);
    }
    static QString strAlinNumeroIzq(const QString& p_strNumero, qint16 p_intLong,
                                    const QString& p_strCarRelleno = QStringLiteral("0")) {
        return FuncionesBasicas::strAlinNumeroIzq(p_strNumero, p_intLong, p_strCarRelleno);
    }
    static QString strAlinCadenaIzq(const QString& p_strCadena, qint16 p_longitud,
                                    const QString& p_strCarRelleno = QStringLiteral(" ")) {
        return FuncionesBasicas::strAlinCadenaIzq(p_strCadena, p_longitud, p_strCarRelleno);
    }
    static QString strAlinCadenaCen(const QString& p_strCadena, qint16 p_longitud,
                                    const QString& p_strCarRelleno = QStringLiteral(" ")) {
        return FuncionesBasicas::strAlinCadenaCen(p_strCadena, p_longitud, p_strCarRelleno);
    }
    static QString strAlinCadenaDer(const QString& p_strCadena, qint16 p_longitud,
                                    const QString& p_strCarRelleno = QStringLiteral(" ")) {
        return FuncionesBasicas::strAlinCadenaDer(p_strCadena, p_longitud, p_strCarRelleno);
    }
    static double dblMax(double p_dblNumero1, double p_dblNumero2) {
        return FuncionesBasicas::dblMax(p_dblNumero1, p_dblNumero2);
    }
    static double dblMin(double p_dblNumero1, double p_dblNumero2) {
        return FuncionesBasicas::dblMin(p_dblNumero1, p_dblNumero2);
    }
    static double dblRound(double p_dblNumero, qint16 p_intDecimales = 0) {
        return FuncionesBasicas::dblRound(p_dblNumero, p_intDecimales);
    }
    static double dblTruncar(double p_dblNumero, qint16 p_intDecimales = 0) {
        return FuncionesBasicas::dblTruncar(p_dblNumero, p_intDecimales);
    }
    static plataforma::Moneda curRound(plataforma::Moneda p_curNumero, qint16 p_intDecimales = 0) {
        return FuncionesBasicas::curRound(p_curNumero, p_intDecimales);
    }
    // A blank name or one holding "*" or "?" is answered with false before the disk is consulted.
    static bool booExisteFile(const QString& p_strFile) { return FuncionesBasicas::booExisteFile(p_strFile); }
    // The platform delivers the key names as one text parted by NUL characters, which intTrocear
    // then cuts; hence the list is read from index 1 up to the returned number.
    static qint16 INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                                     QStringList& p_strEntradas) {
        return FuncionesBasicas::INI_intLeerSeccion(p_strFichero, p_strSeccion, p_strEntradas);
    }
    static QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion,
                                     const QString& p_strEntrada, const QString& p_strDefecto) {
        return FuncionesBasicas::INI_strLeerString(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto);
    }
    // An exception while writing also becomes 0, so the result is the only sign of a failed write.
    static qint16 INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion,
                                        const QString& p_strEntrada, const QString& p_strValor) {
        return FuncionesBasicas::INI_intEscribirString(p_strFichero, p_strSeccion, p_strEntrada, p_strValor);
    }
    static qint16 intTrocear(const QString& p_strLinea, const QString& p_strSeparador,
                             QStringList& p_strDestino) {
        return FuncionesBasicas::intTrocear(p_strLinea, p_strSeparador, p_strDestino);
    }
    static QString strGetWindowsDirectory() { return FuncionesBasicas::strGetWindowsDirectory(); }
    static QString strGetSystemDirectory() { return FuncionesBasicas::strGetSystemDirectory(); }
    // P is the smart pointer itself, taken by reference because it is reset; only a unique_ptr or
    // shared_ptr to a Coleccion finds an overload. Other owners of a shared collection keep it,
    // but find it emptied.
    template <typename P>
    static qint32 lngBorrarColeccion(P& p_col) {
        return FuncionesBasicas::lngBorrarColeccion(p_col);
    }
    // The routine reads the count once, before removing. Tested anew on each pass, a collection of
    // 4 would stop at i = 2 with 2 elements left.
    template <typename T>
    static qint32 lngClearColeccion(plataforma::Coleccion<T>* p_col) {
        return FuncionesBasicas::lngClearColeccion(p_col);
    }
    // When the conversion throws, the text comes back unconverted, with no sign of the failure.
    static QString strOemToAnsi(const QString& p_strOEM) { return FuncionesBasicas::strOemToAnsi(p_strOEM); }
    static QString strAnsiToOem(const QString& p_strANSI) {
        return FuncionesBasicas::strAnsiToOem(p_strANSI);
    }
    // The name is cut to 255 characters, one less than the buffer size of 256.
    static QString strGetComputerName() { return FuncionesBasicas::strGetComputerName(); }
    static bool booIsAppRunning(qint32 p_hInstanceShell) {
        return WinApiGetWinHandle::booIsAppRunning(p_hInstanceShell);
    }
    static qint32 lngGetWinHandle(qint32 p_hInstanceShell) {
        return WinApiGetWinHandle::lngGetWinHandle(p_hInstanceShell);
    }
    // By default at most one occurrence is replaced; pass a negative p_intVeces to replace them
    // all.
    static QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen,
                                      const QString& p_strDestino, bool p_booCaseSensitive = true,
                                      qint16 p_intVeces = 1) {
        return FuncionesBasicas::strSustituirString(p_strDonde, p_strOrigen, p_strDestino, p_booCaseSensitive,
                                                    p_intVeces);
    }
    // The parameters are 16 bits wide, so a larger integer is narrowed before the comparison:
    // 70000 arrives as 4464.
    static bool booBetween(qint16 p_intValor, qint16 p_intInicio, qint16 p_intFinal) {
        return FuncionesBasicas::booBetween(p_intValor, p_intInicio, p_intFinal);
    }
    template <typename T>
    static bool booExisteClave(const plataforma::Coleccion<T>* p_col, const QString& p_strClave) {
        return FuncionesBasicas::booExisteClave(p_col, p_strClave);
    }
    // T must be constructible from a QString, since each part is added as T(part). The collection
    // is emptied before the split begins, so its earlier elements are gone even when the result is
    // false.
    template <typename T>
    static bool booDescomponerCadena(const QString& p_strCadena, plataforma::Coleccion<T>* p_Partes,
                                     const QString& p_strSeparador, bool p_booAgregarPartesVacias,
                                     bool p_booUtilizarValorComoClave) {
        return FuncionesBasicas::booDescomponerCadena(p_strCadena, p_Partes, p_strSeparador,
                                                      p_booAgregarPartesVacias, p_booUtilizarValorComoClave);
    }
};

}  // namespace generales
