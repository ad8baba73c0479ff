// The parameter set read from a template and an INI as the print run reads it, the line splitter and the
// statistical mark.

#include "modimp/lib/gestor_mi/FuncModuloImpresion.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "modimp/lib/gestor_mi/clsMarcasEspeciales.h"
#include "modimp/lib/gestor_mi/tests/ayuda_gestor_mi.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/VentanasModales.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using gestor_mi::clsGestorParametros;
using soporte_pruebas::lstTextos;
using soporte_pruebas::strU;
namespace FMI = gestor_mi::FuncModuloImpresion;

namespace {

// Nine fields: mandatory flag, type, INI section, INI key, parameter name, counter, an empty
// seventh, default value and kind of control. Here COPIASINTERESADO is read under the name
// COP_INT, with counter 6 and default 1.
const QString kEntradaCopias = strU("S|NUM|Parametros|COPIASINTERESADO|COP_INT|6||1|TXT");

// Template and INI are written to the same folder under fixed names. The usual order in a test is
// template, then INI, then questions, since the template says which keys of the INI are read.
class Parametros : public ::testing::Test {
protected:
    // The file is overwritten on each call, so a template has to be loaded before the next one is
    // written.
    QString strPlantilla(const QStringList& p_lstLineas) {
        return ayuda_gestor_mi::strEscribirLineas(m_dir.path(), strU("PAR_ENTRADA.TXT"), p_lstLineas);
    }
    QString strIni(const QStringList& p_lstLineas) {
        return ayuda_gestor_mi::strEscribirLineas(m_dir.path(), strU("PARAMETROS.INI"), p_lstLineas);
    }

    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_registro;
};

TEST_F(Parametros, ValidacionDeCadaTipo) {
    struct Caso {
        const char* strEntrada;
        QStringList lstIni;  // lines of [Parametros]
        const char* strError;  // empty: passes
    };
    const char* kNoNumerico =
        "Error en Fichero de Parámetros. No hay un dato numérico en la entrada 'COPIASINTERESADO' de la sección "
        "'Parametros'";
    const char* kMayorQueCero =
        "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la entrada 'COPIASINTERESADO' de "
        "la sección 'Parametros'";
    // For a mandatory NUM the value must be above 0, and an empty one counts as not above 0; text
    // such as "dos" has a message of its own. An optional NUM accepts empty and 0. A mandatory TXT
    // only has to have something in it, and the type is recognised in lower case too, while the
    // flag must be a capital "S".
    const Caso kCasos[] = {
        {"S|NUM|Parametros|COPIASINTERESADO|COP_INT|6||1|TXT", {}, ""},  // key missing: its default 1
        {"S|NUM|Parametros|COPIASINTERESADO|COP_INT|6||1|TXT", {strU("COPIASINTERESADO=dos")}, kNoNumerico},
        {"S|NUM|Parametros|COPIASINTERESADO|COP_INT|6||1|TXT", {strU("COPIASINTERESADO=0")}, kMayorQueCero},
        {"S|NUM|Parametros|COPIASINTERESADO|COP_INT|6||1|TXT", {strU("COPIASINTERESADO=-2")}, kMayorQueCero},
        {"S|NUM|Parametros|COPIASINTERESADO|COP_INT|6|||TXT", {strU("COPIASINTERESADO=")}, kMayorQueCero},
        {"N|NUM|Parametros|COPIASINTERESADO|COP_INT|6|||TXT", {strU("COPIASINTERESADO=")}, ""},
        {"N|NUM|Parametros|COPIASINTERESADO|COP_INT|6|||TXT", {strU("COPIASINTERESADO=0")}, ""},
        // "s" is not the mandatory flag.
        {"s|NUM|Parametros|COPIASINTERESADO|COP_INT|6|||TXT", {strU("COPIASINTERESADO=0")}, ""},
        {"S|txt|Parametros|FICHEROERRORES|F_ERRORES|2|||SFC", {},
         "Error en Fichero de Parámetros. Se espera un valor en la entrada 'FICHEROERRORES' de la sección "
         "'Parametros'"},
        {"S|TXT|Parametros|FICHEROERRORES|F_ERRORES|2|||SFC", {strU("FICHEROERRORES=/tmp/e.txt")}, ""},
        // A type that is neither NUM nor TXT is not validated.
        {"S|FEC|Parametros|FICHEROERRORES|F_ERRORES|2|||SFC", {}, ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        clsGestorParametros par;
        ASSERT_TRUE(par.booCargar_FicConfiguracion(strPlantilla({strU(c.strEntrada)})));
        // Starts as false, so the check below proves that reading from a given file sets it to
        // true.
        bool booAceptado = false;
        QStringList lstIni{strU("[Parametros]")};
        lstIni += c.lstIni;
        ASSERT_TRUE(par.booCargar_FicParametros(strIni(lstIni), booAceptado, false));
        EXPECT_TRUE(booAceptado);
        // The old text shows that validation empties the message when nothing is wrong, and does
        // not just leave it alone.
        QString strError = strU("previo");
        EXPECT_EQ(par.booValidarParametros(strError), *c.strError == '\0');
        EXPECT_EQ(strError, strU(c.strError));
    }
    // Validation reports through its text argument and shows no box; telling the user is left to
    // the caller.
    EXPECT_EQ(m_registro->Count(), 0);
}

// Both entries are wrong: FICHEROERRORES is missing and COPIASINTERESADO is not a number. The
// order of the template decides which one is reported.
TEST_F(Parametros, PrimerErrorDetieneLaValidacion) {
    clsGestorParametros par;
    ASSERT_TRUE(par.booCargar_FicConfiguracion(strPlantilla(
        {strU("S|TXT|Parametros|FICHEROERRORES|F_ERRORES|2|||SFC"), kEntradaCopias})));
    bool booAceptado = false;
    ASSERT_TRUE(par.booCargar_FicParametros(strIni({strU("[Parametros]"), strU("COPIASINTERESADO=x")}), booAceptado,
                                            false));
    QString strError;
    EXPECT_FALSE(par.booValidarParametros(strError));
    EXPECT_TRUE(strError.contains(strU("'FICHEROERRORES'")));
}

TEST_F(Parametros, PlantillasRechazadas) {
    struct Caso {
        QStringList lstLineas;
        const char* strTexto;
        const char* strTitulo;
        int lngCargadas;
    };
    // Names are compared trimmed and without case, so " zrm " is the reserved ZRM and "cop_int"
    // repeats COP_INT. In the first case the valid third line is not loaded either, because the
    // load stops at the bad one.
    const Caso kCasos[] = {
        {{kEntradaCopias, strU("N|TXT|Parametros|ZRM| zrm |10||N|TXT"), strU("N|TXT|P|K|OTRO|11|||TXT")},
         "No se puede utilizar ZRM como parametro", "", 1},
        {{kEntradaCopias, strU("N|TXT|Parametros|OTRA|cop_int|7|||TXT")}, "[457]:", "Cargar Configuración", 1},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTexto);
        m_registro->Limpiar();
        clsGestorParametros par;
        EXPECT_FALSE(par.booCargar_FicConfiguracion(strPlantilla(c.lstLineas)));
        ASSERT_EQ(m_registro->Count(), 1);
        // Only the start is compared, as the second case gives just the "[457]:" that opens its
        // text.
        EXPECT_TRUE(m_registro->Ultimo().strTexto.startsWith(strU(c.strTexto))) << m_registro->Ultimo().strTexto.toStdString();
        EXPECT_EQ(m_registro->Ultimo().strTitulo, strU(c.strTitulo));
        // A rejected template is not undone: the entry loaded before the bad line stays in the
        // collection.
        EXPECT_EQ(par.colPlantilla().Count(), c.lngCargadas);
    }
    // A missing template, and blank lines and short lines, which the splitter fills up.
    clsGestorParametros par;
    // The same object fails on a missing file and then loads a good one, so a failed load does not
    // spoil it.
    m_registro->Limpiar();
    EXPECT_FALSE(par.booCargar_FicConfiguracion(m_dir.filePath(strU("NO_ESTA.TXT"))));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Cargar Configuración"));
    m_registro->Limpiar();
    // The lines that are blank or empty are skipped without a box. The remaining one has five
    // fields and is filled up to nine, so later code can ask for the default or the kind of
    // control without checking the count.
    ASSERT_TRUE(par.booCargar_FicConfiguracion(strPlantilla({strU("   "), strU("N|TXT|Parametros|IDIOMA|IDIOMA"), QString()})));
    ASSERT_EQ(par.colPlantilla().Count(), 1);
    EXPECT_EQ(par.colPlantilla().Item(1)->Count(), 9);
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Parametros, ImpresoraPorDefecto) {
    struct Caso {
        const char* strDefecto;
        QStringList lstImpresoras;
        const char* strEsperado;
    };
    // The mark $(printer), in either case, stands for the default printer, here the first of the
    // list, and becomes empty when there is none. Other text is taken as it is, even if no such
    // printer exists.
    const Caso kCasos[] = {
        {"$(printer)", {strU("Laser 1"), strU("PDF")}, "Laser 1"},
        {"$(PRINTER)", {}, ""},
        {"Otra", {}, "Otra"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strDefecto);
        // Puts the printer list of this case in place for the rest of the loop body, so it has to
        // come before the parameters are loaded.
        ayuda_gestor_mi::ImpresorasEnUso impresoras(c.lstImpresoras);
        clsGestorParametros par;
        ASSERT_TRUE(par.booCargar_FicConfiguracion(
            strPlantilla({strU("N|TXT|Parametros|IMPRESORA|IMPRESORA|5||") + strU(c.strDefecto) + strU("|PRI")})));
        bool booAceptado = false;
        ASSERT_TRUE(par.booCargar_FicParametros(strIni({strU("[Parametros]")}), booAceptado, false));
        EXPECT_EQ(par.strParametro(strU("impresora")), strU(c.strEsperado));
    }
}

TEST_F(Parametros, ConsultasPorNombreYContador) {
    clsGestorParametros par;
    // ZRM is refused as a parameter name but allowed as an INI key: the third entry reads that key
    // under the name ZRMTXT, next to the built-in ZRM.
    ASSERT_TRUE(par.booCargar_FicConfiguracion(strPlantilla(
        {strU("N|TXT|Parametros|IDIOMA|IDIOMA|4||C|TXT"), kEntradaCopias, strU("N|TXT|Parametros|ZRM|ZRMTXT|9||X|TXT")})));
    bool booAceptado = false;
    // ZRM comes from its own key, never from the template's entry of that key.
    ASSERT_TRUE(par.booCargar_FicParametros(
        strIni({strU("[Parametros]"), strU("IDIOMA=  e  "), strU("ZRM= s "), strU("COPIASINTERESADO=3")}), booAceptado,
        false));
    EXPECT_EQ(par.strParametro(strU("IDIOMA")), strU("e"));  // as the INI routine gives it
    // The built-in ZRM is trimmed and put in upper case. The declared ZRMTXT, read from the same
    // key, stays "s".
    EXPECT_EQ(par.strParametro(strU(" zrm ")), strU("S"));
    EXPECT_EQ(par.strParametro(strU("ZRMTXT")), strU("s"));
    EXPECT_TRUE(par.BooZrm());
    EXPECT_EQ(par.lngParametro(strU("cop_int")), 3);
    // The argument is the counter in the template's sixth field, not a position: COP_INT is the
    // second entry and answers to 6.
    EXPECT_EQ(par.strParametroCont(6), strU("3"));
    // An unknown counter gives an empty text silently, as the box count shows; an unknown name,
    // further down, brings up a box.
    EXPECT_EQ(par.strParametroCont(99), QString());
    EXPECT_EQ(m_registro->Count(), 0);

    EXPECT_EQ(par.strParametro(strU("NO_DECLARADO")), QString());
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("strParametro"));
    // "e" is not a number, so the answer is 0 with a box. A caller cannot tell this 0 from a real
    // one by the value alone.
    EXPECT_EQ(par.lngParametro(strU("IDIOMA")), 0);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("lngParametro"));

    par.strParametro(strU("IDIOMA"), strU("C"));
    EXPECT_EQ(par.strParametro(strU("IDIOMA")), strU("C"));
    m_registro->Limpiar();
    // Setting an undeclared name shows a box but stores the value all the same, and it can be read
    // back afterwards.
    par.strParametro(strU("NUEVO"), strU("v"));
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro), QStringList{strU("Establecer valor Parámetro")});
    EXPECT_EQ(par.strParametro(strU("NUEVO")), strU("v"));
}

TEST_F(Parametros, SinZrmEnElIniYAntesDeCargar) {
    clsGestorParametros par;
    // Asking before any INI has been read answers false and shows a box. Once one has been read,
    // even a missing file, the same false comes without a box, as the end of the test checks.
    EXPECT_FALSE(par.BooZrm());
    EXPECT_EQ(m_registro->Ultimo().strTexto,
              strU("No se puede recupera Zrm antes de cargar el fichero de parámetros"));
    // The text form of the same parameter is "N" before loading, in line with the false of BooZrm.
    EXPECT_EQ(par.strParametro(strU("ZRM")), strU("N"));
    ASSERT_TRUE(par.booCargar_FicConfiguracion(strPlantilla({kEntradaCopias})));
    bool booAceptado = false;
    // A missing INI is no failure: every value is its default.
    ASSERT_TRUE(par.booCargar_FicParametros(m_dir.filePath(strU("NO_ESTA.INI")), booAceptado, false));
    EXPECT_EQ(par.strParametro(strU("COP_INT")), strU("1"));
    m_registro->Limpiar();
    EXPECT_FALSE(par.BooZrm());
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Parametros, DefectosCambiadosPorElPrograma) {
    clsGestorParametros par;
    ASSERT_TRUE(par.booCargar_FicConfiguracion(strPlantilla(
        {strU("N|TXT|Parametros|FICHERODATOS|F_DATOS|1|||SFC"), strU("S|TXT|Parametros|FICHEROERRORES|F_ERRORES|2|||SFC")})));
    // These calls replace the default held in the template entry, found by name without regard to
    // case. They come after the template is loaded, so the entry exists, and before the INI is
    // read, which is when defaults are applied.
    par.FicheroDatosDefecto(strU("/d/datos.txt"), strU("f_datos"));
    par.FicheroLOGDefecto(strU("/d/errores.txt"), strU("F_ERRORES"));
    EXPECT_EQ(m_registro->Count(), 0);
    par.FicheroLOGDefecto(strU("x"), strU("NO_ESTA"));
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Establecer valor Parámetro"));
    bool booAceptado = false;
    // The INI has the section but neither key, so both values have to come from the changed
    // defaults.
    ASSERT_TRUE(par.booCargar_FicParametros(strIni({strU("[Parametros]")}), booAceptado, false));
    EXPECT_EQ(par.strParametro(strU("F_DATOS")), strU("/d/datos.txt"));
    EXPECT_EQ(par.strParametro(strU("F_ERRORES")), strU("/d/errores.txt"));
}

// With an empty command line the dialog asks; its temporary INI is read whether it was accepted or not.
TEST_F(Parametros, DialogoDesdeLineaDeComandosVacia) {
    // The dialog writes its temporary INI to the program folder, so that folder is pointed at the
    // test's own.
    plataforma::FijarCarpetaPrograma(m_dir.path());
    struct Caso {
        bool booAceptar;
    };
    for (const Caso c : {Caso{false}, Caso{true}}) {
        SCOPED_TRACE(c.booAceptar);
        // An INI from an earlier run, holding "E". Cancelling leaves it untouched and "E" is read;
        // accepting replaces it with the "C" typed below. The value therefore tells which file was
        // read.
        ayuda_gestor_mi::strEscribirLineas(m_dir.path(), strU("~FicPar.ini"),
                                           {strU("[Parametros]"), strU("IDIOMA=E")});
        plataforma::GuionVentanasEnUso guion;
        // The script has to be set before the parameters are loaded, because the dialog opens
        // inside that call and waits for an answer. The text is typed in both cases, so cancelling
        // really has something to discard.
        guion->Actuar([&c](QDialog& p_dlg) {
            p_dlg.findChild<QLineEdit*>(strU("txtEntradaParametro_1"))->setText(strU("C"));
            QTest::mouseClick(p_dlg.findChild<QPushButton*>(c.booAceptar ? strU("cmdAceptar") : strU("cmdCancelar")),
                              Qt::LeftButton);
        });
        clsGestorParametros par;
        ASSERT_TRUE(par.booCargar_FicConfiguracion(strPlantilla({strU("N|TXT|Parametros|IDIOMA|IDIOMA|4||C|TXT")})));
        // Starts as the opposite of what is expected, so a call that left it alone would fail.
        bool booAceptado = !c.booAceptar;
        // True even when the dialog was cancelled: the result says that the values were read, and
        // booAceptado says whether the user agreed. A caller has to look at both.
        EXPECT_TRUE(par.booCargar_FicParametros(QString(), booAceptado, false));
        EXPECT_EQ(booAceptado, c.booAceptar);
        EXPECT_EQ(guion->lstNombres(), QStringList{strU("frmCargarParametros")});
        EXPECT_EQ(par.strParametro(strU("IDIOMA")), c.booAceptar ? strU("C") : strU("E"));
        EXPECT_EQ(plataforma::strRutaLocal(par.strFicheroParametros()), m_dir.filePath(strU("~FicPar.ini")));
    }
    // The setting outlives the test while its folder does not, so it is put back for the tests
    // that follow.
    plataforma::FijarCarpetaPrograma(QString());
}

TEST(FuncModuloImpresion, SepararCampos) {
    struct Caso {
        const char* strLinea;
        qint16 intMinimo;
        QStringList lstCampos;
    };
    // A separator ends a field, so "a||b|" gives "a", an empty one and "b", with nothing after the
    // last bar. Blanks, tabs and line breaks around a field are trimmed. The minimum only adds
    // empty fields: with 5 that line gets two more, while "a|b|c|d" keeps its four with a minimum
    // of 2.
    const Caso kCasos[] = {
        {"a||b|", 2, {strU("a"), QString(), strU("b")}},
        {"a||b|", 5, {strU("a"), QString(), strU("b"), QString(), QString()}},
        {"", 9, QStringList(9, QString())},
        {"", 0, {}},
        {" uno | dos\t |\r\ntres ", 0, {strU("uno"), strU("dos"), strU("tres")}},
        {"a|b|c|d", 2, {strU("a"), strU("b"), strU("c"), strU("d")}},
        {"|", 0, {QString()}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strLinea);
        plataforma::Coleccion<QString> col;
        // Left in on purpose: the expected lists do not contain it, so the splitter must empty the
        // collection before it fills it.
        col.Add(strU("previo"));
        EXPECT_TRUE(FMI::booSepararCampos(strU(c.strLinea), col, strU("|"), c.intMinimo));
        EXPECT_EQ(lstTextos(col), c.lstCampos);
    }
}

TEST(FuncModuloImpresion, LineaDemasiadoLarga) {
    plataforma::RegistroMensajesEnUso registro;
    plataforma::Coleccion<QString> col;
    // 32767 characters, the largest value of a signed 16-bit integer, is the longest line that
    // passes.
    EXPECT_TRUE(FMI::booSepararCampos(QString(32767, QLatin1Char('x')), col, strU("|"), 1));
    EXPECT_EQ(registro->Count(), 0);
    // The line has 2 + 32766 = 32768 characters, one too many. Its long field is shorter than the
    // one accepted above, so the limit applies to the whole line and not to a field.
    EXPECT_FALSE(FMI::booSepararCampos(strU("a|") + QString(32766, QLatin1Char('x')), col, strU("|"), 1));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QString());
    EXPECT_EQ(registro->Ultimo().strTexto, strU("[6]:") + plataforma::strFallo(6));
    // The field found before the failure stays in the collection, so after a false result the
    // contents are partial.
    EXPECT_EQ(lstTextos(col), QStringList{strU("a")});
}

TEST(clsMarcasEspeciales, MarcaEstadistica) {
    struct Caso {
        bool booZrm;
        const char* strTipoOrigen;
        bool booImportado;
        const char* strMarca;
    };
    // Without zrm the mark is "M". With it, origin "C", trimmed and in either case, gives "U" if
    // imported and "V" if not; "I" and an empty origin take the other pair, "W" if imported and
    // "X" if not.
    const Caso kCasos[] = {
        {false, "C", true, "M"}, {true, " c ", true, "U"}, {true, "C", false, "V"},
        {true, "I", true, "W"},  {true, "", false, "X"},
    };
    const gestor_mi::clsMarcasEspeciales marcas;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strMarca);
        EXPECT_EQ(marcas.strMarcaEstadistica(c.booZrm, strU(c.strTipoOrigen), c.booImportado), strU(c.strMarca));
    }
}

}  // namespace

namespace {

// The installed template against the INI the main program writes: a print run and a filing run, which
// writes no copies ("0") and leaves TIPO_CARACTERES to its default.
TEST_F(Parametros, PlantillaInstaladaConElIniDelProgramaPrincipal) {
    // The INI below leaves IMPRESORA empty and the run still gets "Laser 1", so a printer list is
    // needed even though nothing is printed.
    ayuda_gestor_mi::ImpresorasEnUso impresoras(QStringList{strU("Laser 1"), strU("PDF")});
    clsGestorParametros par;
    ASSERT_TRUE(par.booCargar_FicConfiguracion(strU(FICHERO_PAR_ENTRADA)));
    QStringList lstNombres;
    // Item 5 is the parameter name. The list fixes the names and their order, as the program asks
    // for parameters by these names.
    for (const gestor_mi::EntradaPlantilla& e : par.colPlantilla()) lstNombres << *e.Item(5);
    EXPECT_EQ(lstNombres, (QStringList{strU("F_DATOS"), strU("F_ERRORES"), strU("F_INTERNET"), strU("IDIOMA"),
                                       strU("IMPRESORA"), strU("COP_INT"), strU("COP_ADM"), strU("TIPO_ORIGEN"),
                                       strU("TIPO_CARACTERES")}));
    struct Caso {
        const char* strInternet;
        const char* strCopias;
    };
    // Both runs use the same object, so the second also shows that reading an INI replaces the
    // values of the one before. Zero copies pass validation with the installed template.
    for (const Caso& c : {Caso{"", "2"}, Caso{"/tmp/envio.582", "0"}}) {
        SCOPED_TRACE(c.strInternet);
        bool booAceptado = false;
        ASSERT_TRUE(par.booCargar_FicParametros(
            strIni({strU("[Parametros]"), strU("FICHERODATOS=/tmp/datos.txt"), strU("FICHEROERRORES=/tmp/errores.txt"),
                    strU("FICHEROINTERNET=") + strU(c.strInternet), strU("COPIASINTERESADO=") + strU(c.strCopias),
                    strU("COPIASADMINISTRACION=") + strU(c.strCopias), strU("IMPRESORA="), strU("IDIOMA=E"),
                    strU("ZRM=S"), strU("TIPO_ORIGEN=C")}),
            booAceptado, false));
        QString strError;
        EXPECT_TRUE(par.booValidarParametros(strError)) << strError.toStdString();
        QStringList lstValores;
        // Counters 1 to 9 follow the order of the names checked above, so the expected values can
        // be read against that list. The last, "ANSI", is not in the INI and comes from the
        // template.
        for (qint16 i = 1; i <= 9; ++i) lstValores << par.strParametroCont(i);
        EXPECT_EQ(lstValores, (QStringList{strU("/tmp/datos.txt"), strU("/tmp/errores.txt"), strU(c.strInternet),
                                           strU("E"), strU("Laser 1"), strU(c.strCopias), strU(c.strCopias), strU("C"),
                                           strU("ANSI")}));
        EXPECT_TRUE(par.BooZrm());
    }
    // Without the errors file the run cannot report.
    bool booAceptado = false;
    // The object still held an errors file from the previous run. That validation now fails shows
    // that a key missing from the new INI does not keep its old value.
    ASSERT_TRUE(par.booCargar_FicParametros(strIni({strU("[Parametros]")}), booAceptado, false));
    QString strError;
    EXPECT_FALSE(par.booValidarParametros(strError));
    EXPECT_TRUE(strError.contains(strU("'FICHEROERRORES'")));
    EXPECT_EQ(m_registro->Count(), 0);
}

}  // namespace
