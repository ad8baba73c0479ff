#pragma once

#include <QStringList>

namespace modimp {

// The program's entry: the command tail (the arguments joined by blanks) names the parameter file.
// The exit code is always 0: the run's outcome is in its errors file.
int Main(const QStringList& p_lstArgumentos);

}  // namespace modimp
