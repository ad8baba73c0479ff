/*
 * Checks how record formats are saved, listed and edited through clsProcesadorFicheros, comparing
 * the results as raw bytes, text lines or item names. A test loads formats from a data file or
 * from definition lines in the code, changes or lists them, and in some cases saves them and loads
 * them into a second processor. A RegistroMensajesEnUso collects the messages raised on the way,
 * so it must be created before the calls whose messages are checked, and it is emptied between
 * steps that are counted apart. Saving over a loaded definition is done on a copy in a temporary
 * directory, so the data files stay as the other tests expect them.
 */
#include "plataforma/Mensajes.h"
#include "ayudas_pruebas.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gestor_ficheros;
using pruebas_ficheros::booCargar;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::lstTextos;
using soporte_pruebas::lstTitulos;

namespace {

QString strDato(const char* p_strNombre) {
    // The slash is joined to DIR_DATOS_GUARDAR by literal concatenation, so the build has to
    // define that macro as a quoted string.
    return QStringLiteral(DIR_DATOS_GUARDAR "/") + QString::fromUtf8(p_strNombre);
}

// A field definition keyed by the CPO_ keys, as an editor hands it over.
Mascara datosCampo(const char* p_strNombre, const char* p_strContador = "-", const char* p_strTipo = "TXT",
                   const char* p_strLongitud = "4", const char* p_strDescripcion = "", const char* p_strObjeto = "",
                   const char* p_strPropiedad = "") {
    // Add takes the value first and the key second. Both are strings, so a swapped pair would
    // still compile and the field would be looked up under the wrong key.
    Mascara col;
    col.Add(QString::fromUtf8(p_strContador), QStringLiteral("CPO_CON"));
    col.Add(QString::fromUtf8(p_strNombre), QStringLiteral("CPO_NOM"));
    col.Add(QString::fromUtf8(p_strTipo), QStringLiteral("CPO_TIP"));
    col.Add(QString::fromUtf8(p_strLongitud), QStringLiteral("CPO_LON"));
    col.Add(QString(), QStringLiteral("CPO_CIE"));
    col.Add(QString(), QStringLiteral("CPO_DEF"));
    col.Add(QString::fromUtf8(p_strDescripcion), QStringLiteral("CPO_DES"));
    col.Add(QStringLiteral("N"), QStringLiteral("CPO_OBL"));
    col.Add(QString::fromUtf8(p_strObjeto), QStringLiteral("CPO_OBJ"));
    col.Add(QString::fromUtf8(p_strPropiedad), QStringLiteral("CPO_PRO"));
    col.Add(QString(), QStringLiteral("CPO_VIS"));
    return col;
}

// Keeps the texts in the order of the collection, which lets the tests pick messages by index with
// mid(). Titles are read apart, through lstTitulos.
QStringList lstAvisos(plataforma::RegistroMensajesEnUso& p_registro) {
    QStringList lst;
    for (const plataforma::Mensaje& msg : p_registro->Mensajes()) lst << msg.strTexto;
    return lst;
}

// Reads the keys by position, from 1 to Count(), so a comparison checks the order of the items as
// well as their presence.
QStringList lstNombres(const ClsFormato& p_objFormato) {
    QStringList lst;
    for (int i = 1; i <= p_objFormato.colCampos().Count(); ++i) lst << p_objFormato.colCampos().strClave(i);
    return lst;
}

// Every layout row of every format, as text, with the importable flag of each top-level field.
QStringList lstDisposicion(const clsProcesadorFicheros& p_objProcesador) {
    QStringList lst;
    for (const auto& objFormato : p_objProcesador.colFormatos()) {
        // The length goes in front of the rows, so two layouts with the same rows but another
        // total length still differ.
        lst << objFormato->strNombre() + QStringLiteral(" longitud ") + QString::number(objFormato->lnglongitud());
        ColFilasDatos colFilas;
        objFormato->ObtenerDatosFormato(colFilas);
        for (const auto& colFila : colFilas) {
            QStringList lstFila;
            for (const auto& valor : colFila) lstFila << valor.strTexto();
            lst << lstFila.join(QLatin1Char('|'));
        }
        for (const auto& elemento : objFormato->colCampos()) {
            // The cast gives null for an item that is not a ClsCampo; such an item adds no
            // importable line.
            if (const auto* c = dynamic_cast<const ClsCampo*>(elemento.get()))
                lst << c->strNombreCampo() +
                           (c->booImportable() ? QStringLiteral(" importable") : QStringLiteral(" no importable"));
        }
    }
    return lst;
}

bool booCopiar(const QString& p_strOrigen, const QString& p_strDestino) {
    // QFile::copy refuses to overwrite, so an existing target has to go first. The result of
    // remove is ignored because the target is usually not there yet, and a target that could not
    // be removed makes the copy return false.
    QFile::remove(p_strDestino);
    return QFile::copy(p_strOrigen, p_strDestino);
}

}  // namespace

// --- saving -----------------------------------------------------------------------------------------

TEST(GuardarFormatos, GuardaElFicheroComoElPatronYSeRecargaIgual) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    const QString strFichero = dir.filePath(QStringLiteral("F_GUARDAR.TXT"));
    // The save further down writes back to the file that was loaded, so the test has to load a
    // copy and not the data file itself.
    ASSERT_TRUE(booCopiar(strDato("F_GUARDAR.TXT"), strFichero));
    const QByteArray bytEsperado = bytLeerFichero(strDato("F_GUARDAR_ESPERADO.TXT"));
    // Without this stop, an empty expected file would match a save that wrote nothing.
    ASSERT_FALSE(bytEsperado.isEmpty());

    clsProcesadorFicheros objOriginal;
    ASSERT_TRUE(objOriginal.booTratarFicheroFor(strFichero));
    // Taken before the save, so that the reloaded layout is compared with the one first read and
    // not with anything the save may have touched.
    const QStringList lstOriginal = lstDisposicion(objOriginal);
    ASSERT_TRUE(objOriginal.booFicheroFor_GuardarCambios());
    EXPECT_EQ(bytLeerFichero(strFichero), bytEsperado);
    // These checks pin the pattern file itself: the padded columns, the table line and the line
    // ends. If someone regenerates the pattern from changed output, they fail even though the
    // comparison above passes.
    EXPECT_TRUE(bytEsperado.contains(
        " R01  |  -    | TIPO                            | TXT |     3 | R01    | S | Tipo | S |    |   | \r\n"));
    EXPECT_TRUE(bytEsperado.contains(" R01  | TAB | LINEAS                          |   3 |  2\r\n"));
    // 0xFA and 0xF1 are ú and ñ in one byte, where UTF-8 would need two. The escapes end where
    // they should because the letters after them, m and o, are not hex digits.
    EXPECT_TRUE(bytEsperado.contains("| N\xfamero de a\xf1o |"));  // Windows-1252

    // A second processor starts with no formats, so what it lists can come from the saved file
    // alone.
    clsProcesadorFicheros objRecargado;
    ASSERT_TRUE(objRecargado.booFormatos_Cargar(strFichero));
    EXPECT_EQ(lstDisposicion(objRecargado), lstOriginal);
    // Both values of the flag are looked for, since two lists that agreed on a wrong flag would
    // still compare equal.
    EXPECT_TRUE(lstOriginal.contains(QStringLiteral("OCULTO no importable")));
    EXPECT_TRUE(lstOriginal.contains(QStringLiteral("RELLENO no importable")));
    EXPECT_TRUE(lstOriginal.contains(QStringLiteral("NIF importable")));

    // Another name, and a second save of what was read back, give the same bytes.
    const QString strOtro = dir.filePath(QStringLiteral("otro.txt"));
    ASSERT_TRUE(objRecargado.booFicheroFor_Guardar(strOtro));
    EXPECT_EQ(bytLeerFichero(strOtro), bytEsperado);
    // The registry has been open since the start, so this covers both loads and both saves. On
    // failure the collected texts are printed.
    EXPECT_EQ(registro->Count(), 0) << lstAvisos(registro).join(QLatin1Char('\n')).toStdString();
}

TEST(GuardarFormatos, UnCampoInvalidoImpideGuardarYDejaElFichero) {
    struct Caso {
        const char* strCaso;
        Mascara datos;
        const char* strCampo;  // the field changed; empty: a placeholder is inserted before TOTAL
        const char* strAviso;
    };
    // The lowest length allowed depends on the type: 0 is refused for NUM+- with a minimum of 2,
    // and for TXT with a message that it cannot be 0. An object name without its property is
    // refused too, and so is a placeholder that was never given a name.
    const Caso kCasos[] = {
        {"longitud 0", datosCampo("TOTAL", "22", "NUM+-", "0"), "TOTAL",
         "CPO_LON - La longitud del campo no puede ser inferior a 2"},
        {"longitud 0 de texto", datosCampo("TOTAL", "22", "TXT", "0"), "TOTAL",
         "CPO_LON - La longitud de un campo no puede ser 0"},
        {"objeto sin propiedad", datosCampo("TOTAL", "22", "TXT", "6", "", "DEC582", ""), "TOTAL",
         "CPO_PRO - Falta Dato Obligatorio"},
        {"marcador sin rellenar", Mascara(), "", "CPO_NOM - Falta Dato Obligatorio"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strCaso);
        // Declared inside the loop so that each case gets its own empty directory; the file
        // listing at the end relies on that.
        QTemporaryDir dir;
        const QString strFichero = dir.filePath(QStringLiteral("F_GUARDAR.TXT"));
        ASSERT_TRUE(booCopiar(strDato("F_GUARDAR.TXT"), strFichero));
        const QByteArray bytAntes = bytLeerFichero(strFichero);
        clsProcesadorFicheros objProcesador;
        ASSERT_TRUE(objProcesador.booFormatos_Cargar(strFichero));
        // Looks at the first character: an empty name selects the placeholder case. The edit with
        // invalid values is expected to succeed, because the values are checked when saving and
        // not when the field is changed.
        if (*c.strCampo)
            ASSERT_TRUE(
                objProcesador.booABM_Campo(QStringLiteral("R02"), QString::fromUtf8(c.strCampo), c.datos, false));
        else
            objProcesador.InsertarCampoVacio(QStringLiteral("R02"), QStringLiteral("TOTAL"));

        // Opened after the load and the edit, so the single message expected below has to come
        // from the save.
        plataforma::RegistroMensajesEnUso registro;
        EXPECT_FALSE(objProcesador.booFicheroFor_GuardarCambios());
        EXPECT_EQ(lstAvisos(registro), QStringList{QString::fromUtf8(c.strAviso)});
        EXPECT_EQ(lstTitulos(registro), QStringList{QStringLiteral("Campo")});
        // A refused save must leave the bytes on disk as they were, so the check of the fields has
        // to come before the file is overwritten.
        EXPECT_EQ(bytLeerFichero(strFichero), bytAntes);
        // The directory must hold the one original file; a save that left a temporary or backup
        // file beside it would fail here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("F_GUARDAR.TXT")});
    }
}

TEST(GuardarFormatos, SinCargaOSinNombreSeAvisaYNoSeGuarda) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    clsProcesadorFicheros objProcesador;
    EXPECT_FALSE(objProcesador.booFicheroFor_GuardarCambios());
    // A failed load forgets the file of the one before.
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(strDato("F_GUARDAR.TXT")));
    EXPECT_FALSE(objProcesador.booFormatos_Cargar(dir.filePath(QStringLiteral("no_existe.txt"))));
    EXPECT_FALSE(objProcesador.booFicheroFor_GuardarCambios());
    // Unlike booFicheroFor_GuardarCambios, this call is handed the name, so an empty one gives a
    // message about opening the file and not the one about a missing load.
    EXPECT_FALSE(objProcesador.booFicheroFor_Guardar(QString()));
    const QString strSinCarga =
        QStringLiteral("No se pueden guardar los cambios si no se ha cargado previamente el formato");
    // The text at index 1, between the two groups compared, is left open. Since mid(2) must hold
    // exactly two entries, the total is still pinned at four messages.
    EXPECT_EQ(lstAvisos(registro).mid(0, 1), QStringList{strSinCarga});
    EXPECT_EQ(lstAvisos(registro).mid(2),
              (QStringList{strSinCarga, QStringLiteral("No se pueden abrir el fichero ' ' nombre Vacío")}));
    EXPECT_EQ(lstTitulos(registro).mid(2),
              (QStringList{QStringLiteral("Guardar Cambios"), QStringLiteral("Guardar Cambios")}));

    // A registry without formats writes an empty file over the old one.
    const QString strFichero = dir.filePath(QStringLiteral("vacio.txt"));
    ASSERT_TRUE(booCopiar(strDato("F_GUARDAR.TXT"), strFichero));
    // Never loaded anything, yet the save succeeds: booFormatos_Guardar gets its target as an
    // argument and does not need a loaded file name.
    clsProcesadorFicheros objVacio;
    EXPECT_TRUE(objVacio.booFormatos_Guardar(strFichero));
    // Tells an emptied file from a deleted one, which the byte comparison alone might not do.
    EXPECT_TRUE(QFile::exists(strFichero));
    EXPECT_EQ(bytLeerFichero(strFichero), QByteArray());
}

TEST(GuardarFormatos, OtroSeparadorUneLasColumnas) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(booCargar(
        objProcesador, {"A|1234567|NOMBRE_LARGO_DE_MAS_DE_TREINTA_Y_DOS_LETRAS|TXT|12|ABCDEFGHI||Descripción|S|O|P|"}));
    QTemporaryDir dir;
    const QString strFichero = dir.filePath(QStringLiteral("sep.txt"));
    // Set after loading, so the definition line is still split at '|' and the new separator shows
    // in the output alone.
    objProcesador.strSeparador(QStringLiteral(";"));
    // The output opens with a line holding one blank, ahead of the format's fields. The counter
    // 1234567 comes out as 12345 in its 5 places, while the name of 43 letters runs past its 32
    // places and pushes the rest of the line to the right.
    ASSERT_TRUE(objProcesador.booFormatos_Guardar(strFichero));
    // Texts are never cut; a number wider than its column keeps its first digits.
    EXPECT_EQ(
        bytLeerFichero(strFichero),
        QByteArray(" \r\n A    ; 12345 ; NOMBRE_LARGO_DE_MAS_DE_TREINTA_Y_DOS_LETRAS; TXT ;    12 ; ABCDEFGHI;   ;"
                   " Descripci\xf3n ; S ; O  ; P ; \r\n"));
}

// --- the field's lines ------------------------------------------------------------------------------

TEST(ListadosCampo, LineasDeCadaForma) {
    // The three fields cover the variants: no counter and a short text, a counter with object and
    // property, and values too wide for their columns. Their lengths 3, 9 and 12 place them at 1
    // to 3, 4 to 12 and 13 to 24, the start and end shown in the report lines.
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(booCargar(objProcesador, {
                                             "F|-|TIPO|TXT|3|R01|S|Tipo|S|||",
                                             "F|9|C3|CENT3+-|9|||Importe con señal||DEC582|C3|",
                                             "F|123456|LARGO|TXT|12|ABCDEFGHIJKL|||||",
                                         }));
    // Item counts from 1 and gives a pointer to the element, hence the dereference. The load
    // asserted above guarantees that there is a first format.
    const auto objFormato = *objProcesador.colFormatos().Item(1);
    const auto tipo = objFormato->objCampo(QStringLiteral("TIPO"));
    const auto c3 = objFormato->objCampo(QStringLiteral("C3"));
    const auto largo = objFormato->objCampo(QStringLiteral("LARGO"));

    struct Caso {
        std::shared_ptr<ClsCampo> campo;
        int intNumero;
        QString strResumen, strInforme, strGrid, strDefinicion;
    };
    // LARGO shows how the listings differ on wide values. Its counter 123456 is cut to 123 in the
    // summary and to 12345 in the report and the definition line, but stays whole in the grid.
    // ABCDEFGHIJKL is cut to 6 letters in the summary and 10 in the report, and stays whole in the
    // grid and the definition line.
    const Caso kCasos[] = {
        {tipo, 1,
         QStringLiteral("0  TIPO              T 3 0  R01   Tipo                            ") +
             QString(33, QLatin1Char(' ')),
         QStringLiteral("    1     1     3     3       TXT  R01       TIPO") + QString(36, QLatin1Char(' ')),
         QStringLiteral("-\tTIPO\tTXT\t3\tR01\tS\tTipo\tS\t\t\t"),
         QStringLiteral(" F    |  -    | TIPO") + QString(28, QLatin1Char(' ')) +
             QStringLiteral("| TXT |     3 | R01    | S | Tipo | S |    |   | ")},
        {c3, 2,
         QStringLiteral(
             "9  C3                C 9 9        Importe con señal               DEC582         C3                "),
         QStringLiteral("    2     4    12     9     9 CENT3") + c3->strValorDefecto().leftJustified(10) +
             QStringLiteral("C3") + QString(38, QLatin1Char(' ')),
         QStringLiteral("9\tC3\tCENT3+-\t9\t\t \tImporte con señal\t \tDEC582\tC3\t"),
         QStringLiteral(" F    |     9 | C3") + QString(30, QLatin1Char(' ')) +
             QStringLiteral("| CENT3+-|     9 |        |   | Importe con señal |   | DEC582 | C3| ")},
        {largo, 3, QStringLiteral("123LARGO             T 12123ABCDEF") + QString(65, QLatin1Char(' ')),
         QStringLiteral("    3    13    24    12 12345 TXT  ABCDEFGHIJLARGO") + QString(35, QLatin1Char(' ')),
         QStringLiteral("123456\tLARGO\tTXT\t12\tABCDEFGHIJKL\t \t\t \t\t\t"),
         QStringLiteral(" F    | 12345 | LARGO") + QString(27, QLatin1Char(' ')) +
             QStringLiteral("| TXT |    12 | ABCDEFGHIJKL|   |    |   |    |   | ")},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.campo->strNombreCampo().toStdString());
        EXPECT_EQ(c.campo->strResumenPropiedades(), c.strResumen);
        // Measures the expected text, which the line above has just compared with the real one. It
        // pins the width at 99 and shows a miscounted padding in the table of cases.
        EXPECT_EQ(c.strResumen.size(), 99);
        ColTextos colLineas;
        c.campo->ObtenerInforme(0, colLineas, c.intNumero);
        EXPECT_EQ(lstTextos(colLineas), QStringList{c.strInforme});
        EXPECT_EQ(c.strInforme.size(), 85);
        // The collection is shared by the three listings and must be emptied between them, because
        // each comparison expects exactly one line.
        colLineas.Clear();
        // The grid line is joined with tabs and not padded. A default or mandatory flag that was
        // not given appears as one blank, not as an empty column.
        c.campo->PropiedadesGrid(colLineas);
        EXPECT_EQ(lstTextos(colLineas), QStringList{c.strGrid});
        colLineas.Clear();
        EXPECT_TRUE(c.campo->booFicheroFormato(QStringLiteral("F"), QStringLiteral("|"), colLineas));
        EXPECT_EQ(lstTextos(colLineas), QStringList{c.strDefinicion});
    }

    Mascara colDefinicion;
    colDefinicion.Add(QStringLiteral("resto"));
    // "resto" was added beforehand and is missing from the expected list, so ColPropiedades has to
    // empty the collection before filling it. That also lets the same collection be used for c3
    // below.
    tipo->ColPropiedades(colDefinicion);
    EXPECT_EQ(pruebas_ficheros::lstClaves(colDefinicion),
              (QStringList{QStringLiteral("CPO_CON=-"), QStringLiteral("CPO_NOM=TIPO"), QStringLiteral("CPO_TIP=TXT"),
                           QStringLiteral("CPO_LON=3"), QStringLiteral("CPO_CIE=R01"), QStringLiteral("CPO_DEF=S"),
                           QStringLiteral("CPO_DES=Tipo"), QStringLiteral("CPO_OBL=S"), QStringLiteral("CPO_PRO="),
                           QStringLiteral("CPO_OBJ=")}));
    c3->ColPropiedades(colDefinicion);
    EXPECT_EQ(*colDefinicion.Item(QStringLiteral("CPO_CON")), QStringLiteral("9"));
    // The definition of C3 leaves both flags out. Here the default flag comes back empty but the
    // mandatory one as N, whereas the grid shows a blank for both.
    EXPECT_EQ(*colDefinicion.Item(QStringLiteral("CPO_DEF")), QString());
    EXPECT_EQ(*colDefinicion.Item(QStringLiteral("CPO_OBL")), QStringLiteral("N"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST(ListadosCampo, AtributosDelVisor) {
    struct Caso {
        const char* strVisor;
        QStringList lstAtributos;
        bool booImportable;
        int intAvisos;
    };
    // An attribute counts when a comma follows it, so "OCULTO" alone gives none and the field
    // stays importable. Empty or blank pieces are skipped and names are turned to upper case. A
    // repeated name is kept once and raises a message. LECTURA is listed but does not stop the
    // import, unlike the hiding names and FILLER.
    const Caso kCasos[] = {
        {"OCULTO", {}, true, 0},
        {"OCULTO,", {QStringLiteral("OCULTO")}, false, 0},
        {",,OCULTO,", {QStringLiteral("OCULTO")}, false, 0},
        {"importacion_oculto, ,x,", {QStringLiteral("IMPORTACION_OCULTO"), QStringLiteral("X")}, false, 0},
        {"FILLER,FILLER,", {QStringLiteral("FILLER")}, false, 1},
        {"LECTURA,", {QStringLiteral("LECTURA")}, true, 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strVisor);
        plataforma::RegistroMensajesEnUso registro;
        clsProcesadorFicheros objProcesador;
        // Seven separators after the length put the text in the twelfth column. The blank before
        // it has to be trimmed, or " OCULTO" would not match. The named QByteArray keeps the
        // memory alive while booCargar reads the pointer.
        const QByteArray bytLinea = QByteArray("F|-|CAMPO|TXT|1||||||| ") + c.strVisor;
        ASSERT_TRUE(booCargar(objProcesador, {bytLinea.constData()}));
        const auto campo = (*objProcesador.colFormatos().Item(1))->objCampo(QStringLiteral("CAMPO"));
        ColTextos colAtributos;
        campo->ObtenerAtributosTipoVisor(colAtributos);
        EXPECT_EQ(lstTextos(colAtributos), c.lstAtributos);
        for (const QString& strAtributo : c.lstAtributos)
            EXPECT_TRUE(ClsCampo::booTieneAtributo(colAtributos, strAtributo));
        EXPECT_FALSE(ClsCampo::booTieneAtributo(colAtributos, QStringLiteral("OTRO")));
        // Drops what the calls above may have raised, so that the count belongs to booImportable.
        // For the repeated FILLER the title shows that it gathers the attributes again itself.
        registro->Limpiar();
        EXPECT_EQ(campo->booImportable(), c.booImportable);
        EXPECT_EQ(registro->Count(), c.intAvisos);
        // The last message is read only if one is expected, as the registry is empty in the other
        // cases.
        if (c.intAvisos) {
            EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Obtener Atributos Tipo Visor"));
        }
    }
}

// --- the format's listings --------------------------------------------------------------------------

TEST(ListadosFormato, ResumenHastaLaPrimeraTablaEInforme) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(strDato("F_GUARDAR.TXT")));
    const auto r01 = *objProcesador.colFormatos().Item(QStringLiteral("R01"));
    const QString strRaya(100, QLatin1Char('-'));

    ColTextos colResumen;
    // An entry put in beforehand shows that ObtenerResumen adds to the collection and does not
    // empty it; callers have to clear it themselves.
    colResumen.Add(QStringLiteral("antes"));
    r01->ObtenerResumen(colResumen);
    const QStringList lstResumen = lstTextos(colResumen);
    ASSERT_EQ(lstResumen.size(), 1 + 3 + 16);  // kept, heading, the fields before LINEAS
    EXPECT_EQ(lstResumen.mid(0, 4),
              (QStringList{QStringLiteral("antes"), strRaya, QStringLiteral("    Formato: R01"), strRaya}));
    // The format reuses the field's own summary line and indents it by four blanks.
    EXPECT_EQ(lstResumen[4], QStringLiteral("    ") + r01->objCampo(QStringLiteral("TIPO"))->strResumenPropiedades());
    EXPECT_TRUE(lstResumen.last().startsWith(QStringLiteral("    0  OCULTO")));

    ColTextos colInforme;
    r01->ObtenerInforme(colInforme);
    const QStringList lstInforme = lstTextos(colInforme);
    // Unlike the summary, the report goes on past the table: 3 heading lines, 16 for the fields
    // before it, 7 more from there on, and the blank line and length line that close it make 28.
    ASSERT_EQ(lstInforme.size(), 3 + 16 + 6 + 1 + 2);
    EXPECT_EQ(lstInforme.mid(lstInforme.size() - 2),
              (QStringList{QString(), QStringLiteral("    Formato: R01  tiene longitud de Registro ") +
                                          QString::number(r01->lnglongitud())}));

    // A format without items: the summary and the report hold their frame only.
    ASSERT_TRUE(objProcesador.booAgregarFormato(QStringLiteral("VACIO")));
    const auto vacio = *objProcesador.colFormatos().Item(QStringLiteral("VACIO"));
    // Needed because the listing adds to what is there; the lines of R01 would otherwise stand in
    // front.
    colResumen.Clear();
    vacio->ObtenerResumen(colResumen);
    EXPECT_EQ(lstTextos(colResumen), (QStringList{strRaya, QStringLiteral("    Formato: VACIO"), strRaya}));
    colInforme.Clear();
    vacio->ObtenerInforme(colInforme);
    EXPECT_EQ(lstTextos(colInforme), (QStringList{strRaya, QStringLiteral("    Formato: VACIO"), strRaya, QString(),
                                                  QStringLiteral("    Formato: VACIO  tiene longitud de Registro 0")}));
    EXPECT_EQ(registro->Count(), 0);
}

// --- editing ----------------------------------------------------------------------------------------

TEST(EdicionFormatos, MarcadorVacioYBorrado) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(strDato("F_GUARDAR.TXT")));
    const auto r02 = *objProcesador.colFormatos().Item(QStringLiteral("R02"));

    // Before any placeholder an empty name is no item at all.
    EXPECT_FALSE(objProcesador.booABM_Campo(QStringLiteral("R02"), QString(), Mascara(), true));
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("No existe ' ' en la Colección de Formato"));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Error del Campo"));

    registro->Limpiar();
    // The name is given in lower case and still finds TOTAL. The placeholder goes in front of that
    // item under the key CPO_KKK.
    objProcesador.InsertarCampoVacio(QStringLiteral("R02"), QStringLiteral("total"));
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_EQ(lstNombres(*r02),
              (QStringList{QStringLiteral("TIPO"), QStringLiteral("CPO_KKK"), QStringLiteral("TOTAL")}));
    EXPECT_EQ(r02->intCamposVacios(), 1);

    // A second one is refused, and counted all the same; so is one before an item that is not there.
    objProcesador.InsertarCampoVacio(QStringLiteral("R02"), QStringLiteral("TIPO"));
    objProcesador.InsertarCampoVacio(QStringLiteral("R02"), QStringLiteral("NINGUNO"));
    // The fill constructor gives two equal texts. The unknown NINGUNO gets the same message as
    // TIPO, so an existing placeholder is reported in preference to a missing item.
    EXPECT_EQ(lstAvisos(registro), QStringList(2, QStringLiteral("No puede insertar dos Campos vacíos a la vez")));
    EXPECT_EQ(lstTitulos(registro), QStringList(2, QStringLiteral("Agregar Vacío")));
    EXPECT_EQ(lstNombres(*r02),
              (QStringList{QStringLiteral("TIPO"), QStringLiteral("CPO_KKK"), QStringLiteral("TOTAL")}));
    // One insertion and two refusals make 3, so this number counts attempts and cannot be read as
    // the number of placeholders in the format.
    EXPECT_EQ(r02->intCamposVacios(), 3);

    // Defining the placeholder puts the new field in its place.
    registro->Limpiar();
    // The last argument chooses the action: true deletes, and the definition passed is then empty;
    // false adds or changes with the definition given.
    EXPECT_TRUE(
        objProcesador.booABM_Campo(QStringLiteral("R02"), QStringLiteral("CPO_KKK"), datosCampo("NUEVO", "30"), false));
    EXPECT_EQ(lstNombres(*r02),
              (QStringList{QStringLiteral("TIPO"), QStringLiteral("NUEVO"), QStringLiteral("TOTAL")}));
    EXPECT_EQ(registro->Count(), 0);

    // Now an empty name means the placeholder, which is gone.
    EXPECT_FALSE(objProcesador.booABM_Campo(QStringLiteral("R02"), QString(), Mascara(), true));
    EXPECT_EQ(lstAvisos(registro), QStringList{QStringLiteral("No existe ' CPO_KKK' en la Colección de Formato")});

    EXPECT_TRUE(objProcesador.booABM_Campo(QStringLiteral("R02"), QStringLiteral("nuevo"), Mascara(), true));
    EXPECT_EQ(lstNombres(*r02), (QStringList{QStringLiteral("TIPO"), QStringLiteral("TOTAL")}));
    // A table goes whole.
    const auto r01 = *objProcesador.colFormatos().Item(QStringLiteral("R01"));
    // A table is deleted by its name through the same call as a field. r01 was taken before the
    // deletion and still sees the change, as it refers to the processor's own format.
    EXPECT_TRUE(objProcesador.booABM_Campo(QStringLiteral("R01"), QStringLiteral("LINEAS"), Mascara(), true));
    EXPECT_FALSE(r01->booTieneTabla());

    // A format that is not there.
    registro->Limpiar();
    EXPECT_FALSE(objProcesador.booABM_Campo(QStringLiteral("R09"), QStringLiteral("TIPO"), Mascara(), true));
    objProcesador.InsertarCampoVacio(QStringLiteral("R09"), QStringLiteral("TIPO"));
    const QString strNoEsta = QStringLiteral("No se encuentra el formato 'R09'");
    // Two calls leave three messages. The middle one is checked by its title further down, while
    // its text is not compared.
    EXPECT_EQ(lstAvisos(registro).mid(0, 1), QStringList{strNoEsta});
    EXPECT_EQ(lstAvisos(registro).mid(2), QStringList{strNoEsta});
    EXPECT_EQ(lstTitulos(registro), (QStringList{QString(), QStringLiteral("Insertar Campo Vacio"), QString()}));
}

TEST(EdicionFormatos, CambiarRenombrarYAgregarCampos) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    const QString strFichero = dir.filePath(QStringLiteral("F_GUARDAR.TXT"));
    ASSERT_TRUE(booCopiar(strDato("F_GUARDAR.TXT"), strFichero));
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(strFichero));
    const auto r02 = *objProcesador.colFormatos().Item(QStringLiteral("R02"));
    // Positions start at 1, so TOTAL follows the three places of TIPO at 4. This is the reference
    // for the positions checked after the edits.
    ASSERT_EQ(r02->objCampo(QStringLiteral("TOTAL"))->lngPosicionInicial(0), 4);

    // The same name: changed in place, where it was.
    EXPECT_TRUE(objProcesador.booABM_Campo(QStringLiteral("R02"), QStringLiteral("total"),
                                           datosCampo("Total", "23", "NUM+-", "8", "Total del año"), false));
    // Looked up after the change, so the values come from the field that is now in the format.
    const auto total = r02->objCampo(QStringLiteral("TOTAL"));
    EXPECT_EQ(total->intLongCampo(), 8);
    EXPECT_EQ(total->lngContador(), 23);
    EXPECT_EQ(total->strCampoDescripcion(), QStringLiteral("Total del año"));
    EXPECT_EQ(lstNombres(*r02), (QStringList{QStringLiteral("TIPO"), QStringLiteral("TOTAL")}));

    // A rename: the new field stands where the old one stood; it has no position until a reload.
    EXPECT_TRUE(objProcesador.booABM_Campo(QStringLiteral("R02"), QStringLiteral("TIPO"),
                                           datosCampo("CLASE", "-", "TXT", "3"), false));
    EXPECT_EQ(lstNombres(*r02), (QStringList{QStringLiteral("CLASE"), QStringLiteral("TOTAL")}));
    EXPECT_EQ(r02->objCampo(QStringLiteral("CLASE"))->lngPosicionInicial(0), 0);
    // Edits do not lay the format out again: TOTAL keeps the position it got when loading, even
    // though the field before it was replaced.
    EXPECT_EQ(r02->objCampo(QStringLiteral("TOTAL"))->lngPosicionInicial(0), 4);
    EXPECT_EQ(registro->Count(), 0);

    // A rename to a name in use fails when adding, and the old field stays.
    EXPECT_FALSE(
        objProcesador.booABM_Campo(QStringLiteral("R02"), QStringLiteral("CLASE"), datosCampo("TOTAL"), false));
    EXPECT_EQ(lstTitulos(registro), QStringList{QStringLiteral("Agregar Campo")});
    EXPECT_EQ(lstNombres(*r02), (QStringList{QStringLiteral("CLASE"), QStringLiteral("TOTAL")}));
    // Changing a field that is not there.
    registro->Limpiar();
    EXPECT_FALSE(objProcesador.booABM_Campo(QStringLiteral("R02"), QStringLiteral("OTRO"), datosCampo("otro"), false));
    EXPECT_EQ(lstTitulos(registro), QStringList{QStringLiteral("Modificar Campo")});

    // No name: appended at the end; a name in use is refused.
    registro->Limpiar();
    EXPECT_TRUE(
        objProcesador.booABM_Campo(QStringLiteral("r02"), QString(), datosCampo("FIN", "24", "NUM", "2"), false));
    // "fin" meets the FIN just added, since names are compared without regard to case. The refused
    // call leaves the list of names as it was.
    EXPECT_FALSE(objProcesador.booABM_Campo(QStringLiteral("R02"), QString(), datosCampo("fin"), false));
    EXPECT_EQ(lstTitulos(registro), QStringList{QStringLiteral("Agregar Campo")});
    EXPECT_EQ(lstNombres(*r02), (QStringList{QStringLiteral("CLASE"), QStringLiteral("TOTAL"), QStringLiteral("FIN")}));

    // Saving and loading again lays the edited format out anew.
    registro->Limpiar();
    // Writes over the copy loaded at the start. The edited fields have to pass the checks made
    // when saving, so this also shows that the definitions used above are complete.
    ASSERT_TRUE(objProcesador.booFicheroFor_GuardarCambios());
    clsProcesadorFicheros objRecargado;
    ASSERT_TRUE(objRecargado.booFormatos_Cargar(strFichero));
    const auto r02Nuevo = *objRecargado.colFormatos().Item(QStringLiteral("R02"));
    EXPECT_EQ(lstNombres(*r02Nuevo),
              (QStringList{QStringLiteral("CLASE"), QStringLiteral("TOTAL"), QStringLiteral("FIN")}));
    EXPECT_EQ(r02Nuevo->objCampo(QStringLiteral("TOTAL"))->lngPosicionInicial(0), 4);
    // The lengths are 3, 8 and 2. CLASE takes 1 to 3, TOTAL starts at 4, FIN at 4 + 8 = 12, and
    // the record ends at 13. CLASE had no position before the reload.
    EXPECT_EQ(r02Nuevo->objCampo(QStringLiteral("FIN"))->lngPosicionInicial(0), 12);
    EXPECT_EQ(r02Nuevo->lnglongitud(), 13);
    EXPECT_EQ(r02Nuevo->objCampo(QStringLiteral("TOTAL"))->strCampoDescripcion(), QStringLiteral("Total del año"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST(EdicionFormatos, AgregarRenombrarYBorrarFormatos) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(strDato("F_GUARDAR.TXT")));

    // Blanks and case are ignored, so "r01 " is the R01 already loaded.
    EXPECT_FALSE(objProcesador.booAgregarFormato(QStringLiteral("r01 ")));
    EXPECT_EQ(lstAvisos(registro), QStringList{QStringLiteral("Ya hay un formato con el mismo código")});
    EXPECT_EQ(lstTitulos(registro), QStringList{QStringLiteral("Error del Formato")});

    // The first format renamed stays first.
    registro->Limpiar();
    const auto r01 = *objProcesador.colFormatos().Item(QStringLiteral("R01"));
    EXPECT_TRUE(objProcesador.booModificarFormato(QStringLiteral("r01"), QStringLiteral(" r05 ")));
    // A rename keeps the place in the collection. If it were done as a deletion and an addition at
    // the end, R02 would come first here.
    EXPECT_EQ(objProcesador.strNombreFormato(1), QStringLiteral("R05"));
    EXPECT_EQ(objProcesador.strNombreFormato(2), QStringLiteral("R02"));
    // The format object survives the rename and carries the new name, while a lookup by the old
    // key gives null.
    EXPECT_EQ(r01->strNombre(), QStringLiteral("R05"));
    EXPECT_EQ(objProcesador.colFormatos().Item(QStringLiteral("R01")), nullptr);
    EXPECT_EQ(registro->Count(), 0);

    // To a name in use, its own included: nothing changes.
    const struct { const char* strNuevo; } kTomados[] = {{"r02"}, {"R05"}};
    for (const auto& c : kTomados) {
        SCOPED_TRACE(c.strNuevo);
        registro->Limpiar();
        EXPECT_FALSE(objProcesador.booModificarFormato(QStringLiteral("R05"), QString::fromUtf8(c.strNuevo)));
        EXPECT_EQ(lstTitulos(registro),
                  (QStringList{QStringLiteral("Modificar Formato"), QStringLiteral("Error del Formato")}));
        // The message repeats the new name as it was passed, "r02" in lower case, although the
        // comparison ignores case.
        EXPECT_EQ(registro->Ultimo().strTexto,
                  QStringLiteral("El Formato ") + QString::fromUtf8(c.strNuevo) + QStringLiteral(" definido existe"));
        EXPECT_EQ(objProcesador.strNombreFormato(1), QStringLiteral("R05"));
        EXPECT_EQ(objProcesador.strNombreFormato(2), QStringLiteral("R02"));
        // A refused rename must neither drop the old entry nor add a second one, so the count is
        // checked along with both names.
        EXPECT_EQ(objProcesador.colFormatos().Count(), 2);
        EXPECT_EQ(r01->strNombre(), QStringLiteral("R05"));
    }
    // A format that is not there, and a name that is empty.
    registro->Limpiar();
    EXPECT_FALSE(objProcesador.booModificarFormato(QStringLiteral("R09"), QStringLiteral("R10")));
    EXPECT_FALSE(objProcesador.booModificarFormato(QStringLiteral("R05"), QStringLiteral("  ")));
    EXPECT_EQ(lstTitulos(registro),
              (QStringList{QStringLiteral("Modificar Formato"), QStringLiteral("Modificar Formato")}));
    EXPECT_EQ(objProcesador.strNombreFormato(1), QStringLiteral("R05"));

    registro->Limpiar();
    EXPECT_FALSE(objProcesador.booBorrarFormato(QStringLiteral("R09")));
    EXPECT_EQ(lstAvisos(registro), QStringList{QStringLiteral("No existe R09' en la Colección de Formatos")});
    EXPECT_EQ(lstTitulos(registro), QStringList{QStringLiteral("Error del Formato")});
    EXPECT_EQ(objProcesador.colFormatos().Count(), 2);
    // After the deletion the remaining format moves up: R02 was at position 2 and is found at 1
    // from here on. A position kept from before no longer fits.
    EXPECT_TRUE(objProcesador.booBorrarFormato(QStringLiteral("r05")));
    EXPECT_EQ(objProcesador.colFormatos().Count(), 1);
    EXPECT_EQ(objProcesador.strNombreFormato(1), QStringLiteral("R02"));
}

namespace {

// A split definition line, by column position, padded to 14 columns.
Mascara mascaraColumnas(const char* p_strLinea) {
    Mascara col;
    // split keeps empty parts, so an empty column still holds its place. "F|4|D|TXT|1" gives 5
    // entries and the loop below adds 9 empty ones. They are added without a key and are found by
    // position.
    for (const QString& str : QString::fromUtf8(p_strLinea).split(QLatin1Char('|'))) col.Add(str);
    while (col.Count() < 14) col.Add(QString());
    return col;
}

}  // namespace

TEST(EdicionFormatos, CamposDeTablaPorElFormato) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    // The TAB line gives 2 repetitions of 3 fields, and the three lines after it become the fields
    // of the table, not of the format.
    ASSERT_TRUE(booCargar(objProcesador, {"F|-|TIPO|TXT|1|F|S||||", "F|TAB|T|2|3", "F|1|A|TXT|1|||||",
                                          "F|2|B|TXT|1|||||", "F|3|C|TXT|1|||||"}));
    const auto objFormato = *objProcesador.colFormatos().Item(1);
    const auto objTablaT = objFormato->objTabla(QStringLiteral("T"));
    ASSERT_TRUE(objTablaT);
    EXPECT_EQ(objTablaT->lngCampos(), 3);
    // TIPO takes 1 place, and the table takes 2 times its three fields of 1 place each, which
    // makes 7.
    EXPECT_EQ(objFormato->lnglongitud(), 1 + 2 * 3);
    ColTextos colLineas;
    ASSERT_TRUE(objFormato->booFicheroFormato(QStringLiteral("|"), colLineas));
    EXPECT_EQ(lstTextos(colLineas).mid(0, 3),
              (QStringList{
                  QStringLiteral(" "),
                  QStringLiteral(" F    |  -    | TIPO") + QString(28, QLatin1Char(' ')) +
                      QStringLiteral("| TXT |     1 | F      | S |    |   |    |   | "),
                  QStringLiteral(" F    | TAB | T") + QString(31, QLatin1Char(' ')) + QStringLiteral("|   2 |  3")}));
    // The leading blank line, TIPO, the table line and the three fields. The fields of the table
    // are written once, not once per repetition; otherwise there would be 9 lines.
    EXPECT_EQ(colLineas.Count(), 6);

    // A table that has all its fields refuses another; a name that is no table of the format is refused.
    qint16 intRestantes = 9;
    objFormato->AgregarCampoTabla(QStringLiteral("t"), mascaraColumnas("F|4|D|TXT|1"), intRestantes);
    // The count is passed by reference and comes back as 0 from a table that is already full,
    // whatever it held before; 9 is there to show the change.
    EXPECT_EQ(intRestantes, 0);
    objFormato->AgregarCampoTabla(QStringLiteral("TIPO"), mascaraColumnas("F|4|D|TXT|1"), intRestantes);
    // The titles tell the two refusals apart: the first comes from the full table, the second from
    // TIPO, which is a field and not a table. The blank at the end of the second title is part of
    // the text compared.
    EXPECT_EQ(lstTitulos(registro),
              (QStringList{QStringLiteral("Gestor Ficheros"), QStringLiteral("Agregar Tabla_Campo ")}));
    EXPECT_EQ(objTablaT->lngCampos(), 3);
}
