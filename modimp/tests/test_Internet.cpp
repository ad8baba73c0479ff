// Filing runs of the installed program: the returns collected into one sealed, zipped file and the
// cover sheet with its listing, or no file at all when one return or the batch fails.
#include "ayudas_modimp.h"

#include "modimp/lib/servicios/clsZrmMD5.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/mascara_permisos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>

using namespace ayudas_modimp;
using soporte_pruebas::strU;

namespace {

// A valid NIF of number p_lng.
QString strNIF(int p_lng) {
    return QString::number(p_lng) + QChar(QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[p_lng % 23]));
}

// A return that may be filed: it carries a bank account.
Declaracion decInternet(int p_lng) {
    Declaracion dec = decEjemplo(strNIF(p_lng));
    dec.booR03 = true;
    dec.mapValores[117] = QStringLiteral("2100");
    dec.mapValores[118] = QStringLiteral("0418");
    dec.mapValores[119] = QStringLiteral("45");
    dec.mapValores[120] = QStringLiteral("0200051332");
    return dec;
}

QByteArray bytUnzip(const QStringList& p_lstArgumentos, int* p_intCodigo = nullptr) {
    QProcess proceso;
    proceso.start(QStringLiteral("unzip"), p_lstArgumentos);
    proceso.waitForFinished(soporte_pruebas::kMsGuardaCuelgue);
    if (p_intCodigo) *p_intCodigo = proceso.exitCode();
    return proceso.readAllStandardOutput();
}

int intPaginas(const QString& p_strPdf) {
    QProcess proceso;
    proceso.start(QStringLiteral("pdfinfo"), {p_strPdf});
    proceso.waitForFinished(soporte_pruebas::kMsGuardaCuelgue);
    for (const QString& str : QString::fromUtf8(proceso.readAllStandardOutput()).split(u'\n'))
        if (str.startsWith(QStringLiteral("Pages:"))) return str.mid(6).trimmed().toInt();
    return -1;
}

}  // namespace

TEST(Internet, FicheroYHojaDePresentacion) {
    const struct {
        int intDeclaraciones;
        int intPaginas;  // the cover sheet and the listing's pages, one document
    } casos[] = {{1, 1}, {2, 2}, {51, 3}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.intDeclaraciones);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        QList<Declaracion> lst;
        for (int i = 0; i < caso.intDeclaraciones; ++i) lst << decInternet(30000000 + i);
        lst.first().mapValores[102] = strU("Peña Ñúñez josé");
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros(lst)));
        const QString strFichero = inst.strRaiz() + QStringLiteral("/Internet/2006T01.582");
        ASSERT_TRUE(QDir().mkpath(inst.strRaiz() + QStringLiteral("/Internet")));
        ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("FICHEROINTERNET"), strFichero}}));
        QString strSalida;
        EXPECT_TRUE(inst.booEjecutar({inst.strParametros()}, &strSalida));
        QStringList lstEsperados{QStringLiteral("094 MEN")};
        for (int i = 0; i < caso.intDeclaraciones; ++i) lstEsperados << QStringLiteral("098 MEN");
        lstEsperados << QStringLiteral("101 MEN");
        EXPECT_EQ(lstCodigos(inst.lstErrores()), lstEsperados) << strSalida.toStdString();

        const QStringList lstPdf = inst.lstPdf();
        ASSERT_EQ(lstPdf.size(), 1);
        EXPECT_EQ(strTituloPdf(lstPdf.first()), QStringLiteral("Modelo 582 - Hoja Intenet"));
        EXPECT_EQ(intPaginas(lstPdf.first()), caso.intPaginas);

        int intCodigo = -1;
        bytUnzip({QStringLiteral("-t"), strFichero}, &intCodigo);
        EXPECT_EQ(intCodigo, 0);
        EXPECT_EQ(bytUnzip({QStringLiteral("-Z1"), strFichero}).count('\n'), 1);
        const QByteArray bytDocumento = bytUnzip({QStringLiteral("-p"), strFichero});
        ASSERT_FALSE(bytDocumento.isEmpty());

        // The seal: the installation's key over <R0> through </DATOS>.
        const qsizetype lngInicio = bytDocumento.indexOf("<R0>");
        const qsizetype lngFin = bytDocumento.indexOf("</DATOS>") + qsizetype(sizeof("</DATOS>") - 1);
        ASSERT_GT(lngInicio, 0);
        const QString strParte = inst.strRaiz() + QStringLiteral("/parte.txt");
        ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strParte, bytDocumento.mid(lngInicio, lngFin - lngInicio)));
        plataforma::FijarCarpetaPrograma(inst.strModImp());
        servicios::clsZrmMD5 sello;
        sello.booUtilizarTemporal(true);
        ASSERT_TRUE(sello.booCodificarFichero(strParte));
        sello.DestruirFicheroTemporal();
        plataforma::FijarCarpetaPrograma(QString());
        EXPECT_TRUE(bytDocumento.contains("<HASH>" + plataforma::bytA1252(sello.strMD5()) + "</HASH>"));

        // Each return's barcode text as built: folded when read, never turned into the OEM page.
        EXPECT_EQ(bytDocumento.count("<SUBREG"), caso.intDeclaraciones);
        const QByteArray bytNombre = plataforma::bytA1252(strU("PEÑA ÑUÑEZ JOSE"));
        const qsizetype lngSub = bytDocumento.indexOf("<SUBREG");
        ASSERT_GE(lngSub, 0);
        const QByteArray bytSub = bytDocumento.mid(lngSub, bytDocumento.indexOf("</SUBREG>", lngSub) - lngSub);
        EXPECT_TRUE(bytSub.contains("PDF582" + plataforma::bytA1252(strNIF(30000000)) + "582"));
        EXPECT_TRUE(bytSub.contains(bytNombre)) << bytSub.toStdString();
        // A filing run prints no copy, and its returns' bitmaps go all the same.
        EXPECT_TRUE(QDir(inst.strTemporal()).entryList({QStringLiteral("*.BMP"), QStringLiteral("_$$*")}, QDir::Files).isEmpty());
    }
}

// Each period is filed in a file of its own; every return's block in it carries its filer and its
// period, written as the sender block writes the file's period.
TEST(Internet, CadaDeclaracionLlevaSuPeriodo) {
    for (const char* szPeriodo : {"1T", "2T"}) {
        SCOPED_TRACE(szPeriodo);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        QList<Declaracion> lst;
        const QStringList lstNIF{strNIF(30000000), strNIF(30000001), strNIF(30000002)};
        for (int i = 0; i < lstNIF.size(); ++i) {
            lst << decInternet(30000000 + i);
            lst.last().mapValores[252] = QString::fromLatin1(szPeriodo);
        }
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros(lst)));
        const QString strFichero = inst.strRaiz() + QStringLiteral("/envio.582");
        ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("FICHEROINTERNET"), strFichero}}));
        EXPECT_TRUE(inst.booEjecutar());
        const QStringList lstCod = lstCodigos(inst.lstErrores());
        ASSERT_FALSE(lstCod.isEmpty());
        ASSERT_EQ(lstCod.last(), QStringLiteral("101 MEN")) << lstCod.join(u',').toStdString();
        const QByteArray bytDocumento = bytUnzip({QStringLiteral("-p"), strFichero});
        ASSERT_FALSE(bytDocumento.isEmpty());

        // The element path of each text, "R0/PERIODO", "DECLAR/RI/NIF", ... one list per return.
        QXmlStreamReader lector(plataforma::strDe1252(bytDocumento));
        QStringList lstRuta;
        QMap<QString, QString> mapR0;
        QList<QMap<QString, QString>> lstRI;
        while (!lector.atEnd()) {
            lector.readNext();
            if (lector.isStartElement()) {
                lstRuta << lector.name().toString();
                if (lstRuta.join(u'/') == QStringLiteral("ENVIO/RD/DECLAR/RI")) lstRI.append(QMap<QString, QString>());
            } else if (lector.isEndElement()) {
                lstRuta.removeLast();
            } else if (lector.isCharacters() && !lector.isWhitespace()) {
                const QString strRuta = lstRuta.join(u'/');
                if (strRuta.startsWith(QStringLiteral("ENVIO/R0/"))) mapR0[lstRuta.last()] = lector.text().toString();
                if (strRuta.startsWith(QStringLiteral("ENVIO/RD/DECLAR/RI/")) && !lstRI.isEmpty())
                    lstRI.last()[lstRuta.last()] = lector.text().toString();
            }
        }
        ASSERT_FALSE(lector.hasError()) << lector.errorString().toStdString();
        const QString strCodigo = QString::fromLatin1(szPeriodo).left(1);
        EXPECT_EQ(mapR0.value(QStringLiteral("PERIODO")), strCodigo);
        ASSERT_EQ(lstRI.size(), lstNIF.size());
        for (int i = 0; i < lstRI.size(); ++i) {
            EXPECT_EQ(lstRI[i].value(QStringLiteral("NIF")), lstNIF[i]);
            EXPECT_EQ(lstRI[i].value(QStringLiteral("PERIODO")), strCodigo) << i;
            EXPECT_EQ(lstRI[i].value(QStringLiteral("EJERCICIO")), QStringLiteral("2006"));
        }
    }
}

// What stops a filing run: a failing return, the checks across the returns, the file's limit. None
// leaves a filing file or prints anything.
TEST(Internet, SinFicheroNiHoja) {
    Declaracion otroModelo = decInternet(30000001);
    otroModelo.mapValores[256] = QStringLiteral("583");
    Declaracion otroPeriodo = decInternet(30000001);
    otroPeriodo.mapValores[252] = QStringLiteral("2");
    Declaracion otroPeriodoYAnio = otroPeriodo;
    otroPeriodoYAnio.mapValores[251] = QStringLiteral("2005");
    Declaracion mismoNIF = decInternet(30000000);
    mismoNIF.mapValores[101] = strNIF(30000000).toLower();
    // Without a bank account a filing takes no total above 99,999,999.99.
    Declaracion sinCuenta = decInternet(30000001);
    sinCuenta.booR03 = false;
    for (Casilla& c : sinCuenta.lstCasillas) {
        if (c.intPartida == 1) c.strValor = QStringLiteral("+200000000100");
        if (c.intPartida != 1 && c.intPartida != 29) c.strValor = QStringLiteral("+10000000005");
    }
    QList<Declaracion> lstMuchas;
    for (int i = 0; i < 102; ++i) lstMuchas << decInternet(30000000 + i);
    const struct {
        const char* szNombre;
        QList<Declaracion> lst;
        QStringList lstCodigos;
    } casos[] = {
        {"mismo NIF", {decInternet(30000000), mismoNIF}, {"094 MEN", "098 MEN", "098 MEN", "110 GRV", "102 MEN"}},
        {"otro periodo", {decInternet(30000000), otroPeriodo}, {"094 MEN", "098 MEN", "098 MEN", "109 GRV", "102 MEN"}},
        {"otro periodo y año",
         {decInternet(30000000), otroPeriodoYAnio},
         {"094 MEN", "098 MEN", "098 MEN", "109 GRV", "108 GRV", "102 MEN"}},
        // The first failing return stops the reading: the third is not even looked at.
        {"otro modelo", {decInternet(30000000), otroModelo, decInternet(30000002)}, {"094 MEN", "098 MEN", "005 GRV", "099 MEN", "102 MEN"}},
        {"sin cuenta", {sinCuenta}, {"094 MEN", "163 GRV", "099 MEN", "102 MEN"}},
        {"vacío", {}, {"094 MEN", "206 GRV", "102 MEN"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.szNombre);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros(caso.lst)));
        const QString strFichero = inst.strRaiz() + QStringLiteral("/envio.582");
        ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("FICHEROINTERNET"), strFichero}}));
        EXPECT_TRUE(inst.booEjecutar());
        EXPECT_EQ(lstCodigos(inst.lstErrores()), caso.lstCodigos);
        EXPECT_FALSE(QFileInfo::exists(strFichero));
        EXPECT_TRUE(inst.lstPdf().isEmpty());
        if (QString::fromUtf8(caso.szNombre) == QStringLiteral("mismo NIF")) {
            const QList<RegistroError> lst = inst.lstErrores();
            EXPECT_TRUE(lst.at(3).strDescripcion.endsWith(QStringLiteral(" -> ") + strNIF(30000000)))
                << lst.at(3).strDescripcion.toStdString();
        }
    }
    // More returns than one file takes.
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros(lstMuchas)));
    const QString strFichero = inst.strRaiz() + QStringLiteral("/envio.582");
    ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("FICHEROINTERNET"), strFichero}}));
    EXPECT_TRUE(inst.booEjecutar());
    const QStringList lstCod = lstCodigos(inst.lstErrores());
    ASSERT_GE(lstCod.size(), 2);
    EXPECT_EQ(lstCod.mid(lstCod.size() - 2), QStringList({"105 GRV", "102 MEN"}));
    EXPECT_FALSE(QFileInfo::exists(strFichero));
    EXPECT_TRUE(inst.lstPdf().isEmpty());
}

// A return paid by payment letter shows the payment's whole text on the cover sheet of one return and
// on the listing of several, in the language of the run; read back with pdftotext.
TEST(Internet, PagoPorCartaEnteroEnLaHojaYElListado) {
    const struct {
        const char* szIdioma;
        const char* szTexto;
    } kIdiomas[] = {{"C", "Ingreso en entidad colaboradora"}, {"E", "Diru-sarrera erakunde laguntzailean"}};
    for (const auto& idioma : kIdiomas) {
        for (const int intDeclaraciones : {1, 2}) {
            SCOPED_TRACE(std::string(idioma.szIdioma) + ", " + std::to_string(intDeclaraciones));
            InstalacionPrueba inst;
            ASSERT_TRUE(inst.booValida());
            // Without a bank account: the payment goes by letter.
            QList<Declaracion> lst{decEjemplo(strNIF(30000000))};
            if (intDeclaraciones > 1) lst << decInternet(30000001);
            ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros(lst)));
            ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("FICHEROINTERNET"), inst.strRaiz() + QStringLiteral("/envio.582")},
                                                    {QStringLiteral("IDIOMA"), QString::fromLatin1(idioma.szIdioma)}}));
            EXPECT_TRUE(inst.booEjecutar());
            ASSERT_EQ(lstCodigos(inst.lstErrores()).value(intDeclaraciones + 1), QStringLiteral("101 MEN"));
            const QStringList lstPdf = inst.lstPdf();
            ASSERT_EQ(lstPdf.size(), 1);
            const QString strTexto = soporte_pruebas::strTextoPdf(lstPdf.first());
            EXPECT_TRUE(strTexto.contains(QString::fromUtf8(idioma.szTexto))) << strTexto.toStdString();
        }
    }
}

// What a filing run leaves for others to read gets the bits the umask leaves a new file: the filing
// file and the cover sheet's PDF, which the other workstations of a network installation open. The zip
// writer deletes an old filing file before it writes the new one, so that one too is a new file. The
// run's diagnostic copy stays its owner's alone. Under two umasks.
TEST(Internet, PermisosDeLoQueDejaLaPresentacion) {
    using soporte_pruebas::intModo;
    using soporte_pruebas::strModo;
    for (const mode_t mascara : {mode_t(022), mode_t(027)}) {
        SCOPED_TRACE(soporte_pruebas::strUmask(mascara));
        const soporte_pruebas::MascaraEnUso umask(mascara);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({decInternet(30000000), decInternet(30000001)})));
        const QString strFichero = inst.strRaiz() + QStringLiteral("/envio.582");
        ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("FICHEROINTERNET"), strFichero}}));
        for (const bool booSobrescribir : {false, true}) {
            SCOPED_TRACE(booSobrescribir ? "written over" : "new");
            // Bits the umask would not leave, which the new file must not take over.
            if (booSobrescribir) {
                ASSERT_EQ(::chmod(QFile::encodeName(strFichero).constData(), 0604), 0);
            }
            EXPECT_TRUE(inst.booEjecutar());
            ASSERT_EQ(lstCodigos(inst.lstErrores()).value(3), QStringLiteral("101 MEN"));
            EXPECT_EQ(strModo(intModo(strFichero)), strModo(umask.modNuevo()));
            const QStringList lstPdf = inst.lstPdf();
            ASSERT_FALSE(lstPdf.isEmpty());
            for (const QString& strPdf : lstPdf)
                EXPECT_EQ(strModo(intModo(strPdf)), strModo(umask.modNuevo())) << strPdf.toStdString();
            EXPECT_EQ(strModo(intModo(inst.strModImp() + QStringLiteral("/ZRMNET.TXT"))), strModo(0600));
        }
    }
}
