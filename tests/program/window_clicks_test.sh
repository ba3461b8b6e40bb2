#!/usr/bin/env bash
# Plays the real game in its window on a virtual X display with the mouse and the keyboard, as a player at a
# desktop would: a click on the splash's play button and one on the character choice's, a click that opens the
# guide, Escape to close it and a click that opens it again where it covered the menu. Each step is known from the
# log, so a click that missed or a key that was not heard fails the test. Xvfb and xdotool are needed.
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb_pid=
game=
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$1"
  for log in "$work"/*.log; do echo "--- $log"; cat "$log"; done
  exit 1
}
command -v Xvfb >/dev/null || fail "Xvfb is missing"
command -v xdotool >/dev/null || fail "xdotool is missing"

# Waits until the game's log has had TEXT COUNT times (1 by default), for up to 20 s.
expect_log() {
  local text=$1 count=${2:-1}
  for _ in $(seq 200); do
    [ "$(grep -cF -- "$text" "$work/game.log" || true)" -ge "$count" ] && return 0
    sleep 0.1
  done
  fail "the log never had \"$text\" $count time(s)"
}

Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/data"
# The phone already lets the game use the camera, and a grown-up has read the warning.
cp "$(dirname "${BASH_SOURCE[0]}")/../play/fixtures/permission_granted/"* "$work/data/"
# The tutorial is behind her.
cp "$(dirname "${BASH_SOURCE[0]}")/../play/fixtures/tutorial_finished/"* "$work/data/"
"$program" --data-dir "$work/data" --frames 3000 2>"$work/game.log" &
game=$!
window=$(timeout 20 xdotool search --sync --name "Nelva Skyvale" | head -n1) || fail "no window appeared"

# Positions are pixels of the 540x960 window from its top left; each waits for the transition before it.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.1
  xdotool click 1
}
escape() { xdotool key --window "$window" Escape; }

expect_log "SplashWindow (Trelvix.WindowManager.WindowIDAsset) hasn't a WindowLogic"
sleep 1
click 270 892  # the splash's play button: the character choice comes first
expect_log "ChoiceWindow (Trelvix.WindowManager.WindowIDAsset) hasn't a WindowLogic"
sleep 1
click 270 798  # the choice's OK button: the phone looks for the floor, which it faces
expect_log "TrackingWindow (Trelvix.WindowManager.WindowIDAsset) hasn't a WindowLogic"
expect_log "MenuWindow (Trelvix.WindowManager.WindowIDAsset) hasn't a WindowLogic"
sleep 1
click 72 72  # the guide button: the guide, over a captured background
expect_log "GuideWindow (Trelvix.WindowManager.WindowIDAsset) hasn't a WindowLogic"
expect_log "Taking screenshot"
sleep 1
escape  # the back key closes it
sleep 1
click 72 72  # the guide button again, which the guide covered until Escape closed it
expect_log "Taking screenshot" 2

kill "$game"
wait "$game" 2>/dev/null || true
game=
if grep -E "^(error|exception)" "$work/game.log"; then fail "the game logged an error"; fi
echo "ok"
