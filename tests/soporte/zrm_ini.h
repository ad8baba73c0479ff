#pragma once

#include <QString>

// The shared ZRM.INI of the tests (tests/soporte/ZRM.INI): [OPCIONES IMPRESION] with Localidad
// VITORIA-GASTEIZ, Interesado 2, Administracion 3 and Impresora PDF, then a section [OTRO PROGRAMA]
// Clave=Valor of another program. The print options windows of the filing and documents libraries are
// tested against it, in a Windows folder of the test's own (ZRM_WINDIR).
namespace soporte_pruebas::zrm_ini {

inline constexpr char kLocalidad[] = "VITORIA-GASTEIZ";
inline constexpr char kInteresado[] = "2";
inline constexpr char kAdministracion[] = "3";
inline constexpr char kImpresora[] = "PDF";

// The fixture in the source tree.
QString strFixture();
// Copies the fixture into the folder as ZRM.INI, replacing one there; true on success.
bool booCopiar(const QString& p_strCarpetaWindows);
// A key of [OPCIONES IMPRESION] of the folder's ZRM.INI; "<sin clave>" when the file or the key is missing.
QString strOpcion(const QString& p_strCarpetaWindows, const QString& p_strClave);

}  // namespace soporte_pruebas::zrm_ini
