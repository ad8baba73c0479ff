// The grid controller: the printed listing of a grid's rows, composed and then printed.
#include "clsControladorGrid.h"

#include "AvisosPantallas.h"
#include "BFG_IMP.h"
#include "BFG_STR.h"
#include "plataforma/Impresora.h"
#include "plataforma/Textos.h"
#include "clsAdaptadorRejilla.h"
#include "clsGestorPantallas.h"

#include <QGuiApplication>

#include <vector>

using plataforma::Moneda;
using plataforma::strMayusculas;
using plataforma::strRecortar;
using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

namespace {

const QString kTituloListado = QStringLiteral("Cargar Grid");
const QString kCincoBlancos = QStringLiteral("     ");

// Codes 3 to 5 give centre and 6 to 8 give right; everything else, negative codes included, falls
// back to left. So 4 is centred, 7 goes right, and 1 or 9 goes left.
qint16 intAlineacionListado(qint32 p_lngCodigo) {
    if (p_lngCodigo >= 3 && p_lngCodigo <= 5) return BFG_STR::kAlineacionCentro;
    if (p_lngCodigo >= 6 && p_lngCodigo <= 8) return BFG_STR::kAlineacionDerecha;
    return BFG_STR::kAlineacionIzquierda;
}

// The print job takes the application's title; the pointer shows the wait while the listing is made.
// Both come back as they were, whatever happens.
class EstadoImpresion {
public:
    // The old title is read in the initialiser list, before the body replaces it. The cast gives
    // null when the running application is not a QGuiApplication, and then no cursor is pushed,
    // since override cursors belong to the GUI application. An empty title leaves the current one
    // in place.
    explicit EstadoImpresion(const QString& p_strTitulo)
        : m_strTituloAnterior(QGuiApplication::applicationDisplayName()),
          m_booCursor(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (!p_strTitulo.isEmpty()) QGuiApplication::setApplicationDisplayName(p_strTitulo);
        if (m_booCursor) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~EstadoImpresion() {
        // Override cursors form a stack: this pops the one entry pushed by the constructor, so it
        // must not run when none was pushed.
        if (m_booCursor) QGuiApplication::restoreOverrideCursor();
        QGuiApplication::setApplicationDisplayName(m_strTituloAnterior);
    }
    EstadoImpresion(const EstadoImpresion&) = delete;
    EstadoImpresion& operator=(const EstadoImpresion&) = delete;

private:
    QString m_strTituloAnterior;
    bool m_booCursor;
};

}  // namespace

// Sets up the job title and the printer, has ComponerFlexGrid build the whole listing in memory,
// and only then sends it to the printer. Having no printer ends the job with a notice; a refused
// orientation is reported too, but the listing is still composed and printed.
void clsControladorGrid::ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2, QTableWidget* p_Grid,
                                          const ListaObjetos& p_Datos,
                                          const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                          const QString& p_strObjeto, const QString& p_strIdioma,
                                          const almacen::ListaTextos& p_colTotales, bool p_booHorizontal,
                                          qint32 p_lngTama) {
    const QString strTitulo = strRecortar(p_strTitulo);
    // The second title serves when the first is blank: "  " and "Clientes" name the job
    // "Clientes". Being declared before the printer, this object is destroyed after it, so the
    // title holds until the job is closed and the printer released.
    EstadoImpresion objEstado(!strTitulo.isEmpty() ? strTitulo : strRecortar(p_strTitulo2));

    std::unique_ptr<plataforma::IImpresora> objImpresora = plataforma::ProveedorImpresoras().Crear(QString());
    if (!objImpresora) {
        Avisar(QStringLiteral("No hay ninguna impresora instalada."), kTituloListado);
        return;
    }
    // Before composing: the page is measured in this orientation.
    if (!objImpresora->booFijarOrientacion(p_booHorizontal ? plataforma::Orientacion::Horizontal
                                                           : plataforma::Orientacion::Vertical))
        Avisar(objImpresora->strUltimoError(), kTituloListado);

    // These measures come from the printer that will do the job, so the composition and the
    // printing that follows agree on the page.
    const BFG_IMP::MedidasImpresora objMedidas(*objImpresora);
    const ListadoCompuesto objListado = ComponerFlexGrid(p_strTitulo, p_strTitulo2, p_Grid, p_Datos, p_GestorObjetos,
                                                         p_strObjeto, p_strIdioma, p_colTotales, p_lngTama, objMedidas);
    BFG_IMP::ImprimirListado(*objImpresora, objListado);
    if (!objImpresora->booFinDocumento()) Avisar(objImpresora->strUltimoError(), kTituloListado);
}

// Works in two passes. The first turns the captions and rows into texts while widening the columns
// and adding up the totals; the second justifies those texts and hands them to the composer. They
// cannot be merged, because a column's width is known only after its last row has been read.
ListadoCompuesto clsControladorGrid::ComponerFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2,
                                                      QTableWidget* p_Grid, const ListaObjetos& p_Datos,
                                                      const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                                      const QString& p_strObjeto, const QString& p_strIdioma,
                                                      const almacen::ListaTextos& p_colTotales, qint32 p_lngTama,
                                                      const IMedidasListado& p_Medidas) const {
    const QString strTitulo = strRecortar(p_strTitulo);
    const QString strTitulo2 = strRecortar(p_strTitulo2);

    gestor_objetos::ListaPropiedades colPropiedades;
    p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    const int intPropiedades = colPropiedades.Count();
    // Widths, totals and the later column vectors are all indexed from 0, while the property
    // collection counts from 1; hence the j - 1 throughout. A width starts at the number held for
    // the property and only grows.
    std::vector<qint32> vecAnchos(intPropiedades);
    std::vector<Moneda> vecTotales(intPropiedades);
    std::vector<QStringList> vecLineas;
    QStringList lstCabecera;
    for (int j = 1; j <= intPropiedades; ++j) {
        vecAnchos[j - 1] = p_GestorObjetos.lngNumero(p_strObjeto, *colPropiedades.Item(j));
        lstCabecera.append(p_GestorObjetos.strDescripcion(p_strObjeto, *colPropiedades.Item(j), p_strIdioma));
    }
    // The captions take index 0, so the rows that follow sit at 1, 2, 3 and their index doubles as
    // the printed row number.
    vecLineas.push_back(lstCabecera);

    // The rows are rendered as the grid shows them.
    std::shared_ptr<clsInterfazPantalla> objPantalla;
    if (m_GestorPantallas) {
        if (const std::shared_ptr<clsInterfazPantalla>* pp = m_GestorPantallas->Interfaces().Item(m_strItem)) objPantalla = *pp;
    }
    // Without a screen the listing goes on: each row keeps its numbered line, with empty texts.
    if (!objPantalla) Avisar(strNoExistePantalla(m_strItem), kTituloListado);
    const gestor_objetos::clsgestorObjetos& objGestor = m_GestorObjetos ? *m_GestorObjetos : p_GestorObjetos;
    // Stands in when there is no screen manager. It is declared at function level because the
    // reference below may be bound to it until the totals are written.
    const conversiones::FuncConversionYColecciones objConversionPropia;
    const conversiones::FuncConversionYColecciones& objConversion = m_GestorPantallas ? m_GestorPantallas->Conversion() : objConversionPropia;
    // Limits the missing-text notice to one per listing; otherwise a screen lacking one property
    // would raise it for every row.
    bool booTextoQueFalta = false;

    for (const std::shared_ptr<gestor_objetos::ObjetoMemoria>& objFila : p_Datos) {
        ListaValoresListado colTextos;
        // A null row object skips the rendering but still adds a line of empty texts, so the
        // numbering keeps to the positions in the collection.
        if (objPantalla && objFila) {
            gestor_objetos::ConjuntoValores colFila;
            colFila.Add(objFila, m_strItem);
            objPantalla->MEM_LIST(colFila, objGestor, m_GestorPantallas, p_strIdioma, &colTextos);
        }
        QStringList lstTextos;
        for (int j = 1; j <= intPropiedades; ++j) {
            const QString* pTexto = colTextos.Item(j);
            if (!pTexto && !booTextoQueFalta && objPantalla) {
                Avisar(QStringLiteral("La pantalla '") + m_strItem + QStringLiteral("' no da texto para la propiedad '") +
                           *colPropiedades.Item(j) + QStringLiteral("'."),
                       kTituloListado);
                booTextoQueFalta = true;
            }
            const QString strTexto = pTexto ? *pTexto : QString();
            lstTextos.append(strTexto);
            // Row texts widen the column, captions do not: with a starting width of 10, a text of
            // 14 characters makes it 14 and one of 6 leaves it at 10.
            vecAnchos[j - 1] = std::max<qint32>(vecAnchos[j - 1], strTexto.size());
            const QString strPropiedad = strMayusculas(strRecortar(*colPropiedades.Item(j)));
            // Names match regardless of case and surrounding blanks. The search does not stop at
            // the first match, so a name listed twice adds the value twice.
            for (const QString& strTotal : p_colTotales) {
                if (strMayusculas(strRecortar(strTotal)) != strPropiedad) continue;
                // The amount is read back from the rendered text, not from the row object, so the
                // total is built from what the listing shows.
                const Moneda curValor = objConversion.curPAN_MEM_Currency(strTexto, 2);
                // The running total is both operand and destination. A failed addition is reported
                // as an overflow and the listing continues.
                if (!vecTotales[j - 1].booSumar(curValor, &vecTotales[j - 1]))
                    Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), kTituloListado);
            }
        }
        vecLineas.push_back(lstTextos);
    }

    // Only the columns the grid shows are printed, each fitted to its width with the grid's alignment.
    clsAdaptadorRejilla objRejilla(p_Grid);
    std::vector<bool> vecImpresa(intPropiedades);
    std::vector<qint16> vecAlineacion(intPropiedades);
    for (int j = 0; j < intPropiedades; ++j) {
        // The column count is tested first, so no width is asked for a property beyond the grid's
        // last column. A column of zero width counts as hidden.
        vecImpresa[j] = j < objRejilla.lngCols() && objRejilla.lngColWidth(j) > 0;
        vecAlineacion[j] = intAlineacionListado(objRejilla.lngColAlignment(j));
    }
    // Captions and rows both go through here, which is what keeps them aligned: each printed
    // column takes one blank and then its justified text. An index beyond the list yields an empty
    // text.
    const auto strLinea = [&](const QStringList& p_lstTextos) {
        QString str;
        for (int j = 0; j < intPropiedades; ++j) {
            if (!vecImpresa[j]) continue;
            str += QLatin1Char(' ') + BFG_STR::strJustificar(p_lstTextos.value(j), BFG_STR::kModoTexto, vecAlineacion[j],
                                                             vecAnchos[j]);
        }
        return str;
    };

    BFG_IMP::ComposicionCadenas objComposicion(p_Medidas, p_lngTama);
    const auto anadir = [&](bool p_booNegrita, const QString& p_str) {
        objComposicion.Anadir(p_booNegrita, p_str);
    };
    const QString strCabecera = strLinea(vecLineas.front());
    // The rule is ten characters longer than the captions: five cover the left margin and five
    // extend past the last column. Captions of 40 characters get a rule of 50.
    const QString strRegla(strCabecera.size() + 10, QLatin1Char('-'));
    const auto strTituloCentrado = [&](const QString& p_str) {
        return BFG_STR::strJustificar(strMayusculas(p_str), BFG_STR::kModoTexto, BFG_STR::kAlineacionCentro,
                                      strRegla.size());
    };
    anadir(true, strRegla);
    // The second title is printed only beneath a first one; on its own it names the job but does
    // not appear on the page.
    if (!strTitulo.isEmpty()) {
        anadir(true, QString());
        anadir(true, strTituloCentrado(strTitulo));
        if (!strTitulo2.isEmpty()) {
            anadir(true, QString());
            anadir(true, strTituloCentrado(strTitulo2));
        }
        anadir(true, QString());
    }
    anadir(true, kCincoBlancos + strCabecera);
    anadir(true, strRegla);
    anadir(true, QString());

    // Starts at 1 to skip the captions. The number is justified to four places and the point makes
    // five, matching the blanks put before the captions and the totals: row 7 starts with "   7.".
    for (size_t n = 1; n < vecLineas.size(); ++n) {
        anadir(false, BFG_STR::strJustificar(QString::number(n), BFG_STR::kModoTexto, BFG_STR::kAlineacionDerecha, 4) +
                            QLatin1Char('.') + strLinea(vecLineas[n]));
    }

    // The totals block needs at least one row besides the captions and at least one name to total.
    if (vecLineas.size() > 1 && !p_colTotales.booVacia()) {
        QString strTotales;
        for (int j = 0; j < intPropiedades; ++j) {
            if (!vecImpresa[j]) continue;
            // A zero total is left blank, which also keeps the columns that are not totalled
            // empty. Every printed column still takes its width, so the amounts stay under their
            // own columns.
            const QString strTotal =
                vecTotales[j].booCero() ? QString() : objConversion.strMEM_PAN_Currency(vecTotales[j], true, 2, false);
            strTotales += QLatin1Char(' ') + BFG_STR::strJustificar(strTotal, BFG_STR::kModoTexto,
                                                                    BFG_STR::kAlineacionDerecha, vecAnchos[j]);
        }
        anadir(true, QString());
        anadir(true, strRegla);
        anadir(true, kCincoBlancos + strTotales);
        anadir(true, strRegla);
    }

    return objComposicion.Listado();
}

}  // namespace gestor_pantallas
