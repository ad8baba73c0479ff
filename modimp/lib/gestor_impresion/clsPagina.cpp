/*
 * Prints one layout page in layers: the form picture, then the watermark if one is set, then the
 * fields over them. Normal and listing pages first pass a rule that decides whether they print at
 * all; annex and test pages skip it. Listing rows and annex items are taken off the front of the
 * caller's list as they are handled, which is how the caller knows what is left. Most steps catch
 * their own faults so that the rest of the page still prints. Only the normal page asks for a new
 * page at its end; the others leave that to the caller.
 */
#include "clsPagina.h"

#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <algorithm>

namespace gestor_impresion {

namespace {

// Printed at the top left corner of the page whenever a watermark picture is set.
const QString kTextoBorrador = QStringLiteral("Ejemplar no válido para su presentación.");
// Where the watermark picture goes, in twips.
constexpr qint32 kPosicionesBorrador[][2] = {{0, 0}, {4000, 2000}, {4000, 7000}, {4000, 12000}};

// Gives the item without blanks around it, or empty text when the record is too short.
QString strItem(const ColTextos& p_Datos, int p_intItem) {
    const QString* p = p_Datos.Item(p_intItem);
    return p ? plataforma::strRecortar(*p) : QString();
}

}  // namespace

void clsPagina::AsignarPropiedades(const ColTextos& p_Datos) {
    strCodigo = strItem(p_Datos, 2).toUpper();
    strDescripcion = strItem(p_Datos, 3);
    strFichero = strItem(p_Datos, 4).toUpper();
    strTag = strItem(p_Datos, 6).toUpper();
    booVital = strItem(p_Datos, 5).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

// The page takes ownership. The back pointer is what lets a field reach the printer, and it is a
// plain pointer, so the page must stay at the same address while it holds fields.
void clsPagina::AgregarCampo(std::unique_ptr<clsCampoImpresion> p_Campo) {
    try {
        p_Campo->Pagina = this;
        Campos.push_back(std::move(p_Campo));
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Agregar Campo"));
    }
}

QString clsPagina::strPropiedadesGrid() const {
    const QChar kTab = QLatin1Char('\t');
    return strCodigo + kTab + strDescripcion + kTab + strFichero + kTab +
           (booVital ? QLatin1Char('S') : QLatin1Char('N')) + kTab + strTag;
}

QString clsPagina::strPropiedadesCampos(qint32 p_lngNum) const {
    // Numbers start at 1: with 3 fields, 3 reads index 2, while 0 and 4 give empty text.
    if (p_lngNum < 1 || p_lngNum > static_cast<qint32>(Campos.size())) return QString();
    return Campos[p_lngNum - 1]->strPropiedadesGrid();
}

QString clsPagina::strRutaPreImpreso() const {
    return plataforma::strCombinarRuta(Procesador ? Procesador->strRutaArchivo() : QString(), strFichero);
}

// True as soon as one vital field has a value that is not blank. A page without vital fields fails
// the rule. Reading stops at the first match, so boxes for missing values come only from the vital
// fields before it.
bool clsPagina::booPasaReglaVital(const Mascara& p_Datos) const {
    for (const auto& campo : Campos)
        if (campo->booVital && !plataforma::strRecortar(campo->strValor(p_Datos)).isEmpty()) return true;
    return false;
}

void clsPagina::ImprimirPag(const Mascara& p_Datos, bool p_booImprimirSiempre) {
    bool booImprimir = false;
    try {
        // The cheap tests come first: a forced or vital page never evaluates the rule and so
        // raises none of its boxes. If the rule throws, the page stays unprinted.
        booImprimir = p_booImprimirSiempre || booVital || booPasaReglaVital(p_Datos);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Imprimir Pagina"));
    }
    if (booImprimir) ImprimirCampos(p_Datos);
}

// The form goes first because later drawing lies on top of it. Each step has its own try, so a
// failed form still leaves the fields, and a failed field leaves the ones after it.
void clsPagina::ImprimirCampos(const Mascara& p_Datos) {
    const QString kTitulo = QStringLiteral("Imprimir Página");
    try {
        ImprimirPreImpreso();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTitulo);
    }
    for (const auto& campo : Campos) {
        try {
            campo->ImprimirCampo(p_Datos);
        } catch (...) {
            plataforma::Avisar(plataforma::falloActual().strDescripcion, kTitulo);
        }
    }
    // Reached even after failures above, so the next page's content does not land on this one.
    try {
        if (Procesador) B_Impresion::NuevaPagina(*Procesador);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTitulo);
    }
}

// There is no way to force a listing page. One that fails the rule prints nothing and leaves the
// row list untouched, so a caller must not rely on every call making the list shorter.
void clsPagina::ImprimirListado(const Mascara& p_Datos, ListaFilas& p_DatosList, qint32 p_lngMax, qint32 p_lngSalto) {
    bool booImprimir = false;
    try {
        booImprimir = booVital || booPasaReglaVital(p_Datos);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Imprimir listado"));
    }
    if (booImprimir) ImprimirCamposListado(p_Datos, p_DatosList, p_lngMax, p_lngSalto);
}

void clsPagina::ImprimirCamposListado(const Mascara& p_Datos, ListaFilas& p_DatosList, qint32 p_lngMax,
                                      qint32 p_lngSalto) {
    const QString kTitulo = QStringLiteral("Imprimir Página Listado");
    try {
        ImprimirPreImpreso();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTitulo);
    }
    for (const auto& campo : Campos) {
        // Table fields take their values from the rows below, not from the page's mask.
        if (campo->booTabla) continue;
        try {
            campo->ImprimirCampo(p_Datos);
        } catch (...) {
            plataforma::Avisar(plataforma::falloActual().strDescripcion, kTitulo);
        }
    }
    // The count is fixed before the loop because the list shrinks inside it. With 45 rows and a
    // maximum of 20, successive calls print 20, 20 and 5. A maximum of 0 or less prints and
    // removes no row.
    const qint32 lngFilas = std::min<qint32>(p_lngMax, p_DatosList.Count());
    for (qint32 i = 1; i <= lngFilas && !p_DatosList.booVacia(); ++i) {
        try {
            // The next row is always item 1, while i only gives its place on the paper. The
            // reference is good only until the Remove below.
            const Mascara& fila = *p_DatosList.Item(1);
            for (const auto& campo : Campos)
                if (campo->booTabla) campo->ImprimirCampoListado(fila, i, p_lngSalto);
        } catch (...) {
            plataforma::Avisar(plataforma::falloActual().strDescripcion, kTitulo);
        }
        // Outside the try, so that a row that failed is dropped too instead of being printed again
        // in the next place.
        p_DatosList.Remove(1);
    }
}

void clsPagina::ImprimirAnexo(ListaAnexo& p_Datos) {
    try {
        ImprimirPreImpreso();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Imprimir Anexo"));
    }
    // All items go on this one page, however many there are, since each brings its own position.
    while (!p_Datos.booVacia()) {
        try {
            // A new field for each item, so that nothing carries over from the item before.
            clsCampoImpresion campo;
            campo.Pagina = this;
            campo.strPagina = strCodigo;
            campo.ImprimirAnexo(*p_Datos.Item(1));
        } catch (...) {
            plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Imprimir Anexo"));
        }
        // Must run after a failure as well; otherwise the same item would stay in front and the
        // loop would not end.
        p_Datos.Remove(1);
    }
}

// An unreadable form is reported and the samples still print, but an exception from the form step
// ends the test page without a box.
void clsPagina::ImprimirPaginaPrueba() {
    try {
        ImprimirPreImpreso();
        for (const auto& campo : Campos) campo->ImprimirCampoPrueba();
    } catch (...) {
    }
}

// With no printer the picture is not even loaded. An unreadable form does not start a page by
// itself, because impresoraDibujo is called only once the picture is there.
void clsPagina::ImprimirPreImpreso() {
    if (!Procesador) return;
    if (Procesador->impresora()) {
        QString strError;
        const QImage img = Procesador->imgImagen(strRutaPreImpreso(), false, &strError);
        if (img.isNull()) {
            plataforma::Avisar(strError, QStringLiteral("Imprimir Preimpreso"));
        } else {
            plataforma::IImpresora& imp = *Procesador->impresoraDibujo();
            if (!imp.booImagen(img, 0, 0, 0, 0)) plataforma::Avisar(imp.strUltimoError(), QStringLiteral("Imprimir Preimpreso"));
        }
    }
    // Comes after the form so that it shows over it, and runs even when the form could not be
    // printed.
    ImprimirBorrador();
}

// Relies on Procesador being set, which ImprimirPreImpreso checks before calling. An empty path
// turns the watermark off, and faults are dropped so that the fields still print.
void clsPagina::ImprimirBorrador() {
    try {
        const QString strBorrador = plataforma::strRecortar(Procesador->strBorradorWMF());
        if (strBorrador.isEmpty() || !Procesador->impresora()) return;
        // The picture's white lets the form show through, as painting it ANDed with the page did.
        const QImage img = Procesador->imgImagen(strBorrador, true);
        if (!img.isNull()) {
            for (const auto& pos : kPosicionesBorrador)
                Procesador->impresoraDibujo()->booImagen(img, pos[0], pos[1], 0, 0);
        }
        // The text is printed even when the picture could not be read. Moving the position to 0, 0
        // does not disturb the fields, which set their own before they draw.
        plataforma::IImpresora& imp = *Procesador->impresoraDibujo();
        imp.FijarX(0);
        imp.FijarY(0);
        imp.booImprimir(kTextoBorrador);
    } catch (...) {
    }
}

}  // namespace gestor_impresion
