// The import wizard and its field dialog typed into at once after they open, as a user would (no click
// first): the wizard opens on its file box, whose remembered file a path typed at once replaces, and
// Alt+G takes it on to the run and into the INI; the field dialog opens on its first number.

#include "ayudas_importacion.h"

#include "gestor_importaciones/F_IMPORTAR.h"
#include "gestor_importaciones/F_MOD_CAMPO.h"
#include "gestor_importaciones/clsGesImportacion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/tecleo_al_abrir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace ayudas_importacion;
using gestor_importaciones::clsGesImportacion;
using soporte_pruebas::strU;
using soporte_pruebas::tecleo::Visto;

namespace {

class TecleoAlAbrirImportacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        plataforma::FijarCarpetaPrograma(m_dir.path());
        m_objGestor = std::make_unique<clsGesImportacion>();
        m_objGestor->strIdioma(QStringLiteral("C"));
        m_objGestor->objAppImportacion(m_host);
        m_host->objGesEsperado = m_objGestor.get();
        ASSERT_TRUE(m_objGestor->booInicializar(QStringLiteral(BASE_IMPORTACION)));
        ASSERT_TRUE(m_objGestor->booAgregarFormato(QStringLiteral("NORMAL"), QStringLiteral(FORMATO_IMPORTACION),
                                                   QStringLiteral("Formato normal"), false, {}));
    }
    void TearDown() override {
        m_objGestor.reset();
        plataforma::FijarCarpetaPrograma(QString());
    }
    // Shown, made active as the window manager makes it, and its picture taken.
    void Mostrar(QWidget& p_frm, const char* p_szFoto) {
        p_frm.show();
        p_frm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p_frm));
        soporte_pruebas::ProcesarEventosPendientes();
        EXPECT_TRUE(p_frm.grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(QString::fromLatin1(p_szFoto) + QStringLiteral(".png"))));
    }

    QTemporaryDir m_dir;
    std::shared_ptr<HostGuion> m_host = std::make_shared<HostGuion>();
    std::unique_ptr<clsGesImportacion> m_objGestor;
    plataforma::RegistroMensajesEnUso m_mensajes;
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::GuionVentanas> m_ventanas;
};

TEST_F(TecleoAlAbrirImportacion, ElFicheroTecleadoSustituyeAlRecordadoYSeProcesa) {
    const QString strDatos = QStringLiteral(DATOS_IMPORTACION);
    for (const char* szRecordado : {"", "/no/existe.txt"}) {
        SCOPED_TRACE(szRecordado);
        m_objGestor->strParametroIni(QStringLiteral("Fichero"), QString::fromLatin1(szRecordado));
        gestor_importaciones::F_IMPORTAR frm;
        frm.objGesImportacion(m_objGestor.get());
        m_objGestor->frmAbierta(&frm);
        Mostrar(frm, *szRecordado ? "F_IMPORTAR_al_abrir_recordado" : "F_IMPORTAR_al_abrir");
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->objectName(), QStringLiteral("txt_0"));
        EXPECT_EQ(soporte_pruebas::tecleo::strTexto(w), QString::fromLatin1(szRecordado));
        EXPECT_EQ(soporte_pruebas::tecleo::strSeleccion(w), QString::fromLatin1(szRecordado))
            << "the box that has the focus on opening does not select its text";
        soporte_pruebas::tecleo::Teclear(strDatos);
        EXPECT_EQ(soporte_pruebas::tecleo::strTexto(w), strDatos);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return frm.lngPaso() == 1; }, soporte_pruebas::tecleo::kMsClic))
            << "Alt+G did not take the wizard to its next step";
        EXPECT_EQ(m_objGestor->strParametroIni(QStringLiteral("Fichero")), strDatos);
        EXPECT_EQ(m_mensajes->Count(), 0) << soporte_pruebas::lstTitulos(m_mensajes).join(QLatin1Char('|')).toStdString();
        frm.close();
        m_objGestor->frmAbierta(nullptr);
        m_mensajes->Limpiar();
    }
}

// The field dialog's buttons have no action: what is typed at once replaces the first number, and the
// box keeps the number once left.
TEST_F(TecleoAlAbrirImportacion, ElDialogoDeCampoTomaLaCifraTecleada) {
    gestor_importaciones::F_MOD_CAMPO dlg;
    dlg.objGestorImportacion(m_objGestor.get());
    Mostrar(dlg, "F_MOD_CAMPO_al_abrir");
    Visto visto;
    auto* txtPosicion = dlg.findChild<QLineEdit*>(QStringLiteral("txt_0"));
    ASSERT_TRUE(txtPosicion);
    soporte_pruebas::tecleo::TeclearYAceptar(dlg, QStringLiteral("25\t"), Qt::Key_unknown, visto);
    EXPECT_EQ(visto.strFoco, QStringLiteral("txt_0"));
    EXPECT_EQ(visto.strSeleccion, visto.strAlAbrir) << "the box that has the focus on opening does not select its text";
    EXPECT_EQ(txtPosicion->text(), QStringLiteral("25"));
    EXPECT_EQ(visto.strFocoFinal, QStringLiteral("txt_1"));
    dlg.close();
}

}  // namespace
