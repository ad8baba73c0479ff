// The filing document written from a small layout with a fixed clock and a test seal key: its lines, the
// limits, the value rule, the numbering, the whole document against a golden file, its digest, the zip
// archive and the plain copy.

#include "modimp/lib/gestor_xml/clsGestor_XML.h"
#include "tests/soporte/soporte_pruebas.h"

#include "modimp/lib/servicios/clsZrmMD5.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using gestor_xml::clsGestor_XML;
using gestor_xml::ListaTextos;
using gestor_xml::Mascara;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::strU;

namespace {

// SetUp writes this key to SELLO.INI in the temporary program folder, so the seal is computed from
// a known key and the golden digest stays the same from run to run.
const char* const kClavePrueba = "CLAVE DE PRUEBA XML";

// The layout the cases use: header, sender, identification and boxes.
const char* const kFormato =
    "RC|FCREAC|0||||||STR|8\r\n"
    "RC|HCREAC|0||||||STR|6\r\n"
    "RC|HASH|0||||||STR|32\r\n"
    "RC|VERSION|0|1.0|||||STR|3\r\n"
    "R0|MODELO|801||XMLIMP|XML_MODELO|||STR|3\r\n"
    "R0|EJERCICIO|802||XMLIMP|XML_EJERCICIO|||NUM|4\r\n"
    "RI|NIF|101||DECLARANTE|NIF|||STR|9\r\n"
    "RI|NOMBRE|102||DECLARANTE|NOMBRE|||STR|40\r\n"
    "RI|MARCA|0|V|||||STR|1\r\n"
    "RI|FIJO|0|v|||||STR|1\r\n"
    "RP|01|201||DEC582|CASILLA_01|S|S|CUR|15\r\n"
    "RP|02|202||DEC582|CASILLA_02|n|s|CUR|15\r\n"
    "RP|03|203||DEC582|CASILLA_03| s |N|CUR|15\r\n";

// The number in each pair becomes the key "K_n", and n is the third column of a layout line: {101,
// "x"} supplies the value of RI|NIF|101. A number left out makes that box a missing value, not an
// empty one.
Mascara mascara(std::initializer_list<std::pair<int, const char*>> p_lst) {
    Mascara m;
    for (const auto& [lng, str] : p_lst) m.Add(strU(str), strU("K_") + QString::number(lng));
    return m;
}

// The texts go in without keys, so their order is all that identifies them; the writer numbers
// them from it as SUBREG ORDEN='1', '2' and so on.
ListaTextos lista(std::initializer_list<const char*> p_lst) {
    ListaTextos l;
    for (const char* str : p_lst) l.Add(strU(str));
    return l;
}

// Answers the two keyed R0 lines of the layout, 801 and 802. The RC lines and the fixed RI marks
// carry number 0 and need no entry here.
const Mascara kRemitente = mascara({{801, "582"}, {802, "2006"}});

// Each box tries a different value rule: accented letters for the 1252 encoding, a plain amount,
// blanks that must come out as an empty element, and markup characters that must pass unescaped.
// The tax number varies with the index, 1 giving "00000001Z", so that returns can be told apart.
Mascara mascaraDeclaracion(int p_i) {
    const QString strNif = QString::number(p_i).rightJustified(8, QLatin1Char('0')) + QLatin1Char('Z');
    Mascara m = mascara({{102, "Muñoz Ibáñez"}, {201, "100,00"}, {202, "  "}, {203, "A&B <'>"}});
    m.Add(strNif, strU("K_101"));
    return m;
}

// What unzip says of an archive: its exit code and output.
struct Salida {
    // Stays -1 when unzip does not start, does not finish in time or crashes, so a comparison with
    // 0 fails in all three cases.
    int intCodigo = -1;
    QByteArray bytSalida;
};
// Needs an unzip program on the path. Standard output alone is captured, byte for byte, which lets
// the caller compare an extracted entry with the document.
Salida unzip(const QStringList& p_lstArgumentos) {
    QProcess proc;
    proc.start(strU("unzip"), p_lstArgumentos);
    Salida s;
    if (!proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue)) return s;
    s.intCodigo = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    s.bytSalida = proc.readAllStandardOutput();
    return s;
}

class EscritorXML : public ::testing::Test {
protected:
    // The program folder is redirected first, then the key and the layout are written into it. A
    // case that needs another layout overwrites the same file before loading it.
    void SetUp() override {
        plataforma::FijarCarpetaPrograma(m_dir.path());
        soporte_pruebas::booEscribirFichero(m_dir.filePath(strU("SELLO.INI")),
                                            QByteArrayLiteral("[Sello]\r\nClave=") + kClavePrueba + "\r\n");
        soporte_pruebas::booEscribirFichero(strFormato(), QByteArray(kFormato));
    }
    // The program folder is global state. It is reset here, before the members are destroyed, so
    // that it does not go on naming a deleted temporary folder in later tests.
    void TearDown() override { plataforma::FijarCarpetaPrograma(QString()); }

    QString strFormato() const { return m_dir.filePath(strU("F_XML_582.TXT")); }
    QString strArchivo() const { return m_dir.filePath(strU("ENVIO.582")); }
    // The last document, as its plain copy keeps it (the archive's entry is compared with it once).
    QByteArray bytDocumento() const { return bytLeerFichero(m_dir.filePath(strU("ZRMNET.TXT"))); }
    // Returns a pointer because the writer cannot be copied and one case must destroy it early.
    // The check is an EXPECT, since an ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<clsGestor_XML> escritor() {
        auto xml = std::make_unique<clsGestor_XML>();
        EXPECT_TRUE(xml->booCargarFormato(strFormato()));
        return xml;
    }

    // Declared first and therefore destroyed last, after the message register and the fixed clock.
    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_registro;
    // The single-digit hour, minute and second show that the time is padded: 9:05:07 must be
    // written as 090507.
    plataforma::RelojFijoEnUso m_reloj{QDateTime(QDate(2026, 12, 27), QTime(9, 5, 7))};
};

// Follows one document through all its outputs: bytes, digest, archive, plain copy and the returns
// file. The second return has an empty text between two others, so the golden file also fixes how
// that is written.
TEST_F(EscritorXML, DocumentoIgualAlDeReferencia) {
    auto xml = escritor();
    xml->AddDeclaracion(mascaraDeclaracion(1), lista({"PDF582 uno"}), false);
    xml->AddDeclaracion(mascaraDeclaracion(2), lista({"PDF582 dos", "", "tres"}), false);
    ASSERT_TRUE(xml->booGenerarFichero(strArchivo(), kRemitente, false));
    EXPECT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
    const QByteArray byt = bytDocumento();
    const QByteArray bytReferencia = bytLeerFichero(strU(DIR_DATOS) + strU("/documento_dos_declaraciones.xml"));
    // A missing or empty reference stops the case here, instead of showing up as a difference in
    // the document.
    ASSERT_FALSE(bytReferencia.isEmpty());
    EXPECT_EQ(byt, bytReferencia);

    // The digest is the keyed seal of <R0> through </DATOS>, without the line end that follows it.
    const qsizetype lngInicio = byt.indexOf("<R0>");
    // The sizeof counts the terminating null, hence the minus one; the sealed part ends exactly at
    // the ">" of the closing tag. One byte more, such as the line end, would give a different
    // digest.
    const qsizetype lngFin = byt.indexOf("</DATOS>") + qsizetype(sizeof("</DATOS>") - 1);
    ASSERT_GT(lngInicio, 0);
    const QString strParte = m_dir.filePath(strU("parte.txt"));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strParte, byt.mid(lngInicio, lngFin - lngInicio)));
    servicios::clsZrmMD5 sello;
    // The temporary mode is chosen before coding and the temporary file is removed straight after;
    // the digest is still read from the object afterwards.
    sello.booUtilizarTemporal(true);
    ASSERT_TRUE(sello.booCodificarFichero(strParte));
    sello.DestruirFicheroTemporal();
    EXPECT_TRUE(byt.contains("<HASH>" + plataforma::bytA1252(sello.strMD5()) + "</HASH>\r\n"));
    EXPECT_EQ(sello.strMD5().size(), 32);

    // One entry that unzip checks and that holds the document, and the plain copy for the user alone.
    const Salida sDocumento = unzip({strU("-p"), strArchivo()});
    EXPECT_EQ(sDocumento.intCodigo, 0);
    EXPECT_EQ(sDocumento.bytSalida, byt);
    const Salida sPrueba = unzip({strU("-t"), strArchivo()});
    EXPECT_EQ(sPrueba.intCodigo, 0) << sPrueba.bytSalida.toStdString();
    const Salida sLista = unzip({strU("-Z1"), strArchivo()});
    // With -Z1 unzip prints one name per line, so one line feed means one entry.
    EXPECT_EQ(sLista.bytSalida.count('\n'), 1) << sLista.bytSalida.toStdString();
    const QString strCopia = m_dir.filePath(strU("ZRMNET.TXT"));
    EXPECT_EQ(plataforma::strRutaLocal(xml->strZRMNET()), strCopia);
    EXPECT_EQ(bytLeerFichero(strCopia), byt);
    // The mask covers read and write for group and others; any of those bits left set makes the
    // result differ from the empty set.
    EXPECT_EQ(QFileInfo(strCopia).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    // The returns file stays until the writer goes.
    const QString strDeclaraciones = xml->strFicheroDeclaraciones();
    EXPECT_TRUE(QFileInfo::exists(strDeclaraciones));
    // The path was copied beforehand because the writer that knows it is destroyed here, and its
    // destruction must delete the file.
    xml.reset();
    EXPECT_FALSE(QFileInfo::exists(strDeclaraciones));
}

// With no returns added the document is still valid output: RD says 0 and both RD and DATOS keep
// their opening and closing tags.
TEST_F(EscritorXML, SinDeclaraciones) {
    auto xml = escritor();
    ASSERT_TRUE(xml->booGenerarFichero(strArchivo(), kRemitente, false));
    const QString str = plataforma::strDe1252(bytDocumento());
    EXPECT_TRUE(str.startsWith(strU("<ENVIO>\r\n<RC>\r\n<FCREAC>20261227</FCREAC>\r\n<HCREAC>090507</HCREAC>\r\n")));
    EXPECT_TRUE(str.contains(strU("</R0>\r\n<RD NUMERO='0'>\r\n</RD>\r\n<DATOS>\r\n</DATOS>\r\n</ENVIO>\r\n")));
    EXPECT_TRUE(str.endsWith(strU("</DATOS>\r\n</ENVIO>\r\n")));
}

// The limit is inclusive: 101 returns pass and 102 give E1. It is set above the default of 100, so
// the passing lap also shows that the setter counts, and the size limit is raised so that it
// cannot decide the result.
TEST_F(EscritorXML, LimiteDeDeclaraciones) {
    for (int intDeclaraciones : {101, 102}) {
        SCOPED_TRACE(intDeclaraciones);
        // Without this the archive of the accepted lap would still be there and the refused lap
        // would seem to have produced one.
        QFile::remove(strArchivo());
        auto xml = escritor();
        xml->lngMaxDeclaraciones(101);
        xml->lngMaxTamaño(5000000);
        for (int i = 1; i <= intDeclaraciones; ++i) xml->AddDeclaracion(mascaraDeclaracion(i), lista({"x"}), false);
        const bool booCorrecto = xml->booGenerarFichero(strArchivo(), kRemitente, false);
        EXPECT_EQ(booCorrecto, intDeclaraciones == 101);
        EXPECT_EQ(xml->strCodigoError(), intDeclaraciones == 101 ? QString() : strU("E1"));
        EXPECT_EQ(QFileInfo::exists(strArchivo()), intDeclaraciones == 101);
        // Refusal also discards the returns file, whereas after a success it remains.
        EXPECT_EQ(QFileInfo::exists(xml->strFicheroDeclaraciones()), intDeclaraciones == 101);
        if (booCorrecto) {
            EXPECT_TRUE(bytDocumento().contains("<RD NUMERO='101'>\r\n<DECLAR NAME='1'>"));
        }
    }
}

// A stand-in zip writes an archive of an exact size.
TEST_F(EscritorXML, LimiteDeTamano) {
    struct Caso {
        qint64 lngTamano;
        bool booCorrecto;
    };
    // The size limit is inclusive too: 5000 bytes pass, 5001 give E2. The first lap leaves an
    // archive behind, so the second also shows that a refused one does not stay at the path.
    for (const Caso& c : {Caso{5000, true}, Caso{5001, false}}) {
        SCOPED_TRACE(c.lngTamano);
        auto xml = escritor();
        xml->lngMaxTamaño(5000);
        xml->FijarCompresor([&c](const QString&, const QString& p_strArchivo) {
            return soporte_pruebas::booEscribirFichero(p_strArchivo, QByteArray(c.lngTamano, 'z'));
        });
        // A code set beforehand shows both halves of the rule: success leaves it alone and failure
        // replaces it.
        xml->strCodigoError(strU("previo"));
        EXPECT_EQ(xml->booGenerarFichero(strArchivo(), kRemitente, false), c.booCorrecto);
        EXPECT_EQ(xml->strCodigoError(), c.booCorrecto ? strU("previo") : strU("E2"));
        EXPECT_EQ(QFileInfo::exists(strArchivo()), c.booCorrecto);
    }
    // An archive that the zip did not make is E2 as well, after the zip's box.
    auto xml = escritor();
    xml->FijarCompresor([](const QString&, const QString&) { return false; });
    QFile::remove(strArchivo());
    m_registro->Limpiar();
    EXPECT_FALSE(xml->booGenerarFichero(strArchivo(), kRemitente, false));
    EXPECT_EQ(xml->strCodigoError(), strU("E2"));
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Crear Fichero")});
    EXPECT_EQ(m_registro->Ultimo().strTexto, strU("Error al comprimir fichero"));
}

TEST_F(EscritorXML, ValoresYNumeracion) {
    struct Caso {
        bool booPresentador;
        const char* strDeclar1;
        const char* strDeclar2;
        const char* strNumero;
        const char* strReg1;
    };
    // With a presenter the numbering starts at 0 and that first entry is not counted: two returns
    // become DECLAR 0 and 1, with NUMERO 1. Without one they are 1 and 2, with NUMERO 2.
    for (const Caso& c : {Caso{false, "<DECLAR NAME='1'>", "<DECLAR NAME='2'>", "<RD NUMERO='2'>", "<REG NAME='1'>"},
                          Caso{true, "<DECLAR NAME='0'>", "<DECLAR NAME='1'>", "<RD NUMERO='1'>", "<REG NAME='0'>"}}) {
        SCOPED_TRACE(c.booPresentador);
        m_registro->Limpiar();
        auto xml = escritor();
        // The second return lacks the name: a message, then an empty element.
        Mascara m2 = mascaraDeclaracion(2);
        // Removing the entry makes the value missing, which is reported; the blank value of box
        // 202 is present and is not.
        m2.Remove(strU("K_102"));
        xml->AddDeclaracion(mascaraDeclaracion(1), lista({"a", "b", "c"}), c.booPresentador);
        xml->AddDeclaracion(m2, lista({"d"}), c.booPresentador);
        // Checked before the document is generated, because the message is raised while the return
        // is being added.
        EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Generar Sección")});
        EXPECT_EQ(m_registro->Ultimo().strTexto, strU("Elemento no tratado:NOMBRE"));
        ASSERT_TRUE(xml->booGenerarFichero(strArchivo(), kRemitente, c.booPresentador));
        const QString str = plataforma::strDe1252(bytDocumento());
        // The layout's two flags are trimmed, upper-cased and written in the opposite order: box
        // 02 has "n" then "s" and gives IMP='S' PRC='N'. A fixed value of capital "V" gives an
        // empty element, while small "v" is written as it is.
        for (const char* strTrozo :
             {c.strDeclar1, c.strDeclar2, c.strNumero, c.strReg1, "<NOMBRE />\r\n", "<MARCA />\r\n<FIJO>v</FIJO>\r\n",
              "<RP>\r\n<CMP ID='01' IMP='S' PRC='S'>100,00</CMP>\r\n<CMP ID='02' IMP='S' PRC='N' />\r\n"
              "<CMP ID='03' IMP='N' PRC='S'>A&B <'></CMP>\r\n</RP>\r\n",
              "<SUBREG ORDEN='1'>a</SUBREG>\r\n<SUBREG ORDEN='2'>b</SUBREG>\r\n<SUBREG ORDEN='3'>c</SUBREG>\r\n</REG>"})
            EXPECT_TRUE(str.contains(strU(strTrozo))) << strTrozo;
    }
    // With booDesarrollo a missing value gives the empty element without a message.
    m_registro->Limpiar();
    auto xml = escritor();
    xml->booDesarrollo(true);
    // An empty mask leaves both identification values and all three boxes without an entry, so any
    // message still raised would be counted.
    xml->AddDeclaracion(mascara({}), lista({}), false);
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(EscritorXML, FormatosQueNoCargan) {
    struct Caso {
        const char* strCaso;
        const char* strContenido;
        bool booCorrecto;
    };
    // The lines of a section must be contiguous. In the second and third cases RC comes back after
    // its section has closed, which must fail with a single message.
    const Caso kCasos[] = {
        {"contiguo", "RC|A|1\r\nRC|B|2\r\nR0|C|3\r\n", true},
        // A blank line ends a section; its key again afterwards fails, what was stored stays.
        {"blanco en medio", "RC|A|1\r\n\r\nRC|B|2\r\nR0|C|3\r\n", false},
        {"clave repetida", "RC|A|1\r\nR0|B|2\r\nRC|C|3\r\n", false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strCaso);
        m_registro->Limpiar();
        soporte_pruebas::booEscribirFichero(strFormato(), QByteArray(c.strContenido));
        // A new writer for each layout, so that sections kept from a failed load cannot affect the
        // next case.
        clsGestor_XML xml;
        EXPECT_EQ(xml.booCargarFormato(strFormato()), c.booCorrecto);
        EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro),
                  c.booCorrecto ? QStringList() : QStringList{strU("Cargar formatos")});
    }
    m_registro->Limpiar();
    clsGestor_XML xml;
    // A layout file that does not exist fails in the same way as a bad one: false and one message
    // with the same title.
    EXPECT_FALSE(xml.booCargarFormato(m_dir.filePath(strU("NO_ESTA.TXT"))));
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Cargar formatos")});
}

}  // namespace
