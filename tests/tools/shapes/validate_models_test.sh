#!/usr/bin/env bash
# Converts each recipe and checks every file written with the glTF validator, which must find no error.
#   validate_models_test.sh TOOL VALIDATOR_DIR OUT_DIR RECIPE...
set -euo pipefail

tool="$1"
validator="$2"
out="$3"
shift 3

if ! command -v node >/dev/null; then
  echo "validate_models_test: node is not installed; the Debian packages nodejs and npm (in packages.txt) bring it" >&2
  exit 1
fi
if [[ ! -d "$validator/node_modules/gltf-validator" ]]; then
  if ! command -v npm >/dev/null; then
    echo "validate_models_test: npm is not installed; the Debian packages nodejs and npm (in packages.txt) bring it" >&2
    exit 1
  fi
  # The validator's version is the one package-lock.json pins.
  (cd "$validator" && npm ci --no-audit --no-fund --loglevel=error) || {
    echo "validate_models_test: npm ci failed in $validator" >&2
    exit 1
  }
fi

rm -rf "$out"
mkdir -p "$out"
for recipe in "$@"; do
  name="$(basename "$recipe" .shape.json)"
  "$tool" "$recipe" "$out/$name.glb"
done
node "$validator/validate.js" "$out"/*.glb
