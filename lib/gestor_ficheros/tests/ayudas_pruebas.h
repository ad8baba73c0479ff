#pragma once

#include "gestor_ficheros/TiposFicheros.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace pruebas_ficheros {

// A definition file as it lies on disk: the lines in Windows-1252, each ended by CR LF.
QByteArray bytDefinicion(std::initializer_list<const char*> p_lstLineas);
// Loads those lines into the registry through a memory device.
bool booCargar(gestor_ficheros::clsProcesadorFicheros& p_objProcesador, std::initializer_list<const char*> p_lstLineas);

// The same for lines separated by "\n".
bool booCargarTexto(gestor_ficheros::clsProcesadorFicheros& p_objProcesador, const QString& p_strLineas);

// The committed fixture with every field type and a repeated table.
QString strFicheroPrueba();

// The texts of a collection of values ("[...]" for a sub-collection, with its texts inside).
QStringList lstValores(const gestor_ficheros::ColValores& p_col);
// "KEY=value" for each item of a keyed collection of texts.
QStringList lstClaves(const plataforma::Coleccion<QString>& p_col);

}  // namespace pruebas_ficheros
