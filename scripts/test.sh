#!/usr/bin/env bash
# Builds and runs every test: the literal reader's fuzz target for a fixed time, the sanitizer build,
# then the normal build, whose ctest summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

run_leg() {
  local preset=$1
  echo "== ${preset}: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== ${preset}: tests"
  ctest --preset "$preset" -j2
}

echo "== fuzzing the literal reader"
mkdir -p build
if ! bash scripts/fuzz.sh 20 >build/fuzz.log 2>&1; then
  tail -40 build/fuzz.log
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units)' build/fuzz.log || true

run_leg asan
run_leg default
