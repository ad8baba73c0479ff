#!/usr/bin/env bash
# Set-up of a Debian 12 machine: installs the missing packages, configures, builds and lays out the
# installation folder; then either starts the main program (ejecutar) or runs the test suite (pruebas).
# Idempotent: packages already installed and an up-to-date build tree cost only the checks.
set -euo pipefail

modo="${1:-}"
case "$modo" in
  ejecutar|pruebas) ;;
  *) echo "uso: $0 ejecutar|pruebas" >&2; exit 2 ;;
esac

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Every Debian package the build, the programs and the tests need: this list and nowhere else.
paquetes=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev libgl-dev
  libsqlite3-dev
  libgtest-dev libgmock-dev
  poppler-utils unzip strace
  libzip-dev fonts-liberation2
  libzxing-dev libstorm-dev libzint-dev libssl-dev
  # The tests that need a window manager run on a virtual X display (scripts/pantalla_x.sh) through
  # Qt's X platform plugin, which libqt6gui6 carries.
  xvfb openbox libqt6gui6
  # Qt's own translations (its file dialog and buttons in Castilian), which the programs load.
  qt6-translations-l10n
)

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done
if ((${#faltan[@]})); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Instalando: ${faltan[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${faltan[@]}"
fi

lanzador=()
if command -v ccache >/dev/null 2>&1; then lanzador=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

if [ "$modo" = pruebas ]; then
  arbol="$raiz/build-pruebas"
  # The test build lays out this folder afresh at every build (target instalacion_pruebas).
  instalacion="$arbol/instalacion_pruebas"
  opciones=(-DCMAKE_BUILD_TYPE=Debug -DZRM_SANITIZERS=ON -DZRM_TESTS=ON)
else
  arbol="$raiz/build"
  instalacion="${ZRM_INSTALACION:-$HOME/ZRM/MOD_582/2006}"
  opciones=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZRM_SANITIZERS=OFF -DZRM_TESTS=OFF)
fi

if [ ! -f "$arbol/build.ninja" ]; then
  cmake -S "$raiz" -B "$arbol" -G Ninja "${lanzador[@]}" "${opciones[@]}" -DZRM_DIR_INSTALACION="$instalacion"
fi
cmake --build "$arbol" --parallel "$(nproc)"
if [ "$modo" = pruebas ]; then
  # The optimised tree of the benchmarks (see the README), built and not run: at -O3 the compiler warns
  # where the test tree's -O0 does not, and the test build lets no warning through.
  optimizado="$raiz/build-release"
  if [ ! -f "$optimizado/build.ninja" ]; then
    cmake -S "$raiz" -B "$optimizado" -G Ninja "${lanzador[@]}" -DCMAKE_BUILD_TYPE=Release -DZRM_TESTS=ON
  fi
  cmake --build "$optimizado" --parallel "$(nproc)"
fi
if [ "$modo" = ejecutar ]; then
  # A second install keeps the data, network and INI files already there.
  cmake --install "$arbol" --prefix "$instalacion" >/dev/null
fi
echo "Carpeta de instalación: $instalacion"

if [ "$modo" = pruebas ]; then
  cd "$arbol"
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
else
  programa="$instalacion/QH582_2005"
  if [ -x "$programa" ]; then
    exec "$programa"
  fi
  echo "El programa principal aún no existe: la instalación queda preparada en $instalacion."
fi
