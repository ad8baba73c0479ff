#pragma once

#include "clsCampoConsulta.h"
#include "clsOrdenacion.h"

#include "gestor_pantallas/clsManejadorControles.h"
#include "gestor_presentaciones/clsListView.h"
#include "plataforma/Coleccion.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class F_INFORME_CS;
}

namespace plataforma {
class ConexionSqlite;
}

namespace gestor_copias {

// The content report of a backup: path and date of the backup file, the presenter line when its query
// is registered, and the filers of the backup's database in a sortable list whose columns come from
// COPIASEGURIDAD_CAMPOS of the reference database.
class F_INFORME_CS : public QDialog {
    Q_OBJECT

public:
    explicit F_INFORME_CS(QWidget* p_padre = nullptr);
    ~F_INFORME_CS() override;

    const QString& strIdioma() const { return m_strIdioma; }
    // "E" takes the texts from 200, any other code from 100.
    void strIdioma(const QString& p_str);
    qint16 intBaseTextos = 100;
    QString strBDE;
    QString strBDL;
    QString strConfiguracion;
    QString strRutaCs;
    const QStringList* colConsultas = nullptr;
    QString strTituloListaElementos;
    QString strTituloNumElementos;
    QString strNombre = QStringLiteral("COPIASEGURIDAD_CAMPOS");
    qint32 lngColumnaOrden = -1;
    bool BooActivo = false;
    bool booAceptar = false;
    qint32 lngPlazoConsultas = 30000;
    bool booLecturaFallida = false;

    // Text n of the window in its language (the string table 100 + n and 200 + n).
    QString strTexto(int p_intTexto) const;
    static QString strTextoTabla(int p_intNumero);

    // Loads the window and shows it modally; unattended, "&Cancelar".
    int Mostrar();

protected:
    void resizeEvent(QResizeEvent* p_evento) override;
    void done(int p_intResultado) override;

private:
    void Cargar();
    bool booInicializarInforme();
    void CargarMensajes();
    void AjustarEtiquetas();
    bool booCargarCampos(const std::shared_ptr<plataforma::ConexionSqlite>& p_Dtb);
    bool booCargarPresentador(const std::shared_ptr<plataforma::ConexionSqlite>& p_Dtb);
    bool booCargarResumenDeclarantes(const std::shared_ptr<plataforma::ConexionSqlite>& p_Dtb);
    void LLenarLista();
    clsOrdenacion::Fila FormatearImportes(const clsOrdenacion::Fila& p_fila);
    void LtCS_ColumnClick(int p_intSeccion);
    void Cmd_Click(int p_intIndice);
    QString strConsulta(const QString& p_strNombre) const;

    std::unique_ptr<Ui::F_INFORME_CS> m_ui;
    QString m_strIdioma = QStringLiteral("C");
    plataforma::Coleccion<clsCampoConsulta> colColumnas;
    clsOrdenacion::Filas colDatos;
    qint32 lngSeparacionLista = 0;
    gestor_presentaciones::clsListView objListView;
    gestor_pantallas::clsManejadorControles objManejadorControles;
    bool m_booCargado = false;
    bool m_booDescargado = false;
};

}  // namespace gestor_copias
