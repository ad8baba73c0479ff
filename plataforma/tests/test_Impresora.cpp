/*
 * Drives the Qt printer device and its provider, chiefly by printing small documents to PDF and
 * reading the files back with external tools for page counts, text, fonts, titles and pixels. A
 * document starts with the first thing printed, takes its file and job name at that point, and
 * ends with booFinDocumento or booCancelarDocumento. Positions and sizes are in twips, 1440 to the
 * inch, with the origin at the top left of the printable area. With parallel documents the files
 * may be read only after the provider's lstEsperarDocumentos, or after the provider is gone.
 */
#include "plataforma/ImpresoraQt.h"
#include "tests/soporte/area_imprimible.h"
#include "tests/soporte/mascara_permisos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace plataforma;

namespace {

// Gives -1 when pdfinfo cannot be run, does not finish in time, exits with an error or prints no
// page count, so a comparison with the expected number fails instead of the test hanging. The
// multiline option lets ^ match at the start of the "Pages:" line, wherever it stands in the
// output.
int intPaginasPdf(const QString& p_strPdf) {
    QProcess proc;
    proc.start(QStringLiteral("pdfinfo"), {p_strPdf});
    if (!proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) || proc.exitCode() != 0) return -1;
    const auto coincide = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                              .match(QString::fromUtf8(proc.readAllStandardOutput()));
    return coincide.hasMatch() ? coincide.captured(1).toInt() : -1;
}

// One page of the PDF as a picture in colour, at 144 per inch: a pixel is 10 twips.
QImage imgPagina(const QString& p_strPdf, int p_intPagina) {
    return soporte_pruebas::imgPaginaPdf(p_strPdf, p_intPagina, 144, true);
}

// The smallest rectangle holding the pixels of an area that match.
template <typename F>
QRect rectPixeles(const QImage& p_img, const QRect& p_rectArea, F p_booCoincide) {
    // Starts as a null rectangle, and uniting that with the first matching pixel gives just that
    // pixel. When nothing matches it stays null, which callers detect with isEmpty().
    QRect rect;
    // Cutting the area to the picture lets a caller pass one that runs past its edges, and keeps
    // pixelColor within valid coordinates.
    const QRect rectArea = p_rectArea & p_img.rect();
    for (int y = rectArea.top(); y <= rectArea.bottom(); ++y)
        for (int x = rectArea.left(); x <= rectArea.right(); ++x)
            if (p_booCoincide(p_img.pixelColor(x, y))) rect |= QRect(x, y, 1, 1);
    return rect;
}

// A new QImage holds undefined pixels, so it is filled with white before the colour is painted
// over the whole of it.
QImage imgLlena(const QColor& p_color, int p_intAncho, int p_intAlto) {
    QImage img(p_intAncho, p_intAlto, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter pintor(&img);
    pintor.fillRect(img.rect(), p_color);
    return img;
}

// One row of the sample listing, in UTF-8. The names mix wide and narrow letters on purpose: in a
// proportional font "WWWWWWWW MMMM" and "iiii llll" would push the amounts to different columns.
struct Fila {
    const char* pszCodigo;
    const char* pszNombre;
    const char* pszImporte;
};
const Fila kFilas[] = {
    {"0001", "Iñaki Ibarra", "1.234,56"},
    {"0002", "WWWWWWWW MMMM", "7,00"},
    {"0003", "iiii llll", "99.999,99"},
};

// Lays a row out by counting characters: a code of 4, two blanks, the name padded on its right to
// 20 (the negative width), a blank, and the amount padded on its left to 12. The amount so ends at
// character 4 + 2 + 20 + 1 + 12 = 39; "7,00" gets 8 blanks before it. A longer name or amount
// would not be cut and would shift the column.
QString strFila(const Fila& p_fila) {
    return QStringLiteral("%1  %2 %3")
        .arg(QString::fromUtf8(p_fila.pszCodigo))
        .arg(QString::fromUtf8(p_fila.pszNombre), -20)
        .arg(QString::fromUtf8(p_fila.pszImporte), 12);
}

}  // namespace

// Prints a two-page document with a listing, pictures and lines, then reads it back twice: as
// text, for the content and columns of its pages, and as pixels, for the place and size of what
// was drawn on page two.
TEST(ImpresoraQt, DosPaginasEnPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strPdf = dir.filePath(QStringLiteral("listado.pdf"));
    const QString strBmp = dir.filePath(QStringLiteral("sello.bmp"));
    ASSERT_TRUE(imgLlena(Qt::blue, 40, 40).save(strBmp, "BMP"));

    ImpresoraQt imp;
    EXPECT_EQ(imp.strNombreDispositivo(), kImpresoraPdf);
    imp.FijarFicheroPdf(strPdf);

    imp.FijarFuente(QStringLiteral("Arial"));
    imp.FijarTamanoFuente(16);
    imp.FijarNegrita(true);
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("DECLARACIÓN ANUAL - PÁGINA UNO")))
        << imp.strUltimoError().toStdString();
    // The listing needs a fixed-width font, because strFila aligns by number of characters; in
    // Arial the amounts would not line up.
    imp.FijarNegrita(false);
    imp.FijarFuente(QStringLiteral("Courier New"));
    imp.FijarTamanoFuente(10);
    for (const Fila& fila : kFilas) ASSERT_TRUE(imp.booImprimir(strFila(fila)));
    ASSERT_TRUE(imp.booLinea(0, imp.dblY(), imp.dblAnchoPagina(), imp.dblY()));
    ASSERT_TRUE(imp.booNuevaPagina());

    // A new page puts the position back at its origin, so the next text starts at the top left
    // without setting X or Y.
    EXPECT_EQ(imp.dblX(), 0);
    EXPECT_EQ(imp.dblY(), 0);
    imp.FijarFuente(QStringLiteral("Arial"));
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("RESUMEN - PÁGINA DOS")));
    // The four numbers are left, top, width and height: 1 inch in, 2 inches down, 2 inches wide
    // and 1 high. The 200 by 100 source has the same 2:1 shape, so it is scaled without
    // distortion.
    ASSERT_TRUE(imp.booImagen(imgLlena(Qt::red, 200, 100), 1440, 2880, 2880, 1440))
        << imp.strUltimoError().toStdString();
    ASSERT_TRUE(imp.booImagenFichero(strBmp, 5760, 2880, 720, 720)) << imp.strUltimoError().toStdString();
    imp.FijarGrosorLinea(24);
    ASSERT_TRUE(imp.booLinea(0, 5760, imp.dblAnchoPagina(), 5760));
    // Ending right after a new page adds no blank page.
    ASSERT_TRUE(imp.booNuevaPagina());
    ASSERT_TRUE(imp.booFinDocumento()) << imp.strUltimoError().toStdString();
    EXPECT_EQ(imp.strFicheroPdf(), strPdf);

    EXPECT_EQ(intPaginasPdf(strPdf), 2);
    // Pages are separated by form feeds. A form feed after the last page would add an empty piece,
    // which is why the check asks for at least two pieces and not for exactly two.
    const QStringList lstPaginas = soporte_pruebas::strTextoPdf(strPdf).split(QLatin1Char('\f'));
    ASSERT_GE(lstPaginas.size(), 2);
    EXPECT_TRUE(lstPaginas[0].contains(QStringLiteral("DECLARACIÓN ANUAL - PÁGINA UNO")))
        << lstPaginas[0].toStdString();
    EXPECT_FALSE(lstPaginas[0].contains(QStringLiteral("PÁGINA DOS")));
    EXPECT_TRUE(lstPaginas[1].contains(QStringLiteral("RESUMEN - PÁGINA DOS"))) << lstPaginas[1].toStdString();

    // The listing keeps its columns: each amount ends in the same column of its line.
    const QStringList lstLineas = lstPaginas[0].split(QLatin1Char('\n'));
    // Holds, for each row, the column just past its amount. The leading blanks of a line may have
    // been changed in the extraction, so the columns are compared with one another and not with
    // the 39 of strFila.
    QList<qsizetype> lstFinImporte;
    for (const Fila& fila : kFilas) {
        SCOPED_TRACE(fila.pszCodigo);
        const auto it = std::find_if(lstLineas.begin(), lstLineas.end(), [&](const QString& str) {
            return str.contains(QString::fromUtf8(fila.pszCodigo));
        });
        ASSERT_NE(it, lstLineas.end());
        EXPECT_TRUE(it->contains(QString::fromUtf8(fila.pszNombre))) << it->toStdString();
        const qsizetype lng = it->indexOf(QString::fromUtf8(fila.pszImporte));
        ASSERT_GE(lng, 0) << it->toStdString();
        // qstrlen counts bytes while indexOf counts characters; the two can be added because the
        // amounts are plain ASCII.
        lstFinImporte.append(lng + qstrlen(fila.pszImporte));
    }
    // The list holds a single repeated value exactly when its first element occurs as many times
    // as the list is long.
    EXPECT_EQ(lstFinImporte.count(lstFinImporte.first()), lstFinImporte.size()) << lstPaginas[0].toStdString();

    // The pictures and the line land where they were asked for, measured from the line's left end.
    const QImage img = imgPagina(strPdf, 2);
    ASSERT_FALSE(img.isNull());
    // The colour limits are loose so that pixels blended at the edges or slightly changed by the
    // rendering do not decide the result, while white, black and the other picture stay out: white
    // fails the green limit and black the red one.
    const QRect rectRojo =
        rectPixeles(img, img.rect(), [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; });
    const QRect rectAzul =
        rectPixeles(img, img.rect(), [](const QColor& c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; });
    // The line is the only thing drawn below the pictures.
    const QRect rectLinea =
        rectPixeles(img, QRect(0, rectRojo.bottom() + 1, img.width(), img.height()),
                    [](const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; });
    ASSERT_FALSE(rectRojo.isEmpty());
    ASSERT_FALSE(rectAzul.isEmpty());
    ASSERT_FALSE(rectLinea.isEmpty());
    // QRect::center gives the index of a row, and half a pixel more gives the middle of that row.
    // That puts the line on the same scale as rectRojo.top(), which is the upper edge of its row.
    const double dblYLinea = rectLinea.center().y() + 0.5;
    const double dblPx = 10.0;  // twips a pixel
    EXPECT_NEAR(rectRojo.width(), 2880 / dblPx, 2);
    EXPECT_NEAR(rectRojo.height(), 1440 / dblPx, 2);
    // Distances are taken from the line's left end because the line starts at X 0, while the
    // picture of the page also includes the margin. The red picture should start 1440 / 10 = 144
    // pixels to its right, and the blue one 5760 / 10 = 576.
    EXPECT_NEAR(rectRojo.left() - rectLinea.left(), 1440 / dblPx, 2);
    EXPECT_NEAR(dblYLinea - rectRojo.top(), (5760 - 2880) / dblPx, 2);
    EXPECT_NEAR(rectAzul.width(), 720 / dblPx, 2);
    EXPECT_NEAR(rectAzul.left() - rectLinea.left(), 5760 / dblPx, 2);
    EXPECT_NEAR(rectAzul.top(), rectRojo.top(), 1);
    EXPECT_NEAR(rectLinea.width(), imp.dblAnchoPagina() / dblPx, 3);
    // The line width is given in device pixels and not in twips: 24 × 1440 / 1200 = 28.8 twips, or
    // 2.88 pixels of this picture.
    EXPECT_NEAR(rectLinea.height(), 24 * 1440.0 / 1200 / dblPx, 2);  // 24 pixels of a 1200 per inch device
}

// Measures text without printing any or naming a file, for fixed-width and proportional fonts
// alike. The checks compare measurements with one another, so they hold whichever font is put in
// the place of one that is not installed.
TEST(ImpresoraQt, MetricasDeTexto) {
    struct Caso {
        const char* pszFuente;
        bool booFija;
    };
    const Caso kCasos[] = {
        {"Courier New", true},     // not installed here: a monospace font takes its place
        {"Lucida Console", true},  // neither, and the system's font configuration knows nothing of it
        {"Arial", false},
        {"Times New Roman", false},
    };
    ImpresoraQt imp;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.pszFuente);
        imp.FijarFuente(QString::fromUtf8(c.pszFuente));
        imp.FijarTamanoFuente(10);
        const double dblW = imp.dblAnchoTexto(QStringLiteral("W"));
        const double dblWWWW = imp.dblAnchoTexto(QStringLiteral("WWWW"));
        const double dblIiii = imp.dblAnchoTexto(QStringLiteral("iiii"));
        const double dblAlto = imp.dblAltoTexto(QStringLiteral("Wg"));
        ASSERT_GT(dblW, 0);
        // The width of repeated letters has to grow in proportion, without a rounding error that
        // adds up letter by letter; layouts that place text by its measured width depend on it.
        EXPECT_NEAR(dblWWWW, 4 * dblW, 0.5);
        if (c.booFija) {
            EXPECT_NEAR(dblIiii, dblWWWW, 0.5);
        } else {
            // In a proportional font an "i" is much narrower than a "W". The margin of a quarter
            // makes sure that no fixed-width font was chosen in its place.
            EXPECT_LT(dblIiii, dblWWWW * 0.75);
        }
        // A 10 point font is some 200 twips high.
        EXPECT_GT(dblAlto, 180);
        EXPECT_LT(dblAlto, 320);
        // The height of a text with line breaks is its number of lines times the height of one,
        // and its width is that of its widest line, here the second, "WWWW".
        EXPECT_NEAR(imp.dblAltoTexto(QStringLiteral("uno\ndos\ntres")), 3 * dblAlto, 0.5);
        EXPECT_NEAR(imp.dblAnchoTexto(QStringLiteral("W\nWWWW\nWW")), dblWWWW, 0.5);

        imp.FijarTamanoFuente(20);
        // Doubling the size has to double the measures. The height gets a wider margin, 5 %
        // against 2 % for the width.
        EXPECT_NEAR(imp.dblAnchoTexto(QStringLiteral("WWWW")), 2 * dblWWWW, 2 * dblWWWW * 0.02);
        EXPECT_NEAR(imp.dblAltoTexto(QStringLiteral("Wg")), 2 * dblAlto, 2 * dblAlto * 0.05);
    }
}

// Follows the position through a series of prints. The font is fixed before the line height is
// measured and does not change afterwards, so each expected Y is 500 plus a whole number of those
// heights.
TEST(ImpresoraQt, PosicionTrasImprimir) {
    QTemporaryDir dir;
    ImpresoraQt imp;
    imp.FijarFicheroPdf(dir.filePath(QStringLiteral("posicion.pdf")));
    imp.FijarFuente(QStringLiteral("Courier New"));
    const double dblLinea = imp.dblAltoTexto(QStringLiteral("x"));

    imp.FijarX(1000);
    imp.FijarY(500);
    // With true as its second argument the call leaves the line open: X moves on by the width of
    // the text and Y stays. The next print continues there, closes the line and takes X back to 0,
    // not to the 1000 where the line began.
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("Total:"), true));
    EXPECT_NEAR(imp.dblX(), 1000 + imp.dblAnchoTexto(QStringLiteral("Total:")), 0.01);
    EXPECT_EQ(imp.dblY(), 500);
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("12,00")));
    EXPECT_EQ(imp.dblX(), 0);
    EXPECT_NEAR(imp.dblY(), 500 + dblLinea, 0.01);
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("uno\ndos")));
    // One line was closed before and this text has two, so Y is 1 + 2 = 3 line heights below 500.
    EXPECT_NEAR(imp.dblY(), 500 + 3 * dblLinea, 0.01);
    ASSERT_TRUE(imp.booImprimir(QString()));  // an empty line only moves down
    EXPECT_NEAR(imp.dblY(), 500 + 4 * dblLinea, 0.01);
    ASSERT_TRUE(imp.booFinDocumento());
    EXPECT_EQ(imp.dblY(), 0);

    const QString strTexto = soporte_pruebas::strTextoPdf(imp.strFicheroPdf());
    // The two prints are apart in the code but share a line on the page. The pattern accepts
    // blanks between them, because the extraction may put some where one text ends and the next
    // begins.
    EXPECT_TRUE(strTexto.contains(QRegularExpression(QStringLiteral("Total:\\s*12,00")))) << strTexto.toStdString();
    EXPECT_TRUE(strTexto.contains(QRegularExpression(QStringLiteral("uno\\s*\\n\\s*dos")))) << strTexto.toStdString();
}

// Checks that turning the page swaps the extents of the printable area, both in what the device
// reports before anything is printed and in the finished PDF.
TEST(ImpresoraQt, Orientacion) {
    ImpresoraQt imp;
    EXPECT_EQ(imp.orientacion(), Orientacion::Vertical);
    const double dblAncho = imp.dblAnchoPagina();
    const double dblAlto = imp.dblAltoPagina();
    EXPECT_GT(dblAlto, dblAncho);
    // A4 (11906 by 16838) less a printer's narrow margins.
    EXPECT_NEAR(dblAncho, 11400, 300);
    EXPECT_NEAR(dblAlto, 16350, 300);

    ASSERT_TRUE(imp.booFijarOrientacion(Orientacion::Horizontal));
    EXPECT_EQ(imp.orientacion(), Orientacion::Horizontal);
    EXPECT_GT(imp.dblAnchoPagina(), imp.dblAltoPagina());
    EXPECT_NEAR(imp.dblAnchoPagina(), dblAlto, 1);
    EXPECT_NEAR(imp.dblAltoPagina(), dblAncho, 1);

    // A landscape document is laid out landscape in the PDF too.
    QTemporaryDir dir;
    imp.FijarFicheroPdf(dir.filePath(QStringLiteral("apaisado.pdf")));
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("apaisado")));
    ASSERT_TRUE(imp.booFinDocumento());
    const QImage img = imgPagina(imp.strFicheroPdf(), 1);
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(img.width(), img.height());
}

// Prints two documents from one device with neither a file nor a folder set. Each must get a new
// file in the temporary folder, with a name made of "ZRM", the date, the time and the
// milliseconds; the optional number at the end leaves room for names that would otherwise repeat.
TEST(ImpresoraQt, FicheroTemporalSinNombreFijado) {
    ImpresoraQt imp;
    QStringList lstFicheros;
    for (const char* psz : {"primero", "segundo"}) {
        SCOPED_TRACE(psz);
        ASSERT_TRUE(imp.booImprimir(QString::fromUtf8(psz))) << imp.strUltimoError().toStdString();
        ASSERT_TRUE(imp.booFinDocumento());
        // The name is read after the document has ended, and before the next one starts and
        // replaces it.
        const QFileInfo info(imp.strFicheroPdf());
        lstFicheros.append(info.absoluteFilePath());
        EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^ZRM_\\d{8}_\\d{6}_\\d{3}(_\\d+)?\\.pdf$"))
                        .match(info.fileName())
                        .hasMatch())
            << info.fileName().toStdString();
        // As a new file under the umask: the read bits for the group and others are the umask's to take.
        EXPECT_EQ(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther), QFileDevice::Permissions());
        EXPECT_TRUE(soporte_pruebas::strTextoPdf(info.absoluteFilePath()).contains(QString::fromUtf8(psz)));
    }
    EXPECT_NE(lstFicheros[0], lstFicheros[1]);
    // These files are in the system's temporary folder and not in a QTemporaryDir, so nothing else
    // here removes them.
    for (const QString& str : lstFicheros) QFile::remove(str);
}

// Documents without a file of their own land in the PDF folder, which is made when missing and found
// without regard to case; a fixed file still wins, and a folder that cannot be made is a failure.
TEST(ImpresoraQt, CarpetaPdfFijada) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strCarpeta = dir.filePath(QStringLiteral("Trabajo/PDF"));
    const QRegularExpression kNombre(QStringLiteral("^ZRM_\\d{8}_\\d{6}_\\d{3}(_\\d+)?\\.pdf$"));

    ImpresoraQt imp;
    imp.FijarCarpetaPdf(strCarpeta);
    EXPECT_EQ(imp.strCarpetaPdf(), strCarpeta);
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("en la carpeta"))) << imp.strUltimoError().toStdString();
    ASSERT_TRUE(imp.booFinDocumento());
    const QFileInfo info(imp.strFicheroPdf());
    EXPECT_EQ(info.absolutePath(), strCarpeta);
    EXPECT_TRUE(kNombre.match(info.fileName()).hasMatch()) << info.fileName().toStdString();
    EXPECT_EQ(intPaginasPdf(info.absoluteFilePath()), 1);
    EXPECT_TRUE(soporte_pruebas::strTextoPdf(info.absoluteFilePath()).contains(QStringLiteral("en la carpeta")));

    // Through the provider, the folder named as the system composes it.
    ProveedorImpresorasQt proveedor;
    // The folder already exists as Trabajo/PDF from the first part of the test. This path names it
    // with backslashes and in lower case, so a device that took it literally on a case-sensitive
    // system would make a second folder.
    proveedor.FijarCarpetaPdf(dir.path() + QStringLiteral("\\trabajo\\pdf"));
    std::unique_ptr<IImpresora> pdf = proveedor.Crear(kImpresoraPdf);
    ASSERT_NE(pdf, nullptr);
    ASSERT_TRUE(pdf->booImprimir(QStringLiteral("del proveedor"))) << pdf->strUltimoError().toStdString();
    ASSERT_TRUE(pdf->booFinDocumento());
    EXPECT_EQ(QFileInfo(pdf->strFicheroPdf()).absolutePath(), strCarpeta);
    EXPECT_TRUE(soporte_pruebas::strTextoPdf(pdf->strFicheroPdf()).contains(QStringLiteral("del proveedor")));
    // One folder at each level and two files in the inner one show that both documents went to the
    // same place and that no folder named "trabajo" or "pdf" was added.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Trabajo")});
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Trabajo"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("PDF")});
    EXPECT_EQ(QDir(strCarpeta).entryList(QDir::Files).size(), 2);

    // A fixed file goes where it says.
    const QString strFijado = dir.filePath(QStringLiteral("fijado.pdf"));
    // The folder set earlier on this device is still in force, so the unchanged count of two files
    // below proves that the fixed file takes precedence over it.
    imp.FijarFicheroPdf(strFijado);
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("fijado")));
    ASSERT_TRUE(imp.booFinDocumento());
    EXPECT_EQ(imp.strFicheroPdf(), strFijado);
    EXPECT_EQ(QDir(strCarpeta).entryList(QDir::Files).size(), 2);

    // A file where the folder should be.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(dir.filePath(QStringLiteral("Ocupada")), "no es una carpeta"));
    ImpresoraQt impFallo;
    impFallo.FijarCarpetaPdf(dir.filePath(QStringLiteral("Ocupada/PDF")));
    EXPECT_FALSE(impFallo.booImprimir(QStringLiteral("sin carpeta")));
    EXPECT_TRUE(impFallo.strUltimoError().contains(dir.filePath(QStringLiteral("Ocupada/PDF"))))
        << impFallo.strUltimoError().toStdString();
    // Cancelling succeeds even though the document could not be started, so a caller can do it
    // after a failure without looking at how far it got.
    EXPECT_TRUE(impFallo.booCancelarDocumento());
}

// Cancels a document of two pages, one already finished, and then prints another on the same
// device. The fixed file name outlives the cancellation, so the second document is written to the
// very path whose absence was just checked.
TEST(ImpresoraQt, CancelarDocumento) {
    QTemporaryDir dir;
    const QString strPdf = dir.filePath(QStringLiteral("cancelado.pdf"));
    ImpresoraQt imp;
    imp.FijarFicheroPdf(strPdf);
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("descartado")));
    ASSERT_TRUE(imp.booNuevaPagina());
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("también descartado")));
    ASSERT_TRUE(imp.booCancelarDocumento()) << imp.strUltimoError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(strPdf));
    EXPECT_EQ(imp.dblY(), 0);

    // The next document starts afresh.
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("válido")));
    ASSERT_TRUE(imp.booFinDocumento());
    EXPECT_EQ(intPaginasPdf(strPdf), 1);
    const QString strTexto = soporte_pruebas::strTextoPdf(strPdf);
    EXPECT_TRUE(strTexto.contains(QStringLiteral("válido")));
    EXPECT_FALSE(strTexto.contains(QStringLiteral("descartado")));
}

TEST(ImpresoraQt, FallosDevuelvenFalsoConSuMotivo) {
    QTemporaryDir dir;
    const QString strNoImagen = dir.filePath(QStringLiteral("no_imagen.png"));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strNoImagen, "esto no es un PNG"));
    // One way of making the device fail. The operation gets a new device with a writable file
    // already set, so the failure comes from the operation itself; it returns the result of the
    // failing call.
    struct Caso {
        const char* pszNombre;
        std::function<bool(ImpresoraQt&)> operacion;
    };
    const Caso kCasos[] = {
        {"carpeta inexistente",
         [](ImpresoraQt& imp) {
             // Replaces the file set by the loop. The call that sets the name returns nothing, so
             // the missing folder is noticed by the print that starts the document.
             imp.FijarFicheroPdf(QStringLiteral("/no/existe/zrm/salida.pdf"));
             return imp.booImprimir(QStringLiteral("texto"));
         }},
        {"fichero de imagen inexistente",
         [&](ImpresoraQt& imp) {
             return imp.booImagenFichero(dir.filePath(QStringLiteral("falta.png")), 0, 0, 100, 100);
         }},
        {"fichero que no es una imagen",
         [&](ImpresoraQt& imp) { return imp.booImagenFichero(strNoImagen, 0, 0, 100, 100); }},
        {"imagen vacía", [](ImpresoraQt& imp) { return imp.booImagen(QImage(), 0, 0, 100, 100); }},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.pszNombre);
        ImpresoraQt imp;
        imp.FijarFicheroPdf(dir.filePath(QStringLiteral("fallos.pdf")));
        // Whatever the cause, a failure has to return false, leave a reason in strUltimoError and
        // still let the document be cancelled.
        EXPECT_FALSE(c.operacion(imp));
        EXPECT_FALSE(imp.strUltimoError().isEmpty());
        EXPECT_TRUE(imp.booCancelarDocumento());
    }
    // Ending a document with nothing printed succeeds and writes nothing.
    ImpresoraQt imp;
    imp.FijarFicheroPdf(dir.filePath(QStringLiteral("vacio.pdf")));
    EXPECT_TRUE(imp.booFinDocumento());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("vacio.pdf"))));
}

// Checks the provider's list, its default and what it creates by name. The PDF device has to be
// there once and at the end, and the default has to be one of the listed names on any machine,
// with or without printers installed.
TEST(ProveedorImpresoras, ListaConPdfYPredeterminada) {
    ProveedorImpresorasQt proveedor;
    const QStringList lst = proveedor.lstImpresoras();
    ASSERT_FALSE(lst.isEmpty());
    EXPECT_EQ(lst.last(), kImpresoraPdf);
    EXPECT_EQ(lst.count(kImpresoraPdf), 1);
    // The system's printers vary from one machine to another, so the exact default is checked only
    // where there are none.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(proveedor.strPredeterminada(), kImpresoraPdf);
    }
    EXPECT_TRUE(lst.contains(proveedor.strPredeterminada()));

    // A name asked for and the device expected. An empty strObtenida stands for no device at all,
    // since the check below turns a null pointer into an empty string.
    struct Caso {
        const char* pszPedida;
        QString strObtenida;
    };
    const Caso kCasos[] = {
        {"PDF", kImpresoraPdf},
        {"pdf", kImpresoraPdf},  // device names go without regard to case
        {"", proveedor.strPredeterminada()},
        {"No instalada", QString()},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.pszPedida);
        const std::unique_ptr<IImpresora> imp = proveedor.Crear(QString::fromUtf8(c.pszPedida));
        EXPECT_EQ(imp ? imp->strNombreDispositivo() : QString(), c.strObtenida);
    }
}

TEST(ProveedorImpresoras, ProveedorInstaladoSinImpresoras) {
    // A provider with no printers, no default and nothing to create, to show that the global
    // access function reaches whichever provider is installed.
    struct ProveedorVacio : IProveedorImpresoras {
        QStringList lstImpresoras() const override { return {}; }
        QString strPredeterminada() const override { return {}; }
        std::unique_ptr<IImpresora> Crear(const QString&) override { return nullptr; }
    };
    // As a program does when it starts.
    ServicioEnUso<IProveedorImpresoras, ProveedorImpresorasQt> impresorasQt;
    // Installing hands back the provider that was in place, and with it its ownership. Dropping
    // the returned pointer would destroy that provider, and it could not be put back below.
    std::unique_ptr<IProveedorImpresoras> anterior = InstalarProveedorImpresoras(std::make_unique<ProveedorVacio>());
    EXPECT_TRUE(ProveedorImpresoras().lstImpresoras().isEmpty());
    EXPECT_TRUE(ProveedorImpresoras().strPredeterminada().isEmpty());
    EXPECT_EQ(ProveedorImpresoras().Crear(QString()), nullptr);

    ASSERT_NE(anterior, nullptr);
    EXPECT_TRUE(anterior->lstImpresoras().contains(kImpresoraPdf));
    InstalarProveedorImpresoras(std::move(anterior));
    EXPECT_TRUE(ProveedorImpresoras().lstImpresoras().contains(kImpresoraPdf));
    // Installing nothing puts back the refusing recorder that the library has without a program.
    InstalarProveedorImpresoras(nullptr);
    // The cast is made on a pointer so that another provider type gives null and a failed check;
    // on a reference it would throw std::bad_cast.
    EXPECT_NE(dynamic_cast<ProveedorImpresorasRegistro*>(&ProveedorImpresoras()), nullptr);
    EXPECT_TRUE(ProveedorImpresoras().lstImpresoras().isEmpty());
}

namespace {

// Reads one field from pdfinfo's output. A tool that fails gives a marker text and a missing field
// gives an empty string, so a failed comparison tells the two apart. The value is trimmed, so
// blanks at either end of a title do not show in a comparison. The field name goes into the
// pattern unescaped and has to be free of special characters.
QString strInfoPdf(const QString& p_strPdf, const QString& p_strCampo) {
    QProcess proc;
    proc.start(QStringLiteral("pdfinfo"), {p_strPdf});
    if (!proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) || proc.exitCode() != 0) return QStringLiteral("<sin pdfinfo>");
    const auto coincide =
        QRegularExpression(QStringLiteral("^") + p_strCampo + QStringLiteral(":\\s*(.*)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(proc.readAllStandardOutput()));
    return coincide.hasMatch() ? coincide.captured(1).trimmed() : QString();
}

// The bytes of a PNG without its pHYs chunk: a picture that gives no resolution.
QByteArray bytSinResolucion(const QByteArray& p_bytPng) {
    QByteArray byt = p_bytPng.left(8);
    // The loop goes on while 8 more bytes remain, enough to read a chunk's length and type.
    for (qsizetype i = 8; i + 8 <= p_bytPng.size();) {
        const quint32 lng = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(p_bytPng.constData()) + i);
        if (p_bytPng.mid(i + 4, 4) != "pHYs") byt += p_bytPng.mid(i, 12 + lng);
        i += 12 + lng;
    }
    return byt;
}

}  // namespace

// The job name is taken when a document starts and becomes the PDF's title. Two documents show
// that a later change waits for the next one, and that the name then stays in force without being
// set again.
TEST(ImpresoraQt, NombreDelTrabajoEsElTituloDelPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ImpresoraQt imp;
    imp.FijarFicheroPdf(dir.filePath(QStringLiteral("uno.pdf")));
    imp.FijarNombreTrabajo(soporte_pruebas::strU("Mod.582 - Administración "));
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("uno")));
    // Inside a started document the name changes nothing.
    imp.FijarNombreTrabajo(QStringLiteral("Otro"));
    ASSERT_TRUE(imp.booNuevaPagina());
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("dos")));
    ASSERT_TRUE(imp.booFinDocumento());
    EXPECT_EQ(strInfoPdf(dir.filePath(QStringLiteral("uno.pdf")), QStringLiteral("Title")),
              soporte_pruebas::strU("Mod.582 - Administración"));
    // The device reports the new name at once, although the document just ended kept the one it
    // started with.
    EXPECT_EQ(imp.strNombreTrabajo(), "Otro");

    imp.FijarFicheroPdf(dir.filePath(QStringLiteral("dos.pdf")));
    ASSERT_TRUE(imp.booImprimir(QStringLiteral("tres")));
    ASSERT_TRUE(imp.booFinDocumento());
    EXPECT_EQ(strInfoPdf(dir.filePath(QStringLiteral("dos.pdf")), QStringLiteral("Title")), "Otro");
}

// Checks that a picture read from a file carries the resolution its natural printed size is worked
// out from. Files that give none are taken at 96 pixels per inch: the same 120 pixels measure 576
// twips at 300 and 1800 at 96.
TEST(ImagenImpresora, TamanoNaturalPorSuPropiaResolucion) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage img = imgLlena(Qt::black, 120, 60);
    // Qt keeps the resolution in dots per metre and in whole numbers: 300 / 0.0254 rounds to
    // 11811, which gives back 299.9994 per inch. The half twip of tolerance below covers that.
    img.setDotsPerMeterX(qRound(300 / 0.0254));
    img.setDotsPerMeterY(qRound(300 / 0.0254));
    ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("a300.png")), "PNG"));
    ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("b300.bmp")), "BMP"));
    QByteArray bytBmp = soporte_pruebas::bytLeerFichero(dir.filePath(QStringLiteral("b300.bmp")));
    ASSERT_GT(bytBmp.size(), 46);
    // Bytes 38 to 45 of a BMP hold its horizontal and vertical pixels per metre, 4 bytes each: 14
    // bytes of file header plus 24 into the information header. Zeros there mean that no
    // resolution is given. The size check above keeps the replacement within the data.
    bytBmp.replace(38, 8, QByteArray(8, '\0'));  // a BMP without pixels per metre
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(dir.filePath(QStringLiteral("ZRM1A2B.TMP")), bytBmp));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(
        dir.filePath(QStringLiteral("sin.png")),
        bytSinResolucion(soporte_pruebas::bytLeerFichero(dir.filePath(QStringLiteral("a300.png"))))));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(dir.filePath(QStringLiteral("falsa.png")), "no es una imagen"));

    struct Caso {
        const char* pszFichero;
        double dblAnchoTwips;  // 0: no picture
    };
    const Caso kCasos[] = {
        {"a300.png", 120 * 1440.0 / 300}, {"b300.bmp", 120 * 1440.0 / 300},
        {"sin.png", 120 * 1440.0 / 96},   {"ZRM1A2B.TMP", 120 * 1440.0 / 96},  // found by content
        {"falsa.png", 0},                 {"falta.png", 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.pszFichero);
        QString strError;
        const QImage leida = imgLeerImagen(dir.filePath(QString::fromLatin1(c.pszFichero)), &strError);
        if (c.dblAnchoTwips == 0) {
            EXPECT_TRUE(leida.isNull());
            EXPECT_FALSE(strError.isEmpty());
            continue;
        }
        ASSERT_FALSE(leida.isNull()) << strError.toStdString();
        // Works the size out as a printing routine would: pixels divided by pixels per inch, times
        // 1440. The picture is 120 by 60, so the expected height is half the width.
        EXPECT_NEAR(leida.width() * 1440.0 / (leida.dotsPerMeterX() * 0.0254), c.dblAnchoTwips, 0.5);
        EXPECT_NEAR(leida.height() * 1440.0 / (leida.dotsPerMeterY() * 0.0254), c.dblAnchoTwips / 2, 0.5);
    }
}

namespace {

// A program's output with the lines that change from one writing to the next (dates) left out.
QString strSalidaSinFechas(const QString& p_strPrograma, const QStringList& p_lstArgumentos) {
    QProcess proc;
    proc.start(p_strPrograma, p_lstArgumentos);
    if (!proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) || proc.exitCode() != 0) return QStringLiteral("<%1 falla>").arg(p_strPrograma);
    QStringList lst;
    for (const QString& str : QString::fromUtf8(proc.readAllStandardOutput()).split(u'\n'))
        if (!str.startsWith(QLatin1String("CreationDate")) && !str.startsWith(QLatin1String("ModDate"))) lst << str;
    return lst.join(u'\n');
}

// A document with all a return's drawings: fonts of each kind and style, a font the system lacks,
// lines, boxes, a 1-bit picture, a blank page and a page turned.
void ImprimirMuestra(IImpresora& p_imp, const QString& p_strPdf, int p_intNumero) {
    p_imp.FijarFicheroPdf(p_strPdf);
    p_imp.FijarNombreTrabajo(QStringLiteral("Muestra %1").arg(p_intNumero));
    QImage imgBits(64, 32, QImage::Format_Mono);
    imgBits.fill(0);
    // Sets one pixel in three columns along a shallow diagonal. The last column is 63, whose row
    // 63 / 2 = 31 is the bottom one of the 32, so setPixel stays inside the picture.
    for (int x = 0; x < 64; x += 3) imgBits.setPixel(x, x / 2, 1);
    p_imp.FijarFuente(QStringLiteral("Arial"));
    p_imp.FijarTamanoFuente(14);
    p_imp.FijarNegrita(true);
    ASSERT_TRUE(p_imp.booImprimir(soporte_pruebas::strU("DECLARACIÓN %1").arg(p_intNumero)));
    p_imp.FijarNegrita(false);
    p_imp.FijarCursiva(true);
    p_imp.FijarSubrayado(true);
    ASSERT_TRUE(p_imp.booImprimir(QStringLiteral("cursiva subrayada"), true));
    p_imp.FijarCursiva(false);
    p_imp.FijarSubrayado(false);
    p_imp.FijarFuente(QStringLiteral("Courier New"));
    p_imp.FijarTamanoFuente(9);
    // Continues the line left open by the underlined text, now in another font, and has its line
    // break written as \r\n where the other tests use a bare \n.
    ASSERT_TRUE(p_imp.booImprimir(QStringLiteral(" 1234,56\r\n   7,00")));
    p_imp.FijarFuente(QStringLiteral("Fuente Que No Existe"));
    ASSERT_TRUE(p_imp.booImprimir(QStringLiteral("sin familia")));
    p_imp.FijarColor(Qt::red);
    p_imp.FijarGrosorLinea(3);
    ASSERT_TRUE(p_imp.booLinea(0, 5000, 6000, 5200));
    ASSERT_TRUE(p_imp.booCaja(500, 5500, 3000, 7000, true));
    // The colour, like the font and the styles, stays set on the device. Without the return to
    // black the next sample printed on it would start in red.
    p_imp.FijarColor(Qt::black);
    ASSERT_TRUE(p_imp.booCaja(3500, 5500, 6000, 7000));
    ASSERT_TRUE(p_imp.booImagen(imgBits, 0, 8000, 0, 0));
    ASSERT_TRUE(p_imp.booImagen(imgLlena(Qt::blue, 30, 20), 4000, 8000, 1440, 960));
    ASSERT_TRUE(p_imp.booNuevaPagina());
    // The second call in a row leaves page two blank, and that page counts because something is
    // printed after it. The sample has three pages.
    ASSERT_TRUE(p_imp.booNuevaPagina());
    ASSERT_TRUE(p_imp.booFijarOrientacion(Orientacion::Horizontal));
    ASSERT_TRUE(p_imp.booImprimir(QStringLiteral("tercera, apaisada")));
    // Puts the page upright again so that the next document on the same device starts in portrait.
    ASSERT_TRUE(p_imp.booFijarOrientacion(Orientacion::Vertical));
    ASSERT_TRUE(p_imp.booFinDocumento());
}

}  // namespace

// Documents written in other threads read as those written as they are painted: text, fonts, pages,
// pictures and title; each is complete only after the wait.
TEST(ImpresoraQt, DocumentosEnParaleloIgualesALosSincronos) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int kDocumentos = 6;
    {
        ImpresoraQt imp;
        for (int i = 0; i < kDocumentos; ++i)
            ImprimirMuestra(imp, dir.filePath(QStringLiteral("sincrono_%1.pdf").arg(i)), i);
    }
    ProveedorImpresorasQt proveedor;
    // The mode is set before the printer is created, the order used throughout these tests.
    proveedor.FijarDocumentosEnParalelo(true);
    {
        auto imp = proveedor.Crear(kImpresoraPdf);
        ASSERT_TRUE(imp);
        for (int i = 0; i < kDocumentos; ++i)
            ImprimirMuestra(*imp, dir.filePath(QStringLiteral("paralelo_%1.pdf").arg(i)), i);
        // The device names the file of its last document straight away, even if it is still being
        // written. The contents may be read only after the wait below.
        EXPECT_EQ(imp->strFicheroPdf(), dir.filePath(QStringLiteral("paralelo_%1.pdf").arg(kDocumentos - 1)));
    }
    // The wait returns the reasons of the documents that failed, so an empty list means that each
    // one was written.
    EXPECT_EQ(proveedor.lstEsperarDocumentos(), QStringList());
    for (int i = 0; i < kDocumentos; ++i) {
        SCOPED_TRACE(i);
        const QString strSincrono = dir.filePath(QStringLiteral("sincrono_%1.pdf").arg(i));
        const QString strParalelo = dir.filePath(QStringLiteral("paralelo_%1.pdf").arg(i));
        EXPECT_EQ(intPaginasPdf(strParalelo), 3);
        EXPECT_EQ(strSalidaSinFechas(QStringLiteral("pdfinfo"), {strParalelo}),
                  strSalidaSinFechas(QStringLiteral("pdfinfo"), {strSincrono}));
        EXPECT_EQ(strSalidaSinFechas(QStringLiteral("pdffonts"), {strParalelo}),
                  strSalidaSinFechas(QStringLiteral("pdffonts"), {strSincrono}));
        EXPECT_EQ(soporte_pruebas::strTextoPdf(strParalelo), soporte_pruebas::strTextoPdf(strSincrono));
        // The rendered comparison covers what text and font lists cannot show on the first page:
        // places, colours, lines and pictures.
        EXPECT_EQ(imgPagina(strParalelo, 1), imgPagina(strSincrono, 1));
        EXPECT_EQ(QFileInfo(strParalelo).permissions(), QFileInfo(strSincrono).permissions());
    }
    // Nothing is left beside the files.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2 * kDocumentos);
}

// A document that cannot be written fails at the wait with the reason the synchronous device gives at
// once; a cancelled one leaves no file; the provider waits for the rest when it ends.
TEST(ImpresoraQt, DocumentosEnParaleloFallosYCancelacion) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder where the file should be: neither device can write it.
    const QString strCarpeta = dir.filePath(QStringLiteral("carpeta.pdf"));
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    ImpresoraQt impSincrona;
    impSincrona.FijarFicheroPdf(strCarpeta);
    EXPECT_FALSE(impSincrona.booImprimir(QStringLiteral("uno")));
    // Kept to compare with the parallel device below, which has to report the same words although
    // it finds the failure later.
    const QString strMotivo = impSincrona.strUltimoError();
    EXPECT_TRUE(strMotivo.contains(strCarpeta)) << strMotivo.toStdString();

    const QString strBien = dir.filePath(QStringLiteral("bien.pdf"));
    const QString strCancelado = dir.filePath(QStringLiteral("cancelado.pdf"));
    const QString strAlFinal = dir.filePath(QStringLiteral("al_final.pdf"));
    {
        ProveedorImpresorasQt proveedor;
        proveedor.FijarDocumentosEnParalelo(true);
        auto imp = proveedor.Crear(kImpresoraPdf);
        ASSERT_TRUE(imp);
        imp->FijarFicheroPdf(strCarpeta);
        // The same print that failed at once on the synchronous device succeeds here, and so does
        // ending the document, because the file is written later. A caller using parallel
        // documents learns of such a failure from the wait alone.
        ASSERT_TRUE(imp->booImprimir(QStringLiteral("uno")));
        EXPECT_TRUE(imp->booFinDocumento());
        imp->FijarFicheroPdf(strBien);
        ASSERT_TRUE(imp->booImprimir(QStringLiteral("dos")));
        EXPECT_TRUE(imp->booFinDocumento());
        imp->FijarFicheroPdf(strCancelado);
        ASSERT_TRUE(imp->booImprimir(QStringLiteral("tres")));
        EXPECT_TRUE(imp->booCancelarDocumento());
        // Three documents were begun, but only the one aimed at a folder gives a reason; the good
        // one and the cancelled one add nothing. The wait also empties the list, so the second
        // call returns nothing and a reason is not reported twice.
        EXPECT_EQ(proveedor.lstEsperarDocumentos(), QStringList{strMotivo});
        EXPECT_EQ(proveedor.lstEsperarDocumentos(), QStringList());
        EXPECT_TRUE(soporte_pruebas::strTextoPdf(strBien).contains(QStringLiteral("dos")));
        EXPECT_FALSE(QFileInfo::exists(strCancelado));
        // A document left open goes out with its printer, and is complete when the provider ends.
        imp->FijarFicheroPdf(strAlFinal);
        ASSERT_TRUE(imp->booImprimir(QStringLiteral("cuatro")));
        imp.reset();
    }
    EXPECT_TRUE(soporte_pruebas::strTextoPdf(strAlFinal).contains(QStringLiteral("cuatro")));
}

// A document named by the device and written later has no file until it is written whole: while it is
// painted its name is only reserved, so that documents of one job within one millisecond get names of
// their own, and a run cut short leaves no empty or half file.
TEST(ImpresoraQt, DocumentosEnParaleloAparecenEnteros) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strCarpeta = dir.filePath(QStringLiteral("PDF"));
    ProveedorImpresorasQt proveedor;
    proveedor.FijarCarpetaPdf(strCarpeta);
    proveedor.FijarDocumentosEnParalelo(true);
    auto imp = proveedor.Crear(kImpresoraPdf);
    ASSERT_TRUE(imp);
    constexpr int kDocumentos = 5;
    QStringList lstNombres;
    for (int i = 0; i < kDocumentos; ++i) {
        // The five documents share one job name, so their file names can differ only in the time
        // and the optional number at the end.
        imp->FijarNombreTrabajo(QStringLiteral("Mod.582 - Interesado 1"));
        ASSERT_TRUE(imp->booImprimir(QStringLiteral("documento %1").arg(i))) << imp->strUltimoError().toStdString();
        lstNombres << imp->strFicheroPdf();
        // The check comes before the document is ended, because from then on the writing thread
        // may create the file at any moment.
        EXPECT_FALSE(QFileInfo::exists(imp->strFicheroPdf()));
        ASSERT_TRUE(imp->booFinDocumento());
    }
    EXPECT_EQ(proveedor.lstEsperarDocumentos(), QStringList());
    // Removing repeated names and still having five proves that no two documents were given the
    // same one.
    lstNombres.removeDuplicates();
    ASSERT_EQ(lstNombres.size(), kDocumentos);
    for (int i = 0; i < kDocumentos; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(intPaginasPdf(lstNombres[i]), 1);
        EXPECT_TRUE(soporte_pruebas::strTextoPdf(lstNombres[i]).contains(QStringLiteral("documento %1").arg(i)));
    }
    // Hidden files are counted as well, so a temporary or reserving file left behind under a name
    // with a leading dot would raise the count above five.
    EXPECT_EQ(QDir(strCarpeta).entryList(QDir::Files | QDir::Hidden).size(), kDocumentos);
}

// A document's new file gets the bits the umask leaves a new file, so that the other workstations of a
// network installation open the shared folder's documents; a fixed file that exists keeps its own. In
// either way of writing the files, under two umasks.
TEST(ImpresoraQt, PermisosDeLosDocumentos) {
    using soporte_pruebas::intModo;
    using soporte_pruebas::strModo;
    // An ordinary new file asks for 0666 and loses the bits in the mask: 022 leaves 0644 and 027
    // leaves 0640. Two masks show that the bits follow the mask and are not a fixed value that
    // happens to match one of them.
    for (const mode_t mascara : {mode_t(022), mode_t(027)}) {
        for (const bool booParalelo : {false, true}) {
            SCOPED_TRACE(soporte_pruebas::strUmask(mascara) +
                         (booParalelo ? ", written in another thread" : ", written as painted"));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            // The mask has to be in force before the files are created, since it acts at creation
            // and not on files already there.
            const soporte_pruebas::MascaraEnUso umask(mascara);
            const QString strFijado = dir.filePath(QStringLiteral("fijado.pdf"));
            const QString strAnterior = dir.filePath(QStringLiteral("anterior.pdf"));
            ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strAnterior, "anterior"));
            // Bits the umask would not leave: only the old file can have given them.
            ASSERT_EQ(::chmod(QFile::encodeName(strAnterior).constData(), 0604), 0);
            QString strNombrado;
            {
                ProveedorImpresorasQt proveedor;
                proveedor.FijarCarpetaPdf(dir.filePath(QStringLiteral("PDF")));
                proveedor.FijarDocumentosEnParalelo(booParalelo);
                auto imp = proveedor.Crear(kImpresoraPdf);
                ASSERT_TRUE(imp);
                imp->FijarNombreTrabajo(QStringLiteral("Modelo 582 - Listado Intenet"));
                ASSERT_TRUE(imp->booImprimir(QStringLiteral("nombrado"))) << imp->strUltimoError().toStdString();
                ASSERT_TRUE(imp->booFinDocumento());
                strNombrado = imp->strFicheroPdf();
                // One of the two fixed files is missing and the other exists, so the same steps
                // test both the creation of a file and the writing over one. Each document prints
                // its file's base name, which is looked for in the old file's PDF below.
                for (const QString& strFichero : {strFijado, strAnterior}) {
                    imp->FijarFicheroPdf(strFichero);
                    ASSERT_TRUE(imp->booImprimir(QFileInfo(strFichero).baseName())) << imp->strUltimoError().toStdString();
                    ASSERT_TRUE(imp->booFinDocumento());
                }
                EXPECT_EQ(proveedor.lstEsperarDocumentos(), QStringList());
            }
            EXPECT_EQ(strModo(intModo(strNombrado)), strModo(umask.modNuevo())) << strNombrado.toStdString();
            EXPECT_EQ(strModo(intModo(strFijado)), strModo(umask.modNuevo()));
            EXPECT_EQ(strModo(intModo(strAnterior)), strModo(0604));
            EXPECT_TRUE(soporte_pruebas::strTextoPdf(strNombrado).contains(QStringLiteral("nombrado")));
            EXPECT_TRUE(soporte_pruebas::strTextoPdf(strAnterior).contains(QStringLiteral("anterior")));
        }
    }
}

// Like a printer, the PDF device prints nothing outside the page's printable area, in either way of
// writing its files: a rule longer than the area ends at its right edge, in whole characters, and so does
// a text that starts outside its left edge; a text line that does not fit between its top and bottom is
// left out; lines, boxes and pictures are cut at its edges. The position moves on as if it had all been
// printed. Read back with pdftotext and pdftoppm.
TEST(ImpresoraQt, NadaFueraDelAreaImprimible) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const bool booParalelo : {false, true}) {
        SCOPED_TRACE(booParalelo ? "written in another thread" : "written as painted");
        ProveedorImpresorasQt proveedor;
        proveedor.FijarDocumentosEnParalelo(booParalelo);
        std::unique_ptr<IImpresora> imp = proveedor.Crear(kImpresoraPdf);
        ASSERT_NE(imp, nullptr);
        const QString strPdf = dir.filePath(booParalelo ? QStringLiteral("paralelo.pdf") : QStringLiteral("sincrono.pdf"));
        imp->FijarFicheroPdf(strPdf);
        imp->FijarFuente(QStringLiteral("Courier New"));
        imp->FijarTamanoFuente(9);
        imp->FijarNegrita(true);
        // Makes one page in each orientation. The width and height are read after the turn, so the
        // positions that follow are relative to the edges of the page in hand.
        for (const Orientacion ori : {Orientacion::Vertical, Orientacion::Horizontal}) {
            ASSERT_TRUE(imp->booFijarOrientacion(ori));
            if (ori == Orientacion::Horizontal) {
                ASSERT_TRUE(imp->booNuevaPagina());
            }
            const double dblAncho = imp->dblAnchoPagina();
            const double dblAlto = imp->dblAltoPagina();
            // Rules longer than the area: the report engine's portrait one, of 118 characters, and a
            // landscape one.
            const QString strRegla(ori == Orientacion::Vertical ? 118 : 160, QLatin1Char('_'));
            ASSERT_GT(imp->dblAnchoTexto(strRegla), dblAncho);
            ASSERT_TRUE(imp->booImprimir(strRegla)) << imp->strUltimoError().toStdString();
            // With 1440 twips left and 108 a character, 13 whole characters fit, up to "FINAL DE
            // UNA ". That is why "FINAL" is expected on the page and "SALE" is not.
            imp->FijarX(dblAncho - 1440);
            const double dblY = imp->dblY();
            ASSERT_TRUE(imp->booImprimir(QStringLiteral("FINAL DE UNA LINEA QUE SE SALE"), true));
            EXPECT_NEAR(imp->dblX(), dblAncho - 1440 + imp->dblAnchoTexto(QStringLiteral("FINAL DE UNA LINEA QUE SE SALE")), 1);
            EXPECT_EQ(imp->dblY(), dblY);
            // 700 twips to the left of the edge are about six and a half characters, so the first
            // seven are lost and the text begins within its first word: "fuera" is found, and
            // "IZQUIERDA" is not.
            imp->FijarX(-700);
            imp->FijarY(2000);
            ASSERT_TRUE(imp->booImprimir(QStringLiteral("IZQUIERDA fuera")));
            imp->FijarY(-60);
            ASSERT_TRUE(imp->booImprimir(QStringLiteral("ENCIMA")));
            // 60 twips are less than the height of a line, so the text would cross the bottom edge
            // and is left out whole. Y still goes down by a line, past the end of the page.
            imp->FijarY(dblAlto - 60);
            ASSERT_TRUE(imp->booImprimir(QStringLiteral("DEBAJO")));
            EXPECT_GT(imp->dblY(), dblAlto);
            imp->FijarGrosorLinea(40);
            // This line and the shapes below it each cross one edge of the area, and the pixel
            // checks further down look for ink just inside the right, bottom and left edges.
            ASSERT_TRUE(imp->booLinea(0, 3000, dblAncho + 2000, 3000));
            imp->FijarGrosorLinea(1);
            ASSERT_TRUE(imp->booCaja(dblAncho - 500, 4000, dblAncho + 500, 5000, true));
            ASSERT_TRUE(imp->booImagen(imgLlena(Qt::black, 40, 40), dblAncho - 720, 6000, 1440, 1440));
            ASSERT_TRUE(imp->booCaja(1000, dblAlto - 300, 3000, dblAlto + 700, true));
            ASSERT_TRUE(imp->booImagen(imgLlena(Qt::black, 40, 40), -720, 7000, 1440, 1440));
        }
        ASSERT_TRUE(imp->booFinDocumento()) << imp->strUltimoError().toStdString();
        EXPECT_TRUE(proveedor.lstEsperarDocumentos().isEmpty());

        QList<QSizeF> lstPaginas;
        QList<soporte_pruebas::PalabraPdf> lstPalabras;
        const QStringList lstFuera = soporte_pruebas::lstFueraDelArea(strPdf, &lstPaginas, &lstPalabras);
        EXPECT_TRUE(lstFuera.isEmpty()) << lstFuera.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(lstPaginas.size(), 2);
        for (int intPagina = 1; intPagina <= 2; ++intPagina) {
            SCOPED_TRACE(intPagina);
            const QRectF rectArea = soporte_pruebas::rectAreaImprimible(lstPaginas[intPagina - 1]);
            QStringList lstTextos;
            // The rule may be extracted in several pieces, so the rightmost end among the words
            // made of underscores is the one compared with the edge.
            double dblFinRegla = 0;
            for (const soporte_pruebas::PalabraPdf& p : lstPalabras) {
                if (p.intPagina != intPagina) continue;
                lstTextos << p.strTexto;
                if (p.strTexto.startsWith(QLatin1Char('_'))) dblFinRegla = std::max(dblFinRegla, p.rect.right());
            }
            // Cut at the edge, not before: within one character (5.4 points) of it.
            EXPECT_GT(dblFinRegla, rectArea.right() - 5.4);
            EXPECT_TRUE(lstTextos.contains(QStringLiteral("FINAL"))) << lstTextos.join(u' ').toStdString();
            EXPECT_TRUE(lstTextos.contains(QStringLiteral("fuera"))) << lstTextos.join(u' ').toStdString();
            for (const char* sz : {"IZQUIERDA", "ENCIMA", "DEBAJO", "SALE"})
                EXPECT_FALSE(lstTextos.contains(QString::fromLatin1(sz))) << sz;
            // The ink of the line and of the boxes reaches the area's edges.
            const QImage img = soporte_pruebas::imgPaginaPdf(strPdf, intPagina);
            ASSERT_FALSE(img.isNull());
            const int intDerecha = static_cast<int>(rectArea.right()) - 1;
            // The checks work in points, 20 twips each: 150 is the line at 3000, 225 the middle of
            // the box from 4000 to 5000, and 360 is 7200, inside the picture that starts at 7000.
            // The 100 to the right of the left edge is 2000, inside the box that crosses the
            // bottom. A value below 128 is dark ink.
            const int intLinea = static_cast<int>(rectArea.top() + 150);
            EXPECT_LT(img.pixelColor(intDerecha, intLinea).value(), 128);
            EXPECT_LT(img.pixelColor(intDerecha, static_cast<int>(rectArea.top() + 225)).value(), 128);
            EXPECT_LT(img.pixelColor(static_cast<int>(rectArea.left()) + 100, static_cast<int>(rectArea.bottom()) - 1).value(), 128);
            EXPECT_LT(img.pixelColor(static_cast<int>(rectArea.left()) + 1, static_cast<int>(rectArea.top() + 360)).value(), 128);
        }
    }
}

// A print job's name starts its PDF's name, then the time: what no file name may hold, here or on a
// Windows share, becomes "_", the blanks and dots at its end go, a name too long for a file name is cut,
// and a job without a name is "ZRM". The PDF's title keeps the name as given.
TEST(ImpresoraQt, ElNombreDelFicheroEsElDelTrabajoSinLoQueUnNombreNoAdmite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A job name and the text its file name has to start with, before the date and time.
    struct Caso {
        QString strTrabajo;
        QString strInicio;
    };
    const Caso casos[] = {
        {soporte_pruebas::strU("Recurso de Reposición - Alegaciones: hojas adicionales"),
         soporte_pruebas::strU("Recurso de Reposición - Alegaciones_ hojas adicionales")},
        {QStringLiteral("a/b\\c<d>e\"f|g?h*i"), QStringLiteral("a_b_c_d_e_f_g_h_i")},
        {QStringLiteral("  Muestra. . "), QStringLiteral("Muestra")},
        {QStringLiteral("uno\tdos"), QStringLiteral("uno_dos")},
        {QStringLiteral(".."), QStringLiteral("ZRM")},
        {QString(), QStringLiteral("ZRM")},
        {QString(150, QChar(0x00F1)), QString(100, QChar(0x00F1))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strTrabajo.toStdString());
        ImpresoraQt imp;
        imp.FijarCarpetaPdf(dir.path());
        imp.FijarNombreTrabajo(c.strTrabajo);
        ASSERT_TRUE(imp.booImprimir(QStringLiteral("texto"))) << imp.strUltimoError().toStdString();
        ASSERT_TRUE(imp.booFinDocumento());
        const QFileInfo info(imp.strFicheroPdf());
        EXPECT_EQ(info.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        // The expected start is escaped so that its characters are matched literally, and ^ and $
        // make the pattern cover the whole name, so nothing else can stand before or after it.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(c.strInicio) +
                                       QStringLiteral("_\\d{8}_\\d{6}_\\d{3}(_\\d+)?\\.pdf$"))
                        .match(info.fileName())
                        .hasMatch())
            << info.fileName().toStdString();
        EXPECT_TRUE(info.isFile());
    }
}

// The provider tells the folder of its PDF device's documents as they are written there.
TEST(ProveedorImpresoras, LaCarpetaDeLosPdfComoSeEscriben) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProveedorImpresorasQt proveedor;
    EXPECT_EQ(proveedor.strCarpetaDocumentosPdf(), QDir::cleanPath(QDir::tempPath()));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Trabajo")));
    // Trabajo exists and PDF does not yet. The part that exists has to be answered in the case it
    // has on disk, and the missing part as it was given, before a document creates it.
    proveedor.FijarCarpetaPdf(dir.path() + QStringLiteral("\\trabajo\\PDF"));
    EXPECT_EQ(proveedor.strCarpetaDocumentosPdf(), dir.filePath(QStringLiteral("Trabajo/PDF")));
    std::unique_ptr<IImpresora> imp = proveedor.Crear(kImpresoraPdf);
    ASSERT_TRUE(imp->booImprimir(QStringLiteral("x")));
    ASSERT_TRUE(imp->booFinDocumento());
    EXPECT_EQ(QFileInfo(imp->strFicheroPdf()).absolutePath(), proveedor.strCarpetaDocumentosPdf());
    EXPECT_TRUE(ProveedorImpresorasRegistro().strCarpetaDocumentosPdf().isEmpty());
}
