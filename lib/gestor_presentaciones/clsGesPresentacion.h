#pragma once

#include "IPresentacion.h"
#include "Libreria.h"

#include "gestor_datos/TiposBaseDatos.h"
#include "plataforma/Coleccion.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace plataforma {
struct FinProceso;
}

namespace gestor_presentaciones {

class clsArbolErrores;
class clsCampoConsulta;
class clsComboConsulta;
class clsGesMSG;
class F_AVANCE;
class F_AVISOFORMAPAGO;
class F_CAMBIARFP;
class F_IMPRESORA;
class F_SELECCION;
class IGrabarDatosBanco;

// The selection columns, keyed by column name; colOrden holds the same objects as colCampos.
using ColeccionCampos = plataforma::Coleccion<std::shared_ptr<clsCampoConsulta>>;
// The filter combos, keyed by combo name.
using ColeccionCombos = plataforma::Coleccion<std::shared_ptr<clsComboConsulta>>;

// One print-or-file command of the main program: the host sets the public variables, loads the
// configuration (columns, combos and texts of the selection window from the reference database, then the
// data database), shows the selection window and closes the manager. While the window is shown, the
// window and the filing callback work through the manager's windows, catalogue, error tree, selection
// query and services.
class clsGesPresentacion {
public:
    clsGesPresentacion();
    ~clsGesPresentacion();
    clsGesPresentacion(const clsGesPresentacion&) = delete;
    clsGesPresentacion& operator=(const clsGesPresentacion&) = delete;

    // The public variables, in the interface's order.
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_str) { m_strNombre = p_str; }
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) { m_strIdioma = p_str; }
    const QString& strCaption() const { return m_strCaption; }
    void strCaption(const QString& p_str) { m_strCaption = p_str; }
    const QString& strBD() const { return m_strBD; }
    void strBD(const QString& p_str) { m_strBD = p_str; }
    const gestor_datos::BaseDatos& dtbW() const { return m_dtbW; }
    void dtbW(gestor_datos::BaseDatos p_dtb) { m_dtbW = std::move(p_dtb); }
    const QString& strConsulta() const { return m_strConsulta; }
    void strConsulta(const QString& p_str) { m_strConsulta = p_str; }
    bool booExclusivo() const { return m_booExclusivo; }
    void booExclusivo(bool p_boo) { m_booExclusivo = p_boo; }
    const QString& strFicConfiguracion() const { return m_strFicConfiguracion; }
    void strFicConfiguracion(const QString& p_str) { m_strFicConfiguracion = p_str; }
    // The callback; the manager holds it until Cerrar.
    IPresentacion* objPresentacion() const { return m_objPresentacion.get(); }
    void objPresentacion(std::shared_ptr<IPresentacion> p_obj) { m_objPresentacion = std::move(p_obj); }
    bool booHabilitarFormaPago() const { return m_booHabilitarFormaPago; }
    void booHabilitarFormaPago(bool p_boo) { m_booHabilitarFormaPago = p_boo; }
    bool booHabilitarInternet() const { return m_booHabilitarInternet; }
    void booHabilitarInternet(bool p_boo) { m_booHabilitarInternet = p_boo; }
    // The bank-data saver that the payment windows save through; the manager holds it until Cerrar.
    IGrabarDatosBanco* objGrabDatosBanco() const { return m_objGrabDatosBanco.get(); }
    void objGrabDatosBanco(std::shared_ptr<IGrabarDatosBanco> p_obj) { m_objGrabDatosBanco = std::move(p_obj); }
    const QString& strModelo() const { return m_strModelo; }
    void strModelo(const QString& p_str) { m_strModelo = p_str; }
    ColeccionCampos& colCampos() { return m_colCampos; }
    const ColeccionCampos& colCampos() const { return m_colCampos; }
    ColeccionCombos& colCombos() { return m_colCombos; }
    const ColeccionCombos& colCombos() const { return m_colCombos; }
    gestor_datos::ListaFilas& colDeclaraciones() { return m_colDeclaraciones; }
    const gestor_datos::ListaFilas& colDeclaraciones() const { return m_colDeclaraciones; }
    ColeccionCampos& colOrden() { return m_colOrden; }
    const ColeccionCampos& colOrden() const { return m_colOrden; }
    // The windows made with the manager, held until Cerrar; the selection window from
    // booMostrarPantallaSeleccion until Cerrar.
    F_IMPRESORA* frmImpresora() const;
    F_AVANCE* frmAvance() const;
    F_SELECCION* frmSeleccion() const;
    F_AVISOFORMAPAGO* frmAvisoCartaPago() const;
    F_CAMBIARFP* frmCambiarFP() const;
    clsGesMSG* objGestorMensajes() const { return m_objGestorMensajes.get(); }
    clsArbolErrores* objArbolErrores() const { return m_objArbolErrores.get(); }

    // The operations, in the interface's order.
    // Writes the personal settings (unless the last load failed) and releases everything, the data
    // database last. A second call does nothing more.
    void Cerrar();
    // Loads the catalogue, columns, combos, sort order and personal settings from the reference database
    // p_strBDL, then opens the data database strBD and loads the combos' values. The data database is
    // opened whatever happened before.
    bool booCargarConfiguracion(const QString& p_strBDL);
    // The SELECT of the selection query; empty after a failure.
    QString strSQL_SELECT();
    void CargarConfiguracionPersonal();
    void GuardarConfiguracionPersonal();
    // Runs the selection query into colDeclaraciones, amounts in screen form.
    bool booCargarDeclaraciones();
    // Shows the selection window and returns when it has closed.
    bool booMostrarPantallaSeleccion();
    // The descriptions of the sort columns, separated by ", ".
    QString strListaOrdenacion() const;
    // True when fewer than two rows, or all rows hold one value of p_strCampo (trimmed, case ignored).
    bool booComprobarCampoComun(const QString& p_strCampo, const SeleccionFilas& p_colDeclaraciones);
    void MostrarFormularioAvance();
    void MostrarFormularioImpresion();
    void MostrarFormularioAvisoCartaPago(QWidget* p_Formulario);
    void MostrarFormularioCambiarFP();
    void MostrarMensajeDomiciliacionCartaPago(qint16 p_intDomi, qint16 p_intCP, bool& p_booCancelado,
                                              QWidget* p_Formulario);
    void MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje);
    // Starts the print module with its arguments and waits for it to end; false when it could not be
    // started or waited for. *p_fin, when given, says how it ended.
    bool booLlamarModuloImpresion(const QString& p_strPrograma, const QStringList& p_lstArgumentos,
                                  plataforma::FinProceso* p_fin = nullptr);
    // The text file in the viewer, modal.
    void booMostrarFichero(const QString& p_strFichero);
    // Shows the running selection window again.
    void booActivarFormularioSeleccion();
    // The full path of the electronic-filing file; for several returns the first number of the folder
    // that no file bears, and the empty text (after a box) when all are taken.
    QString strNombreFicheroInternet(qint16 p_intEjercicio, const QString& p_strPeriodicidad, qint16 p_intNumeroPeriodo,
                                     qint32 p_lngNumDeclaraciones, const QString& p_strNif, const QString& p_strModelo,
                                     const QString& p_strRuta);
    void ActivarFormularioSeleccion();
    // The online-filing prompt; true when the user chose to open the login page.
    bool booMostrarConexionZarviNet();

    // The column of colCampos named p_strNombre (case ignored), none when it is not loaded.
    std::shared_ptr<clsCampoConsulta> objCampo(const QString& p_strNombre) const;

private:
    bool booCargarCampos(const gestor_datos::BaseDatos& p_Dtb);
    bool booCargarCombos(const gestor_datos::BaseDatos& p_Dtb);
    QString strListaCampos(const ColeccionCampos& p_colCampos) const;
    QString strClausulaWhere() const;
    void CargarOrdenacionInicial();
    QString strSeccionGeneral() const;

    QString m_strNombre = QStringLiteral("PRESENTACION");
    QString m_strIdioma = QStringLiteral("C");
    QString m_strCaption;
    QString m_strBD;
    gestor_datos::BaseDatos m_dtbW;
    QString m_strConsulta;
    bool m_booExclusivo = false;
    QString m_strFicConfiguracion;
    std::shared_ptr<IPresentacion> m_objPresentacion;
    bool m_booHabilitarFormaPago = false;
    bool m_booHabilitarInternet = true;
    std::shared_ptr<IGrabarDatosBanco> m_objGrabDatosBanco;
    QString m_strModelo;
    ColeccionCampos m_colCampos;
    ColeccionCombos m_colCombos;
    gestor_datos::ListaFilas m_colDeclaraciones;
    ColeccionCampos m_colOrden;
    std::unique_ptr<F_IMPRESORA> m_frmImpresora;
    std::unique_ptr<F_AVANCE> m_frmAvance;
    std::unique_ptr<F_AVISOFORMAPAGO> m_frmAvisoCartaPago;
    std::unique_ptr<F_CAMBIARFP> m_frmCambiarFP;
    std::unique_ptr<F_SELECCION> m_frmSeleccion;
    std::unique_ptr<clsGesMSG> m_objGestorMensajes;
    std::unique_ptr<clsArbolErrores> m_objArbolErrores;

    // The selection window while booMostrarPantallaSeleccion runs.
    QPointer<QWidget> m_frmSeleccionInterna;
    QString m_strMensajePregunta;
    QString m_strMensajeCheck;
    QString m_strMensajeAviso;
    // Set by a configuration load that succeeded: only then does Cerrar write the personal settings.
    bool m_booCargado = false;
    bool m_booCerrado = false;
};

}  // namespace gestor_presentaciones
