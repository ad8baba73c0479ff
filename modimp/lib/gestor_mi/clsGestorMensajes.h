#pragma once

#include "clsTablaMensajes.h"

#include <QString>

namespace gestor_mi {

// The print module's messages: MENSAJES.TXT (CODIGO|TIPO|DES_CAS|DES_EUS a line) loaded once into the
// table and asked by code, type and language.
class clsGestorMensajes {
public:
    void strFicheroMensajes(const QString& p_strFichero) { m_strFicheroMensajes = p_strFichero; }
    // Adds every line to the table, which is not emptied first; stops at the first bad line.
    bool booCargarTabla();
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strIdioma) const;

    const clsTablaMensajes& objTabla() const { return m_objTabla; }

private:
    clsTablaMensajes m_objTabla;
    QString m_strFicheroMensajes;
};

}  // namespace gestor_mi
