/*
 * Runs a modal dialog that picks a tax year and a period and, outside new-return mode, writes the
 * choice to the row of [DECLARACION 582] that the caller's fields identify. The caller fills the
 * public fields before intMostrar, whose first call fills the combos, copies the key into private
 * members and blanks the public year and period. Accepting reads the combos, checks and updates
 * the row through goBDEscritura where needed, then fills the public fields again and closes. The
 * UPDATE searches by the private copy of the key, so that copy must be taken before the public
 * fields are blanked.
 */
#include "F_PERIODO.h"

#include "CentrarDialogo.h"
#include "PantallaPrograma.h"
#include "QH582_MAIN.h"
#include "Trampas.h"
#include "VarGlobal.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_PERIODO.h"

#include <QDate>

namespace programa {

namespace {

using plataforma::Variante;

// The range of tax years offered: the program's one year.
constexpr qint32 kPrimerEjercicio = 2006;
// Must not be lower than the first year: qBound in Form_Load needs an ordered range. With both at
// 2006 the combo gets one entry.
constexpr qint32 kUltimoEjercicio = 2006;

// For use inside a catch block, since the text comes from falloActual(), the failure being
// handled.
void AvisarFallo(const QString& p_strTitulo) {
    plataforma::Avisar(plataforma::falloActual().strDescripcion, p_strTitulo);
}

}  // namespace

F_PERIODO::F_PERIODO(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::F_PERIODO>()) {
    m_ui->setupUi(this);
    connect(m_ui->Cmd_0, &QPushButton::clicked, this, [this] { Cmd_Click(0); });
    connect(m_ui->Cmd_1, &QPushButton::clicked, this, [this] { Cmd_Click(1); });
    try {
        // The shared pointer is kept as a member because m_colPeriodos is a bare pointer obtained
        // from this collection.
        m_colListas = Globales().gcolListas;
        if (!m_colListas) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        m_colPeriodos = m_colListas->Item(QStringLiteral("PERIODOS"));
        if (!m_colPeriodos) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
    } catch (...) {
        // Construction completes even so. m_colPeriodos then stays null, which Form_Load and
        // Cmd_Click test before using it.
        plataforma::MsgBox(plataforma::falloActual().strDescripcion);
    }
}

F_PERIODO::~F_PERIODO() = default;

int F_PERIODO::intMostrar() {
    // A second load would append every entry to the combos again and take the already blanked year
    // and period as the return's key.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    CentrarEnPropietario(this);
    return plataforma::intMostrarModal(
        *this, [this] { m_ui->Cmd_1->click(); }, QStringLiteral("Cancelar"));
}

void F_PERIODO::reject() { Cmd_Click(1); }

// Leaves the outputs as refused, year 0 and no period. The m_...Actual key is not touched, so a
// change can still be attempted after this.
void F_PERIODO::LimpiarSalida() {
    booAceptar = false;
    lngEjercicio = 0;
    strPeriodo.clear();
}

void F_PERIODO::Form_Load() {
    try {
        defPantalla(m_strNombre).booInicializarPantalla(this, strIdioma, false);
        for (qint32 lngAnio = kPrimerEjercicio; lngAnio <= kUltimoEjercicio; ++lngAnio)
            m_ui->CboEjercicio->addItem(QString::number(lngAnio));
        if (!m_colPeriodos) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        const QString strTexto =
            strIdioma == QLatin1String("C") ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS");
        for (const gestor_datos::ItemCodigo& objPeriodo : *m_colPeriodos) {
            const QString* pTexto = objPeriodo.Item(strTexto);
            // A period without a text in this language still gets an entry, an empty one, so that
            // combo index n keeps matching list item n + 1 in Cmd_Click.
            m_ui->CboPeriodo->addItem(pTexto ? *pTexto : QString());
        }
        // The public fields serve as input and output, so the incoming key is saved here before
        // the lines below blank them.
        m_strPeriodoActual = strPeriodo;
        m_lngEjercicioActual = lngEjercicio;
        m_lngContadorActual = lngContador;
        strPeriodo.clear();
        lngEjercicio = 0;
        if (booAlta) {
            // Today's year outside the range gives the range's year; the period is today's quarter.
            const QDate datHoy = plataforma::Hoy();
            const qint32 lngAnio = qBound(kPrimerEjercicio, static_cast<qint32>(datHoy.year()), kUltimoEjercicio);
            m_ui->CboEjercicio->setCurrentIndex(m_ui->CboEjercicio->findText(QString::number(lngAnio)));
            // Months 1 to 12 give indexes 0 to 3: May is (5 - 1) / 3 = 1, the second entry. This
            // relies on the list holding the quarters in order.
            m_ui->CboPeriodo->setCurrentIndex((datHoy.month() - 1) / 3);
        } else {
            // findText gives -1 for a year that is not offered, which leaves the combo with no
            // selection.
            m_ui->CboEjercicio->setCurrentIndex(m_ui->CboEjercicio->findText(QString::number(m_lngEjercicioActual)));
            // The period code is read as a number counted from 1: one that reads as 3 selects
            // index 2, and one that reads as 0 gives -1, no selection.
            m_ui->CboPeriodo->setCurrentIndex(static_cast<int>(plataforma::dblVal(m_strPeriodoActual)) - 1);
        }
    } catch (...) {
        AvisarFallo(QStringLiteral("Form Load"));
    }
}

void F_PERIODO::Cmd_Click(int p_intIndex) {
    try {
        if (p_intIndex == 1) {
            LimpiarSalida();
            // The qualified name is needed: a plain reject() would reach the override, which calls
            // this method again without end.
            QDialog::reject();
            return;
        }
        LimpiarSalida();
        booAceptar = true;
        const qint32 lngAnio = static_cast<qint32>(plataforma::dblVal(m_ui->CboEjercicio->currentText()));
        if (!m_colPeriodos) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        // List items count from 1 and combo indexes from 0, so index 1 asks for item 2. A null
        // item or a missing CODIGO becomes the kSubindice failure below, and the dialog stays
        // open.
        const gestor_datos::ItemCodigo* pPeriodo = m_colPeriodos->Item(m_ui->CboPeriodo->currentIndex() + 1);
        const QString* pCodigo = pPeriodo ? pPeriodo->Item(QStringLiteral("CODIGO")) : nullptr;
        if (!pCodigo) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        // A refused change keeps the dialog open with no choice handed back.
        if (!booAlta && !booActualizarPeriodo(lngAnio, *pCodigo)) return;
        // Reached in new-return mode or once the row has been updated, so the caller does not
        // receive a year and period that the database refused.
        lngEjercicio = lngAnio;
        strPeriodo = *pCodigo;
        accept();
    } catch (...) {
        AvisarFallo(QStringLiteral("Cmd Click"));
    }
}

// True needs both a successful query and at least one row. The values are bound in the order of
// the question marks, with the counter taken from the key on entry.
bool F_PERIODO::booExistePeriodo(qint32 p_lngEjercicio, const QString& p_strPeriodo) {
    const QString strTitulo = QStringLiteral("Existe Nif Periodo Ejercico");
    try {
        almacen::ListaFilas colFilas;
        return objGlobal(Globales().goBDEscritura)
                   .booRecuperarDatosSQL(
                       QStringLiteral("SELECT NIF FROM [DECLARACION 582] WHERE NIF = ? AND PERIODO = ? AND "
                                      "EJERCICIO = ? AND CONTADOR = ?"),
                       {Variante(strNif), Variante(p_strPeriodo), Variante(p_lngEjercicio),
                        Variante(m_lngContadorActual)},
                       colFilas, strTitulo) &&
               !colFilas.booVacia();
    } catch (...) {
        AvisarFallo(strTitulo);
        return false;
    }
}

// False covers both a target that is already taken and a failed update; Cmd_Click keeps the dialog
// open for either.
bool F_PERIODO::booActualizarPeriodo(qint32 p_lngEjercicio, const QString& p_strPeriodo) {
    try {
        // The counter names one return: a row is found only for the year and period it has already.
        if (booExistePeriodo(p_lngEjercicio, p_strPeriodo)) {
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("CLS"), 4, strIdioma),
                               plataforma::Icono::Informacion, windowTitle());
            return false;
        }
        // The new values go to the SET marks and the key on entry to the WHERE marks. Changing
        // period "1" to "3" sets PERIODO to "3" where it is still "1"; the order of the list must
        // follow that.
        return objGlobal(Globales().goBDEscritura)
            .booEjecutarSQL(
                QStringLiteral("UPDATE [DECLARACION 582] SET PERIODO = ?, EJERCICIO = ? WHERE NIF = ? AND "
                               "PERIODO = ? AND EJERCICIO = ? AND CONTADOR = ?"),
                {Variante(p_strPeriodo), Variante(p_lngEjercicio), Variante(strNif), Variante(m_strPeriodoActual),
                 Variante(m_lngEjercicioActual), Variante(m_lngContadorActual)},
                true, true);
    } catch (...) {
        AvisarFallo(QStringLiteral("Update Periodo Ejercicio"));
        return false;
    }
}

}  // namespace programa
