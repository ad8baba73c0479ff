/*
 * Checks how the documents library starts and releases its managers. An Instalacion supplies the
 * folder and its files; the tests start the managers either directly through booIniciar or through
 * MostrarRequerimiento and MostrarRecurso, then count the manager pointers left in VarGlobal.
 * Failures are provoked by damaging or removing a file first, and a recording hub and message
 * register show whether a window or a box appeared. The hub, its factory and any prepared answer
 * must be in place before the document is shown.
 */
#include "entorno_documentos.h"

#include "documentos/PRINCIPAL.h"
#include "documentos/VarGlobal.h"
#include "documentos/clsRecurso.h"
#include "documentos/clsRequerimiento.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using documentos::VarGlobal;
using pruebas_documentos::Instalacion;
namespace PRINCIPAL = documentos::PRINCIPAL;

// Each comparison is a bool that adds as 0 or 1, so the result runs from 0 (nothing started, or
// all released) to 6; a start cut short after the storage interface gives 1.
int intGestores(const VarGlobal& v) {
    return (v.objInterfazAlmacenamiento != nullptr) + (v.objGestorMensajes != nullptr) + (v.objGestorPantallas != nullptr) +
           (v.objGestorObjetos != nullptr) + (v.objGestorConexSQL != nullptr) + (v.objProcesadorImpresion != nullptr);
}

TEST(ArranqueDocumentos, LosSeisGestoresArrancanSinCajaYElBorradorSoloEnPruebas) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    for (const bool booPruebas : {false, true}) {
        SCOPED_TRACE(booPruebas);
        plataforma::RegistroMensajesEnUso registro;
        VarGlobal v;
        ASSERT_TRUE(pruebas_documentos::booIniciar(v, inst, booPruebas));
        EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(intGestores(v), 6);
        // The draft image path is set in test mode only; in a normal run it must be empty, while
        // the picture folder checked next is the same in both modes.
        EXPECT_EQ(v.objProcesadorImpresion->strBorradorWMF(),
                  booPruebas ? inst.strCarpeta() + QStringLiteral("/_DA/_WMF/BOR.BMP") : QString());
        EXPECT_EQ(v.objProcesadorImpresion->strRutaArchivo(), inst.strCarpeta() + QStringLiteral("/_DA/_WMF"));
        // The processor's paths have to be read before this call, since afterwards all six
        // pointers are null.
        PRINCIPAL::LiberarObjetosGlobales(v);
        EXPECT_EQ(intGestores(v), 0);
    }
}

TEST(ArranqueDocumentos, LaCarpetaConOSinSeparadorFinalDaLasMismasRutas) {
    // No installation is needed: these path functions are given nothing but the folder text set
    // here.
    VarGlobal a, b;
    a.strCarpetaLibreria = QStringLiteral("/opt/zrm");
    b.strCarpetaLibreria = QStringLiteral("/opt/zrm/");
    EXPECT_EQ(PRINCIPAL::strRutaBaseDatos(a), QStringLiteral("/opt/zrm/_DA/DA.MDB"));
    EXPECT_EQ(PRINCIPAL::strRutaFormato(a), QStringLiteral("/opt/zrm/_DA/_PRN/DEF_IMP_DA.TXT"));
    EXPECT_EQ(PRINCIPAL::strRutaImagenes(a), QStringLiteral("/opt/zrm/_DA/_WMF"));
    EXPECT_EQ(PRINCIPAL::strRutaBorrador(a), QStringLiteral("/opt/zrm/_DA/_WMF/BOR.BMP"));
    // A separator added blindly would turn "/opt/zrm/" into "/opt/zrm//_DA/DA.MDB", so b must give
    // exactly what a gives.
    EXPECT_EQ(PRINCIPAL::strRutaBaseDatos(b), PRINCIPAL::strRutaBaseDatos(a));
    EXPECT_EQ(PRINCIPAL::strRutaFormato(b), PRINCIPAL::strRutaFormato(a));
    EXPECT_EQ(PRINCIPAL::strRutaImagenes(b), PRINCIPAL::strRutaImagenes(a));
    EXPECT_EQ(PRINCIPAL::strRutaBorrador(b), PRINCIPAL::strRutaBorrador(a));
}

// A database that is no database: the data layer asks Retry or Cancel, and Cancel ends the start-up
// before any other manager is made; no hub window appears.
TEST(ArranqueDocumentos, CancelarAnteUnaBaseQueNoAbreNoCreaMasGestoresNiVentana) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(QFile::remove(inst.strBaseDatos()));
    // The file exists again but holds 4096 bytes of 'x', so it is the opening that fails and not
    // the search for the file.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(inst.strBaseDatos(), QByteArray(4096, 'x')));
    pruebas_documentos::RegistroHub hub;
    pruebas_documentos::FabricaRegistro fabrica(hub);
    plataforma::RegistroMensajesEnUso registro;
    // The answer is queued beforehand because the box is raised inside MostrarRequerimiento.
    registro->Responder(plataforma::Respuesta::Cancelar);
    documentos::clsRequerimiento objReq;
    objReq.Var().strCarpetaLibreria = inst.strCarpeta();
    QString strIdioma = QStringLiteral("C"), strModelo = QStringLiteral("582");
    bool booPruebas = false;
    objReq.MostrarRequerimiento(strIdioma, strModelo, booPruebas);
    // Fatal on purpose: the next checks read the last box, which needs at least one to have been
    // recorded.
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Base de Datos"));
    EXPECT_EQ(registro->Ultimo().botones, plataforma::Botones::ReintentarCancelar);
    // The one manager left is the storage interface itself: a cancelled start keeps it, whereas a
    // completed run ends with 0.
    EXPECT_EQ(intGestores(objReq.Var()), 1);
    EXPECT_TRUE(objReq.Var().objInterfazAlmacenamiento);
    EXPECT_EQ(hub.intMostrado, 0);
    EXPECT_TRUE(hub.lstLlamadas.isEmpty());
}

TEST(ArranqueDocumentos, UnFormatoQueNoCargaTerminaConCincoGestoresYSinVentana) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(QFile::remove(inst.strFormato()));
    {
        // The inner block ends the first register and its managers before the second half sets up
        // its own.
        plataforma::RegistroMensajesEnUso registro;
        VarGlobal v;
        EXPECT_FALSE(pruebas_documentos::booIniciar(v, inst));
        EXPECT_TRUE(v.objInterfazAlmacenamiento && v.objGestorMensajes && v.objGestorPantallas && v.objGestorObjetos &&
                    v.objGestorConexSQL);
        // The print processor is already reachable here, but with the layout missing its file path
        // stays empty.
        EXPECT_EQ(v.objProcesadorImpresion->strRutaArchivo(), QString());
    }
    pruebas_documentos::RegistroHub hub;
    pruebas_documentos::FabricaRegistro fabrica(hub);
    plataforma::RegistroMensajesEnUso registro;
    documentos::clsRecurso objRecu;
    objRecu.Var().strCarpetaLibreria = inst.strCarpeta();
    QString strIdioma = QStringLiteral("C"), strModelo = QStringLiteral("582");
    bool booPruebas = true;
    objRecu.MostrarRecurso(strIdioma, strModelo, booPruebas);
    EXPECT_EQ(hub.intMostrado, 0);
    // No document number was handed out, since the run ended before the hub.
    EXPECT_EQ(objRecu.lngSecuencia(), 0);
}

// Each run starts its own managers and ends with none; what one run stored the next one reads afresh.
TEST(ArranqueDocumentos, DosEjecucionesSeguidasTienenGestoresNuevos) {
    Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    pruebas_documentos::RegistroHub hub;
    pruebas_documentos::FabricaRegistro fabrica(hub);
    plataforma::RegistroMensajesEnUso registro;
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        documentos::clsRequerimiento objReq;
        objReq.Var().strCarpetaLibreria = inst.strCarpeta();
        // Captures this pass's objReq by reference, so it is set again for each new object.
        // Storing the row is what makes the second run number its document 2 instead of 1.
        hub.fnAlMostrar = [&] {
            // The document is stored while the hub is open, as its header form would.
            ASSERT_TRUE(inst.booEjecutar(QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA) VALUES (%1)")
                                             .arg(objReq.lngSecuencia())));
        };
        QString strIdioma = QStringLiteral("C"), strModelo = QStringLiteral("582");
        bool booPruebas = false;
        objReq.MostrarRequerimiento(strIdioma, strModelo, booPruebas);
        // The hub record lives outside the loop, so its count adds up over the runs: 1, then 2.
        EXPECT_EQ(hub.intMostrado, i);
        // The managers must exist while the hub is open and be gone once the call returns, which
        // the last check of the pass confirms.
        EXPECT_TRUE(hub.booGestoresAlMostrar);
        EXPECT_EQ(hub.lngSecuenciaAlMostrar, i);
        EXPECT_EQ(intGestores(objReq.Var()), 0);
    }
    EXPECT_EQ(registro->Count(), 0) << soporte_pruebas::lstTitulos(registro).join(QStringLiteral(", ")).toStdString();
}

}  // namespace
