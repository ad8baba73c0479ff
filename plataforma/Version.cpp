/*
 * Keeps the program's version as three numbers that start from the build's macros; the getters
 * read them on each call, so a VersionEnUso changes what they report until its scope ends.
 */
#include "Version.h"

#include "VersionPrograma.h"

#include <algorithm>
#include <iterator>

namespace plataforma {

namespace {

struct Version {
    int intNumeros[3] = {ZRM_VERSION_MAYOR, ZRM_VERSION_MENOR, ZRM_VERSION_REVISION};
};

Version& version() {
    static Version v;
    return v;
}

}  // namespace

int intVersionMayor() { return version().intNumeros[0]; }
int intVersionMenor() { return version().intNumeros[1]; }
int intVersionRevision() { return version().intNumeros[2]; }
bool booVersionPrueba() { return intVersionRevision() > 0; }

VersionEnUso::VersionEnUso(int p_intMayor, int p_intMenor, int p_intRevision) {
    // Saved before the overwrite, so nested overrides, undone in reverse order, each put back what
    // they found.
    std::copy(std::begin(version().intNumeros), std::end(version().intNumeros), m_intAnterior);
    version() = Version{{p_intMayor, p_intMenor, p_intRevision}};
}

VersionEnUso::~VersionEnUso() {
    std::copy(std::begin(m_intAnterior), std::end(m_intAnterior), version().intNumeros);
}

}  // namespace plataforma
