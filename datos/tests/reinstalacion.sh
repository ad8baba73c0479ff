#!/usr/bin/env bash
# reinstalacion.sh <cmake> <build tree>: installs the build tree into a temporary folder, changes the
# installed files, and installs again: the files the programs write stay as the user left them (also
# under another letter case, also with DESTDIR), those they only read come back, a missing one is
# installed again. Only installs: nothing is built.
set -euo pipefail

cmake="$1"
arbol="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
inst="$tmp/instalacion"

fallos=0
fallo() { echo "FALLO: $*" >&2; fallos=$((fallos + 1)); }
instalar() { "$cmake" --install "$arbol" --prefix "$1" >"$tmp/instalar.log" 2>&1 || { cat "$tmp/instalar.log" >&2; exit 1; }; }

escritos=(QH582W05.MDB QH582N05.MDB QH582_2005.ini Instal.ini ModImp/SELLO.INI)
leidos=(QH582R05.MDB ModImp/_PRN/F_ENT.TXT ZRM_PLANTILLA.INI _html/Xj00_C.HTML _html/Xj00_E.HTML KSV)
cambio=$'cambiado por el usuario\r\n'

instalar "$inst"
for f in "${escritos[@]}" "${leidos[@]}"; do
  [ -f "$inst/$f" ] || fallo "la primera instalación no trae $f"
done
[ -x "$inst/KSV" ] || fallo "KSV no es ejecutable"
[ "$(stat -c %a "$inst/ModImp/SELLO.INI")" = 600 ] || fallo "ModImp/SELLO.INI no es 0600"
[ ! -e "$inst/BDV.mdb" ] || fallo "BDV.mdb instalado: lo crea el programa"
cp -a "$inst" "$tmp/primera"

# Every installed file changed, then installed again.
for f in "${escritos[@]}" "${leidos[@]}"; do printf '%s' "$cambio" >"$inst/$f"; done
instalar "$inst"
for f in "${escritos[@]}"; do
  [ "$(cat "$inst/$f")" = "$(printf '%s' "$cambio")" ] || fallo "$f reemplazado al reinstalar"
done
for f in "${leidos[@]}"; do
  cmp -s "$inst/$f" "$tmp/primera/$f" || fallo "$f no repuesto al reinstalar"
done
[ -x "$inst/KSV" ] || fallo "KSV repuesto sin permiso de ejecución"

# The program INI under the name the main program gives it keeps the shipped one out; a deleted data
# database comes back.
mv "$inst/QH582_2005.ini" "$inst/QH582_2005.INI"
rm "$inst/QH582W05.MDB"
instalar "$inst"
[ ! -e "$inst/QH582_2005.ini" ] || fallo "QH582_2005.ini instalado junto a QH582_2005.INI"
[ "$(cat "$inst/QH582_2005.INI")" = "$(printf '%s' "$cambio")" ] || fallo "QH582_2005.INI reemplazado"
cmp -s "$inst/QH582W05.MDB" "$tmp/primera/QH582W05.MDB" || fallo "QH582W05.MDB borrado no vuelve"

# With DESTDIR the check looks under it.
raiz="$tmp/raiz"
DESTDIR="$raiz" instalar /opt/zrm
printf '%s' "$cambio" >"$raiz/opt/zrm/QH582W05.MDB"
printf '%s' "$cambio" >"$raiz/opt/zrm/QH582R05.MDB"
DESTDIR="$raiz" instalar /opt/zrm
[ "$(cat "$raiz/opt/zrm/QH582W05.MDB")" = "$(printf '%s' "$cambio")" ] || fallo "QH582W05.MDB reemplazado con DESTDIR"
cmp -s "$raiz/opt/zrm/QH582R05.MDB" "$tmp/primera/QH582R05.MDB" || fallo "QH582R05.MDB no repuesto con DESTDIR"

if [ "$fallos" -ne 0 ]; then exit 1; fi
echo "reinstalación correcta"
