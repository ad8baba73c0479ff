// The backup's windows in both languages, as the backup and the restore open them, with their texts
// measured against their controls: the save and choose dialogs and the content report of a backup
// lying deep in the folders.

#include "soporte_copias.h"

#include "gestor_copias/ClsLLamarInforme.h"
#include "gestor_copias/F_ELEGIR.h"
#include "gestor_copias/F_GUARDAR.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/textos_caben.h"

#include <QDir>

using namespace soporte_copias;

namespace {

// DIR_ARTEFACTOS has to be a string literal macro, since it is joined to "/textos" at compile
// time.
const QString kFotos = QStringLiteral(DIR_ARTEFACTOS "/textos");

// The action runs later, when the window opens, so the lambda copies what it needs: the language
// by value, the name as a bare pointer. Pass a string literal as the name, because nothing here
// keeps other text alive.
plataforma::AccionVentana Medir(const char* p_szNombre, const QString& p_strIdioma) {
    return [=](QDialog& p_dlg) {
        soporte_pruebas::ComprobarTextosCaben(p_dlg, QString::fromLatin1(p_szNombre), p_strIdioma, kFotos);
    };
}

TEST(TextosCopias, LasVentanasDeLaCopiaEnLosDosIdiomas) {
    TemporalPropio tmp;
    EntornoCopias ent;
    // The filers live in the longest-named places of the reference data.
    QStringList lstMunicipios;
    {
        // The inner block closes the reference database before the working one is filled; the
        // statement, declared second, is destroyed before its connection.
        plataforma::ConexionSqlite dtb;
        ASSERT_TRUE(dtb.booAbrir(QStringLiteral(BASE_REFERENCIA), {.booSoloLectura = true}));
        plataforma::SentenciaSqlite sen;
        // UNION drops a name spelt the same in both languages, so four different names come back.
        // Ties in length are settled by the name, which keeps the choice the same from run to run.
        ASSERT_TRUE(dtb.booPreparar(QStringLiteral("SELECT N FROM (SELECT TXT_CAS AS N FROM LISTA_PROVINCIAS UNION SELECT "
                                                   "TXT_EUS FROM LISTA_PROVINCIAS) ORDER BY LENGTH(N) DESC, N LIMIT 4"),
                                    &sen));
        while (sen.booPaso()) lstMunicipios << sen.strTexto(0);
    }
    ASSERT_EQ(lstMunicipios.size(), 4);
    ASSERT_TRUE(EntornoCopias::booLlenar(ent.strBD(), 12, 0, lstMunicipios));
    // A backup as a user keeps it, some folders down.
    const QString strCarpeta = ent.strCopias() + QStringLiteral("/Copias de seguridad/Pago fraccionado 2006/Primer trimestre");
    // QFile::copy creates no folders, so the whole path must exist first. The copy also has to
    // follow booLlenar, or it would lack the filers.
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    const QString strCopia = strCarpeta + QStringLiteral("/Copia Seguridad 582 2006.ZRM");
    ASSERT_TRUE(QFile::copy(ent.strBD(), strCopia));
    for (const char* szIdioma : {"C", "E"}) {
        const QString strIdioma = QString::fromLatin1(szIdioma);
        SCOPED_TRACE(szIdioma);
        plataforma::RegistroMensajesEnUso reg;
        plataforma::GuionVentanasEnUso guion;
        {
            gestor_copias::F_GUARDAR dlg;
            dlg.strIdioma = strIdioma;
            dlg.strPathDefecto = strCarpeta;
            dlg.strArchivoDefecto = QStringLiteral("Copia Seguridad 582 2006");
            // Queued before Mostrar, which returns once the window has closed.
            guion->Actuar(Medir("F_GUARDAR", strIdioma));
            dlg.Mostrar();
        }
        {
            gestor_copias::F_ELEGIR dlg;
            dlg.strIdioma = strIdioma;
            dlg.strPathDefecto = strCarpeta;
            dlg.AddExtension(QStringLiteral("*.ZRM"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun  kopia"));
            guion->Actuar(Medir("F_ELEGIR", strIdioma));
            dlg.Mostrar();
        }
        gestor_copias::ClsLLamarInforme obj;
        obj.strBDE = ent.strBD();
        obj.strBDL = QStringLiteral(BASE_REFERENCIA);
        obj.strConfiguracion = ent.strIni();
        // The path given is the deep copy's, while strBDE stays the working database: the long
        // path is what the report's path label must fit.
        obj.strRutaCs(strCopia);
        obj.strIdioma = strIdioma;
        obj.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
        // Two actions for the report: the first measures it, the second closes it without
        // accepting.
        guion->Actuar(Medir("F_INFORME_CS", strIdioma));
        guion->Actuar([](QDialog& p_dlg) { p_dlg.reject(); });
        obj.MostrarFormularioInforme();
        EXPECT_EQ(guion->lngAccionesPendientes(), 0);
    }
}

}  // namespace
