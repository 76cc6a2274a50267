#!/usr/bin/env bash
# Runs the hostile-argument sweep whole: every method of the ORVEN tree with every value of the hostile
# table (the test suite runs a fixed share of the table). Builds the chosen build first.
#
# Usage: scripts/sweep.sh [default|asan|wine31|wine27]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-default}
export ORVEN_SWEEP_SHARE=1
export ORVEN_CACHE_DIR=${ORVEN_CACHE_DIR:-$HOME/.cache/orven}

case $build in
  default | asan)
    cmake --preset "$build" >/dev/null
    cmake --build --preset "$build"
    # The sanitizer build's environment (runtime preloaded, its options) is the one its ctest uses.
    ctest --preset "$build" -R '^ruby/hostile_sweep_test$' --timeout 7200 --output-on-failure
    ;;
  wine31 | wine27)
    version=${build:4:1}.${build:5:1}
    cmake --preset "windows-ruby${build:4}" >/dev/null
    cmake --build --preset "windows-ruby${build:4}"
    ORVEN_SWEEP_CALL_SECONDS=${ORVEN_SWEEP_CALL_SECONDS:-120} \
      bash scripts/windows/run-ruby-tests.sh "$version" "build-win${build:4}/ruby" test/ruby/hostile_sweep_test.rb
    ;;
  *)
    echo "usage: $0 [default|asan|wine31|wine27]" >&2
    exit 2
    ;;
esac
