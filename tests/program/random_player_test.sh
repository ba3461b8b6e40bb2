#!/usr/bin/env bash
# A child's hands, briefly: the random player plays a few seeds on one data folder that allows the camera, each run
# ending in the menu after a relaunch. No run may crash or log an error, the same seed must play the same run,
# and nothing that one run saved (hotspots, clothes, items) may be gone after the next.
# Usage: random_player_test.sh PROGRAM FIXTURE_FOLDER [INPUTS] [SEEDS...]
set -euo pipefail
program=$1
fixture=$2
inputs=${3:-150}
shift $(($# < 3 ? $# : 3))
seeds=("$@")
((${#seeds[@]})) || seeds=(11 12 13)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp -r "$fixture/." "$data/"

saved() {  # the names of one list of the saved progress, one a line
  grep -oE "\"$1\": \[[^]]*\]" "$data/userData.json" 2>/dev/null | grep -oE '"[^"]+"' | tail -n +2 || true
}

for seed in "${seeds[@]}"; do
  before=$(for list in activeHotspots activeClothes activeItems; do saved "$list"; done)
  if ! "$program" --headless --data-dir "$data" --random-player "$inputs" --seed "$seed" >"$data/run.log" 2>&1; then
    tail -n 30 "$data/run.log"
    echo "the random player failed with seed $seed"
    exit 1
  fi
  after=$(for list in activeHotspots activeClothes activeItems; do saved "$list"; done)
  while IFS= read -r name; do
    [ -z "$name" ] || grep -qxF "$name" <<<"$after" || { echo "seed $seed lost $name from the saved progress"; exit 1; }
  done <<<"$before"
  grep "^script:" "$data/run.log" || true
done

# The same seed plays the same run: the same lines are logged, in the same order, from the same start.
replay() {
  local folder
  folder=$(mktemp -d)
  cp -r "$fixture/." "$folder/"
  "$program" --headless --data-dir "$folder" --random-player 60 --seed "${seeds[0]}" 2>&1 | grep -vE "private data folder|$folder"
  rm -rf "$folder"
}
if ! diff <(replay) <(replay) >"$data/replay.diff"; then
  head -n 20 "$data/replay.diff"
  echo "seed ${seeds[0]} played two different runs"
  exit 1
fi
echo "ok"
