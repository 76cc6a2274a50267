#!/usr/bin/env bash
# Opens an interactive Ruby prompt (irb) in the simulated host: SketchUp of major version N (default 17)
# booted with ORVEN installed in its Plugins folder, a small nested model in the active model, and helpers
# to run its message loop. Builds first, as scripts/tour.sh does (the same build, so after the tour the
# console starts at once); --no-build starts on the build there is.
#
# Usage: scripts/console.sh [--version N] [--no-build]
set -euo pipefail
cd "$(dirname "$0")/.."

build=true
args=()
while (($#)); do
  case $1 in
  --no-build) build=false; shift ;;
  --version) (($# >= 2)) || { echo "usage: ${0##*/} [--version N] [--no-build]" >&2; exit 2; }
    args+=(--version "$2"); shift 2 ;;
  *) echo "usage: ${0##*/} [--version N] [--no-build]" >&2; exit 2 ;;
  esac
done

if $build; then
  bash scripts/setup.sh
  cmake --preset default >/dev/null
  cmake --build --preset default >/dev/null
fi
exec ruby -I build/ruby scripts/console.rb "${args[@]}"
