#pragma once

#include "gestor_objetos/TiposObjetos.h"
#include "gestor_presentaciones/IPresentacion.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace programa {

// The main program's filing callback: the filing manager's selection window, and the return entry
// window for the return on screen, ask it to check a selection before a run, to run it, and to change
// the payment method of one return. The messages it adds are the main program's, in strIdioma.
class ClsPresentacion : public gestor_presentaciones::IPresentacion {
public:
    QString strIdioma() const override { return m_strIdioma; }
    void strIdioma(const QString& p_str) override { m_strIdioma = p_str; }
    bool booZarviNetMostrado() const override { return m_booZarviNetMostrado; }
    void booZarviNetMostrado(bool p_boo) override { m_booZarviNetMostrado = p_boo; }

    // The selection of the selection window, rows of LST03: VAL 9 for each of year and period that
    // differs, VAL 16 once for a filer chosen twice, VAL 10 for none, VAL 11 above 100 returns and VAL 12
    // for one return with surcharge or late-payment interest; the last four checks apply to "I" only,
    // VAL 10 to both.
    bool booValidarSeleccion(const gestor_presentaciones::SeleccionFilas& p_Datos, const QString& p_strTipo,
                             QStringList& p_colErrores) override;
    // The return on screen of the entry window ("DECLARANTE", "DEC582") with p_booPantalla: an Internet
    // filing gets VAL 18 for a deferral or a debt and VAL 12 for surcharge or interest; a print, none.
    // Without p_booPantalla nothing but the selection's rules apply, and a value set is no selection.
    bool booValidarSeleccion(const gestor_objetos::ConjuntoValores& p_Datos, const QString& p_strTipo,
                             QStringList& p_colErrores, bool p_booPantalla);
    // The filing run of the selection window's rows, through the window's manager p_Presentacion: the
    // options, the returns loaded and rendered, the print module (ModImp/XJM58205 of the program folder)
    // run and waited for, and, when its errors file says it ended complete and without a serious error,
    // FECHA, HORA and DESTINO recorded on the returns. p_booRefresh: the list is to be reloaded.
    bool booRealizarPresentacion(const gestor_presentaciones::SeleccionFilas& p_Datos, const QString& p_strTipo,
                                 bool& p_booRefresh, gestor_presentaciones::clsGesPresentacion* p_Presentacion) override;
    // The same for the return on the entry window's screen ("DECLARANTE", "DEC582", not reloaded), with a
    // manager of the run's own, held in p_Presentacion while it runs and nullptr again afterwards. Only a
    // stored return whose boxes equal its stored row is recorded.
    bool booRealizarPresentacion(gestor_objetos::ConjuntoValores& p_Datos, const QString& p_strTipo, bool& p_booRefresh,
                                 gestor_presentaciones::clsGesPresentacion*& p_Presentacion);
    // A return with nothing to pay gets the manager's notice and true; any other opens the change window
    // with the row's bank data and a new bank-data saver, and gives the window's booAceptar.
    bool booModificarFormaPago(gestor_presentaciones::clsGesPresentacion* p_Presentacion,
                               const gestor_datos::FilaDatos& p_Datos) override;

    // The run's rendering of one return into the exchange data file, step by step (the tests reach them
    // one by one). p_Datos holds "DECLARANTE", "DEC582" and "OTROS".
    // Renders the return's records and appends them to the data file; a record that cannot be built
    // fails the return with a box naming it, and nothing of the return is written.
    bool booCrearFichero(gestor_objetos::ConjuntoValores& p_Datos, const QString& p_strFichero);
    // The export texts of the three objects keyed "K_" + counter, DEC582 first.
    bool booCargarMAC(const gestor_objetos::ConjuntoValores& p_Datos, gestor_objetos::Mascara& p_Mascara);
    // True when the filer has bank data (a non-empty ENTIDAD); true as well when the test failed.
    bool booDatosBancarios(const gestor_objetos::ConjuntoValores& p_Datos);
    // One box record for each box of p_strObjeto that holds a value, in the object's property order.
    bool booRecuperarPartidas(const QString& p_strObjeto, const gestor_objetos::ConjuntoValores& p_Datos,
                              QStringList& p_colRegistros);
    // Appends the records, each followed by CR LF, in Windows-1252; empties the list.
    bool booGuardarRegistros(QStringList& p_colRegistros, const QString& p_strFichero);

    // How a print module run ended, as its errors file tells: complete with its closing record (and,
    // for a filing, its file), with a serious error, or anything short of complete.
    enum class ResultadoEjecucion { Completa, Grave, Incompleta };
    // The nine [Parametros] keys of a run in their order; a filing run (p_strInternet not empty) asks
    // for no copies.
    void GrabarFicheroParametros(const QString& p_strParametros, const QString& p_strDatos, const QString& p_strErrores,
                                 const QString& p_strInternet, qint16 p_intCopiasInteresado,
                                 qint16 p_intCopiasAdministracion, const QString& p_strImpresora);
    // True when the errors file holds a record of TIPO_ERROR "GRV".
    bool booHayErrorGrave(const QString& p_strErrores, const QString& p_strFLog);
    ResultadoEjecucion resComprobarEjecucion(const QString& p_strErrores, const QString& p_strFLog,
                                             const QString& p_strInternet, bool p_booInternet);
    // Records the run on every row (NIF, EJERCICIO, PER_COD, CONTADOR) in one transaction: a row that is
    // not updated records none and is named in a box titled "Actualizar Tabla".
    bool booActualizarTabla(const QList<gestor_datos::FilaDatos>& p_colFilas, const QString& p_strDestino);
    // The run file's diagnostic copy (for this user alone), then the run file deleted; silent.
    void MoverFichero(const QString& p_strOrigen, const QString& p_strDestino);
    // The filing-file name proposed to the options window; empty when the period cannot name one.
    QString strNombrePropuesto(qint16 p_intEjercicio, const QString& p_strPeriodo, qint32 p_lngCantidad,
                               const QString& p_strNif);

private:
    bool booEjecutar(const gestor_presentaciones::SeleccionFilas* p_Filas, gestor_objetos::ConjuntoValores* p_Valores,
                     const QString& p_strTipo, bool& p_booRefresh, gestor_presentaciones::clsGesPresentacion& p_objPres);
    void AvisoDatosBancarios(gestor_objetos::ConjuntoValores& p_Datos, gestor_presentaciones::clsGesPresentacion& p_objPres,
                             QWidget* p_frmAvance, bool& p_booRefresh, bool& p_booCancelado);
    void ProvinciaEnIdioma(gestor_objetos::ObjetoMemoria& p_objDeclarante);
    bool booDeclaracionGuardada(const gestor_objetos::ConjuntoValores& p_Datos);
    // The record of a format from a mask or a value list; a record the engine refuses (empty, or with a
    // value it could not hold) is reported and gives the empty text.
    QString strRegistro(const QString& p_strFormato, const gestor_objetos::Mascara& p_Valores, bool p_booLista,
                        const gestor_objetos::ConjuntoValores& p_Datos, bool& p_booBien);

    QString m_strIdioma = QStringLiteral("C");
    bool m_booZarviNetMostrado = false;
};

}  // namespace programa
