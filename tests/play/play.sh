#!/usr/bin/env bash
# Plays one script on the real program, headless, on a fresh data folder that is removed afterwards.
#   play.sh PROGRAM SCRIPT SCREENSHOT_FOLDER
set -euo pipefail
program=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0
NELVA_SCREENSHOT_DIR=$3 "$program" --headless --script "$script" --data-dir "$data" || status=$?
exit "$status"
