#pragma once

#include "documentos/B_Utilidades_Comun.h"
#include "documentos/FInformes.h"

#include <QString>

#include <memory>

namespace plataforma {
class IImpresora;
}

namespace documentos {

class ImpresoraActual;

// A small report printed straight on the printer in a fixed-pitch font, page by page: a heading repeated
// on every page (title, subtitle, header lines), a body and a footer at a fixed place (a rule, then the
// date and the page number and total, or strLineaPie). The body is a free text word-wrapped to the
// page's width (text mode) or rows in fixed-width columns closed by a totals line (column mode). One
// engine makes one print job.
class clsInformeBase {
public:
    // The library's current printer, which an empty strImpresora prints on and a matching one replaces;
    // nullptr: the platform's default printer.
    explicit clsInformeBase(ImpresoraActual* p_ImpresoraActual = nullptr);
    ~clsInformeBase();
    clsInformeBase(const clsInformeBase&) = delete;
    clsInformeBase& operator=(const clsInformeBase&) = delete;

    QString strTitulo;
    QString strSubTitulo;
    QString Literal_Total;
    // The column that shows Literal_Total in the totals line; 0: the first column that is not totalled,
    // whose number the engine leaves here.
    qint16 Pos_Total = 0;
    // Printed in every footer in place of the date and the page number.
    QString strLineaPie;
    // 1 portrait, 2 landscape.
    qint32 Orientacion = 1;
    bool ModoTexto = false;
    // Lines separated by CR LF; the caller ends the text with a CR.
    QString m_Texto;
    // "EUS" gives the Basque footer.
    QString strIdioma;
    // Empty: the current printer.
    QString strImpresora;

    // The rows of column mode; the engine reads the caller's collection, which must outlive Inicializar.
    void Datos(const B_Utilidades_Comun::ListaFilasInforme& p_colDatos) { m_colDatos = &p_colDatos; }
    // Prints the report.
    void Inicializar();
    void AddCol(const QString& p_strTitulo, qint16 p_intAncho, qint32 p_Alin, qint32 p_Tipo, qint32 p_Alin_Tit,
                bool p_booTotal);
    void AddLineaCabecera();
    void AddItemCabecera(const QString& p_strValor, qint16 p_intTama);

    // The number of pages Inicializar prints with the present settings (at least 1 in text mode, 0 in
    // column mode without rows): the footers' page total.
    qint16 intNumPaginas() const;

private:
    bool LanzarInforme();
    bool LanzarTexto();
    void ImprimirCabecera();
    void ImprimirFila(const B_Utilidades_Comun::FilaInforme& p_Fila, bool p_booSeparador);
    void ImprimirPie(qint16 p_intPagina, qint16 p_intPaginas);
    void ImprimirLineaTexto(QString& p_strResto, qint16 p_intAncho);
    // Adds to p_intLineas the lines ImprimirLineaTexto prints for the text.
    void CalcularNumLineas(const QString& p_strTexto, qint16 p_intAncho, qint32& p_intLineas) const;
    bool booSeleccionarImpresora();
    // The end of the job; a printer that failed on the way shows its reason under p_strTitulo.
    bool booFinalizar(const QString& p_strTitulo);
    qint16 intAnchoTexto() const;
    qint32 intLineasPaginaOrientacion() const;

    ImpresoraActual* m_ImpresoraActual;
    std::unique_ptr<plataforma::IImpresora> m_Impresora;
    const B_Utilidades_Comun::ListaFilasInforme* m_colDatos = nullptr;
    B_Utilidades_Comun::ListaColumnas colColumnas;
    FInformes::ListaLineasCabecera colLineasCabecera;
    qint32 intNumFilas = 0;
    qint32 intLineasPagina = 65;
};

}  // namespace documentos
