// The print module's page layout DEF_IMP.TXT as the build copied it, against the reference database's
// object definitions and against the form descriptions its pictures are drawn from: every line splits
// into the items the engine reads, every field prints a property with its own counter, kind, alignment
// and width, and every field lies inside the box drawn for it.

#include "ayuda_bases.h"
#include "ayuda_paginas.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMap>
#include <QSet>

using namespace pruebas_datos;
using formularios::DescripcionFormulario;
using formularios::Elemento;
using gestor_objetos::clsgestorObjetos;
using gestor_objetos::Construccion;

namespace {

// The printable area of A4 on the PDF device (12-point margins): every sheet must fit it.
constexpr int kAnchoImprimible = 11906 - 2 * 240;
constexpr int kAltoImprimible = 16838 - 2 * 240;
// A listing page holds this many rows at this step.
constexpr int kFilasListado = 50;
constexpr int kSaltoListado = 200;

QList<PaginaLeida> lstPaginas() {
    QList<PaginaLeida> lst;
    QString strError;
    EXPECT_TRUE(booLeerDefImp(strFicheroDefImp(), lst, &strError)) << strError.toStdString();
    return lst;
}

QSet<int> setContadores(const PaginaLeida& p_pag, bool p_booTabla) {
    QSet<int> set;
    for (const CampoLeido& c : p_pag.lstCampos)
        if (c.booTabla == p_booTabla) set.insert(c.intContador);
    return set;
}

QSet<int> setRango(int p_intDesde, int p_intHasta) {
    QSet<int> set;
    for (int i = p_intDesde; i <= p_intHasta; ++i) set.insert(i);
    return set;
}

TEST(DefImp, CadaLineaSeDescomponeEnLosElementosQueSeLeen) {
    QList<LineaLeida> lstLineas;
    ASSERT_TRUE(booLeerLineas(strFicheroDefImp(), lstLineas));
    int intPaginas = 0, intCampos = 0;
    for (const LineaLeida& linea : lstLineas) {
        SCOPED_TRACE(linea.intNumero);
        const QString strTipo = linea.lstElementos.value(0).toUpper();
        if (strTipo == QLatin1String("P")) {
            // code, description, picture and the vital flag; the tag stays empty
            EXPECT_EQ(linea.lstElementos.size(), 5) << linea.strTexto.toStdString();
            ++intPaginas;
        } else if (strTipo == QLatin1String("C")) {
            // up to the table flag, the last item the engine reads; an "@" inside a description
            // would shift every later item
            EXPECT_EQ(linea.lstElementos.size(), 16) << linea.strTexto.toStdString();
            ++intCampos;
        } else {
            // the engine ignores these lines: they are comments, never a record that lost its type
            EXPECT_TRUE(linea.strTexto.startsWith(QLatin1Char(';'))) << linea.strTexto.toStdString();
            EXPECT_FALSE(linea.strTexto.contains(QLatin1Char('@'))) << linea.strTexto.toStdString();
        }
    }
    EXPECT_EQ(intPaginas, kPaginas.size());
    EXPECT_GT(intCampos, 0);
}

TEST(DefImp, CuatroPaginasVitalesConSuImagen) {
    const QList<PaginaLeida> lst = lstPaginas();
    QStringList lstCodigos;
    const QStringList lstImagenes = QDir(strCarpetaImagenes()).entryList(QDir::Files);
    for (const PaginaLeida& pag : lst) {
        SCOPED_TRACE(pag.strCodigo.toStdString());
        lstCodigos << pag.strCodigo;
        // The print module never forces a page: only vital pages print.
        EXPECT_TRUE(pag.booVital);
        EXPECT_FALSE(pag.lstCampos.isEmpty());
        EXPECT_TRUE(lstImagenes.contains(pag.strFichero, Qt::CaseInsensitive)) << pag.strFichero.toStdString();
        DescripcionFormulario desc;
        QString strError;
        ASSERT_TRUE(formularios::booLeerDescripcion(strDescripcion(pag.strCodigo), desc, &strError))
            << strError.toStdString();
        EXPECT_EQ(desc.strImagen.toUpper(), pag.strFichero);
    }
    EXPECT_EQ(lstCodigos, kPaginas);
}

// What each page must print, by counter.
TEST(DefImp, CadaPaginaImprimeLoQueLeCorresponde) {
    const QList<PaginaLeida> lst = lstPaginas();
    ASSERT_EQ(lst.size(), kPaginas.size());
    // The return form: every box of the return, the filer, period and year, place and date, the
    // print-time texts, the copy labels and the barcode picture.
    QSet<int> setDeclaracion = setRango(201, 234);
    setDeclaracion += setRango(101, 111);
    setDeclaracion += QSet<int>{113, 115, 326, 251, 331, 260, 264, 332, 333, 334, 306, 308, 312, 341, 342, 343};
    EXPECT_TRUE(setContadores(lst[0], false).contains(setDeclaracion))
        << "faltan " << (setDeclaracion - setContadores(lst[0], false)).size();
    EXPECT_TRUE(setContadores(lst[0], true).isEmpty());
    // The covers: the filing file's values and the first return's.
    const QSet<int> setFichero{401, 402, 403, 406, 407, 413, 414, 415, 416, 417};
    for (int i : {1, 2}) {
        EXPECT_TRUE(setContadores(lst[i], false).contains(setFichero)) << lst[i].strCodigo.toStdString();
        EXPECT_TRUE(setContadores(lst[i], true).isEmpty());
        EXPECT_TRUE(setRango(401, 417).contains(setContadores(lst[i], false)));
    }
    // One return: how it is paid and its result.
    EXPECT_TRUE(setContadores(lst[1], false).contains(QSet<int>{408, 409, 410}));
    // The listing: its rows and a header.
    EXPECT_EQ(setContadores(lst[3], true), (QSet<int>{411, 406, 407, 408, 409, 410}));
    EXPECT_TRUE(setContadores(lst[3], false).contains(QSet<int>{401, 402, 403, 413, 416}));
    for (const PaginaLeida& pag : lst) {
        QList<int> lstRepetidos;
        QSet<int> set;
        for (const CampoLeido& c : pag.lstCampos)
            if (set.contains(c.intContador)) {
                lstRepetidos << c.intContador;
            } else {
                set.insert(c.intContador);
            }
        EXPECT_TRUE(lstRepetidos.isEmpty()) << pag.strCodigo.toStdString() << " repite " << lstRepetidos.first();
    }
}

// The kind, alignment and width a field takes from its property.
struct Impresion {
    QString strTipo;
    QString strAlineacion;
    int intLongitud;
};

class DefImpObjetos : public ::testing::Test {
protected:
    void SetUp() override {
        gestor_datos::clsInterfazAlmacDAO36 almacen;
        ASSERT_TRUE(almacen.booConectar(strBaseReferencia(), false, true));
        ASSERT_TRUE(m_gestor.booCargarGestorObjetos(&almacen));
    }
    // Amounts and numbers are right-aligned to their print width, texts left-aligned to theirs; a
    // percentage prints with the "%" that follows it.
    Impresion impEsperada(const CampoLeido& p_c) const {
        const QString strMemoria = m_gestor.strTipoMemoria(p_c.strObjeto, p_c.strPropiedad);
        const QString strDato = m_gestor.strTipoDato(p_c.strObjeto, p_c.strPropiedad);
        const int intSalida = m_gestor.lngLongitudSalida(p_c.strObjeto, p_c.strPropiedad);
        if (p_c.strPropiedad == QLatin1String("PDF_BMP_01"))
            return {QStringLiteral("B"), QStringLiteral("I"), intSalida};
        if (strDato == QLatin1String("PORCENTAJE")) return {QStringLiteral("%"), QStringLiteral("D"), intSalida + 1};
        // An amount that may be negative takes one more place, for its sign.
        if (strMemoria == QLatin1String("CUR"))
            return {QStringLiteral("I"), QStringLiteral("D"),
                    intSalida + (m_gestor.booAdmiteNegativo(p_c.strObjeto, p_c.strPropiedad) ? 1 : 0)};
        if (strMemoria == QLatin1String("LNG")) return {QStringLiteral("N"), QStringLiteral("D"), intSalida};
        // Texts that carry an amount or a number, as the print module renders them.
        if (p_c.strPropiedad == QLatin1String("XML_RESULTADO"))
            return {QStringLiteral("I"), QStringLiteral("D"), intSalida};
        if (p_c.strPropiedad == QLatin1String("XML_FIC_TAM"))
            return {QStringLiteral("N"), QStringLiteral("D"), intSalida};
        return {QStringLiteral("T"), QStringLiteral("I"), intSalida};
    }

    plataforma::RegistroMensajesEnUso m_registro;
    clsgestorObjetos m_gestor{Construccion::ModImp};
};

TEST_F(DefImpObjetos, CadaCampoImprimeSuPropiedadConSuContador) {
    for (const PaginaLeida& pag : lstPaginas()) {
        for (const CampoLeido& c : pag.lstCampos) {
            SCOPED_TRACE(
                (pag.strCodigo + QLatin1Char(' ') + c.strObjeto + QLatin1Char('.') + c.strPropiedad).toStdString());
            ASSERT_NE(m_gestor.lngContador(c.strObjeto, c.strPropiedad), 0);
            EXPECT_EQ(m_gestor.lngContador(c.strObjeto, c.strPropiedad), c.intContador);
            const Impresion imp = impEsperada(c);
            EXPECT_EQ(c.strTipo, imp.strTipo);
            EXPECT_EQ(c.strAlineacion, imp.strAlineacion);
            EXPECT_EQ(c.intLongitud, imp.intLongitud);
            EXPECT_FALSE(c.strDescripcion.isEmpty());
            // Only the listing's rows are table fields, and the covers print the filing file's data.
            EXPECT_EQ(c.booTabla, pag.strCodigo == QLatin1String("58204") &&
                                      c.strPropiedad != QLatin1String("VERSION") &&
                                      setContadores(pag, true).contains(c.intContador));
            if (pag.strCodigo != QLatin1String("58201")) {
                EXPECT_EQ(c.strObjeto, QStringLiteral("XMLIMP"));
            }
        }
    }
    // The shortened file name prints as wide as it is cut.
    EXPECT_EQ(m_gestor.lngNumero(QStringLiteral("XMLIMP"), QStringLiteral("XML_NOM_FIC_AJUSTADO")), 60);
    EXPECT_TRUE(m_registro->Mensajes().isEmpty());
}

// Every field, on every row of a listing, lies inside the box its description draws for it; every box
// that names a counter holds that field; no two fields overlap; the sheet fits the printable area.
TEST(Formularios, CadaCampoDentroDeSuCaja) {
    for (const PaginaLeida& pag : lstPaginas()) {
        SCOPED_TRACE(pag.strCodigo.toStdString());
        DescripcionFormulario desc;
        QString strError;
        ASSERT_TRUE(formularios::booLeerDescripcion(strDescripcion(pag.strCodigo), desc, &strError))
            << strError.toStdString();
        EXPECT_LE(desc.intAncho, kAnchoImprimible);
        EXPECT_LE(desc.intAlto, kAltoImprimible);
        const QRect rectHoja(0, 0, desc.intAncho, desc.intAlto);
        QMap<int, QRect> mapCajas;
        for (const Elemento& caja : desc.lstCajas()) {
            EXPECT_TRUE(rectHoja.contains(caja.rect)) << caja.strTexto.toStdString();
            for (int intContador : caja.lstContadores) {
                EXPECT_FALSE(mapCajas.contains(intContador)) << intContador << " en dos cajas";
                mapCajas.insert(intContador, caja.rect);
            }
        }
        QList<QRect> lstOcupados;
        for (const CampoLeido& c : pag.lstCampos) {
            SCOPED_TRACE(c.intContador);
            ASSERT_TRUE(mapCajas.contains(c.intContador)) << "sin caja";
            const QRect rectCaja = mapCajas.take(c.intContador);
            const int intFilas = c.booTabla ? kFilasListado : 1;
            QRect rectTodo;
            for (int intFila = 1; intFila <= intFilas; ++intFila) {
                const QRect rect = rectCampo(c, intFila, kSaltoListado);
                EXPECT_TRUE(rectCaja.contains(rect)) << "fila " << intFila << ": " << rect.x() << "," << rect.y() << " "
                                                     << rect.width() << "x" << rect.height();
                rectTodo |= rect;
            }
            for (const QRect& rectOtro : lstOcupados) EXPECT_FALSE(rectOtro.intersects(rectTodo));
            lstOcupados << rectTodo;
        }
        // A box that names a counter the page does not print would stay empty.
        EXPECT_TRUE(mapCajas.isEmpty()) << mapCajas.firstKey();
    }
}

// The pictures the build drew: the page backgrounds at the size their descriptions give, the watermark
// black on white, and all of them in the test installation's picture folder.
TEST(Formularios, ImagenesDibujadasEInstaladas) {
    const QString strInstaladas = QStringLiteral(CARPETA_INSTALACION) + QStringLiteral("/ModImp/_WMF");
    QStringList lstDescripciones = kPaginas;
    lstDescripciones << QStringLiteral("XJBORR");
    for (const QString& strNombre : lstDescripciones) {
        SCOPED_TRACE(strNombre.toStdString());
        DescripcionFormulario desc;
        QString strError;
        const QString strFichero = strNombre.startsWith(QLatin1Char('5'))
                                       ? strDescripcion(strNombre)
                                       : QStringLiteral(DIR_DESCRIPCIONES) + QStringLiteral("/XJBORR.txt");
        ASSERT_TRUE(formularios::booLeerDescripcion(strFichero, desc, &strError)) << strError.toStdString();
        const QImage img(QDir(strCarpetaImagenes()).filePath(desc.strImagen));
        ASSERT_FALSE(img.isNull()) << desc.strImagen.toStdString();
        // The printed size is the pixels at the picture's own resolution.
        EXPECT_NEAR(img.width() * 1440.0 / (img.dotsPerMeterX() * 0.0254), desc.intAncho, 2.0);
        EXPECT_NEAR(img.height() * 1440.0 / (img.dotsPerMeterY() * 0.0254), desc.intAlto, 2.0);
        EXPECT_TRUE(soporte_pruebas::bytLeerFichero(QDir(strInstaladas).filePath(desc.strImagen)) ==
                    soporte_pruebas::bytLeerFichero(QDir(strCarpetaImagenes()).filePath(desc.strImagen)))
            << "no instalada, o distinta de la dibujada";
        if (desc.strImagen == QLatin1String("XJBORR.BMP")) {
            EXPECT_EQ(img.depth(), 1);
            const QList<QRgb> lstColores = img.colorTable();
            EXPECT_EQ(QSet<QRgb>(lstColores.begin(), lstColores.end()),
                      (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
            // Printed at (4000, 12000), the lowest of its four places, it stays on the sheet.
            EXPECT_LE(4000 + desc.intAncho, kAnchoImprimible);
            EXPECT_LE(12000 + desc.intAlto, kAltoImprimible);
        }
    }
    EXPECT_TRUE(soporte_pruebas::bytLeerFichero(QStringLiteral(CARPETA_INSTALACION) +
                                                QStringLiteral("/ModImp/_PRN/DEF_IMP.TXT")) ==
                soporte_pruebas::bytLeerFichero(strFicheroDefImp()))
        << "DEF_IMP.TXT no instalado, o distinto";
}

}  // namespace
