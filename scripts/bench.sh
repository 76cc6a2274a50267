#!/usr/bin/env bash
# Builds the normal preset and runs every benchmark in bench/, printing each comparison and, last, the
# table of ratios (bench/README.md), which it keeps in bench/ratios.json and draws in bench/ratios.svg,
# the chart the README shows. BENCH_ROUNDS (default 7) and BENCH_SECONDS (default 0.2, per candidate and
# round) set the effort.
#
# --windows also builds the DLL against each Windows Ruby in the cache (3.1 and 2.7; see
# scripts/windows/README.md) and runs the same benchmarks under Wine with that Ruby, whose own interpreter
# runs the plain-Ruby baselines; the table then has a column for Linux and one for each Windows Ruby.
#
# Usage: scripts/bench.sh [--windows]
set -euo pipefail
cd "$(dirname "$0")/.."

windows=false
[[ ${1:-} == --windows ]] && windows=true

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
$windows || exec ruby bench/run_all.rb build/ruby

export ORVEN_CACHE_DIR=${ORVEN_CACHE_DIR:-$HOME/.cache/orven}
rows=build/bench-rows
mkdir -p "$rows"
echo "== Linux, the simulation"
ruby bench/run_all.rb build/ruby --rows "$rows/linux.tsv"
columns=("Linux, Ruby $(ruby -e 'print RUBY_VERSION[/\A\d+\.\d+/]') (simulation)=$rows/linux.tsv")

bash scripts/windows/wine-prefix.sh
# shellcheck source=windows/wine-env.sh
. scripts/windows/wine-env.sh
orven_wineserver_start
trap orven_wineserver_stop EXIT
for version in 3.1 2.7; do
  if [[ ! -f $ORVEN_CACHE_DIR/ruby-$version-x64-mingw32/.orven-build-stamp ]]; then
    echo "== no Windows Ruby $version in $ORVEN_CACHE_DIR: scripts/windows/build-ruby.sh $version builds it"
    continue
  fi
  tag=${version//./}
  cmake --preset "windows-ruby$tag" >/dev/null
  cmake --build --preset "windows-ruby$tag"
  echo "== Windows, Ruby $version, under Wine"
  orven_wine_ruby "$version" bench/run_all.rb "$(orven_winpath "build-win$tag/ruby")" \
    --rows "$(orven_winpath "$rows/win$tag.tsv")"
  columns+=("Windows, Ruby $version (Wine)=$rows/win$tag.tsv")
done
echo
echo "library / baseline, median of ${BENCH_ROUNDS:-7} rounds (lowest-highest):"
echo
ruby bench/merge_tables.rb "${columns[@]}"
