#pragma once

#include <QList>
#include <QString>

namespace gestor_pantallas {

// A font as a composed listing asks the printer for it.
struct FuenteListado {
    QString strNombre;
    double dblTamano = 0;  // points
    bool booNegrita = false;
    bool booCursiva = false;
    bool booSubrayado = false;

    bool operator==(const FuenteListado&) const = default;
};

// A text of a page, its top-left corner in twips from that of the printable area.
struct LineaListado {
    QString strTexto;
    double dblX = 0;
    double dblY = 0;
    FuenteListado fuente;

    bool operator==(const LineaListado&) const = default;
};

struct PaginaListado {
    QList<LineaListado> lstLineas;

    bool operator==(const PaginaListado&) const = default;
};

// A listing as it will come out of one printer, page by page: composed first, so that it can be read
// before it is drawn, then printed by BFG_IMP::ImprimirListado.
struct ListadoCompuesto {
    QList<PaginaListado> lstPaginas;

    bool operator==(const ListadoCompuesto&) const = default;
};

}  // namespace gestor_pantallas
