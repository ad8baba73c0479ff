/*
 * Fills the report window from two SQLite databases: the one in strBDL defines the columns, the
 * one in strBDE gives the presenter and the filers' rows. Mostrar runs Cargar, which works once
 * per object, and then waits on the modal window. The columns have to be loaded before the rows,
 * because formatting and sorting look them up by position in colColumnas. The rows stay
 * unformatted in colDatos; a header click sorts them there and LLenarLista paints the list again.
 * The answer is left in booAceptar and in the dialog's result, both settled by Cmd_Click.
 */
#include "F_INFORME_CS.h"

#include "ui_F_INFORME_CS.h"

#include "gestor_datos/BFG_BAS.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/RutaVisible.h"
#include "plataforma/Rutas.h"
#include "plataforma/VentanasModales.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>

#include <cmath>

namespace gestor_copias {

namespace {

// One row of the string table. The text is a plain UTF-8 literal and becomes a QString only when
// strTextoTabla finds it.
struct TextoTabla {
    int intNumero;
    const char* strTexto;
};

// The window's string table: 100 + n in Castilian, 200 + n in Basque.
constexpr TextoTabla kTextos[] = {
    {101, "&Aceptar"},
    {102, "&Cancelar"},
    {103, "Informe de la Copia de Seguridad"},
    {104, "Copia de Seguridad"},
    {105, "Contenido de la Copia Seguridad"},
    {106, "Datos del Presentador"},
    {107, "Fecha de la Copia"},
    {108, "Nº Declarantes:"},
    {109, "Resumen de los Declarantes"},
    {110, "Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en este momento, "
          "siendo sustituidos por los de la copia de seguridad. ¿Desea continuar?"},
    {201, "&Onartu"},
    {202, "&Utzi"},
    {203, "Segurtasun-kopiaren txostena"},
    {204, "Segurtasun kopia"},
    {205, "Segurtasun-kopiaren edukia"},
    {206, "Aurkezlearen datuak"},
    {207, "Segurtasun-kopia data"},
    {208, "Aitortzaileen kop.:"},
    {209, "Aitortzaileen laburpena"},
    {210, "Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak galduko dituzu eta haien ordez "
          "kopiakoak sartuko dituzu. Jarraitu nahi duzu?"},
};

// Meant for catch blocks, since falloActual describes the exception being handled. The box joins
// that description to the name of the procedure that caught it.
void AvisarError(const QString& p_strProcedimiento) {
    const plataforma::FalloEjecucion fallo = plataforma::falloActual();
    plataforma::MsgBox(fallo.strDescripcion + QStringLiteral("\r\nen F_INFORME_CS.") +
                           p_strProcedimiento + QStringLiteral(".\r\n"),
                       plataforma::Icono::Informacion, QStringLiteral("Error"));
}

// A value in the pattern "##,##0.00" with the Spanish separators; a value that is not a number stays.
QString strImporte(const QString& p_strValor) {
    // The text is read with the Spanish decimal comma: "1234,5" is 1234.5, and comes out of this
    // function as "1.234,50".
    bool booNumero = false;
    const double dbl = QLocale(QLocale::Spanish, QLocale::Spain).toDouble(p_strValor.trimmed(), &booNumero);
    // The text goes back untouched, spaces included. Infinities must leave here too, because
    // llround has no defined result for them.
    if (!booNumero || p_strValor.trimmed().isEmpty() || !std::isfinite(dbl)) return p_strValor;
    // Rounding works on the absolute value in whole cents, so a half goes away from zero for both
    // signs and the rest is exact integer arithmetic.
    const qint64 lngCentimos = std::llround(std::fabs(dbl) * 100.0);
    QString strEntero = QString::number(lngCentimos / 100);
    // Points go in from the right, so earlier insertions do not shift later ones: "1234567" gets
    // one at 4 and one at 1, giving "1.234.567". With three digits or fewer the loop does not run,
    // and no point leads the number.
    for (qsizetype i = strEntero.size() - 3; i > 0; i -= 3) strEntero.insert(i, u'.');
    // The sign lost in fabs comes back here, except when the amount rounds to zero: -0,004 shows
    // as "0,00", not "-0,00".
    const QString strSigno = dbl < 0 && lngCentimos != 0 ? QStringLiteral("-") : QString();
    return strSigno + strEntero + u',' + QStringLiteral("%1").arg(lngCentimos % 100, 2, 10, QChar(u'0'));
}

// Opens a database read-only and throws when it cannot, so callers need a catch and never get a
// null pointer. p_lngPlazo counts only for an external database. When the connection gives no
// error text, the message is the file-not-found one.
std::shared_ptr<plataforma::ConexionSqlite> dtbAbrir(const QString& p_strRuta, bool p_booExterno, qint32 p_lngPlazo) {
    auto dtb = std::make_shared<plataforma::ConexionSqlite>();
    if (!dtb->booAbrir(plataforma::strRutaLocal(p_strRuta.trimmed()),
                       {.booSoloLectura = true, .booExterno = p_booExterno}))
        throw plataforma::ErrorEjecucion(0, dtb->strError().isEmpty()
                                                ? plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado)
                                                : dtb->strError());
    if (p_booExterno) dtb->fijarPlazo(p_lngPlazo);
    return dtb;
}

}  // namespace

// Builds and wires the widgets but reads no data. The paths, the titles, the language and
// colConsultas are public and first used in Cargar, so they must be set between construction and
// Mostrar.
F_INFORME_CS::F_INFORME_CS(QWidget* p_padre)
    : QDialog(p_padre), m_ui(std::make_unique<Ui::F_INFORME_CS>()), objListView(QStringLiteral("XJ05_GesCopSeg")),
      objManejadorControles(QStringLiteral("XJ05_GesCopSeg")) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("F_INFORME_CS"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setSizeGripEnabled(true);
    objListView.strNombre = QStringLiteral("LtCS");
    objListView.FijarVacioComoBlanco(true);
    connect(m_ui->Cmd_0, &QPushButton::clicked, this, [this] { Cmd_Click(0); });
    connect(m_ui->Cmd_1, &QPushButton::clicked, this, [this] { Cmd_Click(1); });
    connect(m_ui->LtCS->header(), &QHeaderView::sectionClicked, this, [this](int p_intSeccion) { LtCS_ColumnClick(p_intSeccion); });
}

F_INFORME_CS::~F_INFORME_CS() = default;

// Changes only the base for later lookups. Captions already on the window and columns already
// loaded keep their language, so this has to come before Mostrar.
void F_INFORME_CS::strIdioma(const QString& p_str) {
    m_strIdioma = p_str;
    intBaseTextos = p_str == QStringLiteral("E") ? 200 : 100;
}

// A number that is not in the table gives an empty string, so a wrong index shows as a blank
// caption and raises no error.
QString F_INFORME_CS::strTextoTabla(int p_intNumero) {
    for (const TextoTabla& t : kTextos) {
        if (t.intNumero == p_intNumero) return QString::fromUtf8(t.strTexto);
    }
    return QString();
}

QString F_INFORME_CS::strTexto(int p_intTexto) const { return strTextoTabla(intBaseTextos + p_intTexto); }

// Finds a registered query whatever its case and returns it as spelled in colConsultas, ready to
// go after "SELECT * FROM ". An empty result means the list is null or lacks the name; callers
// test for that.
QString F_INFORME_CS::strConsulta(const QString& p_strNombre) const {
    if (!colConsultas) return QString();
    for (const QString& str : *colConsultas) {
        if (str.compare(p_strNombre, Qt::CaseInsensitive) == 0) return str;
    }
    return QString();
}

void F_INFORME_CS::AjustarEtiquetas() {
    // The captions size themselves to their text.
    for (QLabel* pLbl : {m_ui->Lbl_0, m_ui->Lbl_1, m_ui->Lbl_2, m_ui->Lbl_3, m_ui->Lbl_4}) pLbl->adjustSize();
}

void F_INFORME_CS::CargarMensajes() {
    try {
        setWindowTitle(strTexto(3));
        m_ui->Cmd_0->setText(strTexto(1));
        m_ui->Cmd_1->setText(strTexto(2));
        m_ui->Lbl_0->setText(strTexto(4));
        m_ui->Lbl_1->setText(strTexto(7));
        m_ui->Lbl_2->setText(strTexto(9));
        m_ui->Lbl_3->setText(strTexto(6));
        m_ui->Lbl_4->setText(strTexto(8));
        m_ui->Fra_0->setTitle(strTexto(5));
        AjustarEtiquetas();
    } catch (...) {
        AvisarError(QStringLiteral("CargarMensajes"));
    }
}

// Reads the column definitions from the table named in strNombre. ORDEN fixes their order, and
// that position is the one by which FormatearImportes and the header clicks find a field. A bad
// row is skipped and turns the result false, but the rows that did load stay in colColumnas.
bool F_INFORME_CS::booCargarCampos(const std::shared_ptr<plataforma::ConexionSqlite>& p_Dtb) {
    bool booBien = true;
    try {
        gestor_datos::ListaFilas colFilas;
        if (!gestor_datos::BFG_BAS::booBAS_CargarColeccion(p_Dtb, colFilas, QStringLiteral("SELECT * FROM ") + strNombre +
                                                                                QStringLiteral(" ORDER BY ORDEN"),
                                                          0))
            return false;
        for (const auto& fila : colFilas) {
            clsCampoConsulta campo;
            campo.strIdioma = m_strIdioma;
            if (!campo.booCargar(fila)) {
                booBien = false;
                continue;
            }
            // Copied before the move: the order in which arguments are evaluated is not fixed, so
            // reading the name beside std::move(campo) could find it already emptied.
            const QString strClave = campo.strNombre;
            // The name is the key, so a second definition with the same name is refused, reported
            // and counted as a failure, while the first one stays.
            if (!colColumnas.Add(std::move(campo), strClave)) {
                plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Cargar Campos"));
                booBien = false;
            }
        }
    } catch (...) {
        plataforma::Avisar(plataforma::strTextoFallo(plataforma::falloActual()), QStringLiteral("Cargar Campos"));
        booBien = false;
    }
    return booBien;
}

// Prepares the captions and the empty list from the strBDL database. Cargar goes on to the
// backup's data whatever this returns.
bool F_INFORME_CS::booInicializarInforme() {
    try {
        const auto dtb = dtbAbrir(strBDL, false, 0);
        CargarMensajes();
        // The caller's own titles replace the table's, so they must come after CargarMensajes,
        // which would overwrite them. The labels are then sized again for the new texts.
        if (!strTituloListaElementos.trimmed().isEmpty()) m_ui->Lbl_2->setText(strTituloListaElementos);
        if (!strTituloNumElementos.trimmed().isEmpty()) m_ui->Lbl_4->setText(strTituloNumElementos);
        AjustarEtiquetas();
        const bool booBien = booCargarCampos(dtb);
        objListView.strFicheroConfiguracion = strConfiguracion;
        objListView.Conectar(m_ui->LtCS, true, false);
        for (const clsCampoConsulta& campo : colColumnas)
            objListView.booAgregarColumna(campo.strTitulo, campo.lngLongitud, campo.lngColAlignment(), true, 0);
        dtb->cerrar();
        // The settings are loaded once the columns exist. The call gets a copy, so
        // strConfiguracion keeps its value for the save in done.
        QString strFichero = strConfiguracion;
        objListView.CargarConfiguracion(strFichero);
        return booBien;
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Inicializar"));
        return false;
    }
}

// Shows the presenter, or closes the gap when there is none to show. Having no registered query is
// a normal case and returns true; a registered query that cannot be read hides the line as well
// but returns false.
bool F_INFORME_CS::booCargarPresentador(const std::shared_ptr<plataforma::ConexionSqlite>& p_Dtb) {
    const QString strPresentador = strConsulta(QStringLiteral("RESUMEN_PRESENTADOR"));
    gestor_datos::ListaFilas colFilas;
    if (strPresentador.trimmed().isEmpty() ||
        !gestor_datos::BFG_BAS::booBAS_CargarColeccion(p_Dtb, colFilas, QStringLiteral("SELECT * FROM ") + strPresentador, 0)) {
        m_ui->LblDato_2->setVisible(false);
        m_ui->Lbl_3->setVisible(false);
        // The summary caption takes the row of the hidden presenter caption, and the list follows
        // at the distance Cargar measured before anything moved.
        m_ui->Lbl_2->move(m_ui->Lbl_2->x(), m_ui->Lbl_3->y());
        const QRect rct = m_ui->LtCS->geometry();
        m_ui->LtCS->setGeometry(rct.x(), m_ui->Lbl_3->y() + lngSeparacionLista, rct.width(), rct.height() + lngSeparacionLista);
        return strPresentador.trimmed().isEmpty();
    }
    // Fields 1 and 2 are joined by two spaces, a missing one counting as blank. Each row
    // overwrites the label, so with several rows the last one remains.
    for (const auto& fila : colFilas) {
        const QString* pstr1 = fila.Item(1);
        const QString* pstr2 = fila.Item(2);
        m_ui->LblDato_2->setText((pstr1 ? *pstr1 : QString()) + QStringLiteral("  ") + (pstr2 ? *pstr2 : QString()));
    }
    return true;
}

// Loads the filers, whose query is required here, unlike the presenter's. When this returns false,
// Cargar sets booLecturaFallida.
bool F_INFORME_CS::booCargarResumenDeclarantes(const std::shared_ptr<plataforma::ConexionSqlite>& p_Dtb) {
    try {
        const QString strDeclarantes = strConsulta(QStringLiteral("RESUMEN_DECLARANTES"));
        if (strDeclarantes.trimmed().isEmpty()) {
            plataforma::MsgBox(QStringLiteral("Falta la Consulta RESUMEN_DECLARANTES en la base de Datos"),
                               plataforma::Icono::Ninguno, QString());
            return false;
        }
        clsOrdenacion::Filas colFilas;
        if (!gestor_datos::BFG_BAS::booBAS_CargarColeccion(p_Dtb, colFilas, QStringLiteral("SELECT * FROM ") + strDeclarantes, 0))
            return false;
        // A path wider than its label is shortened in its middle, keeping its start and the file's name,
        // and shown again as the label grows with the window; the tooltip holds it whole.
        plataforma::MostrarRuta(*m_ui->LblDato_0, strRutaCs);
        // The date shown is the file's last modification, not a value stored in the backup. If the
        // file is not there, the date is invalid and the label stays empty.
        const QDateTime dtm = QFileInfo(plataforma::strRutaLocal(strRutaCs)).lastModified();
        m_ui->LblDato_1->setText(dtm.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        // The count is appended to the caption, as in "Nº Declarantes: 25", so a second run would
        // add a second number; the guard in Cargar prevents that. It has to be read before
        // colFilas is moved away.
        m_ui->Lbl_4->setText(m_ui->Lbl_4->text() + u' ' + QString::number(colFilas.Count()));
        AjustarEtiquetas();
        colDatos = std::move(colFilas);
        LLenarLista();
        return true;
    } catch (...) {
        plataforma::Avisar(plataforma::strTextoFallo(plataforma::falloActual()), QStringLiteral("Cargar Declaraciones"));
        return false;
    }
}

// Builds a display copy of one row, with the fields of "IM" types passed through strImporte. The
// row in colDatos keeps its raw text, which is what Ordenar gets to sort.
clsOrdenacion::Fila F_INFORME_CS::FormatearImportes(const clsOrdenacion::Fila& p_fila) {
    clsOrdenacion::Fila fila;
    int intPosicion = 0;
    for (const clsCampoConsulta& campo : colColumnas) {
        ++intPosicion;
        try {
            const QString* pstr = p_fila.Item(intPosicion);
            // A row with fewer fields than there are columns raises a subscript fault. The catch
            // inside the loop reports it, and the next field is still tried.
            if (!pstr) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
            fila.Add(campo.strTipo.left(2) == QStringLiteral("IM") ? strImporte(*pstr) : *pstr, campo.strNombre);
        } catch (...) {
            AvisarError(QStringLiteral("FormatearImportes"));
        }
    }
    return fila;
}

// Paints the list from scratch in the current order of colDatos, so it must run after each change
// to that collection.
void F_INFORME_CS::LLenarLista() {
    try {
        objListView.Clear();
        // One look at the columns decides for all the rows: without an "IM" column they go to the
        // list as they are, with no copy made.
        bool booImportes = false;
        for (const clsCampoConsulta& campo : colColumnas) {
            if (campo.strTipo.left(2) == QStringLiteral("IM")) {
                booImportes = true;
                break;
            }
        }
        for (const auto& fila : colDatos)
            objListView.booAgregarFila(booImportes ? FormatearImportes(fila) : fila, QString(), -1, false, QString(), true);
    } catch (...) {
        AvisarError(QStringLiteral("LLenarLista"));
    }
}

// Sorts by the clicked column. The first click sorts ascending and remembers the column; the
// second sorts descending and sets lngColumnaOrden to -1, so a third is ascending again.
void F_INFORME_CS::LtCS_ColumnClick(int p_intSeccion) {
    try {
        // Header sections count from 0 and the columns from 1: section 2 is column 3.
        const qint32 k = p_intSeccion + 1;
        bool booDescendente = false;
        if (k == lngColumnaOrden) {
            lngColumnaOrden = -1;
            booDescendente = true;
        } else {
            lngColumnaOrden = k;
        }
        const clsCampoConsulta* pCampo = colColumnas.Item(k);
        clsOrdenacion().Ordenar(colDatos, pCampo ? pCampo->strTipo : QString(), static_cast<qint16>(k), booDescendente);
        LLenarLista();
    } catch (...) {
        AvisarError(QStringLiteral("LtCS_ColumnClick"));
    }
}

// Does the whole load once; later calls return at once. A failed read of the filers does not stop
// the window from showing, it only leaves booLecturaFallida set for the caller.
void F_INFORME_CS::Cargar() {
    if (m_booCargado) return;
    m_booCargado = true;
    BooActivo = true;
    // Measured before booCargarPresentador, which may move both the caption and the list and uses
    // this distance to place them.
    lngSeparacionLista = m_ui->LtCS->y() - m_ui->Lbl_2->y();
    booInicializarInforme();
    try {
        const auto dtb = dtbAbrir(strBDE, true, lngPlazoConsultas);
        booCargarPresentador(dtb);
        if (!booCargarResumenDeclarantes(dtb)) booLecturaFallida = true;
    } catch (...) {
        booLecturaFallida = true;
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Load"));
    }
    // The controls are registered after the loads, when the list already has the place
    // booCargarPresentador may have given it.
    objManejadorControles.InicializarFormularioNormal(this);
    objManejadorControles.AsignarControlAdaptable(m_ui->Fra_0, true, true, false, false, 1, 1);
    objManejadorControles.AsignarControlAdaptable(m_ui->LtCS, true, true, false, false, 1, 1);
    // The path's box takes the width the window gains, so that a wider window shows more of the path.
    objManejadorControles.AsignarControlAdaptable(m_ui->LblDato_0, true, false, false, false, 1, 1);
    objManejadorControles.AsignarControlAdaptable(m_ui->Cmd_0, false, false, true, true, 1, 1);
    objManejadorControles.AsignarControlAdaptable(m_ui->Cmd_1, false, false, true, true, 1, 1);
    objManejadorControles.AsignarControlAdaptable(m_ui->Lbl_4, false, false, false, true, 1, 1);
}

// The unattended answer clicks the real cancel button, so it goes through Cmd_Click and done like
// a user's.
int F_INFORME_CS::Mostrar() {
    Cargar();
    return plataforma::intMostrarModal(*this, [this] { m_ui->Cmd_1->click(); }, m_ui->Cmd_1->text());
}

void F_INFORME_CS::resizeEvent(QResizeEvent* p_evento) {
    QDialog::resizeEvent(p_evento);
    // Resizes that arrive before Cargar are left to Qt, since no control has been registered yet.
    if (m_booCargado) objManejadorControles.Resize(this);
}

// Button 0 asks for confirmation, because restoring replaces the program's data. Answering No does
// not go back to the report: the window closes as rejected, as with the cancel button.
void F_INFORME_CS::Cmd_Click(int p_intIndice) {
    BooActivo = false;
    if (p_intIndice == 0) {
        booAceptar = plataforma::MsgBox(strTexto(10), plataforma::Icono::Informacion, windowTitle(), plataforma::Botones::SiNo,
                                        1) == plataforma::Respuesta::Si;
    }
    done(booAceptar ? QDialog::Accepted : QDialog::Rejected);
}

void F_INFORME_CS::done(int p_intResultado) {
    // However the window closes (a button, the close box, Escape) the widths are kept and the wait ends.
    if (!m_booDescargado) {
        // Set before saving, so the widths are written once per object even if done runs again.
        m_booDescargado = true;
        QString strFichero = strConfiguracion;
        objListView.GuardarConfiguracion(strFichero);
    }
    BooActivo = false;
    QDialog::done(p_intResultado);
}

}  // namespace gestor_copias
