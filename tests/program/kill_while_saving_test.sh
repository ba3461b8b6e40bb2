#!/usr/bin/env bash
# Kills the real program with SIGKILL at a random moment while a player dresses up (which saves the progress
# about seventeen times in five seconds), then starts it again on the same data folder: that start must read
# whole progress, from before or after the save that was cut, and find nothing damaged.
#   kill_while_saving_test.sh PROGRAM PLAY_SCRIPT [ROUNDS]    (20 rounds by default; 200 for the long run)
set -euo pipefail
program=$1
script=$2
rounds=${3:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

members="json_version fileName lastBundleVersionPlayed parserVersion tempStringData activeClothes activeHotspots completedFtueSteps activeItems currentLanguage _currentCharacter _currentOutfit"
fail() {
  echo "round $round, killed after $delay s: $1"
  ls -la "$data"
  [ -f "$data/userData.json" ] && cat "$data/userData.json"
  exit 1
}

cut_before_a_save=0
for ((round = 1; round <= rounds; round++)); do
  data="$work/$round"
  mkdir "$data"
  # Between 0.05 and 5 s: the first save comes at about 0.2 s, the last at about 5 s.
  delay=$(printf '%d.%02d' $((RANDOM % 5)) $((5 + RANDOM % 95)))
  NELVA_SCREENSHOT_DIR="$work/shots" "$program" --headless --script "$script" --data-dir "$data" 2>"$data/killed.log" &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  saved="$data/userData.json"
  if [ -f "$saved" ]; then
    found=$(grep -oE '^    "[A-Za-z_]+":' "$saved" | tr -d ' ":' | paste -sd' ')
    [ "$found" = "$members" ] || fail "the progress left behind is not whole"
    cp "$saved" "$data/before-restart.json"
  else
    cut_before_a_save=$((cut_before_a_save + 1))
  fi

  "$program" --headless --frames 30 --data-dir "$data" 2>"$data/next.log" || {
    cat "$data/next.log"
    fail "the next start failed"
  }
  if grep -qE 'damaged|cannot be read' "$data/next.log"; then
    grep -E 'damaged|cannot be read' "$data/next.log"
    fail "the next start found damaged files"
  fi
  ! compgen -G "$data/*.damaged-*" >/dev/null || fail "a file was moved aside as damaged"
  if [ -f "$data/before-restart.json" ]; then
    # The next start keeps what it read (it writes nothing new in 30 frames of the splash).
    grep -q '"activeHotspots"' "$saved" || fail "the next start lost the progress"
    cmp -s "$saved" "$data/before-restart.json" || {
      diff "$data/before-restart.json" "$saved" || true
      fail "the next start did not keep the progress it read"
    }
  fi
  rm -rf "$data"
done
echo "ok: $rounds kills, $cut_before_a_save before the first save, every next start read whole progress"
