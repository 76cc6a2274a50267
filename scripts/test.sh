#!/usr/bin/env bash
# Builds and runs every test: the fuzz targets of the parsers for a fixed time, the sanitizer build, the
# Windows DLL (one build per Ruby ABI, checked after linking) and the package made of them, then the
# normal build, whose ctest run holds the Linux tests and the same Ruby tests under Wine side by side
# (with the package installed into each Windows Ruby's host) and closes the output with its summary.
#
# Usage: scripts/test.sh [--linux-only]
set -euo pipefail
cd "$(dirname "$0")/.."

linux_only=false
[[ ${1:-} == --linux-only ]] && linux_only=true
export ORVEN_CACHE_DIR=${ORVEN_CACHE_DIR:-$HOME/.cache/orven}

bash scripts/setup.sh
# setup.sh installs yard: the check of the API reference must not skip for want of it.
export ORVEN_REQUIRE_YARD=1

echo "== fuzzing the literal reader, the registry path parser and the shortcut entries"
mkdir -p build
if ! bash scripts/fuzz.sh 20 >build/fuzz.log 2>&1; then
  tail -40 build/fuzz.log
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units)' build/fuzz.log || true

echo "== asan: configure and build"
cmake --preset asan >/dev/null
cmake --build --preset asan
echo "== asan: tests"
ctest --preset asan -j2

wine_builds=()
package=""
if ! $linux_only; then
  echo "== windows: Ruby for x64-mingw32 (cached after the first run) and the Wine prefix"
  bash scripts/windows/build-ruby.sh all
  bash scripts/windows/wine-prefix.sh
  for version in 3.1 2.7; do
    [[ -f $ORVEN_CACHE_DIR/ruby-$version-x64-mingw32/.orven-build-stamp ]] || continue
    preset=windows-ruby${version//./}
    echo "== windows: the DLL against Ruby $version"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    wine_builds+=("$version=$PWD/build-win${version//./}")
  done
  if ((${#wine_builds[@]} == 2)); then
    echo "== package: both binaries checked, packed in dist/"
    bash scripts/package.sh
    package="$PWD/dist/orven-$(cat VERSION).rbz"
  else
    echo "NOTE: no package without both Windows Rubies"
  fi
  # shellcheck source=windows/wine-env.sh
  . scripts/windows/wine-env.sh
  orven_wineserver_start
  trap orven_wineserver_stop EXIT
fi

echo "== default: configure and build"
cmake --preset default -DORVEN_WINE_BUILDS="$(IFS=';'; echo "${wine_builds[*]:-}")" -DORVEN_PACKAGE="$package" \
  >/dev/null
cmake --build --preset default
echo "== default: tests (ruby/* on Linux, wine27/* and wine31/* under Wine)"
# The compaction leg compacts after a fixed share of the returns it would (each compaction costs tens of
# milliseconds); ctest on its own runs it whole.
export ORVEN_COMPACT_SHARE=${ORVEN_COMPACT_SHARE:-4}
ctest --preset default -j2
