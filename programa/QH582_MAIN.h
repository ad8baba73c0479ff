#pragma once

#include "gestor_objetos/TiposObjetos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace almacen {
class IInterfazAlmac;
}
namespace gestor_datos {
class clsGestorConexSQL;
}
namespace gestor_errores {
class clsListaErrores;
}
namespace gestor_objetos {
class clsgestorObjetos;
}
namespace gestor_pantallas {
class IPantallaInicio;
class ctlTextBox;
}  // namespace gestor_pantallas

// The start-up of the main program and the small shared procedures that the rest of it calls through the
// program's managers (VarGlobal.h).
namespace programa::QH582_MAIN {

inline constexpr char16_t kTituloAplicacion[] = u"Pago Fraccionado";
inline constexpr char16_t kModelo[] = u"Modelo 582";
inline constexpr char16_t kEjercicio[] = u"2006";

// What a test may put in place of the real parts of the start-up.
struct OpcionesArranque {
    // Makes the splash window; unset, the screen manager's.
    std::function<std::unique_ptr<gestor_pantallas::IPantallaInicio>()> fnPantallaInicio;
};

// Runs the start-up once. On success the program's managers are loaded and the main window is shown; the
// result is that window, which lives until it is closed. On failure the failure box has been shown, the
// managers are released and the result is nullptr.
QWidget* Main(const OpcionesArranque& p_opciones = {});

// Releases the program's managers in their fixed order; the working folder stays.
void LiberarObjetosGlobales();
// Installs the auxiliary files that the program INI lists.
bool booCompletarInstalacion();
// The five code lists of the reference database, each tried only after the earlier ones loaded.
bool booCargarListas();

// Completes the text of a text box from the first description of a code list that begins with it.
bool booBuscarCampo(gestor_pantallas::ctlTextBox& p_txt, const QString& p_strLista, const QString& p_strIdioma);
// Loads the first row of a named connection's first statement into the value set; false, without a box,
// when no row came back. With no storage interface the data database is read.
bool booRecuperarDatosConexion(const QString& p_strConexion, gestor_objetos::ConjuntoValores& p_Valores,
                               const gestor_datos::clsGestorConexSQL& p_GestorSQL,
                               const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                               almacen::IInterfazAlmac* p_Almacen);
QString varObtenerMensaje(const QString& p_strGrupo, qint32 p_lngMensaje, const QString& p_strIdioma);
bool booDesHabilitarControl(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                            const QString& p_strInterfaz);
// Drains the error list, serious errors first: one list of texts (error, field, value; empty ones left
// out) per record.
bool booObtenerColeccion(gestor_errores::clsListaErrores& p_objLista, const QString& p_strIdioma,
                         QList<QStringList>& p_colResultado);
// The 1-based position of the first record of that object, property and code; -1 when there is none.
qint16 intPosicionError(const gestor_errores::clsListaErrores& p_objLista, const QString& p_strObjeto,
                        const QString& p_strPropiedad, qint32 p_lngCodigo);
// Shows the list's first serious error; p_strPropiedad receives its property.
void MostrarPrimerError(const gestor_errores::clsListaErrores& p_objLista, const QString& p_strIdioma,
                        const QString& p_strTitulo, QString& p_strPropiedad);
// Whether the file is a previous year's data database that the filers can be brought in from: read
// without being written, its PERSONAS and DECLARANTES are tables with every column that the tables of
// those names have in the program folder's empty data database. Shows nothing.
bool booValidarBDAnterior(const QString& p_strRuta);

}  // namespace programa::QH582_MAIN
