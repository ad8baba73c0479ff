#pragma once

#include "plataforma/Mensajes.h"

#include <QString>

#include <exception>
#include <new>

// Boxes and run-time failure texts shared by the error manager, the error lists and the validation.
namespace gestor_errores::avisos {

inline void Avisar(const QString& p_strTexto, const QString& p_strTitulo) {
    plataforma::MsgBox(p_strTexto, plataforma::Icono::Informacion, p_strTitulo);
}

// The descriptions the original run-time library gave the failures these classes can meet.
inline const QString kErrTipos = QStringLiteral("No coinciden los tipos");
inline const QString kErrDesbordamiento = QStringLiteral("Desbordamiento");
inline const QString kErrArgumento = QStringLiteral("Llamada a procedimiento o argumento no válidos");
inline const QString kErrClaveRepetida = QStringLiteral("Esta clave ya está asociada a un elemento de esta colección");
inline const QString kErrObjetoNoEstablecido = QStringLiteral("Variable de objeto o de bloque With no establecida");
inline const QString kErrMemoria = QStringLiteral("Memoria insuficiente");

// The description of a failure caught at a public member.
inline QString strTextoExcepcion(const std::exception& p_e) {
    if (dynamic_cast<const std::bad_alloc*>(&p_e)) return kErrMemoria;
    return QString::fromLocal8Bit(p_e.what());
}

}  // namespace gestor_errores::avisos
