/*
 * Seals files with clsZrmMD5 and checks them again, comparing the bytes on disk with a seal line
 * that the fixture builds by itself through clsMD5. Each test runs in its own temporary tree,
 * where a program folder may hold a SELLO.INI and a second folder receives the sealed copies.
 * Order matters: SELLO.INI has to be in place before a clsZrmMD5 is constructed, and the expected
 * seal has to be computed before a file is sealed in place, because sealing changes the bytes
 * being digested. Together the tests cover both output modes, failed checks, key limits, a missing
 * installation key and the secrecy of the key.
 */
#include "modimp/lib/servicios/clsZrmMD5.h"

#include "tests/soporte/entorno_pruebas.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using servicios::clsMD5;
using servicios::clsZrmMD5;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::strU;

namespace {

// Has 21 characters, within the limit of 64, and is all capitals, so its lower-case form is a
// different string that the leak search can look for separately.
const QString kClave = QStringLiteral("PRUEBA DE SELLO UNICO");

// A program folder with the given SELLO.INI (none when null) and a temporary folder of its own, both
// inside one folder, so that every file a run leaves can be searched.
class Sello : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // folder.
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("programa"));
        QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
        plataforma::FijarCarpetaPrograma(m_dir.filePath(QStringLiteral("programa")));
    }
    // The program folder is set through a free function and would outlive the fixture, leaving the
    // next test pointing at a deleted folder. GoogleTest runs this even when SetUp fails.
    void TearDown() override { plataforma::FijarCarpetaPrograma(QString()); }

    void PonerIni(const QByteArray& p_bytIni) {
        // ASSERT leaves only this helper: the test is marked as failed, but its body carries on
        // after the call.
        ASSERT_TRUE(booEscribirFichero(m_dir.filePath(QStringLiteral("programa/SELLO.INI")), p_bytIni));
    }
    QString strFichero(const QByteArray& p_byt, const QString& p_strNombre = QStringLiteral("datos.txt")) {
        const QString strRuta = m_dir.filePath(p_strNombre);
        // EXPECT rather than ASSERT, since the ASSERT macros need a function that returns void.
        // Calling again with the same name replaces the test data for the next case.
        EXPECT_TRUE(booEscribirFichero(strRuta, p_byt));
        return strRuta;
    }
    QStringList lstTemporales() const {
        return QDir(m_dir.filePath(QStringLiteral("tmp"))).entryList(QDir::Files);
    }
    // The seal the receiver expects: "Z", the keyed digest of the bytes, CR LF.
    static QByteArray bytSello(const QString& p_strFichero, const QString& p_strClave) {
        // Digests the file as it stands at the time of the call. An empty key takes the overload
        // without a key argument. The result is 35 bytes: 1 for "Z", 32 hexadecimal digits and 2
        // for CR LF.
        clsMD5 md5;
        const QString strDigesto = p_strClave.isEmpty() ? md5.DigestFileToHexStr(p_strFichero, 0)
                                                         : md5.DigestFileToHexStr(p_strFichero, 0, p_strClave);
        return "Z" + strDigesto.toLatin1() + "\r\n";
    }

    QTemporaryDir m_dir;
    // Must stay declared after m_dir, whose path its initializer uses. Only the path text is
    // needed at that moment; the folder itself is created later, in SetUp.
    EntornoEnUso m_tmp{"TMPDIR", m_dir.filePath(QStringLiteral("tmp"))};
};

}  // namespace

TEST_F(Sello, SelladoEnCopiaTemporalYEnElPropioFichero) {
    const QByteArray bytDatos = "linea uno\r\nlinea dos sin fin";
    const QString strRuta = strFichero(bytDatos);
    // Computed while the file is still unsealed, and valid for both modes below because the first
    // one leaves the original as it was.
    const QByteArray bytEsperado = bytDatos + bytSello(strRuta, kClave);

    clsZrmMD5 zrm;
    zrm.strClave(kClave);
    EXPECT_TRUE(zrm.booUtilizarTemporal());
    ASSERT_TRUE(zrm.booCodificarFichero(strRuta));
    EXPECT_EQ(zrm.intError(), 0);
    EXPECT_EQ(bytLeerFichero(strRuta), bytDatos);  // untouched
    const QString strCopia = zrm.strFicheroCodificado();
    EXPECT_TRUE(QFileInfo(strCopia).fileName().contains(QRegularExpression(QStringLiteral("^ZRM[0-9A-F]+\\.TMP$"))))
        << strCopia.toStdString();
    EXPECT_EQ(QFileInfo(strCopia).absolutePath(), QFileInfo(m_dir.filePath(QStringLiteral("tmp"))).absoluteFilePath());
    EXPECT_EQ(bytLeerFichero(strCopia), bytEsperado);
    // Skips the data and the "Z", then takes the 32 digits, leaving out CR LF.
    EXPECT_EQ(zrm.strMD5().toLatin1(), bytEsperado.mid(bytDatos.size() + 1, 32));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(strCopia).constData(), &st), 0);
    // The mask drops the file type bits of st_mode, leaving the permissions: read and write for
    // the owner, nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(zrm.booDeCodificarFichero(strCopia));
    // After a check that passes, the mark taken from the file and the computed digest are the same
    // text.
    EXPECT_EQ(zrm.strMarcaFichero(), zrm.strMD5());

    zrm.DestruirFicheroTemporal();
    EXPECT_FALSE(QFile::exists(strCopia));
    EXPECT_TRUE(lstTemporales().isEmpty());

    // The same object changes mode and keeps its key. The source has no seal yet, so the result
    // must equal the copy made before.
    zrm.booUtilizarTemporal(false);
    ASSERT_TRUE(zrm.booCodificarFichero(strRuta));
    EXPECT_EQ(zrm.strFicheroCodificado(), strRuta);
    EXPECT_EQ(bytLeerFichero(strRuta), bytEsperado);
    EXPECT_TRUE(lstTemporales().isEmpty());

    // A second seal hashes the first one too; the check looks only at the last 35 bytes.
    ASSERT_TRUE(zrm.booCodificarFichero(strRuta));
    const QByteArray bytDoble = bytLeerFichero(strRuta);
    EXPECT_EQ(bytDoble.size(), bytEsperado.size() + 35);
    EXPECT_TRUE(bytDoble.startsWith(bytEsperado));
    EXPECT_TRUE(zrm.booDeCodificarFichero(strRuta));
}

TEST_F(Sello, ComprobacionQueFalla) {
    const QString strRuta = strFichero("contenido del documento\r\n");
    clsZrmMD5 zrm;
    zrm.strClave(kClave);
    zrm.booUtilizarTemporal(false);
    ASSERT_TRUE(zrm.booCodificarFichero(strRuta));
    const QByteArray bytSellado = bytLeerFichero(strRuta);
    // Counting from the end, 34 bytes are the 32 digits plus CR LF, so the slice starts just after
    // the "Z".
    const QByteArray bytDigitos = bytSellado.mid(bytSellado.size() - 34, 32);

    QByteArray bytCambiado = bytSellado;
    // Changes the "t" of "contenido" without altering the length, so the seal line stays whole and
    // only the digest can disagree.
    bytCambiado[3] = 'X';
    QByteArray bytMinusculas = bytSellado;
    bytMinusculas.replace(bytSellado.size() - 34, 32, bytDigitos.toLower());
    // A digest made of decimal digits alone would be the same in lower case, and the case below
    // would then prove nothing.
    ASSERT_NE(bytMinusculas, bytSellado);
    struct Caso {
        const char* szCaso;
        QByteArray byt;
        QString strClave;
    };
    // The first two cases alter the file and the last two alter the key. Setting an empty key
    // explicitly counts as a key that does not match, with kClaveIncorrecta, and not as the
    // kSinClave of an object that was never given one.
    const Caso kCasos[] = {
        {"un byte cambiado", bytCambiado, kClave},
        {"cifras en minusculas", bytMinusculas, kClave},
        {"otra clave", bytSellado, QStringLiteral("OTRA CLAVE DISTINTA")},
        {"sin clave", bytSellado, QString()},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        clsZrmMD5 comprobador;
        comprobador.strClave(c.strClave);
        EXPECT_FALSE(comprobador.booDeCodificarFichero(strFichero(c.byt, QStringLiteral("comprobar.txt"))));
        EXPECT_EQ(comprobador.intError(), clsZrmMD5::kClaveIncorrecta);
        EXPECT_TRUE(comprobador.booClaveIncorrecta());
        EXPECT_EQ(comprobador.strError(), QStringLiteral("La clave del fichero no coincide con su contenido."));
        // Created anew in each pass, so the count of 1 belongs to this case alone.
        plataforma::RegistroMensajesEnUso registro;
        comprobador.MsgBoxError();
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("MD5"));
        EXPECT_EQ(registro->Ultimo().strTexto, comprobador.strError());
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
    }

    // Positive run-time numbers: a missing file, a file shorter than the seal line.
    struct Fallo {
        QString strRuta;
        qint16 intError;
    };
    // With 34 bytes the second file is one short of a seal line; the 35 bytes of a sealed empty
    // file are enough, as the next test shows.
    const Fallo kFallos[] = {
        {m_dir.filePath(QStringLiteral("no_existe.txt")), plataforma::fallo::kFicheroNoEncontrado},
        {strFichero(QByteArray(34, 'a'), QStringLiteral("corto.txt")), plataforma::fallo::kLecturaFinal},
    };
    for (const Fallo& f : kFallos) {
        SCOPED_TRACE(f.strRuta.toStdString());
        EXPECT_FALSE(zrm.booDeCodificarFichero(f.strRuta));
        EXPECT_EQ(zrm.intError(), f.intError);
        // A file that cannot be read must not be reported as a wrong key: the two outcomes have
        // separate codes and texts.
        EXPECT_FALSE(zrm.booClaveIncorrecta());
        EXPECT_EQ(zrm.strError(), plataforma::strFallo(f.intError));
    }
    EXPECT_FALSE(zrm.booCodificarFichero(kFallos[0].strRuta));
    EXPECT_EQ(zrm.intError(), plataforma::fallo::kFicheroNoEncontrado);
    // The earlier successful seal had left a path in this object; a failed one must clear it, so
    // that a caller does not pick up an old file.
    EXPECT_EQ(zrm.strFicheroCodificado(), QString());
}

TEST_F(Sello, ClavesVaciaYDemasiadoLarga) {
    clsZrmMD5 zrm;
    zrm.booUtilizarTemporal(false);

    // An empty key: no key block at all.
    zrm.strClave(QString());
    const QString strRuta = strFichero("sin clave");
    const QByteArray bytSinClave = bytSello(strRuta, QString());
    ASSERT_TRUE(zrm.booCodificarFichero(strRuta));
    EXPECT_EQ(bytLeerFichero(strRuta), "sin clave" + bytSinClave);
    EXPECT_TRUE(zrm.booDeCodificarFichero(strRuta));

    // 65 characters are refused with the box; the previous key stays.
    zrm.strClave(kClave);
    {
        plataforma::RegistroMensajesEnUso registro;
        zrm.strClave(QString(65, QLatin1Char('K')));
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("ZRM"));
        EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("La longitud de la clave no puede ser superior a 64 caracteres."));
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
        // 64 are taken without a box.
        zrm.strClave(QString(64, QLatin1Char('K')));
        // Puts the usual key back, since the seal below is compared with one made from kClave. The
        // count stays at 1 because neither of these two calls shows a box.
        zrm.strClave(kClave);
        EXPECT_EQ(registro->Count(), 1);
    }
    const QString strOtro = strFichero("con clave", QStringLiteral("otro.txt"));
    const QByteArray bytConClave = bytSello(strOtro, kClave);
    ASSERT_TRUE(zrm.booCodificarFichero(strOtro));
    EXPECT_EQ(bytLeerFichero(strOtro), "con clave" + bytConClave);

    // An empty file seals to the seal line alone, and checks.
    const QString strVacio = strFichero(QByteArray(), QStringLiteral("vacio.txt"));
    // Taken while the file is empty, so the digest depends on the key alone.
    const QByteArray bytVacio = bytSello(strVacio, kClave);
    ASSERT_TRUE(zrm.booCodificarFichero(strVacio));
    EXPECT_EQ(bytLeerFichero(strVacio), bytVacio);
    EXPECT_EQ(bytVacio.size(), 35);
    EXPECT_TRUE(zrm.booDeCodificarFichero(strVacio));
}

// With no installation key the seal fails with -3 and writes nothing; a key the run set is used.
TEST_F(Sello, SinClaveDeInstalacion) {
    const QByteArray bytDatos = "datos que no se sellan\r\n";
    struct Caso {
        const char* szCaso;
        std::optional<QByteArray> bytIni;
    };
    const Caso kCasos[] = {
        {"sin SELLO.INI", std::nullopt},
        {"sin la entrada", QByteArray("[Sello]\r\nOtra=ALGO\r\n")},
        {"clave vacia", QByteArray("[Sello]\r\nClave=\r\n")},
        {"clave de blancos", QByteArray("[Sello]\r\nClave=   \r\n")},
        {"65 caracteres", "[Sello]\r\nClave=" + QByteArray(65, 'K') + "\r\n"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        // The file written by the previous case would otherwise still be there, and the case
        // without SELLO.INI would not test its absence.
        QFile::remove(m_dir.filePath(QStringLiteral("programa/SELLO.INI")));
        if (c.bytIni) PonerIni(*c.bytIni);
        const QString strRuta = strFichero(bytDatos);
        // Both modes are tried because a stray write would show in different places: a file left
        // in the temporary folder, or a change in the source.
        for (bool booTemporal : {true, false}) {
            plataforma::RegistroMensajesEnUso registro;
            clsZrmMD5 zrm;
            zrm.booUtilizarTemporal(booTemporal);
            EXPECT_FALSE(zrm.booCodificarFichero(strRuta));
            EXPECT_EQ(zrm.intError(), clsZrmMD5::kSinClave);
            EXPECT_EQ(zrm.strError(), strU("No se encuentra la clave de sellado de la instalación."));
            EXPECT_EQ(zrm.strFicheroCodificado(), QString());
            EXPECT_EQ(zrm.strMD5(), QString());
            EXPECT_FALSE(zrm.booDeCodificarFichero(strRuta));
            EXPECT_EQ(zrm.intError(), clsZrmMD5::kSinClave);
            EXPECT_EQ(bytLeerFichero(strRuta), bytDatos);
            EXPECT_TRUE(lstTemporales().isEmpty());
            // The failure is reported only through the error code and text. Even the 65 character
            // key shows no box when it comes from SELLO.INI, unlike one passed to strClave().
            EXPECT_EQ(registro->Count(), 0);
        }
    }
    // SELLO.INI still holds the 65 characters of the last case, so this seal can succeed only with
    // the key set by the call.
    clsZrmMD5 zrm;
    zrm.strClave(kClave);
    const QString strRuta = strFichero(bytDatos);
    EXPECT_TRUE(zrm.booCodificarFichero(strRuta)) << zrm.intError();
}

// The key of SELLO.INI is read at construction, trimmed and blank-filled; no file the run leaves, and
// no box, holds it.
TEST_F(Sello, LaClaveDeInstalacionNoSeEscribe) {
    PonerIni("[Sello]\r\nClave=  " + kClave.toLatin1() + "  \r\n");
    // Opened before the object is constructed, so that boxes from the whole run are recorded,
    // construction included.
    plataforma::RegistroMensajesEnUso registro;
    const QString strRuta = strFichero("documento a sellar\r\n");
    clsZrmMD5 zrm;
    ASSERT_TRUE(zrm.booCodificarFichero(strRuta));
    // The expected seal uses the key without the surrounding blanks, which shows that they are
    // removed on reading. The source can be digested afterwards because this mode writes to a
    // copy.
    EXPECT_EQ(bytLeerFichero(zrm.strFicheroCodificado()), "documento a sellar\r\n" + bytSello(strRuta, kClave));
    zrm.booUtilizarTemporal(false);
    ASSERT_TRUE(zrm.booCodificarFichero(strRuta));
    EXPECT_TRUE(zrm.booDeCodificarFichero(strRuta));
    // A deliberate failure, to give MsgBoxError() an error whose text is then searched for the
    // key.
    zrm.booCodificarFichero(m_dir.filePath(QStringLiteral("no_existe.txt")));
    zrm.MsgBoxError();

    const QByteArray bytClave = kClave.toLatin1();
    QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strFic = it.next();
        // This file holds the key by design and would make the search fail.
        if (strFic.endsWith(QStringLiteral("SELLO.INI"))) continue;
        EXPECT_FALSE(bytLeerFichero(strFic).contains(bytClave)) << strFic.toStdString();
        EXPECT_FALSE(bytLeerFichero(strFic).contains(bytClave.toLower())) << strFic.toStdString();
    }
    for (const plataforma::Mensaje& m : registro->Mensajes()) EXPECT_FALSE(m.strTexto.contains(kClave));
}

// The installation ships a key of the agreed form, and the seal takes it.
TEST_F(Sello, ClaveEntregada) {
    const QByteArray bytIni = bytLeerFichero(QStringLiteral(CARPETA_INSTALACION "/ModImp/SELLO.INI"));
    // Requires the section line and a single entry, both ended by CR LF, with a value of three
    // capital words separated by single blanks.
    const QRegularExpressionMatch coincidencia =
        QRegularExpression(QStringLiteral("^\\[Sello\\]\r\nClave=([A-Z]+ [A-Z]+ [A-Z]+)\r\n$"))
            .match(QString::fromLatin1(bytIni));
    ASSERT_TRUE(coincidencia.hasMatch()) << bytIni.toStdString();
    const QString strEntregada = coincidencia.captured(1);
    // The count includes the two blanks, so the words add up to 20 letters.
    EXPECT_EQ(strEntregada.size(), 22);
    // Copies the shipped bytes unchanged into the program folder of the test, before the object
    // that reads them is constructed.
    PonerIni(bytIni);
    const QString strRuta = strFichero("x");
    clsZrmMD5 zrm;
    ASSERT_TRUE(zrm.booCodificarFichero(strRuta));
    EXPECT_EQ(bytLeerFichero(zrm.strFicheroCodificado()), "x" + bytSello(strRuta, strEntregada));
}
