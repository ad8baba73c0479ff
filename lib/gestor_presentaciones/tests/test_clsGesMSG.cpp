// The message catalogue over a small SQLite table: the answers in each language, the notice of a missing
// code, loading again, the rows that stop a load, the names pasted into its query, and the captions of a
// window from its controls' tags.

#include "gestor_presentaciones/clsGesMSG.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

using gestor_presentaciones::clsGesMSG;
using plataforma::ConexionSqlite;
using plataforma::RegistroMensajesEnUso;
using plataforma::SentenciaSqlite;
using soporte_pruebas::strU;

namespace {

// One row for Insertar, in the order of the table's columns. It also fills tables whose columns
// have other names, since only the position of each value counts.
struct FilaMensaje {
    const char* szCodigo;
    const char* szCas;  // nullptr stores NULL
    const char* szEus;
};

// The order matters: the tests that list the catalogue's codes expect them in this order.
// M_SIN_EUSKERA has no Basque text, so that a NULL can be told apart from a code that is not
// there.
const std::vector<FilaMensaje> kMensajes = {
    {"M_SALIR", "Salir", "Irten"},
    {"M_CANCELAR", "Cancelar", "Utzi"},
    {"M_SIN_EUSKERA", "Sólo en castellano", nullptr},
};

// Builds the text expected in the notice of a missing code. Code and language go in exactly as the
// test gave them, so a leading blank such as the one in " M_SALIR" has to show up in the notice
// too.
QString strAviso(const char* p_szCodigo, const char* p_szIdioma) {
    return strU("No se pudo encontrar el mensaje '") + strU(p_szCodigo) + strU("' en el idioma '") + strU(p_szIdioma) +
           strU("'.");
}

// Every test gets its own directory and database file, so rows added or deleted by one test are
// not seen by another. A fatal failure in SetUp, also inside the helpers it calls, keeps the test
// body from running.
class CatalogoMensajes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_Dtb = std::make_shared<ConexionSqlite>();
        plataforma::ModoApertura modo;
        // The directory is new and empty, so the open must be allowed to create the file.
        modo.booCrear = true;
        ASSERT_TRUE(m_Dtb->booAbrir(m_dir.filePath(QStringLiteral("QH582R05.MDB")), modo));
        CrearTabla("MENSAJES", "CODIGO", "DES_CAS", "DES_EUS");
        Insertar("MENSAJES", kMensajes);
    }

    // The brackets let a name contain blanks. The code column compares without case but has no
    // UNIQUE constraint, so a repeated code can be stored and it is the catalogue's load, not the
    // INSERT, that has to notice it.
    void CrearTabla(const char* p_szTabla, const char* p_szCodigo, const char* p_szCas, const char* p_szEus) {
        ASSERT_TRUE(m_Dtb->booEjecutar(strU("CREATE TABLE [%1] ([%2] TEXT COLLATE NOCASE, [%3] TEXT, [%4] TEXT)")
                                           .arg(strU(p_szTabla), strU(p_szCodigo), strU(p_szCas), strU(p_szEus))))
            << m_Dtb->strError().toStdString();
    }

    // An ASSERT in here only leaves this function: the failure is recorded, but a test that calls
    // it goes on with its next line.
    void Insertar(const char* p_szTabla, const std::vector<FilaMensaje>& p_lstFilas) {
        for (const FilaMensaje& f : p_lstFilas) {
            SentenciaSqlite sen;
            ASSERT_TRUE(m_Dtb->booPreparar(strU("INSERT INTO [%1] VALUES (?1, ?2, ?3)").arg(strU(p_szTabla)), &sen));
            // Same order as the placeholders ?1 to ?3. SQLite numbers parameters from 1, hence the
            // i + 1 below.
            const char* const aszValores[] = {f.szCodigo, f.szCas, f.szEus};
            for (int i = 0; i < 3; ++i)
                ASSERT_TRUE(aszValores[i] ? sen.booEnlazarTexto(i + 1, strU(aszValores[i]))
                                          : sen.booEnlazarNulo(i + 1));
            // An INSERT returns no rows, so the first step must already report the end.
            ASSERT_EQ(sen.resPaso(), plataforma::ResultadoPaso::Fin) << sen.strError().toStdString();
        }
    }

    // Lists the keys by position, counting from 1, so a comparison checks both which codes were
    // loaded and their order.
    QStringList lstCodigos(const clsGesMSG& p_objCatalogo) const {
        QStringList lst;
        for (int i = 1; i <= p_objCatalogo.colMensajes().Count(); ++i) lst << p_objCatalogo.colMensajes().strClave(i);
        return lst;
    }

    // Declared before the connection because members are destroyed in reverse order: the fixture
    // lets go of the database before the directory is removed.
    QTemporaryDir m_dir;
    gestor_datos::BaseDatos m_Dtb;
};

// The catalogue is loaded once and only its language changes between cases, so both texts of a row
// have to be in memory after a single load.
TEST_F(CatalogoMensajes, RespondeEnElIdiomaFijado) {
    struct Caso {
        const char* szIdioma;
        const char* szCodigo;
        const char* szTexto;
        // Tells apart two answers that are both empty: a NULL text gives none of the notices, an
        // unknown code or language gives one.
        bool booAviso;
    };
    const Caso kCasos[] = {
        {"C", "M_SALIR", "Salir", false},   {"E", "M_SALIR", "Irten", false},
        {"e", "M_CANCELAR", "Utzi", false},  // the language's case is ignored
        {"C", "m_salir", "Salir", false},    // and so is the code's
        {"E", "M_SIN_EUSKERA", "", false},   // a NULL text is an empty one, without a notice
        {"X", "M_SALIR", "", true},         {"", "M_SALIR", "", true},
        {"C", " M_SALIR", "", true},  // codes are not trimmed
        {"C", "M_NO_ESTA", "", true},
    };
    clsGesMSG objCatalogo;
    ASSERT_TRUE(objCatalogo.booCargar(m_Dtb));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.szIdioma) + "/" + c.szCodigo);
        // A new record for each case, so the counts below start from zero.
        RegistroMensajesEnUso registro;
        objCatalogo.strIdioma(strU(c.szIdioma));
        EXPECT_EQ(objCatalogo.strMensaje(strU(c.szCodigo)), strU(c.szTexto));
        if (!c.booAviso) {
            // The streamed text is evaluated only if the comparison fails, so the last message is
            // not asked of an empty record.
            EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
            continue;
        }
        // Fatal on purpose: the checks below read the last message, which exists only if there was
        // one. It ends the whole test, not just this case.
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTexto, strAviso(c.szCodigo, c.szIdioma));
        // The title of a catalogue built without arguments.
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("XJ05_GesPre"));
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
    }
}

// With nothing loaded each code is missing, and the notice shows the two values set at creation:
// language "C" and the title handed to the constructor.
TEST_F(CatalogoMensajes, SinCargarAvisaConElTituloDeSuLibreria) {
    RegistroMensajesEnUso registro;
    const clsGesMSG objCatalogo(strU("XJ05_GesImpor"));
    EXPECT_EQ(objCatalogo.strMensaje(strU("M_SALIR")), QString());
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, strAviso("M_SALIR", "C"));
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("XJ05_GesImpor"));
}

// The second load has to start from an empty collection. If the old rows stayed, its first row,
// M_SALIR, would be a repeated key and the load would stop with a box, which is why the messages
// are counted as well.
TEST_F(CatalogoMensajes, CargarDosVecesNoDuplica) {
    RegistroMensajesEnUso registro;
    clsGesMSG objCatalogo;
    ASSERT_TRUE(objCatalogo.booCargar(m_Dtb));
    ASSERT_TRUE(objCatalogo.booCargar(m_Dtb));
    EXPECT_EQ(lstCodigos(objCatalogo), (QStringList{"M_SALIR", "M_CANCELAR", "M_SIN_EUSKERA"}));
    EXPECT_EQ(registro->Count(), 0);
}

// A bad row ends the load with its box and keeps what came before it; a query that cannot run leaves
// the catalogue empty after the reader's own box.
TEST_F(CatalogoMensajes, FilasQueDetienenLaCarga) {
    struct Caso {
        const char* szNombre;
        std::vector<FilaMensaje> lstFilas;
        const char* szTexto;
        const char* szTitulo;
        // The codes that must remain after the failed load.
        QStringList lstCodigos;
    };
    // In the first case "m_cancelar" clashes with M_CANCELAR because keys ignore case. M_DESPUES
    // comes after the bad row and is itself valid, so its absence from the expected codes shows
    // that the load stops there instead of skipping one row.
    const Caso kCasos[] = {
        {"código repetido en otra caja",
         {{"m_cancelar", "Otra", "Beste"}, {"M_DESPUES", "Después", "Ondoren"}},
         "La clave 'm_cancelar' ya está en la colección.",
         "",
         {"M_SALIR", "M_CANCELAR", "M_SIN_EUSKERA"}},
        {"código vacío",
         {{"", "Nada", "Ezer"}},
         "Llamada a procedimiento o argumento no válidos",
         "",
         {"M_SALIR", "M_CANCELAR", "M_SIN_EUSKERA"}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szNombre);
        // Each case starts again from the three good rows, with the bad ones inserted after them,
        // so that there is something to keep when the load ends.
        ASSERT_TRUE(m_Dtb->booEjecutar(strU("DELETE FROM MENSAJES")));
        Insertar("MENSAJES", kMensajes);
        Insertar("MENSAJES", c.lstFilas);
        RegistroMensajesEnUso registro;
        clsGesMSG objCatalogo;
        EXPECT_FALSE(objCatalogo.booCargar(m_Dtb));
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTexto, strU(c.szTexto));
        EXPECT_EQ(registro->Ultimo().strTitulo, strU(c.szTitulo));
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
        EXPECT_EQ(lstCodigos(objCatalogo), c.lstCodigos);
    }

    // The bad rows of the last case are removed so that the first load below succeeds. The same
    // catalogue is then pointed at a table that does not exist, which shows that the rows already
    // in memory are dropped.
    ASSERT_TRUE(m_Dtb->booEjecutar(strU("DELETE FROM MENSAJES")));
    Insertar("MENSAJES", kMensajes);
    RegistroMensajesEnUso registro;
    clsGesMSG objCatalogo;
    ASSERT_TRUE(objCatalogo.booCargar(m_Dtb));
    objCatalogo.strTabla(strU("NO_EXISTE"));
    EXPECT_FALSE(objCatalogo.booCargar(m_Dtb));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("booBAS_CargarColeccion"));
    EXPECT_EQ(objCatalogo.colMensajes().Count(), 0);
}

// Plain names go into the query as they are and names with blanks in brackets; anything else is
// refused with the load's box before any SQL runs.
TEST_F(CatalogoMensajes, NombresDeTablaYColumnas) {
    CrearTabla("MENSAJES PROPIOS", "CODIGO MENSAJE", "TEXTO CAS", "TEXTO_EUS");
    Insertar("MENSAJES PROPIOS", {{"M_PROPIO", "Propio", "Berea"}});
    struct Caso {
        const char* szTabla;
        const char* szCodigo;
        const char* szCas;
        const char* szEus;
        // An empty string is a refused name that happens to be empty, as in the case without a
        // code column, so the test looks at the pointer and not at the text.
        const char* szRechazado;  // nullptr: the load succeeds
    };
    // The first three cases load; each of the others has exactly one bad name, in varying
    // positions, and the box must quote that one. The last has a trailing line break, which a
    // pattern ending in $ may let through.
    const Caso kCasos[] = {
        {"MENSAJES", "CODIGO", "DES_CAS", "DES_EUS", nullptr},
        {"mensajes", "codigo", "des_cas", "Des_Eus", nullptr},
        {"MENSAJES PROPIOS", "CODIGO MENSAJE", "TEXTO CAS", "TEXTO_EUS", nullptr},
        {"MENSAJES; DROP TABLE MENSAJES", "CODIGO", "DES_CAS", "DES_EUS", "MENSAJES; DROP TABLE MENSAJES"},
        {"MENSAJES", "CODIGO", "DES_CAS", "DES_EUS FROM MENSAJES --", "DES_EUS FROM MENSAJES --"},
        {"MENSAJES", "CODIGO", "[DES_CAS]", "DES_EUS", "[DES_CAS]"},
        {"MENSAJES]", "CODIGO", "DES_CAS", "DES_EUS", "MENSAJES]"},
        {"MENSAJES", "CODIGO", "DES_CAS", "DES-EUS", "DES-EUS"},
        {"MENSAJES", "", "DES_CAS", "DES_EUS", ""},
        {" MENSAJES", "CODIGO", "DES_CAS", "DES_EUS", " MENSAJES"},
        {"MENSAJES", "1CODIGO", "DES_CAS", "DES_EUS", "1CODIGO"},
        {"MENSAJES", "CODIGO", "DES_CAS\n", "DES_EUS", "DES_CAS\n"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szTabla + std::string("/") + c.szCodigo + "/" + c.szCas + "/" + c.szEus);
        RegistroMensajesEnUso registro;
        clsGesMSG objCatalogo;
        objCatalogo.strTabla(strU(c.szTabla));
        objCatalogo.strCampoCodigo(strU(c.szCodigo));
        objCatalogo.strCampoCas(strU(c.szCas));
        objCatalogo.strCampoEus(strU(c.szEus));
        const bool booCargado = objCatalogo.booCargar(m_Dtb);
        if (!c.szRechazado) {
            EXPECT_TRUE(booCargado);
            EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
            // The count is enough here; that each column ends up in its place is checked after the
            // loop.
            EXPECT_GT(objCatalogo.colMensajes().Count(), 0);
            continue;
        }
        EXPECT_FALSE(booCargado);
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTexto,
                  strU("Nombre de tabla o columna no válido: '") + strU(c.szRechazado) + strU("'."));
        EXPECT_EQ(registro->Ultimo().strTitulo, QString());
        // The names are checked before the query, so there are no rows from a partial load.
        EXPECT_EQ(objCatalogo.colMensajes().Count(), 0);
    }
    // The table named in the DROP TABLE case is still there after all the loads.
    EXPECT_TRUE(m_Dtb->booExisteObjeto(strU("MENSAJES")));
    // Reads a text back through names with blanks. "Berea" is in the Basque column only, so this
    // also shows that each configured name feeds its own field.
    clsGesMSG objPropio;
    objPropio.strTabla(strU("MENSAJES PROPIOS"));
    objPropio.strCampoCodigo(strU("CODIGO MENSAJE"));
    objPropio.strCampoCas(strU("TEXTO CAS"));
    objPropio.strCampoEus(strU("TEXTO_EUS"));
    objPropio.strIdioma(strU("E"));
    ASSERT_TRUE(objPropio.booCargar(m_Dtb));
    EXPECT_EQ(objPropio.strMensaje(strU("M_PROPIO")), strU("Berea"));
}

TEST_F(CatalogoMensajes, CargarMensajesPoneLosTitulosDeLosControlesConTag) {
    clsGesMSG objCatalogo;
    ASSERT_TRUE(objCatalogo.booCargar(m_Dtb));
    objCatalogo.strIdioma(strU("E"));

    // The controls created below have the form, or one of its children, as parent, so Qt deletes
    // them with it.
    QWidget frm;
    frm.setObjectName(strU("F_PRUEBA"));
    frm.setWindowTitle(strU("Diseño"));
    // Without a tag the property is not set at all, which is different from an empty tag. The
    // starting text "diseño" lets the checks tell an untouched control from a changed one.
    const auto etiqueta = [&frm](const char* p_szNombre, const char* p_szTag) {
        auto* p = new QLabel(strU("diseño"), &frm);
        p->setObjectName(strU(p_szNombre));
        if (p_szTag) p->setProperty("Tag", strU(p_szTag));
        return p;
    };
    QLabel* lblSalir = etiqueta("lblSalir", "M_SALIR");
    QLabel* lblSinTag = etiqueta("lblSinTag", nullptr);
    QLabel* lblDesconocido = etiqueta("lblDesconocido", "M_NO_ESTA");
    auto* cmdCancelar = new QPushButton(strU("diseño"), &frm);
    cmdCancelar->setObjectName(strU("cmdCancelar"));
    // In lower case, so the lookup by tag must ignore case just as strMensaje does.
    cmdCancelar->setProperty("Tag", strU("m_cancelar"));
    // A text box has no caption: it is passed over.
    auto* txtNombre = new QLineEdit(strU("diseño"), &frm);
    txtNombre->setObjectName(strU("txtNombre"));
    txtNombre->setProperty("Tag", strU("M_SALIR"));
    auto* mnuBarra = new QMenuBar(&frm);
    QMenu* mnuArchivo = mnuBarra->addMenu(strU("diseño"));
    // The action belongs to the menu and the menu to the bar, so it is not a direct child of the
    // form: the captions must be set deeper than the first level.
    QAction* mnuSalir = mnuArchivo->addAction(strU("diseño"));
    mnuSalir->setObjectName(strU("mnuSalir"));
    mnuSalir->setProperty("Tag", strU("M_SALIR"));

    {
        RegistroMensajesEnUso registro;
        // The second argument is the code of the window's own caption; the controls take theirs
        // from their tags.
        objCatalogo.CargarMensajes(&frm, strU("M_CANCELAR"));
        EXPECT_EQ(frm.windowTitle(), strU("Utzi"));
        EXPECT_EQ(lblSalir->text(), strU("Irten"));
        EXPECT_EQ(cmdCancelar->text(), strU("Utzi"));
        EXPECT_EQ(mnuSalir->text(), strU("Irten"));
        EXPECT_EQ(lblSinTag->text(), strU("diseño"));
        EXPECT_EQ(txtNombre->text(), strU("diseño"));
        // An unknown code does not leave the design text in place: the control ends up empty and
        // the notice is shown.
        EXPECT_EQ(lblDesconocido->text(), QString());
        // One notice in all, from lblDesconocido: neither the label without a tag nor the text box
        // may cause another.
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTexto, strAviso("M_NO_ESTA", "E"));
    }
    {
        // Without a caption code the window keeps its caption.
        RegistroMensajesEnUso registro;
        // A second pass over the same form in the other language: the tags are still there, so the
        // captions can be set again. The title stays in Basque because no code is given for it.
        objCatalogo.strIdioma(strU("C"));
        objCatalogo.CargarMensajes(&frm, QString());
        EXPECT_EQ(frm.windowTitle(), strU("Utzi"));
        EXPECT_EQ(lblSalir->text(), strU("Salir"));
        // Again from lblDesconocido, whose code is missing in Castilian too.
        EXPECT_EQ(registro->Count(), 1);
    }
}

}  // namespace
