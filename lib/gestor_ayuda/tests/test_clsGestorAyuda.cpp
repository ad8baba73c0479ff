// The help opener with a recording shell: the page's file URL and its fragment, the boxes of the shell's
// failures, the folder of the call against strRuta, and a failure of the shell itself.

#include "tests/soporte/soporte_pruebas.h"

#include "gestor_ayuda/clsGestorAyuda.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Procesos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using soporte_pruebas::strU;

namespace {

using gestor_ayuda::clsGestorAyuda;

const QString kTitulo = strU("XJ05_GestAyuda");

bool booCrearPagina(const QString& p_strCarpeta, const QString& p_strNombre) {
    if (!QDir().mkpath(p_strCarpeta)) return false;
    QFile fic(QDir(p_strCarpeta).filePath(p_strNombre));
    return fic.open(QIODevice::WriteOnly) && fic.write("<html/>") > 0;
}

class GestorAyuda : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strCarpeta = dir.filePath(strU("P/_html"));
        for (const char* szPagina : {"Xj00_C.HTML", "Xj00_E.HTML", "Ayuda dos_E.HTML", "Índice_C.HTML"})
            ASSERT_TRUE(booCrearPagina(strCarpeta, strU(szPagina)));
    }
    QUrl urlPagina(const QString& p_strCarpeta, const char* p_szPagina) const {
        return QUrl::fromLocalFile(QDir(p_strCarpeta).filePath(strU(p_szPagina)));
    }
    // The one box shown: OK, no icon, the library's name as title, the shell's English text and under
    // it the page that did not open.
    void EsperarCaja(const char* p_szTexto, const QString& p_strPagina) {
        ASSERT_EQ(registro->Count(), 1);
        const plataforma::Mensaje msg = registro->Ultimo();
        EXPECT_EQ(msg.strTexto, strU(p_szTexto) + strU("\n\n") + p_strPagina);
        EXPECT_EQ(msg.strTitulo, kTitulo);
        EXPECT_EQ(msg.icono, plataforma::Icono::Ninguno);
        EXPECT_EQ(msg.botones, plataforma::Botones::Aceptar);
    }

    QTemporaryDir dir;
    QString strCarpeta;
    plataforma::ShellRegistroEnUso shell;
    plataforma::RegistroMensajesEnUso registro;
};

// The page is the folder, the subject, "_", the language and ".HTML" as a file URL; the anchor becomes
// its fragment untrimmed, blanks, quotes and "#" included, and a blank one is no fragment at all.
TEST_F(GestorAyuda, PaginaComoUrlYMarcadorComoFragmento) {
    const struct {
        const char* szNombre;
        const char* szIdioma;
        const char* szMarcador;
        const char* szPagina;
        bool booFragmento;
        const char* szFragmento;
    } kCasos[] = {
        {"Xj00", "E", "", "Xj00_E.HTML", false, ""},
        {"Xj00", "C", "", "Xj00_C.HTML", false, ""},
        {"Xj00", "C", "   ", "Xj00_C.HTML", false, ""},
        {"Xj00", "C", "\t", "Xj00_C.HTML", false, ""},
        {"Xj00", "E", "a b", "Xj00_E.HTML", true, "a b"},
        {"Xj00", "E", " declarantes ", "Xj00_E.HTML", true, " declarantes "},
        {"Xj00", "C", "x#y \"z\" 'w' %41", "Xj00_C.HTML", true, "x#y \"z\" 'w' %41"},
        {"Ayuda dos", "E", "", "Ayuda dos_E.HTML", false, ""},
        {"Índice", "C", "ñ", "Índice_C.HTML", true, "ñ"},
    };
    clsGestorAyuda objAyuda;
    objAyuda.strRuta = strCarpeta;
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szNombre + std::string(" / ") + c.szMarcador);
        shell->Limpiar();
        const plataforma::Variante varResultado =
            objAyuda.Ayuda(strCarpeta, strU(c.szNombre), strU(c.szIdioma), strU(c.szMarcador));
        EXPECT_TRUE(varResultado.booVacio());
        ASSERT_EQ(shell->FicherosAbiertos().size(), 1);
        const QUrl url = shell->FicherosAbiertos().first();
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(url.toLocalFile(), QDir(strCarpeta).filePath(strU(c.szPagina)));
        EXPECT_EQ(url.hasFragment(), c.booFragmento);
        EXPECT_EQ(url.fragment(QUrl::FullyDecoded), strU(c.szFragmento));
        // Whatever the anchor holds, the URL's text gives back the same page and fragment.
        const QUrl urlLeida(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
        EXPECT_EQ(urlLeida.toLocalFile(), url.toLocalFile());
        EXPECT_EQ(urlLeida.fragment(QUrl::FullyDecoded), strU(c.szFragmento));
        EXPECT_TRUE(shell->Abiertos().isEmpty());
    }
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
}

// The separator of the original's paths and a subject in other letters find the page that is there.
TEST_F(GestorAyuda, RutaConBarraInvertidaYOtrasLetras) {
    clsGestorAyuda objAyuda;
    objAyuda.Ayuda(dir.filePath(strU("P")) + strU("\\_HTML"), strU("xj00"), strU("e"), QString());
    ASSERT_EQ(shell->FicherosAbiertos().size(), 1);
    EXPECT_EQ(shell->FicherosAbiertos().first(), urlPagina(strCarpeta, "Xj00_E.HTML"));
    EXPECT_EQ(registro->Count(), 0);
}

// A missing page, a missing folder or an empty folder text: "File not found", with and without an
// anchor, and nothing reaches the shell.
TEST_F(GestorAyuda, PaginaQueFalta) {
    const struct {
        QString strRuta;
        const char* szNombre;
        const char* szMarcador;
        QString strPagina;
    } kCasos[] = {
        {strCarpeta, "Xj01", "", QDir(strCarpeta).filePath(strU("Xj01_C.HTML"))},
        {strCarpeta, "Xj01", "filers", QDir(strCarpeta).filePath(strU("Xj01_C.HTML"))},
        {strCarpeta, "Xj00 ", "", QDir(strCarpeta).filePath(strU("Xj00 _C.HTML"))},
        {dir.filePath(strU("P/no_html")), "Xj00", "", dir.filePath(strU("P/no_html/Xj00_C.HTML"))},
        {dir.filePath(strU("P/no_html")), "Xj00", "a b", dir.filePath(strU("P/no_html/Xj00_C.HTML"))},
        {QString(), "Xj00", "", strU("/Xj00_C.HTML")},
    };
    clsGestorAyuda objAyuda;
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.strRuta.toStdString() + " / " + c.szNombre + " / " + c.szMarcador);
        registro->Limpiar();
        objAyuda.Ayuda(c.strRuta, strU(c.szNombre), strU("C"), strU(c.szMarcador));
        EsperarCaja("File not found", c.strPagina);
    }
    EXPECT_TRUE(shell->FicherosAbiertos().isEmpty());
    EXPECT_TRUE(shell->Abiertos().isEmpty());
}

// Each failure code of the shell shows its text, any other code up to 32 "Unknown error"; above 32 no box.
TEST_F(GestorAyuda, MensajePorCodigo) {
    const struct {
        qint32 lngCodigo;
        const char* szTexto;
    } kCasos[] = {
        {2, "File not found"},
        {3, "Path not found"},
        {5, "Access denied"},
        {8, "Out of memory"},
        {11, "Invalid EXE file or error in EXE image"},
        {26, "A sharing violation occurred"},
        {27, "Incomplete or invalid file association"},
        {28, "DDE Time out"},
        {29, "DDE transaction failed"},
        {30, "DDE busy"},
        {31, "No association for file extension"},
        {32, "DLL not found"},
        {0, "Unknown error"},
        {1, "Unknown error"},
        {4, "Unknown error"},
        {12, "Unknown error"},
        {25, "Unknown error"},
        {-1, "Unknown error"},
    };
    clsGestorAyuda objAyuda;
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.lngCodigo);
        registro->Limpiar();
        shell->FijarCodigoFichero(c.lngCodigo);
        objAyuda.Ayuda(strCarpeta, strU("Xj00"), strU("E"), strU("a"));
        EsperarCaja(c.szTexto, QDir(strCarpeta).filePath(strU("Xj00_E.HTML")));
    }
    for (qint32 lngCodigo : {33, 42}) {
        registro->Limpiar();
        shell->FijarCodigoFichero(lngCodigo);
        objAyuda.Ayuda(strCarpeta, strU("Xj00"), strU("E"), QString());
        EXPECT_EQ(registro->Count(), 0) << lngCodigo;
    }
}

// The recorder's two failures, as the desktop's shell gives them.
TEST_F(GestorAyuda, SinProgramaYOtroFallo) {
    clsGestorAyuda objAyuda;
    objAyuda.strRuta = strCarpeta;
    shell->FijarCodigoFichero(plataforma::kShellSinPrograma);
    objAyuda.MostrarAyuda(strU("Xj00"), strU("C"), QString());
    const QString strPagina = QDir(strCarpeta).filePath(strU("Xj00_C.HTML"));
    EsperarCaja("No association for file extension", strPagina);
    registro->Limpiar();
    shell->FijarCodigoFichero(plataforma::kShellFallo);
    objAyuda.MostrarAyuda(strU("Xj00"), strU("C"), strU("x"));
    EsperarCaja("Unknown error", strPagina);
    EXPECT_EQ(shell->FicherosAbiertos().size(), 2);
}

// Ayuda opens the page of its folder argument, whatever strRuta says; MostrarAyuda that of strRuta.
TEST_F(GestorAyuda, CarpetaDeLaLlamadaYStrRuta) {
    const QString strOtra = dir.filePath(strU("Q/_html"));
    ASSERT_TRUE(booCrearPagina(strOtra, strU("Xj00_E.HTML")));
    clsGestorAyuda objAyuda;
    EXPECT_TRUE(objAyuda.strRuta.isEmpty());
    objAyuda.strRuta = strCarpeta;
    objAyuda.Ayuda(strOtra, strU("Xj00"), strU("E"), QString());
    objAyuda.Ayuda(strOtra, strU("Xj00"), strU("E"), strU("returns"));
    objAyuda.MostrarAyuda(strU("Xj00"), strU("E"), QString());
    ASSERT_EQ(shell->FicherosAbiertos().size(), 3);
    EXPECT_EQ(shell->FicherosAbiertos()[0], urlPagina(strOtra, "Xj00_E.HTML"));
    EXPECT_EQ(shell->FicherosAbiertos()[1].adjusted(QUrl::RemoveFragment), urlPagina(strOtra, "Xj00_E.HTML"));
    EXPECT_EQ(shell->FicherosAbiertos()[1].fragment(), strU("returns"));
    EXPECT_EQ(shell->FicherosAbiertos()[2], urlPagina(strCarpeta, "Xj00_E.HTML"));
    EXPECT_EQ(objAyuda.strRuta, strCarpeta);
    EXPECT_EQ(registro->Count(), 0);
}

// A shell whose open fails with a run-time failure.
class ShellQueFalla : public plataforma::ShellRegistro {
protected:
    qint32 lngAbrirFicheroExistente(const QUrl&) override {
        throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
    }
};

// The failure's text in an information box titled "Gestor Ayuda", and then the code 0 box; MostrarAyuda
// shows the same and lets nothing through.
TEST_F(GestorAyuda, FalloAtrapado) {
    plataforma::ServicioEnUso<plataforma::IShell, ShellQueFalla> shellFalla;
    clsGestorAyuda objAyuda;
    objAyuda.strRuta = strCarpeta;
    for (const char* szMarcador : {"", "a"}) {
        registro->Limpiar();
        EXPECT_NO_THROW(objAyuda.MostrarAyuda(strU("Xj00"), strU("C"), strU(szMarcador)));
        ASSERT_EQ(registro->Count(), 2) << szMarcador;
        const plataforma::Mensaje msgFallo = registro->Mensajes()[0];
        EXPECT_EQ(msgFallo.strTitulo, strU("Gestor Ayuda"));
        EXPECT_EQ(msgFallo.strTexto, plataforma::strFallo(plataforma::fallo::kArgumento));
        EXPECT_EQ(msgFallo.icono, plataforma::Icono::Informacion);
        EXPECT_EQ(registro->Mensajes()[1].strTitulo, kTitulo);
        EXPECT_EQ(registro->Mensajes()[1].strTexto,
                  strU("Unknown error\n\n") + QDir(strCarpeta).filePath(strU("Xj00_C.HTML")));
    }
}

}  // namespace
