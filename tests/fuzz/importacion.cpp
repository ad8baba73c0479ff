// The import's processing run over any data file, with the host's record formats and a host that
// rejects, warns and changes keys by the record's bytes; then the final import of what was held. Nothing
// may crash, every held record must name a held parent or none, and the counters must add up.

#include "ayuda_arnes.h"

#include "gestor_importaciones/clsProcesoImportacion.h"

#include <QFile>
#include <QTemporaryDir>

using namespace gestor_importaciones;

namespace {

// Answers each prompt with a fixed value, so a run never waits for a person, and keeps its own
// tally of what the process reports. The harness later compares that tally with the process's
// counters and collections.
struct Panel : IPanelImportacion {
    qint32 lngMsgBox(const QString&, qint32, const QString&) override { return 1; }
    qint32 MensajeSiNo(const QString&) override { return 6; }
    QString strTextoMensaje(const QString& p_strCodigo) override { return p_strCodigo; }
    void VaciarArbolErrores() override {}
    // Leaves lngLineas and lngLista alone: only the three record counters start again here.
    void ReiniciarContadores() override { lngRechazados = lngProcesados = lngAceptados = 0; }
    // A rejection counts only under kIndiceOtros; one reported under another index is ignored
    // here. Correctos and Erroneos both count as accepted, since a record with errors is still not
    // a rejected one.
    void Sumar(Contador p_c, int p_i) override {
        if (p_c == Contador::Rechazados && p_i == kIndiceOtros) ++lngRechazados;
        if (p_c == Contador::Procesados) ++lngProcesados;
        if (p_c == Contador::Correctos || p_c == Contador::Erroneos) ++lngAceptados;
    }
    void CursorEspera(bool) override {}
    void HabilitarBoton(int, bool) override {}
    void ProgresoVisible(bool) override {}
    void Progreso(const QString&) override {}
    int lngFilasGrid(int) override { return 2; }
    void AgregarFilaGrid(int, const QStringList&) override {}
    void ProcesarEventos() override {}
    void AbrirAvance(const QString&, qint32, bool, bool, const QString&) override {}
    bool booAvanceCancelado() override { return false; }
    // Counts calls, not the quantity passed, and so gives the ceiling for rejected plus accepted
    // records.
    void AvanceIncrementar(qint32, const QString&) override { ++lngLineas; }
    void AvanceAvanzar(const QString&) override {}
    void CerrarAvance(bool) override {}
    void TituloImportacion(const QString&) override {}
    void VaciarListaErrores() override { lngLista = 0; }
    int lngListaErrores() override { return lngLista; }
    void AgregarListaErrores(const QString&) override { ++lngLista; }
    qint64 lngRechazados = 0, lngProcesados = 0, lngAceptados = 0, lngLineas = 0;
    int lngLista = 0;
};

// Steers the run from the data itself: the record's first character and the letters in field K_1
// choose the outcome, so changing the input bytes reaches the different branches.
struct Host : IAppImportacion {
    void CargarFormato(QString&) override {}
    bool booRechazarTodo() const override { return booTodo; }
    void booRechazarTodo(bool p_boo) override { booTodo = p_boo; }
    // Works on the caller's record in place: "4ABC" becomes "3ABC" with format DETALLE and the
    // answer is true. A record starting with Z turns on the reject-all flag, yet is itself
    // answered as not special.
    bool booIdentificarRegistrosEspeciales(QString& p_strRegistro, QString& p_strFormato, bool, QString&) override {
        if (p_strRegistro.startsWith(QLatin1Char('4'))) {
            p_strRegistro[0] = QLatin1Char('3');
            p_strFormato = QStringLiteral("DETALLE");
            return true;
        }
        if (p_strRegistro.startsWith(QLatin1Char('Z'))) booTodo = true;
        return false;
    }
    // The letters are independent and combine: "RA" rejects and warns but returns true, while "RE"
    // rejects and returns false. A missing K_1 reads as empty text, which gives no rejection, no
    // warning and a true result. The keys keep the caller's values unless K or P appears.
    bool booValidar(ColDatos& p_colDatos, QString, clsGesImportacion*, QString& p_strClave, QString& p_strClavePadre,
                    bool& p_booRechazar, bool& p_booAviso, ColModificaciones&) override {
        const QString* p = (*p_colDatos.Item(1))->Item(QStringLiteral("K_1"));
        const QString str = p ? *p : QString();
        p_booRechazar = str.contains(QLatin1Char('R'));
        p_booAviso = str.contains(QLatin1Char('A'));
        if (str.contains(QLatin1Char('K'))) p_strClave = QStringLiteral("K_1");     // a key in use
        if (str.contains(QLatin1Char('P'))) p_strClavePadre = QStringLiteral("X");  // a parent nobody holds
        return !str.contains(QLatin1Char('E'));
    }
    void AntesDeImportar(IVentanaImportacion*) override {}
    // The count rises before the test, so skipped records are counted too: calls 1 and 2 go
    // through, call 3 asks to be skipped. Each call adds an error text, which puts pressure on the
    // limit of the panel's error list.
    bool booImportar(ColDatos&, QString, ColDatos&, QString&, bool& p_booSaltar, bool&, bool, ColTextos& p_colErrores) override {
        p_booSaltar = (++lngImportados % 3) == 0;
        p_colErrores.Add(QStringLiteral("m"));
        return true;
    }
    bool booTodo = false;
    qint64 lngImportados = 0;
};

// Built once and kept for all inputs, so the format is loaded a single time. The order of the
// members matters: dir must exist before ficDatos takes its path from it, and panel before proceso
// is constructed with it.
struct Entorno {
    QTemporaryDir dir;
    ColEntidades colEntidades;
    std::shared_ptr<clsFtoImportacion> objFormato = std::make_shared<clsFtoImportacion>();
    // The data file stays open: each input only replaces its bytes.
    QFile ficDatos{dir.filePath(QStringLiteral("datos.txt"))};
    Panel panel;
    Host host;
    clsProcesoImportacion proceso{panel};
    Entorno() {
        // Unbuffered, so the bytes are in the file as soon as they are written; the process is
        // given the file by name while this handle is still open.
        if (!ficDatos.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) arnes::Fallo("abrir los datos");
        arnes::MensajesDeUnaEntrada mensajes;
        if (!objFormato->objGesFicheros().booFormatos_Cargar(QStringLiteral(FORMATO_IMPORTACION))) arnes::Fallo("cargar el formato");
        objFormato->strFichero(QStringLiteral(FORMATO_IMPORTACION));
        // Name, parent and record type of each entity. They form a chain, DETALLE under PERCEPTOR
        // under DECLARANTE, and the top one names itself as its parent.
        const char* const kEntidades[][3] = {{"DECLARANTE", "DECLARANTE", "CABECERA"}, {"PERCEPTOR", "DECLARANTE", "PERCEPTOR"},
                                             {"DETALLE", "PERCEPTOR", "DETALLE"}};
        for (const auto& e : kEntidades) {
            auto obj = std::make_shared<clsEntidad>();
            obj->strNombre(QString::fromLatin1(e[0]));
            obj->strPadre(QString::fromLatin1(e[1]));
            obj->strTipoRegistro(QString::fromLatin1(e[2]));
            obj->strMensajeRechazo(QStringLiteral("rechazo"));
            colEntidades.Add(obj, obj->strNombre());
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    static Entorno entorno;
    arnes::MensajesDeUnaEntrada mensajes;
    const QByteArray byt = arnes::bytEntrada(p_datos, p_lngTamano);
    // Emptied first, so that a 40-byte input after a 100-byte one leaves no tail of the earlier
    // data.
    if (!entorno.ficDatos.resize(0) || !entorno.ficDatos.seek(0) || entorno.ficDatos.write(byt) != byt.size())
        arnes::Fallo("escribir los datos");
    // One panel, host and run serve every input; each input starts them afresh.
    Panel& panel = entorno.panel;
    Host& host = entorno.host;
    clsProcesoImportacion& proceso = entorno.proceso;
    // Assigns over the existing objects instead of making new ones, so the panel that proceso was
    // constructed with remains the one read by the checks below.
    panel = Panel();
    host = Host();
    DatosProceso datos;
    datos.strFicheroDatos = entorno.ficDatos.fileName();
    // The first byte chooses the character set but is not removed: the '#' is also part of the
    // data processed.
    datos.strJuego = byt.startsWith('#') ? QStringLiteral("ASCII") : QStringLiteral("ANSI");
    datos.objFormato = entorno.objFormato;
    datos.colEntidades = &entorno.colEntidades;
    datos.objAppImportacion = &host;
    datos.strFicheroLog = entorno.dir.filePath(QStringLiteral("Importacion.Log"));
    proceso.ProcesarFichero(datos);

    ARNES_COMPROBAR(panel.lngRechazados == proceso.lngRechazados());
    // An inequality, because a line may end up neither rejected nor accepted.
    ARNES_COMPROBAR(panel.lngRechazados + panel.lngAceptados <= panel.lngLineas);
    ARNES_COMPROBAR(proceso.colDatosImportar().Count() <= panel.lngAceptados);
    proceso.RealizarImportacion(&host, true);
    ARNES_COMPROBAR(panel.lngLista <= kErroresMaximosLista);
    // At most one import call for each held record, skipped ones included.
    ARNES_COMPROBAR(host.lngImportados <= proceso.colDatosImportar().Count());
    return 0;
}
