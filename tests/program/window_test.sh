#!/usr/bin/env bash
# Opens the real window on a virtual X display (Xvfb, drawn by Mesa's software rasteriser), resizes and minimises
# it while the game runs and expects a clean exit. With no display at all the program must stop with one clear
# line and status 1 rather than run unseen.
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$1"
  for log in "$work"/*.log; do echo "--- $log"; cat "$log"; done
  exit 1
}

# The smallest content the program starts on, so that this test does not hang on the game's own.
mkdir -p "$work/content/scenes" "$work/content/strings" "$work/data"
echo '{"objects": []}' >"$work/content/scenes/start.json"
flags=(--content "$work/content" --data-dir "$work/data")

if env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${flags[@]}" --frames 5 2>"$work/nodisplay.log"; then
  fail "with no display the program did not fail"
fi
grep -q "^nelva: no usable OpenGL ES 3 context: " "$work/nodisplay.log" || fail "with no display the program did not say why"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

"$program" "${flags[@]}" --frames 300 2>"$work/window.log" &
game=$!
window=$(timeout 20 xdotool search --sync --name "Nelva Skyvale" | head -n1) || fail "no window appeared"
xdotool windowsize "$window" 800 600
sleep 0.3
xdotool windowsize "$window" 300 1000
sleep 0.3
xdotool windowminimize "$window" || true
wait "$game" || fail "the windowed run failed"
grep -q "drawing with OpenGL ES.*(x11 driver)" "$work/window.log" || fail "the window was not drawn with OpenGL ES on X11"
echo "ok"
