// The backup's windows typed into at once after they open, as a user would (no click first), and
// accepted by Alt+A: the file the backup or the restore receives, and the report's answer, are those
// the keys gave, in place of what the control with the focus showed.

#include "soporte_copias.h"

#include "gestor_copias/ClsLLamarInforme.h"
#include "gestor_copias/F_ELEGIR.h"
#include "gestor_copias/F_GUARDAR.h"

#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/tecleo_al_abrir.h"

using namespace soporte_copias;
using soporte_pruebas::tecleo::Visto;

namespace {

// The window made active as the window manager makes it, its picture taken, then typed into at once.
plataforma::AccionVentana TeclearAlAbrir(const QString& p_strFoto, const QString& p_strTecleo, Visto& p_visto) {
    return [=, &p_visto](QDialog& p_dlg) {
        p_dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
        soporte_pruebas::ProcesarEventosPendientes();
        EXPECT_TRUE(p_dlg.grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strFoto + QStringLiteral(".png"))));
        soporte_pruebas::tecleo::TeclearYAceptar(p_dlg, p_strTecleo, Qt::Key_A, p_visto);
    };
}

// The save dialog opens on the file name it proposes: a name typed at once replaces it.
TEST(TecleoAlAbrirCopias, ElNombreTecleadoSustituyeAlPropuesto) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    plataforma::RegistroMensajesEnUso msg;
    plataforma::GuionVentanasEnUso guion;
    Visto visto;
    guion->Actuar(TeclearAlAbrir(QStringLiteral("F_GUARDAR_al_abrir"), QStringLiteral("marzo"), visto));
    gestor_copias::F_GUARDAR dlg;
    dlg.strIdioma = QStringLiteral("C");
    dlg.strPathDefecto = dir.path();
    dlg.strArchivoDefecto = QStringLiteral("Copia Seguridad 582 2006");
    dlg.Mostrar();
    soporte_pruebas::tecleo::Comprobar(visto, QStringLiteral("txtArchivo"), QStringLiteral("Copia Seguridad 582 2006"));
    EXPECT_TRUE(dlg.booAceptar);
    EXPECT_EQ(dlg.strArchivoEscogido(), QDir(dir.path()).absoluteFilePath(QStringLiteral("marzo.ZRM")));
    EXPECT_EQ(msg->Count(), 0);
}

// The restore's dialog opens on its list of backups, the first one current: the arrow keys choose the
// file it restores.
TEST(TecleoAlAbrirCopias, ElFicheroElegidoPorTeclasSeRecupera) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* sz : {"a.ZRM", "b.ZRM", "c.ZRM"}) soporte_pruebas::booEscribirFichero(dir.filePath(QString::fromLatin1(sz)), "x");
    plataforma::RegistroMensajesEnUso msg;
    plataforma::GuionVentanasEnUso guion;
    Visto visto;
    guion->Actuar(TeclearAlAbrir(QStringLiteral("F_ELEGIR_al_abrir"), QStringLiteral("\v"), visto));
    gestor_copias::F_ELEGIR dlg;
    dlg.strIdioma = QStringLiteral("C");
    dlg.strPathDefecto = dir.path();
    dlg.AddExtension(QStringLiteral("*.ZRM"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun kopia"));
    dlg.Mostrar();
    soporte_pruebas::tecleo::Comprobar(visto, QStringLiteral("Archivo"), QStringLiteral("a.ZRM"));
    EXPECT_TRUE(dlg.booAceptar);
    EXPECT_EQ(dlg.strArchivoEscogido(), dir.filePath(QStringLiteral("b.ZRM")));
    EXPECT_EQ(msg->Count(), 0);
}

// The report opens on its list of filers: keys move through it and Alt+A accepts the backup's content,
// after its question.
TEST(TecleoAlAbrirCopias, ElInformeSeAceptaPorTeclas) {
    TemporalPropio tmp;
    EntornoCopias ent;
    ASSERT_TRUE(EntornoCopias::booLlenar(ent.strBD(), 3));
    plataforma::RegistroMensajesEnUso msg;
    msg->Responder(plataforma::Respuesta::Si);
    plataforma::GuionVentanasEnUso guion;
    Visto visto;
    guion->Actuar(TeclearAlAbrir(QStringLiteral("F_INFORME_CS_al_abrir"), QStringLiteral("\v"), visto));
    gestor_copias::ClsLLamarInforme obj;
    obj.strBDE = ent.strBD();
    obj.strBDL = QStringLiteral(BASE_REFERENCIA);
    obj.strConfiguracion = ent.strIni();
    obj.strRutaCs(ent.strBD());
    obj.strIdioma = QStringLiteral("C");
    obj.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
    obj.MostrarFormularioInforme();
    soporte_pruebas::tecleo::Comprobar(visto, QStringLiteral("LtCS"), QStringLiteral("F0000000"));
    EXPECT_TRUE(obj.booAceptar);
    EXPECT_EQ(msg->Count(), 1);
}

}  // namespace
