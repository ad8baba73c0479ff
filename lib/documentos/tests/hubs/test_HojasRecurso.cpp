// The appeal printed to the PDF device and read back with pdftotext -bbox: each template page carries,
// inside the boxes its background draws for them, the number of additional sheets that follow for its
// text, as many as the additional pages' documents hold.

#include "entorno_hubs.h"

#include "datos/documentos/formularios/FondoDocumento.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QFile>

namespace {

using namespace pruebas_hubs;
using soporte_pruebas::PalabraPdf;

// n lines joined by CR LF, as the editor stores them.
QString strLineas(int p_intLineas, const QString& p_strPrefijo) {
    QStringList lst;
    for (int i = 1; i <= p_intLineas; ++i) lst << p_strPrefijo + QStringLiteral(" %1").arg(i, 3, 10, QLatin1Char('0'));
    return lst.join(QStringLiteral("\r\n"));
}

class HojasRecurso : public EntornoHubs {
protected:
    // The box a page's background draws for a field.
    static QRectF rectCaja(const QString& p_strPagina, qint32 p_lngContador) {
        QList<fondos_documentos::Pagina> lstPaginas;
        EXPECT_TRUE(fondos_documentos::booLeerFormato(QStringLiteral(FORMATO_DA), lstPaginas));
        for (const fondos_documentos::Pagina& p : lstPaginas) {
            if (p.strCodigo != p_strPagina) continue;
            for (const fondos_documentos::Caja& caja : fondos_documentos::fonComponer(p).lstCajas)
                if (caja.intContador == p_lngContador) return caja.rect;
        }
        ADD_FAILURE() << p_strPagina.toStdString() << " K_" << p_lngContador;
        return {};
    }
    // The words of a page of the template pages' document that lie in a field's box (in twips of the
    // printable area, which the PDF device centres on the sheet).
    static QStringList lstEnCaja(const QList<PalabraPdf>& p_lst, const QList<QSizeF>& p_lstPaginas, int p_intPagina,
                                 const QRectF& p_rectCaja) {
        QStringList lstDentro;
        for (const PalabraPdf& p : p_lst) {
            if (p.intPagina != p_intPagina) continue;
            const QSizeF tam = p_lstPaginas.value(p_intPagina - 1);
            const double dblMargenX = (tam.width() * 20 - fondos_documentos::kAnchoTwips) / 2;
            const double dblMargenY = (tam.height() * 20 - fondos_documentos::kAltoTwips) / 2;
            const QRectF rect(p.rect.left() * 20 - dblMargenX, p.rect.top() * 20 - dblMargenY, p.rect.width() * 20,
                              p.rect.height() * 20);
            if (p_rectCaja.intersects(rect)) {
                EXPECT_TRUE(p_rectCaja.contains(rect)) << p.strTexto.toStdString() << " sale de su caja";
                lstDentro << p.strTexto;
            }
        }
        return lstDentro;
    }
};

TEST_F(HojasRecurso, CadaPaginaDePlantillaLlevaLasHojasQueSiguen) {
    struct Caso {
        int intAlegacion;
        int intDocumentacion;
        const char* szIdioma;
    };
    // Each text's rest: none, a line, and more than a sheet of 65 lines.
    const Caso casos[] = {{14 + 66, 16 + 66, "C"}, {15, 16, "C"}, {14, 17, "E"}, {14 + 140, 0, "E"}};
    const Documento doc = Documento::Recurso;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.intAlegacion) + "/" + std::to_string(c.intDocumentacion) + " " + c.szIdioma);
        m_impreso = {};
        const int intAvisos = m_msg->Count();
        Completar(doc, strLineas(c.intAlegacion, QStringLiteral("ALEGO")), strLineas(c.intDocumentacion, QStringLiteral("ADJUNTO")));
        Pulsar(doc, Datos(doc).intImprimir);
        Opciones("villa nueva", "1");
        Ejecutar(doc, c.szIdioma);
        ASSERT_EQ(m_msg->Count(), intAvisos) << m_msg->Ultimo().strTexto.toStdString();
        ASSERT_FALSE(m_impreso.lstPdf.isEmpty());
        // The additional pages' documents follow the template pages', the allegations' first.
        const bool booRestoAlegacion = c.intAlegacion > 14, booRestoDocumentacion = c.intDocumentacion > 16;
        ASSERT_EQ(m_impreso.lstPdf.size(), 1 + (booRestoAlegacion ? 1 : 0) + (booRestoDocumentacion ? 1 : 0));
        const auto strHojas = [&](int p_intPdf) {
            QList<QSizeF> lstPaginas;
            soporte_pruebas::lstPalabrasPdf(m_impreso.lstPdf[p_intPdf], &lstPaginas);
            return QString::number(lstPaginas.size());
        };
        const QString strHojasAlegacion = booRestoAlegacion ? strHojas(1) : QString();
        const QString strHojasDocumentacion = booRestoDocumentacion ? strHojas(booRestoAlegacion ? 2 : 1) : QString();

        QList<QSizeF> lstPaginas;
        const QList<PalabraPdf> lst = soporte_pruebas::lstPalabrasPdf(m_impreso.lstPdf.first(), &lstPaginas);
        ASSERT_EQ(lstPaginas.size(), 2);
        const bool booEuskera = QByteArray(c.szIdioma) == "E";
        const QString strPagina3 = booEuskera ? QStringLiteral("13") : QStringLiteral("3");
        const QString strPagina4 = booEuskera ? QStringLiteral("14") : QStringLiteral("4");
        EXPECT_EQ(lstEnCaja(lst, lstPaginas, 1, rectCaja(strPagina3, 104)).join(' '), strHojasAlegacion);
        EXPECT_EQ(lstEnCaja(lst, lstPaginas, 2, rectCaja(strPagina4, 112)).join(' '), strHojasDocumentacion);
        EXPECT_EQ(lstEnCaja(lst, lstPaginas, 2, rectCaja(strPagina4, 113)).join(' '), strHojasDocumentacion);
    }
}

}  // namespace
