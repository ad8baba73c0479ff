#pragma once

#include <QFile>
#include <QString>

namespace plataforma {

// Files for the user alone (mode 0600 within the umask), since they may hold tax ids and bank
// accounts. Neither function opens a symbolic link at the name.
enum class ResultadoCreacion { Creado, YaExiste, Fallo };

// Creates a new empty file; a file or link of that name is left as it is.
ResultadoCreacion resCrearFicheroNuevo(const QString& p_strRuta);
// Empties the file, creating it when missing.
bool booVaciarFichero(const QString& p_strRuta);
// Opens the file for writing from empty, creating it when missing; every write goes straight to the
// file (unbuffered), so that a failure is seen at the write that meets it.
bool booAbrirParaEscribir(QFile& p_fic, const QString& p_strRuta);

}  // namespace plataforma
