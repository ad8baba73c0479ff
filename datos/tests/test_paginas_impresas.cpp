// The four pages of the installed DEF_IMP.TXT printed by the print engine on the PDF device, over the
// installed form pictures, from masks that the print module's build of the object model renders from
// the reference database's definitions; read back with the poppler utilities: every value inside its
// box at its place, in Courier New's advance, the barcode picture where it belongs, the listing over as
// many pages as its rows need. Each page is also written as a PNG under the build folder.

#include "ayuda_bases.h"
#include "ayuda_paginas.h"
#include "ayuda_pdf.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace pruebas_datos;
using gestor_impresion::ClsProcesadorImpresion;
using gestor_impresion::ListaFilas;
using gestor_impresion::Mascara;
using gestor_objetos::clsgestorObjetos;
using gestor_objetos::Construccion;
using gestor_objetos::ObjetoMemoria;
using plataforma::Variante;
using soporte_pruebas::cur;
using soporte_pruebas::strU;

namespace {

const QString kInstalacion = QStringLiteral(CARPETA_INSTALACION);
// How far a word may stand from where its characters were put: pdftotext rounds to hundredths of a
// point, and the PDF device sizes fonts in its whole pixels (8 points are 133 of 1200 dpi, not 133.3),
// so that a character advances 95.8 twips there: a few twips, and 0.3 % of the way along the field.
constexpr double kTolerancia = 4;
constexpr double kToleranciaAvance = 0.003;
double dblTolerancia(double p_dblTwips) { return kTolerancia + kToleranciaAvance * p_dblTwips; }

// The barcode a return's administration copy carries, as the generator leaves it: a 1-bit BMP of the
// largest symbol the form holds, named like the generator's temporary files.
QString strCrearCodigoBarras(const QString& p_strCarpeta) {
    const int intAncho = kModulosAnchoSimbolo * kPixelesModulo, intAlto = kModulosAltoSimbolo * kPixelesModulo;
    QImage img(intAncho, intAlto, QImage::Format_Mono);
    img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    img.fill(0);
    const int intPorMetro = qRound(kPuntosPulgadaSimbolo / 0.0254);
    img.setDotsPerMeterX(intPorMetro);
    img.setDotsPerMeterY(intPorMetro);
    const int intMargen = 2 * kPixelesModulo;
    for (int y = intMargen; y < intAlto - intMargen; ++y) {
        const int intFila = y / (3 * kPixelesModulo);
        for (int x = intMargen; x < intAncho - intMargen; ++x) {
            const int intModulo = x / kPixelesModulo;
            if ((intModulo * 7 + intFila * 3) % 5 < 2) img.setPixel(x, y, 1);
        }
    }
    const QString strRuta = QDir(p_strCarpeta).filePath(QStringLiteral("ZRM1A2B.TMP"));
    return img.save(strRuta, "BMP") ? strRuta : QString();
}

class PaginasImpresas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());

        gestor_datos::clsInterfazAlmacDAO36 almacen;
        ASSERT_TRUE(almacen.booConectar(strBaseReferencia(), false, true));
        ASSERT_TRUE(m_gestor.booCargarGestorObjetos(&almacen));
        QString strError;
        ASSERT_TRUE(booLeerDefImp(strFicheroDefImp(), m_lstPaginas, &strError)) << strError.toStdString();

        // As the print module sets it up: the installation's layout and pictures, the PDF device.
        m_proc.strRutaArchivo(kInstalacion + QStringLiteral("/ModImp/_WMF"));
        ASSERT_TRUE(m_proc.booCargar(kInstalacion + QStringLiteral("/ModImp/_PRN/DEF_IMP.TXT")));
        m_proc.strImpresora(plataforma::kImpresoraPdf);
        ASSERT_TRUE(m_proc.booInicializarImpresora());
        ASSERT_NE(m_proc.impresora(), nullptr);
        for (const char* szObjeto : {"DECLARANTE", "DEC582", "OTROS", "XMLIMP"}) {
            const QString strObjeto = QString::fromLatin1(szObjeto);
            ASSERT_TRUE(m_gestor.booCrearObjeto(strObjeto, m_objetos[strObjeto]));
        }
    }
    void TearDown() override {
        // Every page printed without a box: each picture found, each field's value in its mask.
        EXPECT_TRUE(m_registro->Mensajes().isEmpty())
            << m_registro->Ultimo().strTitulo.toStdString() << ": " << m_registro->Ultimo().strTexto.toStdString();
    }

    void Asignar(const char* p_szObjeto, const char* p_szPropiedad, const Variante& p_valor) {
        const QString strObjeto = QString::fromLatin1(p_szObjeto);
        EXPECT_TRUE(m_gestor.AsignarValor(strObjeto, QString::fromLatin1(p_szPropiedad), p_valor, m_objetos[strObjeto]))
            << p_szObjeto << "." << p_szPropiedad;
    }

    // A return of a filer, with every box of the form filled, as the print module holds it before it
    // prints the administration's copy.
    void DeclaracionDeEjemplo(const QString& p_strCodigoBarras) {
        const char* kDeclarante[][2] = {{"NIF", "12345678Z"},
                                        {"NOMBRE", "IBÁÑEZ ETXEBARRIA, MIREN"},
                                        {"SIGLAS", "CL"},
                                        {"CALLE", "GRAN VIA DE DON DIEGO"},
                                        {"PORTAL", "12"},
                                        {"LETRA", "B"},
                                        {"ESCALERA", "1"},
                                        {"PISO", "3"},
                                        {"MANO", "IZ"},
                                        {"MUNICIPIO", "BILBAO"},
                                        {"PROVINCIA", "ZARVIA"},
                                        {"CP", "48001"},
                                        {"TELEFONO", "944000000"},
                                        {"ACTIVIDAD", "ASESORIA FISCAL"}};
        for (const auto& par : kDeclarante) Asignar("DECLARANTE", par[0], Variante(strU(par[1])));
        Asignar("DECLARANTE", "EPIGRAFE", Variante(qint32(842)));
        Asignar("DEC582", "EJERCICIO", Variante(qint32(2006)));
        Asignar("DEC582", "PERIODO", Variante(strU("1")));
        Asignar("DEC582", "GP1_ANIO", Variante(qint32(2004)));
        Asignar("DEC582", "GP3_ANIO", Variante(qint32(2004)));
        // Every amount box a different amount, the largest with all its digits.
        int intCasilla = 0;
        gestor_objetos::ListaPropiedades lst;
        m_gestor.ObtenerListaPropiedades(QStringLiteral("DEC582"), lst);
        for (const QString& strPropiedad : lst) {
            if (m_gestor.strTipoDato(QStringLiteral("DEC582"), strPropiedad) != QLatin1String("IMPORTE")) continue;
            const QByteArray bytImporte = QByteArray::number(1000 + 1111 * ++intCasilla) + ".25";
            Asignar("DEC582", strPropiedad.toLatin1().constData(), Variante(cur(bytImporte.constData())));
        }
        Asignar("DEC582", "GP10_TOTAL", Variante(cur("99999999999.99")));
        Asignar("DEC582", "GP9_DIFERENCIA", Variante(cur("-1234.50")));
        Asignar("DEC582", "GP1_PORCENTAJE", Variante(cur("100")));
        Asignar("DEC582", "LOCALIDAD", Variante(strU("BILBAO")));
        Asignar("DEC582", "IMP_FECHA", Variante(strU("20 abril 2006")));
        const char* kOtros[][2] = {{"EJEMPLAR", "Ejemplar para la Administración"},
                                   {"NO_ETIQUETA", "Ejemplar sin etiqueta identificativa"},
                                   {"IMP_LIT_PERIODO", "PRIMER TRIMESTRE"},
                                   {"IMP_LIT_COMPLEMENTARIA", "COMPLEMENTARIA"},
                                   {"IMP_LIT_APLA_DEUDA", "Solicita aplazamiento del pago"},
                                   {"IMP_TELEFONO", "944 00 00 00"},
                                   {"PIE_PAG", "Cuenta de adeudo 2095-0611-12-1234567890"},
                                   {"IMP_REFERENCIA", "0000012345"},
                                   {"VERSION", "1.0.1 - 2006"},
                                   {"AP_EPI_TODO", "842"}};
        for (const auto& par : kOtros) Asignar("OTROS", par[0], Variante(strU(par[1])));
        Asignar("OTROS", "PDF_BMP_01", Variante(p_strCodigoBarras));
    }

    // The print mask of the value set: every property with a counter of the four objects, a percentage
    // with the "%" the printed form shows.
    Mascara mscImpresion() {
        Mascara msc;
        for (const char* szObjeto : {"DECLARANTE", "DEC582", "OTROS", "XMLIMP"}) {
            const QString strObjeto = QString::fromLatin1(szObjeto);
            EXPECT_TRUE(m_gestor.booObtenerMAC_IMP(m_objetos[strObjeto], strObjeto, msc));
        }
        gestor_objetos::ListaPropiedades lst;
        m_gestor.ObtenerListaPropiedades(QStringLiteral("DEC582"), lst);
        for (const QString& strPropiedad : lst) {
            if (m_gestor.strTag(QStringLiteral("DEC582"), strPropiedad) != QLatin1String("%")) continue;
            const QString strClave =
                QStringLiteral("K_%1").arg(m_gestor.lngContador(QStringLiteral("DEC582"), strPropiedad));
            QString* pstr = msc.Item(strClave);
            if (pstr && !pstr->isEmpty()) pstr->append(QLatin1Char('%'));
        }
        return msc;
    }

    // The document just ended, read back; its pages also as PNG under the build folder.
    LecturaPdf pdfLeer(const QString& p_strNombre, QList<QImage>* p_lstPng = nullptr) {
        LecturaPdf pdf;
        const QString strPdf = m_proc.impresora()->strFicheroPdf();
        EXPECT_FALSE(strPdf.isEmpty());
        // The printable area is centred on the sheet.
        QString strInfo;
        EXPECT_TRUE(booEjecutar(QStringLiteral("pdfinfo"), {strPdf}, &strInfo));
        const QRegularExpression reTamano(QStringLiteral("Page size:\\s*([0-9.]+) x ([0-9.]+) pts"));
        const QRegularExpressionMatch m = reTamano.match(strInfo);
        EXPECT_TRUE(m.hasMatch());
        m_dblMargenX = (m.captured(1).toDouble() * 20 - m_proc.impresora()->dblAnchoPagina()) / 2;
        m_dblMargenY = (m.captured(2).toDouble() * 20 - m_proc.impresora()->dblAltoPagina()) / 2;
        EXPECT_TRUE(booLeerPdf(strPdf, m_dblMargenX, m_dblMargenY, pdf));
        const QList<QImage> lstPng =
            lstPaginasPng(strPdf, QStringLiteral(DIR_PAGINAS_PNG) + QLatin1Char('/') + p_strNombre, kPuntosPulgadaPng);
        EXPECT_EQ(lstPng.size(), pdf.intPaginas) << p_strNombre.toStdString();
        if (p_lstPng) *p_lstPng = lstPng;
        return pdf;
    }

    const PaginaLeida& pagina(const QString& p_strCodigo) const {
        for (const PaginaLeida& pag : m_lstPaginas)
            if (pag.strCodigo == p_strCodigo) return pag;
        static const PaginaLeida kNinguna;
        ADD_FAILURE() << "sin página " << p_strCodigo.toStdString();
        return kNinguna;
    }

    QMap<int, QRect> mapCajas(const QString& p_strPagina) const {
        formularios::DescripcionFormulario desc;
        QString strError;
        EXPECT_TRUE(formularios::booLeerDescripcion(strDescripcion(p_strPagina), desc, &strError))
            << strError.toStdString();
        QMap<int, QRect> map;
        for (const formularios::Elemento& caja : desc.lstCajas())
            for (int intContador : caja.lstContadores) map.insert(intContador, caja.rect);
        return map;
    }

    // The value of a field printed on a page of the PDF: its words inside its box (on row p_intFila of a
    // listing), each where its characters were put at 96 twips a character, on the field's line.
    void ComprobarCampo(const LecturaPdf& p_pdf, int p_intPaginaPdf, const CampoLeido& p_campo, const QRect& p_rectCaja,
                        const QString& p_strValor, int p_intFila = 1) {
        SCOPED_TRACE(QStringLiteral("%1 fila %2: '%3'")
                         .arg(p_campo.strDescripcion)
                         .arg(p_intFila)
                         .arg(p_strValor)
                         .toStdString());
        ASSERT_LE(p_strValor.size(), p_campo.intLongitud);
        const QRect rectLinea = rectCampo(p_campo, p_intFila);
        QRectF rectBusca = p_rectCaja;
        if (p_campo.booTabla)
            rectBusca = QRectF(p_rectCaja.left(), rectLinea.top(), p_rectCaja.width(), rectLinea.height());
        const QList<PalabraPdf> lstPalabras = lstPalabrasEn(p_pdf, p_intPaginaPdf, rectBusca);
        QStringList lstTextos;
        for (const PalabraPdf& p : lstPalabras) lstTextos << p.strTexto;
        ASSERT_EQ(lstTextos, p_strValor.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        // Right-aligned values end at the field's width, the others start at its X.
        const int intInicio =
            p_campo.strAlineacion == QLatin1String("D") ? p_campo.intLongitud - int(p_strValor.size()) : 0;
        int intDesde = 0;
        for (const PalabraPdf& p : lstPalabras) {
            const int intCaracter = intInicio + int(p_strValor.indexOf(p.strTexto, intDesde));
            intDesde = int(p_strValor.indexOf(p.strTexto, intDesde)) + int(p.strTexto.size());
            EXPECT_NEAR(p.rect.left(), p_campo.intX + intCaracter * kAvanceCaracter,
                        dblTolerancia(intCaracter * kAvanceCaracter))
                << p.strTexto.toStdString();
            EXPECT_NEAR(p.rect.width(), p.strTexto.size() * kAvanceCaracter, dblTolerancia(p.rect.width()))
                << p.strTexto.toStdString();
            EXPECT_TRUE(QRectF(p_rectCaja).contains(p.rect)) << p.strTexto.toStdString();
            EXPECT_TRUE(
                QRectF(rectLinea).adjusted(-kTolerancia, -kTolerancia, kTolerancia, kTolerancia).contains(p.rect))
                << p.strTexto.toStdString() << " " << p.rect.top() << "-" << p.rect.bottom();
        }
    }

    // Every word of a page inside one of the boxes of its form: nothing prints anywhere else.
    void ComprobarNadaFueraDeLasCajas(const LecturaPdf& p_pdf, int p_intPaginaPdf, const QString& p_strPagina) {
        const QMap<int, QRect> map = mapCajas(p_strPagina);
        for (const PalabraPdf& p : p_pdf.lstPalabras) {
            if (p.intPagina != p_intPaginaPdf) continue;
            bool booDentro = false;
            for (const QRect& rect : map) booDentro = booDentro || QRectF(rect).contains(p.rect);
            EXPECT_TRUE(booDentro) << p_strPagina.toStdString() << ": " << p.strTexto.toStdString();
        }
    }

    // The fonts of the PDF: the face that stands for Courier New.
    static void ComprobarFuentes(const LecturaPdf& p_pdf) {
        EXPECT_FALSE(p_pdf.lstFuentes.isEmpty());
        for (const QString& str : p_pdf.lstFuentes)
            EXPECT_TRUE(str.contains(QLatin1String("LiberationMono"), Qt::CaseInsensitive) ||
                        str.contains(QLatin1String("Courier"), Qt::CaseInsensitive))
                << str.toStdString();
    }

    static constexpr int kPuntosPulgadaPng = 100;

    plataforma::RegistroMensajesEnUso m_registro;
    QTemporaryDir m_dir;
    pruebas_datos::DispositivoPdfEnUso m_pdf{m_dir.filePath(QStringLiteral("PDF"))};
    clsgestorObjetos m_gestor{Construccion::ModImp};
    QMap<QString, ObjetoMemoria> m_objetos;
    QList<PaginaLeida> m_lstPaginas;
    ClsProcesadorImpresion m_proc;
    double m_dblMargenX = 0;
    double m_dblMargenY = 0;
};

TEST_F(PaginasImpresas, DeclaracionCadaValorEnSuCaja) {
    const QString strCodigoBarras = strCrearCodigoBarras(m_dir.path());
    ASSERT_FALSE(strCodigoBarras.isEmpty());
    DeclaracionDeEjemplo(strCodigoBarras);
    const Mascara msc = mscImpresion();
    m_proc.ImprimirPagina(msc, QStringLiteral("58201"), strU("Mod.582 - Administración "), false);
    m_proc.FinalizarDocumento();
    QList<QImage> lstPng;
    const LecturaPdf pdf = pdfLeer(QStringLiteral("58201_administracion"), &lstPng);
    ASSERT_EQ(pdf.intPaginas, 1);
    EXPECT_EQ(pdf.strTitulo, strU("Mod.582 - Administración"));
    ComprobarFuentes(pdf);
    const QMap<int, QRect> map = mapCajas(QStringLiteral("58201"));
    int intConValor = 0;
    for (const CampoLeido& c : pagina(QStringLiteral("58201")).lstCampos) {
        if (c.strTipo == QLatin1String("B")) continue;
        const QString strValor = *msc.Item(QStringLiteral("K_%1").arg(c.intContador));
        if (!strValor.trimmed().isEmpty()) ++intConValor;
        ComprobarCampo(pdf, 1, c, map.value(c.intContador), strValor);
    }
    // The sample fills every box of the form.
    EXPECT_EQ(intConValor, pagina(QStringLiteral("58201")).lstCampos.size() - 1);
    ComprobarNadaFueraDeLasCajas(pdf, 1, QStringLiteral("58201"));
}

// The administration's copy shows the barcode picture in its place; a filer's copy, whose picture path
// is empty, leaves the place blank.
TEST_F(PaginasImpresas, DeclaracionConYSinCodigoDeBarras) {
    const QString strCodigoBarras = strCrearCodigoBarras(m_dir.path());
    ASSERT_FALSE(strCodigoBarras.isEmpty());
    DeclaracionDeEjemplo(strCodigoBarras);
    m_proc.ImprimirPagina(mscImpresion(), QStringLiteral("58201"), strU("Mod.582 - Administración "), false);
    m_proc.FinalizarDocumento();
    QList<QImage> lstConCodigo;
    pdfLeer(QStringLiteral("58201_administracion_codigo"), &lstConCodigo);
    Asignar("OTROS", "PDF_BMP_01", Variante(QString()));
    Asignar("OTROS", "EJEMPLAR", Variante(strU("Ejemplar para el interesado")));
    m_proc.ImprimirPagina(mscImpresion(), QStringLiteral("58201"), strU("Mod.582 - Interesado 1"), false);
    m_proc.FinalizarDocumento();
    QList<QImage> lstSinCodigo;
    pdfLeer(QStringLiteral("58201_interesado"), &lstSinCodigo);
    ASSERT_EQ(lstConCodigo.size(), 1);
    ASSERT_EQ(lstSinCodigo.size(), 1);

    CampoLeido campoCodigo;
    for (const CampoLeido& c : pagina(QStringLiteral("58201")).lstCampos)
        if (c.strTipo == QLatin1String("B")) campoCodigo = c;
    ASSERT_EQ(campoCodigo.intContador, 343);
    // The symbol's place on the PNG, a little inside so that the picture's own quiet zone is left out.
    const QRect rectTwips = rectCampo(campoCodigo).adjusted(100, 100, -100, -100);
    const double dblPixel = kPuntosPulgadaPng / 1440.0;
    const QRect rectPng(qRound((rectTwips.left() + m_dblMargenX) * dblPixel),
                        qRound((rectTwips.top() + m_dblMargenY) * dblPixel), qRound(rectTwips.width() * dblPixel),
                        qRound(rectTwips.height() * dblPixel));
    // The fixture is dark in two modules of five.
    EXPECT_NEAR(dblOscuro(lstConCodigo[0], rectPng), 0.4, 0.1);
    EXPECT_LT(dblOscuro(lstSinCodigo[0], rectPng), 0.01);
}

// A test build prints the watermark over the form: its four pictures darken the sheet where they lie,
// its text stands at the top left corner, and every value still reads back from its box.
TEST_F(PaginasImpresas, DeclaracionConLaMarcaDeAgua) {
    DeclaracionDeEjemplo(QString());
    const Mascara msc = mscImpresion();
    m_proc.ImprimirPagina(msc, QStringLiteral("58201"), strU("Mod.582 - Interesado 1"), false);
    m_proc.FinalizarDocumento();
    QList<QImage> lstSinMarca;
    pdfLeer(QStringLiteral("58201_sin_marca"), &lstSinMarca);
    m_proc.strBorradorWMF(kInstalacion + QStringLiteral("/ModImp/_WMF/XJBORR.BMP"));
    m_proc.ImprimirPagina(msc, QStringLiteral("58201"), strU("Mod.582 - Interesado 1"), false);
    m_proc.FinalizarDocumento();
    QList<QImage> lstConMarca;
    const LecturaPdf pdf = pdfLeer(QStringLiteral("58201_marca_de_agua"), &lstConMarca);
    ASSERT_EQ(lstSinMarca.size(), 1);
    ASSERT_EQ(lstConMarca.size(), 1);
    const QStringList lstAviso = strU("Ejemplar no válido para su presentación.").split(QLatin1Char(' '));
    QStringList lstArriba;
    for (const PalabraPdf& p : lstPalabrasEn(pdf, 1, QRectF(0, 0, 11400, 200))) lstArriba << p.strTexto;
    EXPECT_EQ(lstArriba, lstAviso);
    const QMap<int, QRect> map = mapCajas(QStringLiteral("58201"));
    for (const CampoLeido& c : pagina(QStringLiteral("58201")).lstCampos)
        if (c.strTipo != QLatin1String("B"))
            ComprobarCampo(pdf, 1, c, map.value(c.intContador), *msc.Item(QStringLiteral("K_%1").arg(c.intContador)));
    const QImage imgSin = lstSinMarca[0].convertToFormat(QImage::Format_Grayscale8);
    const QImage imgCon = lstConMarca[0].convertToFormat(QImage::Format_Grayscale8);
    const double dblPixel = kPuntosPulgadaPng / 1440.0;
    for (const QPoint& pto : {QPoint(4000, 2000), QPoint(4000, 7000), QPoint(4000, 12000)}) {
        SCOPED_TRACE(pto.y());
        // The watermark's picture, 7200 x 2400 twips, at its place: darker with it than without.
        const QRect rect(qRound((pto.x() + m_dblMargenX) * dblPixel), qRound((pto.y() + m_dblMargenY) * dblPixel),
                         qRound(7200 * dblPixel), qRound(2400 * dblPixel));
        EXPECT_GT(dblOscuro(imgCon, rect), dblOscuro(imgSin, rect) + 0.02);
    }
}

// The filing covers and the listing, filled from the first return's filing values and one row per
// return: one return gives its cover alone; 51 returns the cover of several and two listing pages
// (50 rows and 1) in one document.
class PresentacionImpresa : public PaginasImpresas {
protected:
    void ValoresDelFichero(int p_intDeclaraciones) {
        const char* kXml[][2] = {{"XML_MODELO", "582"},
                                 {"XML_PERIODO", "PRIMER TRIMESTRE"},
                                 {"XML_COD_PERIODO", "1"},
                                 {"XML_ORIGEN", "KTQ58206"},
                                 {"XML_NIF", "12345678Z"},
                                 {"XML_NOMBRE", "IBÁÑEZ ETXEBARRIA, MIREN"},
                                 {"XML_FORMA_PAGO", "2095-0611-12-1234567890"},
                                 {"XML_RESULTADO", "1.234,50"},
                                 {"XML_TIPO_RESULTADO", "I"},
                                 {"XML_FIC_NOM", "/home/asesoria/Internet/2006_1T_12345678Z.582"},
                                 {"XML_NOM_FIC_AJUSTADO", "/home/asesoria/Internet/2006_1T_12345678Z.582"},
                                 {"XML_FIC_FECHA", "20/04/2006"},
                                 {"XML_FIC_TAM", "12.345"},
                                 {"VERSION", "1.0.1 - 2006"}};
        for (const auto& par : kXml) Asignar("XMLIMP", par[0], Variante(strU(par[1])));
        Asignar("XMLIMP", "XML_EJERCICIO", Variante(qint32(2006)));
        Asignar("XMLIMP", "XML_NUM_DEC", Variante(qint32(p_intDeclaraciones)));
    }
    QString strClave(const char* p_szPropiedad) const {
        return QStringLiteral("K_%1").arg(
            m_gestor.lngContador(QStringLiteral("XMLIMP"), QString::fromLatin1(p_szPropiedad)));
    }
    // The listing's rows, as the filing batch builds them.
    ListaFilas lstFilas(int p_intDeclaraciones) const {
        ListaFilas lst;
        for (int i = 1; i <= p_intDeclaraciones; ++i) {
            Mascara fila;
            fila.Add(QString::number(i), strClave("XML_NUMERACION"));
            fila.Add(QStringLiteral("%1A").arg(10000000 + i, 8, 10, QLatin1Char('0')), strClave("XML_NIF"));
            fila.Add(QStringLiteral("DECLARANTE NUMERO %1").arg(i), strClave("XML_NOMBRE"));
            fila.Add(i % 2 ? strU("DOMICILIACIÓN 2095-0611") : strU("Sin domiciliación"), strClave("XML_FORMA_PAGO"));
            fila.Add(QStringLiteral("%1,%2").arg(i * 3).arg(i % 100, 2, 10, QLatin1Char('0')),
                     strClave("XML_RESULTADO"));
            fila.Add(i % 3 ? QStringLiteral("I") : QString(), strClave("XML_TIPO_RESULTADO"));
            lst.Add(fila);
        }
        return lst;
    }
    void ComprobarCabecera(const LecturaPdf& p_pdf, int p_intPaginaPdf, const QString& p_strPagina,
                           const Mascara& p_msc) {
        const QMap<int, QRect> map = mapCajas(p_strPagina);
        for (const CampoLeido& c : pagina(p_strPagina).lstCampos)
            if (!c.booTabla)
                ComprobarCampo(p_pdf, p_intPaginaPdf, c, map.value(c.intContador),
                               *p_msc.Item(QStringLiteral("K_%1").arg(c.intContador)));
        ComprobarNadaFueraDeLasCajas(p_pdf, p_intPaginaPdf, p_strPagina);
    }
};

TEST_F(PresentacionImpresa, UnaDeclaracion) {
    ValoresDelFichero(1);
    const Mascara msc = mscImpresion();
    m_proc.ImprimirPagina(msc, QStringLiteral("58202"), QStringLiteral("Modelo 582 - Hoja Intenet"), false);
    m_proc.FinalizarDocumento();
    const LecturaPdf pdf = pdfLeer(QStringLiteral("58202"));
    ASSERT_EQ(pdf.intPaginas, 1);
    EXPECT_EQ(pdf.strTitulo, QStringLiteral("Modelo 582 - Hoja Intenet"));
    ComprobarFuentes(pdf);
    ComprobarCabecera(pdf, 1, QStringLiteral("58202"), msc);
}

TEST_F(PresentacionImpresa, VariasDeclaracionesConSuListado) {
    constexpr int kDeclaraciones = 51;
    ValoresDelFichero(kDeclaraciones);
    const Mascara msc = mscImpresion();
    ListaFilas lstListado = lstFilas(kDeclaraciones);
    const ListaFilas lstCopia = lstListado;
    m_proc.ImprimirPagina(msc, QStringLiteral("58203"), QStringLiteral("Modelo 582 - Hoja Intenet"), false);
    m_proc.MAC_ImprimirListado(msc, lstListado, QStringLiteral("58204"), 50,
                               QStringLiteral("Modelo 582 - Listado Intenet"), 200);
    m_proc.FinalizarDocumento();
    EXPECT_EQ(lstListado.Count(), 0);
    const LecturaPdf pdf = pdfLeer(QStringLiteral("58203_58204"));
    // The cover and two listing pages, one document titled by its first page.
    ASSERT_EQ(pdf.intPaginas, 3);
    EXPECT_EQ(pdf.strTitulo, QStringLiteral("Modelo 582 - Hoja Intenet"));
    ComprobarFuentes(pdf);
    ComprobarCabecera(pdf, 1, QStringLiteral("58203"), msc);
    const QMap<int, QRect> map = mapCajas(QStringLiteral("58204"));
    for (int intPaginaPdf : {2, 3}) {
        SCOPED_TRACE(intPaginaPdf);
        ComprobarCabecera(pdf, intPaginaPdf, QStringLiteral("58204"), msc);
        const int intPrimera = intPaginaPdf == 2 ? 1 : 51, intUltima = intPaginaPdf == 2 ? 50 : 51;
        for (const CampoLeido& c : pagina(QStringLiteral("58204")).lstCampos) {
            if (!c.booTabla) continue;
            // Nothing in the column below the last row of the page.
            QRect rectResto = map.value(c.intContador);
            rectResto.setTop(rectCampo(c, intUltima - intPrimera + 2).top());
            EXPECT_TRUE(lstPalabrasEn(pdf, intPaginaPdf, rectResto).isEmpty()) << c.strDescripcion.toStdString();
            for (int intDecl = intPrimera; intDecl <= intUltima; ++intDecl)
                ComprobarCampo(pdf, intPaginaPdf, c, map.value(c.intContador),
                               *lstCopia.Item(intDecl)->Item(QStringLiteral("K_%1").arg(c.intContador)),
                               intDecl - intPrimera + 1);
        }
    }
}

}  // namespace
