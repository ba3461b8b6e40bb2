#!/usr/bin/env bash
# Plays the real program headless twice on an empty data folder: the first start writes the saved progress with
# its twelve members in order, the second reads it back and keeps it.
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$program" --headless --frames 120 --data-dir "$data" 2>"$data/first.log" || {
  cat "$data/first.log"
  echo "the first start failed"
  exit 1
}
saved="$data/userData.json"
[ -f "$saved" ] || { echo "no userData.json was written"; exit 1; }

members=$(grep -oE '^    "[A-Za-z_]+":' "$saved" | tr -d ' ":' | paste -sd' ')
expected="json_version fileName lastBundleVersionPlayed parserVersion tempStringData activeClothes activeHotspots completedFtueSteps activeItems currentLanguage _currentCharacter _currentOutfit"
if [ "$members" != "$expected" ]; then
  echo "userData.json has: $members"
  echo "expected:          $expected"
  exit 1
fi
grep -q '"parserVersion": 1' "$saved" || { echo "parserVersion is not 1"; cat "$saved"; exit 1; }

# Progress written by an earlier run survives the next start.
sed -i 's/"activeHotspots": \[\]/"activeHotspots": ["Lion"]/' "$saved"
"$program" --headless --frames 120 --data-dir "$data" 2>"$data/second.log" || {
  cat "$data/second.log"
  echo "the second start failed"
  exit 1
}
grep -q '"Lion"' "$saved" || { echo "the second start lost the saved progress"; cat "$saved"; exit 1; }
grep -q "userData.json" "$data/second.log" || { echo "the second start did not read the saved progress"; exit 1; }
echo "ok"
