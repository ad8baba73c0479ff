#pragma once

namespace plataforma {

// The program's version, from the project version of the build.
int intVersionMayor();
int intVersionMenor();
int intVersionRevision();
// A revision above 0 marks a test build.
bool booVersionPrueba();

// Makes the program report another version for the life of a scope, so that a test can take the part
// of a release build and of a test build whatever the build's own version is. Overrides nest.
class VersionEnUso {
public:
    VersionEnUso(int p_intMayor, int p_intMenor, int p_intRevision);
    ~VersionEnUso();
    VersionEnUso(const VersionEnUso&) = delete;
    VersionEnUso& operator=(const VersionEnUso&) = delete;

private:
    int m_intAnterior[3];
};

}  // namespace plataforma
