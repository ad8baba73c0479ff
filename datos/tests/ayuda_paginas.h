#pragma once

#include "datos/formularios/DescripcionFormulario.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace pruebas_datos {

// The print layout as the build copied it, the form descriptions and the drawn pictures (paths from CMake).
QString strFicheroDefImp();
QString strDescripcion(const QString& p_strPagina);
QString strCarpetaImagenes();

// The page codes of the layout, in file order.
inline const QStringList kPaginas{QStringLiteral("58201"), QStringLiteral("58202"), QStringLiteral("58203"),
                                  QStringLiteral("58204")};

// One field record of the layout, as its items read.
struct CampoLeido {
    QString strPagina;
    int intY = 0;
    int intX = 0;
    int intContador = 0;
    QString strTipo;  // the type letter as written
    QString strAlineacion;
    bool booVital = false;
    QString strObjeto;
    QString strPropiedad;
    int intLongitud = 0;
    QString strDescripcion;
    bool booTabla = false;
};

struct PaginaLeida {
    QString strCodigo;
    QString strDescripcion;
    QString strFichero;
    bool booVital = false;
    QList<CampoLeido> lstCampos;
};

// One line of the layout file and its items, split by the file-format engine's record splitter.
struct LineaLeida {
    int intNumero = 0;
    QString strTexto;
    QStringList lstElementos;  // as split, without filling up
};

// The lines of the layout file (Windows-1252, CR LF); false when it cannot be read.
bool booLeerLineas(const QString& p_strFichero, QList<LineaLeida>& p_lstLineas);

// The pages and fields of the layout file, read item by item as the print engine reads them; false
// with the reason in *p_strError when a record is malformed.
bool booLeerDefImp(const QString& p_strFichero, QList<PaginaLeida>& p_lstPaginas, QString* p_strError);

// Courier New 8: the advance of each character and the printer's height of "[" in twips. The text
// of a field at Y is printed from Y + 10 + (161 - h) down to Y + 171.
constexpr int kAvanceCaracter = 96;
constexpr int kAltoTexto = 181;
// The largest barcode the return form carries: a PDF417 symbol of 24 rows and 30 data columns,
// modules 3 pixels wide at 300 dpi, rows 3 modules high, a quiet zone of 2 modules.
constexpr int kModulosAnchoSimbolo = 17 + 17 + 30 * 17 + 17 + 18 + 2 * 2;
constexpr int kModulosAltoSimbolo = 24 * 3 + 2 * 2;
constexpr int kPixelesModulo = 3;
constexpr int kPuntosPulgadaSimbolo = 300;

// Where a field prints on row p_intFila of a listing with a step of p_intSalto twips (row 1: its own
// place): its text of intLongitud characters, or for a picture field the largest barcode.
QRect rectCampo(const CampoLeido& p_campo, int p_intFila = 1, int p_intSalto = 200);

}  // namespace pruebas_datos
