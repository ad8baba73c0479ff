#pragma once

#include "Mensajes.h"
#include "Servicio.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>

class QWidget;

namespace plataforma {

// One entry of a file dialog's type list: the text the user sees and the name patterns it stands for
// ("Archivos de Base de Datos ", {"*.mdb"}). Patterns match without regard to case.
struct FiltroFichero {
    QString strDescripcion;
    QStringList lstPatrones;
};

// A type list written as the original's common dialog took it: descriptions and patterns in turn,
// separated by "|", several patterns of one entry by ";" ("Todos los archivos (*.*)|*.*|Textos|*.txt").
// "*.*" keeps its Windows meaning, every name, also one without a dot. A description without its
// patterns is dropped.
QList<FiltroFichero> lstFiltrosDeTexto(const QString& p_strFiltro);

// What an "open file" dialog is asked: its title, where it starts (a folder, or a file whose folder it
// opens with that name proposed), its type list and the entry preselected (0-based).
struct PeticionAbrirFichero {
    QString strTitulo;
    QString strInicio;
    QList<FiltroFichero> lstFiltros;
    int intFiltro = 0;
};

// Every file dialog of the programs goes through one service, so that a run without a user never waits
// and a test answers as the user would.
class IDialogosFicheros {
public:
    virtual ~IDialogosFicheros() = default;
    // Asks for an existing file to read. True with its full path in p_strRuta when one was chosen; false,
    // with p_strRuta untouched, when the dialog was cancelled.
    virtual bool booAbrirFichero(QWidget* p_padre, const PeticionAbrirFichero& p_peticion, QString& p_strRuta) = 0;
};

// The unattended service below is the default.
template <>
std::unique_ptr<IDialogosFicheros> Servicio<IDialogosFicheros>::Defecto();

// The service of a program with a user: QFileDialog, showing the descriptions as given.
class DialogosFicherosQt : public IDialogosFicheros {
public:
    bool booAbrirFichero(QWidget* p_padre, const PeticionAbrirFichero& p_peticion, QString& p_strRuta) override;
};

// The service of a run without a user: every dialog is cancelled and written as
// "fichero: <title>: Cancelar".
class DialogosFicherosDesatendidos : public IDialogosFicheros {
public:
    explicit DialogosFicherosDesatendidos(FnEscribirLinea p_fnEscribir = EscribirLineaError);
    bool booAbrirFichero(QWidget* p_padre, const PeticionAbrirFichero& p_peticion, QString& p_strRuta) override;

private:
    FnEscribirLinea m_fnEscribir;
};

// The service of tests: each dialog takes the next scripted answer (a path, or a cancel) and keeps what
// it was asked; with the script used up, dialogs are cancelled.
class GuionDialogosFicheros : public IDialogosFicheros {
public:
    bool booAbrirFichero(QWidget* p_padre, const PeticionAbrirFichero& p_peticion, QString& p_strRuta) override;

    void Elegir(const QString& p_strRuta) { m_colGuion.emplace_back(p_strRuta); }
    void Cancelar() { m_colGuion.emplace_back(std::nullopt); }
    const QList<PeticionAbrirFichero>& Peticiones() const { return m_lstPeticiones; }
    qsizetype lngRespuestasPendientes() const { return static_cast<qsizetype>(m_colGuion.size()); }

private:
    std::deque<std::optional<QString>> m_colGuion;
    QList<PeticionAbrirFichero> m_lstPeticiones;
};

// The service in use, and its installation.
inline IDialogosFicheros& DialogosFicheros() { return Servicio<IDialogosFicheros>::EnUso(); }
inline std::unique_ptr<IDialogosFicheros> InstalarDialogosFicheros(std::unique_ptr<IDialogosFicheros> p_servicio) {
    return Servicio<IDialogosFicheros>::Instalar(std::move(p_servicio));
}

// Asks for a file to open through the service in use; see IDialogosFicheros::booAbrirFichero.
bool booAbrirFichero(QWidget* p_padre, const PeticionAbrirFichero& p_peticion, QString& p_strRuta);

// Installs a script for the life of a scope (a test) and puts the previous service back afterwards.
using GuionDialogosFicherosEnUso = ServicioEnUso<IDialogosFicheros, GuionDialogosFicheros>;

}  // namespace plataforma
