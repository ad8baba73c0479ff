#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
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

// Reads a whole file as bytes; empty when it cannot be read.
QByteArray bytLeerFichero(const QString& p_strRuta);

// Writes bytes to a file, replacing it; true on success.
bool booEscribirFichero(const QString& p_strRuta, const QByteArray& p_bytDatos);

// Runs pdftotext on a PDF and returns its text (layout kept); empty on failure.
QString strTextoPdf(const QString& p_strPdf);

}  // namespace soporte_pruebas
