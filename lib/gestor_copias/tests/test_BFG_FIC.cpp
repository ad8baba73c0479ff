/*
 * Tests the file and folder helpers of BFG_FIC against real files. Each case builds a small tree
 * in its own temporary folder, calls a helper, and checks both what is left on disk and which
 * messages were recorded. The message count matters as much as the result, since some failures
 * raise a message while others show only in the return value and the last error text.
 */
#include "gestor_copias/BFG_FIC.h"

#include "tests/soporte/soporte_pruebas.h"

#include "plataforma/Mensajes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace gestor_copias;
using soporte_pruebas::booEscribirFichero;

namespace {

// GoogleTest builds a new fixture for each case, so neither files nor recorded messages carry over
// from one to the next.
class FicherosCopias : public ::testing::Test {
protected:
    QString strRuta(const QString& p_str) const { return m_dir.filePath(p_str); }
    // A failed ASSERT leaves only this helper, not the calling test: the case is marked as failed
    // but goes on running.
    void Crear(const QString& p_str, const QByteArray& p_byt = QByteArrayLiteral("x")) {
        ASSERT_TRUE(booEscribirFichero(strRuta(p_str), p_byt));
    }
    // Creates missing parents too, so "arbol/a/b" makes three levels at once.
    void Carpeta(const QString& p_str) { ASSERT_TRUE(QDir(m_dir.path()).mkpath(p_str)); }
    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_reg;
};

TEST_F(FicherosCopias, ListasPlanaYRecursivaSinOcultosNiPuntos) {
    Crear(QStringLiteral("a.txt"));
    Crear(QStringLiteral("b.mdb"));
    Crear(QStringLiteral(".oculto"));
    Carpeta(QStringLiteral("sub"));
    Carpeta(QStringLiteral(".oculta"));
    Crear(QStringLiteral("sub/c.txt"));

    // The old entry shows that the flat listing replaces the list's contents, while the recursive
    // one further down adds to them.
    QStringList col{QStringLiteral("previo")};
    ASSERT_TRUE(BFG_FIC::booObtenerListaArchivos(m_dir.path(), QString(), col, false));
    // Sorted first so that the check does not depend on the order in which the folder is read.
    col.sort();
    EXPECT_EQ(col, (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.mdb")}));
    // The upper-case pattern must find "b.mdb", so the filter ignores case.
    ASSERT_TRUE(BFG_FIC::booObtenerListaArchivos(m_dir.path(), QStringLiteral("*.MDB"), col, false));
    EXPECT_EQ(col, QStringList{QStringLiteral("b.mdb")});

    // Recursive: appended, the subfolder's files first, all as full paths.
    QStringList colRec{QStringLiteral("previo")};
    ASSERT_TRUE(BFG_FIC::booObtenerListaArchivos(m_dir.path(), QStringLiteral("*.*"), colRec, true));
    // The earlier entry plus three files; the hidden one is left out here as well.
    ASSERT_EQ(colRec.size(), 4);
    EXPECT_EQ(colRec[0], QStringLiteral("previo"));
    EXPECT_EQ(colRec[1], strRuta(QStringLiteral("sub/c.txt")));
    // Skips the earlier entry and the subfolder's file, whose places are fixed, and compares the
    // other two in any order.
    QStringList colPropios = colRec.mid(2);
    colPropios.sort();
    EXPECT_EQ(colPropios, (QStringList{strRuta(QStringLiteral("a.txt")), strRuta(QStringLiteral("b.mdb"))}));

    QStringList colCarpetas;
    ASSERT_TRUE(BFG_FIC::booObtenerListaCarpetas(m_dir.path(), colCarpetas));
    EXPECT_EQ(colCarpetas, QStringList{QStringLiteral("sub")});
    EXPECT_EQ(m_reg->Count(), 0);
}

TEST_F(FicherosCopias, NombreSinExtension) {
    // Only the last dot after the last separator, of either kind, starts the extension: the dot in
    // "Dat.os" belongs to a folder. A name that is all extension, or a path ending in a separator,
    // gives an empty name, and blanks around the name are trimmed.
    const struct {
        const char* strRuta;
        const char* strNombre;
    } casos[] = {
        {"C:\\Datos\\copia.final.mdb", "copia.final"},
        {"C:\\Dat.os\\informe", "informe"},
        {"/tmp/dat.os/QH582W05.MDB", "QH582W05"},
        {".BAK", ""},
        {"C:\\Datos\\", ""},
        {"  nombre .txt  ", "nombre"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(BFG_FIC::strExtraerNombreSinExtension(QString::fromUtf8(c.strRuta)), QString::fromUtf8(c.strNombre)) << c.strRuta;
}

TEST_F(FicherosCopias, CompararFicherosPorBloques) {
    QByteArray byt(12000, 'a');
    Crear(QStringLiteral("uno"), byt);
    Crear(QStringLiteral("vacio1"), QByteArray());
    Crear(QStringLiteral("vacio2"), QByteArray());
    EXPECT_TRUE(BFG_FIC::booCompararFicheros(strRuta(QStringLiteral("vacio1")), strRuta(QStringLiteral("vacio2"))));
    // The first and last bytes, and the two on either side of offset 5000, so that a comparison by
    // blocks that slips at its start, at that border or in the shorter tail is noticed.
    for (qsizetype lngByte : {qsizetype(0), qsizetype(4999), qsizetype(5000), qsizetype(11999)}) {
        QByteArray bytOtro = byt;
        bytOtro[lngByte] = 'b';
        Crear(QStringLiteral("dos"), bytOtro);
        EXPECT_FALSE(BFG_FIC::booCompararFicheros(strRuta(QStringLiteral("uno")), strRuta(QStringLiteral("dos")))) << lngByte;
    }
    Crear(QStringLiteral("dos"), byt);
    EXPECT_TRUE(BFG_FIC::booCompararFicheros(strRuta(QStringLiteral("uno")), strRuta(QStringLiteral("dos"))));
    // The first 12000 bytes match and only the length differs, by one byte.
    Crear(QStringLiteral("dos"), byt + 'a');
    EXPECT_FALSE(BFG_FIC::booCompararFicheros(strRuta(QStringLiteral("uno")), strRuta(QStringLiteral("dos"))));
    // Differing content is a normal answer and raises no message; a file that is missing is a
    // failure and raises one.
    EXPECT_EQ(m_reg->Count(), 0);
    EXPECT_FALSE(BFG_FIC::booCompararFicheros(strRuta(QStringLiteral("uno")), strRuta(QStringLiteral("falta"))));
    ASSERT_EQ(m_reg->Count(), 1);
    EXPECT_EQ(m_reg->Ultimo().strTitulo, QStringLiteral("Comparar Ficheros"));
}

TEST_F(FicherosCopias, VaciarDejaSubcarpetasYParaEnUnSoloLectura) {
    Carpeta(QStringLiteral("v/sub"));
    Crear(QStringLiteral("v/a"));
    Crear(QStringLiteral("v/b"));
    // Only the files directly inside go; the subfolder stays and causes no message.
    BFG_FIC::VaciarCarpeta(strRuta(QStringLiteral("v")));
    EXPECT_EQ(QDir(strRuta(QStringLiteral("v"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("sub")});
    EXPECT_EQ(m_reg->Count(), 0);

    Crear(QStringLiteral("v/ro"));
    // On Unix a file's own permissions do not prevent its removal, so its survival there shows
    // that the helper itself respects the read-only state.
    QFile::setPermissions(strRuta(QStringLiteral("v/ro")), QFileDevice::ReadOwner);
    BFG_FIC::VaciarCarpeta(strRuta(QStringLiteral("v")));
    ASSERT_EQ(m_reg->Count(), 1);
    EXPECT_EQ(m_reg->Ultimo().strTitulo, QStringLiteral("Vaciar Carpeta"));
    EXPECT_TRUE(QFile::exists(strRuta(QStringLiteral("v/ro"))));
}

TEST_F(FicherosCopias, EliminarCarpetaBorraSoloLecturaYNoSigueEnlaces) {
    // Outside the tree: a folder and a file that links inside it point at; they must survive.
    Carpeta(QStringLiteral("fuera"));
    Crear(QStringLiteral("fuera/intocable"));
    Carpeta(QStringLiteral("arbol/a/b"));
    Crear(QStringLiteral("arbol/a/b/hoja"));
    Crear(QStringLiteral("arbol/ro"));
    // Unlike VaciarCarpeta, removing a whole folder must also take read-only files with it.
    QFile::setPermissions(strRuta(QStringLiteral("arbol/ro")), QFileDevice::ReadOwner);
    // The first argument is the target and the second the link. If the recursion entered this link
    // as a folder, it would delete "fuera/intocable".
    ASSERT_TRUE(QFile::link(strRuta(QStringLiteral("fuera")), strRuta(QStringLiteral("arbol/a/enlace_carpeta"))));
    ASSERT_TRUE(QFile::link(strRuta(QStringLiteral("fuera/intocable")), strRuta(QStringLiteral("arbol/enlace_fichero"))));

    EXPECT_TRUE(BFG_FIC::booEliminarCarpeta(strRuta(QStringLiteral("arbol"))));
    EXPECT_FALSE(QFileInfo::exists(strRuta(QStringLiteral("arbol"))));
    EXPECT_TRUE(QFile::exists(strRuta(QStringLiteral("fuera/intocable"))));
    EXPECT_EQ(m_reg->Count(), 0);
}

TEST_F(FicherosCopias, EliminarCarpetaConOcultoFallaConSuCaja) {
    Carpeta(QStringLiteral("h/sub"));
    Crear(QStringLiteral("h/sub/.oculto"));
    Crear(QStringLiteral("h/visible"));
    // The hidden file is not deleted, so "h/sub" is not empty and cannot be removed. The message
    // names that inner folder, and the count of one shows that the outer level returns false
    // without adding its own.
    EXPECT_FALSE(BFG_FIC::booEliminarCarpeta(strRuta(QStringLiteral("h"))));
    ASSERT_EQ(m_reg->Count(), 1);
    EXPECT_EQ(m_reg->Ultimo().strTexto, QStringLiteral("No se pudo borrar la carpeta '") + strRuta(QStringLiteral("h/sub")) + u'\'');
    EXPECT_EQ(m_reg->Ultimo().icono, plataforma::Icono::Critico);
    EXPECT_TRUE(m_reg->Ultimo().strTitulo.isEmpty());
    // The level above deletes nothing more.
    EXPECT_TRUE(QFile::exists(strRuta(QStringLiteral("h/visible"))));
}

TEST_F(FicherosCopias, BorrarFicheroQuitaSoloLectura) {
    Crear(QStringLiteral("ro"));
    QFile::setPermissions(strRuta(QStringLiteral("ro")), QFileDevice::ReadOwner);
    EXPECT_TRUE(BFG_FIC::booBorrarFichero(strRuta(QStringLiteral("ro"))));
    // The file is already gone, so the second call fails. This helper leaves the reason in
    // strUltimoError and raises no message, which leaves the caller to decide what to show.
    EXPECT_FALSE(BFG_FIC::booBorrarFichero(strRuta(QStringLiteral("ro"))));
    EXPECT_FALSE(BFG_FIC::strUltimoError().isEmpty());
    EXPECT_EQ(m_reg->Count(), 0);
}

}  // namespace
