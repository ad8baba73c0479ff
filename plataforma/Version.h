#pragma once

#include <QString>

namespace plataforma {

// The program's version, from the project version of the build.
int intVersionMayor();
int intVersionMenor();
int intVersionRevision();
// A revision above 0 marks a test build.
bool booVersionPrueba();

}  // namespace plataforma
