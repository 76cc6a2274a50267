#!/usr/bin/env bash
# Builds the normal preset and runs every benchmark in bench/, printing each comparison and, last, the
# table of ratios (bench/README.md), which it keeps in bench/ratios.json and draws in bench/ratios.svg,
# the chart the README shows. BENCH_ROUNDS (default 7) and BENCH_SECONDS (default 0.2, per candidate and
# round) set the effort.
#
# Usage: scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec ruby bench/run_all.rb build/ruby
