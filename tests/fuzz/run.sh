#!/usr/bin/env bash
# Builds the fuzz preset and runs one fuzz target on one core, its corpus and findings kept under build/fuzz.
#   tests/fuzz/run.sh NAME [SECONDS]     NAME: preferences, analytics_buffer, progress, configuration, content
# The corpus grows in build/fuzz/corpus/NAME (seeded from tests/fuzz/cases/NAME); an input that fails is written to
# build/fuzz/found/NAME/. Copy it into tests/fuzz/cases/NAME once mended, so that the unit tests replay it.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/setup.sh"
name=${1:?which target: preferences, analytics_buffer, progress, configuration or content}
seconds=${2:-600}

nelva_install_packages
nelva_build fuzz
cd "$NELVA_ROOT/build/fuzz"
mkdir -p "corpus/$name" "found/$name"
"./fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -dict="$NELVA_ROOT/tests/fuzz/json.dict" \
  -artifact_prefix="found/$name/" "corpus/$name" "$NELVA_ROOT/tests/fuzz/cases/$name"
