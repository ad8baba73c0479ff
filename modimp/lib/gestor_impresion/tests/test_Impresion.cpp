/*
 * Prints pages of a test layout on a recording printer and compares the ordered events with the
 * expected list. A print call goes from the processor to a page, whose drawings reach a printer
 * created by the provider in use; that printer appends them to the one Registro the test reads.
 * Message boxes go to a separate recorder. FinalizarDocumento closes the document, so it has to
 * run before a comparison that expects "==". The last tests do without the fixture and deal with
 * the choice of printer and its orientation.
 */
#include "ayudas.h"
#include "impresora_registro.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using gestor_impresion::ClsProcesadorImpresion;
using gestor_impresion::ListaAnexo;
using gestor_impresion::ListaFilas;
using gestor_impresion::Mascara;
using plataforma::RegistroMensajesEnUso;
using soporte_pruebas::strU;
using namespace pruebas_impresion;

namespace {

const QString kTextoBorrador = strU("Ejemplar no válido para su presentación.");

// A picture of p_intAncho × p_intAlto pixels at 96 per inch: 15 twips a pixel.
bool booGuardarImagen(const QString& p_strRuta, int p_intAncho, int p_intAlto, const char* p_pszFormato) {
    QImage img(p_intAncho, p_intAlto, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgb(0, 0, 0));
    // 96 / 0.0254 is 3779.5, rounded to 3780 pixels per metre. Sizes in twips therefore come out
    // slightly off, 449.9 instead of 450 for 30 pixels, and are compared with a margin of 1.
    img.setDotsPerMeterX(qRound(96 / 0.0254));
    img.setDotsPerMeterY(qRound(96 / 0.0254));
    return img.save(p_strRuta, p_pszFormato);
}

// Rounds to a whole number, so a difference smaller than half a twip may not show in the compared
// lines.
QString strNum(double p_dbl) { return QString::number(p_dbl, 'f', 0); }

// One event as the cases write it: "T x,y 'text'" or "I x,y WxH"; pages and ends of document as "--"
// and "==".
QString strEvento(const Evento& e) {
    // Font, job name and a picture's size in twips are left out of the line, so tests that depend
    // on them look at the events themselves. With no default branch, a compiler that checks
    // switches can point out a kind added later.
    switch (e.tipo) {
        case Evento::Tipo::Texto:
            return QStringLiteral("T ") + strNum(e.dblX) + QLatin1Char(',') + strNum(e.dblY) + QStringLiteral(" '") +
                   e.strTexto + QLatin1Char('\'');
        case Evento::Tipo::Imagen:
            return QStringLiteral("I ") + strNum(e.dblX) + QLatin1Char(',') + strNum(e.dblY) + QLatin1Char(' ') +
                   e.strTexto;
        case Evento::Tipo::NuevaPagina:
            return QStringLiteral("--");
        case Evento::Tipo::FinDocumento:
            return QStringLiteral("==");
    }
    return {};
}

QStringList lstEventos(const Registro& p_r) {
    QStringList lst;
    for (const Evento& e : p_r.lstEventos) lst.append(strEvento(e));
    return lst;
}

// The picture, the watermark and its text that open every sheet when a watermark is set.
QStringList lstCabeceraBorrador() {
    // The 100x50 picture is Fondo.png and the 40x20 one XJBORR.BMP, drawn once in the corner and
    // three times at X 4000, 5000 twips apart. The fields of the sheet come after these six
    // events.
    return {"I 0,0 100x50", "I 0,0 40x20", "I 4000,2000 40x20", "I 4000,7000 40x20", "I 4000,12000 40x20",
            "T 0,0 '" + kTextoBorrador + "'"};
}

// The test layout with its pictures, a recording printer and a box recorder.
class Impresion : public ::testing::Test {
protected:
    // The pictures are saved before strRutaArchivo points the processor at their folder. The
    // printer is initialised last, after the layout is loaded.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(booGuardarImagen(strRuta("Fondo.png"), 100, 50, "PNG"));
        ASSERT_TRUE(booGuardarImagen(strRuta("XJBORR.BMP"), 40, 20, "BMP"));
        // A barcode picture has a name that says nothing of its kind.
        ASSERT_TRUE(booGuardarImagen(strRuta("ZRM1A2B.TMP"), 30, 12, "BMP"));
        ASSERT_TRUE(m_proc.booCargar(QStringLiteral(DIR_DATOS_IMPRESION "/PRUEBAS.TXT")));
        m_proc.strRutaArchivo(m_dir.path());
        ASSERT_TRUE(m_proc.booInicializarImpresora());
        // No box may be pending here, so that the boxes a test compares are its own.
        ASSERT_EQ(m_registro->Count(), 0) << lstCajas(*m_registro).join("\n").toStdString();
    }
    QString strRuta(const QString& p_str) const { return m_dir.path() + QLatin1Char('/') + p_str; }
    // The path is in small letters while the file was saved as ZRM1A2B.TMP, so the picture field
    // also has to find its file without regard to case.
    Mascara mascaraForm() const { return mascara({{7, "7"}, {8, "importe"}, {9, strRuta("zrm1a2b.tmp")}}); }
    // Rows are numbered from 1 in counter 32, so the printed text tells which row went where. Zero
    // rows give an empty list.
    static ListaFilas filas(int p_intFilas) {
        ListaFilas lst;
        for (int i = 1; i <= p_intFilas; ++i) lst.Add(mascara({{32, QString::number(i)}, {33, "1,00"}}));
        return lst;
    }

    QTemporaryDir m_dir;
    Registro m_r;
    // The order of these members matters. The provider and its printers hold a reference to m_r,
    // and m_proc, declared last, is built once the provider and the box recorder are in use and
    // destroyed before either goes.
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorRegistro> m_proveedor{
        m_r, QStringList{"Laser Oficina", "PDF"}};
    RegistroMensajesEnUso m_registro;
    ClsProcesadorImpresion m_proc;
};

}  // namespace

// The expected values follow Y + 171 − height, with the height rounded and halves going to the
// even number: 181 gives 990, 180.5 rounds to 180 and gives 991, 181.5 rounds to 182 and gives
// 989. Taller text thus starts higher up.
TEST_F(Impresion, AlturaDelTextoSituaLaLinea) {
    struct Caso {
        double dblAlto;
        double dblY;  // where the field at Y 1000 is printed from
    };
    const Caso kCasos[] = {{181, 990}, {226, 945}, {180.5, 991}, {181.5, 989}, {160, 1011}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.dblAlto);
        m_r.lstEventos.clear();
        // The printer reads the height through its reference to m_r, so the change takes effect
        // without initialising it again.
        m_r.dblAltoTexto = c.dblAlto;
        // The page code is in small letters here and in capitals in other tests; both find the
        // page. Empty values for 8 and 9 draw nothing and show no box.
        m_proc.MAC_ImprimirPagina(mascara({{7, "7"}, {8, ""}, {9, ""}}), "form", false);
        m_proc.FinalizarDocumento();
        EXPECT_EQ(lstEventos(m_r), (QStringList{"I 0,0 100x50", "T 2000," + strNum(c.dblY) + " '   7'", "=="}));
        ASSERT_FALSE(m_r.lstEventos.isEmpty());
        EXPECT_EQ(m_r.lstEventos[1].strFuente, "COURIER NEW");
        EXPECT_EQ(m_r.lstEventos[1].dblTamano, 8);
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Impresion, PaginaConTextosEImagen) {
    m_proc.MAC_ImprimirPagina(mascaraForm(), "FORM", false);
    m_proc.MAC_ImprimirPagina(mascaraForm(), "FORM", false);
    m_proc.FinalizarDocumento();
    // The picture field at its natural size, 30 × 12 pixels; the page's new page only once the next
    // page draws, and none after the last.
    const QStringList lstHoja{"I 0,0 100x50", "T 2000,990 '   7'", "T 500,2990 'importe   '", "I 600,3990 30x12"};
    EXPECT_EQ(lstEventos(m_r), lstHoja + QStringList{"--"} + lstHoja + QStringList{"=="});
    // Two sheets of four events, the page break between them and the end of the document. Checked
    // before the events are read by index.
    ASSERT_EQ(m_r.lstEventos.size(), 10);
    // At 15 twips a pixel, 30 × 12 pixels make 450 × 180 twips.
    EXPECT_NEAR(m_r.lstEventos[3].dblAncho, 450, 1);
    EXPECT_NEAR(m_r.lstEventos[3].dblAlto, 180, 1);
    EXPECT_NEAR(m_r.lstEventos[0].dblAncho, 1500, 1);
    EXPECT_EQ(m_registro->Count(), 0);
}

// NOVITAL hangs on field 22: "otro" in field 21 does not get the page printed, and two blanks in
// 22 count as no value. With "sí" in 22 it prints, and a last argument of true prints it whatever
// the values.
TEST_F(Impresion, PaginaNoVitalSinValoresNoSeImprime) {
    m_proc.MAC_ImprimirPagina(mascaraForm(), "FORM", false);
    m_proc.MAC_ImprimirPagina(mascara({{21, "otro"}, {22, "  "}}), "NOVITAL", false);
    m_proc.MAC_ImprimirPagina(mascara({{21, "otro"}, {22, "sí"}}), "NOVITAL", false);
    m_proc.MAC_ImprimirPagina(mascara({{21, ""}, {22, ""}}), "NOVITAL", true);
    m_proc.FinalizarDocumento();
    // Not printed: no page started for it; forced: the picture and no text for blank values.
    EXPECT_EQ(lstEventos(m_r), (QStringList{"I 0,0 100x50", "T 2000,990 '   7'", "T 500,2990 'importe   '",
                                            "I 600,3990 30x12", "--", "I 0,0 100x50", "T 1000,990 'otro '",
                                            strU("T 1000,1190 'sí   '"), "--", "I 0,0 100x50", "=="}));

    // A page printed by nothing leaves no document behind.
    m_r.lstEventos.clear();
    m_proc.MAC_ImprimirPagina(mascara({{21, "otro"}, {22, ""}}), "NOVITAL", false);
    m_proc.FinalizarDocumento();
    EXPECT_TRUE(m_r.lstEventos.isEmpty());
    EXPECT_EQ(m_registro->Count(), 0);
}

// A key that is absent differs from an empty value: the field is skipped with a box that names its
// counter, and the rest of the page goes on.
TEST_F(Impresion, EntradaQueFaltaNoImprimeElCampo) {
    m_proc.MAC_ImprimirPagina(mascara({{7, "7"}}), "FORM", false);
    m_proc.FinalizarDocumento();
    EXPECT_EQ(lstEventos(m_r), (QStringList{"I 0,0 100x50", "T 2000,990 '   7'", "=="}));
    EXPECT_EQ(lstCajas(*m_registro),
              (QStringList{strU("Valor Campo|Llamada a procedimiento o argumento no válidos Contador '8'"),
                           strU("Valor Campo|Llamada a procedimiento o argumento no válidos Contador '9'")}));
}

TEST_F(Impresion, FilasDelListado) {
    ListaFilas lst = filas(3);
    m_proc.MAC_ImprimirListado(mascara({{31, "Cabecera"}}), lst, "LISTA", 50, "Listado", 200);
    m_proc.FinalizarDocumento();
    // Row 3 of a field at Y 5000 with a step of 200 lies at 5400, printed from 5390.
    EXPECT_EQ(lstEventos(m_r),
              (QStringList{"I 0,0 100x50", "T 500,490 'Cabecera  '", "T 700,4990 '1     '", "T 3000,4990 '    1,00'",
                           "T 700,5190 '2     '", "T 3000,5190 '    1,00'", "T 700,5390 '3     '",
                           "T 3000,5390 '    1,00'", "=="}));
    EXPECT_TRUE(lst.booVacia());
    // Campos counts from 0, so this is the second field of the page. It keeps the step passed to
    // the call.
    EXPECT_EQ(m_proc.Pagina("LISTA")->Campos[1]->lngSalto, 200);

    struct Caso {
        int intFilas, intMax;
        QList<int> lstPorHoja;
    };
    // The rows are cut into sheets of at most intMax. An exact multiple leaves no empty sheet
    // behind, as 100 rows by 50 give two, and an empty list prints nothing, not even the heading.
    const Caso kCasos[] = {{120, 50, {50, 50, 20}}, {100, 50, {50, 50}}, {0, 50, {}}, {20, 50, {20}}, {7, 3, {3, 3, 1}}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.intFilas);
        m_r.lstEventos.clear();
        // Filled again for each case, because printing takes the rows off the list.
        lst = filas(c.intFilas);
        m_proc.MAC_ImprimirListado(mascara({{31, "Cabecera"}}), lst, "LISTA", c.intMax, "Listado", 150);
        m_proc.FinalizarDocumento();
        QList<int> lstPorHoja;
        int intFilas = 0;
        for (const Evento& e : m_r.lstEventos) {
            // Only the row number is printed at X 700, so each row counts once although it also
            // has an amount at X 3000.
            if (e.tipo == Evento::Tipo::Texto && e.dblX == 700) ++intFilas;
            // A sheet ends at a page break, or at the end of the document for the last one, so the
            // two together give one figure per sheet. With no rows neither event is recorded and
            // the list stays empty.
            if (e.tipo == Evento::Tipo::NuevaPagina || e.tipo == Evento::Tipo::FinDocumento) {
                lstPorHoja.append(intFilas);
                intFilas = 0;
            }
        }
        EXPECT_EQ(lstPorHoja, c.lstPorHoja);
        EXPECT_TRUE(lst.booVacia());
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

// A blank heading keeps this page from printing, and a page that does not print takes no rows. The
// listing call must therefore give up with the 120 rows still in the list; repeating until the
// list is empty would never end.
TEST_F(Impresion, ListadoNoVitalSinCabeceraDejaLasFilas) {
    ListaFilas lst = filas(120);
    m_proc.MAC_ImprimirListado(mascara({{31, " "}}), lst, "LISTANV", 50, "Listado", 200);
    m_proc.FinalizarDocumento();
    EXPECT_TRUE(m_r.lstEventos.isEmpty());
    EXPECT_EQ(lst.Count(), 120);

    // A listing page given fewer rows than its limit prints those left.
    m_proc.Pagina("LISTANV")->ImprimirListado(mascara({{31, "x"}}), lst, 200, 200);
    EXPECT_TRUE(lst.booVacia());
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Impresion, BorradorEnCadaPaginaImpresa) {
    // The blanks around the path and its small letters must not keep XJBORR.BMP from being found.
    m_proc.strBorradorWMF(" " + strRuta("xjborr.bmp") + " ");
    m_proc.MAC_ImprimirPagina(mascara({{7, "7"}, {8, ""}, {9, ""}}), "FORM", false);
    ListaFilas lst = filas(1);
    m_proc.MAC_ImprimirListado(mascara({{31, ""}}), lst, "LISTA", 50, "Listado", 200);
    ListaAnexo anexo;
    // Adds an empty mask, which the next lines fill in place through Item(1), as the list counts
    // from 1.
    anexo.Add(mascara({}));
    anexo.Item(1)->Add("100", "K_PX");
    anexo.Item(1)->Add("200", "K_PY");
    anexo.Item(1)->Add("I", "K_ALIN");
    anexo.Item(1)->Add("Anexo", "K_VALOR");
    anexo.Item(1)->Add("6", "K_LON");
    anexo.Item(1)->Add("T", "K_TIP");
    m_proc.COL_ImprimirAnexo(anexo, "ANEXO");
    m_proc.FinalizarDocumento();
    // Closes its own document: the expected list ends in "==" with no FinalizarDocumento after
    // this call. A test value is the field's counter filled with X up to its length, such as
    // "7XXX" for length 4, and the picture field draws nothing.
    m_proc.ImprimirDePrueba("FORM");

    // The watermark's white shows what is below: the picture comes transparent where it is white.
    const QStringList lstCabecera = lstCabeceraBorrador();
    // The page, the listing and the annex share one document, with "--" between sheets; the test
    // print is a document of its own. The annex text lies at Y 200 and is printed from 190.
    const QStringList lstEsperados = lstCabecera + QStringList{"T 2000,990 '   7'", "--"} + lstCabecera +
                                     QStringList{"T 700,4990 '1     '", "T 3000,4990 '    1,00'", "--"} +
                                     lstCabecera + QStringList{"T 100,190 'Anexo '", "=="} + lstCabecera +
                                     QStringList{"T 2000,990 '7XXX'", "T 500,2990 '8XXXXXXXXX'", "=="};
    EXPECT_EQ(lstEventos(m_r), lstEsperados);
    EXPECT_TRUE(anexo.booVacia());
    EXPECT_EQ(m_registro->Count(), 0);

    // Without its picture the watermark still says so.
    m_r.lstEventos.clear();
    m_proc.strBorradorWMF(strRuta("FALTA.BMP"));
    m_proc.MAC_ImprimirPagina(mascara({{7, ""}, {8, ""}, {9, ""}}), "FORM", false);
    m_proc.FinalizarDocumento();
    EXPECT_EQ(lstEventos(m_r), (QStringList{"I 0,0 100x50", "T 0,0 '" + kTextoBorrador + "'", "=="}));
    // A missing watermark picture shows no box, unlike a missing form picture.
    EXPECT_EQ(m_registro->Count(), 0);
}

// A form picture that cannot be found costs a box but not the page: the field is still printed.
TEST_F(Impresion, PaginaSinFondo) {
    m_proc.MAC_ImprimirPagina(mascara({{7, "abc"}}), "SINFONDO", false);
    m_proc.FinalizarDocumento();
    EXPECT_EQ(lstEventos(m_r), (QStringList{"T 1000,990 'abc'", "=="}));
    EXPECT_EQ(lstCajas(*m_registro), QStringList{"Imprimir Preimpreso|No se ha encontrado el archivo"});
}

TEST_F(Impresion, ElementosDeAnexo) {
    const auto item = [](const char* pszX, const char* pszY, const char* pszAlin, const QString& strValor,
                         const char* pszLon, const char* pszTip) {
        Mascara m;
        const std::pair<const char*, const char*> kClaves[] = {
            {"K_PX", pszX}, {"K_PY", pszY}, {"K_ALIN", pszAlin}, {"K_LON", pszLon}, {"K_TIP", pszTip}};
        // A null pointer leaves the key out of the mask, which is not the same as an empty value.
        for (const auto& par : kClaves)
            if (par.second) m.Add(QString::fromLatin1(par.second), QString::fromLatin1(par.first));
        m.Add(strValor, "K_VALOR");
        return m;
    };
    ListaAnexo anexo;
    // Small letters work for alignment and kind: "d" and "n" set "12" to the right in a width of
    // 5.
    anexo.Add(item("100", "1000", "d", "12", "5", "n"));
    anexo.Add(item("200", "2000", "X", "sin alinear", "5", "T"));  // no known letter: nothing
    anexo.Add(item("300", "3000", "C", strRuta("ZRM1A2B.TMP"), "2", "B"));  // a picture keeps its path
    // An unknown kind shows a box and is then printed as text.
    anexo.Add(item("400", "4000", "I", "tipo", "4", "Z"));
    // K_PX is missing and K_PY is not a number. Each shows its own box and counts as 0, so the
    // text is printed from 0,-10.
    anexo.Add(item(nullptr, "abc", "I", "sin x", "5", "T"));
    m_proc.COL_ImprimirAnexo(anexo, "ANEXO");
    m_proc.FinalizarDocumento();
    EXPECT_EQ(lstEventos(m_r), (QStringList{"I 0,0 100x50", "T 100,990 '   12'", "I 300,2990 30x12",
                                            "T 400,3990 'tipo'", "T 0,-10 'sin x'", "=="}));
    // The list is emptied whole, including the item that drew nothing.
    EXPECT_TRUE(anexo.booVacia());
    EXPECT_EQ(lstCajas(*m_registro),
              (QStringList{"|El fichero tiene un campo de tipo no tratable 'Z'",
                           strU("Imprimir Anexo|Llamada a procedimiento o argumento no válidos"),
                           "Imprimir Anexo|No coinciden los tipos"}));
}

// Each of the three calls shows two boxes, the argument error and then the page code that was not
// found. Nothing is drawn, and the listing leaves its 2 rows in place.
TEST_F(Impresion, PaginaQueNoEstaCargada) {
    m_proc.ImprimirPagina(mascaraForm(), "NADA", "Otro titulo", false);
    ListaFilas lst = filas(2);
    m_proc.MAC_ImprimirListado(mascaraForm(), lst, "NADA", 50, "Otro", 200);
    m_proc.ImprimirDePrueba("NADA");
    EXPECT_TRUE(m_r.lstEventos.isEmpty());
    EXPECT_EQ(lst.Count(), 2);
    const QString strNoEsta = strU("|No se encuentra la página cuyo código es 'NADA'");
    const QString strArgumento = strU("Llamada a procedimiento o argumento no válidos");
    EXPECT_EQ(lstCajas(*m_registro),
              (QStringList{"Imprimir Documento|" + strArgumento, strNoEsta, "Imprimir Documento|" + strArgumento,
                           strNoEsta, "Impresion de prueba|" + strArgumento, strNoEsta}));
    // The title stays the one before.
    m_proc.MAC_ImprimirPagina(mascaraForm(), "FORM", false);
    m_proc.FinalizarDocumento();
    ASSERT_FALSE(m_r.lstEventos.isEmpty());
    // "Otro titulo" and "Otro" came with calls that found no page, so the job still carries the
    // application's name.
    EXPECT_EQ(m_r.lstEventos.first().strTrabajo, QCoreApplication::applicationName());
}

// A job takes the title in force when its first drawing is made. "Interesado 2" comes while the
// document is open and changes nothing; "No imprime" belongs to a page that draws nothing, so the
// listing after it starts the document and gives it its name.
TEST_F(Impresion, TituloDelTrabajoAlEmpezarElDocumento) {
    m_proc.ImprimirPagina(mascaraForm(), "FORM", "Mod.582 - Interesado 1", false);
    m_proc.ImprimirPagina(mascaraForm(), "FORM", "Mod.582 - Interesado 2", false);
    m_proc.FinalizarDocumento();
    ListaFilas lst = filas(3);
    m_proc.ImprimirPagina(mascara({{21, ""}, {22, ""}}), "NOVITAL", "No imprime", false);
    m_proc.MAC_ImprimirListado(mascara({{31, ""}}), lst, "LISTA", 2, "Modelo 582 - Listado Intenet", 200);
    m_proc.FinalizarDocumento();
    QStringList lstTrabajos;
    // The end of a document is recorded once, with the name kept since its first drawing, so this
    // gives one name per document even though the listing takes two sheets.
    for (const Evento& e : m_r.lstEventos)
        if (e.tipo == Evento::Tipo::FinDocumento) lstTrabajos.append(e.strTrabajo);
    EXPECT_EQ(lstTrabajos, (QStringList{"Mod.582 - Interesado 1", "Modelo 582 - Listado Intenet"}));
}

TEST_F(Impresion, FuenteQueLaImpresoraNoTiene) {
    // The printer now answers "Arial" whatever face is set. The processor must notice that COURIER
    // NEW was not taken and fall back to COURIER. The events hold the face that was set, not the
    // one reported.
    m_r.strFuenteReportada = "Arial";
    m_proc.MAC_ImprimirPagina(mascara({{7, "7"}, {8, ""}, {9, ""}}), "FORM", false);
    m_proc.TipoLetra("");
    m_proc.TamañoLetra("10");
    m_proc.MAC_ImprimirPagina(mascara({{7, "7"}, {8, ""}, {9, ""}}), "FORM", false);
    m_proc.FinalizarDocumento();
    // Picture, text, page break, picture, text, end: the texts are at 1 and 4.
    ASSERT_EQ(m_r.lstEventos.size(), 6);
    EXPECT_EQ(m_r.lstEventos[1].strFuente, "COURIER");
    EXPECT_EQ(m_r.lstEventos[1].dblTamano, 8);
    EXPECT_EQ(m_r.lstEventos[4].strFuente, "COURIER");
    EXPECT_EQ(m_r.lstEventos[4].dblTamano, 10);
}

TEST(EleccionImpresora, PorNombreSinMayusculasNiBlancos) {
    struct Caso {
        const char* pszImpresora;
        const char* pszElegida;
    };
    const Caso kCasos[] = {
        {"", "Laser Oficina"},            // the default stays
        {"  laser oficina ", "Laser Oficina"},
        {"pdf", "PDF"},
        {" Matricial ", "Matricial"},
        {"Desconocida", "Laser Oficina"},  // no such printer: the current one stays
    };
    // The record, the provider and the box recorder are made before the processor in each case, so
    // that the processor finds them in use and goes away first.
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.pszImpresora);
        Registro r;
        plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorRegistro> proveedor(
            r, QStringList{"Laser Oficina", "PDF", "Matricial"});
        RegistroMensajesEnUso registro;
        ClsProcesadorImpresion proc;
        ASSERT_TRUE(proc.booCargar(QStringLiteral(DIR_DATOS_IMPRESION "/PRUEBAS.TXT")));
        proc.strImpresora(QString::fromLatin1(c.pszImpresora));
        EXPECT_TRUE(proc.booInicializarImpresora());
        proc.MAC_ImprimirPagina(mascara({{7, "7"}, {8, ""}, {9, ""}}), "SINFONDO", false);
        proc.FinalizarDocumento();
        ASSERT_FALSE(r.lstEventos.isEmpty());
        // The name recorded is the provider's own spelling, not the one asked for: "pdf" gives
        // "PDF".
        EXPECT_EQ(r.lstEventos.first().strImpresora, QString::fromLatin1(c.pszElegida));
        // The only box is the one for the missing form picture, so asking for an unknown printer
        // shows none.
        EXPECT_EQ(lstCajas(*registro), QStringList{"Imprimir Preimpreso|No se ha encontrado el archivo"});
    }
}

// Without printers the result is false and no box appears, with or without a name. The empty
// m_lstPedidas shows that the provider was never asked to create one.
TEST(EleccionImpresora, SinImpresorasNiAviso) {
    Registro r;
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorRegistro> proveedor(r, QStringList{});
    RegistroMensajesEnUso registro;
    ClsProcesadorImpresion proc;
    EXPECT_FALSE(proc.booInicializarImpresora());
    proc.strImpresora("PDF");
    EXPECT_FALSE(proc.booInicializarImpresora());
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_TRUE(proveedor->m_lstPedidas.isEmpty());
}

// 1 is upright and 2 is sideways. The number reaches the printer only through
// booInicializarImpresora or EstablecerOrientacion, not when it is set.
TEST(EleccionImpresora, OrientacionAlInicializar) {
    Registro r;
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorRegistro> proveedor(r, QStringList{"A"});
    RegistroMensajesEnUso registro;
    ClsProcesadorImpresion proc;
    proc.lngOrientacion(2);
    ASSERT_TRUE(proc.booInicializarImpresora());
    EXPECT_EQ(proc.impresora()->orientacion(), plataforma::Orientacion::Horizontal);
    proc.lngOrientacion(1);
    proc.EstablecerOrientacion();
    EXPECT_EQ(proc.impresora()->orientacion(), plataforma::Orientacion::Vertical);
    // The setter takes 3 without a box. Each of the two calls that apply it shows one under its
    // own title, and initialising still returns true.
    proc.lngOrientacion(3);
    EXPECT_TRUE(proc.booInicializarImpresora());
    proc.EstablecerOrientacion();
    EXPECT_EQ(lstCajas(*registro),
              (QStringList{strU("Inicializar Impresora|Llamada a procedimiento o argumento no válidos"),
                           strU("Establecer Orientación|Llamada a procedimiento o argumento no válidos")}));
}
