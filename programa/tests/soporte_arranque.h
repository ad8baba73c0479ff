#pragma once

#include "programa/ImportadorAnterior.h"
#include "programa/VentanaPrincipal.h"

#include "gestor_pantallas/IPantallaInicio.h"
#include "plataforma/Servicio.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class EntornoEnUso;

// A copy of the build's installation folder in a temporary folder, with Windows and System folders of its
// own, the program folder pointed at it and a fresh set of program managers; everything is put back at
// the end.
class InstalacionPrueba {
public:
    InstalacionPrueba();
    ~InstalacionPrueba();
    InstalacionPrueba(const InstalacionPrueba&) = delete;
    InstalacionPrueba& operator=(const InstalacionPrueba&) = delete;

    bool booValida() const { return m_booValida; }
    QString strRaiz() const { return m_dir.path(); }
    QString strPrograma() const;
    QString strFichero(const QString& p_strNombre) const;
    QString strWindows() const;
    // Every argument the companion tool was run with, one per run.
    QStringList lstEjecucionesKSV() const;

private:
    QTemporaryDir m_dir;
    bool m_booValida = false;
    std::unique_ptr<EntornoEnUso> m_envWindows;
    std::unique_ptr<EntornoEnUso> m_envSistema;
    std::unique_ptr<EntornoEnUso> m_envKSV;
};

// The splash window of the screen manager, recording what the start-up does with it.
class PantallaInicioRegistro : public gestor_pantallas::IPantallaInicio {
public:
    explicit PantallaInicioRegistro(QStringList* p_lstRegistro);
    ~PantallaInicioRegistro() override;
    void strAplicacion(const QString& p_str) override;
    void strEjercicio(const QString& p_str) override;
    void strMensaje(const QString& p_str) override;
    void Show() override;
    void Descargar() override;

private:
    QStringList* m_lstRegistro;
    std::unique_ptr<gestor_pantallas::IPantallaInicio> m_frm;
    QWidget* m_wgt = nullptr;
};

// The main window the start-up would show: recorded, never shown.
class FabricaVentanaRegistro : public programa::IFabricaVentanaPrincipal {
public:
    QWidget* Crear(const QString& p_strIdioma) override;
    QStringList lstIdiomas;
    std::unique_ptr<QWidget> frmUltima;
};

// An importer whose answer the test chooses, counting its calls.
class FabricaImportadorRegistro : public programa::IFabricaImportador {
public:
    std::unique_ptr<programa::IImportadorAnterior> Crear() override;
    programa::ResultadoImportacion resultado = programa::ResultadoImportacion::NingunoEncontrado;
    int intLlamadas = 0;
    QString strBaseDestino;
    QString strNombreAnterior;
};
