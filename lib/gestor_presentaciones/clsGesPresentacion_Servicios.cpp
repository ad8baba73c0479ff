// The services the filing callback calls during a run: the windows the manager holds, the payment
// boxes, the start of the print module, the text viewer, the reactivation of the selection window, the
// online-filing prompt and the name of the electronic-filing file.
#include "clsGesPresentacion.h"

#include "F_AVANCE.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "F_IMPRESORA.h"
#include "F_MOSTRAR.h"
#include "F_SELECCION.h"
#include "F_ZARVINET.h"
#include "clsGesMSG.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "utilidades_comun/B_Utilidades_Comun.h"

namespace gestor_presentaciones {

namespace {

// Without a message manager the text is empty, so the windows and boxes still appear, with blank
// wording.
QString strMensaje(const clsGesMSG* p_objMensajes, const QString& p_strCodigo) {
    return p_objMensajes ? p_objMensajes->strMensaje(p_strCodigo) : QString();
}

// The plain boxes of the file name carry the library's title.
void Aviso(const QString& p_strTexto) {
    plataforma::MsgBox(p_strTexto, plataforma::Icono::Ninguno, strLibreria());
}

// The flag is the wanted visibility: false hides the window and true shows it. Callers may pass
// null when they have no window to hide.
void Ocultar(QWidget* p_Formulario, bool p_booVisible) {
    if (p_Formulario) p_Formulario->setVisible(p_booVisible);
}

}  // namespace

void clsGesPresentacion::MostrarFormularioAvance() {
    if (!m_frmAvance) return;
    // The texts are set before show so that the window does not appear with its earlier ones. As
    // show returns at once, the caller's work goes on while the window is up.
    m_frmAvance->strTitulo(strMensaje(m_objGestorMensajes.get(), QStringLiteral("M_TRANSMISION")));
    m_frmAvance->strCancelar(strMensaje(m_objGestorMensajes.get(), QStringLiteral("M_CANCELAR")));
    m_frmAvance->show();
}

void clsGesPresentacion::MostrarFormularioImpresion() {
    if (m_frmImpresora) m_frmImpresora->MostrarModal();
}

// The caller's window is shown again even when there is no notice window to display, so it ends
// visible whatever its state was before the call.
void clsGesPresentacion::MostrarFormularioAvisoCartaPago(QWidget* p_Formulario) {
    Ocultar(p_Formulario, false);
    if (m_frmAvisoCartaPago) m_frmAvisoCartaPago->MostrarModal();
    Ocultar(p_Formulario, true);
}

void clsGesPresentacion::MostrarFormularioCambiarFP() {
    if (m_frmCambiarFP) m_frmCambiarFP->MostrarModal();
}

// Announces how many returns go by each of two ways of payment and lets the user stop. With 2 and
// 3 the box has two lines, the first message followed by 2 and the second followed by 3. With both
// at 0 there is no box and the run goes on as accepted.
void clsGesPresentacion::MostrarMensajeDomiciliacionCartaPago(qint16 p_intDomi, qint16 p_intCP, bool& p_booCancelado,
                                                              QWidget* p_Formulario) {
    Ocultar(p_Formulario, false);
    // Cleared first, so a value left over from an earlier call cannot cancel this run when no box
    // is shown.
    p_booCancelado = false;
    const QString strTitulo = strMensaje(m_objGestorMensajes.get(), QStringLiteral("M_MENTITULO"));
    QString strTexto;
    if (p_intDomi > 0)
        strTexto = strMensaje(m_objGestorMensajes.get(), QStringLiteral("M_MENSAJE1")) + QString::number(p_intDomi) +
                   QStringLiteral("\r\n");
    if (p_intCP > 0) strTexto += strMensaje(m_objGestorMensajes.get(), QStringLiteral("M_MENSAJE2")) + QString::number(p_intCP);
    if (p_intDomi != 0 || p_intCP != 0) {
        const plataforma::Respuesta resp = plataforma::MsgBox(strTexto, plataforma::Icono::Informacion, strTitulo,
                                                              plataforma::Botones::AceptarCancelar);
        // Any answer but acceptance counts as a cancellation. The caller learns of it through the
        // parameter, since the window is shown again in both cases.
        if (resp != plataforma::Respuesta::Aceptar) p_booCancelado = true;
    }
    Ocultar(p_Formulario, true);
}

// The parameter is the code of a message, not its wording; outer blanks are removed before the
// lookup.
void clsGesPresentacion::MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje) {
    plataforma::MsgBox(strMensaje(m_objGestorMensajes.get(), p_strMensaje.trimmed()), plataforma::Icono::Informacion,
                       strMensaje(m_objGestorMensajes.get(), QStringLiteral("M_MENTITULO2")));
}

bool clsGesPresentacion::booLlamarModuloImpresion(const QString& p_strPrograma, const QStringList& p_lstArgumentos,
                                                  plataforma::FinProceso* p_fin) {
    return utilidades_comun::B_Utilidades_Comun::booLanzarProceso(p_strPrograma, p_lstArgumentos, true, p_fin);
}

// File and language are handed over before the window is shown. A standard exception raised on the
// way becomes a box here, so it does not travel up into the run that asked for the viewer.
void clsGesPresentacion::booMostrarFichero(const QString& p_strFichero) {
    try {
        F_MOSTRAR frm;
        frm.strFichero(p_strFichero);
        frm.strIdioma(m_strIdioma);
        frm.EstiloTexto();
        frm.MostrarModal();
    } catch (const std::exception& e) {
        plataforma::Avisar(plataforma::strTextoExcepcion(e), QStringLiteral("Mostrar Fichero"));
    }
}

// Works on the window the manager owns, which outlives the wait in booMostrarPantallaSeleccion, so
// it can be called after the selection is finished.
void clsGesPresentacion::booActivarFormularioSeleccion() {
    if (!m_frmSeleccion) return;
    m_frmSeleccion->show();
    // For a window that is already visible show changes nothing, so it is also lifted above the
    // others and asked to take the keyboard.
    m_frmSeleccion->raise();
    m_frmSeleccion->activateWindow();
}

// Uses the pointer that is set just for the duration of the selection wait; outside that wait it
// is empty and the call has no effect.
void clsGesPresentacion::ActivarFormularioSeleccion() {
    QWidget* frm = m_frmSeleccionInterna.data();
    if (!frm) return;
    frm->show();
    frm->raise();
    frm->activateWindow();
}

bool clsGesPresentacion::booMostrarConexionZarviNet() {
    try {
        F_ZARVINET frm;
        return frm.booConectarZarvinet(m_strIdioma, m_strMensajePregunta, m_strMensajeCheck, m_strMensajeAviso,
                                       m_strFicConfiguracion);
    } catch (const std::exception&) {
        // A failure counts as a negative answer and is not reported, so the caller cannot tell it
        // from a refusal by the user.
        return false;
    }
}

// Builds year, period letter, two-digit period and i or c, then the identifier or a running
// number, and the model as extension. Year 2004, t, period 3, one return, identifier 12345678Z and
// model 300 give 2004T03i12345678.300. Several returns give 2004T03cE000001.300 if that is free.
// Bad values are reported and replaced rather than refused.
QString clsGesPresentacion::strNombreFicheroInternet(qint16 p_intEjercicio, const QString& p_strPeriodicidad,
                                                     qint16 p_intNumeroPeriodo, qint32 p_lngNumDeclaraciones,
                                                     const QString& p_strNif, const QString& p_strModelo,
                                                     const QString& p_strRuta) {
    QString strPeriodicidad = p_strPeriodicidad.trimmed().toUpper();
    qint32 intEjercicio = p_intEjercicio;
    // The year fills four digits of the name, so what does not fit is replaced by the current
    // year. A year of 0 is accepted and becomes 0000.
    if (intEjercicio < 0 || intEjercicio > 9999) {
        const qint32 intActual = plataforma::Hoy().year();
        Aviso(QStringLiteral("Ejercicio incorrecto '") + QString::number(p_intEjercicio) + QStringLiteral("' se asume '") +
              QString::number(intActual) + QStringLiteral("'"));
        intEjercicio = intActual;
    }
    const bool booUna = p_lngNumDeclaraciones == 1;
    // The identifier goes into the name of a single return, cut to its first eight characters. A
    // file of several returns carries a running number in its place.
    const QString strNif = booUna ? p_strNif.trimmed().toUpper().left(8) : QString();
    const QString strModelo = p_strModelo.trimmed().toUpper();
    if (strPeriodicidad != QStringLiteral("M") && strPeriodicidad != QStringLiteral("T") &&
        strPeriodicidad != QStringLiteral("S") && strPeriodicidad != QStringLiteral("A")) {
        Aviso(QStringLiteral("Periodicidad para el nombre del fichero de internet incorrecta: '") + strPeriodicidad +
              QStringLiteral("'"));
        strPeriodicidad = QStringLiteral("X");
    }
    qint32 intPeriodo = p_intNumeroPeriodo;
    // The order of these tests matters. The general range comes first, for all letters, so a
    // period of 13 is reported even for a yearly return. The yearly case then drops its period
    // without a word, and the letter X keeps the period it was given.
    if (intPeriodo < 0 || intPeriodo > 12) {
        Aviso(QStringLiteral("Número de periodo erróneo '") + QString::number(p_intNumeroPeriodo) +
              QStringLiteral("' se asume 0"));
        intPeriodo = 0;
    } else if (strPeriodicidad == QStringLiteral("A")) {
        intPeriodo = 0;
    } else if (strPeriodicidad != QStringLiteral("X")) {
        const qint32 intMaximo = strPeriodicidad == QStringLiteral("M") ? 12 : strPeriodicidad == QStringLiteral("T") ? 4 : 2;
        // Period 5 passes the general range but not the four periods of T, so it is reported here
        // and becomes 0. A period of 0 is refused here too, as these letters count from 1.
        if (intPeriodo < 1 || intPeriodo > intMaximo) {
            Aviso(QStringLiteral("Número de periodo erróneo '") + QString::number(p_intNumeroPeriodo) + QStringLiteral("' ") +
                  QStringLiteral("para una periodicidad '") + strPeriodicidad + QStringLiteral("'.(Se asume 0)."));
            intPeriodo = 0;
        }
    }
    const QString strBase = QStringLiteral("%1").arg(intEjercicio, 4, 10, QLatin1Char('0')) + strPeriodicidad +
                            QStringLiteral("%1").arg(intPeriodo, 2, 10, QLatin1Char('0')) +
                            (booUna ? QStringLiteral("i") : QStringLiteral("c"));
    // The path of a single return depends on its data alone and the folder is not consulted, so
    // the same return gets the same name each time.
    if (booUna)
        return gestor_ficheros::BFG_FIC::strComponerRuta(p_strRuta, strBase + strNif + QLatin1Char('.') + strModelo);
    // Takes the lowest free number from 1 to 4999, so gaps are filled: with 1 and 3 present the
    // result is 2. The file is not created here, so a second call made before the caller writes it
    // returns the same path.
    for (qint32 i = 1; i < 5000; ++i) {
        const QString strRuta = gestor_ficheros::BFG_FIC::strComponerRuta(
            p_strRuta, strBase + QStringLiteral("E%1").arg(i, 6, 10, QLatin1Char('0')) + QLatin1Char('.') + strModelo);
        if (!gestor_ficheros::BFG_FIC::booExisteFichero(strRuta)) return strRuta;
    }
    // Every number is taken: no name, rather than one that would overwrite a file.
    Aviso(QStringLiteral("No queda ningún número libre para el fichero de internet en la carpeta '") + p_strRuta +
          QStringLiteral("'."));
    return QString();
}

}  // namespace gestor_presentaciones
