// No failure passes as success: a failed step, a box the run showed, a barcode that cannot be made or
// a cancelled run always leaves serious records and the failed closing line.
#include "ayudas_modimp.h"

#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "modimp/Principal.h"
#include "modimp/lib/gestor_progreso/clsGestorProgreso.h"
#include "modimp/lib/gestor_progreso/frmProgreso.h"
#include "modimp/lib/servicios/clsPDF.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

using namespace ayudas_modimp;
using soporte_pruebas::strU;

namespace {

QString strAleatorio(QRandomGenerator& p_gen, int p_lng, const char* p_szJuego) {
    const int lngJuego = static_cast<int>(std::strlen(p_szJuego));
    QString str;
    for (int i = 0; i < p_lng; ++i) str += QLatin1Char(p_szJuego[p_gen.bounded(lngJuego)]);
    return str;
}

}  // namespace

TEST(Enmiendas, EpigrafeNegativo) {
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    QStringList lst = inst.lstRegistros({decEjemplo()});
    // R06: TIPO_REG (5), ACTIVIDAD (40), EPIGRAFE (5): a sign the main program never writes.
    for (QString& str : lst)
        if (str.startsWith(QStringLiteral("R06"))) str.replace(45, 5, QStringLiteral("-0003"));
    ASSERT_TRUE(inst.booEscribirDatos(lst));
    ASSERT_TRUE(inst.booEscribirParametros());
    EXPECT_TRUE(inst.booEjecutar());
    // The record format check stops the sign before any check could trap it.
    const QList<RegistroError> lstErrores = inst.lstErrores();
    EXPECT_EQ(lstCodigos(lstErrores), QStringList({"094 MEN", "050 GRV", "099 MEN", "102 MEN"}));
    ASSERT_EQ(lstErrores.size(), 4);
    EXPECT_TRUE(lstErrores.at(1).strDescripcion.contains(QStringLiteral("EPIGRAFE")));
    EXPECT_EQ(lstErrores.at(1).lngCorrelativo, 1);
    EXPECT_TRUE(inst.lstPdf().isEmpty());
}

// A barcode text that needs more than one symbol: the generator refuses it, and the return is neither
// printed nor left with a bitmap.
TEST(Enmiendas, CodigoDeBarrasQueNoSePuedeHacer) {
    InstalacionPrueba inst;
    ASSERT_TRUE(inst.booValida());
    QByteArray bytFormato = soporte_pruebas::bytLeerFichero(inst.strPRN(QStringLiteral("F_PDF.TXT")));
    QRandomGenerator gen(58206);
    const QByteArray bytRelleno = " PDF582|     0 | RELLENO | TXT |   900 | " +
                                  strAleatorio(gen, 900, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").toLatin1() +
                                  " |   | Relleno |   |   |\r\n";
    bytFormato.insert(bytFormato.indexOf(" PDF582|   TAB"), bytRelleno);
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(inst.strPRN(QStringLiteral("F_PDF.TXT")), bytFormato));
    ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({decEjemplo()})));
    ASSERT_TRUE(inst.booEscribirParametros());
    EXPECT_TRUE(inst.booEjecutar());
    const QList<RegistroError> lst = inst.lstErrores();
    const QStringList lstCod = lstCodigos(lst);
    ASSERT_GE(lstCod.size(), 3);
    EXPECT_EQ(lstCod.mid(0, 3), QStringList({"094 MEN", "207 GRV", "099 MEN"}));
    EXPECT_EQ(lst.at(1).strDescripcion, strU("No se ha podido generar el código de barras. Error 30"));
    EXPECT_EQ(lstCod.last(), QStringLiteral("102 MEN"));
    EXPECT_TRUE(inst.lstPdf().isEmpty());
    EXPECT_TRUE(QDir(inst.strTemporal()).entryList({QStringLiteral("*.BMP"), QStringLiteral("_$$*")}, QDir::Files).isEmpty());
}

// The widest text the format can hold, of characters that compress worst, still fits one symbol of 24
// rows.
TEST(Enmiendas, ElTextoMasAnchoCabeEnUnSimbolo) {
    gestor_ficheros::clsProcesadorFicheros objFicheros;
    ASSERT_TRUE(objFicheros.booFormatos_Cargar(QStringLiteral(CARPETA_INSTALACION "/ModImp/_PRN/F_PDF.TXT")));
    QRandomGenerator gen(2006);
    gestor_ficheros::Mascara mascara;
    for (int lng : {101, 256, 252, 102, 314, 315, 317, 318, 319, 320, 324, 325, 308, 340, 117, 118, 119, 120})
        mascara.Add(strAleatorio(gen, 40, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "), QStringLiteral("K_") + QString::number(lng));
    mascara.Add(strAleatorio(gen, 4, "0123456789"), QStringLiteral("K_251"));
    gestor_ficheros::ColValores colTablas;
    auto valTabla = gestor_ficheros::ValorFichero::Coleccion();
    for (int i = 1; i <= 34; ++i) {
        auto valFila = gestor_ficheros::ValorFichero::Coleccion();
        valFila.col()->Add(gestor_ficheros::ValorFichero(QString::number(i)), QStringLiteral("PARTIDA"));
        valFila.col()->Add(gestor_ficheros::ValorFichero(u'-' + strAleatorio(gen, 12, "0123456789")), QStringLiteral("VALOR"));
        valTabla.col()->Add(valFila);
    }
    colTablas.Add(valTabla, QStringLiteral("TABLA_PARTIDAS"));
    const QString strTexto = objFicheros.strMAC_FTO(QStringLiteral("PDF582"), mascara, &colTablas);
    ASSERT_EQ(strTexto.size(), 640);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strFichero = dir.filePath(QStringLiteral("texto.txt"));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strFichero, plataforma::bytA1252(strTexto) + "\r\n"));
    servicios::clsPDF objPDF;
    objPDF.intNum_Maximo_Bloques(1);
    objPDF.intFormato(24);
    objPDF.strNF_Origen(strFichero);
    bool booRC = true;
    EXPECT_TRUE(objPDF.booGenerar(booRC)) << objPDF.intError();
    EXPECT_EQ(objPDF.intNum_Bloques(), 1);
}

// The Cancel button clicked and the question answered Yes: as the window shows, no return is read; at
// the first return, its steps are skipped and it is dropped. Either way the run is failed and the
// errors file still closes.
TEST(Enmiendas, CancelacionEnElProceso) {
    const struct {
        const char* szNombre;
        const char* szEspera;  // the general text at which the click lands; nullptr: at once
        QStringList lstCodigos;
    } casos[] = {
        {"al mostrarse", nullptr, {"094 MEN", "111 GRV", "102 MEN"}},
        {"en la primera", "Procesando la declaración 1", {"094 MEN", "111 MEN", "099 MEN", "111 GRV", "102 MEN"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.szNombre);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({decEjemplo(), decEjemplo(QStringLiteral("11111111H"))})));
        ASSERT_TRUE(inst.booEscribirParametros());
        plataforma::FijarCarpetaPrograma(inst.strModImp());
        plataforma::RegistroMensajes pregunta;
        pregunta.Responder(plataforma::Respuesta::Si);
        {
            gestor_progreso::clsGestorProgreso objProgreso;
            objProgreso.ServicioMensajes(&pregunta);
            // Looked at whenever the run lets window events through.
            QTimer reloj;
            bool booPulsado = false;
            QObject::connect(&reloj, &QTimer::timeout, [&] {
                if (booPulsado) return;
                auto* lbl = objProgreso.Ventana().findChild<QLabel*>(QStringLiteral("lblProcesoGeneral"));
                if (caso.szEspera && (!lbl || lbl->text() != strU(caso.szEspera))) return;
                auto* boton = objProgreso.Ventana().findChild<QPushButton*>(QStringLiteral("cmdCancelar"));
                ASSERT_NE(boton, nullptr);
                booPulsado = true;
                QTest::mouseClick(boton, Qt::LeftButton);
            });
            reloj.start(0);
            modimp::Principal::Ejecutar(inst.strParametros(), objProgreso);
        }
        plataforma::FijarCarpetaPrograma(QString());
        EXPECT_EQ(pregunta.Count(), 1);
        EXPECT_EQ(lstCodigos(inst.lstErrores()), caso.lstCodigos);
        EXPECT_TRUE(inst.lstPdf().isEmpty());
    }
}
