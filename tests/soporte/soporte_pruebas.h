#pragma once

#include "plataforma/Coleccion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Moneda.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <iosfwd>

// GoogleTest prints QString values in failure messages through this.
void PrintTo(const QString& p_str, std::ostream* p_os);
void PrintTo(const QByteArray& p_byt, std::ostream* p_os);

namespace plataforma {
class Moneda;
class Variante;
// Failure messages show amounts and variants (with their type tag) as text.
void PrintTo(const Moneda& p_cur, std::ostream* p_os);
void PrintTo(const Variante& p_var, std::ostream* p_os);
}  // namespace plataforma

namespace soporte_pruebas {

// Runs a step when each box is shown, before the box takes its answer.
class RegistroConPaso : public plataforma::RegistroMensajes {
public:
    plataforma::Respuesta Mostrar(const plataforma::Mensaje& p_msg) override {
        if (fnAlMostrar) fnAlMostrar();
        return plataforma::RegistroMensajes::Mostrar(p_msg);
    }
    std::function<void()> fnAlMostrar;
};

// The cases write their texts as UTF-8 literals.
inline QString strU(const char* p_str) { return QString::fromUtf8(p_str); }

// An amount written with "." as the decimal point, as the cases write it.
plataforma::Moneda cur(const char* p_strPunto);

// The items of a collection of texts, in order.
QStringList lstTextos(const plataforma::Coleccion<QString>& p_col);

// The titles of the boxes shown, in order.
QStringList lstTitulos(const plataforma::RegistroMensajes& p_registro);
inline QStringList lstTitulos(plataforma::RegistroMensajesEnUso& p_registro) { return lstTitulos(*p_registro); }

// Reads a whole file as bytes; empty when it cannot be read.
QByteArray bytLeerFichero(const QString& p_strRuta);

// Writes bytes to a file, replacing it; true on success.
bool booEscribirFichero(const QString& p_strRuta, const QByteArray& p_bytDatos);

// One case of this very test program, run as a program of its own on an offscreen screen of that place and
// size (a folder of the caller's holds the screen's description): its exit code and all it printed; exit
// code -1 when it did not end within the guard against hangs.
struct SalidaCaso {
    int intCodigo = -1;
    QString strSalida;
};
SalidaCaso EjecutarCasoEnPantalla(const QString& p_strCaso, const QRect& p_rectPantalla, const QString& p_strCarpeta);

// Copies a folder with everything in it into p_strDestino (created when missing), keeping each file's
// permissions (a program stays executable); true when everything was copied. Tests that need an
// installation copy the build's test installation (ZRM_CARPETA_INSTALACION_PRUEBAS) this way.
bool booCopiarCarpeta(const QString& p_strOrigen, const QString& p_strDestino);

// Runs pdftotext on a PDF and returns its text (layout kept); empty on failure.
QString strTextoPdf(const QString& p_strPdf);

// One word of a PDF as pdftotext -bbox reads it: its page (from 1), its text and its box in points from
// the sheet's top left corner.
struct PalabraPdf {
    int intPagina = 0;
    QString strTexto;
    QRectF rect;
};

// The words of a PDF, and in *p_lstPaginas the size of each page in points; empty on failure.
QList<PalabraPdf> lstPalabrasPdf(const QString& p_strPdf, QList<QSizeF>* p_lstPaginas = nullptr);

// How long a test waits for what is sure to come (a child's end, a window, a file, a condition) before
// it calls it a hang. Only a guard: a busy machine makes a test slower, never changes its verdict.
inline constexpr int kMsGuardaCuelgue = 5 * 60 * 1000;

// Runs what the event queue holds and what that posts in turn (zero timers and deferred deletes
// included), a few rounds deep, without waiting for time to pass: what a window does after a click
// is done once this returns, however busy the machine is.
void ProcesarEventosPendientes();

// Waits until the file exists, looking again every few milliseconds; false once p_lngMs have passed.
bool booEsperarFichero(const QString& p_strRuta, int p_lngMs = kMsGuardaCuelgue);

// A named pipe at which a child process waits ("read x < <pipe>") until the test lets it go, so that
// the test decides when the child goes on instead of guessing with a sleep. The child blocks opening
// the pipe until Abrir, and a child blocked there then gets its line even once the gate is gone; one
// that has not yet come to the pipe when the gate goes would wait for ever, so a test waits for its
// child's end first.
class Compuerta {
public:
    explicit Compuerta(const QString& p_strRuta);
    ~Compuerta();
    Compuerta(const Compuerta&) = delete;
    Compuerta& operator=(const Compuerta&) = delete;
    bool booValida() const { return m_booValida; }
    const QString& strRuta() const { return m_strRuta; }
    // Lets the child go: it reads one line. Does not wait for the child.
    void Abrir();

private:
    QString m_strRuta;
    bool m_booValida = false;
    int m_fd = -1;
};

}  // namespace soporte_pruebas
