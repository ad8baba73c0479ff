/*
 * Holds the format of a screen field as plain values, filled either from a table row by booCargar
 * or one by one through the setters. Each attribute has a getter and a setter of the same name,
 * told apart by the argument. The setters store what they are given, whereas booCargar trims and
 * upper-cases the names and raises a negative length to 0. Loading does not reset the object
 * first, so attributes outside the loaded kind keep their earlier values.
 */
#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_pantallas {

// The input format of a screen field: its generic kind, length, decimals and the options that the
// conversions and the control set-up apply. One per row of INTERFACES_PAN_FORMATOS.
class clsFormato {
public:
    const QString& strFormato() const { return m_strFormato; }
    void strFormato(const QString& p_str) { m_strFormato = p_str; }
    const QString& strFormatoGenerico() const { return m_strFormatoGenerico; }
    void strFormatoGenerico(const QString& p_str) { m_strFormatoGenerico = p_str; }
    bool booSigno() const { return m_booSigno; }
    void booSigno(bool p_boo) { m_booSigno = p_boo; }
    bool booSeparadoresMiles() const { return m_booSeparadoresMiles; }
    void booSeparadoresMiles(bool p_boo) { m_booSeparadoresMiles = p_boo; }
    qint32 lngNumeroMaximoDigitos() const { return m_lngNumeroMaximoDigitos; }
    void lngNumeroMaximoDigitos(qint32 p_lng) { m_lngNumeroMaximoDigitos = p_lng; }
    bool booCerosIZQ() const { return m_booCerosIZQ; }
    void booCerosIZQ(bool p_boo) { m_booCerosIZQ = p_boo; }
    bool booCerosDER() const { return m_booCerosDER; }
    void booCerosDER(bool p_boo) { m_booCerosDER = p_boo; }
    bool booCualquierCaracter() const { return m_booCualquierCaracter; }
    void booCualquierCaracter(bool p_boo) { m_booCualquierCaracter = p_boo; }
    bool booAlfabeticos() const { return m_booAlfabeticos; }
    void booAlfabeticos(bool p_boo) { m_booAlfabeticos = p_boo; }
    bool booDigitos() const { return m_booDigitos; }
    void booDigitos(bool p_boo) { m_booDigitos = p_boo; }
    bool booEspacios() const { return m_booEspacios; }
    void booEspacios(bool p_boo) { m_booEspacios = p_boo; }
    const QString& strOtrosCaracteres() const { return m_strOtrosCaracteres; }
    void strOtrosCaracteres(const QString& p_str) { m_strOtrosCaracteres = p_str; }
    const QString& strProhibidos() const { return m_strProhibidos; }
    void strProhibidos(const QString& p_str) { m_strProhibidos = p_str; }
    qint32 lngLongitud() const { return m_lngLongitud; }
    void lngLongitud(qint32 p_lng) { m_lngLongitud = p_lng; }
    qint32 lngDecimales() const { return m_lngDecimales; }
    void lngDecimales(qint32 p_lng) { m_lngDecimales = p_lng; }
    bool booPuntoComa() const { return m_booPuntoComa; }
    void booPuntoComa(bool p_boo) { m_booPuntoComa = p_boo; }
    bool booMostrarCero() const { return m_booMostrarCero; }
    void booMostrarCero(bool p_boo) { m_booMostrarCero = p_boo; }
    bool booMayusculas() const { return m_booMayusculas; }
    void booMayusculas(bool p_boo) { m_booMayusculas = p_boo; }

    // Fills the format from a row keyed by column name; each generic kind reads only its own columns.
    bool booCargar(const plataforma::Coleccion<QString>& p_Valores);

private:
    // Turns the text of an option column into a flag; it needs no object state, hence static.
    static bool booOpcion(const QString& p_strValor);

    QString m_strFormato;
    QString m_strFormatoGenerico;
    // Only IMPORTE and NUMERO read this from the row; for the other kinds it stays true unless a
    // setter changes it.
    bool m_booSigno = true;
    bool m_booSeparadoresMiles = false;
    // booCargar does not touch this one; it changes only through its setter.
    qint32 m_lngNumeroMaximoDigitos = 0;
    bool m_booCerosIZQ = false;
    bool m_booCerosDER = false;
    // Starts as true, so a new text format whose row lacks the column accepts any character. While
    // it is true, booCargar leaves the character classes below as they were.
    bool m_booCualquierCaracter = true;
    bool m_booAlfabeticos = false;
    bool m_booDigitos = false;
    bool m_booEspacios = false;
    QString m_strOtrosCaracteres;
    QString m_strProhibidos;
    qint32 m_lngLongitud = 0;
    // Set to 2 for IMPORTE and read from the row for NUMERO and CODIGO; the other kinds leave it
    // alone.
    qint32 m_lngDecimales = 0;
    bool m_booPuntoComa = false;
    bool m_booMostrarCero = false;
    bool m_booMayusculas = false;
};

}  // namespace gestor_pantallas
