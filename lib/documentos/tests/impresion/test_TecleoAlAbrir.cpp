// The documents' print options and saved list, each typed into at once after it opens, as a user
// would (no click first), and accepted by keys: what the caller receives, and what ZRM.INI remembers,
// is what was typed, in place of what the control with the focus showed.

#include "documentos/F_IMPRESORA.h"
#include "documentos/F_LISTA.h"
#include "documentos/ImpresoraActual.h"
#include "documentos/PRINCIPAL.h"
#include "documentos/VarGlobal.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/tecleo_al_abrir.h"
#include "tests/soporte/zrm_ini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using soporte_pruebas::strU;
using soporte_pruebas::tecleo::Visto;
namespace zrm = soporte_pruebas::zrm_ini;

class ProveedorLista : public plataforma::IProveedorImpresoras {
public:
    QStringList lstImpresoras() const override { return {QStringLiteral("Oficina"), QStringLiteral("PDF")}; }
    QString strPredeterminada() const override { return QStringLiteral("Oficina"); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override { return nullptr; }
    QString strCarpetaDocumentosPdf() const override { return QString(); }
};

// The window made active as the window manager makes it, its picture taken, then typed into at once.
plataforma::AccionVentana TeclearAlAbrir(const QString& p_strFoto, const QString& p_strTecleo, Qt::Key p_teclaAcceso,
                                         Visto& p_visto) {
    return [=, &p_visto](QDialog& p_dlg) {
        p_dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
        EXPECT_TRUE(p_dlg.grab().save(QStringLiteral(DIR_ARTEFACTOS "/") + p_strFoto + QStringLiteral(".png")));
        soporte_pruebas::tecleo::TeclearYAceptar(p_dlg, p_strTecleo, p_teclaAcceso, p_visto);
    };
}

// The print options open on the date, today's; the locality follows it. Typed at once, the date replaces
// today's, and what is typed after Tab replaces the remembered locality.
TEST(TecleoAlAbrirDocumentos, OpcionesDeImpresion) {
    const struct {
        const char* szCaso;
        bool booRecordado;  // ZRM.INI holds the locality VITORIA-GASTEIZ
        const char* szTecleo;
        const char* szFecha;
        const char* szLocalidad;
    } kCasos[] = {
        {"first use", false, "01042006\tbilbao", "01/04/2006", "BILBAO"},
        {"a locality remembered", true, "01042006\tbilbao", "01/04/2006", "BILBAO"},
        {"Return accepts", true, "31032006\n", "31/03/2006", "VITORIA-GASTEIZ"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        EntornoEnUso entorno("ZRM_WINDIR", dir.path());
        if (c.booRecordado) {
            ASSERT_TRUE(zrm::booCopiar(dir.path()));
        }
        plataforma::RelojFijoEnUso reloj{QDateTime(QDate(2006, 2, 24), QTime(10, 0))};
        plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorLista> impresoras;
        plataforma::RegistroMensajesEnUso msg;
        plataforma::GuionVentanasEnUso guion;
        documentos::ImpresoraActual objActual;
        Visto visto;
        guion->Actuar(TeclearAlAbrir(QStringLiteral("F_IMPRESORA_documentos_al_abrir"), strU(c.szTecleo),
                                     strU(c.szTecleo).endsWith(QLatin1Char('\n')) ? Qt::Key_unknown : Qt::Key_A, visto));
        documentos::F_IMPRESORA frm(&objActual);
        frm.strIdioma = QStringLiteral("C");
        frm.MostrarModal();
        soporte_pruebas::tecleo::Comprobar(visto, QStringLiteral("txt_3"), QStringLiteral("24/02/2006"));
        EXPECT_TRUE(frm.booAceptarPulsado);
        EXPECT_EQ(frm.strValorParametro(QStringLiteral("FEC")), strU(c.szFecha));
        EXPECT_EQ(frm.strValorParametro(QStringLiteral("LOC")), strU(c.szLocalidad));
        EXPECT_EQ(zrm::strOpcion(dir.path(), QStringLiteral("Localidad")), strU(c.szLocalidad));
        EXPECT_EQ(msg->Count(), 0) << soporte_pruebas::lstTitulos(msg).join(QStringLiteral(" | ")).toStdString();
    }
}

struct HubPrueba : documentos::IVentanaOrigenLista {
    void lngSecuencia(qint32 p_lng) override { lngElegida = p_lng; }
    qint32 lngElegida = -1;
};

// The saved list opens on its grid, sorted by name, the first document current: the arrow keys move
// through the list, Tab goes on to the open button (its caption has no access key) and the document
// reached is the one the hub reopens.
TEST(TecleoAlAbrirDocumentos, ListaDeDocumentosGuardados) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir carpeta(dir.path());
    ASSERT_TRUE(carpeta.mkpath(QStringLiteral("_DA/_PRN")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BASE_DA), carpeta.filePath(QStringLiteral("_DA/DA.MDB"))));
    QFile::setPermissions(carpeta.filePath(QStringLiteral("_DA/DA.MDB")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::copy(QStringLiteral(FORMATO_DA), carpeta.filePath(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT"))));
    ASSERT_TRUE(soporte_pruebas::booCopiarCarpeta(QStringLiteral(IMAGENES_DA), carpeta.filePath(QStringLiteral("_DA/_WMF"))));
    plataforma::RegistroMensajesEnUso msg;
    documentos::VarGlobal var;
    var.strCarpetaLibreria = dir.path();
    ASSERT_TRUE(documentos::PRINCIPAL::booInicializar(var, false));
    struct Liberar {
        documentos::VarGlobal& var;
        ~Liberar() { documentos::PRINCIPAL::LiberarObjetosGlobales(var); }
    } liberar{var};
    for (const char* szSql :
         {"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'ZUBIRI ETXEBERRIA, JON')",
          "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('33333333P', 'AGUIRRE LASA, ANE')",
          "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'MENDOZA RUIZ, LUIS')",
          "INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, EJERCICIO, PERIODO, CON_NIF) VALUES (1, 'H', 2006, '1', '22222222J')",
          "INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, EJERCICIO, PERIODO, CON_NIF) VALUES (2, 'H', 2006, '2', '33333333P')",
          "INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, EJERCICIO, PERIODO, CON_NIF) VALUES (3, 'H', 2006, '3', '11111111H')"})
        ASSERT_TRUE(var.objInterfazAlmacenamiento->booEjecutarSQL(QString::fromLatin1(szSql), true, true)) << szSql;

    const struct {
        const char* szCaso;
        const char* szTecleo;
        qint32 lngElegida;
    } kCasos[] = {
        {"Down twice, Tab to the open button and Space", "\v\v\t ", 1},
        {"Down, Tab to the open button and Space", "\v\t ", 3},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        plataforma::GuionVentanasEnUso guion;
        HubPrueba hub;
        Visto visto;
        guion->Actuar(TeclearAlAbrir(QStringLiteral("F_LISTA_al_abrir"), strU(c.szTecleo), Qt::Key_unknown, visto));
        documentos::F_LISTA frm(var);
        frm.strIdioma = QStringLiteral("C");
        frm.booRequerimiento = true;
        frm.frmOrigen = &hub;
        frm.MostrarModal();
        soporte_pruebas::tecleo::Comprobar(visto, QStringLiteral("grdLista"), QStringLiteral("33333333P"));
        EXPECT_EQ(hub.lngElegida, c.lngElegida);
    }
    EXPECT_EQ(msg->Count(), 0) << soporte_pruebas::lstTitulos(msg).join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
