/*
 * Loads small layout files written on the spot and checks the pages, fields and message boxes that
 * result, then the processor's own settings. Most cases are rows of one table that pairs the lines
 * of a file with its expected outcome. Tests that load a file put a message recorder in use before
 * they make the processor, then compare the boxes it kept. The settings test needs neither a file
 * nor a recorder.
 */
#include "ayudas.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using gestor_impresion::ClsProcesadorImpresion;
using plataforma::RegistroMensajesEnUso;
using soporte_pruebas::strU;
using namespace pruebas_impresion;

namespace {

const char* const kPagina01 = "P@01@Desc@F1.BMP@S@X";
// Items in file order: record letter, page, Y, X, an empty one, counter, tag, another empty one,
// kind letter, alignment, vital, object, property, length, description, table. kCargado01 shows
// the same field as lstCamposCargados orders it, with length 9 moved ahead of the two marks.
const char* const kCampo01 = "C@01@1000@2000@@7@TG@@T@D@S@DEC582@NIF@9@El NIF@N";
const char* const kCargado01 = "01|1000|2000|7|TXT|D|9|S|N|TG|DEC582|NIF|El NIF";
const char* const kGrid01 = "01\tDesc\tF1.BMP\tS\tX";
// Shown once for each item that should be a number and is not; the item then loads as 0.
const char* const kCajaTipos = "Asignar Propiedades|No coinciden los tipos";

// An empty lstCajas means that the load must show no box. booResultado can be true with boxes
// present, since a bad item is reported and the load goes on.
struct CasoCarga {
    const char* pszCaso;
    QStringList lstLineas;
    bool booResultado;
    QStringList lstCajas;    // "title|text"
    QStringList lstPaginas;  // strPaginaGrid of each page
    QStringList lstCampos;   // lstCamposCargados
};

// A bad item costs only itself: "1O00" (with a letter O) and "2000,5" each show a box and load as
// 0, while "-7" is a valid counter. An error of structure ends the load with false but keeps what
// came before it: a field of page 01 under page 02, a repeated page code, or a field ahead of its
// page. That is why page 03 is missing from the expected lists.
QList<CasoCarga> lstCasosCarga() {
    return {
        {"una página con sus seis items", {"P@01@Una descripción@F1.BMP@S@X"}, true, {},
         {strU("01\tUna descripción\tF1.BMP\tS\tX")}, {}},
        {"blancos y minúsculas no importan",
         {"p @ 01 @ Desc @ f1.bmp @ s @ x ",
          " c @ 01 @ 1000 @ 2000 @ @ 7 @ tg @ @ t @ d @ s @ dec582 @ nif @ 9 @ El NIF @ s "},
         true, {}, {kGrid01}, {"01|1000|2000|7|TXT|D|9|S|S|TG|DEC582|NIF|El NIF"}},
        {"los items vacíos guardan la numeración",
         {kPagina01, "C@01@100@200@@12@@@N@I@@@@5@Hueco"}, true, {}, {kGrid01}, {"01|100|200|12|NUM|I|5|N|N||||Hueco"}},
        {"una página de menos de seis items no es vital", {"P@02@Corta"}, true, {}, {"02\tCorta\t\tN\t"}, {}},
        {"sobran items: se ignoran",
         {kPagina01, QString::fromLatin1(kCampo01) + "@S@x@y@z@1@2@3@4@5@6@7@8@9@10@11"}, true, {}, {kGrid01},
         {kCargado01}},
        {"longitud vacía: aviso, 0 y la carga sigue",
         {kPagina01, "C@01@1000@2000@@7@TG@@T@D@S@DEC582@NIF@@El NIF@N", kCampo01}, true, {kCajaTipos}, {kGrid01},
         {"01|1000|2000|7|TXT|D|0|S|N|TG|DEC582|NIF|El NIF", kCargado01}},
        {"Y, X y contador no numéricos",
         {kPagina01, "C@01@1O00@2000,5@@-7@@@T@@@@@9@Mal@"}, true, {kCajaTipos, kCajaTipos}, {kGrid01},
         {"01|0|0|-7|TXT||9|N|N||||Mal"}},
        {"letras de tipo",
         {kPagina01, "C@01@1@1@@1@@@t@@@@@1@T", "C@01@1@1@@2@@@n@@@@@1@N", "C@01@1@1@@3@@@%@@@@@1@P",
          "C@01@1@1@@4@@@q@@@@@1@Q", "C@01@1@1@@5@@@i@@@@@1@I", "C@01@1@1@@6@@@$@@@@@1@D",
          "C@01@1@1@@7@@@b@d@@@@30@B"},
         true, {}, {kGrid01},
         {"01|1|1|1|TXT||1|N|N||||T", "01|1|1|2|NUM||1|N|N||||N", "01|1|1|3|NUM||1|N|N||||P",
          "01|1|1|4|NUM||1|N|N||||Q", "01|1|1|5|IMP||1|N|N||||I", "01|1|1|6|IMP||1|N|N||||D",
          "01|1|1|7|BMP|D|30|N|N||||B"}},
        {"letra de tipo desconocida: aviso y texto",
         {kPagina01, "C@01@1@1@@1@@@w@@@@@1@W", "C@01@1@1@@2@@@@@@@@1@Vacio"}, true,
         {"|El fichero tiene un campo de tipo no tratable 'w'", "|El fichero tiene un campo de tipo no tratable ''"},
         {kGrid01}, {"01|1|1|1|TXT||1|N|N||||W", "01|1|1|2|TXT||1|N|N||||Vacio"}},
        {"líneas vacías, comentarios y otros registros",
         {"", "   ", "' comentario", "X@01@Otra", kPagina01, "", "Campo@01@1@1", "\t", kCampo01, ""}, true, {},
         {kGrid01}, {kCargado01}},
        {"un campo de otra página acaba la carga",
         {kPagina01, kCampo01, "P@02@Dos@F2.BMP", "C@01@5@5@@8@@@T@@@@@1@Ajeno", "C@02@5@5@@9@@@T@@@@@1@Nueve",
          "P@03@Tres"},
         false, {"|El Campo tiene codigo del tipo no coincidente 'Ajeno a la Pagina'"},
         {kGrid01, "02\tDos\tF2.BMP\tN\t"}, {kCargado01}},
        {"un código de página repetido acaba la carga",
         {kPagina01, kCampo01, "P@01@Otra@F9.BMP", "C@01@5@5@@8@@@T@@@@@1@Ocho", "P@03@Tres"}, false,
         {strU("Carga del procesador de impresión|Esta clave ya está asociada a un elemento de esta colección")},
         {kGrid01}, {kCargado01}},
        {"un campo antes de toda página acaba la carga", {kCampo01, kPagina01}, false,
         {strU("Carga del procesador de impresión|Subíndice fuera del intervalo")}, {}, {}},
    };
}

// Each test has its own temporary folder, removed with the fixture, so tests can reuse a file name
// without meeting each other's files.
class Carga : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString strRuta(const QString& p_str) const { return m_dir.path() + QLatin1Char('/') + p_str; }
    QTemporaryDir m_dir;
};

// Stops at lngNumPaginas because strPaginaGrid shows a box for a position past the last page,
// which would upset the box counts of the callers.
QStringList lstPaginasGrid(const ClsProcesadorImpresion& p_proc) {
    QStringList lst;
    for (qint16 i = 1; i <= p_proc.lngNumPaginas(); ++i) lst.append(p_proc.strPaginaGrid(i));
    return lst;
}

}  // namespace

// Each row overwrites the same file. The recorder and the processor are made anew inside the loop,
// so no box or page carries over from the row before.
TEST_F(Carga, CasosDelFicheroDeDiseno) {
    for (const CasoCarga& c : lstCasosCarga()) {
        SCOPED_TRACE(c.pszCaso);
        ASSERT_TRUE(booEscribirDiseno(strRuta("DEF_IMP.TXT"), c.lstLineas));
        RegistroMensajesEnUso registro;
        ClsProcesadorImpresion proc;
        EXPECT_EQ(proc.booCargar(strRuta("DEF_IMP.TXT")), c.booResultado);
        EXPECT_EQ(lstCajas(*registro), c.lstCajas);
        // Cleared once the boxes of the load are compared, so that the count at the end of the row
        // covers only the reads of pages and fields, which must show none.
        registro->Limpiar();
        EXPECT_EQ(lstPaginasGrid(proc), c.lstPaginas);
        EXPECT_EQ(lstCamposCargados(proc), c.lstCampos);
        EXPECT_EQ(registro->Count(), 0);
    }
}

// Reads past the end give an empty text or 0, but not all of them are silent: an unknown page code
// in lngNumCampos or a field position too high shows nothing, while strPaginaGrid(3) and
// strCamposGrid with page "99" show a box as well.
TEST_F(Carga, VistasDeLaRejilla) {
    ASSERT_TRUE(booEscribirDiseno(strRuta("DEF_IMP.TXT"),
                                  {kPagina01, kCampo01, "C@01@300@400@@12@@@N@@@@@3@Otro", "P@02@Dos@F2.BMP@n@t2"}));
    RegistroMensajesEnUso registro;
    ClsProcesadorImpresion proc;
    ASSERT_TRUE(proc.booCargar(strRuta("DEF_IMP.TXT")));
    EXPECT_EQ(proc.lngNumPaginas(), 2);
    EXPECT_EQ(proc.lngNumCampos("01"), 2);
    EXPECT_EQ(proc.lngNumCampos("02"), 0);
    EXPECT_EQ(proc.lngNumCampos("99"), 0);
    EXPECT_EQ(proc.strCodigoPagina(2), "02");
    EXPECT_EQ(proc.strCodigoPagina(3), "");
    // The grid puts X before Y: the file has Y 1000 and then X 2000, the line "2000" and then
    // "1000". The last column is the vital mark.
    EXPECT_EQ(proc.strCamposGrid("01", 1), "El NIF\t2000\t1000\t7\tS");
    EXPECT_EQ(proc.strCamposGrid("01", 2), "Otro\t400\t300\t12\tN");
    EXPECT_EQ(proc.strCamposGrid("01", 3), "");
    EXPECT_EQ(registro->Count(), 0);

    EXPECT_EQ(proc.strPaginaGrid(3), "");
    EXPECT_EQ(proc.strCamposGrid("99", 1), "");
    EXPECT_EQ(lstCajas(*registro),
              (QStringList{strU("Grid Página|Subíndice fuera del intervalo"),
                           strU("Grid Campos|Llamada a procedimiento o argumento no válidos")}));
}

// One processor goes through four loads, the first and last of a missing file, to show that no
// load adds to what an earlier one left.
TEST_F(Carga, FicheroQueFaltaYRecarga) {
    RegistroMensajesEnUso registro;
    ClsProcesadorImpresion proc;
    EXPECT_FALSE(proc.booCargar(strRuta("FALTA.TXT")));
    EXPECT_EQ(lstCajas(*registro), QStringList{strU("Carga del procesador de impresión|No se ha encontrado el archivo")});
    EXPECT_EQ(proc.lngNumPaginas(), 0);
    registro->Limpiar();

    // Loading again replaces the layout: one copy of each page, and a later file that is missing leaves
    // none.
    ASSERT_TRUE(booEscribirDiseno(strRuta("def_imp.txt"), {kPagina01, kCampo01, "P@02@Dos"}));
    ASSERT_TRUE(proc.booCargar(strRuta("DEF_IMP.TXT")));  // found without regard to case
    // A repeated page code ends a load with false, so a true result here also shows that the pages
    // of the first load were gone before this one began.
    ASSERT_TRUE(proc.booCargar(strRuta("def_imp.txt")));
    EXPECT_EQ(proc.lngNumPaginas(), 2);
    EXPECT_EQ(proc.lngNumCampos("01"), 1);
    EXPECT_FALSE(proc.booCargar(strRuta("FALTA.TXT")));
    EXPECT_EQ(proc.lngNumPaginas(), 0);
}

TEST_F(Carga, SeparadorPropioYTextoAnsi) {
    // The file is Windows-1252: "ñ" is one byte.
    ASSERT_TRUE(booEscribirDiseno(strRuta("DEF.TXT"), {strU("P|01|Año y señas|F1.BMP|S"), "C|01|10|20||7||||||||4|Uno"}));
    RegistroMensajesEnUso registro;
    ClsProcesadorImpresion proc;
    // Must come before booCargar, which splits the lines at this separator; with the default "@"
    // these lines would stay whole.
    proc.strSeparadorFicheroCarga("|");
    ASSERT_TRUE(proc.booCargar(strRuta("DEF.TXT")));
    // The page line has only five items. Its mark "S" still counts, and the missing tag leaves the
    // line ending in a tab.
    EXPECT_EQ(proc.strPaginaGrid(1), strU("01\tAño y señas\tF1.BMP\tS\t"));
    EXPECT_EQ(proc.strCamposGrid("01", 1), "Uno\t20\t10\t7\tN");
    // The plain letter "T" missing: the kind stays text after the box.
    EXPECT_EQ(registro->Count(), 1);
}

// The defaults are not what an empty value gives: the face starts as COURIER NEW but an empty one
// sets COURIER, and the size starts at 8 but an empty one sets 0. Texts lose the blanks around
// them, and a size takes a decimal comma, so "9,5" is 9.5.
TEST(Ajustes, LetraTamanoYCopias) {
    ClsProcesadorImpresion proc;
    EXPECT_EQ(proc.strTipoLetra(), "COURIER NEW");
    EXPECT_EQ(proc.dblTamañoLetra(), 8);
    EXPECT_EQ(proc.strSeparadorFicheroCarga(), "@");
    EXPECT_EQ(proc.lngOrientacion(), 1);
    proc.TipoLetra("  Arial ");
    EXPECT_EQ(proc.strTipoLetra(), "Arial");
    proc.TipoLetra("");
    EXPECT_EQ(proc.strTipoLetra(), "COURIER");
    proc.TamañoLetra("9,5");
    EXPECT_EQ(proc.dblTamañoLetra(), 9.5);
    proc.TamañoLetra("");
    EXPECT_EQ(proc.dblTamañoLetra(), 0);
    proc.Copias("3");
    EXPECT_EQ(proc.lngCopias(), 3);
    proc.Copias("");
    EXPECT_EQ(proc.lngCopias(), 0);
    proc.strImpresora("  PDF ");
    EXPECT_EQ(proc.strImpresora(), "PDF");
    proc.strRutaArchivo(" /tmp/x ");
    EXPECT_EQ(proc.strRutaArchivo(), "/tmp/x");
}
