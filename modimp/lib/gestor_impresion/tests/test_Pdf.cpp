/*
 * Prints pages through a ClsProcesadorImpresion into real PDF files and reads them back with the
 * command line tools pdfinfo, pdftotext, pdffonts and pdfimages, which must be installed. The
 * fixture puts its own printer provider in place, pointed at a temporary folder, loads a layout
 * and selects the PDF printer before each test. A test then prints one or more pages, calls
 * FinalizarDocumento to end the document, and only after that looks for the file. The provider is
 * shared by the whole process, so the former one is put back at the end.
 */
#include "ayudas.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using gestor_impresion::ClsProcesadorImpresion;
using gestor_impresion::ListaFilas;
using plataforma::RegistroMensajesEnUso;
using namespace pruebas_impresion;

namespace {

// Runs a tool to its end and returns what it wrote to standard output. A tool that does not start,
// hangs past the limit or ends with a code other than 0 gives a text such as "<fallo de pdfinfo>",
// so the comparison in the calling test fails and shows which tool was at fault.
QString strSalida(const QString& p_strPrograma, const QStringList& p_lstArgumentos) {
    QProcess proc;
    proc.start(p_strPrograma, p_lstArgumentos);
    if (!proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) || proc.exitCode() != 0) return QStringLiteral("<fallo de ") + p_strPrograma + QLatin1Char('>');
    return QString::fromUtf8(proc.readAllStandardOutput());
}

// Picks one field out of the pdfinfo listing: a line "Pages:   2" gives "2". The multiline option
// lets ^ and $ match at each line instead of only at the ends of the output. The field name goes
// into the pattern unescaped, so it must hold no special characters. A field that is absent, or a
// failed tool, gives an empty string.
QString strCampoInfo(const QString& p_strPdf, const char* p_pszCampo) {
    const auto coincide = QRegularExpression(QStringLiteral("^") + QLatin1String(p_pszCampo) + QStringLiteral(":\\s*(.*)$"),
                                             QRegularExpression::MultilineOption)
                              .match(strSalida(QStringLiteral("pdfinfo"), {p_strPdf}));
    return coincide.hasMatch() ? coincide.captured(1).trimmed() : QString();
}

// Text of a single page, counted from 1: -f and -l get the same number and the final "-" sends the
// text to standard output. With -layout the columns of a printed row stay on one line, which the
// row pattern of the listing test needs.
QString strTextoPagina(const QString& p_strPdf, int p_intPagina) {
    const QString strPagina = QString::number(p_intPagina);
    return strSalida(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), strPagina,
                                                   QStringLiteral("-l"), strPagina, p_strPdf, QStringLiteral("-")});
}

// The layout's pages printed to PDF files in a folder of the test's own.
class ImpresionPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The picture is written to the folder that strRutaArchivo receives below, so it has to
        // exist before anything is printed.
        QImage img(100, 50, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(m_dir.filePath(QStringLiteral("FONDO.PNG"))));
        auto proveedor = std::make_unique<plataforma::ProveedorImpresorasQt>();
        proveedor->FijarCarpetaPdf(m_dir.filePath(QStringLiteral("PDF")));
        // Installing hands back the provider in use until now; it is kept for TearDown. This comes
        // before booInicializarImpresora so that the printer is set up against the PDF folder of
        // this test.
        m_anterior = plataforma::InstalarProveedorImpresoras(std::move(proveedor));
        ASSERT_TRUE(m_proc.booCargar(QStringLiteral(DIR_DATOS_IMPRESION "/PRUEBAS.TXT")));
        m_proc.strRutaArchivo(m_dir.path());
        m_proc.strImpresora(plataforma::kImpresoraPdf);
        ASSERT_TRUE(m_proc.booInicializarImpresora());
    }
    void TearDown() override { plataforma::InstalarProveedorImpresoras(std::move(m_anterior)); }

    // The PDF files written so far, oldest first; each test run empties the folder first.
    QStringList lstPdf() const {
        QDir dir(m_dir.filePath(QStringLiteral("PDF")));
        QStringList lst;
        // The order is that of the file names. The test that reads lstPdf()[1] as the second
        // document depends on names that sort in the order of printing. A folder that does not
        // exist yet gives an empty list.
        for (const QString& str : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            lst.append(dir.filePath(str));
        return lst;
    }
    void VaciarPdf() {
        for (const QString& str : lstPdf()) QFile::remove(str);
    }
    // Rows numbered from 1 with four digits, so row 7 carries "F0007" in key 32 and every row the
    // same "9,99" in key 33. The numbers let a test tell which rows landed on which page.
    static ListaFilas filas(int p_intFilas) {
        ListaFilas lst;
        for (int i = 1; i <= p_intFilas; ++i)
            lst.Add(mascara({{32, QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0'))}, {33, QStringLiteral("9,99")}}));
        return lst;
    }

    // Members are destroyed in reverse order, so the folder, declared first, is removed after the
    // processor that works in it is gone.
    QTemporaryDir m_dir;
    std::unique_ptr<plataforma::IProveedorImpresoras> m_anterior;
    // Collects the message boxes raised during the test; a count of 0 at the end shows that
    // printing reported no failure.
    RegistroMensajesEnUso m_registro;
    ClsProcesadorImpresion m_proc;
};

}  // namespace

// Pages printed before FinalizarDocumento share one document, and the title given with the first
// page stays: the "Interesado 2" of the second call appears nowhere in the title.
TEST_F(ImpresionPdf, DosPaginasUnDocumentoConElPrimerTitulo) {
    m_proc.ImprimirPagina(mascara({{7, "7"}, {8, "PRIMERA"}, {9, ""}}), "FORM", "Mod.582 - Interesado 1", false);
    m_proc.ImprimirPagina(mascara({{7, "8"}, {8, "SEGUNDA"}, {9, ""}}), "FORM", "Mod.582 - Interesado 2", false);
    m_proc.FinalizarDocumento();
    const QStringList lst = lstPdf();
    // An assertion that stops the test, because lst[0] is read right after it.
    ASSERT_EQ(lst.size(), 1);
    EXPECT_EQ(strCampoInfo(lst[0], "Pages"), "2");
    EXPECT_EQ(strCampoInfo(lst[0], "Title"), "Mod.582 - Interesado 1");
    EXPECT_TRUE(strTextoPagina(lst[0], 1).contains("PRIMERA"));
    EXPECT_TRUE(strTextoPagina(lst[0], 2).contains("SEGUNDA"));

    // The next document is a file of its own under its own title.
    m_proc.ImprimirPagina(mascara({{7, "9"}, {8, "TERCERA"}, {9, ""}}), "FORM", "Modelo 582 - Hoja Intenet", false);
    m_proc.FinalizarDocumento();
    ASSERT_EQ(lstPdf().size(), 2);
    EXPECT_EQ(strCampoInfo(lstPdf()[1], "Title"), "Modelo 582 - Hoja Intenet");
    EXPECT_EQ(strCampoInfo(lstPdf()[1], "Pages"), "1");
    EXPECT_EQ(m_registro->Count(), 0);
}

// Prints listings of several lengths with 50 rows to a page and counts the rows found on each
// page. The cases cover a part-filled last page (120), an exact multiple (100), no rows at all (0)
// and a single row left over (51).
TEST_F(ImpresionPdf, ListadoEnTantasPaginasComoFilas) {
    struct Caso {
        int intFilas;
        QList<int> lstPorPagina;
    };
    const Caso kCasos[] = {{120, {50, 50, 20}}, {100, {50, 50}}, {0, {}}, {51, {50, 1}}};
    // Matches a line that holds nothing but one row, such as "F0001   9,99", so the heading is not
    // counted.
    const QRegularExpression kFila(QStringLiteral("^\\s*F\\d{4}\\s+9,99\\s*$"), QRegularExpression::MultilineOption);
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.intFilas);
        // The cases share one folder; without emptying it the file count below would include
        // earlier listings.
        VaciarPdf();
        ListaFilas lst = filas(c.intFilas);
        m_proc.MAC_ImprimirListado(mascara({{31, "CABECERA"}}), lst, "LISTA", 50, "Modelo 582 - Listado Intenet", 200);
        m_proc.FinalizarDocumento();
        const QStringList lstFicheros = lstPdf();
        // With no rows no document is made, not even one with the heading alone, so there are no
        // pages to inspect.
        if (c.lstPorPagina.isEmpty()) {
            EXPECT_TRUE(lstFicheros.isEmpty());
            continue;
        }
        ASSERT_EQ(lstFicheros.size(), 1);
        // No blank page after the last one.
        EXPECT_EQ(strCampoInfo(lstFicheros[0], "Pages"), QString::number(c.lstPorPagina.size()));
        QList<int> lstPorPagina;
        // Number of the first row expected on the page being read. It grows by the rows actually
        // counted: for 120 rows it is 1, then 51, then 101.
        int intPrimera = 1;
        for (qsizetype p = 1; p <= c.lstPorPagina.size(); ++p) {
            const QString strTexto = strTextoPagina(lstFicheros[0], static_cast<int>(p));
            EXPECT_TRUE(strTexto.contains("CABECERA"));
            int intFilas = 0;
            // Each match is one row; it.next() in the loop header only moves on, its value is not
            // needed.
            for (auto it = kFila.globalMatch(strTexto); it.hasNext(); it.next()) ++intFilas;
            lstPorPagina.append(intFilas);
            // Rows in order, each page going on from the last.
            EXPECT_TRUE(strTexto.contains(QStringLiteral("F%1").arg(intPrimera, 4, 10, QLatin1Char('0'))));
            intPrimera += intFilas;
        }
        EXPECT_EQ(lstPorPagina, c.lstPorPagina);
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(ImpresionPdf, CourierNewDeAnchoFijo) {
    // 8 points of Courier New advance 96 twips (4.8 points) a character, wide letters or narrow; the
    // field cuts the values to its 5 characters.
    m_proc.MAC_ImprimirPagina(mascara({{21, ""}, {22, "MMMMMMMMMM"}}), "NOVITAL", false);
    m_proc.MAC_ImprimirPagina(mascara({{21, ""}, {22, "iiiiiiiiii"}}), "NOVITAL", false);
    m_proc.FinalizarDocumento();
    ASSERT_EQ(lstPdf().size(), 1);
    // The -bbox option lists every word with its box in points, the unit of the widths checked
    // below.
    const QString strCajas = strSalida(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), lstPdf()[0], QStringLiteral("-")});
    const QRegularExpression kPalabra(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">(\\w+)</word>"));
    QStringList lstPalabras;
    for (auto it = kPalabra.globalMatch(strCajas); it.hasNext();) {
        const auto m = it.next();
        lstPalabras.append(m.captured(3));
        // Five characters at 4.8 points make 24 points for "MMMMM" and "iiiii" alike; a
        // proportional face would give two different widths. The tolerance of 0.2 absorbs rounding
        // of the coordinates.
        EXPECT_NEAR(m.captured(2).toDouble() - m.captured(1).toDouble(), 24.0, 0.2) << m.captured(3).toStdString();
    }
    // Also proves that both words were found, since the loop above checks nothing when there is no
    // match.
    EXPECT_EQ(lstPalabras, (QStringList{"MMMMM", "iiiii"}));
    // The face of Courier New's metrics, not merely some fixed-pitch one.
    EXPECT_TRUE(strSalida(QStringLiteral("pdffonts"), {lstPdf()[0]}).contains("LiberationMono"));
}

// A picture in black and white goes into the PDF as one bit a pixel whichever of its two colours comes
// first and however its bits are ordered, still dark where it is black; a grey one keeps its shades.
TEST_F(ImpresionPdf, ImagenEnBlancoYNegroDeUnBitPorPixel) {
    const QRgb rgbBlanco = qRgb(255, 255, 255), rgbNegro = qRgb(0, 0, 0);
    struct Caso {
        const char* pszNombre;
        QImage::Format formato;
        QList<QRgb> lstColores;
        int intBits;
    };
    // The first two cases swap the colour table, so black is index 1 in one and index 0 in the
    // other. LSB stores the bits of each byte in reverse order. The grey case has no table, which
    // also selects the other way of painting below.
    const Caso kCasos[] = {
        {"BLANCO_NEGRO.BMP", QImage::Format_Mono, {rgbBlanco, rgbNegro}, 1},
        {"NEGRO_BLANCO.BMP", QImage::Format_Mono, {rgbNegro, rgbBlanco}, 1},
        {"LSB.PNG", QImage::Format_MonoLSB, {rgbBlanco, rgbNegro}, 1},
        {"GRIS.PNG", QImage::Format_Grayscale8, {}, 8},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.pszNombre);
        VaciarPdf();
        // The left half black, the right half white.
        QImage img(64, 32, c.formato);
        // Formats with a colour table are painted by index, the grey one by colour. The index is
        // looked up in the table because white is 0 in one case and 1 in another.
        const bool booIndices = !c.lstColores.isEmpty();
        if (booIndices) {
            img.setColorTable(c.lstColores);
            img.fill(c.lstColores.indexOf(rgbBlanco));
        } else {
            img.fill(Qt::white);
        }
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width() / 2; ++x)
                booIndices ? img.setPixel(x, y, c.lstColores.indexOf(rgbNegro)) : img.setPixelColor(x, y, Qt::black);
        const QString strImagen = m_dir.filePath(QLatin1String(c.pszNombre));
        ASSERT_TRUE(img.save(strImagen));
        m_proc.ImprimirPagina(mascara({{7, "7"}, {8, "OCHO"}, {9, strImagen}}), "FORM", "Imagen", false);
        m_proc.FinalizarDocumento();
        ASSERT_EQ(lstPdf().size(), 1);

        // pdfimages -list: page, num, type, width, height, color, comp, bpc, ...
        QString strBits;
        for (const QString& strLinea : strSalida(QStringLiteral("pdfimages"), {QStringLiteral("-list"), lstPdf()[0]})
                                           .split(QLatin1Char('\n'))) {
            const QStringList lst = strLinea.simplified().split(QLatin1Char(' '));
            // Columns 3 and 4 are width and height, 7 the bits per component. Selecting by 64 by
            // 32 passes over the heading lines and pictures of other sizes; if nothing matches,
            // strBits stays empty and the check fails.
            if (lst.size() > 7 && lst[3] == QLatin1String("64") && lst[4] == QLatin1String("32")) strBits = lst[7];
        }
        EXPECT_EQ(strBits, QString::number(c.intBits));
        const QString strBase = m_dir.filePath(QStringLiteral("extraida"));
        strSalida(QStringLiteral("pdfimages"), {QStringLiteral("-png"), lstPdf()[0], strBase});
        QImage imgLeida;
        // The page may hold several pictures, so the one of the right size is taken. Each
        // extracted file is deleted once loaded, or the next case could read a picture left by
        // this one.
        for (const QString& str : QDir(m_dir.path()).entryList({QStringLiteral("extraida-*.png")})) {
            const QImage imgUna(m_dir.filePath(str));
            if (imgUna.size() == img.size()) imgLeida = imgUna;
            QFile::remove(m_dir.filePath(str));
        }
        ASSERT_FALSE(imgLeida.isNull());
        // Column 8 lies in the black half (0 to 31) and column 56 in the white one (32 to 63). An
        // inverted picture would fail both checks, while the wide limits leave room for small
        // changes of shade.
        EXPECT_LT(qGray(imgLeida.pixel(8, 16)), 64);
        EXPECT_GT(qGray(imgLeida.pixel(56, 16)), 192);
    }
    EXPECT_EQ(m_registro->Count(), 0);
}
