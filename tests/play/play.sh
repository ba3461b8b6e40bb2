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
# The messages go to a file first and are shown after, so that the check below reads all of them.
NELVA_SCREENSHOT_DIR=$shots "$program" --headless --script "$script" --data-dir "$data" 2>"$data/stderr" || status=$?
cat "$data/stderr" >&2
if [ -z "$failure" ]; then exit "$status"; fi
if [ "$status" -ne 1 ]; then
  echo "the script should have failed with status 1, not $status"
  exit 1
fi
grep -qF -- "$failure" "$data/stderr" || { echo "the script did not fail with: $failure"; exit 1; }
echo "failed as it should: $failure"
