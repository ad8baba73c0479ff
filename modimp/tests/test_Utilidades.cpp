// The print module's small routines: paths for printing, the FIC readers, the version label, copies.
#include "modimp/FuncionesModImp.h"

#include "conversiones/FuncConversionYColecciones.h"
#include "generales/FuncionesBasicas.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Version.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace BFG = gestor_ficheros::BFG_FIC;
using soporte_pruebas::strU;

// A path that fits its width comes back untouched. One that doesn't keeps its root, then "..." and
// as much of its end as still fits, so long as the whole file name is in it. At 20, "C:\" and
// "..." leave 14 characters, "UB\ARCHIVO.TXT". At 12 they would leave 6, too few for the 11 of the
// name, which then goes alone. Where not even the name fits, the width is filled with "#".
TEST(Utilidades, AcortarRuta) {
    const struct {
        const char* szRuta;
        int lngAncho;
        const char* szEsperado;
    } casos[] = {
        {"C:\\CARPETA\\SUB\\ARCHIVO.TXT", 26, "C:\\CARPETA\\SUB\\ARCHIVO.TXT"},
        {"C:\\CARPETA\\SUB\\ARCHIVO.TXT", 20, "C:\\...UB\\ARCHIVO.TXT"},
        {"C:\\CARPETA\\SUB\\ARCHIVO.TXT", 12, "ARCHIVO.TXT"},
        {"C:\\CARPETA\\SUB\\ARCHIVO.TXT", 8, "########"},
        {"/home/usuario/declaraciones/Internet/2006T01i12345678.582", 34,
         "/.../Internet/2006T01i12345678.582"},
        {"ARCHIVO.TXT", 5, "#####"},
        {"ARCHIVO.TXT", 11, "ARCHIVO.TXT"},
    };
    for (const auto& caso : casos) {
        const QString str = BFG::strAcortarRuta(strU(caso.szRuta), caso.lngAncho);
        EXPECT_EQ(str, strU(caso.szEsperado)) << caso.szRuta << " " << caso.lngAncho;
        // An upper bound and not an equality: the bare name fills 11 of the 12 places.
        EXPECT_LE(str.size(), caso.lngAncho);
    }
}

// The extension is what follows the last dot of the last path component, with outer blanks
// trimmed. A name without a dot comes back whole, not empty, while a trailing dot gives an empty
// text. A dot in a folder's name doesn't count, with either separator.
TEST(Utilidades, ExtraerExtension) {
    const struct {
        const char* szRuta;
        const char* szExtension;
    } casos[] = {
        {"C:\\DATOS\\FICHERO.582", "582"},  {"  /tmp/envio.582  ", "582"}, {"C:\\DATOS\\FICHERO", "FICHERO"},
        {"C:\\DATOS\\FICHERO.", ""},        {"C:\\DA.TOS\\FICHERO", "FICHERO"}, {"/da.tos/fichero", "fichero"},
        {"envio.TXT", "TXT"},
    };
    for (const auto& caso : casos) EXPECT_EQ(BFG::strExtraerExtension(strU(caso.szRuta)), strU(caso.szExtension)) << caso.szRuta;
}

TEST(Utilidades, LectoresDeFichero) {
    conversiones::FuncConversionYColecciones conv;
    for (const char* sz : {" x ", "S", "s", "X"}) EXPECT_TRUE(conv.booFIC_MEM_Boolean(strU(sz))) << sz;
    // The whole text has to match: "SI" is false although it begins with S.
    for (const char* sz : {"N", "", "SI", "1"}) EXPECT_FALSE(conv.booFIC_MEM_Boolean(strU(sz))) << sz;
    EXPECT_EQ(conv.curFIC_MEM_Currency(strU("1234.5")), soporte_pruebas::cur("1234.5"));
    // Comma and point both serve as the decimal mark, and the third decimal is rounded: 1234,567
    // gives 1234.57.
    EXPECT_EQ(conv.curFIC_MEM_Currency(strU("1234,567")), soporte_pruebas::cur("1234.57"));
    EXPECT_EQ(conv.curFIC_MEM_Currency(strU("+7.89")), soporte_pruebas::cur("7.89"));
    EXPECT_EQ(conv.lngFIC_MEM_Long(strU(" 0042 ")), 42);
    // Text that is no number reads as 0, so a caller can't tell it from a real zero.
    EXPECT_EQ(conv.lngFIC_MEM_Long(strU("abc")), 0);
    EXPECT_EQ(conv.strFIC_MEM_String(strU("  texto  ")), strU("texto"));
}

TEST(Utilidades, HostEnOEM) {
    QString str = strU("Peña *<árbol>*");
    // The argument is changed in place as well: it ends in capitals and without its accent, but
    // keeps its Ñ.
    const QString strOEM = generales::FuncionesBasicas::strConvertir_HOST_OEM(str);
    EXPECT_EQ(str, strU("PEÑA *<ARBOL>*"));
    // Ñ is byte 0xA5 of code page 850, read back as Windows-1252.
    EXPECT_EQ(plataforma::bytA1252(strOEM), QByteArray("PE\xA5" "A *<ARBOL>*"));
}

TEST(Utilidades, EtiquetaVersion) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strIni = dir.filePath(QStringLiteral("p.ini"));
    gestor_mi::clsGestorParametros objParametros;
    // Only the path is set here, before the file exists. The loop rewrites the file for each case,
    // so ZRM has to be read afresh: N gives 2, then S gives 1.
    objParametros.strFicheroParametros(strIni);
    const struct {
        int intRevision;
        const char* szZrm;
        const char* szSufijo;
        const char* szEsperado;
    } casos[] = {
        {0, "N", "2006", "V1.0 2-2006"}, {0, "S", "2006", "V1.0 1-2006"}, {3, "S", "2006", "V1.0.3 1-2006"},
        {0, "s", " ", "V1.0 1"},  // the run's flag reads without regard to case
    };
    for (const auto& caso : casos) {
        // The label call isn't handed this object: it finds the version through state the object
        // sets. A revision of 0 is left out of the label.
        plataforma::VersionEnUso version(1, 0, caso.intRevision);
        ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strIni, QByteArray("[Parametros]\r\nZRM=") + caso.szZrm + "\r\n"));
        EXPECT_EQ(modimp::strEtiquetaVersion(&objParametros, strU(caso.szSufijo)), strU(caso.szEsperado)) << caso.szEsperado;
    }
    plataforma::VersionEnUso version(1, 0, 0);
    // Without parameters the digit before the hyphen is missing, but the label is still made.
    EXPECT_EQ(modimp::strEtiquetaVersion(nullptr, QStringLiteral("2006")), QStringLiteral("V1.0 -2006"));
}

TEST(Utilidades, CopiasYBorrados) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strOrigen = dir.filePath(QStringLiteral("origen.txt"));
    const QString strDestino = dir.filePath(QStringLiteral("destino.txt"));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strOrigen, "datos"));
    QFile::setPermissions(strOrigen, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_TRUE(modimp::Principal::booRealizarCopia(strOrigen, strDestino));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strDestino), QByteArray("datos"));
    // The source is readable by others, and its copy must not be: the permissions don't travel
    // with the data.
    EXPECT_EQ(QFileInfo(strDestino).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    // The same path text copies nothing; a missing source is silent.
    EXPECT_TRUE(modimp::Principal::booRealizarCopia(strOrigen, strOrigen));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strOrigen), QByteArray("datos"));
    EXPECT_TRUE(modimp::Principal::booRealizarCopia(dir.filePath(QStringLiteral("no")), strDestino));
    // The same missing source that booRealizarCopia lets pass is a failure for booCopiar.
    EXPECT_FALSE(modimp::Principal::booCopiar(dir.filePath(QStringLiteral("no")), strDestino));

    // This needs the destination of the first copy still in place after the two attempts from a
    // missing source.
    EXPECT_TRUE(BFG::booEliminarFichero(strDestino));
    EXPECT_EQ(BFG::strUltimoError(), QString());
    // The second removal finds nothing, fails and leaves an error text, where the successful one
    // left it empty.
    EXPECT_FALSE(BFG::booEliminarFichero(strDestino));
    EXPECT_FALSE(BFG::strUltimoError().isEmpty());
    modimp::BorrarFichero(strDestino);  // a missing file is no failure
    modimp::BorrarFichero(strOrigen);
    EXPECT_FALSE(QFileInfo::exists(strOrigen));
}
