#pragma once

#include "TiposImpresion.h"
#include "clsPagina.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

namespace plataforma {
class IImpresora;
}
namespace gestor_ficheros {
class clsProcesadorFicheros;
}

namespace gestor_impresion {

// The print engine: loads a print layout (pages of fields over form pictures) and prints its pages
// filled from masks, listings over as many pages as their rows need, annex pages and test pages, on a
// printer of the platform's provider. One instance serves a whole print run.
class ClsProcesadorImpresion {
public:
    ClsProcesadorImpresion();
    ~ClsProcesadorImpresion();
    ClsProcesadorImpresion(const ClsProcesadorImpresion&) = delete;
    ClsProcesadorImpresion& operator=(const ClsProcesadorImpresion&) = delete;

    // --- the component interface, in its order --------------------------------------------------
    QString strSeparadorFicheroCarga() const { return m_strSeparadorFicheroCarga; }
    void strSeparadorFicheroCarga(const QString& p_str) { m_strSeparadorFicheroCarga = p_str; }
    QString strBorradorWMF() const { return m_strBorradorWMF; }
    void strBorradorWMF(const QString& p_str) { m_strBorradorWMF = p_str; }
    // Chooses the printer named by strImpresora and prepares it; false when no printer is installed.
    bool booInicializarImpresora();
    void EstablecerOrientacion();
    // The page's test page as a document of its own.
    void ImprimirDePrueba(const QString& p_strPagina);
    // The page with the annex items, which the list loses, then a new page.
    void COL_ImprimirAnexo(ListaAnexo& p_Datos, const QString& p_strPagina);
    // MAC_ImprimirPagina under the job name p_strTitulo (when the call starts a document).
    void ImprimirPagina(const Mascara& p_Datos, const QString& p_strPagina, const QString& p_strTitulo,
                        bool p_booImprimirSiempre);
    void MAC_ImprimirPagina(const Mascara& p_Datos, const QString& p_strPagina, bool p_booImprimirSiempre);
    // As many listing pages of p_lngMax rows as the row list needs; the list loses the rows printed.
    void MAC_ImprimirListado(const Mascara& p_Datos, ListaFilas& p_DatosLista, const QString& p_strPagina,
                             qint32 p_lngMax, const QString& p_strTitulo, qint32 p_lngSalto);
    void FinalizarDocumento();
    void strImpresora(const QString& p_str);
    QString strImpresora() const { return m_strImpresora; }
    qint32 lngOrientacion() const { return m_lngOrientacion; }
    void lngOrientacion(qint32 p_lng) { m_lngOrientacion = p_lng; }
    void TipoLetra(const QString& p_str);
    QString strTipoLetra() const;
    void TamañoLetra(const QString& p_str);
    double dblTamañoLetra() const { return m_dblTamanoLetra; }
    // Kept; nothing prints copies by it.
    void Copias(const QString& p_str);
    void strRutaArchivo(const QString& p_str);
    QString strRutaArchivo() const { return m_strRutaArchivo; }
    qint32 lngNumPaginas() const { return static_cast<qint32>(m_colPaginas.size()); }
    qint32 lngNumCampos(const QString& p_strCodigo) const;
    QString strPaginaGrid(qint16 p_intPagina) const;
    QString strCamposGrid(const QString& p_strPagina, qint32 p_lngNumCampo) const;
    QString strCodigoPagina(qint16 p_intPagina) const;
    // Loads the layout file, replacing the one held; true when the whole file was read without error.
    bool booCargar(const QString& p_strFichero);

    // --- for the engine's pages and fields -------------------------------------------------------
    qint32 lngCopias() const { return m_lngCopias; }
    // The page of a code (without regard to case); nullptr when it is not loaded.
    clsPagina* Pagina(const QString& p_strCodigo) const;
    // The current printer (the provider's default until one is chosen); nullptr when there is none.
    plataforma::IImpresora* impresora();
    // The current printer ready to draw on: a new page asked for before is started now, and a document
    // that starts gets the current title as its job name.
    plataforma::IImpresora* impresoraDibujo();
    // Asks for a new page; it starts at the next drawing, so that no blank sheet is left behind.
    void PedirNuevaPagina();
    // The picture of a file, read by its content; with p_booBlancoTransparente its white lets what is
    // below show through. Decoded pictures are kept by path and modification time.
    QImage imgImagen(const QString& p_strFichero, bool p_booBlancoTransparente, QString* p_strError = nullptr);

private:
    bool booSeleccionarImpresora();
    clsPagina* PaginaParaImprimir(const QString& p_strCodigo, const QString& p_strTitulo) const;
    void Descargar();

    QString m_strSeparadorFicheroCarga = QStringLiteral("@");
    QString m_strBorradorWMF;
    QString m_strImpresora;
    qint32 m_lngOrientacion = 1;
    QString m_strTipoLetra = QStringLiteral("COURIER NEW");
    double m_dblTamanoLetra = 8;
    qint32 m_lngCopias = 1;
    QString m_strRutaArchivo;
    std::vector<std::unique_ptr<clsPagina>> m_colPaginas;
    std::unique_ptr<gestor_ficheros::clsProcesadorFicheros> m_objFicheros;

    // The title of the print job of the document that starts next.
    QString m_strTitulo;
    std::unique_ptr<plataforma::IImpresora> m_impresora;
    bool m_booDocumento = false;
    bool m_booDibujado = false;
    bool m_booNuevaPagina = false;

    struct ImagenGuardada {
        QDateTime fecModificacion;
        qint64 lngTamano = -1;
        QImage img;
    };
    QHash<QString, ImagenGuardada> m_hshImagenes;
};

}  // namespace gestor_impresion
