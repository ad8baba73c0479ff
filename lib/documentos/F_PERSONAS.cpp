/*
 * Runs one persons dialog for three kinds of document, driven by a row of kTipos. PasarClase picks
 * the row and wraps the document class in a controller, so it has to come before MostrarModal,
 * whose first call loads the screen. Loading fills the boxes from the records handed in or from
 * the stored document, as the controller's first-time flag says. Accepting copies the screen into
 * a fresh memory object, validates it and stores it, and the dialog closes as accepted just when
 * the transaction was confirmed. The handed-in records are held by pointer and have to live until
 * the loading is done.
 */
#include "documentos/F_PERSONAS.h"

#include "documentos/PRINCIPAL.h"
#include "documentos/clsRectificacion.h"
#include "documentos/clsRecurso.h"
#include "documentos/clsRequerimiento.h"

#include "generales/clsValNIF.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/clsInterfazPantalla.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "plataforma/TextosErrorBD.h"
#include "ui_F_PERSONAS.h"

#include <QPushButton>

namespace documentos {

namespace {

using formularios::booPaso;
using formularios::Gestor;
using plataforma::Variante;

// Each row follows the field order of Tipo. Property names are put together from strDocumento, a
// role and a key: the first row gives CONT_CON_NIF for the filer and CONT_REP_NIF for the
// representative.
const F_PERSONAS::Tipo kTipos[] = {
    {QStringLiteral("REQUERIMIENTO"), QStringLiteral("F_REQ_PERSONAS"), QStringLiteral("CONTESTACION"),
     QStringLiteral("CONT_"), QStringLiteral("CON_"), QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"),
     QStringLiteral("PERSONA_REPRESENTANTE_REQ"), QStringLiteral("CONTESTACION_REQUERIMIENTO"), false},
    {QStringLiteral("RECTIFICACION"), QStringLiteral("F_REC_PERSONAS"), QStringLiteral("RECTIFICACION"),
     QStringLiteral("RECT_"), QStringLiteral("CON_"), QStringLiteral("PERSONA_CONTRIBUYENTE_REC"),
     QStringLiteral("PERSONA_REPRESENTANTE_REC"), QStringLiteral("ESCRITO_RECTIFICACION"), false},
    {QStringLiteral("RECURSO"), QStringLiteral("F_RECU_PERSONAS"), QStringLiteral("RECURSO"), QStringLiteral("RECU_"),
     QStringLiteral("REC_"), QStringLiteral("PERSONA_RECURRENTE_RECURSO"), QStringLiteral("PERSONA_REPRESENTANTE_RECURSO"),
     QStringLiteral("RECURSO_REPOSICION"), true},
};

// Null for a kind that has no row. The PasarClase overloads dereference the result at once, which
// holds because each compares p_strTipo with a kind of the table first.
const F_PERSONAS::Tipo* pTipo(const QString& p_strTipo) {
    for (const F_PERSONAS::Tipo& t : kTipos)
        if (t.strTipo == p_strTipo) return &t;
    return nullptr;
}

// The keys of a handed-in record in the order they are shown.
const char* const kClaves[] = {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"};

// Numbers of the boxes that hold the two NIFs, txt_4 and txt_14; txt() turns them into object
// names.
constexpr int kNIFPrimero = 4;
constexpr int kNIFRepresentante = 14;
// The bank row's height, which the layouts without it lose.
constexpr int kTwipsBanco = 450;

}  // namespace

F_PERSONAS::F_PERSONAS(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::F_PERSONAS>()) {
    // Has to come before the loop below: txt() searches the children by object name, and setupUi
    // creates them.
    m_ui->setupUi(this);
    formularios::FuenteFormulario(*this);
    for (int i : {kNIFPrimero, kNIFRepresentante})
        if (gestor_pantallas::ctlTextBox* pTxt = txt(i))
            m_lstFiltrosFoco.append(formularios::AlPerderFoco(*pTxt, [this, i] { txt_LostFocus(i); }));
    connect(m_ui->cmd_0, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_ui->cmd_1, &QPushButton::clicked, this, [this] { cmd_Click(1); });
    formularios::InstalarIntroComoTab(*this);
}

// The filters' callbacks capture this and reach the boxes, so they go first: the destructor body
// runs before the members and the child widgets are destroyed. A filter that is already gone reads
// as null through its QPointer, and deleting null does nothing.
F_PERSONAS::~F_PERSONAS() {
    for (const QPointer<QObject>& p : m_lstFiltrosFoco) delete p.data();
}

// Null when the form has no box of that number. Form_Load and MEM_PAN use the result without a
// test, so txt_0 to txt_4 have to exist in the form.
gestor_pantallas::ctlTextBox* F_PERSONAS::txt(int p_intIndex) const {
    return findChild<gestor_pantallas::ctlTextBox*>(QStringLiteral("txt_") + QString::number(p_intIndex));
}

// The run is reached through the controller. Until PasarClase has set one, whatever needs a
// manager ends in kObjetoNoEstablecido instead of following a null pointer.
VarGlobal& F_PERSONAS::Var() const {
    if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return m_ctl->Var();
}

// Sets kind and controller together, so that neither is used with the other's document. The row is
// kept by address, which stays valid because kTipos is static; the controller becomes the form's
// own.
void F_PERSONAS::Elegir(const Tipo& p_Tipo, std::unique_ptr<formularios::IControladorSeccion> p_ctl) {
    m_pTipo = &p_Tipo;
    m_ctl = std::move(p_ctl);
}

// A kind that does not belong to the class is ignored and the earlier choice, if there is one,
// stays. The other two overloads keep the same rule.
void F_PERSONAS::PasarClase(clsRequerimiento& p_objClase, const QString& p_strTipo) {
    booPaso(QStringLiteral("Pasar Clase"), [&] {
        if (p_strTipo == QStringLiteral("REQUERIMIENTO")) Elegir(*pTipo(p_strTipo), formularios::Controlador(p_objClase));
    });
}

void F_PERSONAS::PasarClase(clsRectificacion& p_objClase, const QString& p_strTipo) {
    booPaso(QStringLiteral("Pasar Clase"), [&] {
        if (p_strTipo == QStringLiteral("RECTIFICACION")) Elegir(*pTipo(p_strTipo), formularios::Controlador(p_objClase));
    });
}

void F_PERSONAS::PasarClase(clsRecurso& p_objClase, const QString& p_strTipo) {
    booPaso(QStringLiteral("Pasar Clase"), [&] {
        if (p_strTipo == QStringLiteral("RECURSO")) Elegir(*pTipo(p_strTipo), formularios::Controlador(p_objClase));
    });
}

void F_PERSONAS::MostrarModal() {
    // Loading happens once per form. A second Form_Load would take the bank row's height off the
    // window again and overwrite what the boxes hold.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    formularios::CentrarEnDueno(*this);
    // The callback clicks cmd_1, so a cancel that arrives this way ends in the same reject as the
    // button.
    plataforma::intMostrarModal(*this, [this] { m_ui->cmd_1->click(); }, QStringLiteral("Cancelar"));
}

void F_PERSONAS::Form_Load() {
    const QString strTitulo = QStringLiteral("Form Load");
    // Without a kind the form shows nothing and stores nothing.
    if (!m_pTipo) {
        booPaso(strTitulo, [] { throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido); });
        return;
    }
    const QString& strPantalla = m_pTipo->strPantalla;
    booPaso(strTitulo, [&] { formularios::Definicion(Var(), strPantalla).booInicializarPantalla(this, m_strIdioma, false); });
    booPaso(strTitulo, [&] {
        VarGlobal& var = Var();
        Gestor(var.objGestorPantallas).InicializarInterfaz(this, Gestor(var.objGestorObjetos), strPantalla, m_strIdioma);
    });
    booPaso(strTitulo, [&] {
        if (m_pTipo->booBanco) return;
        const int intBanco = formularios::intPx(kTwipsBanco);
        // The frame loses the height of the bank row, and all that lies below it moves up by the
        // same intBanco. The window's fixed size shrinks last, by that amount too, so the bottom
        // margin stays as designed.
        m_ui->fra_1->resize(m_ui->fra_1->width(), m_ui->fra_1->height() - intBanco);
        for (QWidget* w : {static_cast<QWidget*>(m_ui->fra_2), static_cast<QWidget*>(m_ui->cmd_0),
                           static_cast<QWidget*>(m_ui->cmd_1)})
            w->move(w->x(), w->y() - intBanco);
        setFixedSize(width(), height() - intBanco);
    });
    booPaso(strTitulo, [&] {
        m_ui->lbl_20->setVisible(m_pTipo->booBanco);
        // Boxes 0 to 3 and label 20 make up the bank row, shown for the appeal alone.
        for (int i = 0; i <= 3; ++i) txt(i)->setVisible(m_pTipo->booBanco);
    });
    MEM_PAN();
}

void F_PERSONAS::MEM_PAN() {
    const QString strTitulo = QStringLiteral("MEM->PAN");
    booPaso(strTitulo, [&] {
        // The first person's NIF is locked whenever a non-empty record was handed in. This comes
        // before the choice of source below, so it also holds when the values are then read from
        // the stored document.
        if (m_pRecurrente && m_pRecurrente->Count() >= 1) txt(kNIFPrimero)->Enabled(false);
    });
    booPaso(strTitulo, [&] {
        if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        // The first time there is no stored document to read, so the boxes take the handed-in
        // records, each one skipped if null or empty. Later the stored values win and the records
        // are not shown.
        if (m_ctl->booPrimeraVez()) {
            if (m_pRecurrente && m_pRecurrente->Count() >= 1) CargarDatosPersona(false);
            if (m_pRepresentante && m_pRepresentante->Count() >= 1) CargarDatosPersona(true);
            return;
        }
        ConjuntoValores colDatos;
        m_ctl->booBAS_MEM(colDatos);
        VarGlobal& var = Var();
        formularios::Interfaz(var, m_pTipo->strPantalla).booMEM_PAN(this, colDatos, Gestor(var.objGestorObjetos), m_strIdioma);
    });
}

// Shows one record key by key. For an appeal the key NIF goes to RECU_REC_NIF for the appellant
// and to RECU_REP_NIF for the representative.
void F_PERSONAS::CargarDatosPersona(bool p_booRepresentante) {
    const RegistroPersona* pPersona = p_booRepresentante ? m_pRepresentante : m_pRecurrente;
    const QString strPrefijo =
        m_pTipo->strDocumento + (p_booRepresentante ? QStringLiteral("REP_") : m_pTipo->strPrimero);
    for (const char* szClave : kClaves) {
        const QString strClave = QString::fromLatin1(szClave);
        // Declared outside the step and assigned at its end, so it is still empty if the key is
        // missing.
        QString strValor;
        booPaso(QStringLiteral("Cargar datos persona"), [&] {
            const QString* p = pPersona ? pPersona->Item(strClave) : nullptr;
            if (!p) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
            strValor = *p;
        });
        MostrarValor(strPrefijo + strClave, strValor);
    }
}

// The value as handed in, without a format.
void F_PERSONAS::MostrarValor(const QString& p_strPropiedad, const QString& p_strValor) {
    booPaso(QStringLiteral("Mostrar Valor"), [&] {
        QObject* pControl = nullptr;
        // The screen manager finds the control bound to the property, so no table from property to
        // box is kept here. A false result and a null control both count as not found.
        if (!Gestor(Var().objGestorPantallas)
                 .booObtenerReferenciaControl(this, m_pTipo->strPantalla, m_pTipo->strObjeto, p_strPropiedad, pControl) ||
            !pControl)
            throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        // The value can be put only in a text box; a property bound to another kind of control
        // ends in kTipos.
        auto* pTxt = qobject_cast<gestor_pantallas::ctlTextBox*>(pControl);
        if (!pTxt) throw plataforma::ErrorEjecucion(plataforma::fallo::kTipos);
        pTxt->Text(p_strValor);
    });
}

// Only what the user typed is put right: trimmed, in capitals, short numbers filled with zeros. Whether
// the NIF is valid is the acceptance's to say.
void F_PERSONAS::txt_LostFocus(int p_intIndex) {
    if (p_intIndex != kNIFPrimero && p_intIndex != kNIFRepresentante) return;
    booPaso(QStringLiteral("txt lost focus"), [&] {
        gestor_pantallas::ctlTextBox* pTxt = txt(p_intIndex);
        if (!pTxt) return;
        generales::clsValNIF objValNIF;
        objValNIF.booAutoFormato(true);
        objValNIF.strValor(pTxt->Text());
        pTxt->Text(objValNIF.strValor());
    });
}

void F_PERSONAS::PAN_MEM(ConjuntoValores& p_Datos) {
    booPaso(QStringLiteral("PAN->MEM"), [&] {
        if (!m_ctl || !m_pTipo) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        auto objDocumento = std::make_shared<ObjetoMemoria>();
        // The copy starts from a newly initialised object, not from the one read at loading.
        m_ctl->booNuevo(*objDocumento);
        // Any earlier object under this name is taken out first, and the new one has to be in the
        // collection before booPAN_MEM, which receives only the collection.
        p_Datos.Remove(m_pTipo->strObjeto);
        p_Datos.Add(objDocumento, m_pTipo->strObjeto);
        VarGlobal& var = Var();
        formularios::Interfaz(var, m_pTipo->strPantalla).booPAN_MEM(this, p_Datos, Gestor(var.objGestorObjetos), m_strIdioma);
    });
}

// Both NIFs are read from the memory object and not from the boxes, so the lookup in PERSONAS uses
// the very values that are about to be stored.
void F_PERSONAS::RecuperarNIFs(const ConjuntoValores& p_Datos, QString& p_strPrimero, QString& p_strRepresentante) {
    booPaso(QStringLiteral("Recuperar NIFs"), [&] {
        const auto* pObjeto = p_Datos.Item(m_pTipo->strObjeto);
        if (!pObjeto || !*pObjeto) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        const gestor_objetos::clsgestorObjetos& objGestor = Gestor(Var().objGestorObjetos);
        Variante var{QString()};
        objGestor.RecuperarValor(m_pTipo->strObjeto, m_pTipo->strDocumento + m_pTipo->strPrimero + QStringLiteral("NIF"),
                                 var, **pObjeto);
        p_strPrimero = var.strValor();
        // Emptied again before the second read, so that the first person's NIF cannot pass for the
        // representative's if the call leaves the variable untouched.
        var = Variante(QString());
        objGestor.RecuperarValor(m_pTipo->strObjeto, m_pTipo->strDocumento + QStringLiteral("REP_NIF"), var, **pObjeto);
        p_strRepresentante = var.strValor();
    });
}

// booGuardado stays false if a step throws before the transaction returns. m_booAceptar, which the
// caller reads through booAceptar, is therefore set just after a confirmed save.
bool F_PERSONAS::GuardarPersona(ConjuntoValores& p_Datos) {
    bool booGuardado = false;
    booPaso(QStringLiteral("Guardar persona"), [&] {
        QString strNIF, strNIFRepresentante;
        RecuperarNIFs(p_Datos, strNIF, strNIFRepresentante);
        booGuardado = booGuardarEnTransaccion(p_Datos, strNIF, strNIFRepresentante);
    });
    if (booGuardado) m_booAceptar = true;
    return booGuardado;
}

// The persons' rows and the document's row in one write transaction, taken before the first lookup so
// that no other run writes in between; what the stores change in the controller (the key of a new
// document, the persons being stored) is put back when the transaction is undone.
bool F_PERSONAS::booGuardarEnTransaccion(ConjuntoValores& p_Datos, const QString& p_strNIF,
                                         const QString& p_strNIFRepresentante) {
    VarGlobal& var = Var();
    const gestor_datos::BaseDatos Dtb = Gestor(var.objInterfazAlmacenamiento).Dtb();
    if (!Dtb || !Dtb->booAbierta()) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    const bool booPrimeraVezAntes = m_ctl->booPrimeraVez();
    const qint32 lngSecuenciaAntes = m_ctl->lngSecuencia();
    // A transaction that did not start leaves nothing to undo, so this return comes before the
    // guard below exists.
    if (!Dtb->booComenzar()) {
        plataforma::MsgBox(plataforma::strTextoErrorBD(*Dtb, m_strIdioma), plataforma::Icono::Informacion,
                           QStringLiteral("Guardar persona"));
        return false;
    }
    bool booAbierta = true;
    // booAbierta lets the undo run once at most. After a confirmed save, or after the explicit
    // call below, the guard finds it false and does nothing.
    const auto Deshacer = [&] {
        if (!booAbierta) return;
        booAbierta = false;
        Dtb->booDeshacer();
        m_ctl->booPrimeraVez(booPrimeraVezAntes);
        m_ctl->lngSecuencia(lngSecuenciaAntes);
    };
    // Runs Deshacer on every way out from here, early return or exception. It is declared after
    // the variables the lambda refers to, so it is destroyed before them; its copy of the lambda
    // shares the same booAbierta.
    struct AlSalir {
        const std::function<void()> fn;
        ~AlSalir() { fn(); }
    } alSalir{Deshacer};

    const auto booGuardarPersona = [&](const QString& p_strNIFPersona, const QString& p_strConexion) {
        bool booFallo = false;
        const bool booExiste = PRINCIPAL::booExistePersona(var, p_strNIFPersona, &booFallo);
        // A lookup that failed is not the same as a person not found: without this test it would
        // be taken for a new NIF and an insert would be tried.
        if (booFallo) return false;
        return m_ctl->booMEM_BAS(p_Datos, m_strIdioma, p_strConexion, !booExiste, true);
    };
    if (!booGuardarPersona(p_strNIF, m_pTipo->strConexionPrimero)) return false;
    // The representative is optional. A NIF of nothing but spaces counts as blank, and then no
    // second person is stored.
    if (!plataforma::strRecortar(p_strNIFRepresentante).isEmpty() &&
        !booGuardarPersona(p_strNIFRepresentante, m_pTipo->strConexionRepresentante))
        return false;
    if (!m_ctl->booMEM_BAS(p_Datos, m_strIdioma, m_pTipo->strConexionDocumento, m_booAlta, false)) return false;
    if (!Dtb->booConfirmar()) {
        // The text is taken before the undo, which is another call on the same database and could
        // replace its last error.
        const QString strError = plataforma::strTextoErrorBD(*Dtb, m_strIdioma);
        // Undone here and not left to the guard, so that the write transaction is not held open
        // while the message waits for the user.
        Deshacer();
        plataforma::MsgBox(strError, plataforma::Icono::Informacion, QStringLiteral("Guardar persona"));
        return false;
    }
    // From here the guard must not act: the controller keeps the key and state the stores gave it.
    booAbierta = false;
    return true;
}

// Button 0 accepts and any other cancels. A failed validation or save returns without closing, so
// the user can correct the data and try again.
void F_PERSONAS::cmd_Click(int p_intIndex) {
    booPaso(QStringLiteral("cmd_Click"), [&] {
        if (p_intIndex != 0) {
            reject();
            return;
        }
        if (!m_ctl || !m_pTipo) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        ConjuntoValores colDatos;
        PAN_MEM(colDatos);
        const auto* pObjeto = colDatos.Item(m_pTipo->strObjeto);
        // PAN_MEM does its work inside a step of its own, so the object is checked here before it
        // is used: no entry and a null entry are both refused.
        if (!pObjeto || !*pObjeto) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        if (!m_ctl->booValidar(**pObjeto, m_strIdioma, this, m_pTipo->strPantalla)) return;
        if (GuardarPersona(colDatos)) accept();
    });
}

}  // namespace documentos
