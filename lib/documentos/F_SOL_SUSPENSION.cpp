/*
 * Shows and stores the appeal's suspension request through a controller made from the clsRecurso
 * handed in. PasarClase has to come before MostrarModal, whose first call prepares the screen and
 * fills it from the database. Accepting copies the screen into a new memory object, validates it
 * and stores it; the same copy, shown back at once, reformats the boxes when the amount loses the
 * focus.
 */
#include "documentos/F_SOL_SUSPENSION.h"

#include "documentos/clsRecurso.h"

#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/clsInterfazPantalla.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_SOL_SUSPENSION.h"

#include <QPushButton>

namespace documentos {

namespace {

using formularios::booPaso;
using formularios::Gestor;

const QString kPantalla = QStringLiteral("F_SOL_SUSPENSION");
const QString kObjeto = QStringLiteral("RECURSO");
const QString kConexion = QStringLiteral("RECURSO_SOLICITUD");

}  // namespace

F_SOL_SUSPENSION::F_SOL_SUSPENSION(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::F_SOL_SUSPENSION>()) {
    m_ui->setupUi(this);
    formularios::FuenteFormulario(*this);
    setFixedSize(size());
    m_pFiltroFoco = formularios::AlPerderFoco(*m_ui->txt_0, [this] { txt_LostFocus(); });
    connect(m_ui->cmd_0, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_ui->cmd_1, &QPushButton::clicked, this, [this] { cmd_Click(1); });
    formularios::InstalarIntroComoTab(*this);
}

// The filter's callback captures this, so it is deleted before the members and widgets go; a null
// pointer is harmless here.
F_SOL_SUSPENSION::~F_SOL_SUSPENSION() { delete m_pFiltroFoco.data(); }

// Without a controller there is no run to take managers from, so the call ends in
// kObjetoNoEstablecido.
VarGlobal& F_SOL_SUSPENSION::Var() const {
    if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return m_ctl->Var();
}

void F_SOL_SUSPENSION::PasarClase(clsRecurso& p_objRecurso) {
    booPaso(QStringLiteral("Pasar Clase"), [&] { m_ctl = formularios::Controlador(p_objRecurso); });
}

void F_SOL_SUSPENSION::MostrarModal() {
    // The screen is prepared and read once per form; showing it again keeps what the boxes hold.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    formularios::CentrarEnPantalla(*this);
    plataforma::intMostrarModal(*this, [this] { m_ui->cmd_1->click(); }, QStringLiteral("Cancelar"));
}

void F_SOL_SUSPENSION::Form_Load() {
    const QString strTitulo = QStringLiteral("Form load");
    booPaso(strTitulo, [&] { formularios::Definicion(Var(), kPantalla).booInicializarPantalla(this, m_strIdioma, false); });
    booPaso(strTitulo, [&] {
        VarGlobal& var = Var();
        Gestor(var.objGestorPantallas).InicializarInterfaz(this, Gestor(var.objGestorObjetos), kPantalla, m_strIdioma);
    });
    // An appeal with nothing stored yet shows the object's defaults.
    ConjuntoValores colDatos;
    // Reading and showing are separate steps, so the collection is declared outside both.
    booPaso(strTitulo, [&] {
        if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        m_ctl->booBAS_MEM(colDatos);
    });
    MEM_PAN(colDatos);
}

void F_SOL_SUSPENSION::PAN_MEM(ConjuntoValores& p_Datos) {
    booPaso(QStringLiteral("(Solicitud)PAN->MEM"), [&] {
        if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        auto objRecurso = std::make_shared<ObjetoMemoria>();
        // The object is initialised as new and put in the collection before booPAN_MEM writes the
        // screen's values, replacing any earlier one of that name.
        m_ctl->booNuevo(*objRecurso);
        p_Datos.Remove(kObjeto);
        p_Datos.Add(objRecurso, kObjeto);
        VarGlobal& var = Var();
        formularios::Interfaz(var, kPantalla).booPAN_MEM(this, p_Datos, Gestor(var.objGestorObjetos), m_strIdioma);
    });
}

void F_SOL_SUSPENSION::MEM_PAN(const ConjuntoValores& p_Datos) {
    booPaso(QStringLiteral("(Solicitud)MEM->PAN"), [&] {
        VarGlobal& var = Var();
        formularios::Interfaz(var, kPantalla).booMEM_PAN(this, p_Datos, Gestor(var.objGestorObjetos), m_strIdioma);
    });
}

// Every bound control shown again in its screen form; nothing is stored.
void F_SOL_SUSPENSION::txt_LostFocus() {
    formularios::PasoSilencioso([&] {
        // The focus can also be lost while the dialog is hidden, and then there is nothing to show
        // again.
        if (!isVisible()) return;
        ConjuntoValores colDatos;
        PAN_MEM(colDatos);
        MEM_PAN(colDatos);
    });
}

void F_SOL_SUSPENSION::cmd_Click(int p_intIndex) {
    booPaso(QStringLiteral("cmd_click"), [&] {
        if (p_intIndex != 0) {
            reject();
            return;
        }
        if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        ConjuntoValores colDatos;
        PAN_MEM(colDatos);
        const auto* pObjeto = colDatos.Item(kObjeto);
        if (!pObjeto || !*pObjeto) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        // A failed validation or store returns with the dialog still open and m_booAceptar
        // unchanged, so the hub does not count the section as stored.
        if (!m_ctl->booValidar(**pObjeto, m_strIdioma, this, kPantalla)) return;
        // m_booAlta comes from the hub: true while no section of the appeal has been accepted.
        if (!m_ctl->booMEM_BAS(colDatos, m_strIdioma, kConexion, m_booAlta, false)) return;
        m_booAceptar = true;
        accept();
    });
}

}  // namespace documentos
