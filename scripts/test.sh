#!/usr/bin/env bash
# Builds and runs every test: the sanitizer build first, then the normal build, whose ctest summary
# closes the output.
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

run_leg asan
run_leg default
