#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace formularios {

// One element of a form picture, in the order the description gives it (later ones are drawn over
// earlier ones). Measures are twips from the top left corner of the printable area.
struct Elemento {
    enum class Tipo { Banda, Marco, Linea, Texto, Caja };
    Tipo tipo = Tipo::Banda;
    // Banda, Marco, Caja: the rectangle. Texto: the text's top left corner and the width it is aligned
    // in (0: none). Linea: from the top left to the bottom right corner of rect (rect.topLeft() and
    // rect.bottomRight() as given, not normalised).
    QRect rect;
    // Banda: grey level 0-255; Marco, Linea: line width in twips; Texto: size in points.
    int intValor = 0;
    // Texto: weight ("N" normal, "B" bold, "H" hollow outline) and alignment in the width ("I", "C", "D").
    QString strEstilo;
    // Texto: the text. Caja: its label, printed small in its top left corner.
    QString strTexto;
    // Caja: the counters of the layout fields printed inside it; empty for a box that takes none.
    QList<int> lstContadores;
};

// The description of one form picture: its file, size and resolution, and what is drawn on it.
// Read from a UTF-8 text file of "|"-separated records, one a line ("#" starts a comment line):
//   HOJA|<picture file>|<width>|<height>|<dots per inch>     first, once
//   BANDA|x|y|width|height|grey                             a filled rectangle without frame
//   MARCO|x|y|width|height|line width                       a frame
//   LINEA|x1|y1|x2|y2|line width
//   TEXTO|x|y|width|points|style|text                       style: weight letter and alignment letter
//   CAJA|counters|x|y|width|height|label                    a framed box; counters "," separated or "-"
struct DescripcionFormulario {
    QString strImagen;
    int intAncho = 0;
    int intAlto = 0;
    int intPuntosPulgada = 0;
    QList<Elemento> lstElementos;

    // The boxes, in description order.
    QList<Elemento> lstCajas() const;
};

// Reads a description; false with the line and reason in *p_strError when a record is malformed.
bool booLeerDescripcion(const QString& p_strFichero, DescripcionFormulario& p_desc, QString* p_strError);

}  // namespace formularios
