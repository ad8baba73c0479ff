// Each document printed with both texts running over its template page, to the PDF device as the user
// picks it in the print options, and read back with pdftotext -bbox and pdftoppm: the options name the
// folder the PDFs go to, the additional pages of each text are a PDF of their own in that folder, named
// after the document and the text in the document's language, and nothing of them, on any page, lies
// outside the printable area.

#include "entorno_hubs.h"

#include "plataforma/ListaImpresoras.h"
#include "programa/tests/acciones_ventanas.h"
#include "tests/soporte/area_imprimible.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

using namespace pruebas_hubs;
using soporte_pruebas::strU;

// Some thousands of characters of words, a line break now and then, and a word longer than a line.
QString strTextoLargo(const QString& p_strPalabra, int p_intCaracteres) {
    QString str;
    for (int i = 1; str.size() < p_intCaracteres; ++i)
        str += p_strPalabra + QString::number(i) + (i % 15 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" "));
    return str + QString(130, QLatin1Char('X'));
}

class HojasAdicionales : public EntornoHubs {};

TEST_F(HojasAdicionales, CadaTextoEnSuPdfNombradoYDentroDelAreaImprimible) {
    struct Caso {
        Documento doc;
        const char* szIdioma;
        const char* szAlegaciones;  // the start of the file names of the additional pages
        const char* szDocumentacion;
    };
    const Caso casos[] = {
        {Documento::Requerimiento, "C", "Contestación a Requerimiento - Alegaciones_ hojas adicionales_",
         "Contestación a Requerimiento - Documentación_ hojas adicionales_"},
        {Documento::Rectificacion, "C", "Escrito de Rectificación - Alegaciones_ hojas adicionales_",
         "Escrito de Rectificación - Documentación_ hojas adicionales_"},
        {Documento::Recurso, "C", "Recurso de Reposición - Alegaciones_ hojas adicionales_",
         "Recurso de Reposición - Documentación_ hojas adicionales_"},
        {Documento::Requerimiento, "E", "Agindei erantzuna - Alegazioak_ orri gehigarriak_",
         "Agindei erantzuna - Agiria_ orri gehigarriak_"},
        {Documento::Rectificacion, "E", "Zuzentze idazkia - Alegazioak_ orri gehigarriak_",
         "Zuzentze idazkia - Agiria_ orri gehigarriak_"},
        {Documento::Recurso, "E", "Berraztertzeko errekurtsoa - Alegazioak_ orri gehigarriak_",
         "Berraztertzeko errekurtsoa - Agiria_ orri gehigarriak_"},
    };
    const QString strCarpeta = QDir::cleanPath(m_dirPdf.path());
    for (const Caso& c : casos) {
        SCOPED_TRACE(strNombre(c.doc) + " " + c.szIdioma);
        m_impreso = {};
        const int intAvisos = m_msg->Count();
        // The allegations as long as those of the appeal seen running off the paper; the documentation
        // over two sheets of additional pages.
        Completar(c.doc, strTextoLargo(QStringLiteral("alego"), 5800), strTextoLargo(QStringLiteral("adjunto"), 8500));
        Pulsar(c.doc, Datos(c.doc).intImprimir);
        Actuar(acciones_ventanas::Escribir("F_IMPRESORA", "txt_0", strU("villa nueva")));
        Actuar(acciones_ventanas::Escribir("F_IMPRESORA", "txt_1", strU("1")));
        // The user picks the PDF device by what the list shows: its folder, whole in its tip.
        Actuar(acciones_ventanas::Mirar("F_IMPRESORA", [&](QDialog& p_dlg) {
            auto* cbo = p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"));
            ASSERT_TRUE(cbo);
            const int intPdf = plataforma::intIndiceDispositivo(*cbo, plataforma::kImpresoraPdf);
            ASSERT_GE(intPdf, 0);
            cbo->setCurrentIndex(intPdf);
            const QString strVisto = cbo->currentText();
            EXPECT_TRUE(strVisto.startsWith(QStringLiteral("PDF (")) && strVisto.endsWith(u')')) << strVisto.toStdString();
            QString strParte = strVisto.mid(5, strVisto.size() - 6);
            if (strParte.startsWith(u'…')) strParte.remove(0, 1);
            EXPECT_FALSE(strParte.isEmpty());
            EXPECT_TRUE(strCarpeta.endsWith(strParte)) << strVisto.toStdString();
            EXPECT_EQ(cbo->toolTip(), strCarpeta);
            // What the closed list shows fits in it.
            QStyleOptionComboBox opt;
            opt.initFrom(cbo);
            opt.frame = cbo->hasFrame();
            const QRect rect = cbo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cbo);
            EXPECT_LE(cbo->fontMetrics().horizontalAdvance(strVisto), rect.width()) << strVisto.toStdString();
            if (c.doc == Documento::Recurso) {
                EXPECT_TRUE(p_dlg.grab().save(QStringLiteral(DIR_ARTEFACTOS "/F_IMPRESORA_DA_pdf_") + strU(c.szIdioma) +
                                              QStringLiteral(".png")));
            }
        }));
        Actuar(acciones_ventanas::Pulsar("F_IMPRESORA", "Cmd_0"));
        Ejecutar(c.doc, c.szIdioma);
        ASSERT_EQ(m_msg->Count(), intAvisos) << m_msg->Ultimo().strTexto.toStdString();
        ASSERT_TRUE(plataforma::ProveedorImpresoras().lstEsperarDocumentos().isEmpty());
        // The template pages, then each text's additional pages.
        ASSERT_EQ(m_impreso.lstPdf.size(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(m_impreso.lstPdf[i].toStdString());
            const QFileInfo info(m_impreso.lstPdf[i]);
            EXPECT_EQ(info.absolutePath(), strCarpeta);
            if (i == 0) continue;
            EXPECT_TRUE(info.fileName().startsWith(strU(i == 1 ? c.szAlegaciones : c.szDocumentacion)));
            QList<QSizeF> lstPaginas;
            QList<soporte_pruebas::PalabraPdf> lstPalabras;
            const QStringList lstFuera = soporte_pruebas::lstFueraDelArea(m_impreso.lstPdf[i], &lstPaginas, &lstPalabras);
            EXPECT_TRUE(lstFuera.isEmpty()) << lstFuera.join(QLatin1Char('\n')).toStdString();
            ASSERT_GE(lstPaginas.size(), 2);
            // Each page's rules run to the area's right edge, less than a character short of it.
            for (int intPagina = 1; intPagina <= lstPaginas.size(); ++intPagina) {
                double dblFin = 0;
                int intReglas = 0;
                for (const soporte_pruebas::PalabraPdf& p : lstPalabras) {
                    if (p.intPagina != intPagina || !p.strTexto.startsWith(QStringLiteral("____"))) continue;
                    ++intReglas;
                    dblFin = std::max(dblFin, p.rect.right());
                }
                EXPECT_EQ(intReglas, 2) << "page " << intPagina;
                EXPECT_GT(dblFin, soporte_pruebas::rectAreaImprimible(lstPaginas[intPagina - 1]).right() - 5.4)
                    << "page " << intPagina;
            }
        }
        if (c.doc == Documento::Recurso) {
            const QImage img = soporte_pruebas::imgPaginaPdf(m_impreso.lstPdf[1], 1);
            EXPECT_TRUE(img.save(QStringLiteral(DIR_ARTEFACTOS "/hojas_adicionales_recurso_") + strU(c.szIdioma) +
                                 QStringLiteral(".png")));
        }
    }
}

}  // namespace
