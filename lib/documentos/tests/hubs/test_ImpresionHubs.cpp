// The hubs' print command on recording printers: the template page alone or with its rows, where the
// template's text areas end and the additional pages begin, the jobs of several copies in order, the
// Basque pages and headings, the appeal's two pages with their sheet counts, what stops a print, the
// stored document printed rather than what a form held, the test watermark, and the PDFs read back
// with pdftotext.

#include "entorno_hubs.h"

#include "documentos/clsHubDocumento.h"
#include "programa/tests/acciones_ventanas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using namespace pruebas_hubs;
using soporte_pruebas::strU;

const QString kFirma = QStringLiteral("VILLA NUEVA 24/02/2006");
const QString kMarcaAgua = QString::fromUtf8("Ejemplar no válido para su presentación.");

// n lines "<prefix> 01", "<prefix> 02", ... joined by CR LF, as the editor stores them.
QString strLineas(int p_intLineas, const QString& p_strPrefijo) {
    QStringList lst;
    for (int i = 1; i <= p_intLineas; ++i) lst << p_strPrefijo + QStringLiteral(" %1").arg(i, 2, 10, QLatin1Char('0'));
    return lst.join(QStringLiteral("\r\n"));
}

class ImpresionHubs : public EntornoHubs {
protected:
    // The print button, then the print options with the locality and the copies.
    void Imprimir(Documento p_doc, const char* p_szCopias = "1") {
        Pulsar(p_doc, Datos(p_doc).intImprimir);
        Opciones("villa nueva", p_szCopias);
    }
    // What kind each job is: "plantilla" (a template page), "alegaciones" or "documentacion"
    // (additional pages by their subtitle).
    QStringList lstTipos() const {
        QStringList lst;
        for (int j = 1; j <= m_impreso.intTrabajos; ++j) {
            const QString strTrabajo = lstLineasTrabajo(j).join(QLatin1Char('\n'));
            if (strTrabajo.contains(QStringLiteral("Alegaciones: hojas adicionales")) ||
                strTrabajo.contains(QStringLiteral("Alegazioak: orri gehigarriak")))
                lst << QStringLiteral("alegaciones");
            else if (strTrabajo.contains(QString::fromUtf8("Documentación: hojas adicionales")) ||
                     strTrabajo.contains(QStringLiteral("Agiria: orri gehigarriak")))
                lst << QStringLiteral("documentacion");
            else
                lst << QStringLiteral("plantilla");
        }
        return lst;
    }
    // The backgrounds drawn in a job, by page code.
    QStringList lstFondos(int p_intTrabajo) const {
        QStringList lst;
        for (const ImagenDibujada& img : m_lstImagenes) {
            if (img.lngLineasAntes >= m_impreso.lstLineas.size()) continue;
            if (m_impreso.lstLineas[img.lngLineasAntes].intTrabajo != p_intTrabajo) continue;
            for (const char* szPagina : {"1", "2", "3", "4", "11", "12", "13", "14"}) {
                const QImage fondo(QDir(QStringLiteral(IMAGENES_DA)).filePath(QStringLiteral("DA_%1.PNG").arg(strU(szPagina))));
                if (hashImagen(fondo) == img.hash) lst << strU(szPagina);
            }
        }
        return lst;
    }
    // The texts printed at a field's place of the layout (twips), on a page of a job.
    QStringList lstEnCampo(int p_intTrabajo, int p_intPagina, double p_dblY, double p_dblXMin) const {
        QStringList lst;
        for (const auto& l : m_impreso.lstPagina(p_intTrabajo, p_intPagina))
            if (qAbs(l.dblY - p_dblY) < 100 && l.dblX >= p_dblXMin) lst << l.strTexto.trimmed();
        return lst;
    }
};

// The sheets of a rest as the report engine prints it: the counts of the simple cases, and a paragraph
// whose lines break at blanks well before the width, which takes more lines than its length suggests.
TEST(CalcularHojas, LasHojasQueImprimeElMotorDeInformes) {
    QString strParrafo;
    for (int i = 0; i < 100; ++i) strParrafo += QString(59, QLatin1Char('a')) + QLatin1Char(' ');
    struct Caso {
        const char* szNombre;
        QString strTexto;
        qint32 lngHojas;
    };
    const Caso casos[] = {
        {"empty", QString(), 0},
        {"50 characters", QString(50, QLatin1Char('x')), 1},
        {"250 characters", QString(250, QLatin1Char('x')), 1},
        {"6,500 characters", QString(6500, QLatin1Char('x')), 2},
        {"6,400 characters", QString(6400, QLatin1Char('x')), 1},
        {"120 characters and CR LF", QString(120, QLatin1Char('x')) + QStringLiteral("\r\n"), 1},
        {"65 short lines", strLineas(65, QStringLiteral("L")), 1},
        {"66 short lines", strLineas(66, QStringLiteral("L")), 2},
        // 6,000 characters (61 lines by length alone) print one word a line: 100 lines.
        {"100 words of 59 characters", strParrafo, 2},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(documentos::clsHubDocumento::CalcularHojas(c.strTexto), c.lngHojas) << c.szNombre;
}

TEST_F(ImpresionHubs, CartasSinTextosImprimenSoloLaPaginaDePlantillaConSusCamposYLaFirma) {
    for (Documento doc : {Documento::Requerimiento, Documento::Rectificacion}) {
        SCOPED_TRACE(strNombre(doc));
        m_impreso = {};
        m_lstImagenes.clear();
        const int intAvisos = m_msg->Count();
        Completar(doc, QString(), QString());
        Imprimir(doc);
        Ejecutar(doc);
        ASSERT_EQ(m_impreso.intTrabajos, 1);
        EXPECT_EQ(m_impreso.intPaginas(1), 1);
        EXPECT_EQ(lstFondos(1), QStringList{doc == Documento::Requerimiento ? QStringLiteral("1") : QStringLiteral("2")});
        const QStringList lst = lstLineasTrabajo(1);
        EXPECT_TRUE(lst.contains(QStringLiteral("HACIENDA FORAL"))) << lst.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(lst.contains(QStringLiteral("IRPF PAGO FRACCIONADO")));
        EXPECT_TRUE(lst.contains(QStringLiteral("87654321X")));
        EXPECT_TRUE(lst.contains(kFirma));
        EXPECT_FALSE(lst.contains(kMarcaAgua));
        EXPECT_EQ(m_actual.strDispositivo(), QStringLiteral("PDF"));
        // The validation's warning about the missing texts, answered Yes, lets it print.
        EXPECT_EQ(m_msg->Count(), intAvisos + 1);
        EXPECT_EQ(m_msg->Ultimo().strTexto, QString::fromUtf8("No ha escrito alegaciones ni documentación. ¿Desea continuar?"));
    }
}

// 17 allegation lines and 6 documentation lines fill the template's areas; one more starts that text's
// additional pages, after those of the allegations.
TEST_F(ImpresionHubs, LasAreasDeLaPlantillaLlenasYLaLineaSiguienteEnHojasAdicionales) {
    struct Caso {
        int intAlegacion;
        int intDocumentacion;
        QStringList lstTipos;
    };
    const QString P = QStringLiteral("plantilla"), A = QStringLiteral("alegaciones"), D = QStringLiteral("documentacion");
    const Caso casos[] = {
        {17, 6, {P}},
        {18, 6, {P, A}},
        {17, 7, {P, D}},
        {18, 7, {P, A, D}},
        {0, 7, {P, D}},
    };
    for (Documento doc : {Documento::Requerimiento, Documento::Rectificacion}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(strNombre(doc) + " " + std::to_string(c.intAlegacion) + "/" + std::to_string(c.intDocumentacion));
            m_impreso = {};
            Completar(doc, strLineas(c.intAlegacion, QStringLiteral("ALEGO")), strLineas(c.intDocumentacion, QStringLiteral("ADJUNTO")));
            Imprimir(doc);
            Ejecutar(doc);
            ASSERT_EQ(lstTipos(), c.lstTipos);
            EXPECT_EQ(m_impreso.intPaginas(1), 1);
            const QStringList lstPlantilla = lstLineasTrabajo(1);
            EXPECT_EQ(lstPlantilla.contains(QStringLiteral("ALEGO 17")), c.intAlegacion >= 17);
            EXPECT_FALSE(lstPlantilla.contains(QStringLiteral("ALEGO 18")));
            EXPECT_EQ(lstPlantilla.contains(QStringLiteral("ADJUNTO 06")), c.intDocumentacion >= 6);
            EXPECT_FALSE(lstPlantilla.contains(QStringLiteral("ADJUNTO 07")));
            for (int j = 2; j <= m_impreso.intTrabajos; ++j) {
                const QString strTrabajo = lstLineasTrabajo(j).join(QLatin1Char('\n'));
                EXPECT_TRUE(strTrabajo.contains(lstTipos()[j - 1] == A ? QStringLiteral("ALEGO 18") : QStringLiteral("ADJUNTO 07")));
                EXPECT_TRUE(strTrabajo.contains(QStringLiteral("NIF: ")));
                EXPECT_TRUE(strTrabajo.contains(doc == Documento::Requerimiento ? QString::fromUtf8("Contestación a Requerimiento")
                                                                                 : QString::fromUtf8("Escrito de Rectificación")));
            }
            EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
        }
    }
}

TEST_F(ImpresionHubs, TresCopiasConAmbosTextosDesbordadosSonNueveTrabajosEnOrden) {
    for (Documento doc : {Documento::Requerimiento, Documento::Recurso}) {
        SCOPED_TRACE(strNombre(doc));
        m_impreso = {};
        Completar(doc, strLineas(40, QStringLiteral("ALEGO")), strLineas(40, QStringLiteral("ADJUNTO")));
        Imprimir(doc, "3");
        Ejecutar(doc);
        const QString P = QStringLiteral("plantilla"), A = QStringLiteral("alegaciones"), D = QStringLiteral("documentacion");
        EXPECT_EQ(lstTipos(), (QStringList{P, A, D, P, A, D, P, A, D}));
        // Every copy's template shows the same rows.
        for (int j : {1, 4, 7}) {
            EXPECT_EQ(lstLineasTrabajo(j), lstLineasTrabajo(1)) << j;
            EXPECT_EQ(lstLineasTrabajo(j + 1), lstLineasTrabajo(2)) << j;
        }
        EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
    }
}

TEST_F(ImpresionHubs, EnEuskeraLasPaginasDelIdiomaYLasCabecerasDeLasHojasAdicionales) {
    struct Caso {
        Documento doc;
        QStringList lstFondos;
        const char* szTitulo;
    };
    const Caso casos[] = {
        {Documento::Requerimiento, {QStringLiteral("11")}, "Agindei erantzuna"},
        {Documento::Rectificacion, {QStringLiteral("12")}, "Zuzentze idazkia"},
        {Documento::Recurso, {QStringLiteral("13"), QStringLiteral("14")}, "Berraztertzeko errekurtsoa"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(strNombre(c.doc));
        m_impreso = {};
        m_lstImagenes.clear();
        Completar(c.doc, strLineas(30, QStringLiteral("ALEGO")), strLineas(30, QStringLiteral("ADJUNTO")));
        Imprimir(c.doc);
        Ejecutar(c.doc, "E");
        ASSERT_EQ(lstTipos(), (QStringList{QStringLiteral("plantilla"), QStringLiteral("alegaciones"), QStringLiteral("documentacion")}));
        EXPECT_EQ(lstFondos(1), c.lstFondos);
        for (int j : {2, 3}) {
            const QString strTrabajo = lstLineasTrabajo(j).join(QLatin1Char('\n'));
            EXPECT_TRUE(strTrabajo.contains(strU(c.szTitulo)));
            EXPECT_TRUE(strTrabajo.contains(QStringLiteral("IFZ: ")));
            EXPECT_FALSE(strTrabajo.contains(QStringLiteral("NIF: ")));
            // The Basque footer of the report engine.
            EXPECT_TRUE(strTrabajo.contains(QStringLiteral("Orr.")));
        }
        EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
    }
}

// The appeal prints pages 3 and 4 in one job; each carries the sheets its text's rest needs.
TEST_F(ImpresionHubs, ElRecursoImprimeSusDosPaginasConLasHojasAdicionalesQueSiguen) {
    struct Caso {
        int intAlegacion;
        int intDocumentacion;
        const char* szHojasAlegacion;
        const char* szHojasDocumentacion;
        QStringList lstTipos;
    };
    const QString P = QStringLiteral("plantilla"), A = QStringLiteral("alegaciones"), D = QStringLiteral("documentacion");
    const Caso casos[] = {
        {14, 16, "", "", {P}},
        {15, 16, "1", "", {P, A}},
        {14, 17, "", "1", {P, D}},
        {14, 0, "", "", {P}},
        {0, 0, "", "", {P}},
        {14 + 66, 16 + 66, "2", "2", {P, A, D}},
    };
    const Documento doc = Documento::Recurso;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.intAlegacion) + "/" + std::to_string(c.intDocumentacion));
        m_impreso = {};
        m_lstImagenes.clear();
        const int intAvisos = m_msg->Count();
        Completar(doc, strLineas(c.intAlegacion, QStringLiteral("ALEGO")), strLineas(c.intDocumentacion, QStringLiteral("ADJUNTO")));
        Imprimir(doc);
        Ejecutar(doc);
        ASSERT_EQ(lstTipos(), c.lstTipos);
        EXPECT_EQ(m_impreso.intPaginas(1), 2);
        EXPECT_EQ(lstFondos(1), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
        // The sheet counts stand right-aligned at their fields (page 3 at 11000 twips down; page 4 at 5600
        // and 6100); an empty count prints nothing there.
        const QStringList lstHojasAlegacion = lstEnCampo(1, 1, 11000, 8000);
        const QStringList lstHojasDocumentacion = lstEnCampo(1, 2, 5600, 8000) + lstEnCampo(1, 2, 6100, 8000);
        const QString strA = strU(c.szHojasAlegacion), strD = strU(c.szHojasDocumentacion);
        EXPECT_EQ(lstHojasAlegacion, strA.isEmpty() ? QStringList{} : QStringList{strA});
        EXPECT_EQ(lstHojasDocumentacion, strD.isEmpty() ? QStringList{} : (QStringList{strD, strD}));
        const QStringList lstPagina3 = [&] {
            QStringList lst;
            for (const auto& l : m_impreso.lstPagina(1, 1)) lst << l.strTexto.trimmed();
            return lst;
        }();
        EXPECT_EQ(lstPagina3.contains(QStringLiteral("ALEGO 14")), c.intAlegacion >= 14);
        EXPECT_FALSE(lstPagina3.contains(QStringLiteral("ALEGO 15")));
        EXPECT_TRUE(lstPagina3.contains(kFirma));
        // Without either text only the validation's warning, answered Yes.
        EXPECT_EQ(m_msg->Count(), intAvisos + (c.intAlegacion + c.intDocumentacion == 0 ? 1 : 0))
            << m_msg->Ultimo().strTexto.toStdString();
    }
}

TEST_F(ImpresionHubs, UnDocumentoQueNoValidaOUnasOpcionesCanceladasNoImprimenNada) {
    // A stored answer without its mandatory header: the validation's notice, no options, no print.
    Responder(Cabecera(Documento::Requerimiento));
    Pulsar(Documento::Requerimiento, 0);
    Responder(Personas(Documento::Requerimiento));
    Pulsar(Documento::Requerimiento, 1);
    Actuar([this](QDialog&) { ASSERT_TRUE(booSql(QStringLiteral("UPDATE REQUERIMIENTO SET CONC_IMP = NULL"))); });
    Pulsar(Documento::Requerimiento, 4);
    Ejecutar(Documento::Requerimiento);
    EXPECT_EQ(m_impreso.intTrabajos, 0);
    EXPECT_EQ(m_msg->Count(), 1);
    EXPECT_FALSE(m_guion->lstNombres().contains(QStringLiteral("F_IMPRESORA")));

    // Cancelled options: nothing printed, nothing said, the current printer unchanged.
    const int intAntes = m_msg->Count();
    Completar(Documento::Rectificacion, QStringLiteral("ALEGO"), QString());
    Pulsar(Documento::Rectificacion, 4);
    Actuar(acciones_ventanas::Pulsar("F_IMPRESORA", "Cmd_1"));
    Ejecutar(Documento::Rectificacion);
    EXPECT_EQ(m_impreso.intTrabajos, 0);
    EXPECT_EQ(m_msg->Count(), intAntes);
    EXPECT_EQ(m_actual.strDispositivo(), QStringLiteral("Oficina"));
}

// Print reloads the document: what the database holds is printed, whatever a form showed.
TEST_F(ImpresionHubs, SeImprimeLoGuardadoEnLaBase) {
    Completar(Documento::Requerimiento, QStringLiteral("LO QUE EL EDITOR ACEPTO"), QString());
    Actuar([this](QDialog&) {
        ASSERT_TRUE(booSql(QStringLiteral("UPDATE REQUERIMIENTO SET ALEGACION = 'LO QUE HAY EN LA BASE'")));
    });
    Imprimir(Documento::Requerimiento);
    Ejecutar(Documento::Requerimiento);
    ASSERT_EQ(m_impreso.intTrabajos, 1);
    EXPECT_TRUE(lstLineasTrabajo(1).contains(QStringLiteral("LO QUE HAY EN LA BASE")));
    EXPECT_FALSE(lstLineasTrabajo(1).contains(QStringLiteral("LO QUE EL EDITOR ACEPTO")));
}

// A run with the test flag marks the template pages, never the additional pages; a run without it
// marks nothing.
TEST_F(ImpresionHubs, LaMarcaDePruebasSoloEnLasPaginasDePlantillaYSoloConElIndicador) {
    for (bool booPruebas : {true, false}) {
        for (Documento doc : {Documento::Requerimiento, Documento::Recurso}) {
            SCOPED_TRACE(strNombre(doc) + (booPruebas ? " test run" : " normal run"));
            m_impreso = {};
            Completar(doc, strLineas(30, QStringLiteral("ALEGO")), strLineas(30, QStringLiteral("ADJUNTO")));
            Imprimir(doc);
            Ejecutar(doc, "C", false, booPruebas);
            ASSERT_EQ(m_impreso.intTrabajos, 3);
            const int intPaginasPlantilla = doc == Documento::Recurso ? 2 : 1;
            for (int p = 1; p <= intPaginasPlantilla; ++p) {
                QStringList lst;
                for (const auto& l : m_impreso.lstPagina(1, p)) lst << l.strTexto.trimmed();
                EXPECT_EQ(lst.contains(kMarcaAgua), booPruebas) << "page " << p;
            }
            for (int j : {2, 3}) EXPECT_FALSE(lstLineasTrabajo(j).contains(kMarcaAgua)) << "job " << j;
        }
    }
}

// Texts of 65,000 characters in lines far longer than the template's, without blanks, print whole: the
// template's rows and then the additional pages, in order, hold every character.
TEST_F(ImpresionHubs, TextosDe65000CaracteresSinBlancosSeImprimenEnterosEnOrden) {
    QString strTexto;
    while (strTexto.size() < 65000) strTexto += QStringLiteral("abcdefghij");
    strTexto.truncate(65000);
    static const QRegularExpression reTexto(QStringLiteral("^[a-j]+$"));
    for (Documento doc : {Documento::Requerimiento, Documento::Recurso}) {
        SCOPED_TRACE(strNombre(doc));
        m_impreso = {};
        Completar(doc, strTexto, QStringLiteral("ADJUNTO"));
        Imprimir(doc);
        Ejecutar(doc);
        ASSERT_EQ(lstTipos(), (QStringList{QStringLiteral("plantilla"), QStringLiteral("alegaciones")}));
        QString strImpreso;
        for (const QString& strLinea : lstLineasTrabajo(1) + lstLineasTrabajo(2))
            if (reTexto.match(strLinea).hasMatch()) strImpreso += strLinea;
        EXPECT_EQ(strImpreso.size(), strTexto.size());
        EXPECT_TRUE(strImpreso == strTexto);
        EXPECT_GE(m_impreso.intPaginas(2), 10);
        EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
    }
}

// A PDF that cannot be written is the platform's failure, shown; the stored document stays as it was.
TEST_F(ImpresionHubs, UnPdfQueNoSePuedeEscribirLoDiceYElDocumentoQuedaComoEstaba) {
    const QString strNoCarpeta = m_dirPdf.filePath(QStringLiteral("no_es_carpeta"));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strNoCarpeta, QByteArray("x")));
    m_proveedor.reset();
    m_proveedor.emplace(m_impreso, m_lstImagenes, strNoCarpeta);
    Completar(Documento::Requerimiento, strLineas(20, QStringLiteral("ALEGO")), QStringLiteral("ADJUNTO"));
    Imprimir(Documento::Requerimiento);
    Ejecutar(Documento::Requerimiento);
    EXPECT_GE(m_msg->Count(), 1);
    for (const QString& strPdf : m_impreso.lstPdf) EXPECT_FALSE(QFile::exists(strPdf)) << strPdf.toStdString();
    EXPECT_EQ(strColumna(Documento::Requerimiento, "ALEGACION", 1), strLineas(20, QStringLiteral("ALEGO")));
    EXPECT_EQ(strColumna(Documento::Requerimiento, "ORGANO", 1), QStringLiteral("HACIENDA FORAL"));
}

// Each document with and without the filer list's filer: filled through its sections, closed,
// reopened through the saved list in a second run and printed to the PDF device; the text that
// pdftotext reads holds the entered texts, the template's fields and the signature.
TEST_F(ImpresionHubs, ElPdfLeidoPorPdftotextTieneLosTextosLosCamposYLaFirma) {
    struct Caso {
        Documento doc;
        bool booContribuyente;
    };
    for (const Caso& c : {Caso{Documento::Requerimiento, false}, Caso{Documento::Requerimiento, true},
                          Caso{Documento::Rectificacion, false}, Caso{Documento::Rectificacion, true},
                          Caso{Documento::Recurso, false}, Caso{Documento::Recurso, true}}) {
        SCOPED_TRACE(strNombre(c.doc) + (c.booContribuyente ? " with filer" : " without filer"));
        ASSERT_TRUE(booSql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(Datos(c.doc).szTabla)));
        m_impreso = {};
        const QString strAlegacion = QStringLiteral("SOLICITO LA ANULACION DE LA LIQUIDACION\r\n") +
                                     strLineas(20, QStringLiteral("MOTIVO"));
        Completar(c.doc, strAlegacion, QStringLiteral("COPIA DEL CONTRATO DE ALQUILER"));
        Ejecutar(c.doc, "C", c.booContribuyente);
        Pulsar(c.doc, Datos(c.doc).intImprimir + 2);
        ListaAbrirPrimero();
        Imprimir(c.doc);
        Ejecutar(c.doc, "C", c.booContribuyente);
        ASSERT_EQ(m_impreso.lstPdf.size(), 2);
        QString strTexto;
        for (const QString& strPdf : m_impreso.lstPdf) {
            ASSERT_TRUE(QFile::exists(strPdf)) << strPdf.toStdString();
            strTexto += strTextoPdf(strPdf);
        }
        for (const QString& str : {QStringLiteral("SOLICITO LA ANULACION DE LA LIQUIDACION"), QStringLiteral("MOTIVO 20"),
                                   QStringLiteral("COPIA DEL CONTRATO DE ALQUILER"), QStringLiteral("HACIENDA FORAL"),
                                   QStringLiteral("IRPF PAGO FRACCIONADO"), kFirma,
                                   c.booContribuyente ? QStringLiteral("GARCIA ORTIZ, MIREN") : QStringLiteral("PEREZ LOPEZ, ANA"),
                                   QStringLiteral("Alegaciones: hojas adicionales")})
            EXPECT_TRUE(strTexto.contains(str)) << str.toStdString() << "\n" << strTexto.toStdString();
        EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
    }
}

}  // namespace
