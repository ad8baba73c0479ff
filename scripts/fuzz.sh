#!/usr/bin/env bash
# Runs one harness as a fuzzer for a given time and merges into its corpus what adds coverage.
#   scripts/fuzz.sh <harness> <seconds> [jobs]
# Harnesses: the zrm_arnes() names in tests/fuzz/CMakeLists.txt. A crash, hang, leak or oracle
# failure leaves its input in tests/fuzz/fallos/<harness>/, which the normal test suite then replays.
set -euo pipefail

arnes="${1:?uso: $0 <arnes> <segundos> [procesos]}"
segundos="${2:?uso: $0 <arnes> <segundos> [procesos]}"
procesos="${3:-1}"

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
arbol="$raiz/build-fuzz"
corpus="$raiz/tests/fuzz/corpus/$arnes"
fallos="$raiz/tests/fuzz/fallos/$arnes"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "Hace falta clang (paquetes clang y libclang-rt-dev)." >&2
  exit 2
fi
if [ ! -f "$arbol/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$raiz" -B "$arbol" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZRM_FUZZ=ON -DZRM_SANITIZERS=ON -DZRM_TESTS=OFF
fi
cmake --build "$arbol" --target "arnes_$arnes"

mkdir -p "$corpus" "$fallos"
nuevo="$(mktemp -d)"
trap 'rm -rf "$nuevo"' EXIT
export QT_QPA_PLATFORM=offscreen
# Harnesses that write files go much faster on a memory file system, where a flush to disk costs nothing.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
set +e
diccionario=()
if [ -f "$raiz/tests/fuzz/$arnes.dict" ]; then diccionario=(-dict="$raiz/tests/fuzz/$arnes.dict"); fi
paralelo=()
if [ "$procesos" -gt 1 ]; then paralelo=(-fork="$procesos"); fi
"$arbol/tests/fuzz/arnes_$arnes" "$nuevo" "$corpus" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$fallos/" -print_final_stats=1 "${diccionario[@]}" "${paralelo[@]}"
estado=$?
set -e
# Keeps only the inputs that add coverage to what the corpus already reaches.
"$arbol/tests/fuzz/arnes_$arnes" -merge=1 "$corpus" "$nuevo" >/dev/null 2>&1 || true
exit $estado
