#pragma once

#include <QString>

namespace plataforma {

// The local form of a path the system composes: `\` becomes `/`, repeated separators collapse, and each
// existing component is found without regard to case; from the first component that matches nothing on,
// the rest keeps its spelling (new files get the name as written). A relative path stays relative.
QString strRutaLocal(const QString& p_strRuta);

// Folder + separator + name without doubling a separator (either may use `\`), in its local form.
QString strCombinarRuta(const QString& p_strCarpeta, const QString& p_strNombre);

// The folders the system expects to exist: each ends with "/" and is created when missing.
// The Windows folder (ZRM.INI): ZRM_WINDIR, else <user configuration>/zrm/windows/.
QString strCarpetaWindows();
// The System folder: ZRM_SYSDIR, else <user configuration>/zrm/system/.
QString strCarpetaSistema();
QString strCarpetaTemporal();
// The program (installation) folder: the one set by FijarCarpetaPrograma, else ZRM_APPDIR, else the
// executable's folder.
QString strCarpetaPrograma();
// Points the program folder elsewhere (tests, tools); an empty text removes the override.
void FijarCarpetaPrograma(const QString& p_strCarpeta);

// Linux has no 8.3 names: the short form is the path itself.
QString strRutaCorta(const QString& p_strRuta);

// Whether a file or folder exists at the local form of the path; false for a blank path.
bool booExisteRuta(const QString& p_strRuta);

}  // namespace plataforma
