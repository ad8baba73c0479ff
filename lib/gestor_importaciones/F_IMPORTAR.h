#pragma once

#include "IPanelImportacion.h"
#include "clsProcesoImportacion.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QTableWidget;

namespace Ui {
class F_IMPORTAR;
}

namespace gestor_presentaciones {
class F_AVANCE;
}

namespace gestor_importaciones {

class clsGesImportacion;

// The import wizard: step 0 chooses the data file, its format and character set; step 1 builds the
// counter panel and runs the processing; step 2 asks whether existing records are added to or replaced;
// step 3 hands the held records to the host. Created and waited for by the manager's MostrarVentana.
class F_IMPORTAR : public QWidget, public IPanelImportacion {
    Q_OBJECT

public:
    // The twips of the design: 15 a pixel.
    static constexpr int kTwipsPixel = 15;
    static constexpr int kUltimoPaso = 3;

    explicit F_IMPORTAR(QWidget* p_padre = nullptr);
    ~F_IMPORTAR() override;

    // Set by the manager before the window is shown; the manager outlives the window.
    clsGesImportacion* objGesImportacion() const { return m_objGesImportacion; }
    void objGesImportacion(clsGesImportacion* p_obj) { m_objGesImportacion = p_obj; }
    // True from creation until the window accepts to close.
    bool booActivo() const { return m_booActivo; }
    // Once shown: true when the manager is to wait for the window to close; without a user the window
    // has answered with its exit button instead.
    bool booEsperarCierre();
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) { m_strIdioma = p_str; }
    qint32 lngPaso() const { return m_lngPaso; }
    const QString& strFicheroLog() const { return m_strFicheroLog; }
    clsProcesoImportacion& objProceso() { return m_objProceso; }

    // The window's services for the host.
    qint32 lngMsgBox(const QString& p_strCaption, qint32 p_lngParametros, const QString& p_strTitulo) override;
    qint32 MensajeSiNo(const QString& p_strMensaje) override;
    bool booCampoMostrable(const plataforma::Coleccion<plataforma::Variante>& p_colCampo) const;

    QString strTextoMensaje(const QString& p_strCodigo) override;
    void MostrarPaso();

    // The panel the processing run and the final import work on.
    void VaciarArbolErrores() override;
    void ReiniciarContadores() override;
    void Sumar(Contador p_contador, int p_intIndice) override;
    void CursorEspera(bool p_booEspera) override;
    void HabilitarBoton(int p_intBoton, bool p_booHabilitado) override;
    void ProgresoVisible(bool p_booVisible) override;
    void Progreso(const QString& p_strTexto) override;
    int lngFilasGrid(int p_intIndice) override;
    void AgregarFilaGrid(int p_intIndice, const QStringList& p_lstCeldas) override;
    void ProcesarEventos() override;
    void AbrirAvance(const QString& p_strTitulo, qint32 p_lngMaximo, bool p_booCancelable, bool p_booAutoReverse,
                     const QString& p_strCancelar) override;
    bool booAvanceCancelado() override;
    void AvanceIncrementar(qint32 p_lngValor, const QString& p_strMensaje) override;
    void AvanceAvanzar(const QString& p_strMensaje) override;
    void CerrarAvance(bool p_booRapido) override;
    void TituloImportacion(const QString& p_strTexto) override;
    void VaciarListaErrores() override;
    int lngListaErrores() override;
    void AgregarListaErrores(const QString& p_strTexto) override;

    // The counter panel: a row of counters and a grid per entity, and the others row.
    void CargarDatosImportar();
    void ConfigurarGrid(QTableWidget* p_Grid, const clsEntidad& p_objEntidad);
    // Geometry in twips as the panel keeps it.
    static qint32 lngTopTwips(const QWidget* p_ctl);
    static qint32 lngAlturaTwips(const QWidget* p_ctl);
    // Where a window's frame goes to lie inside the screen's available area.
    static QPoint posDentroDePantalla(const QRect& p_rectMarco, const QRect& p_rectDisponible);

signals:
    void Cerrada();

protected:
    void showEvent(QShowEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Form_Load();
    void CargarListas();
    bool booValidarPaso();
    void cmd_Click(int p_intIndice);
    void cmdBuscar_Click();
    void MostrarRegistrosRechazados();
    // After the import, below the host's messages: the records handed to the host by entity and the
    // rejected ones.
    void MostrarResumen();
    static QString strAgregarPuntos(const QString& p_strTexto);
    QWidget* CargarControl(const QString& p_strNombre, int p_intIndice, qint32 p_lngTop, const QString& p_strCaption);
    void Colocar(QWidget* p_ctl, qint32 p_lngTop, qint32 p_lngAltura = -1);
    QLabel* lblContador(Contador p_contador, int p_intIndice) const;
    QTableWidget* Grid(int p_intIndice) const;
    QWidget* Control(const QString& p_strNombre) const;

    std::unique_ptr<Ui::F_IMPORTAR> m_ui;
    clsGesImportacion* m_objGesImportacion = nullptr;
    bool m_booActivo = true;
    QString m_strIdioma = QStringLiteral("C");
    qint32 m_lngPaso = 0;
    bool m_booCargando = false;
    bool m_booProcesando = false;
    bool m_booCargado = false;
    bool m_booPrimeraActivacion = false;
    QString m_strFicheroLog;
    // The data file's path as the file box held it when the step was shown.
    QString m_strFicheroDatos;
    qint32 m_lngAlturaGrid = 0;
    qint32 m_lngAlturaRectangulo = 0;
    clsProcesoImportacion m_objProceso{*this};
    std::unique_ptr<gestor_presentaciones::F_AVANCE> m_frmAvance;
    // The grids that still hold the empty row their set-up left.
    QSet<int> m_setFilaVacia;
};

}  // namespace gestor_importaciones
