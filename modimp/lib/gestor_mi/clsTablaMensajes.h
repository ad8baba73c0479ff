#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_mi {

// One line of the message file: CODIGO, TIPO, DES_CAS and DES_EUS exactly as read.
using RegistroMensaje = plataforma::Coleccion<QString>;

// The message table: the records keyed "K_" + code + "_" + type, each upper-cased and trimmed.
class clsTablaMensajes {
public:
    void Inicializar() { m_colMensajes.Clear(); }
    // False after the "Agregar Mensaje" box when the key is already there.
    bool booAgregarMensaje(const QString& p_strCodigo, const QString& p_strTipo, RegistroMensaje p_Registro);
    // The text in the language ("E" Basque, anything else Castilian), trimmed; empty after the
    // "Mensaje" box when the table lacks it.
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strIdioma) const;
    // Whether the table holds the message; shows nothing.
    bool booExisteMensaje(const QString& p_strCodigo, const QString& p_strTipo) const;
    int Count() const { return m_colMensajes.Count(); }

private:
    static QString strClaveMensaje(const QString& p_strCodigo, const QString& p_strTipo);

    plataforma::Coleccion<RegistroMensaje> m_colMensajes;
};

}  // namespace gestor_mi
