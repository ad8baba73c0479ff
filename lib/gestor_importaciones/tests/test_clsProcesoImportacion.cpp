// The processing run and the final import without windows: a recording panel, a scripted host and the
// fixture's record formats, over data files written by each case.

#include "ayudas_importacion.h"

#include "gestor_importaciones/clsProcesoImportacion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace ayudas_importacion;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

const QString kFormato = QStringLiteral(FORMATO_IMPORTACION);


class ProcesoImportacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_colEntidades = colEntidadesFixture();
        m_datos.objFormato = objFormatoFixture(kFormato);
        m_datos.colEntidades = &m_colEntidades;
        m_datos.objAppImportacion = &m_host;
        m_datos.strJuego = QStringLiteral("ANSI");
        m_datos.strFicheroLog = m_dir.filePath(QStringLiteral("Importacion.Log"));
        m_datos.strFicheroDatos = m_dir.filePath(QStringLiteral("datos.txt"));
        m_datos.strCaption = QStringLiteral("Importación");
    }
    // Writes the lines (Windows-1252, CR LF after each) and runs.
    void Procesar(const QStringList& p_lstLineas, const QByteArray& p_bytFin = "\r\n") {
        QByteArray byt;
        for (const QString& str : p_lstLineas) byt += plataforma::bytA1252(str) + p_bytFin;
        ASSERT_TRUE(soporte_pruebas::booEscribirFichero(m_datos.strFicheroDatos, byt));
        m_proceso.ProcesarFichero(m_datos);
    }
    QByteArray bytLog() const { return bytLeerFichero(m_datos.strFicheroLog); }
    int c(Contador p_c, int p_i) const { return m_panel.intContador(p_c, p_i); }

    QTemporaryDir m_dir;
    ColEntidades m_colEntidades;
    DatosProceso m_datos;
    PanelGrabador m_panel;
    HostGuion m_host;
    clsProcesoImportacion m_proceso{m_panel};
    plataforma::RegistroMensajesEnUso m_mensajes;
};

const QString kNif1 = QStringLiteral("11111111H");
const QString kNif2 = QStringLiteral("22222222J");

TEST_F(ProcesoImportacion, AGoodFileIsHeldLinkedAndCounted) {
    Procesar({strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("Empresa")),
              strPerceptor(kNif1, QStringLiteral("Pérez López, Ana")), strDetalle(QStringLiteral("A1"), QStringLiteral("Sueldo")),
              strPerceptor(kNif2, QStringLiteral("Ibarra, Jon"))});
    EXPECT_EQ(m_mensajes->Count(), 0) << lstTitulos(m_mensajes).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_host.lstLlamadas.mid(0, 2), (QStringList{QStringLiteral("CargarFormato ") + kFormato, QStringLiteral("booRechazarTodo 0")}));
    EXPECT_EQ(m_host.lstValidados,
              (QStringList{QStringLiteral("DECLARANTE K_1< DECLARANTE 0"), QStringLiteral("PERCEPTOR K_2<K_1 PERCEPTOR,DECLARANTE 0"),
                           QStringLiteral("DETALLE K_3<K_2 DETALLE,PERCEPTOR,DECLARANTE 0"),
                           QStringLiteral("PERCEPTOR K_4<K_1 PERCEPTOR,DECLARANTE 0")}));
    EXPECT_EQ(c(Contador::Procesados, 0), 1);
    EXPECT_EQ(c(Contador::Correctos, 1), 2);
    EXPECT_EQ(c(Contador::Correctos, 2), 1);
    EXPECT_EQ(c(Contador::Rechazados, kIndiceOtros), 0);
    ASSERT_EQ(m_proceso.colDatosImportar().Count(), 4);
    const clsDatoImp& objDetalle = **m_proceso.colDatosImportar().Item(QStringLiteral("K_3"));
    EXPECT_EQ(objDetalle.strEntidad(), QStringLiteral("DETALLE"));
    EXPECT_EQ(objDetalle.strClavePadre(), QStringLiteral("K_2"));
    EXPECT_EQ(*objDetalle.colMac()->Item(QStringLiteral("K_2")), QStringLiteral("SUELDO              "));
    // Normalised to the host form: upper case, no accents, the comma kept.
    EXPECT_EQ(m_panel.mapFilas[1].at(0).at(2), QStringLiteral("PEREZ LOPEZ, ANA              "));
    EXPECT_TRUE(m_proceso.booHayDatosImportar());
    EXPECT_FALSE(m_proceso.booFrasesHabilitadas());
    EXPECT_FALSE(m_panel.booBotones[kBotonAnterior]);
    EXPECT_TRUE(m_panel.booBotones[kBotonSiguiente]);
    EXPECT_TRUE(m_panel.booBotones[kBotonSalir]);
    EXPECT_FALSE(m_panel.booBotones[kBotonRechazados]);
    EXPECT_FALSE(m_panel.booBotones[kBotonErrores]);
    EXPECT_FALSE(m_panel.booProgresoVisible);
    EXPECT_FALSE(m_panel.booCursorEspera);
    EXPECT_FALSE(QFileInfo::exists(m_datos.strFicheroLog));
    const qint64 llLongitud = QFileInfo(m_datos.strFicheroDatos).size();
    EXPECT_EQ(m_panel.lstAvance.first(), QStringLiteral("abrir Importación ") + QString::number(llLongitud) + QStringLiteral(" cancelable <M_CANCELAR>"));
    EXPECT_EQ(m_panel.lstIncrementos.first(), QStringLiteral("56 56 / 221 Bytes."));
    EXPECT_EQ(m_panel.lstProgreso.first(), QStringLiteral("25,34%"));
    EXPECT_EQ(m_panel.lstProgreso.last(), QStringLiteral("100,00%"));
}

TEST_F(ProcesoImportacion, EachWayALineEndsMovesItsCounters) {
    struct Caso {
        const char* szNombre;
        QString strLinea;
        std::function<void(HostGuion&)> fnGuion;
        // Processed, correct, erroneous, rejected of PERCEPTOR; rejected of the others row.
        int p, c, e, r, otros;
        QStringList lstLog;  // the messages logged for the line
        QString strLogueada = QString();  // the record as logged, when not the line as read
    };
    const QString strBueno = strPerceptor(kNif1, QStringLiteral("ANA"));
    const QString strFormatoNo = QStringLiteral("<M_FORMATO_NO_TRATABLE>");
    const Caso kCasos[] = {
        {"correct", strBueno, nullptr, 1, 1, 0, 0, 0, {}},
        {"erroneous", strBueno, [](HostGuion& h) { h.setErroneos.insert(kNif1); }, 1, 0, 1, 0, 0, {}},
        {"host rejects", strBueno, [](HostGuion& h) { h.setRechazar.insert(kNif1); }, 1, 0, 0, 1, 1,
         {QStringLiteral("Rechazo de PERCEPTOR")}},
        {"no format", QStringLiteral("9 NADA"), nullptr, 0, 0, 0, 0, 1, {strFormatoNo}},
        // A record cut short: its mandatory field has no value.
        {"fails verification", QStringLiteral("2"), nullptr, 0, 0, 0, 0, 1,
         {strU("Contenido Erroneo en un Campo numérico con signo RETENCION 51"), strFormatoNo},
         QStringLiteral("2+0000000")},  // as the engine corrected it
        // Set while the header is read: from the next line on.
        {"reject all", strBueno, [](HostGuion& h) { h.intRechazarTodoEnLinea = 1; }, 0, 0, 0, 0, 1,
         {QStringLiteral("No se tratan más registros debido un error graves en el fichero."), strFormatoNo}},
        {"no parent yet", strDetalle(QStringLiteral("A1"), QStringLiteral("X")), nullptr, 0, 0, 0, 0, 1,
         {QStringLiteral("<M_ERROR_ASOCIAR>")}},
    };
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.szNombre);
        m_host = HostGuion();
        m_panel = PanelGrabador();
        if (caso.fnGuion) caso.fnGuion(m_host);
        Procesar({strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("E")), caso.strLinea});
        EXPECT_EQ(c(Contador::Procesados, 1), caso.p);
        EXPECT_EQ(c(Contador::Correctos, 1), caso.c);
        EXPECT_EQ(c(Contador::Erroneos, 1), caso.e);
        EXPECT_EQ(c(Contador::Rechazados, 1), caso.r);
        EXPECT_EQ(c(Contador::Rechazados, kIndiceOtros), caso.otros);
        QByteArray bytEsperado;
        if (!caso.lstLog.isEmpty()) {
            bytEsperado = "      1  " + plataforma::bytA1252(caso.strLogueada.isEmpty() ? caso.strLinea : caso.strLogueada) +
                          "\r\n \r\n";
            for (const QString& str : caso.lstLog) bytEsperado += "          * " + plataforma::bytA1252(str) + "\r\n";
            bytEsperado += " \r\n";
        }
        EXPECT_EQ(bytLog(), bytEsperado) << bytLog().toStdString();
        EXPECT_EQ(m_panel.booBotones[kBotonRechazados], caso.otros > 0);
        EXPECT_EQ(m_panel.booBotones[kBotonErrores], caso.e > 0);
        EXPECT_EQ(m_mensajes->Count(), 0);
    }
    // The eighth way: without a host a matched record is only processed.
    m_panel = PanelGrabador();
    m_datos.objAppImportacion = nullptr;
    Procesar({strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("E")), strBueno});
    EXPECT_EQ(c(Contador::Procesados, 0), 1);
    EXPECT_EQ(c(Contador::Procesados, 1), 1);
    EXPECT_EQ(c(Contador::Correctos, 1) + c(Contador::Rechazados, 1) + c(Contador::Rechazados, kIndiceOtros), 0);
    EXPECT_EQ(m_proceso.colDatosImportar().Count(), 0);
    EXPECT_FALSE(m_panel.booBotones[kBotonSiguiente]);
    EXPECT_EQ(m_mensajes->Count(), 0);
}

}  // namespace
