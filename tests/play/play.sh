#!/usr/bin/env bash
# Plays one script on the real program, headless, on a fresh data folder that is removed afterwards.
#   play.sh PROGRAM SCRIPT SCREENSHOT_FOLDER [FAILURE]
# With FAILURE the script must fail, with status 1 and a message that contains FAILURE.
set -euo pipefail
program=$1
script=$2
shots=$3
failure=${4:-}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0
NELVA_SCREENSHOT_DIR=$shots "$program" --headless --script "$script" --data-dir "$data" 2> >(tee "$data/stderr" >&2) || status=$?
wait
if [ -z "$failure" ]; then exit "$status"; fi
if [ "$status" -ne 1 ]; then
  echo "the script should have failed with status 1, not $status"
  exit 1
fi
grep -qF -- "$failure" "$data/stderr" || { echo "the script did not fail with: $failure"; exit 1; }
echo "failed as it should: $failure"
