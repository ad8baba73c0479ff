/*
 * Exercises a container that packs several files into one, along with the descriptor text stored
 * ahead of each file's data. Two plain tests cover splitting and composing descriptors. The others
 * share a fixture that gives each test a new temporary folder, where containers are built through
 * the class or written byte by byte, then opened, listed and extracted. Notices are captured by a
 * RegistroMensajesEnUso declared ahead of the calls under test, so a test can check the return
 * value, the number of notices and the title of the last one. Entry numbers and positions count
 * from 1.
 */
#include "gestor_ficheros/B_FICHEROS_ESPECIALES.h"
#include "gestor_ficheros/clsFicheroMultiple.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace gestor_ficheros;
using plataforma::RegistroMensajesEnUso;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::strU;

namespace {

// Splits a descriptor and copies the result into a list that EXPECT_EQ can compare. The split is
// expected to return true even for malformed text, so a caller learns of missing values from their
// count and not from the return value.
QStringList lstDescompuestos(const QString& p_str) {
    ColTextos col;
    EXPECT_TRUE(B_FICHEROS_ESPECIALES::booDescomponerDescriptor(p_str, col));
    QStringList lst;
    for (int i = 1; i <= col.Count(); ++i) lst.append(*col.Item(i));
    return lst;
}

TEST(DescriptorMultiple, DescomponerSigueLosTresEstados) {
    struct Caso {
        const char* strTexto;
        QStringList lstValores;
    };
    // Traced through "{a}{b},{c}": "a" is closed by its brace, "{b}" is skipped while a comma is
    // awaited, and the comma lets "c" open. A value that is never closed, as in "{a},{b", is
    // dropped. An opening brace inside a value is plain text, so "{{b}" yields "{b".
    const Caso casos[] = {
        {"{a,b}", {QStringLiteral("a,b")}},
        {"x{1}y,{2}", {QStringLiteral("1"), QStringLiteral("2")}},
        {"{1234},{INFORME.TXT},{Informe anual}\r\n",
         {QStringLiteral("1234"), QStringLiteral("INFORME.TXT"), QStringLiteral("Informe anual")}},
        {"{0},{A},{}", {QStringLiteral("0"), QStringLiteral("A"), QString()}},
        {"{ a },{{b}", {QStringLiteral("a"), QStringLiteral("{b")}},
        // Without a "," after a value the next one is not opened.
        {"{a}{b},{c}", {QStringLiteral("a"), QStringLiteral("c")}},
        {"{a},{b", {QStringLiteral("a")}},
        {"", {}},
        {"}{,", {}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(lstDescompuestos(QString::fromLatin1(caso.strTexto)), caso.lstValores) << caso.strTexto;
    }
    ColTextos col;
    // The split replaces what the collection held: with "x" already inside, one parsed value must
    // leave a count of 1, not 2.
    col.Add(QStringLiteral("x"));
    B_FICHEROS_ESPECIALES::booDescomponerDescriptor(QStringLiteral("{1}"), col);
    EXPECT_EQ(col.Count(), 1);
}

TEST(DescriptorMultiple, ComponerRecortaYEncierra) {
    ColTextos col;
    // No values at all give an empty string, whereas a single empty value still gets its braces,
    // as the third one below shows.
    EXPECT_EQ(B_FICHEROS_ESPECIALES::strComponerDescriptor(col), QString());
    col.Add(QStringLiteral(" 12 "));
    col.Add(QStringLiteral("A"));
    col.Add(QString());
    EXPECT_EQ(B_FICHEROS_ESPECIALES::strComponerDescriptor(col), QStringLiteral("{12},{A},{}"));
}

class FicheroMultiple : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on paths under a
    // folder that was not created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString strRuta(const QString& p_str) const { return m_dir.filePath(p_str); }
    QString strRuta(const char* p_str) const { return strRuta(strU(p_str)); }
    // Writes a file under the temporary folder and returns its full path. The check is an EXPECT
    // because the ASSERT macros can only be used in functions that return void.
    QString strFichero(const char* p_strNombre, const QByteArray& p_byt) const {
        const QString str = strRuta(p_strNombre);
        EXPECT_TRUE(booEscribirFichero(str, p_byt));
        return str;
    }
    // Makes repeatable data in which misplaced blocks show up. The i * 7 part repeats every 256
    // bytes, and i / 251 breaks that repetition: byte 0 is the seed, while byte 256 is the seed
    // plus 1792 + 1, which is the seed plus 1 once cut to a char.
    static QByteArray bytDatos(int p_lng, char p_chrSemilla) {
        QByteArray byt(p_lng, '\0');
        for (int i = 0; i < p_lng; ++i) byt[i] = static_cast<char>(p_chrSemilla + i * 7 + i / 251);
        return byt;
    }
    // Every file under the temporary folder, relative to it.
    QStringList lstFicheros() const {
        QStringList lst;
        QDir dir(m_dir.path());
        // Goes down one level of subfolders only, and hidden files are not listed. A test that
        // nests folders deeper needs more than this to notice a stray file.
        for (const QString& str : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (QFileInfo(dir.filePath(str)).isDir()) {
                for (const QString& strDentro : QDir(dir.filePath(str)).entryList(QDir::Files | QDir::NoDotAndDotDot))
                    lst.append(str + QLatin1Char('/') + strDentro);
            } else {
                lst.append(str);
            }
        }
        lst.sort();
        return lst;
    }

    // Each test has its own fixture object, so this folder is new for each test and is deleted
    // with its contents when the object is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(FicheroMultiple, CrearDejaUnFicheroVacioQueSeAbreSinEntradas) {
    RegistroMensajesEnUso registro;
    // The container path already holds other bytes, so the size of 0 checked below proves that
    // creating truncates an existing file.
    const QString strContenedor = strFichero("C.MUL", QByteArray("datos anteriores"));
    clsFicheroMultiple obj;
    EXPECT_EQ(obj.strNombre(), QString());
    ASSERT_TRUE(obj.booCrear(strContenedor));
    EXPECT_EQ(QFileInfo(strContenedor).size(), 0);
    EXPECT_EQ(obj.lngItemNumero(), 0);
    EXPECT_EQ(obj.strNombre(), strContenedor);
    EXPECT_EQ(registro->Count(), 0);

    // A container that cannot be made leaves the open one open.
    EXPECT_FALSE(obj.booCrear(strRuta("NO/EXISTE/C.MUL")));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Crear"));
    EXPECT_EQ(obj.strNombre(), strContenedor);
}

TEST_F(FicheroMultiple, ElEjemploDelInformeQuedaEnSusPosiciones) {
    RegistroMensajesEnUso registro;
    clsFicheroMultiple obj;
    ASSERT_TRUE(obj.booCrear(strRuta("C.MUL")));
    strFichero("INFORME.TXT", bytDatos(1234, 'a'));
    // The folder written with "\" as the system composes paths.
    ASSERT_TRUE(obj.booAgregarFichero(QStringLiteral("  ") + m_dir.path() + QStringLiteral("\\INFORME.TXT "),
                                      QStringLiteral("  Informe anual ")));
    strFichero("A", QByteArray());
    ASSERT_TRUE(obj.booAgregarFichero(strRuta("A"), QString()));
    EXPECT_EQ(registro->Count(), 0);

    // The container is still open in obj at this point, so the bytes must have reached the file
    // without waiting for Cerrar.
    const QByteArray byt = bytLeerFichero(strRuta("C.MUL"));
    // The nine-digit field counts the descriptor plus its line end: 36 characters + 2 = 38. With
    // the nine digits and the space before it, the whole line takes 10 + 38 = 48 bytes, and the
    // data follows directly.
    EXPECT_EQ(byt.left(48), QByteArray("000000038 {1234},{INFORME.TXT},{Informe anual}\r\n"));
    EXPECT_EQ(byt.mid(48, 1234), bytDatos(1234, 'a'));
    // The second line starts at byte 1,283; {0},{A},{} counts 10 characters and its field says 12.
    EXPECT_EQ(byt.mid(1282), QByteArray("000000012 {0},{A},{}\r\n"));

    ASSERT_EQ(obj.lngItemNumero(), 2);
    EXPECT_EQ(obj.strItemNombre(1), QStringLiteral("INFORME.TXT"));
    EXPECT_EQ(obj.strItemDescripcion(1), QStringLiteral("Informe anual"));
    EXPECT_EQ(obj.lngItemTamano(1), 1234);
    // Positions are 1-based: the line fills bytes 1 to 48, so the data starts at byte 49.
    EXPECT_EQ(obj.lngItemPosicion(1), 49);
    EXPECT_EQ(obj.strItemNombre(2), QStringLiteral("A"));
    EXPECT_EQ(obj.lngItemTamano(2), 0);
    // The second line is 22 bytes long, so its data would start at 1305. The entry is empty and
    // the file has 1304 bytes, so this position is one past the end.
    EXPECT_EQ(obj.lngItemPosicion(2), 1283 + 22);

    // Entry numbers outside 1 to 2 give empty text or 0. They raise no notice either, as the final
    // count of 0 confirms.
    for (int lng : {0, -1, 3}) {
        EXPECT_EQ(obj.strItemNombre(lng), QString());
        EXPECT_EQ(obj.strItemDescripcion(lng), QString());
        EXPECT_EQ(obj.lngItemTamano(lng), 0);
        EXPECT_EQ(obj.lngItemPosicion(lng), 0);
    }
    obj.Cerrar();
    EXPECT_EQ(obj.lngItemNumero(), 0);
    EXPECT_EQ(obj.strItemNombre(1), QString());
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(FicheroMultiple, VariosFicherosVuelvenIgualesAlExtraerlos) {
    RegistroMensajesEnUso registro;
    const QByteArray bytGrande = bytDatos(25001, 'x');
    const QByteArray bytMedio = bytDatos(10000, 'm');
    strFichero("VACIO.DAT", QByteArray());
    strFichero("GRANDE.BIN", bytGrande);
    strFichero("MEDIO.BIN", bytMedio);
    strFichero("AÑO.TXT", QByteArray("uno"));
    strFichero("a}b", QByteArray("llave"));
    {
        // The writing object is destroyed at the end of this block, so what is checked afterwards
        // was read back from disk by a second object and not remembered from the additions.
        clsFicheroMultiple obj;
        ASSERT_TRUE(obj.booCrear(strRuta("C.MUL")));
        ASSERT_TRUE(obj.booAgregarFichero(strRuta("VACIO.DAT"), QStringLiteral("vacío")));
        ASSERT_TRUE(obj.booAgregarFichero(strRuta("GRANDE.BIN"), QStringLiteral("con, coma y {llave")));
        ASSERT_TRUE(obj.booAgregarFichero(strRuta("MEDIO.BIN"), strU("Descripción € 100")));
        // A closing brace ends a value early. The stored "{cortada}aquí}" reads back as "cortada",
        // and the rest is skipped.
        ASSERT_TRUE(obj.booAgregarFichero(strRuta("AÑO.TXT"), QStringLiteral("cortada}aquí")));
        ASSERT_TRUE(obj.booAgregarFichero(strRuta("a}b"), QStringLiteral("entera")));
    }
    clsFicheroMultiple obj;
    ASSERT_TRUE(obj.booAbrir(strRuta("C.MUL")));
    ASSERT_EQ(obj.lngItemNumero(), 5);
    EXPECT_EQ(obj.strItemDescripcion(1), strU("vacío"));
    EXPECT_EQ(obj.strItemDescripcion(2), QStringLiteral("con, coma y {llave"));
    EXPECT_EQ(obj.strItemDescripcion(3), strU("Descripción € 100"));
    EXPECT_EQ(obj.strItemNombre(4), strU("AÑO.TXT"));
    EXPECT_EQ(obj.strItemDescripcion(4), QStringLiteral("cortada"));
    // The name "a}b" is stored as "{a}b}" and reads back as "a". The leftover "b}" is skipped up
    // to the next comma, so the description after it still comes out whole.
    EXPECT_EQ(obj.strItemNombre(5), QStringLiteral("a"));
    EXPECT_EQ(obj.strItemDescripcion(5), QStringLiteral("entera"));
    EXPECT_EQ(obj.lngItemTamano(2), 25001);

    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("SALIDA")));
    // Entry 0 stands for all entries. The new name is ignored in that case, since a single name
    // cannot serve five files.
    int lngTodos = 0;
    QString strCarpeta = QStringLiteral(" ") + strRuta("SALIDA") + QStringLiteral(" ");
    QString strNuevo = QStringLiteral("IGNORADO");
    ASSERT_TRUE(obj.booExtraerFichero(lngTodos, strCarpeta, strNuevo));
    // The folder argument is also an output: the call hands it back without the surrounding
    // blanks.
    EXPECT_EQ(strCarpeta, strRuta("SALIDA"));
    EXPECT_EQ(bytLeerFichero(strRuta("SALIDA/GRANDE.BIN")), bytGrande);
    EXPECT_EQ(bytLeerFichero(strRuta("SALIDA/MEDIO.BIN")), bytMedio);
    EXPECT_EQ(bytLeerFichero(strRuta("SALIDA/AÑO.TXT")), QByteArray("uno"));
    EXPECT_EQ(bytLeerFichero(strRuta("SALIDA/a")), QByteArray("llave"));
    EXPECT_TRUE(QFileInfo::exists(strRuta("SALIDA/VACIO.DAT")));
    EXPECT_EQ(QFileInfo(strRuta("SALIDA/VACIO.DAT")).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(strRuta("SALIDA/IGNORADO")));

    // One entry under a new name, replacing what is there.
    int lngUno = 2;
    strNuevo = QStringLiteral("COPIA.BIN");
    strFichero("SALIDA/COPIA.BIN", QByteArray("antiguo"));
    ASSERT_TRUE(obj.booExtraerFichero(lngUno, strCarpeta, strNuevo));
    EXPECT_EQ(bytLeerFichero(strRuta("SALIDA/COPIA.BIN")), bytGrande);
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(FicheroMultiple, SinCarpetaSeExtraeJuntoAlContenedor) {
    RegistroMensajesEnUso registro;
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("SUB")));
    strFichero("DOBLE", QByteArray("primero"));
    clsFicheroMultiple obj;
    // The container path uses "\" as separator, and the folder derived from it further down keeps
    // that form.
    const QString strContenedor = m_dir.path() + QStringLiteral("\\SUB\\C.MUL");
    ASSERT_TRUE(obj.booCrear(strContenedor));
    ASSERT_TRUE(obj.booAgregarFichero(strRuta("DOBLE"), QString()));
    strFichero("DOBLE", QByteArray("el segundo"));
    ASSERT_TRUE(obj.booAgregarFichero(strRuta("DOBLE"), QString()));
    ASSERT_EQ(obj.lngItemNumero(), 2);

    int lngTodos = 0;
    // A folder of blanks counts as none given. The call then extracts next to the container and
    // returns that folder, with its final separator, in strCarpeta.
    QString strCarpeta = QStringLiteral("  ");
    QString strNuevo;
    ASSERT_TRUE(obj.booExtraerFichero(lngTodos, strCarpeta, strNuevo));
    EXPECT_EQ(strCarpeta, m_dir.path() + QStringLiteral("\\SUB\\"));
    // The later of two entries of the same name is the file that stays.
    EXPECT_EQ(bytLeerFichero(strRuta("SUB/DOBLE")), QByteArray("el segundo"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(FicheroMultiple, UnaExtraccionFallidaNoCreaNiVaciaElDestino) {
    RegistroMensajesEnUso registro;
    strFichero("F", QByteArray("contenido"));
    clsFicheroMultiple obj;
    int lngUno = 1;
    QString strCarpeta = m_dir.path();
    QString strNuevo;
    // Closed container.
    EXPECT_FALSE(obj.booExtraerFichero(lngUno, strCarpeta, strNuevo));
    EXPECT_EQ(registro->Ultimo().strTitulo, QString());

    ASSERT_TRUE(obj.booCrear(strRuta("C.MUL")));
    ASSERT_TRUE(obj.booAgregarFichero(strRuta("F"), QString()));
    // Clears the notices so that the counts of 1, 2 and 3 below each stand for one more failed
    // extraction.
    registro->Limpiar();
    // The container has one entry, so 2 is the first number out of range.
    int lngNinguna = 2;
    EXPECT_FALSE(obj.booExtraerFichero(lngNinguna, strCarpeta, strNuevo));
    EXPECT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QString());

    QString strNoExiste = strRuta("NO_EXISTE");
    EXPECT_FALSE(obj.booExtraerFichero(lngUno, strNoExiste, strNuevo));
    EXPECT_EQ(registro->Count(), 2);
    EXPECT_FALSE(QFileInfo::exists(strNoExiste));

    // Data cut short behind its line: the existing target keeps its bytes.
    const QByteArray bytCorto = QByteArray("000000012 {9},{F},{}\r\nabc");
    strFichero("CORTO.MUL", bytCorto);
    ASSERT_TRUE(obj.booAbrir(strRuta("CORTO.MUL")));
    ASSERT_EQ(obj.lngItemTamano(1), 9);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("SALIDA")));
    strFichero("SALIDA/F", QByteArray("anterior"));
    QString strSalida = strRuta("SALIDA");
    EXPECT_FALSE(obj.booExtraerFichero(lngUno, strSalida, strNuevo));
    EXPECT_EQ(registro->Count(), 3);
    EXPECT_EQ(registro->Ultimo().strTitulo, QString());
    EXPECT_EQ(bytLeerFichero(strRuta("SALIDA/F")), QByteArray("anterior"));
    // Hidden files are included in this listing, so a temporary file left behind by the failed
    // extraction would show up as well.
    EXPECT_EQ(QDir(strSalida).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("F")});
}

// A stored name that would leave the target folder, or name no file, is refused and nothing is written.
TEST_F(FicheroMultiple, NombresAlmacenadosPeligrososNoEscribenNada) {
    // The last name is built with an explicit length because a plain literal would end at its zero
    // byte and test just "a".
    const QByteArray lstNombres[] = {"", ".", "..", "../x", "a/b", "a\\b", "..\\x", "/x", QByteArray("a\0b", 3)};
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("SALIDA")));
    for (const QByteArray& bytNombre : lstNombres) {
        RegistroMensajesEnUso registro;
        const QByteArray bytDescriptor = "{4},{" + bytNombre + "},{}";
        // Computes the length field as the class writes it. For the name "../x" the descriptor
        // "{4},{../x},{}" has 13 characters, and with the line end the field reads 000000015.
        QByteArray byt = QByteArray::number(bytDescriptor.size() + 2).rightJustified(9, '0') + ' ' + bytDescriptor +
                         "\r\ndato";
        // A valid entry first: extracting all must not write it either.
        byt.prepend("000000012 {2},{B},{}\r\nok");
        strFichero("C.MUL", byt);
        const QStringList lstAntes = lstFicheros();

        clsFicheroMultiple obj;
        ASSERT_TRUE(obj.booAbrir(strRuta("C.MUL"))) << bytNombre.constData();
        ASSERT_EQ(obj.lngItemNumero(), 2);
        // Asks for the refused entry alone and then for all of them. In the second call "B" comes
        // first, so the names have to be checked before the first file is written.
        for (int lng : {2, 0}) {
            QString strCarpeta = strRuta("SALIDA");
            QString strNuevo;
            int lngEntrada = lng;
            EXPECT_FALSE(obj.booExtraerFichero(lngEntrada, strCarpeta, strNuevo)) << bytNombre.constData();
            EXPECT_EQ(registro->Ultimo().strTitulo, QString());
        }
        // Each of the two calls gives exactly one notice, also when all entries were requested.
        EXPECT_EQ(registro->Count(), 2);
        EXPECT_EQ(lstFicheros(), lstAntes) << bytNombre.constData();

        // A name the caller gives is the caller's own.
        int lngEntrada = 2;
        QString strCarpeta = strRuta("SALIDA");
        QString strNuevo = QStringLiteral("BIEN");
        EXPECT_TRUE(obj.booExtraerFichero(lngEntrada, strCarpeta, strNuevo));
        EXPECT_EQ(bytLeerFichero(strRuta("SALIDA/BIEN")), QByteArray("dato"));
        // Without this removal, the next round would find a BIEN with the same four bytes, and an
        // extraction that wrote nothing could still pass the content check.
        QFile::remove(strRuta("SALIDA/BIEN"));
    }
}

// Lengths and sizes come from the file: what does not lie well inside it is a damaged container.
TEST_F(FicheroMultiple, CamposDeLongitudFueraDeLoPosible) {
    // Most entries break one rule each: a field too long or too short for its line, a sign, blank
    // or letter among the digits, a wrong separator, two values where three are needed, or a size
    // that is not a number from 0 to 2147483647. The ones near the end have stray bytes after an
    // entry or a last line without its line end.
    const QByteArray lstContenedores[] = {
        "999999999 {1},{a},{}\r\nX",
        "000000001 {1},{a},{}\r\nX",
        "000000000 {1},{a},{}\r\nX",
        "00000001x {0},{a},{}\r\n",
        "-00000012 {0},{a},{}\r\n",
        " 00000012 {0},{a},{}\r\n",
        "000000012_{0},{a},{}\r\n",
        "000000011 {0},{A},{}\r\n",
        "000000013 {0},{A},{}\r\n",
        "000000009 {0},{A}\r\n",
        "000000012 {x},{A},{}\r\n",
        "000000013 {-1},{A},{}\r\n",
        "000000021 {2147483648},{A},{}\r\n",
        "000000022 {99999999999},{A},{}\r\n",
        "000000012 {0},{A},{}\r\nabc",
        "000000012 {0},{A},{}\r\n000000012 {0},{B},{}",
        "xxxxxxxxxxxxx",
    };
    for (const QByteArray& byt : lstContenedores) {
        RegistroMensajesEnUso registro;
        strFichero("C.MUL", byt);
        clsFicheroMultiple obj;
        EXPECT_FALSE(obj.booAbrir(strRuta("C.MUL"))) << byt.constData();
        // One damaged line gives one notice, and the object is left closed, with neither a name
        // nor entries.
        EXPECT_EQ(registro->Count(), 1) << byt.constData();
        EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Cargar"));
        EXPECT_EQ(obj.strNombre(), QString());
        EXPECT_EQ(obj.lngItemNumero(), 0);
    }
    // The largest size that fits, with its data missing, opens; only its extraction fails.
    RegistroMensajesEnUso registro;
    // The line takes 31 bytes, so this data would end at 31 + 2147483647, beyond a 32-bit int. Any
    // check of the end against the file length needs wider arithmetic.
    strFichero("C.MUL", "000000021 {2147483647},{A},{}\r\n");
    clsFicheroMultiple obj;
    ASSERT_TRUE(obj.booAbrir(strRuta("C.MUL")));
    EXPECT_EQ(obj.lngItemTamano(1), 2147483647);
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(FicheroMultiple, DeUnoADoceBytesFallaSinAviso) {
    // A complete container of 22 bytes, cut below to its first 1 to 12 bytes. These lengths fail
    // without a notice, unlike the damaged containers of the previous test.
    const QByteArray byt("000000012 {0},{A},{}\r\n");
    for (int lng = 1; lng <= 12; ++lng) {
        RegistroMensajesEnUso registro;
        strFichero("C.MUL", byt.left(lng));
        clsFicheroMultiple obj;
        // Another container is opened first to show that a failed booAbrir closes it, as the empty
        // name below proves. A failed booCrear, by contrast, keeps the open one.
        ASSERT_TRUE(obj.booCrear(strRuta("OTRO.MUL")));
        EXPECT_FALSE(obj.booAbrir(strRuta("C.MUL"))) << lng;
        EXPECT_EQ(registro->Count(), 0) << lng;
        EXPECT_EQ(obj.strNombre(), QString());
    }
    RegistroMensajesEnUso registro;
    clsFicheroMultiple obj;
    EXPECT_FALSE(obj.booAbrir(strRuta("NO_EXISTE.MUL")));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Cargar"));
}

TEST_F(FicheroMultiple, AgregadosRechazadosNoTocanElContenedor) {
    RegistroMensajesEnUso registro;
    strFichero("F", QByteArray("uno"));
    clsFicheroMultiple obj;
    // Adding with no container open fails and gives a notice of its own.
    EXPECT_FALSE(obj.booAgregarFichero(strRuta("F"), QString()));
    EXPECT_EQ(registro->Count(), 1);

    ASSERT_TRUE(obj.booCrear(strRuta("C.MUL")));
    ASSERT_TRUE(obj.booAgregarFichero(strRuta("F"), QString()));
    const QByteArray bytAntes = bytLeerFichero(strRuta("C.MUL"));
    registro->Limpiar();

    // The notice quotes the path as the caller passed it, blanks included, and not the trimmed
    // form.
    const QString strNoHay = QStringLiteral(" ") + strRuta("NO_HAY") + QStringLiteral(" ");
    EXPECT_FALSE(obj.booAgregarFichero(strNoHay, QString()));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Agregar Archivo: '") + strNoHay + QStringLiteral("'."));
    // Characters Windows-1252 lacks, in the name or in the description.
    strFichero("Ωmega", QByteArray("x"));
    EXPECT_FALSE(obj.booAgregarFichero(strRuta("Ωmega"), QString()));
    EXPECT_FALSE(obj.booAgregarFichero(strRuta("F"), strU("ĳ")));
    // A size beyond a 32-bit position (a sparse file takes no room).
    QFile ficEnorme(strRuta("ENORME"));
    ASSERT_TRUE(ficEnorme.open(QIODevice::WriteOnly));
    // 2^31 is 2147483648, one more than the largest 32-bit signed value.
    ASSERT_TRUE(ficEnorme.resize(qint64(1) << 31));
    ficEnorme.close();
    EXPECT_FALSE(obj.booAgregarFichero(strRuta("ENORME"), QString()));
    // Four refusals since the notices were cleared: the absent file, the name, the description and
    // the oversized file.
    EXPECT_EQ(registro->Count(), 4);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Agregar Archivo: '") + strRuta("ENORME") + QStringLiteral("'."));

    EXPECT_EQ(bytLeerFichero(strRuta("C.MUL")), bytAntes);
    EXPECT_EQ(obj.lngItemNumero(), 1);
}

// A write that fails halfway through the data cuts the container back, so the list reads as before.
TEST_F(FicheroMultiple, UnAgregadoQueFallaAlCopiarSeDeshace) {
    RegistroMensajesEnUso registro;
    strFichero("F", QByteArray("uno"));
    strFichero("GRANDE", bytDatos(20000, 'g'));
    clsFicheroMultiple obj;
    ASSERT_TRUE(obj.booCrear(strRuta("C.MUL")));
    ASSERT_TRUE(obj.booAgregarFichero(strRuta("F"), QStringLiteral("primero")));
    const QByteArray bytAntes = bytLeerFichero(strRuta("C.MUL"));

    // Files may grow only a little past the container: the line fits, the data does not.
    const auto manejador = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limAnterior{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limAnterior), 0);
    rlimit lim = limAnterior;
    // Of the 6000 spare bytes the new line takes 31, which leaves 5969 for data that needs 20000.
    // Only the soft limit is lowered, so it can be raised again afterwards.
    lim.rlim_cur = static_cast<rlim_t>(bytAntes.size() + 6000);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
    // The result is kept in a variable so that the limit and the signal handler are restored
    // before any check runs. Both apply to the whole process and would otherwise reach later
    // tests.
    const bool booAgregado = obj.booAgregarFichero(strRuta("GRANDE"), QString());
    setrlimit(RLIMIT_FSIZE, &limAnterior);
    std::signal(SIGXFSZ, manejador);

    EXPECT_FALSE(booAgregado);
    EXPECT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Agregar Archivo: '") + strRuta("GRANDE") + QStringLiteral("'."));
    EXPECT_EQ(bytLeerFichero(strRuta("C.MUL")), bytAntes);
    ASSERT_EQ(obj.lngItemNumero(), 1);
    // A second object reads the file from disk, which shows that the cut-back container is valid
    // in itself and not just in the list held by the first object.
    clsFicheroMultiple objOtro;
    ASSERT_TRUE(objOtro.booAbrir(strRuta("C.MUL")));
    EXPECT_EQ(objOtro.lngItemNumero(), 1);
    EXPECT_EQ(objOtro.strItemDescripcion(1), QStringLiteral("primero"));
}

}  // namespace
