#pragma once

#include "plataforma/Coleccion.h"

#include <QString>
#include <QStringList>

// The print module's line splitter, which the parameter template and the object-definition text files
// share, and the line reading of those text files.
namespace gestor_mi::FuncModuloImpresion {

// Positions and counts of the walk are 16-bit: a longer line fails.
inline constexpr qsizetype kLongitudMaximaLinea = 32767;

// Splits a line at a one-character separator into trimmed fields (TAB, CR and LF dropped), the
// collection emptied first. A trailing separator adds no field and an empty line none; then empty
// fields fill up to p_intMinimo. A line over kLongitudMaximaLinea shows the overflow in an untitled box
// and gives false, with the fields split so far.
bool booSepararCampos(const QString& p_strLinea, plataforma::Coleccion<QString>& p_colCampos,
                      const QString& p_strSeparador, qint16 p_intMinimo);

// The lines of a Windows-1252 text file, as a line-by-line reading gives them: a line ends at CR LF, LF
// or CR, and the end of the last line ends no further line, so that a file ending in two line ends has
// an empty last line. False, with *p_strError set to the run-time failure's "[n]:description" text,
// when the file cannot be opened or read.
bool booLeerLineas(const QString& p_strFichero, QStringList& p_lstLineas, QString* p_strError);

}  // namespace gestor_mi::FuncModuloImpresion
