#!/usr/bin/env bash
# Runs a program on a display of its own with a window manager: a virtual X server on a free display
# and openbox on it, so that which window is active and which lies in front is decided as on a desktop
# (the offscreen platform makes every window shown the active one). Both are stopped at the end,
# whatever happens; the program's exit status is the script's.
#   pantalla_x.sh <program> [arguments...]
set -uo pipefail

if [ "$#" -lt 1 ]; then
  echo "uso: $0 programa [argumentos...]" >&2
  exit 2
fi
for p in Xvfb openbox; do
  if ! command -v "$p" >/dev/null 2>&1; then
    echo "$0: falta $p (paquetes xvfb y openbox de scripts/preparar.sh)" >&2
    exit 1
  fi
done

# How long the server and the window manager may take to be ready before the run is given up: a guard
# against a hang, not a measure.
guarda_s=120

carpeta="$(mktemp -d "${TMPDIR:-/tmp}/pantalla_x.XXXXXX")"
pid_x=""
pid_wm=""
pid_prog=""

parar() {
  local pid
  for pid in "$pid_prog" "$pid_wm" "$pid_x"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill -TERM "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  rm -rf "$carpeta"
}
trap parar EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

esperar() {  # esperar <description> <command...>: until the command succeeds, within the guard
  local descripcion="$1"
  shift
  local limite=$((SECONDS + guarda_s))
  until "$@"; do
    if ((SECONDS >= limite)); then
      echo "$0: $descripcion no está listo tras ${guarda_s} s" >&2
      return 1
    fi
    if [ -n "$pid_x" ] && ! kill -0 "$pid_x" 2>/dev/null; then
      echo "$0: el servidor X ha terminado" >&2
      return 1
    fi
    sleep 0.05
  done
}

numero_listo() { grep -q '^[0-9][0-9]*$' "$carpeta/pantalla" 2>/dev/null; }
wm_listo() { [ -e "$carpeta/wm_listo" ]; }

# The server writes the number of the display it took once it accepts connections.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$carpeta/pantalla" \
  >"$carpeta/xvfb.log" 2>&1 &
pid_x=$!
if ! esperar "el servidor X" numero_listo; then
  cat "$carpeta/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$carpeta/pantalla")"

# The window manager runs its start-up command once it manages the screen. Its configuration and cache
# stay inside the temporary folder.
XDG_CONFIG_HOME="$carpeta/config" XDG_CACHE_HOME="$carpeta/cache" \
  openbox --sm-disable --startup "touch '$carpeta/wm_listo'" >"$carpeta/openbox.log" 2>&1 &
pid_wm=$!
if ! esperar "el gestor de ventanas" wm_listo; then
  cat "$carpeta/openbox.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
"$@" &
pid_prog=$!
wait "$pid_prog"
estado=$?
pid_prog=""
exit "$estado"
