#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix elsewhere and plays the installed game from yet another
# working folder: it must find its content beside itself, not in the build or source tree. The menu entry must be
# valid and name an icon that is installed at each size.
# Usage: install_test.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$work/first" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
mv "$work/first" "$work/prefix"
prefix=$work/prefix

entry=$prefix/share/applications/nelva-skyvale.desktop
desktop-file-validate "$entry" || { echo "desktop-file-validate rejects $entry"; exit 1; }
grep -qx 'Exec=nelva-skyvale' "$entry" && [ -x "$prefix/bin/nelva-skyvale" ] || { echo "the entry's program is not installed"; exit 1; }
grep -qx 'Icon=nelva-skyvale' "$entry" || { echo "the entry names another icon"; exit 1; }
[ -f "$prefix/share/icons/hicolor/scalable/apps/nelva-skyvale.svg" ] || { echo "no scalable icon"; exit 1; }
for size in 48 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/nelva-skyvale.png
  [ -f "$png" ] || { echo "no icon at $size px"; exit 1; }
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || { echo "the $size px icon is ${width}x$height"; exit 1; }
done

content=$prefix/share/nelva-skyvale/content
for built in models/lion.glb sounds/ambience_savanna.ogg; do
  [ -e "$content/$built" ] || { echo "the built content lacks $built"; exit 1; }
done
if find "$content" -path '*/models/*.json' -o -name '*.sound.json' | grep -q .; then
  echo "recipes were installed with the content"
  exit 1
fi

mkdir "$work/elsewhere" "$work/data"
status=0
(cd "$work/elsewhere" && "$prefix/bin/nelva-skyvale" --headless --frames 60 --data-dir "$work/data") 2>"$work/run.log" || status=$?
if [ "$status" -ne 0 ] || ! grep -qF "the content is read from $content" "$work/run.log"; then
  tail -n 30 "$work/run.log"
  echo "the installed game did not run on its own content (status $status)"
  exit 1
fi
echo "ok"
