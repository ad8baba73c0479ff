#pragma once

#include <QString>

// The failure descriptions the engine shows in its error boxes where a step cannot be done, worded
// as the run-time library of the original system words them, and the two ways those boxes appear.
namespace gestor_ficheros {

inline const QString kErrArgumento = QStringLiteral("Llamada a procedimiento o argumento no válidos");
inline const QString kErrSubindice = QStringLiteral("Subíndice fuera del intervalo");
inline const QString kErrClaveRepetida = QStringLiteral("Esta clave ya está asociada a un elemento de esta colección");
inline const QString kErrTipos = QStringLiteral("No coinciden los tipos");
inline const QString kErrDesbordamiento = QStringLiteral("Desbordamiento");
inline const QString kErrFicheroNoEncontrado = QStringLiteral("No se ha encontrado el archivo");
inline const QString kErrAccesoFichero = QStringLiteral("Error de acceso a la ruta o el archivo");
inline const QString kErrEscritura = QStringLiteral("Error de E/S en el dispositivo");
inline const QString kErrImpresora = QStringLiteral("Error de impresora");

// An information box with a title.
void AvisoError(const QString& p_strTexto, const QString& p_strTitulo);
// A box with no icon and no title of its own.
void AvisoSimple(const QString& p_strTexto);

// "El campo <name> es obligatorio. No tiene valor", the notice of a mandatory field found empty
// while values are read or looked up.
QString strMsgCampoObligatorio(const QString& p_strCampo);

}  // namespace gestor_ficheros
