#pragma once

#include "plataforma/Coleccion.h"
#include "plataforma/Variante.h"

#include <QString>

#include <memory>
#include <utility>

// The collections through which record contents and format descriptions travel between the engine
// and its callers. Keys compare without regard to case, positions count from 1.
//
//  Mascara (MAC)          texts keyed "K_" + field counter. Also the plain list of texts from which a
//                          record is built by position (COL), the split columns of a definition line
//                          (column 1 the format name) and the field definition data keyed "CPO_CON",
//                          "CPO_NOM", "CPO_TIP", "CPO_LON", "CPO_CIE", "CPO_DEF", "CPO_DES", "CPO_OBL",
//                          "CPO_OBJ", "CPO_PRO", "CPO_VIS".
//  ColTextos              plain list of texts: verification errors, printed or written lines.
//  ColValores (MAO)       items keyed by object name, each a collection of texts keyed by property
//                          name; reading a record with repeated tables appends, per row, an unkeyed item
//                          that is itself an object map of that row.
//  ColValores (COL read)  the raw texts of a record's items in order; a repeated table adds one unkeyed
//                          sub-list per row with the texts of that row's fields.
//  ColValores (tables)    the rows from which a repeated table is built: the item keyed by the table
//                          name is a collection of rows, each row a collection of texts keyed by field
//                          name. A MAO master carries them itself; MAC and COL builds take them apart.
//  ColPares (MAP)         unkeyed items {"OBJETO", "PROPIEDAD", "VALOR"}.
//  ColPares (pairs)       unkeyed items {"CAMPO", "VALOR"}; a table field's name ends in its row number.
//  ColPares (changes)     unkeyed items {"ERROR_DESCRIPCION", "CAMPO_DESCRIPCION", "CAMPO_VALOR"}.
//  ColPares (def. errors) unkeyed items {"CAMPO", "MENSAJE"}.
//  ColFilasDatos          rows of typed values describing the layout of a format's fields.
//  ColValores (data file) per accepted line a rule, a heading, a rule and the line's value list.
namespace gestor_ficheros {

// Limits of a definition file, far above every real format: a table's declared rows and a record's
// length. A definition beyond them is refused when it loads, so that no read walks millions of rows
// and no record build asks for gigabytes.
inline constexpr qint32 kFilasMaximasTabla = 65536;
inline constexpr qint64 kLongitudMaximaRegistro = 65536;

class ValorFichero;
using ColValores = plataforma::Coleccion<ValorFichero>;

// One item of the nested shapes: a text, or a collection shared by whoever holds the item.
class ValorFichero {
public:
    ValorFichero() = default;
    ValorFichero(const QString& p_strTexto) : m_strTexto(p_strTexto) {}
    ValorFichero(const char* p_strTexto) : m_strTexto(QString::fromUtf8(p_strTexto)) {}
    explicit ValorFichero(std::shared_ptr<ColValores> p_col) : m_col(std::move(p_col)) {}

    // An item holding a new empty collection.
    static ValorFichero Coleccion() { return ValorFichero(std::make_shared<ColValores>()); }

    bool booColeccion() const { return m_col != nullptr; }
    // The text of a text item; empty for a collection.
    const QString& strTexto() const { return m_strTexto; }
    // The collection of a collection item; nullptr for a text.
    ColValores* col() const { return m_col.get(); }

private:
    QString m_strTexto;
    std::shared_ptr<ColValores> m_col;
};

using Mascara = plataforma::Coleccion<QString>;
using ColTextos = plataforma::Coleccion<QString>;
using ColPares = plataforma::Coleccion<plataforma::Coleccion<QString>>;
using ColFilasDatos = plataforma::Coleccion<plataforma::Coleccion<plataforma::Variante>>;

}  // namespace gestor_ficheros
