#pragma once

#include "Servicio.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

namespace plataforma {

// Buttons, icons and answers of a message box, with the numbers of the original's style argument.
enum class Botones : int {
    Aceptar = 0,
    AceptarCancelar = 1,
    AbortarReintentarIgnorar = 2,
    SiNoCancelar = 3,
    SiNo = 4,
    ReintentarCancelar = 5,
};
enum class Icono : int { Ninguno = 0, Critico = 16, Pregunta = 32, Exclamacion = 48, Informacion = 64 };
enum class Respuesta : int { Aceptar = 1, Cancelar = 2, Abortar = 3, Reintentar = 4, Ignorar = 5, Si = 6, No = 7 };

// Style flags as the original combined them: buttons + icon + default button (0, 256, 512).
inline constexpr int kEstiloBoton2 = 256;
inline constexpr int kEstiloBoton3 = 512;

struct Mensaje {
    QString strTexto;
    QString strTitulo;
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
    int intBotonDefecto = 1;  // 1, 2 or 3

    // Splits an original style number into buttons, icon and default button.
    static Mensaje desdeEstilo(const QString& p_strTexto, int p_intEstilo, const QString& p_strTitulo);
    // The buttons of the box in order, and the answer of its default button.
    QList<Respuesta> lstRespuestas() const;
    Respuesta respuestaDefecto() const;
};

// The program's language, "C" Castilian or "E" Basque (any other code, blanks and case aside, is
// Castilian): the boxes' buttons follow it, and so do the texts that the libraries write into a box of
// their own, and Qt's own texts once a program has asked for them (booTraducirTextosQt in TextosQt.h). A
// program sets it from its language setting when it starts and whenever the user changes it; until then
// it is Castilian.
void FijarIdiomaPrograma(const QString& p_strIdioma);
// Whether a language code names Basque: "E", blanks and case aside.
bool booCodigoEuskera(const QString& p_strIdioma);
QString strIdiomaPrograma();
bool booIdiomaEuskera();
// Sets the program's language for the life of a scope (a test) and puts the previous one back afterwards.
class IdiomaProgramaEnUso {
public:
    explicit IdiomaProgramaEnUso(const QString& p_strIdioma) : m_strAnterior(strIdiomaPrograma()) {
        FijarIdiomaPrograma(p_strIdioma);
    }
    ~IdiomaProgramaEnUso() { FijarIdiomaPrograma(m_strAnterior); }
    IdiomaProgramaEnUso(const IdiomaProgramaEnUso&) = delete;
    IdiomaProgramaEnUso& operator=(const IdiomaProgramaEnUso&) = delete;

private:
    QString m_strAnterior;
};

// The caption of an answer's button in a language, with its access key ("&Reintentar"); the keys of the
// buttons of one box differ in each language.
QString strTextoBoton(Respuesta p_resp, const QString& p_strIdioma);

// Where every component reports: the programs install a Qt box, tests and unattended runs a recorder.
class IServicioMensajes {
public:
    virtual ~IServicioMensajes() = default;
    virtual Respuesta Mostrar(const Mensaje& p_msg) = 0;
};

// The recorder below is the default service.
template <>
std::unique_ptr<IServicioMensajes> Servicio<IServicioMensajes>::Defecto();

// Keeps every box shown and answers from a script; with the script used up, each box gets its default
// button, so nothing waits for a click.
class RegistroMensajes : public IServicioMensajes {
public:
    Respuesta Mostrar(const Mensaje& p_msg) override;

    void Responder(Respuesta p_resp) { m_colGuion.push_back(p_resp); }
    const QList<Mensaje>& Mensajes() const { return m_lstMensajes; }
    int Count() const { return static_cast<int>(m_lstMensajes.size()); }
    // The last box, or an empty one when none was shown.
    Mensaje Ultimo() const { return m_lstMensajes.isEmpty() ? Mensaje() : m_lstMensajes.last(); }
    void Limpiar() { m_lstMensajes.clear(); m_colGuion.clear(); }

private:
    QList<Mensaje> m_lstMensajes;
    std::deque<Respuesta> m_colGuion;
};

// A run without a user (the offscreen platform, an unattended print run) tells what it answered on
// standard error, one line per box or window: "<kind>: <title>: <text>". Line breaks and backslashes of
// title and text are escaped (CR LF and LF as \n, a lone CR as \r, "\" as \\), so that each event is one
// line and a "\n" in it is a line break, never a backslash and an n of the text.
QString strLineaDesatendida(const QString& p_strClase, const QString& p_strTitulo, const QString& p_strTexto);
// Where the lines go: a writer of one line (without its end).
using FnEscribirLinea = std::function<void(const QString& p_strLinea)>;
// Writes the line in UTF-8 and a line feed to standard error, flushed at once.
void EscribirLineaError(const QString& p_strLinea);

// The service a program installs when no user can answer: each box gets its default button and is
// written as "caja: <title>: <text>". Unlike the recorder it keeps nothing.
class MensajesDesatendidos : public IServicioMensajes {
public:
    explicit MensajesDesatendidos(FnEscribirLinea p_fnEscribir = EscribirLineaError);
    Respuesta Mostrar(const Mensaje& p_msg) override;

private:
    FnEscribirLinea m_fnEscribir;
};

// The service in use. Until a program installs one, a recorder answers with default buttons.
inline IServicioMensajes& ServicioMensajes() { return Servicio<IServicioMensajes>::EnUso(); }
// Installs a service and returns the one it replaces.
inline std::unique_ptr<IServicioMensajes> InstalarServicioMensajes(std::unique_ptr<IServicioMensajes> p_servicio) {
    return Servicio<IServicioMensajes>::Instalar(std::move(p_servicio));
}

// Shows a box through the service in use.
Respuesta MsgBox(const QString& p_strTexto, Icono p_icono = Icono::Informacion,
                 const QString& p_strTitulo = QString(), Botones p_botones = Botones::Aceptar,
                 int p_intBotonDefecto = 1);
// The same with an original style number (buttons + icon + default button).
Respuesta MsgBoxEstilo(const QString& p_strTexto, int p_intEstilo, const QString& p_strTitulo = QString());

// Installs a recorder for the life of a scope (a test) and puts the previous service back afterwards.
using RegistroMensajesEnUso = ServicioEnUso<IServicioMensajes, RegistroMensajes>;

}  // namespace plataforma
