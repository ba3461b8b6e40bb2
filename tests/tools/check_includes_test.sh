#!/usr/bin/env bash
# Tries tools/check_includes on throwaway trees: it must pass good includes and refuse, with the file and line, an
# upward include, a sideways one between windows and flow, and the third-party headers that the rules keep out.
#
#   tests/tools/check_includes_test.sh [path/to/check_includes]
set -euo pipefail

check="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/check_includes}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failures=0
passes=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Writes a file of the throwaway tree: put PATH LINE...
put() {
  local path="$scratch/tree/$1"
  shift
  mkdir -p "$(dirname "$path")"
  printf '%s\n' "$@" >"$path"
}

# Runs the check on the tree; sets `output` and `status`.
verdict() {
  status=0
  output="$("$check" "$scratch/tree" 2>&1)" || status=$?
}

# Expects the tree to pass.
expect_pass() {
  local what="$1"
  verdict
  if ((status == 0)); then
    passes=$((passes + 1))
  else
    fail "$what: expected a pass, got exit status $status:"$'\n'"$output"
  fi
}

# Expects the tree to fail with a line that contains the given text.
expect_refusal() {
  local what="$1" line="$2"
  verdict
  if ((status == 0)); then
    fail "$what: expected a refusal, the check passed:"$'\n'"$output"
  elif ! grep -qF -- "$line" <<<"$output"; then
    fail "$what: expected a line with '$line', got:"$'\n'"$output"
  else
    passes=$((passes + 1))
  fi
}

fresh() {
  rm -rf "$scratch/tree"
  put src/engine/core/log.h '#pragma once' '#include <fmt/core.h>' '#include <string>'
  put src/game/foundation/events/game_event.h '#pragma once' '' '#include "engine/core/log.h"' '#include <vector>'
}

fresh
expect_pass "a lower layer and the standard library"

fresh
put src/engine/core/bad.cpp '#include "engine/core/log.h"' '' '#include "game/foundation/events/game_event.h"'
expect_refusal "engine including foundation" \
  "src/engine/core/bad.cpp:3: includes game/foundation/events/game_event.h from a higher layer"

fresh
put src/game/windows/window.h '#pragma once' '#include "game/flow/graph.h"'
put src/game/flow/graph.h '#pragma once'
expect_refusal "windows including its sibling flow" "src/game/windows/window.h:2: includes game/flow/graph.h from a higher layer"

fresh
put src/game/items/item.cpp '#include "game/windows/window.h"' '#include "game/flow/graph.h"' '#include "device/files.h"'
expect_pass "items including windows, flow and device"

fresh
put src/game/world/globe.cpp '#include <SDL2/SDL.h>'
expect_refusal "game code including a third-party header" "src/game/world/globe.cpp:1: includes third-party <SDL2/SDL.h>"

fresh
put src/engine/render/mesh.h '#pragma once' '#include <glm/vec3.hpp>' '#include <epoxy/gl.h>'
expect_refusal "a header including a third-party header" "src/engine/render/mesh.h:3: includes third-party <epoxy/gl.h>"

fresh
put src/engine/render/mesh.cpp '#include <epoxy/gl.h>' '#include <nlohmann/json.hpp>'
put src/desktop/main.cpp '#include <CLI/CLI.hpp>' '#include "game/shell/entry.h"'
put src/game/shell/entry.h '#pragma once'
expect_pass "third-party headers in .cpp files of engine and desktop"

fresh
put src/game/shell/menu.cpp '#include "menu.h"'
put src/game/shell/menu.h '#pragma once'
expect_refusal "an include relative to its folder" "src/game/shell/menu.cpp:1: includes \"menu.h\" relative to its folder"

echo "$passes passed, $failures failed"
((failures == 0))
