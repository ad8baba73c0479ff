#pragma once

#include "documentos/TiposDocumentos.h"

#include <QString>

namespace documentos {

struct VarGlobal;

// The start-up and release of a run's managers and the procedures that the controllers and forms of the
// documents share. Each works on the run's context that it is given.
namespace PRINCIPAL {

// The files below the library's folder (the context's strCarpetaLibreria, the program folder when that
// is empty).
QString strRutaBaseDatos(const VarGlobal& p_Var);
QString strRutaFormato(const VarGlobal& p_Var);
QString strRutaImagenes(const VarGlobal& p_Var);
QString strRutaBorrador(const VarGlobal& p_Var);

// Creates the six managers in order; the first that fails ends the start-up, and the later ones keep
// what they held. p_booPruebas (a test build) prints the watermark on every page.
bool booInicializar(VarGlobal& p_Var, bool p_booPruebas);
// Releases the six managers; never fails.
void LiberarObjetosGlobales(VarGlobal& p_Var);

// Loads one named connection's row of a saved document (or person) into the value set; false on a
// failure and, without a message, when there is no row.
bool booRecuperarDatosConexion(VarGlobal& p_Var, const QString& p_strConexion, ConjuntoValores& p_Datos);
// Shows the first error of the list as a notice, or as a Yes/No question when p_booPreguntar; hands back
// the field it names and, for a question, whether Yes was pressed.
void MostrarError(VarGlobal& p_Var, const ListaErroresDocumento& p_colErrores, const QString& p_strObjeto,
                  const QString& p_strIdioma, const QString& p_strTitulo, QString& p_strCampo, bool p_booPreguntar,
                  bool& p_booRespuesta);
// Wraps a text into at most p_intMaxLineas lines of p_intAncho characters (the lines the collection
// already holds count); what does not fit goes to p_strResto.
void TextoAColeccion(ColeccionLineas& p_colLineas, const QString& p_strTexto, qint16 p_intMaxLineas, qint16 p_intAncho,
                     QString& p_strResto);
// True when PERSONAS holds a row for the NIF. A query that fails gives false and, when p_booFallo is
// given, sets it, so that the caller stores nothing rather than insert a row that may exist.
bool booExistePersona(VarGlobal& p_Var, const QString& p_strNIF, bool* p_booFallo = nullptr);
// Asks the print options (the administration copies hidden) in the language; when the user accepted,
// hands back the locality, the date, the printer and the filer copies and gives true; cancelled, false
// with the outputs unchanged. The window proposes the context's current printer.
bool booRecuperarDatosImpresion(VarGlobal& p_Var, const QString& p_strIdioma, QString& p_strLocalidad, QString& p_strFecha,
                                QString& p_strImpresora, qint16& p_intCopiasInteresado);
// Adds the keys of RegistroPersona the record lacks, with empty texts.
void CompletarPersona(RegistroPersona& p_colPersona);
// The digits of the trimmed text, in order.
QString strObtenerModelo(const QString& p_strTexto);
// The text of the period whose ORDEN is the number the text begins with, in the language; empty when
// there is none.
QString strDescripcionPeriodo(VarGlobal& p_Var, const QString& p_strPeriodo, const QString& p_strIdioma);

}  // namespace PRINCIPAL
}  // namespace documentos
