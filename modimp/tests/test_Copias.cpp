// The copies of a return and its barcode, read back from the PDFs the installed program writes.
#include "ayudas_modimp.h"

#include "modimp/lib/servicios/tests/lector_pdf417.h"
#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/implode_storm.h"
#include "tests/soporte/mascara_permisos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

using namespace ayudas_modimp;
using soporte_pruebas::strU;

using soporte_pruebas::bytExplodeStorm;

namespace {

// The barcode's corner of the first page of a PDF (the lower left, where page 58201 keeps its space for
// it) at 300 dpi as a bitmap the decoder reads; empty on failure.
QString strPaginaBMP(const QString& p_strPdf, const QString& p_strCarpeta) {
    const QString strBase = p_strCarpeta + QStringLiteral("/pagina");
    QProcess proceso;
    proceso.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"), QStringLiteral("-x"),
                   QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("2700"), QStringLiteral("-W"),
                   QStringLiteral("1400"), QStringLiteral("-H"), QStringLiteral("800"), QStringLiteral("-singlefile"),
                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), p_strPdf, strBase});
    if (!proceso.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) || proceso.exitCode() != 0) return QString();
    // pdftoppm writes a PGM; the decoder reads a BMP.
    const QImage img(strBase + QStringLiteral(".pgm"));
    const QString strBMP = strBase + QStringLiteral(".bmp");
    return img.save(strBMP) ? strBMP : QString();
}

// What the run leaves in its temporary folder that a barcode could have left.
QStringList lstRestosTemporales(const InstalacionPrueba& p_inst) {
    return QDir(p_inst.strTemporal()).entryList({QStringLiteral("_$$*"), QStringLiteral("*.BMP"), QStringLiteral("*.bmp")},
                                               QDir::Files);
}

}  // namespace

TEST(Copias, EjemplaresPorParametros) {
    const struct {
        const char* szAdm;
        const char* szInt;
        QStringList lstTitulos;
    } casos[] = {
        {"1", "2", {strU("Mod.582 - Administración "), strU("Mod.582 - Interesado 1"), strU("Mod.582 - Interesado 2")}},
        {"3", "0", {strU("Mod.582 - Administración ")}},
        {"0", "1", {strU("Mod.582 - Interesado 1")}},
        {"0", "0", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.szAdm) + "/" + caso.szInt);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({decEjemplo()})));
        ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("COPIASADMINISTRACION"), strU(caso.szAdm)},
                                                {QStringLiteral("COPIASINTERESADO"), strU(caso.szInt)}}));
        // A umask other than the usual one, which the run's documents must follow.
        const soporte_pruebas::MascaraEnUso umask(027);
        EXPECT_TRUE(inst.booEjecutar());
        EXPECT_EQ(lstCodigos(inst.lstErrores()), QStringList({"094 MEN", "098 MEN", "101 MEN"}));
        const QStringList lstPdf = inst.lstPdf();
        QStringList lstTitulos;
        for (const QString& str : lstPdf) lstTitulos << strTituloPdf(str);
        lstTitulos.sort();
        EXPECT_EQ(lstTitulos, caso.lstTitulos);
        for (const QString& str : lstPdf) {
            const QString strTexto = soporte_pruebas::strTextoPdf(str);
            const bool booAdm = strTituloPdf(str).contains(strU("Administración"));
            // Where a user finds it: named after the job, then the time.
            EXPECT_TRUE(QFileInfo(str).fileName().startsWith(strTituloPdf(str).trimmed() + u'_')) << str.toStdString();
            EXPECT_EQ(strTexto.contains(strU("Ejemplar para la Administración")), booAdm);
            EXPECT_EQ(strTexto.contains(strU("Ejemplar para el interesado")), !booAdm);
            EXPECT_EQ(strTexto.contains(strU("Este ejemplar no sirve para el ingreso.")), !booAdm);
            // What the umask leaves a new file: the other workstations of a network installation open it.
            EXPECT_EQ(soporte_pruebas::strModo(soporte_pruebas::intModo(str)), soporte_pruebas::strModo(umask.modNuevo()))
                << str.toStdString();
        }
        // Whatever was printed, no bitmap or temporary text is left behind.
        EXPECT_EQ(lstRestosTemporales(inst), QStringList());
    }
}

TEST(Copias, ContadorNoNumerico) {
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({decEjemplo()})));
    ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("COPIASINTERESADO"), QStringLiteral("dos")}}));
    EXPECT_TRUE(inst.booEjecutar());
    // The parameter check refuses it: nothing printed, a failed run.
    const QStringList lstCod = lstCodigos(inst.lstErrores());
    EXPECT_TRUE(lstCod.contains(QStringLiteral("206 GRV")));
    EXPECT_EQ(lstCod.last(), QStringLiteral("102 MEN"));
    EXPECT_TRUE(inst.lstPdf().isEmpty());
}

// The administration copy carries one symbol: the control record and the return's folded OEM text.
TEST(Copias, CodigoDeBarrasDelEjemplarDeLaAdministracion) {
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    Declaracion dec = decEjemplo();
    dec.mapValores[102] = strU("Peña Ñúñez josé");
    ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({dec})));
    ASSERT_TRUE(inst.booEscribirParametros());
    EXPECT_TRUE(inst.booEjecutar());
    const QByteArray bytTexto = soporte_pruebas::bytLeerFichero(inst.strModImp() + QStringLiteral("/ZRMPDF.TXT"));
    ASSERT_TRUE(bytTexto.endsWith("\r\n"));
    EXPECT_EQ(bytTexto.count("\r\n"), 1);
    // Folded to host form and written in code page 850: Ñ is 0xA5 there.
    EXPECT_TRUE(bytTexto.contains("PE\xA5" "A \xA5" "U\xA5" "EZ JOSE")) << bytTexto.toStdString();
    EXPECT_TRUE(bytTexto.startsWith("PDF58212345678Z582"));

    QString strAdministracion;
    for (const QString& str : inst.lstPdf())
        if (strTituloPdf(str).contains(strU("Administración"))) strAdministracion = str;
    ASSERT_FALSE(strAdministracion.isEmpty());
    const QString strBMP = strPaginaBMP(strAdministracion, inst.strRaiz());
    ASSERT_FALSE(strBMP.isEmpty());
    const LecturaPDF417 lec = lecLeerPDF417(strBMP);
    ASSERT_TRUE(lec.booLeido);
    EXPECT_EQ(lec.intIndice, 0);
    EXPECT_EQ(lec.intSegmentos, 1);
    const QByteArray bytClaro = bytExplodeStorm(lec.bytDatos);
    EXPECT_EQ(bytClaro.size(), 100 + bytTexto.size());
    EXPECT_EQ(bytClaro.mid(100), bytTexto);

    // The filer's copy carries none.
    for (const QString& str : inst.lstPdf()) {
        if (str == strAdministracion) continue;
        const QString strOtro = strPaginaBMP(str, inst.strRaiz());
        ASSERT_FALSE(strOtro.isEmpty());
        EXPECT_FALSE(lecLeerPDF417(strOtro).booLeido);
    }
}

// No date of the print module is a memory date: no property has data type FECHA, and the printed date
// is the text composed from DIA, MES and ANYO in either language.
TEST(Copias, FechaImpresaEnAmbosIdiomas) {
    const QByteArray bytPropiedades = soporte_pruebas::bytLeerFichero(QStringLiteral(CARPETA_INSTALACION "/ModImp/_PRN/OBJ_PRO.TXT"));
    ASSERT_FALSE(bytPropiedades.isEmpty());
    for (const QByteArray& bytLinea : bytPropiedades.split('\n'))
        EXPECT_NE(bytLinea.split('|').value(13), QByteArray("FECHA")) << bytLinea.toStdString();
    QStringList lstFechas;
    for (const char* szIdioma : {"C", "E"}) {
        SCOPED_TRACE(szIdioma);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        Declaracion dec = decEjemplo();
        dec.mapValores[255] = QString::fromLatin1(szIdioma);
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({dec})));
        ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("IDIOMA"), QString::fromLatin1(szIdioma)},
                                                {QStringLiteral("COPIASINTERESADO"), QStringLiteral("0")}}));
        EXPECT_TRUE(inst.booEjecutar());
        ASSERT_EQ(inst.lstPdf().size(), 1);
        const QString strTexto = soporte_pruebas::strTextoPdf(inst.lstPdf().first());
        EXPECT_TRUE(strTexto.contains(QStringLiteral("20 ENERO 2007"))) << strTexto.toStdString();
        lstFechas << QString::number(strTexto.count(QStringLiteral("20 ENERO 2007")));
    }
    EXPECT_EQ(lstFechas.value(0), lstFechas.value(1));
}

// A print run never prints or encodes a bank account, whatever the exchange file carried, the footer
// with it included.
TEST(Copias, SinCuentaBancariaEnElImpreso) {
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    Declaracion dec = decEjemplo();
    dec.booR03 = true;
    dec.mapValores[117] = QStringLiteral("2100");
    dec.mapValores[118] = QStringLiteral("0418");
    dec.mapValores[119] = QStringLiteral("45");
    dec.mapValores[120] = QStringLiteral("0200051332");
    dec.mapValores[306] = QStringLiteral("PIE CON CUENTA 0200051332");
    ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({dec})));
    ASSERT_TRUE(inst.booEscribirParametros());
    EXPECT_TRUE(inst.booEjecutar());
    EXPECT_EQ(lstCodigos(inst.lstErrores()), QStringList({"094 MEN", "098 MEN", "101 MEN"}));
    ASSERT_EQ(inst.lstPdf().size(), 2);
    for (const QString& str : inst.lstPdf()) {
        const QString strTexto = soporte_pruebas::strTextoPdf(str);
        EXPECT_FALSE(strTexto.contains(QStringLiteral("0200051332"))) << str.toStdString();
        EXPECT_FALSE(strTexto.contains(QStringLiteral("PIE CON CUENTA")));
    }
    const QByteArray bytTexto = soporte_pruebas::bytLeerFichero(inst.strModImp() + QStringLiteral("/ZRMPDF.TXT"));
    ASSERT_FALSE(bytTexto.isEmpty());
    EXPECT_FALSE(bytTexto.contains("0200051332"));
    EXPECT_FALSE(bytTexto.contains("0418"));
}
