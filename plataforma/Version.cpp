#include "Version.h"

#include "VersionPrograma.h"

namespace plataforma {

int intVersionMayor() { return ZRM_VERSION_MAYOR; }
int intVersionMenor() { return ZRM_VERSION_MENOR; }
int intVersionRevision() { return ZRM_VERSION_REVISION; }
bool booVersionPrueba() { return ZRM_VERSION_REVISION > 0; }

}  // namespace plataforma
