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

// Loaded by the fixture and expected back in the first call the host receives, "CargarFormato"
// followed by this same text.
const QString kFormato = QStringLiteral(FORMATO_IMPORTACION);


// m_datos points to the entities and the host held here, and m_proceso works on m_panel. Tests
// start afresh by assigning a new value to m_panel or m_host, which keeps their addresses valid
// for the run.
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
        // SetUp creates neither the data file nor the log. A test that calls the run without
        // writing the data first gets the case of the missing file.
        m_datos.strFicheroDatos = m_dir.filePath(QStringLiteral("datos.txt"));
        m_datos.strCaption = QStringLiteral("Importación");
    }
    // Writes the lines (Windows-1252, CR LF after each) and runs.
    void Procesar(const QStringList& p_lstLineas, const QByteArray& p_bytFin = "\r\n") {
        // Each character takes one byte in Windows-1252, so the byte counts expected from the
        // panel are the lengths of the lines plus their line ends.
        QByteArray byt;
        for (const QString& str : p_lstLineas) byt += plataforma::bytA1252(str) + p_bytFin;
        ASSERT_TRUE(soporte_pruebas::booEscribirFichero(m_datos.strFicheroDatos, byt));
        // The run returns nothing: its results are read from the panel, the host, the log and the
        // records held in m_proceso.
        m_proceso.ProcesarFichero(m_datos);
    }
    QByteArray bytLog() const { return bytLeerFichero(m_datos.strFicheroLog); }
    // Index 0 is DECLARANTE, 1 PERCEPTOR and 2 DETALLE; kIndiceOtros is the row that collects the
    // rejects of the whole run.
    int c(Contador p_c, int p_i) const { return m_panel.intContador(p_c, p_i); }

    QTemporaryDir m_dir;
    ColEntidades m_colEntidades;
    DatosProceso m_datos;
    PanelGrabador m_panel;
    HostGuion m_host;
    // Declared after m_panel, which its constructor receives and which must outlive it.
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
    // The host gets the format first and is then asked whether to reject everything, before it has
    // validated a record.
    EXPECT_EQ(m_host.lstLlamadas.mid(0, 2), (QStringList{QStringLiteral("CargarFormato ") + kFormato, QStringLiteral("booRechazarTodo 0")}));
    // Each entry has the entity, its key, the parent's key after "<", the chain from the record up
    // to the root, and a flag that is 1 when the engine corrected the record. The second
    // recipient, K_4, hangs from K_1: a record looks for the latest one of its parent entity, not
    // for the line before it.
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
    // This K_2 is the key of the second field within the record and has nothing to do with the
    // record held under K_2. The value keeps the blanks that fill out its field.
    EXPECT_EQ(*objDetalle.colMac()->Item(QStringLiteral("K_2")), QStringLiteral("SUELDO              "));
    // Normalised to the host form: upper case, no accents, the comma kept.
    EXPECT_EQ(m_panel.mapFilas[1].at(0).at(2), QStringLiteral("PEREZ LOPEZ, ANA              "));
    EXPECT_TRUE(m_proceso.booHayDatosImportar());
    // Stays false because the host warned of no record that already existed.
    EXPECT_FALSE(m_proceso.booFrasesHabilitadas());
    EXPECT_FALSE(m_panel.booBotones[kBotonAnterior]);
    EXPECT_TRUE(m_panel.booBotones[kBotonSiguiente]);
    EXPECT_TRUE(m_panel.booBotones[kBotonSalir]);
    EXPECT_FALSE(m_panel.booBotones[kBotonRechazados]);
    EXPECT_FALSE(m_panel.booBotones[kBotonErrores]);
    EXPECT_FALSE(m_panel.booProgresoVisible);
    EXPECT_FALSE(m_panel.booCursorEspera);
    // A run without rejects leaves no log file, not even an empty one.
    EXPECT_FALSE(QFileInfo::exists(m_datos.strFicheroLog));
    const qint64 llLongitud = QFileInfo(m_datos.strFicheroDatos).size();
    EXPECT_EQ(m_panel.lstAvance.first(), QStringLiteral("abrir Importación ") + QString::number(llLongitud) + QStringLiteral(" cancelable <M_CANCELAR>"));
    // The header has 54 characters and its CR LF makes 56 bytes of the 221 in the file; 56 / 221
    // is the 25,34% of the first progress text. Counting the line ends is what lets the last one
    // reach 100,00%.
    EXPECT_EQ(m_panel.lstIncrementos.first(), QStringLiteral("56 56 / 221 Bytes."));
    EXPECT_EQ(m_panel.lstProgreso.first(), QStringLiteral("25,34%"));
    EXPECT_EQ(m_panel.lstProgreso.last(), QStringLiteral("100,00%"));
}

TEST_F(ProcesoImportacion, EachWayALineEndsMovesItsCounters) {
    // A case is the second line of a file whose first line is a good header, together with what
    // the host is told to do with it.
    struct Caso {
        const char* szNombre;
        QString strLinea;
        // Empty when the host needs no special behaviour; calling an empty std::function would
        // throw, so the loop tests it first.
        std::function<void(HostGuion&)> fnGuion;
        // Processed, correct, erroneous, rejected of PERCEPTOR; rejected of the others row.
        int p, c, e, r, otros;
        QStringList lstLog;  // the messages logged for the line
        QString strLogueada = QString();  // the record as logged, when not the line as read
    };
    const QString strBueno = strPerceptor(kNif1, QStringLiteral("ANA"));
    const QString strFormatoNo = QStringLiteral("<M_FORMATO_NO_TRATABLE>");
    // A rejection by the host counts twice, in the row of PERCEPTOR and in the others row, and the
    // record also counts as processed. A line with no usable format reaches the others row alone.
    // The detail without a recipient shows zeros here because its own counters are those of row 2,
    // which this table doesn't look at.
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
        // The host and the panel start clean on each pass, and before fnGuion, whose settings
        // would otherwise be wiped.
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
            // The number is that of the reject and not of the line: the rejected record is the
            // second line of the file and is logged as 1. It is right-aligned in seven columns
            // with two blanks after it. The separating lines hold a single blank.
            bytEsperado = "      1  " + plataforma::bytA1252(caso.strLogueada.isEmpty() ? caso.strLinea : caso.strLogueada) +
                          "\r\n \r\n";
            for (const QString& str : caso.lstLog) bytEsperado += "          * " + plataforma::bytA1252(str) + "\r\n";
            bytEsperado += " \r\n";
        }
        // Exact equality also shows that each run begins its own log: what the previous case
        // rejected must not appear.
        EXPECT_EQ(bytLog(), bytEsperado) << bytLog().toStdString();
        EXPECT_EQ(m_panel.booBotones[kBotonRechazados], caso.otros > 0);
        EXPECT_EQ(m_panel.booBotones[kBotonErrores], caso.e > 0);
        EXPECT_EQ(m_mensajes->Count(), 0);
    }
    // The eighth way: without a host a matched record is only processed.
    m_panel = PanelGrabador();
    // Without a host nobody can accept or reject the record, so it is counted as processed and not
    // held, and there is nothing to go on to import.
    m_datos.objAppImportacion = nullptr;
    Procesar({strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("E")), strBueno});
    EXPECT_EQ(c(Contador::Procesados, 0), 1);
    EXPECT_EQ(c(Contador::Procesados, 1), 1);
    EXPECT_EQ(c(Contador::Correctos, 1) + c(Contador::Rechazados, 1) + c(Contador::Rechazados, kIndiceOtros), 0);
    EXPECT_EQ(m_proceso.colDatosImportar().Count(), 0);
    EXPECT_FALSE(m_panel.booBotones[kBotonSiguiente]);
    EXPECT_EQ(m_mensajes->Count(), 0);
}

TEST_F(ProcesoImportacion, TheLogKeepsTheFirst500RejectsAndIsTheUsersAlone) {
    // A log from an earlier run goes first.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(m_datos.strFicheroLog, "viejo\r\n"));
    QStringList lstLineas;
    // None of these lines has a known format, so all 501 are rejected and the last one passes the
    // limit of the log by one.
    for (int i = 1; i <= 501; ++i) lstLineas.append(QStringLiteral("9 LINEA ") + QString::number(i));
    Procesar(lstLineas);
    EXPECT_EQ(c(Contador::Rechazados, kIndiceOtros), 501);
    // The limit applies to what is written and not to what is counted: the counter and
    // lngRechazados both go on to 501.
    EXPECT_EQ(m_proceso.lngRechazados(), 501);
    const QByteArray bytEntrada12 = "     12  9 LINEA 12\r\n \r\n          * <M_FORMATO_NO_TRATABLE>\r\n \r\n";
    const QByteArray byt = bytLog();
    EXPECT_TRUE(byt.startsWith("      1  9 LINEA 1\r\n"));
    EXPECT_TRUE(byt.contains(bytEntrada12));
    EXPECT_TRUE(byt.endsWith("    500  9 LINEA 500\r\n \r\n          * <M_FORMATO_NO_TRATABLE>\r\n \r\n"));
    EXPECT_FALSE(byt.contains("LINEA 501"));
    // The log is replaced and not added to, so an entry left by an earlier run can't be taken for
    // one of this run.
    EXPECT_FALSE(byt.contains("viejo"));
    // The log holds whole records from the data file. None of the read or write permissions of the
    // group or of others may remain set, whatever the default mask of the process.
    EXPECT_EQ(QFileInfo(m_datos.strFicheroLog).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                                  QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(m_panel.booBotones[kBotonRechazados]);
    EXPECT_FALSE(m_panel.booBotones[kBotonSiguiente]);
}

TEST_F(ProcesoImportacion, ChildrenLinkToTheLatestParentAndFallWithARejectedOne) {
    // The recipient the host will reject. The detail that follows it has no parent, although an
    // accepted recipient came earlier.
    const QString kNifRechazado = QStringLiteral("33333333P");
    m_host.setRechazar.insert(kNifRechazado);
    // The keys run from K_1 for the first detail to K_5 for the rejected recipient. The last line
    // is a detail with its first character changed from 3 to 4; the host turns it back into a 3
    // when it identifies it.
    Procesar({strDetalle(QStringLiteral("A0"), QStringLiteral("ANTES")),  // before any recipient
              strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("E")),
              strPerceptor(kNif1, QStringLiteral("UNO")), strDetalle(QStringLiteral("A1"), QStringLiteral("DE UNO")),
              strPerceptor(kNifRechazado, QStringLiteral("RECHAZADO")),
              strDetalle(QStringLiteral("A2"), QStringLiteral("DEL RECHAZADO")),
              QStringLiteral("4") + strDetalle(QStringLiteral("A3"), QStringLiteral("ESPECIAL")).mid(1)});
    // The detail before any recipient still takes a number.
    EXPECT_EQ(m_host.lstValidados,
              (QStringList{QStringLiteral("DECLARANTE K_2< DECLARANTE 0"), QStringLiteral("PERCEPTOR K_3<K_2 PERCEPTOR,DECLARANTE 0"),
                           QStringLiteral("DETALLE K_4<K_3 DETALLE,PERCEPTOR,DECLARANTE 0"),
                           QStringLiteral("PERCEPTOR K_5<K_2 PERCEPTOR,DECLARANTE 0")}));
    // A detail with no parent still counts as processed, so all four are in.
    EXPECT_EQ(c(Contador::Procesados, 2), 4);
    EXPECT_EQ(c(Contador::Rechazados, 2), 3);  // before, under the rejected one, and the special one after it
    EXPECT_EQ(c(Contador::Rechazados, 1), 1);
    // The three details without a parent and the rejected recipient: the others row adds up the
    // rejects of every entity.
    EXPECT_EQ(c(Contador::Rechazados, kIndiceOtros), 4);
    const QByteArray byt = bytLog();
    EXPECT_TRUE(byt.contains("  3A0ANTES"));
    // The recipient is logged with the host's own message, while its detail gets the message about
    // the missing parent.
    EXPECT_TRUE(byt.contains("RECHAZADO                     ") && byt.contains("* Rechazo de PERCEPTOR"));
    // The host rewrote the special record before it was logged.
    EXPECT_TRUE(byt.contains("      4  3A3ESPECIAL"));
    EXPECT_EQ(byt.count("<M_ERROR_ASOCIAR>"), 3);
    // The host identifies all seven lines but validates only four records: the parent is looked
    // for after identifying and before validating.
    EXPECT_EQ(m_host.intIdentificaciones, 7);
}

TEST_F(ProcesoImportacion, TheHostsKeysAreTheHeldOnesAndTheRunsOwnLinkTheChildren) {
    // The host receives both keys by reference and may change them while it validates. Here it
    // renames just the recipient, from K_2 under K_1 to H2 under H1.
    m_host.fnCambiarClaves = [](QString& p_strClave, QString& p_strClavePadre) {
        if (p_strClave != QStringLiteral("K_2")) return;
        p_strClave = QStringLiteral("H2");
        p_strClavePadre = QStringLiteral("H1");
    };
    Procesar({strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("E")),
              strPerceptor(kNif1, QStringLiteral("UNO")), strDetalle(QStringLiteral("A1"), QStringLiteral("X"))});
    const auto& colDatos = m_proceso.colDatosImportar();
    ASSERT_EQ(colDatos.Count(), 2);
    // Positions in this collection start at 1, so 2 is the last of the two records held.
    EXPECT_EQ(colDatos.strClave(2), QStringLiteral("H2"));
    EXPECT_EQ((*colDatos.Item(2))->strClavePadre(), QStringLiteral("H1"));
    // The detail looks for its recipient under the key the run gave it, which nothing holds.
    EXPECT_EQ(c(Contador::Rechazados, 2), 1);
    EXPECT_TRUE(bytLog().contains("<M_ERROR_ASOCIAR>"));
}

TEST_F(ProcesoImportacion, RejectAllFromLineKRejectsTheRestAndReadsOn) {
    m_host.intRechazarTodoEnLinea = 2;
    Procesar({strCabecera(QStringLiteral("2023"), QStringLiteral("12345678Z"), QStringLiteral("E")),
              strPerceptor(kNif1, QStringLiteral("UNO")), strPerceptor(kNif2, QStringLiteral("DOS")),
              QStringLiteral("9 BASURA")});
    EXPECT_EQ(m_host.intIdentificaciones, 2);
    EXPECT_EQ(c(Contador::Correctos, 1), 1);  // line 2 was past the test when the host set it
    EXPECT_EQ(c(Contador::Rechazados, kIndiceOtros), 2);
    EXPECT_EQ(bytLog().count("No se tratan m\xe1s registros debido un error graves en el fichero."), 2);
    // One step per line of the file: the rest is read to the end, so that each rejected line is
    // counted and logged.
    EXPECT_EQ(m_panel.lstIncrementos.size(), 4);
}

TEST_F(ProcesoImportacion, AsciiLinesComeFromCodePage850) {
    // The name of the character set is accepted in lower case and with blanks around it.
    m_datos.strJuego = QStringLiteral(" ascii ");
    QByteArray byt = plataforma::bytA850(strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), strU("Peña Ibáñez")));
    // Written directly because Procesar would encode the lines in Windows-1252.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(m_datos.strFicheroDatos, byt + "\r\n"));
    m_proceso.ProcesarFichero(m_datos);
    ASSERT_EQ(m_panel.mapFilas[0].size(), 1);
    // The letter Ñ is kept while the accent of the Á goes, so removing accents must not touch the
    // Ñ.
    EXPECT_EQ(m_panel.mapFilas[0].at(0).at(3).trimmed(), strU("PEÑA IBAÑEZ"));
    // Read as ANSI the same bytes are other letters.
    m_datos.strJuego = QStringLiteral("ANSI");
    m_panel = PanelGrabador();
    m_proceso.ProcesarFichero(m_datos);
    ASSERT_EQ(m_panel.mapFilas[0].size(), 1);
    EXPECT_NE(m_panel.mapFilas[0].at(0).at(3).trimmed(), strU("PEÑA IBAÑEZ"));
}

TEST_F(ProcesoImportacion, ACorrectedRecordIsReadCorrectedAndListed) {
    // The amount has letters in the middle of a numeric field. The engine corrects it, and the
    // record goes on instead of being rejected.
    Procesar({strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("E")),
              strPerceptor(kNif1, QStringLiteral("UNO"), QStringLiteral("00000ABC00"))});
    ASSERT_EQ(m_host.lstValidados.size(), 2);
    // The final 1 tells the host that the record was corrected.
    EXPECT_TRUE(m_host.lstValidados.at(1).endsWith(QStringLiteral(" 1"))) << m_host.lstValidados.at(1).toStdString();
    const clsDatoImp& objPerceptor = **m_proceso.colDatosImportar().Item(2);
    EXPECT_NE(*objPerceptor.colMac()->Item(QStringLiteral("K_3")), QStringLiteral("00000ABC00"));
    // The record held and the row in the panel both carry the corrected value, so what the user
    // sees is what would be imported.
    EXPECT_EQ(m_panel.mapFilas[1].at(0).at(3), *objPerceptor.colMac()->Item(QStringLiteral("K_3")));
    // A corrected record counts as correct and not as erroneous, yet it still enables the errors
    // button because there is something to look at.
    EXPECT_EQ(c(Contador::Correctos, 1), 1);
    EXPECT_TRUE(m_panel.booBotones[kBotonErrores]);
}

TEST_F(ProcesoImportacion, CancellingKeepsWhatWasAccepted) {
    m_panel.intCancelarTrasLineas = 2;
    Procesar({strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("E")),
              strPerceptor(kNif1, QStringLiteral("UNO")), strPerceptor(kNif2, QStringLiteral("DOS"))});
    // The header and the first recipient are kept and can be imported; the third line was never
    // processed.
    EXPECT_EQ(m_proceso.colDatosImportar().Count(), 2);
    EXPECT_TRUE(m_panel.booBotones[kBotonSiguiente]);
    EXPECT_FALSE(m_panel.booBotones[kBotonAnterior]);
    EXPECT_EQ(m_panel.lstAvance.last(), QStringLiteral("cerrar"));
}

TEST_F(ProcesoImportacion, AnOverlongLineIsRejectedUnreadAndTheRunGoesOn) {
    // With the leading 2 the line has 70001 characters. That would be the start of a recipient, so
    // it is the length that rejects it.
    const QString strLarga = QStringLiteral("2") + QString(70000, QLatin1Char('A'));
    Procesar({strLarga, strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("E"))});
    // Only the header reaches the host.
    EXPECT_EQ(m_host.intIdentificaciones, 1);
    EXPECT_EQ(c(Contador::Rechazados, kIndiceOtros), 1);
    EXPECT_EQ(c(Contador::Correctos, 0), 1);
    const QByteArray byt = bytLog();
    EXPECT_TRUE(byt.startsWith("      1  2AAAA"));
    // The record in the log is cut at the limit; the 9 is the width of the number and the two
    // blanks before it.
    EXPECT_EQ(byt.indexOf("\r\n"), 9 + clsProcesoImportacion::kLongitudMaximaLinea);
    EXPECT_TRUE(byt.endsWith("          * <M_FORMATO_NO_TRATABLE>\r\n \r\n"));
    // The full length counts for the progress even though the line was not used: 70001 plus its CR
    // LF, and the 56 bytes of the header complete the 70.059.
    EXPECT_EQ(m_panel.lstIncrementos.first(), QStringLiteral("70003 70.003 / 70.059 Bytes."));
}

TEST_F(ProcesoImportacion, LineEndsAndOddBytes) {
    const QByteArray bytCabecera = plataforma::bytA1252(strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("E")));
    struct Caso { const char* szNombre; QByteArray byt; int intLineas; int intCorrectos; };
    // A line may end in LF alone, and a last line with no end still counts. The explicit length 5
    // is needed in the binary case because the first byte is NUL, which would end an ordinary C
    // string at once.
    const Caso kCasos[] = {
        {"empty", QByteArray(), 0, 0},
        {"LF alone", bytCabecera + "\n" + bytCabecera + "\n", 2, 2},
        {"no last line end", bytCabecera + "\r\n" + bytCabecera, 2, 2},
        {"NUL and binary", QByteArray("\x00\x01\xff\r\n", 5) + bytCabecera + "\r\n", 2, 1},
    };
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.szNombre);
        m_panel = PanelGrabador();
        m_host = HostGuion();
        ASSERT_TRUE(soporte_pruebas::booEscribirFichero(m_datos.strFicheroDatos, caso.byt));
        m_proceso.ProcesarFichero(m_datos);
        // The panel advances once per line read, so this counts the lines found, including the one
        // that is rejected.
        EXPECT_EQ(m_panel.lstIncrementos.size(), caso.intLineas);
        EXPECT_EQ(c(Contador::Correctos, 0), caso.intCorrectos);
        EXPECT_EQ(m_panel.booBotones[kBotonSiguiente], caso.intCorrectos > 0);
        // Even an empty file counts as a run and disables going back, unlike a file that can't be
        // opened.
        EXPECT_FALSE(m_panel.booBotones[kBotonAnterior]);
        EXPECT_EQ(m_mensajes->Count(), 0);
    }
}

TEST_F(ProcesoImportacion, AMissingDataFileOrFormatStopsTheRunWithItsBox) {
    m_datos.strFicheroDatos = m_dir.filePath(QStringLiteral("no_existe.txt"));
    m_proceso.ProcesarFichero(m_datos);
    EXPECT_EQ(lstTitulos(m_mensajes), QStringList{QStringLiteral("Procesar Fichero")});
    EXPECT_TRUE(m_panel.booBotones[kBotonAnterior]);  // the buttons stay as they were
    // The failure comes before the progress window is opened, so there is none to close.
    EXPECT_TRUE(m_panel.lstAvance.isEmpty());
    EXPECT_EQ(m_host.lstValidados.size(), 0);

    m_mensajes->Limpiar();
    m_datos.objFormato.reset();
    m_proceso.ProcesarFichero(m_datos);
    EXPECT_EQ(lstTitulos(m_mensajes), QStringList{QStringLiteral("Procesar Fichero")});
}

// The final import over the records a run has held.
class ImportacionFinal : public ProcesoImportacion {
protected:
    // Holds the header and then a recipient with its detail for each number, so 2 gives five
    // records and 1 gives three. The identifiers are the number with eight digits and an X:
    // "00000001X" for the first.
    void ProcesarFixture(int p_intPerceptores = 2) {
        QStringList lst{strCabecera(QStringLiteral("2024"), QStringLiteral("12345678Z"), QStringLiteral("E"))};
        for (int i = 1; i <= p_intPerceptores; ++i) {
            lst.append(strPerceptor(QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')) + QLatin1Char('X'), QStringLiteral("P")));
            lst.append(strDetalle(QStringLiteral("A") + QString::number(i), QStringLiteral("D")));
        }
        Procesar(lst);
    }
};

TEST_F(ImportacionFinal, EachRecordGoesWithItsAncestorsAndTheNextOne) {
    ProcesarFixture();
    m_proceso.RealizarImportacion(&m_host, true);
    // After the chain of ancestors, sig= gives the entity of the next record and its level, which
    // lets the host know whether a child follows. For the last record there is no next one, and it
    // gets an empty name and level 0.
    EXPECT_EQ(m_host.lstImportados,
              (QStringList{QStringLiteral("DECLARANTE DECLARANTE sig=PERCEPTOR/2"),
                           QStringLiteral("PERCEPTOR PERCEPTOR,DECLARANTE sig=DETALLE/3"),
                           QStringLiteral("DETALLE DETALLE,PERCEPTOR,DECLARANTE sig=PERCEPTOR/2"),
                           QStringLiteral("PERCEPTOR PERCEPTOR,DECLARANTE sig=DETALLE/3"),
                           QStringLiteral("DETALLE DETALLE,PERCEPTOR,DECLARANTE sig=/0")}));
    EXPECT_EQ(m_host.lstLlamadas.last(), QStringLiteral("AntesDeImportar"));
    EXPECT_EQ(m_panel.lstTitulos, (QStringList{QStringLiteral("<M_IMPORTANDO>"), QStringLiteral("<M_FINAL_IMPORTACION>")}));
    // The first two entries belong to the reading run, which opened and closed its own progress.
    // The import opens another with the number of records, and this one can't be cancelled.
    EXPECT_EQ(m_panel.lstAvance.mid(2), (QStringList{QStringLiteral("abrir <M_IMPORTANDO> 5 fijo <M_CANCELAR>"), QStringLiteral("1/5"),
                                                     QStringLiteral("2/5"), QStringLiteral("3/5"), QStringLiteral("4/5"),
                                                     QStringLiteral("5/5"), QStringLiteral("cerrar rapido")}));
    EXPECT_FALSE(m_panel.booBotones[kBotonAnterior]);
    EXPECT_FALSE(m_panel.booBotones[kBotonSiguiente]);
}

// Replacing takes two things: the caller's argument and a warning from the host during the run
// that a record already exists. Each half is tested without the other before both are given.
TEST_F(ImportacionFinal, ReplaceCountsOnlyWhenTheRunFoundExistingRecords) {
    ProcesarFixture(1);
    m_proceso.RealizarImportacion(&m_host, true);
    EXPECT_FALSE(m_host.lstImportados.join(QLatin1Char('|')).contains(QStringLiteral("sustituir")));
    m_host = HostGuion();
    m_host.setAvisar.insert(QStringLiteral("00000001X"));
    // The file is processed again because the warning comes up while reading and not while
    // importing.
    ProcesarFixture(1);
    EXPECT_TRUE(m_proceso.booFrasesHabilitadas());
    m_proceso.RealizarImportacion(&m_host, false);
    EXPECT_FALSE(m_host.lstImportados.join(QLatin1Char('|')).contains(QStringLiteral("sustituir")));
    // Emptied so that the count below covers the last import alone; the held records serve for
    // more than one.
    m_host.lstImportados.clear();
    m_proceso.RealizarImportacion(&m_host, true);
    // The host warned of the recipient alone, but the order to replace goes with all three
    // records.
    EXPECT_EQ(m_host.lstImportados.filter(QStringLiteral("sustituir")).size(), 3);
}

TEST_F(ImportacionFinal, SkipNextSkipsExactlyTheNextRecord) {
    ProcesarFixture();
    // Record 2 is the first recipient, so record 3, its detail, is skipped and the import goes on
    // at record 4. Four of the five records reach the host.
    m_host.intSaltarEn = 2;  // the host deals with the first detail while importing its recipient
    m_proceso.RealizarImportacion(&m_host, false);
    ASSERT_EQ(m_host.lstImportados.size(), 4);
    EXPECT_TRUE(m_host.lstImportados.at(1).startsWith(QStringLiteral("PERCEPTOR ")));
    EXPECT_TRUE(m_host.lstImportados.at(2).startsWith(QStringLiteral("PERCEPTOR ")));
    EXPECT_TRUE(m_host.lstImportados.at(3).startsWith(QStringLiteral("DETALLE ")));
}

TEST_F(ImportacionFinal, TheListKeepsThe500FirstHostMessages) {
    ProcesarFixture(1);
    // Three records with 200 messages each make 600. The limit falls at message 100 of the third
    // record, which is therefore the last one kept.
    m_host.intMensajesPorRegistro = 200;
    m_proceso.RealizarImportacion(&m_host, false);
    ASSERT_EQ(m_panel.lstErrores.size(), 500);
    EXPECT_EQ(m_panel.lstErrores.last(), QStringLiteral("mensaje 3.100"));
    // Positions in the list start at 0, so the last of the 500 messages is the one selected.
    EXPECT_EQ(m_panel.intSeleccionado, 499);
}

TEST_F(ImportacionFinal, NoHeldRecordStillWarnsTheHost) {
    // The only line has no known format, so the run ends with nothing held.
    Procesar({QStringLiteral("9 NADA")});
    m_proceso.RealizarImportacion(&m_host, false);
    EXPECT_EQ(m_host.lstLlamadas.last(), QStringLiteral("AntesDeImportar"));
    EXPECT_TRUE(m_host.lstImportados.isEmpty());
    EXPECT_EQ(m_panel.lstTitulos.last(), QStringLiteral("<M_FINAL_IMPORTACION>"));
    // The progress opens with a total of 0 and closes without a step; nothing may divide by that
    // total.
    EXPECT_EQ(m_panel.lstAvance.mid(m_panel.lstAvance.size() - 2),
              (QStringList{QStringLiteral("abrir <M_IMPORTANDO> 0 fijo <M_CANCELAR>"), QStringLiteral("cerrar rapido")}));
}

TEST_F(ImportacionFinal, ABrokenParentKeyEndsTheChainAfterOneBox) {
    // Changes the parent's key of the detail after the run has found its recipient, so the record
    // is held but its parent can't be found when importing.
    m_host.fnCambiarClaves = [](QString&, QString& p_strClavePadre) {
        if (p_strClavePadre == QStringLiteral("K_2")) p_strClavePadre = QStringLiteral("K_99");
    };
    ProcesarFixture(1);
    m_proceso.RealizarImportacion(&m_host, false);
    // The detail is looked up twice, as the record that follows the recipient and then when its
    // own turn comes, and each time the missing parent gives one box.
    EXPECT_EQ(lstTitulos(m_mensajes), (QStringList(2, strU("Obtener Datos Importación"))));  // as next and as itself
    // The chain stops at the detail itself, and the record is still handed to the host without
    // ancestors.
    EXPECT_EQ(m_host.lstImportados.last(), QStringLiteral("DETALLE DETALLE sig=/0"));
}

}  // namespace
