#!/bin/sh
# Keeps a busy machine for a test run beside it: twice as many processes as there are cores, each
# spinning on the processor, until it is stopped (Ctrl-C, SIGTERM) or the given seconds have passed.
# Used by hand, not by the suite:
#   tests/soporte/carga.sh & (cd build-pruebas && ctest --repeat until-fail:3 -j"$(nproc)"); kill $!
set -eu

segundos=${1:-0}
procesos=$(( $(nproc) * 2 ))
pids=""

terminar() {
    trap - EXIT INT TERM
    # Only the spinners this script started.
    [ -n "$pids" ] && kill $pids 2>/dev/null || true
    wait 2>/dev/null || true
}
trap terminar EXIT
trap 'exit 0' INT TERM

i=0
while [ "$i" -lt "$procesos" ]; do
    sh -c 'while :; do :; done' &
    pids="$pids $!"
    i=$((i + 1))
done
echo "carga: $procesos procesos ocupados (pid $$)" >&2

# The wait sleeps in the background, so that a signal ends it at once.
while :; do
    sleep "$([ "$segundos" -gt 0 ] && echo "$segundos" || echo 3600)" &
    pids="$pids $!"
    wait $! || true
    [ "$segundos" -gt 0 ] && exit 0
done
