#pragma once

#include <QString>

// The current printer of each library that prints through this toolkit (this one, the import, the
// backup), by the library's name: the windows that print set it, and it starts as the platform's default
// printer.
namespace gestor_presentaciones::impresora_actual {

// The device name of the library's current printer; the platform's default until one is set.
QString strDispositivo(const QString& p_strLibreria);
// An empty device name gives the library the platform's default again.
void Fijar(const QString& p_strLibreria, const QString& p_strDispositivo);

// The PDF device stands in for a paper printer, which gives the print into the user's hands: after a
// print that went to a PDF file (p_strFicheroPdf not empty) a box says where, p_strAviso followed by the
// file's folder.
void AvisarCarpetaPdf(const QString& p_strFicheroPdf, const QString& p_strAviso, const QString& p_strTitulo);

}  // namespace gestor_presentaciones::impresora_actual
