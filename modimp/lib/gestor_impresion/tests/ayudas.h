#pragma once

#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "plataforma/Mensajes.h"

#include <QString>
#include <QStringList>

namespace pruebas_impresion {

// Writes a layout (lines joined by CR LF, in Windows-1252) to a file; true on success.
bool booEscribirDiseno(const QString& p_strRuta, const QStringList& p_lstLineas);

// "title|text" of each box shown, in order.
QStringList lstCajas(const plataforma::RegistroMensajes& p_registro);

// Every field of every loaded page, one line each: page, Y, X, counter, kind, alignment, length, vital,
// table, tag, object, property, description.
QStringList lstCamposCargados(const gestor_impresion::ClsProcesadorImpresion& p_proc);

// A mask of "K_<counter>" → value pairs.
gestor_impresion::Mascara mascara(std::initializer_list<std::pair<int, QString>> p_lst);

}  // namespace pruebas_impresion
