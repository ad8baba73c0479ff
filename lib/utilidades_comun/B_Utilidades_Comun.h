#pragma once

#include "plataforma/Procesos.h"

#include <QString>
#include <QStringList>

// Small platform utilities that the main program, the filing library and the report windows share:
// one INI key by folder and file name, the process launcher and the version in a caption. The widget
// part (the Tab move and the caption of a window) is in B_Utilidades_Comun_Ventanas.h.
namespace utilidades_comun::B_Utilidades_Comun {

// The folder token that stands for the Windows folder, compared trimmed and without regard to case.
inline constexpr char16_t kCarpetaWindows[] = u"($WINDIR)";

// The path of an INI file: the token gives the Windows folder, an empty folder the current one; one
// separator between folder and name; the whole trimmed.
QString strRutaINI(const QString& p_strCarpeta, const QString& p_strFichero);
// The Windows folder of the platform, ending with its separator.
QString strCarpetaWindows();
// The first p_lngLongitud characters; empty for a length of 0 or less.
QString strRecortarBuffer(const QString& p_strBuffer, qint32 p_lngLongitud);

// One value of up to 1023 characters (a buffer of 1024), as the profile function gives it: the default
// untouched when the file, section or key is missing.
QString strLeerINI_Carpeta(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                           const QString& p_strClave, const QString& p_strDefecto);
// Writes one key; a write that cannot be done leaves the file as it was and shows its reason in a box
// titled "Leer INI".
void EscribirINI_Carpeta(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                         const QString& p_strClave, const QString& p_strValor);
void EscribirINI_Fichero(const QString& p_strRuta, const QString& p_strSeccion, const QString& p_strClave,
                         const QString& p_strValor);

// Starts a program with its arguments (never a command text) and, with p_booEsperar, waits for it
// without time limit, as the platform's wait in use does: in a program with windows they go on painting
// and take no input meanwhile (plataforma/EsperaProcesoQt.h). A blank program starts nothing and is true. A program that cannot be started or
// waited for shows the reason in a box titled "booLanzarProceso" and gives false. The exit code is not
// the result; *p_fin, when given, says how a waited-for program ended.
bool booLanzarProceso(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool p_booEsperar,
                      plataforma::FinProceso* p_fin = nullptr);

// Appends the program's version: " (v1.0)" for a release, " (Test v1.0.3)" for a test build. Callers set
// the caption first; a second call appends a second suffix.
void AgregarVersionTitulo(QString& p_strTitulo);

}  // namespace utilidades_comun::B_Utilidades_Comun
