// Runs of the installed program as the main program starts it: a process with the parameter file as
// its command tail, under the offscreen platform.
#include "ayudas_modimp.h"

#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace ayudas_modimp;
using soporte_pruebas::strU;

namespace {

QString strDescripciones(const QList<RegistroError>& p_lst, const QString& p_strCodigo) {
    QStringList lst;
    for (const RegistroError& reg : p_lst)
        if (reg.strCodigo == p_strCodigo) lst << reg.strDescripcion;
    return lst.join(u'|');
}

}  // namespace

// A missing or unnamed data file: the box that says so reaches the errors file, which fails the run.
TEST(Ejecucion, FicheroDeDatosSinNombreOInexistente) {
    const struct {
        const char* szNombre;
        const char* szDatos;  // nullptr: the file of the folder, not written
        bool booConNombre;    // message 534 followed by " (" the name ")"
    } casos[] = {
        {"guion", "-", false},
        {"blanco", "   ", false},
        {"inexistente", nullptr, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.szNombre);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        const QString strDatos = caso.szDatos ? strU(caso.szDatos) : inst.strDatos();
        ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("FICHERODATOS"), strDatos}}));
        QString strSalida;
        EXPECT_TRUE(inst.booEjecutar({inst.strParametros()}, &strSalida));
        const QList<RegistroError> lst = inst.lstErrores();
        EXPECT_EQ(lstCodigos(lst), QStringList({"206 GRV", "102 MEN"}));
        const QString str206 = strDescripciones(lst, QStringLiteral("206"));
        const QString strEsperado = strU("Aviso durante el proceso: Zarviako Tenru Oltandia 582 - 2006 V.1.0: "
                                         "No se encuentra el fichero de datos") +
                                    (caso.booConNombre ? QStringLiteral(" (") + strDatos + u')' : QString());
        EXPECT_EQ(str206, strEsperado);
        // Nothing was read, so there is no diagnostic copy of the data.
        EXPECT_FALSE(QFileInfo::exists(inst.strModImp() + QStringLiteral("/ZRMDAT.TXT")));
    }
}

// An empty data file passes; the file tells the opening and a finished run, nothing else.
TEST(Ejecucion, FicheroVacio) {
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(inst.booEscribirDatos({}));
    ASSERT_TRUE(inst.booEscribirParametros());
    EXPECT_TRUE(inst.booEjecutar());
    const QList<RegistroError> lst = inst.lstErrores();
    ASSERT_EQ(lstCodigos(lst), QStringList({"094 MEN", "101 MEN"}));
    // The opening line: message, date and time in the regional form, the data file.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Inicio del proceso \\d\\d/\\d\\d/\\d{4} \\d{1,2}:\\d\\d:\\d\\d "))
                    .match(lst.first().strDescripcion)
                    .hasMatch())
        << lst.first().strDescripcion.toStdString();
    EXPECT_EQ(lst.first().strReferencia, QStringLiteral("----------"));
    EXPECT_TRUE(inst.lstPdf().isEmpty());
}

// The run's files and their copies: every copy readable by its owner alone.
TEST(Ejecucion, CopiasDeDiagnosticoPrivadas) {
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({decEjemplo()})));
    ASSERT_TRUE(inst.booEscribirParametros());
    EXPECT_TRUE(inst.booEjecutar());
    for (const char* sz : {"ZRMPAR.TXT", "ZRMDAT.TXT", "ZRMERR.TXT", "ZRMPDF.TXT"}) {
        const QFileInfo fi(inst.strModImp() + u'/' + QString::fromLatin1(sz));
        ASSERT_TRUE(fi.exists()) << sz;
        EXPECT_EQ(fi.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            << sz;
    }
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(inst.strModImp() + QStringLiteral("/ZRMDAT.TXT")),
              soporte_pruebas::bytLeerFichero(inst.strDatos()));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(inst.strModImp() + QStringLiteral("/ZRMERR.TXT")),
              soporte_pruebas::bytLeerFichero(inst.strErrores()));
}

// Returns are cut at each R01; lines before the first form a return of their own that the record
// conditions reject; references come from R04 or the return's number.
TEST(Ejecucion, DeclaracionesYReferencias) {
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    Declaracion conReferencia = decEjemplo(QStringLiteral("11111111H"));
    conReferencia.mapValores[307] = QStringLiteral("MIREF01");
    const QStringList lstLineas = inst.lstRegistros({decEjemplo(), conReferencia, decEjemplo(QStringLiteral("22222222J"))});
    ASSERT_FALSE(lstLineas.contains(QString()));
    ASSERT_TRUE(inst.booEscribirDatos(lstLineas));
    ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("COPIASINTERESADO"), QStringLiteral("0")}}));
    QString strSalida;
    EXPECT_TRUE(inst.booEjecutar({inst.strParametros()}, &strSalida));
    const QList<RegistroError> lst = inst.lstErrores();
    EXPECT_EQ(lstCodigos(lst), QStringList({"094 MEN", "098 MEN", "098 MEN", "098 MEN", "101 MEN"})) << strSalida.toStdString();
    QStringList lstRef;
    QList<int> lstNum;
    for (const RegistroError& reg : lst)
        if (reg.strCodigo == QStringLiteral("098")) {
            lstRef << reg.strReferencia;
            lstNum << reg.lngCorrelativo;
        }
    EXPECT_EQ(lstRef, QStringList({"REF0000001", "MIREF01", "REF0000003"}));
    EXPECT_EQ(lstNum, QList<int>({1, 2, 3}));
    EXPECT_EQ(inst.lstPdf().size(), 3);
}

// A filing file whose extension is not 582 stops the run before any return.
TEST(Ejecucion, ExtensionDelFicheroDePresentacion) {
    for (const char* sz : {"envio.TXT", "envio"}) {
        SCOPED_TRACE(sz);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({decEjemplo()})));
        ASSERT_TRUE(inst.booEscribirParametros(
            {{QStringLiteral("FICHEROINTERNET"), inst.strRaiz() + u'/' + QString::fromLatin1(sz)}}));
        EXPECT_TRUE(inst.booEjecutar());
        EXPECT_EQ(lstCodigos(inst.lstErrores()), QStringList({"094 MEN", "161 GRV", "102 MEN"}));
        EXPECT_TRUE(inst.lstPdf().isEmpty());
    }
}

// A definition file that is missing or broken: its boxes reach the errors file, nothing is printed and
// the run ends failed; a file the initialisation needs stops it there.
TEST(Ejecucion, FicherosDeDefinicionRotos) {
    const struct {
        const char* szFichero;
        const char* szContenido;  // nullptr: deleted
        bool booInicializacion;
        bool booImprime;  // the filing layout is not needed to print
    } casos[] = {
        {"DEF_IMP.TXT", "P@58201@Formulario\r\nC@58201@nada\r\n", false, false},
        {"DEF_IMP.TXT", nullptr, true, false},
        {"MENSAJES.TXT", nullptr, true, false},
        {"F_PDF.TXT", "PDF582|X\r\n", false, false},
        {"F_XML_582.TXT", nullptr, false, true},
        {"OBJ_PRO.TXT", nullptr, true, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.szFichero);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        const QString strFichero = inst.strPRN(QString::fromLatin1(caso.szFichero));
        if (caso.szContenido)
            ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strFichero, caso.szContenido));
        else
            ASSERT_TRUE(QFile::remove(strFichero));
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({decEjemplo()})));
        ASSERT_TRUE(inst.booEscribirParametros());
        EXPECT_TRUE(inst.booEjecutar());
        const QStringList lstCod = lstCodigos(inst.lstErrores());
        ASSERT_GE(lstCod.size(), 2);
        EXPECT_EQ(lstCod.last(), QStringLiteral("102 MEN"));
        EXPECT_TRUE(lstCod.contains(QStringLiteral("206 GRV")));
        EXPECT_EQ(strDescripciones(inst.lstErrores(), QStringLiteral("206")).contains(strU("Inicializar Objetos")),
                  caso.booInicializacion);
        if (caso.booInicializacion) {
            EXPECT_EQ(lstCod.first(), QStringLiteral("206 GRV"));
        }
        EXPECT_EQ(inst.lstPdf().isEmpty(), !caso.booImprime);
    }
}

// Without a command tail the parameter dialog would ask; offscreen no one answers, so the run ends as
// cancelled and touches no file. A tail with blanks is one path, not split.
TEST(Ejecucion, LineaDeComandos) {
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(inst.strErrores(), "anterior\r\n"));
    EXPECT_TRUE(inst.booEjecutar({}));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(inst.strErrores()), QByteArray("anterior\r\n"));
    EXPECT_FALSE(QFileInfo::exists(inst.strModImp() + QStringLiteral("/ZRMPAR.TXT")));

    const QString strConBlancos = inst.strRaiz() + QStringLiteral("/mis parametros.ini");
    ASSERT_TRUE(inst.booEscribirDatos({}));
    ASSERT_TRUE(inst.booEscribirParametros());
    ASSERT_TRUE(QFile::rename(inst.strParametros(), strConBlancos));
    EXPECT_TRUE(inst.booEjecutar(strConBlancos.split(u' ')));
    EXPECT_EQ(lstCodigos(inst.lstErrores()), QStringList({"094 MEN", "101 MEN"}));
}

// Lines before the first R01 are a return of their own, which the record conditions reject; the run
// goes on with the next return, and the serious record fails the run.
TEST(Ejecucion, LineasAntesDelPrimerR01) {
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    const QStringList lstDeclaracion = inst.lstRegistros({decEjemplo()});
    QStringList lst;
    for (const QString& str : lstDeclaracion)
        if (str.startsWith(QStringLiteral("R04"))) lst << str;
    // Blank lines belong to no return.
    lst << QStringLiteral("   ") << lstDeclaracion;
    ASSERT_TRUE(inst.booEscribirDatos(lst));
    ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("COPIASINTERESADO"), QStringLiteral("0")}}));
    EXPECT_TRUE(inst.booEjecutar());
    const QList<RegistroError> lstErrores = inst.lstErrores();
    // Both conditions fail for it: no R01 first, no R05.
    EXPECT_EQ(lstCodigos(lstErrores), QStringList({"094 MEN", "148 GRV", "148 GRV", "099 MEN", "098 MEN", "102 MEN"}));
    ASSERT_GE(lstErrores.size(), 3);
    EXPECT_EQ(lstErrores.at(1).strDescripcion,
              strU("Error en los registros de la declaración:El primer registro de la declaración no es R01."));
    EXPECT_EQ(lstErrores.at(1).lngCorrelativo, 1);
    EXPECT_EQ(lstErrores.at(4).lngCorrelativo, 2);
    EXPECT_EQ(inst.lstPdf().size(), 1);
}

// A data file in the OEM code page is read as such only when the run says so; either way its text is
// folded to host form before the record type is read.
TEST(Ejecucion, CaracteresOEMYMinusculas) {
    const struct {
        const char* szTipo;
        const char* szNombre;  // in the barcode text (OEM, folded)
    } casos[] = {
        {"ASCII", "GARCIA LOPEZ JOSE"},  // 0x82 is é in code page 850
        {"ANSI", "GARCIA LOPEZ JOS "},   // and a low quotation mark in Windows-1252, folded to a blank
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.szTipo);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        Declaracion dec = decEjemplo();
        dec.mapValores[102] = strU("garcia lopez jos\u201A");
        QStringList lst = inst.lstRegistros({dec});
        // The record type in lower case too.
        for (QString& str : lst) str.replace(0, 3, str.left(3).toLower());
        ASSERT_TRUE(inst.booEscribirDatos(lst));
        ASSERT_TRUE(inst.booEscribirParametros({{QStringLiteral("TIPO_CARACTERES"), QString::fromLatin1(caso.szTipo)}}));
        EXPECT_TRUE(inst.booEjecutar());
        EXPECT_EQ(lstCodigos(inst.lstErrores()), QStringList({"094 MEN", "098 MEN", "101 MEN"}));
        const QByteArray bytTexto = soporte_pruebas::bytLeerFichero(inst.strModImp() + QStringLiteral("/ZRMPDF.TXT"));
        EXPECT_TRUE(bytTexto.contains(QByteArray(caso.szNombre) + "   ")) << bytTexto.toStdString();
    }
}
