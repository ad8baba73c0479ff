#pragma once

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace pruebas_plataforma {

// Runs p_fn in a child process and returns its exit code (-1 if it did not exit normally). The child
// leaves through _exit, so nothing of the parent's state is torn down twice.
inline int lngEnHijo(const std::function<int()>& p_fn) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(p_fn());
    int lngEstado = 0;
    if (pid < 0 || ::waitpid(pid, &lngEstado, 0) != pid || !WIFEXITED(lngEstado)) return -1;
    return WEXITSTATUS(lngEstado);
}

}  // namespace pruebas_plataforma
