/*
 * Runs the request for print data twice through its real dialog, first cancelled and then
 * accepted, over the same output variables. The clicks are queued in a window script before each
 * call, the printers come from a provider with two fixed names, and the settings are an ini file
 * copied into a temporary folder that ZRM_WINDIR points to.
 */
#include "documentos/ImpresoraActual.h"
#include "documentos/PRINCIPAL.h"
#include "documentos/VarGlobal.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/zrm_ini.h"

#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Only the names matter here; Crear can return null because the test accepts a printer without
// printing on it.
class DosImpresoras : public plataforma::IProveedorImpresoras {
public:
    QStringList lstImpresoras() const override { return {QStringLiteral("Oficina"), QStringLiteral("PDF")}; }
    QString strPredeterminada() const override { return QStringLiteral("Oficina"); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override { return nullptr; }
};

// The action keeps the pointer, not a copy of the text, so the name must live until the dialog
// opens. String literals do.
plataforma::AccionVentana Pulsar(const char* p_szBoton) {
    return [p_szBoton](QDialog& p_dlg) { p_dlg.findChild<QPushButton*>(QString::fromLatin1(p_szBoton))->click(); };
}

// The print command's request: what the user accepts comes back; a cancel leaves the outputs alone.
TEST(booRecuperarDatosImpresion, AceptarDevuelveLasOpcionesYCancelarNoToca) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EntornoEnUso entorno("ZRM_WINDIR", dir.path());
    ASSERT_TRUE(soporte_pruebas::zrm_ini::booCopiar(dir.path()));
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, DosImpresoras> impresoras;
    plataforma::GuionVentanasEnUso guion;
    plataforma::RegistroMensajesEnUso registro;
    documentos::ImpresoraActual objActual;
    documentos::VarGlobal v;
    v.pImpresoraActual = &objActual;

    // Starting values that no real answer would give, so a cancel that wrote to an output would be
    // noticed.
    QString strLoc = QStringLiteral("-"), strFec = QStringLiteral("-"), strImp = QStringLiteral("-");
    qint16 intCopias = -1;
    guion->Actuar(Pulsar("Cmd_1"));
    EXPECT_FALSE(documentos::PRINCIPAL::booRecuperarDatosImpresion(v, QStringLiteral("C"), strLoc, strFec, strImp, intCopias));
    EXPECT_EQ(strLoc + strFec + strImp, QStringLiteral("---"));
    EXPECT_EQ(intCopias, -1);

    guion->Actuar(Pulsar("Cmd_0"));
    EXPECT_TRUE(documentos::PRINCIPAL::booRecuperarDatosImpresion(v, QStringLiteral("C"), strLoc, strFec, strImp, intCopias));
    EXPECT_EQ(strLoc, QString::fromLatin1(soporte_pruebas::zrm_ini::kLocalidad));
    EXPECT_EQ(intCopias, 2);
    // The default printer is Oficina, so this result cannot be the provider's default simply
    // handed back.
    EXPECT_EQ(strImp, QStringLiteral("PDF"));
    EXPECT_FALSE(strFec.isEmpty());
    EXPECT_EQ(guion->lngAccionesPendientes(), 0);
    EXPECT_EQ(guion->lstNombres(), (QStringList{QStringLiteral("F_IMPRESORA"), QStringLiteral("F_IMPRESORA")}));
    EXPECT_EQ(registro->Count(), 0);
}

}  // namespace
