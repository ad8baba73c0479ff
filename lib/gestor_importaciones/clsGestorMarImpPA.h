#pragma once

#include "gestor_datos/TiposBaseDatos.h"

#include <QString>
#include <QStringList>

namespace gestor_importaciones {

// The import marks: identifiers kept in MARCAS_IMPORTACION of the data database, and the marks file
// that each print run hands to the print module. It holds no state and works on the caller's open,
// writable connection, which it never opens, closes or replaces.
class clsGestorMarImpPA {
public:
    // Title of the boxes that carry none of their own.
    static const QString kTituloLibreria;
    static const QString kTabla;
    static const QString kColumna;
    // The column's declared size; the engine does not enforce it, so booMarcar does.
    static constexpr int kLongitudIdentificador = 50;

    // Identifiers are upper-cased and trimmed of blanks before any use; an empty one is never stored,
    // looked up or written.
    bool booMarcar(const QString& p_strIdentificador, const gestor_datos::BaseDatos& p_Dtb);
    // With p_booTodosLosQueComiencenPor, every identifier that begins with the given one, each of its
    // characters taken literally.
    bool booDesMarcar(const QString& p_strIdentificador, const gestor_datos::BaseDatos& p_Dtb,
                      const bool& p_booTodosLosQueComiencenPor);
    bool booMarcado(const QString& p_strIdentificador, const gestor_datos::BaseDatos& p_Dtb);
    // True when the table is usable: creates it when missing; a table of that name without the column
    // is dropped only when the user says so.
    bool booComprobarBD(const gestor_datos::BaseDatos& p_Dtb);
    // Writes the marks file (Windows-1252, one identifier a line, CR LF) and, when all went well, the
    // key [ZRM] FicheroMarcasImportacion of the parameter INI with the marks file's path as given.
    bool booGenerarFicheroMarcas(const gestor_datos::BaseDatos& p_Dtb, const QString& p_strFicheroMarcas,
                                 const QString& p_strFicheroParametros);

private:
    // One action statement with its values bound in order; false on any failure, without a message.
    bool booEjecutarSentenciaSQL(const gestor_datos::BaseDatos& p_Dtb, const QString& p_strSQL,
                                 const QStringList& p_lstValores = {});
};

}  // namespace gestor_importaciones
