/*
 * Drives clsGestorCopiaSeguridad::booSalvar through scripted windows and message answers, then
 * reads the written backup byte by byte. A test queues its window actions and box answers first,
 * because booSalvar opens its windows and asks its questions during the call; afterwards the test
 * checks the return value, the cancel flag, the file name and the folder. The fixture supplies the
 * database, the folders and the message log, and ends by checking that nothing temporary is left.
 * The last test needs no fixture and checks the header's field helpers directly.
 */
#include "soporte_copias.h"

#include "gestor_copias/CabeceraCopia.h"

#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/mascara_permisos.h"

#include <QFileInfo>
#include <QRegularExpression>

using gestor_copias::clsGestorCopiaSeguridad;
using namespace soporte_copias;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;

namespace {

class Salvar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EntornoCopias::booLlenar(m_ent.strBD(), 3));
        // Taken after the database is filled and before the test saves, so the comparison in
        // TearDown shows only folders that the test itself leaves behind.
        m_lstPrivadasAntes = lstCarpetasPrivadas();
    }
    void TearDown() override {
        // No temporary file or folder survives any outcome.
        EXPECT_EQ(lstCarpetasPrivadas(), m_lstPrivadasAntes);
        EXPECT_EQ(lstSobrantes(m_ent.strTrabajo()), QStringList());
    }
    // The default is the name the save window proposes plus the .ZRM that booSalvar adds, so tests
    // that just press Cmd_0 find their file here.
    QString strCopia(const QString& p_strNombre = QStringLiteral("Copia Seguridad 582 2006.ZRM")) const {
        return QDir(m_ent.strCopias()).filePath(p_strNombre);
    }
    bool booSalvar(clsGestorCopiaSeguridad& p_obj, QString& p_strFichero, bool& p_booCancelado) {
        return p_obj.booSalvar(p_strFichero, p_booCancelado);
    }

    TemporalPropio m_tmp;
    EntornoCopias m_ent;
    plataforma::RegistroMensajesEnUso m_reg;
    plataforma::GuionVentanasEnUso m_guion;
    QStringList m_lstPrivadasAntes;
};

TEST_F(Salvar, BytesExactosDeUnaCopiaDeLaBaseDeDatos) {
    clsGestorCopiaSeguridad obj;
    m_ent.Preparar(obj);
    QString strPropuesto;
    m_guion->Actuar(acciones_ventanas::Mirar("F_GUARDAR", [&](QDialog& p_dlg) {
        strPropuesto = p_dlg.findChild<QLineEdit*>(QStringLiteral("txtArchivo"))->text();
    }));
    m_guion->Actuar(acciones_ventanas::Pulsar("F_GUARDAR", "Cmd_0"));
    // Both start with the wrong value, so the checks below fail if booSalvar does not write them.
    QString strFichero = QStringLiteral("no se usa");
    bool booCancelado = true;
    ASSERT_TRUE(obj.booSalvar(strFichero, booCancelado));
    EXPECT_FALSE(booCancelado);
    EXPECT_EQ(strPropuesto, QStringLiteral("Copia Seguridad 582 2006"));
    EXPECT_EQ(strFichero, strCopia());
    EXPECT_EQ(m_reg->Count(), 0);

    // The header is 10 + 40 + 12 + 10 + 40 + 6 bytes and a line end, 120 in all, plus 65 for each
    // file (30 + 15 + 9 + 9 and a line end). One file gives 185, which is both the number in the
    // first field and the offset of the first blob.
    const QByteArray byt = bytLeerFichero(strCopia());
    const CopiaLeida c = copLeer(byt);
    EXPECT_EQ(c.bytLargo, QByteArrayLiteral("185       "));
    EXPECT_EQ(c.lngLargo, 185);
    EXPECT_EQ(c.bytClave, QByteArray("COP_582_2006").leftJustified(40, ' '));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}  $")).match(QString::fromLatin1(c.bytFecha)).hasMatch())
        << c.bytFecha.constData();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  $")).match(QString::fromLatin1(c.bytHora)).hasMatch());
    EXPECT_EQ(c.bytComentario, QByteArray("Comentario").leftJustified(40, ' '));
    EXPECT_EQ(c.bytEntradas, QByteArrayLiteral("1     "));
    EXPECT_TRUE(c.booFinesLinea);
    ASSERT_EQ(c.lstEntradas.size(), 1);
    const EntradaLeida& e = c.lstEntradas.first();
    EXPECT_EQ(e.bytSubRuta, QByteArray(30, ' '));
    EXPECT_EQ(e.bytNombre, QByteArrayLiteral("QH582W05.MDB   "));
    EXPECT_EQ(e.bytTamComp, QByteArray::number(e.lngComp).leftJustified(9, ' '));
    EXPECT_EQ(e.bytTamOrig, QByteArray::number(e.lngOrig).leftJustified(9, ' '));
    EXPECT_EQ(e.lngInicio, 185);
    EXPECT_TRUE(c.booTamanoCuadra);
    // ASCII only, and the blob is implode data with ASCII literals and the 4096-byte dictionary.
    for (char ch : byt.left(185)) EXPECT_LT(static_cast<unsigned char>(ch), 128);
    const QByteArray bytBlob = byt.mid(185, e.lngComp);
    EXPECT_EQ(bytBlob.left(2), QByteArrayLiteral("\x01\x06"));
    QByteArray bytBase;
    ASSERT_TRUE(booExplodeStorm(bytBlob, &bytBase));
    EXPECT_EQ(bytBase, bytLeerFichero(m_ent.strBD()));
    EXPECT_EQ(e.lngOrig, bytBase.size());

    // Our own reader gives back the same entries.
    ASSERT_TRUE(obj.booRecuperarCabeceras(strCopia()));
    ASSERT_EQ(obj.colCabeceras().size(), 1);
    // The reader keeps the blanks of the 15-character field, here 12 characters and three blanks,
    // so a comparison with the bare name would fail.
    EXPECT_EQ(obj.colCabeceras().first().strNombre, QStringLiteral("QH582W05.MDB   "));
}

TEST_F(Salvar, SinFicherosSoloLaCabecera) {
    // Set up by hand rather than with Preparar, so no file is registered and the backup is the
    // header alone: 120 + 65 × 0 bytes.
    clsGestorCopiaSeguridad obj;
    obj.strClave = QStringLiteral("COP_582_2006");
    obj.strCarpetaTrabajo = m_ent.strTrabajo();
    obj.strCarpetaSeleccionArchivos = m_ent.strCopias();
    m_guion->Actuar(GuardarComo(QStringLiteral("vacia")));
    QString strFichero;
    bool booCancelado = false;
    ASSERT_TRUE(obj.booSalvar(strFichero, booCancelado));
    const QByteArray byt = bytLeerFichero(strCopia(QStringLiteral("vacia.ZRM")));
    ASSERT_EQ(byt.size(), 120);
    const CopiaLeida c = copLeer(byt);
    EXPECT_EQ(c.bytLargo, QByteArrayLiteral("120       "));
    EXPECT_EQ(c.bytEntradas, QByteArrayLiteral("0     "));
    EXPECT_TRUE(c.booFinesLinea);
    EXPECT_TRUE(c.booTamanoCuadra);
    ASSERT_TRUE(obj.booRecuperarCabeceras(strCopia(QStringLiteral("vacia.ZRM"))));
    EXPECT_TRUE(obj.colCabeceras().isEmpty());
}

TEST_F(Salvar, CancelarNoEscribeNada) {
    clsGestorCopiaSeguridad obj;
    m_ent.Preparar(obj);
    m_guion->Actuar(acciones_ventanas::Pulsar("F_GUARDAR", "Cmd_1"));
    // Cancelling is not an error: the call returns true and only the flag tells it from a finished
    // backup. The name passed in stays as it was, unlike after a refused overwrite, which has
    // already set it.
    QString strFichero = QStringLiteral("sin tocar");
    bool booCancelado = false;
    EXPECT_TRUE(obj.booSalvar(strFichero, booCancelado));
    EXPECT_TRUE(booCancelado);
    EXPECT_EQ(strFichero, QStringLiteral("sin tocar"));
    EXPECT_TRUE(QDir(m_ent.strCopias()).isEmpty());
    EXPECT_EQ(m_reg->Count(), 0);
}

TEST_F(Salvar, SobrescribirPreguntaEnSuIdiomaYNoTocaLaAnterior) {
    const QByteArray bytAnterior = QByteArrayLiteral("copia anterior");
    ASSERT_TRUE(booEscribirFichero(strCopia(QStringLiteral("previa.ZRM")), bytAnterior));
    // Letter case and a trailing blank do not matter for this question: "c" asks in Spanish like
    // "C", and "e " in Basque like "E". The compression box is stricter, as
    // FicheroRegistradoQueFaltaNoEscribeCopia shows.
    const struct {
        const char* strIdioma;
        const char* strPregunta;
    } casos[] = {{"C", "El Fichero ya existe ¿Desea sobreescribirlo?"},
                 {"e ", "Fitxategi hau badago. Gainean idatzi nahi duzu?"},
                 {"E", "Fitxategi hau badago. Gainean idatzi nahi duzu?"},
                 {"c", "El Fichero ya existe ¿Desea sobreescribirlo?"}};
    for (const auto& caso : casos) {
        m_reg->Limpiar();
        clsGestorCopiaSeguridad obj;
        m_ent.Preparar(obj, QString::fromUtf8(caso.strIdioma));
        // A typed extension is replaced by ".ZRM", cut at the first point.
        m_guion->Actuar(GuardarComo(QStringLiteral(" previa.2006.old ")));
        m_reg->Responder(plataforma::Respuesta::No);
        QString strFichero;
        bool booCancelado = false;
        EXPECT_TRUE(obj.booSalvar(strFichero, booCancelado)) << caso.strIdioma;
        EXPECT_TRUE(booCancelado);
        // The typed name loses its outer blanks, is cut at its first point to "previa" and gets
        // ".ZRM". It is returned even though the answer was No.
        EXPECT_EQ(strFichero, strCopia(QStringLiteral("previa.ZRM")));
        ASSERT_EQ(m_reg->Count(), 1);
        EXPECT_EQ(m_reg->Ultimo().strTexto, QString::fromUtf8(caso.strPregunta));
        EXPECT_EQ(m_reg->Ultimo().strTitulo, QStringLiteral("Zarviako Tenru Oltandia"));
        EXPECT_EQ(m_reg->Ultimo().botones, plataforma::Botones::SiNo);
        EXPECT_EQ(bytLeerFichero(strCopia(QStringLiteral("previa.ZRM"))), bytAnterior);
    }
    // Yes replaces it with a sound backup.
    clsGestorCopiaSeguridad obj;
    m_ent.Preparar(obj);
    m_guion->Actuar(GuardarComo(QStringLiteral("previa")));
    m_reg->Responder(plataforma::Respuesta::Si);
    QString strFichero;
    bool booCancelado = false;
    EXPECT_TRUE(obj.booSalvar(strFichero, booCancelado));
    EXPECT_FALSE(booCancelado);
    EXPECT_TRUE(copLeer(bytLeerFichero(strCopia(QStringLiteral("previa.ZRM")))).booTamanoCuadra);
    // Hidden files are listed too, so a temporary file left beside the new backup would show.
    EXPECT_EQ(QDir(m_ent.strCopias()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("previa.ZRM")});
}

// A new backup gets the bits the umask leaves a new file, as the README says, so that whoever shares its
// folder may read it; one written over an old backup keeps the old one's bits. Under two umasks.
TEST_F(Salvar, PermisosDeLaCopia) {
    using soporte_pruebas::intModo;
    using soporte_pruebas::strModo;
    // A new file normally asks for 0666, of which 022 leaves 0644 and 027 leaves 0640. Two masks
    // show that the mode follows the umask and is not a fixed value.
    for (const mode_t mascara : {mode_t(022), mode_t(027)}) {
        SCOPED_TRACE(soporte_pruebas::strUmask(mascara));
        const soporte_pruebas::MascaraEnUso umask(mascara);
        // Makes the first save of each mask a new file, which asks nothing; the second then finds
        // it and needs the Yes queued below.
        QFile::remove(strCopia());
        for (const bool booSobrescribir : {false, true}) {
            clsGestorCopiaSeguridad obj;
            m_ent.Preparar(obj);
            m_guion->Actuar(acciones_ventanas::Pulsar("F_GUARDAR", "Cmd_0"));
            if (booSobrescribir) m_reg->Responder(plataforma::Respuesta::Si);
            QString strFichero;
            bool booCancelado = true;
            ASSERT_TRUE(obj.booSalvar(strFichero, booCancelado));
            ASSERT_FALSE(booCancelado);
            ASSERT_EQ(strFichero, strCopia());
            EXPECT_TRUE(copLeer(bytLeerFichero(strCopia())).booTamanoCuadra);
            if (!booSobrescribir) {
                EXPECT_EQ(strModo(intModo(strCopia())), strModo(umask.modNuevo())) << "new";
                // Bits the umask would not leave: only the old backup can give them to the new one.
                ASSERT_EQ(::chmod(QFile::encodeName(strCopia()).constData(), 0604), 0);
            } else {
                EXPECT_EQ(strModo(intModo(strCopia())), strModo(0604)) << "written over";
            }
        }
    }
}

TEST_F(Salvar, VerificacionFallidaConservaLaCopiaAnterior) {
    // A name of more than 15 characters is cut in its file line, so the verification looks for a file
    // that is not there.
    ASSERT_TRUE(QFile::copy(m_ent.strBD(), QDir(m_ent.strTrabajo()).filePath(QStringLiteral("NOMBRE_MUY_LARGO.MDB"))));
    const QByteArray bytAnterior = QByteArrayLiteral("copia anterior");
    ASSERT_TRUE(booEscribirFichero(strCopia(QStringLiteral("larga.ZRM")), bytAnterior));
    clsGestorCopiaSeguridad obj;
    obj.strClave = QStringLiteral("COP_582_2006");
    obj.strCarpetaTrabajo = m_ent.strTrabajo();
    obj.strCarpetaSeleccionArchivos = m_ent.strCopias();
    // The name has 20 characters; the 15 that fit in the file line are "NOMBRE_MUY_LARG".
    obj.booAgregarFichero(QString(), QStringLiteral("NOMBRE_MUY_LARGO.MDB"));
    m_guion->Actuar(GuardarComo(QStringLiteral("larga")));
    // Yes to the overwrite, so the old backup survives because the check failed and not because
    // the user refused. A new backup may take the old one's place only once it has been verified.
    m_reg->Responder(plataforma::Respuesta::Si);
    QString strFichero;
    bool booCancelado = false;
    EXPECT_FALSE(obj.booSalvar(strFichero, booCancelado));
    EXPECT_FALSE(booCancelado);
    EXPECT_EQ(strFichero, strCopia(QStringLiteral("larga.ZRM")));
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_reg).last(), QStringLiteral("Comparar Ficheros"));
    EXPECT_EQ(bytLeerFichero(strCopia(QStringLiteral("larga.ZRM"))), bytAnterior);
    EXPECT_EQ(QDir(m_ent.strCopias()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("larga.ZRM")});
    QFile::remove(QDir(m_ent.strTrabajo()).filePath(QStringLiteral("NOMBRE_MUY_LARGO.MDB")));
}

TEST_F(Salvar, FicheroRegistradoQueFaltaNoEscribeCopia) {
    clsGestorCopiaSeguridad obj;
    obj.strClave = QStringLiteral("COP_582_2006");
    obj.strIdioma = QStringLiteral("c");
    obj.strCarpetaTrabajo = m_ent.strTrabajo();
    obj.strCarpetaSeleccionArchivos = m_ent.strCopias();
    // The result of registering is not looked at: the missing file shows when booSalvar comes to
    // compress it, first in the box of the compression and then in that of the save.
    obj.booAgregarFichero(QString(), QStringLiteral("FALTA.MDB"));
    m_guion->Actuar(GuardarComo(QStringLiteral("falta")));
    QString strFichero;
    bool booCancelado = false;
    EXPECT_FALSE(obj.booSalvar(strFichero, booCancelado));
    // "c" is not exactly "C": the compression box is in Basque.
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_reg), (QStringList{QStringLiteral("ZRM"), QStringLiteral("Salvar fichero")}));
    EXPECT_EQ(m_reg->Mensajes().first().strTexto, QStringLiteral("Fitxategia ezin izan da konprimatu"));
    EXPECT_TRUE(QDir(m_ent.strCopias()).isEmpty());
}

TEST(CabeceraCopia, AjustarYCamposNumericos) {
    // Outer blanks go first, then the text is padded or cut to the width: "  ab  " in 5 gives "ab"
    // and three blanks. A null string gives blanks only.
    EXPECT_EQ(gestor_copias::cabecera::strAjustar(QStringLiteral("  ab  "), 5), QStringLiteral("ab   "));
    EXPECT_EQ(gestor_copias::cabecera::strAjustar(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(gestor_copias::cabecera::strAjustar(QString(), 2), QStringLiteral("  "));
    // A numeric field is digits from its first byte on, then only blanks, and "999999999" shows
    // that a full field needs no blank. A leading blank, a gap, a sign, an exponent or an empty
    // field gives -1, which cannot be mistaken for a size.
    const struct {
        const char* str;
        qint64 lng;
    } casos[] = {{"185       ", 185}, {"0     ", 0}, {" 185      ", -1}, {"18 5      ", -1}, {"          ", -1},
                 {"-1        ", -1}, {"1e3       ", -1}, {"999999999", 999999999}};
    for (const auto& c : casos) EXPECT_EQ(gestor_copias::cabecera::lngNumeroCampo(QByteArray(c.str)), c.lng) << c.str;
    for (const char* str : {"QH582W05.MDB", "a b", "qh582w05.mdb"})
        EXPECT_TRUE(gestor_copias::cabecera::booNombreFicheroSimple(QString::fromLatin1(str))) << str;
    // Two points together are refused even in the middle of a name, as in "a..b".
    for (const char* str : {"", "..\\QH582R05.MDB", "a/b", "C:x", "..", ".", "a..b"})
        EXPECT_FALSE(gestor_copias::cabecera::booNombreFicheroSimple(QString::fromLatin1(str))) << str;
    // Joined from a QChar because fromLatin1 stops a C string at its first NUL, so in the table
    // above this case would test just "a".
    EXPECT_FALSE(gestor_copias::cabecera::booNombreFicheroSimple(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")));
}

}  // namespace
