#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_datos {

// The messages of one group held in memory: each number's Castilian text under K_<number>_C and its
// Basque text under K_<number>_E, the number written with six digits.
class clsTablaMensajes {
public:
    QString strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_strNombre) { m_strNombre = p_strNombre; }
    // Clears the name and every message.
    void Inicializar();
    // False, after a box per language, when the number is already there; the first texts stay.
    bool booAgregarMensaje(qint32 p_lngIndice, const QString& p_strMensaje_CAS, const QString& p_strMensaje_EUS);
    // The text as stored; a number the group lacks shows a warning and gives the empty text.
    QString strMensaje(qint32 p_lngIndice, const QString& p_strIdioma) const;

    // The number written with six digits (zeros in front; a longer number in full).
    static QString strNumero(qint32 p_lngNumero);
    // "E" for Basque, "C" for every other code.
    static QString strIdiomaMensaje(const QString& p_strIdioma);

private:
    static QString strClave(qint32 p_lngIndice, const QString& p_strIdioma);

    QString m_strNombre;
    plataforma::Coleccion<QString> m_colMensajes;
};

}  // namespace gestor_datos
