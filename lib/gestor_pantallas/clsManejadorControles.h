#pragma once

#include "plataforma/Coleccion.h"
#include "clsMiniGesObj.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace gestor_pantallas {

// The saved Enabled state of one control. A custom text box also keeps its background colour, which
// its Enabled resets to white, so that a box shown pale yellow as read-only comes back so.
struct EstadoControl {
    QString INDEX;  // empty for a control outside any control array
    QString NAME;
    bool ENABLED = false;
    bool booConColor = false;
    qint32 lngBackColor = 0;
};

// The form control manager of one window: registered controls follow the window's size in proportion
// to its change, registered controls remember their values in an INI file, the Enabled state of every
// control and menu entry is saved, all are disabled and the saved states come back, and controls are
// found by their Tag (the dynamic property "Tag") to read and write their value.
//
// Positions and sizes are the toolkit's (pixels); a window's size is taken without its frame, whose
// size does not change when the window is resized. The INI file is either the one fixed for the manager
// (strFicheroConfiguracion) or the one passed to each load and save.
class clsManejadorControles {
public:
    // p_strLibreria names the library whose windows use the manager: its remembered values go to
    // <library>.INI in the program folder.
    explicit clsManejadorControles(const QString& p_strLibreria = QStringLiteral("XJ05_GesPan"));

    const QString& strFicheroConfiguracion() const { return m_strFicheroConfiguracion; }
    void strFicheroConfiguracion(const QString& p_str) { m_strFicheroConfiguracion = p_str; }
    void InicializarFormularioNormal(QWidget* p_Form);
    void InicializarFormularioMdiChild(QWidget* p_Form, qint32 p_lngWidth, qint32 p_lngHeight);
    // Registers a control with its geometry of now; proportion n follows 1/n of the window's change.
    void AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho, bool p_booControlarAlto,
                                 bool p_booDesplazarHorizontal, bool p_booDesplazarVertical,
                                 qint32 p_lngProporcionAncho, qint32 p_lngProporcionAlto);
    void AsignarControlConMemoria(QObject* p_Control, const QString& p_strSeccion, const QString& p_strVariable,
                                  const QString& p_strVDefecto);
    // After the first failure of a pass no further control is given or written a value.
    void CargarControlesConMemoria(QWidget* p_Form);
    void CargarControlesConMemoria(QWidget* p_Form, const QString& p_strFicheroConfiguracion);
    void GuardarControlesConMemoria(QWidget* p_Form);
    void GuardarControlesConMemoria(QWidget* p_Form, const QString& p_strFicheroConfiguracion);
    void Resize(QWidget* p_Form);
    void GuardarEstadoControles(QWidget* p_frmForm);
    void RecuperarEstadoControles(QWidget* p_frmForm);
    void DeshabilitarControles(QWidget* p_frmForm);
    // One control's record as GuardarEstadoControles takes it; false for a control without an Enabled
    // flag, which is not recorded. With the two below, for windows that keep their own list of states.
    static bool booLeerEstadoControl(const QObject* p_Control, EstadoControl& p_Estado);
    // The window's control that a record names; nullptr when the window no longer has it.
    static QObject* pControlDelEstado(const QWidget* p_frmForm, const EstadoControl& p_Estado);
    // Gives the control its recorded Enabled state and a custom box its recorded colour; false when the
    // control takes no Enabled.
    static bool booRestaurarEstadoControl(QObject* p_Control, const EstadoControl& p_Estado);
    void RecuperarTagControles(QWidget* p_Form);
    // The trimmed Text of the control registered under the tag, or its Caption when it has no Text.
    QString strValorControl(const QString& p_strTag) const;
    void strValorControl(const QString& p_strTag, const QString& p_strValor);

private:
    bool booInicializado() const;
    static void ObtenerNombreIndice(const QObject* p_Control, QString& p_strNombre, qint32& p_lngIndice);
    void ResizeControl(QWidget* p_Form, const ValoresMini& p_colControl, qint32 p_lngDifAncho, qint32 p_lngDifAlto);
    void GuardarEstadoControl(const QObject* p_Control);
    void RestaurarControl(const EstadoControl& p_Estado, QWidget* p_frmForm);
    void AgregarTagControl(QObject* p_Control);
    static QString strLeerINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                              const QString& p_strDefecto);
    static void EscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                            const QString& p_strValor);

    QString m_strFicheroConfiguracion;
    qint32 m_lngAnchoInicial = -1;
    qint32 m_lngAltoInicial = -1;
    clsMiniGesObj m_objMiniGesObj;
    plataforma::Coleccion<EstadoControl> m_colEstados;
    plataforma::Coleccion<ValoresMini> m_colAdaptables;
    plataforma::Coleccion<ValoresMini> m_colConMemoria;
    plataforma::Coleccion<QPointer<QObject>> m_colTags;
};

}  // namespace gestor_pantallas
