// Every page of the print module's layout and of the documents' layout printed by the print engine on
// the PDF device with the longest value each field takes (every property of the layout's objects at
// its largest, as the object model renders it for print, and then each text of the print module's
// message file in Castilian and in Basque; every row of a listing a full line), read back with
// pdftotext: each field's value whole, inside the printable area and inside the box its form draws for
// it. And the texts the form pictures draw, measured against their places: on the print
// module's forms each label inside its box or width; on the documents' backgrounds each label whole,
// inside the section bands and clear of every box, and nothing drawn beyond the bands' edge.

#include "ayuda_pdf.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "datos/documentos/formularios/FondoDocumento.h"
#include "datos/formularios/DescripcionFormulario.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "modimp/lib/gestor_impresion/clsCampoImpresion.h"
#include "modimp/lib/gestor_impresion/clsPagina.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtMath>

#include <functional>
#include <memory>

using namespace pruebas_datos;
using gestor_impresion::ClsProcesadorImpresion;
using gestor_impresion::clsCampoImpresion;
using gestor_impresion::ListaFilas;
using gestor_impresion::Mascara;

namespace {

// pdftotext rounds to hundredths of a point, and the device sizes its fonts in whole pixels.
constexpr double kTolerancia = 4;

// The rows a listing field prints on one page, as its callers hand them over: the filing batch's
// listing, and the documents' text areas (one line a row).
int intFilasListado(qint32 p_lngContador, bool p_booDocumentos) {
    if (!p_booDocumentos) return 50;
    const QHash<qint32, int> hsh{{58, 17}, {59, 6}, {26, 17}, {27, 6}, {103, 14}, {111, 16}};
    return hsh.value(p_lngContador, 0);
}

// A full line of a listing: as many characters as the field prints, the row's number first.
QString strLineaLlena(const clsCampoImpresion& p_campo, int p_intFila) {
    return QStringLiteral("W%1").arg(p_intFila, 2, 10, QLatin1Char('0')).leftJustified(p_campo.lngLongitud, QLatin1Char('W'))
        .left(p_campo.lngLongitud);
}

// The appeal's sheet counts, which its print command fills: a text of at most 65,000 characters needs
// fewer than a thousand sheets.
const QSet<qint32> kContadoresHojas{104, 112, 113};

// The print mask of the objects with every property at its longest: texts as long as they are
// declared, numbers and amounts with all their digits, negative where the property admits it; a
// percentage with the "%" the print module adds to it.
Mascara mscMasLarga(const gestor_objetos::clsgestorObjetos& p_gestor, const QStringList& p_lstObjetos) {
    Mascara msc;
    for (const QString& strObjeto : p_lstObjetos) {
        gestor_objetos::ObjetoMemoria obj;
        EXPECT_TRUE(p_gestor.booCrearObjeto(strObjeto, obj)) << strObjeto.toStdString();
        gestor_objetos::ListaPropiedades lst;
        p_gestor.ObtenerListaPropiedades(strObjeto, lst);
        for (const QString& strPropiedad : lst) {
            const QString strTipo = p_gestor.strTipoMemoria(strObjeto, strPropiedad).trimmed().toUpper();
            const qint32 lngNumero = p_gestor.lngNumero(strObjeto, strPropiedad);
            const QString strSigno = p_gestor.booAdmiteNegativo(strObjeto, strPropiedad) ? QStringLiteral("-") : QString();
            plataforma::Variante valor;
            if (strObjeto == QLatin1String("RECURSO") && kContadoresHojas.contains(p_gestor.lngContador(strObjeto, strPropiedad))) {
                valor = plataforma::Variante(QStringLiteral("999"));
            } else if (strTipo == QLatin1String("STR")) {
                valor = plataforma::Variante(QString(lngNumero, QLatin1Char('W')));
            } else if (strTipo == QLatin1String("LNG")) {
                valor = plataforma::Variante((strSigno + QString(std::min(lngNumero, 9), QLatin1Char('9'))).toInt());
            } else if (strTipo == QLatin1String("CUR")) {
                const qint32 lngDecimales = p_gestor.intDecimales(strObjeto, strPropiedad);
                const QString strImporte = strSigno + QString(lngNumero - lngDecimales, QLatin1Char('9')) +
                                           QLatin1Char('.') + QString(lngDecimales, QLatin1Char('9'));
                valor = plataforma::Variante(soporte_pruebas::cur(strImporte.toLatin1().constData()));
            } else if (strTipo == QLatin1String("BOO")) {
                valor = plataforma::Variante(true);
            }
            EXPECT_TRUE(p_gestor.AsignarValor(strObjeto, strPropiedad, valor, obj))
                << strObjeto.toStdString() << "." << strPropiedad.toStdString();
        }
        Mascara mscObjeto;
        EXPECT_TRUE(p_gestor.booObtenerMAC_IMP(obj, strObjeto, mscObjeto));
        for (int i = 1; i <= mscObjeto.Count(); ++i) {
            const QString strClave = mscObjeto.strClave(i);
            QString strValor = *mscObjeto.Item(i);
            for (const QString& strPropiedad : lst)
                if (QStringLiteral("K_%1").arg(p_gestor.lngContador(strObjeto, strPropiedad)) == strClave &&
                    p_gestor.strTag(strObjeto, strPropiedad) == QLatin1String("%"))
                    strValor += QLatin1Char('%');
            msc.Add(strValor, strClave);
        }
    }
    return msc;
}

// The texts the print module takes from its message file, by the property it prints them through: the
// copy labels, the period in words, the deferral or debt line and the payment of a return filed without
// a debit. A field must hold the longest of them in the language of the run.
struct TextoMensaje {
    const char* szObjeto;
    const char* szPropiedad;
    QStringList lstCodigos;
};
const QList<TextoMensaje> kTextosMensajes{
    {"OTROS", "EJEMPLAR", {"145", "146"}},
    {"OTROS", "NO_ETIQUETA", {"137"}},
    {"OTROS", "IMP_LIT_PERIODO", {"150", "151", "152", "153"}},
    {"OTROS", "IMP_LIT_APLA_DEUDA", {"204", "205"}},
    {"XMLIMP", "XML_PERIODO", {"150", "151", "152", "153"}},
    {"XMLIMP", "XML_FORMA_PAGO", {"156"}},
};

// The message texts "MEN" of the print module's message file in one language (C Castilian, E Basque),
// by code.
QHash<QString, QString> hshMensajes(const QString& p_strIdioma) {
    QHash<QString, QString> hsh;
    QFile fic(QStringLiteral(FICHERO_MENSAJES));
    EXPECT_TRUE(fic.open(QIODevice::ReadOnly)) << FICHERO_MENSAJES;
    for (const QString& strLinea : plataforma::strDe1252(fic.readAll()).split(QStringLiteral("\r\n"))) {
        const QStringList lst = strLinea.split(QLatin1Char('|'));
        if (lst.size() == 4 && lst[1] == QLatin1String("MEN"))
            hsh.insert(lst[0], lst[p_strIdioma == QLatin1String("E") ? 3 : 2]);
    }
    return hsh;
}

// p_msc with each message-fed property set to the longest of its texts in p_strIdioma.
Mascara mscConMensajes(const gestor_objetos::clsgestorObjetos& p_gestor, Mascara p_msc, const QString& p_strIdioma) {
    const QHash<QString, QString> hsh = hshMensajes(p_strIdioma);
    for (const TextoMensaje& t : kTextosMensajes) {
        QString strMasLargo;
        for (const QString& strCodigo : t.lstCodigos) {
            EXPECT_TRUE(hsh.contains(strCodigo)) << strCodigo.toStdString();
            if (hsh.value(strCodigo).size() > strMasLargo.size()) strMasLargo = hsh.value(strCodigo);
        }
        const QString strClave =
            QStringLiteral("K_%1").arg(p_gestor.lngContador(QString::fromLatin1(t.szObjeto), QString::fromLatin1(t.szPropiedad)));
        QString* pValor = p_msc.Item(strClave);
        EXPECT_TRUE(pValor) << t.szPropiedad;
        if (pValor) *pValor = strMasLargo;
    }
    return p_msc;
}

// One printed field: its value on one row, where its characters stand, and the box that must hold it.
struct CampoImpreso {
    QString strNombre;
    QString strValor;
    QRectF rectLinea;
    QRectF rectCaja;
};

class TextosEnPapel : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Prints every page of a layout with the longest values of p_msc and full listing rows, and checks
    // each one read back. p_fnCaja gives the box a field's form draws for it on a page.
    // p_strPasada names the pass in the failures and the pictures.
    void ComprobarFormato(const QString& p_strFormato, const QString& p_strImagenes, bool p_booDocumentos,
                          const Mascara& p_msc, const std::function<QRectF(const QString&, qint32)>& p_fnCaja,
                          const QString& p_strPasada = QString()) {
        plataforma::RegistroMensajesEnUso registro;
        ClsProcesadorImpresion proc;
        proc.strRutaArchivo(p_strImagenes);
        ASSERT_TRUE(proc.booCargar(p_strFormato));
        proc.strImpresora(plataforma::kImpresoraPdf);
        ASSERT_GT(proc.lngNumPaginas(), 0);
        for (qint16 i = 1; i <= proc.lngNumPaginas(); ++i) {
            const QString strPagina = proc.strCodigoPagina(i);
            SCOPED_TRACE((strPagina + QLatin1Char(' ') + p_strPasada).toStdString());
            const gestor_impresion::clsPagina* pPagina = proc.Pagina(strPagina);
            ASSERT_TRUE(pPagina);
            ASSERT_TRUE(proc.booInicializarImpresora());
            const Mascara& msc = p_msc;
            ListaFilas filas;
            QList<CampoImpreso> lstCampos;
            int intFilas = 0;
            for (const auto& c : pPagina->Campos) {
                // The barcode's picture is no text.
                if (c->strTipo == QLatin1String("BMP")) continue;
                const QString strClave = QStringLiteral("K_%1").arg(c->lngContador);
                const int intFilasCampo = c->booTabla ? intFilasListado(c->lngContador, p_booDocumentos) : 1;
                ASSERT_GT(intFilasCampo, 0) << strClave.toStdString();
                intFilas = std::max(intFilas, c->booTabla ? intFilasCampo : 0);
                // A listing row of the filing batch holds the longest values of its properties, a text
                // area's row a full line.
                const QString* pValor = msc.Item(strClave);
                ASSERT_TRUE(pValor || (c->booTabla && p_booDocumentos)) << strClave.toStdString() << " sin valor";
                for (int f = 1; f <= intFilasCampo; ++f) {
                    const double dblY = c->lngPy + (f - 1) * 200.0;
                    lstCampos.append({QStringLiteral("%1 fila %2").arg(strClave).arg(f),
                                      pValor ? pValor->trimmed() : strLineaLlena(*c, f),
                                      QRectF(c->lngPx - 48, dblY - 40, c->lngLongitud * 96.0 + 96, 250),
                                      p_fnCaja(strPagina, c->lngContador)});
                }
            }
            for (int f = 1; f <= intFilas; ++f) {
                Mascara fila;
                for (const auto& c : pPagina->Campos) {
                    if (!c->booTabla) continue;
                    const QString strClave = QStringLiteral("K_%1").arg(c->lngContador);
                    const QString* pValor = msc.Item(strClave);
                    const bool booFila = f <= intFilasListado(c->lngContador, p_booDocumentos);
                    fila.Add(!booFila ? QString() : pValor ? *pValor : strLineaLlena(*c, f), strClave);
                }
                filas.Add(fila);
            }
            if (intFilas > 0)
                proc.MAC_ImprimirListado(p_msc, filas, strPagina, intFilas, strPagina, 200);
            else
                proc.ImprimirPagina(p_msc, strPagina, strPagina, true);
            proc.FinalizarDocumento();
            EXPECT_TRUE(registro->Mensajes().isEmpty()) << registro->Ultimo().strTexto.toStdString();
            ComprobarPdf(proc, p_strPasada.isEmpty() ? strPagina : strPagina + QLatin1Char('_') + p_strPasada, lstCampos);
        }
    }

    void ComprobarPdf(ClsProcesadorImpresion& p_proc, const QString& p_strPagina, const QList<CampoImpreso>& p_lstCampos) {
        const QString strPdf = p_proc.impresora()->strFicheroPdf();
        ASSERT_FALSE(strPdf.isEmpty());
        QString strInfo;
        ASSERT_TRUE(booEjecutar(QStringLiteral("pdfinfo"), {strPdf}, &strInfo));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page size:\\s*([0-9.]+) x ([0-9.]+) pts")).match(strInfo);
        ASSERT_TRUE(m.hasMatch());
        const double dblAncho = p_proc.impresora()->dblAnchoPagina(), dblAlto = p_proc.impresora()->dblAltoPagina();
        LecturaPdf pdf;
        ASSERT_TRUE(booLeerPdf(strPdf, (m.captured(1).toDouble() * 20 - dblAncho) / 2,
                               (m.captured(2).toDouble() * 20 - dblAlto) / 2, pdf));
        ASSERT_EQ(pdf.intPaginas, 1);
        lstPaginasPng(strPdf, QStringLiteral(DIR_PAGINAS_PNG "/") + p_strPagina, 100);
        const QRectF rectImprimible = QRectF(0, 0, dblAncho, dblAlto).adjusted(-kTolerancia, -kTolerancia, kTolerancia, kTolerancia);
        QList<QStringList> lstLeido(p_lstCampos.size());
        for (const PalabraPdf& p : pdf.lstPalabras) {
            SCOPED_TRACE(p.strTexto.toStdString());
            EXPECT_TRUE(rectImprimible.contains(p.rect)) << "fuera del área imprimible";
            qsizetype lngCampo = -1;
            for (qsizetype i = 0; i < p_lstCampos.size() && lngCampo < 0; ++i)
                if (p_lstCampos[i].rectLinea.contains(p.rect.center())) lngCampo = i;
            if (lngCampo < 0) {
                ADD_FAILURE() << "fuera de todo campo en " << p.rect.left() << "," << p.rect.top();
                continue;
            }
            const CampoImpreso& c = p_lstCampos[lngCampo];
            lstLeido[lngCampo] << p.strTexto;
            if (!c.rectCaja.isEmpty()) {
                EXPECT_TRUE(c.rectCaja.adjusted(-kTolerancia, -kTolerancia, kTolerancia, kTolerancia).contains(p.rect))
                    << c.strNombre.toStdString() << " sale de su caja: " << p.rect.left() << "-" << p.rect.right()
                    << " en " << c.rectCaja.left() << "-" << c.rectCaja.right();
            }
        }
        // pdftotext reads a text's words one by one.
        for (qsizetype i = 0; i < p_lstCampos.size(); ++i)
            EXPECT_EQ(lstLeido[i].join(QString()), QString(p_lstCampos[i].strValor).remove(QLatin1Char(' ')))
                << p_lstCampos[i].strNombre.toStdString();
    }

    QTemporaryDir m_dir;
    pruebas_datos::DispositivoPdfEnUso m_pdf{m_dir.filePath(QStringLiteral("PDF"))};
};

TEST_F(TextosEnPapel, PaginasDelModuloDeImpresion) {
    QMap<QString, QMap<qint32, QRectF>> mapCajas;
    for (const char* szPagina : {"58201", "58202", "58203", "58204"}) {
        formularios::DescripcionFormulario desc;
        QString strError;
        ASSERT_TRUE(formularios::booLeerDescripcion(
            QStringLiteral(DIR_DESCRIPCIONES "/P") + QString::fromLatin1(szPagina) + QStringLiteral(".txt"), desc, &strError))
            << strError.toStdString();
        for (const formularios::Elemento& caja : desc.lstCajas())
            for (int intContador : caja.lstContadores) mapCajas[QString::fromLatin1(szPagina)].insert(intContador, caja.rect);
    }
    gestor_datos::clsInterfazAlmacDAO36 almacen;
    ASSERT_TRUE(almacen.booConectar(QStringLiteral(BASE_REFERENCIA), false, true));
    gestor_objetos::clsgestorObjetos gestor{gestor_objetos::Construccion::ModImp};
    ASSERT_TRUE(gestor.booCargarGestorObjetos(&almacen));
    const Mascara msc = mscMasLarga(gestor, {QStringLiteral("DECLARANTE"), QStringLiteral("DEC582"),
                                             QStringLiteral("OTROS"), QStringLiteral("XMLIMP")});
    const auto fnCaja = [&](const QString& p_strPagina, qint32 p_lngContador) {
        const QRectF rect = mapCajas.value(p_strPagina).value(p_lngContador);
        EXPECT_FALSE(rect.isEmpty()) << "K_" << p_lngContador << " sin caja";
        return rect;
    };
    ComprobarFormato(QStringLiteral(FICHERO_DEF_IMP), QStringLiteral(DIR_IMAGENES), false, msc, fnCaja);
    // The texts of the message file, which may be longer than the properties declare, in each language.
    for (const QString& strIdioma : {QStringLiteral("C"), QStringLiteral("E")})
        ComprobarFormato(QStringLiteral(FICHERO_DEF_IMP), QStringLiteral(DIR_IMAGENES), false,
                         mscConMensajes(gestor, msc, strIdioma), fnCaja, strIdioma);
}

TEST_F(TextosEnPapel, PaginasDeLosDocumentos) {
    QList<fondos_documentos::Pagina> lstPaginas;
    ASSERT_TRUE(fondos_documentos::booLeerFormato(QStringLiteral(FORMATO_DA), lstPaginas));
    QMap<QString, fondos_documentos::Fondo> mapFondos;
    for (const fondos_documentos::Pagina& p : lstPaginas) mapFondos.insert(p.strCodigo, fondos_documentos::fonComponer(p));
    gestor_datos::clsInterfazAlmacDAO36 almacen;
    ASSERT_TRUE(almacen.booConectar(QStringLiteral(BASE_DA), false, true));
    gestor_objetos::clsgestorObjetos gestor;
    ASSERT_TRUE(gestor.booCargarGestorObjetos(&almacen));
    const Mascara msc = mscMasLarga(gestor, {QStringLiteral("CONTESTACION"), QStringLiteral("RECTIFICACION"),
                                             QStringLiteral("RECURSO")});
    ComprobarFormato(QStringLiteral(FORMATO_DA), QStringLiteral(IMAGENES_DA), true, msc, [&](const QString& p_strPagina, qint32 p_lngContador) {
                         for (const fondos_documentos::Caja& caja : mapFondos.value(p_strPagina).lstCajas)
                             if (caja.intContador == p_lngContador) return caja.rect;
                         ADD_FAILURE() << "K_" << p_lngContador << " sin caja";
                         return QRectF();
                     });
}

// The texts the print module's form pictures draw, in the face and size the build draws them: a box's
// label inside its box, an aligned text inside its width, every text on the sheet.
TEST(FormulariosModuloImpresion, CadaTextoCabeEnSuSitio) {
    for (const char* szPagina : {"58201", "58202", "58203", "58204"}) {
        formularios::DescripcionFormulario desc;
        QString strError;
        ASSERT_TRUE(formularios::booLeerDescripcion(
            QStringLiteral(DIR_DESCRIPCIONES "/P") + QString::fromLatin1(szPagina) + QStringLiteral(".txt"), desc, &strError))
            << strError.toStdString();
        const QRectF rectHoja(0, 0, desc.intAncho, desc.intAlto);
        for (const formularios::Elemento& e : desc.lstElementos) {
            if (e.strTexto.isEmpty()) continue;
            SCOPED_TRACE(std::string(szPagina) + ": " + e.strTexto.toStdString());
            QFont fnt(QStringLiteral("Liberation Sans"));
            if (e.tipo == formularios::Elemento::Tipo::Caja) {
                fnt.setPixelSize(100);
                const QFontMetricsF m(fnt);
                EXPECT_LE(m.horizontalAdvance(e.strTexto), e.rect.width() - 40 - 20);
            } else if (e.tipo == formularios::Elemento::Tipo::Texto) {
                fnt.setPixelSize(e.intValor * 20);
                fnt.setBold(e.strEstilo[0] != QLatin1Char('N'));
                const QFontMetricsF m(fnt);
                const double dblAncho = m.horizontalAdvance(e.strTexto);
                if (e.rect.width() > 0) {
                    EXPECT_LE(dblAncho, e.rect.width());
                }
                const QRectF rect(e.rect.x(), e.rect.y(), std::max<double>(dblAncho, e.rect.width()), m.height());
                EXPECT_TRUE(rectHoja.contains(rect)) << rect.right() << " " << rect.bottom();
            }
        }
    }
}

// The labels, headings and titles the documents' backgrounds draw, measured in the face they are drawn
// in: each whole inside its place, its place inside the bands' edges and clear of every box.
TEST(FondosDocumentos, CadaTextoCabeEnSuSitio) {
    QList<fondos_documentos::Pagina> lstPaginas;
    ASSERT_TRUE(fondos_documentos::booLeerFormato(QStringLiteral(FORMATO_DA), lstPaginas));
    ASSERT_EQ(lstPaginas.size(), 8);
    const QRectF rectBandas(fondos_documentos::kBordeIzquierdo, 0,
                            fondos_documentos::kBordeDerecho - fondos_documentos::kBordeIzquierdo,
                            fondos_documentos::kAltoTwips);
    for (const fondos_documentos::Pagina& pagina : lstPaginas) {
        const fondos_documentos::Fondo fondo = fondos_documentos::fonComponer(pagina);
        for (const fondos_documentos::Caja& caja : fondo.lstCajas)
            EXPECT_TRUE(rectBandas.contains(caja.rect)) << pagina.strCodigo.toStdString() << " K_" << caja.intContador;
        for (const fondos_documentos::Texto& t : fondo.lstTextos) {
            SCOPED_TRACE(pagina.strCodigo.toStdString() + ": " + t.strTexto.toStdString());
            const QFontMetricsF metricas(fondos_documentos::fntTexto(t.dblPuntos, t.booNegrita));
            const QRectF rectTexto = metricas.boundingRect(t.rect, t.intBanderas, t.strTexto);
            EXPECT_TRUE(t.rect.adjusted(-1, -1, 1, 1).contains(rectTexto))
                << "no cabe: " << rectTexto.width() << " x " << rectTexto.height() << " en " << t.rect.width() << " x "
                << t.rect.height();
            if (t.rect != fondo.rectTitulo) {
                EXPECT_TRUE(rectBandas.contains(t.rect)) << t.rect.left() << "-" << t.rect.right();
            }
            for (const fondos_documentos::Caja& caja : fondo.lstCajas)
                EXPECT_FALSE(caja.rect.intersects(rectTexto)) << "sobre K_" << caja.intContador;
        }
    }
}

// The pictures as the build drew them: beyond the bands' right edge, below the title, the sheet is blank.
TEST(FondosDocumentos, NadaDibujadoMasAllaDelBorde) {
    QList<fondos_documentos::Pagina> lstPaginas;
    ASSERT_TRUE(fondos_documentos::booLeerFormato(QStringLiteral(FORMATO_DA), lstPaginas));
    for (const fondos_documentos::Pagina& pagina : lstPaginas) {
        SCOPED_TRACE(pagina.strCodigo.toStdString());
        const QImage img = QImage(QDir(QStringLiteral(IMAGENES_DA)).filePath(pagina.strFichero))
                               .convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(img.isNull());
        const double dblPixel = fondos_documentos::kPuntosPulgada / 1440.0;
        const fondos_documentos::Fondo fondo = fondos_documentos::fonComponer(pagina);
        const int intDesdeX = qCeil((fondos_documentos::kBordeDerecho + 20) * dblPixel);
        const int intDesdeY = qCeil((fondo.rectTitulo.bottom() + 20) * dblPixel);
        int intTinta = 0;
        for (int y = intDesdeY; y < img.height(); ++y)
            for (int x = intDesdeX; x < img.width(); ++x)
                if (img.pixelColor(x, y).value() < 200) ++intTinta;
        EXPECT_EQ(intTinta, 0);
    }
}

}  // namespace
