/*
 * Runs a modal header form from loading to storing. The bound boxes pass through the screen
 * interface, while concept, year and period are kept as three remembered strings that the lists
 * set and are selected from. Loading shows the document first and then fills the lists in the
 * order concept, year, period, since years depend on the model and periods on model and year.
 * Accepting builds a new in-memory object from the screen and the remembered strings, validates it
 * and stores it. A derived form must call Preparar and hand over its controller before Mostrar.
 */
#include "documentos/FormularioCabecera.h"

#include "documentos/PRINCIPAL.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/clsInterfazPantalla.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/Sistema.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>
#include <limits>

namespace documentos {

namespace {

using formularios::booPaso;
using formularios::Gestor;
using plataforma::Variante;

const QString kTituloPAN_MEM = QStringLiteral("PAN->MEM");

// A year remembered as text, as the 32-bit integer the document stores.
qint32 lngEjercicio(const QString& p_strEjercicio) {
    double dbl = 0;
    if (!plataforma::regional::booLeerNumero(p_strEjercicio, &dbl))
        throw plataforma::ErrorEjecucion(plataforma::fallo::kTipos);
    // In the default rounding mode halves go to the even neighbour: 2020.5 gives 2020 and 2021.5
    // gives 2022. The range is checked before the cast because converting a double that does not
    // fit in 32 bits is undefined behaviour.
    dbl = std::nearbyint(dbl);
    if (dbl < std::numeric_limits<qint32>::min() || dbl > std::numeric_limits<qint32>::max())
        throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
    return static_cast<qint32>(dbl);
}

// A column (from 1) of a row read through the storage; empty for a row without it.
QString strCelda(const almacen::FilaDatos& p_Fila, int p_lngColumna) {
    const QString* pValor = p_Fila.Item(p_lngColumna);
    return pValor ? *pValor : QString();
}

// The periods a type lists, from LISTA_PERIODOS in ORDEN order: "A" the row of VALOR "0", "T" the rows
// whose VALOR is a number above zero, "M" those whose VALOR is no number. Any other type lists nothing.
bool booPeriodoDelTipo(const QString& p_strTipo, const QString& p_strValor) {
    // A VALOR of "2" is listed under T, "0" under A, and a text that does not read as a number
    // under M. A compares the text and T the number, so a negative number belongs to none of the
    // three.
    const QString strTipo = plataforma::strNombreNormalizado(p_strTipo);
    double dbl = 0;
    const bool booNumero = plataforma::regional::booLeerNumero(p_strValor, &dbl);
    if (strTipo == QStringLiteral("A")) return p_strValor == QStringLiteral("0");
    if (strTipo == QStringLiteral("T")) return booNumero && dbl > 0;
    if (strTipo == QStringLiteral("M")) return !booNumero;
    return false;
}

}  // namespace

// The description is kept by reference, not copied, so the object a derived form passes here must
// outlive the form. The window flags leave a title and a close box on a window of fixed size.
FormularioCabecera::FormularioCabecera(const Descripcion& p_Desc, QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_Desc(p_Desc) {}

// Nothing the controls do while the window destroys them reaches the form.
FormularioCabecera::~FormularioCabecera() {
    // The child controls are destroyed by the QWidget base, after this class's own members are
    // gone, so a late focus or selection callback would touch dead strings and a dead controller.
    // A filter that already went with its control reads as null here, and deleting null does
    // nothing.
    for (const QPointer<QObject>& p : m_lstFiltrosFoco) delete p.data();
    for (QComboBox* pCbo : m_cbo)
        if (pCbo) QObject::disconnect(pCbo, nullptr, this, nullptr);
}

void FormularioCabecera::Preparar() {
    formularios::FuenteFormulario(*this);
    setFixedSize(size());
    for (int i = 0; i < 3; ++i) {
        m_cbo[i] = findChild<QComboBox*>(QStringLiteral("cbo_") + QString::number(i));
        // A list the .ui does not have stays null, which is why the methods below test the pointer
        // before using it.
        if (!m_cbo[i]) continue;
        connect(m_cbo[i], &QComboBox::currentIndexChanged, this, [this, i] { cbo_Click(i); });
    }
    for (int i : m_Desc.lstCajas) {
        if (auto* pTxt = findChild<QWidget*>(QStringLiteral("txt_") + QString::number(i)))
            m_lstFiltrosFoco.append(formularios::AlPerderFoco(*pTxt, [this] { txt_LostFocus(); }));
    }
    for (int i = 0; i < 2; ++i) {
        if (auto* pCmd = findChild<QPushButton*>(QStringLiteral("cmd_") + QString::number(i))) {
            // An auto-default button in a QDialog is pressed by Enter, which would clash with
            // Enter moving on like Tab.
            pCmd->setAutoDefault(false);
            connect(pCmd, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        }
    }
    // Comes after the .ui is set up because the filter goes only onto the widgets that exist at
    // this moment.
    formularios::InstalarIntroComoTab(*this);
}

void FormularioCabecera::PasarControlador(std::unique_ptr<formularios::IControladorSeccion> p_ctl) {
    booPaso(QStringLiteral("Pasar Clase"), [&] { m_ctl = std::move(p_ctl); });
}

void FormularioCabecera::Mostrar() {
    if (!m_booCargado) {
        // Set before loading, so showing the form again, even from within the load, does not run
        // Form_Load twice and overwrite what the user chose.
        m_booCargado = true;
        Form_Load();
    }
    formularios::CentrarEnPantalla(*this);
    plataforma::intMostrarModal(
        *this, [this] { reject(); }, QStringLiteral("Cancelar"));
}

void FormularioCabecera::reject() {
    // Cancel and the close box: nothing stored.
    QDialog::reject();
}

// The way to the shared variables goes through the controller, so a step that needs them fails
// with kObjetoNoEstablecido until PasarControlador has run.
VarGlobal& FormularioCabecera::Var() const {
    if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return m_ctl->Var();
}

// Joins the form's prefix to a common suffix: with the prefix "CONT_", "ORGANO" becomes
// "CONT_ORGANO". This lets the three kinds of document share the code below.
QString FormularioCabecera::strPropiedad(const char* p_szSufijo) const {
    return m_Desc.strPrefijo + QString::fromLatin1(p_szSufijo);
}

// When the controller covers several models, the model follows the remembered concept and so
// changes with the first list. Otherwise it is the one the caller handed over, whichever concept
// is chosen.
QString FormularioCabecera::strModeloListas() const {
    if (m_ctl && m_ctl->booVariosModelos()) return PRINCIPAL::strObtenerModelo(m_strConceptoActual);
    return m_strModelo;
}

void FormularioCabecera::Form_Load() {
    const QString strTitulo = QStringLiteral("Form load");
    booPaso(strTitulo, [&] {
        formularios::Definicion(Var(), m_Desc.strPantalla).booInicializarPantalla(this, m_strIdioma, false);
    });
    booPaso(strTitulo, [&] {
        VarGlobal& var = Var();
        Gestor(var.objGestorPantallas)
            .InicializarInterfaz(this, Gestor(var.objGestorObjetos), m_Desc.strPantalla, m_strIdioma);
    });
    ConjuntoValores colDatos;
    bool booCargado = false;
    booPaso(strTitulo, [&] {
        if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        booCargado = m_ctl->booBAS_MEM(colDatos);
    });
    // Must precede the list loading below: it sets the remembered concept, year and period by
    // which each list picks its entry. It also precedes MostrarValor, which fills in the office
    // only if the stored data left the box blank.
    if (m_Desc.booMEM_PANSiempre || booCargado) MEM_PAN(colDatos);
    MostrarValor();
    booPaso(strTitulo, [&] {
        // Leaves the box editable when the form asks for this condition and the caller's office is
        // blank, so that the user can type one.
        if (m_Desc.booOrganoSoloConLlamante && plataforma::strRecortar(m_ctl ? m_ctl->strOrgano() : QString()).isEmpty())
            return;
        Gestor(Var().objGestorPantallas).DesHabilitar(m_Desc.strObjeto, strPropiedad("ORGANO"), this, m_Desc.strPantalla);
    });
    CargarListaConceptos();
    // Called explicitly because selecting a concept equal to the remembered one returns early from
    // cbo_Click and refills nothing, which is the usual case when a stored document is opened.
    CargarListaEjercicios();
    CargarListaPeriodos();
}

void FormularioCabecera::MostrarValor() {
    booPaso(QStringLiteral("Mostrar Valor"), [&] {
        QObject* pControl = nullptr;
        if (!Gestor(Var().objGestorPantallas)
                 .booObtenerReferenciaControl(this, m_Desc.strPantalla, m_Desc.strObjeto, strPropiedad("ORGANO"), pControl) ||
            !pControl)
            throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        auto* pTxt = qobject_cast<gestor_pantallas::ctlTextBox*>(pControl);
        if (!pTxt) throw plataforma::ErrorEjecucion(plataforma::fallo::kTipos);
        // An office already on the screen wins over the caller's. The controller is not null at
        // this point, because Var() above throws without one.
        if (plataforma::strRecortar(pTxt->Text()).isEmpty()) pTxt->Text(m_ctl->strOrgano());
    });
}

void FormularioCabecera::Seleccionar(int p_intLista, int p_intEntrada) {
    QComboBox* pCbo = m_cbo[p_intLista];
    if (!pCbo || p_intEntrada < 0 || p_intEntrada >= pCbo->count()) return;
    {
        // Qt emits no change signal when the entry is already the current one. Blocking the signal
        // and calling cbo_Click directly makes the handling run exactly once in both cases.
        const QSignalBlocker bloqueo(pCbo);
        pCbo->setCurrentIndex(p_intEntrada);
    }
    cbo_Click(p_intLista);
}

void FormularioCabecera::CargarListaConceptos() {
    QComboBox* pCbo = m_cbo[0];
    int intElegida = 0;
    booPaso(QStringLiteral("Cargar lista conceptos"), [&] {
        if (!pCbo) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        {
            // Clearing the list and adding its first entry both move the current index, so without
            // the blocker cbo_Click would run on a half-filled list and overwrite the remembered
            // value before the right entry is found.
            const QSignalBlocker bloqueo(pCbo);
            pCbo->clear();
        }
        if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        const plataforma::Coleccion<QString>& colConceptos = m_ctl->colConceptos();
        if (colConceptos.Count() == 0) return;
        const bool booVarios = m_ctl->booVariosModelos();
        const QString strModeloActual = PRINCIPAL::strObtenerModelo(m_strConceptoActual);
        for (const QString& strConcepto : colConceptos) {
            {
                const QSignalBlocker bloqueo(pCbo);
                pCbo->addItem(strConcepto);
            }
            // With several models any concept of the same model counts as a match, and cbo_Click
            // then remembers the text of the listed one. With a single model the text must be
            // equal. The last match wins, and without a match the first entry is chosen.
            const bool booCoincide = booVarios ? PRINCIPAL::strObtenerModelo(strConcepto) == strModeloActual
                                               : strConcepto == m_strConceptoActual;
            if (booCoincide) intElegida = pCbo->count() - 1;
        }
    });
    if (!pCbo || pCbo->count() == 0) return;
    Seleccionar(0, intElegida);
    cbo_Click(0);
}

void FormularioCabecera::CargarListaEjercicios() {
    QComboBox* pCbo = m_cbo[1];
    int intGuardado = -1;
    int intActual = -1;
    const QString strTitulo = QStringLiteral("Cargar lista ejercicios");
    booPaso(strTitulo, [&] {
        if (!pCbo) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        {
            const QSignalBlocker bloqueo(pCbo);
            pCbo->clear();
        }
        const QString strModelo = strModeloListas();
        if (strModelo.isEmpty()) return;
        const QString strHoy = QString::number(plataforma::Hoy().year());
        almacen::ListaFilas colFilas;
        if (!Gestor(Var().objInterfazAlmacenamiento)
                 .booRecuperarDatosSQL(
                     QStringLiteral("SELECT DISTINCT EJERCICIO FROM MOD_EJ_PER WHERE MODELO = ? ORDER BY EJERCICIO"),
                     {Variante(strModelo)}, colFilas, strTitulo))
            return;
        for (const almacen::FilaDatos& objFila : colFilas) {
            const QString strEjercicio = strCelda(objFila, 1);
            {
                const QSignalBlocker bloqueo(pCbo);
                pCbo->addItem(strEjercicio);
            }
            if (strEjercicio == m_strEjercicioActual) intGuardado = pCbo->count() - 1;
            if (strEjercicio == strHoy) intActual = pCbo->count() - 1;
        }
    });
    if (!pCbo) return;
    const int intEntradas = pCbo->count();
    if (intEntradas == 0) return;
    // The remembered year comes first, then the current one, then the last listed. With 2019, 2020
    // and 2021 in the list, a remembered 2020 selects index 1; a remembered 2015 selects index 2,
    // either because this year is 2021 or because no entry matches.
    if (intEntradas == 1)
        Seleccionar(1, 0);
    else
        Seleccionar(1, intGuardado >= 0 ? intGuardado : intActual >= 0 ? intActual : intEntradas - 1);
}

void FormularioCabecera::CargarListaPeriodos() {
    QComboBox* pCbo = m_cbo[2];
    int intAnotado = -1;
    const QString strTitulo = QString::fromUtf8("Cargar lista períodos");
    booPaso(strTitulo, [&] {
        if (!pCbo) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        {
            const QSignalBlocker bloqueo(pCbo);
            pCbo->clear();
        }
        const QString strModelo = strModeloListas();
        if (strModelo.isEmpty() || m_strEjercicioActual.isEmpty()) return;
        // A column name cannot be a bound parameter, so it is joined into the query text from one
        // of two fixed names. Any language other than "E" gets TXTCAS.
        const QString strColumna = m_strIdioma == QStringLiteral("E") ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
        VarGlobal& var = Var();
        // The types in the order year, quarters, months, whatever order the engine would give.
        gestor_datos::clsInterfazAlmacDAO36& objAlmacen = Gestor(var.objInterfazAlmacenamiento);
        almacen::ListaFilas colTipos;
        if (!objAlmacen.booRecuperarDatosSQL(
                QStringLiteral("SELECT DISTINCT TIPO_PER FROM MOD_EJ_PER WHERE MODELO = ? AND EJERCICIO = ? "
                               "ORDER BY CASE UPPER(TIPO_PER) WHEN 'A' THEN 1 WHEN 'T' THEN 2 WHEN 'M' THEN 3 ELSE 4 END, "
                               "TIPO_PER"),
                {Variante(strModelo), Variante(plataforma::dblVal(m_strEjercicioActual))}, colTipos, strTitulo))
            return;
        if (colTipos.booVacia()) return;
        almacen::ListaFilas colPeriodos;
        if (!objAlmacen.booRecuperarDatosSQL(
                QStringLiteral("SELECT ") + strColumna + QStringLiteral(", ORDEN, VALOR FROM LISTA_PERIODOS ORDER BY ORDEN"),
                {}, colPeriodos, strTitulo))
            return;
        // The types form the outer loop, so the entries are grouped by type first and follow ORDEN
        // only within each type.
        for (const almacen::FilaDatos& objTipo : colTipos) {
            for (const almacen::FilaDatos& objPeriodo : colPeriodos) {
                if (!booPeriodoDelTipo(strCelda(objTipo, 1), strCelda(objPeriodo, 3))) continue;
                {
                    const QSignalBlocker bloqueo(pCbo);
                    // The visible text is the period's name, while the entry's data holds ORDEN as
                    // a qint32. ORDEN, not VALOR, is what the form remembers, compares and stores
                    // as the period.
                    pCbo->addItem(strCelda(objPeriodo, 1), static_cast<qint32>(plataforma::dblVal(strCelda(objPeriodo, 2))));
                }
                if (strCelda(objPeriodo, 2) == m_strPeriodoActual) intAnotado = pCbo->count() - 1;
            }
        }
    });
    if (!pCbo) return;
    const int intEntradas = pCbo->count();
    if (intEntradas == 0) return;
    Seleccionar(2, intEntradas == 1 ? 0 : intAnotado >= 0 ? intAnotado : 0);
}

void FormularioCabecera::cbo_Click(int p_intIndex) {
    booPaso(m_Desc.strTituloCombo, [&] {
        QComboBox* pCbo = m_cbo[p_intIndex];
        if (!pCbo || pCbo->currentIndex() < 0) return;
        const QString strTexto = pCbo->currentText();
        if (p_intIndex == 0) {
            // Selecting the same text again is ignored, so showing the document anew does not
            // requery the lists.
            if (strTexto == m_strConceptoActual) return;
            m_strConceptoActual = strTexto;
            CargarListaEjercicios();
            // Needed even though loading the years may already have refilled the periods: if the
            // year stays the same, its cbo_Click returns early, yet the periods depend on the new
            // model too.
            CargarListaPeriodos();
        } else if (p_intIndex == 1) {
            if (strTexto == m_strEjercicioActual) return;
            m_strEjercicioActual = strTexto;
            CargarListaPeriodos();
        } else {
            m_strPeriodoActual = QString::number(pCbo->currentData().toInt());
        }
    });
}

void FormularioCabecera::MEM_PAN(ConjuntoValores& p_Datos) {
    const QString& strTitulo = m_Desc.strTituloMEM_PAN;
    booPaso(strTitulo, [&] {
        VarGlobal& var = Var();
        formularios::Interfaz(var, m_Desc.strPantalla).booMEM_PAN(this, p_Datos, Gestor(var.objGestorObjetos), m_strIdioma);
    });
    // The argument carries the default and the type of the value to read. If the document is not
    // in the set this throws before the caller assigns, so the remembered string keeps its
    // previous value.
    auto Leer = [&](const char* p_szSufijo, Variante p_var) {
        VarGlobal& var = Var();
        const auto* pObjeto = p_Datos.Item(m_Desc.strObjeto);
        if (!pObjeto || !*pObjeto) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        Gestor(var.objGestorObjetos).RecuperarValor(m_Desc.strObjeto, strPropiedad(p_szSufijo), p_var, **pObjeto);
        return p_var;
    };
    booPaso(strTitulo, [&] { m_strConceptoActual = Leer("CONC_IMP", Variante(QString())).strValor(); });
    booPaso(strTitulo, [&] { m_strEjercicioActual = QString::number(Leer("EJERCICIO", Variante(qint32(0))).lngValor()); });
    booPaso(strTitulo, [&] { m_strPeriodoActual = Leer("PERIODO", Variante(QString())).strValor(); });
    // During the first load the lists are filled only afterwards and pick their entries from the
    // remembered strings. On later calls this brings the filled lists back in line with them.
    MostrarValoresCombo();
}

void FormularioCabecera::MostrarValoresCombo() {
    const QString strTitulo = QStringLiteral("Mostrar valores combo");
    booPaso(strTitulo, [&] {
        QComboBox* pCbo = m_cbo[0];
        if (!pCbo || !m_ctl) return;
        const bool booVarios = m_ctl->booVariosModelos();
        const QString strModeloActual = PRINCIPAL::strObtenerModelo(m_strConceptoActual);
        for (int i = 0; i < pCbo->count(); ++i) {
            const QString strConcepto = pCbo->itemText(i);
            if (booVarios ? PRINCIPAL::strObtenerModelo(strConcepto) == strModeloActual : strConcepto == m_strConceptoActual) {
                Seleccionar(0, i);
                break;
            }
        }
    });
    // The year comes after the concept and before the period, because selecting a different
    // concept or year refills the lists that follow it.
    booPaso(strTitulo, [&] {
        if (QComboBox* pCbo = m_cbo[1]) {
            const int intEntrada = pCbo->findText(m_strEjercicioActual, Qt::MatchExactly);
            if (intEntrada >= 0) Seleccionar(1, intEntrada);
        }
    });
    booPaso(strTitulo, [&] {
        if (QComboBox* pCbo = m_cbo[2]) {
            // The remembered text is turned back into the qint32 the entries carry: "3" finds the
            // entry whose ORDEN is 3, whatever its visible name.
            const int intEntrada = pCbo->findData(static_cast<qint32>(plataforma::dblVal(m_strPeriodoActual)));
            if (intEntrada >= 0) Seleccionar(2, intEntrada);
        }
    });
}

void FormularioCabecera::PAN_MEM(ConjuntoValores& p_Datos) {
    // Declared outside the steps so that the assignments further down reach the same object that
    // was added to the set. It is still null if the first step failed before creating it, which
    // Asignar checks.
    std::shared_ptr<ObjetoMemoria> objDocumento;
    booPaso(kTituloPAN_MEM, [&] {
        if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        objDocumento = std::make_shared<ObjetoMemoria>();
        m_ctl->booNuevo(*objDocumento);
        p_Datos.Remove(m_Desc.strObjeto);
        p_Datos.Add(objDocumento, m_Desc.strObjeto);
    });
    booPaso(kTituloPAN_MEM, [&] {
        VarGlobal& var = Var();
        formularios::Interfaz(var, m_Desc.strPantalla).booPAN_MEM(this, p_Datos, Gestor(var.objGestorObjetos), m_strIdioma);
    });
    auto Asignar = [&](const char* p_szSufijo, const Variante& p_var) {
        if (!objDocumento) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        Gestor(Var().objGestorObjetos).AsignarValor(m_Desc.strObjeto, strPropiedad(p_szSufijo), p_var, *objDocumento);
    };
    // These run after the screen has been copied, so the remembered list values have the last word
    // over anything the copy wrote to the same properties.
    booPaso(kTituloPAN_MEM, [&] { Asignar("CONC_IMP", Variante(m_strConceptoActual)); });
    booPaso(kTituloPAN_MEM, [&] { Asignar("EJERCICIO", Variante(lngEjercicio(m_strEjercicioActual))); });
    booPaso(kTituloPAN_MEM, [&] { Asignar("PERIODO", Variante(m_strPeriodoActual)); });
    booPaso(kTituloPAN_MEM, [&] {
        Asignar("PER_DES", Variante(PRINCIPAL::strDescripcionPeriodo(Var(), m_strPeriodoActual, m_strIdioma)));
    });
}

void FormularioCabecera::cmd_Click(int p_intIndex) {
    booPaso(QStringLiteral("cmd_click"), [&] {
        if (p_intIndex != 0) {
            reject();
            return;
        }
        // Validation and storage work on this separate object. If either returns false the form
        // stays open with m_booAceptar still false, so the user can correct the data and try
        // again; the flag is set only once the section has been stored.
        ConjuntoValores colDatos;
        PAN_MEM(colDatos);
        if (!m_ctl) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        const auto* pObjeto = colDatos.Item(m_Desc.strObjeto);
        if (!pObjeto || !*pObjeto) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        if (!m_ctl->booValidar(**pObjeto, m_strIdioma, this, m_Desc.strPantalla)) return;
        if (!m_ctl->booMEM_BAS(colDatos, m_strIdioma, m_Desc.strConexion, m_booAlta, false)) return;
        m_booAceptar = true;
        accept();
    });
}

void FormularioCabecera::txt_LostFocus() {
    // A focus loss while the form is hidden, as when it closes, must not read or redraw the
    // screen. Otherwise the boxes make a round trip through a temporary object and nothing is
    // stored.
    if (!isVisible()) return;
    ConjuntoValores colDatos;
    PAN_MEM(colDatos);
    MEM_PAN(colDatos);
}

}  // namespace documentos
