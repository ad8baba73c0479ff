// The documents' print layout as the print engine loads it: its eight vital pages with their pictures,
// the text areas of each document with their rows and widths, the sheet counts of the appeal, every
// field inside the sheet and clear of the areas, and a page printed on the PDF device and read back.

#include "impresora_grabadora.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "modimp/lib/gestor_impresion/clsCampoImpresion.h"
#include "modimp/lib/gestor_impresion/clsPagina.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using gestor_impresion::ClsProcesadorImpresion;
using gestor_impresion::clsCampoImpresion;
using gestor_impresion::clsPagina;
using soporte_pruebas::strU;

// QStringLiteral accepts only a literal, so FORMATO_DA and IMAGENES_DA must each expand to a
// quoted string when the tests are built.
const QString kFormato = QStringLiteral(FORMATO_DA);
const QString kImagenes = QStringLiteral(IMAGENES_DA);

// The engine's listing font advances 96 twips a character; the sheet's printable area is the PDF
// device's.
constexpr qint32 kTwipsCaracter = 96;
// Both sizes are in twips, 1440 to the inch, the unit in which the fields give lngPx and lngPy.
constexpr qint32 kAnchoHoja = 11420;
constexpr qint32 kAltoHoja = 16360;

// Finds a field by its number with a linear search and returns the first match, or null when the
// page has none, which the callers turn into a test failure. The pointer is borrowed from the
// page, so it must not outlive the processor that loaded it.
const clsCampoImpresion* Campo(const clsPagina& p_pagina, qint32 p_lngContador) {
    for (const auto& c : p_pagina.Campos)
        if (c->lngContador == p_lngContador) return c.get();
    return nullptr;
}

TEST(FormatoDocumentos, SeCargaEnElMotorConSusOchoPaginasVitales) {
    plataforma::RegistroMensajesEnUso msg;
    ClsProcesadorImpresion objProcesador;
    ASSERT_TRUE(objProcesador.booCargar(kFormato));
    EXPECT_EQ(msg->Count(), 0);
    EXPECT_EQ(objProcesador.lngNumPaginas(), 8);
    objProcesador.strRutaArchivo(kImagenes);
    for (const char* szCodigo : {"1", "11", "2", "12", "3", "13", "4", "14"}) {
        const clsPagina* pPagina = objProcesador.Pagina(strU(szCodigo));
        ASSERT_TRUE(pPagina) << szCodigo;
        EXPECT_TRUE(pPagina->booVital) << szCodigo;
        // Its own picture, of the printable sheet's size.
        const QString strImagen = QDir(kImagenes).filePath(pPagina->strFichero);
        const QImage img = plataforma::imgLeerImagen(strImagen);
        ASSERT_FALSE(img.isNull()) << strImagen.toStdString();
        // dotsPerMeterX times 0.0254 gives dots per inch, so the division turns pixels into inches
        // and 1440 turns those into twips. A picture 2379 pixels wide at 300 dots per inch gives
        // about 11419, inside the 20 twips allowed for rounding.
        EXPECT_NEAR(img.width() * 1440.0 / (img.dotsPerMeterX() * 0.0254), kAnchoHoja, 20) << szCodigo;
        EXPECT_NEAR(img.height() * 1440.0 / (img.dotsPerMeterY() * 0.0254), kAltoHoja, 20) << szCodigo;
        for (const auto& c : pPagina->Campos) {
            EXPECT_GT(c->lngPx, 0);
            // The right edge is the start plus 96 twips for each character. A field of 100
            // characters takes 9600, so it may start at 1820 at the latest to end within 11420.
            EXPECT_LE(c->lngPx + c->lngLongitud * kTwipsCaracter, kAnchoHoja) << szCodigo << " K_" << c->lngContador;
            // One row of 200 twips below the field's top must still end above 15000, so the last
            // position accepted is 14799, well before the sheet's full height.
            EXPECT_LT(c->lngPy + 200, 15000) << szCodigo << " K_" << c->lngContador;
        }
    }
    EXPECT_TRUE(QFile::exists(QDir(kImagenes).filePath(QStringLiteral("BOR.BMP"))));
}

TEST(FormatoDocumentos, AreasDeTextoYHojasAdicionales) {
    ClsProcesadorImpresion objProcesador;
    ASSERT_TRUE(objProcesador.booCargar(kFormato));
    // Each entry names the two pages that share an area, the area's field number, its rows and its
    // width in characters. The rows are not compared with the layout itself; they give the height
    // of the band that must stay free.
    const struct {
        const char* szPaginas[2];
        qint32 lngContador;
        qint32 lngFilas;
        qint32 lngAncho;
    } kAreas[] = {
        {{"1", "11"}, 58, 17, 100}, {{"1", "11"}, 59, 6, 100}, {{"2", "12"}, 26, 17, 100},
        {{"2", "12"}, 27, 6, 100},  {{"3", "13"}, 103, 14, 95}, {{"4", "14"}, 111, 16, 95},
    };
    for (const auto& a : kAreas) {
        for (const char* szPagina : a.szPaginas) {
            SCOPED_TRACE(std::string(szPagina) + " K_" + std::to_string(a.lngContador));
            const clsPagina* pPagina = objProcesador.Pagina(strU(szPagina));
            ASSERT_TRUE(pPagina);
            const clsCampoImpresion* pArea = Campo(*pPagina, a.lngContador);
            ASSERT_TRUE(pArea);
            EXPECT_TRUE(pArea->booTabla);
            EXPECT_EQ(pArea->lngLongitud, a.lngAncho);
            // No other field lies where the area's rows print, 200 twips apart.
            const qint32 lngFin = pArea->lngPy + 200 * a.lngFilas;
            for (const auto& c : pPagina->Campos) {
                if (c.get() == pArea) continue;
                // Only the vertical position counts, so a field beside the area fails too. The
                // band opens 150 twips above the first row: an area of 6 rows at 5000 keeps 4850
                // to 6199 free. Areas on the same page are also checked against each other.
                const bool booDentro = c->lngPy >= pArea->lngPy - 150 && c->lngPy < lngFin;
                EXPECT_FALSE(booDentro) << "K_" << c->lngContador << " at " << c->lngPy;
            }
        }
    }
    // These pages are used without a null check because the loop over kAreas has already asserted
    // that each one exists.
    for (const char* szPagina : {"3", "13"}) EXPECT_TRUE(Campo(*objProcesador.Pagina(strU(szPagina)), 104));
    for (const char* szPagina : {"4", "14"}) {
        EXPECT_TRUE(Campo(*objProcesador.Pagina(strU(szPagina)), 112));
        EXPECT_TRUE(Campo(*objProcesador.Pagina(strU(szPagina)), 113));
    }
    // The signature's place and date on every page.
    for (const auto& [szPagina, lngFirma] :
         {std::pair{"1", 32}, {"11", 32}, {"2", 64}, {"12", 64}, {"3", 117}, {"13", 117}, {"4", 117}, {"14", 117}})
        EXPECT_TRUE(Campo(*objProcesador.Pagina(strU(szPagina)), lngFirma)) << szPagina;
}

TEST(FormatoDocumentos, UnaPaginaConSusAreasSeLeeEnElPdf) {
    QTemporaryDir dir;
    // The record is declared before the provider that fills it, so it is still alive when the
    // provider is destroyed at the end of the test.
    pruebas_documentos_impresion::RegistroImpresion r;
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, pruebas_documentos_impresion::ProveedorGrabador> pdf(
        r, QStringList{QStringLiteral("PDF")}, dir.path());
    plataforma::RegistroMensajesEnUso msg;
    ClsProcesadorImpresion objProcesador;
    ASSERT_TRUE(objProcesador.booCargar(kFormato));
    objProcesador.strRutaArchivo(kImagenes);
    objProcesador.strBorradorWMF(QDir(kImagenes).filePath(QStringLiteral("BOR.BMP")));
    // The mask holds every field of the page, as the document's object renders it.
    gestor_impresion::Mascara mac;
    // Only three fields get a text. For the others value() returns an empty string, so the mask
    // still has an entry under their K_ name.
    const QHash<qint32, QString> hshValores{{1, QStringLiteral("ADMINISTRACION TRIBUTOS DIRECTOS")},
                                            {6, QStringLiteral("12345678Z")},
                                            {32, QStringLiteral("VITORIA-GASTEIZ 24/02/2006")}};
    for (const auto& c : objProcesador.Pagina(QStringLiteral("1"))->Campos)
        if (!c->booTabla)
            mac.Add(hshValores.value(c->lngContador), QStringLiteral("K_%1").arg(c->lngContador));
    gestor_impresion::ListaFilas filas;
    // Seventeen rows fill area K_58 to its last line, while K_59 has room for six, so rows 7 to 17
    // carry an empty text for it.
    for (int i = 1; i <= 17; ++i) {
        gestor_impresion::Mascara fila;
        fila.Add(QStringLiteral("Alegacion linea %1").arg(i), QStringLiteral("K_58"));
        fila.Add(i <= 6 ? QStringLiteral("Documento %1").arg(i) : QString(), QStringLiteral("K_59"));
        filas.Add(fila);
    }
    ASSERT_TRUE(objProcesador.booInicializarImpresora());
    objProcesador.MAC_ImprimirListado(mac, filas, QStringLiteral("1"), 18, strU("Contestación a Requerimiento"), 200);
    objProcesador.FinalizarDocumento();
    // The streamed text is evaluated only when the comparison fails, so the last message is read
    // only if one was recorded.
    EXPECT_EQ(msg->Count(), 0) << msg->Ultimo().strTexto.toStdString();
    ASSERT_EQ(r.lstPdf.size(), 1);
    const QString strTexto = soporte_pruebas::strTextoPdf(r.lstPdf.first());
    for (const QString& str : {QStringLiteral("ADMINISTRACION TRIBUTOS DIRECTOS"), QStringLiteral("12345678Z"),
                               QStringLiteral("Alegacion linea 1"), QStringLiteral("Alegacion linea 17"),
                               QStringLiteral("Documento 6"), QStringLiteral("VITORIA-GASTEIZ 24/02/2006")})
        EXPECT_TRUE(strTexto.contains(str)) << str.toStdString() << "\n" << strTexto.toStdString();
    // A single form feed in the extracted text stands for a single page; rows spilling onto
    // another sheet would add a second one.
    EXPECT_EQ(strTexto.count(QLatin1Char('\f')), 1);
    // The device's folder is deleted together with dir, so the PDF is copied out for someone to
    // look at after the run.
    QFile::copy(r.lstPdf.first(), QStringLiteral(DIR_ARTEFACTOS "/pagina_1.pdf"));
}

}  // namespace
