/*
 * Loads a page layout from a text file and prints its pages on a printer that is created on first
 * need. booCargar builds the pages with their fields, and the printing methods find a page by code
 * and let it draw. Document and sheet state sits in three flags shared by impresoraDibujo,
 * PedirNuevaPagina and FinalizarDocumento: a requested page starts only at the next drawing. Pages
 * printed one after another stay in one print job until FinalizarDocumento or a change of printer
 * closes it. Failures in printing and loading end as message boxes and do not reach the caller as
 * exceptions. Decoded pictures are kept in a small cache.
 */
#include "ClsProcesadorImpresion.h"

#include "B_Impresion.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace gestor_impresion {

namespace {

const QString kTituloCarga = QStringLiteral("Carga del procesador de impresión");
const QString kTituloDocumento = QStringLiteral("Imprimir Documento");
constexpr int kItemsLinea = 25;
// Pictures kept decoded; the barcode pictures of a run are new files, one set per return.
constexpr qsizetype kImagenesGuardadas = 16;

// Items count from 1. A line without a first item gives the empty text, which is neither "P" nor
// "C", so booCargar passes over it.
QString strTipoRegistro(const ColTextos& p_Datos) {
    const QString* p = p_Datos.Item(1);
    return p ? plataforma::strRecortar(*p).toUpper() : QString();
}

}  // namespace

ClsProcesadorImpresion::ClsProcesadorImpresion()
    : m_objFicheros(std::make_unique<gestor_ficheros::clsProcesadorFicheros>()),
      m_strTitulo(QCoreApplication::applicationName()) {}

ClsProcesadorImpresion::~ClsProcesadorImpresion() { Descargar(); }

// Also runs at the start of booCargar, so a new layout replaces the old one; page pointers
// obtained from Pagina are dangling afterwards.
void ClsProcesadorImpresion::Descargar() {
    // Pages go from the first on; their fields go with them.
    while (!m_colPaginas.empty()) m_colPaginas.erase(m_colPaginas.begin());
}

// --- printer ---------------------------------------------------------------------------------------

plataforma::IImpresora* ClsProcesadorImpresion::impresora() {
    // The empty name is used when no printer has been selected yet. While none is installed the
    // result stays null and the next call tries again, so callers have to test it.
    if (!m_impresora) {
        plataforma::IProveedorImpresoras& proveedor = plataforma::ProveedorImpresoras();
        if (!proveedor.lstImpresoras().isEmpty()) m_impresora = proveedor.Crear(QString());
    }
    return m_impresora.get();
}

// The entry for real drawing: it names the job, starts a page that was asked for and marks the
// sheet as used. Code that only changes settings uses impresora() instead.
plataforma::IImpresora* ClsProcesadorImpresion::impresoraDibujo() {
    plataforma::IImpresora* imp = impresora();
    if (!imp) return nullptr;
    // The job name is set once per document, so a title changed while the document is open has no
    // effect until FinalizarDocumento has cleared the flag.
    if (!m_booDocumento) {
        imp->FijarNombreTrabajo(m_strTitulo);
        m_booDocumento = true;
    }
    // The request is cleared before the page starts, so it is honoured once; the printer is
    // prepared again because the new sheet begins here and not when it was requested.
    if (m_booNuevaPagina) {
        m_booNuevaPagina = false;
        imp->booNuevaPagina();
        B_Impresion::PrepararImpresora(*this);
    }
    m_booDibujado = true;
    return imp;
}

void ClsProcesadorImpresion::PedirNuevaPagina() {
    // A sheet with nothing on it yet needs no new one.
    if (m_booDibujado && m_booDocumento) {
        // Clearing the drawn flag makes a second request in a row do nothing: draw, request,
        // request, draw gives two sheets, not three.
        m_booNuevaPagina = true;
        m_booDibujado = false;
    }
}

// Picks the printer named in m_strImpresora, ignoring case and outer blanks. No installed printer
// gives false without a box; a printer that cannot be created gives false with one.
bool ClsProcesadorImpresion::booSeleccionarImpresora() {
    try {
        plataforma::IProveedorImpresoras& proveedor = plataforma::ProveedorImpresoras();
        const QStringList lstImpresoras = proveedor.lstImpresoras();
        if (lstImpresoras.isEmpty()) return false;
        const QString strBuscada = plataforma::strRecortar(m_strImpresora).toUpper();
        if (!strBuscada.isEmpty()) {
            for (const QString& strNombre : lstImpresoras) {
                if (plataforma::strRecortar(strNombre).toUpper() != strBuscada) continue;
                // Already the current device: it is kept as it is, so its open document goes on.
                if (m_impresora && m_impresora->strNombreDispositivo() == strNombre) return true;
                // The new printer is created before the old document is closed, so a failure here
                // leaves the current printer and its document untouched. Closing must come before
                // the move, which destroys the old printer object.
                std::unique_ptr<plataforma::IImpresora> nueva = proveedor.Crear(strNombre);
                if (!nueva) throw plataforma::ErrorEjecucion(plataforma::fallo::kImpresora);
                if (m_impresora) FinalizarDocumento();
                m_impresora = std::move(nueva);
                return true;
            }
        }
        // No name, or a name of no installed printer: the current one stays.
        if (!impresora()) throw plataforma::ErrorEjecucion(plataforma::fallo::kImpresora);
        return true;
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Error Impresora"));
        return false;
    }
}

namespace {

// The printer's orientation from the original's code; another code is no valid value.
plataforma::Orientacion orientacion(qint32 p_lngOrientacion) {
    if (p_lngOrientacion == static_cast<int>(plataforma::Orientacion::Vertical)) return plataforma::Orientacion::Vertical;
    if (p_lngOrientacion == static_cast<int>(plataforma::Orientacion::Horizontal))
        return plataforma::Orientacion::Horizontal;
    throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
}

}  // namespace

// False only when no printer could be selected. A rejected or invalid orientation shows a box but
// still gives true, so printing goes on with the orientation the printer has.
bool ClsProcesadorImpresion::booInicializarImpresora() {
    if (!booSeleccionarImpresora()) return false;
    try {
        B_Impresion::PrepararImpresora(*this);
        // Not null here: booSeleccionarImpresora gives true only when a current printer exists.
        plataforma::IImpresora* imp = impresora();
        if (!imp->booFijarOrientacion(orientacion(m_lngOrientacion)))
            plataforma::Avisar(imp->strUltimoError(), QStringLiteral("Inicializar Impresora"));
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Inicializar Impresora"));
    }
    return true;
}

// Applies the orientation to the current printer without looking at m_strImpresora; no printer at
// all is reported as a printer failure.
void ClsProcesadorImpresion::EstablecerOrientacion() {
    const QString kTitulo = QStringLiteral("Establecer Orientación");
    try {
        plataforma::IImpresora* imp = impresora();
        if (!imp) throw plataforma::ErrorEjecucion(plataforma::fallo::kImpresora);
        if (!imp->booFijarOrientacion(orientacion(m_lngOrientacion))) plataforma::Avisar(imp->strUltimoError(), kTitulo);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTitulo);
    }
}

// Resets the three flags even without a printer. A page request still pending is dropped, so the
// NuevaPagina after the last page leaves no blank sheet at the end.
void ClsProcesadorImpresion::FinalizarDocumento() {
    if (m_impresora) m_impresora->booFinDocumento();
    m_booDocumento = false;
    m_booDibujado = false;
    m_booNuevaPagina = false;
}

// --- printing ----------------------------------------------------------------------------------------

clsPagina* ClsProcesadorImpresion::Pagina(const QString& p_strCodigo) const {
    for (const auto& pagina : m_colPaginas)
        if (pagina->strCodigo.compare(p_strCodigo, Qt::CaseInsensitive) == 0) return pagina.get();
    return nullptr;
}

// An unknown code shows two boxes, the general failure under the caller's title and then the code
// that was sought, and gives null; callers just return or skip the printing.
clsPagina* ClsProcesadorImpresion::PaginaParaImprimir(const QString& p_strCodigo, const QString& p_strTitulo) const {
    clsPagina* pagina = Pagina(p_strCodigo);
    if (!pagina) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), p_strTitulo);
        plataforma::Avisar(QStringLiteral("No se encuentra la página cuyo código es '") + p_strCodigo + QLatin1Char('\''),
                           QString());
    }
    return pagina;
}

// Unlike the other printing methods, this one selects the printer itself and closes the document
// at the end, so the trial page is a job of its own.
void ClsProcesadorImpresion::ImprimirDePrueba(const QString& p_strPagina) {
    const QString kTitulo = QStringLiteral("Impresion de prueba");
    clsPagina* pagina = PaginaParaImprimir(p_strPagina, kTitulo);
    if (!pagina) return;
    try {
        if (!booInicializarImpresora()) return;
        pagina->ImprimirPaginaPrueba();
        FinalizarDocumento();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTitulo);
    }
}

// The next page is requested only after the annex has printed; a failure goes straight to the box
// and requests none.
void ClsProcesadorImpresion::COL_ImprimirAnexo(ListaAnexo& p_Datos, const QString& p_strPagina) {
    clsPagina* pagina = PaginaParaImprimir(p_strPagina, kTituloDocumento);
    if (!pagina) return;
    try {
        pagina->ImprimirAnexo(p_Datos);
        B_Impresion::NuevaPagina(*this);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTituloDocumento);
    }
}

void ClsProcesadorImpresion::ImprimirPagina(const Mascara& p_Datos, const QString& p_strPagina,
                                            const QString& p_strTitulo, bool p_booImprimirSiempre) {
    // The title counts only if this page opens the document. Restoring it afterwards works even
    // when printing fails, because MAC_ImprimirPagina catches the failure.
    const QString strAnterior = m_strTitulo;
    m_strTitulo = p_strTitulo;
    MAC_ImprimirPagina(p_Datos, p_strPagina, p_booImprimirSiempre);
    m_strTitulo = strAnterior;
}

// Requests no new page afterwards, so what is drawn next lands on the same sheet unless the caller
// asks for another.
void ClsProcesadorImpresion::MAC_ImprimirPagina(const Mascara& p_Datos, const QString& p_strPagina,
                                                bool p_booImprimirSiempre) {
    clsPagina* pagina = PaginaParaImprimir(p_strPagina, kTituloDocumento);
    if (!pagina) return;
    try {
        pagina->ImprimirPag(p_Datos, p_booImprimirSiempre);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTituloDocumento);
    }
}

void ClsProcesadorImpresion::MAC_ImprimirListado(const Mascara& p_Datos, ListaFilas& p_DatosLista,
                                                 const QString& p_strPagina, qint32 p_lngMax,
                                                 const QString& p_strTitulo, qint32 p_lngSalto) {
    const QString strAnterior = m_strTitulo;
    m_strTitulo = p_strTitulo;
    if (clsPagina* pagina = PaginaParaImprimir(p_strPagina, kTituloDocumento)) {
        try {
            // Checked before the division below; zero or negative rows per page is reported as a
            // division by zero.
            if (p_lngMax < 1) throw plataforma::ErrorEjecucion(plataforma::fallo::kDivisionPorCero);
            const qint32 lngFilas = p_DatosLista.Count();
            // Rounds up: 7 rows at 3 per page give 2 full pages plus 1, so 3. An empty list gives
            // 0 pages and nothing is printed.
            const qint32 lngPaginas = lngFilas / p_lngMax + (lngFilas % p_lngMax != 0 ? 1 : 0);
            // More than 32767 pages is refused before the first one is drawn.
            if (lngPaginas > std::numeric_limits<qint16>::max())
                throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
            // The page count was fixed before the loop, and each pass hands over the same list
            // without a page index. Every pass asks for a new page, the last included, so whatever
            // is drawn next starts on a fresh sheet.
            for (qint32 i = 0; i < lngPaginas; ++i) {
                pagina->ImprimirListado(p_Datos, p_DatosLista, p_lngMax, p_lngSalto);
                B_Impresion::NuevaPagina(*this);
            }
        } catch (...) {
            plataforma::Avisar(plataforma::falloActual().strDescripcion, kTituloDocumento);
        }
    }
    m_strTitulo = strAnterior;
}

// --- settings ----------------------------------------------------------------------------------------

void ClsProcesadorImpresion::strImpresora(const QString& p_str) { m_strImpresora = plataforma::strRecortar(p_str); }

void ClsProcesadorImpresion::TipoLetra(const QString& p_str) { m_strTipoLetra = plataforma::strRecortar(p_str); }

// The fallback is applied on reading, so the stored name stays empty when none was given.
QString ClsProcesadorImpresion::strTipoLetra() const {
    return m_strTipoLetra.isEmpty() ? QStringLiteral("COURIER") : m_strTipoLetra;
}

// Empty text resets the size to 0, while text that is no number in the regional format keeps the
// previous size.
void ClsProcesadorImpresion::TamañoLetra(const QString& p_str) {
    if (p_str.isEmpty()) {
        m_dblTamanoLetra = 0;
        return;
    }
    double dbl = 0;
    if (plataforma::regional::booLeerNumero(p_str, &dbl)) m_dblTamanoLetra = dbl;
}

// Follows the same rule as the letter size: empty gives 0, and text that lngEntero rejects, such
// as "2.5", silently keeps the previous count.
void ClsProcesadorImpresion::Copias(const QString& p_str) {
    if (p_str.isEmpty()) {
        m_lngCopias = 0;
        return;
    }
    try {
        m_lngCopias = B_Impresion::lngEntero(p_str);
    } catch (...) {
    }
}

void ClsProcesadorImpresion::strRutaArchivo(const QString& p_str) { m_strRutaArchivo = plataforma::strRecortar(p_str); }

// --- layout views ------------------------------------------------------------------------------------

qint32 ClsProcesadorImpresion::lngNumCampos(const QString& p_strCodigo) const {
    const clsPagina* pagina = Pagina(p_strCodigo);
    return pagina ? static_cast<qint32>(pagina->Campos.size()) : 0;
}

// Pages count from 1 here and from 0 in the container. A number out of range shows a box, whereas
// strCodigoPagina answers it with the empty text alone.
QString ClsProcesadorImpresion::strPaginaGrid(qint16 p_intPagina) const {
    if (p_intPagina < 1 || p_intPagina > lngNumPaginas()) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kSubindice), QStringLiteral("Grid Página"));
        return QString();
    }
    return m_colPaginas[p_intPagina - 1]->strPropiedadesGrid();
}

QString ClsProcesadorImpresion::strCamposGrid(const QString& p_strPagina, qint32 p_lngNumCampo) const {
    const clsPagina* pagina = Pagina(p_strPagina);
    if (!pagina) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Grid Campos"));
        return QString();
    }
    return pagina->strPropiedadesCampos(p_lngNumCampo);
}

QString ClsProcesadorImpresion::strCodigoPagina(qint16 p_intPagina) const {
    if (p_intPagina < 1 || p_intPagina > lngNumPaginas()) return QString();
    return m_colPaginas[p_intPagina - 1]->strCodigo;
}

// --- loading -----------------------------------------------------------------------------------------

bool ClsProcesadorImpresion::booCargar(const QString& p_strFichero) {
    // The old pages go before the file is even looked at, so a failed load never leaves the
    // previous layout; pages read before a bad line do remain.
    Descargar();
    const QString strRuta = plataforma::strRutaLocal(plataforma::strRecortar(p_strFichero));
    QFile fic(strRuta);
    if (strRuta.isEmpty() || !QFileInfo(strRuta).isFile()) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado), kTituloCarga);
        return false;
    }
    if (!fic.open(QIODevice::ReadOnly)) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kAccesoFichero), kTituloCarga);
        return false;
    }
    const QByteArray bytTexto = fic.readAll();
    // readAll gives back what it could read even when it fails, so the error state has to be
    // checked before a truncated layout is taken as complete.
    if (fic.error() != QFileDevice::NoError) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kAccesoFichero), kTituloCarga);
        return false;
    }
    fic.close();

    // Order matters in the file: a "P" line opens a page and each following "C" line adds a field
    // to the latest page. Lines of other types are passed over.
    for (const QString& strLinea : plataforma::strDe1252(bytTexto).split(QLatin1Char('\n'))) {
        ColTextos colItems;
        m_objFicheros->booDescomponerRegistro(strLinea, colItems, m_strSeparadorFicheroCarga, kItemsLinea);
        const QString strTipo = strTipoRegistro(colItems);
        if (strTipo == QLatin1String("P")) {
            auto pagina = std::make_unique<clsPagina>();
            pagina->AsignarPropiedades(colItems);
            // A plain pointer back to this object, which owns the page; it holds because the pages
            // are destroyed no later than the processor.
            pagina->Procesador = this;
            // The lookup ignores case, so codes "A1" and "a1" clash. The new page is not in the
            // list yet and therefore cannot find itself.
            if (Pagina(pagina->strCodigo)) {
                plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), kTituloCarga);
                return false;
            }
            m_colPaginas.push_back(std::move(pagina));
        } else if (strTipo == QLatin1String("C")) {
            // A field before the first page has nothing to belong to and stops the load.
            if (m_colPaginas.empty()) {
                plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kSubindice), kTituloCarga);
                return false;
            }
            clsPagina& pagina = *m_colPaginas.back();
            auto campo = std::make_unique<clsCampoImpresion>();
            campo->AsignarPropiedades(colItems);
            // The field repeats the code of its page as a check. This comparison is
            // case-sensitive, unlike the one in Pagina, so "a1" under page "A1" is rejected.
            if (campo->strPagina != pagina.strCodigo) {
                plataforma::MsgBox(QStringLiteral("El Campo tiene codigo del tipo no coincidente '") +
                                       campo->strDescripcion + QStringLiteral(" a la Pagina'"),
                                   plataforma::Icono::Ninguno);
                return false;
            }
            pagina.AgregarCampo(std::move(campo));
        }
    }
    return true;
}

// --- pictures ----------------------------------------------------------------------------------------

QImage ClsProcesadorImpresion::imgImagen(const QString& p_strFichero, bool p_booBlancoTransparente,
                                         QString* p_strError) {
    // On failure the result is a null image and the reason goes to p_strError when the caller gave
    // one; no box is shown from here. Failures are not cached, so the next call tries the file
    // again.
    const QString strRuta = plataforma::strRutaLocal(plataforma::strRecortar(p_strFichero));
    const QFileInfo fi(strRuta);
    if (strRuta.isEmpty() || !fi.isFile()) {
        if (p_strError) *p_strError = plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado);
        return {};
    }
    // The prefix keeps the plain and the transparent version of one file as separate entries,
    // since their pixels differ.
    const QString strClave = (p_booBlancoTransparente ? QStringLiteral("T|") : QStringLiteral("N|")) + fi.absoluteFilePath();
    const auto it = m_hshImagenes.constFind(strClave);
    // A kept picture counts only while the file's modification time and size are unchanged; a file
    // rewritten under the same name is decoded again.
    if (it != m_hshImagenes.constEnd() && it->fecModificacion == fi.lastModified() && it->lngTamano == fi.size())
        return it->img;

    QImage img = plataforma::imgLeerImagen(strRuta);
    if (img.isNull()) {
        if (p_strError) *p_strError = plataforma::strFallo(plataforma::fallo::kImagen);
        return {};
    }
    if (p_booBlancoTransparente) {
        // The loop below reads each row as 32-bit QRgb values, which needs this format whatever
        // the file's own depth was.
        img = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            QRgb* pFila = reinterpret_cast<QRgb*>(img.scanLine(y));
            // The mask leaves out alpha, so white of any opacity becomes 0, fully transparent.
            // Only exact white matches: 0xFFFEFFFF stays as it is.
            for (int x = 0; x < img.width(); ++x)
                if ((pFila[x] & 0x00FFFFFFu) == 0x00FFFFFFu) pFila[x] = 0;
        }
    }
    // With 16 pictures kept, the next one stored empties the whole cache first and is then alone
    // in it. Images already handed out stay valid, because QImage shares its pixel data by
    // reference count.
    if (m_hshImagenes.size() >= kImagenesGuardadas) m_hshImagenes.clear();
    m_hshImagenes.insert(strClave, ImagenGuardada{fi.lastModified(), fi.size(), img});
    return img;
}

}  // namespace gestor_impresion
