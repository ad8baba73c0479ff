/*
 * Prints a report page by page on a printer object that exists only while Inicializar runs.
 * Inicializar picks the printer, sets the orientation and the page length, then hands over to
 * LanzarTexto or LanzarInforme. Both count the body lines used, and before a line or row that
 * finds the page full they print the footer, start a page and repeat the heading. The page total
 * in the footers comes from intNumPaginas, which repeats the same line arithmetic without
 * printing, so the count and the printing loops must change together. Columns, header lines and
 * data have to be in place before Inicializar is called.
 */
#include "documentos/clsInformeBase.h"

#include "documentos/ImpresoraActual.h"
#include "gestor_pantallas/BFG_IMP.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/Textos.h"

#include <QGuiApplication>

namespace documentos {

namespace BUC = B_Utilidades_Comun;
using gestor_pantallas::BFG_IMP::ImprimirCadena;

namespace {

constexpr qint32 kTamanoVacia = 9;
constexpr qint32 kTamanoTitulo = 16;
constexpr qint32 kTamanoSubtitulo = 12;
constexpr qint32 kTamanoCabecera = 9;
// Column titles and rows share one size because both are aligned by counting characters; with
// different sizes the titles would drift away from their columns.
constexpr qint32 kTamanoTitulosColumna = 8;
constexpr qint32 kTamanoFila = 8;
constexpr qint32 kTamanoTexto = 9;
constexpr qint32 kTamanoPie = 9;

// The next line of a text and what is left of it: up to the first CR within the width (the character
// after it is its line feed and goes too), else up to and with the last blank within it, else the
// width's characters.
QString strCortarLinea(QString& p_strResto, qint16 p_intAncho) {
    // A width below 1 counts as 1, so that each call takes at least one character from a non-empty
    // text and the callers' loops end.
    const qsizetype lngAncho = p_intAncho < 1 ? 1 : p_intAncho;
    const QString strCabeza = p_strResto.left(lngAncho);
    // A CR wins over the blanks to its left. It also keeps the last words together: with width 9,
    // "uno dos" alone would be cut into "uno " and "dos", while "uno dos" followed by a CR comes
    // out whole.
    const qsizetype lngRetorno = strCabeza.indexOf(QLatin1Char('\r'));
    if (lngRetorno >= 0) {
        const QString strLinea = strCabeza.left(lngRetorno);
        // Asking for text beyond the end gives an empty one, so a final CR without its line feed
        // ends the callers' loops as well.
        p_strResto = p_strResto.mid(lngRetorno + 2);
        return strLinea;
    }
    // With width 9, "uno dos tres" has the head "uno dos t" with its last blank at 7: the line is
    // "uno dos " and "tres" stays for the next call.
    const qsizetype lngBlanco = strCabeza.lastIndexOf(QLatin1Char(' '));
    if (lngBlanco >= 0) {
        p_strResto = p_strResto.mid(lngBlanco + 1);
        return strCabeza.left(lngBlanco + 1);
    }
    p_strResto = p_strResto.mid(lngAncho);
    return strCabeza;
}

void Avisar(const QString& p_strTexto, const QString& p_strTitulo) {
    plataforma::MsgBox(p_strTexto, plataforma::Icono::Informacion, p_strTitulo);
}

}  // namespace

clsInformeBase::clsInformeBase(ImpresoraActual* p_ImpresoraActual) : m_ImpresoraActual(p_ImpresoraActual) {}

clsInformeBase::~clsInformeBase() = default;

void clsInformeBase::AddCol(const QString& p_strTitulo, qint16 p_intAncho, qint32 p_Alin, qint32 p_Tipo,
                            qint32 p_Alin_Tit, bool p_booTotal) {
    BUC::AgregarColumna(p_strTitulo, p_intAncho, p_Alin, p_Tipo, p_Alin_Tit, p_booTotal, colColumnas, false);
}

void clsInformeBase::AddLineaCabecera() { FInformes::AgregarLineaCabecera(colLineasCabecera); }

void clsInformeBase::AddItemCabecera(const QString& p_strValor, qint16 p_intTama) {
    FInformes::AgregarItemCabecera(p_strValor, p_intTama, colLineasCabecera);
}

qint16 clsInformeBase::intAnchoTexto() const { return Orientacion == 1 ? 100 : 130; }

// Counts body lines only; the heading and the footer are not part of it. An orientation other than
// 1 or 2 would get 65 lines here, but Inicializar turns it away before printing.
qint32 clsInformeBase::intLineasPaginaOrientacion() const { return Orientacion == 2 ? 40 : 65; }

qint16 clsInformeBase::intNumPaginas() const {
    const qint32 intLineas = intLineasPaginaOrientacion();
    if (ModoTexto) {
        qint32 intTotal = 0;
        // CalcularNumLineas adds to intTotal, which therefore starts at 0. In portrait, 130 lines
        // give (130 + 64) / 65 = 2 pages and 131 lines give 3.
        CalcularNumLineas(m_Texto, intAnchoTexto(), intTotal);
        // A new page starts only before a line that finds the page full; an empty text prints page 1.
        return static_cast<qint16>(intTotal <= 0 ? 1 : (intTotal + intLineas - 1) / intLineas);
    }
    const qint32 intFilas = m_colDatos ? static_cast<qint32>(m_colDatos->size()) : 0;
    if (intFilas <= 0) return 0;
    // Each row takes two lines (the row and its separator) and a row starts a page when the page has
    // no line left.
    const qint32 intFilasPagina = (intLineas + 1) / 2;
    // In portrait (65 + 1) / 2 = 33 rows fit, since the 33rd finds 64 lines used; 34 rows give (34
    // + 32) / 33 = 2 pages. In landscape 20 rows fit.
    return static_cast<qint16>((intFilas + intFilasPagina - 1) / intFilasPagina);
}

// Once a printer is chosen, each return resets m_Impresora, so the printer object is not kept
// between calls. The results of the two Lanzar methods are not needed here, because booFinalizar
// has already shown a failed job.
void clsInformeBase::Inicializar() {
    if (!booSeleccionarImpresora()) return;
    plataforma::Orientacion orientacion;
    if (Orientacion == 1) {
        orientacion = plataforma::Orientacion::Vertical;
    } else if (Orientacion == 2) {
        orientacion = plataforma::Orientacion::Horizontal;
    } else {
        Avisar(QStringLiteral("El valor de la propiedad no es válido"), QStringLiteral("Inicializar Informe"));
        m_Impresora.reset();
        return;
    }
    if (!m_Impresora->booFijarOrientacion(orientacion)) {
        Avisar(m_Impresora->strUltimoError(), QStringLiteral("Inicializar Informe"));
        m_Impresora.reset();
        return;
    }
    intLineasPagina = intLineasPaginaOrientacion();
    if (ModoTexto)
        LanzarTexto();
    else
        LanzarInforme();
    m_Impresora.reset();
}

// Leaves m_Impresora set when it returns true. A system without printers gives false with no
// message, while a printer that cannot be created is reported.
bool clsInformeBase::booSeleccionarImpresora() {
    plataforma::IProveedorImpresoras& proveedor = plataforma::ProveedorImpresoras();
    const QStringList lstImpresoras = proveedor.lstImpresoras();
    if (lstImpresoras.isEmpty()) return false;
    QString strActual = m_ImpresoraActual ? m_ImpresoraActual->strDispositivo() : proveedor.strPredeterminada();
    const QString strBuscada = plataforma::strMayusculas(plataforma::strRecortar(strImpresora));
    if (!strBuscada.isEmpty()) {
        for (const QString& str : lstImpresoras) {
            // Both names go through strRecortar and strMayusculas for the comparison, but the
            // printer list's own spelling is the one used. A match also becomes the library's
            // current printer, beyond this report; a name that matches nothing leaves strActual as
            // it was.
            if (plataforma::strMayusculas(plataforma::strRecortar(str)) != strBuscada) continue;
            strActual = str;
            if (m_ImpresoraActual) m_ImpresoraActual->Fijar(str);
            break;
        }
    }
    m_Impresora = proveedor.Crear(strActual);
    if (!m_Impresora) {
        Avisar(QStringLiteral("No se encuentra la impresora '") + strActual + QStringLiteral("'."),
               QStringLiteral("Error Impresora"));
        return false;
    }
    // The report's title and subtitle name the print job, and so the PDF device's file: the additional
    // pages of each document and text tell themselves apart. A report without them takes the
    // application's title, as the library's other listings do.
    QStringList lstNombre;
    for (const QString& str : {strTitulo, strSubTitulo})
        if (!plataforma::strRecortar(str).isEmpty()) lstNombre << plataforma::strRecortar(str);
    m_Impresora->FijarNombreTrabajo(lstNombre.isEmpty() ? QGuiApplication::applicationDisplayName()
                                                        : lstNombre.join(QStringLiteral(" - ")));
    return true;
}

bool clsInformeBase::booFinalizar(const QString& p_strTitulo) {
    const bool booFin = m_Impresora->booFinDocumento();
    // A line that could not be printed (a PDF that cannot be written) leaves its reason behind.
    if (booFin && m_Impresora->strUltimoError().isEmpty()) return true;
    Avisar(m_Impresora->strUltimoError(), p_strTitulo);
    return false;
}

// Runs for page 1 and again after each booNuevaPagina. Its lines are not charged to intUsadas: the
// body counts from 0 below it.
void clsInformeBase::ImprimirCabecera() {
    plataforma::IImpresora& imp = *m_Impresora;
    FInformes::ImprimirLineasBlanco(imp, 1);
    ImprimirCadena(imp, true, strTitulo, kTamanoTitulo);
    FInformes::ImprimirLineasBlanco(imp, 1);
    ImprimirCadena(imp, true, strSubTitulo, kTamanoSubtitulo);
    FInformes::ImprimirLineasBlanco(imp, 1);
    for (const FInformes::LineaCabecera& linea : colLineasCabecera) {
        QString strLinea;
        for (const FInformes::ItemCabecera& item : linea)
            strLinea += BUC::strJustificar(item.VAL, BUC::kTipoTexto, BUC::kAlinIzquierda, item.TAM) + QLatin1Char(' ');
        ImprimirCadena(imp, true, strLinea, kTamanoCabecera);
        FInformes::ImprimirLineasBlanco(imp, 1);
    }
    if (ModoTexto) {
        FInformes::ImprimirRaya(imp);
        FInformes::ImprimirLineasBlanco(imp, 1);
        return;
    }
    FInformes::ImprimirLineasBlanco(imp, 2);
    // Each title takes ANCHO characters plus one blank, just as ImprimirFila builds its cells, so
    // that both line up.
    QString strTitulos;
    for (const BUC::ColumnaInforme& col : colColumnas)
        strTitulos += BUC::strJustificar(col.TITULO, BUC::kTipoTexto, col.ALINTIT, col.ANCHO) + QLatin1Char(' ');
    ImprimirCadena(imp, true, strTitulos, kTamanoTitulosColumna);
    FInformes::ImprimirRaya(imp);
}

bool clsInformeBase::LanzarTexto() {
    ImprimirCabecera();
    const qint16 intAncho = intAnchoTexto();
    const qint16 intPaginas = intNumPaginas();
    qint16 intPagina = 1;
    qint32 intUsadas = 0;
    QString strResto = m_Texto;
    while (!strResto.isEmpty()) {
        // The check comes before the line and not after it, so a text that fills its page exactly,
        // 65 lines in portrait, does not bring out an empty second page.
        if (intUsadas >= intLineasPagina) {
            ImprimirPie(intPagina, intPaginas);
            m_Impresora->booNuevaPagina();
            ImprimirCabecera();
            intUsadas = 0;
            ++intPagina;
        }
        ImprimirLineaTexto(strResto, intAncho);
        ++intUsadas;
    }
    // Ten lines in portrait leave 65 - 10 - 2 = 53 blank lines to print; with two lines or fewer
    // left there is no filler.
    const qint32 intRelleno = intLineasPagina - intUsadas - 2;
    if (intRelleno > 0) FInformes::ImprimirLineasBlanco(*m_Impresora, static_cast<qint16>(intRelleno));
    ImprimirPie(intPagina, intPaginas);
    return booFinalizar(QStringLiteral("Lanzar Texto"));
}

// Cuts the printed line off p_strResto itself, which is how the loop in LanzarTexto moves on.
void clsInformeBase::ImprimirLineaTexto(QString& p_strResto, qint16 p_intAncho) {
    ImprimirCadena(*m_Impresora, false, strCortarLinea(p_strResto, p_intAncho), kTamanoTexto);
}

// Works on a copy with the same strCortarLinea as the printing, so for the same width both give
// the same number of lines.
void clsInformeBase::CalcularNumLineas(const QString& p_strTexto, qint16 p_intAncho, qint32& p_intLineas) const {
    QString strResto = p_strTexto;
    while (!strResto.isEmpty()) {
        strCortarLinea(strResto, p_intAncho);
        ++p_intLineas;
    }
}

bool clsInformeBase::LanzarInforme() {
    intNumFilas = m_colDatos ? static_cast<qint32>(m_colDatos->size()) : 0;
    // Without rows there is no heading, no footer and no call to booFinalizar, and this counts as
    // success.
    if (intNumFilas <= 0) return true;
    ImprimirCabecera();
    qint16 intPagina = 1;
    const qint16 intPaginas = intNumPaginas();
    qint32 intUsadas = 0;
    for (const BUC::FilaInforme& fila : *m_colDatos) {
        if (intUsadas >= intLineasPagina) {
            ImprimirPie(intPagina, intPaginas);
            m_Impresora->booNuevaPagina();
            ImprimirCabecera();
            intUsadas = 0;
            ++intPagina;
        }
        ImprimirFila(fila, true);
        intUsadas += 2;
    }
    // ImprimirFila adds up the totals inside colColumnas, so they are complete only after the last
    // row. In portrait, 10 rows use 20 lines and the totals 4, which leaves 65 - 24 - 2 = 39 blank
    // lines.
    FInformes::ImprimirTotales(*m_Impresora, colColumnas, Pos_Total, Literal_Total);
    intUsadas += 4;
    const qint32 intRelleno = intLineasPagina - intUsadas - 2;
    if (intRelleno > 0) FInformes::ImprimirLineasBlanco(*m_Impresora, static_cast<qint16>(intRelleno));
    ImprimirPie(intPagina, intPaginas);
    return booFinalizar(QStringLiteral("Lanzar Informe"));
}

void clsInformeBase::ImprimirFila(const BUC::FilaInforme& p_Fila, bool p_booSeparador) {
    QString strLinea;
    for (qsizetype i = 0; i < static_cast<qsizetype>(colColumnas.size()); ++i) {
        // A reference, because the column's running total changes below; a copy would lose it.
        BUC::ColumnaInforme& col = colColumnas[i];
        // A row with fewer values than columns leaves the missing cells blank.
        const plataforma::Variante valor = i < p_Fila.size() ? p_Fila[i] : plataforma::Variante();
        const QString strCelda = BUC::strFormatearValor(col.TIPO, plataforma::Variante(valor.strTexto()), false);
        strLinea += BUC::strJustificar(strCelda, BUC::kTipoTexto, col.ALIN, col.ANCHO) + QLatin1Char(' ');
        // The total takes the value itself and not the cell's text, so the way the cell is
        // formatted or cut does not alter the sum.
        if (col.TOTCOL && i < p_Fila.size()) {
            plataforma::Moneda cur;
            // A value that is not a number, or a total that would overflow, adds nothing.
            if (valor.booAMoneda(&cur)) col.TOT.booSumar(cur, &col.TOT);
        }
    }
    ImprimirCadena(*m_Impresora, false, strLinea, kTamanoFila);
    if (p_booSeparador) FInformes::ImprimirSeparador(*m_Impresora, 1);
}

void clsInformeBase::ImprimirPie(qint16 p_intPagina, qint16 p_intPaginas) {
    plataforma::IImpresora& imp = *m_Impresora;
    imp.FijarTamanoFuente(kTamanoPie);
    imp.FijarFuente(QStringLiteral("Courier new"));
    imp.FijarNegrita(false);
    // Reads the font back, since the device may have settled on another one. The layout needs a
    // fixed pitch, so Courier is the second choice.
    if (!plataforma::strMayusculas(plataforma::strRecortar(imp.strFuente())).startsWith(QLatin1String("COURIER NEW"))) {
        imp.FijarTamanoFuente(kTamanoPie);
        imp.FijarFuente(QStringLiteral("Courier"));
        imp.FijarNegrita(false);
    }
    QString strRaya;
    // The rule's place is set outright, however much body was printed above it.
    if (Orientacion == 1) {
        strRaya = QString(118, QLatin1Char('_'));
        imp.FijarY(15500);
    } else if (Orientacion == 2) {
        strRaya = QString(150, QLatin1Char('_'));
        imp.FijarY(10500);
    }
    imp.FijarX(100);
    imp.booImprimir(strRaya);

    QString strLinea = strLineaPie;
    // strLineaPie replaces the whole line. Otherwise page 2 of 5 shows the date, a gap of 80
    // blanks in portrait or 125 in landscape, and "Pág. 2 / 5"; "EUS" puts the year first and
    // writes "Orr.".
    if (strLinea.isEmpty()) {
        const QString strHueco(Orientacion == 2 ? 125 : 80, QLatin1Char(' '));
        const QString strNumeros = QString::number(p_intPagina) + QStringLiteral(" / ") + QString::number(p_intPaginas);
        if (strIdioma == QStringLiteral("EUS"))
            strLinea = plataforma::Hoy().toString(QStringLiteral("yyyy/MM/dd")) + strHueco + QStringLiteral("Orr. ") +
                       strNumeros;
        else
            strLinea = plataforma::Hoy().toString(QStringLiteral("dd/MM/yyyy")) + strHueco +
                       QString::fromUtf8("Pág. ") + strNumeros;
    }
    imp.FijarX(100);
    imp.FijarY(Orientacion == 1 ? 15800 : 10800);
    imp.booImprimir(strLinea);
}

}  // namespace documentos
